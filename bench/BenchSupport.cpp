/*
 * Fixes the thread count before a timing loop and afterwards adds peak memory and evaluation
 * counts to the benchmark's counters; the window helpers let Qt handle pending events.
 */
#include "bench/BenchSupport.h"

#include "numbers/EarlyEnd.h"
#include "numbers/EvaluationCount.h"
#include "numbers/ParallelWork.h"
#include "toolkit/TForm6.h"

#include <QApplication>

#include <sys/resource.h>

void UseThreads(benchmark::State& state, int threads)
{
    SetWorkerThreadCount(threads);
    // Only exactly 1 forbids them; 0, for every core, allows them even on a one-core machine.
    EarlyEnd::Allow(threads != 1);
    state.counters["threads"] = WorkerThreadCount();
    state.counters["shortcuts"] = EarlyEnd::Allowed();
}

void CountPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 2048 shows as 2.
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void CountEvaluations(benchmark::State& state, const std::function<void()>& work)
{
    // Cleared first, so that the totals cover this one run alone.
    EvaluationCount::Reset();
    EvaluationCount::Switch(true);
    work();
    EvaluationCount::Switch(false);
    state.counters["exp"] = static_cast<double>(EvaluationCount::Total(EvaluationCount::kExp));
    state.counters["Power"] = static_cast<double>(EvaluationCount::Total(EvaluationCount::kPower));
    state.counters["IntPower"] = static_cast<double>(EvaluationCount::Total(EvaluationCount::kIntPower));
}

void ShowAsUsed(QWidget* window)
{
    window->show();
    if (Form6)
        Form6->show();
    Repaint();
}

void Repaint()
{
    // Handling events can post new ones, such as repaints, which a later round picks up.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}
