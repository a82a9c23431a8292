#pragma once
#include <cstddef>
#include <string_view>

// UTF-8 as the headset's texts (names, speed dials) and a backup's strings
// reach the manager: bytes that may or may not be well-formed.
namespace vl {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Character {
    char32_t code;
    std::size_t length;  // bytes, at least 1
};

// The character starting at byte `i` (i < text.size()). A well-formed sequence
// (no overlong form, no surrogate, nothing above U+10FFFF) gives its code
// point; any other byte stands alone, as U+FFFD of length 1.
Utf8Character utf8CharacterAt(std::string_view text, std::size_t i);

// True when every byte of `text` belongs to a well-formed sequence.
bool isValidUtf8(std::string_view text);

}  // namespace vl
