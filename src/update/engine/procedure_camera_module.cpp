/*
 * Walks the image's block table in order and brings each block onto the headset, over HID reports
 * or as a file on the camera's volume. run() loads each record into block_, which the writers and
 * the failure tags then read, so it has to be set before any of them. Exchanges share command_ and
 * reply_, and an answer lasts only until the next exchange clears it. The first block that fails
 * ends the run, leaving the later ones unsent.
 */
#include "update/engine/procedure_camera_module.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "update/engine/camera_file_copy.h"
#include "update/engine/procedure_airoha_block.h"
#include "update/engine/procedure_airoha_camera.h"
#include "update/engine/update_worker.h"
#include "volumes/volume_files.h"

namespace vl {
namespace {

// Waits (milliseconds) and reply counts from byte 2 on (echo, status, payload).
constexpr int kShortWaitMs = 500;
constexpr int kEraseWaitMs = 10000;
constexpr int kVerifyWaitMs = 1000;
constexpr int kPlainReplyCount = 2;
constexpr int kStateReplyCount = 3;
// Echo and status, then five version bytes: 2 + 5 = 7. They land in reply_[4] to reply_[8], where
// versionsMatch() reads them.
constexpr int kVersionReplyCount = 7;
constexpr int kDfuReplyCount = 3;
constexpr uint8_t kVerifyMode = 2;

constexpr uint8_t kCameraReady = 1;
constexpr uint8_t kDfuSuccess = 1;
constexpr int kReadinessAttempts = 11;
constexpr uint64_t kReopenPauseMs = 5000;
// With a second between opens this allows roughly eight minutes, on top of the 5 s pause before
// the first.
constexpr int kReopenAttempts = 500;
constexpr int kVolumeChecksBeforeCopy = 200;
constexpr int kVolumeChecksAfterRestart = 120;

constexpr const char* kTemporaryName = "tarnel2_firmware.bin";
constexpr const char* kDefaultFinalName = "TARNEL2.BRN";
constexpr std::size_t kNameFieldOffset = 168 - 36;  // in the record's reserved bytes
constexpr std::size_t kNameFieldSize = 128;

using Reason = CameraReason;

class CameraModuleRun {
public:
    explicit CameraModuleRun(UpdateWorker& w) : w_(w) {}

    void run() {
        if (!w_.openAndIdentify()) return w_.failureExit();
        if (!w_.loadImage()) return w_.failureExit();
        // Every record is required before enterWriting(), so an image with an incomplete table is
        // turned down before any block is sent.
        if (!w_.requireImageRecords(cameraModuleRecordsRead(w_.imageBlockCount()))) return w_.failureExit();
        w_.enterWriting();
        for (int i = 0; i < w_.imageBlockCount(); ++i) {
            if (!w_.imageBlock(i, block_)) {
                // Checked before the writing began; a record that does not
                // lie inside the image is never sent.
                linkLog("update: block %d outside the image", i);
                w_.writeFailureCannotGetStatus();
                return w_.failureExit();
            }
            if (!writeBlock()) return w_.failureExit();
        }
        bt_hid_close();
        w_.successEnd("camera-module product update");
    }

private:
    bool camera() const { return block_.type == kAirohaCameraBlockType; }

    // True means written or skipped. The camera's readiness is settled before its version is asked
    // for. Only a block with id 1 can be skipped; other ids are written whatever version the
    // headset holds. A skip also passes over the loader start and the reopening.
    bool writeBlock() {
        if (camera() && !cameraReady()) return false;
        if (block_.id == 1) {
            if (!send(hid::cmd62::kVersion, uint8_t(block_.type & 0xFF), kVersionReplyCount, kShortWaitMs))
                return fail("[T2][gv][%d]");
            if (versionsMatch()) {
                linkLog("update: block type %u already at the image's version, skipped", unsigned(block_.type));
                return true;
            }
        }
        if (!(camera() ? writeCameraFile() : writeAirohaBlock())) return false;
        if (!send(hid::cmd62::kStartLoader, 0, kPlainReplyCount, kShortWaitMs)) return fail("[T2][run loader][%d]");
        if (!reopen("[T2][open after loader][%d]")) return false;
        if (!send(hid::cmd62::kDfuResult, 0, kDfuReplyCount, kShortWaitMs)) return fail("[T2][dfu][%d]");
        // Bytes 2 and 3 are echo and status, so the first payload byte is byte 4. A successful
        // exchange only shows that the headset answered; this byte tells how the update itself
        // went.
        const uint8_t result = reply_[4];
        if (result != kDfuSuccess) {
            char tag[64];
            std::snprintf(tag, sizeof tag, "[T2][dfu-result][%d][%d]", int(block_.type), int(result));
            w_.writeFailureCannotGetStatus(tag);
            return false;
        }
        linkLog("update: block type %u done", unsigned(block_.type));
        return true;
    }

