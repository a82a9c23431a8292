// The one message box: sizes on screen, buttons, purposes' actions, and
// opening and closing it from a worker thread while the main loop runs.
#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <thread>

#include "config/site_settings.h"
#include "page_fakes.h"
#include "qt_test_env.h"
#include "shell/main_window.h"
#include "shell/message_box.h"

namespace {

// Fixture that runs the real controller and window on recording pages, with hooks in place of
// quitting and opening addresses, so a test reads the effect of an answer from pages.log, quits
// and opened. SetUp leaves the window shown on the selection page, with a target set and an empty
// log. A test opens a box, answers it through the controller or its button, then looks at the
// widget and the records.
class MessageBox : public ::testing::Test {
protected:
    void SetUp() override {
        vl::test::qtApp();
        controller = std::make_unique<VIDADedozurezEreraraAppController>(pages.factory());
        controller->setQuitHook([this] { ++quits; });
        controller->setUrlOpener([this](const QUrl& u) {
            opened.push_back(u.toString().toStdString());
            return true;
        });
        controller->window()->show();
        controller->state().deviceTarget = 0x5623;
        controller->setDeviceSelection();
        pages.log.clear();
    }
    VIDADedozurezEreraraMessageBox* box() { return controller->window()->sheetMessageBox; }
    // Opening only queues the box. The events run here put it on screen, which an answer needs,
    // because messageBoxOK and messageBoxCancel act on the box that is shown. A test that wants a
    // box still waiting calls the controller directly. The returned number is what
    // messageBoxAnswer takes.
    uint64_t open(int purpose, const char* cancel = "NO", const char* ok = "YES", int size = 0, bool warning = false) {
        uint64_t t = controller->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            "Message", warning, cancel, ok, size, purpose);
        vl::test::processEvents();
        return t;
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(pages.log.begin(), pages.log.end(), entry));
    }

    // Members are destroyed in reverse order: the controller goes before the pages object whose
    // log its pages write to, and the data folder goes last.
    vl::test::ScopedDataFolder folder;
    vl::test::FakePages pages;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller;
    int quits = 0;
    std::vector<std::string> opened;
};

// The order of the opens matters: size 0 gives a height of 135 the first time and 115 the second,
// so nothing may open a box before the first check.
TEST_F(MessageBox, FirstBoxOfTheRunIsTallerAndCaptionlessButtonsAreHidden) {
    open(vl::kPurposeInformation, "", "OK", 0);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->size(), QSize(420, 135));
    EXPECT_FALSE(box()->btnMessageBoxCancel()->isEnabled());
    // An unused button is hidden by an opacity of 0 as well as disabled, so the effect has to be
    // read; isVisible() would not tell.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(box()->btnMessageBoxCancel()->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->opacity(), 0.0);
    EXPECT_TRUE(box()->btnMessageBoxOK()->isEnabled());
    EXPECT_EQ(box()->btnMessageBoxOK()->text(), QStringLiteral("OK"));
    EXPECT_EQ(box()->windowModality(), Qt::WindowModal);
    controller->messageBoxOK();
    EXPECT_FALSE(box()->isVisible());
    open(vl::kPurposeInformation, "", "OK", 0);
    EXPECT_EQ(box()->size(), QSize(420, 115)) << "only the first box is taller";
    // The previous box is still up here and in the next open. The same widget takes over the new
    // size and captions without a close in between.
    open(vl::kPurposeInformation, "", "OK", 7);
    EXPECT_EQ(box()->size(), QSize(840, 240));
    open(vl::kPurposeInformation, "", "", 42, true);
    EXPECT_EQ(box()->size(), QSize(530, 355));
    EXPECT_FALSE(box()->btnMessageBoxOK()->isEnabled()) << "no usable button without captions";
    EXPECT_TRUE(box()->isWarning());
    EXPECT_TRUE(box()->tfBackGround()->isVisible());
    // Closing without an answer returns the purpose of the box taken down; a status of 0
    // afterwards means that no box is open.
    EXPECT_EQ(controller->closeMessageBox(), vl::kPurposeInformation);
    vl::test::processEvents();
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(controller->messageBoxStatus(), 0);
}

// One row opens a box, gives one answer and compares the effects exactly. An empty log or address
// therefore means that nothing of the kind may happen, not that it goes unchecked.
struct PurposeCase {
    int purpose;
    bool ok;
    std::vector<std::string> log;  // page calls expected
    int quits;
    const char* opened;  // address expected ("" none)
};

