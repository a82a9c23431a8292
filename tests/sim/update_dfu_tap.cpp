/*
 * Forwards USB traffic to the wrapped headset, counting download blocks and applying faults before
 * they get through. plug() has to run first, as it sets the bus id and the headset's port; once
 * vanish() has run, transfers return -ENODEV and resets are dropped.
 */
#include "sim/update_dfu_tap.h"

#include <cerrno>

namespace vl::sim {

int DfuTap::plug(UsbSimBus& bus, const std::shared_ptr<DfuTap>& tap) {
    tap->id_ = bus.plug(tap->headset_->descriptor(), tap->headset_->configs(), tap);
    // The headset re-enumerates itself (detach, reboot) through the tap's port.
    tap->headset_->setPort(tap->port());
    // A relisting asked for before plugging was only stored, since id_ was still 0; it is handed
    // to the bus now.
    if (tap->relistAfterOpens_ >= 0) tap->listAsAfterOpens(tap->relistAfterOpens_, tap->relistAs_);
    return tap->id_;
}

void DfuTap::listAsAfterOpens(int opens, uint16_t product) {
    relistAfterOpens_ = opens;
    relistAs_ = product;
    if (id_ != 0) bus_.listAsAfterOpens(id_, opens, product, csrManagementCode(product));
}

void DfuTap::vanish() {
    gone_ = true;
    headset_->setPort(nullptr);
    bus_.unplug(id_);
}

int DfuTap::control(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                    uint16_t length) {
    if (gone_) return -ENODEV;
    // DFU download requests that carry data; the zero-length one that ends a download is not
    // counted.
    if (requestType == 0x21 && request == 1 && length > 0) {
        const int count = blocks_++;
        if (onBlock) onBlock(count, value);
        // vanishAt_ is 1-based and failFrom_ 0-based: a value of 3 vanishes at the third block
        // (count 2) but first stalls the fourth (count 3).
        if (vanishAt_ > 0 && count + 1 >= vanishAt_) {
            vanish();
            return -ENODEV;
        }
        if (failFrom_ > 0 && count >= failFrom_) return -EPIPE;
    }
    const int result = headset_->control(requestType, request, value, index, data, length);
    if (afterControl) afterControl(result);
    return result;
}

int DfuTap::interruptIn(uint8_t endpoint, uint8_t* buffer, int length) {
    if (gone_) return -ENODEV;
    return headset_->interruptIn(endpoint, buffer, length);
}

void DfuTap::usbReset() {
    if (gone_) return;
    if (onReset) onReset();
    if (ignoreResets_ != 0) {
        // A negative count is left as it is, so resets stay ignored for good.
        if (ignoreResets_ > 0) --ignoreResets_;
        return;
    }
    const auto state = headset_->dfu().state();
    if (vanishAtReboot_ && headset_->inManagementMode() && state == DfuStateMachine::dfuMANIFEST_WAIT_RESET) {
        vanish();
        return;
    }
    headset_->usbReset();
}

}  // namespace vl::sim
