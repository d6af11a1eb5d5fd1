/*
 * Fills and reads grids one cell at a time, with typeRows going through typeCell and row through
 * cell, and turns the exceptions of an engine operation into an outcome value.
 */
#include "PlainSystemIO.h"

#include "engine/Refusal.h"
#include "numbers/Errors.h"

void PlainSystemIO::typeRows(const QString& grid, const QList<QStringList>& rows)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            typeCell(grid, c + 1, r + 1, rows[r][c]);
}

QString PlainSystemIO::cell(const QString& grid, int column, int row) const
{
    if (column >= columnCount(grid) || row >= rowCount(grid))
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

EngineOutcome RunEngine(const std::function<void()>& operation)
{
    try {
        // Only the exception types caught below become an outcome; others pass on to the caller. A
        // refusal comes back with an empty error text.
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
