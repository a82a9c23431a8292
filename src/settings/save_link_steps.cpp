/*
 * Gives the save workers their building blocks for reaching a headset over HID or plain USB. A
 * caller first takes the link, then opens the unit, compares product code and firmware with the
 * record, and only then writes keys. The large HID report is built by keyReport and sent by
 * hidWriteKey, the short one by report62 or report62Words and hidWrite62, and both carry the same
 * write command at different offsets. On the plain-USB side persistentStoreOpen leaves the handles
 * open for the caller only when it returns no result; in every other case it has closed them.
 */
#include "settings/save_link_steps.h"

#include <algorithm>

#include "link/bccmd.h"
#include "link/clock.h"
#include "link/hid_write_62.h"
#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl::save {

namespace {
constexpr uint8_t kCommandVersion = 0x01;
constexpr uint8_t kCommandWrite = 0x04;
constexpr uint8_t kCommandCommit = 0x11;
constexpr uint8_t kCommandReady = 0x12;
constexpr int kUsbOpenTries = 5;
constexpr int kCsrDefaultProduct = 0x4D10;
constexpr int kManagementModeCode = 0x8000;
constexpr uint64_t kLinkPollMs = 20;
// Four header bytes come first, so 1023 - 4 = 1019 bytes leave room for 509 whole words and one
// spare byte.
constexpr size_t kMaxReportWords = (kBtHidCommandReportSize - 4) / 2;
// The short report also spends four bytes on its header: 62 - 4 = 58 payload bytes, or 29 words.
constexpr size_t kMaxPayload62 = kBtHidReport62Size - 4;
}  // namespace

// Tries first and looks at the time afterwards, so a timeout of 0 still makes one attempt. With 50
// ms and a busy link the tries fall at about 0, 20, 40 and 60 ms before it gives up. The returned
// session is the hold on the link, so the caller must keep it for the whole save.
std::optional<LinkSession> takeLink(uint64_t timeoutMs) {
    const uint64_t start = vl::clock().nowMs();
    for (;;) {
        LinkSession session(std::try_to_lock);
        if (session.held()) return std::optional<LinkSession>(std::move(session));
        if (vl::clock().nowMs() - start >= timeoutMs) return std::nullopt;
        vl::clock().sleepMs(kLinkPollMs);
    }
}

FirmwareQuad mainQuad(const KUVOBluetoothDeviceData& r) {
    return {r.deviceVersionMajor(), r.deviceVersionMinor(), r.deviceSecondaryVersionType(), r.deviceSecondaryVersion()};
}
FirmwareQuad chip01Quad(const KUVOBluetoothDeviceData& r) {
    return {r.deviceVersionMajor01(), r.deviceVersionMinor01(), r.deviceSecondaryVersionType01(),
            r.deviceSecondaryVersion01()};
}
FirmwareQuad chip02Quad(const KUVOBluetoothDeviceData& r) {
    return {r.deviceVersionMajor02(), r.deviceVersionMinor02(), r.deviceSecondaryVersionType02(),
            r.deviceSecondaryVersion02()};
}

// An open that succeeds is not enough: the product code must also equal the one the caller
// expects. The HID link stays open on a mismatch, as nothing here closes it again.
bool hidOpenExpected(int usbStatus, bool closeFirst) {
    if (closeFirst) bt_hid_close();
    int product = 0;
    char text[kBtHidTextSize] = {};
    if (bt_hid_open(&product, text, sizeof text) != 0) return false;
    return product == usbStatus;
}

FirmwareQuad hidReadVersion(int slot) {
    bt_hid_command_report command{};
    command[0] = kBtHidReportId;
    command[1] = kCommandVersion;
    bt_hid_status_report status{};
    // The exchange reports success as 1, so any other value counts as failure. The four version
    // numbers sit in bytes 3 to 6 of the status report.
    if (bt_hid_exchange(slot, command, status) != 1) return FirmwareQuad{};
    return {status[3], status[4], status[5], status[6]};
}

bool hidVersionMatches(int slot, const FirmwareQuad& e) {
    const FirmwareQuad a = hidReadVersion(slot);
    return KUVOBluetoothDeviceData::
               compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
                   a.major, a.minor, a.type, a.secondary, e.major, e.minor, e.type, e.secondary) == 0;
}

bool hidReadyQuery() {
    bt_hid_command_report command{};
    command[0] = kBtHidReportId;
    command[1] = kCommandReady;
    bt_hid_status_report status{};
    if (bt_hid_exchange(0, command, status) != 1) return false;
    vl::linkLog("rV = [%d]\n", status[3]);
    return status[3] == 0;
}

