// The steps of the chain of "Počítej": fractions, intensities, the reliability function and its
// limit, the sojourn times, the risk and the curves. Each step reads its inputs afresh, computes
// over the module arrays and then writes its grid.
#include "series_parallel/TForm4.h"

#include "toolkit/Bounds.h"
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
#include "series_parallel/CriticalTime.h"
#include "series_parallel/KindProduct.h"
#include "series_parallel/RowIntensityMath.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The L suffix keeps the step in extended precision; a plain 0.01 would carry a larger rounding
// error into the plotting pass.
constexpr long double kFinePlotStep = 0.01L;
// Ten times coarser than the other curves: a range of 10 takes about 100 steps here and about 1000
// there.
constexpr long double kRiskPlotStep = 0.1L;

QString exponentText(int rows, double rowFraction)
{
    // k·q_i as the product forms it, without rounding to decimals.
    return FloatToStr(static_cast<long double>(rows) * rowFraction);
}

// The range is read when a curve is about to be drawn, so a bad value stops the step after its
// grid has been written.
double plotRange(const QLineEdit* field) { return Store(RealOf(field)); }

}  // namespace

// ---- Fractions and intensities --------------------------------------------------------------

void TForm4::SpocitejQ()
{
    // Leaves q_i in RowFractions, which the reliability, limit and risk steps take as exponent
    // factors without forming them again. It therefore has to run before them.
    const int k = IntOf(PocetRad);
    const int n = kinds();
    // The kind count comes from an input field, so it is checked before an array is sized by it.
    RequireTableSize(0, n);
    SizeArray(RowFractions, n + 1);
    long long total = 0;
    for (int i = 1; i <= n; ++i) {
        const int rowsOfKind = IntOf(tabulkaRady, 1, i);
        // With k = 8 and 2 rows of this kind the fraction is 0.25. A k of 0 is left to Divide's
        // rule.
        RowFractions[i] = Store(Divide(rowsOfKind, k));
        total += rowsOfKind;
    }
    // Set only after all rows have been read, so a reading that fails midway leaves the previous
    // total in place.
    RowTotal = total;
}

void TForm4::SpocitejP()
{
    const int n = kinds();
    RequireTableSize(0, n);
    SizeArray(ElementKindCounts, n + 1);
    // Starts at 0, so negative counts cannot make the matrix width below negative; they are
    // refused before it is used.
    int most = 0;
    for (int i = 1; i <= n; ++i) {
        ElementKindCounts[i] = IntOf(tabulkaRady, 2, i);
        most = std::max(most, ElementKindCounts[i]);
    }
    // The pair rows of a kind follow those of the kinds before it; a negative count would move
    // them past the table, so it is refused like any other table that cannot be laid out.
    for (int i = 1; i <= n; ++i)
        RequireTableSize(0, ElementKindCounts[i]);
    // The matrix is rectangular and as wide as the kind with most element kinds: counts 2 and 3
    // give four columns, with column 0 unused.
    SizeMatrix(ElementFractions, n + 1, most + 1);

    StringGrid* table = chosenIntensityTable();
    const int countColumn = elementCountColumn();
    std::vector<long long> totals(static_cast<size_t>(n + 1), 0);
    // Runs on across the kinds and is never reset: with counts 2 and 3, kind 1 owns table rows 1
    // to 2 and kind 2 owns rows 3 to 5.
    int pairRow = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= ElementKindCounts[i]; ++j) {
            const int elements = IntOf(table, countColumn, ++pairRow);
            ElementFractions[i][j] = Store(Divide(elements, IntOf(PocetPrvkuVRade)));
            totals[i] += elements;
        }

    // At most one warning: the kinds after the first mismatch are not compared.
    for (int i = 1; i <= n; ++i) {
        // Keeps the sum of the kind compared last. With 5 elements per row and sums 5, 4, 6 there
        // is one warning, and ElementTotal stays 4.
        ElementTotal = totals[i];
        if (IntOf(PocetPrvkuVRade) != ElementTotal) {
            ShowMessage(QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v řadě!"));
            break;
        }
    }
}

