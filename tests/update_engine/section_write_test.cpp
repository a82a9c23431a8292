// The frame's section write with the 1023-byte report, driven on its own
// against a simulated block writer: the bytes of every report in both report
// forms, how a section is cut into chunks and which command ends it, the
// optional loader, reopen and update result, and the step each fault names.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "update/engine/update_worker.h"
#include "update_run_fixture.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;

struct SectionWrite : ::testing::Test {
    void SetUp() override {
        r.prepare(0x5623, kModeFirmwareRestore);
        r.unit->takesLastChunkCommand = true;
        image = r.writeImage(0x5623, {SectionSpec(pattern(100, 1), 0, 1)});
        worker = writingWorker(limits);
        ASSERT_EQ(worker->phase(), RunPhase::Writing);
    }
    void TearDown() override { bt_hid_close(); }

    // A worker brought to its writing phase by the frame's own steps (a
    // restore: no backup), the headset open: the section write is a write step.
    std::unique_ptr<UpdateWorker> writingWorker(const UpdateWorkerLimits& l) {
        auto w = std::make_unique<UpdateWorker>(r.app, r.shared, image.string(), nullptr, l);
        EXPECT_TRUE(w->openAndIdentify());
        EXPECT_TRUE(w->loadImage());
        w->enterWriting();
        r.shared.setStatus({});  // the write entry's line: what follows must add none
        return w;
    }
    SectionWriteResult write(uint32_t id, const std::vector<uint8_t>& data, const SectionWriteOptions& options) {
        return worker->writeSection(id, data, options);
    }
    std::vector<vl::sim::HidSimRequest> writes() const { return r.unit->writes(); }

    vl::LinkSession session;  // the frame's step runs inside the worker's session
    UpdateRun r;
    UpdateWorkerLimits limits{};
    std::filesystem::path image;
    std::unique_ptr<UpdateWorker> worker;
};

// Every byte from `from` on is zero.
::testing::AssertionResult zeroFrom(const std::vector<uint8_t>& report, std::size_t from) {
    for (std::size_t i = from; i < report.size(); ++i)
        if (report[i] != 0) return ::testing::AssertionFailure() << "byte " << i << " is " << int(report[i]);
    return ::testing::AssertionSuccess();
}

TEST_F(SectionWrite, ClearedFormEndsWithTheLastChunkCommandAndLeavesNoStaleBytes) {
    const auto data = pattern(2500, 3);
    SectionWriteOptions o;  // cleared, erase with the id, 0x0E, loader
    const SectionWriteResult result = write(0x1A3, data, o);
    ASSERT_TRUE(result.ok()) << sectionWriteStepName(result.failed);
    EXPECT_EQ(result.written, data.size());

    const auto w = writes();
    ASSERT_EQ(w.size(), 6u);
    EXPECT_EQ(r.commands(), (std::vector<int>{cmd::kErase, cmd::kWriteChunk, cmd::kWriteChunk, cmd::kWriteLastChunk,
                                              cmd::kVerify, cmd::kStartLoader}));
    for (const auto& q : w) {
        ASSERT_EQ(q.bytes.size(), kBtHidCommandReportSize);
        EXPECT_EQ(q.bytes[0], kBtHidReportId);
    }
    // Erase: the id's low byte, nothing else.
    EXPECT_EQ(w[0].bytes[2], 0xA3);
    EXPECT_TRUE(zeroFrom(w[0].bytes, 3));
    // Chunks: length most significant byte first, the data, then zeros even
    // where the previous chunk had data.
    const std::size_t lengths[] = {1019, 1019, 462};
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto& b = w[std::size_t(1 + k)].bytes;
        EXPECT_EQ(std::size_t(b[2]) << 8 | b[3], lengths[k]);
        EXPECT_TRUE(std::equal(b.begin() + 4, b.begin() + 4 + long(lengths[k]), data.begin() + long(at)));
        EXPECT_TRUE(zeroFrom(b, 4 + lengths[k]));
        at += lengths[k];
    }
    // Verify and loader: byte 2 = 0 and nothing else.
    EXPECT_TRUE(zeroFrom(w[4].bytes, 2));
    EXPECT_TRUE(zeroFrom(w[5].bytes, 2));
    // The headset took the section whole, ended by 0x0E, and was started.
    EXPECT_EQ(r.unit->flash().at(0xA3), data);
    EXPECT_EQ(r.unit->badChunks(), 0);
    EXPECT_EQ(r.unit->badVerifies(), 0);
    EXPECT_EQ(r.unit->loaderSelectors(), std::vector<uint8_t>{0});
    // The step writes no status line: the caller writes its own.
    EXPECT_EQ(r.shared.status()[0], "");
}

