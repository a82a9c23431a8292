// The camera-module product: Airoha blocks over the 62-byte reports, the
// camera block as a file on the camera's card under the name its record
// carries, each followed by the loader and a DFU result that must be 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "camera_run_fixture.h"
#include "link/hid_catalogue.h"
#include "update/engine/procedure_camera_module.h"

namespace vl::test {
namespace {

namespace cmd62 = vl::hid::cmd62;
using vl::sim::CameraModuleHeadset;
using vl::sim::CardFault;

// The final name used when the image record carries none; a record with its own name replaces it,
// while the temporary name stays the same.
constexpr const char* kDefaultFinal = "TARNEL2.BRN";
constexpr const char* kTemporary = "tarnel2_firmware.bin";

// Gives the characters without a terminating NUL, as the record's name field is filled from raw
// bytes.
std::vector<uint8_t> field(const std::string& text) { return {text.begin(), text.end()}; }

struct CameraModule : CameraRun {
    std::shared_ptr<CameraModuleHeadset> unit;
    std::vector<CameraBlockSpec> blocks;

    // An empty nameField makes the run fall back to the default file name. The camera block is
    // 9000 bytes of type 2, version 3.1, with id 0.
    void prepare(std::vector<uint8_t> nameField = {}) {
        unit = plug<CameraModuleHeadset>(0x6835);
        blocks = {{cameraPattern(300, 1), 0, 0, {}, {}},
                  {cameraPattern(9000, 2), 2, 0, {3, 1, 0, 0, 0}, std::move(nameField)},
                  {cameraPattern(200, 3), 1, 0, {}, {}}};
        // Has to follow the assignment of blocks, because finalName() reads the name field from
        // blocks[1].
        camera->acceptFirmware(finalName(), blocks[1].data, 3, 1);
    }
    std::string finalName() const {
        // The conditional yields a copy, and binding it to a const reference keeps that copy alive
        // until the function returns.
        const auto& n = blocks.empty() ? std::vector<uint8_t>{} : blocks[1].nameField;
        return n.empty() ? kDefaultFinal : std::string(n.begin(), n.end());
    }
    void run() { CameraRun::run(writeImage(code, blocks)); }
    int count(int command) const {
        return int(std::count_if(samples.begin(), samples.end(), [command](auto& s) { return s.command == command; }));
    }
};

struct CameraModuleTest : ::testing::Test, CameraModule {};

TEST_F(CameraModuleTest, BlocksToTheHeadsetCameraFileToTheCardEachWithItsDfuResult) {
    prepare();
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    const auto written = unit->blocks();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].data, blocks[0].data);
    EXPECT_EQ(written[1].data, blocks[2].data);
    // Three loaders for two headset blocks: the camera block gets one too, although its data went
    // to the card.
    EXPECT_EQ(unit->loaderSelectors(), (std::vector<uint8_t>{0, 0, 0})) << "a loader per block, byte 3 always 0";
    EXPECT_EQ(card->readFile(kDefaultFinal), blocks[1].data);
    EXPECT_FALSE(card->readFile(kTemporary).has_value());
    ASSERT_EQ(camera->taken().size(), 1u);
    EXPECT_EQ(count(cmd62::kCameraOff), 1);
    EXPECT_TRUE(std::none_of(samples.begin(), samples.end(), [](auto& s) { return s.backupExists; }))
        << "no settings backup for this product";
}

TEST_F(CameraModuleTest, RecordNamesItsFileAndLeftoversAreRemovedFirst) {
    prepare(field("CAMFW_2.BRN"));
    card->writeText(kTemporary, "left over");
    // An older file under the final name is replaced for this product, whereas the SLCAM.BRN
    // procedure ends with a failure when it finds one.
    card->writeText("CAMFW_2.BRN", "older file");
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    EXPECT_EQ(card->readFile("CAMFW_2.BRN"), blocks[1].data);
    EXPECT_FALSE(card->readFile(kTemporary).has_value());
    EXPECT_FALSE(card->readFile(kDefaultFinal).has_value());
}

TEST_F(CameraModuleTest, ReadyCameraGetsNoSwitchOnBeforeTheCopy) {
    prepare();
    camera->switchOn();
    // Lets the whole start-up time pass before the run, so the first state query already finds a
    // camera that is ready.
    clock->advance(camera->startMs);
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    const auto off =
        std::find_if(samples.begin(), samples.end(), [](auto& s) { return s.command == cmd62::kCameraOff; });
    // The search stops at the first camera-off command, since switching the camera on again after
    // the copy is allowed. If no camera-off was sent, the range covers all samples.
    EXPECT_TRUE(std::none_of(samples.begin(), off, [](auto& s) { return s.command == cmd62::kCameraOn; }));
}

TEST_F(CameraModuleTest, CameraBlockOnTheReportedVersionIsSkippedAfterTheReadinessCheck) {
    prepare();
    // Changing the block after prepare still works, because run() builds the image from blocks
    // when it is called.
    blocks[1].id = 1;
    // Index 2 is the camera block's type, and the value equals the version field set in prepare.
    // The camera state is still queried before the block is skipped.
    unit->blockVersions[2] = {3, 1, 0, 0, 0};
    run();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateSuccess) << english();
    EXPECT_GE(count(cmd62::kCameraState), 1);
    EXPECT_FALSE(card->readFile(kDefaultFinal).has_value());
    EXPECT_EQ(unit->loaderSelectors().size(), 2u) << "no loader for the skipped block";
}

