/*
 * Computes the exponential limit function for subsystems of few elements, with all constants
 * worked out in the constructor. The intensities of each kind are merged into one per state, the
 * dominant kind of state 1 is chosen, and scale_ and factor_ are filled relative to it. Formula
 * and Value then read factor_, while NormalisedTime reads scale_.
 */
#include "parallel_series/SmallSeriesLimit.h"

#include "numbers/NumberRules.h"

SmallSeriesLimit::SmallSeriesLimit(const ParallelSeriesSystem& system, const QString& exponentText,
                                   long double exponent)
    : exponentText_(exponentText), exponent_(exponent)
{
    const int states = system.states();
    const RealMatrix lambda = representativeIntensities(system);
    dominant_ = DominantKind(lambda);
    SizeArray(scale_, states);
    SizeArray(factor_, states);
    if (dominant_ == 0)
        return;
    const long double root = Power(system.subsystems(), Divide(1.0L, system.elements()));
    for (int c = 1; c < states; ++c) {
        const double dominantLambda = lambda[dominant_][c];
        scale_[c] = Store(Divide(1.0L, root * dominantLambda));
        double sum = 0.0;
        for (int i = 1; i <= system.kinds(); ++i)
            sum = Store(sum + Power(Divide(lambda[i][c], dominantLambda), system.elements()) * system.fraction(i));
        factor_[c] = sum;
    }
}

RealMatrix SmallSeriesLimit::representativeIntensities(const ParallelSeriesSystem& system)
{
    RealMatrix lambda;
    SizeMatrix(lambda, system.kinds() + 1, system.states());
    for (int i = 1; i <= system.kinds(); ++i)
        for (int c = 1; c < system.states(); ++c) {
            // A weighted geometric mean when the fractions add up to 1: intensities 4 and 9 with
            // fractions of 0.5 give 2 * 3 = 6.
            double product = 1.0;
            for (int j = 1; j <= system.elementKinds(i); ++j)
                product = Store(product * Power(system.intensity(i, j, c), system.elementFraction(i, j)));
            lambda[i][c] = product;
        }
    return lambda;
}

QString SmallSeriesLimit::Formula(int state) const
{
    // The rounding to four decimals is for the text alone; Value works with the unrounded factor.
    return QStringLiteral("exp(-") + FloatToStr(RoundTo(factor_.at(state), -4)) + QStringLiteral("*t^") +
           exponentText_ + QStringLiteral(")");
}

double SmallSeriesLimit::Value(double t, int state) const
{
    return Store(Exp(-(factor_.at(state) * Power(t, exponent_))));
}

double SmallSeriesLimit::NormalisedTime(double t, int state) const
{
    // The subtracted zero is a(c), so the time is just divided by b(c).
    return Store(Divide(t - 0.0L, scale_.at(state)));
}

double SmallSeriesLimit::Curve(double x, int state) const { return Value(x, state); }
