/*
 * Opens a serial line to a bootloader, moves bytes over it and toggles its modem lines to enter or
 * leave boot mode. port_probe_open tries each kind in the port list and hands out a heap copy
 * whose callbacks work on the SerialState stored in port->state. That state exists from a
 * successful open until release, which restores the line's earlier settings, and the callbacks
 * fail or report INVALID without it. The mode helpers turn a string such as 8e1 into small codes
 * that open checks and describe text is built from. The GPIO functions parse a line sequence and
 * drive it through the port's gpio callback.
 */
#include "dormant/bootloader_port.h"

#include <sys/ioctl.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "dormant/serial_device.h"
#include "dormant/stm32_bootloader.h"
#include "link/clock.h"

namespace {

// A read that brings nothing for this long counts as a time-out (the line's VTIME).
constexpr int kSerialReadTimeoutMs = 500;

// The position in this table is the baud index used in port_settings, and speedOf switches on the
// same positions. Inserting a rate in the middle would shift its cases, for example 8 for 115200
// and 10 for 230400.
constexpr unsigned kRates[kSerialBaudCount] = {1200,   1800,   2400,    4800,    9600,   19200,  38400,
                                               57600,  115200, 128000,  230400,  256000, 460800, 500000,
                                               576000, 921600, 1000000, 1500000, 2000000};

// Owned by port->state while the port is open. saved holds the attributes found at open, to be put
// back on release. description fits the longest text an accepted rate gives: 230400 8N1 is 10
// characters plus the terminator.
struct SerialState {
    std::unique_ptr<vl::SerialDevice> device;
    termios saved{};
    termios current{};
    char description[11] = {};
};

SerialState* stateOf(port_driver* port) { return port ? static_cast<SerialState*>(port->state) : nullptr; }

// termios speed constant of the rates the serial kind accepts (0: refused).
speed_t speedOf(int index) {
    switch (index) {
    case 0: return B1200;
    case 1: return B1800;
    case 2: return B2400;
    case 3: return B4800;
    case 4: return B9600;
    case 5: return B19200;
    case 6: return B38400;
    case 7: return B57600;
    case 8: return B115200;
    case 10: return B230400;
    default: return 0;
    }
}

tcflag_t sizeOf(int bitsCode) {
    switch (bitsCode) {
    case 0: return CS5;
    case 1: return CS6;
    case 2: return CS7;
    default: return CS8;
    }
}

const port_driver kSerialPosix = [] {
    port_driver d;
    d.name = "serial_posix";
    d.flags = PORT_BYTE | PORT_GVR_ETX | PORT_CMD_INIT | PORT_RETRY;
    d.open = serial_port_open;
    d.close = serial_port_close;
    d.read = serial_port_read;
    d.write = serial_port_write;
    d.gpio = serial_port_gpio;
    d.describe = serial_port_describe;
    return d;
}();

// Only open is filled in. It never succeeds, so the probe never hands out a port of this kind.
const port_driver kI2c = [] {
    port_driver d;
    d.name = "i2c";
    d.flags = 0;
    d.open = i2c_port_open;
    return d;
}();

// Copies the two objects above, which must stay defined before it so that they are initialised
// first. The entry with a null name ends the loop in port_probe_open.
const port_driver kPortList[] = {kSerialPosix, kI2c, port_driver{nullptr}};

void pause(uint64_t ms) { vl::clock().sleepMs(ms); }

}  // namespace

// ------------------------------------------------------------------ rates and modes

int serial_baud_index(unsigned rate) {
    for (int i = 0; i < kSerialBaudCount; ++i)
        if (kRates[i] == rate) return i;
    // An unknown rate yields one past the last index, which serial_port_open refuses.
    return kSerialBaudCount;
}

unsigned serial_baud_rate(int index) { return index >= 0 && index < kSerialBaudCount ? kRates[index] : 0; }

// Data bits 5 to 8 become codes 0 to 3, and 4 marks an invalid mode. The string 8e1 gives 3 here,
// 1 for parity and 0 for stop bits.
int serial_mode_bits_code(const char* mode) {
    if (!mode || mode[0] < '5' || mode[0] > '8') return 4;
    return mode[0] - '5';
}

