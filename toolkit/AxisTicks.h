#pragma once
// The ticks of a chart axis chosen for the room the axis has: 1, 2 or 5 times a power of ten, as
// many as fit without a label being cut, at least four where they fit and the least interval
// allows, and the labels written
// compactly (plain decimals up to 99999, "2E+05" beyond) with the chart's decimal separator.
#include <QLocale>
#include <QString>

#include <functional>

class QChart;
class QValueAxis;

struct AxisTicks {
    double interval = 1;
    QString format;  // the axis' label format, "%.2f" or "%.2g"
};

// `length` is the axis' length in pixels; `labelSpace` the room a label takes along the axis (its
// width on a horizontal axis, its height on a vertical one). No interval is below `least`: the
// time axis labels at least 1 apart and the value axes at least 0,1 apart, however short the span.
AxisTicks ChooseTicks(double low, double high, double least, double length,
                      const std::function<double(const QString& label)>& labelSpace, const QLocale& locale);

// The intervals ticks may lie apart, 1, 2 and 5 times a power of ten: `step` 0, 1 and 2 give 1, 2
// and 5 times `power`, 3, 4 and 5 ten times those, and so on. Every chart ticks by these.
double TickStep(double power, int step);

// The whole tick of `interval` at or below `value`, and the one at or above it; a value within
// rounding of a tick is on it.
double TickAtOrBelow(double value, double interval);
double TickAtOrAbove(double value, double interval);

// A tick's label as the chart writes it with the format.
QString TickLabel(double value, const QString& format, const QLocale& locale);

// The room the chart draws a label in: a label longer than the axis' length over its number of
// ticks, less the padding either side, is cut.
constexpr double kLabelPadding = 4.0;

// The ticks for an axis of the chart over low ... high, and setting them (only what differs).
AxisTicks TicksFor(const QValueAxis* axis, const QChart* chart, double low, double high, double least);
void SetTicks(QValueAxis* axis, const AxisTicks& ticks);
// Ticks the axis for its range and the room it has in the chart now; sets only what differs.
void TickToFit(QValueAxis* axis, const QChart* chart, double least);
// The length an axis of the chart has at least, from the chart's size.
double AxisLength(const QValueAxis* axis, const QChart* chart);
