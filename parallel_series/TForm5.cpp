// The handlers of the parallel-series window: the two layouts, the clearing of the intensities
// and the checks of "Počítej" before it runs the computation.
#include "parallel_series/TForm5.h"

#include "toolkit/Bounds.h"
#include "toolkit/FieldChecks.h"
#include "toolkit/FieldReaders.h"
#include "toolkit/Forms.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/ResultTexts.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "numbers/PlotPass.h"
#include "parallel_series/Texts5.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

void TForm5::Button1Click() { hide(); }

void TForm5::Button2Click() { RunGuarded([this] { layOutSubsystemKinds(); }); }

void TForm5::Button3Click() { RunGuarded([this] { layOutIntensityTable(); }); }

void TForm5::Button4Click() { RunGuarded([this] { clearIntensities(); }); }

void TForm5::Button5Click() { RunGuarded([this] { compute(); }); }

void TForm5::layOutSubsystemKinds()
{
    using namespace Texts5;
    RequireAll({
        {IsNumberTest(cas), TimeNotNumber},
        {IsNumberTest(DobaProvozu), OperationTimeNotNumber},
        {IsNumberTest(PocetPodsystemu), SubsystemsNotNumber},
        {IsNumberTest(PocetPrvkuVPodsystemu), ElementsNotNumber},
        {IsNumberTest(KritStav), CriticalStateNotNumber},
        {IsNumberTest(u), StatesNotNumber},
        {IsNumberTest(PovoleneRiziko), PermittedRisk},
        {IsNumberTest(PocetDruhuPodsystemu), KindsNotNumber},
        {PositiveTest(PocetDruhuPodsystemu), KindsNotPositive},
        {PositiveTest(cas), TimeNotPositive},
        {PositiveTest(u), StatesNotPositive},
        {PositiveTest(PovoleneRiziko), PermittedRisk},
        {BelowOneTest(PovoleneRiziko), PermittedRisk},
        {PositiveTest(KritStav), CriticalStateNotPositive},
        {PositiveTest(PocetPrvkuVPodsystemu), ElementsNotPositive},
        {PositiveTest(PocetPodsystemu), SubsystemsNotPositive},
        {PositiveTest(DobaProvozu), OperationTimeNotPositive},
    });
    const int a = kinds();
    RequireTableSize(0, a);
    tabulkaRady->setRowCount(a + 1);
    tabulkaRady->show();
    tabulkaRady->setCell(0, 0, QStringLiteral("Druh podsystému"));
    tabulkaRady->setCell(1, 0, QStringLiteral("Počet podsystémů daného druhu"));
    tabulkaRady->setCell(2, 0, QStringLiteral("Počet druhů prvků v podsystému"));
    for (int i = 1; i <= a; ++i)
        tabulkaRady->setCell(0, i, NumberedLabel(i, QStringLiteral("druh podsystému")));
}

void TForm5::layOutIntensityTable()
{
    Unit5.IntensitiesReady = true;
    // The element kinds are summed before the cells are checked, so an empty or fractional
    // count of element kinds fails here with the conversion error.
    const long long rows = elementRows();
    const int a = kinds();
    for (int i = 1; i <= a; ++i)
        for (int column = 1; column <= 2; ++column)
            RequireAll({
                {[=] { return IsNumber(tabulkaRady, column, i); }, Texts5::KindRowNotNumber},
                {[=] { return RealOf(tabulkaRady, column, i) > 0; }, Texts5::KindRowNotPositive},
            });

    StringGrid* table = nullptr;
    if (VolbaIntenzit->isChecked()) {
        RequireTableSize(0, rows);  // a, b and the element count: no column per state
        table = TabIntenzity;
        TabIntenzity->setRowCount(static_cast<int>(rows) + 1);
        TabIntenzity->show();
        Tab2Intenzity->hide();
        TabIntenzity->setCell(1, 0, QStringLiteral("a"));
        TabIntenzity->setCell(2, 0, QStringLiteral("b"));
        TabIntenzity->setCell(3, 0, QStringLiteral("Počet prvků"));
        for (int r = 1; r <= rows; ++r)
            TabIntenzity->setCell(2, r, u->text());
    } else {
        const int U = states();
        RequireTableSize(U, rows);
        table = Tab2Intenzity;
        Tab2Intenzity->show();
        TabIntenzity->hide();
        Tab2Intenzity->setRowCount(static_cast<int>(rows) + 1);
        Tab2Intenzity->setColCount(U + 1);
        for (int c = 1; c < U; ++c)
            Tab2Intenzity->setCell(c, 0, TransitionHeader(c));
        Tab2Intenzity->setCell(U, 0, QStringLiteral("Počet prvků"));
    }
    writeRowLabels(table, QStringLiteral("druh podsystému"));
}

