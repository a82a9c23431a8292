// Packed settings words: one accessor pair per setting. Each family keeps
// its own layout of the same words; callers pick the accessor by product.
#include "record/KUVOBluetoothDeviceData.h"
#include "record/record_bits.h"

namespace {

using vl::record_bits::Field;
using vl::record_bits::kRaw;
using vl::record_bits::Switch;
namespace rb = vl::record_bits;

// Layouts of basicSetting82T, in the order of the families' word tables.
namespace layout {
// 82T family.
constexpr int kAudioConcurraSensitivityWord = 0;
// This setting and the one above take a whole word each, 3 and 0, without shift, mask or range. In
// other families the same words carry packed bits, so accessors of different families must not be
// mixed on one record.
constexpr int kMotionSensorSensitivityWord = 3;
// A Switch names a word and a bit in it: {2, 0} is bit 0 of word 2. The smart volume field sits
// between this bit and bit 5, and no constant of this family claims bit 14.
constexpr Switch k82TVoiceCommand{2, 0};
constexpr Switch k82TFMStationGuide{2, 5};
constexpr Switch k82TEightWayIntercom{2, 6};
constexpr Switch k82TAudioBoost{2, 7};
constexpr Switch k82THushwellControl{2, 8};
constexpr Switch k82TNavigationAppOverlay{2, 9};
constexpr Switch k82TVoicePrompt{2, 10};
constexpr Switch k82TAudioConcurra{2, 11};
constexpr Switch k82TSidetone{2, 12};
constexpr Switch k82THDIntercom{2, 13};
constexpr Switch k82TVOXPhone{2, 15};
// A Field gives the word, the lowest bit, the width in bits, and the smallest and largest value.
// This one takes bits 10-11 of word 4 with values 0 to 3, next to the equalizer in bits 12-14.
constexpr Field k82TYorvaneSpeakerAccessorySelect{4, 10, 2, 0, 3, kRaw};
constexpr Field k82TAudioEqualizer{4, 12, 3, 0, 4, 0};
// This and k82TLEDControl are the same bit of word 4, so setting one changes the other; the
// product decides which meaning holds.
constexpr Switch k82THDSpeakerAccessory{4, 15};
constexpr Switch k82TLEDControl{4, 15};
constexpr Switch kHIDOneModuleHDSpeakerAccessory{1, 9};
// Smart volume: level in bits 1-2; bits 3-4 belong to it as well.
constexpr int kSmartVolumeWord = 2;
// The accessor combines this with a width of 4 and so covers bits 1-4. The shift turns level 3
// into 0x0006.
constexpr int kSmartVolumeShift = 1;

// 62W family, shared switches and 74T.
constexpr Switch k62WVOXPhone{0, 0};
constexpr Switch k62WVOXIntercom{0, 1};
constexpr Switch kEDR{0, 2};
constexpr Switch k62WVoicePrompt{0, 3};
constexpr Switch k62WHighQulityA2DP{0, 5};
constexpr Switch k62WSidetone{0, 8};
constexpr Switch k62WHushwellControl{0, 9};
constexpr Switch k62WAudioBoost{0, 10};
constexpr Switch k62WHDIntercom{0, 11};
constexpr Switch k62WFMStationGuide{0, 12};
// Two bits hold one mode: low alone is 1, high alone is 2. Writing them through the mesh mode
// setter keeps them exclusive. In the QCC layout the same bit 13 is HD voice.
constexpr Switch k62WMeshModeLow{0, 13};
constexpr Switch k62WMeshModeHigh{0, 14};
constexpr Switch k62WMeshGuestMode{0, 15};
// The factory word 0x0583, read in this layout, gives sensitivity 3 here (bits 0-2), AGC 0 (bits
// 3-5), bit 6 clear, audio velunde sensitivity 3 (bits 7-9) and voice command on (bit 10). The
// range 0 to 5 leaves codes 6 and 7 outside.
constexpr Field k62WVoxSensitivity{1, 0, 3, 0, 5, 3};
// Three bits wide but limited to 0 to 3, so codes 4 to 7 lie outside the range.
constexpr Field k62WAGCSensitivity{1, 3, 3, 0, 3, 3};
constexpr Switch k62WAudioVelundeVolumeManagement{1, 6};  // stored inverted
constexpr Field k62WAudioVelundeSensitivity{1, 7, 3, 0, 5, 3};
constexpr Switch k62WVoiceCommand{1, 10};
constexpr Switch k62WAudioVelunde{1, 11};
constexpr Switch kUILayer{1, 12};
constexpr Switch kDmestaHDSpeakerAccessory{1, 13};
// The accessor remaps two values on shifted products, so the raw field is not the language value
// there.
constexpr Field k62WUnitLanguage{3, 0, 4, 0, 12, kRaw};
constexpr Field k62WMeshPublicChannel{3, 6, 4, 0, 5, 0};
// Bit 10 of word 3 is also kMeshReachOutE5V and k74THDVoice; which meaning holds depends on the
// product.
constexpr Switch k62WHDSpeakerAccessory{3, 10};
constexpr Field k62Equalizer{3, 11, 3, 0, 4, 0};
constexpr Switch k62WMeshReachOut{3, 14};
constexpr Switch kMeshReachOutE5V{3, 10};
constexpr Switch kVoiceAssistant{4, 8};  // read inverted
constexpr Switch kMeshReachOut{4, 9};    // stored inverted
constexpr Switch k74THDVoice{3, 10};
// Starts at the same bit as k62Equalizer but is one bit wider, so it also takes bit 14, which is
// k62WMeshReachOut in the other layout.
constexpr Field k74Equalizer{3, 11, 4, 0, 4, 0};
// Accessory selections: -8..4 stored as value + 8, read back as the code.
constexpr Field k74SpeakerAccessorySelect{4, 0, 4, -8, 4, kRaw};
// Bits 4-7, directly above the speaker selection in bits 0-3.
constexpr Field k74MicAccessorySelect{4, 4, 4, -8, 4, kRaw};
// Moves the smallest selection to code 0: -8 becomes 0, 0 becomes 8 and 4 becomes 12, which still
// fits in four bits.
constexpr int32_t kAccessoryOffset = 8;

// QCC family.
constexpr Switch kQCCHDVoice{0, 13};
constexpr Field kQCCAudioEqualizer{1, 4, 3, 0, 5, 0};
constexpr Field kQCCVOXSensitivity{1, 7, 3, 0, 5, 3};
// Bits 9-11 cut into kQCCVOXSensitivity (7-9), the volume management bit 10 and
// kQCCAudioVelundeSensitivity (11-13). Using it together with those on one record would corrupt
// both sides.
constexpr Field kVELKORNVOXSensitivity{1, 9, 3, 0, 5, 3};
constexpr Switch kQCCAudioVelundeVolumeManagement{1, 10};  // stored inverted
constexpr Field kQCCAudioVelundeSensitivity{1, 11, 3, 0, 5, 3};
// The same bits as kQCCAudioVelundeSensitivity, so the two accessor pairs read and write one
// value.
constexpr Field kQCCIntercomAudioVelundeSensitivity{1, 11, 3, 0, 5, 3};
// Bit 12 lies inside the sensitivity field above (bits 11-13), so writing either one changes the
// other.
constexpr Switch kQccAutoOff{1, 12};

// Airoha family.
constexpr Switch kAirohaVOXPhone{0, 0};
// This family packs one switch per bit into bits 0 to 9 of word 0, in an order of its own: in the
// 62W layout bit 1 is the intercom VOX and the voice prompt is bit 3.
constexpr Switch kAirohaVoicePrompt{0, 1};
constexpr Switch kAirohaSidetone{0, 2};
constexpr Switch kAirohaFMStation{0, 3};
constexpr Switch kAirohaAudioVelundeVolumeManagement{0, 4};
constexpr Switch kAirohaMeshReachOut{0, 5};
constexpr Switch kAirohaAdaptiveLight{0, 6};
constexpr Switch kAirohaAudioBoost{0, 7};
constexpr Switch kAirohaAutoOnOff{0, 8};
constexpr Switch kAirohaAutoOff{0, 9};
// Airoha 4-bit fields take the low bits of any value.
constexpr Field kAirohaMeshPublicChannel{1, 0, 4, INT32_MIN, INT32_MAX, kRaw};
constexpr Field kAirohaAudioEqualizer{1, 4, 4, INT32_MIN, INT32_MAX, kRaw};
constexpr Field kAirohaVoxSensitivity{1, 8, 4, INT32_MIN, INT32_MAX, kRaw};
constexpr Field kAirohaIntercomAudioVelundeSensitivity{1, 12, 4, INT32_MIN, INT32_MAX, kRaw};
// Takes the low 16 bits of word 2 as one number, so it cannot share them with the Ess and mic gain
// fields.
constexpr Field kAirohaUnitLanguage{2, 0, 16, INT32_MIN, INT32_MAX, kRaw};
constexpr int32_t kAirohaIXVOLanguageCode = 7;

// Other OEM and product families.
constexpr Field kEssStatus{2, 0, 2, 0, 3, kRaw};
constexpr Field kEssSensitivity{2, 2, 2, 0, 3, kRaw};
// Bits 5-7 of word 2. The factory word 0x006B reads as gain 3 here, sensitivity 2 in bits 2-3 and
// status 3 in bits 0-1; bit 4 belongs to none of the three.
constexpr Field kMicGain{2, 5, 3, 0, 7, kRaw};
constexpr Switch kFMRadioOnTrolk{0, 8};
constexpr Switch kPhoneOnTrolk{0, 9};
// Same word and bits as the Airoha channel, but limited to 0 to 8.
constexpr Field kVantorisMeshPublicChannel{1, 0, 4, 0, 8, 0};
constexpr Switch kVantorisRemoteUIPTT{1, 10};  // read inverted
// Bits 4-7 of word 1, while the 9T and N57 languages use bits 0-3 of that word.
constexpr Field kQ4XUnitLanguage{1, 4, 4, 0, 10, 0};
constexpr Field k9TEqualizer{1, 5, 4, 0, 4, 0};
constexpr Field k9TUnitLanguage{1, 0, 4, 0, 12, kRaw};
constexpr Field kN57UnitLanguage{1, 0, 4, 0, 15, kRaw};
constexpr int32_t kN57LanguageCode = 14;
constexpr Field kGRELTUnitLanguage{2, 0, 4, 0, 12, kRaw};
// Twelve bits from bit 4 up, and the limit 0xFFF admits each code they can hold; kT475RLanguages
// picks out the ones with a meaning.
constexpr Field kT475RUnitLanguage{2, 4, 12, 0, 0xFFF, kRaw};
constexpr Field kDmestaUnitLanguage{3, 0, 4, 0, 11, 0};
constexpr Field kVK2UnitLanguage{3, 0, 4, 0, 15, kRaw};
// Same bits as k62WMeshPublicChannel but numbered from 1 to 9, so the 0 of a cleared word lies
// outside the range.
constexpr Field kQ7PinwaMeshPublicChannel{3, 6, 4, 1, 9, 0};
// Bits 14-15 of word 3; the 82T variant of this selection sits in bits 10-11 of word 4.
constexpr Field kYorvaneSpeakerAccessorySelect{3, 14, 2, 0, 3, kRaw};
constexpr Field kDVLXSWEVOUnitLanguage{4, 0, 4, 0, 14, kRaw};
}  // namespace layout

// Layout of basicSetting46QCamera.
namespace camera {
// The camera settings occupy words 0 and 2. Words 1 and 3 have no accessor here, yet the word
// comparison includes them, word 3 from firmware 2.0 on.
constexpr Switch kPhotoMode{0, 0};
// Two bits with values 0 to 2, so code 3 is out of range. The fields of word 2 follow the same
// pattern.
constexpr Field kVideoResolution{0, 2, 2, 0, 2, 0};
constexpr Switch kTimelapseInterval{0, 4};
constexpr Switch kDateCaption{0, 5};
constexpr Switch kSpeakerSoundRecording{0, 6};
// Sits between the main recording switch at bit 6 and the four source switches at bits 8-11, so a
// mask over bits 6-11 would hit it too.
constexpr Switch kAutoCameraSleep{0, 7};
constexpr Switch kSpeakerSoundRecordingMusic{0, 8};
constexpr Switch kSpeakerSoundRecordingFMRadio{0, 9};
constexpr Switch kSpeakerSoundRecordingIntercom{0, 10};
constexpr Switch kSpeakerSoundRecordingPhone{0, 11};
// First of four two-bit fields side by side in bits 0-7. The factory value 0x0014 reads as tagging
// 0, loop 1, microphone gain 1 and mode 0.
constexpr Field kVideoTaggingInterval{2, 0, 2, 0, 2, 0};
constexpr Field kLoopRecordingInterval{2, 2, 2, 0, 2, 0};
constexpr Field kVideoMicrophoneGain{2, 4, 2, 0, 2, 0};
constexpr Field kVideoMode{2, 6, 2, 0, 2, 0};
}  // namespace camera

// Unit-language code tables of the VK2 family (value -> code, code -> value).
constexpr int32_t kVK2CodeOfValue[14] = {0, 1, 2, 3, 4, 5, 7, 8, 11, 12, 13, 11, 12, 13};
// Sixteen entries, one per code of the four-bit field. The tables are not exact inverses: value 6
// is stored as code 7, and codes 6 and 7 both read as 6. Values 11, 12 and 13 share their codes
// with values 8, 9 and 10 and so read back as 8, 9 and 10.
constexpr int32_t kVK2ValueOfCode[16] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 9, 10, 8, 9, 10, 14, 15};

