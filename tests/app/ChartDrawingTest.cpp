// A curve of many points is drawn through the points that show per pixel column, while its
// series keeps every point: what is kept, what is drawn, and that the picture stays the same.
#include "toolkit/DrawnCurve.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/TForm6.h"
#include "toolkit/TForm6Explore.h"
#include "numbers/NumberRules.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>

namespace {

// The points of a list in each column `step` wide from low on, by column.
std::map<long long, QList<QPointF>> byColumn(const QList<QPointF>& points, double low, double step)
{
    std::map<long long, QList<QPointF>> columnsOf;
    for (const QPointF& point : points)
        columnsOf[static_cast<long long>(std::floor((point.x() - low) / step))] << point;
    return columnsOf;
}

// What a column must show: every point where it holds four or fewer, else the first, the
// lowest, the highest and the last (the earliest of equal ones), in their order.
QList<QPointF> mustShow(const QList<QPointF>& column)
{
    if (column.size() <= 4)
        return column;
    int lowest = 0, highest = 0;
    for (int i = 1; i < column.size(); ++i) {
        lowest = column[i].y() < column[lowest].y() ? i : lowest;
        highest = column[i].y() > column[highest].y() ? i : highest;
    }
    QList<int> kept{0, std::min(lowest, highest), std::max(lowest, highest), int(column.size() - 1)};
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    QList<QPointF> shown;
    for (int i : kept)
        shown << column[i];
    return shown;
}

// Every point of `part` is one of `whole`, in the same order.
bool isPartOf(const QList<QPointF>& part, const QList<QPointF>& whole)
{
    qsizetype at = 0;
    for (const QPointF& point : part) {
        while (at < whole.size() && !(whole[at].x() == point.x() && whole[at].y() == point.y()))
            ++at;
        if (at++ == whole.size())
            return false;
    }
    return true;
}

QList<QPointF> randomCurve(std::mt19937& random, int count, double step)
{
    std::uniform_real_distribution<double> value(-1, 2);
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points << QPointF(i * step, value(random));
    return points;
}

TEST(ShownPoints, EachColumnShowsItsFirstLowestHighestAndLastPoint)
{
    std::mt19937 random(21);
    const struct {
        const char* name;
        QList<QPointF> points;
        int columns;
    } cases[] = {
        {"random values, many a column", randomCurve(random, 20000, 0.001), 37},
        {"random values, about one a column", randomCurve(random, 300, 0.1), 290},
        {"a flat line: equal values", [] {
             QList<QPointF> points;
             for (int i = 0; i < 5000; ++i)
                 points << QPointF(i * 0.01, 0.5);
             return points;
         }(), 10},
        {"every other point at the extremes", [] {
             QList<QPointF> points;
             for (int i = 0; i < 4001; ++i)
                 points << QPointF(i * 0.005, i % 2 ? 1.0 : 0.0);
             return points;
         }(), 20},
        {"a falling curve", [] {
             QList<QPointF> points;
             for (int i = 0; i < 10000; ++i)
                 points << QPointF(i * 0.002, std::exp(-i * 0.002));
             return points;
         }(), 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double low = c.points.first().x(), step = (c.points.last().x() - low) / c.columns;
        const QList<QPointF> shown = ShownPoints(c.points, low, step, c.columns, 0);
        // The last point sits on the span's end, in a column of its own past the last one.
        const auto all = byColumn(c.points, low, step);
        const auto drawn = byColumn(shown, low, step);
        ASSERT_EQ(drawn.size(), all.size());
        for (const auto& [column, points] : all)
            EXPECT_EQ(drawn.at(column), mustShow(points)) << "column " << column;
        EXPECT_TRUE(isPartOf(shown, c.points));
    }
}

// Beyond the span and its margin only the points through which the line leaves and comes
// back are kept; a point that is not finite stays, with its neighbours.
TEST(ShownPoints, BeyondTheSpanOnlyTheEndsOfEachRunAndEveryPointThatIsNotFinite)
{
    QList<QPointF> points;
    for (int i = 0; i <= 100; ++i)
        points << QPointF(i, std::sin(i * 0.3));
    // 10 columns from 40 on, 2 more either side: 38 ... 51 are drawn column by column.
    QList<QPointF> expected{points[0], points[37]};
    for (int i = 38; i <= 51; ++i)
        expected << points[i];
    expected << points[52] << points[100];
    EXPECT_EQ(ShownPoints(points, 40, 1, 10, 2), expected);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QList<QPointF> faulty;
    for (int i = 0; i < 100; ++i)
        faulty << QPointF(i * 0.01, i == 50 ? nan : i == 70 ? inf : 0.5 + 0.001 * (i % 7));
    const QList<QPointF> shown = ShownPoints(faulty, 0, 0.5, 2, 0);
    for (int i : {49, 50, 51, 69, 70, 71}) {
        const auto same = [&](const QPointF& point) {
            return point.x() == faulty[i].x() && (point.y() == faulty[i].y() || (std::isnan(point.y()) && i == 50));
        };
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), same)) << "point " << i;
    }
    EXPECT_LE(shown.size(), 20);
    // Nothing to divide into columns: every point is drawn.
    EXPECT_EQ(ShownPoints(points, 3, 0, 10, 2), points);
}

class ChartDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(',');
        Form6 = &window;
        window.resize(1000, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { Form6 = nullptr; }

    void handOver(const QList<QPointF>& points)
    {
        RunGuarded([&] {
            window.ClearCurves();
            for (const QPointF& point : points)
                window.AddPoint(1, point.x(), point.y());
        });
        QApplication::processEvents();
    }
    QChart* chart() const { return window.Chart1->chart(); }
    QValueAxis* timeAxis() const
    {
        for (QAbstractAxis* axis : window.Drawn(1)->attachedAxes())
            if (axis->orientation() == Qt::Horizontal)
                return qobject_cast<QValueAxis*>(axis);
        return nullptr;
    }
    // Per pixel column of the plot as the chart shows it now, its first, lowest, highest and
    // last point are drawn, and nothing else but points of the curve.
    void expectEveryColumnShown(const QList<QPointF>& points) const
    {
        const double low = timeAxis()->min(), high = timeAxis()->max();
        const double pixels = chart()->plotArea().width();
        const double pixel = (high - low) / pixels;
        const QList<QPointF> drawn = window.Drawn(1)->points();
        EXPECT_TRUE(isPartOf(drawn, points));
        const auto drawnByColumn = byColumn(drawn, low, pixel);
        for (const auto& [column, inColumn] : byColumn(points, low, pixel)) {
            if (column < 0 || column > pixels)
                continue;
            ASSERT_TRUE(drawnByColumn.count(column)) << "column " << column;
            const QList<QPointF>& shown = drawnByColumn.at(column);
            for (const QPointF& point : mustShow(inColumn))
                EXPECT_TRUE(shown.contains(point)) << "column " << column << " lacks " << point.x() << ", " << point.y();
        }
        EXPECT_LE(drawn.size(), 10 * pixels) << "a few points a pixel";
    }

    TForm6 window;
};

// A falling curve of `count` points, with a ripple of that height changing within a pixel.
QList<QPointF> denseCurve(int count, double ripple = 0.01)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double t = i * 0.1;
        points << QPointF(t, std::exp(-t * 1e-4) + ripple * std::sin(i * 0.37));
    }
    return points;
}

