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
// Safety rules every procedure keeps:
//  - nothing is written to a headset before it was opened, found to be the
//    recognised one and the image passed its checks;
//  - every open goes through openDevice(): a headset that comes back as
//    another product, at any reopen, gets nothing more (result 2);
//  - only records whose digest was checked are handed to a procedure, by
//    the loader for the table it reads and by requireImageRecords() for the
//    other one (result 3);
//  - on an update the settings backup is made before the first write, and a
//    failed backup stops the run unless the user chose to go on without it;
//  - every wait (headset polls, the user's answer to a box, the headset's
//    return after its loader) is bounded on vl::clock().
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/app_services.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "update/engine/image_checks.h"

namespace vl {

// Values of `updateRestoreError`.
enum UpdateWorkerResult : int {
    kUpdateSuccess = 0,
    kUpdateFailed = 1,          // also "running": set by the prologue
    kUpdateNotRecognized = 2,   // headset missing or not the recognised one
    kUpdateImageRejected = 3,   // the image failed to load or failed its checks
    kUpdateRestartToRecover = 4,
};

// Values of `addUpdateProcessed`.
enum UpdateWorkerStage : int {
    kStageStart = 0,
    kStageImageLoaded = 1,
    kStageBackupOver = 2,
    kStageWriting = 4,
    kStageDfuBase = 8,
    kStageLoaderStarted = 86,
    kStageQccWriting = 90,
    kStageSingleModuleWriting = 98,
    kStageFinishing = 99,
    kStageSingleModuleDone = 100,
};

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

// The update procedures, one per row group of the table by product code.
enum class UpdateProcedure {
    TwoModuleTableA,        // 0x4210
    QccIntermediate,        // QCC with an intermediate image for old versions
    QccSinglePassStage90,
    QccSinglePassStage4,
    QccOnly,
    AirohaBlock,
    AirohaCamera,
    CameraModuleProduct,
    AirohaBlockSecondForm,
    MeshModulePlusBt,
    QccMesh,
    AirohaMeshThenBt,
    CameraMeshIm501Bt,
    MeshBtVoicePrompt,
    TwoModuleTableB,
    SingleModule,
    DownloadModeEntry,
    DownloadModeProducts,
    CsrUsbDfu,
};

// The procedure that serves a product code (first matching row wins; every
// code not listed is served by the CSR-era USB DFU procedure).
UpdateProcedure updateProcedureFor(int productCode);
// The row of that table that serves the code, from 1; the last row serves
// every code no other row lists.
int updateProcedureRow(int productCode);
const char* updateProcedureName(UpdateProcedure procedure);

// The update page's texts that the worker's status lines use, one operation
// per text taking the interface language index (0 English ... 12 Polish).
// The page supplies its translated tables; the defaults give English for
// every index.
class UpdateWorkerTexts {
public:
    virtual ~UpdateWorkerTexts() = default;
    virtual std::string tavk_string_checking_firmware_in(int language) const;
    virtual std::string tavk_string_checking_backup_firmware_in(int language) const;
    virtual std::string tavk_string_about_to_make_backup_firmware_in(int language) const;
    virtual std::string tavk_string_cannot_get_status_in(int language) const;
    virtual std::string tavk_string_cannot_use_device_in(int language) const;
    // The USB DFU road's failure and step texts.
    virtual std::string tavk_string_cannot_get_device_in(int language) const;
    virtual std::string tavk_string_cannot_open_device_in(int language) const;
    virtual std::string tavk_string_cannot_claim_device_in(int language) const;
    virtual std::string tavk_string_cannot_clear_status_in(int language) const;
    virtual std::string tavk_string_cannot_abort_previous_action_in(int language) const;
    virtual std::string tavk_string_cannot_detach_device_in(int language) const;
    virtual std::string tavk_string_cannot_detach_device_not_idle_in(int language) const;
    virtual std::string tavk_string_cannot_detach_device_try_again_in(int language) const;
    virtual std::string tavk_string_cannot_identify_device_in(int language) const;
    virtual std::string tavk_string_aborting_in(int language) const;
    virtual std::string tavk_string_cannot_update_next_block_in(int language) const;
    virtual std::string tavk_string_cannot_send_final_block_in(int language) const;
    virtual std::string tavk_string_without_backup_firmware_in(int language) const;
    // A firmware file the run fetches itself (the QCC intermediate image).
    virtual std::string tavk_string_cannot_connect_to_the_server_in(int language) const;
    virtual std::string tavk_string_cannot_download_firmware_in(int language) const;
    // The localized form of a loader message; "Firmware not for ..." names the
    // product's display name. Nothing for a message that is not a loader's.
    virtual std::optional<std::string> tavk_string_message_for_in(const char* message, int product,
                                                                  int language) const;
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

// Sending one section of the image with the 1023-byte report (the section
// write): erase, the data in chunks of at most 1019 bytes (each sent, then its
// status awaited), verify, and where asked the loader start, the reopen wait
// and the update result. The options say what differs between the families.
inline constexpr std::size_t kSectionChunkMax = 1019;

// What the report holds besides the bytes a step names.
enum class SectionReport {
    // Bytes 1 to 1022 are cleared before every command, so every byte a step
    // does not name is 0 (the QCC procedures, the mesh headsets' main unit).
    Cleared,
    // Only the named bytes are set; the others keep what the previous
    // command left there: bytes beyond a short chunk hold the earlier chunk's
    // data, and the verify carries the last chunk's length in bytes 2-3 (the
    // two-module and single-module procedures).
    Kept,
};

struct SectionWriteOptions {
    int slot = 0;
    SectionReport report = SectionReport::Cleared;
    // Argument of the erase: the section's id (low byte), or 0.
    bool eraseWithSectionId = true;
    // Byte 1 of the chunk that ends the section (0x0E, or 0x06 where every
    // chunk carries the same command).
    uint8_t lastChunkCommand = hid::cmd::kWriteLastChunk;
    // Command 0x08 after the verify.
    bool startLoader = true;
    // After the loader: the reopen wait of `reopenSeconds`, then command 0x0A.
    bool reopenAndReadResult = false;
    int reopenSeconds = 6;
    // Called after every chunk the headset took, with its length.
    std::function<void(std::size_t)> onChunk;
};

// The step of the section write that failed; the caller writes its own tag.
enum class SectionWriteStep {
    None,
    Erase,
    ChunkSend,    // bt_hid_send_command
    ChunkStatus,  // bt_hid_wait_status
    Verify,
    Loader,
    Reopen,       // the headset did not come back (the link is left closed)
    OtherProduct, // it came back as another product: result 2 and its status written
    UpdateResult,
};

struct SectionWriteResult {
    SectionWriteStep failed = SectionWriteStep::None;
    std::size_t written = 0;       // data bytes the headset took
    uint8_t updateResult = 0;      // byte 3 of the 0x0A reply, when read
    bool ok() const { return failed == SectionWriteStep::None; }
};

const char* sectionWriteStepName(SectionWriteStep step);

// An image container in memory: its block count (0 when negative or too
// short, capped at kFwMaxSections) and record `index` of its extended table,
// only when the record and its data lie inside the buffer.
int imageBlockCountOf(std::span<const uint8_t> image);
bool imageBlockOf(std::span<const uint8_t> image, int index, fw_image_block& out);

// What a road reads of an image before it writes anything: the first
// `extended` records of the extended table and the first `first` records of
// the first table.
struct ImageRecordsRead {
    int extended = 0;
    int first = 0;
};
// The records the road of `productCode` reads from an image of `blockCount`
// records (none for the USB DFU road, whose file is no image container). Its
// procedure requires exactly these; a downloaded file is checked for them
// before it replaces the one in place.
ImageRecordsRead imageRecordsRead(int productCode, int blockCount);
// Whether `image` holds `read`: every record inside the image, and those of
// the table the loader did not check (it checks the extended one when
// `loaderReadsExtended`) matching their digests.
bool imageHoldsRecords(std::span<const uint8_t> image, const ImageRecordsRead& read, bool loaderReadsExtended);

// The fields the page's timer reads.
struct UpdateWorkerShared {
    std::atomic<int> updateRestoreError{kUpdateFailed};
    std::atomic<int> addUpdateProcessed{kStageStart};
    std::atomic<int> updateProcessed{0};
    std::atomic<int> updateTimerProcessed{0};
    std::atomic<int> updateTimerProcessTime{0};
    std::atomic<int> updateTimerPercentToProcess{0};
    std::atomic<bool> updateFinished{false};
    std::atomic<bool> openedMessageBox{false};
    // The user confirmed the end of the camera product's run (box purpose 11).
    std::atomic<bool> checkTarnelUpdateComplete{false};
    // The page's circular indicator turns while set: the worker waits for a
    // headset to come back in its download mode and has no bar to move.
    std::atomic<bool> processingCircular{false};