int serial_mode_parity_code(const char* mode) {
    // The empty check comes first so that mode[1] is never read past the terminator.
    if (!mode || mode[0] == '\0') return 3;
    switch (mode[1]) {
    case 'n':
    case 'N': return 0;
    case 'e':
    case 'E': return 1;
    case 'o':
    case 'O': return 2;
    default: return 3;
    }
}

int serial_mode_stop_code(const char* mode) {
    // Both earlier characters must be present before mode[2] may be read, so a string cut short,
    // such as 8n, gives the invalid code 2.
    if (!mode || mode[0] == '\0' || mode[1] == '\0') return 2;
    switch (mode[2]) {
    case '1': return 0;
    case '2': return 1;
    default: return 2;
    }
}

int serial_bits_from_code(int code) { return code >= 0 && code <= 3 ? 5 + code : 8; }

char serial_parity_letter(int code) {
    switch (code) {
    case 0: return 'N';
    case 1: return 'E';
    case 2: return 'O';
    default: return ' ';
    }
}

int serial_stop_bits_from_code(int code) {
    switch (code) {
    case 0: return 1;
    case 1: return 2;
    default: return 0;
    }
}

// ------------------------------------------------------------------ port list

const port_driver* port_list() { return kPortList; }
// Leaves out the terminating entry.
size_t port_list_size() { return 2; }
const port_driver& serial_posix_port() { return kSerialPosix; }

// Tries the kinds in list order and stops at the first that opens. The caller owns the port stored
// in out and must give it to port_close; on failure out holds null. A null out only tests whether
// the device opens, and the port is closed again at once.
int port_probe_open(const port_settings& settings, port_driver** out) {
    if (out) *out = nullptr;
    for (const port_driver* kind = kPortList; kind->name; ++kind) {
        auto port = std::make_unique<port_driver>(*kind);
        port->state = nullptr;
        const int r = port->open ? port->open(port.get(), &settings) : PORT_ERR_FAILED;
        if (r == PORT_ERR_OK) {
            if (out)
                *out = port.release();
            else
                port_close(port.release());
            return PORT_ERR_OK;
        }
        // A kind that does not know the device declines silently. Other errors are reported, but
        // the next kind is still tried.
        if (r != PORT_ERR_NO_DEVICE) std::fprintf(stderr, "Error probing interface \"%s\"\n", kind->name);
    }
    std::fprintf(stderr, "Cannot handle device \"%s\"\n", settings.device.c_str());
    return PORT_ERR_FAILED;
}

// Deletes the port, so it takes only heap ports from port_probe_open, never entries of port_list.
// The close callback runs only if an open left state behind.
void port_close(port_driver* port) {
    if (!port) return;
    if (port->state && port->close) port->close(port);
    delete port;
}

// ------------------------------------------------------------------ serial kind

