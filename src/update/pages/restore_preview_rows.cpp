/*
 * Holds the catalogue of setting rows a restore preview can list, by product, firmware range and
 * FM condition, and turns the numbers read from a backup into display text. One table gives each
 * row a short code, a caption, a reader that takes a number from the record, and a rendering. A
 * second table names, per product line, the row codes in display order. On first use the second
 * table is parsed once into lines that point into the first, and tokens that cannot be resolved
 * are set aside in a list. A reader's number and the rendering of the same row belong together:
 * renderRestoreValue gives a number its meaning only through that pairing.
 */
#include "update/pages/restore_preview_rows.h"

#include <array>
#include <cstdio>

#include "core/texts/controller_texts.h"
#include "core/texts/headset_language_names.h"
#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

using Record = KUVOBluetoothDeviceData;
using R = RestoreValueRendering;

// ---- Row captions ------------------------------------------------------------
// A row is named as the all-settings sheet names it: the captions and the
// value words are the sheet's own tables.
constexpr const TextTable& kCapVOXPhone = labels::VOXPhone;
// These names are references bound at compile time, so taking the address of one in kRowKinds
// yields the address of the label table itself. No text is copied, and a wording changed in the
// labels shows up here without an edit.
constexpr const TextTable& kCapVOXIntercom = labels::VOXIntercom;
constexpr const TextTable& kCapVoicePrompt = labels::VoicePrompt;
constexpr const TextTable& kCapHighQualityA2dp = labels::HighQualityA2DP;
constexpr const TextTable& kCapSidetone = labels::Sidetone;
constexpr const TextTable& kCapHushwellControlTm = labels::HushwellControl;
constexpr const TextTable& kCapAudioBoost = labels::AudioBoost;
constexpr const TextTable& kCapFMStationGuide = labels::FMStationGuide;
constexpr const TextTable& kCapHDIntercom = labels::HDIntercom;
constexpr const TextTable& kCapHDVoice = labels::HDVoice;
constexpr const TextTable& kCapAudioConcurraTm = labels::AudioConcurra;
// Differs from the entry above only in the label. The row codes AC, ACN and AV all read
// audioVelunde() and render it as a plain switch, so picking a code for a product picks the name
// the setting is shown under, not another value.
constexpr const TextTable& kCapAudioConcurra = labels::AudioConcurraPlain;
constexpr const TextTable& kCapAudioVelundeTm = labels::AudioVelunde;
constexpr const TextTable& kCapAudioSourcePriority = labels::AudioSourcePriority;
constexpr const TextTable& kCapSmartNaviSystem = labels::SmartNaviSystem;
constexpr const TextTable& kCapAutoOnOff = labels::AutoOnOff;
constexpr const TextTable& kCapAutoStartRecording = labels::AutoStartRecording;
constexpr const TextTable& kCapMotionSensorSensitivity = labels::MotionSensorSensitivity;
constexpr const TextTable& kCapIntercomAudioVelundeSensi = labels::IntercomAudioVelundeSensitivity;
constexpr const TextTable& kCapNavigationAppSupport = labels::NavigationAppSupport;
constexpr const TextTable& kCapAudioVelundeVolumeManagement = labels::AudioVelundeVolumeManagement;
constexpr const TextTable& kCapSmartVolumeControl = labels::SmartVolumeControl;
constexpr const TextTable& kCapEightWayIntercom = labels::EightWayIntercom;
constexpr const TextTable& kCapWhiteLEDAlwaysOn = labels::WhiteLEDAlwaysOn;
constexpr const TextTable& kCapVoiceCommand = labels::VoiceCommand;
constexpr const TextTable& kCapBluetoothIntercomAudioConcurraTm = labels::BluetoothIntercomAudioConcurra;
constexpr const TextTable& kCapVoiceAssistant = labels::VoiceAssistant;
constexpr const TextTable& kCapGuestMode = labels::GuestMode;
constexpr const TextTable& kCapVOXSensitivity = labels::VOXSensitivity;
constexpr const TextTable& kCapHDSpeakerAccessory = labels::HDSpeakerAccessory;
// Unit language and headset language are two captions over the same data in several rows: WUL and
// WHL both call GetBasicSetting62WUnitLanguage(), and 9UL and 9HL both call
// GetBasicSetting9tUnitLanguage(product). Swapping one code for the other in a product line
// changes the caption alone.
constexpr const TextTable& kCapUnitLanguage = labels::UnitLanguage;
constexpr const TextTable& kCapHeadsetLanguage = labels::HeadsetLanguage;
constexpr const TextTable& kCapAudioEqualizer = labels::AudioEqualizer;
constexpr const TextTable& kCapAdvancedFeatures = labels::AdvancedFeatures;
constexpr const TextTable& kCapChannel = labels::Channel;
constexpr const TextTable& kCapVolume = labels::Volume;
constexpr const TextTable& kCapChannelSetting = labels::ChannelSetting;
constexpr const TextTable& kCapChannelSelect = labels::ChannelSelect;
constexpr const TextTable& kCapRemoteUiRtt = labels::RemoteUIRTT;
constexpr const TextTable& kCapFMRadio = labels::FMRadio;
constexpr const TextTable& kCapSmartphoneConnection = labels::SmartphoneConnection;
constexpr const TextTable& kCapESSConfiguration = labels::ESSConfiguration;
constexpr const TextTable& kCapESSSensitivity = labels::ESSSensitivity;
constexpr const TextTable& kCapPhotoMode = labels::PhotoMode;
constexpr const TextTable& kCapVideoMode = labels::VideoMode;
constexpr const TextTable& kCapVideoResolution = labels::VideoResolution;
constexpr const TextTable& kCapTimelapseInterval = labels::TimelapseInterval;
constexpr const TextTable& kCapVideoTaggingInterval = labels::VideoTaggingInterval;
constexpr const TextTable& kCapLoopRecordingMode = labels::LoopRecordingMode;
constexpr const TextTable& kCapVideoMicrophoneGain = labels::VideoMicrophoneGain;
constexpr const TextTable& kCapDateCaption = labels::DateCaption;
constexpr const TextTable& kCapSpeakerSoundRecording = labels::SpeakerSoundRecording;
// Captions of the four recording sources. Their rows CSM, CSF, CSI and CSP are ordinary switches
// with readers of their own; nothing in the row table ties them to CSR. Only their place right
// after CSR in the product lines shows that they belong to it, so keep that order when editing a
// line.
constexpr const TextTable& kCapSubMusic = labels::RecordingSourceMusic;
constexpr const TextTable& kCapSubFMRadio = labels::RecordingSourceFMRadio;
constexpr const TextTable& kCapSubIntercom = labels::RecordingSourceIntercom;
constexpr const TextTable& kCapSubPhone = labels::RecordingSourcePhone;
constexpr const TextTable& kCapAutoCameraSleep = labels::AutoCameraSleep;
constexpr const TextTable& kCapAutoOFF = labels::AutoOff;
constexpr const TextTable& kCapSimpleMode = labels::SimpleMode;

