/*
 * Shows the main settings of the attached headset as rows of controls and saves the edited values.
 * buildRows creates the widgets for every possible row once; setControlsWithData then places them
 * for the product and loads the record's values, while setControls sets captions, visibility and
 * enabling. Change handlers write into the working copy dataCurrent_ and refresh through
 * setControls. save() hands copies of the records to a worker thread, and timerMethodSave polls
 * for the result and commits or reverts the working copy. The all-settings sheet works through the
 * same record, refresh and save.
 */
#include "settings/ui/device_settings_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "config/site_settings.h"
#include "core/settings_tab_model.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "core/window_state.h"
#include "page_base/page_layout.h"
#include "page_base/qt_text.h"
#include "settings/main_settings_texts.h"
#include "settings/radio_dial_page_texts.h"
#include "settings/save_result_timer.h"
#include "settings/settings_change_detection.h"
#include "settings/settings_change_handlers.h"
#include "settings/settings_default_record.h"

using vl::BasicRow;
namespace T = vl::MainSettingsTexts;

using vl::qtText;

namespace {

// The page view's size in points; frames count y from its bottom edge.
constexpr int kCanvasWidth = 520;
constexpr int kCanvasHeight = 270;

// clang-format off
constexpr BasicRow kAllRows[] = {
    BasicRow::IntercomVOX,     BasicRow::HandsfreeVOX,          BasicRow::EDR,
    BasicRow::EDRNote,         BasicRow::PLC,                   BasicRow::BitpoolRate,
    BasicRow::MicrophoneBoost, BasicRow::Sidetone,              BasicRow::HushwellControl,
    BasicRow::AutoGainControl, BasicRow::AudioBoost,            BasicRow::MotionSensorSensitivity,
    BasicRow::AudioConcurra,   BasicRow::AudioConcurraSensitivity, BasicRow::NavigationAppOverlay,
    BasicRow::RTG,             BasicRow::ACT,
};
// clang-format on

bool isOnOffRow(BasicRow r) {
    // Unlisted rows count as on/off rows and get two radio cells in buildRows. A new row with
    // another kind of control has to be listed here.
    switch (r) {
    case BasicRow::EDRNote:
    case BasicRow::MotionSensorSensitivity:
    case BasicRow::AudioConcurraSensitivity:
    case BasicRow::RTG:
    case BasicRow::ACT: return false;
    default: return true;
    }
}

// Shortcut hints of the on/off rows' label, enable and disable cells.
struct Hint {
    BasicRow row;
    // In the three text fields, nullptr leaves that cell with its ordinary caption.
    const char* label;
    const char* enable;
    const char* disable;
};
constexpr Hint kHints[] = {
    {BasicRow::IntercomVOX, nullptr, "[O]-I", "[S][O]-I"},
    {BasicRow::HandsfreeVOX, nullptr, "[O]-H", "[S][O]-H"},
    {BasicRow::EDR, "[O][C]-E", "[O]-E", "[S][O]-E"},
    {BasicRow::PLC, "[O][C]-P", "[O]-P", "[S][O]-P"},
    {BasicRow::BitpoolRate, "[O][C]-Q", "[O]-Q", "[S][O]-Q"},
    {BasicRow::MicrophoneBoost, "[O][C]-M", "[O]-M", "[S][O]-M"},
    {BasicRow::Sidetone, "[O][C]-T", "[O]-T", "[S][O]-T"},
    {BasicRow::HushwellControl, "[O][C]-V", "[O]-V", "[S][O]-V"},
    {BasicRow::AutoGainControl, "[O][C]-G", "[O]-G", "[S][O]-G"},
    {BasicRow::AudioBoost, "[O][C]-B", "[O]-B", "[S][O]-B"},
    {BasicRow::AudioConcurra, "[O][C]-A", "[O]-A", "[S][O]-A"},
    {BasicRow::NavigationAppOverlay, "[O][C]-N", "[O]-N", "[S][O]-N"},
    {BasicRow::MotionSensorSensitivity, "[O][C]-M", nullptr, nullptr},
    {BasicRow::AudioConcurraSensitivity, "[O][C]-I", nullptr, nullptr},
    {BasicRow::RTG, "[O][C]-R", "[O]-R", "[S]-R"},
    {BasicRow::ACT, "[O][C]-A", nullptr, nullptr},
};

}  // namespace

