#pragma once
// The parallel-series system without its window: the two layouts, the clearing, "Počítej" and
// the published steps, over the two engine interfaces. Every step reads the fields and cells it
// needs when it runs and writes its grid as it goes; a failed check refuses through the output
// and ends the handler.
#include "engine/SystemIO.h"
#include "numbers/ModuleArrays.h"
#include "parallel_series/ParallelSeriesFormulas.h"

#include <functional>

// What the window keeps between its steps: the flag of the intensity layout and the arrays of
// intermediate results. Arrays are used from index 1; index 0 is never written. Resizing keeps
// the values already stored and fills new places with 0.
struct ParallelSeriesState {
    bool IntensitiesReady = false;
    RealArray SubsystemFractions;    // q_i, subsystem kind i = 1 ... a
    CountArray ElementKindCounts;    // m_i
    RealMatrix ElementFractions;     // p_ij
    RealMatrix Intensities;          // lambda_r(c), intensity-table row r, state c
    RealArray StateReliability;      // R(t, c) of the last SpolFce(t), rounded to 4 decimals
    RealMatrix ElementSojournTimes;  // E_r(c)
    RealArray SystemSojournTimes;    // I(c) - I(c + 1)
};

// The system the module arrays describe, with the counts read from the fields now.
ParallelSeriesSystem CurrentParallelSeriesSystem(const SystemInput& in, const ParallelSeriesState& state);

class ParallelSeriesEngine {
public:
    ParallelSeriesEngine(const SystemInput& in, SystemOutput& out, ParallelSeriesState& state);

    // The buttons: the table of subsystem kinds, the intensity table, "Vymaž intenzity" and
    // "Počítej".
    void LayOutSubsystemKinds();
    void LayOutIntensityTable();
    void ClearIntensities();
    void Compute();

    // The steps of "Počítej", in the order it runs them.
    void SpocitejQ();
    void SpocitejP();
    void VytvorIntenzity();
    void LimitniSpolehlivostniFunkce(double t);
    void StredniDobaPrvku();
    void StredniDobaSystemu();
    void SpolehlivostniFunkce(double t);
    void Riziko();
    void Kresli();
    void SpolFce(double t);

    ParallelSeriesSystem CurrentSystem() const { return CurrentParallelSeriesSystem(in_, state_); }

    // The reliability and limit curves step by 0.01, the risk curve by 0.1.
    static constexpr long double kPlotStep = 0.01L;
    static constexpr long double kRiskPlotStep = 0.1L;

private:
    void requireLimitCase();
    void requireIntensityNumbers(long long rows);
    void requireIntensitiesPositive(long long rows);
    void requireComputableSizes(long long rows);
    void forEachIntensityCell(long long rows, const std::function<void(const QString& table, int column, int row)>& visit);
    void layOutPowerForm(long long rows);
    void layOutStateForm(long long rows);
    void writeRowLabels(const QString& grid, const QString& kindLabel);
    void writeRiskGrid(const ParallelSeriesSystem& system, int critical, double t);

    bool powerForm() const;
    int kinds() const;                 // a
    int states() const;                // U
    int subsystems() const;            // k
    int elements() const;              // n
    int elementKinds(int kind) const;  // m_i
    long long elementRows() const;     // N = m_1 + ... + m_a
    int elementCountOfRow(int row) const;
    double plotRange() const;
    void plotCurve(int curve, long double step, const std::function<double(double x)>& value, bool monotone = false);

    const SystemInput& in_;
    SystemOutput& out_;
    ParallelSeriesState& state_;
};