// ---- Value texts -------------------------------------------------------------
constexpr const TextTable& kValMusic = labels::Music;
// Stands for any audio source value other than 1, not for one particular number.
constexpr const TextTable& kValIntercom = labels::Intercom;
// The fallback of the kEq rendering: 0 and any value outside 1 to 4 read as this word.
constexpr const TextTable& kValOff = labels::EqOff;
constexpr const TextTable& kValBalance = labels::EqBalance;
constexpr const TextTable& kValBassBoost = labels::EqBassBoost;
// The TZ wordings serve kEqMusic, while the plain bass and treble wordings serve kEq. Keep the two
// sets apart, because the same number selects a different word in each: 2 is bass boost under kEq
// but voice under kEqMusic.
constexpr const TextTable& kValBassBoostTZ = labels::EqBassBoostTZ;
constexpr const TextTable& kValMidBoost = labels::EqMidBoost;
constexpr const TextTable& kValTrebleBoost = labels::EqTrebleBoost;
constexpr const TextTable& kValTrebleBoostTZ = labels::EqTrebleBoostTZ;
// The fallback of kEqMusic, in the place that the off wording has in kEq. A value of 0 therefore
// reads as a preset here and as off there.
constexpr const TextTable& kValMusicBalance = labels::EqMusicBalance;
constexpr const TextTable& kValMusicEnhanced = labels::EqMusicEnhanced;
constexpr const TextTable& kValVoice = labels::EqVoice;
// Shown for status 0 and for any status outside 1 to 3. The disabled wording further down belongs
// to status 3 alone, so a zero here does not read as disabled.
constexpr const TextTable& kValESSLight = labels::ESSLight;
constexpr const TextTable& kValHeadlightPlusESS = labels::HeadlightESS;
constexpr const TextTable& kValFlashingLightPlusESS = labels::FlashingLightESS;
constexpr const TextTable& kValDisabledFunction = labels::DisabledFunction;
constexpr const TextTable& kValSingleShot = labels::SingleShot;
constexpr const TextTable& kValBurstShot = labels::BurstShot;
// Shares its label with the caption kCapVideoMode, so a change to that label alters both the name
// of the CVM row and the text of its value 0.
constexpr const TextTable& kValVideoMode = labels::VideoMode;
constexpr const TextTable& kValTimelapseMode = labels::TimelapseMode;
constexpr const TextTable& kVal1080p30fps = labels::Resolution1080p30;
constexpr const TextTable& kVal720p60fps = labels::Resolution720p60;
constexpr const TextTable& kVal720p30fps = labels::Resolution720p30;
constexpr const TextTable& kVal1Sec = labels::OneSecond;
constexpr const TextTable& kVal10Secs = labels::TenSeconds;
constexpr const TextTable& kVal1Min = labels::OneMinute;
constexpr const TextTable& kVal3Mins = labels::ThreeMinutes;
// The fallback of kInterval, which serves both the video tagging row and the loop recording row:
// any value other than 0 and 1 reads as this.
constexpr const TextTable& kVal5Mins = labels::FiveMinutes;

// ---- Headset languages and channels ----------------------------------------------
constexpr std::array<std::string_view, 13> kFirstChannelName = {"CH 1 (Common)", "Canal 1 (commun)", "Kanal 1 (gemeinsam)", "Canale 1 (comune)", "CH 1 (共通)", "CH 1 (공용)", "Canal 1 (común)", "Kanaal 1 (gemeenschappelijk)", "Канал 1 (общий)", "频道 1 (公共)", "Kanava 1 (yhteinen)", "Kanál 1 (společný)", "Kanał 1 (wspólny)"};
// Indexed by the same language number as kFirstChannelName. The two arrays must keep equal length
// and equal order, because restoreChannelName checks the index against this array only and then
// uses it for either one.
constexpr std::array<std::string_view, 13> kChannelWord = {"CH", "Canal", "Kanal", "Canale", "CH", "CH", "Canal", "Kanaal", "Канал", "频道", "Kanava", "Kanál", "Kanał"};

