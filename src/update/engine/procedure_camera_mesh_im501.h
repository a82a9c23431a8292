#pragma once
// The update of the mesh headsets with an iM501 voice processor behind the
// mesh module: the mesh block through the 0x3120 mesh module, the iM501 block
// through the same module, the main unit's records, then the unit language.
// The camera variants first copy their camera firmware onto the camera's
// volume, after the settings backup and before the mesh block.
// An update and a restore alike.

namespace vl {

class UpdateWorker;

void runCameraMeshIm501Procedure(UpdateWorker& worker);

}  // namespace vl
