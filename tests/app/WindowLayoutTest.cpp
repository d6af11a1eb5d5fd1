// The four system windows on screen: they fit the smallest screen we support, and after each
// worked example every table shows its texts whole and its rows, up to a dozen, without scrolling.
#include "numbers/NumberRules.h"
#include "support/WindowMessages.h"
#include "parallel/TForm3.h"
#include "parallel_series/TForm5.h"
#include "series/TForm2.h"
#include "series_parallel/TForm4.h"
#include "support/QtPrinters.h"
#include "support/WindowDriver.h"
#include "toolkit/StringGrid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

std::string Text(const QSize& size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }
std::string Text(const QRect& rect) { return Text(rect.size()) + "+" + std::to_string(rect.x()) + "+" + std::to_string(rect.y()); }

// The free area of a 1366×768 screen under a desktop panel, less a window manager's title bar.
const QSize kSmallestScreen(1366, 768 - 40 - 30);

// One step of a worked example: fields typed, boxes ticked, cells typed, then a button pressed.
struct Step {
    QList<std::pair<QString, QString>> fields;
    QStringList ticks;
    QString grid;
    QList<QStringList> rows;
    QString button;
};

struct WindowCase {
    const char* name;
    std::function<QWidget*()> create;
    QList<Step> example;
};

const QList<WindowCase>& Cases()
{
    static const QList<WindowCase> cases = {
        {"Series",
         [] { return new TForm2(); },
         {{{{"PocetPrvku", "10"}, {"PocetDruhu", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
            {"PovoleneRiziko", "0,1"}, {"CasKresli", "1"}, {"StavKresli", "1"}}, {}, {}, {}, "Button2"},
          {{}, {}, "Tab2", {{"0,1", "0,2", "6"}, {"0,05", "0,3", "4"}}, "Button3"}}},
        {"Parallel",
         [] { return new TForm3(); },
         {{{{"PocetPrvku", "3"}, {"PocetDruhu", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
            {"PovoleneRiziko", "0,01"}, {"DobaProvozu", "10"}, {"CasKresli", "5"}, {"StavKresli", "1"}}, {}, {}, {},
           "Button2"},
          {{}, {}, "Tab2", {{"0,1", "0,2", "2"}, {"0,05", "0,3", "1"}}, "Button3"}}},
        {"SeriesParallel",
         [] { return new TForm4(); },
         {{{{"PocetRad", "3"}, {"PocetPrvkuVRade", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
            {"PovoleneRiziko", "0,1"}, {"DobaProvozu", "10"}, {"PocetDruhuRad", "1"}, {"CasKresli", "1"},
            {"StavKresli", "1"}}, {"MalaSerie"}, {}, {}, "Button2"},
          {{}, {}, "tabulkaRady", {{"3", "1"}}, "Button3"},
          {{}, {}, "Tab2Intenzity", {{"0,3", "0,4", "2"}}, "Button5"}}},
        {"ParallelSeries",
         [] { return new TForm5(); },
         {{{{"PocetPodsystemu", "2"}, {"PocetPrvkuVPodsystemu", "3"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
            {"PovoleneRiziko", "0,1"}, {"DobaProvozu", "10"}, {"PocetDruhuPodsystemu", "1"}, {"CasKresli", "1"},
            {"StavKresli", "1"}}, {"MalaSerie"}, {}, {}, "Button2"},
          {{}, {}, "tabulkaRady", {{"2", "1"}}, "Button3"},
          {{}, {}, "Tab2Intenzity", {{"0,1", "0,2", "3"}}, "Button5"}}},
    };
    return cases;
}

// A press sets off work of its own: the grids fit their columns, then the window its size, then
// the layout the new size needs.
void Settle()
{
    for (int round = 0; round < 4; ++round)
        QApplication::processEvents();
}

class WindowLayoutTest : public testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char(','));
        WindowDriver::EnsureChartWindow();
        window.reset(GetParam().create());
        driver = std::make_unique<WindowDriver>(window.get());
    }

    void runExample()
    {
        for (const Step& step : GetParam().example) {
            for (const auto& [field, text] : step.fields)
                driver->type(field, text);
            for (const QString& box : step.ticks)
                driver->tick(box);
            if (!step.grid.isEmpty())
                driver->typeRows(step.grid, step.rows);
            ASSERT_EQ(driver->press(step.button), QStringList()) << qPrintable(step.button);
        }
        Settle();
    }

    QList<StringGrid*> visibleGrids() const
    {
        QList<StringGrid*> grids;
        for (StringGrid* grid : window->findChildren<StringGrid*>())
            if (grid->isVisible())
                grids << grid;
        return grids;
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<WindowDriver> driver;
};

TEST_P(WindowLayoutTest, CanBeMadeSmallerThanTheSmallestScreen)
{
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(smallest.width(), kSmallestScreen.width()) << Text(smallest);
    EXPECT_LE(smallest.height(), kSmallestScreen.height()) << Text(smallest);
    runExample();
    const QSize afterExample = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(afterExample.width(), kSmallestScreen.width()) << Text(afterExample);
    EXPECT_LE(afterExample.height(), kSmallestScreen.height()) << Text(afterExample);
}

TEST_P(WindowLayoutTest, OpensCentredWithinTheScreen)
{
    const QRect free = window->screen()->availableGeometry();
    window->show();
    Settle();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(free.contains(frame)) << Text(frame) << " on " << Text(free);
    EXPECT_LE(std::abs(frame.center().x() - free.center().x()), 2) << Text(frame) << " on " << Text(free);
    // The content scrolls inside the window rather than pushing it past the screen.
    runExample();
    EXPECT_TRUE(free.contains(window->frameGeometry())) << Text(window->frameGeometry()) << " on " << Text(free);
}

// Every column of every table the example leaves on screen is as wide as its widest text, up to
// the cap, measured with the table's own font in fractions of a pixel, as the cell's painter cuts
// a text that is wider by a fraction; texts past the cap show in a tooltip instead.
TEST_P(WindowLayoutTest, EveryColumnHoldsItsWidestText)
{
    window->show();
    runExample();
    QList<StringGrid*> grids = visibleGrids();
    ASSERT_GE(grids.size(), 6);
    for (StringGrid* grid : grids) {
        const QFontMetricsF metrics(grid->font());
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
        for (int column = 0; column < grid->colCount(); ++column) {
            int widest = 0;
            for (int row = 0; row < grid->rowCount(); ++row)
                widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(grid->cell(column, row)))) + margins);
            EXPECT_GE(grid->columnWidth(column), std::min(widest, grid->widestColumn()))
                << qPrintable(grid->objectName()) << " column " << column;
        }
    }
}

