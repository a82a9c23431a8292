/*
 * Drives the update page from a repeating timer: a tick looks at the page's state and runs the
 * progress step or phase end that fits it. Workers publish stages, percentages, status lines and a
 * finished flag through the shared fields; the tick reads them, moves the bar and passes the lines
 * to the app. Once a phase has ended, the timer is stopped and the outcome is handled. Code that
 * sets the idle state at the end of a run must also stop the timer, because idle on a running
 * timer is taken to mean that an update catalogue is ready.
 */
#include "update/pages/ui/update_page_timer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "link/link_log.h"
#include "page_base/app_controller_interface.h"
#include "products/update_page_products.h"
#include "update/pages/ui/new_firmware_sheet.h"
#include "update/pages/ui/update_page_catalogue.h"
#include "update/pages/ui/update_page_controls.h"
#include "update/pages/ui/update_page_fields.h"
#include "update/pages/ui/update_page_host.h"
#include "update/pages/ui/update_page_texts.h"
#include "update/pages/update_progress.h"

namespace vl {

using State = UpdatePageFields::State;

// The timer is a child of the page, so Qt deletes it with the page. The other arguments are kept
// as references, so their objects must stay alive while the timer can tick.
UpdatePageTimer::UpdatePageTimer(QWidget* page, UpdatePageHost& host, UpdatePageFields& fields,
                                 const UpdatePageControls& ui, UpdatePageCatalogue& catalogue, NewFirmwareSheet& sheet)
    : timer_(new QTimer(page)), host_(host), fields_(fields), ui_(ui), catalogue_(catalogue), sheet_(sheet) {
    // The progress step counts ticks, not elapsed time, so another interval would change the pace
    // of the bar.
    timer_->setInterval(1000);
    QObject::connect(timer_, &QTimer::timeout, page, [this] { timerMethodUpdate(); });
}

void UpdatePageTimer::start() { timer_->start(); }
void UpdatePageTimer::stop() { timer_->stop(); }
bool UpdatePageTimer::active() const { return timer_->isActive(); }

void UpdatePageTimer::timerMethodUpdate() {
    switch (fields_.state.load(std::memory_order_acquire)) {
    case State::kIdle: offerNewFirmware(); break;
    case State::kUpdating:
    case State::kRestoring: runStep(); break;
    case State::kReadingRevisions: endRestoreCatalogue(); break;
    default: break;  // a catalogue read or a download is under way
    }
}

void UpdatePageTimer::offerNewFirmware() {
    // The state is already idle and is not changed here, so stopping the timer is what keeps the
    // offer from coming up again on the next tick.
    stop();
    catalogue_.applyCatalogueOutcome();
    AppControllerInterface* a = host_.app();
    // A pending DFU restart goes straight on to the update without an offer. This path does not
    // clear onProcessing itself, unlike the paths below.
    if (a && a->state().isRestartDFU()) {
        fields_.newUpdateFound = false;
        host_.updateFirmware();
        return;
    }
    if (fields_.newUpdateFound && a) {
        const int target = a->state().deviceTarget.load();
        const int lang = host_.language();
        if (target == 0x5060) {
            linkLog("newUpdateFound return BD=[%s]\n", a->dataCopy().lastSixBDAddress().value_or("").c_str());
        }
        // For this product an address in the settings key range gets a message box in place of the
        // sheet, and the page is then released just as at the end of the method.
        if (target == 0x5060 && catalogue_.addressInSettingsKeyRange()) {
            a->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
                std::string(UpdatePageTexts::stringMessageWBZ10ToYQWBZ10ForYorvane(lang)), false, "",
                std::string(TavkTexts::tavk_string_ok_in(lang)), 2, kPurposeClose);
            a->state().onProcessing = false;
            host_.refreshBoth();
            return;
        }
        sheet_.show(target, catalogue_.latest().version, a->dataCopy(), *ui_.popUpLanguageFirmware, lang);
    }
    if (a) a->state().onProcessing = false;
    host_.refreshBoth();
}

