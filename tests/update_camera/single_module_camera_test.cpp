// The single-module camera products: the camera block goes to the camera's
// card (temporary name, final name, read back), the camera takes it when it
// restarts, and only then are the other blocks written to the headset. Every
// fault of the card or the camera ends bounded as a failure with its line,
// before anything is written to the headset.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "camera_run_fixture.h"
#include "link/hid_catalogue.h"
#include "products/camera_products.h"
#include "update/engine/camera_file_copy.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;
using vl::sim::CameraSingleModuleHeadset;
using vl::sim::CardFault;

constexpr uint64_t kBoundMs = 20ull * 60 * 1000;

struct SingleModuleCamera : CameraRun {
    std::shared_ptr<CameraSingleModuleHeadset> unit;
    std::vector<CameraBlockSpec> blocks;
    const CameraFirmwareFiles* files = nullptr;

    // Blocks 0 and 1 for the headset, the camera block (version 2.5), and
    // one more that is never sent.
    void prepare(uint16_t product) {
        unit = plug<CameraSingleModuleHeadset>(product);
        files = cameraFirmwareFilesFor(product);
        blocks = {{cameraPattern(1500, 1), 0, 0x11, {}, {}},
                  {cameraPattern(800, 2), 1, 0x22, {}, {}},
                  {cameraPattern(6000, 3), 7, 0x33, {2, 5, 0, 0, 0}, {}},
                  {cameraPattern(300, 4), 1, 0x44, {}, {}}};
        camera->acceptFirmware(std::string(files->final), blocks[2].data, 2, 5);
    }
    void run() { CameraRun::run(writeImage(code, blocks)); }

