/*
 * Evaluates the closed formulas of the series system, one value per call and with no state kept
 * between calls. The results build on each other: fractions of the kinds give weighted
 * intensities, their sum gives the system intensity, and that one number drives reliability, risk,
 * critical time and the curve points.
 */
#include "series/SeriesFormulas.h"

#include "numbers/NumberRules.h"

namespace SeriesFormulas {

double Fraction(int count, int elements)
{
    return Store(Divide(static_cast<long double>(count), static_cast<long double>(elements)));
}

double WeightedIntensity(long double intensity, double fraction, int elements)
{
    return Store(intensity * fraction * elements);
}

double SystemIntensity(const RealMatrix& weighted, int kinds, int state)
{
    double sum = 0.0;
    for (int kind = 1; kind <= kinds; ++kind)
        sum = Store(static_cast<long double>(sum) + ValueAt(weighted, kind, state));
    return RoundTo(sum, -4);
}

double ReliabilityAt(double intensity, double t)
{
    return RoundTo(Exp(-static_cast<long double>(intensity) * t), -4);
}

int ReferenceKind(const RealMatrix& intensities, int kinds)
{
    // Scans state 1 only; with intensities 2, 5, 5 the >= moves the choice on to kind 3.
    int reference = 1;
    double largest = ValueAt(intensities, 1, 1);
    for (int kind = 1; kind <= kinds; ++kind) {
        const double candidate = ValueAt(intensities, kind, 1);
        if (candidate >= largest) {
            reference = kind;
            largest = candidate;
        }
    }
    return reference;
}

double NormalisingConstant(int elements, double referenceIntensity)
{
    return Store(Divide(1.0L, static_cast<long double>(elements) * referenceIntensity));
}

double LimitIntensity(const RealMatrix& intensities, const RealArray& fractions, int kinds, int reference, int state)
{
    // The reference was chosen by state 1, so in other states a ratio may exceed 1. Its own ratio
    // is 1: intensities 0.2 and 0.5 with fractions 0.4 and 0.6, reference 2, give 0.16 + 0.6 =
    // 0.76.
    const double referenceIntensity = ValueAt(intensities, reference, state);
    double sum = 0.0;
    for (int kind = 1; kind <= kinds; ++kind) {
        const double share =
            Store(Divide(ValueAt(intensities, kind, state), referenceIntensity) * ValueAt(fractions, kind));
        sum = Store(static_cast<long double>(sum) + share);
    }
    return RoundTo(sum, -4);
}

double NormalisedTime(long double t, double constant) { return RoundTo(Divide(t, constant), -4); }

double RiskAt(double intensity, double t)
{
    return RoundTo(1.0L - Exp(-static_cast<long double>(intensity) * t), -4);
}

double CriticalTime(double intensity, double permittedRisk)
{
    // With p = 0.05 and intensity 0.1 this is 0.051293 / 0.1, shown as 0.5129.
    return RoundTo(Divide(-Ln(1.0L - permittedRisk), intensity), -4);
}

QString ReliabilityText(double intensity)
{
    return QStringLiteral("exp(-") + FloatToStr(intensity) + QStringLiteral("*t)");
}

QString RiskText(double intensity) { return QStringLiteral("1-exp(-") + FloatToStr(intensity) + QStringLiteral("t)"); }

// Rounding twice can differ from rounding once: 0.35496 first becomes 0.3550.
double CurveValue(double intensity, double t) { return RoundTo(ReliabilityAt(intensity, t), -2); }

}  // namespace SeriesFormulas
