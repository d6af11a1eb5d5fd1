#include "toolkit/GuardedHandler.h"
#include "toolkit/TForm6.h"
#include "numbers/Errors.h"
#include "support/MessageCatcher.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QTest>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QSignalSpy>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

class ChartWindow : public testing::Test {
protected:
    void SetUp() override
    {
        Form6 = &window;
    }
    void TearDown() override { Form6 = nullptr; }

    TForm6 window;
};

TEST_F(ChartWindow, HasThreeNamedChartsWithTheirAxisTitlesAndNoLegend)
{
    EXPECT_EQ(window.windowTitle(), "Form6");
    const char* leftTitles[] = {"R", "Lim R", "r"};
    for (int number = 1; number <= 3; ++number) {
        auto* view = window.findChild<QChartView*>(QString("Chart%1").arg(number));
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->chart()->legend()->isVisible());
        EXPECT_EQ(window.Series(number)->objectName(), QString("Series%1").arg(number));
        QStringList titles;
        for (QAbstractAxis* axis : view->chart()->axes())
            titles << axis->titleText();
        EXPECT_TRUE(titles.contains("t"));
        EXPECT_TRUE(titles.contains(leftTitles[number - 1]));
    }
}

TEST_F(ChartWindow, HandsThePointsOfAHandlerOverWhenItEndsEvenByAnError)
{
    MessageCatcher catcher;
    RunGuarded([&] {
        window.ClearCurves();
        window.AddPoint(1, 0, 1);
        window.AddPoint(1, 0.1, 0.92);
        window.AddPoint(3, 0, 0);
        EXPECT_EQ(window.Series(1)->count(), 0);  // not yet handed over
        throw EZeroDivide();
    });
    EXPECT_EQ(window.Series(1)->points(), (QList<QPointF>{{0, 1}, {0.1, 0.92}}));
    EXPECT_EQ(window.Series(2)->count(), 0);
    EXPECT_EQ(window.Series(3)->points(), (QList<QPointF>{{0, 0}}));
    EXPECT_EQ(catcher.texts(), QStringList{"Floating point division by zero."});
}

TEST_F(ChartWindow, ClearingEmptiesEveryCurveAtOnceAndTheAxesFollowThePoints)
{
    RunGuarded([&] {
        for (int x = 0; x < 5; ++x)
            window.AddPoint(2, x, 0.5 - 0.1 * x);
    });
    EXPECT_EQ(window.Series(2)->count(), 5);
    auto* bottom = qobject_cast<QValueAxis*>(window.Drawn(2)->attachedAxes().value(0));
    ASSERT_NE(bottom, nullptr);
    EXPECT_LE(bottom->min(), 0);
    EXPECT_GE(bottom->max(), 4);
    RunGuarded([&] { window.ClearCurves(); });
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(window.Series(number)->count(), 0);
}

TEST_F(ChartWindow, ShowingTwiceChangesNothing)
{
    window.ShowChart();
    window.ShowChart();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

// Counts the resizes of the widgets it watches.
class ResizeCount : public QObject {
public:
    explicit ResizeCount(const std::vector<QWidget*>& widgets)
    {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Resize;
        return false;
    }
};

// A press clears the curves, hiding the subject lines, and names its subject again: every size a
// chart passes through lays its axes out anew, so the charts stay where they were throughout.
TEST_F(ChartWindow, ANewSubjectAfterAClearingResizesNoChart)
{
    window.SetSubject("Sériový systém", "1", "1");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    ResizeCount resizes({window.Chart1, window.Chart2, window.Chart3});
    RunGuarded([&] {
        window.ClearCurves();
        window.SetSubject("Paralelní systém", "2", "1");
    });
    QApplication::processEvents();
    EXPECT_EQ(resizes.count, 0);
    for (int number = 1; number <= 3; ++number)
        EXPECT_TRUE(window.Subject(number)->isVisible());
    // The window is laid out as before when its size changes.
    window.resize(window.width() + 80, window.height());
    QApplication::processEvents();
    EXPECT_GT(resizes.count, 0);
}

TEST_F(ChartWindow, ClosingTheWindowKeepsItsPoints)
{
    RunGuarded([&] {
        window.ShowChart();
        window.AddPoint(1, 0, 1);
    });
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Series(1)->count(), 1);
    window.ShowChart();
    EXPECT_EQ(window.Series(1)->count(), 1);
}

}  // namespace

