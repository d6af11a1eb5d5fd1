#pragma once
// The heavy loops of the windows (integration nodes, plotted points, long stretches of a
// critical-time search) evaluate pure functions of one time each. They run here on every core
// into buffers; the caller then walks the buffer in the loop's own order, applying sums, writes
// and the first fault exactly where the one-thread loop would meet them, so what is shown does not
// depend on the number of threads.
#include <chrono>
#include <exception>
#include <functional>
#include <vector>

// VELMORA_THREADS when set to a positive number, every core otherwise; 1 runs the plain loop.
int WorkerThreadCount();
// Overrides the number of threads (0 goes back to VELMORA_THREADS or every core).
void SetWorkerThreadCount(int threads);
// Work of fewer elementary evaluations than this stays on the calling thread (0: the default, a
// size where threads start to pay). Equality tests set 1 so that small systems are split as well.
void SetSmallestParallelWork(long long evaluations);

// Called on the calling thread about every 20 ms while the work runs, with how many items are
// done; it may throw to abandon the work (the workers stop and the exception goes on).
using WorkProgress = std::function<void(long long done, long long total)>;

// The work a thread does before it looks again whether the work is abandoned: this many elementary
// evaluations (an exp and a power each, about 50 to 100 ns on one core), so a cancel is answered
// after a millisecond or two of work per thread, whatever the machine's number of cores.
constexpr long long kChunkEvaluations = 16384;

// How many items of `cost` elementary evaluations make one chunk: at least one.
long long ChunkItems(long long cost);

// Tells the progress from a loop on the calling thread, at most every 20 ms (the clock is read at
// every call, which costs far less than a chunk of work).
class PacedProgress {
public:
    PacedProgress(const WorkProgress& progress, long long total);
    void at(long long done);

private:
    const WorkProgress& progress_;
    long long total_;
    std::chrono::steady_clock::time_point lastTold_;
};

// Runs evaluate(i) for every i in [0, count) exactly once. `cost` is the rough number of
// elementary evaluations one item takes: work too small to pay for threads runs in the calling
// thread, in order; threads take the items a chunk at a time. After the progress has thrown,
// each thread evaluates at most the rest of the chunk it holds. evaluate must not throw (catch
// per item).
void ForEachItem(long long count, long long cost, const std::function<void(long long)>& evaluate,
                 const WorkProgress& progress = {});

// The smallest i in [0, count) whose `hits(first, last)` scan finds one: hits scans the items
// first ... last - 1 in order and returns the first index it stops at, or `last` when none.
// Returns count when no item hits. Blocks are scanned in increasing order, so every item below
// the result has been looked at. A block should be a chunk (ChunkItems): the threads look at the
// progress's abandoning between blocks.
long long FirstHit(long long count, long long blockSize, const std::function<long long(long long, long long)>& hits,
                   const WorkProgress& progress = {});

// The values of every item with the fault (if any) each one raised.
template <class Value>
struct EvaluatedItems {
    std::vector<Value> values;
    std::vector<std::exception_ptr> faults;

    // The value of item i, or the fault it raised, raised again: the caller that takes the items
    // in the loop's order stops at the first fault where the one-thread loop would.
    const Value& at(size_t i) const
    {
        if (faults[i])
            std::rethrow_exception(faults[i]);
        return values[i];
    }
};

template <class Value>
EvaluatedItems<Value> EvaluateItems(long long count, long long cost, const std::function<Value(long long)>& value,
                                    const WorkProgress& progress = {})
{
    EvaluatedItems<Value> items;
    items.values.resize(static_cast<size_t>(count));
    items.faults.resize(static_cast<size_t>(count));
    ForEachItem(count, cost, [&](long long i) {
        try {
            items.values[static_cast<size_t>(i)] = value(i);
        } catch (...) {
            items.faults[static_cast<size_t>(i)] = std::current_exception();
        }
    }, progress);
    return items;
}
