#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

// The manager's only way onto the network: HTTPS GETs to the maker's server.
// Certificates are always verified (against the site settings' CA bundle when
// one is set, else the system's trust store), only https:// addresses are
// fetched and followed on redirect, every body has an upper size bound and every
// transfer ends by itself when the server stops sending. Time-outs are real time.
namespace vl::net {

enum class FetchError {
    None,
    InvalidAddress,   // not an https:// address
    Connect,          // name lookup or connection failed
    Certificate,      // the server's certificate was not trusted
    Timeout,          // the server sent nothing for the idle time-out, or the total time ran out
    HttpStatus,       // the server answered with a status other than 2xx
    Truncated,        // the connection closed before the announced body was complete
    TooLarge,         // the body went past maxBodyBytes
    RedirectRefused,  // a redirect to anything but https://, out of stayUnder, or too many redirects
    Cancelled,        // the caller's cancel flag or progress callback stopped the transfer
    File,             // the download file could not be created, written or moved into place
    NotAccepted,      // the whole body arrived but the caller's check of the download refused it
    Other,
};

const char* fetchErrorName(FetchError e);

// How the request treats caches between the manager and the origin. The manager
// keeps no cache of its own, so the last two behave alike.
enum class CachePolicy {
    ReloadIgnoringAllCaches,  // asks every intermediate cache to revalidate (no-cache)
    IgnoreLocalCache,
    UseCacheElseLoad,
};

struct RequestOptions {
    // Ends the transfer when the server sends nothing for this long (connecting included).
    uint64_t idleTimeoutMs = 30'000;
    // Ends the transfer after this long whatever happens; 0 for no limit.
    uint64_t totalTimeoutMs = 0;
    // Bodies beyond this are refused (FetchError::TooLarge).
    uint64_t maxBodyBytes = 1u << 20;
    CachePolicy cache = CachePolicy::IgnoreLocalCache;
    // When set, the transfer must stay at addresses that begin with it: a
    // redirect anywhere else ends it with FetchError::RedirectRefused before
    // it is followed.
    std::string stayUnder;
    // Set by another thread to stop the transfer; checked several times a second.
    const std::atomic<bool>* cancel = nullptr;
    // Called with the bytes received so far and the announced total (-1 when the
    // server did not announce one); returning false cancels the transfer.
    std::function<bool(uint64_t received, int64_t total)> progress;
};

struct FetchResult {
    FetchError error = FetchError::Other;
    long httpStatus = 0;
    std::string body;     // the complete body when error is None, else empty
    std::string message;  // a short English description for the debug log
    bool ok() const { return error == FetchError::None; }
};

// Fetches `url` synchronously into memory.
FetchResult fetch(const std::string& url, const RequestOptions& options);

// POSTs `body`, an already encoded form (application/x-www-form-urlencoded), to
// `url` and reads the reply into memory under the same rules as fetch(): a reply
// status other than 2xx is FetchError::HttpStatus.
FetchResult postForm(const std::string& url, const std::string& body, const RequestOptions& options);

struct DownloadResult {
    FetchError error = FetchError::Other;
    long httpStatus = 0;
    uint64_t bytes = 0;  // bytes in the file when error is None
    std::string message;
    bool ok() const { return error == FetchError::None; }
};

// Looks at a complete download before it replaces the file in place: true lets
// it; false (with a reason for the debug log in `why`) refuses it. It runs on the
// downloading thread.
using DownloadCheck = std::function<bool(const std::filesystem::path& downloaded, std::string& why)>;

// Downloads `url` into `file`. The body goes to a temporary file beside it,
// "<file>.part-<process id>-<n>", that replaces `file` only once the whole body
// has arrived and `check` (when given) accepted it; on any failure the temporary
// file is removed and an existing `file` is left as it was. First the temporary
// files of `file` that no running download writes (a manager killed during a
// download leaves its own) are removed.
DownloadResult downloadToFile(const std::string& url, const std::filesystem::path& file, const RequestOptions& options,
                              const DownloadCheck& check = {});

// A download on its own thread, for pages that poll it from a timer. Progress
// and the end are published through atomics; the result is read after finished().
class AsyncDownload {
public:
    AsyncDownload() = default;
    ~AsyncDownload();  // cancels a running download and waits for its thread
    AsyncDownload(const AsyncDownload&) = delete;
    AsyncDownload& operator=(const AsyncDownload&) = delete;

    // Starts the download; false when one is already running. `options.cancel`
    // and `options.progress` are replaced by the object's own.
    bool start(std::string url, std::filesystem::path file, RequestOptions options, DownloadCheck check = {});
    void cancel() { cancel_.store(true, std::memory_order_relaxed); }

    uint64_t bytesReceived() const { return received_.load(std::memory_order_relaxed); }
    int64_t bytesExpected() const { return expected_.load(std::memory_order_relaxed); }
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // The outcome; meaningful once finished() is true.
    DownloadResult result() const;
    // Waits for the thread to end (after finished() it returns at once).
    void wait();

private:
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::atomic<uint64_t> received_{0};
    std::atomic<int64_t> expected_{-1};
    mutable std::mutex mutex_;
    DownloadResult result_;
};

// The address of `relative` under `base` (an https:// address ending in '/').
// Nothing in `relative` can leave the base: it must be a plain relative path
// (no scheme, no leading '/', no empty, "." or ".." segment, no backslash or
// control character); other reserved characters are percent-encoded. Returns
// nothing when `relative` does not qualify or `base` is not https://.
std::optional<std::string> joinBaseAndPath(std::string_view base, std::string_view relative);

}  // namespace vl::net
