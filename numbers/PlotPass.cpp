#include "numbers/PlotPass.h"

#include "numbers/EarlyEnd.h"
#include "numbers/NumberRules.h"

#include <cstring>
#include <utility>

#include <cmath>
#include <vector>

void PlotPass(long double step, double range, const std::function<void(double x)>& plotPoint)
{
    double x = 0.0;
    do {
        plotPoint(x);
        x = RoundTo(static_cast<long double>(x) + step, -2);
    } while (x < range);
}

namespace {

// The points every kEvery-th (and the last) first, then each stretch between two of them: filled
// where its ends are the same, else halved. A stretch costs at most kEvery evaluations, a chunk of
// a few milliseconds for the largest tables.
constexpr long long kEvery = 64;

void evaluateMonotone(const std::vector<double>& xs, long long cost, const std::function<double(double)>& value,
                      EvaluatedItems<double>& ys, const WorkProgress& progress)
{
    const long long n = static_cast<long long>(xs.size());
    auto evaluate = [&](long long i) {
        try {
            ys.values[size_t(i)] = value(xs[size_t(i)]);
        } catch (...) {
            ys.faults[size_t(i)] = std::current_exception();
        }
    };
    // Two points say the same: both values alike to the last bit, or both faults (and past the
    // first fault nothing is plotted).
    auto same = [&](long long a, long long b) {
        const bool faultA = bool(ys.faults[size_t(a)]), faultB = bool(ys.faults[size_t(b)]);
        if (faultA || faultB)
            return faultA && faultB;
        return std::memcmp(&ys.values[size_t(a)], &ys.values[size_t(b)], sizeof(double)) == 0;
    };
    std::vector<long long> marks;
    for (long long i = 0; i < n; i += kEvery)
        marks.push_back(i);
    if (marks.back() != n - 1)
        marks.push_back(n - 1);
    ForEachItem(static_cast<long long>(marks.size()), cost, [&](long long m) { evaluate(marks[size_t(m)]); }, progress);
    ForEachItem(static_cast<long long>(marks.size()) - 1, cost * 8, [&](long long m) {
        std::vector<std::pair<long long, long long>> stretches{{marks[size_t(m)], marks[size_t(m) + 1]}};
        while (!stretches.empty()) {
            const auto [low, high] = stretches.back();
            stretches.pop_back();
            if (high - low <= 1)
                continue;
            if (same(low, high)) {
                for (long long i = low + 1; i < high; ++i) {
                    ys.values[size_t(i)] = ys.values[size_t(low)];
                    ys.faults[size_t(i)] = ys.faults[size_t(low)];
                }
                continue;
            }
            const long long middle = low + (high - low) / 2;
            evaluate(middle);
            stretches.push_back({middle, high});
            stretches.push_back({low, middle});
        }
    }, progress);
}

}  // namespace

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
    if (monotone && EarlyEnd::Allowed() && static_cast<long long>(xs.size()) > 2 * kEvery) {
        ys.values.resize(xs.size());
        ys.faults.resize(xs.size());
        evaluateMonotone(xs, cost, value, ys, progress);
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
    const long double estimate = std::ceil(static_cast<long double>(range) / step);
    if (estimate > static_cast<long double>(limit) + 1)
        return limit + 1;
    long long count = 0;
    PlotPass(step, range, [&count](double) { ++count; });
    return count;
}
