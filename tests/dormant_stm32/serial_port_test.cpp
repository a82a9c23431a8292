// The serial port kind and the GPIO sequences over the simulated line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/ioctl.h>

#include <cstring>

#include "stm32_fixture.h"

using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace vl::sim {
namespace {

// Each test gets its own virtual clock, backend and simulated line at /dev/ttySIM0, plus a closed
// port driver to run the serial_port_* functions on. Tests drive the port from one side and,
// through line, set up failures or read back what reached the device.
class SerialPort : public ::testing::Test {
protected:
    void SetUp() override {
        line = backend.add("/dev/ttySIM0", std::make_shared<Stm32BootSim>());
        port = serial_posix_port();
    }
    // index is a place in the rate table, not a rate: 8 stands for 115200.
    int open(const std::string& mode, int index) {
        port_settings s;
        s.device = "/dev/ttySIM0";
        s.serialMode = mode;
        s.baudIndex = index;
        return serial_port_open(&port, &s);
    }
    void TearDown() override {
        if (port.state) serial_port_close(&port);
    }
    ScopedVirtualClock clock;
    SimSerialBackend backend;
    std::shared_ptr<SimSerialLine> line;
    port_driver port;
};

TEST(SerialTables, RatesAndModeCodes) {
    EXPECT_EQ(serial_baud_index(115200), 8);
    EXPECT_EQ(serial_baud_index(2000000), 18);
    EXPECT_EQ(serial_baud_index(1200), 0);
    // An unlisted rate gives 19, and index 19 gives rate 0, so a failed lookup carried forward
    // still yields no usable speed.
    EXPECT_EQ(serial_baud_index(115201), 19);
    EXPECT_EQ(serial_baud_rate(9), 128000u);
    EXPECT_EQ(serial_baud_rate(19), 0u);
    EXPECT_EQ(serial_baud_rate(-1), 0u);
    // The round trip also rules out a rate listed twice, since one lookup could not return both
    // indices.
    for (int i = 0; i < kSerialBaudCount; ++i) EXPECT_EQ(serial_baud_index(serial_baud_rate(i)), i);

    struct Mode {
        const char* text;
        int bits, parity, stop;
    };
    // Letters match in either case. A character that is unknown or absent gets the code past the
    // valid ones: 4 for bits, 3 for parity, 2 for stop. So "8" gives 3, 3, 2, and an empty or null
    // text gives 4, 3, 2.
    const Mode modes[] = {{"8e1", 3, 1, 0}, {"5N2", 0, 0, 1}, {"7O1", 2, 2, 0}, {"9n1", 4, 0, 0},  {"8x1", 3, 3, 0},
                          {"8n3", 3, 0, 2}, {"8", 3, 3, 2},   {"", 4, 3, 2},    {nullptr, 4, 3, 2}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.text ? m.text : "(none)");
        EXPECT_EQ(serial_mode_bits_code(m.text), m.bits);
        EXPECT_EQ(serial_mode_parity_code(m.text), m.parity);
        EXPECT_EQ(serial_mode_stop_code(m.text), m.stop);
    }
    EXPECT_EQ(serial_bits_from_code(0), 5);
    EXPECT_EQ(serial_parity_letter(2), 'O');
    EXPECT_EQ(serial_parity_letter(3), ' ');
    EXPECT_EQ(serial_stop_bits_from_code(1), 2);
    EXPECT_EQ(serial_stop_bits_from_code(2), 0);
}

TEST_F(SerialPort, OpensTheRatesAndModesItCanSet) {
    struct Case {
        const char* mode;
        int index;
        int result;
        const char* description;
    };
    // Only the first three characters of the mode count, so "8e1x" opens as 8E1. Indices 9 and 18
    // are in the rate table (128000 and 2000000) yet cannot be opened, while 19 and -1 lie outside
    // it. Modes with an unknown character are refused.
    const Case cases[] = {
        {"8e1", 8, PORT_ERR_OK, "115200 8E1"}, {"8N2", 10, PORT_ERR_OK, "230400 8N2"},
        {"7o1", 0, PORT_ERR_OK, "1200 7O1"},   {"8e1x", 8, PORT_ERR_OK, "115200 8E1"},
        {"8e1", 9, PORT_ERR_FAILED, nullptr},  {"8e1", 11, PORT_ERR_FAILED, nullptr},
        {"8e1", 18, PORT_ERR_FAILED, nullptr}, {"8e1", 19, PORT_ERR_FAILED, nullptr},
        {"8e1", -1, PORT_ERR_FAILED, nullptr}, {"8x1", 8, PORT_ERR_FAILED, nullptr},
        {"9n1", 8, PORT_ERR_FAILED, nullptr},  {"8n3", 8, PORT_ERR_FAILED, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " @" + std::to_string(c.index));
        EXPECT_EQ(open(c.mode, c.index), c.result);
        if (c.result == PORT_ERR_OK) {
            EXPECT_STREQ(serial_port_describe(&port), c.description);
            EXPECT_EQ(serial_port_close(&port), PORT_ERR_OK);
        } else {
            EXPECT_EQ(port.state, nullptr);
            EXPECT_FALSE(line->open);
        }
        EXPECT_STREQ(serial_port_describe(&port), "INVALID");
    }
}

TEST_F(SerialPort, LineSettingsAreRawWithTheChosenFramingAndRestoredAtClose) {
    ASSERT_EQ(open("7o2", 10), PORT_ERR_OK);
    // A copy is taken while the port is open, because closing puts the earlier attributes back on
    // the line.
    const termios t = line->attributes;
    EXPECT_EQ(cfgetospeed(&t), speed_t(B230400));
    EXPECT_EQ(cfgetispeed(&t), speed_t(B230400));
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS7));
    EXPECT_EQ(t.c_cflag & (PARENB | PARODD | CSTOPB | CREAD | CLOCAL),
              tcflag_t(PARENB | PARODD | CSTOPB | CREAD | CLOCAL));
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | IGNPAR | ICRNL), 0u);
    EXPECT_EQ(t.c_oflag & (OPOST | ONLCR), 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ECHOK | ECHOCTL | ECHOKE | ISIG), 0u);
    // With VMIN 0, a read returns without data once VTIME runs out. VTIME counts tenths of a
    // second, so 5 gives the 500 ms that the time-out test measures.
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 5);
    EXPECT_GE(line->flushes, 1);
    ASSERT_EQ(serial_port_close(&port), PORT_ERR_OK);
    EXPECT_EQ(cfgetospeed(&line->attributes), speed_t(B9600));
    EXPECT_EQ(line->attributes.c_lflag, line->attributesAtOpen.c_lflag);
    EXPECT_EQ(line->attributes.c_cflag, line->attributesAtOpen.c_cflag);
    EXPECT_FALSE(line->open);
    EXPECT_EQ(serial_port_close(&port), PORT_ERR_FAILED);

    ASSERT_EQ(open("8e1", 8), PORT_ERR_OK);
    EXPECT_EQ(line->attributes.c_cflag & (CSIZE | PARENB | PARODD | CSTOPB), tcflag_t(CS8 | PARENB));
}

