// Bounds of a risk over a stretch of times: every value the windows' evaluation computes at a time
// inside lies within them, and a fault happens only where they say one may.
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "numbers/RiskBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <random>
#include <vector>

namespace {

struct Factor {
    double rate;
    double exponent;
};

// The product as the series-parallel window forms it: Store(P·Power(Store(1 - exp(-rate·t)), e)).
double productAt(const std::vector<Factor>& factors, double t)
{
    double product = 1.0;
    for (const Factor& f : factors)
        product = Store(product * Power(Store(1.0L - Exp(-static_cast<long double>(f.rate) * t)), f.exponent));
    return product;
}

ValueBounds productBounds(const std::vector<Factor>& factors, double first, double last)
{
    ValueBounds product = ValueBounds::Exactly(1);
    for (const Factor& f : factors)
        product = RiskBounds::StoredProduct(product,
                                            RiskBounds::Power(RiskBounds::Base(f.rate, first, last), f.exponent));
    return product;
}

// Rates from tiny to large, of both signs, and exponents whole or not, of both signs.
std::string describe(const std::vector<Factor>& factors, double first, double last)
{
    std::string text = "stretch " + std::to_string(first) + " ... " + std::to_string(last) + ", factors";
    char part[64];
    for (const Factor& f : factors) {
        std::snprintf(part, sizeof part, " (%.17g)^%.17g", f.rate, f.exponent);
        text += part;
    }
    return text;
}

std::vector<Factor> randomFactors(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> count(1, 6), decade(-20, 1), pick(0, 9);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Factor> factors(static_cast<size_t>(count(random)));
    for (Factor& f : factors) {
        f.rate = (1 + 9 * unit(random)) * std::pow(10.0, decade(random));
        if (pick(random) == 0)
            f.rate = -f.rate;
        const int kind = pick(random);
        f.exponent = kind < 4 ? double(1 + pick(random)) : kind < 7 ? 0.1 + 3 * unit(random) : kind < 8 ? 0.0 : -double(1 + pick(random) % 3);
    }
    return factors;
}

TEST(RiskBounds, EveryComputedValueInsideAStretchLiesWithinItsBoundsAndFaultsOnlyWhereTheySaySo)
{
    std::mt19937_64 random(2112);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int bounded = 0, faulted = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const std::vector<Factor> factors = randomFactors(random);
        // Stretches of the grid 0.001 ... over 10^5, from a few steps to most of the range.
        const double first = trial % 5 == 0 ? 0.0 : std::floor(unit(random) * 1e6) * 0.001;
        const double last = first + std::pow(10.0, -3 + 8 * unit(random));
        const ValueBounds bounds = productBounds(factors, first, last);
        if (!bounds.mayFault)
            ++bounded;
        for (int i = 0; i <= 64; ++i) {
            const double t = i == 0 ? first : i == 64 ? last : first + (last - first) * unit(random);
            try {
                const double value = productAt(factors, t);
                if (!bounds.mayFault) {
                    ASSERT_GE(value, bounds.low) << "trial " << trial << " t " << t << ", " << describe(factors, first, last);
                    ASSERT_LE(value, bounds.high) << "trial " << trial << " t " << t << ", " << describe(factors, first, last);
                }
            } catch (const EMathError& error) {
                ASSERT_TRUE(bounds.mayFault) << "trial " << trial << " t " << t << " " << error.what() << ", "
                                             << describe(factors, first, last);
                ++faulted;
            }
        }
    }
    EXPECT_GT(bounded, 2000);
    EXPECT_GT(faulted, 100);
}

// Bounds that would let nothing be skipped are of no use: over a short stretch of a smooth risk
// they are hardly wider than what the risk itself moves.
TEST(RiskBounds, AShortStretchIsBoundedClosely)
{
    const std::vector<Factor> factors = {{0.5, 2.0}, {0.01, 0.7}, {-1e-4, 3.0}, {2e-9, 1.0}};
    for (const double first : {0.001, 10.0, 5000.0}) {
        const double last = first + 0.001;
        const ValueBounds bounds = productBounds(factors, first, last);
        ASSERT_FALSE(bounds.mayFault) << first;
        const double move = std::fabs(productAt(factors, last) - productAt(factors, first));
        EXPECT_LT(double(bounds.high - bounds.low), 1.01 * move + 1e-12 * std::fabs(productAt(factors, first))) << first;
    }
}

// The bounds rely on exp of a value not above 0 being at most 1, so that 1 - exp(-x) is never
// negative for a rate that is not.
TEST(RiskBounds, ExpOfATinyNegativeValueIsNotAboveOne)
{
    for (long double x = 1e-4940L; x < 1e-2L; x *= 1.37L) {
        ASSERT_LE(std::exp(-x), 1.0L) << double(x);
        ASSERT_GE(Store(1.0L - std::exp(-x)), 0.0) << double(x);
    }
}

}  // namespace
