// The keyboard on a shown editable grid, as a user types a table: keys go to whatever has the
// focus, as they would from the keyboard.
#include "toolkit/StringGrid.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A window with an edit field before and after a grid of 3 data columns and 2 data rows, its
// header row and its label column filled as a window fills them.
class GridTyping : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        before = new QLineEdit(window.get());
        grid = new StringGrid(window.get(), "Tab2", 4, 3, GetParam(), true);
        after = new QLineEdit(window.get());
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        const QStringList headers{"druh", "z 1do 0", "z 2do 1", "počet"};
        for (int column = 0; column < 4; ++column)
            grid->setCell(column, 0, headers[column]);
        grid->setCell(0, 1, "1. druh řady a 1.druh prvku");
        grid->setCell(0, 2, "1. druh řady a 2.druh prvku");
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        before->setFocus();
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
        QApplication::processEvents();  // Enter reaches the grid through a queued call
    }
    static void typeText(const QString& text)
    {
        for (const QChar character : text)  // the first key may open an editor that takes the rest
            QTest::keyClicks(focused(), QString(character));
    }

    // A double click as the mouse gives it: a click, then the second press seen as a double click.
    void doubleClick(const QModelIndex& index) const
    {
        grid->setFocus();
        const QPoint centre = grid->visualRect(index).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    QPoint current() const { return {grid->currentIndex().column(), grid->currentIndex().row()}; }
    bool editing() const { return focused() && focused() != grid && grid->isAncestorOf(focused()); }  // an editor has the keys

    void expectLabelsUntouched() const
    {
        EXPECT_EQ(grid->cell(0, 0), "druh");
        EXPECT_EQ(grid->cell(3, 0), "počet");
        EXPECT_EQ(grid->cell(0, 1), "1. druh řady a 1.druh prvku");
        EXPECT_EQ(grid->cell(0, 2), "1. druh řady a 2.druh prvku");
        EXPECT_EQ(before->text(), "");
        EXPECT_EQ(after->text(), "");
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    StringGrid* grid = nullptr;
    QLineEdit* after = nullptr;
};

// With or without a fixed column, column 0 holds the labels.
INSTANTIATE_TEST_SUITE_P(FixedColumns, GridTyping, testing::Values(0, 1));

TEST_P(GridTyping, TabWalksTheDataCellsRowAfterRowAndLeavesAfterTheLast)
{
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), grid);
    EXPECT_EQ(current(), QPoint(1, 1));
    const QStringList values{"0,1", "0,2", "6", "0,05", "0,3", "4"};
    for (const QString& value : values) {
        typeText(value);
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(focused(), after);
    EXPECT_EQ(grid->cell(1, 1), "0,1");
    EXPECT_EQ(grid->cell(2, 1), "0,2");
    EXPECT_EQ(grid->cell(3, 1), "6");
    EXPECT_EQ(grid->cell(1, 2), "0,05");
    EXPECT_EQ(grid->cell(2, 2), "0,3");
    EXPECT_EQ(grid->cell(3, 2), "4");
    expectLabelsUntouched();
}

TEST_P(GridTyping, TabOnASelectedCellMovesOnWithoutTyping)
{
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);  // (1, 1) -> (2, 1), nothing typed
    EXPECT_EQ(current(), QPoint(2, 1));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);  // past the end of row 1 onto the first data cell of row 2, not its label
    EXPECT_EQ(current(), QPoint(1, 2));
    EXPECT_FALSE(editing());
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), after);
    expectLabelsUntouched();
}

TEST_P(GridTyping, ShiftTabWalksBackAndLeavesBeforeTheFirstCell)
{
    after->setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), grid);
    EXPECT_EQ(current(), QPoint(3, 2));  // entered from behind at the last data cell
    typeText("4");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->cell(3, 2), "4");
    EXPECT_EQ(current(), QPoint(2, 2));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);  // back over the label onto the end of row 1
    EXPECT_EQ(current(), QPoint(3, 1));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(current(), QPoint(1, 1));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), before);
    expectLabelsUntouched();
}

