// What a complete computation shows: the grids of both limit cases, the sojourn times, the risk,
// the critical time and the three curves.
#include "SeriesParallelFixture.h"
#include "support/ExactValues.h"

#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "numbers/Trapezoid.h"

#include <QHeaderView>

#include <cmath>

namespace {

// One row kind of 3 rows of 2 elements of one kind, λ(1) = 0,3 and λ(2) = 0,5, at t = 1 typed
// as "1,0": Λ(1) = 0,6 and Λ(2) = 1.
System textbookSystem()
{
    System system;
    system.parameters.time = "1,0";
    return system;
}

// Two row kinds whose mean intensity of state 1 is the same: the second becomes the reference.
System twoEqualKinds()
{
    System system;
    system.parameters.kinds = "2";
    system.rowKinds = {{"2", "1"}, {"1", "1"}};
    system.intensities = {{"0,3", "0,5", "2"}, {"0,3", "0,25", "2"}};
    return system;
}

double valueOf(const QString& text) { return double(StrToFloat(text)); }

TEST_F(SeriesParallelTest, OneRowKindShowsItsFormulaInEveryGrid)
{
    EXPECT_EQ(compute(textbookSystem()), QStringList());

    EXPECT_TRUE(driver->visible("Rn") && driver->visible("Label4"));
    EXPECT_EQ(driver->rowCount("Rn"), 4);
    EXPECT_EQ(driver->row("Rn", 0), (QStringList{"Stav", "Čas t", "Čas t= 1,0"}));
    EXPECT_EQ(driver->row("Rn", 1), (QStringList{"0", "1", "1"}));
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "1-{[1-exp(-0,6*t)]^3}", "0,9082"}));
    EXPECT_EQ(driver->row("Rn", 3), (QStringList{"2", "1-{[1-exp(-1*t)]^3}", "0,7474"}));

    // The large case: every ratio is 1; T = t·l·λ̄(s); state 0 shows the time as typed.
    EXPECT_TRUE(driver->visible("LimRn") && driver->visible("Label5"));
    EXPECT_EQ(driver->row("LimRn", 0), (QStringList{"Stav", "Čas t", "Čas t= 1,0", "T"}));
    EXPECT_EQ(driver->row("LimRn", 1), (QStringList{"0", "1", "1", "1,0"}));
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "1-(1-exp(-1*t))^3", "0,7474", "0,6"}));
    EXPECT_EQ(driver->row("LimRn", 3), (QStringList{"2", "1-(1-exp(-1*t))^3", "0,7474", "1"}));

    // 1/λ(1) - 1/λ(2) and, in the best state, 1/λ(2).
    EXPECT_TRUE(driver->visible("MTab") && driver->visible("Label15"));
    EXPECT_EQ(driver->columnCount("MTab"), 3);
    EXPECT_EQ(driver->row("MTab", 0), (QStringList{"", "stav 1", "stav 2"}));
    EXPECT_EQ(driver->row("MTab", 1), (QStringList{"1. řada a 1.druh prvku", "1,3333", "2"}));

    // Over [0, 10]: I(1) ≈ 3,0432 and I(2) ≈ 1,8332 (the integrals of 3e^(-Λt) - 3e^(-2Λt) + e^(-3Λt)).
    EXPECT_TRUE(driver->visible("MSTab") && driver->visible("Label17"));
    EXPECT_EQ(driver->columnCount("MSTab"), 3);
    EXPECT_EQ(driver->row("MSTab", 0), (QStringList{"1.stav", "2.stav", ""}));
    EXPECT_NEAR(valueOf(driver->cell("MSTab", 0, 1)), 3.0432 - 1.8332, 2e-4);
    EXPECT_NEAR(valueOf(driver->cell("MSTab", 1, 1)), 1.8332, 2e-4);
    EXPECT_EQ(driver->cell("MSTab", 2, 1), "");

    EXPECT_TRUE(driver->visible("FunkceRizika") && driver->visible("Label19"));
    EXPECT_EQ(driver->row("FunkceRizika", 0), (QStringList{"pro čas t", "[1-exp(-0,6*t)]^3"}));
    EXPECT_EQ(driver->row("FunkceRizika", 1), (QStringList{"pro čas t= 1,0", "0,0918"}));
    // (1 - e^(-0,6τ))^3 reaches 0,5 at τ = 2,63071: first on the grid at 2,631, shown one step on.
    EXPECT_TRUE(driver->visible("KritCas") && driver->visible("Label18"));
    EXPECT_EQ(driver->text("KritCas"), "2,632");
    EXPECT_FALSE(window->State().IntensitiesReady);
}

