#pragma once
#include <string>

// Why the opens of a link session found the maker's device but could not open
// it. The open functions keep their results and texts; the cause is kept
// beside them in the link's process-wide state, so that the worker holding the
// session can tell the user what to do once its opens have failed.
enum class bt_open_refusal : int {
    none = 0,
    // The system refused the device node (hidraw or usbfs answering EACCES or
    // EPERM, libusb-1.0's LIBUSB_ERROR_ACCESS): this user may not open the
    // maker's devices, which the udev rule allows.
    permission = 1,
};

// Forgets what earlier opens noted; a worker calls it when its session starts.
void bt_link_clear_open_refusal();
// The refusal noted since the last clear (none while every device found could be opened).
bt_open_refusal bt_link_open_refusal();
// The node of the last refused open ("/dev/hidraw2", "USB device 0x4D10"); empty when none.
std::string bt_link_refused_node();

namespace vl {
// The opens report here why an open of `node` failed: an errno value (either
// sign). Only a permission failure is kept; other causes leave the state alone.
void noteOpenFailure(int errnoValue, const std::string& node);
}  // namespace vl