    std::string finalName() const { return std::string(files->final); }
    std::string temporaryName() const { return std::string(files->temporary); }
    CameraVersion cardVersion() const {
        const auto text = card->readFile(std::string(files->versionFile));
        return text ? parseCameraVersionText(std::string(text->begin(), text->end())) : CameraVersion{};
    }
    bool onCard(const std::string& name) const {
        const auto all = card->files();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
    int commandCount(int command) const {
        int n = 0;
        for (const auto& s : samples) n += s.command == command;
        return n;
    }
    bool isCameraCommand(int c) const { return c == cmd::kCameraOn || c == cmd::kCameraOff || c == cmd::kCameraStatus; }
};

struct SingleModuleCameraTest : ::testing::Test, SingleModuleCamera {};

// ------------------------------------------------------------------ whole updates

class EachCameraProduct : public ::testing::TestWithParam<uint16_t>, public SingleModuleCamera {};

TEST_P(EachCameraProduct, CameraFileLandsOnTheCardAndTheBlocksFollowAfterTheBackup) {
    prepare(GetParam());
    if (cameraNeedsExtraCycle(code)) camera->selfOffAfterTakeMs = 35'000;  // it goes off by itself once flashed
    run();

    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    EXPECT_EQ(shared.addUpdateProcessed.load(), kStageSingleModuleDone);
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    EXPECT_TRUE(shared.updateFinished.load());

    // The camera file under its final name, whole, and taken by the camera.
    EXPECT_EQ(card->readFile(finalName()), blocks[2].data);
    EXPECT_FALSE(onCard(temporaryName()));
    ASSERT_EQ(camera->taken().size(), 1u);
    EXPECT_EQ(camera->taken()[0], blocks[2].data);
    EXPECT_EQ(cardVersion(), (CameraVersion{2, 5}));
    EXPECT_FALSE(camera->on()) << "the step ends with the camera off";
    EXPECT_EQ(camera->switchOns(), cameraNeedsExtraCycle(code) ? 3 : 2);

    // Blocks 0 and 1 in the headset; the camera block and later ones never.
    const auto flash = unit->flash();
    ASSERT_EQ(flash.size(), 2u);
    EXPECT_EQ(flash.at(0x11), blocks[0].data);
    EXPECT_EQ(flash.at(0x22), blocks[1].data);
    EXPECT_EQ(unit->eraseOrder(), (std::vector<uint8_t>{0x11, 0x22}));

    // The backup came before the camera went on; every camera command comes
    // before the first erase.
    const auto firstCamera =
        std::find_if(samples.begin(), samples.end(), [this](auto& s) { return isCameraCommand(s.command); });
    ASSERT_NE(firstCamera, samples.end());
    EXPECT_EQ(firstCamera->command, cmd::kCameraOn);
    EXPECT_TRUE(firstCamera->backupExists);
    const auto firstErase =
        std::find_if(samples.begin(), samples.end(), [](auto& s) { return s.command == cmd::kErase; });
    ASSERT_NE(firstErase, samples.end());
    EXPECT_TRUE(std::none_of(firstErase, samples.end(), [this](auto& s) { return isCameraCommand(s.command); }));
    EXPECT_LT(elapsedMs, kBoundMs);
}

INSTANTIATE_TEST_SUITE_P(Products, EachCameraProduct, ::testing::Values(0x5510, 0x5580, 0x5570, 0x5576, 0x3060),
                         [](const auto& info) {
                             char name[8];
                             std::snprintf(name, sizeof name, "p%04X", unsigned(info.param));
                             return std::string(name);
                         });

TEST_F(SingleModuleCameraTest, CardAlreadyShowingTheBlocksVersionGetsNoFile) {
    prepare(0x5510);
    card->writeText("46Q.VER", "2.5.1\n");  // the secondary number is not compared
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    EXPECT_FALSE(onCard(finalName()));
    EXPECT_TRUE(camera->taken().empty());
    EXPECT_EQ(camera->switchOns(), 1);
    EXPECT_EQ(camera->switchOffs(), 1);
    EXPECT_FALSE(camera->on());
    EXPECT_EQ(unit->flash().size(), 2u);
}

TEST_F(SingleModuleCameraTest, LateCardWithinTheLookupsAndALeftoverTemporaryFileStillSucceed) {
    prepare(0x5570);
    card->mountDelayMs = 60'000;  // inside the 70 lookups after the 15 s pause
    card->writeText(temporaryName(), "left by an earlier run");
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    EXPECT_EQ(card->readFile(finalName()), blocks[2].data);
    EXPECT_FALSE(onCard(temporaryName()));
}

// ------------------------------------------------------------------ faults

struct FaultRow {
    const char* name;
    std::function<void(SingleModuleCamera&)> setup;
    std::function<std::string(const SingleModuleCamera&)> line;
    std::vector<uint8_t> leftoverFinal;  // a file under the final name before the run
};

class CameraFault : public ::testing::TestWithParam<FaultRow>, public SingleModuleCamera {};

TEST_P(CameraFault, EndsBoundedAsAFailureBeforeAnyBlockWithItsLine) {
    const FaultRow& row = GetParam();
    prepare(0x5510);
    if (!row.leftoverFinal.empty()) card->writeFile(finalName(), row.leftoverFinal);
    row.setup(*this);
    run();

    expectEndedAsFailure();
    EXPECT_EQ(english(), row.line(*this));
    EXPECT_LT(elapsedMs, kBoundMs);
    EXPECT_TRUE(unit->flash().empty()) << "a block reached the headset after a failed camera step";
    EXPECT_EQ(commandCount(cmd::kErase), 0);
    // Under the final name: nothing, the untouched leftover, or the whole block.
    if (const auto f = card->readFile(finalName())) {
        EXPECT_TRUE(*f == blocks[2].data || *f == row.leftoverFinal) << "a part or wrong file under the final name";
    }
}

// clang-format off
const FaultRow kFaults[] = {
    {"NeverMounts", [](auto& r) { r.card->fault = CardFault::NeverMounts; },
     [](auto& r) { return r.line(kCheckSdCard); }, {}},
    {"MountsTooLate", [](auto& r) { r.card->mountDelayMs = 100'000; },
     [](auto& r) { return r.line(kCheckSdCard); }, {}},
    {"ReadOnly", [](auto& r) { r.card->fault = CardFault::ReadOnly; },
     [](auto& r) { return r.line(kCheckSdCard); }, {}},
    {"Full",
     [](auto& r) {
         r.card->fault = CardFault::Full;
         r.card->capacityBytes = 1000;
     },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[2][0]"); }, {}},
    {"CorruptCopy", [](auto& r) { r.card->fault = CardFault::CorruptCopy; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[2][6]"); }, {}},
    {"UnmountedMidCopy", [](auto& r) { r.card->fault = CardFault::UnmountMidCopy; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[2][0]"); }, {}},
    {"LeftoverFinalFile", [](auto&) {}, [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[2][1]"); },
     {'o', 'l', 'd'}},
    {"CameraNeverStarts", [](auto& r) { r.camera->neverStarts = true; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[4][1]"); }, {}},
    {"StateQueriesRefused", [](auto& r) { r.camera->refuse = [](uint8_t c) { return c == cmd::kCameraStatus; }; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[4][1]"); }, {}},
    {"CameraOnRefused", [](auto& r) { r.camera->refuse = [](uint8_t c) { return c == cmd::kCameraOn; }; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[1][0]"); }, {}},
    {"CameraOffRefusedAfterTheCopy", [](auto& r) { r.camera->refuse = [](uint8_t c) { return c == cmd::kCameraOff; }; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[0][0]"); }, {}},
    {"CameraRejectsTheFile",
     [](auto& r) { r.camera->acceptFirmware(r.finalName(), cameraPattern(6000, 99), 2, 5); },
     [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[2][2]"); }, {}},
    {"CardNotBackAfterTheRestart",
     [](auto& r) {
         r.camera->refuse = [&r](uint8_t c) {
             if (c == cmd::kCameraOff) r.card->fault = CardFault::NeverMounts;
             return false;
         };
     },
     [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[2][3]"); }, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faults, CameraFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleModuleCameraTest, ImageWithoutACameraBlockChangesNothing) {
    prepare(0x5510);
    blocks.resize(2);
    run();
    expectEndedAsFailure();
    EXPECT_EQ(english(), line(kCameraUpdateFail));
    EXPECT_TRUE(std::none_of(samples.begin(), samples.end(), [this](auto& s) { return isCameraCommand(s.command); }))
        << "the camera was switched on";
    EXPECT_EQ(commandCount(cmd::kErase), 0);
    EXPECT_EQ(card->mounts(), 0);
}

// A failed exchange at the sixth poll is no camera state: a camera that stays
// on after "off" must not end the step as if it were off.
TEST_F(SingleModuleCameraTest, FailedSixthPollIsNotTakenAsTheAwaitedState) {
    prepare(0x5510);
    card->writeText("46Q.VER", "2.5");  // same version: on, off, and the final wait for off
    camera->ignoresOff = true;
    int pollsAfterOff = -1;
    camera->refuse = [&pollsAfterOff](uint8_t c) {
        if (c == cmd::kCameraOff) pollsAfterOff = 0;
        if (c != cmd::kCameraStatus || pollsAfterOff < 0) return false;
        return ++pollsAfterOff == 6;
    };
    run();
    expectEndedAsFailure();
    EXPECT_EQ(english(), lineTryAgain(kCannotGetStatus, "[4][5]"));
    EXPECT_EQ(pollsAfterOff, 30) << "every one of the 30 polls was sent";
    EXPECT_TRUE(camera->on());
    EXPECT_TRUE(unit->flash().empty());
}

}  // namespace
}  // namespace vl::test
