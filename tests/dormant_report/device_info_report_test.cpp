// The device-information report: its field values, the form body, and the POST
// against the local HTTPS server, whose received body is read back by Python's
// own form parser.
#include "dormant/device_info_report.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <mutex>
#include <sstream>

#include "config/site_settings.h"
#include "https_server/https_test_server.h"
#include "image_checks/tool_run.h"

namespace vl {
namespace {

using test::HttpsTestServer;

// Collects the report's log lines (called on the report's thread).
struct LogLines {
    // Guards the lines below, because sink() appends on the report's thread while the test reads
    // through all().
    std::mutex mutex;
    std::vector<std::string> lines;
    // The returned callable holds a bare pointer to this object, so the LogLines has to outlive
    // each copy of it, including the one stored in the report's options.
    DeviceInfoLog sink() {
        return [this](const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        };
    }
    // Ends each entry with a newline, so a search can pin the end of an entry ("...\n") or match
    // text that itself contains line breaks.
    std::string all() {
        std::lock_guard lock(mutex);
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }
};

// Builds a complete record for any product number without checking it, so an unknown one such as
// 0x1234 gives facts that have no catalogue id. The four version numbers 2, 1, 1 and 3 are what
// expectedPairs() spells out as "2.1.1.3.0".
DeviceInfoReportFacts facts(int product, int language = 0) {
    DeviceInfoReportFacts f;
    f.deviceTarget = product;
    f.languageManager = language;
    auto& r = f.record;
    r.setDeviceBdAddress(std::string("00:1A:7D:DA:71:13"));
    r.setDeviceVersionMajor(2);
    r.setDeviceVersionMinor(1);
    r.setDeviceSecondaryVersionType(1);
    r.setDeviceSecondaryVersion(3);
    r.setDevicePSKey(std::string("105"));
    r.setDevicePSKeyValue(std::string("0001ABCD"));
    return f;
}

// Version and os are literals here, so this fits records that still carry the version numbers of
// facts(). The id and the language code come from the caller instead of from the functions under
// test, so a wrong lookup can't confirm itself.
FormPairs expectedPairs(const DeviceInfoReportFacts& f, std::string_view id, std::string_view language) {
    // Values missing from the record are cut off by the caller.
    const auto& r = f.record;
    // A missing value turns into an empty string at this point and looks just like a value that is
    // present but empty. That is why the caller has to cut the list at the first missing one.
    return {{"bd", r.deviceBdAddress().value_or("")},
            {"version", "2.1.1.3.0"},
            {"device_id", std::string(id)},
            {"os", "3"},
            {"language", std::string(language)},
            {"pskey", r.devicePSKey().value_or("")},
            {"value", r.devicePSKeyValue().value_or("")}};
}

// --- Field values ---

TEST(DeviceInfoFields, CatalogueIdsByProduct) {
    // clang-format off
    const std::vector<std::pair<int, std::optional<std::string_view>>> cases{
        {0x5621, "46Y_OSUKO"}, {0x4210, "82T"},  {0x2030, "J-MERA2"}, {0x5416, "DKV-01"},
        {0x3802, "OSSMIRA_E5V_PRO"}, {0x6400, "VK1M"}, {0x5622, "VK1A"},
        {0x5625, std::nullopt}, {0x0000, std::nullopt}, {0x8000 | 0x5621, std::nullopt}, {-1, std::nullopt},
    };
    // clang-format on
    for (const auto& [product, id] : cases) {
        // The row 0x8000 | 0x5621 has the low bits of a known product and still expects no id: the
        // lookup has to compare the whole number, with no masking.
        EXPECT_EQ(deviceInfoGetXMLID(product), id) << std::hex << product;
    }
}

TEST(DeviceInfoFields, LanguageCodes) {
    const std::vector<std::pair<int, std::string_view>> cases{
        {0, "en"}, {1, "fr"}, {2, "de"},  {3, "it"},  {4, "ja"},  {5, "ko"},  {6, "es"},  {7, "nl"},
        {8, "ru"}, {9, "zh"}, {10, "fi"}, {11, "en"}, {12, "en"}, {13, "en"}, {-1, "en"},
    };
    // Codes 0 to 10 have their own language. From 11 on, and for negative numbers, the answer
    // falls back to "en" instead of failing.
    for (const auto& [language, code] : cases) EXPECT_EQ(deviceInfoGetLanguage(language), code) << language;
}

TEST(DeviceInfoFields, StoreKeyNumberedFrom100OnTwoModuleProducts) {
    LogLines log;
    // On these products the key number is offset by 100, so 5 becomes "105" and 0 becomes "100".
    // The product 0x5510 below keeps the number as it is, sign included.
    EXPECT_EQ(deviceInfoGetPSKey(0x4210, 5, log.sink()), "105");
    EXPECT_EQ(deviceInfoGetPSKey(0x4430, 0, log.sink()), "100");
    EXPECT_EQ(deviceInfoGetPSKey(0x5510, 5, log.sink()), "5");
    EXPECT_EQ(deviceInfoGetPSKey(0x5510, -7, log.sink()), "-7");
    // All four calls append to the same log, so the front entry belongs to the first call and
    // shows the number after the offset was added.
    EXPECT_EQ(log.lines.front(), "PSKey = [105]");
}

TEST(DeviceInfoFields, StoreKeyValueAsFourHexDigitsPerWord) {
    LogLines log;
    const std::array<uint16_t, 3> words{0x0001, 0xABCD, 0x00F0};
    // The count, not the span's size, sets how many words are written: 2 of the 3 words give eight
    // digits. Leading zeros stay, so 0x0001 becomes "0001" and 0x00F0 becomes "00F0".
    EXPECT_EQ(deviceInfoGetPSKeyValueLength_with(2, words, log.sink()), "0001ABCD");
    EXPECT_EQ(deviceInfoGetPSKeyValueLength_with(3, words, log.sink()), "0001ABCD00F0");
    // A count of zero gives no value at all instead of an empty string. The difference matters
    // later, because a missing value ends the list of pairs while an empty one stays in it as a
    // field.
    EXPECT_EQ(deviceInfoGetPSKeyValueLength_with(0, words, log.sink()), std::nullopt);
    EXPECT_EQ(deviceInfoGetPSKeyValueLength_with(-1, words, log.sink()), std::nullopt);
    // A count beyond the words given never reads past them.
    EXPECT_EQ(deviceInfoGetPSKeyValueLength_with(4, words, log.sink()), std::nullopt);
    // Checks both sides of the limit: one word more than kDeviceInfoMaxPSKeyWords is refused, and
    // exactly the limit gives four characters per word.
    const std::vector<uint16_t> many(kDeviceInfoMaxPSKeyWords + 1, 0x1111);
    EXPECT_EQ(deviceInfoGetPSKeyValueLength_with(static_cast<int>(many.size()), many), std::nullopt);
    EXPECT_EQ(deviceInfoGetPSKeyValueLength_with(static_cast<int>(many.size() - 1), many)->size(),
              4 * kDeviceInfoMaxPSKeyWords);
    // The words themselves stay out of the log.
    EXPECT_EQ(log.all().find("ABCD"), std::string::npos) << log.all();
    // The log states how many words the value has in place of the words themselves.
    EXPECT_NE(log.all().find("PSKeyValue = [2 words]"), std::string::npos) << log.all();
}

// --- Pairs and body ---

TEST(DeviceInfoPairs, EndBeforeTheFirstMissingValue) {
    // Each row starts from a complete record, applies its edit, and names how many leading pairs
    // have to remain.
    struct Case {
        const char* name;
        std::function<void(KUVOBluetoothDeviceData&)> edit;
        std::size_t pairs;
    };
    const std::vector<Case> cases{
        {"complete", [](KUVOBluetoothDeviceData&) {}, 7},
        {"no key value", [](KUVOBluetoothDeviceData& r) { r.setDevicePSKeyValue(std::nullopt); }, 6},
        {"no key", [](KUVOBluetoothDeviceData& r) { r.setDevicePSKey(std::nullopt); }, 5},
        {"no Bluetooth address", [](KUVOBluetoothDeviceData& r) { r.setDeviceBdAddress(std::nullopt); }, 0},
        {"empty key is a value", [](KUVOBluetoothDeviceData& r) { r.setDevicePSKey(std::string()); }, 7},
    };
    // The order is bd, version, device_id, os, language, pskey, value. Without a key the list ends
    // after five pairs although the key value is still set, and without an address it is empty
    // although everything else is known.
    for (const auto& c : cases) {
        DeviceInfoReportFacts f = facts(0x5621, 10);
        c.edit(f.record);
        const auto pairs = deviceInfoReportPairs(f);
        ASSERT_TRUE(pairs) << c.name;
        FormPairs expected = expectedPairs(f, "46Y_OSUKO", "fi");
        if (c.name == std::string("empty key is a value")) expected[5].second.clear();
        // Cuts the expected list where the first missing value stood. For the rows with 7 pairs
        // this changes nothing.
        expected.resize(c.pairs);
        EXPECT_EQ(*pairs, expected) << c.name;
    }
    // A product without a catalogue id gives no list at all. That is a different result from the
    // missing address above, which gives a list with no pairs in it.
    EXPECT_FALSE(deviceInfoReportPairs(facts(0x1234)));
}

TEST(DeviceInfoPairs, VersionOfFourNumbersAndZero) {
    DeviceInfoReportFacts f = facts(0x5510);
    // Index 1 is the version pair. Reading it needs a product with a catalogue id and a record
    // with an address, and facts(0x5510) has both.
    EXPECT_EQ((*deviceInfoReportPairs(f))[1].second, "2.1.1.3.0");
    f.record.setDeviceVersionMajor(10);
    f.record.setDeviceVersionMinor(0);
    // A negative number is printed with its sign between the dots, and the fixed ".0" still
    // follows the fourth number.
    f.record.setDeviceSecondaryVersionType(-1);
    f.record.setDeviceSecondaryVersion(255);
    EXPECT_EQ((*deviceInfoReportPairs(f))[1].second, "10.0.-1.255.0");
}

TEST(DeviceInfoBody, EveryKeyAndValuePercentEncoded) {
    // Encoding works byte by byte, so the two UTF-8 bytes of one letter become two escapes, and a
    // space becomes %20, not a plus sign. The texts with a zero byte are built with an explicit
    // length, since a plain literal would end at that byte.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a&b=c", "a%26b%3Dc"},
        {"x y+z%", "x%20y%2Bz%25"},
        {"00:1A:7D", "00%3A1A%3A7D"},
        {"keep-._AZaz09", "keep-._AZaz09"},
        {"~/?#", "%7E%2F%3F%23"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string("a\0b", 3), "a%00b"},
        {std::string("\0", 1), "%00"},
        {"line\r\nnext", "line%0D%0Anext"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(formComponentEncode(text), encoded) << text;
    // A '&' stands before every pair, the first included. Keys are encoded like values ("k=1"
    // becomes k%3D1), and an empty value still keeps its '='.
    EXPECT_EQ(deviceInfoFormBody({{"os", "3"}, {"bd", "a&b=c"}, {"k=1", ""}}), "&os=3&bd=a%26b%3Dc&k%3D1=");
    EXPECT_EQ(deviceInfoFormBody({}), "");
}

TEST(DeviceInfoAddress, RegistrationEndpointUnderTheSetting) {
    // The settings are shared by the whole process. The checks below are EXPECTs, which don't
    // leave the function on failure, so the restore at the end is still reached.
    const SiteSettings saved = siteSettings();
    SiteSettings s = saved;
    EXPECT_EQ(*deviceRegistrationUrl(), "https://register.vostrelin.example/moa/moa_register.php?");
    s.deviceRegistrationBase = "https://reg.example:8443/svc/";
    setSiteSettings(s);
    EXPECT_EQ(*deviceRegistrationUrl(), "https://reg.example:8443/svc/moa/moa_register.php?");
    // Plain http, a base without its closing slash, another scheme and an empty base are all
    // refused. The slash matters because the endpoint's path is joined straight onto the base.
    for (const char* bad : {"http://reg.example/", "https://reg.example/svc", "ftp://x/", ""}) {
        s.deviceRegistrationBase = bad;
        setSiteSettings(s);
        EXPECT_FALSE(deviceRegistrationUrl()) << bad;
    }
    setSiteSettings(saved);
}

// --- Against the local HTTPS server ---

class DeviceInfoReportServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = &test::sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
        // The settings are saved before installSiteSettings() changes them, and the registration
        // base is set after it, since setRegistrationBase() edits whatever is current.
        saved_ = siteSettings();
        server_->installSiteSettings();
        setRegistrationBase(server_->url(""));
        // Written afresh for each test because the server is shared and LongReplyLoggedOnlyInPart
        // replaces this file. The bytes 0x01 and 0x1b are there for the check that control
        // characters don't reach the log.
        server_->writeFile("moa/moa_register.php", "registered\x01\x1b[2J\n");
        // The server keeps the posts of earlier tests as well. This count marks where the current
        // test's own posts begin, and newPosts() starts from it.
        postsBefore_ = server_->postBodies().size();
        options_.idleTimeoutMs = 5'000;
        options_.totalTimeoutMs = 20'000;
        options_.log = log_.sink();
    }
    void TearDown() override { setSiteSettings(saved_); }

