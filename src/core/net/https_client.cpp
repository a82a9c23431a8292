/*
 * Runs HTTPS transfers through libcurl and delivers the body to memory or to a file. The public
 * calls all end in perform(), which sets up one handle and blocks until it finishes; onHeader,
 * onBody and onProgress run inside that call and share one TransferState. A callback that stops
 * the transfer first sets a flag there, and classify() turns the flag or the libcurl code into a
 * FetchError. Downloads write a part file beside the target and rename it at the end, while
 * AsyncDownload runs the same path on its own thread and publishes progress through atomics.
 */
#include "core/net/https_client.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <set>

#include "config/site_settings.h"

namespace vl::net {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kUserAgent = "VostrelinDeviceManager";

// Transfers can start on several threads at once, as AsyncDownload does, so call_once makes the
// global set-up run a single time and lets the other threads wait for it.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Whether `text` begins with `lowerPrefix`, letters compared without case.
bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    // Only `text` is folded to lower case; the prefix has to be given in lower case or its
    // capitals will not match.
    if (text.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i]) return false;
    }
    return true;
}

bool startsWithHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // The size must be greater than the scheme's 8 characters, so a bare scheme with nothing after
    // it is refused. Callers may also rely on a true result meaning that `url` is not empty.
    return url.size() > scheme.size() && startsWithIgnoringCase(url, scheme);
}

// What one transfer writes to: memory for fetch(), a file descriptor for downloads.
class Sink {
public:
    virtual ~Sink() = default;
    // Takes the whole chunk or returns false; false makes onBody end the transfer with sinkFailed,
    // which is reported as FetchError::File.
    virtual bool write(const char* data, size_t size) = 0;
};

class MemorySink final : public Sink {
public:
    bool write(const char* data, size_t size) override {
        body.append(data, size);
        return true;
    }
    // May hold part of a body after a failed transfer; fetchInMemory() hands it on only when the
    // transfer succeeded.
    std::string body;
};

class FileSink final : public Sink {
public:
    // The descriptor is borrowed: downloadToFile() opens it and closes it after the transfer.
    explicit FileSink(int fd) : fd_(fd) {}
    bool write(const char* data, size_t size) override {
        while (size > 0) {
            // write() may take fewer bytes than asked, so the loop advances by what was taken.
            // With 1000 bytes and a first result of 600, the second round writes the remaining
            // 400.
            ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            // Zero counts as a failure too, since repeating a call that makes no progress could
            // loop forever.
            if (n <= 0) return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

private:
    int fd_;
};

// Lives on the stack of perform() for one transfer. libcurl reports an abort by a callback with
// only a general code, so each callback notes its reason in one of the flags before it returns.
struct TransferState {
    CURL* handle = nullptr;
    const RequestOptions* options = nullptr;
    Sink* sink = nullptr;
    uint64_t received = 0;
    bool tooLarge = false;
    bool badStatus = false;
    bool sinkFailed = false;
    bool cancelled = false;
    bool idle = false;
    bool leftBase = false;
    long headerStatus = 0;  // the status line of the response whose headers arrive
    // Starts at -1, which no real count equals, so the first progress call counts as activity and
    // starts the idle clock.
    curl_off_t lastSeen = -1;
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
};

bool statusIsSuccess(long status) { return status >= 200 && status < 300; }

// The address the transfer has reached (after redirects) lies outside the
// caller's base.
bool outsideBase(CURL* handle, const RequestOptions& options) {
    // An empty stayUnder means the caller set no limit.
    if (options.stayUnder.empty()) return false;
    const char* effective = nullptr;
    curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &effective);
    // A plain prefix comparison that respects case. An address shorter than the base compares
    // unequal, and one that cannot be read counts as outside. The string belongs to the handle and
    // must not be freed.
    return effective == nullptr || std::string_view(effective).substr(0, options.stayUnder.size()) != options.stayUnder;
}

// Where a redirect's Location leads, resolved against the address it answered,
// as libcurl resolves it to follow it.
std::optional<std::string> redirectTarget(CURL* handle, const std::string& location) {
    const char* effective = nullptr;
    curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &effective);
    if (effective == nullptr) return std::nullopt;
    CURLU* u = curl_url();
    if (u == nullptr) return std::nullopt;
    std::optional<std::string> out;
    char* resolved = nullptr;
    // Setting a second URL on the same CURLU resolves it against the first. From /fw/list.json, a
    // Location of "a.bin" gives /fw/a.bin, while "/x" gives /x on the same host. The flags let a
    // Location with blanks in it pass and encode them.
    if (curl_url_set(u, CURLUPART_URL, effective, 0) == CURLUE_OK &&
        curl_url_set(u, CURLUPART_URL, location.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_URL, &resolved, 0) == CURLUE_OK) {
        out = resolved;
    }
    // `out` already holds its own copy, so the libcurl string can go; it is still null when a step
    // above failed, which curl_free accepts.
    curl_free(resolved);
    curl_url_cleanup(u);
    return out;
}

