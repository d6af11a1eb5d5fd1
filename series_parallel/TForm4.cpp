#include "series_parallel/TForm4.h"

#include "series_parallel/SeriesParallelTexts.h"
#include "series_parallel/SeriesParallelDescription.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Names = SeriesParallelNames;
namespace Texts = SeriesParallelTexts;

namespace {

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

}  // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(Texts::Title);
    buildControls();
    layOutControls();
    setTabOrder();
    connectButtons();
    AddSystemFileMenu(this, SeriesParallelDescription());
    CentreOnScreen(this);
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
    tabulkaRady = grid(this, Names::tabulkaRady, 3, 2, true);
    Button3 = MakeButton(this, QStringLiteral("Button3"), Texts::IntensitiesButton);
    Button4 = MakeButton(this, QStringLiteral("Button4"), Texts::ClearButton);
    TabIntenzity = grid(this, Names::TabIntenzity, 4, 2, true);
    Tab2Intenzity = grid(this, Names::Tab2Intenzity, 3, 2, true);
    CasKresli = MakeEdit(this, Names::CasKresli);
    StavKresli = MakeEdit(this, Names::StavKresli);
    Button5 = MakeButton(this, QStringLiteral("Button5"), Texts::ComputeButton);
    Button1 = MakeButton(this, QStringLiteral("Button1"), Texts::BackButton);

    Label4 = MakeLabel(this, Names::Label4, Texts::ReliabilityHeading);
    Rn = grid(this, Names::Rn, 3, 2, false);
    Label5 = MakeLabel(this, Names::Label5, Texts::LimitHeading);
    LimRn = grid(this, Names::LimRn, 4, 2, false);
    Label15 = MakeLabel(this, Names::Label15, Texts::ElementTimesHeading);
    MTab = grid(this, Names::MTab, 2, 2, true);
    Label17 = MakeLabel(this, Names::Label17, Texts::SystemTimesHeading);
    MSTab = grid(this, Names::MSTab, 2, 2, false);
    MSTab->setMinimumHeight(60);
    Label19 = MakeLabel(this, Names::Label19, Texts::RiskHeading);
    FunkceRizika = grid(this, Names::FunkceRizika, 2, 2, false);
    FunkceRizika->setMinimumHeight(60);
    Label18 = MakeLabel(this, Names::Label18, Texts::CriticalTimeHeading);
    KritCas = MakeEdit(this, Names::KritCas);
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
        const QString& caption;
        QLineEdit* edit;
    } pairs[] = {
        {"Label3", Texts::RowsLabel, PocetRad},          {"Label6", Texts::ElementsLabel, PocetPrvkuVRade},
        {"Label7", Texts::StatesLabel, u},               {"Label8", Texts::TimeLabel, cas},
        {"Label9", Texts::CriticalLabel, KritStav},      {"Label10", Texts::RiskLabel, PovoleneRiziko},
        {"Label11", Texts::OperationLabel, DobaProvozu}, {"Label12", Texts::KindsLabel, PocetDruhuRad},
    };
    for (int p = 0; p < 8; ++p) {
        const int row = p / 2, column = (p % 2) * 2;
        fields->addWidget(MakeLabel(this, QString::fromLatin1(pairs[p].name), pairs[p].caption), row, column);
        fields->addWidget(pairs[p].edit, row, column + 1);
    }

    auto* intensityButtons = new QHBoxLayout();
    intensityButtons->addWidget(Button3);
    intensityButtons->addWidget(Button4);

    auto* plotFields = new QGridLayout();
    plotFields->addWidget(MakeLabel(this, QStringLiteral("Label14"), Texts::RangeLabel), 0, 0);
    plotFields->addWidget(CasKresli, 0, 1);
    plotFields->addWidget(MakeLabel(this, QStringLiteral("Label16"), Texts::PlotStateLabel), 1, 0);
    plotFields->addWidget(StavKresli, 1, 1);

    auto* inputs = new QVBoxLayout();
    inputs->addWidget(MakeHeading(this, QStringLiteral("Label1"), Texts::Title));
    inputs->addWidget(MakeHeading(this, QStringLiteral("Label2"), Texts::ParametersHeading));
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
    inputs->addWidget(MakeHeading(this, QStringLiteral("Label13"), Texts::PlotHeading));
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

// The Tab key walks the controls in the order they were made: the inputs as they are filled in,
// "Zpět", then the results.
void TForm4::setTabOrder()
{
    SetTabOrder({PocetRad, PocetPrvkuVRade, u, cas, KritStav, PovoleneRiziko, DobaProvozu, PocetDruhuRad, MalaSerie,
                 VelkaSerie, VolbaIntenzit, Button2, tabulkaRady, Button3, Button4, TabIntenzity, Tab2Intenzity,
                 CasKresli, StavKresli, Button5, Button1, Rn, LimRn, MTab, MSTab, FunkceRizika, KritCas});
}

void TForm4::connectButtons()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}
