#include "parallel_series/ParallelSeriesFormulas.h"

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
        kind.firstRow = row;
        kind.fraction = data.SubsystemFractions.at(i);
        kind.subsystemCount = Store(static_cast<long double>(subsystems) * kind.fraction);
        for (int j = 1; j <= kind.elementKinds; ++j) {
            ++row;
            Row entry;
            entry.intensities = data.Intensities.at(row).data();
            entry.states = static_cast<int>(data.Intensities.at(row).size());
            entry.fraction = data.ElementFractions.at(i).at(j);
            entry.elementCount = Store(static_cast<long double>(elements) * entry.fraction);
            rows_.push_back(entry);
        }
    }
    // By state: the first kind from which every bracket is safe in the sense of EarlyEnd (each
    // element factor in [0, 1], so the product in it and 1 minus that product too).
    safeFrom_.assign(static_cast<size_t>(std::max(states_, 0) + 1), static_cast<int>(kinds_.size()));
    for (int state = 0; state <= states_; ++state) {
        int& first = safeFrom_[static_cast<size_t>(state)];
        while (first > 1 && kindIsSafe(first - 1, state))
            --first;
    }
}

bool ParallelSeriesSystem::kindIsSafe(int i, int state) const
{
    const Kind& kind = kinds_[i];
    if (!EarlyEnd::SafeExponent(kind.subsystemCount))
        return false;
    for (int row = kind.firstRow + 1; row <= kind.firstRow + kind.elementKinds; ++row)
        if (state >= rows_[row].states || !EarlyEnd::SafeRate(rows_[row].intensities[state]) ||
            !EarlyEnd::SafeExponent(rows_[row].elementCount))
            return false;
    return true;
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
    const size_t mayEndFrom = shownRounded && t >= 0 && EarlyEnd::Allowed() && state >= 0 && state <= states_
                                  ? static_cast<size_t>(safeFrom_[static_cast<size_t>(state)])
                                  : kinds_.size();
    // A factor known to be 1 (EarlyEnd::kFactorIsOne) is skipped, unless the plain evaluation is asked for.
    const long double one = EarlyEnd::Allowed() ? EarlyEnd::kFactorIsOne : HUGE_VALL;
    double reliability = 1.0;
    for (size_t i = 1; i < kinds_.size(); ++i) {
        const Kind& kind = kinds_[i];
        double product = 1.0;
        for (int row = kind.firstRow + 1; row <= kind.firstRow + kind.elementKinds; ++row) {
            const Row& entry = rows_[row];
            const long double x = static_cast<long double>(entry.intensities[state]) * t;
            if (x >= one)
                continue;
            const double base = Store(1.0L - Exp(-x));
            product = Store(product * Power(base, entry.elementCount));
        }
        const double base = Store(1.0L - product);
        reliability = Store(reliability * Power(base, kind.subsystemCount));
        if (i + 1 >= mayEndFrom && std::fabs(reliability) <= EarlyEnd::kNegligible)
            break;
    }
    return reliability;
}

bool ParallelSeriesSystem::RiskNeverFalls(int state) const
{
    // For such values each (1 - exp(-lambda t))^(n p) grows in [0, 1], so each bracket
    // 1 - prod_j(...) falls in [0, 1], its power falls and so does R.
    for (size_t i = 1; i < kinds_.size(); ++i) {
        const Kind& kind = kinds_[i];
        if (!(kind.subsystemCount >= 0))
            return false;
        for (int row = kind.firstRow + 1; row <= kind.firstRow + kind.elementKinds; ++row)
            if (!(rows_[row].elementCount >= 0) || !(rows_[row].intensities[state] >= 0))
                return false;
    }
    return true;
}

// The reliability as Reliability forms it, bracket by bracket, then 1 minus it; a factor it skips
// (rate·t >= 38) is exactly 1, which the bounds of its base and power hold too.
ValueBounds ParallelSeriesSystem::RiskBetween(double first, double last, int state) const
{
    ValueBounds reliability = ValueBounds::Exactly(1);
    for (size_t i = 1; i < kinds_.size() && !reliability.mayFault; ++i) {
        const Kind& kind = kinds_[i];
        ValueBounds product = ValueBounds::Exactly(1);
        for (int row = kind.firstRow + 1; row <= kind.firstRow + kind.elementKinds; ++row) {
            const Row& entry = rows_[row];
            product = RiskBounds::StoredProduct(
                product, RiskBounds::Power(RiskBounds::Base(entry.intensities[state], first, last), entry.elementCount));
        }
        reliability = RiskBounds::StoredProduct(
            reliability, RiskBounds::Power(RiskBounds::StoredComplement(product), kind.subsystemCount));
    }
    return RiskBounds::StoredComplement(reliability);
}

QString ParallelSeriesSystem::Formula(int state) const
{
    QString text;
    for (size_t i = 1; i < kinds_.size(); ++i) {
        const Kind& kind = kinds_[i];
        text += QStringLiteral("[1-");
        for (int row = kind.firstRow + 1; row <= kind.firstRow + kind.elementKinds; ++row) {
            const Row& entry = rows_[row];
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
