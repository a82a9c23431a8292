#pragma once
#include <span>

#include "products/code_ranges.h"

// Product-code sets of the firmware restore page: the display families that
// decide which setting rows a settings backup shows, and the few products whose
// layout on the page differs from their family's.
namespace vl {

// Display families of the backup's setting rows. What each family shows on the
// main settings tab (tab 1), in row order:
//   D1  VOX phone, EDR, A2DP (on every tab)     D14 D13's rows without microphone boost
//   D2  VOX phone and intercom, EDR, A2DP,      D15 sidetone
//       sidetone; Hushwell from 1.1             D16 VOX phone and intercom, EDR, A2DP,
//   D3  the ten-word settings (VOX, sidetone,       sidetone
//       motion sensor, Audio Concurra, its      D17 VOX phone, EDR, A2DP, sidetone
//       sensitivity, navigation app)            D18 D14's rows up to 4.1, then four
//   D4  VOX phone (on every tab)                D19 transmit gain, channel time-out
//   D5  FM station guide, Hushwell                  (on every tab)
//   D6  nothing (preview table only)            D20 audio boost, A2DP, Hushwell
//   D7  audio boost, VOX phone and intercom,    D21 VOX phone, EDR, A2DP, sidetone
//       A2DP, sidetone, Hushwell                D22 as D7, six FM presets
//   D8  sidetone (on tab 1 only)                D23 EDR, A2DP, sidetone, Hushwell,
//   D9  EDR, A2DP                               D24 VOX phone, EDR
//   D10 EDR, A2DP, sidetone, Hushwell, AGC      D25 VOX phone
//   D11 D3's rows from 1.1, four before         D26 nothing (every other code)
//   D12 VOX phone, EDR, then PLC or A2DP and sidetone by firmware
//   D13 VOX phone and intercom, EDR, then PLC, A2DP, sidetone and microphone
//       boost by firmware
// clang-format off
enum class BackupRowsFamily : int {
    D1 = 1, D2, D3, D4, D5, D6, D7, D8, D9, D10, D11, D12, D13,
    D14, D15, D16, D17, D18, D19, D20, D21, D22, D23, D24, D25, D26,
};
// clang-format on

namespace backup_rows_codes {
inline constexpr CodeRange kD1[] = {0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030};
inline constexpr CodeRange kD2[] = {0x2020};
inline constexpr CodeRange kD3[] = {0x2030, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};
inline constexpr CodeRange kD4[] = {0x2120, 0x4021};
inline constexpr CodeRange kD5[] = {0x3030, 0x3032, 0x3040, 0x3050, 0x3060};
inline constexpr CodeRange kD6[] = {
    0x3052,           0x3072,           0x3082,           0x3085,           0x3150,           0x3161,
    0x321B,           {0x3340, 0x3343}, 0x3350,           0x3360,           0x3370,           0x3380,
    0x3410,           0x3420,           0x3430,           0x3451,           0x3701,           0x4D06,
    0x4D16,           0x4D76,           0x4D86,           0x5410,           0x5412,           0x5414,
    0x5416,           0x5418,           0x5420,           {0x5440, 0x5446}, 0x5451,           0x5552,
    0x5553,           0x5560,           0x5562,           0x5589,           {0x5590, 0x5598}, 0x5630,
    0x5632,           0x6038,           0x6039,           0x6042,           0x6043,           0x6461,
    0x6481,           0x6491,           0x6500,           0x6510,           0x6600,           0x6610,
    0x6620,           0x6700,           {0x6800, 0x6806}, 0x6808,           {0x6810, 0x6812}, {0x6814, 0x6817},
    {0x6821, 0x6825}, 0x6828,           0x6829,           0x6831,           {0x6834, 0x683A}, {0x6840, 0x6843},
    {0x6846, 0x6853}, 0x6856,           0x6900,           0x6910,           {0x6A01, 0x6A07}, 0x6A09,
    0x6A0A,           {0x6A0C, 0x6A11}, {0x6A13, 0x6A15}, 0x6A18,           0x6A19,           0x6A1D,
    0x6A82,           0x6A83,           0x6A85,           0x6A86,
};
inline constexpr CodeRange kD7[] = {
    0x3070, 0x3080, 0x3110, 0x3112,           0x3114,           0x3116,           0x3118, 0x3124, 0x3126,
    0x3128, 0x3132, 0x3134, 0x3136,           0x3140,           {0x3142, 0x3144}, 0x3146, 0x3148, 0x3152,
    0x3154, 0x3156, 0x3170, {0x3210, 0x321A}, 0x321C,           0x321D,           0x3223, 0x3232, 0x3233,
    0x3240, 0x3260, 0x3264, 0x3300,           0x3310,           0x3320,           0x3330, 0x3800, 0x3802,
    0x3900, 0x4050, 0x5424, 0x5426,           0x5428,           0x5430,           0x5432, 0x5434, 0x5436,
    0x5510, 0x5520, 0x5526, 0x5530,           0x5532,           0x5534,           0x5538, 0x5550, 0x5564,
    0x5570, 0x5576, 0x5580, {0x5610, 0x5612}, {0x5620, 0x5624}, 0x5710,           0x5720, 0x5722, 0x5910,
    0x5920, 0x6112, 0x6114, 0x6210,           0x6310,           0x6320,           0x6330, 0x6335, 0x6400,
};
inline constexpr CodeRange kD8[] = {0x4040};
inline constexpr CodeRange kD9[] = {{0x4110, 0x4113}};
inline constexpr CodeRange kD10[] = {0x4120};
inline constexpr CodeRange kD11[] = {0x4210};
inline constexpr CodeRange kD12[] = {0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65};
inline constexpr CodeRange kD13[] = {0x4D10, 0x4D30, 0x4D40};
inline constexpr CodeRange kD14[] = {0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080};
inline constexpr CodeRange kD15[] = {0x4D21};
inline constexpr CodeRange kD16[] = {0x4D75, 0x5011};
inline constexpr CodeRange kD17[] = {0x4D85};
inline constexpr CodeRange kD18[] = {0x5020, 0x5070};
inline constexpr CodeRange kD19[] = {0x5210};
inline constexpr CodeRange kD20[] = {0x5522, 0x5524, 0x5536};
inline constexpr CodeRange kD21[] = {0x6000};
inline constexpr CodeRange kD22[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022,
                                     0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
inline constexpr CodeRange kD23[] = {0x6110, 0x6111, 0x6120, 0x6121};
inline constexpr CodeRange kD24[] = {0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};
inline constexpr CodeRange kD25[] = {0x6430};
}  // namespace backup_rows_codes

struct BackupRowsFamilyCodes {
    BackupRowsFamily family;
    std::span<const CodeRange> codes;
};

// Every family but D26, which takes every code none of these lists.
inline constexpr BackupRowsFamilyCodes kBackupRowsFamilyCodes[] = {
    {BackupRowsFamily::D1, backup_rows_codes::kD1},   {BackupRowsFamily::D2, backup_rows_codes::kD2},
    {BackupRowsFamily::D3, backup_rows_codes::kD3},   {BackupRowsFamily::D4, backup_rows_codes::kD4},
    {BackupRowsFamily::D5, backup_rows_codes::kD5},   {BackupRowsFamily::D6, backup_rows_codes::kD6},
    {BackupRowsFamily::D7, backup_rows_codes::kD7},   {BackupRowsFamily::D8, backup_rows_codes::kD8},
    {BackupRowsFamily::D9, backup_rows_codes::kD9},   {BackupRowsFamily::D10, backup_rows_codes::kD10},
    {BackupRowsFamily::D11, backup_rows_codes::kD11}, {BackupRowsFamily::D12, backup_rows_codes::kD12},
    {BackupRowsFamily::D13, backup_rows_codes::kD13}, {BackupRowsFamily::D14, backup_rows_codes::kD14},
    {BackupRowsFamily::D15, backup_rows_codes::kD15}, {BackupRowsFamily::D16, backup_rows_codes::kD16},
    {BackupRowsFamily::D17, backup_rows_codes::kD17}, {BackupRowsFamily::D18, backup_rows_codes::kD18},
    {BackupRowsFamily::D19, backup_rows_codes::kD19}, {BackupRowsFamily::D20, backup_rows_codes::kD20},
    {BackupRowsFamily::D21, backup_rows_codes::kD21}, {BackupRowsFamily::D22, backup_rows_codes::kD22},
    {BackupRowsFamily::D23, backup_rows_codes::kD23}, {BackupRowsFamily::D24, backup_rows_codes::kD24},
    {BackupRowsFamily::D25, backup_rows_codes::kD25},
};

constexpr BackupRowsFamily backupRowsFamily(int code) {
    for (const BackupRowsFamilyCodes& f : kBackupRowsFamilyCodes)
        if (inCodes(code, f.codes)) return f.family;
    return BackupRowsFamily::D26;
}

// Products that show no setting rows (family D26) but whose page is laid out
// like D6's: the preview table on tab 1, speed dial rows and two FM columns.
inline constexpr CodeRange kRestoreLaidOutLikeD6Codes[] = {0x3400, 0x4023, 0x4025};
// Products that show no setting rows but the preview table on tab 1, and hide
// none of the six rows on any tab.
inline constexpr CodeRange kRestoreTableWithEveryRowCodes[] = {0x3500, 0x3540, 0x3560, 0x3570};
// D6 products whose speed-dial tab shows none of the six rows.
inline constexpr CodeRange kRestoreSpeedDialWithoutRowsCodes[] = {0x5560, 0x5562};

}  // namespace vl
