/*
 * Runs the identification steps of the HID product families: mode probe, feature flags, name,
 * versions, second chip, FM block and speed dials. Each step picks a branch by product code, sends
 * its requests through the run's request object or the 62/65-byte exchanges, and puts the result
 * or the family's default into the record or the app state. The bool results of the name, version,
 * FM and speed dial steps tell the caller whether the step is done or its general read is still to
 * come. The second-chip step copies or compares the main version in the record, so the version
 * step has to run before it.
 */
#include "recognition/recognition_hid_families.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "core/app_state.h"
#include "core/texts/product_catalogue.h"
#include "link/clock.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "recognition/capability_probes.h"
#include "recognition/hid_address.h"
#include "record/utf8_text.h"

namespace vl {
namespace {

constexpr int kEdition4210 = 0x4210;
constexpr int kMotionShown = 5;
constexpr int kMotionHidden = 6;
constexpr uint8_t kName62Key = 0x02;
constexpr uint8_t kSpeedDial62Key = 0x05;
constexpr uint8_t kPack62Flag = 1;
constexpr int kReply62TextLength = 60;  // echo, status and 58 payload bytes
constexpr int kReply62VersionLength = 7;
constexpr int k62ReadTimeoutMs = 500;
constexpr int k62PackTimeoutMs = 10'000;
constexpr size_t k62TextMax = 58;
// With the pause of one second after each failed attempt, a module that never opens costs 20
// seconds of waiting on top of the open calls.
constexpr int kQccOpenAttempts = 20;
constexpr uint64_t kQccExposePauseMs = 2000;
constexpr uint64_t kQccRetryPauseMs = 1000;

// The member defaults, 1.0 with type 0 and secondary 0, double as the version recorded when a read
// fails, so changing them changes what a failed read stores.
struct Quad {
    uint8_t major = 1, minor = 0, type = 0, secondary = 0;
};

void storeMain(KUVOBluetoothDeviceData& r, const Quad& q) {
    r.setDeviceVersionMajor_Minor(q.major, q.minor);
    r.setDeviceSecondaryVersionType(q.type);
    r.setDeviceSecondaryVersion(q.secondary);
}

// The casts cut each part to one byte, the range the parts have in a version reply.
Quad mainOf(const KUVOBluetoothDeviceData& r) {
    return Quad{static_cast<uint8_t>(r.deviceVersionMajor()), static_cast<uint8_t>(r.deviceVersionMinor()),
                static_cast<uint8_t>(r.deviceSecondaryVersionType()), static_cast<uint8_t>(r.deviceSecondaryVersion())};
}

void storeChip01(KUVOBluetoothDeviceData& r, const Quad& q) {
    r.setDeviceVersion01Major_Minor(q.major, q.minor);
    r.setDeviceSecondaryVersionType01(q.type);
    r.setDeviceSecondaryVersion01(q.secondary);
}

void storeChip02(KUVOBluetoothDeviceData& r, const Quad& q) {
    r.setDeviceVersion02Major_Minor(q.major, q.minor);
    r.setDeviceSecondaryVersionType02(q.type);
    r.setDeviceSecondaryVersion02(q.secondary);
}

// Chip 01 takes the main quadruple, and the main quadruple is set again from
// chip 01 (the record's setters may bound what they keep).
void mainToChip01(KUVOBluetoothDeviceData& r) {
    storeChip01(r, mainOf(r));
    r.setDeviceVersionMajor_Minor(r.deviceVersionMajor01(), r.deviceVersionMinor01());
    r.setDeviceSecondaryVersionType(r.deviceSecondaryVersionType01());
    r.setDeviceSecondaryVersion(r.deviceSecondaryVersion01());
}

// The version command's reply in the quadruple of the family; 0x5345 reports
// no secondary type (always 2) and its secondary version in byte 5.
Quad versionFromStatus(int code, const bt_hid_status_report& s) {
    if (code == kHidFixedNameCode) return Quad{s[3], s[4], 2, s[5]};
    return Quad{s[3], s[4], s[5], s[6]};
}

// A failed read gives version 1.0. For 0x5345 the type is still 2, to match what versionFromStatus
// gives that product on a good read.
Quad versionFailed(int code) { return code == kHidFixedNameCode ? Quad{1, 0, 2, 0} : Quad{}; }

// One 62-byte request on slot 0, by the family's way of sending it: the
// table set's request takes its reply length from the link's table, the
// other set presets it and bounds the wait itself. True on a reply with
// status 0 (a refusal's payload is not the headset's data).
bool request62(HidKeyRequests& io, int code, bt_hid_command_report_62& command, bt_hid_reply_62& reply,
               int presetLength, int timeoutMs) {
    return io.request62(isHid62TableSetCode(code), command, reply, presetLength, timeoutMs) &&
           reply[3] == BT_HID_STATUS_OK;
}

// Byte 1 stays zero here; the command goes into byte 2 and its argument into byte 3, one place
// further on than in the short reports, which carry the command in byte 1.
bt_hid_command_report_62 command62(uint8_t command, uint8_t argument) {
    bt_hid_command_report_62 c{};
    c[0] = kBtHidReportId;
    c[2] = command;
    c[3] = argument;
    return c;
}

// The payload text of a 62-byte key read: at most 58 bytes from reply byte 4,
// up to the first zero. Empty optional when the read failed.
std::optional<std::string> read62Text(HidKeyRequests& io, int code, uint8_t key, bool* firstByteZero = nullptr) {
    auto command = command62(hid::cmd::kKeyRead, key);
    bt_hid_reply_62 reply{};
    const bool ok = request62(io, code, command, reply, kReply62TextLength, k62ReadTimeoutMs);
    // Set before the failure return, so the caller's flag is filled in for a failed read as well.
    if (firstByteZero) *firstByteZero = reply[4] == 0;
    if (!ok) return std::nullopt;
    const auto* begin = reply.data() + 4;
    // A text that fills all 58 bytes has no zero; std::find then returns the end of the range and
    // the whole payload is the text.
    const auto* end = std::find(begin, begin + k62TextMax, uint8_t{0});
    return std::string(begin, end);
}

// The key 0x3C name set: default name after a failed exchange for all but 0x5632.
RecordText key3CFailedName(int code) { return code == 0x5632 ? RecordText() : hidCatalogueName(code); }

// 0x6814, 0x6824, 0x6831 and 0x6850 of the table set have no default name.
RecordText table62FailedName(int code) {
    return inCodes(code, {0x6814, 0x6824, 0x6831, 0x6850}) ? RecordText() : hidCatalogueName(code);
}

// A name read by key (1023/67): the words' text, the default for a reply of
// no words, `failed` for a failed read or a text that is not UTF-8.
RecordText keyName(HidKeyRequests& io, int n, const RecordText& noWords, const RecordText& failed) {
    // The sign of n has to be tested first: a negative count is a failed read, while 0 is a good
    // reply that has no words. hidNameFromWords skips word 0, so a reply of one word gives an
    // empty string.
    if (n < 0) return failed;
    if (n == 0) return noWords;
    std::string name = hidNameFromWords(io, n);
    return vl::isValidUtf8(name) ? RecordText(std::move(name)) : failed;
}

void storeVersionReply62(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record) {
    auto command = command62(hid::cmd::kVersion, 0);
    bt_hid_reply_62 reply{};
    // Stays at 1.0 unless the request succeeds, and is stored either way, so the main version is
    // replaced even after a failed read.
    Quad q;
    if (request62(io, code, command, reply, kReply62VersionLength, k62ReadTimeoutMs))
        q = Quad{reply[4], reply[5], reply[6], reply[7]};
    storeMain(record, q);

    auto pack = command62(hid::cmd::kVersion, kPack62Flag);
    // Clears the main version's bytes, so that nothing of the first reply can pass for the
    // language pack's.
    reply.fill(0);
    // Unlike the main version, the language pack fields are left as they were when this request
    // fails. The wait passed here is 10 seconds instead of half a second.
    if (request62(io, code, pack, reply, kReply62VersionLength, k62PackTimeoutMs)) {
        // The pack's type is in byte 8, behind the version: bytes 4 and 5 hold major and minor.
        record.setDevicelanguagePackType(reply[8]);
        record.setDevicelanguagePackTypeVerMajor(reply[4]);
        record.setDevicelanguagePackTypeVerMinor(reply[5]);
        linkLog("languagePack version = %d.%d.%d / ver %d.%d.%d\n", record.devicelanguagePackType(),
                record.devicelanguagePackTypeVerMajor(), record.devicelanguagePackTypeVerMinor(), reply[9], reply[10],
                reply[11]);
    }
}

// Command 0x0F / 0x10 around the QCC mesh module: the unit may already be
// switching, so a silent answer is only logged and never marks the run lost.
void qccSwitchCommand(uint8_t command) {
    bt_hid_command_report c{};
    bt_hid_status_report s{};
    c[0] = kBtHidReportId;
    c[1] = command;
    if (!bt_hid_exchange(0, c, s)) linkLog("qcc mesh command [%d] failed\n", command);
}

// Reads the mesh module's version by making the headset show the module instead of its main unit.
// The order is fixed: expose the module, close the main handle, open and read the module, close
// it, reopen the main unit and switch the module back to normal. The result tells whether slot 0
// holds the same product again.
int qccMeshSecondChip(int code, KUVOBluetoothDeviceData& record) {
    mainToChip01(record);
    qccSwitchCommand(hid::cmd::kExposeMeshModule);
    // The unit gets two seconds to switch over before the handle is closed and the search for the
    // module starts.
    clock().sleepMs(kQccExposePauseMs);
    bt_hid_close();

    int moduleCode = 0;
    char moduleText[kBtHidTextSize] = {};
    bool opened = false;
    for (int attempt = 0; attempt < kQccOpenAttempts && !opened; ++attempt) {
        opened = bt_hid_open_qcc_mesh(&moduleCode, moduleText, sizeof moduleText) == 0;
        if (!opened) {
            // Closes after a failed open too, so each attempt starts from a closed link.
            bt_hid_close();
            clock().sleepMs(kQccRetryPauseMs);
        }
    }
    // A module that never opened leaves chip 02 as the record had it. A module that opened but did
    // not answer is stored as 1.0 instead. Both paths go on to the reopening below.
    if (!opened) {
        linkLog("-----Mesh handle open fail\n");
    } else {
        linkLog("-----Mesh handle open success\n");
        bt_hid_command_report_65 command{};
        bt_hid_status_report_65 status{};
        command[0] = kBtHidReportId;
        command[1] = hid::cmd::kVersion;
        Quad q;
        if (bt_hid_exchange_65(0, command, status)) q = Quad{status[3], status[4], status[5], status[6]};
        storeChip02(record, q);
    }
    // The module's handle has to go before the main unit is opened again, as the exchanges after
    // it use slot 0 for the main unit.
    bt_hid_close();
    int back = 0;
    char text[kBtHidTextSize] = {};
    const int r = bt_hid_open(&back, text, sizeof text);
    // Sent before the open's result is looked at, so the module is told to go back to normal on
    // the failure paths too.
    qccSwitchCommand(hid::cmd::kMeshModuleNormal);
    // Going on with another headset (or none) in slot 0 would read it as this one.
    if (r != 0) return r;
    return back == code ? 0 : -2;
}

void secondUnitChip(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record) {
    // Has to come before the comparison below, which may replace the main version this copy is
    // taken from.
    storeChip01(record, mainOf(record));
    io.begin(hid::cmd::kVersion);
    const Quad q = io.exchange(1) ? versionFromStatus(code, io.status()) : versionFailed(code);
    storeChip02(record, q);
    // The record shows the older of the two units' versions.
    if (record.compareVersionWithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(q.major, q.minor, q.type,
                                                                                          q.secondary) > 0)
        storeMain(record, q);
}

// ---- FM radio block branches
constexpr uint8_t kFm62Key = 0x08;
constexpr uint8_t kBackgroundVolumeArgument = 8;
constexpr int kFmSixPresets = 6;

struct FmBlock {
    std::array<uint16_t, hid::kFmBlockWords> w{};  // tag, frequency, preset, presets 1-10, RDS, region
};

// Only the tag is set; frequency, presets, RDS and region stay zero.
FmBlock fmFailed() {
    FmBlock b;
    b.w[0] = hid::kFmBlockTagAlt;
    return b;
}

void storeFmBlock(KUVOBluetoothDeviceData& r, const FmBlock& b) {
    r.setFmRadioMagicCode(b.w[0]);
    r.setFmRadioCurrentFrequency(b.w[1]);
    r.setFmRadioCurrentPreset(b.w[2]);
    for (int i = 0; i < 10; ++i) r.setFmRadioPresetsAt_with(i, b.w[static_cast<size_t>(3 + i)]);
    r.setFmRadioRDS(b.w[13]);
    // Regions 0 to 5 are kept and a higher number is stored as 0, so a reply with region 7 gives
    // region 0.
    r.setFmRadioRegion(b.w[14] <= 5 ? b.w[14] : 0);
}

// The words of a swapped key reply. Only a reply that holds the whole block
// of its form is taken: words past its count are not the headset's, so a
// shorter one counts as a failed read.
FmBlock fmFromWords(const bt_hid_status_report& s, bool sixPresets) {
    // Words start at byte 5, low byte first: word 0 is in bytes 5 and 6, word 10 in bytes 25 and
    // 26. This holds only for a reply that has been swapped already.
    const auto word = [&s](int k) {
        return static_cast<uint16_t>(s[static_cast<size_t>(5 + 2 * k)] | s[static_cast<size_t>(6 + 2 * k)] << 8);
    };
    // The short form has 11 words: tag, frequency, preset, six presets, RDS and region.
    const int words = sixPresets ? 5 + kFmSixPresets : hid::kFmBlockWords;
    if (s[4] < words) {
        linkLog("fm block of %d words, %d expected\n", s[4], words);
        return fmFailed();
    }
    FmBlock b;
    if (!sixPresets) {
        for (int k = 0; k < hid::kFmBlockWords; ++k) b.w[static_cast<size_t>(k)] = word(k);
        return b;
    }
    // The first nine words have the same places in both forms. Presets 7 to 10 stay zero, and RDS
    // and region move from words 9 and 10 to places 13 and 14.
    for (int k = 0; k < 3 + kFmSixPresets; ++k) b.w[static_cast<size_t>(k)] = word(k);
    b.w[13] = word(3 + kFmSixPresets);
    b.w[14] = word(4 + kFmSixPresets);
    return b;
}

// The key is put in before the swap, because the swap works on the finished request. The answer is
// ignored, but the exchange can still mark the run lost, which callers test before they go on.
void announceKey(HidKeyRequests& io, uint8_t key) {
    io.begin(hid::cmd::kKeyReadAnnounce);
    io.command()[2] = key;
    bt_hid_swap_command_words(io.command());
    io.exchange(0);
}

FmBlock fmBlock62(HidKeyRequests& io, int code) {
    auto command = command62(hid::cmd::kKeyRead, kFm62Key);
    bt_hid_reply_62 reply{};
    if (!request62(io, code, command, reply, kReply62TextLength, k62ReadTimeoutMs)) return fmFailed();
    FmBlock b;
    // These payload words come low byte first from byte 4, with no count and no swap: the region,
    // word 14, is in bytes 32 and 33.
    for (size_t k = 0; k < b.w.size(); ++k) b.w[k] = static_cast<uint16_t>(reply[4 + 2 * k] | reply[5 + 2 * k] << 8);
    linkLog("ALS ALS %d %d\n", b.w[13], b.w[14]);
    return b;
}

}  // namespace

RecordText hidCatalogueName(int code) {
    const auto name = productDisplayName(code);
    if (!name) return RecordText();
    return std::string(*name);
}

RecordText hidGeneralDefaultName(int code) {
    return isHidGeneralDefaultNameCode(code) ? hidCatalogueName(code) : RecordText();
}

std::string hidNameFromWords(const HidKeyRequests& io, int count) {
    std::string name;
    // Word 0 is not part of the text. The smaller of the two limits keeps k within the words a
    // report can hold, whatever count the reply gave. A word 0x0041 adds the letter A.
    for (int k = 1; k < std::min(count, kHidStatusWordsMax); ++k) {
        const auto c = static_cast<char>(io.word(k) & 0xFF);
        if (c == 0) break;
        name.push_back(c);
    }
    return name;
}

// --------------------------------------------------------- identification

bool hidModeProbePasses(HidKeyRequests& io, int code) {
    const bool nonzero = isHidProbeNonzeroCode(code);
    // A code in neither probe set passes without a request being sent.
    if (!nonzero && !isHidProbeZeroCode(code)) return true;
    io.begin(hid::cmd::kModeQuery);
    // An exchange without an answer counts as a probe that did not pass, for both sets.
    if (!io.exchange()) return false;
    const int mode = io.status()[3];
    linkLog("rV = [%d]\n", mode);
    // The two sets read the same byte in opposite ways: mode 1 passes a code of the nonzero set
    // and fails one of the zero set.
    return nonzero ? mode != 0 : mode == 0;
}

void readHidFamilyFlags(HidKeyRequests& io, int code, AppState& state) {
    if (code == kEdition4210) {
        io.begin(hid::cmd::kFmRadioFlag);
        // For this product the FM flag is asked of slot 1, the second unit, and the motion sensor
        // flag further down of slot 0.
        if (io.exchange(1)) {
            const bool shown = io.status()[3] != 0;
            state.fmRadioShowAndHide = shown ? kFmRadioShown : kFmRadioHidden;
            linkLog(shown ? "82T fm show\n" : "82T fm hide\n");
        } else {
            // A query that fails leaves the feature shown; only a reply with a zero flag hides it.
            // The motion sensor and the general FM query follow the same rule.
            state.fmRadioShowAndHide = kFmRadioShown;
            linkLog("82T fm command fail\n");
        }
        io.begin(hid::cmd::kMotionSensorFlag);
        if (io.exchange(0)) {
            const bool shown = io.status()[3] != 0;
            state.motionSensorShowAndHide = shown ? kMotionShown : kMotionHidden;
            linkLog(shown ? "82T motion show\n" : "82T motion hide\n");
        } else {
            state.motionSensorShowAndHide = kMotionShown;
            linkLog("82T motion command fail\n");
        }
        // Returns here so that the general FM query on slot 0 cannot replace the flag just read
        // from slot 1.
        return;
    }
    if (!isHidFmCommandCode(code)) return;
    io.begin(hid::cmd::kFmRadioFlag);
    if (io.exchange(0)) {
        const bool shown = io.status()[3] != 0;
        state.fmRadioShowAndHide = shown ? kFmRadioShown : kFmRadioHidden;
        linkLog(shown ? "fm show\n" : "fm hide\n");
    } else {
        state.fmRadioShowAndHide = kFmRadioShown;
        linkLog("fm command fail\n");
    }
}

bool readHidFamilyDeviceName(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record) {
    if (isHidKey3CNameCode(code)) {
        const int n = io.readKey(hid::key::kDeviceNameAlt);
        // No words and a failed read are told apart here: 0x5632 gets its catalogue name for the
        // first and no name for the second.
        record.setDeviceName(keyName(io, n, hidCatalogueName(code), key3CFailedName(code)));
    } else if (isTwoModuleProduct(code)) {
        const int n = io.readKey(hid::key::kDeviceName, 1);
        record.setDeviceName(keyName(io, n, hidCatalogueName(code), hidCatalogueName(code)));
    } else if (code == kHidFixedNameCode) {
        record.setDeviceName(hidCatalogueName(code));
    } else if (isHid62SetCode(code) || isHid62TableSetCode(code)) {
        bool firstByteZero = true;
        auto name = read62Text(io, code, kName62Key, &firstByteZero);
        // The name counts only when the read succeeded, its first byte is not zero and the text is
        // valid UTF-8. Otherwise the family's default is stored, so an empty name in the headset
        // also ends as that default.
        const bool ok = name && !firstByteZero && vl::isValidUtf8(*name);
        linkLog("AAAA %d\n", ok ? 1 : 0);
        const RecordText failed = isHid62TableSetCode(code) ? table62FailedName(code) : hidCatalogueName(code);
        record.setDeviceName(ok ? RecordText(std::move(*name)) : failed);
    } else {
        return false;
    }
    return true;
}

void holdHidFixedNameUnit(HidKeyRequests& io, int code) {
    if (code != kHidFixedNameCode) return;
    for (int slot = 0; slot < 2; ++slot) {
        linkLog("+++%d. DRK HOLD START\n", slot + 1);
        io.begin(hid::cmd::kHoldUnit);
        if (!io.exchange(slot)) linkLog("+++%d. DRK HOLD FAIL\n", slot + 1);
    }
}

// ---------------------------------------------------------------- versions

bool readHidFamilyVersion(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record) {
    if (isHidClearedVersionCode(code) || code == kHidFixedNameCode) {
        io.begin(hid::cmd::kVersion);
        const Quad q = io.exchange() ? versionFromStatus(code, io.status()) : versionFailed(code);
        // When the run is lost the record keeps its version. The result is still true, so the
        // caller does not start its general read.
        if (!io.lost()) storeMain(record, q);
        return true;
    }
    if (isHid62SetCode(code) || isHid62TableSetCode(code)) {
        storeVersionReply62(io, code, record);
        return true;
    }
    return false;
}

int readHidFamilySecondChip(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record) {
    if (isHidQccMeshCode(code)) return qccMeshSecondChip(code, record);
    if (isHid3500GroupCode(code)) {
        // Nothing more is read for this group; chip 01 is filled from the main version.
        mainToChip01(record);
    } else if (isTwoModuleProduct(code) || code == kHidFixedNameCode) {
        secondUnitChip(io, code, record);
    }
    return 0;
}

// ------------------------------------------------------------ FM radio block

bool readHidFamilyFmBlock(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record) {
    if (isNoFmBlockCode(code)) {
        // Products without a block get all words zero, the tag included, which overwrites anything
        // the record held.
        storeFmBlock(record, FmBlock{});
        return true;
    }
    if (isFm62Code(code)) {
        storeFmBlock(record, fmBlock62(io, code));
        return true;
    }
    const bool sixPresets = isSixPresetProduct(code);
    if (sixPresets || isFmCommand10Code(code)) {
        announceKey(io, hid::key::kFmRadioBlock);
        // A run lost during the announcement ends the step: nothing is stored, and true keeps the
        // caller from reading the standard key.
        if (io.lost()) return true;
        const int n = io.readKey(hid::key::kFmRadioBlock);
        if (!io.lost()) storeFmBlock(record, n >= 0 ? fmFromWords(io.status(), sixPresets) : fmFailed());
        return true;
    }
    // Stays -1 unless a branch below gets a reply, and a negative n leads to the failed block.
    int n = -1;
    bt_hid_status_report reply{};
    if (isTwoModuleProduct(code)) {
        n = io.readKey(hid::key::kFmRadioBlock, 1);
    } else if (isQccFmKeyCode(code)) {
        n = io.readKey(hid::key::kQccFmRadioBlock);
    } else if (isBackgroundVolumeProduct(code)) {
        io.begin(hid::cmd::kKeyRead);
        io.command()[2] = hid::key::kFmRadioBlock;
        io.command()[3] = kBackgroundVolumeArgument;
        if (io.exchange(0)) {
            // This request is built by hand because byte 3 carries an argument, so its reply has
            // to be swapped here. The 0 in n only marks success; fmFromWords takes the word count
            // from byte 4 of the report.
            reply = io.status();
            bt_hid_swap_status_words(reply);
            n = 0;
        }
    } else {
        return false;
    }
    // The background volume products already have their swapped copy in reply, and taking the
    // status again would overwrite it with the unswapped bytes.
    if (n >= 0 && !isBackgroundVolumeProduct(code)) reply = io.status();
    if (!io.lost()) storeFmBlock(record, n >= 0 ? fmFromWords(reply, false) : fmFailed());
    return true;
}

// ------------------------------------------------------------- speed dials

void readHidSpeedDialKeys(HidKeyRequests& io, uint8_t firstKey, KUVOBluetoothDeviceData& record) {
    // Once the run is lost the loop stops, and the dials not yet reached keep what the record
    // held.
    for (int i = 0; i < 3 && !io.lost(); ++i) {
        RecordText text = std::string();
        const int n = io.readKey(static_cast<uint8_t>(firstKey + i));
        if (n >= 0) {
            std::array<uint16_t, hid::key::kSpeedDialMaxChars> units{};
            // Limits the count to the size of units; characters past it are dropped.
            const int count = std::min(n, hid::key::kSpeedDialMaxChars);
            for (int k = 0; k < count; ++k) units[static_cast<size_t>(k)] = io.word(k);
            KUVOBluetoothDeviceData::getSpeedDialString_FromArray(
                text, std::span<const uint16_t>(units.data(), static_cast<size_t>(count)));
        }
        record.setSpeedDialAt_with(i, text.value_or(std::string()));
    }
}

bool readHidFamilySpeedDials(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record) {
    // Done without a request, and the record's dials are not touched.
    if (isHidNoSpeedDialCode(code)) return true;
    if (isHidKey37SpeedDialCode(code)) {
        readHidSpeedDialKeys(io, hid::key::kQccSpeedDial1, record);
        return true;
    }
    const bool table = isHid62TableSpeedDialCode(code);
    if (table || isHid62SetCode(code)) {
        if (table) linkLog("스피드다이얼인식성공\n");
        for (int i = 0; i < 3; ++i) {
            auto text = read62Text(io, code, static_cast<uint8_t>(kSpeedDial62Key + i));
            record.setSpeedDialAt_with(i, text && vl::isValidUtf8(*text) ? *text : std::string());
        }
        return true;
    }
    if (isHidCommand10SpeedDialCode(code)) {
        // All three keys are announced before any of them is read. The false below then sends the
        // caller on to read them.
        for (int i = 0; i < 3 && !io.lost(); ++i) announceKey(io, static_cast<uint8_t>(hid::key::kSpeedDial1 + i));
    }
    return false;
}

}  // namespace vl
