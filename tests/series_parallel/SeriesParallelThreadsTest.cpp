// The series-parallel window shows the same with one thread as with eight: random systems,
// faulting ones among them, computed both ways and compared cell for cell, point for point and box
// for box.
#include "series_parallel/SeriesParallelEngine.h"
#include "support/RandomGroupSystem.h"

#include <gtest/gtest.h>

namespace {

EngineOutcome computeRandomSystem(PlainSystemIO& io, unsigned seed, Size size)
{
    SeriesParallelState state;
    SeriesParallelEngine engine(io, io, state);
    const auto press = [&engine](void (SeriesParallelEngine::*operation)()) {
        return [&engine, operation] { return RunEngine([&] { (engine.*operation)(); }); };
    };
    return ComputeRandomGroupSystem(io, seed, size, {"PocetRad", "PocetPrvkuVRade", "PocetDruhuRad"},
                                    {press(&SeriesParallelEngine::LayOutRowKinds), press(&SeriesParallelEngine::LayOutIntensities),
                                     press(&SeriesParallelEngine::Compute)});
}

TEST(SeriesParallelThreads, RandomSystemsShowWhatThePlainEvaluationShows)
{
    ExpectRandomSystemsShowThePlainEvaluation(computeRandomSystem);
}

TEST(SeriesParallelThreads, LargestSystemsShowWhatThePlainEvaluationShows)
{
    ExpectLargestSystemsShowThePlainEvaluation(computeRandomSystem);
}

}  // namespace
