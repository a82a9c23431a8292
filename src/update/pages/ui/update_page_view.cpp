/*
 * Places the update page's widgets and brings them in line with the page's state.
 * buildUpdateLayout() creates the canvas and gives the frames; setControlsFirmwareUpdate() then
 * reads the app, the shared progress, the catalogue and the download, and writes only to widgets.
 * Its order matters: the buttons are first enabled as a group and either the bar or the
 * information text is chosen, and later steps take some of that back when no version is known or
 * no file is chosen.
 */
#include "update/pages/ui/update_page_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "page_base/app_controller_interface.h"
#include "page_base/page_layout.h"
#include "page_base/qt_text.h"
#include "update/pages/firmware_version_text.h"
#include "update/pages/ui/firmware_download.h"
#include "update/pages/ui/update_page_catalogue.h"
#include "update/pages/ui/update_page_controls.h"
#include "update/pages/ui/update_page_fields.h"
#include "update/pages/ui/update_page_host.h"
#include "update/pages/ui/update_page_texts.h"

namespace vl {

namespace {

void setOrange(QLabel* label, bool orange) {
    label->setStyleSheet(orange ? QStringLiteral("color: rgb(230, 120, 0);") : QStringLiteral("color: black;"));
}

}  // namespace

UpdatePageView::UpdatePageView(QWidget* page, const UpdatePageHost& host, const UpdatePageFields& fields,
                               UpdatePageControls& ui, const UpdatePageCatalogue& catalogue,
                               const FirmwareDownload& download)
    : page_(page), host_(host), fields_(fields), ui_(ui), catalogue_(catalogue), download_(download) {}

// Defined here because std::unique_ptr needs the complete PageCanvas to delete it, and the header
// only declares that class.
UpdatePageView::~UpdatePageView() = default;

void UpdatePageView::place(QWidget* w, int x, int yFromBottom, int width, int height) {
    if (canvas_) {
        canvas_->place(w, {x, yFromBottom, width, height});
        return;
    }
    // Qt measures y downwards from the top, so the frame is flipped: a height of 22 placed 202
    // from the bottom has its top edge 224 above the page's bottom.
    w->setGeometry(x, kUpdatePageHeight - yFromBottom - height, width, height);
}

void UpdatePageView::relayout() {
    if (canvas_) canvas_->relayout();
}

void UpdatePageView::buildUpdateLayout() {
    // The canvas has to exist before the first place(), which would otherwise set a fixed geometry
    // that relayout() cannot adjust.
    canvas_ = std::make_unique<ui::PageCanvas>(page_, QSize(kUpdatePageWidth, kUpdatePageHeight));
    place(ui_.lblFirmwareFile, 20, 226, 360, 17);
    place(ui_.tfFirmwareFile, 20, 202, 370, 22);
    place(ui_.btnBrowse, 400, 236, 115, 19);
    place(ui_.tfLatestVersion, 20, 172, 370, 22);
    place(ui_.lblUpdateLanguageVoicePrompt, 400, 215, 115, 17);
    place(ui_.piProcessingCircular, 20, 150, 370, 8);
    // This text covers 40 to 145 from the bottom and the bar below covers 95 to 113, so they
    // overlap and showBar() shows only one of them.
    place(ui_.lblUpdateVoicePromptInformation, 20, 40, 495, 105);
    place(ui_.piProcessing, 20, 95, 420, 18);
    place(ui_.tfProcessing, 445, 95, 40, 18);
    place(ui_.tfPercent, 485, 95, 20, 18);
    place(ui_.btnCancelDownload, 400, 146, 115, 19);  // beside the spinner, which shows the download's share
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.lblRestoreLanguageVoicePrompt,
                                                      ui_.lblBackupFirmwareInformation, ui_.lblRestoredVersion,
                                                      ui_.tfRestoredVersion, ui_.lblRestoredDate, ui_.tfRestoredDate}) {
        w->hide();
    }
}

