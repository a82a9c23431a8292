#pragma once
#include <cstdint>

// The numbers the workers send to the headsets over HID: commands of the
// three report shapes and the keys of the persistent-store read and write
// commands. A key's meaning belongs to the product family that uses it; the
// same number can mean different things in different families.
namespace vl::hid {

// ------------------------------------------------ 1023/67 shape (byte 1)
namespace cmd {
inline constexpr uint8_t kVersion =
    0x01;  // [3] major [4] minor [5] sec. type [6] sec. [7] build; [8] pack type [9] [10] pack version
inline constexpr uint8_t kBdAddress = 0x02;   // [3..8] address, most significant first
inline constexpr uint8_t kKeyRead = 0x03;     // [2] key [3] count where asked; reply [3] key [4] count, words from [5]
inline constexpr uint8_t kKeyWrite = 0x04;    // [2] key [3] count, words from [4]
inline constexpr uint8_t kErase = 0x05;       // [2] section/block id
inline constexpr uint8_t kWriteChunk = 0x06;  // [2][3] chunk length (<= 1019), data from [4]
inline constexpr uint8_t kVerify = 0x07;
inline constexpr uint8_t kStartLoader = 0x08;  // the headset restarts afterwards
inline constexpr uint8_t kUpdateResult = 0x0A;
inline constexpr uint8_t kButtonState = 0x0D;        // [3] non-zero: pressed / ready
inline constexpr uint8_t kWriteLastChunk = 0x0E;     // QCC section writes
inline constexpr uint8_t kEnterDownloadMode = 0x0E;  // download-entry families; re-enumerates
inline constexpr uint8_t kExposeMeshModule = 0x0F;
inline constexpr uint8_t kMeshModuleNormal = 0x10;
inline constexpr uint8_t kKeyReadAnnounce = 0x10;  // [2] key about to be read (command-0x10 families)
inline constexpr uint8_t kKeyCommit = 0x11;
inline constexpr uint8_t kModeQuery = 0x12;  // [3] mode / completion flag
inline constexpr uint8_t kQccUpdateMode = 0x13;
inline constexpr uint8_t kFmRadioFlag = 0x1A;  // [3] non-zero: FM radio present
inline constexpr uint8_t kMotionSensorFlag = 0x1B;
inline constexpr uint8_t kCameraOn = 0x20;
inline constexpr uint8_t kCameraOff = 0x21;
inline constexpr uint8_t kCameraStatus = 0x22;  // [3] 1 on, 0 off
inline constexpr uint8_t kHoldUnit = 0x30;
inline constexpr uint8_t kIm501Check = 0x47;
inline constexpr uint8_t kMeshUpdateMode = 0x50;  // [2] 0; the mesh module then enumerates (0x3120 / 0x3220)
inline constexpr uint8_t kPowerHold = 0x52;
inline constexpr uint8_t kPowerRelease = 0x53;
inline constexpr uint8_t kVoicePromptLanguage = 0x59;
inline constexpr uint8_t kMeshChunkCheck = 0x5A;  // [2] 0 [3] 2 [4][5] CRC-16, low byte first
inline constexpr uint8_t kMeshBlockCheck = 0x5B;  // [3] 2 [4][5] CRC-16, low byte first
inline constexpr uint8_t kVoicePromptMount = 0x80;
}  // namespace cmd

// ------------------------------------- keys of commands 0x03 / 0x04 (byte 2)
namespace key {
inline constexpr uint8_t kSmartVolume = 0x03;
inline constexpr uint8_t kSettingsWords = 0x04;    // unit language: low 5 bits of reply byte 12
inline constexpr uint8_t kHardwareVariant = 0x05;  // 0x4210
inline constexpr uint8_t kHardwareVersion = 0x06;
inline constexpr uint8_t kCameraWords01 = 0x07;
inline constexpr uint8_t kTrolkSwitches = 0x09;   // status byte 6: bit 0 FM, bit 1 smartphone
inline constexpr uint8_t kHdSpeakerProbe = 0x12;  // 0x4210
inline constexpr uint8_t kVoxSensitivity6020 = 0x12;
inline constexpr uint8_t kVoxSensitivity = 0x14;
inline constexpr uint8_t kFmRadioBlock = 0x15;  // 15 words (11 for the 0x6010 set)
inline constexpr uint8_t kVoxSensitivity6038 = 0x17;
inline constexpr uint8_t kCameraWords23 = 0x1C;
inline constexpr uint8_t kDeviceName = 0x1D;  // name: low bytes of words 1 .. n-1
inline constexpr uint8_t kMeshVolume2 = 0x1E;
inline constexpr uint8_t kMeshVolume1 = 0x1F;
inline constexpr uint8_t kMeshChannel = 0x20;
inline constexpr uint8_t kQccSettingsWords = 0x36;
inline constexpr uint8_t kQccSpeedDial1 = 0x37;
inline constexpr uint8_t kQccSpeedDial2 = 0x38;
inline constexpr uint8_t kQccSpeedDial3 = 0x39;
inline constexpr uint8_t kDeviceNameAlt = 0x3C;
inline constexpr uint8_t kVoicePromptVersion = 0x3E;
inline constexpr uint8_t kBackgroundVolumeBlock = 0x3F;
inline constexpr uint8_t kQccFmRadioBlock = 0x44;
inline constexpr uint8_t kSpeedDial1 = 0x5A;
inline constexpr uint8_t kSpeedDial2 = 0x5B;
inline constexpr uint8_t kSpeedDial3 = 0x5C;
inline constexpr int kSpeedDialMaxChars = 20;
}  // namespace key

inline constexpr uint16_t kFmBlockTagWritten = 0x66E9;
inline constexpr uint16_t kFmBlockTagAlt = 0x56E9;  // "no block read", and the writes of the 0x5412 / 0x6010 sets
inline constexpr int kFmBlockWords = 15;

// ------------------------------------------------------ 62 shape (byte 2)
namespace cmd62 {
inline constexpr uint8_t kVersion = 0x01;    // [3] 0 firmware / 1 language pack / block; five bytes from [4]
inline constexpr uint8_t kBdAddress = 0x02;  // [4..9]
inline constexpr uint8_t kKeyRead = 0x03;    // [3] key; payload from [4]
inline constexpr uint8_t kKeyWrite = 0x04;   // [3] key, words from [4] least significant byte first
inline constexpr uint8_t kErase = 0x05;
inline constexpr uint8_t kWriteChunk = 0x06;  // [3] length 1..58, data from [4]; reply [4][5] CRC-16 low first
inline constexpr uint8_t kStartLoader = 0x08;
inline constexpr uint8_t kDfuResult = 0x0A;  // reply [4]
inline constexpr uint8_t kCameraOn = 0x20;
inline constexpr uint8_t kCameraOff = 0x21;
inline constexpr uint8_t kCameraState = 0x22;
inline constexpr uint8_t kVerifyBlock = 0x5B;  // [3] 0 [4] 2 [5][6] CRC-16 low first
inline constexpr int kChunkMax = 58;
}  // namespace cmd62

// Keys of the 62-byte key read / write (byte 3).
namespace key62 {
inline constexpr uint8_t kName = 2;
inline constexpr uint8_t kSettingsWords = 3;
inline constexpr uint8_t kSpeedDial1 = 5;
inline constexpr uint8_t kSpeedDial2 = 6;
inline constexpr uint8_t kSpeedDial3 = 7;
inline constexpr uint8_t kFmRadioBlock = 8;
inline constexpr uint8_t kTrolkSwitches = 9;
inline constexpr int kTextMax = 58;
}  // namespace key62

// ------------------------------------- 65 shape of the QCC mesh module (byte 1)
namespace cmd65 {
inline constexpr uint8_t kNoOperation = 0x00;
inline constexpr uint8_t kVersion = 0x01;  // [3..6]
inline constexpr uint8_t kErase = 0x05;
inline constexpr uint8_t kWriteChunk = 0x06;  // [2] 0 [3] length 1..61, data from [4]
inline constexpr uint8_t kVerify = 0x07;
inline constexpr uint8_t kStartLoader = 0x08;
inline constexpr int kChunkMax = 61;
}  // namespace cmd65

}  // namespace vl::hid
