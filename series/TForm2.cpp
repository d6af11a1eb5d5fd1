#include "series/TForm2.h"

#include "series/SeriesTexts.h"
#include "series/SeriesDescription.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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
    setWindowTitle(SeriesTexts::Title);
    createInputs();
    createResults();
    arrange();
    setTabOrder();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    AddSystemFileMenu(this, SeriesDescription());
    CentreOnScreen(this);
}

void TForm2::createInputs()
{
    StaticText1 = MakeLabel(this, QStringLiteral("StaticText1"), SeriesTexts::Title);
    QFont titleFont = StaticText1->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    StaticText1->setFont(titleFont);
    StaticText1->setAlignment(Qt::AlignCenter);

    Label1 = MakeHeading(this, QStringLiteral("Label1"), SeriesTexts::ParametersHeading);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), SeriesTexts::ElementsLabel);
    Label3 = MakeLabel(this, QStringLiteral("Label3"), SeriesTexts::KindsLabel);
    Label4 = MakeLabel(this, QStringLiteral("Label4"), SeriesTexts::StatesLabel);
    Label5 = MakeLabel(this, QStringLiteral("Label5"), SeriesTexts::TimeLabel);
    Label6 = MakeLabel(this, QStringLiteral("Label6"), SeriesTexts::CriticalLabel);
    Label7 = MakeLabel(this, QStringLiteral("Label7"), SeriesTexts::RiskLabel);
    PocetPrvku = MakeEdit(this, SeriesNames::PocetPrvku);
    PocetDruhu = MakeEdit(this, SeriesNames::PocetDruhu);
    u = MakeEdit(this, SeriesNames::u);
    cas = MakeEdit(this, SeriesNames::cas);
    KritStav = MakeEdit(this, SeriesNames::KritStav);
    PovoleneRiziko = MakeEdit(this, SeriesNames::PovoleneRiziko);
    VolbaIntenzit = MakeCheckBox(this, SeriesNames::VolbaIntenzit, SeriesTexts::PowerFormBox);
    Button2 = MakeButton(this, QStringLiteral("Button2"), SeriesTexts::LayOutButton);
    Button4 = MakeButton(this, QStringLiteral("Button4"), SeriesTexts::ClearButton);
    tabulka = MakeResultGrid(this, SeriesNames::tabulka, 4, 10, 470, 200, 1, true);
    Tab2 = MakeResultGrid(this, SeriesNames::Tab2, 5, 5, 470, 200, 1, true);

    Label8 = MakeHeading(this, QStringLiteral("Label8"), SeriesTexts::PlotHeading);
    Label9 = MakeLabel(this, QStringLiteral("Label9"), SeriesTexts::RangeLabel);
    Label10 = MakeLabel(this, QStringLiteral("Label10"), SeriesTexts::PlotStateLabel);
    CasKresli = MakeEdit(this, SeriesNames::CasKresli);
    StavKresli = MakeEdit(this, SeriesNames::StavKresli);
    Button3 = MakeButton(this, QStringLiteral("Button3"), SeriesTexts::ComputeButton);
}

void TForm2::createResults()
{
    Label11 = MakeHeading(this, SeriesNames::Label11, SeriesTexts::ReliabilityHeading);
    Label12 = MakeHeading(this, SeriesNames::Label12, SeriesTexts::LimitHeading);
    Label13 = MakeHeading(this, SeriesNames::Label13, SeriesTexts::ElementTimesHeading);
    Label14 = MakeHeading(this, SeriesNames::Label14, SeriesTexts::SystemTimesHeading);
    Label15 = MakeHeading(this, SeriesNames::Label15, SeriesTexts::CriticalTimeHeading);
    Label16 = MakeHeading(this, SeriesNames::Label16, SeriesTexts::RiskHeading);
    for (QLabel* label : {Label11, Label12, Label13, Label14, Label15, Label16})
        HideInPlace(label);
    Rn = MakeResultGrid(this, SeriesNames::Rn, 3, 2, 350, 150);
    LimRn = MakeResultGrid(this, SeriesNames::LimRn, 4, 2, 460, 150);
    MTab = MakeResultGrid(this, SeriesNames::MTab, 4, 10, 460, 130, 1, true);
    // Element times are shown unrounded, fifteen digits wide.
    MTab->horizontalHeader()->setDefaultSectionSize(140);
    MSTab = MakeResultGrid(this, SeriesNames::MSTab, 5, 2, 460, 74);
    FunkceRizika = MakeResultGrid(this, SeriesNames::FunkceRizika, 2, 2, 240, 74);
    KritCas = MakeEdit(this, SeriesNames::KritCas);
    KritCas->setFixedWidth(140);
    HideInPlace(KritCas);
    Button1 = MakeButton(this, QStringLiteral("Button1"), SeriesTexts::BackButton);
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

// The Tab key walks the inputs as they are filled in, then the results.
void TForm2::setTabOrder()
{
    SetTabOrder({PocetPrvku, PocetDruhu, u, cas, KritStav, PovoleneRiziko, VolbaIntenzit, Button2, Button4, tabulka,
                 Tab2, CasKresli, StavKresli, Button3, Rn, LimRn, MTab, MSTab, KritCas, FunkceRizika, Button1});
}
