/*
 * Puts refusals, silence and an unplug in front of the ordinary HID key store. The refuse
 * functions fill sets under a mutex; handleCommand counts the command, applies silence and unplug
 * by that count, then the refusals, and passes what is left to HidSimDevice.
 */
#include "sim/settings_headsets.h"

namespace vl::sim {

void SettingsHidHeadset::refuseWritesOf(uint8_t key) {
    std::lock_guard lock(mutex_);
    refusedWrites_.insert(key);
}

void SettingsHidHeadset::refuseReadsOf(uint8_t key) {
    std::lock_guard lock(mutex_);
    refusedReads_.insert(key);
}

void SettingsHidHeadset::refuseCommand(uint8_t command) {
    std::lock_guard lock(mutex_);
    refusedCommands_.insert(command);
}

void SettingsHidHeadset::handleCommand(const HidSimRequest& request, HidSimReply& reply) {
    const int n = ++commands_;
    // Silence is tested first, so when both limits name the same command the headset goes mute but
    // stays plugged in.
    if (silentFromCommand != 0 && n >= silentFromCommand) return;  // nothing queued: the host waits in vain
    if (unplugAfterCommand != 0 && n == unplugAfterCommand) reply.thenRun([this] { hub()->unplug(*this); });
    // The key sits in byte 2 of 1023-byte reports and byte 3 of 62-byte ones.
    const size_t keyAt = shape == HidShape::Report62 ? 3 : 2;
    const int key = request.bytes.size() > keyAt ? request.bytes[keyAt] : -1;
    bool refused = false;
    {
        std::lock_guard lock(mutex_);
        refused = refusedCommands_.count(static_cast<uint8_t>(request.command)) != 0 ||
                  (request.command == 0x04 && refusedWrites_.count(static_cast<uint8_t>(key)) != 0) ||
                  (request.command == 0x03 && refusedReads_.count(static_cast<uint8_t>(key)) != 0);
    }
    if (refused) {
        reply.status(2);
        return;
    }
    // Placed after the refusal test, so refusing 0x12 wins over the ready byte.
    if (request.command == 0x12 && shape == HidShape::Report1023) {
        reply.ok({static_cast<uint8_t>(readyByte.load())});
        return;
    }
    HidSimDevice::handleCommand(request, reply);
}

}  // namespace vl::sim
