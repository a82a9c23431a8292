// Base64 encoders and decoders against `openssl base64`, their bounds, and
// the URL percent-encoder.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include "dormant/text_encoding.h"
#include "dormant_crypto/openssl_cli.h"

namespace {

// The returned size counts the terminating NUL, so it is one more than the text; the buffer
// belongs to the caller and is released with free.
std::string encodeAlloc(const std::vector<uint8_t>& data, std::size_t* size = nullptr) {
    char* s = nullptr;
    const std::size_t n = base64_encode_alloc(data.data(), long(data.size()), &s);
    std::string out(s);
    EXPECT_EQ(n, out.size() + 1);
    if (size) *size = n;
    std::free(s);
    return out;
}

std::vector<uint8_t> decodeLenient(const std::string& text, std::size_t capacity) {
    // Exact-size heap buffers, so a write or read past either shows under ASan.
    std::unique_ptr<char[]> in(new char[text.size() + 1]);
    std::memcpy(in.get(), text.c_str(), text.size() + 1);
    std::unique_ptr<uint8_t[]> out(new uint8_t[capacity ? capacity : 1]);
    const std::size_t n = base64_decode_lenient(in.get(), out.get(), capacity);
    EXPECT_LE(n, capacity);
    return {out.get(), out.get() + n};
}

// The group order is one process-wide setting. The destructor puts it back to standard, not to its
// earlier value, even when a test returns early, so that later tests don't inherit reversed
// groups.
struct OrderFlag {
    explicit OrderFlag(bool on) { base64_set_group_order(on); }
    ~OrderFlag() { base64_set_group_order(false); }
};

TEST(Base64, KnownTextsAndSizes) {
    std::size_t size = 0;
    EXPECT_EQ(encodeAlloc({'a', 'b', 'c'}, &size), "YWJj");
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(encodeAlloc({'a', 'b'}, &size), "YWI=");
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(encodeAlloc({}, &size), "");
    EXPECT_EQ(size, 1u);
    char* s = nullptr;
    // A negative length counts as empty: the null data is not read, and the caller still gets a
    // terminated string to free.
    EXPECT_EQ(base64_encode_alloc(nullptr, -5, &s), 1u);
    EXPECT_STREQ(s, "");
    std::free(s);
}

TEST(Base64, EncoderAndLenientDecoderMatchOpenssl) {
    std::mt19937 rng(3);
    // Steps through 0 to 10 one by one, then 17, 24 and so on to 66. Lengths above 48 bytes encode
    // to more than 64 characters, so 52, 59 and 66 give wrapped output with a line break inside
    // the text.
    for (std::size_t n = 0; n <= 70; n += (n < 10 ? 1 : 7)) {
        std::vector<uint8_t> data(n);
        for (auto& b : data) b = uint8_t(rng());
        SCOPED_TRACE(n);
        const std::string ours = encodeAlloc(data);
        EXPECT_EQ(ours, vl::test::opensslBase64(data));
        const auto theirs = vl::test::opensslBase64Decode(ours);
        ASSERT_TRUE(theirs.has_value());
        EXPECT_EQ(*theirs, data);
        // openssl's wrapped output (64-column lines) decodes as if unwrapped.
        EXPECT_EQ(decodeLenient(vl::test::opensslBase64(data, false), n), data);
    }
}

TEST(Base64Lenient, SkipsEverythingOutsideTheAlphabet) {
    EXPECT_EQ(decodeLenient("YW\r\nJj", 3), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(decodeLenient(" Y W J j ", 3), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(decodeLenient("YW\xC3\xA9I=", 2), (std::vector<uint8_t>{'a', 'b'}));
    // Two characters carry 12 bits, enough for one byte; three carry 18, enough for two; a single
    // one has 6 and yields nothing. Padding isn't needed for this.
    EXPECT_EQ(decodeLenient("YQ", 5), (std::vector<uint8_t>{'a'}));        // two trailing characters
    EXPECT_EQ(decodeLenient("YWI", 5), (std::vector<uint8_t>{'a', 'b'}));  // three
    EXPECT_EQ(decodeLenient("Y", 5), (std::vector<uint8_t>{}));            // one carries nothing
    EXPECT_EQ(decodeLenient("!!!===", 5), (std::vector<uint8_t>{}));
}

TEST(Base64Lenient, DropsBytesBeyondTheCapacity) {
    const std::string text = encodeAlloc(std::vector<uint8_t>(30, 0x5A));
    // The 30 bytes fill ten groups. Capacities 1, 2 and 29 end inside a group, so the limit has to
    // hold per byte, not per group.
    for (std::size_t cap : {0u, 1u, 2u, 3u, 29u, 30u})
        EXPECT_EQ(decodeLenient(text, cap), std::vector<uint8_t>(cap, 0x5A)) << cap;
}

TEST(Base64Ordered, StandardOrderEqualsTheAllocatingEncoder) {
    OrderFlag off(false);
    for (std::size_t n = 0; n < 12; ++n) {
        std::vector<uint8_t> data;
        for (std::size_t i = 0; i < n; ++i) data.push_back(uint8_t(i * 37 + 5));
        // Four characters for each started group of three bytes: n = 4 gives 6 / 3 * 4 = 8. The
        // '?' is outside the alphabet, so an unwritten position shows.
        std::string out((n + 2) / 3 * 4, '?');
        base64_encode_ordered(data.data(), n, out.data());
        EXPECT_EQ(out, encodeAlloc(data)) << n;
    }
}

TEST(Base64Ordered, ReversedGroupsAndRoundTrips) {
    OrderFlag on(true);
    EXPECT_TRUE(base64_group_order());
    std::string out(4, '?');
    const uint8_t abc[] = {'a', 'b', 'c'};
    base64_encode_ordered(abc, 3, out.data());
    // Reversal works inside the group of three: abc encodes as cba does in standard order.
    EXPECT_EQ(out, encodeAlloc({'c', 'b', 'a'}));
    // Round trip for every length, part groups included.
    for (bool flag : {true, false}) {
        base64_set_group_order(flag);
        for (std::size_t n = 0; n < 14; ++n) {
            std::vector<uint8_t> data;
            for (std::size_t i = 0; i < n; ++i) data.push_back(uint8_t(0xF0 - i * 11));
            std::string text((n + 2) / 3 * 4, '?');
            base64_encode_ordered(data.data(), n, text.data());
            std::vector<uint8_t> back(n);
            // No length here reaches 99, so a count left unset is noticed. The return value counts
            // characters of text, got counts decoded bytes, and the output has no spare room: for
            // n = 1, four characters decode into a one-byte buffer.
            std::size_t got = 99;
            EXPECT_EQ(base64_decode_ordered(text.c_str(), back.data(), back.size(), &got), long(text.size()));
            EXPECT_EQ(got, n);
            EXPECT_EQ(back, data) << "flag " << flag << " length " << n;
        }
    }
}

TEST(Base64Ordered, MalformedTextIsRefused) {
    OrderFlag off(false);
    // Unlike the lenient decoder, this one skips nothing. The cases are lengths that aren't a
    // multiple of four, padding too early or too long, characters outside the alphabet, and a
    // padded group that isn't the last.
    for (const char* text : {"YWJ", "YW=j", "Y===", "=WJj", "YWJj=", "YW!j", "YWI=YWJj", "YW\nJj", "YWI\xC3"}) {
        uint8_t out[16];
        std::size_t got = 99;
        EXPECT_EQ(base64_decode_ordered(text, out, sizeof out, &got), -1) << text;
        EXPECT_EQ(got, 0u);
    }
    uint8_t small[2];
    std::size_t got = 99;
    EXPECT_EQ(base64_decode_ordered("YWJj", small, sizeof small, &got), -1);  // does not fit
    // The fit is judged by decoded bytes, not by whole groups: YWI= yields two bytes and fits,
    // while YWJj yields three and is refused.
    EXPECT_EQ(base64_decode_ordered("YWI=", small, sizeof small, &got), 4);
    EXPECT_EQ(got, 2u);
    EXPECT_EQ(base64_decode_ordered("", small, sizeof small, &got), 0);
    EXPECT_EQ(got, 0u);
}

TEST(UrlPercentEncode, KeepsUnreservedAndEscapesTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case c :
         {Case{"azAZ09-._", "azAZ09-._"}, Case{" ", "%20"}, Case{"+", "%2B"}, Case{"/", "%2F"}, Case{"=", "%3D"},
          Case{"[", "%5B"}, Case{"~", "%7E"}, Case{"a b+c", "a%20b%2Bc"}, Case{"\xC3\xA9", "%C3%A9"}, Case{"", ""}}) {
        char out[64];
        std::memset(out, 'X', sizeof out);
        EXPECT_EQ(url_percent_encode(c.in, out, sizeof out), std::strlen(c.out));
        EXPECT_STREQ(out, c.out);
    }
}

TEST(UrlPercentEncode, EveryByteFollowsTheRuleAndTheBufferBounds) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += char(c);
    std::vector<char> out(3 * all.size() + 1);
    const std::size_t n = url_percent_encode(all.c_str(), out.data(), out.size());
    std::string expected;
    for (unsigned char c : all) {
        // The c < 128 test keeps a locale's accented letters out of the kept set.
        if (std::isalnum(c) && c < 128)
            expected += char(c);
        else if (c == '-' || c == '.' || c == '_')
            expected += char(c);
        else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            expected += buf;
        }
    }
    EXPECT_EQ(std::string(out.data(), n), expected);
    // One byte too small: nothing is written but the terminator.
    std::vector<char> tight(expected.size());
    // 65 bytes are kept and 190 become three characters, 635 in all. A buffer of 635 lacks room
    // for the terminator and is refused; 636 is enough.
    EXPECT_EQ(url_percent_encode(all.c_str(), tight.data(), tight.size()), 0u);
    EXPECT_EQ(tight[0], '\0');
    std::vector<char> exact(expected.size() + 1);
    EXPECT_EQ(url_percent_encode(all.c_str(), exact.data(), exact.size()), expected.size());
}

}  // namespace
