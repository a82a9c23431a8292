#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/texts/headset_language_names.h"
#include "core/texts/text_table.h"
#include "settings/settings_change_handlers.h"

class KUVOBluetoothDeviceData;

// The all-settings table as data. A row kind fixes one setting as a row shows
// it (label, control, value mapping, handler, information); a product's list
// is the sequence of row kinds for its code, firmware class and recognition
// flags. The Qt sheet only renders these rows and calls the functions below,
// so everything a row does is testable without a window.
namespace vl {

enum class RowControl { OnOff, PopUp };

// Which choice list a pop-up shows.
enum class ItemList {
    None,
    NumberedLevels,     // "1" .. "count", literal
    NumberedChannels,   // "Channel 1" .. "Channel count"
    GainLevelItems,     // Low, Medium, High
    SmartVolumeLevels,  // Disable word, then Low, Medium, High
    DisableLowHigh,     // Disable word, Low, High (motion sensor)
    AudioEqualizerPresets,
    AudioEqualizerPresetsTZ,
    AudioSourcePriorityItems,
    HeadsetLanguageNames,  // the first itemCount names, or the positions in itemPositions
    Labels,                // the row kind's own label tables
    MeshChannelSetting,    // "CH 1 (Common)" in the UI language, then the literal "CH 2" .. "CH 9"
};

// How the stored value selects the radio column or the pop-up item.
enum class ValueMap {
    OneSelectsEnable,   // non-zero: Enable (column 0), 0: Disable
    ZeroSelectsEnable,  // off-flag settings: 0 Enable, anything else Disable
    ItemIsValue,        // item = value + offset (offset may be negative)
    ItemIsReversed,     // item = offset - value
};

// The getter of the working record a row shows.
using RecordGetter = int32_t (*)(const KUVOBluetoothDeviceData&);

// An enable condition: the control is enabled only while `getter` of the
// working record makes `enabledWhen` hold.
struct EnableCondition {
    RecordGetter getter = nullptr;
    enum class Test { NotExactlyOne, ExactlyOne, ExactlyZero, NonZero, NotEqualToValue } test = Test::NotExactlyOne;
    int value = 0;  // NotEqualToValue
    bool holds(const KUVOBluetoothDeviceData& current) const;
};

// A row whose change is no page handler but a write of its own into the
// working record (the selected column or item, never -1).
struct DirectChange {
    void (*apply)(int selection, KUVOBluetoothDeviceData& current) = nullptr;
};

// A row whose cell, once built, writes debug lines about its value in the
// headset's record (`data`) and in the working record.
using CellTrace = void (*)(const KUVOBluetoothDeviceData& data, const KUVOBluetoothDeviceData& current);

// Extra rules after a row's handler that reach other rows.
enum class ExtraRule {
    None,
    VelundeAgainstHD,             // Audio Velunde clears HD Intercom / HD Voice and back
    SpeakerSoundRecordingMain,    // main switch refills its sources
    SpeakerSoundRecordingSource,  // last source off turns the main switch off
};

// The information box of a row: the page's text operation by name, its
// fill-ins (labels of the UI language, in order) and the box size.
struct RowInformation {
    std::string_view op;                          // e.g. "stringInformationVOXPhone"; empty: none
    std::span<const TextTable* const> fillIns{};  // labels filled into the %@ in order
    int boxSize = 2;
};

struct RowKind {
    const TextTable* label = nullptr;
    RowControl control = RowControl::OnOff;
    RecordGetter getter = nullptr;
    ValueMap map = ValueMap::OneSelectsEnable;
    int offset = 0;  // ItemIsValue: item = value + offset; ItemIsReversed: item = offset - value
    ItemList items = ItemList::None;
    int itemCount = 0;                               // NumberedLevels / NumberedChannels
    std::span<const TextTable* const> itemLabels{};  // ItemList::Labels
    std::span<const int> itemPositions{};            // ItemList::HeadsetLanguageNames subsets
    std::variant<std::monostate, OnOffSetting, LevelSetting, DirectChange> handler{};
    bool reload = false;  // the whole table is rebuilt after the handler
    ExtraRule rule = ExtraRule::None;
    RowInformation info{};
    bool hasInfoButton = true;
    CellTrace traceCell = nullptr;
};

// One row of a product's list: its kind and, where the list says so, an
// enable condition.
struct AllSettingsRow {
    const RowKind* kind = nullptr;
    std::optional<EnableCondition> enable{};
    // Disabled by an application flag read when the list was chosen.
    bool disabledByFlag = false;
    // No save of this headset carries the setting: the row is disabled and
    // shows the headset's value, so the sheet never offers a change that Save
    // would drop while reporting success.
    bool unsaved = false;
};

// What the row choice reads, afresh on every call.
struct RowChoiceInputs {
    int deviceTarget = 0;
    const KUVOBluetoothDeviceData* data = nullptr;  // the record read from the headset
    int fmRadioShowAndHide = 3;
    int motionSensorShowAndHide = 5;
    int deviceInfoStatus = 0;
    int device74SpeakerType = 0;
    // The page's working record: the few rows whose items, getter or text
    // follow one of its values (a speaker choice, its firmware version) read
    // it here. Unset, they read `data`.
    const KUVOBluetoothDeviceData* current = nullptr;

