/*
 * Simulates a headset's USB side in two modes, normal and firmware management. Command packets
 * come in through control(), bccmd() acts on the key store, and emit() queues the reply that
 * interruptIn() hands out piece by piece. Other class requests go to the DFU state machine, whose
 * verdict in usbReset() switches the mode and enumerates the headset again with new descriptors.
 * One mutex guards the headset's own state; bccmd(), emit() and the Locked helpers expect it to be
 * held, and it is not held while the state machine, which has its own, handles a request or reset.
 */
#include "sim/csr_headset.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vl::sim {

namespace {

uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}

constexpr uint16_t kVaridPsSize = 0x3006;
constexpr uint16_t kVaridPs = 0x7003;
constexpr uint16_t kVaridColdReset = 0x4001;
constexpr uint16_t kGetResp = 1;

}  // namespace

// Sets the top bit, after stepping three odd codes down by one: 0x5310 gives 0xD310, while 0x6021
// becomes 0x6020 and then 0xE020.
uint16_t csrManagementCode(uint16_t normalCode) {
    bool down = normalCode == 0x6021 || normalCode == 0x6023 || normalCode == 0x6025;
    return static_cast<uint16_t>((down ? normalCode - 1 : normalCode) | 0x8000);
}

CsrHeadset::CsrHeadset(uint16_t productId, uint16_t vendorId)
    : vendorId_(vendorId), productId_(productId), dfu_(std::make_unique<DfuStateMachine>(false)) {}

int CsrHeadset::plug(UsbSimBus& bus, const std::shared_ptr<CsrHeadset>& headset) {
    return bus.plug(headset->descriptor(), headset->configs(), headset);
}

UsbDeviceDesc CsrHeadset::descriptorLocked() const {
    UsbDeviceDesc d;
    d.deviceClass = 0xE0;  // wireless controller
    d.vendorId = vendorId_;
    d.productId = management_ ? loaderCode_.value_or(csrManagementCode(productId_)) : productId_;
    d.bcdDevice = 0x0100;
    d.numConfigurations = 1;
    return d;
}

std::vector<UsbConfigDesc> CsrHeadset::configsLocked() const {
    // The position in the list is the interface number control() checks: DFU is 0 here and 2,
    // kDfuRuntimeInterface, in normal mode.
    if (management_) return usbSimConfig({{0xFE, 1, 0}});
    // HCI commands and events, HCI audio, DFU runtime.
    return usbSimConfig({{0xE0, 1, 1}, {0xE0, 1, 1}, {0xFE, 1, 0}});
}

void CsrHeadset::setLoaderCode(uint16_t code) {
    std::lock_guard lock(mutex_);
    loaderCode_ = code;
}

UsbDeviceDesc CsrHeadset::descriptor() const {
    std::lock_guard lock(mutex_);
    return descriptorLocked();
}

std::vector<UsbConfigDesc> CsrHeadset::configs() const {
    std::lock_guard lock(mutex_);
    return configsLocked();
}

bool CsrHeadset::inManagementMode() const {
    std::lock_guard lock(mutex_);
    return management_;
}

// Changes the store without an entry in writes(), which lists only writes that came in as
// requests.
void CsrHeadset::setKey(uint16_t key, std::vector<uint16_t> words) {
    std::lock_guard lock(mutex_);
    store_[key] = std::move(words);
}

void CsrHeadset::setKeyText(uint16_t key, const std::string& text) {
    // Rounds up, so "112" takes two words, 0x3131 and 0x0032, and an empty text stores a key with
    // no words.
    std::vector<uint16_t> words((text.size() + 1) / 2, 0);
    for (size_t i = 0; i < text.size(); ++i)
        words[i / 2] |= static_cast<uint16_t>(static_cast<unsigned char>(text[i]) << (8 * (i % 2)));
    setKey(key, std::move(words));
}

std::optional<std::vector<uint16_t>> CsrHeadset::key(uint16_t key) const {
    std::lock_guard lock(mutex_);
    auto it = store_.find(key);
    if (it == store_.end()) return std::nullopt;
    return it->second;
}

void CsrHeadset::eraseKey(uint16_t key) {
    std::lock_guard lock(mutex_);
    store_.erase(key);
}

std::vector<CsrHeadset::PsWrite> CsrHeadset::writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

std::vector<std::vector<uint8_t>> CsrHeadset::packets() const {
    std::lock_guard lock(mutex_);
    return packets_;
}

void CsrHeadset::setReplyMode(Reply mode, size_t shortBytes) {
    std::lock_guard lock(mutex_);
    reply_ = mode;
    shortBytes_ = shortBytes;
}

