// The product of exponential factors, held by either storage rule, against the loop written out
// here step by step: the same bits with the shortcuts on, and the same fault where one occurs.
#include "engine/FactorProduct.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Storage = FactorProduct::Storage;

struct Factors {
    std::vector<double> rates;
    std::vector<double> exponents;
};

// Every factor evaluated, in order: stored as a double after each factor, or kept extended.
long double literalProduct(const Factors& f, double t, Storage storage)
{
    long double extended = 1.0L;
    double stored = 1.0;
    for (size_t k = 0; k < f.rates.size(); ++k) {
        const double base = Store(1.0L - Exp(-static_cast<long double>(f.rates[k]) * t));
        const long double power = Power(base, f.exponents[k]);
        if (storage == Storage::Extended)
            extended = power * extended;
        else
            stored = Store(stored * power);
    }
    return storage == Storage::Extended ? extended : stored;
}

bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

ExpFactorProduct productOf(const Factors& f, Storage storage)
{
    return ExpFactorProduct(storage, static_cast<int>(f.rates.size()), 1,
                            [&](int, int k) { return f.rates[size_t(k)]; }, f.exponents);
}

// Rates from far below to far past the point where a factor rounds to 1 at the times used, whole
// and non-whole exponents, 0 and large ones.
Factors randomFactors(std::mt19937& random)
{
    std::uniform_int_distribution<int> count(1, 40);
    std::uniform_real_distribution<double> logRate(-12, 4);
    std::uniform_int_distribution<int> shape(0, 4);
    Factors f;
    const int n = count(random);
    for (int k = 0; k < n; ++k) {
        f.rates.push_back(std::pow(10.0, logRate(random)));
        switch (shape(random)) {
        case 0: f.exponents.push_back(0); break;
        case 1: f.exponents.push_back(std::floor(std::pow(10.0, logRate(random) / 2 + 2))); break;
        case 2: f.exponents.push_back(1); break;
        default: f.exponents.push_back(std::pow(10.0, logRate(random) / 3)); break;
        }
    }
    return f;
}

TEST(ExpFactorProduct, EqualsTheLiteralLoopBitForBitUnderBothRules)
{
    std::mt19937 random(22);
    std::uniform_real_distribution<double> logTime(-3, 5);
    for (int system = 0; system < 3000; ++system) {
        const Factors f = randomFactors(random);
        for (const Storage storage : {Storage::EachFactorStored, Storage::Extended}) {
            const ExpFactorProduct product = productOf(f, storage);
            for (int i = 0; i < 8; ++i) {
                // Beside random times, those that put a rate·t right at the point where a base
                // rounds to 1 and where the shortcut takes it as 1 without exp.
                const double t = i == 0   ? 38 / f.rates[0]
                                 : i == 1 ? std::nextafter(38 / f.rates[0], 0.0)
                                 : i == 2 ? 22 / f.rates[0]
                                          : std::pow(10.0, logTime(random));
                const long double expected = literalProduct(f, t, storage);
                EarlyEnd::Allow(true);
                ASSERT_TRUE(sameBits(product.at(0, t), expected)) << system << " t=" << t;
                EarlyEnd::Allow(false);
                ASSERT_TRUE(sameBits(product.at(0, t), expected)) << system << " t=" << t;
                EarlyEnd::Allow(true);
            }
        }
    }
}

TEST(ExpFactorProduct, TheTwoRulesDifferInTheLastBits)
{
    // Three factors whose stored partial products round: held extended, the product keeps what
    // storing after each factor drops.
    const Factors f{{0.3, 0.7, 1.1}, {2.5, 3, 0.5}};
    const double t = 1.7;
    const long double extended = productOf(f, Storage::Extended).at(0, t);
    const long double stored = productOf(f, Storage::EachFactorStored).at(0, t);
    EXPECT_TRUE(sameBits(extended, literalProduct(f, t, Storage::Extended)));
    EXPECT_TRUE(sameBits(stored, literalProduct(f, t, Storage::EachFactorStored)));
    EXPECT_EQ(static_cast<long double>(static_cast<double>(stored)), stored);
    EXPECT_NE(extended, stored);
}

TEST(ExpFactorProduct, FaultsWhereTheLiteralLoopFaults)
{
    // A negative base under a power that is not whole, and a base of 0 under a negative power.
    const Factors invalid{{0.5, -1.0}, {1, 0.5}};
    const Factors zeroDivide{{0.5, 0.0}, {1, -2}};
    for (const Storage storage : {Storage::EachFactorStored, Storage::Extended})
        for (const bool allowed : {true, false}) {
            EarlyEnd::Allow(allowed);
            EXPECT_THROW(literalProduct(invalid, 2, storage), EInvalidOp);
            EXPECT_THROW(productOf(invalid, storage).at(0, 2), EInvalidOp);
            EXPECT_THROW(literalProduct(zeroDivide, 2, storage), EZeroDivide);
            EXPECT_THROW(productOf(zeroDivide, storage).at(0, 2), EZeroDivide);
        }
    EarlyEnd::Allow(true);
}

