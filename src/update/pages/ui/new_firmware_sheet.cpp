/*
 * Builds a sheet of fixed size once and fills it again on each show() from the headset's data, the
 * catalogue's version and the page's own language pop-up. The variants are copied in the page's
 * order, so an index from selectedVariant() also fits the page's pop-up.
 */
#include "update/pages/ui/new_firmware_sheet.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "page_base/qt_text.h"
#include "resources/product_pixmap.h"
#include "update/pages/firmware_version_text.h"
#include "update/pages/ui/update_page_texts.h"

namespace vl {

namespace {

// A control of the sheet in its frame (x, y, width, height).
template <class Control>
Control* placed(QWidget* sheet, int x, int y, int width, int height) {
    // The sheet is the parent and the page is the sheet's parent, so Qt deletes the controls with
    // them and the raw pointers need no delete.
    auto* control = new Control(sheet);
    control->setGeometry(x, y, width, height);
    return control;
}

}  // namespace

// Members are initialised in the order of their declaration, so sheetNewUpdateFound has to stay
// declared first: the controls after it take it as their parent.
NewFirmwareSheet::NewFirmwareSheet(QWidget* page)
    : sheetNewUpdateFound(new QDialog(page, Qt::Sheet)),
      // The partner's emblem on the left, the texts beside it.
      imgNewUpdate(placed<QLabel>(sheetNewUpdateFound, 15, 15, 64, 64)),
      lblNewUpdateInformation(placed<QLabel>(sheetNewUpdateFound, 90, 12, 435, 52)),
      lblCurrentVersion(placed<QLabel>(sheetNewUpdateFound, 90, 72, 170, 20)),
      tfCurrentVersion(placed<QLabel>(sheetNewUpdateFound, 265, 72, 260, 20)),
      lblNewVersion(placed<QLabel>(sheetNewUpdateFound, 90, 97, 170, 20)),
      tfNewVersion(placed<QLabel>(sheetNewUpdateFound, 265, 97, 260, 20)),
      lblNewUpdateFoundLanguageVoicePrompt(placed<QLabel>(sheetNewUpdateFound, 90, 129, 170, 20)),
      popUpLanguageFirmwareSheet(placed<QComboBox>(sheetNewUpdateFound, 265, 126, 180, 26)),
      btnYes(placed<QPushButton>(sheetNewUpdateFound, 325, 180, 95, 26)),
      btnNo(placed<QPushButton>(sheetNewUpdateFound, 430, 180, 95, 26)) {
    // The right edges agree at 525 (90 + 435 for the information, 265 + 260 for the versions, 430
    // + 95 for the NO button), which leaves 15 of the 540, the same margin the emblem has on the
    // left.
    sheetNewUpdateFound->setFixedSize(540, 220);
    // Only the page's window is blocked while the sheet is open, and show() returns at once
    // instead of waiting for an answer.
    sheetNewUpdateFound->setWindowModality(Qt::WindowModal);
    imgNewUpdate->setObjectName(QStringLiteral("imgNewUpdate"));
    imgNewUpdate->setScaledContents(true);
    lblNewUpdateInformation->setWordWrap(true);
}

void NewFirmwareSheet::show(int target, const CatalogueVersion& latest, const KUVOBluetoothDeviceData& device,
                            const QComboBox& popUpLanguageFirmware, int language) {
    tfNewVersion->setText(QString::fromStdString(newVersionText(target, latest)));
    tfCurrentVersion->setText(QString::fromStdString(currentVersionText(target, device)));
    // Without the clearing a second show would append the variants to those of the first. Only the
    // item texts are taken over, not any data attached to them.
    popUpLanguageFirmwareSheet->clear();
    for (int i = 0; i < popUpLanguageFirmware.count(); ++i) {
        popUpLanguageFirmwareSheet->addItem(popUpLanguageFirmware.itemText(i));
    }
    popUpLanguageFirmwareSheet->setCurrentIndex(popUpLanguageFirmware.currentIndex());
    // With one variant or none there is nothing to choose, so pop-up and caption stay away. The
    // index has been taken over all the same, and selectedVariant() gives the page's index, or -1
    // for an empty pop-up.
    const bool choice = popUpLanguageFirmware.count() > 1;
    popUpLanguageFirmwareSheet->setVisible(choice);
    popUpLanguageFirmwareSheet->setEnabled(choice);
    lblNewUpdateFoundLanguageVoicePrompt->setVisible(choice);
    if (choice) lblNewUpdateFoundLanguageVoicePrompt->setText(qtText(UpdatePageTexts::voicePromptCaption(language)));
    // The fixed texts are written on each show, since the interface language can differ from the
    // last time.
    setControlsNewUpdateFound(language);
    sheetNewUpdateFound->show();
    // A sheet that is already open but lies behind another window comes to the front.
    sheetNewUpdateFound->raise();
    sheetNewUpdateFound->activateWindow();
}

void NewFirmwareSheet::setControlsNewUpdateFound(int language) {
    imgNewUpdate->setPixmap(productPixmap("vostrelin.icns"));
    lblNewUpdateInformation->setText(qtText(UpdatePageTexts::stringNewUpdateFoundInformation(language)));
    lblCurrentVersion->setText(
        QString::fromStdString(formatText("%@:", {UpdatePageTexts::stringNewUpdateFoundCurrentVersion(language)})));
    lblNewVersion->setText(
        QString::fromStdString(formatText("%@:", {UpdatePageTexts::stringNewUpdateFoundNewVersion(language)})));
    btnYes->setText(qtText(TavkTexts::tavk_string_yes_in(language)));
    btnNo->setText(qtText(TavkTexts::tavk_string_no_in(language)));
}

void NewFirmwareSheet::hide() { sheetNewUpdateFound->hide(); }
bool NewFirmwareSheet::shown() const { return sheetNewUpdateFound->isVisible(); }
// The pop-up keeps its items and selection when the sheet hides, so the choice can still be read
// afterwards, until the next show() replaces it.
int NewFirmwareSheet::selectedVariant() const { return popUpLanguageFirmwareSheet->currentIndex(); }
void NewFirmwareSheet::selectVariant(int index) { popUpLanguageFirmwareSheet->setCurrentIndex(index); }

}  // namespace vl