// ---- Row kinds ---------------------------------------------------------------
constexpr RestoreRowKind kRowKinds[] = {
    {"VP", &kCapVOXPhone, [](const Record& r, int32_t /*product*/) { return r.handsfreeVOX(); }, R::kSwitch},
    {"VI", &kCapVOXIntercom, [](const Record& r, int32_t /*product*/) { return r.intercomVOX(); }, R::kSwitch},
    {"VPR", &kCapVoicePrompt, [](const Record& r, int32_t /*product*/) { return r.voicePrompt(); }, R::kSwitch1Off},
    {"HQ", &kCapHighQualityA2dp, [](const Record& r, int32_t /*product*/) { return r.bitpoolRate(); }, R::kSwitch},
    {"ST", &kCapSidetone, [](const Record& r, int32_t /*product*/) { return r.sidetone(); }, R::kSwitch},
    {"HC", &kCapHushwellControlTm, [](const Record& r, int32_t /*product*/) { return r.hushwellControl(); }, R::kSwitch1Off},
    {"AB", &kCapAudioBoost, [](const Record& r, int32_t /*product*/) { return r.audioBoost(); }, R::kSwitch1Off},
    {"FS", &kCapFMStationGuide, [](const Record& r, int32_t /*product*/) { return r.fmStationGuide(); }, R::kSwitch},
    {"HI", &kCapHDIntercom, [](const Record& r, int32_t /*product*/) { return r.hdIntercom(); }, R::kSwitch},
    {"HV", &kCapHDVoice, [](const Record& r, int32_t /*product*/) { return r.hdVoice(); }, R::kSwitch},
    {"AC", &kCapAudioConcurraTm, [](const Record& r, int32_t /*product*/) { return r.audioVelunde(); }, R::kSwitch},
    {"ACN", &kCapAudioConcurra, [](const Record& r, int32_t /*product*/) { return r.audioVelunde(); }, R::kSwitch},
    {"AV", &kCapAudioVelundeTm, [](const Record& r, int32_t /*product*/) { return r.audioVelunde(); }, R::kSwitch},
    {"SP", &kCapAudioSourcePriority, [](const Record& r, int32_t /*product*/) { return r.audioSourcePriority(); }, R::kSource},
    {"SN", &kCapSmartNaviSystem, [](const Record& r, int32_t /*product*/) { return r.smartNaviSystem(); }, R::kSwitch},
    {"AO", &kCapAutoOnOff, [](const Record& r, int32_t /*product*/) { return r.autoOnOff(); }, R::kSwitch1Off},
    {"AR", &kCapAutoStartRecording, [](const Record& r, int32_t /*product*/) { return r.autoStartRecording(); }, R::kSwitch1Off},
    {"8VP", &kCapVOXPhone, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TVOXPhone(); }, R::kSwitch},
    {"8ST", &kCapSidetone, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TSidetone(); }, R::kSwitch},
    {"8MS", &kCapMotionSensorSensitivity, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TMotionSensorSensitivity(); }, R::kMotion},
    {"8AC", &kCapAudioConcurraTm, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TAudioConcurra(); }, R::kSwitch},
    {"8IS", &kCapIntercomAudioVelundeSensi, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TAudioConcurraSensitivity(); }, R::kElevenMinusNum},
    {"8NA", &kCapNavigationAppSupport, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TNavigationAppOverlay(); }, R::kSwitch},
    {"8VM", &kCapAudioVelundeVolumeManagement, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TNavigationAppOverlay(); }, R::kSwitch},
    {"8AB", &kCapAudioBoost, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TAudioBoost(); }, R::kSwitch},
    {"8SV", &kCapSmartVolumeControl, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TSmartVolumeControl(); }, R::kLevel},
    {"8HI", &kCapHDIntercom, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82THDIntercom(); }, R::kSwitch},
    {"8EW", &kCapEightWayIntercom, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TEightWayIntercom(); }, R::kSwitch},
    {"8VPR", &kCapVoicePrompt, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TVoicePrompt(); }, R::kSwitch},
    {"8FS", &kCapFMStationGuide, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TFMStationGuide(); }, R::kSwitch},
    {"8HC", &kCapHushwellControlTm, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82THushwellControl(); }, R::kSwitch},
    {"8LED", &kCapWhiteLEDAlwaysOn, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting82TLEDControl(); }, R::kSwitch},
    {"8VC", &kCapVoiceCommand, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting82TVoiceCommand(); }, R::kSwitch},
    {"WVP", &kCapVOXPhone, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVOXPhone(); }, R::kSwitch},
    {"WVI", &kCapVOXIntercom, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVOXIntercom(); }, R::kSwitch},
    {"WBA", &kCapBluetoothIntercomAudioConcurraTm, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioVelunde(); }, R::kSwitch},
    {"WHI", &kCapHDIntercom, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WHDIntercom(); }, R::kSwitch},
    {"WVPR", &kCapVoicePrompt, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVoicePrompt(); }, R::kSwitch1Off},
    {"WVA", &kCapVoiceAssistant, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingVoiceAssistant(); }, R::kSwitch1Off},
    {"WHQ", &kCapHighQualityA2dp, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WHighQulityA2DP(); }, R::kSwitch},
    {"WST", &kCapSidetone, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WSidetone(); }, R::kSwitch},
    {"WHC", &kCapHushwellControlTm, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WHushwellControl(); }, R::kSwitch1Off},
    {"WFS", &kCapFMStationGuide, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WFMStationGuide(); }, R::kSwitch},
    {"WGM", &kCapGuestMode, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WMeshGuestMode(); }, R::kSwitch},
    {"WVS", &kCapVOXSensitivity, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVoxSensitivity(); }, R::kNum},
    {"WSV", &kCapSmartVolumeControl, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAGCSensitivity(); }, R::kLevel},
    {"WVM", &kCapAudioVelundeVolumeManagement, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioVelundeVolumeManagement(); }, R::kSwitch},
    {"WVM0", &kCapAudioVelundeVolumeManagement, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioVelundeVolumeManagement(); }, R::kSwitch0On},
    {"WIS", &kCapIntercomAudioVelundeSensi, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioVelundeSensitivity(); }, R::kNum},
    {"WVC", &kCapVoiceCommand, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WVoiceCommand(); }, R::kSwitch},
    {"WAB", &kCapAudioBoost, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WAudioBoost(); }, R::kSwitch1Off},
    {"WHS", &kCapHDSpeakerAccessory, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WHDSpeakerAccessory(); }, R::kSwitch},
    {"WUL", &kCapUnitLanguage, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WUnitLanguage(); }, R::kLangA},
    {"WHL", &kCapHeadsetLanguage, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62WUnitLanguage(); }, R::kLangA},
    {"62EQ", &kCapAudioEqualizer, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting62Equalizer(); }, R::kEq},
    {"74EQ", &kCapAudioEqualizer, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting74Equalizer(); }, R::kEq},
    {"74EQM", &kCapAudioEqualizer, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting74Equalizer(); }, R::kEqMusic},
    {"74HV", &kCapHDVoice, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting74THDVoice(); }, R::kSwitch},
    {"9EQ", &kCapAudioEqualizer, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting9TEqualizer(); }, R::kEq},
    {"9EQM", &kCapAudioEqualizer, [](const Record& r, int32_t /*product*/) { return r.GetBasicSetting9TEqualizer(); }, R::kEqMusic},
    {"9UL", &kCapUnitLanguage, [](const Record& r, int32_t product) { return r.GetBasicSetting9tUnitLanguage(product); }, R::kLangA},
    {"9ULC", &kCapUnitLanguage, [](const Record& r, int32_t product) { return r.GetBasicSetting9tUnitLanguage(product); }, R::kLangC},
    {"9HL", &kCapHeadsetLanguage, [](const Record& r, int32_t product) { return r.GetBasicSetting9tUnitLanguage(product); }, R::kLangA},
    {"9HLN", &kCapHeadsetLanguage, [](const Record& r, int32_t product) { return r.GetBasicSetting9tUnitLanguage(product); }, R::kLangB},
    {"Q4UL", &kCapUnitLanguage, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQ4XUnitLanguage(); }, R::kLangA},
    {"K2UL", &kCapUnitLanguage, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingVK2UnitLanguage(); }, R::kLangD},
    {"DUL", &kCapUnitLanguage, [](const Record& r, int32_t product) { return r.GetBasicSettingDmestaUnitLanguage(product); }, R::kLangC},
    {"DHS", &kCapHDSpeakerAccessory, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingDmestaHDSpeakerAccessory(); }, R::kSwitch},
    {"UIL", &kCapAdvancedFeatures, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingUILayer(); }, R::kSwitch},
    {"OHS", &kCapHDSpeakerAccessory, [](const Record& r, int32_t /*product*/) { return r.getBasicSettingHIDOneModuleHDSpeakerAccessory(); }, R::kSwitch},
    {"QEQ", &kCapAudioEqualizer, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQCCAudioEqualizer(); }, R::kEq},
    {"QVS", &kCapVOXSensitivity, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQCCVOXSensitivity(); }, R::kNumPlus1},
    {"QIS", &kCapIntercomAudioVelundeSensi, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQCCAudioVelundeSensitivity(); }, R::kNum},
    {"QVM", &kCapAudioVelundeVolumeManagement, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQCCAudioVelundeVolumeManagement(); }, R::kSwitch},
    {"AVP", &kCapVOXPhone, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaVOXPhone(); }, R::kSwitch},
    {"AVPR", &kCapVoicePrompt, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaVoicePrompt(); }, R::kSwitch},
    {"AEQ", &kCapAudioEqualizer, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaAudioEqualizer(); }, R::kEq},
    {"AVS", &kCapVOXSensitivity, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaVoxSensitivity(); }, R::kNumPlus1},
    {"AIS", &kCapIntercomAudioVelundeSensi, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaIntercomAudioVelundeSensitivity(); }, R::kNumPlus1},
    {"AVM", &kCapAudioVelundeVolumeManagement, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaAudioVelundeVolumeManagement(); }, R::kSwitch},
    {"AFS", &kCapFMStationGuide, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaFMStation(); }, R::kSwitch},
    {"AHL", &kCapHeadsetLanguage, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaUnitLanguage(); }, R::kLangA},
    {"AXL", &kCapHeadsetLanguage, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingAirohaIXVOUnitLanguage(); }, R::kLangA},
    {"6VS", &kCapVOXSensitivity, [](const Record& r, int32_t /*product*/) { return r.basicSetting46VVOXSensitivityAt(0); }, R::kNum},
    {"6VSM", &kCapVOXSensitivity, [](const Record& r, int32_t /*product*/) { return r.basicSetting46VVOXSensitivityAt(0); }, R::kNumMinus1},
    {"KSV", &kCapSmartVolumeControl, [](const Record& r, int32_t /*product*/) { return r.basicSettingVK1SmartVolumeControlAt(0); }, R::kLevel},
    {"MCH", &kCapChannel, [](const Record& r, int32_t /*product*/) { return r.basicSettingAmbriqChannelAt(0); }, R::kNumPlus1},
    {"MVO", &kCapVolume, [](const Record& r, int32_t /*product*/) { return r.basicSettingAmbriqVolumeAt(0); }, R::kNumMinus7},
    {"PCH", &kCapChannelSetting, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingQ7PinwaMeshPublicChannel(); }, R::kChannel},
    {"VCH", &kCapChannelSelect, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingVantorisMeshPublicChannel(); }, R::kNumPlus1},
    {"VPT", &kCapRemoteUiRtt, [](const Record& r, int32_t /*product*/) { return r.GetBasicSettingVantorisRemoteUIPTT(); }, R::kSwitch},
    {"TFM", &kCapFMRadio, [](const Record& r, int32_t /*product*/) { return r.TROLKFMRadio(); }, R::kSwitch},
    {"TSC", &kCapSmartphoneConnection, [](const Record& r, int32_t /*product*/) { return r.TROLKSmartphoneConnet(); }, R::kSwitch},
    {"ESC", &kCapESSConfiguration, [](const Record& r, int32_t /*product*/) { return r.getEssStatus(); }, R::kEssMode},
    {"ESL", &kCapESSSensitivity, [](const Record& r, int32_t /*product*/) { return r.getEssSensitivity(); }, R::kEssLevel},
    {"CPM", &kCapPhotoMode, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraPhotoMode(); }, R::kPhoto},
    {"CVM", &kCapVideoMode, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraVideoMode(); }, R::kVideoMode},
    {"CVR", &kCapVideoResolution, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraVideoResolution(); }, R::kResolution},
    {"CTI", &kCapTimelapseInterval, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraTimelapseInterval(); }, R::kTimelapse},
    {"CVT", &kCapVideoTaggingInterval, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraVideoTaggingInterval(); }, R::kInterval},
    {"CLR", &kCapLoopRecordingMode, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraLoopRecordingInterval(); }, R::kInterval},
    {"CMG", &kCapVideoMicrophoneGain, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraVideoMicrophoneGain(); }, R::kGain},
    {"CDC", &kCapDateCaption, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraDateCaption(); }, R::kSwitch},
    {"CSR", &kCapSpeakerSoundRecording, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecording(); }, R::kSwitch},
    {"CSM", &kCapSubMusic, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecordingMusic(); }, R::kSwitch},
    {"CSF", &kCapSubFMRadio, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecordingFMRadio(); }, R::kSwitch},
    {"CSI", &kCapSubIntercom, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecordingIntercom(); }, R::kSwitch},
    {"CSP", &kCapSubPhone, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraSpeakerSoundRecordingPhone(); }, R::kSwitch},
    {"CAS", &kCapAutoCameraSleep, [](const Record& r, int32_t /*product*/) { return r.getBasicSetting46QCameraAutoCameraSleep(); }, R::kSwitch},
    {"AOF", &kCapAutoOFF, [](const Record& r, int32_t /*product*/) { return r.autoOff(); }, R::kSwitch},
    {"SUI", &kCapSimpleMode, [](const Record& r, int32_t /*product*/) { return r.simpleUI(); }, R::kSwitch},
};

