#include "update/engine/procedure_single_module.h"

#include <algorithm>

#include "core/texts/controller_texts.h"
#include "link/clock.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/procedure_camera_volume.h"
#include "update/engine/procedure_unit_language.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

// Camera products stop before the camera block: it goes to the camera
// volume, never to the headset.
constexpr int kCameraBlockIndex = kCameraVolumeBlockIndex;

constexpr uint64_t kPauseAroundBlocksMs = 5000;
constexpr uint64_t kPauseBeforeReturnMs = 60'000;

// The steps after the opening and the image checks. Each returns false after
// writing its failure status; the caller takes the failure exit.
class SingleModuleRun {
public:
    SingleModuleRun(UpdateWorker& w, SingleModuleEnding ending) : w_(w), target_(w.deviceTarget()), ending_(ending) {}

    void run() {
        if (!w_.openAndIdentify()) return w_.failureExit();
        continueFromVersionCheck();
    }

    void continueFromVersionCheck() {
        if (!versionMatchesRecord()) {
            w_.shared().updateRestoreError.store(kUpdateNotRecognized);
            w_.writeNotRecognized();
            return w_.failureExit();
        }
        if (!w_.loadImage()) return w_.failureExit();
        if (!w_.requireImageRecords(singleModuleRecordsRead(target_, w_.imageBlockCount()))) return w_.failureExit();
        if (!w_.backupSettings()) return w_.failureExit();
        w_.enterWriting(kStageSingleModuleWriting);

        // The camera firmware goes over the camera's USB volume first; a
        // camera that did not take it stops the run before the blocks.
        if (isSingleModuleCameraProduct(target_) && !runCameraVolumeStep(w_, CameraVolumeVariant::S))
            return w_.failureExit();

        UpdateWorker::pauseMs(kPauseAroundBlocksMs);
        if (!writeBlocks()) return w_.failureExit();
        UpdateWorker::pauseMs(kPauseAroundBlocksMs);
        if (!startLoader()) return w_.failureExit();
        waitForReturn();
    }

private:
    // Command 0x01; a headset that does not answer counts as 1.0.0.0.
    bool versionMatchesRecord() {
        int v[4] = {1, 0, 0, 0};
        if (w_.exchange(hid::cmd::kVersion))
            for (int k = 0; k < 4; ++k) v[k] = w_.status()[3 + std::size_t(k)];
        const KUVOBluetoothDeviceData data = w_.app().dataCopy();
        const int32_t diff = KUVOBluetoothDeviceData::
            compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
                v[0], v[1], v[2], v[3], data.deviceVersionMajor(), data.deviceVersionMinor(),
                data.deviceSecondaryVersionType(), data.deviceSecondaryVersion());
        if (diff != 0)
            linkLog("update: headset version %d.%d.%d.%d differs from the recognised one", v[0], v[1], v[2], v[3]);
        return diff == 0;
    }

    bool fail() {
        w_.writeFailureCannotGetStatus();
        return false;
    }

    bool writeBlocks() {
        const bool camera = isSingleModuleCameraProduct(target_);
        for (int i = 0; i < w_.imageBlockCount(); ++i) {
            if (camera && i == kCameraBlockIndex) break;
            fw_image_block block{};
            // Checked before the backup; a record that does not lie inside
            // the image is never sent.
            if (!w_.imageBlock(i, block)) {
                linkLog("update: block %d outside the image", i);
                return fail();
            }
            if (block.type == 0) loaderFlag_ = true;
            // Erase, chunks and verify in the report as the previous command
            // left it; the loader comes once, after every block.
            SectionWriteOptions options;
            options.report = SectionReport::Kept;
            options.lastChunkCommand = hid::cmd::kWriteChunk;
            options.startLoader = false;
            if (!w_.writeSection(block.id, w_.imageData(block), options).ok()) return fail();
            linkLog("update: block %d (type %u, id %u, %u bytes) written", i, block.type, block.id, block.length);
        }
        return true;
    }

    bool sendLoaderCommand() {
        if (!loaderFlag_) return true;
        w_.command()[2] = 0;
        return w_.exchange(hid::cmd::kStartLoader);
    }

    // Polls the ready flag (command 0x0D, reply byte 3 non-zero) a second
    // apart, failed exchanges included, up to the bound.
    bool waitReadyFlag() {
        const uint64_t deadline = clock().nowMs() + w_.limits().readyFlagMs;
        for (;;) {
            if (w_.exchange(hid::cmd::kButtonState) && w_.status()[3] != 0) return true;
            if (clock().nowMs() >= deadline) {
                linkLog("update: no ready flag within the bound");
                return false;
            }
            UpdateWorker::pauseMs(1000);
        }
    }

    void openPowerCycleBox() {
        if (w_.shared().openedMessageBox.load()) return;
        const int language = w_.app().state().languageManager.load();
        w_.openInstructionBox(TavkTexts::getMessageBoxFirstButton(target_, language).value_or(std::string()));
    }

    bool startLoader() {
        if (isSingleModuleUnitLanguageProduct(target_)) {
            // The language the user picked for the firmware; the write's
            // result never decides the run.
            w_.writeUnitLanguage(UnitLanguageForm::Dmesta,
                                 UnitLanguageCodeFromStringForDmesta(w_.app().state().strLanguageFirmware.get()));
        }
        const SingleModuleEnding ending = ending_;
        if (ending == SingleModuleEnding::Boxed) openPowerCycleBox();
        if (ending == SingleModuleEnding::Unattended) w_.shared().openedMessageBox.store(true);  // no box shown
        if (ending == SingleModuleEnding::Quiet) {
            if (!sendLoaderCommand()) return fail();
            UpdateWorker::pauseMs(1000);
            return true;
        }
        if (!waitReadyFlag()) return fail();
        if (!sendLoaderCommand()) return fail();
        w_.closeOpenedBox();
        return true;
    }

    void waitForReturn() {
        auto& s = w_.shared();
        s.addUpdateProcessed.store(kStageFinishing);
        s.updateTimerProcessed.store(0);
        UpdateWorker::pauseMs(kPauseBeforeReturnMs);
        if (ending_ == SingleModuleEnding::Boxed) openPowerCycleBox();
        s.openedMessageBox.store(true);
        switch (w_.pollUntilBack(w_.limits().reopenMs)) {
        case OpenOutcome::Opened: break;
        case OpenOutcome::OtherProduct: return w_.failureExit();  // written: result 2
        case OpenOutcome::NotFound:
            // Blocks are written and the loader may still be running: the
            // failure says so, and the link is left closed.
            w_.writeFailureCannotGetStatus();
            return w_.finish();
        }
        if (s.openedMessageBox.load()) {
            w_.closeOpenedBox();
            s.updateProcessed.store(100);
        }
        UpdateWorker::pauseMs(2000);
        s.updateRestoreError.store(kUpdateSuccess);
        s.addUpdateProcessed.store(kStageSingleModuleDone);
        UpdateWorker::pauseMs(2000);
        s.updateProcessed.store(100);
        linkLog("update: single-module update finished");
        w_.finish();
    }

    UpdateWorker& w_;
    const int target_;
    const SingleModuleEnding ending_;
    bool loaderFlag_ = false;
};

}  // namespace

SingleModuleEnding singleModuleEnding(int productCode) {
    if (inCodes(productCode, kSingleModuleQuietProducts)) return SingleModuleEnding::Quiet;
    if (inCodes(productCode, kSingleModuleWaitOnlyProducts)) return SingleModuleEnding::WaitOnly;
    return SingleModuleEnding::Boxed;
}

// The blocks that go to the headset, and for the camera products the camera
// block that goes to its volume.
ImageRecordsRead singleModuleRecordsRead(int target, int blockCount) {
    return {isSingleModuleCameraProduct(target) ? std::min(blockCount, kCameraBlockIndex + 1) : blockCount, 0};
}

void runSingleModuleProcedure(UpdateWorker& worker) {
    SingleModuleRun(worker, singleModuleEnding(worker.deviceTarget())).run();
}

void continueSingleModuleProcedure(UpdateWorker& worker, SingleModuleEnding ending) {
    SingleModuleRun(worker, ending).continueFromVersionCheck();
}

}  // namespace vl
