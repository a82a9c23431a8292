/*
 * Keeps the last permission refusal, as a cause and a device node, in the shared link state. It
 * stays there until it is cleared: a later open that succeeds does not erase it.
 */
#include "link/open_refusal.h"

#include <cerrno>
#include <cstdlib>

#include "link/link_log.h"
#include "link/link_session.h"
#include "link/link_state.h"

void bt_link_clear_open_refusal() {
    VL_REQUIRE_LINK_SESSION();
    bt_link_state.open_refusal = bt_open_refusal::none;
    bt_link_state.refused_node.clear();
}

bt_open_refusal bt_link_open_refusal() {
    VL_REQUIRE_LINK_SESSION();
    return bt_link_state.open_refusal;
}

std::string bt_link_refused_node() {
    VL_REQUIRE_LINK_SESSION();
    return bt_link_state.refused_node;
}

namespace vl {

void noteOpenFailure(int errnoValue, const std::string& node) {
    VL_REQUIRE_LINK_SESSION();
    // The libusb-0.1 probe passes negative codes, the libusb-1.0 path a positive EACCES.
    const int e = std::abs(errnoValue);
    if (e != EACCES && e != EPERM) return;
    linkLog("open of %s refused: permission denied\n", node.c_str());
    bt_link_state.open_refusal = bt_open_refusal::permission;
    bt_link_state.refused_node = node;
}

}  // namespace vl
