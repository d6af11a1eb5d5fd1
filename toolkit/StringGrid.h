#pragma once
#include "toolkit/StringGridModel.h"

#include <QTableView>

// A grid of texts addressed (column, row). Row 0 (and column 0, where the grid has a fixed
// column) is drawn as fixed cells; Qt's own header sections stay hidden.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    StringGrid(QWidget* parent, const QString& name, int columns, int rows, int fixedColumns, bool editable);

    QString cell(int column, int row) const { return model_->cell(column, row); }
    void setCell(int column, int row, const QString& text) { model_->setCell(column, row, text); }
    void clearCells(long long lastColumn, long long lastRow) { model_->clearCells(lastColumn, lastRow); }

    int rowCount() const { return model_->rows(); }
    int colCount() const { return model_->columns(); }
    void setRowCount(int rows) { model_->setSize(model_->columns(), rows); }
    void setColCount(int columns) { model_->setSize(columns, model_->rows()); }

    StringGridModel* gridModel() const { return model_; }

protected:
    // The keyboard enters a grid at its first data cell, as the fixed cells take no typing.
    void focusInEvent(QFocusEvent* event) override;

private:
    StringGridModel* model_;
};
