/*
 * Opens, reads and closes plain-USB devices through the two backends, keeping the open handles in
 * one shared state. Mode 0 matches the libusb-1.0 device list against the product table and fills
 * up to two handle slots; mode 1 searches for a probe code through libusb-0.1 and fills the compat
 * handle. Each mode has its own close function. The bt_ functions expect the calling thread to
 * hold the link session.
 */
#include "link/usb_link.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "config/vendor.h"
#include "link/clock.h"
#include "link/libusb1_backend.h"
#include "link/link_session.h"
#include "link/open_refusal.h"
#include "link/usb_backend.h"
#include "link/usb_state.h"

namespace {

// Entry i here and entry 61 + i of the finished table stand for the same product, so a new code
// changes the sizes 61 and 122 and the offset in makeTable() together.
constexpr std::array<uint16_t, 61> kNormalCodes = {
    0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x6000, 0x4D21, 0x4040, 0x2020, 0x6110, 0x6111, 0x6120, 0x6121,
    0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65, 0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450,
    0x6430, 0x4D85, 0x4020, 0x4021, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010, 0x5010,
    0x5060, 0x5061, 0x5011, 0x5020, 0x5070, 0x5030, 0x5080, 0x4D75, 0x5040, 0x5050, 0x4110, 0x4113, 0x4111,
    0x4112, 0x5210, 0x5310, 0x3010, 0x3020, 0x4120, 0x6021, 0x6023, 0x6025};

constexpr std::array<bt_usb_product_entry, 122> makeTable() {
    std::array<bt_usb_product_entry, 122> t{};
    for (size_t i = 0; i < kNormalCodes.size(); ++i) {
        uint16_t code = kNormalCodes[i];
        t[i] = {vl::kMakerVendorId, code};
        // The last three products drop to the code below in firmware management mode.
        bool down = code == 0x6021 || code == 0x6023 || code == 0x6025;
        // For example 0x4D10 becomes 0xCD10, while 0x6021 first drops to 0x6020 and becomes
        // 0xE020.
        t[61 + i] = {vl::kMakerVendorId, static_cast<uint16_t>((down ? code - 1 : code) | 0x8000)};
    }
    return t;
}

// Products the libusb-0.1 probe accepts, each also with bit 15 set.
constexpr std::array<uint16_t, 40> kProbeCodes = {
    0x3010, 0x3020, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x4110, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D15, 0x4D20,
    0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D50, 0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5010, 0x5020, 0x5030, 0x5040,
    0x5050, 0x5060, 0x5061, 0x5070, 0x5080, 0x5210, 0x5310, 0x6420, 0x6430, 0x6440, 0x6450, 0x6470};

// A run-time copy of the constant list, so that setUsbProbeCodes() can replace it and
// resetUsbProbeCodes() can restore it.
std::vector<uint16_t>& probeCodes() {
    static std::vector<uint16_t> codes(kProbeCodes.begin(), kProbeCodes.end());
    return codes;
}

void putText(char* text, size_t size, const std::string& s) {
    if (!text || size == 0) return;
    std::snprintf(text, size, "%s", s.c_str());
}

std::string withError(const char* head, const std::string& what, int code) {
    char buf[kBtUsbTextSize];
    std::snprintf(buf, sizeof buf, "%s: %s (%d)", head, what.c_str(), code);
    return buf;
}

// Both numbers must match exactly. The int result keeps -1 apart from every 16-bit product code.
int tableCode(uint16_t vendor, uint16_t product) {
    for (const auto& e : bt_usb_product_table)
        if (e.vendor_id == vendor && e.product_id == product) return e.product_id;
    return -1;
}

// 0xD310 is 0x5310 with bit 15 set, the same unit in firmware management mode.
bool isUnitCode(int code) { return code == 0x5310 || code == 0xD310; }

std::string deviceNode(uint16_t product) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "USB device 0x%04X", static_cast<unsigned>(product));
    return buf;
}

// libusb-1.0 answers a node the system refuses with LIBUSB_ERROR_ACCESS.
void noteUsb1OpenFailure(int rc, uint16_t product) {
    if (rc == vl::kUsb1ErrorAccess) vl::noteOpenFailure(EACCES, deviceNode(product));
}

