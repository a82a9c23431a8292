#include "update/pages/restore_preview_table.h"

#include <algorithm>

#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

// Negative when the backup is older than major.minor; a missing backup compares
// as 0 (equal), so the newest range of each product applies.
std::int32_t compareBackup(const KUVOBluetoothDeviceData* backup, const RestoreVersionBound& bound) {
    return backup ? backup->compareVersionUpToMinorWithMajor_Minor(bound.major, bound.minor) : 0;
}

bool fmConditionHolds(RestoreFmCondition condition, std::int32_t fmRadioShowAndHide) {
    switch (condition) {
    case RestoreFmCondition::kAny:
        return true;
    case RestoreFmCondition::kShown:
        return fmRadioShowAndHide != kRestoreFmHidden;
    case RestoreFmCondition::kHidden:
        return fmRadioShowAndHide == kRestoreFmHidden;
    }
    return false;
}

}  // namespace

bool restoreVersionRangeHolds(const RestoreVersionRange& range, const KUVOBluetoothDeviceData* backup) {
    if (!range.from.open() && compareBackup(backup, range.from) < 0) {
        return false;
    }
    if (!range.below.open() && compareBackup(backup, range.below) >= 0) {
        return false;
    }
    return true;
}

const RestoreCatalogueLine* restorePreviewLine(const RestorePreviewInputs& inputs) {
    for (const RestoreCatalogueLine& line : restoreCatalogue()) {
        if (std::find(line.products.begin(), line.products.end(), inputs.deviceTarget) == line.products.end()) {
            continue;
        }
        if (restoreVersionRangeHolds(line.versions, inputs.dataToUnarchive) &&
            fmConditionHolds(line.fm, inputs.fmRadioShowAndHide)) {
            return &line;
        }
    }
    return nullptr;
}

int restorePreviewRowCount(const RestorePreviewInputs& inputs) {
    const RestoreCatalogueLine* line = restorePreviewLine(inputs);
    return line ? line->count : 0;
}

std::optional<RestorePreviewCell> restorePreviewCell(const RestorePreviewInputs& inputs, int row) {
    const RestoreCatalogueLine* line = restorePreviewLine(inputs);
    if (!line || row < 0 || static_cast<std::size_t>(row) >= line->rows.size()) {
        return std::nullopt;
    }
    const RestoreRowKind& kind = *line->rows[static_cast<std::size_t>(row)];
    const std::int32_t value = inputs.dataToUnarchive ? kind.read(*inputs.dataToUnarchive, inputs.deviceTarget) : 0;
    return RestorePreviewCell{std::string(kind.caption->in(inputs.language)),
                              renderRestoreValue(kind.rendering, value, inputs.language)};
}

std::vector<std::optional<RestorePreviewCell>> restorePreviewRows(const RestorePreviewInputs& inputs) {
    const int count = std::max(0, restorePreviewRowCount(inputs));
    std::vector<std::optional<RestorePreviewCell>> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        rows.push_back(restorePreviewCell(inputs, row));
    }
    return rows;
}

}  // namespace vl
