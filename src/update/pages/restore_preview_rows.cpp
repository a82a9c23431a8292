#include "update/pages/restore_preview_rows.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/texts/controller_texts.h"
#include "core/texts/text_macros.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

using Record = KUVOBluetoothDeviceData;
using R = RestoreValueRendering;

// ---- Row captions ------------------------------------------------------------
// Product feature names (Audio Concurra, Audio Velunde, Hushwell Control, Smart
// Navi System) are trade names and stay as they are in every language.
VL_TEXT_TABLE(kCapVOXPhone, "VOX Phone",
              "VOX téléphone", "VOX Telefon", "VOX telefono", "VOX 電話", "VOX 전화", "VOX teléfono", "VOX telefoon", "VOX телефон", "VOX 电话", "VOX puhelin", "VOX telefon", "VOX telefon");
VL_TEXT_TABLE(kCapVOXIntercom, "VOX Intercom",
              "VOX intercom", "VOX-Intercom", "VOX interfono", "VOX インターコム", "VOX 인터컴", "VOX intercomunicador", "VOX intercom", "VOX интерком", "VOX 对讲", "VOX sisäpuhelin", "VOX interkom", "VOX interkom");
VL_TEXT_TABLE(kCapVoicePrompt, "Voice Prompt",
              "Messages vocaux", "Sprachansagen", "Messaggi vocali", "音声ガイド", "음성 안내", "Indicaciones de voz", "Gesproken meldingen", "Голосовые подсказки", "语音提示", "Puheopastus", "Hlasové pokyny", "Komunikaty głosowe");
VL_TEXT_TABLE(kCapHighQualityA2dp, "High Quality A2DP",
              "A2DP haute qualité", "A2DP hohe Qualität", "A2DP alta qualità", "高音質 A2DP", "고음질 A2DP", "A2DP de alta calidad", "A2DP hoge kwaliteit", "A2DP высокого качества", "高品质 A2DP", "Korkealaatuinen A2DP", "A2DP ve vysoké kvalitě", "A2DP wysokiej jakości");
VL_TEXT_TABLE(kCapSidetone, "Sidetone",
              "Retour de voix", "Mithörton", "Sidetone", "サイドトーン", "사이드톤", "Tono lateral", "Meeluistertoon", "Самопрослушивание", "侧音", "Sivuääni", "Příposlech", "Podsłuch własnego głosu");
VL_TEXT_TABLE(kCapHushwellControlTm, "Hushwell Control™",
              "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™");
VL_TEXT_TABLE(kCapAudioBoost, "Audio Boost",
              "Amplification audio", "Audio-Verstärkung", "Amplificazione audio", "オーディオブースト", "오디오 부스트", "Refuerzo de audio", "Audioversterking", "Усиление звука", "音频增强", "Äänenvahvistus", "Zesílení zvuku", "Wzmocnienie dźwięku");
VL_TEXT_TABLE(kCapFMStationGuide, "FM Station Guide",
              "Guide des stations FM", "FM-Senderansage", "Guida stazioni FM", "FM 局ガイド", "FM 방송국 안내", "Guía de emisoras FM", "FM-zendergids", "Подсказка FM-станций", "FM 电台指南", "FM-asemaopas", "Průvodce stanicemi FM", "Przewodnik stacji FM");
VL_TEXT_TABLE(kCapHDIntercom, "HD Intercom",
              "Intercom HD", "HD-Intercom", "Interfono HD", "HD インターコム", "HD 인터컴", "Intercomunicador HD", "HD-intercom", "HD-интерком", "高清对讲", "HD-sisäpuhelin", "HD interkom", "Interkom HD");
VL_TEXT_TABLE(kCapHDVoice, "HD Voice",
              "Voix HD", "HD-Sprache", "Voce HD", "HD ボイス", "HD 음성", "Voz HD", "HD-spraak", "HD-голос", "高清语音", "HD-puhe", "HD hlas", "Głos HD");
VL_TEXT_TABLE(kCapAudioConcurraTm, "Audio Concurra™",
              "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™");
VL_TEXT_TABLE(kCapAudioConcurra, "Audio Concurra",
              "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra", "Audio Concurra");
VL_TEXT_TABLE(kCapAudioVelundeTm, "Audio Velunde™",
              "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™", "Audio Velunde™");
VL_TEXT_TABLE(kCapAudioSourcePriority, "Audio Source Priority",
              "Priorité de la source audio", "Priorität der Audioquelle", "Priorità sorgente audio", "オーディオソースの優先", "오디오 소스 우선순위", "Prioridad de fuente de audio", "Prioriteit audiobron", "Приоритет источника звука", "音源优先级", "Äänilähteen etusija", "Priorita zdroje zvuku", "Priorytet źródła dźwięku");
VL_TEXT_TABLE(kCapSmartNaviSystem, "Smart Navi System",
              "Smart Navi System", "Smart Navi System", "Smart Navi System", "Smart Navi System", "Smart Navi System", "Smart Navi System", "Smart Navi System", "Smart Navi System", "Smart Navi System", "Smart Navi System", "Smart Navi System", "Smart Navi System");
VL_TEXT_TABLE(kCapAutoOnOff, "Auto On-Off",
              "Marche-arrêt automatique", "Automatisch Ein/Aus", "Accensione-spegnimento automatico", "自動オン/オフ", "자동 켜짐/꺼짐", "Encendido/apagado automático", "Automatisch aan/uit", "Автовключение/выключение", "自动开关机", "Automaattinen päälle/pois", "Automatické zapnutí/vypnutí", "Automatyczne wł./wył.");
VL_TEXT_TABLE(kCapAutoStartRecording, "Auto Start Recording",
              "Enregistrement automatique", "Automatischer Aufnahmestart", "Avvio automatico registrazione", "自動録画開始", "자동 녹화 시작", "Inicio automático de grabación", "Automatisch opnemen", "Автозапуск записи", "自动开始录制", "Automaattinen tallennuksen aloitus", "Automatické spuštění nahrávání", "Automatyczny start nagrywania");
VL_TEXT_TABLE(kCapMotionSensorSensitivity, "Motion Sensor Sensitivity",
              "Sensibilité du capteur de mouvement", "Empfindlichkeit des Bewegungssensors", "Sensibilità sensore di movimento", "モーションセンサー感度", "모션 센서 감도", "Sensibilidad del sensor de movimiento", "Gevoeligheid bewegingssensor", "Чувствительность датчика движения", "运动传感器灵敏度", "Liiketunnistimen herkkyys", "Citlivost pohybového senzoru", "Czułość czujnika ruchu");
