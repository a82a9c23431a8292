/*
 * Fills and arranges the restore page from the backup, the controller's state and the page fields.
 * buildRestoreLayout creates the rows and the table once; after that setControlsFirmwareRestore is
 * the refresh, which reads the backup when the state allows, writes its rows, has the layout
 * computed and applies it, ending with the frames and the table. A resize needs only relayout,
 * which places the frames from what the last layout left behind. A set tableViewRestore_ also
 * marks the instance built as the restore page; without it only the controls common to both pages
 * are written.
 */
#include "update/pages/ui/restore_page_view.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings_tab_model.h"
#include "core/texts/controller_texts.h"
#include "page_base/app_controller_interface.h"
#include "page_base/qt_text.h"
#include "update/pages/backup_rows.h"
#include "update/pages/restore_page_layout.h"
#include "update/pages/ui/elided_label.h"
#include "update/pages/ui/firmware_download.h"
#include "update/pages/ui/restore_preview_view.h"
#include "update/pages/ui/update_page_controls.h"
#include "update/pages/ui/update_page_fields.h"
#include "update/pages/ui/update_page_host.h"
#include "update/pages/ui/update_page_texts.h"

namespace vl {

namespace {

QLabel* plainLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Texts come from the backup file among others: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setBox(QWidget* w, const RestoreBox& b) { w->setGeometry(b.x, b.y, b.w, b.h); }

// The caller passes the label's present alignment as the second argument, so the answer
// "unchanged" sets again what the label already has. A value outside the enumeration ends the same
// way.
Qt::Alignment alignmentOf(RestoreCaptionAlignment a, Qt::Alignment unchanged) {
    switch (a) {
    case RestoreCaptionAlignment::right: return Qt::AlignRight | Qt::AlignVCenter;
    case RestoreCaptionAlignment::centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case RestoreCaptionAlignment::unchanged: break;
    }
    return unchanged;
}

}  // namespace

RestorePageView::RestorePageView(QWidget* page, UpdatePageHost& host, UpdatePageFields& fields, UpdatePageControls& ui,
                                 const TabModel& tabModel, const FirmwareDownload& download)
    : page_(page), host_(host), fields_(fields), ui_(ui), tabModel_(tabModel), download_(download) {}

void RestorePageView::buildRestoreLayout() {
    // The restore page fills the window's page box; its frames are drawn in
    // whatever size the box gives it (placeRestoreFrames).
    page_->setFixedSize(kUpdatePageWidth, kUpdatePageHeight);
    // setFixedSize has pinned both the minimum and the maximum to the starting size. These two
    // calls release them, so the page starts at that size and can still be resized.
    page_->setMinimumSize(kRestorePageMinimumWidth, kRestorePageMinimumHeight);
    page_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (QLabel* label :
         {ui_.lblBackupFirmwareInformation, ui_.lblRestoredVersion, ui_.tfRestoredVersion, ui_.lblRestoredDate,
          ui_.tfRestoredDate, ui_.lblRestoreLanguageVoicePrompt, ui_.lblUpdateVoicePromptInformation}) {
        label->setTextFormat(Qt::PlainText);
    }
    ui_.lblRestoredDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The pop-up's caption stands right before it; its frame touches the pop-up's.
    ui_.lblRestoreLanguageVoicePrompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui_.lblRestoreLanguageVoicePrompt->setContentsMargins(0, 0, 6, 0);
    ui_.lblRestoreLanguageVoicePrompt->setObjectName(QStringLiteral("lblRestoreLanguageVoicePrompt"));
    ui_.lblUpdateVoicePromptInformation->setWordWrap(true);
    // The percentage reads as one text: the number against the sign.
    ui_.tfProcessing->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui_.tfPercent->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont heading = ui_.lblBackupFirmwareInformation->font();
    heading.setBold(true);
    ui_.lblBackupFirmwareInformation->setFont(heading);
    for (std::size_t i = 0; i < lblRestoredData_.size(); ++i) {
        // Object names count from 1 while the arrays count from 0, so index 0 is lblRestoredData1.
        // Rows start hidden and appear when a layout shows them.
        lblRestoredData_[i] = plainLabel(page_, QStringLiteral("lblRestoredData%1").arg(i + 1));
        lblRestoredData_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A value stays on one line, cut by its field's width (a damaged
        // backup's speed dial can be long, wide or hold line breaks).
        tfRestoredData_[i] = new ElidedLabel(page_);
        tfRestoredData_[i]->setObjectName(QStringLiteral("tfRestoredData%1").arg(i + 1));
        lblRestoredData_[i]->hide();
        tfRestoredData_[i]->hide();
    }
    // The table scrolls by itself; its frame is the scroll view the page shows
    // and hides with it.
    scrollViewRestore_ = new QFrame(page_);
    scrollViewRestore_->setObjectName(QStringLiteral("scrollViewRestore"));
    scrollViewRestore_->setFrameShape(QFrame::StyledPanel);
    auto* inside = new QVBoxLayout(scrollViewRestore_);
    // The margin keeps the table off the frame's edge. The box layout sizes the table from here
    // on, so only the frame has to be placed.
    inside->setContentsMargins(1, 1, 1, 1);
    tableViewRestore_ = new RestorePreviewView(scrollViewRestore_);
    tableViewRestore_->setFrameShape(QFrame::NoFrame);
    tableViewRestore_->setAlternatingRowColors(true);
    inside->addWidget(tableViewRestore_);
    scrollViewRestore_->hide();
    // These controls belong to the shared set but have no place in the restore layout. The spinner
    // is the exception: it is hidden just until a layout or the worker calls for it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_.lblFirmwareFile, ui_.tfFirmwareFile, ui_.btnBrowse, ui_.btnDownload, ui_.tfLatestVersion,
             ui_.lblUpdateLanguageVoicePrompt, ui_.lblUpdateVoicePromptInformation, ui_.piProcessingCircular}) {
        w->hide();
    }
    // Placing comes last because it uses the rows and the frame created above.
    placeRestoreFrames();
}

