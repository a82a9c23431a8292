#pragma once
// The camera block of the Airoha headsets with a built-in camera. The block
// is not sent over HID: the camera is switched on, its volume awaited, the
// block copied there as the file the camera takes its firmware from and
// checked, the camera switched off and on, and its volume and version
// awaited again. A camera that already reports the block's version is only
// switched off.
#include "update/engine/image_checks.h"

namespace vl {

class UpdateWorker;

// The block type that carries the camera firmware.
inline constexpr uint32_t kAirohaCameraBlockType = 2;

// How the camera block ended: done, or by which exit the run ends.
enum class CameraBlockEnd { Done, FailureExit, Finish };

// Runs the camera steps on the open headset (slot 0); a failure has written
// its status line.
CameraBlockEnd runAirohaCameraBlock(UpdateWorker& worker, const fw_image_block& block);

}  // namespace vl