// With stayUnder set, a redirect is judged from its Location header before
// libcurl follows it: nothing is asked of an address outside the base.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    // libcurl calls this once per header line, and the line is not null-terminated. Returning
    // anything other than `length` aborts the transfer.
    auto* t = static_cast<TransferState*>(user);
    const size_t length = size * count;
    const std::string_view line(data, length);
    if (startsWithIgnoringCase(line, "http/")) {
        // "HTTP/1.1 302 Found": the code after the first blank.
        const size_t blank = line.find(' ');
        long status = 0;
        if (blank != std::string_view::npos) {
            std::from_chars(line.data() + blank + 1, line.data() + line.size(), status);
        }
        // Each response in a redirect chain brings its own status line, so this value follows the
        // response whose headers are arriving now.
        t->headerStatus = status;
        return length;
    }
    constexpr std::string_view kLocation = "location:";
    // Location leads libcurl onward only in a 3xx answer; in other responses the header is passed
    // over, as it is when no base is set.
    if (t->options->stayUnder.empty() || t->headerStatus < 300 || t->headerStatus >= 400 ||
        !startsWithIgnoringCase(line, kLocation)) {
        return length;
    }
    std::string_view value = line.substr(kLocation.size());
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    // The line arrives with its CR and LF, which would otherwise become part of the address.
    while (!value.empty() &&
           (value.back() == '\r' || value.back() == '\n' || value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    const auto target = redirectTarget(t->handle, std::string(value));
    // A Location that cannot be resolved is refused like one outside the base.
    if (!target || target->compare(0, t->options->stayUnder.size(), t->options->stayUnder) != 0) {
        t->leftBase = true;
        return 0;  // ends the transfer
    }
    return length;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<TransferState*>(user);
    const size_t length = size * count;
    long status = 0;
    // libcurl drops the bodies of redirects it follows, so this is the status of the response that
    // is being delivered.
    curl_easy_getinfo(t->handle, CURLINFO_RESPONSE_CODE, &status);
    // An error page is never taken for the body (nor written into a firmware file).
    if (!statusIsSuccess(status)) {
        t->badStatus = true;
        return 0;
    }
    if (outsideBase(t->handle, *t->options)) {
        t->leftBase = true;
        return 0;
    }
    // `received` grows only after this test has passed, so it stays at or below maxBodyBytes and
    // the subtraction cannot wrap. With a limit of 1000 and 900 received, a chunk of 100 passes
    // and one of 101 is refused before any of it is written.
    if (length > t->options->maxBodyBytes - t->received) {
        t->tooLarge = true;
        return 0;
    }
    if (!t->sink->write(data, length)) {
        t->sinkFailed = true;
        return 0;
    }
    t->received += length;
    return length;
}

// libcurl also calls this while no data moves, which is what lets idleness and cancelling be
// noticed during a stall. A result other than 0 aborts the transfer.
int onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* t = static_cast<TransferState*>(user);
    const auto now = std::chrono::steady_clock::now();
    // Only a change in the received count restarts the idle clock, so time spent connecting or
    // waiting for the first byte counts as idle.
    if (dlNow != t->lastSeen) {
        t->lastSeen = dlNow;
        t->lastActivity = now;
    } else if (now - t->lastActivity >= std::chrono::milliseconds(t->options->idleTimeoutMs)) {
        t->idle = true;
        return 1;
    }
    // Relaxed order is enough, because the flag carries no other data with it.
    if (t->options->cancel != nullptr && t->options->cancel->load(std::memory_order_relaxed)) {
        t->cancelled = true;
        return 1;
    }
    // libcurl gives 0 for a total it does not know, which is passed on as -1.
    if (t->options->progress &&
        !t->options->progress(static_cast<uint64_t>(dlNow), dlTotal > 0 ? static_cast<int64_t>(dlTotal) : -1)) {
        t->cancelled = true;
        return 1;
    }
    return 0;
}

