/*
 * Lays out the input tables of a series-parallel system and, on request, computes its reliability,
 * limit reliability, sojourn times and risk, writing them to grids and curves. Form values are
 * read afresh by each step, while the arrays in the shared state carry results from one step to
 * the next. A calculation first runs its checks and then a fixed chain: fractions and intensities
 * come first, because the later steps build their products from them. Tables are checked for size
 * before the arrays grow, and every array is used from place 1.
 */
#include "series_parallel/SeriesParallelEngine.h"

#include "engine/Bounds.h"
#include "engine/Checks.h"
#include "engine/CriticalState.h"
#include "engine/PlotInputs.h"
#include "engine/Progress.h"
#include "engine/Readers.h"
#include "engine/Refusal.h"
#include "engine/ResultGrids.h"
#include "engine/SojournTimes.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "numbers/ParallelWork.h"
#include "numbers/PlotPass.h"
#include "numbers/Trapezoid.h"
#include "series_parallel/KindProduct.h"
#include "series_parallel/RowIntensityMath.h"
#include "series_parallel/SeriesParallelFormulas.h"
#include "series_parallel/SeriesParallelTexts.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace SeriesParallelNames;
namespace Formulas = SeriesParallelFormulas;

namespace {

// The three data columns of the a^(u-b) form: a, b, count.
constexpr int kPowerFormColumns = 3;

// State 0 has no risk of its own: the critical state counts from 1.
constexpr int kLowestCriticalState = 1;

// Uses the same reader as states(), so a true answer means that read will not raise the conversion
// error for the same field. Only EConvertError becomes false; other exceptions pass through.
bool isWholeNumber(const SystemInput& in, const QString& field)
{
    try {
        IntOf(in, field);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// The formulas of the states 1 ... z, a factor per row kind each: a thousand factors in the largest
// tables, so they are written on every core.
EvaluatedItems<QString> stateFormulas(int z, int kinds, const std::function<QString(int state)>& formula)
{
    // Items are numbered from 0 and states from 1, so the text of state s is found at place s - 1.
    // A negative z, which 0 states would give, counts as no items.
    return EvaluateItems<QString>(std::max(z, 0), kinds, [&](long long i) { return formula(int(i) + 1); });
}

}  // namespace

SeriesParallelEngine::SeriesParallelEngine(const SystemInput& in, SystemOutput& out, SeriesParallelState& state)
    : in_(in), out_(out), state_(state)
{
}

// ---- Readings -------------------------------------------------------------------------------

int SeriesParallelEngine::kinds() const { return IntOf(in_, PocetDruhuRad); }

// The count includes state 0, so the highest state is states() - 1, called z in the steps below: 4
// states give z = 3.
int SeriesParallelEngine::states() const { return IntOf(in_, u); }

CountArray SeriesParallelEngine::elementKindCounts() const
{
    const int n = kinds();
    // Place 0 is kept unused. A negative number of kinds still gives one place, so callers that
    // take size() - 1 as the number of kinds get 0 and their loops do not run.
    CountArray counts(static_cast<size_t>(std::max(n, 0) + 1), 0);
    for (int i = 1; i <= n; ++i)
        counts[i] = IntOf(in_, tabulkaRady, 2, i);
    return counts;
}

// Each element kind of each row kind has its own row in the intensity tables, so kinds with 2 and
// 3 element kinds need 5 rows. The sum is held in a wider type than the single counts, so the size
// checks see the true total before it is narrowed to int.
long long SeriesParallelEngine::pairRowCount() const
{
    long long pairs = 0;
    const int n = kinds();
    for (int i = 1; i <= n; ++i)
        pairs += IntOf(in_, tabulkaRady, 2, i);
    return pairs;
}

bool SeriesParallelEngine::powerForm() const { return in_.isChecked(VolbaIntenzit); }

const QString& SeriesParallelEngine::chosenIntensityTable() const { return powerForm() ? TabIntenzity : Tab2Intenzity; }

// In the state form the columns 1 ... U - 1 hold the intensities and column U the element count,
// so its place moves with the number of states; in the power form it is fixed at 3.
int SeriesParallelEngine::elementCountColumn() const { return powerForm() ? kPowerFormColumns : states(); }

double SeriesParallelEngine::plotRange() const { return Store(RealOf(in_, CasKresli)); }

// The row number runs on across kinds: counts 2 and 1 label rows 1 and 2 for kind 1 and row 3 for
// kind 2. SpocitejP and MeanElementIntensities walk the rows in this same order, so a change here
// must be made there too.
void SeriesParallelEngine::writePairLabels(const QString& grid, const QString& kindWord)
{
    const CountArray counts = elementKindCounts();
    int row = 0;
    for (int i = 1; i < int(counts.size()); ++i)
        for (int j = 1; j <= counts[i]; ++j)
            out_.setCell(grid, 0, ++row, PairLabel(i, kindWord, j));
}

// ---- The layout moves and the clearing ------------------------------------------------------

void SeriesParallelEngine::runLayoutChecks()
{
    using namespace SeriesParallelTexts;
    // The sign tests are listed after the number tests of all fields. The permitted risk has three
    // entries, number, positive and below one, which share one text. The chart's own fields
    // CasKresli and StavKresli are not in this list.
    RequireAll(out_, {
        {IsNumberTest(in_, cas), TimeNotNumber},
        {IsNumberTest(in_, DobaProvozu), OperationTimeNotNumber},
        {IsNumberTest(in_, PocetRad), RowsNotNumber},
        {IsNumberTest(in_, PocetPrvkuVRade), ElementsNotNumber},
        {IsNumberTest(in_, KritStav), CriticalNotNumber},
        {IsNumberTest(in_, u), StatesNotNumber},
        {IsNumberTest(in_, PovoleneRiziko), RiskNotNumber},
        {IsNumberTest(in_, PocetDruhuRad), KindsNotNumber},
        {PositiveTest(in_, PocetDruhuRad), KindsNotPositive},
        {PositiveTest(in_, cas), TimeNotPositive},
        {PositiveTest(in_, u), StatesNotPositive},
        {PositiveTest(in_, PovoleneRiziko), RiskNotNumber},
        {BelowOneTest(in_, PovoleneRiziko), RiskNotNumber},
        {PositiveTest(in_, KritStav), CriticalNotPositive},
        {PositiveTest(in_, PocetPrvkuVRade), ElementsNotPositive},
        {PositiveTest(in_, PocetRad), RowsNotPositive},
        {PositiveTest(in_, DobaProvozu), OperationTimeNotPositive},
    });
}

void SeriesParallelEngine::LayOutRowKinds()
{
    runLayoutChecks();
    const int n = kinds();
    // The size is checked before the grid is touched; the extra row set below is the header row 0.
    RequireTableSize(out_, 0, n);
    out_.setRowCount(tabulkaRady, n + 1);
    out_.setVisible(tabulkaRady, true);
    out_.setCell(tabulkaRady, 0, 0, SeriesParallelTexts::RowKindHeader);
    out_.setCell(tabulkaRady, 1, 0, SeriesParallelTexts::RowsOfKindHeader);
    out_.setCell(tabulkaRady, 2, 0, SeriesParallelTexts::ElementKindsHeader);
    for (int i = 1; i <= n; ++i)
        out_.setCell(tabulkaRady, 0, i, NumberedLabel(i, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "druh řady"))));
}

