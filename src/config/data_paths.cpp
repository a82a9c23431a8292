/*
 * Works out where the per-user files live. Each path is computed anew on every call, so an
 * override takes effect at once. Asking for the archive folder or a file in it also creates the
 * folders.
 */
#include "config/data_paths.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace vl {
namespace {
std::mutex g_mutex;
std::filesystem::path g_override;

void makePrivateFolder(const std::filesystem::path& p) {
    std::error_code ec;
    // An existing folder keeps its mode and a new one depends on the umask, so the chmod below
    // sets 0700 either way.
    std::filesystem::create_directories(p, ec);
    ::chmod(p.c_str(), 0700);
}
}  // namespace

std::filesystem::path appDataFolder() {
    {
        std::lock_guard lock(g_mutex);
        // The override replaces the whole application folder, so kAppFolderName is not appended to
        // it.
        if (!g_override.empty()) return g_override;
    }
    std::filesystem::path base;
    // A relative value such as "data" is skipped and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / kAppFolderName;
}

std::filesystem::path archiveFolder() {
    auto root = appDataFolder();
    // The parent gets its own call because the chmod touches only the last folder of a path.
    makePrivateFolder(root);
    auto folder = root / kArchiveFolderName;
    makePrivateFolder(folder);
    return folder;
}

std::filesystem::path configurationFilePath() { return archiveFolder() / kConfigurationFileName; }

std::filesystem::path temporaryDownloadFilePath() { return archiveFolder() / kTemporaryDownloadFileName; }

void setAppDataFolderOverride(const std::filesystem::path& folder) {
    std::lock_guard lock(g_mutex);
    g_override = folder;
}

}  // namespace vl
