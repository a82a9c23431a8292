#pragma once
// A whole update run of a camera product on virtual time: the simulated
// headset with its camera, the camera's card behind the volume seam, the
// application fake, the page's shared fields and a private data folder.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "sim/camera_headsets.h"
#include "sim/camera_volume_sim.h"
#include "sim/hid_sim.h"
#include "sim/scratch_folder.h"
#include "sim/virtual_clock.h"
#include "update/engine/update_worker.h"

namespace vl::test {

// One block of a test image (extended table).
struct CameraBlockSpec {
    std::vector<uint8_t> data;
    uint32_t type = 0;
    uint32_t id = 0;
    std::array<uint32_t, 5> version{1, 2, 3, 4, 5};
    std::vector<uint8_t> nameField;  // bytes 168 on of the record (at most 128)
};

// An image container for `product` with these blocks; digests by OpenSSL.
std::vector<uint8_t> buildCameraImage(uint32_t product, const std::vector<CameraBlockSpec>& blocks);
std::vector<uint8_t> cameraPattern(std::size_t n, uint8_t seed);

// What the page would read, and what the test can see, at each command.
struct CameraSample {
    int command;
    bool backupExists;
    bool cameraOn;
};

class CameraRun {
public:
    CameraRun();
    ~CameraRun();
    CameraRun(const CameraRun&) = delete;
    CameraRun& operator=(const CameraRun&) = delete;

    // The headset `code` of family H with a camera on its card, recognised
    // with firmware 1.1 (its version too), in page mode `mode`.
    template <class H>
    std::shared_ptr<H> plug(uint16_t code, int mode = kModeFirmwareUpdate) {
        card = volumes.addCard(code);
        camera = std::make_shared<vl::sim::SimCamera>(card);
        auto unit = hub.emplace<H>(code, camera);
        unit->version[0] = 1;
        unit->version[1] = 1;
        unit->version[2] = 0;
        unit->version[3] = 0;
        unit->onCommand = [this](const vl::sim::HidSimRequest& r) { sample(r.command); };
        recognise(code, mode);
        return unit;
    }

    std::filesystem::path writeImage(uint32_t product, const std::vector<CameraBlockSpec>& blocks,
                                     const std::string& name = "image.img");
    void run(const std::filesystem::path& image);

    std::filesystem::path backupPath() const;
    // English lines: "%@. %@" + tag, and "%@. %@ <tag>. %@.".
    std::string line(std::string_view reason, std::string_view tag = {}) const;
    std::string lineTryAgain(std::string_view reason, std::string_view tag) const;
    std::string english() const { return shared.status()[0]; }
    void expectEndedAsFailure() const;

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::CameraVolumeSim volumes;
    RecordingAppServices app;
    UpdateWorkerShared shared;
    ScratchFolder scratch{"vl_update_camera"};
    const std::filesystem::path& dir = scratch.path();
    std::shared_ptr<vl::sim::CameraCard> card;
    std::shared_ptr<vl::sim::SimCamera> camera;
    std::vector<CameraSample> samples;
    uint16_t code = 0;
    uint64_t elapsedMs = 0;

private:
    void recognise(uint16_t code, int mode);
    void sample(int command);
};

inline constexpr const char* kCannotGetStatus = "Cannot get status";
inline constexpr const char* kCameraUpdateFail = "Camera firmware update failed";
inline constexpr const char* kCheckSdCard = "Check your SD Card";

}  // namespace vl::test
