#pragma once
// The limit case of many elements in each subsystem ("Velký počet prvků v podsystémech"):
// R'(t) = prod over the dominant kinds of [1 - exp(-exp(-t))]^(k q_i).
//
// Kind i is represented by one of its element kinds: the one with the largest intensity of
// state 1 (the last among equals), whose intensities then stand for the kind in every state.
// The dominant kind i* has the largest representative intensity of state 1; b(c) = 1 / Lambda_i*(c)
// and a(c) = ln(n) / Lambda_i*(c). The kinds dominant in a state are those whose representative
// intensity equals that of i* exactly; the grid's value takes them in state 1, the curve in the
// plotted state.
#include "parallel_series/LimitCase.h"
#include "parallel_series/ParallelSeriesFormulas.h"

#include <vector>

class LargeSeriesLimit : public LimitCase {
public:
    explicit LargeSeriesLimit(const ParallelSeriesSystem& system);

    QString Formula(int state) const override;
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
