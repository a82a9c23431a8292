/*
 * Emulates usbfs device nodes in a umockdev testbed, so that real USB libraries talk to simulated
 * USB functions. add() describes a device as udev text with raw descriptors and attaches a handler
 * to its node; the callbacks then answer reads and ioctls. Control transfers are carried out at
 * once, while interrupt-in URBs wait in a pending list until the function has data; finished URBs
 * go through a queue until the caller reaps them. The callbacks and the driver methods share each
 * device's state under its mutex. A testbed exists only when umockdev's preload library is loaded,
 * and without one add() does nothing.
 */
#include "umockdev_usb.h"

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <umockdev.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>

namespace {

// Appends the low byte first, as USB descriptors require: 0x1234 becomes 0x34, 0x12.
void put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

// Builds the 18-byte standard device descriptor: USB 2.0 and a 64-byte endpoint 0. The three zeros
// near the end are the string indexes, so no strings are announced, and the last byte is the
// number of configurations.
std::vector<uint8_t> deviceDescriptor(const vl::UsbDeviceDesc& d, size_t configs) {
    std::vector<uint8_t> v;
    v.reserve(18);
    v.push_back(18);
    v.push_back(1);
    put16(v, 0x0200);
    v.insert(v.end(), {d.deviceClass, 0, 0, 64});
    put16(v, d.vendorId);
    put16(v, d.productId);
    put16(v, d.bcdDevice);
    v.insert(v.end(), {0, 0, 0, static_cast<uint8_t>(configs)});
    return v;
}

// A configuration as the device returns it: interfaces with their endpoints
// (the HCI event endpoint 0x81) and, after each DFU interface, the DFU
// functional descriptor (download and upload, not manifestation tolerant).
std::vector<uint8_t> configDescriptor(const vl::UsbConfigDesc& c) {
    std::vector<uint8_t> body;
    for (const auto& intf : c.interfaces) {
        for (const auto& a : intf.altsettings) {
            // One flag decides both the endpoint count in the interface descriptor and whether an
            // endpoint descriptor follows it. The two must agree, because a host parses as many
            // endpoints as the count says.
            const bool hciEvents = a.interfaceClass == 0xE0 && a.interfaceNumber == 0;
            body.insert(body.end(),
                        {9, 4, a.interfaceNumber, a.alternateSetting, static_cast<uint8_t>(hciEvents ? 1 : 0),
                         a.interfaceClass, a.interfaceSubClass, a.interfaceProtocol, 0});
            if (hciEvents) body.insert(body.end(), {7, 5, 0x81, 0x03, 16, 0, 1});
            if (a.interfaceClass == 0xFE && a.interfaceSubClass == 1) {
                body.insert(body.end(), {9, 0x21, 0x03});
                put16(body, 5000);  // detach time-out
                // A host may take its block size from this field, so it bounds the blocks the
                // function has to accept.
                put16(body, 1023);  // transfer size
                put16(body, 0x0100);
            }
        }
    }
    // The header is built after the body because it carries the total length. A single DFU
    // interface gives 9 + 9 + 9 = 27 bytes. The value 50 is in units of 2 mA, so 100 mA.
    std::vector<uint8_t> v;
    v.reserve(9 + body.size());
    v.push_back(9);
    v.push_back(2);
    put16(v, static_cast<uint16_t>(9 + body.size()));
    v.insert(v.end(), {static_cast<uint8_t>(c.interfaces.size()), c.configurationValue, 0, 0x80, 50});
    v.insert(v.end(), body.begin(), body.end());
    return v;
}

}  // namespace

// One emulated device with all that its callbacks need. The signal handlers hold a raw pointer to
// it, so it must stay at one address until the handler is detached.
struct UmockdevUsb::Device {
    std::string devnode;
    uint8_t address = 0;
    vl::UsbDeviceDesc desc;
    std::vector<vl::UsbConfigDesc> configs;
    std::vector<uint8_t> deviceRaw;
    std::vector<std::vector<uint8_t>> configRaw;
    std::shared_ptr<vl::sim::UsbFunction> function;
    UMockdevIoctlBase* handler = nullptr;

