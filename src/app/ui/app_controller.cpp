/*
 * Drives the main window: it switches pages, redraws the window from a computed state, and handles
 * the status line, message boxes, tabs and quitting. A switch to a device page runs the leave
 * checks, then the open-field check, and only then writes the mode, shows the page, initialises it
 * and refreshes status and controls. The stored mode may run ahead of shownMode_, the mode of the
 * page on screen; a refused switch sets it back. Status lines and message boxes may come from
 * other threads and are passed to the main thread, while the device record is guarded by
 * dataMutex_.
 */
#include "app/ui/app_controller.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QApplication>
#include <QMenu>
#include <QMetaObject>
#include <QThread>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/configuration_archive.h"
#include "app/product_rules.h"
#include "app/shell_texts.h"
#include "app/texts/format_text.h"
#include "app/texts/product_images.h"
#include "app/system_version.h"
#include "app/ui/close_when_idle.h"
#include "app/ui/dialog_frame.h"
#include "app/ui/images.h"
#include "app/ui/main_window.h"
#include "app/ui/message_box.h"
#include "config/data_paths.h"
#include "config/site_settings.h"

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Gives a push button the keyboard shortcut the record names for it.
class ButtonKeyEquivalent final : public vl::KeyEquivalentTarget {
public:
    explicit ButtonKeyEquivalent(QPushButton* b) : button_(b) {}
    void setKeyEquivalentModifierMask(uint32_t mask) override { mask_ = mask; }
    // The mask has to be set before this call, because the key is joined with whatever mask_ holds
    // at that moment. Command becomes Qt::CTRL, so "b" with both the Shift and Command bits gives
    // Ctrl+Shift+B.
    void setKeyEquivalent(const std::string& key) override {
        int mods = 0;
        if (mask_ & vl::kShiftKeyMask) mods |= Qt::SHIFT;
        if (mask_ & vl::kCommandKeyMask) mods |= Qt::CTRL;
        button_->setShortcut(QKeySequence(mods | QKeySequence(QString::fromStdString(key).toUpper())[0].toCombined()));
    }

private:
    QPushButton* button_;
    uint32_t mask_ = 0;
};
// A range test, so it holds only while the settings modes are numbered in one unbroken run from
// the main settings to the speed dial.
bool isSettingsMode(int m) { return m >= vl::kModeDeviceSettings && m <= vl::kModeDeviceSettingsSpeedDial; }
}  // namespace

// Builds the window first, then the pages, because each page is handed to the window. No page is
// chosen here; initializeObject does that.
VIDADedozurezEreraraAppController::VIDADedozurezEreraraAppController(const vl::PageFactory& pages, QObject* parent)
    : QObject(parent) {
    // The device link opens its USB libraries on first use and closes them in
    // vl::usbLinkShutdown() at termination.
    window_ = std::make_unique<VIDADedozurezEreraraMainWindow>();
    pages_ = pages();
    // The order must follow the mode numbers, as this array is indexed by mode minus that of the
    // first page. A page added in the middle shifts the ones behind it.
    pageByMode_ = {pages_.managerUpdate,  pages_.deviceSelection, pages_.deviceRecognition,
                   pages_.firmwareUpdate, pages_.firmwareRestore, pages_.deviceSettings,
                   pages_.deviceSettingsSecond, pages_.deviceSettingsSpeedDial};
    for (DetailViewController* page : pageByMode_) {
        // The factory may leave a page null. The null checks on pages_ members further down exist
        // for the same case.
        if (!page) continue;
        page->setAppController(this);
        window_->addPage(page);
    }
    // Wired after the pages are in place, since a connected action may reach for them.
    connectWindow();

    constexpr vl::SystemVersion v = vl::kToolkitGateSystemVersion;
    state().osVersionPrimary = v.primary;
    state().osVersionSecondary = v.secondary;
    state().osVersionMinor = v.minor;
    state().urlManagerUpdate.set({});
    deleteTampFile();
}

VIDADedozurezEreraraAppController::~VIDADedozurezEreraraAppController() = default;

// Removes the temporary download file, if one is there, and logs the outcome to stderr. A failure
// is not passed on, so start-up goes ahead either way.
void VIDADedozurezEreraraAppController::deleteTampFile() {
    std::error_code ec;
    const auto path = vl::temporaryDownloadFilePath();
    std::fprintf(stderr, "local path[%s]\n", path.c_str());
    // remove() returns false both for an error and for a file that is not there. Only the first
    // sets ec, which is how the log line below tells the two apart.
    if (std::filesystem::remove(path, ec))
        std::fprintf(stderr, "Delete ok\n");
    else
        std::fprintf(stderr, "Delete fail [%s]\n", ec ? ec.message().c_str() : "No such file");
}

// Puts the store into its start state, loads the saved configuration over it and opens the first
// page. That is device selection, or recognition when a restart to recover was recorded.
void VIDADedozurezEreraraAppController::initializeObject() {
    auto& st = state();
    st.strManagerVersion.set({});
    st.strLanguageManager.set({});
    st.applyToLanguageFirmware = true;
    st.deviceTarget = 0;
    st.languageManager = 0;
    st.strLanguageFirmware.set({});
    st.showShortcuts = false;
    st.deviceUpdatedOrRestored = 0;
    status_.clear();
    statusWithWarning_ = false;
    st.skipRestoreBackupFile = false;

    QPixmap background = vl::ui::loadImage(QStringLiteral("VOSTRELIN_bg.bmp"));
    if (!background.isNull()) window_->setHeaderImage(background);

    // Must come after the resets above, which would otherwise wipe the loaded language, device
    // target and firmware language again.
    loadConfiguration();
    // Sends the loaded number through the range check, so an archive with an unknown language
    // falls back to 0, and draws the window in that language.
    setLanguageManager(st.languageManager.load());

    // Cleared before the first switch, because setControls keeps the old device panel while this
    // flag is set.
    st.onProcessing = false;
    if (!st.restartToRecover.load()) {
        setDeviceSelectionOnStartUp(true);
        return;
    }
    // Recovering an interrupted firmware write: recognition at once. The switch
    // starts the run itself unless a restart-DFU file is pending; start it here
    // only when it did not, so exactly one run goes.
    auto* recognition = pages_.deviceRecognition;
    const uint64_t before = recognition ? recognition->recognitionRunsStarted() : 0;
    // The stored mode is passed as the caller mode. If it is 0, the switch does not start a run
    // either, and the count comparison below catches that case as well.
    setDeviceRecognitionWithStatus_info_from(false, nullptr, st.modeRestartToRecover.load());
    // The mode is checked because a device target of 0 makes the switch end on device selection,
    // where no recognition may start.
    if (recognition && mode() == vl::kModeDeviceRecognition && recognition->recognitionRunsStarted() == before)
        recognition->recognize();
    st.clearRestartToRecover();
}

// Copies the archive into the shared store field by field. A new setting needs a line here and one
// in saveConfiguration, or it is lost between two runs. Values are not range checked here; the
// language is checked later in setLanguageManager.
void VIDADedozurezEreraraAppController::loadConfiguration() {
    // A missing or damaged archive gives the first-start defaults field by field.
    const vl::ConfigurationValues v = vl::readConfigurationArchive().values;
    auto& st = state();
    st.strManagerVersion.set(v.strManagerVersion);
    st.strLanguageManager.set(v.strLanguageManager);
    st.applyToLanguageFirmware = v.applyToLanguageFirmware;
    st.languageManager = v.languageManager;
    st.deviceTarget = v.deviceTarget;
    st.restartToRecover = v.restartToRecover;
    st.modeRestartToRecover = v.modeRestartToRecover;
    st.strRestartDFUFirmwareFile.set(v.strRestartDFUFirmwareFile);
    st.indexRestartDFUFirmwareLanguage = v.indexRestartDFUFirmwareLanguage;
    st.deviceVersionMajorRestartDFU = v.deviceVersionMajorRestartDFU;
    st.deviceVersionMinorRestartDFU = v.deviceVersionMinorRestartDFU;
    st.deviceSecondaryVersionTypeRestartDFU = v.deviceSecondaryVersionTypeRestartDFU;
    st.deviceSecondaryVersionRestartDFU = v.deviceSecondaryVersionRestartDFU;
    st.strLanguageFirmware.set(v.strLanguageFirmware);
}

