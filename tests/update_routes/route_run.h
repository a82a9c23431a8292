#pragma once
// One whole update run of any HID road of the procedure table, against the
// simulated headset of the road's product on virtual time.
//
// The image carries both section tables, each with data of its own, so that
// what a module holds afterwards shows which table the procedure wrote from;
// one byte of one record's data can be changed with its digest kept.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "sim/block_writer.h"
#include "sim/camera_headsets.h"
#include "sim/camera_volume_sim.h"
#include "sim/csr_headset.h"
#include "sim/hid_sim.h"
#include "sim/scratch_folder.h"
#include "sim/update_dfu_tap.h"
#include "sim/update_download_mode.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"
#include "update/engine/update_worker.h"

namespace vl::test {

enum class ImageTable { First, Extended };

// One record: the same type and id in both tables, data of its own in each.
struct RouteRecord {
    uint32_t type = 0;
    uint32_t id = 0;
    std::size_t length = 300;
    std::array<uint32_t, 5> versions{1, 2, 3, 4, 5};  // extended table only
};

struct RecordRef {
    ImageTable table;
    int index;
    bool operator==(const RecordRef&) const = default;
};

// The image file's bytes, and the data each record of each table carries.
struct RouteImage {
    std::vector<RouteRecord> records;
    std::vector<uint8_t> bytes;
    std::map<std::pair<ImageTable, int>, std::vector<uint8_t>> data;
};
// `damaged`: that record's data has one byte changed after its digest was taken.
RouteImage buildRouteImage(uint32_t product, const std::vector<RouteRecord>& records,
                           std::optional<RecordRef> damaged = std::nullopt);

// What takes a record's bytes.
enum class Holder { Headset, Module, Module02, Card };

// The user refusing to go on without a settings backup: every backup of the
// run fails (the data folder's place is taken by a file), and the question
// that follows is answered No as soon as it is asked.
class RefusedBackup {
public:
    RefusedBackup(const ScratchFolder& scratch, RecordingAppServices& app, vl::sim::VirtualClock& clock);
    // When the question was answered (nullopt: it never was asked).
    std::optional<uint64_t> answeredAtMs() const { return answeredAtMs_; }

private:
    void watch();

    RecordingAppServices& app_;
    vl::sim::VirtualClock& clock_;
    int checksLeft_;
    std::optional<uint64_t> answeredAtMs_;
};

// The settings backup of `code` as it stands: written whole, holding the
// record of the recognised product.
bool backupHoldsTheRecord(uint16_t code);

// The product codes the link's open admits for these runs besides the road's
// own: the one a headset comes back as.
inline constexpr uint16_t kOtherProduct = 0x5624;

class RouteRun {
public:
    // Plugs in the headset of `code` (and its modules, its camera and card),
    // firmware 1.3.0.0 recorded as recognised, in update mode. The camera
    // products' camera takes `cameraRecord` of `image` as its firmware, at
    // the version the record carries.
    RouteRun(uint16_t code, const RouteImage& image, std::optional<RecordRef> cameraRecord);
    ~RouteRun();
    RouteRun(const RouteRun&) = delete;
    RouteRun& operator=(const RouteRun&) = delete;

    // With `holdBackImagePhase` (the checked trees only) the image step
    // leaves the run's phase where it was.
    void run(const RouteImage& image, bool holdBackImagePhase = false);
    // `action` runs at the first erase that reaches any device of the road,
    // before the device opens the block.
    void onFirstErase(std::function<void()> action);

    // The device that answers as the product.
    vl::sim::HidSimDevice& headset() const { return *headset_; }
    // What each holder took: every block in erase order with whether it was
    // verified; the card holds the camera's final file.
    struct Taken {
        std::vector<uint8_t> data;
        bool verified = true;
        bool operator==(const Taken&) const = default;
    };
    std::map<Holder, std::vector<Taken>> holdings() const;
    // Commands that reached any device at or after `ms`.
    int writesSince(uint64_t ms) const;
    bool backupWritten() const;
    std::string english() const { return shared.status()[0]; }
    std::string failureWith(const std::string& reason) const;  // "%@. %@" in English

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    RecordingAppServices app;
    UpdateWorkerShared shared;
    ScratchFolder scratch{"vl_update_routes"};
    uint16_t code;

private:
    void plugDevices(const RouteImage& image, std::optional<RecordRef> cameraRecord);
    void openModule02();

    std::shared_ptr<vl::sim::HidSimDevice> headset_;
    std::map<Holder, std::shared_ptr<vl::sim::BlockWriterDevice>> writers_;
    std::vector<std::shared_ptr<vl::sim::HidSimDevice>> devices_;
    std::unique_ptr<vl::sim::CameraVolumeSim> volumes_;
    std::shared_ptr<vl::sim::CameraCard> card_;
    std::string cameraFile_;
};

// The product the USB DFU road's headset comes back as: a CSR product that the
// link's plain-USB open admits, its loader under its own loader code.
inline constexpr uint16_t kOtherUsbProduct = 0x4D40;

// One whole run of the USB DFU road (the CSR-era products, and the
// download-mode products that reach it over HID first): a CSR headset behind
// its DFU loader on the simulated USB bus, firmware 4.3 recorded as
// recognised, in update mode.
class UsbRouteRun {
public:
    explicit UsbRouteRun(uint16_t code);
    ~UsbRouteRun();
    UsbRouteRun(const UsbRouteRun&) = delete;
    UsbRouteRun& operator=(const UsbRouteRun&) = delete;

    // A DFU file named for the product.
    std::vector<uint8_t> dfuFile() const;
    // With `holdBackImagePhase` (the checked trees only) the DFU file's image
    // step leaves the run's phase where it was.
    void run(const std::vector<uint8_t>& file, bool holdBackImagePhase = false);
    // `action` runs at the first change the run makes in the headset: a
    // persistent-store key written (once it is stored) or a DFU block (before
    // the loader takes it).
    void onFirstWrite(std::function<void()> action);
    bool backupWritten() const;
    std::string english() const { return shared.status()[0]; }
    std::string failureWith(const std::string& reason) const;  // "%@. %@" in English

    vl::sim::ScopedVirtualClock clock;
    vl::sim::UsbSimBus bus{&*clock};
    vl::sim::HidSimHub hub;
    RecordingAppServices app;
    UpdateWorkerShared shared;
    ScratchFolder scratch{"vl_update_routes_usb"};
    std::shared_ptr<vl::sim::CsrHeadset> csr;
    std::shared_ptr<vl::sim::DfuTap> tap;
    // The download-mode products' HID side (null for the others).
    std::shared_ptr<vl::sim::DownloadModeHidHeadset> hidHeadset;
    uint16_t code;
};

}  // namespace vl::test
