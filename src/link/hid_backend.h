#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

// The link's process-wide state is unguarded and meant for one worker at a
// time. A worker holds a LinkSession for its whole use of the link (from its
// first close/open to its last close) so two workers can never interleave.
std::mutex& linkSessionMutex();

class LinkSession {
public:
    LinkSession() : lock_(linkSessionMutex()) {}
    // Takes the link only when it is free; held() tells.
    explicit LinkSession(std::try_to_lock_t) : lock_(linkSessionMutex(), std::try_to_lock) {}
    bool held() const { return lock_.owns_lock(); }

private:
    std::unique_lock<std::mutex> lock_;
};

}  // namespace vl
