/*
 * Supplies the window, menu and message texts as strings the caller owns, chosen by a language
 * index and, for status texts, by mode and USB value. Part of them is fetched from the shared text
 * classes and the product catalogue; the rest sits in tables here, read through one helper that
 * falls back to English. No state is kept, so a language change takes effect when the caller asks
 * for the texts again.
 */
#include "core/shell_texts.h"

#include <array>

#include "core/app_state.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"

namespace vl::shell_texts {
namespace {

// Picks entry `lang` of a thirteen-entry table (English for any other index).
std::string pick(const std::array<const char*, kLanguageCount>& t, int lang) {
    // Both -1 and kLanguageCount end up at entry 0. The tables must stay complete: std::array
    // fills missing entries with null pointers, and building a std::string from null is undefined.
    // A new language therefore needs an entry in each table below.
    if (lang < 0 || lang >= kLanguageCount) lang = 0;
    return t[static_cast<size_t>(lang)];
}

}  // namespace

// Takes no language: both arguments are fixed at 0, so the title does not follow the language
// setting.
std::string title() { return TavkTexts::tavk_title_in(0, 0); }

std::string modeName(int mode, int lang) { return std::string(TavkTexts::tavk_string_mode_in(mode, lang)); }

// The four status functions share one rule: when no text exists for the combination of mode, USB
// value and language, the result is an empty string. Callers cannot tell that apart from a text
// that is itself empty.
std::string statusDefault(int mode, int usb, int lang) {
    return TavkTexts::tavk_status_default_usb_in(mode, usb, lang).value_or(std::string{});
}
std::string statusProcessing(int mode, int usb, int lang) {
    // The optional holds a view here, so it is copied into a string that owns its characters.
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

// The language index is passed on unchanged in these short forwards; the range check in pick
// applies only to the tables in this namespace.
std::string next(int lang) { return std::string(TavkTexts::tavk_string_next_in(lang)); }
std::string back(int lang) { return std::string(TavkTexts::tavk_string_back_in(lang)); }
std::string ok(int lang) { return std::string(TavkTexts::tavk_string_ok_in(lang)); }
std::string yes(int lang) { return std::string(TavkTexts::tavk_string_yes_in(lang)); }
std::string no(int lang) { return std::string(TavkTexts::tavk_string_no_in(lang)); }
std::string version(int lang) { return std::string(TavkTexts::tavk_string_version_in(lang)); }
std::string languageManagerText(int lang) { return std::string(TavkTexts::tavk_string_language_manager_in(lang)); }

// The entries follow the language index: English, French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish. The other tables keep the same order.
std::string more(int lang) {
    return pick({"More...", "Plus...", "Mehr...", "Altro...", "詳細...", "더 보기...", "Más...", "Meer...", "Больше...",
                 "更多...", "Enemmän…", "Více...", "Więcej..."},
                lang);
}

// First half of one message that noDeviceLine2 completes. The break falls where each language
// allows it, in Japanese right after the subject, so the two tables must be edited as a pair and
// read with the same index.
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

// The first line is not always the word for firmware: English puts it first, French and Russian
// start with the word for management. Changing one table without the other can repeat or drop a
// word. The German hyphen joins the compound across the break.
std::string firmwareManagementLine1(int lang) {
    return pick({"Firmware", "Gestion du", "Firmware-", "Gestione", "ファームウェア", "펌웨어", "Gestión", "Firmware",
                 "Управление", "固件", "Laiteohjelmisto", "Firmware", "Oprogramowanie układowe"},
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
// The two arguments change places in the call. Since bool and int convert to each other, swapping
// them by mistake would still compile and would pick the wrong text.
std::string menuKeyboardShortcuts(int lang, bool showing) {
    return TavkTexts::stringMenuItemKeyboradShortcuts(showing, lang);
}

// Kept apart from menuAbout, which takes its text from the shared class; a change to one does not
// reach the other.
std::string aboutButton(int lang) {
    return pick({"About", "À propos", "Info", "Info", "情報", "정보", "Acerca de", "Info", "О программе", "关于",
                 "Tietoja", "O aplikaci", "O programie"},
                lang);
}

std::string aboutLine(int lang) {
    return pick({"Headset firmware and settings over USB.", "Micrologiciel et paramètres du casque par USB.",
                 "Headset-Firmware und -Einstellungen über USB.", "Firmware e impostazioni dell'auricolare via USB.",
                 "USB でヘッドセットのファームウェアと設定を管理します。", "USB로 헤드셋 펌웨어와 설정을 관리합니다.",
                 "Firmware y ajustes del auricular por USB.", "Headsetfirmware en -instellingen via USB.",
                 "Прошивка и настройки гарнитуры через USB.", "通过 USB 管理耳机固件和设置。",
                 "Kuulokkeen laiteohjelmisto ja asetukset USB:n kautta.", "Firmware a nastavení headsetu přes USB.",
                 "Oprogramowanie układowe i ustawienia zestawu przez USB."},
                lang);
}

std::string quitButton(int lang) {
    return pick({"Quit", "Quitter", "Beenden", "Esci", "終了", "종료", "Salir", "Afsluiten", "Выход", "退出", "Lopeta",
                 "Ukončit", "Zakończ"},
                lang);
}

// The text is returned with %@ still in it, for the caller to replace with the file name. Its
// position differs by language, at the end in English but mid-sentence in Japanese, so the name
// cannot simply be appended.
std::string diagnosticLogSaved(int lang) {
    return pick(
        {"Diagnostic log saved as %@", "Journal de diagnostic enregistré sous %@",
         "Diagnoseprotokoll gespeichert als %@", "Registro diagnostico salvato come %@", "診断ログを %@ に保存しました",
         "진단 로그를 %@(으)로 저장했습니다", "Registro de diagnóstico guardado como %@",
         "Diagnoselogboek opgeslagen als %@", "Журнал диагностики сохранён как %@", "诊断日志已保存为 %@",
         "Diagnostiikkaloki tallennettu nimellä %@", "Diagnostický protokol uložen jako %@",
         "Dziennik diagnostyczny zapisano jako %@"},
        lang);
}

// Also returned with %@ unfilled. The French text is one entry written as two literals that the
// compiler joins. A comma forgotten between two entries would join them in the same way, shift the
// later languages down by one and leave the last entry null.
std::string diagnosticLogNotSaved(int lang) {
    return pick(
        {"The diagnostic log could not be saved as %@. Choose a folder you may write to.",
         "Impossible d'enregistrer le journal de diagnostic sous %@. Choisissez un dossier accessible en "
         "écriture.",
         "Das Diagnoseprotokoll konnte nicht als %@ gespeichert werden. Wählen Sie einen beschreibbaren Ordner.",
         "Impossibile salvare il registro diagnostico come %@. Scegliere una cartella scrivibile.",
         "診断ログを %@ に保存できませんでした。書き込み可能なフォルダーを選んでください。",
         "진단 로그를 %@(으)로 저장할 수 없습니다. 쓰기 가능한 폴더를 선택하십시오.",
         "No se pudo guardar el registro de diagnóstico como %@. Elija una carpeta con permiso de escritura.",
         "Het diagnoselogboek kon niet worden opgeslagen als %@. Kies een map waarin u mag schrijven.",
         "Не удалось сохранить журнал диагностики как %@. Выберите папку, доступную для записи.",
         "无法将诊断日志保存为 %@。请选择一个可写入的文件夹。",
         "Diagnostiikkalokia ei voitu tallentaa nimellä %@. Valitse kansio, johon voit kirjoittaa.",
         "Diagnostický protokol nelze uložit jako %@. Vyberte složku, do které lze zapisovat.",
         "Nie można zapisać dziennika diagnostycznego jako %@. Wybierz folder z prawem zapisu."},
        lang);
}

std::string closesWhenOperationEnds(int lang) {
    return pick(
        {"An operation is in progress. The program will close when it has finished.",
         "Une opération est en cours. Le programme se fermera dès qu'elle sera terminée.",
         "Ein Vorgang läuft. Das Programm wird beendet, sobald er abgeschlossen ist.",
         "Un'operazione è in corso. Il programma si chiuderà al suo termine.",
         "処理を実行中です。処理が終わるとプログラムを終了します。",
         "작업이 진행 중입니다. 작업이 끝나면 프로그램이 종료됩니다.",
         "Hay una operación en curso. El programa se cerrará cuando termine.",
         "Er loopt een bewerking. Het programma wordt afgesloten zodra deze klaar is.",
         "Выполняется операция. Программа закроется после её завершения.", "正在进行操作。操作结束后程序将关闭。",
         "Toiminto on käynnissä. Ohjelma sulkeutuu, kun toiminto on valmis.",
         "Probíhá operace. Program se ukončí po jejím dokončení.",
         "Trwa operacja. Program zostanie zamknięty po jej zakończeniu."},
        lang);
}

// A code without a display name gives an empty string, so the caller decides what to show in its
// place.
std::string productName(int productCode) {
    return std::string(productDisplayName(productCode).value_or(std::string_view{}));
}

}  // namespace vl::shell_texts
