#include "update/pages/ui/update_page.h"

#include <unistd.h>

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "app/net/server_base.h"
#include "app/product_rules.h"
#include "app/ui/page_base/page_layout.h"
#include "app/texts/controller_texts.h"
#include "app/texts/format_text.h"
#include "app/texts/product_catalogue.h"
#include "config/data_paths.h"
#include "link/link_log.h"
#include "products/update_products.h"
#include "resources/product_pixmap.h"
#include "settings/settings_tab_model.h"
#include "update/pages/backup_reading.h"
#include "update/pages/update_progress.h"

using vl::TavkTexts;
using vl::UpdatePageTexts;

namespace {

// Page geometry: the frames the refresh sets are given from the bottom edge
// of a canvas of this size.
constexpr int kPageWidth = 525;
constexpr int kPageHeight = 260;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

std::string dec(long long v) { return vl::decimalText(v); }

// Firmware downloads are bounded: no headset image comes near this.
constexpr uint64_t kMaxFirmwareBytes = 64ull << 20;

// The language pop-up tells the page when its list opens, so the controller's
// settings-tab list can close first (menuWillOpen).
class LanguagePopUp final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> willOpen;
    void showPopup() override {
        if (willOpen) willOpen();
        QComboBox::showPopup();
    }
};

void setOrange(QLabel* label, bool orange) {
    label->setStyleSheet(orange ? QStringLiteral("color: rgb(230, 120, 0);") : QStringLiteral("color: black;"));
}

}  // namespace

UpdateViewController::UpdateViewController(int mode, QWidget* parent)
    : vl::FirmwarePage(mode == vl::kModeFirmwareUpdate ? vl::kModeFirmwareUpdate : vl::kModeFirmwareRestore,
                       parent) {
    // The update page fills the page box, its frames placed from the canvas;
    // the restore page keeps the canvas's size.
    if (pageMode() == vl::kModeFirmwareUpdate)
        canvas_ = std::make_unique<vl::ui::PageCanvas>(this, QSize(kPageWidth, kPageHeight));
    else
        setFixedSize(kPageWidth, kPageHeight);
    shared_.updateProcessed = -1;  // no run to show before the first entry
    lblFirmwareFile_ = new QLabel(this);
    tfFirmwareFile_ = new QLineEdit(this);
    btnBrowse_ = new QPushButton(this);
    btnDownload_ = new QPushButton(this);
    auto* popUp = new LanguagePopUp(this);
    popUp->willOpen = [this] { menuWillOpen(); };
    popUpLanguageFirmware_ = popUp;
    tfLatestVersion_ = new QLabel(this);
    lblUpdateLanguageVoicePrompt_ = new QLabel(this);
    lblRestoreLanguageVoicePrompt_ = new QLabel(this);
    lblUpdateVoicePromptInformation_ = new QLabel(this);
    lblBackupFirmwareInformation_ = new QLabel(this);
    lblRestoredVersion_ = new QLabel(this);
    tfRestoredVersion_ = new QLabel(this);
    lblRestoredDate_ = new QLabel(this);
    tfRestoredDate_ = new QLabel(this);
    piProcessingCircular_ = new QProgressBar(this);
    piProcessing_ = new QProgressBar(this);
    tfProcessing_ = new QLabel(this);
    tfPercent_ = new QLabel(QStringLiteral("%"), this);
    btnUpdate_ = new QPushButton(this);
    btnRestore_ = new QPushButton(this);
    btnNext_ = new QPushButton(this);
    btnBack_ = new QPushButton(this);

    piProcessing_->setRange(0, 100);
    piProcessing_->setTextVisible(false);
    // The number stands right against its "%".
    tfProcessing_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    piProcessingCircular_->setTextVisible(false);
    piProcessingCircular_->setRange(0, 100);
    piProcessingCircular_->setValue(0);
    lblUpdateVoicePromptInformation_->setWordWrap(false);
    lblUpdateVoicePromptInformation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &UpdateViewController::timerMethodUpdate);
    downloadTimer_ = new QTimer(this);
    downloadTimer_->setInterval(100);
    connect(downloadTimer_, &QTimer::timeout, this, &UpdateViewController::pollDownload);

    connect(btnBrowse_, &QPushButton::clicked, this, &UpdateViewController::browseFirmware);
    connect(btnDownload_, &QPushButton::clicked, this, &UpdateViewController::downloadFirmware);
    connect(btnUpdate_, &QPushButton::clicked, this, &UpdateViewController::updateFirmware);
    connect(btnRestore_, &QPushButton::clicked, this, &UpdateViewController::restoreFirmware);
    connect(btnNext_, &QPushButton::clicked, this, [this] { moveToNext(); });
    connect(btnBack_, &QPushButton::clicked, this, [this] { moveToBack(); });
    connect(tfFirmwareFile_, &QLineEdit::textChanged, this, &UpdateViewController::firmwareFileChanged);

    const bool updatePage = pageMode() == vl::kModeFirmwareUpdate;
    applyKeyEquivalents();
    auto* language = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    language->setContext(Qt::WidgetWithChildrenShortcut);
    connect(language, &QShortcut::activated, this, [this] {
        if (popUpLanguageFirmware_->isVisible() && popUpLanguageFirmware_->isEnabled()) {
            popUpLanguageFirmware_->setFocus();
            popUpLanguageFirmware_->showPopup();
        }
    });

    buildSheet();
    if (updatePage) {
        buildUpdateLayout();
    } else {
        buildRestoreLayout();
    }
}

void UpdateViewController::place(QWidget* w, int x, int yFromBottom, int width, int height) {
    if (canvas_) {
        canvas_->place(w, {x, yFromBottom, width, height});
        return;
    }
    w->setGeometry(x, kPageHeight - yFromBottom - height, width, height);
}

UpdateViewController::~UpdateViewController() {
    if (download_) download_->cancel();
    if (catalogue_) catalogue_->cancel();
    download_.reset();
    catalogue_.reset();
    joinUpdateWorker();
}

