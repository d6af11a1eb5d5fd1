#include "parallel/TForm3.h"

#include "app/Bounds.h"
#include "app/FieldChecks.h"
#include "app/FieldReaders.h"
#include "app/FormBuilder.h"
#include "app/GuardedHandler.h"
#include "app/Messages.h"
#include "app/ResultTexts.h"
#include "app/StringGrid.h"
#include "app/TForm6.h"
#include "app/Forms.h"
#include "numbers/NumberRules.h"
#include "numbers/PlotPass.h"
#include "numbers/Trapezoid.h"
#include "parallel/ModuleArrays.h"
#include "parallel/ParallelStructure.h"
#include "parallel/ParallelTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kNoKindsMessage = QStringLiteral("Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!");
const QString kCriticalStateTooHigh = QStringLiteral(
    "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!");
const QString kCriticalStateNegative = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!");
const QString kCriticalTimeNotFound = QStringLiteral("Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!");

// The time axis of every curve of this window moves in whole time units.
constexpr long double kPlotStep = 1.0L;

// The tables and arrays of the kinds have K + 1 entries (the header row or index 0, then one per
// kind); a size below 0 or past the largest table is refused before anything is sized.
void RequireKindTable(int states, int kinds)
{
    RequireTableSize(states, kinds < 0 ? kinds + 1 : kinds);
}

