/*
 * Checks the text tables of the main settings page. Languages are numbered from 0 to 12, and the
 * lookups tried here with a number outside that range, or without a translation, answer in
 * English, number 0. Short texts are compared with known strings; the long information texts are
 * checked for structure, a bracketed heading line followed by text with the same number of
 * placeholders in each language.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/main_settings_texts.h"

namespace {

namespace T = vl::MainSettingsTexts;
using vl::BasicRow;

// 11 and 12 are interface languages without a translation of this text, while 13 and -1 are no
// languages at all; both kinds give English.
TEST(MainSettingsTexts, MoreSettingsHasTenTranslations) {
    EXPECT_EQ(T::tavk_string_more_settings_in(0), "MORE SETTINGS");
    EXPECT_EQ(T::tavk_string_more_settings_in(2), "WEITERE EINSTELLUNGEN");
    EXPECT_EQ(T::tavk_string_more_settings_in(10), "LISÄÄ ASETUKSIA");
    for (int l : {11, 12, 13, -1}) EXPECT_EQ(T::tavk_string_more_settings_in(l), "MORE SETTINGS") << l;
}

TEST(MainSettingsTexts, RowLabelsInEveryLanguage) {
    for (int i = 0; i < vl::kBasicRowCount; ++i) {
        const auto row = static_cast<BasicRow>(i);
        // The EDR note has no row label, so it would fail the checks for text that follow.
        if (row == BasicRow::EDRNote) {
            EXPECT_TRUE(T::rowLabel(row, 0).empty());
            continue;
        }
        for (int l = 0; l < 13; ++l) EXPECT_FALSE(T::rowLabel(row, l).empty()) << i << " " << l;
        EXPECT_EQ(T::rowLabel(row, 13), T::rowLabel(row, 0)) << "outside the table: English";
        EXPECT_EQ(T::rowLabel(row, -1), T::rowLabel(row, 0));
    }
    EXPECT_EQ(T::rowLabel(BasicRow::HandsfreeVOX, 0), "VOX Phone");
    EXPECT_EQ(T::rowLabel(BasicRow::IntercomVOX, 0), "VOX Intercom");
    EXPECT_EQ(T::rowLabel(BasicRow::AudioConcurraSensitivity, 0), "Intercom-audio Velunde Sensi...");
    EXPECT_EQ(T::rowLabel(BasicRow::HushwellControl, 9), "Hushwell Control™");
}

TEST(MainSettingsTexts, NotesAndUnit) {
    EXPECT_EQ(T::stringNoteApply(0), "NOTE: Changes will be applied after device restarts.");
    EXPECT_NE(T::stringNoteApply(1), T::stringNoteApply(0));
    EXPECT_EQ(T::stringNoteApply(99), T::stringNoteApply(0));
    EXPECT_EQ(T::stringACTUnit(0), "seconds (3 ~ 60)");
    EXPECT_EQ(T::stringMessageACT(0), "Audio Channel Timeout should be between 3 and 60. Enter valid value again.");
}

// A translation with a placeholder too many or too few would leave a raw %@ on screen or lose a
// value.
TEST(MainSettingsTexts, InformationTextsKeepTheirHeadingAndPlaceholders) {
    struct {
        std::string_view (*text)(int);
        const char* heading;
        int placeholders;
    } cases[] = {
        {T::stringInformationPLC, "[Packet Loss Concealment]\n", 0},
        {T::stringInformationSidetone, "[Sidetone]\n", 0},
        {T::stringInformationAudioConcurra, "[Audio Concurra™]\n", 2},
        {T::stringInformationIntercomAudioVelundeSesitivity, "[Intercom-audio Velunde Sensitivity]\n", 1},
        {T::stringInformationNavigationAppOverlay, "[Navigation App Support]\n", 2},
        {T::stringInformationRTG, "[Radio Transmit Gain]\n", 2},
        {T::stringInformationEDR43, "[Enhanced Data Rate]\n", 1},
        {T::stringInformationACT, "[Audio Channel Timeout]\n", 2},
    };
    for (const auto& c : cases) {
        const std::string english(c.text(0));
        // rfind() limited to position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(english.rfind(c.heading, 0), 0u) << english;
        for (int l = 0; l < 13; ++l) {
            const std::string text(c.text(l));
            int count = 0;
            // The search goes on two characters later, past the placeholder just found; otherwise
            // it would find the same one again and never end.
            for (size_t at = text.find("%@"); at != std::string::npos; at = text.find("%@", at + 2)) ++count;
            EXPECT_EQ(count, c.placeholders) << c.heading << " language " << l;
            // Headings are translated, so beyond English only the opening bracket and the closing
            // one with its line break can be compared.
            EXPECT_EQ(text.front(), '[') << c.heading << " language " << l;
            EXPECT_NE(text.find("]\n"), std::string::npos) << c.heading << " language " << l;
        }
    }
}

}  // namespace