TEST_F(ChartDrawing, TheSeriesKeepsEveryPointAndTheChartDrawsWhatShowsAtItsSizeAndSpan)
{
    const QList<QPointF> points = denseCurve(200000);
    handOver(points);
    EXPECT_EQ(window.Series(1)->points(), points);
    expectEveryColumnShown(points);

    // The chart lays out no path through the points it keeps: its items' outlines hold a few
    // elements per pixel of the plot, not several per point.
    qsizetype elements = 0;
    for (QGraphicsItem* item : chart()->scene()->items())
        elements += item->shape().elementCount();
    EXPECT_LT(elements, 100 * chart()->plotArea().width());

    // Zoomed into a band, the band's columns are drawn.
    const QRectF plot = chart()->plotArea();
    chart()->zoomIn(QRectF(plot.left() + plot.width() * 0.4, plot.top(), plot.width() * 0.05, plot.height()));
    QApplication::processEvents();
    expectEveryColumnShown(points);
    // Wider, every column of the wider plot.
    const double narrow = chart()->plotArea().width();
    chart()->zoomReset();
    window.resize(1300, 700);
    QApplication::processEvents();
    ASSERT_GT(chart()->plotArea().width(), narrow);
    expectEveryColumnShown(points);
    EXPECT_EQ(window.Series(1)->points(), points);
}

TEST_F(ChartDrawing, ACurveOfAFewPointsIsDrawnThroughEveryPoint)
{
    QList<QPointF> points;
    for (int i = 0; i < 10; ++i)
        points << QPointF(i * 0.1, std::exp(-i * 0.1));
    handOver(points);
    EXPECT_EQ(window.Drawn(1)->points(), points);
}

// The tooltip names the nearest of the points kept, also where the drawn line holds fewer.
TEST_F(ChartDrawing, TheTooltipFindsTheNearestPointOfTheCurveNotOfTheDrawnLine)
{
    // Smooth, so that the curve's points of a pixel lie within a pixel of the line.
    const QList<QPointF> points = denseCurve(200000, 0);
    handOver(points);
    auto* view = qobject_cast<ExploredChartView*>(window.Chart1);
    const QList<QPointF> drawn = window.Drawn(1)->points();
    const QPointF hidden = points[123457];
    ASSERT_FALSE(drawn.contains(hidden));
    EXPECT_EQ(view->hoverText(hidden.x() + 0.01), PointText(hidden, "R"));

    // The mouse on the drawn line: the point shown is the curve's nearest in time to the mouse.
    // The move is given to the chart itself: a window left over from elsewhere may lie above it.
    const QPointF onLine = drawn[drawn.size() / 2];
    const QPoint mouse = view->mapFromScene(chart()->mapToScene(chart()->mapToPosition(onLine, window.Drawn(1))));
    QMouseEvent move(QEvent::MouseMove, mouse, view->viewport()->mapToGlobal(mouse), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    const double time = chart()->mapToValue(chart()->mapFromScene(view->mapToScene(mouse)), window.Drawn(1)).x();
    const QString expected = PointText(points[NearestPointIndex(points, time)], "R");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == expected; }, 2000))
        << QToolTip::text().toStdString() << " instead of " << expected.toStdString();
}

// The chart as drawn through every point and as drawn now: the same line, to within the
// antialiasing of its edges (thousands of segments drawn over each other darken the edges of
// the line through every point a little).
TEST_F(ChartDrawing, ThePictureIsTheOneDrawnThroughEveryPoint)
{
    const QList<QPointF> points = denseCurve(200000);
    handOver(points);
    const QImage now = window.Chart1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    window.Drawn(1)->replace(points);
    const QImage before = window.Chart1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(now.size(), before.size());
    const auto red = [](const QImage& image, int x, int y, int least) {
        const QRgb pixel = image.pixel(x, y);
        return qRed(pixel) - qGreen(pixel) > least;
    };
    int redNow = 0, redBefore = 0, alone = 0;
    for (int y = 1; y + 1 < now.height(); ++y)
        for (int x = 1; x + 1 < now.width(); ++x) {
            redNow += red(now, x, y, 60);
            redBefore += red(before, x, y, 60);
            // A clearly red pixel in either has some red within a pixel of it in the other.
            for (const auto& [one, other] : {std::pair(&now, &before), std::pair(&before, &now)}) {
                if (!red(*one, x, y, 60))
                    continue;
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        near = near || red(*other, x + dx, y + dy, 0);
                alone += !near;
            }
        }
    EXPECT_EQ(alone, 0);
    EXPECT_GT(redNow, 500);
    EXPECT_NEAR(double(redNow) / redBefore, 1.0, 0.15);
}

}  // namespace
