// The CSR DFU road's end: the devices reset after the loader's programming
// time, the wait (bounded) for the headset to come back in normal mode as
// the unit, and the version it returns with; the camera product's own end.
#include <array>
#include <cstddef>
#include <string>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "link/bccmd.h"
#include "link/dfu.h"
#include "link/link_log.h"
#include "link/usb_link.h"
#include "products/camera_products.h"
#include "products/update_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/camera_handoff.h"
#include "update/engine/procedure_csr_dfu_run.h"

namespace vl::csr_dfu {
namespace {

constexpr int kMaxDevices = 2;
constexpr int kResetPasses = 10;
// Passes, a second apart, before the camera product's last box.
constexpr int kCameraReturnPasses = 10;

}  // namespace

// ------------------------------------------------------------------ I. time-based stage and reboot

void CsrDfuRun::rebootDevices() {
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

// ------------------------------------------------------------------ J. the headset's return

// Opens the devices of `mode` and resets them (request 7 first when
// asked): the count, or -1 when another product was among them and the
// run has ended.
int CsrDfuRun::openAndReset(int mode, bool request7) {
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
void CsrDfuRun::waitForCameraProductReturn() {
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

void CsrDfuRun::waitForReturn() {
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
    if (!inCodes(target_, kCsrDfuNoReturnBoxProducts))
        openBox(TavkTexts::getMessageBoxSecondButton(target_, language(), name), 0);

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
bool CsrDfuRun::readReturnedVersion() {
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

}  // namespace vl::csr_dfu
