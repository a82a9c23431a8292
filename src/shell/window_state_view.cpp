/*
 * Transfers a computed WindowState to the main window's widgets; which texts, flags and positions
 * to show has been decided before. applyWindowState sets the two titles, then runs one helper each
 * for the buttons, device panel, two-page header, tab list and menus. The language is passed
 * beside the state because the About and Close captions and the tab keys are looked up here.
 * Colours come from the palettes the window has at that moment, so they follow its current look.
 * Being Qt widget code, it must run on the GUI thread.
 */
#include "shell/window_state_view.h"

#include <QAction>
#include <QMenu>

#include "core/shell_texts.h"
#include "core/texts/product_images.h"
#include "page_base/qt_text.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "shell/images.h"
#include "shell/main_window.h"

namespace vl::ui {
namespace {

// Gives a push button the keyboard shortcut the record names for it.
class ButtonKeyEquivalent final : public KeyEquivalentTarget {
public:
    explicit ButtonKeyEquivalent(QPushButton* b) : button_(b) {}
    // Only stored: the mask must arrive before the key, because setKeyEquivalent builds the
    // shortcut at once from whatever mask is held then.
    void setKeyEquivalentModifierMask(uint32_t mask) override { mask_ = mask; }
    void setKeyEquivalent(const std::string& key) override {
        int mods = 0;
        if (mask_ & kShiftKeyMask) mods |= Qt::SHIFT;
        // Qt reads Qt::CTRL as the Command key on macOS and as Ctrl elsewhere, so one mapping
        // serves both.
        if (mask_ & kCommandKeyMask) mods |= Qt::CTRL;
        // The key text is parsed by itself and its first combination joined with the modifiers:
        // "b" with both masks set becomes Ctrl+Shift+B.
        button_->setShortcut(QKeySequence(mods | QKeySequence(QString::fromStdString(key).toUpper())[0].toCombined()));
    }

private:
    // Not owned; the adapter lives only for the one lookup that fills in the key.
    QPushButton* button_;
    uint32_t mask_ = 0;
};

// Changes the Window role on a copy of the label's palette and sets it back, so the other colour
// roles keep their values.
void paint(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

void applyButtons(VIDADedozurezEreraraMainWindow& w, const WindowState& s, int language) {
    // The order here must match the indexes of `mainButtons` in the state; swapping two entries
    // would give each button the other's title and flags.
    KUVOBluetoothMainButton* buttons[5] = {w.btnDeviceSelection, w.btnDeviceRecognition, w.btnFirmwareUpdate,
                                           w.btnFirmwareRestore, w.btnDeviceSettings};
    for (int i = 0; i < 5; ++i) {
        const auto& b = s.mainButtons[static_cast<size_t>(i)];
        buttons[i]->setOn(b.on);
        buttons[i]->setEnabled(b.enabled);
        buttons[i]->setVisible(!b.hidden);
        // The slot is separate from the index, so a button can move on the window and still be the
        // same entry in the state.
        buttons[i]->setGeometry(VIDADedozurezEreraraMainWindow::mainButtonSlot(b.slot));
        buttons[i]->setText(qtText(b.title));
    }
    auto apply = [](QWidget* wd, const ControlState& c) {
        wd->setEnabled(c.enabled);
        wd->setVisible(!c.hidden);
    };
    apply(w.btnAbout, s.about);
    apply(w.btnClose, s.close);
    apply(w.btnStatus, s.status);
    apply(w.btnLanguageManager, s.language);
    w.btnAbout->setText(qtText(shell_texts::aboutButton(language)));
    w.btnClose->setText(qtText(shell_texts::quitButton(language)));
    const QIcon flag = languageFlagIcon(qtText(s.languageImage));
    // Without a flag picture the button falls back to the first two letters of the image's base
    // name: "english.png" would show "EN". Each branch clears what the other one sets, or a
    // language change could leave an old flag beside new letters.
    if (!flag.isNull()) {
        w.btnLanguageManager->setIcon(flag);
        w.btnLanguageManager->setIconSize(languageFlagSize());
        w.btnLanguageManager->setText({});
    } else {
        w.btnLanguageManager->setIcon({});
        w.btnLanguageManager->setText(qtText(s.languageImage).section('.', 0, 0).left(2).toUpper());
    }
}

void applyPanel(VIDADedozurezEreraraMainWindow& w, const WindowState& s) {
    QPixmap picture;
    switch (s.panel.picture) {
    case PanelPicture::Emblem: picture = loadImage(QStringLiteral("vostrelin.icns")); break;
    case PanelPicture::Padlock: picture = loadImage(qtText(std::string(kLockedPadlockImageName))); break;
    case PanelPicture::Product: picture = loadImage(qtText(s.panel.imageName)); break;
    }
    // Fits the picture into 96 x 96 without distortion: one of 200 x 100 is drawn as 96 x 48.
    w.imgProduct->setPixmap(picture.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    w.lblProduct->setText(qtText(s.panel.product));
    w.lblVersion->setText(qtText(s.panel.version));
}

void applyHeader(VIDADedozurezEreraraMainWindow& w, const WindowState& s) {
    QWidget* header[] = {w.lblDetailTitlePagesBottomLine, w.lblDetailTitlePagesFirstBackground,
                         w.lblDetailTitlePagesFirstForeground, w.lblDetailTitlePagesSecondBackground,
                         w.lblDetailTitlePagesSecondForeground};
    for (QWidget* h : header) {
        h->setVisible(s.header.shown);
        h->setEnabled(s.header.shown);
    }
    // The selected page's label takes the window colour and the other one the title's colour. Both
    // are read before painting, from widgets that are not repainted here, so repeated refreshes do
    // not drift.
    const QColor windowColour = w.mainView->palette().color(QPalette::Window);
    const QColor titleColour = w.lblDetailTitle->palette().color(QPalette::Window);
    paint(w.lblDetailTitlePagesFirstBackground, s.header.firstSelected ? windowColour : titleColour);
    paint(w.lblDetailTitlePagesSecondBackground, s.header.firstSelected ? titleColour : windowColour);
    w.lblDetailTitlePagesFirstForeground->setText(qtText(s.header.firstText));
    w.lblDetailTitlePagesSecondForeground->setText(qtText(s.header.secondText));
    // The two buttons are not in the array above because each has a flag of its own as well: a
    // hidden header hides both, a shown one only those whose flag is off.
    w.btnDetailTitlePagesFirst->setVisible(s.header.shown && s.header.firstButtonShown);
    w.btnDetailTitlePagesFirst->setEnabled(s.header.shown && s.header.firstButtonShown);
    w.btnDetailTitlePagesSecond->setVisible(s.header.shown && s.header.secondButtonShown);
    w.btnDetailTitlePagesSecond->setEnabled(s.header.shown && s.header.secondButtonShown);
}

void applyTabList(VIDADedozurezEreraraMainWindow& w, const WindowState& s, const TabModel& tabs, int language) {
    w.boxListTabsBox->setVisible(s.tabList.open);
    const QColor windowColour = w.mainView->palette().color(QPalette::Window);
    const QColor selectedColour = w.palette().color(QPalette::Highlight);
    for (int i = 0; i < 3; ++i) {
        // All three rows are visited even when fewer are in use, so rows left from a longer list
        // are hidden. With a count of 2, rows 0 and 1 show and row 2 does not; a closed list shows
        // none.
        const bool shown = s.tabList.open && i < s.tabList.count;
        w.btnListTabs[i]->setVisible(shown);
        w.btnListTabs[i]->setEnabled(shown);
        // The text has to be set before the key: QAbstractButton::setText replaces the shortcut
        // with the one its text defines, or clears it. This also takes the old key from a row that
        // is no longer shown.
        w.btnListTabs[i]->setText(qtText(s.tabList.titles[static_cast<size_t>(i)]));
        if (shown) {
            // The record names each tab's key (Shift+Ctrl with B, S or F).
            ButtonKeyEquivalent key(w.btnListTabs[i]);
            // `tabs` is indexed only for shown rows, so it must hold at least as many entries as
            // the state's count and be in the same order as the titles.
            KUVOBluetoothDeviceData::getTabText_With_In_SetEquivalentTo(tabs.tabs[static_cast<size_t>(i)], false,
                                                                        language, &key);
        }
        w.lblListTabs[i]->setVisible(shown);
        paint(w.lblListTabs[i], i == s.tabList.selected ? selectedColour : windowColour);
    }
    // Brings the open list in front of its sibling widgets, which it would otherwise be able to
    // drop behind.
    if (s.tabList.open) w.boxListTabsBox->raise();
}

void applyMenus(VIDADedozurezEreraraMainWindow& w, const WindowState& s) {
    w.menuApp->setTitle(qtText(s.title));
    w.menuHelp->setTitle(qtText(s.menus.help));
    w.menuItemAbout->setText(qtText(s.menus.about));
    w.menuItemHideThis->setText(qtText(s.menus.hideThis));
    w.menuItemHideOthers->setText(qtText(s.menus.hideOthers));
    w.menuItemShowAll->setText(qtText(s.menus.showAll));
    w.menuItemQuit->setText(qtText(s.menus.quit));
    w.menuItemOnlineHelp->setText(qtText(s.menus.onlineHelp));
    w.menuItemManagerLanguage->setText(qtText(s.menus.managerLanguage));
    w.menuItemDiagnosticLog->setText(qtText(s.menus.diagnosticLog));
    w.menuItemShowPrecaution->setText(qtText(s.menus.showPrecaution));
    w.menuItemKeyboradShortcuts->setText(qtText(s.menus.keyboardShortcuts));
    w.menuItemOnlineHelp->setVisible(!s.menus.onlineHelpHidden);
    w.menuItemOnlineHelp->setEnabled(!s.menus.onlineHelpHidden);
    // A QMenu's own visibility is that of its popup, so the entry in the menu bar is hidden
    // through its action. The entire Help menu goes with the online help item, whatever else it
    // holds.
    w.menuHelp->menuAction()->setVisible(!s.menus.onlineHelpHidden);
    // For this item only visibility and enabling are set; its caption is left as it is.
    w.menuItemBluetoothKext->setVisible(!s.menus.bluetoothKextHidden);
    w.menuItemBluetoothKext->setEnabled(!s.menus.bluetoothKextHidden);
    w.menuItemShowPrecaution->setVisible(!s.menus.showPrecautionHidden);
    w.menuItemShowPrecaution->setEnabled(!s.menus.showPrecautionHidden);
}

}  // namespace

void applyWindowState(VIDADedozurezEreraraMainWindow& w, const WindowState& s, const TabModel& tabs, int language) {
    w.setWindowTitle(qtText(s.title));
    w.lblDetailTitle->setText(qtText(s.detailTitle));
    applyButtons(w, s, language);
    applyPanel(w, s);
    applyHeader(w, s);
    applyTabList(w, s, tabs, language);
    applyMenus(w, s);
    w.lblShortcutsKeys->setVisible(s.shortcutsKeysShown);
}

}  // namespace vl::ui
