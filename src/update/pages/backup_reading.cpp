/*
 * Finds, decodes and checks a product's settings backup, then turns an accepted one into its
 * version and date texts. Control runs from the product code to the internal name and archive
 * path, then to the decoded record, and last to the checks; each of these stages can also be
 * entered on its own. A result starts out as the missing-file failure, so an early return reports
 * that unless a check has set another outcome. The product being worked on decides whose record is
 * acceptable, while the attached product decides which firmware versions are.
 */
#include "update/pages/backup_reading.h"

#include <cstdio>
#include <ctime>
#include <exception>

#include "core/product_rules.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "products/camera_products.h"
#include "products/common_products.h"

namespace vl {
namespace {

// One word per language index, English first. The size of this array is also the range limit in
// settingsBackupDateCaption.
constexpr std::array<std::string_view, 13> kDateCaptions = {
    "Date", "Date", "Datum", "Data", "日付", "날짜", "Fecha", "Datum", "Дата", "日期", "Päivämäärä", "Datum", "Data",
};

// The width is a minimum filled with leading zeros, not a limit: 7 at width 2 gives "07", and 2024
// at width 1 still gives "2024".
void appendNumber(std::string& out, int value, size_t width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(width), value);
    out += buf;
}

}  // namespace

std::string_view backupReadingExceptionName(BackupReadingOutcome outcome) {
    switch (outcome) {
    case BackupReadingOutcome::noFileToUnarchive: return "NoUnarchiveException";
    case BackupReadingOutcome::fileNotCompatible: return "NotCompatibleException";
    case BackupReadingOutcome::ok: break;
    }
    return {};
}

std::string_view backupReadingReason(BackupReadingOutcome outcome) {
    switch (outcome) {
    case BackupReadingOutcome::noFileToUnarchive: return kNoFileToUnarchive;
    case BackupReadingOutcome::fileNotCompatible: return kFileNotCompatible;
    case BackupReadingOutcome::ok: break;
    }
    return {};
}

// The target's name is tested before the comparison because two empty optionals compare equal;
// without that test, two different products that both lack an internal name would pass as the same
// one.
bool isBackupOfProduct(int32_t deviceTarget, int32_t recordProduct) {
    if (isDeviceTargetSameAs(deviceTarget, recordProduct)) return true;
    const auto targetName = productInternalName(deviceTarget);
    return targetName && productInternalName(recordProduct) == targetName;
}

// Compares major and minor only. For 0x4D35 a backup of 1.1 is refused and one of 1.2 accepted; a
// product not listed here accepts every version.
bool isSettingsBackupCompatible(int32_t attachedProduct, const KUVOBluetoothDeviceData& backup) {
    switch (attachedProduct) {
    case 0x4D35:
    case 0x4D55: return backup.compareVersionUpToMinorWithMajor_Minor(1, 2) >= 0;
    case 0x4D30:
    case 0x4D40:
    case 0x5060:
    case 0x5061:
    case 0x5070:
    case 0x5080: return backup.compareVersionUpToMinorWithMajor_Minor(4, 2) >= 0;
    default: return true;
    }
}

std::string settingsBackupVersionText(int32_t deviceTarget, const KUVOBluetoothDeviceData& b) {
    // Room for the longest form: four 32-bit numbers of up to 11 characters, three dots, the "v"
    // and the terminator make 49.
    char buf[64];
    if (deviceTarget == kTarnelProductCode) {
        std::snprintf(buf, sizeof buf, "v%d.%d.%d.%d", b.deviceSecondaryVersionType(), b.deviceSecondaryVersion(),
                      b.deviceVersionMajor(), b.deviceVersionMinor());
    } else if (showsSecondaryVersion(deviceTarget)) {
        std::snprintf(buf, sizeof buf, "v%d.%d.%d", b.deviceVersionMajor(), b.deviceVersionMinor(),
                      b.deviceSecondaryVersion());
    } else {
        std::snprintf(buf, sizeof buf, "v%d.%d", b.deviceVersionMajor(), b.deviceVersionMinor());
    }
    return buf;
}

std::string_view settingsBackupDateCaption(int language) {
    // An index outside the table falls back to English rather than reading past the array.
    if (language < 0 || language >= static_cast<int>(kDateCaptions.size())) return kDateCaptions[0];
    return kDateCaptions[static_cast<size_t>(language)];
}