struct Outcome {
    // Starts as a failure, so an early return that sets only a message, as when no handle can be
    // made, is still reported as an error.
    FetchError error = FetchError::Other;
    long httpStatus = 0;
    std::string message;
};

// The flags are tested before the code, because after a callback abort the code is a general one
// that would fall through to Other. `announced` is the declared body length, or -1 when there was
// none.
FetchError classify(CURLcode code, const TransferState& t, curl_off_t announced) {
    if (t.cancelled) return FetchError::Cancelled;
    if (t.idle) return FetchError::Timeout;
    if (t.leftBase) return FetchError::RedirectRefused;
    if (t.tooLarge) return FetchError::TooLarge;
    if (t.badStatus) return FetchError::HttpStatus;
    if (t.sinkFailed) return FetchError::File;
    switch (code) {
    case CURLE_OK: return FetchError::None;
    // With only https allowed, a redirect to another scheme ends in this code, hence the redirect
    // error.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS: return FetchError::RedirectRefused;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return FetchError::Certificate;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR: return FetchError::Connect;
    case CURLE_OPERATION_TIMEDOUT: return FetchError::Timeout;
    case CURLE_FILESIZE_EXCEEDED: return FetchError::TooLarge;
    case CURLE_PARTIAL_FILE: return FetchError::Truncated;
    case CURLE_URL_MALFORMAT: return FetchError::InvalidAddress;
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        // A connection cut before the announced length is a truncated body,
        // however the TLS layer reports the cut.
        if (announced > 0 && t.received < static_cast<uint64_t>(announced)) return FetchError::Truncated;
        return FetchError::Connect;
    default: return FetchError::Other;
    }
}

// `postBody` set: a POST of that form body; else a GET.
Outcome perform(const std::string& url, const RequestOptions& options, Sink& sink,
                const std::string* postBody = nullptr) {
    Outcome out;
    if (!startsWithHttps(url)) {
        out.error = FetchError::InvalidAddress;
        out.message = "not an https address";
        return out;
    }
    initialiseCurlOnce();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        out.message = "cannot start a transfer";
        return out;
    }
    const SiteSettings settings = siteSettings();
    TransferState t;
    t.handle = curl;
    t.options = &options;
    t.sink = &sink;
    char errorText[CURL_ERROR_SIZE] = {};

    // libcurl keeps a pointer to this list and does not copy it, so it is freed only after the
    // transfer. A null list simply adds no headers.
    curl_slist* headers = nullptr;
    if (options.cache == CachePolicy::ReloadIgnoringAllCaches) {
        headers = curl_slist_append(headers, "Cache-Control: no-cache");
        headers = curl_slist_append(headers, "Pragma: no-cache");
    }

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The first option limits the starting address and the second limits the redirects; both are
    // needed because libcurl follows redirects by itself.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name, which is a separate matter from
    // the trust chain verified above.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // This sets the lowest version accepted; newer TLS versions stay possible.
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!settings.caBundlePath.empty()) {
        // The bundle is then the only trust: no system folder of certificates besides it.
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caBundlePath.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Requests to the local machine go direct even when the environment names a proxy.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Lets libcurl refuse an announced length that is too big before the body arrives; onBody
    // catches bodies that grow past the limit without announcing it.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    if (options.idleTimeoutMs > 0) {
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.idleTimeoutMs));
    }
    if (options.totalTimeoutMs > 0) {
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeoutMs));
    }
    if (postBody != nullptr) {
        // libcurl sends it as application/x-www-form-urlencoded; a 301-303 redirect
        // turns the POST into a GET, as browsers do, so the body goes to one place only.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        // libcurl does not copy the body here, so the string must outlive the transfer. The
        // explicit size above keeps it from being measured up to the first null byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // Progress calls are off by default; without this line, idle detection, cancelling and the
    // caller's progress callback would all stop working.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.httpStatus);
    // Stays -1 when the server declared no length.
    curl_off_t announced = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    out.error = classify(code, t, announced);
    // An empty body never reaches onBody: the final address is checked here too.
    if (out.error == FetchError::None && outsideBase(curl, options)) out.error = FetchError::RedirectRefused;
    // A 404 with no body ends as a success for libcurl and does not pass through the status test
    // in onBody, so the status is tested again.
    if (out.error == FetchError::None && !statusIsSuccess(out.httpStatus)) out.error = FetchError::HttpStatus;
    // The error buffer usually says more than the general text for the code, but it can be empty.
    out.message = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    if (out.error == FetchError::HttpStatus) out.message = "HTTP status " + std::to_string(out.httpStatus);
    if (out.error == FetchError::RedirectRefused && (t.leftBase || outsideBase(curl, options)))
        out.message = "redirected outside " + options.stayUnder;

    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return out;
}

