/*
 * Answers the block-writing commands of a simulated headset on top of a base device that keeps the
 * open block. An erase starts a block, chunks append to it and a verify closes it with a checksum
 * reply, so the commands have to come in that order. The ended_ flag carries the news of an ending
 * chunk to later chunks and to the verify. Commands without a case here go on to the base class.
 */
#include "sim/update_single_module.h"

#include "link/hid_catalogue.h"

namespace vl::sim {

namespace {
constexpr size_t kChunkMax = 1019;
}

SingleModuleHeadset::SingleModuleHeadset(uint16_t productId)
    : BlockWriterDevice(productId, HidShape::Report1023, 8000) {}

int SingleModuleHeadset::readyPolls() const {
    std::lock_guard l(m_);
    return readyPolls_;
}

void SingleModuleHeadset::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    const auto& b = request.bytes;
    switch (request.command) {
    case hid::cmd::kErase: {
        if (!eraseBlock(b.size() > 2 ? b[2] : 0, reply)) return;
        std::lock_guard l(m_);
        ended_ = false;
        reply.ok();
        return;
    }
    case hid::cmd::kWriteChunk:
    case hid::cmd::kWriteLastChunk: {
        const bool last = request.command == hid::cmd::kWriteLastChunk;
        if (last && !takesLastChunkCommand) break;
        // A request of three bytes or fewer gives n = 0 and still fails the 4 + n test below.
        // Length bytes 03 FB give 1019.
        const size_t n = b.size() > 3 ? (size_t(b[2]) << 8 | b[3]) : 0;
        bool afterEnd = false;
        {
            std::lock_guard l(m_);
            // Read before it is set, so the ending chunk itself passes and a chunk after it is
            // refused.
            afterEnd = ended_;
            if (last) ended_ = true;
        }
        if (afterEnd || 4 + n > b.size()) {
            countBadChunk();
            reply.status(2);
            return;
        }
        if (!appendChunk(b.data() + 4, n, kChunkMax)) {
            reply.status(2);
            return;
        }
        reply.ok();
        return;
    }
    case hid::cmd::kVerify: {
        int n = 0;
        bool ended = false;
        {
            std::lock_guard l(m_);
            n = verifies_++;
            ended = ended_;
        }
        const std::vector<uint8_t> data = openBlockData();
        const bool endedRight = !takesLastChunkCommand || data.empty() || ended;
        if (!blockOpen() || n == verifyFailAt || !endedRight) {
            if (blockOpen()) verifyOpenBlock(false);
            reply.status(3);
            return;
        }
        verifyOpenBlock(true);
        const uint16_t crc = referenceCrc16Xmodem(data);
        reply.ok({uint8_t(crc & 0xFF), uint8_t(crc >> 8)});
        return;
    }
    case hid::cmd::kButtonState: {
        bool ready = false;
        {
            std::lock_guard l(m_);
            // With readyAfterPolls at 2, the first two polls answer 0 and the third answers 1.
            ready = readyPolls_++ >= readyAfterPolls;
        }
        reply.ok({uint8_t(ready ? 1 : 0)});
        return;
    }
    case hid::cmd::kStartLoader: startLoader(b.size() > 2 ? b[2] : 0, reply); return;
    default: break;
    }
    BlockWriterDevice::handleBlockCommand(request, reply);
}

}  // namespace vl::sim