void CsrHeadset::claimKeySize(uint16_t key, uint16_t words) {
    std::lock_guard lock(mutex_);
    claimedSizes_[key] = words;
}

void CsrHeadset::failVarid(uint16_t varid, uint16_t status) {
    std::lock_guard lock(mutex_);
    failVarids_[varid] = status;
}

void CsrHeadset::failWrites(bool fail) {
    std::lock_guard lock(mutex_);
    failWrites_ = fail;
}

void CsrHeadset::failWritesOf(uint16_t key) {
    std::lock_guard lock(mutex_);
    failWriteKeys_.push_back(key);
}

void CsrHeadset::queueInterrupt(std::vector<uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    interrupt_.push_back(std::move(bytes));
}

void CsrHeadset::setVersionAfterUpdate(std::vector<uint16_t> firmwareVersionKey) {
    std::lock_guard lock(mutex_);
    versionAfterUpdate_ = std::move(firmwareVersionKey);
}

std::vector<uint8_t> CsrHeadset::installedImage() const {
    std::lock_guard lock(mutex_);
    return installed_;
}

void CsrHeadset::setTiming(uint64_t enumerationDelayMs, uint64_t rebootDelayMs) {
    std::lock_guard lock(mutex_);
    enumerationDelayMs_ = enumerationDelayMs;
    rebootDelayMs_ = rebootDelayMs;
}

void CsrHeadset::emit(std::vector<uint8_t> event) {
    switch (reply_) {
    case Reply::Normal: interrupt_.push_back(std::move(event)); break;
    case Reply::None: break;
    case Reply::Short:
        event.resize(std::min(event.size(), shortBytes_));
        interrupt_.push_back(std::move(event));
        break;
    case Reply::Late: held_ = std::move(event); break;
    }
}

int CsrHeadset::bccmd(const uint8_t* data, uint16_t length) {
    if (length < 14 || data[0] != 0x00 || data[1] != 0xFC || data[3] != 0xC2) return -EPIPE;
    const uint16_t words = get16(data + 6);
    // The word count covers everything after the first four bytes, and data[2] everything after
    // the first three. With 9 words the packet is 22 bytes long and data[2] is 19; 5 words is a
    // bare header with no payload. A packet that fails here is not recorded and gets no reply.
    if (words < 5 || 2u * words + 4u != length || data[2] != 2 * words + 1) return -EPIPE;
    packets_.emplace_back(data, data + length);
    // The held reply goes out before this request's own is built, so replies keep their order and
    // emit() finds held_ empty.
    if (reply_ == Reply::Late && held_) {
        interrupt_.push_back(std::move(*held_));
        held_.reset();
    }

    const uint16_t type = get16(data + 4);
    const uint16_t seq = get16(data + 8);
    const uint16_t varid = get16(data + 10);
    std::vector<uint8_t> payload(data + 14, data + length);
    uint16_t status = 0;

    // Checked first, so a varid set to fail never has its effect: a failing cold reset is answered
    // with the status and does not enumerate again.
    auto failing = failVarids_.find(varid);
    if (failing != failVarids_.end()) {
        status = failing->second;
    } else if (varid >= 0x4001 && varid <= 0x4004) {
        // Resets and halts are not answered.
        if (varid == kVaridColdReset && port())
            port()->reenumerate(descriptorLocked(), configsLocked(), rebootDelayMs_);
        return length;
    } else if (varid == kVaridPsSize && payload.size() >= 4) {
        const uint16_t key = get16(payload.data());
        auto claimed = claimedSizes_.find(key);
        auto stored = store_.find(key);
        if (claimed != claimedSizes_.end())
            put16(payload.data() + 2, claimed->second);
        else if (stored != store_.end())
            put16(payload.data() + 2, static_cast<uint16_t>(stored->second.size()));
        else
            status = kStatusNoValue;
    } else if (varid == kVaridPs && payload.size() >= 6) {
        const uint16_t key = get16(payload.data());
        // The count in the request is cut to what the payload can hold after its three header
        // words: 10 bytes leave room for 2 words, even if it asks for 8.
        const size_t count = std::min<size_t>(get16(payload.data() + 2), (payload.size() - 6) / 2);
        const bool refused =
            failWrites_ || std::find(failWriteKeys_.begin(), failWriteKeys_.end(), key) != failWriteKeys_.end();
        // Type 2 writes and other types read. A refused write changes neither the store nor
        // writes(), though packets() still shows it.
        if (type == 2 && refused) {
            status = 8;
        } else if (type == 2) {
            std::vector<uint16_t> value(count);
            for (size_t i = 0; i < count; ++i) value[i] = get16(payload.data() + 6 + 2 * i);
            store_[key] = value;
            writes_.push_back({key, std::move(value)});
        } else {
            auto stored = store_.find(key);
            if (stored == store_.end()) {
                status = kStatusNoValue;
            } else {
                // A key shorter than the request is no error: the words past its end keep what the
                // request carried.
                const size_t n = std::min(count, stored->second.size());
                for (size_t i = 0; i < n; ++i) put16(payload.data() + 6 + 2 * i, stored->second[i]);
            }
        }
    } else {
        // Also reached when the payload is too short for a varid known above.
        status = kStatusNoSuchVarid;
    }

    // One byte shorter than the request, since the header before the words takes 3 bytes instead
    // of 4: 9 words give 21 bytes, with the payload from byte 13. On a failure the payload goes
    // back as it came.
    std::vector<uint8_t> ev(2u * words + 3u, 0);
    ev[0] = 0xFF;
    ev[1] = static_cast<uint8_t>(2 * words + 1);
    ev[2] = 0xC2;
    put16(ev.data() + 3, kGetResp);
    put16(ev.data() + 5, words);
    put16(ev.data() + 7, seq);
    put16(ev.data() + 9, varid);
    put16(ev.data() + 11, status);
    std::copy(payload.begin(), payload.end(), ev.begin() + 13);
    emit(std::move(ev));
    return length;
}

