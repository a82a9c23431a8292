/*
 * Checks what the settings page's handlers write into a working record when a switch column, a
 * level index or a transmit gain column is chosen. Each test builds a record for a product and
 * firmware version, calls a handler and reads the result through the getter of that product's
 * family, or compares the whole record when nothing may be written. The level handler also takes
 * the headset's record, which some cases keep apart from the working copy. The last test installs
 * a log sink shared by the whole program and must remove it before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/link_log.h"
#include "record_fixture.h"
#include "settings/settings_change_handlers.h"

namespace {

using vl::LevelSetting;
using vl::OnOffSetting;

// Column 0 switches the accessory on, and the effect on Audio Boost is opposite in the two
// families: 0x3112 forces it to 1, 0x4210 forces it to 0.
TEST(OnOffHandlers, HDSpeakerAccessoryCouplesAudioBoost) {
    auto d = recordFor(0x3112, 1, 0);
    // Audio Boost starts at the opposite of the forced value, so a handler that left it alone
    // would fail. The 0x4210 half starts it at 1 for the same reason.
    d.SetBasicSetting62WAudioBoost(0);
    vl::applyOnOffChange(OnOffSetting::HDSpeakerAccessory, 0x3112, 0, d);
    EXPECT_EQ(d.GetBasicSetting62WHDSpeakerAccessory(), 1);
    EXPECT_EQ(d.GetBasicSetting62WAudioBoost(), 1) << "accessory on forces Audio Boost on";
    // Audio Boost still holds the 1 written by the previous call, which lets the check below show
    // that switching off does not reset it.
    vl::applyOnOffChange(OnOffSetting::HDSpeakerAccessory, 0x3112, 1, d);
    EXPECT_EQ(d.GetBasicSetting62WHDSpeakerAccessory(), 0);
    EXPECT_EQ(d.GetBasicSetting62WAudioBoost(), 1) << "accessory off leaves Audio Boost";

    auto t = recordFor(0x4210, 1, 2);
    t.setBasicSetting82TAudioBoost(1);
    vl::applyOnOffChange(OnOffSetting::HDSpeakerAccessory, 0x4210, 0, t);
    EXPECT_EQ(t.getBasicSetting82THDSpeakerAccessory(), 1);
    EXPECT_EQ(t.getBasicSetting82TAudioBoost(), 0) << "accessory on forces Audio Boost off";
}

TEST(OnOffHandlers, AudioBoostRuleByFamily) {
    auto d = recordFor(0x3128, 1, 0);
    vl::applyOnOffChange(OnOffSetting::AudioBoost, 0x3128, 1, d);
    EXPECT_EQ(d.GetBasicSetting62WAudioBoost(), 1) << "62W: the disable cell writes 1";
    auto t = recordFor(0x4310, 1, 0);
    vl::applyOnOffChange(OnOffSetting::AudioBoost, 0x4310, 0, t);
    EXPECT_EQ(t.getBasicSetting82TAudioBoost(), 1) << "82T: the enable cell writes 1";
    vl::applyOnOffChange(OnOffSetting::AudioBoost, 0x4310, 1, t);
    EXPECT_EQ(t.getBasicSetting82TAudioBoost(), 0);
}

// The column that stores 1 depends on the setting: column 0 does for HVOX, column 1 for EDR. The
// same setting is also kept in different places by product, so each row brings its own getter:
// HVOX is read three ways, for 0x4310, 0x6800 and 0x2010.
TEST(OnOffHandlers, BasicSwitchesWriteTheirFamilySetter) {
    struct Case {
        OnOffSetting setting;
        int product;
        int column;
        int (*read)(const KUVOBluetoothDeviceData&);
        int expected;
    } cases[] = {
        {OnOffSetting::EDR, 0x4D10, 1, [](const KUVOBluetoothDeviceData& r) { return r.edr(); }, 1},
        {OnOffSetting::EDR, 0x4D10, 0, [](const KUVOBluetoothDeviceData& r) { return r.edr(); }, 0},
        {OnOffSetting::EDR, 0x4D76, 1, [](const KUVOBluetoothDeviceData& r) { return r.GetBasicSettingEDR(); }, 1},
        {OnOffSetting::HVOX, 0x4310, 0, [](const KUVOBluetoothDeviceData& r) { return r.getBasicSetting82TVOXPhone(); },
         1},
        {OnOffSetting::HVOX, 0x6800, 0,
         [](const KUVOBluetoothDeviceData& r) { return r.GetBasicSettingAirohaVOXPhone(); }, 1},
        {OnOffSetting::HVOX, 0x2010, 1, [](const KUVOBluetoothDeviceData& r) { return r.handsfreeVOX(); }, 0},
        {OnOffSetting::IVOX, 0x4D76, 0,
         [](const KUVOBluetoothDeviceData& r) { return r.GetBasicSetting62WVOXIntercom(); }, 1},
        {OnOffSetting::Sidetone, 0x6A01, 0,
         [](const KUVOBluetoothDeviceData& r) { return r.GetBasicSettingAirohaSidetone(); }, 1},
        {OnOffSetting::HushwellControl, 0x4120, 1, [](const KUVOBluetoothDeviceData& r) { return r.hushwellControl(); },
         1},
        {OnOffSetting::AutoGainControl, 0x4120, 0, [](const KUVOBluetoothDeviceData& r) { return r.autoGainControl(); },
         0},
        {OnOffSetting::BitpoolRate, 0x3110, 0,
         [](const KUVOBluetoothDeviceData& r) { return r.GetBasicSetting62WHighQulityA2DP(); }, 1},
    };
    for (const auto& c : cases) {
        auto d = recordFor(c.product, 1, 0);
        EXPECT_TRUE(vl::applyOnOffChange(c.setting, c.product, c.column, d));
        EXPECT_EQ(c.read(d), c.expected) << std::hex << c.product << " setting " << static_cast<int>(c.setting);
    }
}

TEST(OnOffHandlers, MeshReachOutAndVolumeManagementArguments) {
    auto d = recordFor(0x6900, 1, 0);
    EXPECT_FALSE(vl::applyOnOffChange(OnOffSetting::MeshReachOut, 0x6900, 1, d)) << "its row refreshes the page";
    // The setter stores the inverse of its argument: column 1 passes 1, the bit is 0.
    EXPECT_EQ((d.fields().basicSetting82T[4] >> 9) & 1, 0);
    // Column 0 must set the bit that column 1 left clear. Bit 9 of word 4 is read from the raw
    // fields both times, so a getter that undid the inversion could not hide a mistake.
    vl::applyOnOffChange(OnOffSetting::MeshReachOut, 0x6900, 0, d);
    EXPECT_EQ((d.fields().basicSetting82T[4] >> 9) & 1, 1);

    // The two results are compared only with each other, so this pins that the products differ for
    // the same column, not which value each one stores.
    auto a = recordFor(0x3142, 1, 0), b = recordFor(0x3110, 1, 0);
    vl::applyOnOffChange(OnOffSetting::AudioVelundeVolumeManagement, 0x3142, 0, a);
    vl::applyOnOffChange(OnOffSetting::AudioVelundeVolumeManagement, 0x3110, 0, b);
    EXPECT_NE(a.GetBasicSetting62WAudioVelundeVolumeManagement(), b.GetBasicSetting62WAudioVelundeVolumeManagement())
        << "column 0 passes 1 on 0x3142 and 0 on 0x3110";
}

// A true result does not mean that something was written: a product outside a setting's list still
// returns true, with its record unchanged.
TEST(OnOffHandlers, OutsideTheirListsNothingIsWritten) {
    for (auto s : {OnOffSetting::LEDControl, OnOffSetting::AdaptiveLight, OnOffSetting::HDSpeakerAccessory}) {
        auto d = recordFor(0x5510, 1, 0);
        const auto before = d.fields();
        EXPECT_TRUE(vl::applyOnOffChange(s, 0x5510, 0, d));
        EXPECT_TRUE(d.fields() == before);
    }
}

// The index is turned into a stored value by family. On 0x4210 motion sensitivity stores index +
// 1, so 4 gives 5, while audio sensitivity runs backwards as 10 - index, so 0 gives 10 and 9 gives
// 1. For audio sensitivity, index 0 stores 1 on 0x3110 and 0 on 0x6A01.
TEST(LevelHandlers, IndexRules) {
    const auto data = recordFor(0x4210, 1, 2);
    auto d = data;
    vl::applyLevelChange(LevelSetting::MotionSensorSensitivity, 0x4210, 0, d, data);
    EXPECT_EQ(d.getBasicSetting82TMotionSensorSensitivity(), 1);
    vl::applyLevelChange(LevelSetting::MotionSensorSensitivity, 0x4210, 4, d, data);
    EXPECT_EQ(d.getBasicSetting82TMotionSensorSensitivity(), 5);
    vl::applyLevelChange(LevelSetting::AudioConcurraSensitivity, 0x4210, 0, d, data);
    EXPECT_EQ(d.getBasicSetting82TAudioConcurraSensitivity(), 10);
    vl::applyLevelChange(LevelSetting::AudioConcurraSensitivity, 0x4210, 9, d, data);
    EXPECT_EQ(d.getBasicSetting82TAudioConcurraSensitivity(), 1);

    auto w = recordFor(0x3110, 1, 0);
    vl::applyLevelChange(LevelSetting::AudioConcurraSensitivity, 0x3110, 0, w, w);
    EXPECT_EQ(w.GetBasicSetting62WAudioVelundeSensitivity(), 1);
    auto a = recordFor(0x6A01, 1, 0);
    // The expected value is 0, so the record starts at 3 to tell a written 0 from a handler that
    // did nothing.
    a.SetBasicSettingAirohaIntercomAudioVelundeSensitivity(3);
    vl::applyLevelChange(LevelSetting::AudioConcurraSensitivity, 0x6A01, 0, a, a);
    EXPECT_EQ(a.GetBasicSettingAirohaIntercomAudioVelundeSensitivity(), 0);
}

TEST(LevelHandlers, VoxMeshAndAdapterWords) {
    auto d = recordFor(0x5510, 1, 0);
    // The VOX word stores index + 1, so index 2 becomes 3.
    vl::applyLevelChange(LevelSetting::VOXSensitivity, 0x5510, 2, d, d);
    EXPECT_EQ(d.basicSetting46VVOXSensitivityAt(0), 3);

    struct {
        int product, expected;
    } mesh[] = {{0x3128, 1}, {0x3161, 0}, {0x3110, 0}};
    auto q = recordFor(0x3128, 1, 0);
    // Index 0 stores 1 on 0x3128 but 0 on 0x3161, where the channel is first set to 2 so that the
    // written 0 can be seen.
    vl::applyLevelChange(LevelSetting::MeshPublicChannel, 0x3128, 0, q, q);
    EXPECT_EQ(q.GetBasicSettingQ7PinwaMeshPublicChannel(), mesh[0].expected);
    auto v = recordFor(0x3161, 1, 0);
    v.SetBasicSettingVantorisMeshPublicChannel(2);
    vl::applyLevelChange(LevelSetting::MeshPublicChannel, 0x3161, 0, v, v);
    EXPECT_EQ(v.GetBasicSettingVantorisMeshPublicChannel(), mesh[1].expected);

    auto m = recordFor(0x2010, 1, 0);
    // Index 0 is not stored as 0 here: volume and microphone get 8 and channel gets 1. Each level
    // also has its own word position, 1 for volume, 2 for microphone and 0 for channel.
    vl::applyLevelChange(LevelSetting::Volume, 0x2010, 0, m, m);
    vl::applyLevelChange(LevelSetting::Microphone, 0x2010, 0, m, m);
    vl::applyLevelChange(LevelSetting::Channel, 0x2010, 0, m, m);
    EXPECT_EQ(m.basicSettingAmbriqVolumeAt(1), 8);
    EXPECT_EQ(m.basicSettingAmbriqMicrophoneAt(2), 8);
    EXPECT_EQ(m.basicSettingAmbriqChannelAt(0), 1);
}

// Each product appears with the last version before its switch to the VK2 word and the first
// version after it: 1.4 and 1.5 for 0x3170, 2.3 and 2.4 for 0x3217, 1.0 and 1.1 for 0x321D.
TEST(LevelHandlers, UnitLanguageFirmwareChoiceAndPackType) {
    struct {
        int product, major, minor;
        bool vk2;
    } cases[] = {{0x3170, 1, 4, false}, {0x3170, 1, 5, true},  {0x3217, 2, 3, false},
                 {0x3217, 2, 4, true},  {0x321D, 1, 0, false}, {0x321D, 1, 1, true}};
    for (auto c : cases) {
        auto d = recordFor(c.product, c.major, c.minor);
        const auto before = d;
        vl::applyLevelChange(LevelSetting::UnitLanguage, c.product, 3, d, before);
        if (c.vk2) {
            EXPECT_EQ(d.GetBasicSettingVK2UnitLanguage(), 3) << std::hex << c.product;
        } else {
            EXPECT_EQ(d.GetBasicSetting62WUnitLanguage(), 3) << std::hex << c.product;
        }
    }
    // Outside the table: nothing is written.
    auto n = recordFor(0x3112, 1, 0);
    const auto before = n.fields();
    vl::applyLevelChange(LevelSetting::UnitLanguage, 0x3112, 2, n, n);
    EXPECT_TRUE(n.fields() == before);

    // 0x6811 takes the pack type read from the headset, not the copy's.
    auto headset = recordFor(0x6811, 1, 0), viaHeadset = headset, viaCopy = headset;
    headset.setDevicelanguagePackType(2);
    // The records now disagree, 2 on the headset and 0 in the working copy, so the words written
    // show which pack type was used.
    viaHeadset.setDevicelanguagePackType(0);
    vl::applyLevelChange(LevelSetting::UnitLanguage, 0x6811, 1, viaHeadset, headset);
    KUVOBluetoothDeviceData copyPack = viaCopy;
    // The expected words come from calling the setter directly with language 1 and pack type 2.
    // Only the packed words are compared, because the pack type was edited on one record and not
    // on the other.
    copyPack.SetBasicSettingAirohaUnitLanguageDMESTA8R_PackType(1, 2);
    EXPECT_TRUE(viaHeadset.fields().basicSetting82T == copyPack.fields().basicSetting82T);
}

TEST(LevelHandlers, MicGainAndTransmitGain) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it must be removed before the test
    // returns. Keep to EXPECT checks until then, since a failed ASSERT would leave early with the
    // sink still installed.
    vl::setLinkLogSink([&lines](const std::string& line) { lines.push_back(line); });
    auto d = recordFor(0x2010, 1, 0);
    for (int i : {0, 1, 2}) {
        vl::applyLevelChange(LevelSetting::MicGain, 0x2010, i, d, d);
        // Indexes 0, 1 and 2 store 1, 3 and 5.
        EXPECT_EQ(d.getMicGain(), 2 * i + 1);
    }
    const auto before = d.fields();
    // One index past each end of the range must leave the record as it was.
    vl::applyLevelChange(LevelSetting::MicGain, 0x2010, 3, d, d);
    vl::applyLevelChange(LevelSetting::MicGain, 0x2010, -1, d, d);
    EXPECT_TRUE(d.fields() == before);
    // Every index goes to the debug log as sent, the ones that write nothing too.
    EXPECT_EQ(lines, (std::vector<std::string>{"send Num[0]\n", "send Num[1]\n", "send Num[2]\n", "send Num[3]\n",
                                               "send Num[-1]\n"}));
    vl::setLinkLogSink({});

    const int gains[] = {12, 15, 17};
    for (int col = 0; col < 3; ++col) {
        vl::applyRadioTransmitGain(col, d);
        EXPECT_EQ(d.radioTransmitGain(), gains[col]);
    }
    // The gain stays at the 17 written by the last turn of the loop, so an unknown column neither
    // clears it nor falls back to a default.
    vl::applyRadioTransmitGain(-1, d);
    EXPECT_EQ(d.radioTransmitGain(), 17);
}

}  // namespace
