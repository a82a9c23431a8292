#pragma once
// The update and restore worker: writes firmware into the attached headset
// (update, page mode 5) or writes the backed-up firmware back (restore, mode 6).
//
// One run: a prologue, exactly one procedure chosen by the product code, one
// exit. The worker runs on a thread of its own; the page's 1-second timer on
// the main thread reads the shared fields (UpdateWorkerShared). Numbers are
// atomics, the status lines are handed over under a lock as copies, and
// `updateFinished` is stored last with release: a timer that sees it set
// (acquire) sees the final result, stage, percentage and status lines.
//
// The safety of a run is the frame's, not each procedure's ordering:
//  - the run's phase (run_phase.h) is held here and moved on only by the
//    shared steps: identified (openAndIdentify, identifyOverUsb), image
//    checked (loadImage, loadDfuFile), backup settled (backupSettings, or the
//    write entry of a restore or of a road whose exemption the procedure
//    table names) and writing (enterWriting). Every write step of the frame
//    (writeSection, the exchanges' erase, chunk, verify and loader commands,
//    the DFU blocks, the persistent-store keys, the camera file) asks for the
//    writing phase: out of it the checked trees abort and the others send
//    nothing. A refused backup leaves the phase short of writing;
//  - a procedure sends and receives only through the frame's exchanges, and
//    reads the image only as records and their data (no raw buffer);
//  - whatever answers an open or a reopen is compared with what the run
//    writes to: over HID by openDevice() (the headset must be the recognised
//    product, a module must answer with its own code), over plain USB by the
//    re-identification of the DFU road (usbDevicesOfTheUnit() and the DFU
//    searches built on it). Another product gets nothing more (result 2) and
//    drops the phase back to the start;
//  - only records whose digest was checked are handed to a procedure, by
//    the loader for the table it reads and by requireImageRecords() for the
//    other one, with the records the road's imageRecordsRead() names
//    (result 3);
//  - every wait (headset polls, the user's answer to a box, the headset's
//    return after its loader) is bounded on vl::clock().
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/app_services.h"
#include "link/dfu.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/usb_backend.h"
#include "update/engine/image_checks.h"
#include "update/engine/image_records.h"
#include "update/engine/procedure_unit_language.h"
#include "update/engine/run_phase.h"
#include "update/engine/section_write.h"
#include "update/engine/update_procedure_table.h"
#include "update/engine/update_worker_shared.h"
#include "update/engine/update_worker_texts.h"

namespace vl {

// The devices a run opens over HID: the headset itself, or one of the
// modules behind it, each by the link's open for it.
enum class HidDevice {
    Headset,           // bt_hid_open: must answer as the recognised product
    Mesh3120Module,    // the mesh module of the mesh headsets (0x3120)
    AirohaMeshModule,  // the Airoha mesh module (0x3220)
    QccMeshModule,     // the QCC mesh module (one of the link's QCC mesh codes)
    QccModule,         // the QCC module of the Airoha headsets (0x33F0)
};

// What one open found.
enum class OpenOutcome {
    Opened,        // the device expected, left open
    NotFound,      // nothing answered; the caller writes its own status
    OtherProduct,  // another product answered: see openDevice()
};

// Bounds of the waits that the procedures left open (milliseconds of vl::clock()).
struct UpdateWorkerLimits {
    // The user's answer to the box about a failed settings backup.
    uint64_t backupBoxAnswerMs = 30ull * 60 * 1000;
    // The headset's ready flag (the user power-cycles it when a box asks).
    uint64_t readyFlagMs = 10ull * 60 * 1000;
    // The headset's return on USB after its loader, beyond the fixed pause.
    uint64_t reopenMs = 5ull * 60 * 1000;
    // A firmware file the run fetches itself: the server may stay silent this
    // long, and the whole transfer may take this long (real time).
    uint64_t downloadIdleMs = 30'000;
    uint64_t downloadTotalMs = 10ull * 60 * 1000;
};

class UpdateWorker {
public:
    // `firmwarePath` is the page's `tfFirmwareFile`; `shared` the page's fields.
    // `texts` (not owned) defaults to English ones.
    UpdateWorker(AppServices& app, UpdateWorkerShared& shared, std::string firmwarePath,
                 const UpdateWorkerTexts* texts = nullptr, UpdateWorkerLimits limits = {});
    ~UpdateWorker();
    UpdateWorker(const UpdateWorker&) = delete;
    UpdateWorker& operator=(const UpdateWorker&) = delete;

    // threadMethodUpdate: the whole run on the calling thread (the page starts
    // it on a thread of its own). Holds the device link for the whole run.
    void threadMethodUpdate();

