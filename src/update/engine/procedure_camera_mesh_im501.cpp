#include "update/engine/procedure_camera_mesh_im501.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "products/update_mesh_products.h"
#include "update/engine/image_checks.h"
#include "update/engine/mesh_sequences.h"
#include "update/engine/procedure_camera_volume.h"
#include "update/engine/procedure_unit_language.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

namespace cmd = hid::cmd;

constexpr uint8_t kIm501Area = 1;  // byte 2 of the erase
// The end of a run whose iM501 block never passed its checks.
constexpr std::string_view kIm501FailureTag = "[iM501]";
// A type-1 record whose voice-prompt mount check keeps asking for it is
// written again at most this often.
constexpr int kMountRewriteLimit = 3;

// The mesh module's block; the iM501 block follows it.
int meshIndexOf(int target) { return isMeshIm501CameraProduct(target) ? 3 : 2; }
int im501IndexOf(int target) { return meshIndexOf(target) + 1; }

// Records 0 to the iM501 block's, and every record for the products whose
// main unit takes them all.
int recordsWritten(int target, int blockCount) {
    const int needed = im501IndexOf(target) + 1;
    return isMeshIm501AllBtRecordsProduct(target) ? std::max(needed, blockCount) : needed;
}

class CameraMeshIm501Run {
public:
    explicit CameraMeshIm501Run(UpdateWorker& w)
        : w_(w),
          mesh_(w),
          target_(w.deviceTarget()),
          meshIndex_(meshIndexOf(target_)),
          im501Index_(im501IndexOf(target_)) {}

    void run() {
        if (!mesh_.openMainUnit(false)) return w_.failureExit();
        if (!w_.loadImage()) return w_.failureExit();
        if (!w_.requireImageRecords(cameraMeshIm501RecordsRead(target_, w_.imageBlockCount()))) return w_.failureExit();
        if (!w_.backupSettings()) return w_.failureExit();
        w_.enterWriting();
        if (!cameraStep()) return w_.failureExit();
        if (!mesh_.meshModuleSequence(meshIndex_)) return w_.failureExit();
        const bool im501Written = im501Step();
        if (!mesh_.btModuleSequence(btRun())) return w_.failureExit();
        unitLanguage();
        if (!im501Written) {
            // The main unit has its firmware, but the voice processor's area
            // may be empty: never a success.
            w_.writeFailureCannotGetStatus(kIm501FailureTag);
            return w_.failureExit();
        }
        mesh_.completeUpdate("camera, mesh, iM501 and BT update");
    }

private:
    // The camera products first copy their camera block (record 2) onto the
    // camera's volume, through the main unit that switches the camera on and
    // off; the camera is off again when it returns true.
    bool cameraStep() {
        if (!isMeshIm501CameraProduct(target_)) return true;
        return runCameraVolumeStep(w_, CameraVolumeVariant::M);
    }

    // Through the mesh module, still open from the mesh sequence. Nothing here
    // stops the main unit's blocks that follow. True when the block passed
    // its whole-block check and the module's final check says the voice
    // processor's update is good: a "not good" answer, or none, is a failure
    // of the run as a failed whole-block check is.
    bool im501Step() {
        fw_image_block block{};
        w_.imageBlock(im501Index_, block);  // present: requireImageRecords
        const std::span<const uint8_t> data = w_.imageData(block);
        bool erased = eraseIm501();
        bool written = false;
        for (int attempt = 1; erased && !written && attempt <= kMeshBlockAttempts; ++attempt) {
            const std::size_t done = writeIm501Chunks(data);
            if (done < data.size()) {
                // Never confirm part of a block: a fresh erase before the next
                // attempt, none after the last.
                linkLog("update: iM501 attempt %d broke off at %zu of %zu bytes", attempt, done, data.size());
                if (attempt < kMeshBlockAttempts) erased = eraseIm501();
                continue;
            }
            written = mesh_.checkMeshBlock(im501Crc_);
            if (!written) linkLog("update: iM501 block check failed, attempt %d", attempt);
        }
        mesh_.command(cmd::kIm501Check);
        const bool answered = mesh_.exchange();
        const bool good = answered && w_.status()[3] != 0;
        if (!good) linkLog("update: iM501 update not confirmed (%s)", answered ? "check says no" : "no answer");
        return written && good;
    }

    bool eraseIm501() {
        mesh_.command(cmd::kErase)[2] = kIm501Area;
        if (mesh_.exchange()) return true;
        linkLog("update: iM501 erase failed, its block is not written");
        return false;
    }

    // One attempt's chunks: the bytes the module took and checked, up to the
    // first chunk that failed; im501Crc_ runs over them.
    std::size_t writeIm501Chunks(std::span<const uint8_t> data) {
        std::size_t written = 0;
        im501Crc_ = 0;
        while (written < data.size()) {
            const std::size_t n = std::min(kMeshChunkMax, data.size() - written);
            const uint8_t* chunk = data.data() + written;
            if (mesh_.sendMeshChunk(chunk, n) != MeshSequences::ChunkStep::Sent) break;
            if (!mesh_.checkMeshChunk(fw_crc16_ccitt(chunk, n))) break;
            im501Crc_ = fw_crc16_ccitt(chunk, n, im501Crc_);
            written += n;
        }
        return written;
    }

    MeshSequences::BtRun btRun() {
        MeshSequences::BtRun run;
        run.mainUnitNotFoundTag = "[27]";
        run.eraseTag = "[1][74]";
        if (isMeshIm501AllBtRecordsProduct(target_)) {
            run.admits = [](int) { return true; };
            run.afterVerify = [this](const fw_image_block& block) { return mountCheck(block); };
        } else {
            run.admits = [](int index) { return index == 0 || index == 1; };
        }
        return run;
    }

    // After a record of type 1: the main unit says whether its voice prompts
    // mounted; a non-zero byte 3 asks for the record again.
    MeshSequences::RecordCheck mountCheck(const fw_image_block& block) {
        if (block.type != 1) return MeshSequences::RecordCheck::Next;
        mesh_.command(cmd::kVoicePromptMount);
        if (mesh_.exchange() || w_.status()[3] == 0) {
            rewrites_ = 0;
            return MeshSequences::RecordCheck::Next;
        }
        if (++rewrites_ > kMountRewriteLimit) {
            linkLog("update: voice prompts still not mounted after %d rewrites", kMountRewriteLimit);
            w_.writeFailureCannotGetStatus("[4]");
            return MeshSequences::RecordCheck::Fail;
        }
        return MeshSequences::RecordCheck::Again;
    }

    // The user's choice for the firmware; the write's result never decides the run.
    void unitLanguage() {
        if (isMeshIm501NoUnitLanguageProduct(target_)) return;
        const std::string language = w_.app().state().strLanguageFirmware.get();
        if (isMeshIm501DmestaLanguageProduct(target_))
            w_.writeUnitLanguage(UnitLanguageForm::Dmesta, UnitLanguageCodeFromStringForDmesta(language));
        else
            w_.writeUnitLanguage(UnitLanguageForm::Plain, UnitLanguageCodeFromString(language));
    }

    UpdateWorker& w_;
    MeshSequences mesh_;
    const int target_;
    const int meshIndex_;
    const int im501Index_;
    uint16_t im501Crc_ = 0;
    int rewrites_ = 0;
};

}  // namespace

ImageRecordsRead cameraMeshIm501RecordsRead(int target, int blockCount) {
    return {recordsWritten(target, blockCount), 0};
}

void runCameraMeshIm501Procedure(UpdateWorker& worker) { CameraMeshIm501Run(worker).run(); }

}  // namespace vl
