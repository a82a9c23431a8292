#pragma once
// A whole update run against one simulated QCC headset on virtual time: the
// application fake, the page's shared fields, a private data folder for the
// settings backup, the image file the page would name, and one trace of the
// commands that reached the headset and its mesh module, in order.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "image_checks/image_builder.h"
#include "sim/scratch_folder.h"
#include "sim/update_qcc.h"
#include "sim/virtual_clock.h"
#include "update/engine/update_worker.h"

namespace vl::test {

enum class QccDevice { MainUnit, Module };

// One command as it reached a device, with what the page's timer would read then.
struct QccEvent {
    QccDevice device;
    int command;
    int argument;  // byte 2 (1023 and 65 shapes) or byte 3 (62 shape)
    int stage;
    bool backupExists;
    bool boxOpen;
    uint64_t timeMs;
};

// One block of a device's flash: the erase's argument, the data, and whether
// the device took its verify.
struct ExpectedBlock {
    uint8_t selector;
    std::vector<uint8_t> data;
    bool verified = true;
    bool operator==(const ExpectedBlock&) const = default;
};

// The application fake, with a hook on every read of the recorded device
// (the settings backup reads it), for faults timed between two commands.
class QccAppServices : public RecordingAppServices {
public:
    std::function<void()> onDataCopy;
    KUVOBluetoothDeviceData dataCopy() const override {
        if (onDataCopy) onDataCopy();
        return RecordingAppServices::dataCopy();
    }
};

class QccRun {
public:
    QccRun();
    ~QccRun();
    QccRun(const QccRun&) = delete;
    QccRun& operator=(const QccRun&) = delete;

    // Plugs in the QCC headset `code` with `firmware` (recorded as the main
    // and the chip-01 version), recognised as such, in page mode `mode`. The
    // module kind, the update-mode rule and the button road follow the
    // product. Codes outside the link's open set are admitted, with
    // `alsoOpen` (another product) where a test needs it.
    void prepare(uint16_t code, int mode = kModeFirmwareUpdate, vl::sim::HidFirmware firmware = {1, 1, 0, 0},
                 uint16_t alsoOpen = 0);
    std::filesystem::path writeImage(uint32_t product, const std::vector<SectionSpec>& records,
                                     const std::string& name = "image.img");
    void run(const std::filesystem::path& image, UpdateWorkerLimits limits = {});

    // The page's 1-second timer during the run: each tick of virtual time
    // moves the bar by the product's progress rule, as the page does, and
    // records what it shows.
    struct Tick {
        uint64_t timeMs;
        int stage;
        int percent;
        bool boxOpen;
    };
    void tickLikeThePage();
    std::vector<Tick> ticks;

    vl::sim::BlockWriterDevice& module() const { return *unit->module(); }
    std::filesystem::path backupPath() const;
    int count(QccDevice device, int command) const;
    // Every block a device's flash went through, in erase order.
    static std::vector<ExpectedBlock> blocksOf(const vl::sim::BlockWriterDevice& device);

    // The English status lines the runs end with.
    std::string failure(const std::string& tag) const;          // "%@. %@" + tag
    std::string failureTryAgain(const std::string& tag) const;  // "%@. %@. %@." + tag
    std::string notRecognized(const std::string& tag = {}) const;
    std::string withReason(const std::string& reason) const;  // "%@. " + reason

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    QccAppServices app;
    UpdateWorkerShared shared;
    std::shared_ptr<vl::sim::QccHeadset> unit;
    ScratchFolder scratch{"vl_update_qcc"};
    const std::filesystem::path& dir = scratch.path();
    std::vector<QccEvent> events;
    uint16_t code = 0;
    uint64_t startMs = 0;
    uint64_t endMs = 0;

private:
    void tick();
    bool ticking_ = false;
};

// Bytes 0, 1, ... n-1 scrambled by `seed`.
std::vector<uint8_t> qccPattern(std::size_t n, uint8_t seed);

// A typical image of the product's procedure, and what it leaves in the
// main unit and in the mesh module.
struct QccImage {
    std::vector<SectionSpec> records;
    std::vector<ExpectedBlock> mainUnit;
    std::vector<ExpectedBlock> module;
};
QccImage typicalQccImage(uint16_t code);

// The image file's bytes as writeImage() writes them.
std::vector<uint8_t> qccImageBytes(uint32_t product, const std::vector<SectionSpec>& records);

}  // namespace vl::test
