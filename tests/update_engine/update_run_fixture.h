#pragma once
// A whole update run against one simulated single-module headset on virtual
// time: the application fake, the page's shared fields, a private data folder
// for the settings backup, and the image file the page would name.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "image_checks/image_builder.h"
#include "sim/hid_sim.h"
#include "sim/scratch_folder.h"
#include "sim/update_single_module.h"
#include "sim/virtual_clock.h"
#include "update/engine/update_worker.h"

namespace vl::test {

// One snapshot of what the page's timer would read, taken at each command.
struct Sample {
    int command;
    int stage;
    int percent;
    bool backupExists;
};

class UpdateRun {
public:
    UpdateRun();
    ~UpdateRun();
    UpdateRun(const UpdateRun&) = delete;
    UpdateRun& operator=(const UpdateRun&) = delete;

    // Plugs in the headset `code` (firmware 1.1.0.0), recognised as such, in
    // page mode `mode`. Codes outside the link's open set are admitted.
    // `device` replaces the plain single-module headset (a family of its own).
    void prepare(uint16_t code, int mode = kModeFirmwareUpdate,
                 std::shared_ptr<vl::sim::SingleModuleHeadset> device = nullptr);
    // Writes an image for `product` with these sections; returns its path.
    std::filesystem::path writeImage(uint32_t product, const std::vector<SectionSpec>& sections,
                                     const std::string& name = "image.img",
                                     std::optional<int32_t> countOverride = std::nullopt);
    void run(const std::filesystem::path& image, UpdateWorkerLimits limits = {});

    std::filesystem::path backupPath() const;
    std::vector<int> commands() const;  // command bytes as they reached the headset
    int count(int command) const;
    StatusLines status() const { return shared.status(); }
    std::string englishFailure(std::string_view reason) const;

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    RecordingAppServices app;
    UpdateWorkerShared shared;
    std::shared_ptr<vl::sim::SingleModuleHeadset> unit;
    ScratchFolder scratch{"vl_update_engine"};
    const std::filesystem::path& dir = scratch.path();
    std::vector<Sample> samples;
    uint16_t code = 0;
};

// Bytes 0, 1, ... n-1 scrambled by `seed`.
std::vector<uint8_t> pattern(std::size_t n, uint8_t seed);

}  // namespace vl::test
