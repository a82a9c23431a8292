// One run of the update worker: its prologue, the procedure the table
// chooses, and the failure that closes a run its procedure left open.
#include "update/engine/update_worker.h"

#include <memory>
#include <thread>
#include <utility>

#include "link/clock.h"
#include "link/link_log.h"
#include "link/link_session.h"
#include "products/update_qcc_products.h"
#include "update/engine/procedure_airoha_block.h"
#include "update/engine/procedure_airoha_mesh.h"
#include "update/engine/procedure_camera_mesh_im501.h"
#include "update/engine/procedure_camera_module.h"
#include "update/engine/procedure_csr_dfu.h"
#include "update/engine/procedure_download_mode_entry.h"
#include "update/engine/procedure_download_mode_products.h"
#include "update/engine/procedure_mesh_plus_bt.h"
#include "update/engine/procedure_mesh_voice_prompt.h"
#include "update/engine/procedure_qcc_mesh.h"
#include "update/engine/procedure_qcc_only.h"
#include "update/engine/procedure_qcc_voice_prompt.h"
#include "update/engine/procedure_single_module.h"
#include "update/engine/procedure_two_module.h"

namespace vl {

// Carries one firmware update or restore from a clean start to a recorded result, on a thread of
// its own. The run takes the device link, resets the shared fields and its own state, looks up the
// procedure for the product code and hands itself to that procedure, which drives the remaining
// steps through the worker's public methods. The page follows progress through the shared fields,
// so they must be reset before the procedure starts. Default texts are created only when the
// caller passes none, and the member that owns them must stay declared before the pointer that
// reads it.
UpdateWorker::UpdateWorker(AppServices& app, UpdateWorkerShared& shared, std::string firmwarePath,
                           const UpdateWorkerTexts* texts, UpdateWorkerLimits limits)
    : app_(app),
      shared_(shared),
      firmwarePath_(std::move(firmwarePath)),
      ownTexts_(texts ? nullptr : std::make_unique<UpdateWorkerTexts>()),
      texts_(texts ? texts : ownTexts_.get()),
      limits_(limits) {}

// The image is a raw pointer owned by this object alone; the class deletes copying, so two workers
// cannot free the same one.
UpdateWorker::~UpdateWorker() {
    // A run that ended early by an exception still frees its image.
    fw_image_free(image_);
}

void UpdateWorker::pauseMs(uint64_t ms) { clock().sleepMs(ms); }

void UpdateWorker::threadMethodUpdate() {
    // The link's state belongs to this run alone from the first close to the last.
    LinkSession session;
    // Must come before the procedure: it clears finished_, which the check at the end of the run
    // relies on.
    prologue();
    procedure_ = updateProcedureFor(deviceTarget());
    runProcedure(procedure_);
    // Every procedure ends in finish(); a procedure that returned without it
    // (it must not) still marks the run over, as a failure.
    if (!finished_) {
        // Stored before finish() so that a timer which sees the run over also sees the failure,
        // whatever result the procedure had left.
        shared_.updateRestoreError.store(kUpdateFailed, std::memory_order_release);
        finish();
    }
}

// The shared fields outlive a worker and may still hold the previous run's values. The worker's
// own members matter only if the same object runs twice.
void UpdateWorker::prologue() {
    shared_.updateRestoreError.store(kUpdateSuccess);
    // Any mode other than firmware update gets the restore text.
    if (mode() == kModeFirmwareUpdate)
        writeProcessing([this](int i) { return texts_->tavk_string_checking_firmware_in(i); });
    else
        writeProcessing([this](int i) { return texts_->tavk_string_checking_backup_firmware_in(i); });
    shared_.updateProcessed.store(0);
    shared_.updateFinished.store(false);
    shared_.openedMessageBox.store(false);
    shared_.processingCircular.store(false);
    shared_.addUpdateProcessed.store(kStageStart);
    shared_.checkTarnelUpdateComplete.store(false);
    // From here the result counts as a failure until a later step stores another one.
    shared_.updateRestoreError.store(kUpdateFailed);
    message_.fill(0);
    freeImage();
    // These marks vouch for records of the image just freed; kept, they would pass unchecked
    // records of the next one.
    otherTableChecked_.clear();
    // Back at the start, write steps are refused until the shared steps have moved the phase on to
    // writing.
    phase_ = RunPhase::Start;
    usbDeviceCount_ = 0;
    usbFirstCode_ = 0;
    usbUnit_.clear();
    finished_ = false;
}

// Has no default: a value without a case returns with finished_ still clear, and
// threadMethodUpdate() then closes the run as a failure.
void UpdateWorker::runProcedure(UpdateProcedure procedure) {
    linkLog("update: procedure %s for 0x%04X", updateProcedureName(procedure), unsigned(deviceTarget()));
    switch (procedure) {
    case UpdateProcedure::SingleModule: runSingleModuleProcedure(*this); return;
    case UpdateProcedure::AirohaBlock: runAirohaBlockProcedure(*this); return;
    case UpdateProcedure::AirohaBlockSecondForm: runAirohaBlockSecondFormProcedure(*this); return;
    case UpdateProcedure::AirohaCamera: runAirohaCameraProcedure(*this); return;
    case UpdateProcedure::CameraModuleProduct: runCameraModuleProcedure(*this); return;
    case UpdateProcedure::AirohaMeshThenBt: runAirohaMeshProcedure(*this); return;
    case UpdateProcedure::CameraMeshIm501Bt: runCameraMeshIm501Procedure(*this); return;
    case UpdateProcedure::MeshBtVoicePrompt: runMeshVoicePromptProcedure(*this); return;
    case UpdateProcedure::QccIntermediate: runQccVoicePromptTwoStepProcedure(*this); return;
    case UpdateProcedure::QccSinglePassStage90: runQccVoicePromptStage90Procedure(*this); return;
    case UpdateProcedure::QccSinglePassStage4: runQccVoicePromptStage4Procedure(*this); return;
    case UpdateProcedure::QccOnly: runQccOnlyProcedure(*this); return;
    case UpdateProcedure::QccMesh: runQccMeshProcedure(*this); return;
    // One procedure value covers two sequences, so the product code is tested again here to choose
    // between them.
    case UpdateProcedure::MeshModulePlusBt:
        if (isMeshPlusBtProcedureCProduct(deviceTarget()))
            runMeshPlusBtProcedureC(*this);
        else
            runMeshPlusBtProcedureD(*this);
        return;
    case UpdateProcedure::TwoModuleTableA: runTwoModuleTableAProcedure(*this); return;
    case UpdateProcedure::TwoModuleTableB: runTwoModuleTableBProcedure(*this); return;
    case UpdateProcedure::DownloadModeEntry: runDownloadModeEntryProcedure(*this); return;
    case UpdateProcedure::DownloadModeProducts: runDownloadModeProductsProcedure(*this); return;
    case UpdateProcedure::CsrUsbDfu:  // every code no other row takes
        runCsrDfuProcedure(*this, firmwarePath_);
        return;
    }
}

std::thread startUpdateWorker(AppServices& app, UpdateWorkerShared& shared, std::string firmwarePath,
                              const UpdateWorkerTexts* texts, UpdateWorkerLimits limits) {
    // The path is moved into the thread, and mutable lets it be moved on into the worker. The rest
    // is borrowed by reference or pointer. The worker is a temporary, so its destructor also runs
    // on this thread, once the run returns.
    return std::thread([&app, &shared, path = std::move(firmwarePath), texts, limits]() mutable {
        UpdateWorker(app, shared, std::move(path), texts, limits).threadMethodUpdate();
    });
}

}  // namespace vl
