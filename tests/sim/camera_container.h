#pragma once
#include <cstdint>
#include <vector>

// The camera product's firmware container as the DFU road takes it: an image
// container (ordinary table, each section with its MD5 digest) whose section
// 0 is the DFU file of the Bluetooth chip and section 1 the camera firmware.
namespace vl::sim {

// `sections` below 2 leaves the camera part out; `product` is the header's code.
std::vector<uint8_t> tarnelContainer(const std::vector<uint8_t>& dfuFile, const std::vector<uint8_t>& cameraPart,
                                     int sections = 2, uint32_t product = 0x3020);

}  // namespace vl::sim