    // ---------------------------------------------------------------- for the procedures
    AppServices& app() { return app_; }
    UpdateWorkerShared& shared() { return shared_; }
    const UpdateWorkerTexts& texts() const { return *texts_; }
    const UpdateWorkerLimits& limits() const { return limits_; }
    int deviceTarget() const { return app_.state().deviceTarget.load(); }
    // The page's `tfFirmwareFile`: the path of the image being written.
    const std::string& firmwarePath() const { return firmwarePath_; }
    int mode() const { return app_.state().mode.load(); }

    // Status lines: every language i gets the format filled with language i's
    // texts; the processing and failure statuses are read afresh each time.
    void writeProcessing(const std::function<std::string(int)>& step);  // "%@ %@"
    void writeProcessingAlone();
    // "%@. %@" followed directly by `tag` (no space), e.g. "[B][1]".
    void writeFailure(const std::function<std::string(int)>& reason, std::string_view tag = {});
    void writeFailureCannotGetStatus(std::string_view tag = {});
    // "%@. %@. %@." (failure, "cannot get status", "try again") followed by
    // `tag`: a device that did not appear within its attempts.
    void writeFailureTryAgain(std::string_view tag);
    void writeNotRecognized(std::string_view tag = {});
    // "%@. %@ <tag>. %@." : failure status, reason, tag, then "try again"
    // (the camera steps' lines).
    void writeTaggedFailureTryAgain(const std::function<std::string(int)>& reason, std::string_view tag);
    // "%@. %@" with "Check your SD Card": the camera volume is not mounted.
    void writeCheckSdCard();
    // "%@. %@" with an image check's English message (kFwMessageSize at
    // most), localized; the product named is the recognised one.
    void writeLoaderMessage(const char* message);
    // "%@": one text alone.
    void writeText(const std::function<std::string(int)>& text);

    // Shared steps. Each returns false after writing its failure status and
    // setting its result; the procedure then takes the exit the step names.
    // Open (closing the link first when asked) and identity: result 2. The
    // run is identified from here.
    bool openAndIdentify(bool closeFirst = true);
    // Image: loads and checks the image; stage 1 whatever the outcome; result
    // 3. The image is checked from here (again, after a reload: the backup
    // and the write entry follow once more).
    bool loadImage();
    // Backup (update only; a restore returns true at once, settled). False
    // when the backup failed and the user did not choose to go on without it;
    // the "cannot make backup" status is written then and the phase stays
    // short of the backup. A road exempt in firmware management mode writes
    // "without backup firmware" there instead and goes on.
    bool backupSettings();
    // Write entry: stage 2 with the processing status, then the timer fields,
    // result 1 and `writingStage` (4, or 98 for the single-module procedures).
    // The run is writing from here, once its backup is settled; a restore and
    // a road exempt by the procedure table settle it here.
    void enterWriting(int writingStage = kStageWriting);
    // The same for the DFU road, which reports by its percentage: 2, with the
    // processing status alone.
    void enterWritingByPercentage();
    // Every open of a run goes through openDevice(), so that whatever
    // answers is compared with what the run writes to: the headset must be
    // the recognised product (`usbStatus`), a module must answer with its own
    // code. Another product gets the not-recognised status (followed by
    // `notRecognisedTag`) and result 2, and the link is closed at once, so
    // nothing more reaches it; with `reportOther` false (an open made after
    // the run's failure was written) only the link is closed.
    OpenOutcome openDevice(HidDevice device = HidDevice::Headset, std::string_view notRecognisedTag = {},
                           bool reportOther = true);
    // Close, then up to `attempts` opens a second apart (the first at once);
    // what was found stays open. NotFound writes nothing.
    OpenOutcome findDevice(HidDevice device, int attempts, bool reportOther = true);
    // Polls for the device once a second (open, then close the link again)
    // until it answers or `boundMs` of vl::clock() passed. The link is left
    // closed either way; NotFound writes nothing.
    OpenOutcome pollUntilBack(uint64_t boundMs, HidDevice device = HidDevice::Headset);
    // Reopen wait of `seconds`: close, pause, poll (bounded), open the device
    // and keep it. NotFound: "cannot get status" + tag written.
    OpenOutcome reopenWait(int seconds, std::string_view tag = {}, HidDevice device = HidDevice::Headset);
    // The same without a status line for a device that did not come back.
    OpenOutcome reopenWaitQuiet(int seconds, HidDevice device = HidDevice::Headset);

    // ---------------------------------------------------------------- the run's phase
    RunPhase phase() const { return phase_; }
    // Every write step asks this first: true in the writing phase; otherwise
    // the checked trees abort naming `step`, and the others refuse it.
    bool allowsWrite(const char* step) const;