DeviceSettingsViewController::DeviceSettingsViewController(QWidget* parent)
    : vl::SettingsPage(vl::kModeDeviceSettings, parent) {
    canvas_ = new QWidget(this);
    canvas_->setObjectName(QStringLiteral("deviceSettingsView"));
    // The view fills the page box; the frames are placed from the canvas.
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(canvas_);
    // Must exist before buildRows and the button helper run, because place() goes through it.
    frames_ = std::make_unique<vl::ui::PageCanvas>(canvas_, QSize(kCanvasWidth, kCanvasHeight));
    buildRows();

    // Creates, names, places and connects one button. The frames given below are only starting
    // positions; setControlsWithData moves five of these buttons to the product's own frames.
    auto button = [this](QPushButton*& b, const char* name, const vl::Frame& f, auto slot) {
        b = new QPushButton(canvas_);
        b->setObjectName(QString::fromLatin1(name));
        place(b, f);
        connect(b, &QPushButton::clicked, this, slot);
    };
    button(btnDefault_, "btnDefault", {282, 243, 109, 19}, [this] { changeToDefault(); });
    button(btnCancel_, "btnCancel", {396, 243, 109, 19}, [this] { changeToOriginal(); });
    button(btnBack_, "btnBack", {7, 7, 140, 19}, [this] { backAction(); });
    button(btnSave_, "btnSave", {185, 7, 155, 19}, [this] { save(); });
    button(btnNewDevice_, "btnNewDevice", {375, 7, 140, 19}, [this] { nextAction(); });
    // The all-settings sheet is not part of this page yet; the button keeps its place.
    button(btnAllSettings_, "btnAllSettings", {137, 76, 250, 19}, [this] { moveToAllSettins(); });
    button(btnNoteApply_, "btnNoteApply", vl::kNoteApplyButtonFrame, [this] { displayNoteApply(); });
    btnNoteApply_->setText(QStringLiteral("?"));

    lblNoteEDR_ = new QLabel(canvas_);
    lblNoteEDR_->setObjectName(QStringLiteral("lblNoteEDR"));
    lblNoteEDR_->setWordWrap(true);
    place(lblNoteEDR_, {50, 140, 424, 34});
    lblNoteApply_ = new QLabel(canvas_);
    lblNoteApply_->setObjectName(QStringLiteral("lblNoteApply"));
    place(lblNoteApply_, vl::kNoteApplyFrame);

    timerSave_ = new QTimer(this);
    timerSave_->setInterval(1000);
    connect(timerSave_, &QTimer::timeout, this, &DeviceSettingsViewController::timerMethodSave);
}

// A std::thread destroyed while joinable ends the program, so closing the page waits for a running
// save.
DeviceSettingsViewController::~DeviceSettingsViewController() { joinWorker(); }

void DeviceSettingsViewController::setSaveTimerIntervalMs(int ms) { timerSave_->setInterval(ms); }

// The cells of a matrix share its width in equal columns; a caption wider than
// its column takes room from its neighbours where their captions leave it.
void DeviceSettingsViewController::layoutCells(const Row& row) {
    // Rows without a control of their own have nothing to lay out.
    if (!row.control) return;
    // Three cells for the gain row, two for the on/off rows. Pop-up rows and the timeout row have
    // no cells and end up with 0.
    const int count = row.cells[2] ? 3 : row.cells[1] ? 2 : 0;
    if (count == 0) return;
    const int total = row.control->width();
    std::array<int, 3> start{}, need{};
    for (int c = 0; c < count; ++c) {
        need[c] = row.cells[c]->sizeHint().width();
        // Equal columns to begin with: three cells in a width of 240 start at 0, 80 and 160.
        start[c] = c * (total / count);
    }
    // Forward: a wide caption pushes the next cells right; backward: a cell
    // short of room at the end starts earlier, as far as the one before allows.
    for (int c = 1; c < count; ++c) start[c] = std::max(start[c], start[c - 1] + need[c - 1]);
    // Example with a width of 182 and needs of 60 and 120: the second cell starts at 91 and has
    // only 91 left, so it moves to max(60, 182 - 120) = 62 and gets its 120.
    for (int c = count - 1; c > 0; --c) {
        const int end = c + 1 < count ? start[c + 1] : total;
        if (end - start[c] < need[c]) start[c] = std::max(start[c - 1] + need[c - 1], end - need[c]);
    }
    for (int c = 0; c < count; ++c) {
        const int end = c + 1 < count ? start[c + 1] : total;
        // When the captions together need more than the width, a start can lie beyond its end; the
        // max turns that negative width into 0.
        row.cells[c]->setGeometry(start[c], 0, std::max(0, end - start[c]), row.control->height());
    }
}

void DeviceSettingsViewController::place(QWidget* w, const vl::Frame& f) { frames_->place(w, {f.x, f.y, f.w, f.h}); }

// The frames are laid out first, because layoutCells divides the width that each control has just
// been given.
void DeviceSettingsViewController::resizeEvent(QResizeEvent* event) {
    vl::SettingsPage::resizeEvent(event);
    frames_->relayout();
    for (const Row& r : rows_) layoutCells(r);
}

