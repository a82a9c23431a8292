// Headset replies of any shape on the interrupt endpoint: the BCCMD and
// PS-key functions must never write past the caller's buffer or hang.
//
// Input: chunks of [length][flags][length bytes]; each interrupt read takes
// the next chunk. Flag bit 0 patches the pending request's sequence number and
// variable into the chunk (bytes 7-10), so replies can also look genuine.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "config/vendor.h"
#include "link/bccmd.h"
#include "link/link_session.h"
#include "link/usb_backend.h"
#include "link/usb_link.h"

namespace {

struct Script {
    const uint8_t* data = nullptr;
    size_t size = 0, at = 0;
    uint8_t lastSeqVarid[4] = {};
};
Script g_script;

class FuzzHandle final : public vl::Usb1DeviceHandle {
public:
    int claimInterface(int) override { return 0; }
    int releaseInterface(int) override { return 0; }
    int controlTransfer(uint8_t, uint8_t, uint16_t, uint16_t, uint8_t* data, uint16_t length, unsigned) override {
        if (length >= 12) std::memcpy(g_script.lastSeqVarid, data + 8, 4);
        return length;
    }
    int interruptIn(uint8_t, uint8_t* buffer, int length, unsigned, unsigned, bool& completed) override {
        completed = false;
        Script& s = g_script;
        if (s.at + 2 > s.size) return 0;
        const size_t n = s.data[s.at];
        const bool patch = s.data[s.at + 1] & 1;
        s.at += 2;
        const size_t avail = std::min(n, s.size - s.at);
        const size_t copied = std::min(avail, static_cast<size_t>(length));
        std::memcpy(buffer, s.data + s.at, copied);
        s.at += avail;
        if (patch && copied >= 11) std::memcpy(buffer + 7, s.lastSeqVarid, 4);
        completed = copied > 0;
        return static_cast<int>(copied);
    }
};

class FuzzDevice final : public vl::Usb1Device {
public:
    int deviceDescriptor(vl::UsbDeviceDesc& out) override {
        out.vendorId = vl::kMakerVendorId;
        out.productId = 0x4D10;
        return 0;
    }
    int open(std::unique_ptr<vl::Usb1DeviceHandle>& out) override {
        out = std::make_unique<FuzzHandle>();
        return 0;
    }
};

class FuzzBackend final : public vl::Usb1Backend {
public:
    int deviceList(std::vector<std::shared_ptr<vl::Usb1Device>>& out) override {
        out = {std::make_shared<FuzzDevice>()};
        return 1;
    }
    std::string errorText(int) override { return "fuzz"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzBackend backend;
    vl::LinkSession session;  // one input is one worker's use of the link
    vl::setUsb1Backend(&backend);
    g_script = Script{data, size, 0, {}};
    int codes[2] = {0, 0};
    char text[kBtUsbTextSize];
    if (bt_usb_open(codes, text, BT_USB_OPEN_LIBUSB1) != 0) std::abort();

    // A small buffer with guard bytes after it.
    uint8_t buf[40];
    std::memset(buf, 0xA5, sizeof buf);
    int count = -1;
    bt_csr_ps_key_read(0x0108, buf, 32, &count);
    if (count < 0 || count > 32) std::abort();
    for (size_t i = 32; i < sizeof buf; ++i)
        if (buf[i] != 0xA5) std::abort();
    bt_csr_read_product_id();
    int major, minor, stype, sec;
    bt_csr_read_firmware_version(0x4D10, &major, &minor, &stype, &sec);
    uint8_t name[256];
    if (bt_csr_read_device_name(name) > static_cast<int>(sizeof name)) std::abort();

    bt_usb_close();
    vl::setUsb1Backend(nullptr);
    return 0;
}
