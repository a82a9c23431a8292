// The install of this build, into a scratch root as a package build does it
// (prefix /usr, DESTDIR): the program, the desktop entry and the icon in the
// freedesktop places, the entry naming the installed program and icon, the
// udev rule where udev reads it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "config/install_names.h"
#include "config/vendor.h"

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command, int* status) {
    std::string out;
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    *status = ::pclose(p);
    return out;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> desktopEntry(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    std::string line;
    bool inGroup = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] == '[') inGroup = line == "[Desktop Entry]";
        const size_t eq = line.find('=');
        if (inGroup && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

class InstallLayout : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vl_install_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        int status = -1;
        const std::string out =
            run("DESTDIR='" + root_.string() + "' '" VL_CMAKE_COMMAND "' --install '" VL_BINARY_DIR "' --prefix /usr",
                &status);
        ASSERT_EQ(status, 0) << out;
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(InstallLayout, FilesInTheDesktopsPlaces) {
    const fs::path usr = root_ / "usr";
    fs::path desktop = usr / "share/applications" / vl::kDesktopAppId;
    desktop += ".desktop";
    ASSERT_TRUE(fs::exists(desktop));
    int status = -1;
    const std::string validation = run("desktop-file-validate '" + desktop.string() + "'", &status);
    EXPECT_EQ(status, 0) << validation;
    EXPECT_EQ(validation, "");

    const auto entry = desktopEntry(readAll(desktop));
    ASSERT_TRUE(entry.count("Exec") && entry.count("Icon") && entry.count("Name"));
    EXPECT_EQ(entry.at("Name"), "VOSTRELIN Bluetooth Device Manager");
    const fs::path program = usr / "bin" / entry.at("Exec");
    ASSERT_TRUE(fs::exists(program)) << program;
    EXPECT_EQ(::access(program.c_str(), X_OK), 0);
    EXPECT_EQ(entry.at("Icon"), vl::kDesktopAppId);
    EXPECT_EQ(entry.at("StartupWMClass"), entry.at("Exec"));

    // The icon: a 256 x 256 PNG under the theme's size folder, named as the entry says.
    fs::path icon = usr / "share/icons/hicolor/256x256/apps" / entry.at("Icon");
    icon += ".png";
    ASSERT_TRUE(fs::exists(icon)) << icon;
    const std::string png = readAll(icon);
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 256u);
    EXPECT_EQ(be32(20), 256u);
}

TEST_F(InstallLayout, TheUdevRuleWhereUdevReadsIt) {
    // A prefix other than /usr puts the rule under /etc (udev reads nothing under /usr/local).
    const fs::path etcRule = root_ / "etc/udev/rules.d" / vl::kUdevRuleFileName;
    const fs::path usrRule = root_ / "usr/lib/udev/rules.d" / vl::kUdevRuleFileName;
    ASSERT_TRUE(fs::exists(etcRule) || fs::exists(usrRule));
    const std::string rule = readAll(fs::exists(etcRule) ? etcRule : usrRule);
    EXPECT_NE(rule.find("SUBSYSTEM==\"hidraw\""), std::string::npos) << rule;
    EXPECT_NE(rule.find("SUBSYSTEM==\"usb\""), std::string::npos) << rule;
    EXPECT_NE(rule.find("TAG+=\"uaccess\""), std::string::npos) << rule;
    char vendor[64];
    std::snprintf(vendor, sizeof vendor, "{idVendor}==\"%04x\"", static_cast<unsigned>(vl::kMakerVendorId));
    EXPECT_NE(rule.find(vendor), std::string::npos) << rule;
}

}  // namespace
