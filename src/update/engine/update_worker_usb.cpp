// The frame's steps over plain USB, for the DFU road: the open and identity
// of the unit, the re-identification of whatever answers a reopen, the DFU
// file's image step, and the road's write steps (the DFU blocks and the
// persistent-store keys).
#include <algorithm>
#include <array>
#include <cstdio>

#include "config/vendor.h"
#include "link/bccmd.h"
#include "link/dfu.h"
#include "link/link_log.h"
#include "link/usb_link.h"
#include "products/update_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/image_checks.h"
#include "update/engine/procedure_csr_dfu.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

constexpr int kProbeTries = 20;
constexpr int kOpenTries = 5;
constexpr int kMaxUnitDevices = 2;
// A BlueCore that gives no product id is the oldest headset's.
constexpr int kProductOfNoAnswer = 0x4D10;

}  // namespace

// ------------------------------------------------------------------ open and identity

UpdateWorker::UsbIdentity UpdateWorker::identifyOverUsb() {
    const auto notRecognised = [this](UsbIdentity how) {
        shared_.updateRestoreError.store(kUpdateNotRecognized);
        writeNotRecognized();
        return how;
    };
    int codes[2] = {0, 0};
    char text[kBtUsbTextSize] = {};
    if (bt_usb_open_retry(codes, text, sizeof text, kProbeTries, BT_USB_OPEN_COMPAT_PROBE) != 0)
        return notRecognised(UsbIdentity::ProbeFailed);
    bt_usb_compat_close();

    codes[0] = codes[1] = 0;
    if (bt_usb_open_retry(codes, text, sizeof text, kOpenTries, BT_USB_OPEN_LIBUSB1) != 0)
        return notRecognised(UsbIdentity::NotRecognised);
    const int n = bt_usb_handle_count();
    if (n < 1 || n > kMaxUnitDevices) return notRecognised(UsbIdentity::NotRecognised);
    bt_usb_select_handle(0);

    const int target = deviceTarget();
    int found = codes[0];
    if (target == kCsrDfuTwoDeviceUnit)
        found = codes[1] >= kFirmwareManagementBit ? codes[1] : codes[0];
    else if (n != 1)
        return notRecognised(UsbIdentity::NotRecognised);

    auto& state = app_.state();
    if (inCodes(target, kCsrDfuDownloadModeProducts)) {
        // In their download mode these answer under the next code.
        state.usbStatus.store(state.usbStatus.load() < kFirmwareManagementBit ? target + 1
                                                                              : target + kFirmwareManagementBit);
    }
    if (found != state.usbStatus.load()) {
        linkLog("update: found 0x%04X, recognised 0x%04X", unsigned(found), unsigned(state.usbStatus.load()));
        return notRecognised(UsbIdentity::NotRecognised);
    }

    if (found >= 1 && found < kFirmwareManagementBit) {
        const KUVOBluetoothDeviceData data = app_.dataCopy();
        for (int k = 0; k < n; ++k) {
            // Each device of the unit answers for itself.
            bt_usb_select_handle(k);
            int p = bt_csr_read_product_id();
            if (p < 1) p = kProductOfNoAnswer;
            int v[4] = {0, 0, 0, 0};
            bt_csr_read_firmware_version(p, &v[0], &v[1], &v[2], &v[3]);
            const bool same = p == data.deviceRecognized() &&
                              data.compareVersionWithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
                                  v[0], v[1], v[2], v[3]) == 0;
            if (!same) {
                linkLog("update: headset 0x%04X %d.%d.%d.%d is not the recognised one", unsigned(p), v[0], v[1], v[2],
                        v[3]);
                return notRecognised(UsbIdentity::NotRecognised);
            }
        }
        bt_usb_select_handle(0);  // the key fix-ups go to the first device
    }

    usbDeviceCount_ = n;
    usbFirstCode_ = codes[0];
    usbUnit_.clear();
    for (int k = 0; k < n; ++k) usbUnit_.push_back(usbProductOf(codes[k]));
    markIdentified();
    return UsbIdentity::Identified;
}

void UpdateWorker::addUsbUnitProduct(int code) { usbUnit_.push_back(usbProductOf(code)); }

// ------------------------------------------------------------------ re-identification

int UpdateWorker::usbProductOf(int code) {
    const int c = code & ~kFirmwareManagementBit;
    return inCodes(c - 1, kCsrDfuDownloadModeProducts) ? c - 1 : c;
}

