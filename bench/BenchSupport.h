#pragma once
// What the timing programs share: the number of threads a timing runs with, and the windows
// shown as a user has them.
#include <QWidget>
#include <benchmark/benchmark.h>

// The heavy loops run on `threads` threads (0: every core) for the rest of the timing; the
// count is shown beside the result.
void UseThreads(benchmark::State& state, int threads);

// Shows the window and the chart window, so that a press pays for what a shown window draws.
void ShowAsUsed(QWidget* window);

// Brings every shown window up to date (what the event loop does after a press).
void Repaint();
