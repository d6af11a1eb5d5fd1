/*
 * Turns the stored arrays of a parallel-series system into flat lists of kinds and element rows,
 * and computes reliability, risk, critical time and the formula text from them. The constructor
 * forms the counts and then prepares one product per kind; after that the methods only read the
 * object. Reliability evaluates these products at a single time, while RiskBetween bounds them
 * over a stretch of time. The critical-time search is given both, the exact risk and the bounds
 * that tell whether a stretch can reach the permitted risk.
 */
#include "parallel_series/ParallelSeriesFormulas.h"

#include "numbers/CriticalTimeSearch.h"
#include "numbers/EarlyEnd.h"
#include "numbers/NumberRules.h"
#include "parallel_series/ParallelSeriesEngine.h"

#include <algorithm>
#include <cmath>

ParallelSeriesSystem::ParallelSeriesSystem(const ParallelSeriesState& data, int kinds, int states, int subsystems,
                                           int elements)
    : kinds_(kinds > 0 ? kinds + 1 : 1), rows_(1), states_(states), subsystems_(subsystems), elements_(elements)
{
    int row = 0;
    for (int i = 1; i <= this->kinds(); ++i) {
        Kind& kind = kinds_[i];
        kind.elementKinds = data.ElementKindCounts.at(i);
        // Taken before the kind's own rows are counted, so it is the row just before its first
        // one. With 2 and 3 element kinds the offsets are 0 and 2, and the rows are 1 to 2 and 3
        // to 5.
        kind.firstRow = row;
        kind.fraction = data.SubsystemFractions.at(i);
        kind.subsystemCount = Store(static_cast<long double>(subsystems) * kind.fraction);
        for (int j = 1; j <= kind.elementKinds; ++j) {
            ++row;
            Row entry;
            // Points into the state's array and copies nothing, so that array must outlive this
            // object and must not be resized while it is in use.
            entry.intensities = data.Intensities.at(row).data();
            entry.states = static_cast<int>(data.Intensities.at(row).size());
            entry.fraction = data.ElementFractions.at(i).at(j);
            entry.elementCount = Store(static_cast<long double>(elements) * entry.fraction);
            rows_.push_back(entry);
        }
    }
    // Needs the finished kinds and rows, so it comes last.
    buildProducts();
}

// Each kind's product over its element rows, for the states 0 ... U and any the rows hold beyond;
// a state a row holds no intensity for has none (NaN), so it is never taken as safe.
void ParallelSeriesSystem::buildProducts()
{
    int stateCount = std::max(states_, 0) + 1;
    for (size_t row = 1; row < rows_.size(); ++row)
        stateCount = std::max(stateCount, rows_[row].states);
    products_.resize(kinds_.size());
    for (size_t i = 1; i < kinds_.size(); ++i) {
        const Kind& kind = kinds_[i];
        std::vector<double> counts;
        for (int j = 1; j <= kind.elementKinds; ++j)
            counts.push_back(rows_[kind.firstRow + j].elementCount);
        // The product numbers its factors from 0 while rows start at firstRow + 1, hence the extra
        // 1. The counts are pushed in the same order, so factor j pairs with counts[j].
        auto rate = [&](int state, int j) {
            const Row& entry = rows_[kind.firstRow + 1 + j];
            return state < entry.states ? entry.intensities[state] : std::nan("");
        };
        products_[i] = ExpFactorProduct(FactorProduct::Storage::EachFactorStored, kind.elementKinds, stateCount, rate,
                                        counts);
    }
    // By state: the first kind (0-based) from which every bracket is safe in the sense of EarlyEnd
    // (each element factor in [0, 1], so the product in it and 1 minus that product too).
    safeFrom_.assign(static_cast<size_t>(std::max(states_, 0) + 1), kinds());
    // Walks back from the last kind and stops at the first unsafe one. With three kinds of which
    // only kind 1 is unsafe, first goes 3, 2, 1 and stays at 1, which counted from 0 is kind 2. If
    // the last kind is unsafe it stays at kinds(), so no early end is possible.
    for (int state = 0; state <= states_; ++state) {
        int& first = safeFrom_[static_cast<size_t>(state)];
        while (first > 0 && kindIsSafe(first, state))
            --first;
    }
}

bool ParallelSeriesSystem::kindIsSafe(int i, int state) const
{
    return EarlyEnd::SafeExponent(kinds_[i].subsystemCount) && products_[i].AllSafe(state);
}

double ParallelSeriesSystem::elementFraction(int kind, int elementKind) const
{
    return rows_[firstRow(kind) + elementKind].fraction;
}

double ParallelSeriesSystem::elementCount(int kind, int elementKind) const
{
    return rows_[firstRow(kind) + elementKind].elementCount;
}

double ParallelSeriesSystem::Reliability(double t, int state, bool shownRounded) const
{
    // The value kinds() means that every bracket is multiplied. The range check on state also
    // guards the index into safeFrom_, and a NaN time fails t >= 0 and so gets the full product.
    const int mayEndFrom = shownRounded && t >= 0 && EarlyEnd::Allowed() && state >= 0 && state <= states_
                               ? safeFrom_[static_cast<size_t>(state)]
                               : kinds();
    auto bracket = [&](int k) {
        const double base = products_[k + 1].ComplementAt(state, t);
        return Power(base, kinds_[k + 1].subsystemCount);
    };
    return static_cast<double>(
        FactorProduct::Multiply(FactorProduct::Storage::EachFactorStored, kinds(), mayEndFrom, bracket));
}

