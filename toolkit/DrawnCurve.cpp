#include "toolkit/DrawnCurve.h"

#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Where a point falls: a column of the span (margin included), beyond it on either side, or a
// place of its own for a point that is not finite.
constexpr long long kBefore = -1;
constexpr long long kAfter = -2;
constexpr long long kAlone = -3;

long long placeOf(const QPointF& point, double low, double step, int columns, int margin)
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return kAlone;
    // Compared as a real, so a time far off the span cannot overflow the column number.
    const double column = std::floor((point.x() - low) / step);
    if (column < -margin)
        return kBefore;
    if (column >= columns + margin)
        return kAfter;
    return static_cast<long long>(column) + margin;
}

// The points of one run [begin, end) of a place that show.
void keepRun(const QList<QPointF>& points, qsizetype begin, qsizetype end, long long place, QList<QPointF>& shown)
{
    if (place == kAlone || end - begin <= 4) {
        for (qsizetype i = begin; i < end; ++i)
            shown.append(points[i]);
        return;
    }
    // Beyond the span (and its margin) the line is not seen; it leaves through the run's first
    // point and comes back through its last.
    if (place == kBefore || place == kAfter) {
        shown.append(points[begin]);
        shown.append(points[end - 1]);
        return;
    }
    qsizetype lowest = begin, highest = begin;
    for (qsizetype i = begin + 1; i < end; ++i) {
        if (points[i].y() < points[lowest].y())
            lowest = i;
        if (points[i].y() > points[highest].y())
            highest = i;
    }
    qsizetype kept[] = {begin, std::min(lowest, highest), std::max(lowest, highest), end - 1};
    for (int k = 0; k < 4; ++k)
        if (k == 0 || kept[k] != kept[k - 1])
            shown.append(points[kept[k]]);
}

// A line drawn 2 pixels wide with square caps and antialiasing reaches less than 3 pixels past
// its end points, so what lies 4 pixels beyond the plot's edge cannot be seen inside it.
constexpr int kMarginPixels = 4;

}  // namespace

// Why the picture stays the same: every segment between two runs is kept whole, since both its
// ends are (the last point of one run, the first of the next). A segment inside a run beyond the
// margin lies wholly outside the plot, where nothing of it shows. The segments inside a column
// lie within the column's width and between its lowest and highest value; the kept line passes
// through both, so it covers the same values within the same width.
QList<QPointF> ShownPoints(const QList<QPointF>& points, double low, double step, int columns, int margin)
{
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(low))
        return points;
    QList<QPointF> shown;
    qsizetype begin = 0;
    long long place = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const long long here = placeOf(points[i], low, step, columns, margin);
        if (i > begin && (here != place || here == kAlone)) {
            keepRun(points, begin, i, place, shown);
            begin = i;
        }
        place = here;
    }
    if (begin < points.size())
        keepRun(points, begin, points.size(), place, shown);
    return shown;
}

int DrawnCurve::columnsPerPixel(double devicePixelRatio)
{
    return std::max(2, static_cast<int>(std::ceil(devicePixelRatio)));
}

DrawnCurve::DrawnCurve(QChart* chart, QLineSeries* kept, QValueAxis* time, QValueAxis* value)
    : QObject(chart), chart_(chart), kept_(kept), drawn_(new QLineSeries(chart)), time_(time)
{
    drawn_->setPen(kept->pen());
    // Added first, so that the chart's own mapping between values and positions, which goes by
    // its first series where none is named, places values on the axes shown.
    chart->addSeries(drawn_);
    drawn_->attachAxis(time);
    drawn_->attachAxis(value);

    // The chart lays a series' path anew on each change of its points, of its axes and of its
    // size, hidden or not, but not while its axes span nothing: the kept series gets axes of its
    // own that span nothing (set after attaching, which would give them the series' span) and
    // are not shown, so no path is ever laid through its points.
    chart->addSeries(kept);
    for (Qt::Alignment side : {Qt::AlignBottom, Qt::AlignLeft}) {
        auto* none = new QValueAxis(chart);
        none->setVisible(false);
        chart->addAxis(none, side);
        kept->attachAxis(none);
        none->setRange(0, 0);
    }
    kept->setVisible(false);

    connect(time, &QValueAxis::rangeChanged, this, &DrawnCurve::redraw);
    connect(chart, &QChart::plotAreaChanged, this, &DrawnCurve::redraw);
}

void DrawnCurve::replace(const QList<QPointF>& points)
{
    kept_->replace(points);
    redraw();
}

void DrawnCurve::redraw()
{
    double ratio = 1;
    if (const QGraphicsScene* scene = chart_->scene(); scene && !scene->views().isEmpty())
        ratio = scene->views().first()->devicePixelRatioF();
    // Columns a whole fraction of a pixel wide from the plot's left edge on, so that every pixel
    // column of the plot is made of whole columns. A plot not laid out yet shows nothing.
    const int perPixel = columnsPerPixel(ratio);
    const double width = chart_->plotArea().width() * perPixel;
    const double step = (time_->max() - time_->min()) / width;
    if (!(width >= 1) || !(step > 0) || !std::isfinite(step)) {
        drawn_->replace({});
        return;
    }
    const int columns = static_cast<int>(std::ceil(std::min(width, 1e6)));
    drawn_->replace(ShownPoints(kept_->points(), time_->min(), step, columns, kMarginPixels * perPixel));
}
