#pragma once
// The update and restore pages against the local HTTPS firmware server: a
// recognised headset (0x4D10 at firmware 3.0), the manager's data folder in a
// scratch folder of the test process, the page made by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "config/data_paths.h"
#include "core/net/server_base.h"
#include "core/texts/product_catalogue.h"
#include "https_server/https_test_server.h"
#include "record/record_archive.h"
#include "test_page.h"

namespace vl::test {

inline constexpr int kServedTarget = 0x4D10;

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PageServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureQApplication();
        server_ = &sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
        net::setTimeZoneSource([] { return std::string("Europe/Prague"); });
        server_->installSiteSettings();
        dir_ = std::filesystem::temp_directory_path() / ("vl_update_pages_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        setAppDataFolderOverride(dir_ / "data");

        app_.state().deviceTarget = kServedTarget;
        app_.state().recognized = true;
        app_.state().strLanguageManager.set("English");
        KUVOBluetoothDeviceData d;
        d.setDeviceRecognized(kServedTarget);
        d.setDeviceVersionMajor(3);
        d.setDeviceVersionMinor(0);
        app_.setData(d);
    }
    void TearDown() override {
        page_.reset();
        net::setTimeZoneSource({});
        setAppDataFolderOverride({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The headset's settings backup, made with firmware `major`.`minor`.
    void writeBackup(int major, int minor) {
        KUVOBluetoothDeviceData r;
        r.setManagerVersionMajor(1);
        r.setManagerVersionMinor(6);
        r.setDeviceRecognized(kServedTarget);
        r.setDeviceVersionMajor(major);
        r.setDeviceVersionMinor(minor);
        std::error_code ec;
        ASSERT_TRUE(
            archiveRecordToFile(r, settingsBackupFilePath(std::string(*productInternalName(kServedTarget))), ec))
            << ec.message();
    }
    // The page of `mode` (the controller in that mode too), shown.
    void makePage(int mode) {
        app_.state().mode = mode;
        page_ = std::make_unique<TestPage>(mode);
        page_->setAppController(&app_);
        page_->show();
    }

    HttpsTestServer* server_ = nullptr;
    FakeController app_;
    std::unique_ptr<TestPage> page_;
    std::filesystem::path dir_;
};

}  // namespace vl::test