bool ParallelSeriesSystem::RiskNeverFalls(int state) const
{
    // For such values each (1 - exp(-lambda t))^(n p) grows in [0, 1], so each bracket
    // 1 - prod_j(...) falls in [0, 1], its power falls and so does R.
    for (size_t i = 1; i < kinds_.size(); ++i) {
        const Kind& kind = kinds_[i];
        // Written as a negated comparison so that NaN is refused along with negative counts.
        if (!(kind.subsystemCount >= 0))
            return false;
        // The intensities are read straight from the row, so state must be one that every row
        // holds.
        for (int row = kind.firstRow + 1; row <= kind.firstRow + kind.elementKinds; ++row)
            if (!(rows_[row].elementCount >= 0) || !(rows_[row].intensities[state] >= 0))
                return false;
    }
    return true;
}

// The reliability as Reliability forms it, bracket by bracket, then 1 minus it.
ValueBounds ParallelSeriesSystem::RiskBetween(double first, double last, int state) const
{
    ValueBounds reliability = ValueBounds::Exactly(1);
    // Once a fault is possible the remaining kinds are skipped, as CriticalTime cannot rule out
    // the stretch anyway.
    for (size_t i = 1; i < kinds_.size() && !reliability.mayFault; ++i) {
        const ValueBounds product = products_[i].Bounds(state, first, last);
        reliability = RiskBounds::StoredProduct(
            reliability, RiskBounds::Power(RiskBounds::StoredComplement(product), kinds_[i].subsystemCount));
    }
    return RiskBounds::StoredComplement(reliability);
}

double ParallelSeriesSystem::ShownReliability(int state, double t) const { return RoundTo(Reliability(t, state, true), -4); }

std::optional<double> ParallelSeriesSystem::CriticalTime(int state, double permittedRisk,
                                                         const WorkProgress& progress) const
{
    // Uses the full product without early end, since the risk is compared with the permitted value
    // unrounded.
    auto risk = [&](double tau) { return ParallelSeriesFormulas::RiskAt(*this, tau, state); };
    // A count left negative can make the risk fall again; then every grid time is looked at.
    const auto monotone =
        RiskNeverFalls(state) ? CriticalTimeSearch::Risk::NeverFalls : CriticalTimeSearch::Risk::MayFall;
    auto mayReach = [&](double first, double last) {
        const ValueBounds bounds = RiskBetween(first, last, state);
        // With a permitted risk of 0.05, a high bound of 0.03 rules the stretch out, but 0.05 does
        // not, because equality counts as reaching it. A NaN on either side also keeps the stretch
        // in.
        return bounds.mayFault || !(bounds.high < permittedRisk);
    };
    return CriticalTimeSearch::Find(0.001L, CriticalTimeSearch::Report::NextTime, permittedRisk, risk, monotone,
                                    CriticalTimeSearch::kMaxSteps, progress, mayReach, std::max(rows(), 1));
}

std::optional<double> ParallelSeriesSystem::ShownCriticalTime(int state, double permittedRisk,
                                                              const WorkProgress& progress) const
{
    const std::optional<double> found = CriticalTime(state, permittedRisk, progress);
    if (!found)
        return std::nullopt;
    return RoundTo(*found, -4);
}

QString ParallelSeriesSystem::Formula(int state) const
{
    QString text;
    for (size_t i = 1; i < kinds_.size(); ++i) {
        const Kind& kind = kinds_[i];
        text += QStringLiteral("[1-");
        for (int row = kind.firstRow + 1; row <= kind.firstRow + kind.elementKinds; ++row) {
            const Row& entry = rows_[row];
            // Only the text is rounded; the calculation keeps the full intensity.
            text += QStringLiteral("(1-exp(-") + FloatToStr(RoundTo(entry.intensities[state], -2)) +
                    QStringLiteral("*t))") + QStringLiteral("^") + FloatToStr(entry.elementCount);
        }
        text += QStringLiteral("]^") + FloatToStr(kind.subsystemCount);
    }
    return text;
}

namespace ParallelSeriesFormulas {

double Fraction(int count, int whole) { return Store(Divide(count, whole)); }

double PowerIntensity(double a, double b, int state)
{
    // The exponent is narrowed to a double before the power is taken. With a = 2 and b = 1, state
    // 0 gives 0.5 and state 3 gives 4.
    return Store(Power(a, Store(static_cast<long double>(state) - b)));
}

double RiskAt(const ParallelSeriesSystem& system, double tau, int state, bool shownRounded)
{
    return Store(1.0L - system.Reliability(tau, state, shownRounded));
}

double SojournTime(double integral, double nextIntegral)
{
    return Store(static_cast<long double>(integral) - nextIntegral);
}

}  // namespace ParallelSeriesFormulas
