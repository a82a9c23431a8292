/*
 * Runs CatalogueWorker against a local HTTPS test server and checks the outcome it hands back for
 * the update and the restore page. Before each test, SetUp installs the site settings, fixes the
 * time zone and writes the Firmware and Revisions lists again, so a test may overwrite a list or
 * install a fault. Most tests build a request with the helpers and pass it to run(), which starts
 * the worker, polls the flag of the requesting page and returns the outcome. The last two drive
 * the worker directly, to cover its destruction in mid-read and a second start.
 */
#include "update/pages/catalogue_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "config/site_settings.h"
#include "core/net/server_base.h"
#include "core/texts/product_catalogue.h"
#include "https_server/https_test_server.h"

namespace vl {
namespace {

using test::HttpsTestServer;
using Clock = std::chrono::steady_clock;

constexpr int32_t kTarget = 0x4D10;

// Dereferences the lookup unchecked, so kTarget has to be a code that has a name; the catalogue
// lines below start with that name.
std::string productName() { return std::string(*productInternalName(kTarget)); }

KUVOBluetoothDeviceData deviceAt(int32_t major, int32_t minor) {
    KUVOBluetoothDeviceData r;
    r.setDeviceRecognized(kTarget);
    r.setDeviceVersionMajor(major);
    r.setDeviceVersionMinor(minor);
    return r;
}

// The device runs 3.0 while SetUp lists 3.1, so this request leads to an offered update unless a
// test changes one side.
CatalogueRequest updateRequest() {
    CatalogueRequest r;
    r.mode = kCatalogueModeUpdate;
    r.deviceTarget = kTarget;
    r.device = deviceAt(3, 0);
    r.languageFirmware = "German";
    return r;
}

// The device stays at 3.0; major and minor go into the backup alone, which is the version a
// restore looks up.
CatalogueRequest restoreRequest(int32_t major, int32_t minor) {
    CatalogueRequest r = updateRequest();
    r.mode = kCatalogueModeRestore;
    r.backup = deviceAt(major, minor);
    return r;
}

CatalogueWorker::Options quick() {
    CatalogueWorker::Options o;
    o.idleTimeoutMs = 800;
    o.totalTimeoutMs = 10'000;
    return o;
}

class CatalogueWorkerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = &test::sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
    }
    void SetUp() override {
        ASSERT_NE(server_, nullptr);
        ASSERT_TRUE(server_->running()) << server_->error();
        net::setTimeZoneSource([] { return std::string("Europe/Prague"); });
        server_->installSiteSettings();
        const std::string p = productName();
        // The first line has the highest version but another product's name, so it must not win.
        // The two 3.1 lines differ in language and file, and the short line adds build 12, which
        // gives the version {3, 1, 0, 12}.
        server_->writeListFile("Firmware", "OTHER:v9.9:other.img\r\n" + p + ":v3.1:English:fw/en.img\r\n" + p +
                                               ":v3.1:German:fw/de.img\r\n" + p + ":12\r\n");
        server_->writeListFile("Revisions", p + ":v1.0:old/r10.img\r\n" + p + ":v1.1:old/r11.img\r\n");
    }
    void TearDown() override { net::setTimeZoneSource({}); }

    // Runs the worker on its thread as the page does and waits for the page's end flag.
    CatalogueOutcome run(CatalogueRequest request, CatalogueWorker::Options options = quick()) {
        const bool updatePage = request.mode == kCatalogueModeUpdate;
        // The update page's state must fall from 1 to 0, the restore page's must still be 4 at the
        // end, so a write to the wrong flag shows.
        state_.store(updatePage ? 1 : 4);
        updateFinished_.store(false);
        CatalogueWorker worker;
        EXPECT_TRUE(worker.start(std::move(request), options, {&state_, &updateFinished_}));
        // Bounds a hang only: 30 s is well above the 10 s total limit of quick(), and running past
        // it fails the checks after the loop.
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < deadline) {
            if (updatePage ? state_.load(std::memory_order_acquire) == 0
                           : updateFinished_.load(std::memory_order_acquire)) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // There is no wait between flag and check: once the page sees its flag, the worker must
        // already count as finished and its outcome be readable.
        EXPECT_TRUE(worker.finished());
        // Only the page's own flag moves.
        EXPECT_EQ(state_.load(), updatePage ? 0 : 4);
        EXPECT_EQ(updateFinished_.load(), !updatePage);
        return worker.outcome();
    }

