/*
 * Writes firmware into a headset's mesh module and BT module over HID, one request and answer at a
 * time. The mesh sequence switches the link between main unit and module: it erases, writes and
 * verifies through the module, has the main unit hold the power across the module's restart, then
 * releases it. The BT sequence stays with the main unit and writes the admitted image records one
 * by one. Steps that must succeed write a tagged message and return false, which ends the
 * sequence, while powerHeld_ records a hold that a failing run still has to give back.
 */
#include "update/engine/mesh_sequences.h"

#include <algorithm>
#include <cstring>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/image_checks.h"

namespace vl {
namespace {

namespace cmd = hid::cmd;

constexpr int kFindAttempts = 20;
constexpr int kMeshBackAttempts = 100;  // the module's second appearance
constexpr int kReleaseAttempts = 3;     // finding the main unit to release its power
constexpr uint64_t kMeshModePauseMs = 5000;
constexpr uint64_t kMeshLoaderPauseMs = 10'000;
constexpr uint64_t kSecondMeshModePauseMs = 3000;
constexpr int kBtLoaderPauseSeconds = 10;
constexpr uint8_t kCheckMode = 2;  // byte 3 of 0x5A and 0x5B

// The mesh module speaks the CRC-checked protocol from this version on.
constexpr int kCrcProtocolVersion[4] = {1, 0, 2, 1};

}  // namespace

// ------------------------------------------------------------------ commands

bt_hid_command_report& MeshSequences::command(uint8_t c) {
    // The reference is to the worker's own report, not a copy. Clearing it keeps bytes of the
    // previous command out of this one, and beginning another command overwrites whatever was not
    // yet sent.
    bt_hid_command_report& r = w_.command();
    r.fill(0);
    r[0] = uint8_t(kBtHidReportId);
    r[1] = c;
    return r;
}

// Byte 1 is the code command() stored, so the report must be prepared before this call.
bool MeshSequences::exchange() { return w_.exchange(w_.command()[1]); }

// The result is always false, so a step can write its message and leave with one return statement.
bool MeshSequences::fail(std::string_view tag) {
    w_.writeFailureCannotGetStatus(tag);
    return false;
}

MeshSequences::ChunkStep MeshSequences::sendMeshChunk(const uint8_t* data, std::size_t n) {
    bt_hid_command_report& c = command(cmd::kWriteChunk);
    // The length travels in one byte and the data starts at byte 4, so n must fit both 255 and the
    // rest of the report. Both protocols cap it at kMeshChunkMax.
    c[2] = 0;
    c[3] = uint8_t(n);
    std::memcpy(c.data() + 4, data, n);
    if (!w_.sendChunk()) return ChunkStep::SendFailed;
    if (!w_.waitStatus()) return ChunkStep::StatusFailed;
    return ChunkStep::Sent;
}

bool MeshSequences::checkMeshChunk(uint16_t crc) {
    bt_hid_command_report& c = command(cmd::kMeshChunkCheck);
    c[2] = 0;
    c[3] = kCheckMode;
    // The CRC goes low byte first: 0x31C3 is sent as C3, then 31.
    c[4] = uint8_t(crc & 0xFF);
    c[5] = uint8_t(crc >> 8);
    return exchange();
}

bool MeshSequences::checkMeshBlock(uint16_t crc) {
    // Has the same form as the chunk check, but the CRC covers all the data written. Byte 2 is 0
    // from the clearing in command().
    bt_hid_command_report& c = command(cmd::kMeshBlockCheck);
    c[3] = kCheckMode;
    c[4] = uint8_t(crc & 0xFF);
    c[5] = uint8_t(crc >> 8);
    return exchange();
}

void MeshSequences::completeUpdate(const char* procedure) {
    // The link is closed from here on, so a further command would need a new find first.
    bt_hid_close();
    w_.shared().addUpdateProcessed.store(kStageLoaderStarted);
    w_.shared().updateTimerProcessed.store(0);
    w_.successEnd(procedure);
}

// ------------------------------------------------------------------ finds

bool MeshSequences::findDevice(int attempts, std::string_view tag, HidDevice device) {
    // Only NotFound gets past the switch to the try-again message; OtherProduct returns without
    // writing one here.
    switch (w_.findDevice(device, attempts)) {
    case OpenOutcome::Opened: return true;
    case OpenOutcome::OtherProduct: return false;  // nothing more for whatever is on the cable now
    case OpenOutcome::NotFound: break;
    }
    // A string_view need not end in NUL, so the tag is printed with its length.
    linkLog("update: not found within %d attempts (%.*s)", attempts, int(tag.size()), tag.data());
    w_.writeFailureTryAgain(tag);
    return false;
}

bool MeshSequences::findMainUnit(int attempts, std::string_view tag) {
    return findDevice(attempts, tag, HidDevice::Headset);
}

bool MeshSequences::findMeshModule(int attempts, std::string_view tag, HidDevice module) {
    return findDevice(attempts, tag, module);
}

void MeshSequences::releaseHeldPower() {
    if (!powerHeld_) return;
    // Cleared before the attempt, so a hold is given back at most once, even if the main unit is
    // not found.
    powerHeld_ = false;
    // The run's failure is already written: a unit back as another product
    // only gets nothing.
    if (w_.findDevice(HidDevice::Headset, kReleaseAttempts, false) == OpenOutcome::Opened) {
        command(cmd::kPowerRelease);
        if (!exchange()) linkLog("update: power release after the failure not answered");
        return;
    }
    linkLog("update: main unit gone, its power hold could not be released");
}

// ------------------------------------------------------------------ opening

bool MeshSequences::openMainUnit(bool closeFirst) {
    if (!w_.openAndIdentify(closeFirst)) return false;
    int v[4] = {1, 0, 0, 0};
    command(cmd::kVersion);
    if (exchange())
        for (std::size_t k = 0; k < 4; ++k) v[k] = w_.status()[3 + k];
    const KUVOBluetoothDeviceData data = w_.app().dataCopy();
    const int32_t diff = KUVOBluetoothDeviceData::
        compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
            v[0], v[1], v[2], v[3], data.deviceVersionMajor01(), data.deviceVersionMinor01(),
            data.deviceSecondaryVersionType01(), data.deviceSecondaryVersion01());
    // A difference in either direction, older or newer, stops the run.
    if (diff == 0) return true;
    linkLog("update: main unit version %d.%d.%d.%d differs from the recognised one", v[0], v[1], v[2], v[3]);
    w_.shared().updateRestoreError.store(kUpdateNotRecognized);
    w_.writeNotRecognized();
    return false;
}

