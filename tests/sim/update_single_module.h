#pragma once
#include <cstdint>
#include <mutex>

#include "sim/block_writer.h"

// A single-module headset as the firmware writer sees it, on the block-writer
// base: erase (0x05, [2] block id), chunk writes (0x06, [2][3] length high
// byte first, data from [4]), verify (0x07, which commits the block and
// answers its CRC-16/XMODEM low byte first in [3][4]), the ready flag (0x0D,
// [3] non-zero once the unit is ready), the loader (0x08), after which the
// headset leaves the bus and comes back `rebootMs` later on the virtual clock.
//
//   vl::sim::HidSimHub hub;
//   auto unit = hub.emplace<vl::sim::SingleModuleHeadset>(0x5623);
//   ... run the update worker ... unit->flash() is what the headset holds.
namespace vl::sim {

class SingleModuleHeadset : public BlockWriterDevice {
public:
    explicit SingleModuleHeadset(uint16_t productId);

    // ---- behaviour
    int readyAfterPolls = 2;  // 0x0D answers "not ready" this many times first
    int verifyFailAt = -1;    // the n-th verify (0-based) answers a mismatch
    // 0x0E is a chunk that ends the block: a chunk after it, or a verify of a
    // block whose data did not end with it, does not count.
    bool takesLastChunkCommand = false;

    // ---- what the headset saw
    int readyPolls() const;

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    mutable std::mutex m_;
    int readyPolls_ = 0, verifies_ = 0;
    bool ended_ = false;  // the open block's last chunk came as 0x0E
};

}  // namespace vl::sim
