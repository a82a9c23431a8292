#pragma once
#include <filesystem>

// The manager's files live in the per-user data folder (XDG data home), never
// beside the program:
//   <data home>/VOSTRELINBluetoothDeviceManager/                 (0700)
//     VOSTRELINBluetoothDeviceManagerArchive/                     (0700)
//       VOSTRELINBluetoothDeviceManager.tavkconf, tempfile.kuvo, backups, restore images
namespace vl {

inline constexpr const char* kAppFolderName = "VOSTRELINBluetoothDeviceManager";
inline constexpr const char* kArchiveFolderName = "VOSTRELINBluetoothDeviceManagerArchive";
inline constexpr const char* kConfigurationFileName = "VOSTRELINBluetoothDeviceManager.tavkconf";
inline constexpr const char* kTemporaryDownloadFileName = "tempfile.kuvo";

// $XDG_DATA_HOME/VOSTRELINBluetoothDeviceManager, or ~/.local/share/... when unset.
std::filesystem::path appDataFolder();
// The archive folder, created private (0700) with its parent when missing.
std::filesystem::path archiveFolder();
std::filesystem::path configurationFilePath();
std::filesystem::path temporaryDownloadFilePath();

// Tests run against a temporary folder; an empty path returns to the default.
void setAppDataFolderOverride(const std::filesystem::path& folder);

}  // namespace vl
