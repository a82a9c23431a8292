// The FM radio and speed-dial pages offscreen in the real controller (the
// other pages are recording stand-ins): entry with a record, controls driven
// as a user would, the edit sheets' checks, the leave check, and saves into
// the simulated headset on virtual time.
#include <gtest/gtest.h>

// First: the simulated headsets name a method `emit`, which Qt's headers define away.
#include "settings_save/save_fixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <memory>

#include "app/page_fakes.h"
#include "app/qt_test_env.h"
#include "app_fakes/worker_gate.h"
#include "core/settings_tab_model.h"
#include "settings/fm_radio_save_worker.h"
#include "settings/speed_dial_save_worker.h"
#include "settings/ui/fm_radio_settings_page.h"
#include "settings/ui/speed_dial_settings_page.h"
#include "shell/app_controller.h"
#include "shell/main_window.h"

namespace vl {
namespace {

// VL_TEST_ARTIFACTS must be a string literal, because it is joined to the slash at compile time.
QString artifact(const char* name) { return QStringLiteral(VL_TEST_ARTIFACTS "/") + QString::fromLatin1(name); }
// Types each character as a key press and release, as the keyboard would.
void keyClicks(QWidget* w, const QString& text) {
    // The key code is 0 and the character travels as the event's text, which is what a line edit
    // inserts. Sending is synchronous, so the validator judges each character against the text as
    // the previous ones left it.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}
// Control names carry two digits: 3 becomes "03", as in cbFMRadioPreset03, and 10 stays "10".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A headset that holds the save's worker at its first command until the test
// lets it go: the save is then under way for certain, however the machine
// schedules the threads (the worker's waits are virtual and it would
// otherwise often be done before the test looks).
class HeldHeadset : public sim::SettingsHidHeadset {
public:
    using SettingsHidHeadset::SettingsHidHeadset;
    void handleCommand(const sim::HidSimRequest& request, sim::HidSimReply& reply) override {
        // Only the first command is held; later ones find the gate reached and go straight on to
        // the base headset, so opening it once releases the whole save.
        if (!gate.reached()) gate.hold();
        SettingsHidHeadset::handleCommand(request, reply);
    }
    test::WorkerGate gate;
};
// Lets a held worker go on however the test ends.
struct GateOpener {
    // Declare the opener after the headset that owns the gate, so that it is destroyed first. If a
    // failed assertion left the gate closed, the worker would stay held and the wait in TearDown
    // could not succeed.
    test::WorkerGate& gate;
    ~GateOpener() { gate.open(); }
};

// A test fills request.data, enter() gives it to the controller and switches to a page, and the
// checks then compare the controls with the page's edited copy, dataCurrent(), and with the
// application's record, dataCopy().
class PagesTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // Qt widgets need an application object, so it has to exist before the controller and its
        // pages are built.
        test::qtApp();
        auto fake = pages_.factory();
        controller_ = std::make_unique<VIDADedozurezEreraraAppController>([this, fake] {
            PageSet p = fake();
            delete p.deviceSettingsSecond;
            delete p.deviceSettingsSpeedDial;
            pages_.settings[1] = pages_.settings[2] = nullptr;
            p.deviceSettingsSecond = fm = new DeviceSettingsSecondViewController;
            p.deviceSettingsSpeedDial = dial = new DeviceSettingsSpeedDialViewController;
            return p;
        });
        controller_->awakeFromNib();
        controller_->window()->show();
        test::processEvents();
    }
    void TearDown() override {
        // A running save still uses the controller, so it is waited out before the controller is
        // destroyed, and the controller goes before the base fixture is taken down.
        waitWhileProcessing();
        controller_.reset();
        SaveTest::TearDown();
    }

    // The application holds `request.data` for a recognised `code` and shows `mode`.
    void enter(int mode) {
        // The product code is read from the record, so the record must be filled before this is
        // called.
        const int code = request.data.deviceRecognized();
        controller_->setData(request.data);
        auto& s = controller_->state();
        // These fields stand in for a recognition run, which is skipped here: the selected device,
        // the connected one and the recognised one all agree.
        s.deviceTarget = code;
        s.usbStatus = code;
        s.recognized = true;
        // The tabs follow from the product and its firmware version. They are built before the
        // page switch, since the switch has to select the new page's tab among them.
        SettingsTabModel m;
        resetTabModel(m);
        fillTabModel(m, code, request.data.deviceVersionMajor(), request.data.deviceVersionMinor(), 0);
        s.tabModel.set(TabModel{m.tabCount, {m.tabs[0], m.tabs[1], m.tabs[2]}, m.tabIndexSelected});
        if (mode == kModeDeviceSettingsSecond)
            controller_->setDeviceSettingsSecondWithStatus(true);
        else
            controller_->setDeviceSettingsSpeedDialWithStatus(true);
        test::processEvents();
        // A page with unsaved edits holds the switch back for its question, and that shows here.
        // The assertion ends only this helper, not the test that called it.
        ASSERT_EQ(controller_->mode(), mode);
    }
    void fmRecord(int code, int region, std::initializer_list<int> presets, int rds = 0) {
        // The product's record is laid down first and the FM fields go on top of it.
        recordFor(code, {1, 0}, {2, 2, 0, 0});
        request.data.setFmRadioRegion(region);
        int i = 0;
        for (int p : presets) request.data.setFmRadioPresetsAt_with(i++, p);
        request.data.setFmRadioRDS(rds);
        request.data.setFmRadioCurrentFrequency(9000);
        // Copied last, so that both records of the request agree and no edit is pending.
        request.dataCurrent = request.data;
    }

