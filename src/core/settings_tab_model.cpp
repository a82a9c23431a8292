/*
 * Works out which settings pages a product offers and in what order. The product code is looked up
 * in a constant table whose rows pair a tab rule with the codes that follow it; the rule is then
 * applied to the caller's arrays, with firmware version and FM visibility deciding the variable
 * cases. A code that is in no row gives an empty list. Nothing is kept between calls, and the
 * results depend only on the arguments and the table.
 */
#include "core/settings_tab_model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "record/KUVOBluetoothDeviceData.h"

namespace {

// How a product's row builds its tabs after the main page.
enum class TabRule {
    MainOnly,                     // 1
    MainSpeedDial,                // 1, 2
    MainSpeedDialFm,              // 1, 2, 3
    MainSpeedDialFmUnlessHidden,  // 1, 2, then 3 unless the FM page is hidden
    MainFmUnlessHidden,           // 1, then 3 unless hidden
    MainFm,                       // 1, 3
    SpeedDialOnly,                // 2 replaces the main page
    SpeedDialAfter1_2,            // 1, then 2 when firmware is newer than 1.2
    SpeedDialAfter1_2Fm,          // ... then 3
    SpeedDialAfter4_2,            // 1, then 2 when firmware is newer than 4.2
    SpeedDialAfter4_2Fm,          // ... then 3
    MainFrom2_1ElseSpeedDial,     // at least 2.1: 1, 2; older: 2 replaces
    MainFrom1_1ElseSpeedDial,     // at least 1.1: 1, 2; older: 2 replaces
};

// The initializer_list does not own its codes, it only refers to an array. That works for kRows
// because the table is initialised in place and lives as long as the program; a Row filled later
// from a local list would refer to an array that is gone.
struct Row {
    TabRule rule;
    std::initializer_list<uint16_t> codes;
};

// clang-format off
const std::array<Row, 13> kRows = {{
    {TabRule::MainOnly, {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3080, 0x3152, 0x4010, 0x4020, 0x4021,
                         0x4030, 0x4040, 0x5210, 0x6310}},
    {TabRule::MainSpeedDial, {0x2020, 0x3223, 0x3300, 0x4110, 0x4113, 0x4120, 0x4D06, 0x4D75, 0x4D76, 0x5011, 0x5410,
                              0x6000, 0x6020, 0x6022, 0x6024, 0x6036, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430,
                              0x6440, 0x6450, 0x6470, 0x6500, 0x6510, 0x6800, 0x6804, 0x6805, 0x6808, 0x6810, 0x6811,
                              0x6812, 0x6814, 0x6815, 0x6817, 0x6821, 0x6822, 0x6825, 0x6838, 0x683A, 0x6846, 0x6847,
                              0x6848, 0x684D, 0x6850}},
    {TabRule::MainSpeedDialFm, {0x2030, 0x3030, 0x3040, 0x3060, 0x3112, 0x3114, 0x3116, 0x3118, 0x3132, 0x3134, 0x3136,
                                0x3140, 0x3146, 0x3148, 0x3154, 0x3156, 0x3170, 0x3210, 0x3212, 0x3213, 0x3214, 0x3216,
                                0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264,
                                0x3310, 0x3320, 0x3330, 0x3800, 0x3802, 0x3900, 0x4050, 0x4310, 0x4330, 0x4410, 0x4430,
                                0x4510, 0x4530, 0x4610, 0x4D16, 0x4D85, 0x4D86, 0x5414, 0x5416, 0x5420, 0x5510, 0x5522,
                                0x5524, 0x5526, 0x5532, 0x5536, 0x5550, 0x5564, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612,
                                0x5620, 0x5621, 0x5622, 0x5623, 0x5710, 0x5720, 0x5722, 0x5910, 0x5920, 0x6010, 0x6012,
                                0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6112, 0x6114, 0x6210,
                                0x6400, 0x6806}},
    {TabRule::MainSpeedDialFmUnlessHidden, {0x3032, 0x3050, 0x3110, 0x3211, 0x3215, 0x321B, 0x3340, 0x3341, 0x3342,
                                            0x3343, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3420, 0x3430, 0x3451,
                                            0x3701, 0x4210, 0x5412, 0x5418, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432,
                                            0x5434, 0x5436, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5446,
                                            0x5451, 0x5520, 0x5530, 0x5534, 0x5538, 0x5552, 0x5553, 0x5570, 0x5589,
                                            0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598,
                                            0x6042, 0x6043, 0x6900, 0x6910}},
    {TabRule::MainFmUnlessHidden, {0x3070, 0x3124, 0x3126, 0x3128, 0x3144, 0x3150, 0x3161}},
    {TabRule::MainFm, {0x3142, 0x3143, 0x5560, 0x5562}},
    {TabRule::SpeedDialOnly, {0x4111, 0x4112, 0x6600, 0x6610, 0x6700}},
    {TabRule::SpeedDialAfter1_2, {0x4D05, 0x4D35, 0x4D55}},
    {TabRule::SpeedDialAfter1_2Fm, {0x4D15, 0x4D45, 0x4D65}},
    {TabRule::SpeedDialAfter4_2, {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061,
                                  0x5070, 0x5080}},
    {TabRule::SpeedDialAfter4_2Fm, {0x5040, 0x5050}},
    {TabRule::MainFrom2_1ElseSpeedDial, {0x6460, 0x6461}},
    {TabRule::MainFrom1_1ElseSpeedDial, {0x6480, 0x6481, 0x6490, 0x6491, 0x6620}},
}};
// clang-format on

const Row* findRow(int productCode) {
    // The first row containing the code wins, so a code entered in two rows would silently follow
    // the earlier one. Codes are compared as int, so a negative or larger than 16-bit product code
    // matches nothing. The returned pointer refers to the static table and stays valid.
    for (const Row& row : kRows)
        if (std::find(row.codes.begin(), row.codes.end(), productCode) != row.codes.end()) return &row;
    return nullptr;
}

// The record's comparison: the sign of the major difference, or of the minor
// difference when the majors are equal (1.10 is newer than 1.2), for any
// 32-bit version a backup may hold.
int compareUpToMinor(int major, int minor, int withMajor, int withMinor) {
    return KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_WithMajor_Minor(major, minor, withMajor,
                                                                                       withMinor);
}

}  // namespace

