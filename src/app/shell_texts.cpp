#include "app/shell_texts.h"

#include <array>

#include "app/app_state.h"

namespace vl::shell_texts {
namespace {

bool inModes(int mode) { return mode >= kModeManagerUpdate && mode <= kModeDeviceSettingsSpeedDial; }

// Picks entry `lang` of a thirteen-entry table (English for any other index).
std::string pick(const std::array<const char*, kLanguageCount>& t, int lang) {
    if (lang < 0 || lang >= kLanguageCount) lang = 0;
    return t[static_cast<size_t>(lang)];
}

std::string replaceFirst(std::string s, const std::string& what, const std::string& with) {
    auto at = s.find(what);
    if (at != std::string::npos) s.replace(at, what.size(), with);
    return s;
}

}  // namespace

std::string title() { return "VOSTRELIN Bluetooth Device Manager"; }

std::string modeName(int mode, int) {
    static const char* names[] = {"MANAGER UPDATE",  "WELCOME",          "DEVICE RECOGNITION",
                                  "FIRMWARE UPDATE", "FIRMWARE RESTORE", "DEVICE SETTING",
                                  "DEVICE SETTING",  "DEVICE SETTING"};
    if (!inModes(mode)) return "MODE NOT AVAILABLE";
    return names[mode - 2];
}

std::string statusDefault(int mode, int usb, int lang) {
    if (!inModes(mode)) return {};
    if (mode == kModeDeviceSelection) return replaceFirst("Press %@ to proceed.", "%@", next(lang));
    if ((mode == kModeFirmwareUpdate || mode == kModeFirmwareRestore) && usb >= kFirmwareManagementBit)
        return "Ready for " + modeName(mode, lang) + ". Cannot make backup firmware";
    return "Ready for " + modeName(mode, lang);
}

std::string statusProcessing(int mode, int, int) {
    static const char* t[] = {"On updating manager.",      "On selecting device.",      "On recognizing device.",
                              "On updating firmware.",     "On restoring firmware.",    "On saving device setting.",
                              "On saving device setting.", "On saving device setting."};
    return inModes(mode) ? t[mode - 2] : std::string{};
}

std::string statusSuccess(int mode, int, int) {
    static const char* t[] = {"Manager not updated",
                              "%@ selected. %@",
                              "%@. %@",
                              "Firmware updated successfully",
                              "Firmware restored successfully",
                              "Device setting saved successfully",
                              "Device setting saved successfully",
                              "Device setting saved successfully"};
    return inModes(mode) ? t[mode - 2] : std::string{};
}

std::string statusFailure(int mode, int, int) {
    static const char* t[] = {"Failed to update manager",       "",
                              "Failed to recognize device",     "Failed to update firmware",
                              "Failed to restore firmware",     "Failed to save device setting",
                              "Failed to save device setting",  "Failed to save device setting"};
    return inModes(mode) ? t[mode - 2] : std::string{};
}

std::string continueFirmwareUpdateOrRestore(int mode, int) {
    return mode == kModeFirmwareUpdate ? "continue the firmware update" : "continue the firmware restore";
}

std::string next(int) { return "NEXT"; }
std::string back(int) { return "BACK"; }
std::string ok(int) { return "OK"; }
std::string yes(int) { return "YES"; }
std::string no(int) { return "NO"; }

std::string version(int lang) {
    return pick({"Version", "Version", "Version", "Versione", "バージョン", "버전", "Versión", "Versie", "Версия",
                 "版本", "Versio", "Verze", "Wersja"},
                lang);
}

std::string promptSave(int lang) {
    return "Would you like to save " + modeName(kModeDeviceSettings, lang) + " changes?";
}

std::string more(int lang) {
    return pick({"More...", "Plus...", "Mehr...", "Altro...", "詳細...", "더 보기...", "Más...", "Meer...",
                 "Больше...", "更多...", "Enemmän…", "Více...", "Więcej..."},
                lang);
}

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

std::string menuHelp(int) { return "Help"; }
std::string menuAbout(int) { return "About " + title(); }
std::string menuQuit(int) { return "Quit " + title(); }
std::string menuHide(int) { return "Hide " + title(); }
std::string menuHideOthers(int) { return "Hide Others"; }
std::string menuShowAll(int) { return "Show All"; }
std::string menuOnlineHelp(int) { return "Online Help"; }
std::string menuManagerLanguage(int) { return "Manager Language"; }
std::string menuDiagnosticLog(int) { return "Diagnostic Log"; }
std::string menuShowPrecaution(int) { return "Show Precaution"; }
std::string menuKeyboardShortcuts(int, bool showing) {
    return showing ? "Hide Keyboard Shortcuts" : "Show Keyboard Shortcuts";
}

std::string tabText(int tab, bool shortcut, int lang) {
    if (lang < 0 || lang >= kLanguageCount || tab < 1 || tab > 3) return {};
    static const char* hints[3] = {"[S][C]-B", "[S][C]-S", "[S][C]-F"};
    static const char* titles[kLanguageCount][3] = {
        {"Basic", "Speed Dial", "FM Radio"},          {"Basique", "Appel Rapide", "Radio FM"},
        {"Basic", "Kurzwahl", "UKW-Radio"},           {"Base", "Chiamata Rapida", "Radio FM"},
        {"基本", "Speedダイヤル", "FMラジオ"},         {"기본", "스피드 다이얼", "FM 라디오"},
        {"Básico", "Marcación Rápida", "Radio FM"},   {"Basis", "Snelkeuze", "FM-radio"},
        {"Основной", "Быстрый Набор", "FM-радио"},    {"基本", "快速拨号", "FM 广播"},
        {"Perus", "Pikavalinta", "Radio"},            {"Základní", "Rychlé vytáčení", "FM rádio"},
        {"Podstawowe", "Szybkie wybieranie", "Radio FM"}};
    return shortcut ? hints[tab - 1] : titles[lang][tab - 1];
}

std::string productName(int productCode) {
    if (productCode == 0x5623) return "VK46Y";
    return {};
}

}  // namespace vl::shell_texts
