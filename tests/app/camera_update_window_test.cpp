// The camera product's update in the real window, offscreen: the worker runs
// against the simulated headset and card on virtual time, the page stops at
// the box whose OK ends the run, and that OK ends it as a finished update.
#include <gtest/gtest.h>

#include <fstream>

// The simulated devices before Qt: Qt's keyword macros would rewrite them.
#include "image_checks/image_builder.h"
#include "sim/camera_container.h"
#include "sim/camera_volume_sim.h"
#include "sim/csr_families.h"
#include "sim/hid_sim.h"
#include "sim/update_dfu_tap.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include "config/site_settings.h"
#include "core/manager_update_worker.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "qt_test_env.h"
#include "shell/app_delegate.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "update/engine/camera_handoff.h"
#include "update/pages/ui/update_page.h"

namespace {

QString artifact(const std::string& name) {
    return QStringLiteral(VL_TEST_ARTIFACTS "/") + QString::fromStdString(name);
}

std::vector<uint8_t> bytes(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 17 + seed);
    return out;
}

class CameraUpdateWindow : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        vl::test::qtApp();
        vl::claimManagerUpdateCheck();
        usb.install();
        // The headset 0x3020 on plain USB with firmware 4.3 (type 1, secondary 2),
        // its loader enumerating with code 0, and its card mounted.
        vl::sim::CsrHeadsetSpec spec;
        spec.usbCode = 0x3020;
        headset = vl::sim::makeCsrHeadset(spec);
        headset->setKey(0x02A4, {0x0102, 0x0403});
        headset->setLoaderCode(0);
        tap = std::make_shared<vl::sim::DfuTap>(usb, headset);
        vl::sim::DfuTap::plug(usb, tap);
        card = volumes.addCard(0x3020);
        card->mountNow();

        site_ = vl::siteSettings();
        vl::SiteSettings closed = site_;
        closed.firmwareServerBase = closed.firmwareServerBaseChina = "https://127.0.0.1:1/";
        vl::setSiteSettings(closed);

        delegate = std::make_unique<VIDADedozurezEreraraAppDelegate>(
            vl::makeApplicationPages, [](const QString&, const QStringList&) { return true; });
        delegate->applicationDidFinishLaunching();
        vl::test::processEvents();
    }
    void TearDown() override {
        vl::test::waitUntil([this] { return !c()->state().onProcessing.load(); });
        delegate.reset();  // joins the workers while the simulated devices are still there
        vl::setSiteSettings(site_);
    }
    VIDADedozurezEreraraAppController* c() { return delegate->appController(); }

    std::filesystem::path container() {
        const auto dfu =
            vl::test::buildDfuFile(std::string(*vl::productInternalName(0x3020)) + "#3020", bytes(4000, 3));
        const auto image = vl::sim::tarnelContainer(dfu, camera);
        const auto path = folder.path() / "tarnel.img";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), long(image.size()));
        return path;
    }

    vl::test::ScopedDataFolder folder;
    vl::sim::ScopedVirtualClock clock;
    vl::sim::UsbSimBus usb{&*clock};
    vl::sim::HidSimHub hub;
    vl::sim::CameraVolumeSim volumes;
    std::shared_ptr<vl::sim::CsrHeadset> headset;
    std::shared_ptr<vl::sim::DfuTap> tap;
    std::shared_ptr<vl::sim::CameraCard> card;
    std::vector<uint8_t> camera = bytes(6000, 9);
    vl::SiteSettings site_;
    std::unique_ptr<VIDADedozurezEreraraAppDelegate> delegate;
};

TEST_P(CameraUpdateWindow, PageStopsAtTheCameraBoxAndItsOkFinishesTheUpdate) {
    const int language = GetParam();
    auto* w = c()->window();
    c()->state().languageManager = language;
    c()->state().deviceTarget = 0x3020;
    c()->state().usbStatus = 0x3020;
    c()->state().recognized = true;
    KUVOBluetoothDeviceData r;
    r.setDeviceRecognized(0x3020);
    r.setDeviceName(std::string("TARNEL"));
    r.setDeviceVersionMajor(4);
    r.setDeviceVersionMinor(3);
    r.setDeviceSecondaryVersionType(1);
    r.setDeviceSecondaryVersion(2);
    c()->setData(r);
    c()->setFirmwareUpdateWithStatus(true);
    ASSERT_TRUE(vl::test::waitUntil([this] { return !c()->state().onProcessing.load(); }))
        << "the catalogue read ended";
    auto* page = dynamic_cast<UpdateViewController*>(c()->pages().firmwareUpdate);
    ASSERT_NE(page, nullptr);

    page->setFirmwareFile(container().string());
    page->updateFirmware();
    // The box asks for the camera's steps; the run is not over until its OK.
    // Opening it is queued to the main thread: it is on screen a little later.
    auto* box = w->sheetMessageBox;
    ASSERT_TRUE(vl::test::waitUntil([this, box] {
        return c()->messageBoxStatus() == vl::kPurposeEndCameraUpdate && box->isVisible();
    })) << w->tfStatus->text().toStdString();
    const std::string name(vl::productDisplayName(0x3020).value_or(""));
    EXPECT_EQ(box->tfMessageBox()->text().toStdString(),
              vl::TavkTexts::getMessageBoxSecondButton(0x3020, language, name).value_or(""));
    EXPECT_TRUE(box->btnMessageBoxOK()->isEnabled());
    EXPECT_EQ(box->btnMessageBoxOK()->text().toStdString(), vl::TavkTexts::tavk_string_ok_in(language));
    EXPECT_FALSE(box->btnMessageBoxCancel()->isEnabled()) << "no Cancel on this box";
    EXPECT_TRUE(c()->state().onProcessing.load());
    EXPECT_EQ(card->readFile(vl::kTarnelVolumeFileName), camera);
    EXPECT_EQ(headset->installedImage().size(), 4000u + 16 + 11) << "the DFU part, less its suffix, in the loader";
    // The page's timer shows the run's line and bar meanwhile.
    const QString processing = QString::fromStdString(std::string(
        vl::TavkTexts::tavk_status_processing_usb_in(vl::kModeFirmwareUpdate, 0x3020, language).value_or("")));
    EXPECT_TRUE(vl::test::waitUntil([&] {
        return w->tfStatus->text() == processing && page->piProcessing()->isVisibleTo(page);
    })) << w->tfStatus->text().toStdString();
    // The window with its box where it stands over the page.
    QImage shot = w->grab().toImage();
    {
        QPainter painter(&shot);
        const QPoint at = box->mapToGlobal(QPoint(0, 0)) - w->mapToGlobal(QPoint(0, 0));
        painter.drawImage(at, box->grab().toImage());
    }
    EXPECT_TRUE(shot.save(artifact("update_camera_box_3020_lang" + std::to_string(language) + ".png")));

    box->btnMessageBoxOK()->click();
    ASSERT_TRUE(vl::test::waitUntil([this] { return c()->mode() == vl::kModeDeviceRecognition; }))
        << "the page's timer took the confirmed run as finished";
    EXPECT_EQ(c()->messageBoxStatus(), 0);
}

// English, French, German, Japanese, Korean.
INSTANTIATE_TEST_SUITE_P(Languages, CameraUpdateWindow, ::testing::Values(0, 1, 2, 4, 5),
                         [](const auto& info) { return "lang" + std::to_string(info.param); });

}  // namespace
