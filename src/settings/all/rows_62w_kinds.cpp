/*
 * Supplies ready-made row descriptions, enable conditions and small record queries from which the
 * row lists of other files can be put together. Each description ties a label to the getter that
 * reads the working record, the mapping from stored value to shown item, and the handler that
 * writes a change back. The descriptions live in static tables built on first use, so callers may
 * keep references to them. Unit languages that depend on the product code get one description per
 * code and language pack. The enable conditions are evaluated later against the working record,
 * which is how one row's value can lock another.
 */
#include "settings/all/rows_62w_kinds.h"

#include <cstdint>

#include "core/texts/setting_labels.h"
#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/row_kinds_by_code.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;
using Test = EnableCondition::Test;

// Positions in the headset language names.
constexpr int kLanguageListA[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
// The item index is not the name position once a name is skipped: item 5 is name 5, but item 6 is
// name 7 and item 10 is name 16. The kinds with this list read the language through
// unitLanguageVK2, those with list A through unitLanguage62W; the list and its getter must be
// changed together.
constexpr int kLanguageListB[] = {0, 1, 2, 3, 4, 5, 7, 8, 11, 12, 16};

// Fill-ins are used up in order, one per %@, so a label needed in two places is listed twice.
const TextTable* const kVoxIntercomFill[] = {&labels::VOXIntercom, &labels::VOXIntercom};
const TextTable* const kHdIntercomFill[] = {&labels::HDIntercom};
const TextTable* const kHushwellFill[] = {&labels::HushwellControl};
// The order fixes the meaning of the item. The Speakers kind subtracts 8 from the stored
// selection, so 8 shows the first entry and 9 the second; SpeakersWordBit folds its value to 0 or
// 1 before using the same table.
const TextTable* const kSpeakerItems[] = {&labels::KuvoHDSpeakers, &labels::TessaroVimmSpeakers};
// Read with offset 0, so the stored value is the index: 0 is BasicSpeakers, the value that
// when::yorvaneBasic and when::yorvaneNotBasic test for.
const TextTable* const kYorvaneSpeakerItems[] = {&labels::BasicSpeakers, &labels::YQAudioJ6Speakers,
                                                 &labels::KuvoHDSpeakers};
// Both helmet kinds subtract 8 from the stored selection: 8, 9 and 10 show these three in order.
// The Helmet kind takes just the first two through a span of length 2, so a new entry belongs at
// the end; anywhere else it would shift the items of both kinds.
const TextTable* const kHelmetItems[] = {&labels::HelmetRVan4, &labels::HelmetT270, &labels::HelmetRSkymarch};

// Bit 0 of word 4 is the speaker choice of these units; the other bits stay.
void writeSpeakerWordBit(int item, D& d) {
    // The word is handled as unsigned so that masking and setting the bit work on the plain bit
    // pattern, whatever the sign of the stored value.
    const auto word = static_cast<uint32_t>(d.basicSetting82T(4));
    // Clear bit 0 first, then set it for item 1; any other item leaves it 0. With a word of 12,
    // item 1 writes 13, and item 0 afterwards writes 12 again, so the upper bits survive both
    // changes.
    d.setBasicSetting82At_with(4, static_cast<int32_t>((word & ~1u) | (item == 1 ? 1u : 0u)));
}

// Logs the headset's value first and the working copy's second, so a change that has not been
// saved shows up as two different numbers. It reads both records and alters neither.
void traceFMRadioTrolk(const D& data, const D& current) {
    linkLog("appController TROLKFMRadio [%d]\n", data.TROLKFMRadio());
    linkLog("dataCurrent TROLKFMRadio [%d]\n", current.TROLKFMRadio());
}
// The same pair of lines for the phone connection, again headset first and working copy second.
void tracePhoneTrolk(const D& data, const D& current) {
    linkLog("appController TROLKSmartphoneConnet [%d]\n", data.TROLKSmartphoneConnet());
    linkLog("dataCurrent TROLKSmartphoneConnet [%d]\n", current.TROLKSmartphoneConnet());
}

// These getters are named functions rather than lambdas inside the table because several kinds
// share them; each matches the RecordGetter signature.
int32_t unitLanguage62W(const D& d) { return d.GetBasicSetting62WUnitLanguage(); }
// Goes with kLanguageListB in w62Kind.
int32_t unitLanguageVK2(const D& d) { return d.GetBasicSettingVK2UnitLanguage(); }
// The equaliser has two getters because the value is read differently for two groups of kinds;
// equalizer74 serves the Equalizer kinds without 62 in their name, equalizer62 the others.
int32_t equalizer74(const D& d) { return d.GetBasicSetting74Equalizer(); }
int32_t equalizer62(const D& d) { return d.GetBasicSetting62Equalizer(); }
int32_t audioBoost62W(const D& d) { return d.GetBasicSetting62WAudioBoost(); }
// Three kinds read this one field under different labels: VelundeSensitivity,
// MeshIntercomVoxSensitivity and MicrophoneSensitivityTrolk. Placed in one list, they would show
// and change the same value.
int32_t velundeSensitivity62W(const D& d) { return d.GetBasicSetting62WAudioVelundeSensitivity(); }
// Two kinds read this field with opposite mappings. A stored 0 shows Disable in
// VelundeVolumeManagement and Enable in ConcurraVolumeManagement, so the two are not
// interchangeable in a list.
int32_t velundeVolumeManagement62W(const D& d) { return d.GetBasicSetting62WAudioVelundeVolumeManagement(); }

// clang-format off
constexpr RowKind language(const TextTable& label, RecordGetter getter, std::span<const int> positions,
                           std::string_view info) {
    // An empty `positions` means the first 11 names and sets itemCount; otherwise itemCount is 0
    // and the positions decide both the number and the order of the items. `getter` may be nullptr
    // when the result is a base for KindsByCode, which replaces it for each code.
    return {.label = &label, .control = RowControl::PopUp, .getter = getter, .map = ValueMap::ItemIsValue,
            .items = ItemList::HeadsetLanguageNames, .itemCount = positions.empty() ? 11 : 0,
            .itemPositions = positions, .handler = L::UnitLanguage, .info = {info}};
}
// clang-format on

constexpr RowKind equalizer(RecordGetter getter, ItemList items, std::string_view info, int boxSize) {
    // The preset list and the information text are separate arguments but belong together: the
    // callers pair AudioEqualizerPresetsTZ with the text ending in TZ. The box size is what tells
    // the fixed kinds (4) from the wide ones (6).
    return {.label = &labels::AudioEqualizer,
            .control = RowControl::PopUp,
            .getter = getter,
            .map = ValueMap::ItemIsValue,
            .items = items,
            .handler = L::AudioEqualizer,
            .info = {info, {}, boxSize}};
}

constexpr RowKind audioBoost(std::string_view info) {
    // The stored field is an off-flag: 0 puts the mark on Enable and anything else on Disable. The
    // three audio boost kinds differ in the information text alone.
    return {.label = &labels::AudioBoost,
            .getter = audioBoost62W,
            .map = ValueMap::ZeroSelectsEnable,
            .handler = S::AudioBoost,
            .info = {info}};
}

// A five-level pop-up of the intercom-audio sensitivity field (value 1 is item 0).
// clang-format off
constexpr RowKind sensitivity(const TextTable& label, std::string_view info, int boxSize) {
    // Offset -1 with five levels maps the stored values 1 to 5 onto items 0 to 4, shown as "1" to
    // "5". A stored 0 gives -1, which is outside the list, so the pop-up shows no item. Label,
    // text and box size vary; getter and handler are the same for every caller.
    return {.label = &label, .control = RowControl::PopUp, .getter = velundeSensitivity62W,
            .map = ValueMap::ItemIsValue, .offset = -1, .items = ItemList::NumberedLevels, .itemCount = 5,
            .handler = L::AudioConcurraSensitivity, .info = {info, {}, boxSize}};
}
// clang-format on

}  // namespace

