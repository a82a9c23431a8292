// The download-mode entry update run whole against a simulated single-module
// headset that writes its flash only in its download mode: command 0x0E
// restarts it there under its own product code, and the single-module steps
// follow over every block, with no box at any point.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/texts/controller_texts.h"
#include "link/hid_catalogue.h"
#include "sim/update_download_mode.h"
#include "update_run_fixture.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;
using vl::sim::DownloadEntryHeadset;

// One record per HID command, taken after the headset has handled it, so downloadMode is the state
// the command left behind, not the one it met.
struct EntrySample {
    int command;
    int stage;
    bool flagged;  // openedMessageBox
    bool downloadMode;
};

// Kept apart from the gtest fixture so that the looped cases can build a fresh run for each case,
// while the TEST_F below inherits the same helpers.
struct DownloadEntryRun : UpdateRun {
    void prepareHeadset(uint16_t c, int mode = kModeFirmwareUpdate) {
        headset = std::make_shared<DownloadEntryHeadset>(c);
        prepare(c, mode, headset);
        // The handler in place is copied into the capture before the assignment replaces it, and
        // it runs first, so whatever it does is done before the sample is taken. The lambda holds
        // this, so a prepared run must not be copied or moved.
        headset->onCommand = [this, first = headset->onCommand](const vl::sim::HidSimRequest& r) {
            first(r);
            entrySamples.push_back({r.command, shared.addUpdateProcessed.load(), shared.openedMessageBox.load(),
                                    headset->inDownloadMode()});
        };
    }
    // Four blocks: the loader block first, and blocks past index 2 (which the
    // single-module camera products never send) to show all are written.
    std::vector<SectionSpec> fourBlocks() const {
        // Each block is data, type and id. The types repeat (0, 1, 2, 1) while the ids differ,
        // because the flash is compared by id.
        return {SectionSpec(pattern(1019, 1), 0, 0x11), SectionSpec(pattern(3000, 2), 1, 0x22),
                SectionSpec(pattern(40, 3), 2, 0x33), SectionSpec(pattern(2048, 4), 1, 0x44)};
    }
    void expectFlashEquals(const std::vector<SectionSpec>& blocks) {
        // The whole map is compared, so a missing block, an extra one or a changed byte fails. Ids
        // must be unique within the image: with a duplicate the later block would replace the
        // earlier one here.
        std::map<uint8_t, std::vector<uint8_t>> expected;
        for (const auto& b : blocks) expected[uint8_t(b.id)] = b.data;
        EXPECT_EQ(unit->flash(), expected);
    }
    // Erase commands are not ruled out, since a headset that ignored the switch still receives and
    // refuses them; what counts is empty flash and no loader start.
    void expectNothingWritten() {
        EXPECT_TRUE(unit->flash().empty());
        EXPECT_EQ(count(cmd::kStartLoader), 0);
    }
    // Holds for success and failure alike: whatever the result, the run must end with the flag
    // lowered again, although it is raised while the ready flag is awaited, and with every HID
    // handle closed.
    void expectFinished(int result) {
        EXPECT_TRUE(shared.updateFinished.load());
        EXPECT_EQ(shared.updateRestoreError.load(), result) << status()[0];
        EXPECT_FALSE(shared.openedMessageBox.load());
        EXPECT_TRUE(app.boxCalls().empty()) << "a box was shown";
        EXPECT_EQ(hub.openHandles(), 0);
    }

    std::shared_ptr<DownloadEntryHeadset> headset;
    std::vector<EntrySample> entrySamples;
};

struct DownloadModeEntryUpdate : ::testing::Test, DownloadEntryRun {};

TEST_F(DownloadModeEntryUpdate, HeadsetIsSwitchedThenEveryBlockWrittenWithoutABox) {
    prepareHeadset(0x6014);
    const auto blocks = fourBlocks();
    run(writeImage(0x6014, blocks));

    expectFinished(kUpdateSuccess);
    EXPECT_EQ(shared.addUpdateProcessed.load(), kStageSingleModuleDone);
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    expectFlashEquals(blocks);
    // The erase order must be the order of the blocks in the image, which the flash map cannot
    // show because it sorts by id.
    EXPECT_EQ(unit->eraseOrder(), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(headset->entryCommands(), 1);
    EXPECT_EQ(headset->refusedOutsideDownloadMode(), 0);
    EXPECT_EQ(unit->loaderStarts(), 1);
    EXPECT_FALSE(headset->inDownloadMode()) << "the loader restarts it in normal mode";

    // The switch comes first; the version check is asked in download mode.
    const auto c = commands();
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[0], cmd::kEnterDownloadMode);
    EXPECT_EQ(c[1], cmd::kVersion);
    ASSERT_GE(entrySamples.size(), 2u);
    // The headset has taken 0x0E but has not restarted yet when this sample is made; by the next
    // command, the version check, it has.
    EXPECT_FALSE(entrySamples[0].downloadMode);
    EXPECT_TRUE(entrySamples[1].downloadMode);

    // The ready flag is awaited with the flag set (no box), the blocks at stage 98.
    int readyPolls = 0;
    for (const auto& s : entrySamples) {
        if (s.command == cmd::kButtonState) {
            ++readyPolls;
            EXPECT_TRUE(s.flagged);
        }
        if (s.command == cmd::kErase) {
            EXPECT_EQ(s.stage, kStageSingleModuleWriting);
            EXPECT_FALSE(s.flagged);
        }
    }
    // The polls that find the flag unset are followed by one that finds it set: a readyAfterPolls
    // of 2 would give 3 polls.
    EXPECT_EQ(readyPolls, headset->readyAfterPolls + 1);
    const auto firstErase =
        std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.command == cmd::kErase; });
    // The settings backup has to be on disk before the first erase, not merely by the end of the
    // run.
    ASSERT_NE(firstErase, samples.end());
    EXPECT_TRUE(firstErase->backupExists);
}

