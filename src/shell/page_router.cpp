/*
 * Moves the window from one page to another and keeps the shared mode, the page on screen and the
 * device state in step. A switch to a device page first runs the leave checks, then falls back to
 * device selection or recognition if no device is chosen or recognized, then ends text editing,
 * and only after that sets the mode and enters the page. shownMode_ holds what is really on
 * screen, so a refused switch can put state_.mode back. Fallbacks pass Switch::Checked, so one
 * request does not run the leave checks twice.
 */
#include "shell/page_router.h"

#include <QApplication>

#include "core/live_record.h"
#include "core/product_rules.h"
#include "shell/main_window.h"
#include "shell/status_line.h"
#include "shell/window_refresh.h"

PageRouter::PageRouter(VIDADedozurezEreraraMainWindow& window, const vl::PageSet& pages, vl::AppState& state,
                       vl::LiveRecord& record, WindowRefresh& refresh, StatusLine& status)
    : window_(window),
      pages_(pages),
      pageByMode_(pages.byMode()),
      state_(state),
      record_(record),
      refresh_(refresh),
      status_(status) {}

// The table starts at the manager update page, mode 2, so mode 4 reads index 2, the recognition
// page. A mode outside the range, such as the 0 held before a page is shown, gives nullptr, and
// callers must test for it.
DetailViewController* PageRouter::pageOf(int m) const {
    if (m < vl::kModeManagerUpdate || m > vl::kModeDeviceSettingsSpeedDial) return nullptr;
    return pageByMode_[static_cast<size_t>(m - vl::kModeManagerUpdate)];
}

DetailViewController* PageRouter::currentDetailViewController() const { return pageOf(state_.mode.load()); }

bool PageRouter::leaveChecksPass(int target, bool startUp) {
    const int m = shownMode_;
    const int mode = state_.mode.load();
    // A settings page that answered its own leave checks announced the target
    // with setMode before asking for it.
    if (mode != m && mode == target) return true;
    // Unlike the save question below, this check also runs when the target is the page already
    // shown. Start-up skips it. On failure the controls are redrawn here, and the caller then
    // restores the mode.
    if (m == vl::kModeDeviceSettings && !startUp && pages_.deviceSettings && !pages_.deviceSettings->checkACT()) {
        refresh_.setControls();
        return false;
    }
    // The target is stored before the question, so the page already knows where to go if
    // checkNeedToSave() stops the switch with 1; other results let it go on. The cast relies on
    // the pages at settings modes being SettingsPage objects.
    if (vl::isSettingsMode(m) && m != target) {
        auto* page = static_cast<vl::SettingsPage*>(pageOf(m));
        if (page) {
            page->setModeToGo(target);
            if (page->checkNeedToSave() == 1) return false;
        }
    }
    return true;
}

// True means the switch is over: the mode is back at the shown page, and the caller has only to
// return.
bool PageRouter::refusedByEditor() {
    if (canLeaveShownPage()) return false;
    ++beeps_;
    QApplication::beep();
    refuseSwitch();
    return true;
}

// A hook, when set, replaces the page's own endEditing() completely. With no page on screen there
// is nothing to hold the switch back.
bool PageRouter::canLeaveShownPage() {
    if (endEditingHook_) return endEditingHook_();
    DetailViewController* shown = window_.shownPage();
    return !shown || shown->endEditing();
}

void PageRouter::refuseSwitch() {
    // Mode and the page on screen stay in step when a switch does not happen.
    state_.mode = shownMode_;
}

// The manager update page passes false and so keeps the live record; device selection and
// recognition pass true and start with an empty one.
void PageRouter::forgetDevice(bool resetRecord) {
    state_.recognized = false;
    refresh_.initTabData();
    state_.usbStatus = 0;
    if (resetRecord) record_.reset();
}

