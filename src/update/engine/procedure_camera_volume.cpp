#include "update/engine/procedure_camera_volume.h"

#include <optional>
#include <string>

#include "link/hid_catalogue.h"
#include "link/link_log.h"
#include "products/camera_products.h"
#include "update/engine/camera_file_copy.h"
#include "update/engine/update_worker.h"
#include "volumes/volume_files.h"

namespace vl {
namespace {

// Camera states in byte 3 of the state reply.
constexpr uint8_t kCameraStateOff = 0;
constexpr uint8_t kCameraStateOn = 1;

// The camera wait of variant S: a counter from -5 up to 25, one poll a second.
constexpr int kCameraWaitFirst = -5;
constexpr int kCameraWaitEnd = 25;

// Volume lookups, one a second.
constexpr int kVolumeChecksBeforeCopyS = 70;
constexpr int kVolumeChecksAfterRestartS = 200;
constexpr int kVolumeChecksBeforeCopyM = 20;
constexpr int kVolumeChecksAfterRestartM = 120;

// The second cycle of the camera that needs one: polls a second apart.
constexpr int kExtraCycleFirstPolls = 100;
constexpr int kExtraCycleSecondPolls = 30;

using Reason = CameraReason;

class CameraVolumeRun {
public:
    CameraVolumeRun(UpdateWorker& w, CameraVolumeVariant variant)
        : w_(w), variant_(variant), target_(w.deviceTarget()) {}

    bool run() {
        if (!prepare()) return false;
        return variant_ == CameraVolumeVariant::S ? runS() : runM();
    }

private:
    // ---------------------------------------------------------------- variant S

    bool runS() {
        if (!command(hid::cmd::kCameraOn)) return fail("[1][0]");
        pause(1000);
        if (!cameraWait(kCameraStateOn)) return fail("[4][1]");
        pause(15000);
        if (!findVolume(kVolumeChecksBeforeCopyS)) return volumeNotFound();
        removeLeftoverTemporary();
        if (volumeShowsBlockVersion()) {
            if (!cameraWait(kCameraStateOn)) return fail("[4][2]");
            if (!command(hid::cmd::kCameraOff)) return fail("[3][2]");
            return finalWait();
        }
        if (!copyCameraFirmware(w_, planS(), paths_, block_)) return false;

        // Off and on again: the camera takes the new file while it starts.
        pause(1000);
        if (!cameraWait(kCameraStateOn)) return fail("[4][2]");
        if (!command(hid::cmd::kCameraOff)) return fail("[0][0]");
        pause(2000);
        if (!cameraWait(kCameraStateOff)) return fail("[4][3]");
        if (!command(hid::cmd::kCameraOn)) return fail("[3][3]");
        pause(20000);
        if (cameraNeedsExtraCycle(target_) && !extraCycle()) return false;

        if (!findVolume(kVolumeChecksAfterRestartS)) return fail("[2][3]", Reason::CameraUpdateFail);
        pause(3000);
        if (!volumeShowsBlockVersion()) return fail("[2][2]", Reason::CameraUpdateFail);
        pause(3000);
        if (!cameraWait(kCameraStateOn)) return fail("[4][4]");
        if (!command(hid::cmd::kCameraOff)) return fail("[3][4]");
        return finalWait();
    }

    // Polls the camera state once a second until it shows `awaited`; every
    // poll, a failed exchange included, counts (30 in all). A failed exchange
    // never stands for the state: a camera that stopped answering is not
    // taken to be switched on or off.
    bool cameraWait(uint8_t awaited) {
        for (int counter = kCameraWaitFirst;;) {
            if (command(hid::cmd::kCameraStatus) && w_.status()[3] == awaited) return true;
            pause(1000);
            if (++counter >= kCameraWaitEnd) {
                linkLog("update: camera never showed state %u", unsigned(awaited));
                return false;
            }
        }
    }

    bool finalWait() {
        if (!cameraWait(kCameraStateOff)) return fail("[4][5]");
        return true;
    }

    // Up to `polls` state queries a second apart until the camera shows `awaited`.
    bool pollState(uint8_t awaited, int polls) {
        for (int i = 0; i < polls; ++i) {
            if (i > 0) pause(1000);
            if (command(hid::cmd::kCameraStatus) && w_.status()[3] == awaited) return true;
        }
        return false;
    }

    // The camera that goes off by itself once it has taken the file, and is
    // switched off and on once more before its volume shows the new version.
    bool extraCycle() {
        pause(30000);
        if (!pollState(kCameraStateOff, kExtraCycleFirstPolls)) return fail("[5][1]", Reason::CameraUpdateFail);
        if (!command(hid::cmd::kCameraOff)) return fail("[5][0]");
        pause(10000);
        if (!pollState(kCameraStateOff, kExtraCycleSecondPolls)) return fail("[5][3]");
        if (!command(hid::cmd::kCameraOn)) return fail("[5][2]");
        return true;
    }

