// The controls of the parallel-series window and where they stand: the inputs on the left, the
// results on the right from top to bottom, "Zpět" at the bottom right.
#include "parallel_series/TForm5.h"

#include "parallel_series/ParallelSeriesTexts.h"
#include "parallel_series/ParallelSeriesDescription.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm5::TForm5(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(ParallelSeriesTexts::WindowTitle);
    createControls();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(inputLayout());
    layout->addSpacing(16);
    layout->addLayout(resultLayout(), 1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    AddSystemFileMenu(this, ParallelSeriesDescription());
    CentreOnScreen(this);
}

void TForm5::createControls()
{
    StaticText1 = MakeLabel(this, QStringLiteral("StaticText1"), ParallelSeriesTexts::Title);
    QFont titleFont = StaticText1->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    StaticText1->setFont(titleFont);
    StaticText2 = MakeLabel(this, QStringLiteral("StaticText2"), ParallelSeriesTexts::ParametersHeading);
    StaticText3 = MakeLabel(this, QStringLiteral("StaticText3"), ParallelSeriesTexts::PlotHeading);

    PocetPodsystemu = MakeEdit(this, ParallelSeriesNames::PocetPodsystemu);
    PocetPrvkuVPodsystemu = MakeEdit(this, ParallelSeriesNames::PocetPrvkuVPodsystemu);
    u = MakeEdit(this, ParallelSeriesNames::u);
    cas = MakeEdit(this, ParallelSeriesNames::cas);
    KritStav = MakeEdit(this, ParallelSeriesNames::KritStav);
    PovoleneRiziko = MakeEdit(this, ParallelSeriesNames::PovoleneRiziko);
    DobaProvozu = MakeEdit(this, ParallelSeriesNames::DobaProvozu);
    PocetDruhuPodsystemu = MakeEdit(this, ParallelSeriesNames::PocetDruhuPodsystemu);
    MalaSerie = MakeCheckBox(this, ParallelSeriesNames::MalaSerie, ParallelSeriesTexts::SmallCaseBox);
    VelkaSerie = MakeCheckBox(this, ParallelSeriesNames::VelkaSerie, ParallelSeriesTexts::LargeCaseBox);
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

    for (QWidget* hidden : std::initializer_list<QWidget*>{tabulkaRady, TabIntenzity, Tab2Intenzity, Label4, Rn, Label5,
                                                           LimRn, Label15, MTab, Label17, MSTab, Label19, FunkceRizika,
                                                           Label18, KritCas})
        hidden->hide();
}

namespace {

// A caption with its field, side by side in two cells of a grid row.
void addField(QGridLayout* grid, int row, int column, QLabel* caption, QLineEdit* field)
{
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1);
}

}  // namespace

QLayout* TForm5::inputLayout()
{
    auto* column = new QVBoxLayout();
    column->addWidget(StaticText1, 0, Qt::AlignHCenter);
    column->addWidget(StaticText2);

    auto* fields = new QGridLayout();
    addField(fields, 0, 0, MakeLabel(this, QStringLiteral("Label1"), ParallelSeriesTexts::SubsystemsLabel), PocetPodsystemu);
    addField(fields, 0, 2, MakeLabel(this, QStringLiteral("Label2"), ParallelSeriesTexts::ElementsLabel),
             PocetPrvkuVPodsystemu);
    addField(fields, 1, 0, MakeLabel(this, QStringLiteral("Label3"), ParallelSeriesTexts::StatesLabel), u);
    addField(fields, 1, 2, MakeLabel(this, QStringLiteral("Label6"), ParallelSeriesTexts::TimeLabel), cas);
    addField(fields, 2, 0, MakeLabel(this, QStringLiteral("Label7"), ParallelSeriesTexts::CriticalLabel), KritStav);
    addField(fields, 2, 2, MakeLabel(this, QStringLiteral("Label8"), ParallelSeriesTexts::RiskLabel), PovoleneRiziko);
    addField(fields, 3, 0, MakeLabel(this, QStringLiteral("Label9"), ParallelSeriesTexts::OperationTimeLabel), DobaProvozu);
    addField(fields, 3, 2, MakeLabel(this, QStringLiteral("Label10"), ParallelSeriesTexts::KindsLabel),
             PocetDruhuPodsystemu);
    column->addLayout(fields);

    column->addWidget(MalaSerie);
    column->addWidget(VelkaSerie);
    column->addWidget(VolbaIntenzit);
    column->addWidget(Button2, 0, Qt::AlignLeft);
    column->addWidget(tabulkaRady);
    auto* intensityButtons = new QHBoxLayout();
    intensityButtons->addWidget(Button3);
    intensityButtons->addWidget(Button4);
    intensityButtons->addStretch();
    column->addLayout(intensityButtons);
    // The two intensity tables share one place: only one of them is shown at a time.
    column->addWidget(TabIntenzity);
    column->addWidget(Tab2Intenzity);
    column->addStretch();

    column->addWidget(StaticText3);
    auto* plot = new QGridLayout();
    addField(plot, 0, 0, MakeLabel(this, QStringLiteral("Label11"), ParallelSeriesTexts::RangeLabel), CasKresli);
    addField(plot, 0, 2, MakeLabel(this, QStringLiteral("Label12"), ParallelSeriesTexts::PlotStateLabel), StavKresli);
    column->addLayout(plot);
    column->addWidget(Button5, 0, Qt::AlignLeft);
    return column;
}

QLayout* TForm5::resultLayout()
{
    auto* column = new QVBoxLayout();
    for (QWidget* result : std::initializer_list<QWidget*>{Label4, Rn, Label5, LimRn, Label15, MTab, Label17, MSTab,
                                                           Label19, FunkceRizika, Label18, KritCas})
        column->addWidget(result);
    column->addStretch();
    column->addWidget(Button1, 0, Qt::AlignRight);
    return column;
}
