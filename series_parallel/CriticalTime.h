#pragma once
#include "numbers/CriticalTimeSearch.h"

#include <functional>
#include <optional>

// The critical time of the window's loop "evaluate r(τ); τ += 0.001; until r ≥ p", unrounded:
// one step past the first grid time whose risk reaches the permitted risk, or nothing when
// `maxSteps` evaluations never reach it. A floating-point fault of the risk surfaces exactly
// where that loop would meet it (a negative element count can make a row intensity negative, and
// then the risk grows until its powers overflow).
// `monotone` is what the product of the critical state says of itself (KindProduct::NeverFalls),
// `mayReach` what its bounds say of a stretch of times (KindProduct::Bounds).
std::optional<double> CriticalTimeOf(double permittedRisk, const std::function<double(double tau)>& risk,
                                     CriticalTimeSearch::Risk monotone,
                                     long long maxSteps = CriticalTimeSearch::kMaxSteps,
                                     const WorkProgress& progress = {},
                                     const CriticalTimeSearch::MayReach& mayReach = {}, long long cost = 1);
