#pragma once
#include <cstddef>
#include <cstdint>

#include "link/hid_backend.h"

// A firmware download that carries the DFU 1.1 download sequence (DNLOAD
// blocks, GETSTATUS polls, CLRSTATUS, the closing empty block) in HID feature
// reports, for a device open as a HID device; with the CRC routines beside it.
// The file must carry a valid DFU 1.1 suffix, checked before anything is sent.
// Messages go to the standard output.

constexpr size_t hid_dfu_report_length = 1023;
constexpr size_t hid_dfu_header_length = 6;
constexpr size_t hid_dfu_block_capacity = hid_dfu_report_length - hid_dfu_header_length;  // 1017
constexpr size_t hid_dfu_status_length = 7;
constexpr size_t hid_dfu_reply_length = 67;

enum hid_dfu_state : uint8_t {
    HID_DFU_APP_IDLE = 0,
    HID_DFU_IDLE = 2,
    HID_DFU_DNBUSY = 4,
    HID_DFU_DNLOAD_IDLE = 5,
};
constexpr uint8_t HID_DFU_STATUS_OK = 0;
constexpr uint8_t HID_DFU_ERR_FIRMWARE = 10;

// Longest poll time-out honoured, whatever the device asks (its field has 24 bits).
constexpr uint32_t hid_dfu_max_poll_ms = 60'000;

// 0, or: -1 file missing, too short, unreadable, invalid suffix or image
// length; -6 CRC mismatch; -7 read error while sending; -8 unexpected status
// or state; -12 a report failed; -15 the clear-status report failed; -16 the
// device reports errFIRMWARE.
int hid_dfu_download(vl::HidHandle& device, const char* path);
int hid_dfu_wait_status(vl::HidHandle& device, bool final);
int hid_dfu_get_status(vl::HidHandle& device, uint8_t* status, uint8_t* state);
int hid_dfu_send_block(vl::HidHandle& device, size_t capacity, uint8_t* report, uint32_t* bytesLeft,
                       uint16_t* blockNumber);
int hid_dfu_exchange(vl::HidHandle& device, const uint8_t* request, uint8_t* reply);
int hid_dfu_request_ff(vl::HidHandle& device);
// The image length at byte offset 10 of the file's first bytes (0 when fewer than 14).
uint32_t hid_dfu_image_length(const uint8_t* bytes, size_t count);

// Process-wide values: the last poll time-out (ms) and the running CRC-32.
uint32_t hid_dfu_last_poll_timeout();
void hid_dfu_reset_poll_timeout();
void dfu_crc32_seed(uint32_t value);
void dfu_crc32_feed(const uint8_t* bytes, size_t count);
uint32_t dfu_crc32_value();

uint16_t crc16_xmodem(const uint8_t* bytes, int count);
uint16_t crc16_xmodem_continue(uint16_t start, const uint8_t* bytes, int count);