void SeriesParallelEngine::LayOutIntensities()
{
    // Set before any test: a press that fails below still counts as laying out the table.
    state_.IntensitiesReady = true;
    // The number test stands first in the condition, so a cell is read as a value only once it is
    // known to be one. A fraction such as 2.5 passes this loop; in column 2 it then fails in
    // pairRowCount, which reads whole numbers.
    const int n = kinds();
    for (int i = 1; i <= n; ++i)
        for (int column = 1; column <= 2; ++column)
            if (!IsNumber(in_, tabulkaRady, column, i) || RealOf(in_, tabulkaRady, column, i) <= 0)
                RefuseCell(out_, SeriesParallelTexts::RowKindsWrong, tabulkaRady, column, i);
    const long long pairs = pairRowCount();
    if (powerForm())
        layOutPowerForm(pairs);
    else
        layOutStateForm(pairs);
}

void SeriesParallelEngine::layOutPowerForm(long long pairs)
{
    // Checked while the count is still a long long, so the narrowing to int below works on an
    // accepted size. Each press writes column b anew and replaces what was typed there; the a and
    // count cells are not written.
    RequireTableSize(out_, 0, pairs);
    const int rows = int(pairs);
    out_.setRowCount(TabIntenzity, rows + 1);
    out_.setVisible(TabIntenzity, true);
    out_.setVisible(Tab2Intenzity, false);
    out_.setCell(TabIntenzity, 1, 0, QStringLiteral("a"));
    out_.setCell(TabIntenzity, 2, 0, QStringLiteral("b"));
    out_.setCell(TabIntenzity, 3, 0, SeriesParallelTexts::ElementCount);
    // b starts out as the number of states, as typed.
    for (int r = 1; r <= rows; ++r)
        out_.setCell(TabIntenzity, 2, r, in_.fieldText(u));
    writePairLabels(TabIntenzity, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "druh řady")));
}

