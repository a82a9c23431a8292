/*
 * Decides whether the settings page holds edits worth saving, by comparing its working copy with
 * the record read from the headset. The product code picks a family, and the family picks which
 * groups of settings count; an edit outside those groups is ignored. The tests run from top to
 * bottom and the first family that contains the code gives the answer, so moving a block can
 * change the result for a code that belongs to two of them. Nothing is modified.
 */
#include "settings/settings_change_detection.h"

#include "products/record_products.h"
#include "products/settings_products.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {

namespace {

// The comparison terms, each working copy against the headset's record.
struct Terms {
    // data is the headset's record and cur the page's working copy. Both are references, so a
    // Terms must not outlive the call that made it.
    const KUVOBluetoothDeviceData& data;
    const KUVOBluetoothDeviceData& cur;
    bool s() const { return cur.getSettings40() != data.getSettings40(); }
    bool ss() const { return cur.getSettings40Second() != data.getSettings40Second(); }
    bool t() const { return cur.getSettingsTROLK() != data.getSettingsTROLK(); }
    // This and the three terms after it use comparison functions that give 0 for equal groups,
    // hence the test against 0.
    bool words() const { return cur.compareBasicSetting82TWith(data) != 0; }
    bool vox() const { return cur.compareBasicSetting46VVOXSensitivityWith(data) != 0; }
    bool volume() const { return cur.compareBasicSettingVK1SmartVolumeControlWith(data) != 0; }
    bool camera() const { return cur.compareBasicSetting46QCameraWith(data) != 0; }
    // Asks the headset's record, not the working copy, so the firmware actually read decides. Only
    // major and minor count: below(4, 0) holds for 3.9 and fails for 4.0.
    bool below(int major, int minor) const { return data.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0; }
};

}  // namespace

