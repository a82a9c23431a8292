#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "link/link_state.h"

#include "products/link_products.h"

// Opening a headset's HID interface and exchanging reports with it.
//
// Three report shapes, by chip family:
//  - 1023-byte command report (id 1, command in byte 1, arguments from byte 2)
//    answered by 67-byte status reports (echo in byte 1, status in byte 2,
//    data from byte 3);
//  - 62-byte command report (id, 0x3C, command, arguments from byte 3) whose
//    reply the host fetches as chunks of input report 2;
//  - 65-byte command and status reports (the QCC mesh module).
//
// Every exchange takes a slot (0 or 1) of bt_link_state and returns 1 for
// success, 0 for failure. Opens return 0 or a negative code and write their
// result text NUL-terminated, cut to `text_size` bytes.
//
// Unlike a raw blocking read, no exchange waits forever: a headset that stays
// silent or busy makes it fail after the bounds below, measured on vl::clock().

inline constexpr size_t kBtHidCommandReportSize = 1023;
inline constexpr size_t kBtHidStatusReportSize = 67;
inline constexpr size_t kBtHidReport65Size = 65;
inline constexpr size_t kBtHidReport62Size = 62;
inline constexpr size_t kBtHidChunkDataMax = 60;  // data bytes of one input report 2
// Two header bytes, the largest expected length byte 1 can give, one chunk more.
inline constexpr size_t kBtHidReply62Size = 2 + 255 + kBtHidChunkDataMax;
inline constexpr size_t kBtHidTextSize = 64;

using bt_hid_command_report = std::array<uint8_t, kBtHidCommandReportSize>;
using bt_hid_status_report = std::array<uint8_t, kBtHidStatusReportSize>;
using bt_hid_command_report_65 = std::array<uint8_t, kBtHidReport65Size>;
using bt_hid_status_report_65 = std::array<uint8_t, kBtHidReport65Size>;
using bt_hid_command_report_62 = std::array<uint8_t, kBtHidReport62Size>;
using bt_hid_input_chunk = std::array<uint8_t, kBtHidReport62Size>;
using bt_hid_reply_62 = std::array<uint8_t, kBtHidReply62Size>;

// Status byte values (status report byte 2, 62-byte reply byte 3).
enum bt_hid_status : uint8_t {
    BT_HID_STATUS_OK = 0,
    BT_HID_STATUS_BUSY = 1,
    BT_HID_STATUS_NO_REPLY = 0xFF,  // preset by the host: no report arrived
};

inline constexpr int kBtHidReportId = 1;
inline constexpr int kBtHidInputChunkReportId = 2;
inline constexpr uint8_t kBtHid62LengthByte = 0x3C;

// Bounds of the waits (milliseconds of vl::clock()).
// A 1023/67 or 65-byte exchange gives up when no report arrives for this long.
inline constexpr int kBtHidReadTimeoutMs = 60'000;
// ... or when the headset has answered busy for this long in all (generous:
// erasing a large flash section takes tens of seconds).
inline constexpr int kBtHidBusyLimitMs = 300'000;
// ... or after this many busy replies, whatever time they took.
inline constexpr int kBtHidBusyReplyLimit = 1'000'000;
// A worker that holds a vl::HidBusyAllowance (link/hid_busy_allowance.h) has
// the busy limit for its whole run instead of for each exchange.

// The open sets are in products/link_products.h.
inline constexpr uint16_t kBtHidMesh3120Code = 0x3120;
inline constexpr uint16_t kBtHidAirohaMesh3220Code = 0x3220;
inline constexpr uint16_t kBtHidAirohaMesh33F0Code = 0x33F0;
inline constexpr uint16_t kBtHidVendorUsagePage = 0xFF00;
inline constexpr uint16_t kBtHidVendorUsage = 1;

inline constexpr char kBtHidTextRecognized[] = "Device recognized successfully";

// ------------------------------------------------------------------- opening

