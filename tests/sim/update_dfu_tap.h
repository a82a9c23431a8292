#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "sim/csr_headset.h"
#include "sim/usb_sim.h"

namespace vl::sim {

// Sits between the bus and a CSR headset during a firmware update: tells a
// test of every DFU download block as it arrives (to sample what the page
// reads, or to inject a loader fault), and can take the headset off the bus
// at the k-th block or at the reset that would reboot it into the new
// firmware (a headset that never comes back).
class DfuTap final : public UsbFunction {
public:
    DfuTap(UsbSimBus& bus, std::shared_ptr<CsrHeadset> headset) : bus_(bus), headset_(std::move(headset)) {}
    // Plugs the headset in behind the tap; the bus id.
    static int plug(UsbSimBus& bus, const std::shared_ptr<DfuTap>& tap);

    // Called with the 0-based count of data blocks seen so far and the block
    // number, before the block reaches the headset.
    std::function<void(int count, uint16_t blockNumber)> onBlock;
    // Every data block from this count on is refused with a stall (0: never).
    void failBlocksFrom(int count) { failFrom_ = count; }
    // The headset leaves the bus when its `count`-th data block (1-based) arrives.
    void vanishAtBlock(int count) { vanishAt_ = count; }
    // The headset leaves the bus at the reset that ends its loader.
    void vanishAtReboot() { vanishAtReboot_ = true; }
    // The next `count` USB resets do not reach the headset (a detached
    // headset that falls back into its application); -1: none ever does.
    void ignoreResets(int count) { ignoreResets_ = count; }
    // Called at every USB reset that reaches the tap, before the headset sees it.
    std::function<void()> onReset;
    // Called after every control transfer the headset answered (its result
    // given): what the transfer changed in the headset is visible by then.
    std::function<void(int result)> afterControl;

    // Coming back as another product: once the bus has seen the headset
    // opened `opens` times it lists it as `product`, its loader as that
    // product's loader (UsbSimBus::listAsAfterOpens); set before the tap is
    // plugged, it takes effect when it is.
    void listAsAfterOpens(int opens, uint16_t product);
    // The headset's id on the bus (0 before it is plugged).
    int id() const { return id_; }

    int blocksSeen() const { return blocks_.load(); }
    bool gone() const { return gone_.load(); }

    int control(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                uint16_t length) override;
    int interruptIn(uint8_t endpoint, uint8_t* buffer, int length) override;
    void usbReset() override;

private:
    void vanish();

    UsbSimBus& bus_;
    std::shared_ptr<CsrHeadset> headset_;
    int id_ = 0;
    int failFrom_ = 0;
    int vanishAt_ = 0;
    bool vanishAtReboot_ = false;
    int ignoreResets_ = 0;
    int relistAfterOpens_ = -1;
    uint16_t relistAs_ = 0;
    std::atomic<int> blocks_{0};
    std::atomic<bool> gone_{false};
};

}  // namespace vl::sim
