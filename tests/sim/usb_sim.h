#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "link/usb_backend.h"

namespace vl::sim {

class VirtualClock;
class UsbSimBus;

// Where a simulated function sits on the bus: lets it leave and come back
// under other descriptors, as a device does when it detaches or reboots.
class UsbSimPort {
public:
    virtual ~UsbSimPort() = default;
    // Drops off the bus now and appears again after `delayMs` of virtual time
    // with the given descriptors (a new address; old handles are dead).
    virtual void reenumerate(const UsbDeviceDesc& desc, const std::vector<UsbConfigDesc>& configs,
                             uint64_t delayMs) = 0;
};

// What a simulated USB device does with the traffic of its handles. Results
// are byte counts or negative errno values (-EPIPE for a stall). Called with
// the bus unlocked; a function guards its own state.
class UsbFunction {
public:
    virtual ~UsbFunction() = default;
    virtual int control(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                        uint16_t length) = 0;
    // Interrupt-in data available now (0: nothing, the transfer times out).
    virtual int interruptIn(uint8_t /*endpoint*/, uint8_t* /*buffer*/, int /*length*/) { return 0; }
    // A USB reset through a handle of the device.
    virtual void usbReset() {}
    // Set when the function is plugged in.
    void setPort(UsbSimPort* port) { port_ = port; }

protected:
    UsbSimPort* port() const { return port_; }

private:
    UsbSimPort* port_ = nullptr;
};

// A simulated USB bus tree, served to the link through both library
// interfaces at once (libusb-1.0 and libusb-0.1). The 0.1 view shows the
// devices as of its last findDevices(), as the real library does.
class UsbSimBus {
public:
    // `clock` schedules re-enumerations; without one they happen at once.
    explicit UsbSimBus(VirtualClock* clock = nullptr);
    ~UsbSimBus();
    UsbSimBus(const UsbSimBus&) = delete;
    UsbSimBus& operator=(const UsbSimBus&) = delete;

    // Plugs a device in; returns its id (for unplug and faults).
    int plug(const UsbDeviceDesc& desc, const std::vector<UsbConfigDesc>& configs,
             std::shared_ptr<UsbFunction> function);
    void unplug(int id);
    bool present(int id) const;
    // The current descriptor of a plugged device (after re-enumerations).
    UsbDeviceDesc descriptorOf(int id) const;

    // Faults: the next opens of the device fail; claiming `iface` fails with `error` (negative errno).
    void failOpens(int id, int count);
    void failClaim(int id, int iface, int error);
    // Interfaces currently claimed on the device, over all its handles.
    std::vector<int> claimedInterfaces(int id) const;
    int openHandles(int id) const;
    int resets(int id) const;

    // Coming back as another product: once the device has been opened
    // `opens` times, the first rescan of the bus that finds none of its
    // handles open lists it as another product from then on, whatever the
    // device does: as `applicationCode` while its own descriptor shows its
    // application, as `loaderCode` while it shows its loader (bit 15 set, or
    // code 0). The device behind it answers as before.
    void listAsAfterOpens(int id, int opens, uint16_t applicationCode, uint16_t loaderCode);
    int opens(int id) const;  // successful opens so far, through either library
    bool listedAsOther(int id) const;
    // Control transfers and resets that reached the device while it was
    // listed as the other product.
    int trafficAsOther(int id) const;

    Usb1Backend& usb1();
    Usb0Backend& usb0();
    // Installs this bus as the process-wide USB backends; its destructor
    // returns to the production backends if it is still the one installed.
    void install();

    struct Node;
    struct Core;

private:
    std::shared_ptr<Core> core_;
    std::unique_ptr<Usb1Backend> usb1_;
    std::unique_ptr<Usb0Backend> usb0_;
    bool installed_ = false;
};

// One configuration holding interfaces of the given (class, subclass, protocol)
// triples, numbered from 0, one alternate setting each.
struct UsbSimInterface {
    uint8_t cls, subclass, protocol;
};
std::vector<UsbConfigDesc> usbSimConfig(const std::vector<UsbSimInterface>& interfaces);

}  // namespace vl::sim
