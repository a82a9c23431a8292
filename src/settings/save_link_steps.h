#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "link/hid_backend.h"
#include "link/hid_link.h"

class KUVOBluetoothDeviceData;

// The link steps the three settings save workers share: taking the link,
// opening the headset and checking that it is the recognised unit with the
// recorded firmware, key writes in the 1023-byte and 62-byte reports, and the
// plain-USB persistent-store frame. Plain C++, run on the worker's thread.
namespace vl::save {

// Result of an atomic save run: -1 while the worker runs.
inline constexpr int kSaveRunning = -1;

// Waits (on vl::clock(), at most `timeoutMs`) for the link to be free; an
// empty optional when another worker still holds it.
std::optional<LinkSession> takeLink(uint64_t timeoutMs = 10'000);

// A firmware quadruple: major, minor, secondary version type, secondary version.
struct FirmwareQuad {
    int major = 1, minor = 0, type = 0, secondary = 0;
    friend bool operator==(const FirmwareQuad&, const FirmwareQuad&) = default;
};
FirmwareQuad mainQuad(const KUVOBluetoothDeviceData& record);
FirmwareQuad chip01Quad(const KUVOBluetoothDeviceData& record);
FirmwareQuad chip02Quad(const KUVOBluetoothDeviceData& record);

// bt_hid_open (after bt_hid_close when `closeFirst`); true when a headset
// opened whose product code is `usbStatus`.
bool hidOpenExpected(int usbStatus, bool closeFirst);

// Version query (command 0x01) on `slot`; 1.0 type 0 secondary 0 when the
// exchange fails (also on a slot that holds nothing).
FirmwareQuad hidReadVersion(int slot);
// The version of `slot` compares equal to `expected`.
bool hidVersionMatches(int slot, const FirmwareQuad& expected);

// Ready query (command 0x12) on slot 0: true when it succeeded and the
// headset answered ready (byte 3 = 0).
bool hidReadyQuery();

// A 1023-byte report of `command` for `key` with the words, most
// significant byte first; everything after the words 0. At most 509 words.
bt_hid_command_report keyReport(uint8_t command, uint8_t key, std::span<const uint16_t> words);
// The commit (0x11) that follows a write: the write's report with command
// 0x11, swapped a second time (the words travel in host order).
bt_hid_command_report commitReport(const bt_hid_command_report& write);

// Write of `key` on `slot`; then, when `commit`, the commit report (whose
// outcome is not looked at). True when the write succeeded.
bool hidWriteKey(int slot, uint8_t key, std::span<const uint16_t> words, bool commit = false);

// A 62-byte write report: command 0x04 in byte 2, `key` in byte 3, the
// payload from byte 4 (at most 58 bytes; the rest 0).
bt_hid_command_report_62 report62(uint8_t key, std::span<const uint8_t> payload);
// 16-bit values least significant byte first.
bt_hid_command_report_62 report62Words(uint8_t key, std::span<const uint16_t> values);
// Sends a 62-byte write on `slot`: with bt_hid_request_62 (the reply's
// length from the link's table), or, given `exchangeTimeoutMs`, with
// bt_hid_exchange_62 (echo and status within that time). True only when the
// headset took the write (hid62WriteTaken): a refusal is a failed write.
bool hidWrite62(int slot, bt_hid_command_report_62& report, std::optional<int> exchangeTimeoutMs = std::nullopt);

// The plain-USB frame of a save: open (5 tries, mode 0), management-mode
// test, the identity checks of every open handle (USB code, product key,
// firmware version against the application's record), and only when all of
// them pass `write(handle)` for each in turn. Closes the USB handles before
// returning the result.
struct PersistentStoreCodes {
    int cannotOpen = 1;
    int managementMode = 2;
    int notRecognized = 9;
};
template <typename WriteFn>
int persistentStoreSave(int usbStatus, const KUVOBluetoothDeviceData& record, const PersistentStoreCodes& codes,
                        WriteFn&& write);

// Identity of the current plain-USB handle against the record: the CSR
// product key (0 or less counts as 0x4D10) and the firmware version.
bool csrIdentityMatches(const KUVOBluetoothDeviceData& record);

// What the open reported (`openResult` of bt_usb_open_retry and the product
// codes) decides before any check: nothing to go on, or the result that ends
// the save. A unit that reports no product code is not the recognised one.
std::optional<int> persistentStoreOpenOutcome(int openResult, const int codes[2], const PersistentStoreCodes& result);

// Opens over plain USB: nothing to go on, or the result that ends the save at
// once (handles already closed then). `codes[0..1]` receive the opened
// product codes.
std::optional<int> persistentStoreOpen(int codes[2], const PersistentStoreCodes& result);

}  // namespace vl::save

#include "link/usb_link.h"

template <typename WriteFn>
int vl::save::persistentStoreSave(int usbStatus, const KUVOBluetoothDeviceData& record,
                                  const PersistentStoreCodes& result, WriteFn&& write) {
    int codes[2] = {0, 0};
    if (auto early = persistentStoreOpen(codes, result)) return *early;
    const int handles = bt_usb_handle_count() < 2 ? bt_usb_handle_count() : 2;
    // Both units of a two-unit headset are checked before either is written:
    // a save refused on the second leaves the first as it was.
    int rc = 0;
    for (int i = 0; i < handles && rc == 0; ++i)
        if (bt_usb_select_handle(i) != 1 || codes[i] != usbStatus || !csrIdentityMatches(record))
            rc = result.notRecognized;
    for (int i = 0; i < handles && rc == 0; ++i) rc = bt_usb_select_handle(i) == 1 ? write(i) : result.notRecognized;
    bt_usb_close();
    return rc;
}
