#pragma once
// The update of the mesh headsets with an iM501 voice processor behind the
// mesh module: the mesh block through the 0x3120 mesh module, the iM501 block
// through the same module, the main unit's records, then the unit language.
// The camera variants first copy their camera firmware onto the camera's
// volume, after the settings backup and before the mesh block.
// An update and a restore alike.

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// The extended table up to the iM501 block, or whole for the products whose
// main unit takes every record.
ImageRecordsRead cameraMeshIm501RecordsRead(int target, int blockCount);

void runCameraMeshIm501Procedure(UpdateWorker& worker);

}  // namespace vl