    // A submitted URB. The record owns one reference to the URB and one to its buffer, from the
    // submission until it is reaped or the testbed object is destroyed.
    struct Urb {
        UMockdevIoctlData* urb;
        UMockdevIoctlData* buffer;  // may be null
        uint8_t endpoint;
        int length;
    };
    // Guards the mutable state below, which the callbacks change and the test reads or sets
    // through bindDriver and driverDisconnects.
    std::mutex mutex;
    // Finished URBs, handed out in the order in which they completed.
    std::deque<Urb> done;
    std::vector<Urb> pending;
    // Claims are kept per device and not per open file, so any client may release what another has
    // claimed.
    std::set<unsigned> claimed;
    // How far each open file has read into the descriptors.
    std::map<UMockdevIoctlClient*, size_t> readPosition;
    std::set<unsigned> driverBound;
    int disconnects = 0;

    // Answers a control transfer for both the synchronous ioctl and the URB path, and returns the
    // byte count or a negative errno. Standard descriptor and configuration requests are served
    // from the stored data; what is not handled here goes to the simulated function.
    int control(uint8_t type, uint8_t req, uint16_t value, uint16_t index, uint8_t* data, uint16_t length) {
        if (type == 0x80 && req == 6) {  // GET_DESCRIPTOR
            // The high byte of the value is the descriptor type and the low byte its index: 0x0200
            // asks for type 2, configuration 0.
            const uint8_t dt = value >> 8, di = value & 0xFF;
            const std::vector<uint8_t>* src = nullptr;
            if (dt == 1) src = &deviceRaw;
            if (dt == 2 && di < configRaw.size()) src = &configRaw[di];
            // A descriptor that does not exist, such as a string, gives -EPIPE, the code by which
            // usbfs reports a stall.
            if (!src) return -EPIPE;
            // A shorter request gets only the beginning. Hosts rely on this when they first read
            // the 9-byte configuration header to learn the total length.
            const size_t n = std::min<size_t>(length, src->size());
            std::memcpy(data, src->data(), n);
            return static_cast<int>(n);
        }
        if (type == 0x80 && req == 8 && length >= 1) {  // GET_CONFIGURATION
            data[0] = 1;
            return 1;
        }
        if (type == 0x00 && req == 9) return 0;  // SET_CONFIGURATION
        return function->control(type, req, value, index, data, length);
    }

    bool hasInterface(unsigned iface) const {
        // Only the first configuration counts, and a device without one has no interfaces. The
        // conditional yields a copy of the list, which the loop keeps alive.
        for (const auto& i : configs.empty() ? std::vector<vl::UsbInterfaceDesc>{} : configs[0].interfaces)
            for (const auto& a : i.altsettings)
                if (a.interfaceNumber == iface) return true;
        return false;
    }

    // Writes just the two result fields, so the rest of the caller's URB keeps its values.
    static void setResult(Urb& u, int status, int actual) {
        umockdev_ioctl_data_update(u.urb, offsetof(usbdevfs_urb, status), reinterpret_cast<guint8*>(&status), 4);
        umockdev_ioctl_data_update(u.urb, offsetof(usbdevfs_urb, actual_length), reinterpret_cast<guint8*>(&actual), 4);
    }

    // Interrupt-in URBs complete once the function has data.
    void pollPending() {
        for (auto it = pending.begin(); it != pending.end();) {
            std::vector<uint8_t> tmp(static_cast<size_t>(it->length));
            const int n = function->interruptIn(it->endpoint, tmp.data(), it->length);
            // Zero means no data yet, so the URB stays pending. A negative result completes it
            // with that error as the status and a length of 0.
            if (n == 0) {
                ++it;
                continue;
            }
            if (n > 0 && it->buffer) umockdev_ioctl_data_update(it->buffer, 0, tmp.data(), n);
            setResult(*it, n < 0 ? n : 0, n < 0 ? 0 : n);
            done.push_back(*it);
            // erase returns the next element, so the loop must not advance the iterator here as
            // well.
            it = pending.erase(it);
        }
    }
};

struct UmockdevUsb::Impl {
    UMockdevTestbed* testbed = nullptr;
    // Held by pointer, because the signal handlers keep each Device's address and the vector may
    // move its elements as it grows.
    std::vector<std::unique_ptr<Device>> devices;
};

