// Row labels and item texts of the units that keep their settings in the 62W
// fields of the packed settings words (mesh series, 62W series, DMESTA and
// the small 62W-family units); they share Advanced features, Mesh Reach-Out
// and Mesh Intercom Vox Sensitivity with the QCC and Airoha rows. Model names
// and the CH numbers stay as they are in every language.
#include "core/texts/setting_labels.h"
#include "core/texts/text_macros.h"

// Language order of every table: French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
namespace vl::labels {
namespace {

// Supplies row labels and item texts in thirteen languages as constants that other sources can
// use. Each text is written once as a file-local table, English first and then the twelve
// languages in the order given above, and the block after the unnamed namespace copies it into a
// constant of the same name with a capital first letter. A new text therefore needs both a table
// and a copy. A table has to stand above its copy, but the order of the tables among themselves
// does not matter.
VL_TEXT_TABLE(tessaroVimmMic, "Tessaro Vimm Mic", "Micro Tessaro Vimm", "Tessaro Vimm Mikrofon",
              "Microfono Tessaro Vimm", "Tessaro Vimmマイク", "Tessaro Vimm 마이크", "Micrófono Tessaro Vimm",
              "Tessaro Vimm-microfoon", "Микрофон Tessaro Vimm", "Tessaro Vimm麦克风", "Tessaro Vimm -mikrofoni",
              "Mikrofon Tessaro Vimm", "Mikrofon Tessaro Vimm");
VL_TEXT_TABLE(voiceAssistant, "Voice Assistant", "Assistant vocal", "Sprachassistent", "Assistente vocale",
              "音声アシスタント", "음성 비서", "Asistente de voz", "Spraakassistent", "Голосовой помощник", "语音助手",
              "Puheavustaja", "Hlasový asistent", "Asystent głosowy");
// French says "Modèle de casque" and not just "Casque", because that word alone also means
// headphones and would be unclear in a headset's settings.
VL_TEXT_TABLE(helmet, "Helmet", "Modèle de casque", "Helm", "Casco", "ヘルメット", "헬멧", "Casco", "Helm", "Шлем",
              "头盔", "Kypärä", "Přilba", "Kask");
// Model names are not translated, yet the text is given thirteen times so that each language has
// its own entry. A change to the name has to be made in all thirteen places, or some languages go
// on showing the old one.
VL_TEXT_TABLE(helmetRVan4, "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4",
              "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4",
              "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4", "R.VAN4 / R.VOL4");
VL_TEXT_TABLE(helmetT270, "T.270 / T.270R", "T.270 / T.270R", "T.270 / T.270R", "T.270 / T.270R", "T.270 / T.270R",
              "T.270 / T.270R", "T.270 / T.270R", "T.270 / T.270R", "T.270 / T.270R", "T.270 / T.270R",
              "T.270 / T.270R", "T.270 / T.270R", "T.270 / T.270R");
VL_TEXT_TABLE(helmetRSkymarch, "R.SKYMARCH / R.SKYFIELD", "R.SKYMARCH / R.SKYFIELD", "R.SKYMARCH / R.SKYFIELD",
              "R.SKYMARCH / R.SKYFIELD", "R.SKYMARCH / R.SKYFIELD", "R.SKYMARCH / R.SKYFIELD",
              "R.SKYMARCH / R.SKYFIELD", "R.SKYMARCH / R.SKYFIELD", "R.SKYMARCH / R.SKYFIELD",
              "R.SKYMARCH / R.SKYFIELD", "R.SKYMARCH / R.SKYFIELD", "R.SKYMARCH / R.SKYFIELD",
              "R.SKYMARCH / R.SKYFIELD");
// The product name stays in Latin letters everywhere while the noun moves around it: before the
// name in French or Russian, after it in German or Japanese. Finnish puts a space before the
// hyphen because the name itself consists of two words.
VL_TEXT_TABLE(kuvoHDSpeakers, "KUVO HD Speakers", "Haut-parleurs KUVO HD", "KUVO HD-Lautsprecher",
              "Altoparlanti KUVO HD", "KUVO HDスピーカー", "KUVO HD 스피커", "Altavoces KUVO HD",
              "KUVO HD-luidsprekers", "Динамики KUVO HD", "KUVO HD扬声器", "KUVO HD -kaiuttimet",
              "Reproduktory KUVO HD", "Głośniki KUVO HD");
VL_TEXT_TABLE(tessaroVimmSpeakers, "Tessaro Vimm Speakers", "Haut-parleurs Tessaro Vimm", "Tessaro Vimm Lautsprecher",
              "Altoparlanti Tessaro Vimm", "Tessaro Vimmスピーカー", "Tessaro Vimm 스피커", "Altavoces Tessaro Vimm",
              "Tessaro Vimm-luidsprekers", "Динамики Tessaro Vimm", "Tessaro Vimm扬声器", "Tessaro Vimm -kaiuttimet",
              "Reproduktory Tessaro Vimm", "Głośniki Tessaro Vimm");
VL_TEXT_TABLE(guestMode, "Guest Mode", "Mode invité", "Gastmodus", "Modalità ospite", "ゲストモード", "게스트 모드",
              "Modo invitado", "Gastmodus", "Гостевой режим", "访客模式", "Vierastila", "Režim hosta", "Tryb gościa");
// The trade mark sign belongs to the name and follows it directly in each language, even where
// Finnish adds its hyphenated ending. It is not an ASCII character, so the source has to stay in
// an encoding that keeps it, like the other scripts here.
VL_TEXT_TABLE(audioConcurraVolumeManagement, "Audio Concurra™ Volume Management", "Gestion du volume Audio Concurra™",
              "Audio Concurra™-Lautstärkeverwaltung", "Gestione volume Audio Concurra™", "Audio Concurra™音量管理",
              "Audio Concurra™ 볼륨 관리", "Gestión del volumen Audio Concurra™", "Volumebeheer Audio Concurra™",
              "Управление громкостью Audio Concurra™", "Audio Concurra™音量管理",
              "Audio Concurra™ -äänenvoimakkuuden hallinta", "Správa hlasitosti Audio Concurra™",
              "Zarządzanie głośnością Audio Concurra™");
// Not the same text as ChannelSelect of the QCC and Airoha rows: this one speaks of setting the
// channel, that one of choosing it, and the two differ in every language.
VL_TEXT_TABLE(channelSetting, "Channel Setting", "Réglage du canal", "Kanaleinstellung", "Impostazione canale",
              "チャンネル設定", "채널 설정", "Ajuste de canal", "Kanaalinstelling", "Настройка канала", "频道设置",
              "Kanava-asetus", "Nastavení kanálu", "Ustawienie kanału");
// Only the word in brackets is translated. The brackets are plain ASCII ones in Japanese and
// Chinese too, so the item has the same shape in each language.
VL_TEXT_TABLE(ch1Common, "CH 1 (Common)", "CH 1 (commun)", "CH 1 (Allgemein)", "CH 1 (comune)", "CH 1 (共通)",
              "CH 1 (공통)", "CH 1 (común)", "CH 1 (algemeen)", "CH 1 (общий)", "CH 1 (公共)", "CH 1 (yhteinen)",
              "CH 1 (společný)", "CH 1 (wspólny)");

}  // namespace

// With constinit the compiler rejects a copy that it cannot build at compile time. The constants
// are thus ready before any dynamic initialisation runs, and a static object in another source can
// read them whatever the link order. A const at namespace scope is local to its source unless an
// earlier declaration makes it extern, which is why a new constant must also be declared in the
// header.
constinit const TextTable TessaroVimmMic = tessaroVimmMic;
constinit const TextTable VoiceAssistant = voiceAssistant;
constinit const TextTable Helmet = helmet;
constinit const TextTable HelmetRVan4 = helmetRVan4;
constinit const TextTable HelmetT270 = helmetT270;
constinit const TextTable HelmetRSkymarch = helmetRSkymarch;
constinit const TextTable KuvoHDSpeakers = kuvoHDSpeakers;
constinit const TextTable TessaroVimmSpeakers = tessaroVimmSpeakers;
constinit const TextTable GuestMode = guestMode;
constinit const TextTable AudioConcurraVolumeManagement = audioConcurraVolumeManagement;
constinit const TextTable ChannelSetting = channelSetting;
constinit const TextTable Ch1Common = ch1Common;

}  // namespace vl::labels
