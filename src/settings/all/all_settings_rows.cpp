/*
 * Builds the rows of the all-settings table for a product and carries a choice made in a row back
 * into the record. Family functions are tried in turn until one lists the product, and each row's
 * selection, enabled state, item texts and explanation then follow from its RowKind. In the other
 * direction, applyRowChange writes through the kind's handler first and applies its extra rule
 * afterwards, because the rules read the values just written. Edits go into `current`, while
 * `data` is only read. The source of explanation texts is the one piece of mutable state shared
 * between calls.
 */
#include "settings/all/all_settings_rows.h"

#include <algorithm>
#include <atomic>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"

namespace vl {

namespace {

// The shared choice lists made of label tables.
constexpr const TextTable* kAudioEqualizerPresets[5] = {&labels::EqOff, &labels::EqBalance, &labels::EqBassBoost,
                                                        &labels::EqMidBoost, &labels::EqTrebleBoost};
// An entry's position is its item number, the number selectionFor has to produce, so reordering a
// list changes which stored value shows which text.
constexpr const TextTable* kAudioEqualizerPresetsTZ[5] = {&labels::EqMusicBalance, &labels::EqMusicEnhanced,
                                                          &labels::EqVoice, &labels::EqBassBoostTZ,
                                                          &labels::EqTrebleBoostTZ};
constexpr const TextTable* kAudioSourcePriorityItems[2] = {&labels::Intercom, &labels::Music};

using FamilyRows = bool (*)(const RowChoiceInputs&, std::vector<AllSettingsRow>&);

// The catalogue: each family in turn until one lists the code.
constexpr FamilyRows kFamilies[] = {
    &families::hidSingleModuleRows, &families::cameraRows,    &families::qccRows,      &families::series55And56Rows,
    &families::airohaRows,          &families::twoModuleRows, &families::nineTRows,    &families::yqAudioAndTrolkRows,
    &families::ambriqAnd5710Rows,   &families::series60Rows,  &families::series54Rows, &families::meshAccessoryRows,
    &families::remainingMeshRows,   &families::series62WRows, &families::dmestaRows,   &families::small62WRows,
};

// Null until a source is set; informationFor then falls back to the setting's label.
std::atomic<InformationTextSource> gInformationSource{nullptr};

// On/off rows show one of two columns, so they have no "nothing selected" state.
int columnFor(bool enableSelected) { return enableSelected ? 0 : 1; }

}  // namespace

bool EnableCondition::holds(const KUVOBluetoothDeviceData& current) const {
    // A condition without a getter places no restriction.
    if (getter == nullptr) return true;
    const int32_t value = getter(current);
    switch (test) {
    case Test::NotExactlyOne: return value != 1;
    case Test::ExactlyOne: return value == 1;
    case Test::ExactlyZero: return value == 0;
    case Test::NonZero: return value != 0;
    // The local value hides the member of the same name, so this-> is needed to reach the number
    // to compare with.
    case Test::NotEqualToValue: return value != this->value;
    }
    return true;
}

// Strictly older by major and minor only. A missing record also gives false, so false alone does
// not prove that the firmware is new enough.
bool RowChoiceInputs::olderThan(int major, int minor) const {
    return data != nullptr && data->compareVersionUpToMinorWithMajor_Minor(major, minor) < 0;
}

bool RowChoiceInputs::workingOlderThan(int major, int minor) const {
    const KUVOBluetoothDeviceData* w = working();
    return w != nullptr && w->compareVersionUpToMinorWithMajor_Minor(major, minor) < 0;
}

// Passing false keeps major and minor in the lead for every product, unlike the record's own full
// comparison, which switches order for the camera product.
bool RowChoiceInputs::olderThanFull(int major, int minor, int secondaryType, int secondary) const {
    return data != nullptr &&
           KUVOBluetoothDeviceData::
                   compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_ForTarnel(
                       data->deviceVersionMajor(), data->deviceVersionMinor(), data->deviceSecondaryVersionType(),
                       data->deviceSecondaryVersion(), major, minor, secondaryType, secondary, false) < 0;
}

// Compares three numbers and leaves out the build type; use olderThanFull where a pre-release
// build must rank lower.
bool RowChoiceInputs::olderThanSecondary(int major, int minor, int secondary) const {
    return data != nullptr && data->compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(major, minor, secondary) < 0;
}

// The first family that returns true ends the search, so a code listed by two families gets the
// rows of the earlier one. A code that no family lists gives an empty table.
std::vector<AllSettingsRow> allSettingsRowsFor(const RowChoiceInputs& inputs) {
    std::vector<AllSettingsRow> rows;
    for (FamilyRows family : kFamilies) {
        if (family(inputs, rows)) break;
    }
    return rows;
}

int allSettingsRowCount(const RowChoiceInputs& inputs) { return static_cast<int>(allSettingsRowsFor(inputs).size()); }

// The list is rebuilt on each call and the row is returned as a copy, so it stays usable after the
// local vector is gone. An index out of range or a row without a kind gives nullopt.
std::optional<AllSettingsRow> allSettingsRowAt(const RowChoiceInputs& inputs, int row) {
    const auto rows = allSettingsRowsFor(inputs);
    if (row < 0 || row >= static_cast<int>(rows.size()) || rows[static_cast<std::size_t>(row)].kind == nullptr)
        return std::nullopt;
    return rows[static_cast<std::size_t>(row)];
}

int selectionFor(const RowKind& kind, const KUVOBluetoothDeviceData& current) {
    // A kind without a getter is treated as holding 0.
    const long long value = kind.getter != nullptr ? kind.getter(current) : 0;
    long long selection = 0;
    switch (kind.map) {
    // Any nonzero value counts as enabled, not only 1.
    case ValueMap::OneSelectsEnable: return columnFor(value != 0);
    case ValueMap::ZeroSelectsEnable: return columnFor(value == 0);
    // With offset -1, a stored 1 selects item 0 and a stored 0 gives -1, no selection.
    case ValueMap::ItemIsValue: selection = value + kind.offset; break;
    // With offset 2, the stored values 0, 1 and 2 select items 2, 1 and 0.
    case ValueMap::ItemIsReversed: selection = kind.offset - value; break;
    }
    // Out-of-list values select nothing; keep them out of int overflow.
    if (selection < -1 || selection > 0xFFFF) selection = -1;
    return static_cast<int>(selection);
}

int rowSelection(const AllSettingsRow& row, const KUVOBluetoothDeviceData& current,
                 const KUVOBluetoothDeviceData& data) {
    // An unsaved row reads `data`, so edits made in `current` do not show in it.
    return row.kind != nullptr ? selectionFor(*row.kind, row.unsaved ? data : current) : -1;
}

bool rowEnabled(const AllSettingsRow& row, const KUVOBluetoothDeviceData& current) {
    // The flag and the unsaved mark each disable the row before its condition is looked at; a row
    // without a condition is then enabled.
    return !row.disabledByFlag && !row.unsaved && (!row.enable || row.enable->holds(current));
}

std::string_view labelFor(const RowKind& kind, int language) {
    return kind.label != nullptr ? kind.label->in(language) : std::string_view{};
}

void traceCellBuilt(const RowKind& kind, const KUVOBluetoothDeviceData& data, const KUVOBluetoothDeviceData& current) {
    if (kind.traceCell != nullptr) kind.traceCell(data, current);
}

std::string_view channelWord(int language) { return labels::Channel.in(language); }

std::vector<std::string> itemTextsFor(const RowKind& kind, int language) {
    std::vector<std::string> items;
    // The gain texts are a flat array indexed directly, so an unknown language must fall back to 0
    // here to stay inside it.
    const int lang = language >= 0 && language < kUiLanguageCount ? language : 0;
    // Each language holds three consecutive texts: language 2, text 1 is at index 7.
    auto gainText = [&](int i) { return kRadioTransmitGainTexts[static_cast<std::size_t>(lang * 3 + i)]; };
    auto gain = [&] {
        for (int i = 0; i < 3; ++i) items.emplace_back(gainText(i));
    };
    auto tables = [&](std::span<const TextTable* const> list) {
        for (const TextTable* t : list) items.emplace_back(t->in(language));
    };
    switch (kind.items) {
    case ItemList::None: break;
    case ItemList::NumberedLevels:
        for (int i = 1; i <= kind.itemCount && i <= 10; ++i) items.push_back(decimalText(i));
        break;
    case ItemList::NumberedChannels:
        // The number is already part of the pattern, so channel 3 uses "%@ 3" and only the channel
        // word is filled in.
        for (int i = 1; i <= kind.itemCount && i <= 9; ++i)
            items.push_back(formatText("%@ " + decimalText(i), {channelWord(language)}));
        break;
    case ItemList::GainLevelItems: gain(); break;
    case ItemList::SmartVolumeLevels:
        items.emplace_back(TavkTexts::tavk_string_disable_in(language));
        gain();
        break;
    case ItemList::DisableLowHigh:
        items.emplace_back(TavkTexts::tavk_string_disable_in(language));
        // Takes the first and third gain texts and skips the middle one, so this list has three
        // items where SmartVolumeLevels has four.
        items.emplace_back(gainText(0));
        items.emplace_back(gainText(2));
        break;
    case ItemList::AudioEqualizerPresets: tables(kAudioEqualizerPresets); break;
    case ItemList::AudioEqualizerPresetsTZ: tables(kAudioEqualizerPresetsTZ); break;
    case ItemList::AudioSourcePriorityItems: tables(kAudioSourcePriorityItems); break;
    case ItemList::Labels: tables(kind.itemLabels); break;
    case ItemList::MeshChannelSetting:
        items.emplace_back(labels::Ch1Common.in(language));
        // Item 0 is the channel 1 entry above, so "CH 2" is item 1 and "CH 9" is item 8.
        for (int i = 2; i <= 9; ++i) items.push_back("CH " + decimalText(i));
        break;
    case ItemList::HeadsetLanguageNames:
        // Explicit positions choose both which languages appear and their order; without them the
        // first itemCount names are listed, at most 24.
        if (!kind.itemPositions.empty()) {
            for (int position : kind.itemPositions) items.emplace_back(headsetLanguageName(position, language));
        } else {
            for (int i = 0; i < kind.itemCount && i < 24; ++i) items.emplace_back(headsetLanguageName(i, language));
        }
        break;
    }
    return items;
}

namespace {

// Keeps Audio Velunde from being on together with HD Intercom or HD Voice. It must run after the
// change is written, since it reads the new value back: a setting that is now 1 clears its
// opponents, while switching one off changes nothing else. HD Intercom and HD Voice may both stay
// on.
void velundeAgainstHD(const RowKind& kind, KUVOBluetoothDeviceData& d) {
    const auto* setting = std::get_if<OnOffSetting>(&kind.handler);
    if (setting == nullptr) return;
    switch (*setting) {
    case OnOffSetting::AudioVelunde:
        if (d.GetBasicSetting62WAudioVelunde() == 1) {
            d.SetBasicSetting62WHDIntercom(0);
            d.SetBasicSetting74THDVoice(0);
        }
        break;
    case OnOffSetting::HDIntercom:
        if (d.GetBasicSetting62WHDIntercom() == 1) d.SetBasicSetting62WAudioVelunde(0);
        break;
    case OnOffSetting::HDVoice:
        if (d.GetBasicSetting74THDVoice() == 1) d.SetBasicSetting62WAudioVelunde(0);
        break;
    default: break;
    }
}

}  // namespace

// Returns false when nothing was handled. Otherwise the result is the kind's reload flag, or true
// where an extra rule may have altered other rows as well.
bool applyRowChange(const AllSettingsRow& row, int deviceTarget, int selection, KUVOBluetoothDeviceData& current,
                    const KUVOBluetoothDeviceData& data) {
    if (row.kind == nullptr || row.unsaved) return false;
    const RowKind& kind = *row.kind;
    if (const auto* onOff = std::get_if<OnOffSetting>(&kind.handler)) {
        applyOnOffChange(*onOff, deviceTarget, selection, current);
    } else if (const auto* level = std::get_if<LevelSetting>(&kind.handler)) {
        // A pop-up without a selection (-1) writes nothing.
        if (selection < 0) return false;
        applyLevelChange(*level, deviceTarget, selection, current, data);
    } else if (const auto* direct = std::get_if<DirectChange>(&kind.handler); direct && direct->apply) {
        if (selection < 0) return false;
        direct->apply(selection, current);
    } else {
        return false;
    }
    switch (kind.rule) {
    case ExtraRule::None: return kind.reload;
    case ExtraRule::VelundeAgainstHD: velundeAgainstHD(kind, current); return true;
    case ExtraRule::SpeakerSoundRecordingMain:
        // If the check still reports empty after the main switch is written, all three sources are
        // set to 1 together.
        if (current.emptyCheckSpeakerSoundRecording()) {
            current.setBasicSetting46QCameraSpeakerSoundRecordingMusic(1);
            current.setBasicSetting46QCameraSpeakerSoundRecordingFMRadio(1);
            current.setBasicSetting46QCameraSpeakerSoundRecordingIntercom(1);
        }
        return true;
    case ExtraRule::SpeakerSoundRecordingSource:
        // The reverse direction: when a source change leaves the check reporting empty, the main
        // switch is set to 0. That alters another row, so true is returned whatever the kind's
        // reload flag says.
        if (current.emptyCheckSpeakerSoundRecording()) {
            current.setBasicSetting46QCameraSpeakerSoundRecording(0);
            return true;
        }
        return kind.reload;
    }
    return kind.reload;
}

void setInformationTextSource(InformationTextSource source) { gInformationSource.store(source); }

InformationBox informationFor(const std::optional<AllSettingsRow>& row, int language,
                              const KUVOBluetoothDeviceData* data) {
    InformationBox box;
    // A missing row, or a kind without an information key, gives a default box without text.
    if (!row || row->kind == nullptr || row->kind->info.op.empty()) return box;
    const RowKind& kind = *row->kind;
    box.boxSize = kind.info.boxSize;
    std::string pattern;
    // Loaded once into a local, so the null test and the call use the same pointer even if another
    // thread replaces the source in between.
    if (InformationTextSource source = gInformationSource.load()) {
        // The source takes a reference and cannot be given null, so a default-constructed record
        // stands in when there is no data.
        const KUVOBluetoothDeviceData none;
        pattern = source(kind.info.op, language, data != nullptr ? *data : none);
    }
    // Until the page supplies its explanation the box names the setting.
    if (pattern.empty()) pattern = formatText("[%@]", {labelFor(kind, language)});
    std::vector<std::string_view> fills;
    for (const TextTable* t : kind.info.fillIns) fills.push_back(t->in(language));
    box.text = formatText(pattern, std::span<const std::string_view>(fills.data(), fills.size()));
    return box;
}

namespace families {

// Kinds are matched by address, not by content, so the list must name the very RowKind objects the
// rows point to. A marked row is disabled, refuses changes and shows the value from `data`. Call
// this after the rows have been added, as later ones are not affected.
void markUnsaved(std::vector<AllSettingsRow>& out, std::initializer_list<const RowKind*> kinds) {
    for (AllSettingsRow& row : out)
        if (row.kind != nullptr && std::find(kinds.begin(), kinds.end(), row.kind) != kinds.end()) row.unsaved = true;
}

}  // namespace families

}  // namespace vl
