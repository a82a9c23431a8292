#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "link/clock.h"
#include "link/dfu.h"

// A DFU 1.0 download written with the link's requests, as the update worker
// strings them: each block, then GETSTATUS until the busy phase has passed
// (waiting each poll time-out on vl::clock()), then the empty block and the
// manifestation. Returns "" on success, else what went wrong.
inline std::string dfuDownloadImage(vl::Usb0DeviceHandle* h, int iface, const std::vector<uint8_t>& image,
                                    size_t blockSize) {
    auto settle = [&](const char* phase) -> std::string {
        for (int polls = 0; polls < 1000; ++polls) {
            uint8_t st[6] = {};
            if (bt_dfu_get_status(h, iface, st) != 6) return std::string(phase) + ": GETSTATUS failed";
            if (st[0] != 0) return std::string(phase) + ": status " + std::to_string(st[0]);
            const uint32_t poll = st[1] | st[2] << 8 | st[3] << 16;
            if (st[4] != 4 && st[4] != 7) return "";  // neither dfuDNBUSY nor dfuMANIFEST
            vl::clock().sleepMs(poll);
        }
        return std::string(phase) + ": still busy";
    };
    int block = 0;
    for (size_t at = 0; at < image.size(); at += blockSize, ++block) {
        const int n = static_cast<int>(std::min(blockSize, image.size() - at));
        if (bt_dfu_download(h, iface, block, image.data() + at, n) != n)
            return "DNLOAD of block " + std::to_string(block) + " failed";
        if (std::string why = settle("block"); !why.empty()) return why;
    }
    if (bt_dfu_download(h, iface, block, nullptr, 0) < 0) return "final DNLOAD failed";
    return settle("manifest");
}