    // Up to 11 state queries; a camera that is not ready is switched on and
    // asked again a second later.
    bool cameraReady() {
        for (int attempt = 0; attempt < kReadinessAttempts; ++attempt) {
            if (!send(hid::cmd62::kCameraState, 0, kStateReplyCount, kShortWaitMs)) return failTryAgain("[T2][cs][%d]");
            if (reply_[4] == kCameraReady) return true;
            if (!send(hid::cmd62::kCameraOn, 0, kPlainReplyCount, kShortWaitMs)) return failTryAgain("[T2][co][%d]");
            UpdateWorker::pauseMs(1000);
        }
        return failTryAgain("[T2][camera ready][%d]");
    }

    bool writeAirohaBlock() {
        if (!send(hid::cmd62::kErase, 0, kPlainReplyCount, kEraseWaitMs)) return fail("[T2][erase][%d]");
        uint16_t blockCrc = 0;
        // The chunk writer fills blockCrc as it goes. It is used only after None, because each
        // other outcome returns here with the tag of the step that broke.
        switch (writeAirohaChunks(w_.imageData(block_), blockCrc, airohaFirstFormChunkExchange(w_))) {
        case AirohaChunkFailure::None: break;
        case AirohaChunkFailure::Send: return fail("[T2][write][%d]");
        case AirohaChunkFailure::Read: return fail("[T2][read][%d]");
        case AirohaChunkFailure::Crc: return fail("[T2][crc][%d]");
        }
        // Built by hand, as send() would go through prepare() again and clear bytes 4 to 6. The
        // CRC goes low byte first: 0x1234 puts 0x34 in byte 5 and 0x12 in byte 6.
        prepare(hid::cmd62::kVerifyBlock, 0);
        command_[4] = kVerifyMode;
        command_[5] = uint8_t(blockCrc & 0xFF);
        command_[6] = uint8_t(blockCrc >> 8);
        if (!exchange(kPlainReplyCount, kVerifyWaitMs)) return fail("[T2][verify][%d]");
        return true;
    }

    bool writeCameraFile() {
        const std::optional<std::string> volume = waitForCameraVolume(w_.deviceTarget(), kVolumeChecksBeforeCopy);
        if (!volume) {
            w_.writeCheckSdCard();
            return false;
        }
        // The name is judged before any file is touched, so a refused one leaves the volume as it
        // was.
        const std::optional<std::string> name = cameraModuleFileName(block_);
        if (!name) {
            linkLog("update: block type %u names no plain file, nothing written", unsigned(block_.type));
            return failTryAgain("[T2][ff][%d]", Reason::CameraUpdateFail);
        }
        // Joined without a separator, so the volume string has to end in one already. The paths
        // are kept in a member because removeFinalAnd() needs the final one after the copy.
        paths_ = {*volume + kTemporaryName, *volume + *name};
        VolumeFiles& files = volumeFiles();
        // Both names are cleared, since an earlier run may have stopped before or after the move
        // to the final name.
        for (const std::string& leftover : {paths_.temporary, paths_.final})
            if (files.exists(leftover)) files.removeFile(leftover);
        if (!copyCameraFirmware(w_, plan(), paths_, block_)) return false;

        // Off, the headset seen again, and on: the camera takes the file.
        if (!send(hid::cmd62::kCameraOff, 0, kPlainReplyCount, kShortWaitMs))
            return removeFinalAnd("[T2][camera off][%d]");
        if (!reopen("[T2][open][%d]")) return false;
        if (!send(hid::cmd62::kCameraOn, 0, kPlainReplyCount, kShortWaitMs))
            return removeFinalAnd("[T2][camera on][%d]");
        UpdateWorker::pauseMs(1000);
        // Only the volume's return is checked here; whether the firmware was taken is settled by
        // the DFU result in writeBlock().
        if (!waitForCameraVolume(w_.deviceTarget(), kVolumeChecksAfterRestart))
            return failTryAgain("[T2][storage][%d]", Reason::CameraUpdateFail);
        return true;
    }

