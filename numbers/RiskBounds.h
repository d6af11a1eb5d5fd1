#pragma once
// Bounds of a risk over a stretch of grid times, built from pieces that are each monotone in the
// time: the base 1 - exp(-rate·t), its power, products and complements of those.
//
// Every function here bounds what the windows' own evaluation computes, rounding included, at
// every time of the stretch: the exact base is monotone in t, so its value at an inner time lies
// between its values at the ends, and the computed base lies within the error of the evaluation
// (stated at each margin) of the exact one. The pieces after the base bound the computed result
// of one operation for every computed input inside the input bounds: the exact operation over
// the bounds, widened by the rounding of the operation itself. So the bounds compose, and a risk
// whose upper bound stays below the permitted risk cannot reach it anywhere in the stretch.
//
// A bound that cannot rule out a fault of the evaluation (a negative base under a power that is
// not whole, a base that may be 0 under a negative power, an overflow) says so: such a stretch
// has to be evaluated step by step, as the loop meets the fault.
struct ValueBounds {
    long double low = 1.0L;
    long double high = 1.0L;
    bool mayFault = false;

    static ValueBounds Exactly(long double value) { return {value, value, false}; }
};

namespace RiskBounds {

// Store(1 - Exp(-rate·t)) for every t in [first, last], 0 <= first <= last.
ValueBounds Base(double rate, double first, double last);

// Power(b, exponent) for every b within `base`.
ValueBounds Power(const ValueBounds& base, double exponent);

// Store(a·b), the product formed in extended precision and stored as a double.
ValueBounds StoredProduct(const ValueBounds& a, const ValueBounds& b);

// a·b kept in extended precision.
ValueBounds ExtendedProduct(const ValueBounds& a, const ValueBounds& b);

// Store(1 - a).
ValueBounds StoredComplement(const ValueBounds& a);

}  // namespace RiskBounds