void UpdateViewController::buildUpdateLayout() {
    place(lblFirmwareFile_, 20, 226, 360, 17);
    place(tfFirmwareFile_, 20, 202, 370, 22);
    place(btnBrowse_, 400, 236, 115, 19);
    place(tfLatestVersion_, 20, 172, 370, 22);
    place(lblUpdateLanguageVoicePrompt_, 400, 215, 115, 17);
    place(piProcessingCircular_, 20, 150, 370, 8);
    place(lblUpdateVoicePromptInformation_, 20, 40, 495, 105);
    place(piProcessing_, 20, 95, 420, 18);
    place(tfProcessing_, 445, 95, 40, 18);
    place(tfPercent_, 485, 95, 20, 18);
    for (QWidget* w : std::initializer_list<QWidget*>{lblRestoreLanguageVoicePrompt_, lblBackupFirmwareInformation_,
                                                      lblRestoredVersion_, tfRestoredVersion_, lblRestoredDate_,
                                                      tfRestoredDate_}) {
        w->hide();
    }
}

void UpdateViewController::buildSheet() {
    sheetNewUpdateFound_ = new QDialog(this, Qt::Sheet);
    sheetNewUpdateFound_->setFixedSize(540, 220);
    sheetNewUpdateFound_->setWindowModality(Qt::WindowModal);
    // The partner's emblem on the left, the texts beside it.
    imgNewUpdate_ = new QLabel(sheetNewUpdateFound_);
    imgNewUpdate_->setObjectName(QStringLiteral("imgNewUpdate"));
    imgNewUpdate_->setGeometry(15, 15, 64, 64);
    imgNewUpdate_->setScaledContents(true);
    lblNewUpdateInformation_ = new QLabel(sheetNewUpdateFound_);
    lblNewUpdateInformation_->setGeometry(90, 12, 435, 52);
    lblNewUpdateInformation_->setWordWrap(true);
    lblCurrentVersion_ = new QLabel(sheetNewUpdateFound_);
    lblCurrentVersion_->setGeometry(90, 72, 170, 20);
    tfCurrentVersion_ = new QLabel(sheetNewUpdateFound_);
    tfCurrentVersion_->setGeometry(265, 72, 260, 20);
    lblNewVersion_ = new QLabel(sheetNewUpdateFound_);
    lblNewVersion_->setGeometry(90, 97, 170, 20);
    tfNewVersion_ = new QLabel(sheetNewUpdateFound_);
    tfNewVersion_->setGeometry(265, 97, 260, 20);
    lblNewUpdateFoundLanguageVoicePrompt_ = new QLabel(sheetNewUpdateFound_);
    lblNewUpdateFoundLanguageVoicePrompt_->setGeometry(90, 129, 170, 20);
    popUpLanguageFirmwareSheet_ = new QComboBox(sheetNewUpdateFound_);
    popUpLanguageFirmwareSheet_->setGeometry(265, 126, 180, 26);
    btnYes_ = new QPushButton(sheetNewUpdateFound_);
    btnYes_->setGeometry(325, 180, 95, 26);
    btnNo_ = new QPushButton(sheetNewUpdateFound_);
    btnNo_->setGeometry(430, 180, 95, 26);
    connect(btnYes_, &QPushButton::clicked, this, &UpdateViewController::yesButtonSelectedAt);
    connect(btnNo_, &QPushButton::clicked, this, &UpdateViewController::noButtonSelectedAt);
}

// ---------------------------------------------------------------------------- helpers

int UpdateViewController::appMode() const { return app() ? app()->mode() : pageMode(); }
int UpdateViewController::language() const { return languageManager(); }

bool UpdateViewController::timerActive() const { return timer_->isActive(); }
bool UpdateViewController::downloadTimerActive() const { return downloadTimer_->isActive(); }
bool UpdateViewController::sheetShown() const { return sheetNewUpdateFound_->isVisible(); }
std::string UpdateViewController::firmwareFile() const { return tfFirmwareFile_->text().toStdString(); }
void UpdateViewController::setFirmwareFile(const std::string& path) {
    tfFirmwareFile_->setText(QString::fromStdString(path));
}
int UpdateViewController::languageItemCount() const { return popUpLanguageFirmware_->count(); }
void UpdateViewController::selectLanguageItem(int index) { popUpLanguageFirmware_->setCurrentIndex(index); }
void UpdateViewController::selectSheetLanguageItem(int index) {
    popUpLanguageFirmwareSheet_->setCurrentIndex(index);
}
uint64_t UpdateViewController::downloadReceived() const { return download_ ? download_->bytesReceived() : 0; }
int64_t UpdateViewController::downloadExpected() const { return download_ ? download_->bytesExpected() : -1; }

void UpdateViewController::emptyLanguageLists() {
    arrFileNamesLatestVersion_.clear();
    arrLanguageFirmware_.clear();
    popUpLanguageFirmware_->clear();
}

void UpdateViewController::startTimer() { timer_->start(); }
void UpdateViewController::stopTimer() { timer_->stop(); }

void UpdateViewController::refreshBoth() {
    if (app()) app()->setControls();
    setControls();
}

void UpdateViewController::writeStatus(const std::function<std::string(int)>& line, bool warning) {
    if (!app()) return;
    for (int i = 0; i < vl::kLanguageCount; ++i) app()->setStrStatus_In(line(i), i);
    app()->setStatus_withWarning(app()->getStrStatus(), warning);
}

std::string UpdateViewController::selectedLanguage() const {
    const int i = popUpLanguageFirmware_->currentIndex();
    return (i >= 0 && i < static_cast<int>(arrLanguageFirmware_.size())) ? arrLanguageFirmware_[i] : std::string();
}

std::string UpdateViewController::selectedFileName() const {
    const int i = popUpLanguageFirmware_->currentIndex();
    return (i >= 0 && i < static_cast<int>(arrFileNamesLatestVersion_.size())) ? arrFileNamesLatestVersion_[i]
                                                                                : std::string();
}

std::string UpdateViewController::downloadUrlFor(const std::string& fileName) const {
    for (const auto& v : latest_.variants) {
        if (v.fileName == fileName && !v.url.empty()) return v.url;
    }
    if (fileName == latest_.fileName && !latest_.url.empty()) return latest_.url;
    return vl::net::joinBaseAndPath(vl::net::serverBase(), fileName).value_or(std::string());
}

// ---------------------------------------------------------------------------- entry

bool UpdateViewController::jobRunning() const {
    const int st = state_.load();
    return st == kDownloadingLatest || st == kUpdating || st == kDownloadingBackup || st == kRestoring;
}

