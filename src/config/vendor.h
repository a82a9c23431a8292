#pragma once
#include <cstdint>

// The maker's USB vendor id: shared by the device link, the simulated headset
// and the udev rule (packaging/ is configured from this value by CMake).
namespace vl {
inline constexpr uint16_t kMakerVendorId = 0xF1E7;
}
