#pragma once
// The steps that the updates of the QCC headsets share: a section written
// over the 1023-byte report (erase, chunks with 0x0E for the one that ends the
// section, verify, loader), the headset's return after its loader, which must
// be the recognised product again, and the update result (0x0A).
//
// Every failure writes its status line with the step's tag; the result tells
// the caller which exit to take.
#include <cstdint>
#include <span>
#include <string_view>

#include "update/engine/update_worker.h"

namespace vl {

// The tags of a section write's steps, appended to "%@. %@".
struct QccSectionTags {
    std::string_view erase;
    std::string_view chunkSend;
    std::string_view chunkStatus;
    std::string_view verify;
    std::string_view loader;
    std::string_view reopen;  // the headset did not come back: the finish
    std::string_view result;
};

// The Bluetooth module's tags.
inline constexpr QccSectionTags kQccBluetoothTags{"[B][0]", "[B][1]", "[B][2]", "[B][3]", "[B][4]", "[B][5]", "[B][6]"};

// The pause after a section's loader before the headset is looked for.
inline constexpr int kQccLoaderReopenSeconds = 6;

enum class QccStepEnd {
    Done,
    FailureExit,  // the status is written: close the link, then finish
    Finish,       // the status is written: finish without closing
};

// Leaves the run by the exit `end` names (nothing for Done).
void takeQccExit(UpdateWorker& worker, QccStepEnd end);

// The reopen wait of `seconds`; the headset found must be the recognised
// product (result 2 and the not-recognised status otherwise). Not back:
// "cannot get status" with `tag`, and the finish.
QccStepEnd reopenRecognised(UpdateWorker& worker, int seconds, std::string_view tag);

// One section: erase with `eraseArgument`, the chunks, verify, loader, the
// reopen wait of kQccLoaderReopenSeconds with the identity check, then 0x0A.
QccStepEnd writeQccSection(UpdateWorker& worker, uint8_t eraseArgument, std::span<const uint8_t> data,
                           const QccSectionTags& tags);

// Command `cmd` in the 1023-byte report with every other byte 0.
bool qccExchange(UpdateWorker& worker, uint8_t cmd);

// Command 0x12 before a mesh part's update: the part must be idle (byte 3 =
// 0). Otherwise "[01][qm]" (no answer) or "[02][qm]" is written.
bool qccMeshStateIdle(UpdateWorker& worker);

}  // namespace vl
