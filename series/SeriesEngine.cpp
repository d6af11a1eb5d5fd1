/*
 * Checks the inputs of the series window, computes its reliability results and writes them to
 * grids and curves. LayOutTable prepares the intensity table and marks it ready; Compute then
 * validates the fields and cells and runs the chain of steps. The steps read their fields anew and
 * pass arrays to each other through state_, so their order matters. First come the kind fractions
 * and intensities, then the system and limit intensities, and from these the sojourn times, the
 * risk and the plots.
 */
#include "series/SeriesEngine.h"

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
#include "numbers/PlotPass.h"
#include "series/SeriesFormulas.h"
#include "series/SeriesModel.h"
#include "series/SeriesTexts.h"

#include <algorithm>

using namespace SeriesNames;

namespace {

// States below 0 have no risk; state 0 has.
constexpr int kLowestCriticalState = 0;

}  // namespace

SeriesEngine::SeriesEngine(const SystemInput& in, SystemOutput& out, SeriesState& state)
    : in_(in), out_(out), state_(state)
{
}

bool SeriesEngine::powerForm() const { return PowerFormChosen(in_); }

const QString& SeriesEngine::countGrid() const { return ChosenIntensityTable(in_); }

// The count of a kind stands first in the power form, before a and b, but last in the full table:
// with 4 states, columns 1 to 3 hold intensities and column 4 the count.
int SeriesEngine::countColumn(int states) const { return powerForm() ? 1 : states; }

// ---------------------------------------------------------------------------------------------
// The table layout and its clearing

void SeriesEngine::LayOutTable()
{
    // Each field is tested for being a number before its sign is tested. The critical state must
    // be positive here, whereas Compute also accepts 0.
    RequireAll(out_, {
        {IsNumberTest(in_, cas), SeriesTexts::TimeNotNumber},
        {PositiveTest(in_, cas), SeriesTexts::TimeNotPositive},
        {IsNumberTest(in_, PocetPrvku), SeriesTexts::ElementsNotNumber},
        {PositiveTest(in_, PocetPrvku), SeriesTexts::ElementsNotPositive},
        {IsNumberTest(in_, PocetDruhu), SeriesTexts::KindsNotNumber},
        {PositiveTest(in_, PocetDruhu), SeriesTexts::KindsNotPositive},
        {IsNumberTest(in_, KritStav), SeriesTexts::CriticalNotNumber},
        {PositiveTest(in_, KritStav), SeriesTexts::CriticalNotPositive},
        {IsNumberTest(in_, u), SeriesTexts::StatesNotNumber},
        {PositiveTest(in_, u), SeriesTexts::StatesNotPositive},
        {IsNumberTest(in_, PovoleneRiziko), SeriesTexts::RiskNotNumber},
        {PositiveTest(in_, PovoleneRiziko), SeriesTexts::RiskNotPositive},
    });
    // Set before anything else, so a layout that fails from here on still counts as done.
    state_.IntensitiesReady = true;
    LayOutIntensityTable(in_, out_, IntOf(in_, PocetDruhu));
}

void SeriesEngine::ClearIntensities() { ClearIntensityTables(in_, out_); }

// ---------------------------------------------------------------------------------------------
// Počítej

void SeriesEngine::Compute()
{
    // Done before the checks, so a refused run does not leave the curves of the previous one
    // behind.
    out_.clearCurves();
    // The count of states is passed as a function, so u is read when the plot check asks for it
    // and not before.
    RequirePlotInputs(in_, out_, kPlotStep, [this] { return IntOf(in_, u); });
    const int states = IntOf(in_, u);
    const int kinds = IntOf(in_, PocetDruhu);
    // Comes before the steps that turn cells into numbers, so a cell with other text is reported
    // by its place in the grid.
    requireNumericCells(kinds, states);
    if (!state_.IntensitiesReady)
        Refuse(out_, SeriesTexts::NotLaidOut);
    out_.repaint();
    const int elements = IntOf(in_, PocetPrvku);
    // Has to run before the comparison below, because it stores the sum of the kind counts in
    // state_.KindCountSum.
    SpopocitejQ();
    // The counts must add up exactly: 10 elements with kinds of 4 and 5 give 9 and are refused.
    if (elements != state_.KindCountSum)
        Refuse(out_, SeriesTexts::CountsDisagree);
    requirePositiveIntensities(kinds, states);
    requireFieldsNotNegative();
    // With no kinds there is no reference kind for the limit function: refused as the layout
    // refuses it.
    if (IntOf(in_, PocetDruhu) == 0)
        Refuse(out_, SeriesTexts::KindsNotPositive);
    runChain();
    // A finished run uses up the layout: the next Compute is refused with NotLaidOut until
    // LayOutTable sets the flag again.
    state_.IntensitiesReady = false;
}

