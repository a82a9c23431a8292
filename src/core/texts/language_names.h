#pragma once
#include <span>
#include <string_view>

#include "core/texts/text_table.h"

// Names of the voice-prompt languages (1 to 35) and of the thirteen interface
// languages, which are voice-prompt languages 0 to 12. The English table holds
// the stored names: the configuration archive keeps a language by this name and
// the firmware catalogue's language fields are compared with it ignoring case,
// so those strings are a file format and must not change.
namespace vl {

inline constexpr int kVoicePromptLanguageCount = 35;

// The 35 names (voice-prompt indexes 1 to 35 at positions 0 to 34) written in the
// given interface language; any index outside 1 to 12 gives the English table.
std::span<const std::string_view> voicePromptLanguageTable(int language);

// The word for "English" written in the given interface language (English for
// any index outside 1 to 12).
std::string_view englishWordIn(int language);

// Stored English name of interface language 0 to 12; "English" for any other index.
std::string_view interfaceLanguageName(int language);

// The interface language (0 to 12) whose stored name equals name ignoring case,
// or -1 when name names no interface language.
int interfaceLanguageIndex(std::string_view name);

// ASCII case-insensitive equality, as used for stored language names.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vl
