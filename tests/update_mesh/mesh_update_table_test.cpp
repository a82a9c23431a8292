// Whole updates and restores of the mesh headsets over representative codes
// of every road: afterwards each module's flash equals its image records byte
// for byte, the camera products' camera file is on the camera's card under
// its final name and taken by the camera, the settings backup came before the
// camera went on and before the first erase, the unit language and the
// voice-prompt language byte are the product's, the power hold was released,
// and the run ends with its result and stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "link/hid_catalogue.h"
#include "mesh_run_fixture.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;

constexpr int kFactoryLanguage = 2;  // low five bits of byte 12 of key 4 as the headsets leave the factory

struct TableCase {
    const char* name;
    uint16_t code;
    int mode;
    std::string fileName;
    std::string languageFirmware;          // the user's choice
    std::array<uint8_t, 4> firmwareAfter;  // what the main unit reports after its restart
    int unitLanguage;                      // expected afterwards
    int voicePromptByte;                   // expected [2] of 0x59, -1: none sent
    bool allBtRecords;                     // the main unit takes every record
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class MeshUpdateTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(MeshUpdateTable, EveryModuleHoldsItsRecordsAndTheRunEndsAsItShould) {
    const TableCase& tc = GetParam();
    MeshRun r;
    r.prepare(tc.code, tc.mode);
    r.app.state().strLanguageFirmware.set(tc.languageFirmware);
    r.unit->versionAfterLoader = tc.firmwareAfter;
    const MeshImage image = typicalMeshImage(tc.code);
    r.run(r.writeImage(tc.code, image.records, tc.fileName));

    // The result and stage of a finished update, within a bound of virtual time.
    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateSuccess) << r.shared.status()[0];
    EXPECT_EQ(r.shared.addUpdateProcessed.load(), kStageFinishing);
    EXPECT_EQ(r.shared.updateProcessed.load(), 100);
    EXPECT_LT(r.endMs - r.startMs, 10ull * 60 * 1000);
    EXPECT_EQ(r.hub.openHandles(), 0);

    // The main unit holds exactly the records it takes, under their ids.
    std::map<uint8_t, std::vector<uint8_t>> expected;
    for (std::size_t i = 0; i < image.records.size(); ++i) {
        const bool taken = tc.allBtRecords || (int(i) != image.meshIndex && int(i) != image.im501Index &&
                                               i <= (image.meshIndex == 1 ? 0u : 1u));
        if (taken) expected[uint8_t(image.records[i].id)] = image.records[i].data;
    }
    EXPECT_EQ(r.unit->flash(), expected);
    EXPECT_EQ(r.unit->loaderStarts(), 1);
    EXPECT_EQ(r.unit->loaderOnUnverified(), 0);
    EXPECT_EQ(r.unit->badChunks(), 0);

    // The mesh module holds the mesh block (and the iM501 area its block).
    const auto moduleFlash = r.module().flash();
    EXPECT_EQ(moduleFlash.at(0), image.records[std::size_t(image.meshIndex)].data);
    if (image.im501Index >= 0) {
        EXPECT_EQ(moduleFlash.at(1), image.records[std::size_t(image.im501Index)].data);
        EXPECT_TRUE(r.unit->mesh3120()->im501Checked());
        EXPECT_EQ(r.count(MeshDevice::Module, cmd::kIm501Check), 1);
    } else {
        EXPECT_EQ(moduleFlash.count(1), 0u);
    }
    EXPECT_EQ(r.module().loaderStarts(), 1);
    EXPECT_EQ(r.module().loaderOnUnverified(), 0);
    EXPECT_EQ(r.module().badChunks(), 0);
    for (std::size_t n : r.module().chunkLengths()) EXPECT_LE(n, 58u);

    // The 0x3120 module restarted while the main unit held its power, and
    // the hold was released.
    if (auto m = r.unit->mesh3120()) {
        EXPECT_EQ(m->loadersWithoutPowerHold(), 0);
        EXPECT_EQ(m->unknownCommands(), 0);
        EXPECT_EQ(r.unit->powerHolds(), 1);
        EXPECT_EQ(r.unit->powerReleases(), 1);
        EXPECT_EQ(r.unit->meshModeRequests(), 2);
    } else {
        EXPECT_EQ(r.unit->powerHolds(), 0);
        EXPECT_EQ(r.unit->meshModeRequests(), 1);
    }
    EXPECT_FALSE(r.unit->powerHeld());

    // The settings backup was written before the first erase on an update,
    // and never on a restore; nothing was erased before the writing stage.
    const auto firstOf = [&r](int command) {
        return std::find_if(r.events.begin(), r.events.end(),
                            [command](const MeshEvent& e) { return e.command == command; });
    };
    const auto firstErase = firstOf(cmd::kErase);
    ASSERT_NE(firstErase, r.events.end());
    EXPECT_EQ(firstErase->stage, kStageWriting);
    EXPECT_EQ(firstErase->backupExists, tc.mode == kModeFirmwareUpdate);
    EXPECT_EQ(std::filesystem::exists(r.backupPath()), tc.mode == kModeFirmwareUpdate);

