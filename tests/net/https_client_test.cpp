/*
 * Runs the HTTPS client against a local server whose misbehaviour is picked by the base address a
 * test asks for. `fetch` returns a body in memory, `downloadToFile` writes through a temporary
 * file beside its target, and `AsyncDownload` does such a download in the background while the
 * test polls it. The tests check the error reported for each fault and also what is left behind:
 * no partial body, no stray file, an earlier file untouched. The server, its files and the site
 * settings are shared by the whole suite, so a test that changes the settings has to put them
 * back.
 */
#include "core/net/https_client.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "https_server/https_test_server.h"

namespace vl::net {

// Makes a failed comparison print the error's name. It stands outside the unnamed namespace so
// that gtest can find it by the argument's type.
std::ostream& operator<<(std::ostream& out, FetchError e) { return out << fetchErrorName(e); }

namespace {

using test::HttpsTestServer;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a missing download shows up as a mismatch.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A body of `n` bytes that is not the same byte over and over, so a reordered
// or shifted transfer is caught.
std::string patterned(size_t n) {
    std::string s(n, '\0');
    // The first bytes are 0, 131 and 6. The product alone would repeat every 256 bytes; the added
    // `i / 251` breaks that, so byte 256 is 1 where byte 0 is 0, and a shift by a whole block is
    // noticed.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
    return s;
}

RequestOptions quick() {
    RequestOptions o;
    // Short limits keep failing cases quick. The idle limit counts the time without data, the
    // total limit the whole transfer.
    o.idleTimeoutMs = 700;
    o.totalTimeoutMs = 10'000;
    return o;
}

// For a case that waits for a stall to be seen as one: the server stalls for
// 20 s, so a short idle time-out tells the fault as surely and sooner.
RequestOptions forStall(FetchError expected) {
    RequestOptions o = quick();
    // Only cases that expect a time-out get the shorter limit. The others keep 700 ms, so a slow
    // moment is less likely to hide the fault they are about.
    if (expected == FetchError::Timeout) o.idleTimeoutMs = 250;
    return o;
}

// Files in `folder` whose names begin with `stem`.
std::vector<std::string> filesStartingWith(const std::filesystem::path& folder, const std::string& stem) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const auto name = e.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Temporary names begin with the target's name, so they are counted as well.
        if (name.rfind(stem, 0) == 0) names.push_back(name);
    }
    return names;
}

class HttpsClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = &test::sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
        server_->installSiteSettings();
        server_->writeListFile("Software", "VOSTRELINBluetoothDeviceManagerForMAC:v1.7:mac/manager.dmg\r\n");
        // The size matters to the body limit tests, which use 100,000 and exactly 200,000 as
        // bounds.
        server_->writeListFile("image.bin", patterned(200'000));
    }
    void SetUp() override {
        ASSERT_NE(server_, nullptr);
        ASSERT_TRUE(server_->running());
        // The folder is not emptied between tests, so each test needs file names of its own.
        out_ = server_->root() / "downloads";
        std::filesystem::create_directories(out_);
    }
    static HttpsTestServer* server_;
    std::filesystem::path out_;
};
HttpsTestServer* HttpsClientTest::server_ = nullptr;

TEST_F(HttpsClientTest, FetchesABodyWithTheServersCertificateTrusted) {
    FetchResult r = fetch(server_->base() + "Software", quick());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_EQ(r.body, "VOSTRELINBluetoothDeviceManagerForMAC:v1.7:mac/manager.dmg\r\n");
}

