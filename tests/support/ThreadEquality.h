#pragma once
// Runs of one system the plain way (one thread, every factor evaluated) and the fast way (eight
// threads, products that may end early), compared by all they showed.
#include "support/PlainSystemIO.h"
#include "numbers/EarlyEnd.h"
#include "numbers/ParallelWork.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>

// How the heavy loops run.
enum class Evaluation {
    Plain,  // one thread in the loops' own order, no product ends early
    Fast,   // eight threads, even for small work, and every shortcut
};

// Everything a run left, the way it ended first.
inline QString ShownBy(Evaluation evaluation, const std::function<EngineOutcome(PlainSystemIO&)>& run)
{
    const bool fast = evaluation == Evaluation::Fast;
    SetWorkerThreadCount(fast ? 8 : 1);
    SetSmallestParallelWork(fast ? 1 : 0);
    EarlyEnd::Allow(fast);
    PlainSystemIO io;
    const EngineOutcome outcome = run(io);
    SetWorkerThreadCount(0);
    SetSmallestParallelWork(0);
    EarlyEnd::Allow(true);
    return QStringLiteral("outcome %1 %2\n").arg(outcome.kind).arg(outcome.error) + io.everything();
}

// What the random systems of one window came to, so a test can tell that they reached the heavy
// loops and that some of them faulted there.
struct EqualityTally {
    int finished = 0;
    int failed = 0;
    void count(const QString& shown)
    {
        finished += shown.startsWith(QStringLiteral("outcome 0"));
        failed += shown.startsWith(QStringLiteral("outcome 2"));
    }
};

// How large a random system is: any size, or the largest tables allowed in either form of the
// intensities.
enum class Size { Random, Largest, LargestPowerForm };

// One window's random system typed in, laid out and computed: the same seed and size type the same.
using RandomSystem = std::function<EngineOutcome(PlainSystemIO& io, unsigned seed, Size size)>;

// Random systems computed both ways must show the same. Most pass every check; some are refused,
// some fault in the heavy loops, and the comparison means something only if most reach those
// loops and some fault there.
inline void ExpectRandomSystemsShowThePlainEvaluation(const RandomSystem& compute)
{
    constexpr int kSystems = 300;
    EqualityTally tally;
    for (unsigned seed = 0; seed < kSystems; ++seed) {
        auto run = [&](PlainSystemIO& io) { return compute(io, seed, Size::Random); };
        const QString plain = ShownBy(Evaluation::Plain, run);
        ASSERT_EQ(plain, ShownBy(Evaluation::Fast, run)) << "system " << seed;
        tally.count(plain);
    }
    EXPECT_GT(tally.finished, kSystems / 2);
    EXPECT_GT(tally.failed, 0);
    std::printf("%d systems computed to the end, %d ended by a fault\n", tally.finished, tally.failed);
}

// The largest tables allowed, in both forms of the intensities, must show the same both ways;
// the state-by-state form computes to the end.
inline void ExpectLargestSystemsShowThePlainEvaluation(const RandomSystem& compute)
{
    for (const Size size : {Size::Largest, Size::LargestPowerForm}) {
        auto run = [&](PlainSystemIO& io) { return compute(io, 7, size); };
        const QString plain = ShownBy(Evaluation::Plain, run);
        ASSERT_EQ(plain, ShownBy(Evaluation::Fast, run)) << "size " << int(size);
        std::printf("largest tables, %s: %s\n", size == Size::Largest ? "state by state" : "a^(u-b)",
                    qPrintable(plain.left(plain.indexOf(QLatin1Char('\n')))));
        if (size == Size::Largest)
            EXPECT_TRUE(plain.startsWith(QStringLiteral("outcome 0"))) << plain.right(3000).toStdString();
    }
}

// Random texts as a user types them, with the decimal comma.
class RandomTexts {
public:
    explicit RandomTexts(unsigned seed) : engine_(seed) {}

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    // A real in [low, high] written with `decimals` decimals.
    QString real(double low, double high, int decimals = 3)
    {
        const double value = std::uniform_real_distribution<double>(low, high)(engine_);
        return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    QString integer(int low, int high) { return QString::number(between(low, high)); }

private:
    std::mt19937 engine_;
};