// ---- Product lines -------------------------------------------------------------
// Product codes (hexadecimal, comma separated) and row codes (space separated)
// are kept as text so each line reads like the product table it comes from; the
// lines are parsed once and the parse is checked by the tests.
struct LineText {
    // Hexadecimal product codes that share this line. One product may stand in several lines as
    // long as the version range or the FM condition tells them apart, as 0x3110 does with five
    // ranges.
    std::string_view products;
    // The firmware versions the line is for, made with the helpers below so that a line reads as
    // below, from or between.
    RestoreVersionRange versions;
    // Whether the line depends on the FM rows being shown. Where a product has a kShown line it
    // also has a kHidden one for the same versions, and the two differ in that the hidden one
    // leaves out FS or WFS. Edit such lines as a pair.
    RestoreFmCondition fm;
    // Carried into the catalogue as written, not derived from the row codes and not compared with
    // them here. Adding or removing a row code therefore leaves this number as it was, and it has
    // to be considered separately.
    int count;
    // Row codes in the order the rows are to appear; parsing keeps that order. An empty text is
    // allowed and gives a line with no rows that still carries its products and its count, as
    // 0x6114 does.
    std::string_view rows;
};

// Both bounds keep their default values. The helpers below use the same default for the side they
// leave open, so the default bound has to go on meaning no limit.
constexpr RestoreVersionRange kAnyVersion{};
// Leaves the lower bound at its default and sets only the upper one: below(1, 4) is {{}, {1, 4}}.
// The bounds are positional, so the order of the two inner braces decides which end is limited.
constexpr RestoreVersionRange below(int major, int minor) { return {{}, {major, minor}}; }
// The mirror of below: from(1, 4) is {{1, 4}, {}}. Used with the same numbers, the two split a
// product's versions at 1.4, which is how 0x3032 and 0x3050 are written.
constexpr RestoreVersionRange from(int major, int minor) { return {{major, minor}, {}}; }
// Takes the lower bound first, then the upper one: between(1, 1, 2, 1) runs from 1.1 to below 2.1.
// All four parameters are plain ints, so the compiler will not notice swapped bounds.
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

