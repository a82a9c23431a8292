#include "sim/update_airoha.h"

#include "link/hid_catalogue.h"
#include "sim/update_single_module.h"

namespace vl::sim {

AirohaHeadset::AirohaHeadset(uint16_t productId) : HidSimDevice(productId, HidShape::Report62) {}

std::vector<AirohaHeadset::Block> AirohaHeadset::blocks() const {
    std::lock_guard l(m_);
    return blocks_;
}
std::vector<uint16_t> AirohaHeadset::answeredCrcs() const {
    std::lock_guard l(m_);
    return answeredCrcs_;
}
std::vector<uint16_t> AirohaHeadset::verifyCrcs() const {
    std::lock_guard l(m_);
    return verifyCrcs_;
}
std::vector<size_t> AirohaHeadset::chunkLengths() const {
    std::lock_guard l(m_);
    return chunkLengths_;
}
std::vector<uint8_t> AirohaHeadset::loaderSelectors() const {
    std::lock_guard l(m_);
    return loaderSelectors_;
}
int AirohaHeadset::badChunks() const {
    std::lock_guard l(m_);
    return badChunks_;
}
int AirohaHeadset::badVerifies() const {
    std::lock_guard l(m_);
    return badVerifies_;
}
int AirohaHeadset::loaderOnUnverified() const {
    std::lock_guard l(m_);
    return loaderOnUnverified_;
}

void AirohaHeadset::handleCommand(const HidSimRequest& request, HidSimReply& reply) {
    if (onCommand) onCommand(request);
    const auto& b = request.bytes;
    auto at = [&b](size_t i) -> uint8_t { return i < b.size() ? b[i] : 0; };
    std::unique_lock l(m_);
    switch (request.command) {
    case hid::cmd62::kVersion: {
        const auto it = blockVersions.find(at(3));
        const std::array<uint8_t, 5> v = it != blockVersions.end() ? it->second : std::array<uint8_t, 5>{};
        l.unlock();
        reply.ok({v[0], v[1], v[2], v[3], v[4]});
        return;
    }
    case hid::cmd62::kErase: {
        if (erases_++ == unplugAtErase) {
            l.unlock();
            reply.thenRun([this] { hub()->unplug(*this); });
            return;
        }
        blocks_.push_back(Block{at(3), {}, false});
        open_ = true;
        l.unlock();
        reply.ok();
        return;
    }
    case hid::cmd62::kWriteChunk: {
        const size_t n = at(3);
        const int index = chunks_++;
        if (!open_ || n == 0 || n > size_t(hid::cmd62::kChunkMax) || 4 + n > b.size()) {
            ++badChunks_;
            l.unlock();
            reply.status(2);
            return;
        }
        chunkLengths_.push_back(n);
        const std::vector<uint8_t> chunk(b.begin() + 4, b.begin() + 4 + long(n));
        blocks_.back().data.insert(blocks_.back().data.end(), chunk.begin(), chunk.end());
        uint16_t crc = referenceCrc16Xmodem(chunk);
        answeredCrcs_.push_back(crc);
        if (index == wrongCrcAtChunk) crc ^= 0x0100;
        const bool swap = crcHighByteFirst;
        l.unlock();
        if (swap)
            reply.ok({uint8_t(crc >> 8), uint8_t(crc & 0xFF)});
        else
            reply.ok({uint8_t(crc & 0xFF), uint8_t(crc >> 8)});
        return;
    }
    case hid::cmd62::kVerifyBlock: {
        const int index = verifies_++;
        const uint16_t sent = uint16_t(at(5) | (uint16_t(at(6)) << 8));
        verifyCrcs_.push_back(sent);
        const bool good = open_ && at(4) == 2 && sent == referenceCrc16Xmodem(blocks_.back().data);
        if (!good) ++badVerifies_;
        if (good && index != refuseVerifyAt) blocks_.back().verified = true;
        const bool accepted = good && index != refuseVerifyAt;
        l.unlock();
        reply.status(accepted ? 0 : 3);
        return;
    }
    case hid::cmd62::kStartLoader: {
        loaderSelectors_.push_back(at(3));
        if (blocks_.empty() || !blocks_.back().verified) ++loaderOnUnverified_;
        open_ = false;
        const bool gone = neverReturn;
        const uint64_t delay = rebootMs;
        const uint16_t back = returnAs != 0 ? returnAs : productId();
        l.unlock();
        reply.ok();
        reply.thenRun([this, gone, delay, back] {
            if (gone)
                hub()->unplug(*this);
            else
                hub()->reenumerate(shared_from_this(), back, delay);
        });
        return;
    }
    case hid::cmd62::kDfuResult: {
        const uint8_t result = dfuResult;
        l.unlock();
        reply.ok({result});
        return;
    }
    default:
        l.unlock();
        HidSimDevice::handleCommand(request, reply);
        return;
    }
}

}  // namespace vl::sim