    StatusLines status() const {
        std::lock_guard lock(statusMutex_);
        return updateStatus_;
    }
    void setStatus(const StatusLines& lines) {
        std::lock_guard lock(statusMutex_);
        updateStatus_ = lines;
    }

private:
    mutable std::mutex statusMutex_;
    StatusLines updateStatus_{};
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
    // Open (closing the link first when asked) and identity: result 2.
    bool openAndIdentify(bool closeFirst = true);
    // Image: loads and checks the image; stage 1 whatever the outcome; result 3.
    bool loadImage();
    // Backup (update only; a restore returns true at once). False when the
    // backup failed and the user did not choose to go on without it; the
    // "cannot make backup" status is written then.
    bool backupSettings();
    // Write entry: stage 2 with the processing status, then the timer fields,
    // result 1 and `writingStage` (4, or 98 for the single-module procedures).
    void enterWriting(int writingStage = kStageWriting);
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
    // The product code of the last open.
    int foundProductCode() const { return foundProductCode_; }

    // The section write on `options.slot`, with the run's command report.
    // Writes no status line: the caller writes its tag for the failed step.
    SectionWriteResult writeSection(uint32_t sectionId, std::span<const uint8_t> data,
                                    const SectionWriteOptions& options);

    // The image in memory (null before loadImage succeeded).
    const uint8_t* image() const { return image_; }
    std::size_t imageSize() const { return imageSize_; }
    // Block count of the image (0 when negative or no image).
    int imageBlockCount() const;
    // The image's records. The loader checked the digest of every record of
    // the table it reads for the product; a record of the other table is
    // handed out only once requireImageRecords() checked its digest. Record i, only when it and its data lie inside the
    // image and its digest was checked.
    bool imageBlock(int index, fw_image_block& out) const;      // extended table
    bool imageSection(int index, fw_image_section& out) const;  // first table
    // The records the procedure is about to write (its road's
    // imageRecordsRead()) must lie inside the image; records of the table the
    // loader did not read must also match their digests. Called after the
    // image step and before the backup. Otherwise the loader's "Firmware
    // corrupted" line and result 3, before anything is sent for them.
    bool requireImageRecords(const ImageRecordsRead& read);
    // The data of a record that imageBlock() or imageSection() returned.
    template <class Record>
    std::span<const uint8_t> imageData(const Record& record) const {
        return {image_ + record.offset, record.length};
    }

