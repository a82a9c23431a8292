#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The plain-USB half of the link's backend seam. The bt_ functions reach USB
// only through these interfaces: the production backends wrap libusb-1.0 and
// the libusb-0.1 API, tests install simulated buses instead.
namespace vl {

// The descriptor fields the link reads.
struct UsbDeviceDesc {
    uint8_t deviceClass = 0;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t bcdDevice = 0;
    uint8_t numConfigurations = 0;
};

struct UsbAltSetting {
    uint8_t interfaceNumber = 0;
    uint8_t alternateSetting = 0;
    uint8_t interfaceClass = 0;
    uint8_t interfaceSubClass = 0;
    uint8_t interfaceProtocol = 0;
};

struct UsbInterfaceDesc {
    std::vector<UsbAltSetting> altsettings;
};

struct UsbConfigDesc {
    uint8_t configurationValue = 1;
    std::vector<UsbInterfaceDesc> interfaces;
};

inline constexpr uint8_t kUsbClassHub = 9;

// ---------------------------------------------------------------- libusb-1.0

// The library's LIBUSB_ERROR_ACCESS: the system refused the device node.
inline constexpr int kUsb1ErrorAccess = -3;

// An open libusb-1.0 device. Destroying it closes the device.
class Usb1DeviceHandle {
public:
    virtual ~Usb1DeviceHandle() = default;
    // Detaches a kernel driver bound to the interface first, where the system
    // has one. 0 or a negative library error.
    virtual int claimInterface(int interfaceNumber) = 0;
    virtual int releaseInterface(int interfaceNumber) = 0;
    // Bytes moved, or a negative library error.
    virtual int controlTransfer(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                                uint16_t length, unsigned timeoutMs) = 0;
    // One interrupt-in transfer of at most `length` bytes with the given
    // transfer time-out: submitted, the library's events handled for at most
    // `eventWaitMs`, then cancelled when not complete. Returns only once the
    // transfer has ended, so `buffer` is free again. `completed` is set only
    // when this transfer itself completed successfully. Returns the bytes
    // received (0 or more) or a negative library error.
    virtual int interruptIn(uint8_t endpoint, uint8_t* buffer, int length, unsigned transferTimeoutMs,
                            unsigned eventWaitMs, bool& completed) = 0;
    // True once the device behind the handle has left the bus: the handle is
    // dead for good, even if the device comes back. Asks nothing of the
    // device. A backend that cannot tell answers false.
    virtual bool gone() const { return false; }
};

// A device of the current device list; keeps its own reference.
class Usb1Device {
public:
    virtual ~Usb1Device() = default;
    virtual int deviceDescriptor(UsbDeviceDesc& out) = 0;
    // 0 and `out` set, or a negative library error.
    virtual int open(std::unique_ptr<Usb1DeviceHandle>& out) = 0;
};

class Usb1Backend {
public:
    virtual ~Usb1Backend() = default;
    // The attached devices, in the library's order. 0 or more devices, or a
    // negative library error.
    virtual int deviceList(std::vector<std::shared_ptr<Usb1Device>>& out) = 0;
    // The text for a library error code.
    virtual std::string errorText(int code) = 0;
};

// ---------------------------------------------------------------- libusb-0.1

// An open libusb-0.1 device. Destroying it closes it when close() was not called.
class Usb0DeviceHandle {
public:
    virtual ~Usb0DeviceHandle() = default;
    // Detaches a kernel driver bound to the interface first, where the system
    // has one. 0 or a negative errno-style code.
    virtual int claimInterface(int interfaceNumber) = 0;
    virtual int releaseInterface(int interfaceNumber) = 0;
    virtual int reset() = 0;
    // Bytes moved, or a negative errno-style code.
    virtual int controlMsg(int requestType, int request, int value, int index, uint8_t* data, int size,
                           int timeoutMs) = 0;
    // Closes the device; later calls fail. 0 or negative.
    virtual int close() = 0;
};

// A node of the bus tree, as the last rescan saw it.
class Usb0Device {
public:
    virtual ~Usb0Device() = default;
    virtual const UsbDeviceDesc& descriptor() const = 0;
    virtual const std::vector<UsbConfigDesc>& configs() const = 0;
    // nullptr and `error` (a negative errno-style code) set when the open failed.
    virtual std::unique_ptr<Usb0DeviceHandle> open(int& error) = 0;
};

struct Usb0Bus {
    std::string dirname;
    std::vector<std::shared_ptr<Usb0Device>> devices;
};

class Usb0Backend {
public:
    virtual ~Usb0Backend() = default;
    // Rescans; the number of changes seen, or negative.
    virtual int findBusses() = 0;
    virtual int findDevices() = 0;
    // The bus tree as the last rescan left it.
    virtual std::vector<Usb0Bus> busses() = 0;
    // The text of the library's last error.
    virtual std::string lastErrorText() = 0;
};

// The process-wide backends: the production ones unless a test installed others.
Usb1Backend& usb1Backend();
Usb0Backend& usb0Backend();
// Installs `b` (not owned); nullptr returns to the production backend.
void setUsb1Backend(Usb1Backend* b);
void setUsb0Backend(Usb0Backend* b);

// Closes whatever the plain-USB link still holds and ends the libraries' use.
// Runs at process exit as well; calling it twice is harmless.
void usbLinkShutdown();

}  // namespace vl
