#include "parallel/TForm3.h"

#include "parallel/ParallelTexts.h"
#include "parallel/ParallelDescription.h"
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
    setWindowTitle(ParallelTexts::Title);
    createControls();
    arrangeGroups();
    connectButtons();
    // The Tab key walks the window as it reads: the inputs, the tables, the plot inputs, the results.
    SetTabOrder({PocetPrvku, PocetDruhu, u, cas, KritStav, PovoleneRiziko, DobaProvozu, VolbaIntenzit, Button2,
                 Button4, tabulka, Tab2, CasKresli, StavKresli, Button3, Rn, LimRn, MTab, MSTab, FunkceRizika,
                 KritCas, Button1});
    AddSystemFileMenu(this, ParallelDescription());
    CentreOnScreen(this);
}

void TForm3::createControls()
{
    StaticText2 = heading(this, QStringLiteral("StaticText2"), ParallelTexts::Title, 16);
    StaticText1 = heading(this, QStringLiteral("StaticText1"), ParallelTexts::ParametersHeading, 11);
    StaticText3 = heading(this, QStringLiteral("StaticText3"), ParallelTexts::PlotHeading, 11);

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

    for (QWidget* hidden : std::initializer_list<QWidget*>{tabulka, Tab2, Rn, LimRn, MTab, MSTab, FunkceRizika, Label4,
                                                          Label5, Label15, Label17, Label19, Label18, KritCas})
        hidden->hide();
}

// The system's parameters two labelled fields a line, the layout buttons, the two intensity
// tables in one place (at most one of them is shown) and "Počítej".
QLayout* TForm3::inputGroup()
{
    auto* group = new QGridLayout();
    group->addWidget(StaticText1, 0, 0, 1, 4);
    const struct {
        QLineEdit* field;
        const char* labelName;
        QString caption;
    } fields[] = {
        {PocetPrvku, "Label1", ParallelTexts::ElementsLabel},
        {PocetDruhu, "Label2", ParallelTexts::KindsLabel},
        {u, "Label3", ParallelTexts::StatesLabel},
        {cas, "Label6", ParallelTexts::TimeLabel},
        {KritStav, "Label7", ParallelTexts::CriticalLabel},
        {PovoleneRiziko, "Label8", ParallelTexts::RiskLabel},
        {DobaProvozu, "Label9", ParallelTexts::OperationTimeLabel},
    };
    int index = 0;
    for (const auto& entry : fields) {
        const int row = 1 + index / 2, column = 2 * (index % 2);
        group->addWidget(MakeLabel(this, QString::fromLatin1(entry.labelName), entry.caption), row, column);
        group->addWidget(entry.field, row, column + 1);
        entry.field->setMinimumWidth(110);
        ++index;
    }
    group->setColumnStretch(1, 1);
    group->setColumnStretch(3, 1);
    group->addWidget(VolbaIntenzit, 5, 0, 1, 4);
    group->addWidget(Button2, 6, 0, 1, 2);
    group->addWidget(Button4, 6, 2, 1, 2);
    group->addWidget(tabulka, 7, 0, 1, 4);
    group->addWidget(Tab2, 7, 0, 1, 4);
    group->addWidget(Button3, 8, 0, 1, 4);
    tabulka->setMinimumSize(460, 220);
    Tab2->setMinimumSize(460, 220);
    return group;
}

QLayout* TForm3::plotGroup()
{
    auto* group = new QGridLayout();
    group->addWidget(StaticText3, 0, 0, 1, 4);
    group->addWidget(MakeLabel(this, QStringLiteral("Label10"), ParallelTexts::RangeLabel), 1, 0);
    group->addWidget(CasKresli, 1, 1);
    group->addWidget(MakeLabel(this, QStringLiteral("Label11"), ParallelTexts::PlotStateLabel), 1, 2);
    group->addWidget(StavKresli, 1, 3);
    return group;
}

// Each result grid under its caption, the critical time at the bottom and "Zpět" below it.
QLayout* TForm3::resultGroup()
{
    auto* group = new QVBoxLayout();
    const struct {
        QLabel* caption;
        StringGrid* grid;
        int height;
    } grids[] = {
        {Label4, Rn, 150}, {Label5, LimRn, 150}, {Label15, MTab, 150}, {Label17, MSTab, 80}, {Label19, FunkceRizika, 80},
    };
    for (const auto& entry : grids) {
        group->addWidget(entry.caption);
        group->addWidget(entry.grid);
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
    group->addLayout(critical);
    group->addStretch(1);
    group->addWidget(Button1, 0, Qt::AlignRight);
    return group;
}

void TForm3::arrangeGroups()
{
    auto* left = new QVBoxLayout();
    left->addLayout(inputGroup());
    left->addSpacing(16);
    left->addLayout(plotGroup());
    left->addStretch(1);

    auto* window = new QGridLayout(this);
    window->addWidget(StaticText2, 0, 0, 1, 2, Qt::AlignHCenter);
    window->addLayout(left, 1, 0);
    window->addLayout(resultGroup(), 1, 1);
}

void TForm3::connectButtons()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}
