#include "parallel/TForm3.h"

#include "toolkit/FormBuilder.h"
#include "toolkit/StringGrid.h"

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
    setWindowTitle(QStringLiteral("Paralelní systém"));
    createControls();
    arrangeGroups();
    connectButtons();
    // The Tab key walks the window as it reads: the inputs, the tables, the plot inputs, the results.
    SetTabOrder({PocetPrvku, PocetDruhu, u, cas, KritStav, PovoleneRiziko, DobaProvozu, VolbaIntenzit, Button2,
                 Button4, tabulka, Tab2, CasKresli, StavKresli, Button3, Rn, LimRn, MTab, MSTab, FunkceRizika,
                 KritCas, Button1});
    CentreOnScreen(this);
}

void TForm3::createControls()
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
    group->addWidget(MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Rozsah časové osy")), 1, 0);
    group->addWidget(CasKresli, 1, 1);
    group->addWidget(MakeLabel(this, QStringLiteral("Label11"), QStringLiteral("Stav systému ")), 1, 2);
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

void TForm3::Button1Click() { hide(); }
