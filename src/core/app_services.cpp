/*
 * Polls a box's ticket until it is no longer Pending. The answer is tested before the stop flag
 * and the timeout, so one that is already there wins.
 */
#include "core/app_services.h"

#include "link/clock.h"

namespace vl {

MessageBoxAnswer waitForMessageBoxAnswer(const AppServices& app, uint64_t ticket, uint64_t pollMs, uint64_t timeoutMs,
                                         const std::atomic<bool>* stop) {
    Clock& c = clock();
    const uint64_t start = c.nowMs();
    for (;;) {
        MessageBoxAnswer a = app.messageBoxAnswer(ticket);
        if (a != MessageBoxAnswer::Pending) return a;
        if (stop && stop->load(std::memory_order_acquire)) return a;
        if (timeoutMs != 0 && c.nowMs() - start >= timeoutMs) return a;
        // A zero interval becomes 1 ms to keep the loop from spinning.
        c.sleepMs(pollMs == 0 ? 1 : pollMs);
    }
}

}  // namespace vl
