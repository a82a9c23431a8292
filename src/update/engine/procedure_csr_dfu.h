#pragma once
// The CSR-era update over USB DFU: the older BlueCore headsets (and the
// download-mode products after their entry step) are identified over plain
// USB through BCCMD, their DFU file is checked under the product's name, the
// settings are backed up and three persistent-store keys fixed up; then every
// USB device of the headset is detached into its DFU loader, downloaded block
// by block, manifested and reset, and the worker waits for the headset to
// come back in normal mode.
//
// Every device reply is checked before use and every wait is bounded on
// vl::clock(): a headset that stops answering ends the run with a failure,
// never with a hung worker or a run reported as successful.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "update/engine/image_checks.h"

namespace vl {

class UpdateWorker;

// The unit made of two USB devices; every other product has one.
inline constexpr int kCsrDfuTwoDeviceUnit = 0x5310;
// DFU payload bytes per block.
inline constexpr int kCsrDfuBlockSize = 1023;

// Bounds of the waits (passes are one second of vl::clock() apart).
struct CsrDfuLimits {
    int dfuModeWaitPasses = 300;             // detached devices coming back as DFU devices
    int failureBoxPass = 59;                 // the "unplug and plug back" box replaces the first one
    int restarts = 10;                       // headset seen again in application mode during that wait
    int downloadRetries = 10;                // per device
    uint32_t maxPollMs = 60'000;             // a larger bwPollTimeout is cut to this
    uint64_t busyWaitMs = 5ull * 60 * 1000;  // one block's busy/manifest phase at most
    uint64_t settleMaxMs = 10ull * 60 * 1000;
    uint64_t rebootPauseMs = 50'000;  // the loader's own programming time before the reset
    int managementGonePasses = 60;    // loaders still seen after the reset
    int returnPasses = 240;           // the headset's return in normal mode
};

// The code in the DFU file's name tried second for recognised product R; 0 none.
int csrDfuAlternateCode(int recognized);
// "NAME#CODE" with the internal name of R; empty when R has no internal name.
std::string csrDfuNameText(int recognized, int code);
// The codes the product text of a DFU file for recognised product R, attached
// as `target`, may carry after the name, in the order the update tries them.
std::vector<int> csrDfuFileCodes(int recognized, int target);

// The camera product's container holds its DFU file and its camera part in its
// first two sections (ordinary table).
struct TarnelContainerParts {
    fw_image_section dfu{};
    fw_image_section camera{};
};
// The two parts of a loaded container, as the update and the check of a
// downloaded file both read them: nothing when it holds fewer than two
// sections or one lies outside it.
std::optional<TarnelContainerParts> tarnelContainerParts(std::span<const uint8_t> container);
// Targets whose three persistent-store keys are cleared before the download.
bool csrDfuFixesKeys(int target);

// Runs the procedure on the worker with the page's firmware file; ends
// through one of the worker's exits.
void runCsrDfuProcedure(UpdateWorker& worker, const std::string& firmwarePath, const CsrDfuLimits& limits = {});

}  // namespace vl
