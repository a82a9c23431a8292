#include "update/engine/update_worker.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <system_error>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "link/clock.h"
#include "link/hid_backend.h"
#include "link/hid_catalogue.h"
#include "link/link_log.h"
#include "products/link_products.h"
#include "products/update_qcc_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "record/record_archive.h"
#include "update/engine/procedure_airoha_block.h"
#include "update/engine/procedure_airoha_mesh.h"
#include "update/engine/procedure_camera_mesh_im501.h"
#include "update/engine/procedure_camera_module.h"
#include "update/engine/procedure_csr_dfu.h"
#include "update/engine/procedure_download_mode_entry.h"
#include "update/engine/procedure_download_mode_products.h"
#include "update/engine/procedure_mesh_plus_bt.h"
#include "update/engine/procedure_mesh_voice_prompt.h"
#include "update/engine/procedure_qcc_mesh.h"
#include "update/engine/procedure_qcc_only.h"
#include "update/engine/procedure_qcc_voice_prompt.h"
#include "update/engine/procedure_single_module.h"
#include "update/engine/procedure_two_module.h"

namespace vl {
namespace {

struct Row {
    UpdateProcedure procedure;
    // Why the road writes an update without a settings backup first.
    BackupExemption backup;
    std::initializer_list<CodeRange> codes;
};

constexpr BackupExemption kBacksUp = BackupExemption::None;
constexpr BackupExemption kProcedureMakesNone = BackupExemption::ProcedureMakesNone;
constexpr BackupExemption kNoneInManagementMode = BackupExemption::InFirmwareManagementMode;

// Tested in this order; the first row holding the code wins (row 12 also
// lists four codes that rows 10 and 11 take first).
const Row kProcedureTable[] = {
    {UpdateProcedure::TwoModuleTableA, kBacksUp, {{0x4210, 0x4210}}},
    {UpdateProcedure::QccIntermediate, kBacksUp, {{0x3340, 0x3341}, {0x3420, 0x3420}, {0x3430, 0x3430}}},
    {UpdateProcedure::QccSinglePassStage90, kBacksUp,
     {{0x6042, 0x6042}, {0x3342, 0x3343}, {0x3451, 0x3451}, {0x5597, 0x5597}}},
    {UpdateProcedure::QccSinglePassStage4, kBacksUp, {{0x6043, 0x6043}}},
    {UpdateProcedure::QccOnly, kBacksUp,
     {{0x3052, 0x3052}, {0x3072, 0x3072}, {0x3082, 0x3082}, {0x3085, 0x3085}, {0x321B, 0x321B},
      {0x3350, 0x3350}, {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380}, {0x3400, 0x3400},
      {0x3410, 0x3410}, {0x3701, 0x3701}, {0x4023, 0x4023}, {0x4025, 0x4025}, {0x4D06, 0x4D06},
      {0x4D16, 0x4D16}, {0x4D76, 0x4D76}, {0x4D86, 0x4D86}, {0x5440, 0x5446}, {0x5451, 0x5451},
      {0x5589, 0x5589}, {0x5590, 0x5596}, {0x5598, 0x5598}, {0x6038, 0x6039}, {0x6461, 0x6461},
      {0x6481, 0x6481}, {0x6491, 0x6491}, {0x6600, 0x6600}, {0x6610, 0x6610}, {0x6620, 0x6620},
      {0x6700, 0x6700}, {0x6900, 0x6900}, {0x6910, 0x6910}}},
    {UpdateProcedure::AirohaBlock, kProcedureMakesNone,
     {{0x6A01, 0x6A07}, {0x6A0A, 0x6A0A}, {0x6A0C, 0x6A0F}, {0x6A11, 0x6A11}, {0x6A13, 0x6A15},
      {0x6A18, 0x6A19}, {0x6A1D, 0x6A1D}, {0x6A82, 0x6A83}, {0x6A85, 0x6A86}}},
    {UpdateProcedure::AirohaCamera, kProcedureMakesNone, {{0x6A09, 0x6A09}, {0x6A10, 0x6A10}}},
    {UpdateProcedure::CameraModuleProduct, kProcedureMakesNone, {{0x6835, 0x6835}}},
    {UpdateProcedure::AirohaBlockSecondForm, kBacksUp,
     {{0x6800, 0x6806}, {0x6808, 0x6808}, {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821, 0x6825},
      {0x6828, 0x6829}, {0x6831, 0x6831}, {0x6834, 0x6834}, {0x6836, 0x683A}, {0x6840, 0x6843},
      {0x6845, 0x6853}, {0x6856, 0x6856}}},
    {UpdateProcedure::MeshModulePlusBt, kBacksUp, {{0x5632, 0x5632}, {0x5630, 0x5630}}},
    {UpdateProcedure::MeshModulePlusBt, kBacksUp, {{0x5552, 0x5553}}},
    {UpdateProcedure::QccMesh, kBacksUp,
     {{0x6510, 0x6510}, {0x6500, 0x6500}, {0x3161, 0x3161}, {0x3150, 0x3150}, {0x5552, 0x5553},
      {0x5630, 0x5630}, {0x5632, 0x5632}}},
    {UpdateProcedure::AirohaMeshThenBt, kBacksUp, {{0x3210, 0x321A}, {0x321C, 0x321C}, {0x3223, 0x3223}}},
    {UpdateProcedure::CameraMeshIm501Bt, kBacksUp,
     {{0x3132, 0x3132}, {0x3134, 0x3134}, {0x3148, 0x3148}, {0x3154, 0x3154}, {0x3156, 0x3156},
      {0x3170, 0x3170}, {0x3232, 0x3233}, {0x3240, 0x3240}, {0x3260, 0x3260}, {0x3264, 0x3264},
      {0x3320, 0x3320}, {0x3900, 0x3900}}},
    {UpdateProcedure::MeshBtVoicePrompt, kBacksUp,
     {{0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118},
      {0x3124, 0x3124}, {0x3126, 0x3126}, {0x3128, 0x3128}, {0x3136, 0x3136}, {0x3140, 0x3140},
      {0x3142, 0x3144}, {0x3146, 0x3146}, {0x3152, 0x3152}, {0x3500, 0x3500}, {0x3540, 0x3540},
      {0x3550, 0x3550}, {0x3560, 0x3560}, {0x3570, 0x3570}, {0x3800, 0x3800}, {0x3802, 0x3802}}},
    {UpdateProcedure::TwoModuleTableB, kBacksUp,
     {{0x4310, 0x4310}, {0x4330, 0x4330}, {0x4410, 0x4410}, {0x4430, 0x4430}, {0x4510, 0x4510},
      {0x4530, 0x4530}, {0x4610, 0x4610}, {0x2030, 0x2030}}},
    {UpdateProcedure::SingleModule, kBacksUp,
     {{0x3030, 0x3030}, {0x3032, 0x3032}, {0x3040, 0x3040}, {0x3050, 0x3050}, {0x3060, 0x3060},
      {0x3070, 0x3070}, {0x3080, 0x3080}, {0x321D, 0x321D}, {0x3300, 0x3300}, {0x3310, 0x3310},
      {0x3330, 0x3330}, {0x4050, 0x4050}, {0x5320, 0x5320}, {0x5330, 0x5330}, {0x5424, 0x5424},
      {0x5426, 0x5426}, {0x5428, 0x5428}, {0x5430, 0x5430}, {0x5432, 0x5432}, {0x5434, 0x5434},
      {0x5436, 0x5436}, {0x5510, 0x5510}, {0x5520, 0x5520}, {0x5522, 0x5522}, {0x5524, 0x5524},
      {0x5526, 0x5526}, {0x5530, 0x5530}, {0x5532, 0x5532}, {0x5534, 0x5534}, {0x5536, 0x5536},
      {0x5538, 0x5538}, {0x5550, 0x5550}, {0x5560, 0x5560}, {0x5562, 0x5562}, {0x5564, 0x5564},
      {0x5570, 0x5570}, {0x5576, 0x5576}, {0x5580, 0x5580}, {0x5610, 0x5612}, {0x5620, 0x5624},
      {0x5710, 0x5710}, {0x5720, 0x5720}, {0x5722, 0x5722}, {0x5910, 0x5910}, {0x5920, 0x5920},
      {0x6112, 0x6112}, {0x6114, 0x6114}, {0x6210, 0x6210}, {0x6310, 0x6310}, {0x6320, 0x6320},
      {0x6330, 0x6330}, {0x6335, 0x6335}, {0x6400, 0x6400}}},
    {UpdateProcedure::DownloadModeEntry, kBacksUp,
     {{0x5410, 0x5410}, {0x5412, 0x5412}, {0x5414, 0x5414}, {0x5416, 0x5416}, {0x5418, 0x5418},
      {0x5420, 0x5420}, {0x6010, 0x6010}, {0x6012, 0x6012}, {0x6014, 0x6014}, {0x6016, 0x6016},
      {0x6018, 0x6018}, {0x6026, 0x6026}, {0x6028, 0x6028}, {0x6030, 0x6030}, {0x6032, 0x6032},
      {0x6034, 0x6034}, {0x6036, 0x6036}}},
    {UpdateProcedure::DownloadModeProducts, kNoneInManagementMode,
     {{0x6020, 0x6020}, {0x6022, 0x6022}, {0x6024, 0x6024}}},
};
// The last row: every code no row above lists.
constexpr BackupExemption kUsbDfuRowBackup = kNoneInManagementMode;

std::string optionalText(const std::optional<std::string_view>& text) {
    return text ? std::string(*text) : std::string();
}

constexpr const char* kMsgNotFor = "Firmware not for";
constexpr const char* kMsgCorrupted = "Firmware corrupted";

}  // namespace

int updateProcedureRow(int productCode) {
    int row = 1;
    for (const Row& r : kProcedureTable) {
        if (inCodes(productCode, r.codes)) return row;
        ++row;
    }
    return row;
}

UpdateProcedure updateProcedureFor(int productCode) {
    const auto row = std::size_t(updateProcedureRow(productCode));
    return row <= std::size(kProcedureTable) ? kProcedureTable[row - 1].procedure : UpdateProcedure::CsrUsbDfu;
}

BackupExemption updateBackupExemption(UpdateProcedure procedure) {
    for (const Row& r : kProcedureTable)
        if (r.procedure == procedure) return r.backup;
    return kUsbDfuRowBackup;
}

const char* updateProcedureName(UpdateProcedure procedure) {
    switch (procedure) {
    case UpdateProcedure::TwoModuleTableA: return "two-module HID update, table A";
    case UpdateProcedure::QccIntermediate: return "QCC update with intermediate image";
    case UpdateProcedure::QccSinglePassStage90: return "QCC update, single pass, stage 90";
    case UpdateProcedure::QccSinglePassStage4: return "QCC update, single pass, stage 4";
    case UpdateProcedure::QccOnly: return "QCC-only update";
    case UpdateProcedure::AirohaBlock: return "Airoha block update";
    case UpdateProcedure::AirohaCamera: return "Airoha update with camera block";
    case UpdateProcedure::CameraModuleProduct: return "camera-module product update";
    case UpdateProcedure::AirohaBlockSecondForm: return "Airoha block update, second form";
    case UpdateProcedure::MeshModulePlusBt: return "mesh module plus BT update";
    case UpdateProcedure::QccMesh: return "QCC mesh update";
    case UpdateProcedure::AirohaMeshThenBt: return "Airoha mesh then BT module update";
    case UpdateProcedure::CameraMeshIm501Bt: return "camera, mesh, iM501 and BT update";
    case UpdateProcedure::MeshBtVoicePrompt: return "mesh and BT update with voice-prompt language";
    case UpdateProcedure::TwoModuleTableB: return "two-module HID update, table B";
    case UpdateProcedure::SingleModule: return "single-module update";
    case UpdateProcedure::DownloadModeEntry: return "download-mode entry update";
    case UpdateProcedure::DownloadModeProducts: return "download-mode products update";
    case UpdateProcedure::CsrUsbDfu: return "CSR-era USB DFU update";
    }
    return "unknown";
}

// ------------------------------------------------------------------ English texts

std::string UpdateWorkerTexts::tavk_string_checking_firmware_in(int) const { return "Checking firmware"; }
std::string UpdateWorkerTexts::tavk_string_checking_backup_firmware_in(int) const {
    return "Checking backup firmware";
}
std::string UpdateWorkerTexts::tavk_string_about_to_make_backup_firmware_in(int) const {
    return "about to make backup firmware";
}
std::string UpdateWorkerTexts::tavk_string_cannot_get_status_in(int) const { return "Cannot get status"; }
std::string UpdateWorkerTexts::tavk_string_cannot_use_device_in(int) const { return "Cannot use device"; }
std::string UpdateWorkerTexts::tavk_string_cannot_connect_to_the_server_in(int) const {
    return "Cannot connect to the server";
}
std::string UpdateWorkerTexts::tavk_string_cannot_download_firmware_in(int) const {
    return "Cannot download firmware";
}
std::string UpdateWorkerTexts::tavk_string_cannot_get_device_in(int) const { return "Cannot get device"; }
std::string UpdateWorkerTexts::tavk_string_cannot_open_device_in(int) const { return "Cannot open device"; }
std::string UpdateWorkerTexts::tavk_string_cannot_claim_device_in(int) const { return "Cannot claim device"; }
std::string UpdateWorkerTexts::tavk_string_cannot_clear_status_in(int) const { return "Cannot clear status"; }
std::string UpdateWorkerTexts::tavk_string_cannot_abort_previous_action_in(int) const {
    return "Cannot abort previous action";
}
std::string UpdateWorkerTexts::tavk_string_cannot_detach_device_in(int) const { return "Cannot detach device"; }
std::string UpdateWorkerTexts::tavk_string_cannot_detach_device_not_idle_in(int language) const {
    return formatText("%@(not idle)", {tavk_string_cannot_detach_device_in(language)});
}
std::string UpdateWorkerTexts::tavk_string_cannot_detach_device_try_again_in(int language) const {
    return formatText("%@. %@.", {tavk_string_cannot_detach_device_in(language),
                                  std::string(TavkTexts::tavk_string_try_again_in(language))});
}
std::string UpdateWorkerTexts::tavk_string_cannot_identify_device_in(int) const { return "Cannot identify device"; }
std::string UpdateWorkerTexts::tavk_string_aborting_in(int) const { return "aborting"; }
std::string UpdateWorkerTexts::tavk_string_cannot_update_next_block_in(int) const {
    return "Cannot update next block";
}
std::string UpdateWorkerTexts::tavk_string_cannot_send_final_block_in(int) const {
    return "Cannot send final block";
}
std::string UpdateWorkerTexts::tavk_string_without_backup_firmware_in(int) const {
    return "without backup firmware";
}

std::optional<std::string> UpdateWorkerTexts::tavk_string_message_for_in(const char* message, int product,
                                                                          int) const {
    if (!message) return std::nullopt;
    static const char* const kPlain[] = {"Cannot access firmware", "Cannot allocate file buffer",
                                         "Cannot open firmware",   "Cannot load firmware",
                                         "Firmware corrupted",     "Finished checking firmware"};
    for (const char* m : kPlain)
        if (std::strcmp(message, m) == 0) return std::string(m);
    if (std::strncmp(message, kMsgNotFor, std::strlen(kMsgNotFor)) == 0)
        return formatText("Firmware not for %@", {optionalText(productDisplayName(product))});
    return std::nullopt;
}

// ------------------------------------------------------------------ worker

UpdateWorker::UpdateWorker(AppServices& app, UpdateWorkerShared& shared, std::string firmwarePath,
                           const UpdateWorkerTexts* texts, UpdateWorkerLimits limits)
    : app_(app),
      shared_(shared),
      firmwarePath_(std::move(firmwarePath)),
      ownTexts_(texts ? nullptr : std::make_unique<UpdateWorkerTexts>()),
      texts_(texts ? texts : ownTexts_.get()),
      limits_(limits) {}

UpdateWorker::~UpdateWorker() {
    // A run that ended early by an exception still frees its image.
    fw_image_free(image_);
}

void UpdateWorker::pauseMs(uint64_t ms) { clock().sleepMs(ms); }

void UpdateWorker::threadMethodUpdate() {
    // The link's state belongs to this run alone from the first close to the last.
    LinkSession session;
    prologue();
    procedure_ = updateProcedureFor(deviceTarget());
    runProcedure(procedure_);
    // Every procedure ends in finish(); a procedure that returned without it
    // (it must not) still marks the run over, as a failure.
    if (!finished_) {
        shared_.updateRestoreError.store(kUpdateFailed, std::memory_order_release);
        finish();
    }
}

void UpdateWorker::prologue() {
    shared_.updateRestoreError.store(kUpdateSuccess);
    if (mode() == kModeFirmwareUpdate)
        writeProcessing([this](int i) { return texts_->tavk_string_checking_firmware_in(i); });
    else
        writeProcessing([this](int i) { return texts_->tavk_string_checking_backup_firmware_in(i); });
    shared_.updateProcessed.store(0);
    shared_.updateFinished.store(false);
    shared_.openedMessageBox.store(false);
    shared_.processingCircular.store(false);
    shared_.addUpdateProcessed.store(kStageStart);
    shared_.checkTarnelUpdateComplete.store(false);
    shared_.updateRestoreError.store(kUpdateFailed);
    message_.fill(0);
    freeImage();
    otherTableChecked_.clear();
    phase_ = RunPhase::Start;
    usbDeviceCount_ = 0;
    usbFirstCode_ = 0;
    usbUnit_.clear();
    finished_ = false;
}

void UpdateWorker::runProcedure(UpdateProcedure procedure) {
    linkLog("update: procedure %s for 0x%04X", updateProcedureName(procedure), unsigned(deviceTarget()));
    switch (procedure) {
    case UpdateProcedure::SingleModule:
        runSingleModuleProcedure(*this);
        return;
    case UpdateProcedure::AirohaBlock:
        runAirohaBlockProcedure(*this);
        return;
    case UpdateProcedure::AirohaBlockSecondForm:
        runAirohaBlockSecondFormProcedure(*this);
        return;
    case UpdateProcedure::AirohaCamera:
        runAirohaCameraProcedure(*this);
        return;
    case UpdateProcedure::CameraModuleProduct:
        runCameraModuleProcedure(*this);
        return;
    case UpdateProcedure::AirohaMeshThenBt:
        runAirohaMeshProcedure(*this);
        return;
    case UpdateProcedure::CameraMeshIm501Bt:
        runCameraMeshIm501Procedure(*this);
        return;
    case UpdateProcedure::MeshBtVoicePrompt:
        runMeshVoicePromptProcedure(*this);
        return;
    case UpdateProcedure::QccIntermediate:
        runQccVoicePromptTwoStepProcedure(*this);
        return;
    case UpdateProcedure::QccSinglePassStage90:
        runQccVoicePromptStage90Procedure(*this);
        return;
    case UpdateProcedure::QccSinglePassStage4:
        runQccVoicePromptStage4Procedure(*this);
        return;
    case UpdateProcedure::QccOnly:
        runQccOnlyProcedure(*this);
        return;
    case UpdateProcedure::QccMesh:
        runQccMeshProcedure(*this);
        return;
    case UpdateProcedure::MeshModulePlusBt:
        if (isMeshPlusBtProcedureCProduct(deviceTarget()))
            runMeshPlusBtProcedureC(*this);
        else
            runMeshPlusBtProcedureD(*this);
        return;
    case UpdateProcedure::TwoModuleTableA:
        runTwoModuleTableAProcedure(*this);
        return;
    case UpdateProcedure::TwoModuleTableB:
        runTwoModuleTableBProcedure(*this);
        return;
    case UpdateProcedure::DownloadModeEntry:
        runDownloadModeEntryProcedure(*this);
        return;
    case UpdateProcedure::DownloadModeProducts:
        runDownloadModeProductsProcedure(*this);
        return;
    case UpdateProcedure::CsrUsbDfu:  // every code no other row takes
        runCsrDfuProcedure(*this, firmwarePath_);
        return;
    }
}

std::thread startUpdateWorker(AppServices& app, UpdateWorkerShared& shared, std::string firmwarePath,
                              const UpdateWorkerTexts* texts, UpdateWorkerLimits limits) {
    return std::thread([&app, &shared, path = std::move(firmwarePath), texts, limits]() mutable {
        UpdateWorker(app, shared, std::move(path), texts, limits).threadMethodUpdate();
    });
}

// ------------------------------------------------------------------ status lines

void UpdateWorker::writeLines(const std::function<std::string(int)>& line) {
    StatusLines lines;
    for (int i = 0; i < kLanguageCount; ++i) lines[std::size_t(i)] = line(i);
    shared_.setStatus(lines);
}

void UpdateWorker::writeProcessing(const std::function<std::string(int)>& step) {
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) {
        return formatText("%@ %@", {optionalText(TavkTexts::tavk_status_processing_usb_in(m, usb, i)), step(i)});
    });
}