// A table too large is refused before anything changes. A number of states that is no whole
// number fails where the layout reads it, once the tables have swapped.
void SeriesParallelEngine::layOutStateForm(long long pairs)
{
    RequireTableSize(out_, isWholeNumber(in_, u) ? states() : 0, pairs);
    out_.setVisible(Tab2Intenzity, true);
    out_.setVisible(TabIntenzity, false);
    out_.setRowCount(Tab2Intenzity, int(pairs) + 1);
    const int U = states();
    out_.setColumnCount(Tab2Intenzity, U + 1);
    // With U = 4 the columns 1 to 3 get transition headers and column 4 the element count, which
    // is where elementCountColumn looks for it. Column 0 holds the pair labels, hence U + 1
    // columns.
    for (int c = 1; c <= U - 1; ++c)
        out_.setCell(Tab2Intenzity, c, 0, TransitionHeader(c));
    out_.setCell(Tab2Intenzity, U, 0, SeriesParallelTexts::ElementCount);
    writePairLabels(Tab2Intenzity, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "druh řady")));
}

// No checks of its own. The a^(u-b) table is cleared as far as its three data columns reach.
void SeriesParallelEngine::ClearIntensities()
{
    // Both tables are cleared, whichever form is chosen, and the layout flag is left as it was.
    // With 5 states the a^(u-b) table is cleared over 3 columns, with 2 states over 2.
    const long long pairs = pairRowCount();
    const int columns = states();
    out_.clearCells(TabIntenzity, std::min(columns, kPowerFormColumns), pairs);
    out_.clearCells(Tab2Intenzity, columns, pairs);
}

// ---- Počítej --------------------------------------------------------------------------------

void SeriesParallelEngine::Compute()
{
    // The old curves go before any test, so a press that is refused does not leave the chart data
    // of an earlier calculation behind. The comparison after it catches both wrong cases at once:
    // neither series type chosen, or both.
    out_.clearCurves();
    if (in_.isChecked(MalaSerie) == in_.isChecked(VelkaSerie))
        Refuse(out_, SeriesParallelTexts::NoSystemType);
    runComputeChecks();
    runChain();
    // Reached only when the chain returns normally. The next calculation then needs the intensity
    // table laid out again, whereas a run cut short by an exception keeps the flag as it was.
    state_.IntensitiesReady = false;
}

void SeriesParallelEngine::runComputeChecks()
{
    // The number of pair rows is read first: a fractional count of element kinds fails here.
    pairRowCount();
    RequirePlotInputs(in_, out_, kPlotStep, [this] { return states(); });
    // Must come before requirePositiveIntensities, which reads the same cells as values and relies
    // on their being numbers.
    requireIntensityNumbers();
    if (!state_.IntensitiesReady)
        Refuse(out_, SeriesParallelTexts::NotLaidOut);
    out_.repaint();
    // Run here for its RowTotal, which the next test compares with the typed number of rows: kinds
    // of 2 and 3 rows agree with 5, kinds of 2 and 2 do not. The chain runs it again.
    SpocitejQ();
    if (IntOf(in_, PocetRad) != state_.RowTotal)
        Refuse(out_, SeriesParallelTexts::RowsDisagree);
    requirePositiveIntensities();
    if (kinds() == 0)
        Refuse(out_, SeriesParallelTexts::KindsNotPositive);
}

void SeriesParallelEngine::requireIntensityNumbers()
{
    const long long pairs = pairRowCount();
    const QString& table = chosenIntensityTable();
    // The element count column is included in both forms: a, b and count, or U - 1 intensities
    // followed by the count.
    const int lastColumn = powerForm() ? kPowerFormColumns : states();
    for (long long r = 1; r <= pairs; ++r)
        for (int c = 1; c <= lastColumn; ++c)
            if (!IsNumber(in_, table, c, int(r)))
                RefuseCell(out_, SeriesParallelTexts::CellsNotNumbers, table, c, int(r));
}

