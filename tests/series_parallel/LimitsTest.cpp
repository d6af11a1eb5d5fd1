// Inputs at and past the limits, typed after the layouts where no check of "Počítej" stands in
// their way: the largest 32-bit numbers, reals past the doubles, vanishing intensities, huge
// times, a permitted risk of 1 and the longest critical-time search. Every press ends with a
// message of the window, the error box of a number rule, or results.
#include "SeriesParallelFixture.h"

#include "toolkit/TForm6.h"
#include "support/LimitCases.h"

#include <QPair>
#include <QPointF>

#include <cmath>

#include <vector>

namespace {

// The grids the chain fills, in the order it shows them.
const QStringList kChainGrids{"LimRn", "MTab", "MSTab", "Rn", "FunkceRizika", "KritCas"};

const QString kRowSum = "Součet řad jednotlivých druhů neodpovídá celkovému počtu řad!";
const QString kElementSum = "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v řadě!";
const QString kNotNumbers =
    "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!";

// The system of the fixture: three rows of one kind, two elements a row with λ = (0,3; 0,5), so
// Λ = (0,6; 1), t = 1, critical state 1, permitted risk 0,5, the large case, range 1.
// Each case a fresh window.
const std::vector<LimitCase>& Cases()
{
    static const std::vector<LimitCase> cases = {
        // The largest and the smallest 32-bit numbers in every field read as an integer.
        {.name = "rows 2147483647", .fields = {{"PocetRad", "2147483647"}}, .boxes = {kRowSum}},
        {.name = "rows -2147483648", .fields = {{"PocetRad", "-2147483648"}}, .boxes = {kRowSum}},

        // The fractions 2/l times l give the same row intensity: only the warning differs.
        {.name = "elements in a row 2147483647",
         .fields = {{"PocetPrvkuVRade", "2147483647"}},
         .boxes = {kElementSum},
         .gridsShown = 6,
         .shown = {{"Rn", 1, 2, "1-{[1-exp(-0,6*t)]^3}"}, {"Rn", 2, 2, "0,9082"}, {"KritCas", -1, 0, "2,632"}},
         .chainEnded = true},
        {.name = "elements in a row -2147483648",
         .fields = {{"PocetPrvkuVRade", "-2147483648"}},
         .boxes = {kElementSum},
         .gridsShown = 6,
         .shown = {{"Rn", 1, 2, "1-{[1-exp(-0,6*t)]^3}"}, {"Rn", 2, 2, "0,9082"}, {"KritCas", -1, 0, "2,632"}},
         .chainEnded = true},

        // Past the columns and rows laid out, the cells are empty.
        {.name = "states 2147483647", .fields = {{"u", "2147483647"}}, .boxes = {kNotNumbers}},
        {.name = "row kinds 2147483647",
         .fields = {{"PocetDruhuRad", "2147483647"}},
         .boxes = {"'' is not a valid integer value."},
         .endsInError = true},
        {.name = "row kinds -2147483648", .fields = {{"PocetDruhuRad", "-2147483648"}}, .boxes = {kTableTooLarge}},
        {.name = "critical state 2147483647",
         .fields = {{"KritStav", "2147483647"}},
         .boxes = {kUnreachable},
         .gridsShown = 5,
         .shown = {{"Rn", 2, 2, "0,9082"}, {"FunkceRizika", 1, 1, ""}},
         .chainEnded = true},
        {.name = "rows of the kind 2147483647", .cells = {{"tabulkaRady", 1, 1, "2147483647"}}, .boxes = {kRowSum}},
        {.name = "element kinds of the kind 2147483647",
         .cells = {{"tabulkaRady", 2, 1, "2147483647"}},
         .boxes = {kNotNumbers}},

        // 2147483647 elements of the pair in a row of 2: Λ = 2·0,3·2147483647/2, and every factor
        // is 1 at the first step of the search.
        {.name = "elements of the pair 2147483647",
         .cells = {{"Tab2Intenzity", 3, 1, "2147483647"}},
         .boxes = {kElementSum},
         .gridsShown = 6,
         .shown = {{"Rn", 1, 2, "1-{[1-exp(-644245094,1*t)]^3}"},
                   {"Rn", 2, 2, "0"},
                   {"LimRn", 3, 2, "644245094,1"},
                   {"FunkceRizika", 1, 1, "1"},
                   {"KritCas", -1, 0, "0,002"}},
         .chainEnded = true},

        // The a^(u-b) form tests no count for its sign. Λ = 2·0,25·(−2147483648/2) is negative, and
        // exp(−Λ·τ) passes the extended range at the first node of the integration.
        {.name = "elements of the pair -2147483648",
         .powerForm = true,
         .tableRows = {{"2", "3", "-2147483648"}},
         .boxes = {kElementSum, kOverflow},
         .endsInError = true,
         .gridsShown = 2,
         .shown = {{"LimRn", 3, 2, "-536870912"}}},

        // Reals past the doubles fault where they are stored.
        {.name = "an intensity of 1E400",
         .cells = {{"Tab2Intenzity", 1, 1, "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true},
        {.name = "a^(s-b) past the doubles",
         .powerForm = true,
         .tableRows = {{"1E200", "-1", "2"}},
         .boxes = {kOverflow},
         .endsInError = true},

        // The normalised time t·l·λ̄ = 2E308 is no double.
        {.name = "an intensity of 1E308",
         .cells = {{"Tab2Intenzity", 1, 1, "1E308"}},
         .boxes = {kOverflow},
         .endsInError = true,
         .gridsShown = 1},
        {.name = "a time of 1E400", .fields = {{"cas", "1E400"}}, .boxes = {kOverflow}, .endsInError = true},
        {.name = "a permitted risk of 1E400",
         .fields = {{"PovoleneRiziko", "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true,
         .gridsShown = 5,
         .shown = {{"FunkceRizika", 1, 1, "0,0918"}, {"KritCas", -1, 0, ""}}},

        // A risk of exactly 1 needs the factor 1 − exp(−0,6·τ) stored as 1. Rounded to extended
        // precision first, it is 1 − 2^-54 and then the double 1 once 0,6·τ ≥ 37,4295 (54·ln 2 less
        // 2^-11): first at the grid time 62,383, one step before the time shown.
        {.name = "a permitted risk of 1",
         .fields = {{"PovoleneRiziko", "1"}},
         .gridsShown = 6,
         .shown = {{"KritCas", -1, 0, "62,384"}},
         .chainEnded = true},

        // Underflow is silent: the limit function computes with λ̄ = 1E-300; then the element's
        // mean time 1E300 is too large to round to 4 decimals.
        {.name = "every intensity 1E-300",
         .cells = {{"Tab2Intenzity", 1, 1, "1E-300"}, {"Tab2Intenzity", 2, 1, "1E-300"}},
         .boxes = {kInvalid},
         .endsInError = true,
         .gridsShown = 1,
         .shown = {{"LimRn", 1, 2, "1-(1-exp(-1*t))^3"}, {"LimRn", 2, 2, "0,7474"}, {"LimRn", 3, 2, "0"}}},
    };
    return cases;
}

class SeriesParallelLimitCases : public SeriesParallelTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(SeriesParallelLimitCases, EndThePressWithAMessageAFaultOrResults)
{
    const LimitCase& c = GetParam();
    Form6->ClearCurves();
    System system;
    system.powerForm = c.powerForm;
    if (!c.tableRows.isEmpty())
        system.intensities = c.tableRows;
    layOut(system);
    TypeLimitInputs(*driver, c);

    ExpectLimitOutcome(*driver, "Button5", kChainGrids, c);
    EXPECT_EQ(window->State().IntensitiesReady, !c.chainEnded);
    // The reliability curve is drawn by a chain that got past the reliability step.
    EXPECT_EQ(WindowDriver::points("Series1").size(), c.gridsShown >= 4 ? 100 : 0);
}

INSTANTIATE_TEST_SUITE_P(InputsEveryWindowRefusesAlike, SeriesParallelLimitCases, testing::ValuesIn(SharedLimitCases()),
                         LimitCaseName);
INSTANTIATE_TEST_SUITE_P(InputsTheSubsystemWindowsRefuseAlike, SeriesParallelLimitCases,
                         testing::ValuesIn(SubsystemLimitCases()), LimitCaseName);
INSTANTIATE_TEST_SUITE_P(InputsPastTheLimits, SeriesParallelLimitCases, testing::ValuesIn(Cases()), LimitCaseName);

// One row of one element: the risk at τ is 1 − exp(−λ·τ), and 0,5 is reached near ln 2 / λ. The
// search evaluates the grid 0, 0,001, 0,002, … for at most a hundred million steps, up to τ ≈ 10^5.
class SeriesParallelSearch : public SeriesParallelTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(SeriesParallelSearch, TheCriticalTimeSearchEndsAfterAHundredMillionSteps)
{
    const SearchCase& c = GetParam();
    System system;
    system.parameters.rows = "1";
    system.parameters.elements = "1";
    system.parameters.states = "2";
    system.rowKinds = {{"1", "1"}};
    system.intensities = {{c.intensity, "1"}};
    layOut(system);

    ExpectSearchOutcome(*driver, "Button5", c, 0.001L, true, [](double lambda, double tau) {
        return static_cast<long double>(Store(1.0L - Exp(-static_cast<long double>(lambda) * tau)));
    });
    EXPECT_EQ(driver->visible("KritCas"), c.found);
    EXPECT_EQ(WindowDriver::points("Series3").size(), 10);
    EXPECT_FALSE(window->State().IntensitiesReady);
}

// ln 2 / λ: 90 019 and 110 023.
INSTANTIATE_TEST_SUITE_P(OneElement, SeriesParallelSearch,
                         testing::Values(SearchCase{"7,7E-6", true}, SearchCase{"6,3E-6", false}), SearchCaseName);

// The largest table of row kinds, with λ = 1 everywhere: 1000 row kinds of one row of one element
// in a system of two states, where R(t) = 1 − (1 − e^−t)^1000 and the risk reaches 0,5 at
// τ = 7,27461 (on the grid at 7,275, shown one step later).
TEST_F(SeriesParallelTest, TheLargestTableOfKindsComputesThroughTheWholeChain)
{
    QString factors, limitFactors;
    for (int kind = 1; kind <= 1000; ++kind) {
        factors += "[1-exp(-1*t)]^1";
        limitFactors += "(1-exp(-1*t))^1";
    }
    System rows;
    rows.parameters.rows = "1000";
    rows.parameters.elements = "1";
    rows.parameters.states = "2";
    rows.parameters.kinds = "1000";
    rows.rowKinds = QList<QStringList>(1000, {"1", "1"});
    rows.intensities = QList<QStringList>(1000, {"1", "1"});
    layOut(rows);
    EXPECT_EQ(PressInTime(*driver, "Button5"), QStringList());
    EXPECT_TRUE(driver->row("Rn", 2) == (QStringList{"1", "1-{" + factors + "}", "1"}));
    EXPECT_TRUE(driver->row("LimRn", 2) == (QStringList{"1", "1-" + limitFactors, "1", "1"}));
    EXPECT_EQ(driver->rowCount("MTab"), 1001);
    EXPECT_EQ(driver->row("MTab", 1000), (QStringList{"1000. řada a 1.druh prvku", "1"}));
    EXPECT_TRUE(driver->cell("FunkceRizika", 1, 0) == factors);
    EXPECT_EQ(driver->cell("FunkceRizika", 1, 1), "0");
    EXPECT_EQ(driver->text("KritCas"), "7,276");
}

// The most states, with λ = 1 everywhere: one row of one element with 101 states, where R(t) = e^−t
// in every state and the risk reaches 0,5 at τ = ln 2 (on the grid at 0,694, shown one step later).
TEST_F(SeriesParallelTest, TheMostStatesComputeThroughTheWholeChain)
{
    System states;
    states.parameters.rows = "1";
    states.parameters.elements = "1";
    states.parameters.states = "101";
    states.rowKinds = {{"1", "1"}};
    QStringList row(100, "1");
    row << "1";
    states.intensities = {row};
    layOut(states);
    EXPECT_EQ(PressInTime(*driver, "Button5"), QStringList());
    EXPECT_EQ(driver->rowCount("Rn"), 102);
    EXPECT_EQ(driver->row("Rn", 101), (QStringList{"100", "1-{[1-exp(-1*t)]^1}", "0,3679"}));
    EXPECT_EQ(driver->row("LimRn", 101), (QStringList{"100", "1-(1-exp(-1*t))^1", "0,3679", "1"}));
    EXPECT_EQ(driver->columnCount("MTab"), 101);
    EXPECT_EQ(driver->cell("MTab", 99, 1), "0");
    EXPECT_EQ(driver->cell("MTab", 100, 1), "1");
    EXPECT_EQ(driver->columnCount("MSTab"), 101);
    EXPECT_EQ(driver->cell("MSTab", 98, 1), "0");
    EXPECT_EQ(driver->cell("MSTab", 99, 0), "100.stav");
    EXPECT_EQ(driver->text("KritCas"), "0,695");
}

// Clearing reads the counts unchecked; it visits only the cells that hold text, so counts at the
// 32-bit limits end at once.
TEST_F(SeriesParallelTest, ClearingWithCountsAtTheLimitsEndsAtOnce)
{
    layOut(System());
    driver->type("u", "2147483647");
    driver->typeCell("tabulkaRady", 2, 1, "2147483647");
    EXPECT_EQ(PressInTime(*driver, "Button4", 5000), QStringList());
    EXPECT_EQ(driver->row("Tab2Intenzity", 1), (QStringList{"1. druh řady a 1.druh prvku", "", "", ""}));

    driver->typeRows("Tab2Intenzity", {{"0,3", "0,5", "2"}});
    driver->type("u", "-2147483648");
    EXPECT_EQ(PressInTime(*driver, "Button4", 5000), QStringList());
    EXPECT_EQ(driver->row("Tab2Intenzity", 1), (QStringList{"1. druh řady a 1.druh prvku", "0,3", "0,5", "2"}));

    driver->type("u", "3");
    driver->type("PocetDruhuRad", "2147483647");
    EXPECT_EQ(PressInTime(*driver, "Button4", 5000), QStringList{"'' is not a valid integer value."});
    EXPECT_TRUE(driver->lastBoxes().value(0).critical);
    EXPECT_EQ(driver->cell("Tab2Intenzity", 1, 1), "0,3");
}

// With one row ln k is 0, so the small case has no shift: T = t·l·λ̄(s).
TEST_F(SeriesParallelTest, OneRowInTheSmallCaseHasNoShift)
{
    System system;
    system.parameters.rows = "1";
    system.rowKinds = {{"1", "1"}};
    system.smallSeries = true;
    EXPECT_EQ(compute(system), QStringList());
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "1-exp(-1*exp(-t))", "0,3078", "0,6"}));
    EXPECT_EQ(driver->row("LimRn", 3), (QStringList{"2", "1-exp(-1*exp(-t))", "0,3078", "1"}));
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "1-{[1-exp(-0,6*t)]^1}", "0,5488"}));
}