void DeviceSettingsViewController::buildRows() {
    // Provisional positions: rows step down by 25 from 226 to 51, and the next value, 26, is below
    // 40 and wraps to the top. Overlaps do not matter, as setControlsWithData places the rows that
    // a product uses.
    int y = 226;
    for (BasicRow r : kAllRows) {
        // rows_ is indexed by the enum value, not by the position in kAllRows.
        Row& row = rows_[static_cast<int>(r)];
        // The EDR note is a plain label, made in the constructor, so its Row stays empty and other
        // loops have to treat it apart.
        if (r == BasicRow::EDRNote) continue;
        const int index = static_cast<int>(r);
        row.label = new QLabel(canvas_);
        row.label->setObjectName(QStringLiteral("lbl%1").arg(index));
        place(row.label, {50, y, 207, 17});
        // The two VOX rows get no "?" button. Their info pointer stays null, which is why later
        // code tests it.
        if (r != BasicRow::IntercomVOX && r != BasicRow::HandsfreeVOX) {
            row.info = new QPushButton(QStringLiteral("?"), canvas_);
            row.info->setObjectName(QStringLiteral("btnInfo%1").arg(index));
            place(row.info, {257, y - 2, 19, 17});
            connect(row.info, &QPushButton::clicked, this,
                    [this, b = row.info] { displayInformationRadioTransmitGain(b); });
        }
        if (isOnOffRow(r) || r == BasicRow::RTG) {
            row.control = new QWidget(canvas_);
            row.group = new QButtonGroup(row.control);
            row.group->setExclusive(true);
            const int cells = r == BasicRow::RTG ? 3 : 2;
            for (int c = 0; c < cells; ++c) {
                row.cells[c] = new QRadioButton(row.control);
                // The button's id in the group is its column, and idClicked hands it back as such.
                row.group->addButton(row.cells[c], c);
            }
            // idClicked reports clicks by the user only. Checking a cell from code, as
            // selectColumn does, never comes back here as an edit.
            connect(row.group, &QButtonGroup::idClicked, this, [this, r](int column) {
                if (r == BasicRow::RTG)
                    changeRTG(column);
                else
                    changeOnOff(r, column);
            });
        } else if (r == BasicRow::MotionSensorSensitivity || r == BasicRow::AudioConcurraSensitivity) {
            row.popUp = new QComboBox(canvas_);
            // The pop-up also serves as the row's control, so placing, hiding and enabling need no
            // special case for it.
            row.control = row.popUp;
            // Motion sensor: Disable, Low, High; intercom-audio sensitivity: ten levels, highest first.
            const int items = r == BasicRow::MotionSensorSensitivity ? 3 : 10;
            // The sensitivity items read 10 down to 1, so index 0 is level 10 and index 9 is level
            // 1. The motion items stay blank here; setControls fills them in the current language.
            for (int i = 0; i < items; ++i)
                row.popUp->addItem(r == BasicRow::AudioConcurraSensitivity ? QString::number(10 - i) : QString());
            // activated, unlike currentIndexChanged, is not emitted when code sets the index, so
            // loading a record does not count as an edit.
            connect(row.popUp, &QComboBox::activated, this, [this, r](int index) {
                if (r == BasicRow::MotionSensorSensitivity)
                    changeMotionSensorSensitivity(index);
                else
                    changeAudioConcurraSensitivity(index);
            });
        } else if (r == BasicRow::ACT) {
            tfACT_ = new QLineEdit(canvas_);
            tfACT_->setObjectName(QStringLiteral("tfACT"));
            row.control = tfACT_;
            stepperACT_ = new QSpinBox(canvas_);
            stepperACT_->setObjectName(QStringLiteral("stepperACT"));
            // The same limits as in checkACT; the two have to change together.
            stepperACT_->setRange(3, 60);
            stepperACT_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
            // Only its arrows show: the field beside it holds the number.
            stepperACT_->setStyleSheet(
                QStringLiteral("QSpinBox { color: transparent; selection-color: transparent; }"));
            lblACTUnit_ = new QLabel(canvas_);
            lblACTUnit_->setObjectName(QStringLiteral("lblACTUnit"));
            // The stepper writes the field; checkACT takes the field into the record.
            connect(stepperACT_, &QSpinBox::valueChanged, this, [this](int v) {
                // valueChanged also fires when code calls setValue. Places that only bring the
                // stepper into line therefore block its signals first.
                if (actionRefused()) return;
                tfACT_->setText(QString::number(v));
                dataCurrent_.setAudioChannelTimeout(v);
                setControls();
            });
            // Fires on Return or when the field loses focus, so a half-typed number is not checked
            // at each keystroke.
            connect(tfACT_, &QLineEdit::editingFinished, this, [this] {
                if (!actionRefused()) checkACT();
            });
        }
        if (row.control) row.control->setObjectName(QStringLiteral("control%1").arg(index));
        // The line above has just given this field the generic control name; this restores the
        // name it was created with.
        if (tfACT_ && r == BasicRow::ACT) tfACT_->setObjectName(QStringLiteral("tfACT"));
        if (r == BasicRow::RTG) {
            // The gain row holds three cells instead of two and gets a wider frame, 240 instead of
            // 182.
            place(row.control, {289, 226 - 5, 240, 23});
            place(row.label, {50, 226, 207, 17});
            place(row.info, {257, 224, 19, 17});
        } else if (r == BasicRow::ACT) {
            place(row.label, {50, 201, 207, 17});
            place(row.info, {257, 199, 19, 17});
            place(tfACT_, {289, 198, 50, 22});
            place(stepperACT_, {341, 198, 22, 22});
            place(lblACTUnit_, {368, 201, 140, 17});
        } else {
            place(row.control, {289, y - 5, 182, 23});
        }
        y -= 25;
        if (y < 40) y = 226;
    }
}

int DeviceSettingsViewController::language() const {
    auto* app = appController();
    const int l = app ? app->state().languageManager.load() : 0;
    // An unknown language code falls back to 0, which keeps the result inside the range of the
    // languages.
    return l >= 0 && l < vl::kLanguageCount ? l : 0;
}

// Returns 0 when there is no controller.
int DeviceSettingsViewController::deviceTarget() const {
    auto* app = appController();
    return app ? app->state().deviceTarget.load() : 0;
}

// ---- entry, leaving, discarding ------------------------------------------------

