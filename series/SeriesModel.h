#pragma once
// The series system's model: closed forms over the system intensities Lambda(s), so no product
// is evaluated and no grid of times is searched.
#include "engine/SystemModel.h"
#include "numbers/ModuleArrays.h"

class SeriesModel : public SystemModel {
public:
    // Lambda(s) as the window keeps it (index 0 unused); read at each call, not copied.
    explicit SeriesModel(const RealArray& systemIntensities) : intensities_(systemIntensities) {}

    // exp(-Lambda(s) t) to 4 decimals.
    double ShownReliability(int state, double t) const override;

    // 1 - exp(-Lambda(s) t) grows with t unless Lambda(s) is negative (or NaN).
    bool RiskNeverFalls(int state) const override;

    // -ln(1 - p) / Lambda(c) to 4 decimals, where 1 - exp(-Lambda(c) t) meets p: always found.
    std::optional<double> ShownCriticalTime(int state, double permittedRisk,
                                            const WorkProgress& progress = {}) const override;

private:
    const RealArray& intensities_;
};
