#include "sim/virtual_clock.h"

#include <thread>
#include <vector>

namespace vl::sim {

uint64_t VirtualClock::nowMs() {
    std::lock_guard lock(mutex_);
    return now_;
}

void VirtualClock::sleepMs(uint64_t ms) {
    uint64_t target;
    {
        std::lock_guard lock(mutex_);
        target = now_ + ms;
    }
    // Run due events one at a time so an action may schedule further events.
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            auto it = events_.begin();
            if (it == events_.end() || it->first > target) {
                if (now_ < target) now_ = target;
                break;
            }
            if (now_ < it->first) now_ = it->first;
            action = std::move(it->second);
            events_.erase(it);
        }
        action();
    }
    // Let other threads that share the virtual time make progress.
    std::this_thread::yield();
}

void VirtualClock::schedule(uint64_t delayMs, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    events_.emplace(now_ + delayMs, std::move(action));
}

}  // namespace vl::sim
