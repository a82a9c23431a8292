#pragma once

class KUVOBluetoothDeviceData;

// What each change handler of the main settings page writes into the working
// copy: the record operation is chosen by product code, the value from the
// sender's selected column (on/off matrices) or item index (pop-ups). Plain
// C++; the page adds the processing check, the tab list and the refresh.
namespace vl {

// clang-format off
enum class OnOffSetting {
    IVOX, HVOX, VoiceAssistant, EDR, PLC, BitpoolRate, MicrophoneBoost, Sidetone, HushwellControl,
    AutoStartRecording, LEDControl, AutoGainControl, AutoOnOff, AudioBoost, HDSpeakerAccessory, AudioConcurra,
    RemoteUIPTT, MicSelect, NavigationAppOverlay, VoicePrompt, AdaptiveLight, HDIntercom, EightWayIntercom,
    FMStationGuide, HDVoice, AudioVelunde, AutoOff, SimpleUI, SmartNaviSystem, SmartNaviSystem2, MeshGuestMode,
    UILayer, DmestaHDSpeakerAccessory, MeshReachOut, FMRadioOnTrolk, PhoneOnTrolk, AudioVelundeVolumeManagement,
    VoiceCommand, DateCaption, SpeakerSoundRecording, SpeakerSoundRecordingMusic, SpeakerSoundRecordingFMRadio,
    SpeakerSoundRecordingIntercom, SpeakerSoundRecordingPhone, AutoCameraSleep,
};
// clang-format on

// clang-format off
enum class LevelSetting {
    MotionSensorSensitivity, AudioConcurraSensitivity, MeshPublicChannel, AudioEqualizer, SpeakerSelect,
    AudioSourcePriority, BackgroundVolume, SmartVolumeControl, Channel, Volume, Microphone, VOXSensitivity,
    MeshMode, AGCSensitivity, PhotoMode, VideoMode, VideoResolution, TimelapseInterval, VideoTaggingInterval,
    LoopRecordingInterval, VideoMicrophoneGain, ESSStatus, ESSSensitivity, MicGain, UnitLanguage,
};
// clang-format on

// Writes the switch; returns false for the two handlers whose sender (an
// all-settings row) refreshes the page itself.
bool applyOnOffChange(OnOffSetting setting, int deviceTarget, int selectedColumn, KUVOBluetoothDeviceData& current);

// Writes the level. `data` is the headset's record: the unit language of one
// product takes the language-pack type read from the headset.
void applyLevelChange(LevelSetting setting, int deviceTarget, int index, KUVOBluetoothDeviceData& current,
                      const KUVOBluetoothDeviceData& data);

// Radio transmit gain of the selected column (12, 15, 17); a column outside
// the matrix writes nothing.
void applyRadioTransmitGain(int selectedColumn, KUVOBluetoothDeviceData& current);

}  // namespace vl
