#include "link/libusb1_backend.h"

#include <libusb.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace vl {
namespace {

std::mutex g_ctxMutex;
libusb_context* g_ctx = nullptr;
bool g_atexitRegistered = false;

// The one library context; nullptr when the library could not start.
libusb_context* context() {
    std::lock_guard<std::mutex> lock(g_ctxMutex);
    if (!g_ctx) {
        if (libusb_init(&g_ctx) != 0) g_ctx = nullptr;
        if (g_ctx && !g_atexitRegistered) {
            g_atexitRegistered = true;
            std::atexit(usbLinkShutdown);
        }
    }
    return g_ctx;
}

// State of one interrupt transfer, reached from the completion callback only
// through the transfer's own user data, so a late completion can never mark
// another transfer done.
struct InterruptState {
    int ended = 0;
    bool completed = false;
};

void LIBUSB_CALL onInterruptDone(libusb_transfer* t) {
    auto* s = static_cast<InterruptState*>(t->user_data);
    s->completed = t->status == LIBUSB_TRANSFER_COMPLETED;
    s->ended = 1;
}

class Handle1 final : public Usb1DeviceHandle {
public:
    Handle1(libusb_context* ctx, libusb_device_handle* h) : ctx_(ctx), h_(h) {}
    ~Handle1() override { libusb_close(h_); }

    int claimInterface(int iface) override {
        // Where Linux bound a driver (btusb for a BlueCore) the claim would fail.
        if (libusb_kernel_driver_active(h_, iface) == 1) libusb_detach_kernel_driver(h_, iface);
        return libusb_claim_interface(h_, iface);
    }
    int releaseInterface(int iface) override { return libusb_release_interface(h_, iface); }

    int controlTransfer(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                        uint16_t length, unsigned timeoutMs) override {
        return libusb_control_transfer(h_, requestType, request, value, index, data, length, timeoutMs);
    }

    int interruptIn(uint8_t endpoint, uint8_t* buffer, int length, unsigned transferTimeoutMs, unsigned eventWaitMs,
                    bool& completed) override {
        completed = false;
        if (length <= 0) return 0;
        libusb_transfer* t = libusb_alloc_transfer(0);
        if (!t) return LIBUSB_ERROR_NO_MEM;
        // The transfer owns its buffer: should the cancel never be confirmed,
        // the transfer is left to the library and the caller's buffer is safe.
        auto* own = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(length), 1));
        auto* state = new InterruptState;
        if (!own) {
            libusb_free_transfer(t);
            delete state;
            return LIBUSB_ERROR_NO_MEM;
        }
        libusb_fill_interrupt_transfer(t, h_, endpoint, own, length, onInterruptDone, state, transferTimeoutMs);
        int rc = libusb_submit_transfer(t);
        if (rc < 0) {
            std::free(own);
            libusb_free_transfer(t);
            delete state;
            return rc;
        }
        timeval tv{0, static_cast<suseconds_t>(eventWaitMs) * 1000};
        libusb_handle_events_timeout_completed(ctx_, &tv, &state->ended);
        if (!state->ended) {
            libusb_cancel_transfer(t);
            // Wait until the library has reported the cancelled transfer.
            for (int i = 0; i < 50 && !state->ended; ++i) {
                timeval step{0, 100 * 1000};
                libusb_handle_events_timeout_completed(ctx_, &step, &state->ended);
            }
        }
        if (!state->ended) return 0;  // transfer, buffer and state stay with the library
        int got = t->actual_length;
        if (got > length) got = length;
        if (got > 0) std::memcpy(buffer, own, static_cast<size_t>(got));
        completed = state->completed;
        std::free(own);
        libusb_free_transfer(t);
        delete state;
        return got;
    }

    // The library drops a device from its list once the system has removed it.
    bool gone() const override {
        libusb_device** list = nullptr;
        const ssize_t n = libusb_get_device_list(ctx_, &list);
        if (n < 0) return false;
        libusb_device* own = libusb_get_device(h_);
        bool listed = false;
        for (ssize_t i = 0; i < n && !listed; ++i) listed = list[i] == own;
        libusb_free_device_list(list, 1);
        return !listed;
    }

private:
    libusb_context* ctx_;
    libusb_device_handle* h_;
};

class Device1 final : public Usb1Device {
public:
    Device1(libusb_context* ctx, libusb_device* d) : ctx_(ctx), d_(libusb_ref_device(d)) {}
    ~Device1() override { libusb_unref_device(d_); }

    int deviceDescriptor(UsbDeviceDesc& out) override {
        libusb_device_descriptor dd{};
        int rc = libusb_get_device_descriptor(d_, &dd);
        if (rc < 0) return rc;
        out.deviceClass = dd.bDeviceClass;
        out.vendorId = dd.idVendor;
        out.productId = dd.idProduct;
        out.bcdDevice = dd.bcdDevice;
        out.numConfigurations = dd.bNumConfigurations;
        return 0;
    }

    int open(std::unique_ptr<Usb1DeviceHandle>& out) override {
        libusb_device_handle* h = nullptr;
        int rc = libusb_open(d_, &h);
        if (rc < 0) return rc;
        out = std::make_unique<Handle1>(ctx_, h);
        return 0;
    }

private:
    libusb_context* ctx_;
    libusb_device* d_;
};

class Backend1 final : public Usb1Backend {
public:
    int deviceList(std::vector<std::shared_ptr<Usb1Device>>& out) override {
        out.clear();
        libusb_context* ctx = context();
        if (!ctx) return LIBUSB_ERROR_OTHER;
        libusb_device** list = nullptr;
        ssize_t n = libusb_get_device_list(ctx, &list);
        if (n < 0) return static_cast<int>(n);
        for (ssize_t i = 0; i < n; ++i) out.push_back(std::make_shared<Device1>(ctx, list[i]));
        libusb_free_device_list(list, 1);
        return static_cast<int>(out.size());
    }
    std::string errorText(int code) override { return libusb_strerror(code); }
};

}  // namespace

Usb1Backend& productionUsb1Backend() {
    static Backend1* b = new Backend1;  // outlives every handle, whatever the exit order
    return *b;
}

void libusb1Exit() {
    std::lock_guard<std::mutex> lock(g_ctxMutex);
    if (g_ctx) libusb_exit(g_ctx);
    g_ctx = nullptr;
}

}  // namespace vl