VL_TEXT_TABLE(kCapIntercomAudioVelundeSensi, "Intercom-audio Velunde Sensi...",
              "Sensibilité Velunde intercom-audio...", "Empfindlichkeit Velunde Intercom-Audio...", "Sensibilità Velunde interfono-audio...", "インターコム-オーディオ Velunde 感度...", "인터컴-오디오 Velunde 감도...", "Sensibilidad Velunde intercom-audio...", "Gevoeligheid Velunde intercom-audio...", "Чувствительность Velunde интерком-аудио...", "对讲-音频 Velunde 灵敏度...", "Sisäpuhelin-ääni Velunde -herkkyys...", "Citlivost Velunde interkom-audio...", "Czułość Velunde interkom-audio...");
VL_TEXT_TABLE(kCapNavigationAppSupport, "Navigation App Support",
              "Prise en charge des applis de navigation", "Unterstützung von Navigations-Apps", "Supporto app di navigazione", "ナビアプリ対応", "내비게이션 앱 지원", "Compatibilidad con apps de navegación", "Ondersteuning navigatie-apps", "Поддержка навигационных приложений", "导航应用支持", "Navigointisovellusten tuki", "Podpora navigačních aplikací", "Obsługa aplikacji nawigacyjnych");
VL_TEXT_TABLE(kCapAudioVelundeVolumeManagement, "Audio Velunde Volume Management",
              "Gestion du volume Audio Velunde", "Lautstärkeregelung Audio Velunde", "Gestione volume Audio Velunde", "Audio Velunde 音量管理", "Audio Velunde 볼륨 관리", "Gestión de volumen Audio Velunde", "Volumebeheer Audio Velunde", "Управление громкостью Audio Velunde", "Audio Velunde 音量管理", "Audio Velunde -äänenvoimakkuuden hallinta", "Správa hlasitosti Audio Velunde", "Zarządzanie głośnością Audio Velunde");
VL_TEXT_TABLE(kCapSmartVolumeControl, "Smart Volume Control",
              "Contrôle intelligent du volume", "Intelligente Lautstärkeregelung", "Controllo intelligente del volume", "スマート音量調整", "스마트 볼륨 조절", "Control de volumen inteligente", "Slimme volumeregeling", "Умная регулировка громкости", "智能音量控制", "Älykäs äänenvoimakkuuden säätö", "Chytré ovládání hlasitosti", "Inteligentna regulacja głośności");
VL_TEXT_TABLE(kCapEightWayIntercom, "Eight-way Intercom",
              "Intercom à huit", "Acht-Wege-Intercom", "Interfono a otto", "8人インターコム", "8인 인터컴", "Intercomunicador de ocho vías", "Achtweg-intercom", "Интерком на восемь участников", "八方对讲", "Kahdeksan hengen sisäpuhelin", "Osmicový interkom", "Interkom ośmiokierunkowy");
VL_TEXT_TABLE(kCapWhiteLEDAlwaysOn, "White LED Always On",
              "LED blanche toujours allumée", "Weiße LED immer an", "LED bianco sempre acceso", "白色 LED 常時点灯", "흰색 LED 항상 켜짐", "LED blanco siempre encendido", "Witte led altijd aan", "Белый светодиод всегда включён", "白色 LED 常亮", "Valkoinen LED aina päällä", "Bílá LED stále svítí", "Biała dioda LED zawsze włączona");
VL_TEXT_TABLE(kCapVoiceCommand, "Voice Command",
              "Commande vocale", "Sprachbefehl", "Comando vocale", "音声コマンド", "음성 명령", "Comando de voz", "Spraakopdracht", "Голосовая команда", "语音命令", "Äänikomento", "Hlasový příkaz", "Polecenia głosowe");
VL_TEXT_TABLE(kCapBluetoothIntercomAudioConcurraTm, "Bluetooth Intercom Audio Concurra™",
              "Audio Concurra™ intercom Bluetooth", "Bluetooth-Intercom Audio Concurra™", "Audio Concurra™ interfono Bluetooth", "Bluetooth インターコム Audio Concurra™", "블루투스 인터컴 Audio Concurra™", "Audio Concurra™ del intercomunicador Bluetooth", "Bluetooth-intercom Audio Concurra™", "Audio Concurra™ для Bluetooth-интеркома", "蓝牙对讲 Audio Concurra™", "Bluetooth-sisäpuhelimen Audio Concurra™", "Audio Concurra™ Bluetooth interkomu", "Audio Concurra™ interkomu Bluetooth");
VL_TEXT_TABLE(kCapVoiceAssistant, "Voice Assistant",
              "Assistant vocal", "Sprachassistent", "Assistente vocale", "音声アシスタント", "음성 비서", "Asistente de voz", "Spraakassistent", "Голосовой помощник", "语音助手", "Ääniavustaja", "Hlasový asistent", "Asystent głosowy");
VL_TEXT_TABLE(kCapGuestMode, "Guest Mode",
              "Mode invité", "Gastmodus", "Modalità ospite", "ゲストモード", "게스트 모드", "Modo invitado", "Gastmodus", "Гостевой режим", "访客模式", "Vierastila", "Režim hosta", "Tryb gościa");
VL_TEXT_TABLE(kCapVOXSensitivity, "VOX Sensitivity",
              "Sensibilité VOX", "VOX-Empfindlichkeit", "Sensibilità VOX", "VOX 感度", "VOX 감도", "Sensibilidad VOX", "VOX-gevoeligheid", "Чувствительность VOX", "VOX 灵敏度", "VOX-herkkyys", "Citlivost VOX", "Czułość VOX");
VL_TEXT_TABLE(kCapHDSpeakerAccessory, "HD Speaker Accessory",
              "Accessoire haut-parleur HD", "HD-Lautsprecherzubehör", "Accessorio altoparlante HD", "HD スピーカーアクセサリー", "HD 스피커 액세서리", "Accesorio de altavoz HD", "HD-luidsprekeraccessoire", "HD-динамик (аксессуар)", "高清扬声器配件", "HD-kaiutinlisävaruste", "Příslušenství HD reproduktoru", "Akcesorium głośnika HD");
VL_TEXT_TABLE(kCapUnitLanguage, "Unit Language",
              "Langue de l'appareil", "Gerätesprache", "Lingua dell'unità", "本体の言語", "기기 언어", "Idioma de la unidad", "Taal van het apparaat", "Язык устройства", "设备语言", "Laitteen kieli", "Jazyk jednotky", "Język urządzenia");
