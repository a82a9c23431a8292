#pragma once
#include "config/ui_languages.h"
#include "products/record_products.h"
#include "record/record_volumes.h"
// The record of one recognised headset: identity, firmware versions, every
// setting, FM radio presets and speed dials. A plain value type without
// threads or device access; workers and pages hand it over as copies.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vl {

// A text the headset or an archive may not have supplied: absent and empty
// are different things (an archived speed dial may be absent, a speed dial
// set through the record is at least empty).
using RecordText = std::optional<std::string>;
using RecordDate = std::optional<std::chrono::system_clock::time_point>;

// Storage of the record, one member per setting, in declaration order.
// Every accessor, packed-word accessor, copy and the archive go through
// these members and nothing else.
struct DeviceRecordFields {
    int32_t managerVersionMajor = 0;
    int32_t managerVersionMinor = 0;
    int32_t deviceRecognized = 0;
    RecordText bdAddress;
    RecordText lastSixBDAddress;
    RecordText deviceName;
    RecordText deviceBdAddress;
    RecordText devicePSKey;
    RecordText devicePSKeyValue;
    int32_t division82TevoValue = 0;
    RecordDate dateArchived;

    int32_t deviceVersionMajor = 0;
    int32_t deviceVersionMinor = 0;
    int32_t deviceSecondaryVersionType = 0;
    int32_t deviceSecondaryVersion = 0;
    int32_t deviceVersionMajor01 = 0;
    int32_t deviceVersionMinor01 = 0;
    int32_t deviceSecondaryVersionType01 = 0;
    int32_t deviceSecondaryVersion01 = 0;
    int32_t deviceVersionMajor02 = 0;
    int32_t deviceVersionMinor02 = 0;
    int32_t deviceSecondaryVersionType02 = 0;
    int32_t deviceSecondaryVersion02 = 0;
    int32_t devicelanguagePackType = 0;
    int32_t devicelanguagePackTypeVerMajor = 0;
    int32_t devicelanguagePackTypeVerMinor = 0;

    int32_t intercomVOX = 0;
    int32_t handsfreeVOX = 0;
    int32_t edr = 0;
    int32_t voicePrompt = 0;
    int32_t plc = 0;
    int32_t bitpoolRate = 0;
    int32_t microphoneBoost = 0;
    int32_t sidetone = 0;
    int32_t hushwellControl = 0;
    int32_t autoGainControl = 0;
    int32_t audioBoost = 0;
    int32_t autoStartRecording = 0;
    int32_t hdIntercom = 0;
    int32_t fmStationGuide = 0;
    int32_t hdVoice = 0;
    int32_t audioSourcePriority = 0;
    int32_t audioVelunde = 0;
    int32_t autoOnOff = 0;
    int32_t smartNaviSystem = 0;
    int32_t smartNaviSystem2 = 0;
    int32_t autoOff = 0;
    int32_t simpleUI = 0;
    int32_t T475Language = 0;
    int32_t radioTransmitGain = 0;
    int32_t audioChannelTimeout = 0;
    int32_t voiceAssistant = 0;
    int32_t backgroundVolume = 0;
    int32_t TROLKFMRadio = 0;
    int32_t TROLKSmartphoneConnet = 0;
    // Never set by the system; not owned, not copied by the copy operations
    // and not archived.
    uint8_t* saveFile = nullptr;
    uint8_t* saveFileSize = nullptr;

    std::array<int32_t, 10> basicSetting82T{};
    std::array<int32_t, 2> basicSetting46VVOXSensitivity{};
    std::array<int32_t, 2> basicSettingVK1SmartVolumeControl{};
    std::array<int32_t, 4> basicSetting46QCamera{};

    int32_t fmRadioRegion = 0;
    int32_t fmRadioMagicCode = 0;
    int32_t fmRadioCurrentFrequency = 0;
    int32_t fmRadioCurrentPreset = 0;
    std::array<int32_t, 10> fmRadioPresets{};
    int32_t fmRadioRDS = 0;

    std::array<RecordText, 3> speedDial;

    friend bool operator==(const DeviceRecordFields&, const DeviceRecordFields&) = default;
};

// Something that takes a keyboard shortcut (a settings tab button); the
// record's tab-text operation sets it without knowing the widget toolkit.
class KeyEquivalentTarget {
public:
    virtual ~KeyEquivalentTarget() = default;
    virtual void setKeyEquivalentModifierMask(uint32_t mask) = 0;
    virtual void setKeyEquivalent(const std::string& key) = 0;
};

inline constexpr uint32_t kShiftKeyMask = 0x020000;
inline constexpr uint32_t kCommandKeyMask = 0x100000;

// Speed-dial form on the headset: one 16-bit unit per byte, zero padded.
inline constexpr int kSpeedDialUnits = 20;
using SpeedDialUnits = std::array<uint16_t, kSpeedDialUnits>;

// Transmit-gain level texts: three per interface language (Low, Medium,
// High), read at language * 3 + level index.
extern const std::array<const char*, kUiLanguageCount * 3> kRadioTransmitGainTexts;