void DeviceSettingsViewController::initializeObject() {
    auto* app = appController();
    if (!app) return;
    app->setShowShortcuts(false);
    app->reflectShortcuts();
    // Starting from an empty record means that nothing of the previous headset remains in the
    // working copy.
    dataCurrent_ = KUVOBluetoothDeviceData();
    dataCurrent_.copyWithSource_version(app->dataCopy(), true);
    // Built from the working copy, so this has to follow the copy above.
    dataDefault_ = KUVOBluetoothDeviceData::makeDefaultDataWithSource(dataCurrent_);
    vl::TabModel tabs = app->state().tabModel.get();
    const int index = vl::GetTabIndexWith(tabs, vl::kModeDeviceSettings);
    // With no tab for this page in the model, the current selection stays.
    if (index >= 0) {
        tabs.tabIndexSelected = index;
        app->state().tabModel.set(tabs);
    }
    setControls();
    setControlsWithData();
    // The sheet's rows are those of the product recognised last.
    callTableviewReloadDataForOutsideClass();
}

bool DeviceSettingsViewController::isSettingsChanged() const {
    auto* app = appController();
    if (!app) return false;
    // The product code goes into the comparison along with both records, so what counts as a
    // change can depend on the product.
    return vl::isSettingsChanged(deviceTarget(), app->dataCopy(), dataCurrent_);
}

// Returns 1 if the save question was opened, 0 if there is no change to ask about. The purpose
// code links the answer to this page.
int DeviceSettingsViewController::checkNeedToSave() {
    auto* app = appController();
    if (!app || !isSettingsChanged()) return 0;
    const int l = language();
    app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        vl::TavkTexts::stringPromptSave(l), false, std::string(vl::TavkTexts::tavk_string_no_in(l)),
        std::string(vl::TavkTexts::tavk_string_yes_in(l)), 0, vl::kPurposeSaveMainSettings);
    return 1;
}

void DeviceSettingsViewController::moveToModeToGo() {
    // Discards the edits before the base class changes the page; they would otherwise still count
    // as unsaved.
    if (auto* app = appController()) dataCurrent_.copyWithSource_version(app->dataCopy(), false);
    vl::SettingsPage::moveToModeToGo();
}

// Discards the edits like moveToModeToGo, but without leaving for another mode; only captions and
// enabling are refreshed.
void DeviceSettingsViewController::moveToSettingToSetting() {
    if (auto* app = appController()) dataCurrent_.copyWithSource_version(app->dataCopy(), false);
    setControls();
}

void DeviceSettingsViewController::changeToOriginal() {
    if (actionRefused()) return;
    dataCurrent_.copyWithSource_version(appController()->dataCopy(), false);
    // The sheet and the row values are reloaded before setControls, which decides afresh whether
    // Save is enabled now that the edits are gone.
    callTableviewReloadDataForOutsideClass();
    setControlsWithData();
    setControls();
}

void DeviceSettingsViewController::changeToDefault() {
    if (actionRefused()) return;
    // Words that belong to this headset come from its record; some products keep their working copy.
    if (!vl::prepareDefaultRecord(deviceTarget(), appController()->dataCopy(), dataDefault_)) return;
    dataCurrent_.copyWithSource_version(dataDefault_, false);
    callTableviewReloadDataForOutsideClass();
    setControlsWithData();
    setControls();
}

// ---- controls from the record ----------------------------------------------------

void DeviceSettingsViewController::selectColumn(BasicRow r, int column) {
    Row& row = rows_[static_cast<int>(r)];
    // Ignores rows without cells and columns that the row lacks: column 2 on a two-cell row finds
    // a null cell, and the present selection stays.
    if (!row.group || column < 0 || column >= 3 || !row.cells[column]) return;
    row.cells[column]->setChecked(true);
}

void DeviceSettingsViewController::setControlsWithData() {
    auto* app = appController();
    if (!app) return;
    const int target = deviceTarget();
    const vl::ControlsLayout layout = vl::controlsLayout(target, app->dataCopy());
    // For an unknown product nothing is moved or loaded, and the widgets keep their last frames
    // and values.
    if (!layout.known) return;
    place(btnDefault_, layout.btnDefault);
    place(btnCancel_, layout.btnCancel);
    place(btnBack_, layout.btnBack);
    place(btnSave_, layout.btnSave);
    place(btnNewDevice_, layout.btnNewDevice);
    // Only rows in the product's layout are moved. The others keep old frames, which is harmless
    // because setControls hides the rows the product does not show.
    for (const vl::PlacedRow& p : layout.rows) {
        Row& row = rows_[static_cast<int>(p.row)];
        place(row.label, p.label);
        if (p.info && row.info) place(row.info, *p.info);
        if (row.control) place(row.control, p.control);
    }
    if (layout.noteEDR) place(lblNoteEDR_, *layout.noteEDR);
    if (layout.noteApply) {
        place(lblNoteApply_, vl::kNoteApplyFrame);
        place(btnNoteApply_, vl::kNoteApplyButtonFrame);
    }
    if (layout.allSettings) place(btnAllSettings_, *layout.allSettings);

    // Values come from the working copy, whereas the layout above was built from the application's
    // record.
    const vl::ControlValues values = vl::controlValues(target, layout, dataCurrent_);
    for (BasicRow r : kAllRows)
        if (const auto& column = values.column[static_cast<int>(r)]) selectColumn(r, *column);
    // A value outside a pop-up's items selects nothing rather than a wrong item.
    auto selectItem = [](QComboBox* box, std::optional<int> index) {
        // A missing value leaves the box as it is, unlike a value out of range, which clears the
        // selection.
        if (!box || !index) return;
        box->setCurrentIndex(*index >= 0 && *index < box->count() ? *index : -1);
    };
    selectItem(row(BasicRow::MotionSensorSensitivity).popUp, values.motionSensorIndex);
    selectItem(row(BasicRow::AudioConcurraSensitivity).popUp, values.audioConcurraSensitivityIndex);
    if (values.act) {
        tfACT_->setText(QString::number(*values.act));
        // Without the blocker, setValue would run the stepper's handler, which writes the record
        // and refreshes the page as if the user had edited it.
        const QSignalBlocker block(stepperACT_);
        stepperACT_->setValue(*values.act);
    }
}

