/*
 * Wraps the libusb-0.1 C API behind the USB backend interface. busses() walks the library's bus
 * and device lists and copies each device's descriptors into a Device0, whose open() yields a
 * Handle0 that owns the library handle. A caller runs findBusses() and then findDevices() first,
 * since busses() only reads the lists those two fill. Failures come back as negative codes, with
 * -ENODEV for a device or handle that is no longer there.
 */
#include "link/libusb0_backend.h"

#include <usb.h>

#include <cerrno>
#include <mutex>

namespace vl {
namespace {

void startLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { usb_init(); });
}

class Handle0 final : public Usb0DeviceHandle {
public:
    explicit Handle0(usb_dev_handle* h) : h_(h) {}
    ~Handle0() override { close(); }

    int claimInterface(int iface) override {
        if (!h_) return -ENODEV;
#if defined(LIBUSB_HAS_GET_DRIVER_NP) && defined(LIBUSB_HAS_DETACH_KERNEL_DRIVER_NP)
        // A bound kernel driver would make the claim fail, so it is detached first. The detach
        // result is ignored; the claim's own result tells the caller.
        char name[64] = {};
        if (usb_get_driver_np(h_, iface, name, sizeof name) == 0) usb_detach_kernel_driver_np(h_, iface);
#endif
        return usb_claim_interface(h_, iface);
    }
    int releaseInterface(int iface) override { return h_ ? usb_release_interface(h_, iface) : -ENODEV; }
    int reset() override { return h_ ? usb_reset(h_) : -ENODEV; }
    int controlMsg(int requestType, int request, int value, int index, uint8_t* data, int size,
                   int timeoutMs) override {
        if (!h_) return -ENODEV;
        return usb_control_msg(h_, requestType, request, value, index, reinterpret_cast<char*>(data), size, timeoutMs);
    }
    // Clearing h_ keeps the library from closing the same handle twice: after an explicit close()
    // the destructor's call just gets -ENODEV, as do later calls to the other methods.
    int close() override {
        if (!h_) return -ENODEV;
        int rc = usb_close(h_);
        h_ = nullptr;
        return rc;
    }

private:
    usb_dev_handle* h_;
};

class Device0 final : public Usb0Device {
public:
    // Copies the descriptor tree, so descriptor() and configs() do not depend on the library's
    // device after a rescan frees it; only open() goes back to d_.
    explicit Device0(struct usb_device* d) : d_(d) {
        desc_.deviceClass = d->descriptor.bDeviceClass;
        desc_.vendorId = d->descriptor.idVendor;
        desc_.productId = d->descriptor.idProduct;
        desc_.bcdDevice = d->descriptor.bcdDevice;
        desc_.numConfigurations = d->descriptor.bNumConfigurations;
        // Without configuration data from the library, configs_ stays empty while
        // numConfigurations keeps the count the device reported.
        if (!d->config) return;
        for (int c = 0; c < d->descriptor.bNumConfigurations; ++c) {
            const usb_config_descriptor& cd = d->config[c];
            UsbConfigDesc conf;
            conf.configurationValue = cd.bConfigurationValue;
            for (int i = 0; i < cd.bNumInterfaces && cd.interface; ++i) {
                UsbInterfaceDesc intf;
                const usb_interface& ui = cd.interface[i];
                for (int a = 0; a < ui.num_altsetting && ui.altsetting; ++a) {
                    const usb_interface_descriptor& id = ui.altsetting[a];
                    intf.altsettings.push_back({id.bInterfaceNumber, id.bAlternateSetting, id.bInterfaceClass,
                                                id.bInterfaceSubClass, id.bInterfaceProtocol});
                }
                conf.interfaces.push_back(std::move(intf));
            }
            configs_.push_back(std::move(conf));
        }
    }
    const UsbDeviceDesc& descriptor() const override { return desc_; }
    const std::vector<UsbConfigDesc>& configs() const override { return configs_; }
    std::unique_ptr<Usb0DeviceHandle> open(int& error) override {
        // A rescan frees the devices that went away; a reference taken before
        // it must not reach freed memory.
        if (!stillListed()) {
            error = -ENODEV;
            return nullptr;
        }
        // Cleared so that a leftover value is not reported as the reason: a failure with EACCES
        // gives -EACCES, one that leaves errno at 0 gives -ENODEV.
        errno = 0;
        usb_dev_handle* h = usb_open(d_);
        if (!h) {
            error = errno ? -errno : -ENODEV;
            return nullptr;
        }
        error = 0;
        return std::make_unique<Handle0>(h);
    }

private:
    // Compares addresses only and never reads through d_, which may already be freed.
    bool stillListed() const {
        for (usb_bus* b = usb_get_busses(); b; b = b->next)
            for (struct usb_device* d = b->devices; d; d = d->next)
                if (d == d_) return true;
        return false;
    }

    struct usb_device* d_;
    UsbDeviceDesc desc_;
    std::vector<UsbConfigDesc> configs_;
};

class Backend0 final : public Usb0Backend {
public:
    int findBusses() override {
        startLibrary();
        return usb_find_busses();
    }
    int findDevices() override {
        startLibrary();
        return usb_find_devices();
    }
    std::vector<Usb0Bus> busses() override {
        startLibrary();
        std::vector<Usb0Bus> out;
        for (usb_bus* b = usb_get_busses(); b; b = b->next) {
            Usb0Bus bus;
            bus.dirname = b->dirname;
            for (struct usb_device* d = b->devices; d; d = d->next) bus.devices.push_back(std::make_shared<Device0>(d));
            out.push_back(std::move(bus));
        }
        return out;
    }
    std::string lastErrorText() override {
        const char* s = usb_strerror();
        return s ? s : "";
    }
};

}  // namespace

Usb0Backend& productionUsb0Backend() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static Backend0* b = new Backend0;
    return *b;
}

}  // namespace vl
