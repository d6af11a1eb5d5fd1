/*
 * Turns the arrays of the parallel module into single rounded numbers and formula texts, keeping
 * no state of its own. The dominant kind is found from the intensities of state 1, its summed
 * fraction drives the limit function, and a dominant intensity gives the scale and shift that
 * normalise a time. Reliability and risk come from a ParallelStructure and are only rounded here.
 */
#include "parallel/ParallelFormulas.h"

#include "numbers/NumberRules.h"

namespace ParallelFormulas {

double Fraction(int count, int elements) { return Store(Divide(count, elements)); }

double PowerIntensity(double a, double b, int state)
{
    // With a = 2, b = 1 and state 3 the exponent is 2 and the intensity 4.
    const double exponent = Store(static_cast<long double>(state) - b);
    return Store(Power(a, exponent));
}

int DominantKind(const RealMatrix& intensities, int kinds)
{
    double minimum = ValueAt(intensities, 1, 1);
    int dominant = 1;
    // The <= lets a later kind win a tie: intensities 0.2, 0.1, 0.1 give kind 3.
    for (int kind = 1; kind <= kinds; ++kind)
        if (ValueAt(intensities, kind, 1) <= minimum) {
            minimum = ValueAt(intensities, kind, 1);
            dominant = kind;
        }
    return dominant;
}

double DominantFraction(const RealMatrix& intensities, const RealArray& fractions, int kinds, int dominant)
{
    double fraction = 0;
    // Kinds join the sum only on exact equality of the doubles. Intensities 0.2, 0.1, 0.1 with
    // fractions 0.5, 0.25, 0.25 give 0.5.
    for (int kind = 1; kind <= kinds; ++kind)
        if (ValueAt(intensities, kind, 1) == ValueAt(intensities, dominant, 1))
            fraction = Store(fraction + static_cast<long double>(ValueAt(fractions, kind)));
    return fraction;
}

double LimitScale(double dominantIntensity) { return Store(Divide(1.0L, dominantIntensity)); }

// One element gives ln 1 = 0, so no shift.
double LimitShift(int elements, double dominantIntensity) { return Store(Divide(Ln(elements), dominantIntensity)); }

double LimitReliability(double dominantFraction, double t)
{
    return RoundTo(1.0L - Exp(-dominantFraction * Exp(-static_cast<long double>(t))), -4);
}

double NormalisedTime(double t, double shift, double scale)
{
    // For t = 10, shift 4 and scale 2 the result is 3.
    return RoundTo(Divide(t - static_cast<long double>(shift), scale), -4);
}

double RiskAt(const ParallelStructure& system, int critical, double t)
{
    return RoundTo(system.Unreliability(critical, t, true), -4);
}

double ReliabilityCurveValue(const ParallelStructure& system, int state, double t)
{
    // Reliability has already rounded to 4 decimals, so a value close to a rounding limit can end
    // differently than if rounded once.
    return RoundTo(system.Reliability(state, t), -2);
}

double LimitCurveValue(double dominantFraction, double t) { return RoundTo(LimitReliability(dominantFraction, t), -2); }

double RiskCurveValue(const ParallelStructure& system, int critical, double t)
{
    return RoundTo(system.Unreliability(critical, t, true), -2);
}

QStringList ExponentTexts(const RealArray& fractions, int kinds, long double elements)
{
    QStringList texts;
    // The empty entry fills index 0, so that texts[k] belongs to kind k.
    texts << QString();
    for (int k = 1; k <= kinds; ++k)
        texts << FloatToStr(elements * fractions.at(k));
    return texts;
}

QString KindFactorsText(const RealMatrix& intensities, int state, const QStringList& exponents)
{
    QString text;
    // The list size counts the unused entry 0. Intensity 2 with exponent text 3 adds
    // [1-exp(-2*t)]^3.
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

}  // namespace ParallelFormulas
