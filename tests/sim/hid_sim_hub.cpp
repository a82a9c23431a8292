// The simulated HID hub: the headsets it lists and the handles it opens.
#include "sim/hid_sim.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include "link/clock.h"
#include "link/hid_link.h"

namespace vl::sim {

// Keeps the list of simulated headsets and turns each interface of a plugged one into a path that
// openPath() parses back to the device. A handle carries the device's generation from the moment
// of opening and forwards its I/O to the device with it; unplug() raises that generation, which is
// how older handles go dead. Where the hub's lock and a device's lock are both held, the hub's is
// taken first, and new code must keep that order.
class HidSimHandle final : public HidHandle {
public:
    HidSimHandle(std::shared_ptr<HidSimDevice> device, uint64_t generation, std::string path,
                 std::shared_ptr<std::atomic<int>> openCount)
        : device_(std::move(device)),
          generation_(generation),
          path_(std::move(path)),
          openCount_(std::move(openCount)) {
        // The counter is shared with the hub by pointer, so a handle that outlives the hub can
        // still count itself out.
        ++*openCount_;
    }
    ~HidSimHandle() override { --*openCount_; }

    int write(const uint8_t* data, size_t length) override { return device_->write(generation_, path_, data, length); }
    int read(uint8_t* data, size_t length, int timeoutMs) override {
        return device_->read(generation_, data, length, timeoutMs);
    }
    int getInputReport(uint8_t* data, size_t length) override {
        return device_->getInputReport(generation_, path_, data, length);
    }
    bool gone() const override { return device_->gone(generation_); }
    int getFeatureReport(uint8_t* data, size_t length) override {
        return device_->feature(generation_, path_, HidSimRequest::GetFeatureReport, data, length);
    }
    int sendFeatureReport(const uint8_t* data, size_t length) override {
        // feature() takes a writable buffer for both directions, so the const report is copied;
        // whatever the device writes into the copy is dropped.
        std::vector<uint8_t> copy(data, data + length);
        return device_->feature(generation_, path_, HidSimRequest::SendFeatureReport, copy.data(), copy.size());
    }

private:
    std::shared_ptr<HidSimDevice> device_;
    uint64_t generation_;
    std::string path_;
    std::shared_ptr<std::atomic<int>> openCount_;
};

// -------------------------------------------------------------------- hub

HidSimHub::HidSimHub(bool install) : installed_(install) {
    if (installed_) setHidBackend(this);
}

HidSimHub::~HidSimHub() {
    // The link loses the backend before the devices lose their hub. A test may hold a device
    // longer than the hub, so hub_ is cleared rather than left dangling.
    if (installed_) setHidBackend(nullptr);
    std::lock_guard lock(mutex_);
    for (auto& d : devices_) {
        std::lock_guard dlock(d->mutex_);
        d->hub_ = nullptr;
    }
}

std::shared_ptr<HidSimDevice> HidSimHub::add(std::shared_ptr<HidSimDevice> device) {
    std::lock_guard lock(mutex_);
    {
        std::lock_guard dlock(device->mutex_);
        device->hub_ = this;
    }
    // The number belongs to the device and survives unplug and replug, so its paths stay the same
    // when it comes back, even under another product id.
    ids_[device.get()] = nextId_++;
    devices_.push_back(device);
    return device;
}

void HidSimHub::addForeign(uint16_t vendorId, uint16_t productId, uint16_t usagePage, uint16_t usage) {
    auto d = std::make_shared<HidSimDevice>(productId);
    d->vendorId = vendorId;
    d->interfaces = {{usagePage, usage}};
    d->injectFault(HidFault::NoReply, -1);
    add(d);
}

void HidSimHub::unplug(HidSimDevice& device) {
    std::lock_guard lock(device.mutex_);
    device.plugged_ = false;
    device.plugAtMs_ = 0;
    // Handles opened before this point keep the old number and no longer match. Clearing plugAtMs_
    // above also cancels a replug that was still waiting.
    ++device.generation_;
    device.queue_.clear();
    device.chunkOffset_ = 0;
    device.busyForever_ = false;
}

void HidSimHub::replug(const std::shared_ptr<HidSimDevice>& device, uint64_t delayMs) {
    std::lock_guard lock(device->mutex_);
    // A device that is still plugged in ignores the call, pending product id included.
    if (device->plugged_) return;
    if (delayMs == 0) {
        device->plugged_ = true;
        if (device->pendingProductId_) device->productId_ = device->pendingProductId_;
        device->pendingProductId_ = 0;
        device->plugAtMs_ = 0;
    } else {
        // Only the due time is stored: at 100 ms with a delay of 5000 it is 5100. plugged_ stays
        // false until a later refresh finds the time reached.
        device->plugAtMs_ = clock().nowMs() + delayMs;
    }
}

void HidSimHub::reenumerate(const std::shared_ptr<HidSimDevice>& device, uint16_t newProductId, uint64_t delayMs) {
    // The order matters: replug() does nothing for a plugged device, and with a delay of 0 it uses
    // the pending id at once, so the id must be stored before it runs. An id of 0 keeps the
    // current one.
    unplug(*device);
    {
        std::lock_guard lock(device->mutex_);
        device->pendingProductId_ = newProductId;
    }
    replug(device, delayMs);
}

void HidSimHub::enterFirmwareManagementMode(const std::shared_ptr<HidSimDevice>& device, uint64_t delayMs) {
    // For example 0x5623 becomes 0xD623; an id that already has the bit stays as it is.
    reenumerate(device, static_cast<uint16_t>(device->productId() | 0x8000), delayMs);
}

void HidSimHub::remove(HidSimDevice& device) {
    // Open handles share ownership of the device and keep it alive after it leaves the list, so
    // they are made dead first.
    unplug(device);
    std::lock_guard lock(mutex_);
    devices_.erase(std::remove_if(devices_.begin(), devices_.end(), [&](auto& d) { return d.get() == &device; }),
                   devices_.end());
    ids_.erase(&device);
}

void HidSimHub::leaveAtCommand(int k) {
    std::lock_guard lock(mutex_);
    // With 7 commands counted and k = 2 this is 9: commands 7 and 8 pass, and the third one from
    // now triggers the departure.
    leaveAt_ = k < 0 ? -1 : commands_ + k;
}

int HidSimHub::commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

bool HidSimHub::countCommand() {
    std::lock_guard lock(mutex_);
    // Compared before the increment, so k = 0 hits the very next command. The mark is then cleared
    // and fires once per leaveAtCommand().
    const bool leave = commands_ == leaveAt_;
    ++commands_;
    if (leave) leaveAt_ = -1;
    return leave;
}

void HidSimHub::unplugAll() {
    std::vector<std::shared_ptr<HidSimDevice>> devices;
    {
        // The list is copied so that the hub's lock is free while the devices are unplugged; the
        // copied pointers keep them alive meanwhile.
        std::lock_guard lock(mutex_);
        devices = devices_;
    }
    for (const auto& d : devices) unplug(*d);
}

int HidSimHub::enumerations() const {
    std::lock_guard lock(mutex_);
    return enumerations_;
}

int HidSimHub::exits() const {
    std::lock_guard lock(mutex_);
    return exits_;
}

int HidSimHub::openHandles() const { return openCount_->load(); }

int HidSimHub::enumerate(std::vector<HidDeviceInfo>& out) {
    out.clear();
    std::lock_guard lock(mutex_);
    ++enumerations_;
    if (failEnumerate) return -1;
    for (const auto& d : devices_) {
        std::lock_guard dlock(d->mutex_);
        // Runs before the plugged_ test, so a replug that has come due shows up in this same
        // listing.
        d->refresh();
        if (!d->plugged_) continue;
        for (size_t i = 0; i < d->interfaces.size(); ++i) {
            HidDeviceInfo info;
            char path[48];
            std::snprintf(path, sizeof path, "sim-hid:%d:%zu", ids_[d.get()], i);
            info.path = path;
            info.vendorId = d->vendorId;
            info.productId = d->listedProductId();
            info.usagePage = d->interfaces[i].usagePage;
            info.usage = d->interfaces[i].usage;
            out.push_back(std::move(info));
        }
    }
    return 0;
}

std::unique_ptr<HidHandle> HidSimHub::openPath(const std::string& path) {
    int id = 0;
    size_t iface = 0;
    if (std::sscanf(path.c_str(), "sim-hid:%d:%zu", &id, &iface) != 2) return nullptr;
    std::lock_guard lock(mutex_);
    // Stands for an unknown number, an unplugged device and an interface index past the end; the
    // branches below replace it for other outcomes.
    lastOpenError_ = ENODEV;
    for (const auto& d : devices_) {
        if (ids_[d.get()] != id) continue;
        std::lock_guard dlock(d->mutex_);
        d->refresh();
        if (!d->plugged_ || iface >= d->interfaces.size()) return nullptr;
        if (d->failOpens > 0) {
            // With failOpens = 2, two opens fail with failOpenErrno and the third goes through.
            // Failed opens do not count in opens_.
            --d->failOpens;
            lastOpenError_ = d->failOpenErrno;
            return nullptr;
        }
        lastOpenError_ = 0;
        // Asked before opens_ goes up, so the answer rests on earlier opens; the first such time
        // is kept.
        if (d->listedAsOther() && !d->openedAsOtherAtMs_) d->openedAsOtherAtMs_ = clock().nowMs();
        ++d->opens_;
        // Like a fresh hidraw file: reports that came before the open are not seen.
        d->queue_.clear();
        // The offset counts bytes taken from the front message, so it must restart with the queue.
        // The queue is the device's, so replies an earlier handle has not read are dropped too.
        d->chunkOffset_ = 0;
        return std::make_unique<HidSimHandle>(d, d->generation_, path, openCount_);
    }
    return nullptr;
}

int HidSimHub::lastOpenError() const {
    std::lock_guard lock(mutex_);
    return lastOpenError_;
}

void HidSimHub::exit() {
    std::lock_guard lock(mutex_);
    ++exits_;
}

}  // namespace vl::sim
