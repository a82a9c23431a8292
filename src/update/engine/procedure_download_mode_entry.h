#pragma once
// The update of the headsets that take their firmware only in their download
// mode: command 0x0E switches them, the worker opens the headset again under
// the same product code, and the single-module steps follow (version check,
// image, backup, every block, the ready flag, the loader, the return). No
// box is shown at any point; an update and a restore alike.

namespace vl {

class UpdateWorker;

void runDownloadModeEntryProcedure(UpdateWorker& worker);

}  // namespace vl
