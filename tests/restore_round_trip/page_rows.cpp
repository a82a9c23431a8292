/*
 * Collects the rows the restore page shows for a product and backup, in English, each with its
 * shown text and a function that reads the same setting as text from a given record. pageRows
 * gathers them from the preview table, the main tab labels, the speed dials and the FM tab.
 * rowHolds then compares a row with the records from before and after a restore.
 */
#include "restore_round_trip/page_rows.h"

#include "core/restore_row_kinds.h"
#include "core/settings_tab_model.h"
#include "core/texts/controller_texts.h"
#include "products/restore_products.h"
#include "settings/radio_dial_page_texts.h"
#include "update/pages/backup_rows.h"
#include "update/pages/restore_page_layout.h"
#include "update/pages/restore_preview_table.h"
#include "update/pages/restore_value_text.h"

namespace vl::test {
namespace {

using Record = KUVOBluetoothDeviceData;
constexpr int kEnglish = 0;

// A null and an empty number read alike, as the text for an empty entry.
std::string dialText(const Record& r, int i) {
    const RecordText& t = r.speedDialAt(i);
    if (!t || t->empty()) return std::string(backupEmptyEntryText(kEnglish));
    return backupSpeedDialText(*t);
}

std::string switchText(bool on) {
    return std::string(on ? TavkTexts::tavk_string_enabled_in(kEnglish) : TavkTexts::tavk_string_disabled_in(kEnglish));
}

}  // namespace

// Tests for the ending, so words may stand before the kept text. The size check comes first
// because the unsigned subtraction would wrap around for a shorter text.
bool isKeptText(const std::string& text) {
    const std::string_view kept = restoreKeptText(kEnglish);
    return text.size() >= kept.size() && text.compare(text.size() - kept.size(), kept.size(), kept) == 0;
}

// A row shown as "German" must read "German" afterwards; a row shown as kept must read whatever
// the record before the restore gave.
bool rowHolds(const PageRow& row, const Record& before, const Record& after) {
    return row.readBack(after) == (isKeptText(row.shown) ? row.readBack(before) : row.shown);
}

std::vector<PageRow> pageRows(std::int32_t product, const Record& backup, int fm) {
    std::vector<PageRow> rows;
    const RestorePreviewInputs inputs{product, kEnglish, fm, &backup};
    if (const RestoreRowLine* line = restorePreviewLine(inputs)) {
        const auto cells = restorePreviewRows(inputs);
        // The counted cells and the listed rows can differ in number either way, so both bound the
        // index. A row without a cell is skipped, but the others keep their position in the name.
        for (std::size_t i = 0; i < cells.size() && i < line->rows.size(); ++i) {
            if (!cells[i]) continue;
            // The read-back function stores this pointer, so the kind must outlive the returned
            // rows.
            const RestoreRowKind* kind = &restoreRowKind(line->rows[i]);
            rows.push_back({"table " + std::to_string(i + 1) + " " + std::string(kind->code),
                            cells[i]->settingValueText, [kind, product](const Record& r) {
                                return renderRestoreValue(kind->rendering, kind->read(r, product), kEnglish);
                            }});
        }
    }

    // A label row counts where the page layout shows it: not under the
    // preview table, and only the rows its family shows for the tab.
    const auto visible = [&backup, product](int tab, std::size_t row) {
        // Bit n of the mask stands for row n: a mask of 5 shows rows 0 and 2 and hides row 1.
        const RestoreRowsRule rule = restoreRowsRule(product, tab, &backup);
        return !(tab == kTabMain && rule.table) && ((rule.rows >> row) & 1u) != 0;
    };
    const BackupRowsDisplay main = backupRowsDisplay(product, kTabMain, backup, kEnglish, fm);
    const std::vector<BackupRowKind> labels = backupMainTabRows(backupRowsFamily(product), backup);
    for (std::size_t i = 0; i < labels.size() && i < main.values.size(); ++i) {
        if (!main.values[i] || !visible(kTabMain, i)) continue;
        // Copied so that the function does not refer to labels, which ends with this call.
        const BackupRowKind kind = labels[i];
        rows.push_back({"label " + std::to_string(i + 1), *main.values[i],
                        [kind](const Record& r) { return backupRowValue(kind, r, kEnglish); }});
    }

    const BackupRowsDisplay dials = backupRowsDisplay(product, kTabSpeedDial, backup, kEnglish, fm);
    // rfind from position 0 is a prefix test: dial rows are added only when the first caption
    // starts with the speed dial caption.
    if (dials.captions[0] && dials.captions[0]->rfind(backupSpeedDialCaption(kEnglish), 0) == 0) {
        for (int i = 0; i < 3; ++i) {
            if (!visible(kTabSpeedDial, static_cast<std::size_t>(i))) continue;
            rows.push_back({"speed dial " + std::to_string(i + 1),
                            dials.values[static_cast<std::size_t>(i)].value_or(""),
                            [i](const Record& r) { return dialText(r, i); }});
        }
    }

    const BackupRowsDisplay fmTab = backupRowsDisplay(product, kTabFmRadio, backup, kEnglish, fm);
    if (fmTab.captionsLeftAligned) {
        rows.push_back({"FM region", fmTab.dateValue.value_or(""), [](const Record& r) {
                            return std::string(RadioDialTexts::regionName(r.fmRadioRegion(), kEnglish));
                        }});
        // captions[3] is the field of preset 7, so its presence tells ten presets from six.
        const int presets = fmTab.captions[3] ? 10 : 6;
        for (int i = 1; i <= presets; ++i) {
            // Two presets share a row, the odd one in captions and the even one in values: 3 and 4
            // both give row 1, read from captions[1] and values[1].
            if (!visible(kTabFmRadio, static_cast<std::size_t>((i + 1) / 2 - 1))) continue;
            const auto& field = i % 2 == 1 ? fmTab.captions[static_cast<std::size_t>((i + 1) / 2 - 1)]
                                           : fmTab.values[static_cast<std::size_t>(i / 2 - 1)];
            rows.push_back({"FM preset " + std::to_string(i), field.value_or(""),
                            [i](const Record& r) { return backupPresetText(i, r.fmRadioPresetsAt(i - 1), kEnglish); }});
        }
        // Row 5 follows the preset rows, which reach row 4 with presets 9 and 10.
        if (visible(kTabFmRadio, 5))
            rows.push_back({"FM RDS", fmTab.values[5].value_or(""),
                            [](const Record& r) { return switchText(r.fmRadioRDS() != 0); }});
    }
    return rows;
}

}  // namespace vl::test
