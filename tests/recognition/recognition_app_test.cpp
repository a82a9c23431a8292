// The whole application (controller, window, pages) on the simulated HID
// backend, offscreen: the road from device selection through recognition to
// the page that asked, and the recognition page's failure displays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>

#include "../app/qt_test_env.h"
#include "core/manager_update_worker.h"
#include "core/shell_texts.h"
#include "core/texts/text_table.h"
#include "recognition/recognition_texts.h"
#include "recognition/recognition_worker.h"
#include "recognition/ui/device_recognition_page.h"
#include "shell/app_delegate.h"
#include "shell/device_selection_page.h"
#include "shell/main_window.h"
#include "sim/hid_families.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

namespace {

QString artifact(const char* name) { return QStringLiteral(VL_TEST_ARTIFACTS "/") + QString::fromLatin1(name); }

class RecognitionApp : public ::testing::Test {
protected:
    void SetUp() override {
        vl::test::qtApp();
        usb.install();                  // an empty USB bus for the USB road
        vl::claimManagerUpdateCheck();  // not about the self-update check
        delegate = std::make_unique<VIDADedozurezEreraraAppDelegate>(
            vl::makeApplicationPages, [](const QString&, const QStringList&) { return true; });
        delegate->applicationDidFinishLaunching();
        vl::test::processEvents();
        page()->setTimerIntervalMs(20);
    }
    void TearDown() override { delegate.reset(); }

    VIDADedozurezEreraraAppController* c() { return delegate->appController(); }
    DeviceRecognitionViewController* page() {
        return static_cast<DeviceRecognitionViewController*>(c()->pages().deviceRecognition);
    }
    // Lets the page's timer run until the run is over.
    bool waitForRunEnd() {
        const bool ended = vl::test::waitUntil([this] { return !c()->state().onProcessing.load(); });
        vl::test::processEvents();
        return ended && !c()->state().onProcessing.load();
    }
    // Device selection, Next: the recognition page waits for Next.
    void selectAndGoToRecognition() {
        auto* selection = qobject_cast<DeviceSelectionViewController*>(c()->window()->shownPage());
        ASSERT_NE(selection, nullptr);
        selection->btnNext()->click();
        ASSERT_EQ(c()->mode(), vl::kModeDeviceRecognition);
        ASSERT_EQ(c()->window()->shownPage(), page());
    }

    vl::sim::ScopedVirtualClock clock;  // the worker's waits are virtual, the page's timer real
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus usb{&*clock};
    vl::test::ScopedDataFolder folder;
    std::unique_ptr<VIDADedozurezEreraraAppDelegate> delegate;
};

TEST_F(RecognitionApp, SelectionNextRecognisesTheHeadsetAndHandsOverToTheUpdatePage) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5623, {1, 2});
    selectAndGoToRecognition();
    EXPECT_EQ(page()->recognitionRunsStarted(), 0u) << "recognition waits for Next";
    EXPECT_TRUE(page()->btnNext()->isEnabled());
    EXPECT_TRUE(page()->tvInstruction()->toPlainText().contains(QStringLiteral("3. Press the [NEXT >] button.")));
    EXPECT_TRUE(headset->writes().empty());

    page()->btnNext()->click();
    EXPECT_EQ(page()->recognitionRunsStarted(), 1u);
    EXPECT_TRUE(c()->state().onProcessing.load());
    EXPECT_FALSE(page()->btnNext()->isEnabled());
    EXPECT_FALSE(page()->btnBack()->isEnabled());
    EXPECT_EQ(page()->piProcessing()->maximum(), 0) << "the progress indicator animates";
    EXPECT_TRUE(c()->window()->grab().toImage().save(artifact("recognition_page_running.png")));

    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(page()->resultThreadRecognize(), vl::kRecognitionRecognized);
    EXPECT_FALSE(page()->timerRunning());
    // Handed over to the firmware update page (the default caller), recognised.
    EXPECT_EQ(c()->mode(), vl::kModeFirmwareUpdate);
    EXPECT_TRUE(c()->state().recognized.load());
    EXPECT_EQ(c()->state().deviceTarget.load(), 0x5623);
    EXPECT_EQ(c()->state().usbStatus.load(), 0x5623);
    EXPECT_EQ(c()->dataCopy().deviceName(), std::string("VK46Y Rider"));
    EXPECT_EQ(c()->dataCopy().fmRadioCurrentFrequency(), 9510);

    auto* w = c()->window();
    EXPECT_TRUE(w->lblProduct->text().contains(QStringLiteral("VK46Y"))) << w->lblProduct->text().toStdString();
    EXPECT_TRUE(w->lblVersion->text().contains(QStringLiteral("1.2"))) << w->lblVersion->text().toStdString();
    EXPECT_FALSE(w->imgProduct->pixmap().isNull());
    EXPECT_TRUE(w->tfStatus->text().startsWith(QStringLiteral("Device recognized successfully. ")))
        << w->tfStatus->text().toStdString();
    EXPECT_FALSE(c()->statusWithWarning());

    QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("recognition_vk46y_recognised.png")));
}

