#include "series_parallel/TForm4.h"

#include "toolkit/Bounds.h"
#include "toolkit/FieldChecks.h"
#include "toolkit/FieldReaders.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/Forms.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/ResultTexts.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kWindowTitle = QStringLiteral("Sériově - paralelní systém");

QLabel* heading(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* label = MakeLabel(parent, name, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A grid of the window: none has fixed columns, row 0 is the header. Kept low, it scrolls.
StringGrid* grid(QWidget* parent, const QString& name, int columns, int rows, bool editable)
{
    auto* table = new StringGrid(parent, name, columns, rows, 0, editable);
    table->setMinimumHeight(90);
    table->setMaximumHeight(170);
    table->setMinimumWidth(380);
    table->hide();
    return table;
}

bool IsWholeNumber(const QLineEdit* field)
{
    try {
        IntOf(field);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// The pair label of the intensity tables and of the element sojourn times:
// "1. druh řady a 1.druh prvku", "1. řada a 1.druh prvku".
QString pairLabel(int kind, const QString& kindWord, int elementKind)
{
    return IntToStr(kind) + QStringLiteral(". ") + kindWord + QStringLiteral(" a ") + IntToStr(elementKind) +
           QStringLiteral(".druh prvku");
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(kWindowTitle);
    buildControls();
    layOutControls();
    connectButtons();
    CentreOnScreen(this);
}

void TForm4::buildControls()
{
    PocetRad = MakeEdit(this, QStringLiteral("PocetRad"));
    PocetPrvkuVRade = MakeEdit(this, QStringLiteral("PocetPrvkuVRade"));
    u = MakeEdit(this, QStringLiteral("u"));
    cas = MakeEdit(this, QStringLiteral("cas"));
    KritStav = MakeEdit(this, QStringLiteral("KritStav"));
    PovoleneRiziko = MakeEdit(this, QStringLiteral("PovoleneRiziko"));
    DobaProvozu = MakeEdit(this, QStringLiteral("DobaProvozu"));
    PocetDruhuRad = MakeEdit(this, QStringLiteral("PocetDruhuRad"));
    MalaSerie = MakeCheckBox(this, QStringLiteral("MalaSerie"), QStringLiteral("Malý počet prvků v podsystémech"));
    VelkaSerie = MakeCheckBox(this, QStringLiteral("VelkaSerie"), QStringLiteral("Velký počet prvků v podsystémech"));
    VolbaIntenzit = MakeCheckBox(this, QStringLiteral("VolbaIntenzit"), QStringLiteral("Zadat intenzity ve tvaru a^(u-b)"));
    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Zadat parametry jednotlivých řad"));
    tabulkaRady = grid(this, QStringLiteral("tabulkaRady"), 3, 2, true);
    Button3 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("Zadat intenzity přechodu"));
    Button4 = MakeButton(this, QStringLiteral("Button4"), QStringLiteral("Vymaž intenzity"));
    TabIntenzity = grid(this, QStringLiteral("TabIntenzity"), 4, 2, true);
    Tab2Intenzity = grid(this, QStringLiteral("Tab2Intenzity"), 3, 2, true);
    CasKresli = MakeEdit(this, QStringLiteral("CasKresli"));
    StavKresli = MakeEdit(this, QStringLiteral("StavKresli"));
    Button5 = MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Počítej"));
    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Zpět"));

    Label4 = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("Spolehlivostní funkce"));
    Rn = grid(this, QStringLiteral("Rn"), 3, 2, false);
    Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Limitní spolehlivostní funkce"));
    LimRn = grid(this, QStringLiteral("LimRn"), 4, 2, false);
    Label15 = MakeLabel(this, QStringLiteral("Label15"),
                        QStringLiteral("Střední doba setrvání prvku v jednotlivých stavech"));
    MTab = grid(this, QStringLiteral("MTab"), 2, 2, true);
    Label17 = MakeLabel(this, QStringLiteral("Label17"),
                        QStringLiteral("Střední doba setrvání systému v jednotlivých stavech"));
    MSTab = grid(this, QStringLiteral("MSTab"), 2, 2, false);
    MSTab->setMinimumHeight(60);
    Label19 = MakeLabel(this, QStringLiteral("Label19"), QStringLiteral("Funkce rizika"));
    FunkceRizika = grid(this, QStringLiteral("FunkceRizika"), 2, 2, false);
    FunkceRizika->setMinimumHeight(60);
    Label18 = MakeLabel(this, QStringLiteral("Label18"), QStringLiteral("Kritický čas"));
    KritCas = MakeEdit(this, QStringLiteral("KritCas"));
    for (QWidget* hidden : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5),
                            static_cast<QWidget*>(Label15), static_cast<QWidget*>(Label17),
                            static_cast<QWidget*>(Label18), static_cast<QWidget*>(Label19),
                            static_cast<QWidget*>(KritCas)})
        hidden->hide();
}

