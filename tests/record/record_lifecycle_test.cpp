/*
 * Exercises a KUVOBluetoothDeviceData record as a plain value, from construction through setting,
 * copying and resetting. Each test builds its own records, so the tests share no state and may run
 * in any order. Values go in through the setters and come back through the getters. The reset test
 * also compares whole records with ==, which catches changes in places it doesn't read one by one.
 */
#include <gtest/gtest.h>

#include <string>

#include "record/KUVOBluetoothDeviceData.h"

namespace {

TEST(RecordLifecycle, NewRecordIsAllZeroWithAbsentTexts) {
    const KUVOBluetoothDeviceData r;
    EXPECT_EQ(r.deviceRecognized(), 0);
    EXPECT_EQ(r.deviceVersionMajor(), 0);
    EXPECT_EQ(r.deviceVersionMinor(), 0);
    EXPECT_EQ(r.deviceSecondaryVersionType(), 0);
    EXPECT_EQ(r.deviceSecondaryVersion(), 0);
    EXPECT_EQ(r.devicelanguagePackType(), 0);
    EXPECT_FALSE(r.deviceName().has_value());
    EXPECT_FALSE(r.bdAddress().has_value());
    EXPECT_FALSE(r.lastSixBDAddress().has_value());
    EXPECT_FALSE(r.deviceBdAddress().has_value());
    EXPECT_FALSE(r.dateArchived().has_value());
    EXPECT_EQ(r.saveFile(), nullptr);
    EXPECT_EQ(r.saveFileSize(), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(r.speedDialAt(i).has_value()) << i;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(r.basicSetting82T(i), 0);
        EXPECT_EQ(r.fmRadioPresetsAt(i), 0);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.basicSetting46QCameraAt(i), 0);
    // Comparing the whole field struct also covers members that have no getter check above.
    EXPECT_EQ(r.fields(), vl::DeviceRecordFields{});
}

TEST(RecordLifecycle, FmRegionOutsideTableStoresZero) {
    KUVOBluetoothDeviceData r;
    for (int v : {6, 100, -1, INT32_MIN}) {
        // Storing the valid 3 first means a 0 afterwards must come from the out-of-table set, not
        // from a fresh record or the previous pass.
        r.setFmRadioRegion(3);
        r.setFmRadioRegion(v);
        EXPECT_EQ(r.fmRadioRegion(), 0) << v;
    }
    r.setFmRadioRegion(5);
    EXPECT_EQ(r.fmRadioRegion(), 5);
}

TEST(RecordLifecycle, SpeedDialIsNeverAbsentOnceSet) {
    KUVOBluetoothDeviceData r;
    // A dial set to nullopt reads back as an empty string, whereas a dial that was never set reads
    // as absent. The device name differs: setting it to nullopt makes it absent again.
    r.setSpeedDialAt_with(0, std::nullopt);
    r.setSpeedDialAt_with(1, std::string());
    r.setSpeedDialAt_with(2, std::string("+4930123"));
    ASSERT_TRUE(r.speedDialAt(0).has_value());
    EXPECT_EQ(*r.speedDialAt(0), "");
    ASSERT_TRUE(r.speedDialAt(1).has_value());
    EXPECT_EQ(*r.speedDialAt(1), "");
    EXPECT_EQ(r.speedDialAt(2), std::string("+4930123"));
}

TEST(RecordLifecycle, TextSetterKeepsItsOwnCopy) {
    KUVOBluetoothDeviceData r;
    std::string name = "Rider 1";
    r.setDeviceName(name);
    // Changing the caller's string after the set would show up in the record if it only referred
    // to that buffer.
    name[0] = 'X';
    EXPECT_EQ(r.deviceName(), std::string("Rider 1"));
    r.setDeviceName(std::string());
    ASSERT_TRUE(r.deviceName().has_value());
    EXPECT_TRUE(r.deviceName()->empty());
    r.setDeviceName(std::nullopt);
    EXPECT_FALSE(r.deviceName().has_value());
}

TEST(RecordLifecycle, ResetForProductZeroClearsWordsAndDialsOnly) {
    KUVOBluetoothDeviceData live;
    live.setDeviceRecognized(0x4210);
    live.setDeviceName(std::string("Unit"));
    live.setDeviceVersionMajor_Minor(1, 6);
    live.setHandsfreeVOX(1);
    live.setFmRadioRegion(2);
    live.setFmRadioPresetsAt_with(3, 9010);
    // Adding 0x100 keeps word 0 nonzero too, so the reset has something to clear in all ten words.
    for (int i = 0; i < 10; ++i) live.setBasicSetting82At_with(i, 0x100 + i);
    live.setBasicSetting46VVOXSensitivity_with(1, 3);
    live.setBasicSettingVK1SmartVolumeControl_with(0, 2);
    live.setBasicSetting46QCamera_with(3, 7);
    live.setSpeedDialAt_with(0, std::string("123"));

    // The snapshot is taken before the reset and then edited into the expected result, so a name,
    // version or FM preset lost in the reset breaks the final comparison.
    KUVOBluetoothDeviceData expected = live;
    live.initializeObjectWithDevice_VersionMajor_Minor(0, 0, 0);

    for (int i = 0; i < 10; ++i) EXPECT_EQ(live.basicSetting82T(i), 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(live.basicSetting46VVOXSensitivityAt(i), 0);
        EXPECT_EQ(live.basicSettingVK1SmartVolumeControlAt(i), 0);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(live.basicSetting46QCameraAt(i), 0);
    // Dials 1 and 2 were never set, yet the reset leaves them empty rather than absent.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(live.speedDialAt(i), std::string()) << i;

    // Everything else is the previous headset's until a recognition writes it.
    for (int i = 0; i < 10; ++i) expected.setBasicSetting82At_with(i, 0);
    expected.setBasicSetting46VVOXSensitivity_with(1, 0);
    expected.setBasicSettingVK1SmartVolumeControl_with(0, 0);
    expected.setBasicSetting46QCamera_with(3, 0);
    for (int i = 0; i < 3; ++i) expected.setSpeedDialAt_with(i, std::nullopt);
    EXPECT_EQ(live, expected);
}

TEST(RecordLifecycle, RecordsAreIndependentValues) {
    KUVOBluetoothDeviceData a;
    a.setDeviceName(std::string("A"));
    KUVOBluetoothDeviceData b = a;
    b.setDeviceName(std::string("B"));
    b.setBasicSetting82At_with(2, 5);
    EXPECT_EQ(a.deviceName(), std::string("A"));
    EXPECT_EQ(a.basicSetting82T(2), 0);
}

}  // namespace
