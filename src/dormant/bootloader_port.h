#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Byte ports under the STM32 boot-loader client: a list of port kinds probed
// in turn on a device path (the POSIX serial port, and an I2C kind that
// declines every device), the serial line settings, and the GPIO sequences
// that move a target into and out of its boot loader.

enum port_error {
    PORT_ERR_OK = 0,
    PORT_ERR_NO_DEVICE = 1,
    PORT_ERR_TIMED_OUT = 2,
    PORT_ERR_FAILED = 3,
};

// What a port kind promises the client.
enum port_flag : uint32_t {
    PORT_BYTE = 1u << 0,      // a counted reply is read count byte first
    PORT_GVR_ETX = 1u << 1,   // GET VERSION answers version and two option bytes
    PORT_CMD_INIT = 1u << 2,  // the 0x7F init byte is needed at connect
    PORT_RETRY = 1u << 3,     // an ACK wait may repeat timed-out reads within its time-out
    PORT_STRETCH_W = 1u << 4  // the target needs I2C clock stretching
};

enum serial_gpio_line {
    GPIO_RTS = 1,
    GPIO_DTR = 2,
    GPIO_BRK = 3,
};

struct port_settings {
    std::string device;
    int baudIndex = 8;  // into the rate list; 19 = invalid
    std::string serialMode = "8e1";
};

// One port kind. The constant kinds of port_list() are templates: a probe
// hands out an open copy that carries the private state.
struct port_driver {
    const char* name = "";
    uint32_t flags = 0;
    int (*open)(port_driver* port, const port_settings* settings) = nullptr;
    int (*close)(port_driver* port) = nullptr;
    int (*read)(port_driver* port, uint8_t* data, size_t length) = nullptr;
    int (*write)(port_driver* port, const uint8_t* data, size_t length) = nullptr;
    int (*gpio)(port_driver* port, int line, int level) = nullptr;
    const char* (*describe)(port_driver* port) = nullptr;
    // (boot-loader version, GET reply length) pairs ended by a length of 0, or none.
    const uint8_t* getReplyLengths = nullptr;
    void* state = nullptr;  // the open port's state; empty while closed
};

// The kinds, in probe order ("serial_posix", "i2c"), ended by a kind without a name.
const port_driver* port_list();
size_t port_list_size();

// Opens the first kind whose open succeeds on `settings`; the caller owns the
// open port in *out and releases it with port_close.
int port_probe_open(const port_settings& settings, port_driver** out);
// Closes an open port from port_probe_open and frees it (nullptr: nothing).
void port_close(port_driver* port);

// The serial kind.
int serial_port_open(port_driver* port, const port_settings* settings);
int serial_port_close(port_driver* port);
int serial_port_read(port_driver* port, uint8_t* data, size_t length);
int serial_port_write(port_driver* port, const uint8_t* data, size_t length);
int serial_port_gpio(port_driver* port, int line, int level);
const char* serial_port_describe(port_driver* port);
void serial_port_release(port_driver* port);
// The serial kind's constant record (for tests and variants with other flags).
const port_driver& serial_posix_port();

// The I2C kind: declines every device.
int i2c_port_open(port_driver* port, const port_settings* settings);

// Rates and modes.
constexpr int kSerialBaudCount = 19;
int serial_baud_index(unsigned rate);           // index of an exact rate, else 19
unsigned serial_baud_rate(int index);           // 0 outside 0..18
int serial_mode_bits_code(const char* mode);    // 0..3, 4 invalid
int serial_mode_parity_code(const char* mode);  // 0 none, 1 even, 2 odd, 3 invalid
int serial_mode_stop_code(const char* mode);    // 0, 1, 2 invalid
int serial_bits_from_code(int code);            // 5..8
char serial_parity_letter(int code);            // 'N', 'E', 'O', else ' '
int serial_stop_bits_from_code(int code);       // 1, 2, else 0

// GPIO sequences ("[entry][:[exit]]", steps "[-]rts|dtr|brk|pin" joined by ',').
// 1 for success, 0 for failure.
struct stm32_handle;
int gpio_run_sequence(port_driver* port, const char* text, size_t length);
int gpio_enter_bootloader(port_driver* port, const char* text);
int gpio_leave_bootloader(stm32_handle* handle, port_driver* port, const char* text);
