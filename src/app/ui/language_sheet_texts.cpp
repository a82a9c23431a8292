/*
 * Bridges the interface texts to Qt: the display texts come back as QString in the language given
 * by index, while storedName stays a std::string.
 */
#include "app/ui/language_sheet_texts.h"

#include <string>

#include "app/texts/controller_texts.h"

namespace vl::language_sheet_texts {
namespace {
// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

QString applyToFirmwareLanguage(int p) { return qs(TavkTexts::stringApplyToFirmwareLanguage(p)); }
QString languageManager(int p) { return qs(TavkTexts::tavk_string_language_manager_in(p)); }
QString languageName(int language, int p) { return qs(TavkTexts::tavk_string_language_in(language, p)); }
QString ok(int p) { return qs(TavkTexts::tavk_string_ok_in(p)); }
QString cancel(int p) { return qs(TavkTexts::tavk_string_cancel_in(p)); }
std::string storedName(int language) { return std::string(TavkTexts::tavk_language_manager(language)); }

}  // namespace vl::language_sheet_texts
