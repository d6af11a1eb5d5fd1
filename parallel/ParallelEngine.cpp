#include "parallel/ParallelEngine.h"

#include "engine/Bounds.h"
#include "engine/Checks.h"
#include "engine/CriticalState.h"
#include "engine/IntensityTables.h"
#include "engine/PlotInputs.h"
#include "engine/Progress.h"
#include "engine/Readers.h"
#include "engine/Refusal.h"
#include "engine/ResultGrids.h"
#include "engine/SojournTimes.h"
#include "numbers/NumberRules.h"
#include "numbers/ParallelWork.h"
#include "numbers/PlotPass.h"
#include "numbers/Trapezoid.h"
#include "parallel/ParallelFormulas.h"
#include "parallel/ParallelStructure.h"
#include "parallel/ParallelTexts.h"

#include <algorithm>
#include <optional>

using namespace ParallelNames;

namespace {

// States count from 0, and state 0 has a risk of its own.
constexpr int kLowestCriticalState = 0;

}  // namespace

ParallelEngine::ParallelEngine(const SystemInput& in, SystemOutput& out, ParallelState& state)
    : in_(in), out_(out), state_(state)
{
}

bool ParallelEngine::powerForm() const { return PowerFormChosen(in_); }

const QString& ParallelEngine::activeTable() const { return ChosenIntensityTable(in_); }

// ---------------------------------------------------------------------------------------------
// The table layout and its clearing

void ParallelEngine::LayOutTable()
{
    RequireAll(out_, {
        {IsNumberTest(in_, cas), ParallelTexts::TimeNotPositive},
        {PositiveTest(in_, cas), ParallelTexts::TimeNotPositive},
        {IsNumberTest(in_, DobaProvozu), ParallelTexts::OperationTimeNotPositive},
        {PositiveTest(in_, DobaProvozu), ParallelTexts::OperationTimeNotPositive},
        {IsNumberTest(in_, PocetPrvku), ParallelTexts::ElementsNotPositive},
        {PositiveTest(in_, PocetPrvku), ParallelTexts::ElementsNotPositive},
        {IsNumberTest(in_, PocetDruhu), ParallelTexts::KindsNotPositive},
        {PositiveTest(in_, PocetDruhu), ParallelTexts::KindsNotPositive},
        {IsNumberTest(in_, KritStav), ParallelTexts::CriticalNotPositive},
        {PositiveTest(in_, KritStav), ParallelTexts::CriticalNotPositive},
        {IsNumberTest(in_, u), ParallelTexts::StatesNotPositive},
        {PositiveTest(in_, u), ParallelTexts::StatesNotPositive},
        {IsNumberTest(in_, PovoleneRiziko), ParallelTexts::RiskNotNumber},
        {PositiveTest(in_, PovoleneRiziko), ParallelTexts::RiskNotPositive},
    });
    // Set before anything else, so a layout that fails from here on still counts as done.
    state_.IntensitiesReady = true;
    const int kinds = IntOf(in_, PocetDruhu);
    // The number of kinds is held to the table's size before either form is shown.
    RequireCountedTableSize(out_, 0, kinds);
    LayOutIntensityTable(in_, out_, kinds);
}

void ParallelEngine::ClearIntensities() { ClearIntensityTables(in_, out_); }

// ---------------------------------------------------------------------------------------------
// Počítej

void ParallelEngine::Compute()
{
    out_.clearCurves();
    RequirePlotInputs(in_, out_, kPlotStep, [this] { return IntOf(in_, u); });
    requireNumericCells();
    if (!state_.IntensitiesReady)
        Refuse(out_, ParallelTexts::NotLaidOut);
    requireKindCounts();
    requirePositiveIntensities();
    requireFieldsNotNegative();
    runChain();
    state_.IntensitiesReady = false;
}

