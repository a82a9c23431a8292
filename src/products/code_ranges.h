#pragma once
#include <initializer_list>
#include <span>

// Product-code sets written as inclusive ranges, so that a set reads like the
// product list it stands for. Every named set of product codes lives in this
// folder, one header per subsystem, each set defined once.
namespace vl {

struct CodeRange {
    int lo;
    int hi;
    constexpr CodeRange(int code) : lo(code), hi(code) {}  // NOLINT: a single code
    constexpr CodeRange(int first, int last) : lo(first), hi(last) {}
    constexpr bool holds(int code) const { return code >= lo && code <= hi; }
};

constexpr bool inCodes(int code, std::initializer_list<CodeRange> ranges) {
    for (const CodeRange& r : ranges)
        if (r.holds(code)) return true;
    return false;
}

// The same test over a set kept as a table (an array of ranges).
constexpr bool inCodes(int code, std::span<const CodeRange> ranges) {
    for (const CodeRange& r : ranges)
        if (r.holds(code)) return true;
    return false;
}

static_assert(inCodes(0x3215, {0x3000, {0x3210, 0x321A}}) && !inCodes(0x321B, {0x3000, {0x3210, 0x321A}}));

}  // namespace vl