// The counterpart of loadConfiguration: it gathers the same fields from the store and writes them
// as one archive. The fields are read one at a time, with no lock held across them.
void VIDADedozurezEreraraAppController::saveConfiguration() {
    const auto& st = state();
    vl::ConfigurationValues v;
    v.strManagerVersion = st.strManagerVersion.get();
    v.strLanguageManager = st.strLanguageManager.get();
    v.languageManager = st.languageManager.load();
    v.applyToLanguageFirmware = st.applyToLanguageFirmware.load();
    v.deviceTarget = st.deviceTarget.load();
    v.strLanguageFirmware = st.strLanguageFirmware.get();
    v.restartToRecover = st.restartToRecover.load();
    v.modeRestartToRecover = st.modeRestartToRecover.load();
    v.strRestartDFUFirmwareFile = st.strRestartDFUFirmwareFile.get();
    v.indexRestartDFUFirmwareLanguage = st.indexRestartDFUFirmwareLanguage.load();
    v.deviceVersionMajorRestartDFU = st.deviceVersionMajorRestartDFU.load();
    v.deviceVersionMinorRestartDFU = st.deviceVersionMinorRestartDFU.load();
    v.deviceSecondaryVersionTypeRestartDFU = st.deviceSecondaryVersionTypeRestartDFU.load();
    v.deviceSecondaryVersionRestartDFU = st.deviceSecondaryVersionRestartDFU.load();
    // The outcome is not reported: the next start uses the older file or the defaults.
    (void)vl::writeConfigurationArchive(v);
}

// ---------------------------------------------------------------------------
// Page switching

DetailViewController* VIDADedozurezEreraraAppController::currentDetailViewController() const {
    const int m = mode();
    // Guards the array index below. A mode outside the page range, such as the 0 that showPage
    // records for a null page, gives null, so callers have to test the result.
    if (m < vl::kModeManagerUpdate || m > vl::kModeDeviceSettingsSpeedDial) return nullptr;
    return pageByMode_[static_cast<size_t>(m - vl::kModeManagerUpdate)];
}

// Changes the stored mode and nothing on screen. leaveChecksPass reads the resulting difference
// from shownMode_ as a sign that the page has already agreed to leave.
void VIDADedozurezEreraraAppController::setMode(int m) { state().mode = m; }

// Asks the page on screen whether it may be left for target. It works from shownMode_, not from
// the stored mode, which may already name the target. On false the callers in this class call
// refuseSwitch to bring the mode back.
bool VIDADedozurezEreraraAppController::leaveChecksPass(int target, bool startUp) {
    const int m = shownMode_;
    // A settings page that answered its own leave checks announced the target
    // with setMode before asking for it.
    if (mode() != m && mode() == target) return true;
    // Only the main settings page has this extra check, and the start-up switch skips it. On
    // failure the controls are redrawn so that the window matches the page that stays.
    if (m == vl::kModeDeviceSettings && !startUp && pages_.deviceSettings && !pages_.deviceSettings->checkACT()) {
        setControls();
        return false;
    }
    // Asking for the settings page that is already shown raises no question about saving.
    if (isSettingsMode(m) && m != target) {
        // The index is the mode minus 2. This agrees with currentDetailViewController, which
        // subtracts kModeManagerUpdate, only as long as that constant is 2.
        auto* page = static_cast<vl::SettingsPage*>(pageByMode_[static_cast<size_t>(m - 2)]);
        if (page) {
            // The target is stored before the question about saving. The answer arrives later in
            // actOnAnswer, where Cancel calls moveToModeToGo, and by then this call has long
            // returned.
            page->setModeToGo(target);
            // A result of 1 stops the switch here; with other results it goes on at once.
            if (page->checkNeedToSave() == 1) return false;
        }
    }
    return true;
}

// Returns true when the field being edited on the shown page will not let go. It has then already
// beeped and put the mode back, so the caller just returns. Call it before the mode or the device
// data are changed.
bool VIDADedozurezEreraraAppController::refusedByEditor() {
    if (canLeaveShownPage()) return false;
    ++beeps_;
    QApplication::beep();
    refuseSwitch();
    return true;
}

bool VIDADedozurezEreraraAppController::canLeaveShownPage() {
    // A hook, when set, answers in place of the page. Without a hook and without a shown page
    // there is nothing to hold the switch back.
    if (endEditingHook_) return endEditingHook_();
    DetailViewController* shown = window_->shownPage();
    return !shown || shown->endEditing();
}

void VIDADedozurezEreraraAppController::refuseSwitch() {
    // Mode and the page on screen stay in step when a switch does not happen.
    state().mode = shownMode_;
}

// Drops what was learned about the connected device: the recognised flag, the tabs and the USB
// status. The record is reset only on request; setManagerUpdate keeps it. The function locks
// dataMutex_ itself, so do not call it with that lock held.
void VIDADedozurezEreraraAppController::forgetDevice(bool resetRecord) {
    state().recognized = false;
    initTabData();
    state().usbStatus = 0;
    if (resetRecord) {
        std::lock_guard lock(dataMutex_);
        data_.initializeObjectWithDevice_VersionMajor_Minor(0, 0, 0);
    }
}

// Records the mode the page itself reports, not the one that was asked for. With no page it
// becomes 0, which leaveChecksPass treats as nothing to ask about.
void VIDADedozurezEreraraAppController::showPage(DetailViewController* page) {
    window_->showPage(page);
    shownMode_ = page ? page->pageMode() : 0;
}

// Opens a page by its mode number through the same entry points as the buttons, so the leave
// checks still run. An unknown number changes nothing. The caller can compare mode() with m
// afterwards to see whether the switch took place.
void VIDADedozurezEreraraAppController::setDetailViewController(int m) {
    switch (m) {
        case vl::kModeManagerUpdate: setManagerUpdate(); break;
        case vl::kModeDeviceSelection: setDeviceSelection(); break;
        case vl::kModeDeviceRecognition: setDeviceRecognitionWithStatus_info_from(true, nullptr, 0); break;
        case vl::kModeFirmwareUpdate: setFirmwareUpdateWithStatus(true); break;
        case vl::kModeFirmwareRestore: setFirmwareRestoreWithStatus(true); break;
        case vl::kModeDeviceSettings: setDeviceSettingsWithStatus(true); break;
        case vl::kModeDeviceSettingsSecond: setDeviceSettingsSecondWithStatus(true); break;
        case vl::kModeDeviceSettingsSpeedDial: setDeviceSettingsSpeedDialWithStatus(true); break;
        default: break;
    }
}

// Unlike the other switches, this one does not run leaveChecksPass; only a field in the middle of
// editing can refuse it.
void VIDADedozurezEreraraAppController::setManagerUpdate() {
    if (refusedByEditor()) return;
    // The mode is written before the status is set, because the default status text is looked up
    // by mode.
    state().mode = vl::kModeManagerUpdate;
    forgetDevice(false);
    showPage(pages_.managerUpdate);
    if (pages_.managerUpdate) pages_.managerUpdate->initializeObject();
    setStatusWithDefault();
    setControls();
}

void VIDADedozurezEreraraAppController::setDeviceSelection() { switchToDeviceSelection(false, Switch::Unchecked); }

void VIDADedozurezEreraraAppController::setDeviceSelectionOnStartUp(bool startUp) {
    switchToDeviceSelection(startUp, Switch::Unchecked);
}

