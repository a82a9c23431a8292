/*
 * Formats printf-style debug lines and hands them to one process-wide sink. An atomic flag mirrors
 * whether a sink is installed, so linkLogWanted() takes no lock; the mutex guards the sink itself
 * while it is replaced or called.
 */
#include "link/link_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace vl {
namespace {

std::mutex g_sinkMutex;
LinkLogSink g_sink;
std::atomic<bool> g_sinkInstalled{false};

bool defaultSinkEnabled() {
    static const bool enabled = std::getenv("VL_LINK_DEBUG") != nullptr;
    return enabled;
}

void defaultSink(const std::string& line) {
    if (defaultSinkEnabled()) std::fputs(line.c_str(), stderr);
}

}  // namespace

void setLinkLogSink(LinkLogSink sink) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
    g_sinkInstalled.store(static_cast<bool>(g_sink), std::memory_order_release);
}

bool linkLogWanted() { return g_sinkInstalled.load(std::memory_order_acquire) || defaultSinkEnabled(); }

void linkLog(const char* format, ...) {
    // Every exchange logs a line; when no sink reads it, neither formatting
    // nor the line's string is paid for.
    if (!linkLogWanted()) return;
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // The sink runs with this lock held and the mutex is not recursive, so a sink must not call
    // linkLog() or setLinkLogSink() itself.
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink)
        g_sink(buffer);
    else
        defaultSink(buffer);
}

}  // namespace vl
