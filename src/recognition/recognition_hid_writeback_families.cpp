#include "recognition/recognition_hid_writeback_families.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "recognition/recognition_hid_families.h"

namespace vl {
namespace {

constexpr uint8_t kFollowUpCommand = 0x11;
constexpr uint8_t kKeyVolume = 0x03;
constexpr uint8_t kKeyCamera01 = 0x07;
constexpr uint8_t kKeyVox6020 = 0x12;
constexpr uint8_t kKeyVox = 0x14;
constexpr uint8_t kKeyCamera23 = 0x1C;
constexpr uint8_t kKeySingle1E = 0x1E;
constexpr uint8_t kKeySingle1F = 0x1F;
constexpr uint8_t kKeySingle20 = 0x20;
constexpr uint8_t kKeyQccSettings = 0x36;
constexpr uint8_t kKeyQccSpeedDial1 = 0x37;
constexpr uint8_t kKeyQccFm = 0x44;
constexpr int kReply62PresetLength = 2;  // echo and status
constexpr int kWrite62TimeoutMs = 10000;

enum class Branch {
    None,
    // word lists
    TwoModule, P4210, P3110, P3112, P3116, P3124, P3146, P3148, P3213, P3240, P3310, P3142, FmOnly,
    // single-word keys
    P3500, P3560, P3570,
    // switch words
    S3030, S5520, S5510, S5534, S5424, S3070, S3300, S4050,
    // switch words with a command 0x11 after each write
    F5410, F5412, F6010, F6020,
    // QCC key numbers
    QccList, Q3150, Q4D06, Q5552, Q5630, QSpeedDialOnly,
    // 62-byte reports
    Set62, Table62,
};

Branch branchOf(int code) {
    if (isTwoModuleProductOtherThan4210(code)) return Branch::TwoModule;
    struct Entry {
        Branch branch;
        std::initializer_list<CodeRange> codes;
    };
    static const Entry lists[] = {
        {Branch::P4210, {0x4210}},
        {Branch::P3110, {0x3110}},
        {Branch::P3112, {0x3112, 0x3114}},
        {Branch::P3116, {0x3116, 0x3118, 0x3126, 0x3128, 0x3136, 0x3140, 0x3800, 0x3802}},
        {Branch::P3124, {0x3124, 0x3144, 0x3152}},
        {Branch::P3146, {0x3146}},
        {Branch::P3148, {0x3148, 0x3154}},
        {Branch::P3213, {0x3213}},
        {Branch::P3240, {0x3240}},
        {Branch::P3310, {0x3310, 0x3320, 0x3330}},
        {Branch::P3142, {0x3142, 0x3143}},
        {Branch::FmOnly, {0x3132, 0x3134, 0x3210, 0x3211, 0x3212, 0x3214, 0x3215, 0x3216, 0x3218, 0x3219, 0x321A,
                          0x321C, 0x3223, 0x3232, 0x3233, 0x3260, 0x3264, 0x3900}},
        {Branch::P3500, {0x3500, 0x3540}},
        {Branch::P3560, {0x3560}},
        {Branch::P3570, {0x3570}},
        {Branch::S3030, {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3550, 0x5320, 0x5330, 0x5522, 0x5524, 0x5530,
                         0x5532, 0x5536, 0x5550, 0x5560, 0x5562, 0x5576, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
                         0x5710, 0x5910, 0x5920, 0x6210}},
        {Branch::S5520, {0x5520, 0x5526, 0x5720, 0x5722, 0x6112, 0x6114}},
        {Branch::S5510, {0x5510}},
        {Branch::S5534, {0x5534, 0x5538, 0x5570, 0x5580}},
        {Branch::S5424, {0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5436}},
        {Branch::S3070, {0x3070, 0x3080}},
        {Branch::S3300, {0x3300}},
        {Branch::S4050, {0x4050, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335}},
        {Branch::F5410, {0x5410}},
        {Branch::F5412, {0x5412, 0x5414, 0x5416, 0x5418, 0x5420}},
        {Branch::F6010, {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}},
        {Branch::F6020, {0x6020, 0x6022, 0x6024}},
        {Branch::Q3150, {0x3150, 0x3161, 0x4D16, 0x4D86, 0x6500, 0x6510}},
        {Branch::Q4D06, {0x4D06, 0x4D76}},
        {Branch::Q5552, {0x5552, 0x5553}},
        {Branch::Q5630, {0x5630, 0x5632}},
        {Branch::QSpeedDialOnly, {0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6620, 0x6700}},
    };
    for (const Entry& e : lists)
        if (inCodes(code, e.codes)) return e.branch;
    if (inCodes(code, {0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3350, 0x3360, 0x3370, 0x3380, 0x3400,
                               0x3410, 0x3420, 0x3430, 0x3451, 0x3701, 0x4023, 0x4025, 0x5451, 0x5589, 0x6038,
                               0x6039, 0x6042, 0x6043, 0x6900, 0x6910}) ||
        inCodes(code, {{0x3340, 0x3343}, {0x5440, 0x5446}, {0x5590, 0x5598}}))
        return Branch::QccList;
    if (inCodes(code, {0x6835, 0x6A09, 0x6A0A, 0x6A18, 0x6A19, 0x6A1D, 0x6A82, 0x6A83, 0x6A85, 0x6A86}) ||
        inCodes(code, {{0x6A01, 0x6A07}, {0x6A0C, 0x6A11}, {0x6A13, 0x6A15}}))
        return Branch::Set62;
    if (inCodes(code, {0x6808, 0x6828, 0x6829, 0x6831, 0x6834, 0x6856}) ||
        inCodes(code, {{0x6800, 0x6806}, {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821, 0x6825},
                               {0x6836, 0x683A}, {0x6840, 0x6843}, {0x6846, 0x6853}}))
        return Branch::Table62;
    return Branch::None;
}

uint16_t w16(int32_t v) { return static_cast<uint16_t>(v); }

std::string hexByte(uint8_t v) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", v);
    return text;
}

// Below major.minor by the backup's firmware.
bool below(const KUVOBluetoothDeviceData& backup, int major, int minor) {
    return backup.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0;
}

// Words 0 .. n-1 of the backup's word list.
void writeWordList(HidKeyRequests& io, const KUVOBluetoothDeviceData& backup, size_t n, int slot = 0) {
    std::array<uint16_t, 10> words{};
    n = std::min(n, words.size());
    for (size_t i = 0; i < n; ++i) words[i] = w16(backup.basicSetting82T(static_cast<int>(i)));
    io.writeKey(hid::key::kSettingsWords, std::span<const uint16_t>(words.data(), n), slot);
}

void writeOne(HidKeyRequests& io, uint8_t key, int32_t value) {
    const std::array<uint16_t, 1> w{w16(value)};
    io.writeKey(key, w);
}

void writeTwo(HidKeyRequests& io, uint8_t key, uint16_t a, uint16_t b) {
    const std::array<uint16_t, 2> w{a, b};
    io.writeKey(key, w);
}

// The FM radio block: tag, frequency, preset, `presets` presets, RDS, region.
void writeFmBlock(HidKeyRequests& io, const KUVOBluetoothDeviceData& backup, uint8_t key, uint16_t tag,
                  int presets = 10, int slot = 0) {
    std::array<uint16_t, hid::kFmBlockWords> block{};
    presets = std::clamp(presets, 0, 10);
    size_t at = 0;
    block[at++] = tag;
    block[at++] = w16(backup.fmRadioCurrentFrequency());
    block[at++] = w16(backup.fmRadioCurrentPreset());
    for (int i = 0; i < presets; ++i) block[at++] = w16(backup.fmRadioPresetsAt(i));
    block[at++] = w16(backup.fmRadioRDS());
    block[at++] = w16(backup.fmRadioRegion());
    io.writeKey(key, std::span<const uint16_t>(block.data(), at), slot);
}

void writeStandardFm(HidKeyRequests& io, const KUVOBluetoothDeviceData& backup, int slot = 0) {
    writeFmBlock(io, backup, hid::key::kFmRadioBlock, hid::kFmBlockTagWritten, 10, slot);
}

// Speed dials 1..3 under firstKey .. firstKey + 2, one character per word;
// an empty number is no word, or one zero word where the family wants one.
void writeSpeedDials(HidKeyRequests& io, const KUVOBluetoothDeviceData& backup,
                     uint8_t firstKey = hid::key::kSpeedDial1, bool atLeastOne = false) {
    for (int i = 0; i < 3; ++i) {
        std::array<uint16_t, hid::key::kSpeedDialMaxChars> units{};
        const int bytes = KUVOBluetoothDeviceData::getSpeedDialArray_FromString(units, backup.speedDialAt(i));
        size_t n = static_cast<size_t>(std::clamp(bytes / 2, 0, hid::key::kSpeedDialMaxChars));
        if (n == 0 && atLeastOne) n = 1;
        io.writeKey(static_cast<uint8_t>(firstKey + i), std::span<const uint16_t>(units.data(), n));
    }
}

// The same report once more as command 0x11, its words swapped back (least
// significant byte first); key and count stay.
void followUp(HidKeyRequests& io) {
    io.command()[1] = kFollowUpCommand;
    bt_hid_swap_command_words(io.command());
    if (!io.exchange(0)) io.noteFailedWrite("command 0x11 after key 0x" + hexByte(io.command()[2]));
}

// Word k of the request as it stands in the report (after the swap).
uint16_t requestWord(HidKeyRequests& io, int k) {
    const auto& c = io.command();
    return static_cast<uint16_t>(c[static_cast<size_t>(4 + 2 * k)] | c[static_cast<size_t>(5 + 2 * k)] << 8);
}

// Key 0x03 of the 62-byte families: words 0..2 least significant byte first.
void write62(HidKeyRequests& io, const KUVOBluetoothDeviceData& backup, bool table) {
    const uint16_t w[3] = {w16(backup.basicSetting82T(0)), w16(backup.basicSetting82T(1)),
                           w16(backup.basicSetting82T(2))};
    bt_hid_command_report_62 command{};
    command[0] = kBtHidReportId;
    command[2] = hid::cmd62::kKeyWrite;
    command[3] = hid::key62::kSettingsWords;
    for (size_t i = 0; i < 3; ++i) {
        command[4 + 2 * i] = static_cast<uint8_t>(w[i] & 0xFF);
        command[5 + 2 * i] = static_cast<uint8_t>(w[i] >> 8);
    }
    bt_hid_reply_62 reply{};
    bool sent = false;
    if (table) {
        linkLog("Set HEX airoha [%04X], 1=[%04X], 2=[%04X]\n", w[0], w[1], w[2]);
        sent = io.request62(true, command, reply, 0, 0);
    } else {
        linkLog("Set HEX 58T [%04X], 1=[%04X], 2=[%04X]\n", w[0], w[1], w[2]);
        sent = io.request62(false, command, reply, kReply62PresetLength, kWrite62TimeoutMs);
    }
    // A reply other than status 0 is a refusal.
    if (!sent || reply[3] != BT_HID_STATUS_OK) io.noteFailedWrite("62-byte key 0x03");
}

// Word-list branches: key 0x04 with `count` words (0: none), the FM block, the speed dials.
void wordListBranch(HidKeyRequests& io, const KUVOBluetoothDeviceData& backup, size_t count, int slot,
                    bool speedDials) {
    if (count > 0) writeWordList(io, backup, count, slot);
    writeStandardFm(io, backup, slot);
    if (speedDials) writeSpeedDials(io, backup);
}

size_t wordListCount(Branch b, const KUVOBluetoothDeviceData& backup, const KUVOBluetoothDeviceData& current) {
    switch (b) {
    case Branch::TwoModule: return 10;
    case Branch::P4210: return below(backup, 1, 1) ? 3 : below(backup, 1, 2) ? 4 : 10;
    case Branch::P3110: return below(backup, 2, 1) ? 2 : below(backup, 3, 5) ? 4 : 5;
    case Branch::P3112: return below(backup, 3, 0) ? 3 : 4;
    case Branch::P3124: {
        linkLog("write-back 0x3124 family\n");
        const size_t n = below(backup, 1, 1) ? 4 : 5;
        linkLog("write-back 0x3124 family: %s 1.1, %d words\n", n == 4 ? "below" : "from", static_cast<int>(n));
        return n;
    }
    case Branch::P3146:
    case Branch::P3240: return below(backup, 1, 1) ? 4 : 5;
    case Branch::P3148:
    case Branch::P3213: return 5;
    case Branch::P3310:
        for (int i = 0; i < 4; ++i)
            linkLog("word[%d] = %04X (headset %04X)\n", i, w16(backup.basicSetting82T(i)),
                    w16(current.basicSetting82T(i)));
        return 4;
    case Branch::P3116:
    case Branch::P3142: return 4;
    default: return 0;
    }
}

}  // namespace

