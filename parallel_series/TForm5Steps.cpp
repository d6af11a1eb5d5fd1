// The computation steps of the parallel-series window, in the order "Počítej" runs them. Each
// reads the fields and cells it needs, computes over the module arrays and writes its grid.
#include "parallel_series/TForm5.h"

#include "toolkit/FieldReaders.h"
#include "toolkit/Forms.h"
#include "toolkit/Messages.h"
#include "toolkit/ResultTexts.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/CriticalTimeSearch.h"
#include "numbers/NumberRules.h"
#include "numbers/Trapezoid.h"
#include "parallel_series/LargeSeriesLimit.h"
#include "parallel_series/ParallelSeriesSystem.h"
#include "parallel_series/SmallSeriesLimit.h"
#include "parallel_series/Texts5.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <memory>

// Each call builds a new system from Unit5 and the counts in the fields at that moment, so steps
// that use it must run after SpocitejQ, SpocitejP and VytvorIntenzity have filled the arrays.
ParallelSeriesSystem TForm5::CurrentSystem() const
{
    return ParallelSeriesSystem(Unit5, kinds(), states(), subsystems(), elements());
}

// Turns the count of each subsystem kind, column 1 of tabulkaRady, into its share of all
// subsystems. With k = 10 and counts 4 and 6 the fractions are 0.4 and 0.6.
void TForm5::SpocitejQ()
{
    const int k = subsystems();
    const int a = kinds();
    SizeArray(Unit5.SubsystemFractions, a + 1);
    long long total = 0;
    for (int i = 1; i <= a; ++i) {
        const int count = IntOf(tabulkaRady, 1, i);
        Unit5.SubsystemFractions[i] = Store(Divide(count, k));
        total += count;
    }
    // The fractions are already stored at this point, and a differing sum only warns; the step
    // does not stop the computation.
    if (subsystems() != total)
        ShowMessage(Texts5::SubsystemSumDiffers);
}

// Works in two passes: the first finds how many element kinds each subsystem kind has, the second
// reads their counts from the element table and divides them by the elements of one subsystem.
void TForm5::SpocitejP()
{
    const int a = kinds();
    SizeArray(Unit5.ElementKindCounts, a + 1);
    int largest = 0;
    for (int i = 1; i <= a; ++i) {
        Unit5.ElementKindCounts[i] = elementKinds(i);
        largest = std::max(largest, Unit5.ElementKindCounts[i]);
    }
    // The matrix is as wide as the longest row needs, so this waits for the first pass. Counts 2
    // and 3 give largest = 3 and rows of 4 places; the first kind then leaves its place 3
    // unwritten.
    SizeMatrix(Unit5.ElementFractions, a + 1, largest + 1);

    std::vector<long long> totals(a + 1, 0);
    // Runs on across the subsystem kinds and is not reset. With 2 and 3 element kinds, table rows
    // 1 and 2 belong to the first kind and rows 3 to 5 to the second.
    int row = 0;
    for (int i = 1; i <= a; ++i)
        for (int j = 1; j <= Unit5.ElementKindCounts[i]; ++j) {
            const int count = elementCountOfRow(++row);
            Unit5.ElementFractions[i][j] = Store(Divide(count, elements()));
            totals[i] += count;
        }
    // One warning at most: the kinds after the first that does not add up are not compared.
    for (int i = 1; i <= a; ++i)
        if (elements() != totals[i]) {
            ShowMessage(Texts5::ElementSumDiffers);
            break;
        }
}

// Fills one row of intensities per row of the element table, for states 1 to U - 1, either from
// the power form or straight from Tab2Intenzity. The later steps take their intensities from here
// and not from the grids.
void TForm5::VytvorIntenzity()
{
    const long long rows = elementRows();
    const int U = states();
    SizeMatrix(Unit5.Intensities, rows + 1, U + 1);
    for (int r = 1; r <= rows; ++r) {
        RealArray& lambda = Unit5.Intensities[r];
        if (VolbaIntenzit->isChecked()) {
            // a and b are kept as doubles, like every number the window holds, and so is c - b.
            const double base = Store(RealOf(TabIntenzity, 1, r));
            // The state's intensity is a^(c - b): a = 2 and b = 1 give state 3 the value 2^(3 - 1)
            // = 4.
            const double shift = Store(RealOf(TabIntenzity, 2, r));
            for (int c = 1; c < U; ++c)
                lambda[c] = Store(Power(base, Store(static_cast<long double>(c) - shift)));
        } else {
            for (int c = 1; c < U; ++c)
                lambda[c] = Store(RealOf(Tab2Intenzity, c, r));
        }
    }
}

