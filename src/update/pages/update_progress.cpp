#include "update/pages/update_progress.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace vl {
namespace {

struct CodeRange {
    int32_t first;
    int32_t last;
};

constexpr CodeRange one(int32_t code) { return {code, code}; }

constexpr CodeRange kTwoModule[] = {one(0x2030), one(0x4210), one(0x4310), one(0x4330), one(0x4410),
                                    one(0x4430), one(0x4510), one(0x4530), one(0x4610)};

constexpr CodeRange kPreliminaryImage[] = {one(0x3340), one(0x3341), one(0x3420), one(0x3430)};

constexpr CodeRange kStageScaled[] = {
    one(0x3110), one(0x3112), one(0x3114), one(0x3116), one(0x3118), one(0x3124), one(0x3126), one(0x3128),
    one(0x3132), one(0x3134), one(0x3136), one(0x3140), {0x3142, 0x3144}, one(0x3146), one(0x3148), one(0x3150),
    one(0x3152), one(0x3154), one(0x3156), one(0x3161), one(0x3170), {0x3210, 0x321A}, one(0x321C), one(0x3223),
    one(0x3232), one(0x3233), one(0x3240), one(0x3260), one(0x3264), one(0x3320), one(0x3500), one(0x3540),
    one(0x3550), one(0x3560), one(0x3570), one(0x3800), one(0x3802), one(0x3900), one(0x5552), one(0x5553),
    one(0x5630), one(0x5632), one(0x6500), one(0x6510), one(0x6700), {0x6800, 0x6806}, one(0x6808),
    {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821, 0x6825}, one(0x6828), one(0x6829), one(0x6831), {0x6834, 0x683A},
    {0x6840, 0x6843}, {0x6845, 0x6853}, one(0x6856), {0x6A01, 0x6A07}, one(0x6A09), one(0x6A0A), {0x6A0C, 0x6A11},
    {0x6A13, 0x6A15}, one(0x6A18), one(0x6A19), one(0x6A1D), one(0x6A82), one(0x6A83), one(0x6A85), one(0x6A86),
};

constexpr CodeRange kBoxPausedStageScaled[] = {one(0x4D06), one(0x4D16), one(0x4D76), one(0x4D86)};

constexpr CodeRange kStepped[] = {
    one(0x3030), one(0x3032), one(0x3040), one(0x3050), one(0x3052), one(0x3070), one(0x3072), one(0x3080),
    one(0x3082), one(0x3085), one(0x321B), one(0x321D), one(0x3300), one(0x3310), one(0x3330), one(0x3342),
    one(0x3343), one(0x3350), one(0x3360), one(0x3370), one(0x3380), one(0x3400), one(0x3410), one(0x3451),
    one(0x3701), one(0x4023), one(0x4025), one(0x4050), one(0x5320), one(0x5330), one(0x5410), one(0x5412),
    one(0x5414), one(0x5416), one(0x5418), one(0x5420), one(0x5424), one(0x5426), one(0x5428), one(0x5430),
    one(0x5432), one(0x5434), one(0x5436), {0x5440, 0x5446}, one(0x5451), one(0x5520), one(0x5522), one(0x5524),
    one(0x5526), one(0x5530), one(0x5532), one(0x5534), one(0x5536), one(0x5538), one(0x5550), one(0x5560),
    one(0x5562), one(0x5564), one(0x5589), {0x5590, 0x5598}, {0x5610, 0x5612}, {0x5620, 0x5624}, one(0x5710),
    one(0x5720), one(0x5722), one(0x5910), one(0x5920), one(0x6010), one(0x6012), one(0x6014), one(0x6016),
    one(0x6018), one(0x6026), one(0x6028), one(0x6030), one(0x6032), one(0x6034), one(0x6036), one(0x6038),
    one(0x6039), one(0x6042), one(0x6112), one(0x6114), one(0x6210), one(0x6310), one(0x6320), one(0x6330),
    one(0x6335), one(0x6400), one(0x6461), one(0x6481), one(0x6491), one(0x6600), one(0x6610), one(0x6620),
    one(0x6900), one(0x6910),
};

constexpr CodeRange kSlowStepped[] = {one(0x3060), one(0x5510), one(0x5570), one(0x5576), one(0x5580)};

template <size_t N>
bool listed(const CodeRange (&ranges)[N], int32_t code) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [code](const CodeRange& r) { return code >= r.first && code <= r.last; });
}

