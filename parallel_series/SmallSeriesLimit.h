#pragma once
// The limit case of few elements in each subsystem ("Malý počet prvků v podsystémech"):
// R'(t, c) = exp(-L(c) t^nu), with Lambda_i(c) = prod_j lambda_ij(c)^(p_ij), the dominant kind i*
// of state 1, b(c) = 1 / (k^(1/n) Lambda_i*(c)), a(c) = 0 and
// L(c) = sum_i (Lambda_i(c) / Lambda_i*(c))^n q_i.
#include "parallel_series/LimitCase.h"
#include "parallel_series/ParallelSeriesFormulas.h"

class SmallSeriesLimit : public LimitCase {
public:
    // `exponentText` is the element count as typed, `exponent` (nu) its value as a real.
    SmallSeriesLimit(const ParallelSeriesSystem& system, const QString& exponentText, long double exponent);

    QString Formula(int state) const override;
    double Value(double t, int state) const override;
    double NormalisedTime(double t, int state) const override;
    double Curve(double x, int state) const override;

    int dominantKind() const { return dominant_; }
    double factor(int state) const { return factor_.at(state); }  // L(c)

private:
    static RealMatrix representativeIntensities(const ParallelSeriesSystem& system);

    QString exponentText_;
    long double exponent_;
    int dominant_;
    RealArray scale_;   // b(c)
    RealArray factor_;  // L(c)
};
