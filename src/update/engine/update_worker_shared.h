#pragma once
// The fields of an update run that the page's timer reads, and the values of
// its result and stage.
#include <atomic>
#include <mutex>

#include "core/app_services.h"

namespace vl {

// Values of `updateRestoreError`.
enum UpdateWorkerResult : int {
    kUpdateSuccess = 0,
    kUpdateFailed = 1,         // also "running": set by the prologue
    kUpdateNotRecognized = 2,  // headset missing or not the recognised one
    kUpdateImageRejected = 3,  // the image failed to load or failed its checks
    kUpdateRestartToRecover = 4,
};

// Values of `addUpdateProcessed`.
enum UpdateWorkerStage : int {
    kStageStart = 0,
    kStageImageLoaded = 1,
    kStageBackupOver = 2,
    kStageWriting = 4,
    kStageDfuBase = 8,
    kStageLoaderStarted = 86,
    kStageQccWriting = 90,
    kStageSingleModuleWriting = 98,
    kStageFinishing = 99,
    kStageSingleModuleDone = 100,
};

// The fields the page's timer reads.
struct UpdateWorkerShared {
    std::atomic<int> updateRestoreError{kUpdateFailed};
    std::atomic<int> addUpdateProcessed{kStageStart};
    std::atomic<int> updateProcessed{0};
    std::atomic<int> updateTimerProcessed{0};
    std::atomic<int> updateTimerProcessTime{0};
    std::atomic<int> updateTimerPercentToProcess{0};
    std::atomic<bool> updateFinished{false};
    std::atomic<bool> openedMessageBox{false};
    // The user confirmed the end of the camera product's run (box purpose 11).
    std::atomic<bool> checkTarnelUpdateComplete{false};
    // The page's circular indicator turns while set: the worker waits for a
    // headset to come back in its download mode and has no bar to move.
    std::atomic<bool> processingCircular{false};

    StatusLines status() const {
        std::lock_guard lock(statusMutex_);
        return updateStatus_;
    }
    void setStatus(const StatusLines& lines) {
        std::lock_guard lock(statusMutex_);
        updateStatus_ = lines;
    }

private:
    mutable std::mutex statusMutex_;
    StatusLines updateStatus_{};
};

}  // namespace vl
