/*
 * Chooses the rows a restore preview lists for a product code, a backup version and an FM flag, by
 * searching a constant table from the top. A lookup skips lines that do not hold the product and
 * returns the first one whose version range and FM condition both hold. Three small helpers build
 * the version ranges at compile time, and a static assertion checks the table during the build. A
 * result points into the table itself, which lives as long as the program, so callers neither free
 * it nor need to copy it. Nothing is written at run time, so the calls need no particular order.
 */
#include "core/restore_row_catalogue.h"

#include <iterator>

#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

using Record = KUVOBluetoothDeviceData;
using enum RestoreRowCode;

// ---- Product lines -------------------------------------------------------------
// One line per product set and condition: product codes, backup versions, FM
// flag, rows counted and the row list, as the product table reads.
constexpr RestoreVersionRange kAnyVersion{};
// Leaves the lower bound at its default, whose major of -1 makes open() true, so only the upper
// end is tested. The given version is excluded: below(1, 4) takes a 1.3 backup but not a 1.4 one.
constexpr RestoreVersionRange below(int major, int minor) { return {{}, {major, minor}}; }
// Leaves the upper bound open in the same way and includes the given version. Used next to below()
// with the same numbers it splits all versions in two with no gap and no overlap: 1.4 fails
// below(1, 4) and passes from(1, 4).
constexpr RestoreVersionRange from(int major, int minor) { return {{major, minor}, {}}; }
// Includes the first version and excludes the second, so neighbouring lines can share a number.
// For 0x3110 the ranges meet at 1.1, 2.1, 3.0 and 3.1, and a 2.1 backup falls only in between(2,
// 1, 3, 0), because the range before it stops short of 2.1.
constexpr RestoreVersionRange between(int fromMajor, int fromMinor, int belowMajor, int belowMinor) {
    // All four arguments are plain ints, so the compiler accepts them in any order. With the later
    // version given first, the range would hold for no backup at all, and the line would never be
    // found.
    return {{fromMajor, fromMinor}, {belowMajor, belowMinor}};
}
using Fm = RestoreFmCondition;

