/*
 * Builds a form report about an attached headset, posts it to the registration service and hands
 * back the outcome. The facts become ordered key and value pairs, these become a percent-encoded
 * body, and the body goes out in one POST with time and size limits. An unusable address or an
 * unlisted product ends the report before any network use. The collector runs this sequence on its
 * own thread and shares a cancel flag, a finished flag and a mutex-guarded result with it. The
 * result is stored before the finished flag is raised, so callers check the flag first and then
 * fetch the result.
 */
#include "dormant/device_info_report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>

#include "config/site_settings.h"
#include "dormant/text_encoding.h"
#include "products/dormant_products.h"

namespace vl {
namespace {

// The id views a string literal, so it stays valid for the whole run and can be returned without a
// copy.
struct CatalogueId {
    int product;
    std::string_view id;
};

// The products the registration service knows, by the id its catalogue uses.
// clang-format off
constexpr std::array<CatalogueId, 53> kCatalogueIds{{
    {0x4210, "82T"},          {0x4310, "Stellance"},         {0x4330, "Stellance_Pro"},
    {0x4510, "Orbiline2"},    {0x4530, "KDN2"},              {0x4610, "WZR82N"},
    {0x2030, "J-MERA2"},      {0x4410, "Stellance_INC"},     {0x4430, "Stellance_INC_Pro"},
    {0x5510, "46Q"},          {0x5580, "46Q_Pro"},           {0x5570, "46Q_EVO"},
    {0x5611, "46Y_ORBILINE"}, {0x5610, "46Y_QV-LOFT"},       {0x5612, "46Y_V-GLIDE"},
    {0x5620, "46Y_Z9"},       {0x5621, "46Y_OSUKO"},         {0x5520, "46V"},
    {0x5526, "Stellance_Lite"}, {0x5720, "Dosmira_Lite"},    {0x5722, "DOSMIRA_LITE2"},
    {0x5530, "46T"},          {0x5532, "YQ46T"},             {0x5550, "Krennel"},
    {0x5710, "Dosmira"},      {0x5524, "Brigandor"},         {0x5536, "Brigandor_Lite"},
    {0x5522, "YQBrigandor"},  {0x3030, "W5"},                {0x3050, "Q7"},
    {0x3060, "Q7_Pro"},       {0x3040, "W5_Pro"},            {0x5910, "VORSK_TALVANE"},
    {0x5920, "MERIDANE_WHIPCREST"}, {0x5623, "VK46Y"},       {0x5622, "VK1A"},
    {0x5624, "VK1S"},         {0x6210, "46Ypad"},            {0x6400, "VK1M"},
    {0x3110, "62W"},          {0x3116, "StellanceM"},        {0x3118, "DosmiraM"},
    {0x3136, "TROVIK"},       {0x3802, "OSSMIRA_E5V_PRO"},   {0x3800, "OSSMIRA_E5V"},
    {0x3112, "YQ62W"},        {0x3114, "YQStellanceM"},      {0x5410, "YV1"},
    {0x5412, "YV2"},          {0x5414, "YV4"},               {0x5420, "TQW_ORBEL"},
    {0x5418, "YVR"},          {0x5416, "DKV-01"},
}};
// clang-format on

// The two-module products number their store keys from 100.

void writeLog(const DeviceInfoLog& log, const std::string& line) {
    if (log) {
        log(line);
    } else {
        std::cerr << line << '\n';
    }
}

// A reply fit for one log entry: bounded, control characters other than line
// breaks and tabs shown as '?'.
std::string loggableReply(std::string_view reply, std::size_t limit) {
    std::string out;
    const std::size_t n = std::min(reply.size(), limit);
    out.reserve(n + 16);
    for (std::size_t i = 0; i < n; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and compare below 0x20,
        // turning UTF-8 text into '?'. The unsigned value avoids that.
        const auto c = static_cast<unsigned char>(reply[i]);
        out.push_back((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F ? '?' : static_cast<char>(c));
    }
    // The dots mark a cut reply, so the logged text can be three characters longer than the limit.
    if (reply.size() > n) out += "...";
    return out;
}

}  // namespace

std::optional<std::string_view> deviceInfoGetXMLID(int deviceTarget) {
    // A linear search, so the table needs no sorting; if a code were listed twice, the first entry
    // would win.
    for (const auto& entry : kCatalogueIds) {
        if (entry.product == deviceTarget) return entry.id;
    }
    return std::nullopt;
}

std::string_view deviceInfoGetLanguage(int languageManager) {
    static constexpr std::array<std::string_view, 11> kCodes{"en", "fr", "de", "it", "ja", "ko",
                                                             "es", "nl", "ru", "zh", "fi"};
    // The negative test comes before the cast to an unsigned index, which would turn -1 into a
    // huge number.
    if (languageManager < 0 || languageManager >= static_cast<int>(kCodes.size())) return kCodes[0];
    return kCodes[static_cast<std::size_t>(languageManager)];
}

std::string deviceInfoGetPSKey(int deviceTarget, int key, const DeviceInfoLog& log) {
    // Wider than int, so adding 100 to a key near the top of the int range cannot overflow. Key 5
    // becomes "105" for the products counted from 100, and "5" otherwise.
    long long number = key;
    if (isDeviceInfoKeyFrom100Product(deviceTarget)) number += 100;
    std::string text = std::to_string(number);
    writeLog(log, "PSKey = [" + text + "]");
    return text;
}

std::optional<std::string> deviceInfoGetPSKeyValueLength_with(int count, std::span<const uint16_t> words,
                                                              const DeviceInfoLog& log) {
    // A count below 1 is rejected first, so the casts that follow never see a negative number.
    if (count < 1 || static_cast<std::size_t>(count) > words.size() ||
        static_cast<std::size_t>(count) > kDeviceInfoMaxPSKeyWords) {
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 4);
    // Room for four digits and the terminating NUL; a 16-bit word never needs more. The words
    // 0x00A1 and 0x001F give "00A1001F".
    char digits[5];
    for (int i = 0; i < count; ++i) {
        std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(words[static_cast<std::size_t>(i)]));
        text += digits;
    }
    // The words may be anything the headset keeps, so only their count is logged.
    writeLog(log, "PSKeyValue = [" + std::to_string(count) + " words]");
    return text;
}

std::optional<FormPairs> deviceInfoReportPairs(const DeviceInfoReportFacts& facts) {
    const auto xmlId = deviceInfoGetXMLID(facts.deviceTarget);
    if (!xmlId) return std::nullopt;
    const auto& r = facts.record;
    char version[64];
    // The fifth part is always 0: the numbers 1, 2, 0 and 5 give "1.2.0.5.0".
    std::snprintf(version, sizeof version, "%d.%d.%d.%d.0", r.deviceVersionMajor(), r.deviceVersionMinor(),
                  r.deviceSecondaryVersionType(), r.deviceSecondaryVersion());
    // The order matters because the loop below stops at the first gap: without a pskey, the value
    // is left out even if the record has one.
    const std::array<std::pair<std::string_view, RecordText>, 7> all{{
        {"bd", r.deviceBdAddress()},
        {"version", std::string(version)},
        {"device_id", std::string(*xmlId)},
        {"os", std::string("3")},
        {"language", std::string(deviceInfoGetLanguage(facts.languageManager))},
        {"pskey", r.devicePSKey()},
        {"value", r.devicePSKeyValue()},
    }};
    // The list may stay empty. That still differs from the missing catalogue id above, and the
    // caller goes on to post an empty body.
    FormPairs pairs;
    for (const auto& [key, value] : all) {
        if (!value) break;  // the first missing value ends the report's fields
        pairs.emplace_back(std::string(key), *value);
    }
    return pairs;
}

std::string formComponentEncode(std::string_view text) {
    // url_percent_encode reads a C string, so a NUL inside the text is
    // encoded here and the parts between NULs go through it in turn.
    std::string out;
    std::string part;
    std::string buffer;
    std::size_t start = 0;
    while (true) {
        const std::size_t nul = text.find('\0', start);
        part.assign(text.substr(start, nul == std::string_view::npos ? std::string_view::npos : nul - start));
        // In the worst case every byte grows to three characters, with one more for a terminator.
        buffer.assign(part.size() * 3 + 1, '\0');
        const std::size_t n = url_percent_encode(part.c_str(), buffer.data(), buffer.size());
        out.append(buffer.data(), n);
        // The part after the last NUL is encoded before leaving, even when empty, so "a", NUL, "b"
        // gives "a%00b" and a trailing NUL is kept as "%00".
        if (nul == std::string_view::npos) break;
        out += "%00";
        start = nul + 1;
    }
    return out;
}

std::string deviceInfoFormBody(const FormPairs& pairs) {
    std::string body;
    // The pairs os=3 and language=en give "&os=3&language=en". The separators are added after
    // encoding, so a '&' inside a value arrives as %26.
    for (const auto& [key, value] : pairs) {
        body += '&';
        body += formComponentEncode(key);
        body += '=';
        body += formComponentEncode(value);
    }
    return body;
}

std::optional<std::string> deviceRegistrationUrl() {
    auto url = net::joinBaseAndPath(siteSettings().deviceRegistrationBase, kDeviceRegistrationPath);
    if (!url) return std::nullopt;
    *url += '?';
    return url;
}

DeviceInfoReportResult threadMethodDeviceInfoCollection(const DeviceInfoReportFacts& facts,
                                                        const DeviceInfoReportOptions& options) {
    DeviceInfoReportResult result;
    const auto url = deviceRegistrationUrl();
    if (!url) {
        writeLog(options.log, "Registration url = [] (the registration service setting is not an https base)");
        result.status = DeviceInfoReportStatus::InvalidAddress;
        result.error = net::FetchError::InvalidAddress;
        return result;
    }
    writeLog(options.log, "Registration url = [" + *url + "]");
    const auto pairs = deviceInfoReportPairs(facts);
    if (!pairs) {
        result.status = DeviceInfoReportStatus::NoCatalogueId;
        // No request was attempted, so there is no fetch error to report; the status alone tells
        // the caller why nothing was sent.
        result.error = net::FetchError::None;
        return result;
    }
    const std::string body = deviceInfoFormBody(*pairs);

    net::RequestOptions request;
    request.idleTimeoutMs = options.idleTimeoutMs;
    request.totalTimeoutMs = options.totalTimeoutMs;
    request.maxBodyBytes = options.maxReplyBytes;
    request.cache = net::CachePolicy::UseCacheElseLoad;
    request.cancel = options.cancel;
    writeLog(options.log, "serviceRequest = [POST " + *url + "]");
    net::FetchResult reply = net::postForm(*url, body, request);

    // Copied before the outcome is examined, so a failed report also carries its error and HTTP
    // status.
    result.error = reply.error;
    result.httpStatus = reply.httpStatus;
    if (reply.ok()) {
        result.status = DeviceInfoReportStatus::Sent;
        writeLog(options.log,
                 "Device Info Response Data= \n" + loggableReply(reply.body, options.maxLoggedReplyBytes) + "\n");
        // Moved only after the log line has read the body, since a moved-from string no longer has
        // dependable content.
        result.reply = std::move(reply.body);
    } else {
        result.status = DeviceInfoReportStatus::Failed;
        writeLog(options.log, "Device Info Response Data= \n\n (" + std::string(net::fetchErrorName(reply.error)) +
                                  ": " + loggableReply(reply.message, options.maxLoggedReplyBytes) + ")");
    }
    return result;
}

DeviceInfoCollector::~DeviceInfoCollector() {
    // The flag is raised before the join; otherwise destruction could block until the request's
    // time-outs expire. The thread uses this object's members, so it must end before they are
    // destroyed.
    cancel_.store(true, std::memory_order_relaxed);
    wait();
}

bool DeviceInfoCollector::deviceInfoCollector(DeviceInfoReportFacts facts, DeviceInfoReportOptions options) {
    // A finished thread stays joinable until it is joined, so joinable() alone cannot tell a
    // running report from a completed one.
    if (thread_.joinable() && !finished()) return false;
    // Joins the completed thread first: assigning to a std::thread that is still joinable
    // terminates the program.
    wait();
    cancel_.store(false, std::memory_order_relaxed);
    // Both flags are reset before the thread starts; doing it later could erase a cancel request
    // or the new report's own finished signal.
    finished_.store(false, std::memory_order_relaxed);
    // Replaces any cancel flag the caller put in the options, so that the destructor can stop the
    // request.
    options.cancel = &cancel_;
    thread_ = std::thread([this, facts = std::move(facts), options = std::move(options)] {
        DeviceInfoReportResult r = threadMethodDeviceInfoCollection(facts, options);
        {
            std::lock_guard lock(mutex_);
            result_ = std::move(r);
        }
        // The release store pairs with the acquire load in finished(): a caller that sees true
        // also sees the stored result.
        finished_.store(true, std::memory_order_release);
    });
    return true;
}

DeviceInfoReportResult DeviceInfoCollector::result() const {
    // The lock keeps the copy from overlapping the thread's store. While a later report runs, this
    // still returns the previous one's result; before the first ends, the default Failed.
    std::lock_guard lock(mutex_);
    return result_;
}

void DeviceInfoCollector::wait() {
    // Does nothing if no report was started or it was already joined. A log callback must not call
    // this, because it runs on the very thread being joined.
    if (thread_.joinable()) thread_.join();
}

}  // namespace vl