// The a^(u-b) table has its three columns whatever the number of states; the state-by-state
// table has one column per transition and the count column.
void ParallelEngine::requireNumericCells()
{
    const int kinds = IntOf(in_, PocetDruhu);
    const int states = IntOf(in_, u);
    const int columns = powerForm() ? kPowerFormColumns : states;
    const QString& table = activeTable();
    for (int row = 1; row <= kinds; ++row)
        ForEachCellText(in_, table, row, 1, columns, [&](int column, const QString& text) {
            if (!IsFloat(text))
                RefuseCell(out_, ParallelTexts::CellsNotNumbers, table, column, row);
        });
}

void ParallelEngine::requireKindCounts()
{
    const int elements = IntOf(in_, PocetPrvku);
    out_.repaint();
    SpopocitejQ();
    if (state_.KindCountSum != elements)
        Refuse(out_, ParallelTexts::CountsDisagree);
}

// In the a^(u-b) table only a is an intensity; in the other every cell is, counts included.
void ParallelEngine::requirePositiveIntensities()
{
    const int kinds = IntOf(in_, PocetDruhu);
    const bool power = powerForm();
    const int firstColumn = power ? 2 : 1;
    const int lastColumn = power ? 2 : IntOf(in_, u);
    const QString& table = activeTable();
    for (int row = 1; row <= kinds; ++row)
        ForEachCellText(in_, table, row, firstColumn, lastColumn, [&](int column, const QString& text) {
            if (!(StrToFloat(text) > 0))
                RefuseCell(out_, ParallelTexts::IntensityNotPositive, table, column, row);
        });
}

void ParallelEngine::requireFieldsNotNegative()
{
    RequireAll(out_, {
        {NonNegativeTest(in_, cas), ParallelTexts::TimeNegative},
        {NonNegativeTest(in_, PovoleneRiziko), ParallelTexts::RiskNegative},
        {NonNegativeTest(in_, KritStav), ParallelTexts::CriticalNegative},
        {NonNegativeTest(in_, DobaProvozu), ParallelTexts::OperationTimeNegative},
        {NonNegativeTest(in_, u), ParallelTexts::StatesNegative},
        {NonNegativeTest(in_, PocetDruhu), ParallelTexts::KindsNegative},
        {NonNegativeTest(in_, PocetPrvku), ParallelTexts::ElementsNegative},
    });
    // 0 elements of 0 kinds pass the count check, but leave nothing to compute.
    if (IntOf(in_, PocetDruhu) == 0)
        Refuse(out_, ParallelTexts::KindsNotPositive);
}

void ParallelEngine::runChain()
{
    const double t = Store(RealOf(in_, cas));
    VytvorIntenzity();
    LimitniSpolehlivostniFunkce(t);
    StredniDobaPrvku();
    StredniDobaSystemu();
    // The integration has evaluated the reliability at its nodes; this leaves the values at t.
    SpolehlivostniFunkce(t);
    Riziko();
    Kresli();
}

// ---------------------------------------------------------------------------------------------
// Fractions, intensities, reliability

void ParallelEngine::SpopocitejQ()
{
    const int states = IntOf(in_, u);
    const int elements = IntOf(in_, PocetPrvku);
    const int kinds = IntOf(in_, PocetDruhu);
    RequireCountedTableSize(out_, states, kinds);
    SizeArray(state_.KindFractions, kinds + 1);
    const bool power = powerForm();
    long long sum = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        const int count = power ? IntOf(in_, tabulka, 1, kind) : IntOf(in_, Tab2, states, kind);
        state_.KindFractions[kind] = ParallelFormulas::Fraction(count, elements);
        sum += count;
    }
    state_.KindCountSum = sum;
}

void ParallelEngine::VytvorIntenzity()
{
    const int kinds = IntOf(in_, PocetDruhu);
    IntOf(in_, PocetPrvku);  // read as every step reads it, though no intensity depends on it
    const int states = IntOf(in_, u);
    RequireCountedTableSize(out_, states, kinds);
    SizeMatrix(state_.Intensities, kinds + 1, states);
    for (int kind = 1; kind <= kinds; ++kind) {
        if (powerForm()) {
            // a and b are kept as doubles, like every number the window holds, and so is s - b.
            const double a = Store(RealOf(in_, tabulka, 2, kind));
            const double b = Store(RealOf(in_, tabulka, 3, kind));
            for (int state = 1; state < states; ++state)
                state_.Intensities[kind][state] = ParallelFormulas::PowerIntensity(a, b, state);
        } else {
            ForEachCellText(in_, Tab2, kind, 1, states - 1, [&](int state, const QString& text) {
                state_.Intensities[kind][state] = Store(StrToFloat(text));
            });
        }
    }
}

