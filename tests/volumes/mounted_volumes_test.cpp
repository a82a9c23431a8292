// The mount-table lister: every mount of a mountinfo fixture with the flags
// the camera lookup relies on, and real tmpfs and loop volumes mounted by the
// test where the machine allows it.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "volumes/camera_volume.h"
#include "volumes/mounted_volumes.h"

namespace vl {
namespace {
namespace fs = std::filesystem;

class ScratchRoot {
public:
    ScratchRoot() {
        static int serial = 0;
        path_ =
            fs::temp_directory_path() / ("vl_volumes_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchRoot() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The fixture with its media folders under a scratch root (created, so that
// the write test on each mount point sees a real folder).
std::string tableUnder(const fs::path& root) {
    std::ifstream in(VL_VOLUMES_FIXTURES "/mountinfo");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    for (std::size_t at; (at = table.find("@ROOT@")) != std::string::npos;) table.replace(at, 6, root.string());
    for (const char* folder : {"media/CAMERA", "media/READ ONLY", "run/CARD2", "bound", "media/share", "media/SUPERRO",
                               "media/SD", "media/FIXED"})
        fs::create_directories(root / folder);
    const fs::path file = root / "mountinfo";
    std::ofstream(file) << table;
    return file.string();
}

// The kinds of the fixture's block devices, as udev would report them.
std::optional<BlockDeviceKind> fixtureProbe(unsigned major, unsigned minor) {
    static const std::map<std::pair<unsigned, unsigned>, BlockDeviceKind> kinds = {
        {{8, 2}, {false, false}}, {{8, 1}, {false, true}},   {{8, 3}, {false, true}},
        {{8, 17}, {false, true}}, {{8, 33}, {true, true}},   {{8, 49}, {false, true}},
        {{8, 65}, {true, false}}, {{179, 1}, {true, false}}, {{8, 81}, {false, false}},
    };
    const auto it = kinds.find({major, minor});
    if (it == kinds.end()) return std::nullopt;
    return it->second;
}

struct Expected {
    std::string path;  // "@" stands for the scratch root
    bool removable, writable, unmountable;
};

TEST(MountTable, EveryMountOfTheFixtureWithItsFlagsInTableOrder) {
    ScratchRoot root;
    const auto volumes = mountedVolumesFromTable(tableUnder(root.path()), fixtureProbe);
    const std::string r = root.path().string();
    // writable is only asserted for the scratch folders (the others are this machine's).
    const Expected expected[] = {
        {"/proc", false, false, false},
        {"/sys", false, false, false},
        {"/", false, false, false},
        {"/boot/efi", true, false, false},  // a USB system disk is still the system's
        {"/home", true, false, false},
        {"/run/user/1000", false, false, false},
        {r + "/media/CAMERA", true, true, true},
        {r + "/media/READ ONLY", true, false, true},  // mounted read-only; "\040" is a blank
        {r + "/run/CARD2", true, true, true},
        {r + "/bound", true, true, false},          // a sub-folder bound elsewhere: not the volume
        {r + "/media/share", false, true, false},   // a network share has no block device
        {r + "/media/SUPERRO", true, false, true},  // the file system itself read-only
        {r + "/media/SD", true, true, true},
        {r + "/media/FIXED", false, true, false},
    };
    ASSERT_EQ(volumes.size(), std::size(expected)) << "the unreadable line is skipped, nothing else";
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(volumes[i].path, expected[i].path);
        EXPECT_EQ(volumes[i].removable, expected[i].removable);
        EXPECT_EQ(volumes[i].unmountable, expected[i].unmountable);
        if (expected[i].path.rfind(r, 0) == 0) {
            EXPECT_EQ(volumes[i].writable, expected[i].writable);
        }
    }
}

TEST(MountTable, MissingOrEmptyTableListsNothing) {
    ScratchRoot root;
    EXPECT_TRUE(mountedVolumesFromTable((root.path() / "absent").string(), fixtureProbe).empty());
    std::ofstream(root.path() / "empty").flush();
    EXPECT_TRUE(mountedVolumesFromTable((root.path() / "empty").string(), fixtureProbe).empty());
}

TEST(MountTable, AHugeTableIsReadUpToTheBound) {
    ScratchRoot root;
    const fs::path file = root.path() / "mountinfo";
    {
        std::ofstream out(file);
        for (std::size_t i = 0; i < kMaxMountsListed + 500; ++i)
            out << 100 + i << " 1 8:17 / /media/m" << i << " rw - vfat /dev/sdb1 rw\n";
    }
    const auto volumes = mountedVolumesFromTable(file.string(), fixtureProbe);
    ASSERT_EQ(volumes.size(), kMaxMountsListed);
    EXPECT_EQ(volumes.back().path, "/media/m" + std::to_string(kMaxMountsListed - 1));
}

TEST(MountTable, SystemMountPoints) {
    for (const char* p : {"/", "/boot", "/usr", "/home", "/proc/fs/nfsd", "/sys/kernel", "/dev/shm"})
        EXPECT_TRUE(isSystemMountPoint(p)) << p;
    for (const char* p : {"/media/rider/CARD", "/run/media/rider/CARD", "/mnt/card", "/homework", "/device"})
        EXPECT_FALSE(isSystemMountPoint(p)) << p;
}

TEST(MountTable, ThisMachinesTableIsReadThroughUdev) {
    // The container's table lists its root file system, never as a card.
    const auto volumes = systemMountedVolumes();
    bool root = false;
    for (const auto& v : volumes)
        if (v.path == "/") {
            root = true;
            EXPECT_FALSE(v.unmountable);
        }
    EXPECT_TRUE(root);
}

// ------------------------------------------------------------------ real volumes

// A volume this test mounts itself; skipped where the machine refuses mounts.
class RealMount : public ::testing::Test {
protected:
    void TearDown() override {
        if (mounted_) ::umount2(point_.c_str(), MNT_DETACH);
        setMountedVolumeLister({});
    }
    fs::path point() {
        point_ = root_.path() / "CARD";
        fs::create_directories(point_);
        return point_;
    }
    const MountedVolume* find(const std::vector<MountedVolume>& volumes) const {
        for (const auto& v : volumes)
            if (v.path == point_.string()) return &v;
        return nullptr;
    }
    dev_t deviceOf() const {
        struct stat st {};
        ::stat(point_.c_str(), &st);
        return st.st_dev;
    }

    ScratchRoot root_;
    fs::path point_;
    bool mounted_ = false;
};

TEST_F(RealMount, TmpfsIsListedWritableThenReadOnlyAndNeverAsACard) {
    if (::mount("tmpfs", point().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this machine does not let the test mount: " << std::strerror(errno);
    mounted_ = true;
    const MountedVolume* v = nullptr;
    auto volumes = systemMountedVolumes();
    ASSERT_NE(v = find(volumes), nullptr);
    EXPECT_TRUE(v->writable);
    EXPECT_FALSE(v->removable) << "memory is no removable disk";

    ASSERT_EQ(::mount("tmpfs", point_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    volumes = systemMountedVolumes();
    ASSERT_NE(v = find(volumes), nullptr);
    EXPECT_FALSE(v->writable);
}

TEST_F(RealMount, LoopVolumeIsFoundByItsMarkerWhileWritable) {
    const fs::path image = root_.path() / "card.img";
    point();
    const std::string mkfs =
        "truncate -s 4M '" + image.string() + "' && mkfs.ext4 -q -F '" + image.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(mkfs.c_str()), 0) << "mkfs.ext4 is part of the base system";
    const std::string mount = "mount -o loop '" + image.string() + "' '" + point_.string() + "' 2>/dev/null";
    if (std::system(mount.c_str()) != 0) GTEST_SKIP() << "this machine does not let the test mount a loop device";
    mounted_ = true;
    const dev_t dev = deviceOf();
    ASSERT_EQ(major(dev), 7u) << "a loop device";

    // Through udev the loop device is what it is: neither removable nor USB.
    const auto kind = udevBlockDeviceKind(major(dev), minor(dev));
    ASSERT_TRUE(kind.has_value());
    EXPECT_FALSE(kind->removable);
    EXPECT_FALSE(kind->usbMassStorage);
    const auto system = systemMountedVolumes();
    ASSERT_NE(find(system), nullptr);
    EXPECT_FALSE(find(system)->removable);
    EXPECT_TRUE(find(system)->writable);

    // The same mount played as a USB card: found by its marker while writable.
    const auto asCard = [dev](unsigned maj, unsigned min) -> std::optional<BlockDeviceKind> {
        if (makedev(maj, min) == dev) return BlockDeviceKind{false, true};
        return udevBlockDeviceKind(maj, min);
    };
    setMountedVolumeLister([asCard] { return mountedVolumesFromTable("/proc/self/mountinfo", asCard); });
    EXPECT_FALSE(getCameraDiskPath(0x5510).has_value()) << "no marker yet";
    std::ofstream(point_ / "46Q.VER") << "1.0";
    EXPECT_EQ(getCameraDiskPath(0x5510), point_.string() + "/");
    EXPECT_FALSE(getCameraDiskPath(0x5580).has_value()) << "another product's marker";

    const std::string remount = "mount -o remount,ro '" + point_.string() + "'";
    ASSERT_EQ(std::system(remount.c_str()), 0);
    EXPECT_FALSE(getCameraDiskPath(0x5510).has_value()) << "a read-only card is never written";
}

}  // namespace
}  // namespace vl
