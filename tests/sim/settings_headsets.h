#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>

#include "sim/hid_sim.h"

// A HID headset as a settings save meets it: the standard key store, plus
// the answers and faults a save must cope with — the ready byte of command
// 0x12, key writes or reads refused (status 2), a commit refused, and a
// headset that goes silent or is unplugged once it has taken a number of
// commands.
namespace vl::sim {

class SettingsHidHeadset : public HidSimDevice {
public:
    explicit SettingsHidHeadset(uint16_t productId, HidShape shape = HidShape::Report1023)
        : HidSimDevice(productId, shape) {}

    std::atomic<int> readyByte{0};
    // From the n-th command on (1-based; 0 never) nothing answers.
    std::atomic<int> silentFromCommand{0};
    // The n-th command is answered, then the headset leaves the bus (0 never).
    std::atomic<int> unplugAfterCommand{0};

    void refuseWritesOf(uint8_t key);
    void refuseReadsOf(uint8_t key);
    void refuseCommand(uint8_t command);
    int commands() const { return commands_.load(); }

    void handleCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    mutable std::mutex mutex_;
    std::set<uint8_t> refusedWrites_, refusedReads_, refusedCommands_;
    std::atomic<int> commands_{0};
};

}  // namespace vl::sim
