// The reliability of a parallel-series system with every shortcut on against its plain
// evaluation, bit for bit: saturated element products, brackets whose element product ends once
// 1 minus it is 1, and counts or intensities that keep a bracket from being safe.
#include "numbers/EarlyEnd.h"
#include "parallel_series/ParallelSeriesEngine.h"
#include "parallel_series/ParallelSeriesFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

struct RandomSystem {
    ParallelSeriesState state;
    int kinds = 0;
    int states = 0;
    int subsystems = 0;
    int elements = 0;

    ParallelSeriesSystem system() const { return ParallelSeriesSystem(state, kinds, states, subsystems, elements); }
};

// Up to 5 subsystem kinds of up to 30 element kinds; intensities from 1e-4 to 100, so that at the
// times used some element products saturate, some fall far below 2^-54 and some stay near 1.
RandomSystem randomSystem(std::mt19937& random, bool unsafe)
{
    std::uniform_real_distribution<double> unit(0, 1);
    RandomSystem r;
    r.kinds = 1 + int(5 * unit(random));
    r.states = 2 + int(4 * unit(random));
    r.subsystems = 1 + int(20 * unit(random));
    r.elements = 1 + int(50 * unit(random));
    r.state.SubsystemFractions.assign(size_t(r.kinds + 1), 0.0);
    r.state.ElementKindCounts.assign(size_t(r.kinds + 1), 0);
    r.state.ElementFractions.assign(size_t(r.kinds + 1), {});
    r.state.Intensities.assign(1, {});
    for (int i = 1; i <= r.kinds; ++i) {
        const int m = 1 + int(30 * unit(random));
        r.state.SubsystemFractions[size_t(i)] = unit(random);
        r.state.ElementKindCounts[size_t(i)] = m;
        r.state.ElementFractions[size_t(i)].assign(size_t(m + 1), 0.0);
        for (int j = 1; j <= m; ++j) {
            r.state.ElementFractions[size_t(i)][size_t(j)] = unsafe && j == m ? -0.5 : unit(random);
            std::vector<double> row(size_t(r.states + 1));
            for (double& lambda : row)
                lambda = std::pow(10.0, 6 * unit(random) - 4);
            r.state.Intensities.push_back(row);
        }
    }
    return r;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ParallelSeriesBrackets, TheReliabilityWithShortcutsIsThePlainOneBitForBit)
{
    std::mt19937 random(21);
    std::uniform_real_distribution<double> logTime(-2, 3);
    for (int n = 0; n < 600; ++n) {
        const RandomSystem r = randomSystem(random, n % 5 == 0);
        const ParallelSeriesSystem system = r.system();
        for (int i = 0; i < 20; ++i) {
            const double t = std::pow(10.0, logTime(random));
            for (int c = 0; c < r.states; ++c) {
                EarlyEnd::Allow(false);
                double plain = 0;
                bool plainFaults = false;
                try {
                    plain = system.Reliability(t, c);
                } catch (...) {
                    plainFaults = true;
                }
                EarlyEnd::Allow(true);
                if (plainFaults) {
                    EXPECT_ANY_THROW(system.Reliability(t, c)) << n;
                    continue;
                }
                ASSERT_TRUE(sameBits(system.Reliability(t, c), plain)) << n << " t=" << t << " c=" << c;
                ASSERT_EQ(RoundTo(system.Reliability(t, c, true), -4), RoundTo(plain, -4)) << n;
            }
        }
    }
    EarlyEnd::Allow(true);
}

}  // namespace
