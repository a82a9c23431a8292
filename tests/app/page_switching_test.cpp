// Page switching, leave checks and Next/Back routing against recording pages.
#include <gtest/gtest.h>

#include <QIntValidator>
#include <QLineEdit>
#include <algorithm>

#include "page_fakes.h"
#include "qt_test_env.h"
#include "shell/main_window.h"

namespace {

using vl::test::FakePages;

// Fixture for driving the controller from page to page and reading the result in three places: the
// controller's mode, the page the window shows, and the log of the recording pages. A test
// normally calls arrive() for a known start, changes state or a fake's fields, then asks for a
// switch. Mode and shown page are checked separately because a refused or redirected switch could
// leave them different.
class PageSwitching : public ::testing::Test {
protected:
    void SetUp() override {
        vl::test::qtApp();
        controller = std::make_unique<VIDADedozurezEreraraAppController>(pages.factory());
    }

    vl::AppState& st() { return controller->state(); }

    // Puts the controller on page `mode` with a recognised target.
    void arrive(int mode) {
        // Target and recognition are set before the switch because pages 5 to 9 redirect to
        // selection or recognition without them.
        st().deviceTarget = 0x5623;
        st().recognized = true;
        switch (mode) {
        case 2: controller->setManagerUpdate(); break;
        case 3: controller->setDeviceSelection(); break;
        case 4: controller->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0); break;
        default: controller->setDetailViewController(mode); break;
        }
        ASSERT_EQ(controller->mode(), mode);
        // Set again because entering selection or recognition clears it. The log is emptied
        // afterwards, so it holds only what the test itself causes.
        st().recognized = true;
        pages.log.clear();
    }

    // Returns 0 when no page is shown. No page has that mode, so comparing it with an expected
    // page fails as it should.
    int shownPageMode() const {
        auto* shown = controller->window()->shownPage();
        return shown ? shown->pageMode() : 0;
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(pages.log.begin(), pages.log.end(), entry));
    }

    // The controller is declared last and so destroyed first, while the log its pages write to
    // still exists.
    vl::test::ScopedDataFolder folder;
    FakePages pages;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller;
};

// A row gives the start page, the state at the moment of the switch and the page it must end on.
// The two log entries show how it got there: one step that must have run and one that must not.
struct SwitchCase {
    const char* name;
    int from;
    int target;
    bool onProcessing;
    bool recognized;
    bool noTarget;  // deviceTarget 0
    int expectedMode;
    const char* expectedEntry;   // must be in the log ("" none)
    const char* forbiddenEntry;  // must not be in the log ("" none)
};

