#include "toolkit/TForm6.h"

#include "toolkit/FormBuilder.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// A tick interval of 1, 2 or 5 times a power of ten giving about ten ticks, never below `least`.
double tickInterval(double span, double least)
{
    if (!(span > 0))
        return least;
    const double raw = span / 10.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double nice = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw) {
            nice = factor * power;
            break;
        }
    return std::max(nice, least);
}

void fitAxis(QValueAxis* axis, double low, double high, double least)
{
    if (!(high > low)) {
        low -= least;
        high += least;
    }
    const double interval = tickInterval(high - low, least);
    // Whole ticks at both ends, so the axis is labelled at its ends too.
    low = std::floor(low / interval + 1e-9) * interval;
    high = std::ceil(high / interval - 1e-9) * interval;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(interval);
    axis->setRange(low, high);
}

}  // namespace

TForm6::TForm6(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Form6"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(MakeLabel(this, QStringLiteral("StaticText1"), QStringLiteral("Funkce spolehlivosti")), 0, 0, 1, 2,
                      Qt::AlignHCenter);
    layout->addWidget(
        MakeLabel(this, QStringLiteral("StaticText2"), QStringLiteral("Vícestavová funkce spolehlivosti")), 0, 2, 1, 2,
        Qt::AlignHCenter);
    layout->addWidget(MakeLabel(this, QStringLiteral("StaticText3"), QStringLiteral("Funkce rizika")), 2, 1, 1, 2,
                      Qt::AlignHCenter);
    Chart1 = makeChart(1, QStringLiteral("R"));
    Chart2 = makeChart(2, QStringLiteral("Lim R"));
    Chart3 = makeChart(3, QStringLiteral("r"));
    layout->addWidget(Chart1, 1, 0, 1, 2);
    layout->addWidget(Chart2, 1, 2, 1, 2);
    layout->addWidget(Chart3, 3, 1, 1, 2);
    resize(1000, 700);
}

QChartView* TForm6::makeChart(int number, const QString& leftTitle)
{
    Curve& curve = curves_[number - 1];
    auto* chart = new QChart();
    chart->legend()->hide();
    curve.series = new QLineSeries(chart);
    curve.series->setObjectName(QStringLiteral("Series%1").arg(number));
    curve.series->setPen(QPen(Qt::red, 2));
    chart->addSeries(curve.series);
    auto* bottom = new QValueAxis(chart);
    bottom->setTitleText(QStringLiteral("t"));
    bottom->setLabelFormat(QStringLiteral("%g"));
    auto* left = new QValueAxis(chart);
    left->setTitleText(leftTitle);
    left->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    curve.series->attachAxis(bottom);
    curve.series->attachAxis(left);
    curve.view = new QChartView(chart, this);
    curve.view->setObjectName(QStringLiteral("Chart%1").arg(number));
    curve.view->setRenderHint(QPainter::Antialiasing);
    curve.view->setMinimumSize(420, 280);
    rescale(curve);
    return curve.view;
}

void TForm6::ClearCurves()
{
    for (Curve& curve : curves_) {
        curve.pending.clear();
        curve.changed = false;
        curve.series->clear();
        rescale(curve);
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

void TForm6::FlushPoints()
{
    for (Curve& curve : curves_) {
        if (!curve.changed)
            continue;
        // Points arrive in ascending x already; the series keeps them in x order.
        std::stable_sort(curve.pending.begin(), curve.pending.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        curve.series->replace(curve.pending);
        curve.pending.clear();
        curve.changed = false;
        rescale(curve);
    }
}

void TForm6::rescale(const Curve& curve)
{
    const QList<QPointF> points = curve.series->points();
    double xLow = 0, xHigh = 1, yLow = 0, yHigh = 1;
    if (!points.isEmpty()) {
        xLow = xHigh = points.first().x();
        yLow = yHigh = points.first().y();
        for (const QPointF& point : points) {
            xLow = std::min(xLow, point.x());
            xHigh = std::max(xHigh, point.x());
            yLow = std::min(yLow, point.y());
            yHigh = std::max(yHigh, point.y());
        }
    }
    const auto axes = curve.series->attachedAxes();
    for (QAbstractAxis* axis : axes) {
        auto* valueAxis = qobject_cast<QValueAxis*>(axis);
        if (!valueAxis)
            continue;
        if (valueAxis->alignment() == Qt::AlignBottom)
            fitAxis(valueAxis, xLow, xHigh, 1.0);
        else
            fitAxis(valueAxis, yLow, yHigh, 0.1);
    }
}
