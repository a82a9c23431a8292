/*
 * Carries one firmware download from the checks before its start to the page state after its end.
 * A start that passes the checks launches the transfer and a timer; each tick moves the spinner,
 * and the first tick after the end passes the result to the success or the failure handler.
 * Success either goes on to the update or restore or asks for the button press, while failures of
 * the start and of the transfer meet in endWithoutFile. The page fields and the controller's
 * processing flag are shared with the page, so each ending sets them before it redraws.
 */
#include "update/pages/ui/firmware_download.h"

#include <unistd.h>

#include <iostream>

#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "page_base/app_controller_interface.h"
#include "update/engine/firmware_file_check.h"
#include "update/pages/ui/update_page_catalogue.h"
#include "update/pages/ui/update_page_controls.h"
#include "update/pages/ui/update_page_fields.h"
#include "update/pages/ui/update_page_host.h"
#include "update/pages/ui/update_page_texts.h"
#include "update/pages/ui/update_page_timer.h"

namespace vl {

FirmwareDownload::FirmwareDownload(QWidget* page, UpdatePageHost& host, UpdatePageFields& fields,
                                   UpdatePageControls& ui, const UpdatePageCatalogue& catalogue, UpdatePageTimer& timer)
    : host_(host), fields_(fields), ui_(ui), catalogue_(catalogue), timer_(timer), downloadTimer_(new QTimer(page)) {
    downloadTimer_->setInterval(100);
    // The page is the context object, so ticks run in the page's thread and may touch its widgets
    // directly.
    QObject::connect(downloadTimer_, &QTimer::timeout, page, [this] { pollDownload(); });
}

FirmwareDownload::~FirmwareDownload() {
    // The cancel comes first so that the release of the download does not have to sit through the
    // rest of the transfer.
    cancel();
    download_.reset();
}

void FirmwareDownload::cancel() {
    if (download_) download_->cancel();
}

// The timer and not download_ tells whether a download runs, because download_ stays after the end
// until the next one replaces it. The byte counts therefore still answer for the last transfer,
// and running() is already false inside the two end handlers.
bool FirmwareDownload::running() const { return downloadTimer_->isActive(); }
uint64_t FirmwareDownload::received() const { return download_ ? download_->bytesReceived() : 0; }
int64_t FirmwareDownload::expected() const { return download_ ? download_->bytesExpected() : -1; }

void FirmwareDownload::downloadFirmwareFromServer(const std::filesystem::path& localPathLatestVersion) {
    localPathLatestVersion_ = localPathLatestVersion;
    const std::filesystem::path parent = localPathLatestVersion_.parent_path();
    std::error_code ec;
    // A bare file name such as "image.bin" has an empty parent path, which here means the current
    // directory. With the error code given, a folder that cannot be examined counts as missing
    // instead of throwing.
    if (localPathLatestVersion_.empty() || !std::filesystem::is_directory(parent.empty() ? "." : parent, ec)) {
        downloadFailed(true, false, false);
        return;
    }
    // Write permission is asked of the folder and not of the file, which may not exist yet.
    if (::access((parent.empty() ? std::filesystem::path(".") : parent).c_str(), W_OK) != 0) {
        downloadFailed(false, true, false);
        return;
    }
    const std::string& fileName = catalogue_.downloadFileName();
    // With no file name in the catalogue no address is built, so a missing name and a missing
    // address end in the same failure.
    const std::string url = fileName.empty() ? std::string() : catalogue_.downloadUrlFor(fileName);
    if (url.empty()) {
        downloadFailed(false, false, true);
        return;
    }
    net::RequestOptions options;
    options.idleTimeoutMs = limits_.idleTimeoutMs;
    options.totalTimeoutMs = limits_.totalTimeoutMs;
    options.maxBodyBytes = limits_.maxBytes;
    options.cache = net::CachePolicy::UseCacheElseLoad;
    options.stayUnder = catalogue_.downloadBase();
    // The product the update will be for, as the page knows it now: a file
    // its run would refuse does not replace the one in place.
    const AppControllerInterface* a = host_.app();
    const int target = a ? a->state().deviceTarget.load() : 0;
    const int recognized = a ? a->dataCopy().deviceRecognized() : 0;
    // Both product numbers are captured by value: the check needs neither page nor controller when
    // it runs, and a headset changed during the transfer does not alter the verdict. Without a
    // controller both are 0.
    net::DownloadCheck check = [target, recognized](const std::filesystem::path& downloaded, std::string& why) {
        const FirmwareFileVerdict verdict = checkFirmwareFileForUpdate(downloaded, target, recognized);
        why = verdict.message;
        return verdict.accepted;
    };
    download_ = std::make_unique<net::AsyncDownload>();
    // A refused start drops the object again, so received() and expected() fall back to 0 and -1.
    // The timer starts only after a good start, which keeps running() false on every failing way
    // out of this method.
    if (!download_->start(url, localPathLatestVersion_, options, std::move(check))) {
        download_.reset();
        downloadFailed(false, false, true);
        return;
    }
    downloadTimer_->start();
}

void FirmwareDownload::pollDownload() {
    if (!download_) {
        downloadTimer_->stop();
        return;
    }
    const int64_t expected = download_->bytesExpected();
    // Without an announced size the spinner is left as the page set it. The product is taken
    // before the division, as whole numbers would otherwise give 0 until the end: 3,000,000 of
    // 12,000,000 bytes gives 300,000,000 / 12,000,000 = 25. The cap holds the share at 100 if more
    // arrives than was announced.
    if (expected > 0) {
        ui_.piProcessingCircular->setRange(0, 100);
        ui_.piProcessingCircular->setValue(static_cast<int>(
            std::min<uint64_t>(100, download_->bytesReceived() * 100 / static_cast<uint64_t>(expected))));
    }
    if (!download_->finished()) return;
    // The timer stops before the outcome is handled, so no later tick can handle the same finished
    // download a second time.
    downloadTimer_->stop();
    download_->wait();
    const net::DownloadResult result = download_->result();
    if (result.ok()) {
        connectionDidFinishLoading();
    } else {
        std::clog << "firmware download: " << net::fetchErrorName(result.error) << " (" << result.message << ")\n";
        connection_didFailWithError(result.error);
    }
}

void FirmwareDownload::connectionDidFinishLoading() {
    AppControllerInterface* a = host_.app();
    ui_.tfFirmwareFile->setText(QString::fromStdString(localPathLatestVersion_.string()));
    fields_.state = UpdatePageFields::kIdle;
    if (a) a->state().onProcessing = false;
    host_.refreshBoth();
    // The progress of an earlier run is cleared before updateFirmware or startUpdateWorker is
    // called.
    fields_.shared.updateProcessed = -1;
    fields_.shared.updateFinished = false;
    if (host_.appMode() == kModeFirmwareUpdate) {
        // A download that belongs to a newly found update goes straight on to updating; otherwise
        // the user is asked to press the button.
        if (fields_.newUpdateFound) {
            host_.updateFirmware();
        } else {
            host_.writeStatus([](int i) { return UpdatePageTexts::tavk_string_press_update_button_in(i); }, false);
        }
        return;
    }
    // An earlier failed download may have cleared this flag; with the file in place a restore is
    // possible again.
    fields_.restorePossible = true;
    if (a) {
        const int mode = a->mode();
        const int usb = a->state().usbStatus.load();
        host_.writeStatus(
            [&](int i) {
                return formatText("%@ %@", {TavkTexts::tavk_status_processing_usb_in(mode, usb, i).value_or(""),
                                            UpdatePageTexts::tavk_string_about_to_restore_in(i)});
            },
            false);
        a->state().onProcessing = true;
    }
    // The page shows the restore phase before the worker starts. The processing flag, cleared
    // above for the first refresh, has been raised again by then.
    fields_.state = UpdatePageFields::kRestoring;
    host_.refreshBoth();
    host_.startUpdateWorker();
    timer_.start();
}

void FirmwareDownload::endWithoutFile(const FailureLine& line, bool cancelled) {
    AppControllerInterface* a = host_.app();
    fields_.state = UpdatePageFields::kIdle;
    if (a) a->state().onProcessing = false;
    const bool restore = host_.appMode() != kModeFirmwareUpdate;
    if (restore) {
        if (!cancelled) fields_.restorePossible = false;
        fields_.shared.updateFinished = true;
    }
    // Mode and USB status are read once, so the line is built from the same pair in whatever
    // language it is asked for. Without a controller no line is written, but the page is still
    // redrawn.
    if (a) {
        const int mode = a->mode();
        const int usb = a->state().usbStatus.load();
        host_.writeStatus([&](int i) { return line(restore, mode, usb, i); }, true);
    }
    host_.refreshBoth();
}

// The temporary file is gone; an earlier file of that name is untouched. The
// line says why when the user, the time bound or the image check ended it.
void FirmwareDownload::connection_didFailWithError(net::FetchError error) {
    endWithoutFile(
        [error](bool restore, int mode, int usb, int i) {
            std::string_view reason;
            switch (error) {
            case net::FetchError::Cancelled: reason = UpdatePageTexts::tavk_string_download_cancelled_in(i); break;
            case net::FetchError::Timeout: reason = UpdatePageTexts::tavk_string_download_timed_out_in(i); break;
            case net::FetchError::NotAccepted: reason = UpdatePageTexts::tavk_string_not_a_firmware_image_in(i); break;
            // The other errors share one general reason, worded for the page in use. The head
            // differs by page too, so a timeout on the update page reads as the failed-download
            // text, a full stop and the timed-out text.
            default:
                reason = restore ? UpdatePageTexts::tavk_string_cannot_download_backup_firmware_in(i)
                                 : UpdatePageTexts::tavk_string_cannot_download_firmware_in(i);
                break;
            }
            const std::string_view head = restore
                                              ? TavkTexts::tavk_status_failure_usb_in(mode, usb, i).value_or("")
                                              : UpdatePageTexts::tavk_string_failed_to_download_latest_firmware_in(i);
            return formatText("%@. %@", {head, reason});
        },
        error == net::FetchError::Cancelled);
}

// The flags pick the reason in a fixed order. The restore page looks at cannotConnect first and
// gives the other two cases one text, with a "2" appended for cannotOpen to tell them apart. The
// update page looks at cannotCreate, then cannotOpen, and takes the connection text for the rest.
void FirmwareDownload::downloadFailed(bool cannotCreate, bool cannotOpen, bool cannotConnect) {
    endWithoutFile([&](bool restore, int mode, int usb, int i) -> std::string {
        if (restore) {
            const std::string_view failure = TavkTexts::tavk_status_failure_usb_in(mode, usb, i).value_or("");
            if (cannotConnect) {
                return formatText("%@. %@", {failure, UpdatePageTexts::tavk_string_cannot_connect_to_the_server_in(i)});
            }
            return formatText(cannotOpen ? "%@. %@ 2" : "%@. %@",
                              {failure, UpdatePageTexts::tavk_string_cannot_get_backup_firmware_in(i)});
        }
        const std::string_view reason = cannotCreate ? UpdatePageTexts::tavk_string_cannot_create_file_in(i)
                                        : cannotOpen ? UpdatePageTexts::tavk_string_cannot_open_file_in(i)
                                                     : UpdatePageTexts::tavk_string_cannot_connect_to_the_server_in(i);
        return formatText("%@. %@", {UpdatePageTexts::tavk_string_failed_to_download_latest_firmware_in(i), reason});
    });
    // Cleared on either page, so a later successful download does not start the update by itself
    // unless the flag has been set again. A transfer that fails after its start leaves the flag
    // alone.
    fields_.newUpdateFound = false;
}

}  // namespace vl
