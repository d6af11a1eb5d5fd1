// The controls of the parallel-series window and where they stand: the inputs on the left, the
// results on the right from top to bottom, "Zpět" at the bottom right.
#include "toolkit/FormBuilder.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/StringGrid.h"
#include "parallel_series/TForm5.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Creates the controls, sets them in two columns, inputs on the left and results on the right, and
// then connects the buttons. The controls come first because both layout methods read the member
// pointers.
TForm5::TForm5(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Paralelně - sériový systém systém"));
    createControls();
    // Given the window as parent, this layout becomes the window's own. The two columns added to
    // it pass into its ownership, and their widgets are managed through it.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(inputLayout());
    layout->addSpacing(16);
    // The stretch factor of 1 hands spare width to the results, while the input column, added with
    // none, keeps to the width it asks for.
    layout->addLayout(resultLayout(), 1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    // Comes after the layouts are filled, so the window already has its contents when it is
    // positioned.
    CentreOnScreen(this);
}

// Assigns the widget pointers that the two layout methods and the connections use. The captions
// beside the input fields are missing here because inputLayout makes them as it places them.
void TForm5::createControls()
{
    StaticText1 = MakeLabel(this, QStringLiteral("StaticText1"), QStringLiteral("Paralelně - sériový systém"));
    // The font is copied, changed and set back, so the larger bold type applies to the title
    // alone. A default of 9 points becomes 15.
    QFont titleFont = StaticText1->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    StaticText1->setFont(titleFont);
    StaticText2 = MakeLabel(this, QStringLiteral("StaticText2"), QStringLiteral("Zadejte parametry systému"));
    StaticText3 = MakeLabel(this, QStringLiteral("StaticText3"), QStringLiteral("Zadejte parametry pro vykreslení"));

    // The names are written out as literals here and must match those in ParallelSeriesNames
    // letter for letter. A misspelt one still compiles, but the engine addresses controls by name
    // and would not reach this one.
    PocetPodsystemu = MakeEdit(this, QStringLiteral("PocetPodsystemu"));
    PocetPrvkuVPodsystemu = MakeEdit(this, QStringLiteral("PocetPrvkuVPodsystemu"));
    u = MakeEdit(this, QStringLiteral("u"));
    cas = MakeEdit(this, QStringLiteral("cas"));
    KritStav = MakeEdit(this, QStringLiteral("KritStav"));
    PovoleneRiziko = MakeEdit(this, QStringLiteral("PovoleneRiziko"));
    DobaProvozu = MakeEdit(this, QStringLiteral("DobaProvozu"));
    PocetDruhuPodsystemu = MakeEdit(this, QStringLiteral("PocetDruhuPodsystemu"));
    MalaSerie = MakeCheckBox(this, QStringLiteral("MalaSerie"), QStringLiteral("Malý počet prvků v podsystémech"));
    VelkaSerie = MakeCheckBox(this, QStringLiteral("VelkaSerie"), QStringLiteral("Velký počet prvků v podsystémech"));
    VolbaIntenzit = MakeCheckBox(this, QStringLiteral("VolbaIntenzit"), QStringLiteral("Zadat intenzity ve tvaru a^(u-b)"));
    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Zadat parametry jednotlivých podsystémů"));
    tabulkaRady = new StringGrid(this, QStringLiteral("tabulkaRady"), 3, 2, 0, true);
    Button3 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("Zadat intenzity přechodu"));
    Button4 = MakeButton(this, QStringLiteral("Button4"), QStringLiteral("Vymaž intenzity"));
    // Both intensity tables exist from the start and begin hidden, so switching between them is a
    // matter of visibility and needs no new widget.
    TabIntenzity = new StringGrid(this, QStringLiteral("TabIntenzity"), 4, 2, 0, true);
    Tab2Intenzity = new StringGrid(this, QStringLiteral("Tab2Intenzity"), 2, 2, 0, true);
    CasKresli = MakeEdit(this, QStringLiteral("CasKresli"));
    StavKresli = MakeEdit(this, QStringLiteral("StavKresli"));
    Button5 = MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Počítej"));
    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Zpět"));

    Label4 = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("Spolehlivostní funkce"));
    Rn = new StringGrid(this, QStringLiteral("Rn"), 3, 2, 0, false);
    Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Limitní spolehlivostní funkce"));
    LimRn = new StringGrid(this, QStringLiteral("LimRn"), 4, 2, 0, false);
    Label15 = MakeLabel(this, QStringLiteral("Label15"), QStringLiteral("Střední doba setrvání prvku v jednotlivých stavech"));
    MTab = new StringGrid(this, QStringLiteral("MTab"), 2, 2, 0, true);
    Label17 = MakeLabel(this, QStringLiteral("Label17"), QStringLiteral("Střední doba setrvání systému v jednotlivých stavech"));
    MSTab = new StringGrid(this, QStringLiteral("MSTab"), 2, 2, 0, false);
    Label19 = MakeLabel(this, QStringLiteral("Label19"), QStringLiteral("Funkce rizika"));
    FunkceRizika = new StringGrid(this, QStringLiteral("FunkceRizika"), 2, 2, 0, false);
    Label18 = MakeLabel(this, QStringLiteral("Label18"), QStringLiteral("Kritický čas"));
    KritCas = MakeEdit(this, QStringLiteral("KritCas"));

    // Hidden widgets take no room in a Qt layout, so the window opens with the inputs alone, and
    // each table or result claims its space once it is shown.
    for (QWidget* hidden : std::initializer_list<QWidget*>{tabulkaRady, TabIntenzity, Tab2Intenzity, Label4, Rn, Label5,
                                                           LimRn, Label15, MTab, Label17, MSTab, Label19, FunkceRizika,
                                                           Label18, KritCas})
        hidden->hide();
}

