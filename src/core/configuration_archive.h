#pragma once
// The configuration archive: the few values the manager keeps between runs
// (interface language, apply-to-firmware choice, last device target, last
// voice-prompt language for firmware, and a pending restart to recover an
// interrupted firmware write). A keyed archive whose root is the application
// controller; read once at start-up, written once at termination.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace vl {

inline constexpr const char* kConfigurationArchiveClassName = "VIDADedozurezEreraraAppController";

// Values of the archive as the controller uses them. A default-constructed
// value is what a missing file gives.
struct ConfigurationValues {
    std::string strManagerVersion = "v1.0";
    // Stored English name of the interface language, as read (any letter case).
    std::string strLanguageManager = "English";
    // Interface language index 0..12 found for strLanguageManager (0 when unknown).
    int32_t languageManager = 0;
    bool applyToLanguageFirmware = true;
    int32_t deviceTarget = 0;
    std::string strLanguageFirmware = "English";

    // Restart to recover. On reading these are applied together or not at
    // all: a damaged value anywhere in the group leaves nothing pending.
    bool restartToRecover = false;
    int32_t modeRestartToRecover = 0;
    std::string strRestartDFUFirmwareFile;  // written with the five ints below only when non-empty
    int32_t indexRestartDFUFirmwareLanguage = 0;
    int32_t deviceVersionMajorRestartDFU = 0;
    int32_t deviceVersionMinorRestartDFU = 0;
    int32_t deviceSecondaryVersionTypeRestartDFU = 0;
    int32_t deviceSecondaryVersionRestartDFU = 0;

    bool operator==(const ConfigurationValues&) const = default;
};

// What reading found; the values are usable in every case.
enum class ConfigurationReadStatus {
    read,        // every field read from the archive
    missing,     // no file: defaults
    unreadable,  // not a configuration archive at all: defaults
    partial,     // some keys missing or damaged: those fields keep their defaults
};

struct ConfigurationRead {
    ConfigurationValues values;
    ConfigurationReadStatus status = ConfigurationReadStatus::missing;
};

// The archive bytes for the values: "keyEncrypted" YES and the seven other
// always-written keys, then the six restart keys when a restart file is named.
std::vector<uint8_t> archiveConfiguration(const ConfigurationValues& values);
ConfigurationRead unarchiveConfiguration(const std::vector<uint8_t>& bytes);

// File forms. The path defaults to configurationFilePath(); writing creates
// the folder when missing and replaces the file atomically.
ConfigurationRead readConfigurationArchive(const std::filesystem::path& path);
ConfigurationRead readConfigurationArchive();
bool writeConfigurationArchive(const std::filesystem::path& path, const ConfigurationValues& values,
                               std::error_code& ec);
bool writeConfigurationArchive(const ConfigurationValues& values);

// Index of a stored interface-language name, ignoring letter case; 0 when
// the name is not one of the thirteen.
int32_t interfaceLanguageIndex(const std::string& name);

}  // namespace vl
