#include "numbers/RiskBounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

long double twoTo(int exponent) { return std::ldexp(1.0L, exponent); }

// Added to every bound: far above the spacing of the doubles near 0 (2^-1074), so it covers the
// silent underflow of any stored or extended result, and far below any risk a window compares.
constexpr long double kAbsoluteSlack = 1e-300L;
// Beyond these magnitudes a stored double (1.8e308) or the extended range (1.19e4932) may
// overflow, which faults; the limits keep well inside both.
constexpr long double kStoredLimit = 1e307L;
constexpr long double kExtendedLimit = 1e4000L;

ValueBounds mayFault() { return {-HUGE_VALL, HUGE_VALL, true}; }

// Outward by `relative` of each bound's magnitude and kAbsoluteSlack. The relative amounts below
// are at least 2^-52, which also covers the rounding (2^-64 of the magnitude) of computing the
// bounds themselves in extended precision.
ValueBounds widened(long double low, long double high, long double relative)
{
    if (!(low <= high) || !std::isfinite(low) || !std::isfinite(high))
        return mayFault();
    return {low - std::fabs(low) * relative - kAbsoluteSlack, high + std::fabs(high) * relative + kAbsoluteSlack,
            false};
}

// The computed base at one time, as the windows compute it (without counting an evaluation).
long double computedBase(double rate, double t)
{
    return static_cast<double>(1.0L - std::exp(-(static_cast<long double>(rate) * t)));
}

// The range of b^n over [low, high] for a whole n > 0 (exactly, before any rounding).
void wholePowerRange(long double low, long double high, long double n, long double& from, long double& to)
{
    const bool odd = std::fmod(n, 2.0L) != 0;
    const long double atLow = std::pow(low, n), atHigh = std::pow(high, n);
    if (odd || low >= 0) {
        from = atLow, to = atHigh;
    } else if (high <= 0) {
        from = atHigh, to = atLow;
    } else {
        from = 0, to = std::max(atLow, atHigh);
    }
}

}  // namespace

