// The update page's 1-second timer over a worker the test plays through the
// page's shared fields.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/wait_until.h"
#include "core/texts/controller_texts.h"
#include "sim/virtual_clock.h"
#include "test_page.h"

namespace vl {
namespace {

using test::FakeController;
using test::TestPage;

// Fixture that stands in for the worker: a test writes the page's shared fields and then calls
// timerMethodUpdate() itself, so a tick comes at a known point. FakeController records what the
// page asks of it, such as stored texts, boxes, recognitions and page switches, and the tests
// compare those records.
class UpdateTimerTest : public ::testing::Test {
protected:
    // Also called by hand to get a fresh pair inside one test. The old page goes first because it
    // was given a raw pointer to the old controller; replacing app_ before it would leave that
    // page with a dangling pointer.
    void SetUp() override {
        // Qt aborts when a widget is constructed without a QApplication, so this precedes the
        // page.
        test::ensureQApplication();
        page_.reset();
        app_ = std::make_unique<FakeController>();
        page_ = std::make_unique<TestPage>(kModeFirmwareUpdate);
        page_->setAppController(app_.get());
        app_->state().mode = kModeFirmwareUpdate;
    }
    // Starts a run of `target` with a chosen file, as the Update button does.
    void startRun(int target, int major = 3, int minor = 0) {
        // The target in the state and the recognised device in the data get the same code, so the
        // run starts for a device that matches. The version defaults to 3.0.
        app_->state().deviceTarget = target;
        KUVOBluetoothDeviceData d;
        d.setDeviceRecognized(target);
        d.setDeviceVersionMajor(major);
        d.setDeviceVersionMinor(minor);
        app_->setData(d);
        page_->setFirmwareFile("/firmware/chosen.img");
        page_->updateFirmware();
        ASSERT_EQ(page_->state(), UpdateViewController::kUpdating);
        // A count of exactly one means startRun() works once per page: a second run needs SetUp()
        // again. A failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_EQ(page_->workerStarts, 1);
        ASSERT_TRUE(page_->timerActive());
        ASSERT_TRUE(app_->state().onProcessing.load());
    }
    // Plays the worker's last act and then gives the page one tick to notice it. Whether the run
    // counts as a success depends on both arguments: 100 with kUpdateSuccess does, 40 with
    // kUpdateSuccess does not.
    void finish(int processed, int result) {
        page_->shared().updateProcessed = processed;
        page_->shared().updateRestoreError = result;
        // Stored last and with release order, so that a reader that loads the flag with acquire
        // also sees the percentage and the result written before it.
        page_->shared().updateFinished.store(true, std::memory_order_release);
        page_->timerMethodUpdate();
    }

