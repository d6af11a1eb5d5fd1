/*
 * Runs the shared critical-time search with a fixed step and the convention of reporting the next
 * time.
 */
#include "series_parallel/CriticalTime.h"

namespace {
// On this grid, a risk that first reaches the permitted level at 0.004 is reported as 0.005.
constexpr long double kStep = 0.001L;
}  // namespace

std::optional<double> CriticalTimeOf(double permittedRisk, const std::function<double(double)>& risk,
                                     CriticalTimeSearch::Risk monotone, long long maxSteps,
                                     const WorkProgress& progress, const CriticalTimeSearch::MayReach& mayReach,
                                     long long cost)
{
    return CriticalTimeSearch::Find(kStep, CriticalTimeSearch::Report::NextTime, permittedRisk, risk, monotone,
                                    maxSteps, progress, mayReach, cost);
}
