/*
 * Writes the formulas of the parallel system as text: exponents first, then the factors of one
 * state built from them, then the wrapping reliability formula, while the limit formula needs only
 * the dominant fraction.
 */
#include "parallel/ParallelTexts.h"

#include "numbers/NumberRules.h"

QStringList ExponentTexts(const std::vector<double>& fractions, int kinds, long double elements)
{
    QStringList texts;
    // Keeps index 0 unused, matching the arrays.
    texts << QString();
    for (int k = 1; k <= kinds; ++k)
        texts << FloatToStr(elements * fractions.at(k));
    return texts;
}

QString KindFactorsText(const std::vector<std::vector<double>>& intensities, int state, const QStringList& exponents)
{
    QString text;
    // Starts past the unused entry; a list holding only that entry gives an empty text.
    for (int k = 1; k < exponents.size(); ++k)
        text += QStringLiteral("[1-exp(-") + FloatToStr(RoundTo(intensities.at(k).at(state), -4)) +
                QStringLiteral("*t)]") + QStringLiteral("^") + exponents[k];
    return text;
}

QString ReliabilityFormula(const QString& factors) { return QStringLiteral("1-{") + factors + QStringLiteral("}"); }

QString LimitFormula(double dominantFraction)
{
    return QStringLiteral("1-exp(-") + FloatToStr(dominantFraction) + QStringLiteral("exp(-t))");
}