void UpdateWorker::writeProcessingAlone() {
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) { return optionalText(TavkTexts::tavk_status_processing_usb_in(m, usb, i)); });
}

void UpdateWorker::writeFailure(const std::function<std::string(int)>& reason, std::string_view tag) {
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) {
        // The tag is appended as text, never read as a pattern.
        return formatText("%@. %@", {optionalText(TavkTexts::tavk_status_failure_usb_in(m, usb, i)), reason(i)}) +
               std::string(tag);
    });
}

void UpdateWorker::writeFailureCannotGetStatus(std::string_view tag) {
    writeFailure([this](int i) { return texts_->tavk_string_cannot_get_status_in(i); }, tag);
}

void UpdateWorker::writeTaggedFailureTryAgain(const std::function<std::string(int)>& reason, std::string_view tag) {
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) {
        return formatText("%@. %@", {optionalText(TavkTexts::tavk_status_failure_usb_in(m, usb, i)), reason(i)}) + " " +
               std::string(tag) + ". " + std::string(TavkTexts::tavk_string_try_again_in(i)) + ".";
    });
}

void UpdateWorker::writeCheckSdCard() {
    writeFailure([](int i) { return std::string(TavkTexts::tavk_string_check_sd_card_in(i)); });
}

void UpdateWorker::writeFailureTryAgain(std::string_view tag) {
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) {
        return formatText("%@. %@. %@.", {optionalText(TavkTexts::tavk_status_failure_usb_in(m, usb, i)),
                                          texts_->tavk_string_cannot_get_status_in(i),
                                          std::string(TavkTexts::tavk_string_try_again_in(i))}) +
               std::string(tag);
    });
}

