#pragma once
// The device-information report: a form POST of facts about the attached
// headset (Bluetooth address, firmware version, catalogue id, interface
// language, a persistent-store key and its value) to the maker's device
// registration service, on a thread of its own. Nothing in this edition sends
// it; the recognition page would start one report once a headset is known.
//
// The form is built by hand, every key and value percent-encoded, so no value
// can add or change a field. The POST goes through vl::net only: https://,
// certificate verified, bounded reply, time-outs. A reply status other than
// 2xx counts as a failure. The Bluetooth address and the key's value are sent
// but never logged.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/net/https_client.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {

// The form endpoint under the site settings' deviceRegistrationBase.
inline constexpr std::string_view kDeviceRegistrationPath = "moa/moa_register.php";

// Longest key value the report formats: more words than any store key holds.
inline constexpr std::size_t kDeviceInfoMaxPSKeyWords = 1024;

// Where the report's log lines go (default: standard error). Called on the
// report's thread.
using DeviceInfoLog = std::function<void(const std::string&)>;

// The catalogue id of a product code; nothing for a product the catalogue of
// registered products does not list.
std::optional<std::string_view> deviceInfoGetXMLID(int deviceTarget);

// The two-letter code of an interface language; "en" for 0 and every index
// without a code of its own.
std::string_view deviceInfoGetLanguage(int languageManager);

// The key number as decimal text, 100 added for the products whose store keys
// are numbered from 100. Logs "PSKey = [<text>]".
std::string deviceInfoGetPSKey(int deviceTarget, int key, const DeviceInfoLog& log = {});

// The first `count` words as one text of four upper-case hex digits each.
// Nothing for a count below 1, above the words given or above
// kDeviceInfoMaxPSKeyWords. Logs how many words it formatted, not the words.
std::optional<std::string> deviceInfoGetPSKeyValueLength_with(int count, std::span<const uint16_t> words,
                                                              const DeviceInfoLog& log = {});

// What the report reads: copies taken when it is started.
struct DeviceInfoReportFacts {
    int deviceTarget = 0;
    int languageManager = 0;
    KUVOBluetoothDeviceData record;
};

using FormPairs = std::vector<std::pair<std::string, std::string>>;

// The report's pairs in the order bd, version, device_id, os, language, pskey,
// value, ending before the first value that is missing (no Bluetooth address:
// no pair at all). Nothing when the product has no catalogue id.
std::optional<FormPairs> deviceInfoReportPairs(const DeviceInfoReportFacts& facts);

// Percent-encoding of one form key or value as UTF-8: letters, digits and
// "-._" stay, every other byte becomes %XX (so '&', '=', '+', '%' and blanks
// cannot end a field).
std::string formComponentEncode(std::string_view text);

// "&key=value" for each pair in turn: the body begins with '&', as the
// registration service has always received it.
std::string deviceInfoFormBody(const FormPairs& pairs);

// https://<registration base>/moa/moa_register.php? ; nothing when the setting
// is not an https:// base ending in '/'.
std::optional<std::string> deviceRegistrationUrl();

struct DeviceInfoReportOptions {
    uint64_t idleTimeoutMs = 15'000;
    uint64_t totalTimeoutMs = 60'000;
    uint64_t maxReplyBytes = 64 * 1024;
    // At most this much of the reply goes into the log, control characters
    // replaced, so a server cannot flood or forge log lines.
    std::size_t maxLoggedReplyBytes = 1024;
    DeviceInfoLog log;
    const std::atomic<bool>* cancel = nullptr;
};

enum class DeviceInfoReportStatus {
    Sent,            // the service answered 2xx
    NoCatalogueId,   // the product is not one the service registers: nothing sent
    InvalidAddress,  // the registration base setting is unusable: nothing sent
    Failed,          // the POST failed (see error and httpStatus)
};

struct DeviceInfoReportResult {
    DeviceInfoReportStatus status = DeviceInfoReportStatus::Failed;
    net::FetchError error = net::FetchError::Other;
    long httpStatus = 0;
    std::string reply;  // the reply body after a 2xx
};

// Builds and sends one report synchronously (the body of the report's thread).
DeviceInfoReportResult threadMethodDeviceInfoCollection(const DeviceInfoReportFacts& facts,
                                                        const DeviceInfoReportOptions& options = {});

// The report's thread. Its owner keeps it while the report may run; the
// destructor cancels a running POST and waits for the thread.
class DeviceInfoCollector {
public:
    DeviceInfoCollector() = default;
    ~DeviceInfoCollector();
    DeviceInfoCollector(const DeviceInfoCollector&) = delete;
    DeviceInfoCollector& operator=(const DeviceInfoCollector&) = delete;

    // Starts threadMethodDeviceInfoCollection on a new thread and returns;
    // false while an earlier report of this object still runs.
    bool deviceInfoCollector(DeviceInfoReportFacts facts, DeviceInfoReportOptions options = {});

    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Meaningful once finished() is true.
    DeviceInfoReportResult result() const;
    void wait();

private:
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    mutable std::mutex mutex_;
    DeviceInfoReportResult result_;
};

}  // namespace vl