    template <typename T>
    T* child(QObject* parent, const QString& name) {
        // The search covers all descendants and needs both type and object name to match, so the
        // controls of a sheet are found only if the sheet belongs to the page. A missing control
        // is reported by name before the null pointer goes back.
        T* w = parent->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Controls count presets from 1 and the record counts from 0, so box(2) belongs to
    // fmRadioPresetsAt(1).
    QCheckBox* box(int n) { return child<QCheckBox>(fm, QStringLiteral("cbFMRadioPreset") + two(n)); }
    QPushButton* value(int n) { return child<QPushButton>(fm, QStringLiteral("btnFMRadioPreset") + two(n)); }
    QSpinBox* stepper(int n) { return child<QSpinBox>(fm, QStringLiteral("stepperFMRadioPreset") + two(n)); }
    QPushButton* button(QObject* page, const char* name) { return child<QPushButton>(page, QString::fromLatin1(name)); }
    QLineEdit* fmField() { return child<QLineEdit>(fm, QStringLiteral("tfFMRadioPresetEdit")); }
    QLineEdit* dialField() { return child<QLineEdit>(dial, QStringLiteral("tfSpeedDialEdit")); }
    void shortcut(QObject* page, const char* name) {
        // Emitting the signal runs the connected action without depending on window focus. The key
        // sequence itself is therefore not tested.
        Q_EMIT child<QShortcut>(page, QString::fromLatin1(name))->activated();
    }

    // Types `text` into preset n's sheet and presses OK.
    void editPreset(int n, const QString& text) {
        // A click on a disabled button does nothing, so the preset must be ticked first or the
        // sheet never opens. Whether OK then closed the sheet is left to the caller to check.
        value(n)->click();
        ASSERT_TRUE(fm->sheetFMRadioPresetEdit()->isVisible());
        fmField()->setText(text);
        button(fm, "btnFMRadioPresetEditOK")->click();
    }

    // Lets the save's one-second timer run until processing ends.
    void waitWhileProcessing() {
        // The condition already holds when no save is running, so TearDown can call this after any
        // test.
        EXPECT_TRUE(test::waitUntil([this] { return !controller_->state().onProcessing.load(); }))
            << "the save still runs";
    }
    // The window, or a sheet (a window of its own).
    void screenshot(const char* name, QWidget* sheet = nullptr) {
        // Pending events are handled first so that the picture shows the latest layout and texts.
        test::processEvents();
        (sheet ? sheet : static_cast<QWidget*>(controller_->window()))->grab().toImage().save(artifact(name));
    }

    test::FakePages pages_;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller_;
    // Both are set when the controller calls the page factory, and must not be used once TearDown
    // has dropped the controller.
    DeviceSettingsSecondViewController* fm = nullptr;
    DeviceSettingsSpeedDialViewController* dial = nullptr;
};

// ------------------------------------------------------------------ FM radio

TEST_F(PagesTest, FmEntryFillsControlsFromTheRecord) {
    fmRecord(0x3310, 4, {8750, 0, 9990, 7600}, 1);  // preset 4 lies outside Europe's band
    enter(kModeDeviceSettingsSecond);
    EXPECT_EQ(child<QComboBox>(fm, "popUpFMRadioRegion")->currentIndex(), 4);
    EXPECT_EQ(child<QComboBox>(fm, "popUpFMRadioRegion")->itemText(4), "Europe");
    EXPECT_TRUE(box(1)->isChecked());
    EXPECT_EQ(value(1)->text(), "87.5");
    // The stepper counts in hundredths of a MHz: 87.5 is 8750, a step of 10 is 0.1 MHz, and its
    // limits are those of the region's band.
    EXPECT_EQ(stepper(1)->value(), 8750);
    EXPECT_EQ(stepper(1)->minimum(), 8750);
    EXPECT_EQ(stepper(1)->maximum(), 10800);
    EXPECT_EQ(stepper(1)->singleStep(), 10);
    EXPECT_FALSE(box(2)->isChecked());
    EXPECT_EQ(value(2)->text(), "Empty");
    // The value button follows its check box: an unticked preset reads Empty and cannot be opened
    // for editing.
    EXPECT_FALSE(value(2)->isEnabled());
    EXPECT_EQ(value(3)->text(), "99.9");
    EXPECT_FALSE(box(4)->isChecked());  // shown empty, still stored
    EXPECT_EQ(value(4)->text(), "Empty");
    // Showing the page must not drop the stored value; otherwise merely opening it would leave an
    // unsaved change and Save would be enabled below.
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(3), 7600);
    EXPECT_TRUE(child<QRadioButton>(fm, "enableFMRadioRDS")->isChecked());
    EXPECT_TRUE(box(10)->isVisible());
    EXPECT_FALSE(button(fm, "btnSave")->isEnabled());
    EXPECT_TRUE(button(fm, "btnCancel")->isEnabled());
    EXPECT_EQ(button(fm, "btnSave")->text(), "SAVE");
    EXPECT_EQ(child<QLabel>(fm, "lblFMRadioPresets")->text(), "FM Radio Presets");
    EXPECT_EQ(controller_->state().tabModel.get().tabIndexSelected,
              GetTabIndexWith(controller_->state().tabModel.get(), kModeDeviceSettingsSecond));
    screenshot("fm_radio_page.png");
}

TEST_F(PagesTest, FmSheetChecksTheRegionGrid) {
    fmRecord(0x3310, 1, {8750});  // Americas: 0.2 MHz steps from 87.5
    enter(kModeDeviceSettingsSecond);
    value(1)->click();
    EXPECT_EQ(fmField()->text(), "87.5");
    EXPECT_EQ(child<QLabel>(fm, "lblFMRadioPresetEditRange")->text(), "(87.5 MHz ~ 107.9 MHz)");
    // 88.0 lies inside the band but 0.5 MHz above its start, which is no multiple of 0.2, so the
    // grid alone refuses it.
    fmField()->setText("88.0");
    button(fm, "btnFMRadioPresetEditOK")->click();
    auto* warning = button(fm, "btnFMRAdioPresetEditWarning");
    // A refused value keeps the sheet open and puts the warning in place of the field.
    EXPECT_TRUE(fm->sheetFMRadioPresetEdit()->isVisible());
    EXPECT_TRUE(warning->isVisible());
    EXPECT_FALSE(fmField()->isVisible());
    EXPECT_EQ(warning->text(),
              " FM Radio preset should be between 87.5\n MHz and 107.9 MHz. Enter valid value\n again.");
    // The preset is written only when an entry is accepted, so the old value is still there behind
    // the warning.
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(0), 8750);
    screenshot("fm_radio_sheet_warning.png", fm->sheetFMRadioPresetEdit());
    // Clicking the warning brings the field back. The next entry, 88.1, is 0.6 MHz above the
    // start, three steps of the grid, and is taken.
    warning->click();
    EXPECT_TRUE(fmField()->isVisible());
    EXPECT_FALSE(warning->isVisible());
    fmField()->setText("88.1");
    button(fm, "btnFMRadioPresetEditOK")->click();
    EXPECT_FALSE(fm->sheetFMRadioPresetEdit()->isVisible());
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(0), 8810);
    EXPECT_EQ(value(1)->text(), "88.1");
    EXPECT_TRUE(button(fm, "btnSave")->isEnabled());
}

