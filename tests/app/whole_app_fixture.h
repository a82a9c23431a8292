#pragma once
// The whole application, offscreen, against simulated headsets: the delegate
// with every page, the workers' waits on a virtual clock while the pages'
// timers run in real time, a private data folder, and a firmware catalogue
// that cannot be reached (a closed local port ends the page's read at once).
//
//   class MyPageTest : public vl::test::WholeApp { ... };
//   TEST_F(MyPageTest, X) { auto unit = vl::sim::addMeshHeadset(hub, ...); ... c()->...; }
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <string>

#include "app/qt_test_env.h"
#include "config/site_settings.h"
#include "core/manager_update_worker.h"
#include "shell/app_delegate.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "sim/hid_sim.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"
#include "update/pages/ui/update_page.h"

namespace vl::test {

// The interface languages whose screenshots are looked at by eye.
struct ShotLanguage {
    int language;
    const char* name;
    const char* shot;
};
inline constexpr ShotLanguage kShotLanguages[] = {
    {0, "English", "en"}, {1, "French", "fr"}, {2, "German", "de"}, {4, "Japanese", "ja"}, {5, "Korean", "ko"}};

class WholeApp : public ::testing::Test {
protected:
    void SetUp() override {
        qtApp();
        usb.install();
        claimManagerUpdateCheck();
        saved = siteSettings();
        SiteSettings site = saved;
        site.firmwareServerBase = site.firmwareServerBaseChina = "https://127.0.0.1:1/";
        setSiteSettings(site);
        delegate = std::make_unique<VIDADedozurezEreraraAppDelegate>(
            makeApplicationPages, [](const QString&, const QStringList&) { return true; });
        delegate->applicationDidFinishLaunching();
        processEvents();
    }
    void TearDown() override {
        delegate.reset();
        setSiteSettings(saved);
    }

    VIDADedozurezEreraraAppController* c() { return delegate->appController(); }
    UpdateViewController* updatePage() { return static_cast<UpdateViewController*>(c()->pages().firmwareUpdate); }
    VIDADedozurezEreraraMessageBox* box() { return c()->window()->sheetMessageBox; }

    // Runs the main loop until `done` holds (see waitUntil), then lets what
    // the last tick queued land.
    template <typename F>
    bool waitFor(F done) {
        const bool held = waitUntil(done);
        processEvents();
        return held && done();
    }
    void showInLanguage(const ShotLanguage& l) {
        c()->state().languageManager = l.language;
        c()->state().strLanguageManager.set(l.name);
        c()->setControls();
    }
    bool idleOnTheUpdatePage() {
        return c()->mode() == kModeFirmwareUpdate && !c()->state().onProcessing.load() &&
               updatePage()->state() == UpdateViewController::kIdle;
    }
    // The window into the test artifacts, with the message box drawn where
    // it stands over it when one is up.
    void screenshot(const std::string& name) {
        QPixmap shot = c()->window()->grab();
        if (box()->isVisible()) {
            QPainter p(&shot);
            p.drawPixmap(c()->window()->mapFromGlobal(box()->mapToGlobal(QPoint(0, 0))), box()->grab());
        }
        EXPECT_TRUE(shot.toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/") + QString::fromStdString(name)));
    }

    vl::sim::ScopedVirtualClock clock;  // the workers' waits are virtual, the pages' timers real
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus usb{&*clock};
    ScopedDataFolder folder;
    SiteSettings saved;
    std::unique_ptr<VIDADedozurezEreraraAppDelegate> delegate;
};

}  // namespace vl::test
