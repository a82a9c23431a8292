#pragma once
#include <cstdint>

// Product-code sets of the device link's HID opens, in the order the opens
// try them.
namespace vl {

// The products the general HID open admits.
inline constexpr uint16_t kBtHidOpenCodes[] = {0x3170, 0x3217, 0x321D, 0x5622, 0x5623, 0x5624, 0x6400};
// The two units of the pair the pair open looks for.
inline constexpr uint16_t kBtHidPairCodes[] = {0x5345, 0x5346};
// The QCC mesh modules a main unit exposes.
inline constexpr uint16_t kBtHidQccMeshCodes[] = {0x3160, 0x3220, 0x6501, 0x6511};

constexpr bool isGeneralHidOpenProduct(int code) {
    for (uint16_t c : kBtHidOpenCodes)
        if (c == code) return true;
    return false;
}

}  // namespace vl
