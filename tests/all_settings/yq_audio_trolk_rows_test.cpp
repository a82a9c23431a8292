/*
 * Pins down two lists, one of fifteen rows and one of two switches for 0x6A85, and the values
 * their rows store. The list test varies firmware, FM flag and speaker type and expects rows that
 * depend on the product code alone. The other tests apply selections by index to `current` and
 * read back the raw value, the shown selection or both, because the coding differs from row to
 * row: some store the index, some index + 1, and some switches store 1 for column 0.
 */
#include <gtest/gtest.h>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using vl::test::headsetWithFirmware;

// SENS expects five items here, while the two-module tokens expect ten under the same label, so
// the two maps cannot be shared.
const vl::test::KindTokens kTokens = {
    {"UL", {"Unit Language", RowControl::PopUp, 11}},
    {"EQ", {"Audio Equalizer", RowControl::PopUp, 5}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},
    {"VIc", {"VOX Intercom", RowControl::OnOff, 0}},
    {"BIAC", {"Bluetooth Intercom Audio Concurra™", RowControl::OnOff, 0}},
    {"HDI", {"HD Intercom", RowControl::OnOff, 0}},
    {"HDV", {"HD Voice", RowControl::OnOff, 0}},
    {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},
    {"ST", {"Sidetone", RowControl::OnOff, 0}},
    {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
    {"FMG", {"FM Station Guide", RowControl::OnOff, 0}},
    {"VS5", {"VOX Sensitivity", RowControl::PopUp, 5}},
    {"SVC", {"Smart Volume Control", RowControl::PopUp, 4}},
    {"AVVM", {"Audio Velunde Volume Management", RowControl::OnOff, 0}},
    {"SENS", {"Intercom-audio Velunde Sensi...", RowControl::PopUp, 5}},
    {"FM", {"FM Radio", RowControl::OnOff, 0}},
    {"PH", {"Smartphone Connection", RowControl::OnOff, 0}},
};

// The order doubles as the index table for YqFixture: 4 is BIAC, 5 HDI, 6 HDV, 8 ST, 11 VS5, 13
// AVVM and 14 SENS.
constexpr const char* kYqRows = "UL EQ VPh VIc BIAC HDI HDV VPr ST HC FMG VS5 SVC AVVM SENS";

TEST(YqAudioTrolkLists, SameRowsForEveryFirmwareAndFlag) {
    struct Case {
        int code, major, minor, fm, speaker;
        const char* rows;
    };
    const Case cases[] = {{0x3156, 1, 0, 3, 0, kYqRows},
                          {0x3213, 9, 9, 4, 9, kYqRows},
                          {0x3240, 2, 1, 0, 3, kYqRows},
                          {0x6A85, 1, 0, 3, 0, "FM PH"},
                          {0x6A85, 5, 5, 4, 7, "FM PH"}};
    for (const Case& c : cases) {
        const KUVOBluetoothDeviceData data = headsetWithFirmware(c.major, c.minor);
        RowChoiceInputs in{
            .deviceTarget = c.code, .data = &data, .fmRadioShowAndHide = c.fm, .device74SpeakerType = c.speaker};
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.code);
        vl::test::expectRows(in, kTokens, c.rows);
        // Uses a newly constructed record, so this also demands that no row of these lists starts
        // out disabled.
        for (int r = 0; r < vl::allSettingsRowCount(in); ++r)
            EXPECT_TRUE(vl::rowEnabled(*vl::allSettingsRowAt(in, r), KUVOBluetoothDeviceData{})) << r;
    }
}

struct YqFixture : testing::Test {
    KUVOBluetoothDeviceData data = headsetWithFirmware(1, 0);
    KUVOBluetoothDeviceData current;
    RowChoiceInputs in{.deviceTarget = 0x3240, .data = &data};
    vl::AllSettingsRow at(int row) { return allSettingsRowAt(in, row).value(); }
};

TEST_F(YqFixture, ExclusionBetweenVelundeAndHd) {
    // Both HD values are set first, so the zeros read later prove that enabling row 4 cleared
    // them. Row 6 then clears the Audio Velunde value in turn: the exclusion works both ways, and
    // the switch enabled last wins.
    current.SetBasicSetting62WHDIntercom(1);
    current.SetBasicSetting74THDVoice(1);
    EXPECT_TRUE(vl::applyRowChange(at(4), 0x3240, 0, current, data));
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 1);
    EXPECT_EQ(current.GetBasicSetting62WHDIntercom(), 0);
    EXPECT_EQ(current.GetBasicSetting74THDVoice(), 0);
    EXPECT_TRUE(vl::rowEnabled(at(5), current)) << "HD rows stay enabled";
    EXPECT_TRUE(vl::applyRowChange(at(6), 0x3240, 0, current, data));
    EXPECT_EQ(current.GetBasicSetting74THDVoice(), 1);
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 0);
    EXPECT_FALSE(vl::applyRowChange(at(8), 0x3240, 0, current, data)) << "Sidetone does not reload";
}

