/*
 * Ties the series-parallel calculation to its window: a fixed description lists the fields,
 * tables, headings and texts by name, and a session turns button names into engine calls. The
 * description also carries the factory that creates such a session. What one press must leave for
 * the next lives in the session's state, since each press builds its own engine.
 */
#include "series_parallel/SeriesParallelDescription.h"

#include "series_parallel/SeriesParallelEngine.h"
#include "series_parallel/SeriesParallelTexts.h"

// The object is built on the first call and shared by every later one, so the returned reference
// stays valid between calls. Its members are filled by position: an entry moved or left out in a
// nested list shifts the meaning of those after it.
const SystemDescription& SeriesParallelDescription()
{
    static const SystemDescription description{
        QStringLiteral("series-parallel"),
        {SeriesParallelNames::PocetRad, SeriesParallelNames::PocetPrvkuVRade, SeriesParallelNames::u,
         SeriesParallelNames::cas, SeriesParallelNames::KritStav, SeriesParallelNames::PovoleneRiziko,
         SeriesParallelNames::DobaProvozu, SeriesParallelNames::PocetDruhuRad, SeriesParallelNames::CasKresli,
         SeriesParallelNames::StavKresli},
        {SeriesParallelNames::MalaSerie, SeriesParallelNames::VelkaSerie, SeriesParallelNames::VolbaIntenzit},
        {SeriesParallelNames::tabulkaRady, SeriesParallelNames::TabIntenzity, SeriesParallelNames::Tab2Intenzity},
        {{QStringLiteral("Button2"), {}},
         {QStringLiteral("Button3"), {SeriesParallelNames::tabulkaRady}}},
        QStringLiteral("Button5"),
        {{SeriesParallelNames::Rn, SeriesParallelNames::Label4, SeriesParallelTexts::ReliabilityHeading},
         {SeriesParallelNames::LimRn, SeriesParallelNames::Label5, SeriesParallelTexts::LimitHeading},
         {SeriesParallelNames::MTab, SeriesParallelNames::Label15, SeriesParallelTexts::ElementTimesHeading},
         {SeriesParallelNames::MSTab, SeriesParallelNames::Label17, SeriesParallelTexts::SystemTimesHeading},
         {SeriesParallelNames::FunkceRizika, SeriesParallelNames::Label19, SeriesParallelTexts::RiskHeading}},
        SeriesParallelNames::KritCas,
        SeriesParallelNames::Label18,
        SeriesParallelTexts::CriticalTimeHeading,
        {{SeriesParallelNames::tabulkaRady, 3, 2},
         {SeriesParallelNames::TabIntenzity, 4, 2},
         {SeriesParallelNames::Tab2Intenzity, 3, 2},
         {SeriesParallelNames::Rn, 3, 2},
         {SeriesParallelNames::LimRn, 4, 2},
         {SeriesParallelNames::MTab, 2, 2},
         {SeriesParallelNames::MSTab, 2, 2},
         {SeriesParallelNames::FunkceRizika, 2, 2}},
        [] { return std::unique_ptr<ButtonSession>(new SeriesParallelSession); },
        {SeriesParallelNames::VolbaIntenzit, SeriesParallelNames::Tab2Intenzity, SeriesParallelNames::TabIntenzity, 1, 2,
         3, SeriesParallelNames::tabulkaRady, 1},
        {SeriesParallelTexts::Title,
         {SeriesParallelTexts::RowsLabel, SeriesParallelTexts::ElementsLabel, SeriesParallelTexts::StatesLabel,
          SeriesParallelTexts::TimeLabel, SeriesParallelTexts::CriticalLabel, SeriesParallelTexts::RiskLabel,
          SeriesParallelTexts::OperationTimeLabel, SeriesParallelTexts::KindsLabel, SeriesParallelTexts::RangeLabel,
          SeriesParallelTexts::PlotStateLabel},
         {SeriesParallelTexts::SmallSeriesBox, SeriesParallelTexts::LargeSeriesBox, SeriesParallelTexts::PowerFormBox}, {}},
    };
    return description;
}

// The return value only tells whether the button name is known here; it says nothing about the
// outcome of the calculation. An exception thrown by an engine step passes through to the caller.
bool SeriesParallelSession::press(const SystemInput& in, SystemOutput& out, const QString& button)
{
    // The engine lives for this press alone but works on the session's state_, which is how the
    // table laid out by Button3 is still known as ready when Button5 arrives.
    SeriesParallelEngine engine(in, out, state_);
    if (button == QLatin1String("Button2"))
        engine.LayOutRowKinds();
    else if (button == QLatin1String("Button3"))
        engine.LayOutIntensities();
    else if (button == QLatin1String("Button4"))
        engine.ClearIntensities();
    else if (button == QLatin1String("Button5"))
        engine.Compute();
    else
        return false;
    return true;
}