VL_TEXT_TABLE(kCapHeadsetLanguage, "Headset Language",
              "Langue du casque", "Headset-Sprache", "Lingua dell'auricolare", "ヘッドセットの言語", "헤드셋 언어", "Idioma del auricular", "Taal van de headset", "Язык гарнитуры", "耳机语言", "Kuulokkeen kieli", "Jazyk náhlavní soupravy", "Język zestawu słuchawkowego");
VL_TEXT_TABLE(kCapAudioEqualizer, "Audio Equalizer",
              "Égaliseur audio", "Audio-Equalizer", "Equalizzatore audio", "オーディオイコライザー", "오디오 이퀄라이저", "Ecualizador de audio", "Audio-equalizer", "Эквалайзер", "音频均衡器", "Taajuuskorjain", "Ekvalizér zvuku", "Korektor dźwięku");
VL_TEXT_TABLE(kCapAdvancedFeatures, "Advanced features",
              "Fonctions avancées", "Erweiterte Funktionen", "Funzioni avanzate", "高度な機能", "고급 기능", "Funciones avanzadas", "Geavanceerde functies", "Расширенные функции", "高级功能", "Lisäominaisuudet", "Pokročilé funkce", "Funkcje zaawansowane");
VL_TEXT_TABLE(kCapChannel, "Channel",
              "Canal", "Kanal", "Canale", "チャンネル", "채널", "Canal", "Kanaal", "Канал", "频道", "Kanava", "Kanál", "Kanał");
VL_TEXT_TABLE(kCapVolume, "Volume",
              "Volume", "Lautstärke", "Volume", "音量", "볼륨", "Volumen", "Volume", "Громкость", "音量", "Äänenvoimakkuus", "Hlasitost", "Głośność");
VL_TEXT_TABLE(kCapChannelSetting, "Channel Setting",
              "Réglage du canal", "Kanaleinstellung", "Impostazione canale", "チャンネル設定", "채널 설정", "Ajuste de canal", "Kanaalinstelling", "Настройка канала", "频道设置", "Kanava-asetus", "Nastavení kanálu", "Ustawienie kanału");
VL_TEXT_TABLE(kCapChannelSelect, "Channel Select",
              "Sélection du canal", "Kanalauswahl", "Selezione canale", "チャンネル選択", "채널 선택", "Selección de canal", "Kanaalkeuze", "Выбор канала", "频道选择", "Kanavan valinta", "Výběr kanálu", "Wybór kanału");
// A name of the remote unit's push-to-talk; the same word in every language.
constexpr ::vl::TextTable kCapRemoteUiRtt{"Remote UI RTT", 1, {}};
VL_TEXT_TABLE(kCapFMRadio, "FM Radio",
              "Radio FM", "UKW-Radio", "Radio FM", "FM ラジオ", "FM 라디오", "Radio FM", "FM-radio", "FM-радио", "FM 收音机", "FM-radio", "Rádio FM", "Radio FM");
VL_TEXT_TABLE(kCapSmartphoneConnection, "Smartphone Connection",
              "Connexion smartphone", "Smartphone-Verbindung", "Connessione smartphone", "スマートフォン接続", "스마트폰 연결", "Conexión del smartphone", "Smartphoneverbinding", "Подключение смартфона", "智能手机连接", "Älypuhelinyhteys", "Připojení smartphonu", "Połączenie ze smartfonem");
VL_TEXT_TABLE(kCapESSConfiguration, "ESS Configuration",
              "Configuration ESS", "ESS-Konfiguration", "Configurazione ESS", "ESS 設定", "ESS 구성", "Configuración ESS", "ESS-configuratie", "Настройка ESS", "ESS 配置", "ESS-määritys", "Konfigurace ESS", "Konfiguracja ESS");
VL_TEXT_TABLE(kCapESSSensitivity, "ESS Sensitivity",
              "Sensibilité ESS", "ESS-Empfindlichkeit", "Sensibilità ESS", "ESS 感度", "ESS 감도", "Sensibilidad ESS", "ESS-gevoeligheid", "Чувствительность ESS", "ESS 灵敏度", "ESS-herkkyys", "Citlivost ESS", "Czułość ESS");
VL_TEXT_TABLE(kCapPhotoMode, "Photo Mode",
              "Mode photo", "Fotomodus", "Modalità foto", "写真モード", "사진 모드", "Modo foto", "Fotomodus", "Режим фото", "拍照模式", "Valokuvatila", "Režim fotografie", "Tryb zdjęć");
VL_TEXT_TABLE(kCapVideoMode, "Video Mode",
              "Mode vidéo", "Videomodus", "Modalità video", "ビデオモード", "비디오 모드", "Modo vídeo", "Videomodus", "Режим видео", "视频模式", "Videotila", "Režim videa", "Tryb wideo");
VL_TEXT_TABLE(kCapVideoResolution, "Video Resolution",
              "Résolution vidéo", "Videoauflösung", "Risoluzione video", "ビデオ解像度", "비디오 해상도", "Resolución de vídeo", "Videoresolutie", "Разрешение видео", "视频分辨率", "Videon tarkkuus", "Rozlišení videa", "Rozdzielczość wideo");
VL_TEXT_TABLE(kCapTimelapseInterval, "Timelapse Interval",
              "Intervalle du timelapse", "Zeitraffer-Intervall", "Intervallo timelapse", "タイムラプス間隔", "타임랩스 간격", "Intervalo de timelapse", "Timelapse-interval", "Интервал таймлапса", "延时摄影间隔", "Aikavälikuvauksen väli", "Interval časosběru", "Interwał timelapse");
VL_TEXT_TABLE(kCapVideoTaggingInterval, "Video Tagging Interval",
              "Intervalle de marquage vidéo", "Intervall der Videomarkierung", "Intervallo di tagging video", "ビデオタグ付け間隔", "비디오 태그 간격", "Intervalo de marcado de vídeo", "Interval videomarkering", "Интервал меток видео", "视频标记间隔", "Videon merkintäväli", "Interval značkování videa", "Interwał oznaczania wideo");
VL_TEXT_TABLE(kCapLoopRecordingMode, "Loop Recording Mode",
              "Mode d'enregistrement en boucle", "Loop-Aufnahmemodus", "Modalità registrazione in loop", "ループ録画モード", "루프 녹화 모드", "Modo de grabación en bucle", "Lusopnamemodus", "Режим циклической записи", "循环录制模式", "Silmukkatallennustila", "Režim smyčkového nahrávání", "Tryb nagrywania w pętli");
