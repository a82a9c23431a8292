#pragma once
#include <span>
#include <string_view>
#include "config/ui_languages.h"

namespace vl {

// Interface language indexes.
enum UiLanguage : int {
    kEnglish = 0,
    kFrench = 1,
    kGerman = 2,
    kItalian = 3,
    kJapanese = 4,
    kKorean = 5,
    kSpanish = 6,
    kDutch = 7,
    kRussian = 8,
    kChinese = 9,
    kFinnish = 10,
    kCzech = 11,
    kPolish = 12,
};

// One translated text: the English text plus translations for the consecutive
// languages firstLanguage .. firstLanguage + entries.size() - 1. Most tables hold
// all twelve (1 to 12); a few hold fewer and every other index gets the English
// text. All strings are UTF-8 literals with static storage (NUL-terminated).
struct TextTable {
    std::string_view english;
    int firstLanguage = 1;
    std::span<const std::string_view> entries;

    // Never reads outside the table: any index not covered yields English.
    constexpr std::string_view in(int language) const {
        const long long offset = static_cast<long long>(language) - firstLanguage;
        if (offset < 0 || offset >= static_cast<long long>(entries.size())) {
            return english;
        }
        return entries[static_cast<std::size_t>(offset)];
    }
    constexpr bool covers(int language) const {
        return language >= firstLanguage && language < firstLanguage + static_cast<long long>(entries.size());
    }
};

}  // namespace vl