TEST_F(SeriesParallelTest, OneRowKindInTheSmallCaseHasTheDominantFractionOne)
{
    System system = textbookSystem();
    system.smallSeries = true;
    EXPECT_EQ(compute(system), QStringList());
    // T = (t - ln(k)/(l·λ̄)) · l·λ̄: the value is the same in every state, only T differs.
    EXPECT_EQ(driver->row("LimRn", 0), (QStringList{"Stav", "Čas t", "Čas t= 1,0", "T"}));
    EXPECT_EQ(driver->row("LimRn", 1), (QStringList{"0", "1", "1", "1,0"}));
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "1-exp(-1*exp(-t))", "0,3078", "-0,4986"}));
    EXPECT_EQ(driver->row("LimRn", 3), (QStringList{"2", "1-exp(-1*exp(-t))", "0,3078", "-0,0986"}));
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "1-{[1-exp(-0,6*t)]^3}", "0,9082"}));
}

TEST_F(SeriesParallelTest, TwoKindsWithEqualStateOneIntensityUseTheLastAsReference)
{
    const struct {
        bool smallSeries;
        QStringList stateOne, stateTwo;
    } cases[] = {
        // Ratios to the second kind: 0,5/0,25 = 2 in state 2; T = t·l·λ̄ of the second kind.
        {false,
         {"1", "1-(1-exp(-1*t))^2(1-exp(-1*t))^1", "0,7474", "0,6"},
         {"2", "1-(1-exp(-2*t))^2(1-exp(-1*t))^1", "0,5274", "0,5"}},
        // Both kinds count towards the dominant fraction: 2/3 + 1/3.
        {true,
         {"1", "1-exp(-1*exp(-t))", "0,3078", "-0,4986"},
         {"2", "1-exp(-1*exp(-t))", "0,3078", "-0,5986"}},
    };
    for (const auto& c : cases) {
        SetUp();
        System system = twoEqualKinds();
        system.smallSeries = c.smallSeries;
        EXPECT_EQ(compute(system), QStringList());
        EXPECT_EQ(driver->row("LimRn", 2), c.stateOne);
        EXPECT_EQ(driver->row("LimRn", 3), c.stateTwo);
        // The exponent of a kind is its number of rows, written as the product gives it.
        EXPECT_EQ(driver->cell("Rn", 1, 2), "1-{[1-exp(-0,6*t)]^2[1-exp(-0,6*t)]^1}");
        EXPECT_EQ(driver->cell("Rn", 1, 3), "1-{[1-exp(-1*t)]^2[1-exp(-0,5*t)]^1}");
        EXPECT_EQ(driver->cell("FunkceRizika", 1, 0), "[1-exp(-0,6*t)]^2[1-exp(-0,6*t)]^1");
        EXPECT_EQ(driver->cell("MTab", 0, 2), "2. řada a 1.druh prvku");
    }
}

TEST_F(SeriesParallelTest, AKindThatDiffersInTheLastBitsIsNotDominant)
{
    System system = twoEqualKinds();
    system.smallSeries = true;
    system.intensities = {{"0,3", "0,5", "2"}, {"0,30000000000000004", "0,25", "2"}};
    EXPECT_EQ(compute(system), QStringList());
    // The first kind alone is the smallest: c = 2/3.
    EXPECT_EQ(driver->cell("LimRn", 1, 2), "1-exp(-0,6667*exp(-t))");
    EXPECT_EQ(driver->cell("LimRn", 3, 3), "-0,0986");
}

TEST_F(SeriesParallelTest, PowerFormIntensitiesAreAToTheStateMinusB)
{
    // λ(s) = 3^(s-3): 1/9 and 1/3. A second element kind (5^(s-1)) with no elements adds nothing.
    System system;
    system.rowKinds = {{"3", "2"}};
    system.powerForm = true;
    system.intensities = {{"3", "3", "2"}, {"5", "1", "0"}};
    EXPECT_EQ(compute(system), QStringList());
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "1-{[1-exp(-0,22*t)]^3}", "0,9921"}));
    EXPECT_EQ(driver->row("Rn", 3), (QStringList{"2", "1-{[1-exp(-0,67*t)]^3}", "0,8848"}));
    EXPECT_EQ(driver->row("MTab", 1), (QStringList{"1. řada a 1.druh prvku", "6", "3"}));
    EXPECT_EQ(driver->row("MTab", 2), (QStringList{"1. řada a 2.druh prvku", "0,8", "0,2"}));
}

