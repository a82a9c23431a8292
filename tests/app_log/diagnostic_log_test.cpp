/*
 * Checks the diagnostic log from its parts up to the finished file: the name made from a time, the
 * header made from the manager state and the device record, the system report, and the writer that
 * puts header and report together. The report reads its inputs through DiagnosticSources, so most
 * report tests point it at a made-up folder tree or at paths that do not exist. Values containing
 * SECRET are planted in that tree, and their absence from the text is as much a part of the checks
 * as the expected lines. The last group runs real programs through runTool to pin down its limits
 * on output and time.
 */
#include "core/diagnostic_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "record/KUVOBluetoothDeviceData.h"
#include "sim/virtual_clock.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a failed read
// shows up in the caller's comparison and not here.
std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Makes the missing parent folders first, because ofstream does not create them. An existing file
// is truncated, and the temporary stream closes at the end of its statement, so the text can be
// read back as soon as this returns.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Owns a uniquely named folder for one test and removes it with everything in it. Paths taken from
// it are of use only while the object lives.
class TempFolder {
public:
    TempFolder() {
        std::string templ = fs::temp_directory_path() / "vl-log-XXXXXX";
        // mkdtemp writes the unique letters over the six X characters in place, so it needs the
        // string's own writable buffer and not a constant.
        path_ = ::mkdtemp(templ.data());
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal without throwing, which matters because
        // an exception leaving a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Switches the time zone of the whole process, not just of one thread, and puts it back at the end
// of the scope. tzset must follow each change of TZ so that the C library's conversions to local
// time pick it up.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // The old value is copied before setenv runs, since the pointer from getenv may not
        // survive a change to the same variable.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // was not there before is removed again and not set to an empty text.
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

std::chrono::system_clock::time_point utc(int y, int mo, int d, int h, int mi, int s) {
    using namespace std::chrono;
    // The sum counts in seconds and converts implicitly to the finer system_clock time point. No
    // time zone takes part, so the result is the same whatever ScopedTimeZone has set.
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

// The year comes from the ISO week while month and day come from the calendar, so the two can
// disagree around New Year. 30 December 2024 is a Monday in week 1 of 2025 and gives 20251230; 1
// January 2027 is a Friday in week 53 of 2026 and gives 20260101. Names from those days therefore
// do not sort by real date.
TEST(DiagnosticLogFileName, UsesLocalTimeWithTheWeekBasedYear) {
    ScopedTimeZone tz("UTC");
    struct Case {
        std::chrono::system_clock::time_point when;
        const char* name;
    };
    const Case cases[] = {
        {utc(2026, 3, 17, 14, 30, 5), "20260317143005_DiagnosticLog.tavkdlog"},
        {utc(2024, 12, 30, 9, 0, 0), "20251230090000_DiagnosticLog.tavkdlog"},   // week 1 of 2025
        {utc(2027, 1, 1, 23, 59, 59), "20260101235959_DiagnosticLog.tavkdlog"},  // week 53 of 2026
        {utc(2026, 7, 4, 0, 0, 0), "20260704000000_DiagnosticLog.tavkdlog"},
    };
    for (const auto& c : cases) EXPECT_EQ(diagnosticLogFileName(c.when), c.name);
}

TEST(DiagnosticLogFileName, FollowsTheLocalZone) {
    ScopedTimeZone tz("Asia/Tokyo");  // UTC+9, no summer time
    // 14:30:05 UTC plus nine hours is 23:30:05 on the same day, so only the hour digits differ
    // from the UTC case above.
    EXPECT_EQ(diagnosticLogFileName(utc(2026, 3, 17, 14, 30, 5)), "20260317233005_DiagnosticLog.tavkdlog");
}

TEST(DiagnosticLogHeader, WithoutADeviceShowsZerosAndEmptyTexts) {
    KUVOBluetoothDeviceData record;
    // The values are the status text, the recognized flag, the target device and the USB status,
    // in that order. The codes are printed as four hexadecimal digits with leading zeros, so 0
    // becomes 0000.
    DiagnosticLogState state{"Select your device", false, 0x5623, 0};
    // The whole header is compared, including the missing separator between the secondary version
    // type and the next label. It ends with the operating system heading, under which the system
    // report continues in the finished file.
    EXPECT_EQ(
        diagnosticLogHeader(state, record),
        "[Manager Information]\nStatus: Select your device\nVersion: 1.6.2\n[Device Information]\n"
        "Recognized: 0\nTarget Device: 5623\nUSB Status: 0000\nRecognized Device: 0000\nBD Address: \n"
        "Device Name: \nDevice Version: 0.0\nSecondary Version Type: 0Secondary Version: 0\n\n[Operating System Version]\n");
}

// For a device recognized as 0x4210 the single version block gives way to one block for each
// module. Every module value except the 1 that occurs in both is different, so a mix-up of modules
// or fields changes the text.
TEST(DiagnosticLogHeader, TwoModuleProductsShowBothModules) {
    KUVOBluetoothDeviceData record;
    record.setDeviceRecognized(0x4210);
    record.setBdAddress(std::string("0123456789AB"));
    record.setDeviceName(std::string("Vostrelin 20S"));
    record.setDeviceVersionMajor01(1);
    record.setDeviceVersionMinor01(4);
    record.setDeviceSecondaryVersionType01(2);
    record.setDeviceSecondaryVersion01(7);
    record.setDeviceVersionMajor02(3);
    record.setDeviceVersionMinor02(1);
    record.setDeviceSecondaryVersionType02(0);
    record.setDeviceSecondaryVersion02(9);
    record.setDeviceVersionMajor(5);  // the main version is not shown for these products
    DiagnosticLogState state{"Device recognized successfully", true, 0x4210, 0x4210};
    EXPECT_EQ(
        diagnosticLogHeader(state, record),
        "[Manager Information]\nStatus: Device recognized successfully\nVersion: 1.6.2\n"
        "[Device Information]\nRecognized: 1\nTarget Device: 4210\nUSB Status: 4210\n"
        "Recognized Device: 4210\nBD Address: 0123456789AB\nDevice Name: Vostrelin 20S\n"
        "Device Version 01: 1.4\nSecondary Version Type 01: 2Secondary Version 01: 7\n"
        "Device Version 02: 3.1\nSecondary Version Type 02: 0Secondary Version 02: 9\n\n[Operating System Version]\n");
}

TEST(DiagnosticLogHeader, OtherProductsShowTheMainVersion) {
    KUVOBluetoothDeviceData record;
    record.setDeviceRecognized(0x4D10);
    record.setDeviceVersionMajor(2);
    record.setDeviceVersionMinor(3);
    record.setDeviceSecondaryVersionType(1);
    record.setDeviceSecondaryVersion(4);
    // The USB status and the recognized code differ on purpose, CD10 against 4D10, to show that
    // each line prints its own source.
    DiagnosticLogState state{"x", true, 0x4D10, 0xCD10};
    const std::string h = diagnosticLogHeader(state, record);
    EXPECT_NE(h.find("USB Status: CD10\nRecognized Device: 4D10\n"), std::string::npos) << h;
    EXPECT_NE(
        h.find("Device Version: 2.3\nSecondary Version Type: 1Secondary Version: 4\n\n[Operating System Version]\n"),
        std::string::npos)
        << h;
    EXPECT_EQ(h.find("Version 01"), std::string::npos);
}

// A made-up computer with identifying values planted where the log must not look.
class FakeSystem {
public:
    // Lays out just the parts of /sys and /proc that the report tests expect to see, next to
    // neighbours that must stay out. Serial numbers, UUID and asset tag all contain SECRET, so one
    // search finds a leak of any of them.
    FakeSystem() {
        const fs::path sys = dir_.path() / "sys";
        const fs::path dmi = sys / "class/dmi/id";
        writeFile(dmi / "sys_vendor", "Acme Computers\n");
        writeFile(dmi / "product_name", "Workbench 7\n");
        writeFile(dmi / "bios_version", "1.2.3\n");
        writeFile(dmi / "product_serial", "SERIAL-SECRET-1\n");
        writeFile(dmi / "product_uuid", "4c4c4544-0000-SECRET-UUID\n");
        writeFile(dmi / "board_serial", "SERIAL-SECRET-2\n");
        writeFile(dmi / "chassis_asset_tag", "ASSET-SECRET\n");
        // The report should keep DRIVER and PRODUCT from this file and drop the other lines; the
        // test looks for INTERFACE= to prove it.
        writeFile(sys / "class/bluetooth/hci0/device/uevent",
                  "DEVTYPE=usb_interface\nDRIVER=btusb\nPRODUCT=8087/26/1\nINTERFACE=224/1/1\n");
        // The address has no SECRET in it, so the report test searches for its first bytes
        // separately.
        writeFile(sys / "class/bluetooth/hci0/address", "AA:BB:CC:DD:EE:FF\n");
        writeFile(sys / "class/bluetooth/hci0/rfkill3/soft", "0\n");
        writeFile(sys / "class/bluetooth/hci0/rfkill3/hard", "0\n");
        writeFile(sys / "bus/usb/devices/1-2/idVendor", "1a2b\n");
        writeFile(sys / "bus/usb/devices/1-2/idProduct", "5623\n");
        writeFile(sys / "bus/usb/devices/1-2/product", "Headset\n");
        writeFile(sys / "bus/usb/devices/1-2/speed", "12\n");
        writeFile(sys / "bus/usb/devices/1-2/serial", "USB-SERIAL-SECRET\n");
        // An interface entry, marked by the colon in its name, lies beside the device entries in
        // sysfs. It must not be listed as a device of its own.
        writeFile(sys / "bus/usb/devices/1-2:1.0/bInterfaceClass", "03\n");
        const fs::path proc = dir_.path() / "proc";
        writeFile(proc / "modules", "btusb 65536 0 - Live 0x0000000000000000\nhid_generic 16384 0 - Live 0x0\n");
        // Two processor entries with the same model name should come out as one line, Test CPU (2
        // logical).
        writeFile(proc / "cpuinfo", "processor\t: 0\nmodel name\t: Test CPU\nprocessor\t: 1\nmodel name\t: Test CPU\n");
        writeFile(proc / "meminfo", "MemTotal:       16384000 kB\nMemFree: 1 kB\n");
        writeFile(dir_.path() / "os-release", "PRETTY_NAME=\"Test Linux 12\"\nID=test\n");
        sources.osRelease = dir_.path() / "os-release";
        sources.sysRoot = sys;
        sources.procRoot = proc;
        // This file is never created, so the report has to say that the tool is not installed and
        // still list the devices from the sysfs tree.
        sources.lsusb = dir_.path() / "no-lsusb";
    }
    // The paths in sources point into this folder, so the FakeSystem must stay alive until the
    // report has been made.
    TempFolder dir_;
    DiagnosticSources sources;
};

// Passes when the parts occur in the given order, with any other text between them. A failed
// ASSERT leaves only this helper, so the calling test goes on with its later checks.
void expectInOrder(const std::string& text, std::initializer_list<const char*> parts) {
    size_t at = 0;
    for (const char* part : parts) {
        const size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << "\n" << text;
        // Searching on from the end of the match means that parts cannot overlap, and that a text
        // listed twice must occur twice.
        at = found + std::strlen(part);
    }
}

TEST(DiagnosticLogReport, HasEverySectionAndNoSecret) {
    FakeSystem fake;
    const std::string report = diagnosticLogSystemReport(fake.sources);
    expectInOrder(report,
                  {"PRETTY_NAME=\"Test Linux 12\"", "Kernel: ", "\n[System Profile - Hardware / Bluetooth / USB]\n",
                   "Hardware:\n", "sys_vendor: Acme Computers", "product_name: Workbench 7", "bios_version: 1.2.3",
                   "Processor: Test CPU (2 logical)", "Memory: ", "16384000 kB", "Bluetooth:\n",
                   "hci0: DRIVER=btusb PRODUCT=8087/26/1", "rfkill3: soft blocked 0, hard blocked 0", "USB:\n",
                   "no-lsusb: not installed\n", "1-2: ID 1a2b:5623 Headset, 12 Mb/s",
                   "\n[Kernel Modules (/proc/modules)]\n", "btusb 65536", "hid_generic"});
    for (const char* secret : {"SECRET", "AA:BB:CC", "1-2:1.0", "INTERFACE="}) {
        EXPECT_EQ(report.find(secret), std::string::npos) << secret;
    }
}

// A source that cannot be read costs only its own section. The headings stay, and a line in the
// section names the path or says that nothing was found.
TEST(DiagnosticLogReport, MissingSourcesLeaveALineAndTheHeadings) {
    DiagnosticSources none;
    none.osRelease = "/nonexistent/os-release";
    none.sysRoot = "/nonexistent/sys";
    none.procRoot = "/nonexistent/proc";
    none.lsusb = "/nonexistent/lsusb";
    const std::string report = diagnosticLogSystemReport(none);
    expectInOrder(report, {"/nonexistent/os-release: not available", "[System Profile - Hardware / Bluetooth / USB]",
                           "Hardware:\n", "/nonexistent/sys/class/dmi/id: not available", "Bluetooth:\n",
                           "no Bluetooth controller", "USB:\n", "/nonexistent/lsusb: not installed", "no USB device",
                           "[Kernel Modules (/proc/modules)]", "/nonexistent/proc/modules: not available"});
}

TEST(DiagnosticLogReport, CopiesTheToolsStandardOutput) {
    FakeSystem fake;
    fake.sources.lsusb = "/bin/echo";  // stands in for lsusb: prints its argument
    const std::string report = diagnosticLogSystemReport(fake.sources);
    // The echoed -t shows both the argument the tool is given and where its output goes: straight
    // after the USB heading and before the list read from sysfs.
    EXPECT_NE(report.find("USB:\n-t\nUSB devices:\n"), std::string::npos) << report;
}

TEST(DiagnosticLogFile, IsWrittenWholeAndReplacesAnEarlierFile) {
    FakeSystem fake;
    TempFolder out;
    const fs::path file = out.path() / diagnosticLogFileName(std::chrono::system_clock::now());
    // The old content is long, so a writer that overwrote the file without shortening it would
    // leave a run of x at the end.
    writeFile(file, std::string(100'000, 'x'));
    KUVOBluetoothDeviceData record;
    ASSERT_TRUE(writeDiagnosticLog(file, {"Status text", false, 0x5623, 0}, record, fake.sources));
    const std::string text = readFile(file);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(text.rfind("[Manager Information]\nStatus: Status text\n", 0), 0u);
    expectInOrder(text, {"[Device Information]", "[Operating System Version]\n",
                         "[System Profile - Hardware / Bluetooth / USB]", "[Kernel Modules (/proc/modules)]"});
    EXPECT_EQ(text.find("xxxx"), std::string::npos) << "the earlier content must be gone";
    EXPECT_EQ(text.find("SECRET"), std::string::npos);
}

TEST(DiagnosticLogFile, UnwritablePlaceFails) {
    KUVOBluetoothDeviceData record;
    // The parent folder does not exist, and the writer is expected to return false and not to
    // create it.
    EXPECT_FALSE(writeDiagnosticLog("/nonexistent/folder/x.tavkdlog", {}, record));
}

// Uses the default sources, so the content depends on the computer. Only the headings and the
// kernel name are certain, and the search for identifying data goes by field names because the
// values are not known here.
TEST(DiagnosticLogFile, RealSystemReportHasItsHeadings) {
    TempFolder out;
    const fs::path file = out.path() / "real.tavkdlog";
    KUVOBluetoothDeviceData record;
    ASSERT_TRUE(writeDiagnosticLog(file, {"s", false, 0, 0}, record));
    const std::string text = readFile(file);
    expectInOrder(text,
                  {"[Operating System Version]\n", "Kernel: Linux", "[System Profile - Hardware / Bluetooth / USB]",
                   "Hardware:", "Bluetooth:", "USB:", "[Kernel Modules (/proc/modules)]"});
    for (const char* secret : {"product_serial", "product_uuid", "board_serial", "serial:"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
}

TEST(RunTool, CollectsStandardOutputOnly) {
    // The last two arguments are the time limit in milliseconds and the largest number of output
    // bytes to keep.
    ToolRun echo = runTool("/bin/echo", {"a b", "c"}, 5'000, 1024);
    EXPECT_TRUE(echo.started);
    EXPECT_EQ(echo.output, "a b c\n");
    EXPECT_EQ(echo.exitStatus, 0);

    ToolRun ls = runTool("/bin/ls", {"/nonexistent-folder"}, 5'000, 1024);  // complains on stderr only
    // Being started and succeeding are separate results: a program that runs and fails still
    // counts as started, and its exit status tells the rest.
    EXPECT_TRUE(ls.started);
    EXPECT_EQ(ls.output, "");
    EXPECT_NE(ls.exitStatus, 0);

    // No shell between us and the program: metacharacters are plain text.
    ToolRun meta = runTool("/bin/echo", {"$(id);`id`|id"}, 5'000, 1024);
    EXPECT_EQ(meta.output, "$(id);`id`|id\n");
}

TEST(RunTool, MissingOrRelativeProgramsDoNotStart) {
    EXPECT_FALSE(runTool("/nonexistent/tool", {}, 1'000, 1024).started);
    // A bare name is refused even though echo is normally on the search path, so callers have to
    // pass a full path.
    EXPECT_FALSE(runTool("echo", {"x"}, 1'000, 1024).started);
}

// The program yes prints without end, so the run can finish only if the limit stops it. Exactly
// 10,000 bytes are kept, and truncated says that there was more.
TEST(RunTool, OutputIsBounded) {
    ToolRun yes = runTool("/usr/bin/yes", {}, 5'000, 10'000);
    EXPECT_TRUE(yes.truncated);
    EXPECT_EQ(yes.output.size(), 10'000u);
}

// The time limit is measured on the virtual clock, which must advance by at least 2,000 ms. The
// real clock must show less than five seconds, which proves that the 30 seconds of sleep were not
// waited out.
TEST(RunTool, HangingToolIsKilledAtTheTimeOutOfTheClock) {
    sim::ScopedVirtualClock clock;
    const uint64_t before = clock->nowMs();
    const auto realStart = std::chrono::steady_clock::now();
    ToolRun run = runTool("/bin/sleep", {"30"}, 2'000, 1024);
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.timedOut);
    EXPECT_GE(clock->nowMs() - before, 2'000u);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(5));
}

}  // namespace
}  // namespace vl