void TForm4::layOutControls()
{
    auto* fields = new QGridLayout();
    const struct {
        const char* name;
        const char* caption;
        QLineEdit* edit;
    } pairs[] = {
        {"Label3", "Počet řad", PocetRad},         {"Label6", "Počet prvků v řadě", PocetPrvkuVRade},
        {"Label7", "Počet stavů", u},              {"Label8", "Čas", cas},
        {"Label9", "Kritický stav", KritStav},     {"Label10", "Povolené riziko", PovoleneRiziko},
        {"Label11", "Doba provozu", DobaProvozu},  {"Label12", "Počet druhů řad", PocetDruhuRad},
    };
    for (int p = 0; p < 8; ++p) {
        const int row = p / 2, column = (p % 2) * 2;
        fields->addWidget(MakeLabel(this, QString::fromLatin1(pairs[p].name), QString::fromUtf8(pairs[p].caption)), row,
                          column);
        fields->addWidget(pairs[p].edit, row, column + 1);
    }

    auto* intensityButtons = new QHBoxLayout();
    intensityButtons->addWidget(Button3);
    intensityButtons->addWidget(Button4);

    auto* plotFields = new QGridLayout();
    plotFields->addWidget(MakeLabel(this, QStringLiteral("Label14"), QStringLiteral("Rozsah časové osy")), 0, 0);
    plotFields->addWidget(CasKresli, 0, 1);
    plotFields->addWidget(MakeLabel(this, QStringLiteral("Label16"), QStringLiteral("Stav systému ")), 1, 0);
    plotFields->addWidget(StavKresli, 1, 1);

    auto* inputs = new QVBoxLayout();
    inputs->addWidget(heading(this, QStringLiteral("Label1"), kWindowTitle));
    inputs->addWidget(heading(this, QStringLiteral("Label2"), QStringLiteral("Zadejte parametry systému")));
    inputs->addLayout(fields);
    inputs->addWidget(MalaSerie);
    inputs->addWidget(VelkaSerie);
    inputs->addWidget(VolbaIntenzit);
    inputs->addWidget(Button2);
    inputs->addWidget(tabulkaRady);
    inputs->addLayout(intensityButtons);
    // The two intensity tables share one place: only one of them is ever shown.
    inputs->addWidget(TabIntenzity);
    inputs->addWidget(Tab2Intenzity);
    inputs->addStretch(1);
    inputs->addWidget(heading(this, QStringLiteral("Label13"), QStringLiteral("Zadejte parametry pro vykreslení")));
    inputs->addLayout(plotFields);
    inputs->addWidget(Button5);

    for (StringGrid* result : {Rn, LimRn, MTab, MSTab, FunkceRizika})
        result->setMinimumWidth(520);
    auto* results = new QVBoxLayout();
    for (QWidget* result : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Rn), static_cast<QWidget*>(Label5),
                            static_cast<QWidget*>(LimRn), static_cast<QWidget*>(Label15),
                            static_cast<QWidget*>(MTab), static_cast<QWidget*>(Label17),
                            static_cast<QWidget*>(MSTab), static_cast<QWidget*>(Label19),
                            static_cast<QWidget*>(FunkceRizika), static_cast<QWidget*>(Label18),
                            static_cast<QWidget*>(KritCas)})
        results->addWidget(result);
    results->addStretch(1);
    results->addWidget(Button1, 0, Qt::AlignRight);

    auto* window = new QHBoxLayout(this);
    window->addLayout(inputs);
    window->addLayout(results, 1);
}

void TForm4::connectButtons()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

// ---- Readings -------------------------------------------------------------------------------

int TForm4::kinds() const { return IntOf(PocetDruhuRad); }

int TForm4::states() const { return IntOf(u); }

