#pragma once
#include <string_view>

// What a speed-dial number may hold: at most 20 characters, each one of
// "0123456789+*#" (what the headset dials and what fits its 20 character
// units). The speed-dial page's field keeps to it, and a backed-up number
// outside it is not written back into a headset.
namespace vl {

inline constexpr int kSpeedDialMaxLength = 20;
inline constexpr std::string_view kSpeedDialCharacters = "0123456789+*#";

// What became of a finished entry.
enum class SpeedDialEntryCheck {
    Valid,
    TooLong,       // longer than 20 characters
    BadCharacter,  // a character outside "0123456789+*#"
};

// True when every character of `text` is one of kSpeedDialCharacters.
bool holdsOnlySpeedDialCharacters(std::string_view text);

// The check of a finished entry: length first, then the characters.
SpeedDialEntryCheck checkSpeedDialEntry(std::string_view text);

}  // namespace vl