void TForm4::VytvorIntenzity()
{
    // Fills Intensities, one row per pair of row kind and element kind in table order. The mean
    // intensities and the element sojourn times are formed from it, so this step precedes them.
    const long long pairs = pairRowCount();
    const int U = states();
    RequireTableSize(U, pairs);
    SizeMatrix(Intensities, pairs + 1, U + 1);
    // States are numbered from 0 and state 0 has no intensity out of it: U = 4 fills columns 1 to
    // 3.
    const int z = U - 1;
    if (VolbaIntenzit->isChecked()) {
        for (int r = 1; r <= pairs; ++r) {
            // a and b are kept as doubles, like every number the window holds, and so is s - b.
            const double a = Store(RealOf(TabIntenzity, 1, r));
            const double b = Store(RealOf(TabIntenzity, 2, r));
            // With a = 2 and b = 1 the states 1, 2, 3 get the intensities 1, 2, 4.
            for (int s = 1; s <= z; ++s) {
                const double exponent = Store(static_cast<long double>(s) - b);
                Intensities[r][s] = Store(Power(a, exponent));
            }
        }
    } else {
        for (int r = 1; r <= pairs; ++r)
            for (int s = 1; s <= z; ++s)
                Intensities[r][s] = Store(RealOf(Tab2Intenzity, s, r));
    }
}

// ---- Reliability function -------------------------------------------------------------------

void TForm4::sizeReliabilityArrays()
{
    // Uses the same shape as VytvorIntenzity, whose values are read from Intensities straight
    // after this call. StateReliability gets its places here too, indexed by state.
    const long long pairs = pairRowCount();
    const int U = states();
    RequireTableSize(U, pairs);
    SizeMatrix(Intensities, pairs + 1, U + 1);
    SizeArray(StateReliability, U + 1);
}

RealMatrix TForm4::meanElementIntensities()
{
    const int U = states();
    const CountArray counts = elementKindCounts();
    // Index 0 of the counts is unused, so an array of 4 places means 3 kinds.
    const int n = int(counts.size()) - 1;
    for (int i = 1; i <= n; ++i)
        RequireTableSize(0, counts[i]);
    // With no state above 0 the mean intensity of state 1 still exists, as 0.
    return MeanElementIntensities(Intensities, ElementFractions, counts, n, U - 1, std::max(U, 1) + 1);
}

KindProduct TForm4::reliabilityProduct(const RealMatrix& rowIntensities)
{
    const int n = kinds();
    // Grows the array to reach index n but never shrinks it. A step called on its own, before
    // SpocitejQ, thus still finds a place for each kind.
    SizeArray(RowFractions, std::max<long long>(RowFractions.size(), n + 1));
    // The product is the risk of leaving the states s and above, so callers subtract it from 1 to
    // get the reliability.
    return KindProduct(rowIntensities, n, states() - 1, KindExponents(IntOf(PocetRad), RowFractions, n));
}

void TForm4::writeStateColumn(StringGrid* grid)
{
    // Rows 0 and 1 are kept for the headings and state s stands in row s + 1. U = 4 gives five
    // rows, with states 1 to 3 in rows 2 to 4.
    const int U = states();
    grid->setRowCount(U + 1);
    WriteReliabilityHeader(grid, cas->text());
    for (int row = 2; row <= U; ++row)
        grid->setCell(0, row, FloatToStr(row - 1));
}

void TForm4::SpolehlivostniFunkce(double t)
{
    // Writes formula and value of R(t, s) for each state and then draws the curve. It also leaves
    // the row intensities in the module, where Riziko reads them.
    sizeReliabilityArrays();
    const int U = states();
    const int n = kinds();
    const int z = U - 1;
    SizeMatrix(RowIntensities, n + 1, U + 1);
    writeStateColumn(Rn);
    // Shown before the computation, so if that fails the grid stays visible with its headings.
    Label4->show();
    Rn->show();

    const RealMatrix rowIntensities = RowIntensitiesOf(meanElementIntensities(), IntOf(PocetPrvkuVRade), n, z);
    // Copied into the module matrix because the returned one is local, while Riziko needs the
    // values after this step has ended.
    for (int i = 1; i <= n; ++i)
        for (int s = 1; s <= z; ++s)
            RowIntensities[i][s] = rowIntensities[i][s];
    const KindProduct product = reliabilityProduct(RowIntensities);

    const int k = IntOf(PocetRad);
    for (int s = 1; s <= z; ++s) {
        QString formula = QStringLiteral("1-{");
        for (int i = 1; i <= n; ++i)
            formula += QStringLiteral("[1-exp(-") + FloatToStr(RoundTo(RowIntensities[i][s], -2)) +
                       QStringLiteral("*t)]") + QStringLiteral("^") + exponentText(k, RowFractions[i]);
        Rn->setCell(1, s + 1, formula + QStringLiteral("}"));
    }
    // Computed from the unrounded intensities; the 2 decimals in the formula text are for display
    // alone, so recomputing from the text can give a slightly different value.
    for (int s = 1; s <= z; ++s)
        Rn->setCell(2, s + 1, FloatToStr(RoundTo(1.0L - product.at(s, t), -4)));
    fitColumns(Rn);
    plotReliability(product);
}

