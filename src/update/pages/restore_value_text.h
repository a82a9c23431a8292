#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/restore_value_renderings.h"

// The text a restore preview row shows for a backed-up value: the value under
// its row kind's rendering (core/restore_value_renderings.h), or the text of a
// value the headset keeps, with the words they are made of (the headset
// languages' and the channels' names), in the thirteen interface languages.
//
// Constant data and pure functions: no state, safe from any thread.
namespace vl {

// The shown text of value v under a rendering, in interface language 0 to 12
// (any other index gives English).
std::string renderRestoreValue(RestoreValueRendering rendering, std::int32_t v, int language);

// What a row shows for a value the headset keeps, the restore writing none.
std::string_view restoreKeptText(int language);

// Headset language name `entry` (0 English ... 23 Hindi) in an interface language.
inline constexpr int kHeadsetLanguageCount = 24;
std::string_view restoreHeadsetLanguageName(int entry, int language);

// Channel name of channel 1 to 9 ("CH 1 (Common)", "CH 2", ...) in an interface
// language. Values outside 1 to 9 (the packed word can give 0) are written as
// the plain channel word and number rather than a neighbour's name.
std::string restoreChannelName(std::int32_t channel, int language);

}  // namespace vl