// Writes the limit reliability for the ticked series types. Both types use the same cells of
// LimRn, so with both boxes ticked the grid ends up with the large-series values, which are
// written last.
void TForm5::LimitniSpolehlivostniFunkce(double t)
{
    const int U = states();
    // Rows 0 and 1 are the heading and state c stands in row c + 1. With U = 4, states 1 to 3 fill
    // rows 2 to 4 of five rows.
    LimRn->setRowCount(U + 1);
    Label5->show();
    LimRn->show();
    WriteReliabilityHeader(LimRn, cas->text());
    for (int c = 1; c < U; ++c)
        LimRn->setCell(0, c + 1, FloatToStr(c));

    const ParallelSeriesSystem system = CurrentSystem();
    // Takes either limit case through the LimitCase interface, so the grid and the curve are
    // written the same way for both.
    auto show = [&](const LimitCase& limit) {
        for (int c = 1; c < U; ++c) {
            LimRn->setCell(3, 0, QStringLiteral("T"));
            LimRn->setCell(1, c + 1, limit.Formula(c));
            LimRn->setCell(2, c + 1, FloatToStr(RoundTo(limit.Value(t, c), -4)));
            LimRn->setCell(3, c + 1, FloatToStr(RoundTo(limit.NormalisedTime(t, c), -4)));
        }
        LimRn->setCell(3, 1, cas->text());
        const int plotted = IntOf(StavKresli);
        plotCurve(2, 0.01L, [&](double x) { return RoundTo(limit.Curve(x, plotted), -4); });
    };
    if (MalaSerie->isChecked())
        show(SmallSeriesLimit(system, PocetPrvkuVPodsystemu->text(), RealOf(PocetPrvkuVPodsystemu)));
    if (VelkaSerie->isChecked())
        show(LargeSeriesLimit(system));
}

// The mean time in state c is 1/lambda(c) - 1/lambda(c + 1). With U = 3 and intensities 0.1 and
// 0.2 the reciprocals are 10 and 5, so both states get 5.
void TForm5::StredniDobaPrvku()
{
    const long long rows = elementRows();
    const int U = states();
    SizeMatrix(Unit5.ElementSojournTimes, rows + 1, U);
    // 1/lambda(U) is taken as 0, so the highest state keeps 1/lambda(U - 1).
    RealArray inverse;
    // Place U is zero from this sizing and the loops never write it, so it serves as the closing 0
    // for each table row although the array is reused.
    SizeArray(inverse, U + 1);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c < U; ++c)
            inverse[c] = Store(Divide(1.0L, Unit5.Intensities[r][c]));
        // Needs the reciprocal of the next state as well, hence a second loop after all of them
        // are known.
        for (int c = 1; c < U; ++c)
            Unit5.ElementSojournTimes[r][c] = Store(static_cast<long double>(inverse[c]) - inverse[c + 1]);
    }

    MTab->setRowCount(static_cast<int>(rows) + 1);
    MTab->setColCount(U);
    MTab->show();
    Label15->show();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c < U; ++c)
            MTab->setCell(c, r, FloatToStr(Unit5.ElementSojournTimes[r][c]));
    for (int c = 1; c < U; ++c)
        MTab->setCell(c, 0, ElementStateHeader(c));
    writeRowLabels(MTab, QStringLiteral("řada"));
}

// Integrates the reliability of each state up to the operation time and takes differences of
// neighbouring integrals. The integrand goes through SpolFce, so Unit5.StateReliability is
// overwritten at each node and the integrals rest on values rounded to 4 decimals.
void TForm5::StredniDobaSystemu()
{
    const int U = states();
    const double D = Store(RealOf(DobaProvozu));
    // Each node is evaluated once for all states; the sums are those of one pass per state.
    RealArray integrals = TrapezoidIntegration::Integrals(D, U - 1, [this](double t, std::vector<double>& values) {
        SpolFce(t);
        std::copy(Unit5.StateReliability.begin() + 1, Unit5.StateReliability.end() - 1, values.begin() + 1);
    });
    integrals.push_back(0.0);  // I(U)

    SizeArray(Unit5.SystemSojournTimes, U);
    for (int c = 1; c < U; ++c) {
        // Integrals 8, 5 and 2 give times 3, 3 and 2: the highest state keeps its whole integral
        // because the appended I(U) is 0.
        Unit5.SystemSojournTimes[c] = Store(static_cast<long double>(integrals[c]) - integrals[c + 1]);
        MSTab->setCell(c - 1, 1, FloatToStr(RoundTo(Unit5.SystemSojournTimes[c], -4)));
        MSTab->setCell(c - 1, 0, SystemStateHeader(c));
    }
    MSTab->setColCount(U);
    MSTab->show();
    Label17->show();
}

