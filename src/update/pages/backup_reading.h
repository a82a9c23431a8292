#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "record/KUVOBluetoothDeviceData.h"
#include "record/record_archive.h"

// The restore page's reading of the settings backup (setBackupInfo): the
// archive "<internal name>.tavkarch" in the archive folder is read again on
// every refresh, checked for the product being worked on, and turned into the
// texts of the version and date rows. No state is kept between calls.
namespace vl {

enum class BackupReadingOutcome {
    ok,
    noFileToUnarchive,  // missing, unreadable, damaged, not a record, or written by manager 0.0
    // The attached headset's product refuses backups of that firmware, or the
    // record is another product's (see isBackupOfProduct).
    fileNotCompatible,
};

// "NoUnarchiveException" / "NotCompatibleException", empty for ok.
std::string_view backupReadingExceptionName(BackupReadingOutcome outcome);
// "No File To Unarchive" / "File Not Compatible", empty for ok.
std::string_view backupReadingReason(BackupReadingOutcome outcome);

struct SettingsBackupInfo {
    BackupReadingOutcome outcome = BackupReadingOutcome::noFileToUnarchive;
    // How the file read went; a product without an internal name reads as missing.
    BackupReadResult readResult = BackupReadResult::missing;
    std::filesystem::path path;  // the archive looked for; empty without an internal name
    // dataToUnarchive: the decoded record, or nothing when the file gave none.
    // A record that fails a later check is kept, except another product's:
    // nothing of it may reach the page's tabs, its table or a write-back.
    std::optional<KUVOBluetoothDeviceData> record;
    // The rows, only for an accepted backup.
    std::string versionText;  // "v1.2"
    std::string dateCaption;  // "Date: "
    std::string dateText;     // dateArchived in the language's date format; empty without a date
    bool ok() const { return outcome == BackupReadingOutcome::ok; }
};

// Reads and checks the backup of `deviceTarget` for the attached headset whose
// recognised product code is `attachedProduct` (the application record's
// deviceRecognized), with texts in `language`.
SettingsBackupInfo setBackupInfo(int32_t deviceTarget, int32_t attachedProduct, int language);
// The same from a given archive file.
SettingsBackupInfo readSettingsBackup(const std::filesystem::path& path, int32_t deviceTarget, int32_t attachedProduct,
                                      int language);
// The checks and rows for an already decoded archive.
SettingsBackupInfo checkSettingsBackup(BackupRead read, int32_t deviceTarget, int32_t attachedProduct, int language);

// The record's product would be stored under the file name of `deviceTarget`:
// the same code, one of its listed equivalents, or a code of the same catalogue
// entry (one internal name). Any other product's settings layout must never be
// restored into this headset.
bool isBackupOfProduct(int32_t deviceTarget, int32_t recordProduct);

// False when the attached product refuses a backup of that firmware: 0x4D35
// and 0x4D55 before 1.2; 0x4D30, 0x4D40, 0x5060, 0x5061, 0x5070, 0x5080 before 4.2.
bool isSettingsBackupCompatible(int32_t attachedProduct, const KUVOBluetoothDeviceData& backup);

// The version row's value: "v%d.%d.%d.%d" (type, secondary, major, minor) for
// 0x3020, "v%d.%d.%d" (major, minor, secondary) for 0x5345, else "v%d.%d".
std::string settingsBackupVersionText(int32_t deviceTarget, const KUVOBluetoothDeviceData& backup);

// The date row's caption word ("Date" in English).
std::string_view settingsBackupDateCaption(int language);

// A date in local time by a Unicode pattern of the kind the texts use
// ("MM/dd/yyyy HH:mm:ss"); empty without a date.
std::string formatArchivedDate(const RecordDate& date, std::string_view pattern);

// The thirteen status texts of a failed reading: "%@. %@" of the shell's
// failure text for `mode` and the page's "NO backup firmware" text, by language.
// The page shows them (warning colour) only when a product is selected
// (deviceTarget not 0); otherwise it only turns the status line white.
using LanguageText = std::string_view (*)(int language);
std::array<std::string, 13> settingsBackupFailureStatus(int mode, int usbStatus, LanguageText noBackupFirmware);

}  // namespace vl