void SeriesParallelEngine::requirePositiveIntensities()
{
    // In the state form the range runs to column U, so the element counts must be positive there
    // as well as the intensities. The test is written as a negated "greater than" so that a NaN is
    // refused along with zero and negative values.
    const long long pairs = pairRowCount();
    const QString& table = chosenIntensityTable();
    // In the form a^(u-b) only a must be positive; b and the element counts keep any sign.
    const int lastColumn = powerForm() ? 1 : states();
    for (long long r = 1; r <= pairs; ++r)
        for (int c = 1; c <= lastColumn; ++c)
            if (!(RealOf(in_, table, c, int(r)) > 0))
                RefuseCell(out_, SeriesParallelTexts::IntensityNotPositive, table, c, int(r));
}

// The order carries the data. The first three steps fill RowFractions, ElementFractions and
// Intensities, which the product steps read; Riziko needs the RowIntensities that
// SpolehlivostniFunkce stores. Moving a step ahead of its source makes it work on zeros or on
// values from an earlier press.
void SeriesParallelEngine::runChain()
{
    const double t = Store(RealOf(in_, cas));
    SpocitejQ();
    SpocitejP();
    VytvorIntenzity();
    LimitniSpolehlivostniFunkce(t);
    StredniDobaPrvku();
    StredniDobaSystemu();
    SpolehlivostniFunkce(t);
    Riziko();
    Kresli();
}

// ---- Fractions and intensities --------------------------------------------------------------

void SeriesParallelEngine::SpocitejQ()
{
    const int k = IntOf(in_, PocetRad);
    const int n = kinds();
    // Stands before the array is sized, so an unacceptable number of kinds is refused before
    // memory is taken for it.
    RequireTableSize(out_, 0, n);
    SizeArray(state_.RowFractions, n + 1);
    long long total = 0;
    for (int i = 1; i <= n; ++i) {
        const int rowsOfKind = IntOf(in_, tabulkaRady, 1, i);
        state_.RowFractions[i] = Formulas::Fraction(rowsOfKind, k);
        total += rowsOfKind;
    }
    state_.RowTotal = total;
}

void SeriesParallelEngine::SpocitejP()
{
    const int n = kinds();
    RequireTableSize(out_, 0, n);
    SizeArray(state_.ElementKindCounts, n + 1);
    int most = 0;
    for (int i = 1; i <= n; ++i) {
        state_.ElementKindCounts[i] = IntOf(in_, tabulkaRady, 2, i);
        most = std::max(most, state_.ElementKindCounts[i]);
    }
    // The pair rows of a kind follow those of the kinds before it; a negative count would move
    // them past the table, so it is refused like any other table that cannot be laid out.
    for (int i = 1; i <= n; ++i)
        RequireTableSize(out_, 0, state_.ElementKindCounts[i]);
    // The width follows the kind with the most element kinds: counts 2 and 3 give 4 places per
    // kind, place 0 included. Places beyond a kind's own count may still hold values of an earlier
    // press, so readers have to stop at that count, as MeanElementIntensities does.
    SizeMatrix(state_.ElementFractions, n + 1, most + 1);

    const QString& table = chosenIntensityTable();
    const int countColumn = elementCountColumn();
    std::vector<long long> totals(static_cast<size_t>(n + 1), 0);
    int pairRow = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= state_.ElementKindCounts[i]; ++j) {
            const int elements = IntOf(in_, table, countColumn, ++pairRow);
            state_.ElementFractions[i][j] = Formulas::Fraction(elements, IntOf(in_, PocetPrvkuVRade));
            totals[i] += elements;
        }

    // At most one warning: the kinds after the first mismatch are not compared.
    for (int i = 1; i <= n; ++i) {
        // ElementTotal ends as the total of the first kind that disagrees, or of the last kind if
        // all agree. With 4 elements per row and totals 4, 3 and 5, the message appears once and 3
        // remains. It is only a warning: the calculation goes on with the fractions as typed.
        state_.ElementTotal = totals[i];
        if (IntOf(in_, PocetPrvkuVRade) != state_.ElementTotal) {
            out_.showMessage(SeriesParallelTexts::ElementsDisagree);
            break;
        }
    }
}

void SeriesParallelEngine::VytvorIntenzity()
{
    const long long pairs = pairRowCount();
    const int U = states();
    RequireTableSize(out_, U, pairs);
    SizeMatrix(state_.Intensities, pairs + 1, U + 1);
    // Only states 1 ... z have an intensity. With 4 states the places 1 to 3 of each row are
    // written; place 4 exists because the rows are sized to U + 1, but this step does not fill it.
    const int z = U - 1;
    if (powerForm()) {
        for (int r = 1; r <= pairs; ++r) {
            // a and b are kept as doubles, like every number the window holds.
            const double a = Store(RealOf(in_, TabIntenzity, 1, r));
            const double b = Store(RealOf(in_, TabIntenzity, 2, r));
            for (int s = 1; s <= z; ++s)
                state_.Intensities[r][s] = Formulas::PowerIntensity(a, b, s);
        }
    } else {
        for (int r = 1; r <= pairs; ++r)
            for (int s = 1; s <= z; ++s)
                state_.Intensities[r][s] = Store(RealOf(in_, Tab2Intenzity, s, r));
    }
}

