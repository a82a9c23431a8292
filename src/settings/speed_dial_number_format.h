#pragma once
#include <string>
#include <string_view>

#include "record/speed_dial_number.h"

// The speed-dial page's entry field keeps to the speed-dial number rules of
// record/speed_dial_number.h: at most 20 characters, each one of
// "0123456789+*#". Plain C++; the page's field applies them as the user types
// and once more before an entry is stored.
namespace vl {

// The field's formatter: no state, every operation a pure function of its text.
class SpeedDialFormatter {
public:
    // stringForObjectValue: the text itself.
    static std::string stringForObjectValue(std::string_view value) { return std::string(value); }
    // getObjectValue:forString:errorDescription: — every text converts.
    static bool getObjectValue_forString(std::string& object, std::string_view text) {
        object.assign(text);
        return true;
    }
    // isPartialStringValid:newEditingString:errorDescription: — false (the
    // keystroke is refused) for more than 20 characters or any character
    // outside the allowed set; otherwise `editing` takes the text.
    static bool isPartialStringValid_newEditingString(std::string_view partial, std::string* editing);
};

}  // namespace vl
