#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/net/https_client.h"
#include "update/engine/image_checks.h"

class QTimer;
class QWidget;

namespace vl {

class UpdatePageCatalogue;
class UpdatePageHost;
class UpdatePageTimer;
struct UpdatePageControls;
struct UpdatePageFields;

// A whole firmware download ends after this long, however the server sends. A
// headset image is a few megabytes; a large one of 16 MiB over a slow line of
// 256 kbit/s (32 KiB/s, a weak mobile connection) takes about 8.5 minutes, and
// 20 minutes leave it more than twice that. A server that trickles holds the
// page no longer.
inline constexpr uint64_t kFirmwareDownloadTotalMs = 20ull * 60 * 1000;

// The download of a firmware file the catalogue names (downloadFirmwareFromServer),
// for the update page to where the user saves it and for the restore page
// into the archive folder. It runs on AsyncDownload's thread and is polled by
// a short main-thread timer, which shows its share on the spinner; the user
// may cancel it. The file arrives under a temporary name, is checked as the
// update will check it, and only then replaces the file in place; when it is
// in, the update or the restore starts with it. A download that ends without
// it (cancelled, timed out, refused) leaves the file in place as it was.
class FirmwareDownload {
public:
    struct Limits {
        uint64_t idleTimeoutMs = 30'000;  // the server sends nothing for this long
        uint64_t totalTimeoutMs = kFirmwareDownloadTotalMs;
        uint64_t maxBytes = kFwMaxFileSize;  // what the update's loaders read at most
    };

    FirmwareDownload(QWidget* page, UpdatePageHost& host, UpdatePageFields& fields, UpdatePageControls& ui,
                     const UpdatePageCatalogue& catalogue, UpdatePageTimer& timer);
    ~FirmwareDownload();  // stops a download still running and waits for it

    // Fetches the catalogue's chosen file to `localPathLatestVersion`.
    void downloadFirmwareFromServer(const std::filesystem::path& localPathLatestVersion);
    // A download that cannot start: the file cannot be created or opened, or
    // there is no address to fetch.
    void downloadFailed(bool cannotCreate, bool cannotOpen, bool cannotConnect);
    // Stops a running download; its end is seen by the poll as any other.
    void cancel();

    bool running() const;
    // Bytes so far and announced (-1 unknown).
    uint64_t received() const;
    int64_t expected() const;
    void setLimits(const Limits& limits) { limits_ = limits; }

private:
    void pollDownload();
    void connectionDidFinishLoading();
    void connection_didFailWithError(net::FetchError error);
    // The failure line of one language, by page (restore or update), the
    // controller's mode and USB status.
    using FailureLine = std::function<std::string(bool restore, int mode, int usb, int language)>;
    // A download that ends without its file: the page idle again, the restore
    // page's phase over, the failure in the status line in the warning colour.
    // A cancel leaves the backup's firmware restorable.
    void endWithoutFile(const FailureLine& line, bool cancelled = false);

    UpdatePageHost& host_;
    UpdatePageFields& fields_;
    UpdatePageControls& ui_;
    const UpdatePageCatalogue& catalogue_;
    UpdatePageTimer& timer_;
    QTimer* downloadTimer_ = nullptr;
    std::unique_ptr<net::AsyncDownload> download_;
    std::filesystem::path localPathLatestVersion_;
    Limits limits_;
};

}  // namespace vl
