#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "record/KUVOBluetoothDeviceData.h"

// A settings backup as the keys of its keyed archive, for Python's plistlib
// to write (tests/update_pages/write_odd_backup_with_plistlib.py): the keys
// the record archives, with the record's values, and any value a test puts
// in their place (one beyond 32 bits, a null text).
namespace vl::test {

// An integer from 2^63 on, which plistlib writes as a 16-byte integer.
struct WideInteger {
    std::uint64_t value;
};
using ArchiveValue = std::variant<std::int64_t, WideInteger, std::string, std::nullptr_t>;
using ArchiveKeys = std::map<std::string, ArchiveValue>;

// Every key a settings backup holds for `record`, as an update writes them;
// the date as seconds since 2001-01-01.
ArchiveKeys archiveKeysOf(const KUVOBluetoothDeviceData& record, double archivedSeconds = 700000000.0);

// The keys as one JSON object.
std::string jsonOf(const ArchiveKeys& keys);

// The keys of a 1-based suffixed key ("keyFMRadioPreset" 1 gives "keyFMRadioPreset01").
std::string suffixedKey(const std::string& key, int index);

// Writes one backup per entry of `backups` (file name without extension ->
// keys) into `folder` with plistlib; false when the writer failed.
bool writeBackupsWithPlistlib(const std::string& folder, const std::map<std::string, ArchiveKeys>& backups);

}  // namespace vl::test
