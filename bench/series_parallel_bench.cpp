// Timing of the series-parallel chain: "Počítej" for the largest tables allowed (1000 row kinds
// of one element kind each, 101 states) and for a typical system, beside the exp and Power
// evaluations that the results of those tables need.
// Beside each timing, the exp, Power and IntPower evaluations one press (or one run of the
// evaluations) performs, counted: the one-thread press shows the plain count, the press on every
// core what remains after the shortcuts.
#include "bench/BenchSupport.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "numbers/PlotPass.h"
#include "series_parallel/KindProduct.h"
#include "series_parallel/SeriesParallelTexts.h"
#include "series_parallel/TForm4.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Shape {
    int kinds;         // row kinds, one row each
    int elementKinds;  // per row kind
    int states;        // U
    QString range;     // CasKresli
    long double scale = 1;  // of every intensity
};

const Shape kLargest{1000, 1, 101, "1"};
const Shape kTypical{2, 2, 4, "10"};
// Every bound at once: the largest tables and a million points on the finest curves.
const Shape kWorst{1000, 1, 101, "10000"};
// The same with intensities so small (row intensities below 0.0035) that no factor is exactly 1
// anywhere on the curves.
const Shape kAdversarial{1000, 1, 101, "10000", 1e-3L};

// Any box a run opens would wait for a user: answer it at once and remember that it came.
class BoxWatch {
public:
    BoxWatch()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen_ = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start();
    }
    const QString& seen() const { return seen_; }

private:
    QTimer timer_;
    QString seen_;
};

// A window laid out as after the three moves, with intensities that differ per kind and state.
std::unique_ptr<TForm4> laidOut(const Shape& shape)
{
    if (!Form6)
        Form6 = new TForm6();
    auto window = std::make_unique<TForm4>();
    const int pairs = shape.kinds * shape.elementKinds;
    const int elementsInRow = 2 * shape.elementKinds;
    window->PocetRad->setText(IntToStr(shape.kinds));
    window->PocetPrvkuVRade->setText(IntToStr(elementsInRow));
    window->u->setText(IntToStr(shape.states));
    window->cas->setText("1,5");
    window->KritStav->setText("1");
    window->PovoleneRiziko->setText("0,5");
    window->DobaProvozu->setText("10");
    window->PocetDruhuRad->setText(IntToStr(shape.kinds));
    window->Button2Click();
    for (int i = 1; i <= shape.kinds; ++i) {
        window->tabulkaRady->setCell(1, i, "1");
        window->tabulkaRady->setCell(2, i, IntToStr(shape.elementKinds));
    }
    window->Button3Click();
    for (int r = 1; r <= pairs; ++r) {
        for (int s = 1; s < shape.states; ++s)
            window->Tab2Intenzity->setCell(s, r, FloatToStr(shape.scale * RoundTo(0.05L + 0.001L * (r % 97) + 0.01L * s, -4)));
        window->Tab2Intenzity->setCell(shape.states, r, "2");
    }
    window->VelkaSerie->setChecked(true);
    window->CasKresli->setText(shape.range);
    window->StavKresli->setText("1");
    return window;
}

// 999 row kinds of one row in the a^(u-b) form, the middle one of two element kinds counted 2 and
// -1 whose mean intensity is negative: its factor is negative, so the risk is negative and falls,
// never reaching the permitted risk in the hundred million steps of the search.
std::unique_ptr<TForm4> laidOutFallingRisk()
{
    if (!Form6)
        Form6 = new TForm6();
    constexpr int kinds = 999, states = 101, special = 500;
    auto window = std::make_unique<TForm4>();
    window->PocetRad->setText(IntToStr(kinds));
    window->PocetPrvkuVRade->setText("1");
    window->u->setText(IntToStr(states));
    window->cas->setText("2");
    window->KritStav->setText("1");
    window->PovoleneRiziko->setText("0,5");
    window->DobaProvozu->setText("10");
    window->PocetDruhuRad->setText(IntToStr(kinds));
    window->VolbaIntenzit->setChecked(true);
    window->Button2Click();
    for (int i = 1; i <= kinds; ++i) {
        window->tabulkaRady->setCell(1, i, "1");
        window->tabulkaRady->setCell(2, i, i == special ? "2" : "1");
    }
    window->Button3Click();
    int pair = 0;
    for (int i = 1; i <= kinds; ++i) {
        const int elementKinds = i == special ? 2 : 1;
        for (int j = 1; j <= elementKinds; ++j) {
            ++pair;
            const long double a = i == special ? (j == 1 ? 1.06L : 1.05L) : 1.05L + 0.0001L * (i % 97);
            window->TabIntenzity->setCell(1, pair, FloatToStr(a));
            window->TabIntenzity->setCell(2, pair, IntToStr(states));
            window->TabIntenzity->setCell(3, pair, i == special ? (j == 1 ? "2" : "-1") : "1");
        }
    }
    window->MalaSerie->setChecked(true);
    window->CasKresli->setText("10");
    window->StavKresli->setText("1");
    return window;
}

