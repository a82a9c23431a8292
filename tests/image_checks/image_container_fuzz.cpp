// Fuzz target of the image container checks. Input: product code (2 bytes,
// little-endian), then the image. Both rule sets run on an exact-size copy so
// any read past the file is caught.
#include <cstdint>
#include <cstring>
#include <memory>

#include "update/engine/image_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint32_t product = uint32_t(data[0]) | uint32_t(data[1]) << 8;
    const size_t n = size - 2;
    std::unique_ptr<uint8_t[]> image(new uint8_t[n ? n : 1]);
    if (n) std::memcpy(image.get(), data + 2, n);
    char message[kFwMessageSize];
    const size_t a = vl::fw_image_check_loaded(image.get(), n, message, product);
    const size_t b = fw_image_check_buffer(image.get(), message, product, n);
    if ((a != 0 && a != n) || (b != 0 && b != n)) __builtin_trap();
    return 0;
}
