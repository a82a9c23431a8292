#pragma once
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <mutex>

#include "app/message_box_ledger.h"
#include "app/net/server_base.h"
#include "app/status_store.h"
#include "app/ui/page_base/app_controller_interface.h"
#include "app/ui/page_base/page_roles.h"
#include "app/window_state.h"
#include "record/KUVOBluetoothDeviceData.h"

class VIDADedozurezEreraraMainWindow;
class CloseWhenIdle;
class QDialog;
class QLabel;
class QPushButton;
class QUrl;

namespace vl {
// The eight pages by mode; the controller takes them over for the whole run.
struct PageSet {
    DetailViewController* managerUpdate = nullptr;
    DeviceSelectionPage* deviceSelection = nullptr;
    DeviceRecognitionPage* deviceRecognition = nullptr;
    FirmwarePage* firmwareUpdate = nullptr;
    FirmwarePage* firmwareRestore = nullptr;
    SettingsPage* deviceSettings = nullptr;
    SettingsPage* deviceSettingsSecond = nullptr;
    SettingsPage* deviceSettingsSpeedDial = nullptr;
};
using PageFactory = std::function<PageSet()>;
// The application's own pages.
PageSet makeApplicationPages();
}  // namespace vl

// The hub of the application: owns the window, the eight pages and the
// application's device record; switches pages, keeps the status line and the
// message box, and carries the state fields workers share.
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
    void setMode(int mode) override;
    void setDetailViewController(int mode) override;
    void setManagerUpdate() override;
    void setDeviceSelection() override;
    void setDeviceSelectionOnStartUp(bool startUp) override;
    void setDeviceRecognitionWithStatus_info_from(bool status, std::shared_ptr<const KUVOBluetoothDeviceData> info,
                                                  int callerMode) override;
    void setFirmwareUpdateWithStatus(bool status) override;
    void setFirmwareRestoreWithStatus(bool status) override;
    void setDeviceSettingsWithStatus(bool status) override;
    void setDeviceSettingsSecondWithStatus(bool status) override;
    void setDeviceSettingsSpeedDialWithStatus(bool status) override;
    bool showFirstSettingsPage() override;
    DetailViewController* currentDetailViewController() const;
    // Mode of the page on screen (equals `mode` except while a page that
    // announced its departure with setMode is being left).
    int shownMode() const { return shownMode_; }
    // Next and Back of the menu and keyboard shortcuts.
    void goNext();
    void goBack();

    // --- Window ---
    void setControls() override;
    // What the last refresh showed.
    const vl::WindowState& windowState() const { return windowState_; }
    // The refresh as a function of the controller's state.
    vl::WindowState computeWindowState() const;
    void setTitle() override;
    void reflectShortcuts() override;
    void setShowShortcuts(bool show) override;
    void closeListTabs() override;
    void initTabData();
    void enableListTabsTo(bool open);

    // --- Status line ---
    void setStatus_withWarning(const std::string& text, bool warning) override;
    void setStrStatus_In(const std::string& text, int language) override;
    std::string getStrStatus() const override;
    void setStatusLines_withWarning(const vl::StatusLines& lines, bool warning) override;
    void setStatusWithDefault() override;
    std::string getStatusDefault() override;
    std::string getStatusProcessing() override;
    std::string getStatusSuccess() override;
    std::string getStatusFailure() override;
    void updateStatusInManagerLanguage();
    bool statusWithWarning() const { return statusWithWarning_.load(); }

    // --- Message box ---
    uint64_t openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        const std::string& message, bool warning, const std::string& cancelCaption, const std::string& okCaption,
        int size, int purpose) override;
    int closeMessageBox() override;
    int messageBoxStatus() const override { return ledger_.status(); }
    vl::MessageBoxAnswer messageBoxAnswer(uint64_t ticket) const override { return ledger_.answer(ticket); }
    void messageBoxOK();
    void messageBoxCancel();

    // --- Window actions (ignored while processing, except aboutOK and
    // changeSelectionListTabs) ---
    void deviceSelection();
    void deviceRecognition();
    void firmwareUpdate();
    void firmwareRestore();
    void deviceSettings();
    void changeShortcuts();
    void about();
    void aboutOK();
    void showStatus();
    void showOnlineHelp();
    void moveToFirstPage();
    void moveToSecondPage();
    void changeSelectionListTabs(int listIndex);
    // The interface language changed (language sheet): texts, fonts, status line.
    void setLanguageManager(int language);
    void setControlsFont();
    QDialog* aboutSheet() const { return aboutSheet_; }

    // What the language and diagnostic-log menu items and the language button open.
    void setLanguageSheetHandler(std::function<void()> h) { languageSheetHandler_ = std::move(h); }
    void setDiagnosticLogHandler(std::function<void()> h) { diagnosticLogHandler_ = std::move(h); }
    // Opens addresses in the desktop's browser or mail program (tests record them).
    void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener_ = std::move(opener); }

    // --- Record ---
    KUVOBluetoothDeviceData dataCopy() const override;
    void setData(const KUVOBluetoothDeviceData& record) override;
    void updateData(const std::function<void(KUVOBluetoothDeviceData&)>& edit) override;

    void deleteTampFile() override;
    // True when the local time zone lies in mainland China: the firmware server's
    // mainland base is used then (plain code calls vl::net::isChinaServer itself).
    static bool is_china_server() { return vl::net::isChinaServer(); }
    bool isRestartDFU() const { return state().isRestartDFU(); }
    void stopManager() override;

    // --- Test seams ---
    // Replaces the check that ends text editing before a page leaves the screen.
    void setEndEditingHook(std::function<bool()> hook) { endEditingHook_ = std::move(hook); }
    // Replaces what stopManager does once it decided to end the application.
    void setQuitHook(std::function<void()> hook) { quitHook_ = std::move(hook); }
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
    void switchToDeviceSelection(bool startUp, Switch checks);
    void switchToRecognition(bool status, std::shared_ptr<const KUVOBluetoothDeviceData> info, int callerMode,
                             Switch checks);
    void switchToDevicePage(int target, bool status);
    void fillStatus(std::string (*text)(int mode, int usb, int lang));
    void runOnMainThread(std::function<void()> work);
    void showMessageBoxNow(uint64_t ticket, const QString& message, bool warning, const QString& cancel,
                           const QString& ok, int size);
    void hideMessageBoxNow(uint64_t ticket);
    void answerShownBox(vl::MessageBoxAnswer how);
    void actOnAnswer(int purpose, bool ok);
    void applyWindowState(const vl::WindowState& s);
    void connectWindow();
    void loadConfiguration();
    vl::TabModel navigationTabs() const;
    void selectTab(int index);
    void showTabPage(int index);
    bool openUrl(const QUrl& url);

    std::unique_ptr<VIDADedozurezEreraraMainWindow> window_;
    vl::PageSet pages_;
    std::array<DetailViewController*, 8> pageByMode_{};
    int shownMode_ = 0;

    mutable std::mutex dataMutex_;
    KUVOBluetoothDeviceData data_;

    vl::StatusStore status_;
    std::atomic<bool> statusWithWarning_{false};
    std::atomic<uint64_t> statusSeq_{0};
    vl::MessageBoxLedger ledger_;
    bool firstSheetShown_ = false;
    uint64_t shownSheetTicket_ = 0;
    int shownSheetPurpose_ = 0;
    vl::WindowState windowState_;

    QDialog* aboutSheet_ = nullptr;
    QLabel* aboutText_ = nullptr;
    QPushButton* aboutOKButton_ = nullptr;
    std::function<void()> languageSheetHandler_;
    std::function<void()> diagnosticLogHandler_;
    std::function<bool(const QUrl&)> urlOpener_;
    std::function<bool()> endEditingHook_;
    std::function<void()> quitHook_;
    int beeps_ = 0;
    // A close of the window asked for while an operation runs.
    CloseWhenIdle* closeWhenIdle_ = nullptr;
};
