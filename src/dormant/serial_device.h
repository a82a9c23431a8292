#pragma once
#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The seam under the boot-loader's serial port: the few terminal calls the
// port makes, so tests can put a simulated boot loader (or a pseudo-terminal)
// behind it. Production is a thin POSIX termios wrapper.
namespace vl {

// One open terminal device. Destroying it closes it.
//
// Results: 0 (or a byte count) for success, -1 for a failure (errno is not
// part of the contract).
class SerialDevice {
public:
    virtual ~SerialDevice() = default;
    // False when the device is not a terminal (the attribute calls then fail).
    virtual bool isTerminal() = 0;
    // tcgetattr / tcsetattr(TCSANOW).
    virtual int getAttributes(termios& out) = 0;
    virtual int setAttributes(const termios& in) = 0;
    // Discards input received but not read (tcflush TCIFLUSH).
    virtual int flushInput() = 0;
    // Reads up to `length` bytes, waiting at most `timeoutMs` for the first
    // one: the count read, 0 when nothing arrived in time, -1 on an error.
    virtual int read(uint8_t* data, size_t length, int timeoutMs) = 0;
    // Writes up to `length` bytes: the count written (0 when none could be), -1 on an error.
    virtual int write(const uint8_t* data, size_t length) = 0;
    // Modem lines as TIOCM_ bits (TIOCMGET / TIOCMSET).
    virtual int getModemLines(int& bits) = 0;
    virtual int setModemLines(int bits) = 0;
    // tcsendbreak(duration).
    virtual int sendBreak(int duration) = 0;
    // Closes the device; further calls fail. Idempotent.
    virtual void close() = 0;
};

class SerialBackend {
public:
    virtual ~SerialBackend() = default;
    // Opens `path` for reading and writing, not as the controlling terminal,
    // in blocking mode; nullptr when that fails.
    virtual std::unique_ptr<SerialDevice> open(const std::string& path) = 0;
};

// The process-wide serial backend: POSIX unless a test installed another.
SerialBackend& serialBackend();
// Installs `backend` (not owned); nullptr returns to POSIX.
void setSerialBackend(SerialBackend* backend);
// The production backend (open(2), termios, ioctl).
SerialBackend& posixSerialBackend();

}  // namespace vl
