// The mesh updates' own rules: the mesh module's protocol by its version,
// the CRC protocol's resends and attempts, the iM501 step that never ends the
// run, the voice-prompt mount check, the voice-prompt language command, the
// 0x3110 unit language by firmware, and the camera products' camera step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/texts/controller_texts.h"
#include "link/hid_catalogue.h"
#include "mesh_run_fixture.h"
#include "update/engine/image_checks.h"
#include "update/pages/update_progress.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;
using vl::sim::HidFault;

constexpr uint16_t kVoicePromptCode = 0x3110;
constexpr uint16_t kIm501Code = 0x3170;

int chunksOf(std::size_t bytes) { return int((bytes + 57) / 58); }

struct MeshRules : ::testing::Test {
    // Runs the typical image of `code`; `arm` prepares the headset.
    void runTypical(uint16_t code, const std::function<void(MeshRun&)>& arm = {}, int mode = kModeFirmwareRestore) {
        r.prepare(code, mode);
        if (arm) arm(r);
        image = typicalMeshImage(code);
        r.run(r.writeImage(code, image.records, name));
    }
    const std::vector<uint8_t>& meshBlock() const { return image.records[std::size_t(image.meshIndex)].data; }
    int moduleCommands(int command, int argument = -1) const {
        int n = 0;
        for (const auto& e : r.events)
            n += e.device == MeshDevice::Module && e.command == command && (argument < 0 || e.argument == argument);
        return n;
    }
    void expectSuccess() {
        EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateSuccess) << r.shared.status()[0];
        EXPECT_EQ(r.shared.updateProcessed.load(), 100);
    }

    MeshRun r;
    MeshImage image;
    std::string name = "image.img";
};

// ---- the mesh module's protocol

