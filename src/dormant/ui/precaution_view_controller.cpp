/*
 * Asks whether the rider depends on a Bluetooth keyboard and mouse, takes the user's password if
 * so, and then runs the manager's update check before moving to the next page. Confirming the page
 * validates and stores the answer through operations_, then starts a background check that a
 * one-second timer polls on the main thread. The application's onProcessing flag is the shared
 * state: while it is set, input is refused and setControls shows the page as busy. A finished
 * check clears the flag first and then switches to the update page or the device selection.
 * Start-up enters the same check directly, without the password step.
 */
#include "dormant/ui/precaution_view_controller.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <cstring>

#include "core/app_services.h"
#include "core/texts/controller_texts.h"
#include "dormant/password_codec.h"
#include "dormant/ui/precaution_settings.h"
#include "dormant/ui/precaution_texts.h"
#include "page_base/app_controller_interface.h"
#include "page_base/qt_text.h"

using vl::qtText;

namespace {

using vl::PrecautionTexts;

// Word wrap matters because the translations differ greatly in length and would otherwise force
// the page as wide as the longest one. The parent owns the returned label.
QLabel* wrappedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// Both password entries come from here, so masking and input hints cannot differ between them. The
// parent owns the field.
QLineEdit* passwordField(const char* name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setEchoMode(QLineEdit::Password);
    // No completion or input-method memory of what was typed.
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return field;
}

}  // namespace

// Builds the widgets, their layout and the signal connections, but sets no visible wording: labels
// and buttons stay blank until setControls runs. The widgets are created in the initializer list
// with this page as parent, so Qt frees them with it and the layouts only arrange them.
PrecautionViewController::PrecautionViewController(QWidget* parent)
    : DetailViewController(0, parent),
      btnShowPrecaution_(new QCheckBox(this)),
      btnOK_(new QPushButton(this)),
      piProcessing_(new QProgressBar(this)),
      radioInput_(new QButtonGroup(this)),
      yesInput_(new QRadioButton(this)),
      noInput_(new QRadioButton(this)),
      tfPrecaution_(wrappedLabel("tfPrecaution", this)),
      tfMakeSafe_(wrappedLabel("tfMakeSafe", this)),
      tfEnterPassword_(wrappedLabel("tfEnterPassword", this)),
      tfConfirmPassword_(wrappedLabel("tfConfirmPassword", this)),
      tfPassword_(passwordField("tfPassword", this)),
      tfPasswordConfirm_(passwordField("tfPasswordConfirm", this)),
      tfNote_(wrappedLabel("tfNote", this)),
      btnMore_(new QPushButton(this)),
      timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("pagePrecaution"));
    btnShowPrecaution_->setObjectName(QStringLiteral("btnShowPrecaution"));
    // Ticked means the page is shown again; closePrecaution stores the inverse, so leaving the box
    // alone keeps hidePrecaution false.
    btnShowPrecaution_->setChecked(true);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    piProcessing_->setObjectName(QStringLiteral("piProcessing"));
    piProcessing_->setRange(0, 100);
    piProcessing_->setTextVisible(false);
    yesInput_->setObjectName(QStringLiteral("yesInput"));
    noInput_->setObjectName(QStringLiteral("noInput"));
    // The ids carry meaning: needDeviceConversion tests for 0, which is the "yes" answer. Swapping
    // them would ask for the password in the wrong case.
    radioInput_->addButton(yesInput_, 0);
    radioInput_->addButton(noInput_, 1);
    radioInput_->setExclusive(true);
    // Starting from "yes" means a button is checked from the outset, so checkedId gives 0 rather
    // than -1 and the first setControls shows the password fields.
    yesInput_->setChecked(true);
    btnMore_->setObjectName(QStringLiteral("btnMore"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tfPrecaution_);
    auto* choice = new QHBoxLayout;
    choice->addWidget(yesInput_);
    choice->addWidget(noInput_);
    choice->addStretch(1);
    layout->addLayout(choice);
    layout->addWidget(tfMakeSafe_);
    auto* fields = new QGridLayout;
    fields->addWidget(tfEnterPassword_, 0, 0);
    fields->addWidget(tfPassword_, 0, 1);
    fields->addWidget(tfConfirmPassword_, 1, 0);
    fields->addWidget(tfPasswordConfirm_, 1, 1);
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields);
    auto* note = new QHBoxLayout;
    note->addWidget(tfNote_, 1);
    note->addWidget(btnMore_);
    layout->addLayout(note);
    layout->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btnShowPrecaution_);
    bottom->addStretch(1);
    bottom->addWidget(piProcessing_);
    bottom->addWidget(btnOK_);
    layout->addLayout(bottom);

    connect(btnOK_, &QPushButton::clicked, this, [this] { closePrecaution(); });
    // idClicked follows clicks, including the click() made by a shortcut, but not setChecked. Code
    // that changes the answer through setChecked has to call setControls itself.
    connect(radioInput_, &QButtonGroup::idClicked, this, [this](int) { changeResponse(); });
    connect(btnMore_, &QPushButton::clicked, this, [this] { showAboutConvertDevice(); });
    // Return in the confirmation field acts like the OK button, so a typed pair can be submitted
    // from the keyboard.
    connect(tfPasswordConfirm_, &QLineEdit::returnPressed, this, [this] { closePrecaution(); });
    // The keys the shortcut hints name ([C] the command key, [O] the option key).
    const std::pair<QKeySequence, QAbstractButton*> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_M), btnMore_},
        {QKeySequence(Qt::CTRL | Qt::Key_S), btnShowPrecaution_},
        {QKeySequence(Qt::CTRL | Qt::Key_B), yesInput_},
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B), noInput_},
    };
    // The lambda captures the button pointer by value because the keys array is gone once the
    // constructor returns. Going through click() gives a shortcut the same effect as the mouse,
    // and the test beforehand keeps it idle for a hidden or disabled button: with "no" chosen, the
    // "More" shortcut does nothing.
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled()) button->click();
        });
    }
    // The timer is only configured here. checkManagerUpdate starts it, and its active state
    // doubles as the sign that a check is running.
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { timerMethodCheckManagerUpdate(); });
    buildSheet();
}

