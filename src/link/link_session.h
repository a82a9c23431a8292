#pragma once
#include <mutex>

// The link's process-wide state (bt_link_state and the plain-USB fields) is
// unguarded and meant for one worker at a time. A worker holds a LinkSession
// for its whole use of the link (from its first close/open to its last close)
// so two workers can never interleave.
//
// The session belongs to the thread that took it. The checked builds (the
// sanitizer trees, where VL_LINK_SESSION_CHECK is defined) make every bt_
// function that touches the link state verify that the calling thread holds
// the session, and abort naming the function when it does not; other builds
// compile the check away.
namespace vl {

std::mutex& linkSessionMutex();

class LinkSession {
public:
    LinkSession();
    // Takes the link only when it is free; held() tells.
    explicit LinkSession(std::try_to_lock_t);
    ~LinkSession();
    LinkSession(LinkSession&& other) noexcept = default;
    LinkSession& operator=(LinkSession&& other) noexcept;
    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    bool held() const { return lock_.owns_lock(); }

private:
    void release();
    std::unique_lock<std::mutex> lock_;
};

// True when the calling thread took the session that is held now.
bool linkSessionHeldHere();

// Aborts, naming `function`, unless the calling thread holds the session.
void requireLinkSession(const char* function);

}  // namespace vl

// First statement of a bt_ function that touches the link state. Cheap, and
// safe when one bt_ function calls another.
#ifdef VL_LINK_SESSION_CHECK
#define VL_REQUIRE_LINK_SESSION() ::vl::requireLinkSession(__func__)
#else
#define VL_REQUIRE_LINK_SESSION() ((void)0)
#endif
