/*
 * Updates a headset's camera from one image block by copying the firmware as a file to the
 * camera's volume. AirohaCameraRun::run() switches the camera on, waits while it is busy, compares
 * versions, copies the file, switches the camera off and on, and reads the version again to see
 * whether the file was taken. The value it returns tells the caller how to go on: Done continues
 * with the next block, Finish ends the run with the link left open, and FailureExit takes the
 * worker's failure exit.
 */
#include "update/engine/procedure_airoha_camera.h"

#include <cstdio>
#include <optional>
#include <string>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/camera_file_copy.h"
#include "update/engine/update_worker.h"
#include "volumes/volume_files.h"

namespace vl {
namespace {

constexpr int kCameraCommandWaitMs = 500;
// Reply counts from byte 2 on (echo, status, payload).
constexpr int kSwitchReplyCount = 2;
// Echo, status and one state byte, which waitWhileBusy() reads from reply byte 4.
constexpr int kStateReplyCount = 3;
constexpr int kVersionReplyCount = 7;
// Byte 4 of the state reply while the camera is busy starting.
constexpr uint8_t kCameraBusy = 1;
// The busy camera is asked again every 10 s, for 5 minutes at most.
constexpr int kBusyPolls = 30;
constexpr uint64_t kBusyPollPauseMs = 10'000;

constexpr int kVolumeChecksBeforeCopy = 20;
// Six times as many checks as before the copy, as the camera is restarting with a new file by
// then.
constexpr int kVolumeChecksAfterRestart = 120;

constexpr const char* kTemporaryName = "__slcam_firmware__.bin";
constexpr const char* kFinalName = "SLCAM.BRN";

using Reason = CameraReason;

// One pass over one camera block. It keeps a reference to the caller's block, which must stay
// alive until run() returns.
class AirohaCameraRun {
public:
    AirohaCameraRun(UpdateWorker& w, const fw_image_block& block) : w_(w), block_(block) {}