void UpdateViewController::initializeObjectWithDefaultStatus(bool defaultStatus) {
    // A download or a run owns the page's fields until its end; an entry or a
    // re-read now would take the timer away from it.
    if (jobRunning()) {
        setControls();
        return;
    }
    writeDefaultStatus_ = defaultStatus;
    shared_.updateProcessed = -1;
    shared_.updateFinished = false;
    emptyLanguageLists();
    shared_.setStatus(vl::StatusLines{});
    if (app()) {
        app()->setShowShortcuts(false);
        app()->reflectShortcuts();
    }
    newUpdateFound_ = false;
    if (appMode() == vl::kModeFirmwareUpdate) {
        checkNewUpdate_ = true;
        latest_ = {};
        tfFirmwareFile_->clear();
        startCatalogueRead(kReadingFirmware);
        return;
    }
    restorePossible_ = true;
    tabModel_ = vl::TabModel{};
    if (app()) app()->state().listTabsOpened = false;
    if (app()) app()->state().onProcessing = true;
    refreshBoth();  // reads the backup; clears restorePossible when it is not usable
    state_ = kIdle;
    if (restorePossible()) {
        startCatalogueRead(kReadingRevisions);
    } else {
        if (app()) app()->state().onProcessing = false;
        refreshBoth();
        if (app() && app()->state().isRestartDFU()) {
            newUpdateFound_ = false;
            restoreFirmware();
        }
    }
    // The restore page's tabs follow the backed-up record (empty without one).
    vl::SettingsTabModel m;
    vl::resetTabModel(m);
    const KUVOBluetoothDeviceData backup =
        (backupInfo_ && backupInfo_->record) ? *backupInfo_->record : KUVOBluetoothDeviceData{};
    vl::fillTabModel(m, backup.deviceRecognized(), backup.deviceVersionMajor(), backup.deviceVersionMinor(),
                     app() ? app()->state().fmRadioShowAndHide.load() : 0);
    tabModel_.tabCount = m.tabCount;
    tabModel_.tabs = {m.tabs[0], m.tabs[1], m.tabs[2]};
    tabModel_.tabIndexSelected = m.tabIndexSelected;
}

void UpdateViewController::readLatest() {
    if (popUpLanguageFirmware_->count() == 0 || jobRunning()) {
        setControls();
        return;
    }
    shared_.updateProcessed = -1;
    shared_.updateFinished = false;
    emptyLanguageLists();
    if (appMode() == vl::kModeFirmwareUpdate) {
        checkNewUpdate_ = false;
        latest_ = {};
        startCatalogueRead(kReadingFirmware);
        return;
    }
    restorePossible_ = true;
    if (app()) app()->state().onProcessing = true;
    refreshBoth();
    state_ = kIdle;
    if (!restorePossible()) {
        if (app()) app()->state().onProcessing = false;
        refreshBoth();
        return;
    }
    startCatalogueRead(kReadingRevisions);
}

void UpdateViewController::startCatalogueRead(int newState) {
    state_ = newState;
    if (app()) app()->state().onProcessing = true;
    refreshBoth();
    vl::CatalogueRequest request;
    request.mode = appMode();
    if (app()) {
        const vl::AppState& s = app()->state();
        request.deviceTarget = s.deviceTarget.load();
        request.device = app()->dataCopy();
        request.languageFirmware = s.strLanguageFirmware.get();
        request.languageManager = s.strLanguageManager.get();
        request.applyToLanguageFirmware = s.applyToLanguageFirmware.load();
        request.uiLanguage = s.languageManager.load();
    }
    if (backupInfo_ && backupInfo_->record) request.backup = *backupInfo_->record;
    request.checkNewUpdate = checkNewUpdate_;
    // A previous read of this page has ended (its flag was seen); the old
    // object is joined before a fresh one starts.
    catalogue_ = std::make_unique<vl::CatalogueWorker>();
    catalogueApplied_ = false;
    catalogueReplied_ = false;
    vl::CatalogueWorker::EndFlags flags;
    if (newState == kReadingFirmware) {
        flags.state = &state_;
    } else {
        flags.updateFinished = &shared_.updateFinished;
    }
    catalogue_->start(std::move(request), vl::CatalogueWorker::Options{}, flags);
    startTimer();
}

void UpdateViewController::applyCatalogueOutcome() {
    if (catalogueApplied_ || !catalogue_) return;
    catalogue_->wait();
    catalogueApplied_ = true;
    const vl::CatalogueOutcome out = catalogue_->outcome();
    latest_ = out.lookup;
    emptyLanguageLists();
    for (const auto& v : latest_.variants) {
        arrFileNamesLatestVersion_.push_back(v.fileName);
        arrLanguageFirmware_.push_back(v.language);
        popUpLanguageFirmware_->addItem(QString::fromStdString(v.title));
    }
    if (latest_.selectedVariant >= 0 && latest_.selectedVariant < popUpLanguageFirmware_->count()) {
        popUpLanguageFirmware_->setCurrentIndex(latest_.selectedVariant);
    }
    downloadFileName_ = latest_.fileName;
    addressInSettingsKeyRange_ = out.addressInSettingsKeyRange;
    catalogueReplied_ = out.replied;
    if (state_.load() == kReadingRevisions || appMode() != vl::kModeFirmwareUpdate) {
        restorePossible_ = restorePossible() && out.restorePossible;
    } else {
        if (checkNewUpdate_) newUpdateFound_ = out.newUpdateFound;
        checkNewUpdate_ = true;
    }
}

// ---------------------------------------------------------------------------- timer

void UpdateViewController::timerMethodUpdate() {
    switch (state_.load(std::memory_order_acquire)) {
    case kIdle:
        offerNewFirmware();
        break;
    case kUpdating:
    case kRestoring:
        runStep();
        break;
    case kReadingRevisions:
        endRestoreCatalogue();
        break;
    default:
        break;  // a catalogue read or a download is under way
    }
}

