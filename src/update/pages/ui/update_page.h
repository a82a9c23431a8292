#pragma once
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/ui/page_base/page_roles.h"
#include "app/net/https_client.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/update_worker.h"
#include "update/pages/backup_reading.h"
#include "update/pages/catalogue_worker.h"
#include "update/pages/firmware_catalogue.h"
#include "update/pages/ui/update_page_texts.h"

class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QResizeEvent;
class QTimer;
namespace vl::ui {
class PageCanvas;
}

namespace vl {
class ElidedLabel;
class RestorePreviewView;
struct RestoreLayout;
}

// The firmware update page (mode 5) and the firmware restore page (mode 6): two
// instances of one class. Every operation branches on the controller's current
// mode, not on the instance it is sent to.
//
// Threads: the catalogue worker and the update worker run on threads of their
// own and write only atomics and lock-guarded copies (CatalogueWorker's outcome,
// UpdateWorkerShared). The page's repeating 1-second timer on the main thread
// reads them and is the only code that touches widgets. The download runs on
// AsyncDownload's thread and is polled by a short main-thread timer.
class UpdateViewController : public vl::FirmwarePage {
    Q_OBJECT
public:
    // `UpdatePageState`.
    enum State : int {
        kIdle = 0,
        kReadingFirmware = 1,
        kDownloadingLatest = 2,
        kUpdating = 3,
        kReadingRevisions = 4,
        kDownloadingBackup = 5,
        kRestoring = 6,
    };

    explicit UpdateViewController(int mode, QWidget* parent = nullptr);
    ~UpdateViewController() override;

    // ---- Page protocol -------------------------------------------------------------
    void initializeObjectWithDefaultStatus(bool defaultStatus) override;
    void readLatest() override;
    void setControls() override;
    void setShortcuts() override;
    void setControlsFirmwareRestore() override;
    bool restorePossible() const override { return restorePossible_.load(std::memory_order_acquire); }
    void endTarnelUpdate() override;
    void moveToNext() override;
    void moveToBack() override;

    // ---- Actions -------------------------------------------------------------------
    void browseFirmware();
    void downloadFirmware();
    void updateFirmware();
    void restoreFirmware();
    void firmwareFileChanged();
    void yesButtonSelectedAt();
    void noButtonSelectedAt();
    // The language pop-up's list is about to open: an open settings-tab list closes.
    void menuWillOpen();

    // The 1-second heartbeat (also called directly by tests, one call a tick).
    void timerMethodUpdate();

    // ---- Texts ---------------------------------------------------------------------
    static std::optional<std::string> tavk_string_message_for_in(const char* message, int product, int language) {
        return vl::UpdatePageTexts::tavk_string_message_for_in(message, product, language);
    }

    // ---- What tests and the controller read ----------------------------------------
    int state() const { return state_.load(std::memory_order_acquire); }
    vl::UpdateWorkerShared& shared() { return shared_; }
    bool newUpdateFound() const { return newUpdateFound_; }
    bool timerActive() const;
    bool downloadRunning() const { return downloadTimerActive(); }
    bool sheetShown() const;
    std::string firmwareFile() const;
    void setFirmwareFile(const std::string& path);
    const vl::CatalogueLookup& latest() const { return latest_; }
    int languageItemCount() const;
    void selectLanguageItem(int index);
    void selectSheetLanguageItem(int index);
    // Download progress for the display: bytes so far and announced (-1 unknown).
    uint64_t downloadReceived() const;
    int64_t downloadExpected() const;
    std::optional<vl::SettingsBackupInfo> lastBackupInfo() const { return backupInfo_; }

