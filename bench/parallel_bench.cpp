// Timings of the parallel window: the whole "Počítej" chain for the largest tables allowed
// (1000 kinds, 101 states) and for a typical system of 3 kinds, the exp and Power evaluations
// that the results of the largest chain need, and the critical-time search over a hundred
// million steps of the grid.
// Beside each timing, the exp, Power and IntPower evaluations one press (or one run of the
// evaluations) performs, counted: the one-thread press shows the plain count, the press on every
// core what remains after the shortcuts.
#include "bench/BenchSupport.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "parallel/ParallelStructure.h"
#include "parallel/TForm3.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Case {
    int kinds;
    int states;
    int range;
    long double scale = 1;  // of every intensity
};

constexpr Case kLargest{1000, 101, 10};
constexpr Case kTypical{3, 4, 20};
// Every bound at once: the largest tables and a million points per curve (the step is 1).
constexpr Case kWorst{1000, 101, 1000000};
// The same with intensities so small (at most 3.6e-5) that no factor is exactly 1 anywhere on
// the curves, so no shortcut of a factor that is 1 applies.
constexpr Case kAdversarial{1000, 101, 1000000, 4e-5L};
constexpr int kOperationTime = 10;
constexpr double kTime = 2;

// The intensity of kind k (1 ...) leaving state s (1 ...), as typed into the table.
QString intensityText(int kind, int state, long double scale)
{
    return FloatToStr(scale * ((1 + (kind * 7 + state * 3) % 90) / 100.0L));
}
int countOf(const Case& c, int kind) { return c.kinds == kTypical.kinds ? kind + 1 : 1; }

TForm3* windowFor(const Case& c)
{
    if (!Form6)
        Form6 = new TForm6();
    auto* window = new TForm3();
    int elements = 0;
    for (int kind = 1; kind <= c.kinds; ++kind)
        elements += countOf(c, kind);
    window->PocetPrvku->setText(IntToStr(elements));
    window->PocetDruhu->setText(IntToStr(c.kinds));
    window->u->setText(IntToStr(c.states));
    window->cas->setText(FloatToStr(kTime));
    window->KritStav->setText(QStringLiteral("1"));
    window->PovoleneRiziko->setText(QStringLiteral("0,5"));
    window->DobaProvozu->setText(IntToStr(kOperationTime));
    window->CasKresli->setText(IntToStr(c.range));
    window->StavKresli->setText(QStringLiteral("1"));
    window->Button2Click();
    for (int kind = 1; kind <= c.kinds; ++kind) {
        for (int state = 1; state < c.states; ++state)
            window->Tab2->setCell(state, kind, intensityText(kind, state, c.scale));
        window->Tab2->setCell(c.states, kind, IntToStr(countOf(c, kind)));
    }
    return window;
}

void RunChain(benchmark::State& state, const Case& c, int threads, bool shown)
{
    UseThreads(state, threads);
    TForm3* window = windowFor(c);
    if (shown)
        ShowAsUsed(window);
    for (auto _ : state) {
        state.PauseTiming();
        window->Button2Click();
        if (shown)
            Repaint();
        state.ResumeTiming();
        window->Button3Click();
    }
    // A chain that stopped early would time less than it should.
    if (window->State().IntensitiesReady || window->KritCas->text().isEmpty()) {
        std::fprintf(stderr, "the chain did not run to its end\n");
        std::exit(1);
    }
    state.counters["KritCas"] = StrToFloat(window->KritCas->text());
    CountPeakMemory(state);
    CountEvaluations(state, [&] {
        window->Button2Click();
        window->Button3Click();
    });
    delete window;
}

// The argument is the number of threads, 0 for every core.
void BM_ChainLargest(benchmark::State& state) { RunChain(state, kLargest, state.range(0), false); }
void BM_ChainTypical(benchmark::State& state) { RunChain(state, kTypical, 0, false); }
void BM_ChainWorst(benchmark::State& state) { RunChain(state, kWorst, state.range(0), false); }
void BM_ChainAdversarial(benchmark::State& state) { RunChain(state, kAdversarial, state.range(0), false); }
// The press with the window and the chart shown, the hand-over of the curves included.
void BM_ChainTypicalShown(benchmark::State& state) { RunChain(state, kTypical, 0, true); }

// Every exp and Power evaluation that the results of the largest chain need, and nothing else:
// R at each of the 1000 integration nodes for each state, R at t, the risk at t and at the
// search's grid times, and the two product curves.
void BM_EvaluationsLargest(benchmark::State& state)
{
    const Case& c = kLargest;
    std::vector<std::vector<double>> lambda(c.states, std::vector<double>(c.kinds + 1));
    for (int s = 1; s < c.states; ++s)
        for (int k = 1; k <= c.kinds; ++k)
            lambda[s][k] = Store(StrToFloat(intensityText(k, s, c.scale)));
    const double exponent = 1;
    const double h = Store(Divide(kOperationTime, 999));
    std::vector<double> times;
    double node = 0;
    for (int j = 0; j < 1000; ++j, node = Store(node + static_cast<long double>(h)))
        times.push_back(j == 999 ? kOperationTime : node);
    auto products = [&](const std::vector<double>& at, int first, int last) {
        long double sink = 0;
        for (double t : at)
            for (int s = first; s <= last; ++s) {
                long double p = 1;
                for (int k = 1; k <= c.kinds; ++k)
                    p = Power(Store(1.0L - Exp(-static_cast<long double>(lambda[s][k]) * t)), exponent) * p;
                sink += p;
            }
        return sink;
    };
    std::vector<double> plotTimes;
    for (int x = 0; x < c.range; ++x)
        plotTimes.push_back(x);
    const std::vector<double> searchTimes(30, 700.0);
    auto evaluate = [&] {
        long double sink = products(times, 1, c.states - 1);
        sink += products({kTime}, 1, c.states - 1);
        sink += products({kTime}, 1, 1) + products(searchTimes, 1, 1);
        sink += 2 * products(plotTimes, 1, 1);
        benchmark::DoNotOptimize(sink);
    };
    for (auto _ : state)
        evaluate();
    CountEvaluations(state, evaluate);
}

// The critical-time search of the largest system when the risk is reached only near the hundred
// millionth step of 0.1, and when it is never reached.
void BM_CriticalTimeHundredMillionSteps(benchmark::State& state)
{
    const int kinds = kLargest.kinds;
    std::vector<std::vector<double>> intensities(kinds + 1, std::vector<double>(2, 0.0));
    std::vector<double> fractions(kinds + 1, Store(Divide(1, kinds)));
    for (int k = 1; k <= kinds; ++k)
        intensities[k][1] = 1e-6;
    const ParallelStructure system(intensities, fractions, kinds, 2, kinds);
    // (1 - exp(-1e-6 tau))^1000 reaches 0.95 at about tau = 9 880 000, the 98 800 000th step
    const double permittedRisk = state.range(0) ? 0.95 : 1.5;
    for (auto _ : state) {
        auto found = system.CriticalTime(1, permittedRisk);
        benchmark::DoNotOptimize(found);
        state.counters["found"] = found ? *found : -1;
    }
}

}  // namespace

BENCHMARK(BM_ChainLargest)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EvaluationsLargest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChainTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainTypicalShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainWorst)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ChainAdversarial)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CriticalTimeHundredMillionSteps)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
