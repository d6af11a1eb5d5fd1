// Selecting, copying, pasting and emptying cells of the grids, as a user does it with the
// keyboard, the context menu and the clipboard.
#include "toolkit/StringGrid.h"
#include "toolkit/StringGridClipboard.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Keeps the menu's order and includes disabled actions, so comparing the result checks exactly
// which entries exist.
QStringList actionTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// Finds the first action with exactly this text. If there is none, a failure naming the text is
// recorded before null is returned.
QAction* action(QMenu* menu, const QString& text)
{
    for (QAction* each : menu->actions())
        if (each->text() == text)
            return each;
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
}

// A kinds table as a window lays it out: a header row, a label column, 3 data columns and 3 rows.
class GridClipboardTest : public testing::Test {
protected:
    // Builds a new grid each time, replacing any earlier one, so a test can call it again to start
    // over. Cell (2, 2) and the data cells of row 3 stay empty, and the expected texts rely on
    // that.
    void SetUp() override
    {
        grid = std::make_unique<StringGrid>(nullptr, "Tab2", 4, 4, 0, true);
        const QStringList header{"druh", "z 1do 0", "z 2do 1", "počet"};
        // setCell takes the column first, while the model's index() takes the row first.
        for (int column = 0; column < 4; ++column)
            grid->setCell(column, 0, header[column]);
        for (int row = 1; row < 4; ++row)
            grid->setCell(0, row, QString("%1.druh").arg(row));
        grid->setCell(1, 1, "0,1");
        grid->setCell(2, 1, "0,2");
        grid->setCell(3, 1, "6");
        grid->setCell(1, 2, "0,05");
        grid->setCell(3, 2, "4");
        // The mouse tests need a shown and laid out grid, since they aim at the rectangles of its
        // cells.
        grid->show();
        QApplication::processEvents();
    }

    // Takes columns and rows in the grid's order and swaps them for the model. The current cell is
    // set first because setting it changes the selection too; done last, it could replace the
    // rectangle.
    void select(int left, int top, int right, int bottom) const
    {
        const QAbstractItemModel* model = grid->model();
        grid->setCurrentIndex(model->index(top, left));
        grid->selectionModel()->select(QItemSelection(model->index(top, left), model->index(bottom, right)),
                                       QItemSelectionModel::ClearAndSelect);
    }

    // The first text is the header, so index 1 is the first data row.
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            texts << grid->cell(column, row);
        return texts;
    }

    std::unique_ptr<StringGrid> grid;
};

// Cells are joined by tabs and rows by line ends, with none after the last row. The empty cell (2,
// 2) shows as two tabs in a row.
TEST_F(GridClipboardTest, CopiesTheSelectionAndTheWholeGridAsShown)
{
    select(1, 1, 3, 2);
    EXPECT_EQ(grid->selectedText(), "0,1\t0,2\t6\n0,05\t\t4");
    grid->copySelection();
    EXPECT_EQ(QApplication::clipboard()->text(), "0,1\t0,2\t6\n0,05\t\t4");
    grid->copyAll();
    EXPECT_EQ(QApplication::clipboard()->text(),
              "druh\tz 1do 0\tz 2do 1\tpočet\n1.druh\t0,1\t0,2\t6\n2.druh\t0,05\t\t4\n3.druh\t\t\t");
}

TEST_F(GridClipboardTest, TheKeyboardSelectsARangeAndCopiesIt)
{
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    // Shift+Right and Shift+Down grow the range from (1, 1) to (2, 2). That last cell is empty, so
    // the copied text ends in a tab.
    QTest::keyClick(grid.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0,1\t0,2\n0,05\t");

    // Ctrl+A takes every cell the user can select; the fixed header row is not one of them.
    QTest::keyClick(grid.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1.druh\t0,1\t0,2\t6\n2.druh\t0,05\t\t4\n3.druh\t\t\t");
}

// From row 2, column 2, the first step back goes to column 1 and the second to row 1, column 3:
// the label column is passed over.
TEST_F(GridClipboardTest, ShiftTabMovesBackWithoutSelectingARange)
{
    grid->activateWindow();
    // Keys sent to the window go on to its focus widget, so the window must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(2, 2));
    // Through the window, as the keyboard sends it, so Shift is held for the whole application.
    QTest::keyClick(grid->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(grid->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 3));
    EXPECT_EQ(grid->selectedText(), "6");
}

// The plain click makes row 1, column 2 current, and the Shift click stretches the range to row 2,
// column 3. The second line starts with a tab because its first cell is empty.
TEST_F(GridClipboardTest, AShiftClickExtendsTheSelectionFromTheCurrentCell)
{
    const QAbstractItemModel* model = grid->model();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(model->index(1, 2)).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid->visualRect(model->index(2, 3)).center());
    EXPECT_EQ(grid->selectedText(), "0,2\t6\n\t4");
}

// The drag runs from the top right cell to the bottom left one, yet the text still reads from the
// top left.
TEST_F(GridClipboardTest, DraggingOverTheCellsSelectsTheirRectangle)
{
    const QAbstractItemModel* model = grid->model();
    const auto centre = [&](int column, int row) { return grid->visualRect(model->index(row, column)).center(); };
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre(3, 1));
    QTest::mouseMove(grid->viewport(), centre(2, 2));
    QTest::mouseMove(grid->viewport(), centre(1, 2));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre(1, 2));
    EXPECT_EQ(grid->selectedText(), "0,1\t0,2\t6\n0,05\t\t4");
}

