/*
 * Supplies fixed sample data for the archive tests: a device record with its fields filled in, a
 * configuration, and the names of the record's archive keys. archivedPart reduces a record to the
 * fields that have a key in recordKeysInOrder, which is what can be expected back after writing
 * and reading an archive. The two have to be kept in step: a field that gains a key there must no
 * longer be cleared in archivedPart. The values do not depend on the clock or the computer, so
 * results can be compared exactly.
 */
#include "archive_test_support.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace vl::test {

std::chrono::system_clock::time_point sampleDate() {
    using namespace std::chrono;
    // The fraction of a second is there on purpose: storing the date in whole seconds would lose
    // the .123456 and show up in a comparison.
    return sys_days{year{2026} / 12 / 19} + hours{3} + minutes{14} + seconds{15} + microseconds{123456};
}

// clang-format off
KUVOBluetoothDeviceData fullRecord() {
    DeviceRecordFields f;
    int32_t n = 100;
    // Counts up in steps of three from 103, so that fields filled from it differ and two swapped
    // keys cannot go unnoticed. The order of the calls fixes the values: the module versions get
    // 103 to 124, the language pack 127 to 133, and intercomVOX 136. A call inserted in between
    // shifts all later values.
    auto next = [&n] { return n += 3; };
    f.managerVersionMajor = 1;
    f.managerVersionMinor = 6;
    f.deviceRecognized = 0x5622;
    f.bdAddress = "001122[334455]";
    f.lastSixBDAddress = "334455";
    f.deviceName = "Vostrelin Q7 \xC3\xA9t\xC3\xA9";  // non-ASCII: stored as UTF-16
    f.deviceBdAddress = "001122334455";
    f.devicePSKey = "psk";
    f.devicePSKeyValue = "pskv";
    f.division82TevoValue = 27;
    f.dateArchived = sampleDate();
    f.deviceVersionMajor = 2;
    f.deviceVersionMinor = 3;
    f.deviceSecondaryVersionType = 1;
    f.deviceSecondaryVersion = 4;
    f.deviceVersionMajor01 = next();
    f.deviceVersionMinor01 = next();
    f.deviceSecondaryVersionType01 = next();
    f.deviceSecondaryVersion01 = next();
    f.deviceVersionMajor02 = next();
    f.deviceVersionMinor02 = next();
    f.deviceSecondaryVersionType02 = next();
    f.deviceSecondaryVersion02 = next();
    f.devicelanguagePackType = next();
    f.devicelanguagePackTypeVerMajor = next();
    f.devicelanguagePackTypeVerMinor = next();
    for (int32_t* p : {&f.intercomVOX, &f.handsfreeVOX, &f.edr, &f.voicePrompt, &f.plc, &f.bitpoolRate,
                       &f.microphoneBoost, &f.sidetone, &f.hushwellControl, &f.autoGainControl, &f.audioBoost,
                       &f.autoStartRecording, &f.hdIntercom, &f.fmStationGuide, &f.hdVoice,
                       &f.audioSourcePriority, &f.audioVelunde, &f.autoOnOff, &f.smartNaviSystem,
                       &f.smartNaviSystem2, &f.autoOff, &f.simpleUI, &f.T475Language, &f.radioTransmitGain,
                       &f.audioChannelTimeout, &f.voiceAssistant, &f.backgroundVolume, &f.TROLKFMRadio,
                       &f.TROLKSmartphoneConnet})
        *p = next();
    // Extremes of the 32-bit range must survive (negative ones are stored
    // as 8-byte integers).
    f.audioVelunde = -1;
    f.autoOnOff = INT32_MIN;
    f.smartNaviSystem = INT32_MAX;
    for (auto& w : f.basicSetting82T) w = next();
    // Replaces the 250 that the loop gave the tenth word with the largest 16-bit value, which a
    // signed 16-bit step on the way would turn into -1.
    f.basicSetting82T[9] = 0xFFFF;
    for (auto& w : f.basicSetting46VVOXSensitivity) w = next();
    for (auto& w : f.basicSettingVK1SmartVolumeControl) w = next();
    for (auto& w : f.basicSetting46QCamera) w = next();
    f.fmRadioRegion = 5;
    f.fmRadioMagicCode = 0x66E9;
    f.fmRadioCurrentFrequency = 10150;
    f.fmRadioCurrentPreset = 3;
    // Gives ten different presets from 8750 to 9650, so a preset that lands in the wrong slot is
    // noticed.
    for (int i = 0; i < 10; ++i) f.fmRadioPresets[i] = 8750 + 100 * i;
    f.fmRadioRDS = 1;
    f.speedDial = {RecordText("+420123456789"), RecordText("112"), RecordText("")};
    return KUVOBluetoothDeviceData(f);
}
// clang-format on

