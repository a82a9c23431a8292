/*
 * Turns the reply to a 62-byte write into taken or not: a missing or mismatched reply fails
 * silently, a refusal is logged.
 */
#include "link/hid_write_62.h"

#include "link/link_log.h"

namespace vl {

bool hid62WriteTaken(bool replied, const bt_hid_command_report_62& command, const bt_hid_reply_62& reply) {
    if (!replied || reply[0] != kBtHidInputChunkReportId || reply[2] != command[2]) return false;
    if (reply[3] == BT_HID_STATUS_OK) return true;
    linkLog("cmd[0x%02x] item[0x%02x] refused with status %d\n", command[2], command[3], reply[3]);
    return false;
}

}  // namespace vl
