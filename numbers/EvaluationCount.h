#pragma once
// How many times the number routines of the heavy loops (Exp, Power, IntPower) run, so that the
// timings can show how much work a press's shortcuts save. Off unless switched on (only the bench
// does): then a routine's entry costs one relaxed load of a flag. When on, every thread counts
// into tallies of its own, summed when read, so the loops on every core share no counter.
#include <atomic>

namespace EvaluationCount {

enum Routine { kExp, kPower, kIntPower, kRoutines };

namespace detail {
extern std::atomic<bool> on;
void Count(Routine routine);
}  // namespace detail

// At the entry of each counted routine. A routine calling another one (Power calls IntPower or
// Exp) counts once: the callee's uncounted body is used there.
inline void Tally(Routine routine)
{
    if (detail::on.load(std::memory_order_relaxed))
        detail::Count(routine);
}

// Switching on or off takes effect on every thread from its next evaluation on.
void Switch(bool on);
bool On();
// Every tally back to 0; only while no counted routine runs.
void Reset();
// The evaluations of `routine` counted on every thread, those still running and those ended.
long long Total(Routine routine);

}  // namespace EvaluationCount