VL_TEXT_TABLE(kCapVideoMicrophoneGain, "Video Microphone Gain",
              "Gain du micro vidéo", "Mikrofonverstärkung Video", "Guadagno microfono video", "ビデオマイクゲイン", "비디오 마이크 게인", "Ganancia del micrófono de vídeo", "Microfoonversterking video", "Усиление микрофона видео", "视频麦克风增益", "Videon mikrofonin vahvistus", "Zesílení mikrofonu videa", "Wzmocnienie mikrofonu wideo");
VL_TEXT_TABLE(kCapDateCaption, "Date Caption",
              "Incrustation de la date", "Datumseinblendung", "Didascalia data", "日付表示", "날짜 표시", "Rótulo de fecha", "Datumweergave", "Отметка даты", "日期水印", "Päivämäärämerkintä", "Popisek data", "Znacznik daty");
VL_TEXT_TABLE(kCapSpeakerSoundRecording, "Speaker Sound Recording",
              "Enregistrement du son du haut-parleur", "Aufnahme des Lautsprechertons", "Registrazione audio altoparlante", "スピーカー音声の録音", "스피커 소리 녹음", "Grabación del sonido del altavoz", "Opname luidsprekergeluid", "Запись звука динамика", "扬声器声音录制", "Kaiuttimen äänen tallennus", "Nahrávání zvuku reproduktoru", "Nagrywanie dźwięku głośnika");
VL_TEXT_TABLE(kCapSubMusic, "▶ Music",
              "▶ Musique", "▶ Musik", "▶ Musica", "▶ 音楽", "▶ 음악", "▶ Música", "▶ Muziek", "▶ Музыка", "▶ 音乐", "▶ Musiikki", "▶ Hudba", "▶ Muzyka");
VL_TEXT_TABLE(kCapSubFMRadio, "▶ FM Radio",
              "▶ Radio FM", "▶ UKW-Radio", "▶ Radio FM", "▶ FM ラジオ", "▶ FM 라디오", "▶ Radio FM", "▶ FM-radio", "▶ FM-радио", "▶ FM 收音机", "▶ FM-radio", "▶ Rádio FM", "▶ Radio FM");
VL_TEXT_TABLE(kCapSubIntercom, "▶ Intercom",
              "▶ Intercom", "▶ Intercom", "▶ Interfono", "▶ インターコム", "▶ 인터컴", "▶ Intercomunicador", "▶ Intercom", "▶ Интерком", "▶ 对讲", "▶ Sisäpuhelin", "▶ Interkom", "▶ Interkom");
VL_TEXT_TABLE(kCapSubPhone, "▶ Phone",
              "▶ Téléphone", "▶ Telefon", "▶ Telefono", "▶ 電話", "▶ 전화", "▶ Teléfono", "▶ Telefoon", "▶ Телефон", "▶ 电话", "▶ Puhelin", "▶ Telefon", "▶ Telefon");
VL_TEXT_TABLE(kCapAutoCameraSleep, "Auto Camera Sleep",
              "Veille automatique de la caméra", "Automatischer Kamera-Ruhemodus", "Sospensione automatica fotocamera", "カメラ自動スリープ", "카메라 자동 절전", "Suspensión automática de la cámara", "Automatische slaapstand camera", "Автоматический сон камеры", "相机自动休眠", "Kameran automaattinen lepotila", "Automatický režim spánku kamery", "Automatyczne usypianie kamery");
VL_TEXT_TABLE(kCapAutoOFF, "AUTO OFF",
              "ARRÊT AUTO", "AUTO-AUS", "SPEGNIMENTO AUTOMATICO", "自動オフ", "자동 꺼짐", "APAGADO AUTOMÁTICO", "AUTOMATISCH UIT", "АВТООТКЛЮЧЕНИЕ", "自动关机", "AUTOMAATTINEN SAMMUTUS", "AUTOMATICKÉ VYPNUTÍ", "AUTOMATYCZNE WYŁĄCZANIE");
VL_TEXT_TABLE(kCapSimpleMode, "Simple Mode",
              "Mode simple", "Einfacher Modus", "Modalità semplice", "シンプルモード", "심플 모드", "Modo simple", "Eenvoudige modus", "Простой режим", "简易模式", "Yksinkertainen tila", "Jednoduchý režim", "Tryb prosty");

// ---- Value texts -------------------------------------------------------------
VL_TEXT_TABLE(kValMusic, "Music",
              "Musique", "Musik", "Musica", "音楽", "음악", "Música", "Muziek", "Музыка", "音乐", "Musiikki", "Hudba", "Muzyka");
VL_TEXT_TABLE(kValIntercom, "Intercom",
              "Intercom", "Intercom", "Interfono", "インターコム", "인터컴", "Intercomunicador", "Intercom", "Интерком", "对讲", "Sisäpuhelin", "Interkom", "Interkom");
VL_TEXT_TABLE(kValOff, "Off",
              "Désactivé", "Aus", "Disattivato", "オフ", "끔", "Desactivado", "Uit", "Выкл.", "关闭", "Pois", "Vypnuto", "Wyłączony");
VL_TEXT_TABLE(kValBalance, "Balance",
              "Équilibré", "Ausgewogen", "Bilanciato", "バランス", "밸런스", "Equilibrado", "Gebalanceerd", "Баланс", "平衡", "Tasapainoinen", "Vyvážený", "Zrównoważony");
VL_TEXT_TABLE(kValBassBoost, "Bass Boost",
              "Renforcement des basses", "Bassverstärkung", "Potenziamento bassi", "低音強調", "저음 강화", "Realce de graves", "Basversterking", "Усиление басов", "低音增强", "Bassokorostus", "Zesílení basů", "Wzmocnienie basów");
VL_TEXT_TABLE(kValMidBoost, "Mid Boost",
              "Renforcement des médiums", "Mittenverstärkung", "Potenziamento medi", "中音強調", "중음 강화", "Realce de medios", "Middenversterking", "Усиление средних частот", "中音增强", "Keskiäänikorostus", "Zesílení středů", "Wzmocnienie średnich tonów");
VL_TEXT_TABLE(kValTrebleBoost, "Treble Boost",
              "Renforcement des aigus", "Höhenverstärkung", "Potenziamento alti", "高音強調", "고음 강화", "Realce de agudos", "Hogetonenversterking", "Усиление высоких частот", "高音增强", "Diskanttikorostus", "Zesílení výšek", "Wzmocnienie sopranów");
