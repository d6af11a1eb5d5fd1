#pragma once
// Products of factors that the windows show only rounded to 4 decimals or fewer.
//
// Once a product's remaining factors all lie in [0, 1] and none of them can fault, each of them
// can only shrink the product's magnitude (a rounded multiplication by a factor in [0, 1] never
// moves a value away from 0) and never flips its sign, so the final product lies between 0 and the
// partial one. Rounding to 4 or 2 decimals, of the product or of 1 minus it, is monotone in the
// product; where it gives the same at 0 and at +-kNegligible it gives the same for every value
// between, so a product whose magnitude has come down to kNegligible may end there. The rounded
// results at +-kNegligible are checked by the number tests.
namespace EarlyEnd {

// 0,00004: 1 -+ it rounds to 1 and it rounds to 0, at 4 decimals and at 2.
constexpr long double kNegligible = 4e-5L;

// Whether products may end early. On by default; off gives the plain evaluation of every factor
// (and of every factor known to be 1) and of every step of a critical-time search that its
// bounds would skip, which the equality tests and the bench compare against.
bool Allowed();
void Allow(bool allowed);

// A factor [1 - exp(-rate t)]^exponent at a time t >= 0 lies in [0, 1] and cannot fault when the
// rate is finite and not negative (the base is in [0, 1]) and the exponent is not negative and at
// most 10^15 (a power of a base in (0, 1] then stays in (0, 1]; exponent * ln(base) stays above
// -10^15 * 745, far from overflowing).
// exp(-38) is below 2^-54, half the spacing of the doubles just below 1: from there on
// 1 - exp(-x), stored as a double, is exactly 1, whatever the last digits of exp, and so is any
// power of it (every exponent a window holds is finite). Such a factor leaves a product as it is.
constexpr long double kFactorIsOne = 38;

inline bool SafeRate(double rate) { return rate >= 0 && rate <= 1.7976931348623157e308; }
inline bool SafeExponent(double exponent) { return exponent >= 0 && exponent <= 1e15; }

}  // namespace EarlyEnd
