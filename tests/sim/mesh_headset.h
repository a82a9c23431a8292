#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "sim/block_writer.h"
#include "sim/hid_families.h"
#include "sim/update_airoha.h"
#include "sim/update_single_module.h"

// The mesh headsets as the firmware writer sees them: a main unit (the
// Bluetooth module) and, behind it, a mesh module that shows up as a second
// HID device once the main unit is switched into mesh update mode.
//
//   vl::sim::HidSimHub hub;
//   auto unit = vl::sim::addMeshHeadset(hub, 0x3170, vl::sim::MeshModuleKind::Mesh3120);
//   ... run the update worker ...
//   unit->flash() is what the main unit holds, unit->mesh3120()->flash()[0]
//   the mesh block and [1] the iM501 area.
//
// Main unit (1023/67 reports): the single-module block writer (0x05, 0x06,
// 0x07, 0x08 with its restart), recognition's keys and versions, plus
//   0x50 mesh update mode: the module appears `meshDelayMs` later;
//   0x52 / 0x53 power hold and release (the module's loader needs the hold);
//   0x59 the image's voice-prompt language, [2];
//   0x80 voice-prompt mount status (answers from `mountReplies`, then 0);
//   0x20 / 0x21 / 0x22 camera on, off and state, for a unit given a `camera`.
//
// 0x3120 mesh module (1023/67 reports), on the block-writer base:
//   0x01 version [3..7]; 0x05 erase, [2] 0 mesh block, 1 iM501 area;
//   0x06 chunk, [2] 0, [3] length 1..58, data from [4];
//   early protocol (crcProtocol false): chunks go straight into the block;
//   CRC protocol: a chunk counts only once 0x5A ([2] 0, [3] 2, [4][5] its
//   CRC-16 low byte first) matched it, and 0x5B ([3] 2, [4][5] the CRC of the
//   whole block) must match before the verify 0x07 commits the mesh block; a
//   failed 0x5B empties the block for the next attempt. The iM501 area always
//   takes the CRC protocol and is committed by its 0x5B;
//   0x08 loader: the module leaves the bus and returns only on the main
//   unit's next 0x50;
//   0x47 iM501 check: [3] 1 when the iM501 area holds a checked image.
//
// The Airoha mesh module 0x3220 is the Airoha 62-byte headset (AirohaHeadset)
// on usage page 0xFF00, usage 1; after its loader it comes back by itself.
namespace vl::sim {

class MeshMainUnit;
class SimCamera;

class Mesh3120Module : public BlockWriterDevice {
public:
    explicit Mesh3120Module(MeshMainUnit& main);

    // ---- behaviour
    bool crcProtocol = true;  // false: the early protocol (no 0x5A / 0x5B)
    bool hasIm501 = true;
    std::set<int> damagedChunks;  // chunks (0-based, as received) that arrive damaged
    bool damageEveryChunk = false;
    int refuseBlockChecks = 0;     // the first n 0x5B fail whatever the CRC
    bool im501CheckFails = false;  // 0x47 answers [3] 0 whatever the area holds

    // ---- what the module saw
    int unknownCommands() const;          // commands of the protocol it does not speak
    int chunkChecks() const;              // 0x5A received
    int blockChecks() const;              // 0x5B received
    int loadersWithoutPowerHold() const;  // loader runs while the main unit held no power
    bool im501Checked() const;

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;
    void restartAfterLoader() override;

private:
    MeshMainUnit& main_;
    mutable std::mutex m_;
    std::optional<std::vector<uint8_t>> held_;  // CRC protocol: the chunk awaiting its 0x5A
    bool meshChecked_ = false;                  // the mesh block passed its 0x5B
    bool im501Checked_ = false;
    uint8_t openArea_ = 0;
    int chunks_ = 0, unknown_ = 0, chunkChecks_ = 0, blockChecks_ = 0, withoutHold_ = 0;
};

enum class MeshModuleKind {
    Mesh3120,    // 1023/67 reports, found by bt_hid_open_mesh_3120
    Airoha3220,  // 62-byte reports, found by bt_hid_open_airoha_mesh_3220
};

class MeshMainUnit : public SingleModuleHeadset {
public:
    MeshMainUnit(uint16_t code, MeshModuleKind kind, HidFirmware firmware = {});

    // The module behind the unit (one of the two, by kind).
    std::shared_ptr<Mesh3120Module> mesh3120() const { return mesh3120_; }
    std::shared_ptr<AirohaHeadset> airohaMesh() const { return airoha_; }
    std::shared_ptr<BlockWriterDevice> module() const;

    // ---- behaviour
    uint64_t meshDelayMs = 500;  // 0x50 to the module on the bus
    bool meshNeverAppears = false;
    std::optional<std::array<uint8_t, 4>> versionAfterLoader;  // what 0x01 answers after a restart
    int refuseVoicePromptLanguage = 0;                         // the first n 0x59 answer status 2
    std::vector<std::pair<uint8_t, uint8_t>> mountReplies;     // 0x80: (status, [3]) in turn
    std::shared_ptr<SimCamera> camera;                         // the camera products' camera (set before the run)

    // ---- what the unit saw
    bool powerHeld() const;
    int powerHolds() const;
    int powerReleases() const;
    std::vector<uint8_t> voicePromptLanguages() const;  // [2] of every 0x59
    int meshModeRequests() const;
    int mountChecks() const;

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;
    void restartAfterLoader() override;

private:
    std::shared_ptr<Mesh3120Module> mesh3120_;
    std::shared_ptr<AirohaHeadset> airoha_;
    mutable std::mutex m_;
    bool held_ = false;
    int holds_ = 0, releases_ = 0, meshModes_ = 0, mountChecks_ = 0;
    std::vector<uint8_t> languages_;
};

// Plugs a mesh headset of `code` into the hub, its module listed but off
// the bus until the first 0x50.
std::shared_ptr<MeshMainUnit> addMeshHeadset(HidSimHub& hub, uint16_t code, MeshModuleKind kind,
                                             HidFirmware firmware = {});

}  // namespace vl::sim
