#include "series/TForm2.h"

#include "app/Bounds.h"
#include "app/FieldChecks.h"
#include "app/FieldReaders.h"
#include "app/FormBuilder.h"
#include "app/Forms.h"
#include "app/GuardedHandler.h"
#include "app/KindTables.h"
#include "app/Messages.h"
#include "app/ResultTexts.h"
#include "app/StringGrid.h"
#include "app/TForm6.h"
#include "numbers/NumberRules.h"
#include "numbers/PlotPass.h"
#include "series/SeriesFormulas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cfloat>

namespace {

// Every curve of this window steps its time by 0.1.
constexpr long double kCurveStep = 0.1L;

// The three data columns of the a^(u-b) form: count, a, b.
constexpr int kPowerFormColumns = 3;

QLabel* heading(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* label = MakeLabel(parent, name, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Hidden controls keep their place, so the window does not change its shape when results appear.
void hideInPlace(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    widget->hide();
}

StringGrid* resultGrid(QWidget* parent, const QString& name, int columns, int rows, int width, int height,
                       int fixedColumns = 0, bool editable = false)
{
    auto* grid = new StringGrid(parent, name, columns, rows, fixedColumns, editable);
    grid->setFixedSize(width, height);
    hideInPlace(grid);
    return grid;
}

void addField(QGridLayout* grid, int row, int column, QLabel* label, QLineEdit* edit)
{
    if (column > 0)
        label->setContentsMargins(12, 0, 0, 0);
    grid->addWidget(label, row, column * 2);
    grid->addWidget(edit, row, column * 2 + 1);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Sériový systém"));
    createInputs();
    createResults();
    arrange();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    CentreOnScreen(this);
}

void TForm2::createInputs()
{
    StaticText1 = MakeLabel(this, QStringLiteral("StaticText1"), QStringLiteral("Sériový systém"));
    QFont titleFont = StaticText1->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    StaticText1->setFont(titleFont);
    StaticText1->setAlignment(Qt::AlignCenter);

    Label1 = heading(this, QStringLiteral("Label1"), QStringLiteral("Zadejte parametry systému"));
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Počet prvků"));
    Label3 = MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("Počet druhů prvků"));
    Label4 = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("Počet stavů"));
    Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Čas"));
    Label6 = MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("Kritický stav"));
    Label7 = MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("Povolené riziko"));
    PocetPrvku = MakeEdit(this, QStringLiteral("PocetPrvku"));
    PocetDruhu = MakeEdit(this, QStringLiteral("PocetDruhu"));
    u = MakeEdit(this, QStringLiteral("u"));
    cas = MakeEdit(this, QStringLiteral("cas"));
    KritStav = MakeEdit(this, QStringLiteral("KritStav"));
    PovoleneRiziko = MakeEdit(this, QStringLiteral("PovoleneRiziko"));
    VolbaIntenzit = MakeCheckBox(this, QStringLiteral("VolbaIntenzit"), QStringLiteral("Zadat intenzity ve tvaru a^(u-b)"));
    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Zadat počet a intenzitu přechodu stejných prvků "));
    Button4 = MakeButton(this, QStringLiteral("Button4"), QStringLiteral("Vymaž intenzity"));
    tabulka = resultGrid(this, QStringLiteral("tabulka"), 4, 10, 470, 200, 1, true);
    Tab2 = resultGrid(this, QStringLiteral("Tab2"), 5, 5, 470, 200, 1, true);

    Label8 = heading(this, QStringLiteral("Label8"), QStringLiteral("Zadejte parametry pro vykreslení"));
    Label9 = MakeLabel(this, QStringLiteral("Label9"), QStringLiteral("Rozsah časové osy"));
    Label10 = MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Stav systému"));
    CasKresli = MakeEdit(this, QStringLiteral("CasKresli"));
    StavKresli = MakeEdit(this, QStringLiteral("StavKresli"));
    Button3 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("Počítej"));
}

