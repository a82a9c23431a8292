#include "update/engine/procedure_mesh_plus_bt.h"

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "update/engine/mesh_sequences.h"
#include "update/engine/procedure_airoha_block.h"
#include "update/engine/qcc_sections.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

enum class Procedure { C, D };

constexpr int kModuleAttempts = 20;
constexpr uint64_t kMeshModePauseMs = 2000;

// Procedure C: mesh block, voice-prompt block and Bluetooth block of the
// extended table; procedure D: the mesh block there, the Bluetooth section in
// the first table.
constexpr int kMeshRecordC = 2;
constexpr int kVoicePromptRecordC = 0;
constexpr int kBluetoothRecordC = 1;
constexpr int kMeshRecordD = 1;
constexpr int kBluetoothSectionD = 0;

ImageRecordsRead recordsRead(Procedure p) {
    if (p == Procedure::C) return {kMeshRecordC + 1, 0};
    return {kMeshRecordD + 1, kBluetoothSectionD + 1};
}

class MeshPlusBtRun {
public:
    MeshPlusBtRun(UpdateWorker& w, Procedure p) : w_(w), mesh_(w), procedure_(p) {}

    void run() {
        if (!mesh_.openMainUnit(true)) return w_.failureExit();
        if (!w_.loadImage() || !imageHoldsItsBlocks()) return w_.failureExit();
        if (!w_.backupSettings()) return w_.failureExit();
        w_.enterWriting(kStageBackupOver);  // stage 4 once the mesh module is found

        if (!qccMeshStateIdle(w_)) return w_.failureExit();
        if (!qccExchange(w_, hid::cmd::kExposeMeshModule)) return fail("[1][74]");
        bt_hid_close();
        UpdateWorker::pauseMs(kMeshModePauseMs);
        setStage(kStageWriting);
        if (!mesh_.findMeshModule(kModuleAttempts, "[8]", HidDevice::AirohaMeshModule)) return w_.failureExit();
        if (!writeMeshBlock()) return w_.failureExit();
        if (!w_.openAndIdentify(true)) return w_.failureExit();

        if (procedure_ == Procedure::C) return bluetoothBlocksC();
        bluetoothBlockD();
    }

private:
    void fail(std::string_view tag) {
        w_.writeFailureCannotGetStatus(tag);
        w_.failureExit();
    }

    void setStage(int stage) {
        w_.shared().addUpdateProcessed.store(stage);
        w_.shared().updateTimerProcessed.store(0);
    }

    // Every record the procedure writes lies inside the image, checked before
    // anything is sent.
    bool imageHoldsItsBlocks() { return w_.requireImageRecords(recordsRead(procedure_)); }

    bool writeMeshBlock() {
        fw_image_block block{};
        w_.imageBlock(procedure_ == Procedure::C ? kMeshRecordC : kMeshRecordD, block);  // present: checked
        return writeAirohaMeshModuleBlock(w_, block);
    }

    // Returns false when the run was ended (its exit taken).
    bool bluetoothBlock(std::span<const uint8_t> data) {
        const QccStepEnd end = writeQccSection(w_, 0, data, kQccBluetoothTags);
        takeQccExit(w_, end);
        return end == QccStepEnd::Done;
    }

    void bluetoothBlocksC() {
        fw_image_block block{};
        setStage(kStageWriting);
        w_.imageBlock(kVoicePromptRecordC, block);
        if (!bluetoothBlock(w_.imageData(block))) return;
        if (!w_.openAndIdentify(true)) return w_.failureExit();
        setStage(kStageWriting);
        w_.imageBlock(kBluetoothRecordC, block);
        if (!bluetoothBlock(w_.imageData(block))) return;
        bt_hid_close();
        w_.successEnd("mesh module plus BT update, procedure C");
    }

    void bluetoothBlockD() {
        // The image is read again from its file, and checked again.
        if (!w_.loadImage() || !imageHoldsItsBlocks()) return w_.failureExit();
        if (!w_.backupSettings()) return w_.finish();
        w_.enterWriting();
        // The link is not closed first; what answers must be the recognised
        // headset (result 2 otherwise).
        switch (w_.openDevice(HidDevice::Headset)) {
        case OpenOutcome::Opened: break;
        case OpenOutcome::OtherProduct: return w_.failureExit();
        case OpenOutcome::NotFound: w_.writeFailureCannotGetStatus("[B][9]"); return w_.finish();
        }
        fw_image_section section{};
        w_.imageSection(kBluetoothSectionD, section);
        if (!bluetoothBlock(w_.imageData(section))) return;
        bt_hid_close();
        w_.successEnd("mesh module plus BT update, procedure D");
    }

    UpdateWorker& w_;
    MeshSequences mesh_;
    const Procedure procedure_;
};

}  // namespace

ImageRecordsRead meshPlusBtRecordsRead(bool procedureC) {
    return recordsRead(procedureC ? Procedure::C : Procedure::D);
}

void runMeshPlusBtProcedureC(UpdateWorker& worker) { MeshPlusBtRun(worker, Procedure::C).run(); }
void runMeshPlusBtProcedureD(UpdateWorker& worker) { MeshPlusBtRun(worker, Procedure::D).run(); }

}  // namespace vl