namespace {

using Device = UmockdevUsb::Device;

void complete(UMockdevIoctlClient* client, long res, int err) { umockdev_ioctl_client_complete(client, res, err); }

// Follows the pointer stored at offset in arg and fetches length bytes from the caller's memory.
// The result is a reference the caller must drop; null means the address could not be read, which
// the ioctls report as EFAULT.
UMockdevIoctlData* resolve(UMockdevIoctlData* arg, size_t offset, size_t length) {
    GError* error = nullptr;
    UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, offset, length, &error);
    if (error) {
        std::fprintf(stderr, "umockdev resolve: %s\n", error->message);
        g_error_free(error);
        return nullptr;
    }
    return d;
}

// Takes a URB from the caller and queues it as done or pending. The ioctl's own result only says
// whether the URB was accepted; how the transfer went is stored in the URB and seen when it is
// reaped.
void submitUrb(Device& d, UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
    UMockdevIoctlData* urb = resolve(arg, 0, sizeof(usbdevfs_urb));
    if (!urb) {
        complete(client, -1, EFAULT);
        return;
    }
    usbdevfs_urb u{};
    std::memcpy(&u, urb->data, std::min<size_t>(sizeof u, static_cast<size_t>(urb->data_len)));
    Device::Urb rec{urb, nullptr, u.endpoint, u.buffer_length};
    if (u.buffer_length > 0)
        rec.buffer = resolve(urb, offsetof(usbdevfs_urb, buffer), static_cast<size_t>(u.buffer_length));
    if (u.buffer_length > 0 && !rec.buffer) {
        // The URB is in neither list yet, so nothing else would drop this reference.
        g_object_unref(rec.urb);
        complete(client, -1, EFAULT);
        return;
    }
    // A control URB's buffer starts with the 8-byte set-up packet and the data follows it, so a
    // shorter buffer is not treated as a control transfer.
    if (u.type == USBDEVFS_URB_TYPE_CONTROL && u.buffer_length >= 8) {
        std::vector<uint8_t> b(rec.buffer->data, rec.buffer->data + u.buffer_length);
        const uint16_t value = static_cast<uint16_t>(b[2] | b[3] << 8), index = static_cast<uint16_t>(b[4] | b[5] << 8);
        // The length in the set-up packet is cut to what the buffer can hold: with a 14-byte
        // buffer at most 6 data bytes, the size of a GETSTATUS reply.
        const uint16_t length = static_cast<uint16_t>(std::min<int>(b[6] | b[7] << 8, u.buffer_length - 8));
        const int n = d.control(b[0], b[1], value, index, b.data() + 8, length);
        // Data is copied back for device-to-host requests only, and behind the set-up packet. The
        // actual length set next leaves those 8 bytes out.
        if (n > 0 && (b[0] & 0x80)) umockdev_ioctl_data_update(rec.buffer, 8, b.data() + 8, n);
        Device::setResult(rec, n < 0 ? n : 0, n < 0 ? 0 : n);
        d.done.push_back(rec);
    } else if (u.type == USBDEVFS_URB_TYPE_INTERRUPT && (u.endpoint & 0x80)) {
        d.pending.push_back(rec);
        // Polled straight away, so data the function already has completes the URB without waiting
        // for a reap.
        d.pollPending();
    } else {
        // Other transfer types are accepted but complete with a stall as their status.
        Device::setResult(rec, -EPIPE, 0);
        d.done.push_back(rec);
    }
    complete(client, 0, 0);
}

// Serves both reap ioctls and does not wait: with nothing finished the caller gets EAGAIN. The
// poll at the start is what picks up data that arrived since the last submission or reap.
void reapUrb(Device& d, UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
    d.pollPending();
    if (d.done.empty()) {
        complete(client, -1, EAGAIN);
        return;
    }
    // The argument points at the caller's pointer, which is set to the URB.
    UMockdevIoctlData* target = resolve(arg, 0, sizeof(void*));
    if (!target) {
        complete(client, -1, EFAULT);
        return;
    }
    Device::Urb rec = d.done.front();
    d.done.pop_front();
    umockdev_ioctl_data_set_ptr(target, 0, rec.urb);
    // The changed structures are written back to the caller on completion, so the references are
    // dropped only after this call.
    complete(client, 0, 0);
    g_object_unref(target);
    if (rec.buffer) g_object_unref(rec.buffer);
    g_object_unref(rec.urb);
}

