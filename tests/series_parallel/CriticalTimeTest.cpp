// The critical-time search on the window's own risk function, against the loop it stands for.
#include "numbers/CriticalTimeSearch.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "numbers/ParallelWork.h"
#include "series_parallel/KindProduct.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <cstdio>
#include <string>
#include <random>
#include <vector>

namespace {

using Report = CriticalTimeSearch::Report;

// The risk of one state: rates[i] are the row intensities of the critical state.
KindProduct riskOf(const std::vector<double>& rates, const RealArray& exponents)
{
    const int kinds = int(rates.size());
    RealMatrix byKind(kinds + 1, RealArray(2, 0.0));
    for (int i = 1; i <= kinds; ++i)
        byKind[i][1] = rates[i - 1];
    return KindProduct(byKind, kinds, 1, exponents);
}

// The end of a search as text: the time to the last bit, "none", or the fault that ended it.
// (Kept out of the test bodies: GCC 12 at -O1 and above drops the initialisation of a local
// std::optional<double> assigned in a try block of a gtest loop, so a skipped assignment would
// show the previous case's time.)
std::string outcomeOf(const std::function<std::optional<double>()>& search)
{
    try {
        const std::optional<double> time = search();
        if (!time)
            return "none";
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", *time);
        return text;
    } catch (const EMathError& error) {
        return std::string("fault: ") + error.what();
    }
}

// The window's search: the product of the critical state says whether it can fall.
std::optional<double> searchOf(double p, const KindProduct& product,
                               long long maxSteps = CriticalTimeSearch::kMaxSteps)
{
    return product.CriticalTime(1, p, {}, maxSteps);
}

std::optional<double> literalLoop(double p, const KindProduct& product, long long maxSteps)
{
    return CriticalTimeSearch::FindStepByStep(0.001L, Report::NextTime, p,
                                              [&](double tau) { return product.at(1, tau); }, maxSteps);
}

TEST(SeriesParallelCriticalTime, EqualsTheLiteralLoopOnRandomSystems)
{
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> kindCount(1, 4), rowCount(1, 5), extraRows(0, 3);
    std::uniform_real_distribution<double> rate(0.2, 6.0), unit(0.0, 1.0);
    int found = 0, missed = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int kinds = kindCount(random);
        std::vector<double> rates;
        std::vector<int> rows;
        int k = 0;
        for (int i = 0; i < kinds; ++i) {
            rates.push_back(Store(StrToFloat(FloatToStr(RoundTo(rate(random), -2)))));
            rows.push_back(rowCount(random));
            k += rows.back();
        }
        k += extraRows(random);  // rows of no kind here make the exponents k·(r/k), not always whole
        RealArray fractions(kinds + 1, 0.0);
        for (int i = 1; i <= kinds; ++i)
            fractions[i] = Store(Divide(rows[i - 1], k));
        const KindProduct product = riskOf(rates, KindExponents(k, fractions, kinds));
        // Risks near the ends and in between, and one the product reaches exactly at a grid time.
        double p = trial % 10 == 0 ? product.at(1, 0.001 * (trial + 1)) : unit(random) * 0.999 + 0.0005;
        if (trial % 10 == 5)
            p = 1e-9;
        const long long maxSteps = trial % 7 == 0 ? 300 : 60000;
        const std::optional<double> fast = searchOf(p, product, maxSteps);
        const std::optional<double> literal = literalLoop(p, product, maxSteps);
        ASSERT_EQ(fast.has_value(), literal.has_value()) << "trial " << trial;
        if (literal) {
            ASSERT_EQ(*fast, *literal) << "trial " << trial;
            ++found;
        } else {
            ++missed;
        }
    }
    EXPECT_GT(found, 200);
    EXPECT_GT(missed, 5);
}

