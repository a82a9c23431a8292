/*
 * Carries one CSR DFU update from identification to the headset's return, and holds the exits,
 * message box handling and handle clean-up that its stages share, along with the product code
 * tables for naming the file. The stages run in a fixed order, each working on what the earlier
 * ones left in the run object: device count, first code, loaded image, open devices. A stage that
 * cannot go on takes the worker's exit itself through end() or fail() and returns false, so run()
 * just stops. The free functions at the bottom keep no state.
 */
#include "update/engine/procedure_csr_dfu.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/texts/product_catalogue.h"
#include "link/bccmd.h"
#include "link/dfu.h"
#include "link/link_log.h"
#include "link/usb_link.h"
#include "products/update_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/image_records.h"
#include "update/engine/procedure_csr_dfu_run.h"
#include "update/engine/update_worker.h"

namespace vl::csr_dfu {
namespace {

// A pass that leaves a handle behind is followed by a one-second sleep, so stubborn devices delay
// the exit by about five seconds of pauses.
constexpr int kReleasePasses = 5;

}  // namespace

// The result is cut at 63 characters, so formats must stay short; each must hold exactly as many
// %d as there are int arguments.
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

// Covers every way out of run(), including the plain return after waitForReturn(). Device handles
// go before the USB link is closed.
CsrDfuRun::~CsrDfuRun() {
    dropAll();
    bt_usb_close();
}

// The bool stages have already written their status and left through the worker when they return
// false, so nothing may be added after such a return.
void CsrDfuRun::run() {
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

// ------------------------------------------------------------------ exits and lines

bool CsrDfuRun::end(Exit how) {
    // Must come before dropAll(), which empties the device list these passes walk. The worker's
    // own exit comes last, once box, handles and link are gone.
    if (how == Exit::ReleasePasses) releasePasses();
    closeBox();
    dropAll();
    bt_usb_close();
    if (how == Exit::FailureExit)
        w_.failureExit();
    else
        w_.finish();
    // Constant false lets a stage write "return end(...)" or "return fail(...)" and stop the run
    // in one statement.
    return false;
}

bool CsrDfuRun::fail(const std::function<std::string(int)>& text, const std::string& t, Exit how) {
    linkLog("update: DFU stage failed: %s%s", text(0).c_str(), t.c_str());
    w_.writeFailure(text, t);
    return end(how);
}

void CsrDfuRun::openBox(const std::optional<std::string>& message, int size) {
    closeBox();
    boxTicket_ = w_.app().openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        message.value_or(std::string()), true, std::string(), std::string(), size, kPurposeInstruction);
    s_.openedMessageBox.store(true);
}

// The flag follows the box: the controller clears it when the user
// answers, and a box taken down by someone else counts as closed.
bool CsrDfuRun::boxOpen() {
    // With no ticket the flag is left as it is: detachAndWait() sets it even for products that get
    // no box, and boxOpen() then still answers true.
    if (boxTicket_ != 0 && w_.app().messageBoxAnswer(boxTicket_) != MessageBoxAnswer::Pending)
        s_.openedMessageBox.store(false);
    return s_.openedMessageBox.load();
}

void CsrDfuRun::closeBox() {
    // Only a box of this run that is still unanswered is taken down; after an answer, the box on
    // screen may be someone else's.
    if (boxTicket_ != 0 && w_.app().messageBoxAnswer(boxTicket_) == MessageBoxAnswer::Pending)
        w_.app().closeMessageBox();
    boxTicket_ = 0;
    s_.openedMessageBox.store(false);
}

// ------------------------------------------------------------------ A. open and identify

// The frame's step; the probe's failure takes the failure exit.
bool CsrDfuRun::identify() {
    switch (w_.identifyOverUsb()) {
    case UpdateWorker::UsbIdentity::Identified: break;
    case UpdateWorker::UsbIdentity::ProbeFailed: return end(Exit::FailureExit);
    case UpdateWorker::UsbIdentity::NotRecognised: return end(Exit::Finish);
    }
    n_ = w_.usbDeviceCount();
    firstCode_ = w_.usbFirstCode();
    return true;
}

// ------------------------------------------------------------------ C. backup and write entry

// In firmware management mode the frame writes "without backup
// firmware" instead of the backup.
bool CsrDfuRun::backupAndEnter() {
    if (!w_.backupSettings()) return end(Exit::Finish);
    w_.enterWritingByPercentage();
    return true;
}

// ------------------------------------------------------------------ D. key fix-ups

void CsrDfuRun::fixKeysAndHandOver() {
    // The first code must be non-zero and below the firmware management bit, so a unit in that
    // mode gets no key writes.
    if (csrDfuFixesKeys(target_) && firstCode_ >= 1 && firstCode_ < kFirmwareManagementBit) {
        const uint16_t zeros[2] = {0, 0};
        // The version key is cleared only below 3.2: 3.1 compares negative and is written, 3.2
        // compares equal and is skipped. It takes two zero words, the two keys after it one each.
        if (w_.app().dataCopy().compareVersionUpToMinorWithMajor_Minor(3, 2) < 0)
            w_.psKeyWrite(BT_PS_KEY_FIRMWARE_VERSION, zeros, 2);
        w_.psKeyWrite(0x0298, zeros, 1);
        w_.psKeyWrite(0x0299, zeros, 1);
    }
    bt_usb_close();
    s_.updateTimerProcessTime.store(0);
    s_.updateTimerPercentToProcess.store(0);
    s_.updateTimerProcessed.store(0);
    // Failure is stored in advance, before any device is detached, so an early end leaves it
    // standing unless a later step stores another result.
    s_.updateRestoreError.store(kUpdateFailed);
    if (twoDevices())
        s_.addUpdateProcessed.store(kStageDfuBase);
    else
        s_.updateProcessed.store(3);
}

// ------------------------------------------------------------------ device helpers

bool CsrDfuRun::getStatus(DfuDevice& d, int interface) {
    // Clearing first keeps a failed request from leaving the previous state behind. A DFU status
    // reply is six bytes, so a shorter one counts as failure too.
    d.status.bytes.fill(0);
    return bt_dfu_get_status(d.handle.get(), interface, d.status.bytes.data()) == 6;
}

void CsrDfuRun::closeHandle(DfuDevice& d) {
    if (d.handle) d.handle->close();
    d.handle.reset();
}

void CsrDfuRun::dropAll() {
    for (auto& d : devices_) closeHandle(d);
    devices_.clear();
}

// Release, reset and close; the handle is forgotten only when release and
// close both worked (a handle that would not close is tried again).
bool CsrDfuRun::releaseResetClose(DfuDevice& d, int interface) {
    // A device without a handle counts as done, which lets releasePasses() call this again on
    // devices finished in an earlier pass.
    if (!d.handle) return true;
    if (d.handle->releaseInterface(interface) < 0) return false;
    d.handle->reset();
    if (d.handle->close() < 0) return false;
    d.handle.reset();
    return true;
}

void CsrDfuRun::releasePasses() {
    for (int pass = 0; pass < kReleasePasses; ++pass) {
        bool left = false;
        // The call sits on the right of |=, which does not short-circuit, so every device gets its
        // try even after one has failed. An interface of -1 (none found) is replaced by 0.
        for (auto& d : devices_) left |= !releaseResetClose(d, d.interface < 0 ? 0 : d.interface);
        if (!left) break;
        sleepMs(1000);
    }
}

}  // namespace vl::csr_dfu