CountArray TForm4::elementKindCounts() const
{
    const int n = kinds();
    CountArray counts(static_cast<size_t>(std::max(n, 0) + 1), 0);
    for (int i = 1; i <= n; ++i)
        counts[i] = IntOf(tabulkaRady, 2, i);
    return counts;
}

long long TForm4::pairRowCount() const
{
    long long pairs = 0;
    const int n = kinds();
    for (int i = 1; i <= n; ++i)
        pairs += IntOf(tabulkaRady, 2, i);
    return pairs;
}

StringGrid* TForm4::chosenIntensityTable() const
{
    return VolbaIntenzit->isChecked() ? TabIntenzity : Tab2Intenzity;
}

int TForm4::elementCountColumn() const { return VolbaIntenzit->isChecked() ? 3 : states(); }

void TForm4::writePairLabels(StringGrid* table, const QString& kindWord)
{
    const CountArray counts = elementKindCounts();
    int row = 0;
    for (int i = 1; i < int(counts.size()); ++i)
        for (int j = 1; j <= counts[i]; ++j)
            table->setCell(0, ++row, pairLabel(i, kindWord, j));
}

// Wide enough for labels and short formulas; longer formulas scroll within their cell.
void TForm4::fitColumns(StringGrid* table)
{
    table->resizeColumnsToContents();
    for (int c = 0; c < table->colCount(); ++c)
        table->setColumnWidth(c, std::clamp(table->columnWidth(c), 70, 420));
}

// ---- Buttons --------------------------------------------------------------------------------

void TForm4::Button1Click()
{
    RunGuarded([this] { hide(); });
}