int CsrHeadset::control(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                        uint16_t length) {
    {
        std::lock_guard lock(mutex_);
        if (requestType == 0x20 && request == 0) {
            // The loader of firmware management mode has no HCI.
            if (management_ || !data) return -EPIPE;
            return bccmd(data, length);
        }
        const int dfuInterface = management_ ? 0 : kDfuRuntimeInterface;
        if ((requestType != 0x21 && requestType != 0xA1) || (index & 0xFF) != dfuInterface) return -EPIPE;
    }
    return dfu_->request(requestType, request, value, data, length);
}

int CsrHeadset::interruptIn(uint8_t endpoint, uint8_t* buffer, int length) {
    std::lock_guard lock(mutex_);
    if (endpoint != 0x81 || management_) return -EPIPE;
    if (interrupt_.empty() || length <= 0) return 0;
    auto& front = interrupt_.front();
    // A read takes bytes from one event at most, and the rest stays in front: a 21-byte event read
    // with a 16-byte buffer gives 16, then 5.
    const size_t n = std::min(front.size(), static_cast<size_t>(length));
    std::memcpy(buffer, front.data(), n);
    front.erase(front.begin(), front.begin() + static_cast<long>(n));
    if (front.empty()) interrupt_.pop_front();
    return static_cast<int>(n);
}

void CsrHeadset::usbReset() {
    const std::vector<uint8_t> image = dfu_->image();
    const DfuStateMachine::Reset outcome = dfu_->usbReset();
    std::lock_guard lock(mutex_);
    uint64_t delay = 0;
    switch (outcome) {
    case DfuStateMachine::Reset::None: return;
    case DfuStateMachine::Reset::EnterDfu:
        management_ = true;
        delay = enumerationDelayMs_;
        break;
    case DfuStateMachine::Reset::StayInDfu: delay = enumerationDelayMs_; break;
    case DfuStateMachine::Reset::LeaveDfu:
        management_ = false;
        if (!image.empty() && image != installed_) {
            installed_ = image;
            // Written to the store directly, so writes() does not list the new version.
            if (versionAfterUpdate_) store_[0x02A4] = *versionAfterUpdate_;
        }
        // Replies queued before the loader was entered could not be read there and must not turn
        // up after the reboot.
        interrupt_.clear();
        delay = rebootDelayMs_;
        break;
    }
    // Comes last so that the descriptors are built from the new mode. Without a port the mode
    // still changes, and the next plug() presents it.
    if (port()) port()->reenumerate(descriptorLocked(), configsLocked(), delay);
}

CsrUnit plugCsrUnit(UsbSimBus& bus, uint16_t secondCode) {
    CsrUnit u;
    u.first = std::make_shared<CsrHeadset>(0x5310);
    u.second = std::make_shared<CsrHeadset>(secondCode);
    // The plugging order gives the first its place on the bus before the second.
    u.firstId = CsrHeadset::plug(bus, u.first);
    u.secondId = CsrHeadset::plug(bus, u.second);
    return u;
}

}  // namespace vl::sim
