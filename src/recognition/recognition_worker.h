#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "core/app_services.h"
#include "core/app_state.h"
#include "record/KUVOBluetoothDeviceData.h"

// The recognition worker: finds the attached headset, identifies it and reads
// it into a record. Plain C++; the recognition page runs it on a thread of its
// own and polls its result once a second.
namespace vl {

// resultThreadRecognize.
enum RecognitionResult : int {
    kRecognitionRunning = 0,
    kRecognitionOtherProduct = 1,  // another product than the selected one
    kRecognitionRecognized = 2,
    kRecognitionFailed = 3,
};

// What one run is asked to do.
struct RecognitionRequest {
    int callerMode = 0;   // the page that asked (0: device selection)
    bool isFirst = true;  // first run since the page was entered
    // Settings to write back into the headset (after a restore), or none.
    std::shared_ptr<const KUVOBluetoothDeviceData> backup;
};

// The page's result fields of one run. The worker fills everything else
// first and stores `resultThreadRecognize` last (release); the page reads the
// result first (acquire) and touches the other fields only once it is 1 or
// more. The worker never touches the run after that store.
struct RecognitionRun {
    std::atomic<int> resultThreadRecognize{kRecognitionRunning};
    StatusLines strStatusThreadRecognize{};
    bool goFirmwareUpgradeThreadRecognize = false;
    bool doWarnThreadRecognize = false;
    bool isFirst = true;  // cleared by a successful first-run USB probe

    // The worker's own copy of the application's record, and the controller
    // fields that completion sets; the page applies them on the main thread
    // (applyRecognitionRun) so the window never sees a half-read headset.
    KUVOBluetoothDeviceData record;
    bool recordComplete = false;  // the record (and the fields below) are to be applied
    bool recognized = false;
    int usbStatus = 0;
    TabModel tabModel;

    // HID opens tried in this run (for the diagnostic log and tests).
    int hidOpenAttempts = 0;

    // A write of the settings backup failed or was refused: the lines above
    // start with the warning, and the page puts it before the caller's line.
    bool writeBackIncomplete = false;

    int result() const { return resultThreadRecognize.load(std::memory_order_acquire); }
};

// threadMethodRecognize: runs one recognition to its end on the calling
// thread. Holds the device link for its whole use, closes it, then publishes
// the result. `run` must be fresh (result 0).
void threadMethodRecognize(AppServices& app, RecognitionRun& run, const RecognitionRequest& request);

// Main thread, once run.result() is 1 or more: hands the worker's record and
// completion fields to the application.
void applyRecognitionRun(AppServices& app, const RecognitionRun& run);

// Default device name of a HID product (its display name), empty for others.
std::string defaultHidDeviceName(int productCode);

}  // namespace vl
