#pragma once
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "link/hid_backend.h"

// A simulated hub of HID headsets behind the link's HID backend seam.
//
//   vl::sim::ScopedVirtualClock clock;
//   vl::sim::HidSimHub hub;                      // installs itself as the backend
//   auto headset = hub.add(std::make_shared<vl::sim::HidSimDevice>(0x5623));
//   headset->setKeyWords(0x14, {0x0003, 0x0005});
//   ... bt_hid_open / bt_hid_exchange ... then look at headset->requests().
//
// Time: replies become due `latencyMs` after the request on vl::clock();
// a read waits for them (or for its time-out) by sleeping on that clock, so
// under a VirtualClock every wait is virtual and scheduled events (a replug,
// a re-enumeration) run while the link waits.
//
// Families. The standard behaviour (identity and version commands, the key
// store behind commands 0x03 and 0x04, status 0 for anything else) is in
// handleCommand(). A product family derives from HidSimDevice and overrides
// handleCommand(): look at `request.command` (and `request.bytes`), answer
// with the HidSimReply helpers, and call HidSimDevice::handleCommand() for
// the commands it does not change. Examples of what a family adds there:
// settings words behind key 0x04, the FM block behind key 0x15, speed dials
// behind 0x5A to 0x5C, or, for command 0x50, `hub()->add(meshModule)` so the
// mesh module enumerates as its own device; for the loader command 0x08,
// `reply.ok(); reply.thenRun([this] { hub()->reenumerate(shared_from_this(),
// code, 5000); })` so the headset restarts once its answer has been read.
// Faults (injectFault) are applied around the handler, so a family gets
// them for free.
namespace vl::sim {

enum class HidShape {
    Report1023,  // 1023-byte command reports, 67-byte status reports
    Report62,    // 62-byte command reports, reply as chunks of input report 2
    Report65,    // 65-byte command and status reports
};

enum class HidFault {
    None,
    NoReply,         // the command is taken, nothing ever answers
    ShortReply,      // a report cut to 2 bytes (1023/65), a reply that stops early (62)
    OverlongReply,   // a 100-byte status report (1023/65), more reply data than asked for (62)
    OversizedCount,  // a key read's word count of 200 (1023), a chunk length byte of 200 (62)
    BusyForever,     // busy, and busy again every busyIntervalMs
    Unplug,          // the write is taken, then the device goes away before answering
    FailWrite,       // the write itself fails
    WrongEcho,       // every report for the command echoes another command (a stale answer)
    Refused,         // the answer comes whole, with status 2
};

// One request that reached a device.
struct HidSimRequest {
    enum Kind { Write, GetInputReport, GetFeatureReport, SendFeatureReport };
    Kind kind = Write;
    uint64_t timeMs = 0;
    std::string path;
    std::vector<uint8_t> bytes;  // the report as sent (report id first)
    // For writes: the command number (byte 1 of 1023/65 reports, byte 2 of 62-byte reports).
    int command = -1;
};

// What a handler answers. For the 1023 and 65 shapes each message is one
// status report; for the 62 shape each message is one reply stream (echo,
// status, payload) that the host fetches in chunks.
struct HidSimMessage {
    std::vector<uint8_t> bytes;
    uint64_t dueMs = 0;
    int chunkLengthOverride = -1;     // 62 shape: the length byte the first chunk claims
    std::function<void()> afterRead;  // runs once the host has read the whole message
};

class HidSimDevice;

// Helpers a handler uses to answer. Everything queued is delivered in order.
class HidSimReply {
public:
    HidSimReply(HidSimDevice& device, const HidSimRequest& request);
    // A status reply: 1023/65 shape: [0] report id [1] echo [2] status, data from [3];
    // 62 shape: echo, status, then `data` as the payload.
    void status(uint8_t status, const std::vector<uint8_t>& data = {});
    void ok(const std::vector<uint8_t>& data = {}) { status(0, data); }
    void busy() { status(1); }
    // Bytes exactly as given (one report, or one reply stream for the 62 shape).
    void raw(std::vector<uint8_t> bytes);
    // Extra delay before the next queued message.
    void delay(uint64_t ms) { extraDelayMs_ += ms; }
    // Runs `action` once the host has read the last message queued so far
    // (right after the write when nothing is queued), outside the device's
    // lock: e.g. a loader command answers, then the headset restarts with
    // hub()->reenumerate(shared_from_this(), ...).
    void thenRun(std::function<void()> action);
    const std::vector<HidSimMessage>& messages() const { return messages_; }
    std::vector<HidSimMessage>& messages() { return messages_; }

private:
    HidSimDevice& device_;
    const HidSimRequest& request_;
    std::vector<HidSimMessage> messages_;
    uint64_t extraDelayMs_ = 0;
    std::function<void()> afterWrite_;
    friend class HidSimDevice;
};

class HidSimHub;

// One simulated headset (or module). It lists one enumeration entry per
// interface; opening any of them reaches the same device.
class HidSimDevice : public std::enable_shared_from_this<HidSimDevice> {
public:
    struct Interface {
        uint16_t usagePage = 0xFF00;
        uint16_t usage = 1;
    };