    // Message boxes through the application. The flag `openedMessageBox`
    // follows the box.
    void openInstructionBox(const std::string& message);  // purpose 1, no buttons
    void closeOpenedBox();                                // when flagged open

    // HID report of the run (kept for the whole run, as the headsets expect
    // the bytes a step does not set to hold what the previous one left).
    bt_hid_command_report& command() { return command_; }
    bt_hid_status_report& status() { return status_; }
    // One exchange of command() with byte 1 = cmd (other bytes as they stand)
    // on HID `slot`; an empty slot fails without sending.
    bool exchange(uint8_t cmd, int slot = 0);

    // Exits.
    void successEnd(const char* procedure);
    void failureExit();
    void finish();
    // The camera product's last step: the box (purpose 11) whose OK ends the
    // run on the page, then the clean-up alone; `updateFinished` stays clear.
    void endWithCameraConfirmation(const std::string& message);

    // Pause through vl::clock().
    static void pauseMs(uint64_t ms);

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

    AppServices& app_;
    UpdateWorkerShared& shared_;
    std::string firmwarePath_;
    std::unique_ptr<UpdateWorkerTexts> ownTexts_;
    const UpdateWorkerTexts* texts_;
    UpdateWorkerLimits limits_;

    int foundProductCode_ = 0;
    std::array<char, kBtHidTextSize> resultText_{};
    std::array<char, kFwMessageSize> message_{};
    uint8_t* image_ = nullptr;
    std::size_t imageSize_ = 0;
    // The table the loader checked (the extended one for its products), and
    // which records of the other table passed their digest check since.
    bool loaderReadsExtended_ = false;
    std::vector<bool> otherTableChecked_;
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