QLabel* heading(QWidget* parent, const QString& name, const QString& text, int pointSize)
{
    QLabel* label = MakeLabel(parent, name, text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Paralelní systém"));
    buildLayout();
    connectButtons();
    CentreOnScreen(this);
}

void TForm3::buildLayout()
{
    StaticText2 = heading(this, QStringLiteral("StaticText2"), QStringLiteral("Paralelní systém"), 16);
    StaticText1 = heading(this, QStringLiteral("StaticText1"), QStringLiteral("Zadejte parametry systému"), 11);
    StaticText3 = heading(this, QStringLiteral("StaticText3"), QStringLiteral("Zadejte parametry pro vykreslení"), 11);

    PocetPrvku = MakeEdit(this, QStringLiteral("PocetPrvku"));
    PocetDruhu = MakeEdit(this, QStringLiteral("PocetDruhu"));
    u = MakeEdit(this, QStringLiteral("u"));
    cas = MakeEdit(this, QStringLiteral("cas"));
    KritStav = MakeEdit(this, QStringLiteral("KritStav"));
    PovoleneRiziko = MakeEdit(this, QStringLiteral("PovoleneRiziko"));
    DobaProvozu = MakeEdit(this, QStringLiteral("DobaProvozu"));
    CasKresli = MakeEdit(this, QStringLiteral("CasKresli"));
    StavKresli = MakeEdit(this, QStringLiteral("StavKresli"));
    KritCas = MakeEdit(this, QStringLiteral("KritCas"));
    VolbaIntenzit = MakeCheckBox(this, QStringLiteral("VolbaIntenzit"), QStringLiteral("Zadat intenzity ve tvaru a^(u-b)"));

    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Zpět"));
    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Zadat počet a intenzitu přechodu stejných prvků "));
    Button3 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("Počítej"));
    Button4 = MakeButton(this, QStringLiteral("Button4"), QStringLiteral("Vymaž intenzity"));

    tabulka = new StringGrid(this, QStringLiteral("tabulka"), 4, 10, 1, true);
    Tab2 = new StringGrid(this, QStringLiteral("Tab2"), 5, 5, 1, true);
    Rn = new StringGrid(this, QStringLiteral("Rn"), 3, 2, 0, false);
    LimRn = new StringGrid(this, QStringLiteral("LimRn"), 4, 2, 0, false);
    MTab = new StringGrid(this, QStringLiteral("MTab"), 4, 10, 1, true);
    MSTab = new StringGrid(this, QStringLiteral("MSTab"), 5, 2, 0, false);
    FunkceRizika = new StringGrid(this, QStringLiteral("FunkceRizika"), 2, 2, 0, false);

    Label4 = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("Spolehlivostní funkce"));
    Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Limitní spolehlivostní funkce"));
    Label15 = MakeLabel(this, QStringLiteral("Label15"), QStringLiteral("Střední doba setrvání prvku v jednotlivých stavech"));
    Label17 = MakeLabel(this, QStringLiteral("Label17"), QStringLiteral("Střední doba setrvání systému v jednotlivých stavech"));
    Label19 = MakeLabel(this, QStringLiteral("Label19"), QStringLiteral("Funkce rizika"));
    Label18 = MakeLabel(this, QStringLiteral("Label18"), QStringLiteral("Kritický čas"));

    // The system's parameters, two labelled fields a line.
    auto* inputs = new QGridLayout();
    inputs->addWidget(StaticText1, 0, 0, 1, 4);
    const struct {
        QLineEdit* field;
        const char* labelName;
        QString caption;
    } fields[] = {
        {PocetPrvku, "Label1", QStringLiteral("Počet prvků")},
        {PocetDruhu, "Label2", QStringLiteral("Počet druhů prvků")},
        {u, "Label3", QStringLiteral("Počet stavů")},
        {cas, "Label6", QStringLiteral("Čas")},
        {KritStav, "Label7", QStringLiteral("Kritický stav")},
        {PovoleneRiziko, "Label8", QStringLiteral("Povolené riziko")},
        {DobaProvozu, "Label9", QStringLiteral("Doba provozu")},
    };
    int index = 0;
    for (const auto& entry : fields) {
        const int row = 1 + index / 2, column = 2 * (index % 2);
        inputs->addWidget(MakeLabel(this, QString::fromLatin1(entry.labelName), entry.caption), row, column);
        inputs->addWidget(entry.field, row, column + 1);
        entry.field->setMinimumWidth(110);
        ++index;
    }
    inputs->setColumnStretch(1, 1);
    inputs->setColumnStretch(3, 1);
    inputs->addWidget(VolbaIntenzit, 5, 0, 1, 4);
    inputs->addWidget(Button2, 6, 0, 1, 2);
    inputs->addWidget(Button4, 6, 2, 1, 2);
    // The two intensity tables share one place; at most one of them is shown.
    inputs->addWidget(tabulka, 7, 0, 1, 4);
    inputs->addWidget(Tab2, 7, 0, 1, 4);
    inputs->addWidget(Button3, 8, 0, 1, 4);
    tabulka->setMinimumSize(460, 220);
    Tab2->setMinimumSize(460, 220);

    auto* plotInputs = new QGridLayout();
    plotInputs->addWidget(StaticText3, 0, 0, 1, 4);
    plotInputs->addWidget(MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Rozsah časové osy")), 1, 0);
    plotInputs->addWidget(CasKresli, 1, 1);
    plotInputs->addWidget(MakeLabel(this, QStringLiteral("Label11"), QStringLiteral("Stav systému ")), 1, 2);
    plotInputs->addWidget(StavKresli, 1, 3);

    auto* left = new QVBoxLayout();
    left->addLayout(inputs);
    left->addSpacing(16);
    left->addLayout(plotInputs);
    left->addStretch(1);

    auto* results = new QVBoxLayout();
    const struct {
        QLabel* caption;
        StringGrid* grid;
        int height;
    } grids[] = {
        {Label4, Rn, 150}, {Label5, LimRn, 150}, {Label15, MTab, 150}, {Label17, MSTab, 80}, {Label19, FunkceRizika, 80},
    };
    for (const auto& entry : grids) {
        results->addWidget(entry.caption);
        results->addWidget(entry.grid);
        entry.grid->setMinimumSize(620, entry.height);
    }
    // The formula columns get the room the formulas of a small system need.
    Rn->setColumnWidth(1, 330);
    LimRn->setColumnWidth(1, 250);
    FunkceRizika->setColumnWidth(1, 330);
    MTab->horizontalHeader()->setDefaultSectionSize(130);
    auto* critical = new QHBoxLayout();
    critical->addWidget(Label18);
    critical->addWidget(KritCas);
    critical->addStretch(1);
    results->addLayout(critical);
    results->addStretch(1);
    results->addWidget(Button1, 0, Qt::AlignRight);

    auto* window = new QGridLayout(this);
    window->addWidget(StaticText2, 0, 0, 1, 2, Qt::AlignHCenter);
    window->addLayout(left, 1, 0);
    window->addLayout(results, 1, 1);

    for (QWidget* hidden : std::initializer_list<QWidget*>{tabulka, Tab2, Rn, LimRn, MTab, MSTab, FunkceRizika, Label4,
                                                          Label5, Label15, Label17, Label19, Label18, KritCas})
        hidden->hide();
}