// A range that the steps of 0,01 and 0,1 never meet ends each curve below it; so does 0,1, which
// read as a real is not the double the risk curve steps to.
struct RangeCase {
    const char* range;
    int finePoints;
    int riskPoints;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.range; }

class SeriesParallelRanges : public SeriesParallelTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(SeriesParallelRanges, RangesTheStepsNeverMeetEndEachCurveBelowThem)
{
    const RangeCase& c = GetParam();
    System system;
    system.plotRange = c.range;
    EXPECT_EQ(compute(system), QStringList());
    for (const char* series : {"Series1", "Series2"}) {
        const QList<QPointF> points = WindowDriver::points(series);
        ASSERT_EQ(points.size(), c.finePoints) << series;
        EXPECT_LT(points.last().x(), StrToFloat(c.range)) << series;
    }
    const QList<QPointF> risk = WindowDriver::points("Series3");
    ASSERT_EQ(risk.size(), c.riskPoints);
    EXPECT_LT(risk.last().x(), StrToFloat(c.range));
}

INSTANTIATE_TEST_SUITE_P(Ranges, SeriesParallelRanges,
                         testing::Values(RangeCase{"0,255", 26, 3}, RangeCase{"0,1", 10, 1}, RangeCase{"1,05", 105, 11}));

}  // namespace