    // Changes one field in a copy of the current settings, so the rest of what
    // installSiteSettings() set up stays in force.
    static void setRegistrationBase(const std::string& base) {
        SiteSettings s = siteSettings();
        s.deviceRegistrationBase = base;
        setSiteSettings(s);
    }
    std::vector<std::string> newPosts() const {
        auto all = server_->postBodies();
        return {all.begin() + static_cast<std::ptrdiff_t>(postsBefore_), all.end()};
    }
    // The body as Python's urllib.parse.parse_qsl reads it.
    static FormPairs parsedByPython(const std::string& body) {
        test::TempDir dir;
        // The body goes through a file, so its bytes don't have to survive the quoting of a
        // command line.
        const auto file = dir.path("body");
        test::writeFile(file, std::vector<uint8_t>(body.begin(), body.end()));
        // Keys and values are printed as hex, so spaces and line breaks inside them can't upset
        // the line-by-line reading below. keep_blank_values keeps fields with an empty value,
        // which the parser would otherwise drop.
        const auto run = test::runTool(
            "python3 -c \"import sys, urllib.parse\n"
            "data = open(sys.argv[1], 'rb').read().decode('ascii')\n"
            "for k, v in urllib.parse.parse_qsl(data, keep_blank_values=True, strict_parsing=False,"
            " encoding='utf-8', errors='strict'):\n"
            "    print(k.encode('utf-8').hex(), v.encode('utf-8').hex())\" " +
            test::shellQuote(file.string()));
        EXPECT_EQ(run.status, 0) << run.output;
        FormPairs pairs;
        std::istringstream lines(run.output);
        std::string key, value;
        while (lines >> key) {
            value.clear();
            // An empty value leaves a key, a space and the line end. Reading the value with >>
            // would then skip the line end and take the next line's key, so the space is consumed
            // by hand and the value is read only if something other than a newline follows.
            if (lines.peek() == ' ') lines.get();
            if (lines.peek() != '\n') lines >> value;
            const auto k = test::fromHex(key), v = test::fromHex(value);
            pairs.emplace_back(std::string(k.begin(), k.end()), std::string(v.begin(), v.end()));
        }
        return pairs;
    }

