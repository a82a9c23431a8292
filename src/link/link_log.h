#pragma once
#include <functional>
#include <string>

// The link's debug lines ("com[%d] lsatcom[%d] status[%d]" and the like).
// They go to a sink: by default standard error when VL_LINK_DEBUG is set in
// the environment, else nowhere; tests install their own to look at them.
namespace vl {

using LinkLogSink = std::function<void(const std::string& line)>;

// Installs `sink` (an empty function returns to the default). Only while no
// link session is running.
void setLinkLogSink(LinkLogSink sink);

// printf-style; the line is passed on as formatted (with its own '\n').
// Nothing is formatted while no sink wants the lines.
void linkLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True when a sink is installed or VL_LINK_DEBUG asks for standard error.
bool linkLogWanted();

}  // namespace vl
