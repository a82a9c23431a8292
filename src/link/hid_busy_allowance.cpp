/*
 * Keeps a run's remaining busy time in bt_link_state, where a negative value means that no
 * allowance is held. The constructor sets it, spendHidBusy draws it down and the destructor puts
 * back -1.
 */
#include "link/hid_busy_allowance.h"

#include <algorithm>
#include <limits>

#include "link/link_session.h"
#include "link/link_state.h"

namespace vl {

HidBusyAllowance::HidBusyAllowance(uint64_t limitMs) {
    VL_REQUIRE_LINK_SESSION();
    bt_link_state.hid_busy_left_ms =
        static_cast<int64_t>(std::min<uint64_t>(limitMs, std::numeric_limits<int64_t>::max()));
}

HidBusyAllowance::~HidBusyAllowance() { bt_link_state.hid_busy_left_ms = -1; }

uint64_t HidBusyAllowance::leftMs() const {
    VL_REQUIRE_LINK_SESSION();
    return static_cast<uint64_t>(std::max<int64_t>(bt_link_state.hid_busy_left_ms, 0));
}

uint64_t hidBusyLimitMs() {
    const int64_t left = bt_link_state.hid_busy_left_ms;
    if (left < 0) return kBtHidBusyLimitMs;
    return std::min<uint64_t>(static_cast<uint64_t>(left), kBtHidBusyLimitMs);
}

void spendHidBusy(uint64_t ms) {
    int64_t& left = bt_link_state.hid_busy_left_ms;
    if (left < 0) return;
    // Stops at 0, because a negative value would read as no allowance: 300 left and 500 spent
    // gives 0.
    left = ms >= static_cast<uint64_t>(left) ? 0 : left - static_cast<int64_t>(ms);
}

}  // namespace vl
