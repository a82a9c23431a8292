/*
 * Sorts a product code into a save path and, for the HID paths, opens the headset and checks its
 * identity. The path from blockPathOf is handed to blockHidPrologue, whose nonzero result ends the
 * save.
 */
#include "settings/block_save_frame.h"

#include "products/common_products.h"
#include "settings/save_link_steps.h"

namespace vl::save {

// The first list holding the code wins, so this order settles overlaps. A code found in no list,
// even an unknown one, gets PersistentStore.
BlockPath blockPathOf(const BlockPathTable& t, int product) {
    if (inCodes(product, t.twoModule)) return BlockPath::TwoModule;
    if (inCodes(product, t.report62)) return BlockPath::Report62;
    if (inCodes(product, t.keyWithoutCheck)) return BlockPath::KeyWithoutCheck;
    for (const auto& list : t.keyWithVersion)
        if (inCodes(product, list)) return BlockPath::KeyWithVersion;
    return BlockPath::PersistentStore;
}

int blockHidPrologue(const BlockPathTable& t, BlockPath path, const SettingsSaveRequest& r) {
    const bool closeFirst = path == BlockPath::Report62 || path == BlockPath::KeyWithoutCheck;
    if (!hidOpenExpected(r.usbStatus, closeFirst)) return kBlockSaveNotRecognized;
    switch (path) {
    case BlockPath::TwoModule:
        // Nothing opens the second module into slot 1: its query fails and
        // counts as 1.0.0.0.
        if (!hidVersionMatches(0, chip01Quad(r.data)) || !hidVersionMatches(1, chip02Quad(r.data)))
            return kBlockSaveNotRecognized;
        return 0;
    case BlockPath::KeyWithVersion: {
        const FirmwareQuad expected = inCodes(r.deviceTarget, t.chip01) ? chip01Quad(r.data) : mainQuad(r.data);
        return hidVersionMatches(0, expected) ? 0 : kBlockSaveNotRecognized;
    }
    case BlockPath::KeyWithoutCheck:
        // The ready query is sent to the 0x6500 set only, and its failure counts as a write
        // failure, not as an unrecognised headset.
        if (is6500SetProduct(r.deviceTarget) && !hidReadyQuery()) return kBlockSaveWriteFailed;
        return 0;
    default: return 0;
    }
}

}  // namespace vl::save
