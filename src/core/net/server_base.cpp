/*
 * Picks the firmware server's base by comparing the local time zone's name with a short list.
 * serverBase() asks isChinaServer(), which takes the name from localTimeZoneName(), which calls
 * either the installed source or the system lookup. That source is the only state changed here,
 * and a mutex guards it. The zone is not cached, so each call works it out again.
 */
#include "core/net/server_base.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string_view>

#include "config/site_settings.h"

namespace vl::net {
namespace {

std::mutex g_sourceMutex;
std::function<std::string()> g_source;

// "/usr/share/zoneinfo/Asia/Shanghai" -> "Asia/Shanghai"; other texts unchanged.
std::string zoneFromPath(std::string text) {
    constexpr std::string_view marker = "zoneinfo/";
    // The last marker counts, so a relative link target such as
    // "../usr/share/zoneinfo/Europe/Paris" also gives "Europe/Paris".
    if (auto at = text.rfind(marker); at != std::string::npos) {
        text.erase(0, at + marker.size());
    }
    return text;
}

std::string trimmed(std::string text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string systemTimeZoneName() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string value = tz;
        if (value.front() == ':') value.erase(0, 1);
        return zoneFromPath(trimmed(value));
    }
    if (std::ifstream in("/etc/timezone"); in) {
        std::string line;
        if (std::getline(in, line) && !trimmed(line).empty()) return trimmed(line);
    }
    std::error_code ec;
    // With the error_code overload, a missing or non-link file does not throw; the zone is then ""
    // and matches no listed name.
    auto target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (!ec) return zoneFromPath(target.string());
    return {};
}

}  // namespace

std::string localTimeZoneName() {
    std::function<std::string()> source;
    {
        // Copied under the lock but called after its release, so a source that itself calls
        // setTimeZoneSource() does not deadlock on the non-recursive mutex.
        std::lock_guard lock(g_sourceMutex);
        source = g_source;
    }
    return source ? source() : systemTimeZoneName();
}

void setTimeZoneSource(std::function<std::string()> source) {
    std::lock_guard lock(g_sourceMutex);
    g_source = std::move(source);
}

bool isChinaServer() {
    static constexpr std::string_view kMainlandZones[] = {"Asia/Shanghai", "Asia/Harbin", "Asia/Chongqing",
                                                          "Asia/Kashgar", "Asia/Urumqi"};
    const std::string zone = localTimeZoneName();
    bool mainland = false;
    for (auto name : kMainlandZones) {
        if (zone == name) {
            mainland = true;
            break;
        }
    }
    std::clog << (mainland ? "PRODUCT TRUE " : "PRODUCT NON ") << zone << '\n';
    return mainland;
}

std::string serverBase() {
    const SiteSettings settings = siteSettings();
    std::string base = isChinaServer() ? settings.firmwareServerBaseChina : settings.firmwareServerBase;
    // The empty test must come first, since back() on an empty string is undefined; an empty
    // setting becomes "/".
    if (base.empty() || base.back() != '/') base.push_back('/');
    return base;
}

}  // namespace vl::net
