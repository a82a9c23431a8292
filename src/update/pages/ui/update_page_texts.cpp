/*
 * Holds the translated wording of the firmware update and restore pages and builds the sentences
 * that need a value put into them. Each table pairs an English text with twelve translations, and
 * the language number passed to its in() picks the text. Simple accessors return a table entry as
 * a view; others fill %@ patterns and return new strings, in one case nesting one built sentence
 * in another. A lookup turns known English messages into translated ones. UpdatePageWorkerTexts
 * forwards to the same functions and returns owned strings. All data here is constant, so calls
 * need no particular order.
 */
#include "update/pages/ui/update_page_texts.h"

#include <cstring>
#include <iterator>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "core/texts/setting_labels.h"
#include "core/texts/text_table.h"

namespace vl {
namespace {

// Twelve translations, French first and Polish last.
#define VL_UPD_TABLE(id, english, ...)                                              \
    constexpr std::string_view id##_entries[] = {__VA_ARGS__};                      \
    static_assert(std::size(id##_entries) == 12, #id " needs twelve translations"); \
    constexpr TextTable id { english, 1, id##_entries }

// Commas carry the structure in these lists: literals with no comma between them join into one
// text, and a comma starts the next language. Dropping one comma leaves eleven entries and the
// static_assert stops the build. It only counts, so two swapped translations still compile and
// show the wrong language. The order after English is French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
VL_UPD_TABLE(noBackupFirmware, "NO backup firmware", "AUCUN micrologiciel de sauvegarde", "KEINE Sicherungs-Firmware",
             "NESSUN firmware di backup", "バックアップファームウェアがありません", "백업 펌웨어 없음",
             "NO hay firmware de copia de seguridad", "GEEN back-upfirmware", "НЕТ резервной прошивки", "无备份固件",
             "EI varmuuskopioitua laiteohjelmistoa", "ŽÁDNÝ záložní firmware",
             "BRAK kopii zapasowej oprogramowania układowego");
// Reaches callers two ways, as a view through UpdatePageTexts and as an owned string through
// UpdatePageWorkerTexts, so a changed word here shows up in both.
VL_UPD_TABLE(checkingFirmware, "Checking firmware", "Vérification du micrologiciel", "Firmware wird geprüft",
             "Verifica del firmware", "ファームウェアを確認中", "펌웨어 확인 중", "Comprobando el firmware",
             "Firmware controleren", "Проверка прошивки", "正在检查固件", "Tarkistetaan laiteohjelmistoa",
             "Kontrola firmwaru", "Sprawdzanie oprogramowania układowego");
// A full sentence of its own, as checkingFirmware plus a word for "backup" would not work across
// languages: German puts the word in front, "Sicherungs-Firmware wird geprüft", while French puts
// it last, "du micrologiciel de sauvegarde".
VL_UPD_TABLE(checkingBackupFirmware, "Checking backup firmware", "Vérification du micrologiciel de sauvegarde",
             "Sicherungs-Firmware wird geprüft", "Verifica del firmware di backup",
             "バックアップファームウェアを確認中", "백업 펌웨어 확인 중",
             "Comprobando el firmware de copia de seguridad", "Back-upfirmware controleren",
             "Проверка резервной прошивки", "正在检查备份固件", "Tarkistetaan varmuuskopioitua laiteohjelmistoa",
             "Kontrola záložního firmwaru", "Sprawdzanie kopii zapasowej oprogramowania układowego");
// The English text is also a key in UpdatePageTexts::tavk_string_message_for_in, where it is
// written again as a literal. Rewording it here changes what is shown but not which message is
// recognised. The same holds for the file buffer, open, load, corrupted and finished-checking
// tables.
VL_UPD_TABLE(cannotAccessFirmware, "Cannot access firmware", "Impossible d'accéder au micrologiciel",
             "Kein Zugriff auf die Firmware", "Impossibile accedere al firmware", "ファームウェアにアクセスできません",
             "펌웨어에 액세스할 수 없습니다", "No se puede acceder al firmware", "Geen toegang tot de firmware",
             "Нет доступа к прошивке", "无法访问固件", "Laiteohjelmistoon ei päästä käsiksi",
             "Nelze získat přístup k firmwaru", "Brak dostępu do oprogramowania układowego");
// Chosen by the lookup for the message "Cannot allocate file buffer", compared letter for letter;
// a message starting with a small "c" would not find it.
VL_UPD_TABLE(cannotAllocateFileBuffer, "Cannot allocate file buffer",
             "Impossible d'allouer la mémoire tampon du fichier", "Dateipuffer kann nicht reserviert werden",
             "Impossibile allocare il buffer del file", "ファイルバッファを確保できません",
             "파일 버퍼를 할당할 수 없습니다", "No se puede asignar el búfer del archivo",
             "Kan bestandsbuffer niet toewijzen", "Не удалось выделить буфер файла", "无法分配文件缓冲区",
             "Tiedostopuskuria ei voi varata", "Nelze přidělit vyrovnávací paměť souboru",
             "Nie można przydzielić bufora pliku");
// Opening and loading are separate messages in the lookup, so the translations must stay distinct
// too, as in German "geöffnet" here and "geladen" in cannotLoadFirmware.
VL_UPD_TABLE(cannotOpenFirmware, "Cannot open firmware", "Impossible d'ouvrir le micrologiciel",
             "Firmware kann nicht geöffnet werden", "Impossibile aprire il firmware", "ファームウェアを開けません",
             "펌웨어를 열 수 없습니다", "No se puede abrir el firmware", "Kan firmware niet openen",
             "Не удалось открыть прошивку", "无法打开固件", "Laiteohjelmistoa ei voi avata", "Nelze otevřít firmware",
             "Nie można otworzyć oprogramowania układowego");
// Finnish says "ei voi lukea", cannot be read. With the verb "ladata" the entry would be identical
// to the one in cannotDownloadFirmware, and the two failures could not be told apart on screen.
VL_UPD_TABLE(cannotLoadFirmware, "Cannot load firmware", "Impossible de charger le micrologiciel",
             "Firmware kann nicht geladen werden", "Impossibile caricare il firmware", "ファームウェアを読み込めません",
             "펌웨어를 불러올 수 없습니다", "No se puede cargar el firmware", "Kan firmware niet laden",
             "Не удалось прочитать прошивку", "无法载入固件", "Laiteohjelmistoa ei voi lukea", "Nelze načíst firmware",
             "Nie można wczytać oprogramowania układowego");
// Says that the firmware is damaged, as opposed to firmwareNotFor, which says it belongs to
// another product. It has no placeholder, so the lookup copies the entry as it stands and ignores
// its product argument.
VL_UPD_TABLE(firmwareCorrupted, "Firmware corrupted", "Micrologiciel corrompu", "Firmware beschädigt",
             "Firmware danneggiato", "ファームウェアが破損しています", "펌웨어가 손상되었습니다", "Firmware dañado",
             "Firmware beschadigd", "Прошивка повреждена", "固件已损坏", "Laiteohjelmisto on vioittunut",
             "Firmware je poškozený", "Oprogramowanie układowe jest uszkodzone");
// The one text among those known to tavk_string_message_for_in that does not report a failure.
// Getting a translation back from the lookup is therefore no sign that the check failed.
VL_UPD_TABLE(finishedCheckingFirmware, "Finished checking firmware", "Vérification du micrologiciel terminée",
             "Firmware-Prüfung abgeschlossen", "Verifica del firmware completata", "ファームウェアの確認が完了しました",
             "펌웨어 확인 완료", "Comprobación del firmware finalizada", "Controle van de firmware voltooid",
             "Проверка прошивки завершена", "固件检查完成", "Laiteohjelmiston tarkistus valmis",
             "Kontrola firmwaru dokončena", "Zakończono sprawdzanie oprogramowania układowego");
// Worded as the tail of a phrase and in lower case where the script has case, so it can follow
// other text. The Chinese entry is the same as in noBackupFirmware, so the displayed text cannot
// be used to tell the two states apart.
VL_UPD_TABLE(withoutBackupFirmware, "without backup firmware", "sans micrologiciel de sauvegarde",
             "ohne Sicherungs-Firmware", "senza firmware di backup", "バックアップファームウェアなし",
             "백업 펌웨어 없이", "sin firmware de copia de seguridad", "zonder back-upfirmware",
             "без резервной прошивки", "无备份固件", "ilman varmuuskopioitua laiteohjelmistoa",
             "bez záložního firmwaru", "bez kopii zapasowej oprogramowania układowego");
// Starts in lower case like the other "about to" texts. German is the exception here, because
// "Sicherung" is a noun and takes its capital anywhere in a sentence.
VL_UPD_TABLE(aboutToMakeBackupFirmware, "about to make backup firmware", "création de la sauvegarde du micrologiciel",
             "Sicherung der Firmware wird erstellt", "creazione del backup del firmware",
             "ファームウェアのバックアップを作成します", "펌웨어 백업을 만드는 중",
             "creando la copia de seguridad del firmware", "back-up van de firmware wordt gemaakt",
             "создание резервной копии прошивки", "即将备份固件", "laiteohjelmiston varmuuskopio luodaan",
             "vytváří se záloha firmwaru", "tworzenie kopii zapasowej oprogramowania układowego");
// The translations follow the sense and not the English verb: they say that the device was not
// found, as in German "Gerät nicht gefunden". A new translation should do the same to match the
// rest.
VL_UPD_TABLE(cannotGetDevice, "Cannot get device", "Appareil introuvable", "Gerät nicht gefunden",
             "Dispositivo non trovato", "デバイスが見つかりません", "장치를 찾을 수 없습니다",
             "No se encuentra el dispositivo", "Apparaat niet gevonden", "Устройство не найдено", "找不到设备",
             "Laitetta ei löydy", "Zařízení nebylo nalezeno", "Nie znaleziono urządzenia");
// Getting, opening, claiming, identifying and detaching the device have a table each. Keep the
// verbs distinct within a language, since the verb is all that tells the user which step failed.
VL_UPD_TABLE(cannotOpenDevice, "Cannot open device", "Impossible d'ouvrir l'appareil",
             "Gerät kann nicht geöffnet werden", "Impossibile aprire il dispositivo", "デバイスを開けません",
             "장치를 열 수 없습니다", "No se puede abrir el dispositivo", "Kan apparaat niet openen",
             "Не удалось открыть устройство", "无法打开设备", "Laitetta ei voi avata", "Nelze otevřít zařízení",
             "Nie można otworzyć urządzenia");
// Finnish uses the verb "varata" both here and in cannotAllocateFileBuffer, so the noun, device or
// file buffer, is what separates the two messages.
VL_UPD_TABLE(cannotClaimDevice, "Cannot claim device", "Impossible de réserver l'appareil",
             "Gerät kann nicht belegt werden", "Impossibile riservare il dispositivo", "デバイスを確保できません",
             "장치를 점유할 수 없습니다", "No se puede reservar el dispositivo", "Kan apparaat niet claimen",
             "Не удалось захватить устройство", "无法占用设备", "Laitetta ei voi varata", "Nelze převzít zařízení",
             "Nie można przejąć urządzenia");
// Reading the status and clearing it can fail separately, so this text and cannotClearStatus must
// not be merged into one general status message.
VL_UPD_TABLE(cannotGetStatus, "Cannot get status", "Impossible d'obtenir l'état", "Status kann nicht abgefragt werden",
             "Impossibile leggere lo stato", "状態を取得できません", "상태를 가져올 수 없습니다",
             "No se puede obtener el estado", "Kan status niet opvragen", "Не удалось получить состояние",
             "无法获取状态", "Tilaa ei voi lukea", "Nelze zjistit stav", "Nie można odczytać stanu");
VL_UPD_TABLE(cannotClearStatus, "Cannot clear status", "Impossible d'effacer l'état",
             "Status kann nicht gelöscht werden", "Impossibile azzerare lo stato", "状態をクリアできません",
             "상태를 지울 수 없습니다", "No se puede borrar el estado", "Kan status niet wissen",
             "Не удалось сбросить состояние", "无法清除状态", "Tilaa ei voi tyhjentää", "Nelze vymazat stav",
             "Nie można wyczyścić stanu");
// Reports that stopping an earlier action failed. The aborting table below is the opposite case,
// announcing that something is being stopped.
VL_UPD_TABLE(cannotAbortPreviousAction, "Cannot abort previous action", "Impossible d'interrompre l'action précédente",
             "Vorherige Aktion kann nicht abgebrochen werden", "Impossibile interrompere l'azione precedente",
             "前の処理を中止できません", "이전 작업을 중단할 수 없습니다", "No se puede cancelar la acción anterior",
             "Kan vorige actie niet afbreken", "Не удалось прервать предыдущее действие", "无法中止先前的操作",
             "Edellistä toimintoa ei voi keskeyttää", "Nelze přerušit předchozí akci",
             "Nie można przerwać poprzedniej operacji");
// Used in three ways: alone, as the value put into notIdle, and as the first half of the "try
// again" sentence. It must stay without a final full stop, because that sentence adds its own:
// "Cannot detach device." here would come out there as "Cannot detach device.." with two stops.
VL_UPD_TABLE(cannotDetachDevice, "Cannot detach device", "Impossible de détacher l'appareil",
             "Gerät kann nicht getrennt werden", "Impossibile scollegare il dispositivo", "デバイスを切り離せません",
             "장치를 분리할 수 없습니다", "No se puede desconectar el dispositivo", "Kan apparaat niet loskoppelen",
             "Не удалось отключить устройство", "无法分离设备", "Laitetta ei voi irrottaa", "Nelze odpojit zařízení",
             "Nie można odłączyć urządzenia");
VL_UPD_TABLE(cannotIdentifyDevice, "Cannot identify device", "Impossible d'identifier l'appareil",
             "Gerät kann nicht erkannt werden", "Impossibile identificare il dispositivo", "デバイスを識別できません",
             "장치를 식별할 수 없습니다", "No se puede identificar el dispositivo", "Kan apparaat niet identificeren",
             "Не удалось определить устройство", "无法识别设备", "Laitetta ei voi tunnistaa",
             "Nelze identifikovat zařízení", "Nie można zidentyfikować urządzenia");
// Broader than the texts above, as it names no step. Prefer one of those where the failing step is
// known, since this one tells the user less.
VL_UPD_TABLE(cannotUseDevice, "Cannot use device", "Impossible d'utiliser l'appareil",
             "Gerät kann nicht verwendet werden", "Impossibile usare il dispositivo", "デバイスを使用できません",
             "장치를 사용할 수 없습니다", "No se puede usar el dispositivo", "Kan apparaat niet gebruiken",
             "Невозможно использовать устройство", "无法使用设备", "Laitetta ei voi käyttää", "Zařízení nelze použít",
             "Nie można użyć urządzenia");
// A bare word or short phrase without punctuation. Code that joins it to other text has to supply
// the separator itself.
VL_UPD_TABLE(aborting, "aborting", "abandon", "Abbruch", "interruzione", "中止します", "중단하는 중", "cancelando",
             "afbreken", "прерывание", "正在中止", "keskeytetään", "přerušuje se", "przerywanie");
// Together with cannotSendFinalBlock this tells a failure on the way from a failure on the last
// block. German says "geschrieben", written, where English says "update"; the meaning is the
// transfer of a block and not a new version of it.
VL_UPD_TABLE(cannotUpdateNextBlock, "Cannot update next block", "Impossible de mettre à jour le bloc suivant",
             "Nächster Block kann nicht geschrieben werden", "Impossibile aggiornare il blocco successivo",
             "次のブロックを更新できません", "다음 블록을 업데이트할 수 없습니다",
             "No se puede actualizar el siguiente bloque", "Kan volgend blok niet bijwerken",
             "Не удалось обновить следующий блок", "无法更新下一个数据块", "Seuraavaa lohkoa ei voi päivittää",
             "Nelze aktualizovat další blok", "Nie można zaktualizować następnego bloku");
VL_UPD_TABLE(cannotSendFinalBlock, "Cannot send final block", "Impossible d'envoyer le dernier bloc",
             "Letzter Block kann nicht gesendet werden", "Impossibile inviare l'ultimo blocco",
             "最後のブロックを送信できません", "마지막 블록을 보낼 수 없습니다", "No se puede enviar el último bloque",
             "Kan laatste blok niet verzenden", "Не удалось отправить последний блок", "无法发送最后一个数据块",
             "Viimeistä lohkoa ei voi lähettää", "Nelze odeslat poslední blok", "Nie można wysłać ostatniego bloku");
// Has no placeholder, so neither the server nor a cause can be filled in; a more detailed message
// needs a new table or extra text from the caller.
VL_UPD_TABLE(cannotConnectToTheServer, "Cannot connect to the server", "Impossible de se connecter au serveur",
             "Keine Verbindung zum Server", "Impossibile connettersi al server", "サーバーに接続できません",
             "서버에 연결할 수 없습니다", "No se puede conectar con el servidor",
             "Kan geen verbinding maken met de server", "Не удалось подключиться к серверу", "无法连接到服务器",
             "Palvelimeen ei saada yhteyttä", "Nelze se připojit k serveru", "Nie można połączyć się z serwerem");
// Put into pressXButton, where it gives "Press the [UPDATE] button". Both voice prompt
// instructions also spell this word in brackets inside their own text, "[UPDATE]" or French
// "[METTRE À JOUR]". Those copies do not follow this table, so a changed word has to be edited in
// all three.
VL_UPD_TABLE(updateWord, "UPDATE", "METTRE À JOUR", "AKTUALISIEREN", "AGGIORNA", "更新", "업데이트", "ACTUALIZAR",
             "BIJWERKEN", "ОБНОВИТЬ", "更新", "PÄIVITÄ", "AKTUALIZOVAT", "AKTUALIZUJ");
// Goes through two levels of insertion: into pressXButton, and from there into afterSelecting.
// Being a single word in capitals, where the script has them, it reads as a button name inside the
// brackets.
VL_UPD_TABLE(restoreWord, "RESTORE", "RESTAURER", "WIEDERHERSTELLEN", "RIPRISTINA", "復旧", "복구", "RESTAURAR",
             "HERSTELLEN", "ВОССТАНОВИТЬ", "还原", "PALAUTA", "OBNOVIT", "PRZYWRÓĆ");
// The square brackets belong to the pattern, so the value is passed bare; a value with brackets of
// its own would show as "[[UPDATE]]". Text after the bracket can be grammar, as in Finnish "Paina
// [PÄIVITÄ]-painiketta". There is no final full stop, because the whole sentence is also used as a
// value inside afterSelecting.
VL_UPD_TABLE(pressXButton, "Press the [%@] button", "Appuyez sur le bouton [%@]",
             "Klicken Sie auf die Schaltfläche [%@]", "Premere il pulsante [%@]", "[%@] ボタンを押してください",
             "[%@] 버튼을 누르십시오", "Pulse el botón [%@]", "Druk op de knop [%@]", "Нажмите кнопку [%@]",
             "请按 [%@] 按钮", "Paina [%@]-painiketta", "Stiskněte tlačítko [%@]", "Naciśnij przycisk [%@]");
// Speaks of the latest firmware. Where the download could be of another version,
// cannotDownloadFirmware is the neutral wording, and cannotDownloadBackupFirmware is the one for a
// backup.
VL_UPD_TABLE(failedToDownloadLatestFirmware, "Failed to download latest firmware",
             "Échec du téléchargement du dernier micrologiciel", "Herunterladen der neuesten Firmware fehlgeschlagen",
             "Download dell'ultimo firmware non riuscito", "最新ファームウェアのダウンロードに失敗しました",
             "최신 펌웨어를 다운로드하지 못했습니다", "Error al descargar el firmware más reciente",
             "Downloaden van de nieuwste firmware mislukt", "Не удалось скачать последнюю прошивку", "下载最新固件失败",
             "Uusimman laiteohjelmiston lataus epäonnistui", "Stažení nejnovějšího firmwaru se nezdařilo",
             "Nie udało się pobrać najnowszego oprogramowania układowego");
VL_UPD_TABLE(cannotCreateFile, "Cannot create file", "Impossible de créer le fichier",
             "Datei kann nicht erstellt werden", "Impossibile creare il file", "ファイルを作成できません",
             "파일을 만들 수 없습니다", "No se puede crear el archivo", "Kan bestand niet aanmaken",
             "Не удалось создать файл", "无法创建文件", "Tiedostoa ei voi luoda", "Nelze vytvořit soubor",
             "Nie można utworzyć pliku");
// The translations do not all keep the verb: German says "nicht verfügbar", not available. The
// text therefore says that there is no backup to work with, and not why.
VL_UPD_TABLE(cannotGetBackupFirmware, "Cannot get backup firmware",
             "Impossible d'obtenir le micrologiciel de sauvegarde", "Sicherungs-Firmware nicht verfügbar",
             "Impossibile ottenere il firmware di backup", "バックアップファームウェアを取得できません",
             "백업 펌웨어를 가져올 수 없습니다", "No se puede obtener el firmware de copia de seguridad",
             "Kan back-upfirmware niet ophalen", "Не удалось получить резервную прошивку", "无法获取备份固件",
             "Varmuuskopioitua laiteohjelmistoa ei saada", "Nelze získat záložní firmware",
             "Nie można uzyskać kopii zapasowej oprogramowania układowego");
// Speaks of a file in general, while cannotOpenFirmware speaks of the firmware. The lookup knows
// only the latter: the message "Cannot open file" gets no translation from it.
VL_UPD_TABLE(cannotOpenFile, "Cannot open file", "Impossible d'ouvrir le fichier", "Datei kann nicht geöffnet werden",
             "Impossibile aprire il file", "ファイルを開けません", "파일을 열 수 없습니다",
             "No se puede abrir el archivo", "Kan bestand niet openen", "Не удалось открыть файл", "无法打开文件",
             "Tiedostoa ei voi avata", "Nelze otevřít soubor", "Nie można otworzyć pliku");
// Translations differ in tense: Chinese says that the download is about to start, Spanish that it
// is running. The text therefore suits the moment just before the transfer begins, and is a poor
// fit as a report that it has ended.
VL_UPD_TABLE(aboutToDownloadLatestFirmware, "about to download latest firmware",
             "téléchargement du dernier micrologiciel", "neueste Firmware wird heruntergeladen",
             "download dell'ultimo firmware", "最新ファームウェアをダウンロードします", "최신 펌웨어를 다운로드하는 중",
             "descargando el firmware más reciente", "nieuwste firmware wordt gedownload",
             "скачивание последней прошивки", "即将下载最新固件", "uusinta laiteohjelmistoa ladataan",
             "stahuje se nejnovější firmware", "pobieranie najnowszego oprogramowania układowego");
// Has to stay recognisably different from the text for the latest firmware, since the user learns
// from this one word, such as German "Sicherungs-Firmware", which of the two files is being
// fetched.
VL_UPD_TABLE(aboutToDownloadBackupFirmware, "about to download backup firmware",
             "téléchargement du micrologiciel de sauvegarde", "Sicherungs-Firmware wird heruntergeladen",
             "download del firmware di backup", "バックアップファームウェアをダウンロードします",
             "백업 펌웨어를 다운로드하는 중", "descargando el firmware de copia de seguridad",
             "back-upfirmware wordt gedownload", "скачивание резервной прошивки", "即将下载备份固件",
             "varmuuskopioitua laiteohjelmistoa ladataan", "stahuje se záložní firmware",
             "pobieranie kopii zapasowej oprogramowania układowego");
// Uses the same root as restoreWord in each language, such as 还原 in Chinese and 복구 in Korean.
// Changing one without the other would give the button and the announcement different words for
// the same action.
VL_UPD_TABLE(aboutToRestore, "about to restore", "restauration en cours", "Wiederherstellung beginnt",
             "ripristino in corso", "復旧を開始します", "복구를 시작하는 중", "iniciando la restauración",
             "herstel begint", "начинается восстановление", "即将还原", "palautus alkaa", "zahajuje se obnova",
             "rozpoczynanie przywracania");
// Available through both classes, unlike cannotDownloadBackupFirmware, which has no forwarder in
// UpdatePageWorkerTexts.
VL_UPD_TABLE(cannotDownloadFirmware, "Cannot download firmware", "Impossible de télécharger le micrologiciel",
             "Firmware kann nicht heruntergeladen werden", "Impossibile scaricare il firmware",
             "ファームウェアをダウンロードできません", "펌웨어를 다운로드할 수 없습니다",
             "No se puede descargar el firmware", "Kan firmware niet downloaden", "Не удалось скачать прошивку",
             "无法下载固件", "Laiteohjelmistoa ei voi ladata", "Nelze stáhnout firmware",
             "Nie można pobrać oprogramowania układowego");
VL_UPD_TABLE(cannotDownloadBackupFirmware, "Cannot download backup firmware",
             "Impossible de télécharger le micrologiciel de sauvegarde",
             "Sicherungs-Firmware kann nicht heruntergeladen werden", "Impossibile scaricare il firmware di backup",
             "バックアップファームウェアをダウンロードできません", "백업 펌웨어를 다운로드할 수 없습니다",
             "No se puede descargar el firmware de copia de seguridad", "Kan back-upfirmware niet downloaden",
             "Не удалось скачать резервную прошивку", "无法下载备份固件",
             "Varmuuskopioitua laiteohjelmistoa ei voi ladata", "Nelze stáhnout záložní firmware",
             "Nie można pobrać kopii zapasowej oprogramowania układowego");

// Cancelled, timed out and not a firmware image are outcomes with their own wording, so a download
// that the user stopped need not be shown as a failure. The three have view accessors in
// UpdatePageTexts but no owned-string forwarders, and the message lookup does not recognise them.
VL_UPD_TABLE(downloadCancelled, "Download cancelled", "Téléchargement annulé", "Herunterladen abgebrochen",
             "Download annullato", "ダウンロードを取り消しました", "다운로드를 취소했습니다", "Descarga cancelada",
             "Downloaden geannuleerd", "Скачивание отменено", "已取消下载", "Lataus peruutettu", "Stahování zrušeno",
             "Pobieranie anulowane");
VL_UPD_TABLE(downloadTimedOut, "Download timed out", "Délai de téléchargement dépassé",
             "Zeitüberschreitung beim Herunterladen", "Tempo scaduto per il download",
             "ダウンロードがタイムアウトしました", "다운로드 시간이 초과되었습니다", "Se agotó el tiempo de descarga",
             "Time-out bij het downloaden", "Превышено время скачивания", "下载超时", "Latauksen aikaraja ylittyi",
             "Časový limit stahování vypršel", "Przekroczono czas pobierania");
// The first of three grades: not firmware at all here, damaged firmware in firmwareCorrupted, and
// sound wording for the wrong product in firmwareNotFor. Some languages say "image" and others,
// such as German and Russian, say "file"; both mean the thing that was offered as firmware.
VL_UPD_TABLE(notAFirmwareImage, "Not a firmware image", "Ce n'est pas une image de micrologiciel",
             "Keine Firmware-Datei", "Non è un'immagine firmware", "ファームウェアのイメージではありません",
             "펌웨어 이미지가 아닙니다", "No es una imagen de firmware", "Geen firmwarebestand", "Это не файл прошивки",
             "不是固件文件", "Tiedosto ei ole laiteohjelmisto", "Nejde o soubor firmwaru",
             "To nie jest plik oprogramowania układowego");

// Patterns.
VL_UPD_TABLE(firmwareNotFor, "Firmware not for %@", "Micrologiciel non destiné à %@", "Firmware nicht für %@",
             "Firmware non destinato a %@", "%@ 用のファームウェアではありません", "%@용 펌웨어가 아닙니다",
             "El firmware no es para %@", "Firmware niet voor %@", "Прошивка не для %@", "固件不适用于 %@",
             "Laiteohjelmisto ei ole laitteelle %@", "Firmware není pro %@", "Oprogramowanie układowe nie jest dla %@");
// The space before the bracket is part of the pattern and differs by language: English and Korean
// have none, German has one, Japanese and Chinese use full-width brackets instead. The value must
// therefore come without a trailing space. English gives "Cannot detach device(not idle)".
VL_UPD_TABLE(notIdle, "%@(not idle)", "%@ (appareil occupé)", "%@ (nicht bereit)", "%@ (non inattivo)",
             "%@（待機状態ではありません）", "%@(대기 상태 아님)", "%@ (no inactivo)", "%@ (niet inactief)",
             "%@ (не в режиме ожидания)", "%@（非空闲）", "%@ (ei valmiustilassa)", "%@ (není nečinné)",
             "%@ (nie w stanie spoczynku)");
// Takes a whole sentence as its value and not a word. The placeholder stands first in English but
// last in Japanese, Korean and Chinese, so the sentence has to be inserted and cannot simply be
// put in front of a fixed ending.
VL_UPD_TABLE(afterSelecting, "%@ after selecting voice prompt language",
             "%@ après avoir choisi la langue des messages vocaux",
             "%@, nachdem Sie die Sprache der Sprachansagen gewählt haben",
             "%@ dopo aver selezionato la lingua dei messaggi vocali", "音声ガイドの言語を選択した後、%@",
             "음성 안내 언어를 선택한 후 %@", "%@ después de seleccionar el idioma de los mensajes de voz",
             "%@ na het kiezen van de taal van de gesproken meldingen", "%@ после выбора языка голосовых подсказок",
             "选择语音提示语言后，%@", "%@ valittuasi puheopasteiden kielen", "%@ po výběru jazyka hlasových pokynů",
             "%@ po wybraniu języka komunikatów głosowych");

// The three dots are part of the text in all thirteen versions; code that shows the caption must
// not add its own.
VL_UPD_TABLE(browse, "Browse...", "Parcourir...", "Durchsuchen...", "Sfoglia...", "参照...", "찾아보기...",
             "Examinar...", "Bladeren...", "Обзор...", "浏览...", "Selaa...", "Procházet...", "Przeglądaj...");
// The voice prompt instructions name this button in capitals and without the dots, "[DOWNLOAD]"
// for "Download...". They hold their own copy of the word, so renaming the button means editing
// those instructions as well.
VL_UPD_TABLE(download, "Download...", "Télécharger...", "Herunterladen...", "Scarica...", "ダウンロード...",
             "다운로드...", "Descargar...", "Downloaden...", "Скачать...", "下载...", "Lataa...", "Stáhnout...",
             "Pobierz...");
// Each text is pieced together from adjacent literals, so the space before a closing quote
// matters: without it "perform a " and "Bluetooth" would join as "aBluetooth". Japanese and
// Chinese need no such space between sentences. There are no line breaks inside, which leaves
// wrapping to whatever displays the text.
VL_UPD_TABLE(messageReconfigure,
             "It is strongly recommended to clear the existing pairing information from the phone and to perform a "
             "Bluetooth pairing again. You need to reconfigure the device setting again according to your original "
             "setting.",
             "Il est vivement conseillé d'effacer les informations de couplage existantes du téléphone et de "
             "refaire le couplage Bluetooth. Vous devez ensuite reconfigurer les paramètres de l'appareil selon vos "
             "paramètres d'origine.",
             "Es wird dringend empfohlen, die vorhandenen Kopplungsdaten im Telefon zu löschen und die "
             "Bluetooth-Kopplung erneut durchzuführen. Danach müssen Sie die Geräteeinstellungen wieder wie "
             "ursprünglich einrichten.",
             "Si consiglia vivamente di cancellare dal telefono le informazioni di abbinamento esistenti e di "
             "eseguire di nuovo l'abbinamento Bluetooth. Occorre poi riconfigurare le impostazioni del dispositivo "
             "come in origine.",
             "電話から既存のペアリング情報を削除し、Bluetooth ペアリングをやり直すことを強くお勧めします。"
             "デバイスの設定も元の設定に合わせて再度行う必要があります。",
             "전화기에서 기존 페어링 정보를 삭제하고 블루투스 페어링을 다시 하실 것을 적극 권장합니다. "
             "장치 설정도 원래 설정에 맞게 다시 구성해야 합니다.",
             "Se recomienda encarecidamente borrar del teléfono la información de emparejamiento existente y "
             "volver a realizar el emparejamiento Bluetooth. Deberá volver a configurar el dispositivo según sus "
             "ajustes originales.",
             "Het wordt sterk aanbevolen de bestaande koppelingsgegevens van de telefoon te wissen en de "
             "Bluetooth-koppeling opnieuw uit te voeren. U moet de apparaatinstellingen daarna opnieuw instellen "
             "zoals ze oorspronkelijk waren.",
             "Настоятельно рекомендуется удалить из телефона существующие данные сопряжения и заново выполнить "
             "сопряжение по Bluetooth. Настройки устройства нужно будет снова задать в соответствии с исходными.",
             "强烈建议清除手机中现有的配对信息，然后重新进行蓝牙配对。您需要按照原来的设置重新配置设备设置。",
             "On erittäin suositeltavaa poistaa puhelimesta nykyiset pariliitostiedot ja muodostaa "
             "Bluetooth-pariliitos uudelleen. Laitteen asetukset on määritettävä uudelleen alkuperäisten "
             "asetustesi mukaisiksi.",
             "Důrazně doporučujeme smazat v telefonu stávající údaje o spárování a provést párování Bluetooth "
             "znovu. Nastavení zařízení bude třeba znovu upravit podle vašeho původního nastavení.",
             "Zdecydowanie zaleca się usunięcie z telefonu istniejących informacji o parowaniu i ponowne "
             "sparowanie przez Bluetooth. Ustawienia urządzenia trzeba będzie ponownie skonfigurować zgodnie z "
             "pierwotnymi.");
// Needs two values: the first for the heading in brackets, the second for the sentence below it.
// All the translations keep this order, so the same argument order works for each language. The
// accessor returns the pattern unfilled, and fill supplies just one value, so the caller has to
// format it with both. The closing line break is part of the text.
VL_UPD_TABLE(messagePowerOnPowerOff, "[%@]\nPower off and power on %@ to apply new firmware.\n",
             "[%@]\nÉteignez puis rallumez %@ pour appliquer le nouveau micrologiciel.\n",
             "[%@]\nSchalten Sie %@ aus und wieder ein, um die neue Firmware zu übernehmen.\n",
             "[%@]\nSpegnere e riaccendere %@ per applicare il nuovo firmware.\n",
             "[%@]\n新しいファームウェアを適用するには、%@ の電源を切ってから入れ直してください。\n",
             "[%@]\n새 펌웨어를 적용하려면 %@의 전원을 껐다가 다시 켜십시오.\n",
             "[%@]\nApague y vuelva a encender %@ para aplicar el nuevo firmware.\n",
             "[%@]\nSchakel %@ uit en weer in om de nieuwe firmware toe te passen.\n",
             "[%@]\nВыключите и снова включите %@, чтобы применить новую прошивку.\n",
             "[%@]\n请关闭 %@ 后再重新开启，以应用新固件。\n",
             "[%@]\nSammuta %@ ja käynnistä se uudelleen, jotta uusi laiteohjelmisto otetaan käyttöön.\n",
             "[%@]\nVypněte a znovu zapněte %@, aby se použil nový firmware.\n",
             "[%@]\nWyłącz i ponownie włącz %@, aby zastosować nowe oprogramowanie układowe.\n");
// Takes a single value and has neither the bracketed heading nor the closing line break of its
// neighbours, so it cannot replace them without a change in the calling code. Where a sentence
// mentions the device again, a pronoun stands in for it, as in French "rallumez-le", which keeps
// the count of placeholders at one.
VL_UPD_TABLE(messageSwitchOnSwitchOff, "After switching off %@ and switching on again, try once more.",
             "Éteignez %@, rallumez-le, puis réessayez.",
             "Schalten Sie %@ aus und wieder ein und versuchen Sie es dann erneut.",
             "Spegnere %@, riaccenderlo e riprovare.", "%@ の電源を切ってから入れ直し、もう一度お試しください。",
             "%@의 전원을 껐다가 다시 켠 후 다시 시도하십시오.", "Apague %@, vuelva a encenderlo e inténtelo de nuevo.",
             "Schakel %@ uit en weer in en probeer het opnieuw.", "Выключите %@, снова включите и повторите попытку.",
             "请关闭 %@ 并重新开启后再试一次。", "Sammuta %@, käynnistä se uudelleen ja yritä sitten uudestaan.",
             "Vypněte %@, znovu zapněte a zkuste to ještě jednou.", "Wyłącz %@, włącz ponownie i spróbuj jeszcze raz.");
// Two values again, heading first. With A and B the English text becomes "[A]", then "B will
// restart.", then "Choose appropriate firmware.", each on its own line. The last line break means
// that text appended afterwards starts on a new line.
VL_UPD_TABLE(messageManagerRestart, "[%@]\n%@ will restart.\nChoose appropriate firmware.\n",
             "[%@]\n%@ va redémarrer.\nChoisissez le micrologiciel approprié.\n",
             "[%@]\n%@ wird neu gestartet.\nWählen Sie die passende Firmware.\n",
             "[%@]\n%@ verrà riavviato.\nScegliere il firmware appropriato.\n",
             "[%@]\n%@ を再起動します。\n適切なファームウェアを選択してください。\n",
             "[%@]\n%@을(를) 다시 시작합니다.\n알맞은 펌웨어를 선택하십시오.\n",
             "[%@]\n%@ se reiniciará.\nElija el firmware adecuado.\n",
             "[%@]\n%@ wordt opnieuw gestart.\nKies de juiste firmware.\n",
             "[%@]\n%@ будет перезапущен.\nВыберите подходящую прошивку.\n",
             "[%@]\n%@ 将重新启动。\n请选择合适的固件。\n",
             "[%@]\n%@ käynnistyy uudelleen.\nValitse sopiva laiteohjelmisto.\n",
             "[%@]\n%@ se restartuje.\nZvolte vhodný firmware.\n",
             "[%@]\n%@ uruchomi się ponownie.\nWybierz odpowiednie oprogramowanie układowe.\n");
// A label without colon or trailing space, like the other short labels below. Code that puts a
// version number behind it has to add the separator.
VL_UPD_TABLE(latestVersion, "Latest Version", "Dernière version", "Neueste Version", "Ultima versione",
             "最新バージョン", "최신 버전", "Última versión", "Nieuwste versie", "Последняя версия", "最新版本",
             "Uusin versio", "Nejnovější verze", "Najnowsza wersja");
// Names the firmware that is going to be installed, which need not be the latest one; that has its
// own label in latestVersion.
VL_UPD_TABLE(firmwareToUpdate, "Firmware To Update", "Micrologiciel à installer", "Zu installierende Firmware",
             "Firmware da installare", "更新するファームウェア", "업데이트할 펌웨어", "Firmware para actualizar",
             "Te installeren firmware", "Прошивка для обновления", "要更新的固件", "Päivitettävä laiteohjelmisto",
             "Firmware k aktualizaci", "Oprogramowanie układowe do aktualizacji");
VL_UPD_TABLE(backupFirmwareInformation, "Backup Firmware Information",
             "Informations sur le micrologiciel de sauvegarde", "Informationen zur Sicherungs-Firmware",
             "Informazioni sul firmware di backup", "バックアップファームウェア情報", "백업 펌웨어 정보",
             "Información del firmware de copia de seguridad", "Informatie over de back-upfirmware",
             "Сведения о резервной прошивке", "备份固件信息", "Varmuuskopioidun laiteohjelmiston tiedot",
             "Informace o záložním firmwaru", "Informacje o kopii zapasowej oprogramowania układowego");
// A statement and a question, parted by a line break, so it has to be shown where the user can
// answer yes or no. It names no version: the labels currentVersion and newVersion are there for
// showing the numbers beside it.
VL_UPD_TABLE(newUpdateFoundInformation,
             "New firmware is now available.\nWould you like to download it from the server and update onto it?",
             "Un nouveau micrologiciel est disponible.\nVoulez-vous le télécharger depuis le serveur et "
             "l'installer ?",
             "Eine neue Firmware ist verfügbar.\nMöchten Sie sie vom Server herunterladen und installieren?",
             "È disponibile un nuovo firmware.\nScaricarlo dal server e aggiornare il dispositivo?",
             "新しいファームウェアが公開されています。\nサーバーからダウンロードして更新しますか?",
             "새 펌웨어를 사용할 수 있습니다.\n서버에서 다운로드하여 업데이트하시겠습니까?",
             "Hay un nuevo firmware disponible.\n¿Desea descargarlo del servidor y actualizar?",
             "Er is nieuwe firmware beschikbaar.\nWilt u deze van de server downloaden en installeren?",
             "Доступна новая прошивка.\nСкачать её с сервера и выполнить обновление?",
             "现已推出新固件。\n是否从服务器下载并更新？",
             "Uusi laiteohjelmisto on saatavilla.\nHaluatko ladata sen palvelimelta ja päivittää?",
             "Je k dispozici nový firmware.\nChcete jej stáhnout ze serveru a provést aktualizaci?",
             "Dostępne jest nowe oprogramowanie układowe.\nCzy pobrać je z serwera i zaktualizować urządzenie?");
// Meant to be read against newVersion. The two labels differ in length from language to language,
// so values behind them do not line up by adding a fixed number of spaces.
VL_UPD_TABLE(currentVersion, "Current version", "Version actuelle", "Aktuelle Version", "Versione attuale",
             "現在のバージョン", "현재 버전", "Versión actual", "Huidige versie", "Текущая версия", "当前版本",
             "Nykyinen versio", "Aktuální verze", "Bieżąca wersja");
VL_UPD_TABLE(newVersion, "New version", "Nouvelle version", "Neue Version", "Nuova versione", "新しいバージョン",
             "새 버전", "Nueva versión", "Nieuwe versie", "Новая версия", "新版本", "Uusi versio", "Nová verze",
             "Nowa wersja");
// The device and program names are written out in each translation and are not placeholders.
// Changing either name therefore takes thirteen edits, the English text included. The message
// sends the user to the Windows program for this one firmware, so it must not be shown together
// with an offer to update here.
VL_UPD_TABLE(messageWbz10,
             "This current version of the WBZ10 firmware is not supported by this Device Manager. Please update "
             "only this firmware using the Kettrel Audio Device Manager for Windows.",
             "Cette version du micrologiciel WBZ10 n'est pas prise en charge par ce Device Manager. Veuillez mettre "
             "à jour ce micrologiciel uniquement avec le Kettrel Audio Device Manager pour Windows.",
             "Diese Version der WBZ10-Firmware wird von diesem Device Manager nicht unterstützt. Bitte "
             "aktualisieren Sie diese Firmware nur mit dem Kettrel Audio Device Manager für Windows.",
             "Questa versione del firmware WBZ10 non è supportata da questo Device Manager. Aggiornare questo "
             "firmware solo con il Kettrel Audio Device Manager per Windows.",
             "この WBZ10 ファームウェアのバージョンは、この Device Manager ではサポートされていません。"
             "このファームウェアは Windows 版 Kettrel Audio Device Manager でのみ更新してください。",
             "현재 버전의 WBZ10 펌웨어는 이 Device Manager에서 지원되지 않습니다. 이 펌웨어는 Windows용 "
             "Kettrel Audio Device Manager로만 업데이트하십시오.",
             "Esta versión del firmware WBZ10 no es compatible con este Device Manager. Actualice este firmware "
             "solo con Kettrel Audio Device Manager para Windows.",
             "Deze versie van de WBZ10-firmware wordt niet ondersteund door deze Device Manager. Werk deze firmware "
             "alleen bij met de Kettrel Audio Device Manager voor Windows.",
             "Текущая версия прошивки WBZ10 не поддерживается этим Device Manager. Обновляйте эту прошивку только "
             "с помощью Kettrel Audio Device Manager для Windows.",
             "此 Device Manager 不支持当前版本的 WBZ10 固件。请仅使用 Windows 版 Kettrel Audio Device Manager "
             "更新此固件。",
             "Tämä Device Manager ei tue WBZ10-laiteohjelmiston nykyistä versiota. Päivitä tämä laiteohjelmisto "
             "vain Windowsin Kettrel Audio Device Managerilla.",
             "Tato verze firmwaru WBZ10 není tímto Device Managerem podporována. Tento firmware aktualizujte pouze "
             "pomocí Kettrel Audio Device Manager pro Windows.",
             "Ta wersja oprogramowania układowego WBZ10 nie jest obsługiwana przez ten Device Manager. "
             "Zaktualizuj to oprogramowanie układowe wyłącznie za pomocą Kettrel Audio Device Manager dla systemu "
             "Windows.");
// The visible lines come from the line breaks inside the text and not from where the source
// literals end, so the literals can be split again freely. A step that runs on continues after
// four spaces, which keep it indented under its number. Break positions are chosen per language
// and need checking when a text is reworded. The steps follow the order the user must keep: choose
// a language, download, then update. The bracketed words repeat the button names.
VL_UPD_TABLE(voicePromptInformation,
             "1. To change the language of the voice prompt, click on the drop down menu to\n    select your "
             "desired voice prompt language.\n2. Press [DOWNLOAD] to download the firmware for your desired voice "
             "prompt\n    language to your computer.\n3. Press [UPDATE] to proceed with the firmware update.",
             "1. Pour changer la langue des messages vocaux, ouvrez le menu déroulant et\n    choisissez la langue "
             "souhaitée.\n2. Appuyez sur [TÉLÉCHARGER] pour télécharger sur votre ordinateur le micrologiciel\n    "
             "de la langue choisie.\n3. Appuyez sur [METTRE À JOUR] pour lancer la mise à jour du micrologiciel.",
             "1. Um die Sprache der Sprachansagen zu ändern, öffnen Sie das Aufklappmenü und\n    wählen Sie die "
             "gewünschte Sprache.\n2. Drücken Sie [HERUNTERLADEN], um die Firmware der gewählten Sprache\n    auf "
             "Ihren Computer zu laden.\n3. Drücken Sie [AKTUALISIEREN], um das Firmware-Update zu starten.",
             "1. Per cambiare la lingua dei messaggi vocali, aprire il menu a discesa e\n    selezionare la lingua "
             "desiderata.\n2. Premere [SCARICA] per scaricare sul computer il firmware della lingua\n    "
             "selezionata.\n3. Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",
             "1. 音声ガイドの言語を変更するには、ドロップダウンメニューをクリックして\n    希望の言語を選択します。\n"
             "2. [ダウンロード] を押して、選択した言語のファームウェアを\n    コンピューターにダウンロードします。\n"
             "3. [更新] を押してファームウェアの更新を開始します。",
             "1. 음성 안내 언어를 변경하려면 드롭다운 메뉴를 클릭하여\n    원하는 언어를 선택하십시오.\n"
             "2. [다운로드]를 눌러 선택한 언어의 펌웨어를\n    컴퓨터에 다운로드하십시오.\n"
             "3. [업데이트]를 눌러 펌웨어 업데이트를 진행하십시오.",
             "1. Para cambiar el idioma de los mensajes de voz, haga clic en el menú desplegable\n    y seleccione el "
             "idioma deseado.\n2. Pulse [DESCARGAR] para descargar en su ordenador el firmware del idioma\n    "
             "seleccionado.\n3. Pulse [ACTUALIZAR] para continuar con la actualización del firmware.",
             "1. Om de taal van de gesproken meldingen te wijzigen, klikt u op het keuzemenu\n    en kiest u de "
             "gewenste taal.\n2. Druk op [DOWNLOADEN] om de firmware van de gekozen taal naar uw\n    computer te "
             "downloaden.\n3. Druk op [BIJWERKEN] om de firmware-update uit te voeren.",
             "1. Чтобы изменить язык голосовых подсказок, откройте раскрывающееся меню\n    и выберите нужный "
             "язык.\n2. Нажмите [СКАЧАТЬ], чтобы скачать на компьютер прошивку\n    с выбранным языком.\n"
             "3. Нажмите [ОБНОВИТЬ], чтобы начать обновление прошивки.",
             "1. 要更改语音提示语言，请点击下拉菜单\n    选择所需的语音提示语言。\n"
             "2. 按 [下载] 将所选语言的固件\n    下载到您的电脑。\n3. 按 [更新] 继续进行固件更新。",
             "1. Vaihda puheopasteiden kieli avaamalla pudotusvalikko ja\n    valitsemalla haluamasi kieli.\n"
             "2. Lataa valitun kielen laiteohjelmisto tietokoneellesi\n    painamalla [LATAA].\n"
             "3. Jatka laiteohjelmiston päivitystä painamalla [PÄIVITÄ].",
             "1. Chcete-li změnit jazyk hlasových pokynů, otevřete rozevírací nabídku\n    a vyberte požadovaný "
             "jazyk.\n2. Stisknutím [STÁHNOUT] stáhnete do počítače firmware\n    vybraného jazyka.\n"
             "3. Stisknutím [AKTUALIZOVAT] spustíte aktualizaci firmwaru.",
             "1. Aby zmienić język komunikatów głosowych, otwórz menu rozwijane\n    i wybierz żądany język.\n"
             "2. Naciśnij [POBIERZ], aby pobrać na komputer oprogramowanie układowe\n    w wybranym języku.\n"
             "3. Naciśnij [AKTUALIZUJ], aby przeprowadzić aktualizację oprogramowania układowego.");
// The same three steps in other words: audio messages in place of voice prompts, and clicking in
// place of pressing. Steps two and three have no inner line break here, so they need more width
// than in voicePromptInformation. A change in the procedure has to be made in both tables.
VL_UPD_TABLE(voicePromptInformationValdrin,
             "1. To change the language of the audio messages, click on the drop down \n    menu and select the "
             "desired language.\n2. Click on [DOWNLOAD] to download the firmware of the selected language.\n3. "
             "Click on [UPDATE] to proceed with the update of the firmware.",
             "1. Pour changer la langue des messages audio, cliquez sur le menu déroulant \n    et choisissez la "
             "langue souhaitée.\n2. Cliquez sur [TÉLÉCHARGER] pour télécharger le micrologiciel de cette langue.\n"
             "3. Cliquez sur [METTRE À JOUR] pour lancer la mise à jour du micrologiciel.",
             "1. Um die Sprache der Audiomeldungen zu ändern, klicken Sie auf das Aufklappmenü \n    und wählen "
             "Sie die gewünschte Sprache.\n2. Klicken Sie auf [HERUNTERLADEN], um die Firmware dieser Sprache zu "
             "laden.\n3. Klicken Sie auf [AKTUALISIEREN], um die Firmware zu aktualisieren.",
             "1. Per cambiare la lingua dei messaggi audio, fare clic sul menu a discesa \n    e selezionare la "
             "lingua desiderata.\n2. Fare clic su [SCARICA] per scaricare il firmware della lingua scelta.\n"
             "3. Fare clic su [AGGIORNA] per procedere con l'aggiornamento del firmware.",
             "1. 音声メッセージの言語を変更するには、ドロップダウン\n    メニューをクリックして言語を選択します。\n"
             "2. [ダウンロード] をクリックして、選択した言語のファームウェアをダウンロードします。\n"
             "3. [更新] をクリックしてファームウェアを更新します。",
             "1. 오디오 메시지 언어를 변경하려면 드롭다운 \n    메뉴를 클릭하여 원하는 언어를 선택하십시오.\n"
             "2. [다운로드]를 클릭하여 선택한 언어의 펌웨어를 다운로드하십시오.\n"
             "3. [업데이트]를 클릭하여 펌웨어 업데이트를 진행하십시오.",
             "1. Para cambiar el idioma de los mensajes de audio, haga clic en el menú \n    desplegable y "
             "seleccione el idioma deseado.\n2. Haga clic en [DESCARGAR] para descargar el firmware del idioma "
             "seleccionado.\n3. Haga clic en [ACTUALIZAR] para continuar con la actualización del firmware.",
             "1. Om de taal van de audioberichten te wijzigen, klikt u op het keuzemenu \n    en kiest u de "
             "gewenste taal.\n2. Klik op [DOWNLOADEN] om de firmware van de gekozen taal te downloaden.\n"
             "3. Klik op [BIJWERKEN] om de firmware bij te werken.",
             "1. Чтобы изменить язык звуковых сообщений, откройте раскрывающееся \n    меню и выберите нужный "
             "язык.\n2. Нажмите [СКАЧАТЬ], чтобы скачать прошивку с выбранным языком.\n"
             "3. Нажмите [ОБНОВИТЬ], чтобы обновить прошивку.",
             "1. 要更改音频消息的语言，请点击下拉\n    菜单并选择所需的语言。\n"
             "2. 点击 [下载] 下载所选语言的固件。\n3. 点击 [更新] 继续进行固件更新。",
             "1. Vaihda ääniviestien kieli avaamalla pudotusvalikko \n    ja valitsemalla haluamasi kieli.\n"
             "2. Lataa valitun kielen laiteohjelmisto napsauttamalla [LATAA].\n"
             "3. Jatka laiteohjelmiston päivitystä napsauttamalla [PÄIVITÄ].",
             "1. Chcete-li změnit jazyk zvukových zpráv, klikněte na rozevírací \n    nabídku a vyberte "
             "požadovaný jazyk.\n2. Klikněte na [STÁHNOUT] a stáhněte firmware vybraného jazyka.\n"
             "3. Klikněte na [AKTUALIZOVAT] a pokračujte aktualizací firmwaru.",
             "1. Aby zmienić język komunikatów dźwiękowych, kliknij menu \n    rozwijane i wybierz żądany język.\n"
             "2. Kliknij [POBIERZ], aby pobrać oprogramowanie układowe w wybranym języku.\n"
             "3. Kliknij [AKTUALIZUJ], aby przeprowadzić aktualizację oprogramowania układowego.");
// The first half of a phrase that continues in noBackupHalf2. Any space between the halves is
// stored at the end of this one: "NO backup " has it, but Dutch "GEEN back-up" does not, as it
// forms one word with "firmware". A caller that joins the halves must therefore put nothing
// between them.
VL_UPD_TABLE(noBackupHalf1, "NO backup ", "AUCUNE sauvegarde ", "KEINE Sicherungs-", "NESSUN backup ", "バックアップ",
             "백업 ", "NO hay copia ", "GEEN back-up", "НЕТ резервной ", "无备份", "EI varmuuskopioitua ",
             "ŽÁDNÝ záložní ", "BRAK kopii ");
// Not a general word for firmware: Japanese and Korean carry the negation in this half, as in 펌웨어
// 없음, and French brings its article, "du micrologiciel". Use it only with the first half in the
// same language. The joined text may differ from noBackupFirmware, as French "AUCUNE sauvegarde du
// micrologiciel" does.
VL_UPD_TABLE(noBackupHalf2, "firmware", "du micrologiciel", "Firmware", "del firmware", "ファームウェアなし",
             "펌웨어 없음", "del firmware", "firmware", "прошивки", "固件", "laiteohjelmistoa", "firmware",
             "oprogramowania układowego");

// For patterns with one placeholder. It returns a new string, so the two views need to stay valid
// only during the call, and temporaries can be passed. A pattern with two placeholders has to go
// to formatText with both values.
std::string fill(std::string_view pattern, std::string_view a) { return formatText(pattern, {a}); }

}  // namespace

// Defines one accessor: VL_UPD_OP(stringBrowse, browse) becomes a member stringBrowse(language)
// that returns browse.in(language). The name must already be declared in the class or the build
// stops. The table texts are literals with static lifetime, so no string is built here. The
// language number is passed on unchecked, which leaves an out-of-range value to TextTable::in.
#define VL_UPD_OP(op, table) \
    std::string_view UpdatePageTexts::op(int language) { return table.in(language); }

// This list ties public names to tables, and a wrong pairing would still compile, so compare both
// columns when adding a line. Tables with placeholders, such as pressXButton and
// messageManagerRestart, come out as raw patterns. The tables firmwareNotFor, notIdle and
// afterSelecting are left out: callers get them already filled in, through the functions further
// down.
VL_UPD_OP(tavk_string_no_backup_firmware_in, noBackupFirmware)
VL_UPD_OP(tavk_string_checking_firmware_in, checkingFirmware)
VL_UPD_OP(tavk_string_checking_backup_firmware_in, checkingBackupFirmware)
VL_UPD_OP(tavk_string_cannot_access_firmware_in, cannotAccessFirmware)
VL_UPD_OP(tavk_string_cannot_allocate_file_buffer_in, cannotAllocateFileBuffer)
VL_UPD_OP(tavk_string_cannot_open_firmware_in, cannotOpenFirmware)
VL_UPD_OP(tavk_string_cannot_load_firmware_in, cannotLoadFirmware)
VL_UPD_OP(tavk_string_firmware_corrupted_in, firmwareCorrupted)
VL_UPD_OP(tavk_string_finished_checking_firmware_in, finishedCheckingFirmware)
VL_UPD_OP(tavk_string_without_backup_firmware_in, withoutBackupFirmware)
VL_UPD_OP(tavk_string_about_to_make_backup_firmware_in, aboutToMakeBackupFirmware)
VL_UPD_OP(tavk_string_cannot_get_device_in, cannotGetDevice)
VL_UPD_OP(tavk_string_cannot_open_device_in, cannotOpenDevice)
VL_UPD_OP(tavk_string_cannot_claim_device_in, cannotClaimDevice)
VL_UPD_OP(tavk_string_cannot_get_status_in, cannotGetStatus)
VL_UPD_OP(tavk_string_cannot_clear_status_in, cannotClearStatus)
VL_UPD_OP(tavk_string_cannot_abort_previous_action_in, cannotAbortPreviousAction)
VL_UPD_OP(tavk_string_cannot_detach_device_in, cannotDetachDevice)
VL_UPD_OP(tavk_string_cannot_identify_device_in, cannotIdentifyDevice)
VL_UPD_OP(tavk_string_cannot_use_device_in, cannotUseDevice)
VL_UPD_OP(tavk_string_aborting_in, aborting)
VL_UPD_OP(tavk_string_cannot_update_next_block_in, cannotUpdateNextBlock)
VL_UPD_OP(tavk_string_cannot_send_final_block_in, cannotSendFinalBlock)
VL_UPD_OP(tavk_string_cannot_connect_to_the_server_in, cannotConnectToTheServer)
VL_UPD_OP(tavk_string_update_in, updateWord)
VL_UPD_OP(tavk_string_restore_in, restoreWord)
VL_UPD_OP(tavk_string_press_x_button_in, pressXButton)
VL_UPD_OP(tavk_string_failed_to_download_latest_firmware_in, failedToDownloadLatestFirmware)
VL_UPD_OP(tavk_string_cannot_create_file_in, cannotCreateFile)
VL_UPD_OP(tavk_string_cannot_get_backup_firmware_in, cannotGetBackupFirmware)
VL_UPD_OP(tavk_string_cannot_open_file_in, cannotOpenFile)
VL_UPD_OP(tavk_string_about_to_download_latest_firmware_in, aboutToDownloadLatestFirmware)
VL_UPD_OP(tavk_string_about_to_download_backup_firmware_in, aboutToDownloadBackupFirmware)
VL_UPD_OP(tavk_string_about_to_restore_in, aboutToRestore)
VL_UPD_OP(tavk_string_cannot_download_firmware_in, cannotDownloadFirmware)
VL_UPD_OP(tavk_string_cannot_download_backup_firmware_in, cannotDownloadBackupFirmware)
VL_UPD_OP(tavk_string_download_cancelled_in, downloadCancelled)
VL_UPD_OP(tavk_string_download_timed_out_in, downloadTimedOut)
VL_UPD_OP(tavk_string_not_a_firmware_image_in, notAFirmwareImage)
VL_UPD_OP(stringBrowse, browse)
VL_UPD_OP(stringDownload, download)
VL_UPD_OP(stringMessageReconfigure, messageReconfigure)
VL_UPD_OP(stringMessagePowerOnPowerOff, messagePowerOnPowerOff)
VL_UPD_OP(stringMessageSWitchOnSwitchOff, messageSwitchOnSwitchOff)
VL_UPD_OP(stringMessageManagerRestart, messageManagerRestart)
VL_UPD_OP(stringLatestVersion, latestVersion)
VL_UPD_OP(stringFirmwareToUpdate, firmwareToUpdate)
VL_UPD_OP(stringBackupFirmwareInformation, backupFirmwareInformation)
VL_UPD_OP(stringNewUpdateFoundInformation, newUpdateFoundInformation)
VL_UPD_OP(stringNewUpdateFoundCurrentVersion, currentVersion)
VL_UPD_OP(stringNewUpdateFoundNewVersion, newVersion)
VL_UPD_OP(stringMessageWBZ10ToYQWBZ10ForYorvane, messageWbz10)
VL_UPD_OP(stringVoicePromptInformation, voicePromptInformation)
VL_UPD_OP(stringVoicePromptInformationForValdrin, voicePromptInformationValdrin)
VL_UPD_OP(stringNoBackupHalf1, noBackupHalf1)
VL_UPD_OP(stringNoBackupHalf2, noBackupHalf2)
#undef VL_UPD_OP

std::string_view UpdatePageTexts::voicePromptCaption(int language) { return labels::VoicePrompt.in(language); }

// Names the product that the caller is working with. A product without a display name does not
// fail: the value is then an empty text, and English gives "Firmware not for " with nothing after
// it.
std::string UpdatePageTexts::tavk_string_firmware_not_for_in(int product, int language) {
    // What value_or returns may be a temporary, but it lasts until the end of this statement, and
    // by then fill has built its own string.
    return fill(firmwareNotFor.in(language), productDisplayName(product).value_or(""));
}

// Puts one translated sentence into another pattern: German "%@ (nicht bereit)" with "Gerät kann
// nicht getrennt werden" gives "Gerät kann nicht getrennt werden (nicht bereit)". Both lookups use
// the same language number, so the parts cannot come out in different languages.
std::string UpdatePageTexts::tavk_string_cannot_detach_device_not_idle_in(int language) {
    return fill(notIdle.in(language), cannotDetachDevice.in(language));
}

// Joins two sentences with a pattern that is the same for each language, so Japanese and Chinese
// also get a Latin full stop and a space between them.
std::string UpdatePageTexts::tavk_string_cannot_detach_device_try_again_in(int language) {
    // The values fill the placeholders from left to right: first the failure, then the advice. The
    // pattern supplies both full stops, so neither part should end with one.
    return formatText("%@. %@.", {cannotDetachDevice.in(language), TavkTexts::tavk_string_try_again_in(language)});
}

// Gives "Press the [RESTORE] button" in English and "Druk op de knop [HERSTELLEN]" in Dutch. The
// button name comes from restoreWord, so rewording that table changes this sentence as well.
std::string UpdatePageTexts::tavk_string_press_restore_button_in(int language) {
    return fill(pressXButton.in(language), restoreWord.in(language));
}

// Works from the inside out. The first step gives "Press the [RESTORE] button"; that whole
// sentence then becomes the value for afterSelecting, giving "Press the [RESTORE] button after
// selecting voice prompt language". In Korean the same value ends up at the end of the sentence,
// as the pattern decides the place.
std::string UpdatePageTexts::tavk_string_press_restore_button_after_selecting_in(int language) {
    // The inner string is a temporary that lives until this statement ends, long enough for fill
    // to copy it.
    return fill(afterSelecting.in(language), tavk_string_press_restore_button_in(language));
}

// The counterpart for the update button: "Press the [UPDATE] button" in English, "Paina
// [PÄIVITÄ]-painiketta" in Finnish. There is no variant of it here that mentions choosing the
// voice prompt language.
std::string UpdatePageTexts::tavk_string_press_update_button_in(int language) {
    return fill(pressXButton.in(language), updateWord.in(language));
}

// Translates a message that arrives as fixed English text. Seven messages are known, six by exact
// comparison and one by its beginning. For anything else, and for null, the result is empty, so
// the caller must decide what to show then. An empty message also matches nothing. A new message
// needs both a table and a line here, as adding the table alone does not make it known.
std::optional<std::string> UpdatePageTexts::tavk_string_message_for_in(const char* message, int product, int language) {
    // Must come before the view is made: building a string_view from a null pointer is undefined,
    // as it would measure the length of the text.
    if (message == nullptr) {
        return std::nullopt;
    }
    // Makes the comparisons below look at the characters. Comparing the raw pointer with a literal
    // would compare addresses, and could fail for equal text. The view does not copy, so message
    // has to stay valid until the function returns.
    const std::string_view m(message);
    // These keys stay in English whatever the language, because they identify the message and are
    // not shown. Case, spaces and punctuation count: "Cannot access firmware." with a full stop
    // would not match.
    if (m == "Cannot access firmware") return std::string(cannotAccessFirmware.in(language));
    if (m == "Cannot allocate file buffer") return std::string(cannotAllocateFileBuffer.in(language));
    if (m == "Cannot open firmware") return std::string(cannotOpenFirmware.in(language));
    if (m == "Cannot load firmware") return std::string(cannotLoadFirmware.in(language));
    if (m == "Firmware corrupted") return std::string(firmwareCorrupted.in(language));
    // "Firmware not for" is 16 characters long, so the count must change along with the literal.
    // What follows is ignored, which lets the message end in any product name. A shorter message
    // is no problem: substr from position 0 returns what there is, and the comparison fails.
    if (m.substr(0, 16) == "Firmware not for") {
        // The name comes from the product argument and not from the rest of the message. If the
        // message ends in one name and product stands for another, the translated text shows the
        // latter.
        return tavk_string_firmware_not_for_in(product, language);
    }
    // Tested after the prefix rule, but the order has no effect: no text can both equal one of the
    // full messages and begin with "Firmware not for".
    if (m == "Finished checking firmware") return std::string(finishedCheckingFirmware.in(language));
    return std::nullopt;
}

// The worker class returns strings of its own, not views. The conversion is written out because a
// string_view does not turn into a std::string implicitly. This and the next four functions have
// the same form as those made by the macro below, so the wording lives in one place, in
// UpdatePageTexts.
std::string UpdatePageWorkerTexts::tavk_string_checking_firmware_in(int language) const {
    return std::string(UpdatePageTexts::tavk_string_checking_firmware_in(language));
}
std::string UpdatePageWorkerTexts::tavk_string_checking_backup_firmware_in(int language) const {
    return std::string(UpdatePageTexts::tavk_string_checking_backup_firmware_in(language));
}
std::string UpdatePageWorkerTexts::tavk_string_about_to_make_backup_firmware_in(int language) const {
    return std::string(UpdatePageTexts::tavk_string_about_to_make_backup_firmware_in(language));
}
// Calls the static function of the same name with its class in front. Without UpdatePageTexts::
// the name would mean this member itself, and the call would recurse without end.
std::string UpdatePageWorkerTexts::tavk_string_cannot_get_status_in(int language) const {
    return std::string(UpdatePageTexts::tavk_string_cannot_get_status_in(language));
}
std::string UpdatePageWorkerTexts::tavk_string_cannot_use_device_in(int language) const {
    return std::string(UpdatePageTexts::tavk_string_cannot_use_device_in(language));
}
// Takes a single name because both classes use the same one. The std::string(...) around the call
// fits both kinds of source: it copies a view returned by a table accessor, and it accepts the
// string already built by functions such as tavk_string_cannot_detach_device_not_idle_in.
#define VL_UPD_WORKER_OP(op) \
    std::string UpdatePageWorkerTexts::op(int language) const { return std::string(UpdatePageTexts::op(language)); }
// A text needs a line here, and a matching declaration in the class, before it can be had through
// UpdatePageWorkerTexts. The functions for update and restore button hints are not among them.
VL_UPD_WORKER_OP(tavk_string_cannot_get_device_in)
VL_UPD_WORKER_OP(tavk_string_cannot_open_device_in)
VL_UPD_WORKER_OP(tavk_string_cannot_claim_device_in)
VL_UPD_WORKER_OP(tavk_string_cannot_clear_status_in)
VL_UPD_WORKER_OP(tavk_string_cannot_abort_previous_action_in)
VL_UPD_WORKER_OP(tavk_string_cannot_detach_device_in)
VL_UPD_WORKER_OP(tavk_string_cannot_detach_device_not_idle_in)
VL_UPD_WORKER_OP(tavk_string_cannot_detach_device_try_again_in)
VL_UPD_WORKER_OP(tavk_string_cannot_identify_device_in)
VL_UPD_WORKER_OP(tavk_string_aborting_in)
VL_UPD_WORKER_OP(tavk_string_cannot_update_next_block_in)
VL_UPD_WORKER_OP(tavk_string_cannot_send_final_block_in)
VL_UPD_WORKER_OP(tavk_string_without_backup_firmware_in)
VL_UPD_WORKER_OP(tavk_string_cannot_connect_to_the_server_in)
VL_UPD_WORKER_OP(tavk_string_cannot_download_firmware_in)
#undef VL_UPD_WORKER_OP

std::optional<std::string> UpdatePageWorkerTexts::tavk_string_message_for_in(const char* message, int product,
                                                                             int language) const {
    // Passes the result through unchanged, so an empty one still means that the message was null
    // or not recognised; the caller has to test it before using the text.
    return UpdatePageTexts::tavk_string_message_for_in(message, product, language);
}

}  // namespace vl