VL_TEXT_TABLE(kValMusicBalance, "Music Balance",
              "Musique équilibrée", "Musik ausgewogen", "Musica bilanciata", "音楽バランス", "음악 밸런스", "Música equilibrada", "Muziek gebalanceerd", "Музыка: баланс", "音乐平衡", "Musiikki tasapainoinen", "Hudba vyvážená", "Muzyka zrównoważona");
VL_TEXT_TABLE(kValMusicEnhanced, "Music Enhanced",
              "Musique améliorée", "Musik verbessert", "Musica migliorata", "音楽強調", "음악 강화", "Música mejorada", "Muziek verbeterd", "Музыка: улучшенная", "音乐增强", "Musiikki parannettu", "Hudba vylepšená", "Muzyka wzbogacona");
VL_TEXT_TABLE(kValVoice, "Voice",
              "Voix", "Sprache", "Voce", "音声", "음성", "Voz", "Spraak", "Голос", "人声", "Puhe", "Hlas", "Głos");
VL_TEXT_TABLE(kValESSLight, "ESS LIGHT",
              "ÉCLAIRAGE ESS", "ESS-LICHT", "LUCE ESS", "ESS ライト", "ESS 라이트", "LUZ ESS", "ESS-LICHT", "СВЕТ ESS", "ESS 灯", "ESS-VALO", "SVĚTLO ESS", "ŚWIATŁO ESS");
VL_TEXT_TABLE(kValHeadlightPlusESS, "Headlight + ESS",
              "Phare + ESS", "Scheinwerfer + ESS", "Faro + ESS", "ヘッドライト + ESS", "헤드라이트 + ESS", "Faro + ESS", "Koplamp + ESS", "Фара + ESS", "前灯 + ESS", "Ajovalo + ESS", "Světlomet + ESS", "Reflektor + ESS");
VL_TEXT_TABLE(kValFlashingLightPlusESS, "Flashing light + ESS",
              "Feu clignotant + ESS", "Blinklicht + ESS", "Luce lampeggiante + ESS", "点滅ライト + ESS", "점멸등 + ESS", "Luz intermitente + ESS", "Knipperlicht + ESS", "Мигающий свет + ESS", "闪烁灯 + ESS", "Vilkkuva valo + ESS", "Blikající světlo + ESS", "Światło migające + ESS");
VL_TEXT_TABLE(kValDisabledFunction, "Disabled function",
              "Fonction désactivée", "Funktion deaktiviert", "Funzione disattivata", "機能無効", "기능 사용 안 함", "Función desactivada", "Functie uitgeschakeld", "Функция отключена", "功能已禁用", "Toiminto pois käytöstä", "Funkce vypnuta", "Funkcja wyłączona");
VL_TEXT_TABLE(kValSingleShot, "Single Shot",
              "Photo unique", "Einzelaufnahme", "Scatto singolo", "単写", "단일 촬영", "Disparo único", "Enkele opname", "Одиночный снимок", "单拍", "Yksittäiskuva", "Jeden snímek", "Pojedyncze zdjęcie");
VL_TEXT_TABLE(kValBurstShot, "Burst Shot",
              "Rafale", "Serienaufnahme", "Scatto a raffica", "連写", "연속 촬영", "Ráfaga", "Serieopname", "Серийная съёмка", "连拍", "Sarjakuvaus", "Sériové snímání", "Zdjęcia seryjne");
VL_TEXT_TABLE(kValVideoMode, "Video Mode",
              "Mode vidéo", "Videomodus", "Modalità video", "ビデオモード", "비디오 모드", "Modo vídeo", "Videomodus", "Режим видео", "视频模式", "Videotila", "Režim videa", "Tryb wideo");
VL_TEXT_TABLE(kValTimelapseMode, "Timelapse Mode",
              "Mode timelapse", "Zeitraffermodus", "Modalità timelapse", "タイムラプスモード", "타임랩스 모드", "Modo timelapse", "Timelapsemodus", "Режим таймлапса", "延时摄影模式", "Aikavälikuvaustila", "Režim časosběru", "Tryb timelapse");
VL_TEXT_TABLE(kVal1080p30fps, "1080p/30fps",
              "1080p/30 i/s", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30 кадр/с", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps");
VL_TEXT_TABLE(kVal720p60fps, "720p/60fps",
              "720p/60 i/s", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60 кадр/с", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps");
VL_TEXT_TABLE(kVal720p30fps, "720p/30fps",
              "720p/30 i/s", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30 кадр/с", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps");
VL_TEXT_TABLE(kVal1Sec, "1 sec",
              "1 s", "1 Sek.", "1 sec", "1 秒", "1초", "1 s", "1 sec", "1 с", "1 秒", "1 s", "1 s", "1 s");
VL_TEXT_TABLE(kVal10Secs, "10 secs",
              "10 s", "10 Sek.", "10 sec", "10 秒", "10초", "10 s", "10 sec", "10 с", "10 秒", "10 s", "10 s", "10 s");
VL_TEXT_TABLE(kVal1Min, "1 min",
              "1 min", "1 Min.", "1 min", "1 分", "1분", "1 min", "1 min", "1 мин", "1 分钟", "1 min", "1 min", "1 min");
VL_TEXT_TABLE(kVal3Mins, "3 mins",
              "3 min", "3 Min.", "3 min", "3 分", "3분", "3 min", "3 min", "3 мин", "3 分钟", "3 min", "3 min", "3 min");
VL_TEXT_TABLE(kVal5Mins, "5 mins",
              "5 min", "5 Min.", "5 min", "5 分", "5분", "5 min", "5 min", "5 мин", "5 分钟", "5 min", "5 min", "5 min");

// A value the restore does not write: the headset keeps its own setting.
VL_TEXT_TABLE(kValKept, "Kept as on the headset",
              "Conservé comme sur le casque", "Bleibt wie im Headset", "Resta come sull'auricolare", "ヘッドセットの設定のまま", "헤드셋 설정 유지", "Queda como en el auricular", "Blijft zoals op de headset", "Остаётся как на гарнитуре", "保持耳机上的设置", "Pysyy kuten kuulokkeessa", "Zůstává jako v soupravě", "Zostaje jak w zestawie");

