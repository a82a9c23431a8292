#pragma once
// The single-module update: the whole firmware goes through one HID device
// with 1023-byte command reports. Blocks of the image's extended table are
// erased, written in chunks of up to 1019 bytes and verified one after the
// other; the loader is started when a block of type 0 was written; then the
// worker waits for the headset to come back on USB.
#include <cstddef>

#include "products/update_products.h"

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// Groups of the single-module products by how they end the write.
enum class SingleModuleEnding {
    Quiet,     // no box, no wait for the ready flag; loader command at once
    WaitOnly,  // no box, but the ready flag is awaited before the loader command
    Boxed,     // the power-cycle box, and the ready flag
    // No box at any point; the ready flag is awaited with `openedMessageBox`
    // set, so the page's timer waits as it would for a box.
    Unattended,
};

SingleModuleEnding singleModuleEnding(int productCode);

// What the procedure reads of an image of `blockCount` records (the download-
// mode entry products' too): its extended table.
ImageRecordsRead singleModuleRecordsRead(int target, int blockCount);

// Runs the procedure on the worker; ends through one of the worker's exits.
void runSingleModuleProcedure(UpdateWorker& worker);

// The procedure's steps from the version check on, for a headset the caller
// has opened and found to be the recognised product: version, image, backup,
// the blocks, the loader as `ending` says and the wait for the headset's
// return. Ends through one of the worker's exits.
void continueSingleModuleProcedure(UpdateWorker& worker, SingleModuleEnding ending);

}  // namespace vl