int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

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
        f.updateTimerProcessed = increment(f.updateTimerProcessed);
        // Tick counts are never negative; one written so is taken as 0.
        const int64_t t = std::max<int32_t>(f.updateTimerProcessed, 0);
        f.updateProcessed = clampToInt32(std::min<int64_t>(4 + (scale.w4(t) * 82) / 100, 85));
        return;
    }
    case 86: {
        f.updateTimerProcessed = increment(f.updateTimerProcessed);
        const int64_t t = std::max<int32_t>(f.updateTimerProcessed, 0);
        const int64_t w86 = (100 * t) / 40;
        f.updateProcessed = clampToInt32(std::min<int64_t>(86 + (w86 * scale.k86) / 100, scale.cap86));
        return;
    }
    case 99:
        f.addUpdateProcessed = 100;
        f.updateProcessed = 99;
        return;
    default:
        return;
    }
}

constexpr StageScale kTwoModuleScale{[](int64_t t) { return (100 * t) / 245; }, 14, 99};
constexpr StageScale kPreliminaryImageScale{[](int64_t t) { return t / 9; }, 14, 99};
constexpr StageScale k6043Scale{[](int64_t t) { return t / 6; }, 17, 86};
constexpr StageScale kStageScaledScale{[](int64_t t) { return t / 5; }, 17, 99};

void steppedStep(UpdateProgressFields& f, UpdateProgressState& state) {
    if (f.updateProcessed <= 0) {
        f.updateProcessed += 1;
        return;
    }
    if (f.openedMessageBox || f.updateProcessed >= f.addUpdateProcessed) return;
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
        f.updateProcessed = clampToInt32(int64_t{f.updateTimerProcessed} +
                                         (int64_t{f.updateTimerProcessTime} * f.updateTimerPercentToProcess) / 62);
    }
}

}  // namespace

UpdateProgressFamily updateProgressFamilyOf(int32_t code) {
    if (listed(kTwoModule, code)) return UpdateProgressFamily::TwoModule;
    if (listed(kPreliminaryImage, code)) return UpdateProgressFamily::PreliminaryImage;
    if (code == 0x6043) return UpdateProgressFamily::Product6043;
    if (listed(kStageScaled, code)) return UpdateProgressFamily::StageScaled;
    if (listed(kBoxPausedStageScaled, code)) return UpdateProgressFamily::BoxPausedStageScaled;
    if (listed(kStepped, code)) return UpdateProgressFamily::Stepped;
    if (listed(kSlowStepped, code)) return UpdateProgressFamily::SlowStepped;
    if (code == 0x5345) return UpdateProgressFamily::Product5345;
    return UpdateProgressFamily::Default;
}

void advanceUpdateProgress(int32_t deviceTarget, UpdateProgressFields& f, UpdateProgressState& state) {
    switch (updateProgressFamilyOf(deviceTarget)) {
    case UpdateProgressFamily::TwoModule:
        stageBasedStep(kTwoModuleScale, f);
        return;
    case UpdateProgressFamily::PreliminaryImage:
        stageBasedStep(kPreliminaryImageScale, f);
        return;
    case UpdateProgressFamily::Product6043:
        stageBasedStep(k6043Scale, f);
        return;
    case UpdateProgressFamily::StageScaled:
        stageBasedStep(kStageScaledScale, f);
        return;
    case UpdateProgressFamily::BoxPausedStageScaled:
        if (!f.openedMessageBox) stageBasedStep(kStageScaledScale, f);
        return;
    case UpdateProgressFamily::Stepped:
        steppedStep(f, state);
        return;
    case UpdateProgressFamily::SlowStepped:
        slowSteppedStep(f, state);
        return;
    case UpdateProgressFamily::Product5345:
        if (f.updateProcessed <= 94) f.updateProcessed += 1;
        return;
    case UpdateProgressFamily::Default:
        defaultStep(f);
        return;
    }
}

UpdateProgressState& updateProgressState() {
    static UpdateProgressState state;
    return state;
}

}  // namespace vl
