/*
 * Builds the parallel window: its controls, their arrangement, the button connections, the file
 * menu and the model notes. The constructor runs these steps in a fixed order, because the later
 * ones use pointers the earlier ones set. Calculation is not done here; a click only calls the
 * handler of its button.
 */
#include "parallel/TForm3.h"

#include "parallel/ParallelTexts.h"
#include "parallel/ParallelDescription.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/ModelNotesView.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"
#include "toolkit/WindowFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Null until the window is created and assigned; the constructor does not set it.
TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(ParallelTexts::Title);
    // Must come first: arrange and connectButtons both read the control pointers that it fills in.
    createControls();
    arrange();
    connectButtons();
    AddSystemFileMenu(this, ParallelDescription());
    // Notes is null until arrange has run, so this call cannot move above it.
    Notes->follow(Button3);
}

void TForm3::createControls()
{
    // Apart from Notes, the control pointers have no initial value in the class, so each one has
    // to be assigned in this method before arrange reads it.
    StaticText2 = MakeLabel(this, QStringLiteral("StaticText2"), ParallelTexts::Title);
    StaticText1 = MakeLabel(this, QStringLiteral("StaticText1"), ParallelTexts::ParametersHeading);
    StaticText3 = MakeLabel(this, QStringLiteral("StaticText3"), ParallelTexts::PlotHeading);

    // The engine looks controls up by name, so these names come from the shared constants instead
    // of being typed again here.
    PocetPrvku = MakeEdit(this, ParallelNames::PocetPrvku);
    PocetDruhu = MakeEdit(this, ParallelNames::PocetDruhu);
    u = MakeEdit(this, ParallelNames::u);
    cas = MakeEdit(this, ParallelNames::cas);
    KritStav = MakeEdit(this, ParallelNames::KritStav);
    PovoleneRiziko = MakeEdit(this, ParallelNames::PovoleneRiziko);
    DobaProvozu = MakeEdit(this, ParallelNames::DobaProvozu);
    CasKresli = MakeEdit(this, ParallelNames::CasKresli);
    StavKresli = MakeEdit(this, ParallelNames::StavKresli);
    KritCas = MakeEdit(this, ParallelNames::KritCas);
    VolbaIntenzit = MakeCheckBox(this, ParallelNames::VolbaIntenzit, ParallelTexts::PowerFormBox);

    Button1 = MakeButton(this, QStringLiteral("Button1"), ParallelTexts::BackButton);
    Button2 = MakeButton(this, QStringLiteral("Button2"), ParallelTexts::LayOutButton);
    Button3 = MakeButton(this, QStringLiteral("Button3"), ParallelTexts::ComputeButton);
    Button4 = MakeButton(this, QStringLiteral("Button4"), ParallelTexts::ClearButton);

    tabulka = new StringGrid(this, ParallelNames::tabulka, 4, 10, 1, true);
    Tab2 = new StringGrid(this, ParallelNames::Tab2, 5, 5, 1, true);
    Rn = new StringGrid(this, ParallelNames::Rn, 3, 2, 0, false);
    LimRn = new StringGrid(this, ParallelNames::LimRn, 4, 2, 0, false);
    MTab = new StringGrid(this, ParallelNames::MTab, 4, 10, 1, true);
    MSTab = new StringGrid(this, ParallelNames::MSTab, 5, 2, 0, false);
    FunkceRizika = new StringGrid(this, ParallelNames::FunkceRizika, 2, 2, 0, false);

    Label4 = MakeLabel(this, ParallelNames::Label4, ParallelTexts::ReliabilityHeading);
    Label5 = MakeLabel(this, ParallelNames::Label5, ParallelTexts::LimitHeading);
    Label15 = MakeLabel(this, ParallelNames::Label15, ParallelTexts::ElementTimesHeading);
    Label17 = MakeLabel(this, ParallelNames::Label17, ParallelTexts::SystemTimesHeading);
    Label19 = MakeLabel(this, ParallelNames::Label19, ParallelTexts::RiskHeading);
    Label18 = MakeLabel(this, ParallelNames::Label18, ParallelTexts::CriticalTimeHeading);

    // A new window shows only its inputs, headings and buttons. Qt keeps a widget hidden
    // explicitly out of sight when its parent is shown, so these stay away until something shows
    // them. A new result control needs adding here together with its heading. The list type is
    // spelled out because the pointers have different classes.
    for (QWidget* hidden : std::initializer_list<QWidget*>{tabulka, Tab2, Rn, LimRn, MTab, MSTab, FunkceRizika, Label4,
                                                          Label5, Label15, Label17, Label19, Label18, KritCas})
        hidden->hide();
}

void TForm3::arrange()
{
    // These captions have no member pointer and can be reached only through their object name.
    const auto label = [this](const char* name, const QString& caption) {
        return MakeLabel(this, QString::fromLatin1(name), caption);
    };
    WindowParts parts;
    parts.title = StaticText2;
    parts.parametersHeading = StaticText1;
    // Label4 and Label5 are absent from the numbering because createControls already uses those
    // names for result headings; a new caption needs a name not yet taken.
    parts.fields = {
        {label("Label1", ParallelTexts::ElementCount), PocetPrvku},
        {label("Label2", ParallelTexts::KindsLabel), PocetDruhu},
        {label("Label3", ParallelTexts::StatesLabel), u},
        {label("Label6", ParallelTexts::TimeLabel), cas},
        {label("Label7", ParallelTexts::CriticalLabel), KritStav},
        {label("Label8", ParallelTexts::RiskLabel), PovoleneRiziko},
        {label("Label9", ParallelTexts::OperationTimeLabel), DobaProvozu},
    };
    parts.checkBoxes = {VolbaIntenzit};
    // Both intensity tables share one group and one pair of buttons, since the check box decides
    // which of them is laid out.
    parts.tableGroups = {{{Button2, Button4}, {tabulka, Tab2}}};
    parts.plotHeading = StaticText3;
    parts.plotFields = {{label("Label10", ParallelTexts::RangeLabel), CasKresli},
                        {label("Label11", ParallelTexts::PlotStateLabel), StavKresli}};
    parts.compute = Button3;
    // Each result is paired with its own heading, and both halves start hidden. The critical time
    // is a single edit field, the others are grids.
    parts.results = {{Label4, Rn},     {Label5, LimRn},         {Label15, MTab},
                     {Label17, MSTab}, {Label19, FunkceRizika}, {Label18, KritCas}};
    parts.back = Button1;
    // The notes view is also stored in the member, because the constructor needs it after this
    // method ends.
    parts.notes = Notes = new ModelNotesView(this, ParallelDescription());
    // Comes last, once every part has been filled in.
    BuildSystemWindow(this, parts);
}

void TForm3::connectButtons()
{
    // The lambdas drop the checked flag that clicked sends, as the handlers take no arguments.
    // Passing this as context ends the connections with the window. Call this method once only,
    // since a second call would run each handler twice per click.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}
