#pragma once
// Mounted volumes as the camera-volume search sees them. The list comes
// from the system by default; tests install their own.
#include <functional>
#include <string>
#include <vector>

namespace vl {

struct MountedVolume {
  std::string path;
  bool removable = false;
  bool writable = false;
  bool unmountable = false;
};

using MountedVolumeLister = std::function<std::vector<MountedVolume>()>;

// Volumes from the system's mount table, in its order.
std::vector<MountedVolume> systemMountedVolumes();
// Replaces the lister (an empty function restores the system's); returns the previous one.
MountedVolumeLister setMountedVolumeLister(MountedVolumeLister lister);

// The marker file or folder that identifies the product's camera volume, or
// nullptr when the product has none.
const char* tarnelVolumeMarker(int32_t device);

}  // namespace vl
