#pragma once
// Bit and field helpers for the record's packed settings words. Internal to
// the record; the layouts themselves are listed in record_settings_words.cpp.

#include <climits>
#include <cstdint>

namespace vl::record_bits {

// One switch: a single bit of one word.
struct Switch {
    int word;
    int bit;
};

// A small field: `width` bits from bit `shift` of one word. The setter
// accepts values min..max (stored as the code) and ignores others; the
// getter reads codes above max as `readAbove`, or unchanged when that is
// kRaw.
inline constexpr int32_t kRaw = INT32_MIN;
struct Field {
    int word;
    int shift;
    int width;
    int32_t min;
    int32_t max;
    int32_t readAbove;
};

constexpr uint32_t maskOf(int shift, int width) { return (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << shift; }

inline int32_t bitOf(int32_t word, int bit) { return static_cast<int32_t>((static_cast<uint32_t>(word) >> bit) & 1u); }

inline void putBit(int32_t& word, int bit, bool on) {
    uint32_t w = static_cast<uint32_t>(word);
    if (on)
        w |= 1u << bit;
    else
        w &= ~(1u << bit);
    word = static_cast<int32_t>(w);
}

inline int32_t codeOf(int32_t word, int shift, int width) {
    return static_cast<int32_t>((static_cast<uint32_t>(word) & maskOf(shift, width)) >> shift);
}

inline void putCode(int32_t& word, int shift, int width, int32_t code) {
    const uint32_t mask = maskOf(shift, width);
    word =
        static_cast<int32_t>((static_cast<uint32_t>(word) & ~mask) | ((static_cast<uint32_t>(code) << shift) & mask));
}

template <class Words>
int32_t getSwitch(const Words& w, Switch s) {
    return bitOf(w[s.word], s.bit);
}
template <class Words>
void setSwitch(Words& w, Switch s, int32_t v) {
    putBit(w[s.word], s.bit, v != 0);
}
// Read inverted: a set bit reads 0.
template <class Words>
int32_t getSwitchReadInverted(const Words& w, Switch s) {
    return bitOf(w[s.word], s.bit) ? 0 : 1;
}
// Stored inverted: the value 0 sets the bit.
template <class Words>
void setSwitchStoredInverted(Words& w, Switch s, int32_t v) {
    putBit(w[s.word], s.bit, v == 0);
}

template <class Words>
int32_t getField(const Words& w, Field f) {
    const int32_t code = codeOf(w[f.word], f.shift, f.width);
    if (code > f.max && f.readAbove != kRaw) return f.readAbove;
    return code;
}
template <class Words>
void setField(Words& w, Field f, int32_t v) {
    if (v < f.min || v > f.max) return;
    putCode(w[f.word], f.shift, f.width, v);
}

// Signed difference that cannot overflow; callers use its sign.
inline int32_t saturatedDifference(int32_t a, int32_t b) {
    const int64_t d = int64_t{a} - int64_t{b};
    if (d > INT32_MAX) return INT32_MAX;
    if (d < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(d);
}

}  // namespace vl::record_bits
