#include "toolkit/StringGrid.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

QString shown(const StringGrid& grid, int column, int row)
{
    return grid.model()->data(grid.model()->index(row, column), Qt::DisplayRole).toString();
}

TEST(StringGrid, ModelHasExactlyTheGridsSize)
{
    StringGrid grid(nullptr, "Tab2", 5, 5, 1, true);
    EXPECT_EQ(grid.objectName(), "Tab2");
    EXPECT_EQ(grid.model()->rowCount(), 5);
    EXPECT_EQ(grid.model()->columnCount(), 5);
    grid.setRowCount(3);
    grid.setColCount(4);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.model()->columnCount(), 4);
}

TEST(StringGrid, KeepsTextOutsideItsSizeAndShowsItWhenItGrows)
{
    StringGrid grid(nullptr, "Rn", 3, 2, 0, false);
    grid.setRowCount(4);
    grid.setCell(2, 3, "0,0082");
    grid.setCell(7, 9, "far away");  // given while outside the grid
    grid.setRowCount(2);
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.cell(2, 3), "0,0082");
    grid.setRowCount(10);
    grid.setColCount(8);
    EXPECT_EQ(shown(grid, 2, 3), "0,0082");
    EXPECT_EQ(shown(grid, 7, 9), "far away");
    grid.setCell(2, 3, "");
    EXPECT_EQ(shown(grid, 2, 3), "");
}

// Fits the grid's columns between 70 and 420, shown or hidden, and expects each width to be what
// fitting the whole grid to its contents and bounding it gives; returns the fitted widths.
QList<int> FitWithinBoundsAndCompare(StringGrid& grid, bool shown)
{
    if (shown)
        grid.show();
    grid.fitColumnsToContents(70, 420);
    QList<int> fitted;
    for (int column = 0; column < grid.colCount(); ++column)
        fitted << grid.columnWidth(column);
    grid.resizeColumnsToContents();
    for (int column = 0; column < grid.colCount(); ++column)
        EXPECT_EQ(fitted[column], std::clamp(grid.columnWidth(column), 70, 420)) << shown << " column " << column;
    return fitted;
}

// Fitting within bounds measures a column of long formulas by its longest text only; every width
// must still be what fitting the whole grid to its contents and bounding it gives, hidden or shown.
TEST(StringGrid, FitsColumnsWithinBoundsAsFittingToContentsDoes)
{
    for (const bool shown : {false, true}) {
        StringGrid grid(nullptr, "Rn", 6, 40, 0, false);
        QString formula;
        for (int row = 1; row < 40; ++row) {
            formula += QStringLiteral("[1-exp(-0,%1*t)]^2").arg(row);
            grid.setCell(0, row, QString::number(row));
            grid.setCell(1, row, formula);                                       // grows past any bound
            grid.setCell(2, row, row % 7 ? QStringLiteral("0,9082") : QString()); // short, some empty
            grid.setCell(3, row, QString(row, QLatin1Char('W')));                // crosses the bound
        }
        grid.setCell(2, 0, QStringLiteral("Čas t= 1,0"));
        // A text a little narrower than the bound: its column is measured whole.
        QString nearBound = QStringLiteral("0,1234");
        while (grid.fontMetrics().horizontalAdvance(nearBound + QStringLiteral(" 0,1234")) < 340)
            nearBound += QStringLiteral(" 0,1234");
        grid.setCell(4, 5, nearBound);
        const QList<int> fitted = FitWithinBoundsAndCompare(grid, shown);
        EXPECT_EQ(fitted[1], 420);
        EXPECT_GT(fitted[4], 300);
        EXPECT_LT(fitted[4], 420);
        EXPECT_EQ(fitted[5], 70);
    }
}

