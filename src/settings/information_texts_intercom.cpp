// Information texts of the intercom, VOX and mesh settings.
#include "core/texts/text_macros.h"
#include "settings/information_text_registry.h"
#include "settings/information_texts.h"

namespace vl::MainSettingsTexts {

namespace {

// Supplies the help texts for the voice-activated, intercom, Mesh, radio and phone connection
// settings in 13 languages. Control takes a single path: an accessor passes its language number to
// in() of its one table and returns the view it gets, without a look at any device. The VOX
// sensitivity has five wordings with an accessor for each, so the caller decides which one fits.
// intercomInformationTexts() offers the same 17 tables as one list. Tables, accessors and list
// rows pair one to one, so a new setting needs all three.
VL_TEXT_TABLE(
    kVOXPhone,
    "[VOX Phone]\nIf enabled, this function allows to answer incoming calls by uttering any word sufficiently loudly.",
    "[VOX téléphone]\nSi cette fonction est activée, vous pouvez répondre aux appels entrants en prononçant un mot suffisamment fort.",
    "[VOX Telefon]\nWenn diese Funktion aktiviert ist, können Sie eingehende Anrufe annehmen, indem Sie ein beliebiges Wort laut genug sagen.",
    "[VOX telefono]\nSe attivata, questa funzione permette di rispondere alle chiamate in arrivo pronunciando una parola qualsiasi a voce abbastanza alta.",
    "[VOX電話]\n有効にすると、何か言葉を十分に大きな声で発するだけで着信に応答できます。",
    "[VOX 전화]\n이 기능을 켜면 아무 단어나 충분히 크게 말하는 것만으로 걸려 온 전화를 받을 수 있습니다.",
    "[VOX teléfono]\nSi está activada, esta función le permite contestar las llamadas entrantes diciendo cualquier palabra en voz suficientemente alta.",
    "[VOX telefoon]\nAls deze functie aan staat, kunt u inkomende oproepen beantwoorden door een willekeurig woord luid genoeg uit te spreken.",
    "[VOX телефон]\nЕсли функция включена, на входящий вызов можно ответить, достаточно громко произнеся любое слово.",
    "[VOX电话]\n启用后，只需大声说出任意词语即可接听来电。",
    "[VOX puhelin]\nKun toiminto on käytössä, voit vastata saapuviin puheluihin sanomalla minkä tahansa sanan riittävän kovaa.",
    "[VOX telefon]\nJe-li funkce zapnutá, přijmete příchozí hovor tak, že dostatečně nahlas vyslovíte libovolné slovo.",
    "[VOX telefon]\nPo włączeniu tej funkcji możesz odebrać połączenie przychodzące, wypowiadając dowolne słowo wystarczająco głośno.");

// Unlike kVOXPhone, this text names a precondition: the systems must already be paired. The
// trigger is the same in both, a word spoken loudly enough, and how loud that is depends on the
// level that kVOXSensitivity explains for the two together. If the description of the trigger
// changes in one of the two tables, compare the other, so that the same action is not explained in
// two ways.
VL_TEXT_TABLE(
    kVOXIntercom,
    "[VOX Intercom]\nIf enabled, and with systems already paired up, this function allows the intercom connection by uttering any word sufficiently loudly.",
    "[VOX intercom]\nSi cette fonction est activée et que les systèmes sont déjà appairés, vous pouvez établir la liaison intercom en prononçant un mot suffisamment fort.",
    "[VOX Intercom]\nWenn diese Funktion aktiviert ist und die Systeme bereits gekoppelt sind, können Sie die Intercom-Verbindung herstellen, indem Sie ein beliebiges Wort laut genug sagen.",
    "[VOX interfono]\nSe attivata, e con i sistemi già abbinati, questa funzione permette di avviare il collegamento interfono pronunciando una parola qualsiasi a voce abbastanza alta.",
    "[VOXインターコム]\n有効にすると、ペアリング済みのシステム同士で、何か言葉を十分に大きな声で発するだけでインターコムを接続できます。",
    "[VOX 인터컴]\n이 기능을 켜면 이미 페어링된 시스템 사이에서 아무 단어나 충분히 크게 말하는 것만으로 인터컴이 연결됩니다.",
    "[VOX intercomunicador]\nSi está activada, y con los sistemas ya emparejados, esta función establece la conexión del intercomunicador al decir cualquier palabra en voz suficientemente alta.",
    "[VOX intercom]\nAls deze functie aan staat en de systemen al gekoppeld zijn, maakt u de intercomverbinding door een willekeurig woord luid genoeg uit te spreken.",
    "[VOX интерком]\nЕсли функция включена и системы уже сопряжены, связь по интеркому устанавливается, когда вы достаточно громко произносите любое слово.",
    "[VOX对讲]\n启用后，在系统已配对的情况下，只需大声说出任意词语即可建立对讲连接。",
    "[VOX sisäpuhelin]\nKun toiminto on käytössä ja järjestelmät on jo pariliitetty, sisäpuhelinyhteys avautuu, kun sanot minkä tahansa sanan riittävän kovaa.",
    "[VOX interkom]\nJe-li funkce zapnutá a systémy jsou již spárované, spojení interkomem navážete tak, že dostatečně nahlas vyslovíte libovolné slovo.",
    "[VOX interkom]\nPo włączeniu tej funkcji, gdy systemy są już sparowane, połączenie interkomowe nawiązuje się po wypowiedzeniu dowolnego słowa wystarczająco głośno.");

// Applies to the intercom, whereas kHDVoice applies to hands-free audio. Both tell of a step up to
// HD but on different links, so the texts are not interchangeable. HD is spelled out in brackets
// here, in the reader's language where there is a term for it, as with alta definizione in
// Italian, while German, Dutch and Finnish keep the English High Definition. A change to the term
// therefore cannot be made with one search.
VL_TEXT_TABLE(
    kHDIntercom,
    "[HD Intercom]\nIf enabled, this function turns the audio quality of the coupled  intercom from standard to HD (High Definition).",
    "[Intercom HD]\nSi cette fonction est activée, la qualité audio de l'intercom couplé passe de standard à HD (haute définition).",
    "[HD-Intercom]\nWenn diese Funktion aktiviert ist, wird die Tonqualität der gekoppelten Intercom-Verbindung von Standard auf HD (High Definition) angehoben.",
    "[Interfono HD]\nSe attivata, questa funzione porta la qualità audio dell'interfono abbinato da standard a HD (alta definizione).",
    "[HDインターコム]\n有効にすると、接続中のインターコムの音質が標準から HD (高音質) に切り替わります。",
    "[HD 인터컴]\n이 기능을 켜면 연결된 인터컴의 음질이 표준에서 HD(고화질)로 바뀝니다.",
    "[Intercomunicador HD]\nSi está activada, esta función cambia la calidad de audio del intercomunicador emparejado de estándar a HD (alta definición).",
    "[HD-intercom]\nAls deze functie aan staat, gaat de geluidskwaliteit van de gekoppelde intercom van standaard naar HD (High Definition).",
    "[HD-интерком]\nЕсли функция включена, качество звука сопряжённого интеркома повышается со стандартного до HD (высокой чёткости).",
    "[高清对讲]\n启用后，已配对对讲的音质将从标准提升为 HD（高清）。",
    "[HD-sisäpuhelin]\nKun toiminto on käytössä, pariliitetyn sisäpuhelimen äänenlaatu nousee vakiotasolta HD-tasolle (High Definition).",
    "[HD interkom]\nJe-li funkce zapnutá, kvalita zvuku spárovaného interkomu se zvýší ze standardní na HD (vysoké rozlišení).",
    "[Interkom HD]\nPo włączeniu tej funkcji jakość dźwięku sparowanego interkomu zmienia się ze standardowej na HD (wysoka rozdzielczość).");

// Describes both states of the switch: off, the defaults suit a four-way intercom, and on, the
// intercom settings are enhanced. %@ stands once in each of the two sentences, and both places
// take the name of the function. With X as the name, the English text reads "If X is disabled" and
// then "When X is enabled". In Russian, Czech and Polish the words for enabled and disabled agree
// with the feminine word for function and not with the inserted name, so another name needs no new
// endings.
VL_TEXT_TABLE(
    kEightwayIntercom,
    "[Eight-way Intercom]\nIf %@ is disabled, the default settings are optimized for four-way intercom transmission. When %@ is enabled, the intercom settings are enhanced.",
    "[Intercom à huit]\nSi %@ est désactivé, les paramètres par défaut sont optimisés pour une transmission intercom à quatre. Lorsque %@ est activé, les paramètres de l'intercom sont étendus.",
    "[Achtfach-Intercom]\nWenn %@ deaktiviert ist, sind die Standardeinstellungen für Intercom zu viert optimiert. Wenn %@ aktiviert ist, werden die Intercom-Einstellungen erweitert.",
    "[Interfono a otto vie]\nSe %@ è disattivato, le impostazioni predefinite sono ottimizzate per la trasmissione interfono a quattro vie. Quando %@ è attivo, le impostazioni dell'interfono vengono potenziate.",
    "[8人インターコム]\n%@ が無効のときは、初期設定は 4 人でのインターコム通信に最適化されています。%@ を有効にすると、インターコムの設定が強化されます。",
    "[8인 인터컴]\n%@ 기능이 꺼져 있으면 기본 설정은 4인 인터컴 통신에 맞춰져 있습니다. %@ 기능을 켜면 인터컴 설정이 강화됩니다.",
    "[Intercomunicador de ocho vías]\nSi %@ está desactivado, los ajustes predeterminados están optimizados para la transmisión de intercomunicador a cuatro. Cuando %@ está activado, los ajustes del intercomunicador se amplían.",
    "[Achtvoudige intercom]\nAls %@ uit staat, zijn de standaardinstellingen geoptimaliseerd voor intercomverbindingen met vier personen. Als %@ aan staat, worden de intercominstellingen uitgebreid.",
    "[Интерком на восемь человек]\nЕсли функция %@ отключена, настройки по умолчанию оптимизированы для связи по интеркому вчетвером. Когда %@ включена, настройки интеркома расширяются.",
    "[八方对讲]\n%@ 关闭时，默认设置针对四方对讲传输进行了优化。启用 %@ 后，对讲设置将得到增强。",
    "[Kahdeksan hengen sisäpuhelin]\nKun %@ ei ole käytössä, oletusasetukset on optimoitu neljän hengen sisäpuhelinyhteydelle. Kun %@ on käytössä, sisäpuhelimen asetuksia on laajennettu.",
    "[Osmicestný interkom]\nJe-li funkce %@ vypnutá, výchozí nastavení je optimalizováno pro čtyřcestný přenos interkomem. Je-li funkce %@ zapnutá, nastavení interkomu je rozšířené.",
    "[Interkom ośmiokierunkowy]\nGdy funkcja %@ jest wyłączona, ustawienia domyślne są zoptymalizowane dla interkomu czterokierunkowego. Gdy funkcja %@ jest włączona, ustawienia interkomu są rozszerzone.");

// States what the feature does with no "if enabled" in front, in contrast to kHDIntercom. The
// table name and the English string share the first line of the call, so the second line already
// holds French. When rows are compared with a table that has its name on a line of its own, the
// line offsets differ by one; go by the strings.
VL_TEXT_TABLE(kHDVoice, "[HD Voice]\nHD Voice converts Hands-Free audio quality from normal to HD.",
              "[Voix HD]\nLa voix HD fait passer la qualité audio du kit mains libres de normale à HD.",
              "[HD-Sprache]\nHD-Sprache hebt die Tonqualität beim Freisprechen von normal auf HD an.",
              "[Voce HD]\nLa voce HD porta la qualità audio del vivavoce da normale a HD.",
              "[HDボイス]\nHDボイスはハンズフリー通話の音質を標準から HD に切り替えます。",
              "[HD 음성]\nHD 음성은 핸즈프리 통화 음질을 일반에서 HD로 바꿉니다.",
              "[Voz HD]\nLa voz HD cambia la calidad de audio del manos libres de normal a HD.",
              "[HD-spraak]\nHD-spraak verhoogt de geluidskwaliteit van handsfree bellen van normaal naar HD.",
              "[HD-голос]\nHD-голос повышает качество звука громкой связи с обычного до HD.",
              "[高清语音]\n高清语音可将免提通话音质从普通提升为 HD。",
              "[HD-puhe]\nHD-puhe nostaa handsfree-äänen laadun tavallisesta HD-tasolle.",
              "[HD hlas]\nHD hlas zvýší kvalitu zvuku hands-free z běžné na HD.",
              "[Głos HD]\nGłos HD podnosi jakość dźwięku w trybie głośnomówiącym ze zwykłej do HD.");

// Covers VOX Phone and VOX Intercom together, with 5 as the most sensitive level, 1 as the least
// and 3, the middle, as the default. The default is plain text: nothing here reads it from a
// device, so a new default has to be entered by hand in all 13 strings. It stands behind a second
// newline. Code that wants title and body apart must therefore cut at the first newline; a cut at
// the last one would put the whole explanation into the title part.
VL_TEXT_TABLE(
    kVOXSensitivity,
    "[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. Level 5 is the highest sensitivity setting and 1 is the lowest.\nDefault: 3",
    "[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du VOX téléphone et du VOX intercom. Le niveau 5 est le plus sensible et le niveau 1 le moins sensible.\nPar défaut : 3",
    "[VOX-Empfindlichkeit]\nDiese Funktion legt die Empfindlichkeit für VOX Telefon und VOX Intercom fest. Stufe 5 ist die höchste Empfindlichkeit, Stufe 1 die niedrigste.\nStandard: 3",
    "[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità di VOX telefono e VOX interfono. Il livello 5 è la sensibilità massima, il livello 1 la minima.\nPredefinito: 3",
    "[VOX感度]\nVOX電話と VOXインターコムの感度レベルを決めます。レベル 5 が最も感度が高く、1 が最も低い設定です。\n初期設定: 3",
    "[VOX 감도]\nVOX 전화와 VOX 인터컴의 감도를 정합니다. 레벨 5가 가장 높은 감도이고 1이 가장 낮습니다.\n기본값: 3",
    "[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad de VOX teléfono y VOX intercomunicador. El nivel 5 es el más sensible y el 1 el menos sensible.\nPredeterminado: 3",
    "[VOX-gevoeligheid]\nDeze functie bepaalt de gevoeligheid van VOX telefoon en VOX intercom. Niveau 5 is het gevoeligst en niveau 1 het minst gevoelig.\nStandaard: 3",
    "[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX для телефона и интеркома. Уровень 5 — наибольшая чувствительность, 1 — наименьшая.\nПо умолчанию: 3",
    "[VOX灵敏度]\n此功能用于设置 VOX 电话和 VOX 对讲的灵敏度。5 级灵敏度最高，1 级最低。\n默认值：3",
    "[VOX-herkkyys]\nTämä toiminto määrää VOX-puhelimen ja VOX-sisäpuhelimen herkkyyden. Taso 5 on herkin ja taso 1 vähiten herkkä.\nOletus: 3",
    "[Citlivost VOX]\nTato funkce určuje úroveň citlivosti VOX telefonu a VOX interkomu. Úroveň 5 je nejcitlivější, úroveň 1 nejméně citlivá.\nVýchozí: 3",
    "[Czułość VOX]\nTa funkcja określa poziom czułości VOX telefonu i VOX interkomu. Poziom 5 to najwyższa czułość, a 1 najniższa.\nDomyślnie: 3");

// Speaks of VOX Phone only, where kVOXSensitivity names VOX Phone and VOX Intercom, so the two are
// not interchangeable although title, range and default agree. The scale is told from the other
// end, first 1 as the lowest and then 5 as the highest, but it runs in the same direction. Because
// the Valdrin and Vostrelin tables carry this title too, the bracketed title cannot serve as a key
// that tells these tables apart.
VL_TEXT_TABLE(
    kVOXSensitivityDJ1,
    "[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone. Level 1 has the lowest sensitivity level and Level 5 has the highest sensitivity level.\nDefault: 3.",
    "[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du VOX téléphone. Le niveau 1 est le moins sensible et le niveau 5 le plus sensible.\nPar défaut : 3.",
    "[VOX-Empfindlichkeit]\nDiese Funktion legt die Empfindlichkeit für VOX Telefon fest. Stufe 1 ist die niedrigste Empfindlichkeit, Stufe 5 die höchste.\nStandard: 3.",
    "[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità di VOX telefono. Il livello 1 è la sensibilità minima, il livello 5 la massima.\nPredefinito: 3.",
    "[VOX感度]\nVOX電話の感度レベルを決めます。レベル 1 が最も感度が低く、レベル 5 が最も高い設定です。\n初期設定: 3",
    "[VOX 감도]\nVOX 전화의 감도를 정합니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높습니다.\n기본값: 3",
    "[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad de VOX teléfono. El nivel 1 es el menos sensible y el nivel 5 el más sensible.\nPredeterminado: 3.",
    "[VOX-gevoeligheid]\nDeze functie bepaalt de gevoeligheid van VOX telefoon. Niveau 1 is het minst gevoelig en niveau 5 het gevoeligst.\nStandaard: 3.",
    "[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX для телефона. Уровень 1 — наименьшая чувствительность, уровень 5 — наибольшая.\nПо умолчанию: 3.",
    "[VOX灵敏度]\n此功能用于设置 VOX 电话的灵敏度。1 级灵敏度最低，5 级最高。\n默认值：3。",
    "[VOX-herkkyys]\nTämä toiminto määrää VOX-puhelimen herkkyyden. Taso 1 on vähiten herkkä ja taso 5 herkin.\nOletus: 3.",
    "[Citlivost VOX]\nTato funkce určuje úroveň citlivosti VOX telefonu. Úroveň 1 je nejméně citlivá, úroveň 5 nejcitlivější.\nVýchozí: 3.",
    "[Czułość VOX]\nTa funkcja określa poziom czułości VOX telefonu. Poziom 1 to najniższa czułość, a poziom 5 najwyższa.\nDomyślnie: 3.");

// Gives the range from 5 down to 1 but names no default, so the one newline in each string is the
// one after the title. Code that looks for a closing line with the default, as in kVOXSensitivity,
// finds none here. Do not copy the 3 over from a sister table unless it is known to hold for this
// setting as well.
VL_TEXT_TABLE(
    kVOXSensitivityForValdrin,
    "[VOX Sensitivity]\nSetting of the sensitivity level for phone VOX and intercom VOX, from 5 (highest level of sensitivity) to 1 (lowest level).",
    "[Sensibilité VOX]\nRéglage du niveau de sensibilité du VOX téléphone et du VOX intercom, de 5 (sensibilité maximale) à 1 (sensibilité minimale).",
    "[VOX-Empfindlichkeit]\nEinstellung der Empfindlichkeit für Telefon-VOX und Intercom-VOX, von 5 (höchste Empfindlichkeit) bis 1 (niedrigste).",
    "[Sensibilità VOX]\nImpostazione del livello di sensibilità del VOX telefono e del VOX interfono, da 5 (sensibilità massima) a 1 (minima).",
    "[VOX感度]\n電話 VOX とインターコム VOX の感度を 5 (最も高い感度) から 1 (最も低い感度) の間で設定します。",
    "[VOX 감도]\n전화 VOX와 인터컴 VOX의 감도를 5(가장 높은 감도)부터 1(가장 낮은 감도)까지 설정합니다.",
    "[Sensibilidad VOX]\nAjuste del nivel de sensibilidad de VOX teléfono y VOX intercomunicador, de 5 (sensibilidad máxima) a 1 (mínima).",
    "[VOX-gevoeligheid]\nInstelling van de gevoeligheid van telefoon-VOX en intercom-VOX, van 5 (hoogste gevoeligheid) tot 1 (laagste).",
    "[Чувствительность VOX]\nНастройка уровня чувствительности VOX для телефона и интеркома: от 5 (наибольшая чувствительность) до 1 (наименьшая).",
    "[VOX灵敏度]\n设置电话 VOX 和对讲 VOX 的灵敏度，从 5（灵敏度最高）到 1（最低）。",
    "[VOX-herkkyys]\nPuhelimen VOX- ja sisäpuhelimen VOX-toiminnon herkkyyden asetus välillä 5 (herkin) – 1 (vähiten herkkä).",
    "[Citlivost VOX]\nNastavení úrovně citlivosti VOX telefonu a VOX interkomu od 5 (nejvyšší citlivost) do 1 (nejnižší).",
    "[Czułość VOX]\nUstawienie poziomu czułości VOX telefonu i VOX interkomu, od 5 (najwyższa czułość) do 1 (najniższa).");

// Uses three named levels in place of numbers, so the closing line with the default holds a word
// too, and that word has to match the one in the sentence before it. In French both read moyen and
// in Spanish both read media, while Finnish has keskitason in the sentence and keskitaso in the
// closing line because the case differs. If the middle level gets another name, both places in
// each string change together.
VL_TEXT_TABLE(
    kVOXSensitivityForVostrelin,
    "[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. The sensitivity level can be set to High, Medium or Low.\nDefault setting: Medium",
    "[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du VOX téléphone et du VOX intercom. Le niveau de sensibilité peut être élevé, moyen ou faible.\nParamètre par défaut : moyen",
    "[VOX-Empfindlichkeit]\nDiese Funktion legt die Empfindlichkeit für VOX Telefon und VOX Intercom fest. Die Empfindlichkeit kann auf hoch, mittel oder niedrig gestellt werden.\nStandardeinstellung: mittel",
    "[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità di VOX telefono e VOX interfono. La sensibilità può essere alta, media o bassa.\nImpostazione predefinita: media",
    "[VOX感度]\nVOX電話と VOXインターコムの感度レベルを決めます。感度は高・中・低に設定できます。\n初期設定: 中",
    "[VOX 감도]\nVOX 전화와 VOX 인터컴의 감도를 정합니다. 감도는 높음, 중간, 낮음으로 설정할 수 있습니다.\n기본 설정: 중간",
    "[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad de VOX teléfono y VOX intercomunicador. La sensibilidad puede ser alta, media o baja.\nAjuste predeterminado: media",
    "[VOX-gevoeligheid]\nDeze functie bepaalt de gevoeligheid van VOX telefoon en VOX intercom. De gevoeligheid kan op hoog, middel of laag worden gezet.\nStandaardinstelling: middel",
    "[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX для телефона и интеркома. Чувствительность может быть высокой, средней или низкой.\nПо умолчанию: средняя",
    "[VOX灵敏度]\n此功能用于设置 VOX 电话和 VOX 对讲的灵敏度。灵敏度可设为高、中或低。\n默认设置：中",
    "[VOX-herkkyys]\nTämä toiminto määrää VOX-puhelimen ja VOX-sisäpuhelimen herkkyyden. Herkkyydeksi voi valita korkean, keskitason tai matalan.\nOletusasetus: keskitaso",
    "[Citlivost VOX]\nTato funkce určuje úroveň citlivosti VOX telefonu a VOX interkomu. Citlivost lze nastavit na vysokou, střední nebo nízkou.\nVýchozí nastavení: střední",
    "[Czułość VOX]\nTa funkcja określa poziom czułości VOX telefonu i VOX interkomu. Czułość można ustawić na wysoką, średnią lub niską.\nUstawienie domyślne: średnia");

// Concerns voice transmission over the Mesh intercom and not the answering of calls. The default,
// 3 of 5 levels, stands inside the title brackets, so a caller that drops the title drops the
// default with it. Sensitivity and loudness run in opposite directions: a step down in sensitivity
// means a louder voice is needed to start the transmission. Translations have to keep that
// reversal, as in the German "Je niedriger die Empfindlichkeit, desto lauter".
VL_TEXT_TABLE(
    kVoxSensitivityOSSMIRA,
    "[Mesh Intercom Vox Sensitivity (Default: 3)]\nThe adjustable Mesh Intercom Vox Sensitivity activates voice transmission between 5 levels of voice sensitivity. The lower the sensitivity, the louder you need to speak.",
    "[Sensibilité VOX de l'intercom Mesh (par défaut : 3)]\nLa sensibilité VOX réglable de l'intercom Mesh déclenche la transmission de la voix selon 5 niveaux de sensibilité. Plus la sensibilité est faible, plus vous devez parler fort.",
    "[VOX-Empfindlichkeit des Mesh-Intercoms (Standard: 3)]\nDie einstellbare VOX-Empfindlichkeit des Mesh-Intercoms löst die Sprachübertragung in 5 Empfindlichkeitsstufen aus. Je niedriger die Empfindlichkeit, desto lauter müssen Sie sprechen.",
    "[Sensibilità VOX interfono Mesh (predefinita: 3)]\nLa sensibilità VOX regolabile dell'interfono Mesh attiva la trasmissione della voce su 5 livelli di sensibilità. Più bassa è la sensibilità, più forte è necessario parlare.",
    "[メッシュインターコムの VOX 感度 (初期設定: 3)]\nメッシュインターコムの VOX 感度は 5 段階で調整でき、その感度で音声の送信が始まります。感度が低いほど、大きな声で話す必要があります。",
    "[메시 인터컴 VOX 감도(기본값: 3)]\n메시 인터컴 VOX 감도는 5단계로 조절할 수 있으며, 그 감도에 따라 음성 전송이 시작됩니다. 감도가 낮을수록 더 크게 말해야 합니다.",
    "[Sensibilidad VOX del intercomunicador Mesh (predeterminada: 3)]\nLa sensibilidad VOX ajustable del intercomunicador Mesh activa la transmisión de voz en 5 niveles de sensibilidad. Cuanto más baja sea la sensibilidad, más alto tendrá que hablar.",
    "[VOX-gevoeligheid Mesh-intercom (standaard: 3)]\nDe instelbare VOX-gevoeligheid van de Mesh-intercom start de spraakoverdracht in 5 gevoeligheidsniveaus. Hoe lager de gevoeligheid, hoe harder u moet praten.",
    "[Чувствительность VOX Mesh-интеркома (по умолчанию: 3)]\nРегулируемая чувствительность VOX Mesh-интеркома включает передачу голоса на одном из 5 уровней чувствительности. Чем ниже чувствительность, тем громче нужно говорить.",
    "[Mesh 对讲 VOX 灵敏度（默认值：3）]\n可调的 Mesh 对讲 VOX 灵敏度分为 5 级，用于触发语音传输。灵敏度越低，说话声音需要越大。",
    "[Mesh-sisäpuhelimen VOX-herkkyys (oletus: 3)]\nMesh-sisäpuhelimen säädettävä VOX-herkkyys käynnistää puheen lähetyksen viidellä herkkyystasolla. Mitä matalampi herkkyys, sitä kovempaa sinun on puhuttava.",
    "[Citlivost VOX interkomu Mesh (výchozí: 3)]\nNastavitelná citlivost VOX interkomu Mesh spouští přenos hlasu v 5 úrovních citlivosti. Čím nižší citlivost, tím hlasitěji musíte mluvit.",
    "[Czułość VOX interkomu Mesh (domyślnie: 3)]\nRegulowana czułość VOX interkomu Mesh uruchamia transmisję głosu na 5 poziomach czułości. Im niższa czułość, tym głośniej trzeba mówić.");

// Concerns the microphone, not the voice trigger, and guides by the way the user speaks: level 1
// for a loud voice, a higher level for a quiet one. The number thus rises as the voice gets
// softer. Neither an upper end nor a default is named, so the text stays true when levels are
// added at the top, but not if 1 stops being the level for loud speech.
VL_TEXT_TABLE(
    kMicrophoneSensitivityTrolk,
    "[Microphone sensitivity]\nIf your speech level is loud, please use level 1. If your speech level is low, please use a higher level.",
    "[Sensibilité du micro]\nSi vous parlez fort, utilisez le niveau 1. Si vous parlez doucement, utilisez un niveau plus élevé.",
    "[Mikrofonempfindlichkeit]\nWenn Sie laut sprechen, verwenden Sie Stufe 1. Wenn Sie leise sprechen, verwenden Sie eine höhere Stufe.",
    "[Sensibilità del microfono]\nSe si parla a voce alta, usare il livello 1. Se si parla a voce bassa, usare un livello più alto.",
    "[マイク感度]\n話し声が大きい場合はレベル 1 を、話し声が小さい場合はより高いレベルを使ってください。",
    "[마이크 감도]\n말소리가 크면 레벨 1을, 말소리가 작으면 더 높은 레벨을 사용하십시오.",
    "[Sensibilidad del micrófono]\nSi habla en voz alta, use el nivel 1. Si habla en voz baja, use un nivel más alto.",
    "[Microfoongevoeligheid]\nAls u luid praat, gebruik dan niveau 1. Als u zacht praat, gebruik dan een hoger niveau.",
    "[Чувствительность микрофона]\nЕсли вы говорите громко, используйте уровень 1. Если говорите тихо, выберите более высокий уровень.",
    "[麦克风灵敏度]\n如果您说话声音较大，请使用 1 级；如果说话声音较小，请使用更高的级别。",
    "[Mikrofonin herkkyys]\nJos puhut kovalla äänellä, käytä tasoa 1. Jos puhut hiljaa, käytä korkeampaa tasoa.",
    "[Citlivost mikrofonu]\nPokud mluvíte hlasitě, použijte úroveň 1. Pokud mluvíte tiše, použijte vyšší úroveň.",
    "[Czułość mikrofonu]\nJeśli mówisz głośno, użyj poziomu 1. Jeśli mówisz cicho, użyj wyższego poziomu.");

// The order of steps is the point of this text: the creator has to enable Guest Mode before
// creating the Mesh, and the guest needs Public Mode, removed Mesh connection information and a
// place within range. A translation must keep the "before". The 13 strings fill only six lines:
// four stand on the third line, from German to Korean, and five on the last, from Russian to
// Polish. Go by the quotes, not by line ends, when looking for a language.
VL_TEXT_TABLE(kMeshGuestMode,
              "[Guest Mode]\nGuest Mode allows a guest to listen to a closed Mesh conversation. The creator of the Mesh needs to enable Guest Mode before creating the Mesh to allow guests. Guest Mode can be enabled when the guest is in Public Mode and the Mesh Network connection information has been removed. The guest needs to be within range of the Mesh to listen to the closed Mesh conversation.",
              "[Mode invité]\nLe mode invité permet à un invité d'écouter une conversation Mesh fermée. Le créateur du Mesh doit activer le mode invité avant de créer le Mesh pour accepter des invités. Le mode invité peut être activé lorsque l'invité est en mode public et que les informations de connexion au réseau Mesh ont été supprimées. L'invité doit se trouver à portée du Mesh pour écouter la conversation Mesh fermée.",
              "[Gastmodus]\nIm Gastmodus kann ein Gast einem geschlossenen Mesh-Gespräch zuhören. Der Ersteller des Mesh muss den Gastmodus vor dem Erstellen des Mesh aktivieren, um Gäste zuzulassen. Der Gastmodus kann aktiviert werden, wenn sich der Gast im öffentlichen Modus befindet und die Verbindungsdaten des Mesh-Netzwerks gelöscht wurden. Der Gast muss sich in Reichweite des Mesh befinden, um dem geschlossenen Mesh-Gespräch zuzuhören.", "[Modalità ospite]\nLa modalità ospite permette a un ospite di ascoltare una conversazione Mesh chiusa. Chi crea il Mesh deve attivare la modalità ospite prima di crearlo per ammettere ospiti. La modalità ospite può essere attivata quando l'ospite è in modalità pubblica e le informazioni di connessione alla rete Mesh sono state rimosse. L'ospite deve trovarsi nel raggio del Mesh per ascoltare la conversazione Mesh chiusa.", "[ゲストモード]\nゲストモードでは、ゲストがクローズドのメッシュ通話を聞くことができます。ゲストを受け入れるには、メッシュの作成者がメッシュを作成する前にゲストモードを有効にする必要があります。ゲストモードは、ゲストがパブリックモードで、メッシュネットワークの接続情報が削除されているときに有効にできます。クローズドのメッシュ通話を聞くには、ゲストがメッシュの通信範囲内にいる必要があります。", "[게스트 모드]\n게스트 모드를 사용하면 게스트가 비공개 메시 대화를 들을 수 있습니다. 게스트를 받으려면 메시를 만드는 사람이 메시를 만들기 전에 게스트 모드를 켜야 합니다. 게스트 모드는 게스트가 공개 모드이고 메시 네트워크 연결 정보가 삭제된 상태에서 켤 수 있습니다. 비공개 메시 대화를 들으려면 게스트가 메시의 범위 안에 있어야 합니다.",
              "[Modo invitado]\nEl modo invitado permite que un invitado escuche una conversación Mesh cerrada. El creador de la Mesh debe activar el modo invitado antes de crearla para admitir invitados. El modo invitado puede activarse cuando el invitado está en modo público y se ha borrado la información de conexión a la red Mesh. El invitado debe estar dentro del alcance de la Mesh para escuchar la conversación Mesh cerrada.",
              "[Gastmodus]\nMet de gastmodus kan een gast naar een gesloten Mesh-gesprek luisteren. Degene die de Mesh aanmaakt, moet de gastmodus inschakelen voordat de Mesh wordt gemaakt om gasten toe te laten. De gastmodus kan worden ingeschakeld als de gast in de openbare modus staat en de verbindingsgegevens van het Mesh-netwerk zijn verwijderd. De gast moet binnen het bereik van de Mesh zijn om naar het gesloten Mesh-gesprek te luisteren.",
              "[Гостевой режим]\nГостевой режим позволяет гостю слушать закрытый разговор в сети Mesh. Чтобы допустить гостей, создатель сети Mesh должен включить гостевой режим до её создания. Гостевой режим можно включить, когда гость находится в публичном режиме, а данные подключения к сети Mesh удалены. Чтобы слушать закрытый разговор, гость должен находиться в зоне действия сети Mesh.", "[访客模式]\n访客模式允许访客收听封闭的 Mesh 对话。Mesh 的创建者需要在创建 Mesh 之前启用访客模式才能接纳访客。当访客处于公共模式且 Mesh 网络连接信息已删除时，可以启用访客模式。访客需要处于 Mesh 的范围内才能收听封闭的 Mesh 对话。", "[Vierastila]\nVierastilassa vieras voi kuunnella suljettua Mesh-keskustelua. Mesh-verkon luojan on otettava vierastila käyttöön ennen verkon luomista, jotta vieraat pääsevät mukaan. Vierastilan voi ottaa käyttöön, kun vieras on julkisessa tilassa ja Mesh-verkon yhteystiedot on poistettu. Vieraan on oltava Mesh-verkon kantaman sisällä kuunnellakseen suljettua keskustelua.", "[Režim hosta]\nRežim hosta umožňuje hostovi poslouchat uzavřenou konverzaci v síti Mesh. Aby mohli hosté poslouchat, musí tvůrce sítě Mesh zapnout režim hosta ještě před jejím vytvořením. Režim hosta lze zapnout, když je host ve veřejném režimu a informace o připojení k síti Mesh byly odstraněny. Host musí být v dosahu sítě Mesh, aby mohl uzavřenou konverzaci poslouchat.", "[Tryb gościa]\nTryb gościa pozwala gościowi słuchać zamkniętej rozmowy w sieci Mesh. Aby przyjąć gości, twórca sieci Mesh musi włączyć tryb gościa przed jej utworzeniem. Tryb gościa można włączyć, gdy gość jest w trybie publicznym, a dane połączenia z siecią Mesh zostały usunięte. Aby słuchać zamkniętej rozmowy, gość musi być w zasięgu sieci Mesh.");

// The switch works in both directions: when it is off, requests can be neither sent nor received.
// The feature name stays in Latin letters in eleven strings and is written in the local script in
// Japanese and Korean, so a search for Reach-Out passes over those two. The name is fixed text and
// not a %@ placeholder, so a new name means an edit in every string, in several places each.
VL_TEXT_TABLE(
    kMeshReachOut,
    "[Mesh Reach-Out]\nWhen the Mesh Reach-Out is enabled, Mesh Reach-Out request messages can be sent or received. If the Mesh Reach-Out is disabled, Mesh Reach-Out request messages cannot be sent or received.",
    "[Mesh Reach-Out]\nLorsque Mesh Reach-Out est activé, des demandes Mesh Reach-Out peuvent être envoyées et reçues. Si Mesh Reach-Out est désactivé, aucune demande Mesh Reach-Out ne peut être envoyée ni reçue.",
    "[Mesh Reach-Out]\nWenn Mesh Reach-Out aktiviert ist, können Mesh-Reach-Out-Anfragen gesendet und empfangen werden. Wenn Mesh Reach-Out deaktiviert ist, können keine Mesh-Reach-Out-Anfragen gesendet oder empfangen werden.",
    "[Mesh Reach-Out]\nQuando Mesh Reach-Out è attivo, è possibile inviare e ricevere richieste Mesh Reach-Out. Se Mesh Reach-Out è disattivato, le richieste Mesh Reach-Out non possono essere inviate né ricevute.",
    "[メッシュリーチアウト]\nメッシュリーチアウトを有効にすると、メッシュリーチアウトのリクエストを送受信できます。無効にすると、メッシュリーチアウトのリクエストは送受信できません。",
    "[메시 리치아웃]\n메시 리치아웃을 켜면 메시 리치아웃 요청 메시지를 보내거나 받을 수 있습니다. 메시 리치아웃을 끄면 메시 리치아웃 요청 메시지를 보내거나 받을 수 없습니다.",
    "[Mesh Reach-Out]\nCuando Mesh Reach-Out está activado, se pueden enviar y recibir solicitudes de Mesh Reach-Out. Si Mesh Reach-Out está desactivado, no se pueden enviar ni recibir solicitudes de Mesh Reach-Out.",
    "[Mesh Reach-Out]\nAls Mesh Reach-Out aan staat, kunnen Mesh Reach-Out-verzoeken worden verzonden en ontvangen. Als Mesh Reach-Out uit staat, kunnen geen Mesh Reach-Out-verzoeken worden verzonden of ontvangen.",
    "[Mesh Reach-Out]\nКогда функция Mesh Reach-Out включена, запросы Mesh Reach-Out можно отправлять и получать. Если Mesh Reach-Out отключена, запросы Mesh Reach-Out нельзя ни отправить, ни получить.",
    "[Mesh Reach-Out]\n启用 Mesh Reach-Out 后，可以发送或接收 Mesh Reach-Out 请求消息。禁用后，无法发送或接收 Mesh Reach-Out 请求消息。",
    "[Mesh Reach-Out]\nKun Mesh Reach-Out on käytössä, Mesh Reach-Out -pyyntöjä voi lähettää ja vastaanottaa. Kun Mesh Reach-Out ei ole käytössä, Mesh Reach-Out -pyyntöjä ei voi lähettää eikä vastaanottaa.",
    "[Mesh Reach-Out]\nJe-li funkce Mesh Reach-Out zapnutá, lze posílat a přijímat žádosti Mesh Reach-Out. Je-li vypnutá, žádosti Mesh Reach-Out nelze posílat ani přijímat.",
    "[Mesh Reach-Out]\nGdy funkcja Mesh Reach-Out jest włączona, można wysyłać i odbierać prośby Mesh Reach-Out. Gdy jest wyłączona, prośby Mesh Reach-Out nie mogą być wysyłane ani odbierane.");

// Ties the channel to Public Mode and says that it is remembered when the headset is turned off or
// the mode changes to Private. A user who has left channel 0, goes to Private and comes back thus
// finds the chosen channel again and not the default. Channels are counted from 0 here, so the
// default is not channel 1. Only the first four languages have a line of their own; the nine
// strings from Japanese to Polish share the fifth, where commas between strings need special care.
VL_TEXT_TABLE(
    kMeshPublicChannel,
    "[Channel Select]\nChannel Select allows you to switch to a different channel to reduce interference from other groups using Public Mode for communication. The Public Mode channel will be remembered even if you turn off the headset or change the mode to Private.\nDefault: Channel 0",
    "[Choix du canal]\nLe choix du canal vous permet de passer sur un autre canal pour réduire les interférences avec d'autres groupes qui communiquent en mode public. Le canal du mode public est mémorisé même si vous éteignez le casque ou passez en mode privé.\nPar défaut : canal 0",
    "[Kanalauswahl]\nMit der Kanalwahl wechseln Sie auf einen anderen Kanal, um Störungen durch andere Gruppen zu verringern, die im öffentlichen Modus kommunizieren. Der Kanal des öffentlichen Modus bleibt gespeichert, auch wenn Sie das Headset ausschalten oder in den privaten Modus wechseln.\nStandard: Kanal 0",
    "[Selezione canale]\nLa selezione del canale permette di passare a un altro canale per ridurre le interferenze di altri gruppi che comunicano in modalità pubblica. Il canale della modalità pubblica resta memorizzato anche se si spegne l'auricolare o si passa alla modalità privata.\nPredefinito: canale 0",
    "[チャンネル選択]\nチャンネル選択で別のチャンネルに切り替えると、パブリックモードで通信している他のグループからの混信を減らせます。パブリックモードのチャンネルは、ヘッドセットの電源を切ったりプライベートモードに切り替えたりしても記憶されます。\n初期設定: チャンネル 0", "[채널 선택]\n채널 선택으로 다른 채널로 바꾸면 공개 모드로 통신하는 다른 그룹의 간섭을 줄일 수 있습니다. 공개 모드 채널은 헤드셋을 끄거나 비공개 모드로 바꿔도 기억됩니다.\n기본값: 채널 0", "[Selección de canal]\nLa selección de canal le permite cambiar a otro canal para reducir las interferencias de otros grupos que se comunican en modo público. El canal del modo público se recuerda aunque apague el auricular o cambie al modo privado.\nPredeterminado: canal 0", "[Kanaalkeuze]\nMet de kanaalkeuze schakelt u over naar een ander kanaal om storing te verminderen van andere groepen die in de openbare modus communiceren. Het kanaal van de openbare modus blijft bewaard, ook als u de headset uitzet of naar de privémodus overschakelt.\nStandaard: kanaal 0", "[Выбор канала]\nВыбор канала позволяет перейти на другой канал, чтобы уменьшить помехи от других групп, общающихся в публичном режиме. Канал публичного режима сохраняется, даже если выключить гарнитуру или перейти в частный режим.\nПо умолчанию: канал 0", "[频道选择]\n频道选择可让您切换到其他频道，以减少使用公共模式通信的其他群组的干扰。即使关闭耳机或切换到私人模式，公共模式的频道也会被记住。\n默认值：频道 0", "[Kanavan valinta]\nKanavan valinnalla voit vaihtaa toiselle kanavalle ja vähentää häiriöitä muista ryhmistä, jotka viestivät julkisessa tilassa. Julkisen tilan kanava säilyy muistissa, vaikka sammuttaisit kuulokkeen tai vaihtaisit yksityiseen tilaan.\nOletus: kanava 0", "[Výběr kanálu]\nVýběr kanálu umožňuje přepnout na jiný kanál a omezit rušení od jiných skupin, které komunikují ve veřejném režimu. Kanál veřejného režimu zůstane uložen, i když headset vypnete nebo přepnete do soukromého režimu.\nVýchozí: kanál 0", "[Wybór kanału]\nWybór kanału pozwala przełączyć się na inny kanał, aby ograniczyć zakłócenia od innych grup komunikujących się w trybie publicznym. Kanał trybu publicznego jest zapamiętywany nawet po wyłączeniu zestawu lub przejściu do trybu prywatnego.\nDomyślnie: kanał 0");

// Has a different scope from kMeshPublicChannel: it advises a change of channel when other groups
// on Mesh interfere, and says nothing of Public Mode, of the channel being remembered or of a
// default. Using it in place of the other text would lose these three facts, and using the other
// in its place would claim them for a setting where this text does not.
VL_TEXT_TABLE(
    kChannelSetting,
    "[Channel Setting]\nIf the Mesh intercom communication experiences interference because other groups are also using Mesh, change the channel.",
    "[Réglage du canal]\nSi la communication par intercom Mesh subit des interférences parce que d'autres groupes utilisent aussi le Mesh, changez de canal.",
    "[Kanaleinstellung]\nWenn die Mesh-Intercom-Verbindung gestört wird, weil andere Gruppen ebenfalls Mesh nutzen, wechseln Sie den Kanal.",
    "[Impostazione canale]\nSe la comunicazione dell'interfono Mesh subisce interferenze perché anche altri gruppi usano il Mesh, cambiare canale.",
    "[チャンネル設定]\n他のグループもメッシュを使っているためにメッシュインターコムの通信に混信が起きる場合は、チャンネルを変更してください。",
    "[채널 설정]\n다른 그룹도 메시를 사용하고 있어 메시 인터컴 통신에 간섭이 생기면 채널을 바꾸십시오.",
    "[Ajuste de canal]\nSi la comunicación del intercomunicador Mesh sufre interferencias porque otros grupos también usan Mesh, cambie de canal.",
    "[Kanaalinstelling]\nAls de Mesh-intercomverbinding storing ondervindt doordat andere groepen ook Mesh gebruiken, kies dan een ander kanaal.",
    "[Настройка канала]\nЕсли связь по Mesh-интеркому страдает от помех, потому что Mesh используют и другие группы, смените канал.",
    "[频道设置]\n如果其他群组也在使用 Mesh，导致 Mesh 对讲通信受到干扰，请更换频道。",
    "[Kanava-asetus]\nJos Mesh-sisäpuhelinyhteydessä on häiriöitä, koska myös muut ryhmät käyttävät Meshiä, vaihda kanavaa.",
    "[Nastavení kanálu]\nPokud komunikaci interkomem Mesh ruší jiné skupiny, které Mesh také používají, změňte kanál.",
    "[Ustawienie kanału]\nJeśli komunikacja przez interkom Mesh jest zakłócana, bo z sieci Mesh korzystają też inne grupy, zmień kanał.");

// Explains the setting by what is lost when it is off and leaves the enabled state undescribed.
// kPhoneOn is built the same way, so a change of style, such as starting from the enabled state,
// concerns both tables.
VL_TEXT_TABLE(kFMRadioOn, "[FM Radio]\nWhen the FM Radio is disabled, you cannot use the FM Radio.",
              "[Radio FM]\nLorsque la radio FM est désactivée, vous ne pouvez pas utiliser la radio FM.",
              "[UKW-Radio]\nWenn das UKW-Radio deaktiviert ist, können Sie das UKW-Radio nicht verwenden.",
              "[Radio FM]\nQuando la radio FM è disattivata, non è possibile usare la radio FM.",
              "[FMラジオ]\nFMラジオを無効にすると、FMラジオは使えません。",
              "[FM 라디오]\nFM 라디오를 끄면 FM 라디오를 사용할 수 없습니다.",
              "[Radio FM]\nCuando la radio FM está desactivada, no puede usar la radio FM.",
              "[FM-radio]\nAls de FM-radio uit staat, kunt u de FM-radio niet gebruiken.",
              "[FM-радио]\nКогда FM-радио отключено, пользоваться FM-радио нельзя.",
              "[FM 广播]\n禁用 FM 广播后，将无法使用 FM 广播。",
              "[FM-radio]\nKun FM-radio ei ole käytössä, et voi käyttää FM-radiota.",
              "[FM rádio]\nJe-li FM rádio vypnuté, nemůžete FM rádio používat.",
              "[Radio FM]\nGdy radio FM jest wyłączone, nie można z niego korzystać.");

// Tells the consequence of switching the setting off, which is that no connection to the
// smartphone can be made. The title speaks of a smartphone connection in every language, while the
// table and its accessor are called PhoneOn, so a search for the words on the screen leads to the
// strings but not to the callers.
VL_TEXT_TABLE(
    kPhoneOn, "[Smartphone Connection]\nWhen Smartphone Connection is disabled, you cannot connect to the smartphone.",
    "[Connexion du smartphone]\nLorsque la connexion du smartphone est désactivée, vous ne pouvez pas vous connecter au smartphone.",
    "[Smartphone-Verbindung]\nWenn die Smartphone-Verbindung deaktiviert ist, können Sie sich nicht mit dem Smartphone verbinden.",
    "[Connessione smartphone]\nQuando la connessione smartphone è disattivata, non è possibile collegarsi allo smartphone.",
    "[スマートフォン接続]\nスマートフォン接続を無効にすると、スマートフォンに接続できません。",
    "[스마트폰 연결]\n스마트폰 연결을 끄면 스마트폰에 연결할 수 없습니다.",
    "[Conexión del smartphone]\nCuando la conexión del smartphone está desactivada, no puede conectarse al smartphone.",
    "[Smartphoneverbinding]\nAls de smartphoneverbinding uit staat, kunt u geen verbinding maken met de smartphone.",
    "[Подключение смартфона]\nКогда подключение смартфона отключено, подключиться к смартфону нельзя.",
    "[智能手机连接]\n禁用智能手机连接后，将无法连接到智能手机。",
    "[Älypuhelinyhteys]\nKun älypuhelinyhteys ei ole käytössä, et voi muodostaa yhteyttä älypuhelimeen.",
    "[Připojení chytrého telefonu]\nJe-li připojení chytrého telefonu vypnuté, k chytrému telefonu se nepřipojíte.",
    "[Połączenie ze smartfonem]\nGdy połączenie ze smartfonem jest wyłączone, nie można połączyć się ze smartfonem.");

}  // namespace

// No text is copied by the accessor itself, since a std::string_view is just a pointer and a
// length. The language number goes to the table as it came, with no check and no fallback at this
// level.
std::string_view stringInformationVOXPhone(int language) { return kVOXPhone.in(language); }
// The pairing that the text asks for is not looked at here; the same text comes back whether or
// not any system is paired.
std::string_view stringInformationVOXIntercom(int language) { return kVOXIntercom.in(language); }
// Meant for the intercom link; the counterpart for hands-free audio is stringInformationHDVoice.
// Both have the same signature, so a mix-up compiles without complaint and shows only in the text.
std::string_view stringInformationHDIntercom(int language) { return kHDIntercom.in(language); }
// The only accessor in this file whose text still contains %@, in two places. Its callers cannot
// treat the result like that of the others: they have to build a new string with the function name
// filled in before the text is fit to show.
std::string_view stringInformationEightwayIntercom(int language) { return kEightwayIntercom.in(language); }
std::string_view stringInformationHDVoice(int language) { return kHDVoice.in(language); }
// Returns the wording with levels 1 to 5 for phone and intercom. It does not choose among the five
// VOX sensitivity texts, so a caller that uses it for a device without VOX Intercom shows a text
// that mentions one.
std::string_view stringInformationVOXSensitivity(int language) { return kVOXSensitivity.in(language); }
// Its text leaves the intercom out. The choice between this function and
// stringInformationVOXSensitivity therefore turns on whether the sensitivity setting governs the
// intercom too.
std::string_view stringInformationVOXSensitivityDJ1(int language) { return kVOXSensitivityDJ1.in(language); }
// Calling this function is itself the choice of wording, as no device data comes in. A wrong
// choice is easy to miss, because the title is the same as in three sister texts and only the body
// differs, here by the missing default.
std::string_view stringInformationVOXSensitivityForValdrin(int language) {
    return kVOXSensitivityForValdrin.in(language);
}
// Fits a setting with three named levels. Shown next to a choice of 1 to 5, the text would speak
// of High, Medium and Low, which the user could not find there; the numeric wordings have the
// reverse problem.
std::string_view stringInformationVOXSensitivityForVostrelin(int language) {
    return kVOXSensitivityForVostrelin.in(language);
}
// The name is spelled with Vox, while the four sister accessors have VOX. C++ names are
// case-sensitive, so the spelling with capitals would not be found, and the row in the list below
// has to keep the same form.
std::string_view stringInformationVoxSensitivityOSSMIRA(int language) { return kVoxSensitivityOSSMIRA.in(language); }
// Belongs to the microphone level and not to the VOX family, though the advice runs the same way
// as in kVOXSensitivity: a quiet voice calls for a higher number.
std::string_view stringInformationMicrophoneSensitivityTrolk(int language) {
    return kMicrophoneSensitivityTrolk.in(language);
}
// Gives the same text to the creator of a Mesh and to a guest, since nothing tells it who is
// asking. The string therefore has to cover both roles.
std::string_view stringInformationMeshGuestMode(int language) { return kMeshGuestMode.in(language); }
// Needs no state of the switch, because the string explains the enabled and the disabled case
// together.
std::string_view stringInformationMeshReachOut(int language) { return kMeshReachOut.in(language); }
// The channel named in the text is the fixed default. The channel in use is not part of the
// result, so a caller that wants to show it has to get it elsewhere.
std::string_view stringInformationMeshPublicChannel(int language) { return kMeshPublicChannel.in(language); }
// Easy to confuse with stringInformationMeshPublicChannel. The caller has to know which of the two
// channel settings it explains, as the function cannot tell.
std::string_view stringInformationChannelSetting(int language) { return kChannelSetting.in(language); }
// Comes back whatever the state of the radio, although the text speaks of the disabled state
// alone. It reads as a warning of what the switch does, not as a report that the radio is off.
std::string_view stringInformationFMRadioOn(int language) { return kFMRadioOn.in(language); }
// Like the other accessors here it has a row in the list below, where its name appears without
// stringInformation. If the function is renamed, that row has to follow.
std::string_view stringInformationPhoneOn(int language) { return kPhoneOn.in(language); }

}  // namespace vl::MainSettingsTexts

