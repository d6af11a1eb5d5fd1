#pragma once
// Runs of one system the plain way (one thread, every factor evaluated) and the fast way (eight
// threads, products that may end early), compared by all they showed.
#include "support/PlainSystemIO.h"
#include "numbers/EarlyEnd.h"
#include "numbers/ParallelWork.h"

#include <QString>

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
