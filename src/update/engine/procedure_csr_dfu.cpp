#include "update/engine/procedure_csr_dfu.h"

#include "products/camera_products.h"
#include "products/update_products.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "config/vendor.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "link/bccmd.h"
#include "link/clock.h"
#include "link/dfu.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "link/usb_link.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/camera_handoff.h"
#include "update/engine/image_checks.h"
#include "update/engine/update_worker.h"
#include "volumes/volume_files.h"

namespace vl {

// ------------------------------------------------------------------ tables

namespace {


constexpr int kNormalCodeCount = 61;
constexpr int kMaxDevices = 2;
constexpr int kMaxCollected = 10;
constexpr int kReleasePasses = 5;
constexpr int kResetPasses = 10;
// The Tarnel's container holds the DFU file and the camera part.
constexpr int kCameraContainerParts = 2;
// Passes, a second apart, before the camera product's last box.
constexpr int kCameraReturnPasses = 10;

enum : uint8_t {
    kAppIdle = 0,
    kAppDetach = 1,
    kDfuIdle = 2,
    kDfuDnBusy = 4,
    kDfuDnloadIdle = 5,
    kDfuManifestSync = 6,
    kDfuManifest = 7,
    kDfuManifestWaitReset = 8,
    kDfuError = 10,
};

bool isNormalApplicationCode(int code) {
    if (code == 0xB020) return true;
    for (int i = 0; i < kNormalCodeCount; ++i)
        if (bt_usb_product_table[std::size_t(i)].product_id == code) return true;
    return false;
}

// The 6-byte GETSTATUS reply.
struct DfuStatus {
    std::array<uint8_t, 6> bytes{};
    uint8_t bStatus() const { return bytes[0]; }
    uint32_t pollMs() const { return uint32_t(bytes[1]) | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]) << 16; }
    uint8_t bState() const { return bytes[4]; }
};

struct DfuDevice {
    bt_dfu_device device;
    bt_dfu_handle handle;
    int interface = -1;
    DfuStatus status;
    bool idle = false;
    int blocks = 0;
};

std::string tag(const char* format, int a) {
    char out[64];
    std::snprintf(out, sizeof out, format, a);
    return out;
}
std::string tag(const char* format, int a, int b) {
    char out[64];
    std::snprintf(out, sizeof out, format, a, b);
    return out;
}
std::string tag(const char* format, int a, int b, int c) {
    char out[96];
    std::snprintf(out, sizeof out, format, a, b, c);
    return out;
}

class CsrDfuRun {
public:
    CsrDfuRun(UpdateWorker& w, std::string path, const CsrDfuLimits& limits)
        : w_(w), s_(w.shared()), path_(std::move(path)), limits_(limits), target_(w.deviceTarget()) {}
    ~CsrDfuRun() {
        dropAll();
        bt_usb_close();
    }

    void run() {
        if (!identify()) return;
        // Before anything is sent (the key fix-ups included): the unit's own
        // devices must be all the DFU devices of the maker there are.
        std::vector<bt_dfu_device> candidates;
        if (!countDfuDevices(candidates)) return;
        if (!loadImage()) return;
        if (!backupAndEnter()) return;
        fixKeysAndHandOver();
        if (!dfuStage()) return;
        if (!download()) return;
        if (!settleAndFinalBlock()) return;
        rebootDevices();
        waitForReturn();
    }

private:
    enum class Exit { FailureExit, Finish, ReleasePasses };

    // ---------------------------------------------------------------- exits and lines

    bool end(Exit how) {
        if (how == Exit::ReleasePasses) releasePasses();
        closeBox();
        dropAll();
        bt_usb_close();
        if (how == Exit::FailureExit)
            w_.failureExit();
        else
            w_.finish();
        return false;
    }

    bool fail(const std::function<std::string(int)>& text, const std::string& t, Exit how) {
        linkLog("update: DFU stage failed: %s%s", text(0).c_str(), t.c_str());
        w_.writeFailure(text, t);
        return end(how);
    }

    // A text of the page, in every language of the status lines.
    using TextOp = std::string (UpdateWorkerTexts::*)(int) const;
    std::function<std::string(int)> text(TextOp op) const {
        return [this, op](int i) { return (w_.texts().*op)(i); };
    }

    int language() const { return w_.app().state().languageManager.load(); }

