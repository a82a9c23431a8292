/*
 * Reaches a POSIX terminal through a small replaceable interface. A caller asks for the current
 * backend, which opens a path and hands back a device object that owns the descriptor and turns
 * system-call results into 0, a count or -1. A descriptor of -1 marks a closed device, and the
 * methods test for it before making a system call. One process-wide atomic pointer selects the
 * backend, with null standing for the POSIX one.
 */
#include "dormant/serial_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>

namespace vl {
namespace {

class PosixSerialDevice final : public SerialDevice {
public:
    explicit PosixSerialDevice(int fd) : fd_(fd) {}
    ~PosixSerialDevice() override { close(); }

    bool isTerminal() override { return fd_ >= 0 && ::isatty(fd_) == 1; }
    int getAttributes(termios& out) override { return fd_ >= 0 && ::tcgetattr(fd_, &out) == 0 ? 0 : -1; }
    int setAttributes(const termios& in) override { return fd_ >= 0 && ::tcsetattr(fd_, TCSANOW, &in) == 0 ? 0 : -1; }
    int flushInput() override { return fd_ >= 0 && ::tcflush(fd_, TCIFLUSH) == 0 ? 0 : -1; }

    int read(uint8_t* data, size_t length, int timeoutMs) override {
        if (fd_ < 0) return -1;
        if (length == 0) return 0;
        pollfd p{fd_, POLLIN, 0};
        int r;
        do {
            // poll() takes a negative timeout as "wait for ever", so it is turned into 0, a check
            // that returns at once.
            r = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
        } while (r < 0 && errno == EINTR);
        if (r < 0) return -1;
        if (r == 0) return 0;
        if ((p.revents & POLLIN) == 0) return -1;  // hang-up or error without data
        // The count goes back as an int, so one call asks for at most INT_MAX bytes.
        const size_t n = length > size_t(INT_MAX) ? size_t(INT_MAX) : length;
        ssize_t got;
        do {
            got = ::read(fd_, data, n);
        } while (got < 0 && errno == EINTR);
        return got < 0 ? -1 : static_cast<int>(got);
    }

    int write(const uint8_t* data, size_t length) override {
        if (fd_ < 0) return -1;
        const size_t n = length > size_t(INT_MAX) ? size_t(INT_MAX) : length;
        ssize_t put;
        do {
            put = ::write(fd_, data, n);
        } while (put < 0 && errno == EINTR);
        return put < 0 ? -1 : static_cast<int>(put);
    }

    int getModemLines(int& bits) override { return fd_ >= 0 && ::ioctl(fd_, TIOCMGET, &bits) == 0 ? 0 : -1; }
    int setModemLines(int bits) override { return fd_ >= 0 && ::ioctl(fd_, TIOCMSET, &bits) == 0 ? 0 : -1; }
    int sendBreak(int duration) override { return fd_ >= 0 && ::tcsendbreak(fd_, duration) == 0 ? 0 : -1; }

    void close() override {
        if (fd_ >= 0) ::close(fd_);
        // Forgetting the number makes a second close(), or the destructor after close(), harmless:
        // by then the system may have given the same number to another file.
        fd_ = -1;
    }

private:
    int fd_;
};

class PosixSerialBackend final : public SerialBackend {
public:
    std::unique_ptr<SerialDevice> open(const std::string& path) override {
        // Not blocking for the open itself (a modem line may hold it), then
        // back to blocking: reads wait through poll().
        const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return nullptr;
        // The flags are read first so that O_NONBLOCK alone is cleared and the others stay as they
        // were.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<PosixSerialDevice>(fd);
    }
};

std::atomic<SerialBackend*> g_backend{nullptr};

}  // namespace

SerialBackend& posixSerialBackend() {
    static PosixSerialBackend backend;
    return backend;
}

SerialBackend& serialBackend() {
    // The acquire load pairs with the release store in setSerialBackend, so a thread that sees a
    // new pointer also sees the backend object as it was built before being installed.
    SerialBackend* b = g_backend.load(std::memory_order_acquire);
    return b ? *b : posixSerialBackend();
}

void setSerialBackend(SerialBackend* backend) { g_backend.store(backend, std::memory_order_release); }

}  // namespace vl
