// The controls of the parallel-series window and where they stand: the inputs on the left, the
// results on the right from top to bottom, "Zpět" at the bottom right.
#include "parallel_series/TForm5.h"

#include "parallel_series/ParallelSeriesTexts.h"
#include "parallel_series/ParallelSeriesDescription.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/ModelNotesView.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"
#include "toolkit/WindowFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The constructor does not set this pointer, so the code that creates the window has to assign it.
TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(ParallelSeriesTexts::WindowTitle);
    // The order matters: arrange copies the widget pointers that createControls assigns, and the
    // connections below need the buttons to exist.
    createControls();
    arrange();

    // Each click goes through the public handler, which is where the guard is applied, so a click
    // and a direct call take the same path. Passing this as the context ends the connection
    // together with the window.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    AddSystemFileMenu(this, ParallelSeriesDescription());
    // Notes is null until arrange creates the view, so this call cannot move ahead of it.
    Notes->follow(Button5);
}

// Gives a value to every widget pointer of the class except Notes. The header leaves these
// pointers uninitialised, so a new control must be created here before any other method touches
// it. The field captions are not made here: arrange creates them and no member keeps them.
void TForm5::createControls()
{
    StaticText1 = MakeLabel(this, QStringLiteral("StaticText1"), ParallelSeriesTexts::Title);
    StaticText2 = MakeLabel(this, QStringLiteral("StaticText2"), ParallelSeriesTexts::ParametersHeading);
    StaticText3 = MakeLabel(this, QStringLiteral("StaticText3"), ParallelSeriesTexts::PlotHeading);

    // Inputs take their names from ParallelSeriesNames, the same constants the engine uses to
    // address them, so a renamed control stays in step with the engine. Qt's default Tab order
    // follows creation order, so moving these lines can also change how the keyboard walks through
    // the window.
    PocetPodsystemu = MakeEdit(this, ParallelSeriesNames::PocetPodsystemu);
    PocetPrvkuVPodsystemu = MakeEdit(this, ParallelSeriesNames::PocetPrvkuVPodsystemu);
    u = MakeEdit(this, ParallelSeriesNames::u);
    cas = MakeEdit(this, ParallelSeriesNames::cas);
    KritStav = MakeEdit(this, ParallelSeriesNames::KritStav);
    PovoleneRiziko = MakeEdit(this, ParallelSeriesNames::PovoleneRiziko);
    DobaProvozu = MakeEdit(this, ParallelSeriesNames::DobaProvozu);
    PocetDruhuPodsystemu = MakeEdit(this, ParallelSeriesNames::PocetDruhuPodsystemu);
    MalaSerie = MakeCheckBox(this, ParallelSeriesNames::MalaSerie, ParallelSeriesTexts::SmallSeriesBox);
    VelkaSerie = MakeCheckBox(this, ParallelSeriesNames::VelkaSerie, ParallelSeriesTexts::LargeSeriesBox);
    VolbaIntenzit = MakeCheckBox(this, ParallelSeriesNames::VolbaIntenzit, ParallelSeriesTexts::PowerFormBox);
    Button2 = MakeButton(this, QStringLiteral("Button2"), ParallelSeriesTexts::KindsButton);
    tabulkaRady = new StringGrid(this, ParallelSeriesNames::tabulkaRady, 3, 2, 0, true);
    Button3 = MakeButton(this, QStringLiteral("Button3"), ParallelSeriesTexts::IntensitiesButton);
    Button4 = MakeButton(this, QStringLiteral("Button4"), ParallelSeriesTexts::ClearButton);
    TabIntenzity = new StringGrid(this, ParallelSeriesNames::TabIntenzity, 4, 2, 0, true);
    Tab2Intenzity = new StringGrid(this, ParallelSeriesNames::Tab2Intenzity, 2, 2, 0, true);
    CasKresli = MakeEdit(this, ParallelSeriesNames::CasKresli);
    StavKresli = MakeEdit(this, ParallelSeriesNames::StavKresli);
    Button5 = MakeButton(this, QStringLiteral("Button5"), ParallelSeriesTexts::ComputeButton);
    Button1 = MakeButton(this, QStringLiteral("Button1"), ParallelSeriesTexts::BackButton);

    Label4 = MakeLabel(this, ParallelSeriesNames::Label4, ParallelSeriesTexts::ReliabilityHeading);
    Rn = new StringGrid(this, ParallelSeriesNames::Rn, 3, 2, 0, false);
    Label5 = MakeLabel(this, ParallelSeriesNames::Label5, ParallelSeriesTexts::LimitHeading);
    LimRn = new StringGrid(this, ParallelSeriesNames::LimRn, 4, 2, 0, false);
    Label15 = MakeLabel(this, ParallelSeriesNames::Label15, ParallelSeriesTexts::ElementTimesHeading);
    MTab = new StringGrid(this, ParallelSeriesNames::MTab, 2, 2, 0, true);
    Label17 = MakeLabel(this, ParallelSeriesNames::Label17, ParallelSeriesTexts::SystemTimesHeading);
    MSTab = new StringGrid(this, ParallelSeriesNames::MSTab, 2, 2, 0, false);
    Label19 = MakeLabel(this, ParallelSeriesNames::Label19, ParallelSeriesTexts::RiskHeading);
    FunkceRizika = new StringGrid(this, ParallelSeriesNames::FunkceRizika, 2, 2, 0, false);
    Label18 = MakeLabel(this, ParallelSeriesNames::Label18, ParallelSeriesTexts::CriticalTimeHeading);
    KritCas = MakeEdit(this, ParallelSeriesNames::KritCas);

    // The tables and all results start hidden. Qt keeps a child that was hidden explicitly out of
    // sight when its window is shown, so each one needs its own call to appear. The list type is
    // spelled out because labels, grids and an edit have different pointer types and a bare braced
    // list would not deduce one.
    for (QWidget* hidden : std::initializer_list<QWidget*>{tabulkaRady, TabIntenzity, Tab2Intenzity, Label4, Rn, Label5,
                                                           LimRn, Label15, MTab, Label17, MSTab, Label19, FunkceRizika,
                                                           Label18, KritCas})
        hidden->hide();
}

