/*
 * Shows the rows worked out by restorePreviewRows as a plain two-column list; the text getters
 * read the cells back, so they give what the last reload put there, not what the backup holds now.
 */
#include "update/pages/ui/restore_preview_view.h"

#include <QHeaderView>

namespace vl {
namespace {

QTableWidgetItem* readOnlyItem(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled);  // shown, never edited or selected
    return item;
}

QString itemText(const QTableWidget& table, int row, int column) {
    // item() gives null for a cell that was never filled and for a row outside the table, so both
    // cases read as an empty string.
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

RestorePreviewView::RestorePreviewView(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("tableViewRestore"));
    setColumnCount(2);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
}

void RestorePreviewView::reload(const RestorePreviewInputs& inputs) {
    const auto rows = restorePreviewRows(inputs);
    // setRowCount drops surplus rows but keeps the cells of the others, so without this a row
    // skipped below would still show its text from the previous reload.
    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const auto& cell = rows[static_cast<std::size_t>(row)];
        if (!cell) {
            continue;
        }
        setItem(row, 0, readOnlyItem(cell->settingNameText));
        setItem(row, 1, readOnlyItem(cell->settingValueText));
    }
}

QString RestorePreviewView::settingNameText(int row) const { return itemText(*this, row, 0); }

QString RestorePreviewView::settingValueText(int row) const { return itemText(*this, row, 1); }

}  // namespace vl
