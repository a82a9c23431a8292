/*
 * Lets the user edit the FM region, the presets and the RDS switch in the working copy
 * dataCurrent_. A user action reaches its handler, which returns early if actionRefused(), writes
 * to dataCurrent_ and calls refresh(). In the other direction setControls() sets captions, fills
 * the widgets from the record and then decides what is visible and enabled. Filling moves the
 * steppers, so the filling_ flag keeps their signals from being written back as edits. Typed
 * frequencies go through one shared sheet, where indexSelectedForFMRadioEdit_ names the slot being
 * edited and -1 means none.
 */
#include "settings/ui/fm_radio_settings_page.h"
#include "page_base/page_layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>

#include "core/texts/controller_texts.h"
#include "page_base/qt_text.h"
#include "settings/fm_radio_presets.h"
#include "settings/fm_radio_save_worker.h"
#include "settings/radio_dial_page_texts.h"

using vl::qtText;

namespace {

// The region pop-up tells the page when its menu opens (it closes the tab list).
class RegionPopUp : public QComboBox {
public:
    RegionPopUp(QWidget* parent, std::function<void()> willOpen) : QComboBox(parent), willOpen_(std::move(willOpen)) {}
    // The callback runs before the base class opens the list, so whatever it closes is gone by the
    // time the menu appears. An empty function is skipped, because calling one would throw.
    void showPopup() override {
        if (willOpen_) willOpen_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> willOpen_;
};

// A region outside 0 to kFmRegionCount - 1 falls back to entry 0, so a bad number in the record
// cannot index past the table. For example, -1 and kFmRegionCount both give the first band.
const vl::FmRegionBand& bandOf(int region) {
    return vl::kFmRegionBands[static_cast<size_t>(region >= 0 && region < vl::kFmRegionCount ? region : 0)];
}

// Digit key of preset slot i: 1..9, then 0 for the tenth.
Qt::Key digitKey(int i) { return static_cast<Qt::Key>(Qt::Key_0 + (i + 1) % 10); }

}  // namespace

// Creates all ten preset rows whatever the product is; setControls() later hides those the product
// lacks. Captions that depend on the language are also left to setControls() and setShortcuts().
DeviceSettingsSecondViewController::DeviceSettingsSecondViewController(QWidget* parent)
    : vl::BlockSettingsPage(vl::kModeDeviceSettingsSecond, vl::SavePage::FmRadio, &vl::threadMethodSaveFmRadio,
                            parent) {
    auto* layout = new QVBoxLayout(this);
    vl::ui::setPageMargins(layout);

    auto* regionRow = new QHBoxLayout;
    lblFMRadioRegion_ = new QLabel(this);
    lblFMRadioRegion_->setObjectName(QStringLiteral("lblFMRadioRegion"));
    popUpFMRadioRegion_ = new RegionPopUp(this, [this] { menuWillOpen(); });
    popUpFMRadioRegion_->setObjectName(QStringLiteral("popUpFMRadioRegion"));
    // The item index doubles as the region number, both in the activated handler and in
    // setCurrentIndex(), so items must stay in region order. The names are filled in by
    // setControls().
    for (int r = 0; r < vl::kFmRegionCount; ++r) popUpFMRadioRegion_->addItem(QString());
    // Qt emits activated for a user's choice and not for setCurrentIndex(), so filling the page
    // from the record does not come back as a region change.
    connect(popUpFMRadioRegion_, &QComboBox::activated, this, [this](int r) { changeFMRadioRegion(r); });
    regionRow->addWidget(lblFMRadioRegion_);
    regionRow->addWidget(popUpFMRadioRegion_);
    regionRow->addStretch(1);
    layout->addLayout(regionRow);

    lblFMRadioPresets_ = new QLabel(this);
    lblFMRadioPresets_->setObjectName(QStringLiteral("lblFMRadioPresets"));
    layout->addWidget(lblFMRadioPresets_);

    auto* grid = new QGridLayout;
    for (int i = 0; i < kPresetSlots; ++i) {
        // Two digits, padded with zero, for the object names: i = 0 gives "01" and i = 9 gives
        // "10".
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        auto* cb = cbFMRadioPresets_[i] = new QCheckBox(QString::number(i + 1), this);
        cb->setObjectName(QStringLiteral("cbFMRadioPreset") + n);
        // clicked is not emitted by setChecked(), so ticking the box from the record does not run
        // the handler. A toggled connection would need the filling_ guard.
        connect(cb, &QCheckBox::clicked, this, [this, i] { checkFMRadioPreset(i); });
        auto* value = btnFMRadioPresets_[i] = new QPushButton(this);
        value->setObjectName(QStringLiteral("btnFMRadioPreset") + n);
        value->setMinimumWidth(90);
        connect(value, &QPushButton::clicked, this, [this, i] { openFMRadioPresetEdit(i); });
        auto* stepper = stepperFMRadioPresets_[i] = new QSpinBox(this);
        stepper->setObjectName(QStringLiteral("stepperFMRadioPreset") + n);
        stepper->setMaximumWidth(24);
        // Only the arrows step it: a typed number could leave the channel grid.
        // The value shows on the value button; the stepper is just its arrows.
        if (auto* text = stepper->findChild<QLineEdit*>()) {
            // Read-only stops typing while the arrows keep working. The text colours are made
            // transparent, selection included, so the number does not show a second time beside
            // the value button.
            text->setReadOnly(true);
            QPalette p = text->palette();
            p.setColor(QPalette::Text, Qt::transparent);
            p.setColor(QPalette::HighlightedText, Qt::transparent);
            p.setColor(QPalette::Highlight, Qt::transparent);
            text->setPalette(p);
        }
        // Without focus the stepper is left out of the Tab order and takes no arrow keys.
        stepper->setFocusPolicy(Qt::NoFocus);
        // valueChanged also fires when code changes the value, including a clamp caused by a new
        // range, so it is ignored while the page is being filled.
        connect(stepper, &QSpinBox::valueChanged, this, [this, i] {
            if (!filling_) changeFMRadioPreset(i);
        });
        auto* unit = lblFMRadioPresetUnits_[i] = new QLabel(QStringLiteral("MHz"), this);
        unit->setObjectName(QStringLiteral("lblFMRadioPresetUnit") + n);
        // Five rows, then a second block five columns to the right. Preset 7 (i = 6) lands in row
        // 1, column 5: its widgets take columns 5 to 8, and column 9 is a spacer.
        const int row = i % 5, col = (i / 5) * 5;
        grid->addWidget(cb, row, col);
        grid->addWidget(value, row, col + 1);
        grid->addWidget(stepper, row, col + 2);
        grid->addWidget(unit, row, col + 3);
        grid->setColumnMinimumWidth(col + 4, 24);
        // The shortcut clicks the real check box, so the box toggles first and the handler reads
        // its new state, just as with the mouse. The visibility test keeps keys for hidden slots
        // from doing anything.
        addShortcut(("scCheckPreset" + std::to_string(i + 1)).c_str(), (Qt::ALT | digitKey(i)).toCombined(), [this, i] {
            if (cbFMRadioPresets_[i]->isVisible() && cbFMRadioPresets_[i]->isEnabled()) cbFMRadioPresets_[i]->click();
        });
        // Same digit with Shift+Ctrl opens the edit sheet. The value button is disabled for an
        // unticked slot, so the key does nothing there.
        addShortcut(("scEditPreset" + std::to_string(i + 1)).c_str(), (Qt::SHIFT | Qt::CTRL | digitKey(i)).toCombined(),
                    [this, i] {
                        if (btnFMRadioPresets_[i]->isVisible() && btnFMRadioPresets_[i]->isEnabled())
                            btnFMRadioPresets_[i]->click();
                    });
    }
    layout->addLayout(grid);

    auto* rdsRow = new QHBoxLayout;
    lblFMRadioRDS_ = new QLabel(this);
    lblFMRadioRDS_->setObjectName(QStringLiteral("lblFMRadioRDS"));
    btnFMRadioRDS_ = new QPushButton(QStringLiteral("i"), this);
    btnFMRadioRDS_->setObjectName(QStringLiteral("btnFMRadioRDS"));
    btnFMRadioRDS_->setMaximumWidth(28);
    connect(btnFMRadioRDS_, &QPushButton::clicked, this, [this] { displayInformation(); });
    enableFMRadioRDS_ = new QRadioButton(this);
    enableFMRadioRDS_->setObjectName(QStringLiteral("enableFMRadioRDS"));
    disableFMRadioRDS_ = new QRadioButton(this);
    disableFMRadioRDS_->setObjectName(QStringLiteral("disableFMRadioRDS"));
    radioFMRadioRDS_ = new QButtonGroup(this);
    // The ids carry meaning: 0 is enable and 1 is disable, the reverse of the value stored in the
    // record. changeFMRadioRDS() does the conversion.
    radioFMRadioRDS_->addButton(enableFMRadioRDS_, 0);
    radioFMRadioRDS_->addButton(disableFMRadioRDS_, 1);
    // idClicked comes from user clicks, not from setChecked(), so this group needs no filling_
    // guard either.
    connect(radioFMRadioRDS_, &QButtonGroup::idClicked, this, [this] { changeFMRadioRDS(); });
    rdsRow->addWidget(lblFMRadioRDS_);
    rdsRow->addWidget(btnFMRadioRDS_);
    rdsRow->addWidget(enableFMRadioRDS_);
    rdsRow->addWidget(disableFMRadioRDS_);
    rdsRow->addStretch(1);
    layout->addLayout(rdsRow);
    addShortcut("scInformationRDS", (Qt::ALT | Qt::CTRL | Qt::Key_A).toCombined(), [this] {
        if (btnFMRadioRDS_->isEnabled()) btnFMRadioRDS_->click();
    });
    addShortcut("scEnableRDS", (Qt::ALT | Qt::Key_A).toCombined(), [this] {
        if (enableFMRadioRDS_->isEnabled()) enableFMRadioRDS_->click();
    });
    addShortcut("scDisableRDS", (Qt::SHIFT | Qt::ALT | Qt::Key_A).toCombined(), [this] {
        if (disableFMRadioRDS_->isEnabled()) disableFMRadioRDS_->click();
    });

    layout->addStretch(1);
    layout->addLayout(makeButtonRow());
    buildSheet();
}

// Builds the edit sheet once, and every slot reuses it. It has two views made from the same
// widgets: the entry view, and a warning view where a single button replaces them.
// isFMRadioPresetValid() switches to the warning and warnFMRadioPresetEdit() switches back.
void DeviceSettingsSecondViewController::buildSheet() {
    sheetFMRadioPresetEdit_ = new QDialog(this);
    sheetFMRadioPresetEdit_->setObjectName(QStringLiteral("sheetFMRadioPresetEdit"));
    sheetFMRadioPresetEdit_->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(sheetFMRadioPresetEdit_);
    auto* entry = new QHBoxLayout;
    lblFMRadioPresetEditNumber_ = new QLabel(sheetFMRadioPresetEdit_);
    lblFMRadioPresetEditNumber_->setObjectName(QStringLiteral("lblFMRadioPresetEditNumber"));
    tfFMRadioPresetEdit_ = new QLineEdit(sheetFMRadioPresetEdit_);
    tfFMRadioPresetEdit_->setObjectName(QStringLiteral("tfFMRadioPresetEdit"));
    lblFMRadioPresetEditUnit_ = new QLabel(QStringLiteral("MHz"), sheetFMRadioPresetEdit_);
    lblFMRadioPresetEditUnit_->setObjectName(QStringLiteral("lblFMRadioPresetEditUnit"));
    entry->addWidget(lblFMRadioPresetEditNumber_);
    entry->addWidget(tfFMRadioPresetEdit_);
    entry->addWidget(lblFMRadioPresetEditUnit_);
    layout->addLayout(entry);
    lblFMRadioPresetEditRange_ = new QLabel(sheetFMRadioPresetEdit_);
    lblFMRadioPresetEditRange_->setObjectName(QStringLiteral("lblFMRadioPresetEditRange"));
    layout->addWidget(lblFMRadioPresetEditRange_);
    btnFMRAdioPresetEditWarning_ = new QPushButton(sheetFMRadioPresetEdit_);
    btnFMRAdioPresetEditWarning_->setObjectName(QStringLiteral("btnFMRAdioPresetEditWarning"));
    layout->addWidget(btnFMRAdioPresetEditWarning_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnFMRadioPresetEditCancel_ = new QPushButton(sheetFMRadioPresetEdit_);
    btnFMRadioPresetEditCancel_->setObjectName(QStringLiteral("btnFMRadioPresetEditCancel"));
    btnFMRadioPresetEditOK_ = new QPushButton(sheetFMRadioPresetEdit_);
    btnFMRadioPresetEditOK_->setObjectName(QStringLiteral("btnFMRadioPresetEditOK"));
    // As the default button, OK is what Enter presses in the entry field.
    btnFMRadioPresetEditOK_->setDefault(true);
    buttons->addWidget(btnFMRadioPresetEditCancel_);
    buttons->addWidget(btnFMRadioPresetEditOK_);
    layout->addLayout(buttons);
    // OK is not wired to accept(), so a refused entry can keep the sheet open and show the
    // warning.
    connect(btnFMRadioPresetEditOK_, &QPushButton::clicked, this, [this] { okFMRadioPresetEdit(); });
    connect(btnFMRadioPresetEditCancel_, &QPushButton::clicked, this, [this] { cancelFMRadioPresetEdit(); });
    connect(btnFMRAdioPresetEditWarning_, &QPushButton::clicked, this, [this] { warnFMRadioPresetEdit(); });
    // Escape closes the sheet like Cancel; the sheet's own accept is never used.
    connect(sheetFMRadioPresetEdit_, &QDialog::rejected, this, [this] { indexSelectedForFMRadioEdit_ = -1; });
}

// The result must not exceed kPresetSlots, because setControlsWithData() uses it as the loop bound
// over the ten-element widget arrays.
int DeviceSettingsSecondViewController::presetCount() const { return vl::fmRadioPresetCount(product()); }

bool DeviceSettingsSecondViewController::served() const { return vl::fmRadioPageServes(product()); }

// Clears the edited slot first, so an index left from an earlier visit cannot direct a later entry
// to the wrong preset.
void DeviceSettingsSecondViewController::initializeObject() {
    indexSelectedForFMRadioEdit_ = -1;
    enterWithRecord();
    setControlsWithData();
    setControls();
}

// Copies the record into the widgets and touches nothing in the record itself. The early return
// for an unserved product comes before filling_ is set, so the flag is never left on.
void DeviceSettingsSecondViewController::setControlsWithData() {
    // A product the page does not serve is left unfilled (its controls stay
    // disabled); asking the controller for this page again would loop.
    if (!served()) return;
    filling_ = true;
    const int region = dataCurrent_.fmRadioRegion();
    const vl::FmRegionBand& band = bandOf(region);
    popUpFMRadioRegion_->setCurrentIndex(region);
    const int lang = languageManager();
    for (int i = 0; i < presetCount(); ++i) {
        const int preset = dataCurrent_.fmRadioPresetsAt(i);
        const bool set = vl::fmPresetIsSet(region, preset);
        cbFMRadioPresets_[i]->setChecked(set);
        auto* stepper = stepperFMRadioPresets_[i];
        // The range first: a value outside it would be clamped.
        stepper->setRange(std::min(0, band.lowest), band.highest);
        stepper->setValue(set ? preset : 0);
        // Raised after the value is in place. For a set slot the arrows then stop at the bottom of
        // the band instead of running down towards 0, which stands for an empty slot. With a
        // lowest value of 8700, for instance, the down arrow ends at 8700. An empty slot keeps 0
        // as its minimum, since a higher one would clamp its 0 up to a real frequency.
        stepper->setMinimum(set ? band.lowest : 0);
        stepper->setSingleStep(band.step);
        btnFMRadioPresets_[i]->setText(set ? qtText(vl::RadioDialTexts::presetMHz(preset))
                                           : qtText(vl::RadioDialTexts::empty(lang)));
    }
    (dataCurrent_.fmRadioRDS() ? enableFMRadioRDS_ : disableFMRadioRDS_)->setChecked(true);
    filling_ = false;
}

// The order matters: the fill must come before the enabling loop below, because that loop reads
// the check boxes to decide which value buttons and steppers are live.
void DeviceSettingsSecondViewController::setControls() {
    setShortcuts();
    setControlsWithData();
    const int lang = languageManager();
    // For this product the label and the pop-up are hidden together. The region in the record
    // still selects the band used for filling, stepping and typed entries.
    const bool regionShown = product() != 0x3128;
    lblFMRadioRegion_->setVisible(regionShown);
    popUpFMRadioRegion_->setVisible(regionShown);
    lblFMRadioRegion_->setText(qtText(vl::RadioDialTexts::region(lang)));
    for (int r = 0; r < vl::kFmRegionCount; ++r)
        popUpFMRadioRegion_->setItemText(r, qtText(vl::RadioDialTexts::regionName(r, lang)));
    const int shown = presetCount();
    for (int i = 0; i < kPresetSlots; ++i) {
        const bool visible = i < shown;
        cbFMRadioPresets_[i]->setVisible(visible);
        btnFMRadioPresets_[i]->setVisible(visible);
        stepperFMRadioPresets_[i]->setVisible(visible);
        lblFMRadioPresetUnits_[i]->setVisible(visible);
    }
    enableButtons();
    // While processing, or on a product the page does not serve, every input of the page set below
    // is disabled.
    const bool idle = !processing() && served();
    for (int i = 0; i < kPresetSlots; ++i) {
        cbFMRadioPresets_[i]->setEnabled(idle);
        // An unticked slot offers just its check box. Ticking it gives the slot a value, and the
        // next pass enables its button and stepper.
        const bool on = idle && cbFMRadioPresets_[i]->isChecked();
        btnFMRadioPresets_[i]->setEnabled(on);
        stepperFMRadioPresets_[i]->setEnabled(on);
    }
    popUpFMRadioRegion_->setEnabled(idle);
    btnFMRadioRDS_->setEnabled(idle);
    enableFMRadioRDS_->setEnabled(idle);
    disableFMRadioRDS_->setEnabled(idle);
}

// Swaps the captions between normal texts and key hints.
void DeviceSettingsSecondViewController::setShortcuts() {
    setButtonCaptions();
    const int lang = languageManager();
    if (shortcutsShown()) {
        lblFMRadioPresets_->setText(qtText(vl::RadioDialTexts::stringShortCutFMRadioPreset(lang)));
        // The hints must match the keys registered in the constructor: [O] is Alt, [C] is Ctrl and
        // [S] is Shift. So "[O][C]-A" is Alt+Ctrl+A, and "[S][O]-A" is Shift+Alt+A.
        lblFMRadioRDS_->setText(QStringLiteral("[O][C]-A"));
        enableFMRadioRDS_->setText(QStringLiteral("[O]-A"));
        disableFMRadioRDS_->setText(QStringLiteral("[S][O]-A"));
    } else {
        lblFMRadioPresets_->setText(qtText(vl::RadioDialTexts::fmRadioPresets(lang)));
        lblFMRadioRDS_->setText(qtText(vl::RadioDialTexts::rdsCaption(lang)));
        enableFMRadioRDS_->setText(qtText(vl::TavkTexts::tavk_string_enable_in(lang)));
        disableFMRadioRDS_->setText(qtText(vl::TavkTexts::tavk_string_disable_in(lang)));
    }
}

// Compares the working copy with the controller's data for this product. Without a controller
// there is nothing to compare with, and the page reports no change.
bool DeviceSettingsSecondViewController::isSettingsChanged() const {
    auto* app = appController();
    return app && vl::fmRadioSettingsChanged(product(), dataCurrent_, app->dataCopy());
}

void DeviceSettingsSecondViewController::menuWillOpen() {
    // The tab list is closed only if its flag says it is open; with no controller this does
    // nothing.
    if (auto* app = appController(); app && app->state().listTabsOpened.load()) app->closeListTabs();
}

// fmPresetIsSet() judges each preset against the region, so a new region can change which slots
// show as set. That is why the whole record and the preset count go to fmChangeRegion().
void DeviceSettingsSecondViewController::changeFMRadioRegion(int region) {
    if (actionRefused()) return;
    vl::fmChangeRegion(dataCurrent_, region, presetCount());
    refresh();
}

// The box has already toggled when this runs, so isChecked() is the state the user wants. Ticking
// asks fmPresetForTick() for a starting value; unticking stores 0, which empties the slot. The
// index is checked against the product's preset count, not against the ten widgets.
void DeviceSettingsSecondViewController::checkFMRadioPreset(int index) {
    if (actionRefused() || index < 0 || index >= presetCount()) return;
    const int value =
        cbFMRadioPresets_[index]->isChecked() ? vl::fmPresetForTick(dataCurrent_, index, presetCount()) : 0;
    dataCurrent_.setFmRadioPresetsAt_with(index, value);
    refresh();
}

// Stores the stepper's value as it is, in hundredths of MHz. The range and step set during the
// fill are what keep it inside the band.
void DeviceSettingsSecondViewController::changeFMRadioPreset(int index) {
    if (actionRefused() || index < 0 || index >= presetCount()) return;
    dataCurrent_.setFmRadioPresetsAt_with(index, stepperFMRadioPresets_[index]->value());
    refresh();
}

// Prepares the shared sheet for one slot, then shows it. Both the range line and the warning text
// are set here, so a refused entry later needs just a change of view.
void DeviceSettingsSecondViewController::openFMRadioPresetEdit(int index) {
    if (actionRefused() || index < 0 || index >= presetCount()) return;
    const int lang = languageManager();
    const vl::FmRegionBand& band = bandOf(dataCurrent_.fmRadioRegion());
    // Band limits are whole hundredths of MHz, so 8750 becomes 87.5 for display.
    const double low = band.lowest / 100.0, high = band.highest / 100.0;
    lblFMRadioPresetEditRange_->setText(qtText(vl::RadioDialTexts::presetRange(low, high)));
    // A refused entry turns this label orange and nothing else turns it back, so each opening
    // starts again in black.
    lblFMRadioPresetEditRange_->setStyleSheet(QStringLiteral("color: black;"));
    btnFMRAdioPresetEditWarning_->setText(qtText(vl::RadioDialTexts::stringMessageFMRadioPreset(low, high, lang)));
    indexSelectedForFMRadioEdit_ = index;
    lblFMRadioPresetEditNumber_->setText(QString::number(index + 1));
    // Escape may have closed the sheet while the warning was showing, so the entry view is
    // restored before each use.
    warnFMRadioPresetEdit();  // the edit view
    tfFMRadioPresetEdit_->setText(btnFMRadioPresets_[index]->text());
    // Selected again because setText() above replaced the text that warnFMRadioPresetEdit() had
    // selected. The first key typed then overwrites the old frequency.
    tfFMRadioPresetEdit_->selectAll();
    btnFMRadioPresetEditOK_->setText(qtText(vl::TavkTexts::tavk_string_ok_in(lang)));
    btnFMRadioPresetEditCancel_->setText(qtText(vl::TavkTexts::tavk_string_cancel_in(lang)));
    // open() returns at once. The outcome arrives later through the OK, Cancel or rejected
    // connections, so nothing after this line may rely on it.
    sheetFMRadioPresetEdit_->open();
    sheetFMRadioPresetEdit_->activateWindow();
    tfFMRadioPresetEdit_->setFocus();
}

// Does more than test: a good entry is written to the working copy and the page refreshed, while a
// bad one switches the sheet to the warning view. A slot index of -1 is refused in the same way as
// a frequency that does not count as set in the current region.
bool DeviceSettingsSecondViewController::isFMRadioPresetValid() {
    const int index = indexSelectedForFMRadioEdit_;
    const int value = vl::fmPresetFromEntry(tfFMRadioPresetEdit_->text().toStdString());
    if (index < 0 || index >= presetCount() || !vl::fmPresetIsSet(dataCurrent_.fmRadioRegion(), value)) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblFMRadioPresetEditNumber_, tfFMRadioPresetEdit_,
                                                          lblFMRadioPresetEditUnit_, lblFMRadioPresetEditRange_})
            w->setVisible(false);
        // The buttons are disabled as well as hidden, leaving the warning button as the way back
        // to the entry.
        for (QPushButton* b : {btnFMRadioPresetEditOK_, btnFMRadioPresetEditCancel_}) {
            b->setVisible(false);
            b->setEnabled(false);
        }
        btnFMRAdioPresetEditWarning_->setVisible(true);
        btnFMRAdioPresetEditWarning_->setEnabled(true);
        btnFMRAdioPresetEditWarning_->setFocus();
        // The label is hidden at this moment. The orange shows once the user clicks the warning
        // and the entry view returns, pointing at the allowed range.
        lblFMRadioPresetEditRange_->setStyleSheet(QStringLiteral("color: #ff8000;"));
        tfFMRadioPresetEdit_->selectAll();
        return false;
    }
    dataCurrent_.setFmRadioPresetsAt_with(index, value);
    refresh();
    return true;
}

