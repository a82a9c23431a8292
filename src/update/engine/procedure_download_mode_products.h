#pragma once
// The products that present themselves over HID but take their firmware by
// the CSR-era USB DFU procedure: command 0x0E switches the headset into its
// download mode, in which it comes back on the USB under the next product
// code; after ten seconds (the page's circular indicator turning) the DFU
// procedure takes over. A headset already in firmware management mode goes
// to the DFU procedure at once.

namespace vl {

class UpdateWorker;

void runDownloadModeProductsProcedure(UpdateWorker& worker);

}  // namespace vl
