#include "parallel_series/ParallelSeriesEngine.h"

#include "engine/Bounds.h"
#include "engine/Checks.h"
#include "engine/CriticalState.h"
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
#include "parallel_series/ParallelSeriesLimits.h"
#include "parallel_series/ParallelSeriesTexts.h"

#include <algorithm>

using namespace ParallelSeriesNames;
namespace Texts = ParallelSeriesTexts;

namespace {

// The three data columns of the a^(u-b) form: a, b and the element count.
constexpr int kPowerFormColumns = 3;

// States below 1 have no intensities, so no risk.
constexpr int kLowestCriticalState = 1;

}  // namespace

ParallelSeriesSystem CurrentParallelSeriesSystem(const SystemInput& in, const ParallelSeriesState& state)
{
    return ParallelSeriesSystem(state, IntOf(in, PocetDruhuPodsystemu), IntOf(in, u), IntOf(in, PocetPodsystemu),
                                IntOf(in, PocetPrvkuVPodsystemu));
}

ParallelSeriesEngine::ParallelSeriesEngine(const SystemInput& in, SystemOutput& out, ParallelSeriesState& state)
    : in_(in), out_(out), state_(state)
{
}

bool ParallelSeriesEngine::powerForm() const { return in_.isChecked(VolbaIntenzit); }

int ParallelSeriesEngine::kinds() const { return IntOf(in_, PocetDruhuPodsystemu); }

int ParallelSeriesEngine::states() const { return IntOf(in_, u); }

int ParallelSeriesEngine::subsystems() const { return IntOf(in_, PocetPodsystemu); }

int ParallelSeriesEngine::elements() const { return IntOf(in_, PocetPrvkuVPodsystemu); }

int ParallelSeriesEngine::elementKinds(int kind) const { return IntOf(in_, tabulkaRady, 2, kind); }

long long ParallelSeriesEngine::elementRows() const
{
    long long rows = 0;
    const int a = kinds();
    for (int i = 1; i <= a; ++i)
        rows += elementKinds(i);
    return rows;
}

int ParallelSeriesEngine::elementCountOfRow(int row) const
{
    if (powerForm())
        return IntOf(in_, TabIntenzity, 3, row);
    return IntOf(in_, Tab2Intenzity, states(), row);
}

double ParallelSeriesEngine::plotRange() const { return static_cast<double>(RealOf(in_, CasKresli)); }

void ParallelSeriesEngine::plotCurve(int curve, long double step, const std::function<double(double)>& value,
                                     bool monotone)
{
    PlotCurve(step, plotRange(), static_cast<long long>(std::max<size_t>(state_.Intensities.size(), 1)), value,
              [&](double x, double y) { out_.addPoint(curve, x, y); }, ProgressOf(out_, SharedTexts::CurveStep),
              monotone);
}

// ---------------------------------------------------------------------------------------------
// The two layouts and the clearing