// ---- Headset languages and channels ----------------------------------------------
// Rows by interface language (0 to 12); columns by headset language entry.
constexpr std::array<std::array<std::string_view, kHeadsetLanguageCount>, 13> kHeadsetLanguageNames = {{
    {"English", "French", "Spanish", "Italian", "German", "Dutch", "Russian", "Chinese", "Korean", "Japanese", "Finnish", "Czech", "Brazilian Portuguese", "Danish", "Norwegian", "Swedish", "Polish", "Turkish", "Hungarian", "European Portuguese", "Hebrew", "Greek", "Slovene", "Hindi"},
    {"Anglais", "Français", "Espagnol", "Italien", "Allemand", "Néerlandais", "Russe", "Chinois", "Coréen", "Japonais", "Finnois", "Tchèque", "Portugais brésilien", "Danois", "Norvégien", "Suédois", "Polonais", "Turc", "Hongrois", "Portugais européen", "Hébreu", "Grec", "Slovène", "Hindi"},
    {"Englisch", "Französisch", "Spanisch", "Italienisch", "Deutsch", "Niederländisch", "Russisch", "Chinesisch", "Koreanisch", "Japanisch", "Finnisch", "Tschechisch", "Brasilianisches Portugiesisch", "Dänisch", "Norwegisch", "Schwedisch", "Polnisch", "Türkisch", "Ungarisch", "Europäisches Portugiesisch", "Hebräisch", "Griechisch", "Slowenisch", "Hindi"},
    {"Inglese", "Francese", "Spagnolo", "Italiano", "Tedesco", "Olandese", "Russo", "Cinese", "Coreano", "Giapponese", "Finlandese", "Ceco", "Portoghese brasiliano", "Danese", "Norvegese", "Svedese", "Polacco", "Turco", "Ungherese", "Portoghese europeo", "Ebraico", "Greco", "Sloveno", "Hindi"},
    {"英語", "フランス語", "スペイン語", "イタリア語", "ドイツ語", "オランダ語", "ロシア語", "中国語", "韓国語", "日本語", "フィンランド語", "チェコ語", "ブラジルポルトガル語", "デンマーク語", "ノルウェー語", "スウェーデン語", "ポーランド語", "トルコ語", "ハンガリー語", "ヨーロッパポルトガル語", "ヘブライ語", "ギリシャ語", "スロベニア語", "ヒンディー語"},
    {"영어", "프랑스어", "스페인어", "이탈리아어", "독일어", "네덜란드어", "러시아어", "중국어", "한국어", "일본어", "핀란드어", "체코어", "브라질 포르투갈어", "덴마크어", "노르웨이어", "스웨덴어", "폴란드어", "터키어", "헝가리어", "유럽 포르투갈어", "히브리어", "그리스어", "슬로베니아어", "힌디어"},
    {"Inglés", "Francés", "Español", "Italiano", "Alemán", "Neerlandés", "Ruso", "Chino", "Coreano", "Japonés", "Finés", "Checo", "Portugués de Brasil", "Danés", "Noruego", "Sueco", "Polaco", "Turco", "Húngaro", "Portugués europeo", "Hebreo", "Griego", "Esloveno", "Hindi"},
    {"Engels", "Frans", "Spaans", "Italiaans", "Duits", "Nederlands", "Russisch", "Chinees", "Koreaans", "Japans", "Fins", "Tsjechisch", "Braziliaans Portugees", "Deens", "Noors", "Zweeds", "Pools", "Turks", "Hongaars", "Europees Portugees", "Hebreeuws", "Grieks", "Sloveens", "Hindi"},
    {"Английский", "Французский", "Испанский", "Итальянский", "Немецкий", "Нидерландский", "Русский", "Китайский", "Корейский", "Японский", "Финский", "Чешский", "Бразильский португальский", "Датский", "Норвежский", "Шведский", "Польский", "Турецкий", "Венгерский", "Европейский португальский", "Иврит", "Греческий", "Словенский", "Хинди"},
    {"英语", "法语", "西班牙语", "意大利语", "德语", "荷兰语", "俄语", "中文", "韩语", "日语", "芬兰语", "捷克语", "巴西葡萄牙语", "丹麦语", "挪威语", "瑞典语", "波兰语", "土耳其语", "匈牙利语", "欧洲葡萄牙语", "希伯来语", "希腊语", "斯洛文尼亚语", "印地语"},
    {"Englanti", "Ranska", "Espanja", "Italia", "Saksa", "Hollanti", "Venäjä", "Kiina", "Korea", "Japani", "Suomi", "Tšekki", "Brasilian portugali", "Tanska", "Norja", "Ruotsi", "Puola", "Turkki", "Unkari", "Euroopan portugali", "Heprea", "Kreikka", "Sloveeni", "Hindi"},
    {"Angličtina", "Francouzština", "Španělština", "Italština", "Němčina", "Nizozemština", "Ruština", "Čínština", "Korejština", "Japonština", "Finština", "Čeština", "Brazilská portugalština", "Dánština", "Norština", "Švédština", "Polština", "Turečtina", "Maďarština", "Evropská portugalština", "Hebrejština", "Řečtina", "Slovinština", "Hindština"},
    {"Angielski", "Francuski", "Hiszpański", "Włoski", "Niemiecki", "Niderlandzki", "Rosyjski", "Chiński", "Koreański", "Japoński", "Fiński", "Czeski", "Portugalski brazylijski", "Duński", "Norweski", "Szwedzki", "Polski", "Turecki", "Węgierski", "Portugalski europejski", "Hebrajski", "Grecki", "Słoweński", "Hindi"},
}};
constexpr std::array<std::string_view, 13> kFirstChannelName = {"CH 1 (Common)", "Canal 1 (commun)", "Kanal 1 (gemeinsam)", "Canale 1 (comune)", "CH 1 (共通)", "CH 1 (공용)", "Canal 1 (común)", "Kanaal 1 (gemeenschappelijk)", "Канал 1 (общий)", "频道 1 (公共)", "Kanava 1 (yhteinen)", "Kanál 1 (společný)", "Kanał 1 (wspólny)"};
constexpr std::array<std::string_view, 13> kChannelWord = {"CH", "Canal", "Kanal", "Canale", "CH", "CH", "Canal", "Kanaal", "Канал", "频道", "Kanava", "Kanál", "Kanał"};