// ---- refresh ----------------------------------------------------------------------

void DeviceSettingsViewController::enableOldControlsEnable_hidden(bool enable, bool hidden) {
    // Gives every row the same state and records it in shown_, which setControls later passes to
    // refreshState.
    for (BasicRow r : kAllRows) {
        if (r == BasicRow::EDRNote) {
            lblNoteEDR_->setHidden(hidden);
            continue;
        }
        Row& row = rows_[static_cast<int>(r)];
        row.label->setHidden(hidden);
        if (row.info) {
            row.info->setHidden(hidden);
            row.info->setEnabled(enable);
        }
        if (row.control) {
            row.control->setHidden(hidden);
            row.control->setEnabled(enable);
        }
        // The timeout row has two more widgets besides its control, and these have to follow it.
        if (r == BasicRow::ACT) {
            stepperACT_->setHidden(hidden);
            stepperACT_->setEnabled(enable);
            lblACTUnit_->setHidden(hidden);
        }
        shown_[static_cast<int>(r)] = !hidden;
    }
    // The loop leaves the note early through continue and skips its bookkeeping, so the flag is
    // set here.
    shown_[static_cast<int>(BasicRow::EDRNote)] = !hidden;
}

void DeviceSettingsViewController::setControls() {
    auto* app = appController();
    if (!app) return;
    const int l = language();
    // Captions come first and are set in every state, so a change of language or of the hint
    // display also shows while the page is busy.
    setShortcuts();
    lblNoteEDR_->setText(qtText(T::stringNoteEDR(l)));
    lblNoteApply_->setText(qtText(T::stringNoteApply(l)));
    if (QComboBox* motion = row(BasicRow::MotionSensorSensitivity).popUp) {
        // Setting texts by index keeps the selected item. Items 1 and 2 use the same captions as
        // the gain values 12 and 17.
        motion->setItemText(0, qtText(vl::TavkTexts::tavk_string_disable_in(l)));
        motion->setItemText(1, qtText(KUVOBluetoothDeviceData::getRTGStringFromRTG_In(12, l)));
        motion->setItemText(2, qtText(KUVOBluetoothDeviceData::getRTGStringFromRTG_In(17, l)));
    }
    lblACTUnit_->setText(qtText(T::stringACTUnit(l)));

    vl::RefreshInputs in;
    in.deviceTarget = deviceTarget();
    in.language = l;
    in.onProcessing = app->state().onProcessing.load();
    in.osPrimary = app->state().osVersionPrimary.load();
    in.osSecondary = app->state().osVersionSecondary.load();
    // The records are not compared during a save; the page then counts as unchanged.
    in.settingsChanged = !in.onProcessing && isSettingsChanged();
    // shown_ still holds the visibility from the previous refresh at this point; it is updated
    // further down.
    const vl::RefreshState st = vl::refreshState(in, app->dataCopy(), shown_);

    btnAllSettings_->setVisible(st.allSettingsShown);
    btnAllSettings_->setEnabled(st.allSettingsEnabled);
    lblNoteApply_->setVisible(st.noteApplyShown);
    btnNoteApply_->setVisible(st.noteApplyButtonShown);
    btnNoteApply_->setEnabled(st.noteApplyButtonEnabled);
    btnDefault_->setVisible(st.defaultCancelShown);
    btnCancel_->setVisible(st.defaultCancelShown);

    // While busy, the controls are only disabled. Row visibility and shown_ stay as they are, and
    // the early return leaves re-enabling to the first refresh after the save.
    if (st.busy) {
        for (const Row& row : rows_) {
            if (row.info) row.info->setEnabled(false);
            if (row.control) row.control->setEnabled(false);
        }
        stepperACT_->setEnabled(false);
        for (QPushButton* b :
             {btnBack_, btnNewDevice_, btnDefault_, btnCancel_, btnSave_, btnAllSettings_, btnNoteApply_})
            b->setEnabled(false);
        return;
    }
    // Everything is shown and enabled first, then the rows that do not apply are hidden. A row
    // hidden for the previous product thus comes back without separate handling.
    enableOldControlsEnable_hidden(true, false);
    // Hide, and disable, every row the product does not show.
    for (BasicRow r : kAllRows) {
        if (st.rowsShown[static_cast<int>(r)]) continue;
        if (r == BasicRow::EDRNote) {
            lblNoteEDR_->setHidden(true);
        } else {
            Row& row = rows_[static_cast<int>(r)];
            row.label->setHidden(true);
            for (QWidget* w : {static_cast<QWidget*>(row.info), row.control}) {
                // The VOX rows have no info button, so one of the two pointers can be null.
                if (!w) continue;
                w->setHidden(true);
                w->setEnabled(false);
            }
            if (r == BasicRow::ACT) {
                stepperACT_->setHidden(true);
                stepperACT_->setEnabled(false);
                lblACTUnit_->setHidden(true);
            }
        }
        // Keeps shown_ in step with the widgets for the next call of refreshState.
        shown_[static_cast<int>(r)] = false;
    }
    for (QPushButton* b : {btnBack_, btnNewDevice_, btnDefault_, btnCancel_}) b->setEnabled(st.pageButtonsEnabled);
    // Save has a state of its own, apart from the other four buttons.
    btnSave_->setEnabled(st.saveEnabled);
}