// Covers the count column as well as the intensities. In the full table that is column number
// states, hence the inclusive upper bound.
void SeriesEngine::requireNumericCells(int kinds, int states)
{
    const QString& grid = countGrid();
    const int lastColumn = powerForm() ? kPowerFormColumns : states;
    for (int kind = 1; kind <= kinds; ++kind)
        for (int column = 1; column <= lastColumn; ++column)
            if (!IsNumber(in_, grid, column, kind))
                RefuseCell(out_, SeriesTexts::CellsNotNumbers, grid, column, kind);
}

// In the power form just a, column 2, must be above 0, as it is the base of the power; b may have
// any sign. In the full table the test runs over all columns up to the count, so a kind with count
// 0 is refused there as well. Writing the test as not greater than 0 also catches a value that is
// not a number.
void SeriesEngine::requirePositiveIntensities(int kinds, int states)
{
    for (int kind = 1; kind <= kinds; ++kind) {
        if (powerForm()) {
            if (!(RealOf(in_, tabulka, 2, kind) > 0))
                RefuseCell(out_, SeriesTexts::IntensityNotPositive, tabulka, 2, kind);
            continue;
        }
        for (int column = 1; column <= states; ++column)
            if (!(RealOf(in_, Tab2, column, kind) > 0))
                RefuseCell(out_, SeriesTexts::IntensityNotPositive, Tab2, column, kind);
    }
}

// The fields may have been edited since the layout, so their signs are tested again, this time
// letting 0 through. A kind count of 0 is refused separately in Compute.
void SeriesEngine::requireFieldsNotNegative()
{
    RequireAll(out_, {
        {NonNegativeTest(in_, cas), SeriesTexts::TimeNegative},
        {NonNegativeTest(in_, PovoleneRiziko), SeriesTexts::RiskNegative},
        {NonNegativeTest(in_, KritStav), SeriesTexts::CriticalNegative},
        {NonNegativeTest(in_, u), SeriesTexts::StatesNegative},
        {NonNegativeTest(in_, PocetDruhu), SeriesTexts::KindsNegative},
        {NonNegativeTest(in_, PocetPrvku), SeriesTexts::ElementsNegative},
    });
}

// Expects KindFractions from SpopocitejQ, which Compute has already run. SpolehlivostniFunkce must
// precede the system times, the risk and the plots, since they read SystemIntensities;
// LimitniSpolehlivostniFunkce must precede Kresli, which plots LimitIntensities.
void SeriesEngine::runChain()
{
    VytvorIntenzity();
    SpolehlivostniFunkce();
    LimitniSpolehlivostniFunkce();
    StredniDobaPrvku();
    StredniDobaSystemu();
    Riziko();
    Kresli();
}

// ---------------------------------------------------------------------------------------------
// The chain

void SeriesEngine::SpopocitejQ()
{
    const int elements = IntOf(in_, PocetPrvku);
    const int kinds = IntOf(in_, PocetDruhu);
    const int states = IntOf(in_, u);
    RequireCountedTableSize(out_, 0, kinds);
    SizeArray(state_.KindFractions, kinds + 1);
    // Wider than the int counts it adds up, so many large counts do not overflow the sum.
    long long sum = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        const int count = IntOf(in_, countGrid(), countColumn(states), kind);
        // The share of the kind among all elements: 4 of 10 gives 0.4.
        state_.KindFractions[kind] = SeriesFormulas::Fraction(count, elements);
        sum += count;
    }
    state_.KindCountSum = sum;
}

