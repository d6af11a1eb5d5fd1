#include "numbers/CriticalTimeSearch.h"

#include "numbers/EarlyEnd.h"
#include "numbers/Errors.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <exception>
#include <cmath>

double GridTimes::next(double tau, long double step)
{
    return static_cast<double>(static_cast<long double>(tau) + step);
}

GridTimes::GridTimes(long double step, long long count) : count_(count)
{
    long long index = 0;
    double tau = 0.0;
    while (index < count) {
        const double after = next(tau, step);
        const double delta = after - tau;
        // The binade [low, high) of tau: while tau + step stays inside it, the stored sum is
        // rounded at one fixed granularity, so the move is the same at every step.
        int exponent = 0;
        std::frexp(tau, &exponent);
        const long double high = std::ldexp(1.0L, exponent);
        const bool settled = tau > 0 && next(after, step) - after == delta;
        long long length = 1;
        if (settled) {
            const long double room = (high - static_cast<long double>(tau) - 2 * step) / delta;
            if (room >= 1)
                length = std::min<long long>(static_cast<long long>(room), count - index);
        }
        runs_.push_back({index, tau, delta});
        index += length;
        tau = static_cast<double>(static_cast<long double>(tau) + static_cast<long double>(length - 1) * delta);
        tau = next(tau, step);
    }
}

double GridTimes::at(long long index) const
{
    auto run = std::upper_bound(runs_.begin(), runs_.end(), index,
                                [](long long value, const Run& r) { return value < r.first; });
    --run;
    return static_cast<double>(static_cast<long double>(run->start) +
                               static_cast<long double>(index - run->first) * run->delta);
}

namespace {

// The loop itself, telling its progress after every chunk of work (at most every 20 ms).
std::optional<double> literalLoop(long double step, CriticalTimeSearch::Report report, double permittedRisk,
                                  const std::function<double(double)>& risk, long long maxSteps,
                                  const WorkProgress& progress, long long cost)
{
    const long long stretch = ChunkItems(cost);
    PacedProgress report_(progress, maxSteps);
    double tau = 0.0;
    for (long long first = 0; first < maxSteps; first += stretch) {
        const long long last = std::min(maxSteps, first + stretch);
        for (long long evaluations = first; evaluations < last; ++evaluations) {
            if (report == CriticalTimeSearch::Report::ReachedTime) {
                tau = GridTimes::next(tau, step);
                if (risk(tau) >= permittedRisk)
                    return tau;
            } else {
                const double r = risk(tau);
                tau = GridTimes::next(tau, step);
                if (r >= permittedRisk)
                    return tau;
            }
        }
        report_.at(last);
    }
    return std::nullopt;
}

// Evaluations e of the loop (0-based) over a list of stretches, in order, on every core: the
// first that reaches the permitted risk or faults, in the loop's order, or nothing. A fault is
// raised again where the loop meets it.
class StretchEvaluation {
public:
    struct Stretch {
        long long first, last;  // evaluations first ... last - 1
    };

    StretchEvaluation(const GridTimes& grid, long double step, long long offset, double permittedRisk,
                      const std::function<double(double)>& risk, long long cost)
        : grid_(grid), step_(step), offset_(offset), permittedRisk_(permittedRisk), risk_(risk), cost_(cost)
    {
    }

