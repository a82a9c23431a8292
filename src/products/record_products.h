#pragma once
#include "products/code_ranges.h"

// Product-code sets of the device record.
namespace vl {

// FM products that keep six presets instead of ten.
inline constexpr CodeRange kSixPresetProducts[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                                                   0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
constexpr bool isSixPresetProduct(int code) { return inCodes(code, kSixPresetProducts); }

// Products with a background volume setting.
inline constexpr CodeRange kBackgroundVolumeProducts[] = {0x6461, 0x6481, 0x6491, 0x6620};
constexpr bool isBackgroundVolumeProduct(int code) { return inCodes(code, kBackgroundVolumeProducts); }

// Units whose language list has a gap when they carry no language pack.
constexpr bool isDmestaGapDevice(int code) { return inCodes(code, {0x3310, 0x3320, 0x3330}); }
constexpr bool is9TGapDevice(int code) { return inCodes(code, {{0x3340, 0x3343}, 0x3420, 0x3430}); }

// 62W products whose language codes 11 and 12 stand for the values 9 and 10.
constexpr bool is62WShiftedProduct(int code) { return inCodes(code, {0x3170, 0x3217, 0x321D}); }

}  // namespace vl