    // The camera products: the camera block reached the card whole under its
    // final name, after the backup and before anything of the mesh module's;
    // the camera took it, its card shows the block's version, and it is off.
    if (image.cameraIndex >= 0) {
        const auto& cameraBlock = image.records[std::size_t(image.cameraIndex)].data;
        EXPECT_EQ(r.card->readFile(r.cameraFinalName()), cameraBlock);
        EXPECT_FALSE(r.onCard(r.cameraTemporaryName()));
        EXPECT_EQ(r.camera->taken(), std::vector<std::vector<uint8_t>>{cameraBlock});
        const auto version = r.card->readFile(r.cameraVersionFileName());
        ASSERT_TRUE(version.has_value());
        EXPECT_EQ(std::string(version->begin(), version->end()).substr(0, 4),
                  std::to_string(kImageRecordMajor) + "." + std::to_string(kImageRecordMinor) + ".");
        EXPECT_FALSE(r.camera->on());
        const auto cameraOn = firstOf(cmd::kCameraOn);
        ASSERT_NE(cameraOn, r.events.end());
        EXPECT_EQ(cameraOn->stage, kStageWriting);
        EXPECT_EQ(cameraOn->backupExists, tc.mode == kModeFirmwareUpdate);
        for (auto e = firstOf(cmd::kMeshUpdateMode); e != r.events.end(); ++e)
            EXPECT_TRUE(e->command != cmd::kCameraOn && e->command != cmd::kCameraOff &&
                        e->command != cmd::kCameraStatus)
                << "camera command 0x" << std::hex << e->command << " after the mesh module's sequence began";
    } else {
        EXPECT_EQ(r.count(MeshDevice::MainUnit, cmd::kCameraOn), 0);
    }

    // The languages.
    EXPECT_EQ(r.unit->keyWords(4).at(3) & 0x1F, tc.unitLanguage);
    if (tc.voicePromptByte < 0)
        EXPECT_TRUE(r.unit->voicePromptLanguages().empty());
    else
        EXPECT_EQ(r.unit->voicePromptLanguages(), std::vector<uint8_t>{uint8_t(tc.voicePromptByte)});

    // What follows the main unit's loader reached the unit that came back:
    // after its restart, and once it answered as the recognised product.
    const auto loader = std::find_if(r.events.begin(), r.events.end(), [](const MeshEvent& e) {
        return e.device == MeshDevice::MainUnit && e.command == cmd::kStartLoader;
    });
    ASSERT_NE(loader, r.events.end());
    for (auto e = loader + 1; e != r.events.end(); ++e) {
        EXPECT_EQ(e->device, MeshDevice::MainUnit);
        EXPECT_GE(e->timeMs, loader->timeMs + r.unit->rebootMs);
        EXPECT_EQ(e->stage, updateProcedureFor(tc.code) == UpdateProcedure::MeshBtVoicePrompt ? kStageLoaderStarted
                                                                                              : kStageWriting);
    }
    EXPECT_EQ(r.unit->productId(), tc.code);
}

// Unit-language codes: French 1, German 4, Japanese 9, Danish 1 for D-MESTA
// units only; image tags: fr 1, de 4.
// clang-format off
const TableCase kCases[] = {
    {"VK50_Update", 0x3217, kModeFirmwareUpdate, "vk50-v2.0-fr.img", "German", {2, 0, 0, 0}, kFactoryLanguage, -1, false},
    {"AirohaMesh3212_Restore", 0x3212, kModeFirmwareRestore, "m.img", "German", {2, 0, 0, 0}, kFactoryLanguage, -1, false},
    {"VK30_Update_NoLanguage", 0x3170, kModeFirmwareUpdate, "vk30.img", "French", {2, 0, 0, 0}, kFactoryLanguage, -1, false},
    {"Im501_3148_AllRecords", 0x3148, kModeFirmwareUpdate, "x.img", "French", {2, 0, 0, 0}, 1, -1, true},
    {"Im501_3320_Dmesta_Restore", 0x3320, kModeFirmwareRestore, "x.img", "Danish", {2, 0, 0, 0}, 1, -1, false},
    {"Im501_3156_Plain", 0x3156, kModeFirmwareUpdate, "x.img", "Danish", {2, 0, 0, 0}, 0, -1, false},
    {"VoicePrompt_3110_Before21", 0x3110, kModeFirmwareUpdate, "p-v2.0-fr.img", "German", {2, 0, 2, 9}, kFactoryLanguage, 1, false},
    {"VoicePrompt_3110_From21", 0x3110, kModeFirmwareUpdate, "p-v2.1-fr.img", "German", {2, 1, 0, 0}, 4, 1, false},
    {"VoicePrompt_3116_Restore", 0x3116, kModeFirmwareRestore, "p_de.img", "Japanese", {1, 0, 0, 0}, 9, 4, false},
    {"VoicePrompt_3500_SingleBtBlock", 0x3500, kModeFirmwareUpdate, "plain.img", "French", {2, 0, 0, 0}, kFactoryLanguage, 0, false},
    {"VoicePrompt_3112_NoLanguage", 0x3112, kModeFirmwareUpdate, "q-xx.img", "French", {2, 0, 0, 0}, kFactoryLanguage, 0, false},
    {"Camera_3232_Update", 0x3232, kModeFirmwareUpdate, "s.img", "French", {2, 0, 0, 0}, 1, -1, false},
    {"Camera_3233_Update", 0x3233, kModeFirmwareUpdate, "s2.img", "German", {2, 0, 0, 0}, 4, -1, false},
    {"Camera_3240_Update", 0x3240, kModeFirmwareUpdate, "sp.img", "Japanese", {2, 0, 0, 0}, 9, -1, false},
    {"Camera_3232_Restore", 0x3232, kModeFirmwareRestore, "s.img", "German", {2, 0, 0, 0}, 4, -1, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Roads, MeshUpdateTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
