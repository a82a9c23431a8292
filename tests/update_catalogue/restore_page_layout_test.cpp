// The restore page's layout rules as a table (restore possible or not, one or
// several language items, the rows by family, tab and backup firmware, the
// system gate of the preview table, layouts 0 and 1, the activity display),
// then the frames drawn in the window's page box.
#include "update/pages/restore_page_layout.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/settings_tab_model.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

using Record = KUVOBluetoothDeviceData;
using A = RestoreCaptionAlignment;

// Fills in the firmware version alone, the one thing about the backup that the row cases vary.
Record backupOf(int major, int minor) {
    Record r;
    r.setDeviceVersionMajor(major);
    r.setDeviceVersionMinor(minor);
    return r;
}

// ---- Rows by family, tab and firmware ------------------------------------------

struct RowsCase {
    const char* name;
    std::int32_t product;
    int tab;
    // The version stored in the backup, not that of a connected headset.
    int major, minor;
    // One bit for each row, so a set may have gaps: r3 | (1u << 5) is the first three rows and one
    // later row.
    RestoreRowBits rows;
    // Whether the product and tab call for the preview table at all. The system version plays no
    // part at this level; restorePageLayout applies that gate on top.
    bool table;
    // Expected result of restoreLayoutIndex; the frame tables of layouts 0 and 1 differ in row
    // one's caption.
    int layout;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the bytes of the struct, so it has to stay in the same namespace as RowsCase.
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

constexpr RestoreRowBits kNone = 0;
// The masks are cumulative: r5 holds all rows of r4 and one more.
constexpr RestoreRowBits r1 = restoreRowsUpTo(1), r2 = restoreRowsUpTo(2), r3 = restoreRowsUpTo(3),
                         r4 = restoreRowsUpTo(4), r5 = restoreRowsUpTo(5), r6 = restoreRowsUpTo(6);

// Needs no members, because each case builds its own backup in the test body.
class RestoreRowsByFamily : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RestoreRowsByFamily, ShowsTheRowsTheFamilyWrites) {
    const RowsCase& c = GetParam();
    const Record backup = backupOf(c.major, c.minor);
    const RestoreRowsRule rule = restoreRowsRule(c.product, c.tab, &backup);
    EXPECT_EQ(rule.rows, c.rows);
    EXPECT_EQ(rule.table, c.table);
    // Checked apart from the rows because equal rows can need different layouts: D13_At41 and
    // D13_From50 both show six rows without a table, but only the first uses layout 1.
    EXPECT_EQ(restoreLayoutIndex(c.product, c.tab, &backup), c.layout);
}

