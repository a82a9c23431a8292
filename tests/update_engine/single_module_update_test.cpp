// The single-module update run whole: what reaches the headset's flash, the
// order of backup and first write, the stages and percentages the page's
// timer reads, the ending of each product group, and the faults that must
// stop the run before (or while) firmware is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "config/data_paths.h"
#include "core/texts/controller_texts.h"
#include "link/hid_catalogue.h"
#include "record/record_archive.h"
#include "update/engine/procedure_single_module.h"
#include "update/engine/update_procedure_table.h"
#include "update_run_fixture.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;

struct SingleModuleRun : UpdateRun {
    // Three blocks: the loader block (type 0) of exactly one chunk, one of a
    // chunk and a byte, one of several chunks.
    std::vector<SectionSpec> threeBlocks() {
        return {SectionSpec(pattern(1019, 1), 0, 0x11), SectionSpec(pattern(1020, 2), 2, 0x22),
                SectionSpec(pattern(5000, 3), 1, 0x133)};
    }
    void expectFlashEquals(const std::vector<SectionSpec>& blocks) {
        const auto flash = unit->flash();
        ASSERT_EQ(flash.size(), blocks.size());
        for (const auto& b : blocks) {
            const auto it = flash.find(uint8_t(b.id & 0xFF));
            ASSERT_NE(it, flash.end()) << "block id " << b.id;
            EXPECT_EQ(it->second, b.data) << "block id " << b.id;
        }
    }
    void expectNothingWritten() {
        EXPECT_EQ(count(cmd::kErase), 0);
        EXPECT_EQ(count(cmd::kWriteChunk), 0);
        EXPECT_EQ(count(cmd::kStartLoader), 0);
        EXPECT_TRUE(unit->flash().empty());
    }
    void expectFinished(int result) {
        EXPECT_TRUE(shared.updateFinished.load());
        EXPECT_EQ(shared.updateRestoreError.load(), result);
        EXPECT_FALSE(shared.openedMessageBox.load());
        EXPECT_EQ(app.messageBoxStatus(), 0) << "a box left open at the end";
    }
};

struct SingleModuleUpdate : ::testing::Test, SingleModuleRun {};

TEST_F(SingleModuleUpdate, BoxedUpdateWritesTheImageAfterTheBackupAndWaitsForTheReturn) {
    prepare(0x5623);
    const auto blocks = threeBlocks();
    run(writeImage(0x5623, blocks));

    expectFinished(kUpdateSuccess);
    EXPECT_EQ(shared.addUpdateProcessed.load(), kStageSingleModuleDone);
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    expectFlashEquals(blocks);
    EXPECT_EQ(unit->eraseOrder(), (std::vector<uint8_t>{0x11, 0x22, 0x33}));  // low byte of the id
    EXPECT_EQ(unit->chunkLengths(), (std::vector<size_t>{1019, 1019, 1, 1019, 1019, 1019, 1019, 924}));
    EXPECT_EQ(unit->badChunks(), 0);
    EXPECT_EQ(unit->loaderStarts(), 1);
    EXPECT_GE(unit->readyPolls(), unit->readyAfterPolls + 1);

    // The backup is there before the first erase, and holds the record.
    const auto firstErase =
        std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.command == cmd::kErase; });
    ASSERT_NE(firstErase, samples.end());
    EXPECT_TRUE(firstErase->backupExists);
    const auto backup = unarchiveRecordFromFile(backupPath());
    ASSERT_TRUE(backup.ok());
    EXPECT_EQ(backup.record.deviceRecognized(), 0x5623);

    // Stage and percentage never go back.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        EXPECT_GE(samples[i].stage, samples[i - 1].stage) << "at command " << i;
        EXPECT_GE(samples[i].percent, samples[i - 1].percent) << "at command " << i;
    }
    EXPECT_EQ(firstErase->stage, kStageSingleModuleWriting);
    EXPECT_EQ(samples.front().stage, kStageStart);  // the version read

    // The power-cycle box: purpose 1, no buttons, taken down by the worker.
    const auto boxes = app.boxCalls();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().purpose, kPurposeInstruction);
    EXPECT_TRUE(boxes.front().okCaption.empty());
    EXPECT_TRUE(boxes.front().cancelCaption.empty());
    EXPECT_EQ(boxes.front().message, TavkTexts::getMessageBoxFirstButton(0x5623, 0).value_or(""));

    // Last lines: the processing status alone, in every language.
    const auto lines = status();
    for (int i = 0; i < kLanguageCount; ++i)
        EXPECT_EQ(lines[std::size_t(i)],
                  std::string(TavkTexts::tavk_status_processing_usb_in(kModeFirmwareUpdate, 0x5623, i).value_or("")));
}

