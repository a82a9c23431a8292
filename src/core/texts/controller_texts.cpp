// The controller's shared class texts: captions, control names, status and
// message fragments, and the window title.
#include "core/texts/controller_texts.h"

#include "core/texts/registry_parts.h"
#include "core/texts/text_macros.h"

namespace vl {

// ---- Button captions and words ------------------------------------------------------

// Only Korean has its own word for OK.
VL_TEXT_OP_PART(tavk_string_ok_in, "OK", kKorean, 1, "확인")

VL_TEXT_OP(tavk_string_cancel_in, "CANCEL", "ANNULER", "ABBRECHEN", "ANNULLA", "取消", "취소", "CANC.", "ANNULEREN",
           "ОТМЕНИТЬ", "取消", "PERUUTA", "ZRUŠIT", "ANULUJ")
VL_TEXT_OP(tavk_string_yes_in, "YES", "OUI", "JA", "SI", "はい", "예", "SÍ", "JA", "ДА", "是", "KYLLÄ", "ANO", "TAK")
VL_TEXT_OP(tavk_string_no_in, "NO", "NON", "NEIN", "NO", "いいえ", "아니오", "NO", "NEE", "НЕТ", "否", "EI", "NE",
           "NIE")
VL_TEXT_OP(tavk_string_update_in, "UPDATE", "MISE À JOUR", "UPDATE", "AGGIORNA", "更新", "업데이트", "ACTUAL.",
           "BIJWERKEN", "ОБНОВИТЬ", "更新", "PÄIVITÄ", "AKTUALIZACE", "AKTUALIZUJ")
VL_TEXT_OP(tavk_string_back_in, "BACK", "RETOUR", "ZURÜCK", "INDIETRO", "戻る", "이전", "ANT.", "TERUG", "НАЗАД",
           "返回", "TAKAISIN", "ZPĚT", "WSTECZ")
VL_TEXT_OP(tavk_string_next_in, "NEXT", "SUIVANT", "VOR", "AVANTI", "次へ", "다음", "SGTE.", "VOLGENDE", "ДАЛЕЕ",
           "下一步", "SEURAAVA", "DALŠÍ", "NASTĘPNE")
VL_TEXT_OP(tavk_string_new_device_in, "NEW DEVICE", "NOUV. PÉRIPH", "NEUES GERÄT", "NUOVO DISP.", "新しいデバイス",
           "새 장치", "NUEVO DISP.", "NW.APPAR.", "НОВОЕ", "新设备", "UUSI LAITE", "NOVÉ ZAŘÍZENÍ", "NOWE URZĄDZENIE")
VL_TEXT_OP(tavk_string_sendemail_in, "SEND Email", "Envoyer Email", "E-Mail SENDEN", "INVIA Email", "電子メール送信",
           "이메일 전송", "Env. Email", "E-mail", "ЭЛ. СООБЩ.", "发送电子邮件", "LÄHETÄ Sähköpostia", "ODESLAT e-mail",
           "WYŚLIJ wiadomość e-mail")
VL_TEXT_OP(tavk_string_enable_in, "Enable", "Activer", "Aktiviert", "Attiva", "有効", "활성화", "habil.", "Inschak.",
           "Вкл.", "启用", "Käytä", "Povolit", "Włącz")
VL_TEXT_OP(tavk_string_disable_in, "Disable", "Désactiver", "Deaktiviert", "Disattiva", "無効", "비활성화", "deshabil.",
           "Uitschak.", "Откл.", "禁用", "Hylkää", "Zakázat", "Wyłącz")
VL_TEXT_OP(tavk_string_enabled_in, "Enabled", "Activé", "Aktiviert", "Attiva", "有効", "활성화", "habil.", "Ingesch.",
           "Вкл.", "已启用", "Käytössä", "Povoleno", "Włączone")
VL_TEXT_OP(tavk_string_disabled_in, "Disabled", "Désactivé", "Deaktiviert", "Disattiva", "無効", "비활성화",
           "deshabil.", "Uitgesch.", "Откл.", "已禁用", "EI käytössä", "Zakázáno", "Wyłączone")
VL_TEXT_OP(tavk_string_seconds_in, "seconds", "secondes", "Sekunden", "secondi", "秒", "초", "segundo", "seconden",
           "секунды", "秒", "sekuntia", "sekundy", "sekundy")
// English, French and German share the word; the table starts at Italian.
VL_TEXT_OP_PART(tavk_string_version_in, "Version", kItalian, 10, "Versione", "バージョン", "버전", "Versión", "Versie",
                "Версия", "版本", "Versio", "Verze", "Wersja")
VL_TEXT_OP(tavk_string_firmware_in, "firmware", "micrologiciel", "firmware", "firmware", "ファームウェア", "펌웨어",
           "firmware", "firmware", "прошивки", "固件", "Laiteohjelmisto", "Firmware", "Oprogramowanie układowe")
VL_TEXT_OP(tavk_string_date_format_in, "MM/dd/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss",
           "dd/MM/yyyy HH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy.MM.dd HH:mm:ss", "dd/MM/yyyy HH:mm:ss",
           "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss",
           "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss")

// ---- Names of headset controls ------------------------------------------------------
// French names carry their article; they are inserted into instructions as they stand.

VL_TEXT_OP(tavk_string_jog_dial_in, "Jog Dial", "Molette", "Drehknopf", "Manopola", "ジョグダイヤル", "조그다이얼",
           "Mando Gir. Selecc.", "Draaikeuzeknop", "Поворотный Переключатель", "滚轮按钮", "Ohjainpyörä",
           "Otočný ovladač", "Pokrętło szybkiego wybierania")
VL_TEXT_OP(tavk_string_phone_button_in, "Phone Button", "le Bouton Téléphone", "Telefontaste", "Tasto Telefono",
           "フォンボタン", "전화버튼", "Botón Teléfono", "Telefoonknop", "Кнопка телефона", "手机按钮",
           "Puhelinpainike", "Tlačítko telefonu", "Przycisk telefonu")
VL_TEXT_OP(tavk_string_center_button_in, "Center Button", "le Bouton Centre", "Mittlere Taste", "Tasto Centrale",
           "センターボタン", "가운데 버튼", "Botón Central ", "Middelste knop", "Центральная кнопка", "中央按钮",
           "Keskipainike", "Prostřední tlačítko", "Przycisk środkowy")
VL_TEXT_OP(tavk_string_plus_button_in, "[+] Button", "le Bouton [+]", "Taste [+]", "Tasto [+]", "[+]ボタン", "[+] 버튼",
           "Botón [+]", "[+] knop", "Кнопка [+]", "[+] 按钮", "[+] -painike", "Tlačítko [+]", "Przycisk [+]")
VL_TEXT_OP(tavk_string_minus_button_in, "[-] Button", "le Bouton [-]", "Taste [-]", "Tasto [-]", "[-]ボタン",
           "[-] 버튼", "Botón [-]", "[-] knop", "Кнопка [-]", "[-] 按钮", "[-] -painike", "Tlačítko [-]",
           "Przycisk [-]")
VL_TEXT_OP(tavk_string_left_button_in, "[L] Button", "le Bouton [L]", "Taste [L]", "Tasto [L]", "[L]ボタン", "[L] 버튼",
           "Botón [L]", "[L] knop", "Кнопка [L]", "[L] 按钮", "[Vasen] -painike", "Tlačítko [L]", "Przycisk [L]")
VL_TEXT_OP(tavk_string_right_button_in, "[R] Button", "le Bouton [R]", "Taste [R]", "Tasto [R]", "[R]ボタン",
           "[R] 버튼", "Botón [R]", "[R] knop", "Кнопка [R]", "[R] 按钮", "[Oikea] -painike", "Tlačítko [R]",
           "Przycisk [R]")
VL_TEXT_OP(tavk_string_ptt_button_in, "PTT Button", "le Bouton PTT", "Taste PTT", "Tasto PTT", "PTTボタン", "PTT 버튼",
           "Botón PTT", "PTT-knop", "Кнопка PTT", "PTT 按钮", "PTT -painike", "Tlačítko PTT", "Przycisk PTT")
VL_TEXT_OP(tavk_string_pairing_button_in, "Pairing Button", "le Bouton Couplage", "Kopplungstaste",
           "Tasto di affiliazione", "ペアリングボタン", "페어링 버튼", "Botón Emparejamiento", "Koppelknop",
           "Кнопка подключения", "配对按钮", "Parituspainike", "Tlačítko párování", "Przycisk parowania")

// ---- Status and message fragments ---------------------------------------------------

VL_TEXT_OP(tavk_string_cannot_open_usb_in, "Cannot open USB", "Impossible d'ouvrir l'USB",
           "USB kann nicht geöffnet werden", "Impossibile aprire la porta USB", "USBを開けません",
           "USB를 열 수 없습니다", "No se puede abrir el USB", "Kan USB niet openen", "Не удаётся открыть USB",
           "无法打开 USB", "USB-yhteyttä ei voi avata", "Nelze otevřít USB", "Nie można otworzyć USB")
VL_TEXT_OP(tavk_string_firmware_management_mode_in, "Firmware management mode", "Mode de gestion du micrologiciel",
           "Firmware-Verwaltungsmodus", "Modalità di gestione firmware", "ファームウェア管理モード", "펌웨어 관리 모드",
           "Modo de gestión de firmware", "Firmwarebeheermodus", "Режим управления прошивкой", "固件管理模式",
           "Laiteohjelmiston hallintatila", "Režim správy firmwaru", "Tryb zarządzania oprogramowaniem układowym")
VL_TEXT_OP(tavk_string_not_recognized_device_in, "Not the recognized device", "Ce n'est pas l'appareil détecté",
           "Nicht das erkannte Gerät", "Non è il dispositivo riconosciuto", "認識されたデバイスではありません",
           "인식된 장치가 아닙니다", "No es el dispositivo reconocido", "Niet het herkende apparaat",
           "Это не распознанное устройство", "不是已识别的设备", "Laite ei ole sama kuin tunnistettu",
           "Nejde o rozpoznané zařízení", "To nie jest rozpoznane urządzenie")
VL_TEXT_OP(tavk_string_cannot_make_backup_firmware_in, "Cannot make backup firmware",
           "Impossible de sauvegarder le micrologiciel", "Firmware-Sicherung nicht möglich",
           "Impossibile eseguire il backup del firmware", "ファームウェアのバックアップを作成できません",
           "펌웨어를 백업할 수 없습니다", "No se puede hacer copia de seguridad del firmware",
           "Kan geen back-up van de firmware maken", "Не удаётся создать резервную копию прошивки", "无法备份固件",
           "Laiteohjelmiston varmuuskopiota ei voi tehdä", "Nelze vytvořit zálohu firmwaru",
           "Nie można utworzyć kopii zapasowej oprogramowania układowego")
VL_TEXT_OP(tavk_string_try_again_in, "Try again", "Réessayez", "Erneut versuchen", "Riprovare",
           "もう一度お試しください", "다시 시도하십시오", "Inténtelo de nuevo", "Probeer het opnieuw",
           "Повторите попытку", "请重试", "Yritä uudelleen", "Zkuste to znovu", "Spróbuj ponownie")
VL_TEXT_OP(tavk_string_camera_update_fail_in, "Camera firmware update failed",
           "Échec de la mise à jour du micrologiciel de la caméra", "Kamera-Firmware-Update fehlgeschlagen",
           "Aggiornamento firmware della videocamera non riuscito", "カメラのファームウェア更新に失敗しました",
           "카메라 펌웨어 업데이트에 실패했습니다", "Error al actualizar el firmware de la cámara",
           "Bijwerken van camerafirmware mislukt", "Не удалось обновить прошивку камеры", "相机固件更新失败",
           "Kameran laiteohjelmiston päivitys epäonnistui", "Aktualizace firmwaru kamery se nezdařila",
           "Aktualizacja oprogramowania układowego kamery nie powiodła się")
VL_TEXT_OP(tavk_string_check_sd_card_in, "Check your SD Card", "Vérifiez votre carte SD",
           "Überprüfen Sie Ihre SD-Karte", "Controllare la scheda SD", "SDカードを確認してください",
           "SD 카드를 확인하십시오", "Compruebe la tarjeta SD", "Controleer uw SD-kaart", "Проверьте SD-карту",
           "请检查 SD 卡", "Tarkista SD-kortti", "Zkontrolujte kartu SD", "Sprawdź kartę SD")
VL_TEXT_OP(tavk_string_recognized_device_not_selected_in,
           "Recognized device is not connected or is not the same as the connected device.\n"
           "Select appropriate device.",
           "L'appareil détecté n'est pas connecté ou n'est pas celui qui est connecté.\n"
           "Sélectionnez l'appareil approprié.",
           "Das erkannte Gerät ist nicht angeschlossen oder nicht dasselbe wie das angeschlossene Gerät.\n"
           "Wählen Sie das passende Gerät.",
           "Il dispositivo riconosciuto non è collegato o non corrisponde al dispositivo collegato.\n"
           "Selezionare il dispositivo appropriato.",
           "認識されたデバイスが接続されていないか、接続されているデバイスと異なります。\n"
           "適切なデバイスを選択してください。",
           "인식된 장치가 연결되어 있지 않거나 연결된 장치와 다릅니다.\n"
           "알맞은 장치를 선택하십시오.",
           "El dispositivo reconocido no está conectado o no es el mismo que el dispositivo conectado.\n"
           "Seleccione el dispositivo adecuado.",
           "Het herkende apparaat is niet aangesloten of is niet hetzelfde als het aangesloten apparaat.\n"
           "Selecteer het juiste apparaat.",
           "Распознанное устройство не подключено или не совпадает с подключённым устройством.\n"
           "Выберите нужное устройство.",
           "已识别的设备未连接，或与所连接的设备不同。\n"
           "请选择正确的设备。",
           "Tunnistettua laitetta ei ole liitetty tai se ei ole sama kuin liitetty laite.\n"
           "Valitse oikea laite.",
           "Rozpoznané zařízení není připojeno nebo není shodné s připojeným zařízením.\n"
           "Vyberte správné zařízení.",
           "Rozpoznane urządzenie nie jest podłączone lub różni się od podłączonego urządzenia.\n"
           "Wybierz właściwe urządzenie.")
VL_TEXT_OP(tavk_cannot_update_82tevo,
           "Firmware version is not supported by the 82T EVO. Update to the latest version of 82T EVO firmware.",
           "Cette version du micrologiciel n'est pas prise en charge par le 82T EVO. "
           "Installez la dernière version du micrologiciel du 82T EVO.",
           "Die Firmware-Version wird vom 82T EVO nicht unterstützt. "
           "Aktualisieren Sie auf die neueste Firmware-Version des 82T EVO.",
           "La versione del firmware non è supportata dall'82T EVO. "
           "Aggiornare all'ultima versione del firmware dell'82T EVO.",
           "このファームウェアバージョンは82T EVOでサポートされていません。"
           "82T EVOのファームウェアを最新バージョンに更新してください。",
           "이 펌웨어 버전은 82T EVO에서 지원되지 않습니다. 82T EVO 펌웨어를 최신 버전으로 업데이트하십시오.",
           "El 82T EVO no admite esta versión de firmware. "
           "Actualice a la última versión del firmware del 82T EVO.",
           "Deze firmwareversie wordt niet ondersteund door de 82T EVO. "
           "Werk bij naar de nieuwste firmwareversie van de 82T EVO.",
           "Эта версия прошивки не поддерживается 82T EVO. Обновите прошивку 82T EVO до последней версии.",
           "82T EVO 不支持此固件版本。请将 82T EVO 固件更新到最新版本。",
           "82T EVO ei tue tätä laiteohjelmistoversiota. Päivitä 82T EVO:n laiteohjelmisto uusimpaan versioon.",
           "Tato verze firmwaru není zařízením 82T EVO podporována. "
           "Aktualizujte firmware 82T EVO na nejnovější verzi.",
           "Ta wersja oprogramowania układowego nie jest obsługiwana przez 82T EVO. "
           "Zaktualizuj oprogramowanie układowe 82T EVO do najnowszej wersji.")

// ---- Product group captions (French to Finnish only) --------------------------------

VL_TEXT_OP_PART(tavk_string_kuvo_product_in, "Kuvo Standard Products", kFrench, 10, "Produit standard Kuvo",
                "Kuvo-Standardprodukte", "Prodotti standard Kuvo", "Kuvo製品", "Kuvo 표준 제품",
                "Productos estándar Kuvo", "Kuvo-standaardproducten", "Стандартные продукты Kuvo", "Kuvo 标准产品",
                "Kuvo-vakiotuotteet")
VL_TEXT_OP_PART(tavk_string_oem_product_in, "Kuvo OEM Products", kFrench, 10, "Produits OEM Kuvo", "Kuvo-OEM-Produkte",
                "Prodotti OEM Kuvo", "Kuvo OEM製品", "Kuvo OEM 제품", "Productos OEM Kuvo", "Kuvo OEM-producten",
                "OEM-продукты Kuvo", "Kuvo OEM 产品", "Kuvo OEM -tuotteet")

// ---- Language sheet ------------------------------------------------------------------

VL_TEXT_OP(tavk_string_language_manager_in, "Manager Software Language", "Langue du gestionnaire",
           "Manager-Software-Sprache", "Lingua Software Manager", "マネージャソフトウェア言語",
           "매니저 소프트웨어 언어", "Idioma Manager Software", "Taal van beheersoftware", "Язык Диспетчера",
           "管理器软件语言", "Hallintaohjelman kieli", "Správce jazyka softwaru", "Język menedżera oprogramowania")
VL_TEXT_OP(stringApplyToFirmwareLanguage, "Apply To Firmware Language", "Appliquer à la langue du micrologiciel",
           "Auf Firmware-Sprache anwenden", "Applica alla lingua del firmware", "ファームウェアの言語に適用",
           "펌웨어 언어에 적용", "Aplicar al idioma del firmware", "Toepassen op firmwaretaal",
           "Применить к языку прошивки", "应用于固件语言", "Käytä laiteohjelmiston kielenä",
           "Použít pro jazyk firmwaru", "Zastosuj do języka oprogramowania układowego")

// ---- Window title ----------------------------------------------------------------------

std::string TavkTexts::tavk_title_in(int, int) { return "VOSTRELIN Bluetooth Device Manager"; }

namespace detail {

// Hands out the list of this part's texts as a read-only view, without copying. The rows are kept
// by hand: a text defined above does not join the list by itself, so a new one needs its own
// VL_REGISTER_OP row, and a renamed or removed one needs its row changed too. The rows follow the
// order of the definitions, which makes the two easy to compare. tavk_title_in has no row; unlike
// the listed operations it takes two ints and returns a new std::string instead of a view of a
// literal.
std::span<const RegisteredText> controllerTextEntries() {
    // Must stay static: the function returns a span, which only points at the array, so an array
    // on the stack would be gone by the time the caller reads it. Being constexpr, the table is
    // built at compile time, so there is no first-call initialization and concurrent callers just
    // read constant data. Texts with a full set of translations and those with a partial one (OK,
    // Version and the two product captions) use the same row macro. For example, Version's ten
    // strings start at Italian, index 3, and so cover 3 to 12, while 1 and 2 get the English word.
    static constexpr RegisteredText entries[] = {
        VL_REGISTER_OP(tavk_string_ok_in),
        VL_REGISTER_OP(tavk_string_cancel_in),
        VL_REGISTER_OP(tavk_string_yes_in),
        VL_REGISTER_OP(tavk_string_no_in),
        VL_REGISTER_OP(tavk_string_update_in),
        VL_REGISTER_OP(tavk_string_back_in),
        VL_REGISTER_OP(tavk_string_next_in),
        VL_REGISTER_OP(tavk_string_new_device_in),
        VL_REGISTER_OP(tavk_string_sendemail_in),
        VL_REGISTER_OP(tavk_string_enable_in),
        VL_REGISTER_OP(tavk_string_disable_in),
        VL_REGISTER_OP(tavk_string_enabled_in),
        VL_REGISTER_OP(tavk_string_disabled_in),
        VL_REGISTER_OP(tavk_string_seconds_in),
        VL_REGISTER_OP(tavk_string_version_in),
        VL_REGISTER_OP(tavk_string_firmware_in),
        VL_REGISTER_OP(tavk_string_date_format_in),
        VL_REGISTER_OP(tavk_string_jog_dial_in),
        VL_REGISTER_OP(tavk_string_phone_button_in),
        VL_REGISTER_OP(tavk_string_center_button_in),
        VL_REGISTER_OP(tavk_string_plus_button_in),
        VL_REGISTER_OP(tavk_string_minus_button_in),
        VL_REGISTER_OP(tavk_string_left_button_in),
        VL_REGISTER_OP(tavk_string_right_button_in),
        VL_REGISTER_OP(tavk_string_ptt_button_in),
        VL_REGISTER_OP(tavk_string_pairing_button_in),
        VL_REGISTER_OP(tavk_string_cannot_open_usb_in),
        VL_REGISTER_OP(tavk_string_firmware_management_mode_in),
        VL_REGISTER_OP(tavk_string_not_recognized_device_in),
        VL_REGISTER_OP(tavk_string_cannot_make_backup_firmware_in),
        VL_REGISTER_OP(tavk_string_try_again_in),
        VL_REGISTER_OP(tavk_string_camera_update_fail_in),
        VL_REGISTER_OP(tavk_string_check_sd_card_in),
        VL_REGISTER_OP(tavk_string_recognized_device_not_selected_in),
        VL_REGISTER_OP(tavk_cannot_update_82tevo),
        VL_REGISTER_OP(tavk_string_kuvo_product_in),
        VL_REGISTER_OP(tavk_string_oem_product_in),
        VL_REGISTER_OP(tavk_string_language_manager_in),
        VL_REGISTER_OP(stringApplyToFirmwareLanguage),
    };
    // The array converts to a span that takes its length from the array type, so adding or
    // removing a row needs no count to be updated here. With the 39 rows above the caller gets a
    // span of size 39. The view stays valid until the program ends, and its elements are const, so
    // callers can keep it but cannot change the table through it.
    return entries;
}

}  // namespace detail
}  // namespace vl
