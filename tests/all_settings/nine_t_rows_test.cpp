/*
 * Checks the settings rows offered for the product codes 0x3300, 0x5534 and 0x5538. The list test
 * turns a product code, firmware and FM flag into a row list and compares it with a string of
 * short tokens. The second test picks rows by position from the same lists, writes choices into an
 * edited record and reads them back, so its row numbers must follow the order in the table. The
 * last test covers the shared headset language names, including indexes and UI languages out of
 * range.
 */
#include <gtest/gtest.h>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using vl::test::headsetWithFirmware;

// Each token stands for an English label, a control type and an item count; on/off rows carry 0
// because they have no item list.
const vl::test::KindTokens kTokens = {
    {"UL", {"Unit Language", RowControl::PopUp, 11}},         {"HL", {"Headset Language", RowControl::PopUp, 11}},
    {"EQ", {"Audio Equalizer", RowControl::PopUp, 5}},        {"VPh", {"VOX Phone", RowControl::OnOff, 0}},
    {"VIc", {"VOX Intercom", RowControl::OnOff, 0}},          {"AC", {"Audio Concurra™", RowControl::OnOff, 0}},
    {"ASP", {"Audio Source Priority", RowControl::PopUp, 2}}, {"HDV", {"HD Voice", RowControl::OnOff, 0}},
    {"HDI", {"HD Intercom", RowControl::OnOff, 0}},           {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},
    {"FMG", {"FM Station Guide", RowControl::OnOff, 0}},      {"ST", {"Sidetone", RowControl::OnOff, 0}},
    {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
};

struct Case {
    int code, major, minor, fm;
    const char* rows;
};
// Flag value 4 removes FMG from 0x5534 and 0x5538, while 3 and 0 keep it. The 0x3300 rows stay the
// same for either flag and for firmware 1.0 and 9.9.
const Case kCases[] = {
    {0x3300, 1, 0, 3, "UL EQ VPh VIc AC ASP HDV HDI VPr ST HC"},
    {0x3300, 9, 9, 4, "UL EQ VPh VIc AC ASP HDV HDI VPr ST HC"},
    {0x5534, 1, 0, 3, "EQ VPh VIc AC ASP HDV HDI HL VPr FMG ST HC"},
    {0x5534, 1, 0, 4, "EQ VPh VIc AC ASP HDV HDI HL VPr ST HC"},
    {0x5538, 3, 1, 0, "EQ VPh VIc AC ASP HDV HDI HL VPr FMG ST HC"},
    {0x5538, 3, 1, 4, "EQ VPh VIc AC ASP HDV HDI HL VPr ST HC"},
};

TEST(NineTLists, ByProductAndFmFlag) {
    for (const Case& c : kCases) {
        const KUVOBluetoothDeviceData data = headsetWithFirmware(c.major, c.minor);
        // The inputs hold a pointer to data, so data has to outlive them.
        RowChoiceInputs in{.deviceTarget = c.code, .data = &data, .fmRadioShowAndHide = c.fm};
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.code << std::dec << " fm " << c.fm);
        vl::test::expectRows(in, kTokens, c.rows);
    }
}

TEST(NineTLists, LanguageEqualizerAndConcurra) {
    const KUVOBluetoothDeviceData data = headsetWithFirmware(1, 0);
    // One edited record serves all three products without a reset, so each check writes its value
    // before reading it.
    KUVOBluetoothDeviceData current;
    for (int code : {0x3300, 0x5534, 0x5538}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        RowChoiceInputs in{.deviceTarget = code, .data = &data, .fmRadioShowAndHide = 3};
        // Positions come from the table above: 0x3300 starts "UL EQ", giving 0 and 1, while the
        // others start with EQ and reach HL at index 7.
        const int languageRow = code == 0x3300 ? 0 : 7, equalizerRow = code == 0x3300 ? 1 : 0;
        const auto language = *vl::allSettingsRowAt(in, languageRow);
        const auto names = vl::itemTextsFor(*language.kind, vl::kEnglish);
        EXPECT_EQ(names.front(), "English");
        EXPECT_EQ(names.back(), "Finnish");
        EXPECT_EQ(vl::itemTextsFor(*language.kind, vl::kGerman).at(4), "Deutsch");
        // The picked item is stored and read back as the same index.
        for (int item : {0, 10}) {
            // Items 0 and 10 are the two ends of the 11-item list.
            vl::applyRowChange(language, code, item, current, data);
            EXPECT_EQ(current.GetBasicSetting9tUnitLanguage(code), item);
            EXPECT_EQ(vl::selectionFor(*language.kind, current), item);
        }
        const auto equalizer = *vl::allSettingsRowAt(in, equalizerRow);
        vl::applyRowChange(equalizer, code, 3, current, data);
        EXPECT_EQ(current.GetBasicSetting9TEqualizer(), 3);
        EXPECT_EQ(vl::itemTextsFor(*equalizer.kind, vl::kEnglish).at(3), "Mid Boost");
        EXPECT_EQ(vl::informationFor(equalizer, vl::kEnglish).boxSize, 4);

        // Audio Concurra reloads and disables the three rows after it.
        const int concurraRow = equalizerRow + 3;
        // Concurra sits three rows below the equalizer: row 4 on 0x3300, row 3 on the others. The
        // label is asserted because the offsets below mean nothing if this row is a different one.
        const auto concurra = *vl::allSettingsRowAt(in, concurraRow);
        ASSERT_EQ(vl::labelFor(*concurra.kind, vl::kEnglish), "Audio Concurra™");
        // Choice 0 switches Concurra on and choice 1 switches it off. Whether a row is enabled is
        // judged from current, so the change shows without touching data.
        EXPECT_TRUE(vl::applyRowChange(concurra, code, 0, current, data));
        for (int r = concurraRow + 1; r <= concurraRow + 3; ++r)
            EXPECT_FALSE(vl::rowEnabled(*vl::allSettingsRowAt(in, r), current)) << r;
        EXPECT_TRUE(vl::rowEnabled(*vl::allSettingsRowAt(in, concurraRow + 4), current));
        vl::applyRowChange(concurra, code, 1, current, data);
        EXPECT_TRUE(vl::rowEnabled(*vl::allSettingsRowAt(in, concurraRow + 1), current));
    }
}

TEST(HeadsetLanguageNames, EveryLanguageHasAllNames) {
    for (int lang = 0; lang < vl::kUiLanguageCount; ++lang) {
        for (int i = 0; i < 24; ++i) EXPECT_FALSE(vl::headsetLanguageName(i, lang).empty()) << lang << " " << i;
        EXPECT_EQ(vl::headsetLanguageName(22, lang), "Slovene");
    }
    EXPECT_EQ(vl::headsetLanguageName(12, vl::kEnglish), "Brazilian Portuguese");
    EXPECT_EQ(vl::headsetLanguageName(23, vl::kEnglish), "Hindi");
    EXPECT_TRUE(vl::headsetLanguageName(24, vl::kEnglish).empty());
    EXPECT_TRUE(vl::headsetLanguageName(-1, vl::kEnglish).empty());
    // An unknown UI language falls back to English, whereas an index outside 0 to 23 gives an
    // empty name.
    EXPECT_EQ(vl::headsetLanguageName(0, 77), "English");
}

}  // namespace
