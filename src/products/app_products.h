#pragma once
#include "products/code_ranges.h"
#include "products/common_products.h"

// Product-code sets of the application shell.
namespace vl {

// Products whose device panel shows the version of chip 01 instead of the
// record's first firmware version: the two-module products and the products
// that carry a mesh or QCC module beside their main chip.
constexpr bool showsChip01VersionInDevicePanel(int code) {
    return inCodes(
        code, {0x2030,           0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134, 0x3136,
               0x3140,           0x3142, 0x3143, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3161, 0x3170,
               {0x3210, 0x321A}, 0x321C, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3320, 0x3800, 0x3802, 0x3900,
               0x4210,           0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x5345, 0x6500, 0x6510});
}

// A product that belongs to a set only at some of its firmware versions: the set
// holds it while its firmware (major.minor, or major.minor.secondary when
// `secondary` is not negative) is older than the version given (`before`), or
// from that version on (not `before`).
struct FirmwareBoundProduct {
    int product;
    int major;
    int minor;
    int secondary;  // -1: major and minor only
    bool before;
};

// ---- the main window's settings button
// Products whose settings pages the main window does not offer, whatever their
// firmware...
constexpr bool isSettingsLessAtEveryFirmwareProduct(int code) {
    return inCodes(code, {0x3010, 0x3020, 0x3550, 0x5310, 0x5320, 0x5330, 0x5345});
}
// ...and these before the firmware that brought their settings.
inline constexpr FirmwareBoundProduct kSettingsLessBeforeFirmwareProducts[] = {
    {0x3500, 2, 2, -1, true},
    {0x3560, 1, 1, -1, true},
    {0x3570, 1, 1, -1, true},
};

// On the update and restore pages the settings button is also off for these
// products...
constexpr bool isSettingsButtonOffOnFirmwarePagesProduct(int code) {
    return inCodes(code, {0x3451, 0x683A, 0x6841, 0x6846, 0x6847, 0x6848, 0x6851, 0x6A01, 0x6A02, 0x6A04,
                          0x6A05, 0x6A06, 0x6A07, 0x6A09, 0x6A0A, 0x6A0C, 0x6A0D, 0x6A0E, 0x6A0F, 0x6A10,
                          0x6A11, 0x6A13, 0x6A14, 0x6A15, 0x6A18, 0x6A19, 0x6A1D, 0x6A82, 0x6A83, 0x6A86});
}
// ...and for these by their firmware.
inline constexpr FirmwareBoundProduct kSettingsButtonOffOnFirmwarePagesByFirmware[] = {
    {0x6829, 1, 5, -1, false},
    {0x6A85, 0, 8, 5, true},
};

// ---- the first settings page (the settings button's target)
// Products whose first settings page is the speed-dial page at every firmware...
constexpr bool isSpeedDialFirstProduct(int code) { return inCodes(code, {0x4111, 0x4112, 0x6600, 0x6610, 0x6700}); }
// ...and these before the firmware that brought their main settings page.
inline constexpr FirmwareBoundProduct kSpeedDialFirstBeforeFirmwareProducts[] = {
    {0x6460, 2, 1, -1, true}, {0x6461, 2, 1, -1, true}, {0x6480, 1, 1, -1, true}, {0x6481, 1, 1, -1, true},
    {0x6490, 1, 1, -1, true}, {0x6491, 1, 1, -1, true}, {0x6620, 1, 1, -1, true},
};

}  // namespace vl
