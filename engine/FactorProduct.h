#pragma once
// The one product the windows built of products evaluate: factors [1 - exp(-rate·t)]^e multiplied
// in their order, every base stored as a double, the product held by the window's storage rule.
// The parallel window keeps it in extended precision; the series-parallel and parallel-series
// windows store it as a double after every factor. Which rule a window uses is part of its
// values: the same factors held the other way differ in the last bits.
//
// With EarlyEnd allowed, a factor whose base is exactly 1 is taken as 1 without its power, and a
// product shown only rounded may end once it is negligible (EarlyEnd); with it off every factor is
// evaluated in full, the plain computation the equality tests and the bench compare against.
#include "numbers/EarlyEnd.h"
#include "numbers/NumberRules.h"
#include "numbers/RiskBounds.h"

#include <cmath>
#include <functional>
#include <vector>

namespace FactorProduct {

enum class Storage { EachFactorStored, Extended };

// An exponent with its wholeness found once: a whole one goes through IntPower, which is what
// Power does with it, without testing it again at every evaluation.
struct Exponent {
    double value = 0;
    bool whole = false;
    int integer = 0;

    static Exponent Of(double value);
};

// product·power by the storage rule.
inline long double Times(Storage storage, long double product, long double power)
{
    return storage == Storage::Extended ? power * product : static_cast<long double>(Store(product * power));
}

// power(0) · power(1) · ... · power(count - 1), multiplied in that order by the storage rule.
// After the factor before `mayEndFrom` every remaining factor lies in [0, 1] and cannot fault, so
// from there a product whose magnitude is down to `negligible` may end (EarlyEnd); count or more
// never ends.
template <class PowerOf>
long double Multiply(Storage storage, int count, int mayEndFrom, PowerOf power,
                     long double negligible = EarlyEnd::kNegligible)
{
    long double product = 1.0L;
    for (int k = 0; k < count; ++k) {
        product = Times(storage, product, power(k));
        if (k + 1 >= mayEndFrom && std::fabs(product) <= negligible)
            break;
    }
    return product;
}

// 2^-54: a product p with |p| <= it gives Store(1 - p) = 1 exactly. 1 - p in extended precision
// lies within [1 - 2^-54, 1 + 2^-54] (the extended rounding cannot pass those doubles' midpoints,
// which it holds exactly); the doubles next to 1 are 1 - 2^-53 and 1 + 2^-52, so storing rounds to
// 1, a tie at 1 - 2^-54 to even, which is 1 too.
constexpr long double kComplementIsOne = 0x1p-54L;

// Store(1 - exp(-rate·t)) raised to e, every step evaluated.
inline long double PlainFactor(double rate, double t, double exponent)
{
    return Power(Store(1.0L - Exp(-static_cast<long double>(rate) * t)), exponent);
}

// The same value with what is known of it: from rate·t >= kFactorIsOne on the stored base is
// exactly 1 (EarlyEnd), and any power of exactly 1 with a finite exponent is exactly 1 and cannot
// fault (IntPower multiplies and divides only ones, Power takes exp(e·0)). Multiplied by exactly
// 1, a product is left as it is under either storage rule.
inline long double Factor(double rate, double t, const Exponent& exponent)
{
    const long double x = static_cast<long double>(rate) * t;
    if (x >= EarlyEnd::kFactorIsOne)
        return 1.0L;
    const double base = Store(1.0L - Exp(-x));
    if (base == 1.0)
        return 1.0L;
    return exponent.whole ? IntPower(base, exponent.integer) : Power(base, exponent.value);
}

}  // namespace FactorProduct

// A product of exponential factors per state: factor k (0 ... factors - 1) of state s has the
// rate rate(s, k) and the exponent exponents[k]. One state's rates lie side by side, so a product
// runs through memory in order.
class ExpFactorProduct {
public:
    using Storage = FactorProduct::Storage;

    ExpFactorProduct() = default;
    // The states 0 ... states - 1; rate is read here once.
    ExpFactorProduct(Storage storage, int factors, int states, const std::function<double(int state, int factor)>& rate,
                     const std::vector<double>& exponents);

    int factors() const { return factors_; }

    // The product for state s at time t. A caller that shows it only rounded to 4 decimals or
    // fewer, itself or 1 minus it, passes shownRounded: it may then end once its magnitude is
    // negligible (EarlyEnd) and is exact only up to that rounding.
    long double at(int state, double t, bool shownRounded = false) const;

    // Store(1 - at(state, t)), exact. With EarlyEnd allowed the product ends once 1 minus it can
    // no longer differ from 1 (kComplementIsOne): every remaining factor lies in [0, 1], so a
    // product stored or kept extended only comes nearer to 0 and keeps its sign.
    double ComplementAt(int state, double t) const;

    // Bounds of at(state, t) at every time t in [first, last], 0 <= first <= last (RiskBounds).
    ValueBounds Bounds(int state, double first, double last) const;

    // Whether the product of state s never falls as the time grows (and, once it faults, faults at
    // every later time), so that the first time it reaches a level can be bisected for.
    bool NeverFalls(int state) const;

    // Whether every factor of state s lies in [0, 1] at t >= 0 and cannot fault (EarlyEnd).
    bool AllSafe(int state) const { return safeFrom_[static_cast<size_t>(state)] == 0; }

private:
    const double* ratesOf(int state) const { return rates_.data() + static_cast<size_t>(state) * factors_; }
    bool saturated(int state, double t) const;
    long double walk(int state, double t, int mayEndFrom, long double negligible) const;

    Storage storage_ = Storage::EachFactorStored;
    int factors_ = 0;
    std::vector<double> rates_;  // rates_[s * factors_ + k]
    std::vector<FactorProduct::Exponent> exponents_;
    // By state: the first factor from which every factor is safe in the sense of EarlyEnd.
    std::vector<int> safeFrom_;
    // By state: the smallest rate, NaN where a rate is NaN (see saturated()).
    std::vector<double> smallestRate_;
};