    HttpsTestServer* server_ = nullptr;
    SiteSettings saved_;
    std::size_t postsBefore_ = 0;
    // Declared before options_, whose log callable points into it, so it is destroyed after
    // options_.
    LogLines log_;
    DeviceInfoReportOptions options_;
};

TEST_F(DeviceInfoReportServerTest, PostsTheFormFieldsToTheEndpoint) {
    const DeviceInfoReportFacts f = facts(0x5621, 10);
    // Called directly, the thread's method runs on the test's own thread and gives its result on
    // return, so the posts can be read straight away.
    const auto result = threadMethodDeviceInfoCollection(f, options_);
    EXPECT_EQ(result.status, DeviceInfoReportStatus::Sent);
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(result.reply, "registered\x01\x1b[2J\n");
    const auto posts = newPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0],
              "&bd=00%3A1A%3A7D%3ADA%3A71%3A13&version=2.1.1.3.0&device_id=46Y_OSUKO&os=3"
              "&language=fi&pskey=105&value=0001ABCD");
    // The body starts with '&', which leaves an empty piece in front. Python's parser skips that
    // piece, so seven pairs come back and not eight.
    EXPECT_EQ(parsedByPython(posts[0]), expectedPairs(f, "46Y_OSUKO", "fi"));
    const std::string requests = server_->requestLog();
    // The address ends in '?' with nothing after it. The request line keeps that mark, and the
    // fields travel in the body.
    EXPECT_NE(requests.find("POST /moa/moa_register.php?\n"), std::string::npos) << requests;
    EXPECT_NE(requests.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos) << requests;
}

