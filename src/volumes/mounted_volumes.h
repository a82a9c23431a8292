#pragma once
// Mounted volumes as the camera-volume search sees them.
//
// The list comes from the system's mount table (/proc/self/mountinfo, read
// through libmount). Each mount's backing block device is looked up through
// libudev: a removable disk, or a disk behind a USB mass-storage interface,
// counts as removable. A volume is writable when neither its mount nor its
// file system is read-only and the user may write to its top folder; it can
// be unmounted by the user when it is removable, mounted whole (not a bind of
// a sub-folder) and not one of the system's own mount points.
//
// A desktop session mounts a USB volume by itself (under /media or
// /run/media); a volume that is not mounted is not in the list.
//
// Tests install their own lister (setMountedVolumeLister).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vl {

struct MountedVolume {
    std::string path;
    bool removable = false;
    bool writable = false;
    bool unmountable = false;
};

using MountedVolumeLister = std::function<std::vector<MountedVolume>()>;

// What the block device behind a mount is.
struct BlockDeviceKind {
    bool removable = false;       // the disk says so (card readers, sticks)
    bool usbMassStorage = false;  // the disk hangs off a USB storage interface
};
// The kind of block device major:minor; nothing when there is no such device.
using BlockDeviceProbe = std::function<std::optional<BlockDeviceKind>(unsigned major, unsigned minor)>;

// Most mounts looked at in one table (a system has a few dozen).
inline constexpr std::size_t kMaxMountsListed = 4096;

// The mounts of a table in mountinfo form, in the table's order, each with
// its flags. `probe` answers for the block devices. A line the parser cannot
// read is skipped.
std::vector<MountedVolume> mountedVolumesFromTable(const std::string& mountinfoPath, const BlockDeviceProbe& probe);
// The probe through libudev (sysfs attributes and parents).
std::optional<BlockDeviceKind> udevBlockDeviceKind(unsigned major, unsigned minor);
// True for the mount points of the system itself ("/", "/usr", "/boot"...).
bool isSystemMountPoint(std::string_view target);

// The system's volumes: /proc/self/mountinfo with the udev probe.
std::vector<MountedVolume> systemMountedVolumes();
// Replaces the lister (an empty function restores the system's); returns the previous one.
MountedVolumeLister setMountedVolumeLister(MountedVolumeLister lister);
// The installed lister's volumes, or the system's.
std::vector<MountedVolume> mountedVolumes();

// The first volume, in the list's order, that is removable, writable and
// can be unmounted and carries a file or folder `marker` (relative to its
// top): its path followed by "/". Nothing when none does.
std::optional<std::string> volumeCarrying(std::string_view marker);

}  // namespace vl