namespace {

// A caption with its field, side by side in two cells of a grid row.
void addField(QGridLayout* grid, int row, int column, QLabel* caption, QLineEdit* field)
{
    // A field takes two neighbouring columns, so callers step by two: column 0 fills cells 0 and
    // 1, column 2 fills cells 2 and 3. An odd step would put a caption in a cell already used by a
    // field.
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1);
}

}  // namespace

// Builds the left column and returns it without a parent; the constructor's addLayout takes
// ownership. It is meant to run once, since each call creates a new set of caption labels.
QLayout* TForm5::inputLayout()
{
    auto* column = new QVBoxLayout();
    column->addWidget(StaticText1, 0, Qt::AlignHCenter);
    column->addWidget(StaticText2);

    auto* fields = new QGridLayout();
    // Eight fields fill four rows of two. The captions are children of the window and are not kept
    // in members, so later code can find them by object name alone.
    addField(fields, 0, 0, MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Počet podsystémů")), PocetPodsystemu);
    addField(fields, 0, 2, MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Počet prvků v podsystému")),
             PocetPrvkuVPodsystemu);
    addField(fields, 1, 0, MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("Počet stavů")), u);
    addField(fields, 1, 2, MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("Čas")), cas);
    addField(fields, 2, 0, MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("Kritický stav")), KritStav);
    addField(fields, 2, 2, MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("Povolené riziko")), PovoleneRiziko);
    addField(fields, 3, 0, MakeLabel(this, QStringLiteral("Label9"), QStringLiteral("Doba provozu")), DobaProvozu);
    addField(fields, 3, 2, MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Počet druhů podsystémů")),
             PocetDruhuPodsystemu);
    column->addLayout(fields);

    column->addWidget(MalaSerie);
    column->addWidget(VelkaSerie);
    column->addWidget(VolbaIntenzit);
    // Without the alignment the button would be stretched to the full width of the column.
    column->addWidget(Button2, 0, Qt::AlignLeft);
    column->addWidget(tabulkaRady);
    auto* intensityButtons = new QHBoxLayout();
    intensityButtons->addWidget(Button3);
    intensityButtons->addWidget(Button4);
    // The stretch takes the rest of the row, which keeps both buttons together at the left.
    intensityButtons->addStretch();
    column->addLayout(intensityButtons);
    // The two intensity tables share one place: only one of them is shown at a time.
    column->addWidget(TabIntenzity);
    column->addWidget(Tab2Intenzity);
    // Takes up spare height, so the plot fields and the compute button stay at the bottom while
    // the tables above are hidden.
    column->addStretch();

    column->addWidget(StaticText3);
    auto* plot = new QGridLayout();
    addField(plot, 0, 0, MakeLabel(this, QStringLiteral("Label11"), QStringLiteral("Rozsah časové osy")), CasKresli);
    addField(plot, 0, 2, MakeLabel(this, QStringLiteral("Label12"), QStringLiteral("Stav systému ")), StavKresli);
    column->addLayout(plot);
    column->addWidget(Button5, 0, Qt::AlignLeft);
    return column;
}

// Stacks the results in reading order, each heading directly above its grid or edit. Since hidden
// entries leave no gap, those that are shown close up towards the top.
QLayout* TForm5::resultLayout()
{
    auto* column = new QVBoxLayout();
    for (QWidget* result : std::initializer_list<QWidget*>{Label4, Rn, Label5, LimRn, Label15, MTab, Label17, MSTab,
                                                           Label19, FunkceRizika, Label18, KritCas})
        column->addWidget(result);
    // The stretch comes before the back button and so pushes it to the bottom of the column, even
    // when no result is shown.
    column->addStretch();
    column->addWidget(Button1, 0, Qt::AlignRight);
    return column;
}