// Calls f for each run of characters between separators. The separators argument is a set of
// single characters, not a delimiter string, so ", " splits at a comma, at a space and at any mix
// of them. Tokens are views into the given text and must not outlive it; the table's string
// literals last for the whole program. The callable is invoked many times, so it is deliberately
// used as a named object and not forwarded.
template <typename F>
void forEachToken(std::string_view text, std::string_view separators, F&& f) {
    // Position after the last token. For "0x3124, 0x3126" the first token spans 0 to 6, the search
    // then skips the comma and the space to 8, and the second token runs to the end at 14.
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(separators, pos);
        // Only separators are left, so a trailing comma or space ends the walk without producing
        // an empty token.
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = text.find_first_of(separators, start);
        // The last token has no separator behind it; the end of the text closes it. Without this
        // the length passed to substr would still reach the end, but pos would be set to npos and
        // not to the text's size.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // The token holds at least one character, because start lies on a character that is not a
        // separator. That also guarantees that pos moves forward and the loop ends.
        f(text.substr(start, end - start));
        pos = end;
    }
}

// Reads a hexadecimal product code with an optional 0x prefix, in either letter case, and returns
// -1 for a foreign character or a value above the int32 range. Example: 0x3032 builds 3, 48, 771
// and then 12338. An empty token would give 0, but forEachToken does not hand one out.
std::int32_t parseHex(std::string_view token) {
    // The length must exceed 2, so a bare "0x" keeps its prefix and is rejected at the x instead
    // of passing as 0.
    if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        token.remove_prefix(2);
    }
    std::int32_t value = 0;
    for (const char c : token) {
        // Stays -1 when none of the three character ranges matches, which the check below turns
        // into a failure of the whole token.
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        // The limit is tested before the multiplication: 0x7FFFFFF * 16 + 15 is exactly
        // 0x7FFFFFFF, the largest int32, so anything up to that limit can take one more digit and
        // signed overflow cannot occur. It also keeps valid results from being negative, which
        // leaves -1 free as the failure value.
        if (digit < 0 || value > 0x7FFFFFF) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

struct ParsedCatalogue {
    // Each line's rows are pointers to entries of kRowKinds. That array has static storage and is
    // constant, so the pointers stay good however the lines are moved or copied.
    std::vector<RestoreCatalogueLine> lines;
    // Product tokens and row tokens that could not be resolved, mixed in one list in table order.
    // A token that fails in two lines appears twice.
    std::vector<std::string> unknownCodes;
};

// Gives access to the one parsed copy of kLines. The result is handed out by const reference and
// has no writer after construction, so spans and pointers taken from it remain usable while the
// program runs.
const ParsedCatalogue& parsedCatalogue() {
    // A local static is initialised on the first call, and the language makes concurrent first
    // callers wait until that is done. The lambda builds the complete result before it is stored,
    // so no caller can see a half-filled catalogue.
    static const ParsedCatalogue parsed = [] {
        ParsedCatalogue result;
        // The number of lines is known in advance, so the vector does not have to regrow and move
        // lines while it is being filled.
        result.lines.reserve(std::size(kLines));
        for (const LineText& text : kLines) {
            RestoreCatalogueLine line;
            // The range, the FM condition and the count pass through unchanged; only the two text
            // columns need parsing.
            line.versions = text.versions;
            line.fm = text.fm;
            line.count = text.count;
            forEachToken(text.products, ", ", [&](std::string_view token) {
                const std::int32_t code = parseHex(token);
                // Any non-negative result is a code. A token that fails is left out while the line
                // keeps its other products, so one typing error does not take the whole line away.
                if (code >= 0) {
                    line.products.push_back(code);
                } else {
                    result.unknownCodes.emplace_back(token);
                }
            });
            forEachToken(text.rows, " ", [&](std::string_view token) {
                // The pointer found here goes straight into the line, so later users reach
                // caption, reader and rendering without another search by code. An unknown code
                // shortens the row list and the rows after it move up.
                if (const RestoreRowKind* kind = restoreRowKindByCode(token)) {
                    line.rows.push_back(kind);
                } else {
                    result.unknownCodes.emplace_back(token);
                }
            });
            // The line is added even when its products or rows came out empty, so the catalogue
            // has one entry per table line in the same order. It is declared anew in each pass, so
            // moving from it leaves nothing behind for the next one.
            result.lines.push_back(std::move(line));
        }
        return result;
    }();
    return parsed;
}

// Takes 64 bits so that callers can shift an int32 before formatting. The longest result,
// -9223372036854775808, has 20 characters and fits the buffer with its terminator. The cast to
// long long matches %lld on platforms where int64_t is another type.
std::string number(std::int64_t v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(v));
    return buffer;
}

