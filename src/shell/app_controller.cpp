/*
 * Builds the application's central object, connects the window's controls to it and starts the
 * manager up. Construction puts the pages into the window and wires the signals.
 * initializeObject() then resets the state, loads the configuration, applies the language and
 * shows either device selection or, after an interrupted firmware write, recognition. Most user
 * actions pass through actWhenIdle(), which drops them while the state's onProcessing flag is set.
 * The same flag holds back closing the window and makes stopManager() do nothing.
 */
#include "shell/app_controller.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMetaObject>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "config/data_paths.h"
#include "config/site_settings.h"
#include "core/configuration_fields.h"
#include "core/shell_texts.h"
#include "core/system_version.h"
#include "core/texts/format_text.h"
#include "page_base/qt_text.h"
#include "shell/images.h"
#include "shell/main_window.h"
#include "shell/message_box.h"

using vl::qtText;

// Members are constructed in the order the header declares them, whatever the order written here.
// The router is given refresh_ and status_, and the tab navigation is given router_, so moving a
// declaration in the header can hand a part an object that does not exist yet.
VIDADedozurezEreraraAppController::VIDADedozurezEreraraAppController(const vl::PageFactory& pages, QObject* parent)
    : QObject(parent),
      // The device link opens its USB libraries on first use and closes them in
      // vl::usbLinkShutdown() at termination.
      window_(std::make_unique<VIDADedozurezEreraraMainWindow>()),
      pages_(pages()),
      closeWhenIdle_([this] { return state().onProcessing.load(); }, [this] { window_->close(); }),
      status_(*this, *window_, state(), pages_.deviceRecognition, closeWhenIdle_),
      answers_(*this, pages_, [this](const QUrl& url) { openUrl(url); }),
      box_(*this, *window_->sheetMessageBox, [this](int purpose, bool ok) { answers_.actOnAnswer(purpose, ok); }),
      refresh_(*window_, state(), record_, pages_.firmwareRestore),
      router_(*window_, pages_, state(), record_, refresh_, status_),
      tabs_(state(), pages_.firmwareRestore, router_, refresh_),
      about_(*window_) {
    // Entries of byMode() can be null and are skipped. Each page learns its controller before it
    // goes into the window.
    for (DetailViewController* page : pages_.byMode()) {
        if (!page) continue;
        page->setAppController(this);
        window_->addPage(page);
    }
    connectWindow();

    // The version stored in the state is a compile-time constant, not one asked of the running
    // system.
    constexpr vl::SystemVersion v = vl::kToolkitGateSystemVersion;
    state().osVersionPrimary = v.primary;
    state().osVersionSecondary = v.secondary;
    state().osVersionMinor = v.minor;
    state().urlManagerUpdate.set({});
    deleteTampFile();
}

VIDADedozurezEreraraAppController::~VIDADedozurezEreraraAppController() = default;

// Removes the temporary download file. The constructor calls this too, so a file left by an
// earlier run is gone before any page is shown.
void VIDADedozurezEreraraAppController::deleteTampFile() {
    std::error_code ec;
    const auto path = vl::temporaryDownloadFilePath();
    std::fprintf(stderr, "local path[%s]\n", path.c_str());
    // remove() also returns false when there was nothing to delete. In that case ec stays clear
    // and the message falls back to "No such file"; a real failure prints its own text. Passing ec
    // keeps a file system error from being thrown.
    if (std::filesystem::remove(path, ec))
        std::fprintf(stderr, "Delete ok\n");
    else
        std::fprintf(stderr, "Delete fail [%s]\n", ec ? ec.message().c_str() : "No such file");
}

// The fields are reset before loadConfiguration(), so that values taken from the archive replace
// the defaults; resetting them afterwards would discard what was loaded. The language is applied
// next, before the first page is chosen, and the restart-to-recover flag decides which page that
// is.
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
    st.skipRestoreBackupFile = false;

    QPixmap background = vl::ui::loadImage(QStringLiteral("VOSTRELIN_bg.bmp"));
    if (!background.isNull()) window_->setHeaderImage(background);

    loadConfiguration();
    // The loaded number goes through setLanguageManager() even though the state already holds it,
    // because that call checks its range and brings fonts, title and texts into line with it.
    setLanguageManager(st.languageManager.load());

    st.onProcessing = false;
    if (!st.restartToRecover.load()) {
        setDeviceSelectionOnStartUp(true);
        return;
    }
    // Recovering an interrupted firmware write: recognition at once. The switch
    // starts the run itself unless a restart-DFU file is pending; start it here
    // only when it did not, so exactly one run goes.
    auto* recognition = pages_.deviceRecognition;
    // The run counter shows whether the switch below started a run. If it was 0 before and is 1
    // afterwards, recognition is already under way and nothing more is done; if it is still 0 and
    // the recognition page is the current mode, recognize() is called here.
    const uint64_t before = recognition ? recognition->recognitionRunsStarted() : 0;
    setDeviceRecognitionWithStatus_info_from(false, nullptr, st.modeRestartToRecover.load());
    if (recognition && mode() == vl::kModeDeviceRecognition && recognition->recognitionRunsStarted() == before)
        recognition->recognize();
    // Cleared last, because the switch above still reads modeRestartToRecover. If the flag stayed
    // set, termination would start the program again.
    st.clearRestartToRecover();
}

