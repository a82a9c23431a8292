// The plain rules behind the FM radio and speed-dial pages.
#include <gtest/gtest.h>

#include <string>

#include "core/texts/text_table.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/fm_radio_presets.h"
#include "settings/radio_dial_page_texts.h"
#include "settings/speed_dial_number_format.h"

namespace vl {
namespace {

// ----------------------------------------------------------- speed-dial number

TEST(SpeedDialFormatter, PartialStrings) {
    struct Row {
        std::string text;
        bool valid;
    };
    // The limit is 20 characters: 20 nines pass and 21 fail. Empty text is valid, so a field can
    // be cleared. The last row gives its length, since a plain literal would end at the zero byte
    // and test only "12", and it is split so that the 3 is not read as part of the octal escape.
    const Row rows[] = {
        {"", true},
        {"0123456789", true},
        {"+*#", true},
        {"+441234567890*#", true},
        {std::string(20, '9'), true},
        {std::string(21, '9'), false},  // a 21st character
        {"12a", false},
        {"12 34", false},
        {"-1", false},
        {"1,2", false},
        {"١٢", false},  // digits of another script
        {std::string("12\0"
                     "3",
                     4),
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // A marker value shows whether the formatter wrote its output: accepted text must be
        // copied there, refused text must leave it as it was.
        std::string editing = "unchanged";
        EXPECT_EQ(SpeedDialFormatter::isPartialStringValid_newEditingString(r.text, &editing), r.valid);
        EXPECT_EQ(editing, r.valid ? r.text : "unchanged");
        // The check of a finished entry must agree with the check made while typing, or text the
        // field had accepted could be refused on OK.
        EXPECT_EQ(checkSpeedDialEntry(r.text) == SpeedDialEntryCheck::Valid, r.valid);
    }
}

// Length is judged before content: 25 letters break both rules and are reported as too long, while
// the short entry with a blank reaches the character check.
TEST(SpeedDialFormatter, FinishedEntriesSayWhy) {
    EXPECT_EQ(checkSpeedDialEntry(std::string(21, '1')), SpeedDialEntryCheck::TooLong);
    EXPECT_EQ(checkSpeedDialEntry(std::string(25, 'x')), SpeedDialEntryCheck::TooLong);
    EXPECT_EQ(checkSpeedDialEntry("0800 123"), SpeedDialEntryCheck::BadCharacter);
    std::string object;
    // This conversion takes any text as it is and always succeeds here; the length and character
    // rules are applied by the two checks, not by it.
    EXPECT_TRUE(SpeedDialFormatter::getObjectValue_forString(object, "anything at all"));
    EXPECT_EQ(object, "anything at all");
    EXPECT_EQ(SpeedDialFormatter::stringForObjectValue("#12"), "#12");
}

// ------------------------------------------------------------------ FM presets

TEST(FmPresetEntry, TypedFrequencies) {
    // Values are hundredths of a MHz rounded to the nearest ten: 87.54 is 8754 and becomes 8750,
    // 87.55 becomes 8760. Leading blanks, a sign, an exponent and a trailing unit are accepted.
    // Text without a number gives 0, the same value as an empty preset, and a number too large
    // gives -1. The band is not checked here, which is why -90 comes back as -9000.
    struct Row {
        const char* text;
        int value;
    };
    // clang-format off
    const Row rows[] = {
        {"88.1", 8810}, {"87.54", 8750}, {"87.55", 8760}, {"87.5", 8750}, {"108", 10800}, {"  99.9", 9990},
        {"76.0 MHz", 7600}, {"+90", 9000}, {"-90", -9000}, {"Empty", 0}, {"", 0}, {"abc", 0}, {"9.5e1", 9500}, {"1e30", -1},
        {"99999999999999999999", -1},  // beyond every band, without an overflowing conversion
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(fmPresetFromEntry(r.text), r.value);
    }
}

TEST(FmPresetEntry, RegionGrids) {
    // Americas: 0.2 MHz from 87.5.
    EXPECT_FALSE(fmPresetIsSet(1, fmPresetFromEntry("88.0")));
    // On the Americas grid a preset must lie a multiple of 20 above 8750. 88.1 is 60 above and
    // fits; 88.0 is 50 above and 108.0 is 2050 above, so both are refused.
    EXPECT_TRUE(fmPresetIsSet(1, fmPresetFromEntry("88.1")));
    EXPECT_FALSE(fmPresetIsSet(1, fmPresetFromEntry("108.0")));
    EXPECT_TRUE(fmPresetIsSet(0, 7600));
    // The same 76.0 MHz that region 0 takes lies below region 4's band, which starts at 87.5.
    EXPECT_FALSE(fmPresetIsSet(4, 7600));
    EXPECT_FALSE(fmPresetIsSet(5, 10000));
    // Zero marks an empty preset, so it does not count as set.
    EXPECT_FALSE(fmPresetIsSet(0, 0));
}

// Presets fill the record from index 0, so the fifth number is preset 5. Those not listed keep
// what a new record holds, which the tick tests below rely on being empty.
KUVOBluetoothDeviceData fmRecord(int product, int region, std::initializer_list<int> presets) {
    KUVOBluetoothDeviceData d;
    d.setDeviceRecognized(product);
    d.setFmRadioRegion(region);
    int i = 0;
    for (int p : presets) d.setFmRadioPresetsAt_with(i++, p);
    return d;
}

TEST(FmPresetTick, NearestBelowThenAboveThenLowest) {
    // The second argument is an index, so 2 is preset 3. Nothing is set below it, and the search
    // upwards stops at preset 5 with 9000 before it reaches 9100 in preset 6.
    const auto d = fmRecord(0x3310, 0, {0, 0, 0, 0, 9000, 9100});
    EXPECT_EQ(fmPresetForTick(d, 2, 10), 9000);  // preset 3 from preset 5
    const auto below = fmRecord(0x3310, 0, {8800, 0, 0, 0, 9000});
    // A lower-numbered preset wins even when a higher one is closer: from preset 4, preset 1 is
    // three places away and preset 5 only one, yet 8800 is taken.
    EXPECT_EQ(fmPresetForTick(below, 3, 10), 8800);
    // With no preset set the region's lowest frequency is used, 7600 in region 0 and 8750 in
    // region 4.
    EXPECT_EQ(fmPresetForTick(fmRecord(0x3310, 0, {}), 4, 10), 7600);
    EXPECT_EQ(fmPresetForTick(fmRecord(0x3310, 4, {}), 4, 10), 8750);
    // The six-preset family looks no further than preset 6.
    const auto six = fmRecord(0x6010, 0, {0, 0, 0, 0, 0, 0, 0, 9500});
    EXPECT_EQ(fmPresetForTick(six, 0, 6), 7600);
}

TEST(FmRegionChange, EmptiesWhatTheNewRegionRejects) {
    // Index 0 holds a frequency region 5 rejects, indexes 1, 2 and 3 hold ones it accepts, and
    // index 9 sits exactly on its upper limit, so an exclusive comparison there would show.
    auto d = fmRecord(0x3310, 0, {10000, 8000, 9000, 7600, 0, 0, 0, 0, 0, 9500});
    fmChangeRegion(d, 5, 10);
    EXPECT_EQ(d.fmRadioRegion(), 5);
    EXPECT_EQ(d.fmRadioPresetsAt(0), 0);  // 100.0 MHz is beyond Japan's band
    EXPECT_EQ(d.fmRadioPresetsAt(1), 8000);
    EXPECT_EQ(d.fmRadioPresetsAt(3), 7600);
    EXPECT_EQ(d.fmRadioPresetsAt(9), 9500);  // Japan's highest frequency
    auto six = fmRecord(0x6010, 0, {8000, 0, 0, 0, 0, 0, 8000});
    fmChangeRegion(six, 4, 6);
    // 80.0 MHz is below region 4's start at 87.5, so the same value is emptied at index 0 and
    // survives at index 6, past the count of six.
    EXPECT_EQ(six.fmRadioPresetsAt(0), 0);
    EXPECT_EQ(six.fmRadioPresetsAt(6), 8000);  // outside the product's presets: kept
}

TEST(FmChangeTest, FieldsAndPresetCount) {
    const auto base = fmRecord(0x3310, 4, {8800, 9000});
    struct Row {
        const char* what;
        void (*edit)(KUVOBluetoothDeviceData&);
    };
    // Each row alters a single field of a copy of the base record, so a field left out of the
    // comparison fails under its own name.
    const Row rows[] = {
        {"region", [](KUVOBluetoothDeviceData& d) { d.setFmRadioRegion(2); }},
        {"tag", [](KUVOBluetoothDeviceData& d) { d.setFmRadioMagicCode(0x66E9); }},
        {"frequency", [](KUVOBluetoothDeviceData& d) { d.setFmRadioCurrentFrequency(9000); }},
        {"current preset", [](KUVOBluetoothDeviceData& d) { d.setFmRadioCurrentPreset(3); }},
        {"preset 10", [](KUVOBluetoothDeviceData& d) { d.setFmRadioPresetsAt_with(9, 9000); }},
        {"rds", [](KUVOBluetoothDeviceData& d) { d.setFmRadioRDS(1); }},
    };
    // Equal records must compare as unchanged; without this line a function that said "changed"
    // every time would pass all the rows.
    EXPECT_FALSE(fmRadioSettingsChanged(0x3310, base, base));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto c = base;
        r.edit(c);
        EXPECT_TRUE(fmRadioSettingsChanged(0x3310, c, base));
    }
    auto six = fmRecord(0x6010, 4, {8800});
    auto changed = six;
    // Index 7 is past this product's six presets and is ignored; index 5, the sixth preset, is the
    // last one that counts.
    changed.setFmRadioPresetsAt_with(7, 9000);
    EXPECT_FALSE(fmRadioSettingsChanged(0x6010, changed, six));
    changed.setFmRadioPresetsAt_with(5, 9000);
    EXPECT_TRUE(fmRadioSettingsChanged(0x6010, changed, six));
    // A product without an FM block never has unsaved FM changes.
    auto other = base;
    other.setFmRadioRDS(1);
    EXPECT_FALSE(fmRadioSettingsChanged(0x2010, other, base));
}

TEST(FmScope, ProductsServed) {
    // Neighbouring codes can differ: 0x6A86 is served and 0x6A08 is not, so the upper byte of a
    // code does not settle the answer.
    for (int code : {0x3310, 0x3128, 0x6010, 0x6806, 0x4D15, 0x5050, 0x6A86, 0x6835, 0x3110})
        EXPECT_TRUE(fmRadioPageServes(code)) << std::hex << code;
    for (int code : {0x2010, 0x4111, 0x6600, 0x6A08, 0x0000}) EXPECT_FALSE(fmRadioPageServes(code)) << std::hex << code;
    EXPECT_EQ(fmRadioPresetCount(0x6010), 6);
    EXPECT_EQ(fmRadioPresetCount(0x3310), 10);
}

// ----------------------------------------------------------------------- texts

TEST(RadioDialTexts, FilledTexts) {
    EXPECT_EQ(RadioDialTexts::stringShortCutFMRadioPreset(kEnglish),
              "Check Box: [O]-No.     FM Radio Setting: [S][C]-No.");
    EXPECT_EQ(RadioDialTexts::stringMessageFMRadioPreset(87.5, 107.9, kEnglish),
              " FM Radio preset should be between 87.5\n MHz and 107.9 MHz. Enter valid value\n again.");
    EXPECT_EQ(RadioDialTexts::presetRange(76.0, 108.0), "(76.0 MHz ~ 108.0 MHz)");
    // Stored hundredths are shown with one decimal, so 8750 reads 87.5, while the range texts
    // above take their limits in MHz.
    EXPECT_EQ(RadioDialTexts::presetMHz(8750), "87.5");
    EXPECT_EQ(RadioDialTexts::presetMHz(10790), "107.9");
    EXPECT_EQ(RadioDialTexts::speedDialCaption(2, kEnglish), "Speed Dial 2");
    EXPECT_EQ(RadioDialTexts::regionName(5, kEnglish), "Japan");
    // A region index that names no region gets the Worldwide text.
    EXPECT_EQ(RadioDialTexts::regionName(99, kEnglish), "Worldwide");
}

TEST(RadioDialTexts, EveryLanguageFillsItsPlaces) {
    for (int lang = 0; lang < 13; ++lang) {
        SCOPED_TRACE(lang);
        const std::string message = RadioDialTexts::stringMessageFMRadioPreset(87.5, 107.9, lang);
        EXPECT_NE(message.find("87.5"), std::string::npos);
        EXPECT_NE(message.find("107.9"), std::string::npos);
        // A percent sign left in the message would mean a placeholder that was never filled.
        EXPECT_EQ(message.find('%'), std::string::npos);
        const std::string hint = RadioDialTexts::stringShortCutFMRadioPreset(lang);
        EXPECT_NE(hint.find(RadioDialTexts::fmRadioSetting(lang)), std::string::npos);
        EXPECT_NE(hint.find("[S][C]"), std::string::npos);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(RadioDialTexts::stringInformationRDS(lang).rfind("[RDS", 0), 0u);
        EXPECT_NE(RadioDialTexts::speedDialCaption(3, lang).find('3'), std::string::npos);
        for (int r = 0; r < 6; ++r) EXPECT_FALSE(RadioDialTexts::regionName(r, lang).empty());
        // English is skipped because it would be compared with itself.
        if (lang > 0) {
            EXPECT_NE(RadioDialTexts::empty(lang), RadioDialTexts::empty(kEnglish));
        }
    }
    // Language indexes just outside 0 to 12, on either side, fall back to the English text.
    EXPECT_EQ(RadioDialTexts::empty(13), "Empty");
    EXPECT_EQ(RadioDialTexts::empty(-1), "Empty");
}

}  // namespace
}  // namespace vl
