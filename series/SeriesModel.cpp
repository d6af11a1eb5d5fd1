/*
 * Answers the reliability, risk and critical-time questions about a state by looking up its
 * intensity at call time and passing it to the closed formulas.
 */
#include "series/SeriesModel.h"

#include "series/SeriesFormulas.h"

double SeriesModel::ShownReliability(int state, double t) const
{
    return SeriesFormulas::ReliabilityAt(ValueAt(intensities_, state), t);
}

bool SeriesModel::RiskNeverFalls(int state) const { return ValueAt(intensities_, state) >= 0; }

std::optional<double> SeriesModel::ShownCriticalTime(int state, double permittedRisk, const WorkProgress&) const
{
    return SeriesFormulas::CriticalTime(ValueAt(intensities_, state), permittedRisk);
}
