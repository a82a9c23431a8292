#pragma once
#include <span>

#include "settings/save_result_timer.h"
#include "settings/settings_save_worker.h"
#include "settings/settings_write_table.h"

// The frame the FM radio and speed-dial save workers share: the five paths
// a product code selects and the opening and identity steps of the HID paths.
namespace vl::save {

enum class BlockPath {
    TwoModule,        // A: HID, version of both modules
    Report62,         // B: 62-byte reports, no version check
    KeyWithoutCheck,  // C: HID key writes, the ready query for the 0x6500 set
    KeyWithVersion,   // D: HID key writes after the version check
    PersistentStore,  // E: CSR persistent-store keys over plain USB
};

struct BlockPathTable {
    std::span<const CodeRange> twoModule, report62, keyWithoutCheck;
    std::span<const std::span<const CodeRange>> keyWithVersion;  // the union of these lists
    // Codes of path D checked against the chip-01 quadruple (the others: main).
    std::span<const CodeRange> chip01;
};

BlockPath blockPathOf(const BlockPathTable& table, int product);

// Opens and checks the headset for HID paths A to D: 0 to go on, else the
// BlockSaveResult that ends the save.
int blockHidPrologue(const BlockPathTable& table, BlockPath path, const SettingsSaveRequest& request);

// Runs a block save: takes the link, `save()` does the work, closes HID and
// the USB handles, then publishes the result.
template <typename SaveFn>
void runBlockSave(SaveRun& run, BlockPath path, SaveFn&& save);

}  // namespace vl::save

#include "link/hid_link.h"
#include "settings/save_link_steps.h"

template <typename SaveFn>
void vl::save::runBlockSave(SaveRun& run, BlockPath path, SaveFn&& save) {
    int rc = path == BlockPath::PersistentStore ? kBlockSaveCannotOpenUsb : kBlockSaveNotRecognized;
    {
        auto session = takeLink();
        if (session) {
            rc = save();
            bt_hid_close();
        }
    }
    run.publish(rc);
}
