/*
 * Table-driven checks of vl::isSettingsChanged. Each row pairs a product and firmware version with
 * one edit and says whether that edit must count as a change. The parameterised test builds the
 * headset's record, copies it, applies the edit to the copy and compares the answer with the row.
 * A separate test covers the case where the two records claim different firmware versions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "record_fixture.h"
#include "settings/settings_change_detection.h"

namespace {

using Edit = std::function<void(KUVOBluetoothDeviceData&)>;

// A row with changed set to false matters as much as one with true: it pins a field the comparison
// must leave out for that product. Two rows with the same edit on either side of a version pin a
// threshold, such as 0x5623 at 1.0 and 1.1.
struct Case {
    const char* name;
    int product;
    int major, minor;
    Edit edit;
    bool changed;
};

void flipEdr(KUVOBluetoothDeviceData& r) { r.setEdr(r.edr() ? 0 : 1); }
void flipIntercomVox(KUVOBluetoothDeviceData& r) { r.setIntercomVOX(r.intercomVOX() ? 0 : 1); }
void voxWords(KUVOBluetoothDeviceData& r) {
    r.setBasicSetting46VVOXSensitivity_with(0, r.basicSetting46VVOXSensitivityAt(0) + 1);
}
void volumeWords(KUVOBluetoothDeviceData& r) {
    r.setBasicSettingVK1SmartVolumeControl_with(1, r.basicSettingVK1SmartVolumeControlAt(1) + 1);
}
// Word 9 of the packed words: no family writes that many, it still counts.
void packedWord9(KUVOBluetoothDeviceData& r) {
    r.setBasicSettingAmbriqChannel_with(9, r.basicSettingAmbriqChannelAt(9) ^ 0x40);
}
// Any gain other than 12 becomes 12, and 12 becomes 17, so the edit asks for a different value
// whatever the record starts with.
void transmitGain(KUVOBluetoothDeviceData& r) { r.setRadioTransmitGain(r.radioTransmitGain() == 12 ? 17 : 12); }
void trolkRadio(KUVOBluetoothDeviceData& r) { r.setTROLKFMRadio(r.TROLKFMRadio() ? 0 : 1); }
void flipSidetone(KUVOBluetoothDeviceData& r) { r.setSidetone(r.sidetone() ? 0 : 1); }
void backgroundVolume(KUVOBluetoothDeviceData& r) { r.setBackgroundVolume(r.backgroundVolume() + 1); }

const Case kCases[] = {
    {"TVQ10 below 4.0 counts the EDR switch", 0x4D10, 3, 9, flipEdr, true},
    {"TVQ10 below 4.0 counts the intercom VOX switch", 0x4D10, 3, 9, flipIntercomVox, true},
    {"TVQ10 from 4.0 counts EDR through the settings word", 0x4D10, 4, 0, flipEdr, true},
    {"TVQ10 below 4.0 ignores sidetone", 0x4D10, 3, 9, flipSidetone, false},
    {"0x5210 ignores EDR", 0x5210, 1, 0, flipEdr, false},
    {"0x5210 counts the transmit gain", 0x5210, 1, 0, transmitGain, true},
    {"0x5623 below 1.1 ignores the VOX words", 0x5623, 1, 0, voxWords, false},
    {"0x5623 from 1.1 counts the VOX words", 0x5623, 1, 1, voxWords, true},
    {"0x5622 counts the volume words", 0x5622, 1, 0, volumeWords, true},
    {"0x5310 is in no family", 0x5310, 1, 0, flipEdr, false},
    {"firmware management codes are in no family", 0xCD10, 1, 0, packedWord9, false},
    {"82T products compare every packed word", 0x4310, 1, 0, packedWord9, true},
    {"0x3150 counts the packed words it saves with 0x3161", 0x3150, 1, 0, packedWord9, true},
    {"0x6A85 counts the TROLK radio switch", 0x6A85, 1, 0, trolkRadio, true},
    {"0x6A85 ignores the packed words", 0x6A85, 1, 0, packedWord9, false},
    {"0x6461 counts the background volume", 0x6461, 1, 0, backgroundVolume, true},
    {"S-only families ignore the packed words", 0x2010, 1, 0, packedWord9, false},
    {"S-only families count EDR", 0x2010, 1, 0, flipEdr, true},
};

class ChangeDetection : public ::testing::TestWithParam<Case> {};

TEST_P(ChangeDetection, ComparesWhatTheFamilySaves) {
    const Case& c = GetParam();
    const KUVOBluetoothDeviceData data = recordFor(c.product, c.major, c.minor);
    KUVOBluetoothDeviceData current = data;
    // Without this check, a comparison that reported a change for identical records would pass
    // every row that expects true.
    EXPECT_FALSE(vl::isSettingsChanged(c.product, data, current)) << "an untouched copy is never changed";
    c.edit(current);
    EXPECT_EQ(vl::isSettingsChanged(c.product, data, current), c.changed);
}

INSTANTIATE_TEST_SUITE_P(ByFamily, ChangeDetection, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    // gtest accepts only letters, digits and underscores here and needs unique names, so two row
    // names must not differ in punctuation alone. "TVQ10 below 4.0" becomes "TVQ10_below_4_0".
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(ChangeDetectionVersions, ThresholdIsTheHeadsetsFirmwareNotTheCopys) {
    // The working copy claims newer firmware; the record read from the headset decides.
    const KUVOBluetoothDeviceData data = recordFor(0x5623, 1, 0);
    KUVOBluetoothDeviceData current = data;
    current.setDeviceVersionMajor_Minor(1, 1);
    // The table shows that this edit counts at 1.1 and not at 1.0. A false answer therefore means
    // the 1.0 of the headset's record was used, and also that the version edit itself is not
    // counted.
    voxWords(current);
    EXPECT_FALSE(vl::isSettingsChanged(0x5623, data, current));
}

}  // namespace
