// The message boxes a run opens, and its exits: each takes down a box still
// open and releases the image before the page's timer may see the run over.
#include <string>

#include "core/texts/controller_texts.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "update/engine/update_worker.h"

namespace vl {

void UpdateWorker::openInstructionBox(const std::string& message) {
    boxTicket_ = app_.openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        message, true, std::string(), std::string(), 0, kPurposeInstruction);
    shared_.openedMessageBox.store(true);
}

void UpdateWorker::closeOpenedBox() {
    if (shared_.openedMessageBox.load()) {
        if (boxTicket_ != 0) app_.closeMessageBox();
        boxTicket_ = 0;
        shared_.openedMessageBox.store(false);
    }
}

void UpdateWorker::successEnd(const char* procedure) {
    linkLog("update: %s finished", procedure);
    shared_.updateRestoreError.store(kUpdateSuccess);
    shared_.addUpdateProcessed.store(kStageFinishing);
    pauseMs(1000);
    shared_.updateProcessed.store(100);
    finish();
}

void UpdateWorker::failureExit() {
    bt_hid_close();
    finish();
}

void UpdateWorker::finish() {
    if (finished_) return;
    finished_ = true;
    // The image is released and a box still open is taken down before the
    // timer may see the run over, so the page never meets a stale box.
    cleanUp();
    shared_.updateFinished.store(true, std::memory_order_release);
}

void UpdateWorker::endWithCameraConfirmation(const std::string& message) {
    if (finished_) return;
    closeOpenedBox();
    const int language = app_.state().languageManager.load();
    // Not waited on and not flagged: the clean-up below leaves it open, and
    // its OK action finishes the run on the page.
    app_.openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        message, true, std::string(), std::string(TavkTexts::tavk_string_ok_in(language)), 3, kPurposeEndCameraUpdate);
    linkLog("update: camera run waits for the user's confirmation");
    finished_ = true;
    cleanUp();
}

void UpdateWorker::cleanUp() {
    freeImage();
    closeOpenedBox();
}

}  // namespace vl
