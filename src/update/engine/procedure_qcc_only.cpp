#include "update/engine/procedure_qcc_only.h"

#include <string>

#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "link/clock.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "products/update_qcc_products.h"
#include "update/engine/qcc_sections.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

constexpr int kUpdateModeReopenSeconds = 2;
constexpr uint64_t kPollPauseMs = 1000;

class QccOnlyRun {
public:
    explicit QccOnlyRun(UpdateWorker& w)
        : w_(w), target_(w.deviceTarget()), buttonRoad_(isQccButtonRoadProduct(target_)) {}

    void run() {
        if (!w_.openAndIdentify()) return w_.failureExit();
        if (!w_.loadImage()) return w_.failureExit();
        if (!w_.requireImageRecords(qccOnlyRecordsRead())) return w_.failureExit();
        if (!w_.backupSettings()) return w_.finish();
        w_.enterWriting();

        if (buttonRoad_) {
            openBox(TavkTexts::getMessageBoxFirstButton(target_, language()));
            if (!pollFirstButton()) return w_.failureExit();  // the clean-up takes the box down
            w_.closeOpenedBox();
        } else {
            setStage(kStageQccWriting);
        }

        if (!qccExchange(w_, hid::cmd::kQccUpdateMode)) return fail("[B][00]");
        if (const QccStepEnd end = reopenRecognised(w_, kUpdateModeReopenSeconds, "[B][9]"); end != QccStepEnd::Done)
            return takeQccExit(w_, end);

        fw_image_section section{};
        w_.imageSection(0, section);  // present: requireImageRecords
        if (const QccStepEnd end = writeQccSection(w_, 0, w_.imageData(section), kQccBluetoothTags);
            end != QccStepEnd::Done)
            return takeQccExit(w_, end);

        if (buttonRoad_) {
            const std::string name(productDisplayName(target_).value_or(""));
            openBox(TavkTexts::getMessageBoxSecondButton(target_, language(), name));
            if (!pollCompletion()) return fail("[B][7]");
            w_.closeOpenedBox();
        } else {
            setStage(kStageFinishing);
            w_.shared().updateProcessed.store(90);
        }
        bt_hid_close();
        w_.successEnd("QCC-only update");
    }

private:
    int language() const { return w_.app().state().languageManager.load(); }

    void setStage(int stage) {
        w_.shared().addUpdateProcessed.store(stage);
        w_.shared().updateTimerProcessed.store(0);
    }

    void fail(std::string_view tag) {
        w_.writeFailureCannotGetStatus(tag);
        w_.failureExit();
    }

    // A box already flagged open stays the one shown.
    void openBox(const std::optional<std::string>& message) {
        if (!w_.shared().openedMessageBox.load()) w_.openInstructionBox(message.value_or(std::string()));
    }

    // Command 0x0D until the headset reports the press (byte 3 non-zero). A
    // failed exchange is asked again after the same pause, so a headset gone
    // from the cable cannot spin the worker; the user's time is bounded.
    bool pollFirstButton() {
        const uint64_t deadline = clock().nowMs() + w_.limits().readyFlagMs;
        for (;;) {
            if (qccExchange(w_, hid::cmd::kButtonState) && w_.status()[3] != 0) return true;
            if (clock().nowMs() >= deadline) {
                linkLog("update: no button press reported within %llu ms",
                        static_cast<unsigned long long>(w_.limits().readyFlagMs));
                // The headset never said it saw the press: the user can try again.
                w_.writeFailureTryAgain("[B][8]");
                return false;
            }
            UpdateWorker::pauseMs(kPollPauseMs);
        }
    }

    // Command 0x12 until the headset reports the update complete (byte 3
    // non-zero); a failed exchange fails the step, and so does the bound.
    bool pollCompletion() {
        const uint64_t deadline = clock().nowMs() + w_.limits().readyFlagMs;
        for (;;) {
            if (!qccExchange(w_, hid::cmd::kModeQuery)) return false;
            linkLog("update: completion flag %u", unsigned(w_.status()[3]));
            if (w_.status()[3] != 0) return true;
            if (clock().nowMs() >= deadline) {
                linkLog("update: no completion within %llu ms",
                        static_cast<unsigned long long>(w_.limits().readyFlagMs));
                return false;
            }
            UpdateWorker::pauseMs(kPollPauseMs);
        }
    }

    UpdateWorker& w_;
    const int target_;
    const bool buttonRoad_;
};

}  // namespace

ImageRecordsRead qccOnlyRecordsRead() { return {0, 1}; }

void runQccOnlyProcedure(UpdateWorker& worker) { QccOnlyRun(worker).run(); }

}  // namespace vl
