// The boot-loader command line: a table of command lines with the settings
// or the refusal each one gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dormant/stm32_cli.h"

using ::testing::HasSubstr;

namespace {

// Command lines go in through parse(), and what the option reader logs comes back here, one entry
// per message in order. The log is global because the sink is a plain function with no context
// argument, so the fixture and the table loop clear it before use.
std::vector<std::string> g_log;
void capture(const char* message) { g_log.emplace_back(message); }

std::string joined() {
    std::string all;
    for (const std::string& m : g_log) all += m;
    return all;
}

// args is taken by value because argv needs writable strings of its own. The program name goes in
// before pointers are collected, since inserting moves the strings. The words are gone once parse
// returns, so s must not keep pointers into them.
int parse(std::vector<std::string> args, stm32_cli_settings& s) {
    args.insert(args.begin(), "stm32boot");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return stm32_read_command_line(int(args.size()), argv.data(), s);
}

class Stm32Cli : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        stm32_cli_set_log_sink(capture);
    }
    void TearDown() override { stm32_cli_set_log_sink(nullptr); }
};

TEST_F(Stm32Cli, DefaultsBeforeAnyOption) {
    const stm32_cli_settings s;
    EXPECT_EQ(s.baudIndex, 8);
    EXPECT_EQ(s.serialMode, "8e1");
    EXPECT_EQ(s.rxFrameMax, 256u);
    EXPECT_EQ(s.txFrameMax, 258u);
    EXPECT_EQ(s.retries, 10u);
    EXPECT_TRUE(s.sendInit);
    EXPECT_EQ(s.action, STM32_ACT_NONE);
    EXPECT_FALSE(s.forceBinary || s.verify || s.execute || s.noErase || s.resetAtExit);
    // Both calls must return the same object, since the process-wide settings are changed through
    // this reference.
    EXPECT_EQ(&stm32_cli(), &stm32_cli());
}

// One command line and its outcome. check may be null, and it also runs after a refusal. Each
// entry in messages must occur inside some logged message, in no set order. With result 0 and an
// empty list, an unexpected message is an error.
struct Line {
    std::vector<std::string> args;
    int result;
    std::function<void(const stm32_cli_settings&)> check;
    std::vector<std::string> messages;
};

