#include "record/speed_dial_number.h"

namespace vl {

bool holdsOnlySpeedDialCharacters(std::string_view text) {
    return text.find_first_not_of(kSpeedDialCharacters) == std::string_view::npos;
}

SpeedDialEntryCheck checkSpeedDialEntry(std::string_view text) {
    // Byte length: every allowed character is one byte, so any longer text
    // (or one holding multi-byte characters) is refused either way.
    if (text.size() > static_cast<size_t>(kSpeedDialMaxLength)) return SpeedDialEntryCheck::TooLong;
    if (!holdsOnlySpeedDialCharacters(text)) return SpeedDialEntryCheck::BadCharacter;
    return SpeedDialEntryCheck::Valid;
}

}  // namespace vl