// FM band of a region, frequencies in units of 10 kHz.
struct FmRegionBand {
    int32_t lowest;
    int32_t highest;
    int32_t step;
};
inline constexpr int kFmRegionCount = 6;
extern const std::array<FmRegionBand, kFmRegionCount> kFmRegionBands;

}  // namespace vl

class KUVOBluetoothDeviceData {
public:
    // A new record: every number 0, texts and the date absent, no speed dials.
    KUVOBluetoothDeviceData() = default;
    // A record holding exactly the given storage. The keyed-archive reader
    // needs it to restore absent speed dials, which setSpeedDialAt_with turns
    // into empty texts.
    explicit KUVOBluetoothDeviceData(const vl::DeviceRecordFields& fields) : f_(fields) {}

    const vl::DeviceRecordFields& fields() const { return f_; }
    friend bool operator==(const KUVOBluetoothDeviceData&, const KUVOBluetoothDeviceData&) = default;

    // ---- identity -------------------------------------------------------
    int32_t managerVersionMajor() const { return f_.managerVersionMajor; }
    void setManagerVersionMajor(int32_t v) { f_.managerVersionMajor = v; }
    int32_t managerVersionMinor() const { return f_.managerVersionMinor; }
    void setManagerVersionMinor(int32_t v) { f_.managerVersionMinor = v; }
    int32_t deviceRecognized() const { return f_.deviceRecognized; }
    void setDeviceRecognized(int32_t v) { f_.deviceRecognized = v; }
    const vl::RecordText& bdAddress() const { return f_.bdAddress; }
    void setBdAddress(vl::RecordText v) { f_.bdAddress = std::move(v); }
    const vl::RecordText& lastSixBDAddress() const { return f_.lastSixBDAddress; }
    void setLastSixBDAddress(vl::RecordText v) { f_.lastSixBDAddress = std::move(v); }
    const vl::RecordText& deviceName() const { return f_.deviceName; }
    void setDeviceName(vl::RecordText v) { f_.deviceName = std::move(v); }
    const vl::RecordText& deviceBdAddress() const { return f_.deviceBdAddress; }
    void setDeviceBdAddress(vl::RecordText v) { f_.deviceBdAddress = std::move(v); }
    const vl::RecordText& devicePSKey() const { return f_.devicePSKey; }
    void setDevicePSKey(vl::RecordText v) { f_.devicePSKey = std::move(v); }
    const vl::RecordText& devicePSKeyValue() const { return f_.devicePSKeyValue; }
    void setDevicePSKeyValue(vl::RecordText v) { f_.devicePSKeyValue = std::move(v); }
    int32_t division82TevoValue() const { return f_.division82TevoValue; }
    void setDivision82TevoValue(int32_t v) { f_.division82TevoValue = v; }
    const vl::RecordDate& dateArchived() const { return f_.dateArchived; }
    void setDateArchived(vl::RecordDate v) { f_.dateArchived = v; }

    // ---- firmware versions ------------------------------------------------
    int32_t deviceVersionMajor() const { return f_.deviceVersionMajor; }
    void setDeviceVersionMajor(int32_t v) { f_.deviceVersionMajor = v; }
    int32_t deviceVersionMinor() const { return f_.deviceVersionMinor; }
    void setDeviceVersionMinor(int32_t v) { f_.deviceVersionMinor = v; }
    int32_t deviceSecondaryVersionType() const { return f_.deviceSecondaryVersionType; }
    void setDeviceSecondaryVersionType(int32_t v) { f_.deviceSecondaryVersionType = v; }
    int32_t deviceSecondaryVersion() const { return f_.deviceSecondaryVersion; }
    void setDeviceSecondaryVersion(int32_t v) { f_.deviceSecondaryVersion = v; }
    int32_t deviceVersionMajor01() const { return f_.deviceVersionMajor01; }
    void setDeviceVersionMajor01(int32_t v) { f_.deviceVersionMajor01 = v; }
    int32_t deviceVersionMinor01() const { return f_.deviceVersionMinor01; }
    void setDeviceVersionMinor01(int32_t v) { f_.deviceVersionMinor01 = v; }
    int32_t deviceSecondaryVersionType01() const { return f_.deviceSecondaryVersionType01; }
    void setDeviceSecondaryVersionType01(int32_t v) { f_.deviceSecondaryVersionType01 = v; }
    int32_t deviceSecondaryVersion01() const { return f_.deviceSecondaryVersion01; }
    void setDeviceSecondaryVersion01(int32_t v) { f_.deviceSecondaryVersion01 = v; }
    int32_t deviceVersionMajor02() const { return f_.deviceVersionMajor02; }
    void setDeviceVersionMajor02(int32_t v) { f_.deviceVersionMajor02 = v; }
    int32_t deviceVersionMinor02() const { return f_.deviceVersionMinor02; }
    void setDeviceVersionMinor02(int32_t v) { f_.deviceVersionMinor02 = v; }
    int32_t deviceSecondaryVersionType02() const { return f_.deviceSecondaryVersionType02; }
    void setDeviceSecondaryVersionType02(int32_t v) { f_.deviceSecondaryVersionType02 = v; }
    int32_t deviceSecondaryVersion02() const { return f_.deviceSecondaryVersion02; }
    void setDeviceSecondaryVersion02(int32_t v) { f_.deviceSecondaryVersion02 = v; }
    int32_t devicelanguagePackType() const { return f_.devicelanguagePackType; }
    void setDevicelanguagePackType(int32_t v) { f_.devicelanguagePackType = v; }
    int32_t devicelanguagePackTypeVerMajor() const { return f_.devicelanguagePackTypeVerMajor; }
    void setDevicelanguagePackTypeVerMajor(int32_t v) { f_.devicelanguagePackTypeVerMajor = v; }
    int32_t devicelanguagePackTypeVerMinor() const { return f_.devicelanguagePackTypeVerMinor; }
    void setDevicelanguagePackTypeVerMinor(int32_t v) { f_.devicelanguagePackTypeVerMinor = v; }