// ------------------------------------------------------------------ mesh module sequence

bool MeshSequences::meshModuleSequence(int meshIndex) {
    // The record is fetched before the first command, so one outside the image ends the sequence
    // before the device is asked for anything.
    fw_image_block block{};
    if (!w_.imageBlock(meshIndex, block)) return fail("[9]");  // callers check the records first

    bt_hid_command_report& mode = command(cmd::kMeshUpdateMode);
    mode[2] = 0;
    if (!exchange()) return fail("[7]");
    UpdateWorker::pauseMs(kMeshModePauseMs);
    // From here the open device is the module, so the version, erase, write and verify commands go
    // to it and not to the main unit.
    if (!findMeshModule(kFindAttempts, "[8]")) return false;

    int v[5] = {1, 0, 0, 0, 0};
    command(cmd::kVersion);
    if (exchange())
        for (std::size_t k = 0; k < 5; ++k) v[k] = w_.status()[3 + k];
    const bool early =
        KUVOBluetoothDeviceData::
            compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_ForTarnel(
                v[0], v[1], v[2], v[3], kCrcProtocolVersion[0], kCrcProtocolVersion[1], kCrcProtocolVersion[2],
                kCrcProtocolVersion[3], false) < 0;
    linkLog("update: mesh module %d.%d.%d.%d build %d, %s protocol", v[0], v[1], v[2], v[3], v[4],
            early ? "early" : "CRC");

    command(cmd::kErase)[2] = 0;
    if (!exchange()) return fail("[9]");
    // The span does not own its bytes, so the loaded image must stay in memory until the protocol
    // has finished.
    const std::span<const uint8_t> data = w_.imageData(block);
    if (!(early ? meshEarlyProtocol(data) : meshCrcProtocol(data))) return false;
    command(cmd::kVerify);
    if (!exchange()) return fail("[13]");

    // The module restarts while the main unit keeps it powered.
    if (!findMainUnit(kFindAttempts, "[14]")) return false;
    powerHeld_ = true;  // counted as taken even when the answer is lost
    command(cmd::kPowerHold);
    if (!exchange()) linkLog("update: power hold not answered");
    // Once the hold is taken, each failure exit must call releaseHeldPower() until the normal
    // release below.
    if (!findMeshModule(kFindAttempts, "[15]")) {
        releaseHeldPower();
        return false;
    }
    command(cmd::kStartLoader)[2] = 0;
    if (!exchange()) {
        // The message is written first, because releaseHeldPower() opens another device and reuses
        // the command report.
        fail("[16]");
        releaseHeldPower();
        return false;
    }
    bt_hid_close();
    UpdateWorker::pauseMs(kMeshLoaderPauseMs);
    // On failure the hold still counts as taken, so releaseHeldPower() looks for the main unit up
    // to three more times.
    if (!findMainUnit(kFindAttempts, "[17]")) {
        releaseHeldPower();
        return false;
    }
    // The main unit is open at this point and gets one release request. With the flag cleared, an
    // unanswered one is logged and not repeated.
    powerHeld_ = false;
    command(cmd::kPowerRelease);
    if (!exchange()) linkLog("update: power release not answered");

    // Mesh update mode once more, so that the module is there for what follows.
    command(cmd::kMeshUpdateMode)[2] = 0;
    if (!exchange()) return fail("[18]");
    UpdateWorker::pauseMs(kSecondMeshModePauseMs);
    // On success the sequence ends with the module open, not the main unit; a caller that needs
    // the main unit must find it again.
    return findMeshModule(kMeshBackAttempts, "[19]");
}

