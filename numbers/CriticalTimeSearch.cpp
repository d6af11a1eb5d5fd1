#include "numbers/CriticalTimeSearch.h"

#include "numbers/Errors.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <exception>
#include <cmath>

double GridTimes::next(double tau, long double step)
{
    return static_cast<double>(static_cast<long double>(tau) + step);
}

GridTimes::GridTimes(long double step, long long count) : count_(count)
{
    long long index = 0;
    double tau = 0.0;
    while (index < count) {
        const double after = next(tau, step);
        const double delta = after - tau;
        // The binade [low, high) of tau: while tau + step stays inside it, the stored sum is
        // rounded at one fixed granularity, so the move is the same at every step.
        int exponent = 0;
        std::frexp(tau, &exponent);
        const long double high = std::ldexp(1.0L, exponent);
        const bool settled = tau > 0 && next(after, step) - after == delta;
        long long length = 1;
        if (settled) {
            const long double room = (high - static_cast<long double>(tau) - 2 * step) / delta;
            if (room >= 1)
                length = std::min<long long>(static_cast<long long>(room), count - index);
        }
        runs_.push_back({index, tau, delta});
        index += length;
        tau = static_cast<double>(static_cast<long double>(tau) + static_cast<long double>(length - 1) * delta);
        tau = next(tau, step);
    }
}

double GridTimes::at(long long index) const
{
    auto run = std::upper_bound(runs_.begin(), runs_.end(), index,
                                [](long long value, const Run& r) { return value < r.first; });
    --run;
    return static_cast<double>(static_cast<long double>(run->start) +
                               static_cast<long double>(index - run->first) * run->delta);
}

namespace {

// The loop itself, telling its progress now and then.
std::optional<double> literalLoop(long double step, CriticalTimeSearch::Report report, double permittedRisk,
                                  const std::function<double(double)>& risk, long long maxSteps,
                                  const WorkProgress& progress)
{
    constexpr long long kStretch = 65536;
    double tau = 0.0;
    for (long long first = 0; first < maxSteps; first += kStretch) {
        const long long last = std::min(maxSteps, first + kStretch);
        for (long long evaluations = first; evaluations < last; ++evaluations) {
            if (report == CriticalTimeSearch::Report::ReachedTime) {
                tau = GridTimes::next(tau, step);
                if (risk(tau) >= permittedRisk)
                    return tau;
            } else {
                const double r = risk(tau);
                tau = GridTimes::next(tau, step);
                if (r >= permittedRisk)
                    return tau;
            }
        }
        if (progress)
            progress(last, maxSteps);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> CriticalTimeSearch::FindStepByStep(long double step, Report report, double permittedRisk,
                                                         const std::function<double(double)>& risk,
                                                         long long maxSteps)
{
    return literalLoop(step, report, permittedRisk, risk, maxSteps, {});
}

std::optional<double> CriticalTimeSearch::Find(long double step, Report report, double permittedRisk,
                                               const std::function<double(double)>& risk, Risk monotone,
                                               long long maxSteps, const WorkProgress& progress)
{
    if (monotone == Risk::MayFall)
        return scan(step, report, permittedRisk, risk, maxSteps, progress);
    return bisect(step, report, permittedRisk, risk, maxSteps);
}

// Every evaluation in turn, as the loop does, but in blocks on every core: each block starts at
// its own grid time and steps on from there as the loop steps. The first evaluation that reaches
// the permitted risk or faults, in the loop's order, decides.
std::optional<double> CriticalTimeSearch::scan(long double step, Report report, double permittedRisk,
                                               const std::function<double(double)>& risk, long long maxSteps,
                                               const WorkProgress& progress)
{
    constexpr long long kFirstStretch = 4096;  // a risk reached early is found without threads
    constexpr long long kBlock = 16384;
    if (WorkerThreadCount() <= 1)
        return literalLoop(step, report, permittedRisk, risk, maxSteps, progress);
    if (const auto early = FindStepByStep(step, report, permittedRisk, risk, std::min(maxSteps, kFirstStretch)))
        return early;
    if (maxSteps <= kFirstStretch)
        return std::nullopt;

    const long long offset = report == Report::ReachedTime ? 1 : 0;
    const GridTimes grid(step, maxSteps + 1);
    std::mutex mutex;
    std::map<long long, std::exception_ptr> faults;
    const long long rest = maxSteps - kFirstStretch;
    const long long hit = FirstHit(rest, kBlock, [&](long long first, long long last) {
        double tau = grid.at(kFirstStretch + first + offset);
        for (long long e = first; e < last; ++e, tau = GridTimes::next(tau, step)) {
            try {
                if (risk(tau) >= permittedRisk)
                    return e;
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex);
                faults[e] = std::current_exception();
                return e;
            }
        }
        return last;
    }, progress);
    if (hit == rest)
        return std::nullopt;
    const auto fault = faults.find(hit);
    if (fault != faults.end())
        std::rethrow_exception(fault->second);
    return grid.at(kFirstStretch + hit + 1);
}

std::optional<double> CriticalTimeSearch::bisect(long double step, Report report, double permittedRisk,
                                                 const std::function<double(double)>& risk, long long maxSteps)
{
    if (maxSteps <= 0)
        return std::nullopt;
    // Evaluation e (0-based) looks at grid time e + offset.
    const long long offset = report == Report::ReachedTime ? 1 : 0;
    const GridTimes grid(step, maxSteps + 1);

    // A fault at a grid time ends the step-by-step loop there just as reaching the risk does, so
    // the bisection counts it as reached and raises it if it is the first such time. The first
    // evaluation is settled on its own: at time 0 a risk can fault or reach where no later one does.
    long long faultAt = maxSteps;
    std::exception_ptr fault;
    auto reaches = [&](long long evaluation) {
        try {
            return risk(grid.at(evaluation + offset)) >= permittedRisk;
        } catch (const EMathError&) {
            if (evaluation < faultAt) {
                faultAt = evaluation;
                fault = std::current_exception();
            }
            return true;
        }
    };
    auto result = [&](long long evaluation) -> std::optional<double> {
        if (evaluation == faultAt)
            std::rethrow_exception(fault);
        return grid.at(evaluation + 1);
    };
    if (reaches(0))
        return result(0);
    if (!reaches(maxSteps - 1))
        return std::nullopt;
    long long low = 1, high = maxSteps - 1;  // the first evaluation that reaches lies in [low, high]
    while (low < high) {
        const long long middle = low + (high - low) / 2;
        if (reaches(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return result(low);
}