// Nothing is deleted by hand: the widgets, the timer and the sheet are children of this page, and
// a smart pointer holds check_.
PrecautionViewController::~PrecautionViewController() = default;

// The explanation sheet is built once and reused. Its texts are filled in by
// showAboutConvertDevice each time it opens, so a language change in between is picked up.
void PrecautionViewController::buildSheet() {
    sheetAboutDeviceConversion_ = new QDialog(this, Qt::Sheet | Qt::Dialog);
    sheetAboutDeviceConversion_->setObjectName(QStringLiteral("sheetAboutDeviceConversion"));
    // Window modality blocks this page's window while the sheet is up, but leaves unrelated
    // windows of the application usable.
    sheetAboutDeviceConversion_->setWindowModality(Qt::WindowModal);
    tfAboutDeviceConversionPrecaution_ = wrappedLabel("tfAboutDeviceConversionPrecaution", sheetAboutDeviceConversion_);
    tfAboutDeviceConversionNote_ = wrappedLabel("tfAboutDeviceConversionNote", sheetAboutDeviceConversion_);
    btnAboutDeviceConversionOK_ = new QPushButton(sheetAboutDeviceConversion_);
    btnAboutDeviceConversionOK_->setObjectName(QStringLiteral("btnAboutDeviceConversionOK"));
    btnAboutDeviceConversionOK_->setDefault(true);
    auto* layout = new QVBoxLayout(sheetAboutDeviceConversion_);
    layout->addWidget(tfAboutDeviceConversionPrecaution_);
    layout->addWidget(tfAboutDeviceConversionNote_);
    layout->addWidget(btnAboutDeviceConversionOK_, 0, Qt::AlignRight);
    sheetAboutDeviceConversion_->setMinimumWidth(560);
    connect(btnAboutDeviceConversionOK_, &QPushButton::clicked, this, [this] { closeAboutConvertDevice(); });
    // Escape closes the sheet the same way.
    connect(sheetAboutDeviceConversion_, &QDialog::rejected, this, [this] { closeAboutConvertDevice(); });
}

// --- Texts ---

#define VL_PAGE_TEXT(op) \
    QString PrecautionViewController::op() const { return qtText(PrecautionTexts::op(languageManager())); }