// clang-format off
constexpr RestoreRowLine kLines[] = {
    {{0x2030, 0x4310, 0x4330, 0x4510, 0x4530}, kAnyVersion, Fm::kAny, 13, {k8AC, k8IS, k8VM, k8AB, k8SV, k8VP, k8HI, k8EW, k8VPR, k8FS, k8ST, k8HC, k8VC}},
    {{0x3030, 0x3040, 0x3060}, kAnyVersion, Fm::kAny, 3, {kVPR, kFS, kHC}},
    {{0x3032}, below(1, 4), Fm::kShown, 3, {kVPR, kFS, kHC}},
    {{0x3032}, from(1, 4), Fm::kShown, 3, {kVPR, kFS}},
    {{0x3032}, below(1, 4), Fm::kHidden, 2, {kVPR, kHC}},
    {{0x3032}, from(1, 4), Fm::kHidden, 2, {kVPR}},
    {{0x3050}, below(1, 4), Fm::kShown, 3, {kVPR, kFS, kHC}},
    {{0x3050}, from(1, 4), Fm::kShown, 2, {kVPR, kFS}},
    {{0x3050}, below(1, 4), Fm::kHidden, 2, {kVPR, kHC}},
    {{0x3050}, from(1, 4), Fm::kHidden, 1, {kVPR}},
    {{0x3070}, kAnyVersion, Fm::kShown, 4, {k9UL, kVPR, kFS, kST}},
    {{0x3070}, kAnyVersion, Fm::kHidden, 3, {k9UL, kVPR, kST}},
    {{0x3080}, kAnyVersion, Fm::kAny, 3, {k9UL, kVPR, kST}},
    {{0x3085}, kAnyVersion, Fm::kAny, 2, {k9HL, kVPR}},
    {{0x3110}, below(1, 1), Fm::kAny, 15, {kWAB, kWVP, kWVI, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWGM, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3110}, between(1, 1, 2, 1), Fm::kAny, 16, {kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWGM, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3110}, between(2, 1, 3, 0), Fm::kAny, 17, {kWUL, kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWGM, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3110}, between(3, 0, 3, 1), Fm::kAny, 16, {kWUL, kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3110}, from(3, 1), Fm::kAny, 18, {kWUL, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kWVC, kWAB, kWHS, k62EQ}},
    {{0x3112}, below(1, 1), Fm::kAny, 15, {kWAB, kWVP, kWVI, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWGM, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3112}, between(1, 1, 3, 0), Fm::kAny, 16, {kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWGM, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3112}, between(3, 0, 3, 1), Fm::kAny, 15, {kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3112}, from(3, 1), Fm::kAny, 17, {kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kWVC, kWAB, kWHS, k62EQ}},
    {{0x3114}, below(1, 1), Fm::kAny, 15, {kWAB, kWVP, kWVI, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWGM, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3114}, between(1, 1, 3, 0), Fm::kAny, 16, {kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWGM, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3114}, from(3, 0), Fm::kAny, 15, {kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3116}, below(2, 0), Fm::kAny, 17, {kWUL, kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWGM, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3116}, from(2, 0), Fm::kAny, 16, {kWUL, kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3118}, kAnyVersion, Fm::kAny, 10, {kWUL, kWAB, kWVP, kWHI, kWVPR, kWHC, kWFS, kWVS, kWVM, kWIS}},
    {{0x3124, 0x3126, 0x3144}, kAnyVersion, Fm::kShown, 5, {kWUL, kWVPR, kWST, kWFS, kWVC}},
    {{0x3124, 0x3126, 0x3144}, kAnyVersion, Fm::kHidden, 4, {kWUL, kWVPR, kWST, kWVC}},
    {{0x3128}, kAnyVersion, Fm::kShown, 5, {kPCH, kWVPR, kWST, kWHC, kWFS}},
    {{0x3128}, kAnyVersion, Fm::kHidden, 4, {kPCH, kWVPR, kWST, kWHC}},
    {{0x3132, 0x3134, 0x3148, 0x3154, 0x3210, 0x3212, 0x3214, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x3232, 0x3233, 0x3264, 0x3900}, kAnyVersion, Fm::kAny, 18, {kWHL, k74EQM, kAB, kWVP, kWVI, kWBA, kWHI, k74HV, kWVA, kWVPR, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS}},
    {{0x3136}, below(1, 2), Fm::kAny, 6, {kWUL, kWVPR, kWST, kWFS, kWVM, kWIS}},
    {{0x3136}, from(1, 2), Fm::kAny, 8, {kWUL, kWVPR, kWST, kWFS, kWVM, kWIS}},
    {{0x3140}, kAnyVersion, Fm::kAny, 16, {kWUL, kWAB, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kWVC}},
    {{0x3142, 0x3143}, kAnyVersion, Fm::kAny, 7, {kWUL, kWST, kWFS, kWVM0, kWIS, kTFM, kTSC}},
    {{0x3146}, kAnyVersion, Fm::kAny, 18, {kWUL, kWVP, kWVI, kWBA, kWHI, kWVPR, kWHQ, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kWVC, kWAB, kWHS, k62EQ}},
    {{0x3150}, kAnyVersion, Fm::kAny, 3, {kQ4UL, kWVPR, kWFS}},
    {{0x3152}, kAnyVersion, Fm::kAny, 4, {kWUL, kWVPR, kWST, kWVC}},
    {{0x3156, 0x3240}, kAnyVersion, Fm::kAny, 15, {kWUL, k74EQM, kWVP, kWVI, kWBA, kWHI, k74HV, kWVPR, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS}},
    {{0x3161}, kAnyVersion, Fm::kAny, 3, {kVCH, kQ4UL, kVPT}},
    {{0x3170}, kAnyVersion, Fm::kAny, 18, {kK2UL, k74EQ, kWVP, kWVI, kWBA, kWHI, k74HV, kWVPR, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS}},
    {{0x3211}, kAnyVersion, Fm::kAny, 14, {kWHL, k74EQM, kWVP, kWVI, kWBA, kWHI, k74HV, kWVPR, kWST, kWHC, kWVS, kWSV, kWVM, kWIS}},
    {{0x3213}, kAnyVersion, Fm::kAny, 15, {kWHL, k74EQM, kAB, kWVP, kWVI, kWBA, kWHI, k74HV, kWVA, kWVPR, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS}},
    {{0x3215}, kAnyVersion, Fm::kAny, 16, {kWHL, k74EQM, kWVP, kWVI, kWBA, kWHI, k74HV, kWVPR, kWST, kWHC, kWVS, kWSV, kWVM, kWIS}},
    {{0x321B}, kAnyVersion, Fm::kAny, 11, {k9EQ, kVP, kVI, kAC, kSP, kHV, kHI, k9HL, kVPR}},
    {{0x321D, 0x5424, 0x5428, 0x5430, 0x5432, 0x5434, 0x5436}, kAnyVersion, Fm::kAny, 14, {k9UL, kAB, kVP, kVI, kAC, kSP, kHV, kHI, k6VS, kKSV, kVPR, kFS, kST, kHC}},
    {{0x3260}, kAnyVersion, Fm::kAny, 18, {kWHL, k74EQ, kWVP, kWVI, kWBA, kWHI, k74HV, kWVPR, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS}},
    {{0x3300}, kAnyVersion, Fm::kAny, 11, {k9UL, k9EQ, kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kST, kHC}},
    {{0x3310, 0x3330}, kAnyVersion, Fm::kAny, 17, {kDUL, kDHS, k74EQ, kWVP, kWVI, kWBA, kWHI, k74HV, kWVPR, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kUIL}},
    {{0x3320}, kAnyVersion, Fm::kAny, 16, {kDUL, k74EQ, kWVP, kWVI, kWBA, kWHI, k74HV, kWVPR, kWST, kWHC, kWFS, kWVS, kWSV, kWVM, kWIS, kUIL}},
    {{0x3340}, kAnyVersion, Fm::kAny, 11, {kDHS, k74EQ, kVP, kVI, kAC, kSP, kHV, kHI, k9ULC, kVPR, kUIL}},
    {{0x3341}, kAnyVersion, Fm::kAny, 10, {k74EQ, kVP, kVI, kAC, kSP, kHV, kHI, k9ULC, kVPR, kUIL}},
    {{0x3350}, kAnyVersion, Fm::kAny, 7, {kVP, kVI, kAC, kSP, kHV, kHI, k9HL}},
    {{0x3360}, kAnyVersion, Fm::kAny, 7, {kVP, kVI, kAC, kSP, kHV, kHI, k9HL}},
    {{0x3370, 0x3410, 0x3451}, kAnyVersion, Fm::kAny, 9, {kVP, kVI, kAC, kSP, kHV, kHI, k9HL, kVPR, kFS}},
    {{0x3380, 0x4023, 0x4025, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5446, 0x5451, 0x5589, 0x5590, 0x5591, 0x5593, 0x5597, 0x6043, 0x6900, 0x6910}, kAnyVersion, Fm::kAny, 9, {k9EQ, kVP, kVI, kAC, kSP, kHV, kHI, k9HL, kVPR}},
    {{0x3400}, kAnyVersion, Fm::kAny, 6, {k9EQ, kVP, kHV, kHI, k9HL, kVPR}},
    {{0x3420, 0x3430}, kAnyVersion, Fm::kAny, 9, {kVP, kVI, kAC, kSP, kHV, kHI, k9ULC, kVPR, kUIL}},
    {{0x3500}, below(2, 2), Fm::kAny, 0, {kMCH}},
    {{0x3500}, from(2, 2), Fm::kAny, 1, {kMCH}},
    {{0x3540}, kAnyVersion, Fm::kAny, 1, {kMCH}},
    {{0x3560}, below(1, 1), Fm::kAny, 0, {kMCH, kMVO}},
    {{0x3560}, from(1, 1), Fm::kAny, 2, {kMCH, kMVO}},
    {{0x3570}, below(1, 1), Fm::kAny, 0, {kMCH}},
    {{0x3570}, from(1, 1), Fm::kAny, 1, {kMCH}},
    {{0x3701}, kAnyVersion, Fm::kAny, 8, {k9EQ, kVP, kVI, kAC, kSP, kHV, k9HL, kVPR}},
    {{0x3800}, kAnyVersion, Fm::kAny, 6, {kWUL, kWVPR, kWST, kWFS, kWVM, kWIS}},
    {{0x3802}, kAnyVersion, Fm::kAny, 8, {kWUL, kWVPR, kWST, kWFS, kWVM, kWIS}},
    {{0x4050, 0x5564}, kAnyVersion, Fm::kAny, 1, {k9UL}},
    {{0x4210}, below(1, 1), Fm::kAny, 4, {k8VP, k8ST, k8AC, k8IS}},
    {{0x4210}, between(1, 1, 1, 2), Fm::kAny, 6, {k8VP, k8ST, k8MS, k8AC, k8IS, k8NA}},
    {{0x4210}, between(1, 2, 1, 5), Fm::kAny, 11, {k8AC, k8IS, k8NA, k8AB, k8MS, k8VP, k8HI, k8EW, k8VPR, k8ST, k8HC}},
    {{0x4210}, from(1, 5), Fm::kAny, 13, {k8AC, k8IS, k8NA, k8AB, k8SV, k8MS, k8VP, k8HI, k8EW, k8VPR, k8FS, k8ST, k8HC}},
    {{0x4410, 0x4430}, kAnyVersion, Fm::kAny, 12, {k8AC, k8IS, k8VM, k8AB, k8SV, k8HI, k8EW, k8VPR, k8FS, k8ST, k8HC, k8VC}},
    {{0x4610}, kAnyVersion, Fm::kAny, 14, {k8AC, k8IS, k8VM, k8AB, k8SV, k8VP, k8HI, k8EW, k8VPR, k8FS, k8ST, k8HC, k8VC, k8LED}},
    {{0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6620, 0x6700}, kAnyVersion, Fm::kAny, 4, {}},
    {{0x5345}, kAnyVersion, Fm::kAny, 0, {}},
    {{0x5410}, below(1, 1), Fm::kAny, 7, {kAB, kKSV, kVP, kAV, k6VS, kVPR, kST}},
    {{0x5410}, between(1, 1, 2, 0), Fm::kAny, 8, {kAB, kKSV, kVP, kAV, kHV, k6VS, kVPR, kST}},
    {{0x5410}, from(2, 0), Fm::kAny, 12, {kAB, kKSV, kVP, kVI, kAV, kSP, kHV, kHI, k6VS, kVPR, kST, kHC}},
    {{0x5412, 0x5414}, below(1, 1), Fm::kAny, 12, {kAB, kKSV, kVP, kVI, kAV, kSP, kHI, k6VS, kVPR, kFS, kST, kHC}},
    {{0x5412, 0x5414}, from(1, 1), Fm::kAny, 13, {kAB, kKSV, kVP, kVI, kAV, kSP, kHV, kHI, k6VS, kVPR, kFS, kST, kHC}},
    {{0x5416}, below(1, 1), Fm::kAny, 11, {kAB, kKSV, kVP, kVI, kSP, kHI, k6VS, kVPR, kFS, kST, kHC}},
    {{0x5416}, between(1, 1, 1, 2), Fm::kAny, 12, {kAB, kKSV, kVP, kVI, kAV, kSP, kHI, k6VS, kVPR, kFS, kST, kHC}},
    {{0x5416}, from(1, 2), Fm::kAny, 13, {kAB, kKSV, kVP, kVI, kAV, kSP, kHV, kHI, k6VS, kVPR, kFS, kST, kHC}},
    {{0x5418, 0x5420}, kAnyVersion, Fm::kAny, 13, {kAB, kKSV, kVP, kVI, kAV, kSP, kHV, kHI, k6VS, kVPR, kFS, kST, kHC}},
    {{0x5426}, kAnyVersion, Fm::kAny, 13, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, k6VS, kKSV, kVPR, kFS, kST, kHC}},
    {{0x5510}, below(1, 1), Fm::kAny, 18, {kAB, kVP, kVI, kVPR, kHQ, kST, kHC, kCPM, kCVM, kCVR, kCTI, kCDC, kCSR, kCSM, kCSF, kCSI, kCSP, kCAS}},
    {{0x5510}, between(1, 1, 2, 0), Fm::kAny, 18, {kAB, kVP, kVI, kHI, kVPR, kHQ, kST, kHC, kCPM, kCVM, kCVR, kCTI, kCVT, kCLR, kCMG, kCDC, kCSR, kCSM, kCSF, kCSI, kCSP, kCAS}},
    {{0x5510}, between(2, 0, 2, 2), Fm::kAny, 22, {kAB, kVP, kVI, kHI, kVPR, kHQ, kST, kHC, kCPM, kCVM, kCVR, kCTI, kCVT, kCLR, kCMG, kCDC, kCSR, kCSM, kCSF, kCSI, kCSP, kCAS}},
    {{0x5510}, between(2, 2, 3, 0), Fm::kAny, 23, {kAB, kVP, kVI, kHI, kVPR, kFS, kHQ, kST, kHC, kCPM, kCVM, kCVR, kCTI, kCVT, kCLR, kCMG, kCDC, kCSR, kCSM, kCSF, kCSI, kCSP, kCAS}},
    {{0x5510}, from(3, 0), Fm::kAny, 25, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kFS, kST, kHC, kCPM, kCVM, kCVR, kCTI, kCVT, kCLR, kCMG, kCDC, kCSR, kCSM, kCSF, kCSI, kCSP, kCAS}},
    {{0x5520}, below(1, 1), Fm::kAny, 8, {kAB, kVP, kVI, k6VS, kVPR, kHQ, kST, kHC}},
    {{0x5520}, between(1, 1, 1, 3), Fm::kAny, 9, {kAB, kVP, kVI, kHI, k6VS, kVPR, kHQ, kST, kHC}},
    {{0x5520}, between(1, 3, 2, 0), Fm::kAny, 10, {kAB, kVP, kVI, kHI, k6VS, kVPR, kFS, kHQ, kST, kHC}},
    {{0x5520}, from(2, 0), Fm::kAny, 12, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, k6VS, kVPR, kFS, kST, kHC}},
    {{0x5522, 0x5536}, kAnyVersion, Fm::kAny, 5, {kAB, kVPR, kFS, kHQ, kHC}},
    {{0x5524}, below(1, 1), Fm::kAny, 4, {kAB, kVPR, kHQ, kHC}},
    {{0x5524}, between(1, 1, 2, 0), Fm::kAny, 5, {kAB, kVPR, kFS, kHQ, kHC}},
    {{0x5524}, from(2, 0), Fm::kAny, 7, {kAB, kAC, kSP, kHV, kVPR, kFS, kHC}},
    {{0x5526}, below(2, 0), Fm::kAny, 10, {kAB, kVP, kVI, kHI, k6VS, kVPR, kFS, kHQ, kST, kHC}},
    {{0x5526}, from(2, 0), Fm::kAny, 12, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, k6VS, kVPR, kFS, kST, kHC}},
    {{0x5530}, below(1, 4), Fm::kAny, 8, {kAB, kVP, kVI, kHI, kVPR, kHQ, kST, kHC}},
    {{0x5530}, between(1, 4, 2, 0), Fm::kAny, 10, {kAB, kVP, kVI, kHV, kHI, kVPR, kFS, kHQ, kST, kHC}},
    {{0x5530}, from(2, 0), Fm::kAny, 11, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kFS, kST, kHC}},
    {{0x5532}, kAnyVersion, Fm::kAny, 10, {kAB, kVP, kVI, kHV, kHI, kVPR, kFS, kHQ, kST, kHC}},
    {{0x5534, 0x5538}, kAnyVersion, Fm::kAny, 12, {k9EQ, kVP, kVI, kAC, kSP, kHV, kHI, k9HL, kVPR, kFS, kST, kHC}},
    {{0x5550}, below(1, 2), Fm::kAny, 6, {kAB, kHI, kVPR, kFS, kHQ, kHC}},
    {{0x5550}, between(1, 2, 2, 0), Fm::kAny, 5, {kAB, kVPR, kFS, kHQ, kHC}},
    {{0x5550}, from(2, 0), Fm::kAny, 7, {kAB, kAC, kSP, kHV, kVPR, kFS, kHC}},
    {{0x5552, 0x5553}, kAnyVersion, Fm::kAny, 5, {k9EQ, kHV, kVPR, kFS, k9HL}},
    {{0x5560, 0x5562}, kAnyVersion, Fm::kAny, 1, {kFS}},
    {{0x5570}, below(1, 4), Fm::kAny, 11, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kFS, kST, kHC}},
    {{0x5570}, from(1, 4), Fm::kAny, 13, {kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kFS, kST, kHC, kAB, kOHS, k9EQ}},
    {{0x5576}, kAnyVersion, Fm::kAny, 12, {kAR, kAB, kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kFS, kST, kHC}},
    {{0x5580}, below(2, 0), Fm::kAny, 9, {kAB, kVP, kVI, kHI, kVPR, kFS, kHQ, kST, kHC}},
    {{0x5580}, between(2, 0, 2, 6), Fm::kAny, 11, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kFS, kST, kHC}},
    {{0x5580}, from(2, 6), Fm::kAny, 13, {kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kFS, kST, kHC, kAB, kOHS, k9EQ}},
    {{0x5592, 0x5594}, kAnyVersion, Fm::kAny, 8, {kVP, kVI, kAC, kSP, kHV, kHI, k9HL, kVPR}},
    {{0x5595, 0x5596, 0x5598}, kAnyVersion, Fm::kAny, 8, {k9EQ, kVP, kVI, kAC, kSP, kHV, kHI, kVPR}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, below(1, 1), Fm::kAny, 7, {kAB, kVP, kVI, kVPR, kHQ, kST, kHC}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, between(1, 1, 2, 0), Fm::kAny, 8, {kAB, kVP, kVI, kHI, kVPR, kHQ, kST, kHC}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, from(2, 0), Fm::kAny, 11, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kFS, kST, kHC}},
    {{0x5622}, below(1, 1), Fm::kAny, 8, {kAB, kKSV, kVP, kVI, kHI, kVPR, kHQ, kHC}},
    {{0x5622}, between(1, 1, 2, 0), Fm::kAny, 9, {kAB, kKSV, kVP, kVI, kHI, k6VS, kVPR, kHQ, kHC}},
    {{0x5622}, from(2, 0), Fm::kAny, 12, {kAB, kKSV, kVP, kVI, kAC, kSP, kHV, kHI, k6VS, kVPR, kFS, kHC}},
    {{0x5623}, below(1, 1), Fm::kAny, 8, {kAB, kVP, kVI, kHI, kVPR, kHQ, kST, kHC}},
    {{0x5623}, between(1, 1, 2, 0), Fm::kAny, 9, {kAB, kVP, kVI, kHI, k6VS, kVPR, kHQ, kST, kHC}},
    {{0x5623}, from(2, 0), Fm::kAny, 11, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, k6VS, kVPR, kST, kHC}},
    {{0x5624}, below(1, 1), Fm::kAny, 8, {kAB, kKSV, kVP, kVI, kHI, kVPR, kHQ, kHC}},
    {{0x5624}, between(1, 1, 2, 0), Fm::kAny, 9, {kAB, kKSV, kVP, kVI, kHI, k6VS, kVPR, kHQ, kHC}},
    {{0x5624}, from(2, 0), Fm::kAny, 10, {kAB, kKSV, kVP, kVI, kSP, kHV, kHI, k6VS, kVPR, kHC}},
    {{0x5630, 0x5632}, kAnyVersion, Fm::kAny, 4, {k9EQM, kHV, kVPR, k9HLN}},
    {{0x5710}, below(1, 2), Fm::kAny, 8, {kAB, kVP, kVI, kHI, kVPR, kHQ, kST, kHC}},
    {{0x5710}, from(1, 2), Fm::kAny, 9, {kAB, kVP, kVI, kHI, kVPR, kFS, kHQ, kST, kHC}},
    {{0x5720, 0x5722}, kAnyVersion, Fm::kAny, 10, {kAB, kVP, kVI, kHI, k6VS, kVPR, kFS, kHQ, kST, kHC}},
    {{0x5910, 0x5920}, below(1, 1), Fm::kAny, 8, {kAB, kVP, kVI, kHI, kVPR, kHQ, kST, kHC}},
    {{0x5910, 0x5920}, from(1, 1), Fm::kAny, 9, {kAB, kVP, kVI, kHI, kVPR, kFS, kHQ, kST, kHC}},
    {{0x6010, 0x6012}, below(1, 2), Fm::kAny, 11, {kAB, kVP, kVI, kHI, k6VS, kVPR, kHQ, kST, kHC, kESC, kESL}},
    {{0x6010, 0x6012}, from(1, 2), Fm::kAny, 12, {kSN, kAB, kVP, kVI, kHI, k6VS, kVPR, kHQ, kST, kHC, kESC, kESL}},
    {{0x6014, 0x6016}, below(1, 2), Fm::kAny, 9, {kAB, kVP, kVI, kHI, k6VS, kVPR, kHQ, kST, kHC}},
    {{0x6014, 0x6016}, from(1, 2), Fm::kAny, 10, {kSN, kAB, kVP, kVI, kHI, k6VS, kVPR, kHQ, kST, kHC}},
    {{0x6018}, below(1, 1), Fm::kAny, 9, {kAB, kVP, kVI, kHI, k6VS, kVPR, kHQ, kST, kHC}},
    {{0x6018}, from(1, 1), Fm::kAny, 10, {kSN, kAB, kVP, kVI, kHI, k6VS, kVPR, kHQ, kST, kHC}},
    {{0x6020, 0x6022, 0x6024}, kAnyVersion, Fm::kAny, 6, {kSN, kVP, k6VS, kVPR, kST, kHC}},
    {{0x6026}, kAnyVersion, Fm::kAny, 10, {kSN, kAB, kVP, kVI, kHI, k6VS, kVPR, kHQ, kST, kHC}},
    {{0x6028, 0x6030, 0x6032, 0x6036}, kAnyVersion, Fm::kAny, 11, {kACN, kSN, kAO, kAB, kVP, kVI, kHI, k6VS, kVPR, kST, kHC}},
    {{0x6034}, kAnyVersion, Fm::kAny, 13, {kACN, kSN, kAO, kAB, kVP, kVI, kHI, k6VS, kVPR, kST, kHC, kESC, kESL}},
    {{0x6038, 0x6039}, kAnyVersion, Fm::kAny, 11, {kAB, kHI, kST, kHC, kSN, kAOF, kSUI, kVP, k6VSM, kVPR, k9HL}},
    {{0x6042}, kAnyVersion, Fm::kAny, 10, {k9EQ, kVP, kVI, kAC, kSP, kHV, kHI, k9HL, kVPR}},
    {{0x6112}, kAnyVersion, Fm::kAny, 12, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, k6VS, kVPR, kFS, kST, kHC}},
    {{0x6114}, kAnyVersion, Fm::kAny, 8, {}},
    {{0x6210}, below(2, 0), Fm::kAny, 8, {kAB, kVP, kVI, kHI, kVPR, kFS, kHQ, kHC}},
    {{0x6210}, from(2, 0), Fm::kAny, 10, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, kVPR, kFS, kHC}},
    {{0x6310}, kAnyVersion, Fm::kAny, 2, {k9UL, kVPR}},
    {{0x6320, 0x6330, 0x6335}, kAnyVersion, Fm::kAny, 6, {k9UL, kVP, kHV, kHI, kVPR, kHC}},
    {{0x6400}, kAnyVersion, Fm::kAny, 11, {kAB, kVP, kVI, kAC, kSP, kHV, kHI, k6VS, kVPR, kFS, kHC}},
    {{0x6500, 0x6510}, kAnyVersion, Fm::kAny, 7, {kQEQ, kWVP, k74HV, kWVPR, kWFS, kQVS, kQVM, kQIS}},
    {{0x6800, 0x6805, 0x6810, 0x6811, 0x6815, 0x6817, 0x6821, 0x6822, 0x6823, 0x6825, 0x6829, 0x6834, 0x6836, 0x6837, 0x683A, 0x6841, 0x6843, 0x6846, 0x6847, 0x6848, 0x6849, 0x684A, 0x684B, 0x684C, 0x684D, 0x6852, 0x6853, 0x6856}, kAnyVersion, Fm::kAny, 7, {kAHL, kAEQ, kAVP, kAVPR, kAVS, kAVM, kAIS}},
    {{0x6801, 0x6802, 0x6803, 0x6814, 0x6816, 0x6824, 0x6828, 0x6831, 0x6838, 0x6839, 0x6840, 0x6850, 0x6851, 0x6A01, 0x6A02, 0x6A03, 0x6A04, 0x6A05, 0x6A06, 0x6A07, 0x6A09, 0x6A0A, 0x6A0C, 0x6A0D, 0x6A0E, 0x6A0F, 0x6A10, 0x6A11, 0x6A13, 0x6A14, 0x6A15, 0x6A18, 0x6A19, 0x6A1D, 0x6A82, 0x6A83, 0x6A85, 0x6A86}, kAnyVersion, Fm::kAny, 2, {kAHL, kAVPR}},
    {{0x6804, 0x6812}, kAnyVersion, Fm::kAny, 6, {kAHL, kAVP, kAVPR, kAVS, kAVM, kAIS}},
    {{0x6806}, kAnyVersion, Fm::kAny, 8, {kAHL, kAEQ, kAVP, kAVPR, kAVS, kAVM, kAIS, kAFS}},
    {{0x6808}, kAnyVersion, Fm::kAny, 7, {kAXL, kAEQ, kAVP, kAVPR, kAVS, kAVM, kAIS}},
    {{0x6835, 0x6842, 0x684E, 0x684F}, kAnyVersion, Fm::kAny, 7, {kAHL, kAEQ, kAVP, kAVPR, kAVS, kAVM, kAIS}},
};
// clang-format on