// The index is cleared after the check, because isFMRadioPresetValid() needs it to find the slot.
// Hiding a dialog does not emit rejected, so the index has to be cleared here.
void DeviceSettingsSecondViewController::okFMRadioPresetEdit() {
    if (actionRefused()) return;
    if (!isFMRadioPresetValid()) return;
    indexSelectedForFMRadioEdit_ = -1;
    sheetFMRadioPresetEdit_->hide();
}

// There is nothing to undo: the typed text reaches the working copy only through a successful OK.
void DeviceSettingsSecondViewController::cancelFMRadioPresetEdit() {
    if (actionRefused()) return;
    indexSelectedForFMRadioEdit_ = -1;
    sheetFMRadioPresetEdit_->hide();
}

// Returns the sheet to the entry view, the exact reverse of the failure branch in
// isFMRadioPresetValid(). It serves both a click on the warning and each opening of the sheet.
void DeviceSettingsSecondViewController::warnFMRadioPresetEdit() {
    for (QWidget* w : std::initializer_list<QWidget*>{lblFMRadioPresetEditNumber_, tfFMRadioPresetEdit_,
                                                      lblFMRadioPresetEditUnit_, lblFMRadioPresetEditRange_})
        w->setVisible(true);
    for (QPushButton* b : {btnFMRadioPresetEditOK_, btnFMRadioPresetEditCancel_}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    btnFMRAdioPresetEditWarning_->setVisible(false);
    btnFMRAdioPresetEditWarning_->setEnabled(false);
    tfFMRadioPresetEdit_->setFocus();
    tfFMRadioPresetEdit_->selectAll();
}

void DeviceSettingsSecondViewController::changeFMRadioRDS() {
    if (actionRefused()) return;
    // Turns the button id into the stored value: id 0 (enable) stores 1, id 1 (disable) stores 0.
    dataCurrent_.setFmRadioRDS(radioFMRadioRDS_->checkedId() == 0 ? 1 : 0);
    refresh();
}

// Shows a message and leaves the record alone, so no refresh() follows.
void DeviceSettingsSecondViewController::displayInformation() {
    if (actionRefused()) return;
    const int lang = languageManager();
    appController()->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        std::string(vl::RadioDialTexts::stringInformationRDS(lang)), false, "",
        std::string(vl::TavkTexts::tavk_string_ok_in(lang)), 4, vl::kPurposeInformation);
}