TEST_F(Stm32Cli, CommandLines) {
    using S = const stm32_cli_settings&;
    const std::string usage = "Usage: stm32boot [-bvngfhc] [-[rw] filename] [tty_device | i2c_device]\n";
    // Numbers take C prefixes, so "-s 010" gives page 8. A start page or page count excludes a
    // start address, and for -e and -S this is tried in both orders.
    const Line lines[] = {
        {{"/dev/ttyS0"},
         0,
         [](S s) { EXPECT_EQ(s.device, "/dev/ttyS0"); },
         {"---------------1.argv[c] = [/dev/ttyS0]"}},
        {{"-r", "-", "/dev/ttyS0"},
         0,
         [](S s) {
             // "-" as the file name turns on forceBinary, while the named file in the next row
             // does not.
             EXPECT_EQ(s.action, STM32_ACT_READ);
             EXPECT_EQ(s.fileName, "-");
             EXPECT_TRUE(s.forceBinary);
         },
         {}},
        {{"-w", "fw.hex", "/dev/ttyS0"},
         0,
         [](S s) {
             EXPECT_EQ(s.action, STM32_ACT_WRITE);
             EXPECT_EQ(s.fileName, "fw.hex");
             EXPECT_FALSE(s.forceBinary);
         },
         {}},
        {{"-w", "a", "-r", "b", "/dev/ttyS0"},
         1,
         nullptr,
         {"ERROR: Invalid options !\n\tCan't execute \"memory write\" and \"memory read\" at the same time.\n"}},
        {{"-o", "-C", "/dev/ttyS0"},
         1,
         nullptr,
         {"ERROR: Invalid options !\n\tCan't execute \"flash erase\" and \"memory crc\" at the same time.\n"}},
        {{"-u", "/d"}, 0, [](S s) { EXPECT_EQ(s.action, STM32_ACT_WRITE_UNPROTECT); }, {}},
        {{"-j", "/d"}, 0, [](S s) { EXPECT_EQ(s.action, STM32_ACT_READ_PROTECT); }, {}},
        {{"-k", "/d"}, 0, [](S s) { EXPECT_EQ(s.action, STM32_ACT_READ_UNPROTECT); }, {}},
        {{"-e", "0", "/d"},
         0,
         [](S s) {
             // Zero pages is a valid request not to erase, not a missing value.
             EXPECT_EQ(s.pageCount, 0u);
             EXPECT_TRUE(s.noErase);
         },
         {}},
        {{"-e", "255", "/d"},
         0,
         [](S s) {
             EXPECT_EQ(s.pageCount, 255u);
             EXPECT_FALSE(s.noErase);
         },
         {}},
        {{"-e", "256", "/d"}, 1, nullptr, {"ERROR: You need to specify a page count between 0 and 255"}},
        {{"-S", "0x1000", "/d"},
         0,
         [](S s) {
             // An address alone leaves length at 0, meaning none was given. An explicit ":0" could
             // not be told apart from that, and it is refused.
             EXPECT_EQ(s.startAddress, 0x1000u);
             EXPECT_EQ(s.length, 0u);
         },
         {}},
        {{"-S", "0x08000000:0x100", "/d"},
         0,
         [](S s) {
             EXPECT_EQ(s.startAddress, 0x08000000u);
             EXPECT_EQ(s.length, 0x100u);
         },
         {}},
        {{"-S", "0x1000:0", "/d"}, 1, nullptr, {"ERROR: Invalid options, can't specify zero length\n"}},
        {{"-S", "0x1000", "-s", "3", "/d"},
         1,
         nullptr,
         {"ERROR: Invalid options, can't specify start page / num pages and start address/length\n"}},
        {{"-e", "5", "-S", "0x1000", "/d"},
         1,
         nullptr,
         {"ERROR: Invalid options, can't specify start page / num pages and start address/length\n"}},
        {{"-S", "0x1000", "-e", "5", "/d"},
         1,
         nullptr,
         {"ERROR: Invalid options, can't specify start page / num pages and start address/length\n"}},
        {{"-s", "010", "/d"}, 0, [](S s) { EXPECT_EQ(s.startPage, 8u); }, {}},
        {{"-F", "0:0", "/d"},
         0,
         [](S s) {
             // Zero for either frame size leaves its default in place.
             EXPECT_EQ(s.rxFrameMax, 256u);
             EXPECT_EQ(s.txFrameMax, 258u);
         },
         {}},
        {{"-F", "1000", "/d"},
         0,
         [](S s) {
             // A size above the maximum is ignored with a warning, and the line is still accepted:
             // 1000 exceeds 256, so RX stays at 256. Sizes that are too small are errors instead:
             // 10 is under the RX minimum of 20.
             EXPECT_EQ(s.rxFrameMax, 256u);
             EXPECT_EQ(s.txFrameMax, 258u);
         },
         {"WARNING: Ignore RX length in option -F\n"}},
        {{"-F", "64:300", "/d"},
         0,
         [](S s) {
             EXPECT_EQ(s.rxFrameMax, 64u);
             EXPECT_EQ(s.txFrameMax, 258u);
         },
         {"WARNING: Ignore TX length in option -F\n"}},
        {{"-F", "10", "/d"},
         1,
         nullptr,
         {"ERROR: current code cannot work with small frames.\n", "min(RX) = 20, min(TX) = 6\n"}},
        {{"-F", "100:5", "/d"}, 1, nullptr, {"ERROR: current code cannot work with small frames.\n"}},
        {{"-F", "-5", "/d"}, 1, nullptr, {"ERROR: Invalid negative value for option -F\n"}},
        {{"-F", "100:-1", "/d"}, 1, nullptr, {"ERROR: Invalid negative value for option -F\n"}},
        {{"-v", "/d"}, 1, nullptr, {"ERROR: Invalid usage, -v is only valid when writing\n", usage}},
        {{"-v", "-w", "f", "/d"}, 0, [](S s) { EXPECT_TRUE(s.verify); }, {}},
        {{"-v", "-w", "f"}, 1, nullptr, {"ERROR: Device not specified\n", usage}},
        {{}, 1, nullptr, {"ERROR: Device not specified\n"}},
        {{""}, 1, nullptr, {"ERROR: Device not specified\n"}},
        {{"/dev/a", "/dev/b"},
         1,
         [](S s) { EXPECT_EQ(s.device, "/dev/a"); },
         {"---------------2.argv[c] = [/dev/b]", "ERROR: Invalid parameter specified\n"}},
        {{"-b", "128000", "/d"}, 0, [](S s) { EXPECT_EQ(s.baudIndex, 9); }, {}},
        {{"-b", "57600", "/d"}, 0, [](S s) { EXPECT_EQ(s.baudIndex, 7); }, {}},
        {{"-b", "12345", "/d"}, 1, nullptr, {"Invalid baud rate, valid options are:\n", " 1200\n", " 2000000\n"}},
        {{"-b", "fast", "/d"}, 1, nullptr, {"Invalid baud rate, valid options are:\n"}},
        {{"-m", "7o2", "/d"}, 0, [](S s) { EXPECT_EQ(s.serialMode, "7o2"); }, {}},
        {{"-m", "8e1x", "/d"}, 1, nullptr, {"Invalid serial mode\n"}},
        {{"-m", "8x1", "/d"}, 1, nullptr, {"Invalid serial mode\n"}},
        {{"-g", "0x08000000", "/d"},
         0,
         [](S s) {
             EXPECT_TRUE(s.execute);
             EXPECT_EQ(s.executeAddress, 0x08000000u);
         },
         {}},
        {{"-g", "0x08000002", "/d"},
         1,
         [](S s) { EXPECT_TRUE(s.execute); },
         {"ERROR: Execution address must be word-aligned\n"}},
        {{"-cfvR", "-w", "x", "-n3", "-a", "0x39", "-i", "-rts,dtr:rts", "/d"},
         0,
         [](S s) {
             // "-cfvR" sets four flags from one word and "-n3" carries its value attached. Here -v
             // comes before -w, so its check against the action can only be made once the later
             // options are read.
             EXPECT_FALSE(s.sendInit);
             EXPECT_TRUE(s.forceBinary && s.verify && s.resetAtExit);
             EXPECT_EQ(s.retries, 3u);
             EXPECT_EQ(s.busAddress, 0x39u);
             // A value may begin with a dash, so "-rts" here is not read as options.
             EXPECT_EQ(s.gpio, "-rts,dtr:rts");
         },
         {}},
        // Free arguments may come before the options; unknown letters are passed over.
        {{"/d", "-x", "-Z", "-b", "9600"},
         0,
         [](S s) {
             EXPECT_EQ(s.device, "/d");
             EXPECT_EQ(s.baudIndex, 4);
         },
         {}},
        {{"-b", "9600", "-b", "19200", "/d"}, 0, [](S s) { EXPECT_EQ(s.baudIndex, 5); }, {}},
        // After "--" everything is a free argument, even a leading '-'.
        {{"--", "-weird"}, 0, [](S s) { EXPECT_EQ(s.device, "-weird"); }, {}},
        // Numbers are whole numbers: no trailing text, nothing beyond 32 bits.
        {{"-e", "5x", "/d"}, 1, nullptr, {"ERROR: Invalid number \"5x\" for option -e\n"}},
        {{"-S", "0x1000;rm", "/d"}, 1, nullptr, {"ERROR: Invalid number \"0x1000;rm\" for option -S\n"}},
        {{"-g", "0x100000000", "/d"}, 1, nullptr, {"ERROR: Invalid number \"0x100000000\" for option -g\n"}},
        {{"-n", "-1", "/d"}, 1, nullptr, {"ERROR: Invalid number \"-1\" for option -n\n"}},
        // A missing value: the option is passed over.
        {{"/d", "-b"}, 0, [](S s) { EXPECT_EQ(s.baudIndex, 8); }, {}},
    };
    for (const Line& l : lines) {
        std::string name;
        for (const std::string& a : l.args) name += a + " ";
        SCOPED_TRACE(name);
        // Without this, a message from an earlier row could satisfy a later one.
        g_log.clear();
        stm32_cli_settings s;
        EXPECT_EQ(parse(l.args, s), l.result) << joined();
        // Refusals can leave s partly filled: "/dev/a /dev/b" returns 1 with device already set to
        // /dev/a.
        if (l.check) l.check(s);
        for (const std::string& m : l.messages) EXPECT_THAT(g_log, ::testing::Contains(HasSubstr(m)));
        if (l.result == 0 && l.messages.empty()) {
            // The dashed lines log free arguments such as the device, so they appear in good rows
            // too and are let through.
            for (const std::string& m : g_log) EXPECT_THAT(m, HasSubstr("---------------")) << "unexpected message";
        }
    }
}

