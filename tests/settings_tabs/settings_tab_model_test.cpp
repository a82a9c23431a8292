/*
 * Checks how a product code, a firmware version and an FM flag become a list of settings pages.
 * Each table row runs fillTabModel() on a freshly reset model and compares the count, the entries
 * and the selection. Two further tests pin what the fill leaves alone and what the reset clears.
 * The order matters to callers: the fill writes only the entries it needs, so zeros behind them
 * come from an earlier resetTabModel().
 */
#include "core/settings_tab_model.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

struct Case {
    int product;
    int major, minor;
    int fm;
    int count;
    std::array<int, 3> tabs;
};

class TabModelFill : public ::testing::TestWithParam<Case> {};

TEST_P(TabModelFill, FillsTabsForProductVersionAndFmFlag) {
    const Case& c = GetParam();
    vl::SettingsTabModel m;
    vl::resetTabModel(m);
    // Set after the reset, so the zero expected below can only come from the fill.
    m.tabIndexSelected = 2;
    vl::fillTabModel(m, c.product, c.major, c.minor, c.fm);
    EXPECT_EQ(m.tabCount, c.count);
    EXPECT_EQ((std::array<int, 3>{m.tabs[0], m.tabs[1], m.tabs[2]}), c.tabs);
    EXPECT_EQ(m.tabIndexSelected, 0);
}

// Flag 4 takes page 3 from 0x4210, so {1, 2, 3} becomes {1, 2, 0} and the count drops from 3 to 2.
INSTANTIATE_TEST_SUITE_P(
    Products, TabModelFill,
    ::testing::Values(
        Case{0x2010, 1, 0, 3, 1, {1, 0, 0}}, Case{0x5623, 1, 0, 3, 3, {1, 2, 3}}, Case{0x6800, 1, 0, 3, 2, {1, 2, 0}},
        Case{0x4D10, 4, 2, 3, 1, {1, 0, 0}},  // 4.2 is not newer than 4.2
        Case{0x4D10, 4, 3, 3, 2, {1, 2, 0}}, Case{0x4D10, 5, 0, 3, 2, {1, 2, 0}},
        Case{0x4D05, 1, 10, 3, 2, {1, 2, 0}},  // minor 10 is above 2
        Case{0x4D05, 1, 2, 3, 1, {1, 0, 0}}, Case{0x4D15, 1, 2, 3, 2, {1, 3, 0}},
        Case{0x5040, 4, 3, 4, 3, {1, 2, 3}},  // the FM flag does not hide this row's FM page
        Case{0x6460, 2, 0, 3, 1, {2, 0, 0}}, Case{0x6460, 2, 1, 3, 2, {1, 2, 0}}, Case{0x6480, 1, 0, 3, 1, {2, 0, 0}},
        Case{0x6480, 1, 1, 3, 2, {1, 2, 0}}, Case{0x4210, 1, 0, 4, 2, {1, 2, 0}}, Case{0x4210, 1, 0, 3, 3, {1, 2, 3}},
        Case{0x4210, 1, 0, 0, 3, {1, 2, 3}},  // only 4 hides
        Case{0x3150, 1, 0, 4, 1, {1, 0, 0}}, Case{0x3150, 1, 0, 3, 2, {1, 3, 0}}, Case{0x3142, 1, 0, 4, 2, {1, 3, 0}},
        Case{0x4111, 9, 9, 4, 1, {2, 0, 0}}, Case{0x4D16, 1, 0, 3, 3, {1, 2, 3}},
        Case{0xCD16, 1, 0, 3, 0, {0, 0, 0}},  // firmware-management code: no pages
        Case{0x1234, 1, 0, 3, 0, {0, 0, 0}},
        // Versions from a damaged backup compare by sign, without overflow.
        Case{0x4D10, INT_MIN, 0, 3, 1, {1, 0, 0}}, Case{0x4D10, INT_MAX, 0, 3, 2, {1, 2, 0}},
        Case{0x4D10, 4, INT_MIN, 3, 1, {1, 0, 0}}, Case{0x4D10, 4, -1, 3, 1, {1, 0, 0}},
        Case{0x4D05, 1, INT_MAX, 3, 2, {1, 2, 0}}, Case{0x6460, INT_MIN, INT_MIN, 3, 1, {2, 0, 0}},
        Case{0x6480, INT_MAX, INT_MIN, 3, 2, {1, 2, 0}}));

TEST(TabModelFill, LeavesUnwrittenEntriesAsTheyWere) {
    vl::SettingsTabModel m;
    m.tabCount = 3;
    m.tabs[0] = 7;
    m.tabs[1] = 8;
    m.tabs[2] = 9;
    // There is no reset before this call. 0x2010 has one page, so 8 and 9 survive behind it and a
    // reader must stop at tabCount.
    vl::fillTabModel(m, 0x2010, 1, 0, 3);
    EXPECT_EQ(m.tabCount, 1);
    EXPECT_EQ(m.tabs[0], 1);
    EXPECT_EQ(m.tabs[1], 8);
    EXPECT_EQ(m.tabs[2], 9);
}

TEST(TabModelReset, ClearsEverything) {
    vl::SettingsTabModel m{3, {1, 2, 3}, 2};
    vl::resetTabModel(m);
    EXPECT_EQ(m.tabCount, 0);
    EXPECT_EQ(m.tabs[0] + m.tabs[1] + m.tabs[2], 0);
    EXPECT_EQ(m.tabIndexSelected, 0);
}

}  // namespace