void UpdatePageView::setControlsFirmwareUpdate() {
    const AppControllerInterface* a = host_.app();
    const int lang = host_.language();
    const bool processing = a && a->state().onProcessing.load();
    ui_.lblFirmwareFile->setText(qtText(UpdatePageTexts::stringFirmwareToUpdate(lang)));
    // Later lines may disable btnDownload and btnUpdate again, so this loop has to stay ahead of
    // them.
    for (QPushButton* b : {ui_.btnBrowse, ui_.btnDownload, ui_.btnRestore, ui_.btnUpdate, ui_.btnNext, ui_.btnBack}) {
        b->setEnabled(!processing);
    }
    ui_.btnNext->setVisible(true);
    ui_.popUpLanguageFirmware->setEnabled(!processing);

    const int st = fields_.state.load();
    // While the download runs its Cancel is the one control the user may press.
    const bool downloading = processing && st == UpdatePageFields::kDownloadingLatest;
    ui_.btnCancelDownload->setVisible(downloading);
    ui_.btnCancelDownload->setEnabled(downloading);
    const int processed = fields_.shared.updateProcessed.load();
    auto showBar = [&](bool bar) {
        ui_.piProcessing->setVisible(bar);
        // The bar is clamped to 0 to 100, while the number beside it is the raw value.
        ui_.piProcessing->setValue(bar ? std::clamp(processed, 0, 100) : 0);
        ui_.lblUpdateVoicePromptInformation->setVisible(!bar);
        ui_.tfProcessing->setVisible(bar);
        ui_.tfPercent->setVisible(bar);
        if (bar) ui_.tfProcessing->setText(QString::number(processed));
    };
    if (st == UpdatePageFields::kReadingFirmware || st == UpdatePageFields::kDownloadingLatest) {
        ui_.piProcessingCircular->setVisible(processing);
        // A download of known size keeps the range it has, so its share stays visible. A catalogue
        // read, or a download whose size is not known, gets the range 0 to 0, which Qt draws as a
        // busy indicator.
        if (processing && !(st == UpdatePageFields::kDownloadingLatest && download_.expected() > 0)) {
            ui_.piProcessingCircular->setRange(0, 0);  // busy
        }
        if (!processing) ui_.piProcessingCircular->setValue(0);
        showBar(false);
    } else {
        // The worker turns the indicator while a headset re-enumerates in its
        // download mode; otherwise it stands still and hidden.
        const bool turning = fields_.shared.processingCircular.load();
        ui_.piProcessingCircular->setRange(0, turning ? 0 : 100);
        ui_.piProcessingCircular->setValue(0);
        ui_.piProcessingCircular->setVisible(turning);
        // A negative percentage means no bar; 0 already shows one.
        showBar(processed >= 0);
    }

    const CatalogueLookup& latest = catalogue_.latest();
    const CatalogueVersion& v = latest.version;
    const int target = a ? a->state().deviceTarget.load() : 0;
    // A version equal to all zeros stands for no known latest version, so the download is disabled
    // and the server message takes the version's place.
    if (KUVOBluetoothDeviceData::
            compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
                v.major, v.minor, v.secondaryType, v.secondary, 0, 0, 0, 0) == 0) {
        ui_.btnDownload->setEnabled(false);
        ui_.tfLatestVersion->setText(qtText(UpdatePageTexts::tavk_string_cannot_connect_to_the_server_in(lang)));
        setOrange(ui_.tfLatestVersion, true);
        ui_.popUpLanguageFirmware->hide();
        place(ui_.btnDownload, 400, 194, 115, 19);
        ui_.lblUpdateLanguageVoicePrompt->hide();
        // showBar(false) may just have made this text visible, so it has to be hidden afterwards.
        ui_.lblUpdateVoicePromptInformation->hide();
    } else {
        const std::string caption(UpdatePageTexts::stringLatestVersion(lang));
        const std::string version = latestVersionText(target, v);
        setOrange(ui_.tfLatestVersion, false);
        // With one file at most there is nothing to choose, so its name is shown next to the
        // version; with several, the popup appears instead.
        if (ui_.popUpLanguageFirmware->count() <= 1) {
            ui_.tfLatestVersion->setText(
                QString::fromStdString(caption + ": " + version + " (" + latest.fileName + ")"));
            ui_.popUpLanguageFirmware->hide();
            place(ui_.btnDownload, 400, 194, 115, 19);
            ui_.lblUpdateLanguageVoicePrompt->hide();
            ui_.lblUpdateVoicePromptInformation->hide();
        } else {
            ui_.tfLatestVersion->setText(QString::fromStdString(caption + ": " + version));
            ui_.popUpLanguageFirmware->show();
            // The popup covers 190 to 216 from the bottom, so the button moves down to 171 to 190;
            // at 194 the two would overlap.
            place(ui_.btnDownload, 400, 171, 115, 19);
            ui_.lblUpdateLanguageVoicePrompt->show();
            // Only the text is set here; whether it is visible was decided by showBar().
            ui_.lblUpdateVoicePromptInformation->setText(qtText(UpdatePageTexts::stringVoicePromptInformation(lang)));
        }
    }
    if (ui_.tfFirmwareFile->text().isEmpty()) ui_.btnUpdate->setEnabled(false);
    place(ui_.btnBack, 7, 8, 140, 19);
    place(ui_.btnNext, 375, 8, 140, 19);
    place(ui_.btnUpdate, 185, 7, 155, 19);
    place(ui_.btnRestore, 335, 33, 180, 19);
    place(ui_.popUpLanguageFirmware, 398, 190, 120, 26);
    ui_.btnRestore->hide();
}

}  // namespace vl