    explicit HidSimDevice(uint16_t productId, HidShape shape = HidShape::Report1023);
    virtual ~HidSimDevice() = default;
    HidSimDevice(const HidSimDevice&) = delete;
    HidSimDevice& operator=(const HidSimDevice&) = delete;

    // ---- identity on the bus
    uint16_t vendorId = 0;  // set to the maker's id by the constructor
    HidShape shape;
    std::vector<Interface> interfaces{Interface{}};
    uint16_t productId() const;
    uint8_t statusReportId = 1;

    // ---- identity and versions (commands 0x01 and 0x02)
    uint8_t version[4] = {1, 0, 0, 0};  // major, minor, secondary type, secondary
    uint8_t build = 0;
    uint8_t languagePack[3] = {0, 0, 0};  // type, major, minor
    uint8_t bdAddress[6] = {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};

    // ---- timing
    uint64_t latencyMs = 2;         // request to first reply
    uint64_t busyIntervalMs = 10;   // between busy replies
    int busyRepliesPerCommand = 0;  // busy replies before each real answer
    size_t chunkSize = 60;          // 62 shape: data bytes per input report

    // ---- the key store (commands 0x03 / 0x04 of the 1023 shape, 0x03 / 0x04 of the 62 shape)
    void setKeyWords(uint8_t key, std::vector<uint16_t> words);
    std::vector<uint16_t> keyWords(uint8_t key) const;
    bool hasKey(uint8_t key) const;
    // A name-style key: word 0 = 0, then one character per word (the low byte).
    void setKeyText(uint8_t key, const std::string& text);
    // 62 shape: the raw payload of a key (text or little-endian words).
    void setKeyBytes62(uint8_t key, std::vector<uint8_t> bytes);
    std::vector<uint8_t> keyBytes62(uint8_t key) const;

    // ---- faults: applied to the next `commands` commands (-1: every one)
    void injectFault(HidFault fault, int commands = 1);
    // Opens that fail before one succeeds, and the errno they fail with
    // (EACCES: the system refuses the node, as without the udev rule).
    int failOpens = 0;
    int failOpenErrno = EACCES;

    // ---- coming back as another product: once the device has been opened
    // `opens` times, the hub lists it as `productId` from then on, whatever
    // the device does (a restart included).
    void listAsAfterOpens(int opens, uint16_t productId);
    int opens() const;  // successful opens so far
    // When it was first opened as the other product (nullopt: not yet).
    std::optional<uint64_t> openedAsOtherAtMs() const;

    // ---- what reached the device
    std::vector<HidSimRequest> requests() const;
    std::vector<HidSimRequest> writes() const;
    size_t inputReportPolls() const;
    size_t reportsRead() const;  // status reports handed to reads
    bool logRequests = true;     // off for benchmarks: keeps the log from growing
    void clearRequests();

    HidSimHub* hub() const { return hub_; }
    bool plugged() const;

    // The per-command hook (see the header comment). Called without the
    // device's lock held, on the thread that wrote the report.
    virtual void handleCommand(const HidSimRequest& request, HidSimReply& reply);

protected:
    // The standard answers, for families that want to reuse one.
    void answerVersion(const HidSimRequest& request, HidSimReply& reply);
    void answerKeyRead(const HidSimRequest& request, HidSimReply& reply);
    void answerKeyWrite(const HidSimRequest& request, HidSimReply& reply);

private:
    friend class HidSimHub;
    friend class HidSimHandle;
    friend class HidSimReply;

    int write(uint64_t generation, const std::string& path, const uint8_t* data, size_t length);
    int read(uint64_t generation, uint8_t* data, size_t length, int timeoutMs);
    int getInputReport(uint64_t generation, const std::string& path, uint8_t* data, size_t length);
    int feature(uint64_t generation, const std::string& path, HidSimRequest::Kind kind, uint8_t* data, size_t length);
    bool alive(uint64_t generation);   // under mutex_; applies a due replug
    bool gone(uint64_t generation);    // a handle of `generation` is dead
    void refresh();                    // under mutex_
    bool listedAsOther() const;        // under mutex_
    uint16_t listedProductId() const;  // under mutex_: what the hub lists
    size_t reportSize() const;
    void copyOut(const HidSimMessage& m, uint8_t* data, size_t length, int& result);

