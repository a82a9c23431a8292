/*
 * Simulates a headset whose mesh module is a second device on the hub, absent until the main unit
 * is told to enter mesh update mode. The module then takes an erase, data chunks, their checks, a
 * verify and a loader start, and its restart takes it off the bus until that mode is requested
 * again. The module refers back to the main unit to see whether power is held when it restarts.
 * Each class releases m_ before it calls its base class's block handling or the hub, and new cases
 * should do the same.
 */
#include "sim/mesh_headset.h"

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "sim/camera_headsets.h"

namespace vl::sim {
namespace {

// Most data bytes in one chunk. Data starts at byte 4, so a full chunk needs a report of at least
// 62 bytes.
constexpr size_t kMeshChunkMax = 58;
constexpr uint8_t kMeshArea = 0;
constexpr uint8_t kIm501Area = 1;
constexpr uint8_t kCheckMode = 2;  // byte 3 of 0x5A and 0x5B
constexpr uint64_t kMeshModuleRebootMs = 4000;

// Reads two bytes, low one first: 0x34, 0x12 gives 0x1234. Bytes past the end count as 0, so a
// short report yields a number instead of an invalid read.
uint16_t lowFirst(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t((at < b.size() ? b[at] : 0) | (at + 1 < b.size() ? b[at + 1] : 0) << 8);
}

}  // namespace

// ------------------------------------------------------------------ 0x3120 module

Mesh3120Module::Mesh3120Module(MeshMainUnit& main)
    : BlockWriterDevice(kBtHidMesh3120Code, HidShape::Report1023, kMeshModuleRebootMs), main_(main) {
    version[0] = 1;
    version[1] = 1;
    version[2] = 0;
    version[3] = 0;
}

int Mesh3120Module::unknownCommands() const {
    std::lock_guard l(m_);
    return unknown_;
}
int Mesh3120Module::chunkChecks() const {
    std::lock_guard l(m_);
    return chunkChecks_;
}
int Mesh3120Module::blockChecks() const {
    std::lock_guard l(m_);
    return blockChecks_;
}
int Mesh3120Module::loadersWithoutPowerHold() const {
    std::lock_guard l(m_);
    return withoutHold_;
}
bool Mesh3120Module::im501Checked() const {
    std::lock_guard l(m_);
    return im501Checked_;
}

void Mesh3120Module::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    const auto& b = request.bytes;
    auto at = [&b](size_t i) -> uint8_t { return i < b.size() ? b[i] : 0; };
    std::unique_lock l(m_);
    // The IM501 area uses the CRC protocol even when crcProtocol is off, so the answer depends on
    // the area named by the last accepted erase.
    const bool crc = crcProtocol || openArea_ == kIm501Area;
    // The checks of the CRC protocol, sent to a module that speaks the early one.
    const bool unknown =
        !crc && (request.command == hid::cmd::kMeshChunkCheck || request.command == hid::cmd::kMeshBlockCheck);
    if (unknown) {
        ++unknown_;
        l.unlock();
        reply.status(2);
        return;
    }
    switch (request.command) {
    case hid::cmd::kErase: {
        const uint8_t area = at(2);
        // Area 0 exists on every module, area 1 only with hasIm501; other numbers are refused
        // before any state changes.
        if (area > kIm501Area || (area == kIm501Area && !hasIm501)) {
            l.unlock();
            reply.status(2);
            return;
        }
        openArea_ = area;
        // A chunk still waiting for its check belongs to the previous block and must not slip into
        // the new one. Below, only the erased area loses its checked mark.
        held_.reset();
        if (area == kMeshArea) meshChecked_ = false;
        if (area == kIm501Area) im501Checked_ = false;
        l.unlock();
        if (eraseBlock(area, reply)) reply.ok();
        return;
    }
    case hid::cmd::kWriteChunk: {
        const size_t n = at(3);
        // Counts every chunk command, refused and resent ones included. An index in damagedChunks
        // therefore spoils one transmission, and the resend, having a new index, arrives intact.
        const int index = chunks_++;
        // Byte 3 is the data length, 1 to 58, and the report must really contain that many bytes
        // after its 4-byte head. Later steps rely on this: the copy stays in range and chunk[0]
        // exists.
        if (at(2) != 0 || n == 0 || n > kMeshChunkMax || 4 + n > b.size()) {
            l.unlock();
            countBadChunk();
            reply.status(2);
            return;
        }
        std::vector<uint8_t> chunk(b.begin() + 4, b.begin() + 4 + long(n));
        if (damageEveryChunk || damagedChunks.count(index)) chunk[0] ^= 0x5A;
        // Here ok means only that the chunk arrived; it joins the block when its check passes. The
        // early protocol appends it straight away, damaged or not.
        if (crc) {
            held_ = std::move(chunk);  // a resend replaces the chunk not yet checked
            l.unlock();
            reply.ok();
            return;
        }
        l.unlock();
        if (appendChunk(chunk.data(), chunk.size(), kMeshChunkMax))
            reply.ok();
        else
            reply.status(2);
        return;
    }
    case hid::cmd::kMeshChunkCheck: {
        ++chunkChecks_;
        std::optional<std::vector<uint8_t>> chunk = std::move(held_);
        // A moved-from optional still counts as holding a value, so without the reset a second
        // check would find an empty chunk instead of none.
        held_.reset();
        // The sender's CRC sits in bytes 4 and 5, low byte first. A failed check has already
        // dropped the chunk, so it must be sent again before another check can pass.
        const bool good = chunk && at(2) == 0 && at(3) == kCheckMode && lowFirst(b, 4) == referenceCrc16Xmodem(*chunk);
        l.unlock();
        if (good && appendChunk(chunk->data(), chunk->size(), kMeshChunkMax))
            reply.ok();
        else
            reply.status(3);
        return;
    }
    case hid::cmd::kMeshBlockCheck: {
        ++blockChecks_;
        const bool refused = refuseBlockChecks > 0;
        // Each forced refusal is used up by one check: with 2 set, two checks fail whatever their
        // CRC, and the third is judged normally.
        if (refused) --refuseBlockChecks;
        const uint8_t area = openArea_;
        l.unlock();
        // This CRC covers all the data gathered in the open block, not just the last chunk.
        const bool good =
            !refused && blockOpen() && at(3) == kCheckMode && lowFirst(b, 4) == referenceCrc16Xmodem(openBlockData());
        if (!good) {
            restartOpenBlock();
            reply.status(3);
            return;
        }
        // An IM501 block is finished here, since kVerify accepts only the mesh area. A mesh block
        // is just marked, and its verify follows as a separate command.
        if (area == kIm501Area) {
            verifyOpenBlock(true);
            std::lock_guard again(m_);
            im501Checked_ = true;
        } else {
            std::lock_guard again(m_);
            meshChecked_ = true;
        }
        reply.ok();
        return;
    }
    case hid::cmd::kVerify: {
        // With crcProtocol on, the mesh block must have passed its block check since its last
        // erase. After an IM501 transfer this stays false until the mesh area is erased again.
        const bool good = openArea_ == kMeshArea && (!crcProtocol || meshChecked_);
        l.unlock();
        const bool open = blockOpen();
        verifyOpenBlock(open && good);
        reply.status(open && good ? 0 : 3);
        return;
    }
    case hid::cmd::kStartLoader:
        l.unlock();
        startLoader(at(2), reply);
        return;
    case hid::cmd::kIm501Check: {
        // A failed check shows in the data byte, 0 instead of 1; the status is 0 either way.
        const bool good = im501Checked_ && !im501CheckFails;
        l.unlock();
        reply.ok({uint8_t(good ? 1 : 0)});
        return;
    }
    default: break;
    }
    l.unlock();
    BlockWriterDevice::handleBlockCommand(request, reply);
}

