/*
 * Updates a headset in two parts over two different HID devices: the mesh module first, then the
 * main unit. run() does the opening, the image checks and the backup before any erase, so a stop
 * there leaves the firmware untouched. The link then passes from main unit to module and back, and
 * it is closed before each search for the next device. Mesh commands are 65-byte reports built in
 * the one buffer command_, while the main unit's section goes through writeQccSection. A failing
 * step ends the run, so later steps can count on the earlier ones.
 */
#include "update/engine/procedure_qcc_mesh.h"

#include <algorithm>
#include <cstring>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "products/update_qcc_products.h"
#include "update/engine/qcc_sections.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

namespace cmd65 = hid::cmd65;

constexpr int kBluetoothSection = 0;
// Also sets how many records are checked: qccMeshRecordsRead() asks for 1 + 1 = 2, which covers
// sections 0 and 1.
constexpr int kMeshSection = 1;
constexpr int kModuleAttempts = 20;
constexpr uint64_t kMeshModePauseMs = 2000;
constexpr uint64_t kMeshLoaderPauseMs = 5000;
constexpr std::string_view kMainUnitNotBackTag = "[M][6]";

class QccMeshRun {
public:
    explicit QccMeshRun(UpdateWorker& w) : w_(w) {}

    void run() {
        if (!w_.openAndIdentify()) return w_.failureExit();
        if (!w_.loadImage()) return w_.failureExit();
        if (!w_.requireImageRecords(qccMeshRecordsRead())) return w_.failureExit();
        if (!w_.backupSettings()) return w_.finish();
        w_.enterWriting();

        // Products outside the check skip the query altogether, as the && stops at its first
        // operand.
        if (isQccMeshStateCheckProduct(w_.deviceTarget()) && !qccMeshStateIdle(w_)) return w_.failureExit();
        if (!qccExchange(w_, hid::cmd::kExposeMeshModule)) return fail("[1][74]");
        if (!found(openModule(), "[4]")) return w_.failureExit();
        if (!writeMeshSection()) return w_.failureExit();
        if (!found(moduleBack(), "[M][5]")) return w_.failureExit();
        if (!mainUnitBack()) return w_.failureExit();
        // Goes out over the link that mainUnitBack() has just opened, so it cannot move above that
        // call.
        if (!qccExchange(w_, hid::cmd::kMeshModuleNormal)) return fail("[M][7]");

        fw_image_section section{};
        w_.imageSection(kBluetoothSection, section);  // present: requireImageRecords
        if (const QccStepEnd end = writeQccSection(w_, 0, w_.imageData(section), kQccBluetoothTags);
            end != QccStepEnd::Done)
            return takeQccExit(w_, end);
        bt_hid_close();
        w_.successEnd("QCC mesh update");
    }

private:
    void fail(std::string_view tag) {
        w_.writeFailureCannotGetStatus(tag);
        w_.failureExit();
    }

    // Not found: "cannot get status" with the step's tag. Another product
    // has its line written already.
    bool found(OpenOutcome outcome, std::string_view notFoundTag) {
        if (outcome == OpenOutcome::NotFound) w_.writeFailureCannotGetStatus(notFoundTag);
        return outcome == OpenOutcome::Opened;
    }

    // The module appears as its own device once the main unit let it go.
    OpenOutcome openModule() {
        bt_hid_close();
        UpdateWorker::pauseMs(kMeshModePauseMs);
        return w_.findDevice(HidDevice::QccMeshModule, kModuleAttempts);
    }

    // A 65-byte command with every byte after the command cleared.
    bt_hid_command_report_65& command(uint8_t cmd) {
        // The buffer is shared by all the mesh commands. Without the clearing, a short last chunk
        // would carry the tail of the chunk before it, and verify would carry firmware bytes.
        command_.fill(0);
        command_[0] = uint8_t(kBtHidReportId);
        command_[1] = cmd;
        return command_;
    }
    bool exchange65(uint8_t cmd) {
        bt_hid_status_report_65 status{};
        return w_.exchange65(command(cmd), status);
    }

    bool writeMeshSection() {
        // A missing answer here is only logged; the erase is the first command whose failure stops
        // the write.
        if (!exchange65(cmd65::kNoOperation)) linkLog("update: mesh no-operation not answered");
        if (!exchange65(cmd65::kErase)) return failed("[M][0]");
        fw_image_section section{};
        w_.imageSection(kMeshSection, section);  // present: requireImageRecords
        const std::span<const uint8_t> data = w_.imageData(section);
        std::size_t written = 0;
        // With 61-byte chunks, a section of 150 bytes goes out as 61, 61 and 28. An empty section
        // sends no chunk but is still erased, verified and started.
        while (written < data.size()) {
            const std::size_t n = std::min<std::size_t>(cmd65::kChunkMax, data.size() - written);
            auto& c = command(cmd65::kWriteChunk);
            c[2] = 0;
            // The count of firmware bytes in this report; they start at byte 4, after report id,
            // command, zero byte and count.
            c[3] = uint8_t(n);
            std::memcpy(c.data() + 4, data.data() + written, n);
            if (!w_.sendChunk65(c)) return failed("[M][1]");
            // Sending and answer are separate steps with their own tags, and the next chunk waits
            // for this one's status. A failed chunk is not repeated.
            if (!w_.waitStatus65()) return failed("[M][2]");
            written += n;
        }
        if (!exchange65(cmd65::kVerify)) return failed("[M][3]");
        if (!exchange65(cmd65::kStartLoader)) return failed("[M][4]");
        linkLog("update: mesh section written, %zu bytes", written);
        return true;
    }

    bool failed(std::string_view tag) {
        w_.writeFailureCannotGetStatus(tag);
        return false;
    }

    // The module restarts with its new firmware and shows up again; it is
    // not kept open.
    OpenOutcome moduleBack() {
        bt_hid_close();
        UpdateWorker::pauseMs(kMeshLoaderPauseMs);
        const OpenOutcome back = w_.findDevice(HidDevice::QccMeshModule, kModuleAttempts);
        bt_hid_close();
        // Opened means here that the module was seen, not that it is still open: the link is free
        // for mainUnitBack().
        return back;
    }

    // The main unit must still be the recognised headset: it gets its own
    // firmware next. Not found counts the same.
    bool mainUnitBack() {
        const OpenOutcome found = w_.openDevice(HidDevice::Headset, kMainUnitNotBackTag);
        if (found == OpenOutcome::NotFound) {
            linkLog("update: main unit not found again");
            w_.shared().updateRestoreError.store(kUpdateNotRecognized);
            w_.writeNotRecognized(kMainUnitNotBackTag);
        }
        return found == OpenOutcome::Opened;
    }

    UpdateWorker& w_;
    bt_hid_command_report_65 command_{};
};

}  // namespace

// No blocks of the extended table, two sections of the first.
ImageRecordsRead qccMeshRecordsRead() { return {0, kMeshSection + 1}; }

void runQccMeshProcedure(UpdateWorker& worker) { QccMeshRun(worker).run(); }

}  // namespace vl