bool UpdateWorker::ofTheUsbUnit(const UsbDeviceDesc& d) const {
    // The plain-USB open and the DFU search admit only the maker's vendor;
    // this holds for whatever list a caller hands in.
    if (d.vendorId != kMakerVendorId) return false;
    if (d.productId == 0) return true;
    return std::find(usbUnit_.begin(), usbUnit_.end(), usbProductOf(d.productId)) != usbUnit_.end();
}

bool UpdateWorker::usbDevicesOfTheUnit(std::span<const UsbDeviceDesc> found) {
    for (const UsbDeviceDesc& d : found) {
        if (ofTheUsbUnit(d)) continue;
        linkLog("update: reopened device %04X:%04X is not the headset identified", unsigned(d.vendorId),
                unsigned(d.productId));
        dropPhase();
        shared_.updateRestoreError.store(kUpdateNotRecognized);
        writeNotRecognized();
        return false;
    }
    return true;
}

bool UpdateWorker::usbDevicesOfTheUnit(std::span<const bt_dfu_device> found) {
    std::vector<UsbDeviceDesc> descriptors;
    for (const auto& d : found)
        if (d) descriptors.push_back(d->descriptor());
    return usbDevicesOfTheUnit(descriptors);
}

int UpdateWorker::findDfuDevices(int mode, std::vector<bt_dfu_device>& out) {
    // Room for every device the search keeps, so that a device beyond the
    // unit's own count is counted, not cut off.
    out.assign(std::size_t(kDfuMaxDevices), nullptr);
    const int m = bt_dfu_enumerate(mode, out.data(), kDfuMaxDevices);
    out.resize(std::size_t(std::max(m, 0)));
    if (!usbDevicesOfTheUnit(std::span<const bt_dfu_device>(out))) return -1;
    return m;
}

int UpdateWorker::openDfuDevices(int mode, std::span<bt_dfu_handle> handles) {
    std::vector<bt_dfu_device> opened(handles.size());
    const int c = bt_dfu_open(mode, handles.data(), int(handles.size()), opened.data());
    if (usbDevicesOfTheUnit(std::span<const bt_dfu_device>(opened))) return c;
    // Closed without a request or a reset: nothing reaches another product.
    for (auto& h : handles) {
        if (h) h->close();
        h.reset();
    }
    return -1;
}

int UpdateWorker::reopenOverUsb(int codes[2]) {
    codes[0] = codes[1] = 0;
    char text[kBtUsbTextSize] = {};
    if (bt_usb_open_retry(codes, text, sizeof text, kOpenTries, BT_USB_OPEN_LIBUSB1) != 0) return 0;
    const int n = std::min(bt_usb_handle_count(), kMaxUnitDevices);
    // The plain-USB open admits only the maker's products.
    std::vector<UsbDeviceDesc> found;
    for (int k = 0; k < n; ++k) {
        UsbDeviceDesc d;
        d.vendorId = kMakerVendorId;
        d.productId = uint16_t(codes[k]);
        found.push_back(d);
    }
    if (!usbDevicesOfTheUnit(found)) {
        bt_usb_close();
        return -1;
    }
    return n;
}

// ------------------------------------------------------------------ the DFU file

std::size_t UpdateWorker::loadDfuFile(const std::string& path, const std::string& expected) {
    freeImage();
    message_.fill(0);
    std::array<char, 64> name{};
    std::snprintf(name.data(), name.size(), "%s", expected.c_str());
    const std::size_t size = fw_dfu_file_load(path.c_str(), &image_, message_.data(), name.data());
    message_.back() = 0;
    shared_.updateProcessed.store(1);
    if (size == 0 || !image_) {
        freeImage();
        markImageRefused();
        return 0;
    }
    imageSize_ = size;
    otherTableChecked_.clear();
    markImageChecked();
    return size;
}

// ------------------------------------------------------------------ write steps

int UpdateWorker::dfuDownload(Usb0DeviceHandle* handle, int block, std::size_t offset, int length) {
    if (!allowsWrite("dfuDownload")) return -1;
    if (length < 0 || offset > imageSize_ || std::size_t(length) > imageSize_ - offset) return -1;
    return bt_dfu_download(handle, 0, block, length > 0 ? image_ + offset : nullptr, length);
}

int UpdateWorker::psKeyWrite(uint16_t key, const uint16_t* words, int count) {
    if (!allowsWrite("psKeyWrite")) return -1;
    return bt_csr_ps_key_write(key, words, count);
}

}  // namespace vl