// T475R unit language: the code in bits 4-15 of word 2 and the value it reads.
struct T475RCode {
    int32_t code;
    int32_t value;
};
// The getter searches this from front to back. A code without an entry, 0 included, reads as 0.
constexpr T475RCode kT475RLanguages[] = {{1, 2}, {2, 4}, {3, 1}, {4, 3}, {5, 5}, {16, 6}, {22, 7}};

}  // namespace

// Defines the getter and setter members for one bit. The words argument is pasted after "f_.", so
// it has to be the name of a word array and not an expression; where is a layout constant.
#define VL_SWITCH(getter, setter, words, where)                                                \
    int32_t KUVOBluetoothDeviceData::getter() const { return rb::getSwitch(f_.words, where); } \
    void KUVOBluetoothDeviceData::setter(int32_t v) { rb::setSwitch(f_.words, where, v); }
// The getter inverts and the setter does not, so a cleared word reads as 1 and storing 1 makes the
// getter return 0.
#define VL_SWITCH_READ_INVERTED(getter, setter, words, where)                                              \
    int32_t KUVOBluetoothDeviceData::getter() const { return rb::getSwitchReadInverted(f_.words, where); } \
    void KUVOBluetoothDeviceData::setter(int32_t v) { rb::setSwitch(f_.words, where, v); }
