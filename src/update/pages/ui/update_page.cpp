/*
 * Runs firmware update and restore as one cycle of states kept in fields_.state. Entering or
 * re-reading the page resets the last run's fields and starts a catalogue read; a button then
 * moves the state on to a download or to the update worker. While such a job runs, entries and
 * re-reads just redraw the controls. Each job sets its state and the controller's onProcessing
 * flag before the redraw, so the page is drawn as busy from the start. The controller may be null,
 * so app() is tested before use and appMode falls back to the page's own mode.
 */
#include "update/pages/ui/update_page.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "config/data_paths.h"
#include "core/product_rules.h"
#include "core/settings_tab_model.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "products/update_products.h"

using vl::TavkTexts;
using vl::UpdatePageTexts;

// A mode other than kModeFirmwareUpdate gives the restore page. Members are built in the order the
// class declares them, whatever order is written here, so a part that is handed another must be
// declared after it.
UpdateViewController::UpdateViewController(int mode, QWidget* parent)
    : vl::FirmwarePage(mode == vl::kModeFirmwareUpdate ? vl::kModeFirmwareUpdate : vl::kModeFirmwareRestore, parent),
      ui_(this, [this] { menuWillOpen(); }),
      shortcuts_(this, pageMode(), *this, ui_),
      sheet_(this),
      catalogue_(*this, fields_, *ui_.popUpLanguageFirmware),
      timer_(this, *this, fields_, ui_, catalogue_, sheet_),
      download_(this, *this, fields_, ui_, catalogue_, timer_),
      updateView_(this, *this, fields_, ui_, catalogue_, download_),
      restoreView_(this, *this, fields_, ui_, tabModel_, download_) {
    fields_.shared.updateProcessed = -1;  // no run to show before the first entry

    connect(ui_.btnBrowse, &QPushButton::clicked, this, &UpdateViewController::browseFirmware);
    connect(ui_.btnDownload, &QPushButton::clicked, this, &UpdateViewController::downloadFirmware);
    connect(ui_.btnUpdate, &QPushButton::clicked, this, &UpdateViewController::updateFirmware);
    connect(ui_.btnRestore, &QPushButton::clicked, this, &UpdateViewController::restoreFirmware);
    connect(ui_.btnNext, &QPushButton::clicked, this, [this] { moveToNext(); });
    connect(ui_.btnBack, &QPushButton::clicked, this, [this] { moveToBack(); });
    connect(ui_.btnCancelDownload, &QPushButton::clicked, this, &UpdateViewController::cancelDownload);
    // textChanged also fires when code sets or clears the path, so setFirmwareFile refreshes the
    // controls too, unless the text stays the same.
    connect(ui_.tfFirmwareFile, &QLineEdit::textChanged, this, &UpdateViewController::firmwareFileChanged);
    connect(sheet_.btnYes, &QPushButton::clicked, this, &UpdateViewController::yesButtonSelectedAt);
    connect(sheet_.btnNo, &QPushButton::clicked, this, &UpdateViewController::noButtonSelectedAt);

    // The layout is fixed here by the instance's own mode, while later refreshes and actions go by
    // the controller's current mode.
    if (pageMode() == vl::kModeFirmwareUpdate) {
        updateView_.buildUpdateLayout();
    } else {
        restoreView_.buildRestoreLayout();
    }
}

UpdateViewController::~UpdateViewController() {
    // Every thread ends before the fields it writes go: the download's and the
    // catalogue's (their parts wait for them), and the run's.
    download_.cancel();
    catalogue_.cancel();
    // Destroying a std::thread that is still joinable ends the program. This call does not ask the
    // run to stop; it blocks until the worker returns.
    joinUpdateWorker();
}

// ---------------------------------------------------------------------------- helpers

int UpdateViewController::appMode() const { return app() ? app()->mode() : pageMode(); }

