#include "link/link_session.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace vl {
namespace {

// The thread that took the session held now; a default id while it is free.
// Leaked, like the mutex, so that the closing done at process exit still finds both.
std::atomic<std::thread::id>& holder() {
    static auto* h = new std::atomic<std::thread::id>();
    return *h;
}

[[noreturn]] void abortOutsideSession(const char* what) {
    std::fprintf(stderr, "%s: called on a thread that does not hold the link session\n", what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace

std::mutex& linkSessionMutex() {
    static auto* m = new std::mutex;
    return *m;
}

LinkSession::LinkSession() : lock_(linkSessionMutex()) {
    holder().store(std::this_thread::get_id(), std::memory_order_relaxed);
}

LinkSession::LinkSession(std::try_to_lock_t) : lock_(linkSessionMutex(), std::try_to_lock) {
    if (lock_.owns_lock()) holder().store(std::this_thread::get_id(), std::memory_order_relaxed);
}

LinkSession::~LinkSession() { release(); }

LinkSession& LinkSession::operator=(LinkSession&& other) noexcept {
    if (this != &other) {
        release();
        lock_ = std::move(other.lock_);
    }
    return *this;
}

void LinkSession::release() {
    if (!lock_.owns_lock()) return;
#ifdef VL_LINK_SESSION_CHECK
    // Only the thread that took the session may end it (it owns the mutex).
    if (!linkSessionHeldHere()) abortOutsideSession("~LinkSession");
#endif
    holder().store(std::thread::id(), std::memory_order_relaxed);
    lock_.unlock();
}

bool linkSessionHeldHere() {
    // Only the holder itself can see its own id here: it wrote the id before
    // any of its link calls and clears it before it lets the session go.
    return holder().load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void requireLinkSession(const char* function) {
    if (!linkSessionHeldHere()) abortOutsideSession(function);
}

}  // namespace vl
