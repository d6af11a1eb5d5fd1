#pragma once
// Both engine interfaces over plain data: fields, check boxes and grids are texts by name, and
// everything a step shows (messages, visibility, curves) is kept, so a system runs with no window
// and no display at all. Grids start at the sizes a window gives them when it opens.
#include "engine/SystemDescription.h"
#include "engine/SystemIO.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

class DataSystemIO : public SystemInput, public SystemOutput {
public:
    struct Grid {
        int columns = 0;
        int rows = 0;
        // Like a string grid, cells outside the size keep their text.
        QHash<std::pair<int, int>, QString> cells;
    };

    DataSystemIO() = default;
    // A window as it opens: every grid at its first size, hidden, every field empty.
    explicit DataSystemIO(const SystemDescription& window);

    // Typing, as a user types into a window.
    void type(const QString& field, const QString& text) { fields_[field] = text; }
    void tick(const QString& box, bool ticked = true) { checks_[box] = ticked; }
    void typeCell(const QString& grid, int column, int row, const QString& text) { setCell(grid, column, row, text); }
    // Every cell, labels and cells out of sight included, as in a grid just made.
    void forgetCells(const QString& grid) { grids_[grid].cells.clear(); }

    bool visible(const QString& control) const { return shown_.contains(control); }
    const QStringList& messages() const { return messages_; }
    const QList<QPointF>& points(int curve) const { return curves_[curve - 1]; }
    bool chartShown() const { return chartShown_; }
    void forgetMessages() { messages_.clear(); }

    QString fieldText(const QString& field) const override { return fields_.value(field); }
    QString cellText(const QString& grid, int column, int row) const override;
    bool isChecked(const QString& box) const override { return checks_.value(box); }
    int rowCount(const QString& grid) const override { return grids_.value(grid).rows; }
    int columnCount(const QString& grid) const override { return grids_.value(grid).columns; }

    void setCell(const QString& grid, int column, int row, const QString& text) override;
    void setRowCount(const QString& grid, int rows) override { grids_[grid].rows = rows; }
    void setColumnCount(const QString& grid, int columns) override { grids_[grid].columns = columns; }
    void clearCells(const QString& grid, long long lastColumn, long long lastRow) override;
    void setVisible(const QString& control, bool visible) override;
    void setFieldText(const QString& field, const QString& text) override { fields_[field] = text; }
    void showMessage(const QString& text) override { messages_ << text; }
    void repaint() override {}

    void clearCurves() override;
    void addPoint(int curve, double x, double y) override { curves_[curve - 1] << QPointF(x, y); }
    void showChart() override { chartShown_ = true; }

protected:  // what a run left, for a subclass that compares runs
    QHash<QString, QString> fields_;
    QHash<QString, bool> checks_;
    QHash<QString, Grid> grids_;
    QSet<QString> shown_;
    QStringList messages_;
    std::array<QList<QPointF>, 3> curves_;
    bool chartShown_ = false;
};
