#include "numbers/CriticalTimeSearch.h"

#include "numbers/Errors.h"

#include <algorithm>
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

std::optional<double> CriticalTimeSearch::FindStepByStep(long double step, Report report, double permittedRisk,
                                                         const std::function<double(double)>& risk,
                                                         long long maxSteps)
{
    double tau = 0.0;
    for (long long evaluations = 0; evaluations < maxSteps; ++evaluations) {
        if (report == Report::ReachedTime) {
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
    return std::nullopt;
}

std::optional<double> CriticalTimeSearch::Find(long double step, Report report, double permittedRisk,
                                               const std::function<double(double)>& risk, Risk monotone,
                                               long long maxSteps)
{
    if (monotone == Risk::MayFall)
        return FindStepByStep(step, report, permittedRisk, risk, maxSteps);
    return bisect(step, report, permittedRisk, risk, maxSteps);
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
