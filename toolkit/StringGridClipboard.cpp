/*
 * Turns grid cells into tab-separated text and back, working on the model alone. IndexesText hands
 * a selection that fills its bounds to BlockText and lays out a gappy one itself. Pasting takes
 * two steps, ParseBlock and then PasteBlock, so a caller can look at the parsed rows before
 * choosing where they start. Both functions that change cells go through setData inside a
 * StringGridBatch and count only the cells it accepts.
 */
#include "toolkit/StringGridClipboard.h"

#include "toolkit/StringGridModel.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace GridClipboard {

QString BlockText(const StringGridModel& model, int left, int top, int right, int bottom)
{
    QString text;
    for (int row = top; row <= bottom; ++row) {
        if (row > top)
            text += QLatin1Char('\n');
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += QLatin1Char('\t');
            text += model.shownText(column, row, model.cell(column, row));
        }
    }
    return text;
}

QString IndexesText(const StringGridModel& model, const QModelIndexList& indexes)
{
    if (indexes.isEmpty())
        return {};
    // Inverted bounds, so the first index sets all four.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QModelIndex& index : indexes) {
        left = std::min(left, index.column());
        right = std::max(right, index.column());
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
    }
    const long long width = right - left + 1;
    const long long height = bottom - top + 1;
    // Holds for a full rectangle as long as no index is listed twice: columns 1 to 2 and rows 3 to
    // 5 need 2 * 3 = 6 indexes.
    if (width * height == indexes.size())
        return BlockText(model, left, top, right, bottom);
    QList<QStringList> rows(static_cast<qsizetype>(height), QStringList(static_cast<qsizetype>(width)));
    for (const QModelIndex& index : indexes)
        rows[index.row() - top][index.column() - left] =
            model.shownText(index.column(), index.row(), model.cell(index.column(), index.row()));
    QStringList lines;
    for (const QStringList& cells : rows)
        lines << cells.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

QList<QStringList> ParseBlock(const QString& text)
{
    // "\r\n" must come first, or each such line end would split twice and add an empty row.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // Chosen once for the whole text, so "a;b\tc" gives the cells "a;b" and "c".
    const QChar separator = text.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows << line.split(separator);
    return rows;
}

int PasteBlock(StringGridModel& model, int column, int row, const QList<QStringList>& block)
{
    StringGridBatch batch(&model);
    int typed = 0;
    // With 10 rows and a start at row 8, a block of 5 rows is cut to 2.
    const long long rows = std::min<long long>(block.size(), model.rows() - (long long)row);
    for (int down = 0; down < rows; ++down) {
        const QStringList& cells = block[down];
        const long long columns = std::min<long long>(cells.size(), model.columns() - (long long)column);
        for (int across = 0; across < columns; ++across) {
            const int targetColumn = column + across;
            const int targetRow = row + down;
            // The skipped cell still uses up its text, so the rest of the row stays in line.
            if (!model.isTyped(targetColumn, targetRow))
                continue;
            if (model.setData(model.index(targetRow, targetColumn), cells[across], Qt::EditRole))
                ++typed;
        }
    }
    return typed;
}

int ClearTypedCells(StringGridModel& model, const QModelIndexList& indexes)
{
    StringGridBatch batch(&model);
    int cleared = 0;
    for (const QModelIndex& index : indexes)
        if (model.isTyped(index.column(), index.row()) && model.setData(index, QString(), Qt::EditRole))
            ++cleared;
    return cleared;
}

}  // namespace GridClipboard