    mutable std::mutex mutex_;
    HidSimHub* hub_ = nullptr;
    uint16_t productId_;
    bool plugged_ = true;
    uint64_t generation_ = 1;  // bumped at every unplug: handles opened before go dead
    std::map<uint8_t, std::vector<uint16_t>> keys_;
    std::map<uint8_t, std::vector<uint8_t>> keys62_;
    std::vector<HidSimRequest> log_;
    size_t polls_ = 0;
    size_t reportsRead_ = 0;
    std::vector<HidSimMessage> queue_;
    size_t chunkOffset_ = 0;  // 62 shape: bytes of queue_.front() already fetched
    uint64_t plugAtMs_ = 0;   // a pending replug (0: none)
    uint16_t pendingProductId_ = 0;
    int opens_ = 0;
    int relistAfterOpens_ = -1;  // -1: never
    uint16_t relistAs_ = 0;
    std::optional<uint64_t> openedAsOtherAtMs_;
    std::map<uint8_t, std::vector<uint8_t>> features_;
    HidFault fault_ = HidFault::None;
    int faultCommands_ = 0;
    bool busyForever_ = false;
    uint8_t busyEcho_ = 0;
    uint64_t nextBusyMs_ = 0;
};

// The hub: the backend the link sees while it is installed.
class HidSimHub final : public HidBackend {
public:
    // Installs itself as the process's HID backend (install=false: does not).
    explicit HidSimHub(bool install = true);
    ~HidSimHub() override;
    HidSimHub(const HidSimHub&) = delete;
    HidSimHub& operator=(const HidSimHub&) = delete;

    // Plugs a device in (after the ones already there, in enumeration order).
    std::shared_ptr<HidSimDevice> add(std::shared_ptr<HidSimDevice> device);
    template <class T, class... Args>
    std::shared_ptr<T> emplace(Args&&... args) {
        auto d = std::make_shared<T>(std::forward<Args>(args)...);
        add(d);
        return d;
    }
    // Another vendor's device on the bus: listed, never answering.
    void addForeign(uint16_t vendorId, uint16_t productId, uint16_t usagePage = 1, uint16_t usage = 6);

    // Re-enumeration. unplug: the device leaves the list and its open handles
    // fail. replug: it comes back after `delayMs` of vl::clock() (0: now).
    // reenumerate: unplug now, come back after `delayMs` as `newProductId`
    // (firmwareManagementMode: the same product with bit 15 set).
    void unplug(HidSimDevice& device);
    void replug(const std::shared_ptr<HidSimDevice>& device, uint64_t delayMs = 0);
    void reenumerate(const std::shared_ptr<HidSimDevice>& device, uint16_t newProductId, uint64_t delayMs);
    void enterFirmwareManagementMode(const std::shared_ptr<HidSimDevice>& device, uint64_t delayMs);
    void remove(HidSimDevice& device);

    // The whole headset leaves the bus at command k (0-based) of those written
    // to any device of the hub from now on (its mesh module's included): that
    // write is taken, then every device of the hub is unplugged before it
    // answers. -1: never.
    void leaveAtCommand(int k);
    // Commands written to the hub's devices so far.
    int commands() const;

    bool failEnumerate = false;
    int enumerations() const;
    int exits() const;
    int openHandles() const;  // handles opened and not yet closed

    // HidBackend
    int enumerate(std::vector<HidDeviceInfo>& out) override;
    std::unique_ptr<HidHandle> openPath(const std::string& path) override;
    int lastOpenError() const override;
    void exit() override;

private:
    friend class HidSimHandle;
    friend class HidSimDevice;
    // Counts one command; true when the headset is to leave at it.
    bool countCommand();
    void unplugAll();
    struct Foreign {
        HidDeviceInfo info;
    };
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<HidSimDevice>> devices_;
    std::vector<Foreign> foreign_;
    int nextId_ = 1;
    std::map<const HidSimDevice*, int> ids_;
    int enumerations_ = 0;
    int exits_ = 0;
    int commands_ = 0;
    int leaveAt_ = -1;  // in commands_ counting
    int lastOpenError_ = 0;
    std::shared_ptr<std::atomic<int>> openCount_ = std::make_shared<std::atomic<int>>(0);
    bool installed_;
};

}  // namespace vl::sim
