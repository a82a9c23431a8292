/*
 * Reads the headset's settings and stores them in the record. The product code picks one of the
 * family readers, and most readers pick a narrower branch by code again. A reader sends its key
 * reads, puts raw words into the record's word arrays or unpacks them into the switch set, and
 * ends by storing all switches at once. A failed read is replaced by the branch's default values,
 * and a reply too short for its switch word is treated as a failed read for the switches. Some
 * defaults and extra reads depend on the firmware version in the record, so the version has to be
 * stored first.
 */
#include "recognition/recognition_hid_families_settings.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "link/hid_catalogue.h"
#include "link/link_log.h"
#include "recognition/hid_address.h"
#include "recognition/recognition_hid_families.h"

namespace vl {
namespace {

// The 21 switch properties in the order their setters are called.
// clang-format off
enum Switch : size_t {
    // These names are indexes into Switches and into kBitOf, so a switch that is added or moved
    // here needs the same change in that table.
    kIntercomVOX, kHandsfreeVOX, kEdr, kVoicePrompt, kPlc, kBitpoolRate, kMicrophoneBoost, kSidetone,
    kHushwellControl, kAutoGainControl, kAudioBoost, kHdIntercom, kFmStationGuide, kHdVoice, kSmartNaviSystem,
    kAudioSourcePriority, kAudioVelunde, kAutoOnOff, kAutoStartRecording, kTrolkFmRadio, kTrolkSmartphone,
    kSwitchCount
};
// clang-format on
using Switches = std::array<int, kSwitchCount>;

// Bit of the standard switch word per property (-1: none).
constexpr std::array<int, kSwitchCount> kBitOf{1,  0,  2,  3,  4,  5,  6,  8,  9,  -1, 10,
                                               11, 12, 13, -1, 14, 15, -1, -1, -1, -1};

// Picks each property's bit out of the word: 0x0102 has bits 1 and 8 set and gives intercom VOX
// and sidetone. Bit 7 belongs to no property, and properties marked -1 stay 0 for the caller to
// fill in.
Switches fromWord(uint16_t w) {
    Switches s{};
    for (size_t p = 0; p < kSwitchCount; ++p)
        if (kBitOf[p] >= 0) s[p] = (w >> kBitOf[p]) & 1;
    return s;
}

// The standard failure values: handsfree VOX, PLC, bitpool, microphone boost,
// audio boost, HD intercom and FM station guide on.
Switches standardFailed() { return fromWord(0x1C71); }

// Every setter is called each time, so a switch that a family does not have is written as 0 and no
// older value survives in the record.
void store(KUVOBluetoothDeviceData& r, const Switches& s) {
    r.setIntercomVOX(s[kIntercomVOX]);
    r.setHandsfreeVOX(s[kHandsfreeVOX]);
    r.setEdr(s[kEdr]);
    r.setVoicePrompt(s[kVoicePrompt]);
    r.setPlc(s[kPlc]);
    r.setBitpoolRate(s[kBitpoolRate]);
    r.setMicrophoneBoost(s[kMicrophoneBoost]);
    r.setSidetone(s[kSidetone]);
    r.setHushwellControl(s[kHushwellControl]);
    // Stored as 0 whatever the set holds; the property has no bit in the standard word either.
    r.setAutoGainControl(0);
    r.setAudioBoost(s[kAudioBoost]);
    r.setHdIntercom(s[kHdIntercom]);
    r.setFmStationGuide(s[kFmStationGuide]);
    r.setHdVoice(s[kHdVoice]);
    r.setSmartNaviSystem(s[kSmartNaviSystem]);
    r.setAudioSourcePriority(s[kAudioSourcePriority]);
    r.setAudioVelunde(s[kAudioVelunde]);
    r.setAutoOnOff(s[kAutoOnOff]);
    r.setAutoStartRecording(s[kAutoStartRecording]);
    r.setTROLKFMRadio(s[kTrolkFmRadio]);
    r.setTROLKSmartphoneConnet(s[kTrolkSmartphone]);
}

// Switches not named in keep come out as 0.
Switches only(const Switches& from, std::initializer_list<Switch> keep) {
    Switches s{};
    for (Switch p : keep) s[p] = from[p];
    return s;
}

// Works on its own copy, so the set passed in can still be used by the caller.
Switches without(Switches s, std::initializer_list<Switch> clear) {
    for (Switch p : clear) s[p] = 0;
    return s;
}

// clang-format off
enum class Branch {
    // General is the plain standard word. The other values stand for codes that clear some
    // switches, have other failure values, or read or store something more; NoRead sends no
    // request.
    General, B3030, B3070, B5520, B5524, B5526, B5532, B5536, B5550, B5560, B5570, B5576, B5710, B5720, B6210,
    B5510, NoRead
};
// clang-format on

Branch branchOf(int code) {
    if (inCodes(code, {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x5522})) return Branch::B3030;
    if (inCodes(code, {0x3070, 0x3080, 0x3300, 0x4050, 0x5534, 0x5538, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335}))
        return Branch::B3070;
    if (inCodes(code, {0x5520, 0x6112, 0x6114})) return Branch::B5520;
    if (code == 0x5524) return Branch::B5524;
    if (code == 0x5526) return Branch::B5526;
    if (code == 0x5532) return Branch::B5532;
    if (code == 0x5536) return Branch::B5536;
    if (code == 0x5550) return Branch::B5550;
    if (is5560SetProduct(code)) return Branch::B5560;
    if (inCodes(code, {0x5570, 0x5580})) return Branch::B5570;
    if (code == 0x5576) return Branch::B5576;
    if (inCodes(code, {0x5710, 0x5910, 0x5920})) return Branch::B5710;
    if (inCodes(code, {0x5720, 0x5722})) return Branch::B5720;
    if (code == 0x6210) return Branch::B6210;
    if (code == 0x5510) return Branch::B5510;
    // These codes get all switches as 0 without a request.
    if (inCodes(code, {0x3550, 0x5320, 0x5330, 0x5345})) return Branch::NoRead;
    // A code that is not listed takes the standard word unchanged, so a new product lands here
    // until it is given a branch.
    return Branch::General;
}

constexpr uint8_t kCameraKey01 = hid::key::kCameraWords01;
constexpr uint8_t kCameraKey23 = hid::key::kCameraWords23;

// Word k of the last key reply. A word past the reply's count n reads as 0:
// the report's bytes after the reply are not the headset's words.
uint16_t replyWord(const HidKeyRequests& io, int n, int k) { return k < n ? io.word(k) : 0; }

// Words 0 .. n-1 of the last reply into an array of `size` words from `at`;
// words past the array's end are not stored.
template <class Set>
void storeWords(const HidKeyRequests& io, int n, int at, int size, Set set) {
    // Both limits are needed: with at 2 and size 4, a reply of five words stores only its first
    // two, at 2 and 3. With n at 0 nothing is stored.
    for (int k = 0; k < n && at + k < size; ++k) set(at + k, io.word(k));
}

void readVoxSensitivity(HidKeyRequests& io, KUVOBluetoothDeviceData& r) {
    const int n = io.readKey(hid::key::kVoxSensitivity);
    if (n >= 0) {
        // A reply of one word sets only the first entry; the defaults below are for a failed read,
        // not for a short one.
        storeWords(io, n, 0, 2, [&r](int i, uint16_t w) { r.setBasicSetting46VVOXSensitivity_with(i, w); });
    } else {
        r.setBasicSetting46VVOXSensitivity_with(0, 3);
        r.setBasicSetting46VVOXSensitivity_with(1, 0);
    }
}

// Up to four camera words come from two keys. The first read fills from index 0 and may reach
// index 3 if the reply is that long; the second starts at index 2 and overwrites what the first
// put there.
void readCameraWords(HidKeyRequests& io, KUVOBluetoothDeviceData& r) {
    const auto setCamera = [&r](int i, uint16_t w) { r.setBasicSetting46QCamera_with(i, w); };
    int n = io.readKey(kCameraKey01);
    if (n >= 0) {
        storeWords(io, n, 0, 4, setCamera);
        linkLog("camera [%d][%d]\n", r.basicSetting46QCameraAt(0), r.basicSetting46QCameraAt(1));
    } else {
        r.setBasicSetting46QCamera_with(0, 0x07C0);
        r.setBasicSetting46QCamera_with(1, 0);
    }
    // The second key is read from firmware 2.0 on. Below that, or when the run is lost, this
    // returns without setting defaults for words 2 and 3.
    if (io.lost() || r.compareVersionUpToMinorWithMajor_Minor(2, 0) < 0) return;
    n = io.readKey(kCameraKey23);
    if (n >= 0) {
        storeWords(io, n, 2, 4, setCamera);
        linkLog("camera [%d][%d]\n", r.basicSetting46QCameraAt(2), r.basicSetting46QCameraAt(3));
    } else {
        r.setBasicSetting46QCamera_with(2, 0x0014);
        r.setBasicSetting46QCamera_with(3, 0);
    }
}

// Key 0x36 of the QCC products: word 0 is the standard switch word, the
// following words settings of their own.
constexpr uint8_t kQccKey = 0x36;
constexpr uint8_t kQccVoxKey = 0x17;
constexpr uint8_t kQccBackgroundKey = 0x3F;
constexpr int kBackgroundVolumeWord = 7;  // status bytes 19 and 20
// The mesh intercom channel and its two volumes.
constexpr uint8_t kMeshChannelKey = 0x20;
constexpr uint8_t kMeshVolumeKey = 0x1F;
constexpr uint8_t kMeshVolume2Key = 0x1E;

enum class Qcc { Plain, B5552, B5630, B6038, Background, WordList, B4D06, B3500, B3560, B3570, None };

Qcc qccBranchOf(int code) {
    if (is5552SetProduct(code)) return Qcc::B5552;
    if (is5630SetProduct(code)) return Qcc::B5630;
    if (is6038SetProduct(code)) return Qcc::B6038;
    if (isBackgroundVolumeProduct(code)) return Qcc::Background;
    if (inCodes(code, {0x3150, 0x3161, 0x6500, 0x6510})) return Qcc::WordList;
    if (inCodes(code, {0x4D06, 0x4D16, 0x4D76, 0x4D86})) return Qcc::B4D06;
    if (is3500SetProduct(code)) return Qcc::B3500;
    if (code == 0x3560) return Qcc::B3560;
    if (code == 0x3570) return Qcc::B3570;
    // A code added here also has to be in the QccMeshKey list of hidSettingsBranchOf, or it never
    // gets to this reader. A code that is only in that list ends as None and its settings are not
    // read.
    if (inCodes(code, {{0x3052, 0x3052}, {0x3072, 0x3072}, {0x3082, 0x3082}, {0x3085, 0x3085}, {0x321B, 0x321B},
                       {0x3340, 0x3343}, {0x3350, 0x3350}, {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380},
                       {0x3400, 0x3400}, {0x3410, 0x3410}, {0x3420, 0x3420}, {0x3430, 0x3430}, {0x3451, 0x3451},
                       {0x3701, 0x3701}, {0x4023, 0x4023}, {0x4025, 0x4025}, {0x5440, 0x5446}, {0x5451, 0x5451},
                       {0x5589, 0x5589}, {0x5590, 0x5598}, {0x6042, 0x6043}, {0x6900, 0x6900}, {0x6910, 0x6910}}))
        return Qcc::Plain;
    return Qcc::None;
}

void set82(KUVOBluetoothDeviceData& r, int i, uint16_t w) { r.setBasicSetting82At_with(i, w); }

// Words 0 .. n-1 of key 0x36 into the 82T words (at most 10), or the
// branch's two failure words.
void readQccWordList(HidKeyRequests& io, KUVOBluetoothDeviceData& r, uint16_t fail0, uint16_t fail1) {
    const int n = io.readKey(kQccKey);
    // Only a failed read brings the two default words. After a good reply, words it did not carry
    // keep the record's earlier values.
    if (n < 0) {
        set82(r, 0, fail0);
        set82(r, 1, fail1);
        return;
    }
    storeWords(io, n, 0, 10, [&r](int i, uint16_t w) {
        set82(r, i, w);
        linkLog("82T[%d] = 0x%04X\n", i, w);
    });
}

// Key 0x3F: word 7 is the background volume (0..9; anything else the
// default 4). Byte 3 of the request carries 8 as the headset expects.
void readBackgroundVolume(HidKeyRequests& io, KUVOBluetoothDeviceData& r) {
    // Built by hand because byte 3 needs a value and readKey takes only a key and a slot. When the
    // exchange fails, the record keeps its volume and no default is set.
    io.begin(hid::cmd::kKeyRead);
    io.command()[2] = kQccBackgroundKey;
    io.command()[3] = 8;
    if (!io.exchange()) return;
    // The swap is done on a copy, so the request object's own status stays as received.
    bt_hid_status_report words = io.status();
    bt_hid_swap_status_words(words);
    // A reply too short to hold word 7 carries no background volume.
    if (words[4] < kBackgroundVolumeWord + 1) {
        linkLog("background volume: %d words\n", words[4]);
        return;
    }
    // Word k is at bytes 5 + 2k and 6 + 2k, low byte first, which puts word 7 at 19 and 20.
    const uint16_t w7 = static_cast<uint16_t>(words[19] | words[20] << 8);
    // The value is unsigned, so one comparison covers the range: 9 is kept, and 10 or 65535
    // becomes 4.
    r.setBackgroundVolume(w7 < 10 ? w7 : 4);
    linkLog("background volume = %d\n", w7);
}

// One mesh key: word 0 into the 82T word `at`, `failed` when the read fails
// or its reply holds no word.
void readMeshWord(HidKeyRequests& io, KUVOBluetoothDeviceData& r, uint8_t key, int at, uint16_t failed,
                  const char* what) {
    const int n = io.readKey(key);
    set82(r, at, n >= 1 ? io.word(0) : failed);
    if (n >= 1) linkLog("mesh %s data[%d] = %d\n", what, at, r.basicSetting82T(at));
}

// The QCC and mesh-key families; false for other codes.
bool readQccMeshSettings(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& r) {
    // Splits the codes into three forms. Word lists are stored raw, the mesh products read one key
    // per value plus the standard settings key, and the rest take the switch word and extra words
    // from key 0x36.
    const Qcc branch = qccBranchOf(code);
    switch (branch) {
    case Qcc::None: return false;
    case Qcc::WordList:
    case Qcc::B4D06:
        if (branch == Qcc::WordList)
            readQccWordList(io, r, 0x1C21, 0x0583);
        else
            readQccWordList(io, r, 0x1421, 0x0200);
        // These products' settings are in the words just stored, so all the separate switches are
        // written as 0.
        store(r, Switches{});
        return true;
    case Qcc::B3500:
    case Qcc::B3560:
    case Qcc::B3570: {
        // The channel is read for all three branches and falls back to 1; the volumes fall back to
        // 10.
        readMeshWord(io, r, kMeshChannelKey, 0, 1, "channel");
        // True from firmware 1.4.3 on. It decides which volume keys are asked for: 0x3560 has the
        // first volume on any firmware and the second from 1.4.3, 0x3570 has both only from 1.4.3,
        // and the 0x3500 set has neither.
        const bool from143 = r.compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(1, 4, 3) >= 0;
        if (branch == Qcc::B3560 || (branch == Qcc::B3570 && from143))
            readMeshWord(io, r, kMeshVolumeKey, 1, 10, "volume");
        if (branch != Qcc::B3500 && from143) readMeshWord(io, r, kMeshVolume2Key, 2, 10, "volume");
        // The switch word of these branches comes from the standard settings key, not from key
        // 0x36.
        const int n = io.readKey(hid::key::kSettingsWords);
        store(r, n >= 1 ? fromWord(io.word(0)) : standardFailed());
        return true;
    }
    default: break;
    }
    const int n = io.readKey(kQccKey);
    const bool ok = n >= 0;
    // Can be filled without looking at n first: replyWord gives 0 for every word past the count,
    // and so for all five when n is negative.
    const uint16_t w[5] = {replyWord(io, n, 0), replyWord(io, n, 1), replyWord(io, n, 2), replyWord(io, n, 3),
                           replyWord(io, n, 4)};
    // A reply without word 0 has no switch word: the switches as if it failed.
    Switches s = n >= 1 ? fromWord(w[0]) : standardFailed();
    if (ok) {
        // Runs for any good reply, even a short one, so a missing word 1 is stored as 0 while a
        // failed read stores 0x0020.
        set82(r, 1, w[1]);
        if (branch == Qcc::B5552 || branch == Qcc::B5630) set82(r, 2, w[2]);
        if (branch == Qcc::B5630) {
            // Word 4 keeps its own index in the record; index 3 is not set for this branch.
            set82(r, 4, w[4]);
            linkLog("qcc [0x%04X][0x%04X][0x%04X][0x%04X]\n", w[0], w[1], w[2], w[4]);
        } else {
            linkLog("qcc [0x%04X][0x%04X][0x%04X]\n", w[0], w[1], w[2]);
        }
    } else {
        // The only extra word with a default. Words 2 and 4 keep what the record held when the
        // read fails.
        set82(r, 1, 0x0020);
    }
    // The VOX key is asked only after a good key 0x36 reply; otherwise the record's sensitivity is
    // left alone. The fallback here is 2, where readVoxSensitivity uses 3.
    if (branch == Qcc::B6038 && ok) {
        const int v = io.readKey(kQccVoxKey);
        if (v >= 0) {
            storeWords(io, v, 0, 2, [&r](int i, uint16_t x) { r.setBasicSetting46VVOXSensitivity_with(i, x); });
        } else {
            r.setBasicSetting46VVOXSensitivity_with(0, 2);
            r.setBasicSetting46VVOXSensitivity_with(1, 0);
        }
    }
    // Does not depend on the key 0x36 read: the volume is requested even when the switches came
    // from the defaults.
    if (branch == Qcc::Background) readBackgroundVolume(io, r);
    store(r, s);
    return true;
}

// ---- word-list families: key 0x04 holds settings words stored as they come

enum class Words { TwoModule, B4210, B3110, B3112, B3116, B3118, B3140, SpeakerType, B3142, None };

// clang-format off
Words wordBranchOf(int code) {
    // This test leaves 0x4210 out, so that code reaches its own branch below, whose defaults
    // depend on the firmware version.
    if (isTwoModuleProductOtherThan4210(code)) return Words::TwoModule;
    if (code == 0x4210) return Words::B4210;
    if (inCodes(code, {0x3110, 0x3124, 0x3126, 0x3128, 0x3144, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156, 0x3213, 0x3240,
                     0x3310, 0x3320, 0x3330}))
        return Words::B3110;
    if (is3112SetProduct(code)) return Words::B3112;
    if (code == 0x3116) return Words::B3116;
    if (inCodes(code, {0x3118, 0x3136, 0x3800, 0x3802})) return Words::B3118;
    if (code == 0x3140) return Words::B3140;
    // These codes must be in the WordList ranges of hidSettingsBranchOf as well, since that
    // function decides whether this reader runs at all.
    if (inCodes(code, {{0x3132, 0x3132}, {0x3134, 0x3134}, {0x3210, 0x3212}, {0x3214, 0x3216}, {0x3218, 0x321A},
                        {0x321C, 0x321C}, {0x3223, 0x3223}, {0x3232, 0x3233}, {0x3260, 0x3260}, {0x3264, 0x3264},
                        {0x3900, 0x3900}}))
        return Words::SpeakerType;
    if (is62VProduct(code)) return Words::B3142;
    return Words::None;
}
// clang-format on

constexpr uint8_t kTrolkKey = 0x09;

// 0x4210 keeps its second unit's defaults by the older unit's firmware.
std::vector<uint16_t> failureWords4210(const KUVOBluetoothDeviceData& r) {
    // The limits rise and the first match wins, so their order matters. Firmware 1.3 is not below
    // 1.1 or 1.2 but is below 1.5, and gets the list with 0xED80.
    if (r.compareVersionUpToMinorWithMajor_Minor(1, 1) < 0) return {5, 3, 0xEC00};
    if (r.compareVersionUpToMinorWithMajor_Minor(1, 2) < 0) return {5, 3, 0xEC00, 3};
    if (r.compareVersionUpToMinorWithMajor_Minor(1, 5) < 0) return {5, 3, 0xED80, 3, 0, 0, 0, 0, 0, 0};
    if (r.compareVersionUpToMinorWithMajor_Minor(1, 6) < 0) return {5, 3, 0xEDA0, 3, 0, 0, 0, 0, 0, 0};
    return {5, 3, 0xED20, 2, 0, 0, 0, 0, 0, 0};
}

// The length of a list matters as much as its values: only that many words are overwritten, so a
// list of two leaves the record's words from index 2 on as they were.
std::vector<uint16_t> failureWords(Words branch, const KUVOBluetoothDeviceData& r) {
    switch (branch) {
    case Words::TwoModule: return {5, 3, 0xED21, 2, 0, 0, 0, 0, 0, 0};
    case Words::B4210: return failureWords4210(r);
    case Words::B3112: return {0x1C21, 0x0583, 0x0066};
    case Words::B3116: return {0x1C21, 0x0583, 0x0000, 0x0020};
    case Words::B3118: return {0x1C21, 0x0583, 0xFFFF, 0x0020};
    case Words::B3140: return {0x1821, 0x0583};
    case Words::B3142: return {0x1D21, 0x0183};
    default: return {0x1C21, 0x0583};
    }
}

// Stores up to ten raw words of the settings key in the record, or the branch's failure words. The
// separate switches are then written as 0, except for the two TROLK switches of the B3142 branch.
bool readWordListSettings(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& r, std::optional<int>* speakerType) {
    const Words branch = wordBranchOf(code);
    if (branch == Words::None) return false;
    // The two-module products keep these words in the second unit (slot 1),
    // which the general open leaves empty: the read then fails unsent.
    const bool secondUnit = branch == Words::TwoModule || branch == Words::B4210;
    const int n = io.readKey(hid::key::kSettingsWords, secondUnit ? 1 : 0);
    if (n >= 0) {
        if (branch == Words::SpeakerType) linkLog("len = [%d]\n", n);
        storeWords(io, n, 0, 10, [&r, secondUnit](int i, uint16_t w) {
            set82(r, i, w);
            if (!secondUnit) linkLog("basicSetting82T[%d] = [%d]\n", i, r.basicSetting82T(i));
        });
        if (branch == Words::SpeakerType) {
            // Asked of the record, so the new words have to be stored before this. The caller's
            // speakerType is set only after a good read, and the pointer may be null.
            const int type = r.GetBasicSetting74SpeakerAccessorySelect();
            if (speakerType) *speakerType = type;
            linkLog("device74SpeakerType = [%d]\n", type);
        }
    } else {
        const auto words = failureWords(branch, r);
        for (size_t i = 0; i < words.size(); ++i) set82(r, static_cast<int>(i), words[i]);
    }
    Switches s{};
    if (branch == Words::B3142) {
        // The key 0x09 word is taken as the headset sends it, unswapped.
        io.begin(hid::cmd::kKeyRead);
        io.command()[2] = kTrolkKey;
        if (io.exchange()) {
            // Byte 6 is the upper half of the word as logged below: 0x03 there has bits 0 and 1
            // set and turns both switches on. If the exchange fails, both stay 0.
            const uint8_t high = io.status()[6];
            s[kTrolkFmRadio] = high & 1;
            s[kTrolkSmartphone] = (high >> 1) & 1;
            linkLog("TROLK [0x%04X] fm %d phone %d\n", io.status()[5] | high << 8, s[kTrolkFmRadio],
                    s[kTrolkSmartphone]);
        }
    }
    store(r, s);
    return true;
}

// ---- command-0x10 families (each key announced before it is read) and 0x5424

enum class Cmd10 { B5410, B5424, B6010, B6014, B6028, B6020, None };

// B5424 is handled by the same reader, but it reads its keys without announcing them.
Cmd10 cmd10BranchOf(int code) {
    if (is5410SetProduct(code)) return Cmd10::B5410;
    if (is5424SetProduct(code)) return Cmd10::B5424;
    if (inCodes(code, {0x6010, 0x6012})) return Cmd10::B6010;
    if (inCodes(code, {0x6014, 0x6016, 0x6018, 0x6026})) return Cmd10::B6014;
    if (inCodes(code, {0x6028, 0x6030, 0x6032, 0x6034, 0x6036})) return Cmd10::B6028;
    if (is6020SetProduct(code)) return Cmd10::B6020;
    return Cmd10::None;
}

constexpr uint8_t kSmartVolumeKey = 0x03;
constexpr uint8_t kVoxKey14 = 0x14;
constexpr uint8_t kVoxKey12 = 0x12;

// Command 0x10 tells the headset which key is read next; its answer is not
// looked at.
void announce(HidKeyRequests& io, uint8_t key) {
    io.begin(hid::cmd::kKeyReadAnnounce);
    io.command()[2] = key;
    // The key must be in place before this, since the swap rearranges the finished request.
    bt_hid_swap_command_words(io.command());
    io.exchange(0);
}

// Up to two reply words of `key` into a two-word array, or its failure words.
template <class Set>
bool readPair(HidKeyRequests& io, uint8_t key, uint16_t fail0, uint16_t fail1, Set set) {
    // The result is false only for a failed read. A good reply of one word returns true and leaves
    // the second entry as it was.
    const int n = io.readKey(key);
    if (n < 0) {
        set(0, fail0);
        set(1, fail1);
        return false;
    }
    storeWords(io, n, 0, 2, set);
    return true;
}

// The 0x60xx word: bit 13 is the navigation switch there, bits 12-15 carry
// no standard switch; 0x6028 also has auto on/off (14) and audio velunde (15).
Switches from60xx(uint16_t w, bool autoOnOff) {
    // The standard meaning of bits 12 to 15 is removed first and the family's own put in. A word
    // of 0x6000 gives the navigation switch alone, or navigation and auto on/off when autoOnOff is
    // set.
    Switches s = without(fromWord(w), {kFmStationGuide, kHdVoice, kAudioSourcePriority, kAudioVelunde});
    s[kSmartNaviSystem] = (w >> 13) & 1;
    if (autoOnOff) {
        s[kAutoOnOff] = (w >> 14) & 1;
        s[kAudioVelunde] = (w >> 15) & 1;
    }
    return s;
}

bool readCommand10Settings(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& r) {
    const Cmd10 branch = cmd10BranchOf(code);
    if (branch == Cmd10::None) return false;
    const auto setVox = [&r](int i, uint16_t w) { r.setBasicSetting46VVOXSensitivity_with(i, w); };
    const auto setSmart = [&r](int i, uint16_t w) { r.setBasicSettingVK1SmartVolumeControl_with(i, w); };
    if (branch == Cmd10::B5424) {
        const int n = io.readKey(hid::key::kSettingsWords);
        const Switches s = n >= 1 ? fromWord(io.word(0)) : standardFailed();
        // Three cases: the word itself, 0 when the reply is too short to hold it, and 0x0020 when
        // the read failed.
        set82(r, 1, n >= 0 ? replyWord(io, n, 1) : 0x0020);
        // Both pairs are read even if the settings read failed, unlike in the announced branches
        // below.
        readPair(io, kVoxKey14, 3, 0, setVox);
        if (readPair(io, kSmartVolumeKey, 0, 0, setSmart))
            linkLog("smart volume [%d][%d]\n", r.basicSettingVK1SmartVolumeControlAt(0),
                    r.basicSettingVK1SmartVolumeControlAt(1));
        store(r, s);
        return true;
    }
    // The B6020 branch keeps its VOX sensitivity under another key. The same variable is used for
    // the announcement and the read, so the two cannot differ.
    const uint8_t second = branch == Cmd10::B6020 ? kVoxKey12 : kVoxKey14;
    // All keys are announced before the first is read, and the reads below follow the same order.
    announce(io, hid::key::kSettingsWords);
    announce(io, second);
    if (branch == Cmd10::B5410) announce(io, kSmartVolumeKey);
    const int n = io.readKey(hid::key::kSettingsWords);
    const bool ok = n >= 0;
    const bool word0 = n >= 1;  // the switch word; without it, the switches of a failed read
    const uint16_t w0 = replyWord(io, n, 0), w2 = replyWord(io, n, 2), w3 = replyWord(io, n, 3);
    Switches s;
    if (branch == Cmd10::B5410) {
        s = word0 ? fromWord(w0) : standardFailed();
    } else {
        const bool b6028 = branch == Cmd10::B6028;
        // The failure values are the standard ones with FM station guide off, since bit 12 is not
        // that switch in these families. The B6028 branch also starts with auto on/off on.
        s = word0 ? from60xx(w0, b6028) : without(standardFailed(), {kFmStationGuide});
        if (!word0 && b6028) s[kAutoOnOff] = 1;
    }
    if (branch == Cmd10::B6010 || branch == Cmd10::B6014 || branch == Cmd10::B6028) {
        // The default depends on ok and not on the word count: a good reply that ends before word
        // 2 stores 0 here. B5410 and B6020 do not store words 2 and 3.
        set82(r, 2, ok ? w2 : (branch == Cmd10::B6010 ? 0x0068 : 0x006B));
        set82(r, 3, ok ? w3 : 0);
        if (ok && branch == Cmd10::B6010) {
            linkLog("pdata2 = %04X\n", w2);
            linkLog("pdata3 = %04X\n", w3);
        }
    }
    // The further keys are read only after a good settings reply. Otherwise B5410 gets the same
    // defaults without a request, and the 0x60xx branches keep the sensitivity already in the
    // record.
    if (ok) {
        readPair(io, second, branch == Cmd10::B5410 ? 3 : 2, 0, setVox);
        if (branch == Cmd10::B5410) readPair(io, kSmartVolumeKey, 0, 0, setSmart);
    } else if (branch == Cmd10::B5410) {
        setVox(0, 3);
        setVox(1, 0);
        setSmart(0, 0);
        setSmart(1, 0);
    }
    store(r, s);
    return true;
}

// ---- 62-byte families: three settings words under key 3, 0x6A85's TROLK
// switches under key 9; payload words little-endian from reply byte 4

constexpr uint8_t kAirohaWordsKey = 0x03;
constexpr uint8_t kAirohaTrolkKey = 0x09;

bool read62(HidKeyRequests& io, int code, uint8_t key, bt_hid_reply_62& reply) {
    return io.readKey62(isHid62TableSetCode(code), key, reply);
}

uint16_t payloadWord(const bt_hid_reply_62& reply, size_t k) {
    // Word 0 is in bytes 4 and 5 and word 2 in bytes 8 and 9, behind the four header bytes.
    return static_cast<uint16_t>(reply[4 + 2 * k] | reply[5 + 2 * k] << 8);
}

// Stores the three raw words and then all switches. Every switch is 0 except the two TROLK ones,
// which only 0x6A85 can set.
bool readSixtyTwoSettings(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& r) {
    bt_hid_reply_62 reply{};
    if (read62(io, code, kAirohaWordsKey, reply)) {
        for (size_t k = 0; k < 3; ++k) set82(r, static_cast<int>(k), payloadWord(reply, k));
        linkLog("Get Total HEX AIROHA 0=[%04X], 1=[%04X], 2=[%04X]\n", payloadWord(reply, 0), payloadWord(reply, 1),
                payloadWord(reply, 2));
    } else {
        // Only words 0 and 1 have defaults; word 2 keeps its earlier value after a failed read.
        set82(r, 0, 3);
        set82(r, 1, 0x2200);
    }
    Switches s{};
    // The TROLK key is asked for from firmware 0.8.5 on; older units keep both switches at 0
    // without a request.
    if (code == 0x6A85 && r.compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(0, 8, 5) >= 0) {
        if (read62(io, code, kAirohaTrolkKey, reply)) {
            // Here the switches are in the first payload byte, the low half of word 0: a value of
            // 2 means FM off and phone on.
            s[kTrolkFmRadio] = reply[4] & 1;
            s[kTrolkSmartphone] = (reply[4] >> 1) & 1;
            linkLog("TROLK [0x%04X] fm %d phone %d\n", payloadWord(reply, 0), s[kTrolkFmRadio], s[kTrolkSmartphone]);
        } else {
            linkLog("TROLK key 9 read failed\n");
        }
    }
    store(r, s);
    return true;
}

}  // namespace

HidSettingsBranch hidSettingsBranchOf(int code) {
    // Tested first, so a general-open product is never taken by one of the lists below.
    if (isGeneralHidOpenProduct(code)) return HidSettingsBranch::SevenProducts;
    if (inCodes(
            code,
            {{0x2030, 0x2030}, {0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118},
             {0x3124, 0x3124}, {0x3126, 0x3126}, {0x3128, 0x3128}, {0x3132, 0x3132}, {0x3134, 0x3134}, {0x3136, 0x3136},
             {0x3140, 0x3140}, {0x3142, 0x3144}, {0x3146, 0x3146}, {0x3148, 0x3148}, {0x3152, 0x3152}, {0x3154, 0x3154},
             {0x3156, 0x3156}, {0x3210, 0x3216}, {0x3218, 0x321A}, {0x321C, 0x321C}, {0x3223, 0x3223}, {0x3232, 0x3233},
             {0x3240, 0x3240}, {0x3260, 0x3260}, {0x3264, 0x3264}, {0x3310, 0x3310}, {0x3320, 0x3320}, {0x3330, 0x3330},
             {0x3800, 0x3800}, {0x3802, 0x3802}, {0x3900, 0x3900}, {0x4210, 0x4210}, {0x4310, 0x4310}, {0x4330, 0x4330},
             {0x4410, 0x4410}, {0x4430, 0x4430}, {0x4510, 0x4510}, {0x4530, 0x4530}, {0x4610, 0x4610}}))
        return HidSettingsBranch::WordList;
    // This list only routes the code; qccBranchOf picks the form of the read, and both have to
    // know a new code.
    if (inCodes(code, {{0x3052, 0x3052}, {0x3072, 0x3072}, {0x3082, 0x3082}, {0x3085, 0x3085}, {0x3150, 0x3150},
                       {0x3161, 0x3161}, {0x321B, 0x321B}, {0x3340, 0x3343}, {0x3350, 0x3350}, {0x3360, 0x3360},
                       {0x3370, 0x3370}, {0x3380, 0x3380}, {0x3400, 0x3400}, {0x3410, 0x3410}, {0x3420, 0x3420},
                       {0x3430, 0x3430}, {0x3451, 0x3451}, {0x3500, 0x3500}, {0x3540, 0x3540}, {0x3560, 0x3560},
                       {0x3570, 0x3570}, {0x3701, 0x3701}, {0x4023, 0x4023}, {0x4025, 0x4025}, {0x4D06, 0x4D06},
                       {0x4D16, 0x4D16}, {0x4D76, 0x4D76}, {0x4D86, 0x4D86}, {0x5440, 0x5446}, {0x5451, 0x5451},
                       {0x5552, 0x5553}, {0x5589, 0x5589}, {0x5590, 0x5598}, {0x5630, 0x5630}, {0x5632, 0x5632},
                       {0x6038, 0x6039}, {0x6042, 0x6043}, {0x6461, 0x6461}, {0x6481, 0x6481}, {0x6491, 0x6491},
                       {0x6500, 0x6500}, {0x6510, 0x6510}, {0x6620, 0x6620}, {0x6900, 0x6900}, {0x6910, 0x6910}}))
        return HidSettingsBranch::QccMeshKey;
    if (inCodes(code, {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428,
                       0x5430, 0x5432, 0x5434, 0x5436, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018,
                       0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}))
        return HidSettingsBranch::Command10;
    // 0x6845 is held out of the table set here, so unless the other 62-byte set has it, it is read
    // by the switch word.
    if ((isHid62TableSetCode(code) && code != 0x6845) || isHid62SetCode(code)) return HidSettingsBranch::SixtyTwo;
    return HidSettingsBranch::SwitchWord;
}

// Reads the standard switch word once and adjusts it for the branch. The branches only change s or
// store extra values; the switches are stored in one place at the end. The result is false just
// for codes that belong to another reader.
bool readHidSwitchWordSettings(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record) {
    if (hidSettingsBranchOf(code) != HidSettingsBranch::SwitchWord) return false;
    const Branch branch = branchOf(code);
    if (branch == Branch::NoRead) {
        store(record, Switches{});
        return true;
    }
    const int n = io.readKey(hid::key::kSettingsWords);
    // A lost run stores nothing. The result is true all the same, because the code does belong to
    // this reader.
    if (io.lost()) return true;
    const bool ok = n >= 0;
    // The switch word is word 0 of the reply: a reply without it gives the
    // switches of a failed read. Reads that follow a good one still follow.
    const bool word0 = n >= 1;
    const uint16_t w0 = replyWord(io, n, 0);
    const uint16_t w1 = replyWord(io, n, 1);
    const Switches standard = word0 ? fromWord(w0) : standardFailed();
    // Starts as the standard set, so a branch that leaves s alone stores the plain word or the
    // standard failure values.
    Switches s = standard;
    switch (branch) {
    case Branch::B3030:
        // The two cases clear different switches: after a good read the three top bits have no
        // meaning here, and after a failed one audio boost is off.
        s = word0 ? without(standard, {kHdVoice, kAudioSourcePriority, kAudioVelunde})
                  : without(standard, {kAudioBoost});
        break;
    // Differs from the B5570 line below only in the value for a failed read, 0x0020 instead of 0.
    // A reply without word 1 stores 0 in both.
    case Branch::B3070: record.setBasicSetting82At_with(1, ok ? w1 : 0x0020); break;
    case Branch::B5570: record.setBasicSetting82At_with(1, ok ? w1 : 0); break;
    // Asked for even when the switch word could not be read; B5526 and B5720 below ask only after
    // a good read.
    case Branch::B5520: readVoxSensitivity(io, record); break;
    case Branch::B5526:
    case Branch::B5720:
        if (branch == Branch::B5720 && word0) s = without(standard, {kHdVoice, kAudioSourcePriority, kAudioVelunde});
        if (ok) {
            readVoxSensitivity(io, record);
        } else {
            // The same values readVoxSensitivity falls back to, set here without sending its
            // request.
            record.setBasicSetting46VVOXSensitivity_with(0, 3);
            record.setBasicSetting46VVOXSensitivity_with(1, 0);
        }
        break;
    case Branch::B5524:
        if (!word0) s = without(standard, {kAudioBoost});
        break;
    case Branch::B5532:
        if (word0) s = without(standard, {kAudioSourcePriority, kAudioVelunde});
        break;
    case Branch::B5536: {
        Switches failed{};
        failed[kBitpoolRate] = 1;
        failed[kFmStationGuide] = 1;
        // Five switches are taken from the word and the rest are forced to 0. After a failed read
        // only bitpool rate and FM station guide are on.
        s = word0 ? only(standard, {kVoicePrompt, kBitpoolRate, kHushwellControl, kAudioBoost, kFmStationGuide})
                  : failed;
        break;
    }
    case Branch::B5550:
        // Of the standard failure values only handsfree VOX has to be cleared, because intercom
        // VOX and sidetone are already 0 there.
        s = word0 ? without(standard, {kIntercomVOX, kHandsfreeVOX, kSidetone}) : without(standard, {kHandsfreeVOX});
        break;
    case Branch::B5560: {
        Switches failed{};
        failed[kFmStationGuide] = 1;
        s = word0 ? only(standard, {kFmStationGuide}) : failed;
        break;
    }
    case Branch::B5576:
        // This switch has no bit in the standard word; it is bit 0 of word 1. A failed read, or a
        // reply without word 1, leaves it 0.
        if (ok) s[kAutoStartRecording] = w1 & 1;
        break;
    case Branch::B5710:
        if (word0) s = without(standard, {kHdVoice, kAudioSourcePriority, kAudioVelunde});
        break;
    case Branch::B6210:
        if (word0) s = without(standard, {kSidetone});
        break;
    case Branch::B5510: readCameraWords(io, record); break;
    case Branch::General:
    case Branch::NoRead: break;
    }
    // The VOX and camera reads above can lose the run after a good switch word. In that case the
    // switches are not stored either.
    if (io.lost()) return true;
    store(record, s);
    return true;
}

bool readHidFamilySettings(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record,
                           std::optional<int>* device74SpeakerType) {
    switch (hidSettingsBranchOf(code)) {
    case HidSettingsBranch::WordList: return readWordListSettings(io, code, record, device74SpeakerType);
    case HidSettingsBranch::Command10: return readCommand10Settings(io, code, record);
    case HidSettingsBranch::SixtyTwo: return readSixtyTwoSettings(io, code, record);
    case HidSettingsBranch::QccMeshKey: return readQccMeshSettings(io, code, record);
    case HidSettingsBranch::SwitchWord: return readHidSwitchWordSettings(io, code, record);
    // The general-open products end here: nothing is read and the caller is told so.
    default: return false;
    }
}

}  // namespace vl
