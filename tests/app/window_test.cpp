// The real window with the real pages, offscreen.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QThread>
#include <set>

#include "app/manager_update_worker.h"
#include "config/site_settings.h"
#include "app/ui/app_delegate.h"
#include "app/ui/device_selection_page.h"
#include "app/ui/main_window.h"
#include "app/ui/message_box.h"
#include "qt_test_env.h"
#include "sim/hid_sim.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

namespace {

QString artifact(const char* name) { return QStringLiteral(VL_TEST_ARTIFACTS "/") + QString::fromLatin1(name); }

// Distinct colours in a coarse sample of the picture: a blank window has one or two.
int distinctColours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        vl::test::qtApp();
        // Not about the self-update check: keep it from holding the window busy.
        vl::claimManagerUpdateCheck();
        delegate = std::make_unique<VIDADedozurezEreraraAppDelegate>(
            vl::makeApplicationPages, [](const QString&, const QStringList&) { return true; });
        delegate->applicationDidFinishLaunching();
        vl::test::processEvents();
    }
    VIDADedozurezEreraraAppController* c() { return delegate->appController(); }

    vl::test::ScopedDataFolder folder;
    std::unique_ptr<VIDADedozurezEreraraAppDelegate> delegate;
};

TEST_F(RealWindow, StartsOnDeviceSelection) {
    auto* w = c()->window();
    ASSERT_TRUE(w->isVisible());
    auto* page = qobject_cast<DeviceSelectionViewController*>(w->shownPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->deviceTargetSelected(), DeviceSelectionViewController::kDefaultTarget);
    EXPECT_EQ(page->btnNext()->text(), QStringLiteral("NEXT"));
    EXPECT_EQ(w->tfStatus->text(), QStringLiteral("Press NEXT to proceed."));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VOSTRELIN Bluetooth Device Manager"));

    QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("window_device_selection.png")));
    EXPECT_GT(distinctColours(shot), 8) << "the window looks blank";
}

TEST_F(RealWindow, NextOnSelectionCommitsTheDefaultTargetAndWaitsOnRecognition) {
    // The run Next starts searches an empty simulated hub and bus on virtual time.
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus usb{&*clock};
    usb.install();
    auto* page = qobject_cast<DeviceSelectionViewController*>(c()->window()->shownPage());
    ASSERT_NE(page, nullptr);
    page->btnNext()->click();
    EXPECT_EQ(c()->state().deviceTarget.load(), 0x5623);
    EXPECT_EQ(c()->mode(), vl::kModeDeviceRecognition);
    EXPECT_EQ(c()->pages().deviceRecognition->recognitionRunsStarted(), 0u) << "recognition waits for Next";
    c()->goNext();
    EXPECT_EQ(c()->pages().deviceRecognition->recognitionRunsStarted(), 1u);
    delegate.reset();  // joins the run while the simulated devices are still there
}

}  // namespace

namespace {

TEST_F(RealWindow, RecognisedStateOnTheUpdatePage) {
    auto* w = c()->window();
    c()->state().deviceTarget = 0x5623;
    KUVOBluetoothDeviceData r;
    r.setDeviceRecognized(0x5623);
    r.setDeviceName(std::string("VK46Y 1.2"));
    r.setDeviceVersionMajor(1);
    r.setDeviceVersionMinor(2);
    r.setDeviceSecondaryVersionType(2);
    r.setDeviceSecondaryVersion(3);
    c()->setData(r);
    c()->state().recognized = true;
    c()->state().usbStatus = 0x5623;
    // The page reads the firmware catalogue on entry and holds the window busy
    // meanwhile; a closed local port ends that read at once.
    vl::SiteSettings site = vl::siteSettings();
    const vl::SiteSettings saved = site;
    site.firmwareServerBase = site.firmwareServerBaseChina = "https://127.0.0.1:1/";
    vl::setSiteSettings(site);
    c()->setFirmwareUpdateWithStatus(true);
    vl::test::processEvents();
    ASSERT_EQ(c()->mode(), vl::kModeFirmwareUpdate);
    EXPECT_TRUE(c()->state().onProcessing.load()) << "the catalogue read runs";
    EXPECT_FALSE(w->btnDeviceSettings->isEnabled()) << "no navigation while it runs";
    const QDeadlineTimer deadline(10'000);
    while (c()->state().onProcessing.load() && !deadline.hasExpired()) {
        vl::test::processEvents();
        QThread::msleep(20);
    }
    vl::setSiteSettings(saved);
    ASSERT_FALSE(c()->state().onProcessing.load()) << "the catalogue read ended";
    vl::test::processEvents();
    EXPECT_EQ(w->lblProduct->text(), QStringLiteral("VK46Y"));
    EXPECT_EQ(w->lblVersion->text(), QStringLiteral("v1.2.3"));
    EXPECT_TRUE(w->btnFirmwareUpdate->isOn());
    EXPECT_TRUE(w->btnDeviceSettings->isEnabled());
    EXPECT_FALSE(w->btnFirmwareRestore->isVisible());
    EXPECT_EQ(w->btnDeviceSettings->geometry(), VIDADedozurezEreraraMainWindow::mainButtonSlot(3));
    EXPECT_EQ(w->tfStatus->text(), QStringLiteral("Ready for FIRMWARE UPDATE"));
    EXPECT_EQ(KUVOBluetoothMainButton::imageName(w->btnFirmwareUpdate->look()), QStringLiteral("23811633.png"));
    EXPECT_EQ(KUVOBluetoothMainButton::imageName(w->btnDeviceSelection->look()), QStringLiteral("238238238.png"));

    QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("window_recognised_update.png")));
    EXPECT_GT(distinctColours(shot), 8);
    // The pressed button's orange is on screen.
    const QRect b = w->btnFirmwareUpdate->geometry().translated(w->mainView->pos());
    EXPECT_EQ(QColor(shot.pixel(b.center().x(), b.top() + 6)), QColor(238, 116, 33));

