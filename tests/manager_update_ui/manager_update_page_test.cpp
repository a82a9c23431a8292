// The manager update page and the self-update check's timer in an offscreen
// window, against the local HTTPS server.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <chrono>

#include "app/page_fakes.h"
#include "app/qt_test_env.h"
#include "core/manager_update_worker.h"
#include "core/net/server_base.h"
#include "core/shell_texts.h"
#include "https_server/https_test_server.h"
#include "shell/app_controller.h"
#include "shell/main_window.h"
#include "shell/manager_update_page.h"

namespace vl {
namespace {

using test::HttpsTestServer;

// The first line offers v1.7 with a path relative to the server's base, which the tests expect to
// see joined to it. The second line has only a zero after the colon.
constexpr const char* kNewer =
    "VOSTRELINBluetoothDeviceManagerForLinux:v1.7:linux/VDM_1.7.tgz\r\n"
    "VOSTRELINBluetoothDeviceManagerForLinux:0\r\n";

// Each test gets a new controller whose manager update page is the real one, while its other pages
// come from the fakes. The page's two ways out of the program, opening an address and exiting, are
// replaced by hooks that only record the call.
class ManagerUpdatePageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::qtApp();
        server_ = &test::sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
    }
    void SetUp() override {
        ASSERT_TRUE(server_ && server_->running());
        // A fixed zone keeps the choice of server base from depending on the time zone of the
        // machine that runs the test.
        net::setTimeZoneSource([] { return std::string("Europe/Madrid"); });
        server_->installSiteSettings();
        // The check remembers outside this fixture that it has run. Without this reset, the first
        // check of a later test would be refused.
        resetManagerUpdateCheckForTesting();
        auto fakeFactory = pages_.factory();
        controller_ = std::make_unique<VIDADedozurezEreraraAppController>([this, fakeFactory] {
            PageSet p = fakeFactory();
            // The fake page is deleted before its slot is overwritten, and the pointer kept in
            // `pages_` is cleared so that it does not dangle.
            delete p.managerUpdate;
            pages_.managerUpdate = nullptr;
            p.managerUpdate = page_ = new ManagerUpdateViewController;
            return p;
        });
        controller_->awakeFromNib();
        test::processEvents();
        // `page_` is assigned inside the factory above, so the hooks can be set only once the
        // controller has built its pages.
        page_->setOpenUrlHook([this](const QString& url) {
            opened_.push_back(url.toStdString());
            return true;
        });
        page_->setExitHook([this] { ++exits_; });
    }
    void TearDown() override {
        controller_.reset();
        // The zone source and the check's mark outlive the fixture, so both are put back for
        // whatever test runs next.
        net::setTimeZoneSource({});
        resetManagerUpdateCheckForTesting();
    }

    // Runs the check as the selection page does and lets the 1-second timer
    // tick until it stops; returns the seconds it took.
    double runCheck(ManagerUpdateCheckRunner& runner, bool* refreshed) {
        ManagerUpdateCheck::Options o;
        // A stalled server is given up after 600 ms without data. The 5 s total is only the outer
        // bound.
        o.idleTimeoutMs = 600;
        o.totalTimeoutMs = 5'000;
        runner.setOptions(o);
        const auto start = std::chrono::steady_clock::now();
        // The callback writes through `refreshed` to a local of the calling test, which must
        // therefore live until the runner has stopped.
        EXPECT_TRUE(runner.checkManagerUpdate(controller_.get(), [refreshed] { *refreshed = true; }));
        // Read before `waitUntil` is entered, so the flag is seen while the check is still under
        // way.
        EXPECT_TRUE(controller_->state().onProcessing.load()) << "navigation is refused while the check runs";
        EXPECT_TRUE(test::waitUntil([&] { return !runner.running(); })) << "the check still runs";
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    static HttpsTestServer* server_;
    test::FakePages pages_;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller_;
    // Set by the page factory in `SetUp`.
    ManagerUpdateViewController* page_ = nullptr;
    std::vector<std::string> opened_;
    int exits_ = 0;
};
HttpsTestServer* ManagerUpdatePageTest::server_ = nullptr;

TEST_F(ManagerUpdatePageTest, NewerVersionShowsThePageAndYesOpensTheDownload) {
    server_->writeListFile("Software", kNewer);
    ManagerUpdateCheckRunner runner;
    bool refreshed = false;
    runCheck(runner, &refreshed);
    // `runCheck` only records a time-out and goes on, so the test stops here rather than judge a
    // half-finished check.
    ASSERT_FALSE(runner.running());
    EXPECT_TRUE(refreshed);
    EXPECT_FALSE(controller_->state().onProcessing.load());
    EXPECT_EQ(controller_->mode(), kModeManagerUpdate);
    EXPECT_EQ(controller_->currentDetailViewController(), page_);
    const std::string url = server_->base() + "linux/VDM_1.7.tgz";
    EXPECT_EQ(controller_->state().urlManagerUpdate.get(), url);

    const QString text = page_->tfInstruction()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("to v1.7?"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("v1.6.2 without updating"))) << text.toStdString();
    EXPECT_EQ(page_->btnYes()->text().toStdString(), shell_texts::yes(0));
    EXPECT_EQ(page_->btnNo()->text().toStdString(), shell_texts::no(0));
    EXPECT_TRUE(page_->btnReleaseNotes()->isHidden());
    EXPECT_FALSE(page_->btnReleaseNotes()->isEnabled());

