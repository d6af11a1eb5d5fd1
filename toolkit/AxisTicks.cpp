#include "toolkit/AxisTicks.h"

#include <QChart>
#include <QFontMetricsF>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kPlainUpTo = 1e5;  // larger labels are written with an exponent
constexpr int kFewestTicks = 4;

QString FormatFor(double low, double high, double interval)
{
    const double largest = std::max(std::fabs(low), std::fabs(high));
    const int intervalPower = int(std::floor(std::log10(interval) + 1e-9));
    if (largest < kPlainUpTo && interval >= 1e-4)
        return QStringLiteral("%.%1f").arg(std::max(0, -intervalPower));
    const int largestPower = largest > 0 ? int(std::floor(std::log10(largest) + 1e-9)) : intervalPower;
    return QStringLiteral("%.%1g").arg(std::clamp(largestPower - intervalPower + 1, 1, 15));
}

}  // namespace

double TickStep(double power, int step)
{
    return std::array<double, 3>{1, 2, 5}[size_t(step % 3)] * power * std::pow(10.0, step / 3);
}

double TickAtOrBelow(double value, double interval) { return std::floor(value / interval + 1e-9) * interval; }

double TickAtOrAbove(double value, double interval) { return std::ceil(value / interval - 1e-9) * interval; }

QString TickLabel(double value, const QString& format, const QLocale& locale)
{
    const int precision = format.mid(2, format.size() - 3).toInt();
    const char kind = format.back().toLatin1();
    if (std::fabs(value) < 1e-300)
        value = 0;  // no "-0"
    return locale.toString(value, kind, precision);
}

AxisTicks ChooseTicks(double low, double high, double least, double length,
                      const std::function<double(const QString& label)>& labelSpace, const QLocale& locale)
{
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span))
        return {least > 0 ? least : 1.0, FormatFor(low, high, least > 0 ? least : 1.0)};
    // From about ten ticks over the span towards fewer, wider ones.
    const double power = std::pow(10.0, std::floor(std::log10(span / 10.0)));
    AxisTicks fallback;
    bool haveFallback = false;
    for (int step = 0; step < 30; ++step) {
        const double interval = TickStep(power, step);
        if (interval < span / 10.0 * (1 - 1e-9))
            continue;
        const double first = TickAtOrBelow(low, interval);
        const double last = TickAtOrAbove(high, interval);
        const int ticks = int(std::lround((last - first) / interval)) + 1;
        if (interval < least)
            continue;  // the chart's labels keep at least their stated distance
        const QString format = FormatFor(first, last, interval);
        double widest = 0;
        for (int tick = 0; tick < ticks; ++tick)
            widest = std::max(widest, labelSpace(TickLabel(first + tick * interval, format, locale)));
        const bool fits = widest + 2 * kLabelPadding <= length / ticks;
        if (!fits)
            continue;
        if (ticks >= kFewestTicks)
            return {interval, format};
        if (!haveFallback) {
            fallback = {interval, format};
            haveFallback = true;
        }
        break;
    }
    if (haveFallback)
        return fallback;
    // No room for even two labels: the widest interval that still labels both ends.
    const double interval = span;
    return {interval, FormatFor(low, high, interval)};
}

// The chart's size less a fixed allowance for the other axis, the titles and the margins, rather
// than the plot area: the plot area follows the labels, and ticks that followed it would change
// the labels again.
double AxisLength(const QValueAxis* axis, const QChart* chart)
{
    const QFontMetricsF metrics(axis->labelsFont());
    const QSizeF size = chart->size();
    const double length = axis->orientation() == Qt::Horizontal ? size.width() - 12 * metrics.averageCharWidth() - 40
                                                                 : size.height() - 4 * metrics.height() - 40;
    return std::max(60.0, length);
}

AxisTicks TicksFor(const QValueAxis* axis, const QChart* chart, double low, double high, double least)
{
    const QFontMetricsF metrics(axis->labelsFont());
    const bool horizontal = axis->orientation() == Qt::Horizontal;
    // A character's width to spare, so that neighbouring labels never touch.
    const auto space = [&](const QString& label) {
        return horizontal ? metrics.horizontalAdvance(label) + metrics.averageCharWidth() : metrics.height();
    };
    return ChooseTicks(low, high, least, AxisLength(axis, chart), space, chart->locale());
}

void SetTicks(QValueAxis* axis, const AxisTicks& ticks)
{
    if (axis->tickType() != QValueAxis::TicksDynamic)
        axis->setTickType(QValueAxis::TicksDynamic);
    if (axis->tickAnchor() != 0.0)
        axis->setTickAnchor(0.0);
    if (axis->tickInterval() != ticks.interval)
        axis->setTickInterval(ticks.interval);
    if (axis->labelFormat() != ticks.format)
        axis->setLabelFormat(ticks.format);
}

void TickToFit(QValueAxis* axis, const QChart* chart, double least)
{
    SetTicks(axis, TicksFor(axis, chart, axis->min(), axis->max(), least));
}
