#include "series_parallel/KindProduct.h"

#include "numbers/NumberRules.h"

KindProduct::KindProduct(const RealMatrix& byKind, int kinds, int states, const RealArray& exponents)
    : kinds_(kinds), exponents_(exponents)
{
    SizeMatrix(byState_, states + 1, kinds + 1);
    for (int i = 1; i <= kinds; ++i)
        for (int s = 1; s <= states; ++s)
            byState_[s][i] = byKind[i][s];
}

double KindProduct::at(int state, double t) const
{
    const RealArray& rates = byState_[state];
    double product = 1.0;
    for (int i = 1; i <= kinds_; ++i) {
        const double base = Store(1.0L - Exp(-(static_cast<long double>(rates[i]) * t)));
        product = Store(product * Power(base, exponents_[i]));
    }
    return product;
}

RealArray KindExponents(int rows, const RealArray& rowFractions, int kinds)
{
    RealArray exponents(static_cast<size_t>(kinds + 1), 0.0);
    for (int i = 1; i <= kinds; ++i)
        exponents[i] = Store(static_cast<long double>(rows) * rowFractions[i]);
    return exponents;
}
