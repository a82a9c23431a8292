#pragma once
#include "core/texts/text_table.h"

// The names of the headset's settings and of their choices, thirteen languages
// each: one table per name, which the all-settings sheet, the basic page, the
// backup's rows, the restore preview, the save and restore messages and the
// information boxes all use, so that a setting is called the same everywhere.
// Feature names with a trademark sign stay as they are in every language.
namespace vl::labels {

extern const TextTable AudioBoost;
extern const TextTable SmartVolumeControl;
extern const TextTable VOXPhone;
extern const TextTable VOXIntercom;
extern const TextTable AudioConcurra;
extern const TextTable AudioSourcePriority;
extern const TextTable HDVoice;
extern const TextTable HDIntercom;
extern const TextTable VOXSensitivity;
extern const TextTable VoicePrompt;
extern const TextTable FMStationGuide;
extern const TextTable HighQualityA2DP;
extern const TextTable Sidetone;
extern const TextTable HushwellControl;
extern const TextTable FMRadio;
extern const TextTable Channel;
extern const TextTable IntercomAudioVelundeSensitivity;
extern const TextTable NavigationAppSupport;
extern const TextTable MotionSensorSensitivity;
extern const TextTable EightWayIntercom;
extern const TextTable HDSpeakerAccessory;
extern const TextTable AudioEqualizer;
extern const TextTable Speakers;
extern const TextTable AudioVelundeVolumeManagement;
extern const TextTable VoiceCommand;
extern const TextTable WhiteLEDAlwaysOn;
extern const TextTable BasicSpeakers;
extern const TextTable YQAudioJ6Speakers;
extern const TextTable UnitLanguage;
extern const TextTable HeadsetLanguage;
extern const TextTable BluetoothIntercomAudioConcurra;
extern const TextTable SmartphoneConnection;
extern const TextTable Volume;
extern const TextTable MicrophoneSensitivity;
extern const TextTable AudioConcurraPlain;  // "Audio Concurra", no trademark sign
extern const TextTable SmartNaviSystem;
extern const TextTable AutoOnOff;
extern const TextTable ESSConfiguration;
extern const TextTable ESSSensitivity;
extern const TextTable ESSLight;
extern const TextTable HeadlightESS;
extern const TextTable FlashingLightESS;
extern const TextTable DisabledFunction;
extern const TextTable AudioVelunde;
// Camera units (setting_labels_camera.cpp).
extern const TextTable PhotoMode;
extern const TextTable SingleShot;
extern const TextTable BurstShot;
extern const TextTable VideoMode;
extern const TextTable TimelapseMode;
extern const TextTable LoopRecordingMode;
extern const TextTable VideoResolution;
extern const TextTable Resolution1080p30;
extern const TextTable Resolution720p60;
extern const TextTable Resolution720p30;
extern const TextTable TimelapseInterval;
extern const TextTable OneSecond;
extern const TextTable TenSeconds;
extern const TextTable VideoTaggingInterval;
extern const TextTable OneMinute;
extern const TextTable ThreeMinutes;
extern const TextTable FiveMinutes;
extern const TextTable LoopRecordingInterval;
extern const TextTable VideoMicrophoneGain;
extern const TextTable DateCaption;
extern const TextTable SpeakerSoundRecording;
extern const TextTable RecordingSourceMusic;     // "▶ Music"
extern const TextTable RecordingSourceFMRadio;   // "▶ FM Radio"
extern const TextTable RecordingSourceIntercom;  // "▶ Intercom"
extern const TextTable RecordingSourcePhone;     // "▶ Phone"
extern const TextTable AutoCameraSleep;
extern const TextTable AutoStartRecording;
// QCC, Airoha and 0x55xx-0x61xx units (setting_labels_qcc_airoha.cpp).
extern const TextTable AutoOff;  // "AUTO OFF"
extern const TextTable SimpleMode;
extern const TextTable Language;
extern const TextTable BackgroundVolume;
extern const TextTable ChannelSelect;
extern const TextTable RemoteUIRTT;  // the same literal in every language
extern const TextTable AdvancedFeatures;
extern const TextTable MeshReachOut;
extern const TextTable MeshIntercomVoxSensitivity;
// Names the basic page, the backup's rows and the save and restore messages share.
extern const TextTable EDRFull;  // "EDR (Enhanced Data Rate)"
extern const TextTable EDR;      // "EDR", the same in every language
extern const TextTable PLC;      // "PLC (Packet Loss Concealment)"
extern const TextTable MicrophoneBoosting;
extern const TextTable AutoGainControl;
extern const TextTable RadioTransmitGain;
extern const TextTable AudioChannelTimeout;
extern const TextTable DeviceSetting;
extern const TextTable FMRadioSetting;
extern const TextTable SpeedDial;
extern const TextTable SpeedDialSetting;
// The name of the setting a persistent-store key holds (239 EDR, 654 Device
// Setting, 664 VOX Intercom, 665 VOX Phone, 671 FM Radio Setting, 682 Audio
// Channel Timeout, 684 Radio Transmit Gain, 8832 to 8834 Speed Dial Setting);
// null for another key.
const TextTable* nameOfKey(int key);
// The sheet's Close button.
extern const TextTable Close;
// Items
extern const TextTable Intercom;
extern const TextTable Music;
extern const TextTable EqOff;
extern const TextTable EqBalance;
extern const TextTable EqBassBoost;
extern const TextTable EqMidBoost;
extern const TextTable EqTrebleBoost;
extern const TextTable EqMusicBalance;
extern const TextTable EqMusicEnhanced;
extern const TextTable EqVoice;
extern const TextTable EqBassBoostTZ;
extern const TextTable EqTrebleBoostTZ;

// Labels and items of the rows of the 62W-word units (setting_labels_62w.cpp).
extern const TextTable TessaroVimmMic;
extern const TextTable VoiceAssistant;
extern const TextTable Helmet;
extern const TextTable HelmetRVan4;
extern const TextTable HelmetT270;
extern const TextTable HelmetRSkymarch;
extern const TextTable KuvoHDSpeakers;
extern const TextTable TessaroVimmSpeakers;
extern const TextTable GuestMode;
extern const TextTable AudioConcurraVolumeManagement;
extern const TextTable ChannelSetting;
extern const TextTable Ch1Common;

}  // namespace vl::labels