// The two requests carry different queries only so that each can be found in the server's log.
TEST_F(HttpsClientTest, ReloadPolicyAsksIntermediateCachesToRevalidate) {
    RequestOptions o = quick();
    o.cache = CachePolicy::ReloadIgnoringAllCaches;
    ASSERT_TRUE(fetch(server_->base() + "Software?reload", o).ok());
    o.cache = CachePolicy::IgnoreLocalCache;
    ASSERT_TRUE(fetch(server_->base() + "Software?local", o).ok());

    const std::string log = server_->requestLog();
    const auto reload = log.find("GET /vidadedozurezererara/Software?reload");
    const auto local = log.find("GET /vidadedozurezererara/Software?local");
    ASSERT_NE(reload, std::string::npos);
    ASSERT_NE(local, std::string::npos);
    // Cuts out one request, up to the blank line that ends it in the log, so that a header sent
    // with the other request is not taken for this one's.
    const std::string reloadRequest = log.substr(reload, log.find("\n\n", reload) - reload);
    const std::string localRequest = log.substr(local, log.find("\n\n", local) - local);
    EXPECT_NE(reloadRequest.find("Cache-Control: no-cache"), std::string::npos) << reloadRequest;
    // The second policy concerns only the local cache, so the request must carry no such header at
    // all.
    EXPECT_EQ(localRequest.find("Cache-Control"), std::string::npos) << localRequest;
}

// `name` becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. `fault` selects the server's behaviour and `expected` also decides the idle limit
// through `forStall`.
struct FaultCase {
    const char* name;
    const char* fault;
    FetchError expected;
};

class HttpsClientFaultTest : public HttpsClientTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(HttpsClientFaultTest, FetchReportsTheFaultAndReturnsNoBody) {
    const auto& c = GetParam();
    const auto started = std::chrono::steady_clock::now();
    FetchResult r = fetch(server_->base(c.fault) + "image.bin", forStall(c.expected));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(r.error, c.expected) << fetchErrorName(r.error) << ": " << r.message;
    // For the truncated and the half-stalled body some bytes may have arrived before the failure;
    // they must not be handed to the caller.
    EXPECT_TRUE(r.body.empty());
    // Stalls end through the idle time-out, far before the server's 20 s stall.
    EXPECT_LT(took, std::chrono::seconds(5));
}

