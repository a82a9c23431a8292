#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sim/usb_sim.h"

namespace vl::sim {

// A USB DFU 1.0 device's side of the class requests: the runtime states of a
// device in normal mode and the DFU-mode states of its loader. Downloaded
// blocks are collected into an image that is committed on manifestation.
// Busy and manifest phases last their poll time-outs on vl::clock(); a request
// that arrives before a poll time-out has passed stalls and puts the device
// into dfuERROR, as on hardware.
class DfuStateMachine {
public:
    enum State : uint8_t {
        appIDLE = 0,
        appDETACH = 1,
        dfuIDLE = 2,
        dfuDNLOAD_SYNC = 3,
        dfuDNBUSY = 4,
        dfuDNLOAD_IDLE = 5,
        dfuMANIFEST_SYNC = 6,
        dfuMANIFEST = 7,
        dfuMANIFEST_WAIT_RESET = 8,
        dfuUPLOAD_IDLE = 9,
        dfuERROR = 10,
    };
    enum Status : uint8_t { OK = 0, errWRITE = 3, errNOTDONE = 9, errFIRMWARE = 10, errSTALLEDPKT = 15 };
    // What a USB reset does to the device.
    enum class Reset { None, EnterDfu, LeaveDfu, StayInDfu };

    explicit DfuStateMachine(bool dfuMode);

    // A class request (type 0x21 or 0xA1) on the DFU interface: bytes moved or -EPIPE.
    int request(uint8_t requestType, uint8_t request, uint16_t value, uint8_t* data, uint16_t length);
    Reset usbReset();
    // Back in the loader's dfuIDLE (a device that boots into its loader again).
    void restartLoader();

    State state() const;
    uint8_t status() const;
    // The image of the last completed download (empty before one).
    std::vector<uint8_t> image() const;
    // Block numbers of the current or last download, in arrival order.
    std::vector<uint16_t> blockNumbers() const;
    int requestCount() const;
    bool request7Received() const;
    void setPollTimeouts(uint32_t downloadMs, uint32_t manifestMs);
    // The next DNLOAD block fails programming with `status` (errWRITE and so on).
    void failNextBlock(uint8_t status);
    // Strict: DNLOAD only from dfuIDLE or dfuDNLOAD-IDLE, as DFU 1.0 has it.
    // Lenient (the default, as the headsets' loader behaves): a DNLOAD whose
    // block has finished programming (its poll time-out is over) is also
    // taken in dfuDNLOAD-SYNC, without the GETSTATUS that would have moved
    // the device on to dfuDNLOAD-IDLE.
    void setStrictSync(bool strict);
    // The firmware served by UPLOAD.
    void setFirmware(std::vector<uint8_t> firmware);

    // How the loader goes through manifestation after the empty block. The
    // default: one manifest poll time-out, then dfuMANIFEST-WAIT-RESET.
    struct Manifestation {
        int pollTimeouts = 1;      // length of the phase in manifest poll time-outs; -1: it never ends
        bool tolerant = false;     // ends in dfuMANIFEST-SYNC and, at the next GETSTATUS, dfuIDLE
        bool answersSync = false;  // a GETSTATUS that finds it in dfuMANIFEST-SYNC answers that state,
                                   // not the one the request moves it to
    };
    void setManifestation(Manifestation manifestation);
    // The bState of every GETSTATUS reply since the last empty block.
    std::vector<uint8_t> manifestReplies() const;

private:
    int fail(uint8_t status);
    void settleBusy();

    mutable std::mutex mutex_;
    bool dfuMode_;
    State state_;
    uint8_t status_ = OK;
    uint32_t downloadPollMs_ = 20;
    uint32_t manifestPollMs_ = 100;
    uint64_t busyUntil_ = 0;
    Manifestation manifestation_;
    uint64_t manifestEnd_ = 0;
    bool manifested_ = false;  // in dfuMANIFEST-SYNC after the phase (tolerant)
    bool afterEmptyBlock_ = false;
    std::vector<uint8_t> manifestReplies_;
    uint64_t detachDeadline_ = 0;
    bool firmwareValid_ = true;
    bool blockDone_ = false;
    bool strictSync_ = false;
    bool request7_ = false;
    uint8_t failNext_ = OK;
    int requests_ = 0;
    std::vector<uint8_t> pending_;
    std::vector<uint8_t> image_;
    std::vector<uint8_t> firmware_;
    size_t uploadOffset_ = 0;
    std::vector<uint16_t> blocks_;
};

// A stand-alone device in DFU mode (a loader of any vendor), DFU interface 0.
class DfuSimDevice final : public UsbFunction {
public:
    DfuSimDevice(uint16_t vendorId, uint16_t productId);
    // Plugs the device into the bus; its id.
    static int plug(UsbSimBus& bus, const std::shared_ptr<DfuSimDevice>& device);
    int control(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                uint16_t length) override;
    void usbReset() override;
    DfuStateMachine& dfu() { return dfu_; }

private:
    UsbDeviceDesc desc_;
    DfuStateMachine dfu_{true};
};

}  // namespace vl::sim
