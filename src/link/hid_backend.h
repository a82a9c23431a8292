#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "link/link_session.h"

// The HID half of the link's backend seam. The bt_hid_ functions reach a
// headset only through these interfaces: production uses hidapi's hidraw
// backend, tests install a simulated hub (tests/sim/hid_sim.h).
namespace vl {

// One entry of the HID device list, as the library reports it.
struct HidDeviceInfo {
    std::string path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
};

// An open HID device. Destroying it closes the device.
//
// Every buffer carries the report id in byte 0, as hidapi does. Results are
// byte counts (0 or more) or -1 for an error (the device went away, the
// request was refused).
class HidHandle {
public:
    virtual ~HidHandle() = default;
    // Writes one output report of `length` bytes.
    virtual int write(const uint8_t* data, size_t length) = 0;
    // Reads one input report of at most `length` bytes, waiting at most
    // `timeoutMs` for it (-1: until one arrives or the device goes away).
    // 0 when none arrived in time. Simulated devices spend the wait on
    // vl::clock(), so callers measure it there too.
    virtual int read(uint8_t* data, size_t length, int timeoutMs) = 0;
    // Fetches the input report whose id is in data[0] by a GET_REPORT request.
    virtual int getInputReport(uint8_t* data, size_t length) = 0;
    // Feature reports (id in data[0]).
    virtual int getFeatureReport(uint8_t* data, size_t length) = 0;
    virtual int sendFeatureReport(const uint8_t* data, size_t length) = 0;
    // True once the device behind the handle has left the bus: the handle
    // is dead for good, even if the device comes back under a new handle.
    // A backend that cannot tell answers false.
    virtual bool gone() const { return false; }
};

class HidBackend {
public:
    virtual ~HidBackend() = default;
    // Lists every attached HID device (all vendors). 0, or -1 when the
    // listing failed.
    virtual int enumerate(std::vector<HidDeviceInfo>& out) = 0;
    // Opens the device of an entry; nullptr when the open failed.
    virtual std::unique_ptr<HidHandle> openPath(const std::string& path) = 0;
    // The errno of the last openPath that failed (EACCES when the system
    // refused the node); 0 when the backend cannot tell.
    virtual int lastOpenError() const { return 0; }
    // Ends the library's use until the next enumerate or open (hid_exit).
    virtual void exit() = 0;
};

// The process-wide backend: hidapi-hidraw unless a test installed another.
HidBackend& hidBackend();
// Installs `backend` (not owned); nullptr returns to hidapi-hidraw. Only
// while no link session is running.
void setHidBackend(HidBackend* backend);

// The production backend over hidapi-hidraw (created on first use).
HidBackend& hidapiBackend();

}  // namespace vl