int serial_port_open(port_driver* port, const port_settings* settings) {
    // A port that already has state is refused, since a second open would overwrite the pointer
    // and lose the first device.
    if (!port || !settings || port->state) return PORT_ERR_FAILED;
    const char* mode = settings->serialMode.c_str();
    const int bits = serial_mode_bits_code(mode);
    const int parity = serial_mode_parity_code(mode);
    const int stop = serial_mode_stop_code(mode);
    // The settings are checked before the device is opened, so a bad mode or rate leaves the line
    // untouched.
    if (settings->baudIndex < 0 || settings->baudIndex >= kSerialBaudCount || bits > 3 || parity > 2 || stop > 1)
        return PORT_ERR_FAILED;
    // The rates this kind can set: 1200 to 115200 and 230400 (the list holds more).
    const speed_t speed = speedOf(settings->baudIndex);
    // Catches rates that are in the table but have no speed constant here, such as index 9,
    // 128000.
    if (speed == 0) return PORT_ERR_FAILED;

    auto state = std::make_unique<SerialState>();
    state->device = vl::serialBackend().open(settings->device);
    if (!state->device) return PORT_ERR_FAILED;
    if (!state->device->isTerminal()) std::fprintf(stderr, "Warning: Not a tty: %s\n", settings->device.c_str());
    // The attributes are read twice: one copy stays as found for serial_port_release, the other is
    // changed below.
    state->device->getAttributes(state->saved);
    termios t{};
    state->device->getAttributes(t);

    cfmakeraw(&t);
    t.c_iflag &= ~(IXON | IXOFF | IXANY | IGNPAR);
    t.c_oflag &= ~(OPOST | ONLCR);
    // cfmakeraw has selected 8 data bits, so the size field must be cleared before a size is ORed
    // in, or 7 bits would still come out as 8. The parity and stop bits are cleared for the same
    // reason.
    t.c_cflag &= ~(CSIZE | CRTSCTS | PARENB | PARODD | CSTOPB);
    t.c_lflag &= ~(ECHOK | ECHOCTL | ECHOKE);
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    // CREAD turns the receiver on, and CLOCAL ignores the carrier line, so the link works with
    // only data wires connected.
    t.c_cflag |= sizeOf(bits) | CREAD | CLOCAL;
    if (parity == 1) t.c_cflag |= PARENB;
    // Odd parity needs both flags: PARENB turns parity on and PARODD selects odd.
    if (parity == 2) t.c_cflag |= PARENB | PARODD;
    if (stop == 1) t.c_cflag |= CSTOPB;
    // With VMIN 0 a read returns as soon as some data arrives, or empty after VTIME. That counts
    // tenths of a second, so 5 equals the 500 ms of kSerialReadTimeoutMs, and the two should
    // change together.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 5;

    if (state->device->flushInput() != 0 || state->device->setAttributes(t) != 0) {
        // port->state is still null here and the unique_ptr frees the state, so the port can be
        // opened again.
        state->device->close();
        return PORT_ERR_FAILED;
    }
    state->current = t;
    // Rate index 8 with codes 3, 1 and 0 gives 115200 8E1.
    std::snprintf(state->description, sizeof state->description, "%u %d%c%d", serial_baud_rate(settings->baudIndex),
                  serial_bits_from_code(bits), serial_parity_letter(parity), serial_stop_bits_from_code(stop));
    // From here the port owns the state, and serial_port_release frees it.
    port->state = state.release();
    return PORT_ERR_OK;
}

// The saved attributes must go back before the device is closed. Clearing port->state makes a
// second call do nothing.
void serial_port_release(port_driver* port) {
    SerialState* s = stateOf(port);
    if (!s) return;
    if (s->device) {
        s->device->flushInput();
        s->device->setAttributes(s->saved);
        s->device->close();
    }
    delete s;
    port->state = nullptr;
}

int serial_port_close(port_driver* port) {
    if (!stateOf(port)) return PORT_ERR_FAILED;
    serial_port_release(port);
    return PORT_ERR_OK;
}

// Fills the whole buffer or fails. The time-out applies to each wait for more bytes, not to the
// full length, so a slow but steady sender can take longer. After an error, bytes already received
// stay in data but their number is not returned.
int serial_port_read(port_driver* port, uint8_t* data, size_t length) {
    SerialState* s = stateOf(port);
    if (!s) return PORT_ERR_FAILED;
    size_t got = 0;
    while (got < length) {
        const int r = s->device->read(data + got, length - got, kSerialReadTimeoutMs);
        if (r < 0) return PORT_ERR_FAILED;
        if (r == 0) return PORT_ERR_TIMED_OUT;
        // The clamp keeps got from passing length, which would make the unsigned length - got wrap
        // around.
        got += static_cast<size_t>(r) > length - got ? length - got : static_cast<size_t>(r);
    }
    return PORT_ERR_OK;
}

int serial_port_write(port_driver* port, const uint8_t* data, size_t length) {
    SerialState* s = stateOf(port);
    if (!s) return PORT_ERR_FAILED;
    size_t put = 0;
    while (put < length) {
        const int r = s->device->write(data + put, length - put);
        // Zero bytes written also counts as failure, otherwise the loop could spin forever.
        if (r <= 0) return PORT_ERR_FAILED;
        put += static_cast<size_t>(r) > length - put ? length - put : static_cast<size_t>(r);
    }
    return PORT_ERR_OK;
}

int serial_port_gpio(port_driver* port, int line, int level) {
    SerialState* s = stateOf(port);
    if (!s) return PORT_ERR_FAILED;
    int bit;
    switch (line) {
    case GPIO_RTS: bit = TIOCM_RTS; break;
    case GPIO_DTR: bit = TIOCM_DTR; break;
    case GPIO_BRK:
        // A break is an event and not a lasting level, so the low level has nothing to do and
        // succeeds.
        if (level == 0) return PORT_ERR_OK;
        return s->device->sendBreak(1) == 0 ? PORT_ERR_OK : PORT_ERR_FAILED;
    default: return PORT_ERR_FAILED;
    }
    int lines = 0;
    // The lines are read first so that changing RTS leaves DTR as it was, and the other way round.
    if (s->device->getModemLines(lines) != 0) return PORT_ERR_FAILED;
    lines = level ? (lines | bit) : (lines & ~bit);
    return s->device->setModemLines(lines) == 0 ? PORT_ERR_OK : PORT_ERR_FAILED;
}

