/*
 * Converts the text of a field or cell at each call, without keeping results, so a changed text is
 * seen by the next reading. ForEachCellText fetches a row in blocks instead of cell by cell.
 */
#include "engine/Readers.h"

#include "numbers/NumberRules.h"

#include <QStringList>

#include <algorithm>

long double RealOf(const SystemInput& in, const QString& field) { return StrToFloat(in.fieldText(field)); }

int IntOf(const SystemInput& in, const QString& field) { return StrToInt(in.fieldText(field)); }

bool IsNumber(const SystemInput& in, const QString& field) { return IsFloat(in.fieldText(field)); }

long double RealOf(const SystemInput& in, const QString& grid, int column, int row)
{
    return StrToFloat(in.cellText(grid, column, row));
}

int IntOf(const SystemInput& in, const QString& grid, int column, int row)
{
    return StrToInt(in.cellText(grid, column, row));
}

bool IsNumber(const SystemInput& in, const QString& grid, int column, int row)
{
    return IsFloat(in.cellText(grid, column, row));
}

void ForEachCellText(const SystemInput& in, const QString& grid, int row, int firstColumn, int lastColumn,
                     const std::function<void(int column, const QString& text)>& visit)
{
    constexpr int kPiece = 128;
    // Columns 1 to 300 are fetched as 1-128, 129-256 and 257-300; an empty range fetches nothing.
    // The counter is long long because adding 128 near the largest int would overflow.
    for (long long first = firstColumn; first <= lastColumn; first += kPiece) {
        const int last = int(std::min<long long>(first + kPiece - 1, lastColumn));
        const QStringList texts = in.cellTexts(grid, row, int(first), last);
        for (int column = int(first); column <= last; ++column)
            visit(column, texts[column - int(first)]);
    }
}
