/*
 * Tells the recognition worker which exchange, name source, speed-dial keys, FM branch and mesh
 * module a product code selects. The tests are pure lookups, false for codes they do not list, and
 * they overlap: 0x3150 is an FM command, QCC-era and QCC mesh code at once. Some are built from
 * others by union and subtraction, so editing isHid62TableSetCode or isHidQccEraCoreCode also
 * changes the tests that call them.
 */
#pragma once
#include "products/code_ranges.h"
#include "products/common_products.h"
#include "products/record_products.h"

// Product-code sets of the recognition worker's HID family branches.
namespace vl {

// This code has neither speed dials nor an FM block below, and neither isHidKey3CNameCode nor
// isHidGeneralDefaultNameCode holds it.
inline constexpr int kHidFixedNameCode = 0x5345;

// CSR products that take the second power table when their address is not
// above the threshold.
constexpr bool hasSecondPowerTable(int code) { return inCodes(code, {0x4D35, 0x4D55}); }

// CSR products whose settings word moved from the two VOX keys to key 0x028E
// at firmware 4.0.
constexpr bool isCsrVoxKeyFamilyProduct(int code) {
    // The groups come from common_products.h, so a change there changes this test too. The
    // isTvq5SetProduct group stays out: 0x4D50 passes, 0x4D55 does not.
    return isTvq10SetProduct(code) || isWbz10SetProduct(code) || is5020SetProduct(code);
}

// 62-byte request, reply length from the link's table.
// clang-format off
constexpr bool isHid62TableSetCode(int code) {
    // The gaps matter: 0x6835 is skipped here and belongs to isHid62SetCode. The two sets share no
    // code, so a product matches at most one of them.
    return inCodes(code, {{0x6800, 0x6806}, 0x6808, {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821, 0x6825},
                          {0x6828, 0x6829}, 0x6831, 0x6834, {0x6836, 0x683A}, {0x6840, 0x6843}, {0x6845, 0x6853},
                          0x6856});
}
// clang-format on

// 62-byte exchange, 8 bytes, 500 ms.
// clang-format off
constexpr bool isHid62SetCode(int code) {
    return inCodes(code, {0x6835, {0x6A01, 0x6A07}, {0x6A09, 0x6A0A}, {0x6A0C, 0x6A11}, {0x6A13, 0x6A15},
                          {0x6A18, 0x6A19}, 0x6A1D, {0x6A82, 0x6A83}, {0x6A85, 0x6A86}});
}
// clang-format on

constexpr bool isHidProbeNonzeroCode(int code) { return inCodes(code, {0x4D06, 0x4D16, 0x4D76, 0x4D86}); }

// Shares no code with isHidProbeNonzeroCode. Apart from 0x5630, 0x5632, 0x6500 and 0x6510, its
// codes are also in isHidFmCommandCode.
constexpr bool isHidProbeZeroCode(int code) {
    return inCodes(code,
                   {0x3052,           0x3072,           0x3082,           0x3085, 0x321B,           {0x3340, 0x3341},
                    0x3350,           0x3360,           0x3370,           0x3380, 0x3400,           0x3410,
                    0x3420,           0x3430,           0x3451,           0x3701, 0x4023,           0x4025,
                    {0x5440, 0x5446}, 0x5451,           {0x5552, 0x5553}, 0x5589, {0x5590, 0x5598}, 0x5630,
                    0x5632,           {0x6038, 0x6039}, 0x6500,           0x6510, 0x6900,           0x6910});
}

// Membership differs from the FM branch tests further down: 0x5414 is in isFmCommand10Code but not
// here, and 0x6043 is here without 0x6042.
constexpr bool isHidFmCommandCode(int code) {
    return inCodes(
        code, {0x3052,           0x3072,           0x3082,           0x3085, 0x3110, 0x3150, 0x3161,           0x3211,
               0x3215,           0x321B,           {0x3340, 0x3341}, 0x3350, 0x3360, 0x3370, 0x3380,           0x3400,
               0x3410,           0x3420,           0x3430,           0x3451, 0x3701, 0x4023, 0x4025,           0x5412,
               0x5418,           0x5424,           0x5426,           0x5428, 0x5430, 0x5432, 0x5434,           0x5436,
               {0x5440, 0x5446}, 0x5451,           0x5520,           0x5530, 0x5534, 0x5538, {0x5552, 0x5553}, 0x5570,
               0x5589,           {0x5590, 0x5598}, {0x6038, 0x6039}, 0x6043, 0x6900, 0x6910});
}

// Key 0x3C names, the key 0x37 speed dials and the cleared-report version
// read share most of their codes.
constexpr bool isHidQccEraCoreCode(int code) {
    // A code added here joins all three tests below; one that needs only some of them belongs in
    // their own extra lists.
    return inCodes(
        code, {0x3052,           0x3072, 0x3082,           0x3085, 0x3150,           0x3161,           0x321B,
               0x3350,           0x3360, 0x3370,           0x3380, 0x3400,           0x3410,           0x3451,
               0x3701,           0x4023, 0x4025,           0x4D06, 0x4D16,           0x4D76,           0x4D86,
               {0x5440, 0x5446}, 0x5451, {0x5552, 0x5553}, 0x5589, {0x5590, 0x5598}, {0x6038, 0x6039}, {0x6042, 0x6043},
               0x6461,           0x6481, 0x6491,           0x6500, 0x6510,           0x6600,           0x6610,
               0x6620,           0x6700, 0x6900,           0x6910});
}

// Equals the union of the next two tests: 0x5630 is in the cleared-version set only, 0x3420 in the
// speed-dial set only, and both pass here.
constexpr bool isHidKey3CNameCode(int code) {
    return isHidQccEraCoreCode(code) || inCodes(code, {{0x3340, 0x3343}, 0x3420, 0x3430, 0x5630, 0x5632});
}

constexpr bool isHidClearedVersionCode(int code) {
    return isHidQccEraCoreCode(code) || code == 0x5630 || code == 0x5632;
}

constexpr bool isHidKey37SpeedDialCode(int code) {
    return isHidQccEraCoreCode(code) || inCodes(code, {{0x3340, 0x3343}, 0x3420, 0x3430});
}

// Default name after a failed key 0x1D read.
constexpr bool isHidGeneralDefaultNameCode(int code) {
    // Shares no code with isHidKey3CNameCode; 0x321B, which that set holds, is the gap after
    // 0x321A. The codes of hasMeshModule are all listed here.
    return inCodes(code,
                   {0x3030,           0x3032,           0x3040,           0x3050,           0x3060, 0x3070,
                    0x3080,           0x3110,           0x3112,           0x3114,           0x3116, 0x3118,
                    0x3124,           0x3126,           0x3128,           0x3132,           0x3134, 0x3136,
                    0x3140,           {0x3142, 0x3144}, 0x3146,           0x3148,           0x3152, 0x3154,
                    0x3156,           0x3170,           {0x3210, 0x321A}, {0x321C, 0x321D}, 0x3223, {0x3232, 0x3233},
                    0x3240,           0x3260,           0x3264,           0x3300,           0x3310, 0x3320,
                    0x3330,           0x3500,           0x3540,           0x3550,           0x3560, 0x3570,
                    0x3800,           0x3802,           0x3900,           0x4050,           0x5320, 0x5330,
                    0x5410,           0x5412,           0x5414,           0x5416,           0x5418, 0x5420,
                    0x5424,           0x5426,           0x5428,           0x5430,           0x5432, 0x5434,
                    0x5436,           0x5510,           0x5520,           0x5522,           0x5524, 0x5526,
                    0x5530,           0x5532,           0x5534,           0x5536,           0x5538, 0x5550,
                    0x5560,           0x5562,           0x5564,           0x5570,           0x5576, 0x5580,
                    {0x5610, 0x5612}, {0x5620, 0x5624}, 0x5710,           0x5720,           0x5722, 0x5910,
                    0x5920,           0x6010,           0x6012,           0x6014,           0x6016, 0x6018,
                    0x6020,           0x6022,           0x6024,           0x6026,           0x6028, 0x6030,
                    0x6032,           0x6034,           0x6036,           0x6112,           0x6114, 0x6210,
                    0x6310,           0x6320,           0x6330,           0x6335,           0x6400});
}

// None of these codes passes hasMeshModule: 0x3150 is true here and false there, so a caller that
// means either kind must ask both.
constexpr bool isHidQccMeshCode(int code) {
    return inCodes(code, {0x3150, 0x3161, 0x5552, 0x5553, 0x5630, 0x5632, 0x6500, 0x6510});
}

// The number in the name is the module's, not a member's: 0x3120 itself gives false.
constexpr bool isHidMesh3120FamilyCode(int code) {
    return inCodes(code, {0x3110, 0x3112,           0x3114, 0x3116,           0x3118, 0x3124, 0x3126, 0x3128, 0x3132,
                          0x3134, 0x3136,           0x3140, {0x3142, 0x3144}, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156,
                          0x3170, {0x3232, 0x3233}, 0x3240, 0x3260,           0x3264, 0x3320, 0x3800, 0x3802, 0x3900});
}

constexpr bool isHidMesh3220FamilyCode(int code) { return inCodes(code, {{0x3210, 0x321A}, 0x321C, 0x3223}); }

constexpr bool isHid3500GroupCode(int code) { return inCodes(code, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570}); }

