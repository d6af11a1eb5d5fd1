/*
 * Keeps grids, visibility and curves as plain data, with a grid's cells stored apart from its
 * size.
 */
#include "engine/DataSystemIO.h"

DataSystemIO::DataSystemIO(const SystemDescription& window)
{
    for (const GridSize& size : window.initialSizes) {
        grids_[size.grid].columns = size.columns;
        grids_[size.grid].rows = size.rows;
    }
}

QString DataSystemIO::cellText(const QString& grid, int column, int row) const
{
    // An unknown grid or cell reads as empty text and is not added by the lookup.
    return grids_.value(grid).cells.value({column, row});
}

void DataSystemIO::setCell(const QString& grid, int column, int row, const QString& text)
{
    grids_[grid].cells[{column, row}] = text;
}

void DataSystemIO::clearCells(const QString& grid, long long lastColumn, long long lastRow)
{
    auto& cells = grids_[grid].cells;
    // Row 0 and column 0 stay. erase() already gives the next position, so only a kept cell
    // advances the iterator.
    for (auto it = cells.begin(); it != cells.end();) {
        const auto [column, row] = it.key();
        if (column >= 1 && column <= lastColumn && row >= 1 && row <= lastRow)
            it = cells.erase(it);
        else
            ++it;
    }
}

void DataSystemIO::setVisible(const QString& control, bool visible)
{
    if (visible)
        shown_.insert(control);
    else
        shown_.remove(control);
}

void DataSystemIO::clearCurves()
{
    // Only the points go; chartShown_ keeps its value.
    for (QList<QPointF>& curve : curves_)
        curve.clear();
}
