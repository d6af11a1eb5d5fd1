/*
 * Adapts the stored factor product to the questions asked of a system: value, bounds, shown
 * reliability and critical time of a state. The search for the critical time draws on the other
 * methods, taking its risk values from at(), its monotonicity from NeverFalls() and its skippable
 * stretches from MayReach().
 */
#include "series_parallel/KindProduct.h"

#include "numbers/NumberRules.h"

#include <algorithm>

// State 0 has no product; it is given rates of 0 so that the states keep their numbers.
KindProduct::KindProduct(const RealMatrix& byKind, int kinds, int states, const RealArray& exponents)
    : kinds_(kinds), states_(states),
      product_(FactorProduct::Storage::EachFactorStored, kinds, states + 1,
               [&](int s, int k) { return s == 0 ? 0.0 : byKind[k + 1][s]; },
               std::vector<double>(exponents.begin() + 1, exponents.begin() + 1 + std::max(kinds, 0)))
{
}

double KindProduct::at(int state, double t, bool shownRounded) const
{
    return static_cast<double>(product_.at(state, t, shownRounded));
}

bool KindProduct::NeverFalls(int state) const { return product_.NeverFalls(state); }

ValueBounds KindProduct::Bounds(int state, double first, double last) const
{
    return product_.Bounds(state, first, last);
}

bool KindProduct::MayReach(int state, double level, double first, double last) const
{
    const ValueBounds bounds = Bounds(state, first, last);
    // The negated comparison also answers true when the upper bound is NaN, so a stretch is ruled
    // out only on a definite bound, such as 0.04 against a level of 0.05.
    return bounds.mayFault || !(bounds.high < level);
}

// The early end is allowed here because only four decimals survive; the search below compares
// unrounded values and does not ask for it.
double KindProduct::ShownReliability(int state, double t) const { return RoundTo(1.0L - at(state, t, true), -4); }

std::optional<double> KindProduct::CriticalTime(int state, double permittedRisk, const WorkProgress& progress,
                                                long long maxSteps) const
{
    const auto monotone = NeverFalls(state) ? CriticalTimeSearch::Risk::NeverFalls : CriticalTimeSearch::Risk::MayFall;
    // The last argument, the cost of one evaluation, follows the number of factors and is at least
    // 1 even without kinds.
    return CriticalTimeSearch::Find(
        0.001L, CriticalTimeSearch::Report::NextTime, permittedRisk, [&](double tau) { return at(state, tau); },
        monotone, maxSteps, progress,
        [&](double first, double last) { return MayReach(state, permittedRisk, first, last); }, std::max(kinds_, 1));
}

std::optional<double> KindProduct::ShownCriticalTime(int state, double permittedRisk, const WorkProgress& progress) const
{
    const std::optional<double> found = CriticalTime(state, permittedRisk, progress);
    if (!found)
        return std::nullopt;
    return RoundTo(*found, -4);
}

RealArray KindExponents(int rows, const RealArray& rowFractions, int kinds)
{
    // Place 0 stays unused, so kinds keep their numbers; 4 rows with a fraction of 0.25 give the
    // exponent 1.
    RealArray exponents(static_cast<size_t>(kinds + 1), 0.0);
    for (int i = 1; i <= kinds; ++i)
        exponents[i] = Store(static_cast<long double>(rows) * rowFractions[i]);
    return exponents;
}
