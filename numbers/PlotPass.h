#pragma once
#include <functional>

// One pass of a curve: x starts at 0 and after every point moves one step on, rounded to
// 2 decimals (the sum formed in extended precision). The pass ends once x reaches or passes
// the range, so the curve holds exactly the points with x below it.
void PlotPass(long double step, double range, const std::function<void(double x)>& plotPoint);

// The number of points a pass over the range with this step draws, capped just past `limit`.
long long PlotPointCount(long double step, double range, long long limit);
