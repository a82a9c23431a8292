#pragma once
#include <atomic>
#include <optional>

#include "update/engine/update_worker.h"
#include "update/pages/backup_reading.h"

namespace vl {

// The fields through which the parts of the update and restore page, the
// catalogue worker and the update worker cooperate. The atomics are written
// from the workers' threads, each result before the flag the timer tests;
// the rest belongs to the main thread.
struct UpdatePageFields {
    // `UpdatePageState`: what the page is doing.
    enum State : int {
        kIdle = 0,
        kReadingFirmware = 1,
        kDownloadingLatest = 2,
        kUpdating = 3,
        kReadingRevisions = 4,
        kDownloadingBackup = 5,
        kRestoring = 6,
    };

    std::atomic<int> state{kIdle};
    UpdateWorkerShared shared;
    std::atomic<bool> restorePossible{false};

    // ---- Main thread only ----------------------------------------------------------
    bool newUpdateFound = false;
    // The end of the restore catalogue may write its "press Restore" status.
    bool writeDefaultStatus = false;
    // The settings backup as the restore page last read it (dataToUnarchive).
    std::optional<SettingsBackupInfo> backupInfo;
};

}  // namespace vl
