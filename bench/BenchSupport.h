#pragma once
// What the timing programs share: the number of threads a timing runs with, and the windows
// shown as a user has them.
#include <QWidget>
#include <benchmark/benchmark.h>

#include <functional>

// The heavy loops run on `threads` threads (0: every core) for the rest of the timing; the
// count is shown beside the result. One thread is the press as it was before the loops ran on
// every core: the plain evaluation, no product ending early.
void UseThreads(benchmark::State& state, int threads);

// The peak resident memory of the process so far, beside the result.
void CountPeakMemory(benchmark::State& state);

// Runs `work` once more, untimed, with the number routines counted, and shows beside the result
// how many exp, Power and IntPower evaluations it performed (counting in the timed runs would
// add the counting's cost to their time).
void CountEvaluations(benchmark::State& state, const std::function<void()>& work);

// Shows the window and the chart window, so that a press pays for what a shown window draws.
void ShowAsUsed(QWidget* window);

// Brings every shown window up to date (what the event loop does after a press).
void Repaint();
