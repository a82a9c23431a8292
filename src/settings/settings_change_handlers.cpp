/*
 * Stores a choice made on the settings page in the working copy, using the setter that fits the
 * product. The on/off handler turns a column into a switch value, the level handler turns a list
 * index into the stored number, and the last function does the same for transmit gain. Several
 * product families keep the same setting in different places and with different encodings, so each
 * case is a chain of product tests in which the first match wins. Nothing is sent to the headset
 * here, and a product without a matching branch may leave the copy unchanged.
 */
#include "settings/settings_change_handlers.h"

#include <cstdint>

#include "link/link_log.h"
#include "products/settings_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/settings_controls_model.h"

namespace vl {

// Returns false for VoiceAssistant and MeshReachOut and true for every other setting. The result
// does not tell whether something was stored: both of those settings have been written by then,
// while LEDControl on a product other than 0x4610 writes nothing and still returns true.
bool applyOnOffChange(OnOffSetting s, int c, int column, KUVOBluetoothDeviceData& d) {
    // Two readings of the same column, one for controls with On in column 0 and one for On in
    // column 1. Which one a setter needs depends on setting and family, so check the neighbouring
    // branches before copying a line.
    const int on0 = valueOnAtColumn0(column);
    const int on1 = valueOnAtColumn1(column);
    const bool twoModule = isTwoModuleProduct(c);
    using S = OnOffSetting;
    switch (s) {
    case S::IVOX:
        // 0x4D76 is named beside the 62W core products because it shares their intercom VOX setter
        // without being covered by that test.
        if (is62WCoreProduct(c) || c == 0x4D76)
            d.SetBasicSetting62WVOXIntercom(on0);
        else
            d.setIntercomVOX(on0);
        break;
    case S::HVOX:
        // The two-module test comes first here and in the other cases that use it, so those
        // products never reach the later branches. The last else is the plain field for products
        // in none of the listed families.
        if (twoModule)
            d.setBasicSetting82TVOXPhone(on0);
        else if (is62WCoreProduct(c) || is62WPackedProduct(c) || is6500SetProduct(c))
            d.SetBasicSetting62WVOXPhone(on0);
        else if (isAirohaVoxPhoneProduct(c))
            d.SetBasicSettingAirohaVOXPhone(on0);
        else
            d.setHandsfreeVOX(on0);
        break;
    case S::VoiceAssistant: d.SetBasicSettingVoiceAssistant(on0); return false;
    case S::EDR:
        // Only the destination differs by product; both setters take the column 1 reading.
        if (is62WPackedProduct(c))
            d.SetBasicSettingEDR(on1);
        else
            d.setEdr(on1);
        break;
    case S::PLC: d.setPlc(on0); break;
    case S::BitpoolRate:
        if (is62WCoreProduct(c) || is62WPackedProduct(c))
            d.SetBasicSetting62WHighQulityA2DP(on0);
        else
            d.setBitpoolRate(on0);
        break;
    case S::MicrophoneBoost: d.setMicrophoneBoost(on0); break;
    case S::Sidetone:
        // The Airoha branch joins a whole series with single codes listed by hand. A new product
        // of that kind must be added to the list, or its edit lands in the plain sidetone field.
        if (twoModule)
            d.setBasicSetting82TSidetone(on0);
        else if (is62WCoreProduct(c) || is62WPackedProduct(c) || is62VProduct(c))
            d.SetBasicSetting62WSidetone(on0);
        else if (is6ASeriesProduct(c) ||
                 inCodes(c, {{0x6801, 0x6803}, 0x6816, 0x6824, 0x6828, 0x6831, 0x6838, 0x6839, 0x6840, 0x684D, 0x6851}))
            d.SetBasicSettingAirohaSidetone(on0);
        else
            d.setSidetone(on0);
        break;
    case S::HushwellControl:
        // Two-module products use the column 0 reading, the others column 1. The same column
        // therefore gives a different value depending on the family.
        if (twoModule)
            d.setBasicSetting82THushwellControl(on0);
        else if (is62WCoreProduct(c))
            d.SetBasicSetting62WHushwellControl(on1);
        else
            d.setHushwellControl(on1);
        break;
    case S::AutoStartRecording: d.setAutoStartRecording(on1); break;
    case S::LEDControl:
        // Just one product has this switch; for others the case does nothing.
        if (c == 0x4610) d.setBasicSetting82TLEDControl(on0);
        break;
    case S::AutoGainControl: d.setAutoGainControl(on1); break;
    case S::AutoOnOff: d.setAutoOnOff(on0); break;
    case S::AudioBoost:
        // The reading changes with the family here too: column 0 for the two-module and 6821 sets,
        // column 1 for the 62W core products and the plain field.
        if (twoModule)
            d.setBasicSetting82TAudioBoost(on0);
        else if (is62WCoreProduct(c))
            d.SetBasicSetting62WAudioBoost(on1);
        else if (is6821SetProduct(c))
            d.SetBasicSettingAirohaAudioBoost(on0);
        else
            d.setAudioBoost(on1);
        break;
    case S::HDSpeakerAccessory:
        // Switching the accessory on also sets the family's Audio Boost;
        // switching it off leaves Audio Boost alone.
        if (c == 0x4210) {
            // The accessory is stored first and then read back, so the test sees what the record
            // really holds. On this product the linked Audio Boost word goes from 1 to 0, the
            // reverse of the two branches below, where it goes from 0 to 1.
            d.setBasicSetting82THDSpeakerAccessory(on0);
            if (d.getBasicSetting82THDSpeakerAccessory() == 1 && d.getBasicSetting82TAudioBoost() == 1)
                d.setBasicSetting82TAudioBoost(0);
        } else if (inCodes(c, {0x3110, 0x3112, 0x3146, 0x3215})) {
            // Boost is written only if it is still 0, so a unit that already has it on is left
            // alone. Codes outside the three branches store neither value.
            d.SetBasicSetting62WHDSpeakerAccessory(on0);
            if (d.GetBasicSetting62WHDSpeakerAccessory() == 1 && d.GetBasicSetting62WAudioBoost() == 0)
                d.SetBasicSetting62WAudioBoost(1);
        } else if (c == 0x5570 || c == 0x5580) {
            d.setBasicSettingHIDOneModuleHDSpeakerAccessory(on0);
            if (d.getBasicSettingHIDOneModuleHDSpeakerAccessory() == 1 && d.audioBoost() == 0) d.setAudioBoost(1);
        }
        break;
    case S::AudioConcurra: d.setBasicSetting82TAudioConcurra(on0); break;
    case S::RemoteUIPTT: d.SetBasicSettingVantorisRemoteUIPTT(on0); break;
    case S::MicSelect: d.SetBasicSetting74MicAccessorySelect(on0); break;
    case S::NavigationAppOverlay: d.setBasicSetting82TNavigationAppOverlay(on0); break;
    case S::VoicePrompt:
        // Voice prompt takes the column 0 reading for the two-module and Airoha branches, and
        // column 1 for the 62W branch and the plain field.
        if (twoModule)
            d.setBasicSetting82TVoicePrompt(on0);
        else if (is62WCoreProduct(c) || inCodes(c, {0x3150, 0x3161}) || is6500SetProduct(c))
            d.SetBasicSetting62WVoicePrompt(on1);
        else if (isAirohaSetAProduct(c) ||
                 inCodes(c, {{0x6801, 0x6803}, 0x6814, 0x6816, 0x6824, 0x6831, 0x6850, 0x6851}))
            d.SetBasicSettingAirohaVoicePrompt(on0);
        else
            d.setVoicePrompt(on1);
        break;
    case S::AdaptiveLight:
        // There is no else: a product outside these codes has no field for this switch, and the
        // copy stays as it was.
        if (isAirohaSetAProduct(c) || inCodes(c, {{0x6801, 0x6803}, 0x6816, 0x6824, 0x6831, 0x6851}))
            d.SetBasicSettingAirohaAdaptiveLight(on0);
        break;
    case S::HDIntercom:
        if (twoModule)
            d.setBasicSetting82THDIntercom(on0);
        else if (is62WCoreProduct(c))
            d.SetBasicSetting62WHDIntercom(on0);
        else
            d.setHdIntercom(on0);
        break;
    case S::EightWayIntercom: d.setBasicSetting82TEightWayIntercom(on0); break;
    case S::FMStationGuide:
        // 0x3150 and 0x3161 are listed by code because they use the 62W field here, as they do for
        // the voice prompt. All branches take the same reading, so only the destination varies.
        if (twoModule)
            d.setBasicSetting82TFMStationGuide(on0);
        else if (is62WCoreProduct(c) || is62VProduct(c) || inCodes(c, {0x3150, 0x3161}) || is6500SetProduct(c))
            d.SetBasicSetting62WFMStationGuide(on0);
        else if (c == 0x6806)
            d.SetBasicSettingAirohaFMStation(on0);
        else
            d.setFmStationGuide(on0);
        break;
    case S::HDVoice:
        if (is74SeriesProduct(c))
            d.SetBasicSetting74THDVoice(on0);
        else if (is6500SetProduct(c))
            d.SetBasicSettingQCCHDVoice(on0);
        else
            d.setHdVoice(on0);
        break;
    case S::AudioVelunde:
        if (is62WCoreProduct(c) || is62VProduct(c))
            d.SetBasicSetting62WAudioVelunde(on0);
        else
            d.setAudioVelunde(on0);
        break;
    case S::AutoOff:
        // The single codes are tested before the 6821 set, and that order decides for a code found
        // in both. The two Airoha setters are different fields: one is auto off, the other auto
        // on/off.
        if (inCodes(c, {0x6838, 0x683A, {0x6846, 0x6848}, 0x684D, 0x6852, 0x6853}))
            d.SetBasicSettingAirohaAutoOff(on0);
        else if (is6042SetProduct(c))
            d.SetBasicSettingQccAutoOff(on0);
        else if (is6821SetProduct(c))
            d.SetBasicSettingAirohaAutoOnOff(on0);
        else
            d.setAutoOff(on0);
        break;
    case S::SimpleUI: d.setSimpleUI(on0); break;
    case S::SmartNaviSystem: d.setSmartNaviSystem(on0); break;
    case S::SmartNaviSystem2: d.setSmartNaviSystem2(on0); break;
    case S::MeshGuestMode: d.SetBasicSetting62WMeshGuestMode(on0); break;
    case S::UILayer: d.SetBasicSettingUILayer(on0); break;
    case S::DmestaHDSpeakerAccessory: d.SetBasicSettingDmestaHDSpeakerAccessory(on0); break;
    case S::MeshReachOut:
        // The four excluded codes drop through to the last else. For 0x6805 the value thus goes to
        // the general Mesh Reach Out field with the column 1 reading, while the rest of the set
        // uses the Airoha field with column 0.
        if (isAirohaSetAProduct(c) && !inCodes(c, {0x6805, 0x6808, 0x6811, 0x6817}))
            d.SetBasicSettingAirohaMeshReachOut(on0);
        else if (c == 0x3110)
            d.SetBasicSetting62WMeshReachOut(on0);
        else if (c == 0x3800)
            d.SetBasicSettingMeshReachOutE5V(on0);
        else
            d.SetBasicSettingMeshReachOut(on1);
        return false;
    case S::FMRadioOnTrolk: d.setTROLKFMRadio(on0); break;
    case S::PhoneOnTrolk: d.setTROLKSmartphoneConnet(on0); break;
    case S::AudioVelundeVolumeManagement:
        // The 62V branch and the last else call the same setter with opposite readings. Merging
        // them would change the value stored for one of the two groups.
        if (isAirohaSetAProduct(c))
            d.SetBasicSettingAirohaAudioVelundeVolumeManagement(on0);
        else if (is62VProduct(c))
            d.SetBasicSetting62WAudioVelundeVolumeManagement(on0);
        else if (is6500SetProduct(c))
            d.SetBasicSettingQCCAudioVelundeVolumeManagement(on1);
        else
            d.SetBasicSetting62WAudioVelundeVolumeManagement(on1);
        break;
    case S::VoiceCommand:
        if (twoModule)
            d.SetBasicSetting82TVoiceCommand(on0);
        else
            d.SetBasicSetting62WVoiceCommand(on0);
        break;
    case S::DateCaption: d.setBasicSetting46QCameraDateCaption(on0); break;
    case S::SpeakerSoundRecording: d.setBasicSetting46QCameraSpeakerSoundRecording(on0); break;
    case S::SpeakerSoundRecordingMusic: d.setBasicSetting46QCameraSpeakerSoundRecordingMusic(on0); break;
    case S::SpeakerSoundRecordingFMRadio: d.setBasicSetting46QCameraSpeakerSoundRecordingFMRadio(on0); break;
    case S::SpeakerSoundRecordingIntercom: d.setBasicSetting46QCameraSpeakerSoundRecordingIntercom(on0); break;
    case S::SpeakerSoundRecordingPhone: d.setBasicSetting46QCameraSpeakerSoundRecordingPhone(on0); break;
    case S::AutoCameraSleep: d.setBasicSetting46QCameraAutoCameraSleep(on0); break;
    }
    return true;
}

// Converts a list index to the number the headset uses, which starts at 0, 1 or 8 or runs
// backwards depending on setting and family. d receives the result; data, the headset's record, is
// read only for the language pack of 0x6811.
void applyLevelChange(LevelSetting s, int c, int index, KUVOBluetoothDeviceData& d,
                      const KUVOBluetoothDeviceData& data) {
    // Index arithmetic is unsigned 32-bit, as the headset words are.
    const auto i = static_cast<uint32_t>(index);
    // Casts back to the signed type of the setters. An index of -1 becomes 0xFFFFFFFF, so v(i)
    // gives -1 again and v(i + 1) gives 0, without signed overflow.
    auto v = [](uint32_t x) { return static_cast<int32_t>(x); };
    using L = LevelSetting;
    switch (s) {
    case L::MotionSensorSensitivity: d.setBasicSetting82TMotionSensorSensitivity(v(i + 1)); break;
    case L::AudioConcurraSensitivity:
        // Three numberings for one list: Airoha stores the index itself, the 62W, 62V and QCC
        // products store it plus 1, and the rest count down from 10. Index 3 is stored as 3, 4 or
        // 7.
        if (isAirohaSetAProduct(c))
            d.SetBasicSettingAirohaIntercomAudioVelundeSensitivity(v(i));
        else if (is62WCoreProduct(c) || is62VProduct(c))
            d.SetBasicSetting62WAudioVelundeSensitivity(v(i + 1));
        else if (isQccSetProduct(c))
            d.SetBasicSettingQCCAudioVelundeSensitivity(v(i + 1));
        else
            d.setBasicSetting82TAudioConcurraSensitivity(v(10u - i));
        break;
    case L::MeshPublicChannel:
        // Only 0x3128 counts its channels from 1; for the others the first entry is stored as 0.
        if (c == 0x3128)
            d.SetBasicSettingQ7PinwaMeshPublicChannel(v(i + 1));
        else if (c == 0x3161)
            d.SetBasicSettingVantorisMeshPublicChannel(v(i));
        else
            d.SetBasicSetting62WMeshPublicChannel(v(i));
        break;
    case L::AudioEqualizer:
        // All families store the index unchanged and differ only in the field. No final else
        // exists, so an unlisted product keeps its old equalizer value.
        if (isAirohaSetAProduct(c))
            d.SetBasicSettingAirohaAudioEqualizer(v(i));
        else if (is9TEqualizerProduct(c))
            d.SetBasicSetting9TEqualizer(v(i));
        else if (is74SeriesProduct(c))
            d.SetBasicSetting74Equalizer(v(i));
        else if (isQccSetProduct(c))
            d.SetBasicSettingQCCAudioEqualizer(v(i));
        else if (inCodes(c, {0x3110, 0x3112, 0x3146}))
            d.SetBasicSetting62Equalizer(v(i));
        else if (c == 0x4210)
            d.setBasicSetting82TAudioEqualizer(v(i));
        break;
    case L::SpeakerSelect:
        if (c == 0x3112)
            d.SetBasicSettingYorvaneSpeakerAccessorySelect(v(i));
        else if (c == 0x4210)
            d.SetBasicSetting82TYorvaneSpeakerAccessorySelect(v(i));
        else
            d.SetBasicSetting74SpeakerAccessorySelect(v(i));
        break;
    case L::AudioSourcePriority: d.setAudioSourcePriority(v(i)); break;
    case L::BackgroundVolume: d.setBackgroundVolume(v(i)); break;
    case L::SmartVolumeControl:
        // The setter with two arguments takes the word's position first, here word 0, and the
        // value second.
        if (isVk1SmartVolumeWordProduct(c))
            d.setBasicSettingVK1SmartVolumeControl_with(0, v(i));
        else
            d.setBasicSetting82TSmartVolumeControl(v(i));
        break;
    // Channel, volume and microphone go to positions 0, 1 and 2. Channels start at 1, the other
    // two at 8, so index 3 means channel 4 but volume or microphone 11.
    case L::Channel: d.setBasicSettingAmbriqChannel_with(0, v(i + 1)); break;
    case L::Volume: d.setBasicSettingAmbriqVolume_with(1, v(i + 8)); break;
    case L::Microphone: d.setBasicSettingAmbriqMicrophone_with(2, v(i + 8)); break;
    case L::VOXSensitivity:
        // Airoha stores the index as it is, while every other branch adds 1: the first entry is 0
        // there and 1 elsewhere.
        if (isAirohaSetAProduct(c))
            d.SetBasicSettingAirohaVoxSensitivity(v(i));
        else if (is62WCoreProduct(c))
            d.SetBasicSetting62WVoxSensitivity(v(i + 1));
        else if (isVelkornVoxProduct(c))
            d.SetBasicSettingVELKORNVOXSensitivity(v(i + 1));
        else if (is6500SetProduct(c))
            d.SetBasicSettingQCCVOXSensitivity(v(i + 1));
        else
            d.setBasicSetting46VVOXSensitivity_with(0, v(i + 1));
        break;
    case L::MeshMode: d.SetBasicSetting62WMeshMode(v(i)); break;
    case L::AGCSensitivity: d.SetBasicSetting62WAGCSensitivity(v(i)); break;
    case L::PhotoMode: d.setBasicSetting46QCameraPhotoMode(v(i)); break;
    case L::VideoMode: d.setBasicSetting46QCameraVideoMode(v(i)); break;
    case L::VideoResolution: d.setBasicSetting46QCameraVideoResolution(v(i)); break;
    case L::TimelapseInterval: d.setBasicSetting46QCameraTimelapseInterval(v(i)); break;
    case L::VideoTaggingInterval: d.setBasicSetting46QCameraVideoTaggingInterval(v(i)); break;
    case L::LoopRecordingInterval: d.setBasicSetting46QCameraLoopRecordingInterval(v(i)); break;
    case L::VideoMicrophoneGain: d.setBasicSetting46QCameraVideoMicrophoneGain(v(i)); break;
    case L::ESSStatus: d.setEssStatus(v(i)); break;
    // Sensitivity counts from 1, unlike the status above it, which is stored as chosen.
    case L::ESSSensitivity: d.setEssSensitivity(v(i + 1)); break;
    case L::MicGain:
        linkLog("send Num[%ld]\n", static_cast<long>(index));
        // 0, 1, 2 give the gain codes 1, 3, 5; anything else (no selection
        // included, as it wraps to a large unsigned value) writes nothing.
        if (i <= 2) d.setMicGain(v(2 * i + 1));
        break;
    case L::UnitLanguage: {
        // Looks at the firmware version in the working copy d. Three products change setters at a
        // version: 0x321D at 1.1, 0x3217 at 2.4 and 0x3170 at 1.5. So 0x3217 with 2.3 uses the 62W
        // field, and with 2.4 the VK2 field.
        auto below = [&](int major, int minor) { return d.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0; };
        const int32_t x = v(i);
        // Each family has its own setter for the language index. Those ending in _device are also
        // given the product code, and 0x6811 needs the language pack type from the headset's
        // record. A product that matches no test keeps its language.
        if (is62WLanguageProduct(c))
            d.SetBasicSetting62WUnitLanguage(x);
        else if (c == 0x321D)
            below(1, 1) ? d.SetBasicSetting62WUnitLanguage(x) : d.SetBasicSettingVK2UnitLanguage(x);
        else if (c == 0x3217)
            below(2, 4) ? d.SetBasicSetting62WUnitLanguage(x) : d.SetBasicSettingVK2UnitLanguage(x);
        else if (c == 0x5596)
            d.SetBasicSettingN57UnitLanguage_device(x, c);
        else if (isDmestaProduct(c))
            d.SetBasicSettingDmestaUnitLanguage_device(x, c);
        else if (c == 0x3170)
            below(1, 5) ? d.SetBasicSetting62WUnitLanguage(x) : d.SetBasicSettingVK2UnitLanguage(x);
        else if (is5630SetProduct(c))
            d.SetBasicSettingDVLXSWEVOUnitLanguage_device(x, c);
        else if (is5552SetProduct(c))
            d.SetBasicSettingGRELTUnitLanguage_device(x, c);
        else if (is6038SetProduct(c))
            d.SetBasicSettingT475RUnitLanguage_device(x, c);
        else if (is9TLanguageProduct(c))
            d.SetBasicSetting9TUnitLanguage_device(x, c);
        else if (isAirohaLanguageProduct(c))
            d.SetBasicSettingAirohaUnitLanguage(x);
        else if (c == 0x6811)
            d.SetBasicSettingAirohaUnitLanguageDMESTA8R_PackType(x, data.devicelanguagePackType());
        else if (c == 0x6808)
            d.SetBasicSettingAirohaIXVOUnitLanguage(x);
        else if (c == 0x3150 || c == 0x3161)
            d.SetBasicSettingQ4XUnitLanguage(x);
        break;
    }
    }
}

// Maps columns 0, 1 and 2 to the gains 12, 15 and 17.
void applyRadioTransmitGain(int column, KUVOBluetoothDeviceData& d) {
    static constexpr int32_t kGain[3] = {12, 15, 17};
    // The range check guards the table access: a column of -1 or 3 leaves the stored gain
    // untouched.
    if (column >= 0 && column < 3) d.setRadioTransmitGain(kGain[column]);
}

}  // namespace vl
