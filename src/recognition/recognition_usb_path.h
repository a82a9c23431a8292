#pragma once
#include "core/app_services.h"
#include "recognition/recognition_worker.h"

namespace vl {

// The recognition of a headset that the HID search did not find: the plain
// USB road of the CSR headsets. Called on the worker thread with the link
// session held and both HID slots closed; it fills the run's status lines
// and flags and returns the result the run ends with (1, 2 or 3). It may fill
// run.record and set run.recordComplete for the page to apply, and clears
// run.isFirst when the first-run probe succeeded. `hidOpenCode` is the HID
// search's last result (only logged).
int recognizeOverUsb(AppServices& app, RecognitionRun& run, const RecognitionRequest& request, int hidOpenCode);

}  // namespace vl
