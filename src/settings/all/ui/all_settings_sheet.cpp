/*
 * Shows the settings of the attached product as a table and turns clicks in it into edits of the
 * host's working copy. Nothing about a row is remembered between events: the list is worked out
 * again from the application state and a copy of the stored data, and the row number alone links a
 * widget to its setting. An edit goes through allSettingsChange into the working copy, after which
 * the row or the whole table is filled again and the host refreshes its page. Saving is left to
 * the host, and edits and saves are refused while the application is processing.
 */
#include "settings/all/ui/all_settings_sheet.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/app_services.h"
#include "core/texts/controller_texts.h"
#include "core/texts/setting_labels.h"
#include "page_base/qt_text.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/radio_dial_page_texts.h"

namespace vl {

namespace {

// One row's cell: the label, the control of its kind and the info button.
// The widgets keep their object names so tests and the row actions find them.
class RowCell : public QWidget {
public:
    // Builds one set of controls only, and the pointers of the other set stay null. fillRow tells
    // the two layouts apart by whether group is null, so that must remain true for pop-up cells.
    RowCell(RowControl control, QWidget* parent) : QWidget(parent), control_(control) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 1, 6, 1);
        label = new QLabel(this);
        label->setObjectName("textField");
        info = new QPushButton(QStringLiteral("i"), this);
        info->setObjectName("infoOnOffBtn");
        info->setFixedSize(22, 22);
        // The controls sit in a box of one width for every row of the sheet
        // (alignControls), so the information buttons stand in one column.
        controls = new QWidget(this);
        auto* inner = new QHBoxLayout(controls);
        inner->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label, 1);
        layout->addWidget(info);
        layout->addWidget(controls);
        if (control == RowControl::OnOff) {
            group = new QButtonGroup(this);
            enable = new QRadioButton(controls);
            enable->setObjectName("enablebtn");
            disable = new QRadioButton(controls);
            disable->setObjectName("disablebtn");
            // The ids are the selection numbers passed on to allSettingsChange: 0 for Enable, 1
            // for Disable. fillRow reads rowSelection by the same numbering.
            group->addButton(enable, 0);
            group->addButton(disable, 1);
            inner->addWidget(enable);
            inner->addWidget(disable);
            // Takes up the spare width when alignControls makes this box wider than the two
            // buttons need.
            inner->addStretch(1);
        } else {
            popUp = new QComboBox(controls);
            popUp->setObjectName("popUpBtn");
            popUp->setMinimumWidth(150);
            inner->addWidget(popUp, 1);
        }
    }
    RowControl control() const { return control_; }

    QLabel* label = nullptr;
    QPushButton* info = nullptr;
    QWidget* controls = nullptr;
    QButtonGroup* group = nullptr;
    QRadioButton *enable = nullptr, *disable = nullptr;
    QComboBox* popUp = nullptr;

private:
    RowControl control_;
};

}  // namespace

// Builds the frame only; rows appear with the first reload. setCaptions already asks the host for
// the language, so the host must be able to answer allSettingsApp() when the sheet is constructed.
AllSettingsSheet::AllSettingsSheet(AllSettingsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName("sheetDeviceAllSettings");
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(this);
    table_->setObjectName("tableViewDeviceAllSettingsBasic");
    table_->setColumnCount(1);
    table_->horizontalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(30);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    // Stores the new button in the member passed by reference. The action is captured by value
    // because the click comes long after this call has returned. Auto-default is switched off
    // since push buttons in a QDialog otherwise react to Enter.
    auto make = [&](QPushButton*& b, const char* name, void (AllSettingsSheet::*action)()) {
        b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    };
    make(btnDefault_, "btnDefault", &AllSettingsSheet::changeToDefaultAllSettins);
    make(btnOriginal_, "btnOriginal", &AllSettingsSheet::ChangeToOtiginalAllSettins);
    make(btnClose_, "btnClose", &AllSettingsSheet::closeAllSettins);
    make(btnSave_, "btnSave", &AllSettingsSheet::saveToAllSettins);
    buttons->addWidget(btnDefault_);
    buttons->addWidget(btnOriginal_);
    buttons->addStretch(1);
    buttons->addWidget(btnClose_);
    buttons->addWidget(btnSave_);
    layout->addLayout(buttons);
    setCaptions();
}

// The result is used as an index into the text tables, so a missing application or a number
// outside 0 to kUiLanguageCount - 1 falls back to language 0.
int AllSettingsSheet::language() const {
    AppServices* app = host_.allSettingsApp();
    const int l = app ? app->state().languageManager.load() : 0;
    return l >= 0 && l < kUiLanguageCount ? l : 0;
}

bool AllSettingsSheet::processing() const {
    AppServices* app = host_.allSettingsApp();
    return app && app->state().onProcessing.load();
}

