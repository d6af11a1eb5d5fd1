// The product of exponential factors, held by either storage rule, against the loop written out
// here step by step: the same bits with the shortcuts on, and the same fault where one occurs.
#include "engine/FactorProduct.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"

#include <gtest/gtest.h>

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

}  // namespace
