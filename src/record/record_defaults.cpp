// Factory values per product code and firmware version. The settings pages
// compare against them and reset to them; the controller's reset of the
// live record uses product 0, which only clears words and speed dials.
#include <initializer_list>
#include <utility>

#include "record/KUVOBluetoothDeviceData.h"

namespace {

using F = vl::DeviceRecordFields;
using Assign = std::pair<int32_t F::*, int32_t>;
using WordAssign = std::pair<int, int32_t>;

// fmRadio stores this for each row that resets the FM block. Rows that skip fmRadio leave the
// record's magic code as it was.
constexpr int32_t kFmMagicCodeDefault = 0x56E9;

// Writes each listed value through its pointer to member, in list order. A field that is absent
// from the list keeps what the record held before, so a row that omits a switch leaves it alone
// rather than setting it to 0. When two calls name the same field, the later one wins.
void set(F& f, std::initializer_list<Assign> assigns) {
    for (const auto& [field, value] : assigns) f.*field = value;
}
// Writes the listed elements and leaves the others alone. The rows rely on
// initializeObjectWithDevice_VersionMajor_Minor having zeroed the arrays first, so an index that
// is not listed ends at 0. For example {{0, 0x0001}, {1, 0x000A}} on a cleared array gives 0x0001,
// 0x000A, 0, 0 in the first four words.
template <size_t N>
void words(std::array<int32_t, N>& array, std::initializer_list<WordAssign> assigns) {
    // operator[] does no bounds check, so each index has to be non-negative and below N; the cast
    // would turn a negative index into a huge one.
    for (const auto& [index, value] : assigns) array[static_cast<size_t>(index)] = value;
}

// Bundle Q: the common switch set of the later HID products.
void bundleQ(F& f) {
    set(f, {{&F::intercomVOX, 0},
            {&F::handsfreeVOX, 1},
            {&F::voicePrompt, 0},
            {&F::sidetone, 0},
            {&F::hushwellControl, 0},
            {&F::audioBoost, 1},
            {&F::hdIntercom, 1}});
}
// Bundle N: the audio extras.
void bundleN(F& f) {
    set(f, {{&F::fmStationGuide, 1}, {&F::hdVoice, 0}, {&F::audioSourcePriority, 0}, {&F::audioVelunde, 0}});
}
// FM-T (ten presets) and FM-S (six presets, RDS on).
void fmRadio(F& f, size_t presetCount, int32_t rds, int32_t region) {
    f.fmRadioRegion = region;
    f.fmRadioMagicCode = kFmMagicCodeDefault;
    // Current frequency and preset are reset with the list they refer to; clearing the list alone
    // would leave a selection that no longer matches it.
    f.fmRadioCurrentFrequency = 0;
    f.fmRadioCurrentPreset = 0;
    // presetCount has to stay within fmRadioPresets. With six, the entries from index 6 on keep
    // their old values; with ten, indexes 0 to 9 are cleared.
    for (size_t i = 0; i < presetCount; ++i) f.fmRadioPresets[i] = 0;
    f.fmRadioRDS = rds;
}
// The region defaults to 0; the one row that passes 1 is 0x4210, from firmware 1.1 on.
void fmT(F& f, int32_t region = 0) { fmRadio(f, 10, 0, region); }
void fmS(F& f) { fmRadio(f, 6, 1, 0); }

// The firmware conditions of the table. `major`/`minor` are the routine's
// arguments; the three-number and full tests look at the record's own
// version, as the factory table was drawn up against them.
struct Firmware {
    // A reference, not a copy: the version is read straight from the record that is being reset.
    // This works because no row writes the version or the secondary version.
    const KUVOBluetoothDeviceData& record;
    // The version passed by the caller. It can differ from the record's own version, and then a
    // row such as 0x5510, which uses both kinds of test, mixes the two.
    int32_t major;
    int32_t minor;

    // Strictly earlier than M.m: an equal version gives false. So !below(1, 1) reads as 1.1 or
    // later, and in a ladder of tests version 1.1 itself lands in the branch after below(1, 1).
    bool below(int32_t M, int32_t m) const {
        return KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_WithMajor_Minor(major, minor, M, m) < 0;
    }
    // Three-part test on the record's own version: 1.4.2 is below, 1.4.3 is not. The record needs
    // its version filled in before a reset, because major and minor play no part here.
    bool below143() const { return record.compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(1, 4, 3) < 0; }
    // Compares the record's major, minor, secondary type and secondary version together against
    // 1.0, type 2, version n. The 0x5510 row asks with 3 and the 0x5520 row with 1.
    bool belowType2Secondary(int32_t n) const {
        return KUVOBluetoothDeviceData::
                   compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
                       record.deviceVersionMajor(), record.deviceVersionMinor(), record.deviceSecondaryVersionType(),
                       record.deviceSecondaryVersion(), 1, 0, 2, n) < 0;
    }
};

