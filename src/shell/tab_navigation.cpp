/*
 * Turns a tab choice in the detail title into a new selected index and, on settings pages, into a
 * page switch. selectTab() records the choice first and showTabPage() then carries it out, putting
 * the index back if the router does not reach the target. The restore page holds its own tab
 * model, so its tabs change without the router.
 */
#include "shell/tab_navigation.h"

#include "core/window_state.h"
#include "page_base/page_roles.h"
#include "shell/page_router.h"
#include "shell/window_refresh.h"

TabNavigation::TabNavigation(vl::AppState& state, vl::FirmwarePage* restore, PageRouter& router, WindowRefresh& refresh)
    : state_(state), restore_(restore), router_(router), refresh_(refresh) {}

void TabNavigation::selectTab(int index) {
    if (state_.mode.load() == vl::kModeFirmwareRestore) {
        if (restore_) restore_->setTabIndexSelected(index);
        return;
    }
    // The model is changed as a copy and set back whole.
    vl::TabModel m = state_.tabModel.get();
    m.tabIndexSelected = index;
    state_.tabModel.set(m);
}

void TabNavigation::showTabPage(int index) {
    const int m = state_.mode.load();
    if (m == vl::kModeFirmwareRestore) {
        refresh_.setControls();
        if (restore_) restore_->setControls();
        return;
    }
    if (!vl::isSettingsMode(m)) return;
    const vl::TabModel model = state_.tabModel.get();
    // An index outside 0 to 2 looks up tab value 0 instead of reading past the entries. A target
    // of 0 ends the call with the page unchanged.
    const int target = vl::modeOfTab(index >= 0 && index < 3 ? model.tabs[static_cast<size_t>(index)] : 0);
    if (target == 0) return;
    router_.setDetailViewController(target);
    if (state_.mode.load() != target) {
        // The switch was refused (unsaved changes, invalid field): the header
        // keeps showing the page that is still on screen.
        vl::TabModel back = state_.tabModel.get();
        // shownMode() names the page really on screen. If that page has no tab, the negative index
        // leaves the selection as it is.
        const int shownIndex = vl::GetTabIndexWith(back, router_.shownMode());
        if (shownIndex >= 0) back.tabIndexSelected = shownIndex;
        state_.tabModel.set(back);
        refresh_.setControls();
    }
}

void TabNavigation::moveToFirstPage() {
    if (state_.onProcessing.load()) return;
    const int m = state_.mode.load();
    if (m != vl::kModeFirmwareRestore && !vl::isSettingsMode(m)) return;
    refresh_.closeListTabs();
    const vl::TabModel model = refresh_.navigationTabs();
    // Acts only in a two-page header whose second tab is selected; with three tabs the list does
    // the choosing.
    if (model.tabCount != 2 || model.tabIndexSelected != 1) return;
    selectTab(0);
    showTabPage(0);
}

void TabNavigation::moveToSecondPage() {
    if (state_.onProcessing.load()) return;
    const int m = state_.mode.load();
    if (m != vl::kModeFirmwareRestore && !vl::isSettingsMode(m)) return;
    const vl::TabModel model = refresh_.navigationTabs();
    if (model.tabCount == 2) {
        selectTab(1);
        refresh_.setControls();
        showTabPage(1);
    } else if (model.tabCount == 3) {
        // With three tabs the same command opens or closes the list and selects nothing.
        state_.listTabsOpened = !state_.listTabsOpened.load();
        refresh_.setControls();
    }
}

void TabNavigation::changeSelectionListTabs(int index) {
    // Cleared before any redraw, so the list is drawn closed whichever way the call ends. Choosing
    // the tab already selected just closes it.
    state_.listTabsOpened = false;
    const vl::TabModel model = refresh_.navigationTabs();
    // Only a listed tab can be chosen (an index equal to the count names none).
    if (index >= 0 && index < model.tabCount && index != model.tabIndexSelected) {
        selectTab(index);
        const int m = state_.mode.load();
        if (vl::isSettingsMode(m) || m == vl::kModeFirmwareRestore) {
            showTabPage(index);
            return;
        }
    }
    refresh_.setControls();
}
