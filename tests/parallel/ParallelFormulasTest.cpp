// The parallel formulas on the worked example (3 elements: 2 of kind 1 with lambda = (0,1; 0,2),
// 1 of kind 2 with lambda = (0,05; 0,3); t = 2) and on the cases where their choices matter.
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "parallel/ParallelFormulas.h"
#include "support/ExactValues.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ParallelFormulas;

const RealMatrix kIntensities{{}, {0, 0.1, 0.2}, {0, 0.05, 0.3}};
const RealArray kFractions{0, Fraction(2, 3), Fraction(1, 3)};

TEST(ParallelFormulas, WorkedExampleLimitFunction)
{
    EXPECT_EQ(DominantKind(kIntensities, 2), 2);
    const double q = DominantFraction(kIntensities, kFractions, 2, 2);
    EXPECT_EQ(q, Stored(1.0L / 3));
    EXPECT_EQ(LimitFormula(q), "1-exp(-0,333333333333333exp(-t))");
    EXPECT_EQ(LimitReliability(q, 2), FourDecimals(441));
    // State 1: a_n = 1/0,05 = 20, b_n = ln 3/0,05; state 2 from the same kind with 0,3.
    EXPECT_EQ(LimitScale(0.05), Stored(1.0L / 0.05));
    EXPECT_EQ(NormalisedTime(2, LimitShift(3, 0.05), LimitScale(0.05)), FourDecimals(-9986));
    EXPECT_EQ(NormalisedTime(2, LimitShift(3, 0.3), LimitScale(0.3)), FourDecimals(-4986));
    EXPECT_EQ(LimitCurveValue(q, 0), 0.28);
}

TEST(ParallelFormulas, DominantKindIsTheLastOfTheSmallestAndSharersAddTheirFractions)
{
    const struct {
        RealMatrix intensities;
        RealArray fractions;
        int kinds;
        int dominant;
        double fraction;
    } cases[] = {
        {{{}, {0, 0.1}, {0, 0.1}}, {0, 0.75, 0.25}, 2, 2, 1.0},
        {{{}, {0, 0.1}, {0, 0.4}, {0, 0.1}}, {0, 0.5, 0.25, 0.25}, 3, 3, 0.75},
        {{{}, {0, 0.3}, {0, 0.2}, {0, 0.25}}, {0, 0.5, 0.25, 0.25}, 3, 2, 0.25},
        {{{}, {0, 0.2}}, {0, 1}, 1, 1, 1.0},
        // Equal only up to rounding: not shared.
        {{{}, {0, Store(Power(1.0001L, -2000.0))}, {0, Store(Power(1.00020001L, -1000.0))}}, {0, 0.5, 0.5}, 2, 1, 0.5},
    };
    for (const auto& c : cases) {
        const int dominant = DominantKind(c.intensities, c.kinds);
        EXPECT_EQ(dominant, c.dominant) << c.kinds;
        EXPECT_EQ(DominantFraction(c.intensities, c.fractions, c.kinds, dominant), c.fraction) << c.kinds;
    }
}

TEST(ParallelFormulas, PowerIntensitiesAndFractions)
{
    EXPECT_EQ(PowerIntensity(2, 3, 1), 0.25);
    EXPECT_EQ(PowerIntensity(2, 3, 2), 0.5);
    EXPECT_EQ(PowerIntensity(4, 3, 2), 0.25);
    EXPECT_EQ(Fraction(2, 3), Stored(2.0L / 3));
    EXPECT_THROW(Fraction(1, 0), EMathError);
}

TEST(ParallelFormulas, FormulaTextsJoinTheKindsInOrder)
{
    const QStringList exponents = ExponentTexts(kFractions, 2, 3);
    EXPECT_EQ(exponents, (QStringList{"", "2", "1"}));
    EXPECT_EQ(ReliabilityFormula(KindFactorsText(kIntensities, 1, exponents)),
              "1-{[1-exp(-0,1*t)]^2[1-exp(-0,05*t)]^1}");
    // lambda is shown to 4 decimals, the exponent unrounded.
    const RealMatrix fine{{}, {0, 0.123456}};
    EXPECT_EQ(KindFactorsText(fine, 1, ExponentTexts({0, 1}, 1, 2.5L)), "[1-exp(-0,1235*t)]^2,5");
}

TEST(ParallelFormulas, CurvesRoundTheReliabilityToFourDecimalsFirstAndTheRiskOnlyToTwo)
{
    // One element with lambda = 2,0028: R(1) = 0,134957, whose 4 decimals 0,135 plot as 0,14, and
    // r(1) = 0,865043, which plots as 0,87 (0,86 had it been rounded to 0,865 first).
    const ParallelStructure system({{}, {0, 2.0028}}, {0, 1}, 1, 2, 1);
    EXPECT_EQ(ReliabilityCurveValue(system, 1, 1), 0.14);
    EXPECT_EQ(RiskCurveValue(system, 1, 1), 0.87);
    EXPECT_EQ(RiskAt(system, 1, 1), 0.865);
    EXPECT_EQ(ReliabilityCurveValue(system, 1, 0), 1);
}

}  // namespace
