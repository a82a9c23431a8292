#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "config/data_paths.h"

namespace vl::test {

// A fresh folder under the system temp folder for one test, removed afterwards.
// The manager's data folder points at its "data" subfolder meanwhile, so the
// settings backups and archives a worker writes stay inside it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& stem) {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                (stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        vl::setAppDataFolderOverride(path_ / "data");
    }
    ~ScratchFolder() {
        vl::setAppDataFolderOverride({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vl::test
