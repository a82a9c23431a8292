// Every packed-word accessor: set each allowed value (and some refused
// ones), read it back and check the exact bits of the word it owns, on a
// clear and on an all-ones background so that a wrong offset, width or
// polarity in any accessor fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"

namespace {

using R = KUVOBluetoothDeviceData;

// Selects the array a row works on: the ten 82T words or the four camera words. Several product
// families keep their settings in the same 82T words.
enum class Words { k82T, kCamera };

// The sentinel works because expected bits are held in 64 bits. A full word of ones is 0xFFFFFFFF,
// or 4294967295, which stays distinct from -1.
constexpr int64_t kKeep = -1;        // the set is refused: the word stays as it was
constexpr int kAnyRead = INT32_MIN;  // read-back not checked

// One step of a row. A set case checks both the stored bits and the read-back. A raw case bypasses
// the setter, which is how codes that the setter would refuse or never produce reach the getter.
struct Case {
    bool raw;      // false: call the setter with value; true: store `bits` in the field directly
    int value;     // setter argument
    // Given in word position, already shifted. Value 5 in a field at shift 4 is written as 0x50,
    // not 5.
    int64_t bits;  // expected (or stored) word & mask, or kKeep
    int read;      // expected getter result
};

// Describes one getter and setter pair together with the bits it may touch. The mask does double
// duty: bits inside it must match the case, and bits outside it must survive unchanged.
struct Row {
    std::string name;
    std::function<int(const R&)> get;
    std::function<void(R&, int)> set;
    Words words;
    int word;
    uint32_t mask;
    std::vector<Case> cases;
    // Defaults to doing nothing. Rows whose encoding depends on the product or language pack use
    // it to prepare the record before the background is written.
    std::function<void(R&)> setup = [](R&) {};
};

Case S(int value, int64_t bits, int read) { return {false, value, bits, read}; }
Case RAW(int64_t bits, int read) { return {true, 0, bits, read}; }

// Expands to three comma-separated initialisers, the getter's name and two lambdas, which fill the
// first three members of Row by position. Reordering those members would break each row built with
// it. The setter's name doesn't appear in failure messages.
#define ACC(g, s) #g, [](const R& r) { return r.g(); }, [](R & r, int v) { r.s(v); }

// Any nonzero argument must end up as the single bit. The 7 and -1 would spill into neighbouring
// bits if the setter shifted the argument in without reducing it to 0 or 1 first.
std::vector<Case> switchCases(uint32_t bit) { return {S(1, bit, 1), S(7, bit, 1), S(-1, bit, 1), S(0, 0, 0)}; }
// The setter stores the argument as it is and the getter flips it, so setting 1 sets the bit and
// reads back 0. A set followed by a get is therefore not an identity for these accessors.
std::vector<Case> readInvertedCases(uint32_t bit) { return {S(1, bit, 0), S(0, 0, 1), S(3, bit, 0)}; }
// Here the setter does the flipping and the getter returns the bit as stored. Setting 0 turns the
// bit on and reads 1, while setting 1 or 9 clears it and reads 0.
std::vector<Case> storedInvertedCases(uint32_t bit) { return {S(0, bit, 1), S(1, 0, 0), S(9, 0, 0)}; }
// Field of `width` bits at `shift` taking 0..max, codes above max read `above`.
std::vector<Case> fieldCases(int shift, int width, int max, int above) {
    // With shift 12, width 3 and max 4, value 4 must be stored as 0x4000 and 5 must be refused.
    // Raw codes 5 to 7 then have to read as the fallback given in `above`.
    std::vector<Case> c;
    for (int v = 0; v <= max; ++v) c.push_back(S(v, int64_t{v} << shift, v));
    c.push_back(S(max + 1, kKeep, kAnyRead));
    c.push_back(S(-1, kKeep, kAnyRead));
    // When max already fills the field, as with width 2 and max 3, this loop adds nothing. The
    // refused max + 1 then checks that a value too wide for the field doesn't carry into the next
    // bits.
    for (int code = max + 1; code < (1 << width); ++code) c.push_back(RAW(int64_t{code} << shift, above));
    return c;
}
// These setters refuse nothing and keep the low four bits instead. So 0x13 is stored as 3 and -1
// as 15, in contrast to the range-checked fields of fieldCases.
std::vector<Case> airohaNibbleCases(int shift) {
    return {S(0, 0, 0), S(5, int64_t{5} << shift, 5), S(15, int64_t{15} << shift, 15), S(0x13, int64_t{3} << shift, 3),
            S(-1, int64_t{15} << shift, 15)};
}

// For one-bit settings where set and get agree. The bit number becomes both the mask and the
// expected stored value, so the two can't drift apart.
#define SW(g, s, w, word, bit) \
    Row { ACC(g, s), w, word, 1u << (bit), switchCases(1u << (bit)) }
// Same layout as SW, for a bit that the getter inverts.
#define SW_RI(g, s, w, word, bit) \
    Row { ACC(g, s), w, word, 1u << (bit), readInvertedCases(1u << (bit)) }
// Same layout as SW, for a bit that the setter inverts.
#define SW_SI(g, s, w, word, bit) \
    Row { ACC(g, s), w, word, 1u << (bit), storedInvertedCases(1u << (bit)) }
// The mask is derived from width and shift: width 3 at shift 12 gives (8 - 1) << 12, which is
// 0x7000.
#define FIELD(g, s, w, word, shift, width, max, above) \
    Row { ACC(g, s), w, word, ((1u << (width)) - 1u) << (shift), fieldCases(shift, width, max, above) }

constexpr Words W = Words::k82T;
constexpr Words C = Words::kCamera;

// Rows may claim the same bits, because families lay out the shared words differently. Bit 15 of
// word 4, for example, belongs to both the 82T HD speaker and LED accessors. This causes no clash,
// since each case runs on a fresh record, but setting both on one record would overwrite the
// first.
std::vector<Row> rows() {
    // Rows written out in full cover encodings the macros can't express. Smart volume spans four
    // bits but accepts 0 to 3, so a stored 0xA, with a high bit set, reads 0. The 74T accessory
    // selectors add 8 before storing: -8 becomes code 0 and 4 becomes code 12. Their getter
    // returns the code without taking the 8 off again, so setting 0 reads back 8. VK2 skips codes
    // in the middle: 7 is stored as 8, but 8 is stored as 11 and reads back as 8.
    std::vector<Row> r = {
        // 82T family.
        Row{ACC(getBasicSetting82TAudioConcurraSensitivity, setBasicSetting82TAudioConcurraSensitivity),
            W,
            0,
            0xFFFFFFFFu,
            {S(7, 7, 7), S(-3, 0xFFFFFFFDll, -3)}},
        Row{ACC(getBasicSetting82TMotionSensorSensitivity, setBasicSetting82TMotionSensorSensitivity),
            W,
            3,
            0xFFFFFFFFu,
            {S(2, 2, 2), S(0x12345, 0x12345, 0x12345)}},
        SW(GetBasicSetting82TVoiceCommand, SetBasicSetting82TVoiceCommand, W, 2, 0),
        Row{ACC(getBasicSetting82TSmartVolumeControl, setBasicSetting82TSmartVolumeControl),
            W,
            2,
            0x1Eu,
            {S(0, 0, 0), S(1, 0x2, 1), S(2, 0x4, 2), S(3, 0x6, 3), S(4, kKeep, kAnyRead), S(-1, kKeep, kAnyRead),
             RAW(0x8 | 0x2, 0), RAW(0x10 | 0x6, 0)}},
        SW(getBasicSetting82TFMStationGuide, setBasicSetting82TFMStationGuide, W, 2, 5),
        SW(getBasicSetting82TEightWayIntercom, setBasicSetting82TEightWayIntercom, W, 2, 6),
        SW(getBasicSetting82TAudioBoost, setBasicSetting82TAudioBoost, W, 2, 7),
        SW(getBasicSetting82THushwellControl, setBasicSetting82THushwellControl, W, 2, 8),
        SW(getBasicSetting82TNavigationAppOverlay, setBasicSetting82TNavigationAppOverlay, W, 2, 9),
        SW(getBasicSetting82TVoicePrompt, setBasicSetting82TVoicePrompt, W, 2, 10),
        SW(getBasicSetting82TAudioConcurra, setBasicSetting82TAudioConcurra, W, 2, 11),
        SW(getBasicSetting82TSidetone, setBasicSetting82TSidetone, W, 2, 12),
        SW(getBasicSetting82THDIntercom, setBasicSetting82THDIntercom, W, 2, 13),
        SW(getBasicSetting82TVOXPhone, setBasicSetting82TVOXPhone, W, 2, 15),
        FIELD(GetBasicSetting82TYorvaneSpeakerAccessorySelect, SetBasicSetting82TYorvaneSpeakerAccessorySelect, W, 4,
              10, 2, 3, 0),
        FIELD(getBasicSetting82TAudioEqualizer, setBasicSetting82TAudioEqualizer, W, 4, 12, 3, 4, 0),
        SW(getBasicSetting82THDSpeakerAccessory, setBasicSetting82THDSpeakerAccessory, W, 4, 15),
        SW(getBasicSetting82TLEDControl, setBasicSetting82TLEDControl, W, 4, 15),
        SW(getBasicSettingHIDOneModuleHDSpeakerAccessory, setBasicSettingHIDOneModuleHDSpeakerAccessory, W, 1, 9),

        // 62W family, shared switches and 74T.
        SW(GetBasicSetting62WVOXPhone, SetBasicSetting62WVOXPhone, W, 0, 0),
        SW(GetBasicSetting62WVOXIntercom, SetBasicSetting62WVOXIntercom, W, 0, 1),
        SW(GetBasicSettingEDR, SetBasicSettingEDR, W, 0, 2),
        SW(GetBasicSetting62WVoicePrompt, SetBasicSetting62WVoicePrompt, W, 0, 3),
        SW(GetBasicSetting62WHighQulityA2DP, SetBasicSetting62WHighQulityA2DP, W, 0, 5),
        SW(GetBasicSetting62WSidetone, SetBasicSetting62WSidetone, W, 0, 8),
        SW(GetBasicSetting62WHushwellControl, SetBasicSetting62WHushwellControl, W, 0, 9),
        SW(GetBasicSetting62WAudioBoost, SetBasicSetting62WAudioBoost, W, 0, 10),
        SW(GetBasicSetting62WHDIntercom, SetBasicSetting62WHDIntercom, W, 0, 11),
        SW(GetBasicSetting62WFMStationGuide, SetBasicSetting62WFMStationGuide, W, 0, 12),
        Row{ACC(GetBasicSetting62WMeshMode, SetBasicSetting62WMeshMode),
            W,
            0,
            0x6000u,
            {S(0, 0, 0), S(1, 0x2000, 1), S(2, 0x4000, 2), S(3, kKeep, kAnyRead), S(-1, kKeep, kAnyRead),
             RAW(0x6000, 0)}},
        SW(GetBasicSetting62WMeshGuestMode, SetBasicSetting62WMeshGuestMode, W, 0, 15),
        FIELD(GetBasicSetting62WVoxSensitivity, SetBasicSetting62WVoxSensitivity, W, 1, 0, 3, 5, 3),
        FIELD(GetBasicSetting62WAGCSensitivity, SetBasicSetting62WAGCSensitivity, W, 1, 3, 3, 3, 3),
        SW_SI(GetBasicSetting62WAudioVelundeVolumeManagement, SetBasicSetting62WAudioVelundeVolumeManagement, W, 1, 6),
        FIELD(GetBasicSetting62WAudioVelundeSensitivity, SetBasicSetting62WAudioVelundeSensitivity, W, 1, 7, 3, 5, 3),
        SW(GetBasicSetting62WVoiceCommand, SetBasicSetting62WVoiceCommand, W, 1, 10),
        SW(GetBasicSetting62WAudioVelunde, SetBasicSetting62WAudioVelunde, W, 1, 11),
        SW(GetBasicSettingUILayer, SetBasicSettingUILayer, W, 1, 12),
        SW(GetBasicSettingDmestaHDSpeakerAccessory, SetBasicSettingDmestaHDSpeakerAccessory, W, 1, 13),
        FIELD(GetBasicSetting62WMeshPublicChannel, SetBasicSetting62WMeshPublicChannel, W, 3, 6, 4, 5, 0),
        SW(GetBasicSetting62WHDSpeakerAccessory, SetBasicSetting62WHDSpeakerAccessory, W, 3, 10),
        FIELD(GetBasicSetting62Equalizer, SetBasicSetting62Equalizer, W, 3, 11, 3, 4, 0),
        SW(GetBasicSetting62WMeshReachOut, SetBasicSetting62WMeshReachOut, W, 3, 14),
        SW(GetBasicSettingMeshReachOutE5V, SetBasicSettingMeshReachOutE5V, W, 3, 10),
        SW_RI(GetBasicSettingVoiceAssistant, SetBasicSettingVoiceAssistant, W, 4, 8),
        SW_SI(GetBasicSettingMeshReachOut, SetBasicSettingMeshReachOut, W, 4, 9),
        SW(GetBasicSetting74THDVoice, SetBasicSetting74THDVoice, W, 3, 10),
        FIELD(GetBasicSetting74Equalizer, SetBasicSetting74Equalizer, W, 3, 11, 4, 4, 0),
        Row{ACC(GetBasicSetting74SpeakerAccessorySelect, SetBasicSetting74SpeakerAccessorySelect),
            W,
            4,
            0xFu,
            {S(-8, 0, 0), S(-1, 7, 7), S(0, 8, 8), S(4, 12, 12), S(5, kKeep, kAnyRead), S(-9, kKeep, kAnyRead),
             RAW(15, 15)}},
        Row{ACC(GetBasicSetting74MicAccessorySelect, SetBasicSetting74MicAccessorySelect),
            W,
            4,
            0xF0u,
            {S(-8, 0, 0), S(0, 0x80, 8), S(4, 0xC0, 12), S(5, kKeep, kAnyRead), S(-9, kKeep, kAnyRead), RAW(0xF0, 15)}},

        // QCC family.
        SW(GetBasicSettingQCCHDVoice, SetBasicSettingQCCHDVoice, W, 0, 13),
        FIELD(GetBasicSettingQCCAudioEqualizer, SetBasicSettingQCCAudioEqualizer, W, 1, 4, 3, 5, 0),
        FIELD(GetBasicSettingQCCVOXSensitivity, SetBasicSettingQCCVOXSensitivity, W, 1, 7, 3, 5, 3),
        FIELD(GetBasicSettingVELKORNVOXSensitivity, SetBasicSettingVELKORNVOXSensitivity, W, 1, 9, 3, 5, 3),
        SW_SI(GetBasicSettingQCCAudioVelundeVolumeManagement, SetBasicSettingQCCAudioVelundeVolumeManagement, W, 1, 10),
        FIELD(GetBasicSettingQCCAudioVelundeSensitivity, SetBasicSettingQCCAudioVelundeSensitivity, W, 1, 11, 3, 5, 3),
        FIELD(GetBasicSettingQCCIntercomAudioVelundeSensitivity, SetBasicSettingQCCIntercomAudioVelundeSensitivity, W,
              1, 11, 3, 5, 3),
        SW(GetBasicSettingQccAutoOff, SetBasicSettingQccAutoOff, W, 1, 12),

        // Airoha family.
        SW(GetBasicSettingAirohaVOXPhone, SetBasicSettingAirohaVOXPhone, W, 0, 0),
        SW(GetBasicSettingAirohaVoicePrompt, SetBasicSettingAirohaVoicePrompt, W, 0, 1),
        SW(GetBasicSettingAirohaSidetone, SetBasicSettingAirohaSidetone, W, 0, 2),
        SW(GetBasicSettingAirohaFMStation, SetBasicSettingAirohaFMStation, W, 0, 3),
        SW(GetBasicSettingAirohaAudioVelundeVolumeManagement, SetBasicSettingAirohaAudioVelundeVolumeManagement, W, 0,
           4),
        SW(GetBasicSettingAirohaMeshReachOut, SetBasicSettingAirohaMeshReachOut, W, 0, 5),
        SW(GetBasicSettingAirohaAdaptiveLight, SetBasicSettingAirohaAdaptiveLight, W, 0, 6),
        SW(GetBasicSettingAirohaAudioBoost, SetBasicSettingAirohaAudioBoost, W, 0, 7),
        SW(GetBasicSettingAirohaAutoOnOff, SetBasicSettingAirohaAutoOnOff, W, 0, 8),
        SW(GetBasicSettingAirohaAutoOff, SetBasicSettingAirohaAutoOff, W, 0, 9),
        Row{ACC(GetBasicSettingAirohaMeshPublicChannel, SetBasicSettingAirohaMeshPublicChannel), W, 1, 0xFu,
            airohaNibbleCases(0)},
        Row{ACC(GetBasicSettingAirohaAudioEqualizer, SetBasicSettingAirohaAudioEqualizer), W, 1, 0xF0u,
            airohaNibbleCases(4)},
        Row{ACC(GetBasicSettingAirohaVoxSensitivity, SetBasicSettingAirohaVoxSensitivity), W, 1, 0xF00u,
            airohaNibbleCases(8)},
        Row{ACC(GetBasicSettingAirohaIntercomAudioVelundeSensitivity,
                SetBasicSettingAirohaIntercomAudioVelundeSensitivity),
            W, 1, 0xF000u, airohaNibbleCases(12)},
        Row{ACC(GetBasicSettingAirohaUnitLanguage, SetBasicSettingAirohaUnitLanguage),
            W,
            2,
            0xFFFFu,
            {S(0, 0, 0), S(12, 12, 12), S(0x12345, 0x2345, 0x2345), S(-1, 0xFFFF, 0xFFFF)}},
        Row{ACC(GetBasicSettingAirohaIXVOUnitLanguage, SetBasicSettingAirohaIXVOUnitLanguage),
            W,
            2,
            0xFFFFu,
            {S(1, 7, 1), S(0, 0, 0), S(2, 0, 0), RAW(8, 0), RAW(7, 1)}},

        // Other OEM and product families.
        Row{ACC(getEssStatus, setEssStatus),
            W,
            2,
            0x3u,
            {S(0, 0, 0), S(1, 1, 1), S(2, 2, 2), S(3, 3, 3), S(4, 0, 0), S(-1, 0, 0)}},
        Row{ACC(getEssSensitivity, setEssSensitivity),
            W,
            2,
            0xCu,
            {S(1, 0x4, 1), S(3, 0xC, 3), S(2, 0x8, 2), S(0, 0x8, 2), S(7, 0x8, 2), RAW(0, 2)}},
        Row{ACC(getMicGain, setMicGain),
            W,
            2,
            0xE0u,
            {S(1, 0x20, 1), S(5, 0xA0, 5), S(3, 0x60, 3), S(0, 0x60, 3), S(9, 0x60, 3), RAW(0, 3), RAW(0xE0, 3),
             RAW(0x40, 3)}},
        SW(GetBasicSettingFMRadioOnTrolk, SetBasicSettingFMRadioOnTrolk, W, 0, 8),
        SW(GetBasicSettingPhoneOnTrolk, SetBasicSettingPhoneOnTrolk, W, 0, 9),
        FIELD(GetBasicSettingVantorisMeshPublicChannel, SetBasicSettingVantorisMeshPublicChannel, W, 1, 0, 4, 8, 0),
        SW_RI(GetBasicSettingVantorisRemoteUIPTT, SetBasicSettingVantorisRemoteUIPTT, W, 1, 10),
        FIELD(GetBasicSettingQ4XUnitLanguage, SetBasicSettingQ4XUnitLanguage, W, 1, 4, 4, 10, 0),
        FIELD(GetBasicSetting9TEqualizer, SetBasicSetting9TEqualizer, W, 1, 5, 4, 4, 0),
        Row{ACC(GetBasicSettingVK2UnitLanguage, SetBasicSettingVK2UnitLanguage),
            W,
            3,
            0xFu,
            {S(0, 0, 0), S(5, 5, 5), S(6, 7, 6), S(7, 8, 7), S(8, 11, 8), S(9, 12, 9), S(10, 13, 10), S(11, 11, 8),
             S(12, 12, 9), S(13, 13, 10), S(14, kKeep, kAnyRead), S(-1, kKeep, kAnyRead), RAW(6, 6), RAW(9, 9),
             RAW(10, 10), RAW(14, 14), RAW(15, 15)}},
        Row{ACC(GetBasicSettingQ7PinwaMeshPublicChannel, SetBasicSettingQ7PinwaMeshPublicChannel),
            W,
            3,
            0x3C0u,
            {S(1, 1 << 6, 1), S(5, 5 << 6, 5), S(9, 9 << 6, 9), S(0, kKeep, kAnyRead), S(10, kKeep, kAnyRead),
             RAW(0, 0), RAW(10 << 6, 0), RAW(15 << 6, 0)}},
        FIELD(GetBasicSettingYorvaneSpeakerAccessorySelect, SetBasicSettingYorvaneSpeakerAccessorySelect, W, 3, 14, 2,
              3, 0),

        // 46Q camera words.
        SW(getBasicSetting46QCameraPhotoMode, setBasicSetting46QCameraPhotoMode, C, 0, 0),
        FIELD(getBasicSetting46QCameraVideoResolution, setBasicSetting46QCameraVideoResolution, C, 0, 2, 2, 2, 0),
        SW(getBasicSetting46QCameraTimelapseInterval, setBasicSetting46QCameraTimelapseInterval, C, 0, 4),
        SW(getBasicSetting46QCameraDateCaption, setBasicSetting46QCameraDateCaption, C, 0, 5),
        SW(getBasicSetting46QCameraSpeakerSoundRecording, setBasicSetting46QCameraSpeakerSoundRecording, C, 0, 6),
        SW(getBasicSetting46QCameraAutoCameraSleep, setBasicSetting46QCameraAutoCameraSleep, C, 0, 7),
        SW(getBasicSetting46QCameraSpeakerSoundRecordingMusic, setBasicSetting46QCameraSpeakerSoundRecordingMusic, C, 0,
           8),
        SW(getBasicSetting46QCameraSpeakerSoundRecordingFMRadio, setBasicSetting46QCameraSpeakerSoundRecordingFMRadio,
           C, 0, 9),
        SW(getBasicSetting46QCameraSpeakerSoundRecordingIntercom, setBasicSetting46QCameraSpeakerSoundRecordingIntercom,
           C, 0, 10),
        SW(getBasicSetting46QCameraSpeakerSoundRecordingPhone, setBasicSetting46QCameraSpeakerSoundRecordingPhone, C, 0,
           11),
        FIELD(getBasicSetting46QCameraVideoTaggingInterval, setBasicSetting46QCameraVideoTaggingInterval, C, 2, 0, 2, 2,
              0),
        FIELD(getBasicSetting46QCameraLoopRecordingInterval, setBasicSetting46QCameraLoopRecordingInterval, C, 2, 2, 2,
              2, 0),
        FIELD(getBasicSetting46QCameraVideoMicrophoneGain, setBasicSetting46QCameraVideoMicrophoneGain, C, 2, 4, 2, 2,
              0),
        FIELD(getBasicSetting46QCameraVideoMode, setBasicSetting46QCameraVideoMode, C, 2, 6, 2, 2, 0),
    };

    // Unit-language accessors that depend on the product or the language pack.
    auto withProduct = [](int product, int packType) {
        // Both numbers are captured by value because the returned function runs later, inside the
        // test, when the arguments no longer exist.
        return [product, packType](R& rec) {
            rec.setDeviceRecognized(product);
            rec.setDevicelanguagePackType(packType);
        };
    };
    // Binds a fixed device to a pair of member functions so they fit the one-argument shape of
    // Row. The device is the getter's only argument but the setter's second one, after the value.
    auto dev = [](auto get, auto set, int device) {
        return std::pair{std::function<int(const R&)>([get, device](const R& rec) { return (rec.*get)(device); }),
                         std::function<void(R&, int)>([set, device](R& rec, int v) { (rec.*set)(v, device); })};
    };
    auto addDeviceRow = [&](std::string name, auto get, auto set, int device, int packType, int word, uint32_t mask,
                            std::vector<Case> cases) {
        // The same device number goes into the record through the setup and into the accessors as
        // an argument. These rows therefore can't tell which of the two an accessor consults,
        // while the pack type is supplied through the record alone.
        auto [g, s] = dev(get, set, device);
        r.push_back(Row{std::move(name), g, s, W, word, mask, std::move(cases), withProduct(device, packType)});
    };

    // D-MESTA: gap after the sixth language for 0x3310/0x3320/0x3330 without a pack.
    addDeviceRow("Dmesta 0x3310 no pack", &R::GetBasicSettingDmestaUnitLanguage,
                 &R::SetBasicSettingDmestaUnitLanguage_device, 0x3310, 0, 3, 0xF,
                 {S(5, 5, 5), S(6, 7, 6), S(10, 11, 10), S(11, kKeep, kAnyRead), S(12, kKeep, kAnyRead), RAW(6, 5),
                  RAW(12, 0), RAW(15, 0)});
    // With a pack the codes run without a gap, so 6 is stored as 6. Without one, the same product
    // stores 6 as 7. The highest accepted value also rises from 10 to 11.
    addDeviceRow("Dmesta 0x3310 pack", &R::GetBasicSettingDmestaUnitLanguage,
                 &R::SetBasicSettingDmestaUnitLanguage_device, 0x3310, 1, 3, 0xF,
                 {S(6, 6, 6), S(11, 11, 11), S(12, kKeep, kAnyRead), S(-1, kKeep, kAnyRead), RAW(13, 0)});
    // 0x3340 has no gap in this accessor even without a pack, although the 9T and GRELT accessors
    // below do apply one to it. The list of gap products belongs to the accessor, not to the
    // product.
    addDeviceRow("Dmesta other", &R::GetBasicSettingDmestaUnitLanguage, &R::SetBasicSettingDmestaUnitLanguage_device,
                 0x3340, 0, 3, 0xF, {S(6, 6, 6), S(11, 11, 11)});
    // 9T and GRELT: gap devices without a pack.
    for (int device : {0x3340, 0x3341, 0x3342, 0x3343, 0x3420, 0x3430}) {
        // Values from 6 up are stored one higher, and codes from 6 up read one lower. Value 11
        // becomes code 12 and reads 11 again. The unused code 6 therefore reads as 5, the same as
        // code 5. Unlike the D-MESTA getter, this one doesn't turn high codes into 0: 15 reads 14.
        addDeviceRow("9T gap", &R::GetBasicSetting9tUnitLanguage, &R::SetBasicSetting9TUnitLanguage_device, device, 0,
                     1, 0xF,
                     {S(5, 5, 5), S(6, 7, 6), S(11, 12, 11), S(12, kKeep, kAnyRead), S(13, kKeep, kAnyRead), RAW(6, 5),
                      RAW(15, 14)});
        // Same mapping as 9T but kept in word 2, so mixing up the two accessors would fail on the
        // word check.
        addDeviceRow("GRELT gap", &R::GetBasicSettingGRELTUnitLanguage, &R::SetBasicSettingGRELTUnitLanguage_device,
                     device, 0, 2, 0xF, {S(5, 5, 5), S(6, 7, 6), S(11, 12, 11), S(12, kKeep, kAnyRead), RAW(15, 14)});
    }
    // 0x3420 is one of the gap devices above. A pack type of 2 is enough to switch the gap off, so
    // 12 is accepted and code 15 reads 15.
    addDeviceRow("9T pack", &R::GetBasicSetting9tUnitLanguage, &R::SetBasicSetting9TUnitLanguage_device, 0x3420, 2, 1,
                 0xF, {S(6, 6, 6), S(12, 12, 12), S(13, kKeep, kAnyRead), RAW(15, 15)});
    // Reaches the gapless encoding the other way: no pack, but a product outside the gap list.
    addDeviceRow("9T other", &R::GetBasicSetting9tUnitLanguage, &R::SetBasicSetting9TUnitLanguage_device, 0x3300, 0, 1,
                 0xF, {S(6, 6, 6), S(12, 12, 12), RAW(15, 15)});
    addDeviceRow("GRELT other", &R::GetBasicSettingGRELTUnitLanguage, &R::SetBasicSettingGRELTUnitLanguage_device,
                 0x5534, 0, 2, 0xF, {S(0, 0, 0), S(12, 12, 12), S(-1, kKeep, kAnyRead)});
    // Only 1 has a code of its own, 14. The tested values 0 and 2 are stored as 0, and the
    // neighbouring code 13 reads 0, so the getter must match 14 exactly.
    addDeviceRow("N57", &R::GetBasicSettingN57UnitLanguage, &R::SetBasicSettingN57UnitLanguage_device, 0, 0, 1, 0xF,
                 {S(1, 14, 1), S(0, 0, 0), S(2, 0, 0), RAW(13, 0)});
    // Code 15 can't be written through the setter, yet the getter passes it through unchanged
    // instead of falling back to 0.
    addDeviceRow("DVLXSWEVO", &R::GetBasicSettingDVLXSWEVOUnitLanguage, &R::SetBasicSettingDVLXSWEVOUnitLanguage_device,
                 0, 0, 4, 0xF,
                 {S(0, 0, 0), S(14, 14, 14), S(15, kKeep, kAnyRead), S(-1, kKeep, kAnyRead), RAW(15, 15)});
    // The setter leaves this word alone, so raw cases are the only way to exercise the getter. It
    // reads a twelve-bit code starting at bit 4 and translates it by table: code 1 reads 2, code 3
    // reads 1 and code 22 reads 7. Unlisted codes such as 0, 6 and 0xFFF read 0.
    addDeviceRow("T475R reads word 2", &R::GetBasicSettingT475RUnitLanguage,
                 &R::SetBasicSettingT475RUnitLanguage_device, 0x6038, 0, 2, 0xFFF0,
                 {S(3, kKeep, kAnyRead), RAW(1 << 4, 2), RAW(2 << 4, 4), RAW(3 << 4, 1), RAW(4 << 4, 3), RAW(5 << 4, 5),
                  RAW(16 << 4, 6), RAW(22 << 4, 7), RAW(0, 0), RAW(6 << 4, 0), RAW(0xFFF0, 0)});
    // 62W: the product is the record's own.
    for (int product : {0x3170, 0x3217, 0x321D}) {
        // On these products 9 and 10 are stored as 11 and 12 and translated back on reading.
        // Setting 11 or 12 directly is accepted too, so two arguments share each code: both 9 and
        // 11 store 11 and read 9.
        Row row{
            ACC(GetBasicSetting62WUnitLanguage, SetBasicSetting62WUnitLanguage),
            W,
            3,
            0xF,
            {S(8, 8, 8), S(9, 11, 9), S(10, 12, 10), S(11, 11, 9), S(12, 12, 10), S(13, kKeep, kAnyRead), RAW(15, 15)}};
        // These accessors take no device argument, so the product has to be in the record before
        // either of them is called.
        row.setup = withProduct(product, 1);
        r.push_back(row);
    }
    // The contrast to the loop above: with product 0x4210, values 9, 10 and 12 are stored and read
    // unchanged. The upper limit is the same, as 13 is refused in both.
    Row plain62W{
        ACC(GetBasicSetting62WUnitLanguage, SetBasicSetting62WUnitLanguage),
        W,
        3,
        0xF,
        {S(9, 9, 9), S(10, 10, 10), S(12, 12, 12), S(13, kKeep, kAnyRead), S(-1, kKeep, kAnyRead), RAW(15, 15)}};
    plain62W.setup = withProduct(0x4210, 1);
    r.push_back(plain62W);
    // Airoha D-MESTA 8R: the pack type is an argument.
    for (int pack : {0, 3}) {
        // Pack type 0 means no pack, which is when the code after the sixth language is skipped.
        const bool gap = pack == 0;
        // The field is 16 bits wide and the setter has no upper limit. With the gap, 0xFFFF plus
        // one is 0x10000, whose low 16 bits are 0, so the stored word wraps to 0. Without it
        // 0xFFFF is stored as is. Code 6 reads 6 in both modes here, unlike the 9T getter, and
        // with the gap code 7 reads 6 as well.
        Row row{"AirohaUnitLanguageDMESTA8R",
                [pack](const R& rec) { return rec.GetBasicSettingAirohaUnitLanguageDMESTA8R(pack); },
                [pack](R& rec, int v) { rec.SetBasicSettingAirohaUnitLanguageDMESTA8R_PackType(v, pack); },
                W,
                2,
                0xFFFF,
                {S(5, 5, 5), S(6, gap ? 7 : 6, 6), S(11, gap ? 12 : 11, 11), RAW(6, 6), RAW(7, gap ? 6 : 7),
                 S(0xFFFF, gap ? 0 : 0xFFFF, kAnyRead)}};
        r.push_back(row);
    }
    return r;
}

// Together with putWord this hides which array a row uses, so the test loop can treat 82T and
// camera rows alike.
int32_t wordOf(const R& rec, Words w, int i) {
    return w == Words::k82T ? rec.basicSetting82T(i) : rec.basicSetting46QCameraAt(i);
}
// Writes a whole word past the setting's own setter, which lets raw cases plant codes that setter
// wouldn't store.
void putWord(R& rec, Words w, int i, int32_t v) {
    if (w == Words::k82T)
        rec.setBasicSetting82At_with(i, v);
    else
        rec.setBasicSetting46QCamera_with(i, v);
}

// Runs each case of each row on three backgrounds. A case passes when the setting's bits hold the
// expected value, the rest of its word and the other words are untouched, and the getter agrees
// where a read-back is given.
TEST(RecordSettingsWords, EveryAccessorOwnsExactlyItsBits) {
    for (const Row& row : rows()) {
        // The zero background exposes stray bits being set, and the all-ones one exposes old bits
        // that weren't cleared before writing. The mixed pattern adds a word where neighbouring
        // bits differ.
        for (uint32_t background : {0x00000000u, 0xFFFFFFFFu, 0x5A5AA5A5u}) {
            for (const Case& c : row.cases) {
                // A new record for each case keeps an earlier value from hiding a set that did
                // nothing.
                R rec;
                row.setup(rec);
                // Filling comes after the setup so that the words hold the background even if
                // preparing the record were to touch them. The product and pack type stay in
                // place.
                for (int i = 0; i < 10; ++i) rec.setBasicSetting82At_with(i, static_cast<int32_t>(background));
                for (int i = 0; i < 4; ++i) rec.setBasicSetting46QCamera_with(i, static_cast<int32_t>(background));
                // Copied after the fill and before the set, so any later difference is due to the
                // case itself.
                const R before = rec;
                if (c.raw) {
                    // Replaces the masked bits and keeps the background around them. On all ones,
                    // with mask 0x1E and bits 0xA, the word becomes 0xFFFFFFEB.
                    const uint32_t w = (background & ~row.mask) | (static_cast<uint32_t>(c.bits) & row.mask);
                    putWord(rec, row.words, row.word, static_cast<int32_t>(w));
                } else {
                    row.set(rec, c.value);
                }
                const std::string where = row.name + " value " + std::to_string(c.value) + " raw " +
                                          std::to_string(c.raw) + " background " + std::to_string(background);
                const uint32_t word = static_cast<uint32_t>(wordOf(rec, row.words, row.word));
                EXPECT_EQ(word & ~row.mask, background & ~row.mask) << where << ": bits outside the setting changed";
                // A refused set must leave the background's own bits, so the expectation varies
                // with the background. For a stored -3 the case lists 0xFFFFFFFD, which matches
                // the word read as unsigned.
                const uint32_t expectedBits = c.bits == kKeep ? (background & row.mask) : static_cast<uint32_t>(c.bits);
                EXPECT_EQ(word & row.mask, expectedBits) << where;
                for (int i = 0; i < 10; ++i) {
                    // Skips just the word the row owns. The word with the same index in the other
                    // array is still compared, which catches a setter writing to the wrong array.
                    if (!(row.words == Words::k82T && i == row.word)) {
                        EXPECT_EQ(rec.basicSetting82T(i), before.basicSetting82T(i)) << where << " word " << i;
                    }
                }
                for (int i = 0; i < 4; ++i) {
                    if (!(row.words == Words::kCamera && i == row.word)) {
                        EXPECT_EQ(rec.basicSetting46QCameraAt(i), before.basicSetting46QCameraAt(i))
                            << where << " cam " << i;
                    }
                }
                // After a refused set the field still holds background bits, so what the getter
                // returns depends on the background and most such cases leave it unchecked.
                if (c.read != kAnyRead) {
                    EXPECT_EQ(row.get(rec), c.read) << where;
                }
            }
        }
    }
}

TEST(RecordSettingsWords, T475RSetterStoresTheRecordField) {
    R rec;
    // The language goes into a field of its own rather than the word the matching getter decodes,
    // so the test reads it back through T475Language and expects the words to stay zero.
    rec.SetBasicSettingT475RUnitLanguage_device(3, 0x6038);
    EXPECT_EQ(rec.T475Language(), 3);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rec.basicSetting82T(i), 0);
}