void ParallelSeriesEngine::LayOutSubsystemKinds()
{
    RequireAll(out_, {
        {IsNumberTest(in_, cas), Texts::TimeNotNumber},
        {IsNumberTest(in_, DobaProvozu), Texts::OperationTimeNotNumber},
        {IsNumberTest(in_, PocetPodsystemu), Texts::RowsNotNumber},
        {IsNumberTest(in_, PocetPrvkuVPodsystemu), Texts::ElementsNotNumber},
        {IsNumberTest(in_, KritStav), Texts::CriticalNotNumber},
        {IsNumberTest(in_, u), Texts::StatesNotNumber},
        {IsNumberTest(in_, PovoleneRiziko), Texts::RiskNotNumber},
        {IsNumberTest(in_, PocetDruhuPodsystemu), Texts::KindsNotNumber},
        {PositiveTest(in_, PocetDruhuPodsystemu), Texts::KindsNotPositive},
        {PositiveTest(in_, cas), Texts::TimeNotPositive},
        {PositiveTest(in_, u), Texts::StatesNotPositive},
        {PositiveTest(in_, PovoleneRiziko), Texts::RiskNotNumber},
        {BelowOneTest(in_, PovoleneRiziko), Texts::RiskNotNumber},
        {PositiveTest(in_, KritStav), Texts::CriticalNotPositive},
        {PositiveTest(in_, PocetPrvkuVPodsystemu), Texts::ElementsNotPositive},
        {PositiveTest(in_, PocetPodsystemu), Texts::RowsNotPositive},
        {PositiveTest(in_, DobaProvozu), Texts::OperationTimeNotPositive},
    });
    const int a = kinds();
    RequireTableSize(out_, 0, a);
    out_.setRowCount(tabulkaRady, a + 1);
    out_.setVisible(tabulkaRady, true);
    out_.setCell(tabulkaRady, 0, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Druh podsystému")));
    out_.setCell(tabulkaRady, 1, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet podsystémů daného druhu")));
    out_.setCell(tabulkaRady, 2, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů prvků v podsystému")));
    for (int i = 1; i <= a; ++i)
        out_.setCell(tabulkaRady, 0, i, NumberedLabel(i, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "druh podsystému"))));
}

void ParallelSeriesEngine::LayOutIntensityTable()
{
    state_.IntensitiesReady = true;
    // The element kinds are summed before the cells are checked, so an empty or fractional
    // count of element kinds fails here with the conversion error.
    const long long rows = elementRows();
    const int a = kinds();
    for (int i = 1; i <= a; ++i)
        for (int column = 1; column <= 2; ++column) {
            if (!IsNumber(in_, tabulkaRady, column, i))
                RefuseCell(out_, Texts::KindRowNotNumber, tabulkaRady, column, i);
            if (!(RealOf(in_, tabulkaRady, column, i) > 0))
                RefuseCell(out_, Texts::KindRowNotPositive, tabulkaRady, column, i);
        }
    if (powerForm())
        layOutPowerForm(rows);
    else
        layOutStateForm(rows);
}

// The rows name a subsystem kind and one of its element kinds, so the shared intensity-table
// writers, whose rows are element kinds alone, do not fit; b is column 2 here, not 3.
void ParallelSeriesEngine::layOutPowerForm(long long rows)
{
    RequireTableSize(out_, 0, rows);  // a, b and the element count: no column per state
    out_.setRowCount(TabIntenzity, static_cast<int>(rows) + 1);
    out_.setVisible(TabIntenzity, true);
    out_.setVisible(Tab2Intenzity, false);
    out_.setCell(TabIntenzity, 1, 0, QStringLiteral("a"));
    out_.setCell(TabIntenzity, 2, 0, QStringLiteral("b"));
    out_.setCell(TabIntenzity, 3, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků")));
    for (int r = 1; r <= rows; ++r)
        out_.setCell(TabIntenzity, 2, r, in_.fieldText(u));
    writeRowLabels(TabIntenzity, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "druh podsystému")));
}

void ParallelSeriesEngine::layOutStateForm(long long rows)
{
    const int U = states();
    RequireTableSize(out_, U, rows);
    out_.setVisible(Tab2Intenzity, true);
    out_.setVisible(TabIntenzity, false);
    out_.setRowCount(Tab2Intenzity, static_cast<int>(rows) + 1);
    out_.setColumnCount(Tab2Intenzity, U + 1);
    for (int c = 1; c < U; ++c)
        out_.setCell(Tab2Intenzity, c, 0, TransitionHeader(c));
    out_.setCell(Tab2Intenzity, U, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků")));
    writeRowLabels(Tab2Intenzity, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "druh podsystému")));
}

void ParallelSeriesEngine::writeRowLabels(const QString& grid, const QString& kindLabel)
{
    int row = 0;
    for (int i = 1; i <= kinds(); ++i)
        for (int j = 1; j <= elementKinds(i); ++j)
            out_.setCell(grid, 0, ++row, PairLabel(i, kindLabel, j));
}

void ParallelSeriesEngine::ClearIntensities()
{
    const long long rows = elementRows();
    const int U = states();
    // The a^(u-b) table is cleared as far as its three data columns reach.
    out_.clearCells(TabIntenzity, std::min(U, kPowerFormColumns), rows);
    out_.clearCells(Tab2Intenzity, U, rows);
}

// ---------------------------------------------------------------------------------------------
// Počítej

void ParallelSeriesEngine::Compute()
{
    out_.clearCurves();
    requireLimitCase();
    const long long rows = elementRows();
    RequirePlotInputs(in_, out_, kPlotStep, [this] { return states(); });
    requireIntensityNumbers(rows);
    if (!state_.IntensitiesReady)
        Refuse(out_, Texts::IntensitiesNotReady);
    requireIntensitiesPositive(rows);
    requireComputableSizes(rows);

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
    state_.IntensitiesReady = false;
}