void discardUrb(Device& d, UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
    // The argument is the URB's address itself.
    gulong addr = 0;
    // Nothing is fetched here: the pointer value is itself the key, compared with the address each
    // pending URB has in the caller's memory.
    std::memcpy(&addr, arg->data, std::min<size_t>(sizeof addr, static_cast<size_t>(arg->data_len)));
    for (auto it = d.pending.begin(); it != d.pending.end(); ++it) {
        if (it->urb->client_addr != addr) continue;
        // A cancelled URB still has to be reaped, so it moves to the finished queue with -ENOENT,
        // the status usbfs gives for it. A URB that is no longer pending gets EINVAL below.
        Device::setResult(*it, -ENOENT, 0);
        d.done.push_back(*it);
        d.pending.erase(it);
        complete(client, 0, 0);
        return;
    }
    complete(client, -1, EINVAL);
}

// Dispatches one usbfs ioctl while holding the device's lock. Each branch must complete the client
// exactly once, or the calling program would stay blocked in its ioctl. TRUE tells umockdev that
// the request was handled, including those refused with ENOTTY.
gboolean onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto& d = *static_cast<Device*>(user);
    std::lock_guard lock(d.mutex);
    const gulong request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    if (std::getenv("VL_TRACE_USBFS"))
        std::fprintf(stderr, "usbfs %s ioctl %lx arg %d bytes at %lx\n", d.devnode.c_str(), request, arg->data_len,
                     arg->client_addr);
    // The argument arrives as the raw pointer; the structure it points at is
    // fetched from the caller (and written back on completion).
    auto pointee = [&](size_t size) { return resolve(arg, 0, size); };
    switch (request) {
    case USBDEVFS_GET_CAPABILITIES: {
        // No capabilities are announced, so a library must keep to the basic usbfs features
        // emulated here.
        uint32_t caps = 0;
        if (UMockdevIoctlData* p = pointee(sizeof caps)) {
            umockdev_ioctl_data_update(p, 0, reinterpret_cast<guint8*>(&caps), sizeof caps);
            complete(client, 0, 0);
            g_object_unref(p);
        } else {
            complete(client, -1, EFAULT);
        }
        break;
    }
    case USBDEVFS_CONNECTINFO: {
        usbdevfs_connectinfo ci{d.address, 0};
        if (UMockdevIoctlData* p = pointee(sizeof ci)) {
            umockdev_ioctl_data_update(p, 0, reinterpret_cast<guint8*>(&ci), sizeof ci);
            complete(client, 0, 0);
            g_object_unref(p);
        } else {
            complete(client, -1, EFAULT);
        }
        break;
    }
    case USBDEVFS_GETDRIVER: {
        UMockdevIoctlData* p = pointee(sizeof(usbdevfs_getdriver));
        if (!p) {
            complete(client, -1, EFAULT);
            break;
        }
        usbdevfs_getdriver gd{};
        std::memcpy(&gd, p->data, sizeof gd);
        // ENODATA is the answer for an interface without a driver; a library takes it as a sign
        // that nothing has to be detached.
        if (d.driverBound.count(gd.interface)) {
            std::snprintf(gd.driver, sizeof gd.driver, "btusb");
            umockdev_ioctl_data_update(p, 0, reinterpret_cast<guint8*>(&gd), sizeof gd);
            complete(client, 0, 0);
        } else {
            complete(client, -1, ENODATA);
        }
        g_object_unref(p);
        break;
    }
    case USBDEVFS_IOCTL: {  // only USBDEVFS_DISCONNECT: unbind the kernel driver
        UMockdevIoctlData* p = pointee(sizeof(usbdevfs_ioctl));
        if (!p) {
            complete(client, -1, EFAULT);
            break;
        }
        usbdevfs_ioctl io{};
        std::memcpy(&io, p->data, sizeof io);
        g_object_unref(p);
        // erase both tests and removes the binding, and runs only for the disconnect code. With a
        // driver on interface 0, the first disconnect succeeds and is counted; a second one gets
        // ENODATA.
        if (io.ioctl_code == static_cast<int>(USBDEVFS_DISCONNECT) &&
            d.driverBound.erase(static_cast<unsigned>(io.ifno))) {
            d.disconnects++;
            complete(client, 0, 0);
        } else {
            complete(client, -1, ENODATA);
        }
        break;
    }
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE: {
        unsigned iface = 0;
        UMockdevIoctlData* p = pointee(sizeof iface);
        if (!p) {
            complete(client, -1, EFAULT);
            break;
        }
        std::memcpy(&iface, p->data, sizeof iface);
        g_object_unref(p);
        // The order of the tests matters: an unknown interface is refused first, then one that a
        // kernel driver holds. EBUSY lasts until the driver is disconnected.
        if (!d.hasInterface(iface)) {
            complete(client, -1, request == USBDEVFS_CLAIMINTERFACE ? ENOENT : EINVAL);
        } else if (request == USBDEVFS_CLAIMINTERFACE && d.driverBound.count(iface)) {
            complete(client, -1, EBUSY);
        } else if (request == USBDEVFS_CLAIMINTERFACE) {
            d.claimed.insert(iface);
            complete(client, 0, 0);
        } else {
            // Releasing an interface that is not claimed fails with EINVAL, so the result depends
            // on whether erase found it.
            const bool held = d.claimed.erase(iface) > 0;
            complete(client, held ? 0 : -1, held ? 0 : EINVAL);
        }
        break;
    }
    // These are acknowledged without any effect on the function or on the state kept here.
    case USBDEVFS_SETINTERFACE:
    case USBDEVFS_SETCONFIGURATION:
    case USBDEVFS_CLEAR_HALT:
    case USBDEVFS_RESETEP: complete(client, 0, 0); break;
    case USBDEVFS_RESET:
        // Only the function learns of the reset; claims, queued URBs and the node's descriptors
        // stay as they are.
        d.function->usbReset();
        complete(client, 0, 0);
        break;
    case USBDEVFS_CONTROL: {
        usbdevfs_ctrltransfer ct{};
        UMockdevIoctlData* p = pointee(sizeof ct);
        if (!p) {
            complete(client, -1, EFAULT);
            break;
        }
        std::memcpy(&ct, p->data, sizeof ct);
        std::vector<uint8_t> tmp(ct.wLength);
        // A request without a data stage has no buffer, so a null pointer counts as an error only
        // when a length was given.
        UMockdevIoctlData* buf = ct.wLength ? resolve(p, offsetof(usbdevfs_ctrltransfer, data), ct.wLength) : nullptr;
        if (ct.wLength && !buf) {
            g_object_unref(p);
            complete(client, -1, EFAULT);
            break;
        }
        // The caller's bytes are copied in for both directions: a host-to-device request needs
        // them, and for the other direction the reply overwrites the part it fills.
        if (buf) std::memcpy(tmp.data(), buf->data, ct.wLength);
        const int n = d.control(ct.bRequestType, ct.bRequest, ct.wValue, ct.wIndex, tmp.data(), ct.wLength);
        if (n > 0 && (ct.bRequestType & 0x80)) umockdev_ioctl_data_update(buf, 0, tmp.data(), n);
        // A positive count is the ioctl's return value, while a negative errno is split into -1
        // and the positive code: -EPIPE becomes -1 with EPIPE.
        complete(client, n < 0 ? -1 : n, n < 0 ? -n : 0);
        if (buf) g_object_unref(buf);
        g_object_unref(p);
        break;
    }
    case USBDEVFS_SUBMITURB: submitUrb(d, client, arg); break;
    case USBDEVFS_REAPURB:
    case USBDEVFS_REAPURBNDELAY: reapUrb(d, client, arg); break;
    case USBDEVFS_DISCARDURB: discardUrb(d, client, arg); break;
    default: complete(client, -1, ENOTTY); break;
    }
    return TRUE;
}

