#pragma once
#include "products/code_ranges.h"

// Product-code sets of the firmware update page and its new-firmware sheet.
namespace vl {

// Products whose firmware version always reads with its secondary version,
// "v1.2.3", also when that is 0.
inline constexpr CodeRange kSecondaryVersionShownProducts[] = {0x5345};

}  // namespace vl
