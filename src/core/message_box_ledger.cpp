/*
 * Keeps track of the single open message box and of how earlier ones ended, under one mutex.
 * open() issues a ticket, close() or closeIf() files the ending in ended_, and answer() looks a
 * ticket up there. Ticket 0 stands for no box, so openTicket_ and purpose_ are cleared together.
 */
#include "core/message_box_ledger.h"

namespace vl {
namespace {
// When a 65th ending is recorded the oldest one drops out, and answer() then gives Unknown for its
// ticket.
constexpr size_t kEndedKept = 64;
}

MessageBoxSize messageBoxSizeFor(int sizeCode, bool firstOfRun) {
    MessageBoxSize s;
    switch (sizeCode) {
    case 0: s = {420, 115}; break;
    case 1: s = {420, 135}; break;
    case 2: s = {520, 175}; break;
    case 3: s = {520, 205}; break;
    case 4: s = {520, 235}; break;
    case 6: s = {520, 265}; break;
    case 7: s = {840, 240}; break;
    case 8: s = {720, 180}; break;
    case 9: s = {0, 0}; break;
    default: s = {530, 355}; break;
    }
    if (firstOfRun) s.height += 20;
    return s;
}

// The caller must already hold mutex_, which is not recursive; locking here again would deadlock.
void MessageBoxLedger::recordLocked(uint64_t ticket, MessageBoxAnswer how) {
    ended_.emplace_back(ticket, how);
    while (ended_.size() > kEndedKept) ended_.pop_front();
}

uint64_t MessageBoxLedger::open(int purpose) {
    std::lock_guard lock(mutex_);
    if (openTicket_ != 0) recordLocked(openTicket_, MessageBoxAnswer::Closed);
    openTicket_ = ++lastTicket_;
    purpose_ = purpose;
    return openTicket_;
}

std::pair<int, uint64_t> MessageBoxLedger::close(MessageBoxAnswer how) {
    std::lock_guard lock(mutex_);
    if (openTicket_ == 0) return {0, 0};
    std::pair<int, uint64_t> was{purpose_, openTicket_};
    recordLocked(openTicket_, how);
    openTicket_ = 0;
    purpose_ = 0;
    return was;
}

bool MessageBoxLedger::closeIf(uint64_t ticket, MessageBoxAnswer how) {
    std::lock_guard lock(mutex_);
    // The ticket comparison keeps a late caller from ending a newer box.
    if (ticket == 0 || openTicket_ != ticket) return false;
    recordLocked(openTicket_, how);
    openTicket_ = 0;
    purpose_ = 0;
    return true;
}

int MessageBoxLedger::status() const {
    std::lock_guard lock(mutex_);
    return purpose_;
}

uint64_t MessageBoxLedger::openTicket() const {
    std::lock_guard lock(mutex_);
    return openTicket_;
}

MessageBoxAnswer MessageBoxLedger::answer(uint64_t ticket) const {
    std::lock_guard lock(mutex_);
    // Tickets count up from 1, so a number above lastTicket_ was not issued.
    if (ticket == 0 || ticket > lastTicket_) return MessageBoxAnswer::Unknown;
    if (ticket == openTicket_) return MessageBoxAnswer::Pending;
    for (auto it = ended_.rbegin(); it != ended_.rend(); ++it)
        if (it->first == ticket) return it->second;
    return MessageBoxAnswer::Unknown;
}

}  // namespace vl
