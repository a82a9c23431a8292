#pragma once
// The update of the mesh headsets whose mesh module has an Airoha chip: the
// main unit is switched into mesh update mode, the mesh block (record 2) is
// written through the Airoha mesh module 0x3220 over the 62-byte reports,
// then records 0 and 1 through the main unit, which is identified again when
// it comes back from its loader. An update and a restore alike.

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// The extended table up to its mesh block.
ImageRecordsRead airohaMeshRecordsRead();

void runAirohaMeshProcedure(UpdateWorker& worker);

}  // namespace vl
