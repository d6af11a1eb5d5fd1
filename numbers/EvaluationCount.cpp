#include "numbers/EvaluationCount.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

namespace EvaluationCount {

std::atomic<bool> detail::on{false};

namespace {

struct Tallies;

std::mutex mutex;
// The tallies of the threads that have counted and still run, and what ended threads counted
// (the heavy loops start threads for each loop, so most tallies end before they are read).
std::vector<Tallies*> running;
std::array<long long, kRoutines> ofEndedThreads{};

struct Tallies {
    // Written by their own thread only and read by any: atomics, so that reading while the loops
    // count is no data race, but with a plain load and store in place of an increment shared
    // between cores.
    std::array<std::atomic<long long>, kRoutines> counts{};

    Tallies()
    {
        std::lock_guard<std::mutex> lock(mutex);
        running.push_back(this);
    }
    ~Tallies()
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (int r = 0; r < kRoutines; ++r)
            ofEndedThreads[r] += counts[r].load(std::memory_order_relaxed);
        running.erase(std::find(running.begin(), running.end(), this));
    }
};

// Made on a thread's first count, so that a thread that never counts registers nothing.
thread_local Tallies tallies;

}  // namespace

void detail::Count(Routine routine)
{
    std::atomic<long long>& count = tallies.counts[routine];
    count.store(count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void Switch(bool switchedOn) { detail::on = switchedOn; }

bool On() { return detail::on.load(std::memory_order_relaxed); }

void Reset()
{
    std::lock_guard<std::mutex> lock(mutex);
    ofEndedThreads.fill(0);
    for (Tallies* thread : running)
        for (std::atomic<long long>& count : thread->counts)
            count = 0;
}

long long Total(Routine routine)
{
    std::lock_guard<std::mutex> lock(mutex);
    long long total = ofEndedThreads[routine];
    for (const Tallies* thread : running)
        total += thread->counts[routine].load(std::memory_order_relaxed);
    return total;
}

}  // namespace EvaluationCount
