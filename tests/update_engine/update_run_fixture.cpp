/*
 * Prepares a simulated headset, builds an image file and drives an update worker over it, then
 * answers questions about what happened. prepare comes before run: it sets the code and the unit
 * that the later queries read. While the worker runs, the command hook adds to samples; commands
 * and count instead read the unit's own write log.
 */
#include "update_run_fixture.h"

#include <unistd.h>
#include <fstream>

#include "config/data_paths.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "link/hid_link.h"
#include "record/record_archive.h"

namespace vl::test {

std::vector<uint8_t> pattern(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    // The sum wraps to a byte. i * 31 alone repeats every 256 bytes, so i >> 8 shifts each block:
    // with seed 9, byte 0 is 63 and byte 256 is 64.
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 31 + seed * 7 + (i >> 8));
    return out;
}

UpdateRun::UpdateRun() = default;

// Undoes the open codes set by prepare, which would otherwise outlast this run.
UpdateRun::~UpdateRun() { resetHidOpenCodes(); }

void UpdateRun::prepare(uint16_t c, int mode, std::shared_ptr<vl::sim::SingleModuleHeadset> device) {
    code = c;
    const uint16_t codes[] = {c};
    setHidOpenCodes(codes, 1);
    unit = device ? device : std::make_shared<vl::sim::SingleModuleHeadset>(c);
    hub.add(unit);
    // Set after the choice of device, so a device passed in loses its own version too.
    unit->version[0] = 1;
    unit->version[1] = 1;
    unit->version[2] = 0;
    unit->version[3] = 0;
    unit->onCommand = [this](const vl::sim::HidSimRequest& r) {
        samples.push_back({r.command, shared.addUpdateProcessed.load(), shared.updateProcessed.load(),
                           std::filesystem::exists(backupPath())});
    };
    app.recognisedForARun(c, mode, 1, 1);
}

std::filesystem::path UpdateRun::writeImage(uint32_t product, const std::vector<SectionSpec>& sections,
                                            const std::string& name, std::optional<int32_t> countOverride) {
    const auto bytes = buildImage(
        "test image", product, true, sections,
        [](const std::vector<uint8_t>& d) {
            std::array<uint8_t, 16> out{};
            vl::fw_md5(d.data(), d.size(), out.data());
            return out;
        },
        countOverride);
    const auto path = dir / name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return path;
}

void UpdateRun::run(const std::filesystem::path& image, UpdateWorkerLimits limits) {
    UpdateWorker worker(app, shared, image.string(), nullptr, limits);
    // Called directly, so run returns only when the method has ended.
    worker.threadMethodUpdate();
}

std::filesystem::path UpdateRun::backupPath() const {
    const auto name = productInternalName(code);
    // A code without an internal name gives an empty path, which the samples record as no backup.
    return name ? settingsBackupFilePath(std::string(*name)) : std::filesystem::path();
}

std::vector<int> UpdateRun::commands() const {
    std::vector<int> out;
    if (unit)
        for (const auto& r : unit->writes()) out.push_back(r.command);
    return out;
}

int UpdateRun::count(int command) const {
    int n = 0;
    for (int c : commands()) n += c == command;
    return n;
}

std::string UpdateRun::englishFailure(std::string_view reason) const {
    const auto failure = TavkTexts::tavk_status_failure_usb_in(app.state().mode.load(), code, 0);
    return std::string(failure.value_or("")) + ". " + std::string(reason);
}

}  // namespace vl::test