// The heading shows the text of cas while the values are computed for t, so the caller must pass
// that field's value for the two to agree.
void TForm5::SpolehlivostniFunkce(double t)
{
    const int U = states();
    Rn->setRowCount(U + 1);
    Label4->show();
    Rn->show();
    WriteReliabilityHeader(Rn, cas->text());
    const ParallelSeriesSystem system = CurrentSystem();
    for (int c = 1; c < U; ++c) {
        Rn->setCell(0, c + 1, FloatToStr(c));
        Rn->setCell(1, c + 1, system.Formula(c));
        Rn->setCell(2, c + 1, FloatToStr(RoundTo(system.Reliability(t, c), -4)));
    }
    const int plotted = IntOf(StavKresli);
    plotCurve(1, 0.01L, [&](double x) { return RoundTo(system.Reliability(x, plotted), -4); });
}

// Leaves its result in Unit5.StateReliability instead of returning it. The array gets U + 1
// places, of which 1 to U - 1 are written; StredniDobaSystemu relies on this when it copies
// without the first and last place.
void TForm5::SpolFce(double t)
{
    const int U = states();
    SizeArray(Unit5.StateReliability, U + 1);
    const ParallelSeriesSystem system = CurrentSystem();
    for (int c = 1; c < U; ++c)
        Unit5.StateReliability[c] = RoundTo(system.Reliability(t, c), -4);
}

// Accepts a critical state from 1 to U - 1. The controls are shown before the check, so they stay
// visible after a refusal, but the grid, the critical time and the curve are then left as they
// were.
void TForm5::Riziko()
{
    const double t = Store(RealOf(cas));
    Label18->show();
    FunkceRizika->show();
    Label19->show();
    const int critical = IntOf(KritStav);
    if (states() <= critical) {
        ShowMessage(Texts5::CriticalStateUnreachable);
        return;
    }
    // States below 1 have no intensities.
    if (critical < 1) {
        ShowMessage(Texts5::CriticalStateNotPositive);
        return;
    }
    const ParallelSeriesSystem system = CurrentSystem();
    // Kept without rounding to decimals because the search compares it with the permitted risk;
    // the grid rounds it to 4 places and the chart to 2.
    auto risk = [&](double tau) { return Store(1.0L - system.Reliability(tau, critical)); };
    FunkceRizika->setCell(0, 0, QStringLiteral("pro čas t"));
    FunkceRizika->setCell(0, 1, QStringLiteral("pro čas t= ") + cas->text());
    FunkceRizika->setCell(1, 0, QStringLiteral("1-") + system.Formula(critical));
    FunkceRizika->setCell(1, 1, FloatToStr(RoundTo(risk(t), -4)));

    const double permitted = Store(RealOf(PovoleneRiziko));
    // A count left negative can make the risk fall again; then every grid time is looked at.
    const auto monotone =
        system.RiskNeverFalls(critical) ? CriticalTimeSearch::Risk::NeverFalls : CriticalTimeSearch::Risk::MayFall;
    const std::optional<double> found =
        CriticalTimeSearch::Find(0.001L, CriticalTimeSearch::Report::NextTime, permitted, risk, monotone);
    // When no time is found KritCas is left alone, and the risk curve is still plotted below.
    if (found) {
        KritCas->show();
        KritCas->setText(FloatToStr(RoundTo(*found, -4)));
    } else {
        ShowMessage(Texts5::CriticalTimeNotFound);
    }
    plotCurve(3, 0.1L, [&](double x) { return RoundTo(risk(x), -2); });
}

// The curves were already handed over by the plotCurve calls of the earlier steps, so this has to
// come after them.
void TForm5::Kresli() { Form6->ShowChart(); }
