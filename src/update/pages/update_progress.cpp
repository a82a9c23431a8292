/*
 * Estimates the percentage of a running update one tick at a time. The product code picks a
 * family, and the family picks the step that moves updateProcessed: from the worker's stage and a
 * tick count, towards the stage as a ceiling, or across a timed span. The caller passes a plain
 * copy of the fields and writes the changes back itself.
 */
#include "update/pages/update_progress.h"

#include "products/common_products.h"
#include "products/update_products.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace vl {
namespace {

int32_t clampToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

int32_t increment(int32_t v) { return v < INT32_MAX ? v + 1 : v; }

// Stage-based families: W4 of stage 4, and the factor and cap of stage 86.
struct StageScale {
    int64_t (*w4)(int64_t t);
    int64_t k86;
    int64_t cap86;
};

void stageBasedStep(const StageScale& scale, UpdateProgressFields& f) {
    const int32_t s = f.addUpdateProcessed;
    if (s <= 3) {
        f.updateProcessed = s;
        return;
    }
    switch (s) {
    case 4: {
        // The count is not reset here between stages 4 and 86, so each stage goes on from the
        // value it finds in the field.
        f.updateTimerProcessed = increment(f.updateTimerProcessed);
        // Tick counts are never negative; one written so is taken as 0.
        const int64_t t = std::max<int32_t>(f.updateTimerProcessed, 0);
        // With the two-module scale, tick 100 gives 10000 / 245 = 40, then 40 * 82 / 100 = 32, so
        // 36 is shown. The cap of 85 keeps this stage below the start of stage 86.
        f.updateProcessed = clampToInt32(std::min<int64_t>(4 + (scale.w4(t) * 82) / 100, 85));
        return;
    }
    case 86: {
        f.updateTimerProcessed = increment(f.updateTimerProcessed);
        const int64_t t = std::max<int32_t>(f.updateTimerProcessed, 0);
        const int64_t w86 = (100 * t) / 40;
        // At tick 20 w86 is 50, so a factor of 14 gives 86 + 7 = 93 and a factor of 17 gives 94,
        // before the cap.
        f.updateProcessed = clampToInt32(std::min<int64_t>(86 + (w86 * scale.k86) / 100, scale.cap86));
        return;
    }
    case 99:
        // Moving the stage on to 100 sends the next tick to the default case, so 99 stays until
        // something else writes the percentage.
        f.addUpdateProcessed = 100;
        f.updateProcessed = 99;
        return;
    default: return;
    }
}

constexpr StageScale kTwoModuleScale{[](int64_t t) { return (100 * t) / 245; }, 14, 99};
constexpr StageScale kPreliminaryImageScale{[](int64_t t) { return t / 9; }, 14, 99};
// The cap of 86 holds this product at 86 for the whole of that stage, whatever the factor gives.
constexpr StageScale k6043Scale{[](int64_t t) { return t / 6; }, 17, 86};
constexpr StageScale kStageScaledScale{[](int64_t t) { return t / 5; }, 17, 99};

void steppedStep(UpdateProgressFields& f, UpdateProgressState& state) {
    if (f.updateProcessed <= 0) {
        f.updateProcessed += 1;
        return;
    }
    if (f.openedMessageBox || f.updateProcessed >= f.addUpdateProcessed) return;
    // Five ticks only count and the sixth moves the bar: from 10, with the count at 0 and a stage
    // of 30, 11 appears on the sixth tick.
    if (state.steppedTicks < 5) {
        state.steppedTicks += 1;
    } else {
        state.steppedTicks = 0;
        f.updateProcessed = increment(f.updateProcessed);
    }
}

void slowSteppedStep(UpdateProgressFields& f, UpdateProgressState& state) {
    int32_t& p = f.updateProcessed;
    if (p <= 0) {
        p += 1;
        return;
    }
    if (f.openedMessageBox || p >= f.addUpdateProcessed) return;
    if (!state.slowStep1) {
        state.slowStep1 = true;
        return;
    }
    if (!state.slowStep2) {
        state.slowStep2 = true;
        return;
    }
    // From 7 with all flags clear, two ticks wait, the third gives 8, the fourth waits, and the
    // fifth gives 9 and clears the flags. From 9, which 3 divides, the bar moves only on the
    // fourth tick.
    if (p % 2 == 1 && p % 3 != 0) {
        p = increment(p);
        return;
    }
    if (!state.slowStep3) {
        state.slowStep3 = true;
        return;
    }
    p = increment(p);
    state.slowStep1 = state.slowStep2 = state.slowStep3 = false;
}

void defaultStep(UpdateProgressFields& f) {
    if (f.addUpdateProcessed > 0 && !f.openedMessageBox) {
        if (f.updateProcessed < f.addUpdateProcessed) f.updateProcessed += 1;
        return;
    }
    if (f.updateTimerPercentToProcess > 0 && !f.openedMessageBox) {
        f.updateTimerProcessTime = std::clamp(f.updateTimerProcessTime, 0, 61) + 1;
        // A base of 20 and a span of 40 give 20 + 31 * 40 / 62 = 40 at tick 31 and 60 at tick 62,
        // where the bar then stays. The product is taken in 64 bits so that it cannot overflow.
        f.updateProcessed = clampToInt32(int64_t{f.updateTimerProcessed} +
                                         (int64_t{f.updateTimerProcessTime} * f.updateTimerPercentToProcess) / 62);
    }
}

}  // namespace

