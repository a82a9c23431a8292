// The controller's menu captions, the save prompt, the instructions shown while
// a firmware update needs the rider to press headset controls, the backup
// failure message, and the device-conversion texts.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "config/site_settings.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/registry_parts.h"
#include "core/texts/text_macros.h"
#include "products/texts_products.h"

namespace vl {
namespace {

// Builds the menu captions, prompts, update instructions and device-conversion messages from
// constant translation tables. A method picks a table, takes its entry for the interface language
// and, where the text has placeholders, lets formatText fill in a title, control name, mode name
// or address. The update instructions first match the device code against product tables, and
// return no value when none of them applies. Texts needing no arguments are handed out unfilled.
// The list at the end registers tables under the names of the methods that use them, with the
// placeholders still in the patterns.
std::string fillWithTitle(const TextTable& pattern, int language) {
    return formatText(pattern.in(language), {TavkTexts::tavk_title_in(0, 0)});
}

// ---- Menu captions ----------------------------------------------------------------------

VL_TEXT_TABLE(kMenuAbout, "About %@", "À propos de %@", "Über %@", "Informazioni su %@", "%@について", "%@ 정보",
              "Acerca de %@", "Over %@", "О программе %@", "关于 %@", "Tietoja: %@", "O aplikaci %@", "O programie %@");
// The placeholder sits where each language needs the title: first in German ("%@ ausblenden"),
// last in French ("Masquer %@"). The caption therefore has to be built through the pattern and
// cannot be put together as verb plus title.
VL_TEXT_TABLE(kMenuHideThis, "Hide %@", "Masquer %@", "%@ ausblenden", "Nascondi %@", "%@を隠す", "%@ 가리기",
              "Ocultar %@", "Verberg %@", "Скрыть %@", "隐藏 %@", "Kätke %@", "Skrýt %@", "Ukryj %@");
// Like the other title patterns, each entry holds exactly one "%@". A second one would find no
// argument, since fillWithTitle passes only the title, and would come out as empty text.
VL_TEXT_TABLE(kMenuQuit, "Quit %@", "Quitter %@", "%@ beenden", "Esci da %@", "%@を終了", "%@ 종료", "Salir de %@",
              "%@ afsluiten", "Завершить %@", "退出 %@", "Lopeta %@", "Ukončit %@", "Zakończ %@");
// The placeholder here takes a verb, not the application title. It is filled from
// kMenuShortcutsHide or kMenuShortcutsShow, so "%@ Keyboard Shortcut" becomes "Hide Keyboard
// Shortcut", while the German pattern puts the verb last and gives "Tastaturkürzel ausblenden".
VL_TEXT_TABLE(kMenuKeyboardShortcuts, "%@ Keyboard Shortcut", "%@ Raccourcis clav.", "Tastaturkürzel %@",
              "%@ scorciatoie da tastiera", "キーボードショートカットを%@", "키보드 단축키 %@", "%@ atajos de teclado",
              "Sneltoetsen %@", "%@ сочетания клавиш", "%@键盘快捷键", "%@ pikanäppäimet", "%@ klávesové zkratky",
              "%@ skróty klawiaturowe");
// These words are made to fit kMenuKeyboardShortcuts, not to stand alone. German and Dutch are in
// lower case because their patterns end with the word; a pattern changed to begin with "%@" would
// need the word's capital changed as well.
VL_TEXT_TABLE(kMenuShortcutsHide, "Hide", "Masquer", "ausblenden", "Nascondi", "非表示", "숨기기", "Ocultar",
              "verbergen", "Скрыть", "隐藏", "Piilota", "Skrýt", "Ukryj");
// Counterpart of kMenuShortcutsHide, put into the same pattern. Both words of a language must suit
// the same position: Dutch "tonen" and "verbergen" both follow "Sneltoetsen".
VL_TEXT_TABLE(kMenuShortcutsShow, "Show", "Afficher", "einblenden", "Mostra", "表示", "보기", "Mostrar", "tonen",
              "Показать", "显示", "Näytä", "Zobrazit", "Pokaż");

// ---- Save prompt ------------------------------------------------------------------------

VL_TEXT_TABLE(kPromptSave, "Would you like to save %@ changes?", "Voulez-vous enregistrer les modifications de %@ ?",
              "Möchten Sie die Änderungen an %@ speichern?", "Salvare le modifiche a %@?", "%@の変更を保存しますか？",
              "%@ 변경 사항을 저장하시겠습니까?", "¿Desea guardar los cambios de %@?",
              "Wilt u de wijzigingen in %@ opslaan?", "Сохранить изменения в разделе «%@»?", "是否保存%@的更改？",
              "Haluatko tallentaa kohteen %@ muutokset?", "Chcete uložit změny v části %@?",
              "Czy zapisać zmiany w %@?");

// ---- Update instructions ----------------------------------------------------------------

VL_TEXT_TABLE(kFirstButton, "Press and hold the %@ until this message disappears.",
              "Maintenez enfoncé %@ jusqu'à ce que ce message disparaisse.",
              "Halten Sie die %@ gedrückt, bis diese Meldung verschwindet.",
              "Tenere premuto il %@ finché questo messaggio non scompare.",
              "このメッセージが消えるまで%@を押し続けてください。",
              "이 메시지가 사라질 때까지 %@을(를) 길게 누르십시오.",
              "Mantenga pulsado el %@ hasta que desaparezca este mensaje.",
              "Houd de %@ ingedrukt totdat dit bericht verdwijnt.",
              "Нажмите и удерживайте элемент «%@», пока это сообщение не исчезнет.", "按住%@，直到此消息消失。",
              "Pidä %@ painettuna, kunnes tämä viesti katoaa.", "Stiskněte a podržte %@, dokud tato zpráva nezmizí.",
              "Naciśnij i przytrzymaj %@, aż ten komunikat zniknie.");
// Neighbouring string literals are joined into one, so the commas and not the line ends separate
// the languages. A lost comma would glue two translations together and move every later language
// one place forward. Each piece also has to carry its own space at the joint where the language
// uses spaces.
VL_TEXT_TABLE(kFailureFirstButton,
              "Unplug the USB cable from the USB port and plug it back by pressing and holding the %@ "
              "until this message disappears.",
              "Débranchez le câble USB du port USB et rebranchez-le en maintenant enfoncé %@ "
              "jusqu'à ce que ce message disparaisse.",
              "Ziehen Sie das USB-Kabel aus dem USB-Anschluss und stecken Sie es wieder ein, während Sie "
              "die %@ gedrückt halten, bis diese Meldung verschwindet.",
              "Scollegare il cavo USB dalla porta USB e ricollegarlo tenendo premuto il %@ "
              "finché questo messaggio non scompare.",
              "USBケーブルをUSBポートから抜き、%@を押したまま差し込み直して、"
              "このメッセージが消えるまで押し続けてください。",
              "USB 포트에서 USB 케이블을 뽑은 다음 %@을(를) 누른 상태로 다시 꽂고 "
              "이 메시지가 사라질 때까지 계속 누르십시오.",
              "Desconecte el cable USB del puerto USB y vuelva a conectarlo manteniendo pulsado el %@ "
              "hasta que desaparezca este mensaje.",
              "Haal de USB-kabel uit de USB-poort en sluit hem weer aan terwijl u de %@ ingedrukt houdt "
              "totdat dit bericht verdwijnt.",
              "Отключите USB-кабель от USB-порта и подключите его снова, удерживая элемент «%@», "
              "пока это сообщение не исчезнет.",
              "从 USB 端口拔下 USB 线，然后按住%@的同时重新插入，直到此消息消失。",
              "Irrota USB-kaapeli USB-portista ja liitä se takaisin pitäen %@ painettuna, "
              "kunnes tämä viesti katoaa.",
              "Odpojte kabel USB z portu USB a připojte jej zpět; přitom stiskněte a podržte %@, "
              "dokud tato zpráva nezmizí.",
              "Odłącz kabel USB od portu USB i podłącz go ponownie, naciskając i przytrzymując %@, "
              "aż ten komunikat zniknie.");
// Both placeholders are plain "%@", so they are filled in reading order: the first control, then
// the second. A translation that has to name them the other way round needs "%2$@" and "%1$@".
// Both should then be numbered, because a numbered placeholder does not advance the plain count:
// in "%2$@ ... %@" the plain one still reads argument 1.
VL_TEXT_TABLE(kSecondButton, "Press and hold the %@ and %@ until this message disappears.",
              "Maintenez enfoncés %@ et %@ jusqu'à ce que ce message disparaisse.",
              "Halten Sie %@ und %@ gedrückt, bis diese Meldung verschwindet.",
              "Tenere premuti %@ e %@ finché questo messaggio non scompare.",
              "このメッセージが消えるまで%@と%@を押し続けてください。",
              "이 메시지가 사라질 때까지 %@ 및 %@을(를) 길게 누르십시오.",
              "Mantenga pulsados %@ y %@ hasta que desaparezca este mensaje.",
              "Houd de %@ en de %@ ingedrukt totdat dit bericht verdwijnt.",
              "Нажмите и удерживайте элементы «%@» и «%@», пока это сообщение не исчезнет.",
              "同时按住%@和%@，直到此消息消失。", "Pidä %@ ja %@ painettuina, kunnes tämä viesti katoaa.",
              "Stiskněte a podržte %@ a %@, dokud tato zpráva nezmizí.",
              "Naciśnij i przytrzymaj %@ oraz %@, aż ten komunikat zniknie.");
// Also the device-conversion text of the same words (which covers French to Finnish).
VL_TEXT_TABLE(kUnplugAndPlugBack, "Unplug the USB cable from the USB port and plug it back in.",
              "Débranchez le câble USB du port USB, puis rebranchez-le.",
              "Ziehen Sie das USB-Kabel aus dem USB-Anschluss und stecken Sie es wieder ein.",
              "Scollegare il cavo USB dalla porta USB e ricollegarlo.",
              "USBケーブルをUSBポートから抜いて、もう一度差し込んでください。",
              "USB 포트에서 USB 케이블을 뽑은 다음 다시 꽂으십시오.",
              "Desconecte el cable USB del puerto USB y vuelva a conectarlo.",
              "Haal de USB-kabel uit de USB-poort en sluit hem weer aan.",
              "Отключите USB-кабель от USB-порта и подключите его снова.", "从 USB 端口拔下 USB 线，然后重新插入。",
              "Irrota USB-kaapeli USB-portista ja liitä se takaisin.",
              "Odpojte kabel USB z portu USB a znovu jej připojte.",
              "Odłącz kabel USB od portu USB i podłącz go ponownie.");
// The argument is a product name handed in by the caller, not a control name from the text tables.
// It is inserted unchanged in every language, so the sentence around it has to work without
// inflecting it.
VL_TEXT_TABLE(kSwitchOffAndOn, "Switch off %@ and switch it back on.", "Éteignez %@ puis rallumez-le.",
              "Schalten Sie %@ aus und wieder ein.", "Spegnere %@ e riaccenderlo.",
              "%@の電源を切ってから、もう一度入れてください。", "%@의 전원을 껐다가 다시 켜십시오.",
              "Apague %@ y vuelva a encenderlo.", "Zet %@ uit en weer aan.", "Выключите %@ и снова включите.",
              "关闭%@，然后重新打开。", "Sammuta %@ ja käynnistä se uudelleen.", "Vypněte %@ a znovu jej zapněte.",
              "Wyłącz %@ i włącz ponownie.");
// This text has no placeholders and is returned without passing through formatText. The product
// name is therefore written into each translation, and a "%%" added here would be shown as two
// characters. The four steps are divided by line breaks inside one string, with no break after the
// last.
VL_TEXT_TABLE(kFourSteps,
              "1. Disconnect the USB cable from the TARNEL.\n"
              "2. Wait until the TARNEL completes update and powers off.\n"
              "3. Connect USB cable to the TARNEL and then power on it.\n"
              "4. Press [OK] button.",
              "1. Débranchez le câble USB du TARNEL.\n"
              "2. Attendez que le TARNEL termine la mise à jour et s'éteigne.\n"
              "3. Branchez le câble USB au TARNEL, puis allumez-le.\n"
              "4. Appuyez sur le bouton [OK].",
              "1. Trennen Sie das USB-Kabel vom TARNEL.\n"
              "2. Warten Sie, bis der TARNEL das Update abgeschlossen hat und sich ausschaltet.\n"
              "3. Schließen Sie das USB-Kabel an den TARNEL an und schalten Sie ihn dann ein.\n"
              "4. Klicken Sie auf die Schaltfläche [OK].",
              "1. Scollegare il cavo USB dal TARNEL.\n"
              "2. Attendere che il TARNEL completi l'aggiornamento e si spenga.\n"
              "3. Collegare il cavo USB al TARNEL e accenderlo.\n"
              "4. Premere il pulsante [OK].",
              "1. TARNELからUSBケーブルを外します。\n"
              "2. TARNELの更新が完了して電源が切れるまで待ちます。\n"
              "3. USBケーブルをTARNELに接続してから、電源を入れます。\n"
              "4. [OK]ボタンを押します。",
              "1. TARNEL에서 USB 케이블을 분리하십시오.\n"
              "2. TARNEL의 업데이트가 완료되고 전원이 꺼질 때까지 기다리십시오.\n"
              "3. USB 케이블을 TARNEL에 연결한 다음 전원을 켜십시오.\n"
              "4. [확인] 버튼을 누르십시오.",
              "1. Desconecte el cable USB del TARNEL.\n"
              "2. Espere a que el TARNEL complete la actualización y se apague.\n"
              "3. Conecte el cable USB al TARNEL y enciéndalo.\n"
              "4. Pulse el botón [OK].",
              "1. Koppel de USB-kabel los van de TARNEL.\n"
              "2. Wacht tot de TARNEL de update heeft voltooid en uitschakelt.\n"
              "3. Sluit de USB-kabel aan op de TARNEL en zet hem vervolgens aan.\n"
              "4. Druk op de knop [OK].",
              "1. Отключите USB-кабель от TARNEL.\n"
              "2. Дождитесь, пока TARNEL завершит обновление и выключится.\n"
              "3. Подключите USB-кабель к TARNEL, а затем включите его.\n"
              "4. Нажмите кнопку [OK].",
              "1. 从 TARNEL 上断开 USB 线。\n"
              "2. 等待 TARNEL 完成更新并关机。\n"
              "3. 将 USB 线连接到 TARNEL，然后开机。\n"
              "4. 按 [OK] 按钮。",
              "1. Irrota USB-kaapeli TARNELista.\n"
              "2. Odota, kunnes TARNEL on suorittanut päivityksen ja sammuu.\n"
              "3. Liitä USB-kaapeli TARNELiin ja käynnistä se.\n"
              "4. Paina [OK]-painiketta.",
              "1. Odpojte kabel USB od zařízení TARNEL.\n"
              "2. Počkejte, až zařízení TARNEL dokončí aktualizaci a vypne se.\n"
              "3. Připojte kabel USB k zařízení TARNEL a poté jej zapněte.\n"
              "4. Stiskněte tlačítko [OK].",
              "1. Odłącz kabel USB od urządzenia TARNEL.\n"
              "2. Poczekaj, aż urządzenie TARNEL zakończy aktualizację i wyłączy się.\n"
              "3. Podłącz kabel USB do urządzenia TARNEL, a następnie je włącz.\n"
              "4. Naciśnij przycisk [OK].");

// ---- Backup failure ---------------------------------------------------------------------
// Arguments: 1 and 2 the restore mode's name, 3 the word "firmware", 4 the update
// mode's name, 5 the OK caption, 6 the maker's web site. The site goes in as an
// argument, never into the pattern, so a '%' in it stays literal.

VL_TEXT_TABLE(kFileCreationFailed,
              "Creating a backup file for %1$@ has failed. For %2$@, download the previous %3$@ file from "
              "%6$@, and update the file manually using the Device Manager's %4$@. "
              "To continue, click the [%5$@] button below.",
              "La création d'un fichier de sauvegarde pour %1$@ a échoué. Pour %2$@, téléchargez le fichier "
              "%3$@ précédent depuis %6$@, puis mettez à jour le fichier manuellement à l'aide de la fonction "
              "%4$@ du Device Manager. Pour continuer, cliquez sur le bouton [%5$@] ci-dessous.",
              "Das Erstellen einer Sicherungsdatei für %1$@ ist fehlgeschlagen. Laden Sie für %2$@ die "
              "vorherige %3$@-Datei von %6$@ herunter und aktualisieren Sie die Datei manuell mit der "
              "Funktion %4$@ des Device Managers. Klicken Sie zum Fortfahren unten auf die Schaltfläche [%5$@].",
              "Creazione del file di backup per %1$@ non riuscita. Per %2$@, scaricare il file %3$@ precedente "
              "da %6$@ e aggiornare il file manualmente con la funzione %4$@ del Device Manager. "
              "Per continuare, fare clic sul pulsante [%5$@] qui sotto.",
              "%1$@用のバックアップファイルの作成に失敗しました。%2$@を行うには、以前の%3$@ファイルを"
              "%6$@からダウンロードし、Device Managerの%4$@で手動でファイルを更新してください。"
              "続行するには、下の[%5$@]ボタンをクリックしてください。",
              "%1$@용 백업 파일을 만들지 못했습니다. %2$@을(를) 하려면 %6$@에서 이전 %3$@ 파일을 "
              "다운로드한 다음 Device Manager의 %4$@ 기능으로 파일을 수동으로 업데이트하십시오. "
              "계속하려면 아래의 [%5$@] 버튼을 클릭하십시오.",
              "No se pudo crear un archivo de copia de seguridad para %1$@. Para %2$@, descargue el archivo de "
              "%3$@ anterior desde %6$@ y actualice el archivo manualmente con la función %4$@ del "
              "Device Manager. Para continuar, haga clic en el botón [%5$@] de abajo.",
              "Het maken van een back-upbestand voor %1$@ is mislukt. Download voor %2$@ het vorige "
              "%3$@-bestand van %6$@ en werk het bestand handmatig bij met de functie %4$@ van de "
              "Device Manager. Klik op de knop [%5$@] hieronder om door te gaan.",
              "Не удалось создать файл резервной копии для режима «%1$@». Для режима «%2$@» скачайте "
              "предыдущий файл %3$@ с сайта %6$@ и обновите файл вручную с помощью функции «%4$@» "
              "программы Device Manager. Чтобы продолжить, нажмите кнопку [%5$@] ниже.",
              "为%1$@创建备份文件失败。如需%2$@，请从 %6$@ 下载之前的%3$@文件，并使用 Device Manager 的"
              "%4$@功能手动更新该文件。要继续，请单击下方的 [%5$@] 按钮。",
              "Varmuuskopiotiedoston luominen kohteelle %1$@ epäonnistui. Lataa kohdetta %2$@ varten edellinen "
              "%3$@-tiedosto osoitteesta %6$@ ja päivitä tiedosto manuaalisesti Device Managerin toiminnolla "
              "%4$@. Jatka napsauttamalla alla olevaa [%5$@]-painiketta.",
              "Vytvoření záložního souboru pro %1$@ se nezdařilo. Pro %2$@ stáhněte předchozí soubor %3$@ "
              "z %6$@ a aktualizujte soubor ručně pomocí funkce %4$@ aplikace Device Manager. "
              "Chcete-li pokračovat, klikněte níže na tlačítko [%5$@].",
              "Nie udało się utworzyć pliku kopii zapasowej dla %1$@. Aby wykonać %2$@, pobierz poprzedni "
              "plik %3$@ z %6$@ i zaktualizuj plik ręcznie za pomocą funkcji %4$@ programu Device Manager. "
              "Aby kontynuować, kliknij poniższy przycisk [%5$@].");

// ---- Device-conversion texts --------------------------------------------------------------

VL_TEXT_TABLE_PART(kConversionStep1, "1. %@.", kJapanese, 1, "1. %@。");
// "again" stays English in every language.
VL_TEXT_TABLE_PART(kConversionStep2, "2. %@ again.", kJapanese, 1, "2. %@ again。");
// The same words as the re-plug instruction, translated for French to Finnish only.
constexpr TextTable kConversionUnPlugAndPlug{kUnplugAndPlugBack.english, kFrench,
                                             std::span(kUnplugAndPlugBack_entries).first(10)};
// The shorter of the two wrong-password texts, without the detour through the Help menu. The
// arguments after the English text give the first translated language and the number of
// translations, so the ten strings must run from French to Finnish without a gap; Czech and Polish
// have no entry.
VL_TEXT_TABLE_PART(kConversionInvalidPasswordAlternative,
                   "The password does not match. Go back to the Device Recognition page and try again.", kFrench, 10,
                   "Le mot de passe ne correspond pas. Revenez à la page Détection de l'appareil et réessayez.",
                   "Das Passwort stimmt nicht überein. Kehren Sie zur Seite Geräteerkennung zurück und "
                   "versuchen Sie es erneut.",
                   "La password non corrisponde. Tornare alla pagina Riconoscimento dispositivo e riprovare.",
                   "パスワードが一致しません。デバイス認識ページに戻って、もう一度お試しください。",
                   "암호가 일치하지 않습니다. 장치 인식 페이지로 돌아가서 다시 시도하십시오.",
                   "La contraseña no coincide. Vuelva a la página Reconocimiento de dispositivo e inténtelo "
                   "de nuevo.",
                   "Het wachtwoord komt niet overeen. Ga terug naar de pagina Apparaatherkenning en probeer "
                   "het opnieuw.",
                   "Пароль не совпадает. Вернитесь на страницу распознавания устройства и повторите попытку.",
                   "密码不匹配。请返回设备识别页面并重试。",
                   "Salasana ei täsmää. Palaa Laitetunnistus-sivulle ja yritä uudelleen.");
// The bracketed menu path repeats the captions of stringMenuHelp and stringMenuItemShowPrecaution
// as fixed words, for example "[Aide] -> [Afficher les précautions]" in French. No placeholder
// ties them together, so when one of those captions is reworded, the same language has to be
// changed here too, or the text points to a menu item the user cannot find.
VL_TEXT_TABLE_PART(kConversionInvalidPassword,
                   "The password does not match. Go to [Help] -> [Show Precaution] and enter the right "
                   "password. Go back to the Device Recognition page and try again.",
                   kFrench, 10,
                   "Le mot de passe ne correspond pas. Allez dans [Aide] -> [Afficher les précautions] et "
                   "saisissez le bon mot de passe. Revenez à la page Détection de l'appareil et réessayez.",
                   "Das Passwort stimmt nicht überein. Wählen Sie [Hilfe] -> [Sicherheitshinweise anzeigen] "
                   "und geben Sie das richtige Passwort ein. Kehren Sie zur Seite Geräteerkennung zurück und "
                   "versuchen Sie es erneut.",
                   "La password non corrisponde. Andare in [Aiuto] -> [Mostra precauzioni] e inserire la "
                   "password corretta. Tornare alla pagina Riconoscimento dispositivo e riprovare.",
                   "パスワードが一致しません。[ヘルプ] -> [注意事項を表示]で正しいパスワードを入力してください。"
                   "デバイス認識ページに戻って、もう一度お試しください。",
                   "암호가 일치하지 않습니다. [도움말] -> [주의 사항 보기]로 이동하여 올바른 암호를 "
                   "입력하십시오. 장치 인식 페이지로 돌아가서 다시 시도하십시오.",
                   "La contraseña no coincide. Vaya a [Ayuda] -> [Mostrar precauciones] e introduzca la "
                   "contraseña correcta. Vuelva a la página Reconocimiento de dispositivo e inténtelo de nuevo.",
                   "Het wachtwoord komt niet overeen. Ga naar [Help] -> [Voorzorgsmaatregelen tonen] en voer "
                   "het juiste wachtwoord in. Ga terug naar de pagina Apparaatherkenning en probeer het opnieuw.",
                   "Пароль не совпадает. Перейдите в меню [Справка] -> [Показать меры предосторожности] и "
                   "введите правильный пароль. Вернитесь на страницу распознавания устройства и повторите "
                   "попытку.",
                   "密码不匹配。请转到 [帮助] -> [显示注意事项] 并输入正确的密码。请返回设备识别页面并重试。",
                   "Salasana ei täsmää. Valitse [Ohje] -> [Näytä varotoimet] ja anna oikea salasana. Palaa "
                   "Laitetunnistus-sivulle ja yritä uudelleen.");
// The error number is part of each translation and not an argument; only the contact address is
// filled in. The parentheses belong to the pattern, so the address must be passed without them.
// With an empty address the text would still show "()".
VL_TEXT_TABLE(kConversionFailedBluetoothOff, "Error code: 89. Please contact (%@) with the error code.",
              "Code d'erreur : 89. Veuillez contacter (%@) en indiquant le code d'erreur.",
              "Fehlercode: 89. Bitte wenden Sie sich unter Angabe des Fehlercodes an (%@).",
              "Codice di errore: 89. Contattare (%@) indicando il codice di errore.",
              "エラーコード: 89。エラーコードを添えて (%@) にお問い合わせください。",
              "오류 코드: 89. 오류 코드와 함께 (%@)(으)로 문의하십시오.",
              "Código de error: 89. Póngase en contacto con (%@) indicando el código de error.",
              "Foutcode: 89. Neem contact op met (%@) en vermeld de foutcode.",
              "Код ошибки: 89. Обратитесь по адресу (%@), указав код ошибки.",
              "错误代码：89。请联系 (%@) 并提供错误代码。",
              "Virhekoodi: 89. Ota yhteyttä osoitteeseen (%@) ja ilmoita virhekoodi.",
              "Kód chyby: 89. Kontaktujte prosím (%@) a uveďte kód chyby.",
              "Kod błędu: 89. Skontaktuj się z (%@), podając kod błędu.");

// ---- Which controls each product's instructions name ------------------------------------

using Codes = std::span<const CodeRange>;

using ControlName = std::string_view (*)(int language);

// The one control named by a first-step table, or null.
ControlName firstStepControl(Codes minus, Codes center, Codes phone, int target) {
    // The tables are tried in a fixed order and the first match wins, so a code listed in both the
    // minus and the center table gets the minus button. The result is a function and not a name,
    // which keeps the choice of control apart from the language; the caller calls it with the
    // language it needs.
    if (inCodes(target, minus)) return &TavkTexts::tavk_string_minus_button_in;
    // Reached only when the minus table did not match. The three tables are parameters because the
    // first message and the failure message group the products differently, while the order of the
    // tests stays the same for both.
    if (inCodes(target, center)) return &TavkTexts::tavk_string_center_button_in;
    if (inCodes(target, phone)) return &TavkTexts::tavk_string_phone_button_in;
    // This test and the next compare with a single product code and not with a table passed in.
    // These two products therefore get the same control in the first message and in the failure
    // message. getMessageBoxSecondButton later names the left button again, together with the
    // right one.
    if (target == kInstructionLeftRightProduct) return &TavkTexts::tavk_string_left_button_in;
    // Only the pairing button is named at this stage. The second message for the same product asks
    // for the PTT button and the pairing button together.
    if (target == kInstructionPttPairingProduct) return &TavkTexts::tavk_string_pairing_button_in;
    // Null means that no control is known for this code. firstStep has to test for it before
    // calling the result, since calling a null function pointer is undefined behaviour.
    return nullptr;
}

// Shared body of the first message and the failure message, which differ only in the pattern and
// the three product tables they pass. The tables all have the same type, so the compiler accepts
// them in any order; swapping two would make the message name the wrong control. An empty optional
// tells the caller that there is no instruction for this product, which is different from an empty
// text.
std::optional<std::string> firstStep(const TextTable& pattern, Codes minus, Codes center, Codes phone, int target,
                                     int language) {
    // Tested before any control is looked up, so a code listed here gets the re-plug text even if
    // it also stands in one of the other tables. The pattern is ignored in this case, which makes
    // the first message and the failure message identical for these products.
    if (inCodes(target, kInstructionReplugProducts)) {
        // The conversion is written out because std::string is not built implicitly from a string
        // view, and the return type is an optional string. It also gives the caller its own copy,
        // just like the formatted result below.
        return std::string(kUnplugAndPlugBack.in(language));
    }
    // The arguments must keep the order minus, center, phone of firstStepControl, as a mix-up
    // between them would compile without complaint.
    const ControlName control = firstStepControl(minus, center, phone, target);
    // An unlisted code ends here without a text. This also keeps a sentence with a gap, such as
    // "Press and hold the  until this message disappears.", from being produced.
    if (control == nullptr) {
        return std::nullopt;
    }
    // Pattern and control name are taken in the same language, so the sentence does not mix two.
    // For a code of the center table, the center button's name replaces the single "%@" of
    // whichever pattern was passed. The result owns its characters and does not depend on the
    // views used to build it.
    return formatText(pattern.in(language), {control(language)});
}

}  // namespace

// ---- Menu captions ------------------------------------------------------------------------

VL_TEXT_OP(stringMenuHelp, "Help", "Aide", "Hilfe", "Aiuto", "ヘルプ", "도움말", "Ayuda", "Help", "Справка", "帮助",
           "Ohje", "Nápověda", "Pomoc")
VL_TEXT_OP(stringMenuItemHideOthers, "Hide Others", "Masquer les autres", "Andere ausblenden", "Nascondi altre",
           "ほかを隠す", "기타 가리기", "Ocultar otros", "Verberg andere", "Скрыть остальные", "隐藏其他", "Kätke muut",
           "Skrýt ostatní", "Ukryj pozostałe")
VL_TEXT_OP(stringMenuItemShowAll, "Show All", "Tout afficher", "Alle einblenden", "Mostra tutte", "すべてを表示",
           "모두 보기", "Mostrar todo", "Toon alles", "Показать все", "全部显示", "Näytä kaikki", "Zobrazit vše",
           "Pokaż wszystkie")
VL_TEXT_OP(stringMenuItemOnlineHelp, "Online Help", "Aide en ligne", "Online-Hilfe", "Guida online", "オンラインヘルプ",
           "온라인 도움말", "Ayuda en línea", "Online help", "Справка в Интернете", "在线帮助", "Verkko-ohje",
           "Online nápověda", "Pomoc online")
VL_TEXT_OP(stringMenuItemDiagnosticLog, "Diagnostic Log", "Journal de diagnostic", "Diagnoseprotokoll",
           "Registro diagnostico", "診断ログ", "진단 로그", "Registro de diagnóstico", "Diagnoselogboek",
           "Журнал диагностики", "诊断日志", "Diagnostiikkaloki", "Diagnostický protokol", "Dziennik diagnostyczny")
VL_TEXT_OP(stringMenuItemShowPrecaution, "Show Precaution", "Afficher les précautions", "Sicherheitshinweise anzeigen",
           "Mostra precauzioni", "注意事項を表示", "주의 사항 보기", "Mostrar precauciones",
           "Voorzorgsmaatregelen tonen", "Показать меры предосторожности", "显示注意事项", "Näytä varotoimet",
           "Zobrazit bezpečnostní upozornění", "Pokaż środki ostrożności")

std::string TavkTexts::stringMenuItemAbout(int language) { return fillWithTitle(kMenuAbout, language); }
std::string TavkTexts::stringMenuItemHideThis(int language) { return fillWithTitle(kMenuHideThis, language); }
std::string TavkTexts::stringMenuItemQuit(int language) { return fillWithTitle(kMenuQuit, language); }

// Returns a view, unlike the neighbouring captions that return a string, because no title has to
// be filled in and so no new text is built. The wording comes from another text method and has no
// table here, which is why the list in instructionTextEntries has no entry for it.
std::string_view TavkTexts::stringMenuItemManagerLanguage(int language) {
    return tavk_string_language_manager_in(language);
}

// The caption names the action opposite to the flag: true gives "Hide Keyboard Shortcut" and false
// gives "Show Keyboard Shortcut" in English. Swapping the two would offer the state the flag
// already describes.
std::string TavkTexts::stringMenuItemKeyboradShortcuts(bool showShortcuts, int language) {
    // Both choices are named tables of the same type, so the reference binds to one of them
    // directly and no table is copied.
    const TextTable& word = showShortcuts ? kMenuShortcutsHide : kMenuShortcutsShow;
    // The word and the pattern must come from the same language, since each verb is cased and
    // placed for its own pattern. With language 2 and the flag true, "Tastaturkürzel %@" and
    // "ausblenden" give "Tastaturkürzel ausblenden".
    return formatText(kMenuKeyboardShortcuts.in(language), {word.in(language)});
}

std::string TavkTexts::stringPromptSave(int language) {
    // The prompt names the part being saved by the text of mode 7 in the same language. The number
    // is a fixed position in the mode names, so renumbering the modes would make the prompt name a
    // different one without any compile error.
    return formatText(kPromptSave.in(language), {tavk_string_mode_in(7, language)});
}

// ---- Update instructions ------------------------------------------------------------------

std::optional<std::string> TavkTexts::getMessageBoxFirstButton(int deviceTarget, int language) {
    // Uses the "First" tables for minus and center. They are separate from the "Repeat" tables of
    // the failure message, so a product's control can differ between the two messages, and adding
    // a product to one set does not add it to the other.
    return firstStep(kFirstButton, kInstructionFirstMinusProducts, kInstructionFirstCenterProducts,
                     kInstructionPhoneProducts, deviceTarget, language);
}

// Follows the same path as getMessageBoxFirstButton, but with the pattern that tells the rider to
// re-plug the cable while holding the control. Products of the plain re-plug table still get
// kUnplugAndPlugBack, as firstStep returns that before it looks at the pattern.
std::optional<std::string> TavkTexts::getMessageBoxFailureFirstButton(int deviceTarget, int language) {
    // All three tables here are the "Repeat" ones, including the phone table.
    // getMessageBoxSecondButton takes its minus and center groups from these tables too, so a
    // change to either of those two affects both messages.
    return firstStep(kFailureFirstButton, kInstructionRepeatMinusProducts, kInstructionRepeatCenterProducts,
                     kInstructionRepeatPhoneProducts, deviceTarget, language);
}

// Chooses between three kinds of text: switching off and on, the numbered steps, and holding two
// controls. The tests run in that order and the first match decides. The product name is used only
// by the switch-off text, so for other products it has no effect on the result. As with the first
// message, an empty optional means there is no second instruction.
std::optional<std::string> TavkTexts::getMessageBoxSecondButton(int deviceTarget, int language,
                                                                std::string_view productName) {
    // Comes first, so a code that also stands in one of the control tables below still gets the
    // switch-off text.
    if (inCodes(deviceTarget, kInstructionSwitchOffProducts)) {
        // An empty product name is not caught: the sentence would be built with nothing between
        // "Switch off" and "and". Callers have to pass a name for the products in this table.
        return formatText(kSwitchOffAndOn.in(language), {productName});
    }
    // Compares with one code only, because kFourSteps has its product name written into the text
    // and fits no other product.
    if (deviceTarget == kInstructionFourStepProduct) {
        return std::string(kFourSteps.in(language));
    }
    // Both start as null, and each branch below either sets the pair or returns. A new branch has
    // to keep to this, because both pointers are called without a test when the sentence is built.
    ControlName first = nullptr;
    ControlName second = nullptr;
    // Minus and center groups are read from the failure message's tables, not from those of
    // getMessageBoxFirstButton. A code listed only in a "First" table falls through this chain
    // and, unless another branch matches, gets no second instruction.
    if (inCodes(deviceTarget, kInstructionRepeatMinusProducts)) {
        // The order of the pair is the reading order of the sentence, so the plus button is named
        // before the minus button. Inside this member function the names need no TavkTexts::
        // prefix, unlike in the free function firstStepControl.
        first = &tavk_string_plus_button_in;
        second = &tavk_string_minus_button_in;
    } else if (inCodes(deviceTarget, kInstructionRepeatCenterProducts) ||
               deviceTarget == kInstructionReplugCenterPlusProduct) {
        // Covers the center group and one extra product code. That code is not tested by
        // firstStepControl, so it gets a first instruction only if one of the tables passed there
        // contains it, or the re-plug table does.
        first = &tavk_string_center_button_in;
        second = &tavk_string_plus_button_in;
    } else if (inCodes(deviceTarget, kInstructionPhoneProducts)) {
        // The phone group is read from the table that getMessageBoxFirstButton uses, while the
        // failure message has a phone table of its own. A phone product must be in both to get all
        // three messages. The jog dial is new at this stage; the phone button is the control
        // already named by the first message.
        first = &tavk_string_jog_dial_in;
        second = &tavk_string_phone_button_in;
    } else if (deviceTarget == kInstructionLeftRightProduct) {
        // Adds the right button to the left one, which firstStepControl names alone for the same
        // product.
        first = &tavk_string_left_button_in;
        second = &tavk_string_right_button_in;
    } else if (deviceTarget == kInstructionPttPairingProduct) {
        // Puts the PTT button in front of the pairing button, which was the only control in the
        // first step for this product.
        first = &tavk_string_ptt_button_in;
        second = &tavk_string_pairing_button_in;
    } else {
        // No guess is made for an unknown code: the caller receives no value and has to decide
        // what to show. This return is also what guarantees that both pointers are set below.
        return std::nullopt;
    }
    // Fills the two plain placeholders in list order. In the minus group the English text names
    // the plus button, then the minus button, after "Press and hold the". Exchanging the two
    // arguments would change every language at once.
    return formatText(kSecondButton.in(language), {first(language), second(language)});
}

// Takes the web site as a parameter, so the text can be built for a given address without reading
// the site settings. The shorter overload below supplies the configured address and leaves the
// rest to this one.
std::string TavkTexts::getMessageBoxFileCreationFailed(int language, std::string_view webSite) {
    // Looked up once and passed twice, because the text refers to the restore mode as argument 1
    // and again as argument 2.
    const std::string_view restore = tavk_string_mode_in(6, language);
    // The position in this list is what counts, not the order in the sentence: English reads
    // argument 6, the web site, before argument 4, the update mode, and Korean reads it even
    // before argument 3. Moving or inserting an entry would put wrong words into all translations,
    // so a further argument belongs at the end as number 7.
    return formatText(kFileCreationFailed.in(language),
                      {restore, restore, tavk_string_firmware_in(language), tavk_string_mode_in(5, language),
                       tavk_string_ok_in(language), webSite});
}

// Convenience overload for the configured site. The settings are read on each call and not kept
// here.
std::string TavkTexts::getMessageBoxFileCreationFailed(int language) {
    return getMessageBoxFileCreationFailed(language, siteSettings().makerWebSite);
}

// ---- Device-conversion texts --------------------------------------------------------------

VL_TEXT_OP(stringDeviceConversionUnplugUSBCableFromMac, "Unplug the USB cable from the computer",
           "Débranchez le câble USB de l'ordinateur", "Ziehen Sie das USB-Kabel vom Computer ab",
           "Scollegare il cavo USB dal computer", "コンピューターからUSBケーブルを抜きます",
           "컴퓨터에서 USB 케이블을 뽑으십시오", "Desconecte el cable USB del ordenador",
           "Koppel de USB-kabel los van de computer", "Отключите USB-кабель от компьютера", "从电脑上拔下 USB 线",
           "Irrota USB-kaapeli tietokoneesta", "Odpojte kabel USB od počítače", "Odłącz kabel USB od komputera")
VL_TEXT_OP_PART(stringDeviceConversionPlugUSBCableToMac, "Plug the USB cable into the computer", kFrench, 10,
                "Branchez le câble USB sur l'ordinateur", "Schließen Sie das USB-Kabel an den Computer an",
                "Collegare il cavo USB al computer", "USBケーブルをコンピューターに差し込みます",
                "USB 케이블을 컴퓨터에 꽂으십시오", "Conecte el cable USB al ordenador",
                "Sluit de USB-kabel aan op de computer", "Подключите USB-кабель к компьютеру", "将 USB 线插入电脑",
                "Liitä USB-kaapeli tietokoneeseen")
VL_TEXT_OP(stringDeviceConversionUnplugUSBCableFromMacOrForceMacToRestart,
           "Unplug the USB cable from your computer or force it to restart in case of inputting the wrong password.",
           "Débranchez le câble USB de votre ordinateur ou forcez son redémarrage si vous avez saisi un mot de passe "
           "erroné.",
           "Ziehen Sie das USB-Kabel von Ihrem Computer ab oder erzwingen Sie einen Neustart, falls ein falsches "
           "Passwort eingegeben wurde.",
           "Scollegare il cavo USB dal computer o forzarne il riavvio se è stata inserita una password errata.",
           "誤ったパスワードを入力した場合は、コンピューターからUSBケーブルを抜くか、コンピューターを強制的に再起動"
           "してください。",
           "잘못된 암호를 입력한 경우 컴퓨터에서 USB 케이블을 뽑거나 컴퓨터를 강제로 재시동하십시오.",
           "Si ha introducido una contraseña incorrecta, desconecte el cable USB del ordenador o fuerce su reinicio.",
           "Koppel de USB-kabel los van uw computer of forceer een herstart als u een verkeerd wachtwoord hebt "
           "ingevoerd.",
           "Если введён неверный пароль, отключите USB-кабель от компьютера или принудительно перезагрузите его.",
           "如果输入了错误的密码，请从电脑上拔下 USB 线或强制重新启动电脑。",
           "Jos annoit väärän salasanan, irrota USB-kaapeli tietokoneesta tai pakota tietokone käynnistymään "
           "uudelleen.",
           "Pokud jste zadali nesprávné heslo, odpojte kabel USB od počítače nebo vynuťte jeho restart.",
           "W przypadku wprowadzenia błędnego hasła odłącz kabel USB od komputera lub wymuś jego ponowne "
           "uruchomienie.")
VL_TEXT_OP_PART(stringDeviceConversionConnectAndTurnOn, "Connect and turn on", kFrench, 10, "Connectez et allumez",
                "Anschließen und einschalten", "Collegare e accendere", "接続して電源を入れてください",
                "연결한 후 전원을 켜십시오", "Conectar y encender", "Aansluiten en inschakelen",
                "Подключите и включите", "连接并开机", "Liitä ja käynnistä")
VL_TEXT_OP_PART(stringDeviceConversionDeviceIsNotFound, "Device is not found. Try again.", kFrench, 10,
                "Appareil introuvable. Réessayez.", "Gerät nicht gefunden. Versuchen Sie es erneut.",
                "Dispositivo non trovato. Riprovare.", "デバイスが見つかりません。もう一度お試しください。",
                "장치를 찾을 수 없습니다. 다시 시도하십시오.", "No se encuentra el dispositivo. Inténtelo de nuevo.",
                "Apparaat niet gevonden. Probeer het opnieuw.", "Устройство не найдено. Повторите попытку.",
                "未找到设备。请重试。", "Laitetta ei löydy. Yritä uudelleen.")
VL_TEXT_OP_PART(stringDeviceConversionFailedToOpenUSB, "Failed to open USB. Force the computer to restart.", kFrench,
                10, "Impossible d'ouvrir l'USB. Forcez le redémarrage de l'ordinateur.",
                "USB konnte nicht geöffnet werden. Erzwingen Sie einen Neustart des Computers.",
                "Impossibile aprire la porta USB. Forzare il riavvio del computer.",
                "USBを開けませんでした。コンピューターを強制的に再起動してください。",
                "USB를 열지 못했습니다. 컴퓨터를 강제로 재시동하십시오.",
                "No se pudo abrir el USB. Fuerce el reinicio del ordenador.",
                "Kan USB niet openen. Forceer een herstart van de computer.",
                "Не удалось открыть USB. Принудительно перезагрузите компьютер.", "无法打开 USB。请强制重新启动电脑。",
                "USB-yhteyden avaaminen epäonnistui. Pakota tietokone käynnistymään uudelleen.")
VL_TEXT_OP_PART(stringDeviceConversionDeviceIsInModeOfUpdating,
                "Device is in firmware management mode. Update firmware.", kFrench, 10,
                "L'appareil est en mode de gestion du micrologiciel. Mettez à jour le micrologiciel.",
                "Das Gerät befindet sich im Firmware-Verwaltungsmodus. Aktualisieren Sie die Firmware.",
                "Il dispositivo è in modalità di gestione firmware. Aggiornare il firmware.",
                "デバイスはファームウェア管理モードです。ファームウェアを更新してください。",
                "장치가 펌웨어 관리 모드입니다. 펌웨어를 업데이트하십시오.",
                "El dispositivo está en modo de gestión de firmware. Actualice el firmware.",
                "Het apparaat staat in de firmwarebeheermodus. Werk de firmware bij.",
                "Устройство находится в режиме управления прошивкой. Обновите прошивку.",
                "设备处于固件管理模式。请更新固件。",
                "Laite on laiteohjelmiston hallintatilassa. Päivitä laiteohjelmisto.")
VL_TEXT_OP_PART(stringDeviceConversionDeviceIsSafe, "Device is safe for using built-in bluetooth.", kFrench, 10,
                "L'appareil peut utiliser le Bluetooth intégré en toute sécurité.",
                "Das Gerät kann sicher mit dem integrierten Bluetooth verwendet werden.",
                "Il dispositivo può usare in sicurezza il Bluetooth integrato.",
                "デバイスは内蔵Bluetoothを安全に使用できます。",
                "장치에서 내장 Bluetooth를 안전하게 사용할 수 있습니다.",
                "El dispositivo puede usar el Bluetooth integrado de forma segura.",
                "Het apparaat kan veilig de ingebouwde Bluetooth gebruiken.",
                "Устройство можно безопасно использовать со встроенным Bluetooth.", "设备可安全使用内置蓝牙。",
                "Laitetta voi käyttää turvallisesti sisäänrakennetun Bluetoothin kanssa.")
VL_TEXT_OP_PART(stringDeviceConversionDeviceIsActivated, "Device is activated. The computer will restart soon.",
                kFrench, 10, "L'appareil est activé. L'ordinateur va bientôt redémarrer.",
                "Das Gerät ist aktiviert. Der Computer wird in Kürze neu gestartet.",
                "Il dispositivo è attivato. Il computer verrà riavviato a breve.",
                "デバイスがアクティブになりました。まもなくコンピューターが再起動します。",
                "장치가 활성화되었습니다. 곧 컴퓨터가 재시동됩니다.",
                "El dispositivo está activado. El ordenador se reiniciará en breve.",
                "Het apparaat is geactiveerd. De computer wordt binnenkort opnieuw opgestart.",
                "Устройство активировано. Компьютер скоро перезагрузится.", "设备已激活。电脑即将重新启动。",
                "Laite on aktivoitu. Tietokone käynnistyy pian uudelleen.")
VL_TEXT_OP_PART(stringDeviceConversionActivatingDevice, "Activating device.", kFrench, 10, "Activation de l'appareil.",
                "Gerät wird aktiviert.", "Attivazione del dispositivo.", "デバイスをアクティブにしています。",
                "장치를 활성화하는 중입니다.", "Activando el dispositivo.", "Apparaat wordt geactiveerd.",
                "Активация устройства.", "正在激活设备。", "Laitetta aktivoidaan.")

std::string TavkTexts::stringDeviceConversion1UnplugUSBCableFromMac(int language) {
    // The inserted sentence has no full stop of its own, because the step pattern adds the number
    // and the ending: "1. Unplug the USB cable from the computer." Japanese has its own pattern
    // only to end in "。". A full stop added to the inserted text would appear twice here.
    return formatText(kConversionStep1.in(language), {stringDeviceConversionUnplugUSBCableFromMac(language)});
}

// Unlike step 1, the inserted text has no Czech or Polish translation, since its table stops at
// Finnish. Adding those languages means extending the table of
// stringDeviceConversionPlugUSBCableToMac, not this method.
std::string TavkTexts::stringDeviceConversion2PlugUSBCableToMacAgain(int language) {
    // The word "again" comes from the pattern, so the plug-in text can also be used alone without
    // it. English gives "2. Plug the USB cable into the computer again."
    return formatText(kConversionStep2.in(language), {stringDeviceConversionPlugUSBCableToMac(language)});
}

std::string_view TavkTexts::stringDeviceConversionUnPlugAndPlugUSBCableToMac(int language) {
    // Reads a table that shares the strings of kUnplugAndPlugBack but covers only its first ten
    // translations. A wording change there shows up here as well, while the Czech and Polish
    // entries are used only by the update instructions. The cut relies on the entries starting at
    // French and ending with Czech and Polish.
    return kConversionUnPlugAndPlug.in(language);
}

// True selects the short text that sends the user straight back to the recognition page; false
// selects the one that first leads through the Help menu to the right password. Neither has a
// placeholder, so the table's text is returned as a view without formatting.
std::string_view TavkTexts::stringDeviceConversionInvalidPasswordWithhaveAlternativeInputDevices(
    bool haveAlternativeInputDevices, int language) {
    // The parentheses are needed: without them, in() would apply only to the second table, and the
    // two results of the conditional would have different types.
    return (haveAlternativeInputDevices ? kConversionInvalidPasswordAlternative : kConversionInvalidPassword)
        .in(language);
}

// The address is a parameter here, so the message can be built without the site settings. It is
// passed as an argument and not joined to the pattern, so a '%' inside it is copied as it stands.
std::string TavkTexts::stringDeviceConversionFailedBluetoothOff(int language, std::string_view supportMail) {
    return formatText(kConversionFailedBluetoothOff.in(language), {supportMail});
}

std::string TavkTexts::stringDeviceConversionFailedBluetoothOff(int language) {
    // Passes the configured address on to the two-argument overload, so the message is put
    // together in one place only.
    return stringDeviceConversionFailedBluetoothOff(language, siteSettings().supportMailAddress);
}

namespace detail {

// Lists the tables of this group of texts under the names of the methods that use them. A method
// that chooses between several tables has one entry for each, told apart by a suffix in brackets,
// such as "[hide]" and "[show]". The patterns are listed unfilled, so a reader of the list sees
// "%@" where the methods insert a name. A new table has to be added by hand; nothing fails to
// compile if it is forgotten.
std::span<const RegisteredText> instructionTextEntries() {
    // Static storage is required because the function returns a span, which only points at the
    // entries. An ordinary local array would be gone when the caller reads it. The entries in turn
    // hold the addresses of the tables, which works at compile time because those tables are
    // constants with static storage themselves.
    static constexpr RegisteredText entries[] = {
        VL_REGISTER_OP(stringMenuHelp),
        {"stringMenuItemAbout", &kMenuAbout},
        {"stringMenuItemHideThis", &kMenuHideThis},
        VL_REGISTER_OP(stringMenuItemHideOthers),
        VL_REGISTER_OP(stringMenuItemShowAll),
        {"stringMenuItemQuit", &kMenuQuit},
        VL_REGISTER_OP(stringMenuItemOnlineHelp),
        VL_REGISTER_OP(stringMenuItemDiagnosticLog),
        {"stringMenuItemKeyboradShortcuts[pattern]", &kMenuKeyboardShortcuts},
        {"stringMenuItemKeyboradShortcuts[hide]", &kMenuShortcutsHide},
        {"stringMenuItemKeyboradShortcuts[show]", &kMenuShortcutsShow},
        VL_REGISTER_OP(stringMenuItemShowPrecaution),
        {"stringPromptSave", &kPromptSave},
        {"getMessageBoxFirstButton", &kFirstButton},
        {"getMessageBoxFailureFirstButton", &kFailureFirstButton},
        {"getMessageBoxSecondButton", &kSecondButton},
        {"getMessageBoxFirstButton[unplug]", &kUnplugAndPlugBack},
        {"getMessageBoxSecondButton[switch off]", &kSwitchOffAndOn},
        {"getMessageBoxSecondButton[four steps]", &kFourSteps},
        {"getMessageBoxFileCreationFailed", &kFileCreationFailed},
        VL_REGISTER_OP(stringDeviceConversionUnplugUSBCableFromMac),
        {"stringDeviceConversion1UnplugUSBCableFromMac", &kConversionStep1},
        VL_REGISTER_OP(stringDeviceConversionPlugUSBCableToMac),
        {"stringDeviceConversion2PlugUSBCableToMacAgain", &kConversionStep2},
        VL_REGISTER_OP(stringDeviceConversionUnplugUSBCableFromMacOrForceMacToRestart),
        {"stringDeviceConversionUnPlugAndPlugUSBCableToMac", &kConversionUnPlugAndPlug,
         &TavkTexts::stringDeviceConversionUnPlugAndPlugUSBCableToMac},
        VL_REGISTER_OP(stringDeviceConversionConnectAndTurnOn),
        VL_REGISTER_OP(stringDeviceConversionDeviceIsNotFound),
        VL_REGISTER_OP(stringDeviceConversionFailedToOpenUSB),
        VL_REGISTER_OP(stringDeviceConversionDeviceIsInModeOfUpdating),
        VL_REGISTER_OP(stringDeviceConversionDeviceIsSafe),
        VL_REGISTER_OP(stringDeviceConversionDeviceIsActivated),
        VL_REGISTER_OP(stringDeviceConversionActivatingDevice),
        {"stringDeviceConversionInvalidPasswordWithhaveAlternativeInputDevices[YES]",
         &kConversionInvalidPasswordAlternative},
        {"stringDeviceConversionInvalidPasswordWithhaveAlternativeInputDevices[NO]", &kConversionInvalidPassword},
        {"stringDeviceConversionFailedBluetoothOff", &kConversionFailedBluetoothOff},
    };
    // The array converts to a span that takes its length from the array type, so adding or
    // removing an entry needs no count to be updated.
    return entries;
}

}  // namespace detail
}  // namespace vl
