/*
 * Holds a table of texts for Qt views in two stores: a row-by-row vector for the cells within the
 * current size and a hash for texts outside it, so no cell has text in both. Reads and writes
 * choose the store by position, and a change of size moves texts between the two. Writes to shown
 * cells reach the views through dataChanged, at once or merged into one rectangle while a batch is
 * open. Notes on cells live in a third table that neither a new size nor a cleared text touches.
 */
#include "toolkit/StringGridModel.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>

#include <algorithm>

StringGridModel::StringGridModel(int columns, int rows, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), rows_(rows)
{
    // A negative count is taken as zero before the conversion, as size_t would turn -1 into an
    // enormous size.
    shown_.resize(size_t(std::max(columns_, 0)) * size_t(std::max(rows_, 0)));
}

// A valid parent is a cell, and cells of a table have no children.
int StringGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int StringGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant StringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(index.column(), index.row());
    case Qt::BackgroundRole:
        // Tested before the marks, so a marked label keeps the button colour and shows its note
        // only in the tooltip.
        if (isFixed(index.column(), index.row()))
            return QApplication::palette().button();
        if (marks_.contains(key(index.column(), index.row())))
            return QBrush(QColor(255, 214, 153));
        return {};
    case Qt::ToolTipRole:
        return marks_.value(key(index.column(), index.row()));
    default:
        return {};
    }
}

// Code may still write a label cell of a grid without fixed columns this way (the layout writes
// its labels over it again); the view opens editors only where the flags allow typing.
bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !editable_ || isFixed(index.column(), index.row()))
        return false;
    setCell(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled;
    if (!isFixed(index.column(), index.row())) {
        // A label in a column that is not fixed can be selected though not edited; a fixed cell is
        // enabled and no more.
        result |= Qt::ItemIsSelectable;
        if (isTyped(index.column(), index.row()))
            result |= Qt::ItemIsEditable;
    }
    return result;
}

void StringGridModel::markCell(int column, int row, const QString& note)
{
    // A second note goes on a new line under the first. A mark outside the current size is stored
    // without a signal, and data() finds it by its key once the grid reaches that cell.
    QString& text = marks_[key(column, row)];
    text = text.isEmpty() ? note : text + QLatin1Char('\n') + note;
    if (inside(column, row))
        emit dataChanged(index(row, column), index(row, column), {Qt::BackgroundRole, Qt::ToolTipRole});
}

void StringGridModel::clearMarks()
{
    if (marks_.isEmpty())
        return;
    marks_.clear();
    if (rows_ > 0 && columns_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::BackgroundRole, Qt::ToolTipRole});
}

QString StringGridModel::cell(int column, int row) const
{
    if (inside(column, row))
        return shown_[at(column, row)];
    return kept_.value(key(column, row));
}

