/*
 * Supplies the window's texts as std::string, picked by language index and, for some, by mode or
 * USB state. Most functions forward to TavkTexts and turn a missing text into an empty string; a
 * few short labels live here in tables read through pick(). Nothing is stored between calls, so a
 * language change takes effect once the caller asks again with the new index. Only pick() corrects
 * an index out of range; the forwarding functions hand it on as it is.
 */
#include "app/shell_texts.h"

#include <array>

#include "app/app_state.h"
#include "app/texts/controller_texts.h"
#include "app/texts/product_catalogue.h"

namespace vl::shell_texts {
namespace {

// Picks entry `lang` of a thirteen-entry table (English for any other index).
std::string pick(const std::array<const char*, kLanguageCount>& t, int lang) {
    // Checked while still signed: a negative index cast to size_t would become huge and read far
    // outside the table.
    if (lang < 0 || lang >= kLanguageCount) lang = 0;
    // Each table needs its full number of entries. A shorter list still compiles, but the missing
    // ones become null pointers, from which a std::string must not be built.
    return t[static_cast<size_t>(lang)];
}

}  // namespace

// Takes no language: both arguments are fixed at 0, so the title stays the same when the language
// changes.
std::string title() { return TavkTexts::tavk_title_in(0, 0); }

// The explicit std::string, here and below, is what a string view needs, as it does not convert by
// itself. The caller gets its own copy of the characters.
std::string modeName(int mode, int lang) { return std::string(TavkTexts::tavk_string_mode_in(mode, lang)); }

// This and the three status functions below return an empty string when there is no text for the
// combination, so a caller cannot tell a missing text from an empty one.
std::string statusDefault(int mode, int usb, int lang) {
    return TavkTexts::tavk_status_default_usb_in(mode, usb, lang).value_or(std::string{});
}
std::string statusProcessing(int mode, int usb, int lang) {
    return std::string(TavkTexts::tavk_status_processing_usb_in(mode, usb, lang).value_or(std::string_view{}));
}
std::string statusSuccess(int mode, int usb, int lang) {
    return std::string(TavkTexts::tavk_status_success_usb_in(mode, usb, lang).value_or(std::string_view{}));
}
std::string statusFailure(int mode, int usb, int lang) {
    return std::string(TavkTexts::tavk_status_failure_usb_in(mode, usb, lang).value_or(std::string_view{}));
}
std::string continueFirmwareUpdateOrRestore(int mode, int lang) {
    return TavkTexts::tavk_string_continue_the_firmware_update_or_restore_in(mode, lang);
}

std::string next(int lang) { return std::string(TavkTexts::tavk_string_next_in(lang)); }
std::string back(int lang) { return std::string(TavkTexts::tavk_string_back_in(lang)); }
std::string ok(int lang) { return std::string(TavkTexts::tavk_string_ok_in(lang)); }
std::string yes(int lang) { return std::string(TavkTexts::tavk_string_yes_in(lang)); }
std::string no(int lang) { return std::string(TavkTexts::tavk_string_no_in(lang)); }
std::string version(int lang) { return std::string(TavkTexts::tavk_string_version_in(lang)); }
std::string promptSave(int lang) { return TavkTexts::stringPromptSave(lang); }
std::string languageManagerText(int lang) { return std::string(TavkTexts::tavk_string_language_manager_in(lang)); }

std::string more(int lang) {
    // Position is the only link between entry and language, in the order English, French, German,
    // Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish. Index 4
    // gives the Japanese text; 13 is out of range and gives "More...".
    return pick({"More...", "Plus...", "Mehr...", "Altro...", "詳細...", "더 보기...", "Más...", "Meer...",
                 "Больше...", "更多...", "Enemmän…", "Více...", "Więcej..."},
                lang);
}

// First half of a message split over two lines; noDeviceLine2() holds the rest. Ask both with the
// same index and edit an entry together with its partner, since a half such as "Aucun appareil"
// needs its "n'est reconnu".
std::string noDeviceLine1(int lang) {
    return pick({"No device", "Aucun appareil", "Kein Gerät", "Nessun dispositivo", "デバイスが", "장치 인식",
                 "Ningún dispositivo", "Geen apparaat", "Устройство", "无设备", "EI laitetta", "ŽÁDNÉ zařízení",
                 "BRAK urządzenia"},
                lang);
}

std::string noDeviceLine2(int lang) {
    return pick({"recognized", "n'est reconnu", "erkannt", "riconosciuto", "ありません", "안됨", "reconocido",
                 "herkend", "НЕ Опознано", "已识别", "Tunnistettu", "Rozpoznané", "Rozpoznane"},
                lang);
}

// Split in two like the message above, but the word order follows the language: English has
// "Firmware" here, while Italian has "Gestione" here and "Firmware" on the second line. Neither
// line can therefore be reused as a word of its own.
std::string firmwareManagementLine1(int lang) {
    return pick({"Firmware", "Gestion du", "Firmware-", "Gestione", "ファームウェア", "펌웨어", "Gestión",
                 "Firmware", "Управление", "固件", "Laiteohjelmisto", "Firmware", "Oprogramowanie układowe"},
                lang);
}

std::string firmwareManagementLine2(int lang) {
    return pick({"Management", "micrologiciel", "Management", "Firmware", "管理", "관리", "Firmware", "Beheer",
                 "Прошивкой", "管理", "Hallinta", "Správa", "Zarządzanie"},
                lang);
}

std::string menuHelp(int lang) { return std::string(TavkTexts::stringMenuHelp(lang)); }
std::string menuAbout(int lang) { return TavkTexts::stringMenuItemAbout(lang); }
std::string menuQuit(int lang) { return TavkTexts::stringMenuItemQuit(lang); }
std::string menuHide(int lang) { return TavkTexts::stringMenuItemHideThis(lang); }
std::string menuHideOthers(int lang) { return std::string(TavkTexts::stringMenuItemHideOthers(lang)); }
std::string menuShowAll(int lang) { return std::string(TavkTexts::stringMenuItemShowAll(lang)); }
std::string menuOnlineHelp(int lang) { return std::string(TavkTexts::stringMenuItemOnlineHelp(lang)); }
std::string menuManagerLanguage(int lang) { return std::string(TavkTexts::stringMenuItemManagerLanguage(lang)); }
std::string menuDiagnosticLog(int lang) { return std::string(TavkTexts::stringMenuItemDiagnosticLog(lang)); }
std::string menuShowPrecaution(int lang) { return std::string(TavkTexts::stringMenuItemShowPrecaution(lang)); }
std::string menuKeyboardShortcuts(int lang, bool showing) {
    // The arguments change places here. Since bool and int convert to each other silently, passing
    // them in the wrong order would still compile.
    return TavkTexts::stringMenuItemKeyboradShortcuts(showing, lang);
}

std::string productName(int productCode) {
    // A code without a display name gives an empty string, so a caller that needs visible text has
    // to check for that.
    return std::string(productDisplayName(productCode).value_or(std::string_view{}));
}

}  // namespace vl::shell_texts