bool MeshSequences::meshEarlyProtocol(std::span<const uint8_t> data) {
    std::size_t written = 0;
    // Chunks carry no CRC here, so the first failed send or status ends the run. If the limit were
    // 60, 130 bytes would go as 60, 60 and 10. Empty data sends nothing and counts as success.
    while (written < data.size()) {
        const std::size_t n = std::min(kMeshChunkMax, data.size() - written);
        const ChunkStep step = sendMeshChunk(data.data() + written, n);
        if (step == ChunkStep::SendFailed) return fail("[10]");
        if (step == ChunkStep::StatusFailed) return fail("[11]");
        written += n;
    }
    return true;
}

bool MeshSequences::meshCrcProtocol(std::span<const uint8_t> data) {
    // Each attempt sends all the data again from offset 0 with a fresh running CRC. Only a failed
    // block check leads to another attempt; the other failures return at once.
    for (int attempt = 1; attempt <= kMeshBlockAttempts; ++attempt) {
        std::size_t written = 0;
        uint16_t all = 0;
        while (written < data.size()) {
            const std::size_t n = std::min(kMeshChunkMax, data.size() - written);
            const uint8_t* chunk = data.data() + written;
            const uint16_t crc = fw_crc16_ccitt(chunk, n);
            // A chunk the module did not take intact is sent again, a bounded
            // number of times.
            for (int tries = 1;; ++tries) {
                // A failed send or status is final, and only a failed chunk check brings the same
                // bytes round again.
                const ChunkStep step = sendMeshChunk(chunk, n);
                if (step == ChunkStep::SendFailed) return fail("[10][1]");
                if (step == ChunkStep::StatusFailed) return fail("[11][1]");
                if (checkMeshChunk(crc)) break;
                if (tries >= kMeshChunkCheckTries) {
                    linkLog("update: mesh chunk at %zu failed its check %d times", written, tries);
                    return fail("[12]");
                }
            }
            // Starting from the previous result makes this the CRC of all chunks so far in one
            // run. It is updated after the retry loop, so a chunk sent three times still counts
            // once.
            all = fw_crc16_ccitt(chunk, n, all);
            written += n;
        }
        if (checkMeshBlock(all)) return true;
        linkLog("update: mesh block check failed, attempt %d of %d", attempt, kMeshBlockAttempts);
    }
    return fail("[12]");
}

// ------------------------------------------------------------------ BT module sequence

bool MeshSequences::btModuleSequence(const BtRun& run) {
    if (!findMainUnit(kFindAttempts, run.mainUnitNotFoundTag)) return false;
    const int count = w_.imageBlockCount();
    bool loader = false;
    SectionWriteOptions options;
    options.report = SectionReport::Cleared;
    options.lastChunkCommand = cmd::kWriteChunk;
    // The loader is started once, after the last record, rather than by each section write.
    options.startLoader = false;
    for (int i = 0; i < count; ++i) {
        // The admits callback is called without a test, so it must be set; afterVerify below may
        // be left empty.
        if (!run.admits(i)) continue;
        fw_image_block block{};
        if (!w_.imageBlock(i, block)) {
            linkLog("update: record %d outside the image", i);
            return fail(run.eraseTag);
        }
        if (block.type == 0) loader = true;
        // One pass writes the record once. This loop sets no limit of its own, so afterVerify
        // decides how often a record is repeated.
        for (;;) {
            const SectionWriteResult r = w_.writeSection(block.id, w_.imageData(block), options);
            switch (r.failed) {
            // Leaves only the switch, so a successful write goes on to the afterVerify decision.
            case SectionWriteStep::None: break;
            case SectionWriteStep::Erase: return fail(run.eraseTag);
            case SectionWriteStep::ChunkSend: return fail("[2]");
            case SectionWriteStep::ChunkStatus: return fail("[3]");
            default: return fail("[4]");  // the verify, the last step asked for
            }
            const RecordCheck next = run.afterVerify ? run.afterVerify(block) : RecordCheck::Next;
            // No message is written here, so a callback that answers Fail has to report the reason
            // itself.
            if (next == RecordCheck::Fail) return false;
            if (next == RecordCheck::Next) break;
            linkLog("update: record %d written again", i);
        }
    }
    // The start command is sent only if an admitted record had type 0; the wait for the device to
    // reopen follows in both cases and decides the result.
    if (loader) {
        command(cmd::kStartLoader)[2] = 0;
        if (!exchange()) return fail("[5]");
    }
    return w_.reopenWait(kBtLoaderPauseSeconds, "[6]") == OpenOutcome::Opened;
}

}  // namespace vl