ParallelStructure ParallelEngine::reliabilityStructure(int kinds, int states) const
{
    return ParallelStructure(state_.Intensities, state_.KindFractions, kinds, states, RealOf(in_, PocetPrvku));
}

// A factor per kind in each formula, a thousand in the largest tables: they are written on every
// core.
void ParallelEngine::writeReliabilityFormulas(int kinds, int states)
{
    const QStringList exponents = ParallelFormulas::ExponentTexts(state_.KindFractions, kinds, IntOf(in_, PocetPrvku));
    const EvaluatedItems<QString> formulas =
        EvaluateItems<QString>(std::max(states - 1, 0), std::max(kinds, 1), [&](long long i) {
            return ParallelFormulas::ReliabilityFormula(
                ParallelFormulas::KindFactorsText(state_.Intensities, int(i) + 1, exponents));
        });
    for (int state = 1; state < states; ++state) {
        out_.setCell(Rn, 0, state + 1, IntToStr(state));
        out_.setCell(Rn, 1, state + 1, formulas.at(size_t(state - 1)));
    }
}

void ParallelEngine::SpolehlivostniFunkce(double t)
{
    const int kinds = IntOf(in_, PocetDruhu);
    const int states = IntOf(in_, u);
    IntOf(in_, PocetPrvku);  // the formulas and the values read it again, as a whole number and as a real
    RequireCountedTableSize(out_, states, kinds);
    SizeArray(state_.StateReliability, states);
    VytvorIntenzity();
    out_.setRowCount(Rn, states + 1);
    out_.setVisible(Label4, true);
    out_.setVisible(Rn, true);
    WriteReliabilityHeader(out_, Rn, in_.fieldText(cas));
    writeReliabilityFormulas(kinds, states);
    const ParallelStructure system = reliabilityStructure(kinds, states);
    for (int state = 1; state < states; ++state) {
        state_.StateReliability[state] = system.Reliability(state, t);
        out_.setCell(Rn, 2, state + 1, FloatToStr(state_.StateReliability[state]));
    }
}

// ---------------------------------------------------------------------------------------------
// The limit reliability function

void ParallelEngine::chooseDominantKind(int kinds, int states)
{
    // Without a state 1 no kind leaves it, and there is nothing to compare.
    if (states < 2) {
        state_.DominantKind = 0;
        state_.DominantFraction = 0;
        return;
    }
    state_.DominantKind = ParallelFormulas::DominantKind(state_.Intensities, kinds);
    state_.DominantFraction =
        ParallelFormulas::DominantFraction(state_.Intensities, state_.KindFractions, kinds, state_.DominantKind);
}

void ParallelEngine::LimitniSpolehlivostniFunkce(double)
{
    const int kinds = IntOf(in_, PocetDruhu);
    const int states = IntOf(in_, u);
    RequireCountedTableSize(out_, states, kinds);
    if (kinds < 1)
        Refuse(out_, ParallelTexts::KindsNotPositive);
    chooseDominantKind(kinds, states);
    const int elements = IntOf(in_, PocetPrvku);
    RealArray scale(std::max(states, 1)), shift(std::max(states, 1));  // a_n(u), b_n(u)
    for (int state = 1; state < states; ++state) {
        const double lambda = ValueAt(state_.Intensities, state_.DominantKind, state);
        scale[state] = ParallelFormulas::LimitScale(lambda);
        shift[state] = ParallelFormulas::LimitShift(elements, lambda);
    }
    out_.setRowCount(LimRn, states + 1);
    out_.setVisible(Label5, true);
    out_.setVisible(LimRn, true);
    WriteReliabilityHeader(out_, LimRn, in_.fieldText(cas));
    out_.setCell(LimRn, 3, 0, QStringLiteral("T"));
    out_.setCell(LimRn, 3, 1, in_.fieldText(cas));
    // The limit function is read at the time typed in `cas`, the same in every state row.
    const double time = Store(RealOf(in_, cas));
    const QString formula = ParallelFormulas::LimitFormula(state_.DominantFraction);
    const QString value = FloatToStr(ParallelFormulas::LimitReliability(state_.DominantFraction, time));
    for (int state = 1; state < states; ++state) {
        out_.setCell(LimRn, 0, state + 1, IntToStr(state));
        out_.setCell(LimRn, 1, state + 1, formula);
        out_.setCell(LimRn, 2, state + 1, value);
        out_.setCell(LimRn, 3, state + 1, FloatToStr(ParallelFormulas::NormalisedTime(time, shift[state], scale[state])));
    }
}