TEST_F(SerialPort, RefusedSettingsLeaveNothingOpen) {
    line->failSetAttributes = true;
    EXPECT_EQ(open("8e1", 8), PORT_ERR_FAILED);
    EXPECT_FALSE(line->open);
    EXPECT_EQ(port.state, nullptr);
    line->failSetAttributes = false;
    line->terminal = false;
    CaptureStderr();
    EXPECT_EQ(open("8e1", 8), PORT_ERR_FAILED);
    EXPECT_EQ(GetCapturedStderr(), "Warning: Not a tty: /dev/ttySIM0\n");
    EXPECT_FALSE(line->open);
}

TEST_F(SerialPort, ClosedPortRefusesEverything) {
    uint8_t b[4] = {};
    EXPECT_EQ(serial_port_read(&port, b, 1), PORT_ERR_FAILED);
    EXPECT_EQ(serial_port_write(&port, b, 1), PORT_ERR_FAILED);
    EXPECT_EQ(serial_port_gpio(&port, GPIO_RTS, 1), PORT_ERR_FAILED);
    EXPECT_EQ(serial_port_close(&port), PORT_ERR_FAILED);
}

TEST_F(SerialPort, ReadTimesOutAfterHalfASecondWriteFailsWhenTheLineDoes) {
    ASSERT_EQ(open("8e1", 8), PORT_ERR_OK);
    uint8_t b[4] = {};
    EXPECT_EQ(serial_port_read(&port, b, 0), PORT_ERR_OK);
    const uint64_t t0 = clock->nowMs();
    EXPECT_EQ(serial_port_read(&port, b, 1), PORT_ERR_TIMED_OUT);
    EXPECT_EQ(clock->nowMs() - t0, 500u);
    // The waits of 0, 400 and 400 ms each stay under the 500 ms limit, so a single read gathers
    // all three bytes.
    line->queue(1, 0);
    line->queue(2, 400);
    line->queue(3, 400);
    EXPECT_EQ(serial_port_read(&port, b, 3), PORT_ERR_OK);
    EXPECT_EQ(Bytes(b, b + 3), Bytes({1, 2, 3}));
    line->failWrites = true;
    EXPECT_EQ(serial_port_write(&port, b, 2), PORT_ERR_FAILED);
}

