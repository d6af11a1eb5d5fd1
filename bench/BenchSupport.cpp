#include "bench/BenchSupport.h"

#include "numbers/ParallelWork.h"
#include "toolkit/TForm6.h"
#include "toolkit/Forms.h"

#include <QApplication>

void UseThreads(benchmark::State& state, int threads)
{
    SetWorkerThreadCount(threads);
    state.counters["threads"] = WorkerThreadCount();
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
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}
