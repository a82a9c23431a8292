/*
 * Builds the widgets both pages share as children of the page, so Qt deletes them with it and the
 * struct holds plain pointers. Siblings stack in the order they are created, so moving a line here
 * changes which control lies on top.
 */
#include "update/pages/ui/update_page_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace vl {

namespace {

// The language pop-up tells the page when its list opens, so the controller's
// settings-tab list can close first (menuWillOpen).
class LanguagePopUp final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> willOpen;
    void showPopup() override {
        // The callback runs before the list appears, so another open list is closed by then.
        if (willOpen) willOpen();
        QComboBox::showPopup();
    }
};

}  // namespace

UpdatePageControls::UpdatePageControls(QWidget* page, std::function<void()> languageMenuWillOpen) {
    lblFirmwareFile = new QLabel(page);
    tfFirmwareFile = new QLineEdit(page);
    btnBrowse = new QPushButton(page);
    btnDownload = new QPushButton(page);
    auto* popUp = new LanguagePopUp(page);
    // The callback is set through the derived pointer, because the struct keeps only a QComboBox
    // pointer, which has no willOpen.
    popUp->willOpen = std::move(languageMenuWillOpen);
    popUpLanguageFirmware = popUp;
    tfLatestVersion = new QLabel(page);
    lblUpdateLanguageVoicePrompt = new QLabel(page);
    lblRestoreLanguageVoicePrompt = new QLabel(page);
    lblUpdateVoicePromptInformation = new QLabel(page);
    lblBackupFirmwareInformation = new QLabel(page);
    lblRestoredVersion = new QLabel(page);
    tfRestoredVersion = new QLabel(page);
    lblRestoredDate = new QLabel(page);
    tfRestoredDate = new QLabel(page);
    piProcessingCircular = new QProgressBar(page);
    piProcessing = new QProgressBar(page);
    tfProcessing = new QLabel(page);
    tfPercent = new QLabel(QStringLiteral("%"), page);
    btnUpdate = new QPushButton(page);
    btnRestore = new QPushButton(page);
    btnNext = new QPushButton(page);
    btnBack = new QPushButton(page);
    btnCancelDownload = new QPushButton(page);
    btnCancelDownload->setObjectName(QStringLiteral("btnCancelDownload"));
    // A child not hidden explicitly would appear together with the page.
    btnCancelDownload->hide();

    piProcessing->setRange(0, 100);
    piProcessing->setTextVisible(false);
    // The number stands right against its "%".
    tfProcessing->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    piProcessingCircular->setTextVisible(false);
    // A range from 0 to 0 would make the bar show its busy look, so idle needs a real range.
    piProcessingCircular->setRange(0, 100);
    piProcessingCircular->setValue(0);
    lblUpdateVoicePromptInformation->setWordWrap(false);
    lblUpdateVoicePromptInformation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace vl
