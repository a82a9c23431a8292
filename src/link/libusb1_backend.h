#pragma once
#include "link/usb_backend.h"

namespace vl {

// The backend over libusb-1.0. Its context is created on first use and ended
// by libusb1Exit() (called from usbLinkShutdown()).
Usb1Backend& productionUsb1Backend();
void libusb1Exit();

}  // namespace vl