constexpr std::string_view kPartMarker = ".part-";

// Appends to the full name, so the part file lies in the target's folder and a later rename stays
// within one file system. With process 4711 the first name for fw.bin is "fw.bin.part-4711-0"; the
// counter separates downloads within the process. partFileProcess() reads this form back, so both
// must change together.
std::filesystem::path temporaryNameFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = file;
    tmp += std::string(kPartMarker) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return tmp;
}

// The temporary files this process's downloads are writing now.
std::mutex g_livePartsMutex;
std::set<std::string> g_liveParts;

// Keeps a path in g_liveParts for as long as the object lives. downloadToFile() creates it before
// the file exists and drops it after the rename or removal. Copying is barred because the first
// copy destroyed would take the entry out too early.
class LivePart {
public:
    explicit LivePart(std::filesystem::path path) : path_(std::move(path)) {
        std::lock_guard lock(g_livePartsMutex);
        g_liveParts.insert(path_.string());
    }
    ~LivePart() {
        std::lock_guard lock(g_livePartsMutex);
        g_liveParts.erase(path_.string());
    }
    LivePart(const LivePart&) = delete;
    LivePart& operator=(const LivePart&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The process id in `name` when it is "<fileName>.part-<pid>-<n>".
std::optional<long> partFileProcess(std::string_view name, std::string_view fileName) {
    // The marker must follow the file name directly, so parts that belong to other files in the
    // folder do not match.
    if (name.size() <= fileName.size() + kPartMarker.size() || name.substr(0, fileName.size()) != fileName ||
        name.substr(fileName.size(), kPartMarker.size()) != kPartMarker) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(fileName.size() + kPartMarker.size());
    const size_t dash = rest.find('-');
    // In "fw.bin.part-4711-3" the rest is "4711-3" and the dash is at 4. A missing process id,
    // dash or counter disqualifies the name, which leaves that file untouched.
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return std::nullopt;
    long pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // The end check refuses digits followed by something else, such as "47x1". Zero is refused
    // because kill() takes it to mean a process group.
    if (ec != std::errc() || end != rest.data() + dash || pid <= 0) return std::nullopt;
    for (char c : rest.substr(dash + 1))
        if (c < '0' || c > '9') return std::nullopt;
    return pid;
}

// A part file is still being written by a download of this process, or by a
// running process of this same program (another manager); any other is left over.
bool partOfARunningDownload(const std::filesystem::path& part, long pid) {
    if (pid == static_cast<long>(::getpid())) {
        std::lock_guard lock(g_livePartsMutex);
        return g_liveParts.count(part.string()) > 0;
    }
    // Signal 0 sends nothing and only tests whether the process exists; EPERM means it exists but
    // belongs to another user.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return true;  // cannot tell: keep it
    // Process ids are reused, so a running process with this number may be an unrelated program.
    // Comparing the executables tells the two apart.
    const auto other = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return !ec && other == self;
}

// Clears leftovers as best it can: a folder that cannot be read or a file that cannot be removed
// does not stop the download that follows.
void removeStaleParts(const std::filesystem::path& file) {
    const std::string fileName = file.filename().string();
    if (fileName.empty()) return;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::path part = it->path();
        const auto pid = partFileProcess(part.filename().string(), fileName);
        if (!pid || partOfARunningDownload(part, *pid)) continue;
        // A separate error code, since a failure stored in `ec` would end the loop at the first
        // file that cannot be removed.
        std::error_code removeError;
        std::filesystem::remove(part, removeError);
    }
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The caller must have tested the character with isHex(); anything else gives a meaningless
// number.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

bool isPathCharacter(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // strchr() also finds the terminating null of its string, so a null byte has to be excluded.
    // '/' and '%' are absent from the list because joinBaseAndPath() deals with them itself.
    return std::strchr("-._~!$&'()*+,;=:@", c) != nullptr && c != '\0';
}

}  // namespace

const char* fetchErrorName(FetchError e) {
    switch (e) {
    case FetchError::None: return "none";
    case FetchError::InvalidAddress: return "invalid address";
    case FetchError::Connect: return "cannot connect";
    case FetchError::Certificate: return "untrusted certificate";
    case FetchError::Timeout: return "timed out";
    case FetchError::HttpStatus: return "HTTP error status";
    case FetchError::Truncated: return "truncated body";
    case FetchError::TooLarge: return "body too large";
    case FetchError::RedirectRefused: return "redirect refused";
    case FetchError::Cancelled: return "cancelled";
    case FetchError::File: return "file error";
    case FetchError::NotAccepted: return "refused by its check";
    case FetchError::Other: return "transfer failed";
    }
    // Reached only by a value outside the enumerators, since the switch covers every one of them.
    return "transfer failed";
}

namespace {
// A null `postBody` means a GET. The body is passed on only after success, so a caller does not
// see a partial one.
FetchResult fetchInMemory(const std::string& url, const RequestOptions& options, const std::string* postBody) {
    MemorySink sink;
    Outcome out = perform(url, options, sink, postBody);
    FetchResult result;
    result.error = out.error;
    result.httpStatus = out.httpStatus;
    result.message = std::move(out.message);
    if (result.ok()) result.body = std::move(sink.body);
    return result;
}
}  // namespace

FetchResult fetch(const std::string& url, const RequestOptions& options) {
    return fetchInMemory(url, options, nullptr);
}

FetchResult postForm(const std::string& url, const std::string& body, const RequestOptions& options) {
    return fetchInMemory(url, options, &body);
}

DownloadResult downloadToFile(const std::string& url, const std::filesystem::path& file, const RequestOptions& options,
                              const DownloadCheck& check) {
    DownloadResult result;
    removeStaleParts(file);
    const LivePart live(temporaryNameFor(file));
    const std::filesystem::path& tmp = live.path();
    // O_EXCL makes the call fail if the name already exists, so a file or link already there is
    // not written through.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        result.error = FetchError::File;
        result.message = std::string("cannot create the download file: ") + std::strerror(errno);
        return result;
    }
    FileSink sink(fd);
    Outcome out = perform(url, options, sink);
    result.error = out.error;
    result.httpStatus = out.httpStatus;
    result.message = std::move(out.message);
    // The data is flushed before the rename, so the final name does not come to stand for content
    // still waiting to be written.
    bool closed = ::fsync(fd) == 0;
    // close() stands on the left of && so that it runs even when fsync() failed. The result
    // matters because some write errors only show up here.
    closed = ::close(fd) == 0 && closed;
    // An earlier transfer error is kept, as it tells more than the failed flush.
    if (result.ok() && !closed) {
        result.error = FetchError::File;
        result.message = "cannot write the download file";
    }
    if (result.ok() && check) {
        std::string why;
        // The check sees the part file, complete and closed, while the old target is still in
        // place.
        if (!check(tmp, why)) {
            result.error = FetchError::NotAccepted;
            result.message = why.empty() ? std::string("the download was refused by its check") : why;
        }
    }
    std::error_code ec;
    if (result.ok()) {
        // Within one file system the rename replaces an existing target in a single step, so
        // readers find either the old file or the new one.
        std::filesystem::rename(tmp, file, ec);
        if (ec) {
            result.error = FetchError::File;
            result.message = "cannot move the download into place: " + ec.message();
        } else {
            result.bytes = std::filesystem::file_size(file, ec);
        }
    }
    if (!result.ok()) std::filesystem::remove(tmp, ec);
    return result;
}

