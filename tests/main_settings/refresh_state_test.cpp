/*
 * Checks refreshState(), which decides from product, firmware, language, system version, busy flag
 * and change flag what the page shows and enables. All tests but the busy one go through
 * refresh(), which fills the inputs and supplies a factory record; the busy test calls
 * refreshState() itself because it needs a previous row set. Rows are compared as whole sets, so
 * an extra row fails just as an absent one does.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "record_fixture.h"
#include "settings/settings_controls_model.h"

namespace {

using R = vl::BasicRow;

// Rows not listed stay false, so a set states what must be hidden as well as what must be shown.
vl::RowSet rows(std::initializer_list<R> list) {
    vl::RowSet s{};
    for (R r : list) s[static_cast<int>(r)] = true;
    return s;
}

// The defaults stand for English on system 10.9 with nothing edited. The empty last argument of
// refreshState() is the previous row set.
vl::RefreshState refresh(int product, int major, int minor, int language = 0, int osPrimary = 10, int osSecondary = 9,
                         bool changed = false) {
    vl::RefreshInputs in;
    in.deviceTarget = product;
    in.language = language;
    in.osPrimary = osPrimary;
    in.osSecondary = osSecondary;
    in.settingsChanged = changed;
    return vl::refreshState(in, recordFor(product, major, minor), {});
}

// The row set is full here although the layout of an unknown code places no rows, so shown is not
// the same as placed.
TEST(RefreshState, UnknownProductShowsEveryRowAndTheApplyNote) {
    const auto st = refresh(0x1234, 1, 0, 1);
    vl::RowSet all;
    all.fill(true);
    EXPECT_EQ(st.rowsShown, all);
    EXPECT_TRUE(st.noteApplyShown);
    EXPECT_TRUE(st.noteApplyButtonShown) << "French has the note's button";
    EXPECT_FALSE(st.allSettingsShown);
}

// Languages run from 0 to 12. Only the note's button depends on them; the note itself is shown in
// each one.
TEST(RefreshState, ApplyNoteButtonOnlyInFrenchDutchRussian) {
    for (int language = 0; language < 13; ++language) {
        const bool expected = language == 1 || language == 7 || language == 8;
        const auto st = refresh(0x2010, 1, 0, language);
        EXPECT_EQ(st.noteApplyButtonShown, expected) << language;
        EXPECT_EQ(st.noteApplyButtonEnabled, expected) << language;
        EXPECT_TRUE(st.noteApplyShown);
    }
}

// The limit is 10.7 and the primary number decides first: 11.0 counts as newer although 0 is below
// 7, and 9.9 as older although 9 is above 7.
TEST(RefreshState, AllSettingsProductsOnNewerSystems) {
    struct {
        int primary, secondary;
        bool newer;
    } systems[] = {{10, 7, true}, {10, 9, true}, {11, 0, true}, {14, 2, true}, {10, 6, false}, {9, 9, false}};
    for (auto s : systems) {
        EXPECT_EQ(vl::systemIs107OrLater(s.primary, s.secondary), s.newer) << s.primary << "." << s.secondary;
        // French would show the note's button on a basic product, so its absence here comes from
        // the product, on old systems too.
        const auto st = refresh(0x4310, 1, 0, 1, s.primary, s.secondary);
        EXPECT_FALSE(st.noteApplyShown);
        EXPECT_FALSE(st.noteApplyButtonShown);
        EXPECT_EQ(st.allSettingsShown, s.newer);
        EXPECT_EQ(st.tableShown, s.newer);
        // Before 10.7 the rows depend on the product and have their own test; only the newer
        // systems have one answer, no rows at all.
        if (s.newer) {
            EXPECT_EQ(st.rowsShown, vl::RowSet{});
        }
    }
}

// 0x5560 has neither rows nor the More Settings button before 10.7, so an empty row set does not
// imply that the button is there.
TEST(RefreshState, OldSystemRowsOfAllSettingsProducts) {
    EXPECT_EQ(refresh(0x5560, 1, 0, 0, 10, 6).rowsShown, vl::RowSet{});
    EXPECT_FALSE(refresh(0x5560, 1, 0, 0, 10, 6).allSettingsShown);
    EXPECT_EQ(refresh(0x4210, 1, 0, 0, 10, 6).rowsShown,
              rows({R::HandsfreeVOX, R::Sidetone, R::AudioConcurra, R::AudioConcurraSensitivity}));
    EXPECT_EQ(refresh(0x3030, 1, 0, 0, 10, 6).rowsShown, rows({R::BitpoolRate, R::HushwellControl, R::AudioBoost}));
}

// 0x6A86 and 0x6A85 are neighbours with different answers, so a range covering both would be
// wrong.
TEST(RefreshState, DefaultAndCancelHiddenForSomeProducts) {
    EXPECT_FALSE(refresh(0x6A86, 1, 0, 0, 10, 7).defaultCancelShown);
    EXPECT_TRUE(refresh(0x6A85, 1, 0, 0, 10, 7).defaultCancelShown);
    EXPECT_TRUE(vl::isAllSettingsProduct(0x6A85));
    EXPECT_FALSE(vl::isAllSettingsProduct(0x6430));
}

// The complete set of rows expected for one product on one firmware.
struct FirmwareRows {
    int product, major, minor;
    vl::RowSet expected;
};

class FirmwareSteps : public ::testing::TestWithParam<FirmwareRows> {};

TEST_P(FirmwareSteps, RowsFollowTheFirmware) {
    const auto& c = GetParam();
    EXPECT_EQ(refresh(c.product, c.major, c.minor).rowsShown, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TVQ10AndTVQ5, FirmwareSteps,
    ::testing::Values(
        FirmwareRows{0x4D10, 3, 9, rows({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::EDRNote})},
        FirmwareRows{0x4D10, 4, 0, rows({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::EDRNote, R::PLC})},
        FirmwareRows{
            0x4D10, 4, 1,
            rows({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::EDRNote, R::PLC, R::BitpoolRate, R::MicrophoneBoost})},
        FirmwareRows{0x4D10, 4, 2, rows({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate, R::MicrophoneBoost})},
        FirmwareRows{0x4D10, 5, 0,
                     rows({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate, R::MicrophoneBoost, R::Sidetone})},
        FirmwareRows{0x5020, 5, 0, rows({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate})},
        FirmwareRows{0x5010, 5, 0, rows({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate, R::Sidetone})},
        FirmwareRows{0x4D05, 1, 1, rows({R::HandsfreeVOX, R::EDR, R::EDRNote, R::PLC})},
        // The packed units place no PLC row and no EDR note.
        FirmwareRows{0x4D86, 1, 1, rows({R::HandsfreeVOX, R::EDR})},
        FirmwareRows{0x4D86, 1, 2, rows({R::HandsfreeVOX, R::EDR, R::BitpoolRate})},
        FirmwareRows{0x4D05, 1, 9, rows({R::HandsfreeVOX, R::EDR, R::BitpoolRate})},
        FirmwareRows{0x4D05, 2, 0, rows({R::HandsfreeVOX, R::EDR, R::BitpoolRate, R::Sidetone})},
        FirmwareRows{0x5210, 1, 0, rows({R::RTG, R::ACT})}),
    [](const auto& info) {
        // The firmware has to be part of the name, because 0x4D10 alone appears five times and
        // test names must be unique.
        char buf[32];
        std::snprintf(buf, sizeof buf, "p%04X_fw%d_%d", info.param.product, info.param.major, info.param.minor);
        return std::string(buf);
    });

// Only the change flag differs between the first two calls. The page buttons have a flag of their
// own and stay enabled without a change.
TEST(RefreshState, SaveFollowsChangeDetection) {
    EXPECT_FALSE(refresh(0x2010, 1, 0, 0, 10, 9, false).saveEnabled);
    EXPECT_TRUE(refresh(0x2010, 1, 0, 0, 10, 9, true).saveEnabled);
    EXPECT_TRUE(refresh(0x2010, 1, 0, 0, 10, 9, false).pageButtonsEnabled);
}

TEST(RefreshState, BusyKeepsVisibilityAndDisablesEverything) {
    vl::RefreshInputs in;
    in.deviceTarget = 0x4310;
    in.osSecondary = 9;
    in.onProcessing = true;
    in.settingsChanged = true;
    // Outside processing 0x4310 shows no rows on 10.7 and later, so getting Sidetone back proves
    // that the previous set was kept and not computed anew.
    const auto previous = rows({R::Sidetone});
    const auto st = vl::refreshState(in, recordFor(0x4310, 1, 0), previous);
    EXPECT_TRUE(st.busy);
    EXPECT_EQ(st.rowsShown, previous);
    EXPECT_TRUE(st.allSettingsShown) << "More Settings stays visible";
    EXPECT_FALSE(st.allSettingsEnabled);
    // The change flag is set, so it is the processing alone that disables Save.
    EXPECT_FALSE(st.saveEnabled);
    EXPECT_FALSE(st.pageButtonsEnabled);
}

}  // namespace