// Every line names a product and counts no rows below zero.
constexpr bool linesWellFormed() {
    // Walks the whole table during compilation. List lengths need no test here, since the list
    // constructor already stops the build when a line exceeds its capacity. The count is
    // deliberately not compared with the length of the row list, because lines may differ there:
    // 0x3500 below 2.2 counts 0 rows but lists one, and shown() then returns an empty span.
    for (const RestoreRowLine& line : kLines)
        if (line.products.empty() || line.count < 0) return false;
    // Passing says nothing about how lines relate to each other. Two lines that hold the same
    // product under overlapping conditions still pass, and the lookup then takes the upper one, so
    // the position of a new line matters.
    return true;
}
// Forces the check to run at compile time, so a bad line stops the build instead of giving a wrong
// preview. A count of 0 is valid: 0x5345 has one with an empty list, which makes the product known
// to the table while it shows no rows.
static_assert(linesWellFormed(), "a restore catalogue line needs a product and a row count of 0 or more");

// Negative when the backup is older than major.minor; a missing backup compares
// as 0 (equal), so the newest range of each product applies.
std::int32_t compareBackup(const Record* backup, const RestoreVersionBound& bound) {
    // The 0 for a missing backup works on both ends of a range: it is not below 0, so a lower
    // bound accepts it, and it is at least 0, so an upper bound rejects it. Between below(1, 4)
    // and from(1, 4), a null backup therefore gets the second. Callers test open() first, so the
    // -1 of an open bound is never passed on to the record's comparison.
    return backup ? backup->compareVersionUpToMinorWithMajor_Minor(bound.major, bound.minor) : 0;
}