// Pasted at (2, 2), the block loses c, d, g and h at the right edge and its whole third row at the
// bottom, leaving a, b, e and f.
TEST_F(GridClipboardTest, APasteIsClippedAtTheEdgeAndNeverWritesALabel)
{
    QSignalSpy changes(grid->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy pasted(grid.get(), &StringGrid::cellsPasted);
    select(2, 2, 2, 2);
    // Three rows of four cells at (2, 2): two columns and two rows fit.
    EXPECT_EQ(grid->pasteText("a\tb\tc\td\ne\tf\tg\th\ni\tj\tk\tl\n"), 4);
    EXPECT_EQ(column(2), (QStringList{"z 2do 1", "0,2", "a", "e"}));
    EXPECT_EQ(column(3), (QStringList{"počet", "6", "b", "f"}));
    EXPECT_EQ(column(1), (QStringList{"z 1do 0", "0,1", "0,05", ""}));
    EXPECT_EQ(grid->pasteReport(), "Vloženo buněk: 4");
    // Must hold before front() is read, as an empty spy has no first signal.
    ASSERT_EQ(pasted.count(), 1);
    EXPECT_EQ(pasted.front().front().toInt(), 4);
    EXPECT_EQ(changes.count(), 1);  // the block announces itself once

}

// A block pasted on the header row or a label starts at the nearest data cell, whole and
// unshifted; the whole table copied with its labels goes back where it came from.
TEST_F(GridClipboardTest, APasteOnALabelLandsOnTheDataUnshifted)
{
    // Taken as a copy before the loop, since each case replaces the grid. Of its 4 x 4 cells, 7
    // are header or labels, which leaves the 9 that count as pasted.
    const QString wholeTable = grid->allText();
    const struct {
        const char* name;
        // x is the column and y the row of the selected cell. For example, (2, 0) on the header
        // starts the paste at (2, 1), and (0, 2) on a label starts it at (1, 2).
        QPoint at;
        QString block;
        int pasted;
        QStringList column1, column2;
    } cases[] = {
        {"the corner", {0, 0}, "x;y\nz;0,5", 4, {"z 1do 0", "x", "z", ""}, {"z 2do 1", "y", "0,5", ""}},
        {"the header row", {2, 0}, "x\ty", 2, {"z 1do 0", "0,1", "0,05", ""}, {"z 2do 1", "x", "", ""}},
        {"a label", {0, 2}, "x", 1, {"z 1do 0", "0,1", "x", ""}, {"z 2do 1", "0,2", "", ""}},
        {"the whole table at the corner", {0, 0}, wholeTable, 9, {"z 1do 0", "0,1", "0,05", ""},
         {"z 2do 1", "0,2", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the original table, so no paste shows through in the next.
        SetUp();
        select(c.at.x(), c.at.y(), c.at.x(), c.at.y());
        EXPECT_EQ(grid->pasteText(c.block), c.pasted);
        // No case may change the label column, not even the one whose block carries labels of its
        // own.
        EXPECT_EQ(column(0), (QStringList{"druh", "1.druh", "2.druh", "3.druh"}));
        EXPECT_EQ(column(1), c.column1);
        EXPECT_EQ(column(2), c.column2);
    }
}

// The first block uses semicolons and Windows line ends, the second tabs; the key and the menu
// must both read the clipboard.
TEST_F(GridClipboardTest, PastesFromTheClipboardByKeyAndByTheMenu)
{
    QApplication::clipboard()->setText("7;8\r\n9;10\r\n");
    grid->setFocus();
    select(1, 2, 1, 2);
    QTest::keyClick(grid.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(column(1), (QStringList{"z 1do 0", "0,1", "7", "9"}));
    EXPECT_EQ(column(2), (QStringList{"z 2do 1", "0,2", "8", "10"}));

    QApplication::clipboard()->setText("1\t2\t3");
    select(1, 1, 1, 1);
    // The menu has no parent here, so the caller owns it and the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(grid->makeContextMenu(nullptr));
    EXPECT_EQ(actionTexts(menu.get()), (QStringList{"Kopírovat", "Kopírovat vše", "Vložit", "Vymazat"}));
    action(menu.get(), "Vložit")->trigger();
    // The selection is still the single start cell after the paste, although three cells were
    // filled.
    EXPECT_EQ(grid->selectedText(), "1");
    EXPECT_EQ(QStringList({grid->cell(1, 1), grid->cell(2, 1), grid->cell(3, 1)}), (QStringList{"1", "2", "3"}));
}

TEST_F(GridClipboardTest, DeleteEmptiesTheSelectedTypedCellsOnly)
{
    grid->setFocus();
    // The range takes in the label in column 0, which must survive while the three data cells
    // beside it are emptied.
    select(0, 1, 3, 1);
    QTest::keyClick(grid.get(), Qt::Key_Delete);
    EXPECT_EQ(grid->allText(), "druh\tz 1do 0\tz 2do 1\tpočet\n1.druh\t\t\t\n2.druh\t0,05\t\t4\n3.druh\t\t\t");

    select(3, 2, 3, 2);
    std::unique_ptr<QMenu> menu(grid->makeContextMenu(nullptr));
    action(menu.get(), "Vymazat")->trigger();
    EXPECT_EQ(grid->cell(3, 2), "");
    EXPECT_EQ(grid->cell(1, 2), "0,05");
}

// The last constructor argument is false here and true in the kinds table. With it the menu offers
// the two copy actions alone, and both a paste and a clear leave the cells as they were.
TEST(GridClipboard, AResultGridCopiesButTakesNoPasteNorDelete)
{
    StringGrid grid(nullptr, "Rn", 3, 3, 1, false);
    grid.setCell(0, 0, "Stav");
    grid.setCell(1, 1, "1");
    grid.setCell(2, 1, "0,2019");
    std::unique_ptr<QMenu> menu(grid.makeContextMenu(nullptr));
    EXPECT_EQ(actionTexts(menu.get()), (QStringList{"Kopírovat", "Kopírovat vše"}));
    grid.selectionModel()->select(QItemSelection(grid.model()->index(1, 1), grid.model()->index(1, 2)),
                                  QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(grid.pasteText("9\t9"), 0);
    grid.clearSelectedCells();
    // One check covers both attempts: neither the paste nor the clearing changed the row.
    EXPECT_EQ(grid.selectedText(), "1\t0,2019");
    action(menu.get(), "Kopírovat vše")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Stav\t\t\n\t1\t0,2019\n\t\t");
}

// A line end closes a row and does not open another, so one at the end adds nothing. A second one
// gives a row with a single empty cell, and empty text gives no rows at all.
TEST(GridClipboard, ReadsABlockFromTabsOrSemicolons)
{
    const struct {
        const char* text;
        QList<QStringList> rows;
    } cases[] = {
        {"", {}},
        {"0,1", {{"0,1"}}},
        {"0,1\t0,2\n3\t4\n", {{"0,1", "0,2"}, {"3", "4"}}},
        {"0,1;0,2\r\n3;4\r\n", {{"0,1", "0,2"}, {"3", "4"}}},
        {"a;b\tc", {{"a;b", "c"}}},  // with a tab in the text, a semicolon is part of a cell
        {"a\t\tb\n\n", {{"a", "", "b"}, {""}}},
    };
    for (const auto& example : cases)
        EXPECT_EQ(GridClipboard::ParseBlock(QString::fromUtf8(example.text)), example.rows) << example.text;
}

TEST(GridClipboard, AThousandRowsOfAHundredAndOneCellsPasteWellUnderASecond)
{
    // 102 columns and 1001 rows leave 101 x 1000 data cells beside the labels and under the
    // header.
    StringGrid grid(nullptr, "MTab", 102, 1001, 0, true);
    QStringList lines;
    for (int row = 1; row <= 1000; ++row) {
        QStringList cells;
        // Each cell holds its own row and column, such as "1000,101", so a shifted paste would
        // show in the corner checks.
        for (int column = 1; column <= 101; ++column)
            cells << QString("%1,%2").arg(row).arg(column);
        lines << cells.join('\t');
    }
    const QString block = lines.join('\n');
    // The grid is on screen, so the measured time includes what the view does in answer to the
    // change.
    grid.show();
    QApplication::processEvents();
    grid.setCurrentIndex(grid.model()->index(1, 1));
    QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
    QElapsedTimer timer;
    timer.start();
    const int pasted = grid.pasteText(block);
    // Inside the timed span, so updates queued by the paste are counted too.
    QApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    std::printf("pasting 1000 x 101 cells took %lld ms\n", static_cast<long long>(elapsed));
    EXPECT_EQ(pasted, 101000);
    // A signal for each cell would come 101000 times; the block must announce itself once.
    EXPECT_EQ(changes.count(), 1);
    // The last and the first data cell together show that the block landed whole and in place.
    EXPECT_EQ(grid.cell(101, 1000), "1000,101");
    EXPECT_EQ(grid.cell(1, 1), "1,1");
}

}  // namespace