// A table past the precision of fitting to contents (the largest sojourn times): its numbers are
// measured by the widest alone, and each width must still be what fitting to contents gives.
TEST(StringGrid, FitsALargeTableOfNumbersAsFittingToContentsDoes)
{
    for (const bool shown : {false, true}) {
        StringGrid grid(nullptr, "MTab", 7, 1002, 1, false);
        for (int row = 1; row < grid.rowCount(); ++row) {
            grid.setCell(0, row, QStringLiteral("%1.řada 1.prvek").arg(row));                  // labels
            grid.setCell(1, row, QString::number(0.5 + row * 0.0173, 'f', 4).replace('.', ','));  // narrow numbers
            grid.setCell(2, row, row % 3 ? QStringLiteral("1,5E-%1").arg(row % 20) : QString());  // exponents, gaps
            grid.setCell(3, row, QStringLiteral("-0,%1").arg(row * 7919));
            grid.setCell(5, row, QStringLiteral("1,1"));
        }
        grid.setCell(3, 500, QStringLiteral("-123456789,12345678901234"));  // one number past the bound
        grid.setCell(4, 1001, QStringLiteral("1111111111111111111,1"));     // in the last row only
        grid.setCell(5, 0, QStringLiteral("z 1 do 0"));                     // a heading among numbers
        grid.setCell(6, 0, QStringLiteral("Čas t= 1,0"));
        const QList<int> fitted = FitWithinBoundsAndCompare(grid, shown);
        EXPECT_GT(fitted[0], 70);
        EXPECT_GT(fitted[3], 70);
    }
}

TEST(StringGrid, TakesTypingInDataCellsOfAnEditableGridOnly)
{
    StringGrid editable(nullptr, "tabulka", 4, 3, 1, true);
    QAbstractItemModel* model = editable.model();
    EXPECT_TRUE(model->setData(model->index(1, 1), "6", Qt::EditRole));
    EXPECT_EQ(editable.cell(1, 1), "6");
    EXPECT_FALSE(model->setData(model->index(0, 1), "header", Qt::EditRole));  // fixed row
    EXPECT_FALSE(model->setData(model->index(1, 0), "label", Qt::EditRole));   // fixed column
    EXPECT_TRUE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);

    StringGrid results(nullptr, "Rn", 3, 2, 0, false);
    EXPECT_FALSE(results.model()->setData(results.model()->index(1, 0), "x", Qt::EditRole));
    EXPECT_FALSE(results.model()->flags(results.model()->index(1, 0)) & Qt::ItemIsEditable);
}

TEST(StringGrid, DrawsFixedCellsApart)
{
    StringGrid grid(nullptr, "MTab", 4, 3, 1, true);
    QAbstractItemModel* model = grid.model();
    EXPECT_TRUE(model->data(model->index(0, 2), Qt::BackgroundRole).isValid());
    EXPECT_TRUE(model->data(model->index(2, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model->data(model->index(2, 2), Qt::BackgroundRole).isValid());
}

}  // namespace

namespace {

TEST(StringGrid, ClearsDataCellsInRangeOnlyWhateverTheCounts)
{
    StringGrid grid(nullptr, "Tab2", 4, 3, 1, true);
    grid.setCell(0, 1, "1.druh");
    grid.setCell(1, 0, "z 1do 0");
    grid.setCell(1, 1, "0,1");
    grid.setCell(3, 2, "6");
    grid.setCell(3, 7, "kept out of sight");
    grid.setCell(5, 1, "past the last column");
    grid.clearCells(4, 2147483647);  // a count typed far past any table clears in an instant
    EXPECT_EQ(grid.cell(0, 1), "1.druh");
    EXPECT_EQ(grid.cell(1, 0), "z 1do 0");
    EXPECT_EQ(grid.cell(1, 1), "");
    EXPECT_EQ(grid.cell(3, 2), "");
    EXPECT_EQ(grid.cell(3, 7), "");
    EXPECT_EQ(grid.cell(5, 1), "past the last column");
    grid.setCell(2, 1, "0,2");
    grid.clearCells(1, 1);
    EXPECT_EQ(grid.cell(2, 1), "0,2");
}

}  // namespace

namespace {

int advance(const StringGrid& grid, const QString& text) { return grid.fontMetrics().horizontalAdvance(text); }

TEST(StringGrid, ColumnsWidenToTheirWidestTextUpToACapOnceTheChangesAreDone)
{
    StringGrid grid(nullptr, "MTab", 4, 3, 1, true);
    const QString cutLong(120, QChar('8'));
    grid.setCell(0, 1, "1. druh řady a 1.druh prvku se dvěma slovy navíc");  // a label
    grid.setCell(1, 0, "Počet řad daného druhu, a to včetně");              // a header
    grid.setCell(2, 2, "0,1");
    grid.setCell(3, 1, cutLong);
    QApplication::processEvents();
    const int cap = grid.widestColumn();
    EXPECT_GE(cap, 40 * grid.fontMetrics().averageCharWidth());
    for (int column = 0; column < grid.colCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < grid.rowCount(); ++row)
            widest = std::max(widest, advance(grid, grid.cell(column, row)));
        SCOPED_TRACE(column);
        EXPECT_GE(grid.columnWidth(column), std::min(widest, cap));
        EXPECT_GE(grid.columnWidth(column), StringGrid::kDefaultColumnWidth);
        EXPECT_LE(grid.columnWidth(column), std::max(cap, StringGrid::kDefaultColumnWidth));
    }
    EXPECT_EQ(grid.columnWidth(2), StringGrid::kDefaultColumnWidth);  // short texts keep the default
    EXPECT_EQ(grid.columnWidth(3), cap);

    const QAbstractItemModel* model = grid.model();
    EXPECT_EQ(grid.cutText(model->index(1, 3)), cutLong);
    EXPECT_EQ(grid.cutText(model->index(2, 2)), "");
    EXPECT_EQ(grid.cutText(model->index(0, 1)), "");

    // A new size and new texts refit; a column whose long text went back narrows to the default.
    grid.setCell(3, 1, "");
    grid.setRowCount(6);
    grid.setCell(2, 5, "0,000123456789012345678");
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(3), StringGrid::kDefaultColumnWidth);
    EXPECT_GE(grid.columnWidth(2), advance(grid, "0,000123456789012345678"));
}

