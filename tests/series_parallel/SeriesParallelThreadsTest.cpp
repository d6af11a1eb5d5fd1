// The series-parallel window shows the same with one thread as with eight: random systems,
// faulting ones among them, computed both ways and compared cell for cell, point for point and box
// for box.
#include "series_parallel/SeriesParallelEngine.h"
#include "support/ThreadEquality.h"

#include <gtest/gtest.h>

namespace {

enum class Size { Random, Largest, LargestPowerForm };

// A random system through both layout moves, then "Počítej". In the a^(u-b) form, element counts
// below 0 make risks that can fall again (searched grid time after grid time), and steep powers
// overflow.
EngineOutcome computeRandomSystem(PlainSystemIO& io, unsigned seed, Size size)
{
    const bool largest = size != Size::Random;
    RandomTexts random(seed);
    SeriesParallelState state;
    SeriesParallelEngine engine(io, io, state);
    const int kinds = largest ? 1000 : random.chance(0.1) ? random.between(10, 100) : random.between(1, 4);
    const int states = largest ? 101 : random.between(2, kinds > 10 ? 10 : 6);
    QList<int> rows, elementKinds;
    int rowTotal = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        rows << random.between(1, 3);
        elementKinds << (largest ? 1 : random.between(1, 3));
        rowTotal += rows.last();
    }
    const int elementsInRow = random.between(2, 6);
    io.type("PocetRad", QString::number(rowTotal));
    io.type("PocetPrvkuVRade", QString::number(elementsInRow));
    io.type("u", QString::number(states));
    io.type("cas", random.real(0.1, 5, 2));
    io.type("KritStav", random.integer(1, states - 1));
    io.type("PovoleneRiziko", random.real(0.001, 0.99, 3));
    const bool power = size == Size::LargestPowerForm || (!largest && random.chance(0.4));
    io.tick("VolbaIntenzit", power);
    io.type("DobaProvozu", random.integer(1, 50));
    io.type("PocetDruhuRad", QString::number(kinds));
    io.type("CasKresli", random.integer(1, largest ? 2 : 40));
    io.type("StavKresli", random.integer(1, std::max(states - 1, 1)));
    const auto press = [&](void (SeriesParallelEngine::*operation)()) {
        return RunEngine([&] { (engine.*operation)(); });
    };
    EngineOutcome outcome = press(&SeriesParallelEngine::LayOutRowKinds);
    if (outcome.kind != EngineOutcome::Finished)
        return outcome;
    for (int kind = 1; kind <= kinds; ++kind) {
        io.typeCell("tabulkaRady", 1, kind, QString::number(rows[kind - 1]));
        io.typeCell("tabulkaRady", 2, kind, QString::number(elementKinds[kind - 1]));
    }
    outcome = press(&SeriesParallelEngine::LayOutIntensities);
    if (outcome.kind != EngineOutcome::Finished)
        return outcome;
    int pairRow = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        int left = elementsInRow;
        for (int j = 1; j <= elementKinds[kind - 1]; ++j) {
            ++pairRow;
            const bool last = j == elementKinds[kind - 1];
            const int count = power && random.chance(0.15) ? random.between(-3, -1) : last ? left : 1;
            left -= count;
            if (power) {
                io.typeCell("TabIntenzity", 1, pairRow, !largest && random.chance(0.15) ? random.real(50, 900, 1) : random.real(0.01, 2.5));
                io.typeCell("TabIntenzity", 2, pairRow, !largest && random.chance(0.15) ? random.real(-120, -20, 1) : random.real(-3, 8, 1));
                io.typeCell("TabIntenzity", 3, pairRow, QString::number(count));
                continue;
            }
            for (int s = 1; s < states; ++s)
                io.typeCell("Tab2Intenzity", s, pairRow, random.real(0.01, 2));
            io.typeCell("Tab2Intenzity", states, pairRow, QString::number(count));
        }
    }
    io.tick(random.chance(0.5) ? "VelkaSerie" : "MalaSerie");
    return press(&SeriesParallelEngine::Compute);
}

// Most random systems pass every check; some are refused, some fault in the heavy loops.
TEST(SeriesParallelThreads, RandomSystemsShowWhatThePlainEvaluationShows)
{
    constexpr int kSystems = 300;
    EqualityTally tally;
    for (unsigned seed = 0; seed < kSystems; ++seed) {
        auto run = [&](PlainSystemIO& io) { return computeRandomSystem(io, seed, Size::Random); };
        const QString plain = ShownBy(Evaluation::Plain, run);
        ASSERT_EQ(plain, ShownBy(Evaluation::Fast, run)) << "system " << seed;
        tally.count(plain);
    }
    // The comparison means something only if most systems reach the heavy loops, and some fault.
    EXPECT_GT(tally.finished, kSystems / 2);
    EXPECT_GT(tally.failed, 0);
    std::printf("%d systems computed to the end, %d ended by a fault\n", tally.finished, tally.failed);
}

// The largest tables allowed, in both forms of the intensities.
TEST(SeriesParallelThreads, LargestSystemsShowWhatThePlainEvaluationShows)
{
    for (const Size size : {Size::Largest, Size::LargestPowerForm}) {
        auto run = [&](PlainSystemIO& io) { return computeRandomSystem(io, 7, size); };
        const QString plain = ShownBy(Evaluation::Plain, run);
        ASSERT_EQ(plain, ShownBy(Evaluation::Fast, run)) << "size " << int(size);
        std::printf("largest tables, %s: %s\n", size == Size::Largest ? "state by state" : "a^(u-b)",
                    qPrintable(plain.left(plain.indexOf(QLatin1Char('\n')))));
        if (size == Size::Largest)
            EXPECT_TRUE(plain.startsWith(QStringLiteral("outcome 0"))) << plain.right(3000).toStdString();
    }
}

}  // namespace
