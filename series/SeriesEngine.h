#pragma once
// The series system without its window: the layout, clearing and "Počítej" of the window's
// buttons and the published steps of the chain, over the two engine interfaces. Every step
// reads its inputs afresh where it needs them and writes its results as it goes; a failed check
// refuses through the output and ends the handler.
#include "engine/SystemIO.h"
#include "numbers/ModuleArrays.h"

// The series module: alive as long as the window, index 0 of kinds and states unused.
struct SeriesState {
    bool IntensitiesReady = false;
    RealArray KindFractions;         // q[1..k]
    long long KindCountSum = 0;      // n_1 + … + n_k
    RealMatrix Intensities;          // λ[1..k][1..z]
    RealMatrix WeightedIntensities;  // Λ[1..k][1..z]
    RealArray SystemIntensities;     // Λ[0..z], Λ(0) = 0
    int DominantKind = 0;            // d, the reference kind of the limit function
    RealArray LimitIntensities;      // L[1..z]
    RealMatrix ElementSojournTimes;  // M[1..k][1..z]
    RealArray SystemSojournTimes;    // MS[1..z]
};

class SeriesEngine {
public:
    SeriesEngine(const SystemInput& in, SystemOutput& out, SeriesState& state);

    // The buttons: the table layout, "Vymaž intenzity" and "Počítej".
    void LayOutTable();
    void ClearIntensities();
    void Compute();

    // The steps of the computation chain, in the chain's order.
    void SpopocitejQ();
    void VytvorIntenzity();
    void SpolehlivostniFunkce();
    void LimitniSpolehlivostniFunkce();
    void StredniDobaPrvku();
    void StredniDobaSystemu();
    void Riziko();
    void Kresli();

    // Every curve of this window steps its time by 0.1.
    static constexpr long double kPlotStep = 0.1L;

private:
    void requireNumericCells(int kinds, int states);
    void requirePositiveIntensities(int kinds, int states);
    void requireFieldsNotNegative();
    void runChain();

    bool powerForm() const;
    const QString& countGrid() const;
    int countColumn(int states) const;
    void writeRiskGrid(int critical);
    void plotCurve(int curve, double range, double (*value)(double, double), double intensity);

    const SystemInput& in_;
    SystemOutput& out_;
    SeriesState& state_;
};