// Only the value kRestoreFmHidden, which is 4, counts as hidden; every other number, 0 and
// negative ones included, counts as shown. kShown and kHidden are exact opposites, so a pair of
// lines carrying one each covers every flag value, and for a given flag exactly one of the pair
// can hold.
bool fmConditionHolds(RestoreFmCondition condition, std::int32_t fmRadioShowAndHide) {
    switch (condition) {
    // The flag is not looked at here, so for a line such as that of 0x3080 the caller gets the
    // same answer whether it passes 0 or 4.
    case RestoreFmCondition::kAny: return true;
    // For 0x3070 a flag of 0 ends here with true and selects the line with four rows, kFS among
    // them. A flag of 4 fails here, and the search moves on to the kHidden line, which has three
    // rows and no kFS.
    case RestoreFmCondition::kShown: return fmRadioShowAndHide != kRestoreFmHidden;
    case RestoreFmCondition::kHidden: return fmRadioShowAndHide == kRestoreFmHidden;
    }
    // None of the three conditions reaches this line. It gives the function a result for a value
    // outside the enumeration, and that result keeps such a line from being chosen. Leaving out a
    // default label lets compilers warn when a new condition is added without a case.
    return false;
}

}  // namespace

// The table has internal linkage, so other code reaches it only through this view. The span takes
// its length from the array, so a new line needs no size to be updated. It also keeps the table's
// order, which the lookup depends on.
std::span<const RestoreRowLine> restoreRowLines() { return kLines; }

