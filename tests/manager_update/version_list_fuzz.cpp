// The version list and the address built from it, on arbitrary server text:
// never a crash, and never an address outside the server's folder.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/site_settings.h"
#include "core/manager_update_worker.h"
#include "core/net/https_client.h"

namespace {

constexpr std::string_view kBase = "https://dl.example/vidadedozurezererara/";

void check(bool ok) {
    if (!ok) std::abort();
}

void checkUnderBase(const std::string& url) {
    check(url.compare(0, kBase.size(), kBase) == 0);
    const std::string_view rest = std::string_view(url).substr(kBase.size());
    check(!rest.empty() && rest.front() != '/');
    check(rest.find("//") == std::string_view::npos);
    for (char c : rest) check(static_cast<unsigned char>(c) > 0x20 && c != 0x7F && c != '\\' && c != '?' && c != '#');
    // No segment that a server would take for "." or "..".
    std::string segment;
    for (size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == '/') {
            check(segment != "." && segment != "..");
            segment.clear();
        } else {
            segment.push_back(rest[i]);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const std::string name = vl::SiteSettings{}.managerVersionListName;
    const vl::ManagerVersion v = vl::readManagerVersionList(text, name, kBase);
    if (!v.downloadUrl.empty()) checkUnderBase(v.downloadUrl);
    if (vl::shouldOfferManagerUpdate(v)) check(!v.downloadUrl.empty());
    if (auto joined = vl::net::joinBaseAndPath(kBase, text)) checkUnderBase(*joined);
    return 0;
}
