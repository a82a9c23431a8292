// Every HID open of a run: the headset or one of its modules, compared with
// what the run writes to; the bounded searches and reopen waits built on it.
#include <algorithm>
#include <array>
#include <iterator>

#include "link/clock.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

// The link's open of each device, and the codes it may answer with.
using HidOpenFunction = int (*)(int* product_code, char* text, size_t text_size);

// The switch has no default, so a compiler that checks enum switches can point out a device added
// without its own open.
HidOpenFunction openFunctionOf(HidDevice device) {
    switch (device) {
    case HidDevice::Headset: return bt_hid_open;
    case HidDevice::Mesh3120Module: return bt_hid_open_mesh_3120;
    case HidDevice::AirohaMeshModule: return bt_hid_open_airoha_mesh_3220;
    case HidDevice::QccMeshModule: return bt_hid_open_qcc_mesh;
    case HidDevice::QccModule: return bt_hid_open_airoha_mesh_33f0;
    }
    // Reached only by a value outside the enumerators, which is opened as a headset.
    return bt_hid_open;
}

// A headset answers false here because openDevice compares its code with usbStatus instead of a
// fixed code.
bool isModuleCode(HidDevice device, int code) {
    switch (device) {
    case HidDevice::Headset: break;
    case HidDevice::Mesh3120Module: return code == kBtHidMesh3120Code;
    case HidDevice::AirohaMeshModule: return code == kBtHidAirohaMesh3220Code;
    case HidDevice::QccMeshModule:
        return std::find(std::begin(kBtHidQccMeshCodes), std::end(kBtHidQccMeshCodes), code) !=
               std::end(kBtHidQccMeshCodes);
    case HidDevice::QccModule: return code == kBtHidAirohaMesh33F0Code;
    }
    return false;
}

constexpr uint64_t kOpenAttemptPauseMs = 1000;

}  // namespace

// Opened leaves the link open for the caller to use and close. NotFound means the link's open
// returned non-zero, and OtherProduct means something answered with the wrong code and was closed
// again.
OpenOutcome UpdateWorker::openDevice(HidDevice device, std::string_view notRecognisedTag, bool reportOther) {
    int found = 0;
    std::array<char, kBtHidTextSize> text{};
    if (openFunctionOf(device)(&found, text.data(), text.size()) != 0) return OpenOutcome::NotFound;
    const int recognised = app_.state().usbStatus.load();
    // A headset must match the product the application recognises now; a module is held to its
    // fixed codes, whatever usbStatus says.
    if (device == HidDevice::Headset ? found == recognised : isModuleCode(device, found)) return OpenOutcome::Opened;
    linkLog("update: open found 0x%04X, the run writes to 0x%04X: nothing more is sent", unsigned(found),
            unsigned(recognised));
    bt_hid_close();
    // Back in Start, markImageChecked and markWriting have no effect until the headset is
    // identified again, so no write entry can follow this open.
    dropPhase();
    if (reportOther) {
        shared_.updateRestoreError.store(kUpdateNotRecognized);
        writeNotRecognized(notRecognisedTag);
    }
    return OpenOutcome::OtherProduct;
}

// Another product ends the search at once; only NotFound is retried. The pause follows the last
// failure too, so 3 failed attempts pause for 3 seconds in all, and a count of 0 just closes the
// link.
OpenOutcome UpdateWorker::findDevice(HidDevice device, int attempts, bool reportOther) {
    bt_hid_close();
    for (int a = 0; a < attempts; ++a) {
        const OpenOutcome found = openDevice(device, {}, reportOther);
        if (found != OpenOutcome::NotFound) return found;
        bt_hid_close();
        pauseMs(kOpenAttemptPauseMs);
    }
    linkLog("update: not found within %d attempts", attempts);
    return OpenOutcome::NotFound;
}

// A probe only: the link is closed again even after Opened. The bound is checked before each
// pause, so with 2500 ms and instant opens the last try starts at about 3000 ms; a bound of 0
// tries nothing.
OpenOutcome UpdateWorker::pollUntilBack(uint64_t boundMs, HidDevice device) {
    const uint64_t deadline = clock().nowMs() + boundMs;
    while (clock().nowMs() < deadline) {
        pauseMs(kOpenAttemptPauseMs);
        const OpenOutcome found = openDevice(device);
        bt_hid_close();
        if (found != OpenOutcome::NotFound) return found;
    }
    linkLog("update: nothing came back within %llu ms", static_cast<unsigned long long>(boundMs));
    return OpenOutcome::NotFound;
}

// The fixed wait comes before polling starts, and seconds must not be negative, as it is converted
// to unsigned. Since the poll closes what it finds, a second open follows, and its outcome is the
// one returned.
OpenOutcome UpdateWorker::reopenWaitQuiet(int seconds, HidDevice device) {
    bt_hid_close();
    pauseMs(uint64_t(seconds) * 1000);
    const OpenOutcome back = pollUntilBack(limits_.reopenMs, device);
    return back == OpenOutcome::Opened ? openDevice(device) : back;
}

// Only NotFound gets the cannot-get-status line here; another product has already been handled in
// openDevice.
OpenOutcome UpdateWorker::reopenWait(int seconds, std::string_view tag, HidDevice device) {
    const OpenOutcome back = reopenWaitQuiet(seconds, device);
    if (back == OpenOutcome::NotFound) writeFailureCannotGetStatus(tag);
    return back;
}

}  // namespace vl
