#pragma once
#include <QString>
#include <string>

// The language sheet's texts, each in the previewed language `p` (0 to 12).
// Kept apart from the sheet so the sheet's file needs no text tables.
namespace vl::language_sheet_texts {

QString applyToFirmwareLanguage(int p);
QString languageManager(int p);             // "Manager Software Language"
QString languageName(int language, int p);  // name of interface language `language`, written in p
QString ok(int p);
QString cancel(int p);
// The stored English name of interface language `language` ("German").
std::string storedName(int language);

}  // namespace vl::language_sheet_texts
