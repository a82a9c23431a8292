#include "core/restore_row_catalogue.h"

#include <algorithm>
#include <array>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

using Record = KUVOBluetoothDeviceData;
using R = RestoreValueRendering;

// ---- What each rendering names ----------------------------------------------------
constexpr std::int32_t kOnOff[] = {0, 1};
constexpr std::int32_t kZeroToTwo[] = {0, 1, 2};
constexpr std::int32_t kZeroToThree[] = {0, 1, 2, 3};
constexpr std::int32_t kOneToThree[] = {1, 2, 3};
constexpr std::int32_t kZeroToFour[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kZeroToTen[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::int32_t kZeroToThirteen[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr std::int32_t kLanguagesD[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
constexpr std::int32_t kChannels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// ---- Row kinds -------------------------------------------------------------------
constexpr RestoreRowValue kRowValues[] = {
    {"VP", &labels::VOXPhone, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.handsfreeVOX(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setHandsfreeVOX(v); }},
    {"VI", &labels::VOXIntercom, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.intercomVOX(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setIntercomVOX(v); }},
    {"VPR", &labels::VoicePrompt, R::kSwitch1Off,
     [](const Record& r, int32_t /*product*/) { return r.voicePrompt(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setVoicePrompt(v); }},
    {"HQ", &labels::HighQualityA2DP, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.bitpoolRate(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBitpoolRate(v); }},
    {"ST", &labels::Sidetone, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.sidetone(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setSidetone(v); }},
    {"HC", &labels::HushwellControl, R::kSwitch1Off,
     [](const Record& r, int32_t /*product*/) { return r.hushwellControl(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setHushwellControl(v); }},
    {"AB", &labels::AudioBoost, R::kSwitch1Off,
     [](const Record& r, int32_t /*product*/) { return r.audioBoost(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setAudioBoost(v); }},
    {"FS", &labels::FMStationGuide, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.fmStationGuide(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setFmStationGuide(v); }},
    {"HI", &labels::HDIntercom, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.hdIntercom(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setHdIntercom(v); }},
    {"HV", &labels::HDVoice, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.hdVoice(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setHdVoice(v); }},
    {"AC", &labels::AudioConcurra, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.audioVelunde(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setAudioVelunde(v); }},
    {"ACN", &labels::AudioConcurraPlain, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.audioVelunde(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setAudioVelunde(v); }},
    {"AV", &labels::AudioVelunde, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.audioVelunde(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setAudioVelunde(v); }},
    {"SP", &labels::AudioSourcePriority, R::kSource,
     [](const Record& r, int32_t /*product*/) { return r.audioSourcePriority(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setAudioSourcePriority(v); }},
    {"SN", &labels::SmartNaviSystem, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.smartNaviSystem(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setSmartNaviSystem(v); }},
    {"AO", &labels::AutoOnOff, R::kSwitch1Off,
     [](const Record& r, int32_t /*product*/) { return r.autoOnOff(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setAutoOnOff(v); }},
    {"AR", &labels::AutoStartRecording, R::kSwitch1Off,
     [](const Record& r, int32_t /*product*/) { return r.autoStartRecording(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setAutoStartRecording(v); }},
    {"8VP", &labels::VOXPhone, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TVOXPhone(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TVOXPhone(v); }},
    {"8ST", &labels::Sidetone, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TSidetone(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TSidetone(v); }},
    {"8MS", &labels::MotionSensorSensitivity, R::kMotion,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TMotionSensorSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TMotionSensorSensitivity(v); }},
    {"8AC", &labels::AudioConcurra, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TAudioConcurra(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TAudioConcurra(v); }},
    {"8IS", &labels::IntercomAudioVelundeSensitivity, R::kElevenMinusNum,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TAudioConcurraSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TAudioConcurraSensitivity(v); }},
    {"8NA", &labels::NavigationAppSupport, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TNavigationAppOverlay(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TNavigationAppOverlay(v); }},
    {"8VM", &labels::AudioVelundeVolumeManagement, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TNavigationAppOverlay(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TNavigationAppOverlay(v); }},
    {"8AB", &labels::AudioBoost, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TAudioBoost(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TAudioBoost(v); }},
    {"8SV", &labels::SmartVolumeControl, R::kLevel,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TSmartVolumeControl(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TSmartVolumeControl(v); }},
    {"8HI", &labels::HDIntercom, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82THDIntercom(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82THDIntercom(v); }},
    {"8EW", &labels::EightWayIntercom, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TEightWayIntercom(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TEightWayIntercom(v); }},
    {"8VPR", &labels::VoicePrompt, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TVoicePrompt(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TVoicePrompt(v); }},
    {"8FS", &labels::FMStationGuide, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TFMStationGuide(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TFMStationGuide(v); }},
    {"8HC", &labels::HushwellControl, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82THushwellControl(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82THushwellControl(v); }},
    {"8LED", &labels::WhiteLEDAlwaysOn, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TLEDControl(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting82TLEDControl(v); }},
    {"8VC", &labels::VoiceCommand, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting82TVoiceCommand(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting82TVoiceCommand(v); }},
    {"WVP", &labels::VOXPhone, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVOXPhone(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WVOXPhone(v); }},
    {"WVI", &labels::VOXIntercom, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVOXIntercom(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WVOXIntercom(v); }},
    {"WBA", &labels::BluetoothIntercomAudioConcurra, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioVelunde(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WAudioVelunde(v); }},
    {"WHI", &labels::HDIntercom, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WHDIntercom(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WHDIntercom(v); }},
    {"WVPR", &labels::VoicePrompt, R::kSwitch1Off,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVoicePrompt(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WVoicePrompt(v); }},
    {"WVA", &labels::VoiceAssistant, R::kSwitch1Off,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingVoiceAssistant(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingVoiceAssistant(v == 0 ? 1 : 0); }},
    {"WHQ", &labels::HighQualityA2DP, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WHighQulityA2DP(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WHighQulityA2DP(v); }},
    {"WST", &labels::Sidetone, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WSidetone(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WSidetone(v); }},
    {"WHC", &labels::HushwellControl, R::kSwitch1Off,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WHushwellControl(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WHushwellControl(v); }},
    {"WFS", &labels::FMStationGuide, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WFMStationGuide(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WFMStationGuide(v); }},
    {"WGM", &labels::GuestMode, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WMeshGuestMode(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WMeshGuestMode(v); }},
    {"WVS", &labels::VOXSensitivity, R::kNum,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVoxSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WVoxSensitivity(v); }},
    {"WSV", &labels::SmartVolumeControl, R::kLevel,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAGCSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WAGCSensitivity(v); }},
    {"WVM", &labels::AudioVelundeVolumeManagement, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioVelundeVolumeManagement(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WAudioVelundeVolumeManagement(v == 0 ? 1 : 0); }},
    {"WVM0", &labels::AudioVelundeVolumeManagement, R::kSwitch0On,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioVelundeVolumeManagement(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WAudioVelundeVolumeManagement(v == 0 ? 1 : 0); }},
    {"WIS", &labels::IntercomAudioVelundeSensitivity, R::kNum,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioVelundeSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WAudioVelundeSensitivity(v); }},
    {"WVC", &labels::VoiceCommand, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVoiceCommand(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WVoiceCommand(v); }},
    {"WAB", &labels::AudioBoost, R::kSwitch1Off,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioBoost(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WAudioBoost(v); }},
    {"WHS", &labels::HDSpeakerAccessory, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WHDSpeakerAccessory(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WHDSpeakerAccessory(v); }},
    {"WUL", &labels::UnitLanguage, R::kLangA,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WUnitLanguage(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WUnitLanguage(v); }},
    {"WHL", &labels::HeadsetLanguage, R::kLangA,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WUnitLanguage(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62WUnitLanguage(v); }},
    {"62EQ", &labels::AudioEqualizer, R::kEq,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62Equalizer(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting62Equalizer(v); }},
    {"74EQ", &labels::AudioEqualizer, R::kEq,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting74Equalizer(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting74Equalizer(v); }},
    {"74EQM", &labels::AudioEqualizer, R::kEqMusic,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting74Equalizer(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting74Equalizer(v); }},
    {"74HV", &labels::HDVoice, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting74THDVoice(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting74THDVoice(v); }},
    {"9EQ", &labels::AudioEqualizer, R::kEq,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting9TEqualizer(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting9TEqualizer(v); }},
    {"9EQM", &labels::AudioEqualizer, R::kEqMusic,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting9TEqualizer(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSetting9TEqualizer(v); }},
    {"9UL", &labels::UnitLanguage, R::kLangA,
     [](const Record& r, int32_t product) { return r.GetBasicSetting9tUnitLanguage(product); },
     [](Record& r, int32_t product, int32_t v) { r.SetBasicSetting9TUnitLanguage_device(v, product); }},
    {"9ULC", &labels::UnitLanguage, R::kLangC,
     [](const Record& r, int32_t product) { return r.GetBasicSetting9tUnitLanguage(product); },
     [](Record& r, int32_t product, int32_t v) { r.SetBasicSetting9TUnitLanguage_device(v, product); }},
    {"9HL", &labels::HeadsetLanguage, R::kLangA,
     [](const Record& r, int32_t product) { return r.GetBasicSetting9tUnitLanguage(product); },
     [](Record& r, int32_t product, int32_t v) { r.SetBasicSetting9TUnitLanguage_device(v, product); }},
    {"9HLN", &labels::HeadsetLanguage, R::kLangB,
     [](const Record& r, int32_t product) { return r.GetBasicSetting9tUnitLanguage(product); },
     [](Record& r, int32_t product, int32_t v) { r.SetBasicSetting9TUnitLanguage_device(v, product); }},
    {"Q4UL", &labels::UnitLanguage, R::kLangA,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQ4XUnitLanguage(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingQ4XUnitLanguage(v); }},
    {"K2UL", &labels::UnitLanguage, R::kLangD,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingVK2UnitLanguage(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingVK2UnitLanguage(v); }},
    {"DUL", &labels::UnitLanguage, R::kLangC,
     [](const Record& r, int32_t product) { return r.GetBasicSettingDmestaUnitLanguage(product); },
     [](Record& r, int32_t product, int32_t v) { r.SetBasicSettingDmestaUnitLanguage_device(v, product); }},
    {"DHS", &labels::HDSpeakerAccessory, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingDmestaHDSpeakerAccessory(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingDmestaHDSpeakerAccessory(v); }},
    {"UIL", &labels::AdvancedFeatures, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingUILayer(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingUILayer(v); }},
    {"OHS", &labels::HDSpeakerAccessory, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSettingHIDOneModuleHDSpeakerAccessory(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSettingHIDOneModuleHDSpeakerAccessory(v); }},
    {"QEQ", &labels::AudioEqualizer, R::kEq,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQCCAudioEqualizer(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingQCCAudioEqualizer(v); }},
    {"QVS", &labels::VOXSensitivity, R::kNumPlus1,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQCCVOXSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingQCCVOXSensitivity(v); }},
    {"QIS", &labels::IntercomAudioVelundeSensitivity, R::kNum,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQCCAudioVelundeSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingQCCAudioVelundeSensitivity(v); }},
    {"QVM", &labels::AudioVelundeVolumeManagement, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQCCAudioVelundeVolumeManagement(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingQCCAudioVelundeVolumeManagement(v == 0 ? 1 : 0); }},
    {"AVP", &labels::VOXPhone, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaVOXPhone(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingAirohaVOXPhone(v); }},
    {"AVPR", &labels::VoicePrompt, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaVoicePrompt(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingAirohaVoicePrompt(v); }},
    {"AEQ", &labels::AudioEqualizer, R::kEq,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaAudioEqualizer(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingAirohaAudioEqualizer(v); }},
    {"AVS", &labels::VOXSensitivity, R::kNumPlus1,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaVoxSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingAirohaVoxSensitivity(v); }},
    {"AIS", &labels::IntercomAudioVelundeSensitivity, R::kNumPlus1,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaIntercomAudioVelundeSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingAirohaIntercomAudioVelundeSensitivity(v); }},
    {"AVM", &labels::AudioVelundeVolumeManagement, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaAudioVelundeVolumeManagement(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingAirohaAudioVelundeVolumeManagement(v); }},
    {"AFS", &labels::FMStationGuide, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaFMStation(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingAirohaFMStation(v); }},
    {"AHL", &labels::HeadsetLanguage, R::kLangA,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaUnitLanguage(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingAirohaUnitLanguage(v); }},
    {"AXL", &labels::HeadsetLanguage, R::kLangA,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaIXVOUnitLanguage(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingAirohaIXVOUnitLanguage(v); }},
    {"6VS", &labels::VOXSensitivity, R::kNum,
     [](const Record& r, int32_t /*product*/) { return r.basicSetting46VVOXSensitivityAt(0); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46VVOXSensitivity_with(0, v); }},
    {"6VSM", &labels::VOXSensitivity, R::kNumMinus1,
     [](const Record& r, int32_t /*product*/) { return r.basicSetting46VVOXSensitivityAt(0); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46VVOXSensitivity_with(0, v); }},
    {"KSV", &labels::SmartVolumeControl, R::kLevel,
     [](const Record& r, int32_t /*product*/) { return r.basicSettingVK1SmartVolumeControlAt(0); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSettingVK1SmartVolumeControl_with(0, v); }},
    {"MCH", &labels::Channel, R::kNumPlus1,
     [](const Record& r, int32_t /*product*/) { return r.basicSettingAmbriqChannelAt(0); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSettingAmbriqChannel_with(0, v); }},
    {"MVO", &labels::Volume, R::kNumMinus7,
     [](const Record& r, int32_t /*product*/) { return r.basicSettingAmbriqVolumeAt(0); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSettingAmbriqVolume_with(0, v); }},
    {"PCH", &labels::ChannelSetting, R::kChannel,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQ7PinwaMeshPublicChannel(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingQ7PinwaMeshPublicChannel(v); }},
    {"VCH", &labels::ChannelSelect, R::kNumPlus1,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingVantorisMeshPublicChannel(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingVantorisMeshPublicChannel(v); }},
    {"VPT", &labels::RemoteUIRTT, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingVantorisRemoteUIPTT(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.SetBasicSettingVantorisRemoteUIPTT(v == 0 ? 1 : 0); }},
    {"TFM", &labels::FMRadio, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.TROLKFMRadio(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setTROLKFMRadio(v); }},
    {"TSC", &labels::SmartphoneConnection, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.TROLKSmartphoneConnet(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setTROLKSmartphoneConnet(v); }},
    {"ESC", &labels::ESSConfiguration, R::kEssMode,
     [](const Record& r, int32_t /*product*/) { return r.getEssStatus(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setEssStatus(v); }},
    {"ESL", &labels::ESSSensitivity, R::kEssLevel,
     [](const Record& r, int32_t /*product*/) { return r.getEssSensitivity(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setEssSensitivity(v); }},
    {"CPM", &labels::PhotoMode, R::kPhoto,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraPhotoMode(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraPhotoMode(v); }},
    {"CVM", &labels::VideoMode, R::kVideoMode,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraVideoMode(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraVideoMode(v); }},
    {"CVR", &labels::VideoResolution, R::kResolution,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraVideoResolution(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraVideoResolution(v); }},
    {"CTI", &labels::TimelapseInterval, R::kTimelapse,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraTimelapseInterval(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraTimelapseInterval(v); }},
    {"CVT", &labels::VideoTaggingInterval, R::kInterval,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraVideoTaggingInterval(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraVideoTaggingInterval(v); }},
    {"CLR", &labels::LoopRecordingMode, R::kInterval,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraLoopRecordingInterval(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraLoopRecordingInterval(v); }},
    {"CMG", &labels::VideoMicrophoneGain, R::kGain,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraVideoMicrophoneGain(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraVideoMicrophoneGain(v); }},
    {"CDC", &labels::DateCaption, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraDateCaption(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraDateCaption(v); }},
    {"CSR", &labels::SpeakerSoundRecording, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecording(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraSpeakerSoundRecording(v); }},
    {"CSM", &labels::RecordingSourceMusic, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecordingMusic(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraSpeakerSoundRecordingMusic(v); }},
    {"CSF", &labels::RecordingSourceFMRadio, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecordingFMRadio(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraSpeakerSoundRecordingFMRadio(v); }},
    {"CSI", &labels::RecordingSourceIntercom, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecordingIntercom(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraSpeakerSoundRecordingIntercom(v); }},
    {"CSP", &labels::RecordingSourcePhone, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecordingPhone(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraSpeakerSoundRecordingPhone(v); }},
    {"CAS", &labels::AutoCameraSleep, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraAutoCameraSleep(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setBasicSetting46QCameraAutoCameraSleep(v); }},
    {"AOF", &labels::AutoOff, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.autoOff(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setAutoOff(v); }},
    {"SUI", &labels::SimpleMode, R::kSwitch,
     [](const Record& r, int32_t /*product*/) { return r.simpleUI(); },
     [](Record& r, int32_t /*product*/, int32_t v) { r.setSimpleUI(v); }},
};

// ---- Product lines -------------------------------------------------------------
// Product codes (hexadecimal, comma separated) and row codes (space separated)
// are kept as text so each line reads like the product table it comes from; the
// lines are parsed once and the parse is checked by the tests.
struct LineText {
    std::string_view products;
    RestoreVersionRange versions;
    RestoreFmCondition fm;
    int count;
    std::string_view rows;
};

constexpr RestoreVersionRange kAnyVersion{};
constexpr RestoreVersionRange below(int major, int minor) { return {{}, {major, minor}}; }
constexpr RestoreVersionRange from(int major, int minor) { return {{major, minor}, {}}; }
constexpr RestoreVersionRange between(int fromMajor, int fromMinor, int belowMajor, int belowMinor) {
    return {{fromMajor, fromMinor}, {belowMajor, belowMinor}};
}
using Fm = RestoreFmCondition;

constexpr LineText kLines[] = {
    {"0x2030, 0x4310, 0x4330, 0x4510, 0x4530", kAnyVersion, Fm::kAny, 13, "8AC 8IS 8VM 8AB 8SV 8VP 8HI 8EW 8VPR 8FS 8ST 8HC 8VC"},
    {"0x3030, 0x3040, 0x3060", kAnyVersion, Fm::kAny, 3, "VPR FS HC"},
    {"0x3032", below(1, 4), Fm::kShown, 3, "VPR FS HC"},
    {"0x3032", from(1, 4), Fm::kShown, 3, "VPR FS"},
    {"0x3032", below(1, 4), Fm::kHidden, 2, "VPR HC"},
    {"0x3032", from(1, 4), Fm::kHidden, 2, "VPR"},
    {"0x3050", below(1, 4), Fm::kShown, 3, "VPR FS HC"},
    {"0x3050", from(1, 4), Fm::kShown, 2, "VPR FS"},
    {"0x3050", below(1, 4), Fm::kHidden, 2, "VPR HC"},
    {"0x3050", from(1, 4), Fm::kHidden, 1, "VPR"},
    {"0x3070", kAnyVersion, Fm::kShown, 4, "9UL VPR FS ST"},
    {"0x3070", kAnyVersion, Fm::kHidden, 3, "9UL VPR ST"},
    {"0x3080", kAnyVersion, Fm::kAny, 3, "9UL VPR ST"},
    {"0x3085", kAnyVersion, Fm::kAny, 2, "9HL VPR"},
    {"0x3110", below(1, 1), Fm::kAny, 15, "WAB WVP WVI WHI WVPR WHQ WST WHC WFS WGM WVS WSV WVM WIS WVC"},
    {"0x3110", between(1, 1, 2, 1), Fm::kAny, 16, "WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WGM WVS WSV WVM WIS WVC"},
    {"0x3110", between(2, 1, 3, 0), Fm::kAny, 17, "WUL WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WGM WVS WSV WVM WIS WVC"},
    {"0x3110", between(3, 0, 3, 1), Fm::kAny, 16, "WUL WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WVS WSV WVM WIS WVC"},
    {"0x3110", from(3, 1), Fm::kAny, 18, "WUL WVP WVI WBA WHI WVPR WHQ WST WHC WFS WVS WSV WVM WIS WVC WAB WHS 62EQ"},
    {"0x3112", below(1, 1), Fm::kAny, 15, "WAB WVP WVI WHI WVPR WHQ WST WHC WFS WGM WVS WSV WVM WIS WVC"},
    {"0x3112", between(1, 1, 3, 0), Fm::kAny, 16, "WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WGM WVS WSV WVM WIS WVC"},
    {"0x3112", between(3, 0, 3, 1), Fm::kAny, 15, "WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WVS WSV WVM WIS WVC"},
    {"0x3112", from(3, 1), Fm::kAny, 17, "WVP WVI WBA WHI WVPR WHQ WST WHC WFS WVS WSV WVM WIS WVC WAB WHS 62EQ"},
    {"0x3114", below(1, 1), Fm::kAny, 15, "WAB WVP WVI WHI WVPR WHQ WST WHC WFS WGM WVS WSV WVM WIS WVC"},
    {"0x3114", between(1, 1, 3, 0), Fm::kAny, 16, "WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WGM WVS WSV WVM WIS WVC"},
    {"0x3114", from(3, 0), Fm::kAny, 15, "WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WVS WSV WVM WIS WVC"},
    {"0x3116", below(2, 0), Fm::kAny, 17, "WUL WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WGM WVS WSV WVM WIS WVC"},
    {"0x3116", from(2, 0), Fm::kAny, 16, "WUL WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WVS WSV WVM WIS WVC"},
    {"0x3118", kAnyVersion, Fm::kAny, 10, "WUL WAB WVP WHI WVPR WHC WFS WVS WVM WIS"},
    {"0x3124, 0x3126, 0x3144", kAnyVersion, Fm::kShown, 5, "WUL WVPR WST WFS WVC"},
    {"0x3124, 0x3126, 0x3144", kAnyVersion, Fm::kHidden, 4, "WUL WVPR WST WVC"},
    {"0x3128", kAnyVersion, Fm::kShown, 5, "PCH WVPR WST WHC WFS"},
    {"0x3128", kAnyVersion, Fm::kHidden, 4, "PCH WVPR WST WHC"},
    {"0x3132, 0x3134, 0x3148, 0x3154, 0x3210, 0x3212, 0x3214, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x3232, 0x3233, 0x3264, 0x3900", kAnyVersion, Fm::kAny, 18, "WHL 74EQM AB WVP WVI WBA WHI 74HV WVA WVPR WST WHC WFS WVS WSV WVM WIS"},
    {"0x3136", below(1, 2), Fm::kAny, 6, "WUL WVPR WST WFS WVM WIS"},
    {"0x3136", from(1, 2), Fm::kAny, 8, "WUL WVPR WST WFS WVM WIS"},
    {"0x3140", kAnyVersion, Fm::kAny, 16, "WUL WAB WVP WVI WBA WHI WVPR WHQ WST WHC WFS WVS WSV WVM WIS WVC"},
    {"0x3142, 0x3143", kAnyVersion, Fm::kAny, 7, "WUL WST WFS WVM0 WIS TFM TSC"},
    {"0x3146", kAnyVersion, Fm::kAny, 18, "WUL WVP WVI WBA WHI WVPR WHQ WST WHC WFS WVS WSV WVM WIS WVC WAB WHS 62EQ"},
    {"0x3150", kAnyVersion, Fm::kAny, 3, "Q4UL WVPR WFS"},
    {"0x3152", kAnyVersion, Fm::kAny, 4, "WUL WVPR WST WVC"},
    {"0x3156, 0x3240", kAnyVersion, Fm::kAny, 15, "WUL 74EQM WVP WVI WBA WHI 74HV WVPR WST WHC WFS WVS WSV WVM WIS"},
    {"0x3161", kAnyVersion, Fm::kAny, 3, "VCH Q4UL VPT"},
    {"0x3170", kAnyVersion, Fm::kAny, 18, "K2UL 74EQ WVP WVI WBA WHI 74HV WVPR WST WHC WFS WVS WSV WVM WIS"},
    {"0x3211", kAnyVersion, Fm::kAny, 14, "WHL 74EQM WVP WVI WBA WHI 74HV WVPR WST WHC WVS WSV WVM WIS"},
    {"0x3213", kAnyVersion, Fm::kAny, 15, "WHL 74EQM AB WVP WVI WBA WHI 74HV WVA WVPR WST WHC WFS WVS WSV WVM WIS"},
    {"0x3215", kAnyVersion, Fm::kAny, 16, "WHL 74EQM WVP WVI WBA WHI 74HV WVPR WST WHC WVS WSV WVM WIS"},
    {"0x321B", kAnyVersion, Fm::kAny, 11, "9EQ VP VI AC SP HV HI 9HL VPR"},
    {"0x321D, 0x5424, 0x5428, 0x5430, 0x5432, 0x5434, 0x5436", kAnyVersion, Fm::kAny, 14, "9UL AB VP VI AC SP HV HI 6VS KSV VPR FS ST HC"},
    {"0x3260", kAnyVersion, Fm::kAny, 18, "WHL 74EQ WVP WVI WBA WHI 74HV WVPR WST WHC WFS WVS WSV WVM WIS"},
    {"0x3300", kAnyVersion, Fm::kAny, 11, "9UL 9EQ VP VI AC SP HV HI VPR ST HC"},
    {"0x3310, 0x3330", kAnyVersion, Fm::kAny, 17, "DUL DHS 74EQ WVP WVI WBA WHI 74HV WVPR WST WHC WFS WVS WSV WVM WIS UIL"},
    {"0x3320", kAnyVersion, Fm::kAny, 16, "DUL 74EQ WVP WVI WBA WHI 74HV WVPR WST WHC WFS WVS WSV WVM WIS UIL"},
    {"0x3340", kAnyVersion, Fm::kAny, 11, "DHS 74EQ VP VI AC SP HV HI 9ULC VPR UIL"},
    {"0x3341", kAnyVersion, Fm::kAny, 10, "74EQ VP VI AC SP HV HI 9ULC VPR UIL"},
    {"0x3350", kAnyVersion, Fm::kAny, 7, "VP VI AC SP HV HI 9HL"},
    {"0x3360", kAnyVersion, Fm::kAny, 7, "VP VI AC SP HV HI 9HL"},
    {"0x3370, 0x3410, 0x3451", kAnyVersion, Fm::kAny, 9, "VP VI AC SP HV HI 9HL VPR FS"},
    {"0x3380, 0x4023, 0x4025, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5446, 0x5451, 0x5589, 0x5590, 0x5591, 0x5593, 0x5597, 0x6043, 0x6900, 0x6910", kAnyVersion, Fm::kAny, 9, "9EQ VP VI AC SP HV HI 9HL VPR"},
    {"0x3400", kAnyVersion, Fm::kAny, 6, "9EQ VP HV HI 9HL VPR"},
    {"0x3420, 0x3430", kAnyVersion, Fm::kAny, 9, "VP VI AC SP HV HI 9ULC VPR UIL"},
    {"0x3500", below(2, 2), Fm::kAny, 0, "MCH"},
    {"0x3500", from(2, 2), Fm::kAny, 1, "MCH"},
    {"0x3540", kAnyVersion, Fm::kAny, 1, "MCH"},
    {"0x3560", below(1, 1), Fm::kAny, 0, "MCH MVO"},
    {"0x3560", from(1, 1), Fm::kAny, 2, "MCH MVO"},
    {"0x3570", below(1, 1), Fm::kAny, 0, "MCH"},
    {"0x3570", from(1, 1), Fm::kAny, 1, "MCH"},
    {"0x3701", kAnyVersion, Fm::kAny, 8, "9EQ VP VI AC SP HV 9HL VPR"},
    {"0x3800", kAnyVersion, Fm::kAny, 6, "WUL WVPR WST WFS WVM WIS"},
    {"0x3802", kAnyVersion, Fm::kAny, 8, "WUL WVPR WST WFS WVM WIS"},
    {"0x4050, 0x5564", kAnyVersion, Fm::kAny, 1, "9UL"},
    {"0x4210", below(1, 1), Fm::kAny, 4, "8VP 8ST 8AC 8IS"},
    {"0x4210", between(1, 1, 1, 2), Fm::kAny, 6, "8VP 8ST 8MS 8AC 8IS 8NA"},
    {"0x4210", between(1, 2, 1, 5), Fm::kAny, 11, "8AC 8IS 8NA 8AB 8MS 8VP 8HI 8EW 8VPR 8ST 8HC"},
    {"0x4210", from(1, 5), Fm::kAny, 13, "8AC 8IS 8NA 8AB 8SV 8MS 8VP 8HI 8EW 8VPR 8FS 8ST 8HC"},
    {"0x4410, 0x4430", kAnyVersion, Fm::kAny, 12, "8AC 8IS 8VM 8AB 8SV 8HI 8EW 8VPR 8FS 8ST 8HC 8VC"},
    {"0x4610", kAnyVersion, Fm::kAny, 14, "8AC 8IS 8VM 8AB 8SV 8VP 8HI 8EW 8VPR 8FS 8ST 8HC 8VC 8LED"},
    {"0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6620, 0x6700", kAnyVersion, Fm::kAny, 4, ""},
    {"0x5345", kAnyVersion, Fm::kAny, 0, ""},
    {"0x5410", below(1, 1), Fm::kAny, 7, "AB KSV VP AV 6VS VPR ST"},
    {"0x5410", between(1, 1, 2, 0), Fm::kAny, 8, "AB KSV VP AV HV 6VS VPR ST"},
    {"0x5410", from(2, 0), Fm::kAny, 12, "AB KSV VP VI AV SP HV HI 6VS VPR ST HC"},
    {"0x5412, 0x5414", below(1, 1), Fm::kAny, 12, "AB KSV VP VI AV SP HI 6VS VPR FS ST HC"},
    {"0x5412, 0x5414", from(1, 1), Fm::kAny, 13, "AB KSV VP VI AV SP HV HI 6VS VPR FS ST HC"},
    {"0x5416", below(1, 1), Fm::kAny, 11, "AB KSV VP VI SP HI 6VS VPR FS ST HC"},
    {"0x5416", between(1, 1, 1, 2), Fm::kAny, 12, "AB KSV VP VI AV SP HI 6VS VPR FS ST HC"},
    {"0x5416", from(1, 2), Fm::kAny, 13, "AB KSV VP VI AV SP HV HI 6VS VPR FS ST HC"},
    {"0x5418, 0x5420", kAnyVersion, Fm::kAny, 13, "AB KSV VP VI AV SP HV HI 6VS VPR FS ST HC"},
    {"0x5426", kAnyVersion, Fm::kAny, 13, "AB VP VI AC SP HV HI 6VS KSV VPR FS ST HC"},
    {"0x5510", below(1, 1), Fm::kAny, 18, "AB VP VI VPR HQ ST HC CPM CVM CVR CTI CDC CSR CSM CSF CSI CSP CAS"},
    {"0x5510", between(1, 1, 2, 0), Fm::kAny, 18, "AB VP VI HI VPR HQ ST HC CPM CVM CVR CTI CVT CLR CMG CDC CSR CSM CSF CSI CSP CAS"},
    {"0x5510", between(2, 0, 2, 2), Fm::kAny, 22, "AB VP VI HI VPR HQ ST HC CPM CVM CVR CTI CVT CLR CMG CDC CSR CSM CSF CSI CSP CAS"},
    {"0x5510", between(2, 2, 3, 0), Fm::kAny, 23, "AB VP VI HI VPR FS HQ ST HC CPM CVM CVR CTI CVT CLR CMG CDC CSR CSM CSF CSI CSP CAS"},
    {"0x5510", from(3, 0), Fm::kAny, 25, "AB VP VI AC SP HV HI VPR FS ST HC CPM CVM CVR CTI CVT CLR CMG CDC CSR CSM CSF CSI CSP CAS"},
    {"0x5520", below(1, 1), Fm::kAny, 8, "AB VP VI 6VS VPR HQ ST HC"},
    {"0x5520", between(1, 1, 1, 3), Fm::kAny, 9, "AB VP VI HI 6VS VPR HQ ST HC"},
    {"0x5520", between(1, 3, 2, 0), Fm::kAny, 10, "AB VP VI HI 6VS VPR FS HQ ST HC"},
    {"0x5520", from(2, 0), Fm::kAny, 12, "AB VP VI AC SP HV HI 6VS VPR FS ST HC"},
    {"0x5522, 0x5536", kAnyVersion, Fm::kAny, 5, "AB VPR FS HQ HC"},
    {"0x5524", below(1, 1), Fm::kAny, 4, "AB VPR HQ HC"},
    {"0x5524", between(1, 1, 2, 0), Fm::kAny, 5, "AB VPR FS HQ HC"},
    {"0x5524", from(2, 0), Fm::kAny, 7, "AB AC SP HV VPR FS HC"},
    {"0x5526", below(2, 0), Fm::kAny, 10, "AB VP VI HI 6VS VPR FS HQ ST HC"},
    {"0x5526", from(2, 0), Fm::kAny, 12, "AB VP VI AC SP HV HI 6VS VPR FS ST HC"},
    {"0x5530", below(1, 4), Fm::kAny, 8, "AB VP VI HI VPR HQ ST HC"},
    {"0x5530", between(1, 4, 2, 0), Fm::kAny, 10, "AB VP VI HV HI VPR FS HQ ST HC"},
    {"0x5530", from(2, 0), Fm::kAny, 11, "AB VP VI AC SP HV HI VPR FS ST HC"},
    {"0x5532", kAnyVersion, Fm::kAny, 10, "AB VP VI HV HI VPR FS HQ ST HC"},
    {"0x5534, 0x5538", kAnyVersion, Fm::kAny, 12, "9EQ VP VI AC SP HV HI 9HL VPR FS ST HC"},
    {"0x5550", below(1, 2), Fm::kAny, 6, "AB HI VPR FS HQ HC"},
    {"0x5550", between(1, 2, 2, 0), Fm::kAny, 5, "AB VPR FS HQ HC"},
    {"0x5550", from(2, 0), Fm::kAny, 7, "AB AC SP HV VPR FS HC"},
    {"0x5552, 0x5553", kAnyVersion, Fm::kAny, 5, "9EQ HV VPR FS 9HL"},
    {"0x5560, 0x5562", kAnyVersion, Fm::kAny, 1, "FS"},
    {"0x5570", below(1, 4), Fm::kAny, 11, "AB VP VI AC SP HV HI VPR FS ST HC"},
    {"0x5570", from(1, 4), Fm::kAny, 13, "VP VI AC SP HV HI VPR FS ST HC AB OHS 9EQ"},
    {"0x5576", kAnyVersion, Fm::kAny, 12, "AR AB VP VI AC SP HV HI VPR FS ST HC"},
    {"0x5580", below(2, 0), Fm::kAny, 9, "AB VP VI HI VPR FS HQ ST HC"},
    {"0x5580", between(2, 0, 2, 6), Fm::kAny, 11, "AB VP VI AC SP HV HI VPR FS ST HC"},
    {"0x5580", from(2, 6), Fm::kAny, 13, "VP VI AC SP HV HI VPR FS ST HC AB OHS 9EQ"},
    {"0x5592, 0x5594", kAnyVersion, Fm::kAny, 8, "VP VI AC SP HV HI 9HL VPR"},
    {"0x5595, 0x5596, 0x5598", kAnyVersion, Fm::kAny, 8, "9EQ VP VI AC SP HV HI VPR"},
    {"0x5610, 0x5611, 0x5612, 0x5620, 0x5621", below(1, 1), Fm::kAny, 7, "AB VP VI VPR HQ ST HC"},
    {"0x5610, 0x5611, 0x5612, 0x5620, 0x5621", between(1, 1, 2, 0), Fm::kAny, 8, "AB VP VI HI VPR HQ ST HC"},
    {"0x5610, 0x5611, 0x5612, 0x5620, 0x5621", from(2, 0), Fm::kAny, 11, "AB VP VI AC SP HV HI VPR FS ST HC"},
    {"0x5622", below(1, 1), Fm::kAny, 8, "AB KSV VP VI HI VPR HQ HC"},
    {"0x5622", between(1, 1, 2, 0), Fm::kAny, 9, "AB KSV VP VI HI 6VS VPR HQ HC"},
    {"0x5622", from(2, 0), Fm::kAny, 12, "AB KSV VP VI AC SP HV HI 6VS VPR FS HC"},
    {"0x5623", below(1, 1), Fm::kAny, 8, "AB VP VI HI VPR HQ ST HC"},
    {"0x5623", between(1, 1, 2, 0), Fm::kAny, 9, "AB VP VI HI 6VS VPR HQ ST HC"},
    {"0x5623", from(2, 0), Fm::kAny, 11, "AB VP VI AC SP HV HI 6VS VPR ST HC"},
    {"0x5624", below(1, 1), Fm::kAny, 8, "AB KSV VP VI HI VPR HQ HC"},
    {"0x5624", between(1, 1, 2, 0), Fm::kAny, 9, "AB KSV VP VI HI 6VS VPR HQ HC"},
    {"0x5624", from(2, 0), Fm::kAny, 10, "AB KSV VP VI SP HV HI 6VS VPR HC"},
    {"0x5630, 0x5632", kAnyVersion, Fm::kAny, 4, "9EQM HV VPR 9HLN"},
    {"0x5710", below(1, 2), Fm::kAny, 8, "AB VP VI HI VPR HQ ST HC"},
    {"0x5710", from(1, 2), Fm::kAny, 9, "AB VP VI HI VPR FS HQ ST HC"},
    {"0x5720, 0x5722", kAnyVersion, Fm::kAny, 10, "AB VP VI HI 6VS VPR FS HQ ST HC"},
    {"0x5910, 0x5920", below(1, 1), Fm::kAny, 8, "AB VP VI HI VPR HQ ST HC"},
    {"0x5910, 0x5920", from(1, 1), Fm::kAny, 9, "AB VP VI HI VPR FS HQ ST HC"},
    {"0x6010, 0x6012", below(1, 2), Fm::kAny, 11, "AB VP VI HI 6VS VPR HQ ST HC ESC ESL"},
    {"0x6010, 0x6012", from(1, 2), Fm::kAny, 12, "SN AB VP VI HI 6VS VPR HQ ST HC ESC ESL"},
    {"0x6014, 0x6016", below(1, 2), Fm::kAny, 9, "AB VP VI HI 6VS VPR HQ ST HC"},
    {"0x6014, 0x6016", from(1, 2), Fm::kAny, 10, "SN AB VP VI HI 6VS VPR HQ ST HC"},
    {"0x6018", below(1, 1), Fm::kAny, 9, "AB VP VI HI 6VS VPR HQ ST HC"},
    {"0x6018", from(1, 1), Fm::kAny, 10, "SN AB VP VI HI 6VS VPR HQ ST HC"},
    {"0x6020, 0x6022, 0x6024", kAnyVersion, Fm::kAny, 6, "SN VP 6VS VPR ST HC"},
    {"0x6026", kAnyVersion, Fm::kAny, 10, "SN AB VP VI HI 6VS VPR HQ ST HC"},
    {"0x6028, 0x6030, 0x6032, 0x6036", kAnyVersion, Fm::kAny, 11, "ACN SN AO AB VP VI HI 6VS VPR ST HC"},
    {"0x6034", kAnyVersion, Fm::kAny, 13, "ACN SN AO AB VP VI HI 6VS VPR ST HC ESC ESL"},
    {"0x6038, 0x6039", kAnyVersion, Fm::kAny, 11, "AB HI ST HC SN AOF SUI VP 6VSM VPR 9HL"},
    {"0x6042", kAnyVersion, Fm::kAny, 10, "9EQ VP VI AC SP HV HI 9HL VPR"},
    {"0x6112", kAnyVersion, Fm::kAny, 12, "AB VP VI AC SP HV HI 6VS VPR FS ST HC"},
    {"0x6114", kAnyVersion, Fm::kAny, 8, ""},
    {"0x6210", below(2, 0), Fm::kAny, 8, "AB VP VI HI VPR FS HQ HC"},
    {"0x6210", from(2, 0), Fm::kAny, 10, "AB VP VI AC SP HV HI VPR FS HC"},
    {"0x6310", kAnyVersion, Fm::kAny, 2, "9UL VPR"},
    {"0x6320, 0x6330, 0x6335", kAnyVersion, Fm::kAny, 6, "9UL VP HV HI VPR HC"},
    {"0x6400", kAnyVersion, Fm::kAny, 11, "AB VP VI AC SP HV HI 6VS VPR FS HC"},
    {"0x6500, 0x6510", kAnyVersion, Fm::kAny, 7, "QEQ WVP 74HV WVPR WFS QVS QVM QIS"},
    {"0x6800, 0x6805, 0x6810, 0x6811, 0x6815, 0x6817, 0x6821, 0x6822, 0x6823, 0x6825, 0x6829, 0x6834, 0x6836, 0x6837, 0x683A, 0x6841, 0x6843, 0x6846, 0x6847, 0x6848, 0x6849, 0x684A, 0x684B, 0x684C, 0x684D, 0x6852, 0x6853, 0x6856", kAnyVersion, Fm::kAny, 7, "AHL AEQ AVP AVPR AVS AVM AIS"},
    {"0x6801, 0x6802, 0x6803, 0x6814, 0x6816, 0x6824, 0x6828, 0x6831, 0x6838, 0x6839, 0x6840, 0x6850, 0x6851, 0x6A01, 0x6A02, 0x6A03, 0x6A04, 0x6A05, 0x6A06, 0x6A07, 0x6A09, 0x6A0A, 0x6A0C, 0x6A0D, 0x6A0E, 0x6A0F, 0x6A10, 0x6A11, 0x6A13, 0x6A14, 0x6A15, 0x6A18, 0x6A19, 0x6A1D, 0x6A82, 0x6A83, 0x6A85, 0x6A86", kAnyVersion, Fm::kAny, 2, "AHL AVPR"},
    {"0x6804, 0x6812", kAnyVersion, Fm::kAny, 6, "AHL AVP AVPR AVS AVM AIS"},
    {"0x6806", kAnyVersion, Fm::kAny, 8, "AHL AEQ AVP AVPR AVS AVM AIS AFS"},
    {"0x6808", kAnyVersion, Fm::kAny, 7, "AXL AEQ AVP AVPR AVS AVM AIS"},
    {"0x6835, 0x6842, 0x684E, 0x684F", kAnyVersion, Fm::kAny, 7, "AHL AEQ AVP AVPR AVS AVM AIS"},
};

template <typename F>
void forEachToken(std::string_view text, std::string_view separators, F&& f) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(separators, pos);
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        f(text.substr(start, end - start));
        pos = end;
    }
}

std::int32_t parseHex(std::string_view token) {
    if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        token.remove_prefix(2);
    }
    std::int32_t value = 0;
    for (const char c : token) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0 || value > 0x7FFFFFF) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}