// The one place where shownMode_ changes. It takes the mode from the page itself, not from
// state_.mode, which may already name a target; a null page gives 0.
void PageRouter::showPage(DetailViewController* page) {
    window_.showPage(page);
    shownMode_ = page ? page->pageMode() : 0;
}

void PageRouter::setDetailViewController(int m) {
    switch (m) {
    case vl::kModeManagerUpdate: setManagerUpdate(); break;
    case vl::kModeDeviceSelection: setDeviceSelection(); break;
    // No device data and caller mode 0 are passed here; doRecognize() is started only for a
    // nonzero caller mode.
    case vl::kModeDeviceRecognition: setDeviceRecognitionWithStatus_info_from(true, nullptr, 0); break;
    case vl::kModeFirmwareUpdate: setFirmwareUpdateWithStatus(true); break;
    case vl::kModeFirmwareRestore: setFirmwareRestoreWithStatus(true); break;
    case vl::kModeDeviceSettings: setDeviceSettingsWithStatus(true); break;
    case vl::kModeDeviceSettingsSecond: setDeviceSettingsSecondWithStatus(true); break;
    case vl::kModeDeviceSettingsSpeedDial: setDeviceSettingsSpeedDialWithStatus(true); break;
    default: break;
    }
}

// Settings pages are not asked about unsaved changes on this way out; only the editor check can
// stop the switch.
void PageRouter::setManagerUpdate() {
    if (refusedByEditor()) return;
    state_.mode = vl::kModeManagerUpdate;
    forgetDevice(false);
    showPage(pages_.managerUpdate);
    if (pages_.managerUpdate) pages_.managerUpdate->initializeObject();
    status_.setStatusWithDefault();
    refresh_.setControls();
}

void PageRouter::setDeviceSelection() { switchToDeviceSelection(false, Switch::Unchecked); }

void PageRouter::setDeviceSelectionOnStartUp(bool startUp) { switchToDeviceSelection(startUp, Switch::Unchecked); }

// Checked is passed by switches that already ran the leave checks for their own target and then
// ended up here. Asking again could put the save question a second time, now with another target.
void PageRouter::switchToDeviceSelection(bool startUp, Switch checks) {
    if (checks == Switch::Unchecked && !leaveChecksPass(vl::kModeDeviceSelection, startUp)) {
        refuseSwitch();
        return;
    }
    if (refusedByEditor()) return;
    // Mode and usbStatus must be settled before setStatusWithDefault(), which builds its text from
    // both.
    state_.mode = vl::kModeDeviceSelection;
    forgetDevice(true);
    showPage(pages_.deviceSelection);
    if (pages_.deviceSelection) pages_.deviceSelection->initializeObjectOnStartUp(startUp);
    status_.setStatusWithDefault();
    refresh_.setControls();
}

void PageRouter::setDeviceRecognitionWithStatus_info_from(bool status,
                                                          std::shared_ptr<const KUVOBluetoothDeviceData> info,
                                                          int callerMode) {
    switchToRecognition(status, std::move(info), callerMode, Switch::Unchecked);
}

void PageRouter::switchToRecognition(bool status, std::shared_ptr<const KUVOBluetoothDeviceData> info, int callerMode,
                                     Switch checks) {
    if (checks == Switch::Unchecked && !leaveChecksPass(vl::kModeDeviceRecognition, false)) {
        refuseSwitch();
        return;
    }
    // Without a chosen device there is nothing to recognize, so the request ends on the selection
    // page.
    if (state_.deviceTarget.load() == 0) {
        forgetDevice(true);
        switchToDeviceSelection(false, Switch::Checked);
        return;
    }
    if (refusedByEditor()) return;
    state_.mode = vl::kModeDeviceRecognition;
    forgetDevice(true);
    auto* page = pages_.deviceRecognition;
    showPage(page);
    if (!page) return;
    // Set before the status line is filled, because setStatusWithDefault() reads the recognition
    // page's caller mode to decide whether a success text goes in front.
    page->setCallerMode(callerMode);
    page->initializeObject();
    if (status) status_.setStatusWithDefault();
    refresh_.setControls();
    // Recognition starts last, once page, status and controls are in place. A visit without a
    // caller, or one during a DFU restart, only shows the page.
    if (page->callerMode() != 0 && !state_.isRestartDFU()) page->doRecognize(std::move(info));
}

