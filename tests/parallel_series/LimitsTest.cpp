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

namespace {

using ParallelSeriesLimits = ParallelSeriesWindow;

// The grids the chain fills, in the order it shows them.
const QStringList kChainGrids{"LimRn", "MTab", "MSTab", "Rn", "FunkceRizika", "KritCas"};

const QString kSubsystemSum = "Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!";
const QString kElementSum = "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!";
const QString kNotNumbers =
    "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!";
const QString kFormula = "[1-(1-exp(-0,5*t))^2(1-exp(-0,25*t))^1]^3";

struct LimitCase {
    const char* name;
    QList<QPair<QString, QString>> fields;  // typed after the layouts of the system
    QList<TypedCell> cells;                 // typed after the layouts
    bool powerForm;                         // the intensities of the system in the a^(u-b) form
    QList<QStringList> intensityRows;       // when given, in place of the system's own
    QStringList boxes;                      // every box of the press, in order
    bool endsInError;                       // the last box is the error box
    int gridsShown;                         // how many of kChainGrids the press left visible
    QList<ShownText> shown;
    bool chainEnded;  // the chain ran to its end and cleared the layout flag
};

// The system of the fixture: one kind of 3 subsystems of 3 elements, with 2 elements of
// λ = 0,5 and 1 of λ = 0,25; two states, t = 1, critical state 1, permitted risk 0,5, the small
// case, range 1.
TEST_F(ParallelSeriesLimits, InputsPastTheLimitsEndThePressWithAMessageAFaultOrResults)
{
    const LimitCase cases[] = {
        // The largest and the smallest 32-bit numbers in every field read as an integer.
        // L(c) sums the fractions q_i = 3/k themselves, so the limit factor rounds to 0.
        {"subsystems 2147483647",
         {{"PocetPodsystemu", "2147483647"}},
         {},
         false,
         {},
         {kSubsystemSum},
         false,
         6,
         {{"Rn", 1, 2, kFormula}, {"LimRn", 1, 2, "exp(-0*t^3)"}, {"LimRn", 2, 2, "1"}},
         true},
        // k^(1/n) of a negative k is the power of a negative base.
        {"subsystems -2147483648",
         {{"PocetPodsystemu", "-2147483648"}},
         {},
         false,
         {},
         {kSubsystemSum, kInvalid},
         true,
         1,
         {},
         false},
        // x^2147483647 underflows silently below x = 1: the limit curve is 1 there.
        {"elements in a subsystem 2147483647",
         {{"PocetPrvkuVPodsystemu", "2147483647"}},
         {},
         false,
         {},
         {kElementSum},
         false,
         6,
         {{"Rn", 1, 2, kFormula}, {"LimRn", 1, 2, "exp(-1*t^2147483647)"}, {"LimRn", 2, 2, "0,3679"}},
         true},
        // The limit curve at x = 0 raises 0 to the power −2147483648.
        {"elements in a subsystem -2147483648",
         {{"PocetPrvkuVPodsystemu", "-2147483648"}},
         {},
         false,
         {},
         {kElementSum, kDivision},
         true,
         1,
         {{"LimRn", 1, 2, "exp(-1*t^-2147483648)"}, {"LimRn", 2, 2, "0,3679"}},
         false},
        // Past the columns and rows laid out, the cells are empty.
        {"states 2147483647", {{"u", "2147483647"}}, {}, false, {}, {kNotNumbers}, false, 0, {}, false},
        {"states -2147483648", {{"u", "-2147483648"}}, {}, false, {}, {kPlotStateOutside}, false, 0, {}, false},
        {"subsystem kinds 2147483647",
         {{"PocetDruhuPodsystemu", "2147483647"}},
         {},
         false,
         {},
         {"'' is not a valid integer value."},
         true,
         0,
         {},
         false},
        {"subsystem kinds -2147483648",
         {{"PocetDruhuPodsystemu", "-2147483648"}},
         {},
         false,
         {},
         {kTableTooLarge},
         false,
         0,
         {},
         false},
        {"critical state 2147483647",
         {{"KritStav", "2147483647"}},
         {},
         false,
         {},
         {kUnreachable},
         false,
         5,
         {{"FunkceRizika", 1, 1, ""}},
         true},
        {"critical state -2147483648",
         {{"KritStav", "-2147483648"}},
         {},
         false,
         {},
         {kCriticalNotPositive},
         false,
         5,
         {{"FunkceRizika", 1, 1, ""}},
         true},
        {"plotted state 2147483647",
         {{"StavKresli", "2147483647"}},
         {},
         false,
         {},
         {kPlotStateOutside},
         false,
         0,
         {},
         false},
        {"plotted state -2147483648",
         {{"StavKresli", "-2147483648"}},
         {},
         false,
         {},
         {kPlotStateOutside},
         false,
         0,
         {},
         false},
        // L = q = −2147483648/3, and exp(−L·t³) passes the extended range.
        {"subsystems of the kind -2147483648",
         {},
         {{"tabulkaRady", 1, 1, "-2147483648"}},
         false,
         {},
         {kSubsystemSum, kOverflow},
         true,
         1,
         {{"LimRn", 1, 2, "exp(--715827882,6667*t^3)"}},
         false},
        {"element kinds of the kind 2147483647",
         {},
         {{"tabulkaRady", 2, 1, "2147483647"}},
         false,
         {},
         {kNotNumbers},
         false,
         0,
         {},
         false},
        // Λ = 0,5^(2147483647/3)·0,25^(1/3) underflows silently to 0, and the normalising constant
        // 1/(k^(1/n)·Λ) divides by it.
        {"elements of the kind 2147483647",
         {},
         {{"Tab2Intenzity", 2, 1, "2147483647"}},
         false,
         {},
         {kElementSum, kDivision},
         true,
         1,
         {{"LimRn", 2, 0, "Čas t= 1"}},
         false},

        // Reals past the doubles fault where they are stored.
        {"an intensity of 1E400", {}, {{"Tab2Intenzity", 1, 1, "1E400"}}, false, {}, {kOverflow}, true, 0, {}, false},
        {"a^(u-b) past the doubles",
         {},
         {},
         true,
         {{"1E200", "-1", "2"}, {"4", "", "1"}},
         {kOverflow},
         true,
         0,
         {},
         false},
        {"a time of 1E400", {{"cas", "1E400"}}, {}, false, {}, {kOverflow}, true, 0, {}, false},
        {"a range of 1E400", {{"CasKresli", "1E400"}}, {}, false, {}, {kPlotTooLarge}, false, 0, {}, false},
        // exp(−t³) is 0; the normalised time t·k^(1/n)·Λ is too large for 4 decimals.
        {"a time of 1E300",
         {{"cas", "1E300"}},
         {},
         false,
         {},
         {kInvalid},
         true,
         1,
         {{"LimRn", 2, 0, "Čas t= 1E300"}, {"LimRn", 2, 2, "0"}},
         false},
        {"an operation time of 1E400", {{"DobaProvozu", "1E400"}}, {}, false, {}, {kOverflow}, true, 2, {}, false},
        // I(c) = h·S with h = 1E300/999 is too large for 4 decimals.
        {"an operation time of 1E300", {{"DobaProvozu", "1E300"}}, {}, false, {}, {kInvalid}, true, 2, {}, false},
        {"a permitted risk of 1E400",
         {{"PovoleneRiziko", "1E400"}},
         {},
         false,
         {},
         {kOverflow},
         true,
         5,
         {{"FunkceRizika", 1, 0, "1-" + kFormula}, {"KritCas", -1, 0, ""}},
         false},

        // Underflow is silent: with every intensity 1E-300 no factor leaves 0 within any time
        // shown, R is 1 everywhere and the risk 0, and the search ends after its hundred million steps.
        {"every intensity 1E-300",
         {},
         {{"Tab2Intenzity", 1, 1, "1E-300"}, {"Tab2Intenzity", 1, 2, "1E-300"}},
         false,
         {},
         {kNotFound},
         false,
         5,
         {{"MTab", 1, 1, "1E300"},
          {"MTab", 1, 2, "1E300"},
          {"LimRn", 2, 2, "0,3679"},
          {"LimRn", 3, 2, "0"},
          {"MSTab", 0, 1, "10"},
          {"Rn", 2, 2, "1"},
          {"FunkceRizika", 1, 1, "0"}},
         true},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Form6->ClearCurves();
        SystemInputs in;
        in.powerForm = c.powerForm;
        if (!c.intensityRows.isEmpty())
            in.intensityRows = c.intensityRows;
        layOut(in);
        for (const auto& [field, text] : c.fields)
            driver->type(field, text);
        TypeCells(*driver, c.cells);

        ExpectPressOutcome(*driver, "Button5", c.boxes, c.endsInError, kChainGrids, c.gridsShown, c.shown);
        EXPECT_EQ(window->State().IntensitiesReady, !c.chainEnded);
        // The reliability curve is drawn by a chain that got past the reliability step.
        EXPECT_EQ(WindowDriver::points("Series1").size(), c.gridsShown >= 4 ? 100 : 0);
    }
}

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
TEST_F(ParallelSeriesLimits, TheCriticalTimeSearchEndsAfterAHundredMillionSteps)
{
    const struct {
        const char* intensity;
        bool found;
    } cases[] = {{"7,7E-6", true}, {"6,3E-6", false}};  // ln 2 / λ: 90 019 and 110 023
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intensity);
        TearDown();
        SetUp();
        SystemInputs in;
        in.subsystems = "1";
        in.elements = "1";
        in.kindRows = {{"1", "1"}};
        in.intensityRows = {{c.intensity, "1"}};
        layOut(in);