namespace {

std::string secondarySuffix(int secondary, bool always) {
    return (always || secondary != 0) ? vl::formatText(".%@", {dec(secondary)}) : std::string();
}

std::string newVersionText(int target, const vl::CatalogueVersion& v) {
    if (target == 0x3020) {
        return vl::formatText("v%@.%@.%@.%@", {dec(v.secondaryType), dec(v.secondary), dec(v.major), dec(v.minor)});
    }
    return vl::formatText("v%@.%@%@", {dec(v.major), dec(v.minor), secondarySuffix(v.secondary, target == 0x5345)});
}

std::string currentVersionText(int target, const KUVOBluetoothDeviceData& d) {
    if (target == 0x3020) {
        return vl::formatText("v%@.%@.%@.%@", {dec(d.deviceSecondaryVersionType()), dec(d.deviceSecondaryVersion()),
                                              dec(d.deviceVersionMajor()), dec(d.deviceVersionMinor())});
    }
    const std::string base = vl::formatText("v%@.%@", {dec(d.deviceVersionMajor()), dec(d.deviceVersionMinor())});
    if (target == 0x5345) return vl::formatText("%@.%@", {base, dec(d.deviceSecondaryVersion())});
    if (d.deviceSecondaryVersionType() == 1) {
        return base + "rc" + (d.deviceSecondaryVersion() != 0 ? dec(d.deviceSecondaryVersion()) : std::string());
    }
    if (d.deviceSecondaryVersionType() == 2) return base + secondarySuffix(d.deviceSecondaryVersion(), false);
    return base;
}

}  // namespace

void UpdateViewController::offerNewFirmware() {
    stopTimer();
    applyCatalogueOutcome();
    if (app() && app()->state().isRestartDFU()) {
        newUpdateFound_ = false;
        updateFirmware();
        return;
    }
    if (newUpdateFound_ && app()) {
        const int target = app()->state().deviceTarget.load();
        const int lang = language();
        if (target == 0x5060) {
            vl::linkLog("newUpdateFound return BD=[%s]\n", app()->dataCopy().lastSixBDAddress().value_or("").c_str());
        }
        if (target == 0x5060 && addressInSettingsKeyRange_) {
            app()->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
                std::string(UpdatePageTexts::stringMessageWBZ10ToYQWBZ10ForYorvane(lang)), false, "",
                std::string(TavkTexts::tavk_string_ok_in(lang)), 2, vl::kPurposeClose);
            app()->state().onProcessing = false;
            refreshBoth();
            return;
        }
        tfNewVersion_->setText(QString::fromStdString(newVersionText(target, latest_.version)));
        tfCurrentVersion_->setText(QString::fromStdString(currentVersionText(target, app()->dataCopy())));
        popUpLanguageFirmwareSheet_->clear();
        for (int i = 0; i < popUpLanguageFirmware_->count(); ++i) {
            popUpLanguageFirmwareSheet_->addItem(popUpLanguageFirmware_->itemText(i));
        }
        popUpLanguageFirmwareSheet_->setCurrentIndex(popUpLanguageFirmware_->currentIndex());
        const bool choice = popUpLanguageFirmware_->count() > 1;
        popUpLanguageFirmwareSheet_->setVisible(choice);
        popUpLanguageFirmwareSheet_->setEnabled(choice);
        lblNewUpdateFoundLanguageVoicePrompt_->setVisible(choice);
        if (choice) lblNewUpdateFoundLanguageVoicePrompt_->setText(q(UpdatePageTexts::voicePromptCaption(lang)));
        // setControlsNewUpdateFound: the sheet's own texts.
        imgNewUpdate_->setPixmap(vl::productPixmap("vostrelin.icns"));
        lblNewUpdateInformation_->setText(q(UpdatePageTexts::stringNewUpdateFoundInformation(lang)));
        lblCurrentVersion_->setText(
            QString::fromStdString(vl::formatText("%@:", {UpdatePageTexts::stringNewUpdateFoundCurrentVersion(lang)})));
        lblNewVersion_->setText(
            QString::fromStdString(vl::formatText("%@:", {UpdatePageTexts::stringNewUpdateFoundNewVersion(lang)})));
        btnYes_->setText(q(TavkTexts::tavk_string_yes_in(lang)));
        btnNo_->setText(q(TavkTexts::tavk_string_no_in(lang)));
        sheetNewUpdateFound_->show();
        sheetNewUpdateFound_->raise();
        sheetNewUpdateFound_->activateWindow();
    }
    if (app()) app()->state().onProcessing = false;
    refreshBoth();
}

void UpdateViewController::runStep() {
    const int target = app() ? app()->state().deviceTarget.load() : 0;
    bool handOverTick = false;
    int leftPercent = 100;
    if (shared_.updateFinished.load(std::memory_order_acquire)) {
        handOverTick = true;
        leftPercent = shared_.updateProcessed.load();
        handOver();
    }
    // Progress step; the worker may store between our read and write, so a
    // field is written back only when it still holds what was read.
    vl::UpdateProgressFields f;
    f.addUpdateProcessed = shared_.addUpdateProcessed.load();
    f.updateProcessed = shared_.updateProcessed.load();
    f.updateTimerProcessed = shared_.updateTimerProcessed.load();
    f.updateTimerPercentToProcess = shared_.updateTimerPercentToProcess.load();
    f.updateTimerProcessTime = shared_.updateTimerProcessTime.load();
    f.openedMessageBox = shared_.openedMessageBox.load();
    const vl::UpdateProgressFields before = f;
    vl::advanceUpdateProgress(target, f, vl::updateProgressState());
    auto writeBack = [](std::atomic<int>& field, int old, int now) {
        if (old != now) field.compare_exchange_strong(old, now);
    };
    writeBack(shared_.updateProcessed, before.updateProcessed, f.updateProcessed);
    writeBack(shared_.updateTimerProcessed, before.updateTimerProcessed, f.updateTimerProcessed);
    writeBack(shared_.updateTimerProcessTime, before.updateTimerProcessTime, f.updateTimerProcessTime);
    writeBack(shared_.updateTimerPercentToProcess, before.updateTimerPercentToProcess,
              f.updateTimerPercentToProcess);
    writeBack(shared_.addUpdateProcessed, before.addUpdateProcessed, f.addUpdateProcessed);

    if (app()) {
        const vl::StatusLines lines = shared_.status();
        for (int i = 0; i < vl::kLanguageCount; ++i) app()->setStrStatus_In(lines[i], i);
        const bool plain = vl::updateProgressFamilyOf(target) == vl::UpdateProgressFamily::StageScaled &&
                           !vl::inCodes(target, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x6700, 0x6849});
        app()->setStatus_withWarning(app()->getStrStatus(), !plain && handOverTick && leftPercent < 100);
    }
    setControls();
}

