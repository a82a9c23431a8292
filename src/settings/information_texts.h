#pragma once
#include <string_view>

class KUVOBluetoothDeviceData;

// The information texts of the settings that the all-settings sheet explains
// (the basic page's own are in main_settings_texts.h): a heading in
// brackets, a line break and the body, in the thirteen interface languages
// (0 English ... 12 Polish; any other index gives English). `%@`
// placeholders are left for the caller.
namespace vl::MainSettingsTexts {

// Audio: overlaid audio, boost, volume, equalizer, speakers and microphones.
std::string_view stringInformationAudioBoost2(int language);
std::string_view stringInformationAudioBoost2_old(int language);
std::string_view stringInformationIntercomAudioVelundeSesitivity62W(int language);
std::string_view stringInformationIntercomAudioVelundeSesitivityNoFMGPS(int language);
std::string_view stringInformationAudioSourcePriority(int language);
std::string_view stringInformationBluetoothIntercomAudioConcurra(int language);
std::string_view stringInformationAudioConcurraOneModuleForValdrin(int language);  // French to Dutch
std::string_view stringInformationAudioConcurraOneModule(int language);
std::string_view stringInformationAudioConcurraWithQCC(int language);
std::string_view stringInformationBackgroundVolume(int language);
std::string_view stringInformationAudioVelunde(int language);
std::string_view stringInformationAudioVelundeYV1(int language);
std::string_view stringInformationSmartVolumeControl(int language);
std::string_view stringInformationHDSpeakerAccessory(int language);
std::string_view stringInformationHelmetSelect(int language);
std::string_view stringInformationHDSpeakerAccessorySelect(int language);
std::string_view stringInformationMicAccessorySelect(int language);
std::string_view stringInformationAudioConcurraVolumeManagement(int language);
std::string_view stringInformationAudioVelundeVolumeManagement(int language);
std::string_view stringInformationAudioVelundeVolumeManagementNoFMGPS(int language);
std::string_view stringInformationAudioEqualizer(int language);
std::string_view stringInformationAudioEqualizerTZ(int language);
std::string_view stringInformationAudioEqualizerWD(int language);

// Intercom, VOX and mesh.
std::string_view stringInformationVOXPhone(int language);
std::string_view stringInformationVOXIntercom(int language);
std::string_view stringInformationHDIntercom(int language);
std::string_view stringInformationEightwayIntercom(int language);  // two %@: the feature's name
std::string_view stringInformationHDVoice(int language);
std::string_view stringInformationVOXSensitivity(int language);
std::string_view stringInformationVOXSensitivityDJ1(int language);
std::string_view stringInformationVOXSensitivityForValdrin(int language);
std::string_view stringInformationVOXSensitivityForVostrelin(int language);
std::string_view stringInformationVoxSensitivityOSSMIRA(int language);
std::string_view stringInformationMicrophoneSensitivityTrolk(int language);
std::string_view stringInformationMeshGuestMode(int language);
std::string_view stringInformationMeshReachOut(int language);
std::string_view stringInformationMeshPublicChannel(int language);
std::string_view stringInformationChannelSetting(int language);
std::string_view stringInformationFMRadioOn(int language);
std::string_view stringInformationPhoneOn(int language);

// The unit: power, prompts, buttons, voice control, languages, brake light.
std::string_view stringInformationAutoOnOff(int language);
std::string_view stringInformationVoiceAssistant(int language);
std::string_view stringInformationVoicePrompt(int language);
std::string_view stringInformationFMStationGuide(int language);
std::string_view stringInformationAdaptiveLight(int language);
std::string_view stringInformationUILayer(int language);
std::string_view stringInformationAutoOff(int language);          // French to Finnish
std::string_view stringInformationSimpleUI(int language);         // French to Finnish
std::string_view stringInformationSmartNaviSystem(int language);  // French to Dutch
std::string_view stringInformationAirohaAutoOff(int language);    // French to Dutch
std::string_view stringInformationLEDControl(int language);
std::string_view stringInformationVoiceCommand(int language);
std::string_view stringInformationHeadsetLanguage(int language);
std::string_view stringInformationHeadsetUnitLanguage(int language);
std::string_view stringInformationUnitLanguage(int language);
std::string_view stringInformationUnitLanguageRTel(int language);
std::string_view stringInformationESSStatus(int language);       // French to Finnish
std::string_view stringInformationESSSensitivity(int language);  // French to Finnish
// Japanese and Chinese texts of their own, English for every other language.
std::string_view stringInformationAutomaticPowerOff(int language);
// Fixed texts, the same in every language.
std::string_view stringInformationChannel(int language);
std::string_view stringInformationVolume(int language);
std::string_view stringInformationMicGain(int language);

// The camera (46Q units).
std::string_view stringInformationAutoStartRecording(int language);
std::string_view stringInformationPhotoMode(int language);
// Chosen by the firmware of the headset's record: from 2.0 it names loop recording too.
std::string_view stringInformationVideoMode(int language, const KUVOBluetoothDeviceData& data);
std::string_view stringInformationVideoResolution(int language);
std::string_view stringInformationTimelapseInterval(int language);
std::string_view stringInformationVideoTaggingInterval(int language);
std::string_view stringInformationLoopRecordingInterval(int language);
std::string_view stringInformationVideoMicrophoneGain(int language);
std::string_view stringInformationDateCaption(int language);
std::string_view stringInformationSpeakerSoundRecording(int language);  // two %@: the feature's name
std::string_view stringInformationAutoCameraSleep(int language);        // two %@: the feature's name

}  // namespace vl::MainSettingsTexts
