#pragma once
#include "engine/FactorProduct.h"
#include "engine/SystemModel.h"
#include "numbers/CriticalTimeSearch.h"
#include "numbers/ModuleArrays.h"
#include "numbers/RiskBounds.h"

// The product over the row kinds i = 1 ... n of [1 - exp(-rate_i(s)·t)]^(e_i), each base, each
// exponent and each new product stored as a double (ExpFactorProduct).
//
// With the row intensities as rates and e_i = k·q_i it is 1 - R(t, s) of the series-parallel
// system, and so the risk of a critical state; with the intensity ratios of the limit case it is
// 1 - R'(t, s). The rates are copied per state so that one state's factors lie side by side,
// which is what the thousand integration nodes walk through.
class KindProduct : public SystemModel {
public:
    // byKind[i][s] for i = 1 ... kinds and s = 1 ... states; exponents[i] for i = 1 ... kinds.
    KindProduct(const RealMatrix& byKind, int kinds, int states, const RealArray& exponents);

    // The product for state s (1 ... states) at time t. A caller that shows it only rounded to
    // 4 decimals or fewer, itself or 1 minus it, passes shownRounded: the product may then end
    // once its magnitude is negligible (EarlyEnd) and is exact only up to that rounding.
    double at(int state, double t, bool shownRounded = false) const;

    // Whether the product of state s never falls as the time grows (and, once it faults, faults
    // at every later time), so that the first time it reaches a level can be bisected for.
    bool NeverFalls(int state) const;

    // Bounds of at(state, t) at every time t in [first, last], 0 <= first <= last (RiskBounds).
    ValueBounds Bounds(int state, double first, double last) const;

    // Whether at(state, t) may reach `level`, or fault, at some time in [first, last].
    bool MayReach(int state, double level, double first, double last) const;

    // R(t, s) = 1 - at(s, t) to 4 decimals.
    double ShownReliability(int state, double t) const override;
    bool RiskNeverFalls(int state) const override { return NeverFalls(state); }

    // The critical time of the window's loop "evaluate r(τ); τ += 0.001; until r ≥ p", with the
    // product of the state as r, unrounded: one step past the first grid time whose risk reaches
    // the permitted risk, or nothing when `maxSteps` evaluations never reach it. A floating-point
    // fault of the risk surfaces exactly where that loop would meet it (a negative element count
    // can make a row intensity negative, and then the risk grows until its powers overflow).
    std::optional<double> CriticalTime(int state, double permittedRisk, const WorkProgress& progress = {},
                                       long long maxSteps = CriticalTimeSearch::kMaxSteps) const;
    std::optional<double> ShownCriticalTime(int state, double permittedRisk,
                                            const WorkProgress& progress = {}) const override;

    int kinds() const { return kinds_; }
    int states() const { return states_; }

private:
    int kinds_;
    int states_;
    ExpFactorProduct product_;  // state s and kind i as its state s and factor i - 1
};

// e_i = k·q_i as the product stores it, i = 1 ... kinds.
RealArray KindExponents(int rows, const RealArray& rowFractions, int kinds);