// clang-format off
bool isSettingsChanged(int target, const KUVOBluetoothDeviceData& data, const KUVOBluetoothDeviceData& dataCurrent) {
    // The initialisers follow the member order, record first. Swapped, the version tests would
    // read the working copy's firmware.
    const Terms x{data, dataCurrent};
    // Products whose edits all show up in the one settings value. A pair in inner braces stands
    // for a range of codes.
    if (inCodes(target, {0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x3050,
                         0x3060, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, {0x4110, 0x4113}, 0x4120, 0x4D05, 0x4D15,
                         0x4D21, 0x4D35, 0x4D45, 0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5011, 0x5522, 0x5524, 0x5530,
                         0x5532, 0x5536, 0x5550, 0x5560, 0x5562, {0x5610, 0x5612}, 0x5620, 0x5621, 0x5710, 0x5910,
                         0x5920, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121, 0x6210, 0x6420, 0x6430, 0x6440, 0x6450,
                         0x6460, 0x6470, 0x6480, 0x6490}))
        return x.s();
    // Products compared through the packed words alone; a difference in the settings value does
    // not count for them.
    if (inCodes(target, {0x2030,           0x3110,           0x3112,           0x3114,           0x3116,
                         0x3118,           0x3124,           0x3126,           0x3128,           0x3132,
                         0x3134,           0x3136,           0x3140,           0x3144,           0x3146,
                         0x3148,           0x3152,           0x3154,           0x3156,           0x3161,
                         0x3170,           {0x3210, 0x321A}, 0x321C,           0x321D,           0x3223,
                         0x3232,           0x3233,           0x3240,           0x3260,           0x3264,
                         0x3310,           0x3320,           0x3330,           0x3500,           0x3540,
                         0x3560,           0x3570,           0x3800,           0x3802,           0x3900,
                         0x4210,           0x4310,           0x4330,           0x4410,           0x4430,
                         0x4510,           0x4530,           0x4610,           0x4D06,           0x4D16,
                         0x4D76,           0x4D86,           0x6500,           0x6510,           {0x6800, 0x6806},
                         0x6808,           {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821, 0x6825}, 0x6828,
                         0x6829,           0x6831,           {0x6834, 0x683A}, {0x6840, 0x6843}, {0x6846, 0x6853},
                         0x6856,           {0x6A01, 0x6A07}, 0x6A09,           0x6A0A,           {0x6A0C, 0x6A11},
                         {0x6A13, 0x6A15}, 0x6A18,           0x6A19,           0x6A1D,           0x6A82,
                         0x6A83,           0x6A86,
                         // Saved with 0x3161 (key 0x36, packed words 0 and 1).
                         0x3150}))
        return x.words();
    // Products that use both stores, so a change in either one is enough.
    if (inCodes(target, {0x3052, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x321B, 0x3300, {0x3340, 0x3343}, 0x3350,
                         0x3360, 0x3370, 0x3380, 0x3400, 0x3410, 0x3420, 0x3430, 0x3701, 0x4023, 0x4025, 0x4050,
                         {0x5440, 0x5446}, 0x5451, 0x5534, 0x5538, 0x5552, 0x5553, 0x5564, 0x5570, 0x5580,
                         {0x5589, 0x5598}, 0x5630, 0x5632, 0x6042, 0x6043, 0x6310, 0x6320, 0x6330, 0x6335, 0x6900,
                         0x6910}))
        return x.s() || x.words();
    if (is62VProduct(target)) return x.t() || x.words();
    if (inCodes(target, {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5040, 0x5050, 0x5060,
                         0x5061, 0x5070, 0x5080})) {
        // Firmware before 4.0 is compared field by field on three settings, from 4.0 on by the
        // whole settings value. On a 3.9 unit, an edit to anything but these three therefore
        // reports no change.
        if (x.below(4, 0))
            return dataCurrent.intercomVOX() != data.intercomVOX() ||
                   dataCurrent.handsfreeVOX() != data.handsfreeVOX() || dataCurrent.edr() != data.edr();
        return x.s();
    }
    // Only these two fields count for this code; the settings value is not consulted.
    if (target == 0x5210)
        return dataCurrent.radioTransmitGain() != data.radioTransmitGain() ||
               dataCurrent.audioChannelTimeout() != data.audioChannelTimeout();
    // This set and the next differ only in the packed words, which the second also compares.
    if (is5410SetProduct(target)) return x.s() || x.vox() || x.volume();
    if (is5424SetProduct(target)) return x.s() || x.words() || x.vox() || x.volume();
    if (target == 0x5510) return x.s() || x.camera();
    if (inCodes(target, {0x5520, 0x5526, 0x5720, 0x5722, 0x6020, 0x6022, 0x6024, 0x6112, 0x6114, 0x6400}))
        return x.s() || x.vox();
    if (target == 0x5576) return x.s() || x.ss();
    // VOX sensitivity joins in from firmware 1.1: on a 1.0 unit a VOX edit alone returns false, on
    // 1.1 it returns true. The next product follows the same rule without the volume term.
    if (hasSmartVolumeKey(target)) return x.s() || x.volume() || (!x.below(1, 1) && x.vox());
    if (target == 0x5623) return x.s() || (!x.below(1, 1) && x.vox());
    if (isSixPresetProduct(target)) return x.s() || x.words() || x.vox();
    // The second settings value is compared here and for 0x5576, and for no other family.
    if (is6038SetProduct(target)) return x.s() || x.ss() || x.words() || x.vox();
    if (isBackgroundVolumeProduct(target))
        return x.s() || x.words() || dataCurrent.backgroundVolume() != data.backgroundVolume();
    // Compares the two switches singly, so other differences in the record leave the answer false.
    if (target == 0x6A85)
        return dataCurrent.TROLKFMRadio() != data.TROLKFMRadio() ||
               dataCurrent.TROLKSmartphoneConnet() != data.TROLKSmartphoneConnet();
    return false;
}
// clang-format on

}  // namespace vl