// ---- Reliability function -------------------------------------------------------------------

void SeriesParallelEngine::sizeReliabilityArrays()
{
    // Every reliability step calls this first, so that its indexing stays within the current
    // form's sizes. Sizing keeps stored values, so after VytvorIntenzity, with the form unchanged,
    // the intensities remain as they were.
    const long long pairs = pairRowCount();
    const int U = states();
    RequireTableSize(out_, U, pairs);
    SizeMatrix(state_.Intensities, pairs + 1, U + 1);
    SizeArray(state_.StateReliability, U + 1);
}

RealMatrix SeriesParallelEngine::meanElementIntensities()
{
    // The width is at least 2, so place 1 of each kind can be read even when the form gives 0
    // states; 4 states give 5 places. The counts are checked one by one before the pair rows are
    // summed.
    const int U = states();
    const CountArray counts = elementKindCounts();
    const int n = int(counts.size()) - 1;
    for (int i = 1; i <= n; ++i)
        RequireTableSize(out_, 0, counts[i]);
    // With no state above 0 the mean intensity of state 1 still exists, as 0.
    return MeanElementIntensities(state_.Intensities, state_.ElementFractions, counts, n, U - 1, std::max(U, 1) + 1);
}

KindProduct SeriesParallelEngine::reliabilityProduct(const RealMatrix& rowIntensities)
{
    const int n = kinds();
    // The fractions are only ever lengthened here, never cut, so that places 1 ... n exist for the
    // exponents. A kind whose fraction was never computed takes part with 0.
    SizeArray(state_.RowFractions, std::max<long long>(state_.RowFractions.size(), n + 1));
    return KindProduct(rowIntensities, n, states() - 1, KindExponents(IntOf(in_, PocetRad), state_.RowFractions, n));
}

// State s stands in grid row s + 1: with 4 states the rows 2 to 4 are labelled 1 to 3. The loop
// leaves rows 0 and 1 alone, and the steps that fill the grid use the same shift.
void SeriesParallelEngine::writeStateColumn(const QString& grid)
{
    const int U = states();
    out_.setRowCount(grid, U + 1);
    WriteReliabilityHeader(out_, grid, in_.fieldText(cas));
    for (int row = 2; row <= U; ++row)
        out_.setCell(grid, 0, row, FloatToStr(row - 1));
}

void SeriesParallelEngine::SpolehlivostniFunkce(double t)
{
    sizeReliabilityArrays();
    const int U = states();
    const int n = kinds();
    const int z = U - 1;
    SizeMatrix(state_.RowIntensities, n + 1, U + 1);
    writeStateColumn(Rn);
    out_.setVisible(Label4, true);
    out_.setVisible(Rn, true);

    const RealMatrix rowIntensities = RowIntensitiesOf(meanElementIntensities(), IntOf(in_, PocetPrvkuVRade), n, z);
    // Copied place by place, so place 0 and place U of the stored matrix are left alone. The
    // stored copy outlives this step because Riziko builds its product from it.
    for (int i = 1; i <= n; ++i)
        for (int s = 1; s <= z; ++s)
            state_.RowIntensities[i][s] = rowIntensities[i][s];
    const KindProduct product = reliabilityProduct(state_.RowIntensities);

    const int k = IntOf(in_, PocetRad);
    // The texts may be formed on several threads at once, so the lambda only reads the state. The
    // grid is written afterwards in a plain loop, in state order.
    const EvaluatedItems<QString> formulas = stateFormulas(z, n, [&](int s) {
        return Formulas::ReliabilityText(state_.RowIntensities, state_.RowFractions, k, n, s);
    });
    for (int s = 1; s <= z; ++s)
        out_.setCell(Rn, 1, s + 1, formulas.at(size_t(s - 1)));
    for (int s = 1; s <= z; ++s)
        out_.setCell(Rn, 2, s + 1, FloatToStr(product.ShownReliability(s, t)));
    plotReliability(product);
}