        EXPECT_EQ(PressInTime(*driver, "Button5"), c.found ? QStringList() : QStringList{kNotFound});
        if (!c.found) {
            // ln 2 / λ lies a tenth past the bound, far more than the rounding of the steps moves it.
            EXPECT_EQ(driver->text("KritCas"), "");
        } else {
            const double lambda = Store(StrToFloat(c.intensity));
            const std::optional<double> literal =
                LiteralCriticalTime(0.001L, true, 0.5, 100000000, 0.999 * std::log(2.0) / lambda, [lambda](double tau) {
                    const double factor = Store(1.0L - Exp(-static_cast<long double>(lambda) * tau));
                    return static_cast<long double>(Store(1.0L - Store(1.0L - factor)));
                });
            ASSERT_TRUE(literal.has_value());
            EXPECT_EQ(driver->text("KritCas"), CriticalTimeText(*literal));
        }
        EXPECT_EQ(driver->visible("KritCas"), c.found);
        EXPECT_EQ(WindowDriver::points("Series3").size(), 10);
        EXPECT_FALSE(window->State().IntensitiesReady);
    }
}

// The largest tables, one bound at a time, with λ = 1 everywhere: 1000 subsystem kinds of one
// subsystem of one element in a system of two states, where R(t) = e^(−1000·t) underflows silently
// to 0 at t = 1 and the risk reaches 0,5 at the first step of the search; and one subsystem of one
// element with 101 states, where R(t) = e^−t in every state and the risk reaches 0,5 at τ = ln 2
// (on the grid at 0,694, shown one step later).
TEST_F(ParallelSeriesLimits, TheLargestTablesComputeThroughTheWholeChain)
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

    TearDown();
    SetUp();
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