// The result points at the caller's record and at the host's working copy, so it must not outlive
// either. Without an application the state fields keep their defaults.
RowChoiceInputs AllSettingsSheet::choice(const KUVOBluetoothDeviceData& data) const {
    RowChoiceInputs in;
    in.data = &data;
    in.current = &host_.allSettingsWorkingCopy();
    if (AppServices* app = host_.allSettingsApp()) {
        const AppState& s = app->state();
        in.deviceTarget = s.deviceTarget.load();
        in.fmRadioShowAndHide = s.fmRadioShowAndHide.load();
        in.motionSensorShowAndHide = s.motionSensorShowAndHide.load();
        in.deviceInfoStatus = s.deviceInfoStatus.load();
        in.device74SpeakerType = s.device74SpeakerType.load();
    }
    return in;
}

void AllSettingsSheet::setCaptions() {
    const int l = language();
    btnSave_->setText(qtText(RadioDialTexts::tavk_string_save_in(l)));
    btnDefault_->setText(qtText(RadioDialTexts::tavk_string_default_in(l)));
    // This button carries the Cancel text, yet it only takes the edits back and leaves the sheet
    // open; ending the sheet is the job of btnClose_.
    btnOriginal_->setText(qtText(TavkTexts::tavk_string_cancel_in(l)));
    btnClose_->setText(qtText(labels::Close.in(l)));
}

void AllSettingsSheet::moveToAllSettins() {
    resize(550, 400);
    show();
    raise();
    activateWindow();
    callTableviewReloadDataForOutsideClass();
}

// Hides the dialog without destroying it, so moveToAllSettins can show the same object again.
void AllSettingsSheet::endSheet() { hide(); }

void AllSettingsSheet::callTableviewReloadDataForOutsideClass() {
    setCaptions();
    AppServices* app = host_.allSettingsApp();
    const KUVOBluetoothDeviceData data = app ? app->dataCopy() : KUVOBluetoothDeviceData{};
    const std::vector<AllSettingsRow> rows = allSettingsRowsFor(choice(data));
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const AllSettingsRow& entry = rows[static_cast<std::size_t>(r)];
        // An entry without a kind becomes an empty row and is not skipped, which keeps table rows
        // and catalogue indexes in step.
        fillRow(r, entry.kind ? std::optional<AllSettingsRow>(entry) : std::nullopt);
    }
    alignControls();
}

void AllSettingsSheet::alignControls() {
    std::vector<RowCell*> cells;
    int width = 0;
    for (int r = 0; r < table_->rowCount(); ++r) {
        auto* cell = dynamic_cast<RowCell*>(table_->cellWidget(r, 0));
        if (cell == nullptr) continue;
        // The fixed width from the previous pass is lifted before measuring. The widest hint is
        // then given to every cell: with hints of 150 and 210, both boxes become 210 wide. Empty
        // rows have no cell and take no part.
        cell->controls->setMinimumWidth(0);
        cell->controls->setMaximumWidth(QWIDGETSIZE_MAX);
        width = std::max(width, cell->controls->sizeHint().width());
        cells.push_back(cell);
    }
    for (RowCell* cell : cells) cell->controls->setFixedWidth(width);
}

void AllSettingsSheet::fillRow(int row, const std::optional<AllSettingsRow>& entry) {
    if (!entry) {
        table_->removeCellWidget(row, 0);
        return;
    }
    const RowKind& kind = *entry->kind;
    // Cells are reused while the control kind stays, so a reload from a
    // row's own signal never deletes the widget that sent it.
    auto* cell = dynamic_cast<RowCell*>(table_->cellWidget(row, 0));
    // Signals are connected only when a cell is created; doing it on each refill would make one
    // click act several times. The captured row number stays right because a cell is never moved
    // to another row. The table takes ownership of the widget.
    if (cell == nullptr || cell->control() != kind.control) {
        cell = new RowCell(kind.control, table_);
        connect(cell->info, &QPushButton::clicked, this, [this, row] { allSettingsInformation(row); });
        if (cell->group)
            connect(cell->group, &QButtonGroup::idClicked, this, [this, row](int id) { allSettingsChange(row, id); });
        else
            connect(cell->popUp, &QComboBox::activated, this,
                    [this, row](int index) { allSettingsChange(row, index); });
        table_->setCellWidget(row, 0, cell);
    }
    const int l = language();
    const KUVOBluetoothDeviceData& current = host_.allSettingsWorkingCopy();
    cell->label->setText(qtText(labelFor(kind, l)));
    cell->info->setVisible(kind.hasInfoButton);
    cell->info->setEnabled(kind.hasInfoButton);
    AppServices* app = host_.allSettingsApp();
    const KUVOBluetoothDeviceData data = app ? app->dataCopy() : KUVOBluetoothDeviceData{};
    // Whether the row is enabled depends on the working copy, so an edit not yet saved already
    // greys or frees the rows that depend on it.
    const bool enabled = rowEnabled(*entry, current);
    const int selection = rowSelection(*entry, current, data);
    if (cell->group) {
        cell->enable->setText(qtText(TavkTexts::tavk_string_enable_in(l)));
        cell->disable->setText(qtText(TavkTexts::tavk_string_disable_in(l)));
        // Selection 0 checks Enable and any other result checks Disable, as the pair has no way to
        // show an unknown value. The blocker keeps the group silent while the program sets the
        // buttons.
        const QSignalBlocker block(cell->group);
        (selection == 0 ? cell->enable : cell->disable)->setChecked(true);
        cell->enable->setEnabled(enabled);
        cell->disable->setEnabled(enabled);
    } else {
        const QSignalBlocker block(cell->popUp);
        // Items are rebuilt each time because a reused cell may now serve another kind or another
        // language.
        cell->popUp->clear();
        for (const std::string& item : itemTextsFor(kind, l)) cell->popUp->addItem(QString::fromStdString(item));
        // A value outside the list leaves the pop-up without a selection.
        cell->popUp->setCurrentIndex(selection >= 0 && selection < cell->popUp->count() ? selection : -1);
        cell->popUp->setEnabled(enabled);
    }
    if (kind.traceCell != nullptr) traceCellBuilt(kind, data, current);
}