void TForm4::plotReliability(const KindProduct& product)
{
    // The time t of the table plays no part here: the curve runs over the range in CasKresli.
    PlotPass(kFinePlotStep, plotRange(CasKresli), [&](double x) {
        // Read inside the callback, so once for each point. The state picks the column of the
        // product and has to be one that the product covers.
        const int state = IntOf(StavKresli);
        // The first argument tells the curves apart: 1 is the reliability, 2 its limit and 3 the
        // risk.
        Form6->AddPoint(1, x, RoundTo(1.0L - product.at(state, x), -4));
    });
}

void TForm4::SpolFce(double t)
{
    // Forms the same R(t, s) as SpolehlivostniFunkce but writes no grid and keeps its row
    // intensities local, so RowIntensities stays as it was.
    sizeReliabilityArrays();
    const int z = states() - 1;
    const RealMatrix rowIntensities = RowIntensitiesOf(meanElementIntensities(), IntOf(PocetPrvkuVRade), kinds(), z);
    const KindProduct product = reliabilityProduct(rowIntensities);
    // The stored values are already rounded to 4 decimals, so whatever uses them works with
    // rounded reliabilities.
    for (int s = 1; s <= z; ++s)
        StateReliability[s] = RoundTo(1.0L - product.at(s, t), -4);
}

// ---- Limit reliability function -------------------------------------------------------------

void TForm4::LimitniSpolehlivostniFunkce(double t)
{
    // Finds the reference kind, forms a(s) and b(s) from it, and then writes one of two limit
    // cases: the small series, which returns early, or the large one below it.
    sizeReliabilityArrays();
    const int U = states();
    const int z = U - 1;
    writeStateColumn(LimRn);
    Label5->show();
    LimRn->show();

    const int n = kinds();
    // Has to come before mean[1][1] is read, since without a kind there is no row 1.
    if (n < 1)
        Refuse(QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"));
    const int k = IntOf(PocetRad);
    const int l = IntOf(PocetPrvkuVRade);
    const RealMatrix mean = meanElementIntensities();

    // The reference kind: the last of those with the smallest mean intensity of state 1.
    int reference = 1;
    double least = mean[1][1];
    // With means 0.5, 0.2, 0.2 the reference is kind 3, because an equal mean replaces the earlier
    // choice.
    for (int i = 1; i <= n; ++i)
        if (mean[i][1] <= least) {
            least = mean[i][1];
            reference = i;
        }

    RealArray a(static_cast<size_t>(U + 1), 0.0);
    RealArray b(static_cast<size_t>(U + 1), 0.0);
    const bool smallSeries = MalaSerie->isChecked();
    // With l = 4 and a reference mean of 0.5, a(s) is 0.5. The shift is ln k over the same
    // product, so a single row gives 0, and Ln is not called at all for the large series.
    for (int s = 1; s <= z; ++s) {
        const long double rowIntensity = static_cast<long double>(l) * mean[reference][s];
        a[s] = Store(Divide(1.0L, rowIntensity));
        b[s] = smallSeries ? Store(Divide(Ln(k), rowIntensity)) : 0.0;
    }
    // Captures a and b by reference, so it may be called only once the loop above has filled them.
    // t = 3, b = 1 and a = 0.5 give 4.
    auto normalisedTime = [&](int s) { return FloatToStr(RoundTo(Divide(t - static_cast<long double>(b[s]), a[s]), -4)); };

    if (smallSeries) {
        // Adds up the fractions of the kinds that tie exactly with the reference. Means 0.2, 0.5,
        // 0.2 with fractions 0.25, 0.5, 0.25 give 0.5.
        double dominant = 0.0;
        for (int i = 1; i <= n; ++i)
            if (mean[i][1] == mean[reference][1])
                dominant = Store(dominant + static_cast<long double>(RowFractions[i]));
        // Formula and value do not depend on the state, so each row repeats them; only the
        // normalised time in column 3 can differ.
        for (int row = 2; row <= U; ++row) {
            LimRn->setCell(3, 0, QStringLiteral("T"));
            LimRn->setCell(1, row, QStringLiteral("1-exp(-") + FloatToStr(RoundTo(dominant, -4)) +
                                       QStringLiteral("*exp(-t))"));
            LimRn->setCell(2, row, FloatToStr(RoundTo(1.0L - Exp(-(dominant * Exp(-static_cast<long double>(t)))), -4)));
            LimRn->setCell(3, row, normalisedTime(row - 1));
        }
        LimRn->setCell(3, 1, cas->text());
        fitColumns(LimRn);
        // One curve serves all states, so StavKresli is not read here, and the points are stored
        // without rounding to 4 decimals.
        PlotPass(kFinePlotStep, plotRange(CasKresli), [&](double x) {
            Form6->AddPoint(2, x, Store(1.0L - Exp(-(dominant * Exp(-static_cast<long double>(x))))));
        });
        // Without this return the large-series code would overwrite the grid and add a second
        // curve under the same number. A ticked MalaSerie therefore decides the case.
        return;
    }

    RealMatrix ratios;
    SizeMatrix(ratios, n + 1, U + 1);
    // The reference row is exactly 1 without a division. Another kind with mean 0.5 against a
    // reference mean of 0.25 gets 2.
    for (int i = 1; i <= n; ++i)
        for (int s = 1; s <= z; ++s)
            ratios[i][s] = i == reference ? 1.0 : Store(Divide(mean[i][s], mean[reference][s]));
    // The same product as for the reliability, with the ratios in place of the row intensities and
    // unchanged exponents k·q_i.
    const KindProduct limit(ratios, n, z, KindExponents(k, RowFractions, n));
    for (int s = 1; s <= z; ++s) {
        QString formula = QStringLiteral("1-");
        for (int i = 1; i <= n; ++i)
            formula += QStringLiteral("(1-exp(-") + FloatToStr(RoundTo(ratios[i][s], -2)) + QStringLiteral("*t))^") +
                       exponentText(k, RowFractions[i]);
        LimRn->setCell(1, s + 1, formula);
        LimRn->setCell(2, s + 1, FloatToStr(RoundTo(1.0L - limit.at(s, t), -4)));
        LimRn->setCell(3, s + 1, normalisedTime(s));
        LimRn->setCell(3, 0, QStringLiteral("T"));
    }
    LimRn->setCell(3, 1, cas->text());
    fitColumns(LimRn);
    PlotPass(kFinePlotStep, plotRange(CasKresli), [&](double x) {
        // Unlike the small-series curve, this one depends on the state, which is read again for
        // each point.
        const int state = IntOf(StavKresli);
        Form6->AddPoint(2, x, RoundTo(1.0L - limit.at(state, x), -4));
    });
}

// ---- Sojourn times --------------------------------------------------------------------------

void TForm4::StredniDobaPrvku()
{
    const long long pairs = pairRowCount();
    const int U = states();
    RequireTableSize(U, pairs);
    SizeMatrix(ElementSojournTimes, pairs + 1, U + 1);
    SizeMatrix(Intensities, pairs + 1, U + 1);
    const int z = U - 1;
    RealArray mean(static_cast<size_t>(U + 1), 0.0);
    // The inverse of an intensity is the mean time spent in state s or above, so the time in s
    // alone is the difference of neighbours. U = 3 with intensities 0.25 and 0.5 gives means 4 and
    // 2 and sojourn times 2 and 2.
    for (int r = 1; r <= pairs; ++r) {
        for (int s = 1; s <= z; ++s)
            mean[s] = Store(Divide(1.0L, Intensities[r][s]));
        // Nothing lies above the best state, so the zero here leaves that state its whole mean.
        mean[U] = 0.0;
        for (int s = 1; s <= z; ++s) {
            ElementSojournTimes[r][s] = Store(static_cast<long double>(mean[s]) - mean[s + 1]);
            MTab->setCell(s, r, FloatToStr(RoundTo(ElementSojournTimes[r][s], -4)));
        }
    }
    MTab->setRowCount(int(pairs) + 1);
    MTab->setColCount(U);
    MTab->show();
    Label15->show();
    // Row 0 takes the state headings and column 0 the pair labels, which is why the values start
    // at column 1 and row 1.
    for (int s = 1; s <= z; ++s)
        MTab->setCell(s, 0, ElementStateHeader(s));
    writePairLabels(MTab, QStringLiteral("řada"));
    fitColumns(MTab);
}

void TForm4::StredniDobaSystemu()
{
    const int U = states();
    // The operation time is the upper end of the integration; it is independent of the time t used
    // in the reliability table.
    const double operationTime = Store(RealOf(DobaProvozu));
    sizeReliabilityArrays();
    SizeArray(SystemSojournTimes, U + 1);
    const int z = U - 1;

    // R at every node for all states at once, from row intensities formed once: the same
    // values a call of SpolFce at each node leaves in StateReliability.
    const KindProduct product = reliabilityProduct(
        RowIntensitiesOf(meanElementIntensities(), IntOf(PocetPrvkuVRade), kinds(), z));
    const std::vector<double> integrals =
        TrapezoidIntegration::Integrals(operationTime, z, [&](double t, std::vector<double>& values) {
            // Rounding takes place before the integration, as in SpolFce. StateReliability is
            // overwritten at each node and ends with the values of the node evaluated last.
            for (int s = 1; s <= z; ++s)
                values[s] = StateReliability[s] = RoundTo(1.0L - product.at(s, t), -4);
        });

    for (int s = 1; s <= z; ++s) {
        // The integral for s covers the time in s and in all higher states, so the next one is
        // taken off. Integrals 5, 3, 1 give 2, 2, 1.
        const double above = s < z ? integrals[s + 1] : 0.0;
        SystemSojournTimes[s] = Store(static_cast<long double>(integrals[s]) - above);
        // This grid has no label column, so state s goes to column s - 1, its heading in row 0 and
        // its time in row 1.
        MSTab->setCell(s - 1, 0, SystemStateHeader(s));
        MSTab->setCell(s - 1, 1, FloatToStr(RoundTo(SystemSojournTimes[s], -4)));
    }
    MSTab->setColCount(U);
    MSTab->show();
    Label17->show();
}

// ---- Risk, critical time and the chart ------------------------------------------------------

void TForm4::Riziko()
{
    // Reads the row intensities and fractions that SpolehlivostniFunkce and SpocitejQ left in the
    // module, so both have to run first.
    const double t = Store(RealOf(cas));
    Label18->show();
    FunkceRizika->show();
    Label19->show();
    const int critical = IntOf(KritStav);
    const int U = states();
    // With U = 4 the critical states 1 to 3 pass. Both checks show a message and return normally,
    // so the caller goes on with its next step.
    if (critical >= U) {
        ShowMessage(QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí "
                                   "být menší než počet stavů)!"));
        return;
    }
    if (critical < 1) {
        ShowMessage(QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"));
        return;
    }

    const int n = kinds();
    const int k = IntOf(PocetRad);
    RequireTableSize(U, n);
    // The row count never shrinks, and the rows for 1 to n are made to exist before the product
    // and the formula index them.
    SizeMatrix(RowIntensities, std::max<long long>(RowIntensities.size(), n + 1), U + 1);
    const KindProduct product = reliabilityProduct(RowIntensities);
    // The risk is the product itself, without the subtraction from 1. The lambda holds the product
    // by reference and is used only inside this method.
    auto risk = [&](double tau) { return product.at(critical, tau); };

    QString formula;
    for (int i = 1; i <= n; ++i)
        formula += QStringLiteral("[1-exp(-") + FloatToStr(RoundTo(RowIntensities[i][critical], -2)) +
                   QStringLiteral("*t)]") + QStringLiteral("^") + exponentText(k, RowFractions[i]);
    // Laid out sideways compared with Rn: column 0 carries the captions and column 1 the formula
    // above its value at t.
    FunkceRizika->setCell(0, 0, QStringLiteral("pro čas t"));
    FunkceRizika->setCell(0, 1, QStringLiteral("pro čas t= ") + cas->text());
    FunkceRizika->setCell(1, 0, formula);
    FunkceRizika->setCell(1, 1, FloatToStr(RoundTo(risk(t), -4)));
    fitColumns(FunkceRizika);

    const double permittedRisk = Store(RealOf(PovoleneRiziko));
    // Tells the search whether the risk can fall again after rising, so that it relies on a steady
    // rise only where the product confirms one.
    const auto monotone =
        product.NeverFalls(critical) ? CriticalTimeSearch::Risk::NeverFalls : CriticalTimeSearch::Risk::MayFall;
    // The condition tests whether a time was found, not its value, so a critical time of 0 counts
    // as found. KritCas is written and shown in that case alone.
    if (const std::optional<double> found = CriticalTimeOf(permittedRisk, risk, monotone)) {
        KritCas->setText(FloatToStr(RoundTo(*found, -4)));
        KritCas->show();
    } else {
        ShowMessage(QStringLiteral("Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"));
    }

    // Drawn whether or not a critical time was found, with values rounded to 2 decimals instead of
    // 4.
    PlotPass(kRiskPlotStep, plotRange(CasKresli),
             [&](double x) { Form6->AddPoint(3, x, RoundTo(risk(x), -2)); });
}

// Only opens the chart. The curves were added by the earlier steps, so it belongs at the end of
// the chain.
void TForm4::Kresli() { Form6->ShowChart(); }
