// The two-step QCC update against the local HTTPS server: a headset on old
// firmware is taken through the intermediate image first when the image is
// newer than it, and not otherwise; an intermediate without sections is
// skipped; the intermediate's own failures carry its tags; and every fault of
// the download (a 404, a cut body, a stall, an image that fails its checks,
// an empty body, a redirect that leaves the base, an untrusted server) ends
// the run before anything is written, with a status line that says so.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "config/site_settings.h"
#include "https_server/https_test_server.h"
#include "link/hid_catalogue.h"
#include "qcc_run_fixture.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;

constexpr const char* kIntermediate3340 = "dmesta3-v1.3-build3-lp1.img";
constexpr const char* kIntermediate3420 = "DMESTA6R-v1.2-build3-lp1.img";

std::string asText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The image to write: two sections, record 0 carrying `major`.`minor`.
std::vector<SectionSpec> imageOfVersion(uint32_t major, uint32_t minor) {
    SectionSpec bt(qccPattern(2100, 1), 0, 1);
    bt.versions = std::array<uint32_t, 5>{major, minor, 0, 0, 0};
    return {bt, SectionSpec(qccPattern(1300, 2), 1, 2)};
}

// The intermediate image the server holds: two sections of its own.
std::vector<SectionSpec> intermediateSections() {
    return {SectionSpec(qccPattern(1500, 7), 0, 1), SectionSpec(qccPattern(800, 8), 1, 2)};
}

class QccIntermediate : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = &sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
    }
    void SetUp() override {
        ASSERT_TRUE(server_->running());
        server_->installSiteSettings();
        serve(kIntermediate3340, qccImageBytes(0x3340, intermediateSections()));
    }
    void TearDown() override { server_->installSiteSettings(); }

    static void serve(const std::string& name, const std::vector<uint8_t>& bytes) {
        server_->writeListFile(name, asText(bytes));
    }
    // GETs of `name` the server has seen so far.
    static int requestsFor(const std::string& name) {
        std::istringstream log(server_->requestLog());
        int n = 0;
        for (std::string line; std::getline(log, line);)
            n += line.rfind("GET ", 0) == 0 && line.find(name) != std::string::npos;
        return n;
    }

    // A run of `code` on firmware `major`.`minor` with an image of `image`.
    void runTwoStep(QccRun& r, uint16_t code, uint8_t major, uint8_t minor, const std::vector<SectionSpec>& image,
                    UpdateWorkerLimits limits = {}) {
        r.prepare(code, kModeFirmwareUpdate, {major, minor, 0, 0});
        const auto started = std::chrono::steady_clock::now();
        r.run(r.writeImage(code, image), limits);
        realMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    }

    static HttpsTestServer* server_;
    long long realMs = 0;
};
HttpsTestServer* QccIntermediate::server_ = nullptr;

void expectSuccess(const QccRun& r) {
    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateSuccess) << r.shared.status()[0];
    EXPECT_EQ(r.shared.updateProcessed.load(), 100);
}

// The image's sections as the headset holds them after the run.
std::vector<ExpectedBlock> imageBlocks(const std::vector<SectionSpec>& image) {
    std::vector<ExpectedBlock> out;
    for (const auto& s : image) out.push_back({uint8_t(s.id), s.data});
    return out;
}

// 0x3340 on 1.2 with an image of 1.5: the 1.3 intermediate is fetched from the
// default base and written section by section (each erased with 0, started,
// the headset back and its result read), then, 3 s later, the image.
TEST_F(QccIntermediate, OldHeadsetTakesTheIntermediateFirst) {
    const int before = requestsFor(kIntermediate3340);
    QccRun r;
    const auto image = imageOfVersion(1, 5);
    runTwoStep(r, 0x3340, 1, 2, image);
    expectSuccess(r);
    EXPECT_EQ(requestsFor(kIntermediate3340), before + 1);

    std::vector<ExpectedBlock> expected;
    for (const auto& s : intermediateSections()) expected.push_back({0, s.data});
    for (const auto& b : imageBlocks(image)) expected.push_back(b);
    EXPECT_EQ(QccRun::blocksOf(*r.unit), expected);
    EXPECT_EQ(r.unit->loaderStarts(), 4);
    EXPECT_EQ(r.count(QccDevice::MainUnit, cmd::kUpdateResult), 4);
    for (const auto& e : r.events) {
        if (e.command == cmd::kErase) {
            EXPECT_EQ(e.stage, kStageWriting);
            EXPECT_TRUE(e.backupExists);
        }
    }
    // The image's first erase comes at least 3 s after the intermediate's
    // last update result.
    const QccEvent* lastResult = nullptr;
    const QccEvent* imageErase = nullptr;
    for (const auto& e : r.events) {
        if (e.command == cmd::kUpdateResult && !imageErase) lastResult = &e;
        if (e.command == cmd::kErase && e.argument == 1) imageErase = &e;
    }
    ASSERT_TRUE(lastResult && imageErase);
    EXPECT_GE(imageErase->timeMs, lastResult->timeMs + 3000);
}

