/*
 * Forwards each request to the matching TavkTexts function and converts the result to a QString,
 * or to a std::string for the stored name.
 */
#include "shell/language_sheet_texts.h"

#include <string>

#include "core/texts/controller_texts.h"
#include "page_base/qt_text.h"

namespace vl::language_sheet_texts {

QString applyToFirmwareLanguage(int p) { return qtText(TavkTexts::stringApplyToFirmwareLanguage(p)); }
QString languageManager(int p) { return qtText(TavkTexts::tavk_string_language_manager_in(p)); }
// Both arguments are plain ints, so swapping them would compile and quietly name the wrong
// language.
QString languageName(int language, int p) { return qtText(TavkTexts::tavk_string_language_in(language, p)); }
QString ok(int p) { return qtText(TavkTexts::tavk_string_ok_in(p)); }
QString cancel(int p) { return qtText(TavkTexts::tavk_string_cancel_in(p)); }
std::string storedName(int language) { return std::string(TavkTexts::tavk_language_manager(language)); }

}  // namespace vl::language_sheet_texts
