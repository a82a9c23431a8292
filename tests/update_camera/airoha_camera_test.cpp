// The Airoha camera products: the blocks around the camera block go over
// the 62-byte reports as in the 58T procedure, the camera block goes to the
// camera's card as SLCAM.BRN. Faults of the card or the camera end bounded
// as failures with their lines, and the blocks after the camera block are
// never written then.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "camera_run_fixture.h"
#include "link/hid_catalogue.h"

namespace vl::test {
namespace {

namespace cmd62 = vl::hid::cmd62;
using vl::sim::CameraAirohaHeadset;
using vl::sim::CardFault;

constexpr const char* kFinal = "SLCAM.BRN";
constexpr const char* kTemporary = "__slcam_firmware__.bin";

// Setup shared by the plain and the parameterised tests, which take it as a second base beside
// their GoogleTest class.
struct AirohaCamera : CameraRun {
    std::shared_ptr<CameraAirohaHeadset> unit;
    std::vector<CameraBlockSpec> blocks;

    void prepare(uint16_t product = 0x6A09, uint32_t cameraId = 1) {
        unit = plug<CameraAirohaHeadset>(product);
        // The camera block has type 2 and stands between the blocks of type 0 and 1, so a test can
        // see whether a run went on past it. cameraId becomes that block's id: with 1 the run
        // writes it, with 0 it passes over it.
        blocks = {{cameraPattern(200, 1), 0, 0, {}, {}},
                  {cameraPattern(7000, 2), 2, cameraId, {2, 5, 9, 9, 9}, {}},
                  {cameraPattern(130, 3), 1, 0, {}, {}}};
        // The simulated camera moves to version 2.5 when it finds these bytes under this name. The
        // numbers must match the first two version bytes of the block above.
        camera->acceptFirmware(kFinal, blocks[1].data, 2, 5);
    }
    void run() { CameraRun::run(writeImage(code, blocks)); }
    int count(int command) const {
        return int(std::count_if(samples.begin(), samples.end(), [command](auto& s) { return s.command == command; }));
    }
    bool onCard(const std::string& name) const {
        // The list is kept in a local so that begin and end belong to the same container.
        const auto all = card->files();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
};

struct AirohaCameraTest : ::testing::Test, AirohaCamera {};

class EachAirohaCameraProduct : public ::testing::TestWithParam<uint16_t>, public AirohaCamera {};

TEST_P(EachAirohaCameraProduct, CameraBlockGoesToTheCardAndTheOthersToTheHeadset) {
    prepare(GetParam());
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    EXPECT_EQ(shared.addUpdateProcessed.load(), kStageFinishing);
    EXPECT_EQ(shared.updateProcessed.load(), 100);

    const auto written = unit->blocks();
    // An assertion that stops the test, because the next lines index both entries.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].data, blocks[0].data);
    EXPECT_EQ(written[1].data, blocks[2].data);
    EXPECT_TRUE(written[0].verified && written[1].verified);
    // The camera block's type 2 must be absent here, since that block goes to the card and not
    // through the headset's loader.
    EXPECT_EQ(unit->loaderSelectors(), (std::vector<uint8_t>{0, 1})) << "the block type, as the 58T procedure sends it";
    EXPECT_EQ(unit->badChunks(), 0);

    EXPECT_EQ(card->readFile(kFinal), blocks[1].data);
    EXPECT_FALSE(onCard(kTemporary));
    ASSERT_EQ(camera->taken().size(), 1u);
    EXPECT_EQ(camera->major(), 2);
    EXPECT_EQ(camera->minor(), 5);
    EXPECT_FALSE(camera->on());
    // No settings backup for these products.
    EXPECT_TRUE(std::none_of(samples.begin(), samples.end(), [](auto& s) { return s.backupExists; }));
    EXPECT_LT(elapsedMs, 15u * 60 * 1000);
}

// GoogleTest needs a unique name for each value. Anything other than 0x6A09 is named p6A10 here,
// so a further product needs its own case.
INSTANTIATE_TEST_SUITE_P(Products, EachAirohaCameraProduct, ::testing::Values(0x6A09, 0x6A10),
                         [](const auto& info) { return info.param == 0x6A09 ? "p6A09" : "p6A10"; });

TEST_F(AirohaCameraTest, CameraAlreadyOnTheBlocksVersionIsOnlySwitchedOff) {
    prepare();
    // Equals the 2, 5 in the block's version field, so there is nothing to copy. The two headset
    // blocks are still written.
    camera->setVersion(2, 5);
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    EXPECT_FALSE(onCard(kFinal));
    EXPECT_FALSE(camera->on());
    EXPECT_EQ(unit->blocks().size(), 2u);
}

TEST_F(AirohaCameraTest, CameraBlockNotMarkedForWritingLeavesTheCameraOnAndTheCardAlone) {
    // The second argument is the camera block's id. With 0 the run leaves out the copy and the
    // switching off, yet still writes the block that follows.
    prepare(0x6A10, 0);
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    EXPECT_FALSE(onCard(kFinal));
    EXPECT_TRUE(camera->on());
    EXPECT_EQ(count(cmd62::kCameraOff), 0);
    EXPECT_EQ(unit->blocks().size(), 2u);
}

TEST_F(AirohaCameraTest, BusyCameraIsAskedEveryTenSecondsUntilItHasStarted) {
    prepare();
    // Start-up ends at 25 s, between the third query at 22 s and the fourth at 32 s, which is why
    // four queries are expected below.
    camera->startMs = 25'000;
    card->writeText(kTemporary, "left by an earlier run");
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    // 2 s after switching on, then at 12, 22 and 32 s.
    EXPECT_EQ(count(cmd62::kCameraState), 4);
    EXPECT_FALSE(onCard(kTemporary)) << "the earlier run's temporary file is removed";
    EXPECT_EQ(card->readFile(kFinal), blocks[1].data);
}

// One row of the fault table. setup runs after prepare, so it can override what prepare arranged;
// line is worked out after the run, on the same fixture, and gives the full text the user should
// see.
struct AirohaFault {
    const char* name;
    std::function<void(AirohaCamera&)> setup;
    std::function<std::string(const AirohaCamera&)> line;
};

class AirohaCameraFault : public ::testing::TestWithParam<AirohaFault>, public AirohaCamera {};

TEST_P(AirohaCameraFault, EndsBoundedWithItsLineAndNothingAfterTheCameraBlock) {
    const AirohaFault& f = GetParam();
    prepare();
    f.setup(*this);
    run();
    expectEndedAsFailure();
    EXPECT_EQ(english(), f.line(*this));
    // The limit is 900,000 ms of measured run time. BusyForever sets a start-up of 3,600,000 ms,
    // so the procedure has to give up by itself to stay below it.
    EXPECT_LT(elapsedMs, 15u * 60 * 1000);
    EXPECT_EQ(unit->blocks().size(), 1u) << "a block after the failed camera block was written";
    // A failed run may leave no file at all. If there is one, it must be the whole new block or
    // the untouched "old" text that the LeftoverFinalFile row puts there; anything in between is a
    // partial copy under the final name.
    if (const auto file = card->readFile(kFinal)) {
        const std::vector<uint8_t> old{'o', 'l', 'd'};
        EXPECT_TRUE(*file == blocks[1].data || *file == old) << "part file under SLCAM.BRN";
    }
}

const AirohaFault kAirohaFaults[] = {
    {"NeverMounts", [](auto& r) { r.card->fault = CardFault::NeverMounts; },
     [](auto& r) { return r.line(kCheckSdCard); }},
    {"ReadOnly", [](auto& r) { r.card->fault = CardFault::ReadOnly; }, [](auto& r) { return r.line(kCheckSdCard); }},
    {"Full",
     [](auto& r) {
         r.card->fault = CardFault::Full;
         // Less than the 7000 bytes of the camera block, so the copy runs out of room partway.
         r.card->capacityBytes = 4096;
     },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[74][co][3]"); }},
    {"CorruptCopy", [](auto& r) { r.card->fault = CardFault::CorruptCopy; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[74][co][10]"); }},
    {"UnmountedMidCopy", [](auto& r) { r.card->fault = CardFault::UnmountMidCopy; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[74][co][3]"); }},
    {"LeftoverFinalFile", [](auto& r) { r.card->writeText(kFinal, "old"); },
     [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[74][co][4]"); }},
    {"CameraOnRefused", [](auto& r) { r.camera->refuse = [](uint8_t c) { return c == cmd62::kCameraOn; }; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[SL][co][0]"); }},
    {"BusyForever", [](auto& r) { r.camera->startMs = 3'600'000; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[74][co][1]"); }},
    {"CameraVersionRefused", [](auto& r) { r.camera->refuse = [](uint8_t c) { return c == cmd62::kVersion; }; },
     [](auto& r) { return r.line(kCannotGetStatus, "[58][vertion][2]"); }},
    {"CardNotBack",
     [](auto& r) {
         // The refuse hook serves as a trigger here: it returns false, so no command is refused,
         // but the camera-off command makes the card stop mounting. The first copy therefore
         // succeeds and the fault appears only when the card should return. r is the fixture
         // itself, so the captured reference holds for the whole run.
         r.camera->refuse = [&r](uint8_t c) {
             if (c == cmd62::kCameraOff) r.card->fault = CardFault::NeverMounts;
             return false;
         };
     },
     [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[74][c][16]"); }},
    // The camera comes back on its old version: it did not take the file.
    {"CameraRejectsTheFile",
     [](auto& r) {
         // Replaces the expectation set in prepare with three bytes that the copied block cannot
         // match, so the version stays where it was.
         r.camera->acceptFirmware(kFinal, {9, 9, 9}, 2, 5);
     },
     [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[74][c][14]"); }},
};

INSTANTIATE_TEST_SUITE_P(Faults, AirohaCameraFault, ::testing::ValuesIn(kAirohaFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
