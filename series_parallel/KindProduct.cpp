#include "series_parallel/KindProduct.h"

#include "numbers/EarlyEnd.h"
#include "numbers/NumberRules.h"

#include <cmath>

KindProduct::KindProduct(const RealMatrix& byKind, int kinds, int states, const RealArray& exponents)
    : kinds_(kinds), exponents_(exponents)
{
    SizeMatrix(byState_, states + 1, kinds + 1);
    for (int i = 1; i <= kinds; ++i)
        for (int s = 1; s <= states; ++s)
            byState_[s][i] = byKind[i][s];
    safeFrom_.assign(static_cast<size_t>(states + 1), kinds + 1);
    for (int s = 1; s <= states; ++s) {
        int& first = safeFrom_[static_cast<size_t>(s)];
        while (first > 1 && EarlyEnd::SafeRate(byState_[s][first - 1]) && EarlyEnd::SafeExponent(exponents_[first - 1]))
            --first;
    }
}

double KindProduct::at(int state, double t, bool shownRounded) const
{
    const RealArray& rates = byState_[state];
    // From safeFrom_ on every factor lies in [0, 1] at t >= 0 and cannot fault (EarlyEnd).
    const int mayEndFrom =
        shownRounded && t >= 0 && EarlyEnd::Allowed() ? safeFrom_[static_cast<size_t>(state)] : kinds_ + 1;
    // A factor known to be 1 (EarlyEnd::kFactorIsOne) is skipped, unless the plain evaluation is asked for.
    const long double one = EarlyEnd::Allowed() ? EarlyEnd::kFactorIsOne : HUGE_VALL;
    double product = 1.0;
    for (int i = 1; i <= kinds_; ++i) {
        const long double x = static_cast<long double>(rates[i]) * t;
        if (x >= one)
            continue;
        const double base = Store(1.0L - Exp(-x));
        product = Store(product * Power(base, exponents_[i]));
        if (i + 1 >= mayEndFrom && std::fabs(product) <= EarlyEnd::kNegligible)
            break;
    }
    return product;
}

bool KindProduct::NeverFalls(int state) const
{
    // For t > 0 each base 1 - exp(-rate t) keeps its sign and grows in size, whatever the sign of
    // the rate (a negative count of elements can make a rate negative), so a power with an
    // exponent not negative grows in size too, or faults at every such t (a negative base and
    // an exponent that is not whole). The product grows in size and keeps its sign: it never
    // falls unless that sign is negative, an odd number of negative bases with odd exponents.
    // A negative exponent faults at t = 0 already, where the search starts, but says nothing of
    // later times.
    bool negative = false;
    for (int i = 1; i <= kinds_; ++i) {
        const double rate = byState_[state][i];
        const double exponent = exponents_[i];
        if (std::isnan(rate) || !(exponent >= 0))
            return false;
        if (rate < 0 && std::floor(exponent) == exponent && std::fmod(exponent, 2.0) == 1.0)
            negative = !negative;
    }
    return !negative;
}

// The product as at() forms it, factor by factor; a factor at() skips (rate·t >= 38) is exactly 1,
// which the bounds of its base and power hold too.
ValueBounds KindProduct::Bounds(int state, double first, double last) const
{
    const RealArray& rates = byState_[state];
    ValueBounds product = ValueBounds::Exactly(1);
    for (int i = 1; i <= kinds_ && !product.mayFault; ++i)
        product = RiskBounds::StoredProduct(
            product, RiskBounds::Power(RiskBounds::Base(rates[i], first, last), exponents_[i]));
    return product;
}

bool KindProduct::MayReach(int state, double level, double first, double last) const
{
    const ValueBounds bounds = Bounds(state, first, last);
    return bounds.mayFault || !(bounds.high < level);
}

RealArray KindExponents(int rows, const RealArray& rowFractions, int kinds)
{
    RealArray exponents(static_cast<size_t>(kinds + 1), 0.0);
    for (int i = 1; i <= kinds; ++i)
        exponents[i] = Store(static_cast<long double>(rows) * rowFractions[i]);
    return exponents;
}
