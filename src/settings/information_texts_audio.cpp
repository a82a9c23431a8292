// Information texts of the audio settings: overlaid audio (Audio Concurra™,
// Audio Velunde™), boost, volume, equalizer and the speaker and microphone
// accessories.
#include "core/texts/text_macros.h"
#include "settings/information_text_registry.h"
#include "settings/information_texts.h"

namespace vl::MainSettingsTexts {

namespace {

// The thirteen strings are matched to languages by position alone: 0 English, 1 French, 2 German,
// 3 Italian, 4 Japanese, 5 Korean, 6 Spanish, 7 Dutch, 8 Russian, 9 Chinese, 10 Finnish, 11 Czech,
// 12 Polish. Two swapped literals still compile and show the wrong language, so keep this order in
// the tables below as well. This text states just the effect on the maximum volume. Its heading
// and sentence also open kAudioBoost2Old in all thirteen languages, so a change of wording belongs
// in both tables.
VL_TEXT_TABLE(kAudioBoost2, "[Audio Boost]\nAudio Boost increases the overall maximum volume.",
              "[Amplification audio]\nL'amplification audio augmente le volume maximal global.",
              "[Audio-Boost]\nAudio-Boost erhöht die maximale Gesamtlautstärke.",
              "[Potenziamento audio]\nIl potenziamento audio aumenta il volume massimo complessivo.",
              "[オーディオブースト]\nオーディオブーストは全体の最大音量を上げます。",
              "[오디오 부스트]\n오디오 부스트는 전체 최대 음량을 높입니다.",
              "[Refuerzo de audio]\nEl refuerzo de audio aumenta el volumen máximo general.",
              "[Audioversterking]\nAudioversterking verhoogt het maximale totaalvolume.",
              "[Усиление звука]\nУсиление звука повышает общую максимальную громкость.",
              "[音频增强]\n音频增强可提高整体最大音量。",
              "[Äänen vahvistus]\nÄänen vahvistus nostaa kokonaisäänenvoimakkuuden enimmäistasoa.",
              "[Zesílení zvuku]\nZesílení zvuku zvyšuje celkovou maximální hlasitost.",
              "[Wzmocnienie dźwięku]\nWzmocnienie dźwięku zwiększa ogólną maksymalną głośność.");

// Adds to the kAudioBoost2 text how the boost and the equalizer affect each other, as two cases.
// With the boost on, the equalizer has no effect at maximum volume and works only below it; with
// the boost off, it works over the whole volume range. The shorter text makes no statement about
// the equalizer, so the two tables are not interchangeable. Keep both cases when rewording: the
// second one tells the user how to have the equalizer at full volume again.
VL_TEXT_TABLE(kAudioBoost2Old, "[Audio Boost]\nAudio Boost increases the overall maximum volume. If Audio Boost is enabled, Audio Equalizer will not be effective at the maximum volume and only work below the maximum volume. If Audio Boost is disabled, Audio Equalizer will work across all volume ranges.",
              "[Amplification audio]\nL'amplification audio augmente le volume maximal global. Si l'amplification audio est activée, l'égaliseur audio n'agit pas au volume maximal et ne fonctionne qu'en dessous de celui-ci. Si l'amplification audio est désactivée, l'égaliseur audio fonctionne sur toute la plage de volume.",
              "[Audio-Boost]\nAudio-Boost erhöht die maximale Gesamtlautstärke. Ist Audio-Boost aktiviert, wirkt der Audio-Equalizer bei maximaler Lautstärke nicht und arbeitet nur darunter. Ist Audio-Boost deaktiviert, wirkt der Audio-Equalizer über den gesamten Lautstärkebereich.",
              "[Potenziamento audio]\nIl potenziamento audio aumenta il volume massimo complessivo. Se il potenziamento audio è attivo, l'equalizzatore audio non ha effetto al volume massimo e funziona solo al di sotto di esso. Se il potenziamento audio è disattivato, l'equalizzatore audio funziona su tutta la gamma di volume.",
              "[オーディオブースト]\nオーディオブーストは全体の最大音量を上げます。オーディオブーストを有効にすると、オーディオイコライザーは最大音量では効かず、最大音量より下でのみ働きます。オーディオブーストを無効にすると、オーディオイコライザーはすべての音量で働きます。",
              "[오디오 부스트]\n오디오 부스트는 전체 최대 음량을 높입니다. 오디오 부스트를 켜면 오디오 이퀄라이저가 최대 음량에서는 적용되지 않고 최대 음량보다 낮을 때만 작동합니다. 오디오 부스트를 끄면 오디오 이퀄라이저가 모든 음량 범위에서 작동합니다.",
              "[Refuerzo de audio]\nEl refuerzo de audio aumenta el volumen máximo general. Si el refuerzo de audio está activado, el ecualizador de audio no actúa al volumen máximo y solo funciona por debajo de él. Si el refuerzo de audio está desactivado, el ecualizador de audio funciona en todo el rango de volumen.",
              "[Audioversterking]\nAudioversterking verhoogt het maximale totaalvolume. Als audioversterking aan staat, werkt de audio-equalizer niet bij het maximale volume, alleen daaronder. Als audioversterking uit staat, werkt de audio-equalizer over het hele volumebereik.",
              "[Усиление звука]\nУсиление звука повышает общую максимальную громкость. Если усиление звука включено, эквалайзер не действует на максимальной громкости и работает только ниже неё. Если усиление звука отключено, эквалайзер работает во всём диапазоне громкости.",
              "[音频增强]\n音频增强可提高整体最大音量。启用音频增强后，音频均衡器在最大音量时不起作用，只在低于最大音量时工作。禁用音频增强后，音频均衡器在所有音量范围内都起作用。",
              "[Äänen vahvistus]\nÄänen vahvistus nostaa kokonaisäänenvoimakkuuden enimmäistasoa. Kun äänen vahvistus on käytössä, taajuuskorjain ei vaikuta suurimmalla äänenvoimakkuudella vaan toimii vain sen alapuolella. Kun äänen vahvistus ei ole käytössä, taajuuskorjain toimii koko äänenvoimakkuusalueella.",
              "[Zesílení zvuku]\nZesílení zvuku zvyšuje celkovou maximální hlasitost. Je-li zesílení zvuku zapnuté, ekvalizér zvuku při maximální hlasitosti nepůsobí a funguje jen pod ní. Je-li zesílení zvuku vypnuté, ekvalizér zvuku funguje v celém rozsahu hlasitosti.",
              "[Wzmocnienie dźwięku]\nWzmocnienie dźwięku zwiększa ogólną maksymalną głośność. Gdy wzmocnienie dźwięku jest włączone, korektor dźwięku nie działa przy maksymalnej głośności, a jedynie poniżej niej. Gdy wzmocnienie dźwięku jest wyłączone, korektor działa w całym zakresie głośności.");

// Explains a trigger, not a volume: the setting decides how readily speech on the intercom pushes
// music, FM radio and GPS into the background. The scale runs from 1, least sensitive, to 5, most
// sensitive, and those numbers are written into each translation, so a different range means
// editing thirteen strings. The spelling of the table's name is repeated in the function, the
// header and the registry entry, and the registry turns it into the lookup name, so a rename has
// to change them all, along with whatever passes that name in.
VL_TEXT_TABLE(kIntercomAudioVelundeSesitivity62W, "[Intercom-audio Velunde Sensitivity]\nThe music, FM radio and GPS volume will be lowered to play in the background if you talk over the intercom while the overlaid audio is playing. You can adjust the intercom sensitivity to activate this background audio mode. Level 1 has the lowest sensitivity and level 5 has the highest sensitivity.",
              "[Sensibilité Velunde intercom-audio]\nSi vous parlez par l'intercom pendant que l'audio superposé est diffusé, le volume de la musique, de la radio FM et du GPS baisse et passe en arrière-plan. Vous pouvez régler la sensibilité de l'intercom qui déclenche ce mode audio d'arrière-plan. Le niveau 1 est le moins sensible et le niveau 5 le plus sensible.",
              "[Velunde-Empfindlichkeit Intercom-Audio]\nWenn Sie über das Intercom sprechen, während überlagertes Audio läuft, wird die Lautstärke von Musik, UKW-Radio und GPS gesenkt und im Hintergrund wiedergegeben. Sie können einstellen, wie empfindlich das Intercom diesen Hintergrundmodus auslöst. Stufe 1 ist die niedrigste Empfindlichkeit, Stufe 5 die höchste.",
              "[Sensibilità Velunde interfono-audio]\nSe si parla all'interfono mentre è in riproduzione l'audio sovrapposto, il volume di musica, radio FM e GPS viene abbassato e passa in sottofondo. È possibile regolare la sensibilità dell'interfono che attiva questa modalità audio di sottofondo. Il livello 1 è il meno sensibile e il livello 5 il più sensibile.",
              "[インターコム音声 Velunde 感度]\n重ねて再生中の音声があるときにインターコムで話すと、音楽、FMラジオ、GPS の音量が下がってバックグラウンドで再生されます。このバックグラウンド再生に切り替わるインターコムの感度を調整できます。レベル 1 が最も感度が低く、レベル 5 が最も高い設定です。",
              "[인터컴 오디오 Velunde 감도]\n겹쳐 재생 중인 오디오가 있을 때 인터컴으로 말하면 음악, FM 라디오, GPS 음량이 낮아져 배경으로 재생됩니다. 이 배경 오디오 모드가 켜지는 인터컴 감도를 조절할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높습니다.",
              "[Sensibilidad Velunde intercomunicador-audio]\nSi habla por el intercomunicador mientras suena el audio superpuesto, el volumen de la música, la radio FM y el GPS baja y pasa a segundo plano. Puede ajustar la sensibilidad del intercomunicador que activa este modo de audio en segundo plano. El nivel 1 es el menos sensible y el nivel 5 el más sensible.",
              "[Velunde-gevoeligheid intercom-audio]\nAls u via de intercom praat terwijl er overlappend geluid speelt, wordt het volume van muziek, FM-radio en gps verlaagd en speelt het op de achtergrond. U kunt instellen hoe gevoelig de intercom deze achtergrondmodus inschakelt. Niveau 1 is het minst gevoelig en niveau 5 het gevoeligst.",
              "[Чувствительность Velunde интерком-аудио]\nЕсли вы говорите по интеркому, пока звучит наложенный звук, громкость музыки, FM-радио и GPS снижается и они звучат фоном. Можно настроить чувствительность интеркома, при которой включается этот фоновый режим. Уровень 1 — наименьшая чувствительность, уровень 5 — наибольшая.",
              "[对讲音频 Velunde 灵敏度]\n在播放叠加音频时通过对讲讲话，音乐、FM 广播和 GPS 的音量会降低并转为背景播放。您可以调整触发此背景音频模式的对讲灵敏度。1 级灵敏度最低，5 级最高。",
              "[Sisäpuhelimen Velunde-herkkyys]\nJos puhut sisäpuhelimeen päällekkäisen äänen soidessa, musiikin, FM-radion ja GPS:n äänenvoimakkuus laskee ja ne soivat taustalla. Voit säätää, kuinka herkästi sisäpuhelin käynnistää tämän taustaäänitilan. Taso 1 on vähiten herkkä ja taso 5 herkin.",
              "[Citlivost Velunde interkom-zvuk]\nPokud mluvíte přes interkom, zatímco hraje překrývaný zvuk, hlasitost hudby, FM rádia a GPS se sníží a hrají v pozadí. Můžete nastavit citlivost interkomu, která tento režim zvuku v pozadí spouští. Úroveň 1 je nejméně citlivá, úroveň 5 nejcitlivější.",
              "[Czułość Velunde interkom-audio]\nGdy mówisz przez interkom podczas odtwarzania nakładanego dźwięku, głośność muzyki, radia FM i GPS spada i grają one w tle. Możesz ustawić czułość interkomu, przy której włącza się ten tryb dźwięku w tle. Poziom 1 to najniższa czułość, a poziom 5 najwyższa.");

// The music-only form of the 62W text. The heading, the sentence about adjusting the sensitivity
// and the one about levels 1 to 5 are the same in both tables; the difference lies in the first
// sentence of the body, which drops FM radio and GPS. An edit to the shared sentences therefore
// belongs in both. The sentence that differs is not a plain deletion in some languages: the
// Italian and German versions name the music a second time to keep the grammar right, so reread it
// after a change.
VL_TEXT_TABLE(kIntercomAudioVelundeSesitivityNoFMGPS, "[Intercom-audio Velunde Sensitivity]\nThe music volume will be lowered to play in the background if you talk over the intercom while the overlaid audio is playing. You can adjust the intercom sensitivity to activate this background audio mode. Level 1 has the lowest sensitivity and level 5 has the highest sensitivity.",
              "[Sensibilité Velunde intercom-audio]\nSi vous parlez par l'intercom pendant que l'audio superposé est diffusé, le volume de la musique baisse et passe en arrière-plan. Vous pouvez régler la sensibilité de l'intercom qui déclenche ce mode audio d'arrière-plan. Le niveau 1 est le moins sensible et le niveau 5 le plus sensible.",
              "[Velunde-Empfindlichkeit Intercom-Audio]\nWenn Sie über das Intercom sprechen, während überlagertes Audio läuft, wird die Musiklautstärke gesenkt und die Musik im Hintergrund wiedergegeben. Sie können einstellen, wie empfindlich das Intercom diesen Hintergrundmodus auslöst. Stufe 1 ist die niedrigste Empfindlichkeit, Stufe 5 die höchste.",
              "[Sensibilità Velunde interfono-audio]\nSe si parla all'interfono mentre è in riproduzione l'audio sovrapposto, il volume della musica viene abbassato e la musica passa in sottofondo. È possibile regolare la sensibilità dell'interfono che attiva questa modalità audio di sottofondo. Il livello 1 è il meno sensibile e il livello 5 il più sensibile.",
              "[インターコム音声 Velunde 感度]\n重ねて再生中の音声があるときにインターコムで話すと、音楽の音量が下がってバックグラウンドで再生されます。このバックグラウンド再生に切り替わるインターコムの感度を調整できます。レベル 1 が最も感度が低く、レベル 5 が最も高い設定です。",
              "[인터컴 오디오 Velunde 감도]\n겹쳐 재생 중인 오디오가 있을 때 인터컴으로 말하면 음악 음량이 낮아져 배경으로 재생됩니다. 이 배경 오디오 모드가 켜지는 인터컴 감도를 조절할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높습니다.",
              "[Sensibilidad Velunde intercomunicador-audio]\nSi habla por el intercomunicador mientras suena el audio superpuesto, el volumen de la música baja y pasa a segundo plano. Puede ajustar la sensibilidad del intercomunicador que activa este modo de audio en segundo plano. El nivel 1 es el menos sensible y el nivel 5 el más sensible.",
              "[Velunde-gevoeligheid intercom-audio]\nAls u via de intercom praat terwijl er overlappend geluid speelt, wordt het muziekvolume verlaagd en speelt de muziek op de achtergrond. U kunt instellen hoe gevoelig de intercom deze achtergrondmodus inschakelt. Niveau 1 is het minst gevoelig en niveau 5 het gevoeligst.",
              "[Чувствительность Velunde интерком-аудио]\nЕсли вы говорите по интеркому, пока звучит наложенный звук, громкость музыки снижается и она звучит фоном. Можно настроить чувствительность интеркома, при которой включается этот фоновый режим. Уровень 1 — наименьшая чувствительность, уровень 5 — наибольшая.",
              "[对讲音频 Velunde 灵敏度]\n在播放叠加音频时通过对讲讲话，音乐音量会降低并转为背景播放。您可以调整触发此背景音频模式的对讲灵敏度。1 级灵敏度最低，5 级最高。",
              "[Sisäpuhelimen Velunde-herkkyys]\nJos puhut sisäpuhelimeen päällekkäisen äänen soidessa, musiikin äänenvoimakkuus laskee ja se soi taustalla. Voit säätää, kuinka herkästi sisäpuhelin käynnistää tämän taustaäänitilan. Taso 1 on vähiten herkkä ja taso 5 herkin.",
              "[Citlivost Velunde interkom-zvuk]\nPokud mluvíte přes interkom, zatímco hraje překrývaný zvuk, hlasitost hudby se sníží a hudba hraje v pozadí. Můžete nastavit citlivost interkomu, která tento režim zvuku v pozadí spouští. Úroveň 1 je nejméně citlivá, úroveň 5 nejcitlivější.",
              "[Czułość Velunde interkom-audio]\nGdy mówisz przez interkom podczas odtwarzania nakładanego dźwięku, głośność muzyki spada i gra ona w tle. Możesz ustawić czułość interkomu, przy której włącza się ten tryb dźwięku w tle. Poziom 1 to najniższa czułość, a poziom 5 najwyższa.");

// Describes a choice between two values whose effects are not mirror images. With the intercom
// first, music is muted for the length of a conversation, so both can still be used in turn. With
// music first, no intercom conversation is possible while music plays, so the intercom is blocked
// and not just made quieter. A translation that renders both cases as muting would tell the user
// the wrong thing. FM radio and GPS are not mentioned, so the text promises nothing about them.
VL_TEXT_TABLE(kAudioSourcePriority, "[Audio Source Priority]\nAudio Source Priority enables you to select either intercom or music as a priority. If intercom is selected as the audio source priority, music will be muted during an intercom conversation. If music is selected as the audio source priority, you cannot have an intercom conversation while playing music.",
              "[Priorité de la source audio]\nLa priorité de la source audio vous permet de donner la priorité à l'intercom ou à la musique. Si l'intercom est prioritaire, la musique est coupée pendant une conversation par intercom. Si la musique est prioritaire, vous ne pouvez pas avoir de conversation par intercom pendant la lecture de musique.",
              "[Priorität der Audioquelle]\nMit der Priorität der Audioquelle legen Sie fest, ob das Intercom oder die Musik Vorrang hat. Hat das Intercom Vorrang, wird die Musik während eines Intercom-Gesprächs stummgeschaltet. Hat die Musik Vorrang, können Sie während der Musikwiedergabe kein Intercom-Gespräch führen.",
              "[Priorità sorgente audio]\nLa priorità della sorgente audio permette di dare la precedenza all'interfono o alla musica. Se la priorità è all'interfono, la musica viene silenziata durante una conversazione all'interfono. Se la priorità è alla musica, non è possibile avere una conversazione all'interfono mentre si ascolta musica.",
              "[オーディオソース優先順位]\nオーディオソース優先順位では、インターコムと音楽のどちらを優先するかを選べます。インターコムを優先すると、インターコム通話中は音楽が消音されます。音楽を優先すると、音楽の再生中はインターコムで通話できません。",
              "[오디오 소스 우선순위]\n오디오 소스 우선순위에서 인터컴과 음악 중 무엇을 우선할지 선택할 수 있습니다. 인터컴을 우선하면 인터컴 대화 중에는 음악이 음소거됩니다. 음악을 우선하면 음악을 재생하는 동안에는 인터컴 대화를 할 수 없습니다.",
              "[Prioridad de la fuente de audio]\nLa prioridad de la fuente de audio le permite dar prioridad al intercomunicador o a la música. Si el intercomunicador tiene prioridad, la música se silencia durante una conversación por intercomunicador. Si la música tiene prioridad, no puede mantener una conversación por intercomunicador mientras suena música.",
              "[Prioriteit audiobron]\nMet de prioriteit van de audiobron kiest u of de intercom of de muziek voorrang krijgt. Heeft de intercom voorrang, dan wordt de muziek gedempt tijdens een intercomgesprek. Heeft de muziek voorrang, dan kunt u geen intercomgesprek voeren terwijl er muziek speelt.",
              "[Приоритет источника звука]\nПриоритет источника звука позволяет выбрать, что важнее: интерком или музыка. Если приоритет у интеркома, музыка выключается на время разговора по интеркому. Если приоритет у музыки, во время её воспроизведения разговаривать по интеркому нельзя.",
              "[音源优先级]\n音源优先级可让您选择对讲或音乐优先。如果选择对讲优先，对讲通话期间音乐将被静音。如果选择音乐优先，播放音乐时无法进行对讲通话。",
              "[Äänilähteen etusija]\nÄänilähteen etusijalla valitset, onko sisäpuhelimella vai musiikilla etusija. Jos sisäpuhelimella on etusija, musiikki vaimennetaan sisäpuhelinkeskustelun ajaksi. Jos musiikilla on etusija, et voi käydä sisäpuhelinkeskustelua musiikin soidessa.",
              "[Priorita zdroje zvuku]\nPriorita zdroje zvuku umožňuje dát přednost interkomu, nebo hudbě. Má-li přednost interkom, hudba se během hovoru přes interkom ztlumí. Má-li přednost hudba, nemůžete během přehrávání hudby hovořit přes interkom.",
              "[Priorytet źródła dźwięku]\nPriorytet źródła dźwięku pozwala wybrać, czy pierwszeństwo ma interkom, czy muzyka. Gdy pierwszeństwo ma interkom, muzyka jest wyciszana na czas rozmowy przez interkom. Gdy pierwszeństwo ma muzyka, podczas jej odtwarzania nie można rozmawiać przez interkom.");

// Describes what the user hears while the feature works: the overlaid audio drops in volume when a
// conversation starts and returns to normal when it ends. Unlike kAudioConcurraOneModule, it does
// not say what happens with the feature off. GPS here means the instructions of a smartphone app,
// a detail the translations keep. The feature name stays in Latin letters with its ™ in all
// thirteen languages, while its place in the heading follows each language's word order, so a
// search for the English heading finds the English string alone.
VL_TEXT_TABLE(kBluetoothIntercomAudioConcurra, "[Bluetooth Intercom Audio Concurra™]\nAudio Concurra™ allows you to have an intercom conversation while simultaneously listening to music, FM radio, or GPS smartphone app instructions. The overlaid audio is played in the background with reduced volume whenever there is an intercom conversation and will return to normal volume once the conversation is finished. ",
              "[Audio Concurra™ de l'intercom Bluetooth]\nAudio Concurra™ vous permet d'avoir une conversation par intercom tout en écoutant de la musique, la radio FM ou les instructions d'une application GPS sur smartphone. L'audio superposé est diffusé en arrière-plan à volume réduit pendant toute conversation par intercom et revient au volume normal une fois la conversation terminée.",
              "[Audio Concurra™ für Bluetooth-Intercom]\nMit Audio Concurra™ können Sie ein Intercom-Gespräch führen und gleichzeitig Musik, UKW-Radio oder die Ansagen einer GPS-App auf dem Smartphone hören. Das überlagerte Audio wird während eines Intercom-Gesprächs leiser im Hintergrund wiedergegeben und kehrt nach dem Gespräch zur normalen Lautstärke zurück.",
              "[Audio Concurra™ interfono Bluetooth]\nAudio Concurra™ permette di avere una conversazione all'interfono ascoltando contemporaneamente musica, radio FM o le indicazioni di un'app GPS dello smartphone. L'audio sovrapposto viene riprodotto in sottofondo a volume ridotto durante ogni conversazione all'interfono e torna al volume normale al termine della conversazione.",
              "[Bluetoothインターコム Audio Concurra™]\nAudio Concurra™ を使うと、音楽、FMラジオ、スマートフォンの GPS アプリの案内を聞きながらインターコムで通話できます。インターコム通話中は、重ねて再生される音声の音量が下がってバックグラウンドで再生され、通話が終わると通常の音量に戻ります。",
              "[블루투스 인터컴 Audio Concurra™]\nAudio Concurra™를 사용하면 음악, FM 라디오 또는 스마트폰 GPS 앱 안내를 들으면서 인터컴 대화를 할 수 있습니다. 인터컴 대화 중에는 겹쳐 재생되는 오디오가 낮은 음량으로 배경에서 재생되고, 대화가 끝나면 원래 음량으로 돌아옵니다.",
              "[Audio Concurra™ del intercomunicador Bluetooth]\nAudio Concurra™ le permite mantener una conversación por intercomunicador mientras escucha música, la radio FM o las indicaciones de una app GPS del smartphone. El audio superpuesto suena en segundo plano a menor volumen durante cualquier conversación por intercomunicador y vuelve al volumen normal cuando termina la conversación.",
              "[Audio Concurra™ voor Bluetooth-intercom]\nMet Audio Concurra™ kunt u een intercomgesprek voeren terwijl u tegelijk naar muziek, FM-radio of de aanwijzingen van een gps-app op uw smartphone luistert. Tijdens een intercomgesprek speelt het overlappende geluid zachter op de achtergrond en na het gesprek keert het terug naar het normale volume.",
              "[Audio Concurra™ Bluetooth-интеркома]\nAudio Concurra™ позволяет разговаривать по интеркому, одновременно слушая музыку, FM-радио или подсказки GPS-приложения смартфона. Во время разговора по интеркому наложенный звук играет фоном с пониженной громкостью и возвращается к обычной громкости, когда разговор закончится.",
              "[蓝牙对讲 Audio Concurra™]\nAudio Concurra™ 可让您在收听音乐、FM 广播或智能手机 GPS 应用指示的同时进行对讲通话。对讲通话期间，叠加的音频以较低音量在背景播放，通话结束后回到正常音量。",
              "[Bluetooth-sisäpuhelimen Audio Concurra™]\nAudio Concurra™ -toiminnolla voit käydä sisäpuhelinkeskustelua ja kuunnella samalla musiikkia, FM-radiota tai älypuhelimen GPS-sovelluksen ohjeita. Sisäpuhelinkeskustelun aikana päällekkäinen ääni soi taustalla hiljaisempana ja palaa normaaliin äänenvoimakkuuteen, kun keskustelu päättyy.",
              "[Audio Concurra™ pro interkom Bluetooth]\nAudio Concurra™ umožňuje hovořit přes interkom a současně poslouchat hudbu, FM rádio nebo pokyny GPS aplikace v chytrém telefonu. Během hovoru přes interkom hraje překrývaný zvuk v pozadí se sníženou hlasitostí a po skončení hovoru se vrátí k normální hlasitosti.",
              "[Audio Concurra™ interkomu Bluetooth]\nAudio Concurra™ pozwala rozmawiać przez interkom i jednocześnie słuchać muzyki, radia FM lub wskazówek aplikacji GPS w smartfonie. Podczas rozmowy przez interkom nakładany dźwięk gra w tle ciszej, a po zakończeniu rozmowy wraca do normalnej głośności.");

// A partial table: after the English text come the bounds 1 and 7 and then seven translations,
// from French at 1 to Dutch at 7. Russian, Chinese, Finnish, Czech and Polish have no string here
// and get the English one. The bounds and the list have to agree, so a further translation means
// changing both. The strings keep the table order of the full tables, which lets the same language
// index serve both kinds. The feature name is written without ™ here, in the heading and in the
// body.
VL_TEXT_TABLE_PART(kAudioConcurraOneModuleForValdrin, "[Audio Concurra]\nThe Audio Concurra function allows you to simultaneously listen to audio coming from different sources.", 1, 7,
                   "[Audio Concurra]\nLa fonction Audio Concurra vous permet d'écouter simultanément des sons provenant de différentes sources.",
                   "[Audio Concurra]\nMit der Funktion Audio Concurra können Sie gleichzeitig Audio aus verschiedenen Quellen hören.",
                   "[Audio Concurra]\nLa funzione Audio Concurra permette di ascoltare contemporaneamente l'audio proveniente da sorgenti diverse.",
                   "[Audio Concurra]\nAudio Concurra 機能を使うと、異なるソースからの音声を同時に聞くことができます。",
                   "[Audio Concurra]\nAudio Concurra 기능을 사용하면 여러 소스의 오디오를 동시에 들을 수 있습니다.",
                   "[Audio Concurra]\nLa función Audio Concurra le permite escuchar a la vez audio procedente de distintas fuentes.",
                   "[Audio Concurra]\nMet de functie Audio Concurra kunt u tegelijk naar geluid uit verschillende bronnen luisteren.");

// Three statements: conversation and audio together, GPS directions over music or FM radio, and
// the behaviour with the feature off. The last one sets out an order of precedence: GPS interrupts
// the intercom, music and FM radio, while the intercom interrupts music and FM radio. So with the
// feature off, a GPS direction cuts into a conversation, and a conversation cuts into music. Apart
// from the feature name the wording matches kAudioVelunde language by language, so a correction to
// one usually applies to the other.
VL_TEXT_TABLE(kAudioConcurraOneModule, "[Audio Concurra™]\nAudio Concurra™ enables you to have an intercom conversation and listen to music, the FM radio and GPS directions without interruption. It also allows you to hear GPS directions while listening to music or the FM radio without interruption. If it is disabled, GPS directions will interrupt the intercom, music and the FM radio and talking over the intercom will interrupt music and the FM radio.",
              "[Audio Concurra™]\nAudio Concurra™ vous permet d'avoir une conversation par intercom et d'écouter de la musique, la radio FM et les indications GPS sans interruption. Il vous permet aussi d'entendre les indications GPS en écoutant de la musique ou la radio FM sans interruption. S'il est désactivé, les indications GPS interrompent l'intercom, la musique et la radio FM, et parler par l'intercom interrompt la musique et la radio FM.",
              "[Audio Concurra™]\nMit Audio Concurra™ können Sie ein Intercom-Gespräch führen und ohne Unterbrechung Musik, UKW-Radio und GPS-Anweisungen hören. Außerdem hören Sie GPS-Anweisungen, während Sie ohne Unterbrechung Musik oder UKW-Radio hören. Ist die Funktion deaktiviert, unterbrechen GPS-Anweisungen Intercom, Musik und UKW-Radio, und Sprechen über das Intercom unterbricht Musik und UKW-Radio.",
              "[Audio Concurra™]\nAudio Concurra™ permette di avere una conversazione all'interfono e di ascoltare musica, radio FM e indicazioni GPS senza interruzioni. Permette inoltre di sentire le indicazioni GPS mentre si ascolta musica o la radio FM senza interruzioni. Se è disattivato, le indicazioni GPS interrompono interfono, musica e radio FM, e parlare all'interfono interrompe musica e radio FM.",
              "[Audio Concurra™]\nAudio Concurra™ を使うと、音楽、FMラジオ、GPS の案内を途切れさせずにインターコムで通話できます。また、音楽や FMラジオを途切れさせずに GPS の案内を聞くこともできます。無効にすると、GPS の案内がインターコム、音楽、FMラジオに割り込み、インターコムで話すと音楽と FMラジオが中断されます。",
              "[Audio Concurra™]\nAudio Concurra™를 사용하면 음악, FM 라디오, GPS 안내를 끊김 없이 들으면서 인터컴 대화를 할 수 있습니다. 또한 음악이나 FM 라디오를 끊김 없이 들으면서 GPS 안내를 들을 수 있습니다. 이 기능을 끄면 GPS 안내가 인터컴, 음악, FM 라디오를 중단시키고, 인터컴으로 말하면 음악과 FM 라디오가 중단됩니다.",
              "[Audio Concurra™]\nAudio Concurra™ le permite mantener una conversación por intercomunicador y escuchar música, la radio FM y las indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras escucha música o la radio FM sin interrupciones. Si está desactivado, las indicaciones del GPS interrumpen el intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.",
              "[Audio Concurra™]\nMet Audio Concurra™ kunt u een intercomgesprek voeren en zonder onderbreking naar muziek, FM-radio en gps-aanwijzingen luisteren. U hoort ook gps-aanwijzingen terwijl u zonder onderbreking naar muziek of FM-radio luistert. Als de functie uit staat, onderbreken gps-aanwijzingen de intercom, muziek en FM-radio, en onderbreekt praten via de intercom de muziek en FM-radio.",
              "[Audio Concurra™]\nAudio Concurra™ позволяет разговаривать по интеркому и без перерывов слушать музыку, FM-радио и подсказки GPS. Также можно слышать подсказки GPS, не прерывая музыку или FM-радио. Если функция отключена, подсказки GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.",
              "[Audio Concurra™]\nAudio Concurra™ 可让您在进行对讲通话的同时不间断地收听音乐、FM 广播和 GPS 导航指示。您还可以在不间断收听音乐或 FM 广播的同时听到 GPS 导航指示。禁用后，GPS 导航指示会打断对讲、音乐和 FM 广播，通过对讲讲话会打断音乐和 FM 广播。",
              "[Audio Concurra™]\nAudio Concurra™ -toiminnolla voit käydä sisäpuhelinkeskustelua ja kuunnella musiikkia, FM-radiota ja GPS-ohjeita keskeytyksettä. Kuulet myös GPS-ohjeet, vaikka kuuntelet musiikkia tai FM-radiota keskeytyksettä. Kun toiminto ei ole käytössä, GPS-ohjeet keskeyttävät sisäpuhelimen, musiikin ja FM-radion, ja sisäpuhelimeen puhuminen keskeyttää musiikin ja FM-radion.",
              "[Audio Concurra™]\nAudio Concurra™ umožňuje hovořit přes interkom a bez přerušení poslouchat hudbu, FM rádio a pokyny GPS. Pokyny GPS také uslyšíte, aniž by se přerušila hudba nebo FM rádio. Je-li funkce vypnutá, pokyny GPS přeruší interkom, hudbu i FM rádio a hovor přes interkom přeruší hudbu i FM rádio.",
              "[Audio Concurra™]\nAudio Concurra™ pozwala rozmawiać przez interkom i bez przerw słuchać muzyki, radia FM oraz wskazówek GPS. Pozwala też słyszeć wskazówki GPS bez przerywania muzyki lub radia FM. Gdy funkcja jest wyłączona, wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom przerywa muzykę i radio FM.");

// A single sentence covering the intercom and music. FM radio, GPS and the behaviour with the
// feature off are left out, so this text claims less than kAudioConcurraOneModule. Both tables use
// the same heading in every language, which means that the heading on screen does not tell which
// of the two was chosen; the operation name does. When checking which text a page shows, look at
// the body: here it ends after the one sentence, there it goes on to GPS directions.
VL_TEXT_TABLE(kAudioConcurraWithQCC, "[Audio Concurra™]\nAudio Concurra™ enables you to have an intercom conversation and listen to music without interruption.",
              "[Audio Concurra™]\nAudio Concurra™ vous permet d'avoir une conversation par intercom et d'écouter de la musique sans interruption.",
              "[Audio Concurra™]\nMit Audio Concurra™ können Sie ein Intercom-Gespräch führen und ohne Unterbrechung Musik hören.",
              "[Audio Concurra™]\nAudio Concurra™ permette di avere una conversazione all'interfono e di ascoltare musica senza interruzioni.",
              "[Audio Concurra™]\nAudio Concurra™ を使うと、音楽を途切れさせずにインターコムで通話できます。",
              "[Audio Concurra™]\nAudio Concurra™를 사용하면 음악을 끊김 없이 들으면서 인터컴 대화를 할 수 있습니다.",
              "[Audio Concurra™]\nAudio Concurra™ le permite mantener una conversación por intercomunicador y escuchar música sin interrupciones.",
              "[Audio Concurra™]\nMet Audio Concurra™ kunt u een intercomgesprek voeren en zonder onderbreking naar muziek luisteren.",
              "[Audio Concurra™]\nAudio Concurra™ позволяет разговаривать по интеркому и без перерывов слушать музыку.",
              "[Audio Concurra™]\nAudio Concurra™ 可让您在进行对讲通话的同时不间断地收听音乐。",
              "[Audio Concurra™]\nAudio Concurra™ -toiminnolla voit käydä sisäpuhelinkeskustelua ja kuunnella musiikkia keskeytyksettä.",
              "[Audio Concurra™]\nAudio Concurra™ umožňuje hovořit přes interkom a bez přerušení poslouchat hudbu.",
              "[Audio Concurra™]\nAudio Concurra™ pozwala rozmawiać przez interkom i bez przerw słuchać muzyki.");

// Here, enabled means that the background audio is lowered during a conversation. The volume
// management texts further down work the other way round: there, enabled means that the overlaid
// audio is not lowered. Take care not to carry wording from one to the other, because the
// sentences look alike and the sense is reversed. The text says that the lowering is automatic and
// tied to the conversation, and it gives no amount, so it holds whatever level the headset drops
// to.
VL_TEXT_TABLE(kBackgroundVolume, "[Background Volume]\nWhen enabled, the background audio volume is automatically lowered during an intercom conversation.",
              "[Volume d'arrière-plan]\nLorsque cette fonction est activée, le volume de l'audio d'arrière-plan baisse automatiquement pendant une conversation par intercom.",
              "[Hintergrundlautstärke]\nWenn diese Funktion aktiviert ist, wird die Lautstärke des Hintergrund-Audios während eines Intercom-Gesprächs automatisch gesenkt.",
              "[Volume di sottofondo]\nQuando è attivo, il volume dell'audio di sottofondo si abbassa automaticamente durante una conversazione all'interfono.",
              "[バックグラウンド音量]\n有効にすると、インターコム通話中はバックグラウンドの音声の音量が自動的に下がります。",
              "[배경 볼륨]\n이 기능을 켜면 인터컴 대화 중에 배경 오디오 음량이 자동으로 낮아집니다.",
              "[Volumen de fondo]\nCuando está activado, el volumen del audio de fondo baja automáticamente durante una conversación por intercomunicador.",
              "[Achtergrondvolume]\nAls deze functie aan staat, wordt het volume van het achtergrondgeluid tijdens een intercomgesprek automatisch verlaagd.",
              "[Фоновая громкость]\nЕсли функция включена, громкость фонового звука автоматически снижается во время разговора по интеркому.",
              "[背景音量]\n启用后，对讲通话期间背景音频的音量会自动降低。",
              "[Taustaäänenvoimakkuus]\nKun toiminto on käytössä, taustaäänen äänenvoimakkuus laskee automaattisesti sisäpuhelinkeskustelun ajaksi.",
              "[Hlasitost pozadí]\nJe-li funkce zapnutá, hlasitost zvuku v pozadí se během hovoru přes interkom automaticky sníží.",
              "[Głośność tła]\nGdy funkcja jest włączona, głośność dźwięku w tle jest automatycznie zmniejszana podczas rozmowy przez interkom.");

// Follows kAudioConcurraOneModule sentence by sentence under another feature name, including the
// precedence with the feature off: GPS before the intercom, and the intercom before music and FM
// radio. The heading and body write the name with ™, while the heading of
// kAudioVelundeVolumeManagement writes it without, so a search for the marked form does not find
// all texts of this feature. kAudioVelundeYV1 has the same heading and a shorter list of sources;
// keep the two apart by the operation name.
VL_TEXT_TABLE(kAudioVelunde, "[Audio Velunde™]\nAudio Velunde™ enables you to have an intercom conversation and listen to music, the FM radio and GPS directions without interruption. It also allows you to hear GPS directions while listening to music or the FM radio without interruption. If it is disabled, GPS directions will interrupt the intercom, music and the FM radio and talking over the intercom will interrupt music and the FM radio.",
              "[Audio Velunde™]\nAudio Velunde™ vous permet d'avoir une conversation par intercom et d'écouter de la musique, la radio FM et les indications GPS sans interruption. Il vous permet aussi d'entendre les indications GPS en écoutant de la musique ou la radio FM sans interruption. S'il est désactivé, les indications GPS interrompent l'intercom, la musique et la radio FM, et parler par l'intercom interrompt la musique et la radio FM.",
              "[Audio Velunde™]\nMit Audio Velunde™ können Sie ein Intercom-Gespräch führen und ohne Unterbrechung Musik, UKW-Radio und GPS-Anweisungen hören. Außerdem hören Sie GPS-Anweisungen, während Sie ohne Unterbrechung Musik oder UKW-Radio hören. Ist die Funktion deaktiviert, unterbrechen GPS-Anweisungen Intercom, Musik und UKW-Radio, und Sprechen über das Intercom unterbricht Musik und UKW-Radio.",
              "[Audio Velunde™]\nAudio Velunde™ permette di avere una conversazione all'interfono e di ascoltare musica, radio FM e indicazioni GPS senza interruzioni. Permette inoltre di sentire le indicazioni GPS mentre si ascolta musica o la radio FM senza interruzioni. Se è disattivato, le indicazioni GPS interrompono interfono, musica e radio FM, e parlare all'interfono interrompe musica e radio FM.",
              "[Audio Velunde™]\nAudio Velunde™ を使うと、音楽、FMラジオ、GPS の案内を途切れさせずにインターコムで通話できます。また、音楽や FMラジオを途切れさせずに GPS の案内を聞くこともできます。無効にすると、GPS の案内がインターコム、音楽、FMラジオに割り込み、インターコムで話すと音楽と FMラジオが中断されます。",
              "[Audio Velunde™]\nAudio Velunde™를 사용하면 음악, FM 라디오, GPS 안내를 끊김 없이 들으면서 인터컴 대화를 할 수 있습니다. 또한 음악이나 FM 라디오를 끊김 없이 들으면서 GPS 안내를 들을 수 있습니다. 이 기능을 끄면 GPS 안내가 인터컴, 음악, FM 라디오를 중단시키고, 인터컴으로 말하면 음악과 FM 라디오가 중단됩니다.",
              "[Audio Velunde™]\nAudio Velunde™ le permite mantener una conversación por intercomunicador y escuchar música, la radio FM y las indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras escucha música o la radio FM sin interrupciones. Si está desactivado, las indicaciones del GPS interrumpen el intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.",
              "[Audio Velunde™]\nMet Audio Velunde™ kunt u een intercomgesprek voeren en zonder onderbreking naar muziek, FM-radio en gps-aanwijzingen luisteren. U hoort ook gps-aanwijzingen terwijl u zonder onderbreking naar muziek of FM-radio luistert. Als de functie uit staat, onderbreken gps-aanwijzingen de intercom, muziek en FM-radio, en onderbreekt praten via de intercom de muziek en FM-radio.",
              "[Audio Velunde™]\nAudio Velunde™ позволяет разговаривать по интеркому и без перерывов слушать музыку, FM-радио и подсказки GPS. Также можно слышать подсказки GPS, не прерывая музыку или FM-радио. Если функция отключена, подсказки GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.",
              "[Audio Velunde™]\nAudio Velunde™ 可让您在进行对讲通话的同时不间断地收听音乐、FM 广播和 GPS 导航指示。您还可以在不间断收听音乐或 FM 广播的同时听到 GPS 导航指示。禁用后，GPS 导航指示会打断对讲、音乐和 FM 广播，通过对讲讲话会打断音乐和 FM 广播。",
              "[Audio Velunde™]\nAudio Velunde™ -toiminnolla voit käydä sisäpuhelinkeskustelua ja kuunnella musiikkia, FM-radiota ja GPS-ohjeita keskeytyksettä. Kuulet myös GPS-ohjeet, vaikka kuuntelet musiikkia tai FM-radiota keskeytyksettä. Kun toiminto ei ole käytössä, GPS-ohjeet keskeyttävät sisäpuhelimen, musiikin ja FM-radion, ja sisäpuhelimeen puhuminen keskeyttää musiikin ja FM-radion.",
              "[Audio Velunde™]\nAudio Velunde™ umožňuje hovořit přes interkom a bez přerušení poslouchat hudbu, FM rádio a pokyny GPS. Pokyny GPS také uslyšíte, aniž by se přerušila hudba nebo FM rádio. Je-li funkce vypnutá, pokyny GPS přeruší interkom, hudbu i FM rádio a hovor přes interkom přeruší hudbu i FM rádio.",
              "[Audio Velunde™]\nAudio Velunde™ pozwala rozmawiać przez interkom i bez przerw słuchać muzyki, radia FM oraz wskazówek GPS. Pozwala też słyszeć wskazówki GPS bez przerywania muzyki lub radia FM. Gdy funkcja jest wyłączona, wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom przerywa muzykę i radio FM.");

// The kAudioVelunde text reduced to two sources, music and GPS directions. The intercom and FM
// radio are gone from all three sentences, so with the feature off just one interruption is left:
// GPS directions interrupt the music. A reader moving wording over from kAudioVelunde has to
// remove the other sources from the final sentence too, since it names them separately from the
// first. The Czech and Russian texts express the second sentence as hearing GPS without
// interrupting the music, which has the same meaning.
VL_TEXT_TABLE(kAudioVelundeYV1, "[Audio Velunde™]\nAudio Velunde™ enables you to listen to music and GPS directions without interruption. It also allows you to hear GPS directions while listening to music without interruption. If it is disabled, GPS directions will interrupt the music.",
              "[Audio Velunde™]\nAudio Velunde™ vous permet d'écouter de la musique et les indications GPS sans interruption. Il vous permet aussi d'entendre les indications GPS en écoutant de la musique sans interruption. S'il est désactivé, les indications GPS interrompent la musique.",
              "[Audio Velunde™]\nMit Audio Velunde™ hören Sie Musik und GPS-Anweisungen ohne Unterbrechung. Außerdem hören Sie GPS-Anweisungen, während Sie ohne Unterbrechung Musik hören. Ist die Funktion deaktiviert, unterbrechen GPS-Anweisungen die Musik.",
              "[Audio Velunde™]\nAudio Velunde™ permette di ascoltare musica e indicazioni GPS senza interruzioni. Permette inoltre di sentire le indicazioni GPS mentre si ascolta musica senza interruzioni. Se è disattivato, le indicazioni GPS interrompono la musica.",
              "[Audio Velunde™]\nAudio Velunde™ を使うと、音楽と GPS の案内を途切れさせずに聞くことができます。また、音楽を途切れさせずに GPS の案内を聞くこともできます。無効にすると、GPS の案内で音楽が中断されます。",
              "[Audio Velunde™]\nAudio Velunde™를 사용하면 음악과 GPS 안내를 끊김 없이 들을 수 있습니다. 또한 음악을 끊김 없이 들으면서 GPS 안내를 들을 수 있습니다. 이 기능을 끄면 GPS 안내가 음악을 중단시킵니다.",
              "[Audio Velunde™]\nAudio Velunde™ le permite escuchar música y las indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras escucha música sin interrupciones. Si está desactivado, las indicaciones del GPS interrumpen la música.",
              "[Audio Velunde™]\nMet Audio Velunde™ luistert u zonder onderbreking naar muziek en gps-aanwijzingen. U hoort ook gps-aanwijzingen terwijl u zonder onderbreking naar muziek luistert. Als de functie uit staat, onderbreken gps-aanwijzingen de muziek.",
              "[Audio Velunde™]\nAudio Velunde™ позволяет без перерывов слушать музыку и подсказки GPS. Также можно слышать подсказки GPS, не прерывая музыку. Если функция отключена, подсказки GPS прерывают музыку.",
              "[Audio Velunde™]\nAudio Velunde™ 可让您不间断地收听音乐和 GPS 导航指示。您还可以在不间断收听音乐的同时听到 GPS 导航指示。禁用后，GPS 导航指示会打断音乐。",
              "[Audio Velunde™]\nAudio Velunde™ -toiminnolla kuuntelet musiikkia ja GPS-ohjeita keskeytyksettä. Kuulet myös GPS-ohjeet, vaikka kuuntelet musiikkia keskeytyksettä. Kun toiminto ei ole käytössä, GPS-ohjeet keskeyttävät musiikin.",
              "[Audio Velunde™]\nAudio Velunde™ umožňuje bez přerušení poslouchat hudbu a pokyny GPS. Pokyny GPS také uslyšíte, aniž by se přerušila hudba. Je-li funkce vypnutá, pokyny GPS přeruší hudbu.",
              "[Audio Velunde™]\nAudio Velunde™ pozwala bez przerw słuchać muzyki i wskazówek GPS. Pozwala też słyszeć wskazówki GPS bez przerywania muzyki. Gdy funkcja jest wyłączona, wskazówki GPS przerywają muzykę.");

// Ties the volume to the surrounding noise and limits the claim to music and FM radio; neither the
// intercom nor GPS is mentioned. The text does not say in which direction or by how much the
// volume moves, just that it follows the noise level. The setting's name occurs twice in each
// string, in the heading and at the start of the body, usually in an inflected or lower-case form,
// so a renamed setting needs both places changed by someone who knows the language and not by a
// plain replacement.
VL_TEXT_TABLE(kSmartVolumeControl, "[Smart Volume Control]\nWhen Smart Volume Control is enabled, music and FM radio volumes are controlled automatically based on the level of the environmental noise.",
              "[Contrôle intelligent du volume]\nLorsque le contrôle intelligent du volume est activé, le volume de la musique et de la radio FM est réglé automatiquement selon le niveau du bruit ambiant.",
              "[Intelligente Lautstärkeregelung]\nWenn die intelligente Lautstärkeregelung aktiviert ist, wird die Lautstärke von Musik und UKW-Radio automatisch an den Pegel der Umgebungsgeräusche angepasst.",
              "[Controllo intelligente del volume]\nQuando il controllo intelligente del volume è attivo, il volume di musica e radio FM viene regolato automaticamente in base al livello del rumore ambientale.",
              "[スマート音量調整]\nスマート音量調整を有効にすると、周囲の騒音レベルに合わせて音楽と FMラジオの音量が自動的に調整されます。",
              "[스마트 볼륨 조절]\n스마트 볼륨 조절을 켜면 주변 소음 수준에 따라 음악과 FM 라디오 음량이 자동으로 조절됩니다.",
              "[Control inteligente del volumen]\nCuando el control inteligente del volumen está activado, el volumen de la música y de la radio FM se ajusta automáticamente según el nivel del ruido ambiente.",
              "[Slimme volumeregeling]\nAls de slimme volumeregeling aan staat, wordt het volume van muziek en FM-radio automatisch aangepast aan het niveau van het omgevingsgeluid.",
              "[Умная регулировка громкости]\nЕсли умная регулировка громкости включена, громкость музыки и FM-радио автоматически подстраивается под уровень окружающего шума.",
              "[智能音量控制]\n启用智能音量控制后，音乐和 FM 广播的音量会根据环境噪音的大小自动调节。",
              "[Älykäs äänenvoimakkuuden säätö]\nKun älykäs äänenvoimakkuuden säätö on käytössä, musiikin ja FM-radion äänenvoimakkuutta säädetään automaattisesti ympäristön melutason mukaan.",
              "[Chytré ovládání hlasitosti]\nJe-li chytré ovládání hlasitosti zapnuté, hlasitost hudby a FM rádia se automaticky řídí podle úrovně okolního hluku.",
              "[Inteligentna regulacja głośności]\nGdy inteligentna regulacja głośności jest włączona, głośność muzyki i radia FM jest dostosowywana automatycznie do poziomu hałasu otoczenia.");

// The body quotes the setting's name, and the quoted words have to match the heading of the same
// string. Each language uses its own marks: curly double quotes in English and Chinese, guillemets
// in French, Italian, Spanish and Russian, low opening quotes in German, Czech and Polish, corner
// brackets in Japanese, single quotes in Korean and Dutch. Finnish uses none and joins the name to
// its noun with a hyphen. A straight double quote would end the C++ literal unless it is escaped,
// so keep the typographic marks when editing.
VL_TEXT_TABLE(kHDSpeakerAccessory, "[HD Speaker Accessory]\nIf the “HD Speaker Accessory” setting is activated, you can hear optimal sound from the connected HD speakers.",
              "[Accessoire haut-parleurs HD]\nSi le paramètre « Accessoire haut-parleurs HD » est activé, vous profitez d'un son optimal dans les haut-parleurs HD connectés.",
              "[HD-Lautsprecherzubehör]\nWenn die Einstellung „HD-Lautsprecherzubehör“ aktiviert ist, hören Sie über die angeschlossenen HD-Lautsprecher einen optimalen Klang.",
              "[Accessorio altoparlanti HD]\nSe l'impostazione «Accessorio altoparlanti HD» è attiva, è possibile ascoltare un suono ottimale dagli altoparlanti HD collegati.",
              "[HDスピーカーアクセサリー]\n「HDスピーカーアクセサリー」の設定を有効にすると、接続した HD スピーカーから最適な音で聞くことができます。",
              "[HD 스피커 액세서리]\n'HD 스피커 액세서리' 설정을 켜면 연결된 HD 스피커에서 최적의 소리를 들을 수 있습니다.",
              "[Accesorio de altavoces HD]\nSi el ajuste «Accesorio de altavoces HD» está activado, podrá oír un sonido óptimo en los altavoces HD conectados.",
              "[HD-luidsprekeraccessoire]\nAls de instelling ‘HD-luidsprekeraccessoire’ aan staat, hoort u optimaal geluid uit de aangesloten HD-luidsprekers.",
              "[Аксессуар HD-динамиков]\nЕсли параметр «Аксессуар HD-динамиков» включён, подключённые HD-динамики звучат оптимально.",
              "[高清扬声器配件]\n启用“高清扬声器配件”设置后，您可以从连接的高清扬声器听到最佳音效。",
              "[HD-kaiutinlisävaruste]\nKun HD-kaiutinlisävaruste-asetus on käytössä, kuulet liitetyistä HD-kaiuttimista parhaan mahdollisen äänen.",
              "[Příslušenství HD reproduktorů]\nJe-li zapnuté nastavení „Příslušenství HD reproduktorů“, uslyšíte z připojených HD reproduktorů optimální zvuk.",
              "[Akcesorium głośników HD]\nGdy ustawienie „Akcesorium głośników HD” jest włączone, podłączone głośniki HD dają optymalny dźwięk.");

// The first of three selection texts built on one sentence: pick the right item to get optimized
// audio quality. The other two, for speakers and the microphone, change the noun and whatever
// grammar depends on it. The heading cannot serve to recognise the language: Italian and Spanish
// both have [Casco], German and Dutch both have [Helm]. The French heading speaks of the helmet's
// model, while its body just says helmet, so the heading and the noun in the body are not the same
// words in all languages.
VL_TEXT_TABLE(kHelmetSelect, "[Helmet]\nSelect your helmet correctly to enjoy optimized audio quality.",
              "[Modèle de casque]\nSélectionnez correctement votre casque pour profiter d'une qualité audio optimisée.",
              "[Helm]\nWählen Sie Ihren Helm richtig aus, um eine optimierte Tonqualität zu genießen.",
              "[Casco]\nSelezionare correttamente il casco per godere di una qualità audio ottimizzata.",
              "[ヘルメット]\n最適な音質で楽しむために、お使いのヘルメットを正しく選んでください。",
              "[헬멧]\n최적화된 음질을 즐기려면 사용하는 헬멧을 정확히 선택하십시오.",
              "[Casco]\nSeleccione correctamente su casco para disfrutar de una calidad de audio optimizada.",
              "[Helm]\nKies uw helm correct om van een geoptimaliseerde geluidskwaliteit te genieten.",
              "[Шлем]\nВыберите свой шлем правильно, чтобы получить оптимальное качество звука.",
              "[头盔]\n请正确选择您的头盔，以获得优化的音质。",
              "[Kypärä]\nValitse kypäräsi oikein, niin saat optimoidun äänenlaadun.",
              "[Přilba]\nSprávně zvolte svou přilbu, abyste si užili optimalizovanou kvalitu zvuku.",
              "[Kask]\nPrawidłowo wybierz swój kask, aby cieszyć się zoptymalizowaną jakością dźwięku.");

// Belongs to a choice between speakers, whereas kHDSpeakerAccessory belongs to a setting that is
// on or off; the two names are close and the texts are not interchangeable. Despite the name,
// neither the heading nor the body mentions HD or an accessory, so the text fits any speaker the
// user may select. The sentence follows kHelmetSelect, but the noun is plural here, which changes
// the possessive in several languages: French has vos in place of votre, and Spanish sus in place
// of su.
VL_TEXT_TABLE(kHDSpeakerAccessorySelect, "[Speakers]\nSelect your speakers correctly to enjoy optimized audio quality.",
              "[Haut-parleurs]\nSélectionnez correctement vos haut-parleurs pour profiter d'une qualité audio optimisée.",
              "[Lautsprecher]\nWählen Sie Ihre Lautsprecher richtig aus, um eine optimierte Tonqualität zu genießen.",
              "[Altoparlanti]\nSelezionare correttamente gli altoparlanti per godere di una qualità audio ottimizzata.",
              "[スピーカー]\n最適な音質で楽しむために、お使いのスピーカーを正しく選んでください。",
              "[스피커]\n최적화된 음질을 즐기려면 사용하는 스피커를 정확히 선택하십시오.",
              "[Altavoces]\nSeleccione correctamente sus altavoces para disfrutar de una calidad de audio optimizada.",
              "[Luidsprekers]\nKies uw luidsprekers correct om van een geoptimaliseerde geluidskwaliteit te genieten.",
              "[Динамики]\nВыберите свои динамики правильно, чтобы получить оптимальное качество звука.",
              "[扬声器]\n请正确选择您的扬声器，以获得优化的音质。",
              "[Kaiuttimet]\nValitse kaiuttimesi oikein, niin saat optimoidun äänenlaadun.",
              "[Reproduktory]\nSprávně zvolte své reproduktory, abyste si užili optimalizovanou kvalitu zvuku.",
              "[Głośniki]\nPrawidłowo wybierz swoje głośniki, aby cieszyć się zoptymalizowaną jakością dźwięku.");

// The heading names a particular make of microphone, while the body just says microphone. The make
// stays in Latin letters in all thirteen languages, but its position varies: before the noun in
// English, German and Japanese, after it in French, Italian and Polish. The Finnish heading sets a
// space before its hyphen because the name consists of two words. Czech and Polish share the same
// heading, so a comparison of headings alone cannot tell those two strings apart; their bodies
// can.
VL_TEXT_TABLE(kMicAccessorySelect, "[Tessaro Vimm Mic]\nSelect your microphone correctly to enjoy optimized audio quality.",
              "[Micro Tessaro Vimm]\nSélectionnez correctement votre micro pour profiter d'une qualité audio optimisée.",
              "[Tessaro Vimm Mikrofon]\nWählen Sie Ihr Mikrofon richtig aus, um eine optimierte Tonqualität zu genießen.",
              "[Microfono Tessaro Vimm]\nSelezionare correttamente il microfono per godere di una qualità audio ottimizzata.",
              "[Tessaro Vimmマイク]\n最適な音質で楽しむために、お使いのマイクを正しく選んでください。",
              "[Tessaro Vimm 마이크]\n최적화된 음질을 즐기려면 사용하는 마이크를 정확히 선택하십시오.",
              "[Micrófono Tessaro Vimm]\nSeleccione correctamente su micrófono para disfrutar de una calidad de audio optimizada.",
              "[Tessaro Vimm-microfoon]\nKies uw microfoon correct om van een geoptimaliseerde geluidskwaliteit te genieten.",
              "[Микрофон Tessaro Vimm]\nВыберите свой микрофон правильно, чтобы получить оптимальное качество звука.",
              "[Tessaro Vimm麦克风]\n请正确选择您的麦克风，以获得优化的音质。",
              "[Tessaro Vimm -mikrofoni]\nValitse mikrofonisi oikein, niin saat optimoidun äänenlaadun.",
              "[Mikrofon Tessaro Vimm]\nSprávně zvolte svůj mikrofon, abyste si užili optimalizovanou kvalitu zvuku.",
              "[Mikrofon Tessaro Vimm]\nPrawidłowo wybierz swój mikrofon, aby cieszyć się zoptymalizowaną jakością dźwięku.");

// Two sentences that only make sense together. The first gives the normal behaviour, overlaid
// audio becoming quieter during a conversation, and the second says that enabling this setting
// stops that reduction. Enabled therefore means no change in volume, against the usual expectation
// that a volume manager turns something down and against the sense of kBackgroundVolume. The
// negation at the end carries the whole meaning, so check that it is still there after each edit
// to a translation.
VL_TEXT_TABLE(kAudioConcurraVolumeManagement, "[Audio Concurra™ Volume Management]\nThe music, FM radio and GPS overlaid audio reduce in volume whenever there is an ongoing intercom conversation. If Audio Concurra™ Volume Management is enabled, the volume level of the overlaid audio will not be reduced during an intercom conversation.",
              "[Gestion du volume Audio Concurra™]\nLe volume de l'audio superposé de la musique, de la radio FM et du GPS baisse pendant toute conversation par intercom en cours. Si la gestion du volume Audio Concurra™ est activée, le volume de l'audio superposé n'est pas réduit pendant une conversation par intercom.",
              "[Audio Concurra™-Lautstärkeverwaltung]\nDie Lautstärke des überlagerten Audios von Musik, UKW-Radio und GPS wird während eines laufenden Intercom-Gesprächs gesenkt. Ist die Audio-Concurra™-Lautstärkeverwaltung aktiviert, wird die Lautstärke des überlagerten Audios während eines Intercom-Gesprächs nicht gesenkt.",
              "[Gestione volume Audio Concurra™]\nIl volume dell'audio sovrapposto di musica, radio FM e GPS si abbassa durante ogni conversazione all'interfono in corso. Se la gestione del volume Audio Concurra™ è attiva, il volume dell'audio sovrapposto non viene ridotto durante una conversazione all'interfono.",
              "[Audio Concurra™音量管理]\nインターコム通話中は、重ねて再生される音楽、FMラジオ、GPS の音量が下がります。Audio Concurra™ 音量管理を有効にすると、インターコム通話中も重ねて再生される音声の音量は下がりません。",
              "[Audio Concurra™ 볼륨 관리]\n인터컴 대화 중에는 겹쳐 재생되는 음악, FM 라디오, GPS 오디오의 음량이 낮아집니다. Audio Concurra™ 볼륨 관리를 켜면 인터컴 대화 중에도 겹쳐 재생되는 오디오의 음량이 낮아지지 않습니다.",
              "[Gestión del volumen Audio Concurra™]\nEl volumen del audio superpuesto de la música, la radio FM y el GPS baja durante cualquier conversación por intercomunicador en curso. Si la gestión del volumen Audio Concurra™ está activada, el volumen del audio superpuesto no se reduce durante una conversación por intercomunicador.",
              "[Volumebeheer Audio Concurra™]\nHet volume van het overlappende geluid van muziek, FM-radio en gps gaat omlaag zolang er een intercomgesprek loopt. Als het volumebeheer van Audio Concurra™ aan staat, wordt het volume van het overlappende geluid tijdens een intercomgesprek niet verlaagd.",
              "[Управление громкостью Audio Concurra™]\nВо время разговора по интеркому громкость наложенного звука музыки, FM-радио и GPS снижается. Если управление громкостью Audio Concurra™ включено, громкость наложенного звука во время разговора по интеркому не снижается.",
              "[Audio Concurra™音量管理]\n进行对讲通话时，叠加的音乐、FM 广播和 GPS 音频的音量会降低。启用 Audio Concurra™ 音量管理后，对讲通话期间叠加音频的音量不会降低。",
              "[Audio Concurra™ -äänenvoimakkuuden hallinta]\nMusiikin, FM-radion ja GPS:n päällekkäisen äänen voimakkuus laskee aina sisäpuhelinkeskustelun ajaksi. Kun Audio Concurra™ -äänenvoimakkuuden hallinta on käytössä, päällekkäisen äänen voimakkuutta ei lasketa sisäpuhelinkeskustelun aikana.",
              "[Správa hlasitosti Audio Concurra™]\nHlasitost překrývaného zvuku hudby, FM rádia a GPS se během probíhajícího hovoru přes interkom snižuje. Je-li správa hlasitosti Audio Concurra™ zapnutá, hlasitost překrývaného zvuku se během hovoru přes interkom nesnižuje.",
              "[Zarządzanie głośnością Audio Concurra™]\nGłośność nakładanego dźwięku muzyki, radia FM i GPS spada na czas trwającej rozmowy przez interkom. Gdy zarządzanie głośnością Audio Concurra™ jest włączone, głośność nakładanego dźwięku nie jest zmniejszana podczas rozmowy przez interkom.");

// Has the same two statements as kAudioConcurraVolumeManagement, for the other feature and without
// the ™. A search for the feature name in its English spelling misses three of the strings: German
// joins the words with a hyphen, and Korean and Chinese write the first word in their own script.
// Someone changing the name has to go through the strings one by one. The sources listed are
// music, FM radio and GPS, in that order, which is the list the NoFMGPS table below shortens to
// music.
VL_TEXT_TABLE(kAudioVelundeVolumeManagement, "[Audio Velunde Volume Management]\nThe music, FM radio and GPS overlaid audio reduce in volume whenever there is an ongoing intercom conversation. If Audio Velunde Volume Management is enabled, the volume level of the overlaid audio will not be reduced during an intercom conversation.",
              "[Gestion du volume Audio Velunde]\nLe volume de l'audio superposé de la musique, de la radio FM et du GPS baisse pendant toute conversation par intercom en cours. Si la gestion du volume Audio Velunde est activée, le volume de l'audio superposé n'est pas réduit pendant une conversation par intercom.",
              "[Audio-Velunde-Lautstärkeverwaltung]\nDie Lautstärke des überlagerten Audios von Musik, UKW-Radio und GPS wird während eines laufenden Intercom-Gesprächs gesenkt. Ist die Audio-Velunde-Lautstärkeverwaltung aktiviert, wird die Lautstärke des überlagerten Audios während eines Intercom-Gesprächs nicht gesenkt.",
              "[Gestione volume Audio Velunde]\nIl volume dell'audio sovrapposto di musica, radio FM e GPS si abbassa durante ogni conversazione all'interfono in corso. Se la gestione del volume Audio Velunde è attiva, il volume dell'audio sovrapposto non viene ridotto durante una conversazione all'interfono.",
              "[Audio Velunde音量管理]\nインターコム通話中は、重ねて再生される音楽、FMラジオ、GPS の音量が下がります。Audio Velunde 音量管理を有効にすると、インターコム通話中も重ねて再生される音声の音量は下がりません。",
              "[오디오 Velunde 볼륨 관리]\n인터컴 대화 중에는 겹쳐 재생되는 음악, FM 라디오, GPS 오디오의 음량이 낮아집니다. 오디오 Velunde 볼륨 관리를 켜면 인터컴 대화 중에도 겹쳐 재생되는 오디오의 음량이 낮아지지 않습니다.",
              "[Gestión del volumen Audio Velunde]\nEl volumen del audio superpuesto de la música, la radio FM y el GPS baja durante cualquier conversación por intercomunicador en curso. Si la gestión del volumen Audio Velunde está activada, el volumen del audio superpuesto no se reduce durante una conversación por intercomunicador.",
              "[Volumebeheer Audio Velunde]\nHet volume van het overlappende geluid van muziek, FM-radio en gps gaat omlaag zolang er een intercomgesprek loopt. Als het volumebeheer van Audio Velunde aan staat, wordt het volume van het overlappende geluid tijdens een intercomgesprek niet verlaagd.",
              "[Управление громкостью Audio Velunde]\nВо время разговора по интеркому громкость наложенного звука музыки, FM-радио и GPS снижается. Если управление громкостью Audio Velunde включено, громкость наложенного звука во время разговора по интеркому не снижается.",
              "[音频Velunde音量管理]\n进行对讲通话时，叠加的音乐、FM 广播和 GPS 音频的音量会降低。启用音频 Velunde 音量管理后，对讲通话期间叠加音频的音量不会降低。",
              "[Audio Velunde -äänenvoimakkuuden hallinta]\nMusiikin, FM-radion ja GPS:n päällekkäisen äänen voimakkuus laskee aina sisäpuhelinkeskustelun ajaksi. Kun Audio Velunde -äänenvoimakkuuden hallinta on käytössä, päällekkäisen äänen voimakkuutta ei lasketa sisäpuhelinkeskustelun aikana.",
              "[Správa hlasitosti Audio Velunde]\nHlasitost překrývaného zvuku hudby, FM rádia a GPS se během probíhajícího hovoru přes interkom snižuje. Je-li správa hlasitosti Audio Velunde zapnutá, hlasitost překrývaného zvuku se během hovoru přes interkom nesnižuje.",
              "[Zarządzanie głośnością Audio Velunde]\nGłośność nakładanego dźwięku muzyki, radia FM i GPS spada na czas trwającej rozmowy przez interkom. Gdy zarządzanie głośnością Audio Velunde jest włączone, głośność nakładanego dźwięku nie jest zmniejszana podczas rozmowy przez interkom.");

// The music-only form of kAudioVelundeVolumeManagement: the first sentence speaks of overlaid
// music and no longer of FM radio and GPS. The second sentence still says overlaid audio in
// general, so it did not need the same cut. The headings match those of the table above in each
// language, which makes the first sentence of the body the quickest way to tell the two apart on
// screen. Here too, enabling the setting keeps the volume up during a conversation.
VL_TEXT_TABLE(kAudioVelundeVolumeManagementNoFMGPS, "[Audio Velunde Volume Management]\nThe music overlaid audio reduce in volume whenever there is an ongoing intercom conversation. If {Audio Velunde™} Volume Management is enabled, the volume level of the overlaid audio will not be reduced during an intercom conversation.",
              "[Gestion du volume Audio Velunde]\nLe volume de la musique superposée baisse pendant toute conversation par intercom en cours. Si la gestion du volume Audio Velunde™ est activée, le volume de l'audio superposé n'est pas réduit pendant une conversation par intercom.",
              "[Audio-Velunde-Lautstärkeverwaltung]\nDie Lautstärke der überlagerten Musik wird während eines laufenden Intercom-Gesprächs gesenkt. Ist die Audio-Velunde™-Lautstärkeverwaltung aktiviert, wird die Lautstärke des überlagerten Audios während eines Intercom-Gesprächs nicht gesenkt.",
              "[Gestione volume Audio Velunde]\nIl volume della musica sovrapposta si abbassa durante ogni conversazione all'interfono in corso. Se la gestione del volume Audio Velunde™ è attiva, il volume dell'audio sovrapposto non viene ridotto durante una conversazione all'interfono.",
              "[Audio Velunde音量管理]\nインターコム通話中は、重ねて再生される音楽の音量が下がります。Audio Velunde™ 音量管理を有効にすると、インターコム通話中も重ねて再生される音声の音量は下がりません。",
              "[오디오 Velunde 볼륨 관리]\n인터컴 대화 중에는 겹쳐 재생되는 음악의 음량이 낮아집니다. Audio Velunde™ 볼륨 관리를 켜면 인터컴 대화 중에도 겹쳐 재생되는 오디오의 음량이 낮아지지 않습니다.",
              "[Gestión del volumen Audio Velunde]\nEl volumen de la música superpuesta baja durante cualquier conversación por intercomunicador en curso. Si la gestión del volumen Audio Velunde™ está activada, el volumen del audio superpuesto no se reduce durante una conversación por intercomunicador.",
              "[Volumebeheer Audio Velunde]\nHet volume van de overlappende muziek gaat omlaag zolang er een intercomgesprek loopt. Als het volumebeheer van Audio Velunde™ aan staat, wordt het volume van het overlappende geluid tijdens een intercomgesprek niet verlaagd.",
              "[Управление громкостью Audio Velunde]\nВо время разговора по интеркому громкость наложенной музыки снижается. Если управление громкостью Audio Velunde™ включено, громкость наложенного звука во время разговора по интеркому не снижается.",
              "[音频Velunde音量管理]\n进行对讲通话时，叠加音乐的音量会降低。启用 Audio Velunde™ 音量管理后，对讲通话期间叠加音频的音量不会降低。",
              "[Audio Velunde -äänenvoimakkuuden hallinta]\nPäällekkäisen musiikin äänenvoimakkuus laskee aina sisäpuhelinkeskustelun ajaksi. Kun Audio Velunde™ -äänenvoimakkuuden hallinta on käytössä, päällekkäisen äänen voimakkuutta ei lasketa sisäpuhelinkeskustelun aikana.",
              "[Správa hlasitosti Audio Velunde]\nHlasitost překrývané hudby se během probíhajícího hovoru přes interkom snižuje. Je-li správa hlasitosti Audio Velunde™ zapnutá, hlasitost překrývaného zvuku se během hovoru přes interkom nesnižuje.",
              "[Zarządzanie głośnością Audio Velunde]\nGłośność nakładanej muzyki spada na czas trwającej rozmowy przez interkom. Gdy zarządzanie głośnością Audio Velunde™ jest włączone, głośność nakładanego dźwięku nie jest zmniejszana podczas rozmowy przez interkom.");

// Explains five choices: off, balance, and a boost for bass, mid and treble. The three ranges join
// without a gap: 20 Hz to 250 Hz, 250 Hz to 4 kHz, 4 kHz to 20 kHz. The inner limits thus occur
// twice in each string, and moving the 250 Hz limit means two edits in each of thirteen languages.
// Off and balance are separate things: off leaves the audio untouched, balance sets the ranges to
// 0 dB. Russian writes the units in Cyrillic, so a search for Hz or dB does not find them there.
VL_TEXT_TABLE(kAudioEqualizer, "[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Off will not make any changes to the audio. Balance will adjust all of the frequency ranges to be the same volume level (0 dB). Bass Boost will increase the bass range of audio (20 Hz - 250 Hz). Mid Boost will increase the mid range of audio (250 Hz - 4 kHz). Treble Boost will increase the high range of audio (4 kHz - 20 kHz).",
              "[Égaliseur audio]\nAugmente ou diminue le niveau en décibels de différentes plages de fréquences de l'audio. Désactivé ne modifie pas l'audio. Équilibré règle toutes les plages de fréquences au même niveau (0 dB). Basses renforcées renforce les basses (20 Hz - 250 Hz). Médiums renforcés renforce les médiums (250 Hz - 4 kHz). Aigus renforcés renforce les aigus (4 kHz - 20 kHz).",
              "[Audio-Equalizer]\nHebt oder senkt den Pegel verschiedener Frequenzbereiche des Tons in Dezibel. Aus verändert den Ton nicht. Ausgewogen stellt alle Frequenzbereiche auf denselben Pegel (0 dB). Bassverstärkung hebt den Bassbereich an (20 Hz - 250 Hz). Mittenverstärkung hebt den mittleren Bereich an (250 Hz - 4 kHz). Höhenverstärkung hebt den Hochtonbereich an (4 kHz - 20 kHz).",
              "[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel delle diverse gamme di frequenza dell'audio. Disattivato non modifica l'audio. Bilanciato porta tutte le gamme di frequenza allo stesso livello (0 dB). Bassi potenziati aumenta la gamma dei bassi (20 Hz - 250 Hz). Medi potenziati aumenta la gamma media (250 Hz - 4 kHz). Alti potenziati aumenta la gamma alta (4 kHz - 20 kHz).",
              "[オーディオイコライザー]\n音声の周波数帯ごとにデシベルレベルを上げ下げします。オフは音声を変えません。バランスはすべての周波数帯を同じ音量レベル (0 dB) にそろえます。低音強調は低音域 (20 Hz - 250 Hz) を強めます。中音強調は中音域 (250 Hz - 4 kHz) を強めます。高音強調は高音域 (4 kHz - 20 kHz) を強めます。",
              "[오디오 이퀄라이저]\n오디오의 주파수 대역별로 데시벨 수준을 높이거나 낮춥니다. 끄기는 오디오를 바꾸지 않습니다. 밸런스는 모든 주파수 대역을 같은 음량 수준(0 dB)으로 맞춥니다. 저음 강조는 저음역(20 Hz - 250 Hz)을 높입니다. 중음 강조는 중음역(250 Hz - 4 kHz)을 높입니다. 고음 강조는 고음역(4 kHz - 20 kHz)을 높입니다.",
              "[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de distintos rangos de frecuencia del audio. Desactivado no modifica el audio. Equilibrado ajusta todos los rangos de frecuencia al mismo nivel (0 dB). Refuerzo de graves realza los graves (20 Hz - 250 Hz). Refuerzo de medios realza los medios (250 Hz - 4 kHz). Refuerzo de agudos realza los agudos (4 kHz - 20 kHz).",
              "[Audio-equalizer]\nVerhoogt of verlaagt het niveau in decibel van verschillende frequentiebereiken van het geluid. Uit verandert niets aan het geluid. Gebalanceerd zet alle frequentiebereiken op hetzelfde niveau (0 dB). Basversterking versterkt het lage bereik (20 Hz - 250 Hz). Middentonenversterking versterkt het middenbereik (250 Hz - 4 kHz). Hogetonenversterking versterkt het hoge bereik (4 kHz - 20 kHz).",
              "[Эквалайзер]\nПовышает или понижает уровень в децибелах для разных частотных диапазонов звука. «Выкл.» не меняет звук. «Баланс» выравнивает все частотные диапазоны до одного уровня (0 дБ). «Усиление басов» усиливает низкие частоты (20 Гц - 250 Гц). «Усиление средних» усиливает средние частоты (250 Гц - 4 кГц). «Усиление высоких» усиливает высокие частоты (4 кГц - 20 кГц).",
              "[音频均衡器]\n提高或降低音频不同频段的分贝值。关闭不会改变音频。平衡将所有频段调整为相同的音量水平（0 dB）。低音增强提升低音频段（20 Hz - 250 Hz）。中音增强提升中音频段（250 Hz - 4 kHz）。高音增强提升高音频段（4 kHz - 20 kHz）。",
              "[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Pois ei muuta ääntä. Tasapainoinen asettaa kaikki taajuusalueet samalle tasolle (0 dB). Bassokorostus korostaa bassoaluetta (20 Hz - 250 Hz). Keskialueen korostus korostaa keskialuetta (250 Hz - 4 kHz). Diskanttikorostus korostaa ylätaajuuksia (4 kHz - 20 kHz).",
              "[Ekvalizér zvuku]\nZvyšuje nebo snižuje úroveň různých frekvenčních pásem zvuku v decibelech. Vypnuto zvuk nemění. Vyvážený nastaví všechna frekvenční pásma na stejnou úroveň (0 dB). Zesílení basů zesílí basy (20 Hz - 250 Hz). Zesílení středů zesílí středy (250 Hz - 4 kHz). Zesílení výšek zesílí výšky (4 kHz - 20 kHz).",
              "[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. Wyłączony nie zmienia dźwięku. Zrównoważony ustawia wszystkie zakresy częstotliwości na ten sam poziom (0 dB). Wzmocnienie basów podbija niskie tony (20 Hz - 250 Hz). Wzmocnienie średnich tonów podbija średnie tony (250 Hz - 4 kHz). Wzmocnienie tonów wysokich podbija wysokie tony (4 kHz - 20 kHz).");

// Explains five choices that differ from those of kAudioEqualizer: two for music, one for voice,
// and a bass and a treble boost; there is no off and no mid boost. The limits are open-ended, 130
// Hz and below for bass, 6 kHz and above for treble, so they do not meet as the ranges in the
// other table do. The midrange is lowered slightly by the enhanced music choice and raised by the
// voice choice, which also reduces environmental noise. Several translations name the boosts
// differently from kAudioEqualizer, so sentences cannot be copied across.
VL_TEXT_TABLE(kAudioEqualizerTZ, "[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Music Balance will adjust the frequency response to give the most natural balance between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. Voice will increase the midrange frequencies of the human voice and reduce environmental noise to improve the clarity with voice communication. Bass Boost will increase the bass range of audio (130 Hz and below). Treble Boost will increase the high range of audio (6 kHz and above).",
              "[Égaliseur audio]\nAugmente ou diminue le niveau en décibels de différentes plages de fréquences de l'audio. Musique équilibrée ajuste la réponse en fréquence pour un équilibre le plus naturel possible entre basses, médiums et aigus. Musique enrichie abaisse légèrement les médiums. Voix renforce les médiums de la voix humaine et réduit le bruit ambiant pour une communication vocale plus claire. Renfort des basses renforce les basses (130 Hz et moins). Renfort des aigus renforce les aigus (6 kHz et plus).",
              "[Audio-Equalizer]\nHebt oder senkt den Pegel verschiedener Frequenzbereiche des Tons in Dezibel. Musik ausgewogen stimmt den Frequenzgang auf die natürlichste Balance zwischen Tiefen, Mitten und Höhen ab. Musik verstärkt senkt die Mitten leicht ab. Sprache hebt die Mitten der menschlichen Stimme an und verringert Umgebungsgeräusche für eine klarere Sprachverständigung. Bass-Boost hebt den Bassbereich an (130 Hz und darunter). Höhen-Boost hebt den Hochtonbereich an (6 kHz und darüber).",
              "[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel delle diverse gamme di frequenza dell'audio. Musica bilanciata regola la risposta in frequenza per il bilanciamento più naturale tra bassi, medi e alti. Musica potenziata abbassa leggermente le frequenze medie. Voce aumenta le frequenze medie della voce umana e riduce il rumore ambientale per una comunicazione vocale più chiara. Boost dei bassi aumenta la gamma dei bassi (130 Hz e inferiori). Boost degli alti aumenta la gamma alta (6 kHz e superiori).",
              "[オーディオイコライザー]\n音声の周波数帯ごとにデシベルレベルを上げ下げします。ミュージックバランスは低音・中音・高音が最も自然なバランスになるよう周波数特性を調整します。ミュージック強調は中音域を少し下げます。ボイスは人の声の中音域を強め、周囲の騒音を抑えて音声通話を聞き取りやすくします。ベースブーストは低音域 (130 Hz 以下) を強めます。トレブルブーストは高音域 (6 kHz 以上) を強めます。",
              "[오디오 이퀄라이저]\n오디오의 주파수 대역별로 데시벨 수준을 높이거나 낮춥니다. 음악 밸런스는 저음, 중음, 고음이 가장 자연스럽게 어우러지도록 주파수 특성을 맞춥니다. 음악 강화는 중음역을 약간 낮춥니다. 음성은 사람 목소리의 중음역을 높이고 주변 소음을 줄여 음성 통화를 더 또렷하게 합니다. 베이스 부스트는 저음역(130 Hz 이하)을 높입니다. 트레블 부스트는 고음역(6 kHz 이상)을 높입니다.",
              "[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de distintos rangos de frecuencia del audio. Música equilibrada ajusta la respuesta en frecuencia para lograr el equilibrio más natural entre graves, medios y agudos. Música mejorada reduce ligeramente los medios. Voz realza los medios de la voz humana y reduce el ruido ambiente para una comunicación de voz más clara. Potenciación de graves realza los graves (130 Hz e inferiores). Potenciación de agudos realza los agudos (6 kHz y superiores).",
              "[Audio-equalizer]\nVerhoogt of verlaagt het niveau in decibel van verschillende frequentiebereiken van het geluid. Muziek gebalanceerd stemt de frequentierespons af op de meest natuurlijke balans tussen lage, middelste en hoge tonen. Muziek versterkt verlaagt de middentonen iets. Spraak versterkt de middentonen van de menselijke stem en vermindert omgevingsgeluid voor duidelijkere spraakcommunicatie. Basboost versterkt het lage bereik (130 Hz en lager). Hogetonenboost versterkt het hoge bereik (6 kHz en hoger).",
              "[Эквалайзер]\nПовышает или понижает уровень в децибелах для разных частотных диапазонов звука. «Музыка: баланс» настраивает частотную характеристику для самого естественного баланса низких, средних и высоких частот. «Музыка: усиление» немного понижает средние частоты. «Голос» усиливает средние частоты человеческого голоса и снижает окружающий шум, чтобы речь звучала чётче. «Бас-буст» усиливает низкие частоты (130 Гц и ниже). «Усиление верхов» усиливает высокие частоты (6 кГц и выше).",
              "[音频均衡器]\n提高或降低音频不同频段的分贝值。音乐平衡调整频率响应，使低音、中音和高音达到最自然的平衡。音乐增强略微降低中音频段。人声提升人声的中音频段并降低环境噪音，使语音通话更清晰。重低音提升低音频段（130 Hz 及以下）。高音提升增强高音频段（6 kHz 及以上）。",
              "[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Musiikki tasapainoinen säätää taajuusvasteen mahdollisimman luonnolliseen tasapainoon matalien, keskitaajuuksien ja korkeiden välillä. Musiikki tehostettu laskee keskitaajuuksia hieman. Puhe korostaa ihmisäänen keskitaajuuksia ja vähentää ympäristön melua, jotta puhe kuuluu selvemmin. Bassotehostus korostaa bassoaluetta (130 Hz ja alle). Diskanttitehostus korostaa ylätaajuuksia (6 kHz ja yli).",
              "[Ekvalizér zvuku]\nZvyšuje nebo snižuje úroveň různých frekvenčních pásem zvuku v decibelech. Hudba vyvážená upraví frekvenční charakteristiku pro co nejpřirozenější vyvážení basů, středů a výšek. Hudba zvýrazněná mírně sníží středy. Hlas zesílí středy lidského hlasu a potlačí okolní hluk pro srozumitelnější hlasovou komunikaci. Posílení basů zesílí basy (130 Hz a níže). Posílení výšek zesílí výšky (6 kHz a výše).",
              "[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. Muzyka zrównoważona dostosowuje charakterystykę częstotliwościową, by uzyskać najbardziej naturalną równowagę tonów niskich, średnich i wysokich. Muzyka wzmocniona lekko obniża średnie tony. Głos podbija średnie tony ludzkiego głosu i ogranicza hałas otoczenia, by komunikacja głosowa była wyraźniejsza. Podbicie basów podbija niskie tony (130 Hz i mniej). Podbicie wysokich tonów podbija wysokie tony (6 kHz i więcej).");

// The kAudioEqualizerTZ text without its two frequency limits: the sentences on bass and treble
// end after naming the range. The remaining sentences are the same in both tables, so a correction
// to the music or voice choices has to be made twice. Because no numbers are given, this text
// stays true for a headset whose boosts start at other frequencies. Do not add the 130 Hz and 6
// kHz limits here just to make the tables agree; they would then state something for the
// operations that use this one.
VL_TEXT_TABLE(kAudioEqualizerWD, "[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Music Balance will adjust the frequency response to give the most natural balance between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. Voice will increase the midrange frequencies of the human voice and reduce environmental noise to improve the clarity with voice communication. Bass Boost will increase the bass range of audio. Treble Boost will increase the high range of audio.",
              "[Égaliseur audio]\nAugmente ou diminue le niveau en décibels de différentes plages de fréquences de l'audio. Musique équilibrée ajuste la réponse en fréquence pour un équilibre le plus naturel possible entre basses, médiums et aigus. Musique enrichie abaisse légèrement les médiums. Voix renforce les médiums de la voix humaine et réduit le bruit ambiant pour une communication vocale plus claire. Renfort des basses renforce les basses. Renfort des aigus renforce les aigus.",
              "[Audio-Equalizer]\nHebt oder senkt den Pegel verschiedener Frequenzbereiche des Tons in Dezibel. Musik ausgewogen stimmt den Frequenzgang auf die natürlichste Balance zwischen Tiefen, Mitten und Höhen ab. Musik verstärkt senkt die Mitten leicht ab. Sprache hebt die Mitten der menschlichen Stimme an und verringert Umgebungsgeräusche für eine klarere Sprachverständigung. Bass-Boost hebt den Bassbereich an. Höhen-Boost hebt den Hochtonbereich an.",
              "[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel delle diverse gamme di frequenza dell'audio. Musica bilanciata regola la risposta in frequenza per il bilanciamento più naturale tra bassi, medi e alti. Musica potenziata abbassa leggermente le frequenze medie. Voce aumenta le frequenze medie della voce umana e riduce il rumore ambientale per una comunicazione vocale più chiara. Boost dei bassi aumenta la gamma dei bassi. Boost degli alti aumenta la gamma alta.",
              "[オーディオイコライザー]\n音声の周波数帯ごとにデシベルレベルを上げ下げします。ミュージックバランスは低音・中音・高音が最も自然なバランスになるよう周波数特性を調整します。ミュージック強調は中音域を少し下げます。ボイスは人の声の中音域を強め、周囲の騒音を抑えて音声通話を聞き取りやすくします。ベースブーストは低音域を強めます。トレブルブーストは高音域を強めます。",
              "[오디오 이퀄라이저]\n오디오의 주파수 대역별로 데시벨 수준을 높이거나 낮춥니다. 음악 밸런스는 저음, 중음, 고음이 가장 자연스럽게 어우러지도록 주파수 특성을 맞춥니다. 음악 강화는 중음역을 약간 낮춥니다. 음성은 사람 목소리의 중음역을 높이고 주변 소음을 줄여 음성 통화를 더 또렷하게 합니다. 베이스 부스트는 저음역을 높입니다. 트레블 부스트는 고음역을 높입니다.",
              "[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de distintos rangos de frecuencia del audio. Música equilibrada ajusta la respuesta en frecuencia para lograr el equilibrio más natural entre graves, medios y agudos. Música mejorada reduce ligeramente los medios. Voz realza los medios de la voz humana y reduce el ruido ambiente para una comunicación de voz más clara. Potenciación de graves realza los graves. Potenciación de agudos realza los agudos.",
              "[Audio-equalizer]\nVerhoogt of verlaagt het niveau in decibel van verschillende frequentiebereiken van het geluid. Muziek gebalanceerd stemt de frequentierespons af op de meest natuurlijke balans tussen lage, middelste en hoge tonen. Muziek versterkt verlaagt de middentonen iets. Spraak versterkt de middentonen van de menselijke stem en vermindert omgevingsgeluid voor duidelijkere spraakcommunicatie. Basboost versterkt het lage bereik. Hogetonenboost versterkt het hoge bereik.",
              "[Эквалайзер]\nПовышает или понижает уровень в децибелах для разных частотных диапазонов звука. «Музыка: баланс» настраивает частотную характеристику для самого естественного баланса низких, средних и высоких частот. «Музыка: усиление» немного понижает средние частоты. «Голос» усиливает средние частоты человеческого голоса и снижает окружающий шум, чтобы речь звучала чётче. «Бас-буст» усиливает низкие частоты. «Усиление верхов» усиливает высокие частоты.",
              "[音频均衡器]\n提高或降低音频不同频段的分贝值。音乐平衡调整频率响应，使低音、中音和高音达到最自然的平衡。音乐增强略微降低中音频段。人声提升人声的中音频段并降低环境噪音，使语音通话更清晰。重低音提升低音频段。高音提升增强高音频段。",
              "[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Musiikki tasapainoinen säätää taajuusvasteen mahdollisimman luonnolliseen tasapainoon matalien, keskitaajuuksien ja korkeiden välillä. Musiikki tehostettu laskee keskitaajuuksia hieman. Puhe korostaa ihmisäänen keskitaajuuksia ja vähentää ympäristön melua, jotta puhe kuuluu selvemmin. Bassotehostus korostaa bassoaluetta. Diskanttitehostus korostaa ylätaajuuksia.",
              "[Ekvalizér zvuku]\nZvyšuje nebo snižuje úroveň různých frekvenčních pásem zvuku v decibelech. Hudba vyvážená upraví frekvenční charakteristiku pro co nejpřirozenější vyvážení basů, středů a výšek. Hudba zvýrazněná mírně sníží středy. Hlas zesílí středy lidského hlasu a potlačí okolní hluk pro srozumitelnější hlasovou komunikaci. Posílení basů zesílí basy. Posílení výšek zesílí výšky.",
              "[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. Muzyka zrównoważona dostosowuje charakterystykę częstotliwościową, by uzyskać najbardziej naturalną równowagę tonów niskich, średnich i wysokich. Muzyka wzmocniona lekko obniża średnie tony. Głos podbija średnie tony ludzkiego głosu i ogranicza hałas otoczenia, by komunikacja głosowa była wyraźniejsza. Podbicie basów podbija niskie tony. Podbicie wysokich tonów podbija wysokie tony.");

}  // namespace

// The table does the choosing: 0 gives English, 7 the Dutch text headed [Audioversterking], and an
// index outside 0 to 12, such as -1 or 13, gives English again. The registry stores a pointer to
// this function, so it has to go on taking one int and returning a string_view.
std::string_view stringInformationAudioBoost2(int language) { return kAudioBoost2.in(language); }
// The registry forms the lookup name from the op token, suffix included. pageInformationText
// compares whole names, so this entry is not mistaken for stringInformationAudioBoost2, although
// that name is the beginning of this one. Index 3 gives the Italian text with both equalizer
// cases.
std::string_view stringInformationAudioBoost2_old(int language) { return kAudioBoost2Old.in(language); }
// Receives the language and nothing else, so it cannot check whether the headset has an FM radio
// or GPS; that choice is made by naming this operation or the NoFMGPS one. Index 11 gives the
// Czech text, with the same levels 1 and 5 as the English.
std::string_view stringInformationIntercomAudioVelundeSesitivity62W(int language) {
    return kIntercomAudioVelundeSesitivity62W.in(language);
}
// A mix-up with the 62W function is easy to miss, since both return the same heading. In English
// the body here begins with the music volume, there with the music, FM radio and GPS volume;
// comparing those words shows which operation a page has named.
std::string_view stringInformationIntercomAudioVelundeSesitivityNoFMGPS(int language) {
    return kIntercomAudioVelundeSesitivityNoFMGPS.in(language);
}
// One text covers both values of the setting, so the result does not depend on the current
// selection and no device record is needed. Index 2 gives the German text headed [Priorität der
// Audioquelle], and 4 the Japanese one.
std::string_view stringInformationAudioSourcePriority(int language) { return kAudioSourcePriority.in(language); }
// The text has no %@ placeholder, so it can be shown as returned, without a formatting step. Index
// 10 gives the Finnish text. Its length in bytes is greater than the number of characters, since ™
// and the accented letters take several bytes each in UTF-8; do not size or cut it by bytes.
std::string_view stringInformationBluetoothIntercomAudioConcurra(int language) {
    return kBluetoothIntercomAudioConcurra.in(language);
}
// A language without a translation gets readable English and not an empty box: 7 gives Dutch,
// while 8 (Russian) to 12 (Polish) give the same text as 0. A caller must therefore not take the
// result as proof that the requested language was found.
std::string_view stringInformationAudioConcurraOneModuleForValdrin(int language) {
    return kAudioConcurraOneModuleForValdrin.in(language);
}
// Reads a full table, so index 8 gives Russian here, where the ForValdrin function gives English.
// It is also the longer explanation of the two, because it covers the interruptions that occur
// with the feature off; swapping one function for the other changes both the content and the
// language coverage.
std::string_view stringInformationAudioConcurraOneModule(int language) { return kAudioConcurraOneModule.in(language); }
// Index 5 gives the Korean sentence on the intercom and music. As the heading equals that of
// stringInformationAudioConcurraOneModule, a test that compares just the first line passes for
// either function; compare the whole string to notice a wrong table.
std::string_view stringInformationAudioConcurraWithQCC(int language) { return kAudioConcurraWithQCC.in(language); }
// Index 12, the last valid one, gives the Polish text headed [Głośność tła]; 13 falls back to
// English. The text explains the enabled state, so it should sit beside a switch whose on position
// lowers the background audio.
std::string_view stringInformationBackgroundVolume(int language) { return kBackgroundVolume.in(language); }
// The one to name when the page has to explain intercom, music, FM radio and GPS together. Index 1
// gives the French text. For a headset where just music and GPS matter,
// stringInformationAudioVelundeYV1 gives the matching shorter explanation.
std::string_view stringInformationAudioVelunde(int language) { return kAudioVelunde.in(language); }
// The suffix is part of the operation name, and the lookup is exact: asking for
// stringInformationAudioVelunde returns the longer text even though this name starts the same way.
// Index 9 gives the Chinese text, which speaks of music and GPS directions alone.
std::string_view stringInformationAudioVelundeYV1(int language) { return kAudioVelundeYV1.in(language); }
// Index 6 gives the Spanish text headed [Control inteligente del volumen]. The wording describes
// the enabled state and does not say what happens to a volume the user has set by hand, so a page
// that needs this has to explain it elsewhere.
std::string_view stringInformationSmartVolumeControl(int language) { return kSmartVolumeControl.in(language); }
// Explains the switch for connected HD speakers, not the list in which a speaker is picked. The
// operation name for the list has the ending Select, and since names are compared in full, leaving
// that ending off brings up this text without any error.
std::string_view stringInformationHDSpeakerAccessory(int language) { return kHDSpeakerAccessory.in(language); }
// Index 1 gives the French text headed [Modèle de casque]. For 3 and 6 the headings are identical,
// so to confirm that the right language came back look at the body: Selezionare in Italian,
// Seleccione in Spanish.
std::string_view stringInformationHelmetSelect(int language) { return kHelmetSelect.in(language); }
// Index 2 gives the German text headed [Lautsprecher]. The result does not depend on which
// speakers are selected at the moment, so it can be fetched once for the page and need not be
// renewed when the selection changes.
std::string_view stringInformationHDSpeakerAccessorySelect(int language) {
    return kHDSpeakerAccessorySelect.in(language);
}
// Index 4 gives the Japanese text. The make in the heading is part of the stored string and not
// filled in at run time, so a page that offers other microphones under this operation would still
// show that heading.
std::string_view stringInformationMicAccessorySelect(int language) { return kMicAccessorySelect.in(language); }
// Index 8 gives the Russian text. The page should present the switch in the sense of the text: on
// keeps the overlaid audio at its level, off lets it drop during a conversation. Inverting the
// stored value in the page would make the explanation wrong.
std::string_view stringInformationAudioConcurraVolumeManagement(int language) {
    return kAudioConcurraVolumeManagement.in(language);
}
// Index 5 gives the Korean text, in which the first word of the feature name is in Korean script,
// so code or tests that look for the Latin name in the result fail for that language. The same
// applies to index 9, Chinese.
std::string_view stringInformationAudioVelundeVolumeManagement(int language) {
    return kAudioVelundeVolumeManagement.in(language);
}
// Choose this one where FM radio and GPS should not be mentioned; the function has no access to
// the headset's data and cannot decide that itself. Index 7 gives the Dutch text, whose first
// sentence speaks of overlapping music alone.
std::string_view stringInformationAudioVelundeVolumeManagementNoFMGPS(int language) {
    return kAudioVelundeVolumeManagementNoFMGPS.in(language);
}
// Index 0 gives the text with the three joined ranges from 20 Hz to 20 kHz. It belongs to a list
// with off, balance and three boosts; beside a list with music and voice choices it would explain
// entries that the user cannot see.
std::string_view stringInformationAudioEqualizer(int language) { return kAudioEqualizer.in(language); }
// Returns the version with numeric limits. Index 8 gives the Russian text, in which the names of
// the choices stand in guillemets and the limits read 130 Гц and 6 кГц, so a check that searches
// for the Latin units would not find them there.
std::string_view stringInformationAudioEqualizerTZ(int language) { return kAudioEqualizerTZ.in(language); }
// Returns the version without limits. The heading and the first five sentences of the English text
// equal those from stringInformationAudioEqualizerTZ, so the difference does not appear until the
// bass sentence; a preview that cuts the text short shows the two as the same.
std::string_view stringInformationAudioEqualizerWD(int language) { return kAudioEqualizerWD.in(language); }

}  // namespace vl::MainSettingsTexts

