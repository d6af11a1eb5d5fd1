/*
 * Builds the series window: creates the controls, hides the ones that have nothing to show yet,
 * hands them all to the shared window layout and connects the four buttons to their handlers. No
 * computation happens here; a click goes through a handler to the series engine, which finds the
 * controls by their names. The constructor's order matters, because the layout step reads the
 * pointers that the two creation steps set.
 */
#include "series/TForm2.h"

#include "series/SeriesTexts.h"
#include "series/SeriesDescription.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/ModelNotesView.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"
#include "toolkit/WindowFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(SeriesTexts::Title);
    // Both creation steps must come before arrange(), which copies the control pointers into the
    // layout's parts; the pointers have no initial value until then.
    createInputs();
    createResults();
    arrange();
    // Passing this as the context object makes Qt drop the connection when the window is
    // destroyed, so the captured pointer is not used after that.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    AddSystemFileMenu(this, SeriesDescription());
    // Has to follow arrange(), since Notes is null until the notes view is created there.
    Notes->follow(Button3);
}

void TForm2::createInputs()
{
    StaticText1 = MakeLabel(this, QStringLiteral("StaticText1"), SeriesTexts::Title);
    Label1 = MakeLabel(this, QStringLiteral("Label1"), SeriesTexts::ParametersHeading);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), SeriesTexts::ElementCount);
    Label3 = MakeLabel(this, QStringLiteral("Label3"), SeriesTexts::KindsLabel);
    Label4 = MakeLabel(this, QStringLiteral("Label4"), SeriesTexts::StatesLabel);
    Label5 = MakeLabel(this, QStringLiteral("Label5"), SeriesTexts::TimeLabel);
    Label6 = MakeLabel(this, QStringLiteral("Label6"), SeriesTexts::CriticalLabel);
    Label7 = MakeLabel(this, QStringLiteral("Label7"), SeriesTexts::RiskLabel);
    // The names of the fields, the check box and the grids come from SeriesNames, the same
    // constants the engine uses to address them. A name changed only here would cut the control
    // off from the engine.
    PocetPrvku = MakeEdit(this, SeriesNames::PocetPrvku);
    PocetDruhu = MakeEdit(this, SeriesNames::PocetDruhu);
    u = MakeEdit(this, SeriesNames::u);
    cas = MakeEdit(this, SeriesNames::cas);
    KritStav = MakeEdit(this, SeriesNames::KritStav);
    PovoleneRiziko = MakeEdit(this, SeriesNames::PovoleneRiziko);
    VolbaIntenzit = MakeCheckBox(this, SeriesNames::VolbaIntenzit, SeriesTexts::PowerFormBox);
    Button2 = MakeButton(this, QStringLiteral("Button2"), SeriesTexts::LayOutButton);
    Button4 = MakeButton(this, QStringLiteral("Button4"), SeriesTexts::ClearButton);
    // Both intensity tables exist from the start but are hidden at the end of createResults().
    // They serve the two ways of entering intensities: count, a and b per kind here, one intensity
    // per transition in Tab2.
    tabulka = new StringGrid(this, SeriesNames::tabulka, 4, 10, 1, true);
    Tab2 = new StringGrid(this, SeriesNames::Tab2, 5, 5, 1, true);

    Label8 = MakeLabel(this, QStringLiteral("Label8"), SeriesTexts::PlotHeading);
    Label9 = MakeLabel(this, QStringLiteral("Label9"), SeriesTexts::RangeLabel);
    Label10 = MakeLabel(this, QStringLiteral("Label10"), SeriesTexts::PlotStateLabel);
    CasKresli = MakeEdit(this, SeriesNames::CasKresli);
    StavKresli = MakeEdit(this, SeriesNames::StavKresli);
    Button3 = MakeButton(this, QStringLiteral("Button3"), SeriesTexts::ComputeButton);
}

void TForm2::createResults()
{
    // Unlike the captions of the input part, these headings take their names from SeriesNames,
    // because they appear together with the results and so have to be found by name.
    Label11 = MakeLabel(this, SeriesNames::Label11, SeriesTexts::ReliabilityHeading);
    Label12 = MakeLabel(this, SeriesNames::Label12, SeriesTexts::LimitHeading);
    Label13 = MakeLabel(this, SeriesNames::Label13, SeriesTexts::ElementTimesHeading);
    Label14 = MakeLabel(this, SeriesNames::Label14, SeriesTexts::SystemTimesHeading);
    Label15 = MakeLabel(this, SeriesNames::Label15, SeriesTexts::CriticalTimeHeading);
    Label16 = MakeLabel(this, SeriesNames::Label16, SeriesTexts::RiskHeading);
    Rn = new StringGrid(this, SeriesNames::Rn, 3, 2, 0, false);
    LimRn = new StringGrid(this, SeriesNames::LimRn, 4, 2, 0, false);
    MTab = new StringGrid(this, SeriesNames::MTab, 4, 10, 1, true);
    MSTab = new StringGrid(this, SeriesNames::MSTab, 5, 2, 0, false);
    FunkceRizika = new StringGrid(this, SeriesNames::FunkceRizika, 2, 2, 0, false);
    KritCas = MakeEdit(this, SeriesNames::KritCas);
    Button1 = MakeButton(this, QStringLiteral("Button1"), SeriesTexts::BackButton);
    // The element type is spelled out because the list mixes labels, grids and an edit, from which
    // no common pointer type would be deduced. An explicitly hidden child stays hidden when its
    // window is shown, so each of these needs its own show later. Button1 is left out and remains
    // available before any computation.
    for (QWidget* hidden : std::initializer_list<QWidget*>{tabulka, Tab2, Label11, Label12, Label13, Label14, Label15,
                                                          Label16, Rn, LimRn, MTab, MSTab, FunkceRizika, KritCas})
        hidden->hide();
}

void TForm2::arrange()
{
    WindowParts parts;
    parts.title = StaticText1;
    parts.parametersHeading = Label1;
    // Each pair ties a caption to its own field, so a swapped entry would label an input wrongly
    // without any compile error.
    parts.fields = {{Label2, PocetPrvku}, {Label3, PocetDruhu}, {Label4, u},
                    {Label5, cas},        {Label6, KritStav},   {Label7, PovoleneRiziko}};
    parts.checkBoxes = {VolbaIntenzit};
    parts.tableGroups = {{{Button2, Button4}, {tabulka, Tab2}}};
    parts.plotHeading = Label8;
    parts.plotFields = {{Label9, CasKresli}, {Label10, StavKresli}};
    parts.compute = Button3;
    parts.results = {{Label11, Rn},     {Label12, LimRn},   {Label13, MTab},
                     {Label14, MSTab},  {Label15, KritCas}, {Label16, FunkceRizika}};
    parts.back = Button1;
    // The one place where Notes is set; the member and the layout part receive the same view,
    // built from the same description as the file menu.
    parts.notes = Notes = new ModelNotesView(this, SeriesDescription());
    BuildSystemWindow(this, parts);
}
