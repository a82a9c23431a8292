/*
 * Lets the user edit the speed-dial numbers in the working copy dataCurrent_. Each entry is a
 * button showing its number; clicking it opens one shared sheet, with indexSelectedSpeedDialEdit_
 * naming the entry and -1 meaning none. Typing is filtered key by key by a validator, and OK
 * checks the finished text again before writing it to the record and calling refresh().
 * setControls() brings captions, numbers and button states back in line with the record.
 */
#include "settings/ui/speed_dial_settings_page.h"
#include "page_base/page_layout.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValidator>

#include "core/texts/controller_texts.h"
#include "page_base/qt_text.h"
#include "settings/radio_dial_page_texts.h"
#include "settings/speed_dial_number_format.h"
#include "settings/speed_dial_save_worker.h"

using vl::qtText;

namespace {

// The entry field's formatter: a keystroke that would break the speed-dial
// number rules is refused.
class SpeedDialValidator : public QValidator {
public:
    using QValidator::QValidator;
    // There is no Intermediate result: text is either allowed so far or the keystroke is dropped.
    // Acceptable therefore does not mean the number is complete, and isSpeedDialValid() makes the
    // final check on OK. Text set by code is not held back by a validator, which is another reason
    // for that second check.
    State validate(QString& input, int&) const override {
        return vl::SpeedDialFormatter::isPartialStringValid_newEditingString(input.toStdString(), nullptr) ? Acceptable
                                                                                                           : Invalid;
    }
};

// An absent entry and an empty string count as the same thing. The test for absence must come
// first, since the text may be read only when there is one.
bool isEmptyEntry(const vl::RecordText& entry) { return !entry || entry->empty(); }

}  // namespace

// Builds the list of entries and then the edit sheet. Captions and numbers stay blank until
// setControls() runs.
DeviceSettingsSpeedDialViewController::DeviceSettingsSpeedDialViewController(QWidget* parent)
    : vl::BlockSettingsPage(vl::kModeDeviceSettingsSpeedDial, vl::SavePage::SpeedDial, &vl::threadMethodSaveSpeedDial,
                            parent) {
    auto* layout = new QVBoxLayout(this);
    vl::ui::setPageMargins(layout);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kEntries; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        lblSpeedDials_[i] = new QLabel(this);
        lblSpeedDials_[i]->setObjectName(QStringLiteral("lblSpeedDial") + n);
        btnSpeedDials_[i] = new QPushButton(this);
        btnSpeedDials_[i]->setObjectName(QStringLiteral("btnSpeedDial") + n);
        btnSpeedDials_[i]->setMinimumWidth(220);
        connect(btnSpeedDials_[i], &QPushButton::clicked, this, [this, i] { openSpeedDialEdit(i); });
        grid->addWidget(lblSpeedDials_[i], i, 0);
        grid->addWidget(btnSpeedDials_[i], i, 1);
        // Digit key codes are consecutive, so i = 0 gives Alt+1 and i = 8 gives Alt+9. A tenth
        // entry would run past the digits and need its own mapping.
        addShortcut(("scSpeedDial" + std::to_string(i + 1)).c_str(),
                    (Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)).toCombined(), [this, i] {
                        // Goes through the button, so a key press obeys the same enabled state as
                        // a mouse click.
                        if (btnSpeedDials_[i]->isEnabled()) btnSpeedDials_[i]->click();
                    });
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(makeButtonRow());

    sheetSpeedDialEdit_ = new QDialog(this);
    sheetSpeedDialEdit_->setObjectName(QStringLiteral("sheetSpeedDialEdit"));
    sheetSpeedDialEdit_->setWindowModality(Qt::WindowModal);
    auto* sheet = new QVBoxLayout(sheetSpeedDialEdit_);
    lblSpeedDialEditTitle_ = new QLabel(sheetSpeedDialEdit_);
    lblSpeedDialEditTitle_->setObjectName(QStringLiteral("lblSpeedDialEditTitle"));
    QFont titleFont = lblSpeedDialEditTitle_->font();
    titleFont.setBold(true);
    lblSpeedDialEditTitle_->setFont(titleFont);
    sheet->addWidget(lblSpeedDialEditTitle_);
    auto* entry = new QHBoxLayout;
    lblSpeedDialEditNumber_ = new QLabel(sheetSpeedDialEdit_);
    lblSpeedDialEditNumber_->setObjectName(QStringLiteral("lblSpeedDialEditNumber"));
    tfSpeedDialEdit_ = new QLineEdit(sheetSpeedDialEdit_);
    tfSpeedDialEdit_->setObjectName(QStringLiteral("tfSpeedDialEdit"));
    // The field is the validator's parent and deletes it along with itself.
    tfSpeedDialEdit_->setValidator(new SpeedDialValidator(tfSpeedDialEdit_));
    tfSpeedDialEdit_->setMinimumWidth(220);
    entry->addWidget(lblSpeedDialEditNumber_);
    entry->addWidget(tfSpeedDialEdit_);
    sheet->addLayout(entry);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnSpeedDialEditCancel_ = new QPushButton(sheetSpeedDialEdit_);
    btnSpeedDialEditCancel_->setObjectName(QStringLiteral("btnSpeedDialEditCancel"));
    btnSpeedDialEditOK_ = new QPushButton(sheetSpeedDialEdit_);
    btnSpeedDialEditOK_->setObjectName(QStringLiteral("btnSpeedDialEditOK"));
    btnSpeedDialEditOK_->setDefault(true);
    buttons->addWidget(btnSpeedDialEditCancel_);
    buttons->addWidget(btnSpeedDialEditOK_);
    sheet->addLayout(buttons);
    // OK is not wired to accept(), so the sheet stays open when the text is refused.
    connect(btnSpeedDialEditOK_, &QPushButton::clicked, this, [this] { okSpeedDialEdit(); });
    connect(btnSpeedDialEditCancel_, &QPushButton::clicked, this, [this] { cancelSpeedDialEdit(); });
    // Escape and the window's close button end in rejected and clear the index here. The OK and
    // Cancel handlers use hide(), which does not emit it, so they clear the index themselves.
    connect(sheetSpeedDialEdit_, &QDialog::rejected, this, [this] { indexSelectedSpeedDialEdit_ = -1; });
}