KUVOBluetoothDeviceData archivedPart(const KUVOBluetoothDeviceData& record) {
    // Works on a copy of the fields, so the record passed in keeps its values. Texts become
    // absent, not empty, and numbers become 0.
    DeviceRecordFields f = record.fields();
    f.bdAddress.reset();
    f.lastSixBDAddress.reset();
    f.deviceBdAddress.reset();
    f.devicePSKey.reset();
    f.devicePSKeyValue.reset();
    f.division82TevoValue = 0;
    f.deviceVersionMajor01 = f.deviceVersionMinor01 = f.deviceSecondaryVersionType01 = f.deviceSecondaryVersion01 = 0;
    f.deviceVersionMajor02 = f.deviceVersionMinor02 = f.deviceSecondaryVersionType02 = f.deviceSecondaryVersion02 = 0;
    f.devicelanguagePackType = f.devicelanguagePackTypeVerMajor = f.devicelanguagePackTypeVerMinor = 0;
    f.voiceAssistant = f.T475Language = f.backgroundVolume = f.TROLKFMRadio = f.TROLKSmartphoneConnet = 0;
    f.saveFile = f.saveFileSize = nullptr;
    // Only the first two camera words have keys, keyBasicSetting46QCamera01 and 02, so the third
    // and fourth do not come back.
    f.basicSetting46QCamera[2] = f.basicSetting46QCamera[3] = 0;
    return KUVOBluetoothDeviceData(f);
}

// Without withRestart the restart fields keep the defaults of ConfigurationValues, which gives a
// configuration with no interrupted update in it. With it, every restart field set below goes
// along with the flag.
ConfigurationValues sampleConfiguration(bool withRestart) {
    ConfigurationValues v;
    v.strManagerVersion = "v1.6";
    v.strLanguageManager = "Czech";
    v.languageManager = 11;
    v.applyToLanguageFirmware = false;
    v.deviceTarget = 0x5622;
    v.strLanguageFirmware = "Sichuanese";
    if (withRestart) {
        v.restartToRecover = true;
        v.modeRestartToRecover = 6;
        // The folder name has non-ASCII characters in UTF-8, so the path also tests how such text
        // is stored.
        v.strRestartDFUFirmwareFile = "/tmp/\xC3\xBA\xC4\x8Dty/Q7_v1.2.img";
        v.indexRestartDFUFirmwareLanguage = 34;
        v.deviceVersionMajorRestartDFU = 1;
        v.deviceVersionMinorRestartDFU = 2;
        v.deviceSecondaryVersionTypeRestartDFU = 1;
        v.deviceSecondaryVersionRestartDFU = 0;
    }
    return v;
}

// clang-format off
std::vector<std::string> recordKeysInOrder() {
    // The order is part of the data and is not the order in which fullRecord fills the fields:
    // keyAutoStartRecording, for example, comes after keyAutoOnOff here.
    std::vector<std::string> k = {"keyManagerVersionMajor", "keyManagerVersionMinor", "keyDeviceRecognized",
                                  "keyDeviceName", "keyDeviceVersionMajor", "keyDeviceVersionMinor",
                                  "keyDeviceSecondaryVersionType", "keyDeviceSecondaryVersion", "keyDateArchived",
                                  "keyIntercomVOX", "keyHandsfreeVOX", "keyEDR", "keyVoicePrompt", "keyPLC",
                                  "keyBitpoolRate", "keyMicrophoneBoost", "keySidetone", "keyHushwellControl",
                                  "keyAutoGainControl", "keyAudioBoost", "keyHDIntercom", "keyFMStationGuide",
                                  "keyHDVoice", "keyAudioSourcePriority", "keyAudioVelunde", "keyAutoOnOff",
                                  "keyAutoStartRecording", "keySmartNaviSystem", "keySmartNaviSystem2",
                                  "keyAutoOff", "keySimpleUI", "keyRadioTransmitGain", "keyAudioChannelTimeout"};
    auto suffixed = [&k](const char* stem, int count) {
        for (int i = 1; i <= count; ++i) {
            char buf[8];
            // Numbers start at 01 and have two digits, so array index 0 belongs to 01 and index 9
            // to 10. The remainder keeps the text to two digits, well within the buffer.
            std::snprintf(buf, sizeof buf, "%02d", i % 100);
            k.push_back(std::string(stem) + buf);
        }
    };
    suffixed("keyBasicSetting82T", 10);
    suffixed("keyBasicSetting46VVOXSensitivity", 2);
    suffixed("keyBasicSettingVK1SmartVolumeControl", 2);
    suffixed("keyBasicSetting46QCamera", 2);
    for (const char* s : {"keyFMRadioRegion", "keyFMRadioMagicCode", "keyFMRadioCurrentFrequency",
                          "keyFMRadioCurrentPreset"})
        k.push_back(s);
    suffixed("keyFMRadioPreset", 10);
    k.push_back("keyFMRadioRDS");
    suffixed("keySpeedDial", 3);
    return k;
}
// clang-format on

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    // Binary mode and stream buffer iterators keep every byte, white space included. A file that
    // cannot be opened gives an empty vector, just as an empty file does.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace vl::test