// Every point costs about one evaluation per pair row.
void SeriesParallelEngine::plotCurve(int curve, long double step, double range,
                                     const std::function<double(double x)>& value, bool monotone)
{
    // The matrix size counts the unused row 0, so 5 pair rows give a cost of 6; the lower bound of
    // 1 keeps the cost positive for an empty matrix.
    const long long cost = static_cast<long long>(std::max<size_t>(state_.Intensities.size(), 1));
    PlotCurve(step, range, cost, value, [this, curve](double x, double y) { out_.addPoint(curve, x, y); },
              ProgressOf(out_, SharedTexts::CurveStep), monotone);
}

// The plotted state is typed freely and may lie outside 1 ... product.states(). The range test
// comes first in the condition, so NeverFalls is not asked about such a state and the curve is
// simply not marked monotone.
void SeriesParallelEngine::plotReliability(const KindProduct& product)
{
    const double range = plotRange();
    // Read where the pass would read it at its first point; the field does not change meanwhile.
    const int state = IntOf(in_, StavKresli);
    // Shown rounded, the reliability follows its product: monotone where that is.
    plotCurve(1, kPlotStep, range, [&](double x) { return product.ShownReliability(state, x); },
              state >= 1 && state <= product.states() && product.NeverFalls(state));
}

void SeriesParallelEngine::SpolFce(double t)
{
    sizeReliabilityArrays();
    const int z = states() - 1;
    // Kept in a local matrix, so RowIntensities still holds what SpolehlivostniFunkce stored for
    // the risk step.
    const RealMatrix rowIntensities =
        RowIntensitiesOf(meanElementIntensities(), IntOf(in_, PocetPrvkuVRade), kinds(), z);
    const KindProduct product = reliabilityProduct(rowIntensities);
    for (int s = 1; s <= z; ++s)
        state_.StateReliability[s] = product.ShownReliability(s, t);
}

// ---- Limit reliability function -------------------------------------------------------------

void SeriesParallelEngine::LimitniSpolehlivostniFunkce(double t)
{
    sizeReliabilityArrays();
    const int U = states();
    const int z = U - 1;
    writeStateColumn(LimRn);
    out_.setVisible(Label5, true);
    out_.setVisible(LimRn, true);

    // Tested before ReferenceKind, which has to pick one of the kinds 1 ... n.
    const int n = kinds();
    if (n < 1)
        Refuse(out_, SeriesParallelTexts::KindsNotPositive);
    const int k = IntOf(in_, PocetRad);
    const int l = IntOf(in_, PocetPrvkuVRade);
    // Starts with reference 0 and empty arrays that are filled in below. The name mean refers to
    // the matrix inside basis, so basis must not be moved from while it is in use.
    LimitBasis basis{t, U, n, k, meanElementIntensities(), 0, {}, {}};
    const RealMatrix& mean = basis.mean;
    const int reference = basis.reference = Formulas::ReferenceKind(mean, n);

    basis.constants.assign(static_cast<size_t>(U + 1), 0.0);
    basis.shifts.assign(static_cast<size_t>(U + 1), 0.0);
    const bool smallSeries = in_.isChecked(MalaSerie);
    for (int s = 1; s <= z; ++s) {
        basis.constants[s] = Formulas::NormalisingConstant(l, mean[reference][s]);
        // For a large series the shift stays 0, so both writers can pass shifts and constants to
        // NormalisedTime in the same way.
        basis.shifts[s] = smallSeries ? Formulas::NormalisingShift(k, l, mean[reference][s]) : 0.0;
    }
    if (smallSeries)
        writeSmallSeriesLimit(basis);
    else
        writeLargeSeriesLimit(basis);
}

void SeriesParallelEngine::writeSmallSeriesLimit(const LimitBasis& basis)
{
    const double t = basis.t;
    const RealArray& constants = basis.constants;
    const RealArray& shifts = basis.shifts;
    // Depends on no state, so the formula and value columns are the same in every row, and the
    // curve does not use the state chosen for plotting. Only the normalised time differs, taken at
    // row - 1, the state of that row.
    const double dominant = Formulas::DominantFraction(basis.mean, state_.RowFractions, basis.kinds, basis.reference);
    for (int row = 2; row <= basis.states; ++row) {
        out_.setCell(LimRn, 3, 0, QStringLiteral("T"));
        out_.setCell(LimRn, 1, row, Formulas::SmallSeriesLimitText(dominant));
        out_.setCell(LimRn, 2, row, FloatToStr(Formulas::SmallSeriesLimitAt(dominant, t)));
        out_.setCell(LimRn, 3, row, FloatToStr(Formulas::NormalisedTime(t, shifts[row - 1], constants[row - 1])));
    }
    out_.setCell(LimRn, 3, 1, in_.fieldText(cas));
    plotCurve(2, kPlotStep, plotRange(), [&](double x) { return Formulas::SmallSeriesCurveValue(dominant, x); });
}

