#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "link/hid_backend.h"
#include "link/open_refusal.h"

namespace vl {
struct UsbLinkState;
// The plain-USB fields of the link state (defined with the USB half of the link).
UsbLinkState& usbLinkState();
}  // namespace vl

// The device link's process-wide open-device state. It is used by one worker
// at a time (the worker holds a vl::LinkSession) and only the link's own
// functions touch it. Everything is empty at program start.
struct bt_link_state_t {
    // Slot 0: the headset of every HID open; slot 1: only the second module
    // of the two-module unit. Emptied only by bt_hid_close().
    std::unique_ptr<vl::HidHandle> hid_slots[2];
    // What is left of the busy allowance a worker holds for its whole run
    // (vl::HidBusyAllowance), or -1 while none is held.
    int64_t hid_busy_left_ms = -1;

    // The plain-USB fields: usb_handles[2], usb_handle_count, usb_current,
    // compat_handle, bccmd_seq and transfer_done, kept with the USB half of
    // the link (link/usb_state.h).
    vl::UsbLinkState& usb() const { return vl::usbLinkState(); }

    // What the opens noted about a device they found but could not open
    // (link/open_refusal.h).
    bt_open_refusal open_refusal = bt_open_refusal::none;
    std::string refused_node;
};

extern bt_link_state_t bt_link_state;