    static HttpsTestServer* server_;
    // The worker gets pointers to these two flags, so they live in the fixture and outlast the
    // worker inside run().
    std::atomic<int> state_{0};
    std::atomic<bool> updateFinished_{false};
};
HttpsTestServer* CatalogueWorkerTest::server_ = nullptr;

TEST_F(CatalogueWorkerTest, UpdatePageReadsTheLatestFirmwareAndDecides) {
    const CatalogueOutcome o = run(updateRequest());
    EXPECT_TRUE(o.replied);
    EXPECT_EQ(o.error, net::FetchError::None);
    EXPECT_EQ(o.httpStatus, 200);
    ASSERT_TRUE(o.lookup.found);
    EXPECT_EQ(o.lookup.version, (CatalogueVersion{3, 1, 0, 12}));
    // Variants keep the order of the list, English at 0 and German at 1; the lookup's own fileName
    // and url follow the selected one.
    ASSERT_EQ(o.lookup.variants.size(), 2u);
    EXPECT_EQ(o.lookup.selectedVariant, 1);  // the stored voice-prompt language
    EXPECT_EQ(o.lookup.fileName, "fw/de.img");
    EXPECT_EQ(o.lookup.url, server_->base() + "fw/de.img");
    EXPECT_EQ(o.lookup.variants[0].url, server_->base() + "fw/en.img");
    EXPECT_TRUE(o.newUpdateFound);
    EXPECT_TRUE(o.checkNewUpdate);
    EXPECT_NE(server_->requestLog().find("GET /vidadedozurezererara/Firmware"), std::string::npos);
}

TEST_F(CatalogueWorkerTest, UpToDateHeadsetIsOfferedNothing) {
    CatalogueRequest r = updateRequest();
    r.device = deviceAt(3, 1);
    // An equal version is not enough: for this product a lower build of the same version still
    // counts as older, so the build has to match the listed 12.
    r.device.setDeviceSecondaryVersion(12);
    const CatalogueOutcome o = run(r);
    EXPECT_TRUE(o.lookup.found);
    EXPECT_FALSE(o.newUpdateFound);
}

TEST_F(CatalogueWorkerTest, RestorePageFindsTheBackupsRevision) {
    CatalogueOutcome o = run(restoreRequest(1, 1));
    EXPECT_TRUE(o.restorePossible);
    EXPECT_EQ(o.lookup.url, server_->base() + "old/r11.img");
    EXPECT_NE(server_->requestLog().find("GET /vidadedozurezererara/Revisions"), std::string::npos);

    // 1.3 is not in the list. The reply still arrives, so replied and restorePossible part ways
    // here.
    o = run(restoreRequest(1, 3));
    EXPECT_TRUE(o.replied);
    EXPECT_FALSE(o.restorePossible);
}

TEST_F(CatalogueWorkerTest, MainlandTimeZoneReadsTheMainlandBase) {
    // The ordinary list still says 3.1, so reading 4.0 shows which base was used. No build line
    // follows, hence the 0 in the last field.
    server_->writeChinaListFile("Firmware", productName() + ":v4.0:cn/fw.img\r\n");
    net::setTimeZoneSource([] { return std::string("Asia/Urumqi"); });
    const CatalogueOutcome o = run(updateRequest());
    EXPECT_EQ(o.lookup.version, (CatalogueVersion{4, 0, 0, 0}));
    EXPECT_EQ(o.lookup.url, server_->chinaBase() + "cn/fw.img");
}

TEST_F(CatalogueWorkerTest, HostileCatalogueGivesNoAddressOffTheBase) {
    const std::string p = productName();
    // Each line names the right product and a version above the device's 3.0, but its path climbs
    // out of the folder or leads to another host. Such lines are dropped one by one, while the
    // reply itself still counts as received.
    server_->writeListFile("Firmware", p + ":v9.0:../../etc/passwd\r\n" + p + ":v9.0://evil.example/x.img\r\n" + p +
                                           ":v9.0:https://other/x.img\r\n");
    const CatalogueOutcome o = run(updateRequest());
    EXPECT_TRUE(o.replied);
    EXPECT_FALSE(o.lookup.found);
    EXPECT_TRUE(o.lookup.url.empty());
    EXPECT_FALSE(o.newUpdateFound);
}