    const KUVOBluetoothDeviceData* working() const { return current != nullptr ? current : data; }
    // compareVersionUpToMinorWithMajor:Minor: of the working record below 0.
    bool workingOlderThan(int major, int minor) const;
    // compareVersionUpToMinorWithMajor:Minor: of the headset's record below 0.
    bool olderThan(int major, int minor) const;
    // The four-part compare of the headset's main firmware below the given version.
    bool olderThanFull(int major, int minor, int secondaryType, int secondary) const;
    // compareVersionUpToMinor2ndWithMajor2nd:Minor:Minor2nd: (major, minor, secondary version) below 0.
    bool olderThanSecondary(int major, int minor, int secondary) const;
};

// The rows of the attached product; empty for a code the catalogue lacks.
std::vector<AllSettingsRow> allSettingsRowsFor(const RowChoiceInputs& inputs);
// numberOfRowsInTableView:
int allSettingsRowCount(const RowChoiceInputs& inputs);
// The entry of one row index, or nullopt (no cell).
std::optional<AllSettingsRow> allSettingsRowAt(const RowChoiceInputs& inputs, int row);

// ---- Cell state -----------------------------------------------------------------

// The column (0 Enable, 1 Disable) or item index the stored value selects;
// an index outside the list is returned unchanged (the pop-up shows none).
int selectionFor(const RowKind& kind, const KUVOBluetoothDeviceData& current);
// The selection the row shows: of the working copy, or of the headset's record
// `data` for an unsaved row.
int rowSelection(const AllSettingsRow& row, const KUVOBluetoothDeviceData& current,
                 const KUVOBluetoothDeviceData& data);
bool rowEnabled(const AllSettingsRow& row, const KUVOBluetoothDeviceData& current);
// Item texts of a pop-up row in the UI language.
std::vector<std::string> itemTextsFor(const RowKind& kind, int language);
std::string_view labelFor(const RowKind& kind, int language);
// The kind's debug lines after its cell was built (nothing for most kinds).
void traceCellBuilt(const RowKind& kind, const KUVOBluetoothDeviceData& data, const KUVOBluetoothDeviceData& current);

// ---- Row actions ----------------------------------------------------------------

// The page's handler for the row with the user's column or item, then the
// row's extra rule. Returns true when the table must be reloaded. `data` is
// the headset's record (some level handlers read it). An unsaved row changes
// nothing.
bool applyRowChange(const AllSettingsRow& row, int deviceTarget, int selection, KUVOBluetoothDeviceData& current,
                    const KUVOBluetoothDeviceData& data);

// The information text source: the page's text operation by name in a
// language, for the headset whose record is `data` (a few texts depend on
// its firmware); empty when the page has no such text. The program installs
// the settings pages' texts at start-up (installPageInformationTexts).
using InformationTextSource = std::string (*)(std::string_view op, int language, const KUVOBluetoothDeviceData& data);
void setInformationTextSource(InformationTextSource source);
void installPageInformationTexts();

struct InformationBox {
    std::string text;
    int boxSize = 2;
};
// allSettingsInformation: the row's text with its fill-ins. Without a row
// (unlisted product, index out of the list) the box is empty, size 2.
// `data` is the record read from the headset (none: a record of no firmware).
InformationBox informationFor(const std::optional<AllSettingsRow>& row, int language,
                              const KUVOBluetoothDeviceData* data = nullptr);

// ---- Shared choice lists ----------------------------------------------------------
std::string_view channelWord(int language);

}  // namespace vl
