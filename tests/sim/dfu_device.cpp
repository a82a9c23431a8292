/*
 * Models a DFU device in normal mode and in its loader as a state machine with no timer: the clock
 * is looked at when a request or a reset arrives. Blocks gather in pending_, and a GETSTATUS after
 * each starts its programming; an empty block leads to manifestation, which copies them to image_,
 * and usbReset() then decides whether the device leaves the loader. A mutex guards the state, and
 * fail() and settleBusy() expect it to be held. DfuSimDevice wraps the machine as a device that
 * stays a loader.
 */
#include "sim/dfu_device.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "link/clock.h"

namespace vl::sim {

namespace {
constexpr uint8_t kOut = 0x21;
constexpr uint8_t kIn = 0xA1;
}  // namespace

DfuStateMachine::DfuStateMachine(bool dfuMode) : dfuMode_(dfuMode), state_(dfuMode ? dfuIDLE : appIDLE) {}

// In DFU mode the device stays in dfuERROR until CLRSTATUS or a reset; in normal mode a failure
// falls back to appIDLE and keeps the status.
int DfuStateMachine::fail(uint8_t status) {
    status_ = status;
    state_ = dfuMode_ ? dfuERROR : appIDLE;
    return -EPIPE;
}

// A busy or manifest phase whose poll time-out has passed is over.
void DfuStateMachine::settleBusy() {
    if ((state_ == dfuDNBUSY || state_ == dfuMANIFEST) && vl::clock().nowMs() >= busyUntil_) {
        if (state_ == dfuDNBUSY) {
            blockDone_ = true;
            state_ = dfuDNLOAD_SYNC;
        } else if (vl::clock().nowMs() >= manifestEnd_) {
            // The image is committed only here, so an aborted download leaves the last one in
            // place.
            image_ = pending_;
            firmwareValid_ = true;
            manifested_ = manifestation_.tolerant;
            // A tolerant loader answers the host again; otherwise it waits for the reset.
            state_ = manifestation_.tolerant ? dfuMANIFEST_SYNC : dfuMANIFEST_WAIT_RESET;
        }
    }
}

int DfuStateMachine::request(uint8_t requestType, uint8_t request, uint16_t value, uint8_t* data, uint16_t length) {
    std::lock_guard lock(mutex_);
    requests_++;
    const bool out = requestType == kOut, in = requestType == kIn;
    if (!out && !in) return -EPIPE;

    if (!dfuMode_) {
        switch (request) {
        case 0:  // DETACH
            // A second DETACH while one is pending fails, and the failure cancels the first.
            if (!out || state_ != appIDLE) return fail(errSTALLEDPKT);
            state_ = appDETACH;
            detachDeadline_ = vl::clock().nowMs() + value;
            return 0;
        case 3:  // GETSTATUS
            if (!in || length < 6 || !data) return -EPIPE;
            // A DETACH is still good at the deadline itself, here and in usbReset(): with a
            // time-out of 1000 ms it lapses at 1001.
            if (state_ == appDETACH && vl::clock().nowMs() > detachDeadline_) state_ = appIDLE;
            std::memset(data, 0, 6);
            data[0] = status_;
            data[4] = state_;
            return 6;
        case 5:  // GETSTATE
            if (!in || length < 1 || !data) return -EPIPE;
            data[0] = state_;
            return 1;
        default: return -EPIPE;
        }
    }

    if (state_ == dfuDNBUSY || state_ == dfuMANIFEST) {
        // Applies to GETSTATUS and GETSTATE as well. With the default 20 ms, a request 19 ms after
        // the GETSTATUS that began programming stalls, and one at 20 ms gets through.
        if (vl::clock().nowMs() < busyUntil_) return fail(errSTALLEDPKT);
        settleBusy();
    }

    switch (request) {
    case 1:  // DNLOAD
        if (!out) return fail(errSTALLEDPKT);
        if (state_ == dfuIDLE && length > 0) {
            pending_.clear();
            blocks_.clear();
            // The old firmware counts as lost once a download begins, so a reset stays in the
            // loader until manifestation is complete.
            firmwareValid_ = false;
            manifested_ = false;
        } else if (state_ == dfuDNLOAD_SYNC && blockDone_ && !strictSync_) {
            // Taken as if a GETSTATUS had come in between. A block whose programming never began
            // has blockDone_ false and stalls below, as does an empty block in dfuIDLE.
            state_ = dfuDNLOAD_IDLE;
        } else if (state_ != dfuDNLOAD_IDLE) {
            return fail(errSTALLEDPKT);
        }
        // Nothing is committed yet: the next GETSTATUS starts the phase. Returning before
        // failNext_ is looked at leaves a planned failure for a block with data.
        if (length == 0) {
            state_ = dfuMANIFEST_SYNC;
            afterEmptyBlock_ = true;
            manifestReplies_.clear();
            return 0;
        }
        if (!data) return fail(errSTALLEDPKT);
        if (failNext_ != OK) {
            uint8_t s = failNext_;
            failNext_ = OK;
            return fail(s);
        }
        // Blocks are joined in order of arrival; the block number is recorded but does not place
        // the data.
        pending_.insert(pending_.end(), data, data + length);
        blocks_.push_back(value);
        blockDone_ = false;
        state_ = dfuDNLOAD_SYNC;
        return length;
    case 2:  // UPLOAD
        if (!in || (state_ != dfuIDLE && state_ != dfuUPLOAD_IDLE)) return fail(errSTALLEDPKT);
        if (state_ == dfuIDLE) uploadOffset_ = 0;
        {
            // The inner min() keeps the subtraction from wrapping if setFirmware() has put in a
            // shorter image mid-upload.
            const size_t n = std::min<size_t>(length, firmware_.size() - std::min(uploadOffset_, firmware_.size()));
            if (n > 0 && data) std::memcpy(data, firmware_.data() + uploadOffset_, n);
            uploadOffset_ += n;
            // A short block ends the upload: 100 bytes in blocks of 64 give 64 and 36. With 128
            // bytes a third, empty block is needed to end it.
            state_ = n < length ? dfuIDLE : dfuUPLOAD_IDLE;
            return static_cast<int>(n);
        }
    case 3: {  // GETSTATUS
        if (!in || length < 6 || !data) return fail(errSTALLEDPKT);
        uint32_t poll = 0;
        const State found = state_;
        const uint64_t now = vl::clock().nowMs();
        if (state_ == dfuDNLOAD_SYNC && blockDone_) {
            state_ = dfuDNLOAD_IDLE;
        } else if (state_ == dfuDNLOAD_SYNC) {
            // First GETSTATUS after a block: programming starts now, and not when the data came
            // in.
            state_ = dfuDNBUSY;
            poll = downloadPollMs_;
            busyUntil_ = now + poll;
        } else if (state_ == dfuMANIFEST_SYNC && manifested_) {
            manifested_ = false;
            state_ = dfuIDLE;
        } else if (state_ == dfuMANIFEST_SYNC || state_ == dfuMANIFEST) {
            // Entering the phase, or still in it after a poll time-out.
            if (state_ == dfuMANIFEST_SYNC)
                manifestEnd_ = manifestation_.pollTimeouts < 0
                                   ? UINT64_MAX
                                   : now + uint64_t(manifestation_.pollTimeouts) * manifestPollMs_;
            // Each GETSTATUS here starts another poll time-out, while manifestEnd_ stays put. With
            // 3 time-outs of 100 ms, polls at 0, 100 and 200 find the phase running and the one at
            // 300 finds it over.
            state_ = dfuMANIFEST;
            poll = manifestPollMs_;
            busyUntil_ = now + poll;
        }
        const State reported = found == dfuMANIFEST_SYNC && manifestation_.answersSync ? found : state_;
        if (afterEmptyBlock_) manifestReplies_.push_back(reported);
        data[0] = status_;
        // The time-out goes out in three bytes, low byte first: 1000 ms is E8 03 00.
        data[1] = static_cast<uint8_t>(poll & 0xFF);
        data[2] = static_cast<uint8_t>((poll >> 8) & 0xFF);
        data[3] = static_cast<uint8_t>((poll >> 16) & 0xFF);
        data[4] = reported;
        data[5] = 0;
        return 6;
    }
    case 4:  // CLRSTATUS
        if (!out || state_ != dfuERROR) return fail(errSTALLEDPKT);
        status_ = OK;
        state_ = dfuIDLE;
        return 0;
    case 5:  // GETSTATE
        if (!in || length < 1 || !data) return fail(errSTALLEDPKT);
        data[0] = state_;
        return 1;
    case 6:  // ABORT
        if (!out || state_ == dfuERROR || state_ == dfuMANIFEST_WAIT_RESET) return fail(errSTALLEDPKT);
        state_ = dfuIDLE;
        return 0;
    case 7:  // the maker's request: leave the loader at the next reset
        if (!out) return fail(errSTALLEDPKT);
        request7_ = true;
        return 0;
    default: return fail(errSTALLEDPKT);
    }
}

DfuStateMachine::Reset DfuStateMachine::usbReset() {
    std::lock_guard lock(mutex_);
    // A phase may have run out with no request since, so it is settled before the state is judged.
    settleBusy();
    if (!dfuMode_) {
        if (state_ == appDETACH && vl::clock().nowMs() <= detachDeadline_) {
            dfuMode_ = true;
            state_ = dfuIDLE;
            status_ = OK;
            request7_ = false;
            return Reset::EnterDfu;
        }
        state_ = appIDLE;
        return Reset::None;
    }
    // firmwareValid_ starts out true, so a loader entered by DETACH and given nothing leaves at
    // the next reset. After a broken-off download it is false and the device stays, even with
    // request 7.
    const bool leave =
        firmwareValid_ && (state_ == dfuMANIFEST_WAIT_RESET || state_ == dfuIDLE || manifested_ || request7_);
    status_ = OK;
    request7_ = false;
    manifested_ = false;
    afterEmptyBlock_ = false;
    if (!leave) {
        state_ = dfuIDLE;
        return Reset::StayInDfu;
    }
    dfuMode_ = false;
    state_ = appIDLE;
    return Reset::LeaveDfu;
}

// Puts back the mode that usbReset() left, without touching the image or the block list.
void DfuStateMachine::restartLoader() {
    std::lock_guard lock(mutex_);
    dfuMode_ = true;
    state_ = dfuIDLE;
    status_ = OK;
}

DfuStateMachine::State DfuStateMachine::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}
uint8_t DfuStateMachine::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}
std::vector<uint8_t> DfuStateMachine::image() const {
    std::lock_guard lock(mutex_);
    return image_;
}
std::vector<uint16_t> DfuStateMachine::blockNumbers() const {
    std::lock_guard lock(mutex_);
    return blocks_;
}
int DfuStateMachine::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_;
}
bool DfuStateMachine::request7Received() const {
    std::lock_guard lock(mutex_);
    return request7_;
}
// A poll time-out already running keeps its end.
void DfuStateMachine::setPollTimeouts(uint32_t downloadMs, uint32_t manifestMs) {
    std::lock_guard lock(mutex_);
    downloadPollMs_ = downloadMs;
    manifestPollMs_ = manifestMs;
}
void DfuStateMachine::setStrictSync(bool strict) {
    std::lock_guard lock(mutex_);
    strictSync_ = strict;
}