// ---- Row kinds ---------------------------------------------------------------
// The caption of each row kind, by its code (what it reads: core/restore_row_catalogue.h).
struct RowCaption {
    std::string_view code;
    const TextTable* caption;
};
constexpr RowCaption kRowCaptions[] = {
    {"VP", &kCapVOXPhone},
    {"VI", &kCapVOXIntercom},
    {"VPR", &kCapVoicePrompt},
    {"HQ", &kCapHighQualityA2dp},
    {"ST", &kCapSidetone},
    {"HC", &kCapHushwellControlTm},
    {"AB", &kCapAudioBoost},
    {"FS", &kCapFMStationGuide},
    {"HI", &kCapHDIntercom},
    {"HV", &kCapHDVoice},
    {"AC", &kCapAudioConcurraTm},
    {"ACN", &kCapAudioConcurra},
    {"AV", &kCapAudioVelundeTm},
    {"SP", &kCapAudioSourcePriority},
    {"SN", &kCapSmartNaviSystem},
    {"AO", &kCapAutoOnOff},
    {"AR", &kCapAutoStartRecording},
    {"8VP", &kCapVOXPhone},
    {"8ST", &kCapSidetone},
    {"8MS", &kCapMotionSensorSensitivity},
    {"8AC", &kCapAudioConcurraTm},
    {"8IS", &kCapIntercomAudioVelundeSensi},
    {"8NA", &kCapNavigationAppSupport},
    {"8VM", &kCapAudioVelundeVolumeManagement},
    {"8AB", &kCapAudioBoost},
    {"8SV", &kCapSmartVolumeControl},
    {"8HI", &kCapHDIntercom},
    {"8EW", &kCapEightWayIntercom},
    {"8VPR", &kCapVoicePrompt},
    {"8FS", &kCapFMStationGuide},
    {"8HC", &kCapHushwellControlTm},
    {"8LED", &kCapWhiteLEDAlwaysOn},
    {"8VC", &kCapVoiceCommand},
    {"WVP", &kCapVOXPhone},
    {"WVI", &kCapVOXIntercom},
    {"WBA", &kCapBluetoothIntercomAudioConcurraTm},
    {"WHI", &kCapHDIntercom},
    {"WVPR", &kCapVoicePrompt},
    {"WVA", &kCapVoiceAssistant},
    {"WHQ", &kCapHighQualityA2dp},
    {"WST", &kCapSidetone},
    {"WHC", &kCapHushwellControlTm},
    {"WFS", &kCapFMStationGuide},
    {"WGM", &kCapGuestMode},
    {"WVS", &kCapVOXSensitivity},
    {"WSV", &kCapSmartVolumeControl},
    {"WVM", &kCapAudioVelundeVolumeManagement},
    {"WVM0", &kCapAudioVelundeVolumeManagement},
    {"WIS", &kCapIntercomAudioVelundeSensi},
    {"WVC", &kCapVoiceCommand},
    {"WAB", &kCapAudioBoost},
    {"WHS", &kCapHDSpeakerAccessory},
    {"WUL", &kCapUnitLanguage},
    {"WHL", &kCapHeadsetLanguage},
    {"62EQ", &kCapAudioEqualizer},
    {"74EQ", &kCapAudioEqualizer},
    {"74EQM", &kCapAudioEqualizer},
    {"74HV", &kCapHDVoice},
    {"9EQ", &kCapAudioEqualizer},
    {"9EQM", &kCapAudioEqualizer},
    {"9UL", &kCapUnitLanguage},
    {"9ULC", &kCapUnitLanguage},
    {"9HL", &kCapHeadsetLanguage},
    {"9HLN", &kCapHeadsetLanguage},
    {"Q4UL", &kCapUnitLanguage},
    {"K2UL", &kCapUnitLanguage},
    {"DUL", &kCapUnitLanguage},
    {"DHS", &kCapHDSpeakerAccessory},
    {"UIL", &kCapAdvancedFeatures},
    {"OHS", &kCapHDSpeakerAccessory},
    {"QEQ", &kCapAudioEqualizer},
    {"QVS", &kCapVOXSensitivity},
    {"QIS", &kCapIntercomAudioVelundeSensi},
    {"QVM", &kCapAudioVelundeVolumeManagement},
    {"AVP", &kCapVOXPhone},
    {"AVPR", &kCapVoicePrompt},
    {"AEQ", &kCapAudioEqualizer},
    {"AVS", &kCapVOXSensitivity},
    {"AIS", &kCapIntercomAudioVelundeSensi},
    {"AVM", &kCapAudioVelundeVolumeManagement},
    {"AFS", &kCapFMStationGuide},
    {"AHL", &kCapHeadsetLanguage},
    {"AXL", &kCapHeadsetLanguage},
    {"6VS", &kCapVOXSensitivity},
    {"6VSM", &kCapVOXSensitivity},
    {"KSV", &kCapSmartVolumeControl},
    {"MCH", &kCapChannel},
    {"MVO", &kCapVolume},
    {"PCH", &kCapChannelSetting},
    {"VCH", &kCapChannelSelect},
    {"VPT", &kCapRemoteUiRtt},
    {"TFM", &kCapFMRadio},
    {"TSC", &kCapSmartphoneConnection},
    {"ESC", &kCapESSConfiguration},
    {"ESL", &kCapESSSensitivity},
    {"CPM", &kCapPhotoMode},
    {"CVM", &kCapVideoMode},
    {"CVR", &kCapVideoResolution},
    {"CTI", &kCapTimelapseInterval},
    {"CVT", &kCapVideoTaggingInterval},
    {"CLR", &kCapLoopRecordingMode},
    {"CMG", &kCapVideoMicrophoneGain},
    {"CDC", &kCapDateCaption},
    {"CSR", &kCapSpeakerSoundRecording},
    {"CSM", &kCapSubMusic},
    {"CSF", &kCapSubFMRadio},
    {"CSI", &kCapSubIntercom},
    {"CSP", &kCapSubPhone},
    {"CAS", &kCapAutoCameraSleep},
    {"AOF", &kCapAutoOFF},
    {"SUI", &kCapSimpleMode},
};

struct Built {
    std::vector<RestoreRowKind> kinds;
    std::vector<RestoreCatalogueLine> lines;
    std::vector<std::string> unknownCodes;
};

