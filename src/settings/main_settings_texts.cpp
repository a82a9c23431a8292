/*
 * Supplies the wording of a headset settings page in up to thirteen languages, picked by a
 * language number. Each text lives in its own table, and a small accessor asks that table for the
 * language and returns a view of the result. rowLabel works one step earlier, first choosing a
 * shared label table for the given page row. Some information texts leave here with %@ markers
 * still in them, which have to be filled before display. The closing function collects the
 * information tables into one static list, so a new information text needs a table, an accessor
 * and an entry there.
 */
#include "settings/main_settings_texts.h"

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/setting_labels.h"
#include "core/texts/text_macros.h"
#include "settings/information_text_registry.h"

namespace vl::MainSettingsTexts {

namespace {

// This table holds eleven strings and ends with Finnish, while those built with VL_TEXT_TABLE hold
// thirteen and go on to Czech and Polish. It uses the PART form of the macro, which takes two
// numbers between the English text and the translations. Anyone extending the list should check
// those numbers against the macro's definition. The accessor does nothing special for Czech or
// Polish, so what such a request yields is settled inside the table type.
VL_TEXT_TABLE_PART(kMoreSettings, "MORE SETTINGS", 1, 10, "PLUS DE PARAMÈTRES", "WEITERE EINSTELLUNGEN",
                   "ALTRE IMPOSTAZIONI", "その他の設定", "추가 설정", "MÁS AJUSTES", "MEER INSTELLINGEN",
                   "ДРУГИЕ НАСТРОЙКИ", "更多设置", "LISÄÄ ASETUKSIA");

// Position alone tells the languages apart: English, French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish. Keep this order in each table. A
// dropped comma between two strings still forms valid C++, because adjacent literals join into
// one, but it merges two languages and moves the later ones up a place. The wording says only
// "this option", so it makes sense solely beside the option it is about. The Japanese, Korean and
// Chinese versions are shortened and leave out the word Bluetooth, so carry changes over by
// meaning.
VL_TEXT_TABLE(
    kNoteEDR,
    "If you use VARNHOLD Bluetooth onboard audio system (e.g. VARNHOLD V2300TR/TRL), please disable this option.",
    "Si vous utilisez le système audio Bluetooth embarqué VARNHOLD (p. ex. VARNHOLD V2300TR/TRL), désactivez cette option.",
    "Wenn Sie das Bluetooth-Bordaudiosystem von VARNHOLD verwenden (z. B. VARNHOLD V2300TR/TRL), deaktivieren Sie diese Option.",
    "Se si utilizza il sistema audio Bluetooth di bordo VARNHOLD (ad es. VARNHOLD V2300TR/TRL), disattivare questa opzione.",
    "VARNHOLD 車載機 (V2300TR/TRL 等) では無効にしてください。",
    "VARNHOLD 차량 오디오(예: V2300TR/TRL) 사용 시 해제하십시오.",
    "Si utiliza el sistema de audio Bluetooth de a bordo VARNHOLD (p. ej. VARNHOLD V2300TR/TRL), desactive esta opción.",
    "Gebruikt u het Bluetooth-audiosysteem aan boord van VARNHOLD (bijv. VARNHOLD V2300TR/TRL), schakel deze optie dan uit.",
    "С бортовой аудиосистемой Bluetooth VARNHOLD (например, V2300TR/TRL) отключите этот параметр.",
    "使用 VARNHOLD 车载音响（如 V2300TR/TRL）时请禁用此选项。",
    "Jos käytät VARNHOLD-Bluetooth-ajoneuvoäänijärjestelmää (esim. VARNHOLD V2300TR/TRL), poista tämä asetus käytöstä.",
    "Pokud používáte palubní audiosystém Bluetooth VARNHOLD (např. VARNHOLD V2300TR/TRL), tuto možnost vypněte.",
    "Jeśli korzystasz z pokładowego systemu audio Bluetooth VARNHOLD (np. VARNHOLD V2300TR/TRL), wyłącz tę opcję.");

// The lead-in word is part of each translation and is not punctuated alike: Russian ends it with a
// full stop, Chinese uses a full-width colon, and others use a plain colon. Code that wants to
// style the lead-in separately therefore cannot find it by searching for ":".
VL_TEXT_TABLE(kNoteApply, "NOTE: Changes will be applied after device restarts.",
              "REMARQUE : changements appliqués au redémarrage.",
              "HINWEIS: Änderungen gelten nach dem Neustart des Geräts.",
              "NOTA: le modifiche verranno applicate al riavvio del dispositivo.",
              "注意: 変更はデバイスの再起動後に反映されます。", "참고: 변경 사항은 장치를 다시 시작한 후에 적용됩니다.",
              "NOTA: los cambios se aplicarán cuando se reinicie el dispositivo.",
              "OPMERKING: wijzigingen gelden na herstart van het apparaat.",
              "ПРИМЕЧАНИЕ. Изменения вступят в силу после перезапуска.", "注意：更改将在设备重新启动后生效。",
              "HUOM: Muutokset tulevat voimaan laitteen käynnistyttyä.",
              "POZNÁMKA: Změny se projeví po restartu zařízení.", "UWAGA: zmiany zadziałają po restarcie urządzenia.");

// The limits 3 and 60 are typed into each of the thirteen strings, and once more in stringACTUnit.
// A changed range therefore means fourteen edits in this source, plus the check that decides when
// to show the message, which is not made here. The message does not repeat the rejected value:
// entering 2 or 75 leads to the same text.
VL_TEXT_TABLE(kMessageACT, "Audio Channel Timeout should be between 3 and 60. Enter valid value again.",
              "Le délai du canal audio doit être compris entre 3 et 60. Saisissez une valeur valide.",
              "Das Zeitlimit des Audiokanals muss zwischen 3 und 60 liegen. Geben Sie einen gültigen Wert ein.",
              "Il timeout del canale audio deve essere compreso tra 3 e 60. Inserite un valore valido.",
              "オーディオチャンネルタイムアウトは 3～60 の範囲で指定してください。有効な値を入力し直してください。",
              "오디오 채널 시간 제한은 3에서 60 사이여야 합니다. 올바른 값을 다시 입력하십시오.",
              "El tiempo de espera del canal de audio debe estar entre 3 y 60. Introduzca un valor válido.",
              "De time-out van het audiokanaal moet tussen 3 en 60 liggen. Voer een geldige waarde in.",
              "Тайм-аут аудиоканала должен быть от 3 до 60. Введите допустимое значение.",
              "音频通道超时应在 3 到 60 之间。请重新输入有效值。",
              "Äänikanavan aikakatkaisun on oltava välillä 3–60. Anna kelvollinen arvo.",
              "Časový limit zvukového kanálu musí být mezi 3 a 60. Zadejte platnou hodnotu.",
              "Limit czasu kanału audio musi wynosić od 3 do 60. Wprowadź prawidłową wartość.");

}  // namespace

// The language number goes to the table as it is, without a range check, and the other accessors
// do the same. Any handling of an unknown number has to come from the table's in() function.
std::string_view tavk_string_more_settings_in(int language) { return kMoreSettings.in(language); }

// Works in two steps: the switch picks a label table for the row, then the last line asks that
// table for the language. Keeping the lookup in one place means a new row needs just one more
// case. An empty view is a normal result meaning that the row has no label, so callers should be
// ready for it.
std::string_view rowLabel(BasicRow row, int language) {
    // Null stands for "no table chosen yet" and survives the switch only when no case matched. The
    // pointer refers to a shared label table and owns nothing, so there is nothing to release.
    const TextTable* name = nullptr;
    // There is no default case, which lets compilers that warn about unhandled enumerators point
    // out a newly added row. If that warning is missed, the program still runs, but the new row
    // gets an empty label.
    switch (row) {
    // The two VOX rows have labels but no information text among the tables below, so code that
    // pairs rows with information texts cannot expect one for every row.
    case BasicRow::IntercomVOX: name = &labels::VOXIntercom; break;
    case BasicRow::HandsfreeVOX: name = &labels::VOXPhone; break;
    // This row takes the EDRFull label, and its longer explanation is found under the name EDR43
    // rather than EDR. The row, label and information names do not match one to one, so none can
    // be derived from another by text alone.
    case BasicRow::EDR: name = &labels::EDRFull; break;
    // This row returns early because it has no label table. The explicit case keeps it apart from
    // a forgotten row: both give an empty view, but here that is the intended answer. The related
    // sentence is available from stringNoteEDR.
    case BasicRow::EDRNote: return {};
    case BasicRow::PLC: name = &labels::PLC; break;
    // The row is named after the bitpool rate, yet its label is the A2DP quality one. The heading
    // in kInfoBitpoolRate says the same, so the user sees one name in both places. Searching the
    // code for the visible text will not lead to this row's name.
    case BasicRow::BitpoolRate: name = &labels::HighQualityA2DP; break;
    case BasicRow::MicrophoneBoost: name = &labels::MicrophoneBoosting; break;
    case BasicRow::Sidetone: name = &labels::Sidetone; break;
    case BasicRow::HushwellControl: name = &labels::HushwellControl; break;
    case BasicRow::AutoGainControl: name = &labels::AutoGainControl; break;
    case BasicRow::AudioBoost: name = &labels::AudioBoost; break;
    case BasicRow::MotionSensorSensitivity: name = &labels::MotionSensorSensitivity; break;
    case BasicRow::AudioConcurra: name = &labels::AudioConcurra; break;
    // Row, label and information text carry three different names here. The matching explanation
    // is kInfoIntercomAudioVelundeSesitivity, which describes levels from 1 to 10 and refers to
    // another setting that must be on for the level to matter.
    case BasicRow::AudioConcurraSensitivity: name = &labels::IntercomAudioVelundeSensitivity; break;
    // The row name speaks of an overlay while the label and the heading of
    // kInfoNavigationAppOverlay speak of app support. Keep the label and that heading in step,
    // since they are separate strings and a change to one does not reach the other.
    case BasicRow::NavigationAppOverlay: name = &labels::NavigationAppSupport; break;
    case BasicRow::RTG: name = &labels::RadioTransmitGain; break;
    // This row draws on four separate pieces: the label chosen here, the unit text from
    // stringACTUnit, the range message from stringMessageACT and the explanation from
    // stringInformationACT. The range and the default are written out as plain text in those
    // pieces, so a change to the setting's limits or default has to be carried through them by
    // hand.
    case BasicRow::ACT: name = &labels::AudioChannelTimeout; break;
    }
    // The test guards against following a null pointer when the row matched no case, for instance
    // a number cast to BasicRow that lies outside the listed values. The empty view is spelled out
    // as std::string_view() because a bare {} is not allowed as an operand of the conditional
    // operator.
    return name ? name->in(language) : std::string_view();
}

// These three accessors serve notes and a message, not information texts, and their tables are not
// entered in basicPageInformationTexts. Code that walks that list will not meet them and has to
// call the accessors directly.
std::string_view stringNoteEDR(int language) { return kNoteEDR.in(language); }
std::string_view stringNoteApply(int language) { return kNoteApply.in(language); }
// Returns a complete sentence with no marker to fill. It only supplies the wording; comparing the
// typed number with the limits, and asking for it again, is up to the code that reads the input.
std::string_view stringMessageACT(int language) { return kMessageACT.in(language); }

// Returns an owning std::string, unlike the accessors that return views, because the text is put
// together on each call. A view of that temporary result would point to freed memory as soon as
// the function returned. Callers who need a view must keep the string alive for as long as they
// use it.
std::string stringACTUnit(int language) {
    // The single %@ takes the localized word for seconds, and the range follows unchanged in every
    // language. If the word is "seconds", the result is "seconds (3 ~ 60)". The argument list must
    // hold as many items as the pattern has markers, here one. These limits have to agree with the
    // ones spelled out in kMessageACT.
    return formatText("%@ (3 ~ 60)", {TavkTexts::tavk_string_seconds_in(language)});
}

// Information texts of the basic page.

VL_TEXT_TABLE(kInfoPLC,
              "[Packet Loss Concealment]\nPLC (Packet Loss Concealment) algorithm is enabled from the factory. It improves the audio quality of the intercom and mobile phone handsfree in the presence of data packet errors within the Bluetooth link. It is recommended that this setting is always enabled. However, if you feel that the audio from the intercom or mobile phone is distorted in certain circumstances, you may be able to disable this setting and check it.",
              "[Masquage des pertes de paquets]\nL'algorithme PLC (Packet Loss Concealment) est activé en usine. Il améliore la qualité audio de l'intercom et du kit mains libres du téléphone lorsque des erreurs de paquets surviennent sur la liaison Bluetooth. Il est recommandé de toujours laisser ce paramètre activé. Toutefois, si le son de l'intercom ou du téléphone vous semble déformé dans certaines situations, vous pouvez désactiver ce paramètre pour vérifier.",
              "[Paketverlust-Verdeckung]\nDer PLC-Algorithmus (Packet Loss Concealment) ist ab Werk aktiviert. Er verbessert die Tonqualität von Intercom und Freisprechen, wenn auf der Bluetooth-Verbindung Paketfehler auftreten. Es wird empfohlen, diese Einstellung immer aktiviert zu lassen. Wenn Ihnen der Ton von Intercom oder Telefon unter bestimmten Umständen verzerrt vorkommt, können Sie die Einstellung zur Prüfung deaktivieren.", "[Occultamento perdita pacchetti]\nL'algoritmo PLC (Packet Loss Concealment) è attivo di fabbrica. Migliora la qualità audio dell'interfono e del vivavoce del telefono quando sul collegamento Bluetooth si verificano errori nei pacchetti di dati. Si consiglia di lasciare sempre attiva questa impostazione. Se tuttavia in certe situazioni l'audio dell'interfono o del telefono sembra distorto, è possibile disattivarla per verificare.", "[パケットロス補正]\nPLC (パケットロス補正) アルゴリズムは出荷時に有効になっています。Bluetooth リンクでデータパケットのエラーが起きたときに、インターコムと携帯電話ハンズフリーの音質を改善します。この設定は常に有効にしておくことをお勧めします。ただし、状況によってインターコムや携帯電話の音声がひずむと感じる場合は、この設定を無効にして確認することができます。", "[패킷 손실 보정]\nPLC(패킷 손실 보정) 알고리즘은 출고 시 켜져 있습니다. 블루투스 연결에서 데이터 패킷 오류가 생길 때 인터컴과 휴대폰 핸즈프리의 음질을 개선합니다. 이 설정은 항상 켜 두는 것이 좋습니다. 다만 특정 상황에서 인터컴이나 휴대폰 오디오가 왜곡된다고 느끼면 이 설정을 끄고 확인해 볼 수 있습니다.",
              "[Ocultación de pérdida de paquetes]\nEl algoritmo PLC (Packet Loss Concealment) viene activado de fábrica. Mejora la calidad de audio del intercomunicador y del manos libres del teléfono cuando hay errores de paquetes de datos en el enlace Bluetooth. Se recomienda mantener este ajuste siempre activado. No obstante, si en ciertas situaciones el audio del intercomunicador o del teléfono le parece distorsionado, puede desactivarlo para comprobarlo.",
              "[Pakketverliesmaskering]\nHet PLC-algoritme (Packet Loss Concealment) staat af fabriek aan. Het verbetert de geluidskwaliteit van de intercom en het handsfree bellen als er pakketfouten optreden op de Bluetooth-verbinding. Wij raden aan deze instelling altijd aan te laten. Klinkt het geluid van de intercom of telefoon in bepaalde situaties vervormd, dan kunt u de instelling uitschakelen om dat te controleren.", "[Маскировка потери пакетов]\nАлгоритм PLC (Packet Loss Concealment) включён на заводе. Он улучшает качество звука интеркома и громкой связи телефона при ошибках пакетов данных в канале Bluetooth. Рекомендуется всегда держать этот параметр включённым. Однако если в некоторых условиях звук интеркома или телефона кажется искажённым, можно отключить параметр и проверить.", "[丢包隐藏]\nPLC（丢包隐藏）算法在出厂时已启用。当蓝牙链路出现数据包错误时，它可改善对讲和手机免提的音质。建议始终启用此设置。但如果您觉得在某些情况下对讲或手机的声音失真，可以禁用此设置进行检查。", "[Pakettihäviön peitto]\nPLC-algoritmi (Packet Loss Concealment) on käytössä tehtaalta lähtien. Se parantaa sisäpuhelimen ja puhelimen handsfree-äänen laatua, kun Bluetooth-yhteydessä esiintyy pakettivirheitä. Asetus kannattaa pitää aina käytössä. Jos sisäpuhelimen tai puhelimen ääni kuitenkin kuulostaa joissain tilanteissa säröiseltä, voit poistaa asetuksen käytöstä ja kokeilla.", "[Maskování ztráty paketů]\nAlgoritmus PLC (Packet Loss Concealment) je z výroby zapnutý. Zlepšuje kvalitu zvuku interkomu a hands-free telefonu při chybách datových paketů na spojení Bluetooth. Doporučujeme nechat toto nastavení vždy zapnuté. Pokud se vám však zvuk interkomu nebo telefonu za určitých okolností zdá zkreslený, můžete jej pro ověření vypnout.", "[Maskowanie utraty pakietów]\nAlgorytm PLC (Packet Loss Concealment) jest włączony fabrycznie. Poprawia jakość dźwięku interkomu i zestawu głośnomówiącego telefonu, gdy w łączu Bluetooth występują błędy pakietów danych. Zalecamy, aby to ustawienie było zawsze włączone. Jeśli jednak w pewnych sytuacjach dźwięk interkomu lub telefonu wydaje się zniekształcony, możesz je wyłączyć i sprawdzić.");
// The information texts share one layout: a title in square brackets, a line break, then the
// explanation. Code that separates title and body can rely on the first line break. The tables
// from this one through kInfoMotionSensorSensitivity contain no %@ in any language, so their texts
// can be shown as returned. This one states that the setting is on from the factory; should that
// default change, all thirteen versions need rewording.
std::string_view stringInformationPLC(int language) { return kInfoPLC.in(language); }

// The bracketed title is typed out here and is not taken from the label table used by rowLabel.
// Renaming the setting therefore means changing the shared label and this title in each language.
// The text also says the option is on by default, and it names the symptom that justifies turning
// it off: music that often breaks up.
VL_TEXT_TABLE(
    kInfoBitpoolRate,
    "[High Quality A2DP]\nThis option is enabled by default. Please disable it in case there are frequent audio disconnections while listening to music.",
    "[A2DP haute qualité]\nCette option est activée par défaut. Désactivez-la si la musique se coupe souvent pendant l'écoute.",
    "[A2DP in hoher Qualität]\nDiese Option ist standardmäßig aktiviert. Deaktivieren Sie sie, wenn die Musikwiedergabe häufig abbricht.",
    "[A2DP alta qualità]\nQuesta opzione è attiva per impostazione predefinita. Disattivarla se durante l'ascolto della musica l'audio si interrompe spesso.",
    "[高音質A2DP]\nこのオプションは初期設定で有効です。音楽再生中に音声が頻繁に途切れる場合は無効にしてください。",
    "[고음질 A2DP]\n이 옵션은 기본적으로 켜져 있습니다. 음악을 듣는 동안 오디오가 자주 끊기면 이 옵션을 끄십시오.",
    "[A2DP de alta calidad]\nEsta opción está activada de forma predeterminada. Desactívela si el audio se corta con frecuencia mientras escucha música.",
    "[A2DP van hoge kwaliteit]\nDeze optie staat standaard aan. Schakel haar uit als het geluid tijdens het luisteren naar muziek vaak wegvalt.",
    "[A2DP высокого качества]\nЭтот параметр включён по умолчанию. Отключите его, если при прослушивании музыки звук часто прерывается.",
    "[高品质A2DP]\n此选项默认启用。如果听音乐时音频经常中断，请将其禁用。",
    "[Korkealaatuinen A2DP]\nTämä asetus on oletuksena käytössä. Poista se käytöstä, jos ääni katkeilee usein musiikkia kuunneltaessa.",
    "[A2DP ve vysoké kvalitě]\nTato možnost je ve výchozím stavu zapnutá. Pokud se při poslechu hudby zvuk často přerušuje, vypněte ji.",
    "[A2DP wysokiej jakości]\nTa opcja jest domyślnie włączona. Wyłącz ją, jeśli podczas słuchania muzyki dźwięk często się urywa.");
std::string_view stringInformationBitpoolRate(int language) { return kInfoBitpoolRate.in(language); }

// The text explains a trade-off, and translations have to keep both halves. With the boost off,
// the microphone gain is lower, so the user may need to speak louder, but less surrounding noise
// may be picked up. Dropping either half would make the option look simply good or simply bad. The
// statement that it is on by default refers to a value set elsewhere, so the two must be kept
// equal by hand.
VL_TEXT_TABLE(
    kInfoMicrophoneBoost,
    "[Microphone Boosting]\nThis option is related with microphone gain setup in handsfree call and enabled by default. If the microphone boosting is disabled, you may need to speak more loudly; however, the environmental noise may become less along with the lowered microphone gain.",
    "[Amplification du micro]\nCette option concerne le gain du micro pendant les appels mains libres et est activée par défaut. Si l'amplification du micro est désactivée, vous devrez peut-être parler plus fort ; en revanche, le bruit ambiant peut diminuer avec le gain réduit.",
    "[Mikrofonverstärkung]\nDiese Option betrifft die Mikrofonverstärkung beim Freisprechen und ist standardmäßig aktiviert. Ist sie deaktiviert, müssen Sie eventuell lauter sprechen; dafür können Umgebungsgeräusche mit der geringeren Verstärkung abnehmen.",
    "[Amplificazione microfono]\nQuesta opzione riguarda il guadagno del microfono nelle chiamate in vivavoce ed è attiva per impostazione predefinita. Se la si disattiva, potrebbe essere necessario parlare più forte; in compenso, con il guadagno ridotto può diminuire anche il rumore ambientale.",
    "[マイクブースト]\nこのオプションはハンズフリー通話時のマイクゲイン設定に関するもので、初期設定で有効です。マイクブーストを無効にすると大きめの声で話す必要がありますが、マイクゲインが下がる分、周囲の雑音が少なくなることがあります。",
    "[마이크 증폭]\n이 옵션은 핸즈프리 통화 시 마이크 게인 설정과 관련되며 기본적으로 켜져 있습니다. 마이크 증폭을 끄면 더 크게 말해야 할 수 있지만, 마이크 게인이 낮아지는 만큼 주변 소음이 줄어들 수 있습니다.",
    "[Amplificación del micrófono]\nEsta opción se refiere a la ganancia del micrófono en las llamadas manos libres y está activada de forma predeterminada. Si la desactiva, puede que tenga que hablar más alto; a cambio, el ruido ambiental puede disminuir con la menor ganancia.",
    "[Microfoonversterking]\nDeze optie betreft de microfoonversterking bij handsfree bellen en staat standaard aan. Als de microfoonversterking uit staat, moet u misschien harder praten; het omgevingsgeluid kan met de lagere versterking wel afnemen.",
    "[Усиление микрофона]\nЭтот параметр относится к усилению микрофона при разговоре по громкой связи и включён по умолчанию. Если усиление отключено, возможно, придётся говорить громче; зато при меньшем усилении может снизиться и окружающий шум.",
    "[麦克风增强]\n此选项与免提通话时的麦克风增益设置有关，默认启用。如果禁用麦克风增强，您可能需要大声说话；但随着麦克风增益降低，环境噪音也可能减少。",
    "[Mikrofonin vahvistus]\nTämä asetus liittyy mikrofonin vahvistukseen handsfree-puheluissa ja on oletuksena käytössä. Jos mikrofonin vahvistus on pois käytöstä, saatat joutua puhumaan kovempaa; toisaalta ympäristön melu voi vähentyä pienemmän vahvistuksen myötä.",
    "[Zesílení mikrofonu]\nTato možnost souvisí se ziskem mikrofonu při hovorech hands-free a je ve výchozím stavu zapnutá. Je-li zesílení vypnuté, možná budete muset mluvit hlasitěji; s nižším ziskem však může ubýt i okolního hluku.",
    "[Wzmocnienie mikrofonu]\nTa opcja dotyczy wzmocnienia mikrofonu podczas rozmów w trybie głośnomówiącym i jest domyślnie włączona. Po jej wyłączeniu być może trzeba będzie mówić głośniej; za to przy mniejszym wzmocnieniu może się zmniejszyć hałas otoczenia.");
std::string_view stringInformationMicrophoneBoost(int language) { return kInfoMicrophoneBoost.in(language); }

// The wording covers both intercom and phone conversations, in contrast to the noise reduction
// text that follows, which mentions the intercom alone. Unlike the texts for packet loss, A2DP
// quality and microphone boosting, it says nothing about a default, so a change of default needs
// no edit here.
VL_TEXT_TABLE(
    kInfoSidetone,
    "[Sidetone]\nIf enabled, this function allows the listening of your own voice during an intercom or phone conversation.",
    "[Retour de voix]\nSi cette fonction est activée, vous entendez votre propre voix pendant une conversation par intercom ou par téléphone.",
    "[Mithörton]\nWenn diese Funktion aktiviert ist, hören Sie Ihre eigene Stimme während eines Intercom- oder Telefongesprächs.",
    "[Sidetone]\nSe attivata, questa funzione permette di sentire la propria voce durante una conversazione all'interfono o al telefono.",
    "[サイドトーン]\n有効にすると、インターコムや電話での通話中に自分の声を聞くことができます。",
    "[사이드톤]\n이 기능을 켜면 인터컴 또는 전화 통화 중에 자신의 목소리를 들을 수 있습니다.",
    "[Tono lateral]\nSi está activada, esta función le permite oír su propia voz durante una conversación por intercomunicador o por teléfono.",
    "[Meeluistertoon]\nAls deze functie aan staat, hoort u uw eigen stem tijdens een intercom- of telefoongesprek.",
    "[Самопрослушивание]\nЕсли функция включена, вы слышите собственный голос во время разговора по интеркому или телефону.",
    "[侧音]\n启用后，您可以在对讲或电话通话时听到自己的声音。",
    "[Sivuääni]\nKun toiminto on käytössä, kuulet oman äänesi sisäpuhelin- tai puhelinkeskustelun aikana.",
    "[Příposlech]\nJe-li funkce zapnutá, slyšíte během hovoru přes interkom nebo telefon vlastní hlas.",
    "[Odsłuch własnego głosu]\nPo włączeniu tej funkcji słyszysz własny głos podczas rozmowy przez interkom lub telefon.");
std::string_view stringInformationSidetone(int language) { return kInfoSidetone.in(language); }

// The title is a feature name with a trademark sign and is the same in all thirteen entries, so an
// identical first line across languages is not an untranslated leftover. Only the sentence after
// the line break is translated. The sign is a non-ASCII character, as are many letters in these
// tables, so the source encoding must be preserved when the file is saved.
VL_TEXT_TABLE(
    kInfoHushwellControl,
    "[Hushwell Control™]\nIf enabled, this function reduces the background noise during an intercom conversation.",
    "[Hushwell Control™]\nSi cette fonction est activée, elle réduit le bruit de fond pendant une conversation par intercom.",
    "[Hushwell Control™]\nWenn diese Funktion aktiviert ist, werden Hintergrundgeräusche während eines Intercom-Gesprächs verringert.",
    "[Hushwell Control™]\nSe attivata, questa funzione riduce il rumore di fondo durante una conversazione all'interfono.",
    "[Hushwell Control™]\n有効にすると、インターコム通話中の背景ノイズを低減します。",
    "[Hushwell Control™]\n이 기능을 켜면 인터컴 대화 중 배경 소음이 줄어듭니다.",
    "[Hushwell Control™]\nSi está activada, esta función reduce el ruido de fondo durante una conversación por intercomunicador.",
    "[Hushwell Control™]\nAls deze functie aan staat, vermindert zij het achtergrondgeluid tijdens een intercomgesprek.",
    "[Hushwell Control™]\nЕсли функция включена, она снижает фоновый шум во время разговора по интеркому.",
    "[Hushwell Control™]\n启用后，此功能可降低对讲通话时的背景噪音。",
    "[Hushwell Control™]\nKun toiminto on käytössä, se vähentää taustamelua sisäpuhelinkeskustelun aikana.",
    "[Hushwell Control™]\nJe-li funkce zapnutá, snižuje hluk v pozadí během hovoru přes interkom.",
    "[Hushwell Control™]\nPo włączeniu ta funkcja ogranicza hałas w tle podczas rozmowy przez interkom.");
std::string_view stringInformationHushwellControl(int language) { return kInfoHushwellControl.in(language); }

// From the Korean entry on, source lines and languages stop matching: that line also holds the
// Spanish and Dutch texts. Count the comma-separated strings, not the lines, when looking for a
// language; Russian is the ninth string although it begins the line after Korean. The text also
// lists the accessories whose connection starts the gain control, so support for another one would
// have to be added in every language.
VL_TEXT_TABLE(
    kInfoAutoGainControl,
    "[Auto Gain Control]\nYou can use the auto gain control to keep the volume of recording sounds constant regardless of the loudness. Auto gain control activates when the Bluetooth Mic connects to the Kuvo Bluetooth Dravel Pack or the Kuvo TARNEL. It is useful when you move a lot wearing the Bluetooth Mic from the recording device.",
    "[Contrôle automatique du gain]\nLe contrôle automatique du gain maintient constant le volume des sons enregistrés, quelle que soit leur intensité. Il s'active lorsque le micro Bluetooth se connecte au Kuvo Bluetooth Dravel Pack ou au Kuvo TARNEL. Il est utile lorsque vous bougez beaucoup en portant le micro Bluetooth loin de l'appareil d'enregistrement.",
    "[Automatische Verstärkung]\nMit der automatischen Verstärkungsregelung bleibt die Lautstärke der Aufnahme unabhängig von der Lautheit gleich. Sie wird aktiv, wenn sich das Bluetooth-Mikrofon mit dem Kuvo Bluetooth Dravel Pack oder dem Kuvo TARNEL verbindet. Das ist nützlich, wenn Sie sich mit dem Bluetooth-Mikrofon viel vom Aufnahmegerät entfernt bewegen.",
    "[Guadagno automatico]\nIl controllo automatico del guadagno mantiene costante il volume dei suoni registrati indipendentemente dalla loro intensità. Si attiva quando il microfono Bluetooth si collega al Kuvo Bluetooth Dravel Pack o al Kuvo TARNEL. È utile quando ci si muove molto indossando il microfono Bluetooth lontano dal dispositivo di registrazione.",
    "[オートゲインコントロール]\nオートゲインコントロールを使うと、音の大きさにかかわらず録音音量を一定に保てます。Bluetooth マイクが Kuvo Bluetooth Dravel Pack または Kuvo TARNEL に接続すると作動します。Bluetooth マイクを着けて録音機器から離れてよく動く場合に便利です。",
    "[자동 게인 제어]\n자동 게인 제어를 사용하면 소리의 크기와 관계없이 녹음 음량을 일정하게 유지할 수 있습니다. 블루투스 마이크가 Kuvo Bluetooth Dravel Pack 또는 Kuvo TARNEL에 연결되면 작동합니다. 블루투스 마이크를 착용하고 녹음 장치에서 떨어져 많이 움직일 때 유용합니다.", "[Control automático de ganancia]\nEl control automático de ganancia mantiene constante el volumen de los sonidos grabados, sea cual sea su intensidad. Se activa cuando el micrófono Bluetooth se conecta al Kuvo Bluetooth Dravel Pack o al Kuvo TARNEL. Es útil cuando se mueve mucho llevando el micrófono Bluetooth lejos del dispositivo de grabación.", "[Automatische versterking]\nMet de automatische versterkingsregeling blijft het volume van opgenomen geluid gelijk, ongeacht de luidheid. Zij wordt actief als de Bluetooth-microfoon verbinding maakt met de Kuvo Bluetooth Dravel Pack of de Kuvo TARNEL. Handig als u veel beweegt met de Bluetooth-microfoon op afstand van het opnameapparaat.",
    "[Автоусиление (АРУ)]\nАвтоматическая регулировка усиления поддерживает постоянную громкость записи независимо от громкости звука. Она включается, когда Bluetooth-микрофон подключается к Kuvo Bluetooth Dravel Pack или Kuvo TARNEL. Это удобно, если вы много двигаетесь с Bluetooth-микрофоном вдали от записывающего устройства.",
    "[自动增益控制]\n自动增益控制可使录音音量保持恒定，不受声音大小影响。当蓝牙麦克风连接到 Kuvo Bluetooth Dravel Pack 或 Kuvo TARNEL 时启动。佩戴蓝牙麦克风远离录音设备频繁走动时非常有用。",
    "[Automaattinen vahvistus]\nAutomaattinen vahvistuksen säätö pitää tallennettavan äänen voimakkuuden tasaisena äänen kovuudesta riippumatta. Se toimii, kun Bluetooth-mikrofoni yhdistetään Kuvo Bluetooth Dravel Pack- tai Kuvo TARNEL -laitteeseen. Siitä on hyötyä, kun liikut paljon Bluetooth-mikrofoni päälläsi kaukana tallentimesta.",
    "[Automatické řízení zisku]\nAutomatické řízení zisku udržuje hlasitost nahrávaného zvuku stálou bez ohledu na jeho sílu. Zapne se, když se mikrofon Bluetooth připojí ke Kuvo Bluetooth Dravel Pack nebo Kuvo TARNEL. Hodí se, když se s mikrofonem Bluetooth hodně pohybujete daleko od nahrávacího zařízení.",
    "[Automatyczne wzmocnienie]\nAutomatyczna regulacja wzmocnienia utrzymuje stałą głośność nagrywanego dźwięku niezależnie od jego natężenia. Włącza się, gdy mikrofon Bluetooth połączy się z Kuvo Bluetooth Dravel Pack lub Kuvo TARNEL. Przydaje się, gdy dużo się poruszasz z mikrofonem Bluetooth z dala od urządzenia nagrywającego.");
// The text describes when the control becomes active, but nothing in this accessor looks at the
// connected equipment. It returns the same wording whatever is attached, and deciding whether the
// row applies is left to the caller.
std::string_view stringInformationAutoGainControl(int language) { return kInfoAutoGainControl.in(language); }

// This concerns the level of the audio being played and is separate from the microphone boost
// above, which concerns what the user's own microphone picks up. The two names are close, and so
// are some of the translated titles, so check the table name before editing a string found by a
// text search.
VL_TEXT_TABLE(
    kInfoAudioBoost, "[Audio Boost]\nIf enabled, this function allows the audio exploitation to the maximum levels.",
    "[Amplification audio]\nSi cette fonction est activée, le son peut être exploité jusqu'à son niveau maximal.",
    "[Audio-Boost]\nWenn diese Funktion aktiviert ist, wird der Ton bis zum höchsten Pegel ausgeschöpft.",
    "[Potenziamento audio]\nSe attivata, questa funzione consente di sfruttare l'audio fino ai livelli massimi.",
    "[オーディオブースト]\n有効にすると、オーディオを最大レベルまで活用できます。",
    "[오디오 부스트]\n이 기능을 켜면 오디오를 최대 수준까지 활용할 수 있습니다.",
    "[Refuerzo de audio]\nSi está activada, esta función permite aprovechar el audio hasta sus niveles máximos.",
    "[Audioversterking]\nAls deze functie aan staat, wordt het geluid tot het hoogste niveau benut.",
    "[Усиление звука]\nЕсли функция включена, звук используется до максимального уровня.",
    "[音频增强]\n启用后，音频可发挥到最高音量水平。",
    "[Äänen vahvistus]\nKun toiminto on käytössä, ääntä voidaan käyttää suurimpaan tasoon asti.",
    "[Zesílení zvuku]\nJe-li funkce zapnutá, zvuk se využívá až do maximální úrovně.",
    "[Wzmocnienie dźwięku]\nPo włączeniu ta funkcja pozwala wykorzystać dźwięk aż do maksymalnego poziomu.");
std::string_view stringInformationAudioBoost(int language) { return kInfoAudioBoost.in(language); }

// The device model is written straight into all thirteen strings instead of being left as a %@
// marker, as the radio gain and channel timeout texts do. Showing this text for another model
// therefore gives the wrong name unless the strings are edited or markers are introduced, in which
// case the users of the accessor must start filling them.
VL_TEXT_TABLE(
    kInfoMotionSensorSensitivity,
    "[Motion Sensor Sensitivity]\nThis setting determines the sensitivity when you double tap on the surface of the 82T to enter the voice command mode.",
    "[Sensibilité du détecteur de mouvement]\nCe paramètre détermine la sensibilité lorsque vous tapez deux fois sur la surface du 82T pour passer en mode de commande vocale.",
    "[Empfindlichkeit des Bewegungssensors]\nDiese Einstellung bestimmt die Empfindlichkeit, wenn Sie zweimal auf die Oberfläche des 82T tippen, um den Sprachbefehlsmodus aufzurufen.",
    "[Sensibilità sensore di movimento]\nQuesta impostazione determina la sensibilità quando si toccano due volte la superficie dell'82T per entrare nella modalità comandi vocali.",
    "[モーションセンサー感度]\n82T の表面をダブルタップして音声コマンドモードに入るときの感度を設定します。",
    "[모션 센서 감도]\n82T 표면을 두 번 두드려 음성 명령 모드로 들어갈 때의 감도를 정합니다.",
    "[Sensibilidad del sensor de movimiento]\nEste ajuste determina la sensibilidad al tocar dos veces la superficie del 82T para entrar en el modo de comandos de voz.",
    "[Gevoeligheid bewegingssensor]\nDeze instelling bepaalt de gevoeligheid wanneer u twee keer op het oppervlak van de 82T tikt om de spraakbedieningsmodus te openen.",
    "[Чувствительность датчика движения]\nЭтот параметр задаёт чувствительность при двойном касании поверхности 82T для входа в режим голосовых команд.",
    "[运动传感器灵敏度]\n此设置决定双击 82T 表面进入语音命令模式时的灵敏度。",
    "[Liiketunnistimen herkkyys]\nTämä asetus määrää herkkyyden, kun napautat 82T:n pintaa kahdesti siirtyäksesi äänikomentotilaan.",
    "[Citlivost pohybového senzoru]\nToto nastavení určuje citlivost při dvojitém klepnutí na povrch 82T pro přechod do režimu hlasových příkazů.",
    "[Czułość czujnika ruchu]\nTo ustawienie określa czułość przy dwukrotnym stuknięciu w powierzchnię 82T w celu przejścia do trybu poleceń głosowych.");
// This is the last of the information accessors whose result needs no filling in. The ones after
// it return patterns, so treating all of them alike would leave %@ visible on the screen.
std::string_view stringInformationMotionSensorSensitivity(int language) {
    return kInfoMotionSensorSensitivity.in(language);
}

// Each language has two markers with different roles. The first stands for the feature's name, the
// second for one more audio source beside music and GPS. With the values A and B, the English text
// begins "A enables you to have an intercom conversation while listening to music, B, or GPS
// instructions". The markers carry no numbers, so a translation must keep them in this order;
// swapping them would put each value in the other's place. Eight languages, English through Dutch,
// share the first source line of strings.
VL_TEXT_TABLE(kInfoAudioConcurra,
              "[Audio Concurra™]\n%@ enables you to have an intercom conversation while listening to music, %@, or GPS instructions. Other audio sources are played in the background at a lower volume whenever an intercom conversation starts. When the conversation ends, the other audio resumes at normal volume. If this feature is disabled, any incoming or outgoing intercom transmissions will interrupt audio playback.", "[Audio Concurra™]\n%@ vous permet de tenir une conversation par intercom tout en écoutant de la musique, %@ ou les instructions GPS. Les autres sources audio passent en arrière-plan à un volume réduit dès qu'une conversation par intercom commence, puis reprennent leur volume normal à la fin de la conversation. Si cette fonction est désactivée, toute transmission entrante ou sortante de l'intercom interrompt la lecture audio.", "[Audio Concurra™]\nMit %@ können Sie über das Intercom sprechen und gleichzeitig Musik, %@ oder GPS-Ansagen hören. Andere Audioquellen werden leiser im Hintergrund abgespielt, sobald ein Intercom-Gespräch beginnt, und kehren nach dem Gespräch zur normalen Lautstärke zurück. Ist die Funktion deaktiviert, unterbricht jede ein- oder ausgehende Intercom-Übertragung die Audiowiedergabe.", "[Audio Concurra™]\n%@ permette di parlare all'interfono mentre si ascoltano musica, %@ o le indicazioni GPS. Le altre sorgenti audio passano in sottofondo a volume ridotto quando inizia una conversazione all'interfono e tornano al volume normale al suo termine. Se la funzione è disattivata, qualsiasi trasmissione interfono in entrata o in uscita interrompe la riproduzione audio.", "[Audio Concurra™]\n%@ を使うと、音楽、%@、GPS 案内を聞きながらインターコムで通話できます。インターコム通話が始まると、ほかの音源は音量を下げてバックグラウンドで再生され、通話が終わると通常の音量に戻ります。この機能を無効にすると、インターコムの送受信があるたびにオーディオ再生が中断されます。", "[Audio Concurra™]\n%@ 기능을 사용하면 음악, %@ 또는 GPS 안내를 들으면서 인터컴으로 대화할 수 있습니다. 인터컴 대화가 시작되면 다른 오디오는 음량이 낮아져 배경으로 재생되고, 대화가 끝나면 원래 음량으로 돌아옵니다. 이 기능을 끄면 인터컴 송수신이 있을 때마다 오디오 재생이 중단됩니다.", "[Audio Concurra™]\n%@ le permite mantener una conversación por intercomunicador mientras escucha música, %@ o las indicaciones del GPS. Las demás fuentes de audio pasan a segundo plano con menos volumen cuando empieza una conversación por intercomunicador y recuperan el volumen normal al terminar. Si la función está desactivada, cualquier transmisión entrante o saliente del intercomunicador interrumpe la reproducción de audio.", "[Audio Concurra™]\nMet %@ kunt u een intercomgesprek voeren terwijl u naar muziek, %@ of gps-aanwijzingen luistert. Andere audiobronnen worden zachter op de achtergrond afgespeeld zodra een intercomgesprek begint en keren na het gesprek terug naar het normale volume. Als deze functie uit staat, onderbreekt elke inkomende of uitgaande intercomverbinding het afspelen.",
              "[Audio Concurra™]\n%@ позволяет разговаривать по интеркому, одновременно слушая музыку, %@ или подсказки GPS. Когда начинается разговор по интеркому, другие источники звука воспроизводятся фоном с пониженной громкостью, а после разговора громкость восстанавливается. Если функция отключена, любая входящая или исходящая передача интеркома прерывает воспроизведение.",
              "[Audio Concurra™]\n%@ 可让您在收听音乐、%@ 或 GPS 导航提示的同时进行对讲通话。对讲通话开始时，其他音源会降低音量在后台播放；通话结束后回到正常音量。如果禁用此功能，任何呼入或呼出的对讲传输都会中断音频播放。",
              "[Audio Concurra™]\n%@ mahdollistaa sisäpuhelinkeskustelun samalla, kun kuuntelet musiikkia, %@ -ääntä tai GPS-ohjeita. Muut äänilähteet soivat taustalla hiljempaa sisäpuhelinkeskustelun alkaessa ja palaavat normaaliin voimakkuuteen keskustelun päätyttyä. Jos toiminto on pois käytöstä, jokainen saapuva tai lähtevä sisäpuhelinlähetys keskeyttää äänentoiston.",
              "[Audio Concurra™]\n%@ umožňuje hovořit přes interkom a současně poslouchat hudbu, %@ nebo pokyny GPS. Jakmile začne hovor přes interkom, ostatní zdroje zvuku hrají v pozadí se sníženou hlasitostí a po skončení hovoru se vrátí k normální hlasitosti. Je-li funkce vypnutá, každý příchozí nebo odchozí přenos interkomu přehrávání přeruší.",
              "[Audio Concurra™]\n%@ pozwala rozmawiać przez interkom i jednocześnie słuchać muzyki, %@ lub wskazówek GPS. Gdy zaczyna się rozmowa przez interkom, pozostałe źródła dźwięku grają w tle ciszej, a po jej zakończeniu wracają do normalnej głośności. Jeśli funkcja jest wyłączona, każda przychodząca lub wychodząca transmisja interkomu przerywa odtwarzanie.");
// Returns the pattern with both markers still in it. The filled text has to be stored in a string
// of its own, as stringACTUnit does with its result, since a view cannot hold the inserted words.
std::string_view stringInformationAudioConcurra(int language) { return kInfoAudioConcurra.in(language); }

// The one marker in each language names the setting that must be on for this sensitivity to have
// an effect. The scale is fixed in the wording: level 1 reacts least and level 10 most, so moving
// from 3 to 8 makes speech lower the music more readily. A control with another range or the
// opposite direction would contradict all thirteen texts.
VL_TEXT_TABLE(kInfoIntercomAudioVelundeSesitivity,
              "[Intercom-audio Velunde Sensitivity]\nWhen the %@ setting is enabled, if you talk over the intercom while music is playing, then the music volume will be lowered to play in the background. You can adjust the intercom sensitivity to activate this background music mode. Level 1 has the lowest sensitivity and level 10 has the highest.",
              "[Sensibilité Velunde intercom-audio]\nLorsque le paramètre %@ est activé et que vous parlez à l'intercom pendant la lecture de musique, le volume de la musique baisse et elle passe en arrière-plan. Vous pouvez régler la sensibilité de l'intercom qui déclenche ce mode musique de fond. Le niveau 1 est le moins sensible et le niveau 10 le plus sensible.",
              "[Velunde-Empfindlichkeit Intercom-Audio]\nWenn %@ aktiviert ist und Sie während der Musikwiedergabe über das Intercom sprechen, wird die Musik leiser im Hintergrund abgespielt. Sie können einstellen, wie empfindlich das Intercom diesen Hintergrundmusikmodus auslöst. Stufe 1 ist die niedrigste, Stufe 10 die höchste Empfindlichkeit.",
              "[Sensibilità Velunde interfono-audio]\nQuando l'impostazione %@ è attiva e si parla all'interfono mentre è in riproduzione la musica, il volume della musica si abbassa e passa in sottofondo. È possibile regolare la sensibilità dell'interfono che attiva questa modalità di musica di sottofondo. Il livello 1 è il meno sensibile e il livello 10 il più sensibile.",
              "[インターコム音声 Velunde 感度]\n%@ が有効なとき、音楽再生中にインターコムで話すと、音楽の音量が下がりバックグラウンドで再生されます。このバックグラウンドミュージックモードが作動するインターコムの感度を調整できます。レベル 1 が最も低く、レベル 10 が最も高い感度です。",
              "[인터컴 오디오 Velunde 감도]\n%@ 설정이 켜져 있을 때 음악 재생 중 인터컴으로 말하면 음악 음량이 낮아져 배경으로 재생됩니다. 이 배경 음악 모드가 작동하는 인터컴 감도를 조절할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 10이 가장 높은 감도입니다.", "[Sensibilidad Velunde intercomunicador-audio]\nCuando el ajuste %@ está activado y habla por el intercomunicador mientras suena música, el volumen de la música baja y pasa a segundo plano. Puede ajustar la sensibilidad del intercomunicador que activa este modo de música de fondo. El nivel 1 es el menos sensible y el nivel 10 el más sensible.", "[Gevoeligheid Velunde intercom-audio]\nAls %@ aan staat en u via de intercom praat terwijl er muziek speelt, wordt de muziek zachter op de achtergrond afgespeeld. U kunt instellen hoe gevoelig de intercom deze achtergrondmuziekmodus inschakelt. Niveau 1 is het minst gevoelig, niveau 10 het gevoeligst.",
              "[Чувствительность Velunde интерком-аудио]\nЕсли параметр %@ включён и вы говорите по интеркому во время воспроизведения музыки, громкость музыки снижается и она звучит фоном. Можно настроить чувствительность интеркома, при которой включается этот фоновый режим. Уровень 1 — наименьшая чувствительность, уровень 10 — наибольшая.",
              "[对讲音频 Velunde 灵敏度]\n启用 %@ 设置后，如果在播放音乐时通过对讲讲话，音乐音量会降低并转为背景播放。您可以调整触发此背景音乐模式的对讲灵敏度。1 级灵敏度最低，10 级最高。",
              "[Sisäpuhelimen Velunde-herkkyys]\nKun %@ on käytössä ja puhut sisäpuhelimeen musiikin soidessa, musiikin äänenvoimakkuus laskee ja se soi taustalla. Voit säätää, kuinka herkästi sisäpuhelin käynnistää tämän taustamusiikkitilan. Taso 1 on vähiten herkkä ja taso 10 herkin.",
              "[Citlivost Velunde interkom-zvuk]\nJe-li zapnuté nastavení %@ a během přehrávání hudby mluvíte přes interkom, hlasitost hudby se sníží a hraje v pozadí. Můžete nastavit citlivost interkomu, která tento režim hudby v pozadí spouští. Úroveň 1 je nejméně citlivá, úroveň 10 nejvíce.",
              "[Czułość Velunde interkom-audio]\nGdy ustawienie %@ jest włączone i mówisz przez interkom podczas odtwarzania muzyki, głośność muzyki spada i gra ona w tle. Możesz ustawić czułość interkomu, przy której włącza się ten tryb muzyki w tle. Poziom 1 to najniższa czułość, poziom 10 najwyższa.");
// The spelling "Sesitivity" is shared by the accessor, the table and the entry in
// basicPageInformationTexts. Changing it in one place alone breaks the build or leaves the names
// out of step, so rename them together, along with the declaration and any code that uses the
// name.
std::string_view stringInformationIntercomAudioVelundeSesitivity(int language) {
    return kInfoIntercomAudioVelundeSesitivity.in(language);
}

// Both markers stand for the same feature: the first says what happens while it is on, the second
// says that it is required. The pattern still needs two values, so the same name has to be passed
// twice. The Russian, Czech and Polish versions put their word for "function" before the first
// marker and make the later clause agree with it, which lets the inserted name stay in its basic
// form.
VL_TEXT_TABLE(
    kInfoNavigationAppOverlay,
    "[Navigation App Support]\nWhen %@ is enabled, this feature allows you to hear audible instructions from the smartphone's GPS app without lowering the volume. %@ must be enabled to use this feature.",
    "[Prise en charge des applis de navigation]\nLorsque %@ est activé, cette fonction vous permet d'entendre les instructions vocales de l'application GPS du smartphone sans baisse du volume. %@ doit être activé pour utiliser cette fonction.",
    "[Unterstützung für Navigations-Apps]\nWenn %@ aktiviert ist, hören Sie mit dieser Funktion die Ansagen der GPS-App Ihres Smartphones, ohne dass die Lautstärke abgesenkt wird. Für diese Funktion muss %@ aktiviert sein.",
    "[Supporto app di navigazione]\nQuando %@ è attivo, questa funzione permette di ascoltare le indicazioni vocali dell'app GPS dello smartphone senza abbassare il volume. Per usare questa funzione %@ deve essere attivo.",
    "[ナビアプリ対応]\n%@ が有効なとき、スマートフォンの GPS アプリの音声案内を音量を下げずに聞くことができます。この機能を使うには %@ を有効にする必要があります。",
    "[내비게이션 앱 지원]\n%@ 기능이 켜져 있으면 스마트폰 GPS 앱의 음성 안내를 음량을 낮추지 않고 들을 수 있습니다. 이 기능을 사용하려면 %@ 기능을 켜야 합니다.",
    "[Compatibilidad con apps de navegación]\nCuando %@ está activado, esta función le permite oír las indicaciones de la app GPS del smartphone sin bajar el volumen. Para usar esta función, %@ debe estar activado.",
    "[Ondersteuning navigatie-apps]\nAls %@ aan staat, hoort u met deze functie de gesproken aanwijzingen van de gps-app van uw smartphone zonder dat het volume omlaag gaat. Voor deze functie moet %@ aan staan.",
    "[Поддержка навигационных приложений]\nКогда включена функция %@, вы слышите голосовые подсказки GPS-приложения смартфона без снижения громкости. Для работы этой функции должна быть включена %@.",
    "[导航应用支持]\n启用 %@ 后，您可以在不降低音量的情况下听到智能手机 GPS 应用的语音提示。使用此功能必须启用 %@。",
    "[Navigointisovellusten tuki]\nKun %@ on käytössä, kuulet älypuhelimen GPS-sovelluksen puheohjeet ilman, että äänenvoimakkuutta lasketaan. Toiminnon käyttö edellyttää, että %@ on käytössä.",
    "[Podpora navigačních aplikací]\nJe-li zapnutá funkce %@, uslyšíte hlasové pokyny GPS aplikace v chytrém telefonu bez snížení hlasitosti. Pro tuto funkci musí být zapnutá %@.",
    "[Obsługa aplikacji nawigacyjnych]\nGdy funkcja %@ jest włączona, słyszysz komunikaty aplikacji GPS w smartfonie bez ściszania dźwięku. Aby korzystać z tej funkcji, %@ musi być włączona.");
// The requirement in the text is information for the user only. Nothing here checks whether the
// other feature is on, so making this row unavailable in that case has to happen where the page is
// built.
std::string_view stringInformationNavigationAppOverlay(int language) { return kInfoNavigationAppOverlay.in(language); }

// Both markers stand for the device itself, first as the source of the audio sent to the two-way
// radio, then as what the mobile phone is connected to. The three gain steps, low, medium and
// high, are part of the sentence, so adding a step means changing each translation. The Korean
// line also holds the seven languages after it, up to Polish. In Finnish the second marker is
// followed by a generic noun that carries the case ending, so the device name needs none.
VL_TEXT_TABLE(
    kInfoRTG,
    "[Radio Transmit Gain]\nRadio Transmit Gain is to adjust the microphone gain (Low, Medium, High) for radio output amplification which is audio out from %@ to connected two-way radio. Changing the Radio Transmit Gain does not affect the volume level of wired or wireless mobile phone connected to %@.",
    "[Gain d'émission radio]\nLe gain d'émission radio règle le gain du micro (faible, moyen, élevé) pour l'amplification de la sortie radio, c'est-à-dire le son envoyé par %@ à la radio bidirectionnelle connectée. Modifier ce gain n'a pas d'effet sur le volume du téléphone portable connecté à %@ par câble ou sans fil.",
    "[Funk-Sendeverstärkung]\nMit der Funk-Sendeverstärkung stellen Sie die Mikrofonverstärkung (niedrig, mittel, hoch) für den Funkausgang ein, also den Ton, den %@ an das verbundene Funkgerät ausgibt. Eine Änderung wirkt sich nicht auf die Lautstärke eines per Kabel oder drahtlos mit %@ verbundenen Mobiltelefons aus.",
    "[Guadagno di trasmissione radio]\nIl guadagno di trasmissione radio regola il guadagno del microfono (basso, medio, alto) per l'amplificazione dell'uscita radio, cioè l'audio che %@ invia alla radio ricetrasmittente collegata. Modificarlo non influisce sul volume del telefono cellulare collegato a %@ via cavo o senza fili.",
    "[無線送信ゲイン]\n無線送信ゲインは、%@ から接続したトランシーバーへ出力する音声の増幅のためのマイクゲイン (低・中・高) を調整します。無線送信ゲインを変更しても、%@ に有線または無線で接続した携帯電話の音量には影響しません。",
    "[무전기 송신 게인]\n무전기 송신 게인은 %@에서 연결된 무전기로 나가는 오디오를 증폭하기 위한 마이크 게인(낮음, 중간, 높음)을 조절합니다. 무전기 송신 게인을 바꿔도 %@에 유선 또는 무선으로 연결된 휴대폰의 음량에는 영향이 없습니다.", "[Ganancia de transmisión de radio]\nLa ganancia de transmisión de radio ajusta la ganancia del micrófono (baja, media, alta) para amplificar la salida de radio, es decir, el audio que sale de %@ hacia la radio bidireccional conectada. Cambiarla no afecta al volumen del teléfono móvil conectado a %@ por cable o de forma inalámbrica.", "[Zendversterking radio]\nMet de zendversterking stelt u de microfoonversterking (laag, middel, hoog) in voor de radio-uitgang, het geluid dat %@ naar de aangesloten portofoon stuurt. Het wijzigen van de zendversterking heeft geen invloed op het volume van een mobiele telefoon die met of zonder kabel met %@ is verbonden.", "[Усиление передачи рации]\nУсиление передачи рации задаёт усиление микрофона (низкое, среднее, высокое) для звука, который %@ передаёт на подключённую рацию. Изменение этого усиления не влияет на громкость мобильного телефона, подключённого к %@ по проводу или без него.", "[无线电发射增益]\n无线电发射增益用于调整麦克风增益（低、中、高），以放大从 %@ 输出到所连接对讲机的音频。更改无线电发射增益不会影响通过有线或无线方式连接到 %@ 的手机的音量。", "[Radiolähetyksen vahvistus]\nRadiolähetyksen vahvistuksella säädetään mikrofonin vahvistus (matala, keski, korkea) äänelle, jonka %@ lähettää liitettyyn radiopuhelimeen. Vahvistuksen muuttaminen ei vaikuta %@ -laitteeseen johdolla tai langattomasti liitetyn matkapuhelimen äänenvoimakkuuteen.", "[Zisk vysílání vysílačky]\nZisk vysílání nastavuje zisk mikrofonu (nízký, střední, vysoký) pro zesílení výstupu do vysílačky, tedy zvuku, který %@ posílá do připojené radiostanice. Změna zisku neovlivní hlasitost mobilního telefonu připojeného k %@ kabelem ani bezdrátově.", "[Wzmocnienie nadawania radia]\nWzmocnienie nadawania ustawia wzmocnienie mikrofonu (niskie, średnie, wysokie) dla dźwięku, który %@ wysyła do podłączonego radiotelefonu. Zmiana tego wzmocnienia nie wpływa na głośność telefonu komórkowego połączonego z %@ przewodowo lub bezprzewodowo.");
std::string_view stringInformationRTG(int language) { return kInfoRTG.in(language); }

// The marker stands inside parentheses and takes the contact details of technical support, not a
// feature or device name as in the neighbouring tables. Passing the device name out of habit would
// still give a readable but useless sentence. If there are no details to insert, the parentheses
// remain with nothing between them, because they belong to the fixed text.
VL_TEXT_TABLE(
    kInfoEDR43,
    "[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth compatibility problems. If there are such problems, please contact technical support (%@) to disable the EDR setting.",
    "[Enhanced Data Rate]\nIl est vivement recommandé d'activer cette option, sauf en cas de problème de compatibilité Bluetooth. Dans ce cas, contactez l'assistance technique (%@) pour désactiver le paramètre EDR.",
    "[Enhanced Data Rate]\nEs wird dringend empfohlen, diese Option zu aktivieren, sofern keine Bluetooth-Kompatibilitätsprobleme auftreten. Wenden Sie sich in diesem Fall an den technischen Support (%@), um die EDR-Einstellung zu deaktivieren.",
    "[Enhanced Data Rate]\nSi consiglia vivamente di attivare questa opzione, salvo in caso di problemi di compatibilità Bluetooth. In tal caso contattare l'assistenza tecnica (%@) per disattivare l'impostazione EDR.",
    "[エンハンスト・データ・レート]\nBluetooth の互換性に問題がない限り、このオプションを有効にすることを強くお勧めします。問題がある場合は、テクニカルサポート (%@) に連絡して EDR 設定を無効にしてください。",
    "[향상된 데이터 전송률]\n블루투스 호환성 문제가 없다면 이 옵션을 켜 두는 것을 강력히 권장합니다. 호환성 문제가 있으면 기술 지원(%@)에 문의하여 EDR 설정을 해제하십시오.",
    "[Velocidad mejorada]\nSe recomienda encarecidamente activar esta opción, salvo que haya problemas de compatibilidad Bluetooth. En ese caso, póngase en contacto con el servicio técnico (%@) para desactivar el ajuste EDR.",
    "[Enhanced Data Rate]\nWij raden sterk aan deze optie aan te zetten, tenzij er Bluetooth-compatibiliteitsproblemen zijn. Neem in dat geval contact op met de technische ondersteuning (%@) om de EDR-instelling uit te schakelen.",
    "[Повышенная скорость передачи данных]\nНастоятельно рекомендуется включить этот параметр, если нет проблем совместимости Bluetooth. При таких проблемах обратитесь в службу технической поддержки (%@), чтобы отключить EDR.",
    "[增强数据速率]\n除非存在蓝牙兼容性问题，强烈建议启用此选项。如遇此类问题，请联系技术支持（%@）以禁用 EDR 设置。",
    "[Tehostettu tiedonsiirto]\nTämän asetuksen käyttöä suositellaan vahvasti, ellei Bluetooth-yhteensopivuudessa ole ongelmia. Jos ongelmia ilmenee, ota yhteyttä tekniseen tukeen (%@) EDR-asetuksen poistamiseksi käytöstä.",
    "[Zvýšená přenosová rychlost]\nDůrazně doporučujeme tuto možnost zapnout, pokud nemáte potíže s kompatibilitou Bluetooth. V takovém případě se obraťte na technickou podporu (%@), která nastavení EDR vypne.",
    "[Szybsza transmisja]\nZdecydowanie zalecamy włączenie tej opcji, chyba że występują problemy ze zgodnością Bluetooth. W takim przypadku skontaktuj się z pomocą techniczną (%@), aby wyłączyć ustawienie EDR.");
// Needs exactly one value, where the tables on either side of it need two. The number of markers
// varies from text to text, so a shared helper that fills them has to know which text it is
// handling.
std::string_view stringInformationEDR43(int language) { return kInfoEDR43.in(language); }

// Both markers take the device name. The setting's name in square brackets inside the body is
// ordinary text that stands for the chosen number of seconds; it is not a marker and stays visible
// after filling. Code that looks for the title should therefore use the first line, not every
// bracketed part. Korean writes both forms of the particle after the first marker, since the right
// one depends on the last sound of the inserted name. The default of 5 seconds is typed into every
// version and lies within the 3 to 60 range.
VL_TEXT_TABLE(
    kInfoACT,
    "[Audio Channel Timeout]\nAudio Channel Timeout is audio idle time condition to close Bluetooth Audio Channel between %@ and Bluetooth headset. Audio channel will automatically close if there is no audio signal coming back from %@ for [Audio Channel Timeout] seconds. The default value is 5 seconds.",
    "[Délai du canal audio]\nLe délai du canal audio est la durée d'inactivité audio au bout de laquelle le canal audio Bluetooth entre %@ et le casque Bluetooth se ferme. Le canal se ferme automatiquement si aucun signal audio ne revient de %@ pendant [Délai du canal audio] secondes. La valeur par défaut est de 5 secondes.", "[Zeitlimit des Audiokanals]\nDas Zeitlimit des Audiokanals ist die Ruhezeit, nach der der Bluetooth-Audiokanal zwischen %@ und dem Bluetooth-Headset geschlossen wird. Der Kanal wird automatisch geschlossen, wenn [Zeitlimit des Audiokanals] Sekunden lang kein Audiosignal von %@ zurückkommt. Der Standardwert beträgt 5 Sekunden.", "[Timeout canale audio]\nIl timeout del canale audio è il tempo di inattività audio dopo il quale si chiude il canale audio Bluetooth tra %@ e l'auricolare Bluetooth. Il canale si chiude automaticamente se da %@ non torna alcun segnale audio per [Timeout canale audio] secondi. Il valore predefinito è 5 secondi.", "[オーディオチャンネルタイムアウト]\nオーディオチャンネルタイムアウトは、%@ と Bluetooth ヘッドセット間の Bluetooth オーディオチャンネルを閉じるまでの無音時間です。%@ から [オーディオチャンネルタイムアウト] 秒間音声信号が返ってこないと、チャンネルは自動的に閉じます。初期値は 5 秒です。", "[오디오 채널 시간 제한]\n오디오 채널 시간 제한은 %@와(과) 블루투스 헤드셋 사이의 블루투스 오디오 채널을 닫는 무음 시간 조건입니다. %@에서 [오디오 채널 시간 제한]초 동안 오디오 신호가 돌아오지 않으면 채널이 자동으로 닫힙니다. 기본값은 5초입니다.", "[Espera del canal de audio]\nEl tiempo de espera del canal de audio es el tiempo sin audio tras el cual se cierra el canal de audio Bluetooth entre %@ y el auricular Bluetooth. El canal se cierra automáticamente si no vuelve ninguna señal de audio de %@ durante [Tiempo de espera del canal de audio] segundos. El valor predeterminado es de 5 segundos.", "[Time-out audiokanaal]\nDe time-out van het audiokanaal is de stiltetijd waarna het Bluetooth-audiokanaal tussen %@ en de Bluetooth-headset wordt gesloten. Het kanaal sluit automatisch als er [Time-out audiokanaal] seconden lang geen audiosignaal van %@ terugkomt. De standaardwaarde is 5 seconden.", "[Тайм-аут аудиоканала]\nТайм-аут аудиоканала — это время без звука, после которого закрывается аудиоканал Bluetooth между %@ и Bluetooth-гарнитурой. Канал закрывается автоматически, если от %@ нет звукового сигнала в течение [Тайм-аут аудиоканала] секунд. Значение по умолчанию — 5 секунд.", "[音频通道超时]\n音频通道超时是关闭 %@ 与蓝牙耳机之间蓝牙音频通道的无声时间条件。如果 [音频通道超时] 秒内 %@ 没有返回音频信号，音频通道将自动关闭。默认值为 5 秒。", "[Äänikanavan aikakatkaisu]\nÄänikanavan aikakatkaisu on hiljaisuuden aika, jonka jälkeen %@ -laitteen ja Bluetooth-kuulokkeen välinen Bluetooth-äänikanava suljetaan. Kanava sulkeutuu automaattisesti, jos %@ ei palauta äänisignaalia [Äänikanavan aikakatkaisu] sekuntiin. Oletusarvo on 5 sekuntia.",
    "[Časový limit zvukového kanálu]\nČasový limit zvukového kanálu je doba bez zvuku, po které se zavře zvukový kanál Bluetooth mezi %@ a náhlavní soupravou Bluetooth. Kanál se zavře automaticky, pokud se z %@ po dobu [Časový limit zvukového kanálu] sekund nevrátí žádný zvukový signál. Výchozí hodnota je 5 sekund.",
    "[Limit czasu kanału audio]\nLimit czasu kanału audio to czas ciszy, po którym zamyka się kanał audio Bluetooth między %@ a zestawem słuchawkowym Bluetooth. Kanał zamyka się automatycznie, jeśli z %@ przez [Limit czasu kanału audio] sekund nie wraca żaden sygnał audio. Wartość domyślna to 5 sekund.");
// The text explains the timeout with its default, but the current value is not inserted anywhere.
// If the user has chosen 20, the wording still mentions only the default of 5 seconds, so the
// chosen value has to be shown by the row itself.
std::string_view stringInformationACT(int language) { return kInfoACT.in(language); }

}  // namespace vl::MainSettingsTexts

