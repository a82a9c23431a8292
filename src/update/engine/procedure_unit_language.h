#pragma once
// The headset's voice-prompt language (its unit language) after an update:
// language names and image-name tags to headset codes, and the write of a
// code into the settings block (key 4: read with command 0x03, language bits
// changed, written back with command 0x04).
#include <string_view>

namespace vl {

// Language name (exact) to unit language code; 0 for any other name.
int UnitLanguageCodeFromString(std::string_view name);
// The same for the D-MESTA units, which know ten more languages.
int UnitLanguageCodeFromStringForDmesta(std::string_view name);
// Two-letter image-name tag to tag index (1 to 10), and tag index to the
// argument of the voice-prompt language command; 0 otherwise.
int GetLanguageCodeFromIMGFileNmae(std::string_view tag);
int LanguageCodeFromString(int tagIndex);

// The argument of the voice-prompt language command for an image: from the
// last three characters of its file name without ".img", the text after the
// first "_" (or, without one, the first "-") as a tag; 0 with neither.
int voicePromptLanguageByteOfImage(std::string_view path);

// Writes `code` into the language bits of the settings block on HID `slot`.
// False (nothing written) when the read fails or the block has 3 words or
// fewer than 2; false when the write fails. Only the reply's own words go
// back; a two-word block grows by two zero words holding the language.
bool bt_set_unit_language_with(int slot, int code);
bool bt_set_unit_language_dmesta_with(int slot, int code);
// Which of those two a procedure writes with.
enum class UnitLanguageForm { Plain, Dmesta };
// The 9T form: settings key 54, the language in the low five bits of reply
// byte 8, any word count, written back as read. Every form refuses a count
// of more words than the report holds.
bool bt_set_unit_language_9t_with(int slot, int code);

}  // namespace vl
