/*
 * Accepts or refuses the text of a speed-dial field while it is typed, checking length first, then
 * characters.
 */
#include "settings/speed_dial_number_format.h"

namespace vl {

bool SpeedDialFormatter::isPartialStringValid_newEditingString(std::string_view partial, std::string* editing) {
    if (partial.size() > static_cast<size_t>(kSpeedDialMaxLength) || !holdsOnlySpeedDialCharacters(partial))
        return false;
    if (editing) editing->assign(partial);
    return true;
}

}  // namespace vl