// False does not prove that a product has speed dials, since unlisted codes give false too. Only
// 0x5345 lies outside isHid62TableSetCode.
constexpr bool isHidNoSpeedDialCode(int code) {
    return inCodes(code, {kHidFixedNameCode, 0x6801, 0x6802, 0x6803, 0x6816, 0x6824, 0x6831, 0x6851});
}

// For example, 0x6804 passes, while 0x6803 and 0x6845 are in the table set but fail the later
// conditions.
constexpr bool isHid62TableSpeedDialCode(int code) {
    // The table set less its codes without speed dials and 0x6845, which
    // keeps them behind the 1023/67 keys.
    return isHid62TableSetCode(code) && !isHidNoSpeedDialCode(code) && code != 0x6845;
}

constexpr bool isHidCommand10SpeedDialCode(int code) {
    return inCodes(code, {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014, 0x6016,
                          0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036});
}

// ---- FM radio block branches
constexpr bool isQccFmKeyCode(int code) {
    // Close to isHidQccEraCoreCode but kept separately: 0x4D06 and 0x6600 are only there, 0x3420
    // only here, so a new code must be considered for both.
    return inCodes(
        code, {0x3052,           0x3072,           0x3082, 0x3085,           0x3150, 0x3161,           0x321B,
               {0x3340, 0x3341}, 0x3350,           0x3360, 0x3370,           0x3380, 0x3400,           0x3410,
               0x3420,           0x3430,           0x3451, 0x3701,           0x4023, 0x4025,           0x4D16,
               0x4D86,           {0x5440, 0x5446}, 0x5451, {0x5552, 0x5553}, 0x5589, {0x5590, 0x5598}, {0x6038, 0x6039},
               {0x6042, 0x6043}, 0x6500,           0x6510, 0x6900,           0x6910});
}

// 0x5410 is absent from this group because isNoFmBlockCode claims it.
constexpr bool isFmCommand10Code(int code) { return inCodes(code, {0x5412, 0x5414, 0x5416, 0x5418, 0x5420}); }

// 0x6806 joins from the table set, and 0x6A85 drops out to isNoFmBlockCode, so the two tests never
// both hold.
constexpr bool isFm62Code(int code) { return code == 0x6806 || (isHid62SetCode(code) && code != 0x6A85); }

// 0x6845 gives false in all four FM branch tests, so false here does not mean that another branch
// applies.
constexpr bool isNoFmBlockCode(int code) {
    return code == kHidFixedNameCode || code == 0x5410 || code == 0x6A85 ||
           (isHid62TableSetCode(code) && code != 0x6806 && code != 0x6845);
}

// 0x3170 and its family carry the 0x3120 module, 0x3217 and its family the 0x3220 one.
constexpr bool hasMeshModule(int code) { return isHidMesh3120FamilyCode(code) || isHidMesh3220FamilyCode(code); }

}  // namespace vl