    // Built for each copy because the tags carry the block type: for type 2 the digest tag reads
    // "[T2][mc][2]".
    CameraCopyPlan plan() const {
        CameraCopyPlan p;
        p.create = {tag("[T2][ff][%d]"), Reason::CameraUpdateFail};
        p.move = {tag("[T2][of][%d]"), Reason::CameraUpdateFail};
        p.cannotOpen = {tag("[T2][cs][%d]"), Reason::CannotGetStatus};
        p.digest = {tag("[T2][mc][%d]"), Reason::CameraUpdateFail};
        p.size = {tag("[T2][lc][%d]"), Reason::CameraUpdateFail};
        p.cleanTemporary = false;  // only the final file is removed, unjudged
        return p;
    }

    // Closes the link, gives the headset 5 s, then up to 500 opens a second
    // apart (the first at once); the headset found stays open. One back as
    // another product gets nothing more: the not-recognised line, result 2.
    // Not back: "cannot get status" with `notBackTag`.
    bool reopen(const char* notBackTag) {
        bt_hid_close();
        UpdateWorker::pauseMs(kReopenPauseMs);
        switch (w_.findDevice(HidDevice::Headset, kReopenAttempts)) {
        case OpenOutcome::Opened: return true;
        case OpenOutcome::OtherProduct: return false;
        case OpenOutcome::NotFound: break;
        }
        return fail(notBackTag);
    }

    // Valid only straight after the kVersion exchange, while reply_ still holds its answer. All
    // five parts must be equal, so a headset with a newer version than the image is written too.
    bool versionsMatch() const {
        for (int k = 0; k < 5; ++k)
            if (block_.version[k] != uint32_t(reply_[4 + std::size_t(k)])) return false;
        return true;
    }

    // Clearing the whole report keeps parameters of an earlier command, such as the verify CRC,
    // out of this one.
    void prepare(uint8_t cmd, uint8_t parameter) {
        command_.fill(0);
        command_[0] = uint8_t(kBtHidReportId);
        command_[2] = cmd;
        command_[3] = parameter;
    }
    // The expected count, taken from byte 2 on, is handed over in byte 1 of the reply buffer. It
    // has to be set after the fill, which would wipe it.
    bool exchange(int count, int waitMs) {
        reply_.fill(0);
        reply_[1] = uint8_t(count);
        return w_.exchange62(command_, reply_, waitMs);
    }
    bool send(uint8_t cmd, uint8_t parameter, int count, int waitMs) {
        prepare(cmd, parameter);
        return exchange(count, waitMs);
    }

    // The format must hold exactly one %d, filled with the block type.
    std::string tag(const char* format) const {
        char out[64];
        std::snprintf(out, sizeof out, format, int(block_.type));
        return out;
    }

    // "%@. %@" directly followed by the tag.
    bool fail(const char* format) {
        const std::string t = tag(format);
        linkLog("update: block type %u failed at %s", unsigned(block_.type), t.c_str());
        w_.writeFailureCannotGetStatus(t);
        return false;
    }
    // "%@. %@ <tag>. %@."
    bool failTryAgain(const char* format, Reason reason = Reason::CannotGetStatus) {
        const std::string t = tag(format);
        linkLog("update: camera block failed at %s", t.c_str());
        w_.writeTaggedFailureTryAgain([this, reason](int i) { return cameraReasonText(w_, reason, i); }, t);
        return false;
    }
    // For a camera switch that failed after the copy: the new file is taken away again, if the
    // volume still shows it, before the failure is reported.
    bool removeFinalAnd(const char* format) {
        if (volumeFiles().exists(paths_.final)) volumeFiles().removeFile(paths_.final);
        return failTryAgain(format);
    }

    UpdateWorker& w_;
    fw_image_block block_{};
    CameraFilePaths paths_;
    bt_hid_command_report_62 command_{};
    bt_hid_reply_62 reply_{};
};

}  // namespace

std::optional<std::string> cameraModuleFileName(const fw_image_block& block) {
    const auto* field = reinterpret_cast<const char*>(block.reserved + kNameFieldOffset);
    // Never read beyond the field, with or without its NUL.
    const std::string_view name(field, strnlen(field, kNameFieldSize));
    if (name.empty()) return std::string(kDefaultFinalName);
    if (name == "." || name == "..") return std::nullopt;
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would
    // otherwise be negative and count as control characters. "FW.BRN" passes, "A/FW.BRN" is
    // refused.
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    return std::string(name);
}

ImageRecordsRead cameraModuleRecordsRead(int blockCount) { return {blockCount, 0}; }

void runCameraModuleProcedure(UpdateWorker& worker) { CameraModuleRun(worker).run(); }

}  // namespace vl