TEST_F(SectionWrite, KeptFormLeavesEarlierBytesAndTheLastLengthInTheVerify) {
    r.unit->takesLastChunkCommand = false;
    const auto data = pattern(2500, 4);
    SectionWriteOptions o;
    o.report = SectionReport::Kept;
    o.eraseWithSectionId = false;
    o.lastChunkCommand = cmd::kWriteChunk;
    o.startLoader = false;
    ASSERT_TRUE(write(7, data, o).ok());

    const auto w = writes();
    EXPECT_EQ(r.commands(),
              (std::vector<int>{cmd::kErase, cmd::kWriteChunk, cmd::kWriteChunk, cmd::kWriteChunk, cmd::kVerify}));
    EXPECT_EQ(w[0].bytes[2], 0);
    // Beyond the short last chunk the report still holds the second chunk's data.
    const auto& last = w[3].bytes;
    EXPECT_EQ(std::size_t(last[2]) << 8 | last[3], 462u);
    EXPECT_TRUE(std::equal(last.begin() + 4 + 462, last.begin() + 4 + 1019, data.begin() + 1019 + 462));
    // The verify keeps bytes 2-3 (the last length) and the data behind them.
    EXPECT_EQ(w[4].bytes[2], 0x01);
    EXPECT_EQ(w[4].bytes[3], 0xCE);
    EXPECT_TRUE(std::equal(w[4].bytes.begin() + 4, w[4].bytes.end(), last.begin() + 4));
    EXPECT_EQ(r.unit->flash().at(0), data);
    EXPECT_EQ(r.unit->loaderStarts(), 0);
}

TEST_F(SectionWrite, ChunkBoundaries) {
    const struct {
        std::size_t length;
        std::vector<int> commands;
    } cases[] = {
        {0, {cmd::kErase, cmd::kVerify}},
        {1, {cmd::kErase, cmd::kWriteLastChunk, cmd::kVerify}},
        {1019, {cmd::kErase, cmd::kWriteLastChunk, cmd::kVerify}},
        {1020, {cmd::kErase, cmd::kWriteChunk, cmd::kWriteLastChunk, cmd::kVerify}},
        {2038, {cmd::kErase, cmd::kWriteChunk, cmd::kWriteLastChunk, cmd::kVerify}},
    };
    SectionWriteOptions o;
    o.startLoader = false;
    uint32_t id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        r.unit->clearRequests();
        const auto data = pattern(c.length, uint8_t(id));
        const SectionWriteResult result = write(id, data, o);
        ASSERT_TRUE(result.ok()) << sectionWriteStepName(result.failed);
        EXPECT_EQ(r.commands(), c.commands);
        EXPECT_EQ(r.unit->flash().at(uint8_t(id)), data);
        ++id;
    }
    EXPECT_EQ(r.unit->chunkLengths(), (std::vector<size_t>{1, 1019, 1019, 1, 1019, 1019}));
}

