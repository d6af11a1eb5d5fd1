#pragma once
// Random systems of the two windows whose system is built of groups of elements (rows of the
// series-parallel window, subsystems of the parallel-series window): both take the same tables
// and moves under their own names.
#include "support/ThreadEquality.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>

// The window's own names of its count fields.
struct GroupFieldNames {
    QString groups;           // the number of groups
    QString elementsInGroup;  // the number of elements in a group
    QString groupKinds;       // the number of kinds of groups
};

// The window's two layout moves and "Počítej", each pressed on the same engine.
struct GroupWindowPresses {
    std::function<EngineOutcome()> layOutGroupKinds;
    std::function<EngineOutcome()> layOutIntensities;
    std::function<EngineOutcome()> compute;
};

// A random system through both layout moves, then "Počítej". In the a^(u-b) form, element counts
// below 0 make risks that can fall again (searched grid time after grid time), and steep powers
// overflow.
inline EngineOutcome ComputeRandomGroupSystem(PlainSystemIO& io, unsigned seed, Size size,
                                              const GroupFieldNames& names, const GroupWindowPresses& presses)
{
    const bool largest = size != Size::Random;
    RandomTexts random(seed);
    const int kinds = largest ? 1000 : random.chance(0.1) ? random.between(10, 100) : random.between(1, 4);
    const int states = largest ? 101 : random.between(2, kinds > 10 ? 10 : 6);
    QList<int> groups, elementKinds;
    int groupTotal = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        groups << random.between(1, 3);
        elementKinds << (largest ? 1 : random.between(1, 3));
        groupTotal += groups.last();
    }
    const int elementsInGroup = random.between(2, 6);
    io.type(names.groups, QString::number(groupTotal));
    io.type(names.elementsInGroup, QString::number(elementsInGroup));
    io.type("u", QString::number(states));
    io.type("cas", random.real(0.1, 5, 2));
    io.type("KritStav", random.integer(1, states - 1));
    io.type("PovoleneRiziko", random.real(0.001, 0.99, 3));
    const bool power = size == Size::LargestPowerForm || (!largest && random.chance(0.4));
    io.tick("VolbaIntenzit", power);
    io.type("DobaProvozu", random.integer(1, 50));
    io.type(names.groupKinds, QString::number(kinds));
    io.type("CasKresli", random.integer(1, largest ? 2 : 40));
    io.type("StavKresli", random.integer(1, std::max(states - 1, 1)));
    EngineOutcome outcome = presses.layOutGroupKinds();
    if (outcome.kind != EngineOutcome::Finished)
        return outcome;
    for (int kind = 1; kind <= kinds; ++kind) {
        io.typeCell("tabulkaRady", 1, kind, QString::number(groups[kind - 1]));
        io.typeCell("tabulkaRady", 2, kind, QString::number(elementKinds[kind - 1]));
    }
    outcome = presses.layOutIntensities();
    if (outcome.kind != EngineOutcome::Finished)
        return outcome;
    int pairRow = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        int left = elementsInGroup;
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
    return presses.compute();
}
