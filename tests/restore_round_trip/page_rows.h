#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"

// Every row the restore page shows for a settings backup (as its layout shows
// them: no label row under the preview table), with the text the page shows and how the same row reads a record read
// back from the headset after the restore (the record's own value, as the page words a value): the preview table's
// rows, the main tab's label rows, the speed dials and the FM radio rows. Shared by the round-trip table and the
// backup-road fuzz target, which check the same property: a row that shows a value reads back that text; a row that
// says the headset keeps its own reads back unchanged.
namespace vl::test {

struct PageRow {
    std::string name;   // "table 3 WVS", "label 1", "speed dial 2", "FM preset 10", "FM region", "FM RDS"
    std::string shown;  // the page's text for the backup
    std::function<std::string(const KUVOBluetoothDeviceData&)> readBack;
};

// In English; `fm` is the controller's fmRadioShowAndHide.
std::vector<PageRow> pageRows(std::int32_t product, const KUVOBluetoothDeviceData& backup, int fm);

// The row says the headset keeps its own value (a preset field ends with it).
bool isKeptText(const std::string& text);

// The row's text from the headset, where the row said it keeps its own, or
// the shown text: what the row of `after` must read.
bool rowHolds(const PageRow& row, const KUVOBluetoothDeviceData& before, const KUVOBluetoothDeviceData& after);

}  // namespace vl::test
