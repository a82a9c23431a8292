// Whole updates and restores of the QCC headsets over representative codes of
// every road and form: afterwards each module's flash equals its image
// sections byte for byte, in the order they were written, the settings backup
// came before the first erase, every command after a loader reached the
// headset back from its restart, the button road's boxes came and went with
// the presses, and the run ends with its result and stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "link/hid_catalogue.h"
#include "qcc_run_fixture.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;

struct TableCase {
    const char* name;
    uint16_t code;
    int mode;
    int writingStage;  // the stage while the main unit's sections are written
    int modeQueries;   // 0x12 reaching the main unit
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class QccUpdateTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(QccUpdateTable, EveryModuleHoldsItsSectionsAndTheRunEndsAsItShould) {
    const TableCase& tc = GetParam();
    QccRun r;
    r.prepare(tc.code, tc.mode);
    const QccImage image = typicalQccImage(tc.code);
    r.run(r.writeImage(tc.code, image.records));

    // The result and stage of a finished run, within a bound of virtual time.
    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateSuccess) << r.shared.status()[0];
    EXPECT_EQ(r.shared.addUpdateProcessed.load(), kStageFinishing);
    EXPECT_EQ(r.shared.updateProcessed.load(), 100);
    EXPECT_LT(r.endMs - r.startMs, 10ull * 60 * 1000);
    EXPECT_EQ(r.hub.openHandles(), 0);
    EXPECT_FALSE(r.shared.openedMessageBox.load());

    // Each device's flash: exactly the sections it takes, in order, verified.
    EXPECT_EQ(QccRun::blocksOf(*r.unit), image.mainUnit);
    EXPECT_EQ(r.unit->loaderStarts(), int(image.mainUnit.size()));
    EXPECT_EQ(r.count(QccDevice::MainUnit, cmd::kUpdateResult), int(image.mainUnit.size()));
    EXPECT_EQ(r.unit->loaderOnUnverified(), 0);
    EXPECT_EQ(r.unit->badChunks(), 0);
    EXPECT_EQ(r.unit->badVerifies(), 0);
    EXPECT_EQ(r.unit->refusedCommands(), 0);
    if (r.unit->module()) {
        EXPECT_EQ(QccRun::blocksOf(r.module()), image.module);
        EXPECT_EQ(r.module().loaderStarts(), 1);
        EXPECT_EQ(r.module().badChunks(), 0);
        EXPECT_EQ(r.unit->meshModeRequests(), 1);
    }
    if (const auto mesh = r.unit->qccMesh()) {
        EXPECT_EQ(mesh->badCommands(), 0);
        EXPECT_EQ(mesh->noOperations(), 1);
        EXPECT_EQ(r.unit->normalModeRequests(), 1);
    }
    EXPECT_EQ(r.count(QccDevice::MainUnit, cmd::kModeQuery), tc.modeQueries);
    EXPECT_EQ(r.unit->updateModeRequests(), updateProcedureFor(tc.code) == UpdateProcedure::QccOnly ? 1 : 0);

    // The settings backup was written before the first erase on an update,
    // and never on a restore; the sections were written in the writing stage.
    const auto firstErase =
        std::find_if(r.events.begin(), r.events.end(), [](const QccEvent& e) { return e.command == cmd::kErase; });
    ASSERT_NE(firstErase, r.events.end());
    EXPECT_EQ(firstErase->backupExists, tc.mode == kModeFirmwareUpdate);
    EXPECT_EQ(std::filesystem::exists(r.backupPath()), tc.mode == kModeFirmwareUpdate);
    for (const auto& e : r.events) {
        if (e.device == QccDevice::MainUnit && (e.command == cmd::kWriteChunk || e.command == cmd::kWriteLastChunk)) {
            EXPECT_EQ(e.stage, tc.writingStage);
        }
    }