TEST_F(PagesTest, FmSheetRoundsAndRefusesText) {
    fmRecord(0x3310, 4, {9000});
    enter(kModeDeviceSettingsSecond);
    // Region 4 takes steps of 0.1 MHz, so typed text is rounded to that before it is checked.
    // "Empty" and "FM" hold no number and come out as 0, and 120 is above the band's 108.0.
    const struct {
        const char* text;
        int stored;  // 0: refused, the preset keeps 9000
    } rows[] = {{"87.54", 8750}, {"87.55", 8760}, {"Empty", 0}, {"FM", 0}, {"120", 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        editPreset(1, r.text);
        const bool refused = r.stored == 0;
        EXPECT_EQ(fm->sheetFMRadioPresetEdit()->isVisible(), refused);
        EXPECT_EQ(button(fm, "btnFMRAdioPresetEditWarning")->isVisible(), refused);
        if (refused) {
            button(fm, "btnFMRadioPresetEditCancel")->click();  // not reachable: hidden in the warning view
            button(fm, "btnFMRAdioPresetEditWarning")->click();
            button(fm, "btnFMRadioPresetEditCancel")->click();
        }
        EXPECT_FALSE(fm->sheetFMRadioPresetEdit()->isVisible());
        // An accepted row stores its rounded value, while a refused one must still show the 9000
        // it started with.
        EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(0), refused ? 9000 : r.stored);
        // The page's Cancel puts 9000 back, so each row starts from the same state.
        button(fm, "btnCancel")->click();
    }
}