// Decides which widget plays which part and in what order, and leaves the placing to
// BuildSystemWindow. A control created but not entered in parts would not reach that function.
void TForm5::arrange()
{
    namespace Texts = ParallelSeriesTexts;
    // The numbers in these names identify labels and do not give their position: Label3 is
    // followed by Label6, because Label4 and Label5 are already headings of results.
    const auto label = [this](const char* name, const QString& caption) {
        return MakeLabel(this, QString::fromLatin1(name), caption);
    };
    WindowParts parts;
    parts.title = StaticText1;
    parts.parametersHeading = StaticText2;
    parts.fields = {
        {label("Label1", Texts::SubsystemsLabel), PocetPodsystemu},
        {label("Label2", Texts::ElementsLabel), PocetPrvkuVPodsystemu},
        {label("Label3", Texts::StatesLabel), u},
        {label("Label6", Texts::TimeLabel), cas},
        {label("Label7", Texts::CriticalLabel), KritStav},
        {label("Label8", Texts::RiskLabel), PovoleneRiziko},
        {label("Label9", Texts::OperationTimeLabel), DobaProvozu},
        {label("Label10", Texts::KindsLabel), PocetDruhuPodsystemu},
    };
    parts.checkBoxes = {MalaSerie, VelkaSerie, VolbaIntenzit};
    // Each group pairs its buttons with the tables that belong to them. The groups stand in the
    // order of work: the subsystem kinds first, then the intensities, whose group has two buttons
    // and two tables.
    parts.tableGroups = {{{Button2}, {tabulkaRady}}, {{Button3, Button4}, {TabIntenzity, Tab2Intenzity}}};
    parts.plotHeading = StaticText3;
    parts.plotFields = {{label("Label11", Texts::RangeLabel), CasKresli},
                        {label("Label12", Texts::PlotStateLabel), StavKresli}};
    parts.compute = Button5;
    // Each heading is paired with the widget that shows its result, a grid in every pair but the
    // last, where KritCas is an edit. These are the twelve result widgets that createControls
    // hides, so a new result belongs in both lists.
    parts.results = {{Label4, Rn},     {Label5, LimRn},         {Label15, MTab},
                     {Label17, MSTab}, {Label19, FunkceRizika}, {Label18, KritCas}};
    parts.back = Button1;
    // The view goes into the member and into parts at once, because the constructor needs Notes
    // again after this method returns.
    parts.notes = Notes = new ModelNotesView(this, ParallelSeriesDescription());
    BuildSystemWindow(this, parts);
}
