// The parallel-series window's buttons and published steps: each runs the parallel-series engine
// over the window's own widgets. A button runs guarded, so a refusal or a failed reading ends it
// with its box; a step called on its own runs as the caller guards it.
#include "parallel_series/TForm5.h"

#include "toolkit/EngineStep.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/WidgetSystemIO.h"

template <class... Params>
void TForm5::run(void (ParallelSeriesEngine::*step)(Params...), Params... args)
{
    RunEngineStep<ParallelSeriesEngine>(this, state_, step, args...);
}

// Reading the fields changes nothing, so the window lends its widgets for input alone.
ParallelSeriesSystem TForm5::CurrentSystem() const
{
    const WidgetSystemIO io(const_cast<TForm5*>(this));
    return CurrentParallelSeriesSystem(io, state_);
}

void TForm5::Button1Click()
{
    RunGuarded([this] { hide(); });
}

void TForm5::Button2Click()
{
    RunGuarded([this] { run(&ParallelSeriesEngine::LayOutSubsystemKinds); });
}

void TForm5::Button3Click()
{
    RunGuarded([this] { run(&ParallelSeriesEngine::LayOutIntensityTable); });
}

void TForm5::Button4Click()
{
    RunGuarded([this] { run(&ParallelSeriesEngine::ClearIntensities); });
}

void TForm5::Button5Click()
{
    RunGuarded([this] { run(&ParallelSeriesEngine::Compute); });
}

void TForm5::SpocitejQ() { run(&ParallelSeriesEngine::SpocitejQ); }
void TForm5::SpocitejP() { run(&ParallelSeriesEngine::SpocitejP); }
void TForm5::VytvorIntenzity() { run(&ParallelSeriesEngine::VytvorIntenzity); }
void TForm5::StredniDobaPrvku() { run(&ParallelSeriesEngine::StredniDobaPrvku); }
void TForm5::StredniDobaSystemu() { run(&ParallelSeriesEngine::StredniDobaSystemu); }
void TForm5::Riziko() { run(&ParallelSeriesEngine::Riziko); }
void TForm5::Kresli() { run(&ParallelSeriesEngine::Kresli); }

void TForm5::LimitniSpolehlivostniFunkce(double t)
{
    run(&ParallelSeriesEngine::LimitniSpolehlivostniFunkce, t);
}

void TForm5::SpolehlivostniFunkce(double t)
{
    run(&ParallelSeriesEngine::SpolehlivostniFunkce, t);
}

void TForm5::SpolFce(double t)
{
    run(&ParallelSeriesEngine::SpolFce, t);
}
