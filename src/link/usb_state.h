#pragma once
#include <cstdint>
#include <memory>

#include "link/usb_backend.h"

namespace vl {

// The plain-USB part of the link's process-wide open-device state. Like the
// rest of the link state it is used by one worker at a time and guarded by
// nothing; only the link's functions touch it.
struct UsbLinkState {
    std::unique_ptr<Usb1DeviceHandle> usb_handles[2];  // the headset and the unit's second device
    int usb_handle_count = 0;
    int usb_current = 0;                              // handle that BCCMD traffic uses
    std::unique_ptr<Usb0DeviceHandle> compat_handle;  // the device the libusb-0.1 probe opened
    int compat_interface = -1;                        // interface the probe claimed on it
    uint16_t bccmd_seq = 0;
    int transfer_done = 0;
};

UsbLinkState& usbLinkState();

}  // namespace vl