void StringGridModel::setCell(int column, int row, const QString& text)
{
    if (inside(column, row))
        shown_[at(column, row)] = text.isEmpty() ? QString() : text;
    else if (text.isEmpty())
        kept_.remove(key(column, row));
    else
        kept_.insert(key(column, row), text);
    // A cell beyond the size has no index to announce, so its text is stored silently.
    if (row >= rows_ || column >= columns_)
        return;
    if (batchDepth_ > 0) {
        // The first change makes the rectangle one cell and later ones widen it: column 2, row 5
        // and then column 4, row 3 give columns 2 to 4 and rows 3 to 5.
        if (batchRight_ < batchLeft_) {
            batchLeft_ = batchRight_ = column;
            batchTop_ = batchBottom_ = row;
        } else {
            batchLeft_ = std::min(batchLeft_, column);
            batchRight_ = std::max(batchRight_, column);
            batchTop_ = std::min(batchTop_, row);
            batchBottom_ = std::max(batchBottom_, row);
        }
        return;
    }
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void StringGridModel::beginBatch()
{
    // Only the outermost call empties the rectangle; a nested one must keep what has been gathered
    // so far.
    if (batchDepth_++ == 0)
        batchRight_ = batchLeft_ - 1;
}

void StringGridModel::endBatch()
{
    if (--batchDepth_ > 0 || batchRight_ < batchLeft_)
        return;
    // The grid may have shrunk within the batch.
    const int right = std::min(batchRight_, columns_ - 1);
    const int bottom = std::min(batchBottom_, rows_ - 1);
    batchRight_ = batchLeft_ - 1;
    // Nothing is left to announce when the whole rectangle fell outside: columns 5 to 7 in a grid
    // cut to 4 columns give right = 3, less than 5.
    if (right >= batchLeft_ && bottom >= batchTop_)
        emit dataChanged(index(batchTop_, batchLeft_), index(bottom, right), {Qt::DisplayRole, Qt::EditRole});
}

void StringGridModel::clearCells(long long lastColumn, long long lastRow)
{
    for (int row = 1; row < rows_ && row <= lastRow; ++row)
        for (int column = 1; column < columns_ && column <= lastColumn; ++column)
            shown_[at(column, row)].clear();
    // Only kept cells that hold text are visited, so the counts may be as large as typed.
    for (auto cell = kept_.begin(); cell != kept_.end();) {
        // The key has the column in its upper 32 bits and the row in its lower; qint32 brings back
        // the sign of a negative one.
        const long long column = qint32(cell.key() >> 32);
        const long long row = qint32(cell.key() & 0xffffffffu);
        if (column >= 1 && column <= lastColumn && row >= 1 && row <= lastRow)
            cell = kept_.erase(cell);
        else
            ++cell;
    }
    if (rows_ > 1 && columns_ > 1)
        emit dataChanged(index(1, 1), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole, Qt::EditRole});
}

void StringGridModel::forgetCells()
{
    for (QString& text : shown_)
        text.clear();
    kept_.clear();
    if (rows_ > 0 && columns_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole, Qt::EditRole});
}

void StringGridModel::setSize(int columns, int rows)
{
    if (columns == columns_ && rows == rows_)
        return;
    // Must come before the counts change; views drop their selection and current cell on a reset,
    // hence the early return for an equal size.
    beginResetModel();
    std::vector<QString> shown(size_t(std::max(columns, 0)) * size_t(std::max(rows, 0)));
    auto fits = [&](long long column, long long row) {
        return column >= 0 && column < columns && row >= 0 && row < rows;
    };
    for (auto cell = kept_.begin(); cell != kept_.end();) {
        const int column = qint32(cell.key() >> 32);
        const int row = qint32(cell.key() & 0xffffffffu);
        if (fits(column, row)) {
            // Placed by the new column count, since at() still uses the old one: going from 3
            // columns to 5, column 1 of row 2 moves from 7 to 11.
            shown[size_t(row) * size_t(columns) + size_t(column)] = std::move(cell.value());
            cell = kept_.erase(cell);
        } else {
            ++cell;
        }
    }
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column) {
            QString& text = shown_[at(column, row)];
            if (text.isEmpty())
                continue;
            if (fits(column, row))
                shown[size_t(row) * size_t(columns) + size_t(column)] = std::move(text);
            else
                kept_.insert(key(column, row), std::move(text));
        }
    shown_ = std::move(shown);
    columns_ = columns;
    rows_ = rows;
    endResetModel();
}

void StringGridModel::setFixed(int fixedColumns, int fixedRows)
{
    fixedColumns_ = fixedColumns;
    fixedRows_ = fixedRows;
}

bool StringGridModel::isFixed(int column, int row) const { return column < fixedColumns_ || row < fixedRows_; }

bool StringGridModel::isTyped(int column, int row) const
{
    return editable_ && !isFixed(column, row) && column >= firstTypedColumn_;
}

// The text is passed by reference into shown_, so a visitor must not change the size of the model.
void StringGridModel::forEachShownText(const std::function<void(int column, int row, const QString& text)>& visit) const
{
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column) {
            const QString& text = shown_[at(column, row)];
            if (!text.isEmpty())
                visit(column, row, text);
        }
}

// The cells come in the hash's order, not by row or column, and a visitor must not add or remove
// kept texts on the way.
void StringGridModel::forEachKeptText(const std::function<void(int column, int row, const QString& text)>& visit) const
{
    for (auto cell = kept_.cbegin(); cell != kept_.cend(); ++cell)
        visit(qint32(cell.key() >> 32), qint32(cell.key() & 0xffffffffu), cell.value());
}
