#include "update/engine/procedure_download_mode_entry.h"

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "update/engine/procedure_single_module.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

// The headset restarts into its download mode after the command.
constexpr uint64_t kDownloadModePauseMs = 3000;

class DownloadModeEntryRun {
public:
    explicit DownloadModeEntryRun(UpdateWorker& w) : w_(w) {}

    void run() {
        if (!w_.openAndIdentify()) return w_.failureExit();
        enterDownloadMode();
        // In its download mode the headset keeps its product code; whatever
        // answers now must still be the recognised one.
        if (!w_.openAndIdentify()) return w_.failureExit();
        continueSingleModuleProcedure(w_, SingleModuleEnding::Unattended);
    }

private:
    // A headset that switches at once may not answer: the open that follows
    // decides.
    void enterDownloadMode() {
        const bool answered = w_.exchange(hid::cmd::kEnterDownloadMode);
        linkLog("update: download mode asked, %s", answered ? "answered" : "no answer");
        bt_hid_close();
        UpdateWorker::pauseMs(kDownloadModePauseMs);
    }

    UpdateWorker& w_;
};

}  // namespace

void runDownloadModeEntryProcedure(UpdateWorker& worker) { DownloadModeEntryRun(worker).run(); }

}  // namespace vl
