#pragma once
#include "products/code_ranges.h"

// Product-code sets of the dormant components.
namespace vl {

// The device-information report numbers these products' keys from 100 on:
// the two-module products other than 0x4610.
constexpr bool isDeviceInfoKeyFrom100Product(int code) {
    return inCodes(code, {0x2030, 0x4210, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530});
}

}  // namespace vl