TEST_F(MessageBox, EachPurposeActsOnItsAnswer) {
    // Both strings are named locals because the table keeps their c_str() pointers, which would
    // dangle if they came from temporaries.
    const std::string mail = "mailto:" + vl::siteSettings().supportMailAddress;
    const std::string help = vl::siteSettings().helpRecognitionFailureUrl;
    // The mail and help purposes open their address on the Cancel side, and OK only closes the
    // box. The save purposes reach the page they belong to: 7 for the main settings, 8 for FM
    // radio, 9 for speed dial. Purpose 99 has no action and shows that an unknown number just
    // closes the box.
    const PurposeCase cases[] = {
        {vl::kPurposeClose, true, {}, 0, ""},
        {vl::kPurposeInformation, false, {}, 0, ""},
        {vl::kPurposeSaveMainSettings, true, {"7:save"}, 0, ""},
        {vl::kPurposeSaveFmRadio, true, {"8:save"}, 0, ""},
        {vl::kPurposeSaveSpeedDial, false, {"9:moveToModeToGo"}, 0, ""},
        {vl::kPurposeQuit, true, {}, 1, ""},
        {vl::kPurposeQuit, false, {}, 0, ""},
        {vl::kPurposeSupportMail, false, {}, 0, mail.c_str()},
        {vl::kPurposeSupportMail, true, {}, 0, ""},
        {vl::kPurposeRecognitionHelp, false, {}, 0, help.c_str()},
        {vl::kPurposeEndCameraUpdate, true, {"6:endTarnelUpdate"}, 0, ""},
        {vl::kPurposeCloseAllSettings, true, {"7:closeAllSettingsSheet", "7:save"}, 0, ""},
        {vl::kPurposeCloseAllSettings, false, {"7:closeAllSettingsSheet", "7:moveToSettingToSetting"}, 0, ""},
        {99, true, {}, 0, ""},
    };
    // The rows share one controller, so the three records are emptied before each row; otherwise
    // the quit of one row would count in the next.
    for (const auto& c : cases) {
        pages.log.clear();
        opened.clear();
        quits = 0;
        open(c.purpose);
        // Keep only what the answer itself sends to the pages.
        pages.log.clear();
        c.ok ? controller->messageBoxOK() : controller->messageBoxCancel();
        vl::test::processEvents();
        // An answer may also refresh controls, enter a page or run leave checks. Those entries are
        // dropped by substring, so ":enter" covers "3:enter" as well as "5:enter(1)". What remains
        // must match the row in content and order.
        std::vector<std::string> actions;
        for (const auto& e : pages.log)
            if (e.find("setControls") == std::string::npos && e.find("setShortcuts") == std::string::npos &&
                e.find(":enter") == std::string::npos && e.find("checkNeedToSave") == std::string::npos &&
                e.find("checkACT") == std::string::npos)
                actions.push_back(e);
        EXPECT_EQ(actions, c.log) << "purpose " << c.purpose << (c.ok ? " OK" : " Cancel");
        EXPECT_EQ(quits, c.quits) << "purpose " << c.purpose;
        if (*c.opened) {
            // ASSERT rather than EXPECT, because the next line indexes the first element and must
            // not run on an empty vector.
            ASSERT_EQ(opened.size(), 1u) << "purpose " << c.purpose;
            EXPECT_EQ(opened[0], c.opened);
        } else {
            EXPECT_TRUE(opened.empty()) << "purpose " << c.purpose;
        }
        EXPECT_FALSE(box()->isVisible()) << "purpose " << c.purpose;
    }
}

// The three parts build on each other: the first ends on page 3, which the second expects as the
// stored restart mode, and the single quit of the second is the count the third must leave
// unchanged.
TEST_F(MessageBox, GoToSelectionRestartAndQuitDuringProcessing) {
    // Needed to reach page 5: a switch to the firmware page without a recognised device ends on
    // recognition, page 4.
    controller->state().recognized = true;
    controller->setFirmwareUpdateWithStatus(true);
    ASSERT_EQ(controller->mode(), 5);
    open(vl::kPurposeGoDeviceSelection, "", "OK");
    controller->messageBoxOK();
    EXPECT_EQ(controller->mode(), 3);

    open(vl::kPurposeRestartToRecover);
    controller->messageBoxOK();
    EXPECT_TRUE(controller->state().restartToRecover.load());
    EXPECT_EQ(controller->state().modeRestartToRecover.load(), 3);
    EXPECT_EQ(quits, 1);

    controller->state().onProcessing = true;
    open(vl::kPurposeQuit);
    controller->messageBoxOK();
    EXPECT_EQ(quits, 1) << "a quit asked while processing only closes the box";
    EXPECT_FALSE(box()->isVisible());
}

// The flags set by hand play the part of an update waiting for its answer. Either answer must
// clear them, or the waiting side would never go on; only OK also sets skipRestoreBackupFile.
TEST_F(MessageBox, SkipBackupAnswerReleasesTheWaitingUpdateWorker) {
    pages.update->setOpenedMessageBox(true);
    pages.restore->setOpenedMessageBox(true);
    open(vl::kPurposeSkipSettingsBackup, "Cancel", "OK", 3, true);
    controller->messageBoxOK();
    EXPECT_TRUE(controller->state().skipRestoreBackupFile.load());
    EXPECT_FALSE(pages.update->openedMessageBox());
    EXPECT_FALSE(pages.restore->openedMessageBox());
    // Still true from the OK above. Without this reset the check after Cancel could not show that
    // Cancel leaves it false.
    controller->state().skipRestoreBackupFile = false;
    pages.update->setOpenedMessageBox(true);
    open(vl::kPurposeSkipSettingsBackup, "Cancel", "OK", 3, true);
    controller->messageBoxCancel();
    EXPECT_FALSE(controller->state().skipRestoreBackupFile.load());
    EXPECT_FALSE(pages.update->openedMessageBox());
}

