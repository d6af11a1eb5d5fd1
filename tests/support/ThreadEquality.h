#pragma once
// Runs of one system with different numbers of threads, compared by all they showed.
#include "support/PlainSystemIO.h"
#include "numbers/ParallelWork.h"

#include <QString>

#include <functional>
#include <random>

// Everything a run left, the way it ended first, with the heavy loops on `threads` threads.
inline QString ShownWithThreads(int threads, const std::function<EngineOutcome(PlainSystemIO&)>& run)
{
    SetWorkerThreadCount(threads);
    PlainSystemIO io;
    const EngineOutcome outcome = run(io);
    SetWorkerThreadCount(0);
    return QStringLiteral("outcome %1 %2\n").arg(outcome.kind).arg(outcome.error) + io.everything();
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
