/*
 * Fetches the published version list, picks out this manager's entry and decides whether to offer
 * an update. start() runs threadMethodCheckManagerUpdate on its own thread, which passes the reply
 * through readManagerVersionList and shouldOfferManagerUpdate. The result goes into published_
 * under the mutex and into the plain goManagerUpdate_, and threadTerminated_ is set last, so
 * callers must see that flag before they read the decision. A failed fetch is logged and leaves
 * the built-in version, which offers nothing.
 */
#include "core/manager_update_worker.h"

#include <climits>
#include <iostream>
#include <vector>

#include "config/site_settings.h"
#include "core/net/https_client.h"
#include "core/net/server_base.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

std::atomic<bool> g_checkDone{false};

// Empty parts are kept, so "a::b" split at ":" gives three fields and an empty text gives one. The
// parts are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + separator.size()) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The integer at the start of `text`: blanks, a sign, digits; 0 without digits,
// saturating at the 32-bit bounds.
int32_t leadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps the 64-bit value from overflowing on long input. The cap
        // is one above INT32_MAX so that a negative number can still reach INT32_MIN.
        if (value > int64_t{INT32_MAX} + 1) value = int64_t{INT32_MAX} + 1;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    if (value < INT32_MIN) value = INT32_MIN;
    return static_cast<int32_t>(value);
}

bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    }
    return true;
}

}  // namespace

ManagerVersion readManagerVersionList(std::string_view text, std::string_view name, std::string_view base) {
    ManagerVersion v;
    if (!isAscii(text)) return v;
    std::vector<std::string_view> lines = split(text, "\r\n");
    if (lines.size() < 2) lines = split(text, "\n");

    bool match = false;  // the line just read was this manager's three-field line
    for (std::string_view line : lines) {
        const std::vector<std::string_view> fields = split(line, ":");
        if (fields.size() == 2) {
            if (fields[0] == name) v.secondary = leadingInteger(fields[1]);
            // With `match` still set, the line before was this manager's three-field line, so its
            // pair is complete. For name "M", the lines "M:v2.1:p" and "M:3" give 2.1 with
            // secondary 3.
            if (match) break;
            continue;
        }
        if (match) break;
        if (fields.size() != 3) continue;
        if (fields[0] != name) continue;
        int32_t major = 0, minor = 0;
        // The first character is dropped without a look at it, turning "v2.1" into "2.1". The test
        // for an empty field is needed because substr(1) would throw on it.
        const std::string version(fields[1].empty() ? std::string_view{} : fields[1].substr(1));
        KUVOBluetoothDeviceData::getVersionFromString_ToMajor_Minor(version, major, minor);
        v.major = major;
        v.minor = minor;
        v.downloadUrl = net::joinBaseAndPath(base, fields[2]).value_or(std::string{});
        match = true;
    }
    return v;
}

bool haveNewManagerUpdate(int32_t major, int32_t minor, int32_t secondary) {
    // The first number that differs decides: against an own version 2.3.5, 2.4.0 is newer and
    // 2.2.9 is not.
    if (major != kManagerVersionMajor) return major > kManagerVersionMajor;
    if (minor != kManagerVersionMinor) return minor > kManagerVersionMinor;
    return secondary > kManagerVersionSecondary;
}

bool shouldOfferManagerUpdate(const ManagerVersion& published) {
    return haveNewManagerUpdate(published.major, published.minor, published.secondary) &&
           !published.downloadUrl.empty();
}

// The exchange reads and sets the flag in one step, so two simultaneous callers cannot both get
// true.
bool claimManagerUpdateCheck() { return !g_checkDone.exchange(true); }

void resetManagerUpdateCheckForTesting() { g_checkDone.store(false); }

ManagerUpdateCheck::~ManagerUpdateCheck() {
    // The flag ends a running fetch early; the join must follow because the worker uses this
    // object's members.
    cancel_.store(true, std::memory_order_relaxed);
    wait();
}

bool ManagerUpdateCheck::start(Options options) {
    if (thread_.joinable() && !threadTerminated()) return false;
    // A finished worker still has to be joined, since assigning to a joinable std::thread ends the
    // process.
    wait();
    cancel_.store(false, std::memory_order_relaxed);
    // Cleared before the thread exists, so a caller polling right after start() does not take the
    // previous result for the new one.
    threadTerminated_.store(false, std::memory_order_relaxed);
    thread_ = std::thread([this, options] { threadMethodCheckManagerUpdate(options); });
    return true;
}

ManagerVersion ManagerUpdateCheck::published() const {
    std::lock_guard lock(mutex_);
    return published_;
}

void ManagerUpdateCheck::wait() {
    if (thread_.joinable()) thread_.join();
}

void ManagerUpdateCheck::threadMethodCheckManagerUpdate(const Options& options) {
    threadTerminated_.store(false, std::memory_order_relaxed);
    {
        std::lock_guard lock(mutex_);
        published_ = ManagerVersion{};
    }
    goManagerUpdate_ = false;

    const std::string base = net::serverBase();
    const std::string name = siteSettings().managerVersionListName;
    net::RequestOptions request;
    request.idleTimeoutMs = options.idleTimeoutMs;
    request.totalTimeoutMs = options.totalTimeoutMs;
    request.maxBodyBytes = kManagerVersionListMaxBytes;
    // A cached list could hide a version published since.
    request.cache = net::CachePolicy::ReloadIgnoringAllCaches;
    // A redirect may not take the list away from the server's folder.
    request.stayUnder = base;
    request.cancel = &cancel_;
    const auto reply = net::fetch(base + std::string(kManagerVersionListName), request);

    ManagerVersion published;
    if (reply.ok()) {
        published = readManagerVersionList(reply.body, name, base);
    } else {
        std::clog << "manager version list: " << net::fetchErrorName(reply.error) << " (" << reply.message << ")\n";
    }
    // Decided before the lock because `published` is moved from below.
    const bool offer = shouldOfferManagerUpdate(published);
    {
        std::lock_guard lock(mutex_);
        published_ = std::move(published);
    }
    goManagerUpdate_ = offer;
    threadTerminated_.store(true, std::memory_order_release);
}

}  // namespace vl
