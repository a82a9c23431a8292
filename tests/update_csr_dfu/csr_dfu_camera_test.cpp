// The camera product 0x3020 over the DFU road: its container is split into
// the DFU part, which the headset's loader receives, and the camera part,
// which goes onto the camera's card as rbn46_100.bin; the run then leaves the
// box whose OK ends it on the page. A camera part that cannot be placed ends
// the run as a failure, never as a finished update.
#include <gtest/gtest.h>

#include <functional>

#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "csr_dfu_fixture.h"
#include "sim/camera_container.h"
#include "sim/camera_volume_sim.h"
#include "update/engine/camera_handoff.h"

namespace vl::test {
namespace {

using vl::sim::CardFault;

struct CameraProductDfu : CsrDfuUpdate {
    vl::sim::CameraVolumeSim volumes;
    std::shared_ptr<vl::sim::CameraCard> card;
    std::vector<uint8_t> cameraPart = payload(7000, 41);

    void prepareCamera() {
        prepare(0x3020);
        // The camera product keeps type, secondary, major and minor in the
        // four bytes of its version key: 4.3, type 1, secondary 2.
        headset->setKey(0x02A4, {0x0102, 0x0403});
        // Its loader enumerates with code 0: under 0xB020 the wait would take
        // it for the camera back in its application (restart to recover).
        headset->setLoaderCode(0);
        app.updateData([](KUVOBluetoothDeviceData& d) {
            d.setDeviceSecondaryVersionType(1);
            d.setDeviceSecondaryVersion(2);
        });
        card = volumes.addCard(0x3020);
        card->mountNow();
        auto& s = app.state();
        s.strRestartDFUFirmwareFile.set("/earlier/run.img");
        s.indexRestartDFUFirmwareLanguage = 3;
        s.deviceVersionMajorRestartDFU = 2;
        s.deviceVersionMinorRestartDFU = 1;
        s.deviceSecondaryVersionTypeRestartDFU = 1;
        s.deviceSecondaryVersionRestartDFU = 4;
    }
    // The container: section 0 the DFU file named for the product, section 1
    // the camera part (the ordinary table, checked by digest).
    std::filesystem::path container(std::size_t sections = 2, uint32_t product = 0x3020) {
        file = buildDfuFile(nameText(0x3020, 0x3020), payload(5000, 7));
        return writeFile(vl::sim::tarnelContainer(file, cameraPart, int(sections), product), "tarnel.img");
    }
    std::string failureLine() const {
        return english(std::string(TavkTexts::tavk_string_camera_update_fail_in(0)) + ". " +
                       std::string(TavkTexts::tavk_string_check_sd_card_in(0)));
    }
    void expectRefusedBeforeAnythingIsWritten() {
        EXPECT_EQ(shared.updateRestoreError.load(), kUpdateImageRejected);
        EXPECT_TRUE(shared.updateFinished.load());
        EXPECT_EQ(line(), english("Firmware corrupted"));
        expectNothingWritten();
        EXPECT_EQ(card->files(), std::vector<std::string>{"tarnel.bin"});
    }
    void expectRecoveryCleared() const {
        const auto& s = app.state();
        EXPECT_EQ(s.strRestartDFUFirmwareFile.get(), "");
        EXPECT_EQ(s.indexRestartDFUFirmwareLanguage.load(), -1);
        EXPECT_EQ(s.deviceVersionMajorRestartDFU.load(), 0);
        EXPECT_EQ(s.deviceVersionMinorRestartDFU.load(), 0);
        EXPECT_EQ(s.deviceSecondaryVersionTypeRestartDFU.load(), 0);
        EXPECT_EQ(s.deviceSecondaryVersionRestartDFU.load(), 0);
    }
};

class CameraProductRun : public CameraProductDfu {};

TEST_F(CameraProductRun, DfuPartToTheLoaderCameraPartToTheCardThenTheBoxThatEndsTheRun) {
    prepareCamera();
    run(container());

    EXPECT_EQ(headset->installedImage(), sent());
    EXPECT_EQ(card->readFile(kTarnelVolumeFileName), cameraPart);
    EXPECT_FALSE(card->readFile(kTarnelVolumeTemporaryName).has_value());
    EXPECT_FALSE(std::filesystem::exists(tarnelCameraPartPath())) << "moved, not copied";
    expectRecoveryCleared();
    EXPECT_TRUE(std::filesystem::exists(settingsBackupFilePath(std::string(*productInternalName(0x3020)))));

    // The run ends through the clean-up alone: the box stays up, the page's
    // fields do not yet read a finished run.
    const auto boxes = app.boxCalls();
    ASSERT_FALSE(boxes.empty());
    const auto& last = boxes.back();
    EXPECT_EQ(last.purpose, kPurposeEndCameraUpdate);
    EXPECT_EQ(last.message,
              TavkTexts::getMessageBoxSecondButton(0x3020, 0, productDisplayName(0x3020).value_or("")).value_or(""));
    EXPECT_EQ(last.okCaption, TavkTexts::tavk_string_ok_in(0));
    EXPECT_TRUE(last.cancelCaption.empty());
    EXPECT_EQ(last.size, 3);
    EXPECT_TRUE(last.warning);
    EXPECT_EQ(app.messageBoxStatus(), kPurposeEndCameraUpdate) << "the clean-up took the box down";
    EXPECT_FALSE(shared.updateFinished.load());
    EXPECT_FALSE(shared.openedMessageBox.load());
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_LT(shared.updateProcessed.load(), 100);
    EXPECT_LT(elapsedMs, 10u * 60 * 1000);
}

struct HandOffFault {
    const char* name;
    std::function<void(CameraProductDfu&)> setup;
    std::vector<uint8_t> leftover;  // already under rbn46_100.bin
};

class CameraProductHandOffFault : public CameraProductDfu, public ::testing::WithParamInterface<HandOffFault> {};

TEST_P(CameraProductHandOffFault, HeadsetWrittenCameraNotEndsAsAFailureThatNamesTheCard) {
    const HandOffFault& f = GetParam();
    prepareCamera();
    if (!f.leftover.empty()) card->writeFile(kTarnelVolumeFileName, f.leftover);
    f.setup(*this);
    run(container());

    EXPECT_EQ(headset->installedImage(), sent()) << "the DFU part was sent before the hand-off";
    EXPECT_TRUE(shared.updateFinished.load());
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_NE(shared.updateProcessed.load(), 100);
    EXPECT_EQ(line(), failureLine());
    for (const auto& b : app.boxCalls()) EXPECT_NE(b.purpose, kPurposeEndCameraUpdate);
    EXPECT_EQ(app.messageBoxStatus(), 0);
    expectRecoveryCleared();
    EXPECT_TRUE(std::filesystem::exists(tarnelCameraPartPath())) << "the camera part stays for another try";
    const auto onCard = card->readFile(kTarnelVolumeFileName);
    if (f.leftover.empty()) {
        EXPECT_FALSE(onCard.has_value()) << "a bad copy was left under the camera's name";
    } else {
        EXPECT_EQ(onCard, f.leftover) << "an earlier file was replaced";
    }
}

const HandOffFault kHandOffFaults[] = {
    {"CardUnmounted", [](auto& r) { r.card->unmount(); }, {}},
    {"ReadOnlyCard", [](auto& r) { r.card->fault = CardFault::ReadOnly; }, {}},
    {"Full",
     [](auto& r) {
         r.card->fault = CardFault::Full;
         r.card->capacityBytes = 2048;
     },
     {}},
    {"CorruptCopy", [](auto& r) { r.card->fault = CardFault::CorruptCopy; }, {}},
    {"UnmountedMidCopy", [](auto& r) { r.card->fault = CardFault::UnmountMidCopy; }, {}},
    {"EarlierFileOnTheCard", [](auto&) {}, {'o', 'l', 'd'}},
};

INSTANTIATE_TEST_SUITE_P(Faults, CameraProductHandOffFault, ::testing::ValuesIn(kHandOffFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraProductRun, ContainerWithoutItsCameraPartIsRefusedBeforeAnythingIsWritten) {
    prepareCamera();
    run(container(1));
    expectRefusedBeforeAnythingIsWritten();
}

TEST_F(CameraProductRun, AnotherProductsContainerIsRefusedBeforeAnythingIsWritten) {
    prepareCamera();
    run(container(2, 0x3010));
    expectRefusedBeforeAnythingIsWritten();
}

}  // namespace
}  // namespace vl::test
