#include "dormant/ui/precaution_settings.h"

#include <atomic>
#include <cstring>

namespace vl {

void wipeString(std::string& text) {
    if (!text.empty()) {
        std::memset(text.data(), 0, text.size());
        // Keeps the compiler from dropping the stores to memory about to be freed.
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    text.clear();
}

PrecautionSettingsStore::~PrecautionSettingsStore() { wipeString(password_); }

void PrecautionSettingsStore::setStrUserPassword(const std::string& password) {
    wipeString(password_);
    password_.reserve(password.size());
    password_.assign(password);
}

}  // namespace vl