TEST(ExpFactorProduct, AShownProductEndsOnlyWhereRoundingCannotTell)
{
    // Many small factors: the product falls far below 0,00004 long before its last factor.
    Factors f;
    for (int k = 0; k < 200; ++k) {
        f.rates.push_back(0.01 + k * 1e-4);
        f.exponents.push_back(k % 3 == 0 ? 2 : 1.5);
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<double> time(0, 400);
    for (const Storage storage : {Storage::EachFactorStored, Storage::Extended}) {
        const ExpFactorProduct product = productOf(f, storage);
        for (int i = 0; i < 500; ++i) {
            const double t = time(random);
            const long double literal = literalProduct(f, t, storage);
            const long double shown = product.at(0, t, true);
            for (const int digit : {-4, -2}) {
                ASSERT_EQ(RoundTo(shown, digit), RoundTo(literal, digit)) << t;
                ASSERT_EQ(RoundTo(1.0L - shown, digit), RoundTo(1.0L - literal, digit)) << t;
            }
        }
    }
}

// With a rate·t past the point where every factor is exactly 1, the walk over the factors is
// skipped: the result must still be what each factor evaluated gives, right at the edge too.
TEST(ExpFactorProduct, ASaturatedProductIsTheLiteralOne)
{
    std::mt19937 random(5);
    for (int system = 0; system < 2000; ++system) {
        Factors f = randomFactors(random);
        if (system % 4 == 0)  // a thousand factors with rates within a factor 2 of each other
            for (int k = 0; k < 1000; ++k) {
                f.rates.push_back(1 + k / 1000.0);
                f.exponents.push_back(k % 2 ? 3 : 0.75);
            }
        const double smallest = *std::min_element(f.rates.begin(), f.rates.end());
        const double edge = 38 / smallest;
        for (const Storage storage : {Storage::EachFactorStored, Storage::Extended}) {
            const ExpFactorProduct product = productOf(f, storage);
            for (const double t : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, HUGE_VAL), 2 * edge, 1e300}) {
                const long double expected = literalProduct(f, t, storage);
                ASSERT_TRUE(sameBits(product.at(0, t), expected)) << system << " t=" << t;
                ASSERT_TRUE(sameBits(product.at(0, t, true), expected)) << system << " t=" << t;
            }
        }
    }
}

TEST(ExpFactorProduct, ASaturatedProductStillFaultsWhereAFactorFaults)
{
    // The smallest rate is far past the edge, but a NaN or negative rate is not a factor of 1.
    const Factors withNaN{{100, NAN}, {1, 1}};
    const Factors withNegative{{100, -1}, {1, 0.5}};
    for (const Storage storage : {Storage::EachFactorStored, Storage::Extended}) {
        EXPECT_THROW(productOf(withNaN, storage).at(0, 10), EInvalidOp);
        EXPECT_THROW(productOf(withNegative, storage).at(0, 10), EInvalidOp);
    }
}

// Store(1 - p) with the product ending once 1 minus it is 1 for sure: the same bits as the product
// evaluated to its last factor, on products crossing 2^-54 at every point of their walk.
TEST(ExpFactorProduct, TheComplementEndsOnlyWhereItIsOne)
{
    std::mt19937 random(54);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> count(1, 60);
    long double smallest = 1;
    int ended = 0;
    for (int system = 0; system < 20000; ++system) {
        Factors f;
        const int n = count(random);
        for (int k = 0; k < n; ++k) {
            // Bases from about 1e-8 to 1, exponents up to 8, a negative rate with an odd
            // exponent now and then (a product of either sign, not safe before it).
            const bool negative = system % 7 == 0 && k == n / 2;
            f.rates.push_back(negative ? -1e-3 : std::pow(10.0, 6 * unit(random) - 6));
            f.exponents.push_back(negative ? 3 : system % 3 == 0 ? std::floor(8 * unit(random)) : 8 * unit(random));
        }
        const double t = std::pow(10.0, 4 * unit(random) - 2);
        for (const Storage storage : {Storage::EachFactorStored, Storage::Extended}) {
            const long double literal = literalProduct(f, t, storage);
            const double expected = Store(1.0L - literal);
            ASSERT_EQ(productOf(f, storage).ComplementAt(0, t), expected) << system;
            smallest = std::min(smallest, std::fabs(literal));
            ended += std::fabs(literal) <= 0x1p-54L;
        }
    }
    // The cases reach the end: many products fall past 2^-54 before their last factor.
    EXPECT_GT(ended, 1000);
    EXPECT_LT(smallest, 1e-30L);
}

TEST(ExpFactorProduct, AProductAtTwoToTheMinus54HasTheComplementOne)
{
    // The edges of the complement's end: 2^-54 and the values next to it, of both signs, as stored
    // doubles and as extended values.
    const long double edge = 0x1p-54L;
    for (const long double p : {edge, -edge, std::nextafter(edge, 0.0L), std::nextafter(-edge, 0.0L),
                                static_cast<long double>(std::nextafter(static_cast<double>(edge), 0.0)), 0.0L, -0.0L})
        EXPECT_EQ(Store(1.0L - p), 1.0) << static_cast<double>(p);
    // Just past the edge 1 minus it is no longer 1.
    EXPECT_NE(Store(1.0L - std::nextafter(0x1p-53L, 1.0L)), 1.0);
}

}  // namespace