void ParallelSeriesEngine::requireLimitCase()
{
    RequireAll(out_, {{[this] { return in_.isChecked(MalaSerie) != in_.isChecked(VelkaSerie); }, Texts::NoSystemType}});
}

// The cells "Počítej" reads from the intensity table that VolbaIntenzit chooses, row by row and
// left to right: a, b and the element count, or every intensity and the element count.
void ParallelSeriesEngine::forEachIntensityCell(long long rows,
                                                const std::function<void(const QString&, int, int)>& visit)
{
    const bool power = powerForm();
    const QString& table = power ? TabIntenzity : Tab2Intenzity;
    const int lastColumn = power ? kPowerFormColumns : states();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= lastColumn; ++c)
            visit(table, c, r);
}

void ParallelSeriesEngine::requireIntensityNumbers(long long rows)
{
    forEachIntensityCell(rows, [this](const QString& table, int c, int r) {
        if (!IsNumber(in_, table, c, r))
            RefuseCell(out_, Texts::CellsNotNumbers, table, c, r);
    });
}

void ParallelSeriesEngine::requireIntensitiesPositive(long long rows)
{
    const bool power = powerForm();
    forEachIntensityCell(rows, [this, power](const QString& table, int c, int r) {
        // In the form a^(u-b) only a must be positive.
        if ((!power || c == 1) && !(RealOf(in_, table, c, r) > 0))
            RefuseCell(out_, Texts::IntensityNotPositive, table, c, r);
    });
}

// The counts may have been changed since the layout. With no kinds at all there is nothing to
// compute; past the largest table, or with a negative count, the arrays cannot be sized.
void ParallelSeriesEngine::requireComputableSizes(long long rows)
{
    const int a = kinds();
    if (a == 0)
        Refuse(out_, Texts::KindsNotPositive);
    RequireTableSize(out_, states(), a);
    RequireTableSize(out_, states(), rows);
    for (int i = 1; i <= a; ++i)
        RequireTableSize(out_, 0, elementKinds(i));
}

// ---------------------------------------------------------------------------------------------
// The steps

void ParallelSeriesEngine::SpocitejQ()
{
    const int k = subsystems();
    const int a = kinds();
    SizeArray(state_.SubsystemFractions, a + 1);
    long long total = 0;
    for (int i = 1; i <= a; ++i) {
        const int count = IntOf(in_, tabulkaRady, 1, i);
        state_.SubsystemFractions[i] = ParallelSeriesFormulas::Fraction(count, k);
        total += count;
    }
    if (subsystems() != total)
        out_.showMessage(Texts::SubsystemSumDiffers);
}

void ParallelSeriesEngine::SpocitejP()
{
    const int a = kinds();
    SizeArray(state_.ElementKindCounts, a + 1);
    int largest = 0;
    for (int i = 1; i <= a; ++i) {
        state_.ElementKindCounts[i] = elementKinds(i);
        largest = std::max(largest, state_.ElementKindCounts[i]);
    }
    SizeMatrix(state_.ElementFractions, a + 1, largest + 1);

    std::vector<long long> totals(a + 1, 0);
    int row = 0;
    for (int i = 1; i <= a; ++i)
        for (int j = 1; j <= state_.ElementKindCounts[i]; ++j) {
            const int count = elementCountOfRow(++row);
            state_.ElementFractions[i][j] = ParallelSeriesFormulas::Fraction(count, elements());
            totals[i] += count;
        }
    // One warning at most: the kinds after the first that does not add up are not compared.
    for (int i = 1; i <= a; ++i)
        if (elements() != totals[i]) {
            out_.showMessage(Texts::ElementSumDiffers);
            break;
        }
}

void ParallelSeriesEngine::VytvorIntenzity()
{
    const long long rows = elementRows();
    const int U = states();
    SizeMatrix(state_.Intensities, rows + 1, U + 1);
    for (int r = 1; r <= rows; ++r) {
        RealArray& lambda = state_.Intensities[r];
        if (powerForm()) {
            const double base = Store(RealOf(in_, TabIntenzity, 1, r));
            const double shift = Store(RealOf(in_, TabIntenzity, 2, r));
            for (int c = 1; c < U; ++c)
                lambda[c] = ParallelSeriesFormulas::PowerIntensity(base, shift, c);
        } else {
            for (int c = 1; c < U; ++c)
                lambda[c] = Store(RealOf(in_, Tab2Intenzity, c, r));
        }
    }
}

