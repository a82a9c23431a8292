#pragma once
// The update of the QCC headsets whose image carries several sections in its
// extended table (the Bluetooth firmware, the voice-prompt pack): each section
// is erased, written, verified and started on its own, the headset restarts
// and its update result is read, then the next section follows. Three forms:
// stage 90 while writing, stage 4, and the two-step form, which first takes a
// headset on old firmware through an intermediate image fetched from the
// firmware server. An update and a restore alike.

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// Every form reads every block of the image's extended table.
ImageRecordsRead qccVoicePromptRecordsRead(int blockCount);

void runQccVoicePromptStage90Procedure(UpdateWorker& worker);
void runQccVoicePromptStage4Procedure(UpdateWorker& worker);
void runQccVoicePromptTwoStepProcedure(UpdateWorker& worker);

}  // namespace vl
