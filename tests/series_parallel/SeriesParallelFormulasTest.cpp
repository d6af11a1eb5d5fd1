// The series-parallel formulas on the worked example: 3 rows of 2 elements, λ(1) = 0,3 and
// λ(2) = 0,5, so Λ(1) = 0,6 and Λ(2) = 1; and on two row kinds of equal intensity out of state 1.
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "series_parallel/KindProduct.h"
#include "series_parallel/SeriesParallelFormulas.h"
#include "support/ExactValues.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace SeriesParallelFormulas;

const RealMatrix kRowIntensities{{}, {0, 0.6, 1.0}};
const RealArray kOneKind{0, 1.0};

TEST(SeriesParallelFormulas, WorkedExampleValuesAndTexts)
{
    EXPECT_EQ(Fraction(3, 3), 1.0);
    EXPECT_EQ(Fraction(2, 3), Store(2.0L / 3));
    EXPECT_EQ(ExponentText(3, 1.0), "3");
    EXPECT_EQ(ExponentText(3, Fraction(2, 3)), "2");
    EXPECT_EQ(ReliabilityText(kRowIntensities, kOneKind, 3, 1, 1), "1-{[1-exp(-0,6*t)]^3}");
    EXPECT_EQ(RiskText(kRowIntensities, kOneKind, 3, 1, 2), "[1-exp(-1*t)]^3");
    const KindProduct product(kRowIntensities, 1, 2, KindExponents(3, kOneKind, 1));
    EXPECT_EQ(product.ShownReliability(1, 1), FourDecimals(9082));
    EXPECT_EQ(product.ShownReliability(2, 1), FourDecimals(7474));
    // T = t / a(s) with a(s) = 1/(l·λ̄(s)).
    EXPECT_EQ(NormalisedTime(1, 0, NormalisingConstant(2, 0.3)), FourDecimals(6000));
    EXPECT_EQ(NormalisedTime(1, 0, NormalisingConstant(2, 0.5)), FourDecimals(10000));
    // The small case shifts it by b(s) = ln k/(l·λ̄(s)).
    EXPECT_EQ(NormalisedTime(1, NormalisingShift(3, 2, 0.3), NormalisingConstant(2, 0.3)), FourDecimals(-4986));
    EXPECT_EQ(NormalisedTime(1, NormalisingShift(3, 2, 0.5), NormalisingConstant(2, 0.5)), FourDecimals(-986));
}

TEST(SeriesParallelFormulas, PowerFormIsAToTheStateMinusB)
{
    const struct {
        double a, b;
        int state;
        double expected;
    } cases[] = {
        {3, 3, 1, Stored(1.0L / 9)}, {3, 3, 2, Stored(1.0L / 3)}, {5, 1, 2, 5},
        {2, 0.5, 1, Stored(std::exp(0.5L * std::log(2.0L)))}, {4, -1, 1, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PowerIntensity(c.a, c.b, c.state), c.expected) << c.a << "^(" << c.state << "-" << c.b << ")";

    // The power is taken of a as the window keeps it: an a held extended ends in another last bit.
    const long double typed = StrToFloat("1,0731");
    ASSERT_NE(Store(Power(Store(typed), -40.0)), Store(Power(typed, -40.0)));
    EXPECT_EQ(PowerIntensity(Store(typed), 41, 1), Store(Power(Store(typed), -40.0)));
}

TEST(SeriesParallelFormulas, TheReferenceKindIsTheLastOfTheSmallestMeanOutOfStateOne)
{
    const struct {
        RealMatrix mean;
        int kinds;
        int reference;
    } cases[] = {
        {{{}, {0, 0.3}}, 1, 1},
        {{{}, {0, 0.3}, {0, 0.3}}, 2, 2},
        {{{}, {0, 0.2}, {0, 0.3}}, 2, 1},
        {{{}, {0, 0.4}, {0, 0.1}, {0, 0.1}}, 3, 3},
        {{{}, {0, 0.3}, {0, 0.30000000000000004}}, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReferenceKind(c.mean, c.kinds), c.reference) << c.kinds;
}

TEST(SeriesParallelFormulas, LimitOfTwoEqualKinds)
{
    // Kind 1: 2 of 3 rows, λ̄ = 0,3 and 0,5; kind 2: 1 row, λ̄ = 0,3 and 0,25; kind 2 is the reference.
    const RealMatrix mean{{}, {0, 0.3, 0.5}, {0, 0.3, 0.25}};
    const RealArray fractions{0, Fraction(2, 3), Fraction(1, 3)};
    const RealMatrix ratios = IntensityRatios(mean, 2, 2, 3, 2);
    EXPECT_EQ(ratios[1][1], 1.0);
    EXPECT_EQ(ratios[1][2], 2.0);
    EXPECT_EQ(ratios[2][1], 1.0);
    EXPECT_EQ(ratios[2][2], 1.0);
    EXPECT_EQ(LimitText(ratios, fractions, 3, 2, 2), "1-(1-exp(-2*t))^2(1-exp(-1*t))^1");
    const KindProduct limit(ratios, 2, 2, KindExponents(3, fractions, 2));
    EXPECT_EQ(limit.ShownReliability(2, 1), FourDecimals(5274));

    // Both kinds count towards the dominant fraction in the small case; a kind that differs in
    // its last bits does not.
    const double dominant = DominantFraction(mean, fractions, 2, 2);
    EXPECT_EQ(SmallSeriesLimitText(dominant), "1-exp(-1*exp(-t))");
    EXPECT_EQ(SmallSeriesLimitAt(dominant, 1), FourDecimals(3078));
    const RealMatrix apart{{}, {0, 0.3, 0.5}, {0, 0.30000000000000004, 0.25}};
    EXPECT_EQ(SmallSeriesLimitText(DominantFraction(apart, fractions, 2, 1)), "1-exp(-0,6667*exp(-t))");
}

TEST(SeriesParallelFormulas, SmallSeriesCurveIsUnrounded)
{
    for (double t : {0.0, 0.07, 0.5, 3.0})
        EXPECT_NEAR(SmallSeriesCurveValue(1.0, t), 1 - std::exp(-std::exp(-t)), 1e-15) << t;
    EXPECT_NE(SmallSeriesCurveValue(1.0, 0.07), RoundTo(SmallSeriesCurveValue(1.0, 0.07), -4));
}

TEST(SeriesParallelFormulas, AZeroMeanIntensityFaultsInTheNormalisingConstant)
{
    EXPECT_THROW(NormalisingConstant(2, 0.0), EZeroDivide);
    EXPECT_THROW(NormalisingShift(3, 2, 0.0), EZeroDivide);
}

}  // namespace