void ParallelSeriesEngine::LimitniSpolehlivostniFunkce(double t)
{
    const int U = states();
    out_.setRowCount(LimRn, U + 1);
    out_.setVisible(Label5, true);
    out_.setVisible(LimRn, true);
    WriteReliabilityHeader(out_, LimRn, in_.fieldText(cas));
    for (int c = 1; c < U; ++c)
        out_.setCell(LimRn, 0, c + 1, FloatToStr(c));

    const ParallelSeriesSystem system = CurrentSystem();
    // The grid takes the formula text beside what every limit case gives.
    auto show = [&](const auto& limit) {
        for (int c = 1; c < U; ++c) {
            out_.setCell(LimRn, 3, 0, QStringLiteral("T"));
            out_.setCell(LimRn, 1, c + 1, limit.Formula(c));
            out_.setCell(LimRn, 2, c + 1, FloatToStr(RoundTo(limit.Value(t, c), -4)));
            out_.setCell(LimRn, 3, c + 1, FloatToStr(RoundTo(limit.NormalisedTime(t, c), -4)));
        }
        out_.setCell(LimRn, 3, 1, in_.fieldText(cas));
        const int plotted = IntOf(in_, StavKresli);
        plotCurve(2, kPlotStep, [&](double x) { return RoundTo(limit.Curve(x, plotted), -4); });
    };
    if (in_.isChecked(MalaSerie))
        show(SmallSeriesLimit(system, in_.fieldText(PocetPrvkuVPodsystemu), RealOf(in_, PocetPrvkuVPodsystemu)));
    if (in_.isChecked(VelkaSerie))
        show(LargeSeriesLimit(system));
}

// 1/lambda(U) is taken as 0, so the highest state keeps 1/lambda(U - 1).
void ParallelSeriesEngine::StredniDobaPrvku()
{
    const long long rows = elementRows();
    const int U = states();
    SizeMatrix(state_.ElementSojournTimes, rows + 1, U);
    // With fewer than two states there is no state to spend time in.
    const int lastState = std::max(U - 1, 0);
    for (int r = 1; r <= rows; ++r) {
        const RealArray subsetTimes = MeanTimesInSubsets(RowAt(state_.Intensities, r), lastState);
        const RealArray times = TimesInStates(subsetTimes, lastState);
        for (int c = 1; c <= lastState; ++c)
            state_.ElementSojournTimes[r][c] = times[c];
    }

    out_.setRowCount(MTab, static_cast<int>(rows) + 1);
    out_.setColumnCount(MTab, U);
    out_.setVisible(MTab, true);
    out_.setVisible(Label15, true);
    // A hundred thousand texts in the largest tables, formed on every core.
    WriteFormedRows(out_, MTab, 1, static_cast<int>(rows), std::max(U - 1, 1), [&](int r, QStringList& texts) {
        for (int c = 1; c < U; ++c)
            texts << FloatToStr(state_.ElementSojournTimes[r][c]);
    });
    for (int c = 1; c < U; ++c)
        out_.setCell(MTab, c, 0, ElementStateHeader(c));
    writeRowLabels(MTab, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "řada")));
}

void ParallelSeriesEngine::StredniDobaSystemu()
{
    const int U = states();
    const double D = Store(RealOf(in_, DobaProvozu));
    // Each node is evaluated once for all states; the sums are those of one pass per state.
    // What SpolFce reads at every node is read once: the fields do not change during a handler.
    SizeArray(state_.StateReliability, U + 1);
    const ParallelSeriesSystem system = CurrentSystem();
    TrapezoidIntegration::Node node{[&](double t, std::vector<double>& values) {
        for (int c = 1; c < U; ++c)
            values[c] = system.ShownReliability(c, t);
    }};
    // Shown rounded, a state's reliability follows its products: monotone where those are.
    node.stateValue = [&](double t, int c) { return system.ShownReliability(c, t); };
    node.stateMonotone = [&](int c) { return system.RiskNeverFalls(c); };
    node.keep = [&](const std::vector<double>& values) {
        std::copy(values.begin() + 1, values.begin() + U, state_.StateReliability.begin() + 1);
    };
    node.fault = [this](double t) { SpolFce(t); };
    node.cost = static_cast<long long>(U) * static_cast<long long>(std::max<size_t>(state_.Intensities.size(), 1));
    RealArray integrals = TrapezoidIntegration::Integrals(D, U - 1, node, ProgressOf(out_, SharedTexts::SojournStep));
    integrals.push_back(0.0);  // I(U)

    SizeArray(state_.SystemSojournTimes, U);
    for (int c = 1; c < U; ++c) {
        state_.SystemSojournTimes[c] = ParallelSeriesFormulas::SojournTime(integrals[c], integrals[c + 1]);
        out_.setCell(MSTab, c - 1, 1, FloatToStr(RoundTo(state_.SystemSojournTimes[c], -4)));
        out_.setCell(MSTab, c - 1, 0, SystemStateHeader(c));
    }
    out_.setColumnCount(MSTab, U);
    out_.setVisible(MSTab, true);
    out_.setVisible(Label17, true);
}