// Each of these asks for the current language at the time of the call and keeps no copy, so a new
// language appears once setControls or showAboutConvertDevice runs again.
VL_PAGE_TEXT(stringPrecaution)
VL_PAGE_TEXT(stringMakeSafe)
VL_PAGE_TEXT(stringEnterPassword)
VL_PAGE_TEXT(stringConfirmPassword)
VL_PAGE_TEXT(stringNote)
VL_PAGE_TEXT(stringShowPrecaution)
VL_PAGE_TEXT(stringMore)
VL_PAGE_TEXT(stringErrorMessageEmptyPassword)
VL_PAGE_TEXT(stringErrorMessageConfirmPassword)
VL_PAGE_TEXT(stringAboutDeviceConversionPrecaution)
VL_PAGE_TEXT(stringAboutDeviceConversionNote)
#undef VL_PAGE_TEXT

// --- Controls ---

bool PrecautionViewController::processing() const {
    // Without a controller the page counts as idle. Callers that go on to use the controller
    // therefore need their own null test, as closePrecaution has.
    return appController() != nullptr && appController()->state().onProcessing.load();
}

// True for the "yes" answer, where Bluetooth is the only input: that is the case in which a
// password is needed and its fields are shown.
bool PrecautionViewController::needDeviceConversion() const { return radioInput_->checkedId() == 0; }

// Differs from processing(): this one is about the page's own polling timer, whereas onProcessing
// belongs to the application's state and is already set before the timer starts.
bool PrecautionViewController::checkRunning() const { return timer_->isActive(); }

// Brings the whole page in line with the language, the chosen answer and the processing flag. It
// can be called repeatedly, and has to be called after a change to one of these, since the page
// does not watch them itself.
void PrecautionViewController::setControls() {
    setShortcuts();
    tfPrecaution_->setText(stringPrecaution());
    tfMakeSafe_->setText(stringMakeSafe());
    tfEnterPassword_->setText(stringEnterPassword());
    tfConfirmPassword_->setText(stringConfirmPassword());
    tfNote_->setText(stringNote());

    // Everything is enabled first and disabled again further down if processing is on. Without
    // this reset, controls locked during a check would stay locked after it.
    btnOK_->setEnabled(true);
    btnShowPrecaution_->setEnabled(true);
    yesInput_->setEnabled(true);
    noInput_->setEnabled(true);

    // The answer decides visibility, and processing only affects whether a control is enabled. A
    // "yes" page under way thus still shows its password fields, greyed out, while a "no" page
    // does not show them at all.
    const bool conversion = needDeviceConversion();
    for (QWidget* w : std::initializer_list<QWidget*>{tfMakeSafe_, tfEnterPassword_, tfConfirmPassword_, tfNote_,
                                                      tfPassword_, tfPasswordConfirm_, btnMore_}) {
        w->setVisible(conversion);
    }
    tfPassword_->setEnabled(conversion);
    tfPasswordConfirm_->setEnabled(conversion);
    btnMore_->setEnabled(conversion);

    // The indicator is seen only while it turns, as a stopped spinner is not.
    piProcessing_->setVisible(processing());
    if (!processing()) {
        piProcessing_->setValue(0);
        return;
    }
    // A fixed middle value of the 0 to 100 range marks activity; it is not a measured progress and
    // does not move during the check.
    piProcessing_->setValue(50);
    btnOK_->setEnabled(false);
    btnShowPrecaution_->setEnabled(false);
    yesInput_->setEnabled(false);
    noInput_->setEnabled(false);
    // With "no" chosen these three are already hidden and disabled by the code above, so only the
    // "yes" case has something left to lock.
    if (conversion) {
        tfPassword_->setEnabled(false);
        tfPasswordConfirm_->setEnabled(false);
        btnMore_->setEnabled(false);
    }
}