void UpdatePageTimer::runStep() {
    AppControllerInterface* a = host_.app();
    UpdateWorkerShared& shared = fields_.shared;
    const int target = a ? a->state().deviceTarget.load() : 0;
    bool handOverTick = false;
    int leftPercent = 100;
    if (shared.updateFinished.load(std::memory_order_acquire)) {
        handOverTick = true;
        // Kept before handOver(), which sets the stage to 0: the step below then sets a
        // stage-based product's percentage to 0, and a run that ended at 100 would look as if it
        // had stopped early.
        leftPercent = shared.updateProcessed.load();
        handOver();
    }
    // Progress step; the worker may store between our read and write, so a
    // field is written back only when it still holds what was read.
    UpdateProgressFields f;
    f.addUpdateProcessed = shared.addUpdateProcessed.load();
    f.updateProcessed = shared.updateProcessed.load();
    f.updateTimerProcessed = shared.updateTimerProcessed.load();
    f.updateTimerPercentToProcess = shared.updateTimerPercentToProcess.load();
    f.updateTimerProcessTime = shared.updateTimerProcessTime.load();
    f.openedMessageBox = shared.openedMessageBox.load();
    const UpdateProgressFields before = f;
    advanceUpdateProgress(target, f, updateProgressState());
    // If the step moves 40 to 41 while the worker stores 100, the exchange finds 100 instead of 40
    // and fails, so the worker's value stays. A field the step left alone is not written at all.
    auto writeBack = [](std::atomic<int>& field, int old, int now) {
        if (old != now) field.compare_exchange_strong(old, now);
    };
    writeBack(shared.updateProcessed, before.updateProcessed, f.updateProcessed);
    writeBack(shared.updateTimerProcessed, before.updateTimerProcessed, f.updateTimerProcessed);
    writeBack(shared.updateTimerProcessTime, before.updateTimerProcessTime, f.updateTimerProcessTime);
    writeBack(shared.updateTimerPercentToProcess, before.updateTimerPercentToProcess, f.updateTimerPercentToProcess);
    writeBack(shared.addUpdateProcessed, before.addUpdateProcessed, f.addUpdateProcessed);

    if (a) {
        // Read after handOver(), so that on the last tick the lines already hold the success text
        // it may have set.
        const StatusLines lines = shared.status();
        for (int i = 0; i < kLanguageCount; ++i) a->setStrStatus_In(lines[i], i);
        // A stage-scaled product outside the exception list never has its status passed as a
        // warning. For the others that happens only on the tick that ended the run, and only when
        // it ended below 100.
        const bool plain = updateProgressFamilyOf(target) == UpdateProgressFamily::StageScaled &&
                           !isPlainStatusExceptionProduct(target);
        a->setStatus_withWarning(a->getStrStatus(), !plain && handOverTick && leftPercent < 100);
    }
    host_.setControls();
}