void TForm4::runLayoutChecks()
{
    RequireAll({
        {IsNumberTest(cas), "Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {IsNumberTest(DobaProvozu), "Doba provozu vyplněna nesprávně, musí být zadáno číslo!"},
        {IsNumberTest(PocetRad), "Počet řad vyplněn nesprávně, musí být zadáno číslo!"},
        {IsNumberTest(PocetPrvkuVRade), "Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!"},
        {IsNumberTest(KritStav), "Kritický stav vyplněn nesprávně, musí být zadáno číslo!"},
        {IsNumberTest(u), "Počet stavů vyplněn nesprávně, musí být zadáno číslo!"},
        {IsNumberTest(PovoleneRiziko), "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! "
                                       "Desetinné číslo musí být zadáno s čárkou!"},
        {IsNumberTest(PocetDruhuRad), "Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!"},
        {PositiveTest(PocetDruhuRad), "Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {PositiveTest(cas), "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {PositiveTest(u), "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {PositiveTest(PovoleneRiziko), "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! "
                                       "Desetinné číslo musí být zadáno s čárkou!"},
        {BelowOneTest(PovoleneRiziko), "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! "
                                       "Desetinné číslo musí být zadáno s čárkou!"},
        {PositiveTest(KritStav), "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {PositiveTest(PocetPrvkuVRade), "Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {PositiveTest(PocetRad), "Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {PositiveTest(DobaProvozu), "Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"},
    });
}

void TForm4::Button2Click()
{
    RunGuarded([this] {
        runLayoutChecks();
        const int n = kinds();
        RequireTableSize(0, n);
        tabulkaRady->setRowCount(n + 1);
        tabulkaRady->show();
        tabulkaRady->setCell(0, 0, QStringLiteral("Druh řady"));
        tabulkaRady->setCell(1, 0, QStringLiteral("Počet řad daného druhu"));
        tabulkaRady->setCell(2, 0, QStringLiteral("Počet druhů prvků v řadě"));
        for (int i = 1; i <= n; ++i)
            tabulkaRady->setCell(0, i, NumberedLabel(i, QStringLiteral("druh řady")));
        fitColumns(tabulkaRady);
    });
}

void TForm4::Button3Click()
{
    RunGuarded([this] {
        // Set before any test: a press that fails below still counts as laying out the table.
        IntensitiesReady = true;
        const int n = kinds();
        for (int i = 1; i <= n; ++i)
            for (int column = 1; column <= 2; ++column)
                if (!IsNumber(tabulkaRady, column, i) || RealOf(tabulkaRady, column, i) <= 0)
                    Refuse(QStringLiteral("Parametry jednotlivých řad musí být zadány pomocí celých kladných čísel!"));
        const long long pairs = pairRowCount();
        if (VolbaIntenzit->isChecked()) {
            RequireTableSize(0, pairs);
            const int rows = int(pairs);
            TabIntenzity->setRowCount(rows + 1);
            TabIntenzity->show();
            Tab2Intenzity->hide();
            TabIntenzity->setCell(1, 0, QStringLiteral("a"));
            TabIntenzity->setCell(2, 0, QStringLiteral("b"));
            TabIntenzity->setCell(3, 0, QStringLiteral("Počet prvků"));
            // b starts out as the number of states, as typed.
            for (int r = 1; r <= rows; ++r)
                TabIntenzity->setCell(2, r, u->text());
            writePairLabels(TabIntenzity, QStringLiteral("druh řady"));
            fitColumns(TabIntenzity);
        } else {
            // A table too large is refused before anything changes. A number of states that is
            // no whole number fails where the layout reads it, once the tables have swapped.
            RequireTableSize(IsWholeNumber(u) ? states() : 0, pairs);
            Tab2Intenzity->show();
            TabIntenzity->hide();
            Tab2Intenzity->setRowCount(int(pairs) + 1);
            const int U = states();
            Tab2Intenzity->setColCount(U + 1);
            for (int c = 1; c <= U - 1; ++c)
                Tab2Intenzity->setCell(c, 0, TransitionHeader(c));
            Tab2Intenzity->setCell(U, 0, QStringLiteral("Počet prvků"));
            writePairLabels(Tab2Intenzity, QStringLiteral("druh řady"));
            fitColumns(Tab2Intenzity);
        }
    });
}

void TForm4::Button4Click()
{
    RunGuarded([this] {
        // The a^(u-b) table is cleared as far as its three data columns reach.
        const long long pairs = pairRowCount();
        const int columns = states();
        TabIntenzity->clearCells(std::min(columns, 3), pairs);
        Tab2Intenzity->clearCells(columns, pairs);
    });
}

void TForm4::runComputeChecks()
{
    // The number of pair rows is read first: a fractional count of element kinds fails here.
    pairRowCount();
    RequireAll({
        {IsNumberTest(CasKresli),
         "Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {PositiveTest(CasKresli), "Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo "
                                  "musí být zadáno s čárkou!"},
    });
    // A range past double's reach draws more points than any plot may hold.
    RequirePlotSize(RealOf(CasKresli), 0.01L);
    RequireAll({
        {IsNumberTest(StavKresli), "Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!"},
        {[this] {
             const long double state = RealOf(StavKresli);
             return state > 0 && state < states();
         },
         "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"},
    });
    requireIntensityNumbers();
    if (!IntensitiesReady)
        Refuse(QStringLiteral("Nejdříve nastavte intenzity přechodu stejných prvků !"));
    repaint();
    SpocitejQ();
    if (IntOf(PocetRad) != RowTotal)
        Refuse(QStringLiteral("Součet řad jednotlivých druhů neodpovídá celkovému počtu řad!"));
    requirePositiveIntensities();
    if (kinds() == 0)
        Refuse(QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"));
}

void TForm4::requireIntensityNumbers()
{
    const long long pairs = pairRowCount();
    StringGrid* table = chosenIntensityTable();
    const int lastColumn = VolbaIntenzit->isChecked() ? 3 : states();
    for (long long r = 1; r <= pairs; ++r)
        for (int c = 1; c <= lastColumn; ++c)
            if (!IsNumber(table, c, int(r)))
                Refuse(QStringLiteral(
                    "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"));
}

void TForm4::requirePositiveIntensities()
{
    const long long pairs = pairRowCount();
    StringGrid* table = chosenIntensityTable();
    // In the form a^(u-b) only a must be positive; b and the element counts keep any sign.
    const int lastColumn = VolbaIntenzit->isChecked() ? 1 : states();
    for (long long r = 1; r <= pairs; ++r)
        for (int c = 1; c <= lastColumn; ++c)
            if (!(RealOf(table, c, int(r)) > 0))
                Refuse(QStringLiteral("Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"));
}

void TForm4::Button5Click()
{
    RunGuarded([this] {
        Form6->ClearCurves();
        if (MalaSerie->isChecked() == VelkaSerie->isChecked())
            Refuse(QStringLiteral("Musí být vybrán typ systému! Nastavte počet prvků v podsystému."));
        runComputeChecks();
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
        IntensitiesReady = false;
    });
}