void VIDADedozurezEreraraAppController::loadConfiguration() {
    // A missing or damaged archive gives the first-start defaults field by field.
    vl::takeConfiguration(vl::readConfigurationArchive().values, state());
}

void VIDADedozurezEreraraAppController::saveConfiguration() {
    // The outcome is not reported: the next start uses the older file or the defaults.
    (void)vl::writeConfigurationArchive(vl::configurationOf(state()));
}

// The one way an interface language takes effect: the language sheet's OK,
// the start-up and the tests all come here, so fonts, tooltips, title,
// status line, Qt's own dialogs and the page on screen never keep an older
// language.
void VIDADedozurezEreraraAppController::setLanguageManager(int language) {
    // A number outside 0 to kLanguageCount - 1, for example -1 from a damaged archive, falls back
    // to language 0.
    if (language < 0 || language >= vl::kLanguageCount) language = 0;
    state().languageManager = language;
    qtTexts_.useLanguage(language);
    setControlsFont();
    setTitle();
    setControls();
    updateStatusInManagerLanguage();
    DetailViewController* page = currentDetailViewController();
    // Start-up comes through here before the first page has been chosen, so there may be no page
    // to refresh yet.
    if (page == nullptr) return;
    const int shown = mode();
    // Pages other than the two firmware pages refill their controls and are done. The settings
    // page also reloads its table, since the rows carry texts of their own.
    if (shown != vl::kModeFirmwareUpdate && shown != vl::kModeFirmwareRestore) {
        page->setControls();
        if (shown == vl::kModeDeviceSettings) {
            if (auto* settings = dynamic_cast<vl::SettingsPage*>(page))
                settings->callTableviewReloadDataForOutsideClass();
        }
        return;
    }
    auto* firmware = dynamic_cast<vl::FirmwarePage*>(page);
    if (firmware == nullptr) return;
    // The restore page is set up again from its default status before its controls are filled. The
    // update page skips this step and goes straight to readLatest().
    if (shown == vl::kModeFirmwareRestore) {
        firmware->initializeObjectWithDefaultStatus(true);
        firmware->setControlsFirmwareRestore();
    }
    // The voice-prompt language names of the catalogue follow the new language.
    firmware->readLatest();
}