// Firmware cases sit on both sides of a step, and newer firmware does not always mean more rows:
// the D13 cases go from three rows at 3.9 to four at 4.0 and six at 4.1, fall to five at 4.2 and
// return to six at 5.0. The tab can outweigh the firmware, since the speed-dial tab at 4.1 has
// three rows. The code 0x1234 shows no rows on either tab tested. The names become part of the
// test names, so each must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    FamiliesTabsAndFirmware, RestoreRowsByFamily,
    ::testing::Values(RowsCase{"D1_Main", 0x2010, kTabMain, 1, 0, r3, false, 0},
                      RowsCase{"D1_Fm", 0x2010, kTabFmRadio, 1, 0, r3, false, 0},
                      RowsCase{"D1_Other", 0x4030, kTabNone, 1, 0, r3, false, 0},
                      RowsCase{"D2_Below11", 0x2020, kTabMain, 1, 0, r5, false, 0},
                      RowsCase{"D2_From11", 0x2020, kTabMain, 1, 1, r6, false, 0},
                      RowsCase{"D2_SpeedDial", 0x2020, kTabSpeedDial, 1, 1, r3, false, 0},
                      RowsCase{"D3_Main", 0x2030, kTabMain, 1, 0, r6, true, 1},
                      RowsCase{"D3_SpeedDial", 0x4610, kTabSpeedDial, 1, 0, r3, false, 0},
                      RowsCase{"D3_Fm", 0x4610, kTabFmRadio, 1, 0, r6, false, 1},
                      RowsCase{"D4_Every", 0x2120, kTabSpeedDial, 1, 0, r1, false, 0},
                      RowsCase{"D5_Main", 0x3040, kTabMain, 1, 0, r6, true, 0},
                      RowsCase{"D5_Fm", 0x3040, kTabFmRadio, 1, 0, r6, false, 1},
                      RowsCase{"D6_SpeedDial", 0x5410, kTabSpeedDial, 1, 0, r3, false, 0},
                      RowsCase{"D6_SpeedDialWithoutRows", 0x5560, kTabSpeedDial, 1, 0, kNone, false, 0},
                      RowsCase{"D6_SpeedDialWithoutRows2", 0x5562, kTabSpeedDial, 1, 0, kNone, false, 0},
                      RowsCase{"D6_Other", 0x5560, kTabNone, 1, 0, r6, false, 0},
                      RowsCase{"D7_Main", 0x5623, kTabMain, 2, 0, r6, true, 0},
                      RowsCase{"D7_Fm", 0x3217, kTabFmRadio, 1, 0, r6, false, 1},
                      RowsCase{"D20_Main", 0x5522, kTabMain, 1, 0, r6, true, 0},
                      RowsCase{"LikeD6_Main", 0x3400, kTabMain, 1, 0, r6, true, 0},
                      RowsCase{"LikeD6_SpeedDial", 0x4023, kTabSpeedDial, 1, 0, r3, false, 0},
                      RowsCase{"LikeD6_Fm", 0x4025, kTabFmRadio, 1, 0, r6, false, 1},
                      RowsCase{"EveryRow_Main", 0x3500, kTabMain, 1, 0, r6, true, 0},
                      RowsCase{"EveryRow_SpeedDial", 0x3540, kTabSpeedDial, 1, 0, r6, false, 0},
                      RowsCase{"EveryRow_Fm", 0x3570, kTabFmRadio, 1, 0, r6, false, 0},
                      RowsCase{"D8_Main", 0x4040, kTabMain, 1, 0, r1, false, 0},
                      RowsCase{"D8_SpeedDial", 0x4040, kTabSpeedDial, 1, 0, r6, false, 0},
                      RowsCase{"D9_Main", 0x4113, kTabMain, 1, 0, r2, false, 0},
                      RowsCase{"D24_Main", 0x6470, kTabMain, 1, 0, r2, false, 0},
                      RowsCase{"D10_Main", 0x4120, kTabMain, 1, 0, r5, false, 0},
                      RowsCase{"D16_Main", 0x4D75, kTabMain, 1, 0, r5, false, 0},
                      RowsCase{"D11_Below11", 0x4210, kTabMain, 1, 0, r4, true, 0},
                      RowsCase{"D11_From11", 0x4210, kTabMain, 1, 1, r6, true, 1},
                      RowsCase{"D11_Fm", 0x4210, kTabFmRadio, 1, 0, r6, false, 1},
                      RowsCase{"D12_Below20", 0x4D35, kTabMain, 1, 9, r3, false, 0},
                      RowsCase{"D12_From20", 0x4D35, kTabMain, 2, 0, r4, false, 0},
                      RowsCase{"D12_Fm", 0x4D35, kTabFmRadio, 2, 0, r6, false, 1},
                      RowsCase{"D13_Below40", 0x4D10, kTabMain, 3, 9, r3, false, 0},
                      RowsCase{"D13_At40", 0x4D10, kTabMain, 4, 0, r4, false, 0},
                      RowsCase{"D13_At41", 0x4D10, kTabMain, 4, 1, r6, false, 1},
                      RowsCase{"D13_At42", 0x4D30, kTabMain, 4, 2, r5, false, 0},
                      RowsCase{"D13_From50", 0x4D40, kTabMain, 5, 0, r6, false, 0},
                      RowsCase{"D13_At41SpeedDial", 0x4D10, kTabSpeedDial, 4, 1, r3, false, 0},
                      RowsCase{"D13_Other", 0x4D10, kTabNone, 4, 1, r6, false, 0},
                      RowsCase{"D14_Below40", 0x5010, kTabMain, 3, 0, r3, false, 0},
                      RowsCase{"D14_At40", 0x5010, kTabMain, 4, 0, r4, false, 0},
                      RowsCase{"D14_At41", 0x5010, kTabMain, 4, 1, r5, false, 0},
                      RowsCase{"D14_At42", 0x5061, kTabMain, 4, 2, r4, false, 0},
                      RowsCase{"D14_From50", 0x5061, kTabMain, 5, 0, r5, false, 0},
                      RowsCase{"D15_Main", 0x4D21, kTabMain, 1, 0, r1, false, 0},
                      RowsCase{"D15_Fm", 0x4D21, kTabFmRadio, 1, 0, r6, false, 1},
                      RowsCase{"D25_Main", 0x6430, kTabMain, 1, 0, r1, false, 0},
                      RowsCase{"D17_Main", 0x4D85, kTabMain, 1, 0, r4, false, 0},
                      RowsCase{"D21_Main", 0x6000, kTabMain, 1, 0, r4, false, 0},
                      RowsCase{"D21_Fm", 0x6000, kTabFmRadio, 1, 0, r6, false, 1},
                      RowsCase{"D23_Main", 0x6120, kTabMain, 1, 0, r4, false, 0},
                      RowsCase{"D23_Fm", 0x6120, kTabFmRadio, 1, 0, r6, false, 0},
                      RowsCase{"D18_Below40", 0x5070, kTabMain, 3, 9, r3, false, 0},
                      RowsCase{"D18_At40", 0x5070, kTabMain, 4, 0, r4, false, 0},
                      RowsCase{"D18_At41", 0x5070, kTabMain, 4, 1, r5, false, 0},
                      RowsCase{"D18_From42", 0x5020, kTabMain, 6, 0, r4, false, 0},
                      RowsCase{"D19_Every", 0x5210, kTabFmRadio, 1, 0, r2, false, 0},
                      RowsCase{"D22_Main", 0x6010, kTabMain, 1, 0, r6, true, 0},
                      RowsCase{"D22_FmThreePresetRowsAndRds", 0x6010, kTabFmRadio, 1, 0, r3 | (1u << 5), false, 1},
                      RowsCase{"D22_Other", 0x6010, kTabNone, 1, 0, r6, false, 0},
                      RowsCase{"D26_Main", 0x1234, kTabMain, 1, 0, kNone, false, 0},
                      RowsCase{"D26_Fm", 0x1234, kTabFmRadio, 1, 0, kNone, false, 0}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

// ---- The page's visibility rules ----------------------------------------------

struct PageCase {
    const char* name;
    // Carries a plain pointer to the backup, so a case is valid only as long as that record
    // exists.
    RestoreLayoutInputs in;
    // Expected
    std::string versionCaption;
    A versionAlignment;
    // The value field and the pop-up share one column, so no case expects both; without a usable
    // backup neither is shown.
    bool versionValue;
    bool popUp;
    // restorePageLayout reports the rows as an array of flags, unlike restoreRowsRule, which
    // returns a bit mask.
    std::array<bool, 6> rows;
    bool table;
    bool restoreEnabled;
    // Separate from restoreEnabled: without a usable backup only Restore is off and this stays
    // true, whereas a running process turns both off.
    bool buttonsEnabled;
    bool date;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// The cases store the addresses of these two records and are read when the tests run, so the
// records need static storage. A temporary handed to inputs() would leave a dangling pointer.
const Record kBackup41 = backupOf(4, 1);
const Record kBackup20 = backupOf(2, 0);

// Describes an idle page on system 10.9, which passes the gate of the preview table, with a
// version and a date to show. The helpers below each change one aspect of it.
RestoreLayoutInputs inputs(bool possible, int items, std::int32_t product, int tab, const Record* backup) {
    RestoreLayoutInputs in;
    in.restorePossible = possible;
    in.languageItems = items;
    in.deviceTarget = product;
    in.selectedTab = tab;
    in.backup = backup;
    in.osVersionPrimary = 10;
    in.osVersionSecondary = 9;
    // A fixed text, not derived from the backup: the case with the 2.0 backup and three language
    // items still expects "Version: v4.1".
    in.versionText = "v4.1";
    in.dateText = "03/08/2023 20:26:40";
    return in;
}

// Takes the inputs by value and returns the changed copy, as the next three helpers do, so that a
// call can be wrapped around inputs() within a table row.
RestoreLayoutInputs withSystem(RestoreLayoutInputs in, int primary, int secondary) {
    in.osVersionPrimary = primary;
    in.osVersionSecondary = secondary;
    return in;
}
RestoreLayoutInputs processing(RestoreLayoutInputs in) {
    in.onProcessing = true;
    return in;
}
RestoreLayoutInputs withoutDate(RestoreLayoutInputs in) {
    // An empty text is how a backup without a date reaches the layout; the date row is then hidden
    // while the rest stays as it was.
    in.dateText.clear();
    return in;
}
RestoreLayoutInputs inGerman(RestoreLayoutInputs in) {
    // The language must not affect the rules: the German case expects the same "Version: v4.1" and
    // the same visibility as an English page with several items.
    in.language = 2;
    return in;
}

// The empty braces set all six flags to false.
constexpr std::array<bool, 6> kNoRows{};
constexpr std::array<bool, 6> kSixRows{true, true, true, true, true, true};
constexpr std::array<bool, 6> kThreeRows{true, true, true, false, false, false};

class RestorePageVisibility : public ::testing::TestWithParam<PageCase> {};

TEST_P(RestorePageVisibility, FollowsTheRules) {
    const PageCase& c = GetParam();
    const RestoreLayout l = restorePageLayout(c.in);
    EXPECT_EQ(l.versionCaption, c.versionCaption);
    EXPECT_EQ(l.versionCaptionAlignment, c.versionAlignment);
    // The caption's visibility follows restorePossible alone. Its text is worked out regardless,
    // which is why the cases without a backup still expect one.
    EXPECT_EQ(l.versionCaptionShown, c.in.restorePossible);
    EXPECT_EQ(l.versionValueShown, c.versionValue);
    EXPECT_EQ(l.popUpShown, c.popUp);
    EXPECT_EQ(l.voicePromptInformationShown, c.popUp) << "the information goes with the pop-up";
    EXPECT_EQ(l.rowShown, c.rows);
    EXPECT_EQ(l.tableShown, c.table);
    EXPECT_EQ(l.restoreEnabled, c.restoreEnabled);
    EXPECT_EQ(l.buttonsEnabled, c.buttonsEnabled);
    EXPECT_EQ(l.dateRowShown, c.date);
    // Row one's caption is right-aligned only while no restore is possible; otherwise the rules
    // leave its alignment alone.
    EXPECT_EQ(l.row1CaptionAlignment, c.in.restorePossible ? A::unchanged : A::right);
}

// With a restore possible, the number of language items picks the display: 0 gives the bare
// "Version:" beside the value, 1 puts the version into the caption as well, and 2 or more replace
// the value by the pop-up. The system gate weighs both numbers together: 10.7 and 11.0 pass and
// 10.6 does not, so testing the second number alone would wrongly refuse 11.0. The tab is a
// further condition, as the speed-dial tab has no table even on 10.9.
INSTANTIATE_TEST_SUITE_P(Rules, RestorePageVisibility,
                         ::testing::Values(
                             // No usable backup: only the heading and the buttons (Restore disabled).
                             PageCase{"NoBackup", inputs(false, 0, 0x4D10, kTabMain, nullptr), "Version:", A::right,
                                      false, false, kNoRows, false, false, true, false},
                             PageCase{"NoBackupWithItemsAndATableProduct",
                                      inputs(false, 3, 0x5623, kTabMain, &kBackup20), "Version: v4.1", A::centre, false,
                                      false, kNoRows, false, false, true, false},
                             PageCase{"NoItems", inputs(true, 0, 0x4D10, kTabMain, &kBackup41), "Version:", A::right,
                                      true, false, kSixRows, false, true, true, true},
                             // One item: the caption carries the version, the value field still shows it.
                             PageCase{"OneItem", inputs(true, 1, 0x4D10, kTabMain, &kBackup41), "Version: v4.1",
                                      A::centre, true, false, kSixRows, false, true, true, true},
                             // Two or more: the pop-up stands in the value column.
                             PageCase{"ThreeItems", inputs(true, 3, 0x4D10, kTabMain, &kBackup41), "Version: v4.1",
                                      A::centre, false, true, kSixRows, false, true, true, true},
                             PageCase{"TwoItemsGerman", inGerman(inputs(true, 2, 0x4D10, kTabSpeedDial, &kBackup41)),
                                      "Version: v4.1", A::centre, false, true, kThreeRows, false, true, true, true},
                             PageCase{"Processing", processing(inputs(true, 3, 0x4D10, kTabMain, &kBackup41)),
                                      "Version: v4.1", A::centre, false, true, kSixRows, false, false, false, true},
                             // The preview table of a table product, behind the system gate.
                             PageCase{"TableOnNewerSystem", inputs(true, 0, 0x5623, kTabMain, &kBackup20),
                                      "Version:", A::right, true, false, kSixRows, true, true, true, true},
                             PageCase{"TableAt107", withSystem(inputs(true, 0, 0x5623, kTabMain, &kBackup20), 10, 7),
                                      "Version:", A::right, true, false, kSixRows, true, true, true, true},
                             PageCase{"TableFrom11", withSystem(inputs(true, 0, 0x5623, kTabMain, &kBackup20), 11, 0),
                                      "Version:", A::right, true, false, kSixRows, true, true, true, true},
                             PageCase{"NoTableOn106", withSystem(inputs(true, 0, 0x5623, kTabMain, &kBackup20), 10, 6),
                                      "Version:", A::right, true, false, kSixRows, false, true, true, true},
                             PageCase{"NoTableOnTheSpeedDialTab", inputs(true, 0, 0x5623, kTabSpeedDial, &kBackup20),
                                      "Version:", A::right, true, false, kThreeRows, false, true, true, true},
                             // A backup that names no date shows no date caption.
                             PageCase{"NoDate", withoutDate(inputs(true, 0, 0x4D10, kTabMain, &kBackup41)),
                                      "Version:", A::right, true, false, kSixRows, false, true, true, false}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(RestorePageActivity, SpinnerWhileReadingOrDownloadingBarWhileRunning) {
    RestoreLayoutInputs in = inputs(true, 0, 0x4D10, kTabMain, &kBackup41);
    struct Case {
        int state;
        bool onProcessing;
        // Progress in percent. With -1 there is no bar, and a value above 100 is cut to 100, as
        // the row with 250 shows.
        int processed;
        // In the downloading and reading states the spinner follows onProcessing and the bar stays
        // hidden, even with progress at 37. In the other states listed the spinner never turns.
        bool spinner;
        // Does not follow the progress: it is 50 while the spinner turns and 0 when it stands
        // still.
        int spinnerValue;
        // Outside those two states the bar depends on the progress and not on onProcessing: state
        // 0 with nothing running still shows a full bar at 100.
        bool bar;
        int barValue;
        bool cancel;  // only a running download can be cancelled
    };
    const Case cases[] = {
        {kRestoreStateDownloadingBackup, true, 37, true, 50, false, 0, true},
        {kRestoreStateDownloadingBackup, false, -1, false, 0, false, 0, false},
        {kRestoreStateReadingRevisions, true, -1, true, 50, false, 0, false},
        {kRestoreStateReadingRevisions, false, 20, false, 0, false, 0, false},
        {6, true, 37, false, 0, true, 37, false},
        {6, true, -1, false, 0, false, 0, false},
        {0, false, 100, false, 0, true, 100, false},
        {0, false, 250, false, 0, true, 100, false},
    };
    // The inputs object is reused, so each pass sets all three fields that vary; one left out
    // would carry over from the case before.
    for (const Case& c : cases) {
        in.state = c.state;
        in.onProcessing = c.onProcessing;
        in.updateProcessed = c.processed;
        const RestoreLayout l = restorePageLayout(in);
        EXPECT_EQ(l.spinnerAnimating, c.spinner) << c.state << " " << c.processed;
        EXPECT_EQ(l.spinnerValue, c.spinnerValue) << c.state << " " << c.processed;
        EXPECT_EQ(l.barShown, c.bar) << c.state << " " << c.processed;
        EXPECT_EQ(l.barValue, c.barValue) << c.state << " " << c.processed;
        EXPECT_EQ(l.cancelShown, c.cancel) << c.state << " " << c.processed;
    }
}

// ---- Frames ---------------------------------------------------------------------

using C = RestoreControl;

TEST(RestoreFrames, LayoutsDifferOnlyInRowOnesCaption) {
    const RestoreFrames& zero = restoreFrames(0);
    const RestoreFrames& one = restoreFrames(1);
    for (int i = 0; i < kRestoreControlCount; ++i) {
        // Skips the one control that may differ; its x is 3 in layout 0 and 4 in layout 1, as
        // checked after the loop.
        if (i == static_cast<int>(C::lblRestoredData1)) continue;
        EXPECT_EQ(zero[static_cast<std::size_t>(i)], one[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(zero[static_cast<int>(C::lblRestoredData1)], (RestoreFrame{3, 194, 305, 17}));
    EXPECT_EQ(one[static_cast<int>(C::lblRestoredData1)], (RestoreFrame{4, 194, 305, 17}));
    // In these tables y counts upwards from the bottom and the rows are 17 apart: row one is at
    // 194, row four at 194 - 3 * 17 = 143 and row six at 194 - 5 * 17 = 109. The buttons, lowest
    // on the page, have y 7. restoreFrameInPage turns this into boxes whose y grows downwards.
    EXPECT_EQ(zero[static_cast<int>(C::lblRestoredData6)], (RestoreFrame{4, 109, 305, 17}));
    EXPECT_EQ(zero[static_cast<int>(C::tfRestoredData4)], (RestoreFrame{315, 143, 200, 17}));
    EXPECT_EQ(zero[static_cast<int>(C::btnRestore)], (RestoreFrame{185, 7, 155, 19}));
    EXPECT_EQ(zero[static_cast<int>(C::piProcessing)], (RestoreFrame{17, 51, 490, 20}));
    EXPECT_EQ(restoreFrames(7), zero) << "an unknown layout reads as layout 0";
}

// The comparisons are strict, so boxes that merely touch do not overlap: one ending at x 100 and
// one starting at 100 count as apart.
bool overlap(const RestoreBox& a, const RestoreBox& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Used for failure messages. Four 32-bit numbers take at most 44 characters and the punctuation
// five, so 64 bytes hold any box.
std::string text(const RestoreBox& b) {
    char s[64];
    std::snprintf(s, sizeof s, "(%d,%d %dx%d)", b.x, b.y, b.w, b.h);
    return s;
}

// The window's page box inside its frame, and the smallest page.
class RestoreFramesInPage : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(RestoreFramesInPage, ButtonsStandOnTheOtherPagesRowAndNothingOverlaps) {
    const auto [w, h] = GetParam();
    // Both layouts run through all the checks, because the table, the bar, Cancel and the
    // information are each placed from the layout number too.
    for (int layout : {0, 1}) {
        const RestoreFrames& frames = restoreFrames(layout);
        // Gives the box of a control on the page for the current layout and size. The checks below
        // use these boxes and not the raw frames, whose y runs the other way.
        const auto box = [&](C c) { return restoreFrameInPage(frames[static_cast<int>(c)], w, h); };
        // The buttons' row: Back at the left margin, Next at the right one, all
        // three on the bottom margin.
        EXPECT_EQ(box(C::btnBack).x, kRestoreSideMargin);
        EXPECT_EQ(box(C::btnNext).right(), w - kRestoreSideMargin);
        for (C b : {C::btnBack, C::btnRestore, C::btnNext}) EXPECT_EQ(box(b).bottom(), h - kRestoreBottomMargin);
        EXPECT_EQ(box(C::lblBackupFirmwareInformation).y, kRestoreTopMargin);

        // Every frame inside the page, every text frame tall enough for a line.
        std::vector<std::pair<int, RestoreBox>> all;
        for (int i = 0; i < kRestoreControlCount; ++i) {
            const RestoreBox b = restoreFrameInPage(frames[static_cast<std::size_t>(i)], w, h);
            EXPECT_GE(b.x, 0) << i;
            EXPECT_LE(b.right(), w) << i;
            EXPECT_GE(b.y, 0) << i;
            EXPECT_LE(b.bottom(), h) << i;
            // The text frames checked above are 17 high, so the conversion has to make them
            // taller. It must spread the rows as well, since rows 17 apart with boxes of 18 would
            // run into each other and fail the overlap check.
            EXPECT_GE(b.h, 18) << i << " " << text(b);
            // The index travels with the box so that the pair loop can turn it back into a control
            // and look up the exceptions.
            all.emplace_back(i, b);
        }
        // Frames that overlap by the table while their texts stay apart (the
        // full-width heading behind the pop-up and its caption, the version
        // caption beside the pop-up's caption) or that are never shown together
        // (the pop-up and its caption stand in for the version's value).
        // Everything else is apart; the drawn bar, not its frame, clears the
        // percentage under it.
        const auto allowed = [](C a, C b) {
            // Tests both orders, so the list below names each pair once, whichever of the two the
            // loop meets first.
            const auto is = [&](C x, C y) { return (a == x && b == y) || (a == y && b == x); };
            // Exceptions are granted to pairs, not to controls: the pop-up may overlap the date
            // value, for example, but still has to clear the data rows. A new entry weakens the
            // check for that pair at every page size and in both layouts.
            return is(C::lblBackupFirmwareInformation, C::popUpLanguageFirmware) ||
                   is(C::lblBackupFirmwareInformation, C::lblRestoreLanguageVoicePrompt) ||
                   is(C::lblRestoredVersion, C::lblRestoreLanguageVoicePrompt) ||
                   is(C::popUpLanguageFirmware, C::tfRestoredVersion) ||
                   is(C::popUpLanguageFirmware, C::lblRestoreLanguageVoicePrompt) ||
                   is(C::popUpLanguageFirmware, C::tfRestoredDate) ||
                   is(C::lblRestoreLanguageVoicePrompt, C::tfRestoredVersion) || is(C::piProcessing, C::tfProcessing) ||
                   is(C::piProcessing, C::tfPercent);
        };
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Starting behind i compares each pair once and never a box with itself.
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const C a = static_cast<C>(all[i].first);
                const C b = static_cast<C>(all[j].first);
                if (allowed(a, b)) continue;
                EXPECT_FALSE(overlap(all[i].second, all[j].second))
                    << layout << ": " << all[i].first << text(all[i].second) << " and " << all[j].first
                    << text(all[j].second);
            }
        }
        const RestoreBox bar = restoreBarInPage(layout, w, h);
        EXPECT_FALSE(overlap(bar, box(C::tfProcessing))) << text(bar);
        EXPECT_FALSE(overlap(bar, box(C::btnUpdate)));
        // The download's Cancel stands in Next's column on the bar's row, the
        // spinner beside it; both clear of the buttons and of what hangs above.
        const RestoreBox cancel = restoreCancelInPage(layout, w, h);
        const RestoreBox spinner = restoreSpinnerBesideCancelInPage(layout, w, h);
        EXPECT_EQ(cancel.x, box(C::btnNext).x);
        EXPECT_EQ(cancel.right(), box(C::btnNext).right());
        EXPECT_EQ(cancel.h, box(C::btnNext).h);
        EXPECT_EQ(spinner.y, bar.y);
        // The spinner gives up width to make room for Cancel, but must keep more than half of the
        // bar's width.
        EXPECT_GT(spinner.w, bar.w / 2) << text(spinner);
        EXPECT_FALSE(overlap(spinner, cancel)) << text(spinner) << text(cancel);
        // Row six stands for all the rows here, as it is the lowest of them and so the nearest to
        // Cancel.
        for (C c : {C::btnUpdate, C::btnBack, C::btnRestore, C::btnNext, C::tfRestoredData6}) {
            EXPECT_FALSE(overlap(cancel, box(c))) << text(cancel) << " and " << static_cast<int>(c);
        }
        // Without information the table runs down to 8 above the bar, which makes this the tight
        // case for Cancel.
        EXPECT_FALSE(overlap(cancel, restoreTableInPage(layout, 0, w, h))) << text(cancel);

        // The table covers the rows and ends above the progress area, or above
        // the information, which stands right above the progress area.
        const RestoreBox alone = restoreTableInPage(layout, 0, w, h);
        EXPECT_EQ(alone.bottom(), bar.y - 8);
        // Heights of text at 17 a line. Six lines come to 102 and still fit under row six; 40
        // lines come to 680, more than the whole 428 of the larger page, and show what gives way
        // when the text is too long.
        for (int lines : {0, 1, 3, 6, 40}) {
            const int height = lines * 17;
            const RestoreBox table = restoreTableInPage(layout, height, w, h);
            EXPECT_EQ(table.y, box(C::lblRestoredData1).y);
            // Row one's caption starts at 3 or 4 depending on the layout, so the table's left edge
            // is compared with row two as well.
            EXPECT_LE(table.x, box(C::lblRestoredData1).x);
            EXPECT_LE(table.x, box(C::lblRestoredData2).x);
            EXPECT_EQ(table.right(), box(C::tfRestoredData6).right());
            // Two limits pull on the table's lower edge: information pushes it up and row six
            // holds it down. When both cannot be met, row six wins, or its text would show beneath
            // a table that is too short.
            EXPECT_GE(table.bottom(), box(C::tfRestoredData6).bottom()) << "the table covers every row";
            EXPECT_FALSE(overlap(table, box(C::tfRestoredDate))) << text(table);
            EXPECT_FALSE(overlap(table, bar));
            EXPECT_FALSE(overlap(table, box(C::btnUpdate)));
            // Height 0 means there is no information box to check; the table has been tested for
            // that case already.
            if (lines == 0) continue;
            const RestoreBox info = restoreInformationInPage(layout, height, w, h);
            // The box must be exactly as wide as restoreInformationWidth says, or a text height
            // measured with that width would not match it.
            EXPECT_EQ(info.w, restoreInformationWidth(layout, w, h));
            EXPECT_EQ(info.bottom(), bar.y - 8);
            EXPECT_GE(info.y, box(C::tfRestoredData6).bottom()) << "never above row 6";
            // Beyond six lines neither the full height nor the distance from the table is
            // required. The information is then held between row six and the bar, and the checks
            // outside this block still apply to it.
            if (lines <= 6) {
                EXPECT_EQ(info.h, height) << "six lines fit between row 6 and the bar";
                EXPECT_FALSE(overlap(info, table)) << text(info) << text(table);
            }
            EXPECT_FALSE(overlap(info, bar));
            EXPECT_FALSE(overlap(info, box(C::tfRestoredData6)));
        }
    }
}

// The promises above are checked at these two sizes. The smaller one leaves the least room, so a
// change to the minimum constants or to a frame is most likely to fail there first.
INSTANTIATE_TEST_SUITE_P(PageSizes, RestoreFramesInPage,
                         ::testing::Values(std::make_pair(650, 428),
                                           std::make_pair(kRestorePageMinimumWidth, kRestorePageMinimumHeight)));

}  // namespace
}  // namespace vl