// The line edit is the page's one store for the path. It is a widget, so read it on the main
// thread and hand the worker the resulting string.
std::string UpdateViewController::firmwareFile() const { return ui_.tfFirmwareFile->text().toStdString(); }
void UpdateViewController::setFirmwareFile(const std::string& path) {
    ui_.tfFirmwareFile->setText(QString::fromStdString(path));
}
int UpdateViewController::languageItemCount() const { return ui_.popUpLanguageFirmware->count(); }

void UpdateViewController::resizeEvent(QResizeEvent* event) {
    vl::FirmwarePage::resizeEvent(event);
    updateView_.relayout();
    restoreView_.relayout();
}

// ---------------------------------------------------------------------------- entry

bool UpdateViewController::jobRunning() const {
    // The catalogue-reading states are not counted as jobs, so a new entry may replace a read that
    // is still under way.
    const int st = fields_.state.load();
    return st == kDownloadingLatest || st == kUpdating || st == kDownloadingBackup || st == kRestoring;
}

// The timer's ticks bring the worker's outcome to the page, so a read started without the timer
// would never show.
void UpdateViewController::readCatalogue(int newState) {
    catalogue_.startCatalogueRead(newState);
    timer_.start();
}

// In update mode the file field is emptied and the firmware catalogue is read. In restore mode the
// backup is checked first: a usable one leads to the revisions read, a refused one leaves the page
// idle, unless a DFU restart is pending, which carries on with the restore at once.
void UpdateViewController::initializeObjectWithDefaultStatus(bool defaultStatus) {
    // A download or a run owns the page's fields until its end; an entry or a
    // re-read now would take the timer away from it.
    if (jobRunning()) {
        setControls();
        return;
    }
    fields_.writeDefaultStatus = defaultStatus;
    fields_.shared.updateProcessed = -1;
    fields_.shared.updateFinished = false;
    catalogue_.emptyLanguageLists();
    fields_.shared.setStatus(vl::StatusLines{});
    if (app()) {
        app()->setShowShortcuts(false);
        app()->reflectShortcuts();
    }
    fields_.newUpdateFound = false;
    if (appMode() == vl::kModeFirmwareUpdate) {
        catalogue_.resetLatest(true);
        ui_.tfFirmwareFile->clear();
        readCatalogue(kReadingFirmware);
        return;
    }
    // Set before the refresh because reading the backup can only clear it; otherwise one refused
    // backup would block every later entry.
    fields_.restorePossible = true;
    tabModel_ = vl::TabModel{};
    if (app()) app()->state().listTabsOpened = false;
    if (app()) app()->state().onProcessing = true;
    refreshBoth();  // reads the backup; clears restorePossible when it is not usable
    fields_.state = kIdle;
    if (restorePossible()) {
        readCatalogue(kReadingRevisions);
    } else {
        // No catalogue read follows on this path, so the busy flag is taken back here and the page
        // drawn again without it.
        if (app()) app()->state().onProcessing = false;
        refreshBoth();
        if (app() && app()->state().isRestartDFU()) {
            fields_.newUpdateFound = false;
            // A restart takes its file from the controller's state and needs no download, so it
            // can go on without a usable backup: the state moves from kIdle to kRestoring.
            restoreFirmware();
        }
    }
    fillTabModelFromBackup();
}

// Must run after refreshBoth, which reads the backup used here. Without a record a
// default-constructed one stands in, and without a controller the FM flag counts as 0.
void UpdateViewController::fillTabModelFromBackup() {
    vl::resetTabModel(tabModel_);
    const std::optional<vl::SettingsBackupInfo>& backupInfo = fields_.backupInfo;
    const KUVOBluetoothDeviceData backup =
        (backupInfo && backupInfo->record) ? *backupInfo->record : KUVOBluetoothDeviceData{};
    vl::fillTabModel(tabModel_, backup.deviceRecognized(), backup.deviceVersionMajor(), backup.deviceVersionMinor(),
                     app() ? app()->state().fmRadioShowAndHide.load() : 0);
}