    // Major and minor together; type and secondary version stay.
    void setDeviceVersionMajor_Minor(int32_t major, int32_t minor);
    void setDeviceVersion01Major_Minor(int32_t major, int32_t minor);
    void setDeviceVersion02Major_Minor(int32_t major, int32_t minor);

    // ---- scalar settings (switches: 0 off, 1 on) ----------------------------
    int32_t intercomVOX() const { return f_.intercomVOX; }
    void setIntercomVOX(int32_t v) { f_.intercomVOX = v; }
    int32_t handsfreeVOX() const { return f_.handsfreeVOX; }
    void setHandsfreeVOX(int32_t v) { f_.handsfreeVOX = v; }
    int32_t edr() const { return f_.edr; }
    void setEdr(int32_t v) { f_.edr = v; }
    int32_t voicePrompt() const { return f_.voicePrompt; }
    void setVoicePrompt(int32_t v) { f_.voicePrompt = v; }
    int32_t plc() const { return f_.plc; }
    void setPlc(int32_t v) { f_.plc = v; }
    int32_t bitpoolRate() const { return f_.bitpoolRate; }
    void setBitpoolRate(int32_t v) { f_.bitpoolRate = v; }
    int32_t microphoneBoost() const { return f_.microphoneBoost; }
    void setMicrophoneBoost(int32_t v) { f_.microphoneBoost = v; }
    int32_t sidetone() const { return f_.sidetone; }
    void setSidetone(int32_t v) { f_.sidetone = v; }
    int32_t hushwellControl() const { return f_.hushwellControl; }
    void setHushwellControl(int32_t v) { f_.hushwellControl = v; }
    int32_t autoGainControl() const { return f_.autoGainControl; }
    void setAutoGainControl(int32_t v) { f_.autoGainControl = v; }
    int32_t audioBoost() const { return f_.audioBoost; }
    void setAudioBoost(int32_t v) { f_.audioBoost = v; }
    int32_t autoStartRecording() const { return f_.autoStartRecording; }
    void setAutoStartRecording(int32_t v) { f_.autoStartRecording = v; }
    int32_t hdIntercom() const { return f_.hdIntercom; }
    void setHdIntercom(int32_t v) { f_.hdIntercom = v; }
    int32_t fmStationGuide() const { return f_.fmStationGuide; }
    void setFmStationGuide(int32_t v) { f_.fmStationGuide = v; }
    int32_t hdVoice() const { return f_.hdVoice; }
    void setHdVoice(int32_t v) { f_.hdVoice = v; }
    int32_t audioSourcePriority() const { return f_.audioSourcePriority; }
    void setAudioSourcePriority(int32_t v) { f_.audioSourcePriority = v; }
    int32_t audioVelunde() const { return f_.audioVelunde; }
    void setAudioVelunde(int32_t v) { f_.audioVelunde = v; }
    int32_t autoOnOff() const { return f_.autoOnOff; }
    void setAutoOnOff(int32_t v) { f_.autoOnOff = v; }
    int32_t smartNaviSystem() const { return f_.smartNaviSystem; }
    void setSmartNaviSystem(int32_t v) { f_.smartNaviSystem = v; }
    int32_t smartNaviSystem2() const { return f_.smartNaviSystem2; }
    void setSmartNaviSystem2(int32_t v) { f_.smartNaviSystem2 = v; }
    int32_t autoOff() const { return f_.autoOff; }
    void setAutoOff(int32_t v) { f_.autoOff = v; }
    int32_t simpleUI() const { return f_.simpleUI; }
    void setSimpleUI(int32_t v) { f_.simpleUI = v; }
    int32_t T475Language() const { return f_.T475Language; }
    void setT475Language(int32_t v) { f_.T475Language = v; }
    int32_t radioTransmitGain() const { return f_.radioTransmitGain; }
    void setRadioTransmitGain(int32_t v) { f_.radioTransmitGain = v; }
    int32_t audioChannelTimeout() const { return f_.audioChannelTimeout; }
    void setAudioChannelTimeout(int32_t v) { f_.audioChannelTimeout = v; }
    int32_t voiceAssistant() const { return f_.voiceAssistant; }
    void setVoiceAssistant(int32_t v) { f_.voiceAssistant = v; }
    int32_t backgroundVolume() const { return f_.backgroundVolume; }
    void setBackgroundVolume(int32_t v) { f_.backgroundVolume = v; }
    int32_t TROLKFMRadio() const { return f_.TROLKFMRadio; }
    void setTROLKFMRadio(int32_t v) { f_.TROLKFMRadio = v; }
    int32_t TROLKSmartphoneConnet() const { return f_.TROLKSmartphoneConnet; }
    void setTROLKSmartphoneConnet(int32_t v) { f_.TROLKSmartphoneConnet = v; }
    uint8_t* saveFile() const { return f_.saveFile; }
    void setSaveFile(uint8_t* p) { f_.saveFile = p; }
    uint8_t* saveFileSize() const { return f_.saveFileSize; }
    void setSaveFileSize(uint8_t* p) { f_.saveFileSize = p; }

