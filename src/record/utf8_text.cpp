#include "record/utf8_text.h"

namespace vl {

// clang-format off
Utf8Character utf8CharacterAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1};
    const Utf8Character stray{kReplacementCharacter, 1};
    // The lead byte gives the length and the range of the second byte, which
    // is what rules out overlong forms, surrogates and codes past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead == 0xED) length = 3, high = 0x9F;
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return stray;
    if (text.size() - i < length) return stray;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) return stray;
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return stray;
        code = (code << 6) | (next & 0x3Fu);
    }
    return {code, length};
}
// clang-format on

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character c = utf8CharacterAt(text, i);
        if (c.length == 1 && static_cast<unsigned char>(text[i]) >= 0x80) return false;
        i += c.length;
    }
    return true;
}

}  // namespace vl