TEST_F(PagesTest, FmCheckBoxesStepperRegionAndRds) {
    fmRecord(0x3310, 0, {0, 0, 0, 0, 9000});
    enter(kModeDeviceSettingsSecond);
    // Ticking an empty preset copies the nearest set one. Nothing is set below preset 3, so it
    // takes 9000 from preset 5 above it.
    box(3)->click();
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(2), 9000);
    EXPECT_TRUE(value(3)->isEnabled());
    // Unticking stores 0. Presets 3 and 5 are both cleared so that the next tick finds nothing to
    // copy.
    box(3)->click();
    box(5)->click();
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(4), 0);
    box(1)->click();  // every preset empty: the region's lowest frequency
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(0), 7600);
    // One step adds 10 hundredths, taking 76.0 to 76.1, and the value button follows the stepper.
    stepper(1)->stepUp();
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(0), 7610);
    EXPECT_EQ(value(1)->text(), "76.1");

    // Preset 1 is the nearest one set below, so preset 2 takes its 7610. It is then changed to
    // 100.0 to give the region change something to reject.
    box(2)->click();
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(1), 7610);
    editPreset(2, "100.0");
    auto* region = child<QComboBox>(fm, "popUpFMRadioRegion");
    region->setCurrentIndex(5);
    // Setting the index in code does not send this signal, which Qt keeps for a choice made by the
    // user, so the test sends it itself.
    Q_EMIT region->activated(5);  // Japan ends at 95.0 MHz
    EXPECT_EQ(fm->dataCurrent().fmRadioRegion(), 5);
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(1), 0);
    EXPECT_FALSE(box(2)->isChecked());
    // 76.1 MHz lies in the new region's band too, so the change empties only the preset that no
    // longer fits.
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(0), 7610);

    child<QRadioButton>(fm, "enableFMRadioRDS")->click();
    EXPECT_EQ(fm->dataCurrent().fmRadioRDS(), 1);
    child<QRadioButton>(fm, "disableFMRadioRDS")->click();
    EXPECT_EQ(fm->dataCurrent().fmRadioRDS(), 0);

    // Default (factory presets, all empty) and Cancel.
    button(fm, "btnDefault")->click();
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(0), 0);
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(4), 0);
    EXPECT_EQ(fm->dataCurrent().fmRadioRegion(), fm->dataDefault().fmRadioRegion());
    // The voice prompt is not an FM setting, and the defaults carry the application's current
    // value for it, so Default does not reset it.
    EXPECT_EQ(fm->dataDefault().voicePrompt(), controller_->dataCopy().voicePrompt());
    EXPECT_TRUE(button(fm, "btnSave")->isEnabled());
    // Cancel goes back to the record as entered, with region 0 and 90.0 MHz in preset 5, undoing
    // Default and all the edits before it.
    button(fm, "btnCancel")->click();
    EXPECT_FALSE(fm->isSettingsChanged());
    EXPECT_EQ(fm->dataCurrent().fmRadioRegion(), 0);
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(4), 9000);
    EXPECT_FALSE(button(fm, "btnSave")->isEnabled());
}

TEST_F(PagesTest, FmSixPresetFamilyAndHiddenRegion) {
    fmRecord(0x6010, 4, {8800});
    enter(kModeDeviceSettingsSecond);
    EXPECT_TRUE(box(6)->isVisible());
    for (int n = 7; n <= 10; ++n) {
        EXPECT_FALSE(box(n)->isVisible());
        EXPECT_FALSE(value(n)->isVisible());
    }
    // The application's record now differs from the page's copy at index 7. This product has six
    // presets, so the difference counts neither as an unsaved change nor as a reason to ask on
    // leaving.
    controller_->updateData([](KUVOBluetoothDeviceData& d) { d.setFmRadioPresetsAt_with(7, 9100); });
    EXPECT_FALSE(fm->isSettingsChanged());
    EXPECT_EQ(fm->checkNeedToSave(), 0);

    // The same page is entered again with another product, so what the six-preset product hid has
    // to come back. This product hides the region row but shows all ten presets.
    fmRecord(0x3128, 0, {8800});
    enter(kModeDeviceSettingsSecond);
    EXPECT_FALSE(child<QComboBox>(fm, "popUpFMRadioRegion")->isVisible());
    EXPECT_FALSE(child<QLabel>(fm, "lblFMRadioRegion")->isVisible());
    EXPECT_TRUE(box(10)->isVisible());
}

TEST_F(PagesTest, FmProductWithoutFmBlockShowsNothingToEdit) {
    fmRecord(0x2010, 4, {8800});
    enter(kModeDeviceSettingsSecond);  // stays on the page, no page switch from its own refresh
    EXPECT_EQ(controller_->mode(), kModeDeviceSettingsSecond);
    EXPECT_FALSE(box(1)->isEnabled());
    EXPECT_FALSE(value(1)->isEnabled());
    EXPECT_FALSE(child<QComboBox>(fm, "popUpFMRadioRegion")->isEnabled());
    // Called directly, since the disabled list would not let a user get this far. It still leaves
    // no unsaved change, so neither the leave check nor Save reacts.
    fm->changeFMRadioRegion(2);
    EXPECT_FALSE(fm->isSettingsChanged());
    EXPECT_EQ(fm->checkNeedToSave(), 0);
    EXPECT_FALSE(button(fm, "btnSave")->isEnabled());
}

