#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "sim/block_writer.h"

// An Airoha-chip headset as the block writer sees it, on the 62-byte reports
// and the block-writer base: block versions (0x01, [3] block type, five bytes
// answered), erase (0x05, [3] selector), chunk writes (0x06, [3] length 1..58,
// data from [4], answered with the CRC-16/XMODEM of the bytes received, low
// byte first), block verify (0x5B, [4] 2, [5][6] the block CRC low byte first,
// checked against the headset's own CRC of the block before the block counts
// as written), the loader (0x08, after which the headset leaves the bus and
// comes back `rebootMs` later on the virtual clock) and the DFU result (0x0A).
// The same model serves as the Airoha mesh module 0x3220 of a mesh headset.
//
//   vl::sim::HidSimHub hub;
//   auto unit = hub.emplace<vl::sim::AirohaHeadset>(0x6A01);
//   ... run the update worker ... unit->blocks() is what the headset holds.
namespace vl::sim {

class AirohaHeadset : public BlockWriterDevice {
public:
    explicit AirohaHeadset(uint16_t productId);

    // ---- behaviour
    int wrongCrcAtChunk = -1;       // the n-th chunk (0-based) is answered with a wrong CRC
    bool crcHighByteFirst = false;  // chunk CRCs answered high byte first
    int refuseVerifyAt = -1;        // the n-th verify answers status 3 although the CRC matches
    uint8_t dfuResult = 0;
    // The five version bytes answered for a block type (zeros when not set).
    std::map<uint8_t, std::array<uint8_t, 5>> blockVersions;

    // ---- what the headset saw
    std::vector<uint16_t> answeredCrcs() const;  // the chunk CRCs the headset computed
    std::vector<uint16_t> verifyCrcs() const;    // the block CRCs the host sent

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    mutable std::mutex m_;
    std::vector<uint16_t> answeredCrcs_, verifyCrcs_;
    int chunks_ = 0, verifies_ = 0;
};

}  // namespace vl::sim
