// The CSR DFU road's DFU stage: every USB device of the unit counted, opened
// and, unless already in its loader, detached; then the wait for the devices
// to come back as DFU devices of the unit, each opened and found idle.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/vendor.h"
#include "core/texts/controller_texts.h"
#include "link/dfu.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "link/usb_backend.h"
#include "link/usb_link.h"
#include "products/update_products.h"
#include "update/engine/procedure_csr_dfu_run.h"

namespace vl::csr_dfu {
namespace {

constexpr int kNormalCodeCount = 61;
constexpr int kMaxCollected = 10;

bool isNormalApplicationCode(int code) {
    if (code == 0xB020) return true;
    for (int i = 0; i < kNormalCodeCount; ++i)
        if (bt_usb_product_table[std::size_t(i)].product_id == code) return true;
    return false;
}

}  // namespace

// ------------------------------------------------------------------ E. DFU stage

// Every DFU device of the maker is counted: one beyond the unit's own
// (another device in its loader, say) makes the count differ, and the
// run ends before anything is sent to any of them.
bool CsrDfuRun::countDfuDevices(std::vector<bt_dfu_device>& list) {
    const int m = w_.findDfuDevices(BT_DFU_MODE_ANY, list);
    if (m < 0) return end(Exit::Finish);  // another product: its line is written
    if (m != n_)
        return fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_device_in), tag(" [%d / %d]", m, n_), Exit::Finish);
    return true;
}

bool CsrDfuRun::enumerate() {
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

bool CsrDfuRun::dfuStage() {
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
            return fail(text(&UpdateWorkerTexts::tavk_string_cannot_identify_device_in), tag(" [%d / %d]", 0, n_),
                        Exit::ReleasePasses);
        }
        if (!enumerate()) return false;
    }
}

// -1 ended, 0 some device to detach, 1 all idle.
int CsrDfuRun::openAndPrepare() {
    for (std::size_t k = 0; k < devices_.size(); ++k) {
        const int i = int(k);
        DfuDevice& d = devices_[k];
        d.interface = bt_dfu_find_interface(*d.device);
        int err = 0;
        d.handle = d.interface < 0 ? nullptr : d.device->open(err);
        if (!d.handle)
            return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_open_device_in), tag(" [%d]", i), Exit::Finish),
                    -1);
        if (d.handle->claimInterface(d.interface) < 0 && !boxOpen())
            return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_claim_device_in), tag(" [%d]", i), Exit::Finish),
                    -1);
        if (!getStatus(d, d.interface))
            return (
                fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" [%d]", i), Exit::ReleasePasses),
                -1);
        if (d.status.bState() == kDfuError) {
            if (bt_dfu_clear_status(d.handle.get(), d.interface) < 0)
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_clear_status_in), tag(" [%d]", i),
                             Exit::ReleasePasses),
                        -1);
            if (bt_dfu_abort(d.handle.get(), d.interface) < 0)
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_abort_previous_action_in), tag(" [%d]", i),
                             Exit::ReleasePasses),
                        -1);
            if (!getStatus(d, d.interface))
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 2 [%d]", i),
                             Exit::ReleasePasses),
                        -1);
        }
        d.idle = d.status.bState() == kDfuIdle;
    }
    const bool allIdle = std::all_of(devices_.begin(), devices_.end(), [](const DfuDevice& d) { return d.idle; });
    return allIdle ? 1 : 0;
}

// ------------------------------------------------------------------ F. detach and wait for DFU mode

// -1 ended, 0 restart from the enumeration, 1 devices ready.
int CsrDfuRun::detachAndWait() {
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
            return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_detach_device_not_idle_in), tag(" [%d]", i),
                         Exit::ReleasePasses),
                    -1);
        if (bt_dfu_detach(d.handle.get(), d.interface) < 0)
            return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_detach_device_in), tag(" [%d]", i),
                         Exit::ReleasePasses),
                    -1);
        if (!getStatus(d, d.interface))
            return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 3 [%d]", i),
                         Exit::ReleasePasses),
                    -1);
        if (d.status.bState() != kAppDetach)
            return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_detach_device_try_again_in), tag(" [%d]", i),
                         Exit::ReleasePasses),
                    -1);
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
        return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_identify_device_in),
                     tag(" [%d / %d]", int(collected.size()), n_), Exit::ReleasePasses),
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
int CsrDfuRun::waitForDfuMode(uint16_t vendor, std::vector<bt_dfu_device>& collected) {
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
                    linkLog("update: 0x%04X is back in its application, detaching again", unsigned(desc.productId));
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
int CsrDfuRun::openReturned(const std::vector<bt_dfu_device>& collected) {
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
            return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_open_device_in), tag(" 2 [%d]", i), Exit::Finish),
                    -1);
        }
        if (cur.handle->claimInterface(0) < 0) {
            const int c = claimFailures_++;
            linkLog("update: claim of returned device %d failed (%d before)", i, c);
            if (c >= 2) {
                claimFailures_ = 0;
                closeBox();
                return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_claim_device_in), tag(" T2 [%d]", i),
                             Exit::Finish),
                        -1);
            }
            dropAll();
            bt_hid_close();
            if (target_ == 0x6440) return 2;
            closeBox();
            return 0;
        }
        if (!getStatus(cur, 0)) {
            closeBox();
            return (fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 4 [%d]", i),
                         Exit::ReleasePasses),
                    -1);
        }
        if (cur.status.bState() != kDfuIdle) {
            closeBox();
            return (
                fail(text(&UpdateWorkerTexts::tavk_string_cannot_use_device_in), tag(" [%d]", i), Exit::ReleasePasses),
                -1);
        }
        cur.idle = true;
    }
    s_.updateProcessed.store(base());
    if (twoDevices()) s_.addUpdateProcessed.store(0);
    closeBox();
    return 1;
}

}  // namespace vl::csr_dfu