// A lighter entry: it keeps the chosen file, the status lines and the tab model, and does not take
// up a pending restart. An empty language pop-up means there is no earlier list to renew, so the
// controls are just redrawn.
void UpdateViewController::readLatest() {
    if (ui_.popUpLanguageFirmware->count() == 0 || jobRunning()) {
        setControls();
        return;
    }
    fields_.shared.updateProcessed = -1;
    fields_.shared.updateFinished = false;
    catalogue_.emptyLanguageLists();
    if (appMode() == vl::kModeFirmwareUpdate) {
        catalogue_.resetLatest(false);
        readCatalogue(kReadingFirmware);
        return;
    }
    fields_.restorePossible = true;
    if (app()) app()->state().onProcessing = true;
    refreshBoth();
    fields_.state = kIdle;
    if (!restorePossible()) {
        if (app()) app()->state().onProcessing = false;
        refreshBoth();
        return;
    }
    readCatalogue(kReadingRevisions);
}

void UpdateViewController::endTarnelUpdate() {
    fields_.shared.updateProcessed = 100;
    fields_.shared.checkTarnelUpdateComplete = true;
    // Stored last and with release order, so a reader that sees the flag through an acquire load
    // also sees the 100 percent and the completion flag written above.
    fields_.shared.updateFinished.store(true, std::memory_order_release);
}

// ---------------------------------------------------------------------------- actions

std::optional<std::filesystem::path> UpdateViewController::chooseSaveLocation(const QString& proposedName) {
    // The dialog returns an empty path when the user cancels; callers take nullopt as a request to
    // stop.
    const QString path = QFileDialog::getSaveFileName(window(), QString(), proposedName);
    if (path.isEmpty()) return std::nullopt;
    return std::filesystem::path(path.toStdString());
}

std::optional<std::filesystem::path> UpdateViewController::chooseFirmwareFile() {
    const QString path = QFileDialog::getOpenFileName(window());
    if (path.isEmpty()) return std::nullopt;
    return std::filesystem::path(path.toStdString());
}

void UpdateViewController::browseFirmware() {
    if (app() && app()->state().onProcessing.load()) return;
    const auto chosen = chooseFirmwareFile();
    if (!chosen) return;
    ui_.tfFirmwareFile->setText(QString::fromStdString(chosen->string()));
    writeStatus([](int i) { return UpdatePageTexts::tavk_string_press_update_button_in(i); }, false);
    fields_.shared.updateProcessed = -1;
    fields_.shared.updateFinished = false;
    // Needed although setText may already have refreshed the controls: that refresh came before
    // the status and progress were reset, and picking the same path again sends no textChanged at
    // all.
    setControls();
}

void UpdateViewController::downloadFirmware() {
    if (appMode() != vl::kModeFirmwareUpdate) return;
    // Has to come before downloadFileName, which gives the file chosen here for the selected
    // language.
    catalogue_.chooseSelectedFile();
    const std::string& fileName = catalogue_.downloadFileName();
    if (fileName.empty()) return;  // nothing the catalogue named
    // Just the last part of the catalogue's name is proposed: "a/b/x.img" becomes "x.img", so its
    // folders do not end up in the save dialog.
    const std::string proposed = std::filesystem::path(fileName).filename().string();
    const auto chosen = chooseSaveLocation(QString::fromStdString(proposed));
    if (!chosen) return;
    if (app()) {
        // Mode and USB status are read once, so the text built for each language describes the
        // same moment even if the status changes in between.
        const int mode = app()->mode();
        const int usb = app()->state().usbStatus.load();
        writeStatus(
            [&](int i) {
                return vl::formatText("%@ %@", {TavkTexts::tavk_status_processing_usb_in(mode, usb, i).value_or(""),
                                                UpdatePageTexts::tavk_string_about_to_download_latest_firmware_in(i)});
            },
            false);
    }
    // From here jobRunning is true, so an entry or re-read cannot reset the fields under the
    // download. A cancelled dialog has already returned above, with state and status untouched.
    fields_.state = kDownloadingLatest;
    if (app()) app()->state().onProcessing = true;
    refreshBoth();
    download_.downloadFirmwareFromServer(*chosen);
}

