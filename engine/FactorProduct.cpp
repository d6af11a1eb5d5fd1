#include "engine/FactorProduct.h"

namespace FactorProduct {

Exponent Exponent::Of(double value)
{
    Exponent exponent;
    exponent.value = value;
    exponent.whole = std::floor(value) == value && std::fabs(value) <= 2147483647.0;
    exponent.integer = exponent.whole ? static_cast<int>(value) : 0;
    return exponent;
}

}  // namespace FactorProduct

ExpFactorProduct::ExpFactorProduct(Storage storage, int factors, int states,
                                   const std::function<double(int, int)>& rate, const std::vector<double>& exponents)
    : storage_(storage), factors_(factors > 0 ? factors : 0)
{
    const int stateCount = states > 0 ? states : 0;
    rates_.resize(static_cast<size_t>(stateCount) * factors_);
    for (int s = 0; s < stateCount; ++s)
        for (int k = 0; k < factors_; ++k)
            rates_[static_cast<size_t>(s) * factors_ + k] = rate(s, k);
    for (int k = 0; k < factors_; ++k)
        exponents_.push_back(FactorProduct::Exponent::Of(exponents.at(static_cast<size_t>(k))));
    safeFrom_.assign(static_cast<size_t>(stateCount), factors_);
    smallestRate_.assign(static_cast<size_t>(stateCount), HUGE_VAL);
    for (int s = 0; s < stateCount; ++s) {
        const double* rates = ratesOf(s);
        int& first = safeFrom_[static_cast<size_t>(s)];
        while (first > 0 && EarlyEnd::SafeRate(rates[first - 1]) && EarlyEnd::SafeExponent(exponents_[first - 1].value))
            --first;
        double& smallest = smallestRate_[static_cast<size_t>(s)];
        for (int k = 0; k < factors_; ++k)
            smallest = std::isnan(rates[k]) || std::isnan(smallest) ? NAN : std::fmin(smallest, rates[k]);
    }
}

// A saturated product is exactly 1: at t > 0 the rounded rate·t grows with the rate, so once the
// smallest rate's reaches kFactorIsOne so does every other, and every factor is exactly 1 (Factor),
// which is also what the plain evaluation of each factor gives (EarlyEnd). The walk over the
// factors would only multiply ones. A NaN rate, a negative one or t <= 0 never saturates.
bool ExpFactorProduct::saturated(int state, double t) const
{
    return t > 0 && static_cast<long double>(smallestRate_[static_cast<size_t>(state)]) * t >= EarlyEnd::kFactorIsOne;
}

long double ExpFactorProduct::walk(int state, double t, int mayEndFrom, long double negligible) const
{
    const double* rates = ratesOf(state);
    if (!EarlyEnd::Allowed())
        return FactorProduct::Multiply(storage_, factors_, factors_,
                                       [&](int k) { return FactorProduct::PlainFactor(rates[k], t, exponents_[k].value); });
    if (saturated(state, t))
        return 1.0L;
    return FactorProduct::Multiply(
        storage_, factors_, mayEndFrom, [&](int k) { return FactorProduct::Factor(rates[k], t, exponents_[k]); },
        negligible);
}

long double ExpFactorProduct::at(int state, double t, bool shownRounded) const
{
    const int mayEndFrom = shownRounded && t >= 0 ? safeFrom_[static_cast<size_t>(state)] : factors_;
    return walk(state, t, mayEndFrom, EarlyEnd::kNegligible);
}

double ExpFactorProduct::ComplementAt(int state, double t) const
{
    const int mayEndFrom = t >= 0 ? safeFrom_[static_cast<size_t>(state)] : factors_;
    return Store(1.0L - walk(state, t, mayEndFrom, FactorProduct::kComplementIsOne));
}

// The product as at() forms it, factor by factor; a factor it takes as 1 is exactly 1, which the
// bounds of its base and power hold too.
ValueBounds ExpFactorProduct::Bounds(int state, double first, double last) const
{
    const double* rates = ratesOf(state);
    ValueBounds product = ValueBounds::Exactly(1);
    for (int k = 0; k < factors_ && !product.mayFault; ++k) {
        const ValueBounds power = RiskBounds::Power(RiskBounds::Base(rates[k], first, last), exponents_[k].value);
        product = storage_ == Storage::Extended ? RiskBounds::ExtendedProduct(power, product)
                                                : RiskBounds::StoredProduct(product, power);
    }
    return product;
}

bool ExpFactorProduct::NeverFalls(int state) const
{
    // For t > 0 each base 1 - exp(-rate t) keeps its sign and grows in size, whatever the sign of
    // the rate (a negative count of elements can make a rate negative), so a power with an
    // exponent not negative grows in size too, or faults at every such t (a negative base and
    // an exponent that is not whole). The product grows in size and keeps its sign: it never
    // falls unless that sign is negative, an odd number of negative bases with odd exponents.
    // A negative exponent faults at t = 0 already, where the search starts, but says nothing of
    // later times.
    const double* rates = ratesOf(state);
    bool negative = false;
    for (int k = 0; k < factors_; ++k) {
        const double exponent = exponents_[k].value;
        if (std::isnan(rates[k]) || !(exponent >= 0))
            return false;
        if (rates[k] < 0 && std::floor(exponent) == exponent && std::fmod(exponent, 2.0) == 1.0)
            negative = !negative;
    }
    return !negative;
}
