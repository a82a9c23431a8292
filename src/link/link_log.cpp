#include "link/link_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace vl {
namespace {

std::mutex g_sinkMutex;
LinkLogSink g_sink;

void defaultSink(const std::string& line) {
    static const bool enabled = std::getenv("VL_LINK_DEBUG") != nullptr;
    if (enabled) std::fputs(line.c_str(), stderr);
}

}  // namespace

void setLinkLogSink(LinkLogSink sink) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void linkLog(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink)
        g_sink(buffer);
    else
        defaultSink(buffer);
}

}  // namespace vl