void SeriesParallelEngine::writeLargeSeriesLimit(const LimitBasis& basis)
{
    const double t = basis.t;
    const int z = basis.states - 1;
    const int n = basis.kinds;
    const int k = basis.rows;
    const RealArray& constants = basis.constants;
    const RealArray& shifts = basis.shifts;
    // The ratios to the reference kind take the place of the row intensities, so the limit is
    // evaluated by the same KindProduct, with the same exponents, as the exact reliability.
    const RealMatrix ratios = Formulas::IntensityRatios(basis.mean, n, z, basis.states + 1, basis.reference);
    const KindProduct limit(ratios, n, z, KindExponents(k, state_.RowFractions, n));
    const EvaluatedItems<QString> formulas =
        stateFormulas(z, n, [&](int s) { return Formulas::LimitText(ratios, state_.RowFractions, k, n, s); });
    for (int s = 1; s <= z; ++s) {
        out_.setCell(LimRn, 1, s + 1, formulas.at(size_t(s - 1)));
        out_.setCell(LimRn, 2, s + 1, FloatToStr(limit.ShownReliability(s, t)));
        out_.setCell(LimRn, 3, s + 1, FloatToStr(Formulas::NormalisedTime(t, shifts[s], constants[s])));
        out_.setCell(LimRn, 3, 0, QStringLiteral("T"));
    }
    out_.setCell(LimRn, 3, 1, in_.fieldText(cas));
    const double range = plotRange();
    const int state = IntOf(in_, StavKresli);
    plotCurve(2, kPlotStep, range, [&](double x) { return limit.ShownReliability(state, x); },
              state >= 1 && state <= limit.states() && limit.NeverFalls(state));
}

// ---- Sojourn times --------------------------------------------------------------------------

void SeriesParallelEngine::StredniDobaPrvku()
{
    const long long pairs = pairRowCount();
    const int U = states();
    RequireTableSize(out_, U, pairs);
    SizeMatrix(state_.ElementSojournTimes, pairs + 1, U + 1);
    SizeMatrix(state_.Intensities, pairs + 1, U + 1);
    const int z = U - 1;
    for (int r = 1; r <= pairs; ++r) {
        const RealArray times = TimesInStates(MeanTimesInSubsets(state_.Intensities[r], z), z);
        for (int s = 1; s <= z; ++s) {
            // The state keeps the unrounded time; only the cell is rounded, to 4 decimals, so
            // 1.23456 is shown as 1.2346.
            state_.ElementSojournTimes[r][s] = times[s];
            out_.setCell(MTab, s, r, FloatToStr(RoundTo(state_.ElementSojournTimes[r][s], -4)));
        }
    }
    out_.setRowCount(MTab, int(pairs) + 1);
    out_.setColumnCount(MTab, U);
    out_.setVisible(MTab, true);
    out_.setVisible(Label15, true);
    for (int s = 1; s <= z; ++s)
        out_.setCell(MTab, s, 0, ElementStateHeader(s));
    writePairLabels(MTab, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "řada")));
}