TEST_F(PagesTest, FmShortcutHintsAndKeys) {
    fmRecord(0x3310, 4, {8800});
    enter(kModeDeviceSettingsSecond);
    controller_->setShowShortcuts(true);
    // setShortcuts reads the flag and swaps the captions for key hints. It runs again once the
    // flag is cleared, to put the captions back.
    fm->setShortcuts();
    EXPECT_EQ(child<QLabel>(fm, "lblFMRadioPresets")->text(), "Check Box: [O]-No.     FM Radio Setting: [S][C]-No.");
    EXPECT_EQ(child<QLabel>(fm, "lblFMRadioRDS")->text(), "[O][C]-A");
    EXPECT_EQ(button(fm, "btnSave")->text(), "[O][C]-S");
    EXPECT_EQ(button(fm, "btnBack")->text(), "[C]-◀");
    screenshot("fm_radio_page_shortcuts.png");
    controller_->setShowShortcuts(false);
    fm->setShortcuts();

    // The shortcut does what a click on the box does: preset 2 is empty and takes 88.0 MHz from
    // preset 1.
    shortcut(fm, "scCheckPreset2");
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(1), 8800);
    shortcut(fm, "scEnableRDS");
    EXPECT_EQ(fm->dataCurrent().fmRadioRDS(), 1);
    shortcut(fm, "scDisableRDS");
    EXPECT_EQ(fm->dataCurrent().fmRadioRDS(), 0);
    shortcut(fm, "scEditPreset2");
    EXPECT_TRUE(fm->sheetFMRadioPresetEdit()->isVisible());
    // The sheet remembers the preset by index, so preset 2 is 1.
    EXPECT_EQ(fm->indexSelectedForFMRadioEdit(), 1);
    button(fm, "btnFMRadioPresetEditCancel")->click();
    shortcut(fm, "scInformationRDS");
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeInformation);
    // The message box gets its turn on screen before it is answered.
    test::processEvents();
    controller_->messageBoxOK();
}

TEST_F(PagesTest, ActionsCloseTheTabList) {
    fmRecord(0x3310, 4, {8800});
    enter(kModeDeviceSettingsSecond);
    controller_->enableListTabsTo(true);
    ASSERT_TRUE(controller_->state().listTabsOpened.load());
    // A single click does both things: it closes the open tab list and still ticks the preset, so
    // the user need not click twice.
    box(2)->click();
    EXPECT_FALSE(controller_->state().listTabsOpened.load());
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(1), 8800);  // and the action went on
    controller_->enableListTabsTo(true);
    // Called directly in place of opening the region list, which has to close the tab list as
    // well.
    fm->menuWillOpen();
    EXPECT_FALSE(controller_->state().listTabsOpened.load());
    button(fm, "btnCancel")->click();  // nothing unsaved: the switch needs no prompt
    enter(kModeDeviceSettingsSpeedDial);
    controller_->enableListTabsTo(true);
    button(dial, "btnSpeedDial01")->click();
    EXPECT_FALSE(controller_->state().listTabsOpened.load());
    EXPECT_TRUE(dial->sheetSpeedDialEdit()->isVisible());
    button(dial, "btnSpeedDialEditCancel")->click();
}

TEST_F(PagesTest, FmProcessingRefusesEveryAction) {
    fmRecord(0x3310, 4, {8800});
    enter(kModeDeviceSettingsSecond);
    // The flag is set by hand with no save behind it, and setControls then brings the controls in
    // line with it.
    controller_->state().onProcessing = true;
    fm->setControls();
    EXPECT_FALSE(box(1)->isEnabled());
    EXPECT_FALSE(button(fm, "btnCancel")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(fm, "popUpFMRadioRegion")->isEnabled());
    // These calls go past the disabled controls, so each action has to look at the flag itself.
    // Disabling the controls alone would not stop a shortcut.
    fm->checkFMRadioPreset(1);
    fm->changeFMRadioRegion(5);
    fm->openFMRadioPresetEdit(0);
    shortcut(fm, "scEnableRDS");
    EXPECT_FALSE(fm->sheetFMRadioPresetEdit()->isVisible());
    EXPECT_FALSE(fm->isSettingsChanged());
    // Cleared again because TearDown waits for this flag, and no save is running that would clear
    // it.
    controller_->state().onProcessing = false;
}

TEST_F(PagesTest, FmLeaveCheckNoDiscards) {
    fmRecord(0x3310, 4, {8800});
    enter(kModeDeviceSettingsSecond);
    box(2)->click();
    // Asking for another page with an edit pending does not switch yet: the page stays, the save
    // question opens, and the destination is kept in modeToGo() until the answer.
    controller_->setDeviceSettingsWithStatus(true);
    EXPECT_EQ(controller_->mode(), kModeDeviceSettingsSecond);  // kept for the prompt
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeSaveFmRadio);
    EXPECT_EQ(fm->modeToGo(), kModeDeviceSettings);
    test::processEvents();  // the question on screen, as the user answers it
    // Cancel is the "No" of this question: the edit is dropped and the switch that was asked for
    // goes ahead.
    controller_->messageBoxCancel();
    test::processEvents();
    EXPECT_EQ(controller_->mode(), kModeDeviceSettings);
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(1), 0);
    EXPECT_FALSE(fm->isSettingsChanged());
}