    // The first evaluation that decides, or -1.
    long long firstHit(const std::vector<Stretch>& stretches, const WorkProgress& progress) const
    {
        std::vector<long long> starts;  // the position of each stretch in the list's steps
        long long total = 0;
        for (const Stretch& s : stretches) {
            starts.push_back(total);
            total += s.last - s.first;
        }
        std::mutex mutex;
        std::map<long long, std::exception_ptr> faults;
        const long long hit = FirstHit(total, ChunkItems(cost_), [&](long long first, long long last) {
            long long position = first;
            size_t index = size_t(std::upper_bound(starts.begin(), starts.end(), first) - starts.begin()) - 1;
            while (position < last) {
                const Stretch& s = stretches[index];
                const long long from = s.first + (position - starts[index]);
                const long long to = std::min(s.last, from + (last - position));
                double tau = grid_.at(from + offset_);
                for (long long e = from; e < to; ++e, ++position, tau = GridTimes::next(tau, step_)) {
                    try {
                        if (risk_(tau) >= permittedRisk_)
                            return position;
                    } catch (...) {
                        std::lock_guard<std::mutex> lock(mutex);
                        faults[position] = std::current_exception();
                        return position;
                    }
                }
                ++index;
            }
            return last;
        }, progress);
        if (hit == total)
            return -1;
        const auto fault = faults.find(hit);
        if (fault != faults.end())
            std::rethrow_exception(fault->second);
        const size_t index = size_t(std::upper_bound(starts.begin(), starts.end(), hit) - starts.begin()) - 1;
        return stretches[index].first + (hit - starts[index]);
    }

private:
    const GridTimes& grid_;
    long double step_;
    long long offset_;
    double permittedRisk_;
    const std::function<double(double)>& risk_;
    long long cost_;
};

}  // namespace

std::optional<double> CriticalTimeSearch::FindStepByStep(long double step, Report report, double permittedRisk,
                                                         const std::function<double(double)>& risk,
                                                         long long maxSteps)
{
    return literalLoop(step, report, permittedRisk, risk, maxSteps, {}, 1);
}

std::optional<double> CriticalTimeSearch::Find(long double step, Report report, double permittedRisk,
                                               const std::function<double(double)>& risk, Risk monotone,
                                               long long maxSteps, const WorkProgress& progress,
                                               const MayReach& mayReach, long long cost)
{
    if (monotone == Risk::NeverFalls)
        return bisect(step, report, permittedRisk, risk, maxSteps);
    // The plain evaluation (EarlyEnd off) looks at every step: the reference the skips match.
    if (mayReach && EarlyEnd::Allowed())
        return boundedScan(step, report, permittedRisk, risk, maxSteps, progress, mayReach, cost);
    return scan(step, report, permittedRisk, risk, maxSteps, progress, cost);
}

// Every evaluation in turn, as the loop does, but in blocks on every core: each block starts at
// its own grid time and steps on from there as the loop steps. The first evaluation that reaches
// the permitted risk or faults, in the loop's order, decides.
std::optional<double> CriticalTimeSearch::scan(long double step, Report report, double permittedRisk,
                                               const std::function<double(double)>& risk, long long maxSteps,
                                               const WorkProgress& progress, long long cost)
{
    if (WorkerThreadCount() <= 1 || maxSteps <= 0)
        return literalLoop(step, report, permittedRisk, risk, maxSteps, progress, cost);
    const long long offset = report == Report::ReachedTime ? 1 : 0;
    const GridTimes grid(step, maxSteps + 1);
    const StretchEvaluation evaluation(grid, step, offset, permittedRisk, risk, cost);
    const long long hit = evaluation.firstHit({{0, maxSteps}}, progress);
    if (hit < 0)
        return std::nullopt;
    return grid.at(hit + 1);
}