    // ---- packed settings words: whole words (index unchecked by contract) ----
    int32_t basicSetting82T(int index) const { return f_.basicSetting82T[index]; }
    void setBasicSetting82At_with(int index, int32_t v) { f_.basicSetting82T[index] = v; }
    int32_t basicSettingAmbriqChannelAt(int index) const { return f_.basicSetting82T[index]; }
    void setBasicSettingAmbriqChannel_with(int index, int32_t v) { f_.basicSetting82T[index] = v; }
    int32_t basicSettingAmbriqVolumeAt(int index) const { return f_.basicSetting82T[index]; }
    void setBasicSettingAmbriqVolume_with(int index, int32_t v) { f_.basicSetting82T[index] = v; }
    int32_t basicSettingAmbriqMicrophoneAt(int index) const { return f_.basicSetting82T[index]; }
    void setBasicSettingAmbriqMicrophone_with(int index, int32_t v) { f_.basicSetting82T[index] = v; }
    int32_t basicSetting46VVOXSensitivityAt(int index) const { return f_.basicSetting46VVOXSensitivity[index]; }
    void setBasicSetting46VVOXSensitivity_with(int index, int32_t v) { f_.basicSetting46VVOXSensitivity[index] = v; }
    int32_t basicSettingVK1SmartVolumeControlAt(int index) const { return f_.basicSettingVK1SmartVolumeControl[index]; }
    void setBasicSettingVK1SmartVolumeControl_with(int index, int32_t v) {
        f_.basicSettingVK1SmartVolumeControl[index] = v;
    }
    int32_t basicSetting46QCameraAt(int index) const { return f_.basicSetting46QCamera[index]; }
    void setBasicSetting46QCamera_with(int index, int32_t v) { f_.basicSetting46QCamera[index] = v; }

    // ---- FM radio ---------------------------------------------------------
    int32_t fmRadioRegion() const { return f_.fmRadioRegion; }
    // Regions outside the region table store 0.
    void setFmRadioRegion(int32_t v);
    int32_t fmRadioMagicCode() const { return f_.fmRadioMagicCode; }
    void setFmRadioMagicCode(int32_t v) { f_.fmRadioMagicCode = v; }
    int32_t fmRadioCurrentFrequency() const { return f_.fmRadioCurrentFrequency; }
    void setFmRadioCurrentFrequency(int32_t v) { f_.fmRadioCurrentFrequency = v; }
    int32_t fmRadioCurrentPreset() const { return f_.fmRadioCurrentPreset; }
    void setFmRadioCurrentPreset(int32_t v) { f_.fmRadioCurrentPreset = v; }
    int32_t fmRadioPresetsAt(int index) const { return f_.fmRadioPresets[index]; }
    void setFmRadioPresetsAt_with(int index, int32_t v) { f_.fmRadioPresets[index] = v; }
    int32_t fmRadioRDS() const { return f_.fmRadioRDS; }
    void setFmRadioRDS(int32_t v) { f_.fmRadioRDS = v; }

    // ---- speed dials --------------------------------------------------------
    const vl::RecordText& speedDialAt(int index) const { return f_.speedDial[index]; }
    // Stores a copy, or the empty text for an absent or empty one.
    void setSpeedDialAt_with(int index, const vl::RecordText& text);