    c()->state().onProcessing = true;
    c()->setControls();
    vl::test::processEvents();
    EXPECT_FALSE(w->btnDeviceSelection->isEnabled());
    EXPECT_EQ(KUVOBluetoothMainButton::imageName(w->btnDeviceSelection->look()), QStringLiteral("219219230.png"));
    EXPECT_EQ(w->lblProduct->text(), QStringLiteral("VK46Y")) << "the panel stays while a worker runs";
    c()->state().onProcessing = false;
}

}  // namespace

namespace {

TEST_F(RealWindow, SettingsHeaderAndDropDownList) {
    auto* w = c()->window();
    c()->state().deviceTarget = 0x5623;
    c()->state().recognized = true;
    c()->state().tabModel.set(vl::TabModel{3, {1, 2, 3}, 0});
    c()->setDeviceSettingsWithStatus(true);
    ASSERT_EQ(c()->mode(), vl::kModeDeviceSettings);
    EXPECT_TRUE(w->lblDetailTitlePagesFirstForeground->isVisible());
    EXPECT_EQ(w->lblDetailTitlePagesFirstForeground->text(), QStringLiteral("Basic"));
    EXPECT_EQ(w->lblDetailTitlePagesSecondForeground->text(), QStringLiteral("More..."));
    w->actSecondPage->trigger();  // Ctrl+2 opens the list
    vl::test::processEvents();
    EXPECT_TRUE(w->boxListTabsBox->isVisible());
    QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("window_settings_tab_list.png")));
    w->btnListTabs[2]->click();  // FM radio
    EXPECT_EQ(c()->mode(), vl::kModeDeviceSettingsSecond);
    EXPECT_FALSE(w->boxListTabsBox->isVisible());
    w->actNext->trigger();  // New Device
    EXPECT_EQ(c()->mode(), vl::kModeDeviceSelection);
}

}  // namespace

namespace {

TEST_F(RealWindow, WarningMessageBoxLooksFinished) {
    c()->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        "Writing the settings backup failed.\nGo on without a backup?", true, "Cancel", "OK", 3,
        vl::kPurposeSkipSettingsBackup);
    vl::test::processEvents();
    auto* box = c()->window()->sheetMessageBox;
    ASSERT_TRUE(box->isVisible());
    QImage shot = box->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("message_box_warning.png")));
    EXPECT_GT(distinctColours(shot), 4);
    c()->messageBoxCancel();
    EXPECT_FALSE(box->isVisible());
}

}  // namespace

namespace {

TEST_F(RealWindow, DeviceSelectionPageTargetsAndHints) {
    auto* page = static_cast<DeviceSelectionViewController*>(c()->pages().deviceSelection);
    EXPECT_EQ(page->managerUpdateChecksStarted(), 1) << "the start-up showing starts the update check";
    // A stored 0x4010 is no longer offered: 0x4D10 takes its place, in the controller too.
    c()->state().deviceTarget = 0x4010;
    c()->setDeviceSelection();
    EXPECT_EQ(page->deviceTargetSelected(), 0x4D10);
    EXPECT_EQ(c()->state().deviceTarget.load(), 0x4D10);
    EXPECT_EQ(page->managerUpdateChecksStarted(), 1) << "later showings never start it again";
    // Home commits the stored target unchanged.
    c()->state().deviceTarget = 0x5010;
    c()->setDeviceSelection();
    page->btnHome()->click();
    EXPECT_EQ(c()->state().deviceTarget.load(), 0x5010);
    EXPECT_EQ(c()->mode(), vl::kModeDeviceRecognition);
    c()->setDeviceSelection();
    c()->changeShortcuts();
    EXPECT_EQ(page->btnNext()->text(), QStringLiteral("[C]-▶"));
    EXPECT_TRUE(c()->window()->lblShortcutsKeys->isVisible());
    // The hidden product buttons' choice: 0x4010 again turns into 0x4D10.
    page->targetDeviceSelected(8);
    EXPECT_EQ(page->deviceTargetSelected(), 0x4D10);
    page->targetDeviceSelected(9);
    EXPECT_EQ(page->deviceTargetSelected(), 0x5010);
    page->targetDeviceSelected(99);
    EXPECT_EQ(page->deviceTargetSelected(), 0x4D10);
}

}  // namespace