TEST_F(SeriesParallelTest, OneStateShowsOnlyStateZeroUntilTheStateToPlotIsReadAsAWholeNumber)
{
    System system;
    system.parameters.states = "1";
    system.intensities = {{"2"}};
    system.smallSeries = true;
    system.plotState = "0,5";  // the only kind of state below 1 that passes the test
    EXPECT_EQ(compute(system), QStringList{"'0,5' is not a valid integer value."});
    EXPECT_EQ(driver->rowCount("LimRn"), 2);
    EXPECT_EQ(driver->row("LimRn", 0), (QStringList{"Stav", "Čas t", "Čas t= 1", ""}));
    EXPECT_EQ(driver->row("LimRn", 1), (QStringList{"0", "1", "1", "1"}));
    EXPECT_EQ(driver->columnCount("MTab"), 1);
    EXPECT_EQ(driver->row("MTab", 1), QStringList{"1. řada a 1.druh prvku"});
    EXPECT_EQ(driver->columnCount("MSTab"), 1);
    EXPECT_EQ(driver->row("MSTab", 0), QStringList{""});
    EXPECT_EQ(driver->rowCount("Rn"), 2);
    EXPECT_EQ(driver->row("Rn", 1), (QStringList{"0", "1", "1"}));
    EXPECT_TRUE(window->State().IntensitiesReady);
}

TEST_F(SeriesParallelTest, TheCriticalTimeIsOneStepPastTheFirstGridTimeReachingTheRisk)
{
    // (1 - e^(-0,6τ))^3 passes 0,0027 between τ = 0,249 and τ = 0,25.
    const auto risk = [](double tau) { return std::pow(1 - std::exp(-0.6 * tau), 3); };
    ASSERT_LT(risk(0.249), 0.0027);
    ASSERT_GT(risk(0.25), 0.0027);
    System system = textbookSystem();
    system.parameters.risk = "0,0027";
    EXPECT_EQ(compute(system), QStringList());
    EXPECT_EQ(driver->text("KritCas"), "0,251");

    // A permitted risk of 0 typed after the layout is reached by r(0) = 0 at once.
    ASSERT_EQ(driver->press("Button3"), QStringList());
    driver->type("PovoleneRiziko", "0");
    EXPECT_EQ(driver->press("Button5"), QStringList());
    EXPECT_EQ(driver->text("KritCas"), "0,001");
}

TEST_F(SeriesParallelTest, ARangeOfOneDrawsAHundredPointsPerCurveAndTenOfTheRisk)
{
    System system = textbookSystem();
    system.plotState = "2";
    system.parameters.critical = "1";
    EXPECT_EQ(compute(system), QStringList());
    EXPECT_TRUE(Form6->isVisible());
    const QList<QPointF> reliability = WindowDriver::points("Series1");
    const QList<QPointF> limit = WindowDriver::points("Series2");
    const QList<QPointF> risk = WindowDriver::points("Series3");
    ASSERT_EQ(reliability.size(), 100);
    ASSERT_EQ(limit.size(), 100);
    ASSERT_EQ(risk.size(), 10);
    for (int j = 0; j < 100; ++j) {
        const double x = RoundTo(j / 100.0L, -2);
        EXPECT_EQ(reliability[j].x(), x);
        EXPECT_EQ(limit[j].x(), x);
        // State 2 (Λ = 1) and its limit (ratio 1) coincide here; both rounded to 4 decimals.
        EXPECT_NEAR(reliability[j].y(), 1 - std::pow(1 - std::exp(-x), 3), 0.5e-4 + 1e-12) << x;
        EXPECT_EQ(reliability[j].y(), RoundTo(reliability[j].y(), -4));
        EXPECT_EQ(limit[j].y(), reliability[j].y());
    }
    EXPECT_EQ(reliability[50].y(), FourDecimals(9391));
    for (int j = 0; j < 10; ++j) {
        const double x = RoundTo(j / 10.0L, -2);
        EXPECT_EQ(risk[j].x(), x);
        // The risk of the critical state 1, to 2 decimals.
        EXPECT_NEAR(risk[j].y(), std::pow(1 - std::exp(-0.6 * x), 3), 0.005 + 1e-12) << x;
        EXPECT_EQ(risk[j].y(), RoundTo(risk[j].y(), -2));
    }
    EXPECT_EQ(risk[9].y(), TwoDecimals(7));

    // The small case plots its limit unrounded.
    SetUp();
    system.smallSeries = true;
    EXPECT_EQ(compute(system), QStringList());
    const QList<QPointF> smallLimit = WindowDriver::points("Series2");
    ASSERT_EQ(smallLimit.size(), 100);
    for (int j = 0; j < 100; j += 7)
        EXPECT_NEAR(smallLimit[j].y(), 1 - std::exp(-std::exp(-smallLimit[j].x())), 1e-15);
    EXPECT_NE(smallLimit[1].y(), RoundTo(smallLimit[1].y(), -4));
}