    void openBox(const std::optional<std::string>& message, int size) {
        closeBox();
        boxTicket_ = w_.app().openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            message.value_or(std::string()), true, std::string(), std::string(), size, kPurposeInstruction);
        s_.openedMessageBox.store(true);
    }

    // The flag follows the box: the controller clears it when the user
    // answers, and a box taken down by someone else counts as closed.
    bool boxOpen() {
        if (boxTicket_ != 0 && w_.app().messageBoxAnswer(boxTicket_) != MessageBoxAnswer::Pending)
            s_.openedMessageBox.store(false);
        return s_.openedMessageBox.load();
    }

    void closeBox() {
        if (boxTicket_ != 0 && w_.app().messageBoxAnswer(boxTicket_) == MessageBoxAnswer::Pending)
            w_.app().closeMessageBox();
        boxTicket_ = 0;
        s_.openedMessageBox.store(false);
    }

    static void sleepMs(uint64_t ms) { clock().sleepMs(ms); }

    // ---------------------------------------------------------------- A. open and identify

    // The frame's step; the probe's failure takes the failure exit.
    bool identify() {
        switch (w_.identifyOverUsb()) {
        case UpdateWorker::UsbIdentity::Identified: break;
        case UpdateWorker::UsbIdentity::ProbeFailed: return end(Exit::FailureExit);
        case UpdateWorker::UsbIdentity::NotRecognised: return end(Exit::Finish);
        }
        n_ = w_.usbDeviceCount();
        firstCode_ = w_.usbFirstCode();
        return true;
    }

    // ---------------------------------------------------------------- B. image

    std::size_t tryLoad(int recognized, int code) { return w_.loadDfuFile(path_, csrDfuNameText(recognized, code)); }

    bool rejectImage(const char* message) {
        s_.updateRestoreError.store(kUpdateImageRejected);
        w_.writeLoaderMessage(message);
        return end(Exit::Finish);
    }

    // The camera product's container: its DFU part goes to the headset from
    // the archive folder, its camera part waits there for the hand-off.
    bool splitCameraContainer() {
        std::array<char, kFwMessageSize> message{};
        uint8_t* container = nullptr;
        const std::size_t size = fw_image_load(path_.c_str(), &container, message.data(), kTarnelProductCode);
        message.back() = 0;
        s_.updateProcessed.store(1);
        if (size == 0 || !container) {
            fw_image_free(container);
            return rejectImage(message.data());
        }
        const std::unique_ptr<uint8_t, void (*)(uint8_t*)> owned(container, fw_image_free);
        // Both parts are read from the table the loader checked (offsets
        // inside the file, digests right); a container without both is refused.
        const std::span<const uint8_t> file(container, size);
        fw_image_section parts[kCameraContainerParts]{};
        for (int k = 0; k < kCameraContainerParts; ++k)
            if (!imageSectionOf(file, k, parts[k])) return rejectImage("Firmware corrupted");
        PosixVolumeFiles disk;
        const std::string dfu = tarnelDfuPartPath().string();
        const std::string camera = tarnelCameraPartPath().string();
        if (!disk.createFile(dfu, container + parts[0].offset, parts[0].length))
            linkLog("update: DFU part not written to the archive folder");
        if (!disk.createFile(camera, container + parts[1].offset, parts[1].length))
            linkLog("update: camera part not written to the archive folder");
        path_ = dfu;
        return true;
    }

    bool loadImage() {
        const int r = w_.app().dataCopy().deviceRecognized();
        if (r == kTarnelProductCode && !splitCameraContainer()) return false;
        const int code = inCodes(r, kCsrDfuTargetCodeInNameProducts) ? target_ : r;
        size_ = tryLoad(r, code);
        fileCode_ = code;
        if (size_ == 0) {
            if (const int alternate = csrDfuAlternateCode(r)) {
                size_ = tryLoad(r, alternate);
                fileCode_ = alternate;
            }
        }
        if (size_ == 0 && (r == 0x5010 || r == 0x5060)) {
            size_ = tryLoad(r, 0x5060);
            fileCode_ = 0x5060;
        }
        if (size_ == 0) return rejectImage(w_.loaderMessage());
        linkLog("update: DFU file of %zu bytes to send", size_);
        return true;
    }

    // ---------------------------------------------------------------- C. backup and write entry

    // In firmware management mode the frame writes "without backup
    // firmware" instead of the backup.
    bool backupAndEnter() {
        if (!w_.backupSettings()) return end(Exit::Finish);
        w_.enterWritingByPercentage();
        return true;
    }

    // ---------------------------------------------------------------- D. key fix-ups

    void fixKeysAndHandOver() {
        if (csrDfuFixesKeys(target_) && firstCode_ >= 1 && firstCode_ < kFirmwareManagementBit) {
            const uint16_t zeros[2] = {0, 0};
            if (w_.app().dataCopy().compareVersionUpToMinorWithMajor_Minor(3, 2) < 0)
                w_.psKeyWrite(BT_PS_KEY_FIRMWARE_VERSION, zeros, 2);
            w_.psKeyWrite(0x0298, zeros, 1);
            w_.psKeyWrite(0x0299, zeros, 1);
        }
        bt_usb_close();
        s_.updateTimerProcessTime.store(0);
        s_.updateTimerPercentToProcess.store(0);
        s_.updateTimerProcessed.store(0);
        s_.updateRestoreError.store(kUpdateFailed);
        if (twoDevices())
            s_.addUpdateProcessed.store(kStageDfuBase);
        else
            s_.updateProcessed.store(3);
    }

    // ---------------------------------------------------------------- constants by target

    bool twoDevices() const { return target_ == kCsrDfuTwoDeviceUnit; }
    int base() const { return twoDevices() ? 8 : 5; }
    int span() const { return twoDevices() ? 16 : 11; }
    int endOfDownload() const { return twoDevices() ? 24 : 16; }
    int settleSpan() const { return twoDevices() ? 76 : 84; }
    int ceiling() const { return twoDevices() ? 90 : 99; }

    // ---------------------------------------------------------------- device helpers

    bool getStatus(DfuDevice& d, int interface) {
        d.status.bytes.fill(0);
        return bt_dfu_get_status(d.handle.get(), interface, d.status.bytes.data()) == 6;
    }

    uint32_t pollMs(const DfuDevice& d) const { return std::min(d.status.pollMs(), limits_.maxPollMs); }

    void closeHandle(DfuDevice& d) {
        if (d.handle) d.handle->close();
        d.handle.reset();
    }

    void dropAll() {
        for (auto& d : devices_) closeHandle(d);
        devices_.clear();
    }

    // Release, reset and close; the handle is forgotten only when release and
    // close both worked (a handle that would not close is tried again).
    bool releaseResetClose(DfuDevice& d, int interface) {
        if (!d.handle) return true;
        if (d.handle->releaseInterface(interface) < 0) return false;
        d.handle->reset();
        if (d.handle->close() < 0) return false;
        d.handle.reset();
        return true;
    }

    void releasePasses() {
        for (int pass = 0; pass < kReleasePasses; ++pass) {
            bool left = false;
            for (auto& d : devices_) left |= !releaseResetClose(d, d.interface < 0 ? 0 : d.interface);
            if (!left) break;
            sleepMs(1000);
        }
    }

    // ---------------------------------------------------------------- E. DFU stage

    // Every DFU device of the maker is counted: one beyond the unit's own
    // (another device in its loader, say) makes the count differ, and the
    // run ends before anything is sent to any of them.
    bool countDfuDevices(std::vector<bt_dfu_device>& list) {
        const int m = w_.findDfuDevices(BT_DFU_MODE_ANY, list);
        if (m < 0) return end(Exit::Finish);  // another product: its line is written
        if (m != n_) return fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_device_in), tag(" [%d / %d]", m, n_), Exit::Finish);
        return true;
    }

    bool enumerate() {
        std::vector<bt_dfu_device> list;
        if (!countDfuDevices(list)) return false;
        dropAll();
        for (const bt_dfu_device& found : list) {
            DfuDevice d;
            d.device = found;
            devices_.push_back(std::move(d));
        }
        return true;
    }

    bool dfuStage() {
        if (!enumerate()) return false;
        for (int restart = 0;; ++restart) {
            const int outcome = openAndPrepare();
            if (outcome < 0) return false;
            if (outcome == 1) return true;  // every device in dfuIDLE: straight to the download
            const int waited = detachAndWait();
            if (waited < 0) return false;
            if (waited == 1) return true;
            if (restart + 1 >= limits_.restarts) {
                // A headset that keeps coming back in its application.
                closeBox();
                return fail(text(&UpdateWorkerTexts::tavk_string_cannot_identify_device_in), tag(" [%d / %d]", 0, n_), Exit::ReleasePasses);
            }
            if (!enumerate()) return false;
        }
    }

    // -1 ended, 0 some device to detach, 1 all idle.
    int openAndPrepare() {
        for (std::size_t k = 0; k < devices_.size(); ++k) {
            const int i = int(k);
            DfuDevice& d = devices_[k];
            d.interface = bt_dfu_find_interface(*d.device);
            int err = 0;
            d.handle = d.interface < 0 ? nullptr : d.device->open(err);
            if (!d.handle) return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_open_device_in), tag(" [%d]", i), Exit::Finish), -1);
            if (d.handle->claimInterface(d.interface) < 0 && !boxOpen())
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_claim_device_in), tag(" [%d]", i), Exit::Finish), -1);
            if (!getStatus(d, d.interface))
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" [%d]", i), Exit::ReleasePasses), -1);
            if (d.status.bState() == kDfuError) {
                if (bt_dfu_clear_status(d.handle.get(), d.interface) < 0)
                    return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_clear_status_in), tag(" [%d]", i), Exit::ReleasePasses), -1);
                if (bt_dfu_abort(d.handle.get(), d.interface) < 0)
                    return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_abort_previous_action_in), tag(" [%d]", i), Exit::ReleasePasses),
                            -1);
                if (!getStatus(d, d.interface))
                    return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 2 [%d]", i), Exit::ReleasePasses), -1);
            }
            d.idle = d.status.bState() == kDfuIdle;
        }
        const bool allIdle = std::all_of(devices_.begin(), devices_.end(), [](const DfuDevice& d) { return d.idle; });
        return allIdle ? 1 : 0;
    }

    // ---------------------------------------------------------------- F. detach and wait for DFU mode

    // -1 ended, 0 restart from the enumeration, 1 devices ready.
    int detachAndWait() {
        uint16_t vendor = 0;
        for (std::size_t k = 0; k < devices_.size(); ++k) {
            const int i = int(k);
            DfuDevice& d = devices_[k];
            if (d.idle) continue;
            if (d.status.bState() == kAppDetach) {
                // Detached before and not reset in time (the stage started
                // again): the reset below is all it still needs.
                vendor = d.device->descriptor().vendorId;
                continue;
            }
            if (d.status.bState() != kAppIdle)
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_detach_device_not_idle_in), tag(" [%d]", i), Exit::ReleasePasses), -1);
            if (bt_dfu_detach(d.handle.get(), d.interface) < 0)
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_detach_device_in), tag(" [%d]", i), Exit::ReleasePasses), -1);
            if (!getStatus(d, d.interface))
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 3 [%d]", i), Exit::ReleasePasses), -1);
            if (d.status.bState() != kAppDetach)
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_detach_device_try_again_in), tag(" [%d]", i), Exit::ReleasePasses), -1);
            vendor = d.device->descriptor().vendorId;
        }
        for (auto& d : devices_) {
            if (d.handle) {
                d.handle->releaseInterface(d.interface);
                d.handle->reset();
                d.handle->close();
            }
        }
        devices_.clear();

        if (!inCodes(target_, kCsrDfuNoDetachBoxProducts) && !boxOpen())
            openBox(TavkTexts::getMessageBoxFirstButton(target_, language()), 0);
        s_.openedMessageBox.store(true);

        std::vector<bt_dfu_device> collected;
        const int seen = waitForDfuMode(vendor, collected);
        if (seen != 0) return seen < 0 ? -1 : 0;
        if (int(collected.size()) != n_) {
            closeBox();
            return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_identify_device_in), tag(" [%d / %d]", int(collected.size()), n_),
                         Exit::ReleasePasses),
                    -1);
        }
        if (!w_.usbDevicesOfTheUnit(collected)) return (end(Exit::Finish), -1);
        // 2: the same devices once more, without the wait; each pass counts
        // a failed claim, and the count ends the run at the third.
        int ready = 2;
        while (ready == 2) ready = openReturned(collected);
        return ready;  // ready (1), restart (0) or ended (-1)
    }

    // 0 waited (collected holds what came back), 1 restart, -1 ended.
    int waitForDfuMode(uint16_t vendor, std::vector<bt_dfu_device>& collected) {
        Usb0Backend& usb = usb0Backend();
        for (int pass = 0; int(collected.size()) < n_; ++pass) {
            sleepMs(1000);
            usb.findBusses();
            usb.findDevices();
            collected.clear();
            for (const auto& bus : usb.busses()) {
                for (const auto& dev : bus.devices) {
                    const UsbDeviceDesc& desc = dev->descriptor();
                    if (desc.deviceClass == kUsbClassHub) continue;
                    if (desc.vendorId == kMakerVendorId && isNormalApplicationCode(desc.productId)) {
                        if (inCodes(desc.productId, kCsrDfuRestartToRecoverCodes)) {
                            s_.updateRestoreError.store(kUpdateRestartToRecover);
                            end(Exit::Finish);
                            return -1;
                        }
                        if (inCodes(desc.productId, kCsrDfuPassedOverInApplication)) continue;
                        linkLog("update: 0x%04X is back in its application, detaching again",
                                unsigned(desc.productId));
                        return 1;
                    }
                    // A loader names its DFU function in the interface; its device
                    // class may be 0xFE or 0 (DFU 1.0 asks for 0 in DFU mode).
                    if (desc.vendorId == vendor && int(collected.size()) < kMaxCollected &&
                        bt_dfu_find_interface(*dev) == 0 && !isNormalApplicationCode(desc.productId))
                        collected.push_back(dev);
                }
            }
            if (int(collected.size()) >= n_) break;
            if (pass == limits_.failureBoxPass && boxOpen())
                openBox(TavkTexts::getMessageBoxFailureFirstButton(target_, language()), 1);
            if (pass + 1 >= limits_.dfuModeWaitPasses) break;  // with or without a box: the wait is over
        }
        // More loaders than the unit has are not cut down to its count: which
        // of them is the headset's cannot be told, and the caller ends the run.
        return 0;
    }

    // 1 ready, 0 restart, 2 open again without the wait (0x6440), -1 ended.
    int openReturned(const std::vector<bt_dfu_device>& collected) {
        devices_.clear();
        for (std::size_t k = 0; k < collected.size(); ++k) {
            const int i = int(k);
            DfuDevice d;
            d.device = collected[k];
            d.interface = 0;
            int err = 0;
            d.handle = d.device->open(err);
            devices_.push_back(std::move(d));
            DfuDevice& cur = devices_.back();
            if (!cur.handle) {
                closeBox();
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_open_device_in), tag(" 2 [%d]", i), Exit::Finish), -1);
            }
            if (cur.handle->claimInterface(0) < 0) {
                const int c = claimFailures_++;
                linkLog("update: claim of returned device %d failed (%d before)", i, c);
                if (c >= 2) {
                    claimFailures_ = 0;
                    closeBox();
                    return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_claim_device_in), tag(" T2 [%d]", i), Exit::Finish), -1);
                }
                dropAll();
                bt_hid_close();
                if (target_ == 0x6440) return 2;
                closeBox();
                return 0;
            }
            if (!getStatus(cur, 0)) {
                closeBox();
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 4 [%d]", i), Exit::ReleasePasses), -1);
            }
            if (cur.status.bState() != kDfuIdle) {
                closeBox();
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_use_device_in), tag(" [%d]", i), Exit::ReleasePasses), -1);
            }
            cur.idle = true;
        }
        s_.updateProcessed.store(base());
        if (twoDevices()) s_.addUpdateProcessed.store(0);
        closeBox();
        return 1;
    }

    // ---------------------------------------------------------------- G. download

    // Polls while the device reports one of `passing` with no error, each poll
    // after the time-out it asked for; false when it stays in them past the bound.
    bool pollWhile(DfuDevice& d, std::initializer_list<uint8_t> passing, bool& requestFailed) {
        const uint64_t deadline = clock().nowMs() + limits_.busyWaitMs;
        for (;;) {
            requestFailed = !getStatus(d, 0);
            if (requestFailed) return false;
            if (d.status.bStatus() != 0) return true;
            if (std::find(passing.begin(), passing.end(), d.status.bState()) == passing.end()) return true;
            if (clock().nowMs() >= deadline) return false;
            sleepMs(std::max<uint32_t>(pollMs(d), 1));
        }
    }

    // Out of the busy and manifest phases of a block.
    bool waitNotBusy(DfuDevice& d, bool& requestFailed) { return pollWhile(d, {kDfuDnBusy, kDfuManifest}, requestFailed); }

    bool download() {
        const int span = this->span();
        for (std::size_t k = 0; k < devices_.size(); ++k) {
            const int i = int(k);
            DfuDevice& d = devices_[k];
            int retries = limits_.downloadRetries;
            std::size_t sent = 0;
            d.blocks = 0;
            while (sent < size_) {
                bool requestFailed = false;
                const bool ready = waitNotBusy(d, requestFailed);
                if (requestFailed || !ready) {
                    if (retries-- > 0) {
                        sleepMs(1000);
                        continue;
                    }
                    return fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 5 [%d]", i), Exit::Finish);
                }
                if (d.status.bStatus() != 0) {
                    if (retries-- > 0) {
                        bt_dfu_clear_status(d.handle.get(), 0);
                        sleepMs(1000);
                        continue;
                    }
                    const int st = d.status.bStatus(), state = d.status.bState();
                    return fail(text(&UpdateWorkerTexts::tavk_string_aborting_in), tag(" (status %d & state %d) [%d]", st, state, i),
                                Exit::Finish);
                }
                if (sent > 0 && d.status.bState() == kDfuIdle) {
                    // The loader dropped what it had (an abort or a cleared
                    // error): start the file again from its first block, at
                    // the cost of a retry so a loader that keeps dropping it
                    // cannot hold the run.
                    if (retries-- <= 0) {
                        const int st = d.status.bStatus(), state = d.status.bState();
                        return fail(text(&UpdateWorkerTexts::tavk_string_aborting_in), tag(" (status %d & state %d) [%d]", st, state, i),
                                    Exit::Finish);
                    }
                    linkLog("update: device %d idle after %d blocks, starting over", i, d.blocks);
                    sent = 0;
                    d.blocks = 0;
                }
                const int length = int(std::min<std::size_t>(size_ - sent, kCsrDfuBlockSize));
                const int r = w_.dfuDownload(d.handle.get(), d.blocks, sent, length);
                if (r < 0 || r > length) {
                    if (retries-- > 0) {
                        sleepMs(1000);
                        continue;
                    }
                    return fail(text(&UpdateWorkerTexts::tavk_string_cannot_update_next_block_in), tag(" [%d]", i), Exit::Finish);
                }
                if (r == 0) {
                    // A zero-byte reply would end the download on the device's side.
                    if (retries-- > 0) {
                        sleepMs(1000);
                        continue;
                    }
                    return fail(text(&UpdateWorkerTexts::tavk_string_cannot_update_next_block_in), tag(" [%d]", i), Exit::Finish);
                }
                sleepMs(10);
                const int p = int((uint64_t(kCsrDfuBlockSize) * uint64_t(d.blocks) + uint64_t(r)) * uint64_t(span) /
                                  uint64_t(size_));
                int percent = base() + p;
                if (n_ == 2) percent = k == 0 ? base() + p / 2 : base() + span / 2 + p / 2;
                s_.updateProcessed.store(std::max(percent, s_.updateProcessed.load()));
                sent += std::size_t(r);
                d.blocks += 1;
            }
            sleepMs(1000);
        }
        s_.updateProcessed.store(endOfDownload());
        // From here the unit may come back as the product its new firmware
        // was made for (a file named for the alternate code).
        w_.addUsbUnitProduct(fileCode_);
        return true;
    }

    // ---------------------------------------------------------------- H. settling and final block

    bool settleAndFinalBlock() {
        uint64_t total = 0;
        for (std::size_t k = 0; k < devices_.size(); ++k) {
            if (!getStatus(devices_[k], 0))
                return fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 6 [%d]", int(k)), Exit::Finish);
            total += pollMs(devices_[k]);
        }
        total = std::min(total, limits_.settleMaxMs);
        std::minstd_rand random(uint32_t(clock().nowMs()));
        const int end = endOfDownload(), k = settleSpan();
        for (uint64_t elapsed = 0; elapsed < total;) {
            const uint64_t step = std::min<uint64_t>(random() % 5000 + 1, total - elapsed);
            sleepMs(step);
            elapsed += step;
            s_.updateProcessed.store(end + int(elapsed * uint64_t(k) / (total + 65000)));
        }
        for (std::size_t n = 0; n < devices_.size(); ++n) {
            const int i = int(n);
            DfuDevice& d = devices_[n];
            // The last block's own busy phase must be over before the empty
            // block: USB DFU 1.1 takes a zero-length DNLOAD only in
            // dfuDNLOAD-IDLE (in dfuDNLOAD-SYNC or dfuIDLE it stalls).
            bool requestFailed = false;
            if (!waitNotBusy(d, requestFailed) || d.status.bStatus() != 0 || d.status.bState() != kDfuDnloadIdle) {
                if (requestFailed) return fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 6 [%d]", i), Exit::Finish);
                const int st = d.status.bStatus(), state = d.status.bState();
                return fail(text(&UpdateWorkerTexts::tavk_string_aborting_in), tag(" (status %d & state %d) [%d]", st, state, i), Exit::Finish);
            }
            if (w_.dfuDownload(d.handle.get(), d.blocks, 0, 0) < 0)
                return fail(text(&UpdateWorkerTexts::tavk_string_cannot_send_final_block_in), tag(" [%d]", i), Exit::Finish);
            // Manifestation: the loader checks and commits the image during the
            // status polls that follow the empty block. Under USB DFU 1.1 it
            // answers dfuMANIFEST-SYNC or dfuMANIFEST until it is done, then
            // dfuMANIFEST-WAIT-RESET, or dfuIDLE when it is manifestation tolerant.
            if (!pollWhile(d, {kDfuManifestSync, kDfuManifest}, requestFailed)) {
                if (requestFailed) {
                    linkLog("update: device %d stopped answering after the final block", i);
                    continue;  // a loader that resets itself once manifested
                }
                return fail(text(&UpdateWorkerTexts::tavk_string_cannot_send_final_block_in), tag(" [%d]", i), Exit::Finish);
            }
            if (d.status.bStatus() != 0 ||
                (d.status.bState() != kDfuManifestWaitReset && d.status.bState() != kDfuIdle)) {
                const int st = d.status.bStatus(), state = d.status.bState();
                return fail(text(&UpdateWorkerTexts::tavk_string_aborting_in), tag(" (status %d & state %d) [%d]", st, state, i), Exit::Finish);
            }
        }
        return true;
    }

    // ---------------------------------------------------------------- I. time-based stage and reboot

    void rebootDevices() {
        const int p = s_.updateProcessed.load();
        s_.updateTimerProcessTime.store(0);
        s_.updateTimerPercentToProcess.store(ceiling() - p);
        s_.updateTimerProcessed.store(p);
        if (target_ == kTarnelProductCode) {
            cameraHandedOver_ = updateTarnelFirmware(target_);
            // The DFU part is in: nothing is left to recover at the next start.
            auto& state = w_.app().state();
            state.strRestartDFUFirmwareFile.set(std::string());
            state.indexRestartDFUFirmwareLanguage.store(-1);
            state.deviceVersionMajorRestartDFU.store(0);
            state.deviceVersionMinorRestartDFU.store(0);
            state.deviceSecondaryVersionTypeRestartDFU.store(0);
            state.deviceSecondaryVersionRestartDFU.store(0);
        }
        sleepMs(limits_.rebootPauseMs);
        for (int pass = 0; pass < kResetPasses; ++pass) {
            bool left = false;
            for (auto& d : devices_) left |= !releaseResetClose(d, 0);
            if (!left) break;
            sleepMs(1000);
        }
        devices_.clear();
    }

    // ---------------------------------------------------------------- J. the headset's return

    // Opens the devices of `mode` and resets them (request 7 first when
    // asked): the count, or -1 when another product was among them and the
    // run has ended.
    int openAndReset(int mode, bool request7) {
        std::array<bt_dfu_handle, kMaxDevices> handles;
        const int c = w_.openDfuDevices(mode, handles);
        if (c < 0) return (end(Exit::Finish), -1);
        for (int i = 0; i < c && i < kMaxDevices; ++i) {
            auto& h = handles[std::size_t(i)];
            if (!h) continue;
            if (request7) bt_dfu_request_7(h.get(), 0);
            h->releaseInterface(0);
            h->reset();
            h->close();
        }
        return c;
    }

    // The camera product: its Bluetooth part restarts into its loader's
    // management mode and back; then the user finishes the camera's steps,
    // which the box names, and its OK ends the run on the page.
    void waitForCameraProductReturn() {
        for (int pass = 0;; ++pass) {
            if (openAndReset(BT_DFU_MODE_MANAGEMENT, true) < 0) return;
            const int m = openAndReset(BT_DFU_MODE_NORMAL, false);
            if (m < 0) return;
            if (m == n_ || pass >= kCameraReturnPasses) break;
            sleepMs(1000);
        }
        if (!cameraHandedOver_) {
            // The headset's firmware is in, the camera's is not: a failure the
            // user can act on, never the finished update.
            w_.writeFailure([](int i) {
                return formatText("%@. %@", {std::string(TavkTexts::tavk_string_camera_update_fail_in(i)),
                                             std::string(TavkTexts::tavk_string_check_sd_card_in(i))});
            });
            end(Exit::Finish);
            return;
        }
        closeBox();
        dropAll();
        bt_usb_close();
        const std::string name(productDisplayName(target_).value_or(""));
        w_.endWithCameraConfirmation(
            TavkTexts::getMessageBoxSecondButton(target_, language(), name).value_or(std::string()));
    }

    void waitForReturn() {
        if (target_ == kTarnelProductCode) return waitForCameraProductReturn();
        if (twoDevices()) s_.addUpdateProcessed.store(kStageFinishing);
        // Loaders still present after the reset are reset once more, a second
        // apart, up to the bound.
        int sum = 0;
        for (int pass = 0; pass < limits_.managementGonePasses; ++pass) {
            if (twoDevices() && sum > n_ && !boxOpen())
                openBox(TavkTexts::getMessageBoxFirstButton(target_, language()), 0);
            const int c = openAndReset(BT_DFU_MODE_MANAGEMENT, false);
            if (c < 0) return;
            if (c == 0) break;
            sum += c;
            sleepMs(1000);
        }
        closeBox();
        const std::string name(productDisplayName(target_).value_or(""));
        if (!inCodes(target_, kCsrDfuNoReturnBoxProducts)) openBox(TavkTexts::getMessageBoxSecondButton(target_, language(), name), 0);

        bool back = false;
        int withSome = 0, withNone = 0;
        for (int counter = 0;; ++counter) {
            if (twoDevices() && (withSome > 10 || withNone > 10) && !boxOpen())
                openBox(TavkTexts::getMessageBoxSecondButton(target_, language(), name), 0);
            if (openAndReset(BT_DFU_MODE_MANAGEMENT, true) < 0) return;
            const int m = openAndReset(BT_DFU_MODE_NORMAL, false);
            if (m < 0) return;
            if (m == n_) {
                back = true;
                break;
            }
            if (counter >= limits_.returnPasses) break;
            sleepMs(1000);
            if (m > 0) {
                ++withSome;
                withNone = 0;
            } else {
                ++withNone;
                withSome = 0;
            }
        }
        closeBox();
        sleepMs(4000);
        sleepMs(2000);
        if (!back) {
            // The image is written but the headset did not come back: a
            // failure, so the page does not report a finished update.
            fail(text(&UpdateWorkerTexts::tavk_string_cannot_identify_device_in), tag(" [%d / %d]", 0, n_), Exit::Finish);
            return;
        }
        if (!readReturnedVersion()) return;
        s_.updateProcessed.store(100);
        if (twoDevices()) sleepMs(1000);
        linkLog("update: CSR DFU update finished");
        end(Exit::Finish);
    }

    // The headset back in normal mode must open as the unit, device for
    // device; its version then goes into the record, so the page shows what
    // is now installed. False when the run ended: nothing of the unit opened
    // (the headset did not come back: a failure, never a finished update), or
    // another product answered.
    bool readReturnedVersion() {
        int codes[2] = {0, 0};
        const int opened = w_.reopenOverUsb(codes);
        if (opened < 0) return end(Exit::Finish);  // another product: its line is written
        if (opened != n_) {
            bt_usb_close();
            return fail(text(&UpdateWorkerTexts::tavk_string_cannot_identify_device_in), tag(" [%d / %d]", opened, n_),
                        Exit::Finish);
        }
        bt_usb_select_handle(0);
        int p = bt_csr_read_product_id();
        if (p < 1) p = 0x4D10;
        int v[4] = {0, 0, 0, 0};
        const int rc = bt_csr_read_firmware_version(p, &v[0], &v[1], &v[2], &v[3]);
        bt_usb_close();
        const int recognized = w_.app().dataCopy().deviceRecognized();
        if (rc != 0 || p != recognized) {
            linkLog("update: returned headset 0x%04X gave no version (%d)", unsigned(p), rc);
            return true;
        }
        linkLog("update: headset back with %d.%d.%d.%d", v[0], v[1], v[2], v[3]);
        w_.app().updateData([&](KUVOBluetoothDeviceData& data) {
            data.setDeviceVersionMajor(v[0]);
            data.setDeviceVersionMinor(v[1]);
            data.setDeviceSecondaryVersionType(v[2]);
            data.setDeviceSecondaryVersion(v[3]);
        });
        return true;
    }

    UpdateWorker& w_;
    UpdateWorkerShared& s_;
    std::string path_;  // the camera product's DFU part once split
    const CsrDfuLimits limits_;
    const int target_;
    int n_ = 0;
    int firstCode_ = 0;
    // The code the accepted DFU file is named for.
    int fileCode_ = 0;
    std::size_t size_ = 0;  // the DFU file's bytes to send, in the frame's image
    std::vector<DfuDevice> devices_;
    uint64_t boxTicket_ = 0;
    bool cameraHandedOver_ = false;
    // Claims of returned DFU devices that failed in this run: a third one
    // ends it. An earlier run's failures say nothing of this headset.
    int claimFailures_ = 0;
};

}  // namespace

int csrDfuAlternateCode(int r) {
    switch (r) {
    case 0x4D05:
    case 0x4D55: return 0x4D35;
    case 0x4D10:
    case 0x4D40: return 0x4D30;
    case 0x4D45:
    case 0x4D65: return 0x4D15;
    case 0x4D50: return 0x4D20;
    case 0x5010:
    case 0x5060: return 0x5061;
    case 0x5020: return 0x5070;
    case 0x5030: return 0x5080;
    case 0x5050: return 0x5040;
    default: return 0;
    }
}

std::string csrDfuNameText(int recognized, int code) {
    const auto name = productInternalName(recognized);
    if (!name) return {};
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%04X", unsigned(code & 0xFFFF));
    return std::string(*name) + hex;
}

bool csrDfuFixesKeys(int target) { return inCodes(target, kCsrDfuKeyFixProducts); }

void runCsrDfuProcedure(UpdateWorker& worker, const std::string& firmwarePath, const CsrDfuLimits& limits) {
    CsrDfuRun(worker, firmwarePath, limits).run();
}

}  // namespace vl