TEST_P(GridTyping, EnterCommitsAndMovesDownAndStaysAtTheLastRow)
{
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    typeText("7");
    press(Qt::Key_Return);
    EXPECT_EQ(grid->cell(2, 1), "7");
    EXPECT_EQ(current(), QPoint(2, 2));
    EXPECT_FALSE(editing());
    typeText("8");
    press(Qt::Key_Enter);
    EXPECT_EQ(grid->cell(2, 2), "8");
    EXPECT_EQ(current(), QPoint(2, 2));
    EXPECT_EQ(focused(), grid);
    grid->setCurrentIndex(grid->model()->index(1, 3));
    press(Qt::Key_Return);  // on a selected cell too
    EXPECT_EQ(current(), QPoint(3, 2));
    EXPECT_EQ(grid->cell(3, 1), "");
    expectLabelsUntouched();
}

TEST_P(GridTyping, EditsStartAsTheirKeySays)
{
    struct Case {
        const char* name;
        std::function<void()> keys;
        QString result;
    } cases[] = {
        {"a printable key replaces the text", [] { typeText("9"); press(Qt::Key_Return); }, "9"},
        {"F2 keeps the text and types after it", [] { press(Qt::Key_F2); typeText("1"); press(Qt::Key_Return); },
         "0,51"},
        {"Escape drops the edit", [] { typeText("9"); press(Qt::Key_Escape); }, "0,5"},
        {"F2 then Escape changes nothing", [] { press(Qt::Key_F2); typeText("1"); press(Qt::Key_Escape); },
         "0,5"},
        {"Tab commits like Enter", [] { press(Qt::Key_F2); typeText("2"); press(Qt::Key_Tab); }, "0,52"},
    };
    press(Qt::Key_Tab);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setCell(1, 1, "0,5");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 1));
        c.keys();
        EXPECT_EQ(grid->cell(1, 1), c.result);
        EXPECT_FALSE(editing());
        expectLabelsUntouched();
    }
}

TEST_P(GridTyping, DoubleClickEditsKeepingTheText)
{
    grid->setCell(2, 2, "0,3");
    doubleClick(grid->model()->index(2, 2));
    ASSERT_TRUE(editing());
    typeText("5");
    press(Qt::Key_Return);
    EXPECT_EQ(grid->cell(2, 2), "0,35");
}

TEST_P(GridTyping, LabelAndHeaderCellsTakeNoTyping)
{
    grid->setFocus();
    for (const QPoint& label : {QPoint(0, 1), QPoint(2, 0)}) {
        const QModelIndex at = grid->model()->index(label.y(), label.x());
        EXPECT_FALSE(grid->model()->flags(at) & Qt::ItemIsEditable);
        grid->setCurrentIndex(at);
        typeText("x");
        press(Qt::Key_F2);
        EXPECT_FALSE(editing());
        doubleClick(at);
        EXPECT_FALSE(editing());
    }
    expectLabelsUntouched();
    EXPECT_EQ(grid->cell(2, 0), "z 2do 1");
}

// A grid narrower than its columns scrolls across as Tab walks it; its labels stay at its left
// edge, and the cell being typed never hides under them.
TEST_P(GridTyping, LabelsStayInSightAndNoTypedCellHidesUnderThem)
{
    window->resize(400, window->height());
    QApplication::processEvents();
    ASSERT_LT(grid->viewport()->width(), grid->columnWidth(0) + 3 * grid->columnWidth(1));
    auto* labels = grid->findChild<QTableView*>("LabelColumn");
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->model(), grid->model());
    const auto clearOfLabels = [&] {
        const QRect cell = grid->visualRect(grid->currentIndex());
        return cell.left() >= labels->geometry().right() + 1 - grid->viewport()->geometry().left();
    };

    press(Qt::Key_Tab);
    for (int step = 0; step < 2; ++step) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(clearOfLabels()) << current().x() << "," << current().y();
    }
    EXPECT_EQ(current(), QPoint(3, 1));
    EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(labels->isVisible());
    EXPECT_EQ(labels->visualRect(grid->model()->index(1, 0)).left(), 0);
    EXPECT_EQ(labels->geometry().left(), grid->viewport()->geometry().left());

    for (int step = 0; step < 2; ++step) {
        press(Qt::Key_Backtab);
        EXPECT_TRUE(clearOfLabels()) << current().x() << "," << current().y();
    }
    EXPECT_EQ(current(), QPoint(1, 1));
}

