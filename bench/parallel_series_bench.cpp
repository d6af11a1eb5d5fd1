// Timing of the parallel-series chain ("Počítej" from its checks to the curves) for the largest
// tables allowed and for a typical system, beside the time of the exp and Power evaluations its
// results need: R at 1000 nodes for every state, at t, at the curve points and at the times the
// critical-time search looks at, and the limit function's own powers.
// Beside each timing, the exp, Power and IntPower evaluations one press (or one run of the
// evaluations) performs, counted: the one-thread press shows the plain count, the press on every
// core what remains after the shortcuts.
#include "bench/BenchSupport.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "numbers/PlotPass.h"
#include "numbers/Trapezoid.h"
#include "parallel_series/ParallelSeriesFormulas.h"
#include "parallel_series/TForm5.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Shape {
    int kinds;          // a
    int elementKinds;   // m_i of every kind
    int states;         // U
    int elementCount;   // elements of every element kind
    int subsystemsPerKind;
    const char* operation;
    const char* range;
    const char* plotState;
    const char* critical;
    long double scale = 1;  // of every intensity
};

const Shape Largest{10, 100, 101, 2, 1, "10", "1", "50", "50"};
const Shape Typical{2, 2, 4, 1, 2, "100", "10", "1", "2"};
// Every bound at once: the largest tables and a million points on the finest curves.
const Shape Worst{10, 100, 101, 2, 1, "10", "10000", "50", "50"};
// The same with intensities so small (below 0.0022) that no factor is exactly 1 anywhere on the
// curves.
const Shape Adversarial{10, 100, 101, 2, 1, "10", "10000", "50", "50", 5e-3L};

// Answers every message box, so that a warning can never stall a timing, and counts them.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start();
    }
    int boxes = 0;

private:
    QTimer timer_;
};

// A window with the system typed in and both tables laid out, as a user leaves it before
// pressing "Počítej".
std::unique_ptr<TForm5> PreparedWindow(const Shape& shape, bool smallCase)
{
    if (!Form6)
        Form6 = new TForm6();
    auto window = std::make_unique<TForm5>();
    const int elements = shape.elementKinds * shape.elementCount;
    window->PocetPodsystemu->setText(QString::number(shape.kinds * shape.subsystemsPerKind));
    window->PocetPrvkuVPodsystemu->setText(QString::number(elements));
    window->u->setText(QString::number(shape.states));
    window->cas->setText("1");
    window->KritStav->setText(shape.critical);
    window->PovoleneRiziko->setText("0,5");
    window->DobaProvozu->setText(shape.operation);
    window->PocetDruhuPodsystemu->setText(QString::number(shape.kinds));
    window->Button2Click();
    for (int i = 1; i <= shape.kinds; ++i) {
        window->tabulkaRady->setCell(1, i, QString::number(shape.subsystemsPerKind));
        window->tabulkaRady->setCell(2, i, QString::number(shape.elementKinds));
    }
    window->Button3Click();
    const int rows = shape.kinds * shape.elementKinds;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c < shape.states; ++c)
            window->Tab2Intenzity->setCell(c, r, FloatToStr(shape.scale * (0.05L + 0.01L * ((7 * r + 3 * c) % 40))));
        window->Tab2Intenzity->setCell(shape.states, r, QString::number(shape.elementCount));
    }
    window->MalaSerie->setChecked(smallCase);
    window->VelkaSerie->setChecked(!smallCase);
    window->CasKresli->setText(shape.range);
    window->StavKresli->setText(shape.plotState);
    return window;
}

void RunChain(benchmark::State& state, const Shape& shape, bool smallCase, int threads = 0, bool shown = false)
{
    UseThreads(state, threads);
    BoxAnswerer answerer;
    auto window = PreparedWindow(shape, smallCase);
    if (shown)
        ShowAsUsed(window.get());
    for (auto _ : state) {
        state.PauseTiming();
        if (shown)
            Repaint();
        window->Button3Click();  // each computation needs the intensity layout first
        state.ResumeTiming();
        window->Button5Click();
    }
    state.counters["flag_cleared"] = window->State().IntensitiesReady ? 0 : 1;
    CountPeakMemory(state);
    CountEvaluations(state, [&] {
        window->Button3Click();
        window->Button5Click();
    });
    state.counters["boxes"] = answerer.boxes;
}