TEST_F(MessageBox, WorkerOpensWaitsAndClosesWhileTheMainLoopRuns) {
    // Written on one thread and read on the other while both run, hence atomic.
    std::atomic<int> answer{-1};
    std::atomic<bool> instructionShown{false};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // Ask the user; wait for the answer polling through the (real) clock.
        uint64_t t = controller->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            "Settings backup failed. Go on?", true, "Cancel", "OK", 3, vl::kPurposeSkipSettingsBackup);
        // Blocks the worker only. The main thread must keep running its loop meanwhile, since the
        // box is shown and clicked there.
        answer = static_cast<int>(vl::waitForMessageBoxAnswer(*controller, t, 10, vl::test::kWaitBoundMs));
        // An instruction without buttons, taken down by the worker itself.
        t = controller->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            "Hold the button", false, "", "", 0, vl::kPurposeInstruction);
        // Bounded: an instruction that never shows fails the test, not the run.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(vl::test::kWaitBoundMs);
        while (!instructionShown.load() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        controller->closeMessageBox();
        done = true;
    });
    // The main loop runs, and the user answers each box once it shows.
    bool answered = false;
    // The condition plays the user each time it is polled. It clicks OK once, with answered
    // preventing a second click, and then looks for the instruction, which has no usable button
    // and is known by its text. Setting instructionShown lets the worker close it. EXPECT is used
    // so that the join below is reached even on a timeout; destroying a joinable std::thread ends
    // the process.
    EXPECT_TRUE(vl::test::waitUntil([&] {
        if (!answered && box()->isVisible() && box()->btnMessageBoxOK()->isEnabled()) {
            box()->btnMessageBoxOK()->click();
            answered = true;
        }
        if (answered && box()->isVisible() && box()->tfMessageBox()->text() == QStringLiteral("Hold the button"))
            instructionShown = true;
        return done.load();
    })) << "the worker ended";
    worker.join();
    // The worker's close reaches the widget through the main loop, so pending events must run
    // before visibility is checked.
    vl::test::processEvents();
    EXPECT_EQ(answer.load(), static_cast<int>(vl::MessageBoxAnswer::OK));
    EXPECT_TRUE(controller->state().skipRestoreBackupFile.load());
    EXPECT_TRUE(instructionShown.load());
    EXPECT_FALSE(box()->isVisible()) << "the worker's close reached the window";
    EXPECT_EQ(controller->messageBoxStatus(), 0);
}

TEST_F(MessageBox, AnswerActsOnTheBoxOnScreenNotOnAQueuedOne) {
    controller->state().recognized = true;
    controller->setFirmwareUpdateWithStatus(true);
    ASSERT_EQ(controller->mode(), 5);
    open(vl::kPurposeSkipSettingsBackup, "Cancel", "OK", 3, true);
    ASSERT_TRUE(box()->isVisible());
    // A second box asked for from a worker, not shown yet.
    const uint64_t queued = controller->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        "Go to device selection", false, "", "OK", 0, vl::kPurposeGoDeviceSelection);
    // The queued box was opened later but has not been seen, so this OK must go to the backup
    // question.
    controller->messageBoxOK();
    EXPECT_TRUE(controller->state().skipRestoreBackupFile.load()) << "the answer is the shown box's";
    EXPECT_EQ(controller->mode(), 5) << "the unseen box's action did not run";
    EXPECT_EQ(controller->messageBoxAnswer(queued), vl::MessageBoxAnswer::Pending);
    // Now the queued box gets its turn on screen, and the next OK belongs to it.
    vl::test::processEvents();
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->tfMessageBox()->text(), QStringLiteral("Go to device selection"));
    controller->messageBoxOK();
    EXPECT_EQ(controller->messageBoxAnswer(queued), vl::MessageBoxAnswer::OK);
    EXPECT_EQ(controller->mode(), 3);
    vl::test::processEvents();
    EXPECT_FALSE(box()->isVisible());
}

// No events run between open and close, so the request to show the box is still queued when the
// close comes.
TEST_F(MessageBox, CloseBeforeTheQueuedOpenShowsNothing) {
    controller->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat("x", false, "", "", 0, 1);
    EXPECT_EQ(controller->messageBoxStatus(), 1) << "the purpose is set at once, on the caller's thread";
    EXPECT_EQ(controller->closeMessageBox(), 1);
    // Gives the queued open its chance to run; it must notice that its box is already closed.
    vl::test::processEvents();
    EXPECT_FALSE(box()->isVisible());
}

}  // namespace
