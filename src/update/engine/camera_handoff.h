#pragma once
// The camera product 0x3020 takes its image as one container: the DFU file
// of its Bluetooth chip and its camera firmware. The update splits the
// container into the archive folder, downloads the DFU part, and then hands
// the camera part to the camera's volume, where the camera takes it once the
// user has finished the steps the last message box shows.
#include <filesystem>

namespace vl {

// The two parts in the archive folder, and the camera's file on its volume.
inline constexpr const char* kTarnelDfuPartName = "__tarnel_dfu_bluetooth__.img";
inline constexpr const char* kTarnelCameraPartName = "__tarnel_firmware__.bin";
inline constexpr const char* kTarnelVolumeFileName = "rbn46_100.bin";
// The name the copy is written under on the volume before it is renamed.
inline constexpr const char* kTarnelVolumeTemporaryName = "rbn46_100.bin.part";

std::filesystem::path tarnelCameraPartPath();
std::filesystem::path tarnelDfuPartPath();

// updateTarnelFirmware: moves the camera part from the archive folder to the
// top of the camera volume of `deviceTarget` as "rbn46_100.bin": written
// under a temporary name, flushed, renamed, read back and compared. True when
// the volume holds it whole; the archive's copy is removed then. False (the
// archive's copy kept) without a volume, with a file already under that
// name, or when the copy did not check out (it is not left on the volume).
bool updateTarnelFirmware(int deviceTarget);

}  // namespace vl
