// Fuzz target of the Intel HEX parser: any text either parses into an image
// within the size limit or is refused.
#include <cstdint>
#include <cstring>
#include <memory>

#include "dormant/image_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<uint8_t[]> text(new uint8_t[size ? size : 1]);
    if (size) std::memcpy(text.get(), data, size);
    vl::HexImage image;
    const parser_err r = vl::hex_parse(text.get(), size, image);
    if (r != PARSER_OK && r != PARSER_BAD_FILE) __builtin_trap();
    if (image.bytes.size() > vl::kHexMaxImageSize) __builtin_trap();
    return 0;
}