TEST(RecordSettingsWords, WholeWordAccessorsShareStorage) {
    R rec;
    // The three Ambriq setters write to the 82T words. The microphone value stored at index 2
    // therefore also appears as channel 2, and a family must not rely on its words surviving a
    // write made through another family's accessor.
    rec.setBasicSettingAmbriqChannel_with(0, 5);
    rec.setBasicSettingAmbriqVolume_with(1, 10);
    rec.setBasicSettingAmbriqMicrophone_with(2, 12);
    EXPECT_EQ(rec.basicSetting82T(0), 5);
    EXPECT_EQ(rec.basicSettingAmbriqVolumeAt(1), 10);
    EXPECT_EQ(rec.basicSettingAmbriqMicrophoneAt(2), 12);
    EXPECT_EQ(rec.basicSettingAmbriqChannelAt(2), 12);
    // 0x8000 is bit 15 alone, the 82T VOX phone switch in word 2. Writing the whole word replaces
    // the 12 stored there before.
    rec.setBasicSetting82At_with(2, 0x8000);
    EXPECT_EQ(rec.getBasicSetting82TVOXPhone(), 1);
    rec.setBasicSetting46VVOXSensitivity_with(1, 3);
    rec.setBasicSettingVK1SmartVolumeControl_with(0, 2);
    EXPECT_EQ(rec.basicSetting46VVOXSensitivityAt(1), 3);
    EXPECT_EQ(rec.basicSettingVK1SmartVolumeControlAt(0), 2);
    EXPECT_EQ(rec.fields().basicSetting46VVOXSensitivity[1], 3);
}

