/*
 * Runs the editing and saving shared by the pages built on this class. enterWithRecord fills a
 * working copy and a default record from the application's record, and the page edits only the
 * working copy. save() copies both records into a request and starts a worker thread, while a
 * timer on the page's thread polls the shared SaveRun. Once a result is there, timerMethodSave
 * joins the worker, restores or commits the working copy and refreshes the buttons. The processing
 * flag in the application state is what disables the page in between.
 */
#include "settings/ui/block_settings_page.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "core/texts/controller_texts.h"
#include "core/window_state.h"
#include "page_base/qt_text.h"
#include "settings/radio_dial_page_texts.h"

namespace vl {

BlockSettingsPage::BlockSettingsPage(int pageMode, SavePage kind, SaveWorker worker, QWidget* parent)
    : SettingsPage(pageMode, parent), kind_(kind), saveWorker_(worker) {
    // Only configured here; save() starts it, and the tick that finds a result stops it.
    timerSave_ = new QTimer(this);
    timerSave_->setInterval(1000);
    connect(timerSave_, &QTimer::timeout, this, &BlockSettingsPage::timerMethodSave);
}

// Destroying a std::thread that is still joinable ends the program, so a running save is waited
// for here.
BlockSettingsPage::~BlockSettingsPage() { joinWorker(); }

int BlockSettingsPage::product() const {
    auto* app = appController();
    return app ? app->state().deviceTarget.load() : 0;
}

bool BlockSettingsPage::processing() const {
    auto* app = appController();
    return app && app->state().onProcessing.load();
}

bool BlockSettingsPage::shortcutsShown() const {
    auto* app = appController();
    return app && app->state().showShortcuts.load();
}

void BlockSettingsPage::enterWithRecord() {
    auto* app = appController();
    if (!app) return;
    app->setShowShortcuts(false);
    app->reflectShortcuts();
    dataCurrent_ = KUVOBluetoothDeviceData();
    dataCurrent_.copyWithSource_version(app->dataCopy(), true);
    // The defaults are derived from the working copy, so that copy must be filled first.
    dataDefault_ = KUVOBluetoothDeviceData::makeDefaultDataWithSource(dataCurrent_);
    dataDefault_.setVoicePrompt(dataCurrent_.voicePrompt());
    TabModel tabs = app->state().tabModel.get();
    const int index = GetTabIndexWith(tabs, pageMode());
    // A negative index means that the page has no tab in the current model, and the selection is
    // then left alone.
    if (index >= 0) {
        tabs.tabIndexSelected = index;
        app->state().tabModel.set(tabs);
    }
}

void BlockSettingsPage::changeToDefault() {
    if (actionRefused()) return;
    dataCurrent_.copyWithSource_version(dataDefault_, false);
    refresh();
}

void BlockSettingsPage::changeToOriginal() {
    if (actionRefused()) return;
    dataCurrent_.copyWithSource_version(appController()->dataCopy(), false);
    refresh();
}

// Returns 1 when the question was opened and 0 when there is nothing to ask. The purpose code ties
// the answer to the page that asked.
int BlockSettingsPage::checkNeedToSave() {
    auto* app = appController();
    if (!app || !isSettingsChanged()) return 0;
    const int lang = languageManager();
    app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        TavkTexts::stringPromptSave(lang), false, std::string(TavkTexts::tavk_string_no_in(lang)),
        std::string(TavkTexts::tavk_string_yes_in(lang)), 0,
        kind_ == SavePage::FmRadio ? kPurposeSaveFmRadio : kPurposeSaveSpeedDial);
    return 1;
}

void BlockSettingsPage::moveToModeToGo() {
    // Unsaved edits are dropped before the base class leaves the page, so they no longer count as
    // a change.
    if (auto* app = appController()) dataCurrent_.copyWithSource_version(app->dataCopy(), false);
    SettingsPage::moveToModeToGo();
}

void BlockSettingsPage::save() {
    auto* app = appController();
    // One run at a time: the processing flag stops a second Save, and a
    // worker still being joined is never replaced.
    if (!app || app->state().onProcessing.load() || worker_.joinable()) return;
    app->setStatus_withWarning(app->getStatusProcessing(), false);
    // Set before the two refreshes below, which read this flag to disable the controls.
    app->state().onProcessing = true;
    app->setControls();
    setControls();

    // Everything the worker needs is copied here, on the page's thread; the worker never reads the
    // page's own records.
    SettingsSaveRequest request;
    request.deviceTarget = app->state().deviceTarget.load();
    request.usbStatus = app->state().usbStatus.load();
    request.data = app->dataCopy();
    request.dataCurrent = dataCurrent_;
    // Page and worker share ownership, so the run outlives whichever of them lets go first.
    run_ = std::make_shared<SaveRun>();
    worker_ = std::thread([fn = saveWorker_, run = run_, request = std::move(request)] { fn(*run, request); });
    timerSave_->start();
}

