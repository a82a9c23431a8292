/*
 * Collects a diagnostic log as text in memory, then writes it to a file in one go. The header is
 * formatted from the controller's state and the device record; the system report is put together
 * from os-release, sysfs, procfs and a run of lsusb. Each section builder returns its own string,
 * and a source that cannot be read leaves a note or is passed over, so the rest of the report
 * still appears. File reads have a byte limit, and runTool adds a time limit for the external
 * tool. The functions share no state of their own and work from their arguments.
 */
#include "core/diagnostic_log.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "config/manager_version.h"
#include "core/manager_update_worker.h"
#include "link/clock.h"
#include "products/common_products.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

// `fmt` is an ordinary parameter and the arguments go to C varargs, so each one must match its
// conversion: strings as c_str(), numbers in the printed type.
std::string format(const char* fmt, auto... args) {
    // The first call writes nothing and only measures. The second may fill size() + 1 bytes
    // because its terminating zero lands on the one the string already keeps.
    const int n = std::snprintf(nullptr, 0, fmt, args...);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::snprintf(out.data(), out.size() + 1, fmt, args...);
    return out;
}

// A file's text, at most `maxBytes`; nothing when it cannot be read.
bool readText(const fs::path& path, size_t maxBytes, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Files in /proc and /sys do not report a usable size, so the buffer starts at the full limit
    // and shrinks to the number of bytes that arrived.
    out.assign(maxBytes, '\0');
    in.read(out.data(), static_cast<std::streamsize>(maxBytes));
    out.resize(static_cast<size_t>(in.gcount()));
    return true;
}

