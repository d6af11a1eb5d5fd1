// The parallel window shows the same with one thread as with eight: random systems, faulting ones
// among them, computed both ways and compared cell for cell, point for point and box for box.
#include "parallel/ParallelEngine.h"
#include "support/ThreadEquality.h"

#include <gtest/gtest.h>

namespace {

// A random system typed in and laid out, then "Počítej". Most pass every check; some have a
// count or a field that a check refuses, and the a^(u-b) form with counts below 0 and steep
// powers brings risks that fall again and floating-point faults.
EngineOutcome computeRandomSystem(PlainSystemIO& io, unsigned seed, Size size)
{
    const bool largest = size != Size::Random;
    RandomTexts random(seed);
    ParallelState state;
    ParallelEngine engine(io, io, state);
    const int kinds = largest ? 1000 : random.chance(0.1) ? random.between(20, 200) : random.between(1, 5);
    const int states = largest ? 101 : random.between(2, kinds > 20 ? 12 : 6);
    const bool power = size == Size::LargestPowerForm || (!largest && random.chance(0.4));
    io.tick("VolbaIntenzit", power);
    QList<int> counts;
    int elements = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        counts << (power && random.chance(0.2) ? random.between(-3, 0) : random.between(1, 4));
        elements += counts.last();
    }
    io.type("PocetPrvku", QString::number(!largest && random.chance(0.05) ? elements + 1 : elements));
    io.type("PocetDruhu", QString::number(kinds));
    io.type("u", QString::number(states));
    io.type("cas", random.real(0.1, 20, 2));
    io.type("KritStav", random.integer(largest ? 1 : 0, largest ? states - 1 : states));
    io.type("PovoleneRiziko", !largest && random.chance(0.2) ? random.real(1.0, 1.5, 2) : random.real(0.001, 0.99, 3));
    io.type("DobaProvozu", random.integer(1, 200));
    io.type("CasKresli", random.integer(1, largest ? 100 : 3000));
    io.type("StavKresli", random.integer(1, std::max(states - 1, 1)));
    const EngineOutcome layout = RunEngine([&] { engine.LayOutTable(); });
    if (layout.kind != EngineOutcome::Finished)
        return layout;
    for (int kind = 1; kind <= kinds; ++kind) {
        if (power) {
            io.typeCell("tabulka", 1, kind, QString::number(counts[kind - 1]));
            io.typeCell("tabulka", 2, kind, !largest && random.chance(0.1) ? random.real(50, 900, 1) : random.real(0.01, 2.5));
            io.typeCell("tabulka", 3, kind, !largest && random.chance(0.1) ? random.real(-120, -20, 1) : random.real(-3, 8, 1));
            continue;
        }
        for (int s = 1; s < states; ++s)
            io.typeCell("Tab2", s, kind, !largest && random.chance(0.02) ? random.real(300, 9000, 1) : random.real(0.001, 3));
        io.typeCell("Tab2", states, kind, QString::number(counts[kind - 1]));
    }
    return RunEngine([&] { engine.Compute(); });
}

TEST(ParallelThreads, RandomSystemsShowWhatThePlainEvaluationShows)
{
    ExpectRandomSystemsShowThePlainEvaluation(computeRandomSystem);
}

TEST(ParallelThreads, LargestSystemsShowWhatThePlainEvaluationShows)
{
    ExpectLargestSystemsShowThePlainEvaluation(computeRandomSystem);
}

}  // namespace
