/*
 * Drives the update progress bar's per-tick step function by hand and checks the percentages it
 * leaves behind. A product code picks a family of rules; advanceUpdateProgress then takes that
 * code, the page fields and a state object, and changes both objects in place. The tests therefore
 * set stage, percent, timer values and the message box flag, run a number of ticks and read the
 * fields back. The state holds what must survive from tick to tick, such as the step counter, so
 * each test passes its own object to keep results independent.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "update/pages/update_progress.h"

namespace vl {
namespace {

using F = UpdateProgressFamily;

// One sample code per family. Only kDefault is also looked up in CodesByFamily; if another of
// these codes changed family, the percentage tests below would be the ones to show it.
constexpr int32_t kTwoModule = 0x4210;
constexpr int32_t kPreliminary = 0x3340;
constexpr int32_t kStageScaled = 0x6829;
constexpr int32_t kBoxPaused = 0x4D06;
constexpr int32_t kStepped = 0x3030;
constexpr int32_t kSlowStepped = 0x5510;
constexpr int32_t kDefault = 0x4D10;

// The rows sit close to each other on purpose of coverage: 0x321A and 0x321C are stage-scaled
// while 0x321B between them is stepped, so a range check in the lookup would not do.
TEST(UpdateProgressFamily, CodesByFamily) {
    struct Case {
        int32_t code;
        F family;
    };
    const Case cases[] = {
        {0x2030, F::TwoModule},        {0x4610, F::TwoModule},
        {0x3341, F::PreliminaryImage}, {0x3430, F::PreliminaryImage},
        {0x6043, F::Product6043},      {0x3110, F::StageScaled},
        {0x3143, F::StageScaled},      {0x321A, F::StageScaled},
        {0x6A86, F::StageScaled},      {0x4D76, F::BoxPausedStageScaled},
        {0x321B, F::Stepped},          {0x3342, F::Stepped},
        {0x5598, F::Stepped},          {0x6910, F::Stepped},
        {0x3060, F::SlowStepped},      {0x5580, F::SlowStepped},
        {0x5345, F::Product5345},      {0x3020, F::Default},
        {0x4D10, F::Default},          {0x5310, F::Default},
        {0x3141, F::Default},          {0x321C, F::StageScaled},
        {0x0000, F::Default},          {0xFFFF, F::Default},
    };
    for (const auto& c : cases) EXPECT_EQ(updateProgressFamilyOf(c.code), c.family) << std::hex << c.code;

    // The published sizes of the two long lists.
    int stageScaled = 0, stepped = 0;
    // Walks the whole 16-bit code range, so a code added to or dropped from either list changes
    // its count. Exchanging one code for another keeps the count and can only be caught by the
    // table above.
    for (int32_t code = 0; code <= 0xFFFF; ++code) {
        stageScaled += updateProgressFamilyOf(code) == F::StageScaled;
        stepped += updateProgressFamilyOf(code) == F::Stepped;
    }
    EXPECT_EQ(stageScaled, 132);
    EXPECT_EQ(stepped, 117);
}

// p after `ticks` ticks of stage s, entered with t = 0 (as the worker does).
int32_t afterTicks(int32_t target, int32_t stage, int ticks, int32_t p = 0, bool box = false) {
    // Fields and state are new for each call, so no row inherits a timer count or step counter
    // from the row before it.
    UpdateProgressFields f;
    f.addUpdateProcessed = stage;
    f.updateProcessed = p;
    f.openedMessageBox = box;
    UpdateProgressState state;
    for (int i = 0; i < ticks; ++i) advanceUpdateProgress(target, f, state);
    return f.updateProcessed;
}

TEST(UpdateProgressStageBased, PercentAfterTicks) {
    struct Case {
        const char* name;
        int32_t target;
        int32_t stage;
        int ticks;
        int32_t expected;
    };
    // Rows come in pairs around a change because the divisions drop remainders. Stage-scaled at
    // 494 ticks gives 494 / 5 = 98, 98 * 82 / 100 = 80 and 4 + 80 = 84; one tick later 99 * 82 /
    // 100 = 81 gives the cap of 85.
    const Case cases[] = {
        {"two-module stage 4, first tick", kTwoModule, 4, 1, 4},
        {"two-module stage 4, fourth tick", kTwoModule, 4, 4, 4},
        {"two-module stage 4, fifth tick", kTwoModule, 4, 5, 5},
        {"two-module stage 4 before its cap", kTwoModule, 4, 242, 84},
        {"two-module stage 4 at its cap", kTwoModule, 4, 243, 85},
        {"two-module stage 4 long after", kTwoModule, 4, 3000, 85},
        {"preliminary stage 4 before its cap", kPreliminary, 4, 890, 84},
        {"preliminary stage 4 at its cap", kPreliminary, 4, 891, 85},
        {"6043 stage 4 before its cap", 0x6043, 4, 593, 84},
        {"6043 stage 4 at its cap", 0x6043, 4, 594, 85},
        {"stage-scaled stage 4 before its cap", kStageScaled, 4, 494, 84},
        {"stage-scaled stage 4 at its cap", kStageScaled, 4, 495, 85},
        {"two-module stage 86 first tick", kTwoModule, 86, 1, 86},
        {"two-module stage 86 before 99", kTwoModule, 86, 37, 98},
        {"two-module stage 86 at 99", kTwoModule, 86, 38, 99},
        {"stage-scaled stage 86 before 99", kStageScaled, 86, 30, 98},
        {"stage-scaled stage 86 at 99", kStageScaled, 86, 31, 99},
        {"stage-scaled stage 86 never above 99", kStageScaled, 86, 5000, 99},
        {"6043 stage 86 stays at 86", 0x6043, 86, 1, 86},
        {"6043 stage 86 stays at 86 later", 0x6043, 86, 400, 86},
        {"early stages shown as such", kTwoModule, 2, 3, 2},
        {"stage 0 clears the bar", kStageScaled, 0, 1, 0},
        {"late steps change nothing", kStageScaled, 90, 10, 57},
        {"stage 98 changes nothing", kTwoModule, 98, 10, 57},
    };
    for (const auto& c : cases) {
        // Starting at 57 tells two outcomes apart: stages that compute the percent overwrite it,
        // even downwards to 4 or 0, while stages that leave the bar alone still read 57.
        EXPECT_EQ(afterTicks(c.target, c.stage, c.ticks, 57), c.expected) << c.name;
    }
}

TEST(UpdateProgressStageBased, Stage99ShowsNinetyNineAndMovesTheStageOn) {
    UpdateProgressFields f;
    f.addUpdateProcessed = 99;
    f.updateProcessed = 90;
    UpdateProgressState state;
    advanceUpdateProgress(kStageScaled, f, state);
    EXPECT_EQ(f.updateProcessed, 99);
    EXPECT_EQ(f.addUpdateProcessed, 100);
    // The stage is now 100, where ticks leave the percent as it is. Without that move, a later
    // tick at stage 99 would pull the worker's 100 back to 99.
    for (int i = 0; i < 5; ++i) advanceUpdateProgress(kStageScaled, f, state);
    EXPECT_EQ(f.updateProcessed, 99);
    f.updateProcessed = 100;  // the worker's success
    advanceUpdateProgress(kStageScaled, f, state);
    EXPECT_EQ(f.updateProcessed, 100);
}

TEST(UpdateProgressStageBased, BoxPausesOnlyTheBoxPausedFamily) {
    for (int32_t target : {kBoxPaused, kStageScaled}) {
        UpdateProgressFields f;
        f.addUpdateProcessed = 4;
        f.updateTimerProcessed = 50;
        f.updateProcessed = 12;
        f.openedMessageBox = true;
        UpdateProgressState state;
        advanceUpdateProgress(target, f, state);
        // The percent is 12 for both 50 and 51 ticks, since each divided by 5 gives 10, so the
        // timer count is what separates the two families here.
        if (target == kBoxPaused) {
            EXPECT_EQ(f.updateTimerProcessed, 50);
            EXPECT_EQ(f.updateProcessed, 12);
        } else {
            EXPECT_EQ(f.updateTimerProcessed, 51);
            EXPECT_EQ(f.updateProcessed, 12);  // 4 + (51 / 5) * 82 / 100
        }
        // With the box closed the paused family goes on from 50 to 51; ticks that passed under the
        // box are not made up.
        f.openedMessageBox = false;
        advanceUpdateProgress(target, f, state);
        EXPECT_EQ(f.updateTimerProcessed, target == kBoxPaused ? 51 : 52);
    }
}

TEST(UpdateProgressStageBased, ExtremeTickCountsStayInRange) {
    // INT32_MAX is one increment away from signed overflow, which is undefined in C++, and a
    // negative count must not pull the percent below the stage's starting value.
    for (int32_t t : {INT32_MAX, INT32_MAX - 1, -5, INT32_MIN}) {
        for (int32_t stage : {4, 86}) {
            UpdateProgressFields f;
            f.addUpdateProcessed = stage;
            f.updateTimerProcessed = t;
            UpdateProgressState state;
            advanceUpdateProgress(kTwoModule, f, state);
            EXPECT_GE(f.updateProcessed, stage == 4 ? 4 : 86) << t;
            EXPECT_LE(f.updateProcessed, stage == 4 ? 85 : 99) << t;
        }
    }
}

TEST(UpdateProgressStepped, OnePercentEverySixthTickUpToTheStage) {
    UpdateProgressFields f;
    f.addUpdateProcessed = 20;
    f.updateProcessed = 10;
    UpdateProgressState state;
    std::vector<int32_t> seen;
    for (int i = 0; i < 13; ++i) {
        advanceUpdateProgress(kStepped, f, state);
        seen.push_back(f.updateProcessed);
    }
    // The counter starts at zero, so the first rise comes on the sixth tick and the second on the
    // twelfth.
    EXPECT_EQ(seen, (std::vector<int32_t>{10, 10, 10, 10, 10, 11, 11, 11, 11, 11, 11, 12, 12}));

    f.updateProcessed = 20;  // p equal to the stage stands still
    for (int i = 0; i < 12; ++i) advanceUpdateProgress(kStepped, f, state);
    EXPECT_EQ(f.updateProcessed, 20);
}

TEST(UpdateProgressStepped, FromMinusOneBoxOrNoBox) {
    for (bool box : {false, true}) {
        UpdateProgressFields f;
        f.addUpdateProcessed = 50;
        f.updateProcessed = -1;
        f.openedMessageBox = box;
        UpdateProgressState state;
        advanceUpdateProgress(kStepped, f, state);
        EXPECT_EQ(f.updateProcessed, 0);
        advanceUpdateProgress(kStepped, f, state);
        EXPECT_EQ(f.updateProcessed, 1);
        // Any 30 ticks in a row hold five sixth ticks, wherever the counter stands, so the open
        // bar goes from 1 to 6. The box does not stop the first two ticks from -1 to 1, only the
        // steps after them.
        for (int i = 0; i < 30; ++i) advanceUpdateProgress(kStepped, f, state);
        EXPECT_EQ(f.updateProcessed, box ? 1 : 6);  // a box freezes the bar
    }
}

TEST(UpdateProgressStepped, CounterCarriesOverBetweenRuns) {
    UpdateProgressState state;
    UpdateProgressFields f;
    f.addUpdateProcessed = 50;
    f.updateProcessed = 5;
    for (int i = 0; i < 4; ++i) advanceUpdateProgress(kStepped, f, state);
    EXPECT_EQ(state.steppedTicks, 4);
    UpdateProgressFields next;  // a new run keeps the counter
    next.addUpdateProcessed = 50;
    next.updateProcessed = 5;
    advanceUpdateProgress(kStepped, next, state);
    // Four ticks from the first run and two from this one make six, so the bar moves after just
    // two ticks of the new run.
    advanceUpdateProgress(kStepped, next, state);
    EXPECT_EQ(next.updateProcessed, 6);
    // Equal addresses show that the accessor hands out one lasting object, which is what lets the
    // counter outlive a run.
    EXPECT_EQ(&updateProgressState(), &updateProgressState());
}

TEST(UpdateProgressSlowStepped, PublishedSequenceFromOne) {
    UpdateProgressFields f;
    f.addUpdateProcessed = 100;
    f.updateProcessed = 1;
    UpdateProgressState state;
    // tick at which p first reaches 2, 3, ... 10
    const std::vector<int> expected = {3, 5, 9, 13, 16, 18, 21, 23, 27};
    std::vector<int> reached;
    int32_t last = f.updateProcessed;
    for (int tick = 1; tick <= 27; ++tick) {
        advanceUpdateProgress(kSlowStepped, f, state);
        // Records the tick of a change, not its size. Nine recorded ticks together with the final
        // 10 show that a rising bar went up by one each time.
        if (f.updateProcessed != last) reached.push_back(tick);
        last = f.updateProcessed;
    }
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(f.updateProcessed, 10);
}

TEST(UpdateProgressSlowStepped, BoxAndStageHoldTheBar) {
    UpdateProgressFields f;
    f.addUpdateProcessed = 100;
    f.updateProcessed = 1;
    f.openedMessageBox = true;
    UpdateProgressState state;
    for (int i = 0; i < 10; ++i) advanceUpdateProgress(kSlowStepped, f, state);
    EXPECT_EQ(f.updateProcessed, 1);
    // The box holds back the step flags as well as the percent, so the slow sequence has not
    // started when the box closes.
    EXPECT_FALSE(state.slowStep1);
    f.openedMessageBox = false;
    // The percent has already reached stage 1, so it waits although no box is open. Set to 0
    // below, it is under the stage again and rises on the very next tick.
    f.addUpdateProcessed = 1;
    for (int i = 0; i < 10; ++i) advanceUpdateProgress(kSlowStepped, f, state);
    EXPECT_EQ(f.updateProcessed, 1);
    f.updateProcessed = 0;
    advanceUpdateProgress(kSlowStepped, f, state);
    EXPECT_EQ(f.updateProcessed, 1);
}

// Stage 0 and an open box would hold other families, but here the bar gains one percent per tick
// and stops at 95. The last check starts at -1 and runs 200 ticks, well past the 96 steps needed.
TEST(UpdateProgress5345, CountsToNinetyFiveWhateverHappens) {
    UpdateProgressFields f;
    f.addUpdateProcessed = 0;
    f.updateProcessed = 90;
    f.openedMessageBox = true;
    UpdateProgressState state;
    advanceUpdateProgress(0x5345, f, state);
    EXPECT_EQ(f.updateProcessed, 91);
    for (int i = 0; i < 20; ++i) advanceUpdateProgress(0x5345, f, state);
    EXPECT_EQ(f.updateProcessed, 95);
    EXPECT_EQ(afterTicks(0x5345, 4, 200, -1), 95);
}

TEST(UpdateProgressDefault, FollowsTheStageOrTheTimedPhase) {
    struct Case {
        const char* name;
        UpdateProgressFields start;
        int ticks;
        int32_t p;
        int32_t T;
    };
    // In this family t is the percent at which the timed phase starts, not a tick count as in the
    // stage-based families; P is the span and T the ticks spent in the phase.
    auto fields = [](int32_t s, int32_t p, int32_t t, int32_t P, int32_t T, bool box) {
        UpdateProgressFields f;
        f.addUpdateProcessed = s;
        f.updateProcessed = p;
        f.updateTimerProcessed = t;
        f.updateTimerPercentToProcess = P;
        f.updateTimerProcessTime = T;
        f.openedMessageBox = box;
        return f;
    };
    // The timed rows fit t + T * P / 62 in whole numbers: 20 + 1 * 79 / 62 = 21, 20 + 62 * 79 / 62
    // = 99 and 30 + 31 * 60 / 62 = 60. T stops at 62, a negative T counts again from zero, and a
    // nonzero stage leaves T untouched.
    const Case cases[] = {
        {"up to the stage", fields(2, 0, 0, 0, 0, false), 5, 2, 0},
        {"stage wins over a timed phase", fields(4, 1, 0, 50, 0, false), 1, 2, 0},
        {"nothing to follow", fields(0, 37, 0, 0, 0, false), 10, 37, 0},
        {"timed phase, first tick", fields(0, 20, 20, 79, 0, false), 1, 21, 1},
        {"timed phase, last tick", fields(0, 20, 20, 79, 0, false), 62, 99, 62},
        {"timed phase holds", fields(0, 20, 20, 79, 0, false), 100, 99, 62},
        {"timed phase of 0x5310's span", fields(0, 30, 30, 60, 0, false), 31, 60, 31},
        {"box freezes the stage", fields(4, 1, 0, 0, 0, true), 5, 1, 0},
        {"box freezes the timed phase", fields(0, 20, 20, 79, 10, true), 5, 20, 10},
        {"timed phase from a stray count", fields(0, 0, 10, 62, -40, false), 1, 11, 1},
    };
    for (const auto& c : cases) {
        UpdateProgressFields f = c.start;
        UpdateProgressState state;
        for (int i = 0; i < c.ticks; ++i) advanceUpdateProgress(kDefault, f, state);
        EXPECT_EQ(f.updateProcessed, c.p) << c.name;
        EXPECT_EQ(f.updateTimerProcessTime, c.T) << c.name;
    }
}

}  // namespace
}  // namespace vl