// The loop's evaluations in its order, a stretch at a time: a stretch that `mayReach` rules out
// holds no evaluation that reaches the permitted risk or faults, so the loop would pass it without
// a trace; any other is halved, the earlier half first, down to a few steps, which are evaluated
// as the loop evaluates them (gathered into batches for every core). The first evaluation that
// decides in a batch is the loop's: every evaluation before it was either ruled out or evaluated.
std::optional<double> CriticalTimeSearch::boundedScan(long double step, Report report, double permittedRisk,
                                                      const std::function<double(double)>& risk, long long maxSteps,
                                                      const WorkProgress& progress, const MayReach& mayReach,
                                                      long long cost)
{
    // A bound costs about two evaluations of the risk: below this many steps halving pays no more.
    constexpr long long kFewSteps = 16;
    using Stretch = StretchEvaluation::Stretch;
    if (maxSteps <= 0)
        return std::nullopt;
    const long long offset = report == Report::ReachedTime ? 1 : 0;
    const GridTimes grid(step, maxSteps + 1);
    const StretchEvaluation evaluation(grid, step, offset, permittedRisk, risk, cost);
    // The first batch is one chunk, on the calling thread: a risk reached early is found without
    // threads. Each batch after it is twice as large, up to a few chunks per thread.
    const long long largestBatch = std::max<long long>(4 * kFewSteps, 4LL * WorkerThreadCount() * ChunkItems(cost));
    long long batchSteps = std::max<long long>(kFewSteps, std::min(largestBatch, ChunkItems(cost)));

    long long settled = 0;  // evaluations ruled out or evaluated
    PacedProgress told(progress, maxSteps);
    const WorkProgress batchProgress = [&](long long done, long long) {
        if (progress)
            progress(settled + done, maxSteps);
    };
    std::vector<Stretch> batch;
    long long batchSize = 0;
    auto runBatch = [&]() -> long long {
        const long long hit = batch.empty() ? -1 : evaluation.firstHit(batch, batchProgress);
        settled += batchSize;
        batch.clear();
        batchSize = 0;
        batchSteps = std::min(largestBatch, 2 * batchSteps);
        return hit;
    };

    std::vector<Stretch> pending{{0, maxSteps}};  // the earliest on top
    while (!pending.empty()) {
        const Stretch s = pending.back();
        pending.pop_back();
        const long long length = s.last - s.first;
        if (length > kFewSteps && !mayReach(grid.at(s.first + offset), grid.at(s.last - 1 + offset))) {
            settled += length;
        } else if (length > kFewSteps) {
            const long long middle = s.first + length / 2;
            pending.push_back({middle, s.last});
            pending.push_back({s.first, middle});
        } else {
            batch.push_back(s);
            batchSize += length;
            if (batchSize >= batchSteps) {
                if (const long long hit = runBatch(); hit >= 0)
                    return grid.at(hit + 1);
            }
        }
        told.at(settled);
    }
    if (const long long hit = runBatch(); hit >= 0)
        return grid.at(hit + 1);
    return std::nullopt;
}
std::optional<double> CriticalTimeSearch::bisect(long double step, Report report, double permittedRisk,
                                                 const std::function<double(double)>& risk, long long maxSteps)
{
    if (maxSteps <= 0)
        return std::nullopt;
    // Evaluation e (0-based) looks at grid time e + offset.
    const long long offset = report == Report::ReachedTime ? 1 : 0;
    const GridTimes grid(step, maxSteps + 1);

    // A fault at a grid time ends the step-by-step loop there just as reaching the risk does, so
    // the bisection counts it as reached and raises it if it is the first such time. The first
    // evaluation is settled on its own: at time 0 a risk can fault or reach where no later one does.
    long long faultAt = maxSteps;
    std::exception_ptr fault;
    auto reaches = [&](long long evaluation) {
        try {
            return risk(grid.at(evaluation + offset)) >= permittedRisk;
        } catch (const EMathError&) {
            if (evaluation < faultAt) {
                faultAt = evaluation;
                fault = std::current_exception();
            }
            return true;
        }
    };
    auto result = [&](long long evaluation) -> std::optional<double> {
        if (evaluation == faultAt)
            std::rethrow_exception(fault);
        return grid.at(evaluation + 1);
    };
    if (reaches(0))
        return result(0);
    if (!reaches(maxSteps - 1))
        return std::nullopt;
    long long low = 1, high = maxSteps - 1;  // the first evaluation that reaches lies in [low, high]
    while (low < high) {
        const long long middle = low + (high - low) / 2;
        if (reaches(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return result(low);
}