void BM_ChainFallingRisk(benchmark::State& state)
{
    UseThreads(state, state.range(0));
    std::unique_ptr<TForm4> window = laidOutFallingRisk();
    BoxWatch watch;
    for (auto _ : state) {
        window->SetIntensitiesReady(true);
        window->Button5Click();
    }
    CountPeakMemory(state);
    CountEvaluations(state, [&] {
        window->SetIntensitiesReady(true);
        window->Button5Click();
    });
    if (watch.seen() != SeriesParallelTexts::CriticalTimeNotFound)
        state.SkipWithError("the search should end unreached");
}

void runChain(benchmark::State& state, const Shape& shape, int threads, bool shown)
{
    UseThreads(state, threads);
    std::unique_ptr<TForm4> window = laidOut(shape);
    if (shown)
        ShowAsUsed(window.get());
    BoxWatch watch;
    for (auto _ : state) {
        if (shown) {
            state.PauseTiming();
            Repaint();
            state.ResumeTiming();
        }
        window->SetIntensitiesReady(true);
        window->Button5Click();
    }
    CountPeakMemory(state);
    CountEvaluations(state, [&] {
        window->SetIntensitiesReady(true);
        window->Button5Click();
    });
    if (!watch.seen().isEmpty())
        state.SkipWithError(watch.seen().toStdString().c_str());
    if (window->KritCas->text().isEmpty())
        state.SkipWithError("the chain did not reach the critical time");
}

// The argument is the number of threads, 0 for every core.
void BM_ChainLargestTables(benchmark::State& state) { runChain(state, kLargest, state.range(0), false); }
void BM_ChainTypicalSystem(benchmark::State& state) { runChain(state, kTypical, 0, false); }
void BM_ChainWorst(benchmark::State& state) { runChain(state, kWorst, state.range(0), false); }
void BM_ChainAdversarial(benchmark::State& state) { runChain(state, kAdversarial, state.range(0), false); }
void BM_ChainTypicalSystemShown(benchmark::State& state) { runChain(state, kTypical, 0, true); }

// The factors [1 - exp(-Λ·t)]^(k·q) the results of a chain need, one exp and one Power each:
// 1000 integration nodes, the value at t and the limit value at t per state, the points of the
// three curves and the few dozen times the critical-time search looks at, per row kind.
long long factorsNeeded(const Shape& shape, int searchEvaluations)
{
    const long long states = shape.states - 1;
    const long long points = 2 * PlotPointCount(0.01L, double(StrToFloat(shape.range)), 1000000) +
                             PlotPointCount(0.1L, double(StrToFloat(shape.range)), 1000000);
    return shape.kinds * (1000 * states + 2 * states + points + 1 + searchEvaluations);
}

void evaluations(benchmark::State& state, const Shape& shape)
{
    const long long factors = factorsNeeded(shape, 30);
    auto evaluate = [&] {
        long double sum = 0;
        for (long long f = 0; f < factors; ++f) {
            const double base = Store(1.0L - Exp(-(0.05L + 1e-9L * (f % 1000)) * (f % 977)));
            sum += Power(base, 1.0);
        }
        benchmark::DoNotOptimize(sum);
    };
    for (auto _ : state)
        evaluate();
    state.counters["factors"] = double(factors);
    CountEvaluations(state, evaluate);
}

void BM_ExpAndPowerOfLargestTables(benchmark::State& state) { evaluations(state, kLargest); }
void BM_ExpAndPowerOfTypicalSystem(benchmark::State& state) { evaluations(state, kTypical); }

// The critical-time search alone over its whole budget of 100,000,000 steps, 1000 kinds.
void BM_CriticalTimeSearchUnreached(benchmark::State& state)
{
    const int kinds = 1000;
    RealMatrix byKind(kinds + 1, RealArray(2, 1e-9));
    const KindProduct product(byKind, kinds, 1, RealArray(kinds + 1, 1.0));
    for (auto _ : state) {
        const std::optional<double> found = product.CriticalTime(1, 0.5);
        benchmark::DoNotOptimize(found);
    }
}

}  // namespace

BENCHMARK(BM_ChainLargestTables)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExpAndPowerOfLargestTables)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChainTypicalSystem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChainTypicalSystemShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpAndPowerOfTypicalSystem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChainWorst)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ChainAdversarial)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ChainFallingRisk)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CriticalTimeSearchUnreached)->Unit(benchmark::kMillisecond);