// Copies the entry for the language into a string of its own, so callers do not depend on the
// table's storage.
std::string text(const TextTable& table, int language) { return std::string(table.in(language)); }

// The index must be 0, 1 or 2, as it goes into the array unchecked. The callers guarantee this by
// choosing it with conditionals that end in one of these constants, not by passing a value from
// the backup.
std::string levelText(int index, int language) {
    // The level words are the record's texts of the gains 12, 15 and 17.
    static constexpr std::int32_t kGains[] = {12, 15, 17};
    // The gain is only a key for fetching the word; the number itself is not shown. Index 1, for
    // example, asks for the text of gain 15.
    return Record::getRTGStringFromRTG_In(kGains[index], language);
}

// Maps a headset language value to its entry in the language names.
int languageEntry(R rendering, std::int32_t v) {
    // The renderings number the languages differently, so the same value can mean different
    // entries: 11 becomes entry 14 under kLangB and entry 11 under kLangD, and is unknown under
    // kLangA and kLangC. Unknown values become 0, the first entry, so a row still shows a name. A
    // row with the wrong rendering would show a plausible but different language, so check the
    // pairing in kRowKinds when adding a product.
    switch (rendering) {
    case R::kLangA:
        return (v >= 1 && v <= 10) ? v : 0;
    case R::kLangB:
        // Values 1 to 10 agree with kLangA; only 11, 12 and 13 are rearranged, to entries 14, 15
        // and 12.
        if (v >= 1 && v <= 10) return v;
        if (v == 11) return 14;
        if (v == 12) return 15;
        if (v == 13) return 12;
        return 0;
    case R::kLangC:
        if (v >= 1 && v <= 5) return v;
        // This numbering has no value for entry 6, so everything from 6 up shifts by one: 5 stays
        // 5, 6 becomes 7 and 10 becomes 11.
        if (v >= 6 && v <= 10) return v + 1;
        return 0;
    case R::kLangD:
        // Values 9 and 10 are not part of this numbering and fall through to 0, while 11 and 12
        // map to themselves.
        if (v >= 1 && v <= 8) return v;
        if (v == 11 || v == 12) return v;
        return 0;
    default:
        // Renderings that are not languages end here. The caller in this code comes in only with
        // the four language renderings.
        return 0;
    }
}

}  // namespace