void TForm3::connectButtons()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

// ---- the intensity tables ----

bool TForm3::kindsForm() const { return VolbaIntenzit->isChecked(); }

StringGrid* TForm3::activeTable() const { return kindsForm() ? tabulka : Tab2; }

// The a^(u-b) table has its three columns whatever the number of states; the state-by-state
// table has one column per transition and the count column.
int TForm3::activeDataColumns(int states) const { return kindsForm() ? 3 : states; }

void TForm3::Button1Click() { hide(); }

void TForm3::Button2Click()
{
    RunGuarded([this] {
        checkLayoutInputs();
        IntensitiesReady = true;
        const int kinds = IntOf(PocetDruhu);
        RequireKindTable(0, kinds);
        if (kindsForm())
            layOutKindsTable(kinds);
        else
            layOutStatesTable(kinds);
    });
}

void TForm3::checkLayoutInputs()
{
    // A text that is no number and a value not above 0 share one message, except for the risk.
    const struct {
        QLineEdit* field;
        QString notANumber;
        QString notPositive;
    } rules[] = {
        {cas, QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
         {}},
        {DobaProvozu, QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"), {}},
        {PocetPrvku, QStringLiteral("Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!"), {}},
        {PocetDruhu, kNoKindsMessage, {}},
        {KritStav, QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"), {}},
        {u, QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"), {}},
        {PovoleneRiziko,
         QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo "
                        "musí být zadáno s čárkou!"),
         QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být "
                        "zadáno s čárkou!")},
    };
    std::vector<FieldCheck> checks;
    for (const auto& rule : rules) {
        checks.push_back({IsNumberTest(rule.field), rule.notANumber});
        checks.push_back({PositiveTest(rule.field), rule.notPositive.isEmpty() ? rule.notANumber : rule.notPositive});
    }
    RequireAll(checks);
}

void TForm3::layOutKindsTable(int kinds)
{
    tabulka->setRowCount(kinds + 1);
    tabulka->show();
    Tab2->hide();
    tabulka->setCell(1, 0, QStringLiteral("Počet prvků"));
    tabulka->setCell(2, 0, QStringLiteral("a"));
    tabulka->setCell(3, 0, QStringLiteral("b"));
    for (int kind = 1; kind <= kinds; ++kind) {
        tabulka->setCell(0, kind, NumberedLabel(kind, QStringLiteral("druh prvků")));
        tabulka->setCell(3, kind, u->text());
    }
}

void TForm3::layOutStatesTable(int kinds)
{
    Tab2->show();
    tabulka->hide();
    const int states = IntOf(u);
    RequireKindTable(states, kinds);
    Tab2->setRowCount(kinds + 1);
    Tab2->setColCount(states + 1);
    Tab2->setCell(states, 0, QStringLiteral("Počet prvků"));
    for (int state = 1; state < states; ++state)
        Tab2->setCell(state, 0, TransitionHeader(state));
    for (int kind = 1; kind <= kinds; ++kind)
        Tab2->setCell(0, kind, NumberedLabel(kind, QStringLiteral("druh")));
}

void TForm3::Button4Click()
{
    RunGuarded([this] {
        const int kinds = IntOf(PocetDruhu);
        const int states = IntOf(u);
        // No table was ever laid out past the largest size allowed, so no cell beyond it holds
        // text: clearing stops there, whatever the fields say.
        const int rows = std::min(kinds, kMaxTableRows);
        const int columns = std::min(states, kMaxStates);
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column) {
                tabulka->setCell(column, row, QString());
                Tab2->setCell(column, row, QString());
            }
    });
}

// ---- "Počítej" ----

void TForm3::Button3Click()
{
    RunGuarded([this] {
        Form6->ClearCurves();
        checkPlotInputs();
        checkTableCells();
        if (!IntensitiesReady)
            Refuse(QStringLiteral("Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !"));
        checkKindCounts();
        checkPositiveIntensities();
        checkNonNegativeFields();
        runChain();
        IntensitiesReady = false;
    });
}

