#pragma once
// The two interfaces between a system's engine and whatever shows it.
//
// An engine step reads every input afresh, at the moment it needs it, and writes every result as
// it goes; controls are named by their objectName ("PocetPrvku", "Tab2", "KritCas"), grids are
// addressed (column, row) with row 0 the header row. A window implements both over its widgets;
// the tests implement them over plain data. Nothing here knows of a widget.
#include <QString>
#include <QStringList>

// What a step reads: texts as typed, the state of a check box and the current size of a grid.
class SystemInput {
public:
    virtual ~SystemInput() = default;

    virtual QString fieldText(const QString& field) const = 0;
    virtual QString cellText(const QString& grid, int column, int row) const = 0;
    // The cells firstColumn ... lastColumn of one row, as cellText one after another; a window
    // reads a row of a large table at once.
    virtual QStringList cellTexts(const QString& grid, int row, int firstColumn, int lastColumn) const
    {
        QStringList texts;
        for (int column = firstColumn; column <= lastColumn; ++column)
            texts << cellText(grid, column, row);
        return texts;
    }
    virtual bool isChecked(const QString& box) const = 0;
    virtual int rowCount(const QString& grid) const = 0;
    virtual int columnCount(const QString& grid) const = 0;
};

// What a step writes. A grid keeps the text of cells outside its size, so sizing never loses a
// cell; a message is modal and returns once it has been read.
class SystemOutput {
public:
    virtual ~SystemOutput() = default;

    virtual void setCell(const QString& grid, int column, int row, const QString& text) = 0;
    // The cells firstColumn, firstColumn + 1, ... of one row, as setCell one after another; a
    // window writes a row of a large table at once.
    virtual void setCells(const QString& grid, int firstColumn, int row, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            setCell(grid, firstColumn + i, row, texts[i]);
    }
    virtual void setRowCount(const QString& grid, int rows) = 0;
    virtual void setColumnCount(const QString& grid, int columns) = 0;
    // Empties the data cells 1 … lastColumn, 1 … lastRow, shown or out of sight.
    virtual void clearCells(const QString& grid, long long lastColumn, long long lastRow) = 0;
    // Grids, captions and fields alike.
    virtual void setVisible(const QString& control, bool visible) = 0;
    virtual void setFieldText(const QString& field, const QString& text) = 0;
    virtual void showMessage(const QString& text) = 0;
    // Points the user at the cell a check refused, once its message has been read; the cell's
    // text stays as typed. Outputs with nothing to point at ignore it.
    virtual void showCell(const QString& grid, int column, int row)
    {
        (void)grid;
        (void)column;
        (void)row;
    }
    // Brings what has been written so far onto the screen before a long computation.
    virtual void repaint() = 0;

    // Told now and then while a long computation runs: the step being computed and how far it
    // has got. A window shows it and may throw the refusal to end the handler when it is cancelled.
    virtual void progress(const QString& step, int done, int total)
    {
        (void)step;
        (void)done;
        (void)total;
    }

    // The chart's three curves, numbered 1 … 3.
    virtual void clearCurves() = 0;
    virtual void addPoint(int curve, double x, double y) = 0;
    virtual void showChart() = 0;
};