TEST_F(RecognitionApp, BackOnRecognitionReturnsToSelection) {
    selectAndGoToRecognition();
    page()->btnBack()->click();
    EXPECT_EQ(c()->mode(), vl::kModeDeviceSelection);
}

TEST_F(RecognitionApp, NoHeadsetShowsTheFailureAsAWarning) {
    selectAndGoToRecognition();
    page()->btnNext()->click();
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(page()->resultThreadRecognize(), vl::kRecognitionFailed);
    EXPECT_EQ(c()->mode(), vl::kModeDeviceRecognition);
    EXPECT_TRUE(page()->btnNext()->isEnabled());
    const QString status = c()->window()->tfStatus->text();
    EXPECT_TRUE(status.startsWith(QStringLiteral("Failed to recognize device. Cannot open USB [")))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral("][N]"))) << status.toStdString();
    EXPECT_TRUE(c()->statusWithWarning());
    QImage shot = c()->window()->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("recognition_no_headset.png")));
}

// After an update or restore of the two-unit 0x5310 whose target changed, the
// failure offers to end the manager.
TEST_F(RecognitionApp, FailureAfterA5310UpdateOffersToRestartTheManager) {
    selectAndGoToRecognition();
    c()->state().deviceUpdatedOrRestored = 0x5310;
    page()->btnNext()->click();
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(c()->messageBoxStatus(), vl::kPurposeQuit);
    const QString status = c()->window()->tfStatus->text();
    EXPECT_TRUE(status.contains(QStringLiteral("Cannot open USB ["))) << status.toStdString();
    EXPECT_FALSE(status.endsWith(QStringLiteral("[N]"))) << status.toStdString();
    EXPECT_TRUE(c()->statusWithWarning());
}

// A headset that goes silent mid-run: the run ends with the failure and the
// page is free again.
TEST_F(RecognitionApp, SilentHeadsetEndsTheRunWithTheFailure) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5624);
    headset->injectFault(vl::sim::HidFault::NoReply, -1);
    selectAndGoToRecognition();
    page()->btnNext()->click();
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(page()->resultThreadRecognize(), vl::kRecognitionFailed);
    EXPECT_TRUE(page()->btnNext()->isEnabled());
    EXPECT_FALSE(c()->state().recognized.load());
    const QString status = c()->window()->tfStatus->text();
    EXPECT_TRUE(status.endsWith(QStringLiteral("The device stopped responding [3][N]"))) << status.toStdString();
}

// After a restore the caller expects its product: another one opens the box
// that leads back to device selection.
TEST_F(RecognitionApp, AnotherProductAfterARestoreOpensTheMessageBox) {
    vl::sim::addHidHeadset(hub, 0x5623);
    c()->state().deviceTarget = 0x5622;
    c()->setDeviceRecognitionWithStatus_info_from(true, nullptr, vl::kModeFirmwareRestore);
    EXPECT_EQ(page()->recognitionRunsStarted(), 1u) << "a caller's recognition starts at once";
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(page()->resultThreadRecognize(), vl::kRecognitionOtherProduct);
    EXPECT_EQ(c()->messageBoxStatus(), vl::kPurposeGoDeviceSelection);
    EXPECT_EQ(c()->mode(), vl::kModeDeviceRecognition);
}

// After a restore the restore page asks for a recognition with the settings
// backup: they are written back into the headset and the user lands on the
// restore page again.
TEST_F(RecognitionApp, RestoreCallerWritesTheBackupBack) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5623, {1, 1});
    auto backup = std::make_shared<KUVOBluetoothDeviceData>();
    backup->setDeviceRecognized(0x5623);
    backup->setDeviceVersionMajor_Minor(1, 1);
    backup->setBasicSetting46VVOXSensitivity_with(0, 4);
    backup->setFmRadioCurrentFrequency(10230);
    backup->setSpeedDialAt_with(0, std::string("0800"));
    c()->state().deviceTarget = 0x5623;
    c()->setDeviceRecognitionWithStatus_info_from(true, backup, vl::kModeFirmwareRestore);
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_EQ(page()->resultThreadRecognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(c()->mode(), vl::kModeFirmwareRestore);
    EXPECT_EQ(headset->keyWords(0x14), std::vector<uint16_t>{4});
    EXPECT_EQ(headset->keyWords(0x15).at(1), 10230);
    EXPECT_EQ(headset->keyWords(0x5A), vl::sim::speedDialWords("0800"));
    EXPECT_EQ(c()->dataCopy().fmRadioCurrentFrequency(), 10230);
    EXPECT_EQ(c()->dataCopy().speedDialAt(0), std::string("0800"));
}

