/*
 * Selects the HID backend through one atomic pointer; release and acquire let a reader see the
 * installed object fully built.
 */
#include "link/hid_backend.h"

#include <atomic>

namespace vl {
namespace {
std::atomic<HidBackend*> g_backend{nullptr};
}

HidBackend& hidBackend() {
    HidBackend* b = g_backend.load(std::memory_order_acquire);
    return b ? *b : hidapiBackend();
}

void setHidBackend(HidBackend* backend) { g_backend.store(backend, std::memory_order_release); }

}  // namespace vl
