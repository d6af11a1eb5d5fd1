#pragma once
#include "numbers/ParallelWork.h"

#include <functional>
#include <optional>
#include <vector>

// The grid times of a critical-time search: tau_0 = 0 and tau_(j+1) = tau_j + step, the sum formed
// in extended precision and stored as a double, so rounding accumulates exactly as in a
// step-by-step loop.
//
// Inside one binade of the doubles the stored sum moves by one constant amount (after at most one
// step that settles a tie), so the times form a few arithmetic runs; any tau_j is found from its
// run without walking the steps before it.
class GridTimes {
public:
    GridTimes(long double step, long long count);

    double at(long long index) const;
    long long count() const { return count_; }

    // tau + step as the loop stores it.
    static double next(double tau, long double step);

private:
    struct Run {
        long long first;  // index of the run's first time
        double start;     // that time
        double delta;     // the constant move between the run's times
    };

    std::vector<Run> runs_;
    long long count_;
};

// The search for the critical time: the first grid time whose risk reaches the permitted risk,
// exactly as the step-by-step loop finds it.
//
// Each window says whether its risk can fall in time. A risk proven non-decreasing lets the first
// grid time that reaches the permitted risk be found by bisection over the grid: the result is
// that of the step-by-step loop, with a few dozen risk evaluations in place of up to a hundred
// million. A floating-point fault of the risk surfaces where the loop would meet it: at the first
// grid time that faults, unless an earlier one reaches the permitted risk. A risk that can fall
// may reach the permitted risk, or fault, only between two grid times a bisection would look at,
// so it is searched one grid time after another.
class CriticalTimeSearch {
public:
    static constexpr long long kMaxSteps = 100000000;

    // Which grid time the loop reports once the risk at tau_j reaches the permitted risk.
    enum class Report {
        ReachedTime,  // step, then evaluate: the first tau_j, j >= 1, whose risk reaches it
        NextTime,     // evaluate, then step: tau_(j+1) for the first tau_j, j >= 0, that reaches it
    };

    // What a window knows of its risk over time.
    enum class Risk {
        NeverFalls,  // non-decreasing at every time, and once it faults it faults at every later time
        MayFall,
    };

    // Whether some grid time in [first, last] may reach the permitted risk, or its evaluation may
    // fault; false only where bounds of the evaluation, rounding included, prove neither
    // (RiskBounds).
    using MayReach = std::function<bool(double first, double last)>;

    // The critical time, or nothing when maxSteps evaluations never reach the permitted risk.
    // One that never falls costs about 2·log2(maxSteps) evaluations. A risk that may fall is
    // looked at step by step, in blocks on every core, except in the stretches that `mayReach`
    // rules out: those are skipped whole, halving a stretch until it is ruled out or a few steps
    // short. Without `mayReach` it costs up to maxSteps evaluations (a hundred million by
    // default) when the permitted risk is never reached. `cost` is the rough number of elementary
    // evaluations of one risk, so that every thread looks at the progress after a chunk of work.
    static std::optional<double> Find(long double step, Report report, double permittedRisk,
                                      const std::function<double(double tau)>& risk, Risk monotone,
                                      long long maxSteps = kMaxSteps, const WorkProgress& progress = {},
                                      const MayReach& mayReach = {}, long long cost = 1);

    // The same search, one risk evaluation per grid time; the reference the fast search matches.
    static std::optional<double> FindStepByStep(long double step, Report report, double permittedRisk,
                                                const std::function<double(double tau)>& risk,
                                                long long maxSteps = kMaxSteps);

private:
    static std::optional<double> scan(long double step, Report report, double permittedRisk,
                                      const std::function<double(double tau)>& risk, long long maxSteps,
                                      const WorkProgress& progress, long long cost);
    static std::optional<double> boundedScan(long double step, Report report, double permittedRisk,
                                             const std::function<double(double tau)>& risk, long long maxSteps,
                                             const WorkProgress& progress, const MayReach& mayReach, long long cost);
    static std::optional<double> bisect(long double step, Report report, double permittedRisk,
                                        const std::function<double(double tau)>& risk, long long maxSteps);
};
