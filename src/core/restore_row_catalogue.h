#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/texts/text_table.h"

class KUVOBluetoothDeviceData;

// The rows a settings backup shows before a restore, as values: for every row
// kind its caption, the setting it reads from the backed-up record, how a
// value is stored back into a record (so that reading gives it again) and
// which values its rendering names; and per product which rows the restore
// preview lists, chosen by the backup's firmware (major.minor) and, for a few
// products, by whether the FM radio is hidden. The restore page words the
// values; the decoding of a backup (restore_decoding.h) and with it the
// write-back after a restore read the same rows, so the page and the headset
// agree.
//
// Constant data and pure functions: no state, safe from any thread.
namespace vl {

// How a getter's result (a signed 32-bit value) becomes the shown text.
enum class RestoreValueRendering : std::uint8_t {
    kSwitch,          // "Enabled" unless 0
    kSwitch1Off,      // "Disabled" only for 1
    kSwitch0On,       // "Enabled" only for 0
    kNum,             // v
    kNumPlus1,        // v + 1
    kNumMinus1,       // v - 1
    kNumMinus7,       // v - 7
    kElevenMinusNum,  // 11 - v
    kLevel,           // 0 Disable, 1 Low, 2 Medium, else High
    kMotion,          // 1 Disable, 2 Low, else High
    kGain,            // 0 Low, 1 Medium, else High
    kEssLevel,        // 1 Low, 3 High, else Medium
    kEssMode,
    kSource,
    kEq,
    kEqMusic,
    kLangA,
    kLangB,
    kLangC,
    kLangD,
    kChannel,
    kPhoto,
    kVideoMode,
    kResolution,
    kTimelapse,
    kInterval,
};

// True when the rendering shows v as a value of its own. A value that only
// reaches an "any other value" text (a switch of 2 shown "Enabled", language
// 14 shown "English", a level of 7 shown "High") is not shown truthfully.
// Numbers are shown as they are.
bool restoreRenderingNames(RestoreValueRendering rendering, std::int32_t v);
// The values a rendering names, when it names a few (empty for numbers).
std::span<const std::int32_t> restoreRenderingValues(RestoreValueRendering rendering);

// One row kind. `caption` is the setting's one name (core/texts/setting_labels.h),
// as the all-settings sheet shows it. `read` is the getter the row shows; `write` stores a value so
// that `read` gives it back where the record's layout can hold it (for the
// switches read inverted it sets the opposite bit). Unit-language accessors of
// some families need the product code; the others ignore it.
struct RestoreRowValue {
    std::string_view code;  // the short label of the product lines ("VPR", "8IS", ...)
    const TextTable* caption;
    RestoreValueRendering rendering;
    std::int32_t (*read)(const KUVOBluetoothDeviceData& record, std::int32_t product);
    void (*write)(KUVOBluetoothDeviceData& record, std::int32_t product, std::int32_t value);
};

// All row kinds, and the one with a code (or nothing).
std::span<const RestoreRowValue> restoreRowValues();
const RestoreRowValue* restoreRowValueByCode(std::string_view code);

// A backup version condition on major.minor: from `from` (inclusive) and below
// `below` (exclusive); a bound with major < 0 is open.
struct RestoreVersionBound {
    int major = -1;
    int minor = 0;
    constexpr bool open() const { return major < 0; }
};
struct RestoreVersionRange {
    RestoreVersionBound from;
    RestoreVersionBound below;
};

enum class RestoreFmCondition : std::uint8_t { kAny, kShown, kHidden };

// `fmRadioShowAndHide` value meaning the headset has no FM radio.
inline constexpr std::int32_t kRestoreFmHidden = 4;

// One product line. `count` is the number of rows the table reports and is kept
// apart from `rows` on purpose: where they differ the table shows exactly
// `count` rows (rows past the list stay empty, list rows past the count are
// never shown).
struct RestoreRowLine {
    std::vector<std::int32_t> products;
    RestoreVersionRange versions;
    RestoreFmCondition fm = RestoreFmCondition::kAny;
    int count = 0;
    std::vector<const RestoreRowValue*> rows;
    // The rows a table of this line shows: the first `count` of the list.
    std::span<const RestoreRowValue* const> shown() const;
};

// The product lines in lookup order (parsed once from constant text).
std::span<const RestoreRowLine> restoreRowLines();
// Codes of the line texts that name no product or row kind (empty when the
// data is consistent; such codes are left out of their line).
std::vector<std::string> restoreRowLinesUnknownCodes();

// Whether a version range holds for the backup (major.minor only). A missing
// backup compares equal to every bound, so the newest range of a product holds.
bool restoreVersionRangeHolds(const RestoreVersionRange& range, const KUVOBluetoothDeviceData* backup);

// The first line holding `product` whose conditions hold for the backup and
// the FM flag, or null.
const RestoreRowLine* restoreRowLine(std::int32_t product, const KUVOBluetoothDeviceData* backup,
                                     std::int32_t fmRadioShowAndHide);

}  // namespace vl