TEST_F(SerialPort, ModemLinesAndBreak) {
    ASSERT_EQ(open("8e1", 8), PORT_ERR_OK);
    // CTS is set beforehand to prove that changing RTS or DTR leaves the other modem bits as they
    // were.
    line->modemLines = TIOCM_CTS;
    EXPECT_EQ(serial_port_gpio(&port, GPIO_RTS, 1), PORT_ERR_OK);
    EXPECT_EQ(line->modemLines, TIOCM_CTS | TIOCM_RTS);
    EXPECT_EQ(serial_port_gpio(&port, GPIO_DTR, 1), PORT_ERR_OK);
    EXPECT_EQ(serial_port_gpio(&port, GPIO_RTS, 0), PORT_ERR_OK);
    EXPECT_EQ(line->modemLines, TIOCM_CTS | TIOCM_DTR);
    EXPECT_EQ(serial_port_gpio(&port, GPIO_BRK, 0), PORT_ERR_OK);
    EXPECT_EQ(line->breaks, 0);
    EXPECT_EQ(serial_port_gpio(&port, GPIO_BRK, 1), PORT_ERR_OK);
    EXPECT_EQ(line->breaks, 1);
    EXPECT_EQ(serial_port_gpio(&port, 4, 1), PORT_ERR_FAILED);
    line->failModemLines = true;
    EXPECT_EQ(serial_port_gpio(&port, GPIO_DTR, 0), PORT_ERR_FAILED);
}

TEST(PortProbe, FailedOpenIsReportedAndI2cDeclinesQuietly) {
    ScopedVirtualClock clock;
    SimSerialBackend backend;
    port_settings s;
    s.device = "/dev/none";
    // The made-up pointer shows that a failed probe itself writes null to the output; it must
    // never be dereferenced.
    port_driver* p = reinterpret_cast<port_driver*>(1);
    CaptureStderr();
    EXPECT_EQ(port_probe_open(s, &p), PORT_ERR_FAILED);
    EXPECT_EQ(GetCapturedStderr(), "Error probing interface \"serial_posix\"\nCannot handle device \"/dev/none\"\n");
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(backend.opens, 1);
    EXPECT_EQ(i2c_port_open(nullptr, &s), PORT_ERR_NO_DEVICE);
    ASSERT_EQ(port_list_size(), 2u);
    EXPECT_STREQ(port_list()[0].name, "serial_posix");
    EXPECT_EQ(port_list()[0].flags, 0x0Fu);
    EXPECT_STREQ(port_list()[1].name, "i2c");
    EXPECT_EQ(port_list()[1].flags, 0u);
}

// ------------------------------------------------------------------ GPIO sequences

struct Sequence {
    const char* text;
    int result;
    std::string message;
    std::vector<int> lineStates;  // modem bits after each change
    int breaks;
    // Virtual time for the whole call: 100 ms for each step tried plus a closing 500 ms.
    // "rts,-rts,dtr" takes 3 * 100 + 500 = 800, and a refused "3" still takes 100 + 500 = 600. In
    // "rts;dtr" the bad separator is found before rts is applied, so no line changes and only the
    // 500 ms pass.
    uint64_t ms;
};

