// Row labels of the QCC, Airoha and 0x55xx-0x61xx units' all-settings rows.
#include "core/texts/setting_labels.h"
#include "core/texts/text_macros.h"

// Language order of every table: French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
namespace vl::labels {
namespace {

// Gives the rows their labels in thirteen languages through the same pairing of a file-local table
// and a capitalised constant copied from it. The last three labels are also used by the 62W units.
// This first one is written in capitals in the text itself wherever the script has them, so a
// translation has to be typed in capitals too.
VL_TEXT_TABLE(autoOff, "AUTO OFF", "ARRÊT AUTO", "AUTO-AUS", "SPEGNIMENTO AUTO", "オートオフ", "자동 꺼짐",
              "APAGADO AUTOMÁTICO", "AUTOMATISCH UIT", "АВТООТКЛЮЧЕНИЕ", "自动关机", "AUTOM. SAMMUTUS",
              "AUTOMATICKÉ VYPNUTÍ", "AUTO WYŁĄCZANIE");
VL_TEXT_TABLE(simpleMode, "Simple Mode", "Mode simple", "Einfacher Modus", "Modalità semplice", "シンプルモード",
              "간편 모드", "Modo sencillo", "Eenvoudige modus", "Простой режим", "简易模式", "Yksinkertainen tila",
              "Jednoduchý režim", "Tryb prosty");
// The word for "language" in each language, not the name of that language: German has "Sprache",
// not "Deutsch".
VL_TEXT_TABLE(language, "Language", "Langue", "Sprache", "Lingua", "言語", "언어", "Idioma", "Taal", "Язык", "语言",
              "Kieli", "Jazyk", "Język");
VL_TEXT_TABLE(backgroundVolume, "Background Volume", "Volume d'arrière-plan", "Hintergrundlautstärke",
              "Volume di sottofondo", "バックグラウンド音量", "배경 볼륨", "Volumen de fondo", "Achtergrondvolume",
              "Фоновая громкость", "背景音量", "Taustaäänenvoimakkuus", "Hlasitost pozadí", "Głośność tła");
VL_TEXT_TABLE(channelSelect, "Channel Select", "Choix du canal", "Kanalauswahl", "Selezione canale", "チャンネル選択",
              "채널 선택", "Selección de canal", "Kanaalkeuze", "Выбор канала", "频道选择", "Kanavan valinta",
              "Výběr kanálu", "Wybór kanału");
// A technical term that is left as it is, so all thirteen entries are equal and have to be changed
// together.
VL_TEXT_TABLE(remoteUIRTT, "Remote UI RTT", "Remote UI RTT", "Remote UI RTT", "Remote UI RTT", "Remote UI RTT",
              "Remote UI RTT", "Remote UI RTT", "Remote UI RTT", "Remote UI RTT", "Remote UI RTT", "Remote UI RTT",
              "Remote UI RTT", "Remote UI RTT");
VL_TEXT_TABLE(advancedFeatures, "Advanced features", "Fonctions avancées", "Erweiterte Funktionen", "Funzioni avanzate",
              "高度な機能", "고급 기능", "Funciones avanzadas", "Geavanceerde functies", "Расширенные функции",
              "高级功能", "Lisäominaisuudet", "Pokročilé funkce", "Funkcje zaawansowane");
// Only Japanese and Korean spell the name in their own script. Russian and Chinese keep the Latin
// letters, which is intended and not a gap in the translation.
VL_TEXT_TABLE(meshReachOut, "Mesh Reach-Out", "Mesh Reach-Out", "Mesh Reach-Out", "Mesh Reach-Out",
              "メッシュリーチアウト", "메시 리치아웃", "Mesh Reach-Out", "Mesh Reach-Out", "Mesh Reach-Out",
              "Mesh Reach-Out", "Mesh Reach-Out", "Mesh Reach-Out", "Mesh Reach-Out");
// The full stop in the Spanish text marks a shortened "intercom." and does not end a sentence. The
// translations write VOX in capitals, unlike the English label.
VL_TEXT_TABLE(meshIntercomVoxSensitivity, "Mesh Intercom Vox Sensitivity", "Sensibilité VOX intercom mesh",
              "VOX-Empfindlichkeit Mesh-Intercom", "Sensibilità VOX interfono mesh", "メッシュインターコムVOX感度",
              "메시 인터컴 VOX 감도", "Sensibilidad VOX intercom. mesh", "VOX-gevoeligheid mesh-intercom",
              "Чувствительность VOX mesh-интеркома", "Mesh对讲VOX灵敏度", "Mesh-sisäpuhelimen VOX-herkkyys",
              "Citlivost VOX mesh interkomu", "Czułość VOX interkomu mesh");

}  // namespace

// Compile-time copies for use by other sources. The capital letter is what separates each from its
// table, as both names are visible in this source and equal names would clash.
constinit const TextTable AutoOff = autoOff;
constinit const TextTable SimpleMode = simpleMode;
constinit const TextTable Language = language;
constinit const TextTable BackgroundVolume = backgroundVolume;
constinit const TextTable ChannelSelect = channelSelect;
constinit const TextTable RemoteUIRTT = remoteUIRTT;
// This constant and the two after it serve the 62W rows as well, so a new wording in their tables
// shows on those units too.
constinit const TextTable AdvancedFeatures = advancedFeatures;
constinit const TextTable MeshReachOut = meshReachOut;
constinit const TextTable MeshIntercomVoxSensitivity = meshIntercomVoxSensitivity;

}  // namespace vl::labels
