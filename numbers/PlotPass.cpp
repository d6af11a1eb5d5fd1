/*
 * Steps x through a curve's range and hands each point to a callback. PlotCurve first collects the
 * x values through PlotPass, then has their values formed, possibly on several threads, and only
 * then plots on the calling thread in order of x. PlotPointCount runs the same pass just to count
 * its points.
 */
#include "numbers/PlotPass.h"

#include "numbers/EarlyEnd.h"
#include "numbers/MonotoneRuns.h"
#include "numbers/NumberRules.h"

#include <cmath>
#include <utility>
#include <vector>

void PlotPass(long double step, double range, const std::function<void(double x)>& plotPoint)
{
    double x = 0.0;
    do {
        // The range is tested after the point, so x = 0 is plotted even when the range is 0.
        plotPoint(x);
        x = RoundTo(static_cast<long double>(x) + step, -2);
    } while (x < range);
}

void PlotCurve(long double step, double range, long long cost, const std::function<double(double x)>& value,
               const std::function<void(double x, double y)>& plot, const WorkProgress& progress, bool monotone)
{
    // A million stepped x take a while of their own: the progress is told meanwhile, as busy, so
    // that the pass can be abandoned too.
    constexpr size_t kTellEvery = 1 << 16;
    std::vector<double> xs;
    PlotPass(step, range, [&xs, &progress](double x) {
        xs.push_back(x);
        if (progress && xs.size() % kTellEvery == 0)
            progress(0, 0);
    });
    EvaluatedItems<double> ys;
    if (monotone && EarlyEnd::Allowed()) {
        ys = std::move(EvaluateRuns(1, static_cast<long long>(xs.size()), cost,
                                    [&](int, long long i) { return value(xs[static_cast<size_t>(i)]); },
                                    [](int) { return true; }, progress)[0]);
    } else {
        ys = EvaluateItems<double>(static_cast<long long>(xs.size()), cost,
                                   [&](long long i) { return value(xs[static_cast<size_t>(i)]); }, progress);
    }
    for (size_t i = 0; i < xs.size(); ++i) {
        if (ys.faults[i])
            std::rethrow_exception(ys.faults[i]);
        plot(xs[i], ys.values[i]);
    }
}

long long PlotPointCount(long double step, double range, long long limit)
{
    if (!(range > 0))
        return 1;
    // The rounding of x can change the count, so the estimate only spares long passes: step 0.014
    // over 0.095 estimates 7, yet x moves by 0.01 and draws 10 points.
    const long double estimate = std::ceil(static_cast<long double>(range) / step);
    if (estimate > static_cast<long double>(limit) + 1)
        return limit + 1;
    long long count = 0;
    PlotPass(step, range, [&count](double) { ++count; });
    return count;
}
