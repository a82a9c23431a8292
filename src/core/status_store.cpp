/*
 * Keeps one status text per interface language behind a mutex, so threads can share it; get hands
 * out copies, and a bad language index is dropped or reads as empty.
 */
#include "core/status_store.h"

namespace vl {

void StatusStore::set(const std::string& text, int language) {
    // Tested before the cast: -1 as size_t would become a huge index past the end of lines_.
    if (language < 0 || language >= kLanguageCount) return;
    std::lock_guard lock(mutex_);
    lines_[static_cast<size_t>(language)] = text;
}

std::string StatusStore::get(int language) const {
    if (language < 0 || language >= kLanguageCount) return {};
    std::lock_guard lock(mutex_);
    return lines_[static_cast<size_t>(language)];
}

// All languages change under one lock, so a concurrent get sees either the old set or the new one,
// not a mix.
void StatusStore::setAll(const StatusLines& lines) {
    std::lock_guard lock(mutex_);
    lines_ = lines;
}

// Takes no lock here because setAll does; std::mutex is not recursive, so locking in both would
// deadlock.
void StatusStore::clear() { setAll(StatusLines{}); }

}  // namespace vl
