#pragma once
#include "link/hid_link.h"

namespace vl {

// Whether the headset took a 62-byte write. `replied` is whether the link's
// 62-byte call brought back a whole reply (its result 1); the write was taken
// only when that reply comes from input report 2, answers this write (its
// command echoed in byte 2) and holds status 0. A whole reply with any other
// status is the headset refusing the write: it keeps the value it had.
//
// Every road that writes a headset over the 62-byte reports (the settings,
// FM radio and speed-dial saves, the write-back after a restore) judges its
// replies here, so that none of them shows a refused write as saved.
bool hid62WriteTaken(bool replied, const bt_hid_command_report_62& command, const bt_hid_reply_62& reply);

}  // namespace vl
