#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "link/clock.h"

namespace vl::sim {

// Virtual time for tests: sleeping advances time at once and runs every event
// that fell due, in time order (a simulated reboot, a re-enumeration, a user's
// answer). Safe to call from several threads.
class VirtualClock final : public Clock {
public:
    uint64_t nowMs() override;
    void sleepMs(uint64_t ms) override;

    // Runs `action` once virtual time reaches now + delayMs. Actions run on the
    // thread that advances the clock, outside the clock's lock.
    void schedule(uint64_t delayMs, std::function<void()> action);
    // Advances time without a sleeper (as the passing of real time would).
    void advance(uint64_t ms) { sleepMs(ms); }

private:
    std::mutex mutex_;
    uint64_t now_ = 1'000'000;  // away from zero so "now - x" never underflows in tests
    std::multimap<uint64_t, std::function<void()>> events_;
};

// Installs a virtual clock as the process clock for the lifetime of the object.
class ScopedVirtualClock {
public:
    ScopedVirtualClock() { setClock(&clock_); }
    ~ScopedVirtualClock() { setClock(nullptr); }
    VirtualClock& operator*() { return clock_; }
    VirtualClock* operator->() { return &clock_; }

private:
    VirtualClock clock_;
};

}  // namespace vl::sim
