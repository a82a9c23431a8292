/*
 * Runs one update in a fixed order: identify the headset, load and check the image, back up the
 * settings, write the mesh block, write the Bluetooth blocks, then set the languages. The product
 * code fixed at construction decides how many Bluetooth blocks there are, and so where the mesh
 * block stands behind them. A failure up to the last block takes the failure exit, while the
 * language steps cannot stop the run from ending as a success.
 */
#include "update/engine/procedure_mesh_voice_prompt.h"

#include <string>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "products/update_mesh_products.h"
#include "update/engine/mesh_sequences.h"
#include "update/engine/procedure_unit_language.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

namespace cmd = hid::cmd;

// The unit language of 0x3110 is written from this firmware on.
constexpr int kVersionedLanguageMajor = 2;
constexpr int kVersionedLanguageMinor = 1;

// The mesh module's block: after the one Bluetooth block, or after two.
int meshIndexOf(int target) { return isMeshVoicePromptSingleBtBlockProduct(target) ? 1 : 2; }

class MeshVoicePromptRun {
public:
    explicit MeshVoicePromptRun(UpdateWorker& w)
        : w_(w),
          mesh_(w),
          target_(w.deviceTarget()),
          singleBtBlock_(isMeshVoicePromptSingleBtBlockProduct(target_)),
          meshIndex_(meshIndexOf(target_)) {}

    void run() {
        if (!mesh_.openMainUnit(false)) return w_.failureExit();
        if (!w_.loadImage()) return w_.failureExit();
        // Checked before the backup and the writing stage, so an image lacking a needed record
        // ends the run before either block sequence starts.
        if (!w_.requireImageRecords(meshVoicePromptRecordsRead(target_))) return w_.failureExit();
        if (!w_.backupSettings()) return w_.failureExit();
        w_.enterWriting();
        if (!mesh_.meshModuleSequence(meshIndex_)) return w_.failureExit();
        if (!mesh_.btModuleSequence(btRun())) return w_.failureExit();
        w_.shared().addUpdateProcessed.store(kStageLoaderStarted);
        w_.shared().updateTimerProcessed.store(0);
        voicePromptLanguage();
        unitLanguage();
        bt_hid_close();
        w_.successEnd("mesh and BT update with voice-prompt language");
    }

private:
    MeshSequences::BtRun btRun() const {
        MeshSequences::BtRun run;
        run.mainUnitNotFoundTag = "[17]";
        run.eraseTag = "[1]";
        const int last = singleBtBlock_ ? 0 : 1;
        // Captures the bound by value because the function outlives this call. With one Bluetooth
        // block only index 0 passes; with two, 0 and 1, so the mesh block's index is refused
        // either way.
        run.admits = [last](int index) { return index <= last; };
        return run;
    }

    // Neither step decides the run.
    void voicePromptLanguage() {
        const int language = voicePromptLanguageByteOfImage(w_.firmwarePath());
        mesh_.command(cmd::kVoicePromptLanguage)[2] = uint8_t(language);
        if (mesh_.exchange()) return;
        linkLog("update: voice-prompt language %d refused, sending 0", language);
        mesh_.command(cmd::kVoicePromptLanguage)[2] = 0;
        (void)mesh_.exchange();
    }

    void unitLanguage() {
        if (isMeshVoicePromptVersionedLanguageWriteProduct(target_)) {
            mesh_.command(cmd::kVersion);
            // No reply, or a version below the minimum, leaves the unit language unwritten.
            if (!mesh_.exchange() || !atLeast(w_.status()[3], w_.status()[4])) return;
        } else if (!isMeshVoicePromptLanguageWriteProduct(target_)) {
            return;
        }
        w_.writeUnitLanguage(UnitLanguageForm::Plain,
                             UnitLanguageCodeFromString(w_.app().state().strLanguageFirmware.get()));
    }

    // The minor counts only when the majors are equal: 2.1 and 3.0 pass, 2.0 and 1.9 do not.
    static bool atLeast(int major, int minor) {
        return major > kVersionedLanguageMajor ||
               (major == kVersionedLanguageMajor && minor >= kVersionedLanguageMinor);
    }

    UpdateWorker& w_;
    MeshSequences mesh_;
    // Must stay declared before the two members below, whose initialisers depend on the target.
    const int target_;
    const bool singleBtBlock_;
    const int meshIndex_;
};

}  // namespace

// A count, hence index plus one: 2 records with one Bluetooth block, otherwise 3.
ImageRecordsRead meshVoicePromptRecordsRead(int target) { return {meshIndexOf(target) + 1, 0}; }

void runMeshVoicePromptProcedure(UpdateWorker& worker) { MeshVoicePromptRun(worker).run(); }

}  // namespace vl