    // The unit language after the images, on HID slot 0, in `form`; a write
    // step, so it goes only in the writing phase. False when it was not
    // written (the caller's run never depends on it).
    bool writeUnitLanguage(UnitLanguageForm form, int code);

    // The section write on `options.slot`, with the run's command report; a
    // write step. Writes no status line: the caller writes its tag for the
    // failed step.
    SectionWriteResult writeSection(uint32_t sectionId, std::span<const uint8_t> data,
                                    const SectionWriteOptions& options);

    // Block count of the image (0 when negative or no image).
    int imageBlockCount() const;
    // The image's records. The loader checked the digest of every record of
    // the table it reads for the product; a record of the other table is
    // handed out only once requireImageRecords() checked its digest. Record
    // i, only when it and its data lie inside the image and its digest was
    // checked.
    bool imageBlock(int index, fw_image_block& out) const;      // extended table
    bool imageSection(int index, fw_image_section& out) const;  // first table
    // The records the procedure is about to write (its road's
    // imageRecordsRead()) must lie inside the image; records of the table the
    // loader did not read must also match their digests. Called after the
    // image step and before the backup. Otherwise the loader's "Firmware
    // corrupted" line and result 3, before anything is sent for them.
    bool requireImageRecords(const ImageRecordsRead& read);
    // The data of a record that imageBlock() or imageSection() returned (they
    // checked that it lies inside the image).
    template <class Record>
    std::span<const uint8_t> imageData(const Record& record) const {
        return {image_ + record.offset, record.length};
    }

    // Message boxes through the application. The flag `openedMessageBox`
    // follows the box.
    void openInstructionBox(const std::string& message);  // purpose 1, no buttons
    void closeOpenedBox();                                // when flagged open

    // ---------------------------------------------------------------- exchanges
    // Every report a procedure sends goes through these. The commands that
    // change a headset's flash (erase, chunk, verify, loader start) are write
    // steps: they are sent only in the writing phase (allowsWrite).
    //
    // HID report of the run (kept for the whole run, as the headsets expect
    // the bytes a step does not set to hold what the previous one left).
    bt_hid_command_report& command() { return command_; }
    bt_hid_status_report& status() { return status_; }
    // One exchange of command() with byte 1 = cmd (other bytes as they stand)
    // on HID `slot`; an empty slot fails without sending.
    bool exchange(uint8_t cmd, int slot = 0);
    // command() sent alone, its status awaited apart: a chunk, a write step.
    bool sendChunk(int slot = 0);
    bool waitStatus(int slot = 0);
    // The 62-byte reports (byte 2 the command): an exchange waiting up to
    // `waitMs` for the count preset in reply byte 1; a request with the link's
    // reply length; a chunk sent alone (a write step) and its reply read in
    // `polls` 1 ms polls.
    bool exchange62(bt_hid_command_report_62& command, bt_hid_reply_62& reply, int waitMs);
    bool request62(bt_hid_command_report_62& command, bt_hid_reply_62& reply);
    bool sendChunk62(bt_hid_command_report_62& command);
    bool readReply62(bt_hid_reply_62& reply, int polls);
    // The 65-byte reports (byte 1 the command); a chunk sent alone (a write
    // step) and its status awaited apart.
    bool exchange65(const bt_hid_command_report_65& command, bt_hid_status_report_65& status);
    bool sendChunk65(const bt_hid_command_report_65& command);
    bool waitStatus65();

    // ---------------------------------------------------------------- over plain USB (update_worker_usb.cpp)
    // The DFU road's open and identity: the probe, the plain-USB open, the
    // unit's device count, its code against `usbStatus` and, in normal mode,
    // each device's product and firmware against the record. The BCCMD
    // handles stay open with handle 0 selected; the run is identified. Any
    // failure writes the not-recognised line with result 2 (the probe's
    // failure asks for the failure exit, the others for the finish).
    enum class UsbIdentity { Identified, ProbeFailed, NotRecognised };
    UsbIdentity identifyOverUsb();
    // The unit's USB devices (1, or 2 for 0x5310) and the first one's code.
    int usbDeviceCount() const { return usbDeviceCount_; }
    int usbFirstCode() const { return usbFirstCode_; }
    // From here on the unit may also answer as the product the file written
    // into it was named for.
    void addUsbUnitProduct(int code);
    // The re-identification after every reopen over USB: each device found
    // must be of the identified unit (the maker's vendor and the product of
    // one of its devices, in its application or as its loader; a loader
    // with code 0 names no product, only its vendor can be compared).
    // Otherwise the not-recognised line, result 2, and the phase drops back:
    // nothing more may reach it.
    bool usbDevicesOfTheUnit(std::span<const UsbDeviceDesc> found);
    bool usbDevicesOfTheUnit(std::span<const bt_dfu_device> found);
    // The DFU searches of the road, each found device re-identified: every
    // DFU device of the maker that passes `mode` (not only the first few, so
    // that an extra one is seen), or -1 after another product.
    int findDfuDevices(int mode, std::vector<bt_dfu_device>& out);
    // Opens and claims up to handles.size() of them; -1 after another
    // product (the handles opened are closed unused).
    int openDfuDevices(int mode, std::span<bt_dfu_handle> handles);
    // The plain-USB open of the headset back in normal mode, re-identified:
    // its device count, or 0 when none opened, -1 after another product.
    int reopenOverUsb(int codes[2]);
    // The DFU file's image step: loaded and checked under `expected`
    // ("NAME#CODE"); `updateProcessed` 1 whatever the outcome. The bytes to
    // send, or 0 with the loader's message in loaderMessage().
    std::size_t loadDfuFile(const std::string& path, const std::string& expected);
    const char* loaderMessage() const { return message_.data(); }
    // Write steps of the road: block `block` of the DFU file's bytes from
    // `offset` (length 0: the final empty block), and a persistent-store key
    // through the selected BCCMD handle. The link's results.
    int dfuDownload(Usb0DeviceHandle* handle, int block, std::size_t offset, int length);
    int psKeyWrite(uint16_t key, const uint16_t* words, int count);

