#pragma once
#include "products/code_ranges.h"

// Product-code sets of the settings pages, written as inclusive ranges so a
// table line reads like the product list it stands for.
namespace vl {

// Headsets whose firmware and settings span two modules.
inline bool isTwoModuleProduct(int code) {
    return inCodes(code, {0x2030, 0x4210, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610});
}

}  // namespace vl
