#pragma once
#include "link/usb_backend.h"

namespace vl {

// The backend over the libusb-0.1 API; the library is started on first use.
Usb0Backend& productionUsb0Backend();

}  // namespace vl
