#include "record/record_volumes.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

std::mutex gListerMutex;
MountedVolumeLister gLister;

// Mount-table fields escape blanks as octal sequences ("\040").
std::string unescapeMountField(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string octal = field.substr(i + 1, 3);
      if (octal.find_first_not_of("01234567") == std::string::npos) {
        out.push_back(static_cast<char>(std::stoi(octal, nullptr, 8)));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

// A block device counts as removable when it, or the disk it is a
// partition of, says so in sysfs.
bool isRemovableBlockDevice(const std::string& device) {
  namespace fs = std::filesystem;
  if (device.rfind("/dev/", 0) != 0) return false;
  std::error_code ec;
  fs::path sys = fs::canonical(fs::path("/sys/class/block") / fs::path(device).filename(), ec);
  if (ec) return false;
  for (int depth = 0; depth < 2 && !sys.empty(); ++depth, sys = sys.parent_path()) {
    std::ifstream in(sys / "removable");
    int flag = 0;
    if (in >> flag) return flag == 1;
  }
  return false;
}

}  // namespace

std::vector<MountedVolume> systemMountedVolumes() {
  std::vector<MountedVolume> volumes;
  std::ifstream mounts("/proc/self/mounts");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint;
    if (!(fields >> device >> mountPoint)) continue;
    MountedVolume v;
    v.path = unescapeMountField(mountPoint);
    v.removable = isRemovableBlockDevice(device);
    v.writable = ::access(v.path.c_str(), W_OK) == 0;
    v.unmountable = v.removable && v.path != "/";
    volumes.push_back(std::move(v));
  }
  return volumes;
}

MountedVolumeLister setMountedVolumeLister(MountedVolumeLister lister) {
  std::lock_guard<std::mutex> lock(gListerMutex);
  std::swap(gLister, lister);
  return lister;
}

const char* tarnelVolumeMarker(int32_t device) {
  switch (device) {
    case 0x3020: return "tarnel.bin";
    case 0x3040: return "Z5ura.bin";
    case 0x3060: case 0x5570: case 0x5576: return "MISC/version.conf";
    case 0x5510: return "46Q.VER";
    case 0x5580: return "46dari.bin";
    default: return nullptr;
  }
}

}  // namespace vl

vl::RecordText KUVOBluetoothDeviceData::getTarnelDiskPathWithDevice(int32_t device) {
  const char* marker = vl::tarnelVolumeMarker(device);
  if (marker == nullptr) return std::nullopt;
  vl::MountedVolumeLister lister;
  {
    std::lock_guard<std::mutex> lock(vl::gListerMutex);
    lister = vl::gLister;
  }
  const std::vector<vl::MountedVolume> volumes = lister ? lister() : vl::systemMountedVolumes();
  for (const vl::MountedVolume& volume : volumes) {
    if (!volume.removable || !volume.writable || !volume.unmountable) continue;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(volume.path + "/" + marker), ec)) return volume.path + "/";
  }
  return std::nullopt;
}
