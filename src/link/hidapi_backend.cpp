// The production HID backend: hidapi over the kernel's hidraw nodes.
#include <hidapi/hidapi.h>

#include <cerrno>

#include "link/hid_backend.h"

namespace vl {
namespace {

class HidapiHandle final : public HidHandle {
public:
    explicit HidapiHandle(hid_device* dev) : dev_(dev) {}
    ~HidapiHandle() override { hid_close(dev_); }
    HidapiHandle(const HidapiHandle&) = delete;
    HidapiHandle& operator=(const HidapiHandle&) = delete;

    int write(const uint8_t* data, size_t length) override {
        errno = 0;
        return noteNoDevice(hid_write(dev_, data, length));
    }
    int read(uint8_t* data, size_t length, int timeoutMs) override {
        errno = 0;
        const int r = hid_read_timeout(dev_, data, length, timeoutMs < 0 ? -1 : timeoutMs);
        // hidraw's node reports an error or hang-up only once its device is
        // removed; an interrupted wait is not that.
        if (r < 0 && errno != EINTR) gone_ = true;
        return r;
    }
    int getInputReport(uint8_t* data, size_t length) override {
        errno = 0;
        return noteNoDevice(hid_get_input_report(dev_, data, length));
    }
    int getFeatureReport(uint8_t* data, size_t length) override { return hid_get_feature_report(dev_, data, length); }
    int sendFeatureReport(const uint8_t* data, size_t length) override {
        return hid_send_feature_report(dev_, data, length);
    }
    bool gone() const override { return gone_; }

private:
    // A write or GET_REPORT on a removed hidraw node fails with ENODEV; a
    // live headset that refuses one fails otherwise.
    int noteNoDevice(int result) {
        if (result < 0 && errno == ENODEV) gone_ = true;
        return result;
    }

    hid_device* dev_;
    bool gone_ = false;
};

class HidapiBackend final : public HidBackend {
public:
    int enumerate(std::vector<HidDeviceInfo>& out) override {
        out.clear();
        if (hid_init() != 0) return -1;
        hid_device_info* list = hid_enumerate(0, 0);
        for (hid_device_info* d = list; d; d = d->next) {
            HidDeviceInfo info;
            info.path = d->path ? d->path : "";
            info.vendorId = d->vendor_id;
            info.productId = d->product_id;
            info.usagePage = d->usage_page;
            info.usage = d->usage;
            out.push_back(std::move(info));
        }
        hid_free_enumeration(list);
        return 0;
    }

    std::unique_ptr<HidHandle> openPath(const std::string& path) override {
        lastOpenError_ = 0;
        if (hid_init() != 0) return nullptr;
        errno = 0;
        hid_device* dev = hid_open_path(path.c_str());
        if (!dev) {
            // hidraw's open(2) failed and hidapi leaves its errno in place.
            lastOpenError_ = errno;
            return nullptr;
        }
        return std::make_unique<HidapiHandle>(dev);
    }
    int lastOpenError() const override { return lastOpenError_; }

    void exit() override { hid_exit(); }

private:
    int lastOpenError_ = 0;
};

}  // namespace

HidBackend& hidapiBackend() {
    static HidapiBackend backend;
    return backend;
}

}  // namespace vl