    CameraBlockEnd run() {
        if (!send(hid::cmd62::kCameraOn, 0, kSwitchReplyCount)) return fail("[SL][co][0]");
        // Gives the camera two seconds to start before its first state query.
        UpdateWorker::pauseMs(2000);
        if (!waitWhileBusy()) return fail("[74][co][1]");
        // Only a block marked for writing goes to the camera; the camera stays on.
        if (block_.id != 1) return CameraBlockEnd::Done;

        std::optional<CameraVersion> before = cameraVersion();
        if (!before) return versionFailed();
        // Equal versions need no copy: the camera is switched off again and the block counts as
        // done.
        if (compareCameraVersion(*before, block_) == 0) {
            linkLog("update: camera already at %d.%d", before->major, before->minor);
            if (!send(hid::cmd62::kCameraOff, 0, kSwitchReplyCount)) return fail("[74][co][2]");
            UpdateWorker::pauseMs(10'000);
            return CameraBlockEnd::Done;
        }

        const std::optional<std::string> volume = waitForCameraVolume(w_.deviceTarget(), kVolumeChecksBeforeCopy);
        // No volume within the allowed checks is reported as an SD card matter, not as a failed
        // update, and the camera is left on.
        if (!volume) {
            w_.writeCheckSdCard();
            return CameraBlockEnd::Finish;
        }
        // The names are appended without a separator, so the volume string has to end with its
        // own.
        const CameraFilePaths paths{*volume + kTemporaryName, *volume + kFinalName};
        // A temporary file left from an earlier attempt is removed before the copy starts.
        if (volumeFiles().exists(paths.temporary)) volumeFiles().removeFile(paths.temporary);
        // The version is not used here; the query stops the run before the copy if the camera no
        // longer answers.
        if (!cameraVersion()) return versionFailed();
        if (!copyCameraFirmware(w_, plan(), paths, block_)) return CameraBlockEnd::Finish;

        // Off and on again: the camera takes the new file while it starts.
        UpdateWorker::pauseMs(10'000);
        if (!send(hid::cmd62::kCameraOff, 0, kSwitchReplyCount)) return fail("[74][co][12]");
        UpdateWorker::pauseMs(10'000);
        if (!send(hid::cmd62::kCameraOn, 0, kSwitchReplyCount)) return fail("[74][co][13]");
        UpdateWorker::pauseMs(15'000);
        if (!waitForCameraVolume(w_.deviceTarget(), kVolumeChecksAfterRestart))
            return fail("[74][c][16]", Reason::CameraUpdateFail);

        UpdateWorker::pauseMs(3000);
        // Read while the camera is still on, and kept for the comparison after it is switched off.
        const std::optional<CameraVersion> after = cameraVersion();
        if (!after) return versionFailed();
        UpdateWorker::pauseMs(3000);
        // Switched off before the version is judged, so the camera is off whether or not it took
        // the file.
        if (!send(hid::cmd62::kCameraOff, 0, kSwitchReplyCount)) return fail("[74][c][15]");
        // A camera still on its old version did not take the file.
        if (compareCameraVersion(*after, block_) != 0) {
            linkLog("update: camera reports %d.%d after the restart", after->major, after->minor);
            return fail("[74][c][14]", Reason::CameraUpdateFail);
        }
        return CameraBlockEnd::Done;
    }

private:
    bool send(uint8_t cmd, uint8_t parameter, int count) {
        command_.fill(0);
        command_[0] = uint8_t(kBtHidReportId);
        command_[2] = cmd;
        command_[3] = parameter;
        // Cleared first, then byte 1 gets the number of bytes expected from byte 2 on.
        reply_.fill(0);
        reply_[1] = uint8_t(count);
        return w_.exchange62(command_, reply_, kCameraCommandWaitMs);
    }

    // The camera's state is asked after the pause that follows switching it
    // on, and again every 10 s while it reads busy.
    bool waitWhileBusy() {
        // No pause comes before the first query, so 30 queries have 29 pauses of 10 s between
        // them, 290 s plus the reply times. A failed query ends the wait at once and gives the
        // caller the same false as a camera that stays busy.
        for (int poll = 0; poll < kBusyPolls; ++poll) {
            if (poll > 0) UpdateWorker::pauseMs(kBusyPollPauseMs);
            if (!send(hid::cmd62::kCameraState, 0, kStateReplyCount)) return false;
            if (reply_[4] != kCameraBusy) return true;
        }
        linkLog("update: camera still busy after %d state queries", kBusyPolls);
        return false;
    }

    // The camera firmware's major and minor (version query of the block type).
    std::optional<CameraVersion> cameraVersion() {
        // An empty result means the exchange failed, not that the version is unknown or zero.
        if (!send(hid::cmd62::kVersion, uint8_t(block_.type & 0xFF), kVersionReplyCount)) return std::nullopt;
        return CameraVersion{reply_[4], reply_[5]};
    }

    CameraBlockEnd versionFailed() {
        // Ends through FailureExit, while fail() below ends through Finish, so the two are not
        // interchangeable.
        char tag[48];
        std::snprintf(tag, sizeof tag, "[58][vertion][%d]", int(block_.type));
        w_.writeFailureCannotGetStatus(tag);
        return CameraBlockEnd::FailureExit;
    }

    CameraBlockEnd fail(const char* tag, Reason reason = Reason::CannotGetStatus) {
        linkLog("update: camera block failed at %s", tag);
        // The reason is turned into text through the callback, once for each index the worker asks
        // for; the tag is the same for all of them.
        w_.writeTaggedFailureTryAgain([this, reason](int i) { return cameraReasonText(w_, reason, i); }, tag);
        return CameraBlockEnd::Finish;
    }

    static CameraCopyPlan plan() {
        CameraCopyPlan p;
        // Each step has its own tag, so the status line shows where the copy stopped. Of the five
        // steps with a reason, only the move reports a failed camera update; the others report
        // that the status cannot be read.
        p.create = {"[74][co][3]", Reason::CannotGetStatus};
        p.move = {"[74][co][4]", Reason::CameraUpdateFail};
        p.cannotOpen = {"[74][co][7]", Reason::CannotGetStatus};
        p.digest = {"[74][co][10]", Reason::CannotGetStatus};
        p.size = {"[74][co][11]", Reason::CannotGetStatus};
        p.cleanTemporary = true;
        p.temporaryRemovalAfterOpen = "[74][co][5]";
        p.finalRemovalAfterOpen = "[74][co][6]";
        p.temporaryRemovalAfterDigest = "[74][co][8]";
        p.finalRemovalAfterDigest = "[74][co][9]";
        return p;
    }

    UpdateWorker& w_;
    const fw_image_block& block_;
    bt_hid_command_report_62 command_{};
    bt_hid_reply_62 reply_{};
};

}  // namespace

CameraBlockEnd runAirohaCameraBlock(UpdateWorker& worker, const fw_image_block& block) {
    return AirohaCameraRun(worker, block).run();
}

}  // namespace vl