TEST_F(SerialPort, GpioSequencesStepByStep) {
    const Sequence cases[] = {
        {"-rts,dtr", 1, "", {0, TIOCM_DTR}, 0, 700},
        {"rts,-rts,dtr", 1, "", {TIOCM_RTS, 0, TIOCM_DTR}, 0, 800},
        {"rts;dtr", 0, "Character ';' is not a separator\n", {}, 0, 500},
        {"rtx", 0, "Character 'r' is not a digit\n", {}, 0, 500},
        {"3", 0, "GPIO control only available in Linux\n", {}, 0, 600},
        {"-brk", 1, "", {}, 0, 600},
        {"brk", 1, "", {}, 1, 600},
        {"", 1, "", {}, 0, 500},
        {"dtr,", 1, "", {TIOCM_DTR}, 0, 600},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(open("8e1", 8), PORT_ERR_OK);
        // One line object serves all cases, so its level, log and break count are reset after
        // opening, just before timing starts.
        line->modemLines = 0;
        line->lineLog.clear();
        line->breaks = 0;
        const uint64_t t0 = clock->nowMs();
        CaptureStderr();
        EXPECT_EQ(gpio_run_sequence(&port, c.text, std::strlen(c.text)), c.result);
        EXPECT_EQ(GetCapturedStderr(), c.message);
        EXPECT_EQ(clock->nowMs() - t0, c.ms);
        std::vector<int> states;
        // The first change falls at t0 itself, so the 500 ms wait comes after the steps, not
        // before them.
        for (size_t i = 0; i < line->lineLog.size(); ++i) {
            states.push_back(line->lineLog[i].second);
            // Each line change is followed by 0.1 s.
            EXPECT_EQ(line->lineLog[i].first, t0 + 100 * i);
        }
        EXPECT_EQ(states, c.lineStates);
        EXPECT_EQ(line->breaks, c.breaks);
        serial_port_close(&port);
    }
}

TEST_F(SerialPort, LengthBoundsTheSequence) {
    ASSERT_EQ(open("8e1", 8), PORT_ERR_OK);
    // The length, not the terminator, ends the text: three characters of "rts,dtr" run only rts.
    // The two characters "rt" match no name and fail.
    EXPECT_EQ(gpio_run_sequence(&port, "rts,dtr", 3), 1);
    EXPECT_EQ(line->modemLines, TIOCM_RTS);
    EXPECT_EQ(gpio_run_sequence(&port, "rt", 2), 0);
}

TEST_F(SerialPort, EntryAndExitHalvesOfTheGpioText) {
    ASSERT_EQ(open("8e1", 8), PORT_ERR_OK);
    // A colon splits the text into an entry half and an exit half. No text, or nothing before the
    // colon, is a successful entry with no line changed.
    EXPECT_EQ(gpio_enter_bootloader(&port, nullptr), 1);
    EXPECT_EQ(gpio_enter_bootloader(&port, ":rts"), 1);
    EXPECT_TRUE(line->lineLog.empty());
    EXPECT_EQ(gpio_leave_bootloader(nullptr, &port, ":rts"), 1);
    EXPECT_EQ(line->modemLines, TIOCM_RTS);
    // RTS is still on from the previous call; the entry half turns DTR on and RTS off, and the
    // half after the colon does not run.
    EXPECT_EQ(gpio_enter_bootloader(&port, "dtr,-rts:rts"), 1);
    EXPECT_EQ(line->modemLines, TIOCM_DTR);
    line->lineLog.clear();
    // The colon is present but nothing follows it, so leaving does nothing and needs no
    // boot-loader handle.
    EXPECT_EQ(gpio_leave_bootloader(nullptr, &port, "rts:"), 1);
    EXPECT_TRUE(line->lineLog.empty());
}

TEST(GpioLeave, WithoutAnExitSequenceTheTargetIsRestarted) {
    ScopedVirtualClock clock;
    LocalTarget local;
    stm32_handle* h = local.connect();
    ASSERT_NE(h, nullptr);
    port_driver* p = local.port;
    const auto& target = local.target;
    EXPECT_EQ(gpio_enter_bootloader(p, "rts"), 1);
    // Without a colon the whole text belongs to entry, so leaving falls back to restarting the
    // target through the handle, seen as a jump to 0x20000200 in SRAM.
    EXPECT_EQ(gpio_leave_bootloader(h, p, "rts"), 1);
    EXPECT_EQ(target->jumps(), std::vector<uint32_t>({0x20000200}));
    EXPECT_EQ(gpio_leave_bootloader(h, p, nullptr), 1);
    EXPECT_EQ(target->jumps().size(), 2u);
    // 0x31 is Write Memory in the STM32 boot loader protocol. Refusing it makes the restart fail,
    // which leaving reports as 0.
    target->injectFault(Stm32Fault::Nack, 0x31);
    CaptureStderr();
    EXPECT_EQ(gpio_leave_bootloader(h, p, nullptr), 0);
    GetCapturedStderr();
}

}  // namespace
}  // namespace vl::sim
