#pragma once
#include "engine/FactorProduct.h"
#include "engine/SystemModel.h"
#include "numbers/ParallelWork.h"
#include "numbers/RiskBounds.h"

#include <optional>
#include <vector>

// The elements of a parallel system, kind by kind: the system has left the state subset
// {s, ..., z} once every element has, so its unreliability in state s at time t is
//
//     P(s, t) = product over the kinds k of [1 - exp(-lambda_k(s) t)]^(n q_k).
//
// Each factor and each exponent is stored as a double, the product is kept in extended
// precision, and the kinds are multiplied in their order, so every caller (the reliability
// grid, the integration nodes, the risk, the plots) gets the very same numbers.
class ParallelStructure : public SystemModel {
public:
    // intensities[k][s] and fractions[k] as the window keeps them (index 0 unused), for the kinds
    // 1 ... kinds and the states 0 ... states - 1; `elements` is n read as a real.
    ParallelStructure(const std::vector<std::vector<double>>& intensities, const std::vector<double>& fractions,
                      int kinds, int states, long double elements);

    int kinds() const { return kinds_; }
    int topState() const { return states_ - 1; }

    // n q_k as it is stored for the exponent of kind k (1 ... kinds).
    double exponent(int kind) const { return exponents_[kind - 1]; }

    // The product P(s, t); it is also the risk function of the critical state s. A caller that
    // shows it only rounded to 4 decimals or fewer, itself or 1 minus it, passes shownRounded: the
    // product may then end once its magnitude is negligible (EarlyEnd) and is exact only up to
    // that rounding.
    long double Unreliability(int state, double t, bool shownRounded = false) const;

    // R(t, s) = 1 - P(s, t) rounded to 4 decimals, as the reliability grid shows it.
    double Reliability(int state, double t) const;
    double ShownReliability(int state, double t) const override { return Reliability(state, t); }

    // R(t, s) for every state s = 1 ... z into values[s], one pass over the kinds per state.
    void Reliabilities(double t, std::vector<double>& values) const;

    // The first time of the grid 0.1, 0.2, ... (accumulated as the step-by-step loop does) at
    // which the risk of the critical state reaches the permitted risk, or nothing when a hundred
    // million steps do not reach it.
    std::optional<double> CriticalTime(int state, double permittedRisk, const WorkProgress& progress = {}) const;
    std::optional<double> ShownCriticalTime(int state, double permittedRisk,
                                            const WorkProgress& progress = {}) const override;

    // Bounds of Unreliability(state, t) at every time t in [first, last], 0 <= first <= last
    // (RiskBounds).
    ValueBounds UnreliabilityBounds(int state, double first, double last) const;

    // Whether the product of the state never falls as the time grows (and, once it faults, faults
    // at every later time), so that the first time it reaches a level can be bisected for.
    bool RiskNeverFalls(int state) const override;

private:
    int kinds_;
    int states_;
    std::vector<double> exponents_;  // n q_k, kind 1 first
    ExpFactorProduct product_;
};