struct ParsedLines {
    std::vector<RestoreRowLine> lines;
    std::vector<std::string> unknownCodes;
};

const ParsedLines& parsedLines() {
    static const ParsedLines parsed = [] {
        ParsedLines result;
        result.lines.reserve(std::size(kLines));
        for (const LineText& text : kLines) {
            RestoreRowLine line;
            line.versions = text.versions;
            line.fm = text.fm;
            line.count = text.count;
            forEachToken(text.products, ", ", [&](std::string_view token) {
                const std::int32_t code = parseHex(token);
                if (code >= 0) {
                    line.products.push_back(code);
                } else {
                    result.unknownCodes.emplace_back(token);
                }
            });
            forEachToken(text.rows, " ", [&](std::string_view token) {
                if (const RestoreRowValue* kind = restoreRowValueByCode(token)) {
                    line.rows.push_back(kind);
                } else {
                    result.unknownCodes.emplace_back(token);
                }
            });
            result.lines.push_back(std::move(line));
        }
        return result;
    }();
    return parsed;
}

// Negative when the backup is older than major.minor; a missing backup compares
// as 0 (equal), so the newest range of each product applies.
std::int32_t compareBackup(const Record* backup, const RestoreVersionBound& bound) {
    return backup ? backup->compareVersionUpToMinorWithMajor_Minor(bound.major, bound.minor) : 0;
}