// Takes 0 to 5 and gives null for anything else; index 5 is the label named lblRestoredData6.
QLabel* RestorePageView::lblRestoredData(int index) const {
    return index >= 0 && index < 6 ? lblRestoredData_[static_cast<std::size_t>(index)] : nullptr;
}

QLabel* RestorePageView::tfRestoredData(int index) const {
    return index >= 0 && index < 6 ? tfRestoredData_[static_cast<std::size_t>(index)] : nullptr;
}

void RestorePageView::relayout() {
    // Before buildRestoreLayout has run, and on the update page, there is no table frame to place,
    // and placeRestoreFrames would use a null pointer.
    if (tableViewRestore_) placeRestoreFrames();
}

int RestorePageView::restoreSelectedTab() const {
    const int index = tabModel_.tabIndexSelected;
    // The selected index is checked against the present tabs, so -1, or index 3 with three tabs,
    // gives kTabNone instead of a read outside the list.
    const bool known = index >= 0 && index < static_cast<int>(tabModel_.tabs.size());
    return known ? tabModel_.tabs[static_cast<std::size_t>(index)] : kTabNone;
}

// Reads the backup for the current product and keeps the result even when it failed, so that later
// steps can tell a failed reading from none. Success changes neither restorePossible nor the
// status line. Without a controller the earlier result stays.
void RestorePageView::readBackup() {
    AppControllerInterface* a = host_.app();
    if (!a) return;
    const int target = a->state().deviceTarget.load();
    // This assignment replaces the earlier result and its record, so a pointer taken into the old
    // record must not be used after it.
    fields_.backupInfo = setBackupInfo(target, a->dataCopy().deviceRecognized(), host_.language());
    if (fields_.backupInfo->ok()) return;
    // Having no product is not treated as a failed backup: restorePossible keeps its value and the
    // status text stays.
    if (target == 0) {
        // No product selected: the status line only turns white.
        a->setStatus_withWarning(a->getStrStatus(), false);
        return;
    }
    fields_.restorePossible = false;
    const auto lines = settingsBackupFailureStatus(a->mode(), a->state().usbStatus.load(),
                                                   &UpdatePageTexts::tavk_string_no_backup_firmware_in);
    StatusLines s;
    // The failure is handed over in each interface language, not just the current one.
    for (int i = 0; i < kLanguageCount; ++i) s[i] = lines[i];
    a->setStatusLines_withWarning(s, true);
}

