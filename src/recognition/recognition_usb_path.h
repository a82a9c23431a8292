#pragma once
#include "app/app_services.h"
#include "recognition/recognition_worker.h"

namespace vl {

// The recognition of a headset that the HID search did not find: the plain
// USB road of the CSR headsets. Called on the worker thread with the link
// session held and both HID slots closed; it fills the run's status lines
// and flags and returns the result the run ends with (1, 2 or 3). It may fill
// run.record and set run.recordComplete for the page to apply.
//
// The USB road is not built yet: this answers 3 with the "Device not
// available" lines and the HID open's code.
int recognizeOverUsb(AppServices& app, RecognitionRun& run, const RecognitionRequest& request, int hidOpenCode);

}  // namespace vl
