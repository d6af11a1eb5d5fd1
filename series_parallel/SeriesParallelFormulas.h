#pragma once
// The formulas of the series-parallel system over the module's arrays, and the texts that show
// them. The products over the row kinds, R(t, s) = 1 − Π_i [1 − exp(−Λ_i(s)·t)]^(k·q_i) and the
// critical-time search are KindProduct's (the system's model), the mean and row intensities
// RowIntensityMath's.
//
// Every value is formed in extended precision (long double) and stored as a double exactly where
// it is kept; divisions, ln and exp go through the number rules, so a zero intensity faults as
// it should.
#include "numbers/ModuleArrays.h"
#include "series_parallel/KindProduct.h"

#include <QString>

namespace SeriesParallelFormulas {

// q_i = r_i / k of the row kinds and p_ij = l_ij / l of the element kinds alike.
double Fraction(int count, int total);

// λ(s) = a^(s−b) with a and b the doubles the window keeps; s − b is stored before the power
// is taken.
double PowerIntensity(double a, double b, int state);

// k·q_i as the product forms it, without rounding to decimals.
QString ExponentText(int rows, double rowFraction);

// "1-{[1-exp(-" Λ_1(s) "*t)]^" k·q_1 … "}" with Λ to 2 decimals.
QString ReliabilityText(const RealMatrix& rowIntensities, const RealArray& rowFractions, int rows, int kinds,
                        int state);

// The factors of the reliability text alone: the risk of the critical state.
QString RiskText(const RealMatrix& rowIntensities, const RealArray& rowFractions, int rows, int kinds, int state);

// "1-(1-exp(-" ratio_1(s) "*t))^" k·q_1 … with the ratios to 2 decimals.
QString LimitText(const RealMatrix& ratios, const RealArray& rowFractions, int rows, int kinds, int state);

// The reference kind of the limit function: the last of those with the smallest mean intensity
// out of state 1.
int ReferenceKind(const RealMatrix& meanIntensities, int kinds);

// a(s) = 1 / (l·λ̄_d(s)) and, for a small number of elements in the rows, b(s) = ln k / (l·λ̄_d(s)).
double NormalisingConstant(int elementsInRow, double referenceMean);
double NormalisingShift(int rows, int elementsInRow, double referenceMean);

// (t − b(s)) / a(s) to 4 decimals.
double NormalisedTime(double t, double shift, double constant);

// The sum of the row fractions of the kinds whose mean intensity out of state 1 equals the
// reference kind's, each partial sum stored.
double DominantFraction(const RealMatrix& meanIntensities, const RealArray& rowFractions, int kinds, int reference);

// The limit of a small number of elements in the rows: 1 − exp(−q·exp(−t)).
QString SmallSeriesLimitText(double dominant);
double SmallSeriesLimitAt(double dominant, double t);     // to 4 decimals
double SmallSeriesCurveValue(double dominant, double t);  // unrounded, as the curve draws it

// λ̄_i(s) / λ̄_d(s) for the kinds 1 … kinds and states 1 … states, the reference kind exactly 1;
// `columns` places per kind.
RealMatrix IntensityRatios(const RealMatrix& meanIntensities, int kinds, int states, int columns, int reference);

}  // namespace SeriesParallelFormulas