// Worked row: from page 3 a switch to 5 with recognized false ends on 4, logs "4:initializeObject"
// and never enters page 5. With no target as well, even a request for 4 ends on 3. Leaving page 7
// for 8 runs both the save check and checkACT, 7 to 7 only checkACT, and 7 to 2 neither. Modes 0,
// 1 and 10 lie outside the pages and change nothing.
const SwitchCase kSwitchCases[] = {
    {"selection_to_recognition_waits_for_next", 3, 4, false, false, false, 4, "4:initializeObject", "4:doRecognize"},
    {"recognition_without_target_ends_on_selection", 3, 4, false, false, true, 3, "3:enter", "4:initializeObject"},
    {"update_unrecognised_goes_to_recognition", 3, 5, false, false, false, 4, "4:initializeObject", "5:enter(1)"},
    {"update_without_target_goes_to_selection", 4, 5, false, true, true, 3, "3:enter", "5:enter(1)"},
    {"update_recognised", 4, 5, false, true, false, 5, "5:enter(1)", ""},
    {"restore_recognised", 5, 6, false, true, false, 6, "6:enter(1)", ""},
    {"settings_unrecognised_goes_to_recognition", 5, 7, false, false, false, 4, "4:initializeObject",
     "7:initializeObject"},
    {"settings_recognised", 5, 7, false, true, false, 7, "7:initializeObject", ""},
    {"main_to_fm_runs_leave_checks", 7, 8, false, true, false, 8, "7:checkNeedToSave(8)", ""},
    {"main_to_fm_checks_act", 7, 8, false, true, false, 8, "7:checkACT", ""},
    {"fm_to_fm_no_save_check", 8, 8, false, true, false, 8, "8:initializeObject", "8:checkNeedToSave(8)"},
    {"main_to_main_checks_act_only", 7, 7, false, true, false, 7, "7:checkACT", "7:checkNeedToSave(7)"},
    {"main_to_manager_update_no_checks", 7, 2, false, true, false, 2, "2:initializeObject", "7:checkACT"},
    {"speed_dial_to_selection_save_check", 9, 3, false, true, false, 3, "9:checkNeedToSave(3)", ""},
    {"switch_ignores_processing", 4, 5, true, true, false, 5, "5:enter(1)", ""},
    {"mode_0_ignored", 3, 0, false, true, false, 3, "", "3:enter"},
    {"mode_1_ignored", 5, 1, false, true, false, 5, "", "5:enter(1)"},
    {"mode_10_ignored", 7, 10, false, true, false, 7, "", "7:checkACT"},
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class PageSwitchTable : public PageSwitching, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PageSwitchTable, EndsOnExpectedPage) {
    const SwitchCase& c = GetParam();
    arrive(c.from);
    // The row's state has to follow arrive(), which sets the target and recognized itself and
    // would overwrite it.
    st().onProcessing = c.onProcessing;
    st().recognized = c.recognized;
    if (c.noTarget) st().deviceTarget = 0;
    controller->setDetailViewController(c.target);
    EXPECT_EQ(controller->mode(), c.expectedMode);
    EXPECT_EQ(shownPageMode(), c.expectedMode) << "mode and page on screen out of step";
    // An empty string in the table means no check, so the first character is tested, not the
    // pointer.
    if (*c.expectedEntry) {
        EXPECT_GE(count(c.expectedEntry), 1) << c.expectedEntry;
    }
    if (*c.forbiddenEntry) {
        EXPECT_EQ(count(c.forbiddenEntry), 0) << c.forbiddenEntry;
    }
    // Ending on page 2, 3 or 4 after a real switch must forget the device. Rows that stay where
    // they are or ask for a mode outside 2 to 9 are left out: "mode_0_ignored" also ends on 3, but
    // no switch took place and recognized stays true.
    if (c.expectedMode <= 4 && c.target != c.from && c.target >= 2 && c.target <= 9) {
        EXPECT_FALSE(st().recognized.load());
        EXPECT_EQ(st().usbStatus.load(), 0);
    }
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Modes, PageSwitchTable, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageSwitching, SelectionAndRecognitionResetTheRecord) {
    arrive(5);
    KUVOBluetoothDeviceData r;
    r.setDeviceRecognized(0x5623);
    r.setDeviceName(std::string("VK46Y 1.2"));
    r.setSpeedDialAt_with(0, std::string("5551234"));
    controller->setData(r);
    // A value other than 0, so the final check can tell a reset from a field that was never set.
    st().usbStatus = 0x5623;
    // Switches to the firmware pages keep the record.
    controller->setFirmwareRestoreWithStatus(true);
    EXPECT_EQ(controller->dataCopy().speedDialAt(0), std::string("5551234"));
    // Recognition resets it to the empty product: settings defaults, no speed dials.
    controller->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
    EXPECT_EQ(controller->dataCopy().speedDialAt(0), std::string());
    EXPECT_EQ(st().usbStatus.load(), 0);
}