// Shared by the normal and the start-up entry. Checked means the caller has already run
// leaveChecksPass for its own target, so the page is not asked a second time when a switch is
// diverted here.
void VIDADedozurezEreraraAppController::switchToDeviceSelection(bool startUp, Switch checks) {
    if (checks == Switch::Unchecked && !leaveChecksPass(vl::kModeDeviceSelection, startUp)) {
        refuseSwitch();
        return;
    }
    // Runs even for Checked, since the leave checks do not cover a field that is still being
    // edited.
    if (refusedByEditor()) return;
    state().mode = vl::kModeDeviceSelection;
    forgetDevice(true);
    showPage(pages_.deviceSelection);
    if (pages_.deviceSelection) pages_.deviceSelection->initializeObjectOnStartUp(startUp);
    setStatusWithDefault();
    setControls();
}

void VIDADedozurezEreraraAppController::setDeviceRecognitionWithStatus_info_from(
    bool status, std::shared_ptr<const KUVOBluetoothDeviceData> info, int callerMode) {
    switchToRecognition(status, std::move(info), callerMode, Switch::Unchecked);
}

// Shows the recognition page and may start a run at once. callerMode names the page that sent the
// user here, with 0 for none, and info is handed on to that run. A target of 0 ends on device
// selection instead.
void VIDADedozurezEreraraAppController::switchToRecognition(bool status,
                                                            std::shared_ptr<const KUVOBluetoothDeviceData> info,
                                                            int callerMode, Switch checks) {
    if (checks == Switch::Unchecked && !leaveChecksPass(vl::kModeDeviceRecognition, false)) {
        refuseSwitch();
        return;
    }
    // Recognition needs a device target, so without one the user is sent to choose it first.
    if (state().deviceTarget.load() == 0) {
        forgetDevice(true);
        switchToDeviceSelection(false, Switch::Checked);
        return;
    }
    if (refusedByEditor()) return;
    state().mode = vl::kModeDeviceRecognition;
    // Going to recognition drops an earlier result, so the device pages stay closed until
    // recognised is set again.
    forgetDevice(true);
    auto* page = pages_.deviceRecognition;
    showPage(page);
    if (!page) return;
    // Set before initializeObject and before the status, because setStatusWithDefault reads the
    // caller mode back to build its line.
    page->setCallerMode(callerMode);
    page->initializeObject();
    if (status) setStatusWithDefault();
    setControls();
    // Comes last, when page, status and controls are in place. With caller mode 0 the run waits
    // for the user, and with a restart DFU pending it is left out.
    if (page->callerMode() != 0 && !isRestartDFU()) page->doRecognize(std::move(info));
}

// The common path to the firmware and settings pages. A missing device target diverts to
// selection, and a device not yet recognised diverts to recognition. The stored mode can therefore
// differ from target on return, even though nothing was refused.
void VIDADedozurezEreraraAppController::switchToDevicePage(int target, bool status) {
    if (!leaveChecksPass(target, false)) {
        refuseSwitch();
        return;
    }
    if (state().deviceTarget.load() == 0) {
        switchToDeviceSelection(false, Switch::Checked);
        return;
    }
    if (!state().recognized.load()) {
        // Passing Checked keeps the page being left from asking about saving twice in one switch.
        switchToRecognition(true, nullptr, 0, Switch::Checked);
        return;
    }
    if (refusedByEditor()) return;
    state().mode = target;
    DetailViewController* page = pageByMode_[static_cast<size_t>(target - 2)];
    // Clears a target left over from an earlier departure, so that a later Cancel does not jump to
    // it.
    if (isSettingsMode(target) && page) static_cast<vl::SettingsPage*>(page)->setModeToGo(0);
    showPage(page);
    if (!page) return;
    bool showDefault = status;
    if (target == vl::kModeFirmwareUpdate || target == vl::kModeFirmwareRestore) {
        auto* firmware = static_cast<vl::FirmwarePage*>(page);
        firmware->initializeObjectWithDefaultStatus(status);
        // Asked only after the page has been initialised. When no restore is possible, the default
        // line is held back and does not overwrite the page's own status.
        if (target == vl::kModeFirmwareRestore) showDefault = status && firmware->restorePossible();
    } else {
        page->initializeObject();
    }
    if (showDefault) setStatusWithDefault();
    setControls();
}

void VIDADedozurezEreraraAppController::setFirmwareUpdateWithStatus(bool status) {
    switchToDevicePage(vl::kModeFirmwareUpdate, status);
}
void VIDADedozurezEreraraAppController::setFirmwareRestoreWithStatus(bool status) {
    switchToDevicePage(vl::kModeFirmwareRestore, status);
}
void VIDADedozurezEreraraAppController::setDeviceSettingsWithStatus(bool status) {
    switchToDevicePage(vl::kModeDeviceSettings, status);
}
void VIDADedozurezEreraraAppController::setDeviceSettingsSecondWithStatus(bool status) {
    switchToDevicePage(vl::kModeDeviceSettingsSecond, status);
}
void VIDADedozurezEreraraAppController::setDeviceSettingsSpeedDialWithStatus(bool status) {
    switchToDevicePage(vl::kModeDeviceSettingsSpeedDial, status);
}

// Opens the settings page that comes first for this product and version. False means the product
// has none. True means a switch was asked for, not that the page is on screen, since the leave
// checks may still refuse it.
bool VIDADedozurezEreraraAppController::showFirstSettingsPage() {
    int major, minor;
    {
        // The lock covers just the two reads. The switch below takes dataMutex_ again, for example
        // through dataCopy, so it must be free by then.
        std::lock_guard lock(dataMutex_);
        major = data_.deviceVersionMajor();
        minor = data_.deviceVersionMinor();
    }
    switch (vl::firstSettingsPage(state().deviceTarget.load(), major, minor)) {
        case vl::kModeDeviceSettings: setDeviceSettingsWithStatus(true); return true;
        case vl::kModeDeviceSettingsSpeedDial: setDeviceSettingsSpeedDialWithStatus(true); return true;
        default: return false;
    }
}

void VIDADedozurezEreraraAppController::goNext() { routeNextBack(true); }

void VIDADedozurezEreraraAppController::goBack() { routeNextBack(false); }

// Hands Next or Back to the page on screen. It does nothing while an operation runs, on the
// manager update page, or in a settings mode when the product has no settings.
void VIDADedozurezEreraraAppController::routeNextBack(bool next) {
    if (state().onProcessing.load()) return;
    closeListTabs();
    const int m = mode();
    if (m == vl::kModeManagerUpdate) return;
    if (isSettingsMode(m)) {
        // The lock ends with this block, before the page action runs, because that action may lead
        // to code that locks the record itself.
        std::lock_guard lock(dataMutex_);
        if (vl::isSettingsLessProduct(state().deviceTarget.load(), data_.deviceVersionMajor(),
                                      data_.deviceVersionMinor()))
            return;
    }
    auto* page = currentDetailViewController();
    if (!page) return;
    if (next)
        page->nextAction();
    else
        page->backAction();
}

// ---------------------------------------------------------------------------
// Window refresh

vl::WindowState VIDADedozurezEreraraAppController::computeWindowState() const {
    // Collects the inputs from the store, the record and the restore page, then leaves the
    // decisions to vl::computeWindowState. No widget is touched, so callers can adjust the result
    // before applying it.
    vl::WindowInputs in;
    const auto& st = state();
    in.mode = st.mode.load();
    in.language = st.languageManager.load();
    in.recognized = st.recognized.load();
    in.onProcessing = st.onProcessing.load();
    in.showShortcuts = st.showShortcuts.load();
    in.listTabsOpened = st.listTabsOpened.load();
    in.usbStatus = st.usbStatus.load();
    in.deviceTarget = st.deviceTarget.load();
    in.record = dataCopy();
    in.tabs = st.tabModel.get();
    // The restore page keeps its own tab model apart from the one in the store, so both are passed
    // in.
    if (pages_.firmwareRestore) {
        in.restoreTabs = pages_.firmwareRestore->tabModel();
        in.restorePossible = pages_.firmwareRestore->restorePossible();
    }
    in.restartDFU = st.isRestartDFU();
    // The order is secondary type, secondary version, major, minor. Swapped values would still
    // compile, as they are filled in by position.
    in.restartVersion = {st.deviceSecondaryVersionTypeRestartDFU.load(), st.deviceSecondaryVersionRestartDFU.load(),
                         st.deviceVersionMajorRestartDFU.load(), st.deviceVersionMinorRestartDFU.load()};
    return vl::computeWindowState(in);
}

