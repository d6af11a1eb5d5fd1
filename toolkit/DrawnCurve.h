#pragma once
// A curve of the chart window drawn at the cost of what shows. The chart's line series builds a
// path and its stroke over every point it holds whenever its points, its axes or its size
// change: a million points cost about 130 MB and seconds per redraw, for a picture whose pixel
// columns each show no more than a vertical stroke. So every curve is two series: the kept one
// holds every point (the tooltip, the copy, the export and whoever reads the chart read it) and
// builds no path; the drawn one holds only the points that show at the chart's present size and
// time span, and is rebuilt from the kept one when either changes.
#include <QList>
#include <QObject>
#include <QPointF>

class QChart;
class QLineSeries;
class QValueAxis;

// The points of a curve (ascending x) that show when it is drawn over columns `step` wide from
// `low` on, `columns` of them across the plot: of the points in a column, the first, the lowest,
// the highest and the last, in their order (all of them where a column holds four or fewer), so
// the line visits every value the column shows and joins its neighbours where it did; `margin`
// columns beyond either end the same way, since a line's width reaches past the plot's edge; of
// the points beyond those, only the first and the last of each run of them, through which the
// line leaves and comes back. A point that is not finite is kept as it is, with its neighbours.
// Point x lies in column floor((x - low) / step).
QList<QPointF> ShownPoints(const QList<QPointF>& points, double low, double step, int columns, int margin);

class DrawnCurve : public QObject {
    Q_OBJECT
public:
    // `kept` and the drawn series go into `chart`; the drawn one on the chart's `time` and `value`
    // axes, drawn with the kept one's pen. The kept one is put on axes of its own that span
    // nothing, and hidden, so the chart never lays a path through its points.
    DrawnCurve(QChart* chart, QLineSeries* kept, QValueAxis* time, QValueAxis* value);

    // Every point to the kept series (in one replacement, as a hand-over makes it), and what
    // shows of them to the drawn one.
    void replace(const QList<QPointF>& points);

    QLineSeries* drawn() const { return drawn_; }

    // Columns per pixel of the plot's width: at least one per device pixel, and two even on a
    // screen of one device pixel per pixel, so no line moves by more than half a pixel.
    static int columnsPerPixel(double devicePixelRatio);

private:
    void redraw();

    QChart* chart_;
    QLineSeries* kept_;
    QLineSeries* drawn_;
    QValueAxis* time_;
};
