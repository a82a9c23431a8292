/*
 * Picks the USB backend anew on each call: an installed pointer wins, otherwise the production
 * backend answers. Installed pointers are borrowed, so a backend must be uninstalled before it is
 * destroyed.
 */
#include "link/usb_backend.h"

#include <atomic>

#include "link/libusb0_backend.h"
#include "link/libusb1_backend.h"

namespace vl {
namespace {
std::atomic<Usb1Backend*> g_usb1{nullptr};
std::atomic<Usb0Backend*> g_usb0{nullptr};
}  // namespace

Usb1Backend& usb1Backend() {
    Usb1Backend* b = g_usb1.load(std::memory_order_acquire);
    return b ? *b : productionUsb1Backend();
}

Usb0Backend& usb0Backend() {
    Usb0Backend* b = g_usb0.load(std::memory_order_acquire);
    return b ? *b : productionUsb0Backend();
}

void setUsb1Backend(Usb1Backend* b) { g_usb1.store(b, std::memory_order_release); }
void setUsb0Backend(Usb0Backend* b) { g_usb0.store(b, std::memory_order_release); }

}  // namespace vl
