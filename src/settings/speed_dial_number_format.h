#pragma once
#include <string>
#include <string_view>

// The speed-dial number rules of the speed-dial page's entry field: at most
// 20 characters, each one of "0123456789+*#" (what the headset dials and what
// fits its 20 character units). Plain C++; the page's field applies them as
// the user types and once more before an entry is stored.
namespace vl {

inline constexpr int kSpeedDialMaxLength = 20;
inline constexpr std::string_view kSpeedDialCharacters = "0123456789+*#";

// What became of a finished entry.
enum class SpeedDialEntryCheck {
    Valid,
    TooLong,       // longer than 20 characters
    BadCharacter,  // a character outside "0123456789+*#"
};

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

// The check of a finished entry: length first, then the characters.
SpeedDialEntryCheck checkSpeedDialEntry(std::string_view text);

}  // namespace vl