// A one-line sysfs attribute without its line break, empty when absent.
std::string attribute(const fs::path& path) {
    std::string text;
    if (!readText(path, 4096, text)) return {};
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    // Line breaks left inside the value become blanks, so one attribute cannot spread over several
    // lines of the log.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Directory order is unspecified; sorting makes two logs of the same machine comparable. The order
// is by text, so "1-10" comes before "1-2". A folder that cannot be opened gives an empty list.
std::vector<fs::path> sortedEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Ends the section with a line break and notes a cut. With a limit of 4, "abcdef" becomes "abcd",
// a line break and "(cut at 4 bytes)".
void appendLimited(std::string& out, std::string_view text, size_t maxBytes) {
    out.append(text.substr(0, maxBytes));
    if (text.size() > maxBytes) out += "\n(cut at " + std::to_string(maxBytes) + " bytes)\n";
    if (!out.empty() && out.back() != '\n') out.push_back('\n');
}

std::string systemVersion(const DiagnosticSources& src) {
    std::string out;
    std::string text;
    // One byte above the limit is requested so that appendLimited can tell a longer file from one
    // that fits exactly.
    if (readText(src.osRelease, src.maxSectionBytes + 1, text)) {
        appendLimited(out, text, src.maxSectionBytes);
    } else {
        out += src.osRelease.string() + ": not available\n";
    }
    utsname u{};
    if (::uname(&u) == 0) {
        // The host name in u.nodename is left out, as it can identify the computer.
        out += format("Kernel: %s %s %s %s\n", u.sysname, u.release, u.version, u.machine);
    }
    return out;
}

// The machine's identity from DMI, by an allow-list: serial numbers, UUIDs and
// asset tags stay out.
std::string hardware(const DiagnosticSources& src) {
    static constexpr const char* kAllowed[] = {
        "sys_vendor",   "product_name", "product_version", "product_family", "product_sku",
        "board_vendor", "board_name",   "board_version",   "bios_vendor",    "bios_version",
        "bios_date",    "bios_release", "chassis_vendor",  "chassis_type",   "chassis_version",
    };
    std::string out = "Hardware:\n";
    const fs::path dmi = src.sysRoot / "class/dmi/id";
    bool any = false;
    for (const char* name : kAllowed) {
        const std::string value = attribute(dmi / name);
        if (value.empty()) continue;
        out += format("    %s: %s\n", name, value.c_str());
        any = true;
    }
    if (!any) out += "    " + dmi.string() + ": not available\n";

    std::string cpuinfo;
    if (readText(src.procRoot / "cpuinfo", 1u << 20, cpuinfo)) {
        std::istringstream lines(cpuinfo);
        std::string line, model;
        int processors = 0;
        while (std::getline(lines, line)) {
            // Each logical processor has its own block in cpuinfo, so the blocks are counted,
            // while the model is taken from the first one that names it. The blank after the colon
            // stays in `model`, which is why the format below has none before %s.
            if (line.rfind("processor", 0) == 0) ++processors;
            if (model.empty() && line.rfind("model name", 0) == 0) model = line.substr(line.find(':') + 1);
        }
        out += format("    Processor:%s (%d logical)\n", model.c_str(), processors);
    }
    std::string meminfo;
    if (readText(src.procRoot / "meminfo", 1u << 16, meminfo)) {
        std::istringstream lines(meminfo);
        std::string line;
        while (std::getline(lines, line)) {
            // "MemTotal:" has 9 characters; what follows keeps the kernel's own padding and unit.
            if (line.rfind("MemTotal:", 0) == 0) out += "    Memory: " + line.substr(9) + "\n";
        }
    }
    return out;
}

// Allowed keys of a device's uevent: what it is and which driver serves it.
std::string ueventSummary(const fs::path& uevent) {
    std::string text;
    if (!readText(uevent, 1u << 16, text)) return {};
    std::istringstream lines(text);
    std::string line, out;
    // One pass over the text per key puts the output in the order of this list, whatever the
    // file's order: "MODALIAS=x" followed by "DRIVER=y" comes out as " DRIVER=y MODALIAS=x".
    for (auto key : {"DRIVER=", "PRODUCT=", "DEVTYPE=", "MODALIAS="}) {
        // The previous pass ended with the stream's end and fail bits set. Without clear() the
        // seek would fail and later keys would find nothing.
        lines.clear();
        lines.seekg(0);
        while (std::getline(lines, line)) {
            if (line.rfind(key, 0) == 0) out += " " + line;
        }
    }
    return out;
}

std::string bluetooth(const DiagnosticSources& src) {
    std::string out = "Bluetooth:\n";
    const fs::path folder = src.sysRoot / "class/bluetooth";
    bool any = false;
    for (const auto& entry : sortedEntries(folder)) {
        const std::string name = entry.filename().string();
        if (name.find(':') != std::string::npos) continue;  // connections, not controllers
        any = true;
        out += "    " + name + ":" + ueventSummary(entry / "device/uevent") + "\n";
        for (const auto& sub : sortedEntries(entry)) {
            // A controller's radio switch shows up as a subfolder such as "rfkill0"; its `soft`
            // and `hard` attributes tell a block set by software from one set by hardware.
            if (sub.filename().string().rfind("rfkill", 0) != 0) continue;
            out += format("        %s: soft blocked %s, hard blocked %s\n", sub.filename().c_str(),
                          attribute(sub / "soft").c_str(), attribute(sub / "hard").c_str());
        }
    }
    if (!any) out += "    no Bluetooth controller (" + folder.string() + " lists none)\n";
    return out;
}

// The USB devices from sysfs: bus position, ids, names and speed; never the serial.
std::string usbDevicesFromSysfs(const DiagnosticSources& src) {
    std::string out;
    const fs::path folder = src.sysRoot / "bus/usb/devices";
    for (const auto& entry : sortedEntries(folder)) {
        const std::string vendor = attribute(entry / "idVendor");
        if (vendor.empty()) continue;  // an interface, not a device
        // A finished line looks like "1-2: ID 1234:abcd Maker Headset, 12 Mb/s"; names and speed
        // are left out when the device does not give them.
        out += format("    %s: ID %s:%s", entry.filename().c_str(), vendor.c_str(),
                      attribute(entry / "idProduct").c_str());
        for (const char* name : {"manufacturer", "product"}) {
            const std::string value = attribute(entry / name);
            if (!value.empty()) out += " " + value;
        }
        const std::string speed = attribute(entry / "speed");
        if (!speed.empty()) out += ", " + speed + " Mb/s";
        out += "\n";
    }
    if (out.empty()) out = "    no USB device (" + folder.string() + " lists none)\n";
    return out;
}

std::string usb(const DiagnosticSources& src) {
    std::string out = "USB:\n";
    // Testing for the program first lets the log tell a tool that is not installed from one that
    // failed to start.
    if (::access(src.lsusb.c_str(), X_OK) == 0) {
        ToolRun run = runTool(src.lsusb, {"-t"}, src.toolTimeoutMs, src.maxSectionBytes);
        if (!run.started) {
            out += src.lsusb.string() + " -t: could not be started\n";
        } else {
            // Output collected before a timeout is kept, and the note about the stop follows it.
            appendLimited(out, run.output, src.maxSectionBytes);
            if (run.timedOut)
                out += src.lsusb.string() + " -t: stopped after " + std::to_string(src.toolTimeoutMs) + " ms\n";
        }
    } else {
        out += src.lsusb.string() + ": not installed\n";
    }
    out += "USB devices:\n" + usbDevicesFromSysfs(src);
    return out;
}

std::string kernelModules(const DiagnosticSources& src) {
    std::string text;
    const fs::path modules = src.procRoot / "modules";
    if (!readText(modules, src.maxSectionBytes + 1, text)) return modules.string() + ": not available\n";
    std::string out;
    appendLimited(out, text, src.maxSectionBytes);
    return out;
}

// Printing a null pointer with %s is undefined, so an unset text becomes "". The pointer belongs
// to `t` and must not be kept longer than it.
const char* textOrEmpty(const RecordText& t) { return t ? t->c_str() : ""; }

// Reads the current flags first so that only O_NONBLOCK is added and the others stay.
void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

// Month and day come from the calendar while the year comes from the week: 30 December 2024 lies
// in week 1 of 2025, so its stamp starts with "20251230".
std::string diagnosticLogFileName(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    ::localtime_r(&t, &local);
    char stamp[32];
    // %G: the ISO 8601 week-based year.
    std::strftime(stamp, sizeof stamp, "%G%m%d%H%M%S", &local);
    return format("%s_DiagnosticLog.%s", stamp, "tavkdlog");
}

std::string diagnosticLogHeader(const DiagnosticLogState& state, const KUVOBluetoothDeviceData& record) {
    std::string versions;
    // A two-module product keeps a version for each module in the 01 and 02 fields; other products
    // use the unnumbered fields. Both texts end in a blank line, which separates them from the
    // next heading.
    if (isTwoModuleProduct(record.deviceRecognized())) {
        versions = format(
            "Device Version 01: %d.%d\nSecondary Version Type 01: %dSecondary Version 01: %d\n"
            "Device Version 02: %d.%d\nSecondary Version Type 02: %dSecondary Version 02: %d\n\n",
            record.deviceVersionMajor01(), record.deviceVersionMinor01(), record.deviceSecondaryVersionType01(),
            record.deviceSecondaryVersion01(), record.deviceVersionMajor02(), record.deviceVersionMinor02(),
            record.deviceSecondaryVersionType02(), record.deviceSecondaryVersion02());
    } else {
        versions = format("Device Version: %d.%d\nSecondary Version Type: %dSecondary Version: %d\n\n",
                          record.deviceVersionMajor(), record.deviceVersionMinor(), record.deviceSecondaryVersionType(),
                          record.deviceSecondaryVersion());
    }
    const std::string secondary = format(".%d", kManagerVersionSecondary);
    // The arguments must follow the placeholders exactly. %04X pads to four digits, so 0x1F prints
    // as 001F, but a larger value is not cut: -1 prints as FFFFFFFF.
    return format(
        "[Manager Information]\nStatus: %s\nVersion: %d.%d%s\n[Device Information]\nRecognized: %d\n"
        "Target Device: %04X\nUSB Status: %04X\nRecognized Device: %04X\nBD Address: %s\nDevice Name: %s\n%s"
        "[Operating System Version]\n",
        state.statusText.c_str(), kManagerVersionMajor, kManagerVersionMinor, secondary.c_str(),
        state.recognized ? 1 : 0, static_cast<unsigned>(state.deviceTarget), static_cast<unsigned>(state.usbStatus),
        static_cast<unsigned>(record.deviceRecognized()), textOrEmpty(record.bdAddress()),
        textOrEmpty(record.deviceName()), versions.c_str());
}

std::string diagnosticLogSystemReport(const DiagnosticSources& sources) {
    // This part has no heading of its own because the header already ends with "[Operating System
    // Version]".
    std::string out = systemVersion(sources);
    out += "\n[System Profile - Hardware / Bluetooth / USB]\n";
    out += hardware(sources);
    out += bluetooth(sources);
    out += usb(sources);
    out += "\n[Kernel Modules (/proc/modules)]\n";
    out += kernelModules(sources);
    return out;
}

bool writeDiagnosticLog(const fs::path& path, const DiagnosticLogState& state, const KUVOBluetoothDeviceData& record,
                        const DiagnosticSources& sources) {
    // The whole text is ready before the file is opened, so an existing log is not emptied while
    // the tool is still running.
    const std::string text = diagnosticLogHeader(state, record) + diagnosticLogSystemReport(sources);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the state tested afterwards also covers a write that fails
    // only at that point, such as on a full disk.
    out.close();
    return static_cast<bool>(out);
}

// Spawns the program, reads its output through a pipe until it ends or a limit is met, then reaps
// the process. Reading and waiting share one deadline. Failures before the spawn return with
// `started` false.
ToolRun runTool(const fs::path& program, const std::vector<std::string>& args, uint64_t timeoutMs, size_t maxBytes) {
    ToolRun run;
    if (!program.is_absolute()) return run;
    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of programs started elsewhere at the same time; a stray
    // write end would hold back the end of output. The copy made by dup2 does not inherit the
    // flag, so the tool keeps its standard output.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // All strings must be in place before pointers to them are taken, since growing the vector
    // could move them. The first entry is the program's own path, as argv[0].
    std::vector<std::string> argvText{program.string()};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    // LC_ALL=C keeps the tool's output the same whatever language the user has set.
    std::string envPath = "PATH=/usr/bin:/bin:/usr/sbin:/sbin", envLang = "LC_ALL=C";
    char* envp[] = {envPath.data(), envLang.data(), nullptr};

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp);
    // The parent's write end is closed right after this; while it stayed open, read would not
    // report the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    const int fd = pipeFds[0];
    if (rc != 0) {
        ::close(fd);
        return run;
    }
    run.started = true;
    // With a blocking read, a silent tool would hold the loop and the deadline would not be
    // checked.
    setNonBlocking(fd);

    Clock& clk = clock();
    const uint64_t deadline = clk.nowMs() + timeoutMs;
    bool stop = false;
    char buffer[16384];
    while (!stop) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // The output never grows past maxBytes, so this cannot wrap. With a limit of 10, 8
            // bytes held and 5 read, 2 are kept and the run counts as truncated; output that fits
            // exactly does not.
            const size_t room = maxBytes - run.output.size();
            run.output.append(buffer, std::min(room, static_cast<size_t>(n)));
            if (static_cast<size_t>(n) > room) {
                run.truncated = true;
                stop = true;
            }
            continue;
        }
        if (n == 0) break;
        if (errno == EINTR) continue;
        // An empty pipe goes on to the deadline check; another error ends the reading but still
        // leaves the process to be reaped below.
        if (errno != EAGAIN && errno != EWOULDBLOCK) break;
        if (clk.nowMs() >= deadline) {
            run.timedOut = true;
            stop = true;
        } else {
            clk.sleepMs(10);
        }
    }
    ::close(fd);
    // The tool may still run after closing its output; it gets the rest of its time.
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        // There is no child left to wait for, so the exit status stays -1.
        if (done < 0 && errno != EINTR) return run;
        // After a cut or a timeout the output is no longer wanted and the tool is killed at once;
        // otherwise it may run until the deadline. Only the latter case sets timedOut here.
        if (stop || clk.nowMs() >= deadline) {
            if (!stop) run.timedOut = true;
            ::kill(pid, SIGKILL);
            // SIGKILL cannot be ignored, so a blocking wait is acceptable; it reaps the process,
            // which would otherwise remain as a zombie.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        clk.sleepMs(10);
    }
    // A cut or timed-out run keeps -1 even if the tool managed to exit normally, so an exit code
    // stands for a complete run.
    if (WIFEXITED(status) && !run.timedOut && !run.truncated) run.exitStatus = WEXITSTATUS(status);
    return run;
}

}  // namespace vl
