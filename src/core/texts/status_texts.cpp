// Status-line texts by page mode (2 manager update ... 9 speed-dial settings)
// and USB state, and the names of the modes.
#include <array>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/registry_parts.h"
#include "core/texts/text_macros.h"

namespace vl {
namespace {

// ---- Mode names ---------------------------------------------------------------------

VL_TEXT_TABLE(kModeManagerUpdate, "MANAGER UPDATE", "MAJ GESTIONNAIRE", "MANAGER-UPDATE", "AGGIORNAMENTO MANAGER",
              "マネージャ更新", "매니저 업데이트", "ACTUAL. GESTOR", "BEHEERUPDATE", "ОБНОВЛЕНИЕ ДИСПЕТЧЕРА",
              "管理器更新", "HALLINTAOHJELMAN PÄIVITYS", "AKTUALIZACE SPRÁVCE", "AKTUALIZACJA MENEDŻERA");
// Name of mode 3. It does not show up in that mode's ready text, which asks the user to press a
// button instead, so it is seen only where the mode name itself is requested.
VL_TEXT_TABLE(kModeWelcome, "WELCOME", "BIENVENUE", "WILLKOMMEN", "BENVENUTO", "ようこそ", "환영합니다", "BIENVENIDO",
              "WELKOM", "ЗДРАВСТВУЙТЕ", "欢迎", "TERVETULOA", "VÍTEJTE", "WITAMY");
// The mode names are titles in capitals, and several are shortened with a full stop to stay brief.
// They are also put into the ready pattern as they stand, so the capitals and such full stops turn
// up in the middle of that sentence.
VL_TEXT_TABLE(kModeRecognition, "DEVICE RECOGNITION", "DÉTECTION APPAREIL", "GERÄTEERKENNUNG", "RICONOSC. DISP.",
              "デバイス認識", "장치 인식", "RECONOC. DISPOS.", "APPARAATHERKENNING", "РАСПОЗН. УСТР-ВА", "设备识别",
              "LAITETUNNISTUS", "ROZPOZNÁNÍ ZAŘÍZENÍ", "ROZPOZ. URZĄDZENIA");
VL_TEXT_TABLE(kModeFirmwareUpdate, "FIRMWARE UPDATE", "MAJ MICROLOGICIEL", "FIRMWARE-UPDATE", "AGG. FIRMWARE",
              "ファームウェア更新", "펌웨어 업데이트", "ACT. FIRMWARE", "FIRMWARE-UPDATE", "ОБНОВЛ. Прошивки",
              "固件更新", "PÄIVITYS", "AKTUAL. FIRMWARU", "AKTUALIZACJA");
// French, Finnish and Polish say only "restoration" and leave the firmware unnamed. The name still
// has to differ from that of mode 5, because the ready texts of the two modes are otherwise built
// alike.
VL_TEXT_TABLE(kModeFirmwareRestore, "FIRMWARE RESTORE", "RESTAURATION", "F/W-ZURÜCKSETZUNG", "RIPR. FIRMWARE",
              "ファームウェア復旧", "펌웨어 복구", "REST. FIRMWARE", "FIRMWAREHERSTEL", "ВОССТ. Прошивки", "固件还原",
              "PALAUTUS", "OBNOVENÍ FIRMWARU", "PRZYWRACANIE");
// Serves modes 7, 8 and 9 alike, so the mode name does not tell the three settings pages apart.
VL_TEXT_TABLE(kModeDeviceSetting, "DEVICE SETTING", "PARAM. PÉRIPH.", "GERÄTEEINSTELLUNGEN", "IMPOST. DISP.",
              "デバイス設定", "장치 설정", "CONFIG. DISP.", "APPARAATINSTELLING", "НАСТРОЙКИ", "设备设置",
              "LAITEASETUKSET", "NASTAVENÍ ZAŘÍZENÍ", "UST. URZĄDZENIA");

// ---- Processing texts -----------------------------------------------------------------

VL_TEXT_TABLE(kProcessingManager, "On updating manager.", "Mise à jour du gestionnaire en cours.",
              "Manager wird aktualisiert.", "Aggiornamento del manager in corso.", "マネージャを更新しています。",
              "매니저를 업데이트하는 중입니다.", "Actualizando el gestor.", "Beheersoftware wordt bijgewerkt.",
              "Обновление диспетчера.", "正在更新管理器。", "Hallintaohjelmaa päivitetään.",
              "Probíhá aktualizace správce.", "Trwa aktualizacja menedżera.");
// Belongs to mode 3, whose name is the welcome: what that page works on is the choice of a device.
// Like the other processing texts this is a finished sentence with its own full stop, whereas the
// success and failure texts end without one.
VL_TEXT_TABLE(kProcessingSelecting, "On selecting device.", "Sélection de l'appareil en cours.",
              "Gerät wird ausgewählt.", "Selezione del dispositivo in corso.", "デバイスを選択しています。",
              "장치를 선택하는 중입니다.", "Seleccionando el dispositivo.", "Apparaat wordt geselecteerd.",
              "Выбор устройства.", "正在选择设备。", "Laitetta valitaan.", "Probíhá výběr zařízení.",
              "Trwa wybieranie urządzenia.");
VL_TEXT_TABLE(kProcessingRecognizing, "On recognizing device.", "Détection de l'appareil en cours.",
              "Gerät wird erkannt.", "Riconoscimento del dispositivo in corso.", "デバイスを認識しています。",
              "장치를 인식하는 중입니다.", "Reconociendo el dispositivo.", "Apparaat wordt herkend.",
              "Распознавание устройства.", "正在识别设备。", "Laitetta tunnistetaan.", "Probíhá rozpoznávání zařízení.",
              "Trwa rozpoznawanie urządzenia.");
VL_TEXT_TABLE(kProcessingUpdating, "On updating firmware.", "Mise à jour du micrologiciel en cours.",
              "Firmware wird aktualisiert.", "Aggiornamento del firmware in corso.", "ファームウェアを更新しています。",
              "펌웨어를 업데이트하는 중입니다.", "Actualizando el firmware.", "Firmware wordt bijgewerkt.",
              "Обновление прошивки.", "正在更新固件。", "Laiteohjelmistoa päivitetään.",
              "Probíhá aktualizace firmwaru.", "Trwa aktualizacja oprogramowania układowego.");
VL_TEXT_TABLE(kProcessingRestoring, "On restoring firmware.", "Restauration du micrologiciel en cours.",
              "Firmware wird wiederhergestellt.", "Ripristino del firmware in corso.",
              "ファームウェアを復旧しています。", "펌웨어를 복구하는 중입니다.", "Restaurando el firmware.",
              "Firmware wordt hersteld.", "Восстановление прошивки.", "正在还原固件。", "Laiteohjelmistoa palautetaan.",
              "Probíhá obnovení firmwaru.", "Trwa przywracanie oprogramowania układowego.");
// Shown for all three settings modes, 7 to 9, through three equal pointers in the processing row.
VL_TEXT_TABLE(kProcessingSaving, "On saving device setting.", "Enregistrement des paramètres de l'appareil en cours.",
              "Geräteeinstellungen werden gespeichert.", "Salvataggio delle impostazioni del dispositivo in corso.",
              "デバイス設定を保存しています。", "장치 설정을 저장하는 중입니다.",
              "Guardando la configuración del dispositivo.", "Apparaatinstellingen worden opgeslagen.",
              "Сохранение настроек устройства.", "正在保存设备设置。", "Laiteasetuksia tallennetaan.",
              "Probíhá ukládání nastavení zařízení.", "Trwa zapisywanie ustawień urządzenia.");

// ---- Success texts; modes 3 and 4 are patterns the caller fills ------------------------

VL_TEXT_TABLE(kSuccessManager, "Manager not updated", "Gestionnaire non mis à jour", "Manager nicht aktualisiert",
              "Manager non aggiornato", "マネージャは更新されていません", "매니저가 업데이트되지 않았습니다",
              "Gestor no actualizado", "Beheersoftware niet bijgewerkt", "Диспетчер не обновлён", "管理器未更新",
              "Hallintaohjelmaa ei päivitetty", "Správce nebyl aktualizován", "Menedżer nie został zaktualizowany");
// The first place is the thing selected and the second a text that follows the full stop. This
// order holds in every language, including Russian, Chinese, Czech and Polish, where the verb
// comes first, so the caller can pass its two values in one fixed order. A translation that
// swapped the places would swap the values.
VL_TEXT_TABLE(kSuccessSelected, "%@ selected. %@", "%@ sélectionné. %@", "%@ ausgewählt. %@", "%@ selezionato. %@",
              "%@を選択しました。%@", "%@ 선택됨. %@", "%@ seleccionado. %@", "%@ geselecteerd. %@", "Выбрано: %@. %@",
              "已选择 %@。%@", "%@ valittu. %@", "Vybráno: %@. %@", "Wybrano: %@. %@");
// A plain join of the worker's result text and the next page's ready text.
VL_TEXT_TABLE(kSuccessRecognized, "%@. %@", "%@. %@", "%@. %@", "%@. %@", "%@. %@", "%@. %@", "%@. %@", "%@. %@",
              "%@. %@", "%@. %@", "%@. %@", "%@. %@", "%@. %@");
VL_TEXT_TABLE(kSuccessUpdated, "Firmware updated successfully", "Micrologiciel mis à jour avec succès",
              "Firmware erfolgreich aktualisiert", "Firmware aggiornato correttamente",
              "ファームウェアの更新が完了しました", "펌웨어가 업데이트되었습니다", "Firmware actualizado correctamente",
              "Firmware is bijgewerkt", "Прошивка успешно обновлена", "固件更新成功",
              "Laiteohjelmisto päivitettiin onnistuneesti", "Firmware byl úspěšně aktualizován",
              "Oprogramowanie układowe zostało zaktualizowane");
VL_TEXT_TABLE(kSuccessRestored, "Firmware restored successfully", "Micrologiciel restauré avec succès",
              "Firmware erfolgreich wiederhergestellt", "Firmware ripristinato correttamente",
              "ファームウェアの復旧が完了しました", "펌웨어가 복구되었습니다", "Firmware restaurado correctamente",
              "Firmware is hersteld", "Прошивка успешно восстановлена", "固件还原成功",
              "Laiteohjelmisto palautettiin onnistuneesti", "Firmware byl úspěšně obnoven",
              "Oprogramowanie układowe zostało przywrócone");
// Names no particular page, since modes 7 to 9 share it.
VL_TEXT_TABLE(kSuccessSaved, "Device setting saved successfully", "Paramètres de l'appareil enregistrés avec succès",
              "Geräteeinstellungen erfolgreich gespeichert", "Impostazioni del dispositivo salvate correttamente",
              "デバイス設定を保存しました", "장치 설정이 저장되었습니다",
              "Configuración del dispositivo guardada correctamente", "Apparaatinstellingen zijn opgeslagen",
              "Настройки устройства успешно сохранены", "设备设置保存成功",
              "Laiteasetukset tallennettiin onnistuneesti", "Nastavení zařízení bylo úspěšně uloženo",
              "Ustawienia urządzenia zostały zapisane");

// ---- Failure texts (device selection has none) ---------------------------------------

VL_TEXT_TABLE(kFailureManager, "Failed to update manager", "Échec de la mise à jour du gestionnaire",
              "Manager-Update fehlgeschlagen", "Aggiornamento del manager non riuscito",
              "マネージャの更新に失敗しました", "매니저 업데이트에 실패했습니다", "Error al actualizar el gestor",
              "Bijwerken van beheersoftware mislukt", "Не удалось обновить диспетчер", "管理器更新失败",
              "Hallintaohjelman päivitys epäonnistui", "Aktualizace správce se nezdařila",
              "Nie udało się zaktualizować menedżera");
// Failure text of mode 4. The row that holds the failure texts has an empty slot just before it,
// for mode 3.
VL_TEXT_TABLE(kFailureRecognition, "Failed to recognize device", "Échec de la détection de l'appareil",
              "Gerät konnte nicht erkannt werden", "Riconoscimento del dispositivo non riuscito",
              "デバイスの認識に失敗しました", "장치 인식에 실패했습니다", "Error al reconocer el dispositivo",
              "Herkennen van apparaat mislukt", "Не удалось распознать устройство", "设备识别失败",
              "Laitteen tunnistus epäonnistui", "Rozpoznání zařízení se nezdařilo",
              "Nie udało się rozpoznać urządzenia");
VL_TEXT_TABLE(kFailureUpdate, "Failed to update firmware", "Échec de la mise à jour du micrologiciel",
              "Firmware-Update fehlgeschlagen", "Aggiornamento del firmware non riuscito",
              "ファームウェアの更新に失敗しました", "펌웨어 업데이트에 실패했습니다", "Error al actualizar el firmware",
              "Bijwerken van firmware mislukt", "Не удалось обновить прошивку", "固件更新失败",
              "Laiteohjelmiston päivitys epäonnistui", "Aktualizace firmwaru se nezdařila",
              "Nie udało się zaktualizować oprogramowania układowego");
VL_TEXT_TABLE(kFailureRestore, "Failed to restore firmware", "Échec de la restauration du micrologiciel",
              "Firmware-Wiederherstellung fehlgeschlagen", "Ripristino del firmware non riuscito",
              "ファームウェアの復旧に失敗しました", "펌웨어 복구에 실패했습니다", "Error al restaurar el firmware",
              "Herstellen van firmware mislukt", "Не удалось восстановить прошивку", "固件还原失败",
              "Laiteohjelmiston palautus epäonnistui", "Obnovení firmwaru se nezdařilo",
              "Nie udało się przywrócić oprogramowania układowego");
VL_TEXT_TABLE(kFailureSave, "Failed to save device setting", "Échec de l'enregistrement des paramètres de l'appareil",
              "Geräteeinstellungen konnten nicht gespeichert werden",
              "Salvataggio delle impostazioni del dispositivo non riuscito", "デバイス設定の保存に失敗しました",
              "장치 설정 저장에 실패했습니다", "Error al guardar la configuración del dispositivo",
              "Opslaan van apparaatinstellingen mislukt", "Не удалось сохранить настройки устройства",
              "设备设置保存失败", "Laiteasetusten tallennus epäonnistui", "Uložení nastavení zařízení se nezdařilo",
              "Nie udało się zapisać ustawień urządzenia");

// Per mode 2 to 9; the three settings pages share one text.
using ModeRow = std::array<const TextTable*, 8>;
// The position in a row is the mode minus 2: mode 5 gives index 3, the firmware update. The four
// rows must keep the same order, as one mode number is used to look into each of them. This row
// has no empty slot, and the ready text relies on that when it uses it to test whether a mode
// exists.
constexpr ModeRow kModeNames = {&kModeManagerUpdate,   &kModeWelcome,       &kModeRecognition,   &kModeFirmwareUpdate,
                                &kModeFirmwareRestore, &kModeDeviceSetting, &kModeDeviceSetting, &kModeDeviceSetting};
constexpr ModeRow kProcessing = {&kProcessingManager,  &kProcessingSelecting, &kProcessingRecognizing,
                                 &kProcessingUpdating, &kProcessingRestoring, &kProcessingSaving,
                                 &kProcessingSaving,   &kProcessingSaving};
constexpr ModeRow kSuccess = {&kSuccessManager,  &kSuccessSelected, &kSuccessRecognized, &kSuccessUpdated,
                              &kSuccessRestored, &kSuccessSaved,    &kSuccessSaved,      &kSuccessSaved};
// Index 1 is null because mode 3 has no failure text. The slot has to stay, since without it the
// texts of modes 4 to 9 would each move down by one and mode 3 would report a failed recognition.
constexpr ModeRow kFailure = {&kFailureManager, nullptr,       &kFailureRecognition, &kFailureUpdate,
                              &kFailureRestore, &kFailureSave, &kFailureSave,        &kFailureSave};

// The table of a mode 2 to 9, or null for any other mode.
const TextTable* tableOf(const ModeRow& row, int mode) {
    // The subtraction is done unsigned so that one comparison covers both ends. Mode 2 gives 0 and
    // mode 9 gives 7, mode 10 gives 8 and is refused, and mode 1 or a negative mode wraps round to
    // a huge number and is refused as well.
    const unsigned index = static_cast<unsigned>(mode) - 2u;
    // Null can thus mean two things: a mode outside the row, or an empty slot within it. Callers
    // treat both as "no text".
    return index < row.size() ? row[index] : nullptr;
}

// Shared lookup behind the mode names and the processing, success and failure texts. It finds the
// table for the mode and then picks the language, and an empty result means that there is no text
// for this mode, not that a translation is absent. The text is returned as stored, with its places
// unfilled.
std::optional<std::string_view> modeText(const ModeRow& row, int mode, int language) {
    const TextTable* table = tableOf(row, mode);
    if (table == nullptr) {
        return std::nullopt;
    }
    return table->in(language);
}

// ---- Ready patterns -------------------------------------------------------------------

VL_TEXT_TABLE(kReady, "Ready for %@", "Prêt pour %@", "Bereit für %@", "Pronto per %@", "%@の準備完了", "%@ 준비 완료",
              "Listo para %@", "Klaar voor %@", "Готов к %@", "%@ 已准备就绪", "Valmis toimintaan %@",
              "Připraveno na %@", "Gotowe na %@");
// Finnish, Czech and Polish end the ready text of modes 2 and 4 with a full stop.
VL_TEXT_TABLE_PART(kReadyFullStop, "Ready for %@", kFinnish, 3, "Valmis toimintaan %@.", "Připraveno na %@.",
                   "Gotowe na %@.");
// "%%@" survives the first formatting (with the warning) as the mode name's place.
VL_TEXT_TABLE(kReadyBackupWarning, "Ready for %%@. %@", "Prêt pour %%@. %@", "Bereit für %%@. %@", "Pronto per %%@. %@",
              "%%@の準備完了. %@", "%%@ 준비 완료. %@", "Listo para %%@. %@", "Klaar voor %%@. %@", "Готов к %%@. %@",
              "%%@ 已准备就绪。%@", " %%@ Valmis toimintaan. %@", " %%@ Připraveno na. %@", " %%@ Gotowe na. %@");
// The place takes the label of the button, and it stands first in Japanese and Korean but in the
// middle elsewhere. The Korean particle after it is the form used behind a final consonant, so it
// depends on how the Korean button label ends.
VL_TEXT_TABLE(kPressToProceed, "Press %@ to proceed.", "Appuyez sur %@ pour continuer.",
              "Drücken Sie %@, um fortzufahren.", "Premere %@ per procedere.", "%@ を押して進みます。",
              "%@을 눌러 계속 진행하십시오.", "Presionar %@ para continuar.", "Druk op %@ om door te gaan.",
              "Для продолжения нажмите %@.", "按 %@ 继续。", "Paina %@ jatkaaksesi.",
              "Pokračujte stisknutím tlačítka %@.", "Naciśnij przycisk %@, aby kontynuować.");

// ---- Continue phrase ------------------------------------------------------------------

VL_TEXT_TABLE(kContinuePattern, "continue the firmware %@", "Continuez la %@ du micrologiciel", "Firmware%@ fortsetzen",
              "continuare %@ firmware", "ファームウェア%@を続けます", "펌웨어 %@를 계속하십시오.", "Seguir %@ firmware",
              "doorgaan met de firmware %@", "продолжить %@ ПРОШИВКИ", "继续固件 %@",
              "jatka laiteohjelmiston päivitystä %@", "pokračovat v %@ firmwaru",
              "kontynuuj %@ oprogramowania układowego");
// These are fragments for the continue pattern and not words to show alone. The German pattern has
// no space before its place, so the German fragment brings its own joint: "-Update" makes
// "Firmware-Update fortsetzen".
VL_TEXT_TABLE(kContinueUpdate, "update", "maj", "-Update", "aggiornamento", "更新", "업데이트", "actualización",
              "bijwerken", "обновить", "更新", "päivitä", "aktualizace", "aktualizuj");
// The German fragment begins with a space for the same reason: " Zurücks." makes "Firmware
// Zurücks. fortsetzen". Trimming it would run the two words together.
VL_TEXT_TABLE(kContinueRestore, "restore", "restaurer", " Zurücks.", "ripristino", "復旧", "복구", "restauración",
              "herstellen", "восстановить", "还原", "palauta", "obnovení", "przywróć");

// Bit 15, or 32768. The ready text compares the USB value with >=, which for a value of 16 bits is
// the same as testing this bit: 0x7FFF is below it, while 0x8000 and 0x8001 both count as firmware
// management mode.
constexpr int kFirmwareManagementBit = 0x8000;

}  // namespace

// Unlike the status texts, this one gives a fixed text for an unknown mode instead of an empty
// result, so a caller cannot tell from the type that the mode was wrong. The fallback is English
// in every language. It is a string literal, so the returned view stays valid.
std::string_view TavkTexts::tavk_string_mode_in(int mode, int language) {
    return modeText(kModeNames, mode, language).value_or("MODE NOT AVAILABLE");
}

// The USB value is taken but left unnamed, as it has no influence on the text. The result is empty
// only for modes outside 2 to 9, because the processing row has no gaps.
std::optional<std::string_view> TavkTexts::tavk_status_processing_usb_in(int mode, int, int language) {
    return modeText(kProcessing, mode, language);
}

// For modes 3 and 4 the result still contains two open places: English mode 4 returns "%@. %@" as
// it stands. It must go through formatting with two values before it is shown, while the texts of
// the other modes are ready for use. The USB value plays no part.
std::optional<std::string_view> TavkTexts::tavk_status_success_usb_in(int mode, int, int language) {
    return modeText(kSuccess, mode, language);
}

// An empty result is normal here for mode 3 as well as for modes outside the range, so a caller
// has to check it even when it knows that the mode is valid.
std::optional<std::string_view> TavkTexts::tavk_status_failure_usb_in(int mode, int, int language) {
    return modeText(kFailure, mode, language);
}

// Builds the text shown while a page waits for the user. Unlike the other status texts it depends
// on the USB value, though only in modes 5 and 6, and it is returned as a string of its own
// because it is put together on each call. The pattern is chosen by mode, then by USB value or
// language, and the mode name is filled in last.
std::optional<std::string> TavkTexts::tavk_status_default_usb_in(int mode, int usb, int language) {
    // Has to come before the name is fetched. The name function never reports an unknown mode, so
    // without this test mode 1 would yield "Ready for MODE NOT AVAILABLE".
    if (tableOf(kModeNames, mode) == nullptr) {
        return std::nullopt;  // modes below 2 and above 9
    }
    const std::string_view modeName = tavk_string_mode_in(mode, language);
    switch (mode) {
    // The welcome page has nothing to be ready for and tells the user which button to press. In
    // English the result is "Press ... to proceed." with the label of the next button in the gap.
    case 3: {
        // The pattern has no place left for the mode name after the first pass.
        const std::string press = formatText(kPressToProceed.in(language), {tavk_string_next_in(language)});
        return formatText(press, {modeName});
    }
    // Update and restore share this branch, so both show the warning under the same condition, and
    // the mode name is all that differs between their texts.
    case 5:
    case 6:
        if (usb >= kFirmwareManagementBit) {
            // A headset in firmware management mode cannot be backed up first.
            const std::string warned =
                formatText(kReadyBackupWarning.in(language), {tavk_string_cannot_make_backup_firmware_in(language)});
            // Second of two passes. In English the first turns "Ready for %%@. %@" into "Ready for
            // %@." followed by the warning, and this one then puts the mode name in the remaining
            // place, giving "Ready for FIRMWARE UPDATE." and the warning. Since the warning is by
            // now part of the pattern, a place mark inside it would be read as one more place, so
            // that text has to be free of them.
            return formatText(warned, {modeName});
        }
        return formatText(kReady.in(language), {modeName});
    case 2:
    case 4:
        // The partial table holds three languages in a row, starting with Finnish, so this test
        // has to come before the lookup and sends the other languages to the common pattern. In
        // Polish, mode 4 gives "Gotowe na ROZPOZ. URZĄDZENIA." with a full stop at the end, while
        // mode 7 gives "Gotowe na UST. URZĄDZENIA" without one.
        if (kReadyFullStop.covers(language)) {
            return formatText(kReadyFullStop.in(language), {modeName});
        }
        return formatText(kReady.in(language), {modeName});
    // Only modes 7 to 9 get here, as the test at the top has turned away all others without a
    // case. Their ready texts are equal because they share one mode name.
    default: return formatText(kReady.in(language), {modeName});
    }
}

// Joins a pattern and a verb or noun fragment to a phrase in lower case, in English "continue the
// firmware update" for mode 5 and "continue the firmware restore" for mode 6.
std::string TavkTexts::tavk_string_continue_the_firmware_update_or_restore_in(int mode, int language) {
    // Any mode other than 5 counts as a restore. There is no range check and no empty result, so
    // the caller must use this for modes 5 and 6 only.
    const TextTable& word = mode == 5 ? kContinueUpdate : kContinueRestore;
    return formatText(kContinuePattern.in(language), {word.in(language)});
}

namespace detail {

// Lists the text tables of this source under readable names, made of the function that returns the
// text and, in brackets, the mode or the part. The list is kept by hand and apart from the mode
// rows, so a new table has to be entered in both. Modes 7 to 9 share one entry because they share
// one table, and there is no failure entry for mode 3. The "MODE NOT AVAILABLE" fallback is
// missing because it is a plain literal and not a table.
std::span<const RegisteredText> statusTextEntries() {
    static constexpr RegisteredText entries[] = {
        {"tavk_string_mode_in[2]", &kModeManagerUpdate},
        {"tavk_string_mode_in[3]", &kModeWelcome},
        {"tavk_string_mode_in[4]", &kModeRecognition},
        {"tavk_string_mode_in[5]", &kModeFirmwareUpdate},
        {"tavk_string_mode_in[6]", &kModeFirmwareRestore},
        {"tavk_string_mode_in[7-9]", &kModeDeviceSetting},
        {"tavk_status_processing_usb_in[2]", &kProcessingManager},
        {"tavk_status_processing_usb_in[3]", &kProcessingSelecting},
        {"tavk_status_processing_usb_in[4]", &kProcessingRecognizing},
        {"tavk_status_processing_usb_in[5]", &kProcessingUpdating},
        {"tavk_status_processing_usb_in[6]", &kProcessingRestoring},
        {"tavk_status_processing_usb_in[7-9]", &kProcessingSaving},
        {"tavk_status_success_usb_in[2]", &kSuccessManager},
        {"tavk_status_success_usb_in[3]", &kSuccessSelected},
        {"tavk_status_success_usb_in[4]", &kSuccessRecognized},
        {"tavk_status_success_usb_in[5]", &kSuccessUpdated},
        {"tavk_status_success_usb_in[6]", &kSuccessRestored},
        {"tavk_status_success_usb_in[7-9]", &kSuccessSaved},
        {"tavk_status_failure_usb_in[2]", &kFailureManager},
        {"tavk_status_failure_usb_in[4]", &kFailureRecognition},
        {"tavk_status_failure_usb_in[5]", &kFailureUpdate},
        {"tavk_status_failure_usb_in[6]", &kFailureRestore},
        {"tavk_status_failure_usb_in[7-9]", &kFailureSave},
        {"tavk_status_default_usb_in[ready]", &kReady},
        {"tavk_status_default_usb_in[ready, modes 2 and 4]", &kReadyFullStop},
        {"tavk_status_default_usb_in[ready with backup warning]", &kReadyBackupWarning, nullptr, true},
        {"tavk_status_default_usb_in[press to proceed]", &kPressToProceed},
        {"tavk_string_continue_the_firmware_update_or_restore_in[pattern]", &kContinuePattern},
        {"tavk_string_continue_the_firmware_update_or_restore_in[update]", &kContinueUpdate},
        {"tavk_string_continue_the_firmware_update_or_restore_in[restore]", &kContinueRestore},
    };
    // The span only points to the array and does not own it. The array is static, so the span
    // stays valid after the return. Its length comes from the array type and follows when entries
    // are added.
    return entries;
}

}  // namespace detail
}  // namespace vl