// Overwrites all three entries, which makes it the way to clear leftovers from an earlier product.
// The count of 0 sets this state apart from a known product, which has at least one tab.
void SetTabDataDefaultInTabCount_tabs_tabIndexSelected(int* tabCount, int tabs[3], int* tabIndexSelected) {
    *tabCount = 0;
    tabs[0] = tabs[1] = tabs[2] = vl::kTabNone;
    *tabIndexSelected = 0;
}

// Starts from the main page alone and lets the rule add pages behind it or replace it. The
// selection always goes back to the first tab, so a caller that wants to keep another page
// selected must set it afterwards.
void SetTabDataInTabCount_tabs_tabIndexSelected_toDevice_withVerMajor_Minor_fmRadioShowAndHide(
    int* tabCount, int tabs[3], int* tabIndexSelected, int productCode, int verMajor, int verMinor,
    int fmRadioShowAndHide) {
    const Row* row = findRow(productCode);
    if (!row) {
        SetTabDataDefaultInTabCount_tabs_tabIndexSelected(tabCount, tabs, tabIndexSelected);
        return;
    }
    *tabCount = 1;
    // The count must be 1 and the main page in place before the rules run, because append writes
    // at the count and replace at the count minus one.
    tabs[0] = vl::kTabMain;
    *tabIndexSelected = 0;
    auto append = [&](int tab) {
        // The limit protects the caller's three-entry array. The longest rule reaches exactly
        // three tabs, so a rule with a fourth would lose it here without notice.
        if (*tabCount < 3) tabs[(*tabCount)++] = tab;
    };
    // Overwrites the last tab and leaves the count alone. Used straight after the main page is
    // set, it turns {1} into {2}, still with one tab.
    auto replace = [&](int tab) { tabs[*tabCount - 1] = tab; };
    // Only the one hide value removes the page; an unexpected value leaves it visible.
    const bool fmShown = fmRadioShowAndHide != vl::kFmRadioHide;
    // Strictly newer: 1.2 itself does not qualify, while 1.3 and 1.10 do.
    const bool newerThan1_2 = compareUpToMinor(verMajor, verMinor, 1, 2) > 0;
    const bool newerThan4_2 = compareUpToMinor(verMajor, verMinor, 4, 2) > 0;

    // clang-format off
    switch (row->rule) {
        case TabRule::MainOnly: break;
        case TabRule::MainSpeedDial: append(vl::kTabSpeedDial); break;
        case TabRule::MainSpeedDialFm:
            append(vl::kTabSpeedDial);
            append(vl::kTabFmRadio);
            break;
        case TabRule::MainSpeedDialFmUnlessHidden:
            append(vl::kTabSpeedDial);
            if (fmShown) append(vl::kTabFmRadio);
            break;
        case TabRule::MainFmUnlessHidden:
            // There is no speed-dial page here, so the FM page takes the second place, or the main
            // page stands alone.
            if (fmShown) append(vl::kTabFmRadio);
            break;
        case TabRule::MainFm: append(vl::kTabFmRadio); break;
        case TabRule::SpeedDialOnly: replace(vl::kTabSpeedDial); break;
        case TabRule::SpeedDialAfter1_2:
            if (newerThan1_2) append(vl::kTabSpeedDial);
            break;
        case TabRule::SpeedDialAfter1_2Fm:
            // The FM page follows in both cases, so its position depends on the firmware: 1.2
            // gives {1, 3} and 1.3 gives {1, 2, 3}.
            if (newerThan1_2) append(vl::kTabSpeedDial);
            append(vl::kTabFmRadio);
            break;
        case TabRule::SpeedDialAfter4_2:
            if (newerThan4_2) append(vl::kTabSpeedDial);
            break;
        case TabRule::SpeedDialAfter4_2Fm:
            if (newerThan4_2) append(vl::kTabSpeedDial);
            append(vl::kTabFmRadio);
            break;
        case TabRule::MainFrom2_1ElseSpeedDial:
            // Here the bound itself counts as new enough: 2.1 gives {1, 2}, while 2.0 gives {2},
            // with the speed dials as the only page.
            if (compareUpToMinor(verMajor, verMinor, 2, 1) >= 0) append(vl::kTabSpeedDial);
            else replace(vl::kTabSpeedDial);
            break;
        case TabRule::MainFrom1_1ElseSpeedDial:
            // Same scheme with a lower bound: 1.1 gives {1, 2} and 1.0 gives {2}.
            if (compareUpToMinor(verMajor, verMinor, 1, 1) >= 0) append(vl::kTabSpeedDial);
            else replace(vl::kTabSpeedDial);
            break;
    }
    // clang-format on
}
