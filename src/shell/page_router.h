#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/app_state.h"
#include "shell/page_set.h"

class KUVOBluetoothDeviceData;
class StatusLine;
class VIDADedozurezEreraraMainWindow;
class WindowRefresh;
namespace vl {
class LiveRecord;
}

// Which page is on screen: the switch to each mode with its leave checks (the
// settings page's unsaved changes, the editor that will not give up its
// field), the device it forgets on the way, the page's entry, and Next and
// Back. Main thread only.
class PageRouter {
public:
    PageRouter(VIDADedozurezEreraraMainWindow& window, const vl::PageSet& pages, vl::AppState& state,
               vl::LiveRecord& record, WindowRefresh& refresh, StatusLine& status);

    void setMode(int mode) { state_.mode = mode; }
    void setDetailViewController(int mode);
    void setManagerUpdate();
    void setDeviceSelection();
    void setDeviceSelectionOnStartUp(bool startUp);
    void setDeviceRecognitionWithStatus_info_from(bool status, std::shared_ptr<const KUVOBluetoothDeviceData> info,
                                                  int callerMode);
    void setFirmwareUpdateWithStatus(bool status);
    void setFirmwareRestoreWithStatus(bool status);
    void setDeviceSettingsWithStatus(bool status);
    void setDeviceSettingsSecondWithStatus(bool status);
    void setDeviceSettingsSpeedDialWithStatus(bool status);
    // Switches to the product's first settings page; false when it has none.
    bool showFirstSettingsPage();
    DetailViewController* currentDetailViewController() const;
    // Mode of the page on screen (equals `mode` except while a page that
    // announced its departure with setMode is being left).
    int shownMode() const { return shownMode_; }
    // Next and Back of the menu and keyboard shortcuts.
    void goNext() { routeNextBack(true); }
    void goBack() { routeNextBack(false); }

    // Replaces the check that ends text editing before a page leaves the screen.
    void setEndEditingHook(std::function<bool()> hook) { endEditingHook_ = std::move(hook); }
    int beepCount() const { return beeps_; }

private:
    enum class Switch { Checked, Unchecked };
    bool leaveChecksPass(int target, bool startUp);
    bool canLeaveShownPage();
    // Beeps and keeps the page when the page on screen will not give up its editing.
    bool refusedByEditor();
    void routeNextBack(bool next);
    void refuseSwitch();
    void forgetDevice(bool resetRecord);
    void showPage(DetailViewController* page);
    DetailViewController* pageOf(int mode) const;
    void switchToDeviceSelection(bool startUp, Switch checks);
    void switchToRecognition(bool status, std::shared_ptr<const KUVOBluetoothDeviceData> info, int callerMode,
                             Switch checks);
    void switchToDevicePage(int target, bool status);

    VIDADedozurezEreraraMainWindow& window_;
    const vl::PageSet& pages_;
    const std::array<DetailViewController*, 8> pageByMode_;
    vl::AppState& state_;
    vl::LiveRecord& record_;
    WindowRefresh& refresh_;
    StatusLine& status_;
    int shownMode_ = 0;
    std::function<bool()> endEditingHook_;
    int beeps_ = 0;
};
