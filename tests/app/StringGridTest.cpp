#include "toolkit/StringGrid.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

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