// A view of the static table in its written order. It needs no parsing and does not trigger the
// parse of the product lines.
std::span<const RestoreRowKind> restoreRowKinds() { return kRowKinds; }

// Finds a row kind by exact, case-sensitive code, so VP and VPR remain distinct. The search takes
// the first match, so a second entry with the same code could not be reached this way; codes must
// stay unique. Callers must handle null, which means that no such code exists. The linear search
// is repeated for each row token of the product table, but only during the single parse.
const RestoreRowKind* restoreRowKindByCode(std::string_view code) {
    for (const RestoreRowKind& kind : kRowKinds) {
        if (kind.code == code) {
            return &kind;
        }
    }
    return nullptr;
}

// The span refers to the static catalogue and may be kept. The first call, here or in
// restoreCatalogueUnknownCodes, pays for the parse.
std::span<const RestoreCatalogueLine> restoreCatalogue() { return parsedCatalogue().lines; }

// Returns a copy, in contrast to restoreCatalogue. An empty result means that every product token
// was readable hexadecimal and every row code was found; it does not say that counts or version
// ranges are consistent.
std::vector<std::string> restoreCatalogueUnknownCodes() { return parsedCatalogue().unknownCodes; }

std::string_view restoreHeadsetLanguageName(int entry, int language) {
    // The sheet's names; an entry outside the list reads as the first.
    return headsetLanguageName(entry >= 0 && entry < kHeadsetLanguageCount ? entry : 0, language);
}

// Builds a channel's display name. Channel 1 has a complete text of its own with the note that it
// is the common one; other channels get the channel word and the number. In language 2, channel 1
// gives "Kanal 1 (gemeinsam)" and channel 5 gives "Kanal 5". The number is not range checked, so 0
// gives "CH 0" in language 0.
std::string restoreChannelName(std::int32_t channel, int language) {
    // A language outside the arrays falls back to index 0. This must come before the cast below,
    // since a negative number would turn into a huge unsigned index.
    if (language < 0 || language >= static_cast<int>(kChannelWord.size())) {
        language = 0;
    }
    const auto index = static_cast<std::size_t>(language);
    if (channel == 1) {
        return std::string(kFirstChannelName[index]);
    }
    return std::string(kChannelWord[index]) + " " + number(channel);
}

