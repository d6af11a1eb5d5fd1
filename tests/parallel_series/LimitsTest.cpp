// Inputs at and past the limits, typed after the layouts where no check of "Počítej" stands in
// their way: the largest 32-bit numbers, reals past the doubles, vanishing intensities, huge
// times, a permitted risk of 1, the longest plot and the longest critical-time search. Every press
// ends with a message of the window, the error box of a number rule, or results.
#include "ParallelSeriesFixture.h"

#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "parallel_series/TForm5.h"
#include "support/ExactValues.h"
#include "support/LimitCases.h"

#include <QPair>
#include <QPointF>

#include <cmath>

#include <vector>

namespace {

using ParallelSeriesLimits = ParallelSeriesWindow;

// The grids the chain fills, in the order it shows them.
const QStringList kChainGrids{"LimRn", "MTab", "MSTab", "Rn", "FunkceRizika", "KritCas"};

const QString kSubsystemSum = "Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!";
const QString kElementSum = "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!";
const QString kNotNumbers =
    "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!";
const QString kFormula = "[1-(1-exp(-0,5*t))^2(1-exp(-0,25*t))^1]^3";

// The system of the fixture: one kind of 3 subsystems of 3 elements, with 2 elements of
// λ = 0,5 and 1 of λ = 0,25; two states, t = 1, critical state 1, permitted risk 0,5, the small
// case, range 1.
// Each case a fresh window.
const std::vector<LimitCase>& Cases()
{
    static const std::vector<LimitCase> cases = {
        // The largest and the smallest 32-bit numbers in every field read as an integer.
        // L(c) sums the fractions q_i = 3/k themselves, so the limit factor rounds to 0.
        {.name = "subsystems 2147483647",
         .fields = {{"PocetPodsystemu", "2147483647"}},
         .boxes = {kSubsystemSum},
         .gridsShown = 6,
         .shown = {{"Rn", 1, 2, kFormula}, {"LimRn", 1, 2, "exp(-0*t^3)"}, {"LimRn", 2, 2, "1"}},
         .chainEnded = true},

        // k^(1/n) of a negative k is the power of a negative base.
        {.name = "subsystems -2147483648",
         .fields = {{"PocetPodsystemu", "-2147483648"}},
         .boxes = {kSubsystemSum, kInvalid},
         .endsInError = true,
         .gridsShown = 1},

        // x^2147483647 underflows silently below x = 1: the limit curve is 1 there.
        {.name = "elements in a subsystem 2147483647",
         .fields = {{"PocetPrvkuVPodsystemu", "2147483647"}},
         .boxes = {kElementSum},
         .gridsShown = 6,
         .shown = {{"Rn", 1, 2, kFormula}, {"LimRn", 1, 2, "exp(-1*t^2147483647)"}, {"LimRn", 2, 2, "0,3679"}},
         .chainEnded = true},

        // The limit curve at x = 0 raises 0 to the power −2147483648.
        {.name = "elements in a subsystem -2147483648",
         .fields = {{"PocetPrvkuVPodsystemu", "-2147483648"}},
         .boxes = {kElementSum, kDivision},
         .endsInError = true,
         .gridsShown = 1,
         .shown = {{"LimRn", 1, 2, "exp(-1*t^-2147483648)"}, {"LimRn", 2, 2, "0,3679"}}},

        // Past the columns and rows laid out, the cells are empty.
        {.name = "states 2147483647", .fields = {{"u", "2147483647"}}, .boxes = {kNotNumbers}},
        {.name = "subsystem kinds 2147483647",
         .fields = {{"PocetDruhuPodsystemu", "2147483647"}},
         .boxes = {"'' is not a valid integer value."},
         .endsInError = true},
        {.name = "subsystem kinds -2147483648",
         .fields = {{"PocetDruhuPodsystemu", "-2147483648"}},
         .boxes = {kTableTooLarge}},
        {.name = "critical state 2147483647",
         .fields = {{"KritStav", "2147483647"}},
         .boxes = {kUnreachable},
         .gridsShown = 5,
         .shown = {{"FunkceRizika", 1, 1, ""}},
         .chainEnded = true},

        // L = q = −2147483648/3, and exp(−L·t³) passes the extended range.
        {.name = "subsystems of the kind -2147483648",
         .cells = {{"tabulkaRady", 1, 1, "-2147483648"}},
         .boxes = {kSubsystemSum, kOverflow},
         .endsInError = true,
         .gridsShown = 1,
         .shown = {{"LimRn", 1, 2, "exp(--715827882,6667*t^3)"}}},
        {.name = "element kinds of the kind 2147483647",
         .cells = {{"tabulkaRady", 2, 1, "2147483647"}},
         .boxes = {kNotNumbers}},

        // Λ = 0,5^(2147483647/3)·0,25^(1/3) underflows silently to 0, and the normalising constant
        // 1/(k^(1/n)·Λ) divides by it.
        {.name = "elements of the kind 2147483647",
         .cells = {{"Tab2Intenzity", 2, 1, "2147483647"}},
         .boxes = {kElementSum, kDivision},
         .endsInError = true,
         .gridsShown = 1,
         .shown = {{"LimRn", 2, 0, "Čas t= 1"}}},

        // Reals past the doubles fault where they are stored.
        {.name = "an intensity of 1E400",
         .cells = {{"Tab2Intenzity", 1, 1, "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true},
        {.name = "a^(u-b) past the doubles",
         .powerForm = true,
         .tableRows = {{"1E200", "-1", "2"}, {"4", "", "1"}},
         .boxes = {kOverflow},
         .endsInError = true},
        {.name = "a time of 1E400", .fields = {{"cas", "1E400"}}, .boxes = {kOverflow}, .endsInError = true},
        {.name = "a range of 1E400", .fields = {{"CasKresli", "1E400"}}, .boxes = {kPlotTooLarge}},

        {.name = "a permitted risk of 1E400",
         .fields = {{"PovoleneRiziko", "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true,
         .gridsShown = 5,
         .shown = {{"FunkceRizika", 1, 0, "1-" + kFormula}, {"KritCas", -1, 0, ""}}},

        // Underflow is silent: with every intensity 1E-300 no factor leaves 0 within any time
        // shown, R is 1 everywhere and the risk 0, and the search ends after its hundred million steps.
        {.name = "every intensity 1E-300",
         .cells = {{"Tab2Intenzity", 1, 1, "1E-300"}, {"Tab2Intenzity", 1, 2, "1E-300"}},
         .boxes = {kNotFound},
         .gridsShown = 5,
         .shown = {{"MTab", 1, 1, "1E300"},
                   {"MTab", 1, 2, "1E300"},
                   {"LimRn", 2, 2, "0,3679"},
                   {"LimRn", 3, 2, "0"},
                   {"MSTab", 0, 1, "10"},
                   {"Rn", 2, 2, "1"},
                   {"FunkceRizika", 1, 1, "0"}},
         .chainEnded = true},
    };
    return cases;
}

class ParallelSeriesLimitCases : public ParallelSeriesWindow, public testing::WithParamInterface<LimitCase> {};

TEST_P(ParallelSeriesLimitCases, EndThePressWithAMessageAFaultOrResults)
{
    const LimitCase& c = GetParam();
    Form6->ClearCurves();
    SystemInputs in;
    in.powerForm = c.powerForm;
    if (!c.tableRows.isEmpty())
        in.intensityRows = c.tableRows;
    layOut(in);
    TypeLimitInputs(*driver, c);

    ExpectLimitOutcome(*driver, "Button5", kChainGrids, c);
    EXPECT_EQ(window->State().IntensitiesReady, !c.chainEnded);
    // The reliability curve is drawn by a chain that got past the reliability step.
    EXPECT_EQ(WindowDriver::points("Series1").size(), c.gridsShown >= 4 ? 100 : 0);
}

INSTANTIATE_TEST_SUITE_P(InputsEveryWindowRefusesAlike, ParallelSeriesLimitCases, testing::ValuesIn(SharedLimitCases()),
                         LimitCaseName);
INSTANTIATE_TEST_SUITE_P(InputsTheSubsystemWindowsRefuseAlike, ParallelSeriesLimitCases,
                         testing::ValuesIn(SubsystemLimitCases()), LimitCaseName);
INSTANTIATE_TEST_SUITE_P(InputsPastTheLimits, ParallelSeriesLimitCases, testing::ValuesIn(Cases()), LimitCaseName);

TEST_F(ParallelSeriesLimits, ThePlotMayHoldAMillionPointsOfItsFinestCurve)
{
    SystemInputs in;
    in.range = "10000";
    EXPECT_EQ(run(in), QStringList());
    for (const char* series : {"Series1", "Series2"}) {
        const QList<QPointF> points = WindowDriver::points(series);
        ASSERT_EQ(points.size(), 1000000) << series;
        EXPECT_EQ(points.last().x(), SteppedRoundedTime(999999, 0.01L)) << series;
    }
    EXPECT_EQ(WindowDriver::points("Series3").size(), 100000);
}

// The risk 1 − R(τ) of the fixture's system, evaluated as the window's rules say: each base,
// power and product stored as a double.
long double FixtureRisk(double tau)
{
    auto factor = [tau](long double lambda) { return Store(1.0L - Exp(-(lambda * tau))); };
    const double elementsOfKind1 = Store(3.0L * Store(Divide(2, 3)));
    const double elementsOfKind2 = Store(3.0L * Store(Divide(1, 3)));
    double product = Store(1.0L * Power(factor(0.5L), elementsOfKind1));
    product = Store(product * Power(factor(0.25L), elementsOfKind2));
    const double reliability = Store(1.0L * Power(Store(1.0L - product), Store(3.0L * Store(Divide(3, 3)))));
    return Store(1.0L - reliability);
}

// Permitted after the layout, a risk of 1 is reached once R rounds away against 1.
TEST_F(ParallelSeriesLimits, APermittedRiskOfOneEndsWhereTheLiteralLoopEnds)
{
    SystemInputs in;
    layOut(in);
    driver->type("PovoleneRiziko", "1");
    EXPECT_EQ(PressInTime(*driver, "Button5"), QStringList());
    const std::optional<double> literal = LiteralCriticalTime(0.001L, true, 1.0, 100000000, 0.0, FixtureRisk);
    ASSERT_TRUE(literal.has_value());
    EXPECT_EQ(driver->text("KritCas"), CriticalTimeText(*literal));
    EXPECT_FALSE(window->State().IntensitiesReady);
}

// One subsystem of one element: the risk at τ is 1 − exp(−λ·τ), and 0,5 is reached near ln 2 / λ.
// The search evaluates the grid 0, 0,001, 0,002, … for at most a hundred million steps, up to
// τ ≈ 10^5.
class ParallelSeriesSearch : public ParallelSeriesWindow, public testing::WithParamInterface<SearchCase> {};

TEST_P(ParallelSeriesSearch, TheCriticalTimeSearchEndsAfterAHundredMillionSteps)
{
    const SearchCase& c = GetParam();
    SystemInputs in;
    in.subsystems = "1";
    in.elements = "1";
    in.kindRows = {{"1", "1"}};
    in.intensityRows = {{c.intensity, "1"}};
    layOut(in);

    ExpectSearchOutcome(*driver, "Button5", c, 0.001L, true, [](double lambda, double tau) {
        const double factor = Store(1.0L - Exp(-static_cast<long double>(lambda) * tau));
        return static_cast<long double>(Store(1.0L - Store(1.0L - factor)));
    });
    EXPECT_EQ(driver->visible("KritCas"), c.found);
    EXPECT_EQ(WindowDriver::points("Series3").size(), 10);
    EXPECT_FALSE(window->State().IntensitiesReady);
}

// ln 2 / λ: 90 019 and 110 023.
INSTANTIATE_TEST_SUITE_P(OneElement, ParallelSeriesSearch,
                         testing::Values(SearchCase{"7,7E-6", true}, SearchCase{"6,3E-6", false}), SearchCaseName);

// The largest table of subsystem kinds, with λ = 1 everywhere: 1000 subsystem kinds of one
// subsystem of one element in a system of two states, where R(t) = e^(−1000·t) underflows silently
// to 0 at t = 1 and the risk reaches 0,5 at the first step of the search.
TEST_F(ParallelSeriesLimits, TheLargestTableOfKindsComputesThroughTheWholeChain)
{
    SystemInputs rows;
    rows.subsystems = "1000";
    rows.elements = "1";
    rows.kinds = "1000";
    rows.kindRows = QList<QStringList>(1000, {"1", "1"});
    rows.intensityRows = QList<QStringList>(1000, {"1", "1"});
    layOut(rows);
    EXPECT_EQ(PressInTime(*driver, "Button5"), QStringList());
    QString factors;
    for (int kind = 1; kind <= 1000; ++kind)
        factors += "[1-(1-exp(-1*t))^1]^1";
    EXPECT_TRUE(driver->row("Rn", 2) == (QStringList{"1", factors, "0"}));
    // b = 1/(1000^(1/1)·1), so T = t/b = 1000.
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "exp(-1*t^1)", "0,3679", "1000"}));
    EXPECT_EQ(driver->rowCount("MTab"), 1001);
    EXPECT_EQ(driver->row("MTab", 1000), (QStringList{"1000. řada a 1.druh prvku", "1"}));
    // Past the first node R rounds to 0: I = h·R(0)/2 = 10/999/2 to 4 decimals.
    EXPECT_EQ(driver->cell("MSTab", 0, 1), "0,005");
    EXPECT_EQ(driver->cell("FunkceRizika", 1, 1), "1");
    EXPECT_EQ(driver->text("KritCas"), "0,002");
}

// The most states, with λ = 1 everywhere: one subsystem of one element with 101 states, where
// R(t) = e^−t in every state and the risk reaches 0,5 at τ = ln 2 (on the grid at 0,694, shown one
// step later).
TEST_F(ParallelSeriesLimits, TheMostStatesComputeThroughTheWholeChain)
{
    SystemInputs states;
    states.subsystems = "1";
    states.elements = "1";
    states.states = "101";
    states.kindRows = {{"1", "1"}};
    QStringList row(100, "1");
    row << "1";
    states.intensityRows = {row};
    layOut(states);
    EXPECT_EQ(PressInTime(*driver, "Button5"), QStringList());
    EXPECT_EQ(driver->rowCount("Rn"), 102);
    EXPECT_EQ(driver->row("Rn", 101), (QStringList{"100", "[1-(1-exp(-1*t))^1]^1", "0,3679"}));
    EXPECT_EQ(driver->row("LimRn", 101), (QStringList{"100", "exp(-1*t^1)", "0,3679", "1"}));
    EXPECT_EQ(driver->columnCount("MTab"), 101);
    EXPECT_EQ(driver->cell("MTab", 99, 1), "0");
    EXPECT_EQ(driver->cell("MTab", 100, 1), "1");
    EXPECT_EQ(driver->columnCount("MSTab"), 101);
    EXPECT_EQ(driver->cell("MSTab", 98, 1), "0");
    EXPECT_EQ(driver->text("KritCas"), "0,695");
}

// Clearing reads the counts unchecked; it visits only the cells that hold text, so counts at the
// 32-bit limits end at once.
TEST_F(ParallelSeriesLimits, ClearingWithCountsAtTheLimitsEndsAtOnce)
{
    SystemInputs in;
    layOut(in);
    driver->type("u", "2147483647");
    driver->typeCell("tabulkaRady", 2, 1, "2147483647");
    EXPECT_EQ(PressInTime(*driver, "Button4", 5000), QStringList());
    EXPECT_EQ(driver->row("Tab2Intenzity", 2), (QStringList{"1. druh podsystému a 2.druh prvku", "", ""}));

    driver->typeRows("Tab2Intenzity", in.intensityRows);
    driver->type("u", "-2147483648");
    EXPECT_EQ(PressInTime(*driver, "Button4", 5000), QStringList());
    EXPECT_EQ(driver->row("Tab2Intenzity", 2), (QStringList{"1. druh podsystému a 2.druh prvku", "0,25", "1"}));

    driver->type("u", "2");
    driver->type("PocetDruhuPodsystemu", "2147483647");
    EXPECT_EQ(PressInTime(*driver, "Button4", 5000), QStringList{"'' is not a valid integer value."});
    EXPECT_TRUE(driver->lastBoxes().value(0).critical);
    EXPECT_EQ(driver->cell("Tab2Intenzity", 1, 2), "0,25");
}

}  // namespace