// One case per product row, one branch per firmware row, in table order.
// clang-format off
void applyFactoryRow(F& f, int32_t device, const Firmware& fw) {
    // The helpers return void, so returning their call merely ends the row. Each row leaves the
    // function, so nothing falls through into the next one.
    switch (device) {
        // Listed products without field values of their own. The outcome equals the default
        // branch: the caller's cleared words and speed dials are the whole reset.
        case 0x0000: case 0x3010: case 0x3020: case 0x3052: case 0x3072: case 0x3082: case 0x3550: case 0x4050:
        case 0x5310: case 0x5320: case 0x5330: case 0x5345: case 0x5564: case 0x6600: case 0x6610: case 0x6700:
        case 0x683A: case 0x6845: case 0x6846: case 0x6847: case 0x6848: case 0x6852: case 0x6853:
            return;

        case 0x2010: case 0x2011: case 0x2110: case 0x2120: case 0x2210: case 0x2310: case 0x4010: case 0x4020:
        case 0x4030:
            return set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}});

        case 0x2020:
            set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}, {&F::sidetone, 0}});
            // Before 1.1 the record keeps the hushwell value it already had; from 1.1 on it is
            // reset to 0 as well.
            if (!fw.below(1, 1)) set(f, {{&F::hushwellControl, 0}});
            return;

        case 0x2030: case 0x4310: case 0x4330: case 0x4410: case 0x4430: case 0x4510: case 0x4530: case 0x4610:
            // Sets words 0 to 3; the rest of basicSetting82T stays at the 0 the caller wrote.
            words(f.basicSetting82T, {{0, 0x0005}, {1, 0x0003}, {2, 0xED21}, {3, 0x0002}});
            return fmT(f);

        case 0x3030: case 0x3032: case 0x3040: case 0x3050: case 0x3060:
            set(f, {{&F::voicePrompt, 0}, {&F::hushwellControl, 0}, {&F::fmStationGuide, 1}});
            // sidetone is not in this list and keeps its value, whereas the 0x3070 row below
            // resets sidetone and leaves hushwellControl alone.
            return fmT(f);

        case 0x3070:
            set(f, {{&F::voicePrompt, 0}, {&F::sidetone, 0}, {&F::fmStationGuide, 1}});
            return fmT(f);

        case 0x3080:
            set(f, {{&F::voicePrompt, 0}, {&F::sidetone, 0}});
            return fmT(f);

        case 0x3085: case 0x6310:
            return set(f, {{&F::voicePrompt, 0}});

        case 0x3110:
            // Word 3 is already 0 from the caller's clear; word 2 is not listed and stays 0 too.
            words(f.basicSetting82T, {{0, 0x1C21}, {1, 0x0583}, {3, 0x0000}});
            return fmT(f);

        case 0x3112: case 0x3114:
            words(f.basicSetting82T, {{0, 0x1C21}, {1, 0x0583}, {2, 0x0066}});
            return fmT(f);

        case 0x3116: case 0x3118: case 0x3124: case 0x3126: case 0x3128: case 0x3132: case 0x3134: case 0x3136:
        case 0x3144: case 0x3146: case 0x3148: case 0x3152: case 0x3154: case 0x3156: case 0x3170: case 0x3210:
        case 0x3211: case 0x3212: case 0x3213: case 0x3214: case 0x3215: case 0x3216: case 0x3217: case 0x3218:
        case 0x3219: case 0x321A: case 0x321C: case 0x321D: case 0x3223: case 0x3232: case 0x3233: case 0x3240:
        case 0x3260: case 0x3264: case 0x3310: case 0x3320: case 0x3330: case 0x3800: case 0x3802: case 0x3900:
            // The shared pair of this large group: 0x1C21 has bits 0, 5, 10, 11 and 12 set, 0x0583
            // has bits 0, 1, 7, 8 and 10. Words 2 and up stay 0.
            words(f.basicSetting82T, {{0, 0x1C21}, {1, 0x0583}});
            return fmT(f);

        case 0x3140:
            // Differs from the group above by one bit: 0x1821 is 0x1C21 without bit 10.
            words(f.basicSetting82T, {{0, 0x1821}, {1, 0x0583}});
            return fmT(f);

        case 0x3142: case 0x3143:
            // 0x1D21 is 0x1C21 with bit 8 added, and 0x0183 is 0x0583 without bit 10.
            words(f.basicSetting82T, {{0, 0x1D21}, {1, 0x0183}});
            return fmT(f);

        case 0x3150: case 0x3161:
            // Word 1 stays 0 for these two, so the bits that 0x0583 sets in the neighbouring rows
            // are off.
            words(f.basicSetting82T, {{0, 0x1C21}});
            return fmT(f);

        case 0x321B: case 0x3350: case 0x3360: case 0x3370: case 0x3410: case 0x3451: case 0x5440: case 0x5441:
        case 0x5442: case 0x5443: case 0x5444: case 0x5445: case 0x5446: case 0x5451: case 0x5534: case 0x5538:
        case 0x5552: case 0x5553: case 0x5589: case 0x5590: case 0x5630: case 0x5632: case 0x6042: case 0x6043:
        case 0x6900: case 0x6910:
            // The audio extras are spelled out because hdVoice is 1 here and bundleN would write
            // 0. The other three values are the same as in bundleN.
            bundleQ(f);
            set(f, {{&F::fmStationGuide, 1}, {&F::hdVoice, 1}, {&F::audioSourcePriority, 0}, {&F::audioVelunde, 0}});
            return fmT(f);

        case 0x3300: case 0x3340: case 0x3341: case 0x3342: case 0x3343: case 0x3380: case 0x3420: case 0x3430:
        case 0x3701: case 0x4023: case 0x4025: case 0x5591: case 0x5592: case 0x5593: case 0x5594: case 0x5595:
        case 0x5596: case 0x5597: case 0x5598:
            // Same switches as the row above without the FM reset, so region, presets, frequency
            // and RDS keep their values.
            bundleQ(f);
            return set(f, {{&F::fmStationGuide, 1}, {&F::hdVoice, 1}, {&F::audioSourcePriority, 0}, {&F::audioVelunde, 0}});

        case 0x3400:
            set(f, {{&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::hdIntercom, 1}, {&F::fmStationGuide, 1},
                            {&F::hdVoice, 1}});
            // These two audio fields join the reset from 1.1 on; before that they stay as they
            // were.
            if (!fw.below(1, 1)) set(f, {{&F::audioSourcePriority, 0}, {&F::audioVelunde, 0}});
            return;

        case 0x3500: case 0x3540:
            return words(f.basicSetting82T, {{0, 0x0001}});

        case 0x3560:
            // The record's own three-number version decides: 1.4.2 gets the words 0x0001, 0x000A,
            // 0 and 1.4.3 gets 0x0001, 0x000A, 0x000A.
            if (fw.below143()) return words(f.basicSetting82T, {{0, 0x0001}, {1, 0x000A}});
            return words(f.basicSetting82T, {{0, 0x0001}, {1, 0x000A}, {2, 0x000A}});

        case 0x3570:
            // Below 1.4.3 word 1 stays 0 here, where the 0x3560 row has 0x000A; from 1.4.3 on both
            // rows agree.
            if (fw.below143()) return words(f.basicSetting82T, {{0, 0x0001}});
            return words(f.basicSetting82T, {{0, 0x0001}, {1, 0x000A}, {2, 0x000A}});

        case 0x4021: case 0x6430:
            return set(f, {{&F::handsfreeVOX, 1}});

        case 0x4040:
            return set(f, {{&F::sidetone, 0}});

        case 0x4110: case 0x4111: case 0x4112: case 0x4113:
            return set(f, {{&F::edr, 0}, {&F::bitpoolRate, 1}});

        case 0x4120:
            return set(f, {{&F::edr, 0}, {&F::bitpoolRate, 1}, {&F::sidetone, 0}, {&F::hushwellControl, 0},
                                          {&F::autoGainControl, 0}});

        case 0x4210:
            // The tests run in ascending order and the first that holds wins, so each branch
            // covers the span from the previous limit up to its own. Version 1.3 fails the 1.1 and
            // 1.2 tests, passes the 1.5 test and gets word 2 = 0xED80. Reordering them would let a
            // later limit capture older firmware.
            if (fw.below(1, 1)) {
                words(f.basicSetting82T, {{0, 0x0005}, {1, 0x0003}, {2, 0xEC00}});
                // Firmware below 1.1 has FM region 0; the branches that follow pass 1.
                // initializeSecondObjectWithDevice_VersionMajor_Minor draws the same line for this
                // product, so the two have to change together.
                return fmT(f);
            }
            if (fw.below(1, 2)) {
                // Word 2 is the same as for older firmware; this branch adds word 3 = 0x0003 and
                // region 1.
                words(f.basicSetting82T, {{0, 0x0005}, {1, 0x0003}, {2, 0xEC00}, {3, 0x0003}});
                return fmT(f, 1);
            }
            if (fw.below(1, 5)) {
                words(f.basicSetting82T, {{0, 0x0005}, {1, 0x0003}, {2, 0xED80}, {3, 0x0003}});
                return fmT(f, 1);
            }
            if (fw.below(1, 6)) {
                words(f.basicSetting82T, {{0, 0x0005}, {1, 0x0003}, {2, 0xEDA0}, {3, 0x0003}});
                return fmT(f, 1);
            }
            // From 1.6 on word 2 is 0xED20, and word 3 goes from 0x0003 to 0x0002.
            words(f.basicSetting82T, {{0, 0x0005}, {1, 0x0003}, {2, 0xED20}, {3, 0x0002}});
            return fmT(f, 1);

        case 0x4D05: case 0x4D35: case 0x4D55:
            // plc is written below 1.2; the later branches write bitpoolRate instead, so newer
            // firmware keeps the plc value found in the record. sidetone joins from 2.0.
            if (fw.below(1, 2)) return set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::plc, 1}});
            if (fw.below(2, 0)) return set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}});
            return set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}, {&F::sidetone, 0}});

        case 0x4D06: case 0x4D16: case 0x4D76: case 0x4D86:
            // Nothing but the FM block is reset here; the switches keep their values.
            return fmT(f);

        case 0x4D10: case 0x4D30: case 0x4D40:
            // After the first test, below(4, 1) means 4.0 and below(4, 2) means 4.1. plc is
            // written for those two versions, bitpoolRate and microphoneBoost from 4.1 on, and
            // sidetone from 5.0 on. handsfreeVOX is 0 below 4.0 and 1 afterwards.
            if (fw.below(4, 0)) return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 0}, {&F::edr, 0}});
            if (fw.below(4, 1)) return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::plc, 1}});
            if (fw.below(4, 2))
                return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::plc, 1},
                                              {&F::bitpoolRate, 1}, {&F::microphoneBoost, 1}});
            if (fw.below(5, 0))
                return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1},
                                              {&F::microphoneBoost, 1}});
            return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1},
                                          {&F::microphoneBoost, 1}, {&F::sidetone, 0}});

        case 0x4D15: case 0x4D45: case 0x4D65:
            // Same limits and values as the 0x4D05 row, but as if/else rather than returns,
            // because fmT has to run after whichever branch is taken.
            if (fw.below(1, 2))
                set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::plc, 1}});
            else if (fw.below(2, 0))
                set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}});
            else
                set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}, {&F::sidetone, 0}});
            return fmT(f);

        case 0x4D20: case 0x4D50: case 0x5010: case 0x5020: case 0x5030: case 0x5060: case 0x5061: case 0x5070:
        case 0x5080:
            // The 0x4D10 ladder without microphoneBoost. The 0x5040 row repeats these values and
            // adds the FM reset, so a change to one raises the same question for the other.
            if (fw.below(4, 0)) return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 0}, {&F::edr, 0}});
            if (fw.below(4, 1)) return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::plc, 1}});
            if (fw.below(4, 2))
                return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::plc, 1},
                                              {&F::bitpoolRate, 1}});
            if (fw.below(5, 0))
                return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}});
            return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1},
                                          {&F::sidetone, 0}});

        case 0x4D21:
            // The one row that resets sidetone to 1; where other rows name sidetone they write 0.
            return set(f, {{&F::sidetone, 1}});

        case 0x4D75: case 0x5011:
            return set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1},
                                          {&F::sidetone, 0}});

        case 0x4D85:
            set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}, {&F::sidetone, 0}});
            return fmT(f);

        case 0x5040: case 0x5050:
            // Branches instead of returns, so that fmT runs for each firmware. For 4.1 the third
            // branch applies and sets both plc and bitpoolRate to 1; from 4.2 on plc is no longer
            // touched.
            if (fw.below(4, 0))
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 0}, {&F::edr, 0}});
            else if (fw.below(4, 1))
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::plc, 1}});
            else if (fw.below(4, 2))
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::plc, 1}, {&F::bitpoolRate, 1}});
            else if (fw.below(5, 0))
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}});
            else
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}, {&F::sidetone, 0}});
            return fmT(f);

        case 0x5210:
            // These two fields are reset by this row alone.
            return set(f, {{&F::radioTransmitGain, 15}, {&F::audioChannelTimeout, 5}});

        case 0x5410: case 0x5412: case 0x5414: case 0x5416: case 0x5418: case 0x5420:
            // The two bundles name different fields, so their order does not matter. A value that
            // departs from a bundle would have to be set after it, since the last write stays.
            bundleQ(f);
            bundleN(f);
            set(f, {{&F::bitpoolRate, 1}});
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0003}, {1, 0x0000}});
            // Both words are 0 after the caller's clear as well, so this states the factory value
            // without changing it.
            words(f.basicSettingVK1SmartVolumeControl, {{0, 0x0000}, {1, 0x0000}});
            return fmT(f);

        case 0x5424: case 0x5426: case 0x5428: case 0x5430: case 0x5432: case 0x5434: case 0x5436:
            // As in the 0x5410 row apart from hdVoice, which is 1, and bitpoolRate, which is not
            // reset.
            bundleQ(f);
            set(f, {{&F::fmStationGuide, 1}, {&F::hdVoice, 1}, {&F::audioSourcePriority, 0}, {&F::audioVelunde, 0}});
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0003}, {1, 0x0000}});
            words(f.basicSettingVK1SmartVolumeControl, {{0, 0x0000}, {1, 0x0000}});
            return fmT(f);

        case 0x5510:
            // Either test puts the record on the oldest set. Within it the secondary version
            // decides audioBoost: 0 below type 2 version 3, and 1 when just the 2.0 test held.
            // hdIntercom is left alone here, while bundleQ would set it to 1.
            if (fw.belowType2Secondary(3) || fw.below(2, 0)) {
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::bitpoolRate, 1},
                                {&F::sidetone, 0}, {&F::hushwellControl, 0}, {&F::audioBoost, fw.belowType2Secondary(3) ? 0 : 1}});
                // In the camera layout of word 0, 0x07C0 sets bits 6 to 10: speaker sound
                // recording, auto camera sleep, and the music, FM radio and intercom sources. The
                // phone source at bit 11 is off.
                words(f.basicSetting46QCamera, {{0, 0x07C0}, {1, 0x0000}});
                return fmT(f);
            }
            bundleQ(f);
            // Reached from 2.0 on. Versions 2.0 and 2.1 get bitpoolRate, 2.2 up to 3.0 also the
            // station guide. From 3.0 bundleN brings the guide with the audio extras, and
            // bitpoolRate keeps its value.
            if (fw.below(2, 2)) {
                set(f, {{&F::bitpoolRate, 1}});
            } else if (fw.below(3, 0)) {
                set(f, {{&F::bitpoolRate, 1}, {&F::fmStationGuide, 1}});
            } else {
                bundleN(f);
            }
            // Words 2 and 3 get factory values from 2.0 on, the same limit at which
            // compareBasicSetting46QCameraWith starts to include them. 0x0014 puts 1 in bits 2-3
            // (loop recording interval) and 1 in bits 4-5 (video microphone gain).
            words(f.basicSetting46QCamera, {{0, 0x07C0}, {1, 0x0000}, {2, 0x0014}, {3, 0x0000}});
            return fmT(f);

        case 0x5520:
            // Same shape as the 0x5510 row with limits of its own: type 2 version 1, and 1.1. From
            // 1.1 up to 2.0 the guide is set by itself; from 2.0 bundleN sets it.
            if (fw.belowType2Secondary(1) || fw.below(1, 1)) {
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::bitpoolRate, 1},
                                {&F::sidetone, 0}, {&F::hushwellControl, 0}, {&F::audioBoost, fw.belowType2Secondary(1) ? 0 : 1}});
            } else if (fw.below(2, 0)) {
                bundleQ(f);
                set(f, {{&F::bitpoolRate, 1}, {&F::fmStationGuide, 1}});
            } else {
                bundleQ(f);
                bundleN(f);
            }
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0003}, {1, 0x0000}});
            return fmT(f);

        case 0x5522: case 0x5536:
            set(f, {{&F::voicePrompt, 0}, {&F::bitpoolRate, 1}, {&F::hushwellControl, 0}, {&F::audioBoost, 0},
                            {&F::fmStationGuide, 1}});
            return fmT(f);

        case 0x5524:
            if (fw.below(2, 0)) {
                set(f, {{&F::voicePrompt, 0}, {&F::bitpoolRate, 1}, {&F::hushwellControl, 0}, {&F::audioBoost, 0},
                                {&F::fmStationGuide, 1}});
            } else {
                // bundleN sets fmStationGuide to 1 as the older branch does. What changes from 2.0
                // on is that the other audio extras go to 0 and bitpoolRate is no longer reset.
                bundleN(f);
                set(f, {{&F::voicePrompt, 0}, {&F::hushwellControl, 0}, {&F::audioBoost, 0}});
            }
            return fmT(f);

        case 0x5526:
            bundleQ(f);
            bundleN(f);
            set(f, {{&F::bitpoolRate, 1}});
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0003}, {1, 0x0000}});
            return fmT(f);

        case 0x5530:
            bundleQ(f);
            // bundleQ applies to each version. The station guide joins at 1.4 together with
            // hdVoice 0; from 2.0 bundleN covers both, and bitpoolRate is left as it is.
            if (fw.below(1, 4))
                set(f, {{&F::bitpoolRate, 1}});
            else if (fw.below(2, 0))
                set(f, {{&F::bitpoolRate, 1}, {&F::fmStationGuide, 1}, {&F::hdVoice, 0}});
            else
                bundleN(f);
            return fmT(f);

        case 0x5532:
            bundleQ(f);
            set(f, {{&F::bitpoolRate, 1}, {&F::fmStationGuide, 1}, {&F::hdVoice, 0}});
            return fmT(f);

        case 0x5550:
            // intercomVOX, handsfreeVOX and sidetone are not reset here, so bundleQ would write
            // too much. From 2.0 on hdIntercom and bitpoolRate drop out as well.
            if (fw.below(2, 0)) {
                set(f, {{&F::voicePrompt, 0}, {&F::bitpoolRate, 1}, {&F::hushwellControl, 0}, {&F::audioBoost, 1},
                                {&F::hdIntercom, 1}, {&F::fmStationGuide, 1}});
            } else {
                bundleN(f);
                set(f, {{&F::voicePrompt, 0}, {&F::hushwellControl, 0}, {&F::audioBoost, 1}});
            }
            return fmT(f);

        case 0x5560: case 0x5562:
            set(f, {{&F::fmStationGuide, 1}});
            return fmT(f);

        case 0x5570:
            bundleQ(f);
            bundleN(f);
            return fmT(f);

        case 0x5576:
            // The list below holds the values of bundleQ except audioBoost, which is 0.
            // autoStartRecording is reset in this row alone.
            bundleN(f);
            set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::sidetone, 0},
                            {&F::hushwellControl, 0}, {&F::audioBoost, 0}, {&F::hdIntercom, 1}, {&F::autoStartRecording, 0}});
            return fmT(f);

        case 0x5580:
            bundleQ(f);
            if (fw.below(2, 0))
                set(f, {{&F::bitpoolRate, 1}, {&F::fmStationGuide, 1}});
            else
                bundleN(f);
            return fmT(f);

        case 0x5610: case 0x5611: case 0x5612: case 0x5620: case 0x5621:
            // The oldest set does not fit bundleQ: audioBoost is 0 and hdIntercom is not written
            // at all. From 1.1 bundleQ applies, and from 2.0 bitpoolRate gives way to the audio
            // extras.
            if (fw.below(1, 1)) {
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::bitpoolRate, 1},
                                {&F::sidetone, 0}, {&F::hushwellControl, 0}, {&F::audioBoost, 0}});
            } else if (fw.below(2, 0)) {
                bundleQ(f);
                set(f, {{&F::bitpoolRate, 1}});
            } else {
                bundleQ(f);
                bundleN(f);
            }
            return fmT(f);

        case 0x5622: case 0x5624:
            // bundleN and the list below share no field, so it can run first. sidetone is not in
            // the list and keeps its value, unlike in rows that use bundleQ.
            if (!fw.below(2, 0)) bundleN(f);
            set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::bitpoolRate, 1},
                            {&F::hushwellControl, 0}, {&F::audioBoost, 1}, {&F::hdIntercom, 1}});
            // Below 1.1 the sensitivity words stay at the caller's 0; from 1.1 word 0 is 0x0002.
            if (!fw.below(1, 1)) words(f.basicSetting46VVOXSensitivity, {{0, 0x0002}, {1, 0x0000}});
            words(f.basicSettingVK1SmartVolumeControl, {{0, 0x0000}, {1, 0x0000}});
            return fmT(f);

        case 0x5623:
            bundleQ(f);
            set(f, {{&F::bitpoolRate, 1}});
            // From 1.1 three of bundleN's four values are written; fmStationGuide is left out and
            // keeps the record's value.
            if (!fw.below(1, 1)) {
                set(f, {{&F::hdVoice, 0}, {&F::audioSourcePriority, 0}, {&F::audioVelunde, 0}});
                words(f.basicSetting46VVOXSensitivity, {{0, 0x0002}, {1, 0x0000}});
            }
            return fmT(f);

        case 0x5710:
            bundleQ(f);
            set(f, {{&F::bitpoolRate, 1}});
            // Version 1.1 keeps the record's station guide setting; 1.2 resets it to 1.
            if (!fw.below(1, 2)) set(f, {{&F::fmStationGuide, 1}});
            return fmT(f);

        case 0x5720: case 0x5722:
            bundleQ(f);
            set(f, {{&F::bitpoolRate, 1}, {&F::fmStationGuide, 1}});
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0003}, {1, 0x0000}});
            return fmT(f);

        case 0x5910: case 0x5920:
            bundleQ(f);
            set(f, {{&F::bitpoolRate, 1}});
            return fmT(f);

        case 0x6000:
            return set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}, {&F::bitpoolRate, 1}, {&F::sidetone, 0}});

        case 0x6010: case 0x6012:
            bundleQ(f);
            set(f, {{&F::bitpoolRate, 1}, {&F::smartNaviSystem, 0}});
            // Words 0 and 1 are not listed and stay 0. Read through the Ess and mic gain
            // accessors, 0x0068 gives status 0, sensitivity 2 and gain 3.
            words(f.basicSetting82T, {{2, 0x0068}, {3, 0x0000}});
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0002}, {1, 0x0000}});
            return fmS(f);

        case 0x6014: case 0x6016: case 0x6018: case 0x6026:
            bundleQ(f);
            set(f, {{&F::bitpoolRate, 1}, {&F::smartNaviSystem, 0}});
            // 0x006B is 0x0068 with bits 0 and 1 set, which the Ess status accessor reads as 3
            // instead of 0.
            words(f.basicSetting82T, {{2, 0x006B}, {3, 0x0000}});
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0002}, {1, 0x0000}});
            return fmS(f);

        case 0x6020: case 0x6022: case 0x6024:
            set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::sidetone, 0},
                            {&F::hushwellControl, 0}, {&F::smartNaviSystem, 0}});
            // Unlike the rows around it, this one resets neither the FM fields nor bitpoolRate,
            // and basicSetting82T stays cleared.
            return words(f.basicSetting46VVOXSensitivity, {{0, 0x0002}, {1, 0x0000}});

        // The braces give word2 its own scope: without them the later case labels would jump past
        // its initialisation, which C++ rejects.
        case 0x6028: case 0x6030: case 0x6032: case 0x6034: case 0x6036: {
            bundleQ(f);
            set(f, {{&F::bitpoolRate, 1}, {&F::audioVelunde, 0}, {&F::autoOnOff, 1}, {&F::smartNaviSystem, 0}});
            // 0x6034 gets 0x0068, 0x6036 gets 0x0063 and the other three get 0x006B. The
            // sensitivity bits of 0x0063 are 0, which getEssSensitivity reports as 2, the same as
            // for 0x006B; a comparison of the raw words still tells the two apart.
            const int32_t word2 = device == 0x6034 ? 0x0068 : (device == 0x6036 ? 0x0063 : 0x006B);
            words(f.basicSetting82T, {{2, word2}, {3, 0x0000}});
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0002}, {1, 0x0000}});
            return fmS(f);
        }

        case 0x6038: case 0x6039:
            // hdVoice is 1 below, so bundleN does not fit. smartNaviSystem2, autoOff and simpleUI
            // are reset in this row alone.
            bundleQ(f);
            set(f, {{&F::fmStationGuide, 1}, {&F::hdVoice, 1}, {&F::audioSourcePriority, 0}, {&F::audioVelunde, 0},
                            {&F::smartNaviSystem2, 0}, {&F::autoOff, 0}, {&F::simpleUI, 1}});
            return fmT(f);

        case 0x6110: case 0x6111: case 0x6120: case 0x6121:
            return set(f, {{&F::edr, 0}, {&F::bitpoolRate, 1}, {&F::sidetone, 0}, {&F::hushwellControl, 0}});

        case 0x6112:
            // The 0x5570 values plus the VOX sensitivity words.
            bundleQ(f);
            bundleN(f);
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0003}, {1, 0x0000}});
            return fmT(f);

        case 0x6114:
            set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::sidetone, 0},
                            {&F::hushwellControl, 0}, {&F::audioBoost, 1}, {&F::fmStationGuide, 1}});
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0003}, {1, 0x0000}});
            return fmT(f);

        case 0x6210:
            // sidetone is not reset in either branch. From 2.0 bundleN takes over the guide and
            // adds the audio extras, while bitpoolRate is left as it is; the remaining switches
            // are the same on both sides.
            if (fw.below(2, 0)) {
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::bitpoolRate, 1},
                                {&F::hushwellControl, 0}, {&F::audioBoost, 1}, {&F::hdIntercom, 1}, {&F::fmStationGuide, 1}});
            } else {
                bundleN(f);
                set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::hushwellControl, 0},
                                {&F::audioBoost, 1}, {&F::hdIntercom, 1}});
            }
            return fmT(f);

        case 0x6320: case 0x6330: case 0x6335:
            return set(f, {{&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::hushwellControl, 0}, {&F::hdIntercom, 1},
                                          {&F::hdVoice, 1}});

        case 0x6400:
            bundleN(f);
            set(f, {{&F::intercomVOX, 0}, {&F::handsfreeVOX, 1}, {&F::voicePrompt, 0}, {&F::hushwellControl, 0},
                            {&F::audioBoost, 1}, {&F::hdIntercom, 1}});
            words(f.basicSetting46VVOXSensitivity, {{0, 0x0002}, {1, 0x0000}});
            return fmT(f);

        case 0x6420: case 0x6440: case 0x6450: case 0x6460: case 0x6470: case 0x6480: case 0x6490:
            return set(f, {{&F::handsfreeVOX, 1}, {&F::edr, 0}});

        case 0x6461: case 0x6481: case 0x6491: case 0x6620:
            // The set of the 0x3300 row with backgroundVolume 4 added; no FM reset follows.
            bundleQ(f);
            return set(f, {{&F::fmStationGuide, 1}, {&F::hdVoice, 1}, {&F::audioSourcePriority, 0}, {&F::audioVelunde, 0},
                                          {&F::backgroundVolume, 4}});

        case 0x6500: case 0x6510:
            // Word 1 is 0x1980 here rather than 0x0583, that is bits 7, 8, 11 and 12.
            words(f.basicSetting82T, {{0, 0x1C21}, {1, 0x1980}});
            return fmT(f);

        case 0x6800: case 0x6801: case 0x6802: case 0x6803: case 0x6804: case 0x6805: case 0x6808: case 0x6810:
        case 0x6811: case 0x6812: case 0x6814: case 0x6815: case 0x6816: case 0x6817: case 0x6821: case 0x6822:
        case 0x6823: case 0x6824: case 0x6825: case 0x6828: case 0x6829: case 0x6831: case 0x6834: case 0x6835:
        case 0x6836: case 0x6837: case 0x6839: case 0x6840: case 0x6841: case 0x6842: case 0x6843: case 0x6849:
        case 0x684A: case 0x684B: case 0x684C: case 0x684E: case 0x684F: case 0x6850: case 0x6851: case 0x6856:
        case 0x6A01: case 0x6A02: case 0x6A03: case 0x6A04: case 0x6A05: case 0x6A06: case 0x6A07: case 0x6A09:
        case 0x6A0A: case 0x6A0C: case 0x6A0D: case 0x6A0E: case 0x6A0F: case 0x6A10: case 0x6A11: case 0x6A13:
        case 0x6A14: case 0x6A15: case 0x6A18: case 0x6A19: case 0x6A1D: case 0x6A82: case 0x6A83: case 0x6A86:
            // Words alone: switches and FM fields keep their values for this whole group.
            return words(f.basicSetting82T, {{0, 0x0003}, {1, 0x2200}});

        case 0x6806:
            words(f.basicSetting82T, {{0, 0x0003}, {1, 0x2200}});
            // This product also resets RDS. Going through fmT instead would clear its presets,
            // frequency and region too.
            return set(f, {{&F::fmRadioRDS, 0}});

        case 0x6838: case 0x684D:
            // 0x020B is the 0x0003 of the group above with bits 3 and 9 added.
            return words(f.basicSetting82T, {{0, 0x020B}, {1, 0x2200}});

        case 0x6A85:
            set(f, {{&F::TROLKFMRadio, 1}, {&F::TROLKSmartphoneConnet, 1}});
            return words(f.basicSetting82T, {{0, 0x0003}, {1, 0x2200}});

        default:
            return;  // not in the catalogue: no factory values
    }
}
// clang-format on

}  // namespace