// Fills two matrices in one pass: the plain intensity of each kind and state, and the same
// intensity weighted by the kind's fraction and the number of elements. The first feeds the limit
// function and the element times, the second the system intensities.
void SeriesEngine::VytvorIntenzity()
{
    const int kinds = IntOf(in_, PocetDruhu);
    const int elements = IntOf(in_, PocetPrvku);
    const int states = IntOf(in_, u);
    RequireCountedTableSize(out_, states, kinds);
    SizeMatrix(state_.Intensities, kinds + 1, states);
    SizeMatrix(state_.WeightedIntensities, kinds + 1, states);
    const bool power = powerForm();
    for (int kind = 1; kind <= kinds; ++kind) {
        // Reads as 0 when SpopocitejQ has not sized the array yet, instead of reaching past its
        // end.
        const double fraction = ValueAt(state_.KindFractions, kind);
        // a and b are kept as doubles, like every number the window holds, and so is s - b.
        const double a = power ? Store(RealOf(in_, tabulka, 2, kind)) : 0;
        // Outside the power form a and b are not needed, so tabulka is not read. In it, a = 0.5
        // and b = 1 give state 3 the intensity 0.5^(3 - 1) = 0.25.
        const double b = power ? Store(RealOf(in_, tabulka, 3, kind)) : 0;
        for (int state = 1; state < states; ++state) {
            // One evaluation of a^(s-b) serves both arrays: the same number either way.
            const long double intensity =
                power ? Power(a, Store(static_cast<long double>(state) - b)) : RealOf(in_, Tab2, state, kind);
            state_.Intensities[kind][state] = Store(intensity);
            // The power form weights the long double result before it is narrowed, the full table
            // weights the stored double. Taking one source for both could change the last digits.
            const long double weightedFrom = power ? intensity : state_.Intensities[kind][state];
            state_.WeightedIntensities[kind][state] = SeriesFormulas::WeightedIntensity(weightedFrom, fraction, elements);
        }
    }
}

// Rebuilds the intensities itself, so it does not depend on VytvorIntenzity having been called. It
// then combines the weighted intensities of the kinds into one per state and keeps these in state_
// for the later steps.
void SeriesEngine::SpolehlivostniFunkce()
{
    const int kinds = IntOf(in_, PocetDruhu);
    const int states = IntOf(in_, u);
    RequireCountedTableSize(out_, states, kinds);
    SizeArray(state_.SystemIntensities, states);
    VytvorIntenzity();
    out_.setRowCount(Rn, states + 1);
    out_.setVisible(Label11, true);
    out_.setVisible(Rn, true);
    for (int state = 1; state < states; ++state)
        state_.SystemIntensities[state] = SeriesFormulas::SystemIntensity(state_.WeightedIntensities, kinds, state);
    const double t = Store(RealOf(in_, cas));
    // Made only after the loop above, as it takes its intensities from the array that loop fills.
    const SeriesModel model(state_.SystemIntensities);
    // At least one place, because a negative count of states would turn into a huge vector size.
    RealArray reliability(std::max(states, 1), 0.0);
    for (int state = 1; state < states; ++state)
        reliability[state] = model.ShownReliability(state, t);
    WriteReliabilityHeader(out_, Rn, in_.fieldText(cas));
    // The heading takes rows 0 and 1, so state s stands in row s + 1. With 4 states the grid has 5
    // rows and states 1 to 3 fill rows 2 to 4.
    for (int state = 1; state < states; ++state) {
        out_.setCell(Rn, 0, state + 1, FloatToStr(state));
        out_.setCell(Rn, 1, state + 1, SeriesFormulas::ReliabilityText(state_.SystemIntensities[state]));
        out_.setCell(Rn, 2, state + 1, FloatToStr(reliability[state]));
    }
}