void UpdateViewController::handOver() {
    stopTimer();
    vl::AppControllerInterface* a = app();
    if (!a) return;
    vl::AppState& s = a->state();
    const int target = s.deviceTarget.load();
    const int mode = a->mode();
    const int lang = language();
    s.strRestartDFUFirmwareFile.set("");
    s.indexRestartDFUFirmwareLanguage = -1;
    s.deviceVersionMajorRestartDFU = 0;
    s.deviceVersionMinorRestartDFU = 0;
    s.deviceSecondaryVersionTypeRestartDFU = 0;
    s.deviceSecondaryVersionRestartDFU = 0;
    state_ = kIdle;
    s.onProcessing = false;
    a->setControls();
    s.deviceUpdatedOrRestored = target;
    shared_.updateTimerProcessTime = 0;
    shared_.updateTimerPercentToProcess = 0;
    shared_.updateTimerProcessed = 0;
    shared_.addUpdateProcessed = 0;
    joinUpdateWorker();

    const std::string ok(TavkTexts::tavk_string_ok_in(lang));
    const std::string internalName(vl::productInternalName(target).value_or(""));
    auto box = [&](const std::string& text, bool warning, int size, int purpose) {
        a->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(text, warning, "", ok, size,
                                                                                   purpose);
    };
    if (shared_.updateProcessed.load() == 100) {
        vl::StatusLines lines;
        for (int i = 0; i < vl::kLanguageCount; ++i) {
            lines[i] = std::string(TavkTexts::tavk_status_success_usb_in(mode, s.usbStatus.load(), i).value_or(""));
        }
        shared_.setStatus(lines);
        std::shared_ptr<const KUVOBluetoothDeviceData> record;
        if (mode != vl::kModeFirmwareUpdate && backupInfo_ && backupInfo_->record) {
            record = std::make_shared<const KUVOBluetoothDeviceData>(*backupInfo_->record);
        }
        if (vl::inCodes(target, {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5011, 0x5020, 0x5060, 0x5061, 0x5070})) {
            box(std::string(UpdatePageTexts::stringMessageReconfigure(lang)), true, 2, vl::kPurposeInformation);
        }
        if (target == 0x5310) {
            box(vl::formatText(UpdatePageTexts::stringMessagePowerOnPowerOff(lang), {lines[lang < 0 || lang > 12 ? 0 : lang], internalName}),
                false, 2, vl::kPurposeInformation);
        }
        a->setDeviceRecognitionWithStatus_info_from(false, record, mode);
        return;
    }
    switch (shared_.updateRestoreError.load(std::memory_order_acquire)) {
    case vl::kUpdateFailed:
        if (target == 0x5310) {
            box(vl::formatText(UpdatePageTexts::stringMessageSWitchOnSwitchOff(lang), {internalName}), true, 1,
                vl::kPurposeInformation);
        }
        break;
    case vl::kUpdateNotRecognized:
        box(std::string(TavkTexts::tavk_string_recognized_device_not_selected_in(lang)), true, 1,
            vl::kPurposeGoDeviceSelection);
        break;
    case vl::kUpdateImageRejected: {
        const vl::StatusLines lines = shared_.status();
        box(vl::formatText(UpdatePageTexts::stringMessageManagerRestart(lang),
                           {lines[lang < 0 || lang > 12 ? 0 : lang], TavkTexts::tavk_title_in(0, lang)}),
            true, 2, vl::kPurposeQuit);
        break;
    }
    case vl::kUpdateRestartToRecover: {
        s.restartToRecover = true;
        s.modeRestartToRecover = mode;
        s.strRestartDFUFirmwareFile.set(firmwareFile());
        s.indexRestartDFUFirmwareLanguage = popUpLanguageFirmware_->currentIndex();
        const KUVOBluetoothDeviceData d = a->dataCopy();
        s.deviceVersionMajorRestartDFU = d.deviceVersionMajor();
        s.deviceVersionMinorRestartDFU = d.deviceVersionMinor();
        s.deviceSecondaryVersionTypeRestartDFU = d.deviceSecondaryVersionType();
        s.deviceSecondaryVersionRestartDFU = d.deviceSecondaryVersion();
        a->stopManager();
        break;
    }
    default:
        break;
    }
}

void UpdateViewController::endRestoreCatalogue() {
    if (!shared_.updateFinished.load(std::memory_order_acquire)) return;
    stopTimer();
    applyCatalogueOutcome();
    shared_.updateFinished = false;
    state_ = kIdle;
    vl::AppControllerInterface* a = app();
    if (!a) return;
    a->state().onProcessing = false;
    const int mode = a->mode();
    const int usb = a->state().usbStatus.load();
    if (!restorePossible()) {
        // A server that sent its revision list but no entry for the backup's
        // firmware was reached: the restore image is what cannot be had.
        const bool replied = catalogueReplied_;
        writeStatus(
            [&](int i) {
                return vl::formatText("%@. %@",
                                      {TavkTexts::tavk_status_failure_usb_in(mode, usb, i).value_or(""),
                                       replied ? UpdatePageTexts::tavk_string_cannot_get_backup_firmware_in(i)
                                               : UpdatePageTexts::tavk_string_cannot_connect_to_the_server_in(i)});
            },
            true);
    } else if (writeDefaultStatus_) {
        const bool items = popUpLanguageFirmware_->count() >= 1;
        writeStatus(
            [&](int i) {
                return items ? UpdatePageTexts::tavk_string_press_restore_button_after_selecting_in(i)
                             : UpdatePageTexts::tavk_string_press_restore_button_in(i);
            },
            false);
    }
    refreshBoth();
    if (a->state().isRestartDFU()) restoreFirmware();
}

void UpdateViewController::endTarnelUpdate() {
    shared_.updateProcessed = 100;
    shared_.checkTarnelUpdateComplete = true;
    shared_.updateFinished.store(true, std::memory_order_release);
}

// ---------------------------------------------------------------------------- actions

std::optional<std::filesystem::path> UpdateViewController::chooseSaveLocation(const QString& proposedName) {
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
    tfFirmwareFile_->setText(QString::fromStdString(chosen->string()));
    writeStatus([](int i) { return UpdatePageTexts::tavk_string_press_update_button_in(i); }, false);
    shared_.updateProcessed = -1;
    shared_.updateFinished = false;
    setControls();
}