TEST_F(PagesTest, FmLeaveCheckYesSavesIntoTheHeadset) {
    auto headset = plugHid<HeldHeadset>(0x3310, {1, 0});
    // Declared right after the headset, so the gate opens even if an assertion below ends the test
    // early.
    const GateOpener opener{headset->gate};
    fmRecord(0x3310, 4, {8800});
    enter(kModeDeviceSettingsSecond);
    editPreset(1, "101.1");
    controller_->setDeviceSettingsWithStatus(true);
    ASSERT_EQ(controller_->messageBoxStatus(), kPurposeSaveFmRadio);
    // Copied before the save, so that the expected block does not depend on what the page holds
    // afterwards.
    const KUVOBluetoothDeviceData edited = fm->dataCurrent();
    test::processEvents();
    // Measured from before the Yes that starts the save and its timer, so a
    // busy machine only lengthens what is measured; 900 leaves room for a
    // coarse timer, which may fire up to 5% early.
    QElapsedTimer waited;
    waited.start();
    controller_->messageBoxOK();
    // Processing starts within the answer itself, so the controls are already disabled when the
    // call returns.
    EXPECT_TRUE(controller_->state().onProcessing.load());
    EXPECT_FALSE(button(fm, "btnSave")->isEnabled());
    EXPECT_FALSE(box(1)->isEnabled());
    EXPECT_EQ(fm->rcThreadSave(), kBlockSaveRunning);  // held at its first command
    // Opened only after the checks of the running state. From here the worker can finish, and the
    // page takes its result on the next timer tick.
    headset->gate.open();
    waitWhileProcessing();
    EXPECT_GE(waited.elapsed(), 900);  // the result is taken on the one-second tick
    EXPECT_EQ(fm->rcThreadSave(), kBlockSaveOK);
    // The expected words are built from the edited record by the function under the save. The
    // check of the fourth word pins one of them independently: 101.1 MHz in preset 1 is 10110.
    const auto block = fmRadioBlock(0x3310, edited);
    EXPECT_EQ(headset->keyWords(0x15), block);
    EXPECT_EQ(block[3], 10110);
    // Recognition runs again and returns to the page asked for.
    EXPECT_EQ(controller_->mode(), kModeDeviceRecognition);
    ASSERT_NE(pages_.recognition, nullptr);
    // A save started by the leave check hands on the destination's mode plus 100. A save from the
    // Save button hands on the page's own mode as it is, as the last speed-dial test shows.
    EXPECT_EQ(pages_.recognition->callerMode(), kModeDeviceSettings + 100);
    EXPECT_FALSE(controller_->statusWithWarning());
}

TEST_F(PagesTest, FmSaveWithoutTheHeadsetRevertsAndPointsToSelection) {
    fmRecord(0x3310, 4, {8800});  // nothing plugged in
    enter(kModeDeviceSettingsSecond);
    box(2)->click();
    button(fm, "btnSave")->click();
    waitWhileProcessing();
    // With no headset to be found the save ends before any write, and the user is pointed to the
    // device selection.
    EXPECT_EQ(fm->rcThreadSave(), kBlockSaveNotRecognized);
    EXPECT_EQ(controller_->mode(), kModeDeviceSettingsSecond);
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeGoDeviceSelection);
    EXPECT_TRUE(controller_->statusWithWarning());
    // The edit is gone from the page and never reached the application's record. This differs from
    // a refused write, after which the edit stays on the page.
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(1), 0);
    EXPECT_EQ(controller_->dataCopy().fmRadioPresetsAt(1), 0);
    EXPECT_TRUE(box(1)->isEnabled());
    screenshot("fm_radio_save_failed.png");
}

TEST_F(PagesTest, FmRefusedWriteKeepsTheEditsAndSaysWhat) {
    auto headset = plugHid(0x3310, {1, 0});
    // Key 0x15 is where the FM block is written, so the headset is found and the save fails only
    // at the write.
    headset->refuseWritesOf(0x15);
    fmRecord(0x3310, 4, {8800});
    enter(kModeDeviceSettingsSecond);
    box(2)->click();
    button(fm, "btnSave")->click();
    waitWhileProcessing();
    EXPECT_EQ(fm->rcThreadSave(), kBlockSaveWriteFailed);
    EXPECT_EQ(controller_->mode(), kModeDeviceSettingsSecond);
    // No message box opens for a refused write; the status line alone reports it and names the
    // setting that was not saved.
    EXPECT_EQ(controller_->messageBoxStatus(), 0);
    EXPECT_TRUE(controller_->statusWithWarning());
    EXPECT_NE(controller_->getStrStatus().find("Cannot save FM Radio Setting"), std::string::npos)
        << controller_->getStrStatus();
    EXPECT_EQ(fm->dataCurrent().fmRadioPresetsAt(1), 8800);  // still there to try again
    EXPECT_TRUE(button(fm, "btnSave")->isEnabled());
}