// The text lives in the port's state, so the pointer is valid only until the port is closed.
const char* serial_port_describe(port_driver* port) {
    SerialState* s = stateOf(port);
    return s ? s->description : "INVALID";
}

// ------------------------------------------------------------------ I2C kind

// No I2C transport is built: the kind declines every device so the probe moves on.
int i2c_port_open(port_driver*, const port_settings*) { return PORT_ERR_NO_DEVICE; }

// ------------------------------------------------------------------ GPIO sequences

int gpio_run_sequence(port_driver* port, const char* text, size_t length) {
    // Runs comma-separated items from left to right; a leading minus drives the line low. For
    // -dtr,rts it sets DTR low, waits 100 ms, sets RTS high, waits 100 ms, then waits a final 500
    // ms and returns 1. Parsing and driving alternate, so items before a bad one have already
    // taken effect when 0 is returned. Null or empty text only waits and succeeds.
    size_t pos = 0;
    auto more = [&] { return text && pos < length && text[pos] != '\0'; };
    auto fail = [](uint64_t extraMs) {
        pause(extraMs);
        return 0;
    };
    while (more()) {
        int level = 1;
        if (text[pos] == '-') {
            level = 0;
            ++pos;
        }
        int line = 0;
        bool pin = false;
        // A minus at the very end leaves no character, and the blank used instead falls through to
        // the error branch.
        const char c = more() ? text[pos] : ' ';
        auto follows = [&](const char* rest) {
            // The length test keeps the comparison inside this sequence, as the text may go on
            // after a colon.
            return pos + 1 + 2 <= length && std::strncmp(text + pos + 1, rest, 2) == 0;
        };
        if (std::isdigit(static_cast<unsigned char>(c))) {
            pin = true;
            while (more() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
        } else if (c == 'r' && follows("ts")) {
            line = GPIO_RTS;
            pos += 3;
        } else if (c == 'd' && follows("tr")) {
            line = GPIO_DTR;
            pos += 3;
        } else if (c == 'b' && follows("rk")) {
            line = GPIO_BRK;
            pos += 3;
        } else {
            std::fprintf(stderr, "Character '%c' is not a digit\n", c);
            return fail(500);
        }
        // The separator is checked before the line is driven, so rtsx is refused without touching
        // RTS. A trailing comma is accepted because the loop then simply ends.
        if (more()) {
            if (text[pos] != ',') {
                std::fprintf(stderr, "Character '%c' is not a separator\n", text[pos]);
                return fail(500);
            }
            ++pos;
        }
        if (pin) {
            // Pins would be driven through the kernel's GPIO files; modem lines only here.
            std::fprintf(stderr, "GPIO control only available in Linux\n");
            pause(100);
            return fail(500);
        }
        const int r = port && port->gpio ? port->gpio(port, line, level) : PORT_ERR_FAILED;
        pause(100);
        if (r != PORT_ERR_OK) return fail(500);
    }
    pause(500);
    return 1;
}

// Uses the part before the colon: rts:dtr drives RTS here and leaves DTR to gpio_leave_bootloader.
// A null text or an empty first part succeeds at once, without a pause.
int gpio_enter_bootloader(port_driver* port, const char* text) {
    if (!text || text[0] == ':') return 1;
    const char* colon = std::strchr(text, ':');
    return gpio_run_sequence(port, text, colon ? size_t(colon - text) : std::strlen(text));
}

// Uses the part after the colon. If nothing follows it, the target is left as it is and the call
// succeeds. Without any colon the target is restarted through the bootloader handle, and a null
// handle gives 0.
int gpio_leave_bootloader(stm32_handle* handle, port_driver* port, const char* text) {
    const char* colon = text ? std::strchr(text, ':') : nullptr;
    if (colon) {
        if (colon[1] == '\0') return 1;
        return gpio_run_sequence(port, colon + 1, std::strlen(colon + 1));
    }
    return handle && stm32_restart_target(handle) == STM32_OK ? 1 : 0;
}
