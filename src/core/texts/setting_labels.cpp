/*
 * Supplies the display names of the headset's settings and choices as constants fixed at compile
 * time, and finds the name that goes with a stored setting's key. A text passes through two steps:
 * VL_TEXT_TABLE builds a table that only this file can see, then the block of constinit
 * definitions gives that table the public name other files use. nameOfKey returns the address of
 * one of those public constants, so it yields the same texts as direct use of the names. Nothing
 * here changes while the program runs. A new name needs its table, its definition and its extern
 * declaration in the header.
 */
#include "core/texts/setting_labels.h"

#include "core/texts/text_macros.h"

// Language order of every table: French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
namespace vl::labels {
namespace {

// The first argument names the table, the second is the English text, and the twelve translations
// follow in the order given above. Position alone ties a string to its language: here the ninth
// string, Усиление звука, is the Russian one, because English is first and Russian is eighth among
// the translations. Two strings in swapped places still compile and put the wrong language on
// screen, so count places when changing a row.
VL_TEXT_TABLE(audioBoost, "Audio Boost", "Amplification audio", "Audio-Boost", "Potenziamento audio",
              "オーディオブースト", "오디오 부스트", "Refuerzo de audio", "Audioversterking", "Усиление звука",
              "音频增强", "Äänen vahvistus", "Zesílení zvuku", "Wzmocnienie dźwięku");
VL_TEXT_TABLE(smartVolumeControl, "Smart Volume Control", "Contrôle intelligent du volume",
              "Intelligente Lautstärkeregelung", "Controllo intelligente del volume", "スマート音量調整",
              "스마트 볼륨 조절", "Control inteligente del volumen", "Slimme volumeregeling",
              "Умная регулировка громкости", "智能音量控制", "Älykäs äänenvoimakkuuden säätö",
              "Chytré ovládání hlasitosti", "Inteligentna regulacja głośności");
// Czech and Polish write this the same way, so the last two strings are equal. Neither is spare: a
// string left out moves the later ones a place forward, or leaves the table with twelve. The same
// pair ends voxIntercom.
VL_TEXT_TABLE(voxPhone, "VOX Phone", "VOX téléphone", "VOX Telefon", "VOX telefono", "VOX電話", "VOX 전화",
              "VOX teléfono", "VOX telefoon", "VOX телефон", "VOX电话", "VOX puhelin", "VOX telefon", "VOX telefon");
VL_TEXT_TABLE(voxIntercom, "VOX Intercom", "VOX intercom", "VOX Intercom", "VOX interfono", "VOXインターコム",
              "VOX 인터컴", "VOX intercomunicador", "VOX intercom", "VOX интерком", "VOX对讲", "VOX sisäpuhelin",
              "VOX interkom", "VOX interkom");
// Carries the trademark sign in all thirteen places. audioConcurraPlain holds the same words
// without the sign; they are separate tables because one text cannot serve both spellings.
VL_TEXT_TABLE(audioConcurra, "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™",
              "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™",
              "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™");
VL_TEXT_TABLE(audioSourcePriority, "Audio Source Priority", "Priorité de la source audio", "Priorität der Audioquelle",
              "Priorità sorgente audio", "オーディオソース優先順位", "오디오 소스 우선순위",
              "Prioridad de la fuente de audio", "Prioriteit audiobron", "Приоритет источника звука", "音源优先级",
              "Äänilähteen etusija", "Priorita zdroje zvuku", "Priorytet źródła dźwięku");
// Chinese is the one language that translates HD (高清), here as in hdIntercom and
// hdSpeakerAccessory; the others keep the two letters. A change of that wording has to reach all
// three tables.
VL_TEXT_TABLE(hdVoice, "HD Voice", "Voix HD", "HD-Sprache", "Voce HD", "HDボイス", "HD 음성", "Voz HD", "HD-spraak",
              "HD-голос", "高清语音", "HD-puhe", "HD hlas", "Głos HD");
VL_TEXT_TABLE(hdIntercom, "HD Intercom", "Intercom HD", "HD-Intercom", "Interfono HD", "HDインターコム", "HD 인터컴",
              "Intercomunicador HD", "HD-intercom", "HD-интерком", "高清对讲", "HD-sisäpuhelin", "HD interkom",
              "Interkom HD");
VL_TEXT_TABLE(voxSensitivity, "VOX Sensitivity", "Sensibilité VOX", "VOX-Empfindlichkeit", "Sensibilità VOX", "VOX感度",
              "VOX 감도", "Sensibilidad VOX", "VOX-gevoeligheid", "Чувствительность VOX", "VOX灵敏度", "VOX-herkkyys",
              "Citlivost VOX", "Czułość VOX");
VL_TEXT_TABLE(voicePrompt, "Voice Prompt", "Messages vocaux", "Sprachansagen", "Messaggi vocali", "音声ガイド",
              "음성 안내", "Indicaciones de voz", "Gesproken meldingen", "Голосовые подсказки", "语音提示",
              "Puheopasteet", "Hlasové pokyny", "Komunikaty głosowe");
// German keeps FM here, whereas fmRadio and fmRadioSetting say UKW. A search for one of the two
// abbreviations therefore does not find all the German FM texts.
VL_TEXT_TABLE(fmStationGuide, "FM Station Guide", "Guide des stations FM", "FM-Senderansage", "Guida stazioni FM",
              "FM局ガイド", "FM 방송국 안내", "Guía de emisoras FM", "FM-zendergids", "Подсказка FM-станций",
              "FM电台指南", "FM-asemaopas", "Průvodce stanicemi FM", "Przewodnik stacji FM");
// A2DP, the Bluetooth profile for streamed audio, keeps its abbreviation in each language; only
// the words about quality are translated, and they stand before or after it as the grammar asks.
VL_TEXT_TABLE(highQualityA2DP, "High Quality A2DP", "A2DP haute qualité", "A2DP in hoher Qualität", "A2DP alta qualità",
              "高音質A2DP", "고음질 A2DP", "A2DP de alta calidad", "A2DP van hoge kwaliteit", "A2DP высокого качества",
              "高品质A2DP", "Korkealaatuinen A2DP", "A2DP ve vysoké kvalitě", "A2DP wysokiej jakości");
// Sidetone is the wearer's own voice played back in the headset, and several translations describe
// that instead of naming the term: the Polish text means listening to one's own voice. Italian
// keeps the English word.
VL_TEXT_TABLE(sidetone, "Sidetone", "Retour de voix", "Mithörton", "Sidetone", "サイドトーン", "사이드톤",
              "Tono lateral", "Meeluistertoon", "Самопрослушивание", "侧音", "Sivuääni", "Příposlech",
              "Odsłuch własnego głosu");
VL_TEXT_TABLE(hushwellControl, "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™",
              "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™",
              "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™");
// The German UKW-Radio and the Chinese FM 广播, with its space, come back inside fmRadioSetting.
// Change both tables together, or the setting and its heading stop matching.
VL_TEXT_TABLE(fmRadio, "FM Radio", "Radio FM", "UKW-Radio", "Radio FM", "FMラジオ", "FM 라디오", "Radio FM", "FM-radio",
              "FM-радио", "FM 广播", "FM-radio", "FM rádio", "Radio FM");
VL_TEXT_TABLE(channel, "Channel", "Canal", "Kanal", "Canale", "チャンネル", "채널", "Canal", "Kanaal", "Канал", "频道",
              "Kanava", "Kanál", "Kanał");
// The three dots are characters of the literals, not something added when the text is drawn. Eight
// languages have a shortened text; Japanese, Korean, Chinese, Czech and Polish have the whole
// phrase. A search for the full English wording does not find this row.
VL_TEXT_TABLE(intercomAudioVelundeSensitivity, "Intercom-audio Velunde Sensi...", "Sensibilité Velunde interc...",
              "Velunde-Empfindlichkeit Int...", "Sensibilità Velunde interf...", "インターコム音声Velunde感度",
              "인터컴 오디오 Velunde 감도", "Sensibilidad Velunde interc...", "Velunde-gevoeligheid interc...",
              "Чувствительность Velunde инт...", "对讲音频Velunde灵敏度", "Sisäpuhelimen Velunde-herkk...",
              "Citlivost Velunde interkomu", "Czułość Velunde interkomu");
VL_TEXT_TABLE(navigationAppSupport, "Navigation App Support", "Prise en charge des applis de navigation",
              "Unterstützung für Navigations-Apps", "Supporto app di navigazione", "ナビアプリ対応",
              "내비게이션 앱 지원", "Compatibilidad con apps de navegación", "Ondersteuning navigatie-apps",
              "Поддержка навигационных приложений", "导航应用支持", "Navigointisovellusten tuki",
              "Podpora navigačních aplikací", "Obsługa aplikacji nawigacyjnych");
VL_TEXT_TABLE(motionSensorSensitivity, "Motion Sensor Sensitivity", "Sensibilité du détecteur de mouvement",
              "Empfindlichkeit des Bewegungssensors", "Sensibilità sensore di movimento", "モーションセンサー感度",
              "모션 센서 감도", "Sensibilidad del sensor de movimiento", "Gevoeligheid bewegingssensor",
              "Чувствительность датчика движения", "运动传感器灵敏度", "Liiketunnistimen herkkyys",
              "Citlivost pohybového senzoru", "Czułość czujnika ruchu");
// Japanese, Korean, Russian and Finnish count persons (8人, 8인) where other languages count ways.
// Both forms express the same limit of eight, so a different number would have to be changed in
// words as well as in digits.
VL_TEXT_TABLE(eightWayIntercom, "Eight-way Intercom", "Intercom à huit", "Achtfach-Intercom", "Interfono a otto vie",
              "8人インターコム", "8인 인터컴", "Intercomunicador de ocho vías", "Achtvoudige intercom",
              "Интерком на восемь человек", "八方对讲", "Kahdeksan hengen sisäpuhelin", "Osmicestný interkom",
              "Interkom ośmiokierunkowy");
VL_TEXT_TABLE(hdSpeakerAccessory, "HD Speaker Accessory", "Accessoire haut-parleurs HD", "HD-Lautsprecherzubehör",
              "Accessorio altoparlanti HD", "HDスピーカーアクセサリー", "HD 스피커 액세서리",
              "Accesorio de altavoces HD", "HD-luidsprekeraccessoire", "Аксессуар HD-динамиков", "高清扬声器配件",
              "HD-kaiutinlisävaruste", "Příslušenství HD reproduktorů", "Akcesorium głośników HD");
VL_TEXT_TABLE(audioEqualizer, "Audio Equalizer", "Égaliseur audio", "Audio-Equalizer", "Equalizzatore audio",
              "オーディオイコライザー", "오디오 이퀄라이저", "Ecualizador de audio", "Audio-equalizer", "Эквалайзер",
              "音频均衡器", "Taajuuskorjain", "Ekvalizér zvuku", "Korektor dźwięku");
VL_TEXT_TABLE(speakers, "Speakers", "Haut-parleurs", "Lautsprecher", "Altoparlanti", "スピーカー", "스피커",
              "Altavoces", "Luidsprekers", "Динамики", "扬声器", "Kaiuttimet", "Reproduktory", "Głośniki");
// Without the trademark sign the name is not wholly fixed: Korean and Chinese translate the word
// Audio and keep only Velunde in Latin letters. In audioVelunde, which has the sign, the whole
// name stays untouched.
VL_TEXT_TABLE(audioVelundeVolumeManagement, "Audio Velunde Volume Management", "Gestion du volume Audio Velunde",
              "Audio-Velunde-Lautstärkeverwaltung", "Gestione volume Audio Velunde", "Audio Velunde音量管理",
              "오디오 Velunde 볼륨 관리", "Gestión del volumen Audio Velunde", "Volumebeheer Audio Velunde",
              "Управление громкостью Audio Velunde", "音频Velunde音量管理", "Audio Velunde -äänenvoimakkuuden hallinta",
              "Správa hlasitosti Audio Velunde", "Zarządzanie głośnością Audio Velunde");
VL_TEXT_TABLE(voiceCommand, "Voice Command", "Commande vocale", "Sprachbefehl", "Comando vocale", "音声コマンド",
              "음성 명령", "Comando de voz", "Spraakopdracht", "Голосовые команды", "语音命令", "Puhekomennot",
              "Hlasové příkazy", "Polecenia głosowe");
VL_TEXT_TABLE(whiteLedAlwaysOn, "White LED Always On", "LED blanche toujours allumée", "Weiße LED immer an",
              "LED bianco sempre acceso", "白色LED常時点灯", "흰색 LED 항상 켜기", "LED blanco siempre encendido",
              "Witte led altijd aan", "Белый светодиод всегда включён", "白色LED常亮", "Valkoinen LED aina päällä",
              "Bílá LED vždy zapnutá", "Biała dioda LED zawsze włączona");
VL_TEXT_TABLE(basicSpeakers, "Basic Speakers", "Haut-parleurs de base", "Standardlautsprecher", "Altoparlanti base",
              "標準スピーカー", "기본 스피커", "Altavoces básicos", "Standaardluidsprekers", "Базовые динамики",
              "基本扬声器", "Peruskaiuttimet", "Základní reproduktory", "Głośniki podstawowe");
// The model name is the same in all thirteen strings and only the word for speakers varies. That
// word is cut short in several languages, such as Spkrs, HP, Lautspr. and Altop., so it differs on
// purpose from the full forms in speakers and basicSpeakers.
VL_TEXT_TABLE(yqAudioJ6Speakers, "Y-Q Audio J6 Spkrs", "HP Y-Q Audio J6", "Y-Q Audio J6 Lautspr.",
              "Altop. Y-Q Audio J6", "Y-Q Audio J6スピーカー", "Y-Q Audio J6 스피커", "Altav. Y-Q Audio J6",
              "Y-Q Audio J6 luidspr.", "Динамики Y-Q Audio J6", "Y-Q Audio J6扬声器", "Y-Q Audio J6 -kaiuttimet",
              "Repro Y-Q Audio J6", "Głośniki Y-Q Audio J6");
VL_TEXT_TABLE(unitLanguage, "Unit Language", "Langue de l'appareil", "Gerätesprache", "Lingua del dispositivo",
              "本体の言語", "기기 언어", "Idioma de la unidad", "Taal van het apparaat", "Язык устройства", "设备语言",
              "Laitteen kieli", "Jazyk zařízení", "Język urządzenia");
VL_TEXT_TABLE(headsetLanguage, "Headset Language", "Langue du casque", "Headset-Sprache", "Lingua dell'auricolare",
              "ヘッドセットの言語", "헤드셋 언어", "Idioma del auricular", "Taal van de headset", "Язык гарнитуры",
              "耳机语言", "Kuulokkeen kieli", "Jazyk headsetu", "Język zestawu słuchawkowego");
// The phrase is written out whole for each language because the fixed name changes its place: last
// in English, first in French (Audio Concurra™ de l'intercom Bluetooth). Joining the texts of
// smaller tables in one order could not produce both.
VL_TEXT_TABLE(bluetoothIntercomAudioConcurra, "Bluetooth Intercom Audio Concurra™",
              "Audio Concurra™ de l'intercom Bluetooth", "Audio Concurra™ für Bluetooth-Intercom",
              "Audio Concurra™ interfono Bluetooth", "Bluetoothインターコム Audio Concurra™",
              "블루투스 인터컴 Audio Concurra™", "Audio Concurra™ del intercomunicador Bluetooth",
              "Audio Concurra™ voor Bluetooth-intercom", "Audio Concurra™ Bluetooth-интеркома",
              "蓝牙对讲 Audio Concurra™", "Bluetooth-sisäpuhelimen Audio Concurra™",
              "Audio Concurra™ pro interkom Bluetooth", "Audio Concurra™ interkomu Bluetooth");
VL_TEXT_TABLE(smartphoneConnection, "Smartphone Connection", "Connexion du smartphone", "Smartphone-Verbindung",
              "Connessione smartphone", "スマートフォン接続", "스마트폰 연결", "Conexión del smartphone",
              "Smartphoneverbinding", "Подключение смартфона", "智能手机连接", "Älypuhelinyhteys",
              "Připojení chytrého telefonu", "Połączenie ze smartfonem");
// English, French, Italian and Dutch share one spelling, and Japanese and Chinese share another
// (音量). Equal strings still fill their own places, and the language cannot be worked out from the
// text.
VL_TEXT_TABLE(volume, "Volume", "Volume", "Lautstärke", "Volume", "音量", "볼륨", "Volumen", "Volume", "Громкость",
              "音量", "Äänenvoimakkuus", "Hlasitost", "Głośność");
VL_TEXT_TABLE(microphoneSensitivity, "Microphone sensitivity", "Sensibilité du micro", "Mikrofonempfindlichkeit",
              "Sensibilità del microfono", "マイク感度", "마이크 감도", "Sensibilidad del micrófono",
              "Microfoongevoeligheid", "Чувствительность микрофона", "麦克风灵敏度", "Mikrofonin herkkyys",
              "Citlivost mikrofonu", "Czułość mikrofonu");
// Differs from audioConcurra only by the absent sign, which is easy to overlook when picking a
// table.
VL_TEXT_TABLE(audioConcurraPlain, "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra",
              "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra",
              "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra");
VL_TEXT_TABLE(smartNaviSystem, "Smart Navi System", "Système de navigation intelligent",
              "Intelligentes Navigationssystem", "Sistema di navigazione intelligente", "スマートナビシステム",
              "스마트 내비 시스템", "Sistema de navegación inteligente", "Slim navigatiesysteem",
              "Умная навигационная система", "智能导航系统", "Älykäs navigointijärjestelmä", "Chytrý navigační systém",
              "Inteligentny system nawigacji");
VL_TEXT_TABLE(autoOnOff, "Auto On-Off", "Marche/arrêt automatique", "Automatisch Ein/Aus",
              "Accensione/spegnimento automatici", "自動オン/オフ", "자동 켜기/끄기", "Encendido/apagado automático",
              "Automatisch aan/uit", "Автовключение/выключение", "自动开关机", "Automaattinen päälle/pois",
              "Automatické zapnutí/vypnutí", "Automatyczne włączanie/wyłączanie");
// The letters ESS stay in Latin script in each language, in this table and in the four that
// follow. Only the words around them are translated.
VL_TEXT_TABLE(essConfiguration, "ESS Configuration", "Configuration ESS", "ESS-Konfiguration", "Configurazione ESS",
              "ESS設定", "ESS 구성", "Configuración ESS", "ESS-configuratie", "Настройка ESS", "ESS配置",
              "ESS-asetukset", "Konfigurace ESS", "Konfiguracja ESS");
VL_TEXT_TABLE(essSensitivity, "ESS Sensitivity", "Sensibilité ESS", "ESS-Empfindlichkeit", "Sensibilità ESS", "ESS感度",
              "ESS 감도", "Sensibilidad ESS", "ESS-gevoeligheid", "Чувствительность ESS", "ESS灵敏度", "ESS-herkkyys",
              "Citlivost ESS", "Czułość ESS");
// The capitals are part of the literals, Cyrillic and accented letters included (СВЕТ ESS, SVĚTLO
// ESS). Nothing has to convert the case at run time, so a new wording must be typed in capitals
// too.
VL_TEXT_TABLE(essLight, "ESS LIGHT", "FEU ESS", "ESS-LICHT", "LUCE ESS", "ESSライト", "ESS 라이트", "LUZ ESS",
              "ESS-LICHT", "СВЕТ ESS", "ESS灯", "ESS-VALO", "SVĚTLO ESS", "ŚWIATŁO ESS");
// The plus sign has a space on both sides in every language, Japanese and Chinese included, and
// flashingLightEss follows the same pattern.
VL_TEXT_TABLE(headlightEss, "Headlight + ESS", "Phare + ESS", "Scheinwerfer + ESS", "Faro + ESS", "ヘッドライト + ESS",
              "헤드라이트 + ESS", "Faro + ESS", "Koplamp + ESS", "Фара + ESS", "前灯 + ESS", "Ajovalo + ESS",
              "Světlomet + ESS", "Reflektor + ESS");
VL_TEXT_TABLE(flashingLightEss, "Flashing light + ESS", "Feu clignotant + ESS", "Blinklicht + ESS",
              "Luce lampeggiante + ESS", "点滅ライト + ESS", "점멸등 + ESS", "Luz intermitente + ESS",
              "Knipperlicht + ESS", "Мигающий свет + ESS", "闪烁灯 + ESS", "Vilkkuva valo + ESS",
              "Blikající světlo + ESS", "Światło migające + ESS");
VL_TEXT_TABLE(disabledFunction, "Disabled function", "Fonction désactivée", "Funktion deaktiviert",
              "Funzione disattivata", "機能オフ", "기능 비활성화", "Función desactivada", "Functie uitgeschakeld",
              "Функция отключена", "功能已禁用", "Toiminto pois käytöstä", "Funkce vypnuta", "Funkcja wyłączona");
VL_TEXT_TABLE(audioVelunde, "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™",
              "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™",
              "Audio Velunde™", "Audio Velunde™", "Audio Velunde™");
// Names of the basic page's rows and of the settings the save and restore
// messages name (the settings of a persistent-store key).
VL_TEXT_TABLE(edrFull, "EDR (Enhanced Data Rate)", "EDR (Enhanced Data Rate)", "EDR (Enhanced Data Rate)",
              "EDR (Enhanced Data Rate)", "EDR (エンハンスト・データ・レート)", "EDR (향상된 데이터 전송률)",
              "EDR (velocidad mejorada)", "EDR (Enhanced Data Rate)", "EDR (повышенная скорость)", "EDR (增强数据速率)",
              "EDR (tehostettu tiedonsiirto)", "EDR (zvýšená přenosová rychlost)", "EDR (szybsza transmisja)");
// The short form beside edrFull, for places that show only the letters. It needs no translation
// but still gives a string for each of the thirteen languages, like any other table.
VL_TEXT_TABLE(edr, "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR");
// The letters come first in each language and the translated explanation follows in brackets, the
// same layout as edrFull. The letters thus stay recognisable whatever language is chosen.
VL_TEXT_TABLE(plc, "PLC (Packet Loss Concealment)", "PLC (masquage des pertes)", "PLC (Paketverlust-Verdeckung)",
              "PLC (perdita pacchetti)", "PLC (パケットロス補正)", "PLC (패킷 손실 보정)", "PLC (pérdida de paquetes)",
              "PLC (pakketverliesmaskering)", "PLC (маскировка потерь)", "PLC (丢包隐藏)", "PLC (pakettihäviön peitto)",
              "PLC (maskování ztráty paketů)", "PLC (maskowanie strat)");
VL_TEXT_TABLE(microphoneBoosting, "Microphone Boosting", "Amplification du micro", "Mikrofonverstärkung",
              "Amplificazione microfono", "マイクブースト", "마이크 증폭", "Amplificación del micrófono",
              "Microfoonversterking", "Усиление микрофона", "麦克风增强", "Mikrofonin vahvistus", "Zesílení mikrofonu",
              "Wzmocnienie mikrofonu");
// The Russian text adds that language's own abbreviation, АРУ, in brackets; no other language has
// an addition of this kind.
VL_TEXT_TABLE(autoGainControl, "Auto Gain Control", "Contrôle automatique du gain", "Automatische Verstärkung",
              "Guadagno automatico", "オートゲインコントロール", "자동 게인 제어", "Control automático de ganancia",
              "Automatische versterking", "Автоусиление (АРУ)", "自动增益控制", "Automaattinen vahvistus",
              "Automatické řízení zisku", "Automatyczne wzmocnienie");
// Radio means a two-way radio here, not a broadcast receiver, and several languages have a
// separate word for it: German Funk, Korean 무전기, Russian рация, Czech vysílačka. Taking the word
// from fmRadio instead would change the meaning.
VL_TEXT_TABLE(radioTransmitGain, "Radio Transmit Gain", "Gain d'émission radio", "Funk-Sendeverstärkung",
              "Guadagno di trasmissione radio", "無線送信ゲイン", "무전기 송신 게인",
              "Ganancia de transmisión de radio", "Zendversterking radio", "Усиление передачи рации", "无线电发射增益",
              "Radiolähetyksen vahvistus", "Zisk vysílání vysílačky", "Wzmocnienie nadawania radia");
VL_TEXT_TABLE(audioChannelTimeout, "Audio Channel Timeout", "Délai du canal audio", "Zeitlimit des Audiokanals",
              "Timeout canale audio", "オーディオチャンネルタイムアウト", "오디오 채널 시간 제한",
              "Espera del canal de audio", "Time-out audiokanaal", "Тайм-аут аудиоканала", "音频通道超时",
              "Äänikanavan aikakatkaisu", "Časový limit zvukového kanálu", "Limit czasu kanału audio");
// English uses the singular, while French, Italian, Russian, Finnish and Polish use the plural, as
// they do in fmRadioSetting and speedDialSetting. Keep the three alike, since nameOfKey can return
// each of them.
VL_TEXT_TABLE(deviceSetting, "Device Setting", "Paramètres de l'appareil", "Geräteeinstellung",
              "Impostazioni dispositivo", "デバイス設定", "장치 설정", "Configuración del dispositivo",
              "Apparaatinstelling", "Настройки устройства", "设备设置", "Laiteasetukset", "Nastavení zařízení",
              "Ustawienia urządzenia");
VL_TEXT_TABLE(fmRadioSetting, "FM Radio Setting", "Paramètres radio FM", "UKW-Radio-Einstellung",
              "Impostazioni radio FM", "FMラジオ設定", "FM 라디오 설정", "Configuración de radio FM",
              "FM-radio-instelling", "Настройки FM-радио", "FM 广播设置", "FM-radion asetukset", "Nastavení rádia FM",
              "Ustawienia radia FM");
// The speed-dial caption of the settings tabs and of the backup's rows; the
// page and its save messages use the same word.
VL_TEXT_TABLE(speedDial, "Speed Dial", "Appel Rapide", "Kurzwahl", "Chiamata Rapida", "Speedダイヤル", "스피드 다이얼",
              "Marcación Rápida", "Snelkeuze", "Быстрый Набор", "快速拨号", "Pikavalinta", "Rychlé vytáčení",
              "Szybkie wybieranie");
// Not speedDial with a word added: French has Appel Rapide there but d'appel rapide here, with
// another case and a preposition. Both tables therefore need the edit when the term changes.
// Japanese keeps Speed in Latin letters in both.
VL_TEXT_TABLE(speedDialSetting, "Speed Dial Setting", "Paramètres d'appel rapide", "Kurzwahl-Einstellung",
              "Impostazioni chiamata rapida", "Speedダイヤル設定", "스피드 다이얼 설정",
              "Configuración de marcación rápida", "Snelkeuze-instelling", "Настройки быстрого набора", "快速拨号设置",
              "Pikavalinnan asetukset", "Nastavení rychlého vytáčení", "Ustawienia szybkiego wybierania");
// The Chinese text equals that of eqOff (关闭), but other languages tell closing from switching off,
// as in French Fermer and Désactivé. The two tables cannot be merged.
VL_TEXT_TABLE(closeButton, "Close", "Fermer", "Schließen", "Chiudi", "閉じる", "닫기", "Cerrar", "Sluiten", "Закрыть",
              "关闭", "Sulje", "Zavřít", "Zamknij");
// The same noun recurs in voxIntercom, hdIntercom and eightWayIntercom: Interfono in Italian,
// Intercomunicador in Spanish, Sisäpuhelin in Finnish. A new term here would leave those three
// with the old one.
VL_TEXT_TABLE(intercom, "Intercom", "Intercom", "Intercom", "Interfono", "インターコム", "인터컴", "Intercomunicador",
              "Intercom", "Интерком", "对讲", "Sisäpuhelin", "Interkom", "Interkom");
VL_TEXT_TABLE(music, "Music", "Musique", "Musik", "Musica", "音楽", "음악", "Música", "Muziek", "Музыка", "音乐",
              "Musiikki", "Hudba", "Muzyka");
// The Polish form is masculine and so agrees with Korektor, the noun in audioEqualizer.
// disabledFunction has the feminine wyłączona, which shows why this text does not suit just any
// setting as its word for off.
VL_TEXT_TABLE(eqOff, "Off", "Désactivé", "Aus", "Disattivato", "オフ", "끄기", "Desactivado", "Uit", "Выкл.", "关闭",
              "Pois", "Vypnuto", "Wyłączony");
VL_TEXT_TABLE(eqBalance, "Balance", "Équilibré", "Ausgewogen", "Bilanciato", "バランス", "밸런스", "Equilibrado",
              "Gebalanceerd", "Баланс", "平衡", "Tasapainoinen", "Vyvážený", "Zrównoważony");
// The English text is the same as in eqBassBoostTZ, but all twelve translations differ. The choice
// between the two tables is therefore invisible in English and shows only in another language.
VL_TEXT_TABLE(eqBassBoost, "Bass Boost", "Basses renforcées", "Bassverstärkung", "Bassi potenziati", "低音強調",
              "저음 강조", "Refuerzo de graves", "Basversterking", "Усиление басов", "低音增强", "Bassokorostus",
              "Zesílení basů", "Wzmocnienie basów");
VL_TEXT_TABLE(eqMidBoost, "Mid Boost", "Médiums renforcés", "Mittenverstärkung", "Medi potenziati", "中音強調",
              "중음 강조", "Refuerzo de medios", "Middentonenversterking", "Усиление средних", "中音增强",
              "Keskialueen korostus", "Zesílení středů", "Wzmocnienie średnich tonów");
VL_TEXT_TABLE(eqTrebleBoost, "Treble Boost", "Aigus renforcés", "Höhenverstärkung", "Alti potenziati", "高音強調",
              "고음 강조", "Refuerzo de agudos", "Hogetonenversterking", "Усиление высоких", "高音增强",
              "Diskanttikorostus", "Zesílení výšek", "Wzmocnienie tonów wysokich");
// Not eqBalance with a word in front: the adjective agrees with the word for music, so French
// Équilibré becomes équilibrée and Polish Zrównoważony becomes zrównoważona. Russian avoids the
// agreement with a colon, here and in eqMusicEnhanced.
VL_TEXT_TABLE(eqMusicBalance, "Music Balance", "Musique équilibrée", "Musik ausgewogen", "Musica bilanciata",
              "ミュージックバランス", "음악 밸런스", "Música equilibrada", "Muziek gebalanceerd", "Музыка: баланс",
              "音乐平衡", "Musiikki tasapainoinen", "Hudba vyvážená", "Muzyka zrównoważona");
VL_TEXT_TABLE(eqMusicEnhanced, "Music Enhanced", "Musique enrichie", "Musik verstärkt", "Musica potenziata",
              "ミュージック強調", "음악 강화", "Música mejorada", "Muziek versterkt", "Музыка: усиление", "音乐增强",
              "Musiikki tehostettu", "Hudba zvýrazněná", "Muzyka wzmocniona");
// Chinese says 人声, the human voice in a recording, where hdVoice has 语音 for speech. Korean uses
// one word for both.
VL_TEXT_TABLE(eqVoice, "Voice", "Voix", "Sprache", "Voce", "ボイス", "음성", "Voz", "Spraak", "Голос", "人声", "Puhe",
              "Hlas", "Głos");
// The second set of wordings for the same English text. German, for example, has Bass-Boost here
// and Bassverstärkung in eqBassBoost. Do not fold the two together as duplicates on the strength
// of the English.
VL_TEXT_TABLE(eqBassBoostTZ, "Bass Boost", "Renfort des basses", "Bass-Boost", "Boost dei bassi", "ベースブースト",
              "베이스 부스트", "Potenciación de graves", "Basboost", "Бас-буст", "重低音", "Bassotehostus",
              "Posílení basů", "Podbicie basów");
// Pairs with eqTrebleBoost as the bass table does with its own twin: equal in English, different
// in the twelve translations. The middle range has no second table.
VL_TEXT_TABLE(eqTrebleBoostTZ, "Treble Boost", "Renfort des aigus", "Höhen-Boost", "Boost degli alti",
              "トレブルブースト", "트레블 부스트", "Potenciación de agudos", "Hogetonenboost", "Усиление верхов",
              "高音提升", "Diskanttitehostus", "Posílení výšek", "Podbicie wysokich tonów");

}  // namespace

// The extern declarations in the header give these constants external linkage. Without them, a
// const at namespace scope stays private to its file and users elsewhere fail to link. constinit
// makes the build fail if an initialiser is not a constant expression, so the tables are ready
// before any start-up code in another file reads them. The list keeps the order of the tables
// above, which helps to spot a missing line.
constinit const TextTable AudioBoost = audioBoost;
constinit const TextTable SmartVolumeControl = smartVolumeControl;
// The compiler does not check that the two names in a line belong together. Assigning voxIntercom
// here would build without complaint and show the wrong label.
constinit const TextTable VOXPhone = voxPhone;
constinit const TextTable VOXIntercom = voxIntercom;
constinit const TextTable AudioConcurra = audioConcurra;
constinit const TextTable AudioSourcePriority = audioSourcePriority;
constinit const TextTable HDVoice = hdVoice;
constinit const TextTable HDIntercom = hdIntercom;
constinit const TextTable VOXSensitivity = voxSensitivity;
constinit const TextTable VoicePrompt = voicePrompt;
constinit const TextTable FMStationGuide = fmStationGuide;
constinit const TextTable HighQualityA2DP = highQualityA2DP;
constinit const TextTable Sidetone = sidetone;
constinit const TextTable HushwellControl = hushwellControl;
constinit const TextTable FMRadio = fmRadio;
constinit const TextTable Channel = channel;
constinit const TextTable IntercomAudioVelundeSensitivity = intercomAudioVelundeSensitivity;
constinit const TextTable NavigationAppSupport = navigationAppSupport;
constinit const TextTable MotionSensorSensitivity = motionSensorSensitivity;
constinit const TextTable EightWayIntercom = eightWayIntercom;
constinit const TextTable HDSpeakerAccessory = hdSpeakerAccessory;
constinit const TextTable AudioEqualizer = audioEqualizer;
constinit const TextTable Speakers = speakers;
constinit const TextTable AudioVelundeVolumeManagement = audioVelundeVolumeManagement;
constinit const TextTable VoiceCommand = voiceCommand;
constinit const TextTable WhiteLEDAlwaysOn = whiteLedAlwaysOn;
constinit const TextTable BasicSpeakers = basicSpeakers;
constinit const TextTable YQAudioJ6Speakers = yqAudioJ6Speakers;
constinit const TextTable UnitLanguage = unitLanguage;
constinit const TextTable HeadsetLanguage = headsetLanguage;
constinit const TextTable BluetoothIntercomAudioConcurra = bluetoothIntercomAudioConcurra;
constinit const TextTable SmartphoneConnection = smartphoneConnection;
constinit const TextTable Volume = volume;
constinit const TextTable MicrophoneSensitivity = microphoneSensitivity;
constinit const TextTable AudioConcurraPlain = audioConcurraPlain;
constinit const TextTable SmartNaviSystem = smartNaviSystem;
constinit const TextTable AutoOnOff = autoOnOff;
constinit const TextTable ESSConfiguration = essConfiguration;
constinit const TextTable ESSSensitivity = essSensitivity;
constinit const TextTable ESSLight = essLight;
constinit const TextTable HeadlightESS = headlightEss;
constinit const TextTable FlashingLightESS = flashingLightEss;
constinit const TextTable DisabledFunction = disabledFunction;
constinit const TextTable AudioVelunde = audioVelunde;
constinit const TextTable EDRFull = edrFull;
constinit const TextTable EDR = edr;
constinit const TextTable PLC = plc;
constinit const TextTable MicrophoneBoosting = microphoneBoosting;
constinit const TextTable AutoGainControl = autoGainControl;
constinit const TextTable RadioTransmitGain = radioTransmitGain;
constinit const TextTable AudioChannelTimeout = audioChannelTimeout;
constinit const TextTable DeviceSetting = deviceSetting;
constinit const TextTable FMRadioSetting = fmRadioSetting;
constinit const TextTable SpeedDial = speedDial;
constinit const TextTable SpeedDialSetting = speedDialSetting;
// The one pair whose names differ by more than capital letters: the table is closeButton, the
// public name Close.
constinit const TextTable Close = closeButton;
constinit const TextTable Intercom = intercom;
constinit const TextTable Music = music;
constinit const TextTable EqOff = eqOff;
constinit const TextTable EqBalance = eqBalance;
constinit const TextTable EqBassBoost = eqBassBoost;
constinit const TextTable EqMidBoost = eqMidBoost;
constinit const TextTable EqTrebleBoost = eqTrebleBoost;
constinit const TextTable EqMusicBalance = eqMusicBalance;
constinit const TextTable EqMusicEnhanced = eqMusicEnhanced;
constinit const TextTable EqVoice = eqVoice;
constinit const TextTable EqBassBoostTZ = eqBassBoostTZ;
constinit const TextTable EqTrebleBoostTZ = eqTrebleBoostTZ;

// Looks the key up in a fixed switch and returns the address of a constant defined above. The
// caller does not own the result and must not free it; it stays valid for the whole run, so it may
// be kept. Test it for null before use, since most numbers have no name. Two keys with the same
// name give the same pointer. A key listed twice is a compile error.
const TextTable* nameOfKey(int key) {
    switch (key) {
    // Gives the short EDR, not EDRFull with its explanation in brackets.
    case 239: return &EDR;
    case 654: return &DeviceSetting;
    // Intercom has the lower key and Phone the next one, the reverse of the order in which the two
    // constants are defined. Do not number them from the list above.
    case 664: return &VOXIntercom;
    case 665: return &VOXPhone;
    case 671: return &FMRadioSetting;
    case 682: return &AudioChannelTimeout;
    case 684: return &RadioTransmitGain;
    // Three neighbouring keys share one name, so the first two labels fall through to the return
    // of the third. A message built from the name alone cannot tell which of the three was meant.
    // The range ends sharply: 8831 and 8835 both give null.
    case 8832:
    case 8833:
    case 8834: return &SpeedDialSetting;
    // Also catches the gaps between listed keys, such as 683, as well as zero and negative
    // numbers. No substitute text is made up, so the caller decides what to show for a key without
    // a name.
    default: return nullptr;
    }
}

}  // namespace vl::labels