TEST(RecordSettingsWords, EmptyCheckOfRecordingSources) {
    R rec;
    EXPECT_TRUE(rec.emptyCheckSpeakerSoundRecording());
    rec.setBasicSetting46QCameraSpeakerSoundRecording(1);  // the main switch is not a source
    EXPECT_TRUE(rec.emptyCheckSpeakerSoundRecording());
    // Bits 8 to 11 are the music, FM radio, intercom and phone sources. Each is tried alone on a
    // fresh record, so a check that overlooked one of them couldn't pass thanks to another.
    for (int bit : {8, 9, 10, 11}) {
        R one;
        one.setBasicSetting46QCamera_with(0, 1 << bit);
        EXPECT_FALSE(one.emptyCheckSpeakerSoundRecording()) << bit;
    }
}

TEST(RecordSettingsWords, WordComparisons) {
    R a, b;
    EXPECT_EQ(a.compareBasicSetting82TWith(b), 0);
    b.setBasicSetting82At_with(9, 4);
    // The result is this record's word minus the other's, here 0 - 4. Callers get the size of the
    // difference as well as its sign.
    EXPECT_EQ(a.compareBasicSetting82TWith(b), -4);
    // Word 9 still differs by -4, but word 3 comes first and gives 2 - 0.
    a.setBasicSetting82At_with(3, 2);
    EXPECT_EQ(a.compareBasicSetting82TWith(b), 2);  // the first differing word decides
    b.setBasicSetting46VVOXSensitivity_with(1, 1);
    EXPECT_EQ(a.compareBasicSetting46VVOXSensitivityWith(b), -1);
    a.setBasicSettingVK1SmartVolumeControl_with(0, 3);
    EXPECT_EQ(a.compareBasicSettingVK1SmartVolumeControlWith(b), 3);
    // The true difference doesn't fit in 32 bits, and a wrapped subtraction would give 1, the
    // wrong sign. Only the sign is checked here, because the exact difference can't be returned as
    // an int32_t.
    a.setBasicSetting82At_with(0, INT32_MIN);
    b.setBasicSetting82At_with(0, INT32_MAX);
    EXPECT_LT(a.compareBasicSetting82TWith(b), 0);
}

TEST(RecordSettingsWords, CameraComparisonCountsWordsByFirmware) {
    R a, b;
    b.setBasicSetting46QCamera_with(2, 0x14);
    // With version 1.9 a difference in word 2 is ignored. Raising this record to 2.0 brings words
    // 2 and 3 into the comparison, even though the other record's version is still zero.
    a.setDeviceVersionMajor_Minor(1, 9);
    EXPECT_EQ(a.compareBasicSetting46QCameraWith(b), 0);
    a.setDeviceVersionMajor_Minor(2, 0);
    EXPECT_EQ(a.compareBasicSetting46QCameraWith(b), -0x14);
    // Word 2 is made equal again so that word 3 alone must produce the -1.
    b.setBasicSetting46QCamera_with(2, 0);
    b.setBasicSetting46QCamera_with(3, 1);
    EXPECT_EQ(a.compareBasicSetting46QCameraWith(b), -1);
    // Word 1 has to count on old firmware too: at version 1.0 its difference, 0 - 1, gives the
    // result.
    b.setBasicSetting46QCamera_with(1, 1);
    a.setDeviceVersionMajor_Minor(1, 0);
    EXPECT_EQ(a.compareBasicSetting46QCameraWith(b), -1);
}

}  // namespace
