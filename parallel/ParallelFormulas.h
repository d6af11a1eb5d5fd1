#pragma once
// The formulas of the parallel system over the module's arrays, and the texts that show them.
// The product over the kinds itself is ParallelStructure's, so that every step evaluates it the
// same way.
#include "numbers/ModuleArrays.h"
#include "parallel/ParallelStructure.h"

#include <QString>
#include <QStringList>

namespace ParallelFormulas {

// q_k = c_k / n.
double Fraction(int count, int elements);

// λ_k(s) = a^(s − b) from a and b as the doubles the window keeps, the exponent stored before
// the power is taken.
double PowerIntensity(double a, double b, int state);

// The last kind with the smallest intensity out of state 1 (kinds >= 1).
int DominantKind(const RealMatrix& intensities, int kinds);

// The summed q_k of every kind whose intensity out of state 1 equals the dominant kind's.
double DominantFraction(const RealMatrix& intensities, const RealArray& fractions, int kinds, int dominant);

// a_n(s) = 1 / λ_d(s) and b_n(s) = ln n / λ_d(s): the constants of the limit function.
double LimitScale(double dominantIntensity);
double LimitShift(int elements, double dominantIntensity);

// 1 − exp(−q·exp(−t)) to 4 decimals: the limit reliability function.
double LimitReliability(double dominantFraction, double t);

// (t − b_n(s)) / a_n(s) to 4 decimals: the time in the scale of the limit function.
double NormalisedTime(double t, double shift, double scale);

// The risk of the critical state at t, the product to 4 decimals.
double RiskAt(const ParallelStructure& system, int critical, double t);

// The points of the three curves: R(t, s) and the limit function to 4 then 2 decimals, the risk
// to 2 decimals straight from the product.
double ReliabilityCurveValue(const ParallelStructure& system, int state, double t);
double LimitCurveValue(double dominantFraction, double t);
double RiskCurveValue(const ParallelStructure& system, int critical, double t);

// The exponents n q_k of the kinds 1 ... kinds as the formulas write them (index 0 unused); they
// are the same in every state, so they are written once per computation.
QStringList ExponentTexts(const RealArray& fractions, int kinds, long double elements);

// The factors [1-exp(-lambda*t)]^e of every kind in one state, joined with nothing between them:
// lambda is lambda_k(state) rounded to 4 decimals, e the kind's exponent text.
QString KindFactorsText(const RealMatrix& intensities, int state, const QStringList& exponents);

// "1-{" + the factors + "}", the reliability function of one state.
QString ReliabilityFormula(const QString& factors);

// "1-exp(-" + q + "exp(-t))", the limit reliability function.
QString LimitFormula(double dominantFraction);

}  // namespace ParallelFormulas