namespace vl::detail {

// Makes the tables above available to the joined registry. They have internal linkage, so their
// addresses can be taken by name in this source file alone, which is why the list stands here.
// informationTextTables copies the entries into its own vector; the tables and functions they
// point to are not copied and stay where they are.
std::span<const RegisteredText> audioInformationTexts() {
    using namespace MainSettingsTexts;
    // Each entry takes the operation and its table as two separate arguments, and nothing ties
    // them together: an entry with the wrong table still compiles, and the text found by name
    // would then differ from the one seen through the table pointer. A new text needs its table,
    // its function, its declaration in the header and a line here; without the line the name is
    // not found through this list. The names differ from one another, so the order of the entries
    // does not affect a lookup.
    static const RegisteredText entries[] = {
        VL_INFORMATION_TEXT(AudioBoost2, kAudioBoost2),
        VL_INFORMATION_TEXT(AudioBoost2_old, kAudioBoost2Old),
        VL_INFORMATION_TEXT(IntercomAudioVelundeSesitivity62W, kIntercomAudioVelundeSesitivity62W),
        VL_INFORMATION_TEXT(IntercomAudioVelundeSesitivityNoFMGPS, kIntercomAudioVelundeSesitivityNoFMGPS),
        VL_INFORMATION_TEXT(AudioSourcePriority, kAudioSourcePriority),
        VL_INFORMATION_TEXT(BluetoothIntercomAudioConcurra, kBluetoothIntercomAudioConcurra),
        VL_INFORMATION_TEXT(AudioConcurraOneModuleForValdrin, kAudioConcurraOneModuleForValdrin),
        VL_INFORMATION_TEXT(AudioConcurraOneModule, kAudioConcurraOneModule),
        VL_INFORMATION_TEXT(AudioConcurraWithQCC, kAudioConcurraWithQCC),
        VL_INFORMATION_TEXT(BackgroundVolume, kBackgroundVolume),
        VL_INFORMATION_TEXT(AudioVelunde, kAudioVelunde),
        VL_INFORMATION_TEXT(AudioVelundeYV1, kAudioVelundeYV1),
        VL_INFORMATION_TEXT(SmartVolumeControl, kSmartVolumeControl),
        VL_INFORMATION_TEXT(HDSpeakerAccessory, kHDSpeakerAccessory),
        VL_INFORMATION_TEXT(HelmetSelect, kHelmetSelect),
        VL_INFORMATION_TEXT(HDSpeakerAccessorySelect, kHDSpeakerAccessorySelect),
        VL_INFORMATION_TEXT(MicAccessorySelect, kMicAccessorySelect),
        VL_INFORMATION_TEXT(AudioConcurraVolumeManagement, kAudioConcurraVolumeManagement),
        VL_INFORMATION_TEXT(AudioVelundeVolumeManagement, kAudioVelundeVolumeManagement),
        VL_INFORMATION_TEXT(AudioVelundeVolumeManagementNoFMGPS, kAudioVelundeVolumeManagementNoFMGPS),
        VL_INFORMATION_TEXT(AudioEqualizer, kAudioEqualizer),
        VL_INFORMATION_TEXT(AudioEqualizerTZ, kAudioEqualizerTZ),
        VL_INFORMATION_TEXT(AudioEqualizerWD, kAudioEqualizerWD),
    };
    // The span takes its length from the array, now 23 entries, so adding a line needs no count to
    // be changed. The array is static and therefore outlives the call; a local one would leave the
    // span pointing at memory that is gone.
    return entries;
}

}  // namespace vl::detail