// A headset that refuses the backup's writes is still recognised and the
// user lands on the restore page, but the status line says in the manager's
// language, in the warning colour, that settings were not written back.
TEST_F(RecognitionApp, RestoreCallerShowsAWriteBackThatWasRefused) {
    struct RefusesWrites : vl::sim::HidFamilyHeadset {
        using HidFamilyHeadset::HidFamilyHeadset;
        void handleCommand(const vl::sim::HidSimRequest& request, vl::sim::HidSimReply& reply) override {
            if (request.command == 0x04) return reply.status(3);
            HidFamilyHeadset::handleCommand(request, reply);
        }
    };
    hub.emplace<RefusesWrites>(0x5623, vl::sim::HidFirmware{1, 1});
    for (int language : {vl::kEnglish, vl::kFrench, vl::kGerman, vl::kJapanese, vl::kKorean}) {
        SCOPED_TRACE(language);
        c()->setLanguageManager(language);
        auto backup = std::make_shared<KUVOBluetoothDeviceData>();
        backup->setDeviceRecognized(0x5623);
        backup->setDeviceVersionMajor_Minor(1, 1);
        c()->state().deviceTarget = 0x5623;
        c()->setDeviceRecognitionWithStatus_info_from(true, backup, vl::kModeFirmwareRestore);
        ASSERT_TRUE(waitForRunEnd());
        ASSERT_EQ(page()->resultThreadRecognize(), vl::kRecognitionRecognized);
        EXPECT_EQ(c()->mode(), vl::kModeFirmwareRestore);
        auto* w = c()->window();
        const QString warning = QString::fromUtf8(vl::RecognitionTexts::writeBackIncomplete(language).data());
        EXPECT_TRUE(w->tfStatus->text().startsWith(warning)) << w->tfStatus->text().toStdString();
        EXPECT_TRUE(w->statusIsWarning());
        // The warning itself fits the status line's width.
        EXPECT_LE(w->tfStatus->fontMetrics().horizontalAdvance(warning) + w->tfStatus->indent(), w->tfStatus->width());
        char name[64];
        std::snprintf(name, sizeof name, "recognition_write_back_refused_%d.png", language);
        EXPECT_TRUE(w->grab().toImage().save(artifact(name)));
    }
}

// A settings page that asked for the recognition gets the user back, with its
// own success status.
TEST_F(RecognitionApp, SettingsCallerGetsTheUserBack) {
    vl::sim::addHidHeadset(hub, 0x6400, {1, 0});
    c()->state().deviceTarget = 0x6400;
    c()->setDeviceRecognitionWithStatus_info_from(true, nullptr, vl::kModeDeviceSettingsSpeedDial);
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_EQ(page()->resultThreadRecognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(c()->mode(), vl::kModeDeviceSettingsSpeedDial);
    EXPECT_EQ(c()->getStrStatus(), vl::shell_texts::statusSuccess(vl::kModeDeviceSettingsSpeedDial, 0x6400, 0));
}

// The hand-over table, by calling page and firmware management mode.
TEST_F(RecognitionApp, HandOverByCaller) {
    struct Case {
        int caller;
        int usb;
        int mode;            // page shown afterwards
        std::string status;  // status line shown ("S": the worker's line)
        bool warning;
    };
    const int normal = 0x5623, managed = 0x5623 | vl::kFirmwareManagementBit;
    const Case cases[] = {
        {0, normal, vl::kModeFirmwareUpdate, "S", true},
        {5, normal, vl::kModeFirmwareUpdate, vl::shell_texts::statusSuccess(5, normal, 0), false},
        {5, managed, vl::kModeFirmwareUpdate, "S", true},
        {6, normal, vl::kModeFirmwareRestore, vl::shell_texts::statusSuccess(6, normal, 0), false},
        {6, managed, vl::kModeFirmwareRestore, "S", true},
        {7, normal, vl::kModeDeviceSettings, vl::shell_texts::statusSuccess(7, normal, 0), true},
        {7, managed, vl::kModeDeviceSettings, "S", true},
        {9, normal, vl::kModeDeviceSettingsSpeedDial, vl::shell_texts::statusSuccess(9, normal, 0), true},
        {107, managed, vl::kModeDeviceSettings, "S", true},
        // The page adds nothing to what the switch itself shows.
        {107, normal, vl::kModeDeviceSettings, vl::shell_texts::statusDefault(7, normal, 0), false},
        {42, normal, vl::kModeFirmwareUpdate, "S", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.caller);
        c()->setStatus_withWarning("before", false);
        c()->state().deviceTarget = 0x5623;
        c()->state().recognized = true;
        c()->state().usbStatus = k.usb;
        page()->setCallerMode(k.caller);
        page()->moveToCaller_withWarning("S", true);
        vl::test::processEvents();
        EXPECT_EQ(c()->mode(), k.mode);
        EXPECT_EQ(c()->window()->tfStatus->text().toStdString(), k.status);
        EXPECT_EQ(c()->statusWithWarning(), k.warning);
    }
}

TEST_F(RecognitionApp, InstructionIsInTheManagerLanguage) {
    c()->state().languageManager = 2;
    selectAndGoToRecognition();
    page()->setControls();
    EXPECT_TRUE(page()->tvInstruction()->toPlainText().contains(QStringLiteral("Schalten Sie Ihr Produkt aus")));
}

}  // namespace
