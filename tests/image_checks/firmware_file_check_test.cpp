// The check a downloaded firmware file is given before it replaces the file in
// place: the update's own loading checks for the attached product, by its
// road. Image containers for the HID roads, DFU files (under the codes the USB
// DFU road tries) for the CSR-era and download-mode products, and the camera
// product's container with its DFU part.
#include "update/engine/firmware_file_check.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <optional>
#include <string>
#include <vector>

#include "core/texts/product_catalogue.h"
#include "image_checks/image_builder.h"
#include "image_checks/tool_run.h"
#include "update/engine/image_checks.h"

namespace {

using vl::test::buildDfuFile;
using vl::test::buildImage;
using vl::test::SectionSpec;

std::array<uint8_t, 16> opensslMd5(const std::vector<uint8_t>& data) {
    std::array<uint8_t, 16> out{};
    unsigned int n = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &n, EVP_md5(), nullptr);
    return out;
}

std::vector<uint8_t> bytes(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = uint8_t(seed + i * 13);
    return v;
}

std::string nameOf(int product) { return std::string(vl::productInternalName(product).value_or("")); }

std::vector<uint8_t> dfuNamed(int product, const char* code) {
    return buildDfuFile(nameOf(product) + code, bytes(2000, 0x21));
}

// Both tables when `extended` (digests in each), else the first alone.
std::vector<uint8_t> containerFor(uint32_t product, std::vector<SectionSpec> sections,
                                  std::optional<bool> extended = std::nullopt) {
    return buildImage("FW", product, extended.value_or(vl::fw_is_extended_layout(product)), sections, opensslMd5);
}

std::vector<uint8_t> htmlPage() {
    const std::string page = "<html><body><h1>503 Service Unavailable</h1><p>Try again later.</p></body></html>\n";
    return {page.begin(), page.end()};
}

// The camera product's container: its DFU file, then its camera part.
std::vector<uint8_t> tarnelContainer(std::vector<uint8_t> dfu, int sections = 2) {
    std::vector<SectionSpec> parts{SectionSpec(std::move(dfu), 0, 0), SectionSpec(bytes(900, 0x55), 1, 1)};
    parts.resize(std::size_t(sections), SectionSpec({}));
    return containerFor(0x3020, parts);
}

std::vector<uint8_t> withByteChanged(std::vector<uint8_t> file, std::size_t at) {
    file[at] ^= 0x40;
    return file;
}

struct Case {
    const char* name;
    int target;  // the attached product, as recognised
    std::vector<uint8_t> file;
    std::optional<std::string> message;  // nothing: accepted
};

std::vector<Case> cases() {
    const std::vector<SectionSpec> two{SectionSpec(bytes(1500, 1), 0, 0x11), SectionSpec(bytes(300, 2), 1, 0x22)};
    const std::string notFor4D10 = "Firmware not for " + nameOf(0x4D10);
    return {
        // A HID road (single module); the loader reads the extended table.
        {"ImageForTheProduct", 0x3050, containerFor(0x3050, two), std::nullopt},
        // A road that writes from the table the loader does not read (the
        // loader reads the first table of 0x4310, its road the extended one):
        // that table's records are checked too.
        {"ImageWithTheTableItsRoadReads", 0x4310, containerFor(0x4310, two, true), std::nullopt},
        {"ImageWithoutTheTableItsRoadReads", 0x4310, containerFor(0x4310, two, false), "Firmware corrupted"},
        // The loader passes it (its first table is right); record 1 of the
        // extended table carries another digest.
        {"ImageWithAWrongDigestInTheTableItsRoadReads", 0x4310,
         withByteChanged(containerFor(0x4310, two, true), 36 + 32 * 2 + 312 * 1 + 296), "Firmware corrupted"},
        {"ImageForAnotherProduct", 0x6A01, containerFor(0x3050, two), "Firmware corrupted"},
        {"ImageWithAChangedByte", 0x3050, withByteChanged(containerFor(0x3050, two), 36 + 32 * 2 + 312 * 2 + 700),
         "Firmware corrupted"},
        {"ErrorPageForAnImageProduct", 0x3050, htmlPage(), "Firmware corrupted"},
        // The USB DFU road: the product's own code, its alternate, another product.
        {"DfuFileOfTheProduct", 0x4D10, dfuNamed(0x4D10, "#4D10"), std::nullopt},
        {"DfuFileUnderTheAlternateCode", 0x4D10, dfuNamed(0x4D10, "#4D30"), std::nullopt},
        {"DfuFileOfAnotherProduct", 0x4D10, dfuNamed(0x4D20, "#4D20"), notFor4D10},
        {"DfuFileWithAChangedByte", 0x4D10, withByteChanged(dfuNamed(0x4D10, "#4D10"), 500), "Firmware corrupted"},
        {"ImageContainerForADfuProduct", 0x4D10, containerFor(0x4D10, two), "Firmware corrupted"},
        {"ErrorPageForADfuProduct", 0x4D10, htmlPage(), "Firmware corrupted"},
        {"DownloadModeProductsDfuFile", 0x6020, dfuNamed(0x6020, "#6020"), std::nullopt},
        // The camera product: its container, checked, with a DFU part for it.
        {"CameraContainer", 0x3020, tarnelContainer(dfuNamed(0x3020, "#3020")), std::nullopt},
        {"CameraContainerWithABrokenDfuPart", 0x3020, tarnelContainer(withByteChanged(dfuNamed(0x3020, "#3020"), 100)),
         "Firmware corrupted"},
        {"CameraContainerWithoutItsCameraPart", 0x3020, tarnelContainer(dfuNamed(0x3020, "#3020"), 1),
         "Firmware corrupted"},
        {"BareDfuFileForTheCameraProduct", 0x3020, dfuNamed(0x3020, "#3020"), "Firmware corrupted"},
    };
}

TEST(FirmwareFileCheck, TakesWhatTheUpdateOfTheProductLoadsAndRefusesTheRest) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        vl::test::TempDir dir;
        const auto path = dir.path("download.part");
        vl::test::writeFile(path, c.file);
        const vl::FirmwareFileVerdict v = vl::checkFirmwareFileForUpdate(path, c.target, c.target);
        EXPECT_EQ(v.accepted, !c.message) << v.message;
        EXPECT_EQ(v.message, c.message.value_or(""));
        EXPECT_EQ(vl::test::readFile(path), c.file) << "the check only reads";
    }
}

TEST(FirmwareFileCheck, AMissingFileIsRefusedAsTheLoaderRefusesIt) {
    vl::test::TempDir dir;
    for (int target : {0x3050, 0x4D10, 0x3020}) {
        const vl::FirmwareFileVerdict v = vl::checkFirmwareFileForUpdate(dir.path("none.img"), target, target);
        EXPECT_FALSE(v.accepted) << target;
        EXPECT_EQ(v.message, "Cannot access firmware") << target;
    }
}

}  // namespace