TEST_F(YqFixture, ValueMappingsRoundTrip) {
    // Voice Prompt and Hushwell Control store the column.
    for (int row : {7, 9}) {
        vl::applyRowChange(at(row), 0x3240, 0, current, data);
        EXPECT_EQ(vl::selectionFor(*at(row).kind, current), 0) << row;
        vl::applyRowChange(at(row), 0x3240, 1, current, data);
        EXPECT_EQ(vl::selectionFor(*at(row).kind, current), 1) << row;
    }
    // Column 1 was the loop's last choice and is stored as 1, the reverse of the volume management
    // row, where column 0 gives 1.
    EXPECT_EQ(current.GetBasicSetting62WVoicePrompt(), 1);
    // The volume management switch is stored inverted but reads 1 after Enable.
    vl::applyRowChange(at(13), 0x3240, 0, current, data);
    EXPECT_EQ(current.GetBasicSetting62WAudioVelundeVolumeManagement(), 1);
    EXPECT_EQ(vl::selectionFor(*at(13).kind, current), 0);
    // Sensitivities store index + 1; the language and equalizer the index.
    vl::applyRowChange(at(11), 0x3240, 4, current, data);
    // Index 4, the last of five, stores 5 and reads back as 4.
    EXPECT_EQ(current.GetBasicSetting62WVoxSensitivity(), 5);
    EXPECT_EQ(vl::selectionFor(*at(11).kind, current), 4);
    vl::applyRowChange(at(14), 0x3240, 0, current, data);
    // Index 0 stores 1, so the lowest item is not stored as 0.
    EXPECT_EQ(current.GetBasicSetting62WAudioVelundeSensitivity(), 1);
    vl::applyRowChange(at(12), 0x3240, 3, current, data);
    // Despite the getter's name this value has no offset: index 3, the last of four, stores 3.
    EXPECT_EQ(current.GetBasicSetting62WAGCSensitivity(), 3);
    vl::applyRowChange(at(0), 0x3240, 10, current, data);
    EXPECT_EQ(current.GetBasicSetting62WUnitLanguage(), 10);
    EXPECT_EQ(vl::selectionFor(*at(0).kind, current), 10);
    vl::applyRowChange(at(1), 0x3240, 2, current, data);
    EXPECT_EQ(current.GetBasicSetting74Equalizer(), 2);
    EXPECT_EQ(vl::informationFor(at(13), vl::kEnglish).boxSize, 3);
    EXPECT_EQ(vl::informationFor(at(1), vl::kEnglish).boxSize, 6);
}

TEST(YqAudioTrolkLists, TrolkSwitchesAndTheirInformation) {
    const KUVOBluetoothDeviceData data = headsetWithFirmware(1, 0);
    KUVOBluetoothDeviceData current;
    RowChoiceInputs in{.deviceTarget = 0x6A85, .data = &data};
    // Column 0 stores 1 in both switches, and column 1 must then bring both back to 0, so a switch
    // that wrote nothing would be noticed.
    for (int column : {0, 1}) {
        vl::applyRowChange(*vl::allSettingsRowAt(in, 0), 0x6A85, column, current, data);
        vl::applyRowChange(*vl::allSettingsRowAt(in, 1), 0x6A85, column, current, data);
        EXPECT_EQ(current.TROLKFMRadio(), column == 0 ? 1 : 0);
        EXPECT_EQ(current.TROLKSmartphoneConnet(), column == 0 ? 1 : 0);
    }
    // The buttons name the switches' own texts (the 0x3142 / 0x3143 ones), box size 4.
    EXPECT_EQ(vl::allSettingsRowAt(in, 0)->kind->info.op, "stringInformationFMRadioOn");
    EXPECT_EQ(vl::allSettingsRowAt(in, 1)->kind->info.op, "stringInformationPhoneOn");
    for (int row : {0, 1}) {
        EXPECT_TRUE(vl::allSettingsRowAt(in, row)->kind->hasInfoButton);
        EXPECT_EQ(vl::informationFor(vl::allSettingsRowAt(in, row), vl::kEnglish).boxSize, 4);
    }
}

}  // namespace