    // Members are destroyed in reverse order, so the page goes before the controller it points to.
    // Swapping these two lines would break that.
    std::unique_ptr<FakeController> app_;
    std::unique_ptr<TestPage> page_;
};

// The test sets only the stage and a starting percentage of 0. Any rise after that has to come
// from the page's own ticks.
TEST_F(UpdateTimerTest, RunningTicksShowTheWorkersStatusAndProgress) {
    startRun(0x4D10);
    StatusLines lines;
    // A different text per language, so that a line stored under the wrong index is caught.
    for (int i = 0; i < kLanguageCount; ++i) lines[i] = "line " + std::to_string(i);
    page_->shared().setStatus(lines);
    page_->shared().addUpdateProcessed = kStageImageLoaded;
    page_->shared().updateProcessed = 0;
    page_->timerMethodUpdate();
    for (int i = 0; i < kLanguageCount; ++i) EXPECT_EQ(app_->stored(i), lines[i]);
    // Each language's line is stored, but the status shown is the one at index 0.
    EXPECT_EQ(app_->lastStatus().text, "line 0");
    EXPECT_FALSE(app_->lastStatus().warning);
    // The page is not shown here, so isVisible() would be false for its children. isVisibleTo()
    // asks whether the child would appear if the page were shown.
    EXPECT_TRUE(page_->piProcessing()->isVisibleTo(page_.get()));
    EXPECT_TRUE(page_->tfProcessing()->isVisibleTo(page_.get()));
    EXPECT_FALSE(page_->lblUpdateVoicePromptInformation()->isVisibleTo(page_.get()));
    // Compared with the value read after the tick, not with the 0 set above, because the tick
    // itself may move the percentage.
    EXPECT_EQ(page_->tfProcessing()->text().toInt(), page_->shared().updateProcessed.load());
    // While processing every button is off.
    for (QPushButton* b :
         {page_->btnUpdate(), page_->btnBrowse(), page_->btnDownload(), page_->btnNext(), page_->btnBack()}) {
        EXPECT_FALSE(b->isEnabled());
    }
    // Stage by stage the percentage never goes down.
    int last = page_->shared().updateProcessed.load();
    // Five ticks per stage, with the last value carried over from one stage to the next, so a drop
    // at a stage change is caught as well as one within a stage.
    for (int stage : {kStageBackupOver, kStageWriting, kStageLoaderStarted, kStageFinishing}) {
        page_->shared().addUpdateProcessed = stage;
        for (int tick = 0; tick < 5; ++tick) {
            page_->timerMethodUpdate();
            const int now = page_->shared().updateProcessed.load();
            EXPECT_GE(now, last);
            EXPECT_LE(now, 100);
            last = now;
        }
    }
    // Without this a percentage stuck at 0 would pass the loop, which only asks that it does not
    // fall or exceed 100.
    EXPECT_GT(last, 0);
    EXPECT_EQ(page_->state(), UpdateViewController::kUpdating);
    EXPECT_TRUE(page_->timerActive());
}

TEST_F(UpdateTimerTest, SuccessHandsTheHeadsetToRecognitionWithTheSuccessTexts) {
    // Set before startRun(), because updateFirmware() picks the worker's file: the pending
    // recovery file wins over the chosen.img that startRun() sets.
    app_->state().strRestartDFUFirmwareFile.set("/old/recovery.img");
    app_->state().indexRestartDFUFirmwareLanguage = 2;
    startRun(0x4D10);  // a product whose pairing must be redone
    // A pending recovery takes its file.
    EXPECT_EQ(page_->workerFiles.back(), "/old/recovery.img");
    finish(100, kUpdateSuccess);
    EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
    EXPECT_FALSE(page_->timerActive());
    EXPECT_FALSE(app_->state().onProcessing.load());
    EXPECT_EQ(app_->state().deviceUpdatedOrRestored.load(), 0x4D10);
    // Success clears the recovery record, the file to empty and the language index to -1. If the
    // file stayed, the next run would take it again in place of the user's choice.
    EXPECT_TRUE(app_->state().strRestartDFUFirmwareFile.get().empty());
    EXPECT_EQ(app_->state().indexRestartDFUFirmwareLanguage.load(), -1);
    ASSERT_EQ(app_->recognitions.size(), 1u);
    // After a success the page asks for recognition with status false and its own mode as the
    // caller; the Back button, tested further down, passes true and 0.
    EXPECT_FALSE(app_->recognitions[0].status);
    EXPECT_EQ(app_->recognitions[0].info, nullptr);
    EXPECT_EQ(app_->recognitions[0].callerMode, kModeFirmwareUpdate);
    EXPECT_EQ(app_->stored(0), "Firmware updated successfully");
    EXPECT_EQ(app_->stored(1), *TavkTexts::tavk_status_success_usb_in(5, 0, 1));
    const auto boxes = app_->boxesCopy();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].purpose, kPurposeInformation);
    // The box carries the warning flag although the run succeeded; the status line below does not.
    // The two flags are independent.
    EXPECT_TRUE(boxes[0].warning);
    EXPECT_NE(boxes[0].message.find("pairing"), std::string::npos);
    EXPECT_FALSE(app_->lastStatus().warning);
    EXPECT_EQ(page_->shared().addUpdateProcessed.load(), 0);
}

