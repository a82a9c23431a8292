#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class KUVOBluetoothDeviceData;

// The diagnostic log that the user saves for the support desk: the manager's
// version and status, what it knows of the attached headset, then a report of
// the computer (system version, hardware, Bluetooth, USB, loaded kernel
// modules). Nothing that identifies the computer itself (serial numbers, UUIDs,
// asset tags, controller addresses) goes into it.
namespace vl {

// The controller's side of the header.
struct DiagnosticLogState {
    std::string statusText;  // what the status line shows
    bool recognized = false;
    int32_t deviceTarget = 0;
    int32_t usbStatus = 0;
};

// Where the system report comes from; tests point it at a made-up tree.
struct DiagnosticSources {
    std::filesystem::path osRelease = "/etc/os-release";
    std::filesystem::path sysRoot = "/sys";
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path lsusb = "/usr/bin/lsusb";
    uint64_t toolTimeoutMs = 10'000;    // per tool, on vl::clock()
    size_t maxSectionBytes = 4u << 20;  // per tool or file copied in
};

// "20260317143005_DiagnosticLog.tavkdlog": local time, the year being the ISO
// 8601 week-based year (it can differ from the calendar year around 1 January).
std::string diagnosticLogFileName(std::chrono::system_clock::time_point when);

// The header, up to and including the line "[Operating System Version]".
std::string diagnosticLogHeader(const DiagnosticLogState& state, const KUVOBluetoothDeviceData& record);

// Everything after the header: the system version, then the sections
// "[System Profile - Hardware / Bluetooth / USB]" and "[Kernel Modules (/proc/modules)]".
std::string diagnosticLogSystemReport(const DiagnosticSources& sources);

// Writes header and report to `path`, replacing an existing file. False when
// the file cannot be created or written.
bool writeDiagnosticLog(const std::filesystem::path& path, const DiagnosticLogState& state,
                        const KUVOBluetoothDeviceData& record, const DiagnosticSources& sources = {});

// One run of a system tool: started from an absolute path without a shell,
// standard input and error on /dev/null, a fixed minimal environment, its
// standard output collected up to `maxBytes`, killed when it runs past
// `timeoutMs` of vl::clock().
struct ToolRun {
    bool started = false;
    bool timedOut = false;
    bool truncated = false;  // stopped at maxBytes
    int exitStatus = -1;     // exit code when it exited normally
    std::string output;
};
ToolRun runTool(const std::filesystem::path& program, const std::vector<std::string>& args, uint64_t timeoutMs,
                size_t maxBytes);

}  // namespace vl
