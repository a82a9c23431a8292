// Changes made through the all-settings rows, saved by the main settings
// worker into simulated headsets: the key store holds the words the rows'
// settings make, bit for bit as the settings-word layouts place them.
#include "settings_save/save_fixture.h"

#include "settings/all/all_settings_rows.h"

namespace {

using vl::sim::HidShape;

class SheetSave : public SaveTest {
protected:
    // The row's label, then its change into the page's working copy.
    void change(int row, const char* label, int selection) {
        const vl::RowChoiceInputs in{.deviceTarget = request.deviceTarget, .data = &request.data};
        const auto entry = vl::allSettingsRowAt(in, row);
        ASSERT_TRUE(entry.has_value()) << "row " << row;
        ASSERT_EQ(vl::labelFor(*entry->kind, vl::kEnglish), label) << "row " << row;
        vl::applyRowChange(*entry, request.deviceTarget, selection, request.dataCurrent, request.data);
    }
};

TEST_F(SheetSave, QccUnitWritesSwitchWordAndLanguageWord) {
    auto headset = plugHid(0x3341, {1, 0});
    change(1, "VOX Phone", 0);          // word 0 bit 0
    change(8, "Voice Prompt", 1);       // off flag: word 0 bit 3
    change(3, "Audio Concurra™", 0);    // word 0 bit 15
    change(0, "Audio Equalizer", 3);    // word 1 bits 5-8: Mid Boost
    change(7, "Unit Language", 6);      // word 1 bits 0-3: Chinese, code 7 past the gap of a packless unit
    change(9, "Advanced features", 0);  // word 1 bit 12

    ASSERT_EQ(saveMain(), vl::kSettingsSaveOK);
    EXPECT_EQ(trace(*headset), (std::vector<std::string>{"12", "04:36 80091067"}));
    EXPECT_EQ(headset->keyWords(0x36), (std::vector<uint16_t>{0x8009, 0x1067}));
}

TEST_F(SheetSave, SwitchWordUnitWritesItsWordsAndTheVoxSensitivity) {
    auto headset = plugHid(0x5520, {2, 0});
    change(0, "Audio Boost", 1);       // off flag: bit 10
    change(6, "HD Intercom", 0);       // bit 11 (from firmware 1.1)
    change(3, "Audio Concurra™", 0);   // bit 15
    change(9, "FM Station Guide", 0);  // bit 12
    change(7, "VOX Sensitivity", 4);   // key 0x14: level 5

    ASSERT_EQ(saveMain(), vl::kSettingsSaveOK);
    EXPECT_EQ(headset->keyWords(0x04), (std::vector<uint16_t>{0x9C00, 0x0000}));
    EXPECT_EQ(headset->keyWords(0x14), (std::vector<uint16_t>{5}));
    // Audio Concurra disables HD Intercom in the sheet; its value was saved.
    const vl::RowChoiceInputs in{.deviceTarget = 0x5520, .data = &request.data};
    EXPECT_FALSE(vl::rowEnabled(*vl::allSettingsRowAt(in, 6), request.dataCurrent));
}

TEST_F(SheetSave, AirohaUnitWritesItsThreeWordsIn62ByteReports) {
    auto headset = plugHid(0x6812, {1, 0, 0, 4}, HidShape::Report62);
    change(1, "VOX Phone", 0);                        // word 0 bit 0
    change(2, "Voice Prompt", 0);                     // word 0 bit 1
    change(4, "Audio Velunde Volume Management", 0);  // word 0 bit 4
    change(6, "Mesh Reach-Out", 0);                   // word 0 bit 5
    change(3, "VOX Sensitivity", 2);                  // word 1 bits 8-11
    change(5, "Intercom-audio Velunde Sensi...", 4);  // word 1 bits 12-15
    change(0, "Headset Language", 9);                 // word 2: Japanese

    ASSERT_EQ(saveMain(), vl::kSettingsSaveOK);
    const std::vector<uint8_t> words = {0x33, 0x00, 0x00, 0x42, 0x09, 0x00};
    const auto stored = headset->keyBytes62(0x03);
    ASSERT_GE(stored.size(), words.size());
    EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + 6), words);
    EXPECT_EQ(trace(*headset), (std::vector<std::string>{"04:03 3300004209"}));
}

}  // namespace
