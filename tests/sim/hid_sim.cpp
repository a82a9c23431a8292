/*
 * Simulates one HID device with a key store, a request log, injectable faults and replies timed by
 * the simulated clock. write() records a request, applies a pending fault, lets handleCommand()
 * fill a HidSimReply and queues its messages with due times. The host then fetches them through
 * read() for the larger shapes, or in chunks through getInputReport() for the 62-byte shape.
 * mutex_ guards the state shared by these calls, and it is released around handleCommand() and the
 * follow-up actions because they call back into the device or the hub. Each handle carries a
 * generation, which stops matching once the device is unplugged.
 */
#include "sim/hid_sim.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>

#include "config/vendor.h"
#include "link/clock.h"
#include "link/hid_link.h"

namespace vl::sim {
namespace {

constexpr uint64_t kForever = std::numeric_limits<uint64_t>::max() / 2;
constexpr uint64_t kWaitStepMs = 100;  // a waiting read looks at the device this often
constexpr size_t kOverlongReport = 100;
constexpr uint8_t kOversizedCount = 200;

// CRC-16 with polynomial 0x1021, start value 0, top bit first and no final XOR. For the single
// byte 0x01 the register starts at 0x0100, reaches 0x8000 after seven shifts, and the eighth
// leaves 0x1021.
uint16_t crc16Xmodem(const uint8_t* data, size_t length) {
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        crc = static_cast<uint16_t>(crc ^ (data[i] << 8));
        for (int b = 0; b < 8; ++b) crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

}  // namespace

// ------------------------------------------------------------------ reply

HidSimReply::HidSimReply(HidSimDevice& device, const HidSimRequest& request) : device_(device), request_(request) {}

// A 62-byte reply is a stream of echo, status and data with no padding, cut into chunks later by
// getInputReport(). The other shapes get a full-size report with the report id in front and zeros
// behind, and data that does not fit after the three header bytes is dropped.
void HidSimReply::status(uint8_t status, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> bytes;
    const auto echo = static_cast<uint8_t>(request_.command);
    if (device_.shape == HidShape::Report62) {
        bytes = {echo, status};
        bytes.insert(bytes.end(), data.begin(), data.end());
    } else {
        bytes.assign(device_.reportSize(), 0);
        bytes[0] = device_.statusReportId;
        bytes[1] = echo;
        bytes[2] = status;
        std::copy_n(data.begin(), std::min(data.size(), bytes.size() - 3), bytes.begin() + 3);
    }
    raw(std::move(bytes));
}

// The action belongs to the last message queued so far and runs once the host has read it
// completely. With no message queued it runs when write() returns, so call this after the reply it
// should follow.
void HidSimReply::thenRun(std::function<void()> action) {
    if (messages_.empty())
        afterWrite_ = std::move(action);
    else
        messages_.back().afterRead = std::move(action);
}

void HidSimReply::raw(std::vector<uint8_t> bytes) {
    HidSimMessage m;
    m.bytes = std::move(bytes);
    m.dueMs = extraDelayMs_;  // relative; made absolute when queued
    messages_.push_back(std::move(m));
}

// ----------------------------------------------------------------- device

HidSimDevice::HidSimDevice(uint16_t productId, HidShape s)
    : vendorId(kMakerVendorId), shape(s), productId_(productId) {}

void HidSimDevice::listAsAfterOpens(int opens, uint16_t productId) {
    std::lock_guard lock(mutex_);
    relistAfterOpens_ = opens;
    relistAs_ = productId;
}

int HidSimDevice::opens() const {
    std::lock_guard lock(mutex_);
    return opens_;
}

std::optional<uint64_t> HidSimDevice::openedAsOtherAtMs() const {
    std::lock_guard lock(mutex_);
    return openedAsOtherAtMs_;
}

// A negative relistAfterOpens_ switches relisting off, 0 applies it at once, and 2 applies it from
// the second open on. No lock is taken here, unlike in opens(), which reads the same counter.
bool HidSimDevice::listedAsOther() const { return relistAfterOpens_ >= 0 && opens_ >= relistAfterOpens_; }

uint16_t HidSimDevice::listedProductId() const { return listedAsOther() ? relistAs_ : productId_; }

uint16_t HidSimDevice::productId() const {
    std::lock_guard lock(mutex_);
    return productId_;
}

size_t HidSimDevice::reportSize() const {
    switch (shape) {
    case HidShape::Report1023: return kBtHidStatusReportSize;
    case HidShape::Report65: return kBtHidReport65Size;
    case HidShape::Report62: return kBtHidReport62Size;
    }
    return 0;
}

void HidSimDevice::setKeyWords(uint8_t key, std::vector<uint16_t> words) {
    std::lock_guard lock(mutex_);
    keys_[key] = std::move(words);
}

std::vector<uint16_t> HidSimDevice::keyWords(uint8_t key) const {
    std::lock_guard lock(mutex_);
    auto it = keys_.find(key);
    return it == keys_.end() ? std::vector<uint16_t>{} : it->second;
}

bool HidSimDevice::hasKey(uint8_t key) const {
    std::lock_guard lock(mutex_);
    return keys_.count(key) != 0 || keys62_.count(key) != 0;
}

// Word 0 stays zero and the characters follow from word 1, so "VK" is stored as {0, 0x56, 0x4B}.
void HidSimDevice::setKeyText(uint8_t key, const std::string& text) {
    std::vector<uint16_t> words{0};
    for (unsigned char c : text) words.push_back(c);
    setKeyWords(key, std::move(words));
}

void HidSimDevice::setKeyBytes62(uint8_t key, std::vector<uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    keys62_[key] = std::move(bytes);
}

std::vector<uint8_t> HidSimDevice::keyBytes62(uint8_t key) const {
    std::lock_guard lock(mutex_);
    auto it = keys62_.find(key);
    return it == keys62_.end() ? std::vector<uint8_t>{} : it->second;
}

// A positive count is used up by that many writes, a negative one lasts until the next
// injectFault(), and None clears it.
void HidSimDevice::injectFault(HidFault fault, int commands) {
    std::lock_guard lock(mutex_);
    fault_ = fault;
    faultCommands_ = fault == HidFault::None ? 0 : commands;
}

std::vector<HidSimRequest> HidSimDevice::requests() const {
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<HidSimRequest> HidSimDevice::writes() const {
    std::lock_guard lock(mutex_);
    std::vector<HidSimRequest> out;
    for (const auto& r : log_)
        if (r.kind == HidSimRequest::Write) out.push_back(r);
    return out;
}

size_t HidSimDevice::inputReportPolls() const {
    std::lock_guard lock(mutex_);
    return polls_;
}

size_t HidSimDevice::reportsRead() const {
    std::lock_guard lock(mutex_);
    return reportsRead_;
}

void HidSimDevice::clearRequests() {
    std::lock_guard lock(mutex_);
    log_.clear();
    polls_ = 0;
    reportsRead_ = 0;
}

bool HidSimDevice::plugged() const {
    std::lock_guard lock(mutex_);
    // A delayed plug-in takes effect only when somebody looks, so even this const query may have
    // to change the state first.
    const_cast<HidSimDevice*>(this)->refresh();
    return plugged_;
}

// No timer runs for a replug: the device comes up at the first check at or after plugAtMs_, where
// 0 means that nothing is pending. A pending product id of 0 keeps the present one. The caller
// holds mutex_.
void HidSimDevice::refresh() {
    if (!plugged_ && plugAtMs_ != 0 && clock().nowMs() >= plugAtMs_) {
        plugged_ = true;
        plugAtMs_ = 0;
        if (pendingProductId_) productId_ = pendingProductId_;
        pendingProductId_ = 0;
    }
}

// Comparing generations keeps a handle opened before an unplug dead after the device is back on
// the bus. The caller holds mutex_.
bool HidSimDevice::alive(uint64_t generation) {
    refresh();
    return plugged_ && generation == generation_;
}

void HidSimDevice::handleCommand(const HidSimRequest& request, HidSimReply& reply) {
    // A report too short to hold a command arrives as -1, becomes 0xFF here and takes the generic
    // answer at the end.
    const uint8_t cmd = static_cast<uint8_t>(request.command);
    switch (cmd) {
    case 0x01: answerVersion(request, reply); return;
    case 0x02:
        if (shape == HidShape::Report65) break;
        reply.ok(std::vector<uint8_t>(bdAddress, bdAddress + 6));
        return;
    case 0x03:
        if (shape == HidShape::Report65) break;
        answerKeyRead(request, reply);
        return;
    case 0x04:
        if (shape == HidShape::Report65) break;
        answerKeyWrite(request, reply);
        return;
    case 0x06:
        if (shape != HidShape::Report62) break;
        {  // chunk write: the CRC-16 of the chunk, low byte first
            // The length is the smaller of the count byte and the bytes really present: a count of
            // 10 in a nine-byte report covers five bytes.
            const size_t n = std::min<size_t>(request.bytes.size() > 3 ? request.bytes[3] : 0,
                                              request.bytes.size() > 4 ? request.bytes.size() - 4 : 0);
            const uint16_t crc = crc16Xmodem(request.bytes.data() + 4, n);
            reply.ok({static_cast<uint8_t>(crc & 0xFF), static_cast<uint8_t>(crc >> 8)});
        }
        return;
    case 0x0A:
        if (shape != HidShape::Report62) break;
        reply.ok({1});
        return;
    default: break;
    }
    if (shape == HidShape::Report62) {
        // The looked-up length includes echo and status, which status() adds itself, so a length
        // of 7 needs five zero bytes of data.
        const int len = bt_hid_reply_length_62(cmd);
        reply.ok(std::vector<uint8_t>(len > 2 ? static_cast<size_t>(len - 2) : 0, 0));
    } else {
        reply.ok();
    }
}

void HidSimDevice::answerVersion(const HidSimRequest& request, HidSimReply& reply) {
    if (shape == HidShape::Report62) {
        // On the 62-byte shape, byte 3 selects firmware version or language pack. The pack's first
        // element goes last, so {4, 5, 6} is sent as 5, 6, 0, 0, 4. The 1023 shape sends both in
        // one answer, in stored order.
        const bool pack = request.bytes.size() > 3 && request.bytes[3] == 1;
        if (pack)
            reply.ok({languagePack[1], languagePack[2], 0, 0, languagePack[0]});
        else
            reply.ok({version[0], version[1], version[2], version[3], build});
    } else if (shape == HidShape::Report65) {
        reply.ok({version[0], version[1], version[2], version[3]});
    } else {
        reply.ok(
            {version[0], version[1], version[2], version[3], build, languagePack[0], languagePack[1], languagePack[2]});
    }
}

void HidSimDevice::answerKeyRead(const HidSimRequest& request, HidSimReply& reply) {
    // The 62-byte request has one more header byte in front, which moves the command and the key
    // up by one.
    const size_t keyByte = shape == HidShape::Report62 ? 3 : 2;
    if (request.bytes.size() <= keyByte) {
        reply.status(2);
        return;
    }
    const uint8_t key = request.bytes[keyByte];
    if (shape == HidShape::Report62) {
        std::vector<uint8_t> payload = keyBytes62(key);
        // A key that was never set reads as 58 zero bytes with an ok status, whereas the larger
        // shape refuses it with status 2. Longer values are cut to 58.
        payload.resize(58, 0);
        reply.ok(payload);
        return;
    }
    if (!hasKey(key)) {
        reply.status(2);
        return;
    }
    std::vector<uint16_t> words = keyWords(key);
    // Five bytes precede the words: report id, echo, status, key and count. Trimming here, before
    // the count is written, keeps status() from cutting off words that the count includes.
    words.resize(std::min<size_t>(words.size(), (kBtHidStatusReportSize - 5) / 2));
    std::vector<uint8_t> data{key, static_cast<uint8_t>(words.size())};
    for (uint16_t w : words) {
        data.push_back(static_cast<uint8_t>(w >> 8));
        data.push_back(static_cast<uint8_t>(w & 0xFF));
    }
    reply.ok(data);
}

void HidSimDevice::answerKeyWrite(const HidSimRequest& request, HidSimReply& reply) {
    const auto& b = request.bytes;
    if (shape == HidShape::Report62) {
        if (b.size() < 4) {
            reply.status(2);
            return;
        }
        // Everything after the key byte is stored, including any padding the host sent.
        setKeyBytes62(b[3], std::vector<uint8_t>(b.begin() + 4, b.end()));
        reply.ok();
        return;
    }
    if (b.size() < 4) {
        reply.status(2);
        return;
    }
    // The count is limited to the whole words present: a count of 5 in a ten-byte report stores
    // three words, and an odd last byte is ignored.
    const size_t n = std::min<size_t>(b[3], (b.size() - 4) / 2);
    std::vector<uint16_t> words;
    for (size_t i = 0; i < n; ++i) words.push_back(static_cast<uint16_t>(b[4 + 2 * i] << 8 | b[5 + 2 * i]));
    setKeyWords(b[2], std::move(words));
    reply.ok();
}

bool HidSimDevice::gone(uint64_t generation) {
    std::lock_guard lock(mutex_);
    return !alive(generation);
}

int HidSimDevice::write(uint64_t generation, const std::string& path, const uint8_t* data, size_t length) {
    HidSimHub* hub = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!alive(generation)) return -1;
        hub = hub_;
    }
    // The hub is asked outside this device's lock (it takes its own first).
    const bool leaving = hub && hub->countCommand();
    HidSimRequest request;
    HidFault fault = HidFault::None;
    {
        std::lock_guard lock(mutex_);
        // The lock was free while the hub was asked, so the device may have been unplugged in the
        // meantime.
        if (!alive(generation)) return -1;
        request.kind = HidSimRequest::Write;
        request.timeMs = clock().nowMs();
        request.path = path;
        request.bytes.assign(data, data + length);
        const size_t cmdByte = shape == HidShape::Report62 ? 2 : 1;
        request.command = length > cmdByte ? data[cmdByte] : -1;
        if (logRequests) log_.push_back(request);
        if (faultCommands_ != 0) {
            fault = fault_;
            if (faultCommands_ > 0) --faultCommands_;
        }
        // A new command ends the endless busy answers of an earlier one, unless the same fault
        // starts them again below.
        busyForever_ = false;
        // The hub's decision to take the headset off the bus overrides an injected fault, though
        // that fault's count has already gone down.
        if (leaving) fault = HidFault::Unplug;
        // The request is already logged, so a failed write still shows up in requests().
        if (fault == HidFault::FailWrite) return -1;
        // The write itself reports success, and the host notices the loss on its next call,
        // because the raised generation makes alive() fail. Queue and chunk position are cleared
        // so that nothing old is delivered after a replug.
        if (fault == HidFault::Unplug) {
            plugged_ = false;
            ++generation_;
            queue_.clear();
            chunkOffset_ = 0;
            if (!leaving) return static_cast<int>(length);
        }
        // The command is accepted but handleCommand() never runs, so a key write under this fault
        // leaves the store unchanged.
        if (fault == HidFault::NoReply) return static_cast<int>(length);
        if (fault == HidFault::BusyForever) {
            busyForever_ = true;
            busyEcho_ = static_cast<uint8_t>(request.command);
            nextBusyMs_ = request.timeMs + latencyMs;
            return static_cast<int>(length);
        }
    }
    if (leaving) {
        hub->unplugAll();  // the rest of the headset (its mesh module) goes with it
        return static_cast<int>(length);
    }

