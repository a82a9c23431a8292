#pragma once
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

#include "core/app_services.h"

// Bookkeeping of the one message box, shared by every thread: which box is
// open (ticket and purpose) and how recent boxes ended. The window itself is
// the controller's business; this part is plain C++ so fakes reuse it.
namespace vl {

struct MessageBoxSize {
    int width = 0;
    int height = 0;
    bool operator==(const MessageBoxSize&) const = default;
};

// Size of a box by size code; the first box of a run is 20 points taller.
MessageBoxSize messageBoxSizeFor(int sizeCode, bool firstOfRun);

class MessageBoxLedger {
public:
    // A new box replaces any open one (which then counts as Closed).
    uint64_t open(int purpose);
    // Ends the open box with `how`; returns its purpose and ticket (0, 0 when none).
    std::pair<int, uint64_t> close(MessageBoxAnswer how);
    // Ends the box only if `ticket` is still the open one.
    bool closeIf(uint64_t ticket, MessageBoxAnswer how);
    int status() const;
    uint64_t openTicket() const;
    MessageBoxAnswer answer(uint64_t ticket) const;

private:
    void recordLocked(uint64_t ticket, MessageBoxAnswer how);

    mutable std::mutex mutex_;
    uint64_t lastTicket_ = 0;
    uint64_t openTicket_ = 0;
    int purpose_ = 0;
    std::deque<std::pair<uint64_t, MessageBoxAnswer>> ended_;  // newest last, bounded
};

}  // namespace vl
