/*
 * Builds the question of the update page in the chosen language. The language index selects a
 * pattern from a table, with English as the fallback, and managerUpdateInstruction fills its
 * eleven placeholders strictly in order. Numbers are turned into text beforehand, so the %d
 * placeholders receive text just as the %@ ones do.
 */
#include "core/manager_update_texts.h"

#include "config/manager_version.h"
#include "core/texts/format_text.h"
#include "core/texts/text_table.h"

namespace vl {
namespace {

// The position decides the language: French answers to index 1, German to 2, and so on to Polish
// at 12, so an entry put in the middle would shift those after it. Each translation must keep all
// eleven placeholders in the English order, because the arguments are matched by position; a
// sentence that needs another order has to be reworded.
constexpr std::string_view kInstructionTranslations[] = {
    // French
    "Une nouvelle version de %@ est disponible. Voulez-vous mettre à jour %@ vers la v%d.%d%@ ?\n\n"
    "Le bouton [%@] ferme ce programme et lance le téléchargement de la mise à jour. Installez la mise à jour "
    "une fois le téléchargement terminé.\n"
    "Le bouton [%@] démarre %@ v%d.%d%@ sans mise à jour.",
    // German
    "Eine neuere Version von %@ ist verfügbar. Möchten Sie %@ auf v%d.%d%@ aktualisieren?\n\n"
    "Die Schaltfläche [%@] schließt dieses Programm und startet den Download des Updates. Installieren Sie das "
    "Update nach dem Download.\n"
    "Die Schaltfläche [%@] startet %@ v%d.%d%@ ohne Aktualisierung.",
    // Italian
    "È disponibile una nuova versione di %@. Aggiornare %@ alla v%d.%d%@?\n\n"
    "Premendo il pulsante [%@] questo programma verrà chiuso e inizierà il download dell'aggiornamento. "
    "Installare l'aggiornamento al termine del download.\n"
    "Premendo il pulsante [%@] verrà avviato %@ v%d.%d%@ senza aggiornare.",
    // Japanese
    "%@ の新しいバージョンがあります。%@ を v%d.%d%@ に更新しますか？\n\n"
    "[%@] ボタンを押すと、このプログラムを終了して更新のダウンロードを開始します。"
    "ダウンロード後に更新をインストールしてください。\n"
    "[%@] ボタンを押すと、更新せずに %@ v%d.%d%@ を起動します。",
    // Korean
    "%@의 새 버전이 있습니다. %@을(를) v%d.%d%@(으)로 업데이트하시겠습니까?\n\n"
    "[%@] 버튼을 누르면 이 프로그램이 종료되고 업데이트 다운로드가 시작됩니다. "
    "다운로드가 끝나면 업데이트를 설치하십시오.\n"
    "[%@] 버튼을 누르면 업데이트하지 않고 %@ v%d.%d%@을(를) 시작합니다.",
    // Spanish
    "Hay una nueva versión de %@ disponible. ¿Desea actualizar %@ a la v%d.%d%@?\n\n"
    "Al pulsar el botón [%@] se cerrará este programa y comenzará la descarga de la actualización. Instale la "
    "actualización cuando termine la descarga.\n"
    "Al pulsar el botón [%@] se iniciará %@ v%d.%d%@ sin actualizar.",
    // Dutch
    "Er is een nieuwere versie van %@ beschikbaar. Wilt u %@ bijwerken naar v%d.%d%@?\n\n"
    "Met de knop [%@] wordt dit programma gesloten en begint het downloaden van de update. Installeer de update "
    "na het downloaden.\n"
    "Met de knop [%@] wordt %@ v%d.%d%@ gestart zonder bij te werken.",
    // Russian
    "Доступна новая версия %@. Обновить %@ до v%d.%d%@?\n\n"
    "Кнопка [%@] закроет эту программу и начнёт скачивание обновления. Установите обновление после скачивания.\n"
    "Кнопка [%@] запустит %@ v%d.%d%@ без обновления.",
    // Chinese
    "%@ 有新版本可用。是否将 %@ 更新到 v%d.%d%@？\n\n"
    "按 [%@] 按钮将关闭本程序并开始下载更新。下载完成后请安装更新。\n"
    "按 [%@] 按钮将启动 %@ v%d.%d%@，不进行更新。",
    // Finnish
    "Ohjelmasta %@ on saatavilla uudempi versio. Haluatko päivittää ohjelman %@ versioon v%d.%d%@?\n\n"
    "[%@]-painike sulkee tämän ohjelman ja aloittaa päivityksen lataamisen. Asenna päivitys latauksen jälkeen.\n"
    "[%@]-painike käynnistää ohjelman %@ v%d.%d%@ ilman päivitystä.",
    // Czech
    "Je k dispozici novější verze programu %@. Chcete aktualizovat %@ na verzi v%d.%d%@?\n\n"
    "Tlačítko [%@] tento program zavře a zahájí stahování aktualizace. Po stažení aktualizaci nainstalujte.\n"
    "Tlačítko [%@] spustí %@ v%d.%d%@ bez aktualizace.",
    // Polish
    "Dostępna jest nowsza wersja programu %@. Czy chcesz zaktualizować %@ do wersji v%d.%d%@?\n\n"
    "Przycisk [%@] zamknie ten program i rozpocznie pobieranie aktualizacji. Po pobraniu zainstaluj "
    "aktualizację.\n"
    "Przycisk [%@] uruchomi %@ v%d.%d%@ bez aktualizacji.",
};

// The English text stands apart from the translations, and the 1 is the language index at which
// they begin.
constexpr TextTable kInstruction{
    "Newer version of %@ is available. Would you like to update %@ to v%d.%d%@?\n\n"
    "Pressing the [%@] button will close this program and start downloading the update. Install the update "
    "after downloading.\n"
    "Pressing the [%@] button will start %@ v%d.%d%@ without updating.",
    1, kInstructionTranslations};

}  // namespace

std::string_view managerUpdateInstructionPattern(int language) { return kInstruction.in(language); }

// `yesCaption` lands in the sentence about closing and downloading, `noCaption` in the one about
// starting without the update, so swapping them would reverse the instructions.
std::string managerUpdateInstruction(int language, std::string_view title, const ManagerVersion& published,
                                     std::string_view yesCaption, std::string_view noCaption) {
    const std::string major = decimalText(published.major);
    const std::string minor = decimalText(published.minor);
    // With a published 2.1 and secondary number 3 the suffix is ".3" and the text reads "v2.1.3";
    // with 0 it is empty and the text reads "v2.1".
    const std::string suffix =
        published.secondary >= 1 ? formatText(".%@", {decimalText(published.secondary)}) : std::string();
    const std::string ownMajor = decimalText(kManagerVersionMajor);
    const std::string ownMinor = decimalText(kManagerVersionMinor);
    // The manager's own secondary number is written even when it is 0, unlike the published one.
    const std::string ownSuffix = formatText(".%@", {decimalText(kManagerVersionSecondary)});
    // Each placeholder uses up one argument, so the title is passed three times: twice in the
    // question and once before the built-in version.
    return formatText(managerUpdateInstructionPattern(language), {title, title, major, minor, suffix, yesCaption,
                                                                  noCaption, title, ownMajor, ownMinor, ownSuffix});
}

}  // namespace vl
