// Row kinds, product lines and value texts of the restore preview.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/restore_row_catalogue.h"
#include "core/restore_row_kinds.h"
#include "core/texts/text_table.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/pages/restore_preview_table.h"
#include "update/pages/restore_value_text.h"

namespace vl {
namespace {

using R = RestoreValueRendering;

// Each product's lines must cover every backup version and FM flag exactly once,
// otherwise a backup could pick no line (empty table) or the wrong one.
TEST(RestorePreviewCatalogue, ProductLinesCoverEveryVersionAndFmFlagOnce) {
    // The products are collected from the lines themselves, so one that lost its last line would
    // simply vanish from the loop below. The fixed count guards against that.
    std::set<std::int32_t> products;
    for (const RestoreRowLine& line : restoreRowLines()) {
        products.insert(line.products.begin(), line.products.end());
    }
    // Has to be changed together with the catalogue when a product is added or removed.
    ASSERT_EQ(products.size(), 266u);
    // Tries 266 products with 50 versions and two FM states, 26600 combinations in all.
    for (const std::int32_t product : products) {
        for (int major = 0; major <= 4; ++major) {
            for (int minor = 0; minor <= 9; ++minor) {
                // A fresh record for each version, with just major and minor set for the range
                // check to read.
                KUVOBluetoothDeviceData backup;
                backup.setDeviceVersionMajor(major);
                backup.setDeviceVersionMinor(minor);
                for (const std::int32_t fm : {0, kRestoreFmHidden}) {
                    int matches = 0;
                    for (const RestoreRowLine& line : restoreRowLines()) {
                        // A line for any FM state holds in both passes. Otherwise the two
                        // comparisons must agree: a line for hidden FM needs the hidden flag, and
                        // a line for shown FM passes because both sides are false.
                        const bool fmHolds = line.fm == RestoreFmCondition::kAny ||
                                             (line.fm == RestoreFmCondition::kHidden) == (fm == kRestoreFmHidden);
                        if (line.holds(product) && restoreVersionRangeHolds(line.versions, &backup) && fmHolds) {
                            ++matches;
                        }
                    }
                    // A count of 0 is a gap between version ranges and 2 is an overlap: if one
                    // line ended at 1.2 and the next also began there, version 1.2 would count
                    // twice.
                    EXPECT_EQ(matches, 1)
                        << std::hex << product << std::dec << " " << major << "." << minor << " fm " << fm;
                }
            }
        }
    }
}

// ---- Texts -------------------------------------------------------------------

TEST(RestorePreviewTexts, CaptionsHaveAllTwelveTranslationsWithoutPlaceholders) {
    for (const RestoreRowKind& kind : restoreRowKinds()) {
        const TextTable& caption = kind.caption;
        EXPECT_FALSE(caption.english.empty()) << kind.code;
        // Recognised by its English text, so renaming this caption means changing the string here
        // too.
        if (caption.english == "Remote UI RTT") {
            // One text for every language.
            for (int language = 0; language <= 12; ++language) {
                EXPECT_EQ(caption.in(language), "Remote UI RTT");
            }
            // Leaves out the per-language checks below, which expect separate translations.
            continue;
        }
        for (int language = 1; language <= 12; ++language) {
            // The lookup answers in English for a language it does not know, so a text that is not
            // empty does not by itself prove a translation; covers is asked as well.
            EXPECT_TRUE(caption.covers(language)) << kind.code << " " << language;
            EXPECT_FALSE(caption.in(language).empty()) << kind.code << " " << language;
            EXPECT_EQ(caption.in(language).find('%'), std::string_view::npos) << kind.code;
        }
        // Languages just outside 0 to 12 fall back to English instead of reading past the table.
        EXPECT_EQ(caption.in(13), caption.english);
        EXPECT_EQ(caption.in(-1), caption.english);
    }
}

// A caption left in English by mistake would show to every rider of that
// language; only trade names (and the one single-text caption) stay as they are.
TEST(RestorePreviewTexts, CaptionsOtherThanTradeNamesAreTranslated) {
    // Names are matched by their exact English text, which is why Audio Concurra is listed both
    // with and without its trademark sign. A trade name spelled differently in the catalogue would
    // be held to the translation rule.
    const std::set<std::string_view> tradeNames = {"Hushwell Control™", "Audio Concurra™",   "Audio Concurra",
                                                   "Audio Velunde™",    "Smart Navi System", "Remote UI RTT"};
    for (const RestoreRowKind& kind : restoreRowKinds()) {
        const TextTable& caption = kind.caption;
        if (tradeNames.count(caption.english) != 0) {
            continue;
        }
        // Counts the languages whose text differs from English; an untranslated copy adds nothing.
        int translated = 0;
        for (int language = 1; language <= 12; ++language) {
            translated += caption.in(language) != caption.english ? 1 : 0;
        }
        // Leaves room for up to four languages in which the right word happens to be spelled as in
        // English.
        EXPECT_GE(translated, 8) << kind.code << " \"" << caption.english << "\"";
    }
}

// Spot checks that a code leads to its own caption and that the language number picks the right
// translation. kACN and kAC differ just by the trademark sign, so mixing them up would be easy to
// miss elsewhere.
TEST(RestorePreviewTexts, CaptionsInSeveralLanguages) {
    struct Case {
        RestoreRowCode code;
        int language;
        std::string_view text;
    };
    using enum RestoreRowCode;
    // clang-format off
    const Case cases[] = {
        {kVPR, 0, "Voice Prompt"},       {kVPR, 1, "Messages vocaux"},   {kVPR, 2, "Sprachansagen"},
        {kVPR, 9, "语音提示"},           {kVPR, 12, "Komunikaty głosowe"}, {kHC, 4, "Hushwell Control™"},
        {kACN, 0, "Audio Concurra"},     {kAC, 0, "Audio Concurra™"},    {k8IS, 0, "Intercom-audio Velunde Sensi..."},
        {kCSM, 0, "▶ Music"},            {kCSM, 8, "▶ Музыка"},          {kAOF, 0, "AUTO OFF"},
        {kSUI, 11, "Jednoduchý režim"},  {kMCH, 6, "Canal"},              {kVCH, 0, "Channel Select"},
        {kPCH, 0, "Channel Setting"},    {kWHL, 7, "Taal van de headset"}, {k9UL, 10, "Laitteen kieli"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Looked up by code and not by position, so the order of the catalogue can change without
        // touching these cases.
        const RestoreRowKind& kind = restoreRowKind(c.code);
        EXPECT_EQ(kind.caption.in(c.language), c.text) << kind.code << " " << c.language;
    }
}

// A row the restore does not write says so in every interface language.
TEST(RestorePreviewTexts, KeptTextInEveryLanguage) {
    // The English text is the yardstick: the loop below requires the other twelve to differ from
    // it.
    const std::string_view english = restoreKeptText(0);
    EXPECT_EQ(english, "Kept as on the headset");
    // Holds views and not copies, so it relies on the texts outliving the loop.
    std::set<std::string_view> texts;
    for (int language = 1; language <= 12; ++language) {
        const std::string_view text = restoreKeptText(language);
        EXPECT_FALSE(text.empty()) << language;
        EXPECT_NE(text, english) << language;
        EXPECT_EQ(text.find('%'), std::string_view::npos) << language;
        texts.insert(text);
    }
    // Twelve texts go in, so reaching 12 means no two are alike. A text pasted into two languages
    // would leave 11.
    EXPECT_GE(texts.size(), 12u) << "each language its own text";
    EXPECT_EQ(restoreKeptText(13), english);
    EXPECT_EQ(restoreKeptText(-1), english);
}

// ---- Value renderings ------------------------------------------------------------

struct RenderCase {
    // Decides how the number is read. The four headset language lists number their entries
    // differently: 10 is Finnish in kLangA and kLangB, Czech in kLangC, and the English fallback
    // in kLangD.
    R rendering;
    // The raw number from the backup, which may lie outside the range the rendering knows.
    std::int32_t value;
    // The language of the interface, not the one being named: value 6 of kLangA is Russian, and in
    // interface language 9 its name appears in Chinese.
    int language;
    std::string_view text;
};

// The three switch renderings differ in which numbers mean off: just 0 for kSwitch, just 1 for
// kSwitch1Off, and anything but 0 for kSwitch0On. So 2 reads Enabled under kSwitch1Off while 7
// reads Disabled under kSwitch0On. Unknown values fall back differently too: to High for kLevel,
// Medium for kEssLevel and Off for kEq. The shifted numbers are worked out in more than 32 bits,
// so the largest value plus 1 gives 2147483648 and does not wrap to a negative number.
TEST(RestorePreviewRendering, ValuesAsTheTableShowsThem) {
    // clang-format off
    const RenderCase cases[] = {
        {R::kSwitch, 0, 0, "Disabled"},      {R::kSwitch, 1, 0, "Enabled"},     {R::kSwitch, -5, 0, "Enabled"},
        {R::kSwitch1Off, 0, 0, "Enabled"},   {R::kSwitch1Off, 1, 0, "Disabled"}, {R::kSwitch1Off, 2, 0, "Enabled"},
        {R::kSwitch0On, 0, 0, "Enabled"},    {R::kSwitch0On, 1, 0, "Disabled"}, {R::kSwitch0On, 7, 0, "Disabled"},
        {R::kSwitch, 1, 1, "Activé"},        {R::kSwitch, 0, 1, "Désactivé"},
        {R::kNum, 4, 0, "4"},                {R::kNum, -3, 0, "-3"},            {R::kNumPlus1, 0, 0, "1"},
        {R::kNumMinus1, 0, 0, "-1"},         {R::kNumMinus7, 7, 0, "0"},        {R::kNumMinus7, 3, 0, "-4"},
        {R::kElevenMinusNum, 3, 0, "8"},     {R::kElevenMinusNum, 11, 0, "0"},
        // Extremes of a corrupt backup do not overflow.
        {R::kNumPlus1, INT32_MAX, 0, "2147483648"}, {R::kNumMinus7, INT32_MIN, 0, "-2147483655"},
        {R::kElevenMinusNum, INT32_MIN, 0, "2147483659"},
        {R::kLevel, 0, 0, "Disable"},        {R::kLevel, 1, 0, "Low"},          {R::kLevel, 2, 0, "Medium"},
        {R::kLevel, 3, 0, "High"},           {R::kLevel, -1, 0, "High"},
        {R::kMotion, 1, 0, "Disable"},       {R::kMotion, 2, 0, "Low"},         {R::kMotion, 0, 0, "High"},
        {R::kMotion, 3, 0, "High"},
        {R::kGain, 0, 0, "Low"},             {R::kGain, 1, 0, "Medium"},        {R::kGain, 9, 0, "High"},
        {R::kEssLevel, 1, 0, "Low"},         {R::kEssLevel, 3, 0, "High"},      {R::kEssLevel, 0, 0, "Medium"},
        {R::kEssLevel, 2, 0, "Medium"},
        {R::kEssMode, 0, 0, "ESS LIGHT"},    {R::kEssMode, 1, 0, "Headlight + ESS"},
        {R::kEssMode, 2, 0, "Flashing light + ESS"}, {R::kEssMode, 3, 0, "Disabled function"},
        {R::kEssMode, 4, 0, "ESS LIGHT"},
        {R::kSource, 1, 0, "Music"},         {R::kSource, 0, 0, "Intercom"},    {R::kSource, 2, 0, "Intercom"},
        {R::kEq, 0, 0, "Off"},               {R::kEq, 1, 0, "Balance"},         {R::kEq, 2, 0, "Bass Boost"},
        {R::kEq, 3, 0, "Mid Boost"},         {R::kEq, 4, 0, "Treble Boost"},    {R::kEq, 5, 0, "Off"},
        {R::kEqMusic, 0, 0, "Music Balance"}, {R::kEqMusic, 1, 0, "Music Enhanced"}, {R::kEqMusic, 2, 0, "Voice"},
        {R::kEqMusic, 3, 0, "Bass Boost"},   {R::kEqMusic, 4, 0, "Treble Boost"}, {R::kEqMusic, 9, 0, "Music Balance"},
        {R::kLangA, 0, 0, "English"},        {R::kLangA, 1, 0, "French"},       {R::kLangA, 6, 0, "Russian"},
        {R::kLangA, 10, 0, "Finnish"},       {R::kLangA, 11, 0, "English"},     {R::kLangA, -1, 0, "English"},
        {R::kLangB, 10, 0, "Finnish"},       {R::kLangB, 11, 0, "Norwegian"},   {R::kLangB, 12, 0, "Swedish"},
        {R::kLangB, 13, 0, "Brazilian Portuguese"}, {R::kLangB, 14, 0, "English"},
        {R::kLangC, 5, 0, "Dutch"},          {R::kLangC, 6, 0, "Chinese"},      {R::kLangC, 7, 0, "Korean"},
        {R::kLangC, 8, 0, "Japanese"},       {R::kLangC, 9, 0, "Finnish"},      {R::kLangC, 10, 0, "Czech"},
        {R::kLangC, 11, 0, "English"},
        {R::kLangD, 8, 0, "Korean"},         {R::kLangD, 9, 0, "English"},      {R::kLangD, 10, 0, "English"},
        {R::kLangD, 11, 0, "Czech"},         {R::kLangD, 12, 0, "Brazilian Portuguese"}, {R::kLangD, 13, 0, "English"},
        {R::kChannel, 1, 0, "CH 1 (Common)"}, {R::kChannel, 2, 0, "CH 2"},      {R::kChannel, 9, 0, "CH 9"},
        {R::kChannel, 0, 0, "CH 0"},         {R::kChannel, 1, 2, "Kanal 1 (gemeinsam)"}, {R::kChannel, 5, 2, "Kanal 5"},
        {R::kPhoto, 0, 0, "Single Shot"},    {R::kPhoto, 1, 0, "Burst Shot"},
        {R::kVideoMode, 0, 0, "Video Mode"}, {R::kVideoMode, 2, 0, "Timelapse Mode"},
        {R::kResolution, 0, 0, "1080p/30fps"}, {R::kResolution, 1, 0, "720p/60fps"}, {R::kResolution, 2, 0, "720p/30fps"},
        {R::kTimelapse, 0, 0, "1 sec"},      {R::kTimelapse, 1, 0, "10 secs"},
        {R::kInterval, 0, 0, "1 min"},       {R::kInterval, 1, 0, "3 mins"},    {R::kInterval, 2, 0, "5 mins"},
        // Chinese interface: every text from the Chinese entries.
        {R::kLangA, 6, 9, "俄语"},           {R::kLangC, 6, 9, "中文"},         {R::kEq, 2, 9, "低音增强"},
        {R::kInterval, 2, 9, "5分钟"},      {R::kSwitch, 1, 9, "已启用"},
        // An interface language outside 0 to 12 reads English.
        {R::kLangA, 2, 13, "Spanish"},       {R::kEq, 1, -1, "Balance"},
    };
    // clang-format on
    for (const RenderCase& c : cases) {
        // The rendering is cast because a scoped enum does not turn into a number by itself when
        // printed.
        EXPECT_EQ(renderRestoreValue(c.rendering, c.value, c.language), c.text)
            << static_cast<int>(c.rendering) << " v=" << c.value << " lang=" << c.language;
    }
}

// Levels 1, 2 and 3 must read the same as the record's texts for gains 12, 15 and 17, so a word
// changed in one place and not in the other shows up. Level 0 is left out, as it reads Disable and
// has no gain to match.
TEST(RestorePreviewRendering, LevelWordsAreTheRecordsGainTextsInEveryLanguage) {
    for (int language = 0; language <= 12; ++language) {
        EXPECT_EQ(renderRestoreValue(R::kLevel, 1, language),
                  KUVOBluetoothDeviceData::getRTGStringFromRTG_In(12, language));
        EXPECT_EQ(renderRestoreValue(R::kLevel, 2, language),
                  KUVOBluetoothDeviceData::getRTGStringFromRTG_In(15, language));
        EXPECT_EQ(renderRestoreValue(R::kLevel, 3, language),
                  KUVOBluetoothDeviceData::getRTGStringFromRTG_In(17, language));
    }
}

// Looks at two things in each interface language: the names of the headset languages must be
// distinct, and the value texts must be filled in.
TEST(RestorePreviewTexts, LanguageNamesAndValueTextsAreTranslatedForEveryInterfaceLanguage) {
    // A hand-kept list, so a new rendering with translated words is not covered until it is added
    // here.
    const R valueRenderings[] = {R::kEssMode, R::kSource,    R::kEq,        R::kEqMusic,
                                 R::kPhoto,   R::kVideoMode, R::kTimelapse, R::kInterval};
    for (int language = 1; language <= 12; ++language) {
        // Starts empty for each interface language: names must differ within one language, while
        // two languages may well share a name.
        std::set<std::string_view> names;
        for (int entry = 0; entry < kHeadsetLanguageCount; ++entry) {
            const std::string_view name = restoreHeadsetLanguageName(entry, language);
            EXPECT_FALSE(name.empty());
            names.insert(name);
        }
        // Two headset languages with the same name could not be told apart in the preview. One
        // name pasted twice would leave the set one short.
        EXPECT_EQ(names.size(), static_cast<std::size_t>(kHeadsetLanguageCount)) << "language " << language;
        // The value words of the interface language, never a placeholder.
        for (const R rendering : valueRenderings) {
            // Runs past the known values of the shorter renderings on purpose or not, the fallback
            // is then checked as well: kInterval has texts of its own for 0 to 2, and 3 and 4 must
            // still give one.
            for (std::int32_t v = 0; v <= 4; ++v) {
                const std::string text = renderRestoreValue(rendering, v, language);
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(text.find('%'), std::string::npos);
            }
        }
        // The checks above would also pass if one word had been entered for both sources; this one
        // would not.
        EXPECT_NE(renderRestoreValue(R::kSource, 1, language), renderRestoreValue(R::kSource, 0, language));
    }
    // The number here is a place in the list of names, not the value stored by a headset:
    // Brazilian Portuguese is entry 12, though kLangB reaches it with 13.
    EXPECT_EQ(restoreHeadsetLanguageName(23, 0), "Hindi");
    EXPECT_EQ(restoreHeadsetLanguageName(12, 9), "巴西葡萄牙语");
    // Entry 24 is just past the last name and falls back to English. The fallback is itself
    // translated, so -1 gives "Inglese" in interface language 3.
    EXPECT_EQ(restoreHeadsetLanguageName(24, 0), "English");
    EXPECT_EQ(restoreHeadsetLanguageName(-1, 3), "Inglese");
}

}  // namespace
}  // namespace vl
