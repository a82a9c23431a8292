/*
 * Checks which settings rows the 0x3560, 0x3570, 0x3540, 0x3500 and 0x5710 units get for a given
 * firmware, and how a picked item becomes a stored value and is read back. The record named data
 * supplies the firmware that selects the list, while current is the working record that
 * applyRowChange writes and selectionFor reads. Rows are addressed by position, so a firmware that
 * inserts a row shifts the positions after it.
 */
#include <gtest/gtest.h>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using vl::test::headsetWithFirmware;

// A token stands for a label, a control and an item count, which lets a whole list be written as
// one string. Switches carry a count of 0.
const vl::test::KindTokens kTokens = {
    {"CH", {"Channel", RowControl::PopUp, 9, false, false}},
    {"VOL", {"Volume", RowControl::PopUp, 5, false, false}},
    {"MIC", {"Microphone sensitivity", RowControl::PopUp, 5, false, false}},
    {"AB", {"Audio Boost", RowControl::OnOff, 0}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},
    {"VIc", {"VOX Intercom", RowControl::OnOff, 0}},
    {"HDI", {"HD Intercom", RowControl::OnOff, 0}},
    {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},
    {"FMG", {"FM Station Guide", RowControl::OnOff, 0}},
    {"HQ", {"High Quality A2DP", RowControl::OnOff, 0}},
    {"ST", {"Sidetone", RowControl::OnOff, 0}},
    {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
};

// The secondary number is the fourth argument of headsetWithFirmware, so the third is pinned to 0
// here.
KUVOBluetoothDeviceData firmware(int major, int minor, int secondary) {
    return headsetWithFirmware(major, minor, 0, secondary);
}

TEST(AmbriqLists, RowCountsByFullFirmware) {
    struct Case {
        int code, major, minor, secondary;
        const char* rows;
    };
    // Neighbouring cases sit on both sides of a limit. 1.4.2 gives 0x3560 two rows and 1.4.3 adds
    // MIC, so a check of major and minor alone would fail. 0x3500 keeps its single row even at
    // 9.0.0.
    const Case cases[] = {
        {0x3560, 1, 4, 2, "CH VOL"},
        {0x3560, 1, 4, 3, "CH VOL MIC"},
        {0x3560, 2, 0, 0, "CH VOL MIC"},
        {0x3570, 1, 4, 2, "CH"},
        {0x3570, 1, 4, 3, "CH VOL MIC"},
        {0x3540, 1, 4, 3, "CH"},
        {0x3500, 9, 0, 0, "CH"},
        {0x3500, 1, 0, 0, "CH"},
        {0x5710, 1, 1, 9, "AB VPh VIc HDI VPr HQ ST HC"},
        {0x5710, 1, 2, 0, "AB VPh VIc HDI VPr FMG HQ ST HC"},
    };
    for (const Case& c : cases) {
        const KUVOBluetoothDeviceData data = firmware(c.major, c.minor, c.secondary);
        RowChoiceInputs in{.deviceTarget = c.code, .data = &data, .fmRadioShowAndHide = 4};
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.code << std::dec << " " << c.major << "." << c.minor
                                        << "." << c.secondary);
        vl::test::expectRows(in, kTokens, c.rows);
    }
}

TEST(AmbriqLists, WordsMapToItemsAndBack) {
    const KUVOBluetoothDeviceData data = firmware(1, 4, 3);
    KUVOBluetoothDeviceData current;
    RowChoiceInputs in{.deviceTarget = 0x3560, .data = &data};
    // Firmware 1.4.3 gives 0x3560 the list CH VOL MIC, so positions 0 to 2 exist and can be
    // dereferenced.
    const auto channel = *vl::allSettingsRowAt(in, 0), volume = *vl::allSettingsRowAt(in, 1),
               microphone = *vl::allSettingsRowAt(in, 2);
    EXPECT_EQ(vl::itemTextsFor(*channel.kind, vl::kEnglish).at(4), "Channel 5");
    // Channels are stored counting from 1: a stored 5 is item 4, and 0 has no item, which reads as
    // -1.
    current.setBasicSettingAmbriqChannel_with(0, 5);
    EXPECT_EQ(vl::selectionFor(*channel.kind, current), 4);
    current.setBasicSettingAmbriqChannel_with(0, 0);
    EXPECT_EQ(vl::selectionFor(*channel.kind, current), -1);
    // Volume is stored with an offset of 8, so 8 to 12 are items 0 to 4 and 7 falls just below the
    // range.
    current.setBasicSettingAmbriqVolume_with(1, 8);
    EXPECT_EQ(vl::selectionFor(*volume.kind, current), 0);
    current.setBasicSettingAmbriqVolume_with(1, 12);
    EXPECT_EQ(vl::selectionFor(*volume.kind, current), 4);
    current.setBasicSettingAmbriqVolume_with(1, 7);
    EXPECT_EQ(vl::selectionFor(*volume.kind, current), -1);

    vl::applyRowChange(channel, 0x3560, 8, current, data);
    EXPECT_EQ(current.basicSettingAmbriqChannelAt(0), 9);
    vl::applyRowChange(volume, 0x3560, 2, current, data);
    EXPECT_EQ(current.basicSettingAmbriqVolumeAt(1), 10);
    EXPECT_FALSE(vl::applyRowChange(microphone, 0x3560, 0, current, data));
    EXPECT_EQ(current.basicSettingAmbriqMicrophoneAt(2), 8);
    EXPECT_TRUE(vl::informationFor(microphone, vl::kEnglish).text.empty());
}

TEST(AmbriqLists, Unit5710OffFlags) {
    const KUVOBluetoothDeviceData data = firmware(1, 2, 0);
    KUVOBluetoothDeviceData current;
    RowChoiceInputs in{.deviceTarget = 0x5710, .data = &data};
    struct Case {
        int row;
        int32_t (KUVOBluetoothDeviceData::*get)() const;
        bool zeroIsOn;
    };
    using D = KUVOBluetoothDeviceData;
    for (const Case c :
         {Case{0, &D::audioBoost, true}, Case{1, &D::handsfreeVOX, false}, Case{4, &D::voicePrompt, true},
          Case{6, &D::bitpoolRate, false}, Case{8, &D::hushwellControl, true}}) {
        const auto row = *vl::allSettingsRowAt(in, c.row);
        for (int column : {0, 1}) {
            vl::applyRowChange(row, 0x5710, column, current, data);
            // Column 0 is Enable. For a flag where zero is on, column 0 gives true != true, so 0
            // is expected, and column 1 gives 1. For handsfreeVOX the same columns give 1 and 0.
            EXPECT_EQ((current.*c.get)(), (column == 0) != c.zeroIsOn ? 1 : 0) << c.row;
            EXPECT_EQ(vl::selectionFor(*row.kind, current), column) << c.row;
        }
    }
}

}  // namespace
