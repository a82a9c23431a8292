// The camera step of the camera/mesh products on its own (its procedure
// calls it after its write entry): fixed pauses instead of polled states,
// and its own tags.
#include <gtest/gtest.h>

#include <functional>

#include "camera_run_fixture.h"
#include "link/hid_backend.h"
#include "link/hid_catalogue.h"
#include "products/camera_products.h"
#include "update/engine/camera_file_copy.h"
#include "update/engine/procedure_camera_volume.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;
using vl::sim::CameraSingleModuleHeadset;
using vl::sim::CardFault;

// State and helpers for running the camera step alone. prepare must come first: files is null
// until then, and finalName and step depend on what it sets up.
struct CameraStepM : CameraRun {
    std::shared_ptr<CameraSingleModuleHeadset> unit;
    std::vector<CameraBlockSpec> blocks;
    const CameraFirmwareFiles* files = nullptr;

    void prepare(uint16_t product = 0x3232) {
        unit = plug<CameraSingleModuleHeadset>(product);
        files = cameraFirmwareFilesFor(product);
        // Empty braces give the first two blocks version words of zero, not the member's default
        // of 1 to 5. The third block is the one the simulated camera accepts, as version 2.5.
        blocks = {{cameraPattern(900, 1), 0, 1, {}, {}},
                  {cameraPattern(700, 2), 1, 2, {}, {}},
                  {cameraPattern(5000, 3), 9, 3, {2, 5, 0, 0, 0}, {}}};
        camera->acceptFirmware(std::string(files->final), blocks[2].data, 2, 5);
    }
    // The procedure's frame up to its write entry, then the step alone.
    bool step() {
        const auto image = writeImage(code, blocks);
        LinkSession session;
        UpdateWorker w(app, shared, image.string());
        // EXPECT is used because the ASSERT macros need a function returning void; a failed stage
        // is reported and the step still runs.
        EXPECT_TRUE(w.openAndIdentify());
        EXPECT_TRUE(w.loadImage());
        EXPECT_TRUE(w.backupSettings());
        w.enterWriting();
        // The clock is read after enterWriting and again before failureExit, so elapsedMs covers
        // the camera step only, not the backup or the exit. failureExit runs after a successful
        // step too, as the rest of the procedure is not run here.
        const uint64_t start = clock->nowMs();
        const bool ok = runCameraVolumeStep(w, CameraVolumeVariant::M);
        elapsedMs = clock->nowMs() - start;
        w.failureExit();
        return ok;
    }
    // Nothing is filtered out, so the exact lists compared in the tests also demand that no other
    // command was sampled from the opening to the exit.
    std::vector<int> cameraCommands() const {
        std::vector<int> out;
        for (const auto& s : samples) out.push_back(s.command);
        return out;
    }
    std::string finalName() const { return std::string(files->final); }
};

struct CameraStepMTest : ::testing::Test, CameraStepM {};

