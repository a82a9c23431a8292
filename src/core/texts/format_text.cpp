#include "core/texts/format_text.h"

#include <cstddef>

namespace vl {
namespace {

// One parsed '%' sequence starting at pattern[pos].
struct Conversion {
    std::size_t length = 0;  // characters consumed; 0 when not a placeholder
    int position = 0;        // explicit 1-based argument, 0 for the next one
    char conversion = 0;
};

bool isConversionChar(char c) { return c == '@' || c == 'd'; }

Conversion parseConversion(std::string_view pattern, std::size_t pos) {
    Conversion result;
    std::size_t i = pos + 1;
    if (i >= pattern.size()) {
        return result;
    }
    if (isConversionChar(pattern[i])) {
        result.length = 2;
        result.conversion = pattern[i];
        return result;
    }
    // Positional form "%N$@": at most four digits, so the number cannot overflow.
    int number = 0;
    std::size_t digits = 0;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9' && digits < 4) {
        number = number * 10 + (pattern[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0 || i + 1 >= pattern.size() || pattern[i] != '$' || !isConversionChar(pattern[i + 1])) {
        return result;
    }
    result.length = i + 2 - pos;
    // Argument 0 does not exist; -1 marks it so it reads as missing.
    result.position = number == 0 ? -1 : number;
    result.conversion = pattern[i + 1];
    return result;
}

// Walks the pattern, handing literal runs and resolved placeholders to the sinks.
template <typename Literal, typename Slot>
void walk(std::string_view pattern, Literal&& literal, Slot&& slot) {
    int next = 0;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t percent = pattern.find('%', pos);
        if (percent == std::string_view::npos) {
            literal(pattern.substr(pos));
            return;
        }
        literal(pattern.substr(pos, percent - pos));
        if (percent + 1 < pattern.size() && pattern[percent + 1] == '%') {
            literal("%");
            pos = percent + 2;
            continue;
        }
        const Conversion c = parseConversion(pattern, percent);
        if (c.length == 0) {
            literal("%");
            pos = percent + 1;
            continue;
        }
        slot(c.position != 0 ? c.position : ++next, c.conversion);
        pos = percent + c.length;
    }
}

}  // namespace

std::string formatText(std::string_view pattern, std::span<const std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    walk(
        pattern, [&](std::string_view text) { out.append(text); },
        [&](int argument, char) {
            if (argument >= 1 && static_cast<std::size_t>(argument) <= args.size()) {
                out.append(args[static_cast<std::size_t>(argument - 1)]);
            }
        });
    return out;
}

std::string decimalText(long long value) { return std::to_string(value); }

std::vector<Placeholder> placeholdersOf(std::string_view pattern) {
    std::vector<Placeholder> found;
    walk(
        pattern, [](std::string_view) {},
        [&](int argument, char conversion) {
            found.push_back(Placeholder{argument, conversion});
        });
    return found;
}

}  // namespace vl
