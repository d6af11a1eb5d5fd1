#include "series_parallel/CriticalTime.h"

#include "numbers/Errors.h"

#include <exception>
#include <limits>

namespace {
constexpr long double kStep = 0.001L;
}  // namespace

std::optional<double> CriticalTimeOf(double permittedRisk, const std::function<double(double)>& risk,
                                     long long maxSteps)
{
    if (maxSteps <= 0)
        return std::nullopt;
    // The loop's first evaluation, at τ = 0, decides on its own: r(0) is 0 (or 1 with no rows at
    // all), which only a permitted risk of 0 or less reaches, and a negative exponent faults here.
    if (risk(0.0) >= permittedRisk)
        return GridTimes::next(0.0, kStep);

    std::optional<double> firstFault;
    std::exception_ptr fault;
    auto riskOrFault = [&](double tau) {
        try {
            return risk(tau);
        } catch (const EMathError&) {
            if (!firstFault || tau < *firstFault) {
                firstFault = tau;
                fault = std::current_exception();
            }
            return std::numeric_limits<double>::infinity();
        }
    };
    const std::optional<double> found =
        CriticalTimeSearch::Find(kStep, CriticalTimeSearch::Report::NextTime, permittedRisk, riskOrFault, maxSteps);
    if (found && firstFault && GridTimes::next(*firstFault, kStep) == *found)
        std::rethrow_exception(fault);
    return found;
}