// Tests each end on its own and skips an open one, so kAnyVersion holds for every backup and for a
// missing one. Take 0x5510 and a 2.2 backup: between(2, 0, 2, 2) passes the lower end but fails
// the upper one, and between(2, 2, 3, 0) then accepts it because its lower end is included.
bool restoreVersionRangeHolds(const RestoreVersionRange& range, const Record* backup) {
    // The strict comparison keeps the bound's own version inside the range: a 1.4 backup compares
    // as 0 against from(1, 4) and goes on to the next test.
    if (!range.from.open() && compareBackup(backup, range.from) < 0) return false;
    // Equality is rejected here, which is what keeps adjoining ranges from both holding. The open
    // test has to come first: a missing backup compares as 0 against any bound, so without it even
    // a from() range would be refused and no line would be left for a null backup.
    if (!range.below.open() && compareBackup(backup, range.below) >= 0) return false;
    return true;
}

const RestoreRowLine* restoreRowLine(std::int32_t product, const Record* backup, std::int32_t fmRadioShowAndHide) {
    // The loop variable must stay a reference. The function returns its address, and with a copy
    // that address would point at a local that is gone once the function returns.
    for (const RestoreRowLine& line : restoreRowLines()) {
        // The product stays a signed 32-bit number while it is compared with the 16-bit codes, so
        // a negative one or one above 0xFFFF matches nothing instead of wrapping round to a listed
        // code: 0x12030 does not find 0x2030. Testing the product first also means the backup is
        // compared only for lines that concern it.
        if (!line.holds(product)) continue;
        // A line that fails either condition does not end the search, because the other ranges and
        // FM variants of a product stand in separate lines further down. The first line that
        // passes both wins, and later ones are not examined.
        if (restoreVersionRangeHolds(line.versions, backup) && fmConditionHolds(line.fm, fmRadioShowAndHide))
            return &line;
    }
    // Reached when no line holds the product or none of its lines fits the conditions, so callers
    // must test for null before reading rows. This differs from a product that is listed without
    // rows: 0x5345 returns a valid line whose shown() is empty.
    return nullptr;
}

}  // namespace vl
