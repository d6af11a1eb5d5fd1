// The work spread over threads: the count comes from VELMORA_THREADS unless a test sets it, every
// item is evaluated once, and a first hit is the smallest whatever thread finds it.
#include "numbers/ParallelWork.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(ParallelWork, TheThreadCountComesFromVelmoraThreadsUnlessSet)
{
    const QByteArray before = qgetenv("VELMORA_THREADS");
    qputenv("VELMORA_THREADS", "3");
    EXPECT_EQ(WorkerThreadCount(), 3);
    SetWorkerThreadCount(5);
    EXPECT_EQ(WorkerThreadCount(), 5);
    SetWorkerThreadCount(0);
    EXPECT_EQ(WorkerThreadCount(), 3);
    for (const char* unusable : {"0", "-2", "many"}) {
        qputenv("VELMORA_THREADS", unusable);
        EXPECT_EQ(WorkerThreadCount(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) << unusable;
    }
    if (before.isNull())
        qunsetenv("VELMORA_THREADS");
    else
        qputenv("VELMORA_THREADS", before);
}

TEST(ParallelWork, EveryItemIsEvaluatedOnceOnAnyNumberOfThreads)
{
    for (const int threads : {1, 2, 8}) {
        SetWorkerThreadCount(threads);
        SetSmallestParallelWork(1);
        for (const long long count : {0LL, 1LL, 7LL, 1000LL, 100003LL}) {
            std::vector<std::atomic<int>> seen(static_cast<size_t>(count));
            ForEachItem(count, 3, [&](long long i) { ++seen[static_cast<size_t>(i)]; });
            for (long long i = 0; i < count; ++i)
                ASSERT_EQ(seen[static_cast<size_t>(i)].load(), 1) << threads << " threads, item " << i << " of " << count;
        }
    }
    SetSmallestParallelWork(0);
    SetWorkerThreadCount(0);
}

TEST(ParallelWork, TheFirstHitIsTheSmallestWhicheverThreadFindsIt)
{
    SetWorkerThreadCount(8);
    for (const long long hit : {0LL, 5LL, 4095LL, 4096LL, 77777LL, 999999LL, 1000000LL}) {
        const long long found = FirstHit(1000000, 4096, [&](long long first, long long last) {
            // Every item from `hit` on hits, as a risk that stays reached would.
            return hit < first ? first : hit < last ? hit : last;
        });
        EXPECT_EQ(found, hit);
    }
    SetWorkerThreadCount(0);
}

}  // namespace