TEST_F(Stm32Cli, UsageNamesTheProgramInEveryPlace) {
    // The %n in the name shows that it is inserted as text and never interpreted as a format.
    stm32_print_usage("prog%n");
    ASSERT_EQ(g_log.size(), 1u);
    const std::string& u = g_log[0];
    size_t count = 0;
    for (size_t at = u.find("prog%n"); at != std::string::npos; at = u.find("prog%n", at + 1)) ++count;
    EXPECT_EQ(count, 8u);
    EXPECT_THAT(u, HasSubstr("\t-b rate\t\tBaud rate (default 57600)\n"));
    EXPECT_THAT(u, HasSubstr("\t\tprog%n -R -i -3,-2,2:3,-2,2 /dev/ttyS0\n"));
    EXPECT_EQ(u.find("%s"), std::string::npos);
}

TEST_F(Stm32Cli, ProcessWideSettingsAndConflictMessage) {
    // The settings are shared by the whole process, so they are reset before use rather than taken
    // to be at their defaults.
    stm32_cli() = stm32_cli_settings{};
    std::string a0 = "p", a1 = "-C", a2 = "/dev/x";
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    EXPECT_EQ(stm32_read_command_line(3, argv), 0);
    EXPECT_EQ(stm32_cli().action, STM32_ACT_CRC);
    g_log.clear();
    // The conflict text names the action already set first, then the one passed in. Here -C set
    // the CRC action, so it reads "memory crc" and "memory read".
    stm32_report_action_conflict(STM32_ACT_READ);
    EXPECT_EQ(joined(),
              "ERROR: Invalid options !\n\tCan't execute \"memory crc\" and \"memory read\" at the same time.\n");
    stm32_cli() = stm32_cli_settings{};
    g_log.clear();
    // No action is set after the reset, so the first name comes out empty.
    stm32_report_action_conflict(STM32_ACT_WRITE);
    EXPECT_EQ(joined(), "ERROR: Invalid options !\n\tCan't execute \"\" and \"memory write\" at the same time.\n");
}

// A death test runs its statement in a child process and matches that child's stderr; g_log would
// be lost with the child.
void toStderr(const char* m) { fputs(m, stderr); }

// parse() must not return: the test passes only if the process exits with 0 from inside it.
// Setting the sink within the statement leaves the parent's sink alone.
TEST(Stm32CliDeath, HelpLogsTheUsageAndEndsTheProcess) {
    EXPECT_EXIT(
        {
            stm32_cli_set_log_sink(toStderr);
            stm32_cli_settings s;
            parse({"-h", "/d"}, s);
        },
        ::testing::ExitedWithCode(0), "Usage: stm32boot");
}

}  // namespace
