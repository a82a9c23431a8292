/*
 * Keeps one settings object behind a mutex and hands out copies, so a later replacement leaves a
 * reader's copy unchanged.
 */
#include "config/site_settings.h"

#include <mutex>

namespace vl {
namespace {
std::mutex g_mutex;
SiteSettings& storage() {
    // Built on first use, so the defaults exist even for a caller running during static
    // initialisation.
    static SiteSettings s;
    return s;
}
}  // namespace

SiteSettings siteSettings() {
    std::lock_guard lock(g_mutex);
    return storage();
}

void setSiteSettings(const SiteSettings& settings) {
    std::lock_guard lock(g_mutex);
    storage() = settings;
}

}  // namespace vl
