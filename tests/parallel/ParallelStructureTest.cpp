// The numbers of the parallel structure against the literal loops they replace: the product of
// the kinds, and the critical-time search against the step-by-step loop over 0.1, 0.2, ...
#include "numbers/NumberRules.h"
#include "support/ExactValues.h"
#include "numbers/ParallelWork.h"
#include "parallel/ParallelStructure.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

namespace {

struct System {
    int kinds;
    int states;
    long double elements;
    std::vector<std::vector<double>> intensities;  // [kind][state], index 0 unused
    std::vector<double> fractions;

    ParallelStructure structure() const { return ParallelStructure(intensities, fractions, kinds, states, elements); }

    // The product as the risk step spells it out.
    long double product(int state, double t) const
    {
        long double p = 1;
        for (int k = 1; k <= kinds; ++k) {
            const double factor = Store(1.0L - Exp(-static_cast<long double>(intensities[k][state]) * t));
            const double exponent = Store(elements * fractions[k]);
            p = Power(factor, exponent) * p;
        }
        return p;
    }

    // tau += 0.1 (stored as a double); evaluate; until the risk reaches p.
    std::optional<double> literalCriticalTime(int state, double permittedRisk, long long maxSteps) const
    {
        double tau = 0;
        for (long long step = 0; step < maxSteps; ++step) {
            tau = Store(tau + 0.1L);
            if (product(state, tau) >= permittedRisk)
                return tau;
        }
        return std::nullopt;
    }
};

System randomSystem(std::mt19937& random)
{
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    System system;
    system.kinds = pick(1, 3);
    system.states = pick(2, 4);
    std::vector<int> counts(system.kinds + 1);
    int elements = 0;
    for (int k = 1; k <= system.kinds; ++k)
        elements += counts[k] = pick(1, 5);
    // Now and then n differs from the counts, so that the exponents n q_k are not whole and
    // Power goes through exp and ln.
    system.elements = elements + (pick(0, 3) == 0 ? 0.5L : 0.0L);
    system.intensities.assign(system.kinds + 1, std::vector<double>(system.states, 0.0));
    system.fractions.assign(system.kinds + 1, 0.0);
    for (int k = 1; k <= system.kinds; ++k) {
        system.fractions[k] = Store(Divide(counts[k], elements));
        for (int s = 1; s < system.states; ++s)
            system.intensities[k][s] = Store(pick(5, 300) / 100.0L);
    }
    return system;
}

TEST(ParallelStructure, ProductAndReliabilityFollowTheKindsInOrder)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        const System system = randomSystem(random);
        const ParallelStructure structure = system.structure();
        std::vector<double> values(system.states, -1.0);
        // Times far enough out that some factors are 1 exactly, and times short of that.
        const double t = std::uniform_real_distribution<double>(0, 40)(random);
        structure.Reliabilities(t, values);
        for (int s = 1; s < system.states; ++s) {
            EXPECT_EQ(structure.Unreliability(s, t), system.product(s, t));
            EXPECT_EQ(values[s], RoundTo(1.0L - system.product(s, t), -4));
        }
    }
}

TEST(ParallelStructure, FactorsSkippedAsExactlyOneAreOneByExpToo)
{
    // The product takes 1 - exp(-x) as 1 from x = 38 on without evaluating exp.
    for (long double x = 38; x < 200; x += 0.00123L)
        ASSERT_EQ(Store(1.0L - Exp(-x)), 1.0) << static_cast<double>(x);
    EXPECT_LT(Store(1.0L - Exp(-37.0L)), 1.0);  // the margin below the threshold
}

TEST(ParallelStructure, CriticalTimeEqualsTheStepByStepLoop)
{
    std::mt19937 random(20240611);
    const long long steps = 20000;
    int reached = 0;
    for (int trial = 0; trial < 150; ++trial) {
        const System system = randomSystem(random);
        const ParallelStructure structure = system.structure();
        const int state = std::uniform_int_distribution<int>(0, system.states - 1)(random);
        // Permitted risks anywhere in [0, 1], and exactly at, just above and just below the risk of
        // a grid time, where only the comparison of the very same numbers decides.
        double tau = 0;
        const int gridIndex = std::uniform_int_distribution<int>(1, 400)(random);
        for (int j = 0; j < gridIndex; ++j)
            tau = Store(tau + 0.1L);
        const double atGrid = Store(system.product(state, tau));
        const double risks[] = {
            std::uniform_real_distribution<double>(0, 1)(random), 0.0, 1.0, atGrid,
            std::nextafter(atGrid, 2.0), std::nextafter(atGrid, -1.0),
        };
        for (double p : risks) {
            const std::optional<double> expected = system.literalCriticalTime(state, p, steps);
            if (!expected)
                continue;  // beyond the steps a test can afford
            ++reached;
            const std::optional<double> found = structure.CriticalTime(state, p);
            ASSERT_TRUE(found.has_value()) << "trial " << trial << " p " << p;
            EXPECT_EQ(*found, *expected) << "trial " << trial << " state " << state << " p " << p;
        }
    }
    EXPECT_GT(reached, 600);
}