TEST_F(SingleModuleUpdate, QuietRestoreMakesNoBackupShowsNoBoxAndSkipsTheReadyFlag) {
    prepare(0x6400, kModeFirmwareRestore);
    const auto blocks = threeBlocks();
    run(writeImage(0x6400, blocks));

    expectFinished(kUpdateSuccess);
    expectFlashEquals(blocks);
    EXPECT_FALSE(std::filesystem::exists(backupPath()));
    EXPECT_TRUE(app.boxCalls().empty());
    EXPECT_EQ(count(cmd::kButtonState), 0);
    EXPECT_EQ(unit->loaderStarts(), 1);
    // The restore's first line names the backup firmware.
    // (It is replaced later; the stages show the steps were taken in order.)
    std::vector<int> stages;
    for (const auto& s : samples)
        if (stages.empty() || stages.back() != s.stage) stages.push_back(s.stage);
    EXPECT_EQ(stages, (std::vector<int>{kStageStart, kStageSingleModuleWriting}));
}

TEST_F(SingleModuleUpdate, WaitOnlyProductPollsTheReadyFlagWithoutABox) {
    prepare(0x5320);
    unit->readyAfterPolls = 5;
    run(writeImage(0x5320, threeBlocks()));
    expectFinished(kUpdateSuccess);
    EXPECT_TRUE(app.boxCalls().empty());
    EXPECT_EQ(unit->readyPolls(), 6);
    // The loader command follows the ready flag.
    const auto c = commands();
    const auto ready = std::find(c.rbegin(), c.rend(), int(cmd::kButtonState));
    const auto loader = std::find(c.rbegin(), c.rend(), int(cmd::kStartLoader));
    EXPECT_LT(loader - c.rbegin(), ready - c.rbegin());
}

TEST(SingleModuleUpdateCases, ImagesWithoutALoaderBlockNeverStartTheLoader) {
    struct Case {
        const char* name;
        std::vector<SectionSpec> blocks;
        std::optional<int32_t> count;
        std::size_t written;
    };
    for (auto& tc :
         std::vector<Case>{{"no type 0", {SectionSpec(pattern(300, 4), 1, 1), SectionSpec({}, 2, 2)}, std::nullopt, 2},
                           {"no blocks", {}, std::nullopt, 0},
                           {"negative count", {SectionSpec(pattern(300, 4), 0, 1)}, -1, 0}}) {
        SCOPED_TRACE(tc.name);
        SingleModuleRun r;
        r.prepare(0x5623);
        r.run(r.writeImage(0x5623, tc.blocks, "image.img", tc.count));
        r.expectFinished(kUpdateSuccess);
        EXPECT_EQ(r.unit->loaderStarts(), 0);
        EXPECT_GE(r.unit->readyPolls(), 1);  // the boxed products still wait for the flag
        EXPECT_EQ(r.unit->flash().size(), tc.written);
        EXPECT_EQ(r.count(cmd::kWriteChunk), tc.written ? 1 : 0);  // a 0-length block sends no chunk
    }
}