// Looks the kind up by position, so the array has to follow the order of W62 exactly. Kinds that
// look alike differ on purpose: IntercomConcurra also applies VelundeAgainstHD, which reaches the
// HD Intercom and HD Voice rows, while IntercomConcurraReload just rebuilds the table. In the same
// way HDIntercomSingle and HDVoiceSingle have neither the rule nor the reload. MicSelect turns the
// stored selection into a switch: 8 reads as 0, Disable, and any other value as 1, Enable.
const RowKind& w62Kind(W62 k) {
    // The empty span is the signal to language() to offer the first 11 names instead of chosen
    // positions.
    constexpr std::span<const int> kFirst11{};
    // Built on first use: the label tables live in other translation units.
    static const RowKind kinds[] = {
        /* HeadsetLanguage */
        language(labels::HeadsetLanguage, unitLanguage62W, kFirst11, "stringInformationHeadsetUnitLanguage"),
        /* HeadsetLanguageUnitText */
        language(labels::HeadsetLanguage, unitLanguage62W, kFirst11, "stringInformationUnitLanguage"),
        /* UnitLanguageHeadsetText */
        language(labels::UnitLanguage, unitLanguage62W, kFirst11, "stringInformationHeadsetUnitLanguage"),
        /* UnitLanguage */ language(labels::UnitLanguage, unitLanguage62W, kFirst11, "stringInformationUnitLanguage"),
        /* HeadsetLanguageVoiceText */
        language(labels::HeadsetLanguage, unitLanguage62W, kFirst11, "stringInformationHeadsetLanguage"),
        /* HeadsetLanguageListA */
        language(labels::HeadsetLanguage, unitLanguage62W, kLanguageListA, "stringInformationHeadsetUnitLanguage"),
        /* HeadsetLanguageListB */
        language(labels::HeadsetLanguage, unitLanguageVK2, kLanguageListB, "stringInformationHeadsetUnitLanguage"),
        /* UnitLanguageListA */
        language(labels::UnitLanguage, unitLanguage62W, kLanguageListA, "stringInformationHeadsetUnitLanguage"),
        /* UnitLanguageListB */
        language(labels::UnitLanguage, unitLanguageVK2, kLanguageListB, "stringInformationHeadsetUnitLanguage"),
        /* HeadsetLanguageUnitTextListA */
        language(labels::HeadsetLanguage, unitLanguage62W, kLanguageListA, "stringInformationUnitLanguage"),
        /* HeadsetLanguageUnitTextListB */
        language(labels::HeadsetLanguage, unitLanguageVK2, kLanguageListB, "stringInformationUnitLanguage"),
        /* MicSelect: the stored selection 8 is no microphone accessory */
        {.label = &labels::TessaroVimmMic,
         .getter = [](const D& d) -> int32_t { return d.GetBasicSetting74MicAccessorySelect() != 8 ? 1 : 0; },
         .handler = S::MicSelect,
         .info = {"stringInformationMicAccessorySelect"}},
        /* Speakers */
        {.label = &labels::Speakers,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting74SpeakerAccessorySelect(); },
         .map = ValueMap::ItemIsValue,
         .offset = -8,
         .items = ItemList::Labels,
         .itemLabels = kSpeakerItems,
         .handler = L::SpeakerSelect,
         .reload = true,
         .info = {"stringInformationHDSpeakerAccessorySelect"}},
        /* SpeakersWordBit: only the selection 1 is the second speaker */
        {.label = &labels::Speakers,
         .control = RowControl::PopUp,
         .getter = [](const D& d) -> int32_t { return d.GetBasicSetting74SpeakerAccessorySelect() == 1 ? 1 : 0; },
         .map = ValueMap::ItemIsValue,
         .items = ItemList::Labels,
         .itemLabels = kSpeakerItems,
         .handler = DirectChange{writeSpeakerWordBit},
         .reload = true,
         .info = {"stringInformationHDSpeakerAccessorySelect"}},
        /* SpeakersYorvane */
        {.label = &labels::Speakers,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSettingYorvaneSpeakerAccessorySelect(); },
         .map = ValueMap::ItemIsValue,
         .items = ItemList::Labels,
         .itemLabels = kYorvaneSpeakerItems,
         .handler = L::SpeakerSelect,
         .reload = true,
         .info = {"stringInformationHDSpeakerAccessorySelect"}},
        /* Helmet */
        {.label = &labels::Helmet,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting74SpeakerAccessorySelect(); },
         .map = ValueMap::ItemIsValue,
         .offset = -8,
         .items = ItemList::Labels,
         .itemLabels = std::span(kHelmetItems, 2),
         .handler = L::SpeakerSelect,
         .info = {"stringInformationHelmetSelect"}},
        /* HelmetFrom1_2 */
        {.label = &labels::Helmet,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting74SpeakerAccessorySelect(); },
         .map = ValueMap::ItemIsValue,
         .offset = -8,
         .items = ItemList::Labels,
         .itemLabels = kHelmetItems,
         .handler = L::SpeakerSelect,
         .info = {"stringInformationHelmetSelect"}},
        /* HDSpeakerAccessory */
        {.label = &labels::HDSpeakerAccessory,
         .getter = [](const D& d) { return d.GetBasicSetting62WHDSpeakerAccessory(); },
         .handler = S::HDSpeakerAccessory,
         .reload = true,
         .info = {"stringInformationHDSpeakerAccessory"}},
        /* EqualizerFixed */
        equalizer(equalizer74, ItemList::AudioEqualizerPresets, "stringInformationAudioEqualizer", 4),
        /* EqualizerPlainWide */
        equalizer(equalizer74, ItemList::AudioEqualizerPresets, "stringInformationAudioEqualizer", 6),
        /* EqualizerMusic */
        equalizer(equalizer74, ItemList::AudioEqualizerPresetsTZ, "stringInformationAudioEqualizerTZ", 6),
        /* Equalizer62 */
        equalizer(equalizer62, ItemList::AudioEqualizerPresets, "stringInformationAudioEqualizer", 4),
        /* Equalizer62Wide */
        equalizer(equalizer62, ItemList::AudioEqualizerPresets, "stringInformationAudioEqualizer", 6),
        /* Equalizer62Music */
        equalizer(equalizer62, ItemList::AudioEqualizerPresetsTZ, "stringInformationAudioEqualizerTZ", 6),
        /* AudioBoost */ audioBoost("stringInformationAudioBoost"),
        /* AudioBoostSecond */ audioBoost("stringInformationAudioBoost2"),
        /* AudioBoostSecondOld */ audioBoost("stringInformationAudioBoost2_old"),
        /* VOXPhone */
        {.label = &labels::VOXPhone,
         .getter = [](const D& d) { return d.GetBasicSetting62WVOXPhone(); },
         .handler = S::HVOX,
         .info = {"stringInformationVOXPhone"}},
        /* VOXIntercom */
        {.label = &labels::VOXIntercom,
         .getter = [](const D& d) { return d.GetBasicSetting62WVOXIntercom(); },
         .handler = S::IVOX,
         .info = {"stringInformationVOXIntercom", kVoxIntercomFill, 4}},
        /* IntercomConcurra */
        {.label = &labels::BluetoothIntercomAudioConcurra,
         .getter = [](const D& d) { return d.GetBasicSetting62WAudioVelunde(); },
         .handler = S::AudioVelunde,
         .reload = true,
         .rule = ExtraRule::VelundeAgainstHD,
         .info = {"stringInformationBluetoothIntercomAudioConcurra", {}, 6}},
        /* IntercomConcurraReload */
        {.label = &labels::BluetoothIntercomAudioConcurra,
         .getter = [](const D& d) { return d.GetBasicSetting62WAudioVelunde(); },
         .handler = S::AudioVelunde,
         .reload = true,
         .info = {"stringInformationBluetoothIntercomAudioConcurra", {}, 6}},
        /* HDIntercom */
        {.label = &labels::HDIntercom,
         .getter = [](const D& d) { return d.GetBasicSetting62WHDIntercom(); },
         .handler = S::HDIntercom,
         .reload = true,
         .rule = ExtraRule::VelundeAgainstHD,
         .info = {"stringInformationHDIntercom", kHdIntercomFill}},
        /* HDIntercomSingle */
        {.label = &labels::HDIntercom,
         .getter = [](const D& d) { return d.GetBasicSetting62WHDIntercom(); },
         .handler = S::HDIntercom,
         .info = {"stringInformationHDIntercom", kHdIntercomFill}},
        /* HDVoice */
        {.label = &labels::HDVoice,
         .getter = [](const D& d) { return d.GetBasicSetting74THDVoice(); },
         .handler = S::HDVoice,
         .reload = true,
         .rule = ExtraRule::VelundeAgainstHD,
         .info = {"stringInformationHDVoice"}},
        /* HDVoiceSingle */
        {.label = &labels::HDVoice,
         .getter = [](const D& d) { return d.GetBasicSetting74THDVoice(); },
         .handler = S::HDVoice,
         .info = {"stringInformationHDVoice"}},
        /* VoiceAssistant */
        {.label = &labels::VoiceAssistant,
         .getter = [](const D& d) { return d.GetBasicSettingVoiceAssistant(); },
         .map = ValueMap::ZeroSelectsEnable,
         .handler = S::VoiceAssistant,
         .info = {"stringInformationVoiceAssistant"}},
        /* VoicePrompt */
        {.label = &labels::VoicePrompt,
         .getter = [](const D& d) { return d.GetBasicSetting62WVoicePrompt(); },
         .map = ValueMap::ZeroSelectsEnable,
         .handler = S::VoicePrompt,
         .info = {"stringInformationVoicePrompt"}},
        /* Sidetone */
        {.label = &labels::Sidetone,
         .getter = [](const D& d) { return d.GetBasicSetting62WSidetone(); },
         .handler = S::Sidetone,
         .info = {"stringInformationSidetone"}},
        /* HushwellControl */
        {.label = &labels::HushwellControl,
         .getter = [](const D& d) { return d.GetBasicSetting62WHushwellControl(); },
         .map = ValueMap::ZeroSelectsEnable,
         .handler = S::HushwellControl,
         .info = {"stringInformationHushwellControl", kHushwellFill}},
        /* FMStationGuide */
        {.label = &labels::FMStationGuide,
         .getter = [](const D& d) { return d.GetBasicSetting62WFMStationGuide(); },
         .handler = S::FMStationGuide,
         .info = {"stringInformationFMStationGuide"}},
        /* VOXSensitivity */
        {.label = &labels::VOXSensitivity,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting62WVoxSensitivity(); },
         .map = ValueMap::ItemIsValue,
         .offset = -1,
         .items = ItemList::NumberedLevels,
         .itemCount = 5,
         .handler = L::VOXSensitivity,
         .info = {"stringInformationVOXSensitivity"}},
        /* SmartVolumeControl */
        {.label = &labels::SmartVolumeControl,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting62WAGCSensitivity(); },
         .map = ValueMap::ItemIsValue,
         .items = ItemList::SmartVolumeLevels,
         .handler = L::AGCSensitivity,
         .info = {"stringInformationSmartVolumeControl"}},
        /* VelundeVolumeManagement */
        {.label = &labels::AudioVelundeVolumeManagement,
         .getter = velundeVolumeManagement62W,
         .handler = S::AudioVelundeVolumeManagement,
         .info = {"stringInformationAudioVelundeVolumeManagement", {}, 3}},
        /* VelundeSensitivity */
        sensitivity(labels::IntercomAudioVelundeSensitivity, "stringInformationIntercomAudioVelundeSesitivity62W", 4),
        /* MeshReachOut */
        {.label = &labels::MeshReachOut,
         .getter = [](const D& d) { return d.GetBasicSettingMeshReachOut(); },
         .handler = S::MeshReachOut,
         .info = {"stringInformationMeshReachOut", {}, 3}},
        /* MeshReachOutWide */
        {.label = &labels::MeshReachOut,
         .getter = [](const D& d) { return d.GetBasicSettingMeshReachOut(); },
         .handler = S::MeshReachOut,
         .info = {"stringInformationMeshReachOut", {}, 4}},
        /* HighQualityA2DP */
        {.label = &labels::HighQualityA2DP,
         .getter = [](const D& d) { return d.GetBasicSetting62WHighQulityA2DP(); },
         .handler = S::BitpoolRate,
         .info = {"stringInformationBitpoolRate"}},
        /* GuestMode */
        {.label = &labels::GuestMode,
         .getter = [](const D& d) { return d.GetBasicSetting62WMeshGuestMode(); },
         .handler = S::MeshGuestMode,
         .info = {"stringInformationMeshGuestMode", {}, 6}},
        /* VoiceCommand */
        {.label = &labels::VoiceCommand,
         .getter = [](const D& d) { return d.GetBasicSetting62WVoiceCommand(); },
         .handler = S::VoiceCommand,
         .info = {"stringInformationVoiceCommand"}},
        /* MeshReachOut62W */
        {.label = &labels::MeshReachOut,
         .getter = [](const D& d) { return d.GetBasicSetting62WMeshReachOut(); },
         .handler = S::MeshReachOut,
         .info = {"stringInformationMeshReachOut", {}, 4}},
        /* DmestaHDSpeakerAccessory */
        {.label = &labels::HDSpeakerAccessory,
         .getter = [](const D& d) { return d.GetBasicSettingDmestaHDSpeakerAccessory(); },
         .handler = S::DmestaHDSpeakerAccessory,
         .reload = true,
         .info = {"stringInformationHDSpeakerAccessory"}},
        /* AdvancedFeatures */
        {.label = &labels::AdvancedFeatures,
         .getter = [](const D& d) { return d.GetBasicSettingUILayer(); },
         .handler = S::UILayer,
         .info = {"stringInformationUILayer"}},
        /* MeshIntercomVoxSensitivity */
        sensitivity(labels::MeshIntercomVoxSensitivity, "stringInformationVoxSensitivityOSSMIRA", 3),
        /* MeshReachOutE5V */
        {.label = &labels::MeshReachOut,
         .getter = [](const D& d) { return d.GetBasicSettingMeshReachOutE5V(); },
         .handler = S::MeshReachOut,
         .info = {"stringInformationMeshReachOut", {}, 3}},
        /* ConcurraVolumeManagement: the same field, shown the other way round */
        {.label = &labels::AudioConcurraVolumeManagement,
         .getter = velundeVolumeManagement62W,
         .map = ValueMap::ZeroSelectsEnable,
         .handler = S::AudioVelundeVolumeManagement,
         .info = {"stringInformationAudioConcurraVolumeManagement", {}, 3}},
        /* MicrophoneSensitivityTrolk */
        sensitivity(labels::MicrophoneSensitivity, "stringInformationMicrophoneSensitivityTrolk", 4),
        /* FMRadioTrolk */
        {.label = &labels::FMRadio,
         .getter = [](const D& d) { return d.TROLKFMRadio(); },
         .handler = S::FMRadioOnTrolk,
         .info = {"stringInformationFMRadioOn", {}, 4},
         .traceCell = traceFMRadioTrolk},
        /* PhoneTrolk */
        {.label = &labels::SmartphoneConnection,
         .getter = [](const D& d) { return d.TROLKSmartphoneConnet(); },
         .handler = S::PhoneOnTrolk,
         .info = {"stringInformationPhoneOn", {}, 4},
         .traceCell = tracePhoneTrolk},
        /* ChannelSetting */
        {.label = &labels::ChannelSetting,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSettingQ7PinwaMeshPublicChannel(); },
         .map = ValueMap::ItemIsValue,
         .offset = -1,
         .items = ItemList::MeshChannelSetting,
         .handler = L::MeshPublicChannel,
         .info = {"stringInformationChannelSetting"}},
    };
    // Catches an entry that was added to the enum or to the array alone, as long as ChannelSetting
    // stays the last enum value. It compares counts, not order: two swapped entries would still
    // compile and show the wrong row.
    static_assert(std::size(kinds) == static_cast<std::size_t>(W62::ChannelSetting) + 1, "one kind per W62 value");
    // The reference points into the static array, so rows can hold its address after this call
    // returns.
    return kinds[static_cast<int>(k)];
}

