#pragma once
// The update of the headsets with two QCC parts: the main unit (Bluetooth)
// and, behind it, the mesh intercom module, which the main unit switches into
// its update mode (command 0x0F) and which then answers as a HID device of
// its own over 65-byte reports. Section 1 of the image's first table goes to
// the mesh module in 61-byte chunks; once the module is back from its loader
// and the main unit is in normal mode again (0x10), section 0 goes to the
// main unit as in the other QCC updates. An update and a restore alike.

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// The first table up to its mesh section.
ImageRecordsRead qccMeshRecordsRead();

void runQccMeshProcedure(UpdateWorker& worker);

}  // namespace vl