// The page's row kinds and lines over the catalogue's values, built once.
const Built& built() {
    static const Built b = [] {
        Built out;
        out.unknownCodes = restoreRowLinesUnknownCodes();
        for (const RestoreRowValue& value : restoreRowValues()) {
            const auto caption = std::find_if(std::begin(kRowCaptions), std::end(kRowCaptions),
                                              [&](const RowCaption& c) { return c.code == value.code; });
            if (caption == std::end(kRowCaptions)) {
                out.unknownCodes.emplace_back(value.code);
                continue;
            }
            out.kinds.push_back({value.code, caption->caption, &value});
        }
        const auto kindOf = [&](const RestoreRowValue* value) -> const RestoreRowKind* {
            for (const RestoreRowKind& kind : out.kinds)
                if (kind.value == value) return &kind;
            return nullptr;
        };
        for (const RestoreRowLine& values : restoreRowLines()) {
            RestoreCatalogueLine line{&values, {}};
            for (const RestoreRowValue* value : values.rows)
                if (const RestoreRowKind* kind = kindOf(value)) line.rows.push_back(kind);
            out.lines.push_back(std::move(line));
        }
        return out;
    }();
    return b;
}

std::string number(std::int64_t v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(v));
    return buffer;
}

std::string text(const TextTable& table, int language) { return std::string(table.in(language)); }

std::string levelText(int index, int language) {
    // The level words are the record's texts of the gains 12, 15 and 17.
    static constexpr std::int32_t kGains[] = {12, 15, 17};
    return Record::getRTGStringFromRTG_In(kGains[index], language);
}

// Maps a headset language value to its entry in the language names.
int languageEntry(R rendering, std::int32_t v) {
    switch (rendering) {
    case R::kLangA:
        return (v >= 1 && v <= 10) ? v : 0;
    case R::kLangB:
        if (v >= 1 && v <= 10) return v;
        if (v == 11) return 14;
        if (v == 12) return 15;
        if (v == 13) return 12;
        return 0;
    case R::kLangC:
        if (v >= 1 && v <= 5) return v;
        if (v >= 6 && v <= 10) return v + 1;
        return 0;
    case R::kLangD:
        if (v >= 1 && v <= 8) return v;
        if (v == 11 || v == 12) return v;
        return 0;
    default:
        return 0;
    }
}

}  // namespace

std::span<const RestoreRowKind> restoreRowKinds() { return built().kinds; }

const RestoreRowKind* restoreRowKindByCode(std::string_view code) {
    for (const RestoreRowKind& kind : built().kinds) {
        if (kind.code == code) {
            return &kind;
        }
    }
    return nullptr;
}

std::span<const RestoreCatalogueLine> restoreCatalogue() { return built().lines; }

std::vector<std::string> restoreCatalogueUnknownCodes() { return built().unknownCodes; }

std::string_view restoreKeptText(int language) { return kValKept.in(language); }

std::string_view restoreHeadsetLanguageName(int entry, int language) {
    if (language < 0 || language >= static_cast<int>(kHeadsetLanguageNames.size())) {
        language = 0;
    }
    if (entry < 0 || entry >= kHeadsetLanguageCount) {
        entry = 0;
    }
    return kHeadsetLanguageNames[static_cast<std::size_t>(language)][static_cast<std::size_t>(entry)];
}

std::string restoreChannelName(std::int32_t channel, int language) {
    if (language < 0 || language >= static_cast<int>(kChannelWord.size())) {
        language = 0;
    }
    const auto index = static_cast<std::size_t>(language);
    if (channel == 1) {
        return std::string(kFirstChannelName[index]);
    }
    return std::string(kChannelWord[index]) + " " + number(channel);
}

std::string renderRestoreValue(RestoreValueRendering rendering, std::int32_t v, int language) {
    const auto enabled = [&] { return std::string(TavkTexts::tavk_string_enabled_in(language)); };
    const auto disabled = [&] { return std::string(TavkTexts::tavk_string_disabled_in(language)); };
    const auto disable = [&] { return std::string(TavkTexts::tavk_string_disable_in(language)); };
    switch (rendering) {
    case R::kSwitch:
        return v != 0 ? enabled() : disabled();
    case R::kSwitch1Off:
        return v == 1 ? disabled() : enabled();
    case R::kSwitch0On:
        return v == 0 ? enabled() : disabled();
    // 64-bit arithmetic: a corrupt backup value near the int32 limits must not overflow.
    case R::kNum:
        return number(v);
    case R::kNumPlus1:
        return number(static_cast<std::int64_t>(v) + 1);
    case R::kNumMinus1:
        return number(static_cast<std::int64_t>(v) - 1);
    case R::kNumMinus7:
        return number(static_cast<std::int64_t>(v) - 7);
    case R::kElevenMinusNum:
        return number(11 - static_cast<std::int64_t>(v));
    case R::kLevel:
        if (v == 0) return disable();
        return levelText(v == 1 ? 0 : v == 2 ? 1 : 2, language);
    case R::kMotion:
        if (v == 1) return disable();
        return levelText(v == 2 ? 0 : 2, language);
    case R::kGain:
        return levelText(v == 0 ? 0 : v == 1 ? 1 : 2, language);
    case R::kEssLevel:
        return levelText(v == 1 ? 0 : v == 3 ? 2 : 1, language);
    case R::kEssMode:
        return text(v == 1   ? kValHeadlightPlusESS
                    : v == 2 ? kValFlashingLightPlusESS
                    : v == 3 ? kValDisabledFunction
                             : kValESSLight,
                    language);
    case R::kSource:
        return text(v == 1 ? kValMusic : kValIntercom, language);
    case R::kEq:
        return text(v == 1   ? kValBalance
                    : v == 2 ? kValBassBoost
                    : v == 3 ? kValMidBoost
                    : v == 4 ? kValTrebleBoost
                             : kValOff,
                    language);
    case R::kEqMusic:
        return text(v == 1   ? kValMusicEnhanced
                    : v == 2 ? kValVoice
                    : v == 3 ? kValBassBoost
                    : v == 4 ? kValTrebleBoost
                             : kValMusicBalance,
                    language);
    case R::kLangA:
    case R::kLangB:
    case R::kLangC:
    case R::kLangD:
        return std::string(restoreHeadsetLanguageName(languageEntry(rendering, v), language));
    case R::kChannel:
        return restoreChannelName(v, language);
    case R::kPhoto:
        return text(v == 0 ? kValSingleShot : kValBurstShot, language);
    case R::kVideoMode:
        return text(v == 0 ? kValVideoMode : kValTimelapseMode, language);
    case R::kResolution:
        return text(v == 0 ? kVal1080p30fps : v == 1 ? kVal720p60fps : kVal720p30fps, language);
    case R::kTimelapse:
        return text(v == 0 ? kVal1Sec : kVal10Secs, language);
    case R::kInterval:
        return text(v == 0 ? kVal1Min : v == 1 ? kVal3Mins : kVal5Mins, language);
    }
    return {};
}

}  // namespace vl