// The texts setBackupInfo writes for an accepted backup; a failed reading
// leaves every row as it was (the layout hides them).
void RestorePageView::writeBackupRows() {
    const std::optional<SettingsBackupInfo>& backup = fields_.backupInfo;
    // The record is tested besides ok() because it is dereferenced below.
    if (!backup || !backup->ok() || !backup->record) return;
    const SettingsBackupInfo& info = *backup;
    ui_.tfRestoredVersion->setText(QString::fromStdString(info.versionText));
    ui_.lblRestoredDate->setText(QString::fromStdString(info.dateCaption));
    ui_.tfRestoredDate->setText(QString::fromStdString(info.dateText));
    if (!tableViewRestore_) return;  // the update page's instance has no rows
    const int target = host_.app() ? host_.app()->state().deviceTarget.load() : 0;
    const int fm = host_.app() ? host_.app()->state().fmRadioShowAndHide.load() : 0;
    // Without a controller the product and the radio setting count as 0, and the rows are still
    // worked out from the record.
    const BackupRowsDisplay rows = backupRowsDisplay(target, restoreSelectedTab(), *info.record, host_.language(), fm);
    const Qt::Alignment captions = (rows.captionsLeftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    for (std::size_t i = 0; i < 6; ++i) {
        // The alignment applies to the first five captions; the sixth keeps the right alignment it
        // got when it was built.
        if (i < 5) lblRestoredData_[i]->setAlignment(captions);
        // A caption or value that is not set leaves the label's earlier text in place. Whether the
        // row is seen is decided later by the layout's rowShown.
        if (rows.captions[i]) lblRestoredData_[i]->setText(QString::fromStdString(*rows.captions[i]));
        if (rows.values[i]) tfRestoredData_[i]->setFullText(QString::fromStdString(*rows.values[i]));
    }
    // A date from the rows replaces the general one written above, so these two lines have to come
    // after it.
    if (rows.dateCaption) ui_.lblRestoredDate->setText(QString::fromStdString(*rows.dateCaption));
    if (rows.dateValue) ui_.tfRestoredDate->setText(QString::fromStdString(*rows.dateValue));
}

// The order matters: the backup is read first, its texts go into the labels, and the layout is
// computed from both. The state is loaded once, so the decision to read and the layout's input
// agree even if another thread changes it meanwhile.
void RestorePageView::setControlsFirmwareRestore() {
    const AppControllerInterface* a = host_.app();
    const int lang = host_.language();
    const int st = fields_.state.load();
    // While a run or a download works the backup stays as read at its start.
    if (st == UpdatePageFields::kIdle || st == UpdatePageFields::kReadingRevisions) {
        // An idle page reads the backup again on each refresh, so a changed product or language is
        // followed. While revisions are being read, a result already held is kept, even a failed
        // one, and a reading takes place only if there is none.
        if (!(st == UpdatePageFields::kReadingRevisions && fields_.backupInfo)) readBackup();
    }
    writeBackupRows();
    ui_.lblBackupFirmwareInformation->setText(qtText(UpdatePageTexts::stringBackupFirmwareInformation(lang)));

    const std::optional<SettingsBackupInfo>& backup = fields_.backupInfo;
    RestoreLayoutInputs in;
    in.restorePossible = fields_.restorePossible.load(std::memory_order_acquire);
    in.languageItems = ui_.popUpLanguageFirmware->count();
    in.onProcessing = a && a->state().onProcessing.load();
    in.deviceTarget = a ? a->state().deviceTarget.load() : 0;
    in.selectedTab = restoreSelectedTab();
    // Points into fields_.backupInfo and is not a copy. The record alone decides here, so a
    // reading that is not ok() but holds a record still passes it on.
    in.backup = backup && backup->record ? &*backup->record : nullptr;
    in.osVersionPrimary = a ? a->state().osVersionPrimary.load() : 0;
    in.osVersionSecondary = a ? a->state().osVersionSecondary.load() : 0;
    in.state = st;
    in.updateProcessed = fields_.shared.updateProcessed.load();
    in.language = lang;
    // Version and date are taken back from the labels, which is why writeBackupRows has to run
    // before. If it wrote nothing, the layout gets the texts the labels already had.
    in.versionText = ui_.tfRestoredVersion->text().toStdString();
    in.dateText = ui_.tfRestoredDate->text().toStdString();
    applyRestoreLayout(restorePageLayout(in));
}

// The version caption, the enabled states and the restore button are set on any instance; the rest
// needs the controls that buildRestoreLayout created. On the restore page the frames are placed
// after visibility and texts, because the information text's height depends on them.
void RestorePageView::applyRestoreLayout(const RestoreLayout& layout) {
    ui_.lblRestoredVersion->setText(QString::fromStdString(layout.versionCaption));
    ui_.lblRestoredVersion->setAlignment(
        alignmentOf(layout.versionCaptionAlignment, ui_.lblRestoredVersion->alignment()));
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_.btnUpdate, ui_.btnNext, ui_.btnBack, ui_.popUpLanguageFirmware}) {
        w->setEnabled(layout.buttonsEnabled);
    }
    ui_.btnRestore->setEnabled(layout.restoreEnabled);
    ui_.btnRestore->show();

    // Only the instance built as the restore page lays out the restore controls.
    if (!tableViewRestore_) return;
    ui_.lblRestoredVersion->setVisible(layout.versionCaptionShown);
    ui_.tfRestoredVersion->setVisible(layout.versionValueShown);
    ui_.lblRestoredDate->setVisible(layout.dateRowShown);
    ui_.tfRestoredDate->setVisible(layout.dateRowShown);
    for (std::size_t i = 0; i < 6; ++i) {
        lblRestoredData_[i]->setVisible(layout.rowShown[i]);
        tfRestoredData_[i]->setVisible(layout.rowShown[i]);
    }
    // Has to follow writeBackupRows, which gives the first caption the alignment of the first
    // five. The layout may then override it for this one row.
    lblRestoredData_[0]->setAlignment(alignmentOf(layout.row1CaptionAlignment, lblRestoredData_[0]->alignment()));
    ui_.popUpLanguageFirmware->setVisible(layout.popUpShown);
    ui_.lblRestoreLanguageVoicePrompt->setVisible(layout.popUpShown);
    ui_.lblUpdateVoicePromptInformation->setVisible(layout.voicePromptInformationShown);
    if (layout.voicePromptInformationShown) {
        // The text must be in the label before placeRestoreFrames measures how high it wraps.
        ui_.lblUpdateVoicePromptInformation->setText(
            qtText(UpdatePageTexts::tavk_string_press_restore_button_after_selecting_in(host_.language())));
    }
    scrollViewRestore_->setVisible(layout.tableShown);
    tableViewRestore_->setVisible(layout.tableShown);

    // The worker also turns the indicator while a headset re-enumerates in
    // its download mode during a restore.
    QProgressBar* spinner = ui_.piProcessingCircular;
    const bool turning = fields_.shared.processingCircular.load();
    spinner->setVisible(layout.spinnerAnimating || turning);
    // The worker's flag goes before the layout: while it is set the spinner is shown and busy even
    // if the layout asks for none. A range of 0 to 0 is how Qt shows a bar without a known share.
    if (turning) {
        spinner->setRange(0, 0);
    } else if (layout.spinnerAnimating) {
        // A download that announces its size shows its share; otherwise busy.
        if (!(fields_.state.load() == UpdatePageFields::kDownloadingBackup && download_.expected() > 0)) {
            // For a backup download of known size this is skipped, as pollDownload sets the range
            // and the share. Resetting them here would throw the spinner back to busy at each
            // refresh, until the next poll.
            spinner->setRange(0, 0);
        }
    } else {
        // A real range ends the busy animation, and the next use starts from 0.
        spinner->setRange(0, 100);
        spinner->setValue(0);
    }
    ui_.btnCancelDownload->setVisible(layout.cancelShown);
    ui_.btnCancelDownload->setEnabled(layout.cancelShown);
    restoreCancelShown_ = layout.cancelShown;
    ui_.piProcessing->setVisible(layout.barShown);
    // QProgressBar ignores a value below its minimum, so a negative one is raised to 0; otherwise
    // the bar would keep its earlier position.
    ui_.piProcessing->setValue(layout.barShown ? std::max(0, layout.barValue) : 0);
    ui_.tfProcessing->setVisible(layout.barShown);
    ui_.tfPercent->setVisible(layout.barShown);
    if (layout.barShown) ui_.tfProcessing->setText(QString::number(layout.barValue));

    // The layout index and the two shown flags are remembered because a resize places the frames
    // again without computing a layout.
    restoreLayoutIndex_ = layout.layoutIndex;
    restoreInformationShown_ = layout.voicePromptInformationShown;
    placeRestoreFrames();
    reloadRestoreTable();
}

