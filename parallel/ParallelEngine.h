#pragma once
// The steps of the parallel window over the two engine interfaces: the table layout and its
// clearing, the checks of "Počítej" and the computation chain. Every step reads its inputs afresh
// where it needs them, so a failed reading ends the step exactly there.
#include "engine/SystemIO.h"
#include "numbers/ModuleArrays.h"

class ParallelStructure;

// The parallel module, kept between the buttons for as long as the window lives. Arrays are
// indexed from 1 (kinds, states); index 0 is never used, and Intensities keeps the column of
// state 0 at 0.
struct ParallelState {
    bool IntensitiesReady = false;
    RealArray KindFractions;          // q_k = c_k / n
    long long KindCountSum = 0;       // c_1 + ... + c_K as whole numbers
    RealMatrix Intensities;           // lambda_k(u)
    RealArray StateReliability;       // R(t, u) at the last time, 4 decimals
    int DominantKind = 0;             // the last kind with the smallest lambda_k(1)
    double DominantFraction = 0;      // summed q_k of the kinds sharing it
    RealMatrix ElementSojournTimes;   // M_k(u)
    RealArray SystemSojournTimes;     // M(u)
};

class ParallelEngine {
public:
    ParallelEngine(const SystemInput& in, SystemOutput& out, ParallelState& state);

    // The time axis of every curve of this window moves in whole time units.
    static constexpr long double kPlotStep = 1.0L;

    // The layout button: checks the basic inputs, then lays out the chosen intensity table.
    void LayOutTable();
    // "Vymaž intenzity": empties the data cells of both intensity tables.
    void ClearIntensities();
    // "Počítej": clears the curves, checks everything and runs the chain.
    void Compute();

    // The steps of the chain.
    void SpopocitejQ();
    void VytvorIntenzity();
    void SpolehlivostniFunkce(double t);
    void LimitniSpolehlivostniFunkce(double t);
    void StredniDobaPrvku();
    void StredniDobaSystemu();
    void Riziko();
    void Kresli();

private:
    bool powerForm() const;
    const QString& activeTable() const;


    void requireNumericCells();
    void requireKindCounts();
    void requirePositiveIntensities();
    void requireFieldsNotNegative();
    void runChain();

    ParallelStructure reliabilityStructure(int kinds, int states) const;
    void writeReliabilityFormulas(int kinds, int states);
    void chooseDominantKind(int kinds, int states);
    void plotCurves(const ParallelStructure& system, int plotState, int criticalState, bool riskPlotted);

    const SystemInput& in_;
    SystemOutput& out_;
    ParallelState& state_;
};
