/*
 * Builds the main window, in which four buttons, each above its diagram, open the windows of the
 * four structures. The buttons reach those windows through global pointers, so they must have been
 * created before a click or a close is handled. Every way of ending goes through closeEvent, which
 * asks each system window in turn and ends the event loop only when all agree.
 */
#include "app/TForm1.h"

#include "toolkit/FormBuilder.h"
#include "toolkit/LanguageMenu.h"
#include "toolkit/SystemChanges.h"
#include "toolkit/WindowFrame.h"
#include "app/StructureDiagram.h"
#include "parallel/ParallelTexts.h"
#include "parallel/TForm3.h"
#include "parallel_series/ParallelSeriesTexts.h"
#include "parallel_series/TForm5.h"
#include "series/SeriesTexts.h"
#include "series/TForm2.h"
#include "series_parallel/SeriesParallelTexts.h"
#include "series_parallel/TForm4.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

// Null until start-up creates the window, and null again once the windows are released.
TForm1* Form1 = nullptr;

namespace {

// The flat, captionless bars that divide the window into quadrants.
QPushButton* divider(QWidget* parent, const QString& name, bool vertical)
{
    auto* bar = new QPushButton(parent);
    bar->setObjectName(name);
    // Flat, disabled and without focus, so the button acts as a plain bar that neither clicks nor
    // the Tab key reach.
    bar->setFlat(true);
    bar->setEnabled(false);
    bar->setFocusPolicy(Qt::NoFocus);
    if (vertical) {
        bar->setFixedWidth(6);
        bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        bar->setFixedHeight(6);
        bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    bar->setStyleSheet(QStringLiteral("background-color: #8a8a8a; border: none;"));
    return bar;
}

QWidget* quadrant(QWidget* parent, QPushButton* button, StructureDiagram* diagram)
{
    // Adding the button and the diagram to this layout makes the cell their parent, although both
    // were created as children of the form.
    auto* cell = new QWidget(parent);
    auto* layout = new QVBoxLayout(cell);
    layout->addWidget(button);
    // The stretch gives spare height to the diagram while the button keeps its own.
    layout->addWidget(diagram, 1);
    return cell;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmora 1.0"));

    StaticText1 = MakeLabel(this, QStringLiteral("StaticText1"), QStringLiteral("Velmora 1.0"));
    QFont titleFont = StaticText1->font();
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    StaticText1->setFont(titleFont);
    StaticText1->setAlignment(Qt::AlignCenter);

    Button1 = MakeButton(this, QStringLiteral("Button1"), SeriesTexts::Title);
    Button2 = MakeButton(this, QStringLiteral("Button2"), ParallelTexts::Title);
    Button3 = MakeButton(this, QStringLiteral("Button3"), SeriesParallelTexts::Title);
    Button4 = MakeButton(this, QStringLiteral("Button4"), ParallelSeriesTexts::Title);
    Button5 = MakeButton(this, QStringLiteral("Button5"), QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Konec")));
    using Structure = StructureDiagram::Structure;
    Seriovy = new StructureDiagram(this, QStringLiteral("Seriovy"), Structure::Series);
    Image2 = new StructureDiagram(this, QStringLiteral("Image2"), Structure::Parallel);
    // The numbers do not pair up: Image4 goes with Button3 and Image3 with Button4.
    Image4 = new StructureDiagram(this, QStringLiteral("Image4"), Structure::SeriesParallel);
    Image3 = new StructureDiagram(this, QStringLiteral("Image3"), Structure::ParallelSeries);

    auto* grid = new QGridLayout();
    grid->addWidget(quadrant(this, Button1, Seriovy), 0, 0);
    // The vertical bar spans all three rows of column 1 and the horizontal one all three columns
    // of row 1, which leaves the four corner cells to the structures.
    grid->addWidget(divider(this, QStringLiteral("Button6"), true), 0, 1, 3, 1);
    grid->addWidget(quadrant(this, Button2, Image2), 0, 2);
    grid->addWidget(divider(this, QStringLiteral("Button7"), false), 1, 0, 1, 3);
    grid->addWidget(quadrant(this, Button3, Image4), 2, 0);
    grid->addWidget(quadrant(this, Button4, Image3), 2, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StaticText1);
    layout->addLayout(grid, 1);
    layout->addWidget(Button5, 0, Qt::AlignHCenter);
    // The language is chosen here too, before any system window is open.
    auto* bar = new QMenuBar(this);
    AddLanguageMenu(bar);
    // As the layout's menu bar it sits above the title and its height is taken into account by the
    // layout.
    layout->setMenuBar(bar);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    Button1->setFocus();  // so the keyboard opens the first structure at once
    FitToScreen(this, Opening::Centred);
}

// Shows the window made at start-up and creates none, so repeated clicks reach the same one. The
// next three handlers do likewise.
void TForm1::Button1Click() { Form2->show(); }

void TForm1::Button2Click() { Form3->show(); }

void TForm1::Button3Click() { Form4->show(); }

void TForm1::Button4Click() { Form5->show(); }

// Goes through close so that "Konec" asks the same questions as the window frame's own button.
void TForm1::Button5Click() { close(); }

// Ending the program loses what the system windows hold: each with changes asks first, and a
// cancel keeps the program running.
void TForm1::closeEvent(QCloseEvent* event)
{
    // Asked in this order; the first cancel ends the loop, so later windows are not asked. The
    // chart window, Form6, is not in the list.
    for (QWidget* window : std::initializer_list<QWidget*>{Form2, Form3, Form4, Form5})
        if (!MayLoseSystem(window)) {
            // An ignored close event leaves the window open.
            event->ignore();
            return;
        }
    event->accept();
    QApplication::closeAllWindows();
    // Quitting with the last window is switched off in createForms, so closing the windows would
    // not end the event loop; this does.
    QApplication::quit();
}