// The speed-dial page names the speed dial as its tab does, in every language
// looked at.
TEST_F(PagesTest, SpeedDialPageNamesTheSpeedDialAsItsTab) {
    recordFor(0x3110, {3, 5}, {2, 2, 0, 0});
    enter(kModeDeviceSettingsSpeedDial);
    struct Shot {
        int language;
        const char* tag;
        const char* caption;
    };
    for (const Shot& shot :
         {Shot{1, "fr", "Appel Rapide 1"}, Shot{5, "ko", "스피드 다이얼 1"}, Shot{8, "ru", "Быстрый Набор 1"},
          Shot{10, "fi", "Pikavalinta 1"}, Shot{12, "pl", "Szybkie wybieranie 1"}}) {
        // The captions are rewritten by setControls, so it has to follow the change of language.
        controller_->setLanguageManager(shot.language);
        dial->setControls();
        EXPECT_EQ(child<QLabel>(dial, "lblSpeedDial01")->text().toStdString(), shot.caption);
        screenshot((std::string("speed_dial_page_") + shot.tag + ".png").c_str());
    }
    controller_->setLanguageManager(0);
}

TEST_F(PagesTest, PagesFollowTheInterfaceLanguage) {
    fmRecord(0x3310, 4, {8800});
    enter(kModeDeviceSettingsSecond);
    controller_->setLanguageManager(2);  // German
    // The page is already open, so its texts are redrawn by hand. The speed-dial page below is
    // entered after the change and comes up in German by itself.
    fm->setControls();
    EXPECT_EQ(value(2)->text(), "Leer");
    EXPECT_EQ(child<QLabel>(fm, "lblFMRadioRegion")->text(), "Region");
    EXPECT_EQ(child<QComboBox>(fm, "popUpFMRadioRegion")->itemText(0), "Weltweit");
    EXPECT_EQ(button(fm, "btnSave")->text(), "SPEICHERN");
    screenshot("fm_radio_page_german.png");
    enter(kModeDeviceSettingsSpeedDial);
    EXPECT_EQ(child<QLabel>(dial, "lblSpeedDial01")->text(), "Kurzwahl 1");
    controller_->setLanguageManager(0);
}

// ---------------------------------------------------------------- speed dial

TEST_F(PagesTest, DialEntryAndSheet) {
    recordFor(0x3110, {3, 5}, {2, 2, 0, 0});
    // One number, one empty text and one absent value: the last two are different in the record
    // but look the same on the page.
    request.data.setSpeedDialAt_with(0, std::string("112"));
    request.data.setSpeedDialAt_with(1, std::string(""));
    request.data.setSpeedDialAt_with(2, std::nullopt);
    enter(kModeDeviceSettingsSpeedDial);
    auto* b1 = button(dial, "btnSpeedDial01");
    auto* b2 = button(dial, "btnSpeedDial02");
    EXPECT_EQ(b1->text(), "112");
    EXPECT_EQ(b2->text(), "Empty");
    EXPECT_EQ(button(dial, "btnSpeedDial03")->text(), "Empty");
    EXPECT_EQ(child<QLabel>(dial, "lblSpeedDial02")->text(), "Speed Dial 2");
    EXPECT_FALSE(button(dial, "btnSave")->isEnabled());
    screenshot("speed_dial_page.png");

    b2->click();
    ASSERT_TRUE(dial->sheetSpeedDialEdit()->isVisible());
    EXPECT_EQ(dialField()->text(), "");  // never "Empty"
    EXPECT_EQ(child<QLabel>(dial, "lblSpeedDialEditNumber")->text(), "2");
    // The sheet says what it edits.
    EXPECT_EQ(child<QLabel>(dial, "lblSpeedDialEditTitle")->text(), "Speed Dial");
    EXPECT_EQ(dial->sheetSpeedDialEdit()->windowTitle(), "Speed Dial 2");
    // Typing goes through the formatter: letters and blanks and a 21st character are refused.
    keyClicks(dialField(), "+4 9a#*12345678901234567890");
    EXPECT_EQ(dialField()->text(), "+49#*123456789012345");
    EXPECT_EQ(dialField()->text().size(), 20);
    screenshot("speed_dial_sheet.png", dial->sheetSpeedDialEdit());
    button(dial, "btnSpeedDialEditOK")->click();
    EXPECT_FALSE(dial->sheetSpeedDialEdit()->isVisible());
    EXPECT_EQ(dial->dataCurrent().speedDialAt(1), std::optional<std::string>("+49#*123456789012345"));
    EXPECT_TRUE(button(dial, "btnSave")->isEnabled());

    // Back to the headset's value: nothing left to save.
    b2->click();
    // The record started with an empty text here, so storing an empty text makes both copies equal
    // again and Save goes back to disabled.
    dialField()->setText("");
    button(dial, "btnSpeedDialEditOK")->click();
    EXPECT_EQ(dial->dataCurrent().speedDialAt(1), std::optional<std::string>(""));
    EXPECT_FALSE(dial->isSettingsChanged());
    EXPECT_FALSE(button(dial, "btnSave")->isEnabled());
}

