#include "toolkit/StringGrid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

// Typing and moving in the grid: the keyboard's way through the typed cells and the editor's
// keys.

QModelIndex StringGrid::firstTypedCell() const { return neighbourTypedCell(model_->index(0, 0), true); }

QModelIndex StringGrid::lastTypedCell() const
{
    const QModelIndex last = model_->index(model_->rows() - 1, model_->columns() - 1);
    if (!last.isValid() || !model_->isTyped(last.column(), last.row()))
        return {};
    return last;
}

// The typed cells in reading order: row 1 from the first typed column to the last column, then
// row 2, and so on. A label cell sits just before the typed cells of its row.
QModelIndex StringGrid::neighbourTypedCell(const QModelIndex& from, bool forward) const
{
    const int first = firstTypedColumn();
    const long long perRow = model_->columns() - first;
    const long long rows = model_->rows() - 1;
    if (perRow <= 0 || rows <= 0)
        return {};
    long long position;
    if (!from.isValid() || from.row() < 1) {
        position = forward ? 0 : -1;
    } else {
        const long long rowStart = (from.row() - 1) * perRow;
        if (from.column() < first)
            position = forward ? rowStart : rowStart - 1;
        else
            position = rowStart + (from.column() - first) + (forward ? 1 : -1);
    }
    if (position < 0 || position >= rows * perRow)
        return {};
    return model_->index(int(1 + position / perRow), int(first + position % perRow));
}

void StringGrid::focusInEvent(QFocusEvent* event)
{
    const QModelIndex current = currentIndex();
    QModelIndex entry;
    if (typingGrid()) {
        if (event->reason() == Qt::TabFocusReason)
            entry = firstTypedCell();
        else if (event->reason() == Qt::BacktabFocusReason)
            entry = lastTypedCell();
        else if (!current.isValid() || !model_->isTyped(current.column(), current.row()))
            entry = firstTypedCell();
    } else if (!current.isValid() || model_->isFixed(current.column(), current.row())) {
        int firstColumn = 0;
        while (firstColumn < model_->columns() && model_->isFixed(firstColumn, 1))
            ++firstColumn;
        entry = model_->index(1, firstColumn);
    }
    if (entry.isValid() && entry != current)
        moveTo(entry);
    QTableView::focusInEvent(event);
}

// Tab and Shift+Tab on the grid itself (an open editor hands them over through closeEditor).
bool StringGrid::focusNextPrevChild(bool next)
{
    if (typingGrid() && hasFocus()) {
        const QModelIndex target = neighbourTypedCell(currentIndex(), next);
        if (target.isValid()) {
            moveTo(target);
            return true;
        }
    }
    return QTableView::focusNextPrevChild(next);
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (typingGrid() && enter && state() != EditingState) {
        moveDown();
        event->accept();
        return;
    }
    if (state() != EditingState && clipboardKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Enter in an editor commits (SubmitModelCache), Tab and Shift+Tab commit and move on, Escape
// reverts; the text is in the model before the editor closes.
void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    switch (hint) {
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem:
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (hasFocus())
            focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    case QAbstractItemDelegate::SubmitModelCache:
        QTableView::closeEditor(editor, hint);
        moveDown();
        return;
    default:
        QTableView::closeEditor(editor, hint);
    }
}

// At the last row Enter stays, so the last value typed stays in sight.
void StringGrid::moveDown()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() + 1 < model_->rows())
        moveTo(model_->index(current.row() + 1, current.column()));
}

void StringGrid::moveTo(const QModelIndex& index)
{
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// A printable key replaces the text (the editor opens with it selected); F2 and a double click
// keep it and put the cursor after it.
bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opened = QTableView::edit(index, trigger, event);
    const bool keepsText = trigger == EditKeyPressed || trigger == DoubleClicked;
    if (opened)
        if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) {
            line->installEventFilter(this);
            if (keepsText) {
                line->deselect();
                line->end(false);
            }
        }
    return opened;
}

// The keys move among the data cells: a label cell or the header row is never where Home,
// Ctrl+Home, the page keys or the arrows end.
QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    return nearestDataCell(QTableView::moveCursor(action, modifiers));
}

QModelIndex StringGrid::nearestDataCell(const QModelIndex& index) const
{
    if (!index.isValid() || model_->rows() < 2 || firstTypedColumn() >= model_->columns())
        return index;
    return model_->index(std::max(index.row(), 1), std::max(index.column(), firstTypedColumn()));
}

// Typing on a label cell of an editable grid must not jump to some cell that starts alike.
void StringGrid::keyboardSearch(const QString& search)
{
    if (!typingGrid())
        QTableView::keyboardSearch(search);
}