void Mesh3120Module::restartAfterLoader() {
    {
        std::lock_guard l(m_);
        // Takes the main unit's lock while holding the module's, so the main unit must not call
        // into the module under its own lock. The hold is tested at the restart, not when the
        // loader command arrives.
        if (!main_.powerHeld()) ++withoutHold_;
        held_.reset();
    }
    // Back only when the main unit is switched into mesh update mode again.
    if (hub()) hub()->unplug(*this);
}

// ------------------------------------------------------------------ main unit

MeshMainUnit::MeshMainUnit(uint16_t code, MeshModuleKind kind, HidFirmware firmware) : SingleModuleHeadset(code) {
    setHidFactoryState(*this, code, firmware);
    rebootMs = 8000;
    readyAfterPolls = 0;
    if (kind == MeshModuleKind::Mesh3120) {
        // The module gets a plain reference while the unit owns it by shared pointer, which avoids
        // an ownership cycle but requires the unit to live as long as the module is used.
        mesh3120_ = std::make_shared<Mesh3120Module>(*this);
    } else {
        airoha_ = makeAirohaMeshModule();
    }
}

std::shared_ptr<BlockWriterDevice> MeshMainUnit::module() const {
    // The constructor creates exactly one of the two modules, so the other pointer is null.
    if (mesh3120_) return mesh3120_;
    return airoha_;
}

