/*
 * Splits a range of indexes over threads that take blocks from a shared atomic counter, while the
 * calling thread waits and reports progress. ForEachItem and FirstHit each choose between a plain
 * loop on the calling thread, paced by PacedProgress, and runWorkers, which owns the threads. A
 * progress callback that throws leaves the plain loop at once; with threads it sets a stop flag
 * read before each block, and the exception is raised again after the joins. The thread count and
 * the parallel threshold are process-wide atomics.
 */
#include "numbers/ParallelWork.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::atomic<int> chosenThreads{0};

int threadsFromEnvironment()
{
    bool ok = false;
    const int threads = qEnvironmentVariableIntValue("VELMORA_THREADS", &ok);
    if (ok && threads > 0)
        return threads;
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is
    // reported.
    return std::max(1u, std::thread::hardware_concurrency());
}

// Below this many elementary evaluations the threads cost more than they save.
constexpr long long kParallelWork = 20000;
std::atomic<long long> smallestParallelWork{kParallelWork};
constexpr auto kProgressInterval = std::chrono::milliseconds(20);

// Runs `worker` on `threads` threads while the calling thread reports progress; the first
// exception of the progress stops the workers through `stop` and goes on once they have ended.
void runWorkers(int threads, std::atomic<bool>& stop, const std::function<void()>& worker,
                const std::function<long long()>& done, long long total, const WorkProgress& progress)
{
    std::mutex mutex;
    std::condition_variable finished;
    int running = threads;
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&] {
            // Nothing catches here, so an exception leaving the worker would terminate the
            // process.
            worker();
            std::lock_guard<std::mutex> lock(mutex);
            if (--running == 0)
                finished.notify_all();
        });
    std::exception_ptr abandoned;
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (running > 0) {
            if (finished.wait_for(lock, kProgressInterval, [&] { return running == 0; }))
                break;
            // After a throw the progress is not called again; the loop only waits for the workers
            // to end.
            if (!progress || abandoned)
                continue;
            // The progress runs unlocked, or a worker that has finished would block on the mutex
            // until it returns.
            lock.unlock();
            try {
                progress(done(), total);
            } catch (...) {
                abandoned = std::current_exception();
                stop = true;
            }
            lock.lock();
        }
    }
    // The threads hold references to locals of this function and its caller, so they are joined
    // before either returns or throws.
    for (std::thread& thread : pool)
        thread.join();
    if (abandoned)
        std::rethrow_exception(abandoned);
}

}  // namespace

int WorkerThreadCount()
{
    const int chosen = chosenThreads.load();
    return chosen > 0 ? chosen : threadsFromEnvironment();
}

// Cost 100 gives 163 items; cost 20000 divides to 0 and is raised to 1.
long long ChunkItems(long long cost) { return std::max<long long>(1, kChunkEvaluations / std::max(cost, 1LL)); }

PacedProgress::PacedProgress(const WorkProgress& progress, long long total)
    : progress_(progress), total_(total), lastTold_(std::chrono::steady_clock::now())
{
}

void PacedProgress::at(long long done)
{
    if (!progress_)
        return;
    const auto now = std::chrono::steady_clock::now();
    // lastTold_ starts at construction, so a loop shorter than the interval reports nothing.
    if (now - lastTold_ < kProgressInterval)
        return;
    lastTold_ = now;
    progress_(done, total_);
}

void SetWorkerThreadCount(int threads) { chosenThreads = std::max(threads, 0); }

void SetSmallestParallelWork(long long evaluations)
{
    smallestParallelWork = evaluations > 0 ? evaluations : kParallelWork;
}

void ForEachItem(long long count, long long cost, const std::function<void(long long)>& evaluate,
                 const WorkProgress& progress)
{
    const int threads = static_cast<int>(std::min<long long>(WorkerThreadCount(), count));
    if (threads <= 1 || count * std::max(cost, 1LL) < smallestParallelWork.load()) {
        PacedProgress report(progress, count);
        for (long long i = 0; i < count; ++i) {
            evaluate(i);
            report.at(i + 1);
        }
        return;
    }
    // Small blocks keep the threads evenly busy, and none is longer than a chunk: taking one is
    // cheap, and an abandoned work ends after at most one block per thread.
    const long long block = std::max<long long>(1, std::min(count / (threads * 8), ChunkItems(cost)));
    // With 100000 items of cost 1 and 8 threads a block is 1562 items, 100000 / 64.
    std::atomic<long long> next{0};
    std::atomic<long long> done{0};
    std::atomic<bool> stop{false};
    runWorkers(threads, stop, [&] {
        for (;;) {
            if (stop)
                return;
            const long long first = next.fetch_add(block);
            if (first >= count)
                return;
            const long long last = std::min(count, first + block);
            for (long long i = first; i < last; ++i)
                evaluate(i);
            // Added once the block is finished, so the progress does not count items still being
            // evaluated.
            done += last - first;
        }
    }, [&] { return done.load(); }, count, progress);
}

long long FirstHit(long long count, long long blockSize, const std::function<long long(long long, long long)>& hits,
                   const WorkProgress& progress)
{
    const int threads = WorkerThreadCount();
    if (threads <= 1 || count <= blockSize) {
        PacedProgress report(progress, count);
        for (long long first = 0; first < count; first += blockSize) {
            const long long last = std::min(count, first + blockSize);
            const long long hit = hits(first, last);
            if (hit < last)
                return hit;
            report.at(last);
        }
        return count;
    }
    std::atomic<long long> next{0};
    // count stands for no hit yet, and is the result if none is found.
    std::atomic<long long> best{count};
    std::atomic<bool> stop{false};
    runWorkers(threads, stop, [&] {
        for (;;) {
            if (stop)
                return;
            const long long first = next.fetch_add(blockSize);
            // Blocks are taken in increasing order: once one starts past a hit, so do all later ones.
            if (first >= count || first >= best.load())
                return;
            const long long last = std::min(count, first + blockSize);
            const long long hit = hits(first, last);
            if (hit < last) {
                // A failed exchange reloads seen, so the loop ends once hit is stored or a smaller
                // one is there: with 300 stored, 120 replaces it and a later 200 does not.
                long long seen = best.load();
                while (hit < seen && !best.compare_exchange_weak(seen, hit)) {
                }
            }
        }
    }, [&] { return std::min(next.load(), count); }, count, progress);
    return best.load();
}