// No entry is selected on arrival, so an index left from an earlier visit cannot receive a number.
void DeviceSettingsSpeedDialViewController::initializeObject() {
    indexSelectedSpeedDialEdit_ = -1;
    enterWithRecord();
    setControlsWithData();
    setControls();
}

// Shows each number, or the word for empty in the current language. Setting a button's text
// triggers no edit, so no guard flag is needed during the fill.
void DeviceSettingsSpeedDialViewController::setControlsWithData() {
    const int lang = languageManager();
    for (int i = 0; i < kEntries; ++i) {
        const vl::RecordText& entry = dataCurrent_.speedDialAt(i);
        btnSpeedDials_[i]->setText(isEmptyEntry(entry) ? qtText(vl::RadioDialTexts::empty(lang))
                                                       : QString::fromStdString(*entry));
    }
}

// Entries can be edited whenever nothing is being processed, whether or not they hold a number.
void DeviceSettingsSpeedDialViewController::setControls() {
    setShortcuts();
    setControlsWithData();
    enableButtons();
    const bool idle = !processing();
    for (QPushButton* b : btnSpeedDials_) b->setEnabled(idle);
}

// With hints on, each label shows its key in place of its caption: entry 3 reads "[O]-3", which is
// Alt+3 as registered in the constructor.
void DeviceSettingsSpeedDialViewController::setShortcuts() {
    setButtonCaptions();
    const int lang = languageManager();
    const bool hints = shortcutsShown();
    for (int i = 0; i < kEntries; ++i)
        lblSpeedDials_[i]->setText(hints ? QStringLiteral("[O]-%1").arg(i + 1)
                                         : QString::fromStdString(vl::RadioDialTexts::speedDialCaption(i + 1, lang)));
}