void UpdateViewController::joinUpdateWorker() {
    if (workerThread_.joinable()) workerThread_.join();
}

// The previous thread is joined first because assigning to a std::thread that is still joinable
// ends the program. The join returns at once if no worker was started or it was joined before.
void UpdateViewController::startUpdateWorker() {
    joinUpdateWorker();
    // Every field the timer tests is set before the worker starts, so a tick
    // that comes before the worker's own first stores sees a fresh run.
    vl::UpdateWorkerShared& shared = fields_.shared;
    shared.updateFinished.store(false, std::memory_order_release);
    shared.updateProcessed = 0;
    shared.addUpdateProcessed = 0;
    shared.updateTimerProcessed = 0;
    shared.updateTimerProcessTime = 0;
    shared.updateTimerPercentToProcess = 0;
    // Failure is the starting value, so a run that ends without storing a result of its own reads
    // as failed.
    shared.updateRestoreError = vl::kUpdateFailed;
    if (!app()) return;
    // The worker gets the address of workerTexts_, which must therefore outlive the thread; the
    // join in the destructor sees to that.
    workerThread_ = vl::startUpdateWorker(*app(), shared, firmwareFile(), &workerTexts_);
}

// In restore mode this starts no run; it hands over to the controller's
// setFirmwareUpdateWithStatus. In update mode the file and language come from the page, or from
// the controller's state when a DFU restart is pending.
void UpdateViewController::updateFirmware() {
    if (appMode() == vl::kModeFirmwareRestore) {
        if (app()) app()->setFirmwareUpdateWithStatus(true);
        return;
    }
    fields_.state = kUpdating;
    if (app()) app()->state().onProcessing = true;
    refreshBoth();
    if (app() && app()->state().isRestartDFU()) {
        setFirmwareFile(app()->state().strRestartDFUFirmwareFile.get());
        const int index = app()->state().indexRestartDFUFirmwareLanguage.load();
        // The stored index may not fit the present list. With three languages, 0 to 2 are taken,
        // while -1 or 3 leaves the selection as it is.
        if (index >= 0 && index < ui_.popUpLanguageFirmware->count()) ui_.popUpLanguageFirmware->setCurrentIndex(index);
    } else if (app() && ui_.popUpLanguageFirmware->count() > 0) {
        app()->state().strLanguageFirmware.set(catalogue_.selectedLanguage());
    }
    timer_.start();
    startUpdateWorker();
}

// There are two ways through. A pending DFU restart already has its file, so the worker starts
// here. Otherwise the state is kDownloadingBackup and the method ends by starting the download,
// without starting the worker itself. In update mode it just hands over to the controller.
void UpdateViewController::restoreFirmware() {
    if (appMode() == vl::kModeFirmwareUpdate) {
        if (app()) app()->setFirmwareRestoreWithStatus(true);
        return;
    }
    vl::AppControllerInterface* a = app();
    if (!a) return;
    const bool restart = a->state().isRestartDFU();
    fields_.state = restart ? kRestoring : kDownloadingBackup;
    fields_.shared.updateFinished = false;
    fields_.shared.updateProcessed = -1;
    a->state().onProcessing = true;
    a->setStatus_withWarning(a->getStatusProcessing(), false);
    refreshBoth();
    const int mode = a->mode();
    const int usb = a->state().usbStatus.load();
    writeStatus(
        [&](int i) {
            return vl::formatText("%@ %@", {TavkTexts::tavk_status_processing_usb_in(mode, usb, i).value_or(""),
                                            UpdatePageTexts::tavk_string_about_to_download_backup_firmware_in(i)});
        },
        false);
    if (restart) {
        setFirmwareFile(a->state().strRestartDFUFirmwareFile.get());
        const int index = a->state().indexRestartDFUFirmwareLanguage.load();
        if (index >= 0 && index < ui_.popUpLanguageFirmware->count()) ui_.popUpLanguageFirmware->setCurrentIndex(index);
        // Drawn again because the file and language were replaced after the first refresh.
        refreshBoth();
        fields_.state = kRestoring;
        // Worker and timer may start in either order: the timer ticks on the main thread, so no
        // tick can run until this method has returned.
        startUpdateWorker();
        timer_.start();
        return;
    }
    if (ui_.popUpLanguageFirmware->count() > 0) {
        a->state().strLanguageFirmware.set(catalogue_.selectedLanguage());
        // The download call below is given just the place to save to, so the file to fetch has to
        // be chosen beforehand.
        catalogue_.chooseSelectedFile();
    }
    const auto internalName = vl::productInternalName(a->state().deviceTarget.load());
    if (!internalName) {
        // The state and the busy flag are already set, so a bare return would leave the page
        // waiting for a download that never started. A product without an internal name therefore
        // ends as a failed download.
        download_.downloadFailed(true, false, false);
        return;
    }
    // The user is not asked for a place: an internal name "abc" gives abc.img in the archive
    // folder, the same path on each restore of that product.
    download_.downloadFirmwareFromServer(vl::archiveFolder() / (std::string(*internalName) + ".img"));
}