TEST_F(PagesTest, DialSheetRefusesWhatTheFormatterWouldHave) {
    recordFor(0x3110, {3, 5}, {2, 2, 0, 0});
    request.data.setSpeedDialAt_with(0, std::string("1"));
    enter(kModeDeviceSettingsSpeedDial);
    // Default empties the number. That differs from the stored "1", so it can be saved until
    // Cancel brings the number back.
    button(dial, "btnDefault")->click();
    EXPECT_EQ(button(dial, "btnSpeedDial01")->text(), "Empty");
    EXPECT_TRUE(button(dial, "btnSave")->isEnabled());
    button(dial, "btnCancel")->click();
    EXPECT_EQ(button(dial, "btnSpeedDial01")->text(), "1");
    EXPECT_FALSE(button(dial, "btnSave")->isEnabled());
    button(dial, "btnSpeedDial01")->click();
    dialField()->setText(QString(25, QLatin1Char('7')));  // set directly, past the validator
    button(dial, "btnSpeedDialEditOK")->click();
    EXPECT_TRUE(dial->sheetSpeedDialEdit()->isVisible());
    // An entry that is too long is cut to its first 20 characters and selected, so the next key
    // typed replaces it.
    EXPECT_EQ(dialField()->text(), QString(20, QLatin1Char('7')));
    EXPECT_EQ(dialField()->selectedText(), dialField()->text());
    // The second entry is 15 characters but 30 bytes in UTF-8. Length has to be counted in
    // characters, or it would be taken as too long and cut instead of being left as typed.
    for (const QString& bad : {QStringLiteral("12 34"), QString(15, QChar(0x00E9))}) {
        dialField()->setText(bad);
        button(dial, "btnSpeedDialEditOK")->click();
        EXPECT_TRUE(dial->sheetSpeedDialEdit()->isVisible());
        EXPECT_EQ(dialField()->text(), bad);  // left as typed, selected
        EXPECT_EQ(dialField()->selectedText(), bad);
    }
    button(dial, "btnSpeedDialEditCancel")->click();
    EXPECT_FALSE(dial->sheetSpeedDialEdit()->isVisible());
    // None of the refused entries reached the record, and Cancel leaves the first number as it
    // was.
    EXPECT_EQ(dial->dataCurrent().speedDialAt(0), std::optional<std::string>("1"));
}

TEST_F(PagesTest, DialShortcuts) {
    recordFor(0x3110, {3, 5}, {2, 2, 0, 0});
    enter(kModeDeviceSettingsSpeedDial);
    controller_->setShowShortcuts(true);
    // As on the FM page, the flag takes effect on the captions when setShortcuts is called.
    dial->setShortcuts();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(child<QLabel>(dial, QStringLiteral("lblSpeedDial") + two(n))->text(),
                  QStringLiteral("[O]-%1").arg(n));
    EXPECT_EQ(button(dial, "btnDefault")->text(), "[C]-D");
    controller_->setShowShortcuts(false);
    shortcut(dial, "scSpeedDial3");
    EXPECT_TRUE(dial->sheetSpeedDialEdit()->isVisible());
    // The third number is index 2 in the page and in the record.
    EXPECT_EQ(dial->indexSelectedSpeedDialEdit(), 2);
    button(dial, "btnSpeedDialEditCancel")->click();
}

TEST_F(PagesTest, DialSaveIntoTheHeadsetThenLeaveCheckNoLonger) {
    auto headset = plugHid(0x3110, {3, 5});
    request.data.setSpeedDialAt_with(0, std::string("112"));
    enter(kModeDeviceSettingsSpeedDial);
    button(dial, "btnSpeedDial03")->click();
    keyClicks(dialField(), "*#0800");
    button(dial, "btnSpeedDialEditOK")->click();
    // A result of 1 means there are unsaved changes and the save question has been opened.
    EXPECT_EQ(dial->checkNeedToSave(), 1);
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeSaveSpeedDial);
    // The question is closed without an answer, so the save below is started by the button and not
    // by the leave check.
    controller_->closeMessageBox();
    button(dial, "btnSave")->click();
    waitWhileProcessing();
    EXPECT_EQ(dial->rcThreadSave(), kBlockSaveOK);
    EXPECT_EQ(headset->keyWords(0x5A), speedDialUnits(dial->dataCurrent(), 0));
    // A number is stored as one 16-bit word for each character. The first number is under key 0x5A
    // and the third under 0x5C.
    EXPECT_EQ(headset->keyWords(0x5C), (std::vector<uint16_t>{'*', '#', '0', '8', '0', '0'}));
    EXPECT_EQ(controller_->mode(), kModeDeviceRecognition);
    // Recognition runs again after the save and is told to come back to this same page.
    EXPECT_EQ(pages_.recognition->callerMode(), kModeDeviceSettingsSpeedDial);
}

}  // namespace
}  // namespace vl
