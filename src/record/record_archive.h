#pragma once
// Keyed-archive form of the device record: the settings backup archive that
// the update worker writes before changing firmware and the restore page
// reads back. Backups written on macOS use the same keys and the same class
// name, and must keep reading.

#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "record/KUVOBluetoothDeviceData.h"
#include "record/keyed_archive.h"

namespace vl {

// The class name the archive stores; a record must be written under exactly
// this name to be read back.
inline constexpr const char* kRecordArchiveClassName = "KUVOBluetoothDeviceData";
inline constexpr const char* kSettingsBackupExtension = "tavkarch";

// Writes the 67 archived keys in their fixed order. Addresses, PS-key texts,
// the 0x4210 edition code, the chip 01/02 versions, the language pack, voice
// assistant, unit language, background volume, the two TROLK switches and
// camera words 2 and 3 are not archived.
void encodeWithCoder(const KUVOBluetoothDeviceData& record, keyed::ArchiveWriter& coder);

// Reads a record from an archived instance. Missing keys read 0 or absent
// (archives of older managers lack some); archives without the major/minor
// manager or device version keys are read from the one-number
// "keyManagerVersion"/"keyDeviceVersion". The FM region is held to 0..5.
// A key holding a value of the wrong kind or out of range makes the whole
// record unreadable (returns false, record untouched): restoring settings
// from a damaged backup would write wrong values into the headset.
bool initWithCoder(const keyed::ArchivedObject& coder, KUVOBluetoothDeviceData& record);

// A whole archive holding one record as its root.
keyed::Bytes archivedDataWithRootRecord(const KUVOBluetoothDeviceData& record);

// Outcome of reading a settings backup archive. The restore page reports
// every failure as "No File To Unarchive"; "File Not Compatible" is its own
// later check of the decoded record against the attached headset.
enum class BackupReadResult {
    ok,
    missing,     // no such file
    unreadable,  // cannot be read from disk, or too large
    damaged,     // not a keyed archive, or a key of the wrong kind
    notARecord,  // the root is not a KUVOBluetoothDeviceData
};
inline constexpr const char* kNoFileToUnarchive = "No File To Unarchive";
inline constexpr const char* kFileNotCompatible = "File Not Compatible";

struct BackupRead {
    BackupReadResult result = BackupReadResult::missing;
    KUVOBluetoothDeviceData record;  // meaningful only when result is ok
    bool ok() const { return result == BackupReadResult::ok; }
};

BackupRead unarchiveRecordFromData(std::span<const uint8_t> bytes);
BackupRead unarchiveRecordFromFile(const std::filesystem::path& path);

// Writes the archive of the record atomically (never leaves a partial file
// in place of an earlier backup). False with ec set on failure.
bool archiveRecordToFile(const KUVOBluetoothDeviceData& record, const std::filesystem::path& path, std::error_code& ec);

// <archive folder>/<internal product name>.tavkarch
std::filesystem::path settingsBackupFilePath(const std::string& internalProductName);

}  // namespace vl
