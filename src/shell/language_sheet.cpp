/*
 * Lets the user preview an interface language and then take or drop it. Rows follow the sheet's
 * order while the state and the texts use language indexes, and two static functions translate
 * between them. Opening loads the state into the controls, a click just redraws the sheet's texts,
 * and languageManagerOK alone writes the choice back. The checked radio button is the sheet's one
 * record of the selection, so there is no second copy to keep in step.
 */
#include "shell/language_sheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/app_controller.h"
#include "shell/dialog_frame.h"
#include "shell/language_sheet_texts.h"
#include "shell/main_window.h"

namespace {

// Row -> language index; row 0 is English.
constexpr std::array<int, 13> kLanguageOfRow = {0, 1, 6, 3, 2, 7, 8, 9, 5, 4, 10, 11, 12};

}  // namespace

// Row 2, for example, is language 6 and row 8 is language 5.
int VIDADedozurezEreraraLanguageSheet::languageManagerFromButtonCellIndex(int row) {
    return row >= 1 && row <= 12 ? kLanguageOfRow[static_cast<size_t>(row)] : 0;
}

int VIDADedozurezEreraraLanguageSheet::buttonCellIndexFromLanguageManager(int language) {
    if (language < 1 || language > 12) return 0;
    // Searches the same table backwards, so both directions agree: language 6 is found at row 2
    // and language 4 at row 9. Each index from 1 to 12 has to stand in the table once, or its
    // lookup would end at 0.
    for (int row = 1; row <= 12; ++row) {
        if (kLanguageOfRow[static_cast<size_t>(row)] == language) return row;
    }
    return 0;
}

VIDADedozurezEreraraLanguageSheet::VIDADedozurezEreraraLanguageSheet(VIDADedozurezEreraraAppController* controller,
                                                                     QWidget* parent)
    : QDialog(parent),
      controller_(controller),
      boxLanguageManager_(new QGroupBox(this)),
      radioLanguageManager_(new QButtonGroup(this)),
      cbApplyToFirmwareLanguage_(new QCheckBox(this)),
      btnOK_(new QPushButton(this)),
      btnCancel_(new QPushButton(this)) {
    setObjectName(QStringLiteral("sheetLanguageManager"));
    vl::ui::useDialogFrame(this);
    setWindowModality(Qt::WindowModal);
    boxLanguageManager_->setObjectName(QStringLiteral("boxLanguageManager"));
    cbApplyToFirmwareLanguage_->setObjectName(QStringLiteral("cbApplyToFirmwareLanguage"));
    btnOK_->setObjectName(QStringLiteral("btnLanguageManagerOK"));
    btnCancel_->setObjectName(QStringLiteral("btnLanguageManagerCancel"));
    btnOK_->setDefault(true);

    auto* rows = new QVBoxLayout(boxLanguageManager_);
    radioLanguageManager_->setExclusive(true);
    for (int row = 0; row < kRows; ++row) {
        auto* button = new QRadioButton(boxLanguageManager_);
        button->setObjectName(QStringLiteral("btn%1LanguageManagerGeneral").arg(row));
        // The row serves as the button's id, which checkedId and idClicked hand back later.
        radioLanguageManager_->addButton(button, row);
        rows->addWidget(button);
        buttons_[static_cast<size_t>(row)] = button;
    }
    // idClicked follows a user's click and not setChecked, so openLanguageManager can select a row
    // without passing through here.
    connect(radioLanguageManager_, &QButtonGroup::idClicked, this, [this](int row) { changeLanguageManager(row); });
    connect(btnOK_, &QPushButton::clicked, this, [this] { languageManagerOK(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { languageManagerCancel(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancel_);
    buttons->addWidget(btnOK_);
    auto* layout = new QVBoxLayout(this);
    // The sheet takes the size its texts need in the previewed language, at
    // every switch: longer and shorter scripts alike.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(boxLanguageManager_);
    layout->addWidget(cbApplyToFirmwareLanguage_);
    layout->addLayout(buttons);
}

int VIDADedozurezEreraraLanguageSheet::selectedRow() const {
    // checkedId is -1 while no button is checked.
    const int row = radioLanguageManager_->checkedId();
    return row >= 0 && row < kRows ? row : 0;
}

void VIDADedozurezEreraraLanguageSheet::openLanguageManager() {
    if (controller_->state().onProcessing.load()) return;
    controller_->closeListTabs();
    const int row = buttonCellIndexFromLanguageManager(controller_->state().languageManager.load());
    // The row is checked before the texts are set, because setControlsLanguageManager takes the
    // language from the checked row.
    buttons_[static_cast<size_t>(row)]->setChecked(true);
    setControlsLanguageManager();
    cbApplyToFirmwareLanguage_->setChecked(controller_->state().applyToLanguageFirmware.load());
    open();
}

void VIDADedozurezEreraraLanguageSheet::setControlsLanguageManager() {
    const int p = languageManagerFromButtonCellIndex(selectedRow());
    namespace texts = vl::language_sheet_texts;
    cbApplyToFirmwareLanguage_->setText(texts::applyToFirmwareLanguage(p));
    setWindowTitle(texts::languageManager(p));
    boxLanguageManager_->setTitle(texts::languageManager(p));
    for (int row = 0; row < kRows; ++row) {
        // The names are written in the previewed language too, so each row's text changes with the
        // selection.
        buttons_[static_cast<size_t>(row)]->setText(QStringLiteral(" ") +
                                                    texts::languageName(languageManagerFromButtonCellIndex(row), p));
    }
    btnOK_->setText(texts::ok(p));
    btnCancel_->setText(texts::cancel(p));
}

void VIDADedozurezEreraraLanguageSheet::changeLanguageManager(int row) {
    // After a click the button is checked already; this serves a direct call with a row number. A
    // row outside the range leaves the selection alone, and the texts are still redrawn.
    if (row >= 0 && row < kRows) buttons_[static_cast<size_t>(row)]->setChecked(true);
    setControlsLanguageManager();
}

void VIDADedozurezEreraraLanguageSheet::languageManagerOK() {
    auto& st = controller_->state();
    const int p = languageManagerFromButtonCellIndex(selectedRow());
    const bool apply = cbApplyToFirmwareLanguage_->isChecked();
    // OK without a change skips the language switch. A changed check box alone is enough to go
    // through it, with the same language index.
    if (p != st.languageManager.load() || apply != st.applyToLanguageFirmware.load()) {
        st.languageManager = p;
        st.strLanguageManager.set(vl::language_sheet_texts::storedName(p));
        st.applyToLanguageFirmware = apply;
        // Called last, so that the state already holds the index, the stored name and the option
        // when the controller applies the language.
        controller_->setLanguageManager(p);
    }
    done(QDialog::Accepted);
}

// Ends through done() because the reject() override leads here; calling reject() would never
// return. Escape and the window's close button arrive by that override.
void VIDADedozurezEreraraLanguageSheet::languageManagerCancel() { done(QDialog::Rejected); }

namespace vl {

VIDADedozurezEreraraLanguageSheet* installLanguageSheet(VIDADedozurezEreraraAppController& controller) {
    // One sheet serves every opening, owned by the window. That is why openLanguageManager reloads
    // the state each time: a cancelled selection would otherwise still be checked.
    auto* sheet = new VIDADedozurezEreraraLanguageSheet(&controller, controller.window());
    controller.setLanguageSheetHandler([sheet] { sheet->openLanguageManager(); });
    return sheet;
}

}  // namespace vl
