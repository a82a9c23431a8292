#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

#include "sim/update_dfu_tap.h"
#include "sim/update_single_module.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

// Headsets that take their firmware only in their download mode, entered by
// HID command 0x0E.
namespace vl::sim {

// A single-module headset that writes its flash only in its download mode:
// command 0x0E (answered, or not) restarts it into that mode, in which it
// comes back on the hub after `entryMs` under `downloadModeCode` (0: its own
// code). Erase, chunk, verify and loader commands outside the download mode
// are refused. The loader restarts it in normal mode.
class DownloadEntryHeadset final : public SingleModuleHeadset {
public:
    explicit DownloadEntryHeadset(uint16_t productId);

    // ---- behaviour
    bool answersEntry = true;        // 0x0E is answered before the restart
    bool entersDownloadMode = true;  // false: the command is answered and nothing happens
    uint64_t entryMs = 1500;
    uint16_t downloadModeCode = 0;

    // ---- what the headset saw
    bool inDownloadMode() const;
    int entryCommands() const;
    int refusedOutsideDownloadMode() const;

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;
    void restartAfterLoader() override;

private:
    mutable std::mutex m_;
    bool downloadMode_ = false;
    int entries_ = 0, refused_ = 0;
};

// A headset that presents itself over HID and takes its firmware as a CSR
// DFU device: command 0x0E (answered, or not) takes it off the HID hub, and
// `appearAfterMs` later it is on the USB bus as `downloadMode`, a CSR headset
// behind a DFU tap (its download-mode product code, the CSR key store, the
// DFU loader).
class DownloadModeHidHeadset final : public HidSimDevice {
public:
    DownloadModeHidHeadset(uint16_t productId, VirtualClock& clock, UsbSimBus& bus,
                           std::shared_ptr<DfuTap> downloadMode);

    // ---- behaviour
    bool answersSwitch = true;
    bool switches = true;  // false: the command is answered and the headset stays on HID
    uint64_t appearAfterMs = 4000;

    // ---- what the headset saw
    int switchCommands() const;
    // The bus id of the download-mode device once it appeared, 0 before.
    int downloadModeId() const;

    void handleCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    VirtualClock& clock_;
    UsbSimBus& bus_;
    std::shared_ptr<DfuTap> downloadMode_;
    mutable std::mutex m_;
    int switches_ = 0;
    int downloadModeId_ = 0;
};

}  // namespace vl::sim