// Chooses one reference kind from the intensities first, because both the normalising constants
// and the limit intensities are computed against it. The constants are local; the limit
// intensities stay in state_ for curve 2.
void SeriesEngine::LimitniSpolehlivostniFunkce()
{
    const int kinds = IntOf(in_, PocetDruhu);
    const int elements = IntOf(in_, PocetPrvku);
    const int states = IntOf(in_, u);
    RequireCountedTableSize(out_, states, kinds);
    state_.DominantKind = SeriesFormulas::ReferenceKind(state_.Intensities, kinds);
    RealArray constants(std::max(states, 1), 0.0);
    for (int state = 1; state < states; ++state)
        constants[state] =
            SeriesFormulas::NormalisingConstant(elements, ValueAt(state_.Intensities, state_.DominantKind, state));
    SizeArray(state_.LimitIntensities, states);
    for (int state = 1; state < states; ++state)
        state_.LimitIntensities[state] = SeriesFormulas::LimitIntensity(state_.Intensities, state_.KindFractions,
                                                                        kinds, state_.DominantKind, state);
    out_.setRowCount(LimRn, states + 1);
    out_.setVisible(Label12, true);
    out_.setVisible(LimRn, true);
    const double t = Store(RealOf(in_, cas));
    WriteReliabilityHeader(out_, LimRn, in_.fieldText(cas));
    out_.setCell(LimRn, 3, 0, QStringLiteral("T"));
    out_.setCell(LimRn, 3, 1, in_.fieldText(cas));
    for (int state = 1; state < states; ++state) {
        const double limit = state_.LimitIntensities[state];
        out_.setCell(LimRn, 0, state + 1, FloatToStr(state));
        out_.setCell(LimRn, 1, state + 1, SeriesFormulas::ReliabilityText(limit));
        out_.setCell(LimRn, 2, state + 1, FloatToStr(SeriesFormulas::ReliabilityAt(limit, t)));
        out_.setCell(LimRn, 3, state + 1,
                     FloatToStr(SeriesFormulas::NormalisedTime(RealOf(in_, cas), constants[state])));
    }
}

// Takes each kind's row of intensities to mean times in state subsets and from there to times in
// single states. States 1 to states - 1 are covered; with one state the loops over states do
// nothing.
void SeriesEngine::StredniDobaPrvku()
{
    const int kinds = IntOf(in_, PocetDruhu);
    const int states = IntOf(in_, u);
    RequireCountedTableSize(out_, states, kinds);
    SizeMatrix(state_.ElementSojournTimes, kinds + 1, states);
    const int lastState = states - 1;
    for (int kind = 1; kind <= kinds; ++kind) {
        const RealArray subsetTimes = MeanTimesInSubsets(RowAt(state_.Intensities, kind), lastState);
        const RealArray times = TimesInStates(subsetTimes, lastState);
        for (int state = 1; state <= lastState; ++state)
            state_.ElementSojournTimes[kind][state] = times[state];
    }
    out_.setRowCount(MTab, kinds + 1);
    out_.setColumnCount(MTab, std::max(states, 0));
    out_.setVisible(Label13, true);
    out_.setVisible(MTab, true);
    for (int state = 1; state <= lastState; ++state)
        out_.setCell(MTab, state, 0, ElementStateHeader(state));
    // A hundred thousand texts in the largest tables, formed on every core.
    WriteFormedRows(out_, MTab, 0, kinds, std::max(lastState, 1), [&](int kind, QStringList& texts) {
        // Rows may be formed at the same time, so this reads state_ without changing it and
        // appends to its own list alone. The order of appending is the column order: label first,
        // then the states.
        texts << NumberedLabel(kind, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "druh prvků")));
        for (int state = 1; state <= lastState; ++state)
            texts << FloatToStr(state_.ElementSojournTimes[kind][state]);
    });
}

