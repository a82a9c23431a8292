#pragma once
#include <cstdint>

#include "link/hid_link.h"

namespace vl {

// The busy limit for a whole run instead of for each exchange. While one is
// held (one at a time, on the thread that holds the link session), the time
// every HID exchange spends answered busy is drawn from `limitMs` in all, and
// once that is spent an exchange gives up at its first busy reply: a headset
// that keeps a run busy request after request is given up after one limit,
// not one per request. Without one, each exchange has kBtHidBusyLimitMs to
// itself.
class HidBusyAllowance {
public:
    explicit HidBusyAllowance(uint64_t limitMs = kBtHidBusyLimitMs);
    ~HidBusyAllowance();
    HidBusyAllowance(const HidBusyAllowance&) = delete;
    HidBusyAllowance& operator=(const HidBusyAllowance&) = delete;

    uint64_t leftMs() const;
};

// For the link's exchanges: how long the exchange about to wait out busy
// replies may do so, and what it spent.
uint64_t hidBusyLimitMs();
void spendHidBusy(uint64_t ms);

}  // namespace vl
