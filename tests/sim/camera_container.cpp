/*
 * Puts the two blobs into a section list and hands it to buildImage with an OpenSSL MD5 callback.
 */
#include "sim/camera_container.h"

#include <openssl/evp.h>

#include <array>

#include "image_checks/image_builder.h"

namespace vl::sim {

std::vector<uint8_t> tarnelContainer(const std::vector<uint8_t>& dfuFile, const std::vector<uint8_t>& cameraPart,
                                     int sections, uint32_t product) {
    std::vector<vl::test::SectionSpec> parts{vl::test::SectionSpec(dfuFile, 0, 0),
                                             vl::test::SectionSpec(cameraPart, 1, 1)};
    // A count of 1 drops the camera part and 3 appends an empty section; clamping negatives to 0
    // keeps the cast from wrapping to a huge size.
    parts.resize(std::size_t(sections < 0 ? 0 : sections), vl::test::SectionSpec({}));
    // Digests by OpenSSL, apart from the loader's own MD5.
    return vl::test::buildImage("TARNEL", product, false, parts, [](const std::vector<uint8_t>& d) {
        std::array<uint8_t, 16> out{};
        unsigned int n = 0;
        EVP_Digest(d.data(), d.size(), out.data(), &n, EVP_md5(), nullptr);
        return out;
    });
}

}  // namespace vl::sim