// Page 7 reports unsaved changes, so the switch to 8 stops there and the page only remembers 8 as
// its modeToGo. Completing the move later must not run the leave checks again: unsaved is still
// true and would hold the switch a second time.
TEST_F(PageSwitching, UnsavedChangesHoldTheSwitchUntilAnswered) {
    arrive(7);
    pages.settingsPage(7)->unsaved = true;
    controller->setDeviceSettingsSecondWithStatus(true);
    EXPECT_EQ(controller->mode(), 7);
    EXPECT_EQ(shownPageMode(), 7);
    EXPECT_EQ(pages.settingsPage(7)->modeToGo(), 8);
    // "No" to the save prompt: the page discards and completes the move.
    pages.log.clear();
    pages.settingsPage(7)->moveToModeToGo();
    EXPECT_EQ(controller->mode(), 8);
    EXPECT_EQ(shownPageMode(), 8);
    EXPECT_EQ(count("7:checkNeedToSave(8)"), 0) << "leave checks ran twice";
    EXPECT_EQ(count("7:checkACT"), 0);
    EXPECT_EQ(count("8:initializeObject"), 1);
}

TEST_F(PageSwitching, SavePromptAnswersReachTheAskingPage) {
    arrive(9);
    pages.settingsPage(9)->unsaved = true;
    // Held by the unsaved changes, but page 9 now remembers 3 as its destination, which the last
    // checks rely on.
    controller->setDeviceSelection();
    ASSERT_EQ(controller->mode(), 9);
    // What the settings page opens, answered by the controller.
    controller->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat("save?", false, "NO", "YES", 0,
                                                                                         vl::kPurposeSaveSpeedDial);
    vl::test::processEvents();  // the question on screen, as the user answers it
    // The fake save() only logs and moves nothing, so the same question can be asked again for the
    // other answer.
    controller->messageBoxOK();
    EXPECT_EQ(count("9:save"), 1);
    controller->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat("save?", false, "NO", "YES", 0,
                                                                                         vl::kPurposeSaveSpeedDial);
    pages.settingsPage(9)->unsaved = false;
    vl::test::processEvents();
    // Cancel means "do not save": the page finishes the move it was holding, to page 3.
    controller->messageBoxCancel();
    EXPECT_EQ(count("9:moveToModeToGo"), 1);
    EXPECT_EQ(controller->mode(), 3);
    EXPECT_EQ(shownPageMode(), 3);
}

TEST_F(PageSwitching, InvalidTimeOutBlocksEveryLeaveOfMainSettings) {
    arrive(7);
    pages.settingsPage(7)->actValid = false;
    // Page 2 is missing on purpose, because a switch there does not ask checkACT. Page 7 is
    // included: even re-entering the same page is blocked.
    for (int target : {3, 4, 5, 6, 7, 8, 9}) {
        controller->setDetailViewController(target);
        EXPECT_EQ(controller->mode(), 7) << target;
        EXPECT_EQ(shownPageMode(), 7) << target;
    }
    EXPECT_EQ(count("7:initializeObject"), 0);
    // The same request passes once the value is valid, so it was checkACT that blocked the earlier
    // ones.
    pages.settingsPage(7)->actValid = true;
    controller->setDetailViewController(5);
    EXPECT_EQ(controller->mode(), 5);
}

TEST_F(PageSwitching, RefusedEditingKeepsModeAndPageInStep) {
    arrive(5);
    // The hook answers for the window's attempt to end editing; false means that an editor refuses
    // to give up its input.
    controller->setEndEditingHook([] { return false; });
    const int beeps = controller->beepCount();
    for (int target : {2, 3, 4, 6, 7}) {
        controller->setDetailViewController(target);
        EXPECT_EQ(controller->mode(), 5) << target;
        EXPECT_EQ(shownPageMode(), 5) << target;
    }
    // One beep for each refused switch; the loop makes five.
    EXPECT_EQ(controller->beepCount(), beeps + 5);
    EXPECT_TRUE(st().recognized.load()) << "a refused switch must not forget the device";
    // A page that announced its move with setMode and then is refused.
    controller->setEndEditingHook(nullptr);
    arrive(8);
    controller->setEndEditingHook([] { return false; });
    // Some moves set the mode before asking for the switch. When the switch is refused, the mode
    // must return to 8, the page still on screen.
    controller->setMode(7);
    controller->setDetailViewController(7);
    EXPECT_EQ(controller->mode(), 8);
    EXPECT_EQ(shownPageMode(), 8);
}