void SeriesParallelEngine::StredniDobaSystemu()
{
    const int U = states();
    const double operationTime = Store(RealOf(in_, DobaProvozu));
    sizeReliabilityArrays();
    SizeArray(state_.SystemSojournTimes, U + 1);
    const int z = U - 1;

    // R at every node for all states at once, from row intensities formed once: the same
    // values a call of SpolFce at each node leaves in StateReliability.
    const KindProduct product = reliabilityProduct(
        RowIntensitiesOf(meanElementIntensities(), IntOf(in_, PocetPrvkuVRade), kinds(), z));
    TrapezoidIntegration::Node node{[&](double t, std::vector<double>& values) {
        for (int s = 1; s <= z; ++s)
            values[s] = product.ShownReliability(s, t);
    }};
    // Shown rounded, a state's reliability follows its product: monotone where that is.
    node.stateValue = [&](double t, int s) { return product.ShownReliability(s, t); };
    node.stateMonotone = [&](int s) { return product.RiskNeverFalls(s); };
    // Copies places 1 ... z and leaves place 0 alone. StateReliability has U + 1 = z + 2 places
    // from sizeReliabilityArrays, so the copy fits.
    node.keep = [&](const std::vector<double>& values) {
        std::copy(values.begin() + 1, values.begin() + z + 1, state_.StateReliability.begin() + 1);
    };
    // The states before the one that faults keep that node's values.
    node.fault = [&](double t) {
        for (int s = 1; s <= z; ++s)
            state_.StateReliability[s] = product.ShownReliability(s, t);
    };
    // Each node evaluates every state over the kinds: 3 states and a matrix of 6 rows give 18.
    // Both factors are widened before multiplying, so the product is not formed in int.
    node.cost = static_cast<long long>(z) * static_cast<long long>(std::max<size_t>(state_.Intensities.size(), 1));
    const std::vector<double> integrals =
        TrapezoidIntegration::Integrals(operationTime, z, node, ProgressOf(out_, SharedTexts::SojournStep));

    for (int s = 1; s <= z; ++s) {
        // An integral covers the time spent in state s or any higher one, so the integral of the
        // next state is taken off. Integrals 10, 6 and 1 give times 4, 5 and 1; the highest state
        // has nothing above it and keeps its integral whole.
        const double above = s < z ? integrals[s + 1] : 0.0;
        state_.SystemSojournTimes[s] = Store(static_cast<long double>(integrals[s]) - above);
        out_.setCell(MSTab, s - 1, 0, SystemStateHeader(s));
        out_.setCell(MSTab, s - 1, 1, FloatToStr(RoundTo(state_.SystemSojournTimes[s], -4)));
    }
    out_.setColumnCount(MSTab, U);
    out_.setVisible(MSTab, true);
    out_.setVisible(Label17, true);
}

// ---- Risk, critical time and the chart ------------------------------------------------------

// A refused critical state ends only the risk step; the chain goes on with the chart.
void SeriesParallelEngine::Riziko()
{
    const double t = Store(RealOf(in_, cas));
    out_.setVisible(Label18, true);
    out_.setVisible(FunkceRizika, true);
    out_.setVisible(Label19, true);
    const int critical = IntOf(in_, KritStav);
    const int U = states();
    // The labels and the table are already visible when the step ends here. The check must precede
    // the product calls below, which take the critical state as their state number.
    if (!CriticalStateAccepted(out_, critical, U, kLowestCriticalState))
        return;

    const int n = kinds();
    const int k = IntOf(in_, PocetRad);
    RequireTableSize(out_, U, n);
    // The number of rows may grow but does not shrink, and the values stored by
    // SpolehlivostniFunkce are kept; they are the input of the product on the next line.
    SizeMatrix(state_.RowIntensities, std::max<long long>(state_.RowIntensities.size(), n + 1), U + 1);
    const KindProduct product = reliabilityProduct(state_.RowIntensities);
    // What is shown of the risk, rounded, may end the product early; the search compares it whole.
    auto shownRisk = [&](double tau, int decimals) { return RoundTo(product.at(critical, tau, true), -decimals); };

    out_.setCell(FunkceRizika, 0, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "pro čas t")));
    out_.setCell(FunkceRizika, 0, 1, RiskTimeLabel(in_.fieldText(cas)));
    out_.setCell(FunkceRizika, 1, 0, Formulas::RiskText(state_.RowIntensities, state_.RowFractions, k, n, critical));
    out_.setCell(FunkceRizika, 1, 1, FloatToStr(shownRisk(t, 4)));

    // The search may find no time. Then only a message is shown, the field KritCas is not written,
    // and the risk curve is still plotted.
    const double permittedRisk = Store(RealOf(in_, PovoleneRiziko));
    if (const std::optional<double> found =
            product.ShownCriticalTime(critical, permittedRisk, ProgressOf(out_, SharedTexts::CriticalTimeStep))) {
        out_.setFieldText(KritCas, FloatToStr(*found));
        out_.setVisible(KritCas, true);
    } else {
        out_.showMessage(SeriesParallelTexts::CriticalTimeNotFound);
    }

    // The curve rounds the risk to 2 decimals where the table uses 4: 0.12348 is plotted as 0.12
    // and shown as 0.1235. No range test is needed for the monotone question, since the critical
    // state was accepted above.
    plotCurve(3, kRiskPlotStep, plotRange(), [&](double x) { return shownRisk(x, 2); }, product.RiskNeverFalls(critical));
}

// Last in the chain, once the curves 1 (reliability), 2 (limit) and, if the critical state was
// accepted, 3 (risk) have their points.
void SeriesParallelEngine::Kresli() { out_.showChart(); }
