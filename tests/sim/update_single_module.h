#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "sim/hid_sim.h"

// A single-module headset as the firmware writer sees it: flash blocks
// behind erase (0x05, [2] block id), chunk writes (0x06, [2][3] length high
// byte first, data from [4]) and verify (0x07, which commits the block and
// answers its CRC-16/XMODEM low byte first in [3][4]); the ready flag (0x0D,
// [3] non-zero once the unit is ready); the loader (0x08), after which the
// headset leaves the bus and comes back `rebootMs` later on the virtual clock.
//
//   vl::sim::HidSimHub hub;
//   auto unit = hub.emplace<vl::sim::SingleModuleHeadset>(0x5623);
//   ... run the update worker ... unit->flash() is what the headset holds.
namespace vl::sim {

class SingleModuleHeadset : public HidSimDevice {
public:
    explicit SingleModuleHeadset(uint16_t productId);

    // ---- behaviour
    uint64_t rebootMs = 8000;     // from the loader's answer to the return on USB
    bool neverReturn = false;     // the loader leaves the unit off the bus for good
    int readyAfterPolls = 2;      // 0x0D answers "not ready" this many times first
    int verifyFailAt = -1;        // the n-th verify (0-based) answers a mismatch
    int unplugAtErase = -1;       // the n-th erase (0-based) pulls the cable before answering
    // Runs at the start of every command, on the writer's thread.
    std::function<void(const HidSimRequest&)> onCommand;

    // ---- what the headset holds and saw
    std::map<uint8_t, std::vector<uint8_t>> flash() const;  // verified blocks by id
    std::vector<uint8_t> eraseOrder() const;                // block ids as erased
    std::vector<size_t> chunkLengths() const;
    int badChunks() const;       // chunks whose length field was out of range or wrong
    int loaderStarts() const;
    int readyPolls() const;

    void handleCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    mutable std::mutex m_;
    std::map<uint8_t, std::vector<uint8_t>> flash_;
    std::vector<uint8_t> eraseOrder_;
    std::vector<size_t> chunkLengths_;
    int open_ = -1;  // block id being written, -1 none
    std::vector<uint8_t> pending_;
    int badChunks_ = 0, loaderStarts_ = 0, readyPolls_ = 0, verifies_ = 0, erases_ = 0;
};

// CRC-16/XMODEM computed bit by bit (apart from the engine's table).
uint16_t referenceCrc16Xmodem(const std::vector<uint8_t>& bytes);

}  // namespace vl::sim