// usbfs read(): the device descriptor, then the configurations, from the
// position this open file has reached.
gboolean onRead(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto& d = *static_cast<Device*>(user);
    std::lock_guard lock(d.mutex);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    std::vector<uint8_t> all = d.deviceRaw;
    for (const auto& c : d.configRaw) all.insert(all.end(), c.begin(), c.end());
    size_t& at = d.readPosition[client];
    // The inner min keeps the subtraction from wrapping once the end is reached. With 18 + 27 = 45
    // bytes, a read of 18 leaves 27 for the next one, and after that reads return 0, the end of
    // the file.
    const size_t n = std::min(static_cast<size_t>(std::max(arg->data_len, 0)), all.size() - std::min(at, all.size()));
    if (n > 0) umockdev_ioctl_data_update(arg, 0, all.data() + at, static_cast<gint>(n));
    at += n;
    complete(client, static_cast<long>(n), 0);
    return TRUE;
}

// Each open of the node starts reading at the device descriptor, independently of other open
// files.
void onConnected(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto& d = *static_cast<Device*>(user);
    std::lock_guard lock(d.mutex);
    d.readPosition[client] = 0;
}

void onVanished(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto& d = *static_cast<Device*>(user);
    std::lock_guard lock(d.mutex);
    // The entry is keyed by the client's address, which a later client might get again, so it must
    // not outlive the connection.
    d.readPosition.erase(client);
}

}  // namespace