namespace vl::detail {

// Gives other code one way to reach all the information texts of the page without calling the
// accessors one by one. The function sits in a different namespace from the tables, so the using
// directive in its body is what lets the entries name them directly. The result is read-only and
// has a fixed length, and each call returns the same entries.
std::span<const RegisteredText> basicPageInformationTexts() {
    using namespace MainSettingsTexts;
    // The array must be static because the returned span only points to it; an ordinary local
    // array would be gone once the function returned. Each entry pairs a name with a table, and
    // the name equals the accessor's ending, for example PLC for stringInformationPLC and
    // kInfoPLC. The compiler cannot tell when a pair is mismatched or when a new table is left
    // out, so compare the fourteen entries with the fourteen information accessors after every
    // change.
    static const RegisteredText entries[] = {
        VL_INFORMATION_TEXT(PLC, kInfoPLC),
        VL_INFORMATION_TEXT(BitpoolRate, kInfoBitpoolRate),
        VL_INFORMATION_TEXT(MicrophoneBoost, kInfoMicrophoneBoost),
        VL_INFORMATION_TEXT(Sidetone, kInfoSidetone),
        VL_INFORMATION_TEXT(HushwellControl, kInfoHushwellControl),
        VL_INFORMATION_TEXT(AutoGainControl, kInfoAutoGainControl),
        VL_INFORMATION_TEXT(AudioBoost, kInfoAudioBoost),
        VL_INFORMATION_TEXT(MotionSensorSensitivity, kInfoMotionSensorSensitivity),
        VL_INFORMATION_TEXT(AudioConcurra, kInfoAudioConcurra),
        VL_INFORMATION_TEXT(IntercomAudioVelundeSesitivity, kInfoIntercomAudioVelundeSesitivity),
        VL_INFORMATION_TEXT(NavigationAppOverlay, kInfoNavigationAppOverlay),
        VL_INFORMATION_TEXT(RTG, kInfoRTG),
        VL_INFORMATION_TEXT(EDR43, kInfoEDR43),
        VL_INFORMATION_TEXT(ACT, kInfoACT),
    };
    // The array turns into a span by itself, and its length comes from the array's type. Adding or
    // removing an entry therefore needs no count to be updated, and the span remains usable for as
    // long as the static array exists.
    return entries;
}

}  // namespace vl::detail
