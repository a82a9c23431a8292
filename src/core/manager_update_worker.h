#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "config/manager_version.h"

// The manager's check for a newer version of itself: once per run a worker
// fetches the version list "Software" from the firmware server, reads the lines
// of this manager and decides whether to offer the published version.
namespace vl {

// The list's leaf under the server base. The name of this manager's lines is a
// site setting (SiteSettings::managerVersionListName).
inline constexpr std::string_view kManagerVersionListName = "Software";

// The list never needs more than a few lines.
inline constexpr uint64_t kManagerVersionListMaxBytes = 64 * 1024;

// The published version as the list gives it; the built-in version when the list
// says nothing of this manager.
struct ManagerVersion {
    int32_t major = kManagerVersionMajor;
    int32_t minor = kManagerVersionMinor;
    int32_t secondary = kManagerVersionSecondary;
    // The download address: `base` joined with the path of this manager's
    // three-field line; empty when there is none or the path would leave the base.
    std::string downloadUrl;
};

// Reads the list text for the lines named `name` (compared exactly). Lines end in
// CR LF (LF when that yields fewer than two lines); fields are separated by ':'.
// A three-field line "name:vMAJOR.MINOR:path" gives the version and path, a
// two-field line "name:N" the secondary number; a two-field line right after this
// manager's three-field line completes it and the scan ends with the line after
// that. A text with a byte outside ASCII says nothing.
ManagerVersion readManagerVersionList(std::string_view text, std::string_view name, std::string_view base);

// True when the version is above this manager's own (config/manager_version.h).
bool haveNewManagerUpdate(int32_t major, int32_t minor, int32_t secondary);

// True when the update page should be offered: a newer version with a download
// address (a list that raises only the secondary number offers nothing).
bool shouldOfferManagerUpdate(const ManagerVersion& published);

// The process-wide check-done flag: true for the first call in a run, false after.
bool claimManagerUpdateCheck();
// Tests start each case as a fresh run.
void resetManagerUpdateCheckForTesting();

// The worker and its shared result fields. The worker writes the published
// version and goManagerUpdate, then threadTerminated last (release); the page's
// timer reads threadTerminated first (acquire) and the rest after it.
class ManagerUpdateCheck {
public:
    struct Options {
        uint64_t idleTimeoutMs = 15'000;   // the server sends nothing for this long: no answer
        uint64_t totalTimeoutMs = 60'000;  // a trickling server cannot hold the worker longer
    };

    ManagerUpdateCheck() = default;
    ~ManagerUpdateCheck();  // stops a running fetch and waits for the worker
    ManagerUpdateCheck(const ManagerUpdateCheck&) = delete;
    ManagerUpdateCheck& operator=(const ManagerUpdateCheck&) = delete;

    // Starts threadMethodCheckManagerUpdate on a new thread (threadTerminated goes false).
    // False when a worker of this object is still running.
    bool start(Options options);
    bool start() { return start(Options{}); }

    bool threadTerminated() const { return threadTerminated_.load(std::memory_order_acquire); }
    // Meaningful once threadTerminated() is true.
    bool goManagerUpdate() const { return goManagerUpdate_; }
    ManagerVersion published() const;

    void wait();

    // The worker's body, run synchronously (start() runs it on its thread).
    void threadMethodCheckManagerUpdate(const Options& options);

private:
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> threadTerminated_{true};
    bool goManagerUpdate_ = false;
    mutable std::mutex mutex_;
    ManagerVersion published_;
};

}  // namespace vl
