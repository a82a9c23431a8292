/*
 * Declares the text tables from which the all-settings table takes its row labels and item texts.
 * They are references to tables defined elsewhere, so code can keep their addresses in row kinds
 * and choice lists and pick the language only when a text is needed. Where a list is built from
 * them, the order is set by that list and not by the order of declaration here.
 */
#pragma once
#include "app/texts/text_table.h"

// Row labels and item texts of the all-settings table, thirteen languages
// each. Feature names with a trademark sign stay as they are in every language.
namespace vl::labels {

extern const TextTable& AudioBoost;
extern const TextTable& SmartVolumeControl;
extern const TextTable& VOXPhone;
extern const TextTable& VOXIntercom;
extern const TextTable& AudioConcurra;
extern const TextTable& AudioSourcePriority;
extern const TextTable& HDVoice;
extern const TextTable& HDIntercom;
extern const TextTable& VOXSensitivity;
extern const TextTable& VoicePrompt;
extern const TextTable& FMStationGuide;
extern const TextTable& HighQualityA2DP;
extern const TextTable& Sidetone;
extern const TextTable& HushwellControl;
extern const TextTable& FMRadio;
// Also serves as the word in numbered channel items, where it is placed before the number.
extern const TextTable& Channel;
extern const TextTable& IntercomAudioVelundeSensitivity;
extern const TextTable& NavigationAppSupport;
extern const TextTable& MotionSensorSensitivity;
extern const TextTable& EightWayIntercom;
extern const TextTable& HDSpeakerAccessory;
extern const TextTable& AudioEqualizer;
extern const TextTable& Speakers;
extern const TextTable& AudioVelundeVolumeManagement;
extern const TextTable& VoiceCommand;
extern const TextTable& WhiteLEDAlwaysOn;
extern const TextTable& BasicSpeakers;
extern const TextTable& YQAudioJ6Speakers;
extern const TextTable& UnitLanguage;
extern const TextTable& HeadsetLanguage;
extern const TextTable& BluetoothIntercomAudioConcurra;
extern const TextTable& SmartphoneConnection;
extern const TextTable& Volume;
extern const TextTable& MicrophoneSensitivity;
extern const TextTable& AudioConcurraPlain;  // "Audio Concurra", no trademark sign
extern const TextTable& SmartNaviSystem;
extern const TextTable& AutoOnOff;
extern const TextTable& ESSConfiguration;
extern const TextTable& ESSSensitivity;
extern const TextTable& ESSLight;
extern const TextTable& HeadlightESS;
extern const TextTable& FlashingLightESS;
extern const TextTable& DisabledFunction;
extern const TextTable& AudioVelunde;
// The sheet's Close button.
extern const TextTable& Close;
// Items
extern const TextTable& Intercom;
extern const TextTable& Music;
// The five presets from EqOff to EqTrebleBoost form one choice list, with EqOff as item 0 and
// EqTrebleBoost as item 4.
extern const TextTable& EqOff;
extern const TextTable& EqBalance;
extern const TextTable& EqBassBoost;
extern const TextTable& EqMidBoost;
extern const TextTable& EqTrebleBoost;
// These five form the separate TZ preset list, which has no "off" entry: its item 0 is
// EqMusicBalance, so item numbers do not carry over between the two lists.
extern const TextTable& EqMusicBalance;
extern const TextTable& EqMusicEnhanced;
extern const TextTable& EqVoice;
extern const TextTable& EqBassBoostTZ;
extern const TextTable& EqTrebleBoostTZ;

// Labels and items of the rows of the 62W-word units (all_settings_labels_62w.cpp).
extern const TextTable& TessaroVimmMic;
extern const TextTable& VoiceAssistant;
extern const TextTable& MeshReachOut;
extern const TextTable& Helmet;
extern const TextTable& HelmetRVan4;
extern const TextTable& HelmetT270;
extern const TextTable& HelmetRSkymarch;
extern const TextTable& KuvoHDSpeakers;
extern const TextTable& TessaroVimmSpeakers;
extern const TextTable& GuestMode;
extern const TextTable& AdvancedFeatures;
extern const TextTable& MeshIntercomVoxSensitivity;
extern const TextTable& AudioConcurraVolumeManagement;
extern const TextTable& ChannelSetting;
// First item of the mesh channel list; the items after it are built as "CH 2" to "CH 9" and need
// no table.
extern const TextTable& Ch1Common;

}  // namespace vl::labels