    // After each of the main unit's loaders, nothing reached it before it was
    // back from its restart.
    for (auto loader = r.events.begin(); loader != r.events.end(); ++loader) {
        if (loader->device != QccDevice::MainUnit || loader->command != cmd::kStartLoader) continue;
        const auto next =
            std::find_if(loader + 1, r.events.end(), [](const QccEvent& e) { return e.device == QccDevice::MainUnit; });
        ASSERT_NE(next, r.events.end());
        EXPECT_GE(next->timeMs, loader->timeMs + r.unit->rebootMs);
    }
    EXPECT_EQ(r.unit->productId(), tc.code);

    // The button road: the first box while the headset is asked for the
    // press, gone before the update mode; the second while it is asked for
    // the completion. No box on the other roads.
    const auto boxes = r.app.boxCalls();
    if (!r.unit->buttonRoad) {
        EXPECT_TRUE(boxes.empty());
        return;
    }
    const int language = 0;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].message, TavkTexts::getMessageBoxFirstButton(tc.code, language).value());
    EXPECT_EQ(
        boxes[1].message,
        TavkTexts::getMessageBoxSecondButton(tc.code, language, productDisplayName(tc.code).value_or("")).value());
    for (const auto& b : boxes) {
        EXPECT_EQ(b.purpose, kPurposeInstruction);
        EXPECT_TRUE(b.warning);
        EXPECT_TRUE(b.okCaption.empty() && b.cancelCaption.empty());
        EXPECT_EQ(b.size, 0);
    }
    EXPECT_EQ(r.app.closeCalls(), 2);
    EXPECT_EQ(r.unit->buttonPolls(), r.unit->readyAfterPolls + 1);
    EXPECT_EQ(r.unit->completionPolls(), r.unit->completionAfterPolls + 1);
    for (const auto& e : r.events) {
        if (e.command == cmd::kButtonState || e.command == cmd::kModeQuery) {
            EXPECT_TRUE(e.boxOpen);
        }
        if (e.command == cmd::kQccUpdateMode || e.command == cmd::kErase) {
            EXPECT_FALSE(e.boxOpen);
        }
    }
}

const TableCase kCases[] = {
    {"TwoStep_3340_NoIntermediateNeeded", 0x3340, kModeFirmwareUpdate, kStageWriting, 0},
    {"TwoStep_3430_Restore", 0x3430, kModeFirmwareRestore, kStageWriting, 0},
    {"Stage90_3342", 0x3342, kModeFirmwareUpdate, kStageQccWriting, 0},
    {"Stage90_5597_Restore", 0x5597, kModeFirmwareRestore, kStageQccWriting, 0},
    {"Stage4_6043", 0x6043, kModeFirmwareUpdate, kStageWriting, 0},
    {"QccOnly_5443", 0x5443, kModeFirmwareUpdate, kStageQccWriting, 0},
    {"QccOnly_6700_Restore", 0x6700, kModeFirmwareRestore, kStageQccWriting, 0},
    {"ButtonRoad_4D06", 0x4D06, kModeFirmwareUpdate, kStageWriting, 3},
    {"ButtonRoad_4D86_Restore", 0x4D86, kModeFirmwareRestore, kStageWriting, 3},
    {"QccMesh_6510_StateChecked", 0x6510, kModeFirmwareUpdate, kStageWriting, 1},
    {"QccMesh_6500_Restore", 0x6500, kModeFirmwareRestore, kStageWriting, 1},
    {"QccMesh_3150_NoStateCheck", 0x3150, kModeFirmwareUpdate, kStageWriting, 0},
    {"MeshPlusBtC_5630", 0x5630, kModeFirmwareUpdate, kStageWriting, 1},
    {"MeshPlusBtC_5632_Restore", 0x5632, kModeFirmwareRestore, kStageWriting, 1},
    {"MeshPlusBtD_5552", 0x5552, kModeFirmwareUpdate, kStageWriting, 1},
    {"MeshPlusBtD_5553_Restore", 0x5553, kModeFirmwareRestore, kStageWriting, 1},
};

INSTANTIATE_TEST_SUITE_P(Roads, QccUpdateTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
