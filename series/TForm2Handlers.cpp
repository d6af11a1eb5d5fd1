// The series window's buttons and published steps: each runs the series engine over the
// window's own widgets. A button runs guarded, so a refusal or a failed reading ends it with its
// box; a step called on its own runs as the caller guards it.
#include "series/TForm2.h"

#include "toolkit/EngineStep.h"
#include "toolkit/GuardedHandler.h"

template <class... Params>
void TForm2::run(void (SeriesEngine::*step)(Params...), Params... args)
{
    RunEngineStep<SeriesEngine>(this, state_, step, args...);
}

void TForm2::Button1Click()
{
    RunGuarded([this] { hide(); });
}

void TForm2::Button2Click()
{
    RunGuarded([this] { run(&SeriesEngine::LayOutTable); });
}

void TForm2::Button3Click()
{
    RunGuarded([this] { run(&SeriesEngine::Compute); });
}

void TForm2::Button4Click()
{
    RunGuarded([this] { run(&SeriesEngine::ClearIntensities); });
}

void TForm2::SpopocitejQ() { run(&SeriesEngine::SpopocitejQ); }
void TForm2::VytvorIntenzity() { run(&SeriesEngine::VytvorIntenzity); }
void TForm2::SpolehlivostniFunkce() { run(&SeriesEngine::SpolehlivostniFunkce); }
void TForm2::LimitniSpolehlivostniFunkce() { run(&SeriesEngine::LimitniSpolehlivostniFunkce); }
void TForm2::StredniDobaPrvku() { run(&SeriesEngine::StredniDobaPrvku); }
void TForm2::StredniDobaSystemu() { run(&SeriesEngine::StredniDobaSystemu); }
void TForm2::Riziko() { run(&SeriesEngine::Riziko); }
void TForm2::Kresli() { run(&SeriesEngine::Kresli); }
