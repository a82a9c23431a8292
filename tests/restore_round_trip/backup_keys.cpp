/*
 * Turns a record into a sorted map of archive keys, the map into JSON, and the JSON into backup
 * files by way of a Python script. A test calls archiveKeysOf, may overwrite entries in the
 * returned map, and passes one map per backup to writeBackupsWithPlistlib. That function gathers
 * the maps in one cases.json through jsonOf and runs the script once for the whole batch.
 */
#include "restore_round_trip/backup_keys.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vl::test {
namespace {

// A null text keeps its key with a null value, so jsonOf writes null instead of dropping the key
// or writing an empty string.
void text(ArchiveKeys& keys, const std::string& key, const RecordText& value) {
    if (value)
        keys[key] = *value;
    else
        keys[key] = nullptr;
}

std::string escaped(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        // Plain char may be signed: without the cast a UTF-8 byte such as 0xC3 could be negative,
        // fall below 0x20 and be escaped as a control character.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", u);
            out += hex;
        } else {
            out += c;  // UTF-8 as it stands
        }
    }
    return out + "\"";
}

}  // namespace

// Pads to at least two digits, so 1 to 10 give 01 to 10 and the map's text order matches the
// numeric one.
std::string suffixedKey(const std::string& key, int index) {
    char s[8];
    std::snprintf(s, sizeof s, "%02d", index);
    return key + s;
}

ArchiveKeys archiveKeysOf(const KUVOBluetoothDeviceData& r, double archivedSeconds) {
    ArchiveKeys k;
    k["keyManagerVersionMajor"] = std::int64_t{r.managerVersionMajor()};
    k["keyManagerVersionMinor"] = std::int64_t{r.managerVersionMinor()};
    k["keyDeviceRecognized"] = std::int64_t{r.deviceRecognized()};
    text(k, "keyDeviceName", r.deviceName());
    k["keyDeviceVersionMajor"] = std::int64_t{r.deviceVersionMajor()};
    k["keyDeviceVersionMinor"] = std::int64_t{r.deviceVersionMinor()};
    k["keyDeviceSecondaryVersionType"] = std::int64_t{r.deviceSecondaryVersionType()};
    k["keyDeviceSecondaryVersion"] = std::int64_t{r.deviceSecondaryVersion()};
    // ArchiveValue has no floating-point alternative, so the seconds travel as text
    // (700000000.000000); jsonOf recognises this key and leaves off the quotes.
    k["keyDateArchived"] = std::to_string(archivedSeconds);  // the writer makes it an NSDate
    const std::pair<const char*, std::int32_t> ints[] = {
        {"keyIntercomVOX", r.intercomVOX()},
        {"keyHandsfreeVOX", r.handsfreeVOX()},
        {"keyEDR", r.edr()},
        {"keyVoicePrompt", r.voicePrompt()},
        {"keyPLC", r.plc()},
        {"keyBitpoolRate", r.bitpoolRate()},
        {"keyMicrophoneBoost", r.microphoneBoost()},
        {"keySidetone", r.sidetone()},
        {"keyHushwellControl", r.hushwellControl()},
        {"keyAutoGainControl", r.autoGainControl()},
        {"keyAudioBoost", r.audioBoost()},
        {"keyHDIntercom", r.hdIntercom()},
        {"keyFMStationGuide", r.fmStationGuide()},
        {"keyHDVoice", r.hdVoice()},
        {"keyAudioSourcePriority", r.audioSourcePriority()},
        {"keyAudioVelunde", r.audioVelunde()},
        {"keyAutoOnOff", r.autoOnOff()},
        {"keyAutoStartRecording", r.autoStartRecording()},
        {"keySmartNaviSystem", r.smartNaviSystem()},
        {"keySmartNaviSystem2", r.smartNaviSystem2()},
        {"keyAutoOff", r.autoOff()},
        {"keySimpleUI", r.simpleUI()},
        {"keyRadioTransmitGain", r.radioTransmitGain()},
        {"keyAudioChannelTimeout", r.audioChannelTimeout()},
        {"keyFMRadioRegion", r.fmRadioRegion()},
        {"keyFMRadioMagicCode", r.fmRadioMagicCode()},
        {"keyFMRadioCurrentFrequency", r.fmRadioCurrentFrequency()},
        {"keyFMRadioCurrentPreset", r.fmRadioCurrentPreset()},
        {"keyFMRadioRDS", r.fmRadioRDS()},
    };
    for (const auto& [key, value] : ints) k[key] = std::int64_t{value};
    // The record counts from 0 and the archive keys from 1: index 0 goes to keyBasicSetting82T01,
    // index 9 to keyBasicSetting82T10. The loops below shift the same way.
    for (int i = 0; i < 10; ++i) k[suffixedKey("keyBasicSetting82T", i + 1)] = std::int64_t{r.basicSetting82T(i)};
    for (int i = 0; i < 2; ++i) {
        k[suffixedKey("keyBasicSetting46VVOXSensitivity", i + 1)] = std::int64_t{r.basicSetting46VVOXSensitivityAt(i)};
        k[suffixedKey("keyBasicSettingVK1SmartVolumeControl", i + 1)] =
            std::int64_t{r.basicSettingVK1SmartVolumeControlAt(i)};
        k[suffixedKey("keyBasicSetting46QCamera", i + 1)] = std::int64_t{r.basicSetting46QCameraAt(i)};
    }
    for (int i = 0; i < 10; ++i) k[suffixedKey("keyFMRadioPreset", i + 1)] = std::int64_t{r.fmRadioPresetsAt(i)};
    for (int i = 0; i < 3; ++i) text(k, suffixedKey("keySpeedDial", i + 1), r.speedDialAt(i));
    return k;
}

std::string jsonOf(const ArchiveKeys& keys) {
    std::string out = "{";
    for (const auto& [key, value] : keys) {
        // Before the first entry the text is just the opening brace, so a length above 1 means a
        // comma is due; an empty map gives {}.
        if (out.size() > 1) out += ", ";
        out += escaped(key) + ": ";
        if (const auto* i = std::get_if<std::int64_t>(&value)) {
            out += std::to_string(*i);
        } else if (const auto* w = std::get_if<WideInteger>(&value)) {
            // Printed as unsigned: 2^63 comes out as 9223372036854775808, where a signed 64-bit
            // value would turn negative.
            out += std::to_string(w->value);
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            // The date goes in as a number of seconds.
            out += key == "keyDateArchived" ? *s : escaped(*s);
        } else {
            out += "null";
        }
    }
    return out + "}";
}

bool writeBackupsWithPlistlib(const std::string& folder, const std::map<std::string, ArchiveKeys>& backups) {
    std::filesystem::create_directories(folder);
    const std::string cases = folder + "/cases.json";
    {
        // The enclosing block ends before the script starts, which closes the stream and flushes
        // the JSON; otherwise Python could read a partly written file.
        std::ofstream f(cases, std::ios::binary);
        f << "{";
        bool first = true;
        for (const auto& [name, keys] : backups) {
            f << (first ? "" : ",\n") << escaped(name) << ": " << jsonOf(keys);
            first = false;
        }
        f << "}";
    }
    const std::string command = "python3 '" VL_SOURCE_DIR
                                "/tests/update_pages/write_odd_backup_with_plistlib.py' --batch '" +
                                folder + "' '" + cases + "'";
    // A status other than 0 counts as failure. A folder that cannot be created throws earlier
    // instead of returning false.
    return std::system(command.c_str()) == 0;
}

}  // namespace vl::test
