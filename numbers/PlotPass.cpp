#include "numbers/PlotPass.h"

#include "numbers/NumberRules.h"

#include <cmath>

void PlotPass(long double step, double range, const std::function<void(double x)>& plotPoint)
{
    double x = 0.0;
    do {
        plotPoint(x);
        x = RoundTo(static_cast<long double>(x) + step, -2);
    } while (x < range);
}

long long PlotPointCount(long double step, double range, long long limit)
{
    if (!(range > 0))
        return 1;
    const long double estimate = std::ceil(static_cast<long double>(range) / step);
    if (estimate > static_cast<long double>(limit) + 1)
        return limit + 1;
    long long count = 0;
    PlotPass(step, range, [&count](double) { ++count; });
    return count;
}