void bt_hid_close();
// Every open first closes what the slots it fills hold (a caller that did not
// close leaks nothing, and a failed open leaves its slot empty).
// The headset of the open set into slot 0 (slot 1 untouched): 0, or -2.
int bt_hid_open(int* product_code, char* text, size_t text_size);
// 0x5345 and 0x5346 into slots 0 and 1, only for unit types 2 and 3:
// 0 both, -1 only slot 0, -2 none.
int bt_hid_open_pair(int product_codes[2], char* text, size_t text_size, int unit_type);
int bt_hid_open_mesh_3120(int* product_code, char* text, size_t text_size);
int bt_hid_open_qcc_mesh(int* product_code, char* text, size_t text_size);
int bt_hid_open_airoha_mesh_3220(int* product_code, char* text, size_t text_size);
int bt_hid_open_airoha_mesh_33f0(int* product_code, char* text, size_t text_size);

// ------------------------------------------------------------ 1023/67 shape

int bt_hid_exchange(int slot, const bt_hid_command_report& command, bt_hid_status_report& status);
int bt_hid_send_command(int slot, const bt_hid_command_report& command);
int bt_hid_wait_status(int slot);
// First read waits at most `count` ms; busy replies are read again a second
// apart, and after `count` of them the command is written again before each read.
int bt_hid_exchange_retry(int slot, const bt_hid_command_report& command, bt_hid_status_report& status, int count);

// Word swaps of the persistent-store key reports. Counts beyond the report
// are cut to the words it holds.
void bt_hid_swap_command_words(bt_hid_command_report& command);  // count [3], words from [4]
void bt_hid_swap_status_words(bt_hid_status_report& status);     // count [4], words from [5]
void bt_swap_words(int count, uint16_t* words);

// --------------------------------------------------------------- 62 shape

struct bt_hid_reply_length_entry {
    int32_t command;
    int32_t length;  // reply data bytes, without echo and status
};
extern const std::array<bt_hid_reply_length_entry, 27> bt_hid_reply_length_table;

// The table's first length for the command plus 2; 0 for a command not listed.
int bt_hid_reply_length_62(int command);
int bt_hid_send_command_62(int slot, bt_hid_command_report_62& command);
// Collects the reply to a command sent before: expected length preset in
// reply[1], at most `count` polls 1 ms apart.
int bt_hid_read_reply_62(int slot, bt_hid_reply_62& reply, int count);
// Expected length preset in reply[1]; polls 5 ms apart for at most timeout_ms.
int bt_hid_exchange_62(int slot, bt_hid_command_report_62& command, bt_hid_reply_62& reply, int timeout_ms);
// Expected length from bt_hid_reply_length_table; 1 ms polls. The status
// byte is left to the caller (a write's reply: vl::hid62WriteTaken, in
// link/hid_write_62.h).
int bt_hid_request_62(int slot, bt_hid_command_report_62& command, bt_hid_reply_62& reply);

// --------------------------------------------------------------- 65 shape

int bt_hid_send_command_65(int slot, const bt_hid_command_report_65& command);
int bt_hid_wait_status_65(int slot);
int bt_hid_exchange_65(int slot, const bt_hid_command_report_65& command, bt_hid_status_report_65& status);

namespace vl {

// The product codes bt_hid_open accepts. Tests widen it to reach the
// branches of the other HID families; nothing else changes it.
void setHidOpenCodes(const uint16_t* codes, size_t count);
void resetHidOpenCodes();

// True while `slot` (0 or 1) holds an open device. The general opens fill
// slot 0 only; slot 1 holds a second module only after the pair open.
bool hidSlotOpen(int slot);
// True when `slot` holds a device that has left the bus since it was opened
// (its handle is dead); false for an empty slot.
bool hidSlotGone(int slot);

// The words of a key read reply (command 0x03 of the 1023/67 shape, after
// bt_hid_swap_status_words): count from [4], words from [5]. Copies at most
// `max_words`; -1 when the reply claims more words than the report holds.
int hidKeyReadWords(const bt_hid_status_report& status, uint16_t* words, size_t max_words);

}  // namespace vl
