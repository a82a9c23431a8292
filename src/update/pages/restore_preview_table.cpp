/*
 * Turns the page's inputs into preview cells. Each entry point looks up the product line anew from
 * the inputs, and the cell functions then decode the backup and pass row codes to a shared helper
 * that pairs a caption with a value text. The single-cell and whole-table paths both use that
 * helper, so they word a row alike.
 */
#include "update/pages/restore_preview_table.h"

#include <algorithm>

#include "core/restore_decoding.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/pages/restore_value_text.h"

namespace vl {
namespace {

// The cell of a row kind; without a backup every value reads as 0.
RestorePreviewCell cellOf(RestoreRowCode code, const RestorePreviewInputs& inputs, const RestoreDecoding* decoding) {
    const RestoreRowKind& kind = restoreRowKind(code);
    std::string value;
    if (!decoding) {
        value = renderRestoreValue(kind.rendering, 0, inputs.language);
    } else if (const std::optional<std::int32_t> v = decoding->row(kind)) {
        value = renderRestoreValue(kind.rendering, *v, inputs.language);
    } else {
        // An empty decoding result is not the same as 0: 0 is rendered as a value, while empty
        // selects the kept text.
        value = std::string(restoreKeptText(inputs.language));
    }
    return RestorePreviewCell{std::string(kind.caption.in(inputs.language)), std::move(value)};
}

std::optional<RestoreDecoding> decodingOf(const RestorePreviewInputs& inputs) {
    if (!inputs.dataToUnarchive) return std::nullopt;
    return RestoreDecoding(inputs.deviceTarget, *inputs.dataToUnarchive, inputs.fmRadioShowAndHide);
}

}  // namespace

const RestoreRowLine* restorePreviewLine(const RestorePreviewInputs& inputs) {
    return restoreRowLine(inputs.deviceTarget, inputs.dataToUnarchive, inputs.fmRadioShowAndHide);
}

int restorePreviewRowCount(const RestorePreviewInputs& inputs) {
    const RestoreRowLine* line = restorePreviewLine(inputs);
    return line ? line->count : 0;
}

std::optional<RestorePreviewCell> restorePreviewCell(const RestorePreviewInputs& inputs, int row) {
    const RestoreRowLine* line = restorePreviewLine(inputs);
    // The bound is the length of the row list, not the line's count, so the list access below
    // stays in range whatever the count says.
    if (!line || row < 0 || static_cast<std::size_t>(row) >= line->rows.size()) {
        return std::nullopt;
    }
    const std::optional<RestoreDecoding> decoding = decodingOf(inputs);
    return cellOf(line->rows[static_cast<std::size_t>(row)], inputs, decoding ? &*decoding : nullptr);
}

std::vector<std::optional<RestorePreviewCell>> restorePreviewRows(const RestorePreviewInputs& inputs) {
    const RestoreRowLine* line = restorePreviewLine(inputs);
    const int count = line ? std::max(0, line->count) : 0;
    // Decoded once for the whole table and shared by its rows; without a line there is nothing to
    // decode.
    const std::optional<RestoreDecoding> decoding = line ? decodingOf(inputs) : std::nullopt;
    std::vector<std::optional<RestorePreviewCell>> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        // The count may exceed the row list: with a count of 5 and 3 listed rows, rows 3 and 4
        // become empty entries, which keeps the result as long as the reported count.
        if (static_cast<std::size_t>(row) < line->rows.size())
            rows.push_back(cellOf(line->rows[static_cast<std::size_t>(row)], inputs, decoding ? &*decoding : nullptr));
        else
            rows.push_back(std::nullopt);
    }
    return rows;
}

}  // namespace vl