TEST_F(DeviceInfoReportServerTest, HostileValuesStayInsideTheirFields) {
    DeviceInfoReportFacts f = facts(0x4210, 12);
    f.record.setDeviceBdAddress(std::string("a&b=c"));
    // Unencoded, this one value would add a second os and a second device_id field to the form.
    f.record.setDevicePSKey(std::string("1&os=9&device_id=evil"));
    // Mixes the characters a form parser treats specially (=, &, + and %) with a line break and a
    // three-byte UTF-8 character.
    f.record.setDevicePSKeyValue(std::string("x=y\r\n&language=de+%26 \xE2\x82\xAC"));
    ASSERT_EQ(threadMethodDeviceInfoCollection(f, options_).status, DeviceInfoReportStatus::Sent);
    const auto posts = newPosts();
    ASSERT_EQ(posts.size(), 1u);
    // The 14 characters run from the leading '&' to the one that starts the next field, so the
    // address is seen to fill exactly one field.
    EXPECT_EQ(posts[0].substr(0, 14), "&bd=a%26b%3Dc&");
    EXPECT_EQ(parsedByPython(posts[0]), expectedPairs(f, "82T", "en"));
}

TEST_F(DeviceInfoReportServerTest, MissingAddressPostsAnEmptyForm) {
    DeviceInfoReportFacts f = facts(0x5510);
    f.record.setDeviceBdAddress(std::nullopt);
    // No address means no pairs, but the request is still made and counts as sent, with an empty
    // body.
    EXPECT_EQ(threadMethodDeviceInfoCollection(f, options_).status, DeviceInfoReportStatus::Sent);
    const auto posts = newPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0], "");
}

