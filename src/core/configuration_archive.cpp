/*
 * Converts ConfigurationValues to and from a keyed archive, and reads or writes that archive as a
 * file. Writing encodes the fields and passes the bytes to writeArchiveFile. Reading runs the
 * other way: bounded file read, parse, root class check, then field by field into values that
 * already hold their defaults. Ordinary fields fail one at a time, while the restart group is
 * accepted or dropped as a whole. The status tells the caller how much of the result came from the
 * archive.
 */
#include "core/configuration_archive.h"

#include <array>
#include <cctype>

#include "config/data_paths.h"
#include "record/keyed_archive.h"

namespace vl {
namespace {

constexpr const char* kKeyEncrypted = "keyEncrypted";
constexpr const char* kKeyStrManagerVersion = "keyStrManagerVersion";
constexpr const char* kKeyStrLanguageManager = "keyStrLanguageManager";
constexpr const char* kKeyApplyToLanguageFirmware = "keyApplyToLanguageFirmware";
constexpr const char* kKeyDeviceTarget = "keyDeviceTarget";
constexpr const char* kKeyRestartToRecover = "keyRestartToRecover";
constexpr const char* kKeyModeRestartToRecover = "keyModeRestartToRecover";
constexpr const char* kKeyStrLanguageFirmware = "keyStrLanguageFirmware";
constexpr const char* kKeyStrRestartDFUFirmwareFile = "keyStrRestartDFUFirmwareFile";

using V = ConfigurationValues;
// Pairs a key with the member it fills, so that writing and reading walk the same table and cannot
// drift apart.
struct RestartInt {
    const char* key;
    int32_t V::*field;
};
// The five integers written after the restart file name, in write order.
constexpr RestartInt kRestartInts[] = {
    {"keyIndexRestartDFUFirmwareLanguage", &V::indexRestartDFUFirmwareLanguage},
    {"keyDeviceVersionMajorRestartDFU", &V::deviceVersionMajorRestartDFU},
    {"keyDeviceVersionMinorRestartDFU", &V::deviceVersionMinorRestartDFU},
    {"keyDeviceSecondaryVersionTypeRestartDFU", &V::deviceSecondaryVersionTypeRestartDFU},
    {"keyDeviceSecondaryVersionRestartDFU", &V::deviceSecondaryVersionRestartDFU},
};

// Stored English names of the interface languages, by index. The texts
// library carries the full language tables; the archive only needs these.
constexpr std::array<const char*, 13> kInterfaceLanguageNames = {
    "English", "French",  "German",  "Italian", "Japanese", "Korean", "Spanish",
    "Dutch",   "Russian", "Chinese", "Finnish", "Czech",    "Polish",
};

// Both strings must end together: "GERMAN" matches "German", but "Germ" does not.
bool equalsIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        // The casts matter because tolower is undefined for negative char values, which UTF-8
        // bytes can give.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

using keyed::DecodeStatus;
// A missing key is deliberately not damage, since older values or defaults can stand in for it;
// only a value of the wrong type or range counts.
bool damaged(DecodeStatus st) { return st == DecodeStatus::wrongType || st == DecodeStatus::outOfRange; }

// A text key whose null or missing value falls back to a default.
DecodeStatus readText(const keyed::ArchivedObject& c, const char* key, std::string& out) {
    std::optional<std::string> v;
    const DecodeStatus st = c.decodeString(key, v);
    // out is left alone unless there is a real string, so the caller's default survives a null,
    // missing or damaged value.
    if (st == DecodeStatus::ok && v) out = *v;
    return st;
}

// Reads the restart group into out only when every value in it is sound.
bool readRestart(const keyed::ArchivedObject& c, V& out) {
    // Decoding goes into a scratch object first, so a bad value found late cannot leave out half
    // filled.
    V r;
    bool sound = true;
    // The &= form does not short-circuit: the remaining keys are still decoded after a damaged
    // one, and a single failure keeps sound false.
    sound &= !damaged(c.decodeBool(kKeyRestartToRecover, r.restartToRecover));
    sound &= !damaged(c.decodeInt32(kKeyModeRestartToRecover, r.modeRestartToRecover));
    sound &= !damaged(readText(c, kKeyStrRestartDFUFirmwareFile, r.strRestartDFUFirmwareFile));
    for (const auto& k : kRestartInts) sound &= !damaged(c.decodeInt32(k.key, r.*k.field));
    if (!sound) return false;
    out.restartToRecover = r.restartToRecover;
    out.modeRestartToRecover = r.modeRestartToRecover;
    out.strRestartDFUFirmwareFile = r.strRestartDFUFirmwareFile;
    for (const auto& k : kRestartInts) out.*k.field = r.*k.field;
    return true;
}

}  // namespace

int32_t interfaceLanguageIndex(const std::string& name) {
    for (std::size_t i = 0; i < kInterfaceLanguageNames.size(); ++i)
        if (equalsIgnoringCase(name, kInterfaceLanguageNames[i])) return static_cast<int32_t>(i);
    // Unknown and empty names fall back to English.
    return 0;
}

std::vector<uint8_t> archiveConfiguration(const ConfigurationValues& v) {
    keyed::ArchiveWriter c(kConfigurationArchiveClassName);
    // Written as true in every archive; unarchiveConfiguration decodes it but does not act on it.
    c.encodeBool(kKeyEncrypted, true);
    c.encodeString(kKeyStrManagerVersion, v.strManagerVersion);
    // Only the name is stored. The index languageManager is left out and is derived from the name
    // again on reading.
    c.encodeString(kKeyStrLanguageManager, v.strLanguageManager);
    c.encodeBool(kKeyApplyToLanguageFirmware, v.applyToLanguageFirmware);
    c.encodeInt32(kKeyDeviceTarget, v.deviceTarget);
    c.encodeBool(kKeyRestartToRecover, v.restartToRecover);
    c.encodeInt32(kKeyModeRestartToRecover, v.modeRestartToRecover);
    c.encodeString(kKeyStrLanguageFirmware, v.strLanguageFirmware);
    // Without a file name the five integers are dropped as well, even when they are non-zero, and
    // read back as 0.
    if (!v.strRestartDFUFirmwareFile.empty()) {
        c.encodeString(kKeyStrRestartDFUFirmwareFile, v.strRestartDFUFirmwareFile);
        for (const auto& k : kRestartInts) c.encodeInt32(k.key, v.*k.field);
    }
    return c.finish();
}

ConfigurationRead unarchiveConfiguration(const std::vector<uint8_t>& bytes) {
    ConfigurationRead out;
    auto archive = keyed::Archive::parse(bytes);
    if (!archive) {
        out.status = ConfigurationReadStatus::unreadable;
        return out;
    }
    // A well-formed archive with another root class is refused here, before any field is looked
    // up.
    auto root = archive->rootOfClass(kConfigurationArchiveClassName);
    if (!root) {
        out.status = ConfigurationReadStatus::unreadable;
        return out;
    }
    const keyed::ArchivedObject& c = *root;
    V& v = out.values;
    // Each field is read on its own: a damaged value costs only that field
    // (which keeps its start-up default), never the ones after it.
    bool complete = true;
    // Hands the status back so that a call can be recorded and tested in one expression. Once
    // complete is false it stays false.
    auto note = [&complete](DecodeStatus st) {
        if (st != DecodeStatus::ok) complete = false;
        return st;
    };

    bool encrypted = false;
    c.decodeBool(kKeyEncrypted, encrypted);  // read when present, ignored

    note(readText(c, kKeyStrManagerVersion, v.strManagerVersion));

    std::optional<std::string> language;
    // Without a language name the apply flag is not even looked up and keeps its default, true.
    if (note(c.decodeString(kKeyStrLanguageManager, language)) == DecodeStatus::ok && language) {
        v.strLanguageManager = *language;
        // With a language name the stored choice applies; an absent one reads NO.
        bool apply = false;
        // Three outcomes: a stored value is taken as it is, a missing key gives false and marks
        // the read partial, and a damaged value keeps the default true and also marks it partial.
        const DecodeStatus st = note(c.decodeBool(kKeyApplyToLanguageFirmware, apply));
        if (!damaged(st)) v.applyToLanguageFirmware = apply;
    }
    // Runs after the name is settled, so a missing name yields index 0 through the default
    // "English". An unknown name stays in strLanguageManager as read while the index becomes 0.
    v.languageManager = interfaceLanguageIndex(v.strLanguageManager);

    int32_t target = 0;
    if (!damaged(note(c.decodeInt32(kKeyDeviceTarget, target)))) v.deviceTarget = target;

    // Missing restart keys do not make the read partial, because the writer itself omits six of
    // them when no file is named. Damage does, and then the whole group stays at its defaults.
    if (!readRestart(c, v)) complete = false;
    note(readText(c, kKeyStrLanguageFirmware, v.strLanguageFirmware));

    out.status = complete ? ConfigurationReadStatus::read : ConfigurationReadStatus::partial;
    return out;
}

ConfigurationRead readConfigurationArchive(const std::filesystem::path& path) {
    keyed::Bytes bytes;
    const auto st = keyed::readFileBounded(path, keyed::kMaxArchiveBytes, bytes);
    if (st == keyed::FileReadStatus::ok) return unarchiveConfiguration(bytes);
    // A default ConfigurationRead already carries the status missing, which keeps a first start
    // apart from a file that exists but could not be read.
    if (st == keyed::FileReadStatus::missing) return ConfigurationRead{};
    return ConfigurationRead{ConfigurationValues{}, ConfigurationReadStatus::unreadable};
}

ConfigurationRead readConfigurationArchive() { return readConfigurationArchive(configurationFilePath()); }

bool writeConfigurationArchive(const std::filesystem::path& path, const ConfigurationValues& values,
                               std::error_code& ec) {
    return keyed::writeArchiveFile(path, archiveConfiguration(values), ec);
}

// Drops the error code; callers that need the reason for a failure use the overload taking a path.
bool writeConfigurationArchive(const ConfigurationValues& values) {
    std::error_code ec;
    return writeConfigurationArchive(configurationFilePath(), values, ec);
}

}  // namespace vl