    // mutex_ is not held here, since the handler uses key accessors that lock it themselves and
    // may call the hub. Faults from here on only alter the reply: a key write has already taken
    // effect even if it is then reported as refused.
    HidSimReply reply(*this, request);
    handleCommand(request, reply);
    std::vector<HidSimMessage>& messages = reply.messages();
    // The destructor covers every return below. Being declared before the lock further down, this
    // object is destroyed after it, so the action runs with the mutex released and the replies
    // queued.
    struct RunAfterWrite {
        std::function<void()> action;
        ~RunAfterWrite() {
            if (action) action();
        }
    } afterWrite{std::move(reply.afterWrite_)};

    if (!messages.empty()) {
        HidSimMessage& first = messages.front();
        switch (fault) {
        case HidFault::ShortReply:
            // Half of a seven-byte stream leaves three bytes, while a report is cut to its id and
            // echo and loses its status.
            if (shape == HidShape::Report62)
                first.bytes.resize(first.bytes.size() / 2);
            else
                first.bytes.resize(2);
            break;
        case HidFault::OverlongReply:
            if (shape == HidShape::Report62)
                first.bytes.resize(first.bytes.size() + 10, 0xEE);
            else
                first.bytes.resize(kOverlongReport, 0xEE);
            break;
        // On the 62-byte shape the first chunk announces too many bytes. On a report, byte 4 is
        // changed, which in a key read is the word count.
        case HidFault::OversizedCount:
            if (shape == HidShape::Report62)
                first.chunkLengthOverride = kOversizedCount;
            else if (first.bytes.size() > 4)
                first.bytes[4] = kOversizedCount;
            break;
        default: break;
        }
    }
    if (fault == HidFault::Refused) {
        // The status of the 62-byte reply stream is its byte 1, of a report byte 2.
        const size_t statusAt = shape == HidShape::Report62 ? 1 : 2;
        for (HidSimMessage& m : messages)
            if (m.bytes.size() > statusAt) m.bytes[statusAt] = 2;
    }
    if (fault == HidFault::WrongEcho) {
        // The echo of the 62-byte reply stream is its byte 0, of a report byte 1.
        const size_t echoAt = shape == HidShape::Report62 ? 0 : 1;
        for (HidSimMessage& m : messages)
            if (m.bytes.size() > echoAt) m.bytes[echoAt] = static_cast<uint8_t>(request.command + 1);
    }

