#pragma once
// The two limit reliability functions of a large parallel-series system (LimitCaseModel), for every
// state c = 1 ... U - 1, each with its formula text.
#include "engine/SystemModel.h"
#include "numbers/ModuleArrays.h"
#include "parallel_series/ParallelSeriesFormulas.h"

#include <QString>

#include <vector>

namespace ParallelSeriesLimits {

// i*: the kind whose representative intensity of state 1, Lambda[i][1], is the largest, the
// last among equals; 0 when there are no kinds or no states.
int DominantKind(const RealMatrix& representative);

}  // namespace ParallelSeriesLimits

// The limit case of few elements in each subsystem ("Malý počet prvků v podsystémech"):
// R'(t, c) = exp(-L(c) t^nu), with Lambda_i(c) = prod_j lambda_ij(c)^(p_ij), the dominant kind i*
// of state 1, b(c) = 1 / (k^(1/n) Lambda_i*(c)), a(c) = 0 and
// L(c) = sum_i (Lambda_i(c) / Lambda_i*(c))^n q_i.
class SmallSeriesLimit : public LimitCaseModel {
public:
    // `exponentText` is the element count as typed, `exponent` (nu) its value as a real.
    SmallSeriesLimit(const ParallelSeriesSystem& system, const QString& exponentText, long double exponent);

    QString Formula(int state) const;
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

// The limit case of many elements in each subsystem ("Velký počet prvků v podsystémech"):
// R'(t) = prod over the dominant kinds of [1 - exp(-exp(-t))]^(k q_i).
//
// Kind i is represented by one of its element kinds: the one with the largest intensity of
// state 1 (the last among equals), whose intensities then stand for the kind in every state.
// The dominant kind i* has the largest representative intensity of state 1; b(c) = 1 / Lambda_i*(c)
// and a(c) = ln(n) / Lambda_i*(c). The kinds dominant in a state are those whose representative
// intensity equals that of i* exactly; the grid's value takes them in state 1, the curve in the
// plotted state.
class LargeSeriesLimit : public LimitCaseModel {
public:
    explicit LargeSeriesLimit(const ParallelSeriesSystem& system);

    QString Formula(int state) const;
    double Value(double t, int state) const override;
    double NormalisedTime(double t, int state) const override;
    double Curve(double x, int state) const override;

    int dominantKind() const { return dominant_; }
    double representative(int kind, int state) const { return lambda_.at(kind).at(state); }

private:
    static RealMatrix representativeIntensities(const ParallelSeriesSystem& system);
    double product(double t, const std::vector<int>& kinds) const;

    RealArray subsystemCounts_;  // k q_i
    RealMatrix lambda_;          // Lambda_i(c)
    int dominant_;
    RealArray shift_;  // a(c)
    RealArray scale_;  // b(c)
    std::vector<std::vector<int>> dominantKinds_;  // per state c, the kinds i with Lambda_i(c) = Lambda_i*(c)
};
