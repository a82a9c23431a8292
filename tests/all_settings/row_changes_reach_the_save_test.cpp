// Every row of every product the row catalogue lists, in every firmware class,
// language-pack type and set of recognition flags: each choice a row offers is
// written by the row's handler, read back by the row as the same choice, seen
// by the change test and changes what the save sends to the headset; or the row
// is disabled, showing the headset's value, because nothing the save sends can
// carry it, and it is one of the settings known to be left out below. The
// products and rows come from the catalogue itself, so a new product or row is
// covered here without a new case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../settings_save/what_the_save_sends.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"
#include "settings/settings_change_detection.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using Sent = vl::test::SentWords;

struct Firmware {
    int major, minor, secondaryType, secondary;
};

// Every major.minor from 0.0 to 5.6, which puts a version on both sides of
// each two-part threshold the lists and the save gates test, and the versions
// either side of their three- and four-part thresholds (1.0.1, 1.0.4, 1.4.3
// and 2.0 of type 2 build 3).
std::vector<Firmware> firmwareClasses() {
    std::vector<Firmware> out;
    for (int major = 0; major <= 5; ++major)
        for (int minor = 0; minor <= 6; ++minor) out.push_back({major, minor, 0, 0});
    for (const Firmware f :
         {Firmware{1, 0, 0, 1}, {1, 0, 0, 3}, {1, 0, 0, 4}, {1, 4, 0, 2}, {1, 4, 0, 3}, {2, 0, 2, 2}, {2, 0, 2, 3}})
        out.push_back(f);
    return out;
}

// The recognition flags the lists read: FM radio shown or hidden, motion
// sensor shown or hidden, the device-information statuses the lists tell
// apart and the two speaker types.
std::vector<RowChoiceInputs> flagSets(int code, const KUVOBluetoothDeviceData& data) {
    std::vector<RowChoiceInputs> out;
    for (int fm : {3, 4})
        for (int motion : {5, 6})
            for (int info : {0, 1, 2, 6, 7})
                for (int speaker : {0, 8})
                    out.push_back({.deviceTarget = code,
                                   .data = &data,
                                   .fmRadioShowAndHide = fm,
                                   .motionSensorShowAndHide = motion,
                                   .deviceInfoStatus = info,
                                   .device74SpeakerType = speaker});
    return out;
}

// The settings whose rows the sheet disables, and why no save carries them.
struct UnsavedSetting {
    const char* label;
    std::vector<int> codes;
    int belowMajor = 99, belowMinor = 0;  // only on firmware older than this
};
const UnsavedSetting kUnsavedSettings[] = {
    // The general settings word of these units has no FM Station Guide bit.
    {"FM Station Guide", {0x5591, 0x5592, 0x5593, 0x5594, 0x5597}},
    // The camera word with the video mode is sent from firmware 2.0.
    {"Video Mode", {0x5510}, 2, 0},
    // These units take their unit language from the firmware update.
    {"Unit Language", {0x3116, 0x3118, 0x3124, 0x3126, 0x3136, 0x3140, 0x3144, 0x3152, 0x3800, 0x3802}},
    // Below firmware 1.1 the save sends four packed words; these live in the fifth.
    {"Speakers", {0x3214, 0x3217}, 1, 1},
    {"Tessaro Vimm Mic", {0x3214, 0x3217}, 1, 1},
    {"Mesh Reach-Out", {0x3214, 0x3217}, 1, 1},
};

bool knownUnsaved(int code, const KUVOBluetoothDeviceData& data, std::string_view label) {
    for (const UnsavedSetting& u : kUnsavedSettings) {
        if (label == u.label && std::find(u.codes.begin(), u.codes.end(), code) != u.codes.end())
            return data.compareVersionUpToMinorWithMajor_Minor(u.belowMajor, u.belowMinor) < 0;
    }
    return false;
}

// Every code the catalogue lists, at any of a few firmware versions.
std::vector<int> catalogueCodes() {
    std::vector<int> codes;
    for (int code = 0; code <= 0xFFFF; ++code) {
        for (const Firmware f : {Firmware{0, 9, 0, 0}, {2, 0, 0, 0}, {4, 3, 0, 0}}) {
            const KUVOBluetoothDeviceData data = vl::test::headsetWithFirmware(f.major, f.minor);
            if (vl::allSettingsRowCount({.deviceTarget = code, .data = &data}) > 0) {
                codes.push_back(code);
                break;
            }
        }
    }
    return codes;
}

int choicesOf(const vl::RowKind& kind) {
    return kind.control == RowControl::OnOff ? 2 : static_cast<int>(vl::itemTextsFor(kind, vl::kEnglish).size());
}

// Labels and items in every language, once per row kind.
void checkTexts(const vl::RowKind& kind) {
    static std::set<const vl::RowKind*> checked;
    if (!checked.insert(&kind).second) return;
    for (int lang = 0; lang < vl::kUiLanguageCount; ++lang) {
        EXPECT_FALSE(vl::labelFor(kind, lang).empty()) << "language " << lang;
        for (const std::string& item : vl::itemTextsFor(kind, lang)) EXPECT_FALSE(item.empty()) << "language " << lang;
    }
    EXPECT_EQ(kind.hasInfoButton, !kind.info.op.empty()) << "an information button opens a text";
}

