#pragma once
// The update of the mesh headsets with an iM501 voice processor behind the
// mesh module: the mesh block through the 0x3120 mesh module, the iM501 block
// through the same module, the main unit's records, then the unit language.
// The camera variants also carry camera firmware for the camera's volume;
// that step is not part of this build, so they stop before the backup.
// An update and a restore alike.

namespace vl {

class UpdateWorker;

void runCameraMeshIm501Procedure(UpdateWorker& worker);

}  // namespace vl