void DeviceSettingsViewController::setShortcuts() {
    auto* app = appController();
    if (!app) return;
    const int l = language();
    const bool hints = app->state().showShortcuts.load();
    // The ordinary captions are always written first and the hints go over them. Rows without a
    // hint, and a display switched back to words, therefore show the right text.
    for (BasicRow r : kAllRows) {
        if (r == BasicRow::EDRNote) continue;
        rows_[static_cast<int>(r)].label->setText(qtText(T::rowLabel(r, l)));
    }
    for (const Row& row : rows_) {
        // Skips rows without radio cells, and the three-cell gain row, whose captions are gain
        // levels rather than Enable and Disable.
        if (!row.group || row.cells[2]) continue;
        row.cells[0]->setText(qtText(vl::TavkTexts::tavk_string_enable_in(l)));
        row.cells[1]->setText(qtText(vl::TavkTexts::tavk_string_disable_in(l)));
    }
    const Row& rtg = row(BasicRow::RTG);
    // Gain values for the columns 0, 1 and 2, in that order.
    const int gains[3] = {12, 15, 17};
    for (int c = 0; c < 3; ++c)
        rtg.cells[c]->setText(qtText(KUVOBluetoothDeviceData::getRTGStringFromRTG_In(gains[c], l)));
    btnBack_->setText(qtText(vl::TavkTexts::tavk_string_back_in(l)));
    btnNewDevice_->setText(qtText(vl::TavkTexts::tavk_string_new_device_in(l)));
    btnCancel_->setText(qtText(vl::TavkTexts::tavk_string_cancel_in(l)));
    btnAllSettings_->setText(qtText(T::tavk_string_more_settings_in(l)));
    btnSave_->setText(qtText(vl::RadioDialTexts::tavk_string_save_in(l)));
    btnDefault_->setText(qtText(vl::RadioDialTexts::tavk_string_default_in(l)));
    if (!hints) {
        // The cell widths depend on the captions, so the layout runs after the last text is set,
        // here and at the end of the hint branch.
        for (const Row& r : rows_) layoutCells(r);
        return;
    }

    btnBack_->setText(QStringLiteral("[C]-◀"));
    btnNewDevice_->setText(QStringLiteral("[C]-▶"));
    btnSave_->setText(QStringLiteral("[O][C]-S"));
    btnDefault_->setText(QStringLiteral("[C]-D"));
    btnCancel_->setText(QStringLiteral("[C]-C"));
    btnAllSettings_->setText(QStringLiteral("[S][C]-M"));
    for (const Hint& h : kHints) {
        const Row& row = rows_[static_cast<int>(h.row)];
        // A hidden EDR row keeps its caption.
        if (h.label && !(h.row == BasicRow::EDR && row.info->isHidden()))
            row.label->setText(QString::fromUtf8(h.label));
        // Pop-up and timeout rows have no cells, so the pointer is tested as well as the hint.
        if (h.enable && row.cells[0]) row.cells[0]->setText(QString::fromUtf8(h.enable));
        if (h.disable && row.cells[1]) row.cells[1]->setText(QString::fromUtf8(h.disable));
    }
    // The hint table has room for two cells only; the third one of the gain row is set by hand.
    rtg.cells[2]->setText(QStringLiteral("[S][O]-R"));
    for (const Row& r : rows_) layoutCells(r);
}

// ---- change handlers ----------------------------------------------------------------

void DeviceSettingsViewController::changeOnOff(BasicRow r, int selectedColumn) {
    // Empty for a row that has no on/off setting behind it, in which case the click changes
    // nothing.
    const auto setting = vl::onOffSettingOf(r);
    if (!setting || actionRefused()) return;
    // The page is refreshed only when the change was applied; the refresh then also updates Save.
    if (vl::applyOnOffChange(*setting, deviceTarget(), selectedColumn, dataCurrent_)) setControls();
}

void DeviceSettingsViewController::changeMotionSensorSensitivity(int index) {
    if (actionRefused()) return;
    // The index goes in as chosen in the pop-up, and the application's record is passed beside the
    // working copy.
    vl::applyLevelChange(vl::LevelSetting::MotionSensorSensitivity, deviceTarget(), index, dataCurrent_,
                         appController()->dataCopy());
    setControls();
}

void DeviceSettingsViewController::changeAudioConcurraSensitivity(int index) {
    if (actionRefused()) return;
    vl::applyLevelChange(vl::LevelSetting::AudioConcurraSensitivity, deviceTarget(), index, dataCurrent_,
                         appController()->dataCopy());
    setControls();
}

