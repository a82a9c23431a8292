#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "link/usb_backend.h"

// USB DFU 1.0 class requests over a libusb-0.1 handle, and the search for the
// maker's devices that offer a DFU interface. Every request returns the
// control transfer's result (negative on failure), -5 without a handle.

enum bt_dfu_request : uint8_t {
    BT_DFU_DETACH = 0,
    BT_DFU_DNLOAD = 1,
    BT_DFU_UPLOAD = 2,
    BT_DFU_GETSTATUS = 3,
    BT_DFU_CLRSTATUS = 4,
    BT_DFU_GETSTATE = 5,
    BT_DFU_ABORT = 6,
    BT_DFU_REQUEST_7 = 7,  // not DFU 1.0: sent to a unit in firmware management mode before its reset
};

// Search filter: 1 normal mode (bit 15 clear, code not 0), 2 firmware
// management mode (bit 15 set, or code 0: a loader naming no product),
// anything else every device.
enum bt_dfu_mode : int { BT_DFU_MODE_ANY = 0, BT_DFU_MODE_NORMAL = 1, BT_DFU_MODE_MANAGEMENT = 2 };

inline constexpr int kDfuDetachTimeoutMs = 5000;
inline constexpr int kDfuRequestTimeoutMs = 10000;
inline constexpr int kDfuMaxDevices = 30;

using bt_dfu_device = std::shared_ptr<vl::Usb0Device>;
using bt_dfu_handle = std::unique_ptr<vl::Usb0DeviceHandle>;

int bt_dfu_detach(vl::Usb0DeviceHandle* h, int interface);
int bt_dfu_download(vl::Usb0DeviceHandle* h, int interface, int block, const uint8_t* data, int length);
int bt_dfu_upload(vl::Usb0DeviceHandle* h, int interface, int block, uint8_t* buffer, int length);
// `status` receives 6 bytes: bStatus, bwPollTimeout (3 bytes LE, ms), bState, iString.
int bt_dfu_get_status(vl::Usb0DeviceHandle* h, int interface, uint8_t* status);
int bt_dfu_clear_status(vl::Usb0DeviceHandle* h, int interface);
int bt_dfu_get_state(vl::Usb0DeviceHandle* h, int interface, uint8_t* state);
int bt_dfu_abort(vl::Usb0DeviceHandle* h, int interface);
int bt_dfu_request_7(vl::Usb0DeviceHandle* h, int interface);

// The interface number of the first DFU interface (class 0xFE, subclass 1,
// protocol 0), walking configurations, interfaces and alternate settings; -1 none.
int bt_dfu_find_interface(const vl::Usb0Device& device);
// Rescans and copies at most n of the maker's non-hub DFU devices that pass
// the mode filter into `out`; the number copied.
int bt_dfu_enumerate(int mode, bt_dfu_device* out, int n);
// Opens and claims at most n of them into `handles`; the number opened. The
// caller releases, resets and closes them. With `devices`, the device each
// handle was opened on goes into the same index, so that the caller can tell
// what it opened before it sends anything.
int bt_dfu_open(int mode, bt_dfu_handle* handles, int n, bt_dfu_device* devices = nullptr);
