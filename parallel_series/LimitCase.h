#pragma once
// One of the two limit reliability functions of a large parallel-series system, for every state
// c = 1 ... U - 1: its formula text, its value, the normalised time and the plotted curve.
#include "numbers/ModuleArrays.h"

#include <QString>

class LimitCase {
public:
    virtual ~LimitCase() = default;

    virtual QString Formula(int state) const = 0;
    virtual double Value(double t, int state) const = 0;           // not rounded
    virtual double NormalisedTime(double t, int state) const = 0;  // (t - a(c)) / b(c), not rounded
    virtual double Curve(double x, int state) const = 0;           // not rounded

    // i*: the kind whose representative intensity of state 1, Lambda[i][1], is the largest, the
    // last among equals; 0 when there are no kinds or no states.
    static int DominantKind(const RealMatrix& representative);
};
