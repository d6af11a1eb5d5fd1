// The parallel window's buttons and published steps: each runs the parallel engine over the
// window's own widgets. A button runs guarded, so a refusal or a failed reading ends it with its
// box; a step called on its own runs as the caller guards it.
#include "parallel/TForm3.h"

#include "toolkit/EngineStep.h"
#include "toolkit/GuardedHandler.h"

template <class... Params>
void TForm3::run(void (ParallelEngine::*step)(Params...), Params... args)
{
    RunEngineStep<ParallelEngine>(this, state_, step, args...);
}

void TForm3::Button1Click()
{
    RunGuarded([this] { hide(); });
}

void TForm3::Button2Click()
{
    RunGuarded([this] { run(&ParallelEngine::LayOutTable); });
}

void TForm3::Button3Click()
{
    RunGuarded([this] { run(&ParallelEngine::Compute); });
}

void TForm3::Button4Click()
{
    RunGuarded([this] { run(&ParallelEngine::ClearIntensities); });
}

void TForm3::SpopocitejQ() { run(&ParallelEngine::SpopocitejQ); }
void TForm3::VytvorIntenzity() { run(&ParallelEngine::VytvorIntenzity); }
void TForm3::SpolehlivostniFunkce(double t) { run(&ParallelEngine::SpolehlivostniFunkce, t); }
void TForm3::LimitniSpolehlivostniFunkce(double t) { run(&ParallelEngine::LimitniSpolehlivostniFunkce, t); }
void TForm3::StredniDobaPrvku() { run(&ParallelEngine::StredniDobaPrvku); }
void TForm3::StredniDobaSystemu() { run(&ParallelEngine::StredniDobaSystemu); }
void TForm3::Riziko() { run(&ParallelEngine::Riziko); }
void TForm3::Kresli() { run(&ParallelEngine::Kresli); }