bool fmConditionHolds(RestoreFmCondition condition, std::int32_t fmRadioShowAndHide) {
    switch (condition) {
    case RestoreFmCondition::kAny:
        return true;
    case RestoreFmCondition::kShown:
        return fmRadioShowAndHide != kRestoreFmHidden;
    case RestoreFmCondition::kHidden:
        return fmRadioShowAndHide == kRestoreFmHidden;
    }
    return false;
}

}  // namespace

std::span<const std::int32_t> restoreRenderingValues(RestoreValueRendering rendering) {
    switch (rendering) {
    case R::kSwitch:
    case R::kSwitch1Off:
    case R::kSwitch0On:
    case R::kSource:
    case R::kPhoto:
    case R::kVideoMode:
    case R::kTimelapse: return kOnOff;
    case R::kNum:
    case R::kNumPlus1:
    case R::kNumMinus1:
    case R::kNumMinus7:
    case R::kElevenMinusNum: return {};
    case R::kLevel:
    case R::kEssMode: return kZeroToThree;
    case R::kMotion:
    case R::kEssLevel: return kOneToThree;
    case R::kGain:
    case R::kResolution:
    case R::kInterval: return kZeroToTwo;
    case R::kEq:
    case R::kEqMusic: return kZeroToFour;
    case R::kLangA:
    case R::kLangC: return kZeroToTen;
    case R::kLangB: return kZeroToThirteen;
    case R::kLangD: return kLanguagesD;
    case R::kChannel: return kChannels;
    }
    return {};
}