// An enabled row: every choice reads back, is seen as a change against the
// headset's record and reaches what the save sends.
void checkSavedRow(int code, const vl::AllSettingsRow& row, const KUVOBluetoothDeviceData& data) {
    const vl::RowKind& kind = *row.kind;
    const int choices = choicesOf(kind);
    ASSERT_GE(choices, 2);
    const Sent original = vl::test::whatTheSaveSends(code, data, data);
    const int originalChoice = vl::selectionFor(kind, data);
    KUVOBluetoothDeviceData current = data;
    Sent previous;
    for (int choice = 0; choice < choices; ++choice) {
        vl::applyRowChange(row, code, choice, current, data);
        EXPECT_EQ(vl::selectionFor(kind, current), choice) << "choice " << choice << " reads back";
        const Sent now = vl::test::whatTheSaveSends(code, current, data);
        if (choice != originalChoice) {
            EXPECT_TRUE(vl::isSettingsChanged(code, data, current)) << "choice " << choice << " is seen as a change";
            EXPECT_NE(now, original) << "choice " << choice << " reaches the save";
        }
        if (choice > 0) {
            EXPECT_NE(now, previous) << "choice " << choice << " changes what the save sends";
        }
        previous = now;
    }
}

// An unsaved row: disabled, showing the headset's value, and a change sent to
// it changes nothing.
void checkUnsavedRow(int code, const vl::AllSettingsRow& row, const KUVOBluetoothDeviceData& data) {
    EXPECT_FALSE(vl::rowEnabled(row, data));
    for (int choice = 0; choice < choicesOf(*row.kind); ++choice) {
        KUVOBluetoothDeviceData current = data;
        EXPECT_FALSE(vl::applyRowChange(row, code, choice, current, data));
        EXPECT_TRUE(current == data) << "choice " << choice << " changes nothing";
    }
    KUVOBluetoothDeviceData edited = data;
    vl::AllSettingsRow asIfSaved = row;
    asIfSaved.unsaved = false;
    vl::applyRowChange(asIfSaved, code, vl::selectionFor(*row.kind, data) == 0 ? 1 : 0, edited, data);
    EXPECT_EQ(vl::rowSelection(row, edited, data), vl::selectionFor(*row.kind, data)) << "the headset's value";
}

TEST(RowChangesReachTheSave, TheCatalogueListsEveryFamily) {
    const std::vector<int> codes = catalogueCodes();
    for (int listed : {0x3116, 0x3217, 0x3340, 0x3500, 0x4210, 0x5510, 0x5591, 0x6812})
        EXPECT_NE(std::find(codes.begin(), codes.end(), listed), codes.end()) << std::hex << listed;
}

class RowChangesOfAProduct : public testing::TestWithParam<int> {};

TEST_P(RowChangesOfAProduct, ReachTheSaveOrTheRowIsDisabled) {
    const int code = GetParam();
    for (const Firmware fw : firmwareClasses()) {
        for (int pack : {0, 1, 2}) {
            KUVOBluetoothDeviceData data =
                vl::test::headsetWithFirmware(fw.major, fw.minor, fw.secondaryType, fw.secondary);
            data.setDevicelanguagePackType(pack);
            data.setDeviceRecognized(code);
            SCOPED_TRACE(testing::Message() << fw.major << "." << fw.minor << "." << fw.secondaryType << "."
                                            << fw.secondary << " pack " << pack);
            // Each row kind once, as the flag sets show it: checked as saved
            // when some list offers it enabled by its flags.
            std::map<const vl::RowKind*, vl::AllSettingsRow> rows;
            for (const RowChoiceInputs& in : flagSets(code, data)) {
                for (const vl::AllSettingsRow& row : vl::allSettingsRowsFor(in)) {
                    if (row.kind == nullptr) continue;
                    auto [at, fresh] = rows.try_emplace(row.kind, row);
                    if (!fresh && at->second.disabledByFlag && !row.disabledByFlag) at->second = row;
                }
            }
            for (const auto& [kind, row] : rows) {
                SCOPED_TRACE(testing::Message() << "\"" << vl::labelFor(*kind, vl::kEnglish) << "\"");
                checkTexts(*kind);
                if (!row.disabledByFlag) {
                    EXPECT_EQ(row.unsaved, knownUnsaved(code, data, vl::labelFor(*kind, vl::kEnglish)));
                }
                if (row.unsaved) {
                    checkUnsavedRow(code, row, data);
                } else if (!row.disabledByFlag) {
                    checkSavedRow(code, row, data);
                }
                if (testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RowChangesOfAProduct, testing::ValuesIn(catalogueCodes()),
                         [](const testing::TestParamInfo<int>& info) {
                             char name[8];
                             std::snprintf(name, sizeof name, "x%04X", static_cast<unsigned>(info.param));
                             return std::string(name);
                         });

}  // namespace
