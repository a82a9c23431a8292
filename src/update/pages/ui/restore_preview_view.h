#pragma once
#include <QTableWidget>

#include "update/pages/restore_preview_table.h"

namespace vl {

// The restore page's preview of the settings held in the backup: one setting per
// row, its caption in the first column and its backed-up value in the second.
// A thin view over the plain row logic; the page calls reload() on every refresh
// of its layout, which re-reads everything (product, language, FM flag, backup).
// Main thread only.
class RestorePreviewView : public QTableWidget {
public:
    explicit RestorePreviewView(QWidget* parent = nullptr);

    // Fills the table with exactly restorePreviewRowCount(inputs) rows; a row the
    // product line has no cell for stays empty. The backup is only read during
    // the call.
    void reload(const RestorePreviewInputs& inputs);

    // Caption and value texts of a row ("" for an empty row or column).
    QString settingNameText(int row) const;
    QString settingValueText(int row) const;
};

}  // namespace vl