// The full refresh: it computes the state, keeps it in windowState_ and applies it. Call it after
// changing something in the store that the window shows, since the store does not redraw by
// itself.
void VIDADedozurezEreraraAppController::setControls() {
    vl::WindowState s = computeWindowState();
    if (state().onProcessing.load()) {
        s.panel = windowState_.panel;  // the panel is left as it was while a worker runs
        state().listTabsOpened = false;
    }
    // Kept because the main shortcuts check it before acting and enableListTabsTo builds on it.
    windowState_ = s;
    applyWindowState(s);
}

// Writes a computed state into the widgets. It touches widgets directly, so it belongs on the main
// thread. Besides s it reads the manager language and, for an open tab list, the navigation tabs.
void VIDADedozurezEreraraAppController::applyWindowState(const vl::WindowState& s) {
    auto& w = *window_;
    w.setWindowTitle(qs(s.title));
    w.lblDetailTitle->setText(qs(s.detailTitle));
    // The order must match s.mainButtons, which connectWindow also indexes through the kBtn
    // constants.
    KUVOBluetoothMainButton* buttons[5] = {w.btnDeviceSelection, w.btnDeviceRecognition, w.btnFirmwareUpdate,
                                           w.btnFirmwareRestore, w.btnDeviceSettings};
    for (int i = 0; i < 5; ++i) {
        const auto& b = s.mainButtons[static_cast<size_t>(i)];
        buttons[i]->setOn(b.on);
        buttons[i]->setEnabled(b.enabled);
        buttons[i]->setVisible(!b.hidden);
        // The slot, not the loop index, decides the position, so a button can move without
        // changing its place in the array.
        buttons[i]->setGeometry(VIDADedozurezEreraraMainWindow::mainButtonSlot(b.slot));
        buttons[i]->setText(qs(b.title));
    }
    auto apply = [](QWidget* wd, const vl::ControlState& c) {
        wd->setEnabled(c.enabled);
        wd->setVisible(!c.hidden);
    };
    apply(w.btnAbout, s.about);
    apply(w.btnClose, s.close);
    apply(w.btnStatus, s.status);
    apply(w.btnLanguageManager, s.language);
    const int lang = state().languageManager.load();
    w.btnAbout->setText(qs(vl::shell_texts::aboutButton(lang)));
    w.btnClose->setText(qs(vl::shell_texts::quitButton(lang)));
    // Falls back to text when the flag picture cannot be loaded.
    const QIcon flag = vl::ui::languageFlagIcon(qs(s.languageImage));
    if (!flag.isNull()) {
        w.btnLanguageManager->setIcon(flag);
        w.btnLanguageManager->setIconSize(vl::ui::languageFlagSize());
        w.btnLanguageManager->setText({});
    } else {
        w.btnLanguageManager->setIcon({});
        // Uses the start of the picture name before its first dot: "fr.png" would show as "FR".
        w.btnLanguageManager->setText(qs(s.languageImage).section('.', 0, 0).left(2).toUpper());
    }

    // Device panel.
    QPixmap picture;
    switch (s.panel.picture) {
        case vl::PanelPicture::Emblem: picture = vl::ui::loadImage(QStringLiteral("vostrelin.icns")); break;
        case vl::PanelPicture::Padlock:
            picture = vl::ui::loadImage(qs(std::string(vl::kLockedPadlockImageName)));
            break;
        case vl::PanelPicture::Product:
            picture = vl::ui::loadImage(qs(s.panel.imageName));
            break;
    }
    // An image that failed to load leaves the pixmap null, and the label is then emptied instead
    // of keeping the previous product's picture.
    w.imgProduct->setPixmap(picture.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    w.lblProduct->setText(qs(s.panel.product));
    w.lblVersion->setText(qs(s.panel.version));

    // Two-page header.
    QWidget* header[] = {w.lblDetailTitlePagesBottomLine, w.lblDetailTitlePagesFirstBackground,
                         w.lblDetailTitlePagesFirstForeground, w.lblDetailTitlePagesSecondBackground,
                         w.lblDetailTitlePagesSecondForeground};
    for (QWidget* h : header) {
        h->setVisible(s.header.shown);
        h->setEnabled(s.header.shown);
    }
    // The header half of the selected page takes the window colour and so blends with the page
    // below; the other half takes the colour of the title bar.
    const QColor windowColour = w.mainView->palette().color(QPalette::Window);
    const QColor titleColour = w.lblDetailTitle->palette().color(QPalette::Window);
    auto paint = [](QLabel* l, const QColor& c) {
        // Works on a copy of the label's palette, so its other colours are kept.
        QPalette p = l->palette();
        p.setColor(QPalette::Window, c);
        l->setPalette(p);
    };
    paint(w.lblDetailTitlePagesFirstBackground, s.header.firstSelected ? windowColour : titleColour);
    paint(w.lblDetailTitlePagesSecondBackground, s.header.firstSelected ? titleColour : windowColour);
    w.lblDetailTitlePagesFirstForeground->setText(qs(s.header.firstText));
    w.lblDetailTitlePagesSecondForeground->setText(qs(s.header.secondText));
    // A header half can be shown without its button, so both conditions are needed. Otherwise a
    // click area could remain after the header is hidden.
    w.btnDetailTitlePagesFirst->setVisible(s.header.shown && s.header.firstButtonShown);
    w.btnDetailTitlePagesFirst->setEnabled(s.header.shown && s.header.firstButtonShown);
    w.btnDetailTitlePagesSecond->setVisible(s.header.shown && s.header.secondButtonShown);
    w.btnDetailTitlePagesSecond->setEnabled(s.header.shown && s.header.secondButtonShown);

    // Drop-down tab list.
    w.boxListTabsBox->setVisible(s.tabList.open);
    const QColor selectedColour = w.palette().color(QPalette::Highlight);
    for (int i = 0; i < 3; ++i) {
        // With two tabs and the list open, rows 0 and 1 are shown and row 2 is hidden and
        // disabled.
        const bool shown = s.tabList.open && i < s.tabList.count;
        w.btnListTabs[i]->setVisible(shown);
        w.btnListTabs[i]->setEnabled(shown);
        w.btnListTabs[i]->setText(qs(s.tabList.titles[static_cast<size_t>(i)]));
        if (shown) {
            // The record names each tab's key (Shift+Ctrl with B, S or F).
            ButtonKeyEquivalent key(w.btnListTabs[i]);
            const vl::TabModel model = navigationTabs();
            // Called for the shortcut it sets through key; the returned text is not used, as the
            // titles come from s. The key object lives only for this pass of the loop.
            KUVOBluetoothDeviceData::getTabText_With_In_SetEquivalentTo(
                model.tabs[static_cast<size_t>(i)], false, state().languageManager.load(), &key);
        }
        w.lblListTabs[i]->setVisible(shown);
        paint(w.lblListTabs[i], i == s.tabList.selected ? selectedColour : windowColour);
    }
    // Brings the open list in front of the page widgets it overlaps.
    if (s.tabList.open) w.boxListTabsBox->raise();

    // Menus.
    w.menuApp->setTitle(qs(s.title));
    w.menuHelp->setTitle(qs(s.menus.help));
    w.menuItemAbout->setText(qs(s.menus.about));
    w.menuItemHideThis->setText(qs(s.menus.hideThis));
    w.menuItemHideOthers->setText(qs(s.menus.hideOthers));
    w.menuItemShowAll->setText(qs(s.menus.showAll));
    w.menuItemQuit->setText(qs(s.menus.quit));
    w.menuItemOnlineHelp->setText(qs(s.menus.onlineHelp));
    w.menuItemManagerLanguage->setText(qs(s.menus.managerLanguage));
    w.menuItemDiagnosticLog->setText(qs(s.menus.diagnosticLog));
    w.menuItemShowPrecaution->setText(qs(s.menus.showPrecaution));
    w.menuItemKeyboradShortcuts->setText(qs(s.menus.keyboardShortcuts));
    w.menuItemOnlineHelp->setVisible(!s.menus.onlineHelpHidden);
    w.menuItemOnlineHelp->setEnabled(!s.menus.onlineHelpHidden);
    // The menu follows the same flag as its online help entry, so the two disappear together.
    w.menuHelp->menuAction()->setVisible(!s.menus.onlineHelpHidden);
    w.menuItemBluetoothKext->setVisible(!s.menus.bluetoothKextHidden);
    w.menuItemBluetoothKext->setEnabled(!s.menus.bluetoothKextHidden);
    w.menuItemShowPrecaution->setVisible(!s.menus.showPrecautionHidden);
    w.menuItemShowPrecaution->setEnabled(!s.menus.showPrecautionHidden);
    w.lblShortcutsKeys->setVisible(s.shortcutsKeysShown);
}

void VIDADedozurezEreraraAppController::setTitle() { window_->setWindowTitle(qs(vl::shell_texts::title())); }

void VIDADedozurezEreraraAppController::setShowShortcuts(bool show) { state().showShortcuts = show; }

// Redraws everything that depends on showShortcuts: the tab list, the window and the current page.
// setShowShortcuts only stores the flag, so call this after it.
void VIDADedozurezEreraraAppController::reflectShortcuts() {
    enableListTabsTo(state().listTabsOpened.load());
    setControls();
    if (auto* page = currentDetailViewController()) page->setShortcuts();
}

// Goes back to an empty tab model with the list closed. It changes only the store; the window
// follows at the next refresh.
void VIDADedozurezEreraraAppController::initTabData() {
    state().tabModel.set(vl::TabModel{});
    state().listTabsOpened = false;
}

// Opens or closes the drop-down list and leaves the rest of the window as last drawn. Only the tab
// list part of the new state is taken over, so the device panel does not change here.
void VIDADedozurezEreraraAppController::enableListTabsTo(bool open) {
    state().listTabsOpened = open;
    vl::WindowState s = windowState_;
    vl::WindowState fresh = computeWindowState();
    s.tabList = fresh.tabList;
    s.tabList.open = open;
    windowState_ = s;
    applyWindowState(s);
}

void VIDADedozurezEreraraAppController::closeListTabs() {
    // Both are checked because the store flag can be cleared while the list is still drawn. If
    // neither says open, the redraw is saved.
    if (!state().listTabsOpened.load() && !windowState_.tabList.open) return;
    enableListTabsTo(false);
}

// ---------------------------------------------------------------------------
// Status line

void VIDADedozurezEreraraAppController::runOnMainThread(std::function<void()> work) {
    // On the controller's own thread the work runs before this returns; from another thread it
    // runs later from the event loop. Callers must not count on it being done.
    if (QThread::currentThread() == thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// Can be called from a worker, as the text is copied into the queued call and the window is
// touched only on the main thread. It shows a line but does not store it; the store is filled by
// setStrStatus_In, setStatusLines_withWarning or the getStatus functions.
void VIDADedozurezEreraraAppController::setStatus_withWarning(const std::string& text, bool warning) {
    statusWithWarning_ = warning;
    // The newest request wins: a worker's line still queued when the main
    // thread shows a newer one is dropped, not shown over it.
    const uint64_t seq = ++statusSeq_;
    runOnMainThread([this, t = qs(text), warning, seq] {
        // If a worker queued number 7 and the main thread then showed number 8, the late 7 no
        // longer equals the counter and is dropped.
        if (seq != statusSeq_.load()) return;
        // Set once more so the flag belongs to the line that won, even if two threads passed the
        // first assignment in the opposite order.
        statusWithWarning_ = warning;
        // While a close waits for the operation to end, the line says so in
        // place of the operation's own lines (which stay in the store).
        if (closeWhenIdle_ && closeWhenIdle_->pending()) {
            window_->showStatus(qs(vl::shell_texts::closesWhenOperationEnds(state().languageManager.load())), true);
            return;
        }
        window_->showStatus(t, warning);
    });
}

// Stores the line for one language without showing it.
void VIDADedozurezEreraraAppController::setStrStatus_In(const std::string& text, int language) {
    status_.set(text, language);
}

std::string VIDADedozurezEreraraAppController::getStrStatus() const {
    return status_.get(state().languageManager.load());
}

// Takes the line in all languages at once, so that a later language change can show the same
// message again without the operation that produced it.
void VIDADedozurezEreraraAppController::setStatusLines_withWarning(const vl::StatusLines& lines, bool warning) {
    status_.setAll(lines);
    setStatus_withWarning(getStrStatus(), warning);
}

// Fills the stored line for each language from one text function, using the current mode and USB
// status. Both are read once before the loop, so the translations describe the same situation.
void VIDADedozurezEreraraAppController::fillStatus(std::string (*text)(int, int, int)) {
    const int m = mode(), usb = state().usbStatus.load();
    for (int i = 0; i < vl::kLanguageCount; ++i) status_.set(text(m, usb, i), i);
}

// Despite its name this replaces the stored lines and then returns the one in the manager
// language. The processing, success and failure variants below do the same. None of them touches
// the window, so the caller still has to show the text.
std::string VIDADedozurezEreraraAppController::getStatusDefault() {
    fillStatus(&vl::shell_texts::statusDefault);
    return getStrStatus();
}
std::string VIDADedozurezEreraraAppController::getStatusProcessing() {
    fillStatus(&vl::shell_texts::statusProcessing);
    return getStrStatus();
}
std::string VIDADedozurezEreraraAppController::getStatusSuccess() {
    fillStatus(&vl::shell_texts::statusSuccess);
    return getStrStatus();
}
std::string VIDADedozurezEreraraAppController::getStatusFailure() {
    fillStatus(&vl::shell_texts::statusFailure);
    return getStrStatus();
}

// Sets the usual line for the current mode and clears the warning. On the recognition page, when
// another page led there, the line joins that page's success text with the recognition text.
void VIDADedozurezEreraraAppController::setStatusWithDefault() {
    const int usb = state().usbStatus.load();
    const int caller = pages_.deviceRecognition ? pages_.deviceRecognition->callerMode() : 0;
    if (mode() == vl::kModeDeviceRecognition && caller != 0) {
        // Caller modes above 100 stand for the page 100 below: 105 and 5 both give the success
        // text of page 5.
        const int callerPage = caller > 100 ? caller - 100 : caller;
        for (int i = 0; i < vl::kLanguageCount; ++i)
            status_.set(vl::shell_texts::statusSuccess(callerPage, usb, i) + ". " +
                            vl::shell_texts::statusDefault(vl::kModeDeviceRecognition, usb, i),
                        i);
    } else {
        getStatusDefault();
    }
    setStatus_withWarning(getStrStatus(), false);
}

// Shows the stored message again, in the language now set and with its old warning state. The
// close handler uses it too, because showing a line is what brings up the closing notice.
void VIDADedozurezEreraraAppController::updateStatusInManagerLanguage() {
    setStatus_withWarning(getStrStatus(), statusWithWarning_.load());
}

// ---------------------------------------------------------------------------
// Message box

uint64_t VIDADedozurezEreraraAppController::openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
    const std::string& message, bool warning, const std::string& cancelCaption, const std::string& okCaption,
    int size, int purpose) {
    // The ticket is taken at once on the calling thread, while the box appears later. A worker can
    // thus close or replace the box before it is drawn, and the queued show then finds another
    // ticket and gives up.
    const uint64_t ticket = ledger_.open(purpose);
    // Always queued, also from the main thread, so opens and closes from any
    // thread reach the window in the order they were asked for.
    QMetaObject::invokeMethod(
        this,
        [this, ticket, m = qs(message), warning, c = qs(cancelCaption), o = qs(okCaption), size] {
            showMessageBoxNow(ticket, m, warning, c, o, size);
        },
        Qt::QueuedConnection);
    return ticket;
}

void VIDADedozurezEreraraAppController::showMessageBoxNow(uint64_t ticket, const QString& message, bool warning,
                                                          const QString& cancel, const QString& ok, int size) {
    if (ledger_.openTicket() != ticket) return;  // closed or replaced before it was shown
    auto* box = window_->sheetMessageBox;
    // The size depends on whether this is the first box since the start, so the flag is read here
    // and set just after.
    vl::MessageBoxSize sz = vl::messageBoxSizeFor(size, !firstSheetShown_);
    firstSheetShown_ = true;
    box->configure(message, warning, cancel, ok, sz.width, sz.height);
    // These two fields describe the box on screen, while the ledger may already hold a newer one.
    // answerShownBox relies on that difference.
    shownSheetTicket_ = ticket;
    shownSheetPurpose_ = ledger_.status();
    box->show();
    box->raise();
    box->activateWindow();
}

void VIDADedozurezEreraraAppController::hideMessageBoxNow(uint64_t ticket) {
    // A late hide for an earlier box does nothing. If box 5 is on screen when the hide for box 4
    // arrives, 4 differs from 5 and box 5 stays.
    if (ticket != shownSheetTicket_) return;
    shownSheetTicket_ = 0;
    shownSheetPurpose_ = 0;
    window_->sheetMessageBox->hide();
}

// Closes the open box from any thread and returns its purpose. The ledger is updated at once and
// the window is hidden through the queue, behind any show asked for earlier. Ticket 0 means there
// was nothing to hide.
int VIDADedozurezEreraraAppController::closeMessageBox() {
    auto [purpose, ticket] = ledger_.close(vl::MessageBoxAnswer::Closed);
    if (ticket != 0)
        QMetaObject::invokeMethod(this, [this, t = ticket] { hideMessageBoxNow(t); }, Qt::QueuedConnection);
    return purpose;
}

void VIDADedozurezEreraraAppController::messageBoxOK() { answerShownBox(vl::MessageBoxAnswer::OK); }

void VIDADedozurezEreraraAppController::messageBoxCancel() { answerShownBox(vl::MessageBoxAnswer::Cancel); }

// The answer belongs to the box on screen. A box asked for meanwhile (its
// show still queued) is not touched and waits for an answer of its own; the
// shown box, when a newer one already replaced it, keeps the Closed its
// waiting worker saw, but its purpose's action still runs.
void VIDADedozurezEreraraAppController::answerShownBox(vl::MessageBoxAnswer how) {
    // Both values are copied first, because hideMessageBoxNow sets them to 0.
    const uint64_t ticket = shownSheetTicket_;
    const int purpose = shownSheetPurpose_;
    if (ticket == 0) return;
    hideMessageBoxNow(ticket);
    // The ledger entry is closed before the action runs, so a box opened by that action is not
    // mistaken for the answered one.
    ledger_.closeIf(ticket, how);
    actOnAnswer(purpose, how == vl::MessageBoxAnswer::OK);
}

// Carries out what the answered box was about. ok is false for the Cancel button. A purpose with
// no case here, such as plain information, needs nothing beyond closing the box.
void VIDADedozurezEreraraAppController::actOnAnswer(int purpose, bool ok) {
    switch (purpose) {
        case vl::kPurposeGoDeviceSelection:
        case vl::kPurposeGoDeviceSelectionToo:
            if (ok) setDeviceSelection();
            break;
        case vl::kPurposeSaveMainSettings:
        case vl::kPurposeSaveFmRadio:
        case vl::kPurposeSaveSpeedDial: {
            vl::SettingsPage* page = purpose == vl::kPurposeSaveMainSettings ? pages_.deviceSettings
                                     : purpose == vl::kPurposeSaveFmRadio    ? pages_.deviceSettingsSecond
                                                                             : pages_.deviceSettingsSpeedDial;
            if (!page) break;
            // OK saves; Cancel gives up the changes and goes on to the target that leaveChecksPass
            // stored in the page.
            if (ok)
                page->save();
            else
                page->moveToModeToGo();
            break;
        }
        case vl::kPurposeRestartToRecover:
            if (ok) {
                // Both values are set before stopManager, which may end the program.
                // initializeObject looks at them at the next start, after loadConfiguration.
                state().modeRestartToRecover = mode();
                state().restartToRecover = true;
                stopManager();
            }
            break;
        case vl::kPurposeQuit:
            if (ok) stopManager();
            break;
        case vl::kPurposeSupportMail:
            // Here the Cancel button carries the action and opens a mail to support, while OK just
            // closes the box. The recognition help below works the same way.
            if (!ok) openUrl(QUrl(QStringLiteral("mailto:") + qs(vl::siteSettings().supportMailAddress)));
            break;
        case vl::kPurposeRecognitionHelp:
            if (!ok) openUrl(QUrl(qs(vl::siteSettings().helpRecognitionFailureUrl)));
            break;
        case vl::kPurposeEndCameraUpdate:
            if (ok) {
                // Any mode other than firmware update is taken to mean the restore page.
                auto* page = mode() == vl::kModeFirmwareUpdate ? pages_.firmwareUpdate : pages_.firmwareRestore;
                if (page) page->endTarnelUpdate();
            }
            break;
        case vl::kPurposeCloseAllSettings:
            if (auto* page = pages_.deviceSettings) {
                // The sheet is closed for both answers, before the page saves or moves on.
                page->closeAllSettingsSheet();
                if (ok)
                    page->save();
                else
                    page->moveToSettingToSetting();
            }
            break;
        case vl::kPurposeSkipSettingsBackup:
            // Set before the page flags below release the waiting worker, so the worker finds the
            // answer in place when it goes on.
            if (ok) state().skipRestoreBackupFile = true;
            // The waiting update worker polls its page's flag; the restore
            // page runs the same worker, so both pages hear the answer.
            // The answered box is already closed; a box the released worker
            // opens next is its own and stays.
            for (vl::FirmwarePage* page : {pages_.firmwareUpdate, pages_.firmwareRestore})
                if (page) page->setOpenedMessageBox(false);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------
// Record, quit

KUVOBluetoothDeviceData VIDADedozurezEreraraAppController::dataCopy() const {
    // Returns a full copy taken under the lock, so the caller can read it at leisure. It does not
    // follow later changes to the record.
    std::lock_guard lock(dataMutex_);
    return data_;
}

void VIDADedozurezEreraraAppController::setData(const KUVOBluetoothDeviceData& record) {
    std::lock_guard lock(dataMutex_);
    data_ = record;
}

// Runs edit with dataMutex_ held, so a read and the write based on it cannot be split by another
// thread. edit must not call dataCopy, setData, setControls or anything else here that takes the
// same lock.
void VIDADedozurezEreraraAppController::updateData(const std::function<void(KUVOBluetoothDeviceData&)>& edit) {
    std::lock_guard lock(dataMutex_);
    edit(data_);
}

// The common way out for the Close button, the Quit menu, a closed window and two of the message
// boxes. It is ignored while an operation runs. A quit hook, when set, replaces the real quit.
void VIDADedozurezEreraraAppController::stopManager() {
    if (state().onProcessing.load()) return;
    if (quitHook_) {
        quitHook_();
        return;
    }
    // Queued, so the handler that asked for the quit can finish before the event loop ends.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Connects the window's widgets to the actions below. The constructor calls it once; a second call
// would make each connected click act twice.
void VIDADedozurezEreraraAppController::connectWindow() {
    auto& w = *window_;
    w.mainView->onClick = [this] { closeListTabs(); };
    connect(w.sheetMessageBox, &VIDADedozurezEreraraMessageBox::okPressed, this,
            &VIDADedozurezEreraraAppController::messageBoxOK);
    connect(w.sheetMessageBox, &VIDADedozurezEreraraMessageBox::cancelPressed, this,
            &VIDADedozurezEreraraAppController::messageBoxCancel);
    using C = VIDADedozurezEreraraAppController;
    connect(w.actNext, &QAction::triggered, this, &C::goNext);
    connect(w.actBack, &QAction::triggered, this, &C::goBack);
    connect(w.btnDeviceSelection, &QPushButton::clicked, this, &C::deviceSelection);
    connect(w.btnDeviceRecognition, &QPushButton::clicked, this, &C::deviceRecognition);
    connect(w.btnFirmwareUpdate, &QPushButton::clicked, this, &C::firmwareUpdate);
    connect(w.btnFirmwareRestore, &QPushButton::clicked, this, &C::firmwareRestore);
    connect(w.btnDeviceSettings, &QPushButton::clicked, this, &C::deviceSettings);
    // A main button's shortcut acts only while the button itself would.
    auto shortcut = [this](QAction* a, int button, void (C::*action)()) {
        connect(a, &QAction::triggered, this, [this, button, action] {
            // Looked up when the shortcut is pressed, not when it is connected, so it follows the
            // last state drawn.
            const auto& b = windowState_.mainButtons[static_cast<size_t>(button)];
            if (b.enabled && !b.hidden) (this->*action)();
        });
    };
    shortcut(w.actDeviceSelection, vl::kBtnSelection, &C::deviceSelection);
    shortcut(w.actDeviceRecognition, vl::kBtnRecognition, &C::deviceRecognition);
    shortcut(w.actFirmwareUpdate, vl::kBtnUpdate, &C::firmwareUpdate);
    shortcut(w.actFirmwareRestore, vl::kBtnRestore, &C::firmwareRestore);
    shortcut(w.actDeviceSettings, vl::kBtnSettings, &C::deviceSettings);
    connect(w.actFirstPage, &QAction::triggered, this, &C::moveToFirstPage);
    connect(w.actSecondPage, &QAction::triggered, this, &C::moveToSecondPage);
    connect(w.actShowStatus, &QAction::triggered, this, &C::showStatus);
    connect(w.btnAbout, &QPushButton::clicked, this, &C::about);
    connect(w.menuItemAbout, &QAction::triggered, this, &C::about);
    connect(w.btnClose, &QPushButton::clicked, this, &C::stopManager);
    connect(w.menuItemQuit, &QAction::triggered, this, &C::stopManager);
    connect(w.btnStatus, &QPushButton::clicked, this, &C::showStatus);
    connect(w.menuItemKeyboradShortcuts, &QAction::triggered, this, &C::changeShortcuts);
    connect(w.menuItemOnlineHelp, &QAction::triggered, this, &C::showOnlineHelp);
    connect(w.menuItemHideThis, &QAction::triggered, &w, &QWidget::showMinimized);
    // The language sheet is opened by a handler set from outside. Until one is set, the button and
    // the menu entry do nothing, and neither do they while an operation runs.
    auto language = [this] {
        if (!state().onProcessing.load() && languageSheetHandler_) languageSheetHandler_();
    };
    connect(w.btnLanguageManager, &QPushButton::clicked, this, language);
    connect(w.menuItemManagerLanguage, &QAction::triggered, this, language);
    connect(w.menuItemDiagnosticLog, &QAction::triggered, this, [this] {
        if (!state().onProcessing.load() && diagnosticLogHandler_) diagnosticLogHandler_();
    });
    connect(w.btnDetailTitlePagesFirst, &QPushButton::clicked, this, &C::moveToFirstPage);
    connect(w.btnDetailTitlePagesSecond, &QPushButton::clicked, this, &C::moveToSecondPage);
    for (int i = 0; i < 3; ++i)
        connect(w.btnListTabs[i], &QPushButton::clicked, this, [this, i] { changeSelectionListTabs(i); });
    // Closing the window quits like the Close button. While an operation runs
    // the window stays and closes by itself when the operation is over.
    closeWhenIdle_ = new CloseWhenIdle([this] { return state().onProcessing.load(); },
                                       [this] { window_->close(); }, this);
    w.canClose = [this] {
        if (closeWhenIdle_->mayCloseNow()) return true;
        // Shows the status line again, and setStatus_withWarning puts the closing notice in its
        // place while a close is pending.
        updateStatusInManagerLanguage();
        return false;
    };
    w.closed = [this] { stopManager(); };
}

// ---------------------------------------------------------------------------
// Window actions

void VIDADedozurezEreraraAppController::deviceSelection() {
    // The main button actions share this pattern: ignore the click while an operation runs, close
    // the tab list, then ask for the switch, which may still be refused.
    if (state().onProcessing.load()) return;
    closeListTabs();
    setDeviceSelection();
}

void VIDADedozurezEreraraAppController::deviceRecognition() {
    if (state().onProcessing.load()) return;
    closeListTabs();
    setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
}

void VIDADedozurezEreraraAppController::firmwareUpdate() {
    if (state().onProcessing.load()) return;
    closeListTabs();
    setFirmwareUpdateWithStatus(true);
}

void VIDADedozurezEreraraAppController::firmwareRestore() {
    if (state().onProcessing.load()) return;
    closeListTabs();
    setFirmwareRestoreWithStatus(true);
}

void VIDADedozurezEreraraAppController::deviceSettings() {
    if (state().onProcessing.load()) return;
    closeListTabs();
    // The result is not used: for a product without settings pages the current page simply stays.
    showFirstSettingsPage();
}

void VIDADedozurezEreraraAppController::changeShortcuts() {
    if (state().onProcessing.load()) return;
    state().showShortcuts = !state().showShortcuts.load();
    // Called after the flag has been flipped, since the redraw reads it from the store.
    reflectShortcuts();
}

void VIDADedozurezEreraraAppController::about() {
    if (state().onProcessing.load()) return;
    closeListTabs();
    const int lang = state().languageManager.load();
    // The sheet is built on first use and kept. Its texts are set below on each opening, so it
    // follows a language change. The main window is its parent and deletes it.
    if (!aboutSheet_) {
        aboutSheet_ = new QDialog(window_.get());
        vl::ui::useDialogFrame(aboutSheet_);
        aboutSheet_->setObjectName(QStringLiteral("sheetAbout"));
        aboutSheet_->setWindowModality(Qt::WindowModal);
        aboutSheet_->setFixedSize(540, 150);
        auto* picture = new QLabel(aboutSheet_);
        picture->setGeometry(20, 35, 72, 72);
        picture->setAlignment(Qt::AlignCenter);
        QPixmap emblem = vl::ui::loadImage(QStringLiteral("vostrelin.icns"));
        if (!emblem.isNull()) picture->setPixmap(emblem.scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        aboutText_ = new QLabel(aboutSheet_);
        aboutText_->setObjectName(QStringLiteral("tfAbout"));
        // Qt counts y from the top, so the distance from the bottom is converted: 150 - 57 - 51
        // gives 42.
        aboutText_->setGeometry(105, 150 - 57 - 51, 430, 51);  // x 105, y 57 from the bottom, 430 x 51
        aboutText_->setAlignment(Qt::AlignCenter);
        aboutText_->setWordWrap(true);
        aboutOKButton_ = new QPushButton(aboutSheet_);
        // Works out to x 430 and y 110, which leaves 14 pixels to the right edge and 10 to the
        // bottom.
        aboutOKButton_->setGeometry(540 - 110, 150 - 40, 96, 30);
        aboutOKButton_->setDefault(true);
        connect(aboutOKButton_, &QPushButton::clicked, this, &VIDADedozurezEreraraAppController::aboutOK);
    }
    // The texts go in through a single arg() call, so a percent sign followed by a digit inside
    // one of them is not taken for another placeholder.
    aboutText_->setText(QStringLiteral("%1 %2 %3\n© Vostrelin. %4")
                            .arg(qs(vl::shell_texts::title()), qs(vl::shell_texts::version(lang)),
                                 QStringLiteral("1.6.2"), qs(vl::shell_texts::aboutLine(lang))));
    aboutOKButton_->setText(qs(vl::shell_texts::ok(lang)));
    aboutSheet_->setWindowTitle(qs(vl::shell_texts::menuAbout(lang)));
    aboutSheet_->show();
    aboutSheet_->raise();
}

void VIDADedozurezEreraraAppController::aboutOK() {
    // Hidden, not deleted, so that about() can show the same sheet again.
    if (aboutSheet_) aboutSheet_->hide();
}

void VIDADedozurezEreraraAppController::showStatus() {
    if (state().onProcessing.load()) return;
    closeListTabs();
    const int lang = state().languageManager.load();
    // Puts the page name in brackets on the first line and the stored status below it, which is
    // the full message even while the status line shows the closing notice.
    const std::string text = vl::formatText("[%@]\n%@", {vl::shell_texts::modeName(mode(), lang), getStrStatus()});
    openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        text, statusWithWarning_.load(), "", vl::shell_texts::ok(lang), 1, vl::kPurposeInformation);
}

bool VIDADedozurezEreraraAppController::openUrl(const QUrl& url) {
    // An opener set from outside takes the place of the desktop's own URL handling.
    if (urlOpener_) return urlOpener_(url);
    return QDesktopServices::openUrl(url);
}

void VIDADedozurezEreraraAppController::showOnlineHelp() {
    if (state().onProcessing.load()) return;
    closeListTabs();
    openUrl(QUrl(qs(vl::siteSettings().helpOverviewUrl)));
}

// Returns the tab model that belongs to the page on screen: the restore page's own, or the one in
// the store. Use it instead of reading the store directly, or the restore page would show the
// wrong tabs.
vl::TabModel VIDADedozurezEreraraAppController::navigationTabs() const {
    if (mode() == vl::kModeFirmwareRestore && pages_.firmwareRestore) return pages_.firmwareRestore->tabModel();
    return state().tabModel.get();
}

// Marks a tab as selected in the matching model. It neither checks the index nor redraws; callers
// pass an index they have compared with the tab count and then call showTabPage.
void VIDADedozurezEreraraAppController::selectTab(int index) {
    if (mode() == vl::kModeFirmwareRestore) {
        if (pages_.firmwareRestore) pages_.firmwareRestore->setTabIndexSelected(index);
        return;
    }
    vl::TabModel m = state().tabModel.get();
    m.tabIndexSelected = index;
    state().tabModel.set(m);
}

// Makes the page follow the tab selected before. On the restore page the tabs are views of one
// page, so a redraw is enough. In the settings, tabs lead to pages with modes of their own, so a
// real switch is needed.
void VIDADedozurezEreraraAppController::showTabPage(int index) {
    const int m = mode();
    if (m == vl::kModeFirmwareRestore) {
        setControls();
        if (pages_.firmwareRestore) pages_.firmwareRestore->setControls();
        return;
    }
    if (!isSettingsMode(m)) return;
    const vl::TabModel model = state().tabModel.get();
    // An index outside 0 to 2 is turned into tab value 0 instead of reading beyond the array.
    const int target = vl::modeOfTab(index >= 0 && index < 3 ? model.tabs[static_cast<size_t>(index)] : 0);
    if (target == 0) return;
    setDetailViewController(target);
    if (mode() != target) {
        // The switch was refused (unsaved changes, invalid field): the header
        // keeps showing the page that is still on screen.
        vl::TabModel back = state().tabModel.get();
        // shownMode_ still names the page on screen. If that page has no tab in the model, the
        // index is negative and the selection stays as it is.
        const int shownIndex = vl::GetTabIndexWith(back, shownMode_);
        if (shownIndex >= 0) back.tabIndexSelected = shownIndex;
        state().tabModel.set(back);
        setControls();
    }
}

void VIDADedozurezEreraraAppController::moveToFirstPage() {
    if (state().onProcessing.load()) return;
    const int m = mode();
    if (m != vl::kModeFirmwareRestore && !isSettingsMode(m)) return;
    closeListTabs();
    const vl::TabModel model = navigationTabs();
    // Applies only to the two-page header with the second page selected; in other cases there is
    // nothing to go back to.
    if (model.tabCount != 2 || model.tabIndexSelected != 1) return;
    selectTab(0);
    showTabPage(0);
}

// With two tabs this selects the second one. With three tabs the same button opens and closes the
// drop-down list.
void VIDADedozurezEreraraAppController::moveToSecondPage() {
    if (state().onProcessing.load()) return;
    const int m = mode();
    if (m != vl::kModeFirmwareRestore && !isSettingsMode(m)) return;
    const vl::TabModel model = navigationTabs();
    if (model.tabCount == 2) {
        selectTab(1);
        setControls();
        showTabPage(1);
    } else if (model.tabCount == 3) {
        // A real toggle. Calling closeListTabs at the top, as moveToFirstPage does, would clear
        // the flag first and the list could never be closed from here.
        state().listTabsOpened = !state().listTabsOpened.load();
        setControls();
    }
}

// Handles a click on row index of the drop-down list. The list is closed in any case; the page
// changes only for a listed tab that is not already selected.
void VIDADedozurezEreraraAppController::changeSelectionListTabs(int index) {
    state().listTabsOpened = false;
    const vl::TabModel model = navigationTabs();
    // Only a listed tab can be chosen (an index equal to the count names none).
    if (index >= 0 && index < model.tabCount && index != model.tabIndexSelected) {
        selectTab(index);
        if (isSettingsMode(mode())) {
            showTabPage(index);
            return;
        }
        if (mode() == vl::kModeFirmwareRestore) {
            showTabPage(index);
            return;
        }
    }
    // Reached when the selected tab was clicked again or the index names no tab. The redraw is
    // still needed to take the list off the screen.
    setControls();
}

void VIDADedozurezEreraraAppController::setControlsFont() {
    auto& w = *window_;
    const int lang = state().languageManager.load();
    // Sizes start from the application font, not from the button's present one, so repeated
    // language changes do not shrink the text further each time.
    const QFont base = QApplication::font();
    auto sized = [&](int delta) {
        QFont f = base;
        // pointSize() is -1 for a font sized in pixels, and such a font is left as it is.
        if (f.pointSize() > 0) f.setPointSize(f.pointSize() - delta);
        return f;
    };
    w.btnDeviceRecognition->setFont(sized(lang == 1 ? 1 : 0));
    // With a 10 point application font this button gets 8 points for language 1, 9 for language 2
    // and 10 for the others.
    w.btnFirmwareRestore->setFont(sized(lang == 1 ? 2 : lang == 2 ? 1 : 0));
    w.btnDeviceSettings->setFont(sized(lang == 2 ? 1 : 0));
    w.btnAbout->setToolTip(qs(vl::shell_texts::menuAbout(lang)));
    w.btnClose->setToolTip(qs(vl::shell_texts::menuQuit(lang)));
    w.btnLanguageManager->setToolTip(qs(vl::shell_texts::languageManagerText(lang)));
}

// The one way an interface language takes effect: the language sheet's OK,
// the start-up and the tests all come here, so fonts, tooltips, title,
// status line and the page on screen never keep an older language.
void VIDADedozurezEreraraAppController::setLanguageManager(int language) {
    if (language < 0 || language >= vl::kLanguageCount) language = 0;
    // Stored before the calls below, since they read the language from the store.
    state().languageManager = language;
    setControlsFont();
    setTitle();
    setControls();
    updateStatusInManagerLanguage();
    DetailViewController* page = currentDetailViewController();
    if (page == nullptr) return;
    const int shown = mode();
    if (shown != vl::kModeFirmwareUpdate && shown != vl::kModeFirmwareRestore) {
        page->setControls();
        // The main settings page also has to reload its table, which it does besides refreshing
        // its controls.
        if (shown == vl::kModeDeviceSettings) {
            if (auto* settings = dynamic_cast<vl::SettingsPage*>(page)) settings->callTableviewReloadDataForOutsideClass();
        }
        return;
    }
    auto* firmware = dynamic_cast<vl::FirmwarePage*>(page);
    if (firmware == nullptr) return;
    if (shown == vl::kModeFirmwareRestore) {
        // The restore page is initialised again before its controls are set. The update page skips
        // this and only rereads its catalogue below.
        firmware->initializeObjectWithDefaultStatus(true);
        firmware->setControlsFirmwareRestore();
    }
    // The voice-prompt language names of the catalogue follow the new language.
    firmware->readLatest();
}