TEST(StringGrid, ColumnsKeepTheWidthTheWindowGaveThem)
{
    StringGrid grid(nullptr, "Rn", 3, 2, 0, false);
    grid.setColumnWidth(1, 330);
    grid.setCell(1, 1, "0,5");
    grid.setRowCount(4);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(1), 330);
}

TEST(StringGrid, ACutTextShowsWholeInATooltip)
{
    StringGrid grid(nullptr, "Rn", 2, 2, 0, false);
    const QString formula = QString("R(t) = ") + QString(200, QChar('x'));
    grid.setCell(1, 1, formula);
    grid.setCell(0, 1, "0");
    grid.resize(600, 200);
    grid.show();
    QApplication::processEvents();
    const auto tooltipAt = [&](int column, int row) {
        const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(0, 1), "");  // first: a tooltip once shown fades out only after a while
    EXPECT_EQ(tooltipAt(1, 1), formula);
}

// The cell's painter lays a text out in fractions of a pixel and cuts it when it is wider than the
// cell by any fraction, so the fitted width is measured the same way: with an unhinted font whose
// letters are not whole pixels wide, every label and formula still shows whole.
TEST(StringGrid, ColumnsFitTextsWhoseWidthIsAFractionOfAPixelOver)
{
    const QStringList texts{"1.druh podsystému", "2.druh podsystému a 1.druh prvku", "[1-(1-exp(-0,2*t))^3]^2",
                            "0,333333333333333"};
    StringGrid grid(nullptr, "tabulkaRady", int(texts.size()) + 1, 3, 0, true);
    QFont font = grid.font();
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(9.7);
    grid.setFont(font);
    for (int column = 0; column < texts.size(); ++column)  // one text a column, each fitted alone
        grid.setCell(column, 1, texts[column]);
    QApplication::processEvents();
    const QFontMetricsF metrics(font);
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    for (int column = 0; column < texts.size(); ++column) {
        SCOPED_TRACE(texts[column].toStdString());
        EXPECT_GE(grid.columnWidth(column), int(std::ceil(metrics.horizontalAdvance(texts[column]))) + margins);
    }
}

// A font may kern or join the characters of a number, so that the number is laid out narrower or
// wider than its characters one by one: its column must still fit it as laid out. The grid is
// given the first installed font where the sum of the characters falls short of a number.
TEST(StringGrid, ColumnsFitNumbersInAFontThatKernsThem)
{
    const QStringList numbers{"-7,7E-77-7,7E-77-7,7E-77", "4,7174717471747E-7", "0,1111111111111111111"};
    const auto characters = [](const QFontMetricsF& metrics, const QString& text) {
        qreal sum = 0;
        for (const QChar character : text)
            sum += metrics.horizontalAdvance(character);
        return int(std::ceil(sum));
    };
    for (const QString& family : QFontDatabase::families())
        for (const QString& number : numbers) {
            QFont font(family);
            font.setPointSizeF(9);
            const QFontMetricsF metrics(font);
            const int laidOut = int(std::ceil(metrics.horizontalAdvance(number)));
            if (laidOut <= characters(metrics, number) || laidOut <= StringGrid::kDefaultColumnWidth)
                continue;
            SCOPED_TRACE((family + " " + number).toStdString());
            StringGrid grid(nullptr, "Tab", 3, 2, 0, false);
            grid.setFont(font);
            grid.setCell(1, 1, number);
            QApplication::processEvents();
            const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
            ASSERT_LT(laidOut + margins, grid.widestColumn());
            EXPECT_GE(grid.columnWidth(1), laidOut + margins);
            EXPECT_EQ(grid.cutText(grid.model()->index(1, 1)), "");
            return;
        }
    GTEST_SKIP() << "no installed font lays a number out wider than its characters";
}