// Failures are negative, which bt_usb_open_retry() does not repeat, and each one goes through
// bt_usb_close() first, so no handle stays open after a failure.
int openLibusb1(int codes[2], char* text, size_t textSize) {
    auto& st = vl::usbLinkState();
    st.usb_handle_count = 0;
    st.usb_current = 0;
    int found[2] = {0, 0};
    {
        std::vector<std::shared_ptr<vl::Usb1Device>> list;
        // A failed listing counts as an empty one and ends as "Device not available", -1.
        if (vl::usb1Backend().deviceList(list) < 0) list.clear();
        for (auto& dev : list) {
            vl::UsbDeviceDesc d;
            if (dev->deviceDescriptor(d) < 0) break;
            int code = tableCode(d.vendorId, d.productId);
            if (code < 0) continue;
            int slot = st.usb_handle_count;
            // A failed open ends the walk with the count unchanged: at slot 0 this leads to result
            // -1, at slot 1, reached only for the two-device unit, to -2.
            if (const int rc = dev->open(st.usb_handles[slot]); rc < 0) {
                st.usb_handles[slot].reset();
                noteUsb1OpenFailure(rc, d.productId);
                break;
            }
            found[slot] = code;
            if (codes) codes[slot] = code;
            st.usb_handle_count = slot + 1;
            // The two-device unit: its second USB device follows in the list.
            if (!(slot == 0 && isUnitCode(code))) break;
        }
    }
    if (st.usb_handle_count == 0) {
        putText(text, textSize, "Device not available");
        bt_usb_close();
        return -1;
    }
    if (st.usb_handle_count == 1 && isUnitCode(found[0])) {
        putText(text, textSize, "Device 2 not available");
        bt_usb_close();
        return -2;
    }
    vl::Usb1Backend& be = vl::usb1Backend();
    int rc = st.usb_handles[0]->claimInterface(0);
    if (rc < 0) {
        putText(text, textSize, withError("Cannot claim interface", be.errorText(rc), rc));
        noteUsb1OpenFailure(rc, static_cast<uint16_t>(found[0]));
        bt_usb_close();
        return -3;
    }
    if (st.usb_handle_count == 2) {
        // The walk takes the next table product as second device, whatever it is, so the match is
        // checked here: 0x5310 and 0xD310 both pass, 0x4D10 gives -5.
        if ((found[1] & 0x7FFF) != 0x5310) {
            putText(text, textSize, "USB interface 2 Not Match USB interface 1");
            bt_usb_close();
            return -5;
        }
        rc = st.usb_handles[1]->claimInterface(0);
        if (rc < 0) {
            putText(text, textSize, withError("Cannot claim interface 2", be.errorText(rc), rc));
            bt_usb_close();
            return -4;
        }
    }
    bool managed = false;
    // Codes in the table's second half have bit 15 set, so a single one, such as 0xCD10, is enough
    // to report management mode.
    for (int i = 0; i < st.usb_handle_count; ++i) managed = managed || found[i] >= 0x8000;
    putText(text, textSize, managed ? "Firmware management mode" : "Device recognized successfully");
    return 0;
}

// Both rescans must come before busses(), which only shows what the last rescan saw. The first
// match in bus order wins, with bit 15 ignored: 0xCD10 matches 0x4D10. The returned shared pointer
// keeps the device alive after the local bus list is gone.
std::shared_ptr<vl::Usb0Device> findProbeDevice(vl::Usb0Backend& be) {
    be.findBusses();
    be.findDevices();
    for (const auto& bus : be.busses()) {
        for (const auto& dev : bus.devices) {
            const vl::UsbDeviceDesc& d = dev->descriptor();
            if (d.deviceClass == vl::kUsbClassHub || d.vendorId != vl::kMakerVendorId) continue;
            for (uint16_t c : probeCodes())
                if ((d.productId & 0x7FFF) == c) return dev;
        }
    }
    return nullptr;
}

// Tries to claim one interface per round, searching for and opening the device afresh each time.
// Failures are positive, so bt_usb_open_retry() repeats them: 1 no device, 2 open failed, 3 no
// interface could be claimed.
int openCompatProbe(int codes[2], char* text, size_t textSize) {
    auto& st = vl::usbLinkState();
    vl::Usb0Backend& be = vl::usb0Backend();
    int k = 0;
    for (bool first = true;; first = false) {
        std::shared_ptr<vl::Usb0Device> dev = findProbeDevice(be);
        if (!dev) {
            putText(text, textSize, "Device not available");
            return 1;
        }
        int err = 0;
        std::unique_ptr<vl::Usb0DeviceHandle> h = dev->open(err);
        if (!h) {
            vl::noteOpenFailure(err, deviceNode(dev->descriptor().productId));
            putText(text, textSize, withError("Cannot open device", be.lastErrorText(), err));
            return 2;
        }
        int rc = h->claimInterface(k);
        if (rc >= 0) {
            st.compat_handle = std::move(h);
            st.compat_interface = k;
            if (codes) codes[0] = dev->descriptor().productId;
            putText(text, textSize, "Firmware management mode");
            return 0;
        }
        putText(text, textSize, withError("Cannot claim interface", be.lastErrorText(), rc));
        // A node opened read-only (all a user without the udev rule gets) refuses the claim with EPERM.
        vl::noteOpenFailure(rc, deviceNode(dev->descriptor().productId));
        h->close();
        // Ends the rounds. When claims keep failing with other errors, k runs from 0 to 11 and the
        // failure at 11 returns 3. With -ENOENT at 2, k goes back to 0, and a second failure there
        // returns 3.
        if (k > 10 || (k == 0 && !first)) return 3;
        // A missing interface sends the probe back to interface 0, once.
        k = rc == -ENOENT ? 0 : k + 1;
    }
}

}  // namespace