TEST(CameraStepMWhole, CopiesChecksAndRestartsTheCameraWithFixedPauses) {
    for (uint16_t product : {0x3232, 0x3240}) {
        SCOPED_TRACE(product);
        // A fresh object per product brings its own card, camera and clock; samples or files of
        // the first product would otherwise spoil the checks on the second.
        CameraStepM r;
        r.prepare(product);
        ASSERT_TRUE(r.step()) << r.english();
        EXPECT_EQ(r.card->readFile(r.finalName()), r.blocks[2].data);
        EXPECT_EQ(r.camera->taken().size(), 1u);
        EXPECT_FALSE(r.camera->on());
        // The first on, status and off belong to the copy; the second on and off are the restart
        // in which the camera takes the file. No status query follows that restart, because this
        // step waits fixed times there.
        EXPECT_EQ(r.cameraCommands(), (std::vector<int>{cmd::kCameraOn, cmd::kCameraStatus, cmd::kCameraOff,
                                                        cmd::kCameraOn, cmd::kCameraOff}));
        const auto version = r.card->readFile("MISC/version.conf");
        ASSERT_TRUE(version.has_value());
        EXPECT_EQ(parseCameraVersionText(std::string(version->begin(), version->end())), (CameraVersion{2, 5}));
        // 2 + 10 s before the lookups, 2 + 10 + 15 s of restart, 3 + 3 s at the end, and the mounts.
        EXPECT_GE(r.elapsedMs, 45'000u);
        EXPECT_LT(r.elapsedMs, 5u * 60 * 1000);
    }
    EXPECT_EQ(cameraFirmwareFilesFor(0x3233)->final, cameraFirmwareFilesFor(0x3232)->final);
}

TEST_F(CameraStepMTest, SameVersionOnlySwitchesTheCameraOff) {
    prepare();
    // Only 2.5 is compared and the trailing 9 is ignored, so the block counts as already installed
    // and no file is copied.
    card->writeText("MISC/version.conf", "2.5.9");
    ASSERT_TRUE(step()) << english();
    EXPECT_EQ(cameraCommands(), (std::vector<int>{cmd::kCameraOn, cmd::kCameraStatus, cmd::kCameraOff}));
    EXPECT_FALSE(card->readFile(finalName()).has_value());
}

// A failed state query says nothing of the camera: the step stops there
// instead of reading the state out of an earlier reply.
TEST_F(CameraStepMTest, FailedStateQueryStopsTheStep) {
    prepare();
    camera->refuse = [](uint8_t c) { return c == cmd::kCameraStatus; };
    EXPECT_FALSE(step());
    EXPECT_EQ(english(), lineTryAgain(kCannotGetStatus, "[74][c][1]"));
    EXPECT_FALSE(card->readFile(finalName()).has_value());
}

// One fault and the line it must end with. setup runs after prepare, so it can replace the
// accepted firmware or the refusal hook.
struct MFault {
    const char* name;
    std::function<void(CameraStepM&)> setup;
    const char* reason;
    const char* tag;  // empty: the two-part "check your SD card" line
};

class CameraStepMFault : public ::testing::TestWithParam<MFault>, public CameraStepM {};

TEST_P(CameraStepMFault, EndsWithItsLineAndNoPartFileUnderTheFinalName) {
    const MFault& f = GetParam();
    prepare();
    f.setup(*this);
    EXPECT_FALSE(step());
    // *f.tag is the terminating zero for an empty tag, which selects the line without "Try
    // again.".
    EXPECT_EQ(english(), *f.tag ? lineTryAgain(f.reason, f.tag) : line(f.reason));
    EXPECT_LT(elapsedMs, 10u * 60 * 1000);
    // No file at all is fine too. If one exists, it must be the whole block or the "old" leftover
    // of the LeftoverFinalFile row.
    if (const auto file = card->readFile(finalName())) {
        const std::vector<uint8_t> old{'o', 'l', 'd'};
        EXPECT_TRUE(*file == blocks[2].data || *file == old) << "a part or wrong file under the final name";
    }
}

// The number at the end of a tag tells which stage gave up. In LastOffRefused, n grows only on off
// commands because && stops early for the others: the off after the copy passes with n at 1, and
// the off after the restart is refused with n at 2.
const MFault kMFaults[] = {
    {"NeverMounts", [](auto& r) { r.card->fault = CardFault::NeverMounts; }, kCheckSdCard, ""},
    {"MountsAfterTheTwentyLookups", [](auto& r) { r.card->mountDelayMs = 40'000; }, kCheckSdCard, ""},
    {"CameraOnRefused", [](auto& r) { r.camera->refuse = [](uint8_t c) { return c == cmd::kCameraOn; }; },
     kCannotGetStatus, "[74][c][0]"},
    {"CameraNotOn", [](auto& r) { r.camera->neverStarts = true; }, kCannotGetStatus, "[74][c][1]"},
    {"Full",
     [](auto& r) {
         r.card->fault = CardFault::Full;
         // 100 bytes cannot hold the 5000-byte camera block, so the copy itself fails.
         r.card->capacityBytes = 100;
     },
     kCannotGetStatus, "[74][c][3]"},
    {"CorruptCopy", [](auto& r) { r.card->fault = CardFault::CorruptCopy; }, kCannotGetStatus, "[74][c][10]"},
    {"UnmountedMidCopy", [](auto& r) { r.card->fault = CardFault::UnmountMidCopy; }, kCannotGetStatus, "[74][c][3]"},
    {"LeftoverFinalFile", [](auto& r) { r.card->writeText(r.finalName(), "old"); }, kCameraUpdateFail, "[74][c][4]"},
    {"CardNotBack",
     [](auto& r) {
         // The refusal hook serves as a trigger: it returns false, so the off command is still
         // obeyed, but from then on the card no longer mounts.
         r.camera->refuse = [&r](uint8_t c) {
             if (c == cmd::kCameraOff) r.card->fault = CardFault::NeverMounts;
             return false;
         };
     },
     kCameraUpdateFail, "[74][c][16]"},
    {"CameraRejectsTheFile",
     [](auto& r) {
         // The copy succeeds, but these three bytes differ from the block, so the camera does not
         // take the file on its restart.
         r.camera->acceptFirmware(r.finalName(), {1, 2, 3}, 2, 5);
     },
     kCameraUpdateFail, "[74][c][14]"},
    {"LastOffRefused",
     [](auto& r) { r.camera->refuse = [n = 0](uint8_t c) mutable { return c == cmd::kCameraOff && ++n == 2; }; },
     kCannotGetStatus, "[74][c][15]"},
};

INSTANTIATE_TEST_SUITE_P(Faults, CameraStepMFault, ::testing::ValuesIn(kMFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