// Works from the system intensities directly, without integrating over time as the parallel-series
// window does, so SpolehlivostniFunkce must have run.
void SeriesEngine::StredniDobaSystemu()
{
    const int states = IntOf(in_, u);
    RequireTableSize(out_, states, 0);
    const int lastState = states - 1;
    // Unlike the element times, these start from rounded subset times, so TimesInStates works on
    // the rounded values.
    const RealArray subsetTimes = RoundedMeanTimesInSubsets(state_.SystemIntensities, lastState);
    SizeArray(state_.SystemSojournTimes, states);
    const RealArray times = TimesInStates(subsetTimes, lastState);
    for (int state = 1; state <= lastState; ++state)
        state_.SystemSojournTimes[state] = times[state];
    for (int state = 1; state <= lastState; ++state) {
        // This grid has no label column, so state s goes to column s - 1.
        out_.setCell(MSTab, state - 1, 0, SystemStateHeader(state));
        out_.setCell(MSTab, state - 1, 1, FloatToStr(state_.SystemSojournTimes[state]));
    }
    out_.setColumnCount(MSTab, std::max(states, 0));
    out_.setVisible(Label14, true);
    out_.setVisible(MSTab, true);
}

// A refused critical state ends only the risk step; the chain goes on with the plots.
void SeriesEngine::Riziko()
{
    // Made visible before the check, so the headings and the grid appear even when the critical
    // state is refused.
    out_.setVisible(Label15, true);
    out_.setVisible(FunkceRizika, true);
    out_.setVisible(Label16, true);
    const int critical = IntOf(in_, KritStav);
    if (!CriticalStateAccepted(out_, critical, IntOf(in_, u), kLowestCriticalState))
        return;
    writeRiskGrid(critical);
    // With p = 0.1 and an intensity of 0.5 the critical time is 0.10536 / 0.5, shown as 0.2107.
    const double permittedRisk = Store(RealOf(in_, PovoleneRiziko));
    // The series window does not search: its critical time is the closed form
    // -ln(1 - p) / Lambda(c), where 1 - exp(-Lambda(c) t) meets p, rounded to 4 decimals, so no
    // grid of times and no step-by-step loop stands behind it.
    const double criticalTime = *SeriesModel(state_.SystemIntensities).ShownCriticalTime(critical, permittedRisk);
    out_.setVisible(KritCas, true);
    out_.setFieldText(KritCas, FloatToStr(criticalTime));
}

// Critical state 0 is allowed and reads place 0 of SystemIntensities, which the steps never write,
// so its intensity is 0.
void SeriesEngine::writeRiskGrid(int critical)
{
    out_.setCell(FunkceRizika, 0, 1, RiskTimeLabel(in_.fieldText(cas)));
    out_.setCell(FunkceRizika, 0, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "pro čas t=")));
    const double t = Store(RealOf(in_, cas));
    const double intensity = ValueAt(state_.SystemIntensities, critical);
    out_.setCell(FunkceRizika, 1, 0, SeriesFormulas::RiskText(intensity));
    out_.setCell(FunkceRizika, 1, 1, FloatToStr(SeriesFormulas::RiskAt(intensity, t)));
}

// Plots from the intensities left in state_ and does not recompute them: curve 1 is the system,
// curve 2 its limit and curve 3 the risk. An array not yet sized reads as intensity 0.
void SeriesEngine::Kresli()
{
    const int critical = IntOf(in_, KritStav);
    // Kresli is published and may run on its own, without the checks of Počítej before it.
    RequirePlotSize(out_, RealOf(in_, CasKresli), kPlotStep);
    out_.showChart();
    const double range = Store(RealOf(in_, CasKresli));
    plotCurve(1, range, SeriesFormulas::CurveValue, ValueAt(state_.SystemIntensities, IntOf(in_, StavKresli)));
    plotCurve(2, range, SeriesFormulas::CurveValue, ValueAt(state_.LimitIntensities, IntOf(in_, StavKresli)));
    // A critical state that the risk step refused has no risk curve.
    if (CriticalStateInRange(critical, IntOf(in_, u), kLowestCriticalState))
        plotCurve(3, range, SeriesFormulas::RiskAt, ValueAt(state_.SystemIntensities, critical));
}

// One loop serves all three curves because reliability and risk share the signature of intensity
// and time; the lambda fixes the intensity and leaves the time to vary.
void SeriesEngine::plotCurve(int curve, double range, double (*value)(double, double), double intensity)
{
    PlotCurve(kPlotStep, range, 1, [&](double t) { return value(intensity, t); },
              [&](double t, double y) { out_.addPoint(curve, t, y); }, ProgressOf(out_, SharedTexts::CurveStep));
}