const std::array<bt_usb_product_entry, 122> bt_usb_product_table = makeTable();

int bt_usb_open(int codes[2], char* text, size_t text_size, int mode) {
    VL_REQUIRE_LINK_SESSION();
    if (mode == BT_USB_OPEN_COMPAT_PROBE) return openCompatProbe(codes, text, text_size);
    return openLibusb1(codes, text, text_size);
}

// Sleeps after each positive result, the last one included. With tries = 3, result 1 gives three
// opens, while result 2 counts 2, then 4, and gives two. The open runs at least once, even for
// tries = 0.
int bt_usb_open_retry(int codes[2], char* text, size_t text_size, int tries, int mode) {
    VL_REQUIRE_LINK_SESSION();
    int used = 0;
    for (;;) {
        int r = bt_usb_open(codes, text, text_size, mode);
        if (r <= 0) return r;
        used += r == 1 ? 1 : 2;
        vl::clock().sleepMs(1000);
        if (used >= tries) return r;
    }
}

void bt_usb_close() {
    VL_REQUIRE_LINK_SESSION();
    auto& st = vl::usbLinkState();
    // Goes through both slots instead of trusting the count and skips empty ones, so it also
    // serves a half-finished open and may be called twice. The interface is released while the
    // handle is still open.
    for (auto& h : st.usb_handles) {
        if (!h) continue;
        h->releaseInterface(0);
        h.reset();
    }
    st.usb_handle_count = 0;
    st.usb_current = 0;
}

void bt_usb_compat_close() {
    VL_REQUIRE_LINK_SESSION();
    auto& st = vl::usbLinkState();
    if (st.compat_handle) {
        // The probe may have claimed another interface than 0: release that one.
        st.compat_handle->releaseInterface(st.compat_interface >= 0 ? st.compat_interface : 0);
        st.compat_handle->close();
        st.compat_handle.reset();
    }
    st.compat_interface = -1;
}

int bt_usb_handle_count() {
    VL_REQUIRE_LINK_SESSION();
    return vl::usbLinkState().usb_handle_count;
}

bool vl::usbHandleGone(int index) {
    VL_REQUIRE_LINK_SESSION();
    if (index != 0 && index != 1) return false;
    const auto& handle = vl::usbLinkState().usb_handles[index];
    return handle && handle->gone();
}

// Does not check that the slot holds a device; reading from an empty one returns 0.
int bt_usb_select_handle(int index) {
    VL_REQUIRE_LINK_SESSION();
    if (index != 0 && index != 1) return 0;
    vl::usbLinkState().usb_current = index;
    return 1;
}

int bt_usb_interrupt_read(uint8_t* buffer, int length, unsigned timeout_ms) {
    VL_REQUIRE_LINK_SESSION();
    auto& st = vl::usbLinkState();
    // Cleared before the early returns, so an old success cannot linger. A return of 0 can mean a
    // failure or an empty transfer; transfer_done is 1 only for a completed one.
    st.transfer_done = 0;
    if (!buffer || length <= 0) return 0;
    vl::Usb1DeviceHandle* h = st.usb_handles[st.usb_current & 1].get();
    if (!h) return 0;
    bool completed = false;
    // timeout_ms limits the transfer itself; the wait for its events is fixed at 10 ms.
    int n = h->interruptIn(0x81, buffer, length, timeout_ms, 10, completed);
    st.transfer_done = completed ? 1 : 0;
    return n < 0 ? 0 : n;
}

namespace vl {

// The codes are copied, so the caller's array need not outlive the call.
void setUsbProbeCodes(const uint16_t* codes, size_t count) { probeCodes().assign(codes, codes + count); }

void resetUsbProbeCodes() { probeCodes().assign(kProbeCodes.begin(), kProbeCodes.end()); }

UsbLinkState& usbLinkState() {
    static UsbLinkState* s = new UsbLinkState;  // outlives exit-time closing
    return *s;
}

void usbLinkShutdown() {
    // The program's last use of the link, on the thread that ends it. The
    // session is taken when it is free; a worker still inside its own at this
    // point is a fault, which the checked builds report from the closes.
    std::optional<LinkSession> session;
    // A thread must not try to lock a std::mutex it already holds, hence the test first. Trying
    // instead of waiting keeps the exit from blocking on a worker.
    if (!linkSessionHeldHere()) session.emplace(std::try_to_lock);
    bt_usb_close();
    bt_usb_compat_close();
    // Comes last, because libusb-1.0 needs its device handles closed before the library is shut
    // down.
    libusb1Exit();
}

}  // namespace vl