// Walks the pattern once, replacing runs of known letters by numbers and copying the rest. For 5
// March 2024, "d 'of' MM yy" gives "5 of 03 24".
std::string formatArchivedDate(const RecordDate& date, std::string_view pattern) {
    if (!date) return {};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(*date);
    std::tm local{};
    // The conversion fails when the year does not fit the fields; the row then stays empty, as for
    // a record without a date.
    if (!localtime_r(&seconds, &local)) return {};
    std::string out;
    // The header has no increment because each branch moves i past exactly what it consumed.
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            // Quoted literal text; '' is one apostrophe, inside quotes or out.
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                out.push_back('\'');
                i += 2;
                continue;
            }
            // Starts behind the opening quote and stops behind the closing one. A quote that is
            // not closed takes the rest of the pattern as literal text.
            for (++i; i < pattern.size(); ++i) {
                if (pattern[i] != '\'') {
                    out.push_back(pattern[i]);
                } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                    out.push_back('\'');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            continue;
        }
        // The run length is the requested width. Fields other than the year cap it at two, so
        // "MMM" in March gives "03", not a month name.
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
        case 'y':
            // Two letters mean the year within the century, 2005 as "05"; another run length
            // writes the full year.
            if (run == 2)
                appendNumber(out, (local.tm_year + 1900) % 100, 2);
            else
                appendNumber(out, local.tm_year + 1900, run);
            break;
        case 'M': appendNumber(out, local.tm_mon + 1, std::min<size_t>(run, 2)); break;
        case 'd': appendNumber(out, local.tm_mday, std::min<size_t>(run, 2)); break;
        case 'H': appendNumber(out, local.tm_hour, std::min<size_t>(run, 2)); break;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': appendNumber(out, local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12, std::min<size_t>(run, 2)); break;
        case 'm': appendNumber(out, local.tm_min, std::min<size_t>(run, 2)); break;
        case 's': appendNumber(out, local.tm_sec, std::min<size_t>(run, 2)); break;
        case 'a': out += local.tm_hour < 12 ? "AM" : "PM"; break;
        // Separators and unknown letters pass through unchanged. Bytes of multi-byte UTF-8
        // characters also land here and keep their order, so such text in a pattern survives.
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

SettingsBackupInfo checkSettingsBackup(BackupRead read, int32_t deviceTarget, int32_t attachedProduct, int language) {
    SettingsBackupInfo info;
    // Stored ahead of the first return so that a failed read still tells its cause.
    info.readResult = read.result;
    if (!read.ok()) return info;  // dataToUnarchive := nothing
    info.record = std::move(read.record);
    // Has to be worked out before the record is reset below, since it needs the record's own
    // product code.
    const bool ofProduct = isBackupOfProduct(deviceTarget, info.record->deviceRecognized());
    // A record that names no manager version was not written by an update.
    const bool byAnUpdate = KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_WithMajor_Minor(
                                info.record->managerVersionMajor(), info.record->managerVersionMinor(), 0, 0) != 0;
    // Nothing of another product's record is kept, whichever check refuses
    // the backup first.
    if (!ofProduct) info.record.reset();
    // Comes before the product check, so a record with manager version 0.0 counts as missing even
    // if it is also another product's.
    if (!byAnUpdate) return info;
    if (!ofProduct) {
        info.outcome = BackupReadingOutcome::fileNotCompatible;
        return info;
    }
    // The record is certain to be present here, because the one case that reset it has already
    // returned.
    const KUVOBluetoothDeviceData& backup = *info.record;
    if (!isSettingsBackupCompatible(attachedProduct, backup)) {
        info.outcome = BackupReadingOutcome::fileNotCompatible;
        return info;
    }
    info.outcome = BackupReadingOutcome::ok;
    info.versionText = settingsBackupVersionText(deviceTarget, backup);
    info.dateCaption = formatText("%@: ", {settingsBackupDateCaption(language)});
    info.dateText = formatArchivedDate(backup.dateArchived(), TavkTexts::tavk_string_date_format_in(language));
    return info;
}

SettingsBackupInfo readSettingsBackup(const std::filesystem::path& path, int32_t deviceTarget, int32_t attachedProduct,
                                      int language) {
    SettingsBackupInfo info;
    try {
        info = checkSettingsBackup(unarchiveRecordFromFile(path), deviceTarget, attachedProduct, language);
    } catch (const std::exception&) {
        // Whatever goes wrong while decoding ends as a missing file.
        info = SettingsBackupInfo{};
        info.readResult = BackupReadResult::damaged;
    }
    // Set last, since both assignments above replace the whole result and would wipe a path stored
    // earlier.
    info.path = path;
    return info;
}

SettingsBackupInfo setBackupInfo(int32_t deviceTarget, int32_t attachedProduct, int language) {
    const auto name = productInternalName(deviceTarget);
    if (!name) return SettingsBackupInfo{};  // no usable file name: the missing-file failure
    std::filesystem::path path;
    try {
        path = settingsBackupFilePath(std::string(*name));
    } catch (const std::exception&) {
        // The archive folder cannot be made: there is no backup to read.
        SettingsBackupInfo info;
        // The path stays empty, as none could be formed.
        info.readResult = BackupReadResult::unreadable;
        return info;
    }
    return readSettingsBackup(path, deviceTarget, attachedProduct, language);
}

// A missing failure text, or a null callback, counts as empty while the separator stays: a failure
// text alone ends in ". ".
std::array<std::string, 13> settingsBackupFailureStatus(int mode, int usbStatus, LanguageText noBackupFirmware) {
    std::array<std::string, 13> texts;
    for (int n = 0; n < 13; ++n) {
        const std::string_view failure = TavkTexts::tavk_status_failure_usb_in(mode, usbStatus, n).value_or("");
        const std::string_view noBackup = noBackupFirmware ? noBackupFirmware(n) : std::string_view{};
        texts[static_cast<size_t>(n)] = formatText("%@. %@", {failure, noBackup});
    }
    return texts;
}

}  // namespace vl
