/*
 * Turns the intensities and fractions of the row kinds into stored numbers and into the formula
 * texts that show them. The functions keep no state: what one returns, the caller hands on to the
 * next. For the limit function ReferenceKind comes first, because DominantFraction and
 * IntensityRatios take its index and the normalising functions take that kind's mean. The formula
 * texts share one factor builder, and ReliabilityText wraps RiskText, so both show the same
 * factors.
 */
#include "series_parallel/SeriesParallelFormulas.h"

#include "numbers/NumberRules.h"

namespace SeriesParallelFormulas {

namespace {

// One factor per row kind: the opening, the rate to 2 decimals, the closing, the exponent.
QString factorsText(const RealMatrix& rates, const RealArray& rowFractions, int rows, int kinds, int state,
                    const QString& opening, const QString& closing)
{
    // Factors are joined without a separator and read as a product. With 8 rows, a rate of 3 and a
    // row fraction of 0.25, RiskText gets [1-exp(-3*t)]^2.
    QString text;
    for (int kind = 1; kind <= kinds; ++kind)
        text += opening + FloatToStr(RoundTo(ValueAt(rates, kind, state), -2)) + closing +
                ExponentText(rows, ValueAt(rowFractions, kind));
    return text;
}

}  // namespace

double Fraction(int count, int total) { return Store(Divide(count, total)); }

double PowerIntensity(double a, double b, int state)
{
    // With a = 2, b = 1 and state 3 the exponent is 2 and the intensity 4.
    const double exponent = Store(static_cast<long double>(state) - b);
    return Store(Power(a, exponent));
}

QString ExponentText(int rows, double rowFraction) { return FloatToStr(static_cast<long double>(rows) * rowFraction); }

QString ReliabilityText(const RealMatrix& rowIntensities, const RealArray& rowFractions, int rows, int kinds,
                        int state)
{
    return QStringLiteral("1-{") + RiskText(rowIntensities, rowFractions, rows, kinds, state) + QStringLiteral("}");
}

QString RiskText(const RealMatrix& rowIntensities, const RealArray& rowFractions, int rows, int kinds, int state)
{
    return factorsText(rowIntensities, rowFractions, rows, kinds, state, QStringLiteral("[1-exp(-"),
                       QStringLiteral("*t)]^"));
}

QString LimitText(const RealMatrix& ratios, const RealArray& rowFractions, int rows, int kinds, int state)
{
    return QStringLiteral("1-") +
           factorsText(ratios, rowFractions, rows, kinds, state, QStringLiteral("(1-exp(-"), QStringLiteral("*t))^"));
}

int ReferenceKind(const RealMatrix& meanIntensities, int kinds)
{
    int reference = 1;
    double least = ValueAt(meanIntensities, 1, 1);
    // The <= lets a later kind replace an equal earlier one: means 0.5, 0.2, 0.2 give kind 3. Row
    // 1 is read before the loop, so the caller must have at least one kind.
    for (int kind = 1; kind <= kinds; ++kind)
        if (ValueAt(meanIntensities, kind, 1) <= least) {
            least = ValueAt(meanIntensities, kind, 1);
            reference = kind;
        }
    return reference;
}

double NormalisingConstant(int elementsInRow, double referenceMean)
{
    return Store(Divide(1.0L, static_cast<long double>(elementsInRow) * referenceMean));
}

double NormalisingShift(int rows, int elementsInRow, double referenceMean)
{
    return Store(Divide(Ln(rows), static_cast<long double>(elementsInRow) * referenceMean));
}

double NormalisedTime(double t, double shift, double constant)
{
    // t = 3 with shift 1 and constant 0.5 gives 4.
    return RoundTo(Divide(t - static_cast<long double>(shift), constant), -4);
}

double DominantFraction(const RealMatrix& meanIntensities, const RealArray& rowFractions, int kinds, int reference)
{
    double dominant = 0.0;
    // The comparison is exact, and the reference kind always matches itself. Means 0.2, 0.5, 0.2
    // with fractions 0.25, 0.5, 0.25 give 0.5.
    for (int kind = 1; kind <= kinds; ++kind)
        if (ValueAt(meanIntensities, kind, 1) == ValueAt(meanIntensities, reference, 1))
            dominant = Store(dominant + static_cast<long double>(ValueAt(rowFractions, kind)));
    return dominant;
}

QString SmallSeriesLimitText(double dominant)
{
    return QStringLiteral("1-exp(-") + FloatToStr(RoundTo(dominant, -4)) + QStringLiteral("*exp(-t))");
}

double SmallSeriesLimitAt(double dominant, double t)
{
    return RoundTo(1.0L - Exp(-(dominant * Exp(-static_cast<long double>(t)))), -4);
}

double SmallSeriesCurveValue(double dominant, double t)
{
    return Store(1.0L - Exp(-(dominant * Exp(-static_cast<long double>(t)))));
}

RealMatrix IntensityRatios(const RealMatrix& meanIntensities, int kinds, int states, int columns, int reference)
{
    RealMatrix ratios;
    // State indexes run up to states, so columns must be at least states + 1. The reference row is
    // set to 1 without a division; elsewhere means 0.5 and 0.25 give the ratio 2.
    SizeMatrix(ratios, kinds + 1, columns);
    for (int kind = 1; kind <= kinds; ++kind)
        for (int state = 1; state <= states; ++state)
            ratios[kind][state] = kind == reference ? 1.0
                                                    : Store(Divide(ValueAt(meanIntensities, kind, state),
                                                                   ValueAt(meanIntensities, reference, state)));
    return ratios;
}

}  // namespace SeriesParallelFormulas
