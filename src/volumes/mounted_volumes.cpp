/*
 * Turns a mount table into a list of volumes with three flags and finds the first one that carries
 * a marker. volumeCarrying asks mountedVolumes, which runs the installed lister or falls back to
 * systemMountedVolumes; that parses the kernel's table and has the udev probe judge the block
 * devices. Trouble with libmount or libudev is not reported: it ends in an empty list or an unset
 * flag. The installed lister is the one piece of mutable shared state, and it is reached under its
 * mutex.
 */
#include "volumes/mounted_volumes.h"

#include <libmount/libmount.h>
#include <libudev.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>

namespace vl {
namespace {

std::mutex gListerMutex;
MountedVolumeLister gLister;

// Mount points that belong to the running system, never a user's card.
constexpr std::array<std::string_view, 14> kSystemMountPoints = {"/",     "/boot", "/boot/efi", "/efi", "/usr",
                                                                 "/var",  "/etc",  "/opt",      "/srv", "/home",
                                                                 "/root", "/tmp",  "/proc",     "/sys"};
// The closing slash keeps neighbours out: "/sys/fs/cgroup" matches "/sys/", a mount at "/system"
// does not.
constexpr std::array<std::string_view, 3> kSystemTrees = {"/proc/", "/sys/", "/dev/"};

// libmount compares whole option names, so "ro" is not found inside "errors=remount-ro". A null
// list counts as not having the option.
bool hasOption(const char* options, const char* name) {
    if (options == nullptr) return false;
    char* value = nullptr;
    size_t size = 0;
    return mnt_optstr_get_option(options, name, &value, &size) == 0;
}

// A line the parser cannot read is skipped, never the whole table.
int skipBadLine(libmnt_table*, const char*, int) { return 1; }

struct TableDeleter {
    void operator()(libmnt_table* t) const { mnt_unref_table(t); }
};
struct IterDeleter {
    void operator()(libmnt_iter* i) const { mnt_free_iter(i); }
};
struct UdevDeleter {
    void operator()(udev* u) const { udev_unref(u); }
};
struct UdevDeviceDeleter {
    void operator()(udev_device* d) const { udev_device_unref(d); }
};

bool isUsbStorageDriver(const char* driver) {
    if (driver == nullptr) return false;
    const std::string_view d(driver);
    return d == "usb-storage" || d == "uas";
}

}  // namespace

// Exact comparison for the first list, prefix for the second: "/home" is a system mount point, a
// card at "/home/user/card" is not.
bool isSystemMountPoint(std::string_view target) {
    for (std::string_view p : kSystemMountPoints)
        if (target == p) return true;
    for (std::string_view tree : kSystemTrees)
        if (target.substr(0, tree.size()) == tree) return true;
    return false;
}

std::vector<MountedVolume> mountedVolumesFromTable(const std::string& mountinfoPath, const BlockDeviceProbe& probe) {
    std::vector<MountedVolume> volumes;
    std::unique_ptr<libmnt_table, TableDeleter> table(mnt_new_table());
    if (!table) return volumes;
    mnt_table_set_parser_errcb(table.get(), skipBadLine);
    if (mnt_table_parse_file(table.get(), mountinfoPath.c_str()) != 0) return volumes;
    std::unique_ptr<libmnt_iter, IterDeleter> it(mnt_new_iter(MNT_ITER_FORWARD));
    if (!it) return volumes;
    libmnt_fs* fs = nullptr;
    while (volumes.size() < kMaxMountsListed && mnt_table_next_fs(table.get(), it.get(), &fs) == 0) {
        const char* target = mnt_fs_get_target(fs);
        if (target == nullptr || target[0] != '/') continue;
        MountedVolume v;
        v.path = target;
        const dev_t devno = mnt_fs_get_devno(fs);
        std::optional<BlockDeviceKind> kind;
        // Pseudo and network file systems have no block device of their own.
        if (probe && major(devno) != 0 && !mnt_fs_is_pseudofs(fs) && !mnt_fs_is_netfs(fs))
            kind = probe(major(devno), minor(devno));
        v.removable = kind && (kind->removable || kind->usbMassStorage);
        const bool readOnly = hasOption(mnt_fs_get_vfs_options(fs), "ro") || hasOption(mnt_fs_get_fs_options(fs), "ro");
        v.writable = !readOnly && ::access(target, W_OK) == 0;
        // The root field tells which part of the file system is mounted: "/" for the whole,
        // "/DCIM" for a bind of that folder. A null root is taken as whole.
        const char* root = mnt_fs_get_root(fs);
        const bool whole = root == nullptr || std::string_view(root) == "/";
        v.unmountable = v.removable && whole && !isSystemMountPoint(v.path);
        volumes.push_back(std::move(v));
    }
    return volumes;
}

std::optional<BlockDeviceKind> udevBlockDeviceKind(unsigned maj, unsigned min) {
    std::unique_ptr<udev, UdevDeleter> u(udev_new());
    if (!u) return std::nullopt;
    std::unique_ptr<udev_device, UdevDeviceDeleter> dev(udev_device_new_from_devnum(u.get(), 'b', makedev(maj, min)));
    if (!dev) return std::nullopt;
    BlockDeviceKind kind;
    // A partition's flags are its disk's. Parents are borrowed from the child.
    udev_device* disk = dev.get();
    // For a partition such as sdb1 the devtype is "partition", so the walk goes up to sdb; without
    // such a parent the device itself is asked.
    const char* type = udev_device_get_devtype(dev.get());
    if (type == nullptr || std::string_view(type) != "disk") {
        if (udev_device* parent = udev_device_get_parent_with_subsystem_devtype(dev.get(), "block", "disk"))
            disk = parent;
    }
    const char* removable = udev_device_get_sysattr_value(disk, "removable");
    kind.removable = removable != nullptr && std::string_view(removable) == "1";
    // USB hard disks commonly report removable as 0, so the bound interface driver and ID_BUS each
    // give another way to recognise them.
    if (udev_device* iface = udev_device_get_parent_with_subsystem_devtype(disk, "usb", "usb_interface"))
        kind.usbMassStorage = isUsbStorageDriver(udev_device_get_driver(iface));
    const char* bus = udev_device_get_property_value(disk, "ID_BUS");
    if (bus != nullptr && std::string_view(bus) == "usb") kind.usbMassStorage = true;
    return kind;
}

std::vector<MountedVolume> systemMountedVolumes() {
    return mountedVolumesFromTable("/proc/self/mountinfo", udevBlockDeviceKind);
}

MountedVolumeLister setMountedVolumeLister(MountedVolumeLister lister) {
    std::lock_guard<std::mutex> lock(gListerMutex);
    std::swap(gLister, lister);
    return lister;
}

std::vector<MountedVolume> mountedVolumes() {
    MountedVolumeLister lister;
    {
        // Copying first lets the lister run unlocked, so one that calls setMountedVolumeLister
        // does not deadlock on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(gListerMutex);
        lister = gLister;
    }
    return lister ? lister() : systemMountedVolumes();
}

std::optional<std::string> volumeCarrying(std::string_view marker) {
    // An empty marker would name the volume's own top folder, which exists, and so match the first
    // usable volume.
    if (marker.empty()) return std::nullopt;
    for (const MountedVolume& volume : mountedVolumes()) {
        if (!volume.removable || !volume.writable || !volume.unmountable) continue;
        std::error_code ec;
        // The marker has to be relative: operator/ drops the volume path when its right side is
        // absolute.
        const std::filesystem::path at = std::filesystem::path(volume.path) / std::filesystem::path(marker);
        // With the error_code overload, a card that fails to answer counts as not carrying the
        // marker instead of throwing.
        if (std::filesystem::exists(at, ec)) return volume.path + "/";
    }
    return std::nullopt;
}

}  // namespace vl