void UpdateViewController::downloadFirmware() {
    if (appMode() != vl::kModeFirmwareUpdate) return;
    if (popUpLanguageFirmware_->count() > 0) downloadFileName_ = selectedFileName();
    if (downloadFileName_.empty()) return;  // nothing the catalogue named
    const std::string proposed = std::filesystem::path(downloadFileName_).filename().string();
    const auto chosen = chooseSaveLocation(QString::fromStdString(proposed));
    if (!chosen) return;
    localPathLatestVersion_ = *chosen;
    if (app()) {
        const int mode = app()->mode();
        const int usb = app()->state().usbStatus.load();
        writeStatus(
            [&](int i) {
                return vl::formatText("%@ %@",
                                      {TavkTexts::tavk_status_processing_usb_in(mode, usb, i).value_or(""),
                                       UpdatePageTexts::tavk_string_about_to_download_latest_firmware_in(i)});
            },
            false);
    }
    state_ = kDownloadingLatest;
    if (app()) app()->state().onProcessing = true;
    refreshBoth();
    downloadFirmwareFromServer();
}

void UpdateViewController::downloadFirmwareFromServer() {
    const std::filesystem::path parent = localPathLatestVersion_.parent_path();
    std::error_code ec;
    if (localPathLatestVersion_.empty() || !std::filesystem::is_directory(parent.empty() ? "." : parent, ec)) {
        downloadFailed(true, false, false);
        return;
    }
    if (::access((parent.empty() ? std::filesystem::path(".") : parent).c_str(), W_OK) != 0) {
        downloadFailed(false, true, false);
        return;
    }
    const std::string url = downloadFileName_.empty() ? std::string() : downloadUrlFor(downloadFileName_);
    if (url.empty()) {
        downloadFailed(false, false, true);
        return;
    }
    vl::net::RequestOptions options;
    options.idleTimeoutMs = 30'000;
    options.maxBodyBytes = kMaxFirmwareBytes;
    options.cache = vl::net::CachePolicy::UseCacheElseLoad;
    download_ = std::make_unique<vl::net::AsyncDownload>();
    if (!download_->start(url, localPathLatestVersion_, options)) {
        download_.reset();
        downloadFailed(false, false, true);
        return;
    }
    downloadTimer_->start();
}

void UpdateViewController::pollDownload() {
    if (!download_) {
        downloadTimer_->stop();
        return;
    }
    const int64_t expected = download_->bytesExpected();
    if (expected > 0) {
        piProcessingCircular_->setRange(0, 100);
        piProcessingCircular_->setValue(
            static_cast<int>(std::min<uint64_t>(100, download_->bytesReceived() * 100 / static_cast<uint64_t>(expected))));
    }
    if (!download_->finished()) return;
    downloadTimer_->stop();
    download_->wait();
    const vl::net::DownloadResult result = download_->result();
    if (!result.ok()) {
        // The temporary file is gone; an earlier file of that name is untouched.
        state_ = kIdle;
        if (app()) app()->state().onProcessing = false;
        const bool restore = appMode() != vl::kModeFirmwareUpdate;
        if (restore) {
            restorePossible_ = false;
            shared_.updateFinished = true;
        }
        if (app()) {
            const int mode = app()->mode();
            const int usb = app()->state().usbStatus.load();
            writeStatus(
                [&](int i) {
                    return restore
                               ? vl::formatText("%@. %@",
                                                {TavkTexts::tavk_status_failure_usb_in(mode, usb, i).value_or(""),
                                                 UpdatePageTexts::tavk_string_cannot_download_backup_firmware_in(i)})
                               : vl::formatText("%@. %@",
                                                {UpdatePageTexts::tavk_string_failed_to_download_latest_firmware_in(i),
                                                 UpdatePageTexts::tavk_string_cannot_download_firmware_in(i)});
                },
                true);
        }
        refreshBoth();
        return;
    }
    // connectionDidFinishLoading
    tfFirmwareFile_->setText(QString::fromStdString(localPathLatestVersion_.string()));
    state_ = kIdle;
    if (app()) app()->state().onProcessing = false;
    refreshBoth();
    shared_.updateProcessed = -1;
    shared_.updateFinished = false;
    if (appMode() == vl::kModeFirmwareUpdate) {
        if (newUpdateFound_) {
            updateFirmware();
        } else {
            writeStatus([](int i) { return UpdatePageTexts::tavk_string_press_update_button_in(i); }, false);
        }
        return;
    }
    restorePossible_ = true;
    if (app()) {
        const int mode = app()->mode();
        const int usb = app()->state().usbStatus.load();
        writeStatus(
            [&](int i) {
                return vl::formatText("%@ %@", {TavkTexts::tavk_status_processing_usb_in(mode, usb, i).value_or(""),
                                                UpdatePageTexts::tavk_string_about_to_restore_in(i)});
            },
            false);
        app()->state().onProcessing = true;
    }
    state_ = kRestoring;
    refreshBoth();
    startUpdateWorker();
    startTimer();
}

void UpdateViewController::downloadFailed(bool cannotCreate, bool cannotOpen, bool cannotConnect) {
    state_ = kIdle;
    const bool restore = appMode() != vl::kModeFirmwareUpdate;
    if (app()) app()->state().onProcessing = false;
    if (restore) {
        restorePossible_ = false;
        shared_.updateFinished = true;
    }
    if (app()) {
        const int mode = app()->mode();
        const int usb = app()->state().usbStatus.load();
        writeStatus(
            [&](int i) -> std::string {
                if (restore) {
                    const std::string_view failure = TavkTexts::tavk_status_failure_usb_in(mode, usb, i).value_or("");
                    if (cannotConnect) {
                        return vl::formatText(
                            "%@. %@", {failure, UpdatePageTexts::tavk_string_cannot_connect_to_the_server_in(i)});
                    }
                    return vl::formatText(cannotOpen ? "%@. %@ 2" : "%@. %@",
                                          {failure, UpdatePageTexts::tavk_string_cannot_get_backup_firmware_in(i)});
                }
                const std::string_view reason =
                    cannotCreate  ? UpdatePageTexts::tavk_string_cannot_create_file_in(i)
                    : cannotOpen  ? UpdatePageTexts::tavk_string_cannot_open_file_in(i)
                                  : UpdatePageTexts::tavk_string_cannot_connect_to_the_server_in(i);
                return vl::formatText("%@. %@",
                                      {UpdatePageTexts::tavk_string_failed_to_download_latest_firmware_in(i), reason});
            },
            true);
    }
    refreshBoth();
    newUpdateFound_ = false;
}

