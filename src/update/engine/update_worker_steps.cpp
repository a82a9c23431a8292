// The shared steps every procedure goes through: the open and identity of
// the headset, the image step, the settings backup and the write entry.
#include <string>
#include <system_error>

#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "record/record_archive.h"
#include "update/engine/image_checks.h"
#include "update/engine/update_worker.h"

namespace vl {

bool UpdateWorker::openAndIdentify(bool closeFirst) {
    if (closeFirst) bt_hid_close();
    const OpenOutcome found = openDevice(HidDevice::Headset);
    if (found == OpenOutcome::NotFound) {
        linkLog("update: no headset answered the open");
        shared_.updateRestoreError.store(kUpdateNotRecognized);
        writeNotRecognized();
    }
    if (found == OpenOutcome::Opened) markIdentified();
    return found == OpenOutcome::Opened;
}

bool UpdateWorker::loadImage() {
    freeImage();
    message_.fill(0);
    imageSize_ = fw_image_load(firmwarePath_.c_str(), &image_, message_.data(), uint32_t(deviceTarget()));
    shared_.addUpdateProcessed.store(kStageImageLoaded);
    if (imageSize_ == 0 || !image_) {
        freeImage();
        message_.back() = 0;
        markImageRefused();
        shared_.updateRestoreError.store(kUpdateImageRejected);
        writeLoaderMessage(message_.data());
        return false;
    }
    loaderReadsExtended_ = fw_is_extended_layout(uint32_t(deviceTarget()));
    otherTableChecked_.assign(std::size_t(imageBlockCount()), false);
    markImageChecked();
    return true;
}

bool UpdateWorker::backupSettings() {
    if (mode() != kModeFirmwareUpdate) {
        settleBackup("a restore makes none");
        return true;
    }
    if (updateBackupExemption(procedure_) == BackupExemption::InFirmwareManagementMode &&
        app_.state().usbStatus.load() >= kFirmwareManagementBit) {
        writeProcessing([this](int i) { return texts_->tavk_string_without_backup_firmware_in(i); });
        settleBackup(backupExemptionReason(BackupExemption::InFirmwareManagementMode));
        return true;
    }
    writeProcessing([this](int i) { return texts_->tavk_string_about_to_make_backup_firmware_in(i); });

    KUVOBluetoothDeviceData backup;
    backup.configureWithSource(app_.dataCopy());
    bool written = false;
    if (const auto name = productInternalName(deviceTarget())) {
        std::error_code ec;
        // settingsBackupFilePath creates the archive folder; the file is
        // replaced atomically, so a failure keeps the previous backup whole.
        written = archiveRecordToFile(backup, settingsBackupFilePath(std::string(*name)), ec);
        if (!written) linkLog("update: settings backup failed: %s", ec.message().c_str());
    } else {
        linkLog("update: no internal name for 0x%04X, no backup file", unsigned(deviceTarget()));
    }
    if (written) {
        settleBackup("backed up");
        return true;
    }

    // Ask whether to go on without a backup. Only an explicit yes goes on; no
    // answer within the bound counts as no.
    const int language = app_.state().languageManager.load();
    boxTicket_ = app_.openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        TavkTexts::getMessageBoxFileCreationFailed(language), true, std::string(),
        std::string(TavkTexts::tavk_string_yes_in(language)), 3, kPurposeSkipSettingsBackup);
    shared_.openedMessageBox.store(true);
    const MessageBoxAnswer answer = waitForMessageBoxAnswer(app_, boxTicket_, 1000, limits_.backupBoxAnswerMs);
    if (answer == MessageBoxAnswer::Pending) {
        app_.closeMessageBox();  // the run stops; the question is void
    }
    shared_.openedMessageBox.store(false);
    boxTicket_ = 0;
    // The controller's OK action sets skipRestoreBackupFile; an OK seen here
    // counts the same.
    const bool goOn = app_.state().skipRestoreBackupFile.load() || answer == MessageBoxAnswer::OK;
    if (!goOn) {
        writeFailure([](int i) { return std::string(TavkTexts::tavk_string_cannot_make_backup_firmware_in(i)); });
        return false;
    }
    app_.state().skipRestoreBackupFile.store(false);
    settleBackup("the user chose to go on without a settings backup");
    return true;
}

void UpdateWorker::enterWriting(int writingStage) {
    shared_.addUpdateProcessed.store(kStageBackupOver);
    writeProcessingAlone();
    shared_.updateTimerProcessTime.store(0);
    shared_.updateTimerPercentToProcess.store(0);
    shared_.updateRestoreError.store(kUpdateFailed);
    shared_.addUpdateProcessed.store(writingStage);
    shared_.updateTimerProcessed.store(0);
    markWriting();
}

void UpdateWorker::enterWritingByPercentage() {
    shared_.updateProcessed.store(2);
    writeProcessingAlone();
    markWriting();
}

}  // namespace vl
