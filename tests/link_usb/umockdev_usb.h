#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/usb_sim.h"

// Serves simulated USB functions as emulated usbfs device nodes of a umockdev
// testbed, so the real libusb-1.0 and libusb-0.1 libraries (and independent
// tools such as dfu-util, run as child processes) talk to the simulator
// through their own kernel interface: sysfs attributes and descriptors, and
// the usbfs read, control, URB, claim and reset calls. Needs the process to
// run under umockdev-wrapper. Devices keep the descriptors they were added
// with; a re-enumeration of the simulated device is not mirrored.
class UmockdevUsb {
public:
    UmockdevUsb();
    ~UmockdevUsb();
    UmockdevUsb(const UmockdevUsb&) = delete;
    UmockdevUsb& operator=(const UmockdevUsb&) = delete;

    // False (with why()) when not running under umockdev-wrapper.
    bool ready() const { return ready_; }
    const std::string& why() const { return why_; }

    // Adds device /dev/bus/usb/001/<address>; the sysfs path.
    std::string add(uint8_t address, const vl::UsbDeviceDesc& desc, const std::vector<vl::UsbConfigDesc>& configs,
                    std::shared_ptr<vl::sim::UsbFunction> function);

    // A kernel driver ("btusb") is bound to `iface` of the device at `address`:
    // claiming it fails with EBUSY until the driver is disconnected.
    void bindDriver(uint8_t address, unsigned iface);
    // How many times a driver was disconnected from the device.
    int driverDisconnects(uint8_t address) const;

    // The testbed's folder (its emulated /dev and /sys live under it).
    std::string rootDir() const;

    // The raw descriptors (device, then each configuration) as a device reports them.
    static std::vector<uint8_t> descriptors(const vl::UsbDeviceDesc& desc,
                                            const std::vector<vl::UsbConfigDesc>& configs);

    struct Device;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool ready_ = false;
    std::string why_;
};
