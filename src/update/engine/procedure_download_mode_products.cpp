#include "update/engine/procedure_download_mode_products.h"

#include <algorithm>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "update/engine/procedure_csr_dfu.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

// The percentages shown while the headset re-enumerates, each followed by
// its pause: ten seconds in all.
struct WaitStep {
    int percent;
    uint64_t pauseMs;
};
constexpr WaitStep kDownloadModeWait[] = {{1, 4000}, {2, 3000}, {3, 3000}};

class DownloadModeProductsRun {
public:
    explicit DownloadModeProductsRun(UpdateWorker& w) : w_(w) {}

    void run() {
        if (w_.app().state().usbStatus.load() >= kFirmwareManagementBit) return continueByUsbDfu();
        // The link is not closed first: nothing else holds it in this run.
        if (!w_.openAndIdentify(false)) return w_.failureExit();
        enterDownloadMode();
        waitForDownloadMode();
        continueByUsbDfu();
    }

private:
    // Report id 1 and the command, every other byte 0. A headset that did
    // not switch is caught by the DFU procedure's identity check.
    void enterDownloadMode() {
        std::fill(w_.command().begin(), w_.command().end(), uint8_t(0));
        const bool answered = w_.exchange(hid::cmd::kEnterDownloadMode);
        linkLog("update: download mode asked, %s", answered ? "answered" : "no answer");
        bt_hid_close();
    }

    void waitForDownloadMode() {
        auto& s = w_.shared();
        s.processingCircular.store(true);
        for (const WaitStep& step : kDownloadModeWait) {
            s.updateProcessed.store(step.percent);
            UpdateWorker::pauseMs(step.pauseMs);
        }
        s.processingCircular.store(false);
    }

    void continueByUsbDfu() { runCsrDfuProcedure(w_, w_.firmwarePath()); }

    UpdateWorker& w_;
};

}  // namespace

void runDownloadModeProductsProcedure(UpdateWorker& worker) { DownloadModeProductsRun(worker).run(); }

}  // namespace vl
