#pragma once
// The update of the Airoha headset with a camera module. Every block of its
// image is either an Airoha block, written over the 62-byte reports, or (type
// 2) the camera's firmware file, copied onto the camera's volume; after
// either kind the headset's loader runs and its DFU result must report
// success. No settings backup; an update and a restore run alike.
#include <optional>
#include <string>

#include "update/engine/image_checks.h"

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// The camera file's final name carried by a block record (bytes 168 to 295,
// NUL-terminated), "TARNEL2.BRN" when the field is empty. Nothing when the
// field names anything but a plain file name on the top of the volume (a
// folder, "..", a control character).
std::optional<std::string> cameraModuleFileName(const fw_image_block& block);

// Every block of the image's extended table.
ImageRecordsRead cameraModuleRecordsRead(int blockCount);
void runCameraModuleProcedure(UpdateWorker& worker);

}  // namespace vl
