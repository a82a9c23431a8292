// The restore preview table as shown: rows counted, captions and values by
// product, backup firmware version, FM flag and interface language.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "update/pages/restore_preview_table.h"
#include "update/pages/restore_value_text.h"

namespace vl {
namespace {

KUVOBluetoothDeviceData backupOf(int major, int minor) {
    KUVOBluetoothDeviceData backup;
    backup.setDeviceVersionMajor(major);
    backup.setDeviceVersionMinor(minor);
    return backup;
}

// English captions of the shown rows; "" for a row without a cell.
std::vector<std::string> captions(const RestorePreviewInputs& inputs) {
    std::vector<std::string> out;
    for (const auto& cell : restorePreviewRows(inputs)) {
        out.push_back(cell ? cell->settingNameText : std::string());
    }
    return out;
}

struct RowsCase {
    std::int32_t product;
    int major;
    int minor;
    std::int32_t fm;
    std::vector<std::string> rows;  // exactly the counted rows
};

// clang-format off
const std::vector<std::string> k3110From31 = {
    "Unit Language", "VOX Phone", "VOX Intercom", "Bluetooth Intercom Audio Concurra™", "HD Intercom", "Voice Prompt",
    "High Quality A2DP", "Sidetone", "Hushwell Control™", "FM Station Guide", "VOX Sensitivity",
    "Smart Volume Control", "Audio Velunde Volume Management", "Intercom-audio Velunde Sensi...", "Voice Command",
    "Audio Boost", "HD Speaker Accessory", "Audio Equalizer"};

// clang-format on
class RestorePreviewRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RestorePreviewRows, ShowsExactlyTheCountedRowsInOrder) {
    const RowsCase& c = GetParam();
    const KUVOBluetoothDeviceData backup = backupOf(c.major, c.minor);
    const RestorePreviewInputs inputs{c.product, 0, c.fm, &backup};
    EXPECT_EQ(restorePreviewRowCount(inputs), static_cast<int>(c.rows.size()));
    EXPECT_EQ(captions(inputs), c.rows);
}

std::string rowsCaseName(const ::testing::TestParamInfo<RowsCase>& info) {
    char name[48];
    std::snprintf(name, sizeof name, "p%04X_v%d_%d_fm%d_%zu", static_cast<unsigned>(info.param.product),
                  info.param.major, info.param.minor, info.param.fm, info.index);
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    ProductsAndVersions, RestorePreviewRows,
    ::testing::Values(
        RowsCase{0x4210, 1, 0, 0, {"VOX Phone", "Sidetone", "Audio Concurra™", "Intercom-audio Velunde Sensi..."}},
        RowsCase{0x4210,
                 1,
                 1,
                 0,
                 {"VOX Phone", "Sidetone", "Motion Sensor Sensitivity", "Audio Concurra™",
                  "Intercom-audio Velunde Sensi...", "Navigation App Support"}},
        RowsCase{0x4210,
                 1,
                 4,
                 0,
                 {"Audio Concurra™", "Intercom-audio Velunde Sensi...", "Navigation App Support", "Audio Boost",
                  "Motion Sensor Sensitivity", "VOX Phone", "HD Intercom", "Eight-way Intercom", "Voice Prompt",
                  "Sidetone", "Hushwell Control™"}},
        RowsCase{0x3110, 3, 1, 0, k3110From31}, RowsCase{0x3110, 4, 0, 0, k3110From31},
        RowsCase{0x5410,
                 1,
                 0,
                 0,
                 {"Audio Boost", "Smart Volume Control", "VOX Phone", "Audio Velunde™", "VOX Sensitivity",
                  "Voice Prompt", "Sidetone"}},
        RowsCase{0x5410,
                 1,
                 9,
                 0,
                 {"Audio Boost", "Smart Volume Control", "VOX Phone", "Audio Velunde™", "HD Voice", "VOX Sensitivity",
                  "Voice Prompt", "Sidetone"}},
        RowsCase{0x3050, 1, 4, kRestoreFmHidden, {"Voice Prompt"}},
        RowsCase{0x3050, 1, 3, kRestoreFmHidden, {"Voice Prompt", "Hushwell Control™"}},
        RowsCase{0x3050, 1, 4, 3, {"Voice Prompt", "FM Station Guide"}},
        // Counted 3 over a list of 2: the third row stays empty.
        RowsCase{0x3032, 1, 4, 0, {"Voice Prompt", "FM Station Guide", ""}},
        RowsCase{0x3070, 1, 0, kRestoreFmHidden, {"Unit Language", "Voice Prompt", "Sidetone"}},
        RowsCase{0x3070, 1, 0, 3, {"Unit Language", "Voice Prompt", "FM Station Guide", "Sidetone"}},
        RowsCase{0x6038,
                 1,
                 0,
                 0,
                 {"Audio Boost", "HD Intercom", "Sidetone", "Hushwell Control™", "Smart Navi System", "AUTO OFF",
                  "Simple Mode", "VOX Phone", "VOX Sensitivity", "Voice Prompt", "Headset Language"}},
        RowsCase{0x3161, 1, 0, 0, {"Channel Select", "Unit Language", "Remote UI RTT"}},
        RowsCase{0x3310,
                 1,
                 0,
                 0,
                 {"Unit Language", "HD Speaker Accessory", "Audio Equalizer", "VOX Phone", "VOX Intercom",
                  "Bluetooth Intercom Audio Concurra™", "HD Intercom", "HD Voice", "Voice Prompt", "Sidetone",
                  "Hushwell Control™", "FM Station Guide", "VOX Sensitivity", "Smart Volume Control",
                  "Audio Velunde Volume Management", "Intercom-audio Velunde Sensi...", "Advanced features"}},
        RowsCase{0x3142,
                 1,
                 0,
                 0,
                 {"Unit Language", "Sidetone", "FM Station Guide", "Audio Velunde Volume Management",
                  "Intercom-audio Velunde Sensi...", "FM Radio", "Smartphone Connection"}},
        // A count of 0 over a list: an empty table.
        RowsCase{0x3500, 2, 1, 0, {}}, RowsCase{0x3500, 2, 2, 0, {"Channel"}},
        RowsCase{0x3560, 1, 1, 0, {"Channel", "Volume"}}, RowsCase{0x6114, 1, 0, 0, {"", "", "", "", "", "", "", ""}},
        RowsCase{0x4D16, 1, 0, 0, {"", "", "", ""}}, RowsCase{0x5345, 1, 0, 0, {}}, RowsCase{0x1234, 1, 0, 0, {}},
        RowsCase{0x6808,
                 1,
                 0,
                 0,
                 {"Headset Language", "Audio Equalizer", "VOX Phone", "Voice Prompt", "VOX Sensitivity",
                  "Audio Velunde Volume Management", "Intercom-audio Velunde Sensi..."}},
        RowsCase{0x6A86, 1, 0, 0, {"Headset Language", "Voice Prompt"}}),
    rowsCaseName);

// Row counts along the version thresholds of products with many lines.
struct CountCase {
    std::int32_t product;
    int major;
    int minor;
    int count;
};

TEST(RestorePreviewTable, RowCountsFollowTheBackupVersion) {
    const CountCase cases[] = {
        {0x3110, 1, 0, 15}, {0x3110, 1, 1, 16}, {0x3110, 2, 0, 16}, {0x3110, 2, 1, 17}, {0x3110, 3, 0, 16},
        {0x3110, 3, 1, 18}, {0x4210, 1, 1, 6},  {0x4210, 1, 2, 11}, {0x4210, 1, 4, 11}, {0x4210, 1, 5, 13},
        {0x4210, 2, 0, 13}, {0x5410, 2, 0, 12}, {0x5510, 1, 0, 18}, {0x5510, 1, 5, 18}, {0x5510, 2, 0, 22},
        {0x5510, 2, 2, 23}, {0x5510, 3, 0, 25}, {0x5580, 2, 5, 11}, {0x5580, 2, 6, 13}, {0x3132, 1, 0, 18},
        {0x3213, 1, 0, 15}, {0x6500, 1, 0, 7},  {0x3136, 1, 1, 6},  {0x3136, 1, 2, 8},
    };
    for (const CountCase& c : cases) {
        const KUVOBluetoothDeviceData backup = backupOf(c.major, c.minor);
        EXPECT_EQ(restorePreviewRowCount({c.product, 0, 0, &backup}), c.count)
            << std::hex << c.product << std::dec << " " << c.major << "." << c.minor;
    }
}

TEST(RestorePreviewTable, CountAndListKeptApart) {
    // 18 counted over 17 listed: the last row has no cell.
    const KUVOBluetoothDeviceData backup = backupOf(1, 0);
    const RestorePreviewInputs set3132{0x3132, 0, 0, &backup};
    const auto rows3132 = restorePreviewRows(set3132);
    ASSERT_EQ(rows3132.size(), 18u);
    EXPECT_TRUE(rows3132[16].has_value());
    EXPECT_FALSE(rows3132[17].has_value());

    // 18 counted of a 22-row list: ends with "▶ Music"; from 2.0 all 22 ending with Auto Camera Sleep.
    const KUVOBluetoothDeviceData backup15 = backupOf(1, 5);
    const auto rows15 = restorePreviewRows({0x5510, 0, 0, &backup15});
    ASSERT_EQ(rows15.size(), 18u);
    EXPECT_EQ(rows15.back()->settingNameText, "▶ Music");
    const KUVOBluetoothDeviceData backup20 = backupOf(2, 0);
    const auto rows20 = restorePreviewRows({0x5510, 0, 0, &backup20});
    ASSERT_EQ(rows20.size(), 22u);
    EXPECT_EQ(rows20.back()->settingNameText, "Auto Camera Sleep");

    // The cell operation answers for list rows only.
    const RestorePreviewInputs set3032{0x3032, 0, 0, nullptr};
    EXPECT_TRUE(restorePreviewCell(set3032, 1).has_value());
    EXPECT_FALSE(restorePreviewCell(set3032, 2).has_value());
    EXPECT_FALSE(restorePreviewCell(set3032, -1).has_value());
    EXPECT_FALSE(restorePreviewCell({0x5345, 0, 0, &backup}, 0).has_value());
    EXPECT_FALSE(restorePreviewCell({0x1234, 0, 0, &backup}, 0).has_value());
}

TEST(RestorePreviewTable, WithoutABackupTheNewestLineShowsValuesOfZero) {
    const RestorePreviewInputs inputs{0x3110, 0, 0, nullptr};
    EXPECT_EQ(restorePreviewRowCount(inputs), 18);
    EXPECT_EQ(captions(inputs), k3110From31);
    const auto rows = restorePreviewRows(inputs);
    EXPECT_EQ(rows[0]->settingValueText, "English");   // WUL from 0
    EXPECT_EQ(rows[1]->settingValueText, "Disabled");  // WVP switch of 0
    EXPECT_EQ(rows[5]->settingValueText, "Enabled");   // WVPR switch-1off of 0
    EXPECT_EQ(rows[10]->settingValueText, "0");        // WVS
    EXPECT_EQ(rows[11]->settingValueText, "Disable");  // WSV level of 0
    EXPECT_EQ(rows[17]->settingValueText, "Off");      // 62EQ
}

// Values read from a backup with known settings, by row.
struct ValueCase {
    std::int32_t product;
    int major;
    int minor;
    int language;
    std::function<void(KUVOBluetoothDeviceData&)> set;
    int row;
    std::string caption;
    std::string value;
};

// The cells show what the write-back after the restore puts into the
// headset, or that the headset keeps its own value: a value the row cannot
// show as it is (a language 11 shown "English", a voice prompt of 2 shown
// "Enabled"), one the product's write-back does not send (the TROLK switches)
// and everything of the second unit of a two-module headset, which no open
// of this version reaches.
TEST(RestorePreviewTable, CellsShowTheBackedUpValues) {
    using D = KUVOBluetoothDeviceData;
    const std::string kept(restoreKeptText(0));
    const ValueCase cases[] = {
        {0x4210, 1, 0, 0, [](D& d) { d.setBasicSetting82TAudioConcurraSensitivity(3); }, 3,
         "Intercom-audio Velunde Sensi...", kept},
        {0x4210, 1, 1, 0, [](D& d) { d.setBasicSetting82TMotionSensorSensitivity(2); }, 2, "Motion Sensor Sensitivity",
         kept},
        {0x3110, 3, 1, 0, [](D& d) { d.SetBasicSetting62WUnitLanguage(11); }, 0, "Unit Language", kept},
        {0x3110, 3, 1, 0, [](D& d) { d.SetBasicSetting62WUnitLanguage(4); }, 0, "Unit Language", "German"},
        {0x3110, 3, 1, 0, [](D& d) { d.SetBasicSetting62WVoicePrompt(1); }, 5, "Voice Prompt", "Disabled"},
        {0x3110, 3, 1, 0, [](D& d) { d.SetBasicSetting62WVoxSensitivity(5); }, 10, "VOX Sensitivity", "5"},
        {0x3110, 3, 1, 0, [](D& d) { d.SetBasicSetting62Equalizer(2); }, 17, "Audio Equalizer", "Bass Boost"},
        {0x3128, 1, 0, 0, [](D& d) { d.SetBasicSettingQ7PinwaMeshPublicChannel(1); }, 0, "Channel Setting",
         "CH 1 (Common)"},
        {0x3128, 1, 0, 0, [](D& d) { d.SetBasicSettingQ7PinwaMeshPublicChannel(9); }, 0, "Channel Setting", "CH 9"},
        {0x3161, 1, 0, 0, [](D& d) { d.SetBasicSettingVantorisMeshPublicChannel(2); }, 0, "Channel Select", "3"},
        {0x3142, 1, 0, 0, [](D& d) { d.setTROLKFMRadio(1); }, 5, "FM Radio", kept},
        {0x3142, 1, 0, 0, [](D& d) { d.SetBasicSetting62WSidetone(1); }, 1, "Sidetone", "Enabled"},
        {0x5410, 2, 0, 0, [](D& d) { d.setAudioSourcePriority(1); }, 5, "Audio Source Priority", "Music"},
        {0x5410, 2, 0, 0, [](D& d) { d.setVoicePrompt(2); }, 9, "Voice Prompt", kept},
        {0x5410, 2, 0, 0, [](D& d) { d.setVoicePrompt(0); }, 9, "Voice Prompt", "Enabled"},
        {0x6010, 1, 2, 0, [](D& d) { d.setSmartNaviSystem(1); }, 0, "Smart Navi System", "Enabled"},
        {0x5510, 3, 0, 0, [](D& d) { d.setAudioBoost(1); }, 0, "Audio Boost", "Disabled"},
        {0x5630, 1, 0, 0, [](D& d) { d.setHdVoice(1); }, 1, "HD Voice", "Enabled"},
        // Chinese interface: caption and value from the Chinese entries.
        {0x3110, 3, 1, 9, [](D& d) { d.SetBasicSetting62WUnitLanguage(6); }, 0, "设备语言", "俄语"},
        {0x3110, 3, 1, 1, [](D& d) { d.SetBasicSetting62WHDIntercom(1); }, 4, "Intercom HD", "Activé"},
        {0x3110, 3, 1, 1, [](D& d) { d.SetBasicSetting62WUnitLanguage(12); }, 0, "Langue de l'appareil",
         std::string(restoreKeptText(1))},
    };
    for (const ValueCase& c : cases) {
        KUVOBluetoothDeviceData backup = backupOf(c.major, c.minor);
        backup.setDeviceRecognized(c.product);
        c.set(backup);
        const auto cell = restorePreviewCell({c.product, c.language, 0, &backup}, c.row);
        ASSERT_TRUE(cell.has_value()) << std::hex << c.product << std::dec << " row " << c.row;
        EXPECT_EQ(cell->settingNameText, c.caption) << std::hex << c.product << std::dec << " row " << c.row;
        EXPECT_EQ(cell->settingValueText, c.value) << std::hex << c.product << std::dec << " row " << c.row;
    }
}

// The unit-language rows pass the product code to the record's getter and map
// the value by the product's own rendering: the same stored 6 is Russian on a
// lang-a product (0x3070). On 0x3340 (lang-c) the codes from 6 on read one
// lower without a language pack and as they are with one; a backup does not
// hold the headset's pack, so such a language is kept as the headset has it.
TEST(RestorePreviewTable, UnitLanguageRowsReadByProductAndMapByRendering) {
    struct Case {
        std::int32_t product;
        int row;
        std::int32_t stored;
        std::string shown;
    };
    const std::string kept(restoreKeptText(0));
    const Case cases[] = {
        {0x3070, 0, 6, "Russian"}, {0x3340, 8, 6, kept},  {0x3070, 0, 1, "French"},
        {0x3340, 8, 5, "Dutch"},   {0x3340, 8, 10, kept}, {0x3300, 0, 9, "Japanese"},
    };
    for (const Case& c : cases) {
        KUVOBluetoothDeviceData backup = backupOf(1, 0);
        backup.setDeviceRecognized(c.product);
        backup.SetBasicSetting9TUnitLanguage_device(c.stored, c.product);
        ASSERT_EQ(backup.GetBasicSetting9tUnitLanguage(c.product), c.stored) << std::hex << c.product;
        const auto cell = restorePreviewCell({c.product, 0, 0, &backup}, c.row);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->settingValueText, c.shown) << std::hex << c.product << std::dec << " stored " << c.stored;
        // The rendering itself: lang-c names 6 Chinese.
        if (c.product == 0x3340 && c.stored == 6) {
            EXPECT_EQ(renderRestoreValue(RestoreValueRendering::kLangC, 6, 0), "Chinese");
        }
    }
}

}  // namespace
}  // namespace vl