// Button captions have two modes: key hints while the application's showShortcuts flag is set, and
// translated words otherwise. The hints must agree with the key table in the constructor. Both
// branches set the same five captions, so switching back leaves no hint behind.
void PrecautionViewController::setShortcuts() {
    const bool hints = appController() != nullptr && appController()->state().showShortcuts.load();
    if (hints) {
        btnMore_->setText(QStringLiteral("[C]-M"));
        btnOK_->setText(QStringLiteral("[ENTER]"));
        btnShowPrecaution_->setText(QStringLiteral("[C]-S"));
        yesInput_->setText(QStringLiteral("[C]-B"));
        noInput_->setText(QStringLiteral("[O][C]-B"));
        return;
    }
    const int lang = languageManager();
    btnMore_->setText(stringMore());
    btnOK_->setText(qtText(vl::TavkTexts::tavk_string_ok_in(lang)));
    yesInput_->setText(qtText(vl::TavkTexts::tavk_string_yes_in(lang)));
    noInput_->setText(qtText(vl::TavkTexts::tavk_string_no_in(lang)));
    btnShowPrecaution_->setText(stringShowPrecaution());
}

// --- Actions ---

void PrecautionViewController::showPasswordError(const QString& message) {
    // The message is raised first and the field prepared afterwards. Selecting the old entry lets
    // the next keystroke replace it.
    if (auto* app = appController()) {
        app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            message.toStdString(), true, std::string(),
            std::string(vl::TavkTexts::tavk_string_ok_in(languageManager())), 0, vl::kPurposeInformation);
    }
    tfPassword_->setFocus();
    tfPassword_->selectAll();
}

