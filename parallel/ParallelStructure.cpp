/*
 * Evaluates the unreliability product of a parallel system and searches for the time at which it
 * reaches a permitted risk. The constructor fixes the exponents and the product once; reliability,
 * bounds and the critical time are all derived from that one product, so they agree with each
 * other. After construction the methods shown only read the members.
 */
#include "parallel/ParallelStructure.h"

#include "numbers/CriticalTimeSearch.h"
#include "numbers/NumberRules.h"

#include <cmath>
#include <limits>

ParallelStructure::ParallelStructure(const std::vector<std::vector<double>>& intensities,
                                     const std::vector<double>& fractions, int kinds, int states,
                                     long double elements)
    : kinds_(kinds > 0 ? kinds : 0), states_(states > 0 ? states : 0)
{
    std::vector<double> exponents;
    // A fractions array without an entry for some kind throws here. With n = 10 and a fraction of
    // 0.5 the exponent is 5.
    for (int k = 1; k <= kinds_; ++k)
        exponents.push_back(Store(elements * fractions.at(k)));
    // The product counts kinds from 0 and the intensity rows count from 1, hence k + 1.
    product_ = ExpFactorProduct(FactorProduct::Storage::Extended, kinds_, states_,
                                [&](int s, int k) { return intensities.at(k + 1).at(s); }, exponents);
    exponents_ = exponents;
}

long double ParallelStructure::Unreliability(int state, double t, bool shownRounded) const
{
    return product_.at(state, t, shownRounded);
}

double ParallelStructure::Reliability(int state, double t) const
{
    return RoundTo(1.0L - Unreliability(state, t, true), -4);
}

void ParallelStructure::Reliabilities(double t, std::vector<double>& values) const
{
    // The caller must size values to at least the number of states; entry 0 is left untouched.
    for (int s = 1; s < states_; ++s)
        values[s] = Reliability(s, t);
}

ValueBounds ParallelStructure::UnreliabilityBounds(int state, double first, double last) const
{
    return product_.Bounds(state, first, last);
}

bool ParallelStructure::RiskNeverFalls(int state) const { return product_.NeverFalls(state); }

std::optional<double> ParallelStructure::CriticalTime(int state, double permittedRisk, const WorkProgress& progress) const
{
    // The loop compares the product itself, in extended precision, with the permitted risk; the
    // search compares doubles. This keeps each comparison's outcome and the order of the values.
    const double below = std::nextafter(permittedRisk, -std::numeric_limits<double>::infinity());
    auto risk = [&](double tau) -> double {
        const long double product = Unreliability(state, tau);
        if (product >= permittedRisk)
            return permittedRisk;
        // Storing a product just under the limit could round it up to the limit, so the result is
        // capped at the next double below.
        return std::fmin(Store(product), below);
    };
    // A risk that can fall again (a kind counted negatively) leaves the loop no shortcut.
    const auto monotone = RiskNeverFalls(state) ? CriticalTimeSearch::Risk::NeverFalls : CriticalTimeSearch::Risk::MayFall;
    // A product below -DBL_MAX would fault where it is stored.
    auto mayReach = [&](double first, double last) {
        // The negated comparisons make a NaN bound count as possibly reaching. The floor of -1e307
        // stays well clear of -DBL_MAX.
        const ValueBounds bounds = UnreliabilityBounds(state, first, last);
        return bounds.mayFault || !(bounds.high < permittedRisk) || !(bounds.low > -1e307L);
    };
    // With no kinds the last argument is still 1.
    return CriticalTimeSearch::Find(0.1L, CriticalTimeSearch::Report::ReachedTime, permittedRisk, risk, monotone,
                                    CriticalTimeSearch::kMaxSteps, progress, mayReach, std::max(kinds_, 1));
}

std::optional<double> ParallelStructure::ShownCriticalTime(int state, double permittedRisk,
                                                           const WorkProgress& progress) const
{
    const std::optional<double> found = CriticalTime(state, permittedRisk, progress);
    if (!found)
        return std::nullopt;
    // Rounding also removes the small error left by adding 0.1 repeatedly.
    return RoundTo(*found, -4);
}