// How the headset answers the switch, and what decides the run.
TEST(DownloadModeEntryCases, SwitchAndIdentity) {
    // The arrange step runs after prepareHeadset, so it can override what the preparation set up,
    // including the widened open set.
    struct Case {
        const char* name;
        std::function<void(DownloadEntryRun&)> arrange;
        int result;
        std::string reason;  // of the last line; empty: success
        bool written;
        int entries = 1;  // 0x0E commands the headset got
    };
    const std::string notRecognized(TavkTexts::tavk_string_not_recognized_device_in(0));
    // A wrong identity or a late return ends as not recognized, before any write. A headset that
    // ignores the command still passes the identity check, so that run gets as far as the erase
    // and fails there. In the last case the link never opens, hence 0 entry commands.
    const std::vector<Case> cases = {
        {"no answer to 0x0E, found again after 3 s", [](auto& r) { r.headset->answersEntry = false; }, kUpdateSuccess,
         "", true},
        {"back as another product", [](auto& r) { r.headset->downloadModeCode = 0x6016; }, kUpdateNotRecognized,
         notRecognized, false},
        {"another version in download mode", [](auto& r) { r.headset->version[1] = 4; }, kUpdateNotRecognized,
         notRecognized, false},
        {"not back within the pause", [](auto& r) { r.headset->entryMs = 60'000; }, kUpdateNotRecognized, notRecognized,
         false},
        // Answered but not switched: the headset refuses every erase.
        {"command ignored", [](auto& r) { r.headset->entersDownloadMode = false; }, kUpdateFailed, "Cannot get status",
         false},
        {"the link's general open admits none of these products", [](auto&) { resetHidOpenCodes(); },
         kUpdateNotRecognized, notRecognized, false, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        DownloadEntryRun r;
        r.prepareHeadset(0x5410);
        tc.arrange(r);
        r.run(r.writeImage(0x5410, r.fourBlocks()));
        r.expectFinished(tc.result);
        if (tc.written) {
            r.expectFlashEquals(r.fourBlocks());
        } else {
            r.expectNothingWritten();
            EXPECT_EQ(r.status()[0], r.englishFailure(tc.reason));
        }
        // The switch is sent once and not repeated, even when it gets no answer.
        EXPECT_EQ(r.headset->entryCommands(), tc.entries);
    }
}

TEST(DownloadModeEntryCases, RestoreAndImagesWithoutALoaderBlock) {
    struct Case {
        const char* name;
        int mode;
        std::vector<SectionSpec> blocks;
        int loaders;
    };
    // The loader is started only for an image with a type 0 block; without one the run still
    // succeeds, with 0 loader starts.
    const std::vector<Case> cases = {
        {"restore: no backup", kModeFirmwareRestore, {SectionSpec(pattern(500, 1), 0, 1)}, 1},
        {"no type 0 block",
         kModeFirmwareUpdate,
         {SectionSpec(pattern(500, 1), 1, 1), SectionSpec(pattern(9, 2), 2, 2)},
         0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        DownloadEntryRun r;
        r.prepareHeadset(0x6036, tc.mode);
        r.run(r.writeImage(0x6036, tc.blocks));
        r.expectFinished(kUpdateSuccess);
        r.expectFlashEquals(tc.blocks);
        EXPECT_EQ(r.unit->loaderStarts(), tc.loaders);
        EXPECT_GE(r.headset->readyPolls(), 1) << "the ready flag is awaited either way";
        // Only the update mode leaves a backup file; a restore must not create one.
        EXPECT_EQ(std::filesystem::exists(r.backupPath()), tc.mode == kModeFirmwareUpdate);
    }
}

// The waits the procedure leaves open are bounded; the link is closed at the end.
TEST(DownloadModeEntryCases, WaitsAreBounded) {
    struct Case {
        const char* name;
        std::function<void(DownloadEntryRun&, UpdateWorkerLimits&)> arrange;
        int loaders;
        uint64_t atMostMs;
    };
    // Each bound adds up the waits on the way plus a margin: 83,000 ms for the first case, 203,000
    // ms for the second. The limit that a case sets appears in its sum, so change both together.
    const std::vector<Case> cases = {
        {"ready flag never set",
         [](auto& r, auto& l) {
             r.headset->readyAfterPolls = 1'000'000;
             l.readyFlagMs = 40'000;
         },
         0, 3'000 + 5'000 + 5'000 + 40'000 + 30'000},
        {"headset never back after its loader",
         [](auto& r, auto& l) {
             r.headset->neverReturn = true;
             l.reopenMs = 100'000;
         },
         1, 3'000 + 5'000 + 5'000 + 60'000 + 100'000 + 30'000},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        DownloadEntryRun r;
        r.prepareHeadset(0x6018);
        UpdateWorkerLimits limits;
        tc.arrange(r, limits);
        const uint64_t start = r.clock->nowMs();
        r.run(r.writeImage(0x6018, r.fourBlocks()), limits);
        r.expectFinished(kUpdateFailed);
        // Both cases end with the same message, so the loader count is what shows where the run
        // stopped: before the loader (0) or after it (1).
        EXPECT_EQ(r.status()[0], r.englishFailure("Cannot get status"));
        EXPECT_EQ(r.unit->loaderStarts(), tc.loaders);
        EXPECT_LT(r.clock->nowMs() - start, tc.atMostMs);
    }
}

}  // namespace
}  // namespace vl::test