namespace {

// A RecordGetter receives the record alone and has no place for a product code, so the code is
// baked in as a template argument, giving one plain function per product.
template <int Code>
struct DmestaUnitLanguageOf {
    static int32_t get(const D& d) { return d.GetBasicSettingDmestaUnitLanguage(Code); }
};

// Items by language pack: none; pack 2; any other pack.
constexpr int kDmestaNoPack[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
// Pack 2 offers ten items, beginning with name 6 and then jumping to 13, so item 1 is name 13 and
// item 9 is name 21.
constexpr int kDmestaPack2[] = {6, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// Differs from pack 2 in the first item alone, name 0 instead of name 6. The other nine line up,
// so items 1 to 9 mean the same in both.
constexpr int kDmestaOtherPack[] = {0, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// Makes the table for one language pack: three copies of the same row, one per product code. The
// positions are held as a span, so they must outlive the table; the arrays above are static and
// do.
KindsByCode dmestaLanguages(std::span<const int> positions) {
    // The nullptr getter is a placeholder that make overwrites in each copy, so no kind leaves
    // here without one.
    return KindsByCode::make<DmestaUnitLanguageOf, 0x3310, 0x3320, 0x3330>(
        language(labels::UnitLanguage, nullptr, positions, "stringInformationUnitLanguage"));
}

}  // namespace

// Picks first by language pack, then by product code. The result is a reference into static tables
// and is valid beyond the call, and there is a result for every combination of arguments,
// including unknown ones.
const RowKind& dmestaLanguageKind(int languagePackType, int productCode) {
    // The index order is no pack, pack 2, any other pack, and has to agree with the selection
    // below.
    static const KindsByCode byPack[] = {dmestaLanguages(kDmestaNoPack), dmestaLanguages(kDmestaPack2),
                                         dmestaLanguages(kDmestaOtherPack)};
    // Pack 0 gives index 0 and pack 2 gives index 1; everything else, such as 1 or 3, gives index
    // 2, so the index stays within the three tables.
    const KindsByCode& kinds = byPack[languagePackType == 0 ? 0 : languagePackType == 2 ? 1 : 2];
    const RowKind* kind = kinds.find(productCode);
    // A code outside the table falls back to the kind of 0x3320, including its getter. That second
    // lookup is dereferenced without a check, so 0x3320 must stay in the code list of
    // dmestaLanguages.
    return kind != nullptr ? *kind : *kinds.find(0x3320);
}

// Both ends count: 0 and 7 are inside, -1 and 8 outside. The type comes from the inputs, not from
// a record, and its default of 0 is inside.
bool speakerType0To7(const RowChoiceInputs& in) { return in.device74SpeakerType >= 0 && in.device74SpeakerType <= 7; }

// Follows the working record, so a speaker choice the user has just made can already affect which
// rows are listed, before it is saved.
int speakerSelection(const RowChoiceInputs& in) {
    // Falls back to the headset's record when no working record is set, and is null if neither is
    // there.
    const D* w = in.working();
    // Without a record the answer is 0, which is neither 8 nor 9, the two values the Speakers kind
    // has items for.
    return w != nullptr ? w->GetBasicSetting74SpeakerAccessorySelect() : 0;
}

// The same lookup for the Yorvane field. Here the fallback 0 is a real choice, BasicSpeakers, so a
// missing record looks the same as basic speakers.
int yorvaneSpeakerSelection(const RowChoiceInputs& in) {
    const D* w = in.working();
    return w != nullptr ? w->GetBasicSettingYorvaneSpeakerAccessorySelect() : 0;
}

namespace when {
// Any non-zero value counts as on, as in the OneSelectsEnable mapping of the HD speaker row. The
// lambda captures nothing, so it converts to the plain function pointer that EnableCondition
// stores.
EnableCondition hdSpeakerOn() {
    return {[](const D& d) { return d.GetBasicSetting62WHDSpeakerAccessory(); }, Test::NonZero};
}
// The exact opposite of hdSpeakerOn: for any stored value one of the two holds and the other does
// not.
EnableCondition hdSpeakerOff() {
    return {[](const D& d) { return d.GetBasicSetting62WHDSpeakerAccessory(); }, Test::ExactlyZero};
}
// Stricter than hdSpeakerOn. A stored 2 satisfies that one but not this one; for 0 and 1 they
// agree.
EnableCondition hdSpeakerExactlyOne() {
    return {[](const D& d) { return d.GetBasicSetting62WHDSpeakerAccessory(); }, Test::ExactlyOne};
}
// 8 is the first item of the Speakers pop-up, KuvoHDSpeakers, so the row is locked for that choice
// and open for 9 and for any other value.
EnableCondition speakerNot8() {
    return {[](const D& d) { return d.GetBasicSetting74SpeakerAccessorySelect(); }, Test::NotEqualToValue, 8};
}
// Tests the same field that the two IntercomConcurra kinds show. Those kinds reload the table
// after a change, so rows with this condition are redrawn in their new state.
EnableCondition concurraOff() {
    return {[](const D& d) { return d.GetBasicSetting62WAudioVelunde(); }, Test::ExactlyZero};
}
// Holds for the second and third speaker choices, 1 and 2, and for any other non-zero value.
EnableCondition yorvaneNotBasic() {
    return {[](const D& d) { return d.GetBasicSettingYorvaneSpeakerAccessorySelect(); }, Test::NonZero};
}
// The counterpart of yorvaneNotBasic; it holds for the stored value 0 alone.
EnableCondition yorvaneBasic() {
    return {[](const D& d) { return d.GetBasicSettingYorvaneSpeakerAccessorySelect(); }, Test::ExactlyZero};
}
// Requires exactly 1, although the DmestaHDSpeakerAccessory row itself shows Enable for any
// non-zero value. The field is separate from the one the hdSpeaker conditions read, so those
// cannot stand in for it.
EnableCondition dmestaHDSpeakerOn() {
    return {[](const D& d) { return d.GetBasicSettingDmestaHDSpeakerAccessory(); }, Test::ExactlyOne};
}
}  // namespace when

}  // namespace vl::families
