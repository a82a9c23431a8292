#pragma once
#include "core/app_state.h"

class PageRouter;
class WindowRefresh;
namespace vl {
class FirmwarePage;
}

// The settings tabs in the detail title: the two-page header's first and
// second page and the drop-down list of three. On the settings pages a tab
// is a page of its own; on the restore page the tabs belong to the page.
// Main thread only.
class TabNavigation {
public:
    TabNavigation(vl::AppState& state, vl::FirmwarePage* restore, PageRouter& router, WindowRefresh& refresh);

    void moveToFirstPage();
    void moveToSecondPage();
    // A button of the drop-down list chose tab `index`.
    void changeSelectionListTabs(int index);

private:
    void selectTab(int index);
    void showTabPage(int index);

    vl::AppState& state_;
    vl::FirmwarePage* restore_;
    PageRouter& router_;
    WindowRefresh& refresh_;
};
