#pragma once
// The steps that the updates of the mesh headsets share. Such a headset is
// two HID devices on one cable: the main unit (the Bluetooth module, found by
// bt_hid_open) and, once the main unit is in mesh update mode (command 0x50),
// the mesh module (0x3120, found by bt_hid_open_mesh_3120). Slot 0 holds
// whichever was opened last.
//
//  - the opening: the main unit must be the recognised product and still run
//    the firmware recorded as chip 01;
//  - the mesh module sequence writes the mesh block through the 0x3120
//    module (the early or the CRC-checked protocol, by the module's version),
//    restarts the module while the main unit holds its power, and leaves the
//    module open and in mesh update mode again;
//  - the BT module sequence writes the main unit's records, starts its
//    loader, waits for it to come back and checks that it is still the
//    recognised product.
//
// Every failure writes its status line (the tags are the user-visible step
// numbers) and returns false; the caller takes the worker's failure exit.
// A power hold taken is released before any failure returns.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "update/engine/update_worker.h"

namespace vl {

// Mesh chunks are at most 58 bytes; each is acknowledged before the next.
inline constexpr std::size_t kMeshChunkMax = 58;
// The whole mesh block is written at most this often in the CRC protocol,
// and so is the iM501 block.
inline constexpr int kMeshBlockAttempts = 6;
// A chunk whose own CRC check keeps failing is sent again at most this often
// before the block's write gives up.
inline constexpr int kMeshChunkCheckTries = 6;

class MeshSequences {
public:
    explicit MeshSequences(UpdateWorker& worker) : w_(worker) {}
    MeshSequences(const MeshSequences&) = delete;
    MeshSequences& operator=(const MeshSequences&) = delete;

    // Open (closing the link first when asked), identity, then command 0x01:
    // the main unit's version (1.0.0.0 when it does not answer) must equal the
    // record's chip-01 quadruple. Result 2 otherwise.
    bool openMainUnit(bool closeFirst);

    // The mesh block is record `meshIndex`. On success the mesh module is
    // open in slot 0.
    bool meshModuleSequence(int meshIndex);

    // What the BT module sequence writes, and how its failures read.
    enum class RecordCheck { Next, Again, Fail };
    struct BtRun {
        std::string mainUnitNotFoundTag;  // three-part status, e.g. "[17]"
        std::string eraseTag;             // e.g. "[1]"
        std::function<bool(int index)> admits;
        // After a record's verify (null: next record). Fail writes its own line.
        std::function<RecordCheck(const fw_image_block&)> afterVerify;
    };
    // On success the main unit is open in slot 0, back from its loader.
    bool btModuleSequence(const BtRun& run);

    // The end of a mesh update once the main unit is back: the link closed,
    // stage 86, then the success end.
    void completeUpdate(const char* procedure);

    // The 1023-byte report on slot 0, cleared, with byte 1 = cmd; then exchange().
    bt_hid_command_report& command(uint8_t cmd);
    bool exchange();

    // Finds: close, then up to `attempts` opens a second apart. The main unit
    // found must be the recognised product (result 2 otherwise). Not found:
    // the three-part status with `tag`.
    bool findMainUnit(int attempts, std::string_view tag);
    bool findMeshModule(int attempts, std::string_view tag, HidDevice module = HidDevice::Mesh3120Module);

    // The chunks of `data` as the mesh module takes them: command 0x06 with
    // [2] 0, [3] length, then its status. `check` (null: none) runs after
    // each acknowledged chunk and decides whether it counts.
    enum class ChunkStep { Sent, SendFailed, StatusFailed };
    ChunkStep sendMeshChunk(const uint8_t* data, std::size_t n);
    // Commands 0x5A and 0x5B with a CRC, low byte first, and [3] 2.
    bool checkMeshChunk(uint16_t crc);
    bool checkMeshBlock(uint16_t crc);

private:
    bool meshEarlyProtocol(std::span<const uint8_t> data);
    bool meshCrcProtocol(std::span<const uint8_t> data);
    bool findDevice(int attempts, std::string_view tag, HidDevice device);
    bool fail(std::string_view tag);
    void releaseHeldPower();

    UpdateWorker& w_;
    bool powerHeld_ = false;
};

}  // namespace vl
