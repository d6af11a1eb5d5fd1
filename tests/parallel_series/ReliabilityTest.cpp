// The reliability function: its formula text and value per state in Rn, the intensities of the
// two table forms, and the reliability curve.
#include "ParallelSeriesFixture.h"
#include "support/ExactValues.h"

#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "parallel_series/TForm5.h"

#include <cmath>

namespace {

// One factor of the product: the count of equal subsystems is its outer exponent, and each pair
// gives one inner factor.
struct Kind {
    double subsystems;
    QList<std::pair<double, double>> elements;  // (intensity, count)
};

// R(t) = prod_i [1 - prod_j (1 - exp(-lambda_ij t))^(n_ij)]^(k_i), straight from the formula.
double Reliability(const QList<Kind>& kinds, double t)
{
    // Starts at 1 because the kinds multiply. For {2, {{0.3, 3}, {0.7, 1}}} and {3, {{0.2, 4}}}
    // each kind gives one bracket, raised to 2 and to 3.
    long double r = 1;
    for (const Kind& kind : kinds) {
        long double p = 1;
        for (const auto& [lambda, count] : kind.elements)
            p *= std::pow(1 - std::exp(-(long double)lambda * t), (long double)count);
        r *= std::pow(1 - p, (long double)kind.subsystems);
    }
    return double(r);
}

TEST_F(ParallelSeriesWindow, ReliabilityGridShowsTheFormulaAndTheValueOfEveryState)
{
    SystemInputs in;
    in.states = "3";
    // The trailing zero is deliberate: the heading repeats the text as typed, while the values are
    // computed from 2.5.
    in.time = "2,50";
    in.intensityRows = {{"0,5", "0,123", "2"}, {"0,25", "1,2", "1"}};
    ASSERT_EQ(run(in), QStringList());
    EXPECT_TRUE(driver->visible("Rn"));
    EXPECT_TRUE(driver->visible("Label4"));
    // A heading and the states 0, 1 and 2. State 0 is reached at every time, so its row is the
    // constant 1.
    EXPECT_EQ(driver->rowCount("Rn"), 4);
    EXPECT_EQ(driver->row("Rn", 0), (QStringList{"Stav", "Čas t", "Čas t= 2,50"}));
    EXPECT_EQ(driver->row("Rn", 1), (QStringList{"0", "1", "1"}));
    const QList<Kind> state1 = {{3, {{0.5, 2}, {0.25, 1}}}};
    const QList<Kind> state2 = {{3, {{0.123, 2}, {1.2, 1}}}};
    EXPECT_EQ(driver->row("Rn", 2),
              (QStringList{"1", "[1-(1-exp(-0,5*t))^2(1-exp(-0,25*t))^1]^3", Shown(Reliability(state1, 2.5))}));
    // Intensities are written to 2 decimals; the value uses all their digits.
    EXPECT_EQ(driver->row("Rn", 3),
              (QStringList{"2", "[1-(1-exp(-0,12*t))^2(1-exp(-1,2*t))^1]^3", Shown(Reliability(state2, 2.5))}));
    // Guards the check above: if 0,12 and 0,123 gave the same four decimals, a value computed from
    // the shortened text would pass unnoticed.
    EXPECT_NE(Shown(Reliability(state2, 2.5)), Shown(Reliability({{3, {{0.12, 2}, {1.2, 1}}}}, 2.5)));
}

TEST_F(ParallelSeriesWindow, ReliabilityOfSeveralKindsMultipliesTheirFactorsInOrder)
{
    SystemInputs in;
    in.subsystems = "5";
    in.elements = "4";
    in.kinds = "2";
    in.kindRows = {{"2", "2"}, {"3", "1"}};
    // The rows run through the kinds in order. Kind 1 announced two element kinds and takes the
    // first two rows, kind 2 takes the third, and each kind's counts add up to 4 elements.
    in.intensityRows = {{"0,3", "3"}, {"0,7", "1"}, {"0,2", "4"}};
    in.time = "1,7";
    ASSERT_EQ(run(in), QStringList());
    const QList<Kind> kinds = {{2, {{0.3, 3}, {0.7, 1}}}, {3, {{0.2, 4}}}};
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "[1-(1-exp(-0,3*t))^3(1-exp(-0,7*t))^1]^2[1-(1-exp(-0,2*t))^4]^3",
                                                 Shown(Reliability(kinds, 1.7))}));
}

