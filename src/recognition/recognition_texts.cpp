// Texts of the recognition page and its worker.
#include "recognition/recognition_texts.h"

#include "config/install_names.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/setting_labels.h"
#include "core/texts/text_macros.h"
#include "link/hid_link.h"

namespace vl::RecognitionTexts {
namespace {

// Holds the recognition messages, one table per sentence, and builds the finished lines from them.
// The place of a string in its table is its language index, so translations cannot be reordered or
// dropped without shifting the ones after them. Functions returning string_view hand out the table
// text untouched, and placeholders in it are left to the caller; those returning std::string join
// or fill texts through formatText and own the result. The USB recognition code asks for its
// status lines once per language index and stores them in the run. Captions and status patterns
// come from TavkTexts, names of settings from labels.
VL_TEXT_TABLE(
    kStepConnect,
    "1. Power off your product and connect it to your computer using the supplied microUSB\n     cable.\n\n",
    "1. Éteignez votre produit et connectez-le à votre ordinateur avec le câble microUSB\n     fourni.\n\n",
    "1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten\n     microUSB-Kabel mit Ihrem Computer.\n\n",
    "1. Spegnere il prodotto e collegarlo al computer con il cavo microUSB\n     in dotazione.\n\n",
    "1. 製品の電源を切り、付属のmicroUSBケーブルで\n     コンピューターに接続してください。\n\n",
    "1. 제품의 전원을 끄고 제공된 microUSB 케이블로\n     컴퓨터에 연결하십시오.\n\n",
    "1. Apague el producto y conéctelo al ordenador con el cable microUSB\n     suministrado.\n\n",
    "1. Schakel uw product uit en sluit het met de meegeleverde microUSB-kabel\n     aan op uw computer.\n\n",
    "1. Выключите устройство и подключите его к компьютеру с помощью\n     кабеля microUSB из комплекта.\n\n",
    "1. 关闭产品电源，使用随附的 microUSB 数据线\n     将其连接到电脑。\n\n",
    "1. Sammuta tuote ja liitä se tietokoneeseen mukana toimitetulla\n     microUSB-kaapelilla.\n\n",
    "1. Vypněte výrobek a připojte jej k počítači dodaným kabelem\n     microUSB.\n\n",
    "1. Wyłącz produkt i podłącz go do komputera za pomocą dołączonego\n     kabla microUSB.\n\n");

// The step number is part of the text, and so is the blank line at the end that separates this
// step from the next. Adding or removing a step therefore means renumbering the literals here and
// the 3 passed in stringInstructionNormalActivated. The five-second hold applies to the second
// product group only; the first group stays powered off.
VL_TEXT_TABLE(kStepPrepare,
              "2. Follow the instruction below that matches with your VOSTRELIN product.\n"
              " - VK2, VK1M, VK2 Standard: Leave it powered off.\n"
              " - VK46Y, VK1A, VK1S: Hold down the [-] Button for more than 5 seconds.\n\n",
              "2. Suivez l'instruction ci-dessous qui correspond à votre produit VOSTRELIN.\n"
              " - VK2, VK1M, VK2 Standard : laissez-le éteint.\n"
              " - VK46Y, VK1A, VK1S : maintenez le bouton [-] enfoncé plus de 5 secondes.\n\n",
              "2. Befolgen Sie die Anweisung für Ihr VOSTRELIN-Produkt.\n"
              " - VK2, VK1M, VK2 Standard: Lassen Sie es ausgeschaltet.\n"
              " - VK46Y, VK1A, VK1S: Halten Sie die [-]-Taste länger als 5 Sekunden gedrückt.\n\n",
              "2. Seguire l'istruzione qui sotto relativa al proprio prodotto VOSTRELIN.\n"
              " - VK2, VK1M, VK2 Standard: lasciarlo spento.\n"
              " - VK46Y, VK1A, VK1S: tenere premuto il pulsante [-] per più di 5 secondi.\n\n",
              "2. お使いのVOSTRELIN製品に合った以下の手順に従ってください。\n"
              " - VK2、VK1M、VK2 Standard：電源を切ったままにします。\n"
              " - VK46Y、VK1A、VK1S：[-]ボタンを5秒以上押し続けます。\n\n",
              "2. 사용 중인 VOSTRELIN 제품에 맞는 아래 안내를 따르십시오.\n"
              " - VK2, VK1M, VK2 Standard: 전원을 끈 상태로 두십시오.\n"
              " - VK46Y, VK1A, VK1S: [-] 버튼을 5초 이상 누르고 계십시오.\n\n",
              "2. Siga la instrucción de abajo que corresponda a su producto VOSTRELIN.\n"
              " - VK2, VK1M, VK2 Standard: déjelo apagado.\n"
              " - VK46Y, VK1A, VK1S: mantenga pulsado el botón [-] más de 5 segundos.\n\n",
              "2. Volg de aanwijzing hieronder die bij uw VOSTRELIN-product hoort.\n"
              " - VK2, VK1M, VK2 Standard: laat het uitgeschakeld.\n"
              " - VK46Y, VK1A, VK1S: houd de knop [-] langer dan 5 seconden ingedrukt.\n\n",
              "2. Выполните указание ниже для вашего устройства VOSTRELIN.\n"
              " - VK2, VK1M, VK2 Standard: оставьте устройство выключенным.\n"
              " - VK46Y, VK1A, VK1S: удерживайте кнопку [-] дольше 5 секунд.\n\n",
              "2. 请按照下方与您的 VOSTRELIN 产品对应的说明操作。\n"
              " - VK2、VK1M、VK2 Standard：保持关机状态。\n"
              " - VK46Y、VK1A、VK1S：按住 [-] 按钮 5 秒以上。\n\n",
              "2. Noudata alla olevaa VOSTRELIN-tuotettasi koskevaa ohjetta.\n"
              " - VK2, VK1M, VK2 Standard: jätä laite sammutetuksi.\n"
              " - VK46Y, VK1A, VK1S: pidä [-]-painiketta painettuna yli 5 sekuntia.\n\n",
              "2. Postupujte podle pokynu níže, který odpovídá vašemu výrobku VOSTRELIN.\n"
              " - VK2, VK1M, VK2 Standard: nechte jej vypnutý.\n"
              " - VK46Y, VK1A, VK1S: podržte tlačítko [-] déle než 5 sekund.\n\n",
              "2. Postępuj zgodnie z poniższą instrukcją dla swojego produktu VOSTRELIN.\n"
              " - VK2, VK1M, VK2 Standard: pozostaw wyłączony.\n"
              " - VK46Y, VK1A, VK1S: przytrzymaj przycisk [-] dłużej niż 5 sekund.\n\n");

// Each translation keeps %d before %@, the order in which stringInstructionPressNextButtonAt
// passes its values. The number is a placeholder here, unlike in the two steps above, so the
// sentence can close an instruction of another length. There is no line break at the end because
// nothing follows it in stringInstructionNormalActivated.
VL_TEXT_TABLE(kPressNext, "%d. Press the [%@ >] button.", "%d. Appuyez sur le bouton [%@ >].",
              "%d. Klicken Sie auf die Schaltfläche [%@ >].", "%d. Premere il pulsante [%@ >].",
              "%d. [%@ >]ボタンをクリックしてください。", "%d. [%@ >] 버튼을 누르십시오.", "%d. Pulse el botón [%@ >].",
              "%d. Klik op de knop [%@ >].", "%d. Нажмите кнопку [%@ >].", "%d. 请点击 [%@ >] 按钮。",
              "%d. Napsauta [%@ >] -painiketta.", "%d. Klikněte na tlačítko [%@ >].", "%d. Kliknij przycisk [%@ >].");

// The product name stands at a different place from language to language: it opens the Japanese
// and Korean sentences and falls inside the others. It has to be filled in through the
// placeholder, not appended to a fixed beginning.
VL_TEXT_TABLE(kDeviceOtherThan, "A device other than the %@ is recognized. Select the appropriate device.",
              "Un appareil autre que le %@ a été détecté. Sélectionnez l'appareil approprié.",
              "Es wurde ein anderes Gerät als das %@ erkannt. Wählen Sie das passende Gerät aus.",
              "È stato riconosciuto un dispositivo diverso da %@. Selezionare il dispositivo corretto.",
              "%@以外のデバイスが認識されました。正しいデバイスを選択してください。",
              "%@ 이외의 장치가 인식되었습니다. 올바른 장치를 선택하십시오.",
              "Se ha reconocido un dispositivo distinto del %@. Seleccione el dispositivo correcto.",
              "Er is een ander apparaat dan de %@ herkend. Selecteer het juiste apparaat.",
              "Распознано устройство, отличное от %@. Выберите подходящее устройство.",
              "识别到的设备不是 %@。请选择正确的设备。", "Tunnistettiin muu laite kuin %@. Valitse oikea laite.",
              "Bylo rozpoznáno jiné zařízení než %@. Vyberte správné zařízení.",
              "Rozpoznano urządzenie inne niż %@. Wybierz właściwe urządzenie.");

// The translations given here cover indexes 1 to 10, French to Finnish; Czech (11) and Polish (12)
// have none in this table. Each text has the placeholder twice, so a new translation needs both as
// well.
VL_TEXT_TABLE_PART(kRestartingManager, "Restarting %@ may fix this problem.\nWould you like to restart %@?\n", 1, 10,
                   "Redémarrer %@ peut résoudre ce problème.\nVoulez-vous redémarrer %@ ?\n",
                   "Ein Neustart von %@ kann dieses Problem beheben.\nMöchten Sie %@ neu starten?\n",
                   "Riavviare %@ può risolvere il problema.\nRiavviare %@?\n",
                   "%@を再起動すると問題が解決する場合があります。\n%@を再起動しますか？\n",
                   "%@을(를) 다시 시작하면 문제가 해결될 수 있습니다.\n%@을(를) 다시 시작하시겠습니까?\n",
                   "Reiniciar %@ puede solucionar este problema.\n¿Desea reiniciar %@?\n",
                   "Het opnieuw starten van %@ kan dit probleem verhelpen.\nWilt u %@ opnieuw starten?\n",
                   "Перезапуск %@ может устранить эту проблему.\nПерезапустить %@?\n",
                   "重新启动 %@ 可能会解决此问题。\n要重新启动 %@ 吗？\n",
                   "%@:n käynnistäminen uudelleen voi korjata ongelman.\nKäynnistetäänkö %@ uudelleen?\n");

VL_TEXT_TABLE(kNoDeviceSelected, "NO Device Selected", "AUCUN appareil sélectionné", "KEIN Gerät ausgewählt",
              "NESSUN dispositivo selezionato", "デバイスが選択されていません", "선택된 장치 없음",
              "NINGÚN dispositivo seleccionado", "GEEN apparaat geselecteerd", "Устройство НЕ выбрано", "未选择设备",
              "Laitetta EI valittu", "NENÍ vybráno žádné zařízení", "NIE wybrano urządzenia");

// Written without a final full stop, because recognizedStatusLine sets this text into a pattern
// that brings its own punctuation, as its fallback "%@. %@" does.
VL_TEXT_TABLE(kRecognizedSuccessfully, "Device recognized successfully", "Appareil détecté avec succès",
              "Gerät erfolgreich erkannt", "Dispositivo riconosciuto correttamente", "デバイスを正常に認識しました",
              "장치가 인식되었습니다", "Dispositivo reconocido correctamente", "Apparaat herkend",
              "Устройство успешно распознано", "设备识别成功", "Laite tunnistettu", "Zařízení bylo úspěšně rozpoznáno",
              "Urządzenie zostało rozpoznane");

// No full stop at the end: UsbRecognition::codeLines appends a code in brackets, so a run whose
// open reported no unit shows "Device not available [0]".
VL_TEXT_TABLE(kNotAvailable, "Device not available", "Appareil non disponible", "Gerät nicht verfügbar",
              "Dispositivo non disponibile", "デバイスを利用できません", "장치를 사용할 수 없습니다",
              "Dispositivo no disponible", "Apparaat niet beschikbaar", "Устройство недоступно", "设备不可用",
              "Laite ei ole käytettävissä", "Zařízení není k dispozici", "Urządzenie niedostępne");

// Shown with a bracketed code as well, here the USB code of the unit that was being read when the
// link was lost.
VL_TEXT_TABLE(kStoppedResponding, "The device stopped responding", "L'appareil ne répond plus",
              "Das Gerät reagiert nicht mehr", "Il dispositivo non risponde più", "デバイスが応答しなくなりました",
              "장치가 응답하지 않습니다", "El dispositivo ha dejado de responder", "Het apparaat reageert niet meer",
              "Устройство перестало отвечать", "设备已停止响应", "Laite lakkasi vastaamasta",
              "Zařízení přestalo odpovídat", "Urządzenie przestało odpowiadać");

// A whole sentence with its full stop in each language, since the recognised line follows it in
// the same status text.
VL_TEXT_TABLE(kWriteBackIncomplete, "Some settings were not written back; check them on the settings page.",
              "Certains paramètres n'ont pas été réécrits ; vérifiez-les sur la page des paramètres.",
              "Einige Einstellungen wurden nicht zurückgeschrieben; bitte auf der Einstellungsseite prüfen.",
              "Alcune impostazioni non sono state riscritte; controllarle nella pagina delle impostazioni.",
              "一部の設定が書き戻されませんでした。設定ページで確認してください。",
              "일부 설정이 다시 쓰이지 않았습니다. 설정 페이지에서 확인하십시오.",
              "Algunos ajustes no se volvieron a escribir; compruébelos en la página de ajustes.",
              "Sommige instellingen zijn niet teruggeschreven; controleer ze op de instellingenpagina.",
              "Некоторые настройки не записаны обратно; проверьте их на странице настроек.",
              "部分设置未写回，请在设置页面上检查。",
              "Joitakin asetuksia ei kirjoitettu takaisin; tarkista ne asetussivulla.",
              "Některá nastavení nebyla zapsána zpět; zkontrolujte je na stránce nastavení.",
              "Części ustawień nie zapisano z powrotem; sprawdź je na stronie ustawień.");

// Like kRestartingManager, this table has translations for indexes 1 to 10 only. The placeholder
// receives the bare name of a setting, or a key number when the key has no name, so the words
// around it must suit both.
VL_TEXT_TABLE_PART(kCannotRestore, "Cannot restore %@", 1, 10, "Impossible de restaurer %@",
                   "%@ kann nicht wiederhergestellt werden", "Impossibile ripristinare %@", "%@を復旧できません",
                   "%@을(를) 복구할 수 없습니다", "No se puede restaurar %@", "Kan %@ niet herstellen",
                   "Не удалось восстановить %@", "无法还原%@", "Kohdetta %@ ei voi palauttaa");

// A headset the system would not let this user open. Pattern with one "%@":
// the udev rule's file name.
VL_TEXT_TABLE(kNoPermission, "No permission to open the headset: install the udev rule %@",
              "Pas d'autorisation d'ouvrir le casque : installez la règle udev %@",
              "Keine Berechtigung für das Headset: Installieren Sie die udev-Regel %@",
              "Nessun permesso per aprire l'auricolare: installare la regola udev %@",
              "ヘッドセットを開く権限がありません。udevルール %@ をインストールしてください",
              "헤드셋을 열 권한이 없습니다. udev 규칙 %@을(를) 설치하십시오",
              "Sin permiso para abrir el auricular: instale la regla udev %@",
              "Geen toestemming om de headset te openen: installeer de udev-regel %@",
              "Нет прав на открытие гарнитуры: установите правило udev %@", "没有打开耳机的权限：请安装 udev 规则 %@",
              "Ei oikeutta avata kuuloketta: asenna udev-sääntö %@",
              "Chybí oprávnění k otevření headsetu: nainstalujte pravidlo udev %@",
              "Brak uprawnień do otwarcia zestawu: zainstaluj regułę udev %@");

}  // namespace

// The number goes in as text made by decimalText, followed by the localized caption. With n = 3
// and a caption "Next", the English result is "3. Press the [Next >] button."
std::string stringInstructionPressNextButtonAt(int n, int language) {
    return formatText(kPressNext.in(language), {decimalText(n), TavkTexts::tavk_string_next_in(language)});
}

// Steps 1 and 2 already end in a blank line, so the parts are joined without separators. The 3
// continues the numbers written into those two texts.
std::string stringInstructionNormalActivated(int language) {
    std::string text(kStepConnect.in(language));
    text += kStepPrepare.in(language);
    text += stringInstructionPressNextButtonAt(3, language);
    return text;
}

// Returns the pattern with its "%@" still in place; the caller fills it, for example with
// formatText, before showing it.
std::string_view stringMessageDeviceOtherThan(int language) { return kDeviceOtherThan.in(language); }
// The caller must supply the title two times when filling this pattern, once for each "%@".
std::string_view stringMessageRestartingManager(int language) { return kRestartingManager.in(language); }
std::string_view stringNODeviceSelected(int language) { return kNoDeviceSelected.in(language); }
// UsbRecognition::codeLines takes this function and deviceStoppedResponding as plain function
// pointers from int to string_view, so changing the signature of either breaks those calls.
std::string_view deviceNotAvailable(int language) { return kNotAvailable.in(language); }
std::string_view deviceStoppedResponding(int language) { return kStoppedResponding.in(language); }
// Returns an owned string because the rule's file name is filled in here. That also keeps it out
// of codeLines, so failOpen writes it through a lambda and shows no error code after it.
std::string noPermissionToOpen(int language) { return formatText(kNoPermission.in(language), {kUdevRuleFileName}); }
std::string_view writeBackIncomplete(int language) { return kWriteBackIncomplete.in(language); }

// Translates by comparing the link's English text as a whole, with case and punctuation counting.
// An empty or unknown text gives nullopt instead of the English original, and recognizedStatusLine
// then puts an empty string in its place.
std::optional<std::string> tavk_string_for_status_in(std::string_view linkText, int language) {
    // This literal must stay identical to the text the link writes; if either side changes alone,
    // the headset's mode silently drops out of the status line.
    if (linkText == "Firmware management mode")
        return std::string(TavkTexts::tavk_string_firmware_management_mode_in(language));
    // Compared with the link's own constant, so a change of that wording in hid_link.h carries
    // over to this test.
    if (linkText == kBtHidTextRecognized) return std::string(kRecognizedSuccessfully.in(language));
    return std::nullopt;
}

// Looks up the setting's name by key and falls back to the untranslated "PS key" with the decimal
// number. A key without a name, say 700, reads "Cannot restore PS key 700" in English, while
// failRestore logs the same key in hexadecimal as 02BC. The fallback is a local string because the
// view handed to formatText points into it and needs it alive during that call.
std::string tavk_string_cannot_restore_in(int key, int language) {
    const TextTable* name = labels::nameOfKey(key);
    const std::string fallback = "PS key " + decimalText(key);
    return formatText(kCannotRestore.in(language), {name ? name->in(language) : std::string_view(fallback)});
}

// Joins two stages in one line: the success pattern and link text belong to `mode`, the ready text
// to `mode + 1`, so mode 2 reports its success and then announces mode 3. Each of the three
// lookups may find nothing. A missing pattern is replaced by "%@. %@" and a missing text by an
// empty string, so a line is still returned. The pattern takes the link text first and the ready
// text second.
std::string recognizedStatusLine(int mode, int usb, std::string_view linkText, int language) {
    const auto pattern = TavkTexts::tavk_status_success_usb_in(mode, usb, language);
    const auto text = tavk_string_for_status_in(linkText, language);
    const auto ready = TavkTexts::tavk_status_default_usb_in(mode + 1, usb, language);
    return formatText(pattern.value_or("%@. %@"), {text.value_or(""), ready.value_or("")});
}

}  // namespace vl::RecognitionTexts
