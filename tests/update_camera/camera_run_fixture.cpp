/*
 * Builds camera test images and drives a whole update of a simulated headset on virtual time. A
 * test first plugs a unit, which ends in recognise, then writes an image into the scratch folder
 * and hands its path to run. The worker's thread method is called directly on the test's thread,
 * so samples, status and elapsedMs can be read as soon as run returns. The destructor resets the
 * open codes that recognise set, so they do not carry over into the next test.
 */
#include "camera_run_fixture.h"

#include <openssl/evp.h>

#include <fstream>

#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "image_checks/image_builder.h"
#include "link/clock.h"
#include "link/hid_link.h"
#include "record/record_archive.h"

namespace vl::test {

std::vector<uint8_t> cameraPattern(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    // The i >> 7 term keeps 256-byte stretches from repeating: with seed 1, byte 0 is 11 and byte
    // 256 is 13, so a misplaced chunk shows up in a comparison.
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 37 + seed * 11 + (i >> 7));
    return out;
}

std::vector<uint8_t> buildCameraImage(uint32_t product, const std::vector<CameraBlockSpec>& blocks) {
    std::vector<SectionSpec> sections;
    for (const auto& b : blocks) sections.emplace_back(b.data, b.type, b.id);
    auto image = buildImage("camera image", product, true, sections, [](const std::vector<uint8_t>& d) {
        std::array<uint8_t, 16> out{};
        unsigned int n = 0;
        EVP_Digest(d.data(), d.size(), out.data(), &n, EVP_md5(), nullptr);
        return out;
    });
    const std::size_t count = blocks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // With three blocks, record 1 starts at 36 + 96 + 312 = 444, its version words at 460 and
        // its name at 612.
        const std::size_t record = 36 + 32 * count + 312 * i;
        for (std::size_t v = 0; v < 5; ++v) putLe32(image, record + 16 + 4 * v, blocks[i].version[v]);
        for (std::size_t k = 0; k < blocks[i].nameField.size() && k < 128; ++k)
            image[record + 168 + k] = blocks[i].nameField[k];
    }
    return image;
}

CameraRun::CameraRun() = default;

CameraRun::~CameraRun() { resetHidOpenCodes(); }

void CameraRun::recognise(uint16_t c, int mode) {
    code = c;
    const uint16_t codes[] = {c};
    setHidOpenCodes(codes, 1);
    app.recognisedForARun(c, mode, 1, 1);
}

// Runs at each command the unit reports, so a test can prove that the backup file existed before a
// given command. A code without an internal name gives an empty path, which counts as no backup.
void CameraRun::sample(int command) {
    samples.push_back({command, std::filesystem::exists(backupPath()), camera->on()});
}

std::filesystem::path CameraRun::writeImage(uint32_t product, const std::vector<CameraBlockSpec>& blocks,
                                            const std::string& name) {
    const auto bytes = buildCameraImage(product, blocks);
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return path;
}

void CameraRun::run(const std::filesystem::path& image) {
    const uint64_t start = clock->nowMs();
    UpdateWorker worker(app, shared, image.string());
    worker.threadMethodUpdate();
    elapsedMs = clock->nowMs() - start;
}

std::filesystem::path CameraRun::backupPath() const {
    const auto name = productInternalName(code);
    return name ? settingsBackupFilePath(std::string(*name)) : std::filesystem::path();
}

std::string CameraRun::line(std::string_view reason, std::string_view tag) const {
    const auto head = TavkTexts::tavk_status_failure_usb_in(app.state().mode.load(), code, 0);
    return std::string(head.value_or("")) + ". " + std::string(reason) + std::string(tag);
}

std::string CameraRun::lineTryAgain(std::string_view reason, std::string_view tag) const {
    // The tag follows the reason after a space here, so line is called without it.
    return line(reason) + " " + std::string(tag) + ". Try again.";
}

void CameraRun::expectEndedAsFailure() const {
    EXPECT_TRUE(shared.updateFinished.load());
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_NE(shared.updateProcessed.load(), 100) << "a failed run must not read as finished";
    EXPECT_FALSE(shared.openedMessageBox.load());
}

}  // namespace vl::test
