#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Filling of the texts' format patterns. Patterns come from translation tables,
// so the formatter must stay safe whatever a pattern holds: it never reads an
// argument that was not passed and never interprets an argument as a pattern.
//
// Recognised conversions:
//   "%@"    the next argument (a text)
//   "%d"    the next argument; callers pass a number as its decimal text (decimalText)
//   "%N$@", "%N$d"  argument N (1-based), for translations that reorder their words
//   "%%"    a literal '%' (so "%%@" yields "%@", ready for a second formatting)
// A placeholder without a matching argument becomes empty text. Any other '%'
// sequence is copied as it stands.
namespace vl {

std::string formatText(std::string_view pattern, std::span<const std::string_view> args);

inline std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return formatText(pattern, std::span<const std::string_view>(args.begin(), args.size()));
}

// Decimal text of a number, for a "%d" placeholder.
std::string decimalText(long long value);

// One placeholder of a pattern: which argument it reads (1-based) and its conversion.
struct Placeholder {
    int argument = 0;
    char conversion = '@';
    friend bool operator==(const Placeholder&, const Placeholder&) = default;
    friend auto operator<=>(const Placeholder&, const Placeholder&) = default;
};

// The placeholders of a pattern in reading order, numbered the way formatText
// numbers them. Two patterns that fill the same arguments have equal sorted lists.
std::vector<Placeholder> placeholdersOf(std::string_view pattern);

}  // namespace vl
