#include "toolkit/TForm6.h"

#include "engine/Language.h"
#include "engine/CurveTexts.h"

#include "toolkit/AxisTicks.h"
#include "toolkit/DrawnCurve.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/Retranslation.h"
#include "toolkit/TForm6Explore.h"
#include "toolkit/WindowFrame.h"
#include "numbers/NumberRules.h"

#include <QChart>
#include <QEvent>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

TForm6* Form6 = nullptr;

namespace {

// Where an axis may reach around its curve: the tick interval it never goes below, and the
// values its padding never passes (a curve outside them is still shown whole).
struct AxisBounds {
    double leastInterval;
    double floor;
    double ceiling;
};

const AxisBounds kTimeAxis{1.0, 0.0, HUGE_VAL};
const AxisBounds kReliabilityAxis{0.1, 0.0, 1.0};  // a reliability lies within 0 ... 1
const AxisBounds kRiskAxis{0.1, 0.0, HUGE_VAL};

// Every setter of an axis lays its labels out anew, however small the change, so each is called
// only where its value differs from what the axis already shows. The axis compares exactly, so
// the result is the same as setting all four every time.
void fitAxis(QValueAxis* axis, const QChart* chart, double low, double high, const AxisBounds& bounds)
{
    const double floor = std::min(bounds.floor, low);
    const double ceiling = std::max(bounds.ceiling, high);
    const AxisTicks ticks = TicksFor(axis, chart, low, high, bounds.leastInterval);
    const double interval = ticks.interval;
    // Whole ticks at both ends, so the axis is labelled at its ends too; a flat curve gets a tick
    // either side, as far as the bounds let it.
    low = TickAtOrBelow(low, interval);
    high = TickAtOrAbove(high, interval);
    if (!(high > low)) {
        low -= interval;
        high += interval;
    }
    const double min = std::max(low, floor);
    const double max = std::min(high, ceiling);
    SetTicks(axis, ticks);
    if (axis->min() != min || axis->max() != max)
        axis->setRange(min, max);
}

// A locale that writes numbers with the program's decimal separator and no thousands separator,
// as every number in the windows is written.
QLocale separatorLocale()
{
    const QChar separator = DecimalSeparator();
    QLocale locale = QLocale::c();
    if (QLocale::system().decimalPoint() == separator)
        locale = QLocale::system();
    else if (separator == QLatin1Char(','))
        locale = QLocale(QLocale::Czech, QLocale::Czechia);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

TForm6::TForm6(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Form6"));
    auto* layout = new QGridLayout(this);
    QLabel* headings[] = {
        MakeLabel(this, QStringLiteral("StaticText1"), CurveTexts::Headings[0]),
        MakeLabel(this, QStringLiteral("StaticText2"), CurveTexts::Headings[1]),
        MakeLabel(this, QStringLiteral("StaticText3"), CurveTexts::Headings[2]),
    };
    layout->addWidget(headings[0], 0, 0, 1, 2, Qt::AlignHCenter);
    layout->addWidget(headings[1], 0, 2, 1, 2, Qt::AlignHCenter);
    layout->addWidget(headings[2], 3, 1, 1, 2, Qt::AlignHCenter);
    Chart1 = makeChart(1, CurveTexts::ValueAxes[0]);
    Chart2 = makeChart(2, CurveTexts::ValueAxes[1]);
    Chart3 = makeChart(3, CurveTexts::ValueAxes[2]);
    layout->addWidget(Subject(1), 1, 0, 1, 2, Qt::AlignHCenter);
    layout->addWidget(Subject(2), 1, 2, 1, 2, Qt::AlignHCenter);
    layout->addWidget(Subject(3), 4, 1, 1, 2, Qt::AlignHCenter);
    layout->addWidget(Chart1, 2, 0, 1, 2);
    layout->addWidget(Chart2, 2, 2, 1, 2);
    layout->addWidget(Chart3, 5, 1, 1, 2);
    // A kept chart carries its heading and the line naming what it plots.
    for (int number = 1; number <= 3; ++number)
        static_cast<ExploredChartView*>(curves_[size_t(number - 1)].view)->setCaption(headings[number - 1], Subject(number));
    FitToScreen(this, Opening::Centred, QSize(1000, 700));
}

// The charts go with the window's children, after its own members: they must not call back.
TForm6::~TForm6()
{
    for (Curve& curve : curves_) {
        disconnect(curve.view->chart(), nullptr, this, nullptr);
        delete curve.drawing;  // nor may the drawing, while the chart takes its series and axes apart
    }
}

QChartView* TForm6::makeChart(int number, const QString& leftTitle)
{
    Curve& curve = curves_[number - 1];
    auto* chart = new QChart();
    chart->legend()->hide();
    chart->setLocalizeNumbers(true);
    curve.series = new QLineSeries(chart);
    curve.series->setObjectName(QStringLiteral("Series%1").arg(number));
    curve.series->setPen(QPen(Qt::red, 2));
    auto* bottom = new QValueAxis(chart);
    bottom->setTitleText(CurveTexts::TimeAxis);
    auto* left = new QValueAxis(chart);
    left->setTitleText(leftTitle);
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    curve.drawing = new DrawnCurve(chart, curve.series, bottom, left);
    curve.drawing->drawn()->setObjectName(QStringLiteral("Drawn%1").arg(number));
    auto* view = new ExploredChartView(chart, this);
    view->watch(curve.series, curve.drawing->drawn(), leftTitle);
    connect(view, &ExploredChartView::scaleReset, this, [this, number] { rescale(curves_[number - 1]); });
    connect(chart, &QGraphicsWidget::geometryChanged, this, [this, number, chart] {
        fitAxes(curves_[number - 1], chart->isZoomed());
    });
    curve.view = view;
    curve.subject = MakeLabel(this, QStringLiteral("Subject%1").arg(number), QString());
    KeepOwnCaption(curve.subject);
    curve.subject->hide();
    curve.view->setObjectName(QStringLiteral("Chart%1").arg(number));
    curve.view->setRenderHint(QPainter::Antialiasing);
    curve.view->setMinimumSize(420, 280);
    rescale(curve);
    return curve.view;
}

void TForm6::SetSubject(const QString& system, const QString& plottedState, const QString& criticalState)
{
    subject_ = {system, plottedState, criticalState};
    showSubject();
}

void TForm6::showSubject()
{
    const std::array<QString, 3> lines = CurveTexts::Subjects(subject_[0], subject_[1], subject_[2]);
    // Showing a label lays a shown window out at once, which lays out the axes of every chart
    // whose size changes. The window is laid out once, with all three lines shown: after a
    // clearing in the same handler that gives every chart the size it had, so no axis moves.
    layout()->setEnabled(false);
    for (int number = 0; number < 3; ++number) {
        curves_[size_t(number)].subject->setText(lines[number]);
        curves_[size_t(number)].subject->show();
    }
    layout()->setEnabled(true);
    if (isVisible())
        layout()->activate();
}

// The subject lines are written anew in the language chosen.
void TForm6::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && !subject_[0].isEmpty())
        showSubject();
    QWidget::changeEvent(event);
}

