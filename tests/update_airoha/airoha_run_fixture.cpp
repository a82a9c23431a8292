/*
 * Plugs a simulated headset into the hub, writes an image file for it and calls the update
 * worker's thread method directly on the test's own thread. prepare has to come first: the backup
 * path and the failure text use the product code it stores, and count reads the headset it
 * creates. During a run a callback adds a sample of the shared progress fields at each command.
 */
#include "airoha_run_fixture.h"

#include <unistd.h>
#include <fstream>

#include "config/data_paths.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "link/hid_link.h"
#include "record/record_archive.h"

namespace vl::test {

std::vector<uint8_t> airohaPattern(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    // The i >> 5 term keeps the data from repeating every 256 bytes: with seed 1, byte 0 is 29 and
    // byte 256 is 37, so a chunk written at the wrong offset shows up.
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 13 + seed * 29 + (i >> 5));
    return out;
}

AirohaRun::AirohaRun() = default;

AirohaRun::~AirohaRun() { resetHidOpenCodes(); }

void AirohaRun::prepare(uint16_t c, int mode) {
    code = c;
    const uint16_t codes[] = {c};
    setHidOpenCodes(codes, 1);
    unit = hub.emplace<vl::sim::AirohaHeadset>(c);
    unit->onCommand = [this](const vl::sim::HidSimRequest& r) {
        samples.push_back({r.command, shared.addUpdateProcessed.load(), shared.updateProcessed.load(),
                           std::filesystem::exists(backupPath())});
    };
    app.state().deviceTarget = c;
    app.state().usbStatus = c;
    app.state().mode = mode;
    KUVOBluetoothDeviceData record;
    record.setDeviceRecognized(c);
    app.setData(record);
}

std::filesystem::path AirohaRun::writeImage(uint32_t product, const std::vector<SectionSpec>& blocks,
                                            std::optional<int32_t> countOverride) {
    const auto bytes = buildImage(
        "airoha image", product, true, blocks,
        [](const std::vector<uint8_t>& d) {
            std::array<uint8_t, 16> out{};
            vl::fw_md5(d.data(), d.size(), out.data());
            return out;
        },
        countOverride);
    const auto path = dir / "image.img";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return path;
}

void AirohaRun::run(const std::filesystem::path& image, UpdateWorkerLimits limits) {
    UpdateWorker worker(app, shared, image.string(), nullptr, limits);
    worker.threadMethodUpdate();
}

std::filesystem::path AirohaRun::backupPath() const {
    const auto name = productInternalName(code);
    // Without a name for the code the path is empty, and exists() is false for an empty path, so
    // the samples then report no backup.
    return name ? settingsBackupFilePath(std::string(*name)) : std::filesystem::path();
}

int AirohaRun::count(int command) const {
    int n = 0;
    for (const auto& r : unit->writes()) n += r.command == command;
    return n;
}

std::string AirohaRun::failure(const std::string& tag) const {
    const auto head = TavkTexts::tavk_status_failure_usb_in(app.state().mode.load(), code, 0);
    return std::string(head.value_or("")) + ". Cannot get status" + tag;
}

}  // namespace vl::test
