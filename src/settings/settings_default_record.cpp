/*
 * Turns a factory record into the defaults for one particular headset. A single if/else chain
 * picks the branch for the product code; the branch first copies chosen packed words from the
 * headset's record `data` into `d`, then gives some settings fixed values. That order matters: a
 * setter whose field lies in a copied word would be undone if the copy came later. Three short
 * lambdas hold the setting groups and the copying that several branches share, and a fourth
 * compares the firmware version. The result tells the caller whether to use `d` at all.
 */
#include "settings/settings_default_record.h"

#include <initializer_list>

#include "link/link_log.h"
#include "products/record_products.h"
#include "products/settings_products.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {

// What is written to `d` is either a constant or read from `data`, not computed from what `d` held
// before, which is why a repeated call changes nothing more.
bool prepareDefaultRecord(int c, const KUVOBluetoothDeviceData& data, KUVOBluetoothDeviceData& d) {
    // Takes each listed word whole, at the same index: copy({3, 4}) replaces words 3 and 4 of `d`
    // and leaves its other words as the factory record had them.
    auto copy = [&](std::initializer_list<int> words) {
        for (int w : words) d.setBasicSetting82At_with(w, data.basicSetting82T(w));
    };
    // The version tested is the headset's, not the factory record's. from(2, 5) holds at 2.5 and
    // above, so also at 3.0.
    auto from = [&](int major, int minor) { return data.compareVersionUpToMinorWithMajor_Minor(major, minor) >= 0; };
    // Settings of the 74-series defaults, in the combinations the families use.
    auto hdVoiceEq = [&] {
        d.SetBasicSetting74THDVoice(1);
        d.SetBasicSetting74Equalizer(0);
    };
    auto assistantBoostReach = [&] {
        d.SetBasicSettingVoiceAssistant(1);
        d.SetBasicSetting62WAudioBoost(0);
        d.SetBasicSettingMeshReachOut(1);
    };

    // These units leave their first two settings words in the debug log.
    if (inCodes(c, {0x5595, 0x5596, 0x5598}))
        linkLog("ARABIC %X %X\n", static_cast<unsigned>(data.basicSetting82T(0)),
                static_cast<unsigned>(data.basicSetting82T(1)));

    // The first matching branch wins and the rest are skipped, so a code added to two lists takes
    // the earlier one. Check the set functions further down as well as the literal lists before
    // adding a code.
    if (c == 0x3128) {
        copy({3});
        d.SetBasicSettingQ7PinwaMeshPublicChannel(1);
    } else if (c == 0x3214) {
        copy({3});
        // Below 2.5 this product gets only word 3 from the headset; voice assistant and reach-out
        // then keep the factory record's values.
        if (from(2, 5)) {
            d.SetBasicSettingVoiceAssistant(1);
            d.SetBasicSettingMeshReachOut(1);
        }
    } else if (inCodes(c, {0x3211, 0x3215, 0x3217, 0x3260, 0x3900})) {
        copy({3, 4});
        hdVoiceEq();
        d.SetBasicSettingMeshReachOut(1);
    } else if (inCodes(c, {0x3148, 0x3154})) {
        copy({3, 5});
        hdVoiceEq();
        assistantBoostReach();
    } else if (c == 0x321A) {
        copy({3, 4});
        // The setter stores its argument plus 8: this keeps the headset's raw field.
        d.SetBasicSetting74SpeakerAccessorySelect(data.GetBasicSetting74SpeakerAccessorySelect() - 8);
        assistantBoostReach();
        d.SetBasicSetting62WAudioVelundeVolumeManagement(0);
        d.SetBasicSetting62WAudioVelundeSensitivity(3);
        hdVoiceEq();
    } else if (inCodes(c, {0x3212, 0x3216, 0x3219})) {
        copy({3, 5});
        assistantBoostReach();
    } else if (inCodes(c, {0x3132, 0x3134, 0x3210, 0x3218, 0x321C, 0x3232, 0x3233, 0x3264, 0x3223})) {
        copy({3, 4});
        hdVoiceEq();
        assistantBoostReach();
    } else if (inCodes(c, {0x3156, 0x3170, 0x3213, 0x3240, 0x3310, 0x3320, 0x3330})) {
        copy({3});
        hdVoiceEq();
        d.SetBasicSettingMeshReachOut(1);
    } else if (c == 0x321D) {
        copy({3});
        hdVoiceEq();
    } else if (c == 0x3110) {
        copy({3});
        // Firmware below 3.1 still gets word 3 but keeps the factory values of these two settings.
        if (from(3, 1)) {
            d.SetBasicSetting62Equalizer(0);
            d.SetBasicSetting62WMeshReachOut(0);
        }
    } else if (c == 0x3146) {
        copy({3});
        d.SetBasicSetting62WHDSpeakerAccessory(0);
        d.SetBasicSetting62Equalizer(0);
    } else if (is62VProduct(c)) {
        copy({3});
        d.setTROLKFMRadio(1);
        d.setTROLKSmartphoneConnet(1);
    } else if (inCodes(c, {0x3116, 0x3118, 0x3124, 0x3126, 0x3136, 0x3140, 0x3144, 0x3152, 0x3800, 0x3802})) {
        copy({3});
    } else if (is62WPackedProduct(c)) {
        copy({0, 1});
        d.SetBasicSetting62WVOXPhone(1);
        d.SetBasicSettingEDR(0);
        d.SetBasicSetting62WHighQulityA2DP(1);
        d.SetBasicSetting62WSidetone(0);
    } else if (is3112SetProduct(c)) {
        // Unlike 0x3110, the version test here also covers the copy: below 3.0 `d` stays entirely
        // as it was, yet the function still returns true.
        if (from(3, 0)) {
            copy({3});
            d.SetBasicSetting62WHDSpeakerAccessory(0);
            d.SetBasicSetting62Equalizer(0);
        }
    } else if (inCodes(c, {0x5552, 0x5553, 0x5630, 0x5632})) {
        copy({1});
        d.SetBasicSettingQCCAudioEqualizer(0);
        d.SetBasicSetting74THDVoice(0);
    } else if (is6042SetProduct(c)) {
        copy({1});
        d.SetBasicSettingQCCAudioEqualizer(0);
        d.SetBasicSettingQccAutoOff(1);
        d.SetBasicSettingVELKORNVOXSensitivity(3);
    } else if (inCodes(c, {0x3052,           0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x321B, 0x3300, {0x3340, 0x3343},
                           0x3350,           0x3360, 0x3370, 0x3380, 0x3400, 0x3410, 0x3420, 0x3430, 0x3701,
                           0x4023,           0x4025, 0x5424, 0x5428, 0x5430, 0x5432, 0x5434, 0x5436, 0x5441,
                           0x5442,           0x5444, 0x5445, 0x5451, 0x5534, 0x5538, 0x5570, 0x5580, 0x5589,
                           {0x5590, 0x5594}, 0x5597, 0x6038, 0x6039, 0x6310, 0x6900, 0x6910, 0x5596})) {
        copy({1});
        d.SetBasicSetting9TEqualizer(0);
    } else if (inCodes(c, {0x5440, 0x5443, 0x5446})) {
        copy({1});
        d.SetBasicSetting9TEqualizer(0);
        d.SetBasicSettingVELKORNVOXSensitivity(3);
    } else if (isBackgroundVolumeProduct(c)) {
        copy({1});
        d.setBackgroundVolume(4);
    } else if (inCodes(c, {0x5595, 0x5598})) {
        // These two codes are cut out of the 0x5590 to 0x5597 run above because they take word 2
        // from the headset where their neighbours take word 1.
        copy({2});
        d.SetBasicSetting9TEqualizer(0);
    } else if (inCodes(c, {0x3150, 0x3161, 0x6320, 0x6330, 0x6335})) {
        copy({1});
    } else if (c == 0x4210) {
        copy({4});
    } else if (is6821SetProduct(c)) {
        copy({2});
        d.SetBasicSettingAirohaAutoOnOff(1);
    } else if (c == 0x6806) {
        copy({2});
        d.SetBasicSettingAirohaFMStation(1);
    } else if (inCodes(c, {{0x6800, 0x6805}, 0x6808, {0x6810, 0x6812}, 0x6815, 0x6817, 0x6822, 0x6828, 0x6835,
                           0x6838,           0x6842, {0x684D, 0x684F}, 0x6A01, 0x6A04, 0x6A09, 0x6A0C, 0x6A0E,
                           0x6A0F,           0x6A10, 0x6A11,           0x6A13, 0x6A14, 0x6A19, 0x6A85})) {
        copy({2});
    } else if (inCodes(c, {0x6816, 0x6823, 0x6829,           0x6831,           0x6834,
                           0x6836, 0x6837, 0x6839,           0x683A,           0x6840,
                           0x6841, 0x6843, {0x6846, 0x684A}, 0x684C,           {0x6851, 0x6853},
                           0x6856, 0x6A02, 0x6A03,           {0x6A05, 0x6A07}, 0x6A0A,
                           0x6A0D, 0x6A15, 0x6A18,           0x6A1D,           0x6A82,
                           0x6A83, 0x6A86})) {
        // Nothing has been written to `d` at this point. These codes need their own branch, since
        // a code found in no list would end in the true below.
        return false;
    } else if (inCodes(c, {0x6814, 0x6824, 0x6850})) {
        copy({2});
        d.SetBasicSettingAirohaAdaptiveLight(1);
    }
    // Also reached by a code that no branch names; its factory record is then applied unchanged.
    return true;
}

}  // namespace vl