// Resets the record in place to the factory state of the given product and version. Fields the row
// does not name keep their values, so the result depends on what the record held before. The
// record's own version has to be set first, since some rows test it.
void KUVOBluetoothDeviceData::initializeObjectWithDevice_VersionMajor_Minor(int32_t device, int32_t major,
                                                                            int32_t minor) {
    // The clear has to come before the row, because the rows list single words. Without it an
    // unlisted word would keep its old value.
    f_.basicSetting82T.fill(0);
    f_.basicSetting46VVOXSensitivity.fill(0);
    f_.basicSettingVK1SmartVolumeControl.fill(0);
    f_.basicSetting46QCamera.fill(0);
    applyFactoryRow(f_, device, Firmware{*this, major, minor});
    // Runs for each product, including those without a factory row.
    initializeSpeedDialObjectWithDevice_VersionMajor_Minor(device, major, minor);
}

// A smaller reset for the FM radio: region, presets and RDS. The settings words, switches, current
// frequency, current preset and magic code are not written here.
void KUVOBluetoothDeviceData::initializeSecondObjectWithDevice_VersionMajor_Minor(int32_t device, int32_t major,
                                                                                  int32_t minor) {
    // Region 1 needs both the product and firmware 1.1 or later: 0x4210 at 1.0 gives 0 and at 1.1
    // gives 1, matching the factory row of that product.
    const bool region1 =
        device == 0x4210 && compareVersionUpToMinorMajor_Minor_WithMajor_Minor(major, minor, 1, 1) >= 0;
    setFmRadioRegion(region1 ? 1 : 0);
    // The count follows the record's own deviceRecognized, not the device argument, so the record
    // has to carry its product code before the call. A six-preset product keeps the entries from
    // index 6 on.
    const size_t presets = vl::isSixPresetProduct(f_.deviceRecognized) ? 6 : 10;
    for (size_t i = 0; i < presets; ++i) f_.fmRadioPresets[i] = 0;
    f_.fmRadioRDS = 0;
}