TEST_F(PageSwitching, RealEditorWithInvalidInputRefusesToLeave) {
    // A page whose focused line edit holds input its validator rejects.
    arrive(7);
    auto* editor = new QLineEdit(pages.settingsPage(7));
    // setText() does not apply the validator, so "1" can be entered although it lies below 3. It
    // counts as unfinished input, not acceptable, while the "30" used later is within 3 to 60.
    editor->setValidator(new QIntValidator(3, 60, editor));
    editor->setText("1");
    // Focus reaches a widget only in a shown, active window, and the refusal depends on the editor
    // having it.
    controller->window()->show();
    controller->window()->activateWindow();
    editor->setFocus();
    vl::test::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), editor) << "the offscreen platform gives the editor focus";
    controller->setDetailViewController(5);
    EXPECT_EQ(controller->mode(), 7);
    EXPECT_EQ(shownPageMode(), 7);
    editor->setText("30");
    controller->setDetailViewController(5);
    EXPECT_EQ(controller->mode(), 5);
}

struct RouteCase {
    int mode;
    std::vector<std::string> entries;  // what Next then Back send to the page
};

// Compares the whole log, so a call to a wrong page or an extra one fails as well. Page 2 must get
// nothing, although its fake would log "2:next" and "2:back". Page 4 has three entries because
// recognize() goes on to doRecognize(). The fakes only log these calls, so Back still meets the
// page that Next was sent to.
TEST_F(PageSwitching, NextAndBackRouteToThePageOnScreen) {
    const RouteCase cases[] = {
        {2, {}},
        {3, {"3:targetDeviceSet"}},
        {4, {"4:recognize", "4:doRecognize", "4:targetDevice"}},
        {5, {"5:moveToNext", "5:moveToBack"}},
        {6, {"6:moveToNext", "6:moveToBack"}},
        {7, {"7:moveToDeviceSelection", "7:moveToFirmwareUpdate"}},
        {8, {"8:moveToDeviceSelection", "8:moveToFirmwareUpdate"}},
        {9, {"9:moveToDeviceSelection", "9:moveToFirmwareUpdate"}},
    };
    for (const auto& c : cases) {
        arrive(c.mode);
        controller->goNext();
        controller->goBack();
        EXPECT_EQ(pages.log, c.entries) << "mode " << c.mode;
    }
}

TEST_F(PageSwitching, NextAndBackDoNothingWhileProcessing) {
    arrive(4);
    // Opened beforehand because Next closes the tab list when it is allowed to act; while
    // processing, the list must stay open.
    st().listTabsOpened = true;
    st().onProcessing = true;
    controller->goNext();
    controller->goBack();
    EXPECT_TRUE(pages.log.empty());
    EXPECT_TRUE(st().listTabsOpened.load()) << "not even the tab list";
    st().onProcessing = false;
    controller->goNext();
    EXPECT_FALSE(st().listTabsOpened.load());
    EXPECT_EQ(count("4:recognize"), 1);
}

TEST_F(PageSwitching, SettingsLessProductsIgnoreNextAndBack) {
    struct Case {
        int target, major, minor;
        bool moves;
    } cases[] = {{0x3500, 2, 1, false}, {0x3500, 2, 2, true},  {0x3560, 1, 0, false},
                 {0x3560, 1, 1, true},  {0x5310, 9, 9, false}, {0x5623, 0, 1, true}};
    for (const auto& c : cases) {
        arrive(7);
        // Set after arrive(), which needs 0x5623 to reach page 7 and writes it to the target.
        st().deviceTarget = c.target;
        controller->updateData([&](KUVOBluetoothDeviceData& r) {
            r.setDeviceVersionMajor(c.major);
            r.setDeviceVersionMinor(c.minor);
        });
        controller->goNext();
        controller->goBack();
        // The two calls are added up: 2 when both Next and Back got through, 0 when neither did. A
        // sum of 1 fails in either case.
        EXPECT_EQ(count("7:moveToDeviceSelection") + count("7:moveToFirmwareUpdate"), c.moves ? 2 : 0)
            << std::hex << c.target << " " << c.major << "." << c.minor;
    }
}