// Here the inversion is on the writing side: passing 1 clears the bit and passing 0 sets it, while
// the getter returns the bit as it stands. A caller must not expect the value it passed to come
// back.
#define VL_SWITCH_STORED_INVERTED(getter, setter, words, where)                                \
    int32_t KUVOBluetoothDeviceData::getter() const { return rb::getSwitch(f_.words, where); } \
    void KUVOBluetoothDeviceData::setter(int32_t v) { rb::setSwitchStoredInverted(f_.words, where, v); }
// The limits come from the Field constant, so a new plain setting needs a layout line, one use of
// this macro and the two declarations in the class.
#define VL_FIELD(getter, setter, words, where)                                                \
    int32_t KUVOBluetoothDeviceData::getter() const { return rb::getField(f_.words, where); } \
    void KUVOBluetoothDeviceData::setter(int32_t v) { rb::setField(f_.words, where, v); }

// ---- 82T family ----------------------------------------------------------------

int32_t KUVOBluetoothDeviceData::getBasicSetting82TAudioConcurraSensitivity() const {
    // Returns the word unmasked, with whatever bits were stored in it.
    return f_.basicSetting82T[layout::kAudioConcurraSensitivityWord];
}
void KUVOBluetoothDeviceData::setBasicSetting82TAudioConcurraSensitivity(int32_t v) {
    // There is no range check: the full 32-bit value replaces word 0, including bits that other
    // layouts use as switches.
    f_.basicSetting82T[layout::kAudioConcurraSensitivityWord] = v;
}
int32_t KUVOBluetoothDeviceData::getBasicSetting82TMotionSensorSensitivity() const {
    return f_.basicSetting82T[layout::kMotionSensorSensitivityWord];
}
void KUVOBluetoothDeviceData::setBasicSetting82TMotionSensorSensitivity(int32_t v) {
    // Replaces word 3 as a whole, again without a range check.
    f_.basicSetting82T[layout::kMotionSensorSensitivityWord] = v;
}
VL_SWITCH(GetBasicSetting82TVoiceCommand, SetBasicSetting82TVoiceCommand, basicSetting82T, layout::k82TVoiceCommand)

int32_t KUVOBluetoothDeviceData::getBasicSetting82TSmartVolumeControl() const {
    // Reads four bits rather than two, so that a set bit 3 or 4 shows up as a code above 3. 0x0006
    // gives code 3 and returns 3; 0x0008 gives code 4 and returns 0.
    const int32_t code = rb::codeOf(f_.basicSetting82T[layout::kSmartVolumeWord], layout::kSmartVolumeShift, 4);
    return code > 3 ? 0 : code;  // bit 3 or 4 set: no valid level
}
void KUVOBluetoothDeviceData::setBasicSetting82TSmartVolumeControl(int32_t v) {
    // An out-of-range level leaves the word as it was.
    if (v < 0 || v > 3) return;
    // The width of 4 makes bits 3 and 4 part of the write and sets them to 0. With a width of 2 a
    // leftover bit there would make the getter report 0 for a level that was just set.
    rb::putCode(f_.basicSetting82T[layout::kSmartVolumeWord], layout::kSmartVolumeShift, 4, v);
}

VL_SWITCH(getBasicSetting82TFMStationGuide, setBasicSetting82TFMStationGuide, basicSetting82T,
          layout::k82TFMStationGuide)
VL_SWITCH(getBasicSetting82TEightWayIntercom, setBasicSetting82TEightWayIntercom, basicSetting82T,
          layout::k82TEightWayIntercom)
VL_SWITCH(getBasicSetting82TAudioBoost, setBasicSetting82TAudioBoost, basicSetting82T, layout::k82TAudioBoost)
VL_SWITCH(getBasicSetting82THushwellControl, setBasicSetting82THushwellControl, basicSetting82T,
          layout::k82THushwellControl)
VL_SWITCH(getBasicSetting82TNavigationAppOverlay, setBasicSetting82TNavigationAppOverlay, basicSetting82T,
          layout::k82TNavigationAppOverlay)
VL_SWITCH(getBasicSetting82TVoicePrompt, setBasicSetting82TVoicePrompt, basicSetting82T, layout::k82TVoicePrompt)
VL_SWITCH(getBasicSetting82TAudioConcurra, setBasicSetting82TAudioConcurra, basicSetting82T, layout::k82TAudioConcurra)
VL_SWITCH(getBasicSetting82TSidetone, setBasicSetting82TSidetone, basicSetting82T, layout::k82TSidetone)
VL_SWITCH(getBasicSetting82THDIntercom, setBasicSetting82THDIntercom, basicSetting82T, layout::k82THDIntercom)
VL_SWITCH(getBasicSetting82TVOXPhone, setBasicSetting82TVOXPhone, basicSetting82T, layout::k82TVOXPhone)
VL_FIELD(GetBasicSetting82TYorvaneSpeakerAccessorySelect, SetBasicSetting82TYorvaneSpeakerAccessorySelect,
         basicSetting82T, layout::k82TYorvaneSpeakerAccessorySelect)