TEST(ParallelStructure, ARiskThatFallsAgainGivesTheFirstTimeTheLoopReaches)
{
    // A kind counted negatively: (1 - e^(-t))^2 / (1 - e^(-0,1 t)) rises to about 4,2 near t = 1
    // and falls back towards 1, so most grid times lie where it is below what it reached early.
    System system{2, 2, 1.0L, {{}, {0.0, 1.0}, {0.0, 0.1}}, {0.0, 2.0, -1.0}};
    const ParallelStructure structure = system.structure();
    for (double p : {0.95, 1.2, 3.0, 4.0}) {
        const std::optional<double> expected = system.literalCriticalTime(1, p, 1000);
        ASSERT_TRUE(expected.has_value()) << p;
        EXPECT_EQ(structure.CriticalTime(1, p), expected) << p;
    }
}

// Kinds counted negatively make risks that rise and fall; the search skips the stretches its
// bounds rule out and ends where the loop ends, to the last bit, on one thread and on many.
TEST(ParallelStructure, AFallingRiskGivesTheLoopsTimeOnAnyNumberOfThreads)
{
    std::mt19937 random(2121);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    struct Case {
        System system;
        double p;
        std::optional<double> expected;
    };
    std::vector<Case> cases;
    while (cases.size() < 60) {
        System system{pick(2, 4), 2, 0.0L, {}, {}};
        system.intensities.assign(system.kinds + 1, std::vector<double>(2, 0.0));
        system.fractions.assign(system.kinds + 1, 0.0);
        int elements = 0;
        for (int k = 1; k <= system.kinds; ++k) {
            const int count = k == 1 ? -pick(1, 2) : pick(1, 4);
            elements += count;
            system.intensities[k][1] = Store(pick(1, 300) / (pick(0, 1) ? 100.0L : 10000.0L));
            system.fractions[k] = count;
        }
        if (elements == 0)
            continue;
        system.elements = elements + (pick(0, 3) == 0 ? 0.5L : 0.0L);
        for (int k = 1; k <= system.kinds; ++k)
            system.fractions[k] = Store(Divide(static_cast<long double>(system.fractions[k]), elements));
        const double p = std::uniform_real_distribution<double>(0, pick(0, 1) ? 1.0 : 20.0)(random);
        const std::optional<double> expected = system.literalCriticalTime(1, p, 20000);
        if (expected)  // beyond the steps a test can afford the loop is not run
            cases.push_back({system, p, expected});
    }
    for (const int threads : {1, 2, 15}) {
        SetWorkerThreadCount(threads);
        SetSmallestParallelWork(1);
        for (size_t i = 0; i < cases.size(); ++i)
            ASSERT_EQ(cases[i].system.structure().CriticalTime(1, cases[i].p), cases[i].expected)
                << "case " << i << ", " << threads << " threads";
    }
    SetSmallestParallelWork(0);
    SetWorkerThreadCount(0);
}

TEST(ParallelStructure, CriticalTimeKeepsTheAccumulatedRoundingOfTheGrid)
{
    // One kind, one element, lambda = 0,01: the risk 1 - exp(-0,01 tau) passes p at tau = 123,45,
    // so the 1235th step reports it, where the sum of the steps has drifted off 123,5.
    System system{1, 2, 1, {{0, 0}, {0, 0.01}}, {0, 1}};
    const ParallelStructure structure = system.structure();
    const double p = Store(1.0L - Exp(-0.01L * 123.45L));
    const std::optional<double> found = structure.CriticalTime(1, p);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, *system.literalCriticalTime(1, p, 100000));
    EXPECT_EQ(*found, SteppedTime(1235, 0.1L));
    EXPECT_NE(*found, 123.5);
}

TEST(ParallelStructure, CriticalTimeEndsWhenTheRiskCannotBeReached)
{
    std::vector<std::vector<double>> intensities(1001, std::vector<double>(3, 0.0));
    std::vector<double> fractions(1001, 0.001);
    for (int k = 1; k <= 1000; ++k)
        intensities[k][1] = intensities[k][2] = 1e-9 * k;
    const ParallelStructure structure(intensities, fractions, 1000, 3, 1000);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(structure.CriticalTime(1, 1.5).has_value());
    EXPECT_FALSE(structure.CriticalTime(0, 0.01).has_value());  // state 0: the risk is 0 at every time
    std::printf("[ measured ] two unreached searches of 1000 kinds: %lld ms\n", static_cast<long long>(timer.elapsed()));
    EXPECT_EQ(structure.CriticalTime(0, 0.0), 0.1);
}

}  // namespace