// Byte 0 is the report id, byte 1 the command, byte 2 the key, byte 3 the word count, and the
// words follow from byte 4. A word 0x0102 is stored as 02 01 and leaves the swap as 01 02. Words
// past the limit are dropped.
bt_hid_command_report keyReport(uint8_t command, uint8_t key, std::span<const uint16_t> words) {
    bt_hid_command_report report{};
    const size_t n = std::min(words.size(), kMaxReportWords);
    report[0] = kBtHidReportId;
    // The cap keeps the count from wrapping in its single byte: 300 words give 255 here, where a
    // bare cast would give 44.
    report[1] = command;
    report[2] = key;
    report[3] = static_cast<uint8_t>(std::min<size_t>(n, 255));
    // Host order first; the swap puts every word most significant byte first.
    for (size_t i = 0; i < n; ++i) {
        report[4 + 2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        report[5 + 2 * i] = static_cast<uint8_t>(words[i] >> 8);
    }
    bt_hid_swap_command_words(report);
    return report;
}

// Expects a report that keyReport has already swapped. The second swap undoes the first, so a word
// 0x0102 sent as 01 02 in the write goes out as 02 01 in the commit; key and count are carried
// over.
bt_hid_command_report commitReport(const bt_hid_command_report& write) {
    bt_hid_command_report report = write;
    report[1] = kCommandCommit;
    bt_hid_swap_command_words(report);
    return report;
}

bool hidWriteKey(int slot, uint8_t key, std::span<const uint16_t> words, bool commit) {
    const bt_hid_command_report report = keyReport(kCommandWrite, key, words);
    bt_hid_status_report status{};
    if (bt_hid_exchange(slot, report, status) != 1) return false;
    // The commit follows only a write that succeeded, and its own result does not change what the
    // caller gets.
    if (commit) {
        bt_hid_status_report ignored{};
        (void)bt_hid_exchange(slot, commitReport(report), ignored);
    }
    return true;
}

// Unlike the large report, command and key sit one byte later, byte 1 stays 0 and there is no
// count byte.
bt_hid_command_report_62 report62(uint8_t key, std::span<const uint8_t> payload) {
    bt_hid_command_report_62 report{};
    report[0] = kBtHidReportId;
    report[2] = kCommandWrite;
    report[3] = key;
    std::copy_n(payload.begin(), std::min(payload.size(), kMaxPayload62), report.begin() + 4);
    return report;
}

// No swap is applied here: 0x0102 travels as 02 01. Values after the 29th are dropped.
bt_hid_command_report_62 report62Words(uint8_t key, std::span<const uint16_t> values) {
    uint8_t bytes[kMaxPayload62] = {};
    const size_t n = std::min(values.size(), kMaxPayload62 / 2);
    for (size_t i = 0; i < n; ++i) {
        bytes[2 * i] = static_cast<uint8_t>(values[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(values[i] >> 8);
    }
    return report62(key, std::span<const uint8_t>(bytes, 2 * n));
}

bool hidWrite62(int slot, bt_hid_command_report_62& report, std::optional<int> exchangeTimeoutMs) {
    constexpr int kEchoAndStatus = 2;
    bt_hid_reply_62 reply{};
    if (!exchangeTimeoutMs) return hid62WriteTaken(bt_hid_request_62(slot, report, reply) == 1, report, reply);
    // Set before the exchange because this path states the reply length itself: one byte of echo
    // and one of status.
    reply[1] = kEchoAndStatus;
    return hid62WriteTaken(bt_hid_exchange_62(slot, report, reply, *exchangeTimeoutMs) == 1, report, reply);
}

bool csrIdentityMatches(const KUVOBluetoothDeviceData& record) {
    int product = bt_csr_read_product_id();
    if (product <= 0) product = kCsrDefaultProduct;
    if (product != record.deviceRecognized()) return false;
    int major = 0, minor = 0, type = 0, secondary = 0;
    (void)bt_csr_read_firmware_version(product, &major, &minor, &type, &secondary);
    return record.compareVersionWithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(major, minor, type,
                                                                                             secondary) == 0;
}

// The order matters: the codes are looked at only after a successful open, and 0 is sorted out
// before the range test. With codes[0] = 0x8001 the save ends as management mode, with 0x4D10 it
// goes on. Only the first unit's code is tested here.
std::optional<int> persistentStoreOpenOutcome(int openResult, const int codes[2], const PersistentStoreCodes& result) {
    if (openResult != 0) return result.cannotOpen;
    if (codes[0] == 0) return result.notRecognized;
    if (codes[0] >= kManagementModeCode) return result.managementMode;
    return std::nullopt;
}

std::optional<int> persistentStoreOpen(int codes[2], const PersistentStoreCodes& result) {
    char text[kBtUsbTextSize] = {};
    const int opened = bt_usb_open_retry(codes, text, kUsbOpenTries, BT_USB_OPEN_LIBUSB1);
    const std::optional<int> outcome = persistentStoreOpenOutcome(opened, codes, result);
    // Nothing should be open after a failed open; this makes sure a half-done one leaves nothing behind.
    if (outcome) bt_usb_close();
    return outcome;
}

}  // namespace vl::save
