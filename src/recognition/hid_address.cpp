/*
 * Asks the headset for its Bluetooth address and writes it to the record as text. Codes of the two
 * 62 sets take a single request and stop there; the others use the plain command and may go on to
 * the hardware variant and a second module. Each step shares the request object's command and
 * status buffers, and its lost flag ends the sequence early.
 */
#include "recognition/hid_address.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string>

#include "link/hid_catalogue.h"
#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

constexpr int kEdition4210 = 0x4210;
constexpr uint16_t kEditionVariant = 11;

// The six address bytes in both forms.
void storeAddress(KUVOBluetoothDeviceData& record, const uint8_t* a) {
    char full[13], bracketed[15];
    std::snprintf(full, sizeof full, "%02X%02X%02X%02X%02X%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
    std::snprintf(bracketed, sizeof bracketed, "%02X%02X%02X[%02X%02X%02X]", a[0], a[1], a[2], a[3], a[4], a[5]);
    record.setDeviceBdAddress(std::string(full));
    record.setBdAddress(std::string(bracketed));
}

// Reads the six-character hexadecimal prefix of a text; -1 when it is not one.
long hexPrefix(std::string_view text) {
    // The result -1 lies below both address ranges, so a short text or one with a non-hexadecimal
    // character among its first six never matches.
    if (text.size() < 6) return -1;
    long v = 0;
    const char* end = text.data() + 6;
    auto [p, ec] = std::from_chars(text.data(), end, v, 16);
    return ec == std::errc() && p == end ? v : -1;
}

void address62(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record) {
    bt_hid_command_report_62 command{};
    bt_hid_reply_62 reply{};
    command[0] = kBtHidReportId;
    command[2] = hid::cmd62::kBdAddress;
    // The preset length 8 covers echo, status and six address bytes, which is why the address
    // starts at reply byte 4. The length and the 500 ms timeout count only for codes outside the
    // table set.
    if (io.request62(isHid62TableSetCode(code), command, reply, 8, 500))
        storeAddress(record, reply.data() + 4);
    else
        record.setBdAddress(std::string());
}

// The 0x4210 edition in its address ranges gets hardware variant 11 written
// into both modules when it holds another value.
void fixEditionVariant(HidKeyRequests& io, int deviceTarget, const uint8_t* a) {
    // Only the last three bytes are compared: an address ending in 33 40 00 gives "334000", inside
    // 333D55 to 334B7D.
    char lower[7];
    std::snprintf(lower, sizeof lower, "%02X%02X%02X", a[3], a[4], a[5]);
    if (!addPSKey82TForYorvaneQuilletWith(deviceTarget, lower)) return;
    // A failed read writes nothing, and a module already holding 11 is not written again. Only
    // slot 0 is read, yet both slots are written.
    if (io.readKey(hid::key::kHardwareVariant) < 0) return;
    if ((io.word(0) & 0xFF) == kEditionVariant) return;
    const std::array<uint16_t, 1> variant{kEditionVariant};
    io.writeKey(hid::key::kHardwareVariant, variant, 0);
    io.writeKey(hid::key::kHardwareVariant, variant, 1);
}

}  // namespace

bool addPSKey82TForYorvaneQuilletWith(int deviceTarget, std::string_view lowerAddress) {
    if (deviceTarget != kEdition4210) return false;
    const long v = hexPrefix(lowerAddress);
    return (v >= 0x333D55 && v <= 0x334B7D) || (v >= 0x2E9057 && v <= 0x2E90BA);
}

void readHidBluetoothAddress(HidKeyRequests& io, int code, int deviceTarget, KUVOBluetoothDeviceData& record) {
    linkLog("ASDPj %X\n", code);
    if (isHid62TableSetCode(code) || isHid62SetCode(code)) {
        address62(io, code, record);
        return;
    }
    io.begin(hid::cmd::kBdAddress);
    if (io.exchange()) {
        std::array<uint8_t, 6> a{};
        // The bytes are copied out before the variant check, whose key reads and writes overwrite
        // the status buffer.
        for (size_t i = 0; i < a.size(); ++i) a[i] = io.status()[3 + i];
        if (code == kEdition4210) fixEditionVariant(io, deviceTarget, a.data());
        storeAddress(record, a.data());
    } else {
        record.setBdAddress(std::string());
    }
    if (io.lost()) return;
    if (code == kEdition4210) {
        int n = io.readKey(hid::key::kHardwareVariant);
        // One retry, and only while the link still answers; if both reads fail the record gets 0.
        if (n < 0 && !io.lost()) n = io.readKey(hid::key::kHardwareVariant);
        record.setDivision82TevoValue(n >= 0 ? (io.word(0) & 0xFF) : 0);
    }
    if (isTwoModuleProduct(code) && !io.lost()) {
        io.begin(hid::cmd::kBdAddress);
        std::string second;
        // A failed exchange on slot 1 does not mark the headset lost. The separator is then still
        // appended, with nothing after it, and deviceBdAddress keeps the first module's address
        // alone.
        if (io.exchange(1)) {
            const auto& s = io.status();
            char text[15];
            std::snprintf(text, sizeof text, "%02X%02X%02X[%02X%02X%02X]", s[3], s[4], s[5], s[6], s[7], s[8]);
            second = text;
        }
        record.setBdAddress(record.bdAddress().value_or(std::string()) + " _ " + second);
    }
}

}  // namespace vl
