/*
 * Supplies the process-wide time source: a steady real clock that can be swapped through an atomic
 * pointer.
 */
#include "link/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace vl {

uint64_t RealClock::nowMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void RealClock::sleepMs(uint64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

namespace {
RealClock g_realClock;
std::atomic<Clock*> g_clock{&g_realClock};
}  // namespace

Clock& clock() { return *g_clock.load(std::memory_order_acquire); }

// The release store pairs with the acquire load in clock(), so other threads see a fully built
// clock.
void setClock(Clock* c) { g_clock.store(c ? c : &g_realClock, std::memory_order_release); }

}  // namespace vl
