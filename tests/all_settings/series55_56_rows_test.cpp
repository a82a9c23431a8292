/*
 * Checks which settings rows each unit in the table shows for its firmware and FM flag, then how
 * those rows act on the stored settings. The list test runs the table through expectLists. The
 * later tests pick rows by position and use two records: `data`, which carries the firmware
 * version that selects the list, and `current`, which holds the setting values being read and
 * written. A change in row order therefore touches both the table and the fixed indices below it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using vl::test::headsetWithFirmware;

const vl::test::KindTokens kTokens = {
    {"UL", {"Unit Language", RowControl::PopUp, 11}},
    {"AB", {"Audio Boost", RowControl::OnOff, 0}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},
    {"VIc", {"VOX Intercom", RowControl::OnOff, 0}},
    {"AC", {"Audio Concurra™", RowControl::OnOff, 0}},
    {"ASP", {"Audio Source Priority", RowControl::PopUp, 2}},
    {"HDV", {"HD Voice", RowControl::OnOff, 0}},
    {"HDI", {"HD Intercom", RowControl::OnOff, 0}},
    {"VS5", {"VOX Sensitivity", RowControl::PopUp, 5}},
    {"SVC", {"Smart Volume Control", RowControl::PopUp, 4}},
    {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},
    {"FMG", {"FM Station Guide", RowControl::OnOff, 0}},
    {"HQ", {"High Quality A2DP", RowControl::OnOff, 0}},
    {"ST", {"Sidetone", RowControl::OnOff, 0}},
    {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
    {"CS", {"Channel Select", RowControl::PopUp, 9}},
    {"RUI", {"Remote UI RTT", RowControl::OnOff, 0, false, false}},
};

// The macros are string literals, so "UL " S54 joins into one list. The space inside the quotes
// keeps UL and AB separate tokens; without it they would merge into ULAB and the row count would
// no longer match.
#define S54 "AB VPh VIc AC ASP HDV HDI VS5 SVC VPr FMG ST HC"
#define S54_NO_FM "AB VPh VIc AC ASP HDV HDI VS5 SVC VPr ST HC"
#define V2_5610 "AB VPh VIc AC ASP HDV HDI VPr FMG ST HC"

// Entries sit on both sides of a version step: 0x5530 gains HDV and FMG at 1.4, and at 2.0 it
// gains AC and ASP but loses HQ. The FM flag matters only in some lists: 0x5530 keeps FMG with
// flag 4 at 1.9 and drops it at 2.0.
const vl::test::ListCase kCases[] = {
    {0x5564, 1, 0, 3, "UL"},
    {0x4050, 9, 0, 4, "UL"},
    {0x6112, 1, 0, 4, "AB VPh VIc AC ASP HDV HDI VS5 VPr FMG ST HC"},
    {0x6114, 1, 0, 4, "AB VPh VIc VS5 VPr FMG ST HC"},
    {0x5424, 1, 0, 3, "UL " S54},
    {0x5424, 1, 0, 4, "UL " S54_NO_FM},
    {0x5428, 2, 0, 3, "UL " S54},
    {0x5430, 1, 0, 3, "UL " S54},
    {0x5432, 1, 0, 3, "UL " S54},
    {0x5434, 1, 0, 3, "UL " S54},
    {0x5436, 1, 0, 4, "UL " S54_NO_FM},
    {0x5426, 1, 0, 3, S54},
    {0x5426, 1, 0, 4, S54_NO_FM},
    {0x5520, 1, 0, 4, "AB VPh VIc VS5 VPr HQ ST HC"},
    {0x5520, 1, 1, 3, "AB VPh VIc HDI VS5 VPr HQ ST HC"},
    {0x5520, 1, 3, 4, "AB VPh VIc HDI VS5 VPr FMG HQ ST HC"},
    {0x5520, 2, 0, 3, "AB VPh VIc AC ASP HDV HDI VS5 VPr FMG ST HC"},
    {0x5520, 2, 0, 4, "AB VPh VIc AC ASP HDV HDI VS5 VPr ST HC"},
    {0x5610, 1, 0, 3, "AB VPh VIc VPr HQ ST HC"},
    {0x5611, 1, 1, 4, "AB VPh VIc HDI VPr HQ ST HC"},
    {0x5612, 2, 0, 4, V2_5610},
    {0x5620, 1, 9, 3, "AB VPh VIc HDI VPr HQ ST HC"},
    {0x5621, 3, 0, 3, V2_5610},
    {0x5530, 1, 3, 3, "AB VPh VIc HDI VPr HQ ST HC"},
    {0x5530, 1, 4, 3, "AB VPh VIc HDV HDI VPr FMG HQ ST HC"},
    {0x5530, 1, 9, 4, "AB VPh VIc HDV HDI VPr FMG HQ ST HC"},
    {0x5530, 2, 0, 3, V2_5610},
    {0x5530, 2, 0, 4, "AB VPh VIc AC ASP HDV HDI VPr ST HC"},
    {0x5532, 1, 0, 4, "AB VPh VIc HDV HDI VPr FMG HQ ST HC"},
    {0x5532, 2, 0, 4, "AB VPh VIc HDV HDI VPr FMG HQ ST HC"},
    {0x5550, 1, 1, 3, "AB HDI VPr FMG HQ HC"},
    {0x5550, 1, 2, 3, "AB VPr FMG HQ HC"},
    {0x5550, 2, 0, 4, "AB AC ASP HDV VPr FMG HC"},
    {0x3161, 1, 0, 4, "CS UL RUI"},
};

TEST(Series55And56Lists, ByProductFirmwareClassAndFlag) { vl::test::expectLists(kCases, kTokens); }

// From 2.0 Audio Concurra disables Audio Source Priority, HD Voice and HD
// Intercom; the HD rows of the older lists stay enabled.
TEST(Series55And56Lists, ConcurraDisablesOnlyTheRowsOfItsLists) {
    // `dependent` holds row positions, not tokens. In "AB VPh VIc AC ASP HDV HDI" the last three
    // are 4, 5 and 6; 0x5550 at 2.0 starts "AB AC ASP HDV" and has no HDI, which leaves 2 and 3.
    struct Case {
        int code, major, minor;
        std::vector<int> dependent;
    };
    const Case cases[] = {{0x5520, 2, 0, {4, 5, 6}}, {0x5520, 1, 3, {}},        {0x5530, 2, 0, {4, 5, 6}},
                          {0x5530, 1, 4, {}},        {0x5550, 2, 0, {2, 3}},    {0x5550, 1, 1, {}},
                          {0x5612, 2, 0, {4, 5, 6}}, {0x6112, 1, 0, {4, 5, 6}}, {0x5426, 1, 0, {4, 5, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << std::dec << " " << c.major << "." << c.minor);
        const KUVOBluetoothDeviceData data = headsetWithFirmware(c.major, c.minor);
        const RowChoiceInputs in{.deviceTarget = c.code, .data = &data};
        // Only a stored 1 disables; 2 is tried so that a plain nonzero test would fail here.
        for (int value : {0, 1, 2}) {
            KUVOBluetoothDeviceData current;
            current.setAudioVelunde(value);
            for (int r = 0; r < vl::allSettingsRowCount(in); ++r) {
                const bool dependent = std::find(c.dependent.begin(), c.dependent.end(), r) != c.dependent.end();
                EXPECT_EQ(vl::rowEnabled(*vl::allSettingsRowAt(in, r), current), !(dependent && value == 1))
                    << "row " << r << " value " << value;
            }
        }
        // Only Audio Concurra reloads; HD Intercom and HD Voice leave it alone.
        KUVOBluetoothDeviceData current;
        // Starting from 1 exposes a row that clears the value, since an untouched record must
        // still read 1. The value is set again after each row, so no row depends on the change
        // before it.
        current.setAudioVelunde(1);
        for (int r = 0; r < vl::allSettingsRowCount(in); ++r) {
            const auto row = *vl::allSettingsRowAt(in, r);
            // The row is recognised by its label because its position varies: row 3 on 0x5520 at
            // 2.0, row 1 on 0x5550 at 2.0, and absent from the older lists, where no row may ask
            // for a reload.
            const bool concurra = vl::labelFor(*row.kind, vl::kEnglish) == "Audio Concurra™";
            EXPECT_EQ(vl::applyRowChange(row, c.code, 0, current, data), concurra) << "row " << r;
            if (!concurra) {
                EXPECT_EQ(current.audioVelunde(), 1) << "row " << r;
            }
            current.setAudioVelunde(1);
        }
    }
}

TEST(Series55And56Lists, SmartVolumeAndSensitivityMappings) {
    const KUVOBluetoothDeviceData data = headsetWithFirmware(1, 0);
    KUVOBluetoothDeviceData current;
    const RowChoiceInputs in{.deviceTarget = 0x5424, .data = &data};
    // With UL at 0, the 0x5424 list puts VS5 at 8 and SVC at 9.
    const auto smart = *vl::allSettingsRowAt(in, 9);
    EXPECT_EQ(vl::itemTextsFor(*smart.kind, vl::kEnglish),
              (std::vector<std::string>{"Disable", "Low", "Medium", "High"}));
    // The smart volume word equals the item index, and 0 is a real choice, Disable.
    current.setBasicSettingVK1SmartVolumeControl_with(0, 0);
    EXPECT_EQ(vl::selectionFor(*smart.kind, current), 0);
    current.setBasicSettingVK1SmartVolumeControl_with(0, 3);
    EXPECT_EQ(vl::selectionFor(*smart.kind, current), 3);
    const auto vox = *vl::allSettingsRowAt(in, 8);
    // Sensitivity is stored from 1, so the item is the stored value minus one: 1 shows item 0, and
    // 0 gives -1, no selection.
    current.setBasicSetting46VVOXSensitivity_with(0, 0);
    EXPECT_EQ(vl::selectionFor(*vox.kind, current), -1);
    current.setBasicSetting46VVOXSensitivity_with(0, 1);
    EXPECT_EQ(vl::selectionFor(*vox.kind, current), 0);
}

TEST(Series55And56Lists, The3161RowsShowTheirOwnSettings) {
    KUVOBluetoothDeviceData data = headsetWithFirmware(1, 0), current;
    const RowChoiceInputs in{.deviceTarget = 0x3161, .data = &data};
    const auto channel = *vl::allSettingsRowAt(in, 0), language = *vl::allSettingsRowAt(in, 1),
               remote = *vl::allSettingsRowAt(in, 2);
    EXPECT_EQ(vl::itemTextsFor(*channel.kind, vl::kEnglish).front(), "1");
    // Both pop-ups store the item index itself: the last of nine channels as 8, the last of eleven
    // languages as 10.
    vl::applyRowChange(channel, 0x3161, 8, current, data);
    EXPECT_EQ(current.GetBasicSettingVantorisMeshPublicChannel(), 8);
    vl::applyRowChange(language, 0x3161, 10, current, data);
    EXPECT_EQ(current.GetBasicSettingQ4XUnitLanguage(), 10);
    // The remote switch reads its bit inverted; a reading of 0 shows Enable.
    vl::applyRowChange(remote, 0x3161, 0, current, data);
    EXPECT_EQ(current.GetBasicSettingVantorisRemoteUIPTT(), 0);
    EXPECT_EQ(vl::selectionFor(*remote.kind, current), 0);
    vl::applyRowChange(remote, 0x3161, 1, current, data);
    EXPECT_EQ(current.GetBasicSettingVantorisRemoteUIPTT(), 1);
    EXPECT_EQ(vl::selectionFor(*remote.kind, current), 1);

    const vl::test::InformationCase infos[] = {{0x3161, 0, "stringInformationMeshPublicChannel", 2},
                                               {0x3161, 1, "stringInformationHeadsetUnitLanguage", 2}};
    // expectInformation swaps in a text source that answers with the operation's name, which makes
    // the box text comparable with the table, and resets the source to null when it returns.
    vl::test::expectInformation(infos, data);
    // No text explains the remote switch: no button, an empty box.
    EXPECT_FALSE(remote.kind->hasInfoButton);
    EXPECT_EQ(vl::informationFor(remote, vl::kEnglish).text, "");
}

}  // namespace