namespace {

QValueAxis* valueAxis(TForm6& window, int number)
{
    for (QAbstractAxis* axis : window.Drawn(number)->attachedAxes())
        if (axis->alignment() == Qt::AlignLeft)
            return qobject_cast<QValueAxis*>(axis);
    return nullptr;
}

// A flat curve still gets an axis of some height, and the padding around it never leaves the
// values the curve can take: reliabilities within 0 ... 1, a risk from 0 up.
TEST_F(ChartWindow, AFlatCurveGetsAnAxisWithinTheValuesItCanTake)
{
    struct Case {
        int series;
        double level;
        double lowest;
        double highest;
    } cases[] = {
        {1, 1.0, 0.0, 1.0}, {1, 0.0, 0.0, 1.0}, {1, 0.5, 0.0, 1.0},
        {2, 1.0, 0.0, 1.0}, {2, 0.0, 0.0, 1.0}, {2, 0.5, 0.0, 1.0},
        {3, 0.0, 0.0, HUGE_VAL}, {3, 1.0, 0.0, HUGE_VAL}, {3, 0.02, 0.0, HUGE_VAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("series " + std::to_string(c.series) + " flat at " + std::to_string(c.level));
        RunGuarded([&] {
            window.ClearCurves();
            for (int x = 0; x < 5; ++x)
                window.AddPoint(c.series, 0.1 * x, c.level);
        });
        QValueAxis* axis = valueAxis(window, c.series);
        ASSERT_NE(axis, nullptr);
        EXPECT_GE(axis->min(), c.lowest);
        EXPECT_LE(axis->max(), c.highest);
        EXPECT_LE(axis->min(), c.level);
        EXPECT_GE(axis->max(), c.level);
        EXPECT_GE(axis->max() - axis->min(), 0.1 - 1e-12);
        // The ends sit on whole ticks, so both are labelled.
        const double ticks = (axis->max() - axis->min()) / axis->tickInterval();
        EXPECT_NEAR(ticks, std::round(ticks), 1e-9);
    }
}

// The labels are drawn in the chart's locale, which writes the program's decimal separator.
TEST_F(ChartWindow, AxisLabelsUseTheDecimalSeparator)
{
    RunGuarded([&] {
        for (int x = 0; x < 5; ++x)
            window.AddPoint(1, 0.1 * x, 1 - 0.2 * x);
    });
    for (int number = 1; number <= 3; ++number) {
        QChart* chart = window.Series(number)->chart();
        EXPECT_TRUE(chart->localizeNumbers());
        EXPECT_EQ(chart->locale().decimalPoint(), ",");
        EXPECT_EQ(chart->locale().toString(1234.5, 'g', 6), "1234,5");  // no thousands separator
    }
    window.resize(1000, 700);
    window.show();
    QStringList labels;
    // The chart lays its labels out a moment after it is shown.
    (void)QTest::qWaitFor([&] {
        labels.clear();
        for (QGraphicsItem* item : window.Chart1->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
                labels << text->toPlainText();
        return labels.contains("0,2") || labels.contains("0.2");
    });
    EXPECT_TRUE(labels.contains("0,2")) << labels.join(" | ").toStdString();
    EXPECT_FALSE(labels.contains("0.2"));
}

}  // namespace

namespace {

// What an axis shows: its range and its ticks.
struct AxisState {
    double min, max, interval, anchor;
    int tickType;
    bool operator==(const AxisState& other) const
    {
        return min == other.min && max == other.max && interval == other.interval && anchor == other.anchor &&
               tickType == other.tickType;
    }
};

std::ostream& operator<<(std::ostream& out, const AxisState& axis)
{
    return out << axis.min << " ... " << axis.max << " every " << axis.interval << " from " << axis.anchor
               << " (tick type " << axis.tickType << ")";
}

QList<AxisState> axesOf(const TForm6& window)
{
    QList<AxisState> axes;
    for (int number = 1; number <= 3; ++number)
        for (QAbstractAxis* attached : window.Drawn(number)->attachedAxes()) {
            auto* axis = qobject_cast<QValueAxis*>(attached);
            axes << AxisState{axis->min(), axis->max(), axis->tickInterval(), axis->tickAnchor(), int(axis->tickType())};
        }
    return axes;
}

using Curves = std::array<QList<QPointF>, 3>;

// A handler's drawing, handed over when it ends, as a press does it.
void handOver(TForm6& window, const Curves& curves)
{
    TForm6* const shared = Form6;
    Form6 = &window;
    RunGuarded([&] {
        window.ClearCurves();
        for (int number = 1; number <= 3; ++number)
            for (const QPointF& point : curves[number - 1])
                window.AddPoint(number, point.x(), point.y());
    });
    Form6 = shared;
}

QList<QPointF> decay(double range, double step, double rate, double scale = 1)
{
    QList<QPointF> points;
    for (int i = 0; i * step < range - 1e-9; ++i)
        points << QPointF(i * step, scale * std::exp(-rate * i * step));
    return points;
}

// The axes are set where they change only; whatever the window showed before, a hand-over leaves
// exactly the axes a window of the same size that never showed anything gets for the same points.
TEST(ChartAxes, AfterAnyHandOverAreWhatAFreshWindowShowsForThePoints)
{
    const Curves presses[] = {
        {decay(10, 0.1, 0.3), decay(10, 0.1, 0.5), decay(10, 0.1, 0.2, 0.7)},
        {decay(10, 0.1, 0.3), decay(10, 0.1, 0.5), decay(10, 0.1, 0.2, 0.7)},  // the same press again
        {decay(1, 0.1, 0.8), decay(1, 0.1, 1.2), decay(1, 0.1, 0.8, 0.9)},
        {},                                                                      // a check failed
        {decay(250, 1, 0.01), decay(250, 1, 0.02, 0.4), decay(250, 1, 0.01, 3)},
        {QList<QPointF>{{0, 0.5}, {0.1, 0.5}}, {}, QList<QPointF>{{0, 0}, {0.1, 0}}},  // flat and empty
        {decay(0.3, 0.01, 2), decay(0.3, 0.01, 3), decay(0.3, 0.1, 2)},
    };
    TForm6 window;
    window.resize(1000, 700);
    window.show();
    int press = 0;
    for (const Curves& curves : presses) {
        SCOPED_TRACE(press++);
        handOver(window, curves);
        TForm6 fresh;
        fresh.resize(window.size());
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
        handOver(fresh, curves);
        // The ticks follow the room the charts have, which the fresh window's layout settles.
        (void)QTest::qWaitFor([&] { return axesOf(window) == axesOf(fresh); }, 1000);
        EXPECT_EQ(axesOf(window), axesOf(fresh));
        // A zoom of the last press is undone by the next one.
        window.Chart1->chart()->zoomIn(QRectF(100, 50, 80, 60));
    }
}

// A hand-over lays each axis out at most once, and not at all where nothing changes.
TEST(ChartAxes, AreSetOncePerHandOverAndOnlyWhereTheyChange)
{
    TForm6 window;
    window.resize(1000, 700);
    window.show();
    const Curves full{decay(10, 0.1, 0.3), decay(10, 0.1, 0.5), decay(10, 0.1, 0.2, 0.7)};
    handOver(window, full);

    QList<QValueAxis*> axes;
    for (int number = 1; number <= 3; ++number)
        for (QAbstractAxis* attached : window.Drawn(number)->attachedAxes())
            axes << qobject_cast<QValueAxis*>(attached);
    ASSERT_EQ(axes.size(), 6);
    std::vector<std::unique_ptr<QSignalSpy>> ranges, intervals;
    for (QValueAxis* axis : axes) {
        ranges.push_back(std::make_unique<QSignalSpy>(axis, &QValueAxis::rangeChanged));
        intervals.push_back(std::make_unique<QSignalSpy>(axis, &QValueAxis::tickIntervalChanged));
    }
    // Per axis, how often its range and how often its tick interval were set, as a range count
    // times ten plus an interval count.
    const auto changes = [&] {
        QList<int> counts;
        for (size_t i = 0; i < ranges.size(); ++i) {
            counts << 10 * ranges[i]->count() + intervals[i]->count();
            ranges[i]->clear();
            intervals[i]->clear();
        }
        return counts;
    };

    handOver(window, full);
    EXPECT_EQ(changes(), (QList<int>{0, 0, 0, 0, 0, 0}));

    // Half the time: every time axis shrinks, the values reach as low as before but for the risk.
    handOver(window, {decay(5, 0.1, 0.3), decay(5, 0.1, 0.5), decay(5, 0.1, 0.2, 0.7)});
    const QList<int> half = changes();
    // The interval may change with the range, as the ticks fit the room; each is set once at most.
    for (int axis = 0; axis < 6; ++axis) {
        EXPECT_LE(half[axis] / 10, 1) << "axis " << axis;
        EXPECT_LE(half[axis] % 10, 1) << "axis " << axis;
    }
    EXPECT_EQ(half[0] / 10, 1);  // the time axis of the first chart
    EXPECT_EQ(half[2] / 10, 1);
    EXPECT_EQ(half[4] / 10, 1);
}

}  // namespace
