#include "settings/block_save_frame.h"

#include "settings/save_link_steps.h"

namespace vl::save {

namespace {
constexpr CodeRange kReadyQueryProducts[] = {{0x6500, 0x6500}, {0x6510, 0x6510}};
}

BlockPath blockPathOf(const BlockPathTable& t, int product) {
    if (codesHold(t.twoModule, product)) return BlockPath::TwoModule;
    if (codesHold(t.report62, product)) return BlockPath::Report62;
    if (codesHold(t.keyWithoutCheck, product)) return BlockPath::KeyWithoutCheck;
    for (const auto& list : t.keyWithVersion)
        if (codesHold(list, product)) return BlockPath::KeyWithVersion;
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
        const FirmwareQuad expected = codesHold(t.chip01, r.deviceTarget) ? chip01Quad(r.data) : mainQuad(r.data);
        return hidVersionMatches(0, expected) ? 0 : kBlockSaveNotRecognized;
    }
    case BlockPath::KeyWithoutCheck:
        if (codesHold(kReadyQueryProducts, r.deviceTarget) && !hidReadyQuery()) return kBlockSaveWriteFailed;
        return 0;
    default: return 0;
    }
}

}  // namespace vl::save
