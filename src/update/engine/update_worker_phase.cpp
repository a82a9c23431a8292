// The run's phase as the shared steps move it on, and the question every
// write step asks it.
#include "link/link_log.h"
#include "update/engine/update_worker.h"

namespace vl {

bool UpdateWorker::allowsWrite(const char* step) const { return runPhaseAllowsWrite(phase_, step); }

void UpdateWorker::markIdentified() {
    if (phase_ == RunPhase::Start) phase_ = RunPhase::Identified;
}

void UpdateWorker::markImageChecked() {
    if (imagePhaseHeldBack_) {
        linkLog("update: image checked, its phase held back");
        return;
    }
    // An image read again starts the phase over: its backup and write entry
    // follow once more.
    if (phase_ != RunPhase::Start) phase_ = RunPhase::ImageChecked;
}

void UpdateWorker::markImageRefused() {
    if (phase_ > RunPhase::Identified) phase_ = RunPhase::Identified;
}

void UpdateWorker::settleBackup(const char* why) {
    if (phase_ != RunPhase::ImageChecked) return;
    linkLog("update: backup settled: %s", why);
    phase_ = RunPhase::BackupSettled;
}

void UpdateWorker::markWriting() {
    // A restore, and a road whose procedure makes no backup, settle it here.
    if (phase_ == RunPhase::ImageChecked &&
        (mode() != kModeFirmwareUpdate || updateBackupExemption(procedure_) == BackupExemption::ProcedureMakesNone))
        settleBackup(mode() != kModeFirmwareUpdate ? "a restore makes none"
                                                   : backupExemptionReason(BackupExemption::ProcedureMakesNone));
    if (phase_ == RunPhase::BackupSettled) {
        phase_ = RunPhase::Writing;
        return;
    }
    linkLog("update: write entry in the %s phase: nothing may be written", runPhaseName(phase_));
}

void UpdateWorker::dropPhase() { phase_ = RunPhase::Start; }

}  // namespace vl
