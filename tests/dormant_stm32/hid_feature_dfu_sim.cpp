/*
 * Plays the device side of a DFU download and records what the host did wrong. A status get
 * reports status_ and state_, which the blocks and the clear request sent through
 * sendFeatureReport() change, while busyLeft_ overlays a number of busy answers. Breaches of the
 * protocol go into violations, and some of them also make the send fail. Delays are slept on the
 * shared clock, so tests can measure how long the host waited. The write and read pair is a
 * separate exchange with its own queue of replies.
 */
#include "hid_feature_dfu_sim.h"

#include <algorithm>
#include <string>

#include "link/clock.h"

namespace vl::sim {

int HidFeatureDfuDevice::write(const uint8_t* data, size_t length) {
    writes.emplace_back(data, data + length);
    return static_cast<int>(length);
}

int HidFeatureDfuDevice::read(uint8_t* data, size_t length, int timeoutMs) {
    {
        if (replies.empty()) {
            // Nothing comes: the whole wait passes.
        } else {
            const std::vector<uint8_t> r = replies.front();
            // One reply leaves the queue per read, even if the caller's buffer is too short and
            // the rest is lost.
            replies.pop_front();
            const size_t n = std::min(length, r.size());
            std::copy_n(r.begin(), n, data);
            clock().sleepMs(replyDelayMs);
            return static_cast<int>(n);
        }
    }
    clock().sleepMs(timeoutMs < 0 ? 0 : uint64_t(timeoutMs));
    return 0;
}

int HidFeatureDfuDevice::getFeatureReport(uint8_t* data, size_t length) {
    ++statusGets;
    clock().sleepMs(1);  // a control transfer takes its time
    // The caller has to put the report number into the buffer first, as HID feature gets require.
    if (length == 0 || data[0] != 0x02) return -1;
    // The healthy gets are used up before the failures start. A positive failGetStatus counts down
    // to recovery, while -1 stays and fails for good.
    if (healthyGetsFirst > 0) {
        --healthyGetsFirst;
    } else if (failGetStatus != 0) {
        if (failGetStatus > 0) --failGetStatus;
        return -1;
    }
    // The initial status is taken over at the first answered get, because tests set it after
    // construction. Later gets leave it alone, so a clear lasts.
    if (!started_) {
        started_ = true;
        status_ = initialStatus;
        state_ = initialStatus ? 10 : 2;  // dfuERROR
    }
    uint8_t state = state_;
    if (busyLeft_ > 0) {
        --busyLeft_;
        state = 4;
    } else if (busyLeft_ < 0) {
        state = 4;  // busy for ever
    }
    // The poll time-out goes out low byte first: 300 becomes 0x2C, 0x01, 0x00.
    const uint8_t report[7] = {
        0x02, status_, uint8_t(pollTimeoutMs), uint8_t(pollTimeoutMs >> 8), uint8_t(pollTimeoutMs >> 16), state, 0};
    const size_t n = std::min(length, shortStatus ? size_t(5) : sizeof report);
    std::copy_n(report, n, data);
    return static_cast<int>(n);
}

int HidFeatureDfuDevice::sendFeatureReport(const uint8_t* data, size_t length) {
    clock().sleepMs(1);
    if (length == 0) return -1;
    sent.push_back({clock().nowMs(), std::vector<uint8_t>(data, data + length)});
    if (data[0] == 0x03) {
        if (length != 2) violations.push_back("report 3 of " + std::to_string(length) + " bytes");
        if (length >= 2 && data[1] == 0x04) {
            if (failClearSend) return -1;
            if (clearStatusWorks) {
                status_ = 0;
                state_ = 2;
            }
        }
        return static_cast<int>(length);
    }
    if (data[0] != 0x01) {
        violations.push_back("unknown report " + std::to_string(data[0]));
        return -1;
    }
    // Refused before nextBlock_ moves on, so the same block is still due, though the attempt is
    // already in sent.
    if (failSendAtBlock >= 0 && nextBlock_ == failSendAtBlock) return -1;
    if (length != 1023) violations.push_back("block report of " + std::to_string(length) + " bytes");
    if (length < 6 || data[1] != 0x01) {
        violations.push_back("block report without its header");
        return -1;
    }
    if (status_ != 0) violations.push_back("block sent while the device reports an error");
    const int block = data[2] | data[3] << 8;
    const size_t n = size_t(data[4] | data[5] << 8);
    // An empty block ends the download; only another empty one may follow it.
    if (closed && n != 0) violations.push_back("block after the closing block");
    if (block != nextBlock_)
        violations.push_back("block " + std::to_string(block) + " where " + std::to_string(nextBlock_) + " was due");
    // 1017 data bytes and the 6-byte header fill the 1023-byte report.
    if (n > 1017 || n + 6 > length) {
        violations.push_back("block length " + std::to_string(n));
        return -1;
    }
    ++nextBlock_;
    if (n == 0) {
        closed = true;
        state_ = stateAfterClose;
        return static_cast<int>(length);
    }
    image.insert(image.end(), data + 6, data + 6 + n);
    busyLeft_ = busyPollsPerBlock;
    state_ = 5;
    if (block == errorAfterBlock) {
        status_ = 10;
        state_ = 10;
        // Without this the busy answers would hide the error state for a while.
        busyLeft_ = 0;
    }
    return static_cast<int>(length);
}

}  // namespace vl::sim