void DfuStateMachine::setManifestation(Manifestation manifestation) {
    std::lock_guard lock(mutex_);
    manifestation_ = manifestation;
}
std::vector<uint8_t> DfuStateMachine::manifestReplies() const {
    std::lock_guard lock(mutex_);
    return manifestReplies_;
}

// Passing OK takes a planned failure back.
void DfuStateMachine::failNextBlock(uint8_t status) {
    std::lock_guard lock(mutex_);
    failNext_ = status;
}
void DfuStateMachine::setFirmware(std::vector<uint8_t> firmware) {
    std::lock_guard lock(mutex_);
    firmware_ = std::move(firmware);
}

DfuSimDevice::DfuSimDevice(uint16_t vendorId, uint16_t productId) {
    desc_.vendorId = vendorId;
    desc_.productId = productId;
    desc_.bcdDevice = 0x0100;
}

int DfuSimDevice::plug(UsbSimBus& bus, const std::shared_ptr<DfuSimDevice>& device) {
    return bus.plug(device->desc_, usbSimConfig({{0xFE, 1, 0}}), device);
}

int DfuSimDevice::control(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                          uint16_t length) {
    if ((requestType != 0x21 && requestType != 0xA1) || (index & 0xFF) != 0) return -EPIPE;
    return dfu_.request(requestType, request, value, data, length);
}

// A stand-alone loader stays a loader: after a reset it is idle again,
// holding the image it was given last.
void DfuSimDevice::usbReset() {
    if (dfu_.usbReset() == DfuStateMachine::Reset::LeaveDfu) dfu_.restartLoader();
}

}  // namespace vl::sim