bool DeviceSettingsSpeedDialViewController::isSettingsChanged() const {
    auto* app = appController();
    if (!app) return false;
    // One copy is taken before the loop, so all entries are compared with the same state of the
    // controller's data.
    const KUVOBluetoothDeviceData original = app->dataCopy();
    // An absent entry compares like an empty one.
    auto text = [](const vl::RecordText& t) { return t.value_or(std::string()); };
    for (int i = 0; i < kEntries; ++i)
        if (text(dataCurrent_.speedDialAt(i)) != text(original.speedDialAt(i))) return true;
    return false;
}

// Prepares the shared sheet for one entry and shows it. open() returns at once, and the result
// comes later through OK, Cancel or Escape.
void DeviceSettingsSpeedDialViewController::openSpeedDialEdit(int index) {
    if (actionRefused() || index < 0 || index >= kEntries) return;
    const int lang = languageManager();
    indexSelectedSpeedDialEdit_ = index;
    // The number alone names the entry; the title says what it is a number of.
    lblSpeedDialEditTitle_->setText(qtText(vl::RadioDialTexts::speedDial(lang)));
    sheetSpeedDialEdit_->setWindowTitle(QString::fromStdString(vl::RadioDialTexts::speedDialCaption(index + 1, lang)));
    lblSpeedDialEditNumber_->setText(QString::number(index + 1));
    // An empty entry opens with an empty field, never with "Empty".
    tfSpeedDialEdit_->setText(isEmptyEntry(dataCurrent_.speedDialAt(index)) ? QString()
                                                                            : btnSpeedDials_[index]->text());
    // With the old number selected, the first key typed replaces it.
    tfSpeedDialEdit_->selectAll();
    btnSpeedDialEditOK_->setText(qtText(vl::TavkTexts::tavk_string_ok_in(lang)));
    btnSpeedDialEditCancel_->setText(qtText(vl::TavkTexts::tavk_string_cancel_in(lang)));
    sheetSpeedDialEdit_->open();
    sheetSpeedDialEdit_->activateWindow();
    tfSpeedDialEdit_->setFocus();
}

// Checks the entry and, if it passes, also writes it to the working copy. On failure the sheet
// stays open with the text selected for correction. Without a valid index it returns false and
// changes nothing.
bool DeviceSettingsSpeedDialViewController::isSpeedDialValid() {
    const int index = indexSelectedSpeedDialEdit_;
    const QString text = tfSpeedDialEdit_->text();
    if (index < 0 || index >= kEntries) return false;
    // Cutting is not accepting: a text of 23 characters becomes its first 20 and the call still
    // returns false. The user sees what is left and has to press OK again to store it.
    if (text.size() > vl::kSpeedDialMaxLength) {
        // Cut to 20 characters; a cut text still holding other characters is
        // refused on the next OK.
        tfSpeedDialEdit_->setText(text.left(vl::kSpeedDialMaxLength));
        tfSpeedDialEdit_->selectAll();
        return false;
    }
    // Counted in characters above; any text the number rules refuse here
    // (including one of non-ASCII characters) holds a character they do not allow.
    if (vl::checkSpeedDialEntry(text.toStdString()) != vl::SpeedDialEntryCheck::Valid) {
        tfSpeedDialEdit_->selectAll();
        return false;
    }
    // Reached after both checks, so the record never receives a text they refused. The
    // controller's own data is not touched here.
    dataCurrent_.setSpeedDialAt_with(index, text.toStdString());
    refresh();
    return true;
}

// The index must survive until the check is done, because isSpeedDialValid() uses it to choose the
// entry.
void DeviceSettingsSpeedDialViewController::okSpeedDialEdit() {
    if (actionRefused()) return;
    if (!isSpeedDialValid()) return;
    indexSelectedSpeedDialEdit_ = -1;
    sheetSpeedDialEdit_->hide();
}

// Drops the typed text. The record needs no restoring, since it is written only by a successful
// OK.
void DeviceSettingsSpeedDialViewController::cancelSpeedDialEdit() {
    if (actionRefused()) return;
    indexSelectedSpeedDialEdit_ = -1;
    sheetSpeedDialEdit_->hide();
}