void UpdateWorker::writeText(const std::function<std::string(int)>& text) {
    writeLines([&](int i) { return formatText("%@", {text(i)}); });
}

void UpdateWorker::writeLoaderMessage(const char* message) {
    const int recognized = app_.dataCopy().deviceRecognized();
    writeFailure([this, message, recognized](int i) {
        return texts_->tavk_string_message_for_in(message, recognized, i).value_or(std::string());
    });
}

void UpdateWorker::writeNotRecognized(std::string_view tag) {
    writeFailure([](int i) { return std::string(TavkTexts::tavk_string_not_recognized_device_in(i)); }, tag);
}

// ------------------------------------------------------------------ shared steps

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

void UpdateWorker::freeImage() {
    fw_image_free(image_);
    image_ = nullptr;
    imageSize_ = 0;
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

// ------------------------------------------------------------------ phase

bool UpdateWorker::allowsWrite(const char* step) const { return runPhaseAllowsWrite(phase_, step); }

void UpdateWorker::markIdentified() {
    if (phase_ == RunPhase::Start) phase_ = RunPhase::Identified;
}

void UpdateWorker::markImageChecked() {
    if (imagePhaseHeldBack_) {
        linkLog("update: image checked, its phase held back");
        return;
    }
    // An image read again starts the phase over: its backup and write entry
    // follow once more.
    if (phase_ != RunPhase::Start) phase_ = RunPhase::ImageChecked;
}

void UpdateWorker::markImageRefused() {
    if (phase_ > RunPhase::Identified) phase_ = RunPhase::Identified;
}

void UpdateWorker::settleBackup(const char* why) {
    if (phase_ != RunPhase::ImageChecked) return;
    linkLog("update: backup settled: %s", why);
    phase_ = RunPhase::BackupSettled;
}

void UpdateWorker::markWriting() {
    // A restore, and a road whose procedure makes no backup, settle it here.
    if (phase_ == RunPhase::ImageChecked &&
        (mode() != kModeFirmwareUpdate || updateBackupExemption(procedure_) == BackupExemption::ProcedureMakesNone))
        settleBackup(mode() != kModeFirmwareUpdate ? "a restore makes none"
                                                   : backupExemptionReason(BackupExemption::ProcedureMakesNone));
    if (phase_ == RunPhase::BackupSettled) {
        phase_ = RunPhase::Writing;
        return;
    }
    linkLog("update: write entry in the %s phase: nothing may be written", runPhaseName(phase_));
}

void UpdateWorker::dropPhase() { phase_ = RunPhase::Start; }

namespace {

// The link's open of each device, and the codes it may answer with.
using HidOpenFunction = int (*)(int* product_code, char* text, size_t text_size);

HidOpenFunction openFunctionOf(HidDevice device) {
    switch (device) {
    case HidDevice::Headset: return bt_hid_open;
    case HidDevice::Mesh3120Module: return bt_hid_open_mesh_3120;
    case HidDevice::AirohaMeshModule: return bt_hid_open_airoha_mesh_3220;
    case HidDevice::QccMeshModule: return bt_hid_open_qcc_mesh;
    case HidDevice::QccModule: return bt_hid_open_airoha_mesh_33f0;
    }
    return bt_hid_open;
}

bool isModuleCode(HidDevice device, int code) {
    switch (device) {
    case HidDevice::Headset: break;
    case HidDevice::Mesh3120Module: return code == kBtHidMesh3120Code;
    case HidDevice::AirohaMeshModule: return code == kBtHidAirohaMesh3220Code;
    case HidDevice::QccMeshModule:
        return std::find(std::begin(kBtHidQccMeshCodes), std::end(kBtHidQccMeshCodes), code) !=
               std::end(kBtHidQccMeshCodes);
    case HidDevice::QccModule: return code == kBtHidAirohaMesh33F0Code;
    }
    return false;
}

constexpr uint64_t kOpenAttemptPauseMs = 1000;

}  // namespace

OpenOutcome UpdateWorker::openDevice(HidDevice device, std::string_view notRecognisedTag, bool reportOther) {
    int found = 0;
    std::array<char, kBtHidTextSize> text{};
    if (openFunctionOf(device)(&found, text.data(), text.size()) != 0) return OpenOutcome::NotFound;
    const int recognised = app_.state().usbStatus.load();
    if (device == HidDevice::Headset ? found == recognised : isModuleCode(device, found)) return OpenOutcome::Opened;
    linkLog("update: open found 0x%04X, the run writes to 0x%04X: nothing more is sent", unsigned(found),
            unsigned(recognised));
    bt_hid_close();
    dropPhase();
    if (reportOther) {
        shared_.updateRestoreError.store(kUpdateNotRecognized);
        writeNotRecognized(notRecognisedTag);
    }
    return OpenOutcome::OtherProduct;
}

OpenOutcome UpdateWorker::findDevice(HidDevice device, int attempts, bool reportOther) {
    bt_hid_close();
    for (int a = 0; a < attempts; ++a) {
        const OpenOutcome found = openDevice(device, {}, reportOther);
        if (found != OpenOutcome::NotFound) return found;
        bt_hid_close();
        pauseMs(kOpenAttemptPauseMs);
    }
    linkLog("update: not found within %d attempts", attempts);
    return OpenOutcome::NotFound;
}

OpenOutcome UpdateWorker::pollUntilBack(uint64_t boundMs, HidDevice device) {
    const uint64_t deadline = clock().nowMs() + boundMs;
    while (clock().nowMs() < deadline) {
        pauseMs(kOpenAttemptPauseMs);
        const OpenOutcome found = openDevice(device);
        bt_hid_close();
        if (found != OpenOutcome::NotFound) return found;
    }
    linkLog("update: nothing came back within %llu ms", static_cast<unsigned long long>(boundMs));
    return OpenOutcome::NotFound;
}

OpenOutcome UpdateWorker::reopenWaitQuiet(int seconds, HidDevice device) {
    bt_hid_close();
    pauseMs(uint64_t(seconds) * 1000);
    const OpenOutcome back = pollUntilBack(limits_.reopenMs, device);
    return back == OpenOutcome::Opened ? openDevice(device) : back;
}

OpenOutcome UpdateWorker::reopenWait(int seconds, std::string_view tag, HidDevice device) {
    const OpenOutcome back = reopenWaitQuiet(seconds, device);
    if (back == OpenOutcome::NotFound) writeFailureCannotGetStatus(tag);
    return back;
}

// ------------------------------------------------------------------ section write

const char* sectionWriteStepName(SectionWriteStep step) {
    switch (step) {
    case SectionWriteStep::None: return "none";
    case SectionWriteStep::Erase: return "erase";
    case SectionWriteStep::ChunkSend: return "chunk send";
    case SectionWriteStep::ChunkStatus: return "chunk status";
    case SectionWriteStep::Verify: return "verify";
    case SectionWriteStep::Loader: return "loader";
    case SectionWriteStep::Reopen: return "reopen";
    case SectionWriteStep::OtherProduct: return "back as another product";
    case SectionWriteStep::UpdateResult: return "update result";
    }
    return "unknown";
}

SectionWriteResult UpdateWorker::writeSection(uint32_t sectionId, std::span<const uint8_t> data,
                                              const SectionWriteOptions& o) {
    SectionWriteResult result;
    bt_hid_command_report& c = command_;
    // A command with byte 1 = cmd; in the cleared form nothing else survives.
    auto begin = [&](uint8_t cmd) {
        if (o.report == SectionReport::Cleared) std::fill(c.begin() + 1, c.end(), uint8_t(0));
        c[0] = uint8_t(kBtHidReportId);
        c[1] = cmd;
    };
    auto send = [&] {
        status_.fill(0);
        return bt_hid_exchange(o.slot, c, status_) == 1;
    };
    auto fail = [&](SectionWriteStep step) {
        result.failed = step;
        linkLog("update: section %u: %s failed after %zu of %zu bytes", unsigned(sectionId),
                sectionWriteStepName(step), result.written, data.size());
        return result;
    };

    if (!allowsWrite("writeSection")) return fail(SectionWriteStep::Erase);
    begin(hid::cmd::kErase);
    c[2] = o.eraseWithSectionId ? uint8_t(sectionId & 0xFF) : uint8_t(0);
    if (!send()) return fail(SectionWriteStep::Erase);

    while (result.written < data.size()) {
        const std::size_t n = std::min(kSectionChunkMax, data.size() - result.written);
        const bool last = result.written + n == data.size();
        begin(last ? o.lastChunkCommand : hid::cmd::kWriteChunk);
        c[2] = uint8_t(n >> 8);
        c[3] = uint8_t(n & 0xFF);
        std::memcpy(c.data() + 4, data.data() + result.written, n);
        if (bt_hid_send_command(o.slot, c) != 1) return fail(SectionWriteStep::ChunkSend);
        if (bt_hid_wait_status(o.slot) != 1) return fail(SectionWriteStep::ChunkStatus);
        result.written += n;
        if (o.onChunk) o.onChunk(n);
    }

    // The kept form sets only bytes 0 and 1 of the verify: bytes 2-3 still
    // hold the last chunk's length, as those headsets expect.
    begin(hid::cmd::kVerify);
    if (o.report == SectionReport::Cleared) c[2] = 0;
    if (!send()) return fail(SectionWriteStep::Verify);

    if (!o.startLoader) return result;
    begin(hid::cmd::kStartLoader);
    c[2] = 0;
    if (!send()) return fail(SectionWriteStep::Loader);

    if (!o.reopenAndReadResult) return result;
    switch (reopenWaitQuiet(o.reopenSeconds)) {
    case OpenOutcome::Opened: break;
    case OpenOutcome::NotFound: return fail(SectionWriteStep::Reopen);
    case OpenOutcome::OtherProduct: return fail(SectionWriteStep::OtherProduct);
    }
    begin(hid::cmd::kUpdateResult);
    if (!send()) return fail(SectionWriteStep::UpdateResult);
    result.updateResult = status_[3];
    linkLog("update: section %u written, %zu bytes, update result %u", unsigned(sectionId), result.written,
            unsigned(result.updateResult));
    return result;
}

// ------------------------------------------------------------------ image

int imageBlockCountOf(std::span<const uint8_t> image) {
    if (image.size() < kFwImageHeaderSize) return 0;
    const uint8_t* p = image.data() + kFwImageSectionCountOffset;
    const auto count = int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
    if (count < 0) return 0;
    return count > kFwMaxSections ? kFwMaxSections : int(count);
}

namespace {
template <class Record>
bool readRecord(const uint8_t* image, std::size_t size, uint64_t at, Record& out) {
    if (!image || at + sizeof(Record) > size) return false;
    std::memcpy(&out, image + at, sizeof(Record));
    return uint64_t(out.offset) + uint64_t(out.length) <= size;
}
}  // namespace

bool imageBlockOf(std::span<const uint8_t> image, int index, fw_image_block& out) {
    const int count = imageBlockCountOf(image);
    if (index < 0 || index >= count) return false;
    const uint64_t at = kFwImageHeaderSize + uint64_t(kFwImageSectionSize) * uint64_t(count) +
                        uint64_t(kFwImageSectionExtSize) * uint64_t(index);
    return readRecord(image.data(), image.size(), at, out);
}

bool imageSectionOf(std::span<const uint8_t> image, int index, fw_image_section& out) {
    if (index < 0 || index >= imageBlockCountOf(image)) return false;
    return readRecord(image.data(), image.size(), kFwImageHeaderSize + uint64_t(kFwImageSectionSize) * uint64_t(index),
                      out);
}

int UpdateWorker::imageBlockCount() const {
    return image_ ? imageBlockCountOf({image_, imageSize_}) : 0;
}

bool UpdateWorker::otherTableChecked(bool extended, int index) const {
    if (extended == loaderReadsExtended_) return true;  // the loader checked it
    return index >= 0 && std::size_t(index) < otherTableChecked_.size() && otherTableChecked_[std::size_t(index)];
}

bool UpdateWorker::imageBlock(int index, fw_image_block& out) const {
    return image_ && imageBlockOf({image_, imageSize_}, index, out) && otherTableChecked(true, index);
}

bool UpdateWorker::imageSection(int index, fw_image_section& out) const {
    return image_ && imageSectionOf({image_, imageSize_}, index, out) && otherTableChecked(false, index);
}

bool UpdateWorker::requireRecords(bool extended, int count) {
    const char* table = extended ? "extended" : "first";
    for (int i = 0; i < count; ++i) {
        fw_image_block block{};
        fw_image_section section{};
        // Read without the digest rule: this is where the other table gets it.
        const std::span<const uint8_t> image{image_, image_ ? imageSize_ : 0};
        const bool inside = extended ? imageBlockOf(image, i, block) : imageSectionOf(image, i, section);
        if (!inside) {
            linkLog("update: the image has no record %d in its %s table (needs %d)", i, table, count);
            refuseCorruptedImage();
            return false;
        }
        if (extended == loaderReadsExtended_) continue;
        uint8_t digest[16];
        const uint8_t* stored = extended ? block.md5 : section.md5;
        const std::span<const uint8_t> data = extended ? imageData(block) : imageData(section);
        fw_md5(data.data(), data.size(), digest);
        if (std::memcmp(digest, stored, sizeof digest) != 0) {
            linkLog("update: record %d of the %s table does not match its digest", i, table);
            refuseCorruptedImage();
            return false;
        }
        otherTableChecked_[std::size_t(i)] = true;
    }
    return true;
}

bool UpdateWorker::requireImageBlocks(int count) { return requireRecords(true, count); }

bool UpdateWorker::requireImageSections(int count) { return requireRecords(false, count); }

void UpdateWorker::refuseCorruptedImage() {
    markImageRefused();
    shared_.updateRestoreError.store(kUpdateImageRejected);
    writeLoaderMessage(kMsgCorrupted);
}

// ------------------------------------------------------------------ boxes and link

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

// ------------------------------------------------------------------ exits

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
        message, true, std::string(), std::string(TavkTexts::tavk_string_ok_in(language)), 3,
        kPurposeEndCameraUpdate);
    linkLog("update: camera run waits for the user's confirmation");
    finished_ = true;
    cleanUp();
}

void UpdateWorker::cleanUp() {
    freeImage();
    closeOpenedBox();
}

}  // namespace vl