void TForm5::writeRowLabels(StringGrid* grid, const QString& kindLabel)
{
    int row = 0;
    for (int i = 1; i <= kinds(); ++i)
        for (int j = 1; j <= elementKinds(i); ++j)
            grid->setCell(0, ++row, IntToStr(i) + QStringLiteral(".") + QStringLiteral(" ") + kindLabel +
                                        QStringLiteral(" ") + QStringLiteral("a") + QStringLiteral(" ") +
                                        NumberedLabel(j, QStringLiteral("druh prvku")));
}

void TForm5::clearIntensities()
{
    const long long rows = elementRows();
    const int U = states();
    // The a^(u-b) table is cleared as far as its three data columns reach.
    TabIntenzity->clearCells(std::min(U, 3), rows);
    Tab2Intenzity->clearCells(U, rows);
}

void TForm5::compute()
{
    Form6->ClearCurves();
    requireLimitCase();
    const long long rows = elementRows();
    requirePlotInputs();
    requireIntensityNumbers(rows);
    if (!Unit5.IntensitiesReady)
        Refuse(Texts5::IntensitiesNotReady);
    requireIntensitiesPositive(rows);
    requireComputableSizes(rows);

    const double t = Store(RealOf(cas));
    SpocitejQ();
    SpocitejP();
    VytvorIntenzity();
    LimitniSpolehlivostniFunkce(t);
    StredniDobaPrvku();
    StredniDobaSystemu();
    SpolehlivostniFunkce(t);
    Riziko();
    Kresli();
    Unit5.IntensitiesReady = false;
}

void TForm5::requireLimitCase()
{
    RequireAll({{[this] { return MalaSerie->isChecked() != VelkaSerie->isChecked(); }, Texts5::NoLimitCase}});
}

void TForm5::requirePlotInputs()
{
    RequireAll({
        {IsNumberTest(CasKresli), Texts5::RangeNotNumber},
        {PositiveTest(CasKresli), Texts5::RangeNotPositive},
    });
    // The finest curves step by 0.01.
    RequirePlotSize(RealOf(CasKresli), 0.01L);
    RequireAll({
        {IsNumberTest(StavKresli), Texts5::PlotStateNotNumber},
        {[this] {
             const long double state = RealOf(StavKresli);
             return state > 0 && state < states();
         },
         Texts5::PlotStateOutside},
    });
}

// The cells "Počítej" reads from the intensity table that VolbaIntenzit chooses, row by row and
// left to right: a, b and the element count, or every intensity and the element count.
void TForm5::forEachIntensityCell(long long rows, const std::function<void(StringGrid*, int, int)>& visit)
{
    const bool powerForm = VolbaIntenzit->isChecked();
    StringGrid* table = powerForm ? TabIntenzity : Tab2Intenzity;
    const int lastColumn = powerForm ? 3 : states();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= lastColumn; ++c)
            visit(table, c, r);
}

void TForm5::requireIntensityNumbers(long long rows)
{
    forEachIntensityCell(rows, [](StringGrid* table, int c, int r) {
        if (!IsNumber(table, c, r))
            Refuse(Texts5::IntensityNotNumber);
    });
}

void TForm5::requireIntensitiesPositive(long long rows)
{
    const bool powerForm = VolbaIntenzit->isChecked();
    forEachIntensityCell(rows, [powerForm](StringGrid* table, int c, int r) {
        // In the form a^(u-b) only a must be positive.
        if ((!powerForm || c == 1) && !(RealOf(table, c, r) > 0))
            Refuse(Texts5::IntensityNotPositive);
    });
}

// The counts may have been changed since the layout. With no kinds at all there is nothing to
// compute; past the largest table, or with a negative count, the arrays cannot be sized.
void TForm5::requireComputableSizes(long long rows)
{
    const int a = kinds();
    if (a == 0)
        Refuse(Texts5::KindsNotPositive);
    RequireTableSize(states(), a);
    RequireTableSize(states(), rows);
    for (int i = 1; i <= a; ++i)
        RequireTableSize(0, elementKinds(i));
}

int TForm5::kinds() const { return IntOf(PocetDruhuPodsystemu); }

int TForm5::states() const { return IntOf(u); }

int TForm5::subsystems() const { return IntOf(PocetPodsystemu); }

int TForm5::elements() const { return IntOf(PocetPrvkuVPodsystemu); }

int TForm5::elementKinds(int kind) const { return IntOf(tabulkaRady, 2, kind); }

long long TForm5::elementRows() const
{
    long long rows = 0;
    const int a = kinds();
    for (int i = 1; i <= a; ++i)
        rows += elementKinds(i);
    return rows;
}

int TForm5::elementCountOfRow(int row) const
{
    if (VolbaIntenzit->isChecked())
        return IntOf(TabIntenzity, 3, row);
    return IntOf(Tab2Intenzity, states(), row);
}

double TForm5::plotRange() const { return static_cast<double>(RealOf(CasKresli)); }

void TForm5::plotCurve(int series, long double step, const std::function<double(double)>& value)
{
    PlotPass(step, plotRange(), [&](double x) { Form6->AddPoint(series, x, value(x)); });
}