TEST_F(SeriesParallelTest, SystemSojournTimesEqualTheLiteralLoopOverSpolFce)
{
    System system = twoEqualKinds();
    system.parameters.states = "4";
    system.parameters.operation = "7,3";
    system.powerForm = true;
    system.intensities = {{"1,7", "4", "2"}, {"2,3", "3,5", "2"}};
    ASSERT_EQ(compute(system), QStringList());
    const std::vector<double> mstab(window->State().SystemSojournTimes.begin(), window->State().SystemSojournTimes.end());

    // The loop as written: per state, SpolFce at every node in the rule's order.
    const int z = 3;
    const double D = Store(StrToFloat("7,3"));
    const double h = Store(Divide(D, 999));
    std::vector<double> nodes(1000);
    for (int j = 1; j < 1000; ++j)
        nodes[j] = Store(nodes[j - 1] + static_cast<long double>(h));
    nodes[999] = D;
    std::vector<double> integral(z + 2, 0.0);
    for (int s = 1; s <= z; ++s) {
        double sum = 0;
        for (int j = 1; j < 999; ++j) {
            window->SpolFce(nodes[j]);
            sum = Store(sum + static_cast<long double>(window->State().StateReliability[s]));
        }
        window->SpolFce(nodes[0]);
        sum = Store(sum + 0.5L * window->State().StateReliability[s]);
        window->SpolFce(nodes[999]);
        sum = Store(sum + 0.5L * window->State().StateReliability[s]);
        integral[s] = RoundTo(static_cast<long double>(h) * sum, -4);
    }
    for (int s = 1; s <= z; ++s) {
        const double expected = Store(static_cast<long double>(integral[s]) - integral[s + 1]);
        EXPECT_EQ(mstab[s], expected) << s;
        EXPECT_EQ(driver->cell("MSTab", s - 1, 1), FloatToStr(RoundTo(expected, -4))) << s;
        EXPECT_GT(expected, 0);
    }
}

TEST_F(SeriesParallelTest, PowerFormTakesAAndBAsTheDoublesTheWindowKeeps)
{
    // The grids show these intensities rounded, so the intensities themselves are compared: a
    // held extended gives another last bit of 1,0731^-40 than a kept as a double.
    System system;
    system.parameters.states = "41";
    system.parameters.elements = "3";
    system.rowKinds = {{"3", "2"}};
    system.powerForm = true;
    system.intensities = {{"1,0731", "41", "2"}, {"1,1117", "41", "1"}};
    EXPECT_EQ(compute(system), QStringList());
    const long double typed = StrToFloat("1,0731");
    const double kept = Store(Power(Store(typed), -40.0));
    ASSERT_NE(kept, Store(Power(typed, -40.0)));  // the case tells the two apart
    EXPECT_EQ(window->State().Intensities[1][1], kept);
    EXPECT_EQ(driver->cell("MTab", 1, 1), "1,1452");
}

TEST_F(SeriesParallelTest, GridsWrittenByAPressFitTheirColumnsToTheirTexts)
{
    // Six row kinds make a reliability formula longer than any column may grow.
    System system;
    system.parameters.rows = "6";
    system.parameters.kinds = "6";
    system.rowKinds = {{"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}};
    system.intensities = {{"0,3", "0,5", "2"}, {"0,31", "0,5", "2"}, {"0,32", "0,5", "2"},
                          {"0,33", "0,5", "2"}, {"0,34", "0,5", "2"}, {"0,35", "0,5", "2"}};
    EXPECT_EQ(compute(system), QStringList());
    for (StringGrid* grid : {window->tabulkaRady, window->Tab2Intenzity, window->Rn, window->LimRn, window->MTab,
                             window->FunkceRizika})
        for (int column = 0; column < grid->colCount(); ++column) {
            EXPECT_GE(grid->columnWidth(column), 70) << grid->objectName().toStdString() << " " << column;
            EXPECT_LE(grid->columnWidth(column), 420) << grid->objectName().toStdString() << " " << column;
        }
    EXPECT_EQ(window->Rn->columnWidth(1), 420);
    EXPECT_GT(window->Tab2Intenzity->columnWidth(0), window->Tab2Intenzity->columnWidth(1));
    // The system sojourn times keep the width the grid was made with; the last column also takes
    // whatever room the grid has beyond its columns.
    const int last = window->MSTab->colCount() - 1;
    for (int column = 0; column < last; ++column)
        EXPECT_EQ(window->MSTab->columnWidth(column), window->MSTab->horizontalHeader()->defaultSectionSize());
    EXPECT_GE(window->MSTab->columnWidth(last), window->MSTab->horizontalHeader()->defaultSectionSize());
}

}  // namespace