namespace vl {

// The mapping is one way: 0x5060 gives 0x5061, but 0x5061 itself gives 0.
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

std::vector<int> csrDfuFileCodes(int recognized, int target) {
    // For 0x5010 the list is 0x5010 (or the target code, for products named by it), then 0x5061,
    // then 0x5060.
    std::vector<int> codes{inCodes(recognized, kCsrDfuTargetCodeInNameProducts) ? target : recognized};
    if (const int alternate = csrDfuAlternateCode(recognized)) codes.push_back(alternate);
    if (recognized == 0x5010 || recognized == 0x5060) codes.push_back(0x5060);
    return codes;
}

std::optional<TarnelContainerParts> tarnelContainerParts(std::span<const uint8_t> container) {
    TarnelContainerParts parts;
    if (!imageSectionOf(container, 0, parts.dfu) || !imageSectionOf(container, 1, parts.camera)) return std::nullopt;
    return parts;
}

std::string csrDfuNameText(int recognized, int code) {
    const auto name = productInternalName(recognized);
    if (!name) return {};
    char hex[8];
    // The mask keeps the code to four hex digits, so "#5010" and its terminator take six of the
    // eight bytes.
    std::snprintf(hex, sizeof hex, "#%04X", unsigned(code & 0xFFFF));
    return std::string(*name) + hex;
}

bool csrDfuFixesKeys(int target) { return inCodes(target, kCsrDfuKeyFixProducts); }

void runCsrDfuProcedure(UpdateWorker& worker, const std::string& firmwarePath, const CsrDfuLimits& limits) {
    // The run object is a temporary: its destructor has closed handles and link by the time this
    // returns.
    csr_dfu::CsrDfuRun(worker, firmwarePath, limits).run();
}

}  // namespace vl