// Looks the row up again by its number, applies the selection to the working copy and redraws. If
// no row has that number, only the final refresh of the page happens.
void AllSettingsSheet::allSettingsChange(int row, int selection) {
    AppServices* app = host_.allSettingsApp();
    const KUVOBluetoothDeviceData data = app ? app->dataCopy() : KUVOBluetoothDeviceData{};
    const RowChoiceInputs in = choice(data);
    const std::optional<AllSettingsRow> entry = allSettingsRowAt(in, row);
    if (entry) {
        host_.allSettingsCloseTabList();
        bool reload = false;
        // While processing, the working copy is left alone. The widget already shows what the user
        // clicked, so the refill below is what puts it back.
        if (!processing()) {
            reload = applyRowChange(*entry, in.deviceTarget, selection, host_.allSettingsWorkingCopy(), data);
            host_.allSettingsRefresh(true);
        }
        // A change that affects other rows needs the whole list again; AC, for example, decides
        // whether SENS is enabled. Otherwise refilling this one row is enough.
        if (reload)
            callTableviewReloadDataForOutsideClass();
        else
            fillRow(row, entry);  // a refused change shows the stored value again
    }
    host_.allSettingsRefresh(false);
}

void AllSettingsSheet::allSettingsInformation(int row) {
    AppServices* app = host_.allSettingsApp();
    if (app == nullptr) return;
    const KUVOBluetoothDeviceData data = app->dataCopy();
    const int l = language();
    const InformationBox box = informationFor(allSettingsRowAt(choice(data), row), l, &data);
    app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        box.text, false, std::string(), std::string(TavkTexts::tavk_string_ok_in(l)), box.boxSize,
        kPurposeAllSettingsInformation);
}

// The sheet is hidden before the host starts the save. The processing test also keeps a second
// save from starting during a running one.
void AllSettingsSheet::saveToAllSettins() {
    if (processing()) return;
    host_.allSettingsCloseTabList();
    endSheet();
    host_.allSettingsStartSave();
}

// Overwrites the working copy with the default record; the headset is not touched until a save.
// The sheet is reloaded first, then the page.
void AllSettingsSheet::changeToDefaultAllSettins() {
    if (processing()) return;
    host_.allSettingsCloseTabList();
    host_.allSettingsWorkingCopy().copyWithSource_version(host_.allSettingsDefaultRecord(), false);
    callTableviewReloadDataForOutsideClass();
    host_.allSettingsRefresh(true);
}

// Takes the edits back by copying the application's stored data over the working copy, which is
// why it needs an application while the default button does not.
void AllSettingsSheet::ChangeToOtiginalAllSettins() {
    if (processing()) return;
    AppServices* app = host_.allSettingsApp();
    if (app == nullptr) return;
    host_.allSettingsCloseTabList();
    host_.allSettingsWorkingCopy().copyWithSource_version(app->dataCopy(), false);
    callTableviewReloadDataForOutsideClass();
    host_.allSettingsRefresh(true);
}

void AllSettingsSheet::closeAllSettins() {
    AppServices* app = host_.allSettingsApp();
    // Without an application there is nothing to ask the question with, so the sheet closes even
    // if there are edits.
    if (!host_.allSettingsChanged() || app == nullptr) {
        endSheet();
        return;
    }
    // The controller answers purpose 13: Yes saves, No discards the edits.
    const int l = language();
    // No takes the cancel place and Yes the OK place. The sheet stays open behind the question;
    // this method does not wait for the answer.
    app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        TavkTexts::stringPromptSave(l), false, std::string(TavkTexts::tavk_string_no_in(l)),
        std::string(TavkTexts::tavk_string_yes_in(l)), 0, kPurposeCloseAllSettings);
}

}  // namespace vl
