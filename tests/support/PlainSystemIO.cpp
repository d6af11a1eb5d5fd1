#include "PlainSystemIO.h"

#include "engine/Refusal.h"
#include "numbers/Errors.h"

void PlainSystemIO::typeCell(const QString& grid, int column, int row, const QString& text)
{
    setCell(grid, column, row, text);
}

void PlainSystemIO::typeRows(const QString& grid, const QList<QStringList>& rows)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            typeCell(grid, c + 1, r + 1, rows[r][c]);
}

QString PlainSystemIO::cellText(const QString& grid, int column, int row) const
{
    return grids_.value(grid).cells.value({column, row});
}

QString PlainSystemIO::cell(const QString& grid, int column, int row) const
{
    const Grid& g = grids_[grid];
    if (column >= g.columns || row >= g.rows)
        return QStringLiteral("<outside>");
    return cellText(grid, column, row);
}

QStringList PlainSystemIO::row(const QString& grid, int row) const
{
    QStringList texts;
    for (int c = 0; c < columnCount(grid); ++c)
        texts << cell(grid, c, row);
    return texts;
}

void PlainSystemIO::setCell(const QString& grid, int column, int row, const QString& text)
{
    grids_[grid].cells[{column, row}] = text;
}

void PlainSystemIO::clearCells(const QString& grid, long long lastColumn, long long lastRow)
{
    auto& cells = grids_[grid].cells;
    for (auto it = cells.begin(); it != cells.end();) {
        const auto [column, row] = it.key();
        if (column >= 1 && column <= lastColumn && row >= 1 && row <= lastRow)
            it = cells.erase(it);
        else
            ++it;
    }
}

void PlainSystemIO::setVisible(const QString& control, bool visible)
{
    if (visible)
        shown_.insert(control);
    else
        shown_.remove(control);
}

void PlainSystemIO::clearCurves()
{
    for (QList<QPointF>& curve : curves_)
        curve.clear();
}

EngineOutcome RunEngine(const std::function<void()>& operation)
{
    try {
        operation();
        return {EngineOutcome::Finished, {}};
    } catch (const HandlerRefused&) {
        return {EngineOutcome::Refused, {}};
    } catch (const EConvertError& error) {
        return {EngineOutcome::Failed, error.message()};
    } catch (const EMathError& error) {
        return {EngineOutcome::Failed, error.message()};
    }
}