TEST_F(DeviceInfoReportServerTest, NothingSentWithoutCatalogueIdOrUsableAddress) {
    // The server serves the whole suite: only what this case sends counts.
    const std::size_t logBefore = server_->requestLog().size();
    EXPECT_EQ(threadMethodDeviceInfoCollection(facts(0x1234), options_).status, DeviceInfoReportStatus::NoCatalogueId);
    // Same host and port but plain http, so it is the form of the address that stops the report,
    // before any request is made.
    setRegistrationBase("http://127.0.0.1:" + std::to_string(server_->port()) + "/");
    const auto plain = threadMethodDeviceInfoCollection(facts(0x5510), options_);
    EXPECT_EQ(plain.status, DeviceInfoReportStatus::InvalidAddress);
    EXPECT_TRUE(newPosts().empty());
    EXPECT_EQ(server_->requestLog().find("POST", logBefore), std::string::npos);
}

TEST_F(DeviceInfoReportServerTest, ErrorStatusesAndUntrustedCertificatesFail) {
    struct Case {
        const char* name;
        std::string base;
        net::FetchError error;
        long status;
        bool reachesServer;
    };
    // In the first two rows the connection is fine and the answer is a 404, so the form has
    // already arrived. In the last one the connection fails before there is any HTTP answer, which
    // is why the status is 0.
    const std::vector<Case> cases{
        {"no such endpoint", server_->url("nowhere/"), net::FetchError::HttpStatus, 404, true},
        {"404 page", server_->url("", "notfound"), net::FetchError::HttpStatus, 404, true},
        {"untrusted certificate", server_->untrustedBase(), net::FetchError::Certificate, 0, false},
    };
    for (const auto& c : cases) {
        // Counted again for each row, because the rows before it may have added posts of their
        // own.
        const std::size_t before = server_->postBodies().size();
        setRegistrationBase(c.base);
        const auto result = threadMethodDeviceInfoCollection(facts(0x5621), options_);
        EXPECT_EQ(result.status, DeviceInfoReportStatus::Failed) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_EQ(result.httpStatus, c.status) << c.name;
        EXPECT_TRUE(result.reply.empty()) << c.name;
        // Over an untrusted connection not one byte of the form leaves.
        EXPECT_EQ(server_->postBodies().size(), before + (c.reachesServer ? 1 : 0)) << c.name;
    }
}

