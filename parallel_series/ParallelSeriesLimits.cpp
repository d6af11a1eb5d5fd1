/*
 * Reduces each kind of subsystem to one intensity per state, finds the kind that dominates in
 * state 1 and derives the constants of two limit functions from it. Both constructors take this
 * path once: representativeIntensities, then DominantKind, then the arrays per state. The
 * evaluating methods read those stored results and never the system, so a changed system needs a
 * new object. The loops count kinds and states from 1 and leave index 0 alone. When DominantKind
 * gives 0, the arrays are sized but no scale, shift or factor is computed.
 */
#include "parallel_series/ParallelSeriesLimits.h"

#include "numbers/NumberRules.h"

using ParallelSeriesLimits::DominantKind;

namespace ParallelSeriesLimits {

int DominantKind(const RealMatrix& representative)
{
    // The row count is tested first, because row 1 must exist before its width can be read.
    if (representative.size() < 2 || representative[1].size() < 2)
        return 0;
    int dominant = 0;
    double best = representative[1][1];
    // Row 1 meets its own value first, and >= lets it match, so 0 is left on the first pass. State
    // 1 values 0.2, 0.5, 0.5 give kind 3.
    for (size_t i = 1; i < representative.size(); ++i)
        if (representative[i][1] >= best) {
            best = representative[i][1];
            dominant = static_cast<int>(i);
        }
    return dominant;
}

}  // namespace ParallelSeriesLimits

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
    // This is k^(1/n), the same for every state: k = 4 and n = 2 give 2, and with a dominant
    // intensity of 0.5 the scale is 1 / (2 * 0.5) = 1.
    const long double root = Power(system.subsystems(), Divide(1.0L, system.elements()));
    for (int c = 1; c < states; ++c) {
        const double dominantLambda = lambda[dominant_][c];
        scale_[c] = Store(Divide(1.0L, root * dominantLambda));
        double sum = 0.0;
        // The dominant kind adds exactly its own fraction. With n = 2, fractions of 0.5 and
        // intensities 0.25 and 0.5, the sum is 0.25 * 0.5 + 1 * 0.5 = 0.625. In states above 1 a
        // ratio may exceed 1, since dominance was settled in state 1.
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
            double product = 1.0;
            for (int j = 1; j <= system.elementKinds(i); ++j)
                product = Store(product * Power(system.intensity(i, j, c), system.elementFraction(i, j)));
            lambda[i][c] = product;
        }
    return lambda;
}

QString SmallSeriesLimit::Formula(int state) const
{
    return QStringLiteral("exp(-") + FloatToStr(RoundTo(factor_.at(state), -4)) + QStringLiteral("*t^") +
           exponentText_ + QStringLiteral(")");
}

double SmallSeriesLimit::Value(double t, int state) const
{
    return Store(Exp(-(factor_.at(state) * Power(t, exponent_))));
}

double SmallSeriesLimit::NormalisedTime(double t, int state) const
{
    return Store(Divide(t - 0.0L, scale_.at(state)));
}

double SmallSeriesLimit::Curve(double x, int state) const { return Value(x, state); }

// lambda_ must stay declared before dominant_ in the class: members are initialised in declaration
// order, and DominantKind reads lambda_.
LargeSeriesLimit::LargeSeriesLimit(const ParallelSeriesSystem& system)
    : lambda_(representativeIntensities(system)), dominant_(DominantKind(lambda_))
{
    SizeArray(subsystemCounts_, system.kinds() + 1);
    for (int i = 1; i <= system.kinds(); ++i)
        subsystemCounts_[i] = system.subsystemCount(i);
    SizeArray(shift_, system.states());
    SizeArray(scale_, system.states());
    SizeArray(dominantKinds_, system.states());
    if (dominant_ == 0)
        return;
    const long double logElements = Ln(system.elements());
    for (int c = 1; c < system.states(); ++c) {
        scale_[c] = Store(Divide(1.0L, lambda_[dominant_][c]));
        // For n = 100 and a dominant intensity of 0.5 the scale is 2 and the shift ln(100) / 0.5,
        // about 9.21.
        shift_[c] = Store(Divide(logElements, lambda_[dominant_][c]));
        for (int i = 1; i <= system.kinds(); ++i)
            if (lambda_[i][c] == lambda_[dominant_][c])
                dominantKinds_[c].push_back(i);
    }
}

// A kind without element kinds (its count changed to 0 after the layout) has no intensity to
// stand for it: it is represented by 0, so it is never dominant beside a kind that has one.
RealMatrix LargeSeriesLimit::representativeIntensities(const ParallelSeriesSystem& system)
{
    RealMatrix lambda;
    SizeMatrix(lambda, system.kinds() + 1, system.states());
    for (int i = 1; i <= system.kinds(); ++i) {
        if (system.elementKinds(i) < 1 || system.states() < 2)
            continue;
        // The choice is made on state 1 alone: intensities 0.2, 0.3, 0.3 choose element kind 3,
        // even if another one is larger in a later state.
        int chosen = 1;
        double best = system.intensity(i, 1, 1);
        for (int j = 1; j <= system.elementKinds(i); ++j)
            if (system.intensity(i, j, 1) >= best) {
                best = system.intensity(i, j, 1);
                chosen = j;
            }
        for (int c = 1; c < system.states(); ++c)
            lambda[i][c] = system.intensity(i, chosen, c);
    }
    return lambda;
}

double LargeSeriesLimit::product(double t, const std::vector<int>& kinds) const
{
    // At t = 0 the base is 1 - exp(-1), about 0.632; kinds with 2 and 3 subsystems then give
    // 0.632^5, about 0.101. An empty list of kinds gives 1.
    const double base = Store(1.0L - Exp(-Exp(-static_cast<long double>(t))));
    double result = 1.0;
    for (int i : kinds)
        result = Store(result * Power(base, subsystemCounts_[i]));
    return result;
}

QString LargeSeriesLimit::Formula(int) const
{
    QString text;
    for (int i : dominantKinds_.at(1))
        text += QStringLiteral("[1-exp(-exp(-t))]^") + FloatToStr(subsystemCounts_[i]);
    return text;
}

double LargeSeriesLimit::Value(double t, int) const { return product(t, dominantKinds_.at(1)); }

double LargeSeriesLimit::NormalisedTime(double t, int state) const
{
    return Store(Divide(t - static_cast<long double>(shift_.at(state)), scale_.at(state)));
}

double LargeSeriesLimit::Curve(double x, int state) const { return product(x, dominantKinds_.at(state)); }
