#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "page_base/page_roles.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/pages/ui/firmware_download.h"
#include "update/pages/ui/new_firmware_sheet.h"
#include "update/pages/ui/restore_page_view.h"
#include "update/pages/ui/update_page_catalogue.h"
#include "update/pages/ui/update_page_controls.h"
#include "update/pages/ui/update_page_fields.h"
#include "update/pages/ui/update_page_host.h"
#include "update/pages/ui/update_page_shortcuts.h"
#include "update/pages/ui/update_page_texts.h"
#include "update/pages/ui/update_page_timer.h"
#include "update/pages/ui/update_page_view.h"

class QResizeEvent;

// The firmware update page (mode 5) and the firmware restore page (mode 6): two
// instances of one class. Every operation branches on the controller's current
// mode, not on the instance it is sent to.
//
// The page answers the page protocol and the user's actions and hands the
// rest to its parts: the catalogue read, the download, the 1-second timer, the
// new-firmware sheet, the captions and keys, and the refresh of each page.
//
// Threads: the catalogue worker and the update worker run on threads of their
// own and write only atomics and lock-guarded copies (CatalogueWorker's outcome,
// UpdateWorkerShared). The page's repeating 1-second timer on the main thread
// reads them and is the only code that touches widgets. The download runs on
// AsyncDownload's thread and is polled by a short main-thread timer.
class UpdateViewController : public vl::FirmwarePage, private vl::UpdatePageHost {
    Q_OBJECT
public:
    using State = vl::UpdatePageFields::State;
    using enum vl::UpdatePageFields::State;

    explicit UpdateViewController(int mode, QWidget* parent = nullptr);
    ~UpdateViewController() override;

    // ---- Page protocol -------------------------------------------------------------
    void initializeObjectWithDefaultStatus(bool defaultStatus) override;
    void readLatest() override;
    void setControls() override;
    void setShortcuts() override;
    void setControlsFirmwareRestore() override { restoreView_.setControlsFirmwareRestore(); }
    bool restorePossible() const override { return fields_.restorePossible.load(std::memory_order_acquire); }
    void endTarnelUpdate() override;
    void moveToNext() override;
    void moveToBack() override;

    // ---- Actions -------------------------------------------------------------------
    void browseFirmware();
    void downloadFirmware();
    void updateFirmware() override;
    void restoreFirmware() override;
    // The Cancel button shown while a download runs: the download ends, the
    // file in place stays as it was.
    void cancelDownload();
    void firmwareFileChanged();
    void yesButtonSelectedAt();
    void noButtonSelectedAt();
    // The language pop-up's list is about to open: an open settings-tab list closes.
    void menuWillOpen();

    // The 1-second heartbeat (also called directly by tests, one call a tick).
    void timerMethodUpdate() { timer_.timerMethodUpdate(); }

    // ---- Texts ---------------------------------------------------------------------
    static std::optional<std::string> tavk_string_message_for_in(const char* message, int product, int language) {
        return vl::UpdatePageTexts::tavk_string_message_for_in(message, product, language);
    }

    // ---- What tests and the controller read ----------------------------------------
    int state() const { return fields_.state.load(std::memory_order_acquire); }
    vl::UpdateWorkerShared& shared() { return fields_.shared; }
    bool newUpdateFound() const { return fields_.newUpdateFound; }
    bool timerActive() const { return timer_.active(); }
    bool downloadRunning() const { return download_.running(); }
    bool sheetShown() const { return sheet_.shown(); }
    std::string firmwareFile() const;
    void setFirmwareFile(const std::string& path);
    const vl::CatalogueLookup& latest() const { return catalogue_.latest(); }
    int languageItemCount() const;
    void selectSheetLanguageItem(int index) { sheet_.selectVariant(index); }
    // Download progress for the display: bytes so far and announced (-1 unknown).
    uint64_t downloadReceived() const { return download_.received(); }
    int64_t downloadExpected() const { return download_.expected(); }
    void setDownloadLimits(const vl::FirmwareDownload::Limits& limits) { download_.setLimits(limits); }
    std::optional<vl::SettingsBackupInfo> lastBackupInfo() const { return fields_.backupInfo; }

