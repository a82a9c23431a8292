// Texts of the recognition page for the activation and recovery roads.
#include "recognition/recognition_texts.h"

#include <cstdint>
#include <span>

#include "config/site_settings.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "core/texts/text_macros.h"

namespace vl::RecognitionTexts {
namespace {

// Supplies the messages and numbered instructions for activating a device and starting it for
// recovery, in the language passed as a number. The tables in the unnamed namespace hold the fixed
// wording; the functions after them pick a text with in(language) and either return it as it
// stands or join several pieces into one string. For recovery, a device code first selects a row
// of kRecoveryRows, and that row decides how step 2 reads. Some results still contain a %@ that
// has to be filled before display. The functions store nothing between calls, though two of them
// read the site settings.
VL_TEXT_TABLE_PART(kMacWillRestart, "The computer will restart automatically on activation.", 1, 10,
                   "L'ordinateur redémarrera automatiquement lors de l'activation.",
                   "Der Computer wird bei der Aktivierung automatisch neu gestartet.",
                   "Il computer verrà riavviato automaticamente durante l'attivazione.",
                   "アクティベーション時にコンピューターが自動的に再起動します。",
                   "활성화 시 컴퓨터가 자동으로 다시 시작됩니다.",
                   "El ordenador se reiniciará automáticamente durante la activación.",
                   "De computer wordt bij de activering automatisch opnieuw opgestart.",
                   "При активации компьютер автоматически перезагрузится.", "激活时电脑将自动重新启动。",
                   "Tietokone käynnistyy automaattisesti uudelleen aktivoinnin yhteydessä.");

// The tables share one order of translations: French, German, Italian, Japanese, Korean, Spanish,
// Dutch, Russian, Chinese, Finnish, and in the full tables then Czech and Polish. Nothing beside a
// string names its language, only its position does, so swapping two strings gives both languages
// the wrong wording.
VL_TEXT_TABLE_PART(kCannotActivateDevice, "Cannot activate device", 1, 10, "Impossible d'activer l'appareil",
                   "Gerät kann nicht aktiviert werden", "Impossibile attivare il dispositivo",
                   "デバイスをアクティベートできません", "장치를 활성화할 수 없습니다",
                   "No se puede activar el dispositivo", "Kan apparaat niet activeren",
                   "Не удалось активировать устройство", "无法激活设备", "Laitetta ei voi aktivoida");

// The pair 1, 10 stands before ten translations, as here, and 1, 9 before nine in the two shorter
// tables further down. Keep the upper number and the number of strings in step when a translation
// is added or dropped.
VL_TEXT_TABLE_PART(kDeviceActivated, "Device activated", 1, 10, "Appareil activé", "Gerät aktiviert",
                   "Dispositivo attivato", "デバイスをアクティベートしました", "장치가 활성화되었습니다",
                   "Dispositivo activado", "Apparaat geactiveerd", "Устройство активировано", "设备已激活",
                   "Laite aktivoitu");

// Closing sub-step of each product group in the activated-device instruction. The two leading
// spaces line it up with the "  1)" and "  2)" lines of the group texts, and the blank line at its
// end separates one group from the next. The number comes before the button label in every
// translation, which matches the order of the arguments in stringInstructionPressNextButtonAtWZR.
VL_TEXT_TABLE(kPressNextWZR, "  %d) Press the [%@ >] button.\n\n", "  %d) Appuyez sur le bouton [%@ >].\n\n",
              "  %d) Klicken Sie auf die Schaltfläche [%@ >].\n\n", "  %d) Premere il pulsante [%@ >].\n\n",
              "  %d) [%@ >]ボタンをクリックしてください。\n\n", "  %d) [%@ >] 버튼을 누르십시오.\n\n",
              "  %d) Pulse el botón [%@ >].\n\n", "  %d) Klik op de knop [%@ >].\n\n",
              "  %d) Нажмите кнопку [%@ >].\n\n", "  %d) 请点击 [%@ >] 按钮。\n\n",
              "  %d) Napsauta [%@ >] -painiketta.\n\n", "  %d) Klikněte na tlačítko [%@ >].\n\n",
              "  %d) Kliknij przycisk [%@ >].\n\n");

// Step 1 of the recovery instruction, with one %@ for the product name. The spaces after the inner
// line break indent the continuation under the step. Korean writes both forms of the particle
// after the name, because the right one depends on the last sound of a name that is filled in
// later.
VL_TEXT_TABLE_PART(kRecoverConnect,
                   "1. Confirm the connection between the computer and %@\n    with the USB cable.\n\n", 1, 10,
                   "1. Vérifiez que le %@ est bien connecté à l'ordinateur\n    avec le câble USB.\n\n",
                   "1. Prüfen Sie, ob das %@ mit dem USB-Kabel\n    an den Computer angeschlossen ist.\n\n",
                   "1. Verificare il collegamento tra il computer e %@\n    con il cavo USB.\n\n",
                   "1. USBケーブルでコンピューターと%@が\n    接続されていることを確認してください。\n\n",
                   "1. USB 케이블로 컴퓨터와 %@이(가)\n    연결되어 있는지 확인하십시오.\n\n",
                   "1. Compruebe la conexión entre el ordenador y el %@\n    con el cable USB.\n\n",
                   "1. Controleer of de %@ met de USB-kabel\n    op de computer is aangesloten.\n\n",
                   "1. Проверьте подключение %@ к компьютеру\n    с помощью кабеля USB.\n\n",
                   "1. 请确认 %@ 已通过 USB 数据线\n    连接到电脑。\n\n",
                   "1. Varmista, että %@ on liitetty tietokoneeseen\n    USB-kaapelilla.\n\n");

// Step 2 for products whose recovery start takes two controls. The two placeholders look alike, so
// only their order tells them apart: the first takes RecoveryControls::first and the second
// RecoveryControls::second. A translation that needs the controls the other way round would still
// show them in this order.
VL_TEXT_TABLE_PART(kRecoverPressTwo, "2. Press the %@ and %@ simultaneously.\n\n", 1, 10,
                   "2. Appuyez simultanément sur %@ et %@.\n\n", "2. Drücken Sie gleichzeitig %@ und %@.\n\n",
                   "2. Premere contemporaneamente %@ e %@.\n\n", "2. %@と%@を同時に押してください。\n\n",
                   "2. %@과(와) %@을(를) 동시에 누르십시오.\n\n", "2. Pulse a la vez %@ y %@.\n\n",
                   "2. Druk tegelijkertijd op %@ en %@.\n\n", "2. Одновременно нажмите %@ и %@.\n\n",
                   "2. 同时按下%@和%@。\n\n", "2. Paina samanaikaisesti %@ ja %@.\n\n");

// The other form of step 2, for a product that only has to be switched on. It carries the same
// number as kRecoverPressTwo because one of the two is used, never both, so the step after it is
// number 3 either way.
VL_TEXT_TABLE_PART(kRecoverPowerOn, "2. Power on %@.\n\n", 1, 10, "2. Allumez le %@.\n\n",
                   "2. Schalten Sie das %@ ein.\n\n", "2. Accendere %@.\n\n", "2. %@の電源を入れてください。\n\n",
                   "2. %@의 전원을 켜십시오.\n\n", "2. Encienda el %@.\n\n", "2. Schakel de %@ in.\n\n",
                   "2. Включите %@.\n\n", "2. 打开 %@ 的电源。\n\n", "2. Kytke %@ päälle.\n\n");

// Has no placeholder and is appended without going through formatText. If a %@ were added here,
// stringInstructionNormalActivation would have to format this piece like the two that follow it.
VL_TEXT_TABLE_PART(kActivationDisconnect, "1. Disconnect all Bluetooth devices from the computer.\n\n", 1, 10,
                   "1. Déconnectez tous les appareils Bluetooth de l'ordinateur.\n\n",
                   "1. Trennen Sie alle Bluetooth-Geräte vom Computer.\n\n",
                   "1. Scollegare tutti i dispositivi Bluetooth dal computer.\n\n",
                   "1. コンピューターからすべてのBluetoothデバイスの接続を解除してください。\n\n",
                   "1. 컴퓨터에서 모든 Bluetooth 장치의 연결을 해제하십시오.\n\n",
                   "1. Desconecte todos los dispositivos Bluetooth del ordenador.\n\n",
                   "1. Verbreek de verbinding van alle Bluetooth-apparaten met de computer.\n\n",
                   "1. Отключите от компьютера все устройства Bluetooth.\n\n", "1. 断开电脑与所有蓝牙设备的连接。\n\n",
                   "1. Katkaise kaikkien Bluetooth-laitteiden yhteys tietokoneeseen.\n\n");

// The %@ takes kBrandWord, not the name of a single product, since the activation instruction is
// written without knowing which device is meant.
VL_TEXT_TABLE_PART(
    kActivationPowerOff, "2. Power off your %@ product and connect it with PC \n    by the USB cable.\n\n", 1, 10,
    "2. Éteignez votre produit %@ et connectez-le à l'ordinateur\n    avec le câble USB.\n\n",
    "2. Schalten Sie Ihr %@-Produkt aus und verbinden Sie es\n    mit dem USB-Kabel mit dem Computer.\n\n",
    "2. Spegnere il prodotto %@ e collegarlo al computer\n    con il cavo USB.\n\n",
    "2. %@製品の電源を切り、USBケーブルで\n    コンピューターに接続してください。\n\n",
    "2. %@ 제품의 전원을 끄고 USB 케이블로\n    컴퓨터에 연결하십시오.\n\n",
    "2. Apague su producto %@ y conéctelo al ordenador\n    con el cable USB.\n\n",
    "2. Schakel uw %@-product uit en sluit het met de USB-kabel\n    aan op de computer.\n\n",
    "2. Выключите устройство %@ и подключите его к компьютеру\n    кабелем USB.\n\n",
    "2. 关闭 %@ 产品的电源，并使用 USB 数据线\n    将其连接到电脑。\n\n",
    "2. Sammuta %@-tuote ja liitä se tietokoneeseen\n    USB-kaapelilla.\n\n");

// Ends in four line breaks where the earlier steps have two, so three empty lines separate this
// step from the "press the button" step that stringInstructionNormalActivation appends as number
// 4.
VL_TEXT_TABLE_PART(kActivationPowerOn, "3. Power on your %@ product.\n\n\n\n", 1, 10,
                   "3. Allumez votre produit %@.\n\n\n\n", "3. Schalten Sie Ihr %@-Produkt ein.\n\n\n\n",
                   "3. Accendere il prodotto %@.\n\n\n\n", "3. %@製品の電源を入れてください。\n\n\n\n",
                   "3. %@ 제품의 전원을 켜십시오.\n\n\n\n", "3. Encienda su producto %@.\n\n\n\n",
                   "3. Schakel uw %@-product in.\n\n\n\n", "3. Включите устройство %@.\n\n\n\n",
                   "3. 打开 %@ 产品的电源。\n\n\n\n", "3. Kytke %@-tuote päälle.\n\n\n\n");

// First of three product groups that stringInstructionNormalActivatedWZR joins. Its text carries
// the group number and sub-steps 1 and 2, and ends in a single line break so that sub-step 3 from
// kPressNextWZR follows directly. Adding a sub-step here means changing the shared number 3 there,
// and therefore the other two groups as well.
VL_TEXT_TABLE(
    kWzrGroup82N,
    "1. 82N\n  1) Power off your product and connect it to your computer using the supplied microUSB cable.\n"
    "  2) Leave it powered off.\n",
    "1. 82N\n  1) Éteignez votre produit et connectez-le à votre ordinateur avec le câble microUSB fourni.\n"
    "  2) Laissez-le éteint.\n",
    "1. 82N\n  1) Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten microUSB-Kabel mit Ihrem Computer.\n"
    "  2) Lassen Sie es ausgeschaltet.\n",
    "1. 82N\n  1) Spegnere il prodotto e collegarlo al computer con il cavo microUSB in dotazione.\n"
    "  2) Lasciarlo spento.\n",
    "1. 82N\n  1) 製品の電源を切り、付属のmicroUSBケーブルでコンピューターに接続してください。\n"
    "  2) 電源を切ったままにします。\n",
    "1. 82N\n  1) 제품의 전원을 끄고 제공된 microUSB 케이블로 컴퓨터에 연결하십시오.\n"
    "  2) 전원을 끈 상태로 두십시오.\n",
    "1. 82N\n  1) Apague el producto y conéctelo al ordenador con el cable microUSB suministrado.\n"
    "  2) Déjelo apagado.\n",
    "1. 82N\n  1) Schakel uw product uit en sluit het met de meegeleverde microUSB-kabel aan op uw computer.\n"
    "  2) Laat het uitgeschakeld.\n",
    "1. 82N\n  1) Выключите устройство и подключите его к компьютеру с помощью кабеля microUSB из комплекта.\n"
    "  2) Оставьте его выключенным.\n",
    "1. 82N\n  1) 关闭产品电源，使用随附的 microUSB 数据线将其连接到电脑。\n"
    "  2) 保持关机状态。\n",
    "1. 82N\n  1) Sammuta tuote ja liitä se tietokoneeseen mukana toimitetulla microUSB-kaapelilla.\n"
    "  2) Jätä laite sammutetuksi.\n",
    "1. 82N\n  1) Vypněte výrobek a připojte jej k počítači dodaným kabelem microUSB.\n"
    "  2) Nechte jej vypnutý.\n",
    "1. 82N\n  1) Wyłącz produkt i podłącz go do komputera za pomocą dołączonego kabla microUSB.\n"
    "  2) Pozostaw go wyłączony.\n");

// Differs from the first group in the state of the product: it is connected while switched on and
// then turns itself off, whereas the first group is connected switched off and stays off. The
// cable is the same microUSB one.
VL_TEXT_TABLE(
    kWzrGroup46N,
    "2. 46N\n  1) Power on your product and connect it to your computer using the supplied microUSB cable.\n"
    "  2) It turns off automatically.\n",
    "2. 46N\n  1) Allumez votre produit et connectez-le à votre ordinateur avec le câble microUSB fourni.\n"
    "  2) Il s'éteint automatiquement.\n",
    "2. 46N\n  1) Schalten Sie Ihr Produkt ein und verbinden Sie es mit dem mitgelieferten microUSB-Kabel mit Ihrem Computer.\n"
    "  2) Es schaltet sich automatisch aus.\n",
    "2. 46N\n  1) Accendere il prodotto e collegarlo al computer con il cavo microUSB in dotazione.\n"
    "  2) Si spegne automaticamente.\n",
    "2. 46N\n  1) 製品の電源を入れ、付属のmicroUSBケーブルでコンピューターに接続してください。\n"
    "  2) 自動的に電源が切れます。\n",
    "2. 46N\n  1) 제품의 전원을 켜고 제공된 microUSB 케이블로 컴퓨터에 연결하십시오.\n"
    "  2) 전원이 자동으로 꺼집니다.\n",
    "2. 46N\n  1) Encienda el producto y conéctelo al ordenador con el cable microUSB suministrado.\n"
    "  2) Se apaga automáticamente.\n",
    "2. 46N\n  1) Schakel uw product in en sluit het met de meegeleverde microUSB-kabel aan op uw computer.\n"
    "  2) Het schakelt automatisch uit.\n",
    "2. 46N\n  1) Включите устройство и подключите его к компьютеру с помощью кабеля microUSB из комплекта.\n"
    "  2) Оно выключится автоматически.\n",
    "2. 46N\n  1) 打开产品电源，使用随附的 microUSB 数据线将其连接到电脑。\n"
    "  2) 产品会自动关机。\n",
    "2. 46N\n  1) Kytke tuote päälle ja liitä se tietokoneeseen mukana toimitetulla microUSB-kaapelilla.\n"
    "  2) Laite sammuu automaattisesti.\n",
    "2. 46N\n  1) Zapněte výrobek a připojte jej k počítači dodaným kabelem microUSB.\n"
    "  2) Vypne se automaticky.\n",
    "2. 46N\n  1) Włącz produkt i podłącz go do komputera za pomocą dołączonego kabla microUSB.\n"
    "  2) Wyłączy się automatycznie.\n");

// Connected switched off like the first group, but expected to turn off by itself like the second,
// and with a cable called USB instead of microUSB. The differences are easy to lose when one group
// is edited by copying another.
VL_TEXT_TABLE(
    kWzrGroupOthers,
    "3. 74N/83N/47N/BENTRIX\n  1) Power off your product and connect it to your computer using the supplied USB cable.\n"
    "  2) It turns off automatically.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) Éteignez votre produit et connectez-le à votre ordinateur avec le câble USB fourni.\n"
    "  2) Il s'éteint automatiquement.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten USB-Kabel mit Ihrem Computer.\n"
    "  2) Es schaltet sich automatisch aus.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) Spegnere il prodotto e collegarlo al computer con il cavo USB in dotazione.\n"
    "  2) Si spegne automaticamente.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) 製品の電源を切り、付属のUSBケーブルでコンピューターに接続してください。\n"
    "  2) 自動的に電源が切れます。\n",
    "3. 74N/83N/47N/BENTRIX\n  1) 제품의 전원을 끄고 제공된 USB 케이블로 컴퓨터에 연결하십시오.\n"
    "  2) 전원이 자동으로 꺼집니다.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) Apague el producto y conéctelo al ordenador con el cable USB suministrado.\n"
    "  2) Se apaga automáticamente.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) Schakel uw product uit en sluit het met de meegeleverde USB-kabel aan op uw computer.\n"
    "  2) Het schakelt automatisch uit.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) Выключите устройство и подключите его к компьютеру с помощью кабеля USB из комплекта.\n"
    "  2) Оно выключится автоматически.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) 关闭产品电源，使用随附的 USB 数据线将其连接到电脑。\n"
    "  2) 产品会自动关机。\n",
    "3. 74N/83N/47N/BENTRIX\n  1) Sammuta tuote ja liitä se tietokoneeseen mukana toimitetulla USB-kaapelilla.\n"
    "  2) Laite sammuu automaattisesti.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) Vypněte výrobek a připojte jej k počítači dodaným kabelem USB.\n"
    "  2) Vypne se automaticky.\n",
    "3. 74N/83N/47N/BENTRIX\n  1) Wyłącz produkt i podłącz go do komputera za pomocą dołączonego kabla USB.\n"
    "  2) Wyłączy się automatycznie.\n");

// First half of a sentence whose middle is a web address added by the code. Most translations end
// with a verb such as "visit" and a space, so the address can follow at once. Japanese and Korean
// put the verb after the address, so their lead ends with a finished sentence and the request
// itself is in kOtherManagerTail.
VL_TEXT_TABLE(
    kOtherManagerLead,
    "Warning! \nKuvo recommends using the [Kettrel Audio Device Manager] from [Yorvane-Quillet] to update the "
    "firmware or configure this recognized device. Please visit ",
    "Attention ! \nKuvo recommande d'utiliser le [Kettrel Audio Device Manager] de [Yorvane-Quillet] pour mettre "
    "à jour le micrologiciel ou configurer l'appareil détecté. Rendez-vous sur ",
    "Warnung! \nKuvo empfiehlt, die Firmware dieses erkannten Geräts mit dem [Kettrel Audio Device Manager] von "
    "[Yorvane-Quillet] zu aktualisieren oder das Gerät damit zu konfigurieren. Besuchen Sie ",
    "Attenzione! \nKuvo consiglia di usare il [Kettrel Audio Device Manager] di [Yorvane-Quillet] per aggiornare "
    "il firmware o configurare il dispositivo riconosciuto. Visitare ",
    "警告！\nこのデバイスのファームウェア更新や設定には、[Yorvane-Quillet]の[Kettrel Audio Device Manager]の"
    "使用をKuvoは推奨します。",
    "경고! \n인식된 이 장치의 펌웨어를 업데이트하거나 설정하려면 [Yorvane-Quillet]의 [Kettrel Audio Device "
    "Manager]를 사용할 것을 Kuvo는 권장합니다. ",
    "¡Advertencia! \nKuvo recomienda usar el [Kettrel Audio Device Manager] de [Yorvane-Quillet] para actualizar "
    "el firmware o configurar el dispositivo reconocido. Visite ",
    "Waarschuwing! \nKuvo raadt aan de [Kettrel Audio Device Manager] van [Yorvane-Quillet] te gebruiken om de "
    "firmware van het herkende apparaat bij te werken of het apparaat in te stellen. Ga naar ",
    "Внимание! \nДля обновления прошивки и настройки распознанного устройства Kuvo рекомендует "
    "использовать [Kettrel Audio Device Manager] от [Yorvane-Quillet]. Посетите ",
    "警告！\nKuvo 建议使用 [Yorvane-Quillet] 的 [Kettrel Audio Device Manager] 来更新固件或设置所识别的设备。请访问 ",
    "Varoitus! \nKuvo suosittelee käyttämään [Yorvane-Quillet]in [Kettrel Audio Device Manager] -ohjelmaa "
    "tunnistetun laitteen laiteohjelmiston päivittämiseen tai asetusten tekemiseen. Käy osoitteessa ",
    "Upozornění! \nKuvo doporučuje k aktualizaci firmwaru nebo nastavení rozpoznaného zařízení použít "
    "[Kettrel Audio Device Manager] od [Yorvane-Quillet]. Navštivte ",
    "Uwaga! \nKuvo zaleca aktualizację oprogramowania układowego lub konfigurację rozpoznanego urządzenia za "
    "pomocą programu [Kettrel Audio Device Manager] firmy [Yorvane-Quillet]. Odwiedź ");

// Second half of the sentence, starting right after the address. The leading character is part of
// the grammar: a space in most languages, a comma in German, Russian and Polish. Trimming it would
// run the address into the words. Lead and tail of one language have to be changed together, as
// neither reads as a sentence alone.
VL_TEXT_TABLE(kOtherManagerTail, " to download the [Kettrel Audio Device Manager] for your computer.",
              " pour télécharger le [Kettrel Audio Device Manager] pour votre ordinateur.",
              ", um den [Kettrel Audio Device Manager] für Ihren Computer herunterzuladen.",
              " per scaricare il [Kettrel Audio Device Manager] per il proprio computer.",
              " にアクセスして、お使いのコンピューター用の[Kettrel Audio Device Manager]をダウンロードしてください。",
              " 에서 컴퓨터용 [Kettrel Audio Device Manager]를 다운로드하십시오.",
              " para descargar el [Kettrel Audio Device Manager] para su ordenador.",
              " om de [Kettrel Audio Device Manager] voor uw computer te downloaden.",
              ", чтобы скачать [Kettrel Audio Device Manager] для вашего компьютера.",
              " 下载适用于您电脑的 [Kettrel Audio Device Manager]。",
              " ja lataa [Kettrel Audio Device Manager] tietokoneellesi.",
              " a stáhněte si [Kettrel Audio Device Manager] pro svůj počítač.",
              ", aby pobrać program [Kettrel Audio Device Manager] na swój komputer.");

// The %@ stands at the start of the second line, for whatever is about to restart. It is not
// filled in this namespace's accessor, so the text leaves here as a pattern.
VL_TEXT_TABLE_PART(kActivatedManagerRestart,
                   "Device has successfully been activated upon recognition.\n%@ will restart.\n", 1, 10,
                   "L'appareil a été activé lors de la détection.\n%@ va redémarrer.\n",
                   "Das Gerät wurde bei der Erkennung erfolgreich aktiviert.\n%@ wird neu gestartet.\n",
                   "Il dispositivo è stato attivato durante il riconoscimento.\n%@ verrà riavviato.\n",
                   "認識時にデバイスのアクティベーションが完了しました。\n%@を再起動します。\n",
                   "인식 중에 장치가 활성화되었습니다.\n%@이(가) 다시 시작됩니다.\n",
                   "El dispositivo se ha activado correctamente al reconocerlo.\n%@ se reiniciará.\n",
                   "Het apparaat is bij de herkenning geactiveerd.\n%@ wordt opnieuw gestart.\n",
                   "Устройство успешно активировано при распознавании.\n%@ будет перезапущен.\n",
                   "识别时已成功激活设备。\n%@ 将重新启动。\n",
                   "Laite aktivoitiin tunnistuksen yhteydessä.\n%@ käynnistyy uudelleen.\n");

// The %@ sits alone between two blank lines, which leaves room for a whole instruction of several
// lines instead of a single word. The instruction is put in by whoever formats the text. This
// table lists nine translations and ends with Chinese, so Finnish, Czech and Polish have no string
// of their own here.
VL_TEXT_TABLE_PART(
    kActivatedFollowInstruction,
    "Device has successfully been activated upon recognition.\nFollow the instructions to recognize the "
    "device again.\n\n%@\n\nBecause it takes time for the computer to recognize an activated device, device may "
    "not be recognized at this time. Try again in case of failure.",
    1, 9,
    "L'appareil a été activé lors de la détection.\nSuivez les instructions pour détecter à nouveau "
    "l'appareil.\n\n%@\n\nL'ordinateur met un certain temps à reconnaître un appareil activé : il se peut que "
    "l'appareil ne soit pas détecté cette fois-ci. En cas d'échec, réessayez.",
    "Das Gerät wurde bei der Erkennung erfolgreich aktiviert.\nBefolgen Sie die Anweisungen, um das Gerät "
    "erneut erkennen zu lassen.\n\n%@\n\nDa der Computer etwas Zeit braucht, um ein aktiviertes Gerät zu "
    "erkennen, wird das Gerät möglicherweise jetzt noch nicht erkannt. Versuchen Sie es in diesem Fall "
    "erneut.",
    "Il dispositivo è stato attivato durante il riconoscimento.\nSeguire le istruzioni per riconoscere di "
    "nuovo il dispositivo.\n\n%@\n\nPoiché il computer impiega un po' di tempo a riconoscere un "
    "dispositivo attivato, il dispositivo potrebbe non essere riconosciuto subito. In caso di errore, "
    "riprovare.",
    "認識時にデバイスのアクティベーションが完了しました。\n以下の手順に従って、もう一度デバイスを認識させて"
    "ください。\n\n%@\n\nコンピューターがアクティベートされたデバイスを認識するまでには時間がかかるため、今回は認識"
    "されない場合があります。失敗した場合はもう一度お試しください。",
    "인식 중에 장치가 활성화되었습니다.\n안내에 따라 장치를 다시 인식하십시오.\n\n%@\n\n컴퓨터가 활성화된 "
    "장치를 인식하는 데 시간이 걸리므로 지금은 장치가 인식되지 않을 수 있습니다. 실패하면 다시 "
    "시도하십시오.",
    "El dispositivo se ha activado correctamente al reconocerlo.\nSiga las instrucciones para volver a "
    "reconocer el dispositivo.\n\n%@\n\nComo el ordenador tarda un tiempo en reconocer un dispositivo activado, "
    "es posible que ahora no se reconozca. Si falla, vuelva a intentarlo.",
    "Het apparaat is bij de herkenning geactiveerd.\nVolg de aanwijzingen om het apparaat opnieuw te laten "
    "herkennen.\n\n%@\n\nOmdat het even duurt voordat de computer een geactiveerd apparaat herkent, wordt het "
    "apparaat nu mogelijk nog niet herkend. Probeer het opnieuw als het mislukt.",
    "Устройство успешно активировано при распознавании.\nВыполните указания, чтобы распознать устройство "
    "снова.\n\n%@\n\nКомпьютер распознаёт активированное устройство не сразу, поэтому сейчас устройство может "
    "быть не распознано. В случае неудачи повторите попытку.",
    "识别时已成功激活设备。\n请按照说明重新识别设备。\n\n%@\n\n由于电脑识别已激活的设备需要一定时间，"
    "此次可能无法识别该设备。如果失败，请重试。");

// Opens with a %@ for the button label and ends in an open bracket, directly before the place of
// the support address. The bracket is closed by the first character of kCannotOpenActivateTail.
// Japanese and Chinese use the full-width bracket in both halves, so the two tables have to agree
// on its form.
VL_TEXT_TABLE_PART(
    kCannotOpenActivateLead,
    "Press the [%@ >] button again.\n\nIf it still fails, activate this deivce on another computer first "
    "and try again here.\nIf another computer is not available, send email to Technical Support (",
    1, 10,
    "Appuyez à nouveau sur le bouton [%@ >].\n\nEn cas de nouvel échec, activez d'abord cet appareil sur un "
    "autre ordinateur, puis réessayez ici.\nSi vous ne disposez pas d'un autre ordinateur, envoyez un "
    "e-mail au support technique (",
    "Klicken Sie erneut auf die Schaltfläche [%@ >].\n\nSchlägt es weiterhin fehl, aktivieren Sie dieses "
    "Gerät zuerst an einem anderen Computer und versuchen Sie es dann hier erneut.\nSteht kein anderer "
    "Computer zur Verfügung, senden Sie eine E-Mail an den technischen Support (",
    "Premere di nuovo il pulsante [%@ >].\n\nSe non funziona ancora, attivare prima il dispositivo su un "
    "altro computer e riprovare qui.\nSe non è disponibile un altro computer, inviare un'e-mail "
    "all'assistenza tecnica (",
    "もう一度[%@ >]ボタンをクリックしてください。\n\nそれでも失敗する場合は、先に別のコンピューターで"
    "このデバイスをアクティベートしてから、ここでもう一度お試しください。\n別のコンピューターがない"
    "場合は、テクニカルサポート（",
    "[%@ >] 버튼을 다시 누르십시오.\n\n그래도 실패하면 먼저 다른 컴퓨터에서 이 장치를 "
    "활성화한 다음 여기에서 다시 시도하십시오.\n다른 컴퓨터가 없으면 기술 지원팀(",
    "Pulse de nuevo el botón [%@ >].\n\nSi sigue fallando, active primero este dispositivo en otro "
    "ordenador y vuelva a intentarlo aquí.\nSi no dispone de otro ordenador, envíe un correo "
    "electrónico al servicio técnico (",
    "Klik nogmaals op de knop [%@ >].\n\nMislukt het nog steeds, activeer dit apparaat dan eerst op een "
    "andere computer en probeer het hier opnieuw.\nIs er geen andere computer beschikbaar, stuur dan "
    "een e-mail naar de technische ondersteuning (",
    "Снова нажмите кнопку [%@ >].\n\nЕсли это не поможет, сначала активируйте устройство на другом "
    "компьютере, а затем повторите попытку здесь.\nЕсли другого компьютера нет, отправьте письмо в "
    "службу технической поддержки (",
    "请再次点击 [%@ >] 按钮。\n\n如果仍然失败，请先在另一台电脑上激活此设备，然后在此重试。"
    "\n如果没有其他电脑，请发送电子邮件至技术支持（",
    "Napsauta [%@ >] -painiketta uudelleen.\n\nJos se ei vieläkään onnistu, aktivoi laite ensin toisella "
    "tietokoneella ja yritä sitten uudelleen tässä.\nJos toista tietokonetta ei ole käytettävissä, "
    "lähetä sähköpostia tekniseen tukeen (");

// Starts with the closing bracket that belongs to the lead. In Korean, a particle follows the
// bracket and attaches to the address, so nothing may be put between the two. The joined message
// is still a pattern, which means a literal percent sign added to this text would have to be
// doubled.
VL_TEXT_TABLE_PART(
    kCannotOpenActivateTail,
    ") with the diagnostic log which is created by selecting the [Menu Bar > VOSTRELIN Bluetooth Device "
    "Manager > Diagnostic Log] menu and specifying the log file name.",
    1, 10,
    ") en joignant le journal de diagnostic, créé en choisissant le menu [Barre des menus > VOSTRELIN "
    "Bluetooth Device Manager > Journal de diagnostic] et en indiquant le nom du fichier.",
    ") und fügen Sie das Diagnoseprotokoll bei. Sie erstellen es mit dem Menü [Menüleiste > VOSTRELIN "
    "Bluetooth Device Manager > Diagnoseprotokoll], indem Sie den Dateinamen angeben.",
    ") allegando il registro diagnostico, che si crea scegliendo il menu [Barra dei menu > VOSTRELIN "
    "Bluetooth Device Manager > Registro diagnostico] e indicando il nome del file.",
    "）に診断ログを添えてメールをお送りください。診断ログは、[メニューバー > VOSTRELIN Bluetooth Device Manager > "
    "診断ログ]メニューを選択してファイル名を指定すると作成されます。",
    ")으로 진단 로그를 첨부하여 이메일을 보내십시오. 진단 로그는 [메뉴 막대 > VOSTRELIN Bluetooth Device Manager > 진단 로그] 메뉴를 선택하고 파일 "
    "이름을 지정하면 만들어집니다.",
    ") adjuntando el registro de diagnóstico, que se crea eligiendo el menú [Barra de menús > VOSTRELIN "
    "Bluetooth Device Manager > Registro de diagnóstico] e indicando el nombre del archivo.",
    ") met het diagnoselogboek. U maakt dit via het menu [Menubalk > VOSTRELIN Bluetooth Device Manager "
    "> Diagnoselogboek] door een bestandsnaam op te geven.",
    "), приложив журнал диагностики. Чтобы создать его, выберите меню [Строка меню > VOSTRELIN Bluetooth "
    "Device Manager > Журнал диагностики] и укажите имя файла.",
    "），并附上诊断日志。选择 [菜单栏 > VOSTRELIN Bluetooth Device Manager > 诊断日志] 菜单并指定日志文件名即可创建诊断日志。",
    ") ja liitä mukaan diagnostiikkaloki. Loki luodaan valitsemalla valikko [Valikkorivi > VOSTRELIN "
    "Bluetooth Device Manager > Diagnostiikkaloki] ja antamalla lokitiedoston nimi.");

// Keeps the support address as a %@ in the middle of one text, unlike the message above, where the
// address is joined in between two halves. The page and menu names in square brackets are written
// out in each language, not taken from another table, so renaming the page or the menu elsewhere
// does not change them here.
VL_TEXT_TABLE_PART(
    kCannotOpenRestart,
    "Follow the direction on the [DEVICE RECOGNITION] page and try again.\n\nIf it still fails, restart "
    "the manager and try again.\n\nIf the problem is not resolved, send an email to Technical Support "
    "(%@) with the diagnostic logs created on the [DEVICE RECOGNITION] page.\nTo make a diagnostic log "
    "file, select the [Menu Bar > VOSTRELIN Bluetooth Device Manager > Diagnostic Log] menu and specify "
    "the log file name.",
    1, 10,
    "Suivez les indications de la page [DÉTECTION APPAREIL] et réessayez.\n\nEn cas de nouvel "
    "échec, redémarrez le gestionnaire et réessayez.\n\nSi le problème persiste, envoyez un e-mail au "
    "support technique (%@) avec les journaux de diagnostic créés sur la page [DÉTECTION "
    "APPAREIL].\nPour créer un journal de diagnostic, choisissez le menu [Barre des menus > VOSTRELIN "
    "Bluetooth Device Manager > Journal de diagnostic] et indiquez le nom du fichier.",
    "Befolgen Sie die Anweisungen auf der Seite [GERÄTEERKENNUNG] und versuchen Sie es "
    "erneut.\n\nSchlägt es weiterhin fehl, starten Sie den Manager neu und versuchen Sie es "
    "erneut.\n\nBesteht das Problem weiter, senden Sie eine E-Mail mit den auf der Seite "
    "[GERÄTEERKENNUNG] erstellten Diagnoseprotokollen an den technischen Support (%@).\nEin "
    "Diagnoseprotokoll erstellen Sie mit dem Menü [Menüleiste > VOSTRELIN Bluetooth Device Manager > "
    "Diagnoseprotokoll], indem Sie den Dateinamen angeben.",
    "Seguire le indicazioni della pagina [RICONOSC. DISP.] e riprovare.\n\nSe non funziona "
    "ancora, riavviare il manager e riprovare.\n\nSe il problema persiste, inviare un'e-mail "
    "all'assistenza tecnica (%@) con i registri diagnostici creati nella pagina [RICONOSC. "
    "DISP.].\nPer creare un registro diagnostico, scegliere il menu [Barra dei menu > VOSTRELIN "
    "Bluetooth Device Manager > Registro diagnostico] e indicare il nome del file.",
    "[デバイス認識]ページの指示に従って、もう一度お試しください。\n\nそれでも失敗する場合は、マネージャを再起動してもう一度お試しください。\n\n問題が解決しない場合は、[デバイス認識]ページで作成した診断ログを添えてテクニカルサポート（%@）までメールをお送りください。\n診断ログファイルを作成するには、[メニューバー "
    "> VOSTRELIN Bluetooth Device Manager > 診断ログ]メニューを選択してファイル名を指定します。",
    "[장치 인식] 페이지의 안내에 따라 다시 시도하십시오.\n\n그래도 실패하면 매니저를 다시 시작한 후 다시 시도하십시오.\n\n문제가 해결되지 않으면 [장치 인식] 페이지에서 "
    "만든 진단 로그를 첨부하여 기술 지원팀(%@)으로 이메일을 보내십시오.\n진단 로그 파일을 만들려면 [메뉴 막대 > VOSTRELIN Bluetooth Device Manager "
    "> 진단 로그] 메뉴를 선택하고 파일 이름을 지정하십시오.",
    "Siga las indicaciones de la página [RECONOC. DISPOS.] y vuelva a intentarlo.\n\nSi "
    "sigue fallando, reinicie el manager y vuelva a intentarlo.\n\nSi el problema persiste, envíe un "
    "correo electrónico al servicio técnico (%@) con los registros de diagnóstico creados en la página "
    "[RECONOC. DISPOS.].\nPara crear un registro de diagnóstico, elija el menú [Barra de "
    "menús > VOSTRELIN Bluetooth Device Manager > Registro de diagnóstico] e indique el nombre del "
    "archivo.",
    "Volg de aanwijzingen op de pagina [APPARAATHERKENNING] en probeer het opnieuw.\n\nMislukt het nog "
    "steeds, start de beheersoftware dan opnieuw en probeer het nogmaals.\n\nIs het probleem niet "
    "opgelost, stuur dan een e-mail naar de technische ondersteuning (%@) met de diagnoselogboeken die "
    "op de pagina [APPARAATHERKENNING] zijn gemaakt.\nU maakt een diagnoselogboek via het menu [Menubalk "
    "> VOSTRELIN Bluetooth Device Manager > Diagnoselogboek] door een bestandsnaam op te geven.",
    "Выполните указания на странице [РАСПОЗН. УСТР-ВА] и повторите попытку.\n\nЕсли это не "
    "поможет, перезапустите программу и повторите попытку.\n\nЕсли проблема не устранена, отправьте в "
    "службу технической поддержки (%@) письмо с журналами диагностики, созданными на странице "
    "[РАСПОЗН. УСТР-ВА].\nЧтобы создать файл журнала диагностики, выберите меню [Строка меню > "
    "VOSTRELIN Bluetooth Device Manager > Журнал диагностики] и укажите имя файла.",
    "请按照 [设备识别] 页面上的说明操作，然后重试。\n\n如果仍然失败，请重新启动管理器后重试。\n\n如果问题仍未解决，请将在 [设备识别] "
    "页面上创建的诊断日志通过电子邮件发送至技术支持（%@）。\n要创建诊断日志文件，请选择 [菜单栏 > VOSTRELIN Bluetooth Device Manager > 诊断日志] "
    "菜单并指定日志文件名。",
    "Noudata [LAITETUNNISTUS] -sivun ohjeita ja yritä uudelleen.\n\nJos se ei vieläkään onnistu, "
    "käynnistä hallintaohjelma uudelleen ja yritä uudelleen.\n\nJos ongelma ei ratkea, lähetä "
    "sähköpostia tekniseen tukeen (%@) ja liitä mukaan [LAITETUNNISTUS] -sivulla luodut "
    "diagnostiikkalokit.\nDiagnostiikkalokin luot valitsemalla valikon [Valikkorivi > VOSTRELIN "
    "Bluetooth Device Manager > Diagnostiikkaloki] ja antamalla lokitiedoston nimen.");

// Steps 1 and 2 for one product family, with step 2 split by model into three cases: leave it off,
// switch it on, or hold a button for more than five seconds. The text ends in a blank line because
// stringKuvoProduct appends step 3 to it. A new model has to be added to the matching line in each
// of the thirteen strings.
VL_TEXT_TABLE(
    kStandardProducts,
    "1. Power off your product and connect it to your computer using the supplied USB cable.\n\n"
    "2. Prepare it as below for your VOSTRELIN product.\n"
    " - VK2, VK1M, VK2 Standard: Leave it powered off.\n"
    " - TVQ10, TVQ20, TVQ30: Power it on.\n"
    " - VK46Y, VK1A, VK1S: Hold down the [-] Button for more than 5 seconds.\n\n",
    "1. Éteignez votre produit et connectez-le à votre ordinateur avec le câble USB fourni.\n\n"
    "2. Préparez-le comme indiqué ci-dessous selon votre produit VOSTRELIN.\n"
    " - VK2, VK1M, VK2 Standard : laissez-le éteint.\n"
    " - TVQ10, TVQ20, TVQ30 : allumez-le.\n"
    " - VK46Y, VK1A, VK1S : maintenez le bouton [-] enfoncé plus de 5 secondes.\n\n",
    "1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten USB-Kabel mit Ihrem Computer.\n\n"
    "2. Bereiten Sie Ihr VOSTRELIN-Produkt wie folgt vor.\n"
    " - VK2, VK1M, VK2 Standard: Lassen Sie es ausgeschaltet.\n"
    " - TVQ10, TVQ20, TVQ30: Schalten Sie es ein.\n"
    " - VK46Y, VK1A, VK1S: Halten Sie die [-]-Taste länger als 5 Sekunden gedrückt.\n\n",
    "1. Spegnere il prodotto e collegarlo al computer con il cavo USB in dotazione.\n\n"
    "2. Preparare il proprio prodotto VOSTRELIN come indicato qui sotto.\n"
    " - VK2, VK1M, VK2 Standard: lasciarlo spento.\n"
    " - TVQ10, TVQ20, TVQ30: accenderlo.\n"
    " - VK46Y, VK1A, VK1S: tenere premuto il pulsante [-] per più di 5 secondi.\n\n",
    "1. 製品の電源を切り、付属のUSBケーブルでコンピューターに接続してください。\n\n"
    "2. お使いのVOSTRELIN製品に合わせて、以下のように準備してください。\n"
    " - VK2、VK1M、VK2 Standard：電源を切ったままにします。\n"
    " - TVQ10、TVQ20、TVQ30：電源を入れます。\n"
    " - VK46Y、VK1A、VK1S：[-]ボタンを5秒以上押し続けます。\n\n",
    "1. 제품의 전원을 끄고 제공된 USB 케이블로 컴퓨터에 연결하십시오.\n\n"
    "2. 사용 중인 VOSTRELIN 제품에 맞게 아래와 같이 준비하십시오.\n"
    " - VK2, VK1M, VK2 Standard: 전원을 끈 상태로 두십시오.\n"
    " - TVQ10, TVQ20, TVQ30: 전원을 켜십시오.\n"
    " - VK46Y, VK1A, VK1S: [-] 버튼을 5초 이상 누르고 계십시오.\n\n",
    "1. Apague el producto y conéctelo al ordenador con el cable USB suministrado.\n\n"
    "2. Prepare su producto VOSTRELIN como se indica a continuación.\n"
    " - VK2, VK1M, VK2 Standard: déjelo apagado.\n"
    " - TVQ10, TVQ20, TVQ30: enciéndalo.\n"
    " - VK46Y, VK1A, VK1S: mantenga pulsado el botón [-] más de 5 segundos.\n\n",
    "1. Schakel uw product uit en sluit het met de meegeleverde USB-kabel aan op uw computer.\n\n"
    "2. Bereid uw VOSTRELIN-product als volgt voor.\n"
    " - VK2, VK1M, VK2 Standard: laat het uitgeschakeld.\n"
    " - TVQ10, TVQ20, TVQ30: schakel het in.\n"
    " - VK46Y, VK1A, VK1S: houd de knop [-] langer dan 5 seconden ingedrukt.\n\n",
    "1. Выключите устройство и подключите его к компьютеру с помощью кабеля USB из комплекта.\n\n"
    "2. Подготовьте устройство VOSTRELIN, как указано ниже.\n"
    " - VK2, VK1M, VK2 Standard: оставьте устройство выключенным.\n"
    " - TVQ10, TVQ20, TVQ30: включите устройство.\n"
    " - VK46Y, VK1A, VK1S: удерживайте кнопку [-] дольше 5 секунд.\n\n",
    "1. 关闭产品电源，使用随附的 USB 数据线将其连接到电脑。\n\n"
    "2. 请根据您的 VOSTRELIN 产品按以下方式准备。\n"
    " - VK2、VK1M、VK2 Standard：保持关机状态。\n"
    " - TVQ10、TVQ20、TVQ30：打开电源。\n"
    " - VK46Y、VK1A、VK1S：按住 [-] 按钮 5 秒以上。\n\n",
    "1. Sammuta tuote ja liitä se tietokoneeseen mukana toimitetulla USB-kaapelilla.\n\n"
    "2. Valmistele VOSTRELIN-tuotteesi alla olevan ohjeen mukaan.\n"
    " - VK2, VK1M, VK2 Standard: jätä laite sammutetuksi.\n"
    " - TVQ10, TVQ20, TVQ30: kytke laite päälle.\n"
    " - VK46Y, VK1A, VK1S: pidä [-]-painiketta painettuna yli 5 sekuntia.\n\n",
    "1. Vypněte výrobek a připojte jej k počítači dodaným kabelem USB.\n\n"
    "2. Připravte svůj výrobek VOSTRELIN podle pokynů níže.\n"
    " - VK2, VK1M, VK2 Standard: nechte jej vypnutý.\n"
    " - TVQ10, TVQ20, TVQ30: zapněte jej.\n"
    " - VK46Y, VK1A, VK1S: podržte tlačítko [-] déle než 5 sekund.\n\n",
    "1. Wyłącz produkt i podłącz go do komputera za pomocą dołączonego kabla USB.\n\n"
    "2. Przygotuj swój produkt VOSTRELIN w sposób opisany poniżej.\n"
    " - VK2, VK1M, VK2 Standard: pozostaw wyłączony.\n"
    " - TVQ10, TVQ20, TVQ30: włącz go.\n"
    " - VK46Y, VK1A, VK1S: przytrzymaj przycisk [-] dłużej niż 5 sekund.\n\n");

// The same three-way split for a second product family, but without numbered steps and ending in a
// single line break. No button step is appended to it by stringOEMProduct, so a reader of both
// functions should not expect the same shape of result. Nine translations are listed, ending with
// Chinese.
VL_TEXT_TABLE_PART(
    kOemProducts,
    "Power off your product and connect it to your computer using the supplied USB cable, then:\n"
    " - Isbern, Isbern FM, Isbern Pro: Leave it powered off.\n"
    " - Tolva 2, Tolva 2 FM: Power it on.\n"
    " - Stellance, Stellance Pro: Hold down the Phone Button for more than 5 seconds.\n",
    1, 9,
    "Éteignez votre produit et connectez-le à votre ordinateur avec le câble USB fourni, puis :\n"
    " - Isbern, Isbern FM, Isbern Pro : laissez-le éteint.\n"
    " - Tolva 2, Tolva 2 FM : allumez-le.\n"
    " - Stellance, Stellance Pro : maintenez le bouton Téléphone enfoncé plus de 5 secondes.\n",
    "Schalten Sie Ihr Produkt aus, verbinden Sie es mit dem mitgelieferten USB-Kabel mit Ihrem Computer und:\n"
    " - Isbern, Isbern FM, Isbern Pro: Lassen Sie es ausgeschaltet.\n"
    " - Tolva 2, Tolva 2 FM: Schalten Sie es ein.\n"
    " - Stellance, Stellance Pro: Halten Sie die Telefontaste länger als 5 Sekunden gedrückt.\n",
    "Spegnere il prodotto, collegarlo al computer con il cavo USB in dotazione e poi:\n"
    " - Isbern, Isbern FM, Isbern Pro: lasciarlo spento.\n"
    " - Tolva 2, Tolva 2 FM: accenderlo.\n"
    " - Stellance, Stellance Pro: tenere premuto il pulsante Telefono per più di 5 secondi.\n",
    "製品の電源を切り、付属のUSBケーブルでコンピューターに接続してから、次のようにしてください。\n"
    " - Isbern、Isbern FM、Isbern Pro：電源を切ったままにします。\n"
    " - Tolva 2、Tolva 2 FM：電源を入れます。\n"
    " - Stellance、Stellance Pro：電話ボタンを5秒以上押し続けます。\n",
    "제품의 전원을 끄고 제공된 USB 케이블로 컴퓨터에 연결한 다음:\n"
    " - Isbern, Isbern FM, Isbern Pro: 전원을 끈 상태로 두십시오.\n"
    " - Tolva 2, Tolva 2 FM: 전원을 켜십시오.\n"
    " - Stellance, Stellance Pro: 전화 버튼을 5초 이상 누르고 계십시오.\n",
    "Apague el producto, conéctelo al ordenador con el cable USB suministrado y después:\n"
    " - Isbern, Isbern FM, Isbern Pro: déjelo apagado.\n"
    " - Tolva 2, Tolva 2 FM: enciéndalo.\n"
    " - Stellance, Stellance Pro: mantenga pulsado el botón del teléfono más de 5 segundos.\n",
    "Schakel uw product uit, sluit het met de meegeleverde USB-kabel aan op uw computer en:\n"
    " - Isbern, Isbern FM, Isbern Pro: laat het uitgeschakeld.\n"
    " - Tolva 2, Tolva 2 FM: schakel het in.\n"
    " - Stellance, Stellance Pro: houd de telefoonknop langer dan 5 seconden ingedrukt.\n",
    "Выключите устройство, подключите его к компьютеру с помощью кабеля USB из комплекта, а затем:\n"
    " - Isbern, Isbern FM, Isbern Pro: оставьте устройство выключенным.\n"
    " - Tolva 2, Tolva 2 FM: включите устройство.\n"
    " - Stellance, Stellance Pro: удерживайте кнопку телефона дольше 5 секунд.\n",
    "关闭产品电源，使用随附的 USB 数据线将其连接到电脑，然后：\n"
    " - Isbern、Isbern FM、Isbern Pro：保持关机状态。\n"
    " - Tolva 2、Tolva 2 FM：打开电源。\n"
    " - Stellance、Stellance Pro：按住电话按钮 5 秒以上。\n");

// Second step of the recovery instruction: which two controls a product's
// recovery start takes, or nothing for a product that is simply powered on.
struct RecoveryControls {
    // Functions instead of finished texts, because kRecoveryRows is built once while the language
    // is known only at each call. The control named first in the sentence goes here.
    std::string_view (*first)(int);
    // Called right along with first whenever a row has controls, and neither pointer is checked
    // for null, so both must be set.
    std::string_view (*second)(int);
};

// The six arrays sort device codes by what their recovery start takes. No code occurs twice,
// within an array or across them, and that keeps the lookup independent of the order of the rows.
// A code found in none of them gets the "no device selected" text, so a new product needs an entry
// in one of these.
constexpr uint16_t kPlusMinus[] = {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030};
// Codes close in number need not behave alike: 0x4D20 and 0x4D21 are here, while 0x4D10 and 0x4D30
// on either side belong to kJogPhone. A range test could therefore not replace these lists.
constexpr uint16_t kCenterPlus[] = {0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D20,
                                    0x4D21, 0x4D50, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121};
// The largest group. It too has gaps that matter, for example 0x4D50 lies between 0x4D45 and
// 0x4D55 but is listed in kCenterPlus.
constexpr uint16_t kJogPhone[] = {0x4D05, 0x4D10, 0x4D15, 0x4D30, 0x4D35, 0x4D40, 0x4D45,
                                  0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5010, 0x5011, 0x5020,
                                  0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5070, 0x5080};
// A single code is still kept as an array, so that its row has the same shape as the others and
// more codes can join it without touching the lookup. Its neighbour 0x4030 takes plus and minus
// instead.
constexpr uint16_t kLeftRight[] = {0x4040};
// One code with a pair of controls that no other row uses.
constexpr uint16_t kPttPairing[] = {0x5210};
// These codes take no controls at all. They still need a list of their own, because being absent
// from the table means an unknown device and not "just switch it on".
constexpr uint16_t kPowerOn[] = {0x3010, 0x3020, 0x5310};

// One way of starting recovery and the codes it applies to. Two different kinds of "nothing" must
// be kept apart: an empty controls member is a known product that is simply switched on, while no
// matching row at all is a device without an instruction.
struct RecoveryRow {
    // Only a view of one of the arrays above, so the row owns no codes. The arrays have static
    // storage and outlive the table, which keeps the view valid; a temporary list would not do
    // here.
    std::span<const uint16_t> codes;
    std::optional<RecoveryControls> controls;  // none: "Power on <product>"
};

// Each pair is given in the order in which the sentence names it. For kCenterPlus the centre
// button comes first and plus second, so step 2 asks for the centre button and then plus. The last
// row passes std::nullopt and so selects kRecoverPowerOn.
const RecoveryRow kRecoveryRows[] = {
    {kPlusMinus, RecoveryControls{&TavkTexts::tavk_string_plus_button_in, &TavkTexts::tavk_string_minus_button_in}},
    {kCenterPlus, RecoveryControls{&TavkTexts::tavk_string_center_button_in, &TavkTexts::tavk_string_plus_button_in}},
    {kJogPhone, RecoveryControls{&TavkTexts::tavk_string_jog_dial_in, &TavkTexts::tavk_string_phone_button_in}},
    {kLeftRight, RecoveryControls{&TavkTexts::tavk_string_left_button_in, &TavkTexts::tavk_string_right_button_in}},
    {kPttPairing, RecoveryControls{&TavkTexts::tavk_string_ptt_button_in, &TavkTexts::tavk_string_pairing_button_in}},
    {kPowerOn, std::nullopt},
};

// An address placed into a pattern must not be read as a placeholder.
std::string escapedForPattern(std::string_view text) {
    // Starts empty and stays so for an empty input, so an unset address simply adds nothing to the
    // message.
    std::string out;
    // Going through single chars does not harm UTF-8 text, since the byte for '%' never occurs
    // inside a multi-byte character.
    for (char ch : text) {
        // One extra '%' goes in front of each one found, so "a%b" becomes "a%%b", and formatting
        // later turns the doubled sign back into one. Without this, an address containing "%@"
        // would take the argument meant for the button label.
        if (ch == '%') out += '%';
        out += ch;
    }
    return out;
}

// Filled into the two activation steps that contain a %@. Other tables have the word written
// directly in their strings, so changing this constant alone changes only what
// stringInstructionNormalActivation returns.
constexpr std::string_view kBrandWord = "VOSTRELIN";

}  // namespace

// This and the next two accessors add nothing to the table text, so they hand it on as a view and
// build no string. The functions that join or format pieces have to return an owning std::string
// instead.
std::string_view tavk_string_mac_will_restart_in(int language) { return kMacWillRestart.in(language); }
std::string_view tavk_string_cannot_activate_device_in(int language) { return kCannotActivateDevice.in(language); }
std::string_view tavk_string_device_activated_in(int language) { return kDeviceActivated.in(language); }

// The number n is printed as given, without a check, so the caller has to know how many sub-steps
// come before it. With n = 3 the English line is "  3) Press the [... >] button." followed by a
// blank line.
std::string stringInstructionPressNextButtonAtWZR(int n, int language) {
    // The argument order follows the pattern: the %d comes first and receives the number already
    // turned into text, then the %@ receives the label. The label comes from the shared text for
    // the button, so the instruction keeps naming it as that text does.
    return formatText(kPressNextWZR.in(language), {decimalText(n), TavkTexts::tavk_string_next_in(language)});
}

// Finds the row for the device code and builds three steps from it. Code 0x2010 is in kPlusMinus,
// so step 2 names the plus and minus buttons; 0x3010 is in kPowerOn, so step 2 asks to switch the
// product on. In both cases step 1 is about the cable and step 3 about the button on the page.
std::string stringInstructionRestartToRecover(int deviceTarget, int language) {
    // Stays null when no list contains the code, and that is the only sign of an unknown device.
    const RecoveryRow* row = nullptr;
    // Goes through all rows without stopping at a hit, so if a code were ever listed twice, the
    // later row would win. Each uint16_t code is widened to int for the comparison and
    // deviceTarget is not narrowed, so a negative value or one above 0xFFFF matches nothing;
    // 0x12010, for example, is not taken for 0x2010.
    for (const RecoveryRow& r : kRecoveryRows)
        for (uint16_t code : r.codes)
            if (code == deviceTarget) row = &r;
    // Has to come before the row is used below. The caller gets a readable message in place of the
    // steps, not an empty string, so the result alone cannot be tested for emptiness to detect an
    // unknown device.
    if (!row) return std::string(stringNODeviceSelected(language));
    // The lists above and the product catalogue are separate, so a code can have a recovery row
    // and yet no name. The name is then empty and the sentences are built with a gap where it
    // would stand, and the remaining steps are still given.
    const std::string_view name = productDisplayName(deviceTarget).value_or(std::string_view{});
    // The name is passed as an argument and not joined into the pattern, which is why it does not
    // go through escapedForPattern.
    std::string text = formatText(kRecoverConnect.in(language), {name});
    // Either branch adds exactly one text numbered 2. The control labels are fetched here, in the
    // same language as the sentence around them.
    if (row->controls)
        text += formatText(kRecoverPressTwo.in(language),
                           {row->controls->first(language), row->controls->second(language)});
    else
        text += formatText(kRecoverPowerOn.in(language), {name});
    // The number is fixed because both branches above leave two steps behind. Adding a step to
    // either one alone would make it wrong for the other.
    text += stringInstructionPressNextButtonAt(3, language);
    return text;
}

// Joins four steps for a device that is not yet activated: disconnect Bluetooth devices, connect
// the product switched off, switch it on, press the button. The numbers 1 to 3 are part of the
// table texts and 4 is passed in, so a step cannot be left out or moved without renumbering the
// others.
std::string stringInstructionNormalActivation(int language) {
    // An owning copy is needed here, because the table gives a text that cannot be appended to.
    std::string text(kActivationDisconnect.in(language));
    // Only this piece and the next contain a %@, so only they are formatted.
    text += formatText(kActivationPowerOff.in(language), {kBrandWord});
    text += formatText(kActivationPowerOn.in(language), {kBrandWord});
    // Follows the three numbered texts above, hence 4.
    text += stringInstructionPressNextButtonAt(4, language);
    return text;
}

// Unlike the other instructions, this one covers all product groups at once and takes no device
// code, so the reader has to pick the group that fits. Each group counts its sub-steps from 1
// again, and the same closing line is added three times.
std::string stringInstructionNormalActivatedWZR(int language) {
    // Built once, since each of the three group texts ends after sub-step 2 and so needs the same
    // number and wording. It must follow its group directly, as the result reads 1. with sub-steps
    // 1) to 3), a blank line, then 2. and so on.
    const std::string step = stringInstructionPressNextButtonAtWZR(3, language);
    std::string text(kWzrGroup82N.in(language));
    text += step;
    text += kWzrGroup46N.in(language);
    text += step;
    text += kWzrGroupOthers.in(language);
    text += step;
    return text;
}

// Joins the lead, the address and the tail without formatting. The tables used here contain no
// placeholder, and the result is a finished text and not a pattern.
std::string stringMessageNotSupportKuvoManagerForYQ82T(int language) {
    std::string text(kOtherManagerLead.in(language));
    // Inserted as it is set, with no escaping, because a percent sign in a web address is ordinary
    // text here and doubling it would change the address. Passing the joined result through
    // formatText afterwards would therefore be a mistake.
    text += siteSettings().oemYorvaneQuilletUrl;
    text += kOtherManagerTail.in(language);
    return text;
}

// Returns the pattern with its %@ still in it. The caller fills it in, and should treat the result
// as a pattern and not as text ready to show.
std::string_view stringMessageDeviceActivatedManagerRestart(int language) {
    return kActivatedManagerRestart.in(language);
}
// Also returned unfilled, but the %@ here is meant for a complete instruction such as the ones
// built above, so the final message can be many lines long.
std::string_view stringMessageDeviceActivatedFollowInstruction(int language) {
    return kActivatedFollowInstruction.in(language);
}

// The result is a pattern with exactly one %@ left, the button label from the lead. This differs
// from stringMessageCannotOpenUSBRestart, whose remaining %@ is the support address, so the two
// messages need different arguments although both are about a device that cannot be opened.
std::string stringMessageCannotOpenUSBActivate(int language) {
    // Copied with its %@ untouched. Filling it here and again at the caller would leave the second
    // pass without a placeholder.
    std::string text(kCannotOpenActivateLead.in(language));
    // The address becomes part of a pattern that is formatted later, so its percent signs are
    // doubled first. The web address in the function above is joined in without this step because
    // that message is already final.
    text += escapedForPattern(siteSettings().supportMailAddress);
    // Must come straight after the address, as it begins with the bracket that closes around it.
    text += kCannotOpenActivateTail.in(language);
    return text;
}

// The support address is not looked up here; it remains a %@ in the returned text. As an argument
// it needs no doubling of percent signs, unlike the address joined into the message above.
std::string_view stringMessageCannotOpenUSBRestart(int language) { return kCannotOpenRestart.in(language); }

// Completes the two steps of kStandardProducts with the button step, so the result is a full
// instruction, while stringOEMProduct returns its table text with nothing added.
std::string stringKuvoProduct(int language) {
    // The table text is turned into a std::string first, so that there is an owning string to
    // append to. The 3 continues the numbers 1 and 2 inside that text, and both parts use the same
    // language.
    return std::string(kStandardProducts.in(language)) + stringInstructionPressNextButtonAt(3, language);
}
// Can stay a view because no step is appended. A caller that wants the button step as well has to
// add it, and there is no number to continue from, since this text lists its cases without
// numbering.
std::string_view stringOEMProduct(int language) { return kOemProducts.in(language); }

}  // namespace vl::RecognitionTexts
