/*
 * Maps an interface language number to the wording shown on the precaution page and its
 * explanation sheet. A local macro turns an entry into two things: a table holding the English
 * text with its translations, and the PrecautionTexts function that looks the language up in that
 * table. The functions share no changing state and can be called in any order. They hand out a
 * string_view onto the table's text, so a caller converts it for display. Adding a language means
 * extending the entries in the same order and raising their counts; adding a text also needs its
 * declaration in PrecautionTexts.
 */
#include "dormant/ui/precaution_texts.h"

#include "core/texts/text_macros.h"

// Translations in language order from French: French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, and Finnish for the
// texts that have it.
namespace vl {

// A table from French on (`count` languages) and the operation returning it.
#define VL_PRECAUTION_TEXT(op, english, count, ...)                       \
    VL_TEXT_TABLE_PART(op##_table, english, kFrench, count, __VA_ARGS__); \
    std::string_view PrecautionTexts::op(int language) { return op##_table.in(language); }

// The number after the English text is how many translations follow it. Here 9 covers French to
// Chinese, so Finnish gets the English text; stringMakeSafe passes 10 because a Finnish string
// follows the Chinese one. Position alone ties a string to its language, and only a comma ends a
// translation, since adjacent literals are joined by the compiler. A comma dropped between two
// languages would fuse them and move the later ones up a place, while a stray comma inside a long
// text would split it in two. Keep the blank at the end of a broken line, as joining adds none.
VL_PRECAUTION_TEXT(
    stringPrecaution,
    "KUVO Bluetooth Device may have the Bluetooth function of the computer disabled and so, the Bluetooth Keyboard "
    "and Mouse may not work. Are you using a Bluetooth Keyboard and Mouse without alternative built-in or wired input "
    "device?",
    9,
    "Un appareil Bluetooth KUVO peut désactiver la fonction Bluetooth de l'ordinateur ; le clavier et la souris "
    "Bluetooth risquent alors de ne plus fonctionner. Utilisez-vous un clavier et une souris Bluetooth sans autre "
    "périphérique de saisie intégré ou filaire ?",
    "Ein KUVO Bluetooth-Gerät kann die Bluetooth-Funktion des Computers deaktivieren, sodass Bluetooth-Tastatur und "
    "-Maus möglicherweise nicht mehr funktionieren. Verwenden Sie eine Bluetooth-Tastatur und -Maus ohne ein anderes "
    "eingebautes oder kabelgebundenes Eingabegerät?",
    "Un dispositivo Bluetooth KUVO può disattivare la funzione Bluetooth del computer; in tal caso la tastiera e il "
    "mouse Bluetooth potrebbero non funzionare. Si stanno usando una tastiera e un mouse Bluetooth senza un altro "
    "dispositivo di input integrato o cablato?",
    "KUVO Bluetoothデバイスにより、コンピューターのBluetooth機能が無効になり、Bluetoothキーボードとマウスが使えなくなる場合が"
    "あります。内蔵または有線の入力装置がなく、Bluetoothキーボードとマウスだけを使用していますか？",
    "KUVO 블루투스 장치로 인해 컴퓨터의 블루투스 기능이 비활성화되어 블루투스 키보드와 마우스가 작동하지 않을 수 "
    "있습니다. 내장 또는 유선 입력 장치 없이 블루투스 키보드와 마우스만 사용하고 있습니까?",
    "Un dispositivo Bluetooth KUVO puede desactivar la función Bluetooth del ordenador, por lo que el teclado y el "
    "ratón Bluetooth podrían dejar de funcionar. ¿Utiliza un teclado y un ratón Bluetooth sin otro dispositivo de "
    "entrada integrado o con cable?",
    "Een KUVO Bluetooth-apparaat kan de Bluetooth-functie van de computer uitschakelen, waardoor het "
    "Bluetooth-toetsenbord en de Bluetooth-muis mogelijk niet meer werken. Gebruikt u een Bluetooth-toetsenbord en "
    "-muis zonder ander ingebouwd of bedraad invoerapparaat?",
    "Устройство KUVO Bluetooth может отключить функцию Bluetooth на компьютере, и тогда Bluetooth-клавиатура и мышь "
    "могут перестать работать. Вы используете Bluetooth-клавиатуру и мышь без другого встроенного или проводного "
    "устройства ввода?",
    "KUVO 蓝牙设备可能会导致电脑的蓝牙功能被禁用，从而使蓝牙键盘和鼠标无法使用。您是否在没有其他内置或有线输入设备的"
    "情况下使用蓝牙键盘和鼠标？")

VL_PRECAUTION_TEXT(stringMakeSafe, "To keep the device safe from the Bluetooth keyboard and Mouse", 10,
                   "Pour que l'appareil ne perturbe pas le clavier et la souris Bluetooth",
                   "Damit das Gerät Bluetooth-Tastatur und -Maus nicht beeinträchtigt",
                   "Per evitare che il dispositivo disturbi la tastiera e il mouse Bluetooth",
                   "デバイスがBluetoothキーボードとマウスに影響しないようにするには",
                   "장치가 블루투스 키보드와 마우스에 영향을 주지 않도록 하려면",
                   "Para que el dispositivo no afecte al teclado ni al ratón Bluetooth",
                   "Om te voorkomen dat het apparaat het Bluetooth-toetsenbord en de muis stoort",
                   "Чтобы устройство не мешало работе Bluetooth-клавиатуры и мыши",
                   "为避免设备影响蓝牙键盘和鼠标的使用", "Jotta laite ei häiritse Bluetooth-näppäimistöä ja -hiirtä")

VL_PRECAUTION_TEXT(stringEnterPassword, "Enter current user's password.", 9,
                   "Saisissez le mot de passe de l'utilisateur actuel.",
                   "Geben Sie das Passwort des aktuellen Benutzers ein.", "Inserire la password dell'utente corrente.",
                   "現在のユーザーのパスワードを入力してください。", "현재 사용자의 암호를 입력하십시오.",
                   "Introduzca la contraseña del usuario actual.", "Voer het wachtwoord van de huidige gebruiker in.",
                   "Введите пароль текущего пользователя.", "请输入当前用户的密码。")

VL_PRECAUTION_TEXT(stringConfirmPassword, "Confirm current user's password.", 9,
                   "Confirmez le mot de passe de l'utilisateur actuel.",
                   "Bestätigen Sie das Passwort des aktuellen Benutzers.",
                   "Confermare la password dell'utente corrente.",
                   "確認のため、現在のユーザーのパスワードをもう一度入力してください。",
                   "확인을 위해 현재 사용자의 암호를 다시 입력하십시오.", "Confirme la contraseña del usuario actual.",
                   "Bevestig het wachtwoord van de huidige gebruiker.", "Подтвердите пароль текущего пользователя.",
                   "请确认当前用户的密码。")

VL_PRECAUTION_TEXT(stringNote, "NOTE: The computer may restart automatically.", 10,
                   "REMARQUE : l'ordinateur peut redémarrer automatiquement.",
                   "HINWEIS: Der Computer wird möglicherweise automatisch neu gestartet.",
                   "NOTA: il computer potrebbe riavviarsi automaticamente.",
                   "注意：コンピューターが自動的に再起動する場合があります。",
                   "참고: 컴퓨터가 자동으로 다시 시작될 수 있습니다.",
                   "NOTA: el ordenador puede reiniciarse automáticamente.",
                   "OPMERKING: de computer kan automatisch opnieuw opstarten.",
                   "ПРИМЕЧАНИЕ: компьютер может автоматически перезагрузиться.", "注意：电脑可能会自动重新启动。",
                   "HUOM: Tietokone saattaa käynnistyä uudelleen automaattisesti.")

VL_PRECAUTION_TEXT(stringShowPrecaution, "Show precaution at startup", 10, "Afficher cet avertissement au démarrage",
                   "Warnhinweis beim Start anzeigen", "Mostra l'avvertenza all'avvio", "起動時に注意事項を表示",
                   "시작할 때 주의 사항 표시", "Mostrar la advertencia al iniciar",
                   "Waarschuwing bij het opstarten tonen", "Показывать предупреждение при запуске",
                   "启动时显示注意事项", "Näytä varoitus käynnistyksen yhteydessä")

VL_PRECAUTION_TEXT(stringMore, "More...", 10, "Plus...", "Mehr...", "Altro...", "詳細...", "자세히...", "Más...",
                   "Meer...", "Подробнее...", "更多...", "Lisää...")

VL_PRECAUTION_TEXT(stringErrorMessageEmptyPassword, "Empty password is not allowed!\nEnter password again.", 9,
                   "Un mot de passe vide n'est pas autorisé !\nSaisissez à nouveau le mot de passe.",
                   "Ein leeres Passwort ist nicht zulässig!\nGeben Sie das Passwort erneut ein.",
                   "La password non può essere vuota!\nInserire di nuovo la password.",
                   "空のパスワードは使用できません。\nもう一度パスワードを入力してください。",
                   "빈 암호는 사용할 수 없습니다!\n암호를 다시 입력하십시오.",
                   "¡No se permite una contraseña vacía!\nIntroduzca de nuevo la contraseña.",
                   "Een leeg wachtwoord is niet toegestaan!\nVoer het wachtwoord opnieuw in.",
                   "Пустой пароль недопустим!\nВведите пароль ещё раз.", "密码不能为空！\n请重新输入密码。")

VL_PRECAUTION_TEXT(stringErrorMessageConfirmPassword, "Confirm Password is different!\nEnter password again.", 9,
                   "La confirmation du mot de passe est différente !\nSaisissez à nouveau le mot de passe.",
                   "Die Passwortbestätigung stimmt nicht überein!\nGeben Sie das Passwort erneut ein.",
                   "La password di conferma è diversa!\nInserire di nuovo la password.",
                   "確認用のパスワードが一致しません。\nもう一度パスワードを入力してください。",
                   "확인 암호가 일치하지 않습니다!\n암호를 다시 입력하십시오.",
                   "¡La contraseña de confirmación no coincide!\nIntroduzca de nuevo la contraseña.",
                   "Het bevestigingswachtwoord komt niet overeen!\nVoer het wachtwoord opnieuw in.",
                   "Пароль и подтверждение не совпадают!\nВведите пароль ещё раз.",
                   "两次输入的密码不一致！\n请重新输入密码。")

VL_PRECAUTION_TEXT(
    stringAboutDeviceConversionPrecaution,
    "Some KUVO Bluetooth Devices can cause problem in using built-in Bluetooth function of the computer. It results in "
    "malfunction of Blutooth Keyboard and Mouse. Before managing these devices, it is necessary to make them safe for "
    "using Bluetooth Keyboard and Mouse. The process is called the 'Activation'.\n\nManager will activate the KUVO "
    "Bluetooth Device on Device Recognition if needed. To activate the device, the current user's password is "
    "required. Please enter the current user's password on the Precaution Page.",
    10,
    "Certains appareils Bluetooth KUVO peuvent perturber la fonction Bluetooth intégrée de l'ordinateur, ce qui "
    "empêche le clavier et la souris Bluetooth de fonctionner correctement. Avant de gérer ces appareils, il faut les "
    "rendre compatibles avec l'utilisation d'un clavier et d'une souris Bluetooth. Cette opération s'appelle l'« "
    "Activation ».\n\nSi nécessaire, le Manager active l'appareil Bluetooth KUVO lors de la détection de l'appareil. "
    "Pour activer l'appareil, le mot de passe de l'utilisateur actuel est requis. Saisissez-le sur la page "
    "d'avertissement.",
    "Einige KUVO Bluetooth-Geräte können Probleme mit der eingebauten Bluetooth-Funktion des Computers verursachen. "
    "Bluetooth-Tastatur und -Maus funktionieren dann nicht mehr richtig. Bevor diese Geräte verwaltet werden können, "
    "müssen sie für die Verwendung mit Bluetooth-Tastatur und -Maus sicher gemacht werden. Dieser Vorgang heißt "
    "„Aktivierung“.\n\nDer Manager aktiviert das KUVO Bluetooth-Gerät bei Bedarf während der Geräteerkennung. Zum "
    "Aktivieren wird das Passwort des aktuellen Benutzers benötigt. Bitte geben Sie es auf der Seite mit dem "
    "Warnhinweis ein.",
    "Alcuni dispositivi Bluetooth KUVO possono causare problemi alla funzione Bluetooth integrata del computer, con il "
    "conseguente malfunzionamento della tastiera e del mouse Bluetooth. Prima di gestire questi dispositivi è "
    "necessario renderli sicuri per l'uso con tastiera e mouse Bluetooth. Questa procedura si chiama "
    "\"Attivazione\".\n\nSe necessario, il Manager attiva il dispositivo Bluetooth KUVO durante il riconoscimento. "
    "Per attivare il dispositivo è richiesta la password dell'utente corrente. Inserirla nella pagina delle "
    "avvertenze.",
    "一部のKUVO Bluetoothデバイスは、コンピューターの内蔵Bluetooth機能に問題を起こし、Bluetoothキーボードとマウスが正常に動作"
    "しなくなることがあります。これらのデバイスを管理する前に、Bluetoothキーボードとマウスを安全に使えるようにする必要が"
    "あります。この処理を「アクティベーション」と呼びます。\n\nManagerは必要に応じて、デバイス認識の際にKUVO Bluetooth"
    "デバイスをアクティベートします。アクティベートには現在のユーザーのパスワードが必要です。注意事項のページで現在の"
    "ユーザーのパスワードを入力してください。",
    "일부 KUVO 블루투스 장치는 컴퓨터의 내장 블루투스 기능에 문제를 일으켜 블루투스 키보드와 마우스가 제대로 작동하지 "
    "않게 할 수 있습니다. 이러한 장치를 관리하기 전에 블루투스 키보드와 마우스를 안전하게 사용할 수 있도록 장치를 "
    "설정해야 합니다. 이 과정을 '활성화'라고 합니다.\n\nManager는 필요한 경우 장치 인식 중에 KUVO 블루투스 장치를 "
    "활성화합니다. 장치를 활성화하려면 현재 사용자의 암호가 필요합니다. 주의 사항 페이지에서 현재 사용자의 암호를 "
    "입력하십시오.",
    "Algunos dispositivos Bluetooth KUVO pueden causar problemas con la función Bluetooth integrada del ordenador, lo "
    "que provoca fallos en el teclado y el ratón Bluetooth. Antes de gestionar estos dispositivos, es necesario "
    "hacerlos seguros para el uso del teclado y el ratón Bluetooth. Este proceso se denomina «Activación».\n\nSi es "
    "necesario, el Manager activará el dispositivo Bluetooth KUVO durante el reconocimiento del dispositivo. Para "
    "activarlo se necesita la contraseña del usuario actual. Introdúzcala en la página de advertencia.",
    "Sommige KUVO Bluetooth-apparaten kunnen problemen veroorzaken met de ingebouwde Bluetooth-functie van de "
    "computer, waardoor het Bluetooth-toetsenbord en de Bluetooth-muis niet goed meer werken. Voordat u deze "
    "apparaten beheert, moeten ze veilig worden gemaakt voor gebruik met een Bluetooth-toetsenbord en -muis. Dit heet "
    "de 'Activering'.\n\nDe Manager activeert het KUVO Bluetooth-apparaat zo nodig tijdens de apparaatherkenning. "
    "Voor het activeren is het wachtwoord van de huidige gebruiker nodig. Voer dit wachtwoord in op de "
    "waarschuwingspagina.",
    "Некоторые устройства KUVO Bluetooth могут нарушать работу встроенной функции Bluetooth на компьютере, из-за чего "
    "Bluetooth-клавиатура и мышь работают неправильно. Прежде чем работать с такими устройствами, их нужно сделать "
    "безопасными для Bluetooth-клавиатуры и мыши. Эта процедура называется «Активация».\n\nПри необходимости Manager "
    "активирует устройство KUVO Bluetooth во время распознавания устройства. Для активации требуется пароль текущего "
    "пользователя. Введите его на странице предупреждения.",
    "部分 KUVO 蓝牙设备可能会影响电脑内置蓝牙功能的使用，导致蓝牙键盘和鼠标工作异常。在管理这些设备之前，需要先使其"
    "能够与蓝牙键盘和鼠标安全地配合使用，此过程称为“激活”。\n\n如有需要，Manager 会在识别设备时激活 KUVO 蓝牙设备。"
    "激活设备需要当前用户的密码。请在注意事项页面上输入当前用户的密码。",
    "Jotkin KUVO Bluetooth -laitteet voivat häiritä tietokoneen sisäistä Bluetooth-toimintoa, jolloin "
    "Bluetooth-näppäimistö ja -hiiri eivät toimi oikein. Ennen näiden laitteiden hallintaa ne on tehtävä "
    "turvallisiksi Bluetooth-näppäimistön ja -hiiren käytölle. Tätä toimenpidettä kutsutaan aktivoinniksi.\n\nManager "
    "aktivoi KUVO Bluetooth -laitteen tarvittaessa laitteen tunnistuksen yhteydessä. Laitteen aktivointiin tarvitaan "
    "nykyisen käyttäjän salasana. Kirjoita nykyisen käyttäjän salasana varoitussivulle.")

VL_PRECAUTION_TEXT(
    stringAboutDeviceConversionNote,
    "NOTE:\n1. The Administrator-level user is required to complete the process. If you are \n    not an "
    "administrator-level user, you have to log off and log in with an\n    administrator-level account. If you do not "
    "have an administrator-level account, \n    please create one first.\n2. Please be sure to enter the right "
    "password. In case of wrong password input,\n    you may have to force your computer to restart by pressing the "
    "power button.\n3. During the process, the computer will restart automatically to apply the changes. \n    Please "
    "save all your important data and close other applications before\n    starting this process.\n4. Before you "
    "perform force-restart, unplug the USB cable from your computer and\n    turn the device off.\n",
    9,
    "REMARQUE :\n1. Un utilisateur de niveau administrateur est nécessaire pour mener l'opération à bien. Si vous "
    "n'êtes pas administrateur, fermez votre session et ouvrez-en une avec un compte administrateur. Si vous n'avez "
    "pas de compte administrateur, créez-en d'abord un.\n2. Veillez à saisir le bon mot de passe. En cas de mot de "
    "passe erroné, vous devrez peut-être forcer le redémarrage de l'ordinateur en appuyant sur le bouton "
    "d'alimentation.\n3. Pendant l'opération, l'ordinateur redémarre automatiquement pour appliquer les "
    "modifications. Enregistrez toutes vos données importantes et fermez les autres applications avant de "
    "commencer.\n4. Avant de forcer le redémarrage, débranchez le câble USB de l'ordinateur et éteignez l'appareil.\n",
    "HINWEIS:\n1. Für diesen Vorgang ist ein Benutzer mit Administratorrechten erforderlich. Wenn Sie kein "
    "Administrator sind, melden Sie sich ab und mit einem Administratorkonto wieder an. Wenn Sie kein "
    "Administratorkonto haben, legen Sie bitte zuerst eines an.\n2. Achten Sie darauf, das richtige Passwort "
    "einzugeben. Bei einem falschen Passwort müssen Sie den Computer möglicherweise durch Drücken des "
    "Ein-/Ausschalters zwangsweise neu starten.\n3. Während des Vorgangs wird der Computer automatisch neu gestartet, "
    "um die Änderungen zu übernehmen. Sichern Sie vorher alle wichtigen Daten und schließen Sie andere Programme.\n4. "
    "Ziehen Sie vor einem erzwungenen Neustart das USB-Kabel vom Computer ab und schalten Sie das Gerät aus.\n",
    "NOTA:\n1. Per completare la procedura è necessario un utente con privilegi di amministratore. Chi non è "
    "amministratore deve uscire e accedere con un account amministratore. Se non esiste un account amministratore, "
    "crearne prima uno.\n2. Assicurarsi di inserire la password corretta. Con una password errata potrebbe essere "
    "necessario forzare il riavvio del computer premendo il pulsante di accensione.\n3. Durante la procedura il "
    "computer si riavvia automaticamente per applicare le modifiche. Salvare tutti i dati importanti e chiudere le "
    "altre applicazioni prima di iniziare.\n4. Prima di forzare il riavvio, scollegare il cavo USB dal computer e "
    "spegnere il dispositivo.\n",
    "注意：\n1. この処理を完了するには管理者レベルのユーザーが必要です。管理者レベルのユーザーでない場合は、ログアウト"
    "して管理者レベルのアカウントでログインしてください。管理者レベルのアカウントがない場合は、先に作成してください。\n"
    "2. 正しいパスワードを入力してください。誤ったパスワードを入力すると、電源ボタンを押してコンピューターを強制的に再起動しなければ"
    "ならない場合があります。\n3. 処理中、変更を適用するためにコンピューターが自動的に再起動します。開始する前に大切なデータをすべて"
    "保存し、ほかのアプリケーションを終了してください。\n4. 強制再起動を行う前に、コンピューターからUSBケーブルを外し、デバイスの電源を"
    "切ってください。\n",
    "참고:\n1. 이 과정을 완료하려면 관리자 수준의 사용자가 필요합니다. 관리자 수준의 사용자가 아니라면 로그아웃한 후 "
    "관리자 수준의 계정으로 로그인해야 합니다. 관리자 수준의 계정이 없다면 먼저 계정을 만드십시오.\n2. 올바른 암호를 "
    "입력하십시오. 잘못된 암호를 입력하면 전원 버튼을 눌러 컴퓨터를 강제로 다시 시작해야 할 수 있습니다.\n3. 이 과정 중에 "
    "변경 사항을 적용하기 위해 컴퓨터가 자동으로 다시 시작됩니다. 시작하기 전에 중요한 데이터를 모두 저장하고 다른 응용 "
    "프로그램을 닫으십시오.\n4. 강제로 다시 시작하기 전에 컴퓨터에서 USB 케이블을 분리하고 장치의 전원을 끄십시오.\n",
    "NOTA:\n1. Para completar el proceso se necesita un usuario con nivel de administrador. Si no es usted "
    "administrador, cierre la sesión e iníciela con una cuenta de administrador. Si no tiene ninguna cuenta de "
    "administrador, cree una primero.\n2. Asegúrese de introducir la contraseña correcta. Si la contraseña es "
    "incorrecta, es posible que tenga que forzar el reinicio del ordenador pulsando el botón de encendido.\n3. "
    "Durante el proceso, el ordenador se reiniciará automáticamente para aplicar los cambios. Guarde todos sus datos "
    "importantes y cierre las demás aplicaciones antes de empezar.\n4. Antes de forzar el reinicio, desconecte el "
    "cable USB del ordenador y apague el dispositivo.\n",
    "OPMERKING:\n1. Voor deze procedure is een gebruiker met beheerdersrechten nodig. Bent u geen beheerder, meld u "
    "dan af en meld u aan met een beheerdersaccount. Hebt u geen beheerdersaccount, maak er dan eerst een aan.\n2. "
    "Zorg dat u het juiste wachtwoord invoert. Bij een verkeerd wachtwoord moet u de computer mogelijk geforceerd "
    "opnieuw opstarten met de aan/uit-knop.\n3. Tijdens de procedure start de computer automatisch opnieuw op om de "
    "wijzigingen toe te passen. Sla al uw belangrijke gegevens op en sluit andere programma's voordat u begint.\n4. "
    "Koppel voordat u de computer geforceerd opnieuw opstart de USB-kabel los en zet het apparaat uit.\n",
    "ПРИМЕЧАНИЕ:\n1. Для выполнения процедуры нужен пользователь с правами администратора. Если у вас нет прав "
    "администратора, выйдите из системы и войдите под учётной записью администратора. Если такой учётной записи нет, "
    "сначала создайте её.\n2. Вводите пароль внимательно. При вводе неверного пароля может потребоваться "
    "принудительно перезагрузить компьютер кнопкой питания.\n3. Во время процедуры компьютер автоматически "
    "перезагрузится, чтобы применить изменения. Перед началом сохраните все важные данные и закройте другие "
    "программы.\n4. Перед принудительной перезагрузкой отсоедините USB-кабель от компьютера и выключите устройство.\n",
    "注意：\n1. 完成此过程需要管理员级别的用户。如果您不是管理员级别的用户，请注销后使用管理员级别的帐户登录。如果您"
    "没有管理员级别的帐户，请先创建一个。\n2. 请务必输入正确的密码。如果输入了错误的密码，可能需要按下电源按钮强制"
    "重新启动电脑。\n3. 在此过程中，电脑会自动重新启动以应用更改。开始之前，请保存所有重要数据并关闭其他应用程序。\n"
    "4. 强制重新启动之前，请从电脑上拔下 USB 线并关闭设备。\n")

#undef VL_PRECAUTION_TEXT

}  // namespace vl
