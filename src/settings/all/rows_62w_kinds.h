#pragma once
#include <initializer_list>
#include <optional>
#include <vector>

#include "settings/all/all_settings_rows.h"

// The row kinds of the units that keep their settings in the 62W, 74 and 74T
// fields of the packed settings words: the mesh series, the 62W series, the
// DMESTA units and the small 62W-family units share them. A kind is one
// setting as a row shows it; the lists add the enable conditions.
namespace vl::families {

enum class W62 {
    // Language pop-ups: label, item list and information text.
    HeadsetLanguage,           // first 11 names, headset-language text
    HeadsetLanguageUnitText,   // first 11 names, unit-language text
    UnitLanguageHeadsetText,   // "Unit Language", first 11 names, headset-language text
    UnitLanguage,              // "Unit Language", first 11 names, unit-language text
    HeadsetLanguageVoiceText,  // first 11 names, the voice-prompt-and-command text
    HeadsetLanguageListA,      // the older firmware's list of the VK2 units
    HeadsetLanguageListB,      // the newer firmware's list, read through the VK2 field
    UnitLanguageListA,
    UnitLanguageListB,
    HeadsetLanguageUnitTextListA,
    HeadsetLanguageUnitTextListB,
    // Accessories.
    MicSelect,
    Speakers,         // "KUVO HD Speakers" / "Tessaro Vimm Speakers", selection 8 and 9
    SpeakersWordBit,  // the same two items written straight into bit 0 of word 4
    SpeakersYorvane,  // three speaker choices of the 62W series
    Helmet,           // two helmets
    HelmetFrom1_2,    // three helmets
    HDSpeakerAccessory,
    // Equalizers: the 74 field, the 62 field; plain or music presets; box size.
    EqualizerFixed,
    EqualizerPlainWide,
    EqualizerMusic,
    Equalizer62,
    Equalizer62Wide,
    Equalizer62Music,
    // Switches and levels.
    AudioBoost,
    AudioBoostSecond,
    AudioBoostSecondOld,
    VOXPhone,
    VOXIntercom,
    IntercomConcurra,        // with the rule against HD Intercom and HD Voice
    IntercomConcurraReload,  // reloads only
    HDIntercom,              // with the rule against Audio Velunde
    HDIntercomSingle,
    HDVoice,
    HDVoiceSingle,
    VoiceAssistant,
    VoicePrompt,
    Sidetone,
    HushwellControl,
    FMStationGuide,
    VOXSensitivity,
    SmartVolumeControl,
    VelundeVolumeManagement,
    VelundeSensitivity,
    MeshReachOut,
    MeshReachOutWide,
    HighQualityA2DP,
    GuestMode,
    VoiceCommand,
    MeshReachOut62W,
    DmestaHDSpeakerAccessory,
    AdvancedFeatures,
    MeshIntercomVoxSensitivity,
    MeshReachOutE5V,
    ConcurraVolumeManagement,
    MicrophoneSensitivityTrolk,
    FMRadioTrolk,
    PhoneTrolk,
    ChannelSetting,
};

const RowKind& w62Kind(W62 k);
// The DMESTA "Unit Language": the items follow the headset's language pack,
// the getter takes the product code.
const RowKind& dmestaLanguageKind(int languagePackType, int productCode);

// A list row of a kind, with an optional enable condition.
inline AllSettingsRow w62Row(W62 k, std::optional<EnableCondition> enable = std::nullopt) {
    return AllSettingsRow{&w62Kind(k), enable};
}
inline void appendRows(std::vector<AllSettingsRow>& out, std::initializer_list<AllSettingsRow> rows) {
    out.insert(out.end(), rows.begin(), rows.end());
}
// Rows 0 to count - 1 are shown: a shorter count leaves the last rows out, a
// longer one adds rows without a cell.
inline void showRows(std::vector<AllSettingsRow>& out, int count) {
    out.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

// Speaker types 0 to 7 (device74SpeakerType) have no accessory rows.
bool speakerType0To7(const RowChoiceInputs& in);
// The speaker selection of the working record (74 field) and the speaker
// choice of the 62W series.
int speakerSelection(const RowChoiceInputs& in);
int yorvaneSpeakerSelection(const RowChoiceInputs& in);

// The 0x3210 list from firmware 1.1 on (by speaker type); 0x3212, 0x3216 and
// 0x3219 use it too, with an Audio Boost that the speaker selection does not
// disable (`plainAudioBoost`).
void mesh3210ListFrom1_1(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out, bool plainAudioBoost);

// Enable conditions the lists share.
namespace when {
EnableCondition hdSpeakerOn();   // GetBasicSetting62WHDSpeakerAccessory non-zero
EnableCondition hdSpeakerOff();  // ... exactly 0
EnableCondition hdSpeakerExactlyOne();
EnableCondition speakerNot8();        // GetBasicSetting74SpeakerAccessorySelect not 8
EnableCondition concurraOff();        // GetBasicSetting62WAudioVelunde exactly 0
EnableCondition yorvaneNotBasic();    // GetBasicSettingYorvaneSpeakerAccessorySelect non-zero
EnableCondition yorvaneBasic();       // ... exactly 0
EnableCondition dmestaHDSpeakerOn();  // GetBasicSettingDmestaHDSpeakerAccessory exactly 1
}  // namespace when

}  // namespace vl::families