// Handles OK and Return. The order is validate, store, then check for an update: a rejected
// password returns before operations_ or the "show at startup" choice is touched. The processing
// test makes a second confirmation during a running check harmless.
void PrecautionViewController::closePrecaution() {
    if (appController() == nullptr || processing()) return;
    if (needDeviceConversion()) {
        // Emptiness is tested before equality, because two empty fields are equal and would
        // otherwise pass as a confirmed password.
        if (tfPassword_->text().isEmpty()) {
            showPasswordError(stringErrorMessageEmptyPassword());
            return;
        }
        // The comparison is exact, including case and blanks: "Abc" against "abc" is refused.
        if (tfPassword_->text() != tfPasswordConfirm_->text()) {
            showPasswordError(stringErrorMessageConfirmPassword());
            return;
        }
        // The codec and the settings take byte strings, so the text is converted to UTF-8; "é"
        // becomes two bytes. The intermediate array is overwritten as soon as its bytes have been
        // copied into the string.
        QByteArray utf8 = tfPassword_->text().toUtf8();
        std::string password(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        std::memset(utf8.data(), 0, static_cast<std::size_t>(utf8.size()));
        // An entry equal to the kept encrypted text changes nothing.
        if (operations_ != nullptr && password != operations_->strUserPasswordEncrypted()) {
            // The codec hands the encrypted text back through this pointer. It starts as null so
            // that a call leaving it unset stores an empty string, and free then has nothing to
            // do. The settings receive their value before the buffer is freed.
            char* encrypted = nullptr;
            password_codec_encrypt(password.c_str(), &encrypted);
            operations_->setHaveAlternativeInputDevices(false);
            operations_->setStrUserPassword(password);
            operations_->setStrUserPasswordEncrypted(encrypted != nullptr ? encrypted : "");
            std::free(encrypted);
        }
        // Runs whether or not the password was stored, including when operations_ is null, so the
        // local copy and both fields are emptied before the update check begins.
        vl::wipeString(password);
        tfPassword_->clear();
        tfPasswordConfirm_->clear();
    } else if (operations_ != nullptr) {
        // With another input device no conversion password is needed, so the plain one is replaced
        // by an empty string. The encrypted form is not changed in this branch.
        operations_->setHaveAlternativeInputDevices(true);
        operations_->setStrUserPassword(std::string());
    }
    // The check box says "show" and the setting says "hide", hence the negation: a ticked box
    // stores false. This applies to both answers.
    if (operations_ != nullptr) operations_->setHidePrecaution(!btnShowPrecaution_->isChecked());
    checkManagerUpdate();
}

// Reacts to a click on either answer. setControls has to come first, since it makes the password
// field visible and enabled, and a disabled field cannot take the focus.
void PrecautionViewController::changeResponse() {
    if (processing()) return;
    setControls();
    tfPassword_->setFocus();
    tfPassword_->selectAll();
}

void PrecautionViewController::showAboutConvertDevice() {
    if (processing()) return;
    tfAboutDeviceConversionPrecaution_->setText(stringAboutDeviceConversionPrecaution());
    tfAboutDeviceConversionNote_->setText(stringAboutDeviceConversionNote());
    btnAboutDeviceConversionOK_->setText(qtText(vl::TavkTexts::tavk_string_ok_in(languageManager())));
    // open() returns at once instead of waiting for the sheet to close, so timers and the rest of
    // the event loop go on; closing arrives through the connections made in buildSheet.
    sheetAboutDeviceConversion_->open();
    sheetAboutDeviceConversion_->activateWindow();
}

void PrecautionViewController::closeAboutConvertDevice() {
    // The visibility test keeps the two ways of closing apart. The button finds the sheet visible
    // and ends it as accepted, which does not emit rejected and so does not lead back here. Escape
    // has already hidden the sheet when rejected arrives, so done() is not called a second time.
    if (sheetAboutDeviceConversion_->isVisible()) sheetAboutDeviceConversion_->done(QDialog::Accepted);
    sheetAboutDeviceConversion_->hide();
}

// --- Start-up and the self-update check ---

void PrecautionViewController::initializeObjectOnStartUp(bool flag) {
    if (flag && operations_ != nullptr) (void)operations_->hidePrecaution();
    // The check starts whatever the flag is, without looking at the answer or the password fields.
    checkManagerUpdate();
}

// Ends the busy state. The flag must be cleared before the two setControls calls, because they
// read it to decide what to enable. It needs a non-null controller, which both callers have used
// by then.
void PrecautionViewController::refreshAfterCheck() {
    auto* app = appController();
    app->state().onProcessing = false;
    app->setControls();
    setControls();
}

// Starts the update check and returns without waiting; timerMethodCheckManagerUpdate picks up the
// result. A call while the timer is active is ignored, so a running worker is not replaced.
void PrecautionViewController::checkManagerUpdate() {
    auto* app = appController();
    if (app == nullptr || checkRunning()) return;
    goManagerUpdate_ = false;
    // Set before the controls are refreshed, so that the page is already locked when the worker
    // starts.
    app->state().onProcessing = true;
    app->setControls();
    setControls();
    // When the claim is refused no worker or timer is started: the busy state is undone at once
    // and the application goes on to the device selection, as it does after a check that found
    // nothing to install.
    if (!vl::claimManagerUpdateCheck()) {
        refreshAfterCheck();
        app->setDeviceSelection();
        return;
    }
    auto& st = app->state();
    // Until the worker reports, the latest known version is the running one, so a comparison made
    // in the meantime sees no newer manager.
    st.managerLatestVersionMajor = vl::kManagerVersionMajor;
    st.managerLatestVersionMinor = vl::kManagerVersionMinor;
    st.managerLatestVersionSecondary = vl::kManagerVersionSecondary;
    check_ = std::make_unique<vl::ManagerUpdateCheck>();
    check_->start(checkOptions_);
    // Started last, after check_ exists and its worker has been launched, so a tick has something
    // to poll.
    timer_->start();
}

// Called once a second. While the worker runs it returns immediately and the timer keeps going, so
// a result is noticed up to about a second after the worker ends.
void PrecautionViewController::timerMethodCheckManagerUpdate() {
    if (!check_ || !check_->threadTerminated()) return;
    // Stopping comes first: checkRunning turns false, so a page switch further down that leads to
    // another check is not refused, and no further tick handles the same result.
    timer_->stop();
    // The worker has ended: its results are read here, on the main thread,
    // which alone switches pages.
    const vl::ManagerVersion published = check_->published();
    // Both results are taken out of the check object before it is destroyed two lines later; the
    // page decision below relies on this saved copy.
    goManagerUpdate_ = check_->goManagerUpdate();
    // The worker is waited for before its object is released. It has already reported its end, so
    // this should not hold up the interface for long.
    check_->wait();
    check_.reset();
    auto* app = appController();
    auto& st = app->state();
    st.managerLatestVersionMajor = published.major;
    st.managerLatestVersionMinor = published.minor;
    st.managerLatestVersionSecondary = published.secondary;
    st.urlManagerUpdate.set(published.downloadUrl);
    // The busy state is cleared before the switch, so the next page does not open with its
    // controls still locked by onProcessing.
    refreshAfterCheck();
    // This decision comes from the check itself, not from comparing the version numbers stored
    // above.
    if (goManagerUpdate_) {
        app->setManagerUpdate();
    } else {
        app->setDeviceSelection();
    }
}
