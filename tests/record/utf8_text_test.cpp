// Well-formed UTF-8 as the headset's names and a backup's speed dials are
// checked. The expected answers were taken from Python's UTF-8 decoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "record/utf8_text.h"

namespace {

TEST(Utf8Text, CharactersAndStrayBytes) {
    const struct {
        std::string bytes;
        char32_t code;  // of the first character; U+FFFD of length 1 for a stray byte
        std::size_t length;
    } cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9", 0xE9, 2},
        {"\xE2\x82\xAC", 0x20AC, 3},
        {"\xED\x9F\xBF", 0xD7FF, 3},
        {"\xEF\xBF\xBD", 0xFFFD, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        // Overlong forms, surrogates, codes past U+10FFFF, bytes that never
        // start a character, and a sequence cut short.
        {"\xC0\x80", 0xFFFD, 1},
        {"\xC1\xBF", 0xFFFD, 1},
        {"\xE0\x80\x80", 0xFFFD, 1},
        {"\xE0\x9F\xBF", 0xFFFD, 1},
        {"\xED\xA0\x80", 0xFFFD, 1},
        {"\xF0\x8F\xBF\xBF", 0xFFFD, 1},
        {"\xF4\x90\x80\x80", 0xFFFD, 1},
        {"\xF5\x80\x80\x80", 0xFFFD, 1},
        {"\xFF", 0xFFFD, 1},
        {"\x80", 0xFFFD, 1},
        {"\xE2\x82", 0xFFFD, 1},
        {"\xE2\x82"
         "A",
         0xFFFD, 1},
    };
    for (const auto& c : cases) {
        const vl::Utf8Character got = vl::utf8CharacterAt(c.bytes, 0);
        EXPECT_EQ(uint32_t(got.code), uint32_t(c.code)) << testing::PrintToString(c.bytes);
        EXPECT_EQ(got.length, c.length) << testing::PrintToString(c.bytes);
        const bool wellFormed = !(c.code == 0xFFFD && c.length == 1) && c.length == c.bytes.size();
        EXPECT_EQ(vl::isValidUtf8(c.bytes), wellFormed) << testing::PrintToString(c.bytes);
    }
}

// Every string of two and of three bytes: as many are well-formed as Python's
// decoder accepts (all ASCII, one character of two bytes beside ASCII, or one
// of three bytes).
TEST(Utf8Text, EveryShortStringCountsAsPythonsDecoderDoes) {
    int two = 0, three = 0;
    std::string s(3, '\0');
    for (int a = 0; a < 256; ++a) {
        s[0] = char(a);
        for (int b = 0; b < 256; ++b) {
            s[1] = char(b);
            two += vl::isValidUtf8(std::string_view(s).substr(0, 2));
            for (int c = 0; c < 256; ++c) {
                s[2] = char(c);
                three += vl::isValidUtf8(s);
            }
        }
    }
    EXPECT_EQ(two, 18304);
    EXPECT_EQ(three, 2650112);
}

}  // namespace
