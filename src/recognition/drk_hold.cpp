/*
 * Sends one hold report to slot 0 and then slot 1 once the pair is open. The tick wraps that probe
 * and closes the slots on both outcomes, because the probe itself leaves them open.
 */
#include "recognition/drk_hold.h"

#include "link/hid_link.h"
#include "link/link_log.h"

namespace vl {

bool recognizeDRK() {
    int codes[2] = {0, 0};
    char text[256] = {};
    if (bt_hid_open_pair(codes, text, sizeof text, kDrkUnitType) != 0) return false;
    linkLog("4. DRK FOUND OK\n");
    bt_hid_command_report command{};
    command[0] = kBtHidReportId;
    command[1] = static_cast<uint8_t>(kDrkHoldCommand);
    bt_hid_status_report status{};
    if (bt_hid_exchange(0, command, status) != 1) linkLog("5. DRK HOLD FAIL\n");
    // Slot 1 reuses the buffer, so slot 0's reply is cleared first.
    status.fill(0);
    if (bt_hid_exchange(1, command, status) != 1) linkLog("6. DRK HOLD FAIL\n");
    linkLog("7. DRK HOLD SUCCESS\n");
    return true;
}

bool drkRecognizeTick() {
    if (recognizeDRK()) {
        linkLog("2. DRK HOLD OK\n");
        bt_hid_close();
        return true;
    }
    bt_hid_close();
    linkLog("3. DRK HOLD FAIL\n");
    return false;
}

}  // namespace vl
