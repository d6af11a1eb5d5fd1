/*
 * Configures a table view over a model it creates and parents to itself; headings live in the
 * model's fixed first row, since Qt's own headers are hidden.
 */
#include "app/StringGrid.h"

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
    // Editing is switched in both model and view, which must agree.
    setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}