// ---------------------------------------------------------------------------------------------
// Sojourn times

// Each kind's row is written as soon as it is known, so an intensity of 0 that faults in a later
// kind leaves the rows before it written. The texts of a hundred thousand times are formed on
// every core; each kind's times are kept once its row is written.
void ParallelEngine::StredniDobaPrvku()
{
    const int kinds = IntOf(in_, PocetDruhu);
    const int states = IntOf(in_, u);
    RequireCountedTableSize(out_, states, kinds);
    SizeMatrix(state_.ElementSojournTimes, kinds + 1, states);
    const int lastState = states - 1;
    auto timesOf = [&](int kind) {
        return TimesInStates(MeanTimesInSubsets(RowAt(state_.Intensities, kind), lastState), lastState);
    };
    WriteFormedRows(out_, MTab, 1, kinds, std::max(lastState, 1), [&](int kind, QStringList& texts) {
        const RealArray times = timesOf(kind);
        for (int state = 1; state <= lastState; ++state)
            texts << FloatToStr(times[state]);
    }, [&](int kind) {
        const RealArray times = timesOf(kind);
        for (int state = 1; state <= lastState; ++state)
            state_.ElementSojournTimes[kind][state] = times[state];
    });
    out_.setRowCount(MTab, kinds + 1);
    out_.setColumnCount(MTab, states);
    out_.setVisible(MTab, true);
    out_.setVisible(Label15, true);
    for (int state = 1; state <= lastState; ++state)
        out_.setCell(MTab, state, 0, ElementStateHeader(state));
    for (int kind = 1; kind <= kinds; ++kind)
        out_.setCell(MTab, 0, kind, NumberedLabel(kind, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "druh prvků"))));
}

// The mean time in the subset {s, …, z} is the integral of R(t, s) over the operation time.
void ParallelEngine::StredniDobaSystemu()
{
    const int states = IntOf(in_, u);
    const int duration = IntOf(in_, DobaProvozu);
    // What every evaluation of the reliability at a node would read; the tables do not change
    // while the handler runs, so this is read once and each node is evaluated once for all states.
    const int kinds = IntOf(in_, PocetDruhu);
    IntOf(in_, PocetPrvku);
    RequireCountedTableSize(out_, states, kinds);
    SizeArray(state_.StateReliability, states);
    VytvorIntenzity();
    const ParallelStructure system = reliabilityStructure(kinds, states);
    const int top = std::max(states - 1, 0);
    TrapezoidIntegration::Node node{[&](double t, RealArray& values) { system.Reliabilities(t, values); }};
    // As after the reliability step at a node, the module keeps the last node's values.
    node.keep = [&](const RealArray& values) {
        for (int state = 1; state <= top; ++state)
            state_.StateReliability[state] = values[state];
    };
    node.cost = static_cast<long long>(top) * std::max(kinds, 1);
    RealArray integrals = TrapezoidIntegration::Integrals(duration, top, node, ProgressOf(out_, SharedTexts::SojournStep));
    integrals.push_back(0.0);  // I(z + 1)
    SizeArray(state_.SystemSojournTimes, states);
    const RealArray times = TimesInStates(integrals, top);
    for (int state = 1; state <= top; ++state) {
        state_.SystemSojournTimes[state] = times[state];
        out_.setCell(MSTab, state - 1, 1, FloatToStr(RoundTo(times[state], -4)));
        out_.setCell(MSTab, state - 1, 0, SystemStateHeader(state));
    }
    out_.setColumnCount(MSTab, states);
    out_.setVisible(MSTab, true);
    out_.setVisible(Label17, true);
}

