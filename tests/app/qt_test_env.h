#pragma once
// One QApplication for a test binary, and a private data folder per test.
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "app/wait_until.h"
#include "config/data_paths.h"

namespace vl::test {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "vl_app_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A fresh data folder under the system temp folder, removed afterwards.
class ScopedDataFolder {
public:
    ScopedDataFolder() {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("vl_app_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        vl::setAppDataFolderOverride(path_);
    }
    ~ScopedDataFolder() {
        vl::setAppDataFolderOverride({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Lets work already queued to the main thread run (layout, a shown box);
// never a wait for a worker or a timer: that is waitUntil().
inline void processEvents(int rounds = 3) {
    for (int i = 0; i < rounds; ++i) QApplication::processEvents();
}

}  // namespace vl::test