// The exp and Power evaluations of R(t, c) for the given states, without the rest of the work.
long double NeededEvaluationsOfReliability(const ParallelSeriesSystem& system, double t, int firstState, int lastState)
{
    long double sink = 0;
    for (int c = firstState; c <= lastState; ++c)
        for (int i = 1; i <= system.kinds(); ++i) {
            for (int j = 1; j <= system.elementKinds(i); ++j) {
                const long double base = 1.0L - Exp(-(static_cast<long double>(system.intensity(i, j, c)) * t));
                sink += Power(base, system.elementCount(i, j));
            }
            sink += Power(0.5L, system.subsystemCount(i));
        }
    return sink;
}

void NeededEvaluations(benchmark::State& state, const Shape& shape, bool smallCase)
{
    BoxAnswerer answerer;
    auto window = PreparedWindow(shape, smallCase);
    window->Button5Click();
    const ParallelSeriesSystem system = window->CurrentSystem();
    const int U = shape.states;
    const int plotted = QString(shape.plotState).toInt();
    const int critical = QString(shape.critical).toInt();
    const double range = StrToFloat(shape.range);
    const long long finePoints = PlotPointCount(0.01L, range, 10000000);
    const long long riskPoints = PlotPointCount(0.1L, range, 10000000);
    const std::vector<double> nodes = TrapezoidIntegration::Nodes(StrToFloat(shape.operation));
    auto evaluate = [&] {
        long double sink = 0;
        for (double node : nodes)
            sink += NeededEvaluationsOfReliability(system, node, 1, U - 1);
        sink += NeededEvaluationsOfReliability(system, 1.0, 1, U - 1);  // Rn at t
        for (long long p = 0; p < finePoints; ++p)
            sink += NeededEvaluationsOfReliability(system, p * 0.01, plotted, plotted);
        for (long long p = 0; p < riskPoints; ++p)
            sink += NeededEvaluationsOfReliability(system, p * 0.1, critical, critical);
        for (int probe = 0; probe <= 28; ++probe)  // the risk at t and the bisection of the search
            sink += NeededEvaluationsOfReliability(system, 0.37 * probe, critical, critical);
        if (smallCase)  // Lambda_i(c) and L(c)
            for (int c = 1; c < U; ++c)
                for (int i = 1; i <= system.kinds(); ++i) {
                    for (int j = 1; j <= system.elementKinds(i); ++j)
                        sink += Power(system.intensity(i, j, c), system.elementFraction(i, j));
                    sink += Power(0.9L, system.elements());
                }
        benchmark::DoNotOptimize(sink);
    };
    for (auto _ : state)
        evaluate();
    CountEvaluations(state, evaluate);
}

// The argument of the largest tables is the number of threads, 0 for every core.
void BM_ChainLargestTablesSmallCase(benchmark::State& state) { RunChain(state, Largest, true, state.range(0)); }
void BM_ChainLargestTablesLargeCase(benchmark::State& state) { RunChain(state, Largest, false, state.range(0)); }
void BM_ChainTypicalSystem(benchmark::State& state) { RunChain(state, Typical, true); }
void BM_ChainWorst(benchmark::State& state) { RunChain(state, Worst, true, state.range(0)); }
void BM_ChainAdversarial(benchmark::State& state) { RunChain(state, Adversarial, true, state.range(0)); }
void BM_ChainTypicalSystemShown(benchmark::State& state) { RunChain(state, Typical, true, 0, true); }
void BM_NeededEvaluationsLargestTablesSmallCase(benchmark::State& state) { NeededEvaluations(state, Largest, true); }
void BM_NeededEvaluationsTypicalSystem(benchmark::State& state) { NeededEvaluations(state, Typical, true); }

}  // namespace

BENCHMARK(BM_ChainLargestTablesSmallCase)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChainLargestTablesLargeCase)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NeededEvaluationsLargestTablesSmallCase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChainTypicalSystem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainWorst)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ChainAdversarial)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ChainTypicalSystemShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeededEvaluationsTypicalSystem)->Unit(benchmark::kMillisecond);
