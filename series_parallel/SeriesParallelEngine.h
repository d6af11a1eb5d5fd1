#pragma once
// The series-parallel system without its window: the three layout moves, "Vymaž intenzity" and
// "Počítej" of the window's buttons and the published steps of the chain, over the two engine
// interfaces. Every step reads its inputs afresh where it needs them and writes its results as
// it goes; a failed check refuses through the output and ends the handler.
#include "engine/SystemIO.h"
#include "numbers/ModuleArrays.h"

class KindProduct;

// The series-parallel module: alive as long as the window, index 0 of kinds and states unused.
// The two totals are summed in 64 bits, so a sum past the 32-bit range cannot wrap round onto
// the number it is compared with.
struct SeriesParallelState {
    bool IntensitiesReady = false;
    long long RowTotal = 0;          // r_1 + … + r_n
    long long ElementTotal = 0;      // l_i1 + … + l_im of the last kind compared
    RealArray RowFractions;          // q[1..n]
    CountArray ElementKindCounts;    // m[1..n]
    RealMatrix ElementFractions;     // p[1..n][1..m]
    RealMatrix Intensities;          // λ[pair row][1..z]
    RealMatrix RowIntensities;       // Λ[1..n][1..z]
    RealArray StateReliability;      // R(t, 1..z) of the last SpolFce
    RealMatrix ElementSojournTimes;  // M[pair row][1..z]
    RealArray SystemSojournTimes;    // MS[1..z]
};

class SeriesParallelEngine {
public:
    SeriesParallelEngine(const SystemInput& in, SystemOutput& out, SeriesParallelState& state);

    // The buttons: the table of row kinds, the intensity table, "Vymaž intenzity" and "Počítej".
    void LayOutRowKinds();
    void LayOutIntensities();
    void ClearIntensities();
    void Compute();

    // The steps of the chain of "Počítej", in the order it runs them.
    void SpocitejQ();
    void SpocitejP();
    void VytvorIntenzity();
    void LimitniSpolehlivostniFunkce(double t);
    void StredniDobaPrvku();
    void StredniDobaSystemu();
    void SpolehlivostniFunkce(double t);
    void SpolFce(double t);
    void Riziko();
    void Kresli();

    // The reliability and limit curves step their time by 0.01, the risk curve by 0.1.
    static constexpr long double kPlotStep = 0.01L;
    static constexpr long double kRiskPlotStep = 0.1L;

private:
    void runLayoutChecks();
    void layOutPowerForm(long long pairs);
    void layOutStateForm(long long pairs);
    void runComputeChecks();
    void requireIntensityNumbers();
    void requirePositiveIntensities();
    void runChain();

    // Readings made afresh by every step that needs them.
    int kinds() const;
    int states() const;
    CountArray elementKindCounts() const;
    long long pairRowCount() const;
    bool powerForm() const;
    const QString& chosenIntensityTable() const;
    int elementCountColumn() const;
    double plotRange() const;
    void plotCurve(int curve, long double step, double range, const std::function<double(double x)>& value,
                   bool monotone = false);

    // The shared pieces of the reliability computations.
    RealMatrix meanElementIntensities();
    KindProduct reliabilityProduct(const RealMatrix& rowIntensities);
    void sizeReliabilityArrays();
    void writeStateColumn(const QString& grid);
    void writePairLabels(const QString& grid, const QString& kindWord);
    void plotReliability(const KindProduct& product);

    // What the limit step has read and formed before it writes either limit case.
    struct LimitBasis {
        double t;
        int states;           // U
        int kinds;            // n
        int rows;             // k
        RealMatrix mean;      // λ̄[1..n][1..z]
        int reference;        // d
        RealArray constants;  // a(s)
        RealArray shifts;     // b(s), 0 for a large number of elements in the rows
    };
    void writeSmallSeriesLimit(const LimitBasis& basis);
    void writeLargeSeriesLimit(const LimitBasis& basis);

    const SystemInput& in_;
    SystemOutput& out_;
    SeriesParallelState& state_;
};
