#pragma once
#include "products/code_ranges.h"

// Product-code sets that several subsystems select by.
namespace vl {

// Headsets whose firmware and settings span two modules (module 02 on HID
// slot 1): settings words, backups, recognition's second unit, the update's
// two-module procedures, the progress rule and the diagnostic log's two
// version lines.
inline constexpr CodeRange kTwoModuleProducts[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4410,
                                                   0x4430, 0x4510, 0x4530, 0x4610};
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

// Products whose firmware version always reads with its secondary version,
// "v1.2.3" also when that is 0: the device panel, the settings backup's
// version and the update page's version captions.
inline constexpr CodeRange kSecondaryVersionShownProducts[] = {0x5345};
constexpr bool showsSecondaryVersion(int c) { return inCodes(c, kSecondaryVersionShownProducts); }

// ---- product groups that one row serves in the per-product tables of several
// subsystems (factory values, recognition's settings branch, change detection,
// the save's words, the all-settings rows), named by their first code as those
// tables name them. Switch statements over the product code keep their case
// labels, which cannot call a set.

// The 62V, one product under two codes.
inline constexpr CodeRange k62VProducts[] = {{0x3142, 0x3143}};
constexpr bool is62VProduct(int c) { return inCodes(c, k62VProducts); }

// The YQ 62W and YQ Stellance M, whose chip-01 words grew at firmware 3.0.
constexpr bool is3112SetProduct(int c) { return inCodes(c, {0x3112, 0x3114}); }

// The Relay 10 and Relay 20, whose save writes the mesh intercom channel (key
// 0x20) alone; not the five-code 0x3500 group of recognition's chip-01 rule.
inline constexpr CodeRange k3500SetProducts[] = {0x3500, 0x3540};
constexpr bool is3500SetProduct(int c) { return inCodes(c, k3500SetProducts); }

// The DMESTA units: their own unit-language words and all-settings rows.
constexpr bool isDmestaProduct(int c) { return inCodes(c, {0x3310, 0x3320, 0x3330}); }

// Command-0x10 units with VOX (key 0x14) and smart volume (key 0x03) after
// their switch word.
inline constexpr CodeRange k5410SetProducts[] = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420};
constexpr bool is5410SetProduct(int c) { return inCodes(c, k5410SetProducts); }

// The switch word, word 1, VOX (key 0x14) and smart volume (key 0x03), read
// and written without command 0x10.
inline constexpr CodeRange k5424SetProducts[] = {0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5436};
constexpr bool is5424SetProduct(int c) { return inCodes(c, k5424SetProducts); }

// QCC units whose key 0x36 block is three words, the GRELT unit language.
inline constexpr CodeRange k5552SetProducts[] = {{0x5552, 0x5553}};
constexpr bool is5552SetProduct(int c) { return inCodes(c, k5552SetProducts); }

// The 46S and 46R.
constexpr bool is5560SetProduct(int c) { return inCodes(c, {0x5560, 0x5562}); }

// Switch-word products with a smart volume key (0x03) of their own: recognition
// reads it and the save writes it, apart from the rest of their family.
inline constexpr CodeRange kSmartVolumeKeyProducts[] = {0x5622, 0x5624};
constexpr bool hasSmartVolumeKey(int code) { return inCodes(code, kSmartVolumeKeyProducts); }

// QCC units whose key 0x36 block is five words, the DVLXSWEVO unit language.
inline constexpr CodeRange k5630SetProducts[] = {0x5630, 0x5632};
constexpr bool is5630SetProduct(int c) { return inCodes(c, k5630SetProducts); }

// Command-0x10 units whose VOX sensitivity is key 0x12.
inline constexpr CodeRange k6020SetProducts[] = {0x6020, 0x6022, 0x6024};
constexpr bool is6020SetProduct(int c) { return inCodes(c, k6020SetProducts); }

// The QCC V60 and the V60 Pro (not 0x6036, also named V60): the second switch
// word and the T475 unit language.
inline constexpr CodeRange k6038SetProducts[] = {{0x6038, 0x6039}};
constexpr bool is6038SetProduct(int c) { return inCodes(c, k6038SetProducts); }

// The QCC auto-off units.
constexpr bool is6042SetProduct(int c) { return inCodes(c, {0x6042, 0x6043}); }

// QCC units with the QCC HD voice, VOX and volume-management words, and the
// ready query before their settings are saved.
inline constexpr CodeRange k6500SetProducts[] = {0x6500, 0x6510};
constexpr bool is6500SetProduct(int c) { return inCodes(c, k6500SetProducts); }

// Airoha units with Airoha audio boost and automatic power on and off.
constexpr bool is6821SetProduct(int c) { return inCodes(c, {0x6821, 0x6825}); }

}  // namespace vl
