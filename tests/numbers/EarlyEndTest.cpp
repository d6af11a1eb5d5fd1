// A product may end once its magnitude is down to EarlyEnd::kNegligible: every value within it
// must show what 0 shows, itself and 1 minus it, at 4 decimals and at 2.
#include "numbers/EarlyEnd.h"
#include "numbers/NumberRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TEST(EarlyEnd, ANegligibleProductShowsWhatZeroShows)
{
    const long double edge = EarlyEnd::kNegligible;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> within(-static_cast<double>(edge), static_cast<double>(edge));
    for (int i = 0; i < 100000; ++i) {
        // The edges themselves, then values between them, as extended and as stored products.
        const long double p = i == 0 ? edge : i == 1 ? -edge : within(random);
        for (const int digit : {-4, -2}) {
            ASSERT_EQ(RoundTo(p, digit), 0.0) << double(p);
            ASSERT_FALSE(std::signbit(RoundTo(p, digit))) << double(p);
            ASSERT_EQ(RoundTo(1.0L - p, digit), 1.0) << double(p);
            ASSERT_EQ(RoundTo(Store(1.0L - Store(p)), digit), 1.0) << double(p);
        }
    }
}

TEST(EarlyEnd, SafeFactorsAreThoseInZeroToOneThatCannotFault)
{
    EXPECT_TRUE(EarlyEnd::SafeRate(0));
    EXPECT_TRUE(EarlyEnd::SafeRate(1e300));
    EXPECT_FALSE(EarlyEnd::SafeRate(-1e-300));
    EXPECT_FALSE(EarlyEnd::SafeRate(NAN));
    EXPECT_FALSE(EarlyEnd::SafeRate(INFINITY));
    EXPECT_TRUE(EarlyEnd::SafeExponent(0));
    EXPECT_TRUE(EarlyEnd::SafeExponent(1e15));
    EXPECT_FALSE(EarlyEnd::SafeExponent(-1));
    EXPECT_FALSE(EarlyEnd::SafeExponent(NAN));
    // The worst a safe factor can do: the smallest base raised to the largest exponent.
    EXPECT_EQ(Power(5e-324, 1e15), 0.0L);
    EXPECT_EQ(Power(5e-324, 1e15 - 0.5), 0.0L);
    EXPECT_EQ(Power(1.0, 1e15 - 0.5), 1.0L);
}

}  // namespace