TEST(SeriesParallelCriticalTime, AHundredMillionStepsOfTheLargestSystemEndUnreached)
{
    // 1000 kinds whose risk stays far below the permitted one for all 100,000,000 steps.
    const int kinds = 1000;
    std::vector<double> rates(kinds, 1e-9);
    const RealArray exponents(kinds + 1, 1.0);
    const KindProduct product = riskOf(rates, exponents);
    const auto start = std::chrono::steady_clock::now();
    const std::optional<double> result = searchOf(0.5, product);
    std::printf("[ measured ] 10^8 unreached steps of 1000 kinds: %.3f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    EXPECT_FALSE(result.has_value());

    // And one that is reached late, near the end of the budget: the product of 1000 factors
    // (1 - e^(-0,00001τ))^0,001 is 1 - e^(-0,00001τ).
    const KindProduct late = riskOf(std::vector<double>(kinds, 1e-5), RealArray(kinds + 1, 0.001));
    const double p = late.at(1, 99999.0);
    const std::optional<double> time = searchOf(p, late);
    ASSERT_TRUE(time.has_value());
    EXPECT_NEAR(*time, 99999.001, 0.01);
}

// Risks that can fall: a negative rate (a row of a negative element count) or a negative
// exponent. The search skips what the bounds rule out; its end, fault included, is the loop's
// to the last bit, on one thread and on many.
TEST(SeriesParallelCriticalTime, AFallingRiskEndsWhereTheLiteralLoopEndsOnAnyNumberOfThreads)
{
    std::mt19937_64 random(2126);
    std::uniform_int_distribution<int> kindCount(1, 5), pick(0, 9);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    struct Case {
        KindProduct product;
        double p;
        long long steps;
    };
    std::vector<Case> cases;
    for (int trial = 0; cases.size() < 100; ++trial) {
        const int kinds = kindCount(random);
        std::vector<double> rates;
        RealArray exponents(kinds + 1, 0.0);
        for (int i = 1; i <= kinds; ++i) {
            const double size = Store(StrToFloat(FloatToStr(RoundTo(0.01 + 3 * unit(random), -2))));
            // A negative rate of either size: a large one overflows its base within the budget.
            const int sign = pick(random);
            rates.push_back(sign < 6 ? size : sign < 8 ? -size * 0.01 : -size * 20);
            const int kind = pick(random);
            exponents[i] = kind < 7 ? double(1 + pick(random) % 3) : kind < 9 ? 0.5 + 2 * unit(random) : -1.0;
        }
        const KindProduct product = riskOf(rates, exponents);
        if (product.NeverFalls(1))
            continue;
        const double p = trial % 4 == 0 ? -0.5 * unit(random) : unit(random);
        cases.push_back({product, p, trial % 3 == 0 ? 100000 : 20000});
    }
    // The largest tables: 999 row kinds, one of them of a negative rate, so the risk is negative
    // and never reached; and the same once that rate overflows its base within the budget.
    for (const double negative : {-2.4e-4, -40.0}) {
        std::vector<double> rates;
        for (int i = 1; i <= 999; ++i)
            rates.push_back(i == 500 ? negative : 0.002 + 1e-5 * (i % 97));
        cases.push_back({riskOf(rates, RealArray(1000, 1.0)), 0.5, 20000});
    }

    int reached = 0, faulted = 0, unreached = 0;
    std::vector<std::string> literal;
    for (const Case& c : cases) {
        literal.push_back(outcomeOf([&] { return literalLoop(c.p, c.product, c.steps); }));
        const bool fault = literal.back().rfind("fault", 0) == 0;
        faulted += fault;
        unreached += literal.back() == "none";
        reached += !fault && literal.back() != "none";
    }
    EXPECT_GT(reached, 5);
    EXPECT_GT(faulted, 10);
    EXPECT_GT(unreached, 10);
    SetSmallestParallelWork(1);
    for (const int threads : {1, 2, 15}) {
        SetWorkerThreadCount(threads);
        for (size_t i = 0; i < cases.size(); ++i)
            ASSERT_EQ(outcomeOf([&] { return searchOf(cases[i].p, cases[i].product, cases[i].steps); }), literal[i])
                << "case " << i << ", " << threads << " threads";
    }
    SetWorkerThreadCount(0);
    SetSmallestParallelWork(0);
}

TEST(SeriesParallelCriticalTime, NegativeRowIntensitiesEndWhereTheLoopEnds)
{
    // A negative element count can make a row intensity negative: the base 1 - e^(|Λ|τ) is then
    // negative and grows without bound. With an even exponent the risk still grows past p; with
    // an odd one it is negative and falls until the power overflows, which ends the loop with
    // the fault; an exponent that is not whole faults at the first time after 0.
    const struct {
        std::vector<double> rates;
        RealArray exponents;
        double p;
        bool falls;
    } cases[] = {
        {{-2.0}, {0.0, 2.0}, 0.5, false},
        {{-0.5}, {0.0, 4.0}, 0.9, false},
        {{-30.0}, {0.0, 1.0}, 0.5, true},
        {{-30.0}, {0.0, 3.0}, 0.2, true},
        {{-30.0}, {0.0, 2.5}, 0.3, false},
        {{-1.0, 0.5}, {0.0, 1.0, 2.0}, 0.5, true},
        {{-1.0, 0.5}, {0.0, 1.0, 2.0}, -0.5, true},
        {{-1.0, -3.0}, {0.0, 1.0, 3.0}, 0.7, false},
        {{-1.0, -3.0, -2.0}, {0.0, 1.0, 3.0, 5.0}, 0.7, true},
    };
    for (const auto& c : cases) {
        const KindProduct product = riskOf(c.rates, c.exponents);
        EXPECT_EQ(product.NeverFalls(1), !c.falls) << c.rates[0] << " " << c.p;
        const std::string fast = outcomeOf([&] { return searchOf(c.p, product); });
        const std::string literal = outcomeOf([&] { return literalLoop(c.p, product, CriticalTimeSearch::kMaxSteps); });
        EXPECT_EQ(fast, literal) << c.rates[0] << " " << c.p;
    }
}

TEST(SeriesParallelCriticalTime, ANegativeExponentFaultsAtTheFirstEvaluation)
{
    const KindProduct product = riskOf({0.5}, {0.0, -1.0});
    EXPECT_THROW(searchOf(2.0, product), EZeroDivide);
    EXPECT_THROW(literalLoop(2.0, product, 1000), EZeroDivide);
}

}  // namespace