// The arguments are unnamed because the result is the same for each product and version.
void KUVOBluetoothDeviceData::initializeSpeedDialObjectWithDevice_VersionMajor_Minor(int32_t, int32_t, int32_t) {
    for (auto& dial : f_.speedDial) dial = std::string();
}

// Builds the factory counterpart of the source as a separate record, returned by value; the source
// is const and stays as it is.
KUVOBluetoothDeviceData KUVOBluetoothDeviceData::makeDefaultDataWithSource(const KUVOBluetoothDeviceData& source) {
    KUVOBluetoothDeviceData record;
    // The order matters: a copy made after the reset could overwrite the factory values, and some
    // rows test the version held by the record itself. Fields that the row does not name end up as
    // the copy left them.
    record.copyWithSource_version(source, true);
    record.initializeObjectWithDevice_VersionMajor_Minor(source.deviceRecognized(), source.deviceVersionMajor(),
                                                         source.deviceVersionMinor());
    return record;
}

KUVOBluetoothDeviceData KUVOBluetoothDeviceData::makeDefaultSecondDataWithSource(
    const KUVOBluetoothDeviceData& source) {
    KUVOBluetoothDeviceData record;
    // Copied first because the reset below takes the preset count from the record's own product
    // code.
    record.copyWithSource_version(source, true);
    record.initializeSecondObjectWithDevice_VersionMajor_Minor(source.deviceRecognized(), source.deviceVersionMajor(),
                                                               source.deviceVersionMinor());
    return record;
}

// Gives a copy of the source with empty speed dials; product and version are passed along but do
// not affect the result.
KUVOBluetoothDeviceData KUVOBluetoothDeviceData::makeDefaultSpeedDialDataWithSource(
    const KUVOBluetoothDeviceData& source) {
    KUVOBluetoothDeviceData record;
    record.copyWithSource_version(source, true);
    record.initializeSpeedDialObjectWithDevice_VersionMajor_Minor(
        source.deviceRecognized(), source.deviceVersionMajor(), source.deviceVersionMinor());
    return record;
}
