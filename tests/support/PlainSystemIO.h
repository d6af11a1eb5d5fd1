#pragma once
// Both engine interfaces over plain data, for tests of an engine without a window: the
// program's own plain-data interfaces, with a few conveniences for reading what was left.
#include "engine/DataSystemIO.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class PlainSystemIO : public DataSystemIO {
public:
    using DataSystemIO::DataSystemIO;

    // Types a table of rows into the data cells, starting at (1, 1).
    void typeRows(const QString& grid, const QList<QStringList>& rows);

    // What the engine left; a cell outside the grid's size reads "<outside>".
    QString cell(const QString& grid, int column, int row) const;
    QStringList row(const QString& grid, int row) const;
    // Every field, grid size and cell, shown control, message and point (x and y to the last
    // bit), in a fixed order: two runs that showed the same leave the same text.
    QString everything() const;

    void progress(const QString& step, int done, int total) override;
    // Called with every progress report; may throw to end the handler as a cancel does.
    std::function<void(const QString& step, int done, int total)> onProgress;
    int progressReports() const { return progressReports_; }

    struct ShownCell {
        QString grid;
        int column;
        int row;
        bool operator==(const ShownCell& other) const
        {
            return grid == other.grid && column == other.column && row == other.row;
        }
    };
    // The cells the engine pointed the user at, in order.
    const QList<ShownCell>& shownCells() const { return shownCells_; }
    void showCell(const QString& grid, int column, int row) override { shownCells_ << ShownCell{grid, column, row}; }

private:
    QList<ShownCell> shownCells_;
    int progressReports_ = 0;
};

// How an engine operation ended: run to its end, refused after its message, or ended by a failed
// reading or a floating-point fault with that error's text.
struct EngineOutcome {
    enum Kind { Finished, Refused, Failed } kind;
    QString error;
};

EngineOutcome RunEngine(const std::function<void()>& operation);
