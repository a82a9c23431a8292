/*
 * Checks which rows the all-settings table shows for one family of product codes, and how those
 * rows read, write and explain themselves. Expected lists are strings of short tokens that kTokens
 * spells out, and the position of a token is the row index the later tests use. A RowChoiceInputs
 * points at a headset record, from which the row choice takes firmware and language pack; the
 * fixture keeps a second record, current, for the setting values. Moving to another product takes
 * no more than a new deviceTarget.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using vl::test::headsetWithFirmware;

// On/off rows carry 0 as their item count, pop-ups the number of items. The HL tokens share one
// title and differ in that number, so "HL3" and "HL11" tell a three-language list from one with
// eleven. The dash in the strings of 0x6804 has no entry here.
const vl::test::KindTokens kTokens = {
    {"UL", {"Unit Language", RowControl::PopUp, 11}},
    {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},
    {"FMG", {"FM Station Guide", RowControl::OnOff, 0}},
    {"HL11", {"Headset Language", RowControl::PopUp, 11}},
    {"HL3", {"Headset Language", RowControl::PopUp, 3}},
    {"HL13", {"Headset Language", RowControl::PopUp, 13}},
    {"HL12", {"Headset Language", RowControl::PopUp, 12}},
    {"HL2", {"Headset Language", RowControl::PopUp, 2}},
    {"HL10", {"Headset Language", RowControl::PopUp, 10}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},
    {"VS5", {"VOX Sensitivity", RowControl::PopUp, 5}},
    {"AVVM", {"Audio Velunde Volume Management", RowControl::OnOff, 0}},
    {"SENS", {"Intercom-audio Velunde Sensi...", RowControl::PopUp, 5}},
    {"MRO", {"Mesh Reach-Out", RowControl::OnOff, 0}},
    {"EQ", {"Audio Equalizer", RowControl::PopUp, 5}},
    {"MVS", {"Mesh Intercom Vox Sensitivity", RowControl::PopUp, 5}},
    {"AB", {"Audio Boost", RowControl::OnOff, 0}},
    {"AOO", {"Auto On-Off", RowControl::OnOff, 0}},
    {"AO", {"AUTO OFF", RowControl::OnOff, 0}},
    {"HDV", {"HD Voice", RowControl::OnOff, 0}},
};

// Joined to the next literal at compile time, so a suffix needs its leading space: HEAD " MRO"
// puts MRO after SENS as the eighth token, row 7.
#define HEAD "HL11 EQ VPh VPr VS5 AVVM SENS"

// clang-format off
const vl::test::ListCase kCases[] = {
    {0x6816, 1, 0, 3, "HL11"}, {0x6823, 1, 0, 3, "HL11"}, {0x6829, 1, 0, 3, "HL11"},
    {0x6831, 1, 0, 3, "HL11"}, {0x6835, 1, 0, 3, "HL11"}, {0x6836, 1, 0, 3, "HL11"},
    {0x6837, 1, 0, 3, "HL11"}, {0x6839, 1, 0, 3, "HL11"}, {0x683A, 1, 0, 3, "HL11"},
    {0x6840, 1, 0, 3, "HL11"}, {0x6841, 1, 0, 3, "HL11"}, {0x6842, 1, 0, 3, "HL11"},
    {0x6846, 1, 0, 3, "HL11"}, {0x6847, 1, 0, 3, "HL11"}, {0x6848, 1, 0, 3, "HL11"},
    {0x6849, 1, 0, 3, "HL11"}, {0x684A, 1, 0, 3, "HL11"}, {0x684C, 1, 0, 3, "HL11"},
    {0x684E, 1, 0, 3, "HL11"}, {0x684F, 1, 0, 3, "HL11"}, {0x6851, 1, 0, 3, "HL11"},
    {0x6856, 1, 0, 4, "HL11"}, {0x6834, 1, 0, 3, "HL12"}, {0x6843, 1, 0, 3, "HL12"},
    {0x684B, 1, 0, 3, "HL12"}, {0x6852, 1, 0, 3, "HL2"},  {0x6853, 1, 0, 3, "HL2"},
    {0x6801, 1, 0, 3, "HL11 VPr"}, {0x6802, 1, 0, 3, "HL11 VPr"}, {0x6803, 1, 0, 3, "HL11 VPr"},
    {0x6814, 1, 0, 3, "HL11 VPr"}, {0x6815, 1, 0, 3, "HL11 VPr"}, {0x6822, 1, 0, 3, "HL11 VPr"},
    {0x6850, 1, 0, 3, "HL11 VPr"}, {0x6824, 1, 0, 3, "HL3 VPh"},
    {0x6812, 1, 0, 3, "HL11 VPh VPr VS5 AVVM SENS", 3},
    {0x6812, 1, 0, 3, "HL11 VPh VPr VS5 AVVM SENS MRO", 4},
    {0x6812, 0, 9, 3, "HL11 VPh VPr VS5 AVVM SENS", 9},
    {0x6812, 1, 1, 3, "HL11 VPh VPr VS5 AVVM SENS MRO"},
    {0x6811, 1, 0, 3, "HL11 EQ VPh VPr VS5 AVVM SENS"},
    {0x6811, 1, 0, 3, "HL10 EQ VPh VPr VS5 AVVM SENS", 0, 2},
    {0x6811, 1, 0, 3, "HL10 EQ VPh VPr VS5 AVVM SENS", 0, 1},
    {0x6805, 1, 0, 3, HEAD},      {0x6817, 2, 0, 3, HEAD},
    {0x6800, 1, 1, 3, HEAD},      {0x6800, 1, 2, 3, HEAD " MRO"},
    {0x6810, 1, 1, 3, HEAD, 9},      {0x6810, 2, 0, 3, HEAD " MRO"},
    {0x6806, 1, 0, 4, HEAD " FMG"}, {0x6838, 1, 0, 3, HEAD " MRO AO"},
    {0x684D, 1, 0, 3, HEAD " MRO AO"},
    {0x684D, 1, 1, 3, "HL13 EQ VPh VPr VS5 AVVM SENS MRO AO"},
    {0x6821, 1, 0, 3, "HL11 VPh VPr VS5 AVVM SENS AB MRO AOO"},
    {0x6825, 1, 0, 3, "HL11 VPh VPr VS5 AVVM SENS AB MRO AOO"},
    {0x6808, 1, 0, 3, "HL2 EQ VPh VPr VS5 AVVM SENS"},
    {0x6804, 1, 0, 3, "HL11 VPr MVS MRO - -"},
    {0x6804, 1, 0, 3, "HL11 VPr MVS MRO - - -", 1},
    {0x3150, 1, 0, 3, "UL VPr FMG"},
    {0x3150, 1, 0, 0, "UL VPr FMG"},
    {0x3150, 1, 0, 4, "UL VPr"},
    {0x6500, 1, 0, 3, "EQ VPh HDV VPr VS5 AVVM SENS"},
    {0x6510, 1, 0, 4, "EQ VPh HDV VPr VS5 AVVM SENS"},
};
// clang-format on

TEST(AirohaLists, ByProductFirmwareClassAndFlags) { vl::test::expectLists(kCases, kTokens); }

TEST(AirohaLists, EmptyTables) {
    const KUVOBluetoothDeviceData data = headsetWithFirmware(1, 0);
    for (int code :
         {0x6828, 0x6A01, 0x6A02, 0x6A03, 0x6A04, 0x6A05, 0x6A06, 0x6A07, 0x6A09, 0x6A0A, 0x6A0C, 0x6A0D, 0x6A0E,
          0x6A0F, 0x6A10, 0x6A11, 0x6A13, 0x6A14, 0x6A15, 0x6A18, 0x6A19, 0x6A1D, 0x6A82, 0x6A83, 0x6A86}) {
        const RowChoiceInputs in{.deviceTarget = code, .data = &data};
        EXPECT_EQ(vl::allSettingsRowCount(in), 0) << std::hex << code;
    }
}

// Returns the texts of row 0, which has to be the language row. The optional is dereferenced
// unchecked, so `code` must have at least one row. itemTextsFor gets nothing but the kind and the
// language, so the pack can show up only through the kind that allSettingsRowAt picks.
std::vector<std::string> languageItems(int code, int pack, int major = 1, int minor = 0) {
    KUVOBluetoothDeviceData data = headsetWithFirmware(major, minor);
    data.setDevicelanguagePackType(pack);
    const RowChoiceInputs in{.deviceTarget = code, .data = &data};
    return vl::itemTextsFor(*vl::allSettingsRowAt(in, 0)->kind, vl::kEnglish);
}

TEST(AirohaLists, HeadsetLanguageItems) {
    EXPECT_EQ(languageItems(0x6824, 0), (std::vector<std::string>{"English", "French", "Spanish"}));
    EXPECT_EQ(languageItems(0x6852, 0), (std::vector<std::string>{"Spanish", "Brazilian Portuguese"}));
    EXPECT_EQ(languageItems(0x6808, 0), (std::vector<std::string>{"English", "Chinese"}));
    EXPECT_EQ(languageItems(0x6834, 0).back(), "Polish");
    // One product, two firmware versions: 1.0 gives the eleven-item list, 1.1 the one of thirteen
    // that kCases calls HL13.
    EXPECT_EQ(languageItems(0x684D, 0, 1, 0).size(), 11u);
    EXPECT_EQ(languageItems(0x684D, 0, 1, 1).back(), "Slovene");
    const auto none = languageItems(0x6811, 0);
    EXPECT_EQ(none.size(), 11u);
    // Pack 0 and pack 2 are told apart by Russian: absent from the first, at the front of the
    // second.
    EXPECT_EQ(std::count(none.begin(), none.end(), "Russian"), 0);
    EXPECT_EQ(languageItems(0x6811, 2).front(), "Russian");
    for (int pack : {1, 3}) {
        const auto other = languageItems(0x6811, pack);
        EXPECT_EQ(other.front(), "English") << pack;
        EXPECT_EQ(other.at(1), "Danish") << pack;
        EXPECT_EQ(other.back(), "Greek") << pack;
    }
}

// `in` holds a pointer to `data`, so both live in the fixture; tests change in.deviceTarget and
// call at() again. at() uses value(), so a missing row throws and fails the test instead of being
// read. Firmware 1.2 is what gives 0x6800 its Mesh Reach-Out row.
struct AirohaFixture : testing::Test {
    KUVOBluetoothDeviceData data = headsetWithFirmware(1, 2);
    KUVOBluetoothDeviceData current;
    RowChoiceInputs in{.deviceTarget = 0x6800, .data = &data};
    vl::AllSettingsRow at(int row) { return vl::allSettingsRowAt(in, row).value(); }
};

TEST_F(AirohaFixture, VoicePromptAndSensitivitiesReadTheirFieldsAsTheyAre) {
    // The Airoha voice prompt: 0 shows Disable; that of 0x3150 and 0x6500 0 shows Enable.
    EXPECT_EQ(vl::selectionFor(*at(3).kind, current), 1);
    in.deviceTarget = 0x3150;
    EXPECT_EQ(vl::selectionFor(*at(1).kind, current), 0);
    in.deviceTarget = 0x6500;
    EXPECT_EQ(vl::selectionFor(*at(3).kind, current), 0);
    // The Airoha VOX sensitivity counts from 0; the QCC one of 0x6500 from 1.
    in.deviceTarget = 0x6800;
    EXPECT_EQ(vl::selectionFor(*at(4).kind, current), 0) << "value 0 selects item \"1\"";
    in.deviceTarget = 0x6500;
    // The stored value minus one is the item: 0 gives -1, no selection, and the 1 set below gives
    // item 0.
    EXPECT_EQ(vl::selectionFor(*at(4).kind, current), -1) << "value 0 selects no item";
    current.SetBasicSettingQCCVOXSensitivity(1);
    EXPECT_EQ(vl::selectionFor(*at(4).kind, current), 0);
}

// applyRowChange returns true when the table has to be reloaded. Column 0 is applied to each row
// in turn, and `current` is not reset in between, so later rows are tried on a record that earlier
// ones may have altered.
TEST_F(AirohaFixture, NoRowReloadsTheTable) {
    for (int code : {0x6800, 0x6821, 0x6838, 0x6808, 0x6500, 0x3150}) {
        in.deviceTarget = code;
        for (int r = 0; r < vl::allSettingsRowCount(in); ++r)
            EXPECT_FALSE(vl::applyRowChange(at(r), code, 0, current, data)) << std::hex << code << " row " << r;
    }
}

// Row numbers follow the 1.2 lists: Mesh Reach-Out is row 7 of 0x6800, while the 1.1 list ends at
// row 6. The same setting can have another text on another product, as rows 5 and 6 of 0x6800 and
// 0x6808 show.
TEST_F(AirohaFixture, InformationTextsAndBoxes) {
    const vl::test::InformationCase infos[] = {
        {0x6800, 0, "stringInformationHeadsetUnitLanguage", 2},
        {0x6800, 1, "stringInformationAudioEqualizer", 4},
        {0x6800, 4, "stringInformationVOXSensitivityDJ1", 2},
        {0x6800, 5, "stringInformationAudioVelundeVolumeManagement", 3},
        {0x6800, 6, "stringInformationIntercomAudioVelundeSesitivity62W", 4},
        {0x6800, 7, "stringInformationMeshReachOut", 3},
        {0x6808, 5, "stringInformationAudioVelundeVolumeManagementNoFMGPS", 3},
        {0x6808, 6, "stringInformationIntercomAudioVelundeSesitivityNoFMGPS", 4},
        {0x6804, 2, "stringInformationVoxSensitivityOSSMIRA", 3},
        {0x6821, 8, "stringInformationAutoOnOff", 2},
        {0x6838, 8, "stringInformationAutoOff", 3},
        {0x3150, 0, "stringInformationUnitLanguage", 2},
        {0x6510, 6, "stringInformationIntercomAudioVelundeSesitivity62W", 4},
    };
    vl::test::expectInformation(infos, data);
    // Rows counted past the last cell of 0x6804 open an empty box.
    in.deviceTarget = 0x6804;
    // The optional goes in without being dereferenced, so this holds whether row 5 comes back as a
    // blank row or not at all.
    const auto empty = vl::informationFor(vl::allSettingsRowAt(in, 5), vl::kEnglish);
    EXPECT_EQ(empty.text, "");
    EXPECT_EQ(empty.boxSize, 2);
}

}  // namespace
