#pragma once
// A whole update run against one simulated Airoha headset on virtual time:
// the application fake, the page's shared fields, a private data folder for
// the settings backup, and the image file the page would name.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "image_checks/image_builder.h"
#include "sim/hid_sim.h"
#include "sim/scratch_folder.h"
#include "sim/update_airoha.h"
#include "sim/virtual_clock.h"
#include "update/engine/update_worker.h"

namespace vl::test {

// What the page's timer would read, taken at each command the headset gets.
struct AirohaSample {
    int command;
    int stage;
    int percent;
    bool backupExists;
};

class AirohaRun {
public:
    AirohaRun();
    ~AirohaRun();
    AirohaRun(const AirohaRun&) = delete;
    AirohaRun& operator=(const AirohaRun&) = delete;

    // Plugs in the headset `code`, recognised as such, in page mode `mode`.
    void prepare(uint16_t code, int mode);
    std::filesystem::path writeImage(uint32_t product, const std::vector<SectionSpec>& blocks,
                                     std::optional<int32_t> countOverride = std::nullopt);
    void run(const std::filesystem::path& image, UpdateWorkerLimits limits = {});

    std::filesystem::path backupPath() const;
    int count(int command) const;                       // commands of that number that reached the headset
    std::string failure(const std::string& tag) const;  // the English "cannot get status" line

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    RecordingAppServices app;
    UpdateWorkerShared shared;
    std::shared_ptr<vl::sim::AirohaHeadset> unit;
    ScratchFolder scratch{"vl_update_airoha"};
    const std::filesystem::path& dir = scratch.path();
    std::vector<AirohaSample> samples;
    uint16_t code = 0;
};

std::vector<uint8_t> airohaPattern(std::size_t n, uint8_t seed);

}  // namespace vl::test