// A window smaller than its content keeps every table at the height of its rows, up to a dozen,
// and scrolls its content instead.
TEST_P(WindowLayoutTest, ASmallWindowScrollsRatherThanSqueezingItsTables)
{
    window->show();
    runExample();
    window->resize(640, 360);
    Settle();
    auto* area = window->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    for (StringGrid* grid : visibleGrids()) {
        int rows = 0;
        for (int row = 0; row < std::min(grid->rowCount(), StringGrid::kRowsShownWhole); ++row)
            rows += grid->rowHeight(row);
        EXPECT_GE(grid->viewport()->height(), rows)
            << qPrintable(grid->objectName()) << " " << grid->rowCount() << " rows in " << Text(grid->size());
    }
}

// A press that lays out more rows than the window shows makes the window larger, within the
// screen's free area.
TEST_P(WindowLayoutTest, GrowsWithItsContentWithinTheScreen)
{
    const QRect free = window->screen()->availableGeometry();
    window->show();
    window->resize(500, 300);
    Settle();
    runExample();
    const QSize content = window->findChild<QScrollArea*>()->widget()->sizeHint();
    const QSize frame = window->frameGeometry().size() - window->size();
    EXPECT_GE(window->width(), std::min(content.width(), free.width() - frame.width())) << Text(content);
    EXPECT_GE(window->height(), std::min(content.height(), free.height() - frame.height())) << Text(content);
    EXPECT_TRUE(free.contains(window->frameGeometry())) << Text(window->frameGeometry()) << " on " << Text(free);
}

// Extra room goes to the results: a larger window widens the result tables, not the fields.
TEST_P(WindowLayoutTest, ExtraWidthGoesToTheResults)
{
    window->show();
    runExample();
    window->resize(1100, 700);
    Settle();
    auto* rn = window->findChild<StringGrid*>("Rn");
    auto* cas = window->findChild<QLineEdit*>("cas");
    const int rnWidth = rn->width(), casWidth = cas->width();
    window->resize(1500, 700);
    Settle();
    EXPECT_EQ(cas->width(), casWidth);
    EXPECT_GE(rn->width(), rnWidth + 300);
}

// A refused cell of a long table, near its top or far down, in a window much smaller than its
// content: after the box the window and the grid have scrolled to it, it is the current cell and
// has the keyboard, and its text is as typed.
class RefusedCellOnScreen : public testing::TestWithParam<int> {};

TEST_P(RefusedCellOnScreen, TheWindowScrollsToTheCellAndGivesItTheKeyboard)
{
    SetDecimalSeparator(QLatin1Char(','));
    WindowDriver::EnsureChartWindow();
    TForm2 window;
    WindowDriver driver(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int kinds = 30, badRow = GetParam(), badColumn = 2;
    for (const auto& [field, text] : QList<std::pair<QString, QString>>{
             {"PocetPrvku", QString::number(kinds)}, {"PocetDruhu", QString::number(kinds)}, {"u", "3"}, {"cas", "2"},
             {"KritStav", "1"}, {"PovoleneRiziko", "0,1"}, {"CasKresli", "1"}, {"StavKresli", "1"}})
        driver.type(field, text);
    ASSERT_EQ(driver.press("Button2"), QStringList());
    QList<QStringList> rows(kinds, QStringList{"0,1", "0,2", "1"});
    rows[badRow - 1][badColumn - 1] = "x";
    driver.typeRows("Tab2", rows);
    Settle();
    window.resize(700, 200);
    Settle();

    EXPECT_EQ(driver.press("Button3"), QStringList{WindowMessages::Series::CellsNotNumbers});
    Settle();
    auto* grid = window.findChild<StringGrid*>("Tab2");
    const QModelIndex cell = grid->model()->index(badRow, badColumn);
    EXPECT_EQ(grid->currentIndex(), cell);
    // The box took the keyboard; as the window is active again, the keyboard is at the cell.
    EXPECT_EQ(window.focusWidget(), grid);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->cell(badColumn, badRow), "x");
    const QRect inGrid = grid->visualRect(cell);
    EXPECT_TRUE(grid->viewport()->rect().contains(inGrid)) << Text(inGrid);
    auto* area = window.findChild<QScrollArea*>();
    const QRect inWindow(grid->viewport()->mapTo(area->viewport(), inGrid.topLeft()), inGrid.size());
    EXPECT_TRUE(area->viewport()->rect().contains(inWindow)) << Text(inWindow) << " in " << Text(area->viewport()->rect());
}

INSTANTIATE_TEST_SUITE_P(SeriesTable, RefusedCellOnScreen, testing::Values(2, 27));

INSTANTIATE_TEST_SUITE_P(SystemWindows, WindowLayoutTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