// Ends the application unless an operation is running. The quit is queued instead of called
// directly, so the button or window handler that led here returns before the event loop is told to
// stop.
void VIDADedozurezEreraraAppController::stopManager() {
    if (state().onProcessing.load()) return;
    if (quitHook_) {
        quitHook_();
        return;
    }
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Every address this class opens goes through here, including those from message box answers, so
// one replaced opener catches them all.
bool VIDADedozurezEreraraAppController::openUrl(const QUrl& url) {
    if (urlOpener_) return urlOpener_(url);
    return QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------------------
// Window actions

// Every window action but aboutOK and changeSelectionListTabs: ignored while
// an operation runs, and an open tab list closes first.
void VIDADedozurezEreraraAppController::actWhenIdle(const std::function<void()>& action) {
    if (state().onProcessing.load()) return;
    closeListTabs();
    action();
}

void VIDADedozurezEreraraAppController::deviceSelection() {
    actWhenIdle([this] { setDeviceSelection(); });
}

void VIDADedozurezEreraraAppController::deviceRecognition() {
    actWhenIdle([this] { setDeviceRecognitionWithStatus_info_from(true, nullptr, 0); });
}

void VIDADedozurezEreraraAppController::firmwareUpdate() {
    actWhenIdle([this] { setFirmwareUpdateWithStatus(true); });
}

void VIDADedozurezEreraraAppController::firmwareRestore() {
    actWhenIdle([this] { setFirmwareRestoreWithStatus(true); });
}

void VIDADedozurezEreraraAppController::deviceSettings() {
    actWhenIdle([this] { showFirstSettingsPage(); });
}

// The shortcut captions toggle without closing the tab list.
void VIDADedozurezEreraraAppController::changeShortcuts() {
    if (state().onProcessing.load()) return;
    // The flag is changed before reflectShortcuts() so that the captions are redrawn from the new
    // value.
    state().showShortcuts = !state().showShortcuts.load();
    reflectShortcuts();
}

void VIDADedozurezEreraraAppController::about() {
    actWhenIdle([this] { about_.about(state().languageManager.load()); });
}

void VIDADedozurezEreraraAppController::showStatus() {
    actWhenIdle([this] {
        const int lang = state().languageManager.load();
        // The box text has the name of the current mode in brackets on its first line and the
        // status text below it. The box takes its warning look from the status line's own flag.
        const std::string text = vl::formatText("[%@]\n%@", {vl::shell_texts::modeName(mode(), lang), getStrStatus()});
        openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            text, statusWithWarning(), "", vl::shell_texts::ok(lang), 1, vl::kPurposeInformation);
    });
}

void VIDADedozurezEreraraAppController::showOnlineHelp() {
    // The result of openUrl() is dropped, so a browser that fails to start gives no message here.
    actWhenIdle([this] { openUrl(QUrl(qtText(vl::siteSettings().helpOverviewUrl))); });
}

// ---------------------------------------------------------------------------
// Wiring of the window

void VIDADedozurezEreraraAppController::connectWindow() {
    using C = VIDADedozurezEreraraAppController;
    auto& w = *window_;
    // These window members are plain callbacks, not Qt signals, so assigning one replaces whatever
    // was set before.
    w.mainView->onClick = [this] { closeListTabs(); };
    connect(w.sheetMessageBox, &VIDADedozurezEreraraMessageBox::okPressed, this, &C::messageBoxOK);
    connect(w.sheetMessageBox, &VIDADedozurezEreraraMessageBox::cancelPressed, this, &C::messageBoxCancel);
    connect(w.actNext, &QAction::triggered, this, &C::goNext);
    connect(w.actBack, &QAction::triggered, this, &C::goBack);
    connectMainButtons();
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
    // The handler is looked up at the moment of the press, not while wiring. It can therefore be
    // installed after the controller is built, and a press without a handler does nothing.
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
    // The index is captured by value, so each of the three buttons passes on its own number, 0 to
    // 2.
    for (int i = 0; i < 3; ++i)
        connect(w.btnListTabs[i], &QPushButton::clicked, this, [this, i] { changeSelectionListTabs(i); });
    // Closing the window quits like the Close button. While an operation runs
    // the window stays and closes by itself when the operation is over.
    w.canClose = [this] {
        // A refused close is remembered by closeWhenIdle_, which later calls window_->close() and
        // so comes through this check again. The status line was given closeWhenIdle_ as well, and
        // is refreshed here once the close is pending.
        if (closeWhenIdle_.mayCloseNow()) return true;
        updateStatusInManagerLanguage();
        return false;
    };
    w.closed = [this] { stopManager(); };
}

void VIDADedozurezEreraraAppController::connectMainButtons() {
    using C = VIDADedozurezEreraraAppController;
    auto& w = *window_;
    connect(w.btnDeviceSelection, &QPushButton::clicked, this, &C::deviceSelection);
    connect(w.btnDeviceRecognition, &QPushButton::clicked, this, &C::deviceRecognition);
    connect(w.btnFirmwareUpdate, &QPushButton::clicked, this, &C::firmwareUpdate);
    connect(w.btnFirmwareRestore, &QPushButton::clicked, this, &C::firmwareRestore);
    connect(w.btnDeviceSettings, &QPushButton::clicked, this, &C::deviceSettings);
    // A main button's shortcut acts only while the button itself would.
    auto shortcut = [this](QAction* a, int button, void (C::*action)()) {
        // The button's state is read when the shortcut fires, so later changes to the window
        // count. An enabled but hidden button still blocks its shortcut. The action called then
        // makes its own check for a running operation.
        connect(a, &QAction::triggered, this, [this, button, action] {
            const auto& b = windowState().mainButtons[static_cast<size_t>(button)];
            if (b.enabled && !b.hidden) (this->*action)();
        });
    };
    shortcut(w.actDeviceSelection, vl::kBtnSelection, &C::deviceSelection);
    shortcut(w.actDeviceRecognition, vl::kBtnRecognition, &C::deviceRecognition);
    shortcut(w.actFirmwareUpdate, vl::kBtnUpdate, &C::firmwareUpdate);
    shortcut(w.actFirmwareRestore, vl::kBtnRestore, &C::firmwareRestore);
    shortcut(w.actDeviceSettings, vl::kBtnSettings, &C::deviceSettings);
}