namespace RiskBounds {

// The evaluation at a time t: x = rate·t in extended precision (relative error 2^-64), e = exp(-x)
// (the library's expl, within 4 units of its last place: relative 2^-61), 1 - e in extended
// precision (relative 2^-64 of the result) and the result stored (relative 2^-53). With g the
// exact 1 - exp(-rate·t):
// - rate > 0: the error of e is at most exp(-x)·(x·2^-64 + 2^-61)·(1 + 2^-40), below 2^-60 for
//   every x >= 0 (exp(-x)·x <= 1/e), and the two roundings add at most 2^-52·|g|; so the computed
//   base is within M = 2^-59 + 2^-51·|g| of g (twice the analysis). Also exp of a value not above
//   0 is not above 1 and never negative, so the computed base lies in [0, 1].
// - rate < 0: the base may overflow a double once -x passes 709 (a fault); below that,
//   exp(-x) = 1 + |g|, so the error of e is at most (1 + |g|)·(|x|·2^-64 + 2^-61)·(1 + 2^-40) and
//   the computed base is within M = (2^-59 + 2^-63·|x|)·(1 + |g|) + 2^-51·|g| of g.
// g is monotone in t (rising for a positive rate, falling for a negative one), so at every t of
// the stretch the computed base lies within [g at one end - M, g at the other end + M], and g at
// an end lies within M of the base computed there: the bounds are the computed ends widened by 2M,
// with M taken at the end where |g| is largest.
ValueBounds Base(double rate, double first, double last)
{
    if (!std::isfinite(rate))
        return mayFault();
    if (rate == 0)
        return ValueBounds::Exactly(0);  // x = 0 exactly, exp(0) = 1 exactly
    if (rate < 0 && -static_cast<long double>(rate) * last > 700)
        return mayFault();
    const long double atFirst = computedBase(rate, first), atLast = computedBase(rate, last);
    const long double largest = std::max(std::fabs(atFirst), std::fabs(atLast));
    if (rate > 0) {
        const long double m = twoTo(-59) + twoTo(-51) * (largest + twoTo(-50));
        return {std::max(atFirst - 2 * m, 0.0L), std::min(atLast + 2 * m, 1.0L), false};
    }
    const long double xLargest = -static_cast<long double>(rate) * last;
    const long double m = (twoTo(-59) + twoTo(-63) * xLargest) * (1 + largest) + twoTo(-51) * largest;
    return {atLast - 2 * m, atFirst + 2 * m, false};
}

// Power(b, e): e = 0 gives 1 whatever b; b = 0 with e > 0 gives 0. A whole e goes through IntPower:
// repeated squaring in extended precision, each step rounded by 2^-64 relative, which at most
// doubles the relative error per squaring, so the result is within (2|n| + 64)·2^-64 of the exact
// power (and within its underflow, covered by the absolute slack); a negative n then divides 1 by
// it, which faults for 0 and may overflow for a tiny power. Any other e goes through
// exp(e·ln b): ln b and the product are rounded by 2^-64 relative, so exp sees an argument off by
// at most |e·ln b|·2^-62, and its result is within (|e·ln b| + 8)·2^-61 relative of the exact
// power; a negative b faults, and so does b = 0 with e < 0. The exact power is monotone in b on
// each side of 0 (the whole ones with the sign of the parity), so its range over the base's bounds
// comes from the ends; std::pow computing those ends errs far less than the margins allow.
ValueBounds Power(const ValueBounds& base, double exponent)
{
    // The base is computed (and may fault) before the power looks at its exponent.
    if (base.mayFault || !std::isfinite(exponent))
        return mayFault();
    if (exponent == 0)
        return ValueBounds::Exactly(1);
    const long double low = base.low, high = base.high;
    const long double e = exponent;
    const long double largest = std::max(std::fabs(low), std::fabs(high));
    const bool whole = std::fabs(e) <= 2147483647.0L && std::rint(e) == e;
    if (whole) {
        const long double n = std::fabs(e);
        // |n·ln b| also bounds the relative error of std::pow at the ends.
        const long double logSpan =
            n * std::max(std::fabs(std::log(std::max(largest, twoTo(-16000)))), 1.0L);
        const long double relative = (2 * n + 64 + logSpan) * twoTo(-60) + twoTo(-52);
        if (e > 0) {
            if (largest > 0 && std::log(largest) * n > std::log(kExtendedLimit))
                return mayFault();
            long double from = 0, to = 0;
            wholePowerRange(low, high, n, from, to);
            return widened(from, to, relative);
        }
        if (low <= 0 && high >= 0)
            return mayFault();
        const long double smallest = std::min(std::fabs(low), std::fabs(high));
        if (std::log(smallest) * n < -std::log(kExtendedLimit) || std::log(largest) * n > std::log(kExtendedLimit))
            return mayFault();
        long double from = 0, to = 0;
        wholePowerRange(low, high, n, from, to);
        // 1 / b^n over a stretch of one sign: the reciprocal reverses the order.
        return widened(1 / to, 1 / from, relative + twoTo(-60));
    }
    if (low < 0 || (low == 0 && e < 0))
        return mayFault();
    const long double logLow = low > 0 ? std::log(low) : -HUGE_VALL;
    const long double logHigh = std::log(high > 0 ? high : twoTo(-16000));
    const long double topExponent = e > 0 ? e * logHigh : e * logLow;
    if (!(topExponent < 11000))
        return mayFault();  // exp may overflow
    auto powerAt = [&](long double b, long double logB, long double toward) {
        if (b <= 0)
            return 0.0L;  // b = 0 with e > 0 gives 0 exactly
        const long double value = std::pow(b, e);
        const long double relative = (std::fabs(e * logB) + 8) * twoTo(-60) + twoTo(-52);
        return value + toward * value * relative;
    };
    long double from = 0, to = 0;
    if (e > 0) {
        from = powerAt(low, logLow, -1);
        to = powerAt(high, logHigh, +1);
    } else {
        from = powerAt(high, logHigh, -1);
        to = powerAt(low, logLow, +1);
    }
    ValueBounds result = widened(std::max(from, 0.0L), to, 0);
    if (!result.mayFault)
        result.low = std::max(result.low, 0.0L);  // exp is never negative
    return result;
}

namespace {

ValueBounds product(const ValueBounds& a, const ValueBounds& b, long double relative, long double limit)
{
    if (a.mayFault || b.mayFault)
        return mayFault();
    const std::initializer_list<long double> corners = {a.low * b.low, a.low * b.high, a.high * b.low,
                                                        a.high * b.high};
    const long double from = std::min(corners), to = std::max(corners);
    if (!(from > -limit && to < limit))
        return mayFault();
    return widened(from, to, relative);
}

}  // namespace

// The exact product of two values within the bounds lies between the corner products; storing it
// rounds by 2^-64 and then 2^-53 of its magnitude, within 2^-52.
ValueBounds StoredProduct(const ValueBounds& a, const ValueBounds& b)
{
    return product(a, b, twoTo(-52), kStoredLimit);
}

// An extended product rounds by 2^-64 of its magnitude; it is not stored, so only the extended
// range limits it.
ValueBounds ExtendedProduct(const ValueBounds& a, const ValueBounds& b)
{
    return product(a, b, twoTo(-60), kExtendedLimit);
}

// 1 - a in extended precision and stored: within 2^-52 of the exact difference's magnitude.
ValueBounds StoredComplement(const ValueBounds& a)
{
    if (a.mayFault || !(a.low > -kStoredLimit && a.high < kStoredLimit))
        return mayFault();
    return widened(1 - a.high, 1 - a.low, twoTo(-52));
}

}  // namespace RiskBounds
