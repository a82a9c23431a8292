// Rows of the Airoha units (0x6800-0x6856 and the 6A series, whose settings
// sit in the Airoha fields of the settings words) and of their neighbours
// 0x3150 (62W and Q4X fields) and 0x6500/0x6510 (QCC fields).
#include <array>
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;

// clang-format off
enum class K {
    // 0x3150
    Q4XUnitLanguage, VoicePrompt62W, FMStationGuide62W,
    // Airoha fields
    Language, LanguageEnFrEs, LanguagePolishSlovene, LanguagePolish, LanguageEsPt, LanguageIXVO, VoicePrompt,
    // An enumerator's value is its index into the kinds array in kind(), so the two orders must
    // match one for one. Add or move a name here and its entry there together, otherwise each
    // later kind shows another setting's label, getter and handler with no error at build time.
    VOXPhone, VOXSensitivity, VolumeManagement, VolumeManagementNoFMGPS, ConcurraSensitivity,
    // MeshVoxSensitivity reads the same field and uses the same handler as ConcurraSensitivity;
    // only the label and the information text differ. They are two faces of one setting, and each
    // unit's list below holds just one of them.
    ConcurraSensitivityNoFMGPS, MeshReachOut, Equalizer, MeshVoxSensitivity, AudioBoost, AutoOnOff, AutoOff,
    FMStationGuide,
    // QCC fields of 0x6500 and 0x6510
    QccEqualizer, VOXPhone62W, QccHDVoice, QccVOXSensitivity, QccVolumeManagement, QccConcurraSensitivity,
};
// clang-format on