void UpdatePageTimer::handOver() {
    stop();
    AppControllerInterface* a = host_.app();
    if (!a) return;
    UpdateWorkerShared& shared = fields_.shared;
    AppState& s = a->state();
    const int target = s.deviceTarget.load();
    const int mode = a->mode();
    const int lang = host_.language();
    // The data for resuming after a DFU restart is emptied whatever the outcome. The
    // kUpdateRestartToRecover case fills it again, so this clearing has to stay ahead of the
    // switch.
    s.strRestartDFUFirmwareFile.set("");
    s.indexRestartDFUFirmwareLanguage = -1;
    s.deviceVersionMajorRestartDFU = 0;
    s.deviceVersionMinorRestartDFU = 0;
    s.deviceSecondaryVersionTypeRestartDFU = 0;
    s.deviceSecondaryVersionRestartDFU = 0;
    fields_.state = State::kIdle;
    s.onProcessing = false;
    a->setControls();
    s.deviceUpdatedOrRestored = target;
    // updateProcessed is left out of this reset, because its value of 100 is the test for success
    // below.
    shared.updateTimerProcessTime = 0;
    shared.updateTimerPercentToProcess = 0;
    shared.updateTimerProcessed = 0;
    shared.addUpdateProcessed = 0;
    host_.joinUpdateWorker();

    const std::string ok(TavkTexts::tavk_string_ok_in(lang));
    const std::string internalName(productInternalName(target).value_or(""));
    auto box = [&](const std::string& text, bool warning, int size, int purpose) {
        a->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(text, warning, "", ok, size,
                                                                                    purpose);
    };
    if (shared.updateProcessed.load() == 100) {
        StatusLines lines;
        for (int i = 0; i < kLanguageCount; ++i) {
            lines[i] = std::string(TavkTexts::tavk_status_success_usb_in(mode, s.usbStatus.load(), i).value_or(""));
        }
        shared.setStatus(lines);
        std::shared_ptr<const KUVOBluetoothDeviceData> record;
        // Outside firmware update mode the app gets its own copy of the backup's record, which
        // does not depend on backupInfo staying alive. In firmware update mode, or without a
        // backup record, the pointer stays null.
        if (mode != kModeFirmwareUpdate && fields_.backupInfo && fields_.backupInfo->record) {
            record = std::make_shared<const KUVOBluetoothDeviceData>(*fields_.backupInfo->record);
        }
        if (isReconfigurePromptProduct(target)) {
            box(std::string(UpdatePageTexts::stringMessageReconfigure(lang)), true, 2, kPurposeInformation);
        }
        if (target == 0x5310) {
            // A language index outside 0 to 12 falls back to the first line, so both -1 and 13
            // pick entry 0.
            box(formatText(UpdatePageTexts::stringMessagePowerOnPowerOff(lang),
                           {lines[lang < 0 || lang > 12 ? 0 : lang], internalName}),
                false, 2, kPurposeInformation);
        }
        a->setDeviceRecognitionWithStatus_info_from(false, record, mode);
        return;
    }
    switch (shared.updateRestoreError.load(std::memory_order_acquire)) {
    case kUpdateFailed:
        // Only this product gets a box for a plain failure; for the others the status line that
        // runStep() passes on has to tell the user.
        if (target == 0x5310) {
            box(formatText(UpdatePageTexts::stringMessageSWitchOnSwitchOff(lang), {internalName}), true, 1,
                kPurposeInformation);
        }
        break;
    case kUpdateNotRecognized:
        box(std::string(TavkTexts::tavk_string_recognized_device_not_selected_in(lang)), true, 1,
            kPurposeGoDeviceSelection);
        break;
    case kUpdateImageRejected: {
        const StatusLines lines = shared.status();
        box(formatText(UpdatePageTexts::stringMessageManagerRestart(lang),
                       {lines[lang < 0 || lang > 12 ? 0 : lang], TavkTexts::tavk_title_in(0, lang)}),
            true, 2, kPurposeQuit);
        break;
    }
    case kUpdateRestartToRecover: {
        // Mode, file, language row and version are saved before stopManager(). The version numbers
        // come from one copy of the device data, so they belong together.
        s.restartToRecover = true;
        s.modeRestartToRecover = mode;
        s.strRestartDFUFirmwareFile.set(ui_.tfFirmwareFile->text().toStdString());
        s.indexRestartDFUFirmwareLanguage = ui_.popUpLanguageFirmware->currentIndex();
        const KUVOBluetoothDeviceData d = a->dataCopy();
        s.deviceVersionMajorRestartDFU = d.deviceVersionMajor();
        s.deviceVersionMinorRestartDFU = d.deviceVersionMinor();
        s.deviceSecondaryVersionTypeRestartDFU = d.deviceSecondaryVersionType();
        s.deviceSecondaryVersionRestartDFU = d.deviceSecondaryVersion();
        a->stopManager();
        break;
    }
    default: break;
    }
}

void UpdatePageTimer::endRestoreCatalogue() {
    // Until the worker sets the flag, a tick does nothing and the timer runs on.
    if (!fields_.shared.updateFinished.load(std::memory_order_acquire)) return;
    stop();
    catalogue_.applyCatalogueOutcome();
    // The same flag tells runStep() that a run has ended, so it is cleared before a restore can
    // start at the end of this method.
    fields_.shared.updateFinished = false;
    fields_.state = State::kIdle;
    AppControllerInterface* a = host_.app();
    if (!a) return;
    a->state().onProcessing = false;
    const int mode = a->mode();
    const int usb = a->state().usbStatus.load();
    if (!fields_.restorePossible.load(std::memory_order_acquire)) {
        // A server that sent its revision list but no entry for the backup's
        // firmware was reached: the restore image is what cannot be had.
        const bool replied = catalogue_.replied();
        host_.writeStatus(
            [&](int i) {
                const std::string_view reason = replied
                                                    ? UpdatePageTexts::tavk_string_cannot_get_backup_firmware_in(i)
                                                    : UpdatePageTexts::tavk_string_cannot_connect_to_the_server_in(i);
                // The failure status comes first and the reason second; when there is no failure
                // text for this mode and USB status, that part is empty and the reason still
                // follows.
                return formatText("%@. %@", {TavkTexts::tavk_status_failure_usb_in(mode, usb, i).value_or(""), reason});
            },
            true);
    } else if (fields_.writeDefaultStatus) {
        const bool items = ui_.popUpLanguageFirmware->count() >= 1;
        host_.writeStatus(
            [&](int i) {
                return items ? UpdatePageTexts::tavk_string_press_restore_button_after_selecting_in(i)
                             : UpdatePageTexts::tavk_string_press_restore_button_in(i);
            },
            false);
    }
    host_.refreshBoth();
    // With a DFU restart pending the restore begins by itself. It comes last, after the state is
    // idle again and the controls are refreshed.
    if (a->state().isRestartDFU()) host_.restoreFirmware();
}

}  // namespace vl
