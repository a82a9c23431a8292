#pragma once
#include <cstdint>

// The percentage the update page shows while an update or restore runs. The
// worker reports only coarse stages (and, for USB DFU products, a timed phase);
// the headset says nothing during erasing, verifying or restarting. Once per
// tick of the page's 1-second timer the progress step moves the bar at a pace
// that fits the product family's procedure. Pure functions of the fields and of
// a small carried-over state; the timer calls them on the main thread.
namespace vl {

// The fields of the page that the step reads and writes.
struct UpdateProgressFields {
    int32_t addUpdateProcessed = 0;           // s: the worker's stage
    int32_t updateProcessed = 0;              // p: the percentage shown (below 0: no bar)
    int32_t updateTimerProcessed = 0;         // t: ticks in the stage, or the timed phase's base
    int32_t updateTimerPercentToProcess = 0;  // P: the timed phase's span (0: none)
    int32_t updateTimerProcessTime = 0;       // T: ticks in the timed phase, 0 to 62
    bool openedMessageBox = false;            // a box the worker waits for is open
};

// The step's own state; it carries over from run to run.
struct UpdateProgressState {
    int32_t steppedTicks = 0;
    bool slowStep1 = false;
    bool slowStep2 = false;
    bool slowStep3 = false;
};

enum class UpdateProgressFamily {
    TwoModule,  // firmware and settings span two modules
    PreliminaryImage,
    Product6043,
    StageScaled,
    BoxPausedStageScaled,  // stage-scaled, frozen while a box is open
    Stepped,               // one percent every sixth tick up to the stage
    SlowStepped,
    Product5345,  // one percent a tick up to 95
    Default,      // follows the stage, or the timed DFU phase
};

// The family of a product code; every code in no list is Default.
UpdateProgressFamily updateProgressFamilyOf(int32_t deviceTarget);

// One tick of the progress step for the device target.
void advanceUpdateProgress(int32_t deviceTarget, UpdateProgressFields& fields, UpdateProgressState& state);

// The process-wide state the update timer passes (main thread only).
UpdateProgressState& updateProgressState();

}  // namespace vl