    static CameraCopyPlan planS() {
        CameraCopyPlan p;
        p.create = {"[2][0]", Reason::CannotGetStatus};
        p.move = {"[2][1]", Reason::CameraUpdateFail};
        p.cannotOpen = {"[2][5]", Reason::CannotGetStatus};
        p.digest = {"[2][6]", Reason::CannotGetStatus};
        p.size = {"[2][4]", Reason::CannotGetStatus};
        p.cleanTemporary = true;
        p.temporaryRemovalAfterOpen = p.temporaryRemovalAfterDigest = "[2][9]";
        p.finalRemovalAfterOpen = p.finalRemovalAfterDigest = "[2][10]";
        return p;
    }

    // ---------------------------------------------------------------- variant M

    bool runM() {
        if (!command(hid::cmd::kCameraOn)) return fail("[74][c][0]");
        pause(2000);
        // A failed state query is a camera whose state is unknown: the reply
        // buffer then holds nothing of this camera's.
        if (!command(hid::cmd::kCameraStatus) || w_.status()[3] != kCameraStateOn) return fail("[74][c][1]");
        pause(10000);
        if (!findVolume(kVolumeChecksBeforeCopyM)) return volumeNotFound();
        removeLeftoverTemporary();
        if (volumeShowsBlockVersion()) {
            if (!command(hid::cmd::kCameraOff)) return fail("[74][c][2]");
            return true;
        }
        if (!copyCameraFirmware(w_, planM(), paths_, block_)) return false;

        pause(2000);
        if (!command(hid::cmd::kCameraOff)) return fail("[74][c][12]");
        pause(10000);
        if (!command(hid::cmd::kCameraOn)) return fail("[74][c][13]");
        pause(15000);
        if (!findVolume(kVolumeChecksAfterRestartM)) return fail("[74][c][16]", Reason::CameraUpdateFail);
        pause(3000);
        if (!volumeShowsBlockVersion()) return fail("[74][c][14]", Reason::CameraUpdateFail);
        pause(3000);
        if (!command(hid::cmd::kCameraOff)) return fail("[74][c][15]");
        return true;
    }

    static CameraCopyPlan planM() {
        CameraCopyPlan p;
        p.create = {"[74][c][3]", Reason::CannotGetStatus};
        p.move = {"[74][c][4]", Reason::CameraUpdateFail};
        p.cannotOpen = {"[74][c][7]", Reason::CannotGetStatus};
        p.digest = {"[74][c][10]", Reason::CannotGetStatus};
        p.size = {"[74][c][11]", Reason::CannotGetStatus};
        p.cleanTemporary = true;
        p.temporaryRemovalAfterOpen = "[74][c][5]";
        p.finalRemovalAfterOpen = "[74][c][6]";
        p.temporaryRemovalAfterDigest = "[74][c][8]";
        p.finalRemovalAfterDigest = "[74][c][9]";
        return p;
    }

    // ---------------------------------------------------------------- shared

    // The camera block and the product's file names, before the camera is
    // switched on: an image without them changes nothing on the headset.
    bool prepare() {
        files_ = cameraFirmwareFilesFor(target_);
        if (files_ == nullptr || !w_.imageBlock(kCameraVolumeBlockIndex, block_)) {
            linkLog("update: no camera block or camera files for 0x%04X", unsigned(target_));
            w_.writeFailure([this](int i) { return cameraReasonText(w_, Reason::CameraUpdateFail, i); });
            return false;
        }
        return true;
    }

    bool findVolume(int checks) {
        const std::optional<std::string> volume = waitForCameraVolume(target_, checks);
        if (!volume) return false;
        volume_ = *volume;
        paths_.temporary = volume_ + std::string(files_->temporary);
        paths_.final = volume_ + std::string(files_->final);
        return true;
    }

    bool volumeNotFound() {
        w_.writeCheckSdCard();
        return false;
    }

    void removeLeftoverTemporary() {
        VolumeFiles& files = volumeFiles();
        if (files.exists(paths_.temporary)) files.removeFile(paths_.temporary);
    }

    bool volumeShowsBlockVersion() {
        const CameraVersion v = readCameraVersionFile(volume_ + std::string(files_->versionFile));
        linkLog("update: camera volume shows %d.%d, block %u.%u", v.major, v.minor, unsigned(block_.version[0]),
                unsigned(block_.version[1]));
        return compareCameraVersion(v, block_) == 0;
    }

    bool command(uint8_t cmd) { return w_.exchange(cmd); }

    bool fail(const char* tag, Reason reason = Reason::CannotGetStatus) {
        linkLog("update: camera step failed at %s", tag);
        w_.writeTaggedFailureTryAgain([this, reason](int i) { return cameraReasonText(w_, reason, i); }, tag);
        return false;
    }

    static void pause(uint64_t ms) { UpdateWorker::pauseMs(ms); }

    UpdateWorker& w_;
    const CameraVolumeVariant variant_;
    const int target_;
    const CameraFirmwareFiles* files_ = nullptr;
    fw_image_block block_{};
    std::string volume_;
    CameraFilePaths paths_;
};

}  // namespace

bool runCameraVolumeStep(UpdateWorker& worker, CameraVolumeVariant variant) {
    return CameraVolumeRun(worker, variant).run();
}

}  // namespace vl
