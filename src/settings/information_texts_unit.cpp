// Information texts of the unit's own behaviour: power, prompts, buttons,
// voice control, languages and the brake light.
#include "core/texts/text_macros.h"
#include "settings/information_text_registry.h"
#include "settings/information_texts.h"

namespace vl::MainSettingsTexts {

namespace {

// Holds the help texts for the unit's own settings as constant data and hands them out by language
// number. A table text is a heading in square brackets, a line break and a body. The full tables
// list 13 languages by position alone: English, French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish; two swapped entries would show the
// wrong language. An accessor passes the language to its table, and a registry at the end lists
// the same tables for code that walks them all. The text constants shared between tables have to
// be declared before the tables that use them.
VL_TEXT_TABLE(
    kAutoOnOff,
    "[Auto On-Off]\nIf the helmet is not in use for more than 60 seconds (or 120 seconds, according to the model), the system enters deep sleep mode.",
    "[Marche/arrêt automatique]\nSi le casque n'est pas utilisé pendant plus de 60 secondes (ou 120 secondes selon le modèle), le système passe en veille profonde.",
    "[Automatisch Ein/Aus]\nWird der Helm länger als 60 Sekunden (oder je nach Modell 120 Sekunden) nicht benutzt, wechselt das System in den Tiefschlaf.",
    "[Accensione/spegnimento automatici]\nSe il casco non viene usato per più di 60 secondi (o 120 secondi, a seconda del modello), il sistema entra in modalità di sospensione profonda.",
    "[自動オン/オフ]\nヘルメットを 60 秒 (モデルによっては 120 秒) 以上使わないと、システムはディープスリープモードに入ります。",
    "[자동 켜기/끄기]\n헬멧을 60초(모델에 따라 120초) 이상 사용하지 않으면 시스템이 절전 모드로 들어갑니다.",
    "[Encendido/apagado automático]\nSi el casco no se usa durante más de 60 segundos (o 120 segundos, según el modelo), el sistema entra en modo de reposo profundo.",
    "[Automatisch aan/uit]\nAls de helm langer dan 60 seconden (of 120 seconden, afhankelijk van het model) niet wordt gebruikt, gaat het systeem in diepe slaapstand.",
    "[Автовключение/выключение]\nЕсли шлем не используется дольше 60 секунд (или 120 секунд, в зависимости от модели), система переходит в режим глубокого сна.",
    "[自动开关机]\n如果头盔超过 60 秒（或 120 秒，视型号而定）未使用，系统将进入深度睡眠模式。",
    "[Automaattinen päälle/pois]\nJos kypärää ei käytetä yli 60 sekuntiin (tai mallista riippuen 120 sekuntiin), järjestelmä siirtyy syvään lepotilaan.",
    "[Automatické zapnutí/vypnutí]\nPokud přilbu nepoužíváte déle než 60 sekund (nebo 120 sekund podle modelu), systém přejde do režimu hlubokého spánku.",
    "[Automatyczne włączanie/wyłączanie]\nJeśli kask nie jest używany dłużej niż 60 sekund (lub 120 sekund, zależnie od modelu), system przechodzi w tryb głębokiego uśpienia.");

// The spoken wake phrases are translated too, not just the sentences around them: Japanese says OK
// Google where English says Hey Google, and French says Dis Siri. The quotation marks follow each
// language and are typographic characters, so they need no escaping. A plain ASCII double quote in
// their place would end the string literal unless it had a backslash before it.
VL_TEXT_TABLE(
    kVoiceAssistant,
    "[Voice Assistant]\nIf Voice Assistant is enabled, you can wake up Siri or Google Assistant using a voice command, such as “Hey Siri” or “Hey Google”. If you do not want to wake up Siri or Google Assistant with your voice, disable this feature.",
    "[Assistant vocal]\nSi l'assistant vocal est activé, vous pouvez réveiller Siri ou l'Assistant Google par une commande vocale, par exemple « Dis Siri » ou « Hey Google ». Si vous ne voulez pas réveiller Siri ou l'Assistant Google avec votre voix, désactivez cette fonction.",
    "[Sprachassistent]\nWenn der Sprachassistent aktiviert ist, können Sie Siri oder Google Assistant mit einem Sprachbefehl wie „Hey Siri“ oder „Hey Google“ aufwecken. Wenn Sie Siri oder Google Assistant nicht mit Ihrer Stimme aufwecken möchten, deaktivieren Sie diese Funktion.",
    "[Assistente vocale]\nSe l'assistente vocale è attivo, è possibile attivare Siri o l'Assistente Google con un comando vocale, come «Ehi Siri» o «Hey Google». Se non si desidera attivare Siri o l'Assistente Google con la voce, disattivare questa funzione.",
    "[音声アシスタント]\n音声アシスタントを有効にすると、「Hey Siri」や「OK Google」などの音声コマンドで Siri や Google アシスタントを起動できます。声で Siri や Google アシスタントを起動したくない場合は、この機能を無効にしてください。",
    "[음성 비서]\n음성 비서를 켜면 '시리야'나 '헤이 구글' 같은 음성 명령으로 Siri 또는 Google 어시스턴트를 깨울 수 있습니다. 음성으로 Siri나 Google 어시스턴트를 깨우고 싶지 않으면 이 기능을 끄십시오.",
    "[Asistente de voz]\nSi el asistente de voz está activado, puede activar Siri o el Asistente de Google con un comando de voz, como «Oye Siri» o «Hey Google». Si no quiere activar Siri o el Asistente de Google con la voz, desactive esta función.",
    "[Spraakassistent]\nAls de spraakassistent aan staat, kunt u Siri of de Google Assistent wekken met een spraakopdracht, zoals ‘Hé Siri’ of ‘Hey Google’. Wilt u Siri of de Google Assistent niet met uw stem wekken, schakel deze functie dan uit.",
    "[Голосовой помощник]\nЕсли голосовой помощник включён, Siri или Google Ассистента можно вызвать голосовой командой, например «Привет, Siri» или «Окей, Google». Если вы не хотите вызывать Siri или Google Ассистента голосом, отключите эту функцию.",
    "[语音助手]\n启用语音助手后，您可以用“嘿 Siri”或“Hey Google”等语音命令唤醒 Siri 或 Google 助理。如果不想用声音唤醒 Siri 或 Google 助理，请禁用此功能。",
    "[Puheavustaja]\nKun puheavustaja on käytössä, voit herättää Sirin tai Google Assistantin puhekomennolla, kuten ”Hei Siri” tai ”Hey Google”. Jos et halua herättää Siriä tai Google Assistantia äänelläsi, poista tämä toiminto käytöstä.",
    "[Hlasový asistent]\nJe-li hlasový asistent zapnutý, můžete Siri nebo Asistenta Google probudit hlasovým příkazem, například „Hey Siri“ nebo „Hey Google“. Pokud nechcete Siri ani Asistenta Google probouzet hlasem, tuto funkci vypněte.",
    "[Asystent głosowy]\nGdy asystent głosowy jest włączony, możesz wybudzić Siri lub Asystenta Google poleceniem głosowym, na przykład „Hej Siri” lub „Hey Google”. Jeśli nie chcesz wybudzać Siri ani Asystenta Google głosem, wyłącz tę funkcję.");

// Only the disabled state is described, and the promise is fewer messages, not silence: essential
// and necessary ones are still played. A new translation has to keep that difference, or users
// will expect a mute switch.
VL_TEXT_TABLE(
    kVoicePrompt,
    "[Voice Prompt]\nIf disabled, the audio messages of the system are reduced to essential and necessary messages.",
    "[Messages vocaux]\nSi cette fonction est désactivée, les messages audio du système se limitent aux messages essentiels et nécessaires.",
    "[Sprachansagen]\nWenn diese Funktion deaktiviert ist, beschränken sich die Audiomeldungen des Systems auf die wesentlichen und notwendigen Meldungen.",
    "[Messaggi vocali]\nSe questa funzione è disattivata, i messaggi audio del sistema si riducono a quelli essenziali e necessari.",
    "[音声ガイド]\n無効にすると、システムの音声メッセージは必要最低限のものだけになります。",
    "[음성 안내]\n이 기능을 끄면 시스템 음성 메시지가 꼭 필요한 메시지로만 줄어듭니다.",
    "[Indicaciones de voz]\nSi esta función está desactivada, los mensajes de audio del sistema se reducen a los esenciales y necesarios.",
    "[Gesproken meldingen]\nAls deze functie uit staat, worden de gesproken meldingen van het systeem beperkt tot de essentiële en noodzakelijke.",
    "[Голосовые подсказки]\nЕсли функция отключена, звуковые сообщения системы сводятся к самым важным и необходимым.",
    "[语音提示]\n禁用后，系统的语音消息将仅保留必要的提示。",
    "[Puheopasteet]\nKun toiminto ei ole käytössä, järjestelmän ääniviestit rajoittuvat olennaisiin ja välttämättömiin viesteihin.",
    "[Hlasové pokyny]\nJe-li funkce vypnutá, zvukové zprávy systému se omezí na ty podstatné a nezbytné.",
    "[Komunikaty głosowe]\nGdy funkcja jest wyłączona, komunikaty dźwiękowe systemu są ograniczone do niezbędnych.");

// Both states are described because switching the guide off leaves one exception: frequencies are
// still spoken during a scan. Some translations say it as "only during the search" (French,
// German), others as "not outside a scan" (Japanese, Finnish). The two forms mean the same, so
// neither needs to be brought into line with the other.
VL_TEXT_TABLE(
    kFMStationGuide,
    "[FM Station Guide]\nWhen FM Station Guide is enabled, FM station frequencies are given by voice prompts. When disabled, FM station frequencies are not given except during scanning.",
    "[Guide des stations FM]\nLorsque le guide des stations FM est activé, les fréquences des stations FM sont annoncées par messages vocaux. Lorsqu'il est désactivé, les fréquences ne sont annoncées que pendant la recherche.",
    "[FM-Senderansage]\nWenn die FM-Senderansage aktiviert ist, werden die Frequenzen der UKW-Sender per Sprachansage genannt. Ist sie deaktiviert, werden die Frequenzen nur beim Sendersuchlauf genannt.",
    "[Guida stazioni FM]\nQuando la guida stazioni FM è attiva, le frequenze delle stazioni FM vengono annunciate dai messaggi vocali. Quando è disattivata, le frequenze vengono annunciate solo durante la ricerca.",
    "[FM局ガイド]\nFM局ガイドを有効にすると、FM 局の周波数が音声ガイドで読み上げられます。無効にすると、周波数はスキャン中以外は読み上げられません。",
    "[FM 방송국 안내]\nFM 방송국 안내를 켜면 FM 방송국 주파수를 음성 안내로 알려 줍니다. 끄면 검색 중이 아닐 때는 주파수를 알려 주지 않습니다.",
    "[Guía de emisoras FM]\nCuando la guía de emisoras FM está activada, las frecuencias de las emisoras FM se anuncian por voz. Cuando está desactivada, las frecuencias solo se anuncian durante la búsqueda.",
    "[FM-zendergids]\nAls de FM-zendergids aan staat, worden de frequenties van FM-zenders met gesproken meldingen genoemd. Staat hij uit, dan worden de frequenties alleen tijdens het zoeken genoemd.",
    "[Подсказка FM-станций]\nЕсли подсказка FM-станций включена, частоты FM-станций сообщаются голосом. Если она отключена, частоты сообщаются только во время поиска.",
    "[FM电台指南]\n启用 FM 电台指南后，将通过语音提示播报 FM 电台频率。禁用后，除扫描期间外不再播报频率。",
    "[FM-asemaopas]\nKun FM-asemaopas on käytössä, FM-asemien taajuudet kerrotaan puheopasteilla. Kun se ei ole käytössä, taajuuksia ei kerrota muulloin kuin haun aikana.",
    "[Průvodce stanicemi FM]\nJe-li průvodce stanicemi FM zapnutý, frekvence stanic FM se oznamují hlasovými pokyny. Je-li vypnutý, frekvence se oznamují jen při vyhledávání.",
    "[Przewodnik stacji FM]\nGdy przewodnik stacji FM jest włączony, częstotliwości stacji FM są podawane komunikatami głosowymi. Gdy jest wyłączony, częstotliwości są podawane tylko podczas wyszukiwania.");

// The 2 seconds and the maximum brightness are plain words inside the strings; nothing here fills
// them in from a setting. If the duration changes, the digit has to be edited in all 13 entries,
// and the noun after it may need another form: Czech has "2 sekundy" here but "60 sekund" in the
// first table.
VL_TEXT_TABLE(
    kAdaptiveLight,
    "[Adaptive Light]\nWhen deceleration is detected, the LED taillight will automatically illuminate at maximum brightness for 2 seconds to alert any drivers behind you. The Adaptive Light works in all modes.",
    "[Éclairage adaptatif]\nLorsqu'une décélération est détectée, le feu arrière à LED s'allume automatiquement à pleine intensité pendant 2 secondes pour avertir les conducteurs derrière vous. L'éclairage adaptatif fonctionne dans tous les modes.",
    "[Adaptives Licht]\nWenn eine Verzögerung erkannt wird, leuchtet das LED-Rücklicht automatisch 2 Sekunden lang mit maximaler Helligkeit, um nachfolgende Fahrer zu warnen. Das adaptive Licht funktioniert in allen Modi.",
    "[Luce adattiva]\nQuando viene rilevata una decelerazione, il fanale posteriore a LED si accende automaticamente alla massima luminosità per 2 secondi per avvisare chi segue. La luce adattiva funziona in tutte le modalità.",
    "[アダプティブライト]\n減速を検知すると、後続のドライバーに知らせるため LED テールライトが自動的に最大の明るさで 2 秒間点灯します。アダプティブライトはすべてのモードで働きます。",
    "[적응형 라이트]\n감속이 감지되면 뒤따르는 운전자에게 알리도록 LED 미등이 자동으로 최대 밝기로 2초 동안 켜집니다. 적응형 라이트는 모든 모드에서 작동합니다.",
    "[Luz adaptativa]\nCuando se detecta una deceleración, la luz trasera LED se enciende automáticamente al máximo brillo durante 2 segundos para avisar a los conductores que le siguen. La luz adaptativa funciona en todos los modos.",
    "[Adaptief licht]\nWanneer vertraging wordt gedetecteerd, brandt het led-achterlicht automatisch 2 seconden op maximale helderheid om bestuurders achter u te waarschuwen. Het adaptieve licht werkt in alle modi.",
    "[Адаптивный свет]\nПри обнаружении замедления светодиодный задний фонарь автоматически загорается на максимальную яркость на 2 секунды, чтобы предупредить водителей позади вас. Адаптивный свет работает во всех режимах.",
    "[自适应灯光]\n检测到减速时，LED 尾灯会自动以最大亮度亮起 2 秒，提醒后方的驾驶员。自适应灯光在所有模式下均可工作。",
    "[Mukautuva valo]\nKun hidastus havaitaan, LED-takavalo syttyy automaattisesti täyteen kirkkauteen 2 sekunniksi varoittamaan takanasi ajavia. Mukautuva valo toimii kaikissa tiloissa.",
    "[Adaptivní světlo]\nPři zjištění zpomalení se zadní LED světlo automaticky na 2 sekundy rozsvítí na maximální jas, aby varovalo řidiče za vámi. Adaptivní světlo funguje ve všech režimech.",
    "[Światło adaptacyjne]\nPo wykryciu hamowania tylne światło LED automatycznie świeci z maksymalną jasnością przez 2 sekundy, aby ostrzec kierowców jadących za tobą. Światło adaptacyjne działa we wszystkich trybach.");

// The heading the user sees is "Advanced features", which shares no word with the name of the
// table. Someone starting from the screen text has to search for the heading, not for the symbol.
// Conference call and FM scan are given as examples, not as the complete list of what the setting
// unlocks.
VL_TEXT_TABLE(
    kUILayer,
    "[Advanced features]\nAdvanced features activates the advanced features of headset buttons such as conference call, fm scan.",
    "[Fonctions avancées]\nLes fonctions avancées activent les fonctions avancées des boutons du casque, comme la conférence téléphonique ou la recherche FM.",
    "[Erweiterte Funktionen]\nDie erweiterten Funktionen schalten die erweiterten Funktionen der Headset-Tasten frei, etwa Konferenzgespräch und UKW-Suchlauf.",
    "[Funzioni avanzate]\nLe funzioni avanzate attivano le funzioni avanzate dei tasti dell'auricolare, come la chiamata in conferenza e la ricerca FM.",
    "[高度な機能]\n高度な機能を有効にすると、電話会議や FM スキャンなど、ヘッドセットのボタンの高度な機能が使えるようになります。",
    "[고급 기능]\n고급 기능을 켜면 전화 회의, FM 검색 등 헤드셋 버튼의 고급 기능을 사용할 수 있습니다.",
    "[Funciones avanzadas]\nLas funciones avanzadas activan las funciones avanzadas de los botones del auricular, como la multiconferencia o la búsqueda FM.",
    "[Geavanceerde functies]\nGeavanceerde functies zet de geavanceerde functies van de headsetknoppen aan, zoals vergadergesprek en FM-zoeken.",
    "[Расширенные функции]\nРасширенные функции включают дополнительные возможности кнопок гарнитуры, например конференц-связь и поиск FM-станций.",
    "[高级功能]\n高级功能可启用耳机按键的高级功能，例如电话会议、FM 扫描。",
    "[Lisäominaisuudet]\nLisätoiminnot ottavat käyttöön kuulokkeen painikkeiden lisätoiminnot, kuten neuvottelupuhelun ja FM-haun.",
    "[Pokročilé funkce]\nPokročilé funkce zapnou pokročilé funkce tlačítek headsetu, například konferenční hovor nebo vyhledávání FM.",
    "[Funkcje zaawansowane]\nFunkcje zaawansowane włączają zaawansowane funkcje przycisków zestawu, takie jak połączenie konferencyjne czy wyszukiwanie FM.");

// The automatic switch-off text of both unit lines, with its European translations.
constexpr std::string_view kAutoOffEnglish =
    "[AUTO OFF]\nIf enabled, this feature will shut the system down automatically after 5 minutes with no active Bluetooth connection.  To turn the system on again, simply press the appropriate button.";
// This and the next four translations are named constants, not literals inside a table, because
// kAutoOff and kAirohaAutoOff both use them. An edit to one of them changes the text in both
// tables at once.
constexpr std::string_view kAutoOffFrench =
    "[ARRÊT AUTO]\nSi cette fonction est activée, le système s'éteint automatiquement au bout de 5 minutes sans connexion Bluetooth active. Pour rallumer le système, appuyez simplement sur le bouton correspondant.";
constexpr std::string_view kAutoOffGerman =
    "[AUTO-AUS]\nWenn diese Funktion aktiviert ist, schaltet sich das System nach 5 Minuten ohne aktive Bluetooth-Verbindung automatisch aus. Um das System wieder einzuschalten, drücken Sie einfach die entsprechende Taste.";
// Italian is the third and last translation before the two tables part ways. Their next two
// entries, Japanese and Korean, differ: kAutoOff puts the English wording there, kAirohaAutoOff
// has translated texts.
constexpr std::string_view kAutoOffItalian =
    "[SPEGNIMENTO AUTO]\nSe attivata, questa funzione spegne automaticamente il sistema dopo 5 minuti senza connessione Bluetooth attiva. Per riaccendere il sistema basta premere il tasto corrispondente.";
// The constants are not declared in table order. Spanish follows Italian here, but in a table
// Japanese and Korean stand between them, so Italian is entry 3 and Spanish entry 6 when English
// counts as 0. Copying the order of these declarations into a table would shift the languages.
constexpr std::string_view kAutoOffSpanish =
    "[APAGADO AUTOMÁTICO]\nSi está activada, esta función apaga el sistema automáticamente tras 5 minutos sin conexión Bluetooth activa. Para volver a encender el sistema, basta con pulsar el botón correspondiente.";
// Dutch closes the seven translations of kAirohaAutoOff, while in kAutoOff three more entries
// follow it.
constexpr std::string_view kAutoOffDutch =
    "[AUTOMATISCH UIT]\nAls deze functie aan staat, schakelt het systeem zich na 5 minuten zonder actieve Bluetooth-verbinding automatisch uit. Druk op de betreffende knop om het systeem weer aan te zetten.";

// The Japanese, Korean, Russian, Chinese and Finnish entries of these tables
// are English wordings of their own.
constexpr std::string_view kAutoOffEnglishWording =
    "[AUTO OFF]\nWhen enabled, the system switches itself off after 5 minutes without an active Bluetooth "
    "connection. Press the appropriate button to switch it on again.";
// A partial table takes the English text first, then two numbers, then the translations. Counted
// from English as 0, the ten texts here are French 1, German 2, Italian 3, Japanese 4, Korean 5,
// Spanish 6, Dutch 7, Russian 8, Chinese 9 and Finnish 10, which agrees with the numbers 1 and 10.
// Because the run starts at 1, the second number equals both the last position and the count of
// texts. Czech and Polish, 11 and 12 in the full tables, have no entry. Adding or dropping a text
// means changing the number as well.
VL_TEXT_TABLE_PART(kAutoOff, kAutoOffEnglish, 1, 10, kAutoOffFrench, kAutoOffGerman, kAutoOffItalian,
                   kAutoOffEnglishWording, kAutoOffEnglishWording, kAutoOffSpanish, kAutoOffDutch,
                   kAutoOffEnglishWording, kAutoOffEnglishWording, kAutoOffEnglishWording);

// One constant fills five entries of the table below, so a correction made here reaches all five
// languages. It is worded differently from the table's English text, and a change in meaning has
// to be made in both.
constexpr std::string_view kSimpleUIEnglishWording =
    "[Simple Mode]\nWhen enabled, the system works in simple mode (see the instruction manual).";
// The English wording appears in two groups: twice after Italian for Japanese and Korean, and
// three times after Dutch for Russian, Chinese and Finnish. To add a real translation, replace the
// one constant at that language's place and leave the numbers alone. For Korean that is the second
// constant of the first group. Removing the constant without putting a text in its place would
// move Spanish and everything after it one language forward.
VL_TEXT_TABLE_PART(
    kSimpleUI,
    "[Simple Mode]\nIf enabled, this function allows you to use the system in simple mode (please see the instruction manual).",
    1, 10,
    "[Mode simple]\nSi cette fonction est activée, vous utilisez le système en mode simplifié (voir le mode d'emploi).",
    "[Einfacher Modus]\nWenn diese Funktion aktiviert ist, verwenden Sie das System im einfachen Modus (siehe Bedienungsanleitung).",
    "[Modalità semplice]\nSe attivata, questa funzione permette di usare il sistema in modalità semplice (vedere il manuale di istruzioni).",
    kSimpleUIEnglishWording, kSimpleUIEnglishWording,
    "[Modo sencillo]\nSi está activada, esta función le permite usar el sistema en modo simple (consulte el manual de instrucciones).",
    "[Eenvoudige modus]\nAls deze functie aan staat, gebruikt u het systeem in de eenvoudige modus (zie de handleiding).",
    kSimpleUIEnglishWording, kSimpleUIEnglishWording, kSimpleUIEnglishWording);

// The run stops at 7, which is Dutch, so Russian, Chinese and Finnish have no entry here, unlike
// in the tables that run to 10. Japanese and Korean are real translations in this table. The text
// makes two promises that belong together: the intercom or radio is interrupted for the
// directions, and it comes back by itself afterwards.
VL_TEXT_TABLE_PART(
    kSmartNaviSystem,
    "[Smart Navi System]\nIf Smart Navi System is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of the smartphone's navigator directions and automatically starts again when the directions are finished.",
    1, 7,
    "[Système de navigation intelligent]\nSi le système de navigation intelligent est activé, l'intercom ou la radio FM est interrompu pour laisser passer les indications du navigateur du smartphone, puis reprend automatiquement à la fin des indications.",
    "[Intelligentes Navigationssystem]\nWenn das intelligente Navigationssystem aktiviert ist, werden Intercom oder UKW-Radio unterbrochen, damit die Anweisungen des Smartphone-Navigationsgeräts zu hören sind, und nach den Anweisungen automatisch fortgesetzt.",
    "[Sistema di navigazione intelligente]\nSe il sistema di navigazione intelligente è attivo, l'audio dell'interfono o della radio FM viene interrotto per trasmettere le indicazioni del navigatore dello smartphone e riprende automaticamente al termine delle indicazioni.",
    "[スマートナビシステム]\nスマートナビシステムを有効にすると、スマートフォンのナビの案内を流すためにインターコムや FMラジオの音声が中断され、案内が終わると自動的に再開します。",
    "[스마트 내비 시스템]\n스마트 내비 시스템을 켜면 스마트폰 내비게이션 안내를 전달하기 위해 인터컴이나 FM 라디오 오디오가 잠시 중단되고, 안내가 끝나면 자동으로 다시 시작됩니다.",
    "[Sistema de navegación inteligente]\nSi el sistema de navegación inteligente está activado, el audio del intercomunicador o de la radio FM se interrumpe para transmitir las indicaciones del navegador del smartphone y se reanuda automáticamente cuando terminan.",
    "[Slim navigatiesysteem]\nAls het slimme navigatiesysteem aan staat, wordt het geluid van de intercom of FM-radio onderbroken voor de aanwijzingen van de navigatie op de smartphone en daarna automatisch hervat.");

// English and the five European texts are the constants also used by kAutoOff; only Japanese and
// Korean are written out here. The delay of 5 minutes is therefore spread over nine strings: the
// English text, its five translations, kAutoOffEnglishWording and the two literals below. Changing
// it in the shared constants alone would leave Japanese and Korean readers of this table with the
// old figure.
VL_TEXT_TABLE_PART(
    kAirohaAutoOff, kAutoOffEnglish, 1, 7, kAutoOffFrench, kAutoOffGerman, kAutoOffItalian,
    "[オートオフ]\n有効にすると、Bluetooth 接続がない状態が 5 分続いたときにシステムの電源が自動的に切れます。システムの電源を入れ直すには、該当するボタンを押すだけです。",
    "[자동 꺼짐]\n이 기능을 켜면 블루투스 연결이 없는 상태가 5분 동안 이어질 때 시스템 전원이 자동으로 꺼집니다. 시스템을 다시 켜려면 해당 버튼을 누르기만 하면 됩니다.",
    kAutoOffSpanish, kAutoOffDutch);

// The German, Dutch, Russian and Polish bodies repeat the heading in quotation marks as the name
// of the feature. If one of these headings is reworded, the quoted name in the body has to change
// with it, or the text refers to a setting the user cannot find. The second sentence is a warning
// about shorter battery life and should survive any shortening.
VL_TEXT_TABLE(
    kLEDControl,
    "[White LED Always On]\nWhen White LED Always On is enabled, the status LED will remain solid white. Enabling White LED Always On on the headset will reduces battery usage time.",
    "[LED blanche toujours allumée]\nLorsque la LED blanche toujours allumée est activée, la LED d'état reste allumée en blanc fixe. Activer cette fonction sur le casque réduit l'autonomie de la batterie.",
    "[Weiße LED immer an]\nWenn „Weiße LED immer an“ aktiviert ist, leuchtet die Status-LED dauerhaft weiß. Die Aktivierung am Headset verkürzt die Akkulaufzeit.",
    "[LED bianco sempre acceso]\nQuando il LED bianco sempre acceso è attivo, il LED di stato resta acceso in bianco fisso. Attivare questa funzione sull'auricolare riduce l'autonomia della batteria.",
    "[白色LED常時点灯]\n白色LED常時点灯を有効にすると、ステータス LED が白色で点灯したままになります。ヘッドセットでこの機能を有効にすると、バッテリーの使用時間が短くなります。",
    "[흰색 LED 항상 켜기]\n흰색 LED 항상 켜기를 켜면 상태 LED가 흰색으로 계속 켜져 있습니다. 헤드셋에서 이 기능을 켜면 배터리 사용 시간이 줄어듭니다.",
    "[LED blanco siempre encendido]\nCuando el LED blanco siempre encendido está activado, el LED de estado permanece encendido en blanco fijo. Activar esta función en el auricular reduce la autonomía de la batería.",
    "[Witte led altijd aan]\nAls ‘Witte led altijd aan’ aan staat, blijft de statusled continu wit branden. Als u dit op de headset inschakelt, gaat de batterij minder lang mee.",
    "[Белый светодиод всегда включён]\nЕсли функция «Белый светодиод всегда включён» активна, индикатор состояния постоянно горит белым. Включение этой функции на гарнитуре сокращает время работы от батареи.",
    "[白色LED常亮]\n启用白色 LED 常亮后，状态 LED 将保持白色常亮。在耳机上启用此功能会缩短电池使用时间。",
    "[Valkoinen LED aina päällä]\nKun Valkoinen LED aina päällä on käytössä, tila-LED palaa jatkuvasti valkoisena. Toiminnon käyttö kuulokkeessa lyhentää akun käyttöaikaa.",
    "[Bílá LED vždy zapnutá]\nJe-li funkce Bílá LED vždy zapnutá aktivní, stavová LED trvale svítí bíle. Zapnutí této funkce na headsetu zkracuje výdrž baterie.",
    "[Biała dioda LED zawsze włączona]\nGdy funkcja „Biała dioda LED zawsze włączona” jest aktywna, dioda stanu świeci stale na biało. Włączenie jej w zestawie skraca czas pracy baterii.");

// This is about operating the headset itself by voice. kVoiceAssistant covers waking the assistant
// on the phone, so the two texts are not interchangeable although both speak of voice commands.
// The English limits the feature to certain operations, and the translations keep that limit.
VL_TEXT_TABLE(
    kVoiceCommand,
    "[Voice Command]\nThe voice command of the headset allows you to operate certain operations by simply using your voice. You can control the headset completely handsfree using the voice recognition.",
    "[Commande vocale]\nLa commande vocale du casque vous permet d'effectuer certaines opérations simplement avec la voix. Grâce à la reconnaissance vocale, vous pouvez commander le casque entièrement en mains libres.",
    "[Sprachbefehl]\nMit der Sprachsteuerung des Headsets führen Sie bestimmte Bedienvorgänge einfach mit Ihrer Stimme aus. Dank der Spracherkennung steuern Sie das Headset vollständig freihändig.",
    "[Comando vocale]\nIl comando vocale dell'auricolare permette di eseguire alcune operazioni semplicemente con la voce. Grazie al riconoscimento vocale è possibile controllare l'auricolare completamente a mani libere.",
    "[音声コマンド]\nヘッドセットの音声コマンドを使うと、声だけで一部の操作ができます。音声認識により、ヘッドセットを完全にハンズフリーで操作できます。",
    "[음성 명령]\n헤드셋의 음성 명령을 사용하면 목소리만으로 일부 조작을 할 수 있습니다. 음성 인식으로 헤드셋을 완전히 핸즈프리로 제어할 수 있습니다.",
    "[Comando de voz]\nEl comando de voz del auricular le permite realizar ciertas operaciones simplemente con la voz. Gracias al reconocimiento de voz puede controlar el auricular totalmente con manos libres.",
    "[Spraakopdracht]\nMet de spraakbediening van de headset voert u bepaalde handelingen uit met alleen uw stem. Dankzij spraakherkenning bedient u de headset volledig handsfree.",
    "[Голосовые команды]\nГолосовые команды гарнитуры позволяют выполнять некоторые действия одним только голосом. Благодаря распознаванию речи гарнитурой можно управлять полностью без рук.",
    "[语音命令]\n耳机的语音命令可让您只用声音完成某些操作。借助语音识别，您可以完全免提地控制耳机。",
    "[Puhekomennot]\nKuulokkeen puhekomennoilla voit tehdä tiettyjä toimintoja pelkällä äänelläsi. Puheentunnistuksen ansiosta voit ohjata kuuloketta täysin handsfree.",
    "[Hlasové příkazy]\nHlasové příkazy headsetu umožňují provádět některé operace jen hlasem. Díky rozpoznávání řeči můžete headset ovládat zcela bez použití rukou.",
    "[Polecenia głosowe]\nPolecenia głosowe zestawu pozwalają wykonywać niektóre czynności samym głosem. Dzięki rozpoznawaniu mowy możesz sterować zestawem całkowicie bez użycia rąk.");

// Of the four language texts from here on, this is the one that covers both voice prompts and
// voice commands. The other three speak of prompts alone.
VL_TEXT_TABLE(kHeadsetLanguage, "[Headset Language]\nSelect your voice prompt and voice command language.",
              "[Langue du casque]\nSélectionnez la langue des messages vocaux et des commandes vocales.",
              "[Headset-Sprache]\nWählen Sie die Sprache der Sprachansagen und Sprachbefehle.",
              "[Lingua dell'auricolare]\nSelezionare la lingua dei messaggi vocali e dei comandi vocali.",
              "[ヘッドセットの言語]\n音声ガイドと音声コマンドの言語を選んでください。",
              "[헤드셋 언어]\n음성 안내와 음성 명령의 언어를 선택하십시오.",
              "[Idioma del auricular]\nSeleccione el idioma de las indicaciones de voz y de los comandos de voz.",
              "[Taal van de headset]\nKies de taal van de gesproken meldingen en spraakopdrachten.",
              "[Язык гарнитуры]\nВыберите язык голосовых подсказок и голосовых команд.",
              "[耳机语言]\n请选择语音提示和语音命令的语言。",
              "[Kuulokkeen kieli]\nValitse puheopasteiden ja puhekomentojen kieli.",
              "[Jazyk headsetu]\nVyberte jazyk hlasových pokynů a hlasových příkazů.",
              "[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych i poleceń głosowych.");

// The heading is the same as in kHeadsetLanguage in all 13 languages; only the body differs, by
// leaving out voice commands. A mix-up between the two cannot be seen from the heading, so compare
// the sentence below it when checking which one a screen shows.
VL_TEXT_TABLE(kHeadsetUnitLanguage, "[Headset Language]\nSelect your voice prompt language.",
              "[Langue du casque]\nSélectionnez la langue des messages vocaux.",
              "[Headset-Sprache]\nWählen Sie die Sprache der Sprachansagen.",
              "[Lingua dell'auricolare]\nSelezionare la lingua dei messaggi vocali.",
              "[ヘッドセットの言語]\n音声ガイドの言語を選んでください。",
              "[헤드셋 언어]\n음성 안내 언어를 선택하십시오.",
              "[Idioma del auricular]\nSeleccione el idioma de las indicaciones de voz.",
              "[Taal van de headset]\nKies de taal van de gesproken meldingen.",
              "[Язык гарнитуры]\nВыберите язык голосовых подсказок.", "[耳机语言]\n请选择语音提示的语言。",
              "[Kuulokkeen kieli]\nValitse puheopasteiden kieli.", "[Jazyk headsetu]\nVyberte jazyk hlasových pokynů.",
              "[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych.");

// Apart from the heading, each entry matches kHeadsetUnitLanguage word for word: this one speaks
// of the unit, that one of the headset.
VL_TEXT_TABLE(kUnitLanguage, "[Unit Language]\nSelect your voice prompt language.",
              "[Langue de l'appareil]\nSélectionnez la langue des messages vocaux.",
              "[Gerätesprache]\nWählen Sie die Sprache der Sprachansagen.",
              "[Lingua del dispositivo]\nSelezionare la lingua dei messaggi vocali.",
              "[本体の言語]\n音声ガイドの言語を選んでください。", "[기기 언어]\n음성 안내 언어를 선택하십시오.",
              "[Idioma de la unidad]\nSeleccione el idioma de las indicaciones de voz.",
              "[Taal van het apparaat]\nKies de taal van de gesproken meldingen.",
              "[Язык устройства]\nВыберите язык голосовых подсказок.", "[设备语言]\n请选择语音提示的语言。",
              "[Laitteen kieli]\nValitse puheopasteiden kieli.", "[Jazyk zařízení]\nVyberte jazyk hlasových pokynů.",
              "[Język urządzenia]\nWybierz język komunikatów głosowych.");

// The sentence is once more that of kHeadsetUnitLanguage and kUnitLanguage, under a heading that
// names neither unit nor headset. The three tables hold separate copies of it, so rewording the
// sentence in one language takes three edits, and rewording it in all languages takes 39.
VL_TEXT_TABLE(kUnitLanguageRTel, "[Language]\nSelect your voice prompt language.",
              "[Langue]\nSélectionnez la langue des messages vocaux.",
              "[Sprache]\nWählen Sie die Sprache der Sprachansagen.",
              "[Lingua]\nSelezionare la lingua dei messaggi vocali.", "[言語]\n音声ガイドの言語を選んでください。",
              "[언어]\n음성 안내 언어를 선택하십시오.", "[Idioma]\nSeleccione el idioma de las indicaciones de voz.",
              "[Taal]\nKies de taal van de gesproken meldingen.", "[Язык]\nВыберите язык голосовых подсказок.",
              "[语言]\n请选择语音提示的语言。", "[Kieli]\nValitse puheopasteiden kieli.",
              "[Jazyk]\nVyberte jazyk hlasových pokynů.", "[Język]\nWybierz język komunikatów głosowych.");

// Stands in for Japanese, Korean, Russian, Chinese and Finnish in the table that follows. The
// heading matches the one in the English text, so the setting carries the same name whichever of
// the two a user gets.
constexpr std::string_view kESSStatusEnglishWording =
    "[ESS Configuration]\nChoose the operating mode you want from the drop-down menu.";
// The text sends the user to a drop-down menu, so it depends on how the setting is presented.
// Offering the modes through another kind of control would make the English text, its translations
// and the wording above out of date together.
VL_TEXT_TABLE_PART(kESSStatus, "[ESS Configuration]\nFrom the drop down menu select the desired operating mode.", 1, 10,
                   "[Configuration ESS]\nDans le menu déroulant, sélectionnez le mode de fonctionnement souhaité.",
                   "[ESS-Konfiguration]\nWählen Sie im Aufklappmenü die gewünschte Betriebsart.",
                   "[Configurazione ESS]\nDal menu a tendina selezionare la modalità di funzionamento desiderata.",
                   kESSStatusEnglishWording, kESSStatusEnglishWording,
                   "[Configuración ESS]\nEn el menú desplegable, seleccione el modo de funcionamiento deseado.",
                   "[ESS-configuratie]\nKies in het vervolgkeuzemenu de gewenste werkingsmodus.",
                   kESSStatusEnglishWording, kESSStatusEnglishWording, kESSStatusEnglishWording);

// The two literals are joined by the compiler without anything between them. The space after
// "brake light" at the end of the first piece is what keeps the words apart; without it the text
// would read "lightcomes". The two line breaks give three lines: the heading, the low level and
// the high level.
constexpr std::string_view kESSSensitivityEnglishWording =
    "[ESS Sensitivity]\nLow level: the brake light comes on only under hard braking.\nHigh level: the brake light "
    "comes on even under gentle braking.";
// The level names the sensitivity, not the braking force, so the two run in opposite directions:
// low needs hard braking before the light comes on, high reacts to gentle braking as well. A
// translation that took low to mean light braking would reverse the setting. Each entry keeps the
// low level on the second line and the high level on the third.
VL_TEXT_TABLE_PART(
    kESSSensitivity,
    "[ESS Sensitivity]\nLow level: the brake light is activated only if you brake hard.\nHigh level: the brake light  is activated even if you brake softly.",
    1, 10,
    "[Sensibilité ESS]\nNiveau faible : le feu stop ne s'allume que lors d'un freinage appuyé.\nNiveau élevé : le feu stop s'allume même lors d'un freinage léger.",
    "[ESS-Empfindlichkeit]\nNiedrige Stufe: Das Bremslicht leuchtet nur bei starkem Bremsen auf.\nHohe Stufe: Das Bremslicht leuchtet auch bei sanftem Bremsen auf.",
    "[Sensibilità ESS]\nLivello basso: la luce di stop si accende solo se si frena con forza.\nLivello alto: la luce di stop si accende anche se si frena dolcemente.",
    kESSSensitivityEnglishWording, kESSSensitivityEnglishWording,
    "[Sensibilidad ESS]\nNivel bajo: la luz de freno solo se enciende al frenar con fuerza.\nNivel alto: la luz de freno se enciende incluso al frenar suavemente.",
    "[ESS-gevoeligheid]\nLaag niveau: het remlicht gaat alleen aan als u hard remt.\nHoog niveau: het remlicht gaat ook aan als u zacht remt.",
    kESSSensitivityEnglishWording, kESSSensitivityEnglishWording, kESSSensitivityEnglishWording);

// This is a different rule from the 5 minute switch-off in kAutoOffEnglish. It takes 30 minutes,
// and three conditions must hold together: mesh intercom off, no Bluetooth device connected and no
// button pressed. There are only three language versions, kept as plain constants and picked by a
// switch in stringInformationAutomaticPowerOff instead of a table.
constexpr std::string_view kAutomaticPowerOffEnglish =
    "[Automatic Power Off]\nWhen Automatic Power Off is enabled, the headset will automatically power off after 30 "
    "minutes if the mesh intercom is off, no Bluetooth device is connected, and no button input is detected.";
// The Japanese heading is the same as that of the Japanese entry in kAirohaAutoOff, though the
// English headings differ. In Japanese the two texts can be told apart only by the body: 30
// minutes and three conditions here, 5 minutes without a Bluetooth connection there.
constexpr std::string_view kAutomaticPowerOffJapanese =
    "[オートオフ]\n自動電源オフを有効にすると、メッシュインターコムがオフで、Bluetooth 機器が接続されておらず、ボタン操作もない状態が "
    "30 分続いたときに、ヘッドセットの電源が自動的に切れます。";
// The Chinese text keeps the English heading.
constexpr std::string_view kAutomaticPowerOffChinese =
    "[Automatic Power Off]\n启用自动关机后，如果 Mesh 对讲已关闭、未连接任何蓝牙设备且未检测到按键操作，耳机将在 30 分钟后自动关机。";

}  // namespace

// This accessor and those after it down to stringInformationESSSensitivity work alike: the
// language number goes unchecked to the table, and in() picks the entry. What a number without an
// entry yields is decided there, not here, which matters most for the partial tables, where Czech
// and Polish have no text of their own.
std::string_view stringInformationAutoOnOff(int language) { return kAutoOnOff.in(language); }
std::string_view stringInformationVoiceAssistant(int language) { return kVoiceAssistant.in(language); }
std::string_view stringInformationVoicePrompt(int language) { return kVoicePrompt.in(language); }
std::string_view stringInformationFMStationGuide(int language) { return kFMStationGuide.in(language); }
std::string_view stringInformationAdaptiveLight(int language) { return kAdaptiveLight.in(language); }
std::string_view stringInformationUILayer(int language) { return kUILayer.in(language); }
// For English and the five European translations the result is the same text as from
// stringInformationAirohaAutoOff. The two differ from Japanese on: this one gives the English
// wording for Japanese and Korean, the other gives translated texts.
std::string_view stringInformationAutoOff(int language) { return kAutoOff.in(language); }
std::string_view stringInformationSimpleUI(int language) { return kSimpleUI.in(language); }
std::string_view stringInformationSmartNaviSystem(int language) { return kSmartNaviSystem.in(language); }
std::string_view stringInformationAirohaAutoOff(int language) { return kAirohaAutoOff.in(language); }
std::string_view stringInformationLEDControl(int language) { return kLEDControl.in(language); }
std::string_view stringInformationVoiceCommand(int language) { return kVoiceCommand.in(language); }
std::string_view stringInformationHeadsetLanguage(int language) { return kHeadsetLanguage.in(language); }
// Easily confused with the accessor above, whose text has the same heading. This one is for a
// setting that changes the prompt language only; the other also mentions voice commands.
std::string_view stringInformationHeadsetUnitLanguage(int language) { return kHeadsetUnitLanguage.in(language); }
std::string_view stringInformationUnitLanguage(int language) { return kUnitLanguage.in(language); }
std::string_view stringInformationUnitLanguageRTel(int language) { return kUnitLanguageRTel.in(language); }
std::string_view stringInformationESSStatus(int language) { return kESSStatus.in(language); }
std::string_view stringInformationESSSensitivity(int language) { return kESSSensitivity.in(language); }

// Chooses between three constants without a table. Japanese and Chinese are not neighbours in the
// language order, so a single run of entries from one to the other would also need texts for
// Korean, Spanish, Dutch and Russian. Each branch returns at once, so there is no fall-through to
// guard against. To add a language, declare its constant above and give it a case here.
std::string_view stringInformationAutomaticPowerOff(int language) {
    switch (language) {
    case kJapanese: return kAutomaticPowerOffJapanese;
    case kChinese: return kAutomaticPowerOffChinese;
    // Takes every number other than the two above, whether it stands for a language or not. A
    // French or Korean user gets the English text, and the function has a result for any input.
    default: return kAutomaticPowerOffEnglish;
    }
}
// The parameter has no name because the result does not depend on it: the same heading is returned
// for each language. The signature still matches the accessors above, so it can be called in the
// same way.
std::string_view stringInformationChannel(int) { return "[Channel]\n"; }
std::string_view stringInformationVolume(int) { return "[Volume]\n"; }
std::string_view stringInformationMicGain(int) { return "MicGainInfo"; }

}  // namespace vl::MainSettingsTexts

