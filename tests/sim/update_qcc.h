#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

#include "sim/block_writer.h"
#include "sim/hid_families.h"
#include "sim/update_airoha.h"
#include "sim/update_single_module.h"

// The QCC headsets as the firmware writer sees them, on the block-writer base.
//
//   vl::sim::HidSimHub hub;
//   auto unit = vl::sim::addQccHeadset(hub, 0x6500, vl::sim::QccModuleKind::QccMesh65);
//   ... run the update worker ... unit->flash()[id] is what section `id` holds.
//
// Main unit (1023/67 reports): the single-module writer with the QCC chunk
// that ends a section (0x05 erase [2] id, 0x06 / 0x0E chunks, 0x07 verify,
// which counts only for a section ended by 0x0E, 0x08 loader, after which the
// unit leaves the bus and comes back `rebootMs` later), recognition's keys and
// versions, plus
//   0x0A update result: [3] `updateResult`;
//   0x13 update mode: the unit restarts into it (off the bus for
//        `updateModeRebootMs`); with `updateModeRequired` an erase before it
//        is refused, and the mode ends with the next loader;
//   0x0D button state: [3] 0 until the user has pressed the first button
//        (`readyAfterPolls` polls); with `buttonRoad`, 0x13 is refused until
//        the press was reported;
//   0x12 mode query: for a unit with a mesh module, [3] `meshState`; for the
//        others, [3] 0 until the user has pressed the second button
//        (`completionAfterPolls` polls after the last loader), then 1;
//   0x0F mesh module update mode: the module appears `meshDelayMs` later;
//   0x10 normal mode: the module leaves the bus.
//
// QCC mesh module (65-byte reports, product 0x3160, 0x6501 or 0x6511):
//   0x00 no-operation; 0x05 erase; 0x06 chunk, [2] 0, [3] length 1..61, data
//   from [4]; 0x07 verify; 0x08 loader, after which the module leaves the bus
//   and comes back by itself `rebootMs` later.
//
// The Airoha mesh module 0x3220 of the mesh-plus-Bluetooth products is the
// Airoha 62-byte headset (AirohaHeadset) on usage page 0xFF00, usage 1.
namespace vl::sim {

class QccMeshModule : public BlockWriterDevice {
public:
    explicit QccMeshModule(uint16_t productId);

    // ---- what the module saw
    int noOperations() const;
    int badCommands() const;  // chunks with a non-zero [2], commands it does not know

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    mutable std::mutex m_;
    int noOperations_ = 0, bad_ = 0;
};

enum class QccModuleKind {
    None,
    QccMesh65,   // 65-byte reports, found by bt_hid_open_qcc_mesh
    Airoha3220,  // 62-byte reports, found by bt_hid_open_airoha_mesh_3220
};

class QccHeadset : public SingleModuleHeadset {
public:
    QccHeadset(uint16_t code, QccModuleKind kind, HidFirmware firmware = {});

    std::shared_ptr<QccMeshModule> qccMesh() const { return qccMesh_; }
    std::shared_ptr<AirohaHeadset> airohaMesh() const { return airoha_; }
    std::shared_ptr<BlockWriterDevice> module() const;  // null without one

    // ---- behaviour
    uint8_t updateResult = 0;
    bool updateModeRequired = false;
    uint64_t updateModeRebootMs = 1500;
    bool buttonRoad = false;
    int completionAfterPolls = 2;
    uint8_t meshState = 0;
    uint64_t meshDelayMs = 800;
    bool meshNeverAppears = false;

    // ---- what the unit saw
    bool inUpdateMode() const;
    int updateModeRequests() const;
    int buttonPolls() const { return readyPolls(); }
    int completionPolls() const;
    int meshModeRequests() const;
    int normalModeRequests() const;
    int refusedCommands() const;  // commands refused for the unit's state

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;
    void restartAfterLoader() override;

private:
    bool pressReported() const;

    std::shared_ptr<QccMeshModule> qccMesh_;
    std::shared_ptr<AirohaHeadset> airoha_;
    mutable std::mutex m_;
    bool updateMode_ = false;
    int updateModes_ = 0, completionPolls_ = 0, meshModes_ = 0, normalModes_ = 0, refused_ = 0;
};

// The QCC mesh module's product code for a main unit (0x6500 -> 0x6501,
// 0x6510 -> 0x6511, the others 0x3160).
uint16_t qccMeshModuleCodeFor(uint16_t mainUnitCode);

// Plugs a QCC headset of `code` into the hub, its module (if any) listed but
// off the bus until the first 0x0F.
std::shared_ptr<QccHeadset> addQccHeadset(HidSimHub& hub, uint16_t code, QccModuleKind kind = QccModuleKind::None,
                                          HidFirmware firmware = {});

}  // namespace vl::sim
