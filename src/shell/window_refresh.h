#pragma once
#include "core/app_state.h"
#include "core/window_state.h"

class DetailViewController;
class VIDADedozurezEreraraMainWindow;
namespace vl {
class FirmwarePage;
class LiveRecord;
}  // namespace vl

// The window's frame kept in step with the controller's state: the refresh
// (`setControls`), the drop-down tab list, the shortcut captions, the title
// and the main buttons' fonts. Main thread only.
class WindowRefresh {
public:
    WindowRefresh(VIDADedozurezEreraraMainWindow& window, vl::AppState& state, const vl::LiveRecord& record,
                  const vl::FirmwarePage* restore);

    void setControls();
    // What the last refresh showed.
    const vl::WindowState& windowState() const { return windowState_; }
    // The refresh as a function of the controller's state.
    vl::WindowState computeWindowState() const;
    void setTitle();
    void setShowShortcuts(bool show);
    // The shortcut captions follow `showShortcuts`, on the window and on `shown`.
    void reflectShortcuts(DetailViewController* shown);
    void closeListTabs();
    void initTabData();
    void enableListTabsTo(bool open);
    void setControlsFont();
    // The tab model the header and the list show: the restore page's own on
    // the restore page, the product's settings tabs elsewhere.
    vl::TabModel navigationTabs() const;

private:
    void show(const vl::WindowState& s);

    VIDADedozurezEreraraMainWindow& window_;
    vl::AppState& state_;
    const vl::LiveRecord& record_;
    const vl::FirmwarePage* restore_;
    vl::WindowState windowState_;
};