void TForm2::createResults()
{
    Label11 = heading(this, QStringLiteral("Label11"), QStringLiteral("Spolehlivostní funkce"));
    Label12 = heading(this, QStringLiteral("Label12"), QStringLiteral("Limitní spolehlivostní funkce"));
    Label13 = heading(this, QStringLiteral("Label13"), QStringLiteral("Střední doba setrvání prvku v jednotlivých stavech"));
    Label14 = heading(this, QStringLiteral("Label14"), QStringLiteral("Střední doba setrvání systému v jednotlivých stavech"));
    Label15 = heading(this, QStringLiteral("Label15"), QStringLiteral("Kritický čas"));
    Label16 = heading(this, QStringLiteral("Label16"), QStringLiteral("Funkce rizika"));
    for (QLabel* label : {Label11, Label12, Label13, Label14, Label15, Label16})
        hideInPlace(label);
    Rn = resultGrid(this, QStringLiteral("Rn"), 3, 2, 350, 150);
    LimRn = resultGrid(this, QStringLiteral("LimRn"), 4, 2, 460, 150);
    MTab = resultGrid(this, QStringLiteral("MTab"), 4, 10, 460, 130, 1, true);
    // Element times are shown unrounded, fifteen digits wide.
    MTab->horizontalHeader()->setDefaultSectionSize(140);
    MSTab = resultGrid(this, QStringLiteral("MSTab"), 5, 2, 460, 74);
    FunkceRizika = resultGrid(this, QStringLiteral("FunkceRizika"), 2, 2, 240, 74);
    KritCas = MakeEdit(this, QStringLiteral("KritCas"));
    KritCas->setFixedWidth(140);
    hideInPlace(KritCas);
    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Zpět"));
}

QGridLayout* TForm2::inputArea()
{
    auto* area = new QGridLayout();
    area->setHorizontalSpacing(8);
    area->setColumnMinimumWidth(2, 110);
    area->addWidget(Label1, 0, 0, 1, 4);
    addField(area, 1, 0, Label2, PocetPrvku);
    addField(area, 2, 0, Label3, PocetDruhu);
    addField(area, 2, 1, Label4, u);
    addField(area, 3, 0, Label5, cas);
    addField(area, 3, 1, Label6, KritStav);
    addField(area, 4, 0, Label7, PovoleneRiziko);
    area->addWidget(VolbaIntenzit, 5, 0, 1, 4);
    area->addWidget(Button2, 6, 0, 1, 4);
    area->addWidget(Button4, 7, 0, 1, 2);
    // The two forms of the intensity table share one place; at most one of them is shown.
    area->addWidget(tabulka, 8, 0, 1, 4);
    area->addWidget(Tab2, 8, 0, 1, 4);
    return area;
}

QGridLayout* TForm2::plotArea()
{
    auto* area = new QGridLayout();
    area->setHorizontalSpacing(8);
    area->addWidget(Label8, 0, 0, 1, 4);
    addField(area, 1, 0, Label9, CasKresli);
    addField(area, 1, 1, Label10, StavKresli);
    area->addWidget(Button3, 2, 0, 1, 2);
    return area;
}

QGridLayout* TForm2::resultArea()
{
    auto* area = new QGridLayout();
    area->addWidget(Label11, 0, 0, 1, 2);
    area->addWidget(Rn, 1, 0, 1, 2);
    area->addWidget(Label12, 2, 0, 1, 2);
    area->addWidget(LimRn, 3, 0, 1, 2);
    area->addWidget(Label13, 4, 0, 1, 2);
    area->addWidget(MTab, 5, 0, 1, 2);
    area->addWidget(Label14, 6, 0, 1, 2);
    area->addWidget(MSTab, 7, 0, 1, 2);
    area->addWidget(Label15, 8, 0);
    area->addWidget(Label16, 8, 1);
    area->addWidget(KritCas, 9, 0, Qt::AlignTop);
    area->addWidget(FunkceRizika, 9, 1);
    return area;
}