// The last argument is the page that asks for recognition; 5 or 6 starts a run at once. A pending
// restart file suppresses the run but not the switch to page 4. Once the file name is empty, the
// same call runs and passes the record on.
TEST_F(PageSwitching, RecognitionWithCallerStartsARunUnlessRestartFilePending) {
    arrive(5);
    controller->setDeviceRecognitionWithStatus_info_from(true, nullptr, 5);
    EXPECT_EQ(pages.recognition->runs, 1u);
    EXPECT_EQ(pages.recognition->callerMode(), 5);
    auto record = std::make_shared<KUVOBluetoothDeviceData>();
    st().strRestartDFUFirmwareFile.set("/tmp/firmware.kuvo");
    controller->setDeviceRecognitionWithStatus_info_from(true, record, 6);
    EXPECT_EQ(controller->mode(), 4);
    EXPECT_EQ(pages.recognition->runs, 1u) << "a pending restart-DFU file starts no run";
    st().strRestartDFUFirmwareFile.set("");
    controller->setDeviceRecognitionWithStatus_info_from(true, record, 6);
    // Exactly one, although the record was handed over twice: the call made while the file was
    // pending must have left no entry.
    EXPECT_EQ(count("4:doRecognize(record)"), 1);
}

// Caller 5 puts the update's success in front of the usual text, and caller 0 gives the plain
// text. The controller's string is there at once, but the label follows only after events have
// run.
TEST_F(PageSwitching, RecognitionDefaultStatusNamesTheCallersSuccess) {
    arrive(5);
    controller->setDeviceRecognitionWithStatus_info_from(true, nullptr, 5);
    EXPECT_EQ(controller->getStrStatus(), "Firmware updated successfully. Ready for DEVICE RECOGNITION");
    controller->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
    EXPECT_EQ(controller->getStrStatus(), "Ready for DEVICE RECOGNITION");
    vl::test::processEvents();
    EXPECT_EQ(controller->window()->tfStatus->text().toStdString(), "Ready for DEVICE RECOGNITION");
}

// A page of 0 stands for a product without settings pages: nothing is shown and the mode stays at
// 5. Otherwise the version decides: 0x6620 starts on speed dial, page 9, at 1.0 and on the main
// settings, page 7, from 1.1, and 0x6460 changes between 2.0 and 2.1.
TEST_F(PageSwitching, FirstSettingsPageByProduct) {
    struct Case {
        int target, major, minor, page;
    } cases[] = {{0x6620, 1, 0, 9}, {0x6620, 1, 1, 7}, {0x6460, 2, 0, 9}, {0x6460, 2, 1, 7},
                 {0x4112, 5, 0, 9}, {0x5623, 0, 1, 7}, {0x3500, 2, 1, 0}};
    for (const auto& c : cases) {
        // Each case starts again from page 5, so a page shown by the case before cannot pass for
        // this one's result.
        arrive(5);
        st().deviceTarget = c.target;
        controller->updateData([&](KUVOBluetoothDeviceData& r) {
            r.setDeviceVersionMajor(c.major);
            r.setDeviceVersionMinor(c.minor);
        });
        bool shown = controller->showFirstSettingsPage();
        EXPECT_EQ(shown, c.page != 0);
        EXPECT_EQ(controller->mode(), c.page ? c.page : 5) << std::hex << c.target;
    }
}

}  // namespace
