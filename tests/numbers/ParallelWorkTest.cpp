// The work spread over threads: the count comes from VELMORA_THREADS unless a test sets it, every
// item is evaluated once, and a first hit is the smallest whatever thread finds it.
#include "numbers/ParallelWork.h"

#include "numbers/CriticalTimeSearch.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "numbers/PlotPass.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <chrono>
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

// A cancel answers after a bounded amount of work: once the progress has thrown, each thread
// evaluates at most the chunk it holds. Items of a chunk's cost each, so a chunk is one item;
// an item started after the throw lingers, so that the thread cannot take another before the
// throw has reached the workers.
TEST(ParallelWork, AnAbandonedWorkEndsAfterAtMostOneChunkPerThread)
{
    struct Abandoned {};
    EXPECT_EQ(ChunkItems(kChunkEvaluations), 1);
    EXPECT_EQ(ChunkItems(1), kChunkEvaluations);
    EXPECT_EQ(ChunkItems(0), kChunkEvaluations);
    for (const int threads : {1, 2, 15}) {
        SetWorkerThreadCount(threads);
        std::atomic<bool> thrown{false};
        std::atomic<long long> started{0}, startedAfter{0};
        auto item = [&] {
            ++started;
            if (thrown) {
                ++startedAfter;
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        };
        const WorkProgress progress = [&](long long, long long) {
            thrown = true;
            throw Abandoned{};
        };
        EXPECT_THROW(ForEachItem(1000000, kChunkEvaluations, [&](long long) { item(); }, progress), Abandoned);
        EXPECT_LE(startedAfter.load(), threads == 1 ? 0 : threads) << threads << " threads";
        EXPECT_LT(started.load(), 1000000);

        thrown = false;
        startedAfter = 0;
        EXPECT_THROW(FirstHit(1000000, ChunkItems(kChunkEvaluations), [&](long long first, long long last) {
            for (long long i = first; i < last; ++i)
                item();
            return last;
        }, progress), Abandoned);
        EXPECT_LE(startedAfter.load(), threads == 1 ? 0 : threads) << threads << " threads";

        // The step-by-step critical-time search of a risk that may fall, a risk of a chunk's cost.
        thrown = false;
        startedAfter = 0;
        EXPECT_THROW(CriticalTimeSearch::Find(0.001L, CriticalTimeSearch::Report::NextTime, 0.5, [&](double) {
            item();
            return 0.0;
        }, CriticalTimeSearch::Risk::MayFall, 1000000, progress, {}, kChunkEvaluations), Abandoned);
        EXPECT_LE(startedAfter.load(), threads == 1 ? 0 : threads) << threads << " threads";
    }
    SetWorkerThreadCount(0);
}

}  // namespace

namespace {

// What a pass of a curve plots: every point, and the fault that ended it.
struct Plotted {
    std::vector<std::pair<double, double>> points;
    std::string fault;
    bool operator==(const Plotted& other) const { return points == other.points && fault == other.fault; }
};

Plotted plotted(double range, const std::function<double(double)>& value, bool monotone)
{
    Plotted result;
    try {
        PlotCurve(0.01L, range, 1, value, [&](double x, double y) { result.points.push_back({x, y}); }, {}, monotone);
    } catch (const EMathError& error) {
        result.fault = error.what();
    }
    return result;
}

// A monotone curve is evaluated at the ends of its runs of equal values only, and shows the very
// same points and fault as when every point is evaluated, on any number of threads.
TEST(PlotCurve, AMonotoneCurveShowsWhatEveryPointShowsWithFewEvaluations)
{
    const struct {
        double range;
        double faultFrom;  // the curve faults from here on
    } cases[] = {{10000, 1e9}, {10000, 7654.32}, {3.7, 1e9}, {1.2, 0.5}, {10000, 0}};
    for (const auto& c : cases) {
        std::atomic<long long> evaluations{0};
        auto curve = [&](double x) -> double {
            ++evaluations;
            if (x >= c.faultFrom)
                throw EOverflow();
            return RoundTo(1.0L - std::exp(-0.0003L * x), -4);
        };
        const Plotted every = plotted(c.range, curve, false);
        for (const int threads : {1, 2, 15}) {
            SetWorkerThreadCount(threads);
            evaluations = 0;
            EXPECT_EQ(plotted(c.range, curve, true), every) << c.range << " " << c.faultFrom << ", " << threads << " threads";
            if (c.range == 10000 && c.faultFrom > c.range)
                EXPECT_LT(evaluations.load(), 200000) << threads << " threads";  // of 1000000 points
        }
    }
    SetWorkerThreadCount(0);
}

}  // namespace
