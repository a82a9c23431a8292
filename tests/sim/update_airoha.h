#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "sim/hid_sim.h"

// An Airoha-chip headset as the block writer sees it, on the 62-byte
// reports: block versions (0x01, [3] block type, five bytes answered), erase
// (0x05, [3] selector), chunk writes (0x06, [3] length 1..58, data from [4],
// answered with the CRC-16/XMODEM of the bytes received, low byte first),
// block verify (0x5B, [4] 2, [5][6] the block CRC low byte first, checked
// against the headset's own CRC of the block before the block counts as
// written), the loader (0x08, after which the headset leaves the bus and
// comes back `rebootMs` later on the virtual clock) and the DFU result (0x0A).
//
//   vl::sim::HidSimHub hub;
//   auto unit = hub.emplace<vl::sim::AirohaHeadset>(0x6A01);
//   ... run the update worker ... unit->blocks() is what the headset holds.
namespace vl::sim {

class AirohaHeadset : public HidSimDevice {
public:
    explicit AirohaHeadset(uint16_t productId);

    // ---- behaviour
    uint64_t rebootMs = 3000;       // from the loader's answer to the return on USB
    bool neverReturn = false;       // the loader leaves the unit off the bus for good
    uint16_t returnAs = 0;          // the product code it comes back with (0: its own)
    int unplugAtErase = -1;         // the n-th erase (0-based) pulls the cable before answering
    int wrongCrcAtChunk = -1;       // the n-th chunk (0-based) is answered with a wrong CRC
    bool crcHighByteFirst = false;  // chunk CRCs answered high byte first
    int refuseVerifyAt = -1;        // the n-th verify answers status 3 although the CRC matches
    uint8_t dfuResult = 0;
    // The five version bytes answered for a block type (zeros when not set).
    std::map<uint8_t, std::array<uint8_t, 5>> blockVersions;
    // Runs at the start of every command, on the writer's thread.
    std::function<void(const HidSimRequest&)> onCommand;

    // ---- what the headset holds and saw
    struct Block {
        uint8_t selector;  // byte 3 of the erase
        std::vector<uint8_t> data;
        bool verified = false;
    };
    std::vector<Block> blocks() const;              // erased blocks in order, with what they hold
    std::vector<uint16_t> answeredCrcs() const;     // the chunk CRCs the headset computed
    std::vector<uint16_t> verifyCrcs() const;       // the block CRCs the host sent
    std::vector<size_t> chunkLengths() const;
    std::vector<uint8_t> loaderSelectors() const;
    int badChunks() const;            // length out of range or no block erased
    int badVerifies() const;          // mode byte or CRC wrong
    int loaderOnUnverified() const;   // loader starts with the last block not verified

    void handleCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    mutable std::mutex m_;
    std::vector<Block> blocks_;
    std::vector<uint16_t> answeredCrcs_, verifyCrcs_;
    std::vector<size_t> chunkLengths_;
    std::vector<uint8_t> loaderSelectors_;
    bool open_ = false;
    int badChunks_ = 0, badVerifies_ = 0, loaderOnUnverified_ = 0, erases_ = 0, chunks_ = 0, verifies_ = 0;
};

}  // namespace vl::sim
