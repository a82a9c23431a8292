// The restore page's side of UpdateViewController: its rows, the preview
// table, the backup reading of every refresh and the layout in the page box.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/texts/controller_texts.h"
#include "settings/settings_tab_model.h"
#include "update/pages/backup_rows.h"
#include "app/ui/page_base/page_layout.h"
#include "update/pages/restore_page_layout.h"
#include "update/pages/ui/elided_label.h"
#include "update/pages/ui/restore_preview_view.h"
#include "update/pages/ui/update_page.h"

using vl::TavkTexts;
using vl::UpdatePageTexts;

namespace {

// The length is passed along because a string_view need not end with a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* plainLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Texts come from the backup file among others: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setBox(QWidget* w, const vl::RestoreBox& b) { w->setGeometry(b.x, b.y, b.w, b.h); }

// For `unchanged` the caller passes the label's present alignment and gets it back, so setting the
// result has no effect.
Qt::Alignment alignmentOf(vl::RestoreCaptionAlignment a, Qt::Alignment unchanged) {
    switch (a) {
    case vl::RestoreCaptionAlignment::right: return Qt::AlignRight | Qt::AlignVCenter;
    case vl::RestoreCaptionAlignment::centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case vl::RestoreCaptionAlignment::unchanged: break;
    }
    return unchanged;
}

}  // namespace

