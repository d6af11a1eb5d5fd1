#include "numbers/CriticalTimeSearch.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "numbers/ParallelWork.h"
#include "numbers/PlotPass.h"
#include "numbers/Trapezoid.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <random>
#include <vector>

namespace {

std::vector<double> pass(long double step, double range)
{
    std::vector<double> xs;
    PlotPass(step, range, [&xs](double x) { xs.push_back(x); });
    return xs;
}

TEST(PlotPass, DrawsThePointsBelowTheRange)
{
    EXPECT_EQ(pass(0.1L, 0.5), (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4}));
    EXPECT_EQ(pass(1.0L, 5), (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(pass(0.01L, 0.3).size(), 30u);
    EXPECT_EQ(pass(0.01L, 0.3).back(), 0.29);
    EXPECT_EQ(pass(1.0L, 2.5).size(), 3u);   // 0, 1, 2: a range the steps never meet
    EXPECT_EQ(pass(0.1L, 0.75).size(), 8u);  // up to 0.7
    EXPECT_EQ(pass(0.1L, 0.01).size(), 1u);
    EXPECT_EQ(PlotPointCount(0.01L, 1, 1000000), 100);
    EXPECT_EQ(PlotPointCount(0.01L, 1e7, 1000000), 1000001);
}

TEST(TrapezoidIntegration, AccumulatesNodesAndEndsAtTheOperationTime)
{
    const std::vector<double> nodes = TrapezoidIntegration::Nodes(10);
    ASSERT_EQ(nodes.size(), 1000u);
    EXPECT_EQ(nodes[0], 0.0);
    EXPECT_EQ(nodes[999], 10.0);
    const double h = double(10.0L / 999);
    EXPECT_EQ(nodes[2], double(static_cast<long double>(double(0.0L + h)) + h));
}

TEST(TrapezoidIntegration, MatchesThePerStateSumsAndRoundsToFourDecimals)
{
    // R(t, 1) = 1 and R(t, 2) = exp(-t) rounded, over [0, 10].
    auto values = [](double t, std::vector<double>& r) {
        r[1] = 1.0;
        r[2] = RoundTo(Exp(-static_cast<long double>(t)), -4);
    };
    const std::vector<double> integrals = TrapezoidIntegration::Integrals(10, 2, {values});
    EXPECT_EQ(integrals[1], 10.0);

    const std::vector<double> nodes = TrapezoidIntegration::Nodes(10);
    double sum = 0;
    for (int j = 1; j < 999; ++j)
        sum = double(sum + static_cast<long double>(RoundTo(Exp(-static_cast<long double>(nodes[j])), -4)));
    sum = double(sum + 0.5L * RoundTo(Exp(-0.0L), -4));
    sum = double(sum + 0.5L * RoundTo(Exp(-10.0L), -4));
    EXPECT_EQ(integrals[2], RoundTo(static_cast<long double>(double(10.0L / 999)) * sum, -4));
    EXPECT_NEAR(integrals[2], 1 - std::exp(-10.0), 1e-3);

    auto one = [](double, std::vector<double>& r) { r[1] = 1.0; };
    const std::vector<double> none = TrapezoidIntegration::Integrals(0, 1, {one});
    EXPECT_EQ(none[1], 0.0);
}

// What an integration gives: the integrals, what it kept of each node, and the fault that ended it.
struct Integrated {
    std::vector<double> integrals;
    std::vector<std::vector<double>> kept;
    std::string fault;
    bool operator==(const Integrated& other) const
    {
        return integrals == other.integrals && kept == other.kept && fault == other.fault;
    }
};

Integrated integrate(double D, int states, TrapezoidIntegration::Node node)
{
    Integrated result;
    node.keep = [&](const std::vector<double>& values) { result.kept.push_back(values); };
    try {
        result.integrals = TrapezoidIntegration::Integrals(D, states, node);
    } catch (const EMathError& error) {
        result.fault = error.what();
    }
    return result;
}

// States whose rounded values are monotone over the nodes are evaluated only at the ends of their
// runs, and the integrals, every kept node and the fault are those of every node evaluated in
// full, on any number of threads; a state that is not monotone is evaluated at every node.
TEST(TrapezoidIntegration, MonotoneStatesGiveWhatEveryNodeGivesWithFewEvaluations)
{
    const struct {
        double D;
        double faultFrom;   // from this time on state 3 faults
        bool zeroAtStart;   // state 3 faults at t = 0 with a fault of its own
    } cases[] = {{10, 1e9, false}, {10, 6.5, false}, {10, 0, false}, {10, 0, true}, {0.3, 1e9, false}, {1e-312, 1e9, false}};
    for (const auto& c : cases) {
        std::atomic<long long> evaluations{0};
        // State 1 falls slowly (long runs), state 2 fast, state 3 is saturated at 1, state 4 wiggles.
        auto value = [&](double t, int s) -> double {
            ++evaluations;
            const long double x = t;
            switch (s) {
            case 1: return RoundTo(Exp(-0.01L * x), -4);
            case 2: return RoundTo(Exp(-3 * x), -4);
            case 3:
                if (c.zeroAtStart && t == 0)
                    throw EZeroDivide();
                if (t >= c.faultFrom)
                    throw EOverflow();
                return RoundTo(1 - Exp(-40 - x), -4);
            default: return RoundTo(0.5L + 0.25L * std::sin(x * 7), -4);
            }
        };
        TrapezoidIntegration::Node plain{[&](double t, std::vector<double>& values) {
            for (int s = 1; s <= 4; ++s)
                values[size_t(s)] = value(t, s);
        }};
        const Integrated every = integrate(c.D, 4, plain);
        TrapezoidIntegration::Node runs = plain;
        runs.stateValue = value;
        runs.stateMonotone = [](int s) { return s != 4; };
        for (const int threads : {1, 2, 15}) {
            SetWorkerThreadCount(threads);
            evaluations = 0;
            EXPECT_EQ(integrate(c.D, 4, runs), every) << c.D << " " << c.faultFrom << " " << c.zeroAtStart << ", "
                                                      << threads << " threads";
            if (c.D == 10 && c.faultFrom > c.D)
                EXPECT_LT(evaluations.load(), 2 * 1000 + 400) << threads << " threads";  // of 4000
        }
    }
    SetWorkerThreadCount(0);
}

using Report = CriticalTimeSearch::Report;
constexpr CriticalTimeSearch::Risk NeverFalls = CriticalTimeSearch::Risk::NeverFalls;

TEST(CriticalTimeSearch, FindsTheFirstGridTimeLikeTheLiteralLoop)
{
    auto risk = [](double tau) { return 1 - std::exp(-0.8 * tau); };
    // Step then evaluate: the first grid time reaching the risk.
    EXPECT_EQ(CriticalTimeSearch::Find(0.1L, Report::ReachedTime, 0.0, risk, NeverFalls), 0.1);
    // Evaluate then step: one step past the first grid time; r(0) = 0 reaches a risk of 0.
    EXPECT_EQ(CriticalTimeSearch::Find(0.001L, Report::NextTime, 0.0, risk, NeverFalls), 0.001);
    // Unreachable risks end after the step budget.
    EXPECT_FALSE(CriticalTimeSearch::Find(0.1L, Report::ReachedTime, 1.5, risk, NeverFalls, 200000).has_value());
    EXPECT_FALSE(CriticalTimeSearch::FindStepByStep(0.1L, Report::ReachedTime, 1.5, risk, 200000).has_value());
}

TEST(CriticalTimeSearch, EqualsTheLiteralLoopOnRandomMonotoneRisks)
{
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> rate(1e-4, 3.0);
    std::uniform_real_distribution<double> level(0.0, 0.999);
    std::uniform_int_distribution<int> exponent(1, 4);
    for (int trial = 0; trial < 300; ++trial) {
        const double lambda = rate(random) * (trial % 3 == 0 ? 0.01 : 1.0);
        const int power = exponent(random);
        const double p = level(random);
        auto risk = [&](double tau) { return double(Power(1 - Exp(-lambda * static_cast<long double>(tau)), power)); };
        for (Report report : {Report::ReachedTime, Report::NextTime}) {
            const long double step = report == Report::ReachedTime ? 0.1L : 0.001L;
            const long long budget = 400000;
            const auto fast = CriticalTimeSearch::Find(step, report, p, risk, NeverFalls, budget);
            const auto literal = CriticalTimeSearch::FindStepByStep(step, report, p, risk, budget);
            ASSERT_EQ(fast.has_value(), literal.has_value()) << lambda << " " << p;
            if (fast)
                EXPECT_EQ(*fast, *literal) << lambda << " " << power << " " << p;
        }
    }
}

TEST(CriticalTimeSearch, RaisesAFaultWhereTheLiteralLoopMeetsIt)
{
    // Overflows from tau = 5 on; reaches 0.5 at tau = 3 in a run that does not fault first.
    auto growing = [](double tau) {
        if (tau >= 5)
            throw EOverflow();
        return tau / 6;
    };
    for (Report report : {Report::ReachedTime, Report::NextTime}) {
        EXPECT_EQ(CriticalTimeSearch::Find(0.1L, report, 0.5, growing, NeverFalls),
                  CriticalTimeSearch::FindStepByStep(0.1L, report, 0.5, growing));
        EXPECT_THROW(CriticalTimeSearch::Find(0.1L, report, 0.9, growing, NeverFalls), EOverflow);
        EXPECT_THROW(CriticalTimeSearch::FindStepByStep(0.1L, report, 0.9, growing), EOverflow);
    }
    // A fault at time 0 ends the evaluate-first loop at once, whatever follows.
    auto faultsAtZero = [](double tau) {
        if (tau == 0)
            throw EZeroDivide();
        return 0.0;
    };
    EXPECT_THROW(CriticalTimeSearch::Find(0.001L, Report::NextTime, 0.5, faultsAtZero, NeverFalls), EZeroDivide);
    EXPECT_FALSE(CriticalTimeSearch::Find(0.1L, Report::ReachedTime, 0.5, faultsAtZero, NeverFalls, 1000).has_value());
}

// The end of a search as text: the time to the last bit, "none", or the fault that ended it (kept
// out of the loops: GCC 12 mishandles a std::optional assigned in a try block there).
std::string searchOutcome(const std::function<std::optional<double>()>& search)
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

TEST(CriticalTimeSearch, ARiskThatMayFallIsSearchedLikeTheLiteralLoop)
{
    // Rises to 1/e at tau = 1 and falls back; a bisection over the grid only sees the low tail.
    auto hump = [](double tau) { return double(tau * Exp(-static_cast<long double>(tau))); };
    // Falls back and faults from tau = 5 on, past everything the hump reaches.
    auto faultsLater = [&](double tau) { return tau < 5 ? hump(tau) : double(Divide(1, 0)); };
    const struct {
        std::function<double(double)> risk;
        double p;
    } cases[] = {{hump, 0.3}, {hump, 0.36}, {hump, 0.37}, {faultsLater, 0.3}, {faultsLater, 0.37}};
    for (const auto& c : cases) {
        for (Report report : {Report::ReachedTime, Report::NextTime}) {
            const long double step = report == Report::ReachedTime ? 0.1L : 0.001L;
            const long long budget = 300000;
            const std::string literal =
                searchOutcome([&] { return CriticalTimeSearch::FindStepByStep(step, report, c.p, c.risk, budget); });
            const std::string found = searchOutcome([&] {
                return CriticalTimeSearch::Find(step, report, c.p, c.risk, CriticalTimeSearch::Risk::MayFall, budget);
            });
            EXPECT_EQ(found, literal) << c.p;
        }
    }
    // The bisection, told wrongly that the hump never falls, misses it: the case is a real one.
    EXPECT_FALSE(CriticalTimeSearch::Find(0.1L, Report::ReachedTime, 0.3, hump, NeverFalls, 300000).has_value());
}

TEST(CriticalTimeSearch, EndsWithinTheStepBudgetQuickly)
{
    long long evaluations = 0;
    auto risk = [&evaluations](double) {
        ++evaluations;
        return 0.0;
    };
    EXPECT_FALSE(CriticalTimeSearch::Find(0.1L, Report::ReachedTime, 0.5, risk, NeverFalls).has_value());
    EXPECT_LT(evaluations, 100);
}

TEST(GridTimes, EqualsTheAccumulatedSumAtEveryStep)
{
    for (long double step : {0.1L, 0.001L}) {
        const long long count = 3000000;
        const GridTimes grid(step, count);
        double tau = 0.0;
        for (long long j = 0; j < count; ++j) {
            ASSERT_EQ(grid.at(j), tau) << double(step) << " at step " << j;
            tau = GridTimes::next(tau, step);
        }
    }
}

TEST(GridTimes, EqualsTheAccumulatedSumAtTheEndOfTheBudget)
{
    const long long count = CriticalTimeSearch::kMaxSteps;
    const GridTimes grid(0.1L, count + 1);
    double tau = 0.0;
    for (long long j = 0; j < count; ++j)
        tau = GridTimes::next(tau, 0.1L);
    EXPECT_EQ(grid.at(count), tau);
    EXPECT_NEAR(tau, 1e7, 1.0);
}

}  // namespace
