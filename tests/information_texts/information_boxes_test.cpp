// Every information box of the all-settings rows, over every product code,
// firmware class and recognition flag: each row's label exists in all
// thirteen languages, every information button has a text, and the box
// shows the setting's own text with every placeholder filled, never the
// row's label in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/texts/format_text.h"
#include "information_texts/row_kind_walk.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_rows.h"
#include "settings/information_text_registry.h"

namespace {

using vl::AllSettingsRow;
using vl::RowKind;
using vl::test::everyRowKind;
using vl::test::headsetRecord;
using vl::test::rowsOf;

// A table holds English apart from the entries, which are numbered from 1, so twelve entries and
// English make the thirteen languages. An empty entry counts as missing.
bool fullTable(const vl::TextTable* t) {
    if (t == nullptr || t->firstLanguage != 1 || t->entries.size() != 12 || t->english.empty()) return false;
    for (std::string_view e : t->entries)
        if (e.empty()) return false;
    return true;
}

// The source of page texts is state shared by the whole program, so each test installs it first
// and clears it afterwards; no test depends on what an earlier one left.
class InformationBoxes : public ::testing::Test {
protected:
    void SetUp() override { vl::installPageInformationTexts(); }
    void TearDown() override { vl::setInformationTextSource(nullptr); }
};

// The enumeration reaches the lists the sheet shows: every row of a known
// product is among the kinds found.
TEST_F(InformationBoxes, TheWalkFindsTheRowsOfAKnownProduct) {
    const auto& all = everyRowKind();
    for (int code : {0x5623, 0x4210, 0x6010, 0x3500}) {
        const auto rows = rowsOf(code, {2, 0, 0, 0});
        ASSERT_FALSE(rows.empty()) << std::hex << code;
        // Kinds are matched by address, not by label, so the rows must point at the same RowKind
        // objects the walk recorded. The check above that rows were listed keeps this loop from
        // passing on nothing.
        for (const AllSettingsRow& row : rows) EXPECT_TRUE(all.count(row.kind)) << std::hex << code;
    }
}

TEST_F(InformationBoxes, EveryRowLabelAndItemExistsInAllLanguages) {
    for (const auto& [kind, seen] : everyRowKind()) {
        SCOPED_TRACE(seen.where + " row " + std::string(vl::labelFor(*kind, vl::kEnglish)));
        EXPECT_TRUE(fullTable(kind->label));
        for (int l = 0; l < 13; ++l) EXPECT_FALSE(vl::labelFor(*kind, l).empty()) << l;
        for (const vl::TextTable* item : kind->itemLabels) EXPECT_TRUE(fullTable(item));
        // Fill-ins are text tables themselves and are put into the box in its own language, so
        // they need every language as much as the label does.
        for (const vl::TextTable* fill : kind->info.fillIns) EXPECT_TRUE(fullTable(fill));
    }
}

TEST_F(InformationBoxes, EveryInformationButtonHasAText) {
    for (const auto& [kind, seen] : everyRowKind()) {
        if (!kind->hasInfoButton) continue;
        EXPECT_FALSE(kind->info.op.empty()) << seen.where << " row " << vl::labelFor(*kind, vl::kEnglish);
    }
}

TEST_F(InformationBoxes, EveryBoxShowsItsSettingsTextWithEveryPlaceholderFilled) {
    // One product on either side of firmware 2.0, so that a text chosen by firmware is checked in
    // both its forms.
    const KUVOBluetoothDeviceData firmwares[] = {headsetRecord(0x5510, {1, 9, 0, 0}),
                                                 headsetRecord(0x5510, {2, 0, 0, 0})};
    for (const auto& [kind, seen] : everyRowKind()) {
        if (kind->info.op.empty()) continue;
        SCOPED_TRACE(seen.where + " " + std::string(kind->info.op));
        EXPECT_TRUE(kind->info.boxSize == 2 || kind->info.boxSize == 3 || kind->info.boxSize == 4 ||
                    kind->info.boxSize == 6)
            << kind->info.boxSize;
        for (const KUVOBluetoothDeviceData& data : firmwares) {
            for (int l = 0; l < 13; ++l) {
                const std::string pattern = vl::pageInformationText(kind->info.op, l, data);
                ASSERT_FALSE(pattern.empty()) << "no page text of that name, language " << l;
                int highest = 0;
                // The highest argument number matters, not the number of placeholders, because a
                // text may use one argument twice: arguments 1, 2 and 1 need two fill-ins, not
                // three.
                for (const vl::Placeholder& p : vl::placeholdersOf(pattern)) highest = std::max(highest, p.argument);
                EXPECT_LE(highest, static_cast<int>(kind->info.fillIns.size()))
                    << "unfilled placeholder, language " << l;

                std::vector<std::string_view> fills;
                for (const vl::TextTable* t : kind->info.fillIns) fills.push_back(t->in(l));
                // The row stored when the kind was first seen stands for every row of that kind.
                // The expected text is built separately from the page pattern and the fill-ins of
                // the same language.
                const vl::InformationBox box = vl::informationFor(seen.row, l, &data);
                EXPECT_EQ(box.text, vl::formatText(pattern, std::span<const std::string_view>(fills))) << l;
                EXPECT_EQ(box.boxSize, kind->info.boxSize);
                EXPECT_EQ(box.text.find("%@"), std::string::npos) << l;
                EXPECT_NE(box.text, "[" + std::string(vl::labelFor(*kind, l)) + "]") << "the label in its place, " << l;
                // With a start position of 0, rfind looks only at the first character, so the
                // result is 0 exactly when the text opens with a heading bracket.
                EXPECT_EQ(box.text.rfind('[', 0), 0u) << l;
            }
        }
    }
}

// The firmware of the headset's record reaches the text through the box.
TEST_F(InformationBoxes, TheBoxTakesTheHeadsetsRecordForTheTextsChosenByFirmware) {
    // A kind made by hand with no label and no fill-ins, so the box can be compared directly with
    // the page text for the same record.
    const RowKind videoMode{.label = nullptr, .info = {"stringInformationVideoMode", {}, 4}};
    const KUVOBluetoothDeviceData older = headsetRecord(0x5510, {1, 9, 0, 0}),
                                  newer = headsetRecord(0x5510, {2, 0, 0, 0});
    for (int l = 0; l < 13; ++l) {
        const auto before = vl::informationFor(AllSettingsRow{&videoMode}, l, &older);
        const auto from = vl::informationFor(AllSettingsRow{&videoMode}, l, &newer);
        EXPECT_EQ(before.text, vl::pageInformationText("stringInformationVideoMode", l, older));
        EXPECT_EQ(from.text, vl::pageInformationText("stringInformationVideoMode", l, newer));
        // Without this, the two comparisons above would also hold if the record were ignored on
        // both sides.
        EXPECT_NE(before.text, from.text) << l;
        EXPECT_EQ(from.boxSize, 4);
    }
    // Without a record the headset counts as one of no firmware.
    EXPECT_EQ(vl::informationFor(AllSettingsRow{&videoMode}, vl::kEnglish).text,
              vl::pageInformationText("stringInformationVideoMode", vl::kEnglish, KUVOBluetoothDeviceData{}));
}

}  // namespace