void BlockSettingsPage::joinWorker() {
    if (worker_.joinable()) worker_.join();
}

void BlockSettingsPage::timerMethodSave() {
    auto* app = appController();
    if (!run_ || !app) return;
    const int rc = run_->result();
    // Negative means still running; the next tick looks again.
    if (rc < 0) return;
    timerSave_->stop();
    joinWorker();  // the result is its last store: the join is immediate
    rcThreadSave_ = rc;
    // From here rcThreadSave() returns the stored code, and save() finds no joinable worker and
    // can start another run.
    run_.reset();

    const SaveTimerStep step =
        saveTimerStep(kind_, rc, app->mode(), app->state().usbStatus.load(), languageManager(), modeToGo());
    // The revert comes before the step is applied, because the step is handed the working copy.
    if (step.revertWorkingCopy) {
        dataCurrent_.copyWithSource_version(app->dataCopy(), false);
        refresh();
    }
    applySaveTimerStep(*app, step, dataCurrent_);
    if (step.commitWorkingCopy) app->setDeviceRecognitionWithStatus_info_from(false, nullptr, step.recognitionFrom);
    app->setControls();
    setControls();
}

QHBoxLayout* BlockSettingsPage::makeButtonRow() {
    auto* row = new QHBoxLayout;
    auto make = [this, row](QPushButton*& b, const char* name, auto slot) {
        b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
    };
    make(btnBack_, "btnBack", [this] { moveToFirmwareUpdate(); });
    make(btnNewDevice_, "btnNewDevice", [this] { moveToDeviceSelection(); });
    row->addStretch(1);
    make(btnDefault_, "btnDefault", [this] { changeToDefault(); });
    make(btnCancel_, "btnCancel", [this] { changeToOriginal(); });
    make(btnSave_, "btnSave", [this] {
        if (!actionRefused()) save();
    });
    // The shortcuts click the buttons instead of calling the actions. animateClick does nothing on
    // a disabled button, so Ctrl+Alt+S has no effect while there is nothing to save.
    addShortcut("scSave", (Qt::ALT | Qt::CTRL | Qt::Key_S).toCombined(), [this] { btnSave_->animateClick(); });
    addShortcut("scDefault", (Qt::CTRL | Qt::Key_D).toCombined(), [this] { btnDefault_->animateClick(); });
    addShortcut("scCancel", (Qt::CTRL | Qt::Key_C).toCombined(), [this] { btnCancel_->animateClick(); });
    return row;
}

QShortcut* BlockSettingsPage::addShortcut(const char* name, int keys, std::function<void()> action) {
    auto* sc = new QShortcut(QKeySequence(keys), this);
    sc->setObjectName(QString::fromLatin1(name));
    // The shortcut fires only while the page or one of its children has the focus, so pages can
    // use the same keys without a clash.
    sc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(sc, &QShortcut::activated, this, [this, action = std::move(action)] {
        // A disabled control takes no shortcut either.
        if (!processing()) action();
    });
    return sc;
}

void BlockSettingsPage::setButtonCaptions() {
    const int lang = languageManager();
    // Hints replace all five captions at once; the early return keeps the words from overwriting
    // them.
    if (shortcutsShown()) {
        btnBack_->setText(QStringLiteral("[C]-◀"));
        btnNewDevice_->setText(QStringLiteral("[C]-▶"));
        btnSave_->setText(QStringLiteral("[O][C]-S"));
        btnDefault_->setText(QStringLiteral("[C]-D"));
        btnCancel_->setText(QStringLiteral("[C]-C"));
        return;
    }
    btnBack_->setText(qtText(TavkTexts::tavk_string_back_in(lang)));
    btnNewDevice_->setText(qtText(TavkTexts::tavk_string_new_device_in(lang)));
    btnSave_->setText(qtText(RadioDialTexts::tavk_string_save_in(lang)));
    btnDefault_->setText(qtText(RadioDialTexts::tavk_string_default_in(lang)));
    btnCancel_->setText(qtText(TavkTexts::tavk_string_cancel_in(lang)));
}

void BlockSettingsPage::enableButtons() {
    const bool idle = !processing();
    for (QPushButton* b : {btnBack_, btnNewDevice_, btnDefault_, btnCancel_}) b->setEnabled(idle);
    // Save needs a difference from the application's record as well as an idle page; the
    // comparison is skipped during a run.
    btnSave_->setEnabled(idle && isSettingsChanged());
}

}  // namespace vl