bool writeBackHidFamily(HidKeyRequests& io, int code, const KUVOBluetoothDeviceData& backup,
                        const KUVOBluetoothDeviceData& current) {
    const Branch b = branchOf(code);
    const uint16_t sw1 = backup.getSettings40();
    const uint16_t sw2 = backup.getSettings40Second();
    const uint16_t w1 = w16(backup.basicSetting82T(1));
    const int32_t vox0 = backup.basicSetting46VVOXSensitivityAt(0);
    const int32_t vol0 = backup.basicSettingVK1SmartVolumeControlAt(0);
    // The single-word keys beyond 0x20 follow the firmware the headset just reported.
    const bool current143 = current.compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(1, 4, 3) >= 0;
    switch (b) {
    case Branch::None: return false;

    case Branch::TwoModule:
    case Branch::P4210:
        // The settings and the FM block belong to the second unit; the speed dials to the main one.
        wordListBranch(io, backup, wordListCount(b, backup, current), 1, true);
        break;
    case Branch::P3110:
    case Branch::P3112:
    case Branch::P3116:
    case Branch::P3124:
    case Branch::P3146:
    case Branch::P3148:
    case Branch::P3213:
    case Branch::P3240:
    case Branch::P3310:
    case Branch::P3142:
    case Branch::FmOnly: wordListBranch(io, backup, wordListCount(b, backup, current), 0, b != Branch::P3142); break;

    case Branch::P3500: writeOne(io, kKeySingle20, backup.basicSetting82T(0)); break;
    case Branch::P3560:
        writeOne(io, kKeySingle20, backup.basicSetting82T(0));
        writeOne(io, kKeySingle1F, backup.basicSetting82T(1));
        if (current143) writeOne(io, kKeySingle1E, backup.basicSetting82T(2));
        break;
    case Branch::P3570:
        writeOne(io, kKeySingle20, backup.basicSetting82T(0));
        if (current143) {
            writeOne(io, kKeySingle1F, backup.basicSetting82T(1));
            writeOne(io, kKeySingle1E, backup.basicSetting82T(2));
        }
        break;

    case Branch::S3030:
    case Branch::S5520:
    case Branch::S5510:
        writeTwo(io, hid::key::kSettingsWords, sw1, sw2);
        if (b == Branch::S5520) writeOne(io, kKeyVox, vox0);
        if (b == Branch::S5510) {
            writeTwo(io, kKeyCamera01, w16(backup.basicSetting46QCameraAt(0)), w16(backup.basicSetting46QCameraAt(1)));
            if (!below(backup, 2, 0))
                writeTwo(io, kKeyCamera23, w16(backup.basicSetting46QCameraAt(2)),
                         w16(backup.basicSetting46QCameraAt(3)));
        }
        writeStandardFm(io, backup);
        writeSpeedDials(io, backup, hid::key::kSpeedDial1, true);
        break;
    case Branch::S5534:
    case Branch::S5424:
    case Branch::S3070:
    case Branch::S3300:
    case Branch::S4050:
        writeTwo(io, hid::key::kSettingsWords, sw1, w1);
        if (b == Branch::S5424) {
            writeOne(io, kKeyVox, vox0);
            linkLog("Set PDate[0] = %d\n", vol0);
            writeOne(io, kKeyVolume, vol0);
        }
        if (b == Branch::S5534 || b == Branch::S5424 || b == Branch::S3070) writeStandardFm(io, backup);
        if (b == Branch::S5534 || b == Branch::S5424 || b == Branch::S3300) writeSpeedDials(io, backup);
        break;

    case Branch::F5410:
    case Branch::F5412:
        writeTwo(io, hid::key::kSettingsWords, sw1, 0);
        followUp(io);
        writeOne(io, kKeyVox, vox0);
        followUp(io);
        linkLog("Set PDate[0] = %d\n", vol0);
        writeOne(io, kKeyVolume, vol0);
        followUp(io);
        if (b == Branch::F5412) {
            writeFmBlock(io, backup, hid::key::kFmRadioBlock, hid::kFmBlockTagAlt);
            followUp(io);
        }
        writeSpeedDials(io, backup, hid::key::kSpeedDial1, true);
        break;
    case Branch::F6010:
    case Branch::F6020: {
        const std::array<uint16_t, 4> words{sw1, 0, b == Branch::F6010 ? w16(backup.basicSetting82T(2)) : uint16_t{0}, 0};
        io.writeKey(hid::key::kSettingsWords, words);
        followUp(io);
        writeOne(io, b == Branch::F6010 ? kKeyVox : kKeyVox6020, vox0);
        followUp(io);
        if (b == Branch::F6010) {
            writeFmBlock(io, backup, hid::key::kFmRadioBlock, hid::kFmBlockTagAlt, 6);
            followUp(io);
        }
        writeSpeedDials(io, backup, hid::key::kSpeedDial1, true);
        break;
    }

    case Branch::QccList:
    case Branch::Q3150:
    case Branch::Q4D06:
        if (b == Branch::QccList) {
            linkLog("ASDP %X %X\n", sw1, w1);
            writeTwo(io, kKeyQccSettings, sw1, w1);
        } else {
            writeTwo(io, kKeyQccSettings, w16(backup.basicSetting82T(0)), w1);
        }
        if (b != Branch::Q4D06) writeFmBlock(io, backup, kKeyQccFm, hid::kFmBlockTagWritten);
        writeSpeedDials(io, backup, kKeyQccSpeedDial1);
        break;
    case Branch::Q5552: {
        const std::array<uint16_t, 3> words{sw1, w1, w16(backup.basicSetting82T(2))};
        io.writeKey(kKeyQccSettings, words);
        linkLog("SAVEF2 %4.4X %4.4X %4.4X\n", requestWord(io, 0), requestWord(io, 1), requestWord(io, 2));
        writeFmBlock(io, backup, kKeyQccFm, hid::kFmBlockTagWritten);
        writeSpeedDials(io, backup, kKeyQccSpeedDial1);
        break;
    }
    case Branch::Q5630: {
        const std::array<uint16_t, 5> words{sw1, w1, w16(backup.basicSetting82T(2)), w16(backup.basicSetting82T(3)),
                                            w16(backup.basicSetting82T(4))};
        io.writeKey(kKeyQccSettings, words);
        linkLog("SAVEF2 %4.4X %4.4X %4.4X %4.4X %4.4X\n", requestWord(io, 0), requestWord(io, 1), requestWord(io, 2),
                requestWord(io, 3), requestWord(io, 4));
        break;
    }
    case Branch::QSpeedDialOnly: writeSpeedDials(io, backup, kKeyQccSpeedDial1); break;

    case Branch::Set62: write62(io, backup, false); break;
    case Branch::Table62: write62(io, backup, true); break;
    }
    return true;
}

}  // namespace vl
