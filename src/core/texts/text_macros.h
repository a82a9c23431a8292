#pragma once
#include <iterator>
#include <string_view>

#include "core/texts/text_table.h"

// Table definitions for the text sources. A full table holds the twelve
// translations in language order (French first, Polish last); the count is
// checked at compile time so a missing or extra entry cannot shift languages.
#define VL_TEXT_TABLE(id, english, ...)                                             \
    static constexpr std::string_view id##_entries[] = {__VA_ARGS__};               \
    static_assert(std::size(id##_entries) == 12, #id " needs twelve translations"); \
    static constexpr ::vl::TextTable id { english, 1, id##_entries }

// A table covering only `count` languages from `first` on; the rest get English.
#define VL_TEXT_TABLE_PART(id, english, first, count, ...)                         \
    static constexpr std::string_view id##_entries[] = {__VA_ARGS__};              \
    static_assert(std::size(id##_entries) == (count), #id " has the wrong count"); \
    static constexpr ::vl::TextTable id { english, first, id##_entries }

// A full table together with the one-argument operation of TavkTexts returning it.
#define VL_TEXT_OP(op, english, ...)                 \
    VL_TEXT_TABLE(op##_table, english, __VA_ARGS__); \
    std::string_view TavkTexts::op(int language) { return op##_table.in(language); }

#define VL_TEXT_OP_PART(op, english, first, count, ...)                 \
    VL_TEXT_TABLE_PART(op##_table, english, first, count, __VA_ARGS__); \
    std::string_view TavkTexts::op(int language) { return op##_table.in(language); }

// Registry row of an operation defined with VL_TEXT_OP / VL_TEXT_OP_PART.
#define VL_REGISTER_OP(op) \
    ::vl::RegisteredText { #op, &op##_table, &TavkTexts::op, false }