    std::lock_guard lock(mutex_);
    // The handler may have unplugged this device. The write still counts as done, but its replies
    // are dropped.
    if (!alive(generation)) return static_cast<int>(length);
    // Each message is due relative to the one before it. With a write at 1000, latency 10, two
    // busy replies and an interval of 20, the busy replies are due at 1010 and 1030 and the answer
    // at 1050; a second answer with an extra delay of 5 follows at 1055.
    uint64_t due = request.timeMs + latencyMs;
    for (int i = 0; i < busyRepliesPerCommand; ++i) {
        HidSimReply busy(*this, request);
        busy.busy();
        HidSimMessage m = std::move(busy.messages().front());
        m.dueMs = due;
        queue_.push_back(std::move(m));
        due += busyIntervalMs;
    }
    for (HidSimMessage& m : messages) {
        due += m.dueMs;
        m.dueMs = due;
        queue_.push_back(std::move(m));
    }
    return static_cast<int>(length);
}

void HidSimDevice::copyOut(const HidSimMessage& m, uint8_t* data, size_t length, int& result) {
    const size_t n = std::min(length, m.bytes.size());
    if (n) std::memcpy(data, m.bytes.data(), n);
    ++reportsRead_;
    result = static_cast<int>(n);
}

int HidSimDevice::read(uint64_t generation, uint8_t* data, size_t length, int timeoutMs) {
    const uint64_t start = clock().nowMs();
    // A negative timeout means waiting for up to a day of simulated time and then failing with -1,
    // while a normal timeout ends with 0.
    const uint64_t deadline = timeoutMs < 0 ? start + 24ull * 3600 * 1000 : start + static_cast<uint64_t>(timeoutMs);
    for (;;) {
        uint64_t due = kForever;
        int delivered = -1;
        std::function<void()> after;
        {
            std::lock_guard lock(mutex_);
            if (!alive(generation)) return -1;
            const uint64_t now = clock().nowMs();
            // The 62-byte shape delivers nothing through read(), which then just waits out its
            // timeout or fails on an unplug. Its replies come from getInputReport().
            if (shape != HidShape::Report62) {
                if (busyForever_) {
                    if (nextBusyMs_ <= now) {
                        // At least 1 ms is added, so an interval of 0 can't make a second busy
                        // reply due at the same instant.
                        nextBusyMs_ = now + std::max<uint64_t>(busyIntervalMs, 1);
                        HidSimRequest r;
                        r.command = busyEcho_;
                        HidSimReply busy(*this, r);
                        busy.busy();
                        int result = 0;
                        copyOut(busy.messages().front(), data, length, result);
                        return result;
                    }
                    due = nextBusyMs_;
                } else if (!queue_.empty()) {
                    if (queue_.front().dueMs <= now) {
                        int result = 0;
                        copyOut(queue_.front(), data, length, result);
                        // The action is moved out before its message is erased, and is run below
                        // once the lock is released.
                        after = std::move(queue_.front().afterRead);
                        queue_.erase(queue_.begin());
                        delivered = result;
                    }
                    if (delivered < 0) due = queue_.front().dueMs;
                }
            }
            // Checked after the queue, so a timeout of 0 still collects a report that is already
            // due.
            if (delivered < 0 && now >= deadline) return timeoutMs < 0 ? -1 : 0;
            if (delivered < 0) {
                // Sleep until the next event, but no longer than one step, so that an unplug or a
                // newly queued reply is noticed. At 1000 with a reply due at 1250 and a deadline
                // of 1180, the wake-up is at 1100, and due turns from that time into a 100 ms
                // duration.
                due = std::min({due, deadline, now + kWaitStepMs});
                due = std::max(due, now + 1);
                due -= now;
            }
        }
        if (delivered >= 0) {
            if (after) after();
            return delivered;
        }
        clock().sleepMs(due);
    }
}

// One poll, which never waits. The caller puts the report id in data[0], and the result is a chunk
// length in byte 1 followed by the chunk. A length of 0 means that nothing is due yet.
int HidSimDevice::getInputReport(uint64_t generation, const std::string& path, uint8_t* data, size_t length) {
    std::unique_lock lock(mutex_);
    if (!alive(generation) || length < 2) return -1;
    HidSimRequest request;
    request.kind = HidSimRequest::GetInputReport;
    request.timeMs = clock().nowMs();
    request.path = path;
    request.bytes = {data[0]};
    if (logRequests) log_.push_back(std::move(request));
    // Counted before the report id is checked, so polls with a wrong id are included.
    ++polls_;
    if (data[0] != kBtHidInputChunkReportId) return -1;
    const size_t size = std::min(length, kBtHidReport62Size);
    std::memset(data + 1, 0, size - 1);
    const uint64_t now = clock().nowMs();
    if (shape == HidShape::Report62 && busyForever_ && nextBusyMs_ <= now) {
        nextBusyMs_ = now + std::max<uint64_t>(busyIntervalMs, 1);
        // The busy reply is a complete two-byte chunk, echo and status 1, built directly without
        // going through the queue.
        data[1] = 2;
        data[2] = busyEcho_;
        data[3] = 1;
        return static_cast<int>(size);
    }
    if (shape != HidShape::Report62 || queue_.empty() || queue_.front().dueMs > now) return static_cast<int>(size);
    HidSimMessage& m = queue_.front();
    // If the other limits allow 20 bytes, a 50-byte reply leaves in polls of 20, 20 and 10, with
    // chunkOffset_ keeping the position between them.
    const size_t n = std::min({chunkSize, m.bytes.size() - chunkOffset_, kBtHidChunkDataMax, size - 2});
    data[1] = static_cast<uint8_t>(n);
    // Only the announced length is falsified: the bytes copied and the offset still follow the
    // real n.
    if (chunkOffset_ == 0 && m.chunkLengthOverride >= 0) data[1] = static_cast<uint8_t>(m.chunkLengthOverride);
    if (n) std::memcpy(data + 2, m.bytes.data() + chunkOffset_, n);
    chunkOffset_ += n;
    if (chunkOffset_ >= m.bytes.size()) {
        // Erasing destroys the message that m refers to, so the action is saved first. The lock is
        // dropped before it runs because it may unplug this very device.
        std::function<void()> after = std::move(m.afterRead);
        queue_.erase(queue_.begin());
        chunkOffset_ = 0;
        lock.unlock();
        if (after) after();
    }
    return static_cast<int>(size);
}

// Feature reports are stored by their id in byte 0: a send replaces the stored report, and a get
// returns it, cut to the caller's buffer. Getting an id that was never sent fails with -1. They
// bypass handleCommand() and the injected faults, and are logged whatever logRequests says.
int HidSimDevice::feature(uint64_t generation, const std::string& path, HidSimRequest::Kind kind, uint8_t* data,
                          size_t length) {
    std::lock_guard lock(mutex_);
    if (!alive(generation) || length == 0) return -1;
    HidSimRequest request;
    request.kind = kind;
    request.timeMs = clock().nowMs();
    request.path = path;
    request.bytes.assign(data, data + length);
    log_.push_back(request);
    if (kind == HidSimRequest::SendFeatureReport) {
        features_[data[0]].assign(data, data + length);
        return static_cast<int>(length);
    }
    auto it = features_.find(data[0]);
    if (it == features_.end()) return -1;
    const size_t n = std::min(length, it->second.size());
    std::memcpy(data, it->second.data(), n);
    return static_cast<int>(n);
}

}  // namespace vl::sim