namespace vl::detail {

// Lists the 18 tables for callers that want all the texts and not one by name. The functions that
// answer without a table, such as stringInformationAutomaticPowerOff, are not in it, so a walk
// over this list does not meet their texts. The list has to stay in this source file: the tables
// sit in an unnamed namespace and cannot be named from another one. The using directive makes them
// visible here, since it also reaches into the unnamed namespace nested inside.
std::span<const RegisteredText> unitInformationTexts() {
    using namespace MainSettingsTexts;
    // The array is static because the span returned below only points at it; an ordinary local
    // array would be gone by the time the caller read the span. It is set up once, and later calls
    // return the same entries. In each line the first argument is the accessor's name without
    // "stringInformation" and the second is the table that accessor reads. Keep the two paired, or
    // the list and the accessor will give different texts under one name. A new table needs a line
    // here as well as an accessor.
    static const RegisteredText entries[] = {
        VL_INFORMATION_TEXT(AutoOnOff, kAutoOnOff),
        VL_INFORMATION_TEXT(VoiceAssistant, kVoiceAssistant),
        VL_INFORMATION_TEXT(VoicePrompt, kVoicePrompt),
        VL_INFORMATION_TEXT(FMStationGuide, kFMStationGuide),
        VL_INFORMATION_TEXT(AdaptiveLight, kAdaptiveLight),
        VL_INFORMATION_TEXT(UILayer, kUILayer),
        VL_INFORMATION_TEXT(AutoOff, kAutoOff),
        VL_INFORMATION_TEXT(SimpleUI, kSimpleUI),
        VL_INFORMATION_TEXT(SmartNaviSystem, kSmartNaviSystem),
        VL_INFORMATION_TEXT(AirohaAutoOff, kAirohaAutoOff),
        VL_INFORMATION_TEXT(LEDControl, kLEDControl),
        VL_INFORMATION_TEXT(VoiceCommand, kVoiceCommand),
        VL_INFORMATION_TEXT(HeadsetLanguage, kHeadsetLanguage),
        VL_INFORMATION_TEXT(HeadsetUnitLanguage, kHeadsetUnitLanguage),
        VL_INFORMATION_TEXT(UnitLanguage, kUnitLanguage),
        VL_INFORMATION_TEXT(UnitLanguageRTel, kUnitLanguageRTel),
        VL_INFORMATION_TEXT(ESSStatus, kESSStatus),
        VL_INFORMATION_TEXT(ESSSensitivity, kESSSensitivity),
    };
    // The span takes its length from the array type, so adding or removing an entry needs no count
    // to be updated. The caller gets a read-only view and owns nothing, and the view stays usable
    // for as long as the program runs normally.
    return entries;
}

}  // namespace vl::detail
