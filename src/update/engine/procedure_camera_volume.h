#pragma once
// The camera step of the headsets with a built-in camera whose firmware is
// written over the 1023-byte reports: the camera is switched on (its volume
// mounts), the camera block of the image is copied onto the volume and
// checked, the camera is switched off and on so that it takes the new file,
// and its version file must then show the block's version. When the volume
// already shows that version nothing is copied.
//  - variant S: the single-module camera products (polled camera states,
//    an extra off-and-on cycle for one product);
//  - variant M: the camera, mesh and iM501 products (fixed pauses).
#include <cstdint>

namespace vl {

class UpdateWorker;

enum class CameraVolumeVariant { S, M };

// The block of the image that carries the camera firmware.
inline constexpr int kCameraVolumeBlockIndex = 2;

// Runs the step on the worker's open headset (slot 0) with its loaded image.
// True with the camera switched off; false after the failure status was
// written (the caller takes the failure exit, result 1).
bool runCameraVolumeStep(UpdateWorker& worker, CameraVolumeVariant variant);

}  // namespace vl
