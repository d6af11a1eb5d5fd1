/*
 * Builds the series-parallel window and connects its buttons; the computing is done elsewhere, by
 * the handlers and steps. The constructor makes the controls first, then hands them in groups to
 * the shared window builder, and then connects the clicks. The order matters: the layout uses the
 * pointers that buildControls sets, and it creates the notes view that the constructor's last line
 * uses. Result grids and their captions start hidden and are shown by the steps that fill them.
 */
#include "series_parallel/TForm4.h"

#include "series_parallel/SeriesParallelTexts.h"
#include "series_parallel/SeriesParallelDescription.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/ModelNotesView.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"
#include "toolkit/WindowFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Null until start-up assigns the window, so code that goes through this pointer must run after
// that.
TForm4* Form4 = nullptr;

namespace Names = SeriesParallelNames;
namespace Texts = SeriesParallelTexts;

namespace {

// A grid of the window: none has fixed columns, row 0 is the header; all start hidden.
StringGrid* grid(QWidget* parent, const QString& name, int columns, int rows, bool editable)
{
    auto* table = new StringGrid(parent, name, columns, rows, 0, editable);
    table->hide();
    return table;
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(Texts::Title);
    buildControls();
    layOutControls();
    connectButtons();
    AddSystemFileMenu(this, SeriesParallelDescription());
    // Must stay after layOutControls, which sets Notes; before that the pointer is null.
    Notes->follow(Button5);
}

void TForm4::buildControls()
{
    PocetRad = MakeEdit(this, Names::PocetRad);
    PocetPrvkuVRade = MakeEdit(this, Names::PocetPrvkuVRade);
    u = MakeEdit(this, Names::u);
    cas = MakeEdit(this, Names::cas);
    KritStav = MakeEdit(this, Names::KritStav);
    PovoleneRiziko = MakeEdit(this, Names::PovoleneRiziko);
    DobaProvozu = MakeEdit(this, Names::DobaProvozu);
    PocetDruhuRad = MakeEdit(this, Names::PocetDruhuRad);
    MalaSerie = MakeCheckBox(this, Names::MalaSerie, Texts::SmallSeriesBox);
    VelkaSerie = MakeCheckBox(this, Names::VelkaSerie, Texts::LargeSeriesBox);
    VolbaIntenzit = MakeCheckBox(this, Names::VolbaIntenzit, Texts::PowerFormBox);
    Button2 = MakeButton(this, QStringLiteral("Button2"), Texts::RowKindsButton);
    // Column 1 takes the number of rows of each kind and column 2 its number of element kinds;
    // SpocitejQ and SpocitejP read them from there, starting at row 1.
    tabulkaRady = grid(this, Names::tabulkaRady, 3, 2, true);
    Button3 = MakeButton(this, QStringLiteral("Button3"), Texts::IntensitiesButton);
    Button4 = MakeButton(this, QStringLiteral("Button4"), Texts::ClearButton);
    // VolbaIntenzit decides which of the two grids VytvorIntenzity reads: here a and b from
    // columns 1 and 2, in Tab2Intenzity the intensity of state s from column s.
    TabIntenzity = grid(this, Names::TabIntenzity, 4, 2, true);
    Tab2Intenzity = grid(this, Names::Tab2Intenzity, 3, 2, true);
    CasKresli = MakeEdit(this, Names::CasKresli);
    StavKresli = MakeEdit(this, Names::StavKresli);
    Button5 = MakeButton(this, QStringLiteral("Button5"), Texts::ComputeButton);
    Button1 = MakeButton(this, QStringLiteral("Button1"), Texts::BackButton);

    Label4 = MakeLabel(this, Names::Label4, Texts::ReliabilityHeading);
    Rn = grid(this, Names::Rn, 3, 2, false);
    Label5 = MakeLabel(this, Names::Label5, Texts::LimitHeading);
    // One column more than Rn: column 3 takes the normalised time T that belongs to the limit
    // function.
    LimRn = grid(this, Names::LimRn, 4, 2, false);
    Label15 = MakeLabel(this, Names::Label15, Texts::ElementTimesHeading);
    MTab = grid(this, Names::MTab, 2, 2, true);
    Label17 = MakeLabel(this, Names::Label17, Texts::SystemTimesHeading);
    MSTab = grid(this, Names::MSTab, 2, 2, false);
    Label19 = MakeLabel(this, Names::Label19, Texts::RiskHeading);
    FunkceRizika = grid(this, Names::FunkceRizika, 2, 2, false);
    Label18 = MakeLabel(this, Names::Label18, Texts::CriticalTimeHeading);
    KritCas = MakeEdit(this, Names::KritCas);
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The grids are missing from it because grid() has already hidden them.
    for (QWidget* hidden : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5),
                            static_cast<QWidget*>(Label15), static_cast<QWidget*>(Label17),
                            static_cast<QWidget*>(Label18), static_cast<QWidget*>(Label19),
                            static_cast<QWidget*>(KritCas)})
        hidden->hide();
}

void TForm4::layOutControls()
{
    // Captions made here have no member pointer. Their names must stay distinct from those of the
    // result labels that buildControls makes, such as Label4 and Label15.
    const auto label = [this](const char* name, const QString& caption) {
        return MakeLabel(this, QString::fromLatin1(name), caption);
    };
    WindowParts parts;
    parts.title = label("Label1", Texts::Title);
    parts.parametersHeading = label("Label2", Texts::ParametersHeading);
    parts.fields = {
        {label("Label3", Texts::RowsLabel), PocetRad},          {label("Label6", Texts::ElementsLabel), PocetPrvkuVRade},
        {label("Label7", Texts::StatesLabel), u},               {label("Label8", Texts::TimeLabel), cas},
        {label("Label9", Texts::CriticalLabel), KritStav},      {label("Label10", Texts::RiskLabel), PovoleneRiziko},
        {label("Label11", Texts::OperationTimeLabel), DobaProvozu}, {label("Label12", Texts::KindsLabel), PocetDruhuRad},
    };
    parts.checkBoxes = {MalaSerie, VelkaSerie, VolbaIntenzit};
    // Each group pairs its buttons with its tables. The two intensity grids share a group because
    // they are alternative forms of the same input.
    parts.tableGroups = {{{Button2}, {tabulkaRady}}, {{Button3, Button4}, {TabIntenzity, Tab2Intenzity}}};
    parts.plotHeading = label("Label13", Texts::PlotHeading);
    parts.plotFields = {{label("Label14", Texts::RangeLabel), CasKresli},
                        {label("Label16", Texts::PlotStateLabel), StavKresli}};
    parts.compute = Button5;
    parts.results = {{Label4, Rn},     {Label5, LimRn},         {Label15, MTab},
                     {Label17, MSTab}, {Label19, FunkceRizika}, {Label18, KritCas}};
    parts.back = Button1;
    // The notes view is made here rather than in buildControls, and is kept in both the parts and
    // the member.
    parts.notes = Notes = new ModelNotesView(this, SeriesParallelDescription());
    // The builder receives the parts as they stand now, so every field has to be filled before
    // this call.
    BuildSystemWindow(this, parts);
}

void TForm4::connectButtons()
{
    // With the window as context object, Qt drops the connection when the window is destroyed. The
    // click methods guard themselves, so the lambdas need no handling of their own.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}
