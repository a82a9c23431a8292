/*
 * Puts captions and keyboard equivalents on the buttons of the firmware pages. The constructor
 * fixes which page the object serves and sets the keys; setShortcuts can then be called whenever
 * language, mode or hint setting changes. It writes the shared captions, hands over to the update
 * or the restore variant, and sets the keys again at the end. Captions follow the host's current
 * mode, while keys follow the mode given at construction.
 */
#include "update/pages/ui/update_page_shortcuts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "core/product_rules.h"
#include "core/texts/controller_texts.h"
#include "page_base/app_controller_interface.h"
#include "page_base/qt_text.h"
#include "products/update_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/pages/ui/update_page_controls.h"
#include "update/pages/ui/update_page_host.h"
#include "update/pages/ui/update_page_texts.h"

namespace vl {

UpdatePageShortcuts::UpdatePageShortcuts(QWidget* page, int pageMode, const UpdatePageHost& host,
                                         UpdatePageControls& controls)
    : updatePage_(pageMode == kModeFirmwareUpdate), host_(host), ui_(controls) {
    applyKeyEquivalents();
    auto* language = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), page);
    // Limits Ctrl+L to the time when focus is in this page or one of its children, so two pages
    // that both register it do not compete for the key.
    language->setContext(Qt::WidgetWithChildrenShortcut);
    QComboBox* popUp = ui_.popUpLanguageFirmware;
    // Captures the combo box pointer and not this object, so the handler does not depend on the
    // lifetime of UpdatePageShortcuts. Passing page as context ends the connection when the page
    // is destroyed.
    QObject::connect(language, &QShortcut::activated, page, [popUp] {
        if (popUp->isVisible() && popUp->isEnabled()) {
            popUp->setFocus();
            popUp->showPopup();
        }
    });
}

bool UpdatePageShortcuts::isNewDeviceCaptionProduct(int usbStatus, int t, const KUVOBluetoothDeviceData& d) {
    // Compares by size and does not test one bit: a status equal to or above the constant
    // qualifies whatever the product is. The record matters only when neither the status nor the
    // product list has decided.
    return usbStatus >= kFirmwareManagementBit || inCodes(t, kNewDeviceCaptionProducts) ||
           inFirmwareBoundSet(kSettingsButtonOffOnFirmwarePagesByFirmware, t, d) ||
           inFirmwareBoundSet(kSettingsLessBeforeFirmwareProducts, t, d);
}

void UpdatePageShortcuts::setShortcuts() {
    AppControllerInterface* a = host_.app();
    const int lang = host_.language();
    if (a && a->state().showShortcuts.load()) {
        ui_.btnNext->setText(QStringLiteral("[C]-▶"));
        ui_.btnBack->setText(QStringLiteral("[C]-◀"));
    } else {
        // Without a controller this is false, so Next keeps its ordinary caption and dataCopy is
        // not called.
        const bool newDevice =
            a && isNewDeviceCaptionProduct(a->state().usbStatus.load(), a->state().deviceTarget.load(), a->dataCopy());
        ui_.btnNext->setText(
            qtText(newDevice ? TavkTexts::tavk_string_new_device_in(lang) : TavkTexts::tavk_string_next_in(lang)));
        ui_.btnBack->setText(qtText(TavkTexts::tavk_string_back_in(lang)));
    }
    ui_.btnCancelDownload->setText(qtText(TavkTexts::tavk_string_cancel_in(lang)));
    // A mode other than firmware update gets the restore captions.
    if (host_.appMode() == kModeFirmwareUpdate) {
        setShortcutsFirmwareUpdate();
    } else {
        setShortcutsFirmwareRestore();
    }
    // Has to stay last, after the setText calls of the variant chosen above.
    applyKeyEquivalents();
}

void UpdatePageShortcuts::applyKeyEquivalents() {
    // On the update page Update is Alt+Ctrl+U and Restore is Ctrl+E; otherwise Update is Ctrl+U
    // and Restore is Alt+Ctrl+E. The hint texts in the two caption methods spell out the same
    // split and must change with it.
    ui_.btnUpdate->setShortcut(QKeySequence(updatePage_ ? Qt::ALT | Qt::CTRL | Qt::Key_U : Qt::CTRL | Qt::Key_U));
    ui_.btnRestore->setShortcut(QKeySequence(updatePage_ ? Qt::CTRL | Qt::Key_E : Qt::ALT | Qt::CTRL | Qt::Key_E));
    ui_.btnBrowse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    ui_.btnDownload->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
}

void UpdatePageShortcuts::setShortcutsFirmwareUpdate() {
    const int lang = host_.language();
    const bool hints = host_.app() && host_.app()->state().showShortcuts.load();
    ui_.btnUpdate->setText(hints ? QStringLiteral("[O][C]-U") : qtText(UpdatePageTexts::stringUPDATE(lang)));
    // Here Restore leads to the other mode, so it shows that mode's name and not the action word.
    ui_.btnRestore->setText(hints ? QStringLiteral("[C]-E")
                                  : qtText(TavkTexts::tavk_string_mode_in(kModeFirmwareRestore, lang)));
    ui_.btnBrowse->setText(hints ? QStringLiteral("[C]-B") : qtText(UpdatePageTexts::stringBrowse(lang)));
    ui_.btnDownload->setText(hints ? QStringLiteral("[C]-D") : qtText(UpdatePageTexts::stringDownload(lang)));
    ui_.lblUpdateLanguageVoicePrompt->setText(hints ? QStringLiteral("[C]-L")
                                                    : qtText(UpdatePageTexts::voicePromptCaption(lang)));
}

// Leaves the Browse and Download captions as they are; the update variant is the one that sets
// them.
void UpdatePageShortcuts::setShortcutsFirmwareRestore() {
    const int lang = host_.language();
    const bool hints = host_.app() && host_.app()->state().showShortcuts.load();
    ui_.btnUpdate->setText(hints ? QStringLiteral("[C]-U")
                                 : qtText(TavkTexts::tavk_string_mode_in(kModeFirmwareUpdate, lang)));
    ui_.btnRestore->setText(hints ? QStringLiteral("[O][C]-E") : qtText(UpdatePageTexts::stringRESTORE(lang)));
    ui_.lblRestoreLanguageVoicePrompt->setText(hints ? QStringLiteral("[C]-L")
                                                     : qtText(UpdatePageTexts::voicePromptCaption(lang)));
}

}  // namespace vl
