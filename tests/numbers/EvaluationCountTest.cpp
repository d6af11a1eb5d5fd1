// The count of evaluations the bench shows: every call of Exp, Power and IntPower once, a power
// that goes through IntPower or Exp as one Power, on any thread, and nothing while it is off.
#include "numbers/EvaluationCount.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "numbers/ParallelWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

namespace {

using EvaluationCount::kExp;
using EvaluationCount::kIntPower;
using EvaluationCount::kPower;
using EvaluationCount::Total;

// Counts from a clean slate for the time of a test, and is off again after it.
class EvaluationCounting : public ::testing::Test {
protected:
    void SetUp() override
    {
        EvaluationCount::Reset();
        EvaluationCount::Switch(true);
    }
    void TearDown() override { EvaluationCount::Switch(false); }
};

bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(EvaluationCount, IsOffUnlessSwitchedOnAndThenCountsNothing)
{
    EXPECT_FALSE(EvaluationCount::On());
    EvaluationCount::Reset();
    Exp(1);
    Power(2, 0.5L);
    IntPower(3, 2);
    for (const auto routine : {kExp, kPower, kIntPower})
        EXPECT_EQ(Total(routine), 0) << routine;
}

TEST_F(EvaluationCounting, EachCallOfTheRoutinesCountsOnce)
{
    struct Call {
        long double (*evaluate)();
        long long exp, power, intPower;
    };
    const Call calls[] = {
        {[] { return Exp(-0.5L); }, 1, 0, 0},
        {[] { return Power(2, 3); }, 0, 1, 0},     // a whole exponent: IntPower inside
        {[] { return Power(2, 0.5L); }, 0, 1, 0},  // exp(0,5 ln 2) inside
        {[] { return Power(5, 0); }, 0, 1, 0},
        {[] { return IntPower(10, -3); }, 0, 0, 1},
        {[] { return Ln(2) + RoundTo(0.12345L, -3); }, 0, 0, 0},  // neither is counted
    };
    for (const Call& call : calls) {
        // Counting changes no bit of a result.
        EvaluationCount::Switch(false);
        const long double plain = call.evaluate();
        EvaluationCount::Switch(true);
        EvaluationCount::Reset();
        EXPECT_TRUE(sameBits(call.evaluate(), plain));
        EXPECT_EQ(Total(kExp), call.exp);
        EXPECT_EQ(Total(kPower), call.power);
        EXPECT_EQ(Total(kIntPower), call.intPower);
    }
    // A call that faults has been made all the same.
    EvaluationCount::Reset();
    EXPECT_THROW(Exp(NAN), EInvalidOp);
    EXPECT_THROW(Power(-2, 0.5L), EInvalidOp);
    EXPECT_EQ(Total(kExp), 1);
    EXPECT_EQ(Total(kPower), 1);
}

TEST_F(EvaluationCounting, TalliesOfEveryThreadAddUpWhileTheyRunAndAfterTheyEnd)
{
    constexpr int kThreads = 8;
    std::atomic<int> counted{0};
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            for (int call = 0; call < 1000 + i; ++call)
                Exp(-call * 0.001L);
            IntPower(2, i);
            ++counted;
            released.wait();
        });
    while (counted < kThreads)
        std::this_thread::yield();
    const long long expected = kThreads * 1000 + kThreads * (kThreads - 1) / 2;
    EXPECT_EQ(Total(kExp), expected);
    EXPECT_EQ(Total(kIntPower), kThreads);
    release.set_value();
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(Total(kExp), expected);
    EXPECT_EQ(Total(kIntPower), kThreads);
    EvaluationCount::Reset();
    EXPECT_EQ(Total(kExp), 0);
    EXPECT_EQ(Total(kIntPower), 0);
}

TEST_F(EvaluationCounting, CountsTheWorkSpreadOnTheThreadsOfTheHeavyLoops)
{
    SetSmallestParallelWork(1);
    for (const int threads : {1, 4}) {
        SetWorkerThreadCount(threads);
        EvaluationCount::Reset();
        ForEachItem(100003, 1000, [](long long i) { Power(1.0L - Exp(-i * 1e-5L), 2.5L); });
        EXPECT_EQ(Total(kExp), 100003) << threads;
        EXPECT_EQ(Total(kPower), 100003) << threads;
        EXPECT_EQ(Total(kIntPower), 0) << threads;
    }
    SetWorkerThreadCount(0);
    SetSmallestParallelWork(0);
}

}  // namespace
