#pragma once
// Firmware files the update of a CSR headset takes: DFU files whose product
// text names the product (internal name, '#', its code), as the firmware
// server of the page tests serves them.
#include <cstdio>
#include <string>
#include <vector>

#include "core/texts/product_catalogue.h"
#include "image_checks/image_builder.h"

namespace vl::test {

// A DFU file for `product` with `payloadBytes` bytes of payload drawn from `seed`.
inline std::string dfuFirmwareFor(int product, std::size_t payloadBytes, unsigned seed) {
    char code[8];
    std::snprintf(code, sizeof code, "#%04X", unsigned(product));
    std::vector<uint8_t> payload(payloadBytes);
    for (std::size_t i = 0; i < payloadBytes; ++i) payload[i] = uint8_t(seed + i * 7 + (i >> 9));
    const std::vector<uint8_t> file =
        buildDfuFile(std::string(productInternalName(product).value_or("")) + code, payload);
    return std::string(file.begin(), file.end());
}

}  // namespace vl::test