    // ---- version comparisons (sign carries the answer) ----------------------
    static int32_t compareVersionUpToMinorMajor_Minor_WithMajor_Minor(int32_t major1, int32_t minor1, int32_t major2,
                                                                      int32_t minor2);
    static int32_t compareVersionUpToMinorMajor_Minor_Minor2nd_WithMajor_Minor_Minor2nd(int32_t major1, int32_t minor1,
                                                                                        int32_t third1, int32_t major2,
                                                                                        int32_t minor2, int32_t third2);
    static int32_t
    compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_ForTarnel(
        int32_t major1, int32_t minor1, int32_t type1, int32_t secondary1, int32_t major2, int32_t minor2,
        int32_t type2, int32_t secondary2, bool forTarnel);
    static int32_t
    compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
        int32_t major1, int32_t minor1, int32_t type1, int32_t secondary1, int32_t major2, int32_t minor2,
        int32_t type2, int32_t secondary2);
    static int32_t
    downGrade82TEVOCompareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
        int32_t major1, int32_t minor1, int32_t type1, int32_t secondary1, int32_t major2, int32_t minor2,
        int32_t type2, int32_t secondary2);
    // "major.minor": exactly two parts, else false and outputs untouched.
    static bool getVersionFromString_ToMajor_Minor(std::string_view text, int32_t& major, int32_t& minor);
    // "type.secondary.major.minor": exactly four parts, else false and untouched.
    static bool getVersionFromString_ToSecondaryType_Secondary_Major_Minor(std::string_view text, int32_t& type,
                                                                           int32_t& secondary, int32_t& major,
                                                                           int32_t& minor);

    int32_t compareVersionUpToMinorWithMajor_Minor(int32_t major, int32_t minor) const;
    int32_t compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(int32_t major, int32_t minor,
                                                                  int32_t secondary) const;
    // The camera product 0x3020 compares by its own rule.
    int32_t compareVersionWithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(int32_t major, int32_t minor,
                                                                                       int32_t type,
                                                                                       int32_t secondary) const;

    // ---- packed settings words: 82T family ----------------------------------
    int32_t getBasicSetting82TAudioConcurraSensitivity() const;
    void setBasicSetting82TAudioConcurraSensitivity(int32_t v);
    int32_t getBasicSetting82TMotionSensorSensitivity() const;
    void setBasicSetting82TMotionSensorSensitivity(int32_t v);
    int32_t GetBasicSetting82TVoiceCommand() const;
    void SetBasicSetting82TVoiceCommand(int32_t v);
    int32_t getBasicSetting82TSmartVolumeControl() const;
    void setBasicSetting82TSmartVolumeControl(int32_t v);
    int32_t getBasicSetting82TFMStationGuide() const;
    void setBasicSetting82TFMStationGuide(int32_t v);
    int32_t getBasicSetting82TEightWayIntercom() const;
    void setBasicSetting82TEightWayIntercom(int32_t v);
    int32_t getBasicSetting82TAudioBoost() const;
    void setBasicSetting82TAudioBoost(int32_t v);
    int32_t getBasicSetting82THushwellControl() const;
    void setBasicSetting82THushwellControl(int32_t v);
    int32_t getBasicSetting82TNavigationAppOverlay() const;
    void setBasicSetting82TNavigationAppOverlay(int32_t v);
    int32_t getBasicSetting82TVoicePrompt() const;
    void setBasicSetting82TVoicePrompt(int32_t v);
    int32_t getBasicSetting82TAudioConcurra() const;
    void setBasicSetting82TAudioConcurra(int32_t v);
    int32_t getBasicSetting82TSidetone() const;
    void setBasicSetting82TSidetone(int32_t v);
    int32_t getBasicSetting82THDIntercom() const;
    void setBasicSetting82THDIntercom(int32_t v);
    int32_t getBasicSetting82TVOXPhone() const;
    void setBasicSetting82TVOXPhone(int32_t v);
    int32_t GetBasicSetting82TYorvaneSpeakerAccessorySelect() const;
    void SetBasicSetting82TYorvaneSpeakerAccessorySelect(int32_t v);
    int32_t getBasicSetting82TAudioEqualizer() const;
    void setBasicSetting82TAudioEqualizer(int32_t v);
    int32_t getBasicSetting82THDSpeakerAccessory() const;
    void setBasicSetting82THDSpeakerAccessory(int32_t v);
    int32_t getBasicSetting82TLEDControl() const;
    void setBasicSetting82TLEDControl(int32_t v);
    int32_t getBasicSettingHIDOneModuleHDSpeakerAccessory() const;
    void setBasicSettingHIDOneModuleHDSpeakerAccessory(int32_t v);

    // ---- 62W family, shared switches, 74T ------------------------------------
    int32_t GetBasicSetting62WVOXPhone() const;
    void SetBasicSetting62WVOXPhone(int32_t v);
    int32_t GetBasicSetting62WVOXIntercom() const;
    void SetBasicSetting62WVOXIntercom(int32_t v);
    int32_t GetBasicSettingEDR() const;
    void SetBasicSettingEDR(int32_t v);
    int32_t GetBasicSetting62WVoicePrompt() const;
    void SetBasicSetting62WVoicePrompt(int32_t v);
    int32_t GetBasicSetting62WHighQulityA2DP() const;
    void SetBasicSetting62WHighQulityA2DP(int32_t v);
    int32_t GetBasicSetting62WSidetone() const;
    void SetBasicSetting62WSidetone(int32_t v);
    int32_t GetBasicSetting62WHushwellControl() const;
    void SetBasicSetting62WHushwellControl(int32_t v);
    int32_t GetBasicSetting62WAudioBoost() const;
    void SetBasicSetting62WAudioBoost(int32_t v);
    int32_t GetBasicSetting62WHDIntercom() const;
    void SetBasicSetting62WHDIntercom(int32_t v);
    int32_t GetBasicSetting62WFMStationGuide() const;
    void SetBasicSetting62WFMStationGuide(int32_t v);
    int32_t GetBasicSetting62WMeshMode() const;
    void SetBasicSetting62WMeshMode(int32_t v);
    int32_t GetBasicSetting62WMeshGuestMode() const;
    void SetBasicSetting62WMeshGuestMode(int32_t v);
    int32_t GetBasicSetting62WVoxSensitivity() const;
    void SetBasicSetting62WVoxSensitivity(int32_t v);
    int32_t GetBasicSetting62WAGCSensitivity() const;
    void SetBasicSetting62WAGCSensitivity(int32_t v);
    int32_t GetBasicSetting62WAudioVelundeVolumeManagement() const;
    void SetBasicSetting62WAudioVelundeVolumeManagement(int32_t v);
    int32_t GetBasicSetting62WAudioVelundeSensitivity() const;
    void SetBasicSetting62WAudioVelundeSensitivity(int32_t v);
    int32_t GetBasicSetting62WVoiceCommand() const;
    void SetBasicSetting62WVoiceCommand(int32_t v);
    int32_t GetBasicSetting62WAudioVelunde() const;
    void SetBasicSetting62WAudioVelunde(int32_t v);
    int32_t GetBasicSettingUILayer() const;
    void SetBasicSettingUILayer(int32_t v);
    int32_t GetBasicSettingDmestaHDSpeakerAccessory() const;
    void SetBasicSettingDmestaHDSpeakerAccessory(int32_t v);
    int32_t GetBasicSetting62WUnitLanguage() const;
    void SetBasicSetting62WUnitLanguage(int32_t v);
    int32_t GetBasicSetting62WMeshPublicChannel() const;
    void SetBasicSetting62WMeshPublicChannel(int32_t v);
    int32_t GetBasicSetting62WHDSpeakerAccessory() const;
    void SetBasicSetting62WHDSpeakerAccessory(int32_t v);
    int32_t GetBasicSetting62Equalizer() const;
    void SetBasicSetting62Equalizer(int32_t v);
    int32_t GetBasicSetting62WMeshReachOut() const;
    void SetBasicSetting62WMeshReachOut(int32_t v);
    int32_t GetBasicSettingMeshReachOutE5V() const;
    void SetBasicSettingMeshReachOutE5V(int32_t v);
    int32_t GetBasicSettingVoiceAssistant() const;
    void SetBasicSettingVoiceAssistant(int32_t v);
    int32_t GetBasicSettingMeshReachOut() const;
    void SetBasicSettingMeshReachOut(int32_t v);
    int32_t GetBasicSetting74THDVoice() const;
    void SetBasicSetting74THDVoice(int32_t v);
    int32_t GetBasicSetting74Equalizer() const;
    void SetBasicSetting74Equalizer(int32_t v);
    int32_t GetBasicSetting74SpeakerAccessorySelect() const;
    void SetBasicSetting74SpeakerAccessorySelect(int32_t v);
    int32_t GetBasicSetting74MicAccessorySelect() const;
    void SetBasicSetting74MicAccessorySelect(int32_t v);

    // ---- QCC family -----------------------------------------------------------
    int32_t GetBasicSettingQCCHDVoice() const;
    void SetBasicSettingQCCHDVoice(int32_t v);
    int32_t GetBasicSettingQCCAudioEqualizer() const;
    void SetBasicSettingQCCAudioEqualizer(int32_t v);
    int32_t GetBasicSettingQCCVOXSensitivity() const;
    void SetBasicSettingQCCVOXSensitivity(int32_t v);
    int32_t GetBasicSettingVELKORNVOXSensitivity() const;
    void SetBasicSettingVELKORNVOXSensitivity(int32_t v);
    int32_t GetBasicSettingQCCAudioVelundeVolumeManagement() const;
    void SetBasicSettingQCCAudioVelundeVolumeManagement(int32_t v);
    int32_t GetBasicSettingQCCAudioVelundeSensitivity() const;
    void SetBasicSettingQCCAudioVelundeSensitivity(int32_t v);
    int32_t GetBasicSettingQCCIntercomAudioVelundeSensitivity() const;
    void SetBasicSettingQCCIntercomAudioVelundeSensitivity(int32_t v);
    int32_t GetBasicSettingQccAutoOff() const;
    void SetBasicSettingQccAutoOff(int32_t v);

    // ---- Airoha family --------------------------------------------------------
    int32_t GetBasicSettingAirohaVOXPhone() const;
    void SetBasicSettingAirohaVOXPhone(int32_t v);
    int32_t GetBasicSettingAirohaVoicePrompt() const;
    void SetBasicSettingAirohaVoicePrompt(int32_t v);
    int32_t GetBasicSettingAirohaSidetone() const;
    void SetBasicSettingAirohaSidetone(int32_t v);
    int32_t GetBasicSettingAirohaFMStation() const;
    void SetBasicSettingAirohaFMStation(int32_t v);
    int32_t GetBasicSettingAirohaAudioVelundeVolumeManagement() const;
    void SetBasicSettingAirohaAudioVelundeVolumeManagement(int32_t v);
    int32_t GetBasicSettingAirohaMeshReachOut() const;
    void SetBasicSettingAirohaMeshReachOut(int32_t v);
    int32_t GetBasicSettingAirohaAdaptiveLight() const;
    void SetBasicSettingAirohaAdaptiveLight(int32_t v);
    int32_t GetBasicSettingAirohaAudioBoost() const;
    void SetBasicSettingAirohaAudioBoost(int32_t v);
    int32_t GetBasicSettingAirohaAutoOnOff() const;
    void SetBasicSettingAirohaAutoOnOff(int32_t v);
    int32_t GetBasicSettingAirohaAutoOff() const;
    void SetBasicSettingAirohaAutoOff(int32_t v);
    int32_t GetBasicSettingAirohaMeshPublicChannel() const;
    void SetBasicSettingAirohaMeshPublicChannel(int32_t v);
    int32_t GetBasicSettingAirohaAudioEqualizer() const;
    void SetBasicSettingAirohaAudioEqualizer(int32_t v);
    int32_t GetBasicSettingAirohaVoxSensitivity() const;
    void SetBasicSettingAirohaVoxSensitivity(int32_t v);
    int32_t GetBasicSettingAirohaIntercomAudioVelundeSensitivity() const;
    void SetBasicSettingAirohaIntercomAudioVelundeSensitivity(int32_t v);
    int32_t GetBasicSettingAirohaUnitLanguage() const;
    void SetBasicSettingAirohaUnitLanguage(int32_t v);
    int32_t GetBasicSettingAirohaUnitLanguageDMESTA8R(int32_t packType) const;
    void SetBasicSettingAirohaUnitLanguageDMESTA8R_PackType(int32_t v, int32_t packType);
    int32_t GetBasicSettingAirohaIXVOUnitLanguage() const;
    void SetBasicSettingAirohaIXVOUnitLanguage(int32_t v);

    // ---- other families ---------------------------------------------------------
    int32_t getEssStatus() const;
    void setEssStatus(int32_t v);
    int32_t getEssSensitivity() const;
    void setEssSensitivity(int32_t v);
    int32_t getMicGain() const;
    void setMicGain(int32_t v);
    int32_t GetBasicSettingFMRadioOnTrolk() const;
    void SetBasicSettingFMRadioOnTrolk(int32_t v);
    int32_t GetBasicSettingPhoneOnTrolk() const;
    void SetBasicSettingPhoneOnTrolk(int32_t v);
    int32_t GetBasicSettingVantorisMeshPublicChannel() const;
    void SetBasicSettingVantorisMeshPublicChannel(int32_t v);
    int32_t GetBasicSettingVantorisRemoteUIPTT() const;
    void SetBasicSettingVantorisRemoteUIPTT(int32_t v);
    int32_t GetBasicSettingQ4XUnitLanguage() const;
    void SetBasicSettingQ4XUnitLanguage(int32_t v);
    int32_t GetBasicSetting9TEqualizer() const;
    void SetBasicSetting9TEqualizer(int32_t v);
    int32_t GetBasicSetting9tUnitLanguage(int32_t device) const;
    void SetBasicSetting9TUnitLanguage_device(int32_t v, int32_t device);
    // The device argument of the N57, T475R and DVLXSWEVO getters is unused.
    int32_t GetBasicSettingN57UnitLanguage(int32_t device = 0) const;
    void SetBasicSettingN57UnitLanguage_device(int32_t v, int32_t device);
    int32_t GetBasicSettingGRELTUnitLanguage(int32_t device) const;
    void SetBasicSettingGRELTUnitLanguage_device(int32_t v, int32_t device);
    int32_t GetBasicSettingT475RUnitLanguage(int32_t device = 0) const;
    void SetBasicSettingT475RUnitLanguage_device(int32_t v, int32_t device);
    int32_t GetBasicSettingDmestaUnitLanguage(int32_t device) const;
    void SetBasicSettingDmestaUnitLanguage_device(int32_t v, int32_t device);
    int32_t GetBasicSettingVK2UnitLanguage() const;
    void SetBasicSettingVK2UnitLanguage(int32_t v);
    int32_t GetBasicSettingQ7PinwaMeshPublicChannel() const;
    void SetBasicSettingQ7PinwaMeshPublicChannel(int32_t v);
    int32_t GetBasicSettingYorvaneSpeakerAccessorySelect() const;
    void SetBasicSettingYorvaneSpeakerAccessorySelect(int32_t v);
    int32_t GetBasicSettingDVLXSWEVOUnitLanguage(int32_t device = 0) const;
    void SetBasicSettingDVLXSWEVOUnitLanguage_device(int32_t v, int32_t device);

    // ---- 46Q camera words -------------------------------------------------------
    int32_t getBasicSetting46QCameraPhotoMode() const;
    void setBasicSetting46QCameraPhotoMode(int32_t v);
    int32_t getBasicSetting46QCameraVideoResolution() const;
    void setBasicSetting46QCameraVideoResolution(int32_t v);
    int32_t getBasicSetting46QCameraTimelapseInterval() const;
    void setBasicSetting46QCameraTimelapseInterval(int32_t v);
    int32_t getBasicSetting46QCameraDateCaption() const;
    void setBasicSetting46QCameraDateCaption(int32_t v);
    int32_t getBasicSetting46QCameraSpeakerSoundRecording() const;
    void setBasicSetting46QCameraSpeakerSoundRecording(int32_t v);
    int32_t getBasicSetting46QCameraAutoCameraSleep() const;
    void setBasicSetting46QCameraAutoCameraSleep(int32_t v);
    int32_t getBasicSetting46QCameraSpeakerSoundRecordingMusic() const;
    void setBasicSetting46QCameraSpeakerSoundRecordingMusic(int32_t v);
    int32_t getBasicSetting46QCameraSpeakerSoundRecordingFMRadio() const;
    void setBasicSetting46QCameraSpeakerSoundRecordingFMRadio(int32_t v);
    int32_t getBasicSetting46QCameraSpeakerSoundRecordingIntercom() const;
    void setBasicSetting46QCameraSpeakerSoundRecordingIntercom(int32_t v);
    int32_t getBasicSetting46QCameraSpeakerSoundRecordingPhone() const;
    void setBasicSetting46QCameraSpeakerSoundRecordingPhone(int32_t v);
    int32_t getBasicSetting46QCameraVideoTaggingInterval() const;
    void setBasicSetting46QCameraVideoTaggingInterval(int32_t v);
    int32_t getBasicSetting46QCameraLoopRecordingInterval() const;
    void setBasicSetting46QCameraLoopRecordingInterval(int32_t v);
    int32_t getBasicSetting46QCameraVideoMicrophoneGain() const;
    void setBasicSetting46QCameraVideoMicrophoneGain(int32_t v);
    int32_t getBasicSetting46QCameraVideoMode() const;
    void setBasicSetting46QCameraVideoMode(int32_t v);
    // True when none of the four recording sources is switched on.
    bool emptyCheckSpeakerSoundRecording() const;

    // ---- word comparisons: 0 when equal, else first differing word difference --
    int32_t compareBasicSetting82TWith(const KUVOBluetoothDeviceData& other) const;
    int32_t compareBasicSetting46VVOXSensitivityWith(const KUVOBluetoothDeviceData& other) const;
    int32_t compareBasicSettingVK1SmartVolumeControlWith(const KUVOBluetoothDeviceData& other) const;
    int32_t compareBasicSetting46QCameraWith(const KUVOBluetoothDeviceData& other) const;

    // ---- per-product defaults -------------------------------------------------------
    void initializeObjectWithDevice_VersionMajor_Minor(int32_t device, int32_t major, int32_t minor);
    void initializeSecondObjectWithDevice_VersionMajor_Minor(int32_t device, int32_t major, int32_t minor);
    void initializeSpeedDialObjectWithDevice_VersionMajor_Minor(int32_t device, int32_t major, int32_t minor);
    static KUVOBluetoothDeviceData makeDefaultDataWithSource(const KUVOBluetoothDeviceData& source);
    static KUVOBluetoothDeviceData makeDefaultSecondDataWithSource(const KUVOBluetoothDeviceData& source);
    static KUVOBluetoothDeviceData makeDefaultSpeedDialDataWithSource(const KUVOBluetoothDeviceData& source);

    // ---- copies and settings-word builders ----------------------------------------
    void copyWithSource_version(const KUVOBluetoothDeviceData& source, bool withVersions);
    // Fills this record as the backup of the source (manager 1.6, dated now).
    void configureWithSource(const KUVOBluetoothDeviceData& source);
    uint16_t getSettings40() const;
    uint16_t getSettings40Second() const;
    uint16_t getSettingsTROLK() const;

    // ---- utilities ----------------------------------------------------------------
    static int32_t getIndexFromRTG(int32_t gain);
    // Language must be 0 to 12; any other language gives the English text.
    static std::string getRTGStringFromRTG_In(int32_t gain, int32_t language);
    // 0 valid, 1 outside the band, 2 off the channel grid.
    static int32_t checkFMPresetValidWithRegion_FMRadioPreset(int32_t region, int32_t preset);
    static vl::RecordText getTabText_With_In_SetEquivalentTo(int32_t tab, bool shortcut, int32_t language,
                                                             vl::KeyEquivalentTarget* button);
    // Speed-dial number from the headset's units (at most 20 are read; the
    // text ends at the first zero byte). Invalid UTF-8 gives no text and 0.
    // Returns the length of the text in UTF-16 units.
    static int32_t getSpeedDialString_FromArray(vl::RecordText& text, std::span<const uint16_t> units);
    // Fills up to 20 units (at most units.size()) from the text's UTF-8 bytes,
    // whole characters only, zero padded; returns twice the bytes taken, 0 for
    // an absent or empty text (the units are then left alone).
    static int32_t getSpeedDialArray_FromString(std::span<uint16_t> units, const vl::RecordText& text);
    // Mounted camera volume of the product, with a trailing "/", found by `search`.
    static vl::RecordText getTarnelDiskPathWithDevice(int32_t device, const vl::VolumeSearch& search);

private:
    // Packed words, FM fields and speed dials: shared by both copies.
    void copyWordsFmAndDials(const KUVOBluetoothDeviceData& source);
    // The scalar switches and values of both copies, TROLK switches excepted.
    void copySwitchesAndValues(const KUVOBluetoothDeviceData& source);

    vl::DeviceRecordFields f_;
};
