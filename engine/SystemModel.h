#pragma once
// What every system's engine asks of its model, whatever the structure: the reliability of a
// state at a time, whether the risk can fall, and the critical time. The engines are the window's
// sequence of steps over it: each step reads its fields where it reads them, asks the model and
// writes the grids. The series model is a closed form; the other three are products of factors
// (engine/FactorProduct.h) evaluated by the storage rule of their window.
//
// States are numbered as each window numbers them. Nothing here knows widgets or texts: formula
// texts are the windows' own (<System>Formulas).
#include "numbers/ParallelWork.h"

#include <optional>

class SystemModel {
public:
    virtual ~SystemModel() = default;

    // R(t, s) to 4 decimals, as the reliability grid shows it.
    virtual double ShownReliability(int state, double t) const = 0;

    // Whether the risk of the state can only grow with the time: the premise under which the
    // critical time may be bisected for and a curve filled between equal values.
    virtual bool RiskNeverFalls(int state) const = 0;

    // The critical time of the state for the permitted risk to 4 decimals, as the field shows it,
    // or nothing when the window's search does not reach it; `progress` hears of a long search.
    virtual std::optional<double> ShownCriticalTime(int state, double permittedRisk,
                                                    const WorkProgress& progress = {}) const = 0;
};

// One limit reliability function of a large system, per state: its value, the normalised time
// and the plotted curve, each unrounded (the grids round them to 4 decimals). Its formula text is
// the window's own.
class LimitCaseModel {
public:
    virtual ~LimitCaseModel() = default;

    virtual double Value(double t, int state) const = 0;
    virtual double NormalisedTime(double t, int state) const = 0;  // (t - a(c)) / b(c)
    virtual double Curve(double x, int state) const = 0;
};
