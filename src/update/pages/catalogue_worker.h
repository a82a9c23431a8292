#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/net/https_client.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/pages/firmware_catalogue.h"

// The catalogue worker of the update and restore pages (threadMethodReadLatest:).
// On its own thread it fetches "Firmware" (update page) or "Revisions" (restore
// page) from the firmware server base for this computer, looks up the product
// and, on the update page, decides whether the catalogue's firmware is newer
// than the headset's.
//
// Hand-over: the worker gets copies of everything it reads when it starts, and
// publishes one CatalogueOutcome under a lock. Then, last and with release
// order, it sets finished() and the page's own end flag it was given: `state`
// := 0 on the update page, `updateFinished` := true on the restore page. The
// page's timer tests that flag (acquire) and only then copies outcome(),
// which already holds the final variants and selection for the language pop-up.
// While a restore-page read runs the page keeps restorePossible at NO and sets
// it from the outcome.
namespace vl {

inline constexpr int kCatalogueModeUpdate = 5;   // page mode of the update page
inline constexpr int kCatalogueModeRestore = 6;  // every other mode reads "Revisions"

struct CatalogueRequest {
    int mode = kCatalogueModeUpdate;
    int32_t deviceTarget = 0;
    KUVOBluetoothDeviceData device;                 // the application's record of the headset
    std::optional<KUVOBluetoothDeviceData> backup;  // dataToUnarchive: the settings backup (restore page)
    bool checkNewUpdate = true;                     // false after a language change: decide nothing
    std::string languageFirmware;                   // strLanguageFirmware
    std::string languageManager;                    // strLanguageManager
    bool applyToLanguageFirmware = false;
    int uiLanguage = 0;  // languageManager
};

struct CatalogueOutcome {
    bool replied = false;  // a catalogue text arrived
    std::string base;      // the base it was read from, which its files lie under
    net::FetchError error = net::FetchError::Other;
    long httpStatus = 0;
    CatalogueLookup lookup;                  // latestVersion*, fileNameLatestVersion, the variants
    bool newUpdateFound = false;             // update page
    bool checkNewUpdate = true;              // the page's flag after the read (always true again)
    bool addressInSettingsKeyRange = false;  // 0x5060 whose address asks for a message instead of the sheet
    bool restorePossible = false;            // restore page: the backup's revision is listed
};

class CatalogueWorker {
public:
    struct Options {
        uint64_t idleTimeoutMs = 30'000;   // the server sends nothing for this long: no reply
        uint64_t totalTimeoutMs = 60'000;  // a trickling server cannot hold the worker longer
        uint64_t maxBodyBytes = kCatalogueMaxBytes;
    };
    // The page's end flags; the one of the request's page is written last.
    // They must outlive the worker (the page owns both).
    struct EndFlags {
        std::atomic<int>* state = nullptr;            // update page: := 0
        std::atomic<bool>* updateFinished = nullptr;  // restore page: := true
    };

    CatalogueWorker() = default;
    ~CatalogueWorker();  // stops a running fetch and waits for the thread
    CatalogueWorker(const CatalogueWorker&) = delete;
    CatalogueWorker& operator=(const CatalogueWorker&) = delete;

    // Starts the worker on a new thread; false while a read of this object runs.
    bool start(CatalogueRequest request, Options options, EndFlags flags);
    bool start(CatalogueRequest request, Options options) { return start(std::move(request), options, EndFlags{}); }

    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Meaningful once finished() (or the page's end flag) is seen.
    CatalogueOutcome outcome() const;
    void cancel() { cancel_.store(true, std::memory_order_relaxed); }
    void wait();

    // The worker's body, run synchronously (start() runs it on its thread).
    void threadMethodReadLatest(const CatalogueRequest& request, const Options& options, const EndFlags& flags);

private:
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{true};
    mutable std::mutex mutex_;
    CatalogueOutcome outcome_;
};

// The decisions of a read, without the network: the lookup of `reply` (nothing
// for no reply) for the request, with the new-version decision of the update
// page or the revision check of the restore page.
CatalogueOutcome decideCatalogue(const CatalogueRequest& request, const std::optional<std::string>& reply,
                                 const std::string& base);

}  // namespace vl
