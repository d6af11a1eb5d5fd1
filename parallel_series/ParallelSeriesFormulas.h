#pragma once
// The formulas of the parallel-series system over the module's arrays, and the texts that show
// them. Every value is formed in extended precision and stored as a double where it is kept;
// divisions, ln, exp and powers go through the number rules, so they fault as they should.
//
// The system as the module's arrays describe it: k subsystems in series, each of
// n elements in parallel; a subsystem kinds, kind i with m_i element kinds on the intensity-table
// rows o_i + 1 ... o_i + m_i.
//
// Built once per step from the module arrays; the counts n*p_ij and k*q_i are formed here once,
// so evaluating the reliability at many times repeats only the exp and Power work.
#include "engine/FactorProduct.h"
#include "engine/SystemModel.h"
#include "numbers/ModuleArrays.h"
#include "numbers/RiskBounds.h"

#include <QString>

#include <vector>

struct ParallelSeriesState;

class ParallelSeriesSystem : public SystemModel {
public:
    ParallelSeriesSystem(const ParallelSeriesState& data, int kinds, int states, int subsystems, int elements);

    int kinds() const { return static_cast<int>(kinds_.size()) - 1; }
    int states() const { return states_; }  // U: the states 0 ... U - 1
    int subsystems() const { return subsystems_; }
    int elements() const { return elements_; }

    int elementKinds(int kind) const { return kinds_[kind].elementKinds; }
    int firstRow(int kind) const { return kinds_[kind].firstRow; }  // o_i
    double fraction(int kind) const { return kinds_[kind].fraction; }  // q_i
    double subsystemCount(int kind) const { return kinds_[kind].subsystemCount; }  // k*q_i
    double elementFraction(int kind, int elementKind) const;  // p_ij
    double elementCount(int kind, int elementKind) const;     // n*p_ij
    double intensity(int kind, int elementKind, int state) const { return intensityOfRow(firstRow(kind) + elementKind, state); }
    double intensityOfRow(int row, int state) const { return rows_[row].intensities[state]; }

    // R(t, c) = prod_i [1 - prod_j (1 - exp(-lambda_ij(c) t))^(n p_ij)]^(k q_i), every base,
    // power, product and exponent stored as a double in the order of the formula. Not rounded.
    // A caller that shows it only rounded to 4 decimals or fewer, itself or 1 minus it, passes
    // shownRounded: the product may then end once its magnitude is negligible (EarlyEnd) and is
    // exact only up to that rounding.
    double Reliability(double t, int state, bool shownRounded = false) const;

    // R(t, c) to 4 decimals.
    double ShownReliability(int state, double t) const override;

    // Whether 1 - R(t, c) can only grow with the time: every intensity of the state and every
    // count n*p_ij and k*q_i not negative (a count the layout left negative, or NaN, may not).
    bool RiskNeverFalls(int state) const override;

    // The first time of the grid 0.001, 0.002, ... one step past which the risk 1 - R(tau, c)
    // reaches the permitted risk, unrounded, or nothing when a hundred million steps do not.
    std::optional<double> CriticalTime(int state, double permittedRisk, const WorkProgress& progress = {}) const;
    std::optional<double> ShownCriticalTime(int state, double permittedRisk,
                                            const WorkProgress& progress = {}) const override;

    // Bounds of RiskAt(tau, state) (unrounded) at every tau in [first, last], 0 <= first <= last
    // (RiskBounds).
    ValueBounds RiskBetween(double first, double last, int state) const;

    // The number of element rows: the rough cost of one evaluation.
    int rows() const { return static_cast<int>(rows_.size()) - 1; }

    // The formula text of a state: [1-(1-exp(-0,5*t))^2(1-exp(-0,25*t))^1]^3, intensities to
    // 2 decimals.
    QString Formula(int state) const;

private:
    void buildProducts();
    bool kindIsSafe(int kind, int state) const;

    struct Kind {
        int elementKinds = 0;
        int firstRow = 0;
        double fraction = 0;
        double subsystemCount = 0;
    };
    struct Row {
        const double* intensities = nullptr;
        int states = 0;  // how many intensities the row holds
        double fraction = 0;
        double elementCount = 0;
    };

    std::vector<Kind> kinds_;  // index 0 unused
    std::vector<Row> rows_;    // index 0 unused
    // By kind (index 0 unused): prod_j (1 - exp(-lambda_ij(c) t))^(n p_ij), each factor stored.
    std::vector<ExpFactorProduct> products_;
    // By state: the first kind (0-based) from which every bracket is safe in the sense of EarlyEnd.
    std::vector<int> safeFrom_;
    int states_;
    int subsystems_;
    int elements_;
};

namespace ParallelSeriesFormulas {

// q_i = count / k and p_ij = count / n: a count as a share of its whole.
double Fraction(int count, int whole);

// lambda(c) = a^(c - b): the intensity of state c in the form a^(u-b). a and b are kept as
// doubles, like every number the window holds, and so is c - b.
double PowerIntensity(double a, double b, int state);

// The risk of state c at time tau: 1 - R(tau, c).
double RiskAt(const ParallelSeriesSystem& system, double tau, int state, bool shownRounded = false);

// I(c) - I(c + 1): the time the system spends in state c, from the integrals of R over the
// operation time.
double SojournTime(double integral, double nextIntegral);

}  // namespace ParallelSeriesFormulas
