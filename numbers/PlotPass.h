#pragma once
#include "numbers/ParallelWork.h"

#include <functional>

// One pass of a curve: x starts at 0 and after every point moves one step on, rounded to
// 2 decimals (the sum formed in extended precision). The pass ends once x reaches or passes
// the range, so the curve holds exactly the points with x below it.
void PlotPass(long double step, double range, const std::function<void(double x)>& plotPoint);

// The same pass over a curve whose value is a pure function of x (`cost` rough evaluations a
// point): the values are formed on every core, then plotted in the pass's order. A value that
// faults ends the pass there with its fault, the points before it plotted.
//
// A curve `monotone` in x (one whose value never falls or never rises, and that once it faults
// faults at every later x: what a window proves of a product before it bisects for its critical
// time) is not evaluated at every x: between two evaluated points whose values are the same to
// the last bit every value is that value, so only the ends of each run of equal values are looked
// for, by halving. With the plain evaluation (EarlyEnd off) every point is evaluated.
void PlotCurve(long double step, double range, long long cost, const std::function<double(double x)>& value,
               const std::function<void(double x, double y)>& plot, const WorkProgress& progress = {},
               bool monotone = false);

// The number of points a pass over the range with this step draws, capped just past `limit`.
long long PlotPointCount(long double step, double range, long long limit);
