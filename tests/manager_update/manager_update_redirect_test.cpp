// The manager's version list refuses a redirect out of the server's folder:
// to another host, or to a path outside the base on the same host, although a
// list offering a newer manager waits where the redirect leads.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/manager_update_worker.h"
#include "core/net/server_base.h"
#include "https_server/https_test_server.h"

namespace vl {
namespace {

using test::HttpsTestServer;

constexpr const char* kNewer =
    "VOSTRELINBluetoothDeviceManagerForLinux:v1.7:linux/VDM_1.7.tgz\r\n"
    "VOSTRELINBluetoothDeviceManagerForLinux:0\r\n";

struct RedirectCase {
    const char* name;
    const char* fault;  // "" for the plain base: the list is read and offers 1.7
    bool offer;
};

class ManagerUpdateRedirects : public ::testing::TestWithParam<RedirectCase> {
protected:
    void SetUp() override {
        server_ = &test::sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
        net::setTimeZoneSource([] { return std::string("Europe/Berlin"); });
        server_->writeListFile("Software", kNewer);
        server_->writeFile(std::string("elsewhere/") + std::string(HttpsTestServer::kFolder) + "Software", kNewer);
    }
    void TearDown() override {
        server_->installSiteSettings();
        net::setTimeZoneSource({});
    }
    HttpsTestServer* server_ = nullptr;
};

TEST_P(ManagerUpdateRedirects, OfferOnlyWhatTheBaseItselfServes) {
    const RedirectCase& c = GetParam();
    server_->installSiteSettings(c.fault);
    ManagerUpdateCheck::Options options;
    options.idleTimeoutMs = 2'000;
    options.totalTimeoutMs = 10'000;
    ManagerUpdateCheck check;
    ASSERT_TRUE(check.start(options));
    // The worker ends by itself within its own bound; wait for that end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!check.threadTerminated() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(check.threadTerminated());
    EXPECT_EQ(check.goManagerUpdate(), c.offer);
    EXPECT_EQ(check.published().minor, c.offer ? 7 : 6);
}

INSTANTIATE_TEST_SUITE_P(Redirects, ManagerUpdateRedirects,
                         ::testing::Values(RedirectCase{"PlainBase", "", true},
                                           RedirectCase{"ToAnotherHost", "redirect-host", false},
                                           RedirectCase{"OutOfTheBase", "redirect-outside", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl
