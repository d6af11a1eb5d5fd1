/*
 * Computes and shows the results of the parallel system, working from the window's fields and
 * grids and from member arrays that one step leaves for the next. KindFractions comes from
 * SpopocitejQ, which must run before runChain; VytvorIntenzity fills Intensities, and the limit
 * step then sets DominantKind and DominantFraction for its own table and for the second curve.
 * Intensities are used for states 1 to u - 1, with kinds counted from 1. Steps that size arrays
 * check the table size first. The risk step can give up with a message while the drawing still
 * follows.
 */
#include "parallel/TForm3.h"

#include "toolkit/FieldReaders.h"
#include "toolkit/Forms.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/Messages.h"
#include "toolkit/ResultTexts.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "numbers/PlotPass.h"
#include "numbers/Trapezoid.h"
#include "parallel/KindTable.h"
#include "numbers/ModuleArrays.h"
#include "parallel/ParallelStructure.h"
#include "parallel/ParallelTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

const QString kCriticalStateTooHigh = QStringLiteral(
    "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!");
const QString kCriticalStateNegative = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!");
const QString kCriticalTimeNotFound = QStringLiteral("Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!");

}  // namespace

void TForm3::runChain()
{
    const double t = Store(RealOf(cas));
    // The limit step and the element times read Intensities without building them, so this has to
    // come first.
    VytvorIntenzity();
    LimitniSpolehlivostniFunkce(t);
    StredniDobaPrvku();
    StredniDobaSystemu();
    // The integration has evaluated the reliability at its nodes; this leaves the values at t.
    SpolehlivostniFunkce(t);
    Riziko();
    Kresli();
}

// ---- fractions, intensities, reliability ----

void TForm3::SpopocitejQ()
{
    const int states = IntOf(u);
    const int elements = IntOf(PocetPrvku);
    const int kinds = IntOf(PocetDruhu);
    RequireKindTable(states, kinds);
    SizeArray(KindFractions, kinds + 1);
    const bool kindsTable = kindsForm();
    // Wider than int, so large counts do not overflow the sum that is later compared with the
    // element total.
    long long sum = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        // The count is column 1 of one grid and the last data column, numbered as the state count,
        // of the other.
        const int count = kindsTable ? IntOf(tabulka, 1, kind) : IntOf(Tab2, states, kind);
        KindFractions[kind] = Store(Divide(count, elements));
        sum += count;
    }
    KindCountSum = sum;
}

void TForm3::VytvorIntenzity()
{
    const int kinds = IntOf(PocetDruhu);
    IntOf(PocetPrvku);  // read as every step reads it, though no intensity depends on it
    const int states = IntOf(u);
    RequireKindTable(states, kinds);
    SizeMatrix(Intensities, kinds + 1, states);
    for (int kind = 1; kind <= kinds; ++kind) {
        if (kindsForm()) {
            // a and b are kept as doubles, like every number the window holds, and so is s - b.
            const double a = Store(RealOf(tabulka, 2, kind));
            const double b = Store(RealOf(tabulka, 3, kind));
            for (int state = 1; state < states; ++state) {
                // With a = 2 and b = 4, state 1 gives 2^-3 = 0.125 and state 3 gives 2^-1 = 0.5,
                // so for a above 1 the intensity grows with the state.
                const double exponent = Store(static_cast<long double>(state) - b);
                Intensities[kind][state] = Store(Power(a, exponent));
            }
        } else {
            for (int state = 1; state < states; ++state)
                Intensities[kind][state] = Store(RealOf(Tab2, state, kind));
        }
    }
}

// Each caller builds its own structure from the present members, so Intensities and KindFractions
// must be filled beforehand.
ParallelStructure TForm3::reliabilityStructure(int kinds, int states) const
{
    return ParallelStructure(Intensities, KindFractions, kinds, states, RealOf(PocetPrvku));
}

void TForm3::writeReliabilityFormulas(int kinds, int states)
{
    // The exponents depend on the kinds and not on the state, so one list serves all rows.
    const QStringList exponents = ExponentTexts(KindFractions, kinds, IntOf(PocetPrvku));
    for (int state = 1; state < states; ++state) {
        // Rows 0 and 1 are left for the header, so state 1 goes to row 2 and the last state, u -
        // 1, to row u.
        Rn->setCell(0, state + 1, IntToStr(state));
        Rn->setCell(1, state + 1, ReliabilityFormula(KindFactorsText(Intensities, state, exponents)));
    }
}

void TForm3::SpolehlivostniFunkce(double t)
{
    const int kinds = IntOf(PocetDruhu);
    const int states = IntOf(u);
    IntOf(PocetPrvku);  // the formulas and the values read it again, as a whole number and as a real
    RequireKindTable(states, kinds);
    SizeArray(StateReliability, states);
    // The step builds the intensities itself, so it does not rely on an earlier step for them, but
    // it still needs the fractions from SpopocitejQ.
    VytvorIntenzity();
    Rn->setRowCount(states + 1);
    Label4->show();
    Rn->show();
    WriteReliabilityHeader(Rn, cas->text());
    writeReliabilityFormulas(kinds, states);
    const ParallelStructure system = reliabilityStructure(kinds, states);
    for (int state = 1; state < states; ++state) {
        StateReliability[state] = system.Reliability(state, t);
        Rn->setCell(2, state + 1, FloatToStr(StateReliability[state]));
    }
}

// ---- the limit reliability function ----

void TForm3::chooseDominantKind(int kinds, int states)
{
    // Without a state 1 no kind leaves it, and there is nothing to compare.
    if (states < 2) {
        DominantKind = 0;
        DominantFraction = 0;
        return;
    }
    // Starts from kind 1, so at least one kind is required; the limit step refuses an empty table
    // before it calls this.
    double minimum = Intensities[1][1];
    int dominant = 1;
    // The smallest intensity of state 1 wins, and <= lets the last of equal kinds take it: 0.5,
    // 0.2 and 0.2 give kind 3.
    for (int kind = 1; kind <= kinds; ++kind)
        if (Intensities[kind][1] <= minimum) {
            minimum = Intensities[kind][1];
            dominant = kind;
        }
    DominantKind = dominant;
    double fraction = 0;
    // All kinds equal to the winner add their fractions: if those three kinds have 0.5, 0.3 and
    // 0.2, the sum is 0.5. Exact comparison works because stored values are compared with no
    // arithmetic in between.
    for (int kind = 1; kind <= kinds; ++kind)
        if (Intensities[kind][1] == Intensities[dominant][1])
            fraction = Store(fraction + static_cast<long double>(KindFractions[kind]));
    DominantFraction = fraction;
}

// The parameter is unnamed and not used; the time comes from the field `cas`.
void TForm3::LimitniSpolehlivostniFunkce(double)
{
    const int kinds = IntOf(PocetDruhu);
    const int states = IntOf(u);
    RequireKindTable(states, kinds);
    if (kinds < 1)
        Refuse(NoKindsMessage());
    chooseDominantKind(kinds, states);
    const int elements = IntOf(PocetPrvku);
    std::vector<double> scale(std::max(states, 1)), shift(std::max(states, 1));  // a_n(u), b_n(u)
    for (int state = 1; state < states; ++state) {
        const double lambda = Intensities[DominantKind][state];
        // For 10 elements and an intensity of 0.5 the scale is 2 and the shift ln(10) / 0.5 =
        // 4.6052; at t = 10 the last column then shows 2.6974.
        scale[state] = Store(Divide(1.0L, lambda));
        shift[state] = Store(Divide(Ln(elements), lambda));
    }
    LimRn->setRowCount(states + 1);
    Label5->show();
    LimRn->show();
    WriteReliabilityHeader(LimRn, cas->text());
    LimRn->setCell(3, 0, QStringLiteral("T"));
    LimRn->setCell(3, 1, cas->text());
    // The limit function is read at the time typed in `cas`, the same in every state row.
    const double time = Store(RealOf(cas));
    const QString formula = LimitFormula(DominantFraction);
    // Only the dominant fraction and the time enter: a fraction of 0.5 at time 1 gives 1 -
    // exp(-0.5 * 0.3679) = 0.1680.
    const QString value = FloatToStr(RoundTo(1.0L - Exp(-DominantFraction * Exp(-static_cast<long double>(time))), -4));
    for (int state = 1; state < states; ++state) {
        LimRn->setCell(0, state + 1, IntToStr(state));
        LimRn->setCell(1, state + 1, formula);
        LimRn->setCell(2, state + 1, value);
        LimRn->setCell(3, state + 1, FloatToStr(RoundTo(Divide(time - static_cast<long double>(shift[state]), scale[state]), -4)));
    }
}

// ---- sojourn times ----

void TForm3::StredniDobaPrvku()
{
    const int kinds = IntOf(PocetDruhu);
    const int states = IntOf(u);
    RequireKindTable(states, kinds);
    SizeMatrix(ElementSojournTimes, kinds + 1, states);
    std::vector<double> inverse(states + 1);  // 1 / lambda_k(u), and 0 above the best state
    for (int kind = 1; kind <= kinds; ++kind) {
        for (int state = 1; state < states; ++state)
            inverse[state] = Store(Divide(1.0L, Intensities[kind][state]));
        // The zero lets the best state keep its whole 1 / lambda: intensities 0.2 and 0.5 give 5 -
        // 2 = 3 for state 1 and 2 - 0 = 2 for state 2.
        inverse[states] = 0;
        for (int state = 1; state < states; ++state) {
            const double time = Store(static_cast<long double>(inverse[state]) - inverse[state + 1]);
            ElementSojournTimes[kind][state] = time;
            MTab->setCell(state, kind, FloatToStr(time));
        }
    }
    MTab->setRowCount(kinds + 1);
    MTab->setColCount(states);
    MTab->show();
    Label15->show();
    for (int state = 1; state < states; ++state)
        MTab->setCell(state, 0, ElementStateHeader(state));
    for (int kind = 1; kind <= kinds; ++kind)
        MTab->setCell(0, kind, NumberedLabel(kind, QStringLiteral("druh prvků")));
}

void TForm3::StredniDobaSystemu()
{
    const int states = IntOf(u);
    const int duration = IntOf(DobaProvozu);
    // What every evaluation of the reliability at a node would read; the tables do not change
    // while the handler runs, so this is read once and each node is evaluated once for all states.
    const int kinds = IntOf(PocetDruhu);
    IntOf(PocetPrvku);
    RequireKindTable(states, kinds);
    SizeArray(StateReliability, states);
    VytvorIntenzity();
    const ParallelStructure system = reliabilityStructure(kinds, states);
    const int top = std::max(states - 1, 0);
    std::vector<double> integrals =
        TrapezoidIntegration::Integrals(duration, top, [&](double t, std::vector<double>& values) {
            system.Reliabilities(t, values);
            // As after the reliability step at a node, the module keeps the last node's values.
            for (int state = 1; state <= top; ++state)
                StateReliability[state] = values[state];
        });
    // The zero has to land at index top + 1, where the loop below looks for it from the last
    // state. Integrals 8 and 5 give times 3 and 5.
    integrals.push_back(0.0);  // I(z + 1)
    SizeArray(SystemSojournTimes, states);
    for (int state = 1; state <= top; ++state) {
        const double time = Store(static_cast<long double>(integrals[state]) - integrals[state + 1]);
        SystemSojournTimes[state] = time;
        // State 1 stands in column 0, as this grid has no label column. The member keeps the
        // unrounded time.
        MSTab->setCell(state - 1, 1, FloatToStr(RoundTo(time, -4)));
        MSTab->setCell(state - 1, 0, SystemStateHeader(state));
    }
    MSTab->setColCount(states);
    MSTab->show();
    Label17->show();
}

// ---- risk, critical time and curves ----

void TForm3::Riziko()
{
    Label18->show();
    FunkceRizika->show();
    Label19->show();
    const int critical = IntOf(KritStav);
    const int states = IntOf(u);
    const int kinds = IntOf(PocetDruhu);
    const int elements = IntOf(PocetPrvku);
    // Kresli repeats this range test to decide on the risk curve, so the two have to be changed
    // together.
    if (critical >= states) {
        ShowMessage(kCriticalStateTooHigh);
        return;
    }
    if (critical < 0) {
        ShowMessage(kCriticalStateNegative);
        return;
    }
    FunkceRizika->setCell(0, 1, QStringLiteral("pro čas t= ") + cas->text());
    FunkceRizika->setCell(0, 0, QStringLiteral("pro čas t"));
    const double t = Store(RealOf(cas));
    FunkceRizika->setCell(1, 0, KindFactorsText(Intensities, critical, ExponentTexts(KindFractions, kinds, elements)));
    const ParallelStructure system = reliabilityStructure(kinds, states);
    FunkceRizika->setCell(1, 1, FloatToStr(RoundTo(system.Unreliability(critical, t), -4)));
    const double permittedRisk = Store(RealOf(PovoleneRiziko));
    // An empty result means that no time was found for the permitted risk; KritCas is then neither
    // shown nor filled.
    const std::optional<double> criticalTime = system.CriticalTime(critical, permittedRisk);
    if (!criticalTime) {
        ShowMessage(kCriticalTimeNotFound);
        return;
    }
    KritCas->show();
    KritCas->setText(FloatToStr(RoundTo(*criticalTime, -4)));
}

void TForm3::Kresli()
{
    const int kinds = IntOf(PocetDruhu);
    const int critical = IntOf(KritStav);
    Form6->ShowChart();
    const int states = IntOf(u);
    const ParallelStructure system = reliabilityStructure(kinds, states);
    const int plotState = IntOf(StavKresli);
    // A critical state that the risk step refused has no intensities: its curve stays empty.
    plotCurves(system, plotState, critical, critical >= 0 && critical < states);
}

// Curve 1 is the reliability of the plotted state, curve 2 the limit function and curve 3 the
// risk. Nothing is emptied here, so the curves must be cleared before a new run, as the compute
// button does.
void TForm3::plotCurves(const ParallelStructure& system, int plotState, int criticalState, bool riskPlotted)
{
    const double range = Store(RealOf(CasKresli));
    PlotPass(PlotStep, range, [&](double x) {
        Form6->AddPoint(1, x, RoundTo(RoundTo(1.0L - system.Unreliability(plotState, x), -4), -2));
    });
    // The limit curve does not depend on the plotted state. At x = 0 with q = 0.5 it starts from 1
    // - exp(-0.5), plotted as 0.39.
    const long double q = DominantFraction;
    PlotPass(PlotStep, range, [&](double x) {
        Form6->AddPoint(2, x, RoundTo(RoundTo(1.0L - Exp(-q * Exp(-static_cast<long double>(x))), -4), -2));
    });
    if (riskPlotted)
        PlotPass(PlotStep, range, [&](double x) {
            Form6->AddPoint(3, x, RoundTo(system.Unreliability(criticalState, x), -2));
        });
}
