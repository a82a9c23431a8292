#pragma once
#include <QObject>
#include <functional>
#include <memory>

#include "core/live_record.h"
#include "page_base/app_controller_interface.h"
#include "shell/about_sheet.h"
#include "shell/close_when_idle.h"
#include "shell/message_box_answers.h"
#include "shell/message_box_keeper.h"
#include "shell/page_router.h"
#include "shell/page_set.h"
#include "shell/qt_translations.h"
#include "shell/status_line.h"
#include "shell/tab_navigation.h"
#include "shell/window_refresh.h"

class VIDADedozurezEreraraMainWindow;
class QUrl;

// The hub of the application: owns the window, the eight pages, the device
// record and the parts that do the work, wires the window's buttons, menus
// and shortcuts to them, and brings the application up. What pages and
// workers ask of it is handed on to the part named at each call:
//   router_      page switching, Next and Back        (page_router)
//   refresh_     the window's frame and tab list       (window_refresh)
//   tabs_        the settings tab navigation           (tab_navigation)
//   status_      the status line                       (status_line)
//   box_         the message box                       (message_box_keeper)
//   answers_     what a box's OK and Cancel do         (message_box_answers)
//   about_       the About sheet                       (about_sheet)
//   qtTexts_     Qt's own dialogs in the interface language (qt_translations)
//   record_      the application's device record       (live_record)
class VIDADedozurezEreraraAppController : public QObject, public vl::AppControllerInterface {
    Q_OBJECT
public:
    explicit VIDADedozurezEreraraAppController(const vl::PageFactory& pages = vl::makeApplicationPages,
                                               QObject* parent = nullptr);
    ~VIDADedozurezEreraraAppController() override;

    VIDADedozurezEreraraMainWindow* window() const { return window_.get(); }
    const vl::PageSet& pages() const { return pages_; }

    // Start-up once the window exists: reset, configuration, first page.
    void awakeFromNib() { initializeObject(); }
    void initializeObject();
    // Writes the configuration archive (termination).
    void saveConfiguration();

    // --- Page switching ---
    void setMode(int mode) override { router_.setMode(mode); }
    void setDetailViewController(int mode) override { router_.setDetailViewController(mode); }
    void setManagerUpdate() override { router_.setManagerUpdate(); }
    void setDeviceSelection() override { router_.setDeviceSelection(); }
    void setDeviceSelectionOnStartUp(bool startUp) override { router_.setDeviceSelectionOnStartUp(startUp); }
    void setDeviceRecognitionWithStatus_info_from(bool status, std::shared_ptr<const KUVOBluetoothDeviceData> info,
                                                  int callerMode) override {
        router_.setDeviceRecognitionWithStatus_info_from(status, std::move(info), callerMode);
    }
    void setFirmwareUpdateWithStatus(bool status) override { router_.setFirmwareUpdateWithStatus(status); }
    void setFirmwareRestoreWithStatus(bool status) override { router_.setFirmwareRestoreWithStatus(status); }
    void setDeviceSettingsWithStatus(bool status) override { router_.setDeviceSettingsWithStatus(status); }
    void setDeviceSettingsSecondWithStatus(bool status) override { router_.setDeviceSettingsSecondWithStatus(status); }
    void setDeviceSettingsSpeedDialWithStatus(bool status) override {
        router_.setDeviceSettingsSpeedDialWithStatus(status);
    }
    bool showFirstSettingsPage() override { return router_.showFirstSettingsPage(); }
    DetailViewController* currentDetailViewController() const { return router_.currentDetailViewController(); }
    int shownMode() const { return router_.shownMode(); }
    void goNext() { router_.goNext(); }
    void goBack() { router_.goBack(); }

    // --- Window ---
    void setControls() override { refresh_.setControls(); }
    const vl::WindowState& windowState() const { return refresh_.windowState(); }
    vl::WindowState computeWindowState() const { return refresh_.computeWindowState(); }
    void setTitle() override { refresh_.setTitle(); }
    void reflectShortcuts() override { refresh_.reflectShortcuts(router_.currentDetailViewController()); }
    void setShowShortcuts(bool show) override { refresh_.setShowShortcuts(show); }
    void closeListTabs() override { refresh_.closeListTabs(); }
    void initTabData() { refresh_.initTabData(); }
    void enableListTabsTo(bool open) { refresh_.enableListTabsTo(open); }
    void setControlsFont() { refresh_.setControlsFont(); }

