#pragma once
#include <array>

// The list of settings pages a product offers, in display order, with the
// selected one. Pure functions over a model the caller owns: the controller's
// model for the attached headset, the restore page's for a backup.
namespace vl {

enum SettingsTab : int {
    kTabNone = 0,
    kTabMain = 1,       // main settings page, mode 7
    kTabSpeedDial = 2,  // speed-dial page, mode 9
    kTabFmRadio = 3,    // FM radio page, mode 8
};

// A product's settings tabs (kTab* ids) in display order, and the selected one.
struct TabModel {
    int tabCount = 0;
    std::array<int, 3> tabs{0, 0, 0};
    int tabIndexSelected = 0;
    bool operator==(const TabModel&) const = default;
};
using SettingsTabModel = TabModel;

// fmRadioShowAndHide as read from the headset: 4 hides the FM page, anything else shows it.
inline constexpr int kFmRadioHide = 4;

}  // namespace vl

// Class operations of the application controller; they keep no state.
void SetTabDataDefaultInTabCount_tabs_tabIndexSelected(int* tabCount, int tabs[3], int* tabIndexSelected);
// Appends only the tabs the product has; entries it does not write are left as
// they were, so callers reset the model first.
void SetTabDataInTabCount_tabs_tabIndexSelected_toDevice_withVerMajor_Minor_fmRadioShowAndHide(
    int* tabCount, int tabs[3], int* tabIndexSelected, int productCode, int verMajor, int verMinor,
    int fmRadioShowAndHide);

namespace vl {
inline void resetTabModel(SettingsTabModel& m) {
    SetTabDataDefaultInTabCount_tabs_tabIndexSelected(&m.tabCount, m.tabs.data(), &m.tabIndexSelected);
}
inline void fillTabModel(SettingsTabModel& m, int productCode, int verMajor, int verMinor, int fmRadioShowAndHide) {
    SetTabDataInTabCount_tabs_tabIndexSelected_toDevice_withVerMajor_Minor_fmRadioShowAndHide(
        &m.tabCount, m.tabs.data(), &m.tabIndexSelected, productCode, verMajor, verMinor, fmRadioShowAndHide);
}
}  // namespace vl
