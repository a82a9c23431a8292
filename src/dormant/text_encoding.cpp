/*
 * Converts bytes to and from base64 and escapes text for URLs. Both base64 encoders share one
 * group routine; the ordered pair can also reverse the bytes of each full group, as a process-wide
 * switch says, so both sides must use the same setting. One decoder skips foreign characters, the
 * other refuses them. Apart from the allocating encoder, results go into buffers of the caller.
 */
#include "dormant/text_encoding.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

// The position of a character is its 6-bit value; sextet() is the inverse and must change with it.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of an alphabet character, or -1.
int sextet(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Read once at the start of each ordered call, so a change does not affect a conversion under way.
std::atomic<bool> g_reversedGroups{false};

// One group of 1-3 bytes as four characters, '=' for the missing ones.
void encodeGroup(const uint8_t* g, std::size_t n, bool reverse, char* out) {
    const uint32_t v = reverse ? (uint32_t(g[2]) << 16 | uint32_t(g[1]) << 8 | g[0])
                               : (uint32_t(g[0]) << 16 | uint32_t(n > 1 ? g[1] : 0) << 8 | (n > 2 ? g[2] : 0));
    // Bytes 4D 61 6E give "TWFu", or "bmFN" when reversed; 4D alone gives "TQ==".
    out[0] = kAlphabet[v >> 18 & 0x3F];
    out[1] = kAlphabet[v >> 12 & 0x3F];
    out[2] = n > 1 ? kAlphabet[v >> 6 & 0x3F] : '=';
    out[3] = n > 2 ? kAlphabet[v & 0x3F] : '=';
}

// Writes four characters for each group begun and no terminator.
void encodeAll(const uint8_t* bytes, std::size_t count, bool reverse, char* out) {
    for (std::size_t i = 0; i < count; i += 3, out += 4) {
        const std::size_t n = count - i < 3 ? count - i : 3;
        // Reversing reads all three bytes, so a short last group keeps the plain order and stays
        // within the input.
        encodeGroup(bytes + i, n, reverse && n == 3, out);
    }
}

// Compares ranges, so the locale has no influence. '~' is escaped too.
bool keeps(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

}  // namespace

// The caller releases *out with free(). The result counts the terminator: three bytes return 5,
// none or a negative count returns 1. A failed allocation ends the process.
std::size_t base64_encode_alloc(const uint8_t* bytes, long count, char** out) {
    const std::size_t n = count > 0 ? std::size_t(count) : 0;
    const std::size_t size = (n + 2) / 3 * 4 + 1;
    char* s = static_cast<char*>(std::malloc(size));
    if (!s) std::abort();
    encodeAll(bytes, n, false, s);
    s[size - 1] = '\0';
    *out = s;
    return size;
}

std::size_t base64_decode_lenient(const char* text, uint8_t* buffer, std::size_t capacity) {
    std::size_t written = 0;
    uint32_t acc = 0;
    int have = 0;
    auto put = [&](uint8_t b) {
        // Bytes beyond the capacity are dropped, and the result counts only stored ones.
        if (written < capacity) buffer[written++] = b;
    };
    for (const char* p = text; p && *p; ++p) {
        const int v = sextet(static_cast<unsigned char>(*p));
        // '=' and line breaks are skipped too and do not end a group.
        if (v < 0) continue;
        acc = acc << 6 | unsigned(v);
        if (++have == 4) {
            put(uint8_t(acc >> 16));
            put(uint8_t(acc >> 8));
            put(uint8_t(acc));
            acc = 0;
            have = 0;
        }
    }
    // Two trailing characters carry one byte, three carry two; one alone
    // carries none.
    if (have == 2) put(uint8_t(acc >> 4));
    // Three characters hold 18 bits, of which the lowest two are dropped: "TWE" gives 4D 61.
    if (have == 3) {
        put(uint8_t(acc >> 10));
        put(uint8_t(acc >> 2));
    }
    return written;
}

void base64_set_group_order(bool reversed) { g_reversedGroups.store(reversed); }

bool base64_group_order() { return g_reversedGroups.load(); }

void base64_encode_ordered(const uint8_t* bytes, std::size_t count, char* out) {
    encodeAll(bytes, count, base64_group_order(), out);
}

// Strict: returns the characters read, or -1 with *decodedLength at 0. After a failure `out` may
// already hold earlier groups.
long base64_decode_ordered(const char* text, uint8_t* out, std::size_t capacity, std::size_t* decodedLength) {
    if (decodedLength) *decodedLength = 0;
    if (!text || !decodedLength) return -1;
    const std::size_t length = std::strlen(text);
    if (length % 4 != 0) return -1;
    const bool reverse = base64_group_order();
    std::size_t written = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        const bool last = i + 4 == length;
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[i + k]);
            // Padding counts only as the third or fourth character of the last group.
            if (c == '=' && last && k >= 2) {
                ++pad;
                v[k] = 0;
                continue;
            }
            // No character after a '=', and none outside the alphabet.
            if (pad || (v[k] = sextet(c)) < 0) return -1;
        }
        const uint32_t acc = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
        const std::size_t n = 3 - std::size_t(pad);
        // `written` never exceeds `capacity`, so the subtraction cannot wrap.
        if (capacity - written < n) return -1;
        const uint8_t b[3] = {uint8_t(acc >> 16), uint8_t(acc >> 8), uint8_t(acc)};
        for (std::size_t k = 0; k < n; ++k) out[written + k] = (reverse && n == 3) ? b[2 - k] : b[k];
        written += n;
    }
    *decodedLength = written;
    return long(length);
}

// All or nothing: text that does not fit leaves an empty string and returns 0, as empty text does.
std::size_t url_percent_encode(const char* text, char* out, std::size_t capacity) {
    if (!out || capacity == 0) return 0;
    out[0] = '\0';
    if (!text) return 0;
    std::size_t needed = 0;
    // Measured before writing: "a b" needs 1 + 3 + 1 = 5 characters, so a capacity of 6 with the
    // terminator.
    for (const char* p = text; *p; ++p) needed += keeps(static_cast<unsigned char>(*p)) ? 1 : 3;
    if (needed + 1 > capacity) return 0;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::size_t at = 0;
    for (const char* p = text; *p; ++p) {
        // Without the cast a byte above 0x7F could be negative and index outside kHex.
        const auto c = static_cast<unsigned char>(*p);
        if (keeps(c)) {
            out[at++] = char(c);
        } else {
            out[at++] = '%';
            out[at++] = kHex[c >> 4];
            out[at++] = kHex[c & 0xF];
        }
    }
    out[at] = '\0';
    return at;
}
