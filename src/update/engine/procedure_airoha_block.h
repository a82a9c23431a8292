#pragma once
// The block updates of the Airoha-chip headsets over the 62-byte reports.
// The image holds several blocks; each one is erased, written in chunks of
// up to 58 bytes that the headset answers with their CRC-16, verified by a
// CRC-16 over the whole block, started by the headset's loader, and
// confirmed once the headset is back on USB. Both forms serve an update and
// a restore alike.
//  - first form (58T family): no settings backup; every block is written; a
//    block of type 3 belongs to the QCC module, whose version is read through
//    the module's own HID device first.
//  - second form: the settings backup first (update only); a block with id 1
//    whose version the headset already reports is skipped. The headset that
//    comes back after a block's loader must be the recognised product before
//    anything more is sent to it.
//  - camera form: as the first form (without the QCC module), except that
//    the camera block goes to the camera's volume (procedure_airoha_camera.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "link/hid_link.h"

#include "update/engine/update_worker.h"

namespace vl {

inline constexpr std::size_t kAirohaChunkMax = 58;
inline constexpr uint32_t kAirohaQccBlockType = 3;

// CRC-16 of the block writes (polynomial 0x1021, start 0, not reflected, no
// final XOR), carried on from `crc`.
uint16_t airohaBlockCrc(const uint8_t* data, std::size_t count, uint16_t crc = 0);

// The chunk writes of a block: its data in chunks of up to 58 bytes, each
// answered with the CRC of what the headset received, folded into
// `blockCrc`. `exchange` sends one chunk's report (through the worker's
// exchanges) and collects its reply.
enum class AirohaChunkFailure { None, Send, Read, Crc };
using AirohaChunkExchange = std::function<AirohaChunkFailure(bt_hid_command_report_62&, bt_hid_reply_62&)>;
AirohaChunkFailure writeAirohaChunks(std::span<const uint8_t> block, uint16_t& blockCrc,
                                     const AirohaChunkExchange& exchange,
                                     const std::function<void(std::size_t)>& onChunk = {});
// The first form's exchange on slot 0: the report sent, the reply read in 1 ms polls.
AirohaChunkExchange airohaFirstFormChunkExchange(UpdateWorker& worker);

// Every form reads every block of the image's extended table.
ImageRecordsRead airohaBlockRecordsRead(int blockCount);

// Run the procedure on the worker; each ends through one of the worker's exits.
void runAirohaBlockProcedure(UpdateWorker& worker);
void runAirohaBlockSecondFormProcedure(UpdateWorker& worker);
void runAirohaCameraProcedure(UpdateWorker& worker);

// The device that takes a block the second form's way, and how it comes back.
struct AirohaSecondFormTarget {
    HidDevice device = HidDevice::Headset;  // opened again after each loader, and checked
    int reopenSeconds = 6;                  // pause after the loader before the polls
    bool skipAtImageVersion = true;         // skip an id-1 block already at the image's version
};

// One block the second form's way (version query for id 1, erase, chunks
// with their CRCs, block verify, loader, reopen, DFU result) through the
// device of `target`, e.g. the Airoha mesh module of a mesh headset. False
// after its failure status was written; the caller takes the failure exit.
bool writeAirohaSecondFormBlock(UpdateWorker& worker, const fw_image_block& block,
                                const AirohaSecondFormTarget& target);

// A mesh headset's mesh block through its Airoha mesh module (0x3220), the
// second form's way, looked for again 3 s after its loader. It is written
// whatever version the module reports: skipping an unchanged block would
// also skip the loader that brings the headset back for its own blocks.
bool writeAirohaMeshModuleBlock(UpdateWorker& worker, const fw_image_block& block);

}  // namespace vl