bool MeshMainUnit::powerHeld() const {
    std::lock_guard l(m_);
    return held_;
}
int MeshMainUnit::powerHolds() const {
    std::lock_guard l(m_);
    return holds_;
}
int MeshMainUnit::powerReleases() const {
    std::lock_guard l(m_);
    return releases_;
}
std::vector<uint8_t> MeshMainUnit::voicePromptLanguages() const {
    std::lock_guard l(m_);
    return languages_;
}
int MeshMainUnit::meshModeRequests() const {
    std::lock_guard l(m_);
    return meshModes_;
}
int MeshMainUnit::mountChecks() const {
    std::lock_guard l(m_);
    return mountChecks_;
}

void MeshMainUnit::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    // The camera, when there is one, sees each command first; what it answers never reaches the
    // cases below.
    if (camera && answerCameraCommand(*camera, request, reply)) return;
    const auto& b = request.bytes;
    switch (request.command) {
    case hid::cmd::kMeshUpdateMode: {
        bool appear = false;
        uint64_t delay = 0;
        {
            std::lock_guard l(m_);
            ++meshModes_;
            appear = !meshNeverAppears;
            delay = meshDelayMs;
        }
        reply.ok();
        const std::shared_ptr<BlockWriterDevice> m = module();
        // The request is counted and answered with ok even if the module is set never to appear. A
        // module already on the bus is left alone, so repeated requests do not disturb its open
        // handles.
        if (appear && hub() && !m->plugged()) hub()->replug(m, delay);
        return;
    }
    case hid::cmd::kPowerHold:
    case hid::cmd::kPowerRelease: {
        {
            std::lock_guard l(m_);
            const bool hold = request.command == hid::cmd::kPowerHold;
            held_ = hold;
            // Counts commands, not changes: two holds in a row add 2 to holds_ while held_ simply
            // stays true.
            ++(hold ? holds_ : releases_);
        }
        reply.ok();
        return;
    }
    case hid::cmd::kVoicePromptLanguage: {
        bool refuse = false;
        {
            std::lock_guard l(m_);
            // The language is recorded before the refusal is decided, so refused attempts appear
            // in the list too; a missing byte is stored as 0.
            languages_.push_back(b.size() > 2 ? b[2] : 0);
            refuse = refuseVoicePromptLanguage > 0;
            if (refuse) --refuseVoicePromptLanguage;
        }
        reply.status(refuse ? 2 : 0);
        return;
    }
    case hid::cmd::kVoicePromptMount: {
        std::pair<uint8_t, uint8_t> answer{0, 0};
        {
            std::lock_guard l(m_);
            ++mountChecks_;
            // Scripted answers are used once each, in order, as status and data byte. With {1, 0}
            // and {0, 1} queued, the third check gets status 0 with data 0.
            if (!mountReplies.empty()) {
                answer = mountReplies.front();
                mountReplies.erase(mountReplies.begin());
            }
        }
        reply.status(answer.first, {answer.second});
        return;
    }
    default: break;
    }
    SingleModuleHeadset::handleBlockCommand(request, reply);
}

void MeshMainUnit::restartAfterLoader() {
    {
        std::lock_guard l(m_);
        held_ = false;  // a restarted unit holds nothing
        // The new version is in place before the base class's restart step runs; without a value
        // the old version stays.
        if (versionAfterLoader)
            for (size_t i = 0; i < 4; ++i) version[i] = (*versionAfterLoader)[i];
    }
    SingleModuleHeadset::restartAfterLoader();
}

std::shared_ptr<MeshMainUnit> addMeshHeadset(HidSimHub& hub, uint16_t code, MeshModuleKind kind, HidFirmware firmware) {
    auto unit = std::make_shared<MeshMainUnit>(code, kind, firmware);
    hub.add(unit);
    hub.add(unit->module());
    // Both devices are added so that each knows its hub, then the module is taken off the bus; it
    // waits there for kMeshUpdateMode to replug it.
    hub.unplug(*unit->module());
    return unit;
}

}  // namespace vl::sim