void UpdateViewController::cancelDownload() { download_.cancel(); }

void UpdateViewController::firmwareFileChanged() { setControls(); }

void UpdateViewController::yesButtonSelectedAt() {
    if (ui_.popUpLanguageFirmware->count() > 0) {
        // The sheet's index is used directly in the pop-up, so both lists must keep the same
        // order. It is set before downloadFirmware, which picks the file by the pop-up's
        // selection.
        ui_.popUpLanguageFirmware->setCurrentIndex(sheet_.selectedVariant());
        if (app()) app()->state().strLanguageFirmware.set(catalogue_.selectedLanguage());
    }
    sheet_.hide();
    downloadFirmware();
}

void UpdateViewController::noButtonSelectedAt() {
    sheet_.hide();
    fields_.newUpdateFound = false;
}

void UpdateViewController::menuWillOpen() {
    vl::AppControllerInterface* a = app();
    if (a && a->state().listTabsOpened.load()) {
        // Cleared before the call, so code reached from closeListTabs already sees the list as
        // closed.
        a->state().listTabsOpened = false;
        a->closeListTabs();
    }
}

void UpdateViewController::moveToBack() {
    if (app()) app()->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
}

// The first match wins: a product that passes the new-device test goes to device selection even if
// it is also in a speed-dial set. Products in neither group go to the general settings. One copy
// of the record serves both tests, so they judge the same data.
void UpdateViewController::moveToNext() {
    vl::AppControllerInterface* a = app();
    if (!a) return;
    const int t = a->state().deviceTarget.load();
    const KUVOBluetoothDeviceData d = a->dataCopy();
    if (vl::UpdatePageShortcuts::isNewDeviceCaptionProduct(a->state().usbStatus.load(), t, d)) {
        a->setDeviceSelection();
    } else if (vl::inCodes(t, vl::kSpeedDialNextProducts) ||
               vl::inFirmwareBoundSet(vl::kSpeedDialFirstBeforeFirmwareProducts, t, d)) {
        a->setDeviceSettingsSpeedDialWithStatus(true);
    } else {
        a->setDeviceSettingsWithStatus(true);
    }
}

// ---------------------------------------------------------------------------- refresh

void UpdateViewController::setControls() {
    // Shortcuts are refreshed in both modes; the controller's mode then picks the view, whichever
    // instance was asked.
    setShortcuts();
    if (appMode() == vl::kModeFirmwareUpdate) {
        updateView_.setControlsFirmwareUpdate();
    } else {
        restoreView_.setControlsFirmwareRestore();
    }
}

void UpdateViewController::setShortcuts() { shortcuts_.setShortcuts(); }
