#pragma once
#include "products/code_ranges.h"

// Product-code sets that several subsystems select by.
namespace vl {

// Headsets whose firmware and settings span two modules (module 02 on HID
// slot 1): settings words, backups, recognition's second unit, the update's
// two-module procedures, the progress rule and the diagnostic log's two
// version lines.
inline constexpr CodeRange kTwoModuleProducts[] = {
    0x2030, 0x4210, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610
};
constexpr bool isTwoModuleProduct(int code) { return inCodes(code, kTwoModuleProducts); }

// The two-module products other than 0x4210 (the "82T set" of the main
// settings page), whose words and counts do not depend on the firmware.
constexpr bool isTwoModuleProductOtherThan4210(int code) { return code != 0x4210 && isTwoModuleProduct(code); }

// CSR-era product groups, named as the main settings page's layout names
// them; the recognition worker's persistent-store rules use the same groups.
constexpr bool isTvq10SetProduct(int c) { return inCodes(c, {0x4D10, 0x4D30, 0x4D40}); }
constexpr bool isWbz10SetProduct(int c) {
    return inCodes(c, {0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080});
}
constexpr bool is5020SetProduct(int c) { return inCodes(c, {0x5020, 0x5070}); }
constexpr bool isTvq5SetProduct(int c) { return inCodes(c, {0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65}); }
constexpr bool is4110SetProduct(int c) { return inCodes(c, {{0x4110, 0x4113}}); }
constexpr bool is6110SetProduct(int c) { return inCodes(c, {0x6110, 0x6111, 0x6120, 0x6121}); }
constexpr bool is6420SetProduct(int c) { return inCodes(c, {0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}); }

}  // namespace vl