// Common way into the firmware and settings pages. A request for a settings page with a device
// chosen but not yet recognized lands on the recognition page, and the original target is not
// remembered here.
void PageRouter::switchToDevicePage(int target, bool status) {
    if (!leaveChecksPass(target, false)) {
        refuseSwitch();
        return;
    }
    if (state_.deviceTarget.load() == 0) {
        switchToDeviceSelection(false, Switch::Checked);
        return;
    }
    if (!state_.recognized.load()) {
        switchToRecognition(true, nullptr, 0, Switch::Checked);
        return;
    }
    if (refusedByEditor()) return;
    state_.mode = target;
    DetailViewController* page = pageOf(target);
    // Clears the target that leaveChecksPass() stored on an earlier attempt to leave this page.
    if (vl::isSettingsMode(target) && page) static_cast<vl::SettingsPage*>(page)->setModeToGo(0);
    showPage(page);
    if (!page) return;
    bool showDefault = status;
    if (target == vl::kModeFirmwareUpdate || target == vl::kModeFirmwareRestore) {
        auto* firmware = static_cast<vl::FirmwarePage*>(page);
        firmware->initializeObjectWithDefaultStatus(status);
        // Asked after the page's entry work. If nothing can be restored, the default text is held
        // back and the status line is left as that entry work set it.
        if (target == vl::kModeFirmwareRestore) showDefault = status && firmware->restorePossible();
    } else {
        page->initializeObject();
    }
    if (showDefault) status_.setStatusWithDefault();
    refresh_.setControls();
}

void PageRouter::setFirmwareUpdateWithStatus(bool status) { switchToDevicePage(vl::kModeFirmwareUpdate, status); }
void PageRouter::setFirmwareRestoreWithStatus(bool status) { switchToDevicePage(vl::kModeFirmwareRestore, status); }
void PageRouter::setDeviceSettingsWithStatus(bool status) { switchToDevicePage(vl::kModeDeviceSettings, status); }
void PageRouter::setDeviceSettingsSecondWithStatus(bool status) {
    switchToDevicePage(vl::kModeDeviceSettingsSecond, status);
}
void PageRouter::setDeviceSettingsSpeedDialWithStatus(bool status) {
    switchToDevicePage(vl::kModeDeviceSettingsSpeedDial, status);
}

// True says that the product has a first settings page, not that the switch to it succeeded: the
// leave checks or the editor may still have refused it.
bool PageRouter::showFirstSettingsPage() {
    const auto version = record_.firmwareVersion();
    switch (vl::firstSettingsPage(state_.deviceTarget.load(), version.versionMajor, version.versionMinor)) {
    case vl::kModeDeviceSettings: setDeviceSettingsWithStatus(true); return true;
    case vl::kModeDeviceSettingsSpeedDial: setDeviceSettingsSpeedDialWithStatus(true); return true;
    default: return false;
    }
}

void PageRouter::routeNextBack(bool next) {
    if (state_.onProcessing.load()) return;
    // Closed before the tests below, so the command closes an open tab list even where no page
    // acts on it.
    refresh_.closeListTabs();
    const int m = state_.mode.load();
    if (m == vl::kModeManagerUpdate) return;
    if (vl::isSettingsMode(m)) {
        const auto version = record_.firmwareVersion();
        if (vl::isSettingsLessProduct(state_.deviceTarget.load(), version.versionMajor, version.versionMinor)) return;
    }
    auto* page = currentDetailViewController();
    if (!page) return;
    if (next)
        page->nextAction();
    else
        page->backAction();
}
