#include "sim/update_single_module.h"

#include "link/hid_catalogue.h"

namespace vl::sim {

uint16_t referenceCrc16Xmodem(const std::vector<uint8_t>& bytes) {
    uint16_t crc = 0;
    for (uint8_t b : bytes) {
        crc ^= uint16_t(b) << 8;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

SingleModuleHeadset::SingleModuleHeadset(uint16_t productId) : HidSimDevice(productId) {}

std::map<uint8_t, std::vector<uint8_t>> SingleModuleHeadset::flash() const {
    std::lock_guard l(m_);
    return flash_;
}
std::vector<uint8_t> SingleModuleHeadset::eraseOrder() const {
    std::lock_guard l(m_);
    return eraseOrder_;
}
std::vector<size_t> SingleModuleHeadset::chunkLengths() const {
    std::lock_guard l(m_);
    return chunkLengths_;
}
int SingleModuleHeadset::badChunks() const {
    std::lock_guard l(m_);
    return badChunks_;
}
int SingleModuleHeadset::loaderStarts() const {
    std::lock_guard l(m_);
    return loaderStarts_;
}
int SingleModuleHeadset::readyPolls() const {
    std::lock_guard l(m_);
    return readyPolls_;
}

void SingleModuleHeadset::handleCommand(const HidSimRequest& request, HidSimReply& reply) {
    if (onCommand) onCommand(request);
    const auto& b = request.bytes;
    std::unique_lock l(m_);
    switch (request.command) {
    case hid::cmd::kErase: {
        const int n = erases_++;
        if (n == unplugAtErase) {
            l.unlock();
            reply.thenRun([this] { hub()->unplug(*this); });
            return;
        }
        open_ = b.size() > 2 ? b[2] : 0;
        eraseOrder_.push_back(uint8_t(open_));
        flash_.erase(uint8_t(open_));
        pending_.clear();
        reply.ok();
        return;
    }
    case hid::cmd::kWriteChunk: {
        const size_t n = b.size() > 3 ? (size_t(b[2]) << 8 | b[3]) : 0;
        if (open_ < 0 || n == 0 || n > 1019 || 4 + n > b.size()) {
            ++badChunks_;
            reply.status(2);
            return;
        }
        chunkLengths_.push_back(n);
        pending_.insert(pending_.end(), b.begin() + 4, b.begin() + 4 + long(n));
        reply.ok();
        return;
    }
    case hid::cmd::kVerify: {
        const int n = verifies_++;
        if (open_ < 0 || n == verifyFailAt) {
            reply.status(3);
            return;
        }
        const uint16_t crc = referenceCrc16Xmodem(pending_);
        flash_[uint8_t(open_)] = pending_;
        open_ = -1;
        reply.ok({uint8_t(crc & 0xFF), uint8_t(crc >> 8)});
        return;
    }
    case hid::cmd::kButtonState: {
        const bool ready = readyPolls_++ >= readyAfterPolls;
        reply.ok({uint8_t(ready ? 1 : 0)});
        return;
    }
    case hid::cmd::kStartLoader: {
        ++loaderStarts_;
        const bool gone = neverReturn;
        const uint64_t delay = rebootMs;
        l.unlock();
        reply.ok();
        reply.thenRun([this, gone, delay] {
            if (gone)
                hub()->unplug(*this);
            else
                hub()->reenumerate(shared_from_this(), productId(), delay);
        });
        return;
    }
    default:
        l.unlock();
        HidSimDevice::handleCommand(request, reply);
        return;
    }
}

}  // namespace vl::sim