// Faults before any write: the headset is not the one recognised, or the
// image is not fit. Nothing reaches the flash.
TEST(SingleModuleUpdateCases, RefusedHeadsetOrImageWritesNothing) {
    struct Case {
        const char* name;
        int result;
        std::string reason;
        std::function<void(SingleModuleRun&)> arrange;
        std::function<std::filesystem::path(SingleModuleRun&)> image;
    };
    const auto good = [](SingleModuleRun& t) { return t.writeImage(0x5623, t.threeBlocks()); };
    const std::string notRecognized(TavkTexts::tavk_string_not_recognized_device_in(0));
    const std::vector<Case> cases = {
        {"another product recognised", kUpdateNotRecognized, notRecognized,
         [](SingleModuleRun& t) { t.app.state().usbStatus = 0x5622; }, good},
        {"firmware version differs from the record", kUpdateNotRecognized, notRecognized,
         [](SingleModuleRun& t) { t.unit->version[1] = 2; }, good},
        {"headset gone", kUpdateNotRecognized, notRecognized, [](SingleModuleRun& t) { t.hub.unplug(*t.unit); }, good},
        {"image for another product", kUpdateImageRejected, "Firmware corrupted", nullptr,
         [](SingleModuleRun& t) { return t.writeImage(0x5622, t.threeBlocks()); }},
        {"digest does not match", kUpdateImageRejected, "Firmware corrupted", nullptr,
         [](SingleModuleRun& t) {
             auto blocks = t.threeBlocks();
             blocks[1].digest = std::array<uint8_t, 16>{};
             return t.writeImage(0x5623, blocks);
         }},
        {"no such file", kUpdateImageRejected, "Cannot access firmware", nullptr,
         [](SingleModuleRun& t) { return t.dir / "missing.img"; }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        SingleModuleRun r;
        r.prepare(0x5623);
        if (tc.arrange) tc.arrange(r);
        r.run(tc.image(r));
        r.expectFinished(tc.result);
        r.expectNothingWritten();
        EXPECT_EQ(r.status()[0], r.englishFailure(tc.reason));
        if (tc.result == kUpdateImageRejected) {
            EXPECT_EQ(r.shared.addUpdateProcessed.load(), kStageImageLoaded);
        } else {
            EXPECT_EQ(r.shared.addUpdateProcessed.load(), kStageStart);  // no image was loaded
        }
        EXPECT_FALSE(std::filesystem::exists(r.backupPath())) << "backup made for a refused run";
    }
}

// Faults while writing: the run ends with result 1, the loader is never
// started, the wait is bounded.
TEST(SingleModuleUpdateCases, FaultsWhileWritingEndTheRunWithoutStartingTheLoader) {
    struct Case {
        const char* name;
        std::function<void(vl::sim::SingleModuleHeadset&)> arrange;
        std::size_t blocksKept;
    };
    const std::vector<Case> cases = {
        {"verify mismatch at block 1", [](auto& u) { u.verifyFailAt = 1; }, 1},
        {"unplugged at block 1", [](auto& u) { u.unplugAtErase = 1; }, 1},
        {"unplugged at block 0", [](auto& u) { u.unplugAtErase = 0; }, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        SingleModuleRun r;
        r.prepare(0x5623);
        tc.arrange(*r.unit);
        const uint64_t start = r.clock->nowMs();
        r.run(r.writeImage(0x5623, r.threeBlocks()));
        r.expectFinished(kUpdateFailed);
        EXPECT_EQ(r.unit->loaderStarts(), 0);
        EXPECT_EQ(r.unit->flash().size(), tc.blocksKept);
        EXPECT_EQ(r.status()[0], r.englishFailure("Cannot get status"));
        EXPECT_LT(r.clock->nowMs() - start, 10ull * 60 * 1000) << "a cut headset must not hold the worker";
        EXPECT_EQ(r.hub.openHandles(), 0) << "the failure exit closes the link";
    }
}

TEST_F(SingleModuleUpdate, HeadsetNeverComingBackEndsBoundedWithTheFailure) {
    prepare(0x6400);
    unit->neverReturn = true;
    UpdateWorkerLimits limits;
    limits.reopenMs = 120'000;
    const uint64_t start = clock->nowMs();
    run(writeImage(0x6400, threeBlocks()), limits);
    expectFinished(kUpdateFailed);
    EXPECT_EQ(unit->loaderStarts(), 1);
    EXPECT_EQ(shared.addUpdateProcessed.load(), kStageFinishing);
    EXPECT_EQ(status()[0], englishFailure("Cannot get status"));
    const uint64_t took = clock->nowMs() - start;
    EXPECT_GE(took, 60'000u + 120'000u);
    EXPECT_LT(took, 60'000u + 120'000u + 60'000u);
}

TEST_F(SingleModuleUpdate, ReadyFlagThatNeverComesEndsBoundedBeforeTheLoader) {
    prepare(0x5623);
    unit->readyAfterPolls = 1'000'000;
    UpdateWorkerLimits limits;
    limits.readyFlagMs = 30'000;
    run(writeImage(0x5623, threeBlocks()), limits);
    expectFinished(kUpdateFailed);
    EXPECT_EQ(unit->loaderStarts(), 0);
    EXPECT_LE(unit->readyPolls(), 32);  // paced a second apart
    EXPECT_GE(app.closeCalls(), 1);     // the power-cycle box was taken down
}

// The user's answer when the settings backup cannot be written.
TEST(SingleModuleUpdateCases, FailedBackupAsksTheUserAndOnlyYesGoesOn) {
    struct Case {
        const char* name;
        std::optional<MessageBoxAnswer> answer;  // none: the user never answers
        bool writes;
    };
    for (const auto& tc : std::vector<Case>{{"yes", MessageBoxAnswer::OK, true},
                                            {"cancel", MessageBoxAnswer::Cancel, false},
                                            {"no answer", std::nullopt, false}}) {
        SCOPED_TRACE(tc.name);
        SingleModuleRun r;
        r.prepare(0x5623);
        // The data folder cannot be made: a file stands in its way.
        std::ofstream(r.dir / "blocker") << "x";
        setAppDataFolderOverride(r.dir / "blocker" / "data");
        if (tc.answer) {
            const auto how = *tc.answer;
            r.clock->schedule(5000, [&r, how] {
                if (how == MessageBoxAnswer::OK) r.app.state().skipRestoreBackupFile = true;  // the controller's OK
                r.app.answerOpenBox(how);
            });
        }
        UpdateWorkerLimits limits;
        limits.backupBoxAnswerMs = 60'000;
        r.run(r.writeImage(0x5623, r.threeBlocks()), limits);

        const auto boxes = r.app.boxCalls();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.front().purpose, kPurposeSkipSettingsBackup);
        EXPECT_EQ(boxes.front().okCaption, std::string(TavkTexts::tavk_string_yes_in(0)));
        EXPECT_EQ(boxes.front().size, 3);
        EXPECT_FALSE(r.app.state().skipRestoreBackupFile.load());
        if (tc.writes) {
            r.expectFinished(kUpdateSuccess);
            EXPECT_EQ(r.unit->flash().size(), 3u);
        } else {
            r.expectFinished(kUpdateFailed);
            r.expectNothingWritten();
            EXPECT_EQ(r.status()[0], r.englishFailure(TavkTexts::tavk_string_cannot_make_backup_firmware_in(0)));
        }
    }
}

// The camera step comes first: a camera product whose camera never reports
// itself on gets nothing written to the headset.
TEST_F(SingleModuleUpdate, CameraProductWhoseCameraNeverComesOnStopsBeforeWritingToTheHeadset) {
    prepare(0x5510);
    run(writeImage(0x5510, threeBlocks()));
    expectFinished(kUpdateFailed);
    expectNothingWritten();
    EXPECT_EQ(status()[0], englishFailure("Cannot get status") + " [4][1]. " +
                               std::string(TavkTexts::tavk_string_try_again_in(0)) + ".");
    EXPECT_EQ(count(cmd::kCameraOn), 1);
}

// The page's timer on its own thread reads the fields while the worker runs.
// It ticks in real time, as the page's timer does: the virtual clock is the
// worker's alone. Were this thread to sleep on it, it would advance the
// worker's time too, a thousand virtual seconds in a real millisecond, and
// run out the worker's bounds (minutes for the ready flag or a busy headset)
// whenever the worker's thread is held off the processor.
TEST_F(SingleModuleUpdate, TimerOnAnotherThreadSeesAFinishedRunWhole) {
    prepare(0x5623);
    const auto image = writeImage(0x5623, threeBlocks());
    std::thread worker = startUpdateWorker(app, shared, image.string());
    int lastStage = 0, lastPercent = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!shared.updateFinished.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < giveUp) {
        const int stage = shared.addUpdateProcessed.load();
        const int percent = shared.updateProcessed.load();
        EXPECT_GE(stage, lastStage);
        EXPECT_GE(percent, lastPercent);
        lastStage = stage;
        lastPercent = percent;
        (void)shared.status();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(shared.updateFinished.load(std::memory_order_acquire)) << "the run still goes on";
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << shared.status()[0];
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    worker.join();
}

TEST(SingleModuleGroups, ProductSetsAreDisjointAndCoverTheProcedure) {
    EXPECT_EQ(singleModuleEnding(0x6400), SingleModuleEnding::Quiet);
    EXPECT_EQ(singleModuleEnding(0x321D), SingleModuleEnding::Quiet);
    EXPECT_EQ(singleModuleEnding(0x5320), SingleModuleEnding::WaitOnly);
    EXPECT_EQ(singleModuleEnding(0x5330), SingleModuleEnding::WaitOnly);
    EXPECT_EQ(singleModuleEnding(0x5623), SingleModuleEnding::Boxed);
    EXPECT_EQ(singleModuleEnding(0x6210), SingleModuleEnding::Boxed);
    int count = 0;
    for (int c = 0; c < 0x10000; ++c) count += (updateProcedureFor(c) == UpdateProcedure::SingleModule);
    EXPECT_EQ(count, 59);
    // The loader checks the table these products are written from.
    for (int c = 0; c < 0x10000; ++c)
        if (updateProcedureFor(c) == UpdateProcedure::SingleModule) {
            EXPECT_TRUE(fw_is_extended_layout(uint32_t(c))) << std::hex << c;
        }
    EXPECT_TRUE(isSingleModuleCameraProduct(0x3060));
    EXPECT_EQ(singleModuleEnding(0x3060), SingleModuleEnding::Quiet);  // a quiet camera product
    EXPECT_TRUE(isSingleModuleUnitLanguageProduct(0x3310));
}

}  // namespace
}  // namespace vl::test