TEST_F(MeshRules, ModuleVersionChoosesTheProtocol) {
    const struct {
        const char* name;
        std::array<uint8_t, 4> version;
        bool crcModule;
        bool answersVersion;
    } cases[] = {
        {"older secondary", {1, 0, 2, 0}, false, true},
        {"older minor", {0, 9, 2, 7}, false, true},
        {"no version answer", {1, 5, 0, 0}, false, false},
        {"exactly 1.0 type 2 secondary 1", {1, 0, 2, 1}, true, true},
        {"newer", {1, 1, 0, 0}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRun run;
        run.prepare(kVoicePromptCode, kModeFirmwareRestore);
        vl::sim::Mesh3120Module* m = run.unit->mesh3120().get();
        std::copy(c.version.begin(), c.version.end(), m->version);
        m->crcProtocol = c.crcModule;
        if (!c.answersVersion) {
            run.unit->onCommand = [m, trace = run.unit->onCommand](const vl::sim::HidSimRequest& q) {
                trace(q);
                // The module's first command after it appears goes unanswered.
                if (q.command == cmd::kMeshUpdateMode) m->injectFault(HidFault::NoReply, 1);
            };
        }
        const MeshImage img = typicalMeshImage(kVoicePromptCode);
        run.run(run.writeImage(kVoicePromptCode, img.records));
        EXPECT_EQ(run.shared.updateRestoreError.load(), kUpdateSuccess) << run.shared.status()[0];
        EXPECT_EQ(m->flash().at(0), img.records[2].data);
        EXPECT_EQ(m->unknownCommands(), 0);
        const int chunks = chunksOf(img.records[2].data.size());
        EXPECT_EQ(m->chunkChecks(), c.crcModule ? chunks : 0);
        EXPECT_EQ(m->blockChecks(), c.crcModule ? 1 : 0);
    }
}

// A chunk the module got damaged fails its own check and is sent again with
// the same data; the whole-block CRC counts it once.
TEST_F(MeshRules, DamagedChunkIsSentAgainAndCountedOnce) {
    runTypical(kVoicePromptCode, [](MeshRun& run) { run.unit->mesh3120()->damagedChunks = {0, 3}; });
    expectSuccess();
    const int chunks = chunksOf(meshBlock().size());
    EXPECT_EQ(moduleCommands(cmd::kWriteChunk), chunks + 2);
    EXPECT_EQ(moduleCommands(cmd::kMeshChunkCheck), chunks + 2);
    EXPECT_EQ(moduleCommands(cmd::kMeshBlockCheck), 1);
    EXPECT_EQ(r.module().flash().at(0), meshBlock());
}

// Five failed whole-block checks: the sixth attempt still writes the block.
TEST_F(MeshRules, WholeBlockWrittenAgainUpToSixTimes) {
    runTypical(kVoicePromptCode, [](MeshRun& run) { run.unit->mesh3120()->refuseBlockChecks = 5; });
    expectSuccess();
    EXPECT_EQ(moduleCommands(cmd::kMeshBlockCheck), 6);
    EXPECT_EQ(moduleCommands(cmd::kWriteChunk), 6 * chunksOf(meshBlock().size()));
    EXPECT_EQ(moduleCommands(cmd::kErase), 1) << "the attempts write again without an erase";
    EXPECT_EQ(r.module().flash().at(0), meshBlock());
}

// An empty mesh block sends no chunk and checks the whole block with CRC 0.
TEST_F(MeshRules, EmptyMeshBlockChecksCrcZero) {
    r.prepare(kVoicePromptCode, kModeFirmwareRestore);
    auto records = typicalMeshImage(kVoicePromptCode).records;
    records[2].data.clear();
    r.run(r.writeImage(kVoicePromptCode, records));
    expectSuccess();
    EXPECT_EQ(moduleCommands(cmd::kWriteChunk), 0);
    const auto writes = r.module().writes();
    const auto check =
        std::find_if(writes.begin(), writes.end(), [](const auto& q) { return q.command == cmd::kMeshBlockCheck; });
    ASSERT_NE(check, writes.end());
    EXPECT_EQ(check->bytes[3], 2);
    EXPECT_EQ(check->bytes[4], 0);
    EXPECT_EQ(check->bytes[5], 0);
    EXPECT_TRUE(r.module().flash().at(0).empty());
}

// The report bytes of the mesh commands: 0x5A and 0x5B carry byte 3 = 2 and
// the CRC low byte first, computed as CRC-16/XMODEM.
TEST_F(MeshRules, ChunkAndBlockChecksCarryTheirCrcLowByteFirst) {
    runTypical(kVoicePromptCode);
    expectSuccess();
    const auto writes = r.module().writes();
    std::vector<uint8_t> lastChunk;
    std::vector<uint8_t> all;
    for (const auto& q : writes) {
        if (q.command == cmd::kWriteChunk) {
            EXPECT_EQ(q.bytes[2], 0);
            lastChunk.assign(q.bytes.begin() + 4, q.bytes.begin() + 4 + q.bytes[3]);
            EXPECT_TRUE(std::all_of(q.bytes.begin() + 4 + q.bytes[3], q.bytes.end(), [](uint8_t b) { return b == 0; }));
        } else if (q.command == cmd::kMeshChunkCheck) {
            const uint16_t crc = vl::sim::referenceCrc16Xmodem(lastChunk);
            EXPECT_EQ(q.bytes[3], 2);
            EXPECT_EQ(q.bytes[4], crc & 0xFF);
            EXPECT_EQ(q.bytes[5], crc >> 8);
            all.insert(all.end(), lastChunk.begin(), lastChunk.end());
        } else if (q.command == cmd::kMeshBlockCheck) {
            const uint16_t crc = vl::sim::referenceCrc16Xmodem(all);
            EXPECT_EQ(q.bytes[4], crc & 0xFF);
            EXPECT_EQ(q.bytes[5], crc >> 8);
        }
    }
    EXPECT_EQ(all, meshBlock());
}

// A power hold or release the main unit does not answer does not stop the run.
TEST_F(MeshRules, UnansweredPowerHoldAndReleaseAreOnlyLogged) {
    runTypical(kVoicePromptCode, [](MeshRun& run) {
        vl::sim::Mesh3120Module* m = run.unit->mesh3120().get();
        auto trace = m->onCommand;
        m->onCommand = [&run, trace](const vl::sim::HidSimRequest& q) {
            trace(q);
            // The main unit's next command after these is the hold, then the release.
            if (q.command == cmd::kVerify || q.command == cmd::kStartLoader)
                run.unit->injectFault(HidFault::FailWrite, 1);
        };
    });
    expectSuccess();
    EXPECT_EQ(r.unit->powerHolds(), 0);
    EXPECT_EQ(r.unit->powerReleases(), 0);
    int holds = 0, releases = 0;
    for (const auto& q : r.unit->writes()) {
        holds += q.command == cmd::kPowerHold;
        releases += q.command == cmd::kPowerRelease;
    }
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(releases, 1);
}

// A module that takes its time still counts when it shows within the attempts.
TEST_F(MeshRules, LateModuleWithinTheAttemptsIsFound) {
    runTypical(kVoicePromptCode, [](MeshRun& run) { run.unit->meshDelayMs = 15'000; });
    expectSuccess();
    EXPECT_EQ(r.module().flash().at(0), meshBlock());
}

// ---- the iM501 step

// A voice processor whose block never passes its check is tried six times;
// the main unit still gets its records, and the run ends as a failure that
// names the iM501 step, never as a success.
TEST_F(MeshRules, Im501ThatNeverPassesIsTriedSixTimesTheRunGoesOnAndFails) {
    runTypical(kIm501Code, [](MeshRun& run) {
        vl::sim::Mesh3120Module* m = run.unit->mesh3120().get();
        auto trace = m->onCommand;
        m->onCommand = [m, trace](const vl::sim::HidSimRequest& q) {
            trace(q);
            if (q.command == cmd::kErase && q.bytes[2] == 1) m->refuseBlockChecks = 100;
        };
    });
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_EQ(r.shared.status()[0], r.failure("[iM501]"));
    EXPECT_NE(r.shared.updateProcessed.load(), 100);
    EXPECT_EQ(r.hub.openHandles(), 0);
    EXPECT_EQ(moduleCommands(cmd::kMeshBlockCheck), 1 + 6);
    EXPECT_FALSE(r.unit->mesh3120()->im501Checked());
    EXPECT_EQ(r.module().flash().count(1), 0u);
    EXPECT_EQ(moduleCommands(cmd::kIm501Check), 1);
    // The main unit got its records all the same.
    EXPECT_EQ(r.unit->flash().at(1), image.records[0].data);
}

// An attempt that breaks off is never confirmed (the module would take part
// of a block): a fresh erase, then the block again from its start.
TEST_F(MeshRules, Im501AttemptThatBreaksOffStartsOverFromAnErase) {
    runTypical(kIm501Code, [](MeshRun& run) {
        vl::sim::Mesh3120Module* m = run.unit->mesh3120().get();
        auto trace = m->onCommand;
        auto im501 = std::make_shared<bool>(false);
        auto armed = std::make_shared<bool>(false);
        m->onCommand = [m, trace, im501, armed](const vl::sim::HidSimRequest& q) {
            trace(q);
            if (q.command == cmd::kErase && q.bytes[2] == 1) *im501 = true;
            // After the first iM501 chunk's check the next chunk is not taken.
            if (*im501 && !*armed && q.command == cmd::kMeshChunkCheck) {
                *armed = true;
                m->injectFault(HidFault::FailWrite, 1);
            }
        };
    });
    expectSuccess();
    EXPECT_EQ(moduleCommands(cmd::kErase, 1), 2);
    EXPECT_EQ(moduleCommands(cmd::kMeshBlockCheck), 1 + 1) << "no check of the broken attempt";
    EXPECT_TRUE(r.unit->mesh3120()->im501Checked());
    EXPECT_EQ(r.module().flash().at(1), image.records[std::size_t(image.im501Index)].data);
}

// ---- the main unit's records

TEST_F(MeshRules, MountCheckAsksForTheVoicePromptRecordAgain) {
    runTypical(0x3148, [](MeshRun& run) { run.unit->mountReplies = {{1, 1}, {1, 0}}; });
    expectSuccess();
    const auto order = r.unit->eraseOrder();
    EXPECT_EQ(order, (std::vector<uint8_t>{1, 2, 2, 4, 5})) << "record 1 (type 1) twice, then on";
    EXPECT_EQ(r.unit->mountChecks(), 2);
    EXPECT_EQ(r.unit->flash().at(2), image.records[1].data);
}

// ---- the languages after the blocks

TEST_F(MeshRules, RefusedVoicePromptLanguageIsSentAgainWithZero) {
    name = "vk-v1.0-fr.img";
    runTypical(kVoicePromptCode, [](MeshRun& run) { run.unit->refuseVoicePromptLanguage = 1; });
    expectSuccess();
    EXPECT_EQ(r.unit->voicePromptLanguages(), (std::vector<uint8_t>{1, 0}));
}

TEST_F(MeshRules, Unit3110WithoutAVersionAnswerGetsNoUnitLanguage) {
    runTypical(kVoicePromptCode, [](MeshRun& run) {
        run.app.state().strLanguageFirmware.set("German");
        run.unit->versionAfterLoader = std::array<uint8_t, 4>{3, 0, 0, 0};
        auto trace = run.unit->onCommand;
        run.unit->onCommand = [&run, trace](const vl::sim::HidSimRequest& q) {
            trace(q);
            if (q.command == cmd::kVoicePromptLanguage) run.unit->injectFault(HidFault::NoReply, 1);
        };
    });
    expectSuccess();
    EXPECT_EQ(r.count(MeshDevice::MainUnit, cmd::kKeyWrite), 0);
    EXPECT_EQ(r.unit->keyWords(4).at(3) & 0x1F, 2);
}

// ---- the page's progress

// The bar of every mesh product follows the stage-scaled pace: stage 4 for the
// mesh and main-unit writing, stage 86 for the restart and languages.
TEST(MeshProgress, EveryMeshProductMovesStageScaled) {
    int codes = 0;
    for (int code = 0; code < 0x10000; ++code) {
        const UpdateProcedure p = updateProcedureFor(code);
        if (p != UpdateProcedure::AirohaMeshThenBt && p != UpdateProcedure::CameraMeshIm501Bt &&
            p != UpdateProcedure::MeshBtVoicePrompt)
            continue;
        ++codes;
        EXPECT_EQ(updateProgressFamilyOf(code), UpdateProgressFamily::StageScaled) << std::hex << code;
    }
    EXPECT_EQ(codes, 13 + 13 + 22);
    // Ten ticks of stage 4 move a stage-scaled bar from 4 to 5; stage 86 goes on from 86.
    UpdateProgressFields f;
    UpdateProgressState state;
    f.addUpdateProcessed = kStageWriting;
    for (int tick = 0; tick < 10; ++tick) advanceUpdateProgress(0x3217, f, state);
    EXPECT_EQ(f.updateProcessed, 5);
    f.addUpdateProcessed = kStageLoaderStarted;
    f.updateTimerProcessed = 0;
    advanceUpdateProgress(0x3110, f, state);
    EXPECT_EQ(f.updateProcessed, 86);
}

// ---- the camera products' camera step

// A card that already shows the camera block's version gets no file: the
// camera is only switched on, asked and switched off, and the run goes on
// with the mesh block.
TEST_F(MeshRules, CardShowingTheBlocksVersionGetsNoCameraFile) {
    runTypical(0x3240, [](MeshRun& run) {
        run.card->writeText(run.cameraVersionFileName(),
                            std::to_string(kImageRecordMajor) + "." + std::to_string(kImageRecordMinor) + ".9\n");
    });
    expectSuccess();
    EXPECT_FALSE(r.onCard(r.cameraFinalName()));
    EXPECT_TRUE(r.camera->taken().empty());
    EXPECT_EQ(r.camera->switchOns(), 1);
    EXPECT_EQ(r.camera->switchOffs(), 1);
    EXPECT_FALSE(r.camera->on());
    std::vector<int> cameraCommands;
    for (const auto& e : r.events)
        if (e.command == cmd::kCameraOn || e.command == cmd::kCameraOff || e.command == cmd::kCameraStatus)
            cameraCommands.push_back(e.command);
    EXPECT_EQ(cameraCommands, (std::vector<int>{cmd::kCameraOn, cmd::kCameraStatus, cmd::kCameraOff}));
    EXPECT_EQ(r.module().flash().at(0), meshBlock());
}

// A card that mounts late but within the lookups, with the temporary file of
// an earlier run on it, is still written: the leftover is removed first.
TEST_F(MeshRules, LateCardWithALeftoverTemporaryFileStillTakesTheCameraFile) {
    runTypical(0x3232, [](MeshRun& run) {
        run.card->mountDelayMs = 25'000;  // the lookups run from 12 s to 31 s after the switch-on
        run.card->writeText(run.cameraTemporaryName(), "left by an earlier run");
    });
    expectSuccess();
    EXPECT_EQ(r.card->readFile(r.cameraFinalName()), image.records[std::size_t(image.cameraIndex)].data);
    EXPECT_FALSE(r.onCard(r.cameraTemporaryName()));
    EXPECT_EQ(r.camera->taken().size(), 1u);
}

}  // namespace
}  // namespace vl::test
