#include "settings/speed_dial_number_format.h"

namespace vl {

namespace {
bool onlyDialCharacters(std::string_view text) {
    return text.find_first_not_of(kSpeedDialCharacters) == std::string_view::npos;
}
}  // namespace

bool SpeedDialFormatter::isPartialStringValid_newEditingString(std::string_view partial, std::string* editing) {
    if (partial.size() > static_cast<size_t>(kSpeedDialMaxLength) || !onlyDialCharacters(partial)) return false;
    if (editing) editing->assign(partial);
    return true;
}

SpeedDialEntryCheck checkSpeedDialEntry(std::string_view text) {
    // Byte length: every allowed character is one byte, so any longer text
    // (or one holding multi-byte characters) is refused either way.
    if (text.size() > static_cast<size_t>(kSpeedDialMaxLength)) return SpeedDialEntryCheck::TooLong;
    if (!onlyDialCharacters(text)) return SpeedDialEntryCheck::BadCharacter;
    return SpeedDialEntryCheck::Valid;
}

}  // namespace vl
