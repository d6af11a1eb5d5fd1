/*
 * Describes the series window as data and passes its button presses to the engine. The description
 * names the input fields, grids, headings and grid sizes, and supplies the function that creates a
 * session. The session keeps the state between presses, while an engine lives for one press.
 */
#include "series/SeriesDescription.h"

#include "series/SeriesEngine.h"
#include "series/SeriesTexts.h"

// Built on the first call and shared afterwards. The initialiser is positional, so entries must
// keep their order; the eight field names and the eight labels near the end also match one to one.
const SystemDescription& SeriesDescription()
{
    static const SystemDescription description{
        QStringLiteral("series"),
        {SeriesNames::PocetPrvku, SeriesNames::PocetDruhu, SeriesNames::u, SeriesNames::cas, SeriesNames::KritStav,
         SeriesNames::PovoleneRiziko, SeriesNames::CasKresli, SeriesNames::StavKresli},
        {SeriesNames::VolbaIntenzit},
        {SeriesNames::tabulka, SeriesNames::Tab2},
        {{QStringLiteral("Button2"), {}}},
        QStringLiteral("Button3"),
        {{SeriesNames::Rn, SeriesNames::Label11, SeriesTexts::ReliabilityHeading},
         {SeriesNames::LimRn, SeriesNames::Label12, SeriesTexts::LimitHeading},
         {SeriesNames::MTab, SeriesNames::Label13, SeriesTexts::ElementTimesHeading},
         {SeriesNames::MSTab, SeriesNames::Label14, SeriesTexts::SystemTimesHeading},
         {SeriesNames::FunkceRizika, SeriesNames::Label16, SeriesTexts::RiskHeading}},
        SeriesNames::KritCas,
        SeriesNames::Label15,
        SeriesTexts::CriticalTimeHeading,
        {{SeriesNames::tabulka, 4, 10},
         {SeriesNames::Tab2, 5, 5},
         {SeriesNames::Rn, 3, 2},
         {SeriesNames::LimRn, 4, 2},
         {SeriesNames::MTab, 4, 10},
         {SeriesNames::MSTab, 5, 2},
         {SeriesNames::FunkceRizika, 2, 2}},
        [] { return std::unique_ptr<ButtonSession>(new SeriesSession); },
        {SeriesNames::VolbaIntenzit, SeriesNames::Tab2, SeriesNames::tabulka, 2, 3, 1, {}, 0},
        {SeriesTexts::Title,
         {SeriesTexts::ElementCount, SeriesTexts::KindsLabel, SeriesTexts::StatesLabel, SeriesTexts::TimeLabel,
          SeriesTexts::CriticalLabel, SeriesTexts::RiskLabel, SeriesTexts::RangeLabel, SeriesTexts::PlotStateLabel},
         {SeriesTexts::PowerFormBox}, {}},
    };
    return description;
}

// The table button sets a flag in state_ that a later compute press tests, so both must reach the
// same session. An unknown button changes nothing and returns false.
bool SeriesSession::press(const SystemInput& in, SystemOutput& out, const QString& button)
{
    SeriesEngine engine(in, out, state_);
    if (button == QLatin1String("Button2"))
        engine.LayOutTable();
    else if (button == QLatin1String("Button3"))
        engine.Compute();
    else if (button == QLatin1String("Button4"))
        engine.ClearIntensities();
    else
        return false;
    return true;
}