    // The window is shown and its events handled first, so that the grabbed picture holds a
    // laid-out page.
    controller_->window()->show();
    test::processEvents();
    EXPECT_TRUE(
        controller_->window()->grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/manager_update_page.png")));
    page_->btnYes()->click();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], url);
    // Yes does two things: it opens the address once and then asks the program to exit.
    EXPECT_EQ(exits_, 1);

    // The check runs once per run.
    EXPECT_FALSE(runner.checkManagerUpdate(controller_.get(), {}));
    // A refused start must not leave the flag set, or navigation would stay refused with no check
    // running to clear it.
    EXPECT_FALSE(controller_->state().onProcessing.load());
}

TEST_F(ManagerUpdatePageTest, NoGoesOnToDeviceSelection) {
    server_->writeListFile("Software", kNewer);
    ManagerUpdateCheckRunner runner;
    bool refreshed = false;
    runCheck(runner, &refreshed);
    ASSERT_EQ(controller_->mode(), kModeManagerUpdate);
    // No changes only the mode: neither the open hook nor the exit hook may be called.
    page_->btnNo()->click();
    EXPECT_EQ(controller_->mode(), kModeDeviceSelection);
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(exits_, 0);
}

TEST_F(ManagerUpdatePageTest, NothingNewerStaysOnDeviceSelection) {
    // The three cases are a list whose v1.6 is not newer than the running version, a page that is
    // not found, and a server that stalls. All must end in the same state.
    for (const char* fault : {"", "notfound", "stall"}) {
        SCOPED_TRACE(fault);
        // The cases share one fixture, so the once-per-run mark and the mode are reset by hand to
        // give each the same start.
        resetManagerUpdateCheckForTesting();
        controller_->setDeviceSelection();
        server_->writeListFile("Software", "VOSTRELINBluetoothDeviceManagerForLinux:v1.6:linux/a.tgz\r\n\r\n");
        server_->installSiteSettings(fault);
        ManagerUpdateCheckRunner runner;
        bool refreshed = false;
        const double seconds = runCheck(runner, &refreshed);
        EXPECT_FALSE(runner.running()) << "the timer must not be left waiting";
        // The 600 ms idle limit plus the one-second ticks stay well under 4 s. If only the 5 s
        // total limit ended the stall, this would fail.
        EXPECT_LT(seconds, 4.0);
        EXPECT_TRUE(refreshed);
        EXPECT_FALSE(controller_->state().onProcessing.load());
        EXPECT_EQ(controller_->mode(), kModeDeviceSelection);
        EXPECT_EQ(controller_->state().managerLatestVersionMinor.load(), 6);
    }
}

TEST_F(ManagerUpdatePageTest, ShortcutHintsAndInstructionOfAnotherLanguage) {
    auto& st = controller_->state();
    // No check runs here: the version is put straight into the state and `setControls` builds the
    // text from it. The last part, being 0, is not shown, so 2, 0, 0 reads v2.0.
    st.managerLatestVersionMajor = 2;
    st.managerLatestVersionMinor = 0;
    st.managerLatestVersionSecondary = 0;
    st.languageManager = 2;  // German
    page_->setControls();
    const QString text = page_->tfInstruction()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("auf v2.0 aktualisieren"))) << text.toStdString();
    EXPECT_EQ(page_->btnYes()->text().toStdString(), shell_texts::yes(2));

    st.showShortcuts = true;
    page_->setShortcuts();
    EXPECT_EQ(page_->btnYes()->text(), QStringLiteral("[ENTER]"));
    EXPECT_EQ(page_->btnNo()->text(), QStringLiteral("[ESC]"));
    EXPECT_EQ(page_->btnReleaseNotes()->text(), QStringLiteral("[C]-[ENTER]"));
    // The hidden button gets its hint text too, but that must not make it visible.
    EXPECT_TRUE(page_->btnReleaseNotes()->isHidden());

    // Entering the page turns the hints off.
    page_->initializeObject();
    EXPECT_FALSE(st.showShortcuts.load());
    // With the hints off the label returns in the language still set in the state, not in the
    // default one.
    EXPECT_EQ(page_->btnNo()->text().toStdString(), shell_texts::no(2));
}

TEST_F(ManagerUpdatePageTest, YesWithoutAnAddressOpensNothing) {
    // With no address `okUpdate` skips the open hook, yet it still asks the program to exit.
    controller_->state().urlManagerUpdate.set({});
    page_->okUpdate();
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(exits_, 1);
}

}  // namespace
}  // namespace vl