void TForm3::checkPlotInputs()
{
    RequireAll({
        {IsNumberTest(CasKresli),
         QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!")},
        {PositiveTest(CasKresli), QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! "
                                                 "Desetinné číslo musí být zadáno s čárkou!")},
    });
    RequirePlotSize(Store(RealOf(CasKresli)), kPlotStep);
    RequireAll({
        {IsNumberTest(StavKresli), QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!")},
        {[this] {
             const long double state = RealOf(StavKresli);
             return state > 0 && state < IntOf(u);
         },
         QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!")},
    });
}

void TForm3::checkTableCells()
{
    const int kinds = IntOf(PocetDruhu);
    const int columns = activeDataColumns(IntOf(u));
    const StringGrid* table = activeTable();
    for (int row = 1; row <= kinds; ++row)
        for (int column = 1; column <= columns; ++column)
            if (!IsNumber(table, column, row))
                Refuse(QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí "
                                      "být zadáno s čárkou!"));
}

void TForm3::checkKindCounts()
{
    const int elements = IntOf(PocetPrvku);
    repaint();
    SpopocitejQ();
    if (KindCountSum != elements)
        Refuse(QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!"));
}

void TForm3::checkPositiveIntensities()
{
    const int kinds = IntOf(PocetDruhu);
    // In the a^(u-b) table only a is an intensity; in the other every cell is, counts included.
    const bool kindsTable = kindsForm();
    const int firstColumn = kindsTable ? 2 : 1;
    const int lastColumn = kindsTable ? 2 : IntOf(u);
    const StringGrid* table = activeTable();
    for (int row = 1; row <= kinds; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (!(RealOf(table, column, row) > 0))
                Refuse(QStringLiteral("Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno "
                                      "s čárkou!"));
}

void TForm3::checkNonNegativeFields()
{
    RequireAll({
        {NonNegativeTest(cas), QStringLiteral("Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!")},
        {NonNegativeTest(PovoleneRiziko),
         QStringLiteral("Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!")},
        {NonNegativeTest(KritStav), QStringLiteral("Kritický stav musí být nezáporný!")},
        {NonNegativeTest(DobaProvozu), QStringLiteral("Doba provozu musí být nezáporná!")},
        {NonNegativeTest(u), QStringLiteral("Počet stavů musí být nezáporný!")},
        {NonNegativeTest(PocetDruhu), QStringLiteral("Počet druhů musí být nezáporný!")},
        {NonNegativeTest(PocetPrvku), QStringLiteral("Počet prvků musí být nezáporný!")},
    });
    // 0 elements of 0 kinds pass the count check, but leave nothing to compute.
    if (IntOf(PocetDruhu) == 0)
        Refuse(kNoKindsMessage);
}

void TForm3::runChain()
{
    const double t = Store(RealOf(cas));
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
    ResizeKeeping(KindFractions, kinds + 1);
    const bool kindsTable = kindsForm();
    long long sum = 0;
    for (int kind = 1; kind <= kinds; ++kind) {
        const int count = kindsTable ? IntOf(tabulka, 1, kind) : IntOf(Tab2, states, kind);
        KindFractions[kind] = Store(Divide(count, elements));
        sum += count;
    }
    KindCountSum = sum;
}

void TForm3::VytvorIntenzity()
{
    const int kinds = IntOf(PocetDruhu);
    IntOf(PocetPrvku);
    const int states = IntOf(u);
    RequireKindTable(states, kinds);
    ResizeKeeping(Intensities, kinds + 1, states);
    for (int kind = 1; kind <= kinds; ++kind) {
        if (kindsForm()) {
            const long double a = RealOf(tabulka, 2, kind);
            const long double b = RealOf(tabulka, 3, kind);
            for (int state = 1; state < states; ++state) {
                const double exponent = Store(state - b);
                Intensities[kind][state] = Store(Power(a, exponent));
            }
        } else {
            for (int state = 1; state < states; ++state)
                Intensities[kind][state] = Store(RealOf(Tab2, state, kind));
        }
    }
}

ParallelStructure TForm3::reliabilityStructure(int kinds, int states) const
{
    return ParallelStructure(Intensities, KindFractions, kinds, states, RealOf(PocetPrvku));
}

void TForm3::writeReliabilityFormulas(int kinds, int states)
{
    const QStringList exponents = ExponentTexts(KindFractions, kinds, IntOf(PocetPrvku));
    for (int state = 1; state < states; ++state) {
        Rn->setCell(0, state + 1, IntToStr(state));
        Rn->setCell(1, state + 1, ReliabilityFormula(KindFactorsText(Intensities, state, exponents)));
    }
}

void TForm3::SpolehlivostniFunkce(double t)
{
    const int kinds = IntOf(PocetDruhu);
    const int states = IntOf(u);
    IntOf(PocetPrvku);
    RequireKindTable(states, kinds);
    ResizeKeeping(StateReliability, states);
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
    double minimum = Intensities[1][1];
    int dominant = 1;
    for (int kind = 1; kind <= kinds; ++kind)
        if (Intensities[kind][1] <= minimum) {
            minimum = Intensities[kind][1];
            dominant = kind;
        }
    DominantKind = dominant;
    double fraction = 0;
    for (int kind = 1; kind <= kinds; ++kind)
        if (Intensities[kind][1] == Intensities[dominant][1])
            fraction = Store(fraction + static_cast<long double>(KindFractions[kind]));
    DominantFraction = fraction;
}

void TForm3::LimitniSpolehlivostniFunkce(double)
{
    const int kinds = IntOf(PocetDruhu);
    const int states = IntOf(u);
    RequireKindTable(states, kinds);
    if (kinds < 1)
        Refuse(kNoKindsMessage);
    chooseDominantKind(kinds, states);
    const int elements = IntOf(PocetPrvku);
    std::vector<double> scale(std::max(states, 1)), shift(std::max(states, 1));  // a_n(u), b_n(u)
    for (int state = 1; state < states; ++state) {
        const double lambda = Intensities[DominantKind][state];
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
    ResizeKeeping(ElementSojournTimes, kinds + 1, states);
    std::vector<double> inverse(states + 1);  // 1 / lambda_k(u), and 0 above the best state
    for (int kind = 1; kind <= kinds; ++kind) {
        for (int state = 1; state < states; ++state)
            inverse[state] = Store(Divide(1.0L, Intensities[kind][state]));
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
    RequireTableSize(states, 0);
    // What every evaluation of the reliability at a node would read; the tables do not change
    // while the handler runs, so this is read once and each node is evaluated once for all states.
    const int kinds = IntOf(PocetDruhu);
    IntOf(PocetPrvku);
    RequireKindTable(states, kinds);
    ResizeKeeping(StateReliability, states);
    VytvorIntenzity();
    const ParallelStructure system = reliabilityStructure(kinds, states);
    const int top = std::max(states - 1, 0);
    std::vector<double> integrals =
        TrapezoidIntegration::Integrals(duration, top, [&](double t, std::vector<double>& values) {
            system.Reliabilities(t, StateReliability);
            std::copy_n(StateReliability.begin() + 1, top, values.begin() + 1);
        });
    integrals.push_back(0.0);  // I(z + 1)
    ResizeKeeping(SystemSojournTimes, states);
    for (int state = 1; state <= top; ++state) {
        const double time = Store(static_cast<long double>(integrals[state]) - integrals[state + 1]);
        SystemSojournTimes[state] = time;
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

void TForm3::plotCurves(const ParallelStructure& system, int plotState, int criticalState, bool riskPlotted)
{
    const double range = Store(RealOf(CasKresli));
    PlotPass(kPlotStep, range, [&](double x) {
        Form6->AddPoint(1, x, RoundTo(RoundTo(1.0L - system.Unreliability(plotState, x), -4), -2));
    });
    const long double q = DominantFraction;
    PlotPass(kPlotStep, range, [&](double x) {
        Form6->AddPoint(2, x, RoundTo(RoundTo(1.0L - Exp(-q * Exp(-static_cast<long double>(x))), -4), -2));
    });
    if (riskPlotted)
        PlotPass(kPlotStep, range, [&](double x) {
            Form6->AddPoint(3, x, RoundTo(system.Unreliability(criticalState, x), -2));
        });
}