// The series are emptied at once; their axes follow at the hand-over that ends the handler, so
// a press that clears and then plots lays the axes out once, not twice.
void TForm6::ClearCurves()
{
    subject_ = {};
    for (Curve& curve : curves_) {
        curve.subject->clear();
        curve.subject->hide();
        curve.pending.clear();
        curve.changed = true;
        curve.drawing->replace({});
    }
}

void TForm6::AddPoint(int series, double x, double y)
{
    Curve& curve = curves_[series - 1];
    if (!curve.changed) {
        curve.pending = curve.series->points();
        curve.changed = true;
    }
    curve.pending.append(QPointF(x, y));
}

void TForm6::ShowChart() { show(); }

QLineSeries* TForm6::Drawn(int series) const { return curves_[series - 1].drawing->drawn(); }

void TForm6::FlushPoints()
{
    for (Curve& curve : curves_) {
        if (!curve.changed)
            continue;
        // Points arrive in ascending x already; the series keeps them in x order.
        std::stable_sort(curve.pending.begin(), curve.pending.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        curve.drawing->replace(curve.pending);
        curve.pending.clear();
        curve.changed = false;
        rescale(curve);
    }
}

void TForm6::rescale(Curve& curve)
{
    const QList<QPointF> points = curve.series->points();
    double xLow = HUGE_VAL, xHigh = -HUGE_VAL, yLow = HUGE_VAL, yHigh = -HUGE_VAL;
    for (const QPointF& point : points) {
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;  // a point the chart cannot draw does not stretch the axes either
        xLow = std::min(xLow, point.x());
        xHigh = std::max(xHigh, point.x());
        yLow = std::min(yLow, point.y());
        yHigh = std::max(yHigh, point.y());
    }
    if (xLow > xHigh) {  // nothing to draw
        xLow = yLow = 0;
        xHigh = yHigh = 1;
    }
    curve.bounds = {xLow, xHigh, yLow, yHigh};
    fitAxes(curve, false);
}

// The ticks depend on the room the axes have, so they are chosen again when the chart is resized;
// a zoomed time axis keeps its range.
void TForm6::fitAxes(const Curve& curve, bool keepZoom)
{
    const auto [xLow, xHigh, yLow, yHigh] = curve.bounds;
    // The separator may have changed with the regional settings since the last drawing.
    const QLocale locale = separatorLocale();
    if (curve.view->chart()->locale() != locale)
        curve.view->chart()->setLocale(locale);
    const AxisBounds& valueBounds = curve.series == Series(3) ? kRiskAxis : kReliabilityAxis;
    const auto axes = curve.drawing->drawn()->attachedAxes();
    for (QAbstractAxis* axis : axes) {
        auto* valueAxis = qobject_cast<QValueAxis*>(axis);
        if (!valueAxis)
            continue;
        if (valueAxis->alignment() == Qt::AlignBottom && keepZoom)
            TickToFit(valueAxis, curve.view->chart(), 0);
        else if (valueAxis->alignment() == Qt::AlignBottom)
            fitAxis(valueAxis, curve.view->chart(), xLow, xHigh, kTimeAxis);
        else
            fitAxis(valueAxis, curve.view->chart(), yLow, yHigh, valueBounds);
    }
}
