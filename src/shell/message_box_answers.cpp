/*
 * Turns the answer to a message box into its follow-up, chosen by the purpose number that comes
 * with the answer. Some purposes act on OK alone, the two that open an address act on Cancel
 * alone, and others do something for both. The work itself is done by the controller, by a page
 * from the page set or by the openUrl callback. Page pointers may be null and are tested before
 * use.
 */
#include "shell/message_box_answers.h"

#include <QUrl>

#include "config/site_settings.h"
#include "page_base/app_controller_interface.h"
#include "page_base/qt_text.h"
#include "shell/page_set.h"

using vl::qtText;

// openUrl_ is called later without a test, so a real callback has to be given; calling an empty
// std::function throws.
MessageBoxAnswers::MessageBoxAnswers(vl::AppControllerInterface& app, const vl::PageSet& pages,
                                     std::function<void(const QUrl&)> openUrl)
    : app_(app), pages_(pages), openUrl_(std::move(openUrl)) {}

void MessageBoxAnswers::actOnAnswer(int purpose, bool ok) {
    // clang-format off
    switch (purpose) {
        case vl::kPurposeGoDeviceSelection:
        case vl::kPurposeGoDeviceSelectionToo:
            if (ok) app_.setDeviceSelection();
            break;
        case vl::kPurposeSaveMainSettings:
        case vl::kPurposeSaveFmRadio:
        case vl::kPurposeSaveSpeedDial: {
            // The three saving purposes differ only in their page, so both answers are handled
            // once below. Cancel moves on without calling save().
            vl::SettingsPage* page = purpose == vl::kPurposeSaveMainSettings ? pages_.deviceSettings
                                     : purpose == vl::kPurposeSaveFmRadio    ? pages_.deviceSettingsSecond
                                                                             : pages_.deviceSettingsSpeedDial;
            if (!page) break;
            if (ok)
                page->save();
            else
                page->moveToModeToGo();
            break;
        }
        case vl::kPurposeRestartToRecover:
            if (ok) {
                // The current mode and the restart flag are stored before stopManager, so they are
                // already set when the stop begins.
                app_.state().modeRestartToRecover = app_.mode();
                app_.state().restartToRecover = true;
                app_.stopManager();
            }
            break;
        case vl::kPurposeQuit:
            if (ok) app_.stopManager();
            break;
        case vl::kPurposeSupportMail:
            // Here the Cancel button carries the action, and OK does nothing more.
            if (!ok) openUrl_(QUrl(QStringLiteral("mailto:") + qtText(vl::siteSettings().supportMailAddress)));
            break;
        case vl::kPurposeRecognitionHelp:
            if (!ok) openUrl_(QUrl(qtText(vl::siteSettings().helpRecognitionFailureUrl)));
            break;
        case vl::kPurposeEndCameraUpdate:
            if (ok) {
                // The mode at the time of the answer picks the page, and a mode other than
                // firmware update means the restore page.
                auto* page = app_.mode() == vl::kModeFirmwareUpdate ? pages_.firmwareUpdate : pages_.firmwareRestore;
                if (page) page->endTarnelUpdate();
            }
            break;
        case vl::kPurposeCloseAllSettings:
            if (auto* page = pages_.deviceSettings) {
                // The sheet is closed for both answers, before the page saves or moves on.
                page->closeAllSettingsSheet();
                if (ok)
                    page->save();
                else
                    page->moveToSettingToSetting();
            }
            break;
        case vl::kPurposeSkipSettingsBackup:
            // This must be set before the loop below releases the worker, which could otherwise go
            // on and read the old value. Cancel leaves it unchanged.
            if (ok) app_.state().skipRestoreBackupFile = true;
            // The waiting update worker polls its page's flag; the restore
            // page runs the same worker, so both pages hear the answer.
            // The answered box is already closed; a box the released worker
            // opens next is its own and stays.
            for (vl::FirmwarePage* page : {pages_.firmwareUpdate, pages_.firmwareRestore})
                if (page) page->setOpenedMessageBox(false);
            break;
        default:
            break;
    }
    // clang-format on
}