// Turns a raw setting value into text. The value may be anything a backup holds, so the choices
// between words end in a fallback for unexpected numbers instead of failing, while the numeric
// renderings print whatever results. Which word is the fallback differs by rendering, and that
// matters when a new value is introduced: until it gets its own case it silently reads as that
// word.
std::string renderRestoreValue(RestoreValueRendering rendering, std::int32_t v, int language) {
    // The switch words are wrapped in lambdas so that a text is fetched only in the case that
    // needs it. They capture by reference, which is fine because they are not used beyond this
    // call.
    const auto enabled = [&] { return std::string(TavkTexts::tavk_string_enabled_in(language)); };
    const auto disabled = [&] { return std::string(TavkTexts::tavk_string_disabled_in(language)); };
    // A separate text from the disabled one above. It serves as the off step of the level and
    // motion scales, whereas the switch renderings use the disabled text.
    const auto disable = [&] { return std::string(TavkTexts::tavk_string_disable_in(language)); };
    switch (rendering) {
    // The three switch renderings differ in which values count as on. For 0, 1 and 2, kSwitch
    // gives disabled, enabled, enabled; kSwitch1Off gives enabled, disabled, enabled; kSwitch0On
    // gives enabled, disabled, disabled. The choice matters most for a zero, which is off in the
    // first and on in the other two.
    case R::kSwitch:
        return v != 0 ? enabled() : disabled();
    case R::kSwitch1Off:
        return v == 1 ? disabled() : enabled();
    case R::kSwitch0On:
        return v == 0 ? enabled() : disabled();
    // 64-bit arithmetic: a corrupt backup value near the int32 limits must not overflow.
    case R::kNum:
        return number(v);
    // For settings that count from zero but are shown counting from one: a stored channel 0 reads
    // as 1.
    case R::kNumPlus1:
        return number(static_cast<std::int64_t>(v) + 1);
    case R::kNumMinus1:
        return number(static_cast<std::int64_t>(v) - 1);
    // Shifts the scale down by seven: 7 reads as 0, 10 as 3, and a stored 0 as -7.
    case R::kNumMinus7:
        return number(static_cast<std::int64_t>(v) - 7);
    // Reverses the scale, so a larger stored value is shown as a smaller one: 1 reads as 10 and 10
    // reads as 1. The widening applies to v before the subtraction, since 11 minus the smallest
    // int32 does not fit in 32 bits.
    case R::kElevenMinusNum:
        return number(11 - static_cast<std::int64_t>(v));
    // Zero is the off step, 1 and 2 are the first and second level word, and anything else,
    // negative values included, is the third.
    case R::kLevel:
        if (v == 0) return disable();
        return levelText(v == 1 ? 0 : v == 2 ? 1 : 2, language);
    // Here 1, not 0, is the off step. A 2 gives the first level word and anything else the third,
    // so the middle word does not occur and a stored 0 reads as the highest step.
    case R::kMotion:
        if (v == 1) return disable();
        return levelText(v == 2 ? 0 : 2, language);
    // Like kLevel but without an off step and starting at zero: 0, 1 and 2 give the three level
    // words in order, and other values give the third.
    case R::kGain:
        return levelText(v == 0 ? 0 : v == 1 ? 1 : 2, language);
    // Counts its levels from 1. Unlike the other scales it falls back to the middle word, so a 0
    // reads the same as a 2.
    case R::kEssLevel:
        return levelText(v == 1 ? 0 : v == 3 ? 2 : 1, language);
    case R::kEssMode:
        return text(v == 1   ? kValHeadlightPlusESS
                    : v == 2 ? kValFlashingLightPlusESS
                    : v == 3 ? kValDisabledFunction
                             : kValESSLight,
                    language);
    case R::kSource:
        return text(v == 1 ? kValMusic : kValIntercom, language);
    // Uses the same numbers as kEqMusic below but other words. 74EQ and 74EQM read the very same
    // value and differ only in this rendering, so the code chosen in the product line decides
    // whether a 1 reads as balance or as music enhanced.
    case R::kEq:
        return text(v == 1   ? kValBalance
                    : v == 2 ? kValBassBoost
                    : v == 3 ? kValMidBoost
                    : v == 4 ? kValTrebleBoost
                             : kValOff,
                    language);
    case R::kEqMusic:
        return text(v == 1   ? kValMusicEnhanced
                    : v == 2 ? kValVoice
                    : v == 3 ? kValBassBoostTZ
                    : v == 4 ? kValTrebleBoostTZ
                             : kValMusicBalance,
                    language);
    case R::kLangA:
    case R::kLangB:
    case R::kLangC:
    case R::kLangD:
        // Works in two steps: the stored value is mapped to an entry of the name list according to
        // the rendering's numbering, and the entry is then looked up in the display language. The
        // lookup checks the entry against the length of the list as well, so a mapped entry beyond
        // it also reads as the first name.
        return std::string(restoreHeadsetLanguageName(languageEntry(rendering, v), language));
    case R::kChannel:
        return restoreChannelName(v, language);
    // Only 0 has a word of its own in the photo, video mode and timelapse renderings; any other
    // value takes the second word.
    case R::kPhoto:
        return text(v == 0 ? kValSingleShot : kValBurstShot, language);
    case R::kVideoMode:
        return text(v == 0 ? kValVideoMode : kValTimelapseMode, language);
    case R::kResolution:
        return text(v == 0 ? kVal1080p30fps : v == 1 ? kVal720p60fps : kVal720p30fps, language);
    case R::kTimelapse:
        return text(v == 0 ? kVal1Sec : kVal10Secs, language);
    case R::kInterval:
        return text(v == 0 ? kVal1Min : v == 1 ? kVal3Mins : kVal5Mins, language);
    }
    // Reached only when the rendering matches none of the cases above, and then the text is empty.
    // The switch has no default, which lets compilers that check enum switches point out a newly
    // added rendering without a case.
    return {};
}

}  // namespace vl
