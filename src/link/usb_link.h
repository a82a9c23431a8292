#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Opening and closing the CSR headsets as plain USB devices: libusb-1.0 over
// the product table (mode 0) or the libusb-0.1 probe (mode 1).

struct bt_usb_product_entry {
    uint16_t vendor_id;
    uint16_t product_id;
};

// 61 normal product codes, then the same products in firmware management mode.
extern const std::array<bt_usb_product_entry, 122> bt_usb_product_table;

enum bt_usb_open_mode : int { BT_USB_OPEN_LIBUSB1 = 0, BT_USB_OPEN_COMPAT_PROBE = 1 };

// Result texts are written NUL-terminated, cut to `text_size` bytes.
inline constexpr size_t kBtUsbTextSize = 256;

// Mode 0: 0 opened, -1 to -5 failures; mode 1: 0 opened, 1 to 3 failures.
int bt_usb_open(int codes[2], char* text, size_t text_size, int mode);
// Repeats the open while it returns a positive result, a second apart, up to
// `tries` tries (results 2 and 3 count as two). The last result.
int bt_usb_open_retry(int codes[2], char* text, size_t text_size, int tries, int mode);
void bt_usb_close();
void bt_usb_compat_close();
int bt_usb_handle_count();
// 1 and the index made current for 0 or 1; 0 and nothing changed otherwise.
int bt_usb_select_handle(int index);
// Bytes received from endpoint 0x81 of the current handle (0 on failure).
int bt_usb_interrupt_read(uint8_t* buffer, int length, unsigned timeout_ms);

namespace vl {

// True when plain-USB handle `index` (0 or 1) holds a device that has left
// the bus since it was opened; false for an empty handle.
bool usbHandleGone(int index);

// The product codes the libusb-0.1 probe accepts (each also with bit 15 set).
// Tests widen it to reach the procedures of products it leaves out; nothing
// else changes it.
void setUsbProbeCodes(const uint16_t* codes, size_t count);
void resetUsbProbeCodes();

}  // namespace vl

// The same with the text buffer's size taken from the array.
template <size_t N>
int bt_usb_open(int codes[2], char (&text)[N], int mode) {
    return bt_usb_open(codes, text, N, mode);
}
template <size_t N>
int bt_usb_open_retry(int codes[2], char (&text)[N], int tries, int mode) {
    return bt_usb_open_retry(codes, text, N, tries, mode);
}
