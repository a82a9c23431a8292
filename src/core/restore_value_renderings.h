#pragma once
#include <cstdint>
#include <span>

// How a restore preview row turns the backed-up value into its text, and the
// values each rendering names; the restore page words them
// (update/pages/restore_value_text.h), the decoding of a backup keeps a value
// its row cannot show.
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

}  // namespace vl
