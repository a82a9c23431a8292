// Texts of the recognition page and its worker.
#include "recognition/recognition_texts.h"

#include "app/texts/controller_texts.h"
#include "app/texts/format_text.h"
#include "app/texts/text_macros.h"
#include "link/hid_link.h"

namespace vl::RecognitionTexts {
namespace {

VL_TEXT_TABLE(kStepConnect,
              "1. Power off your product and connect it to your Mac using the supplied microUSB\n     cable.\n\n",
              "1. Éteignez votre produit et connectez-le à votre Mac avec le câble microUSB\n     fourni.\n\n",
              "1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten\n     microUSB-Kabel mit Ihrem Mac.\n\n",
              "1. Spegnete il prodotto e collegatelo al Mac con il cavo microUSB\n     in dotazione.\n\n",
              "1. 製品の電源を切り、付属のmicroUSBケーブルで\n     Macに接続してください。\n\n",
              "1. 제품의 전원을 끄고 제공된 microUSB 케이블로\n     Mac에 연결하십시오.\n\n",
              "1. Apague el producto y conéctelo al Mac con el cable microUSB\n     suministrado.\n\n",
              "1. Schakel uw product uit en sluit het met de meegeleverde microUSB-kabel\n     aan op uw Mac.\n\n",
              "1. Выключите устройство и подключите его к компьютеру Mac с помощью\n     кабеля microUSB из комплекта.\n\n",
              "1. 关闭产品电源，使用随附的 microUSB 数据线\n     将其连接到 Mac。\n\n",
              "1. Sammuta tuote ja liitä se Maciin mukana toimitetulla\n     microUSB-kaapelilla.\n\n",
              "1. Vypněte výrobek a připojte jej k počítači Mac dodaným kabelem\n     microUSB.\n\n",
              "1. Wyłącz produkt i podłącz go do komputera Mac za pomocą dołączonego\n     kabla microUSB.\n\n");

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
              "2. Seguite l'istruzione qui sotto relativa al vostro prodotto VOSTRELIN.\n"
              " - VK2, VK1M, VK2 Standard: lasciatelo spento.\n"
              " - VK46Y, VK1A, VK1S: tenete premuto il pulsante [-] per più di 5 secondi.\n\n",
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

VL_TEXT_TABLE(kPressNext, "%d. Press the [%@ >] button.",
              "%d. Appuyez sur le bouton [%@ >].", "%d. Klicken Sie auf die Schaltfläche [%@ >].",
              "%d. Premete il pulsante [%@ >].", "%d. [%@ >]ボタンをクリックしてください。",
              "%d. [%@ >] 버튼을 누르십시오.", "%d. Pulse el botón [%@ >].", "%d. Klik op de knop [%@ >].",
              "%d. Нажмите кнопку [%@ >].", "%d. 请点击 [%@ >] 按钮。", "%d. Napsauta [%@ >] -painiketta.",
              "%d. Klikněte na tlačítko [%@ >].", "%d. Kliknij przycisk [%@ >].");

VL_TEXT_TABLE(kDeviceOtherThan, "A device other than the %@ is recognized. Select the appropriate device.",
              "Un appareil autre que le %@ a été détecté. Sélectionnez l'appareil approprié.",
              "Es wurde ein anderes Gerät als das %@ erkannt. Wählen Sie das passende Gerät aus.",
              "È stato riconosciuto un dispositivo diverso da %@. Selezionate il dispositivo corretto.",
              "%@以外のデバイスが認識されました。正しいデバイスを選択してください。",
              "%@ 이외의 장치가 인식되었습니다. 올바른 장치를 선택하십시오.",
              "Se ha reconocido un dispositivo distinto del %@. Seleccione el dispositivo correcto.",
              "Er is een ander apparaat dan de %@ herkend. Selecteer het juiste apparaat.",
              "Распознано устройство, отличное от %@. Выберите подходящее устройство.",
              "识别到的设备不是 %@。请选择正确的设备。",
              "Tunnistettiin muu laite kuin %@. Valitse oikea laite.",
              "Bylo rozpoznáno jiné zařízení než %@. Vyberte správné zařízení.",
              "Rozpoznano urządzenie inne niż %@. Wybierz właściwe urządzenie.");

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

VL_TEXT_TABLE(kNoDeviceSelected, "NO Device Selected",
              "AUCUN appareil sélectionné", "KEIN Gerät ausgewählt", "NESSUN dispositivo selezionato",
              "デバイスが選択されていません", "선택된 장치 없음", "NINGÚN dispositivo seleccionado",
              "GEEN apparaat geselecteerd", "Устройство НЕ выбрано", "未选择设备", "Laitetta EI valittu",
              "NENÍ vybráno žádné zařízení", "NIE wybrano urządzenia");

VL_TEXT_TABLE(kRecognizedSuccessfully, "Device recognized successfully",
              "Appareil détecté avec succès", "Gerät erfolgreich erkannt", "Dispositivo riconosciuto correttamente",
              "デバイスを正常に認識しました", "장치가 인식되었습니다", "Dispositivo reconocido correctamente",
              "Apparaat herkend", "Устройство успешно распознано", "设备识别成功", "Laite tunnistettu",
              "Zařízení bylo úspěšně rozpoznáno", "Urządzenie zostało rozpoznane");

VL_TEXT_TABLE(kNotAvailable, "Device not available",
              "Appareil non disponible", "Gerät nicht verfügbar", "Dispositivo non disponibile",
              "デバイスが見つかりません", "장치를 찾을 수 없습니다", "Dispositivo no disponible",
              "Apparaat niet beschikbaar", "Устройство недоступно", "设备不可用", "Laite ei ole käytettävissä",
              "Zařízení není k dispozici", "Urządzenie niedostępne");

VL_TEXT_TABLE(kStoppedResponding, "The device stopped responding",
              "L'appareil ne répond plus", "Das Gerät reagiert nicht mehr", "Il dispositivo non risponde più",
              "デバイスが応答しなくなりました", "장치가 응답하지 않습니다", "El dispositivo ha dejado de responder",
              "Het apparaat reageert niet meer", "Устройство перестало отвечать", "设备已停止响应",
              "Laite lakkasi vastaamasta", "Zařízení přestalo odpovídat", "Urządzenie przestało odpowiadać");

VL_TEXT_TABLE_PART(kCannotRestore, "Cannot restore %@", 1, 10,
                   "Impossible de restaurer %@", "%@ kann nicht wiederhergestellt werden",
                   "Impossibile ripristinare %@", "%@を復元できません", "%@을(를) 복원할 수 없습니다",
                   "No se puede restaurar %@", "Kan %@ niet herstellen", "Не удалось восстановить %@",
                   "无法恢复%@", "Kohdetta %@ ei voi palauttaa");

// Names of the settings a CSR headset keeps in the persistent-store keys the
// write-back writes.
VL_TEXT_TABLE(kKeyEdr, "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR");
VL_TEXT_TABLE(kKeyDeviceSetting, "Device Setting",
              "Paramètres de l'appareil", "Geräteeinstellung", "Impostazioni dispositivo", "デバイス設定",
              "장치 설정", "Configuración del dispositivo", "Apparaatinstelling", "Настройки устройства",
              "设备设置", "Laiteasetukset", "Nastavení zařízení", "Ustawienia urządzenia");
VL_TEXT_TABLE(kKeyVoxIntercom, "VOX Intercom",
              "VOX interphone", "VOX-Intercom", "VOX interfono", "VOXインターコム", "VOX 인터컴",
              "VOX intercomunicador", "VOX-intercom", "VOX интерком", "VOX 对讲", "VOX-sisäpuhelin",
              "VOX interkom", "VOX interkom");
VL_TEXT_TABLE(kKeyVoxPhone, "VOX Phone",
              "VOX téléphone", "VOX-Telefon", "VOX telefono", "VOX電話", "VOX 전화", "VOX teléfono",
              "VOX-telefoon", "VOX телефон", "VOX 电话", "VOX-puhelin", "VOX telefon", "VOX telefon");
VL_TEXT_TABLE(kKeyFmRadioSetting, "FM Radio Setting",
              "Réglages radio FM", "UKW-Radio-Einstellung", "Impostazioni radio FM", "FMラジオ設定",
              "FM 라디오 설정", "Configuración de radio FM", "FM-radio-instelling", "Настройки FM-радио",
              "FM 收音机设置", "FM-radion asetukset", "Nastavení rádia FM", "Ustawienia radia FM");
VL_TEXT_TABLE(kKeyAudioChannelTimeout, "Audio Channel Timeout",
              "Délai d'expiration du canal audio", "Zeitlimit Audiokanal", "Timeout canale audio",
              "オーディオチャンネルタイムアウト", "오디오 채널 시간 초과", "Tiempo de espera del canal de audio",
              "Time-out audiokanaal", "Тайм-аут аудиоканала", "音频通道超时", "Äänikanavan aikakatkaisu",
              "Časový limit zvukového kanálu", "Limit czasu kanału audio");
VL_TEXT_TABLE(kKeyRadioTransmitGain, "Radio Transmit Gain",
              "Gain d'émission radio", "Funk-Sendeverstärkung", "Guadagno di trasmissione radio", "無線送信ゲイン",
              "무선 송신 게인", "Ganancia de transmisión de radio", "Zendversterking radio",
              "Усиление радиопередачи", "无线发射增益", "Radiolähetyksen vahvistus", "Zisk rádiového vysílání",
              "Wzmocnienie nadawania radiowego");

const TextTable* settingNameOfKey(int key) {
    switch (key) {
    case 239: return &kKeyEdr;
    case 654: return &kKeyDeviceSetting;
    case 664: return &kKeyVoxIntercom;
    case 665: return &kKeyVoxPhone;
    case 671: return &kKeyFmRadioSetting;
    case 682: return &kKeyAudioChannelTimeout;
    case 684: return &kKeyRadioTransmitGain;
    default: return nullptr;
    }
}

}  // namespace

std::string stringInstructionPressNextButtonAt(int n, int language) {
    return formatText(kPressNext.in(language), {decimalText(n), TavkTexts::tavk_string_next_in(language)});
}

std::string stringInstructionNormalActivated(int language) {
    std::string text(kStepConnect.in(language));
    text += kStepPrepare.in(language);
    text += stringInstructionPressNextButtonAt(3, language);
    return text;
}

std::string_view stringMessageDeviceOtherThan(int language) { return kDeviceOtherThan.in(language); }
std::string_view stringMessageRestartingManager(int language) { return kRestartingManager.in(language); }
std::string_view stringNODeviceSelected(int language) { return kNoDeviceSelected.in(language); }
std::string_view deviceNotAvailable(int language) { return kNotAvailable.in(language); }
std::string_view deviceStoppedResponding(int language) { return kStoppedResponding.in(language); }

std::optional<std::string> tavk_string_for_status_in(std::string_view linkText, int language) {
    if (linkText == "Firmware management mode")
        return std::string(TavkTexts::tavk_string_firmware_management_mode_in(language));
    if (linkText == kBtHidTextRecognized) return std::string(kRecognizedSuccessfully.in(language));
    return std::nullopt;
}

std::string tavk_string_cannot_restore_in(int key, int language) {
    const TextTable* name = settingNameOfKey(key);
    const std::string fallback = "PS key " + decimalText(key);
    return formatText(kCannotRestore.in(language), {name ? name->in(language) : std::string_view(fallback)});
}

std::string recognizedStatusLine(int mode, int usb, std::string_view linkText, int language) {
    const auto pattern = TavkTexts::tavk_status_success_usb_in(mode, usb, language);
    const auto text = tavk_string_for_status_in(linkText, language);
    const auto ready = TavkTexts::tavk_status_default_usb_in(mode + 1, usb, language);
    return formatText(pattern.value_or("%@. %@"), {text.value_or(""), ready.value_or("")});
}

}  // namespace vl::RecognitionTexts
