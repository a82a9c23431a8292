#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/restore_row_catalogue.h"

class KUVOBluetoothDeviceData;

// Row logic of the restore page's preview table: which product line applies,
// how many rows the table reports and what each row's cell shows, from the one
// decoding of the backup that the write-back after the restore also sends. The page
// (its table's data source) passes what it reads from the application
// controller and its decoded backup on every call; nothing is cached, so a
// reload after a change of language, product or backup shows the new texts.
namespace vl {

struct RestorePreviewInputs {
    std::int32_t deviceTarget = 0;        // product code
    int language = 0;                     // UiLanguage 0 to 12
    std::int32_t fmRadioShowAndHide = 0;  // kRestoreFmHidden: no FM radio on this headset
    // The record decoded from the settings backup; null when there is none, in
    // which case every version comparison and every value reads as 0.
    const KUVOBluetoothDeviceData* dataToUnarchive = nullptr;
};

// The first product line holding deviceTarget whose conditions hold, or null.
const RestoreRowLine* restorePreviewLine(const RestorePreviewInputs& inputs);

// numberOfRowsInTableView: the line's count, 0 for a product without a line.
int restorePreviewRowCount(const RestorePreviewInputs& inputs);

struct RestorePreviewCell {
    std::string settingNameText;
    std::string settingValueText;
    friend bool operator==(const RestorePreviewCell&, const RestorePreviewCell&) = default;
};

// tableView:viewForTableColumn:row: — the cell of a row, or nothing when the
// product has no line or the row is outside the line's row list (negative rows
// included). Rows beyond the count are not asked for by a table. The value is
// the one the write-back after the restore puts into the headset
// (core/restore_decoding.h), or the kept text where the headset keeps its own.
std::optional<RestorePreviewCell> restorePreviewCell(const RestorePreviewInputs& inputs, int row);

// The whole table as shown: exactly restorePreviewRowCount rows, each the cell
// of that row or nothing (an empty row).
std::vector<std::optional<RestorePreviewCell>> restorePreviewRows(const RestorePreviewInputs& inputs);

}  // namespace vl
