// The production serial port on a real pseudo-terminal, with the simulated
// boot loader answering on the master side.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "dormant/bootloader_port.h"
#include "dormant/serial_device.h"
#include "dormant/stm32_bootloader.h"
#include "stm32_sim.h"

namespace vl::sim {
namespace {

// A background thread answers on the master side of a pseudo-terminal as the simulated boot loader
// would, while the test opens the slave by its path through the production port. Between run() and
// stop() the thread owns target and received; the test may touch them only before or after.
class PtyTarget {
public:
    PtyTarget() {
        char name[128] = {};
        ok = openpty(&master_, &slave_, name, nullptr, nullptr) == 0;
        path = name;
    }
    ~PtyTarget() {
        // The thread must be joined before its descriptor is closed, and a std::thread destroyed
        // while joinable ends the process.
        stop();
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }
    void run() {
        thread_ = std::thread([this] {
            while (!stop_.load()) {
                pollfd p{master_, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
                uint8_t buf[512];
                const ssize_t n = ::read(master_, buf, sizeof buf);
                if (n <= 0) continue;
                std::vector<Stm32BootSim::Out> out;
                for (ssize_t i = 0; i < n; ++i) {
                    received.push_back(buf[i]);
                    target.receive(buf[i], out);
                }
                std::vector<uint8_t> bytes;
                for (const auto& o : out) bytes.push_back(o.byte);
                // A write may take only part of the reply, so the loop goes on from put until the
                // rest is sent or a write fails.
                for (size_t put = 0; put < bytes.size();) {
                    const ssize_t w = ::write(master_, bytes.data() + put, bytes.size() - put);
                    if (w <= 0) break;
                    put += size_t(w);
                }
            }
        });
    }
    void stop() {
        // Calling this twice works because a joined thread is no longer joinable; the destructor
        // relies on that. stop_ stays true, so a target cannot be run again.
        stop_.store(true);
        if (thread_.joinable()) thread_.join();
    }
    termios lineSettings() {
        termios t{};
        // On Linux, asking the master returns the settings of the slave, which the port set.
        tcgetattr(master_, &t);
        return t;
    }

    bool ok = false;
    std::string path;
    Stm32BootSim target;
    std::vector<uint8_t> received;  // only read after stop()

private:
    // Holding the slave open keeps the master from seeing a hang-up when the port closes its own
    // descriptor.
    int master_ = -1, slave_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(SerialPty, PosixPortSetsTheLineAndTalksToTheBootLoader) {
    struct Case {
        const char* mode;
        int index;
        speed_t speed;
        tcflag_t framing;
        const char* description;
    };
    const Case cases[] = {
        {"8e1", 8, B115200, CS8 | PARENB, "115200 8E1"},
        {"8o2", 10, B230400, CS8 | PARENB | PARODD | CSTOPB, "230400 8O2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        PtyTarget pty;
        ASSERT_TRUE(pty.ok);
        for (size_t i = 0; i < 2048; ++i) pty.target.flash[i] = uint8_t(i ^ 0x5A);
        std::fill(pty.target.flash.begin() + 0x800, pty.target.flash.begin() + 0x900, 0xFF);
        pty.run();

        // The real backend must be in place, or the path would not reach the pseudo-terminal.
        ASSERT_EQ(&serialBackend(), &posixSerialBackend());
        port_settings s;
        s.device = pty.path;
        s.serialMode = c.mode;
        s.baudIndex = c.index;
        port_driver* port = nullptr;
        ASSERT_EQ(port_probe_open(s, &port), PORT_ERR_OK);
        EXPECT_STREQ(port->name, "serial_posix");
        EXPECT_STREQ(port->describe(port), c.description);

        const termios t = pty.lineSettings();
        EXPECT_EQ(cfgetospeed(&t), c.speed);
        // The pty driver drops PARENB (it has no wire to frame); the other bits stay.
        EXPECT_EQ(t.c_cflag & (CSIZE | PARODD | CSTOPB), c.framing & ~tcflag_t(PARENB));
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
        EXPECT_EQ(t.c_cc[VTIME], 5);

        stm32_handle* h = stm32_connect(port, true);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->pid, 0x410);

        uint8_t data[64];
        ASSERT_EQ(stm32_read_block(h, 0x08000010, data, sizeof data), STM32_OK);
        // The read starts at flash offset 0x10, so the first byte is 0x10 ^ 0x5A = 0x4A.
        for (size_t i = 0; i < sizeof data; ++i) EXPECT_EQ(data[i], uint8_t((0x10 + i) ^ 0x5A));

        uint8_t block[256];
        // Counting down from 255 to 0 sends each byte value once, control characters included.
        for (size_t i = 0; i < sizeof block; ++i) block[i] = uint8_t(255 - i);
        ASSERT_EQ(stm32_write_block(h, 0x08000800, block, sizeof block), STM32_OK);
        uint8_t back[256];
        ASSERT_EQ(stm32_read_block(h, 0x08000800, back, sizeof back), STM32_OK);
        EXPECT_EQ(0, std::memcmp(block, back, sizeof block));

        // Raw both ways: 0x0A and 0x0D (in the address frame and data) went through untouched.
        uint8_t crlf[4] = {0x0D, 0x0A, 0x11, 0x13};
        // 0x11 and 0x13 are XON and XOFF, which software flow control would remove from the
        // stream.
        ASSERT_EQ(stm32_write_block(h, 0x08000900, crlf, 4), STM32_OK);
        ASSERT_EQ(stm32_read_block(h, 0x08000900, back, 4), STM32_OK);
        EXPECT_EQ(0, std::memcmp(crlf, back, 4));

        stm32_disconnect(h);
        port_close(port);
        pty.stop();
        EXPECT_TRUE(pty.target.violations().empty());
        ASSERT_GE(pty.received.size(), 7u);
        // 0x7F is the byte from which the boot loader works out the baud rate, so it has to come
        // first.
        EXPECT_EQ(pty.received[0], 0x7F);
    }
}

TEST(SerialPty, ReadTimesOutWhenTheOtherEndIsQuiet) {
    PtyTarget pty;
    ASSERT_TRUE(pty.ok);
    port_settings s;
    s.device = pty.path;
    port_driver* port = nullptr;
    ASSERT_EQ(port_probe_open(s, &port), PORT_ERR_OK);
    uint8_t b = 0;
    // run() is never called, so no byte arrives and the read ends by the line's own timer, in real
    // time.
    EXPECT_EQ(port->read(port, &b, 1), PORT_ERR_TIMED_OUT);
    EXPECT_EQ(port->gpio(port, GPIO_BRK, 0), PORT_ERR_OK);
    port_close(port);
}

}  // namespace
}  // namespace vl::sim