TEST_F(DeviceInfoReportServerTest, LogNamesTheAddressButNeverTheSentValues) {
    ASSERT_EQ(threadMethodDeviceInfoCollection(facts(0x5621), options_).status, DeviceInfoReportStatus::Sent);
    const std::string log = log_.all();
    EXPECT_NE(log.find("Registration url = [" + server_->url("") + "moa/moa_register.php?]"), std::string::npos) << log;
    EXPECT_NE(log.find("serviceRequest = [POST "), std::string::npos) << log;
    // The reply goes in with its control characters defused.
    EXPECT_NE(log.find("Device Info Response Data= \nregistered??[2J\n"), std::string::npos) << log;
    // The address is looked for both raw and percent-encoded, since the log could give it away in
    // either form.
    for (const char* secret : {"00:1A:7D", "00%3A1A", "0001ABCD"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    }
}

TEST_F(DeviceInfoReportServerTest, LongReplyLoggedOnlyInPart) {
    server_->writeFile("moa/moa_register.php", std::string(5000, 'r'));
    options_.maxLoggedReplyBytes = 100;
    const auto result = threadMethodDeviceInfoCollection(facts(0x5621), options_);
    EXPECT_EQ(result.reply.size(), 5000u);
    // The limit shortens the log entry and not the result: the reply still has all 5000 bytes,
    // while the log shows 100 of them and three dots.
    EXPECT_NE(log_.all().find(std::string(100, 'r') + "...\n"), std::string::npos);
    // A run of 101 would mean that more than the permitted part had been logged.
    EXPECT_EQ(log_.all().find(std::string(101, 'r')), std::string::npos);
    // This limit applies to the reply itself: 5000 bytes against 1000 allowed makes the report
    // fail.
    options_.maxReplyBytes = 1000;
    EXPECT_EQ(threadMethodDeviceInfoCollection(facts(0x5621), options_).error, net::FetchError::TooLarge);
}

TEST_F(DeviceInfoReportServerTest, CollectorRunsTheReportOnItsOwnThread) {
    DeviceInfoCollector collector;
    ASSERT_TRUE(collector.deviceInfoCollector(facts(0x3110, 4), options_));
    // The result and the server's posts are read after this wait, when the report's thread has
    // done its work.
    collector.wait();
    ASSERT_TRUE(collector.finished());
    EXPECT_EQ(collector.result().status, DeviceInfoReportStatus::Sent);
    const auto posts = newPosts();
    ASSERT_EQ(posts.size(), 1u);
    // The '&' at both ends of the pattern pins whole fields, so a longer id or language code
    // wouldn't match.
    EXPECT_NE(posts[0].find("&device_id=62W&os=3&language=ja&"), std::string::npos) << posts[0];
    // A second report once the first has ended.
    ASSERT_TRUE(collector.deviceInfoCollector(facts(0x3110, 4), options_));
    collector.wait();
    EXPECT_EQ(newPosts().size(), 2u);
}

}  // namespace
}  // namespace vl