VL_FIELD(getBasicSetting82TAudioEqualizer, setBasicSetting82TAudioEqualizer, basicSetting82T,
         layout::k82TAudioEqualizer)
VL_SWITCH(getBasicSetting82THDSpeakerAccessory, setBasicSetting82THDSpeakerAccessory, basicSetting82T,
          layout::k82THDSpeakerAccessory)
VL_SWITCH(getBasicSetting82TLEDControl, setBasicSetting82TLEDControl, basicSetting82T, layout::k82TLEDControl)
VL_SWITCH(getBasicSettingHIDOneModuleHDSpeakerAccessory, setBasicSettingHIDOneModuleHDSpeakerAccessory, basicSetting82T,
          layout::kHIDOneModuleHDSpeakerAccessory)

// ---- 62W family, shared switches, 74T -------------------------------------------

VL_SWITCH(GetBasicSetting62WVOXPhone, SetBasicSetting62WVOXPhone, basicSetting82T, layout::k62WVOXPhone)
VL_SWITCH(GetBasicSetting62WVOXIntercom, SetBasicSetting62WVOXIntercom, basicSetting82T, layout::k62WVOXIntercom)
VL_SWITCH(GetBasicSettingEDR, SetBasicSettingEDR, basicSetting82T, layout::kEDR)
VL_SWITCH(GetBasicSetting62WVoicePrompt, SetBasicSetting62WVoicePrompt, basicSetting82T, layout::k62WVoicePrompt)
VL_SWITCH(GetBasicSetting62WHighQulityA2DP, SetBasicSetting62WHighQulityA2DP, basicSetting82T,
          layout::k62WHighQulityA2DP)
VL_SWITCH(GetBasicSetting62WSidetone, SetBasicSetting62WSidetone, basicSetting82T, layout::k62WSidetone)
VL_SWITCH(GetBasicSetting62WHushwellControl, SetBasicSetting62WHushwellControl, basicSetting82T,
          layout::k62WHushwellControl)
VL_SWITCH(GetBasicSetting62WAudioBoost, SetBasicSetting62WAudioBoost, basicSetting82T, layout::k62WAudioBoost)
VL_SWITCH(GetBasicSetting62WHDIntercom, SetBasicSetting62WHDIntercom, basicSetting82T, layout::k62WHDIntercom)
VL_SWITCH(GetBasicSetting62WFMStationGuide, SetBasicSetting62WFMStationGuide, basicSetting82T,
          layout::k62WFMStationGuide)

int32_t KUVOBluetoothDeviceData::GetBasicSetting62WMeshMode() const {
    // The two bits are judged together: both clear and both set count as mode 0.
    const bool low = rb::getSwitch(f_.basicSetting82T, layout::k62WMeshModeLow);
    const bool high = rb::getSwitch(f_.basicSetting82T, layout::k62WMeshModeHigh);
    if (low && !high) return 1;
    if (high && !low) return 2;
    return 0;
}
void KUVOBluetoothDeviceData::SetBasicSetting62WMeshMode(int32_t v) {
    // Values outside 0 to 2 are ignored and the old mode stays.
    if (v < 0 || v > 2) return;
    // Both bits are written each time, so the old mode goes away with the new one. Mode 2 writes 0
    // to bit 13 and 1 to bit 14; mode 0 clears both.
    rb::setSwitch(f_.basicSetting82T, layout::k62WMeshModeLow, v == 1);
    rb::setSwitch(f_.basicSetting82T, layout::k62WMeshModeHigh, v == 2);
}

VL_SWITCH(GetBasicSetting62WMeshGuestMode, SetBasicSetting62WMeshGuestMode, basicSetting82T, layout::k62WMeshGuestMode)
VL_FIELD(GetBasicSetting62WVoxSensitivity, SetBasicSetting62WVoxSensitivity, basicSetting82T,
         layout::k62WVoxSensitivity)
VL_FIELD(GetBasicSetting62WAGCSensitivity, SetBasicSetting62WAGCSensitivity, basicSetting82T,
         layout::k62WAGCSensitivity)
VL_SWITCH_STORED_INVERTED(GetBasicSetting62WAudioVelundeVolumeManagement,
                          SetBasicSetting62WAudioVelundeVolumeManagement, basicSetting82T,
                          layout::k62WAudioVelundeVolumeManagement)
VL_FIELD(GetBasicSetting62WAudioVelundeSensitivity, SetBasicSetting62WAudioVelundeSensitivity, basicSetting82T,
         layout::k62WAudioVelundeSensitivity)
VL_SWITCH(GetBasicSetting62WVoiceCommand, SetBasicSetting62WVoiceCommand, basicSetting82T, layout::k62WVoiceCommand)
VL_SWITCH(GetBasicSetting62WAudioVelunde, SetBasicSetting62WAudioVelunde, basicSetting82T, layout::k62WAudioVelunde)
VL_SWITCH(GetBasicSettingUILayer, SetBasicSettingUILayer, basicSetting82T, layout::kUILayer)
VL_SWITCH(GetBasicSettingDmestaHDSpeakerAccessory, SetBasicSettingDmestaHDSpeakerAccessory, basicSetting82T,
          layout::kDmestaHDSpeakerAccessory)

int32_t KUVOBluetoothDeviceData::GetBasicSetting62WUnitLanguage() const {
    // Shifted products store values 9 and 10 as codes 11 and 12, and this undoes it; other
    // products get the code as it is. The product comes from the record, so deviceRecognized has
    // to be set before the language is read.
    const int32_t code = rb::getField(f_.basicSetting82T, layout::k62WUnitLanguage);
    if (vl::is62WShiftedProduct(f_.deviceRecognized)) {
        if (code == 11) return 9;
        if (code == 12) return 10;
    }
    return code;
}
void KUVOBluetoothDeviceData::SetBasicSetting62WUnitLanguage(int32_t v) {
    // Checks the caller's value; the remapped codes 11 and 12 also stay within the field's limit
    // of 12.
    if (v < 0 || v > 12) return;
    int32_t code = v;
    if (vl::is62WShiftedProduct(f_.deviceRecognized)) {
        // Both tests look at v and not at code, so one mapping cannot trigger the other. Value 9
        // is stored as 11 and reads back as 9.
        if (v == 9) code = 11;
        if (v == 10) code = 12;
    }
    rb::setField(f_.basicSetting82T, layout::k62WUnitLanguage, code);
}