// Where asked, the headset is awaited after its loader and the update result
// is read from the headset that came back.
TEST_F(SectionWrite, ReopenWaitThenUpdateResult) {
    SectionWriteOptions o;
    o.reopenAndReadResult = true;
    const uint64_t start = vl::clock().nowMs();
    ASSERT_TRUE(write(2, pattern(100, 9), o).ok());
    const auto w = writes();
    ASSERT_EQ(w.back().command, cmd::kUpdateResult);
    const auto loader = w[w.size() - 2];
    ASSERT_EQ(loader.command, cmd::kStartLoader);
    // Six seconds at least, and after the headset's restart.
    EXPECT_GE(w.back().timeMs, loader.timeMs + 6000);
    EXPECT_GE(w.back().timeMs, loader.timeMs + r.unit->rebootMs);
    EXPECT_LT(vl::clock().nowMs() - start, 30'000u);
    EXPECT_EQ(r.hub.openHandles(), 1) << "the headset stays open for the caller";
}

struct FaultCase {
    const char* name;
    std::function<void(vl::sim::SingleModuleHeadset&)> arm;
    SectionWriteStep step;
    int lastCommand;      // the last command that reached the headset
    std::size_t written;  // data bytes taken before the fault
    bool verified;        // the headset holds the section verified
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SectionWriteFault : public SectionWrite, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SectionWriteFault, NamesTheStepAndSendsNothingAfterIt) {
    const FaultCase& tc = GetParam();
    tc.arm(*r.unit);
    SectionWriteOptions o;
    o.reopenAndReadResult = true;
    limits.reopenMs = 30'000;
    const auto bounded = writingWorker(limits);
    const uint64_t start = vl::clock().nowMs();
    const SectionWriteResult result = bounded->writeSection(3, pattern(2100, 5), o);
    EXPECT_EQ(result.failed, tc.step) << sectionWriteStepName(result.failed);
    EXPECT_EQ(result.written, tc.written);
    ASSERT_FALSE(r.commands().empty());
    EXPECT_EQ(r.commands().back(), tc.lastCommand);
    EXPECT_EQ(!r.unit->flash().empty(), tc.verified);
    EXPECT_EQ(r.unit->loaderOnUnverified(), 0);
    EXPECT_EQ(r.shared.status()[0], "");
    // Bounded on the virtual clock (the link's reply bound, or the reopen bound).
    EXPECT_LT(vl::clock().nowMs() - start, 120'000u);
}

const FaultCase kFaults[] = {
    {"EraseUnanswered", [](auto& u) { u.unplugAtCommand(cmd::kErase); }, SectionWriteStep::Erase, cmd::kErase, 0,
     false},
    {"ChunkNotTaken",
     [](auto& u) {
         u.onCommand = [&u](const vl::sim::HidSimRequest& q) {
             if (q.command == cmd::kErase) u.injectFault(vl::sim::HidFault::FailWrite, 1);
         };
     },
     SectionWriteStep::ChunkSend, cmd::kWriteChunk, 0, false},
    {"LastChunkUnanswered", [](auto& u) { u.unplugAtCommand(cmd::kWriteLastChunk); }, SectionWriteStep::ChunkStatus,
     cmd::kWriteLastChunk, 2038, false},
    {"VerifyRefused", [](auto& u) { u.verifyFailAt = 0; }, SectionWriteStep::Verify, cmd::kVerify, 2100, false},
    {"LoaderUnanswered", [](auto& u) { u.unplugAtCommand(cmd::kStartLoader); }, SectionWriteStep::Loader,
     cmd::kStartLoader, 2100, true},
    {"NeverBack", [](auto& u) { u.neverReturn = true; }, SectionWriteStep::Reopen, cmd::kStartLoader, 2100, true},
    {"ResultUnanswered", [](auto& u) { u.unplugAtCommand(cmd::kUpdateResult); }, SectionWriteStep::UpdateResult,
     cmd::kUpdateResult, 2100, true},
};

INSTANTIATE_TEST_SUITE_P(Faults, SectionWriteFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