void UpdateViewController::joinUpdateWorker() {
    if (workerThread_.joinable()) workerThread_.join();
}

void UpdateViewController::startUpdateWorker() {
    joinUpdateWorker();
    // Every field the timer tests is set before the worker starts, so a tick
    // that comes before the worker's own first stores sees a fresh run.
    shared_.updateFinished.store(false, std::memory_order_release);
    shared_.updateProcessed = 0;
    shared_.addUpdateProcessed = 0;
    shared_.updateTimerProcessed = 0;
    shared_.updateTimerProcessTime = 0;
    shared_.updateTimerPercentToProcess = 0;
    shared_.updateRestoreError = vl::kUpdateFailed;
    if (!app()) return;
    workerThread_ = vl::startUpdateWorker(*app(), shared_, firmwareFile(), &workerTexts_);
}

void UpdateViewController::updateFirmware() {
    if (appMode() == vl::kModeFirmwareRestore) {
        if (app()) app()->setFirmwareUpdateWithStatus(true);
        return;
    }
    state_ = kUpdating;
    if (app()) app()->state().onProcessing = true;
    refreshBoth();
    if (app() && app()->state().isRestartDFU()) {
        setFirmwareFile(app()->state().strRestartDFUFirmwareFile.get());
        const int index = app()->state().indexRestartDFUFirmwareLanguage.load();
        if (index >= 0 && index < popUpLanguageFirmware_->count()) popUpLanguageFirmware_->setCurrentIndex(index);
    } else if (app() && popUpLanguageFirmware_->count() > 0) {
        app()->state().strLanguageFirmware.set(selectedLanguage());
    }
    startTimer();
    startUpdateWorker();
}

void UpdateViewController::restoreFirmware() {
    if (appMode() == vl::kModeFirmwareUpdate) {
        if (app()) app()->setFirmwareRestoreWithStatus(true);
        return;
    }
    vl::AppControllerInterface* a = app();
    if (!a) return;
    const bool restart = a->state().isRestartDFU();
    state_ = restart ? kRestoring : kDownloadingBackup;
    shared_.updateFinished = false;
    shared_.updateProcessed = -1;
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
        if (index >= 0 && index < popUpLanguageFirmware_->count()) popUpLanguageFirmware_->setCurrentIndex(index);
        refreshBoth();
        state_ = kRestoring;
        startUpdateWorker();
        startTimer();
        return;
    }
    if (popUpLanguageFirmware_->count() > 0) {
        a->state().strLanguageFirmware.set(selectedLanguage());
        downloadFileName_ = selectedFileName();
    }
    const auto internalName = vl::productInternalName(a->state().deviceTarget.load());
    if (!internalName) {
        downloadFailed(true, false, false);
        return;
    }
    localPathLatestVersion_ = vl::archiveFolder() / (std::string(*internalName) + ".img");
    downloadFirmwareFromServer();
}

void UpdateViewController::firmwareFileChanged() { setControls(); }

void UpdateViewController::yesButtonSelectedAt() {
    if (popUpLanguageFirmware_->count() > 0) {
        popUpLanguageFirmware_->setCurrentIndex(popUpLanguageFirmwareSheet_->currentIndex());
        if (app()) app()->state().strLanguageFirmware.set(selectedLanguage());
    }
    sheetNewUpdateFound_->hide();
    downloadFirmware();
}

void UpdateViewController::noButtonSelectedAt() {
    sheetNewUpdateFound_->hide();
    newUpdateFound_ = false;
}

void UpdateViewController::menuWillOpen() {
    vl::AppControllerInterface* a = app();
    if (a && a->state().listTabsOpened.load()) {
        a->state().listTabsOpened = false;
        a->closeListTabs();
    }
}

void UpdateViewController::moveToBack() {
    if (app()) app()->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
}

bool UpdateViewController::isNewDeviceCaptionProduct(int usbStatus, int t, const KUVOBluetoothDeviceData& d) {
    return usbStatus >= vl::kFirmwareManagementBit || vl::inCodes(t, vl::kNewDeviceCaptionProducts) ||
           vl::inFirmwareBoundSet(vl::kSettingsButtonOffOnFirmwarePagesByFirmware, t, d) ||
           vl::inFirmwareBoundSet(vl::kSettingsLessBeforeFirmwareProducts, t, d);
}

