/*
 * Describes the parallel window as data and runs its buttons by name. The description supplies a
 * factory for sessions; each press of a session builds a short-lived engine over the caller's
 * interfaces, while the module state stays in the session. Button2 has to come before Button3,
 * because the computation refuses to run until a layout has set the ready flag.
 */
#include "parallel/ParallelDescription.h"

#include "parallel/ParallelEngine.h"
#include "parallel/ParallelTexts.h"

const SystemDescription& ParallelDescription()
{
    // Built once, on the first call, so the returned reference stays valid for later callers. The
    // initialiser is positional: the nine input fields here and the nine labels near the end pair
    // up by order, so a field added or moved in one list needs the same change in the other.
    static const SystemDescription description{
        QStringLiteral("parallel"),
        {ParallelNames::PocetPrvku, ParallelNames::PocetDruhu, ParallelNames::u, ParallelNames::cas,
         ParallelNames::KritStav, ParallelNames::PovoleneRiziko, ParallelNames::DobaProvozu, ParallelNames::CasKresli,
         ParallelNames::StavKresli},
        {ParallelNames::VolbaIntenzit},
        {ParallelNames::tabulka, ParallelNames::Tab2},
        {{QStringLiteral("Button2"), {}}},
        QStringLiteral("Button3"),
        {{ParallelNames::Rn, ParallelNames::Label4, ParallelTexts::ReliabilityHeading},
         {ParallelNames::LimRn, ParallelNames::Label5, ParallelTexts::LimitHeading},
         {ParallelNames::MTab, ParallelNames::Label15, ParallelTexts::ElementTimesHeading},
         {ParallelNames::MSTab, ParallelNames::Label17, ParallelTexts::SystemTimesHeading},
         {ParallelNames::FunkceRizika, ParallelNames::Label19, ParallelTexts::RiskHeading}},
        ParallelNames::KritCas,
        ParallelNames::Label18,
        ParallelTexts::CriticalTimeHeading,
        {{ParallelNames::tabulka, 4, 10},
         {ParallelNames::Tab2, 5, 5},
         {ParallelNames::Rn, 3, 2},
         {ParallelNames::LimRn, 4, 2},
         {ParallelNames::MTab, 4, 10},
         {ParallelNames::MSTab, 5, 2},
         {ParallelNames::FunkceRizika, 2, 2}},
        [] { return std::unique_ptr<ButtonSession>(new ParallelSession); },
        {ParallelNames::VolbaIntenzit, ParallelNames::Tab2, ParallelNames::tabulka, 2, 3, 1, {}, 0},
        {ParallelTexts::Title,
         {ParallelTexts::ElementCount, ParallelTexts::KindsLabel, ParallelTexts::StatesLabel, ParallelTexts::TimeLabel,
          ParallelTexts::CriticalLabel, ParallelTexts::RiskLabel, ParallelTexts::OperationTimeLabel,
          ParallelTexts::RangeLabel, ParallelTexts::PlotStateLabel},
         {ParallelTexts::PowerFormBox}, {}},
    };
    return description;
}

bool ParallelSession::press(const SystemInput& in, SystemOutput& out, const QString& button)
{
    // The engine keeps only references, so what Button2 stores in state_ is still there for
    // Button3. A computation that completes clears the ready flag, and the next one needs a new
    // layout.
    ParallelEngine engine(in, out, state_);
    if (button == QLatin1String("Button2"))
        engine.LayOutTable();
    else if (button == QLatin1String("Button3"))
        engine.Compute();
    else if (button == QLatin1String("Button4"))
        engine.ClearIntensities();
    else
        return false;
    // True means only that the name was recognised; an unknown name returns false with state and
    // output untouched.
    return true;
}