VL_FIELD(GetBasicSetting62WMeshPublicChannel, SetBasicSetting62WMeshPublicChannel, basicSetting82T,
         layout::k62WMeshPublicChannel)
VL_SWITCH(GetBasicSetting62WHDSpeakerAccessory, SetBasicSetting62WHDSpeakerAccessory, basicSetting82T,
          layout::k62WHDSpeakerAccessory)
VL_FIELD(GetBasicSetting62Equalizer, SetBasicSetting62Equalizer, basicSetting82T, layout::k62Equalizer)
VL_SWITCH(GetBasicSetting62WMeshReachOut, SetBasicSetting62WMeshReachOut, basicSetting82T, layout::k62WMeshReachOut)
VL_SWITCH(GetBasicSettingMeshReachOutE5V, SetBasicSettingMeshReachOutE5V, basicSetting82T, layout::kMeshReachOutE5V)
VL_SWITCH_READ_INVERTED(GetBasicSettingVoiceAssistant, SetBasicSettingVoiceAssistant, basicSetting82T,
                        layout::kVoiceAssistant)
VL_SWITCH_STORED_INVERTED(GetBasicSettingMeshReachOut, SetBasicSettingMeshReachOut, basicSetting82T,
                          layout::kMeshReachOut)
VL_SWITCH(GetBasicSetting74THDVoice, SetBasicSetting74THDVoice, basicSetting82T, layout::k74THDVoice)
VL_FIELD(GetBasicSetting74Equalizer, SetBasicSetting74Equalizer, basicSetting82T, layout::k74Equalizer)

namespace {
// The selection -8..4 is stored as its code 0..12; the getter reads the code.
template <class Words>
void setAccessorySelect(Words& w, Field f, int32_t v) {
    // min and max bound the selection as the caller gives it, not the stored code; anything
    // outside leaves the word unchanged.
    if (v < f.min || v > f.max) return;
    // Writes the shifted number directly: -3 is stored as 5. Codes 5 to 12 lie above f.max, so the
    // field's own range cannot be applied to them.
    rb::putCode(w[f.word], f.shift, f.width, v + layout::kAccessoryOffset);
}
}  // namespace

int32_t KUVOBluetoothDeviceData::GetBasicSetting74SpeakerAccessorySelect() const {
    // Returns the stored code and not the selection: after setting -3 this gives 5. A caller
    // subtracts 8 to get the selection back.
    return rb::getField(f_.basicSetting82T, layout::k74SpeakerAccessorySelect);
}
void KUVOBluetoothDeviceData::SetBasicSetting74SpeakerAccessorySelect(int32_t v) {
    setAccessorySelect(f_.basicSetting82T, layout::k74SpeakerAccessorySelect, v);
}
int32_t KUVOBluetoothDeviceData::GetBasicSetting74MicAccessorySelect() const {
    // Code form again: a microphone selection of 0 reads as 8.
    return rb::getField(f_.basicSetting82T, layout::k74MicAccessorySelect);
}
void KUVOBluetoothDeviceData::SetBasicSetting74MicAccessorySelect(int32_t v) {
    setAccessorySelect(f_.basicSetting82T, layout::k74MicAccessorySelect, v);
}

// ---- QCC family --------------------------------------------------------------------

VL_SWITCH(GetBasicSettingQCCHDVoice, SetBasicSettingQCCHDVoice, basicSetting82T, layout::kQCCHDVoice)
VL_FIELD(GetBasicSettingQCCAudioEqualizer, SetBasicSettingQCCAudioEqualizer, basicSetting82T,
         layout::kQCCAudioEqualizer)
VL_FIELD(GetBasicSettingQCCVOXSensitivity, SetBasicSettingQCCVOXSensitivity, basicSetting82T,
         layout::kQCCVOXSensitivity)
VL_FIELD(GetBasicSettingVELKORNVOXSensitivity, SetBasicSettingVELKORNVOXSensitivity, basicSetting82T,
         layout::kVELKORNVOXSensitivity)
VL_SWITCH_STORED_INVERTED(GetBasicSettingQCCAudioVelundeVolumeManagement,
                          SetBasicSettingQCCAudioVelundeVolumeManagement, basicSetting82T,
                          layout::kQCCAudioVelundeVolumeManagement)
VL_FIELD(GetBasicSettingQCCAudioVelundeSensitivity, SetBasicSettingQCCAudioVelundeSensitivity, basicSetting82T,
         layout::kQCCAudioVelundeSensitivity)
VL_FIELD(GetBasicSettingQCCIntercomAudioVelundeSensitivity, SetBasicSettingQCCIntercomAudioVelundeSensitivity,
         basicSetting82T, layout::kQCCIntercomAudioVelundeSensitivity)
VL_SWITCH(GetBasicSettingQccAutoOff, SetBasicSettingQccAutoOff, basicSetting82T, layout::kQccAutoOff)

// ---- Airoha family -------------------------------------------------------------------

VL_SWITCH(GetBasicSettingAirohaVOXPhone, SetBasicSettingAirohaVOXPhone, basicSetting82T, layout::kAirohaVOXPhone)
VL_SWITCH(GetBasicSettingAirohaVoicePrompt, SetBasicSettingAirohaVoicePrompt, basicSetting82T,
          layout::kAirohaVoicePrompt)
VL_SWITCH(GetBasicSettingAirohaSidetone, SetBasicSettingAirohaSidetone, basicSetting82T, layout::kAirohaSidetone)
VL_SWITCH(GetBasicSettingAirohaFMStation, SetBasicSettingAirohaFMStation, basicSetting82T, layout::kAirohaFMStation)
VL_SWITCH(GetBasicSettingAirohaAudioVelundeVolumeManagement, SetBasicSettingAirohaAudioVelundeVolumeManagement,
          basicSetting82T, layout::kAirohaAudioVelundeVolumeManagement)
VL_SWITCH(GetBasicSettingAirohaMeshReachOut, SetBasicSettingAirohaMeshReachOut, basicSetting82T,
          layout::kAirohaMeshReachOut)
VL_SWITCH(GetBasicSettingAirohaAdaptiveLight, SetBasicSettingAirohaAdaptiveLight, basicSetting82T,
          layout::kAirohaAdaptiveLight)