// A wide grid gives its spare room to the column that cuts its formula, as far as the formula
// reaches, before its last column stretches; narrower than its fitted columns, the column goes back
// to the cap.
TEST(StringGrid, SpareWidthGoesToTheColumnThatCutsItsText)
{
    StringGrid grid(nullptr, "Rn", 3, 3, 0, false);
    const QString formula = "1-{" + QString("[1-exp(-0,1*t)]^2").repeated(6) + "}";
    grid.setCell(0, 1, "1");
    grid.setCell(1, 1, formula);
    grid.setCell(2, 1, "0,9969");
    grid.resize(2400, 200);
    grid.show();
    QApplication::processEvents();
    const QModelIndex cell = grid.model()->index(1, 1);
    EXPECT_GT(advance(grid, formula), grid.widestColumn());
    EXPECT_EQ(grid.cutText(cell), "");
    EXPECT_EQ(grid.columnWidth(0), StringGrid::kDefaultColumnWidth);
    EXPECT_GE(grid.columnWidth(2), StringGrid::kDefaultColumnWidth);

    grid.resize(420, 200);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(1), grid.widestColumn());
    EXPECT_EQ(grid.cutText(cell), formula);
}

// A table of 1000 rows and 101 states: filling it cell by cell fits the columns once, not once a
// cell, so it stays quick.
TEST(StringGrid, FillingTheLargestTableStaysQuick)
{
    StringGrid grid(nullptr, "Tab2", 101, 1001, 1, true);
    QElapsedTimer clock;
    clock.start();
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.colCount(); ++column)
            grid.setCell(column, row, QString::number(0.001 * (row + 1) * (column + 1), 'g', 12).replace('.', ','));
    const qint64 filled = clock.elapsed();
    QApplication::processEvents();
    const qint64 fitted = clock.elapsed() - filled;
    std::cout << "101 x 1001 cells: filled in " << filled << " ms, fitted in " << fitted << " ms\n";
    EXPECT_LT(filled + fitted, 5000);
    EXPECT_GE(grid.columnWidth(100), advance(grid, grid.cell(100, 1000)));
}

}  // namespace

namespace {

// What a strip of the grid shows on the screen, from the top of its cells down, whatever is drawn
// over them.
QImage topStrip(StringGrid& grid, int height)
{
    const QRect cells = grid.viewport()->geometry();
    return grid.grab(QRect(cells.topLeft(), QSize(cells.width(), height))).toImage();
}

// The header row (and, where the grid has one, the label column with its corner) stays in view
// while the cells scroll down, and a cell the keyboard goes to is never left under it.
TEST(StringGrid, TheHeaderRowStaysInViewWhileTheCellsScroll)
{
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "an input grid" : "a result grid");
        StringGrid grid(nullptr, "Rn", 4, 200, typed ? 1 : 0, typed);
        for (int column = 0; column < 4; ++column)
            grid.setCell(column, 0, QString("stav %1").arg(column));
        for (int row = 1; row < 200; ++row)
            grid.setCell(0, row, QString("%1.druh").arg(row));
        grid.resize(420, 300);
        grid.show();
        QApplication::processEvents();
        const int header = grid.rowHeight(0);
        const QImage before = topStrip(grid, header);
        grid.scrollToBottom();
        QApplication::processEvents();
        ASSERT_GT(grid.verticalScrollBar()->value(), 0);
        EXPECT_EQ(topStrip(grid, header), before);

        const QModelIndex cell = grid.model()->index(120, 2);
        grid.scrollTo(grid.model()->index(199, 2));
        grid.setFocus();
        grid.setCurrentIndex(cell);
        grid.scrollTo(cell);
        EXPECT_GE(grid.visualRect(cell).top(), header);
        EXPECT_LE(grid.visualRect(cell).bottom(), grid.viewport()->height());
    }
}

}  // namespace