// Creates the rows, the preview table and its frame. A non-null tableViewRestore_ is how the other
// methods recognise the restore page's instance, and placeRestoreFrames() at the end needs all of
// these widgets to exist.
void UpdateViewController::buildRestoreLayout() {
    // The restore page fills the window's page box; its frames are drawn in
    // whatever size the box gives it (placeRestoreFrames).
    setMinimumSize(vl::kRestorePageMinimumWidth, vl::kRestorePageMinimumHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (QLabel* label : {lblBackupFirmwareInformation_, lblRestoredVersion_, tfRestoredVersion_, lblRestoredDate_,
                          tfRestoredDate_, lblRestoreLanguageVoicePrompt_, lblUpdateVoicePromptInformation_}) {
        label->setTextFormat(Qt::PlainText);
    }
    lblRestoredDate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The pop-up's caption stands right before it; its frame touches the pop-up's.
    lblRestoreLanguageVoicePrompt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRestoreLanguageVoicePrompt_->setContentsMargins(0, 0, 6, 0);
    lblRestoreLanguageVoicePrompt_->setObjectName(QStringLiteral("lblRestoreLanguageVoicePrompt"));
    // Wrapping was turned off when the label was created. Here it is needed, because
    // placeRestoreFrames() asks for the height the text takes at a given width.
    lblUpdateVoicePromptInformation_->setWordWrap(true);
    // The percentage reads as one text: the number against the sign.
    tfProcessing_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tfPercent_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Starting from the label's own font keeps its family and size and changes the weight alone.
    QFont heading = lblBackupFirmwareInformation_->font();
    heading.setBold(true);
    lblBackupFirmwareInformation_->setFont(heading);
    // The index counts from 0 and the object names from 1, so index 0 becomes lblRestoredData1.
    // Both labels stay hidden until a layout asks for their row.
    for (std::size_t i = 0; i < lblRestoredData_.size(); ++i) {
        lblRestoredData_[i] = plainLabel(this, QStringLiteral("lblRestoredData%1").arg(i + 1));
        lblRestoredData_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A value stays on one line, cut by its field's width (a damaged
        // backup's speed dial can be long, wide or hold line breaks).
        tfRestoredData_[i] = new vl::ElidedLabel(this);
        tfRestoredData_[i]->setObjectName(QStringLiteral("tfRestoredData%1").arg(i + 1));
        lblRestoredData_[i]->hide();
        tfRestoredData_[i]->hide();
    }
    // The table scrolls by itself; its frame is the scroll view the page shows
    // and hides with it.
    scrollViewRestore_ = new QFrame(this);
    scrollViewRestore_->setObjectName(QStringLiteral("scrollViewRestore"));
    scrollViewRestore_->setFrameShape(QFrame::StyledPanel);
    auto* inside = new QVBoxLayout(scrollViewRestore_);
    // The margin of 1 leaves the line of the outer frame visible around the table, which draws no
    // frame itself.
    inside->setContentsMargins(1, 1, 1, 1);
    tableViewRestore_ = new vl::RestorePreviewView(scrollViewRestore_);
    tableViewRestore_->setFrameShape(QFrame::NoFrame);
    tableViewRestore_->setAlternatingRowColors(true);
    inside->addWidget(tableViewRestore_);
    scrollViewRestore_->hide();
    // The voice prompt information and the circular indicator come back when applyRestoreLayout()
    // calls for them; the other controls in this list are not touched by it.
    for (QWidget* w : std::initializer_list<QWidget*>{lblFirmwareFile_, tfFirmwareFile_, btnBrowse_, btnDownload_,
                                                      tfLatestVersion_, lblUpdateLanguageVoicePrompt_,
                                                      lblUpdateVoicePromptInformation_, piProcessingCircular_}) {
        w->hide();
    }
    placeRestoreFrames();
}

// An index outside 0 to 5 gives null, so the caller has to test the result.
QLabel* UpdateViewController::lblRestoredData(int index) const {
    return index >= 0 && index < 6 ? lblRestoredData_[static_cast<std::size_t>(index)] : nullptr;
}

QLabel* UpdateViewController::tfRestoredData(int index) const {
    return index >= 0 && index < 6 ? tfRestoredData_[static_cast<std::size_t>(index)] : nullptr;
}

void UpdateViewController::resizeEvent(QResizeEvent* event) {
    vl::FirmwarePage::resizeEvent(event);
    if (canvas_) canvas_->relayout();  // the update page's frames
    // A resize may reach an instance without restore widgets, and placeRestoreFrames() uses the
    // table's frame without testing it.
    if (tableViewRestore_) placeRestoreFrames();
}

// An index outside the model's tabs counts as no tab: with three tabs, both -1 and 3 give
// kTabNone.
int UpdateViewController::restoreSelectedTab() const {
    const int index = tabModel_.tabIndexSelected;
    return index >= 0 && index < static_cast<int>(tabModel_.tabs.size()) ? tabModel_.tabs[static_cast<std::size_t>(index)]
                                                                          : vl::kTabNone;
}

// Reads the backup for the selected product and keeps the result even when it failed, since the
// later steps of the refresh test backupInfo_ themselves. A failure with a product selected also
// replaces the status in every language with a warning.
void UpdateViewController::readBackup() {
    vl::AppControllerInterface* a = app();
    if (!a) return;
    const int target = a->state().deviceTarget.load();
    backupInfo_ = vl::setBackupInfo(target, a->dataCopy().deviceRecognized(), language());
    if (backupInfo_->ok()) return;
    if (target == 0) {
        // No product selected: the status line only turns white.
        a->setStatus_withWarning(a->getStrStatus(), false);
        return;
    }
    // This method only ever clears the flag; after a good reading it stays as it was.
    restorePossible_ = false;
    const auto lines = vl::settingsBackupFailureStatus(a->mode(), a->state().usbStatus.load(),
                                                       &UpdatePageTexts::tavk_string_no_backup_firmware_in);
    vl::StatusLines s;
    for (int i = 0; i < vl::kLanguageCount; ++i) s[i] = lines[i];
    a->setStatusLines_withWarning(s, true);
}

// The texts setBackupInfo writes for an accepted backup; a failed reading
// leaves every row as it was (the layout hides them).
void UpdateViewController::writeBackupRows() {
    // The record is tested besides ok() because it is dereferenced below.
    if (!backupInfo_ || !backupInfo_->ok() || !backupInfo_->record) return;
    const vl::SettingsBackupInfo& info = *backupInfo_;
    tfRestoredVersion_->setText(QString::fromStdString(info.versionText));
    lblRestoredDate_->setText(QString::fromStdString(info.dateCaption));
    tfRestoredDate_->setText(QString::fromStdString(info.dateText));
    if (!tableViewRestore_) return;  // the update page's instance has no rows
    const int target = app() ? app()->state().deviceTarget.load() : 0;
    const vl::BackupRowsDisplay rows = vl::backupRowsDisplay(target, restoreSelectedTab(), *info.record, language());
    const Qt::Alignment captions = (rows.captionsLeftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    for (std::size_t i = 0; i < 6; ++i) {
        // The sixth caption is left out and keeps the right alignment it got in
        // buildRestoreLayout().
        if (i < 5) lblRestoredData_[i]->setAlignment(captions);
        // A caption or value that is not supplied leaves the label's present text standing.
        if (rows.captions[i]) lblRestoredData_[i]->setText(QString::fromStdString(*rows.captions[i]));
        if (rows.values[i]) tfRestoredData_[i]->setFullText(QString::fromStdString(*rows.values[i]));
    }
    // These come after the general date texts above because a product's rows may bring a date of
    // their own, which then replaces them.
    if (rows.dateCaption) lblRestoredDate_->setText(QString::fromStdString(*rows.dateCaption));
    if (rows.dateValue) tfRestoredDate_->setText(QString::fromStdString(*rows.dateValue));
}

// One refresh of the restore page: the backup is read if the state allows it, its texts go into
// the labels, the inputs are collected, and the computed layout is applied. The order matters,
// since the layout depends on what the first two steps left behind.
void UpdateViewController::setControlsFirmwareRestore() {
    vl::AppControllerInterface* a = app();
    const int lang = language();
    const int st = state_.load();
    // While a run or a download works the backup stays as read at its start.
    if (st == kIdle || st == kReadingRevisions) {
        // A catalogue read works from a copy of the record taken at its start, so a backup already
        // read is kept until that read ends. Without one it is read even in this state.
        if (!(st == kReadingRevisions && backupInfo_)) readBackup();
    }
    writeBackupRows();
    lblBackupFirmwareInformation_->setText(q(UpdatePageTexts::stringBackupFirmwareInformation(lang)));

    vl::RestoreLayoutInputs in;
    in.restorePossible = restorePossible();
    in.languageItems = popUpLanguageFirmware_->count();
    in.onProcessing = a && a->state().onProcessing.load();
    in.deviceTarget = a ? a->state().deviceTarget.load() : 0;
    in.selectedTab = restoreSelectedTab();
    // The pointer leads into backupInfo_, so nothing may replace that between here and the layout
    // call.
    in.backup = backupInfo_ && backupInfo_->record ? &*backupInfo_->record : nullptr;
    in.osVersionPrimary = a ? a->state().osVersionPrimary.load() : 0;
    in.osVersionSecondary = a ? a->state().osVersionSecondary.load() : 0;
    in.state = st;
    in.updateProcessed = shared_.updateProcessed.load();
    in.language = lang;
    // The version and date are taken back from the labels, so writeBackupRows() must have run
    // before.
    in.versionText = tfRestoredVersion_->text().toStdString();
    in.dateText = tfRestoredDate_->text().toStdString();
    applyRestoreLayout(vl::restorePageLayout(in));
}

// Carries a computed layout over to the widgets. The part up to the table test serves either
// instance; the rest needs the restore widgets and ends by placing the frames and reloading the
// table.
void UpdateViewController::applyRestoreLayout(const vl::RestoreLayout& layout) {
    lblRestoredVersion_->setText(QString::fromStdString(layout.versionCaption));
    lblRestoredVersion_->setAlignment(alignmentOf(layout.versionCaptionAlignment, lblRestoredVersion_->alignment()));
    for (QWidget* w : std::initializer_list<QWidget*>{btnUpdate_, btnNext_, btnBack_, popUpLanguageFirmware_}) {
        w->setEnabled(layout.buttonsEnabled);
    }
    btnRestore_->setEnabled(layout.restoreEnabled);
    btnRestore_->show();

    // Only the instance built as the restore page lays out the restore controls.
    if (!tableViewRestore_) return;
    lblRestoredVersion_->setVisible(layout.versionCaptionShown);
    tfRestoredVersion_->setVisible(layout.versionValueShown);
    lblRestoredDate_->setVisible(layout.dateRowShown);
    tfRestoredDate_->setVisible(layout.dateRowShown);
    for (std::size_t i = 0; i < 6; ++i) {
        lblRestoredData_[i]->setVisible(layout.rowShown[i]);
        tfRestoredData_[i]->setVisible(layout.rowShown[i]);
    }
    lblRestoredData_[0]->setAlignment(alignmentOf(layout.row1CaptionAlignment, lblRestoredData_[0]->alignment()));
    popUpLanguageFirmware_->setVisible(layout.popUpShown);
    lblRestoreLanguageVoicePrompt_->setVisible(layout.popUpShown);
    lblUpdateVoicePromptInformation_->setVisible(layout.voicePromptInformationShown);
    // The text is set before the frames are placed, because its wrapped height decides the boxes
    // of the label and the table.
    if (layout.voicePromptInformationShown) {
        lblUpdateVoicePromptInformation_->setText(
            q(UpdatePageTexts::tavk_string_press_restore_button_after_selecting_in(language())));
    }
    scrollViewRestore_->setVisible(layout.tableShown);
    tableViewRestore_->setVisible(layout.tableShown);

    // The worker also turns the indicator while a headset re-enumerates in
    // its download mode during a restore.
    const bool turning = shared_.processingCircular.load();
    piProcessingCircular_->setVisible(layout.spinnerAnimating || turning);
    // The worker's signal goes first, so the indicator looks busy even when the layout asks for no
    // spinner. A range from 0 to 0 is what gives a QProgressBar that look.
    if (turning) {
        piProcessingCircular_->setRange(0, 0);
    } else if (layout.spinnerAnimating) {
        // A download that announces its size shows its share; otherwise busy.
        if (!(state_.load() == kDownloadingBackup && downloadExpected() > 0)) piProcessingCircular_->setRange(0, 0);
    } else {
        // Going back to 0 to 100 ends the busy look and clears the share of an earlier download.
        piProcessingCircular_->setRange(0, 100);
        piProcessingCircular_->setValue(0);
    }
    piProcessing_->setVisible(layout.barShown);
    // QProgressBar ignores a value outside its range, so -1 would leave the old share standing;
    // raised to 0 it empties the bar. A hidden bar is emptied as well.
    piProcessing_->setValue(layout.barShown ? std::max(0, layout.barValue) : 0);
    tfProcessing_->setVisible(layout.barShown);
    tfPercent_->setVisible(layout.barShown);
    if (layout.barShown) tfProcessing_->setText(QString::number(layout.barValue));

    // Both values are stored before placing because placeRestoreFrames() reads them, and a later
    // resize uses them again without computing a new layout.
    restoreLayoutIndex_ = layout.layoutIndex;
    restoreInformationShown_ = layout.voicePromptInformationShown;
    placeRestoreFrames();
    reloadRestoreTable();
}

// Works from the page's present size and the stored layout index alone, so it can run after a
// refresh as well as on a resize.
void UpdateViewController::placeRestoreFrames() {
    using C = vl::RestoreControl;
    const int w = width();
    const int h = height();
    // The slots start as null, and a control that gets no widget below is skipped when the frames
    // are set.
    std::array<QWidget*, vl::kRestoreControlCount> widgets{};
    // Returns a reference to the slot, so that assigning to the call fills the array.
    const auto at = [&](C control) -> QWidget*& { return widgets[static_cast<std::size_t>(control)]; };
    at(C::lblBackupFirmwareInformation) = lblBackupFirmwareInformation_;
    at(C::popUpLanguageFirmware) = popUpLanguageFirmware_;
    at(C::lblRestoreLanguageVoicePrompt) = lblRestoreLanguageVoicePrompt_;
    at(C::lblRestoredVersion) = lblRestoredVersion_;
    at(C::tfRestoredVersion) = tfRestoredVersion_;
    at(C::lblRestoredDate) = lblRestoredDate_;
    at(C::tfRestoredDate) = tfRestoredDate_;
    // This relies on the six captions, and likewise the six values, standing in sequence in
    // RestoreControl: i = 2 gives the slot of lblRestoredData3.
    for (int i = 0; i < 6; ++i) {
        at(static_cast<C>(static_cast<int>(C::lblRestoredData1) + i)) = lblRestoredData_[static_cast<std::size_t>(i)];
        at(static_cast<C>(static_cast<int>(C::tfRestoredData1) + i)) = tfRestoredData_[static_cast<std::size_t>(i)];
    }
    at(C::tfProcessing) = tfProcessing_;
    at(C::tfPercent) = tfPercent_;
    at(C::btnUpdate) = btnUpdate_;
    at(C::btnBack) = btnBack_;
    at(C::btnRestore) = btnRestore_;
    at(C::btnNext) = btnNext_;
    const vl::RestoreFrames& frames = vl::restoreFrames(restoreLayoutIndex_);
    // Widgets and frames are matched by index, so both must follow the order of RestoreControl.
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // The bar is drawn thinner than its frame (below).
        if (widgets[i]) setBox(widgets[i], vl::restoreFrameInPage(frames[i], w, h));
    }
    // The bar and the circular indicator share one box.
    setBox(piProcessing_, vl::restoreBarInPage(restoreLayoutIndex_, w, h));
    setBox(piProcessingCircular_, vl::restoreBarInPage(restoreLayoutIndex_, w, h));
    // The height is 0 while the text is hidden. Table and text are given the same number, so their
    // boxes are worked out from one height.
    const int information =
        restoreInformationShown_
            ? lblUpdateVoicePromptInformation_->heightForWidth(vl::restoreInformationWidth(restoreLayoutIndex_, w, h))
            : 0;
    setBox(scrollViewRestore_, vl::restoreTableInPage(restoreLayoutIndex_, information, w, h));
    setBox(lblUpdateVoicePromptInformation_, vl::restoreInformationInPage(restoreLayoutIndex_, information, w, h));
    // The table stands over the rows it replaces; the pop-up over the heading's
    // wide frame, so that a click on it reaches it.
    scrollViewRestore_->raise();
    popUpLanguageFirmware_->raise();
}

// Runs at the end of each applied layout, after readBackup() may have replaced the record, so the
// table is given the current one. Without a controller the product and radio inputs keep their
// defaults, and without a record the pointer is null.
void UpdateViewController::reloadRestoreTable() {
    vl::RestorePreviewInputs in;
    if (vl::AppControllerInterface* a = app()) {
        in.deviceTarget = a->state().deviceTarget.load();
        in.fmRadioShowAndHide = a->state().fmRadioShowAndHide.load();
    }
    in.language = language();
    in.dataToUnarchive = backupInfo_ && backupInfo_->record ? &*backupInfo_->record : nullptr;
    tableViewRestore_->reload(in);
}