VL_SWITCH(GetBasicSettingAirohaAudioBoost, SetBasicSettingAirohaAudioBoost, basicSetting82T, layout::kAirohaAudioBoost)
VL_SWITCH(GetBasicSettingAirohaAutoOnOff, SetBasicSettingAirohaAutoOnOff, basicSetting82T, layout::kAirohaAutoOnOff)
VL_SWITCH(GetBasicSettingAirohaAutoOff, SetBasicSettingAirohaAutoOff, basicSetting82T, layout::kAirohaAutoOff)
VL_FIELD(GetBasicSettingAirohaMeshPublicChannel, SetBasicSettingAirohaMeshPublicChannel, basicSetting82T,
         layout::kAirohaMeshPublicChannel)
VL_FIELD(GetBasicSettingAirohaAudioEqualizer, SetBasicSettingAirohaAudioEqualizer, basicSetting82T,
         layout::kAirohaAudioEqualizer)
VL_FIELD(GetBasicSettingAirohaVoxSensitivity, SetBasicSettingAirohaVoxSensitivity, basicSetting82T,
         layout::kAirohaVoxSensitivity)
VL_FIELD(GetBasicSettingAirohaIntercomAudioVelundeSensitivity, SetBasicSettingAirohaIntercomAudioVelundeSensitivity,
         basicSetting82T, layout::kAirohaIntercomAudioVelundeSensitivity)
VL_FIELD(GetBasicSettingAirohaUnitLanguage, SetBasicSettingAirohaUnitLanguage, basicSetting82T,
         layout::kAirohaUnitLanguage)

int32_t KUVOBluetoothDeviceData::GetBasicSettingAirohaUnitLanguageDMESTA8R(int32_t packType) const {
    const int32_t code = rb::getField(f_.basicSetting82T, layout::kAirohaUnitLanguage);
    // With packType 0 code 6 is the gap, so higher codes drop by one: 7 reads as 6 and 8 as 7. For
    // other pack types the code is the value.
    return (packType == 0 && code > 6) ? code - 1 : code;
}
// Inverse of the getter above as long as both calls use the same packType: with 0, value 5 is
// stored as 5 and value 6 as 7. With differing pack types the languages from 6 on shift by one.
void KUVOBluetoothDeviceData::SetBasicSettingAirohaUnitLanguageDMESTA8R_PackType(int32_t v, int32_t packType) {
    // Without a language pack the list has a gap after the sixth language.
    const uint32_t raw = static_cast<uint32_t>(v) + ((packType == 0 && v > 5) ? 1u : 0u);
    // The sum is formed in unsigned arithmetic, where it wraps instead of overflowing, and its low
    // 16 bits are kept. A value of -1 therefore ends up as code 0xFFFF.
    const int32_t code = static_cast<int32_t>(raw & 0xFFFFu);
    rb::setField(f_.basicSetting82T, layout::kAirohaUnitLanguage, code);
}
int32_t KUVOBluetoothDeviceData::GetBasicSettingAirohaIXVOUnitLanguage() const {
    // A two-way view of the Airoha language field: code 7 reads as 1, any other code as 0.
    return rb::getField(f_.basicSetting82T, layout::kAirohaUnitLanguage) == layout::kAirohaIXVOLanguageCode ? 1 : 0;
}
void KUVOBluetoothDeviceData::SetBasicSettingAirohaIXVOUnitLanguage(int32_t v) {
    // Any value but 1 stores code 0, so odd input resets the language instead of being ignored.
    rb::setField(f_.basicSetting82T, layout::kAirohaUnitLanguage, v == 1 ? layout::kAirohaIXVOLanguageCode : 0);
}

// ---- other families -------------------------------------------------------------------

int32_t KUVOBluetoothDeviceData::getEssStatus() const { return rb::getField(f_.basicSetting82T, layout::kEssStatus); }
void KUVOBluetoothDeviceData::setEssStatus(int32_t v) {
    // Out-of-range input becomes 0 rather than leaving the old status in place.
    rb::setField(f_.basicSetting82T, layout::kEssStatus, (v >= 0 && v <= 3) ? v : 0);
}
int32_t KUVOBluetoothDeviceData::getEssSensitivity() const {
    // A cleared field reads as 2, so a record whose word 2 was zeroed still reports a sensitivity
    // from 1 to 3.
    const int32_t code = rb::getField(f_.basicSetting82T, layout::kEssSensitivity);
    return code == 0 ? 2 : code;
}
void KUVOBluetoothDeviceData::setEssSensitivity(int32_t v) {
    // 1 and 3 are stored as they are and everything else becomes 2, so this setter does not write
    // the code 0 that the getter has to translate.
    rb::setField(f_.basicSetting82T, layout::kEssSensitivity, (v == 1 || v == 3) ? v : 2);
}
int32_t KUVOBluetoothDeviceData::getMicGain() const {
    // Of the eight codes 1, 3 and 5 count as gains; the rest, 0 and 7 included, read as 3.
    const int32_t code = rb::getField(f_.basicSetting82T, layout::kMicGain);
    return (code == 1 || code == 5) ? code : 3;
}
void KUVOBluetoothDeviceData::setMicGain(int32_t v) {
    // The same rule on the way in, so the stored code agrees with what the getter reports: 4
    // becomes 3.
    rb::setField(f_.basicSetting82T, layout::kMicGain, (v == 1 || v == 5) ? v : 3);
}
VL_SWITCH(GetBasicSettingFMRadioOnTrolk, SetBasicSettingFMRadioOnTrolk, basicSetting82T, layout::kFMRadioOnTrolk)
VL_SWITCH(GetBasicSettingPhoneOnTrolk, SetBasicSettingPhoneOnTrolk, basicSetting82T, layout::kPhoneOnTrolk)
VL_FIELD(GetBasicSettingVantorisMeshPublicChannel, SetBasicSettingVantorisMeshPublicChannel, basicSetting82T,
         layout::kVantorisMeshPublicChannel)
VL_SWITCH_READ_INVERTED(GetBasicSettingVantorisRemoteUIPTT, SetBasicSettingVantorisRemoteUIPTT, basicSetting82T,
                        layout::kVantorisRemoteUIPTT)
VL_FIELD(GetBasicSettingQ4XUnitLanguage, SetBasicSettingQ4XUnitLanguage, basicSetting82T, layout::kQ4XUnitLanguage)
VL_FIELD(GetBasicSetting9TEqualizer, SetBasicSetting9TEqualizer, basicSetting82T, layout::k9TEqualizer)