// Joins the raw descriptors in the same order as onRead serves them, so that sysfs and the device
// node agree.
std::vector<uint8_t> UmockdevUsb::descriptors(const vl::UsbDeviceDesc& desc,
                                              const std::vector<vl::UsbConfigDesc>& configs) {
    std::vector<uint8_t> v = deviceDescriptor(desc, configs.size());
    for (const auto& c : configs) {
        auto raw = configDescriptor(c);
        v.insert(v.end(), raw.begin(), raw.end());
    }
    return v;
}

UmockdevUsb::UmockdevUsb() : impl_(std::make_unique<Impl>()) {
    const char* preload = std::getenv("LD_PRELOAD");
    // Without the preload library, opens would go to the machine's own device nodes. The testbed
    // then stays null, and the other methods have to cope with that.
    if (!preload || !std::strstr(preload, "libumockdev-preload")) {
        why_ = "not running under umockdev-wrapper (no LD_PRELOAD of libumockdev-preload)";
        return;
    }
    impl_->testbed = umockdev_testbed_new();
    ready_ = impl_->testbed != nullptr;
    if (!ready_) why_ = "umockdev_testbed_new failed";
}

UmockdevUsb::~UmockdevUsb() {
    for (auto& d : impl_->devices) {
        // Detached first, so that no further callback can reach a Device that is about to be
        // destroyed; the testbed itself is released last.
        if (impl_->testbed) umockdev_testbed_detach_ioctl(impl_->testbed, d->devnode.c_str(), nullptr);
        if (d->handler) g_object_unref(d->handler);
        // URBs that were submitted but not reaped still own their references, so both lists are
        // emptied here.
        for (auto& u : d->pending) {
            if (u.buffer) g_object_unref(u.buffer);
            g_object_unref(u.urb);
        }
        for (auto& u : d->done) {
            if (u.buffer) g_object_unref(u.buffer);
            g_object_unref(u.urb);
        }
    }
    if (impl_->testbed) g_object_unref(impl_->testbed);
}