    // --- Status line ---
    void setStatus_withWarning(const std::string& text, bool warning) override {
        status_.setStatus_withWarning(text, warning);
    }
    void setStrStatus_In(const std::string& text, int language) override { status_.setStrStatus_In(text, language); }
    std::string getStrStatus() const override { return status_.getStrStatus(); }
    void setStatusLines_withWarning(const vl::StatusLines& lines, bool warning) override {
        status_.setStatusLines_withWarning(lines, warning);
    }
    void setStatusWithDefault() override { status_.setStatusWithDefault(); }
    std::string getStatusDefault() override { return status_.getStatusDefault(); }
    std::string getStatusProcessing() override { return status_.getStatusProcessing(); }
    std::string getStatusSuccess() override { return status_.getStatusSuccess(); }
    std::string getStatusFailure() override { return status_.getStatusFailure(); }
    void updateStatusInManagerLanguage() { status_.updateStatusInManagerLanguage(); }
    bool statusWithWarning() const { return status_.statusWithWarning(); }

    // --- Message box ---
    uint64_t openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(const std::string& message,
                                                                                      bool warning,
                                                                                      const std::string& cancelCaption,
                                                                                      const std::string& okCaption,
                                                                                      int size, int purpose) override {
        return box_.openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            message, warning, cancelCaption, okCaption, size, purpose);
    }
    int closeMessageBox() override { return box_.closeMessageBox(); }
    int messageBoxStatus() const override { return box_.messageBoxStatus(); }
    vl::MessageBoxAnswer messageBoxAnswer(uint64_t ticket) const override { return box_.messageBoxAnswer(ticket); }
    void messageBoxOK() { box_.messageBoxOK(); }
    void messageBoxCancel() { box_.messageBoxCancel(); }

    // --- Window actions (ignored while processing, except aboutOK and
    // changeSelectionListTabs) ---
    void deviceSelection();
    void deviceRecognition();
    void firmwareUpdate();
    void firmwareRestore();
    void deviceSettings();
    void changeShortcuts();
    void about();
    void aboutOK() { about_.aboutOK(); }
    void showStatus();
    void showOnlineHelp();
    void moveToFirstPage() { tabs_.moveToFirstPage(); }
    void moveToSecondPage() { tabs_.moveToSecondPage(); }
    void changeSelectionListTabs(int listIndex) { tabs_.changeSelectionListTabs(listIndex); }
    // The interface language changed (language sheet): texts, fonts, status line.
    void setLanguageManager(int language);
    QDialog* aboutSheet() const { return about_.sheet(); }

    // What the language and diagnostic-log menu items and the language button open.
    void setLanguageSheetHandler(std::function<void()> h) { languageSheetHandler_ = std::move(h); }
    void setDiagnosticLogHandler(std::function<void()> h) { diagnosticLogHandler_ = std::move(h); }
    // Opens addresses in the desktop's browser or mail program (tests record them).
    void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener_ = std::move(opener); }

    // --- Record ---
    KUVOBluetoothDeviceData dataCopy() const override { return record_.dataCopy(); }
    void setData(const KUVOBluetoothDeviceData& record) override { record_.setData(record); }
    void updateData(const std::function<void(KUVOBluetoothDeviceData&)>& edit) override { record_.updateData(edit); }

    void deleteTampFile() override;
    bool isRestartDFU() const { return state().isRestartDFU(); }
    void stopManager() override;

    // --- Test seams ---
    // Replaces the check that ends text editing before a page leaves the screen.
    void setEndEditingHook(std::function<bool()> hook) { router_.setEndEditingHook(std::move(hook)); }
    // Replaces what stopManager does once it decided to end the application.
    void setQuitHook(std::function<void()> hook) { quitHook_ = std::move(hook); }
    int beepCount() const { return router_.beepCount(); }

private:
    void actWhenIdle(const std::function<void()>& action);
    void connectWindow();
    void connectMainButtons();
    void loadConfiguration();
    bool openUrl(const QUrl& url);

    // The window first: the parts hold references to it and to the pages. The
    // status line and the message box queue their window work on this object,
    // so work still queued ends with the controller.
    std::unique_ptr<VIDADedozurezEreraraMainWindow> window_;
    vl::PageSet pages_;
    vl::LiveRecord record_;
    // A close of the window asked for while an operation runs.
    CloseWhenIdle closeWhenIdle_;
    StatusLine status_;
    MessageBoxAnswers answers_;
    MessageBoxKeeper box_;
    WindowRefresh refresh_;
    PageRouter router_;
    TabNavigation tabs_;
    AboutSheet about_;
    VIDADedozurezEreraraQtTranslations qtTexts_;

    std::function<void()> languageSheetHandler_;
    std::function<void()> diagnosticLogHandler_;
    std::function<bool(const QUrl&)> urlOpener_;
    std::function<void()> quitHook_;
};