// Places the controls for the page's present size and the last applied layout. It needs the
// table's frame to exist, so its callers are buildRestoreLayout after creating it and methods that
// have tested tableViewRestore_.
void RestorePageView::placeRestoreFrames() {
    using C = RestoreControl;
    const int w = page_->width();
    const int h = page_->height();
    // The array is indexed by RestoreControl, as the frames are, so that entry i of one belongs to
    // entry i of the other. Entries left null are skipped in the loop below.
    std::array<QWidget*, kRestoreControlCount> widgets{};
    const auto at = [&](C control) -> QWidget*& { return widgets[static_cast<std::size_t>(control)]; };
    at(C::lblBackupFirmwareInformation) = ui_.lblBackupFirmwareInformation;
    at(C::popUpLanguageFirmware) = ui_.popUpLanguageFirmware;
    at(C::lblRestoreLanguageVoicePrompt) = ui_.lblRestoreLanguageVoicePrompt;
    at(C::lblRestoredVersion) = ui_.lblRestoredVersion;
    at(C::tfRestoredVersion) = ui_.tfRestoredVersion;
    at(C::lblRestoredDate) = ui_.lblRestoredDate;
    at(C::tfRestoredDate) = ui_.tfRestoredDate;
    for (int i = 0; i < 6; ++i) {
        // Counting up from the first label works only while the six captions, and likewise the six
        // values, stand next to each other in RestoreControl: i = 2 adds 2 to lblRestoredData1 and
        // takes lblRestoredData_[2].
        at(static_cast<C>(static_cast<int>(C::lblRestoredData1) + i)) = lblRestoredData_[static_cast<std::size_t>(i)];
        at(static_cast<C>(static_cast<int>(C::tfRestoredData1) + i)) = tfRestoredData_[static_cast<std::size_t>(i)];
    }
    at(C::tfProcessing) = ui_.tfProcessing;
    at(C::tfPercent) = ui_.tfPercent;
    at(C::btnUpdate) = ui_.btnUpdate;
    at(C::btnBack) = ui_.btnBack;
    at(C::btnRestore) = ui_.btnRestore;
    at(C::btnNext) = ui_.btnNext;
    const RestoreFrames& frames = restoreFrames(restoreLayoutIndex_);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // The bar is drawn thinner than its frame (below).
        if (widgets[i]) setBox(widgets[i], restoreFrameInPage(frames[i], w, h));
    }
    setBox(ui_.piProcessing, restoreBarInPage(restoreLayoutIndex_, w, h));
    // The spinner normally has the same box as the bar. With the cancel button shown it takes the
    // box beside it, so the two do not overlap.
    setBox(ui_.piProcessingCircular, restoreCancelShown_ ? restoreSpinnerBesideCancelInPage(restoreLayoutIndex_, w, h)
                                                         : restoreBarInPage(restoreLayoutIndex_, w, h));
    setBox(ui_.btnCancelDownload, restoreCancelInPage(restoreLayoutIndex_, w, h));
    // The text wraps, so its height is measured for the width it will really get; when hidden it
    // counts as 0. The table and the text are both placed with this one height, which keeps their
    // boxes in step.
    const int information =
        restoreInformationShown_
            ? ui_.lblUpdateVoicePromptInformation->heightForWidth(restoreInformationWidth(restoreLayoutIndex_, w, h))
            : 0;
    setBox(scrollViewRestore_, restoreTableInPage(restoreLayoutIndex_, information, w, h));
    setBox(ui_.lblUpdateVoicePromptInformation, restoreInformationInPage(restoreLayoutIndex_, information, w, h));
    // The table stands over the rows it replaces; the pop-up over the heading's
    // wide frame, so that a click on it reaches it.
    scrollViewRestore_->raise();
    ui_.popUpLanguageFirmware->raise();
}

// Hands the table what it shows at the end of each applied layout. Without a controller the
// product and the radio setting keep the defaults of RestorePreviewInputs.
void RestorePageView::reloadRestoreTable() {
    RestorePreviewInputs in;
    if (const AppControllerInterface* a = host_.app()) {
        in.deviceTarget = a->state().deviceTarget.load();
        in.fmRadioShowAndHide = a->state().fmRadioShowAndHide.load();
    }
    in.language = host_.language();
    // Null when no backup has been read or the reading gave no record. Otherwise it points into
    // fields_.backupInfo, which the next readBackup replaces.
    in.dataToUnarchive = fields_.backupInfo && fields_.backupInfo->record ? &*fields_.backupInfo->record : nullptr;
    tableViewRestore_->reload(in);
}

}  // namespace vl
