/*
 * Puts run phases and backup exemptions into words for messages, and stops a write step asked for
 * before the run has reached the writing phase.
 */
#include "update/engine/run_phase.h"

#include <cstdio>
#include <cstdlib>

#include "link/link_log.h"

namespace vl {

const char* runPhaseName(RunPhase phase) {
    switch (phase) {
    case RunPhase::Start: return "start";
    case RunPhase::Identified: return "identified";
    case RunPhase::ImageChecked: return "image checked";
    case RunPhase::BackupSettled: return "backup settled";
    case RunPhase::Writing: return "writing";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "unknown";
}

const char* backupExemptionReason(BackupExemption exemption) {
    switch (exemption) {
    case BackupExemption::None: return "none: the settings are backed up before the first write";
    case BackupExemption::ProcedureMakesNone: return "the family's procedure makes no settings backup";
    case BackupExemption::InFirmwareManagementMode:
        return "a unit in firmware management mode answers only in its loader, with no settings to back up";
    }
    return "unknown";
}

// With step "erase" in BackupSettled, the build without the check logs "update: erase: a write
// step in the backup settled phase, not sent" and returns false.
bool runPhaseAllowsWrite(RunPhase phase, const char* step) {
    if (phase == RunPhase::Writing) return true;
#ifdef VL_RUN_PHASE_CHECK
    std::fprintf(stderr, "%s: a write step in the %s phase\n", step, runPhaseName(phase));
    std::fflush(stderr);
    std::abort();
#else
    linkLog("update: %s: a write step in the %s phase, not sent", step, runPhaseName(phase));
    return false;
#endif
}

}  // namespace vl