void TForm2::arrange()
{
    auto* left = new QVBoxLayout();
    left->addLayout(inputArea());
    left->addSpacing(12);
    left->addLayout(plotArea());
    left->addStretch(1);

    auto* window = new QGridLayout(this);
    window->addWidget(StaticText1, 0, 0, 1, 2);
    window->addLayout(left, 1, 0);
    window->addLayout(resultArea(), 1, 1);
    window->addWidget(Button1, 2, 1, Qt::AlignRight);
    window->setColumnMinimumWidth(0, 500);
    window->setHorizontalSpacing(24);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void TForm2::Button1Click()
{
    RunGuarded([this] { hide(); });
}

void TForm2::Button2Click()
{
    RunGuarded([this] { layOutTable(); });
}

void TForm2::Button4Click()
{
    RunGuarded([this] {
        const int kinds = IntOf(PocetDruhu);
        const int states = IntOf(u);
        tabulka->clearCells(states, kinds);
        Tab2->clearCells(states, kinds);
    });
}

void TForm2::Button3Click()
{
    RunGuarded([this] { compute(); });
}

// ---------------------------------------------------------------------------------------------
// The table layout

void TForm2::layOutTable()
{
    RequireAll({
        {IsNumberTest(cas), QStringLiteral("Čas zadán nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!")},
        {PositiveTest(cas), QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!")},
        {IsNumberTest(PocetPrvku), QStringLiteral("Počet prvků zadán nesprávně, musí být zadáno kladné číslo!")},
        {PositiveTest(PocetPrvku), QStringLiteral("Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!")},
        {IsNumberTest(PocetDruhu), QStringLiteral("Počet druhů zadán nesprávně, musí být zadáno kladné číslo!")},
        {PositiveTest(PocetDruhu), QStringLiteral("Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!")},
        {IsNumberTest(KritStav), QStringLiteral("Kritický stav zadán nesprávně, musí být zadáno kladné číslo!")},
        {PositiveTest(KritStav), QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!")},
        {IsNumberTest(u), QStringLiteral("Počet stavů zadán nesprávně, musí být zadáno kladné číslo!")},
        {PositiveTest(u), QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!")},
        {IsNumberTest(PovoleneRiziko), QStringLiteral("Povolené riziko zadáno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!")},
        {PositiveTest(PovoleneRiziko), QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!")},
    });
    // Set before anything else, so a layout that fails from here on still counts as done.
    IntensitiesReady = true;
    const int kinds = IntOf(PocetDruhu);
    if (VolbaIntenzit->isChecked())
        layOutPowerForm(kinds);
    else
        layOutStateForm(kinds);
}

void TForm2::layOutPowerForm(int kinds)
{
    RequireCountedTableSize(0, kinds);
    tabulka->show();
    Tab2->hide();
    WritePowerTable(tabulka, kinds, u->text());
}

// The state form is shown before the number of states is read, so a count of states that is no
// integer leaves it shown in its old shape.
void TForm2::layOutStateForm(int kinds)
{
    Tab2->show();
    tabulka->hide();
    const int states = IntOf(u);
    RequireCountedTableSize(states, kinds);
    WriteStateTable(Tab2, kinds, states);
}

// ---------------------------------------------------------------------------------------------
// Počítej

void TForm2::compute()
{
    Form6->ClearCurves();
    requirePlotInputs();
    const int states = IntOf(u);
    const int kinds = IntOf(PocetDruhu);
    requireNumericCells(kinds, states);
    if (!IntensitiesReady)
        Refuse(QStringLiteral("Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !"));
    repaint();
    const int elements = IntOf(PocetPrvku);
    SpopocitejQ();
    if (elements != KindCountSum)
        Refuse(QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!"));
    requirePositiveIntensities(kinds, states);
    requireFieldsNotNegative();
    // With no kinds there is no reference kind for the limit function: refused as the layout
    // refuses it.
    if (IntOf(PocetDruhu) == 0)
        Refuse(QStringLiteral("Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!"));
    runChain();
    IntensitiesReady = false;
}

void TForm2::requirePlotInputs()
{
    RequireAll({
        {IsNumberTest(CasKresli), QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!")},
        {PositiveTest(CasKresli), QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!")},
    });
    RequirePlotSize(RealOf(CasKresli), kCurveStep);
    RequireAll({
        {IsNumberTest(StavKresli), QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!")},
        {[this] { return RealOf(StavKresli) > 0 && RealOf(StavKresli) < IntOf(u); },
         QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!")},
    });
}

void TForm2::requireNumericCells(int kinds, int states)
{
    StringGrid* grid = VolbaIntenzit->isChecked() ? tabulka : Tab2;
    const int lastColumn = VolbaIntenzit->isChecked() ? kPowerFormColumns : states;
    for (int kind = 1; kind <= kinds; ++kind)
        for (int column = 1; column <= lastColumn; ++column)
            if (!IsNumber(grid, column, kind))
                Refuse(QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"));
}

void TForm2::requirePositiveIntensities(int kinds, int states)
{
    const QString message =
        QStringLiteral("Intenzita přechodu musí být nezáporné číslo! Desetinné číslo musí být zadáno s čárkou!");
    for (int kind = 1; kind <= kinds; ++kind) {
        if (VolbaIntenzit->isChecked()) {
            if (!(RealOf(tabulka, 2, kind) > 0))
                Refuse(message);
            continue;
        }
        for (int column = 1; column <= states; ++column)
            if (!(RealOf(Tab2, column, kind) > 0))
                Refuse(message);
    }
}

void TForm2::requireFieldsNotNegative()
{
    RequireAll({
        {NonNegativeTest(cas), QStringLiteral("Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!")},
        {NonNegativeTest(PovoleneRiziko), QStringLiteral("Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!")},
        {NonNegativeTest(KritStav), QStringLiteral("Kritický stav musí být nezáporný!")},
        {NonNegativeTest(u), QStringLiteral("Počet stavů musí být nezáporný!")},
        {NonNegativeTest(PocetDruhu), QStringLiteral("Počet druhů musí být nezáporný!")},
        {NonNegativeTest(PocetPrvku), QStringLiteral("Počet prvků musí být nezáporný!")},
    });
}

void TForm2::runChain()
{
    VytvorIntenzity();
    SpolehlivostniFunkce();
    LimitniSpolehlivostniFunkce();
    StredniDobaPrvku();
    StredniDobaSystemu();
    Riziko();
    Kresli();
}

StringGrid* TForm2::countGrid() const { return VolbaIntenzit->isChecked() ? tabulka : Tab2; }

int TForm2::countColumn(int states) const { return VolbaIntenzit->isChecked() ? 1 : states; }

// ---------------------------------------------------------------------------------------------
// The chain

void TForm2::SpopocitejQ()
{
    const int elements = IntOf(PocetPrvku);
    const int kinds = IntOf(PocetDruhu);
    const int states = IntOf(u);
    RequireCountedTableSize(0, kinds);
    SizeArray(KindFractions, kinds + 1);
    long long sum = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        const int count = IntOf(countGrid(), countColumn(states), kind);
        KindFractions[kind] = SeriesFormulas::Fraction(count, elements);
        sum += count;
    }
    KindCountSum = sum;
}

void TForm2::VytvorIntenzity()
{
    const int kinds = IntOf(PocetDruhu);
    const int elements = IntOf(PocetPrvku);
    const int states = IntOf(u);
    RequireCountedTableSize(states, kinds);
    SizeMatrix(Intensities, kinds + 1, states);
    SizeMatrix(WeightedIntensities, kinds + 1, states);
    const bool powerForm = VolbaIntenzit->isChecked();
    for (int kind = 1; kind <= kinds; ++kind) {
        const double fraction = ValueAt(KindFractions, kind);
        // a and b are kept as doubles, like every number the window holds, and so is s - b.
        const double a = powerForm ? Store(RealOf(tabulka, 2, kind)) : 0;
        const double b = powerForm ? Store(RealOf(tabulka, 3, kind)) : 0;
        for (int state = 1; state < states; ++state) {
            // One evaluation of a^(s-b) serves both arrays: the same number either way.
            const long double intensity =
                powerForm ? Power(a, Store(static_cast<long double>(state) - b)) : RealOf(Tab2, state, kind);
            Intensities[kind][state] = Store(intensity);
            const long double weightedFrom = powerForm ? intensity : Intensities[kind][state];
            WeightedIntensities[kind][state] = SeriesFormulas::WeightedIntensity(weightedFrom, fraction, elements);
        }
    }
}

void TForm2::SpolehlivostniFunkce()
{
    const int kinds = IntOf(PocetDruhu);
    const int states = IntOf(u);
    RequireCountedTableSize(states, kinds);
    SizeArray(SystemIntensities, states);
    VytvorIntenzity();
    Rn->setRowCount(states + 1);
    Label11->show();
    Rn->show();
    for (int state = 1; state < states; ++state)
        SystemIntensities[state] = SeriesFormulas::SystemIntensity(WeightedIntensities, kinds, state);
    const double t = Store(RealOf(cas));
    RealArray reliability(std::max(states, 1), 0.0);
    for (int state = 1; state < states; ++state)
        reliability[state] = SeriesFormulas::ReliabilityAt(SystemIntensities[state], t);
    WriteReliabilityHeader(Rn, cas->text());
    for (int state = 1; state < states; ++state) {
        Rn->setCell(0, state + 1, FloatToStr(state));
        Rn->setCell(1, state + 1, QStringLiteral("exp(-") + FloatToStr(SystemIntensities[state]) + QStringLiteral("*t)"));
        Rn->setCell(2, state + 1, FloatToStr(reliability[state]));
    }
}

void TForm2::LimitniSpolehlivostniFunkce()
{
    const int kinds = IntOf(PocetDruhu);
    const int elements = IntOf(PocetPrvku);
    const int states = IntOf(u);
    RequireCountedTableSize(states, kinds);
    DominantKind = SeriesFormulas::ReferenceKind(Intensities, kinds);
    RealArray constants(std::max(states, 1), 0.0);
    for (int state = 1; state < states; ++state)
        constants[state] = SeriesFormulas::NormalisingConstant(elements, ValueAt(Intensities, DominantKind, state));
    SizeArray(LimitIntensities, states);
    for (int state = 1; state < states; ++state)
        LimitIntensities[state] =
            SeriesFormulas::LimitIntensity(Intensities, KindFractions, kinds, DominantKind, state);
    LimRn->setRowCount(states + 1);
    Label12->show();
    LimRn->show();
    const double t = Store(RealOf(cas));
    WriteReliabilityHeader(LimRn, cas->text());
    LimRn->setCell(3, 0, QStringLiteral("T"));
    LimRn->setCell(3, 1, cas->text());
    for (int state = 1; state < states; ++state) {
        const double limit = LimitIntensities[state];
        LimRn->setCell(0, state + 1, FloatToStr(state));
        LimRn->setCell(1, state + 1, QStringLiteral("exp(-") + FloatToStr(limit) + QStringLiteral("*t)"));
        LimRn->setCell(2, state + 1, FloatToStr(SeriesFormulas::ReliabilityAt(limit, t)));
        LimRn->setCell(3, state + 1, FloatToStr(SeriesFormulas::NormalisedTime(RealOf(cas), constants[state])));
    }
}

void TForm2::StredniDobaPrvku()
{
    const int kinds = IntOf(PocetDruhu);
    const int states = IntOf(u);
    RequireCountedTableSize(states, kinds);
    SizeMatrix(ElementSojournTimes, kinds + 1, states);
    const int lastState = states - 1;
    for (int kind = 1; kind <= kinds; ++kind) {
        const RealArray subsetTimes = SeriesFormulas::MeanTimesInSubsets(RowAt(Intensities, kind), lastState);
        const RealArray times = SeriesFormulas::TimesInStates(subsetTimes, lastState);
        for (int state = 1; state <= lastState; ++state)
            ElementSojournTimes[kind][state] = times[state];
    }
    MTab->setRowCount(kinds + 1);
    MTab->setColCount(std::max(states, 0));
    Label13->show();
    MTab->show();
    for (int state = 1; state <= lastState; ++state)
        MTab->setCell(state, 0, ElementStateHeader(state));
    for (int kind = 1; kind <= kinds; ++kind) {
        MTab->setCell(0, kind, NumberedLabel(kind, QStringLiteral("druh prvků")));
        for (int state = 1; state <= lastState; ++state)
            MTab->setCell(state, kind, FloatToStr(ElementSojournTimes[kind][state]));
    }
}

void TForm2::StredniDobaSystemu()
{
    const int states = IntOf(u);
    RequireTableSize(states, 0);
    const int lastState = states - 1;
    const RealArray subsetTimes = SeriesFormulas::RoundedMeanTimesInSubsets(SystemIntensities, lastState);
    SizeArray(SystemSojournTimes, states);
    const RealArray times = SeriesFormulas::TimesInStates(subsetTimes, lastState);
    for (int state = 1; state <= lastState; ++state)
        SystemSojournTimes[state] = times[state];
    for (int state = 1; state <= lastState; ++state) {
        MSTab->setCell(state - 1, 0, SystemStateHeader(state));
        MSTab->setCell(state - 1, 1, FloatToStr(SystemSojournTimes[state]));
    }
    MSTab->setColCount(std::max(states, 0));
    Label14->show();
    MSTab->show();
}

void TForm2::Riziko()
{
    Label15->show();
    FunkceRizika->show();
    Label16->show();
    const int critical = IntOf(KritStav);
    if (!criticalStateAccepted(critical, IntOf(u)))
        return;
    writeRiskGrid(critical);
    const double permittedRisk = Store(RealOf(PovoleneRiziko));
    // The series window does not search: its critical time is the closed form
    // -ln(1 - p) / Lambda(c), where 1 - exp(-Lambda(c) t) meets p, rounded to 4 decimals, so no
    // grid of times and no step-by-step loop stands behind it.
    const double criticalTime =
        SeriesFormulas::CriticalTime(ValueAt(SystemIntensities, critical), permittedRisk);
    KritCas->show();
    KritCas->setText(FloatToStr(criticalTime));
}

// A refused state ends only the risk step; the chain goes on with the plots.
bool TForm2::criticalStateAccepted(int critical, int states)
{
    if (critical >= states) {
        ShowMessage(QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!"));
        return false;
    }
    if (critical < 0) {
        ShowMessage(QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"));
        return false;
    }
    return true;
}

void TForm2::writeRiskGrid(int critical)
{
    FunkceRizika->setCell(0, 1, QStringLiteral("pro čas t= ") + cas->text());
    FunkceRizika->setCell(0, 0, QStringLiteral("pro čas t="));
    const double t = Store(RealOf(cas));
    const double intensity = ValueAt(SystemIntensities, critical);
    FunkceRizika->setCell(1, 0, QStringLiteral("1-exp(-") + FloatToStr(intensity) + QStringLiteral("t)"));
    FunkceRizika->setCell(1, 1, FloatToStr(SeriesFormulas::RiskAt(intensity, t)));
}

void TForm2::Kresli()
{
    const int critical = IntOf(KritStav);
    // Kresli is published and may run on its own, without the checks of Počítej before it.
    RequirePlotSize(RealOf(CasKresli), kCurveStep);
    Form6->ShowChart();
    const double range = Store(RealOf(CasKresli));
    plotCurve(1, range, SeriesFormulas::CurveValue, ValueAt(SystemIntensities, IntOf(StavKresli)));
    plotCurve(2, range, SeriesFormulas::CurveValue, ValueAt(LimitIntensities, IntOf(StavKresli)));
    // A critical state that the risk step refused has no risk curve.
    const int states = IntOf(u);
    if (critical >= 0 && critical < states)
        plotCurve(3, range, SeriesFormulas::RiskAt, ValueAt(SystemIntensities, critical));
}

void TForm2::plotCurve(int series, double range, double (*value)(double, double), double intensity)
{
    PlotPass(kCurveStep, range, [&](double t) { Form6->AddPoint(series, t, value(intensity, t)); });
}
