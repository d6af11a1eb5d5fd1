// Timing of the chart window with the largest plot allowed: three curves of a million points
// handed over, then the window resized and the first chart's time axis zoomed in and back, each
// redrawn at once, as a user dragging the window's edge or a band sees it. Beside each timing the
// resident memory of the process with the window shown and its peak so far.
#include "bench/BenchSupport.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/TForm6.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kPoints = 1000000;

// What the windows plot: a falling reliability, its limit and a rising risk, with a ripple that
// changes within a pixel column, so every column holds a stretch of values.
void handOverLargestPlot()
{
    RunGuarded([] {
        Form6->ClearCurves();
        for (int i = 0; i < kPoints; ++i) {
            const double t = i * 0.1;
            const double ripple = 0.01 * std::sin(i * 0.37);
            Form6->AddPoint(1, t, std::exp(-t * 2e-5) + ripple);
            Form6->AddPoint(2, t, std::exp(-t * 3e-5));
            Form6->AddPoint(3, t, 1 - std::exp(-t * 2e-5) - ripple);
        }
    });
}

void countResidentMemory(benchmark::State& state)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            state.counters["resident_MB"] = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
}

TForm6* shownChartWindow()
{
    if (!Form6)
        Form6 = new TForm6();
    Form6->resize(1000, 700);
    Form6->show();
    Repaint();
    return Form6;
}

// Every chart drawn now, as the screen shows it after the event loop's next round.
void redraw(TForm6* window)
{
    Repaint();
    window->repaint();
}

void HandOver(benchmark::State& state)
{
    TForm6* window = shownChartWindow();
    for (auto _ : state) {
        handOverLargestPlot();
        redraw(window);
    }
    countResidentMemory(state);
    CountPeakMemory(state);
}

void Resize(benchmark::State& state)
{
    TForm6* window = shownChartWindow();
    handOverLargestPlot();
    redraw(window);
    int widths[] = {1000, 1100};
    int turn = 0;
    for (auto _ : state) {
        window->resize(widths[++turn % 2], 700);
        redraw(window);
    }
    countResidentMemory(state);
    CountPeakMemory(state);
}

void ZoomTimeAxis(benchmark::State& state)
{
    TForm6* window = shownChartWindow();
    handOverLargestPlot();
    redraw(window);
    QChart* chart = window->Chart1->chart();
    bool zoomed = false;
    for (auto _ : state) {
        const QRectF plot = chart->plotArea();
        if (zoomed)
            chart->zoomReset();
        else
            chart->zoomIn(QRectF(plot.left() + plot.width() * 0.3, plot.top(), plot.width() * 0.3, plot.height()));
        zoomed = !zoomed;
        redraw(window);
    }
    countResidentMemory(state);
    CountPeakMemory(state);
}

}  // namespace

BENCHMARK(HandOver)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Resize)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(ZoomTimeAxis)->Unit(benchmark::kMillisecond)->Iterations(6);
