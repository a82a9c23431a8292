/*
 * Sends DFU class requests over libusb-0.1 style handles, and finds and opens the maker's devices
 * that offer a DFU interface. Enumerating and opening share one filtered bus search, whose mode
 * argument selects devices by product code. The request functions expect a handle whose interface
 * is already claimed, as bt_dfu_open leaves it, and pass the transfer result through, negative on
 * failure.
 */
#include "link/dfu.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "config/vendor.h"
#include "link/link_session.h"

namespace {

constexpr int kClassOut = 0x21;  // class request, host to device, interface
constexpr int kClassIn = 0xA1;   // class request, device to host, interface

int request(vl::Usb0DeviceHandle* h, int requestType, int req, int value, int interface, uint8_t* data, int length) {
    if (!h) return -5;
    return h->controlMsg(requestType, req, value, interface, data, length, kDfuRequestTimeoutMs);
}

// A device with code 0 is a loader that names no product: it counts in
// firmware management mode only, never as a headset back in normal mode.
bool passesMode(int mode, uint16_t product) {
    // The top bit of the product code marks management mode: 0x4D20 passes as normal, 0xCD20 as
    // management. An unknown mode lets every code through.
    if (mode == BT_DFU_MODE_NORMAL) return (product & 0x8000) == 0 && product != 0;
    if (mode == BT_DFU_MODE_MANAGEMENT) return (product & 0x8000) != 0 || product == 0;
    return true;
}

std::vector<bt_dfu_device> search(int mode) {
    vl::Usb0Backend& be = vl::usb0Backend();
    // Busses must be scanned before devices, since the device scan works on the bus list.
    be.findBusses();
    be.findDevices();
    std::vector<bt_dfu_device> kept;
    for (const auto& bus : be.busses()) {
        for (const auto& dev : bus.devices) {
            if (static_cast<int>(kept.size()) >= kDfuMaxDevices) return kept;
            const vl::UsbDeviceDesc& d = dev->descriptor();
            // Only the maker's own devices: another maker's DFU device is never
            // reset or written by this program.
            if (d.deviceClass == vl::kUsbClassHub || d.vendorId != vl::kMakerVendorId) continue;
            if (bt_dfu_find_interface(*dev) < 0 || !passesMode(mode, d.productId)) continue;
            kept.push_back(dev);
        }
    }
    return kept;
}

}  // namespace

int bt_dfu_detach(vl::Usb0DeviceHandle* h, int interface) {
    // The detach time-out travels to the device in the value field; the transfer itself has its
    // own limit in request().
    return request(h, kClassOut, BT_DFU_DETACH, kDfuDetachTimeoutMs, interface, nullptr, 0);
}

int bt_dfu_download(vl::Usb0DeviceHandle* h, int interface, int block, const uint8_t* data, int length) {
    // A null handle gives -5 even when the arguments are bad too. Length 0 is valid without data,
    // which is how DFU marks the end of a download.
    if (length < 0 || (length > 0 && !data)) return h ? -EINVAL : -5;
    // The 0.1 API takes a non-const buffer for both directions; an OUT transfer only reads it.
    return request(h, kClassOut, BT_DFU_DNLOAD, block, interface, const_cast<uint8_t*>(data), length);
}

int bt_dfu_upload(vl::Usb0DeviceHandle* h, int interface, int block, uint8_t* buffer, int length) {
    if (length < 0 || (length > 0 && !buffer)) return h ? -EINVAL : -5;
    return request(h, kClassIn, BT_DFU_UPLOAD, block, interface, buffer, length);
}

int bt_dfu_get_status(vl::Usb0DeviceHandle* h, int interface, uint8_t* status) {
    // The caller's buffer must hold 6 bytes; its size is not checked here.
    if (!status) return -5;
    return request(h, kClassIn, BT_DFU_GETSTATUS, 0, interface, status, 6);
}

int bt_dfu_clear_status(vl::Usb0DeviceHandle* h, int interface) {
    return request(h, kClassOut, BT_DFU_CLRSTATUS, 0, interface, nullptr, 0);
}

int bt_dfu_get_state(vl::Usb0DeviceHandle* h, int interface, uint8_t* state) {
    if (!state) return -5;
    return request(h, kClassIn, BT_DFU_GETSTATE, 0, interface, state, 1);
}

int bt_dfu_abort(vl::Usb0DeviceHandle* h, int interface) {
    return request(h, kClassOut, BT_DFU_ABORT, 0, interface, nullptr, 0);
}

int bt_dfu_request_7(vl::Usb0DeviceHandle* h, int interface) {
    return request(h, kClassOut, BT_DFU_REQUEST_7, 0, interface, nullptr, 0);
}

int bt_dfu_find_interface(const vl::Usb0Device& device) {
    // Returns the interface's own number, not its position in the list. The first match wins, and
    // -1 is what makes search() drop a device.
    for (const auto& conf : device.configs())
        for (const auto& intf : conf.interfaces)
            for (const auto& alt : intf.altsettings)
                if (alt.interfaceClass == 0xFE && alt.interfaceSubClass == 1 && alt.interfaceProtocol == 0)
                    return alt.interfaceNumber;
    return -1;
}

int bt_dfu_enumerate(int mode, bt_dfu_device* out, int n) {
    VL_REQUIRE_LINK_SESSION();
    if (n <= 0 || !out) return 0;
    std::vector<bt_dfu_device> kept = search(mode);
    const int m = std::min(n, static_cast<int>(kept.size()));
    for (int i = 0; i < m; ++i) out[i] = kept[static_cast<size_t>(i)];
    return m;
}

int bt_dfu_open(int mode, bt_dfu_handle* handles, int n, bt_dfu_device* devices) {
    VL_REQUIRE_LINK_SESSION();
    if (n <= 0 || !handles) return 0;
    std::vector<bt_dfu_device> found = search(mode);
    int k = 0;
    // Claims interface 0 of the first device, then 1, 2 and so on up to 11, with a new search and
    // a fresh handle each time. -ENOENT sends k back to 0 for one more try; a second failure at 0
    // ends the loop, so it cannot run forever.
    for (bool first = true;; first = false) {
        if (found.empty()) return 0;
        int err = 0;
        handles[0] = found[0]->open(err);
        if (!handles[0]) return 0;
        int rc = handles[0]->claimInterface(k);
        if (rc >= 0) {
            if (devices) devices[0] = found[0];
            break;
        }
        handles[0]->close();
        handles[0].reset();
        if (k > 10 || (k == 0 && !first)) return 0;
        k = rc == -ENOENT ? 0 : k + 1;
        found = search(mode);
    }
    // Uses the latest search result, the one the first handle came from.
    const int m = std::min(n, static_cast<int>(found.size()));
    for (int i = 1; i < m; ++i) {
        int err = 0;
        handles[i] = found[static_cast<size_t>(i)]->open(err);
        // Stops at the first device that fails. Handles 0 to i - 1 stay open and claimed, and the
        // caller has to close them.
        if (!handles[i]) return i;
        if (handles[i]->claimInterface(bt_dfu_find_interface(*found[static_cast<size_t>(i)])) < 0) {
            handles[i]->close();
            handles[i].reset();
            return i;
        }
        if (devices) devices[i] = found[static_cast<size_t>(i)];
    }
    return m;
}
