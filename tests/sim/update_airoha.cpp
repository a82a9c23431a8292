/*
 * Plays the headset's side of a block update over 62-byte reports: chunks are appended and
 * answered with a CRC, and a verify compares the host's block CRC with one computed over the
 * stored data. BlockWriterDevice holds the block itself; this class adds the CRCs, the injected
 * faults and a log of both kinds of CRC, kept under its own mutex.
 */
#include "sim/update_airoha.h"

#include "link/hid_catalogue.h"
#include "link/hid_link.h"

namespace vl::sim {

AirohaHeadset::AirohaHeadset(uint16_t productId) : BlockWriterDevice(productId, HidShape::Report62, 3000) {}

std::vector<uint16_t> AirohaHeadset::answeredCrcs() const {
    std::lock_guard l(m_);
    return answeredCrcs_;
}
std::vector<uint16_t> AirohaHeadset::verifyCrcs() const {
    std::lock_guard l(m_);
    return verifyCrcs_;
}

void AirohaHeadset::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    const auto& b = request.bytes;
    // Bytes past the end of a short request read as 0, so a missing length means an empty chunk.
    auto at = [&b](size_t i) -> uint8_t { return i < b.size() ? b[i] : 0; };
    switch (request.command) {
    case hid::cmd62::kVersion: {
        std::array<uint8_t, 5> v{};
        {
            std::lock_guard l(m_);
            const auto it = blockVersions.find(at(3));
            if (it != blockVersions.end()) v = it->second;
        }
        reply.ok({v[0], v[1], v[2], v[3], v[4]});
        return;
    }
    case hid::cmd62::kErase:
        if (eraseBlock(at(3), reply)) reply.ok();
        return;
    case hid::cmd62::kWriteChunk: {
        const size_t n = at(3);
        int index = 0;
        {
            std::lock_guard l(m_);
            // Counted before the length checks, so a rejected chunk also uses up an index that
            // wrongCrcAtChunk can name.
            index = chunks_++;
        }
        if (4 + n > b.size()) {
            countBadChunk();
            reply.status(2);
            return;
        }
        if (!appendChunk(b.data() + 4, n, size_t(hid::cmd62::kChunkMax))) {
            reply.status(2);
            return;
        }
        uint16_t crc = referenceCrc16Xmodem(std::vector<uint8_t>(b.begin() + 4, b.begin() + 4 + long(n)));
        bool swap = false;
        {
            std::lock_guard l(m_);
            // Logged before the fault is applied: a CRC of 0x1234 is logged as such but answered
            // as 0x1334, and the appended data is not touched.
            answeredCrcs_.push_back(crc);
            if (index == wrongCrcAtChunk) crc ^= 0x0100;
            swap = crcHighByteFirst;
        }
        if (swap)
            reply.ok({uint8_t(crc >> 8), uint8_t(crc & 0xFF)});
        else
            reply.ok({uint8_t(crc & 0xFF), uint8_t(crc >> 8)});
        return;
    }
    case hid::cmd62::kVerifyBlock: {
        // Low byte first: 0x34 in [5] and 0x12 in [6] give 0x1234.
        const uint16_t sent = uint16_t(at(5) | (uint16_t(at(6)) << 8));
        int index = 0;
        {
            std::lock_guard l(m_);
            index = verifies_++;
            verifyCrcs_.push_back(sent);
        }
        // blockOpen() comes first so that openBlockData() is read only while a block is open.
        const bool good = blockOpen() && at(4) == 2 && sent == referenceCrc16Xmodem(openBlockData());
        const bool accepted = good && index != refuseVerifyAt;
        verifyOpenBlock(accepted);
        reply.status(accepted ? 0 : 3);
        return;
    }
    case hid::cmd62::kStartLoader: startLoader(at(3), reply); return;
    case hid::cmd62::kDfuResult: {
        uint8_t result = 0;
        {
            std::lock_guard l(m_);
            result = dfuResult;
        }
        reply.ok({result});
        return;
    }
    default: break;
    }
    BlockWriterDevice::handleBlockCommand(request, reply);
}

std::shared_ptr<AirohaHeadset> makeAirohaMeshModule() {
    auto module = std::make_shared<AirohaHeadset>(kBtHidAirohaMesh3220Code);
    module->interfaces = {HidSimDevice::Interface{0x0001, 0x0006},
                          HidSimDevice::Interface{kBtHidVendorUsagePage, kBtHidVendorUsage}};
    module->blockVersions[0] = {2, 4, 1, 7, 0};
    return module;
}

}  // namespace vl::sim