void DeviceSettingsViewController::changeRTG(int selectedColumn) {
    if (actionRefused()) return;
    // Takes the column, 0 to 2, rather than the gain value that the cell shows.
    vl::applyRadioTransmitGain(selectedColumn, dataCurrent_);
    setControls();
}

// Moves the typed timeout into the working copy. True means that saving may go on, either because
// the number was accepted or because the product has no such field; false means that a message was
// opened.
bool DeviceSettingsViewController::checkACT() {
    auto* app = appController();
    if (!app) return false;
    // Only a product that shows the field has a timeout to check; for every
    // other one a stale, empty field must neither block Save nor reach the record.
    vl::RefreshInputs in;
    // Only the fields set here are filled in, since just the row visibility is read from the
    // result.
    in.deviceTarget = deviceTarget();
    in.osPrimary = app->state().osVersionPrimary.load();
    in.osSecondary = app->state().osVersionSecondary.load();
    if (!vl::has(vl::refreshState(in, app->dataCopy(), shown_).rowsShown, BasicRow::ACT)) return true;
    bool ok = false;
    // Spaces around the number are allowed: " 15 " gives 15. Empty text or letters leave ok false
    // and are refused like 2 or 61.
    const int value = tfACT_->text().trimmed().toInt(&ok);
    if (ok && value >= 3 && value <= 60) {
        {
            // The blocker stops the stepper's handler from writing the same value and refreshing a
            // second time; both are done once below.
            const QSignalBlocker block(stepperACT_);
            stepperACT_->setValue(value);
        }
        dataCurrent_.setAudioChannelTimeout(value);
        setControls();
        return true;
    }
    const int l = language();
    app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        std::string(T::stringMessageACT(l)), true, std::string(), std::string(vl::TavkTexts::tavk_string_ok_in(l)), 0,
        vl::kPurposeInformation);
    // The stepper still holds the last accepted number, which replaces the refused text and is
    // selected so that typing overwrites it.
    tfACT_->setText(QString::number(stepperACT_->value()));
    tfACT_->selectAll();
    return false;
}

// ---- information buttons --------------------------------------------------------------

void DeviceSettingsViewController::displayInformationRadioTransmitGain(QPushButton* sender) {
    if (actionRefused()) return;
    auto* app = appController();
    const int l = language();
    const std::string product(vl::productDisplayName(deviceTarget()).value_or(std::string_view()));
    const std::string_view concurra = "Audio Concurra™";
    const std::string fmRadio(vl::RadioDialTexts::fmRadioSetting(l));
    std::string message;
    std::string cancel;
    // Starting values for the branches that set none of their own: the gain and timeout texts keep
    // size 3 and the plain information purpose.
    int size = 3;
    int purpose = vl::kPurposeInformation;
    // All "?" buttons share this handler, so the row is found by comparing pointers. The VOX rows
    // hold null and cannot match a real sender.
    auto is = [&](BasicRow r) { return sender == row(r).info; };
    if (is(BasicRow::PLC)) {
        message = T::stringInformationPLC(l);
        size = 4;
    } else if (is(BasicRow::BitpoolRate)) {
        message = T::stringInformationBitpoolRate(l);
        size = 2;
    } else if (is(BasicRow::MicrophoneBoost)) {
        message = T::stringInformationMicrophoneBoost(l);
        size = l == vl::kJapanese ? 4 : 3;
    } else if (is(BasicRow::Sidetone)) {
        message = T::stringInformationSidetone(l);
        size = 2;
    } else if (is(BasicRow::HushwellControl)) {
        message = vl::formatText(T::stringInformationHushwellControl(l), {"Hushwell Control™"});
        size = 2;
    } else if (is(BasicRow::AutoGainControl)) {
        message = T::stringInformationAutoGainControl(l);
        size = 4;
    } else if (is(BasicRow::AudioBoost)) {
        message = T::stringInformationAudioBoost(l);
        size = 2;
    } else if (is(BasicRow::MotionSensorSensitivity)) {
        message = T::stringInformationMotionSensorSensitivity(l);
        size = 2;
    } else if (is(BasicRow::AudioConcurra)) {
        // The arguments fill the placeholders of the text in order, so the list has to match the
        // translated string.
        message = vl::formatText(T::stringInformationAudioConcurra(l), {concurra, fmRadio});
        size = 6;
    } else if (is(BasicRow::AudioConcurraSensitivity)) {
        message = vl::formatText(T::stringInformationIntercomAudioVelundeSesitivity(l), {concurra});
        size = 4;
    } else if (is(BasicRow::NavigationAppOverlay)) {
        message = vl::formatText(T::stringInformationNavigationAppOverlay(l), {concurra, concurra});
        size = 2;
    } else if (is(BasicRow::RTG)) {
        message = vl::formatText(T::stringInformationRTG(l), {product, product});
    } else if (is(BasicRow::EDR)) {
        message = vl::formatText(T::stringInformationEDR43(l), {vl::siteSettings().supportMailAddress});
        // The EDR text alone offers a second button, for sending mail. Its own purpose code lets
        // the answer be told apart from a plain OK.
        cancel = vl::TavkTexts::tavk_string_sendemail_in(l);
        purpose = vl::kPurposeSupportMail;
    } else {
        // The last branch needs no test: the timeout row is the one row with an info button not
        // handled above.
        message = vl::formatText(T::stringInformationACT(l), {product, product});
    }
    app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        message, false, cancel, std::string(vl::TavkTexts::tavk_string_ok_in(l)), size, purpose);
}

