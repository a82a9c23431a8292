#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/texts/text_table.h"

class KUVOBluetoothDeviceData;

// The restore preview's rows as data: what each row kind shows (caption, the
// getter of the backed-up record, how the value is written) and, per product,
// which rows a settings backup shows, chosen by the backup's firmware version
// (major.minor) and, for a few products, by whether the FM radio is hidden.
//
// Everything here is constant data or pure functions of their arguments: no
// state, safe from any thread.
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

// Reads one value of a backed-up record; the unit-language getters of some
// families need the product code, every other getter ignores it.
using RestoreValueGetter = std::int32_t (*)(const KUVOBluetoothDeviceData& record, std::int32_t product);

struct RestoreRowKind {
    std::string_view code;  // short label used by the product lines ("VPR", "8IS", ...)
    const TextTable* caption;
    RestoreValueGetter read;
    RestoreValueRendering rendering;
};

// All row kinds; a row of a product line is an index into this table.
std::span<const RestoreRowKind> restoreRowKinds();
// The row kind with the given code, or nothing.
const RestoreRowKind* restoreRowKindByCode(std::string_view code);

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
struct RestoreCatalogueLine {
    std::vector<std::int32_t> products;
    RestoreVersionRange versions;
    RestoreFmCondition fm = RestoreFmCondition::kAny;
    int count = 0;
    std::vector<const RestoreRowKind*> rows;
};

// The product lines in lookup order (built once from the constant text data).
std::span<const RestoreCatalogueLine> restoreCatalogue();

// Row codes of the catalogue data that name no row kind (empty when the data is
// consistent; such codes are left out of their line's row list).
std::vector<std::string> restoreCatalogueUnknownCodes();

// The shown text of value v under a rendering, in interface language 0 to 12
// (any other index gives English).
std::string renderRestoreValue(RestoreValueRendering rendering, std::int32_t v, int language);

// Headset language name `entry` (0 English ... 23 Hindi) in an interface language.
inline constexpr int kHeadsetLanguageCount = 24;
std::string_view restoreHeadsetLanguageName(int entry, int language);

// Channel name of channel 1 to 9 ("CH 1 (Common)", "CH 2", ...) in an interface
// language. Values outside 1 to 9 (the packed word can give 0) are written as
// the plain channel word and number rather than a neighbour's name.
std::string restoreChannelName(std::int32_t channel, int language);

}  // namespace vl