// Different faults may share an error: a stall before the reply and one inside the body are both
// time-outs, and a redirect to plain HTTP is refused just like an endless chain of them.
INSTANTIATE_TEST_SUITE_P(Faults, HttpsClientFaultTest,
                         ::testing::Values(FaultCase{"NotFoundPage", "notfound", FetchError::HttpStatus},
                                           FaultCase{"TruncatedBody", "truncate", FetchError::Truncated},
                                           FaultCase{"StallBeforeReply", "stall", FetchError::Timeout},
                                           FaultCase{"StallInsideBody", "stallbody", FetchError::Timeout},
                                           FaultCase{"RedirectToPlainHttp", "redirect-http",
                                                     FetchError::RedirectRefused},
                                           FaultCase{"EndlessRedirects", "redirect-loop", FetchError::RedirectRefused}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpsClientTest, NotFoundCarriesTheStatus) {
    FetchResult r = fetch(server_->base() + "NoSuchList", quick());
    EXPECT_EQ(r.error, FetchError::HttpStatus);
    // The status stays available although the fetch failed, so a caller can tell which reply it
    // was.
    EXPECT_EQ(r.httpStatus, 404);
}

TEST_F(HttpsClientTest, RedirectWithinHttpsIsFollowed) {
    FetchResult r = fetch(server_->base("redirect-https") + "Software", quick());
    ASSERT_TRUE(r.ok()) << r.message;
    // Checks the start of the list itself, which shows that the body comes from the redirect's
    // target and not from the redirecting reply.
    EXPECT_EQ(r.body.substr(0, 10), "VOSTRELINB");
}

// A transfer told to stay under a base ends when a redirect leaves it, for a
// body and for an empty one alike; one that stays under it is followed.
TEST_F(HttpsClientTest, RedirectOutsideTheBaseIsRefusedWhenAsked) {
    // A reply without a single body byte shows that the refusal does not depend on data arriving.
    server_->writeListFile("empty.bin", "");
    for (const char* file : {"Software", "empty.bin"}) {
        SCOPED_TRACE(file);
        RequestOptions o = quick();
        // First the bound is the redirecting folder itself, which the target leaves. Below, the
        // bound is the server's root, which holds both ends of the same redirect, so it is
        // followed.
        o.stayUnder = server_->base("redirect-https");
        FetchResult r = fetch(o.stayUnder + file, o);
        EXPECT_EQ(r.error, FetchError::RedirectRefused) << r.message;
        EXPECT_TRUE(r.body.empty());
        o.stayUnder = server_->url("");
        r = fetch(server_->base("redirect-https") + file, o);
        EXPECT_TRUE(r.ok()) << r.message;
    }
}

// A redirect out of the base is judged by its Location before it is followed:
// the other host, or the path outside the base, is never asked. Without the
// base the same redirects are followed, so the base is what refuses them.
TEST_F(HttpsClientTest, RedirectOutOfTheBaseIsRefusedBeforeItIsFollowed) {
    // The file exists at the outside path so that the unbounded fetch can succeed. Otherwise a
    // failure there would say nothing about the bound.
    server_->writeFile("elsewhere/vidadedozurezererara/Software", "moved list\r\n");
    struct Case {
        const char* name;
        std::string url;
        std::string stayUnder;
        std::string followedTo;  // what a follow asks: a host line or a request line
    };
    const Case cases[] = {
        {"another host", server_->base("redirect-host") + "Software", server_->url(""), "Host: localhost:"},
        {"a path outside the base", server_->base() + "_fault/redirect-outside/Software", server_->base(),
         "GET /elsewhere/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the log written from here on is searched, so requests of an earlier case cannot be
        // mistaken for this one's.
        const size_t logged = server_->requestLog().size();
        RequestOptions o = quick();
        o.stayUnder = c.stayUnder;
        FetchResult r = fetch(c.url, o);
        EXPECT_EQ(r.error, FetchError::RedirectRefused) << r.message;
        EXPECT_TRUE(r.body.empty());
        EXPECT_EQ(server_->requestLog().substr(logged).find(c.followedTo), std::string::npos)
            << server_->requestLog().substr(logged);
        // The same address is fetched again without a bound. That `followedTo` now appears in the
        // log proves that the search above would have found a followed redirect.
        o.stayUnder.clear();
        r = fetch(c.url, o);
        EXPECT_TRUE(r.ok()) << r.message;
        EXPECT_NE(server_->requestLog().substr(logged).find(c.followedTo), std::string::npos);
    }
}

TEST_F(HttpsClientTest, BodyWithoutLengthIsReadToTheClose) {
    // With no announced length a short body cannot be told from a whole one by counting, so the
    // content is compared in full.
    FetchResult r = fetch(server_->base("nolength") + "image.bin", quick());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.body, patterned(200'000));
}

TEST_F(HttpsClientTest, CertificateOfAnotherAuthorityIsRefused) {
    FetchResult r = fetch(server_->untrustedBase() + "Software", quick());
    EXPECT_EQ(r.error, FetchError::Certificate) << r.message;
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpsClientTest, SystemTrustStoreDoesNotTrustTheTestAuthority) {
    // The settings are process-wide. Clearing the bundle path leaves only the system's
    // certificates, and the copy taken beforehand brings the test authority back for the later
    // tests.
    SiteSettings s = siteSettings();
    const SiteSettings saved = s;
    s.caBundlePath.clear();
    setSiteSettings(s);
    RequestOptions o = quick();
    o.idleTimeoutMs = 10'000;  // loading the system's store is slow under sanitizers
    FetchResult r = fetch(server_->base() + "Software", o);
    // Restored straight after the fetch, before the result is judged.
    setSiteSettings(saved);
    EXPECT_EQ(r.error, FetchError::Certificate) << r.message;
}

TEST_F(HttpsClientTest, OnlyHttpsAddressesAreFetched) {
    // The refusal comes from the address alone. Had the first one been tried, port 1 would have
    // given a connect failure instead. The last two cover an empty address and one with no host.
    for (const char* url : {"http://127.0.0.1:1/Software", "ftp://127.0.0.1/x", "file:///etc/passwd", "", "https://"}) {
        EXPECT_EQ(fetch(url, quick()).error, FetchError::InvalidAddress) << url;
    }
}

TEST_F(HttpsClientTest, ClosedPortIsAConnectFailure) {
    // Nothing listens on loopback port 1 (a privileged port no test binds).
    FetchResult r = fetch("https://127.0.0.1:1/x", quick());
    EXPECT_EQ(r.error, FetchError::Connect) << r.message;
}

TEST_F(HttpsClientTest, BodyLargerThanTheBoundIsRefused) {
    for (const char* fault : {"", "nolength"}) {  // announced length, and length found only while reading
        RequestOptions o = quick();
        o.maxBodyBytes = 100'000;
        FetchResult r = fetch(server_->base(fault) + "image.bin", o);
        EXPECT_EQ(r.error, FetchError::TooLarge) << fault << ": " << r.message;
        // Bytes read before the bound was passed are dropped, not returned as a shortened body.
        EXPECT_TRUE(r.body.empty());
        o.maxBodyBytes = 200'000;  // exactly the size passes
        EXPECT_TRUE(fetch(server_->base(fault) + "image.bin", o).ok()) << fault;
    }
}

TEST_F(HttpsClientTest, TotalTimeOutEndsATransferThatKeepsTrickling) {
    RequestOptions o = quick();
    // At 500 ms the total limit is below the 700 ms idle limit, so it must be the one that fires,
    // even though data keeps coming.
    o.totalTimeoutMs = 500;  // the slow mode needs about 4 s for this file
    FetchResult r = fetch(server_->base("slow") + "image.bin", o);
    EXPECT_EQ(r.error, FetchError::Timeout) << r.message;
}

TEST_F(HttpsClientTest, DownloadReportsProgressAndWritesTheWholeFile) {
    // At the slow mode's pace of about 4 s for 200,000 bytes, this file takes a little over a
    // second: long enough for reports midway, far from the 10 s total limit.
    server_->writeListFile("small.bin", patterned(60'000));
    std::vector<std::pair<uint64_t, int64_t>> calls;
    RequestOptions o = quick();
    // 1 << 24 is 16,777,216 bytes, well above the file's size, so the bound plays no part here.
    o.maxBodyBytes = 1u << 24;
    o.progress = [&](uint64_t received, int64_t total) {
        calls.emplace_back(received, total);
        // True lets the transfer go on; false would cancel it, as a later test does.
        return true;
    };
    const auto file = out_ / "small.bin";
    DownloadResult r = downloadToFile(server_->base("slow") + "small.bin", file, o);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.bytes, 60'000u);
    EXPECT_EQ(readFile(file), patterned(60'000));
    ASSERT_GE(calls.size(), 2u);
    // Two reports may give the same count, but it must never fall.
    for (size_t i = 1; i < calls.size(); ++i) EXPECT_GE(calls[i].first, calls[i - 1].first);
    EXPECT_EQ(calls.back().first, 60'000u);
    EXPECT_EQ(calls.back().second, 60'000);
    bool sawPart = false;
    // At least one report must lie strictly between 0 and 60,000, since calls at the start and the
    // end alone would pass the checks above.
    for (const auto& c : calls) sawPart = sawPart || (c.first > 0 && c.first < 60'000);
    EXPECT_TRUE(sawPart) << "progress only at the ends";
}

// Failed downloads leave no file and no temporary file, and an earlier file stays.
TEST_F(HttpsClientTest, FailedDownloadsLeaveTheTargetAsItWas) {
    struct Case {
        const char* fault;
        const char* leaf;
        // Makes the progress callback refuse partway, which stands for a user's cancel.
        bool cancelEarly;
        FetchError expected;
    };
    const Case cases[] = {
        {"truncate", "image.bin", false, FetchError::Truncated},
        {"notfound", "image.bin", false, FetchError::HttpStatus},
        {"", "NoSuchFile", false, FetchError::HttpStatus},
        {"stallbody", "image.bin", false, FetchError::Timeout},
        {"slow", "image.bin", true, FetchError::Cancelled},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + " " + c.leaf);
        // Each case gets its own pair, such as `fresh0.bin` and `existing0.bin`, so the prefix
        // counts below see nothing of other cases.
        const std::string tag = std::to_string(index++) + ".bin";
        const auto fresh = out_ / ("fresh" + tag);
        const auto existing = out_ / ("existing" + tag);
        { std::ofstream(existing) << "previous firmware"; }
        // The same failure is tried against a target that does not exist and one that does.
        for (const auto& target : {fresh, existing}) {
            RequestOptions o = forStall(c.expected);
            o.maxBodyBytes = 1u << 24;
            if (c.cancelEarly) {
                // Stops at the first report of 10,000 bytes or more, far short of the 200,000, so
                // part of the file has already arrived when the cancel comes.
                o.progress = [](uint64_t received, int64_t) { return received < 10'000; };
            }
            DownloadResult r = downloadToFile(server_->base(c.fault) + c.leaf, target, o);
            EXPECT_EQ(r.error, c.expected) << fetchErrorName(r.error) << ": " << r.message;
        }
        EXPECT_FALSE(std::filesystem::exists(fresh));
        EXPECT_EQ(readFile(existing), "previous firmware");
        // Zero names means neither a target nor a temporary file. The single name allowed below is
        // the earlier file itself.
        EXPECT_EQ(filesStartingWith(out_, fresh.filename().string()).size(), 0u);
        EXPECT_EQ(filesStartingWith(out_, existing.filename().string()).size(), 1u);
    }
}

// The check sees the whole body under the temporary name; what it refuses never
// replaces the file in place and leaves no temporary file.
TEST_F(HttpsClientTest, ADownloadTheCheckRefusesLeavesTheFileInPlace) {
    const auto target = out_ / "checked.bin";
    // Refusal comes first, then acceptance. The old content is written anew each time, so both
    // passes start alike.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        { std::ofstream(target) << "previous firmware"; }
        std::string seen;
        std::filesystem::path seenAt;
        RequestOptions o = quick();
        o.maxBodyBytes = 1u << 24;
        DownloadResult r = downloadToFile(server_->base() + "image.bin", target, o,
                                          [&](const std::filesystem::path& downloaded, std::string& why) {
                                              seenAt = downloaded;
                                              seen = readFile(downloaded);
                                              // The text becomes the result's message only when
                                              // the check refuses; on acceptance it does not turn
                                              // the result into a failure.
                                              why = "not ours";
                                              return accept;
                                          });
        EXPECT_EQ(seen, patterned(200'000));
        EXPECT_NE(seenAt, target);
        // The temporary file lies in the target's own folder, hence on the same file system, where
        // a rename can replace the target in one step.
        EXPECT_EQ(seenAt.parent_path(), target.parent_path());
        if (accept) {
            EXPECT_TRUE(r.ok()) << r.message;
            EXPECT_EQ(readFile(target), patterned(200'000));
        } else {
            EXPECT_EQ(r.error, FetchError::NotAccepted);
            EXPECT_EQ(r.message, "not ours");
            EXPECT_EQ(readFile(target), "previous firmware");
        }
        EXPECT_EQ(filesStartingWith(out_, "checked.bin").size(), 1u);
    }
}

// Part files a killed download left (its process gone, or this process's own
// that no download writes) are removed when the next download of that file
// starts; the part of a download still running in another manager, and files
// of other names, stay.
TEST_F(HttpsClientTest, ADownloadStartRemovesTheStalePartFilesOfItsFile) {
    const auto target = out_ / "restore.img";
    // This child exits at once and is reaped, so its number no longer belongs to a process.
    // Unreaped it would linger as a zombie and still look alive.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    // `_exit` skips the exit handlers and buffer flushing that the child inherited from the test
    // program.
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    // A running process of this program: a child that waits to be killed.
    const pid_t running = ::fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        for (;;) ::pause();
    }
    const std::string self = std::to_string(::getpid());
    // Part names are the target's name, `.part-`, a process number, a dash and a counter. One
    // entry has a dead process; the other has this process with a counter that no download of it
    // uses.
    const std::vector<std::string> stale = {"restore.img.part-" + std::to_string(gone) + "-0",
                                            "restore.img.part-" + self + "-999999"};
    // Each name fails one condition for removal: its process still runs, the suffix is not
    // `.part-`, the process is not a number, the file is another one, or the counter is missing.
    const std::vector<std::string> kept = {"restore.img.part-" + std::to_string(running) + "-4", "restore.img.partial",
                                           "restore.img.part-x-1", "other.img.part-" + self + "-1",
                                           "restore.img.part-" + std::to_string(gone) + "-"};
    for (const auto& name : stale) std::ofstream(out_ / name) << "left over";
    for (const auto& name : kept) std::ofstream(out_ / name) << "not ours to remove";
    RequestOptions o = quick();
    o.maxBodyBytes = 1u << 24;
    DownloadResult r = downloadToFile(server_->base() + "image.bin", target, o);
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    // This fatal check comes after the child has been killed and reaped, so a failed download
    // cannot leave it waiting forever.
    ASSERT_TRUE(r.ok()) << r.message;
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(out_ / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(out_ / name)) << name;
    EXPECT_EQ(readFile(target), patterned(200'000));
}

TEST_F(HttpsClientTest, DownloadIntoAMissingFolderIsAFileError) {
    // Missing parent folders are not created for the caller; the download ends with a file error.
    DownloadResult r = downloadToFile(server_->base() + "image.bin", out_ / "no" / "such" / "x.bin", quick());
    EXPECT_EQ(r.error, FetchError::File);
}

TEST_F(HttpsClientTest, AsyncDownloadIsPolledToItsEnd) {
    AsyncDownload d;
    RequestOptions o = quick();
    o.maxBodyBytes = 1u << 24;
    const auto file = out_ / "async.bin";
    // 40,000 bytes take about 0.8 s in slow mode, so the first download is still running when the
    // second start is tried.
    server_->writeListFile("medium.bin", patterned(40'000));
    ASSERT_TRUE(d.start(server_->base("slow") + "medium.bin", file, o));
    // The refused start names the same target. The full comparison at the end shows that it did
    // not disturb the running transfer.
    EXPECT_FALSE(d.start(server_->base() + "medium.bin", file, o)) << "a second start while running";
    uint64_t last = 0;
    // Bounds the loop, so that a download that never finishes fails the test instead of hanging
    // it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!d.finished() && std::chrono::steady_clock::now() < deadline) {
        const uint64_t now = d.bytesReceived();
        EXPECT_GE(now, last);
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(d.finished());
    // The result is read only once `finished` is true.
    DownloadResult r = d.result();
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(d.bytesReceived(), 40'000u);
    EXPECT_EQ(readFile(file), patterned(40'000));
}

TEST_F(HttpsClientTest, AsyncDownloadCancelStopsItPromptly) {
    AsyncDownload d;
    RequestOptions o = quick();
    o.maxBodyBytes = 1u << 24;
    const auto file = out_ / "cancelled.bin";
    ASSERT_TRUE(d.start(server_->base("slow") + "image.bin", file, o));  // about 4 s in full
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the first bytes so that the cancel hits a transfer in progress and not one still
    // connecting.
    while (d.bytesReceived() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto cancelledAt = std::chrono::steady_clock::now();
    d.cancel();
    // `cancel` only asks; `wait` returns when the download has ended. The time measured below
    // covers both and must stay far under the 4 s of a full transfer.
    d.wait();
    EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, std::chrono::milliseconds(1500));
    ASSERT_TRUE(d.finished());
    EXPECT_EQ(d.result().error, FetchError::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace vl::net
