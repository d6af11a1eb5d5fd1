// The series formulas and the shared sojourn times on the worked example: N = 10, kinds of
// 6 × (0,1; 0,2) and 4 × (0,05; 0,3), t = 2, permitted risk 0,1.
#include "engine/SojournTimes.h"
#include "numbers/Errors.h"
#include "series/SeriesFormulas.h"
#include "support/ExactValues.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace SeriesFormulas;

// Rows are kinds and columns are states, both counted from 1. Row 0 is empty and must not be
// indexed; column 0 is only a filler.
const RealMatrix kIntensities{{}, {0, 0.1, 0.2}, {0, 0.05, 0.3}};
const RealArray kFractions{0, 0.6, 0.4};

// Multiplies each intensity by its fraction and by N. State 1 gives 0,1 × 0,6 × 10 = 0,6 and 0,05
// × 0,4 × 10 = 0,2, which add up to the 0,8 expected below.
RealMatrix weighted()
{
    RealMatrix result(3, RealArray(3, 0.0));
    for (int kind = 1; kind <= 2; ++kind)
        for (int state = 1; state <= 2; ++state)
            result[kind][state] = WeightedIntensity(kIntensities[kind][state], kFractions[kind], 10);
    return result;
}

TEST(SeriesFormulas, WorkedExampleValues)
{
    EXPECT_EQ(Fraction(6, 10), Stored(6.0L / 10));
    EXPECT_EQ(SystemIntensity(weighted(), 2, 1), FourDecimals(8000));
    EXPECT_EQ(SystemIntensity(weighted(), 2, 2), FourDecimals(24000));
    // Kind 1 leaves state 1 faster, 0,1 against 0,05, and so becomes the reference.
    EXPECT_EQ(ReferenceKind(kIntensities, 2), 1);
    EXPECT_EQ(LimitIntensity(kIntensities, kFractions, 2, 1, 1), FourDecimals(8000));
    // Divided by the reference kind's intensity in the same state: (0,2 × 0,6 + 0,3 × 0,4) / 0,2 =
    // 1,2.
    EXPECT_EQ(LimitIntensity(kIntensities, kFractions, 2, 1, 2), FourDecimals(12000));
    EXPECT_EQ(NormalisedTime(2, NormalisingConstant(10, 0.1)), FourDecimals(20000));
    // The constant is 1 / (10 × 0,2) = 0,5, so time 2 becomes 4.
    EXPECT_EQ(NormalisedTime(2, NormalisingConstant(10, 0.2)), FourDecimals(40000));
    EXPECT_EQ(ReliabilityAt(0.8, 2), FourDecimals(2019));
    EXPECT_EQ(RiskAt(0.8, 2), FourDecimals(7981));
    EXPECT_EQ(CriticalTime(0.8, 0.1), FourDecimals(1317));
    EXPECT_EQ(CurveValue(0.8, 0.1), TwoDecimals(92));
    EXPECT_EQ(ReliabilityText(0.8), "exp(-0,8*t)");
    EXPECT_EQ(RiskText(0.8), "1-exp(-0,8t)");
}

TEST(SeriesFormulas, EqualIntensitiesOutOfStateOneTakeTheLastKind)
{
    const RealMatrix equal{{}, {0, 0.1}, {0, 0.1}, {0, 0.05}};
    EXPECT_EQ(ReferenceKind(equal, 3), 2);
}

TEST(SeriesFormulas, ElementAndSystemSojournTimes)
{
    const RealArray kind2 = kIntensities[2];
    const RealArray element = TimesInStates(MeanTimesInSubsets(kind2, 2), 2);
    // Each mean is stored before the subtraction, and the comparison is exact, so subtracting
    // unstored quotients could differ in the last bits.
    EXPECT_EQ(element[1], Stored(static_cast<long double>(Stored(1.0L / 0.05)) - Stored(1.0L / 0.3)));
    EXPECT_EQ(element[2], Stored(1.0L / 0.3));
    const RealArray system = TimesInStates(RoundedMeanTimesInSubsets({0, 0.8, 2.4}, 2), 2);
    // The system's means are rounded first: 1,25 - 0,4167 = 0,8333, not 0,83333...
    EXPECT_EQ(system[1], Stored(static_cast<long double>(FourDecimals(12500)) - FourDecimals(4167)));
    EXPECT_EQ(system[2], FourDecimals(4167));
}

TEST(SeriesFormulas, FaultsOfTheFormulas)
{
    EXPECT_THROW(Fraction(1, 0), EZeroDivide);
    EXPECT_THROW(Fraction(0, 0), EInvalidOp);
    // Risk 1 asks for the logarithm of 0.
    EXPECT_THROW(CriticalTime(0.8, 1), EMathError);
    EXPECT_THROW(MeanTimesInSubsets({0, 0.0}, 1), EZeroDivide);
}

}  // namespace