// Every failure ends the read with no reply: fields cleared, nothing offered,
// the end flag written.
TEST_F(CatalogueWorkerTest, FailuresEndAsNoReply) {
    struct Case {
        const char* fault;
        net::FetchError error;
    };
    const Case cases[] = {
        {"notfound", net::FetchError::HttpStatus},
        {"truncate", net::FetchError::Truncated},
        {"stall", net::FetchError::Timeout},
        {"stallbody", net::FetchError::Timeout},
        {"redirect-http", net::FetchError::RedirectRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        server_->installSiteSettings(c.fault);
        for (int mode : {kCatalogueModeUpdate, kCatalogueModeRestore}) {
            const auto started = Clock::now();
            const CatalogueOutcome o = run(mode == kCatalogueModeUpdate ? updateRequest() : restoreRequest(1, 1));
            // 8 s is below the 10 s total limit, so a stalled read has to end through the 800 ms
            // idle limit.
            EXPECT_LT(Clock::now() - started, std::chrono::seconds(8));
            EXPECT_FALSE(o.replied);
            EXPECT_EQ(o.error, c.error);
            EXPECT_FALSE(o.lookup.found);
            EXPECT_EQ(o.lookup.version, CatalogueVersion{});
            EXPECT_TRUE(o.lookup.fileName.empty());
            EXPECT_FALSE(o.newUpdateFound);
            EXPECT_FALSE(o.restorePossible);
        }
    }
}

TEST_F(CatalogueWorkerTest, NonAsciiReplyListsNothing) {
    server_->installSiteSettings("nonascii");
    // Unlike the failures above, the transfer succeeds here, so replied is true; it is the text
    // that yields no entry.
    const CatalogueOutcome o = run(updateRequest());
    EXPECT_TRUE(o.replied);
    EXPECT_FALSE(o.lookup.found);
    EXPECT_FALSE(o.newUpdateFound);
}

TEST_F(CatalogueWorkerTest, OversizedReplyIsRefused) {
    // Ten bytes past the limit, so the size decides and the result is an error, not an empty
    // lookup.
    server_->writeListFile("Firmware", std::string(kCatalogueMaxBytes + 10, '#'));
    const CatalogueOutcome o = run(updateRequest());
    EXPECT_FALSE(o.replied);
    EXPECT_EQ(o.error, net::FetchError::TooLarge);
}

TEST_F(CatalogueWorkerTest, UntrustedCertificateIsNoReply) {
    SiteSettings s = siteSettings();
    s.firmwareServerBase = server_->untrustedBase();
    setSiteSettings(s);
    const CatalogueOutcome o = run(updateRequest());
    EXPECT_FALSE(o.replied);
    EXPECT_EQ(o.error, net::FetchError::Certificate);
    EXPECT_FALSE(o.lookup.found);
}

TEST_F(CatalogueWorkerTest, StoppingThePageEndsAStalledRead) {
    server_->installSiteSettings("stall");
    CatalogueWorker::Options slow;
    // The idle limit is far above the 5 s checked below, so the early end has to come from the
    // destructor and not from a timeout.
    slow.idleTimeoutMs = 60'000;
    slow.totalTimeoutMs = 0;
    const std::string stalled = "GET /_fault/stall/" + std::string(HttpsTestServer::kFolder) + "Firmware";
    // The server is shared and its log may hold the same request from an earlier test, so the wait
    // below is for one beyond this count.
    const std::size_t seen = server_->requestCount(stalled);
    const auto started = Clock::now();
    state_.store(1);
    {
        CatalogueWorker worker;
        ASSERT_TRUE(worker.start(updateRequest(), slow, {&state_, &updateFinished_}));
        EXPECT_FALSE(worker.start(updateRequest(), slow));  // one read at a time
        ASSERT_TRUE(server_->waitForRequest(stalled, seen)) << server_->requestLog();
        EXPECT_FALSE(worker.finished());
    }  // the destructor cancels and joins
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    // The end flag is written after a cancelled read too; a page waiting for 0 would otherwise
    // wait on.
    EXPECT_EQ(state_.load(), 0);
}

TEST_F(CatalogueWorkerTest, WorkerCanBeStartedAgainAfterItsEnd) {
    CatalogueWorker worker;
    ASSERT_TRUE(worker.start(updateRequest(), quick()));
    worker.wait();
    EXPECT_TRUE(worker.finished());
    EXPECT_TRUE(worker.outcome().lookup.found);
    // No flags are passed in this test, so wait() marks the end. The second outcome must replace
    // the first: the 1.0 revision's file, not the firmware found before.
    ASSERT_TRUE(worker.start(restoreRequest(1, 0), quick()));
    worker.wait();
    EXPECT_TRUE(worker.outcome().restorePossible);
    EXPECT_EQ(worker.outcome().lookup.fileName, "old/r10.img");
}

}  // namespace
}  // namespace vl