// Creates the sysfs entry and the node, then connects the callbacks. It returns the sysfs path, or
// an empty string if the device could not be added.
std::string UmockdevUsb::add(uint8_t address, const vl::UsbDeviceDesc& desc,
                             const std::vector<vl::UsbConfigDesc>& configs,
                             std::shared_ptr<vl::sim::UsbFunction> function) {
    if (!ready_) return {};
    auto d = std::make_unique<Device>();
    char buf[64];
    std::snprintf(buf, sizeof buf, "/dev/bus/usb/001/%03u", address);
    d->devnode = buf;
    d->address = address;
    d->desc = desc;
    d->configs = configs;
    d->deviceRaw = deviceDescriptor(desc, configs.size());
    for (const auto& c : configs) d->configRaw.push_back(configDescriptor(c));
    d->function = std::move(function);

    auto hex = [](unsigned v, int width) {
        char b[16];
        // The width is a minimum: 0x0100 becomes 0100 at width 4 but 100 at width 1, the unpadded
        // form used in the PRODUCT line.
        std::snprintf(b, sizeof b, "%0*x", width, v);
        return std::string(b);
    };
    const std::string devnum = std::to_string(address);
    const std::string vid = hex(desc.vendorId, 4), pid = hex(desc.productId, 4), bcd = hex(desc.bcdDevice, 4);
    // The udev database entry and sysfs attributes of a USB device (attribute
    // files end in a newline, as the kernel writes them); the N: line makes
    // umockdev create the device node.
    std::string text = "P: /devices/1-" + devnum + "\n";
    // The offsets depend on the fixed path format. For /dev/bus/usb/001/002, position 5 gives
    // bus/usb/001/002 and position 17, used below, gives 002.
    text += "N: " + d->devnode.substr(5) + "\n";
    text += "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DEVNAME=" + d->devnode + "\n";
    text += "E: BUSNUM=001\nE: DEVNUM=" + d->devnode.substr(17) + "\n";
    text += "E: PRODUCT=" + hex(desc.vendorId, 1) + "/" + hex(desc.productId, 1) + "/" + hex(desc.bcdDevice, 1) + "\n";
    auto attr = [&](const char* name, const std::string& value) {
        // The escaped newline becomes part of the attribute's value, and the real one ends the
        // line of the description.
        text += std::string("A: ") + name + "=" + value + "\\n\n";
    };
    attr("busnum", "1");
    attr("devnum", devnum);
    attr("speed", "480");
    attr("bConfigurationValue", "1");
    attr("bNumConfigurations", std::to_string(configs.size()));
    attr("idVendor", vid);
    attr("idProduct", pid);
    attr("bcdDevice", bcd);
    attr("bDeviceClass", hex(desc.deviceClass, 2));
    // The minor number on bus 1 is the address less one, so address 2 gets 189:1. Addresses
    // therefore start at 1.
    attr("dev", "189:" + std::to_string(address - 1));
    std::string rawHex;
    for (uint8_t byte : descriptors(desc, configs)) rawHex += hex(byte, 2);
    for (auto& c : rawHex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    text += "H: descriptors=" + rawHex + "\n";
    GError* parseError = nullptr;
    if (!umockdev_testbed_add_from_string(impl_->testbed, text.c_str(), &parseError)) {
        why_ = parseError ? parseError->message : "add_from_string failed";
        if (parseError) g_error_free(parseError);
        // One failed device makes the whole testbed count as not ready, and later calls of add()
        // return at once.
        ready_ = false;
        return {};
    }
    const std::string path = "/sys/devices/1-" + devnum;

    d->handler = umockdev_ioctl_base_new();
    // The pointer stays valid after d moves into the list below, since only the owner changes and
    // not the object.
    g_signal_connect(d->handler, "handle-ioctl", G_CALLBACK(onIoctl), d.get());
    g_signal_connect(d->handler, "handle-read", G_CALLBACK(onRead), d.get());
    g_signal_connect(d->handler, "client-connected", G_CALLBACK(onConnected), d.get());
    g_signal_connect(d->handler, "client-vanished", G_CALLBACK(onVanished), d.get());
    GError* error = nullptr;
    // The node must already exist, so this can only follow the description added above.
    if (!umockdev_testbed_attach_ioctl(impl_->testbed, d->devnode.c_str(), d->handler, &error)) {
        why_ = error ? error->message : "attach_ioctl failed";
        if (error) g_error_free(error);
        ready_ = false;
    }
    // Kept even if attaching failed, so that the destructor releases the handler. The path is
    // returned in that case too, so callers must check ready().
    impl_->devices.push_back(std::move(d));
    return path;
}

// Makes an interface look bound to a kernel driver, which blocks claims until a client disconnects
// it. An address that was not added is ignored.
void UmockdevUsb::bindDriver(uint8_t address, unsigned iface) {
    for (auto& d : impl_->devices) {
        if (d->address != address) continue;
        std::lock_guard lock(d->mutex);
        d->driverBound.insert(iface);
    }
}

std::string UmockdevUsb::rootDir() const {
    // The string belongs to the testbed, so a copy is returned; without a testbed the result is
    // empty.
    const char* root = impl_->testbed ? umockdev_testbed_get_root_dir(impl_->testbed) : nullptr;
    return root ? root : "";
}

// The total since the device was added. An unknown address gives 0, just like a device that had no
// disconnects.
int UmockdevUsb::driverDisconnects(uint8_t address) const {
    for (auto& d : impl_->devices) {
        if (d->address != address) continue;
        std::lock_guard lock(d->mutex);
        return d->disconnects;
    }
    return 0;
}