    // Widgets, for tests and screenshots.
    QPushButton* btnUpdate() const { return ui_.btnUpdate; }
    QPushButton* btnRestore() const { return ui_.btnRestore; }
    QPushButton* btnDownload() const { return ui_.btnDownload; }
    QPushButton* btnBrowse() const { return ui_.btnBrowse; }
    QPushButton* btnNext() const { return ui_.btnNext; }
    QPushButton* btnBack() const { return ui_.btnBack; }
    QPushButton* btnCancelDownload() const { return ui_.btnCancelDownload; }
    QLabel* tfLatestVersion() const { return ui_.tfLatestVersion; }
    QProgressBar* piProcessing() const { return ui_.piProcessing; }
    QProgressBar* piProcessingCircular() const { return ui_.piProcessingCircular; }
    QLabel* tfProcessing() const { return ui_.tfProcessing; }
    QLabel* lblUpdateVoicePromptInformation() const { return ui_.lblUpdateVoicePromptInformation; }
    QComboBox* popUpLanguageFirmware() const { return ui_.popUpLanguageFirmware; }
    QDialog* sheetNewUpdateFound() const { return sheet_.sheetNewUpdateFound; }
    QLabel* tfCurrentVersion() const { return sheet_.tfCurrentVersion; }
    QLabel* tfNewVersion() const { return sheet_.tfNewVersion; }
    QLabel* lblCurrentVersion() const { return sheet_.lblCurrentVersion; }
    QLabel* lblNewVersion() const { return sheet_.lblNewVersion; }
    QLabel* imgNewUpdate() const { return sheet_.imgNewUpdate; }
    // The restore page's rows (index 0 to 5 for rows 1 to 6) and preview table.
    QLabel* lblBackupFirmwareInformation() const { return ui_.lblBackupFirmwareInformation; }
    QLabel* lblRestoredVersion() const { return ui_.lblRestoredVersion; }
    QLabel* tfRestoredVersion() const { return ui_.tfRestoredVersion; }
    QLabel* lblRestoredDate() const { return ui_.lblRestoredDate; }
    QLabel* tfRestoredDate() const { return ui_.tfRestoredDate; }
    QLabel* lblRestoredData(int index) const { return restoreView_.lblRestoredData(index); }
    QLabel* tfRestoredData(int index) const { return restoreView_.tfRestoredData(index); }
    QLabel* lblRestoreLanguageVoicePrompt() const { return ui_.lblRestoreLanguageVoicePrompt; }
    vl::RestorePreviewView* tableViewRestore() const { return restoreView_.tableViewRestore(); }
    QFrame* scrollViewRestore() const { return restoreView_.scrollViewRestore(); }
    QLabel* tfPercent() const { return ui_.tfPercent; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Seams for the dialogs and the worker (tests replace them).
    virtual std::optional<std::filesystem::path> chooseSaveLocation(const QString& proposedName);
    virtual std::optional<std::filesystem::path> chooseFirmwareFile();
    // Starts threadMethodUpdate on a thread of its own with the page's file.
    void startUpdateWorker() override;
    // Waits for the last update worker thread (it ends right after updateFinished).
    void joinUpdateWorker() override;

private:
    // ---- What the parts ask of the page --------------------------------------------
    vl::AppControllerInterface* app() const override { return appController(); }
    int appMode() const override;
    int language() const override { return languageManager(); }

    // A download or a run owns the page's fields until its end.
    bool jobRunning() const;
    // Enters the catalogue phase `newState` and starts the read and the timer.
    void readCatalogue(int newState);
    // The restore page's tabs follow the backed-up record (empty without one).
    void fillTabModelFromBackup();

    // The parts, in the order they are built: each is handed the ones before it.
    vl::UpdatePageFields fields_;
    vl::UpdatePageControls ui_;
    vl::UpdatePageShortcuts shortcuts_;
    vl::NewFirmwareSheet sheet_;
    vl::UpdatePageCatalogue catalogue_;
    vl::UpdatePageTimer timer_;
    vl::FirmwareDownload download_;
    vl::UpdatePageView updateView_;
    vl::RestorePageView restoreView_;

    std::thread workerThread_;
    vl::UpdatePageWorkerTexts workerTexts_;
};
