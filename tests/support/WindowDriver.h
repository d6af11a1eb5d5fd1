#pragma once
#include "MessageCatcher.h"
#include "QtPrinters.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;

// Drives a window through its widgets, found by name, as a user would: typing into fields and
// cells, ticking boxes and pressing buttons. Every box a press opens is answered and recorded.
class WindowDriver {
public:
    explicit WindowDriver(QWidget* window) : window_(window) {}

    void type(const QString& field, const QString& text);
    void tick(const QString& box, bool ticked = true);
    void typeCell(const QString& grid, int column, int row, const QString& text);
    // Types a table of rows into the data cells, starting at (1, 1).
    void typeRows(const QString& grid, const QList<QStringList>& rows);

    // The texts of the boxes the press opened, in order.
    QStringList press(const QString& button);
    // The boxes of the last press, with their icons and captions.
    const QList<MessageCatcher::Box>& lastBoxes() const { return catcher_.boxes(); }

    QString text(const QString& field) const;
    QString cell(const QString& grid, int column, int row) const;
    QStringList row(const QString& grid, int row) const;
    int rowCount(const QString& grid) const;
    int columnCount(const QString& grid) const;
    bool visible(const QString& control) const;

    // The points of a chart series (Series1, Series2, Series3) of the chart window.
    static QList<QPointF> points(const QString& series);

    // Creates the shared chart window (Form6) once, as start-up does, for tests of one window.
    static void EnsureChartWindow();

private:
    template <typename T>
    T* find(const QString& name) const;

    QWidget* window_;
    MessageCatcher catcher_;
};
