#pragma once
// A whole update run against one simulated mesh headset on virtual time: the
// application fake, the page's shared fields, a private data folder for the
// settings backup, the image file the page would name, and one trace of the
// commands that reached the main unit and its mesh module, in order.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "image_checks/image_builder.h"
#include "sim/camera_headsets.h"
#include "sim/camera_volume_sim.h"
#include "sim/mesh_headset.h"
#include "sim/scratch_folder.h"
#include "sim/virtual_clock.h"
#include "update/engine/update_worker.h"

namespace vl::test {

enum class MeshDevice { MainUnit, Module };

// One command as it reached a device, with what the page's timer would read then.
struct MeshEvent {
    MeshDevice device;
    int command;
    int argument;  // byte 2 (1023 shape) or byte 3 (62 shape)
    int stage;
    bool backupExists;
    uint64_t timeMs;
};

class MeshRun {
public:
    MeshRun();
    ~MeshRun();
    MeshRun(const MeshRun&) = delete;
    MeshRun& operator=(const MeshRun&) = delete;

    // Plugs in the mesh headset `code` (main unit firmware 1.1.0.0, recorded as
    // chip 01), recognised as such, in page mode `mode`. The module kind
    // follows the product's procedure. Codes outside the link's open set
    // are admitted, with `alsoOpen` (another product) where a test needs it.
    void prepare(uint16_t code, int mode = kModeFirmwareUpdate, uint16_t alsoOpen = 0);
    std::filesystem::path writeImage(uint32_t product, const std::vector<SectionSpec>& records,
                                     const std::string& name = "image.img");
    void run(const std::filesystem::path& image, UpdateWorkerLimits limits = {});

    vl::sim::BlockWriterDevice& module() const { return *unit->module(); }
    std::filesystem::path backupPath() const;
    // Commands of that number that reached the device.
    int count(MeshDevice device, int command) const;
    // The English status lines the runs end with.
    std::string failure(const std::string& tag) const;          // "%@. %@" + tag
    std::string failureTryAgain(const std::string& tag) const;  // "%@. %@. %@." + tag
    std::string notRecognized() const;
    std::string withReason(const std::string& reason) const;  // "%@. " + reason
    // The camera step's: "%@. %@ <tag>. %@." with the reason and the try-again text.
    std::string cameraFailure(const std::string& reason, const std::string& tag) const;

    // The camera's files on its card (camera products only).
    std::string cameraFinalName() const;
    std::string cameraTemporaryName() const;
    std::string cameraVersionFileName() const;
    bool onCard(const std::string& name) const;

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    RecordingAppServices app;
    UpdateWorkerShared shared;
    std::shared_ptr<vl::sim::MeshMainUnit> unit;
    ScratchFolder scratch{"vl_update_mesh"};
    const std::filesystem::path& dir = scratch.path();
    std::vector<MeshEvent> events;
    // The camera products' camera, behind the main unit, and its card; it
    // takes the camera block of the product's typical image.
    std::unique_ptr<vl::sim::CameraVolumeSim> volumes;
    std::shared_ptr<vl::sim::CameraCard> card;
    std::shared_ptr<vl::sim::SimCamera> camera;
    uint16_t code = 0;
    uint64_t startMs = 0;
    uint64_t endMs = 0;
};

// Bytes 0, 1, ... n-1 scrambled by `seed`.
std::vector<uint8_t> meshPattern(std::size_t n, uint8_t seed);

// Typical images: the main unit's records (type 0 id 1, type 2 id 2, or the
// lists given), with the mesh block and, where the procedure has one, the
// iM501 block and the camera block at the indices the product's procedure
// reads.
struct MeshImage {
    std::vector<SectionSpec> records;
    int meshIndex = 2;
    int im501Index = -1;   // none
    int cameraIndex = -1;  // none
};
// The version words 0 and 1 that the image writer gives every extended
// record: the camera block's version as its camera runs it once taken.
inline constexpr int kImageRecordMajor = 1;
inline constexpr int kImageRecordMinor = 2;
MeshImage typicalMeshImage(uint16_t code);

}  // namespace vl::test