namespace {
// 9T and GRELT store the language list with a gap after the sixth entry for
// their gap devices without a language pack.
int32_t read9TLanguage(int32_t code, bool gap) { return (gap && code >= 6) ? code - 1 : code; }
// Turns a language value into its code, or returns false without touching code so that the caller
// skips the write. With the gap, 5 stays 5 and 6 becomes 7, which leaves code 6 unused;
// read9TLanguage maps 7 back to 6.
bool code9TLanguage(int32_t v, bool gap, int32_t& code) {
    if (v < 0 || v > 12) return false;
    if (gap) {
        // Value 12 would become code 13, above the field's limit of 12, so with a gap the list
        // ends at 11.
        if (v == 12) return false;
        code = v >= 6 ? v + 1 : v;
    } else {
        code = v;
    }
    return true;
}
}  // namespace

int32_t KUVOBluetoothDeviceData::GetBasicSetting9tUnitLanguage(int32_t device) const {
    // The gap applies when the device passed in is a gap device and the record's own pack type is
    // 0. The setter uses the same test, so a change of pack type between writing and reading
    // shifts the languages from 6 on: code 7 reads as 6 with pack type 0 and as 7 otherwise.
    return read9TLanguage(rb::getField(f_.basicSetting82T, layout::k9TUnitLanguage),
                          vl::is9TGapDevice(device) && f_.devicelanguagePackType == 0);
}
void KUVOBluetoothDeviceData::SetBasicSetting9TUnitLanguage_device(int32_t v, int32_t device) {
    // This 0 is not a fallback: when code9TLanguage refuses the value, setField is not called and
    // the word stays as it was.
    int32_t code = 0;
    if (code9TLanguage(v, vl::is9TGapDevice(device) && f_.devicelanguagePackType == 0, code))
        rb::setField(f_.basicSetting82T, layout::k9TUnitLanguage, code);
}
int32_t KUVOBluetoothDeviceData::GetBasicSettingGRELTUnitLanguage(int32_t device) const {
    // Same mapping as the 9T getter, applied to bits 0-3 of word 2 instead of word 1.
    return read9TLanguage(rb::getField(f_.basicSetting82T, layout::kGRELTUnitLanguage),
                          vl::is9TGapDevice(device) && f_.devicelanguagePackType == 0);
}
void KUVOBluetoothDeviceData::SetBasicSettingGRELTUnitLanguage_device(int32_t v, int32_t device) {
    int32_t code = 0;
    // The gap condition has to stay the same as in the getter above, or values from 6 on would not
    // read back as they were set.
    if (code9TLanguage(v, vl::is9TGapDevice(device) && f_.devicelanguagePackType == 0, code))
        rb::setField(f_.basicSetting82T, layout::kGRELTUnitLanguage, code);
}

int32_t KUVOBluetoothDeviceData::GetBasicSettingN57UnitLanguage(int32_t) const {
    // The device argument has no influence. Code 14 reads as 1 and the other codes as 0.
    return rb::getField(f_.basicSetting82T, layout::kN57UnitLanguage) == layout::kN57LanguageCode ? 1 : 0;
}
void KUVOBluetoothDeviceData::SetBasicSettingN57UnitLanguage_device(int32_t v, int32_t) {
    // Anything other than 1 stores 0, so this pair knows two states in a four-bit field.
    rb::setField(f_.basicSetting82T, layout::kN57UnitLanguage, v == 1 ? layout::kN57LanguageCode : 0);
}

int32_t KUVOBluetoothDeviceData::GetBasicSettingT475RUnitLanguage(int32_t) const {
    // Looks the 12-bit code up in the table: 22 reads as 7, and a code without an entry as 0. The
    // setter writes T475Language instead, so calling it does not change what is read here.
    const int32_t code = rb::getField(f_.basicSetting82T, layout::kT475RUnitLanguage);
    for (const auto& entry : kT475RLanguages)
        if (entry.code == code) return entry.value;
    return 0;
}
// The T475R language travels in the second settings word, not in word 2.
void KUVOBluetoothDeviceData::SetBasicSettingT475RUnitLanguage_device(int32_t v, int32_t) { f_.T475Language = v; }

int32_t KUVOBluetoothDeviceData::GetBasicSettingDmestaUnitLanguage(int32_t device) const {
    // Same kind of gap as in the 9T list: on a gap device with pack type 0, code 7 reads as 6.
    const int32_t code = rb::getField(f_.basicSetting82T, layout::kDmestaUnitLanguage);
    if (vl::isDmestaGapDevice(device) && f_.devicelanguagePackType == 0 && code >= 6) return code - 1;
    return code;
}
void KUVOBluetoothDeviceData::SetBasicSettingDmestaUnitLanguage_device(int32_t v, int32_t device) {
    // A value outside 0 to 11 leaves the stored language alone.
    if (v < 0 || v > 11) return;
    int32_t code = v;
    if (vl::isDmestaGapDevice(device) && f_.devicelanguagePackType == 0) {
        // The gap moves values 6 to 10 up to codes 7 to 11. Value 11 would need code 12, which is
        // beyond the field's limit, so it is refused.
        if (v == 11) return;
        if (v >= 6) code = v + 1;
    }
    rb::setField(f_.basicSetting82T, layout::kDmestaUnitLanguage, code);
}

int32_t KUVOBluetoothDeviceData::GetBasicSettingVK2UnitLanguage() const {
    // The four-bit field yields 0 to 15, so it can index the 16-entry table without a check.
    // Widening the field would need a longer table.
    return kVK2ValueOfCode[rb::getField(f_.basicSetting82T, layout::kVK2UnitLanguage)];
}
void KUVOBluetoothDeviceData::SetBasicSettingVK2UnitLanguage(int32_t v) {
    // This guard also protects the lookup below, whose table has 14 entries.
    if (v < 0 || v > 13) return;
    rb::setField(f_.basicSetting82T, layout::kVK2UnitLanguage, kVK2CodeOfValue[v]);
}

VL_FIELD(GetBasicSettingQ7PinwaMeshPublicChannel, SetBasicSettingQ7PinwaMeshPublicChannel, basicSetting82T,
         layout::kQ7PinwaMeshPublicChannel)
VL_FIELD(GetBasicSettingYorvaneSpeakerAccessorySelect, SetBasicSettingYorvaneSpeakerAccessorySelect, basicSetting82T,
         layout::kYorvaneSpeakerAccessorySelect)