namespace vl::detail {

// Hands out the tables as data for code that goes through all of them. Every call returns a span
// over the same array, so the address of a row stays the same from call to call and may be kept.
// The element type is const, so a reader cannot change a row through the span.
std::span<const RegisteredText> intercomInformationTexts() {
    using namespace MainSettingsTexts;
    // Needs no row written out by hand, unlike cameraInformationTexts(), because each accessor
    // here has one table behind it and takes only the language. The rows follow the order of the
    // tables above. The array is built on the first call; if several threads arrive together, one
    // builds it while the others wait. When a setting is removed, its row, accessor and table go
    // together: a row without its table does not compile, while a table without a row compiles and
    // is silently absent from the list.
    static const RegisteredText entries[] = {
        VL_INFORMATION_TEXT(VOXPhone, kVOXPhone),
        VL_INFORMATION_TEXT(VOXIntercom, kVOXIntercom),
        VL_INFORMATION_TEXT(HDIntercom, kHDIntercom),
        VL_INFORMATION_TEXT(EightwayIntercom, kEightwayIntercom),
        VL_INFORMATION_TEXT(HDVoice, kHDVoice),
        VL_INFORMATION_TEXT(VOXSensitivity, kVOXSensitivity),
        VL_INFORMATION_TEXT(VOXSensitivityDJ1, kVOXSensitivityDJ1),
        VL_INFORMATION_TEXT(VOXSensitivityForValdrin, kVOXSensitivityForValdrin),
        VL_INFORMATION_TEXT(VOXSensitivityForVostrelin, kVOXSensitivityForVostrelin),
        VL_INFORMATION_TEXT(VoxSensitivityOSSMIRA, kVoxSensitivityOSSMIRA),
        VL_INFORMATION_TEXT(MicrophoneSensitivityTrolk, kMicrophoneSensitivityTrolk),
        VL_INFORMATION_TEXT(MeshGuestMode, kMeshGuestMode),
        VL_INFORMATION_TEXT(MeshReachOut, kMeshReachOut),
        VL_INFORMATION_TEXT(MeshPublicChannel, kMeshPublicChannel),
        VL_INFORMATION_TEXT(ChannelSetting, kChannelSetting),
        VL_INFORMATION_TEXT(FMRadioOn, kFMRadioOn),
        VL_INFORMATION_TEXT(PhoneOn, kPhoneOn),
    };
    // The array converts to the span by itself, with its 17 rows counted by the compiler and none
    // of them copied. The static on the array is what keeps the span usable after the return, so
    // it must stay even if the list shrinks to a few rows.
    return entries;
}

}  // namespace vl::detail
