/*
 * Models a headset main unit and the optional module behind it during an update. The main unit
 * adds an update mode, a button press and completion polls to the single-module writer, and puts
 * its module on the hub or takes it off on command. The 65-byte module handles erase, chunk,
 * verify and loader commands on the block-writer base. Each device keeps its counters under its
 * own mutex.
 */
#include "sim/update_qcc.h"

#include "link/hid_catalogue.h"
#include "link/hid_link.h"

namespace vl::sim {
namespace {

constexpr uint64_t kQccMeshRebootMs = 3000;

}  // namespace

// ------------------------------------------------------------------ QCC mesh module

QccMeshModule::QccMeshModule(uint16_t productId) : BlockWriterDevice(productId, HidShape::Report65, kQccMeshRebootMs) {}

int QccMeshModule::noOperations() const {
    std::lock_guard l(m_);
    return noOperations_;
}
int QccMeshModule::badCommands() const {
    std::lock_guard l(m_);
    return bad_;
}

void QccMeshModule::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    const auto& b = request.bytes;
    auto at = [&b](size_t i) -> uint8_t { return i < b.size() ? b[i] : 0; };
    switch (request.command) {
    case hid::cmd65::kNoOperation: {
        std::lock_guard l(m_);
        ++noOperations_;
        reply.ok();
        return;
    }
    case hid::cmd65::kErase:
        if (eraseBlock(0, reply)) reply.ok();
        return;
    case hid::cmd65::kWriteChunk: {
        const size_t n = at(3);
        // Checked before appendChunk, which would otherwise be given data running past the
        // request: a 10-byte request claiming 7 data bytes needs 11 and is refused. It counts as a
        // bad command and a bad chunk.
        if (at(2) != 0 || 4 + n > b.size()) {
            {
                std::lock_guard l(m_);
                ++bad_;
            }
            countBadChunk();
            reply.status(2);
            return;
        }
        if (appendChunk(b.data() + 4, n, size_t(hid::cmd65::kChunkMax)))
            reply.ok();
        else
            reply.status(2);
        return;
    }
    case hid::cmd65::kVerify: {
        // No CRC is compared here: the verify succeeds whenever a block is open. The state is read
        // once so that the commit and the reply agree.
        const bool open = blockOpen();
        verifyOpenBlock(open);
        reply.status(open ? 0 : 3);
        return;
    }
    case hid::cmd65::kStartLoader: startLoader(0, reply); return;
    default: {
        // Unknown commands are counted and then refused below; they do not go on to
        // BlockWriterDevice.
        std::lock_guard l(m_);
        ++bad_;
        break;
    }
    }
    reply.status(2);
}

// ------------------------------------------------------------------ main unit

uint16_t qccMeshModuleCodeFor(uint16_t mainUnitCode) {
    if (mainUnitCode == 0x6500) return 0x6501;
    if (mainUnitCode == 0x6510) return 0x6511;
    return 0x3160;
}

QccHeadset::QccHeadset(uint16_t code, QccModuleKind kind, HidFirmware firmware) : SingleModuleHeadset(code) {
    setHidFactoryState(*this, code, firmware);
    takesLastChunkCommand = true;
    readyAfterPolls = 3;
    rebootMs = 8000;
    // With any other kind both pointers stay null and module() returns null, which its callers
    // test for.
    if (kind == QccModuleKind::QccMesh65) {
        qccMesh_ = std::make_shared<QccMeshModule>(qccMeshModuleCodeFor(code));
    } else if (kind == QccModuleKind::Airoha3220) {
        airoha_ = makeAirohaMeshModule();
    }
}

std::shared_ptr<BlockWriterDevice> QccHeadset::module() const {
    if (qccMesh_) return qccMesh_;
    return airoha_;
}

bool QccHeadset::inUpdateMode() const {
    std::lock_guard l(m_);
    return updateMode_;
}
int QccHeadset::updateModeRequests() const {
    std::lock_guard l(m_);
    return updateModes_;
}
int QccHeadset::completionPolls() const {
    std::lock_guard l(m_);
    return completionPolls_;
}
int QccHeadset::meshModeRequests() const {
    std::lock_guard l(m_);
    return meshModes_;
}
int QccHeadset::normalModeRequests() const {
    std::lock_guard l(m_);
    return normalModes_;
}
int QccHeadset::refusedCommands() const {
    std::lock_guard l(m_);
    return refused_;
}

// With the constructor's readyAfterPolls of 3, the press counts as reported once readyPolls()
// reaches 4.
bool QccHeadset::pressReported() const { return readyPolls() > readyAfterPolls; }

void QccHeadset::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    switch (request.command) {
    case hid::cmd::kErase: {
        // A unique_lock lets the refusal unlock before replying; otherwise the break releases it
        // before the base handler runs.
        std::unique_lock l(m_);
        if (updateModeRequired && !updateMode_) {
            ++refused_;
            l.unlock();
            reply.status(2);
            return;
        }
        break;  // the single-module writer erases
    }
    case hid::cmd::kQccUpdateMode: {
        const bool pressed = pressReported();
        {
            std::lock_guard l(m_);
            // Counted even when the request is refused for want of a button press.
            ++updateModes_;
            if (buttonRoad && !pressed) {
                ++refused_;
                reply.status(2);
                return;
            }
            updateMode_ = true;
        }
        reply.ok();
        // Copied now, so a later change of updateModeRebootMs does not alter this restart;
        // updateMode_ stays set across it.
        const uint64_t delay = updateModeRebootMs;
        reply.thenRun([this, delay] {
            if (hub()) hub()->reenumerate(shared_from_this(), productId(), delay);
        });
        return;
    }
    case hid::cmd::kUpdateResult: reply.ok({updateResult}); return;
    case hid::cmd::kModeQuery: {
        uint8_t answer = 0;
        {
            std::lock_guard l(m_);
            if (module()) {
                answer = meshState;
            } else {
                // The old count is compared: with completionAfterPolls at 2, the first two polls
                // answer 0 and the third answers 1.
                answer = completionPolls_++ >= completionAfterPolls ? 1 : 0;
            }
        }
        reply.ok({answer});
        return;
    }
    case hid::cmd::kExposeMeshModule: {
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
        // The request is acknowledged and counted even if nothing appears; a module already on the
        // bus is left alone.
        if (m && appear && hub() && !m->plugged()) hub()->replug(m, delay);
        return;
    }
    case hid::cmd::kMeshModuleNormal: {
        {
            std::lock_guard l(m_);
            ++normalModes_;
        }
        reply.ok();
        const std::shared_ptr<BlockWriterDevice> m = module();
        if (m && hub() && m->plugged()) hub()->unplug(*m);
        return;
    }
    default: break;
    }
    SingleModuleHeadset::handleBlockCommand(request, reply);
}

void QccHeadset::restartAfterLoader() {
    {
        std::lock_guard l(m_);
        // Where update mode is required, the next erase needs a new request.
        updateMode_ = false;
        completionPolls_ = 0;  // the second button comes after the new firmware runs
    }
    SingleModuleHeadset::restartAfterLoader();
}

std::shared_ptr<QccHeadset> addQccHeadset(HidSimHub& hub, uint16_t code, QccModuleKind kind, HidFirmware firmware) {
    auto unit = std::make_shared<QccHeadset>(code, kind, firmware);
    hub.add(unit);
    if (const auto m = unit->module()) {
        hub.add(m);
        // Added and then unplugged, so the hub knows the module but it stays off the bus until
        // kExposeMeshModule replugs it.
        hub.unplug(*m);
    }
    return unit;
}

}  // namespace vl::sim
