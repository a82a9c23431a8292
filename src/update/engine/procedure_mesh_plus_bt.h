#pragma once
// The updates of the headsets that carry a QCC Bluetooth module and, behind
// it, an Airoha module for the mesh intercom. The headset is switched into
// mesh update mode (command 0x0F), the mesh block goes to the Airoha module
// (0x3220, 62-byte reports) the way of the Airoha block update's second form,
// then the Bluetooth module's blocks go to the headset itself, each written,
// started and followed by the headset's return and its update result.
//  - procedure C (0x5630, 0x5632): mesh block = record 2 of the extended
//    table, then record 0 (the voice prompts), then record 1;
//  - procedure D (0x5552, 0x5553): mesh block = record 1 of the extended
//    table, then the image loaded and the settings backed up once more, and
//    section 0 of the first table.
// An update and a restore alike.

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// C: the extended table up to its mesh block; D: its mesh block there and the
// Bluetooth section of the first table.
ImageRecordsRead meshPlusBtRecordsRead(bool procedureC);

void runMeshPlusBtProcedureC(UpdateWorker& worker);
void runMeshPlusBtProcedureD(UpdateWorker& worker);

}  // namespace vl
