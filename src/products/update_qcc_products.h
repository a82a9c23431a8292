#pragma once
// Product-code sets of the QCC headsets' firmware updates: which products go
// the button road of the QCC-only update, which ask their mesh state first,
// and which need an intermediate image before the image from an old firmware.
#include <string_view>

#include "products/code_ranges.h"

namespace vl {

// ---- QCC-only update
// The user presses a button before the update mode and another one after the
// new firmware runs; the headset reports each press.
constexpr bool isQccButtonRoadProduct(int code) { return inCodes(code, {0x4D06, 0x4D16, 0x4D76, 0x4D86}); }

// ---- QCC mesh update
// The mesh state (command 0x12) must read 0 before the mesh module is switched
// into its update mode. The last four never reach the QCC mesh update (the
// mesh-plus-Bluetooth procedures take them and always ask).
constexpr bool isQccMeshStateCheckProduct(int code) {
    return inCodes(code, {0x6510, 0x6500, 0x5552, 0x5553, 0x5630, 0x5632});
}

// ---- mesh-plus-Bluetooth updates
// Procedure C (mesh block, voice-prompt block, Bluetooth block); the other
// two products of the family take procedure D.
constexpr bool isMeshPlusBtProcedureCProduct(int code) { return inCodes(code, {0x5630, 0x5632}); }

// ---- QCC update with an intermediate image
// A headset of `product` whose firmware is older than major.minor is taken
// first to that version by the intermediate image `fileName` (under the
// firmware server's default base), when the image to write is newer than it.
struct QccIntermediateImage {
    int product;
    int major;
    int minor;
    std::string_view fileName;
};

inline constexpr QccIntermediateImage kQccIntermediateImages[] = {
    {0x3340, 1, 3, "dmesta3-v1.3-build3-lp1.img"},
    {0x3341, 1, 3, "dmesta3hd-v1.3-build3-lp1.img"},
    {0x3420, 1, 2, "DMESTA6R-v1.2-build3-lp1.img"},
    {0x3430, 1, 2, "DMESTA7R-v1.2-build3-lp1.img"},
};

constexpr const QccIntermediateImage* qccIntermediateImageFor(int code) {
    for (const QccIntermediateImage& image : kQccIntermediateImages)
        if (image.product == code) return &image;
    return nullptr;
}

}  // namespace vl
