#pragma once
#include <string>

// Texts the application shell shows, as std::string: the controller's
// thirteen-language texts (core/texts) plus the device panel's own lines.
namespace vl::shell_texts {

std::string title();                       // window title, same in every language
std::string modeName(int mode, int lang);  // "MODE NOT AVAILABLE" outside 2..9
// Status texts by page mode and USB state; "" where the mode has none.
std::string statusDefault(int mode, int usb, int lang);
std::string statusProcessing(int mode, int usb, int lang);
std::string statusSuccess(int mode, int usb, int lang);
std::string statusFailure(int mode, int usb, int lang);
std::string continueFirmwareUpdateOrRestore(int mode, int lang);

std::string next(int lang);
std::string back(int lang);
std::string ok(int lang);
std::string yes(int lang);
std::string no(int lang);
std::string version(int lang);
std::string languageManagerText(int lang);  // "Manager Software Language"
std::string more(int lang);                 // second header label with three tabs
std::string noDeviceLine1(int lang);
std::string noDeviceLine2(int lang);
std::string firmwareManagementLine1(int lang);
std::string firmwareManagementLine2(int lang);

// Menu texts.
std::string menuHelp(int lang);
std::string menuAbout(int lang);
std::string menuQuit(int lang);
std::string menuHide(int lang);
std::string menuHideOthers(int lang);
std::string menuShowAll(int lang);
std::string menuOnlineHelp(int lang);
std::string menuManagerLanguage(int lang);
std::string menuDiagnosticLog(int lang);
std::string menuShowPrecaution(int lang);
std::string menuKeyboardShortcuts(int lang, bool showing);

// Captions of the window's About and Close buttons (the menu items' texts
// name the manager and do not fit a button).
std::string aboutButton(int lang);
// The About sheet's line under the title: what the manager does.
std::string aboutLine(int lang);
std::string quitButton(int lang);

// Status lines after a diagnostic log request; one "%@": where the file went
// (or was meant to go).
std::string diagnosticLogSaved(int lang);
std::string diagnosticLogNotSaved(int lang);

// Status line after the window's close button was pressed while an operation
// runs: the manager stays until the operation is over, then closes by itself.
std::string closesWhenOperationEnds(int lang);

// Product display name by code ("" when unknown).
std::string productName(int productCode);

}  // namespace vl::shell_texts
