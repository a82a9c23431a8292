#pragma once
// What a settings save sends to a headset, as plain words, so that a test can
// tell whether a change on a page reaches the headset at all.
#include <cstdint>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "settings/settings_write_table.h"

namespace vl::test {

using SentWords = std::vector<std::vector<uint16_t>>;

// What the save sends for `product` from `current`: the settings blocks and,
// for the units that have one, the background volume; for the products
// without a HID save, the persistent-store keys. Each entry starts with its key.
inline SentWords whatTheSaveSends(int product, const KUVOBluetoothDeviceData& current,
                                  const KUVOBluetoothDeviceData& data) {
    SentWords out;
    const vl::SaveFamily* family = vl::saveFamilyOf(product);
    if (family == nullptr) {
        for (const auto& w : vl::persistentStoreWritesFor(product, current, data)) {
            out.push_back(w.words);
            out.back().insert(out.back().begin(), w.key);
        }
        return out;
    }
    for (const auto& w : vl::settingsWritesFor(*family, product, current, data)) {
        out.push_back(w.words);
        out.back().insert(out.back().begin(), w.key);
    }
    if (vl::inCodes(product, family->backgroundVolume))
        out.push_back({0x3F, static_cast<uint16_t>(current.backgroundVolume())});
    return out;
}

}  // namespace vl::test
