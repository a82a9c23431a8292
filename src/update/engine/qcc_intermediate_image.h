#pragma once
// The intermediate image of the QCC update for old firmware: fetched from the
// firmware server's default base into memory, then checked as any image for
// the product is (header, section table inside the file, an MD5 digest per
// section) before one byte of it goes to the headset.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vl {

enum class IntermediateImageError {
    None,
    Unreachable,  // no connection, an untrusted server, or it went silent / took too long
    Refused,      // no such file (an HTTP error), an empty, cut or oversized body, or a
                  // redirect that leaves the base
    Damaged,      // the file arrived but fails the image checks for the product
};

struct IntermediateImage {
    IntermediateImageError error = IntermediateImageError::Refused;
    std::vector<uint8_t> bytes;  // the checked image (empty on any error)
    std::string message;         // for the debug log; the image check's English message when Damaged
};

struct IntermediateImageRequest {
    std::string base;  // an https:// address ending in '/'
    std::string_view fileName;
    uint32_t product = 0;  // the image must be one for this product
    uint64_t idleMs = 30'000;
    uint64_t totalMs = 10ull * 60 * 1000;
};

// Fetches `fileName` under `base` (never outside it, redirects included), at
// most the loaders' file-size bound, and checks it.
IntermediateImage fetchIntermediateImage(const IntermediateImageRequest& request);

}  // namespace vl