// Destroying a std::thread that is still joinable ends the program, and the thread uses this
// object's members, so it is stopped and joined first.
AsyncDownload::~AsyncDownload() {
    cancel();
    wait();
}

bool AsyncDownload::start(std::string url, std::filesystem::path file, RequestOptions options, DownloadCheck check) {
    // A thread stays joinable after its work is done, so finished() is what tells a running
    // download from one that only needs joining. thread_ has no lock, so start() and wait() must
    // not be called at the same time from different threads.
    if (thread_.joinable() && !finished()) return false;
    // Joins the thread of an earlier download; assigning to a thread that is still joinable would
    // end the program.
    wait();
    // The state is reset before the thread is created. Thread creation orders these stores ahead
    // of its work, so relaxed ones are enough.
    cancel_.store(false, std::memory_order_relaxed);
    received_.store(0, std::memory_order_relaxed);
    expected_.store(-1, std::memory_order_relaxed);
    finished_.store(false, std::memory_order_relaxed);
    // The thread keeps pointers into this object, which is why the class cannot be copied and the
    // destructor waits.
    options.cancel = &cancel_;
    options.progress = [this](uint64_t received, int64_t total) {
        received_.store(received, std::memory_order_relaxed);
        expected_.store(total, std::memory_order_relaxed);
        return true;
    };
    thread_ = std::thread(
        [this, url = std::move(url), file = std::move(file), options = std::move(options), check = std::move(check)] {
            DownloadResult r = downloadToFile(url, file, options, check);
            if (r.ok()) received_.store(r.bytes, std::memory_order_relaxed);
            {
                std::lock_guard lock(mutex_);
                result_ = std::move(r);
            }
            // Set last and with release order: whoever sees true through the acquire load in
            // finished() also sees the stored result and the final byte count.
            finished_.store(true, std::memory_order_release);
        });
    return true;
}

