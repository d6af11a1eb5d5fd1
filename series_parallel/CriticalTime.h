#pragma once
#include "numbers/CriticalTimeSearch.h"

#include <functional>
#include <optional>

// The critical time of the window's loop "evaluate r(τ); τ += 0.001; until r ≥ p", unrounded:
// one step past the first grid time whose risk reaches the permitted risk, or nothing when
// `maxSteps` evaluations never reach it. A floating-point fault of the risk surfaces exactly
// where that loop would meet it.
//
// The fast search relies on the risk never falling back below p once it has reached it. That is
// so for every system whose row intensities are not negative; a negative element count can make
// them negative, and then the risk grows in size until the powers overflow. Treating a faulting
// time as "reached" keeps the search on the loop's track in that case as well: the loop ends at
// the first time that either reaches p or faults, and so does the search.
std::optional<double> CriticalTimeOf(double permittedRisk, const std::function<double(double tau)>& risk,
                                     long long maxSteps = CriticalTimeSearch::kMaxSteps);