    // Exits.
    void successEnd(const char* procedure);
    void failureExit();
    void finish();
    // The camera product's last step: the box (purpose 11) whose OK ends the
    // run on the page, then the clean-up alone; `updateFinished` stays clear.
    void endWithCameraConfirmation(const std::string& message);

    // Pause through vl::clock().
    static void pauseMs(uint64_t ms);

#ifdef VL_RUN_PHASE_CHECK
    // For the checked trees' tests of the phase: this run's image steps leave
    // the phase where it was, as a procedure that wrote before its image check
    // would find it; its first write step must then abort.
    void holdBackImagePhaseForTests() { imagePhaseHeldBack_ = true; }
#endif

private:
    void prologue();
    void runProcedure(UpdateProcedure procedure);
    void cleanUp();
    void writeLines(const std::function<std::string(int)>& line);
    // Records of the table the loader did not read: inside the image and
    // matching their digests, or the image is refused.
    bool requireRecords(bool extended, int count);
    bool otherTableChecked(bool extended, int index) const;
    // The loader's "Firmware corrupted" line with result 3.
    void refuseCorruptedImage();
    // The phase's moves: identified (kept when further on), image checked
    // (from identified or later), back to identified when the image is
    // refused, backup settled (from image checked, `why` to the log), writing
    // (from a settled backup), and the start again after another product
    // answered.
    void markIdentified();
    void markImageChecked();
    void markImageRefused();
    void settleBackup(const char* why);
    void markWriting();
    void dropPhase();
    void freeImage();
    // The product a USB code stands for (bit 15 marks its loader; the
    // download-mode products show the next code in their download mode).
    static int usbProductOf(int code);
    bool ofTheUsbUnit(const UsbDeviceDesc& device) const;

    AppServices& app_;
    UpdateWorkerShared& shared_;
    std::string firmwarePath_;
    std::unique_ptr<UpdateWorkerTexts> ownTexts_;
    const UpdateWorkerTexts* texts_;
    UpdateWorkerLimits limits_;

    UpdateProcedure procedure_ = UpdateProcedure::CsrUsbDfu;
    RunPhase phase_ = RunPhase::Start;
    bool imagePhaseHeldBack_ = false;
    std::array<char, kFwMessageSize> message_{};
    uint8_t* image_ = nullptr;
    // Bytes of the image: the whole container, or the DFU file's part to send.
    std::size_t imageSize_ = 0;
    // The table the loader checked (the extended one for its products), and
    // which records of the other table passed their digest check since.
    bool loaderReadsExtended_ = false;
    std::vector<bool> otherTableChecked_;
    // The DFU road's unit: its device count and first code as identified,
    // and the products its devices may answer as.
    int usbDeviceCount_ = 0;
    int usbFirstCode_ = 0;
    std::vector<int> usbUnit_;
    uint64_t boxTicket_ = 0;
    bool finished_ = false;
    bt_hid_command_report command_{};
    bt_hid_status_report status_{};
};

// Starts a run on a thread of its own (the page's update, restore and
// download-completion actions). The thread owns its worker; the caller keeps
// `app`, `shared` and `texts` alive until it has joined the thread.
std::thread startUpdateWorker(AppServices& app, UpdateWorkerShared& shared, std::string firmwarePath,
                              const UpdateWorkerTexts* texts = nullptr, UpdateWorkerLimits limits = {});

}  // namespace vl