UpdateProgressFamily updateProgressFamilyOf(int32_t code) {
    // The first match wins, so the order of these tests decides for a code that is in more than
    // one list.
    if (isTwoModuleProduct(code)) return UpdateProgressFamily::TwoModule;
    if (inCodes(code, kPreliminaryImageProgressProducts)) return UpdateProgressFamily::PreliminaryImage;
    if (code == 0x6043) return UpdateProgressFamily::Product6043;
    if (inCodes(code, kStageScaledProgressProducts)) return UpdateProgressFamily::StageScaled;
    if (inCodes(code, kBoxPausedStageScaledProgressProducts)) return UpdateProgressFamily::BoxPausedStageScaled;
    if (inCodes(code, kSteppedProgressProducts)) return UpdateProgressFamily::Stepped;
    if (inCodes(code, kSingleModuleCameraProducts)) return UpdateProgressFamily::SlowStepped;
    if (code == 0x5345) return UpdateProgressFamily::Product5345;
    return UpdateProgressFamily::Default;
}

void advanceUpdateProgress(int32_t deviceTarget, UpdateProgressFields& f, UpdateProgressState& state) {
    switch (updateProgressFamilyOf(deviceTarget)) {
    case UpdateProgressFamily::TwoModule: stageBasedStep(kTwoModuleScale, f); return;
    case UpdateProgressFamily::PreliminaryImage: stageBasedStep(kPreliminaryImageScale, f); return;
    case UpdateProgressFamily::Product6043: stageBasedStep(k6043Scale, f); return;
    case UpdateProgressFamily::StageScaled: stageBasedStep(kStageScaledScale, f); return;
    case UpdateProgressFamily::BoxPausedStageScaled:
        // Skipping the whole step also freezes the tick count, so the bar does not jump when the
        // box closes.
        if (!f.openedMessageBox) stageBasedStep(kStageScaledScale, f);
        return;
    case UpdateProgressFamily::Stepped: steppedStep(f, state); return;
    case UpdateProgressFamily::SlowStepped: slowSteppedStep(f, state); return;
    case UpdateProgressFamily::Product5345:
        if (f.updateProcessed <= 94) f.updateProcessed += 1;
        return;
    case UpdateProgressFamily::Default: defaultStep(f); return;
    }
}

UpdateProgressState& updateProgressState() {
    static UpdateProgressState state;
    return state;
}

}  // namespace vl
