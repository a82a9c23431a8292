#pragma once
#include <initializer_list>

// Product-code sets written as inclusive ranges, so that a set reads like the
// product list it stands for. Every named set of product codes lives in this
// folder, one header per subsystem, each set defined once.
namespace vl {

struct CodeRange {
    int lo;
    int hi;
    constexpr CodeRange(int code) : lo(code), hi(code) {}  // NOLINT: a single code
    constexpr CodeRange(int first, int last) : lo(first), hi(last) {}
};

constexpr bool inCodes(int code, std::initializer_list<CodeRange> ranges) {
    for (const CodeRange& r : ranges)
        if (code >= r.lo && code <= r.hi) return true;
    return false;
}

}  // namespace vl
