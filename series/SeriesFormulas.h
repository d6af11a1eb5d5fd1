#pragma once
// The formulas of the series system over the module's arrays, and the texts that show them.
//
// Every value is formed in extended precision (long double) and stored as a double exactly where
// it is kept: in an array place, a double variable or a double argument. Divisions, ln and exp
// go through the number rules, so a zero intensity or a permitted risk of 1 faults as it should.
#include "numbers/ModuleArrays.h"

#include <QString>

namespace SeriesFormulas {

// q_i = n_i / N.
double Fraction(int count, int elements);

// Λ_i(s) = λ_i(s)·q_i·N: the intensity with which the n_i elements of a kind leave {s, …, z}.
double WeightedIntensity(long double intensity, double fraction, int elements);

// Λ(s) = Σ_i Λ_i(s) over the kinds 1 … k in their order, each partial sum stored, rounded to
// 4 decimals.
double SystemIntensity(const RealMatrix& weighted, int kinds, int state);

// R(t, s) = exp(−Λ(s)·t) to 4 decimals.
double ReliabilityAt(double intensity, double t);

// The kind with the largest intensity out of state 1; among equals the last one.
int ReferenceKind(const RealMatrix& intensities, int kinds);

// a(s) = 1 / (N·λ_d(s)).
double NormalisingConstant(int elements, double referenceIntensity);

// L(s) = Σ_i λ_i(s)/λ_d(s)·q_i, each term and partial sum stored, rounded to 4 decimals.
double LimitIntensity(const RealMatrix& intensities, const RealArray& fractions, int kinds, int reference, int state);

// t / a(s) to 4 decimals: the normalised time of the state.
double NormalisedTime(long double t, double constant);

// r(t) = 1 − exp(−Λ(c)·t) to 4 decimals.
double RiskAt(double intensity, double t);

// τ = −ln(1 − p) / Λ(c) to 4 decimals: the time at which the risk reaches p.
double CriticalTime(double intensity, double permittedRisk);

// The formula texts of the result grids: "exp(-" Λ "*t)" and "1-exp(-" Λ "t)".
QString ReliabilityText(double intensity);
QString RiskText(double intensity);

// A point of the reliability and limit curves: exp(−Λ·t) to 4, then to 2 decimals.
double CurveValue(double intensity, double t);

}  // namespace SeriesFormulas
