#include "parallel/ParallelStructure.h"

#include "numbers/CriticalTimeSearch.h"
#include "numbers/EarlyEnd.h"
#include "numbers/NumberRules.h"

#include <cmath>
#include <limits>

ParallelStructure::ParallelStructure(const std::vector<std::vector<double>>& intensities,
                                     const std::vector<double>& fractions, int kinds, int states,
                                     long double elements)
    : kinds_(kinds > 0 ? kinds : 0), states_(states > 0 ? states : 0)
{
    // One state's intensities lie side by side, so a product runs through memory in order.
    lambdas_.resize(static_cast<size_t>(states_) * kinds_);
    exponents_.resize(kinds_);
    wholeExponent_.resize(kinds_);
    integerExponent_.resize(kinds_);
    for (int k = 1; k <= kinds_; ++k) {
        const double e = Store(elements * fractions.at(k));
        exponents_[k - 1] = e;
        wholeExponent_[k - 1] = std::floor(e) == e && std::fabs(e) <= 2147483647.0;
        integerExponent_[k - 1] = wholeExponent_[k - 1] ? static_cast<int>(e) : 0;
        for (int s = 0; s < states_; ++s)
            lambdas_[static_cast<size_t>(s) * kinds_ + k - 1] = intensities.at(k).at(s);
    }
    safeFrom_.assign(static_cast<size_t>(states_), kinds_);
    for (int s = 0; s < states_; ++s) {
        const double* lambda = lambdas_.data() + static_cast<size_t>(s) * kinds_;
        int& first = safeFrom_[static_cast<size_t>(s)];
        while (first > 0 && EarlyEnd::SafeRate(lambda[first - 1]) && EarlyEnd::SafeExponent(exponents_[first - 1]))
            --first;
    }
}

namespace {

// exp(-38) is below 2^-54, half the spacing of the doubles just below 1, so from there on
// 1 - exp(-x) is stored as exactly 1 whatever the last digits of exp: the long plots and
// integrations over times far past the intensities need no exp there.
constexpr long double kFactorIsOne = 38;

}  // namespace

long double ParallelStructure::Unreliability(int state, double t, bool shownRounded) const
{
    const double* lambda = lambdas_.data() + static_cast<size_t>(state) * kinds_;
    long double product = 1.0L;
    if (!EarlyEnd::Allowed()) {
        for (int k = 0; k < kinds_; ++k)
            product = Power(Store(1.0L - Exp(-static_cast<long double>(lambda[k]) * t)), exponents_[k]) * product;
        return product;
    }
    // From safeFrom_ on every factor lies in [0, 1] at t >= 0 and cannot fault (EarlyEnd).
    const int mayEndFrom = shownRounded && t >= 0 ? safeFrom_[static_cast<size_t>(state)] : kinds_;
    for (int k = 0; k < kinds_; ++k) {
        const long double exponentOfExp = static_cast<long double>(lambda[k]) * t;
        const double factor = exponentOfExp >= kFactorIsOne ? 1.0 : Store(1.0L - Exp(-exponentOfExp));
        // IntPower of exactly 1 multiplies and divides only ones: it is exactly 1 and cannot fault.
        const long double power = !wholeExponent_[k] ? Power(factor, exponents_[k])
                                  : factor == 1.0   ? 1.0L
                                                    : IntPower(factor, integerExponent_[k]);
        product = power * product;
        if (k + 1 >= mayEndFrom && std::fabs(product) <= EarlyEnd::kNegligible)
            break;
    }
    return product;
}

double ParallelStructure::Reliability(int state, double t) const
{
    return RoundTo(1.0L - Unreliability(state, t, true), -4);
}

void ParallelStructure::Reliabilities(double t, std::vector<double>& values) const
{
    for (int s = 1; s < states_; ++s)
        values[s] = Reliability(s, t);
}

// The product as Unreliability forms it, kept in extended precision; a factor it takes as 1
// (rate·t >= 38) is exactly 1, which the bounds of its base and power hold too.
ValueBounds ParallelStructure::UnreliabilityBounds(int state, double first, double last) const
{
    const double* lambda = lambdas_.data() + static_cast<size_t>(state) * kinds_;
    ValueBounds product = ValueBounds::Exactly(1);
    for (int k = 0; k < kinds_ && !product.mayFault; ++k)
        product = RiskBounds::ExtendedProduct(RiskBounds::Power(RiskBounds::Base(lambda[k], first, last), exponents_[k]),
                                              product);
    return product;
}

bool ParallelStructure::RiskNeverFalls() const
{
    // Each factor grows with the time and lies in [0, 1]; raised to a power that is not negative
    // it grows too, and so does the product.
    for (double e : exponents_)
        if (!(e >= 0))
            return false;
    return true;
}

std::optional<double> ParallelStructure::CriticalTime(int state, double permittedRisk, const WorkProgress& progress) const
{
    // The loop compares the product itself, in extended precision, with the permitted risk; the
    // search compares doubles. This keeps each comparison's outcome and the order of the values.
    const double below = std::nextafter(permittedRisk, -std::numeric_limits<double>::infinity());
    auto risk = [&](double tau) -> double {
        const long double product = Unreliability(state, tau);
        if (product >= permittedRisk)
            return permittedRisk;
        return std::fmin(Store(product), below);
    };
    // A risk that can fall again (a kind counted negatively) leaves the loop no shortcut.
    const auto monotone = RiskNeverFalls() ? CriticalTimeSearch::Risk::NeverFalls : CriticalTimeSearch::Risk::MayFall;
    // A product below -DBL_MAX would fault where it is stored.
    auto mayReach = [&](double first, double last) {
        const ValueBounds bounds = UnreliabilityBounds(state, first, last);
        return bounds.mayFault || !(bounds.high < permittedRisk) || !(bounds.low > -1e307L);
    };
    return CriticalTimeSearch::Find(0.1L, CriticalTimeSearch::Report::ReachedTime, permittedRisk, risk, monotone,
                                    CriticalTimeSearch::kMaxSteps, progress, mayReach, std::max(kinds_, 1));
}
