#include "toolkit/StringGrid.h"

#include <QHeaderView>

StringGrid::StringGrid(QWidget* parent, const QString& name, int columns, int rows, int fixedColumns, bool editable)
    : QTableView(parent), model_(new StringGridModel(columns, rows, this))
{
    setObjectName(name);
    model_->setFixed(fixedColumns, 1);
    model_->setEditable(editable);
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(110);
    verticalHeader()->setDefaultSectionSize(24);
    // Typing, F2 or a double click edits a cell; moving between cells with the arrows does not,
    // so the keyboard can walk the grid.
    const EditTriggers typing = QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
    setEditTriggers(editable ? typing : QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab moves on to the next control; the arrows move between cells
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void StringGrid::focusInEvent(QFocusEvent* event)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || model_->isFixed(current.column(), current.row())) {
        int firstColumn = 0;
        while (firstColumn < model_->columns() && model_->isFixed(firstColumn, 1))
            ++firstColumn;
        const QModelIndex first = model_->index(1, firstColumn);
        if (first.isValid())
            setCurrentIndex(first);
    }
    QTableView::focusInEvent(event);
}