// Which headsets and images take the intermediate.
TEST_F(QccIntermediate, OnlyAnOldHeadsetWithANewerImageTakesIt) {
    const struct {
        const char* name;
        uint16_t code;
        uint8_t major, minor;  // the headset's firmware
        uint32_t imageMajor, imageMinor;
        bool intermediate;
    } cases[] = {
        {"ImageAtTheIntermediateVersion", 0x3340, 1, 2, 1, 3, false}, {"ImageOfAHigherMajor", 0x3340, 1, 2, 2, 0, true},
        {"HeadsetAlreadyThere", 0x3340, 1, 3, 1, 5, false},           {"HeadsetNewer", 0x3340, 2, 0, 3, 0, false},
        {"HeadsetAtTheThresholdOf3420", 0x3420, 1, 2, 2, 0, false},   {"OldHeadsetOf3420", 0x3420, 1, 1, 1, 3, true},
    };
    serve(kIntermediate3420, qccImageBytes(0x3420, intermediateSections()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = c.code == 0x3340 ? kIntermediate3340 : kIntermediate3420;
        const int before = requestsFor(file);
        QccRun r;
        const auto image = imageOfVersion(c.imageMajor, c.imageMinor);
        runTwoStep(r, c.code, c.major, c.minor, image);
        expectSuccess(r);
        EXPECT_EQ(requestsFor(file), before + (c.intermediate ? 1 : 0));
        EXPECT_EQ(r.unit->loaderStarts(), c.intermediate ? 4 : 2);
        const auto blocks = QccRun::blocksOf(*r.unit);
        ASSERT_GE(blocks.size(), 2u);
        EXPECT_EQ(std::vector<ExpectedBlock>(blocks.end() - 2, blocks.end()), imageBlocks(image));
    }
}

// An intermediate file without sections is skipped; the image is still written.
TEST_F(QccIntermediate, IntermediateWithoutSectionsIsSkipped) {
    serve(kIntermediate3340, qccImageBytes(0x3340, {}));
    QccRun r;
    const auto image = imageOfVersion(1, 5);
    runTwoStep(r, 0x3340, 1, 2, image);
    expectSuccess(r);
    EXPECT_EQ(QccRun::blocksOf(*r.unit), imageBlocks(image));
}

// The intermediate's own steps fail with its tags, and the image is never
// written after them.
TEST_F(QccIntermediate, IntermediateStepsCarryTheirTags) {
    const struct {
        const char* name;
        std::function<void(QccRun&)> arm;
        std::string tag;
    } cases[] = {
        {"Erase", [](QccRun& r) { r.unit->unplugAtErase = 0; }, "[u]"},
        {"ChunkNotTaken",
         [](QccRun& r) {
             auto trace = r.unit->onCommand;
             r.unit->onCommand = [&r, trace](const vl::sim::HidSimRequest& q) {
                 trace(q);
                 if (q.command == cmd::kErase) r.unit->injectFault(vl::sim::HidFault::FailWrite);
             };
         },
         "[u][1]"},
        {"ChunkStatus", [](QccRun& r) { r.unit->unplugAtCommand(cmd::kWriteChunk); }, "[u][2]"},
        {"Verify", [](QccRun& r) { r.unit->verifyFailAt = 1; }, "[u][3]"},
        {"Loader", [](QccRun& r) { r.unit->unplugAtCommand(cmd::kStartLoader); }, "[u][4]"},
        {"NotBack", [](QccRun& r) { r.unit->neverReturn = true; }, "[B][5]"},
        {"Result", [](QccRun& r) { r.unit->unplugAtCommand(cmd::kUpdateResult, 1); }, "[u][5]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QccRun r;
        r.prepare(0x3340, kModeFirmwareUpdate, {1, 2, 0, 0});
        c.arm(r);
        r.run(r.writeImage(0x3340, imageOfVersion(1, 5)));
        EXPECT_TRUE(r.shared.updateFinished.load());
        EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateFailed);
        EXPECT_EQ(r.shared.status()[0], r.failure(c.tag));
        for (const auto& e : r.events) EXPECT_FALSE(e.command == cmd::kErase && e.argument != 0) << "the image";
        EXPECT_EQ(r.unit->loaderOnUnverified(), 0);
    }
}

struct DownloadFault {
    const char* name;
    std::function<void(HttpsTestServer&)> arm;
    std::string reason;  // the status line's reason
};

void PrintTo(const DownloadFault& c, std::ostream* os) { *os << c.name; }

class QccIntermediateDownload : public QccIntermediate, public ::testing::WithParamInterface<DownloadFault> {};

// Each fault ends the run with result 1 and a status line that names it,
// within the download's bounds of real time, with nothing sent to the
// headset but what the opening needed and the link closed.
TEST_P(QccIntermediateDownload, EndsBeforeAnythingIsWrittenAndSaysWhy) {
    const DownloadFault& tc = GetParam();
    tc.arm(*server_);
    UpdateWorkerLimits limits;
    limits.downloadIdleMs = 1500;
    limits.downloadTotalMs = 8000;
    QccRun r;
    runTwoStep(r, 0x3340, 1, 2, imageOfVersion(1, 5), limits);

    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_EQ(r.shared.status()[0], r.withReason(tc.reason));
    EXPECT_NE(r.shared.updateProcessed.load(), 100);
    EXPECT_TRUE(r.unit->writes().empty()) << "nothing written to the headset";
    EXPECT_TRUE(r.unit->blocks().empty());
    EXPECT_EQ(r.hub.openHandles(), 0);
    EXPECT_LT(realMs, 15'000);
}

const DownloadFault kDownloadFaults[] = {
    {"NotFound", [](HttpsTestServer& s) { s.installSiteSettings("notfound"); }, "Cannot download firmware"},
    {"TruncatedBody", [](HttpsTestServer& s) { s.installSiteSettings("truncate"); }, "Cannot download firmware"},
    {"Stall", [](HttpsTestServer& s) { s.installSiteSettings("stall"); }, "Cannot connect to the server"},
    {"StallInTheBody", [](HttpsTestServer& s) { s.installSiteSettings("stallbody"); }, "Cannot connect to the server"},
    {"FailsItsChecks",
     [](HttpsTestServer& s) {
         auto sections = intermediateSections();
         sections[1].digest = std::array<uint8_t, 16>{};  // the second section's digest does not match
         s.writeListFile(kIntermediate3340, asText(qccImageBytes(0x3340, sections)));
     },
     "Firmware corrupted"},
    {"ForAnotherProduct",
     [](HttpsTestServer& s) {
         s.writeListFile(kIntermediate3340, asText(qccImageBytes(0x3341, intermediateSections())));
     },
     "Firmware corrupted"},
    {"EmptyBody", [](HttpsTestServer& s) { s.writeListFile(kIntermediate3340, ""); }, "Cannot download firmware"},
    {"RedirectLeavesTheBase",
     // A 302 from the base to the same name outside it, where the file is.
     [](HttpsTestServer& s) { s.installSiteSettings("redirect-https"); }, "Cannot download firmware"},
    {"RedirectToPlainHttp", [](HttpsTestServer& s) { s.installSiteSettings("redirect-http"); },
     "Cannot download firmware"},
    {"UntrustedServer",
     [](HttpsTestServer& s) {
         SiteSettings site = siteSettings();
         site.firmwareServerBase = s.untrustedBase();
         setSiteSettings(site);
     },
     "Cannot connect to the server"},
};

INSTANTIATE_TEST_SUITE_P(Faults, QccIntermediateDownload, ::testing::ValuesIn(kDownloadFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
