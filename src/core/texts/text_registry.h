#pragma once
#include <span>
#include <string_view>

#include "core/texts/text_table.h"

// Every translated text of the controller, listed by operation name, so that the
// tables can be checked as a whole (entry count, placeholders against English,
// encoding) and so that tools can enumerate them.
namespace vl {

struct RegisteredText {
    // Operation name; a text reached through a parametrised operation carries the
    // parameter, e.g. "tavk_string_mode_in[5]".
    std::string_view name;
    const TextTable* table = nullptr;
    // The one-argument operation that returns this table's text, or null where the
    // operation takes more arguments.
    std::string_view (*op)(int language) = nullptr;
    // Patterns holding "%%@": they are formatted twice, so their placeholders are
    // compared after a first formatting as well.
    bool formattedTwice = false;
};

std::span<const RegisteredText> registeredTexts();

}  // namespace vl
