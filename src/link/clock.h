#pragma once
#include <cstdint>

// Every sleep, poll and time-out of the link, the workers and the procedures
// goes through one clock, so tests can run them on virtual time.
namespace vl {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed origin; never goes backwards.
    virtual uint64_t nowMs() = 0;
    virtual void sleepMs(uint64_t ms) = 0;
};

// Sleeps for real on the steady clock.
class RealClock final : public Clock {
public:
    uint64_t nowMs() override;
    void sleepMs(uint64_t ms) override;
};

// The process-wide clock: the real one unless a test installed another.
Clock& clock();
// Installs `c` (not owned) as the process clock; nullptr returns to the real clock.
void setClock(Clock* c);

}  // namespace vl