// A click on the cell that is already current, then a key or a paste after a pause from none to
// half a second: the first key starts the edit with itself, a block pastes as cells.
TEST_P(GridTyping, TypingOrPastingRightAfterAClickOnTheCurrentCellIsNeverLost)
{
    const QModelIndex cell = grid->model()->index(1, 1);
    const QPoint centre = grid->visualRect(cell).center();
    const auto clickTheCurrentCell = [&](int pause) {
        grid->setFocus();
        grid->setCurrentIndex(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(pause);
    };
    for (const int pause : {0, 100, 200, 350, 500}) {
        SCOPED_TRACE(pause);
        grid->setCell(1, 1, "0,05");
        clickTheCurrentCell(pause);
        typeText("7");
        press(Qt::Key_Return);
        EXPECT_EQ(grid->cell(1, 1), "7");

        clickTheCurrentCell(pause);
        QApplication::clipboard()->setText("0,1\t0,2\n0,3\t0,4");
        press(Qt::Key_V, Qt::ControlModifier);
        QTest::qWait(QApplication::doubleClickInterval());  // an editor opened late would show now
        EXPECT_FALSE(editing());
        EXPECT_EQ(grid->cell(1, 1), "0,1");
        EXPECT_EQ(grid->cell(2, 1), "0,2");
        EXPECT_EQ(grid->cell(1, 2), "0,3");
        expectLabelsUntouched();
    }
}

// A block pasted into an open editor goes into the cells, not into the editor as one line.
TEST_P(GridTyping, ABlockPastedIntoAnOpenEditorFillsTheCells)
{
    press(Qt::Key_Tab);
    press(Qt::Key_F2);
    ASSERT_TRUE(editing());
    QApplication::clipboard()->setText("0,1\t0,2\n0,3\t0,4\n");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(editing());
    EXPECT_EQ(grid->cell(1, 1), "0,1");
    EXPECT_EQ(grid->cell(2, 1), "0,2");
    EXPECT_EQ(grid->cell(1, 2), "0,3");
    EXPECT_EQ(grid->cell(2, 2), "0,4");
    expectLabelsUntouched();
}

// Every key that moves the current cell ends on a data cell, never on the header row or a label.
TEST_P(GridTyping, KeyboardMovesStayOnTheDataCells)
{
    const struct {
        const char* name;
        QPoint from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint to;
    } cases[] = {
        {"Ctrl+Home", {3, 2}, Qt::Key_Home, Qt::ControlModifier, {1, 1}},
        {"Home", {3, 2}, Qt::Key_Home, Qt::NoModifier, {1, 2}},
        {"Ctrl+End", {1, 1}, Qt::Key_End, Qt::ControlModifier, {3, 2}},
        {"Page Up", {2, 2}, Qt::Key_PageUp, Qt::NoModifier, {2, 1}},
        {"Page Down", {2, 1}, Qt::Key_PageDown, Qt::NoModifier, {2, 2}},
        {"Up from row 1", {2, 1}, Qt::Key_Up, Qt::NoModifier, {2, 1}},
        {"Left from the first data column", {1, 2}, Qt::Key_Left, Qt::NoModifier, {1, 2}},
        {"Shift+Ctrl+Home", {3, 2}, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(c.from.y(), c.from.x()));
        press(c.key, c.modifiers);
        EXPECT_EQ(current(), c.to);
        EXPECT_FALSE(editing());
    }
    // A paste after Ctrl+Home starts at the first data cell.
    press(Qt::Key_Home, Qt::ControlModifier);
    QApplication::clipboard()->setText("0,1\t0,2\n0,3\t0,4");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->cell(1, 1), "0,1");
    EXPECT_EQ(grid->cell(2, 2), "0,4");
    expectLabelsUntouched();
}

}  // namespace