TEST_F(ParallelSeriesWindow, PowerFormGivesEachStateTheIntensityAToTheStateMinusB)
{
    SystemInputs in;
    in.states = "3";
    in.powerForm = true;
    in.intensityRows = {{"4", "", "2"}, {"2", "2", "1"}};  // b = 3 as laid out, and b = 2
    ASSERT_EQ(run(in), QStringList());
    // 4^(1-3) = 0,0625 and 4^(2-3) = 0,25; 2^(1-2) = 0,5 and 2^(2-2) = 1.
    EXPECT_EQ(driver->cell("Rn", 1, 2), "[1-(1-exp(-0,06*t))^2(1-exp(-0,5*t))^1]^3");
    EXPECT_EQ(driver->cell("Rn", 1, 3), "[1-(1-exp(-0,25*t))^2(1-exp(-1*t))^1]^3");
    // Computed from 0.0625, not from the 0,06 in the formula text.
    EXPECT_EQ(driver->cell("Rn", 2, 2), Shown(Reliability({{3, {{0.0625, 2}, {0.5, 1}}}}, 1)));
    // The inverses are 16 in state 1 and 4 in state 2, so state 1 lasts 16 - 4 = 12 and the last
    // state keeps its 4.
    EXPECT_EQ(driver->row("MTab", 1), (QStringList{"1. řada a 1.druh prvku", "12", "4"}));
}

TEST_F(ParallelSeriesWindow, CurvesHoldThePointsBelowTheRange)
{
    // Points start at 0 and stop before the range. For 2,555 the fine curve ends at 2,55, which
    // makes 256 points, and the risk curve at 2,5, which makes 26.
    const struct {
        const char* range;
        int finePoints;
        int riskPoints;
    } cases[] = {{"1", 100, 10}, {"0,3", 30, 3}, {"2,555", 256, 26}};
    for (const auto& c : cases) {
        SystemInputs in;
        in.range = c.range;
        in.critical = "1";
        ASSERT_EQ(run(in), QStringList()) << c.range;
        const QList<QPointF> reliability = WindowDriver::points("Series1");
        const QList<QPointF> limit = WindowDriver::points("Series2");
        const QList<QPointF> risk = WindowDriver::points("Series3");
        ASSERT_EQ(reliability.size(), c.finePoints) << c.range;
        ASSERT_EQ(limit.size(), c.finePoints) << c.range;
        ASSERT_EQ(risk.size(), c.riskPoints) << c.range;
        const QList<Kind> system = {{3, {{0.5, 2}, {0.25, 1}}}};
        // Every seventh point is enough for the fine curve. Its values are rounded to 4 decimals
        // and those of the risk curve to 2, so they are compared as text.
        for (int i = 0; i < reliability.size(); i += 7) {
            const double x = reliability[i].x();
            EXPECT_EQ(x, SteppedRoundedTime(i, 0.01L));
            EXPECT_EQ(FloatToStr(reliability[i].y()), Shown(Reliability(system, x))) << x;
        }
        for (int i = 0; i < risk.size(); ++i) {
            EXPECT_EQ(risk[i].x(), SteppedRoundedTime(i, 0.1L));
            EXPECT_EQ(FloatToStr(risk[i].y()), Shown(1 - Reliability(system, risk[i].x()), 2)) << risk[i].x();
        }
        // At time 0 every 1 - exp(0) is 0, so the reliability is exactly 1 and the risk exactly 0.
        EXPECT_EQ(reliability.front().y(), 1.0);
        EXPECT_EQ(risk.front().y(), 0.0);
        EXPECT_TRUE(Form6->isVisible());
    }
}

}  // namespace