    // Widgets, for tests and screenshots.
    QPushButton* btnUpdate() const { return btnUpdate_; }
    QPushButton* btnRestore() const { return btnRestore_; }
    QPushButton* btnDownload() const { return btnDownload_; }
    QPushButton* btnBrowse() const { return btnBrowse_; }
    QPushButton* btnNext() const { return btnNext_; }
    QPushButton* btnBack() const { return btnBack_; }
    QLabel* tfLatestVersion() const { return tfLatestVersion_; }
    QProgressBar* piProcessing() const { return piProcessing_; }
    QProgressBar* piProcessingCircular() const { return piProcessingCircular_; }
    QLabel* tfProcessing() const { return tfProcessing_; }
    QLabel* lblUpdateVoicePromptInformation() const { return lblUpdateVoicePromptInformation_; }
    QComboBox* popUpLanguageFirmware() const { return popUpLanguageFirmware_; }
    QDialog* sheetNewUpdateFound() const { return sheetNewUpdateFound_; }
    QLabel* tfCurrentVersion() const { return tfCurrentVersion_; }
    QLabel* tfNewVersion() const { return tfNewVersion_; }
    QLabel* lblCurrentVersion() const { return lblCurrentVersion_; }
    QLabel* lblNewVersion() const { return lblNewVersion_; }
    QLabel* imgNewUpdate() const { return imgNewUpdate_; }
    // The restore page's rows (index 0 to 5 for rows 1 to 6) and preview table.
    QLabel* lblBackupFirmwareInformation() const { return lblBackupFirmwareInformation_; }
    QLabel* lblRestoredVersion() const { return lblRestoredVersion_; }
    QLabel* tfRestoredVersion() const { return tfRestoredVersion_; }
    QLabel* lblRestoredDate() const { return lblRestoredDate_; }
    QLabel* tfRestoredDate() const { return tfRestoredDate_; }
    QLabel* lblRestoredData(int index) const;
    QLabel* tfRestoredData(int index) const;
    QLabel* lblRestoreLanguageVoicePrompt() const { return lblRestoreLanguageVoicePrompt_; }
    vl::RestorePreviewView* tableViewRestore() const { return tableViewRestore_; }
    QFrame* scrollViewRestore() const { return scrollViewRestore_; }
    QLabel* tfPercent() const { return tfPercent_; }

    // The new-device caption rule shared by Next's caption and its action.
    static bool isNewDeviceCaptionProduct(int usbStatus, int deviceTarget, const KUVOBluetoothDeviceData& record);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Seams for the dialogs and the worker (tests replace them).
    virtual std::optional<std::filesystem::path> chooseSaveLocation(const QString& proposedName);
    virtual std::optional<std::filesystem::path> chooseFirmwareFile();
    // Starts threadMethodUpdate on a thread of its own with the page's file.
    virtual void startUpdateWorker();
    // Waits for the last update worker thread (it ends right after updateFinished).
    void joinUpdateWorker();

private:
    // Sets a frame given from the canvas's bottom edge (x, y, width, height).
    void place(QWidget* w, int x, int yFromBottom, int width, int height);
    int appMode() const;
    bool jobRunning() const;
    int language() const;
    vl::AppControllerInterface* app() const { return appController(); }
    void buildUpdateLayout();
    void buildRestoreLayout();
    void buildSheet();
    void emptyLanguageLists();
    void startCatalogueRead(int newState);
    void applyCatalogueOutcome();
    void startTimer();
    void stopTimer();
    void refreshBoth();
    void writeStatus(const std::function<std::string(int)>& line, bool warning);
    void setShortcutsFirmwareUpdate();
    void applyKeyEquivalents();
    void setShortcutsFirmwareRestore();
    void setControlsFirmwareUpdate();
    void readBackup();
    // The restore page: the backup's rows, the layout and its frames in the page box.
    int restoreSelectedTab() const;
    void writeBackupRows();
    void applyRestoreLayout(const vl::RestoreLayout& layout);
    void placeRestoreFrames();
    void reloadRestoreTable();

    // Timer phases.
    void offerNewFirmware();
    void runStep();
    void handOver();
    void endRestoreCatalogue();

