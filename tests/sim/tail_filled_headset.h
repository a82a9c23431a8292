#pragma once
#include <cstdint>
#include <optional>

#include "sim/hid_sim.h"

namespace vl::sim {

// A headset of the 1023/67 shape whose key-read reports carry `fill` in every
// byte past the reply (key, word count, words), as a headset's own report
// buffer may; the other simulated headsets leave zeros there. `claimedCount`
// replaces the word count the reply announces. Everything else answers as
// HidSimDevice does.
class TailFilledHeadset : public HidSimDevice {
public:
    explicit TailFilledHeadset(uint16_t productId) : HidSimDevice(productId) {}

    uint8_t fill = 0xAB;
    std::optional<uint8_t> claimedCount;

    void handleCommand(const HidSimRequest& request, HidSimReply& reply) override;
};

}  // namespace vl::sim
