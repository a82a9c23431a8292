/*
 * Runs the manager update check against an HTTPS test server and judges it by whether it offers an
 * update and which version it publishes. Most tests write a list, choose a base or fault through
 * the site settings, start the worker, wait for its thread to end and only then read the result.
 * Site settings and the time zone source outlive a single test, so the fixture sets both afresh
 * before each one. A published 1.6.2 is the preset that remains when no list was accepted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/manager_update_worker.h"
#include "core/net/server_base.h"
#include "https_server/https_test_server.h"

namespace vl {
namespace {

using test::HttpsTestServer;

// Reads as 1.7.0, which is above 1.6.2, so wherever this list is served and no offer follows, the
// reply itself was refused and not merely found too old.
constexpr const char* kNewer =
    "VOSTRELINBluetoothDeviceManagerForLinux:v1.7:linux/VDM_1.7.tgz\r\n"
    "VOSTRELINBluetoothDeviceManagerForLinux:0\r\n";

class ManagerUpdateCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = &test::sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
    }
    // The fixed zone keeps the check off the mainland base whatever the host's own zone is.
    // Installing the settings again drops a fault or untrusted base left by the test before.
    void SetUp() override {
        ASSERT_TRUE(server_ && server_->running());
        net::setTimeZoneSource([] { return std::string("Europe/Berlin"); });
        server_->installSiteSettings();
    }
    void TearDown() override { net::setTimeZoneSource({}); }

    // Runs the worker on its thread and polls it as the page's timer does.
    struct Outcome {
        bool terminated = false;
        bool offer = false;
        ManagerVersion published;
        std::chrono::milliseconds took{};
    };
    // When the worker does not end within 10 s, the outcome keeps its defaults, so offer is false
    // there too; assert terminated before trusting a refusal.
    static Outcome runCheck(ManagerUpdateCheck::Options options = quickOptions()) {
        ManagerUpdateCheck check;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_TRUE(check.start(options));
        Outcome out;
        while (std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
            if (check.threadTerminated()) {
                out.terminated = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        out.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        // The result is read only once the thread has ended, so it can't be seen half written.
        if (out.terminated) {
            out.offer = check.goManagerUpdate();
            out.published = check.published();
        }
        return out;
    }
    // The idle limit of 600 ms should end a stalled reply well inside the 4 s the server cases
    // allow. The 5 s total limit lies above that bound, so a stall ended only by the total limit
    // fails the test.
    static ManagerUpdateCheck::Options quickOptions() {
        ManagerUpdateCheck::Options o;
        o.idleTimeoutMs = 600;
        o.totalTimeoutMs = 5'000;
        return o;
    }
    static HttpsTestServer* server_;
};
HttpsTestServer* ManagerUpdateCheckTest::server_ = nullptr;

struct ServerCase {
    const char* name;
    const char* list;   // the "Software" list served
    const char* fault;  // the server's fault for the request
    bool offer;
    int32_t major, minor, secondary;
};

class ManagerUpdateServerTest : public ManagerUpdateCheckTest, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(ManagerUpdateServerTest, OffersOnlyANewerVersionThatArrivedWhole) {
    const auto& c = GetParam();
    server_->writeListFile("Software", c.list);
    server_->installSiteSettings(c.fault);
    const Outcome out = runCheck();
    ASSERT_TRUE(out.terminated) << "the worker must end by itself";
    EXPECT_LT(out.took, std::chrono::seconds(4));
    EXPECT_EQ(out.offer, c.offer);
    EXPECT_EQ(out.published.major, c.major);
    EXPECT_EQ(out.published.minor, c.minor);
    EXPECT_EQ(out.published.secondary, c.secondary);
    // The list holds a path relative to the base, so the address expected is that of the base for
    // this fault followed by the path.
    if (c.offer) {
        EXPECT_EQ(out.published.downloadUrl, server_->base(c.fault) + "linux/VDM_1.7.tgz");
    }
}

// In "Older" the blank second line gives no secondary number, so the preset 2 stays and 1.5.2 is
// published. The cases from "NotFoundPage" on all serve the newer list and still expect 1.6.2,
// which shows that a reply with a fault is dropped whole.
INSTANTIATE_TEST_SUITE_P(
    Server, ManagerUpdateServerTest,
    ::testing::Values(ServerCase{"Newer", kNewer, "", true, 1, 7, 0},
                      ServerCase{"Equal",
                                 "VOSTRELINBluetoothDeviceManagerForLinux:v1.6:linux/VDM_1.6.tgz\r\n"
                                 "VOSTRELINBluetoothDeviceManagerForLinux:2\r\n",
                                 "", false, 1, 6, 2},
                      ServerCase{"Older", "VOSTRELINBluetoothDeviceManagerForLinux:v1.5:linux/VDM_1.5.tgz\r\n\r\n", "",
                                 false, 1, 5, 2},
                      ServerCase{"Malformed", "<html>VOSTRELINBluetoothDeviceManagerForLinux v1.9</html>", "", false, 1,
                                 6, 2},
                      ServerCase{"NotFoundPage", kNewer, "notfound", false, 1, 6, 2},
                      ServerCase{"TruncatedList", kNewer, "truncate", false, 1, 6, 2},
                      ServerCase{"NonAsciiList", kNewer, "nonascii", false, 1, 6, 2},
                      ServerCase{"RedirectToPlainHttp", kNewer, "redirect-http", false, 1, 6, 2},
                      ServerCase{"Stall", kNewer, "stall", false, 1, 6, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerUpdateCheckTest, AsksForTheListPastEveryCache) {
    server_->writeListFile("Software", kNewer);
    ASSERT_TRUE(runCheck().offer);
    const std::string log = server_->requestLog();
    // The shared server's log may hold requests of earlier tests, so the search runs from the end
    // to find the latest one.
    const auto at = log.rfind("GET /vidadedozurezererara/Software");
    ASSERT_NE(at, std::string::npos) << log;
    const std::string request = log.substr(at, log.find("\n\n", at) - at);
    EXPECT_NE(request.find("Cache-Control: no-cache"), std::string::npos) << request;
}

TEST_F(ManagerUpdateCheckTest, UntrustedCertificateIsRefused) {
    server_->writeListFile("Software", kNewer);
    SiteSettings s = siteSettings();
    s.firmwareServerBase = server_->untrustedBase();
    setSiteSettings(s);
    const Outcome out = runCheck();
    ASSERT_TRUE(out.terminated);
    EXPECT_FALSE(out.offer);
    EXPECT_EQ(out.published.minor, 6);
}

TEST_F(ManagerUpdateCheckTest, MainlandTimeZoneUsesTheMainlandBase) {
    server_->writeListFile("Software", "VOSTRELINBluetoothDeviceManagerForLinux:v1.6:linux/a.tgz\r\n\r\n");
    server_->writeChinaListFile("Software", "VOSTRELINBluetoothDeviceManagerForLinux:v1.8:linux/cn.tgz\r\n\r\n");
    net::setTimeZoneSource([] { return std::string("Asia/Shanghai"); });
    const Outcome out = runCheck();
    ASSERT_TRUE(out.offer);
    EXPECT_EQ(out.published.minor, 8);
    EXPECT_EQ(out.published.downloadUrl, server_->chinaBase() + "linux/cn.tgz");
}

TEST_F(ManagerUpdateCheckTest, StallEndsWithinTheTimeOutAndTheObjectCanBeDroppedAnyTime) {
    server_->installSiteSettings("stall");
    const std::string stalled = "GET /_fault/stall/" + std::string(HttpsTestServer::kFolder) + "Software";
    // The "Stall" server case sends this same request to the shared server, so the wait below has
    // to look past those already counted.
    const std::size_t seen = server_->requestCount(stalled);
    const auto started = std::chrono::steady_clock::now();
    {
        ManagerUpdateCheck check;
        ManagerUpdateCheck::Options o;  // the real 15 s: destruction must not wait for it
        ASSERT_TRUE(check.start(o));
        ASSERT_TRUE(server_->waitForRequest(stalled, seen)) << server_->requestLog();
        EXPECT_FALSE(check.threadTerminated());
        // The worker is still held by the stalled reply here, which is what makes this second
        // start a refused one.
        EXPECT_FALSE(check.start(o)) << "one worker at a time";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}

}  // namespace
}  // namespace vl