TEST(CameraModuleNames, NameFieldsGiveAPlainFileOrNothing) {
    auto block = [](const std::string& name) {
        fw_image_block b{};
        // The name field starts at byte 132 of reserved. The block is zeroed first, so a short
        // name is followed by a NUL.
        std::copy(name.begin(), name.end(), b.reserved + 132);
        return b;
    };
    EXPECT_EQ(cameraModuleFileName(block("")), "TARNEL2.BRN");
    EXPECT_EQ(cameraModuleFileName(block("CAM.BRN")), "CAM.BRN");
    // Covers both kinds of slash, the two dot names and a control character. Such a name gives no
    // value instead of a cleaned-up one, so the caller has to treat it as a failure.
    for (const char* bad : {"../CAM.BRN", "DCIM/CAM.BRN", "..", ".", "CAM\n.BRN", "a\\b"})
        EXPECT_FALSE(cameraModuleFileName(block(bad)).has_value()) << bad;
    // A field without its NUL is read to its end, never beyond.
    fw_image_block full{};
    // Bytes 132 to 259 are 128 characters with no NUL among them. The X in md5 would appear in the
    // name if the read ran on into that member.
    std::fill(full.reserved + 132, full.reserved + 260, 'N');
    full.md5[0] = 'X';
    EXPECT_EQ(cameraModuleFileName(full), std::string(128, 'N'));
}

TEST_F(CameraModuleTest, NameLeadingOutOfTheCardWritesNothing) {
    prepare(field("../escaped.BRN"));
    run();
    expectEndedAsFailure();
    EXPECT_EQ(english(), lineTryAgain(kCameraUpdateFail, "[T2][ff][2]"));
    // Looks outside the card as well, since an empty card alone would not show that the file went
    // nowhere.
    EXPECT_FALSE(std::filesystem::exists(volumes.root() / "escaped.BRN"));
    EXPECT_EQ(card->files(), std::vector<std::string>{}) << "nothing on the card";
}

// As in the other camera test, setup changes the prepared fixture before the run and line gives
// the expected text after it.
struct ModuleFault {
    const char* name;
    std::function<void(CameraModule&)> setup;
    std::function<std::string(const CameraModule&)> line;
};

class CameraModuleFault : public ::testing::TestWithParam<ModuleFault>, public CameraModule {};

TEST_P(CameraModuleFault, EndsBoundedWithItsLine) {
    const ModuleFault& f = GetParam();
    prepare();
    f.setup(*this);
    run();
    expectEndedAsFailure();
    EXPECT_EQ(english(), f.line(*this));
    EXPECT_LT(elapsedMs, 20u * 60 * 1000);
    // Only the first block may have reached the headset; a second entry would mean the run went on
    // after the camera block had failed.
    EXPECT_EQ(unit->blocks().size(), 1u) << "the block after the camera block was written";
    // Some faults strike after the copy is complete, so a file may be there, but it must then be
    // the whole block.
    if (const auto file = card->readFile(kDefaultFinal)) {
        EXPECT_EQ(*file, blocks[1].data);
    }
}

// Full and UnmountedMidCopy both expect the [ff] tag, which a rejected file name gives as well. A
// copy that completes with wrong content has its own tag, [mc].
const ModuleFault kModuleFaults[] = {
    {"NeverMounts", [](auto& r) { r.card->fault = CardFault::NeverMounts; },
     [](auto& r) { return r.line(kCheckSdCard); }},
    {"CameraNeverReady", [](auto& r) { r.camera->neverStarts = true; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[T2][camera ready][2]"); }},
    {"StateQueryRefused", [](auto& r) { r.camera->refuse = [](uint8_t c) { return c == cmd62::kCameraState; }; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[T2][cs][2]"); }},
    {"Full",
     [](auto& r) {
         r.card->fault = CardFault::Full;
         // Far below the 9000 bytes of the camera block, so the copy cannot complete.
         r.card->capacityBytes = 512;
     },
     [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[T2][ff][2]"); }},
    {"CorruptCopy", [](auto& r) { r.card->fault = CardFault::CorruptCopy; },
     [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[T2][mc][2]"); }},
    {"UnmountedMidCopy", [](auto& r) { r.card->fault = CardFault::UnmountMidCopy; },
     [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[T2][ff][2]"); }},
    {"CameraOffRefused", [](auto& r) { r.camera->refuse = [](uint8_t c) { return c == cmd62::kCameraOff; }; },
     [](auto& r) { return r.lineTryAgain(kCannotGetStatus, "[T2][camera off][2]"); }},
    {"HeadsetNotBackAfterCameraOff", [](auto& r) { r.unit->cameraOffReturnMs = 3'600'000; },
     [](auto& r) { return r.line(kCannotGetStatus, "[T2][open][2]"); }},
    {"CardNotBackAfterCameraOn",
     [](auto& r) {
         // Nothing is refused, as the hook returns false. It uses the camera-off command as the
         // moment to make the card stop mounting, so the copy before it still succeeds and the run
         // fails while waiting for the card.
         r.camera->refuse = [&r](uint8_t c) {
             if (c == cmd62::kCameraOff) r.card->fault = CardFault::NeverMounts;
             return false;
         };
     },
     [](auto& r) { return r.lineTryAgain(kCameraUpdateFail, "[T2][storage][2]"); }},
    {"CameraRejectsTheFile", [](auto& r) { r.camera->acceptFirmware(kDefaultFinal, {1}, 3, 1); },
     [](auto& r) { return r.line(kCannotGetStatus, "[T2][dfu-result][2][0]"); }},
};

// The row names become parts of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Faults, CameraModuleFault, ::testing::ValuesIn(kModuleFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