void ParallelSeriesEngine::SpolehlivostniFunkce(double t)
{
    const int U = states();
    out_.setRowCount(Rn, U + 1);
    out_.setVisible(Label4, true);
    out_.setVisible(Rn, true);
    WriteReliabilityHeader(out_, Rn, in_.fieldText(cas));
    const ParallelSeriesSystem system = CurrentSystem();
    // A factor per element row in each formula, a thousand in the largest tables: they are
    // written on every core.
    const EvaluatedItems<QString> formulas = EvaluateItems<QString>(
        std::max(U - 1, 0), static_cast<long long>(state_.Intensities.size()),
        [&](long long i) { return system.Formula(int(i) + 1); });
    for (int c = 1; c < U; ++c) {
        out_.setCell(Rn, 0, c + 1, FloatToStr(c));
        out_.setCell(Rn, 1, c + 1, formulas.at(size_t(c - 1)));
        out_.setCell(Rn, 2, c + 1, FloatToStr(system.ShownReliability(c, t)));
    }
    const int plotted = IntOf(in_, StavKresli);
    // Shown rounded, the reliability follows its products: monotone where those are.
    plotCurve(1, kPlotStep, [&](double x) { return system.ShownReliability(plotted, x); },
              plotted >= 1 && plotted < U && system.RiskNeverFalls(plotted));
}

void ParallelSeriesEngine::SpolFce(double t)
{
    const int U = states();
    SizeArray(state_.StateReliability, U + 1);
    const ParallelSeriesSystem system = CurrentSystem();
    for (int c = 1; c < U; ++c)
        state_.StateReliability[c] = system.ShownReliability(c, t);
}

// A refused critical state ends only the risk step; the chain goes on with the chart.
void ParallelSeriesEngine::Riziko()
{
    const double t = Store(RealOf(in_, cas));
    out_.setVisible(Label18, true);
    out_.setVisible(FunkceRizika, true);
    out_.setVisible(Label19, true);
    const int critical = IntOf(in_, KritStav);
    if (!CriticalStateAccepted(out_, critical, states(), kLowestCriticalState))
        return;
    const ParallelSeriesSystem system = CurrentSystem();
    writeRiskGrid(system, critical, t);

    const double permitted = Store(RealOf(in_, PovoleneRiziko));
    const std::optional<double> found =
        system.ShownCriticalTime(critical, permitted, ProgressOf(out_, SharedTexts::CriticalTimeStep));
    if (found) {
        out_.setVisible(KritCas, true);
        out_.setFieldText(KritCas, FloatToStr(*found));
    } else {
        out_.showMessage(Texts::CriticalTimeNotFound);
    }
    // The curve shows the risk rounded, so its products may end early; the search compares it whole.
    plotCurve(3, kRiskPlotStep,
              [&](double x) { return RoundTo(ParallelSeriesFormulas::RiskAt(system, x, critical, true), -2); },
              system.RiskNeverFalls(critical));
}

void ParallelSeriesEngine::writeRiskGrid(const ParallelSeriesSystem& system, int critical, double t)
{
    out_.setCell(FunkceRizika, 0, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "pro čas t")));
    out_.setCell(FunkceRizika, 0, 1, RiskTimeLabel(in_.fieldText(cas)));
    out_.setCell(FunkceRizika, 1, 0, QStringLiteral("1-") + system.Formula(critical));
    out_.setCell(FunkceRizika, 1, 1, FloatToStr(RoundTo(ParallelSeriesFormulas::RiskAt(system, t, critical, true), -4)));
}

void ParallelSeriesEngine::Kresli() { out_.showChart(); }