void DeviceSettingsViewController::displayNoteApply() {
    if (actionRefused()) return;
    auto* app = appController();
    const int l = language();
    const std::string page(vl::TavkTexts::tavk_string_mode_in(app->mode(), l));
    // Taken from the label itself, so the message repeats exactly the note on the page, in the
    // same language.
    const std::string note = lblNoteApply_->text().toStdString();
    app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        vl::formatText("[%@]\n%@", {page, note}), true, std::string(), std::string(vl::TavkTexts::tavk_string_ok_in(l)),
        1, vl::kPurposeInformation);
}

// ---- save -----------------------------------------------------------------------------

void DeviceSettingsViewController::save() {
    auto* app = appController();
    // One run at a time: the processing flag stops a second Save, and a
    // worker still being joined is never replaced.
    if (!app || app->state().onProcessing.load() || worker_.joinable()) return;
    if (app->state().listTabsOpened.load()) app->closeListTabs();
    // Comes before the processing flag is set, so a refused timeout returns with the page still
    // usable. A save started from the sheet skips this check of the page's field.
    if (!saveFromSheet_ && !checkACT()) return;
    app->setStatus_withWarning(app->getStatusProcessing(), false);
    // Set ahead of both refreshes, which then draw the busy state.
    app->state().onProcessing = true;
    app->setControls();
    setControls();

    vl::SettingsSaveRequest request;
    request.deviceTarget = app->state().deviceTarget.load();
    request.usbStatus = app->state().usbStatus.load();
    request.data = app->dataCopy();
    // Copied after checkACT, which may just have put the typed timeout into the working copy.
    request.dataCurrent = dataCurrent_;
    // The worker's lambda holds a second reference, so the run stays alive even after the page
    // resets its own.
    run_ = std::make_shared<vl::SaveRun>();
    rcThreadSave_ = -1;
    // The request moves into the thread, which works on its own copies and not on the page's
    // members.
    worker_ =
        std::thread([app, run = run_, request = std::move(request)] { vl::threadMethodSave(*app, *run, request); });
    // From now on the page learns the outcome only through this poll; the worker does not call
    // into the page.
    timerSave_->start();
}

void DeviceSettingsViewController::moveToAllSettins() {
    // Created on first use and kept, so later calls open the same sheet again.
    if (sheet_ == nullptr) sheet_ = new vl::AllSettingsSheet(*this, window());
    sheet_->moveToAllSettins();
}

void DeviceSettingsViewController::closeAllSettingsSheet() {
    if (sheet_) sheet_->endSheet();
}

// Does nothing until the sheet has been opened once, so the page can call it on any change of
// record.
void DeviceSettingsViewController::callTableviewReloadDataForOutsideClass() {
    if (sheet_) sheet_->callTableviewReloadDataForOutsideClass();
}

vl::AppServices* DeviceSettingsViewController::allSettingsApp() { return appController(); }

void DeviceSettingsViewController::allSettingsRefresh(bool withData) {
    // Values are reloaded only on request, but captions and enabling always follow, so Save
    // matches the record after each edit in the sheet.
    if (withData) setControlsWithData();
    setControls();
}

void DeviceSettingsViewController::allSettingsCloseTabList() {
    auto* app = appController();
    if (app && app->state().listTabsOpened.load()) app->closeListTabs();
}

void DeviceSettingsViewController::allSettingsStartSave() {
    // The flag is needed only during the call: save() reads it before the thread starts, and it is
    // cleared again even when save() returns early.
    saveFromSheet_ = true;
    save();
    saveFromSheet_ = false;
}

void DeviceSettingsViewController::joinWorker() {
    // Not joinable before the first save or after an earlier join, so a repeated call is harmless.
    if (worker_.joinable()) worker_.join();
}

void DeviceSettingsViewController::timerMethodSave() {
    auto* app = appController();
    if (!run_ || !app) return;
    const int rc = run_->result();
    // A negative result means that the worker is still busy, and the timer keeps ticking.
    if (rc < 0) return;
    timerSave_->stop();
    joinWorker();  // the result is the worker's last store: the join is immediate
    rcThreadSave_ = rc;
    // With the run gone, a late tick returns at the first test, and the joined worker lets save()
    // start again.
    run_.reset();

    const vl::SaveTimerStep step = vl::saveTimerStep(vl::SavePage::DeviceSettings, rc, app->mode(),
                                                     app->state().usbStatus.load(), language(), modeToGo());
    // Reverting first means that the step below receives the restored copy, and the sheet and rows
    // show the application's values again.
    if (step.revertWorkingCopy) {
        dataCurrent_.copyWithSource_version(app->dataCopy(), false);
        callTableviewReloadDataForOutsideClass();
        setControlsWithData();
    }
    applySaveTimerStep(*app, step, dataCurrent_);
    if (step.commitWorkingCopy) {
        // Every row is made visible and marked so in shown_ before recognition runs again; the
        // closing setControls hides what does not apply.
        enableOldControlsEnable_hidden(true, false);
        app->setDeviceRecognitionWithStatus_info_from(false, nullptr, step.recognitionFrom);
    }
    // Final refresh of the window and then the page, whichever way the save ended.
    app->setControls();
    setControls();
}
