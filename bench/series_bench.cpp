// Timing of the series window: one full "Počítej" chain for the largest table allowed (1000
// kinds, 101 states) and for a typical three-kind system, next to the exp and Power
// evaluations those results need, so the chain's overhead over its arithmetic can be read off.
// Beside each timing, the exp, Power and IntPower evaluations one press (or one run of the
// evaluations) performs, counted: the one-thread press shows the plain count, the press on every
// core what remains after the shortcuts.
#include "bench/BenchSupport.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "series/TForm2.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct SeriesSystem {
    int kinds;
    int states;
    bool powerForm;
    const char* range;
};

constexpr SeriesSystem kLargestStateForm{1000, 101, false, "1"};
constexpr SeriesSystem kLargestPowerForm{1000, 101, true, "1"};
constexpr SeriesSystem kTypical{3, 4, false, "10"};
constexpr SeriesSystem kLargestPlot{3, 4, false, "100000"};
// Every bound at once: the largest table and a million points per curve.
constexpr SeriesSystem kWorst{1000, 101, false, "100000"};

// A box that opens means the chain did not run through; close it and fail the benchmark.
bool boxOpened = false;

void closeBoxes()
{
    static QTimer* timer = [] {
        auto* t = new QTimer();
        t->setInterval(0);
        QObject::connect(t, &QTimer::timeout, [] {
            QWidget* box = QApplication::activeModalWidget();
            // The progress dialog of a long press closes by itself; closing it would cancel.
            if (box && !qobject_cast<QProgressDialog*>(box)) {
                boxOpened = true;
                box->close();
            }
        });
        t->start();
        return t;
    }();
    (void)timer;
}

QString intensityText(int kind, int state)
{
    return FloatToStr(0.0001L * (1 + (kind * 7 + state * 3) % 10));
}

TForm2* prepare(const SeriesSystem& system)
{
    closeBoxes();
    if (!Form6)
        Form6 = new TForm6();
    delete Form2;
    Form2 = new TForm2();
    TForm2* window = Form2;
    window->PocetPrvku->setText(IntToStr(system.kinds * 2));
    window->PocetDruhu->setText(IntToStr(system.kinds));
    window->u->setText(IntToStr(system.states));
    window->cas->setText(QStringLiteral("2"));
    window->KritStav->setText(QStringLiteral("1"));
    window->PovoleneRiziko->setText(QStringLiteral("0,1"));
    window->CasKresli->setText(QString::fromLatin1(system.range));
    window->StavKresli->setText(QStringLiteral("1"));
    window->VolbaIntenzit->setChecked(system.powerForm);
    window->Button2Click();
    for (int kind = 1; kind <= system.kinds; ++kind) {
        if (system.powerForm) {
            window->tabulka->setCell(1, kind, QStringLiteral("2"));
            window->tabulka->setCell(2, kind, QStringLiteral("1,0") + IntToStr(kind % 9 + 1));
            continue;
        }
        for (int state = 1; state < system.states; ++state)
            window->Tab2->setCell(state, kind, intensityText(kind, state));
        window->Tab2->setCell(system.states, kind, QStringLiteral("2"));
    }
    return window;
}

void PressWith(benchmark::State& state, const SeriesSystem& system, int threads, bool shown)
{
    UseThreads(state, threads);
    TForm2* window = prepare(system);
    if (shown)
        ShowAsUsed(window);
    boxOpened = false;
    for (auto _ : state) {
        state.PauseTiming();
        window->Button2Click();  // each computation needs the layout again
        if (shown)
            Repaint();
        state.ResumeTiming();
        window->Button3Click();
    }
    state.counters["states"] = system.states;
    state.counters["kinds"] = system.kinds;
    CountPeakMemory(state);
    CountEvaluations(state, [&] {
        window->Button2Click();
        window->Button3Click();
    });
    if (boxOpened || window->KritCas->text().isEmpty())
        state.SkipWithError("the chain did not run to its end");
}

// One thread and every core; the typical system also with the windows shown.
void FullChain(benchmark::State& state, const SeriesSystem& system) { PressWith(state, system, 0, false); }
void FullChainOneThread(benchmark::State& state, const SeriesSystem& system) { PressWith(state, system, 1, false); }
void FullChainShown(benchmark::State& state, const SeriesSystem& system) { PressWith(state, system, 0, true); }

// The exp and Power evaluations the results of one chain need: the intensities (Power, power
// form only), R and Lim R at t for each state, the risk, and one exp per plotted point.
void NeededEvaluations(benchmark::State& state, const SeriesSystem& system)
{
    const int lastState = system.states - 1;
    const long long points = static_cast<long long>(StrToFloat(QString::fromLatin1(system.range)) * 10 + 0.5);
    const long long exps = 2LL * lastState + 1 + 3 * points;
    std::vector<long double> bases(system.kinds + 1);
    for (int kind = 1; kind <= system.kinds; ++kind)
        bases[kind] = 1 + (kind % 9 + 1) / 100.0L;
    auto evaluate = [&] {
        long double sum = 0;
        if (system.powerForm)
            for (int kind = 1; kind <= system.kinds; ++kind)
                for (int s = 1; s <= lastState; ++s)
                    sum += Power(bases[kind], static_cast<double>(s - system.states));
        for (long long i = 0; i < exps; ++i)
            sum += Exp(-0.8L * static_cast<double>(i % 1000) / 100);
        benchmark::DoNotOptimize(sum);
    };
    for (auto _ : state)
        evaluate();
    CountEvaluations(state, evaluate);
}

}  // namespace

BENCHMARK_CAPTURE(FullChainOneThread, largest_state_form, kLargestStateForm)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullChain, largest_state_form, kLargestStateForm)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NeededEvaluations, largest_state_form, kLargestStateForm)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullChain, largest_power_form, kLargestPowerForm)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NeededEvaluations, largest_power_form, kLargestPowerForm)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullChain, typical_three_kinds, kTypical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullChainShown, typical_three_kinds, kTypical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NeededEvaluations, typical_three_kinds, kTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullChain, largest_plot, kLargestPlot)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(FullChainShown, largest_plot, kLargestPlot)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(FullChainOneThread, worst_press, kWorst)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FullChain, worst_press, kWorst)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(NeededEvaluations, largest_plot, kLargestPlot)->Unit(benchmark::kMillisecond);