constexpr int kLanguages11[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The positions here select from the shared HeadsetLanguageNames list, so a shorter array narrows
// the choice without needing a names list of its own.
constexpr int kLanguagesEnFrEs[] = {0, 1, 2};
// Adds 16 and 22 to the eleven common positions. The gaps are intended, so this array can't be
// replaced by a simple item count.
constexpr int kLanguagesPolishSlovene[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 22};
constexpr int kLanguagesPolish[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16};
constexpr int kLanguagesEsPt[] = {2, 12};
constexpr int kLanguagesIXVO[] = {0, 7};
// "Headset Language" of 0x6811, by the headset's language-pack type.
constexpr int kPackNoneLanguages[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
// Has no position 0, unlike the other two pack lists, and starts at 6 before going on with 13 to
// 21.
constexpr int kPackRussianLanguages[] = {6, 13, 14, 15, 16, 17, 18, 19, 20, 21};
constexpr int kPackOtherLanguages[] = {0, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// A span doesn't own its elements, so callers must pass an array that lives as long as the kind
// does. The callers here pass the constexpr arrays above, which last for the whole program.
RowKind headsetLanguage(std::span<const int> positions, RecordGetter getter) {
    return {.label = &labels::HeadsetLanguage,
            .control = RowControl::PopUp,
            .getter = getter,
            .map = ValueMap::ItemIsValue,
            .items = ItemList::HeadsetLanguageNames,
            .itemPositions = positions,
            .handler = L::UnitLanguage,
            .info = {"stringInformationHeadsetUnitLanguage"}};
}
// A named function rather than a lambda because five kinds share it: they read one field and
// differ only in the languages they offer. LanguageIXVO has a getter of its own.
int32_t airohaLanguage(const D& d) { return d.GetBasicSettingAirohaUnitLanguage(); }

// Five numbered levels; `offset` -1 where the field counts from 1.
// clang-format off
RowKind levels5(const TextTable& label, RecordGetter getter, int offset, L handler, RowInformation info) {
    // With offset -1 a stored 1 selects the first level and a stored 5 the fifth. With offset 0
    // the field already counts from 0, so 0 to 4 cover the five levels. The Airoha getters below
    // use 0 and the QCC ones -1; mixing them up shifts the shown level by one.
    return {.label = &label, .control = RowControl::PopUp, .getter = getter, .map = ValueMap::ItemIsValue,
            .offset = offset, .items = ItemList::NumberedLevels, .itemCount = 5, .handler = handler, .info = info};
}
// clang-format on

RowKind onOff(const TextTable& label, RecordGetter getter, S handler, RowInformation info,
              ValueMap map = ValueMap::OneSelectsEnable) {
    // The map default suits fields where 1 means enabled. The 62W voice prompt is the one caller
    // that passes ZeroSelectsEnable, as its field is inverted; the Airoha voice prompt keeps the
    // default.
    return {.label = &label, .getter = getter, .map = map, .handler = handler, .info = info};
}

// Used for both the Airoha and the QCC field: the presets, handler and information are the same,
// and only the getter differs.
RowKind equalizer(RecordGetter getter) {
    return {.label = &labels::AudioEqualizer,
            .control = RowControl::PopUp,
            .getter = getter,
            .map = ValueMap::ItemIsValue,
            .items = ItemList::AudioEqualizerPresets,
            .handler = L::AudioEqualizer,
            .info = {"stringInformationAudioEqualizer", {}, 4}};
}

// The array is a function-local static, so it is built once and its elements never move. Rows rely
// on this, because they store a pointer to the kind and not a copy.
const RowKind& kind(K k) {
    // Built on first use: the label tables live in another translation unit.
    static const RowKind kinds[] = {
        {.label = &labels::UnitLanguage,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSettingQ4XUnitLanguage(); },
         .map = ValueMap::ItemIsValue,
         .items = ItemList::HeadsetLanguageNames,
         .itemPositions = kLanguages11,
         .handler = L::UnitLanguage,
         .info = {"stringInformationUnitLanguage"}},
        onOff(
            labels::VoicePrompt, [](const D& d) { return d.GetBasicSetting62WVoicePrompt(); }, S::VoicePrompt,
            {"stringInformationVoicePrompt"}, ValueMap::ZeroSelectsEnable),
        onOff(labels::FMStationGuide, [](const D& d) { return d.GetBasicSetting62WFMStationGuide(); },
              S::FMStationGuide, {"stringInformationFMStationGuide"}),

        headsetLanguage(kLanguages11, &airohaLanguage),
        headsetLanguage(kLanguagesEnFrEs, &airohaLanguage),
        headsetLanguage(kLanguagesPolishSlovene, &airohaLanguage),
        headsetLanguage(kLanguagesPolish, &airohaLanguage),
        headsetLanguage(kLanguagesEsPt, &airohaLanguage),
        headsetLanguage(kLanguagesIXVO, [](const D& d) { return d.GetBasicSettingAirohaIXVOUnitLanguage(); }),
        onOff(labels::VoicePrompt, [](const D& d) { return d.GetBasicSettingAirohaVoicePrompt(); }, S::VoicePrompt,
              {"stringInformationVoicePrompt"}),
        onOff(labels::VOXPhone, [](const D& d) { return d.GetBasicSettingAirohaVOXPhone(); }, S::HVOX,
              {"stringInformationVOXPhone"}),
        levels5(labels::VOXSensitivity, [](const D& d) { return d.GetBasicSettingAirohaVoxSensitivity(); }, 0,
                L::VOXSensitivity, {"stringInformationVOXSensitivityDJ1"}),
        onOff(labels::AudioVelundeVolumeManagement,
              [](const D& d) { return d.GetBasicSettingAirohaAudioVelundeVolumeManagement(); },
              S::AudioVelundeVolumeManagement, {"stringInformationAudioVelundeVolumeManagement", {}, 3}),
        onOff(labels::AudioVelundeVolumeManagement,
              [](const D& d) { return d.GetBasicSettingAirohaAudioVelundeVolumeManagement(); },
              S::AudioVelundeVolumeManagement, {"stringInformationAudioVelundeVolumeManagementNoFMGPS", {}, 3}),
        levels5(labels::IntercomAudioVelundeSensitivity,
                [](const D& d) { return d.GetBasicSettingAirohaIntercomAudioVelundeSensitivity(); }, 0,
                L::AudioConcurraSensitivity, {"stringInformationIntercomAudioVelundeSesitivity62W", {}, 4}),
        levels5(labels::IntercomAudioVelundeSensitivity,
                [](const D& d) { return d.GetBasicSettingAirohaIntercomAudioVelundeSensitivity(); }, 0,
                L::AudioConcurraSensitivity, {"stringInformationIntercomAudioVelundeSesitivityNoFMGPS", {}, 4}),
        onOff(labels::MeshReachOut, [](const D& d) { return d.GetBasicSettingAirohaMeshReachOut(); }, S::MeshReachOut,
              {"stringInformationMeshReachOut", {}, 3}),
        equalizer([](const D& d) { return d.GetBasicSettingAirohaAudioEqualizer(); }),
        levels5(labels::MeshIntercomVoxSensitivity,
                [](const D& d) { return d.GetBasicSettingAirohaIntercomAudioVelundeSensitivity(); }, 0,
                L::AudioConcurraSensitivity, {"stringInformationVoxSensitivityOSSMIRA", {}, 3}),
        onOff(labels::AudioBoost, [](const D& d) { return d.GetBasicSettingAirohaAudioBoost(); }, S::AudioBoost,
              {"stringInformationAudioBoost"}),
        // The AUTO OFF handler writes the Airoha auto on-off of these units.
        onOff(labels::AutoOnOff, [](const D& d) { return d.GetBasicSettingAirohaAutoOnOff(); }, S::AutoOff,
              {"stringInformationAutoOnOff"}),
        onOff(labels::AutoOff, [](const D& d) { return d.GetBasicSettingAirohaAutoOff(); }, S::AutoOff,
              {"stringInformationAutoOff", {}, 3}),
        onOff(labels::FMStationGuide, [](const D& d) { return d.GetBasicSettingAirohaFMStation(); }, S::FMStationGuide,
              {"stringInformationFMStationGuide"}),

        equalizer([](const D& d) { return d.GetBasicSettingQCCAudioEqualizer(); }),
        onOff(labels::VOXPhone, [](const D& d) { return d.GetBasicSetting62WVOXPhone(); }, S::HVOX,
              {"stringInformationVOXPhone"}),
        onOff(labels::HDVoice, [](const D& d) { return d.GetBasicSettingQCCHDVoice(); }, S::HDVoice,
              {"stringInformationHDVoice"}),
        levels5(labels::VOXSensitivity, [](const D& d) { return d.GetBasicSettingQCCVOXSensitivity(); }, -1,
                L::VOXSensitivity, {"stringInformationVOXSensitivityDJ1"}),
        onOff(labels::AudioVelundeVolumeManagement,
              [](const D& d) { return d.GetBasicSettingQCCAudioVelundeVolumeManagement(); },
              S::AudioVelundeVolumeManagement, {"stringInformationAudioVelundeVolumeManagement", {}, 3}),
        levels5(labels::IntercomAudioVelundeSensitivity,
                [](const D& d) { return d.GetBasicSettingQCCAudioVelundeSensitivity(); }, -1,
                L::AudioConcurraSensitivity, {"stringInformationIntercomAudioVelundeSesitivity62W", {}, 4}),
    };
    // There is no range check, so each enumerator needs its entry. For example, Language is the
    // fourth name in K, has value 3 and picks the first headsetLanguage entry.
    return kinds[static_cast<int>(k)];
}

// "Headset Language" of 0x6811: items and getter follow the pack type. The
// getter tells only "no pack" (0) from any pack, so one kind per list.
const RowKind& packHeadsetLanguage(int packType) {
    // Each getter takes only the record, so the pack type is written into the lambda as a literal.
    // The entries stand in the order 0, 2, 1, which the index below has to follow.
    static const std::array<RowKind, 3> kinds = {
        headsetLanguage(kPackNoneLanguages, [](const D& d) { return d.GetBasicSettingAirohaUnitLanguageDMESTA8R(0); }),
        headsetLanguage(kPackRussianLanguages,
                        [](const D& d) { return d.GetBasicSettingAirohaUnitLanguageDMESTA8R(2); }),
        headsetLanguage(kPackOtherLanguages, [](const D& d) { return d.GetBasicSettingAirohaUnitLanguageDMESTA8R(1); }),
    };
    // Type 0 gives index 0 and type 2 gives index 1. Any other value, such as 1 or 3, falls to
    // index 2, so an unknown pack type still gets a valid list.
    return kinds[packType == 0 ? 0 : packType == 2 ? 1 : 2];
}

// Appends in list order and leaves rows already in the vector alone, which lets a case build its
// list from several calls.
void put(std::vector<AllSettingsRow>& out, std::initializer_list<K> list) {
    for (K k : list) out.push_back({&kind(k)});
}

// Codes that belong to this family but have no rows. They are kept apart from unknown codes, for
// which airohaRows returns false.
bool emptyTable(int c) {
    // clang-format off
    switch (c) {
        case 0x6828: case 0x6A01: case 0x6A02: case 0x6A03: case 0x6A04: case 0x6A05: case 0x6A06: case 0x6A07:
        case 0x6A09: case 0x6A0A: case 0x6A0C: case 0x6A0D: case 0x6A0E: case 0x6A0F: case 0x6A10: case 0x6A11:
        case 0x6A13: case 0x6A14: case 0x6A15: case 0x6A18: case 0x6A19: case 0x6A1D: case 0x6A82: case 0x6A83:
        case 0x6A86: return true;
        default: return false;
    }
    // clang-format on
}

}  // namespace

// The result says whether the code was recognised, not whether rows were added. On false, the
// vector has not been touched.
bool airohaRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    using enum K;
    const int c = in.deviceTarget;
    // Returns true with nothing appended: the unit is known and its list is empty.
    if (emptyTable(c)) return true;
    // The shared head of the larger lists; `language` is its first row.
    const auto head = [&](K language) {
        // Seven rows. The language is a parameter because 0x684D chooses its list by firmware.
        // Units without the equalizer can't use this head and spell out their rows.
        put(out, {language, Equalizer, VOXPhone, VoicePrompt, VOXSensitivity, VolumeManagement, ConcurraSensitivity});
    };
    switch (c) {
    case 0x6816:
    case 0x6823:
    case 0x6829:
    case 0x6831:
    case 0x6835:
    case 0x6836:
    case 0x6837:
    case 0x6839:
    case 0x683A:
    case 0x6840:
    case 0x6841:
    case 0x6842:
    case 0x6846:
    case 0x6847:
    case 0x6848:
    case 0x6849:
    case 0x684A:
    case 0x684C:
    case 0x684E:
    case 0x684F:
    case 0x6851:
    case 0x6856: put(out, {Language}); return true;
    case 0x6834:
    case 0x6843:
    case 0x684B: put(out, {LanguagePolish}); return true;
    case 0x6852:
    case 0x6853: put(out, {LanguageEsPt}); return true;
    case 0x6801:
    case 0x6802:
    case 0x6803:
    case 0x6814:
    case 0x6815:
    case 0x6822:
    case 0x6850: put(out, {Language, VoicePrompt}); return true;
    case 0x6824: put(out, {LanguageEnFrEs, VOXPhone}); return true;
    case 0x6812:
        put(out, {Language, VOXPhone, VoicePrompt, VOXSensitivity, VolumeManagement, ConcurraSensitivity});
        // The negated test includes the limit, so secondary version 1.0.4 itself already gets the
        // row.
        if (!in.olderThanSecondary(1, 0, 4)) put(out, {MeshReachOut});
        return true;
    case 0x6811: {
        // Without a record the pack type counts as 0, which gives the no-pack language list. The
        // type is read once, while the rows are built, so a later change of pack needs a new list.
        const int packType = in.data != nullptr ? in.data->devicelanguagePackType() : 0;
        // Pushed directly because the pack kinds are not members of K. For the same reason the
        // rest of the shared head is written out below instead of calling head().
        out.push_back({&packHeadsetLanguage(packType)});
        put(out, {Equalizer, VOXPhone, VoicePrompt, VOXSensitivity, VolumeManagement, ConcurraSensitivity});
        return true;
    }
    case 0x6805:
    case 0x6817: head(Language); return true;
    case 0x6800:
    case 0x6810:
        head(Language);
        // From firmware 1.2 on, this becomes the eighth row, after the seven of the head.
        if (!in.olderThan(1, 2)) put(out, {MeshReachOut});
        return true;
    case 0x6806:
        head(Language);
        put(out, {FMStationGuide});
        return true;
    case 0x6838:
    case 0x684D:
        // Only 0x684D from firmware 1.1 on gets the longer language list. 0x684D on 1.0 and 0x6838
        // on any firmware get the eleven common languages.
        head(c == 0x684D && !in.olderThan(1, 1) ? LanguagePolishSlovene : Language);
        put(out, {MeshReachOut, AutoOff});
        return true;
    case 0x6821:
    case 0x6825:
        put(out, {Language, VOXPhone, VoicePrompt, VOXSensitivity, VolumeManagement, ConcurraSensitivity, AudioBoost,
                  MeshReachOut, AutoOnOff});
        return true;
    case 0x6808:
        // The two NoFMGPS kinds use the same fields and handlers as the usual ones and differ only
        // in their information text.
        put(out, {LanguageIXVO, Equalizer, VOXPhone, VoicePrompt, VOXSensitivity, VolumeManagementNoFMGPS,
                  ConcurraSensitivityNoFMGPS});
        return true;
    case 0x6804:
        // Six or seven rows are counted; only the first four have a cell.
        put(out, {Language, VoicePrompt, MeshVoxSensitivity, MeshReachOut});
        // Starting from an empty vector, four rows grow to six before secondary version 1.0.1 and
        // to seven from it on. The added rows are given no kind here, so code that walks the list
        // must not count on one.
        out.resize(out.size() + (in.olderThanSecondary(1, 0, 1) ? 2 : 3));
        return true;
    case 0x3150:
        put(out, {Q4XUnitLanguage, VoicePrompt62W});
        // A value of 4 means the FM radio is hidden; any other value, zero included, keeps the
        // row.
        if (in.fmRadioShowAndHide != 4) put(out, {FMStationGuide62W});
        return true;
    case 0x6500:
    case 0x6510:
        // VoicePrompt62W is shared with 0x3150, so a change to that kind affects both families.
        put(out, {QccEqualizer, VOXPhone62W, QccHDVoice, VoicePrompt62W, QccVOXSensitivity, QccVolumeManagement,
                  QccConcurraSensitivity});
        return true;
    default: return false;
    }
}

}  // namespace vl::families
