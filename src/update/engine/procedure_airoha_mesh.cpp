/*
 * Drives one update as a chain of steps in run(): the first step that returns false ends the run
 * through failureExit(). The image is loaded, its records checked and the settings backed up
 * before enterWriting(), and the mesh module is written ahead of the main unit. UpdateWorker holds
 * the image, while MeshSequences, built on the same worker, carries the mode switch, the module
 * search and the main unit's sequence.
 */
#include "update/engine/procedure_airoha_mesh.h"

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "update/engine/mesh_sequences.h"
#include "update/engine/procedure_airoha_block.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

constexpr int kMeshIndex = 2;
constexpr int kRecordsNeeded = kMeshIndex + 1;
constexpr int kFindAttempts = 20;
constexpr uint64_t kMeshModePauseMs = 2000;

class AirohaMeshRun {
public:
    explicit AirohaMeshRun(UpdateWorker& w) : w_(w), mesh_(w) {}

    void run() {
        if (!mesh_.openMainUnit(true)) return w_.failureExit();
        if (!w_.loadImage()) return w_.failureExit();
        if (!w_.requireImageRecords(airohaMeshRecordsRead())) return w_.failureExit();
        if (!w_.backupSettings()) return w_.failureExit();
        w_.enterWriting();
        if (!switchToMeshModule()) return w_.failureExit();
        if (!writeMeshBlock()) return w_.failureExit();
        if (!mesh_.btModuleSequence(btRun())) return w_.failureExit();
        mesh_.completeUpdate("Airoha mesh then BT module update");
    }

private:
    bool switchToMeshModule() {
        // Byte 2 is set in the buffer that command() hands back, so this has to come before
        // exchange().
        mesh_.command(hid::cmd::kMeshUpdateMode)[2] = 0;
        if (!mesh_.exchange()) {
            w_.writeFailureCannotGetStatus("[7]");
            return false;
        }
        UpdateWorker::pauseMs(kMeshModePauseMs);
        return mesh_.findMeshModule(kFindAttempts, "[8]", HidDevice::AirohaMeshModule);
    }

    bool writeMeshBlock() {
        fw_image_block block{};
        w_.imageBlock(kMeshIndex, block);  // present: requireImageRecords
        return writeAirohaMeshModuleBlock(w_, block);
    }

    MeshSequences::BtRun btRun() const {
        MeshSequences::BtRun run;
        run.mainUnitNotFoundTag = "[27]";
        run.eraseTag = "[1][74]";
        // Record 2 is refused because writeMeshBlock() has already put it into the mesh module;
        // the main unit takes 0 and 1.
        run.admits = [](int index) { return index == 0 || index == 1; };
        return run;
    }

    UpdateWorker& w_;
    MeshSequences mesh_;
};

}  // namespace

ImageRecordsRead airohaMeshRecordsRead() { return {kRecordsNeeded, 0}; }

void runAirohaMeshProcedure(UpdateWorker& worker) { AirohaMeshRun(worker).run(); }

}  // namespace vl
