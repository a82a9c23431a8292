// One name per setting: wherever the manager names a setting (the
// all-settings sheet, the basic page, the backup's rows, the restore preview,
// the save and restore messages, the speed-dial page and tab, the information
// boxes' headings), it reads the same in every language. Places are matched
// by the English name; a place whose translation drifts from the others fails,
// named with every place and what each shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/restore_row_kinds.h"
#include "core/texts/setting_labels.h"
#include "information_texts/row_kind_walk.h"
#include "recognition/recognition_texts.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_rows.h"
#include "settings/information_text_registry.h"
#include "settings/main_settings_texts.h"
#include "settings/radio_dial_page_texts.h"
#include "settings/settings_save_texts.h"
#include "update/pages/backup_rows.h"
#include "update/pages/restore_value_text.h"

namespace {

using Text = std::function<std::string(int language)>;

struct Place {
    std::string where;
    Text text;
};

// Every named place, by its English name.
class Names {
public:
    void add(const std::string& where, const Text& text) {
        const std::string english = text(vl::kEnglish);
        if (!english.empty()) places_[english].push_back({where, text});
    }
    const std::map<std::string, std::vector<Place>>& byEnglish() const { return places_; }
    bool has(const std::string& english) const { return places_.count(english) != 0; }

private:
    std::map<std::string, std::vector<Place>> places_;
};

std::string withoutColon(std::string caption) {
    if (!caption.empty() && caption.back() == ':') caption.pop_back();
    return caption;
}

constexpr vl::BackupRowKind kBackupKinds[] = {
    vl::BackupRowKind::VP,  vl::BackupRowKind::VI,  vl::BackupRowKind::EDR, vl::BackupRowKind::PLC,
    vl::BackupRowKind::HQ,  vl::BackupRowKind::ST,  vl::BackupRowKind::MB,  vl::BackupRowKind::HC,
    vl::BackupRowKind::AB,  vl::BackupRowKind::FS,  vl::BackupRowKind::AGC, vl::BackupRowKind::VP8,
    vl::BackupRowKind::ST8, vl::BackupRowKind::MS8, vl::BackupRowKind::AC8, vl::BackupRowKind::IV8,
    vl::BackupRowKind::NA8, vl::BackupRowKind::RTG, vl::BackupRowKind::ACT};

// The persistent-store keys whose settings the save and restore messages name.
constexpr int kNamedKeys[] = {239, 654, 664, 665, 671, 682, 684, 8832};

// Every place that names a setting, each with its texts in every language.
const Names& everyName() {
    static const Names all = [] {
        Names names;
        for (const auto& [kind, seen] : vl::test::everyRowKind()) {
            const vl::RowKind* k = kind;
            names.add("all-settings sheet (" + seen.where + ")",
                      [k](int l) { return std::string(vl::labelFor(*k, l)); });
        }
        for (int r = 0; r < vl::kBasicRowCount; ++r) {
            const auto row = static_cast<vl::BasicRow>(r);
            names.add("basic page row " + std::to_string(r),
                      [row](int l) { return std::string(vl::MainSettingsTexts::rowLabel(row, l)); });
        }
        for (vl::BackupRowKind kind : kBackupKinds)
            names.add("backup row " + std::to_string(static_cast<int>(kind)),
                      [kind](int l) { return withoutColon(vl::backupRowCaption(kind, l)); });
        names.add("backup speed-dial rows", [](int l) { return std::string(vl::backupSpeedDialCaption(l)); });
        for (const vl::RestoreRowKind& kind : vl::restoreRowKinds()) {
            const vl::TextTable* caption = &kind.caption;
            names.add("restore preview " + std::string(kind.code),
                      [caption](int l) { return std::string(caption->in(l)); });
        }
        for (int key : kNamedKeys)
            names.add("save message of key " + std::to_string(key),
                      [key](int l) { return std::string(vl::SettingsSaveTexts::savedSettingName(key, l)); });
        names.add("speed-dial page", [](int l) { return std::string(vl::RadioDialTexts::speedDial(l)); });
        names.add("empty entry of the settings pages", [](int l) { return std::string(vl::RadioDialTexts::empty(l)); });
        names.add("empty entry of the backup rows", [](int l) { return std::string(vl::backupEmptyEntryText(l)); });
        names.add("FM radio page", [](int l) { return std::string(vl::RadioDialTexts::fmRadioSetting(l)); });
        names.add("speed-dial tab", [](int l) {
            return KUVOBluetoothDeviceData::getTabText_With_In_SetEquivalentTo(2, false, l, nullptr).value_or("");
        });
        // The FM radio tab, but for its Finnish caption "Radio", which leaves
        // out the "FM" the Finnish rows keep.
        names.add("FM radio tab", [](int l) {
            if (l == vl::kFinnish) return std::string(vl::labels::FMRadio.in(l));
            return KUVOBluetoothDeviceData::getTabText_With_In_SetEquivalentTo(3, false, l, nullptr).value_or("");
        });
        return names;
    }();
    return all;
}

TEST(SettingNames, EverySettingReadsTheSameWhereverItIsNamed) {
    const Names& names = everyName();
    // The places meet: the sheet, the restore preview and the save message
    // share names, so a comparison happens at all.
    for (const char* shared : {"Sidetone", "VOX Phone", "Audio Boost", "Radio Transmit Gain", "Speed Dial"})
        ASSERT_TRUE(names.has(shared)) << shared;
    ASSERT_GE(names.byEnglish().at("Sidetone").size(), 4u);
    ASSERT_GE(names.byEnglish().at("VOX Phone").size(), 4u);
    for (const auto& [english, places] : names.byEnglish()) {
        for (int l = 1; l < 13; ++l) {
            std::set<std::string> seen;
            for (const Place& place : places) seen.insert(place.text(l));
            if (seen.size() == 1) continue;
            std::string shown;
            for (const Place& place : places) shown += "\n  " + place.where + ": \"" + place.text(l) + "\"";
            ADD_FAILURE() << "\"" << english << "\" in language " << l << " has " << seen.size() << " names:" << shown;
        }
    }
}

// The restore messages of the write-back name the setting as the save
// messages do.
TEST(SettingNames, RestoreMessagesNameTheSettingAsTheSaveMessagesDo) {
    for (int key : {239, 654, 664, 665, 671, 682, 684})
        for (int l = 0; l < 13; ++l) {
            const std::string name(vl::SettingsSaveTexts::savedSettingName(key, l));
            ASSERT_FALSE(name.empty()) << key;
            EXPECT_NE(vl::RecognitionTexts::tavk_string_cannot_restore_in(key, l).find(name), std::string::npos)
                << "key " << key << " language " << l << ": " << name;
        }
}

// A value the restore preview shows is the item the sheet's pop-up of the same
// setting shows for it: for each restore row whose values are words, the
// sheet rows of that name whose items hold every English word are compared.
TEST(SettingNames, RestorePreviewValuesAreTheSheetsItems) {
    std::set<std::string> compared;
    for (const vl::RestoreRowKind& kind : vl::restoreRowKinds()) {
        std::vector<std::string> english;
        for (int v = 0; v <= 4; ++v) english.push_back(vl::renderRestoreValue(kind.rendering, v, vl::kEnglish));
        for (const auto& [rowKind, seen] : vl::test::everyRowKind()) {
            if (rowKind->control == vl::RowControl::OnOff) continue;
            if (vl::labelFor(*rowKind, vl::kEnglish) != kind.caption.english) continue;
            const auto items = vl::itemTextsFor(*rowKind, vl::kEnglish);
            std::vector<int> at;
            for (const std::string& word : english) {
                const auto it = std::find(items.begin(), items.end(), word);
                if (it == items.end()) break;
                at.push_back(static_cast<int>(it - items.begin()));
            }
            if (at.size() != english.size()) continue;
            compared.insert(std::string(kind.code));
            for (int l = 1; l < 13; ++l) {
                const auto translated = vl::itemTextsFor(*rowKind, l);
                for (int v = 0; v <= 4; ++v)
                    EXPECT_EQ(vl::renderRestoreValue(kind.rendering, v, l), translated.at(static_cast<size_t>(at[v])))
                        << kind.code << " value " << v << " language " << l << " against " << seen.where;
            }
        }
    }
    for (const char* code : {"SP", "ESC", "62EQ", "74EQM", "CPM", "CVM", "CVR", "CTI", "CVT", "WUL", "9HL"})
        EXPECT_TRUE(compared.count(code)) << code << " met no sheet row";
}

// The information boxes' headings name the setting as the rows do. Four unit
// tables keep English wordings in Japanese, Korean, Russian, Chinese and
// Finnish, as the settings texts have them.
TEST(SettingNames, InformationHeadingsAreTheSettingsNames) {
    const std::set<std::string_view> englishWordings = {"stringInformationAutoOff", "stringInformationSimpleUI",
                                                        "stringInformationESSStatus",
                                                        "stringInformationESSSensitivity"};
    const std::set<int> englishWordingLanguages = {vl::kJapanese, vl::kKorean, vl::kRussian, vl::kChinese,
                                                   vl::kFinnish};
    auto heading = [](std::string_view text) -> std::string {
        if (text.empty() || text.front() != '[') return {};
        const size_t end = text.find("]\n");
        return end == std::string_view::npos ? std::string() : std::string(text.substr(1, end - 1));
    };
    const Names& names = everyName();
    int checked = 0;
    for (const vl::RegisteredText& info : vl::informationTextTables()) {
        const auto found = names.byEnglish().find(heading(info.table->english));
        if (found == names.byEnglish().end()) continue;
        ++checked;
        const Place& place = found->second.front();
        for (int l = 1; l < 13; ++l) {
            if (!info.table->covers(l)) continue;
            if (englishWordings.count(info.name) && englishWordingLanguages.count(l)) continue;
            EXPECT_EQ(heading(info.table->in(l)), place.text(l))
                << info.name << " language " << l << ", named so by " << place.where;
        }
    }
    EXPECT_GT(checked, 40);
}

}  // namespace