void UpdateViewController::moveToNext() {
    vl::AppControllerInterface* a = app();
    if (!a) return;
    const int t = a->state().deviceTarget.load();
    const KUVOBluetoothDeviceData d = a->dataCopy();
    if (isNewDeviceCaptionProduct(a->state().usbStatus.load(), t, d)) {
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
    setShortcuts();
    if (appMode() == vl::kModeFirmwareUpdate) {
        setControlsFirmwareUpdate();
    } else {
        setControlsFirmwareRestore();
    }
}

void UpdateViewController::setShortcuts() {
    vl::AppControllerInterface* a = app();
    const int lang = language();
    if (a && a->state().showShortcuts.load()) {
        btnNext_->setText(QStringLiteral("[C]-▶"));
        btnBack_->setText(QStringLiteral("[C]-◀"));
    } else {
        const bool newDevice = a && isNewDeviceCaptionProduct(a->state().usbStatus.load(),
                                                              a->state().deviceTarget.load(), a->dataCopy());
        btnNext_->setText(q(newDevice ? TavkTexts::tavk_string_new_device_in(lang) : TavkTexts::tavk_string_next_in(lang)));
        btnBack_->setText(q(TavkTexts::tavk_string_back_in(lang)));
    }
    if (appMode() == vl::kModeFirmwareUpdate) {
        setShortcutsFirmwareUpdate();
    } else {
        setShortcutsFirmwareRestore();
    }
    applyKeyEquivalents();
}

// Keyboard equivalents of the captions' hints: Ctrl with U, E, B, D (and L, a
// shortcut of the page); the page's own main button answers Alt+Ctrl. Set
// after every caption change, as a button's caption replaces its shortcut.
void UpdateViewController::applyKeyEquivalents() {
    const bool updatePage = pageMode() == vl::kModeFirmwareUpdate;
    btnUpdate_->setShortcut(QKeySequence(updatePage ? Qt::ALT | Qt::CTRL | Qt::Key_U : Qt::CTRL | Qt::Key_U));
    btnRestore_->setShortcut(QKeySequence(updatePage ? Qt::CTRL | Qt::Key_E : Qt::ALT | Qt::CTRL | Qt::Key_E));
    btnBrowse_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    btnDownload_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
}

void UpdateViewController::setShortcutsFirmwareUpdate() {
    const int lang = language();
    const bool hints = app() && app()->state().showShortcuts.load();
    btnUpdate_->setText(hints ? QStringLiteral("[O][C]-U") : q(UpdatePageTexts::stringUPDATE(lang)));
    btnRestore_->setText(hints ? QStringLiteral("[C]-E") : q(TavkTexts::tavk_string_mode_in(vl::kModeFirmwareRestore, lang)));
    btnBrowse_->setText(hints ? QStringLiteral("[C]-B") : q(UpdatePageTexts::stringBrowse(lang)));
    btnDownload_->setText(hints ? QStringLiteral("[C]-D") : q(UpdatePageTexts::stringDownload(lang)));
    lblUpdateLanguageVoicePrompt_->setText(hints ? QStringLiteral("[C]-L") : q(UpdatePageTexts::voicePromptCaption(lang)));
}

void UpdateViewController::setShortcutsFirmwareRestore() {
    const int lang = language();
    const bool hints = app() && app()->state().showShortcuts.load();
    btnUpdate_->setText(hints ? QStringLiteral("[C]-U") : q(TavkTexts::tavk_string_mode_in(vl::kModeFirmwareUpdate, lang)));
    btnRestore_->setText(hints ? QStringLiteral("[O][C]-E") : q(UpdatePageTexts::stringRESTORE(lang)));
    lblRestoreLanguageVoicePrompt_->setText(hints ? QStringLiteral("[C]-L") : q(UpdatePageTexts::voicePromptCaption(lang)));
}

void UpdateViewController::setControlsFirmwareUpdate() {
    const int lang = language();
    const bool processing = app() && app()->state().onProcessing.load();
    lblFirmwareFile_->setText(q(UpdatePageTexts::stringFirmwareToUpdate(lang)));
    for (QPushButton* b : {btnBrowse_, btnDownload_, btnRestore_, btnUpdate_, btnNext_, btnBack_}) {
        b->setEnabled(!processing);
    }
    btnNext_->setVisible(true);
    popUpLanguageFirmware_->setEnabled(!processing);

    const int st = state_.load();
    const int processed = shared_.updateProcessed.load();
    auto showBar = [&](bool bar) {
        piProcessing_->setVisible(bar);
        piProcessing_->setValue(bar ? std::clamp(processed, 0, 100) : 0);
        lblUpdateVoicePromptInformation_->setVisible(!bar);
        tfProcessing_->setVisible(bar);
        tfPercent_->setVisible(bar);
        if (bar) tfProcessing_->setText(QString::number(processed));
    };
    if (st == kReadingFirmware || st == kDownloadingLatest) {
        piProcessingCircular_->setVisible(processing);
        if (processing && !(st == kDownloadingLatest && downloadExpected() > 0)) {
            piProcessingCircular_->setRange(0, 0);  // busy
        }
        if (!processing) piProcessingCircular_->setValue(0);
        showBar(false);
    } else {
        // The worker turns the indicator while a headset re-enumerates in its
        // download mode; otherwise it stands still and hidden.
        const bool turning = shared_.processingCircular.load();
        piProcessingCircular_->setRange(0, turning ? 0 : 100);
        piProcessingCircular_->setValue(0);
        piProcessingCircular_->setVisible(turning);
        showBar(processed >= 0);
    }

    const vl::CatalogueVersion& v = latest_.version;
    const int target = app() ? app()->state().deviceTarget.load() : 0;
    if (KUVOBluetoothDeviceData::compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
            v.major, v.minor, v.secondaryType, v.secondary, 0, 0, 0, 0) == 0) {
        btnDownload_->setEnabled(false);
        tfLatestVersion_->setText(q(UpdatePageTexts::tavk_string_cannot_connect_to_the_server_in(lang)));
        setOrange(tfLatestVersion_, true);
        popUpLanguageFirmware_->hide();
        place(btnDownload_, 400, 194, 115, 19);
        lblUpdateLanguageVoicePrompt_->hide();
        lblUpdateVoicePromptInformation_->hide();
    } else {
        const std::string caption(UpdatePageTexts::stringLatestVersion(lang));
        std::string version =
            target == 0x3020
                ? vl::formatText("v%@.%@.%@.%@", {dec(v.secondaryType), dec(v.secondary), dec(v.major), dec(v.minor)})
                : vl::formatText("v%@.%@%@", {dec(v.major), dec(v.minor), secondarySuffix(v.secondary, false)});
        setOrange(tfLatestVersion_, false);
        if (popUpLanguageFirmware_->count() <= 1) {
            tfLatestVersion_->setText(QString::fromStdString(caption + ": " + version + " (" + latest_.fileName + ")"));
            popUpLanguageFirmware_->hide();
            place(btnDownload_, 400, 194, 115, 19);
            lblUpdateLanguageVoicePrompt_->hide();
            lblUpdateVoicePromptInformation_->hide();
        } else {
            tfLatestVersion_->setText(QString::fromStdString(caption + ": " + version));
            popUpLanguageFirmware_->show();
            place(btnDownload_, 400, 171, 115, 19);
            lblUpdateLanguageVoicePrompt_->show();
            lblUpdateVoicePromptInformation_->setText(q(UpdatePageTexts::stringVoicePromptInformation(lang)));
        }
    }
    if (tfFirmwareFile_->text().isEmpty()) btnUpdate_->setEnabled(false);
    place(btnBack_, 7, 8, 140, 19);
    place(btnNext_, 375, 8, 140, 19);
    place(btnUpdate_, 185, 7, 155, 19);
    place(btnRestore_, 335, 33, 180, 19);
    place(popUpLanguageFirmware_, 398, 190, 120, 26);
    btnRestore_->hide();
}
