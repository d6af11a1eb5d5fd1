// The parallel-series window shows the same with one thread as with eight: random systems,
// faulting ones among them, computed both ways and compared cell for cell, point for point and box
// for box.
#include "parallel_series/ParallelSeriesEngine.h"
#include "support/RandomGroupSystem.h"

#include <gtest/gtest.h>

namespace {

EngineOutcome computeRandomSystem(PlainSystemIO& io, unsigned seed, Size size)
{
    ParallelSeriesState state;
    ParallelSeriesEngine engine(io, io, state);
    const auto press = [&engine](void (ParallelSeriesEngine::*operation)()) {
        return [&engine, operation] { return RunEngine([&] { (engine.*operation)(); }); };
    };
    return ComputeRandomGroupSystem(io, seed, size, {"PocetPodsystemu", "PocetPrvkuVPodsystemu", "PocetDruhuPodsystemu"},
                                    {press(&ParallelSeriesEngine::LayOutSubsystemKinds), press(&ParallelSeriesEngine::LayOutIntensityTable),
                                     press(&ParallelSeriesEngine::Compute)});
}

TEST(ParallelSeriesThreads, RandomSystemsShowWhatThePlainEvaluationShows)
{
    ExpectRandomSystemsShowThePlainEvaluation(computeRandomSystem);
}

TEST(ParallelSeriesThreads, LargestSystemsShowWhatThePlainEvaluationShows)
{
    ExpectLargestSystemsShowThePlainEvaluation(computeRandomSystem);
}

}  // namespace
