/*
 * Holds the parallel-series window as plain data, the names of its fields, boxes, grids and
 * buttons with their texts, and runs a button given by its name. A press goes to a fresh engine
 * over the session's state, so what one button leaves there is found by the next. Button2 lays out
 * the subsystem kinds, Button3 reads them to lay out the intensity grid, and Button5 computes.
 */
#include "parallel_series/ParallelSeriesDescription.h"

#include "parallel_series/ParallelSeriesEngine.h"
#include "parallel_series/ParallelSeriesTexts.h"

const SystemDescription& ParallelSeriesDescription()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The values are matched by position: the ten label texts near the end follow the order
    // of the ten field names at the top, and the three box texts follow that of the boxes, so an
    // entry added to one list needs its partner in the other.
    static const SystemDescription description{
        QStringLiteral("parallel-series"),
        {ParallelSeriesNames::PocetPodsystemu, ParallelSeriesNames::PocetPrvkuVPodsystemu, ParallelSeriesNames::u,
         ParallelSeriesNames::cas, ParallelSeriesNames::KritStav, ParallelSeriesNames::PovoleneRiziko,
         ParallelSeriesNames::DobaProvozu, ParallelSeriesNames::PocetDruhuPodsystemu, ParallelSeriesNames::CasKresli,
         ParallelSeriesNames::StavKresli},
        {ParallelSeriesNames::MalaSerie, ParallelSeriesNames::VelkaSerie, ParallelSeriesNames::VolbaIntenzit},
        {ParallelSeriesNames::tabulkaRady, ParallelSeriesNames::TabIntenzity, ParallelSeriesNames::Tab2Intenzity},
        {{QStringLiteral("Button2"), {}},
         {QStringLiteral("Button3"), {ParallelSeriesNames::tabulkaRady}}},
        QStringLiteral("Button5"),
        {{ParallelSeriesNames::Rn, ParallelSeriesNames::Label4, ParallelSeriesTexts::ReliabilityHeading},
         {ParallelSeriesNames::LimRn, ParallelSeriesNames::Label5, ParallelSeriesTexts::LimitHeading},
         {ParallelSeriesNames::MTab, ParallelSeriesNames::Label15, ParallelSeriesTexts::ElementTimesHeading},
         {ParallelSeriesNames::MSTab, ParallelSeriesNames::Label17, ParallelSeriesTexts::SystemTimesHeading},
         {ParallelSeriesNames::FunkceRizika, ParallelSeriesNames::Label19, ParallelSeriesTexts::RiskHeading}},
        ParallelSeriesNames::KritCas,
        ParallelSeriesNames::Label18,
        ParallelSeriesTexts::CriticalTimeHeading,
        {{ParallelSeriesNames::tabulkaRady, 3, 2},
         {ParallelSeriesNames::TabIntenzity, 4, 2},
         {ParallelSeriesNames::Tab2Intenzity, 2, 2},
         {ParallelSeriesNames::Rn, 3, 2},
         {ParallelSeriesNames::LimRn, 4, 2},
         {ParallelSeriesNames::MTab, 2, 2},
         {ParallelSeriesNames::MSTab, 2, 2},
         {ParallelSeriesNames::FunkceRizika, 2, 2}},
        [] { return std::unique_ptr<ButtonSession>(new ParallelSeriesSession); },
        {ParallelSeriesNames::VolbaIntenzit, ParallelSeriesNames::Tab2Intenzity, ParallelSeriesNames::TabIntenzity, 1, 2,
         3, ParallelSeriesNames::tabulkaRady, 1},
        {ParallelSeriesTexts::WindowTitle,
         {ParallelSeriesTexts::SubsystemsLabel, ParallelSeriesTexts::ElementsLabel, ParallelSeriesTexts::StatesLabel,
          ParallelSeriesTexts::TimeLabel, ParallelSeriesTexts::CriticalLabel, ParallelSeriesTexts::RiskLabel,
          ParallelSeriesTexts::OperationTimeLabel, ParallelSeriesTexts::KindsLabel, ParallelSeriesTexts::RangeLabel,
          ParallelSeriesTexts::PlotStateLabel},
         {ParallelSeriesTexts::SmallSeriesBox, ParallelSeriesTexts::LargeSeriesBox, ParallelSeriesTexts::PowerFormBox},
         ParallelSeriesTexts::Title},
    };
    return description;
}

bool ParallelSeriesSession::press(const SystemInput& in, SystemOutput& out, const QString& button)
{
    // The engine lives for this press alone; the IntensitiesReady flag outlasts it in state_.
    ParallelSeriesEngine engine(in, out, state_);
    if (button == QLatin1String("Button2"))
        engine.LayOutSubsystemKinds();
    else if (button == QLatin1String("Button3"))
        engine.LayOutIntensityTable();
    else if (button == QLatin1String("Button4"))
        engine.ClearIntensities();
    else if (button == QLatin1String("Button5"))
        engine.Compute();
    else
        return false;
    // True says that the name was known; warnings shown during the run do not change it. An
    // unknown name runs nothing.
    return true;
}
