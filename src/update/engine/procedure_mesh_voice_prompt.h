#pragma once
// The update of the mesh headsets that are told the image's voice-prompt
// language: the mesh block through the 0x3120 mesh module, the main unit's
// records, then command 0x59 with the language of the image's file name and,
// for some products, the unit language the user chose. An update and a
// restore alike.

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// The extended table up to its mesh block.
ImageRecordsRead meshVoicePromptRecordsRead(int target);

void runMeshVoicePromptProcedure(UpdateWorker& worker);

}  // namespace vl