// Returns a copy made under the lock. After a restart it still gives the previous outcome until
// the new download ends.
DownloadResult AsyncDownload::result() const {
    std::lock_guard lock(mutex_);
    return result_;
}

void AsyncDownload::wait() {
    if (thread_.joinable()) thread_.join();
}

std::optional<std::string> joinBaseAndPath(std::string_view base, std::string_view relative) {
    constexpr size_t kMaxRelative = 1024;
    // The scheme test comes first because it guarantees a non-empty base, which back() needs.
    if (!startsWithHttps(base) || base.back() != '/') return std::nullopt;
    if (base.find('/', std::string_view("https://").size()) == std::string_view::npos) return std::nullopt;
    if (relative.empty() || relative.size() > kMaxRelative || relative.front() == '/') return std::nullopt;

    std::string out(base);
    // The path is built twice: `out` in encoded form for the request and `segment` decoded for
    // judging, so an escape cannot disguise what a segment is.
    std::string segment;  // the current segment as the server will decode it
    auto endSegment = [&segment]() {
        // For "a/../b" the second slash finds ".." and the whole path is refused; "a//b" fails
        // there on an empty segment.
        bool ok = !segment.empty() && segment != "." && segment != "..";
        segment.clear();
        return ok;
    };
    for (size_t i = 0; i < relative.size(); ++i) {
        // Unsigned, so bytes from 0x80 up do not turn negative in the comparisons or in the table
        // index below.
        const auto c = static_cast<unsigned char>(relative[i]);
        if (c < 0x20 || c == 0x7F || c == '\\') return std::nullopt;
        if (c == '/') {
            if (!endSegment()) return std::nullopt;
            out.push_back('/');
            continue;
        }
        // A '%' without two hex digits after it is no escape and falls through to be encoded as
        // "%25".
        if (c == '%' && i + 2 < relative.size() && isHex(relative[i + 1]) && isHex(relative[i + 2])) {
            // An escape already in the list stays, unless it hides a separator,
            // a dot or a control character.
            const auto decoded = static_cast<unsigned char>(hexValue(relative[i + 1]) * 16 + hexValue(relative[i + 2]));
            if (decoded == '/' || decoded == '\\' || decoded == '.' || decoded < 0x20 || decoded == 0x7F) {
                return std::nullopt;
            }
            out.append(relative.substr(i, 3));
            segment.push_back(static_cast<char>(decoded));
            // Together with the loop's own step this passes over all three characters of the
            // escape.
            i += 2;
            continue;
        }
        segment.push_back(static_cast<char>(c));
        if (isPathCharacter(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            // A blank, 0x20, becomes "%20" from its two halves 2 and 0. '?' and '#' are encoded as
            // well, so a name cannot start a query or fragment.
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    // The last segment has no slash after it to trigger the test, so it is judged here; a path
    // ending in '/' fails because that segment is empty.
    if (!endSegment()) return std::nullopt;
    return out;
}

}  // namespace vl::net
