#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/net/https_client.h"

class QTimer;
class QWidget;

namespace vl {

class UpdatePageCatalogue;
class UpdatePageHost;
class UpdatePageTimer;
struct UpdatePageControls;
struct UpdatePageFields;

// The download of a firmware file the catalogue names (downloadFirmwareFromServer),
// for the update page to where the user saves it and for the restore page
// into the archive folder. It runs on AsyncDownload's thread and is polled by
// a short main-thread timer, which shows its share on the spinner; when the
// file is in, the update or the restore starts with it.
class FirmwareDownload {
public:
    FirmwareDownload(QWidget* page, UpdatePageHost& host, UpdatePageFields& fields, UpdatePageControls& ui,
                     const UpdatePageCatalogue& catalogue, UpdatePageTimer& timer);
    ~FirmwareDownload();  // stops a download still running and waits for it

    // Fetches the catalogue's chosen file to `localPathLatestVersion`.
    void downloadFirmwareFromServer(const std::filesystem::path& localPathLatestVersion);
    // A download that cannot start: the file cannot be created or opened, or
    // there is no address to fetch.
    void downloadFailed(bool cannotCreate, bool cannotOpen, bool cannotConnect);
    void cancel();

    bool running() const;
    // Bytes so far and announced (-1 unknown).
    uint64_t received() const;
    int64_t expected() const;

private:
    void pollDownload();
    void connectionDidFinishLoading();
    void connection_didFailWithError();
    // The failure line of one language, by page (restore or update), the
    // controller's mode and USB status.
    using FailureLine = std::function<std::string(bool restore, int mode, int usb, int language)>;
    // A download that ends without its file: the page idle again, the restore
    // page's phase over, the failure in the status line in the warning colour.
    void endWithoutFile(const FailureLine& line);

    UpdatePageHost& host_;
    UpdatePageFields& fields_;
    UpdatePageControls& ui_;
    const UpdatePageCatalogue& catalogue_;
    UpdatePageTimer& timer_;
    QTimer* downloadTimer_ = nullptr;
    std::unique_ptr<net::AsyncDownload> download_;
    std::filesystem::path localPathLatestVersion_;
};

}  // namespace vl
