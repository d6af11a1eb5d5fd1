#pragma once
// The formula texts of the parallel window.
#include <QString>
#include <QStringList>

#include <vector>

// The exponents n q_k of the kinds 1 ... kinds as the formulas write them (index 0 unused); they
// are the same in every state, so they are written once per computation.
QStringList ExponentTexts(const std::vector<double>& fractions, int kinds, long double elements);

// The factors [1-exp(-lambda*t)]^e of every kind in one state, joined with nothing between them:
// lambda is lambda_k(state) rounded to 4 decimals, e the kind's exponent text.
QString KindFactorsText(const std::vector<std::vector<double>>& intensities, int state, const QStringList& exponents);

// "1-{" + the factors + "}", the reliability function of one state.
QString ReliabilityFormula(const QString& factors);

// "1-exp(-" + q + "exp(-t))", the limit reliability function.
QString LimitFormula(double dominantFraction);