// ---------------------------------------------------------------------------------------------
// Risk, critical time and curves

// A refused critical state ends only the risk step; the chain goes on with the plots.
void ParallelEngine::Riziko()
{
    out_.setVisible(Label18, true);
    out_.setVisible(FunkceRizika, true);
    out_.setVisible(Label19, true);
    const int critical = IntOf(in_, KritStav);
    const int states = IntOf(in_, u);
    const int kinds = IntOf(in_, PocetDruhu);
    const int elements = IntOf(in_, PocetPrvku);
    if (!CriticalStateAccepted(out_, critical, states, kLowestCriticalState))
        return;
    out_.setCell(FunkceRizika, 0, 1, RiskTimeLabel(in_.fieldText(cas)));
    out_.setCell(FunkceRizika, 0, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "pro čas t")));
    const double t = Store(RealOf(in_, cas));
    out_.setCell(FunkceRizika, 1, 0,
                 ParallelFormulas::KindFactorsText(state_.Intensities, critical,
                                                   ParallelFormulas::ExponentTexts(state_.KindFractions, kinds, elements)));
    const ParallelStructure system = reliabilityStructure(kinds, states);
    out_.setCell(FunkceRizika, 1, 1, FloatToStr(ParallelFormulas::RiskAt(system, critical, t)));
    const double permittedRisk = Store(RealOf(in_, PovoleneRiziko));
    const std::optional<double> criticalTime =
        system.ShownCriticalTime(critical, permittedRisk, ProgressOf(out_, SharedTexts::CriticalTimeStep));
    if (!criticalTime) {
        out_.showMessage(ParallelTexts::CriticalTimeNotFound);
        return;
    }
    out_.setVisible(KritCas, true);
    out_.setFieldText(KritCas, FloatToStr(*criticalTime));
}

// Kresli is published and may run on its own; it checks nothing itself.
void ParallelEngine::Kresli()
{
    const int kinds = IntOf(in_, PocetDruhu);
    const int critical = IntOf(in_, KritStav);
    out_.showChart();
    const int states = IntOf(in_, u);
    const ParallelStructure system = reliabilityStructure(kinds, states);
    const int plotState = IntOf(in_, StavKresli);
    // A critical state that the risk step refused has no risk curve.
    plotCurves(system, plotState, critical, CriticalStateInRange(critical, states, kLowestCriticalState));
}

void ParallelEngine::plotCurves(const ParallelStructure& system, int plotState, int criticalState, bool riskPlotted)
{
    const double range = Store(RealOf(in_, CasKresli));
    const long long cost = std::max(IntOf(in_, PocetDruhu), 1);
    const WorkProgress progress = ProgressOf(out_, SharedTexts::CurveStep);
    auto plotOn = [this](int curve) { return [this, curve](double x, double y) { out_.addPoint(curve, x, y); }; };
    // The reliability and the risk shown rounded follow the products: monotone where those are.
    auto monotone = [&](int state) { return state >= 0 && state <= system.topState() && system.RiskNeverFalls(state); };
    PlotCurve(kPlotStep, range, cost,
              [&](double x) { return ParallelFormulas::ReliabilityCurveValue(system, plotState, x); }, plotOn(1),
              progress, monotone(plotState));
    const double dominantFraction = state_.DominantFraction;
    PlotCurve(kPlotStep, range, 1, [&](double x) { return ParallelFormulas::LimitCurveValue(dominantFraction, x); },
              plotOn(2), progress);
    if (riskPlotted)
        PlotCurve(kPlotStep, range, cost,
                  [&](double x) { return ParallelFormulas::RiskCurveValue(system, criticalState, x); }, plotOn(3),
                  progress, monotone(criticalState));
}