int32_t KUVOBluetoothDeviceData::GetBasicSettingDVLXSWEVOUnitLanguage(int32_t) const {
    // The code is the value here: there is no gap and no table, and the device argument is
    // ignored.
    return rb::getField(f_.basicSetting82T, layout::kDVLXSWEVOUnitLanguage);
}
void KUVOBluetoothDeviceData::SetBasicSettingDVLXSWEVOUnitLanguage_device(int32_t v, int32_t) {
    rb::setField(f_.basicSetting82T, layout::kDVLXSWEVOUnitLanguage, v);
}

// ---- 46Q camera words -----------------------------------------------------------------

VL_SWITCH(getBasicSetting46QCameraPhotoMode, setBasicSetting46QCameraPhotoMode, basicSetting46QCamera,
          camera::kPhotoMode)
VL_FIELD(getBasicSetting46QCameraVideoResolution, setBasicSetting46QCameraVideoResolution, basicSetting46QCamera,
         camera::kVideoResolution)
VL_SWITCH(getBasicSetting46QCameraTimelapseInterval, setBasicSetting46QCameraTimelapseInterval, basicSetting46QCamera,
          camera::kTimelapseInterval)
VL_SWITCH(getBasicSetting46QCameraDateCaption, setBasicSetting46QCameraDateCaption, basicSetting46QCamera,
          camera::kDateCaption)
VL_SWITCH(getBasicSetting46QCameraSpeakerSoundRecording, setBasicSetting46QCameraSpeakerSoundRecording,
          basicSetting46QCamera, camera::kSpeakerSoundRecording)
VL_SWITCH(getBasicSetting46QCameraAutoCameraSleep, setBasicSetting46QCameraAutoCameraSleep, basicSetting46QCamera,
          camera::kAutoCameraSleep)
VL_SWITCH(getBasicSetting46QCameraSpeakerSoundRecordingMusic, setBasicSetting46QCameraSpeakerSoundRecordingMusic,
          basicSetting46QCamera, camera::kSpeakerSoundRecordingMusic)
VL_SWITCH(getBasicSetting46QCameraSpeakerSoundRecordingFMRadio, setBasicSetting46QCameraSpeakerSoundRecordingFMRadio,
          basicSetting46QCamera, camera::kSpeakerSoundRecordingFMRadio)
VL_SWITCH(getBasicSetting46QCameraSpeakerSoundRecordingIntercom, setBasicSetting46QCameraSpeakerSoundRecordingIntercom,
          basicSetting46QCamera, camera::kSpeakerSoundRecordingIntercom)
VL_SWITCH(getBasicSetting46QCameraSpeakerSoundRecordingPhone, setBasicSetting46QCameraSpeakerSoundRecordingPhone,
          basicSetting46QCamera, camera::kSpeakerSoundRecordingPhone)
VL_FIELD(getBasicSetting46QCameraVideoTaggingInterval, setBasicSetting46QCameraVideoTaggingInterval,
         basicSetting46QCamera, camera::kVideoTaggingInterval)
VL_FIELD(getBasicSetting46QCameraLoopRecordingInterval, setBasicSetting46QCameraLoopRecordingInterval,
         basicSetting46QCamera, camera::kLoopRecordingInterval)
VL_FIELD(getBasicSetting46QCameraVideoMicrophoneGain, setBasicSetting46QCameraVideoMicrophoneGain,
         basicSetting46QCamera, camera::kVideoMicrophoneGain)
VL_FIELD(getBasicSetting46QCameraVideoMode, setBasicSetting46QCameraVideoMode, basicSetting46QCamera,
         camera::kVideoMode)

bool KUVOBluetoothDeviceData::emptyCheckSpeakerSoundRecording() const {
    // True when none of the four sources is selected. The main recording switch at bit 6 and the
    // sleep switch at bit 7 do not count: 0x00C0 gives true, while the factory word 0x07C0 gives
    // false.
    return getBasicSetting46QCameraSpeakerSoundRecordingMusic() == 0 &&
           getBasicSetting46QCameraSpeakerSoundRecordingFMRadio() == 0 &&
           getBasicSetting46QCameraSpeakerSoundRecordingIntercom() == 0 &&
           getBasicSetting46QCameraSpeakerSoundRecordingPhone() == 0;
}

#undef VL_SWITCH
#undef VL_SWITCH_READ_INVERTED
#undef VL_SWITCH_STORED_INVERTED
#undef VL_FIELD

// ---- word comparisons ------------------------------------------------------------------

namespace {
// Orders two word arrays by their first unequal pair and returns 0 when the first count words
// agree. count must not exceed the size of either array.
template <class Words>
int32_t compareWords(const Words& mine, const Words& theirs, size_t count) {
    // {1, 5} against {1, 9} stops at index 1 and yields the difference of 5 and 9; later words
    // have no influence. The difference is saturated so that words far apart do not wrap round to
    // the wrong sign.
    for (size_t i = 0; i < count; ++i)
        if (mine[i] != theirs[i]) return rb::saturatedDifference(mine[i], theirs[i]);
    return 0;
}
}  // namespace

int32_t KUVOBluetoothDeviceData::compareBasicSetting82TWith(const KUVOBluetoothDeviceData& other) const {
    // Compares raw words over the whole array. Bits that have no accessor in a product's layout
    // count as a difference too, and two words that the getters report alike can still compare
    // unequal.
    return compareWords(f_.basicSetting82T, other.f_.basicSetting82T, f_.basicSetting82T.size());
}
int32_t KUVOBluetoothDeviceData::compareBasicSetting46VVOXSensitivityWith(const KUVOBluetoothDeviceData& other) const {
    return compareWords(f_.basicSetting46VVOXSensitivity, other.f_.basicSetting46VVOXSensitivity,
                        f_.basicSetting46VVOXSensitivity.size());
}
int32_t KUVOBluetoothDeviceData::compareBasicSettingVK1SmartVolumeControlWith(
    const KUVOBluetoothDeviceData& other) const {
    return compareWords(f_.basicSettingVK1SmartVolumeControl, other.f_.basicSettingVK1SmartVolumeControl,
                        f_.basicSettingVK1SmartVolumeControl.size());
}
int32_t KUVOBluetoothDeviceData::compareBasicSetting46QCameraWith(const KUVOBluetoothDeviceData& other) const {
    // Camera words 2 and 3 exist from firmware 2.0 on.
    const size_t count = compareVersionUpToMinorWithMajor_Minor(2, 0) < 0 ? 2 : 4;
    // The count comes from this record's version, not from the other's. Calling it on a 1.x record
    // against a 2.0 one looks at two words, while the reverse call looks at four, so the choice of
    // the calling record matters when versions differ.
    return compareWords(f_.basicSetting46QCamera, other.f_.basicSetting46QCamera, count);
}