bool restoreRenderingNames(RestoreValueRendering rendering, std::int32_t v) {
    const std::span<const std::int32_t> named = restoreRenderingValues(rendering);
    return named.empty() || std::find(named.begin(), named.end(), v) != named.end();
}

std::span<const RestoreRowValue> restoreRowValues() { return kRowValues; }

const RestoreRowValue* restoreRowValueByCode(std::string_view code) {
    for (const RestoreRowValue& kind : kRowValues) {
        if (kind.code == code) return &kind;
    }
    return nullptr;
}

std::span<const RestoreRowValue* const> RestoreRowLine::shown() const {
    const std::size_t n = std::min(rows.size(), static_cast<std::size_t>(std::max(count, 0)));
    return std::span<const RestoreRowValue* const>(rows.data(), n);
}

std::span<const RestoreRowLine> restoreRowLines() { return parsedLines().lines; }

std::vector<std::string> restoreRowLinesUnknownCodes() { return parsedLines().unknownCodes; }

bool restoreVersionRangeHolds(const RestoreVersionRange& range, const Record* backup) {
    if (!range.from.open() && compareBackup(backup, range.from) < 0) return false;
    if (!range.below.open() && compareBackup(backup, range.below) >= 0) return false;
    return true;
}

const RestoreRowLine* restoreRowLine(std::int32_t product, const Record* backup, std::int32_t fmRadioShowAndHide) {
    for (const RestoreRowLine& line : restoreRowLines()) {
        if (std::find(line.products.begin(), line.products.end(), product) == line.products.end()) continue;
        if (restoreVersionRangeHolds(line.versions, backup) && fmConditionHolds(line.fm, fmRadioShowAndHide))
            return &line;
    }
    return nullptr;
}

}  // namespace vl