    // Download.
    void downloadFirmwareFromServer();
    void pollDownload();
    void downloadFailed(bool cannotCreate, bool cannotOpen, bool cannotConnect);
    bool downloadTimerActive() const;
    std::string selectedLanguage() const;
    std::string selectedFileName() const;
    std::string downloadUrlFor(const std::string& fileName) const;

    // ---- Shared with the workers ---------------------------------------------------
    std::atomic<int> state_{kIdle};
    vl::UpdateWorkerShared shared_;
    std::atomic<bool> restorePossible_{false};
    std::unique_ptr<vl::ui::PageCanvas> canvas_;  // the update page's placement in its box
    std::unique_ptr<vl::CatalogueWorker> catalogue_;
    std::unique_ptr<vl::net::AsyncDownload> download_;
    std::thread workerThread_;
    vl::UpdatePageWorkerTexts workerTexts_;

    // ---- Main thread only ----------------------------------------------------------
    bool writeDefaultStatus_ = false;
    bool checkNewUpdate_ = true;
    bool newUpdateFound_ = false;
    bool catalogueApplied_ = true;
    bool addressInSettingsKeyRange_ = false;
    vl::CatalogueLookup latest_;
    std::vector<std::string> arrFileNamesLatestVersion_;
    std::vector<std::string> arrLanguageFirmware_;
    std::filesystem::path localPathLatestVersion_;
    std::string downloadFileName_;
    std::optional<vl::SettingsBackupInfo> backupInfo_;
    bool catalogueReplied_ = false;  // the last catalogue read got a catalogue from the server
    int restoreLayoutIndex_ = 0;
    bool restoreInformationShown_ = false;

    QTimer* timer_ = nullptr;
    QTimer* downloadTimer_ = nullptr;

    QLabel* lblFirmwareFile_ = nullptr;
    QLineEdit* tfFirmwareFile_ = nullptr;
    QPushButton* btnBrowse_ = nullptr;
    QPushButton* btnDownload_ = nullptr;
    QComboBox* popUpLanguageFirmware_ = nullptr;
    QLabel* tfLatestVersion_ = nullptr;
    QLabel* lblUpdateLanguageVoicePrompt_ = nullptr;
    QLabel* lblRestoreLanguageVoicePrompt_ = nullptr;
    QLabel* lblUpdateVoicePromptInformation_ = nullptr;
    QLabel* lblBackupFirmwareInformation_ = nullptr;
    QLabel* lblRestoredVersion_ = nullptr;
    QLabel* tfRestoredVersion_ = nullptr;
    QLabel* lblRestoredDate_ = nullptr;
    QLabel* tfRestoredDate_ = nullptr;
    std::array<QLabel*, 6> lblRestoredData_{};
    std::array<vl::ElidedLabel*, 6> tfRestoredData_{};
    QFrame* scrollViewRestore_ = nullptr;
    vl::RestorePreviewView* tableViewRestore_ = nullptr;
    QProgressBar* piProcessingCircular_ = nullptr;
    QProgressBar* piProcessing_ = nullptr;
    QLabel* tfProcessing_ = nullptr;
    QLabel* tfPercent_ = nullptr;
    QPushButton* btnUpdate_ = nullptr;
    QPushButton* btnRestore_ = nullptr;
    QPushButton* btnNext_ = nullptr;
    QPushButton* btnBack_ = nullptr;

    QDialog* sheetNewUpdateFound_ = nullptr;
    QLabel* lblNewUpdateInformation_ = nullptr;
    QLabel* lblCurrentVersion_ = nullptr;
    QLabel* tfCurrentVersion_ = nullptr;
    QLabel* lblNewVersion_ = nullptr;
    QLabel* tfNewVersion_ = nullptr;
    QLabel* lblNewUpdateFoundLanguageVoicePrompt_ = nullptr;
    QComboBox* popUpLanguageFirmwareSheet_ = nullptr;
    QPushButton* btnYes_ = nullptr;
    QPushButton* btnNo_ = nullptr;
    QLabel* imgNewUpdate_ = nullptr;
};