// One row per way a run can end without success. The rows share a progress of 40, so differences
// come from the result code and the product: kUpdateFailed gives no box for 0x4D10 but an
// information box for 0x5310.
TEST_F(UpdateTimerTest, FailuresEndByTheWorkersResult) {
    struct Case {
        const char* name;
        int target;
        int result;
        // Also decides whether size is looked at, since that is compared only when a box is
        // expected.
        int purpose;  // -1: no box
        int size;
        bool stops;
    };
    // The last row keeps the rule that kUpdateSuccess alone is not enough: at 40 the run is
    // treated as failed, with no recognition and a warning status.
    const Case cases[] = {
        {"step failed", 0x4D10, kUpdateFailed, -1, 0, false},
        {"step failed, power-cycled product", 0x5310, kUpdateFailed, kPurposeInformation, 1, false},
        {"not the recognised device", 0x4D10, kUpdateNotRecognized, kPurposeGoDeviceSelection, 1, false},
        {"image refused", 0x4D10, kUpdateImageRejected, kPurposeQuit, 2, false},
        {"restart to recover", 0x4D10, kUpdateRestartToRecover, -1, 0, true},
        {"success code without 100", 0x4D10, kUpdateSuccess, -1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh page and controller: startRun() expects the first worker start,
        // and the boxes, recognitions and stop calls are counted from zero.
        SetUp();
        startRun(c.target, 2, 7);
        StatusLines lines;
        // The same text in each language, so the quoted message can be checked whichever language
        // the box uses.
        lines.fill("Failed to update firmware. Firmware corrupted");
        page_->shared().setStatus(lines);
        finish(40, c.result);
        EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
        EXPECT_FALSE(page_->timerActive());
        EXPECT_TRUE(app_->recognitions.empty());
        EXPECT_EQ(app_->stored(0), lines[0]);
        const auto boxes = app_->boxesCopy();
        if (c.purpose < 0) {
            EXPECT_TRUE(boxes.empty());
        } else {
            // An ASSERT, since boxes[0] is read next. It also covers the read in the image-refused
            // check below, as that row expects a box.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].purpose, c.purpose);
            EXPECT_EQ(boxes[0].size, c.size);
            EXPECT_TRUE(boxes[0].warning);
        }
        if (c.result == kUpdateImageRejected) {
            EXPECT_NE(boxes[0].message.find("[Failed to update firmware. Firmware corrupted]"), std::string::npos);
        }
        EXPECT_EQ(app_->stopManagerCalls, c.stops ? 1 : 0);
        // A restart to recover keeps what the next start needs: the mode, the chosen file and the
        // version. startRun() got 2 and 7, so 2.7 must be found here. Other failures must leave no
        // file behind, or a later run would take it.
        if (c.stops) {
            EXPECT_TRUE(app_->state().restartToRecover.load());
            EXPECT_EQ(app_->state().modeRestartToRecover.load(), kModeFirmwareUpdate);
            EXPECT_EQ(app_->state().strRestartDFUFirmwareFile.get(), "/firmware/chosen.img");
            EXPECT_EQ(app_->state().deviceVersionMajorRestartDFU.load(), 2);
            EXPECT_EQ(app_->state().deviceVersionMinorRestartDFU.load(), 7);
        } else {
            EXPECT_TRUE(app_->state().strRestartDFUFirmwareFile.get().empty());
        }
        // The failed run is shown in the warning colour (not a plain-status product).
        EXPECT_TRUE(app_->lastStatus().warning);
        // The buttons come back; Update too, as a file is chosen.
        EXPECT_TRUE(page_->btnUpdate()->isEnabled());
    }
}

TEST_F(UpdateTimerTest, ARunningUpdateIsNotDisturbedByAnEntryOrALanguageChange) {
    startRun(0x4D10);
    // Both calls come while the worker is busy. State, timer and chosen file must survive them,
    // and the later end must still lead to exactly one recognition.
    page_->initializeObjectWithDefaultStatus(true);
    page_->readLatest();
    EXPECT_EQ(page_->state(), UpdateViewController::kUpdating);
    EXPECT_TRUE(page_->timerActive());
    EXPECT_EQ(page_->firmwareFile(), "/firmware/chosen.img");
    finish(100, kUpdateSuccess);
    EXPECT_EQ(app_->recognitions.size(), 1u);
}

// While the worker waits for a download-mode headset to re-enumerate, the
// circular indicator turns beside the bar; it stops when the worker says so.
TEST_F(UpdateTimerTest, CircularIndicatorTurnsWhileTheWorkerWaitsForTheDownloadMode) {
    startRun(0x6020);
    // Gives the unshown page a size for the picture. expandedTo() takes the larger value per
    // dimension, so a hint of 400 by 300 would become 520 by 300.
    page_->resize(page_->sizeHint().expandedTo(QSize(520, 260)));
    page_->shared().processingCircular = true;
    page_->shared().updateProcessed = 2;
    page_->timerMethodUpdate();
    QProgressBar* circular = page_->piProcessingCircular();
    EXPECT_TRUE(circular->isVisibleTo(page_.get()));
    EXPECT_EQ(circular->maximum(), 0) << "a busy indicator, not a value";
    EXPECT_TRUE(page_->piProcessing()->isVisibleTo(page_.get()));
    EXPECT_EQ(page_->tfProcessing()->text(), "2");
    // save() does not create directories and returns false on failure, so the artifacts directory
    // has to exist or this check fails.
    EXPECT_TRUE(page_->grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/update_page_download_mode_wait.png")));

    page_->shared().processingCircular = false;
    page_->timerMethodUpdate();
    EXPECT_FALSE(circular->isVisibleTo(page_.get()));

    // The restore page runs the same procedure for a restore.
    TestPage restore(kModeFirmwareRestore);
    restore.setAppController(app_.get());
    app_->state().mode = kModeFirmwareRestore;
    restore.shared().processingCircular = true;
    // No run was started on this page and no tick is given: setControls() alone has to follow the
    // flag.
    restore.setControls();
    EXPECT_TRUE(restore.piProcessingCircular()->isVisibleTo(&restore));
    restore.shared().processingCircular = false;
    restore.setControls();
    EXPECT_FALSE(restore.piProcessingCircular()->isVisibleTo(&restore));
}

TEST_F(UpdateTimerTest, PlainStatusProductsNeverShowTheWarningColour) {
    startRun(0x3110);
    // The same end as the first failure row, which does show the warning for 0x4D10; only the
    // product differs.
    finish(40, kUpdateFailed);
    EXPECT_FALSE(app_->lastStatus().warning);
}

TEST_F(UpdateTimerTest, CameraUpdateConfirmedByTheUserCompletesTheRun) {
    startRun(0x3020);
    // finish() is left out on purpose: the test sets neither the finished flag nor 100, so the
    // tick can only see a completed run through what endTarnelUpdate() did.
    page_->endTarnelUpdate();
    page_->shared().updateRestoreError = kUpdateSuccess;
    page_->timerMethodUpdate();
    ASSERT_EQ(app_->recognitions.size(), 1u);
    EXPECT_EQ(app_->stored(0), "Firmware updated successfully");
}

TEST_F(UpdateTimerTest, ButtonsOfTheOtherPageSwitchPages) {
    // The page was built for updates, so its restore button asks for a switch. With the mode set
    // to restore, updateFirmware() asks for a switch as well instead of starting a worker.
    page_->restoreFirmware();
    app_->state().mode = kModeFirmwareRestore;
    page_->updateFirmware();
    EXPECT_EQ(app_->switches, (std::vector<std::string>{"firmware restore", "firmware update"}));
    EXPECT_EQ(page_->workerStarts, 0);
}

TEST_F(UpdateTimerTest, NextFollowsTheProductAndItsFirmware) {
    struct Case {
        int usb, target, major, minor, secondary;
        const char* page;
        const char* caption;
    };
    // Many rows sit in pairs on either side of a version limit. 0x6829 has main settings at 1.4
    // but not at 1.5, while 0x3500 gains them from 2.1 to 2.2. For 0x6A85 the version stays 0.8
    // and the secondary version decides, 4 against 5.
    const Case cases[] = {
        {0x8000, 0x4D10, 3, 0, 0, "device selection", "NEW DEVICE"},
        {0, 0x6829, 1, 4, 0, "main settings", "Next"},
        {0, 0x6829, 1, 5, 0, "device selection", "NEW DEVICE"},
        {0, 0x6A85, 0, 8, 4, "device selection", "NEW DEVICE"},
        {0, 0x6A85, 0, 8, 5, "main settings", "Next"},
        {0, 0x3500, 2, 1, 0, "device selection", "NEW DEVICE"},
        {0, 0x3500, 2, 2, 0, "main settings", "Next"},
        {0, 0x6461, 2, 0, 0, "speed dial", "Next"},
        {0, 0x6461, 2, 1, 0, "main settings", "Next"},
        {0, 0x4111, 9, 0, 0, "speed dial", "Next"},
        {0, 0x6A10, 1, 0, 0, "device selection", "NEW DEVICE"},
        {0, 0x6852, 1, 0, 0, "device selection", "NEW DEVICE"},
        {0, 0x6A03, 1, 0, 0, "device selection", "NEW DEVICE"},
        {0, 0x3570, 1, 0, 0, "device selection", "NEW DEVICE"},
        {0, 0x3570, 1, 1, 0, "main settings", "Next"},
        {0, 0x6620, 1, 0, 0, "speed dial", "Next"},
        {0, 0x6620, 1, 1, 0, "main settings", "Next"},
        {0, 0x6600, 1, 0, 0, "main settings", "Next"},
    };
    for (const auto& c : cases) {
        // The page and controller are reused across the rows, so the record is emptied for the
        // count of one below to hold.
        app_->switches.clear();
        app_->state().usbStatus = c.usb;
        app_->state().deviceTarget = c.target;
        KUVOBluetoothDeviceData d;
        d.setDeviceVersionMajor(c.major);
        d.setDeviceVersionMinor(c.minor);
        d.setDeviceSecondaryVersion(c.secondary);
        app_->setData(d);
        page_->moveToNext();
        ASSERT_EQ(app_->switches.size(), 1u);
        EXPECT_EQ(app_->switches[0], c.page) << std::hex << c.target << " " << c.major << "." << c.minor;
        page_->setControls();
        // The caption in the row only selects which text is expected; the wording comes from the
        // text tables. string_view makes this a comparison of characters, where two char pointers
        // would compare addresses.
        EXPECT_EQ(page_->btnNext()->text().toStdString(), std::string_view(c.caption) == "Next"
                                                              ? TavkTexts::tavk_string_next_in(0)
                                                              : TavkTexts::tavk_string_new_device_in(0))
            << std::hex << c.target;
    }
    page_->moveToBack();
    // A count of one also shows that none of the Next presses above asked for a recognition.
    ASSERT_EQ(app_->recognitions.size(), 1u);
    EXPECT_TRUE(app_->recognitions[0].status);
    EXPECT_EQ(app_->recognitions[0].callerMode, 0);
}

TEST_F(UpdateTimerTest, ShortcutHintsReplaceTheCaptions) {
    app_->state().showShortcuts = true;
    page_->setControls();
    EXPECT_EQ(page_->btnNext()->text(), QStringLiteral("[C]-▶"));
    EXPECT_EQ(page_->btnBack()->text(), QStringLiteral("[C]-◀"));
    EXPECT_EQ(page_->btnUpdate()->text(), QStringLiteral("[O][C]-U"));
    EXPECT_EQ(page_->btnDownload()->text(), QStringLiteral("[C]-D"));
    // The hinted keys are the buttons' own.
    EXPECT_EQ(page_->btnUpdate()->shortcut(), QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_U));
    // QAbstractButton::setText() replaces the shortcut with the text's mnemonic, or clears it. The
    // keys therefore have to be set after the captions change, which these checks would reveal.
    EXPECT_EQ(page_->btnRestore()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(page_->btnBrowse()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(page_->btnDownload()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // Opening the language list closes the controller's tab list.
    app_->state().listTabsOpened = true;
    page_->menuWillOpen();
    EXPECT_FALSE(app_->state().listTabsOpened.load());
    app_->state().showShortcuts = false;
    app_->state().languageManager = 2;
    // The new language reaches the captions through setControls(); changing the state field is not
    // enough by itself.
    page_->setControls();
    EXPECT_EQ(page_->btnUpdate()->text(), QStringLiteral("AKTUALISIEREN"));
    EXPECT_EQ(page_->btnBrowse()->text(), QStringLiteral("Durchsuchen..."));
    // No catalogue: the latest-version line says so and Download is off.
    EXPECT_EQ(page_->tfLatestVersion()->text(), QStringLiteral("Keine Verbindung zum Server"));
    EXPECT_FALSE(page_->btnDownload()->isEnabled());
    // No file chosen: Update stays off even when idle.
    EXPECT_FALSE(page_->btnUpdate()->isEnabled());
    // No run: no bar, the instructions instead.
    EXPECT_FALSE(page_->piProcessing()->isVisibleTo(page_.get()));
}

TEST_F(UpdateTimerTest, BrowseTakesTheChosenFile) {
    // The test page's answer in place of a file dialog.
    page_->chosenFile = "/somewhere/fw.img";
    page_->browseFirmware();
    EXPECT_EQ(page_->firmwareFile(), "/somewhere/fw.img");
    EXPECT_EQ(app_->stored(0), "Press the [UPDATE] button");
    // Choosing a file puts the percentage at -1, which is distinct from the 0 of a run that has
    // just begun.
    EXPECT_EQ(page_->shared().updateProcessed.load(), -1);
    EXPECT_TRUE(page_->btnUpdate()->isEnabled());
}

}  // namespace
}  // namespace vl

namespace vl {
namespace {

// The real update worker on its own thread, with no headset attached: the
// timer sees its end and reports it; nothing is left running.
TEST(UpdatePageRealWorker, AMissingHeadsetEndsTheRunWithTheDeviceSelectionBox) {
    // This test uses the real UpdateViewController instead of TestPage. Locals are destroyed in
    // reverse order, so the page goes first, then the controller it points to, and the virtual
    // clock last.
    test::ensureQApplication();
    sim::ScopedVirtualClock virtualTime;  // the worker's polls and pauses pass at once
    test::FakeController app;
    app.state().mode = kModeFirmwareUpdate;
    app.state().deviceTarget = 0x4D10;
    KUVOBluetoothDeviceData d;
    d.setDeviceRecognized(0x4D10);
    app.setData(d);
    UpdateViewController page(kModeFirmwareUpdate);
    page.setAppController(&app);
    page.setFirmwareFile("/nonexistent/firmware.img");
    page.updateFirmware();
    ASSERT_EQ(page.state(), UpdateViewController::kUpdating);
    // The test is the page's timer: a tick until the run is over.
    EXPECT_TRUE(test::waitUntil([&] {
        // Ticks come from the test's thread while the worker runs on its own, so the page learns
        // of the end only through the shared fields.
        page.timerMethodUpdate();
        return page.state() != UpdateViewController::kUpdating;
    })) << "the worker still runs";
    ASSERT_EQ(page.state(), UpdateViewController::kIdle);
    EXPECT_FALSE(app.state().onProcessing.load());
    EXPECT_NE(page.shared().updateRestoreError.load(), kUpdateSuccess);
    EXPECT_TRUE(app.recognitions.empty());
    EXPECT_FALSE(app.stored(0).empty());
    EXPECT_TRUE(app.lastStatus().warning);
    const auto boxes = app.boxesCopy();
    ASSERT_FALSE(boxes.empty());
    // The image file does not exist either, yet the box is the one for device selection and not
    // the one for a refused image: the missing headset is what gets reported.
    EXPECT_EQ(boxes.back().purpose, kPurposeGoDeviceSelection) << app.stored(0);
}

}  // namespace
}  // namespace vl
