// A large result grid whose rows are formed on every core leaves what writing each cell as soon
// as it is formed leaves: the same cells, and at a fault the rows before it and the cells of its
// row before it, with what each row leaves besides done in row order up to the fault's row.
#include "engine/ResultGrids.h"
#include "numbers/Errors.h"
#include "numbers/ParallelWork.h"
#include "support/PlainSystemIO.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WriteFormedRows, LeavesWhatWritingCellByCellLeaves)
{
    constexpr int kRows = 200, kColumns = 5, kFirstColumn = 2;
    SetSmallestParallelWork(1);
    for (const int threads : {1, 2, 15}) {
        SetWorkerThreadCount(threads);
        for (const int faultRow : {0, 1, 37, kRows}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, fault in row " << faultRow);
            PlainSystemIO io;
            io.setColumnCount("grid", kFirstColumn + kColumns);
            io.setRowCount("grid", kRows + 1);
            std::vector<int> after;
            auto form = [&](int row, QStringList& texts) {
                for (int column = 0; column < kColumns; ++column) {
                    if (row == faultRow && column == 3)
                        throw EOverflow();
                    texts << QString::number(row * 10 + column);
                }
            };
            bool faulted = false;
            try {
                WriteFormedRows(io, "grid", kFirstColumn, kRows, kColumns, form, [&](int row) { after.push_back(row); });
            } catch (const EOverflow&) {
                faulted = true;
            }
            EXPECT_EQ(faulted, faultRow != 0);
            const int lastRow = faultRow ? faultRow : kRows;
            std::vector<int> expectedAfter;
            for (int row = 1; row <= lastRow; ++row)
                expectedAfter.push_back(row);
            EXPECT_EQ(after, expectedAfter);
            for (int row = 1; row <= kRows; ++row)
                for (int column = 0; column < kColumns; ++column) {
                    const bool written = row < lastRow || (row == lastRow && (row != faultRow || column < 3));
                    EXPECT_EQ(io.cell("grid", kFirstColumn + column, row), written ? QString::number(row * 10 + column) : "")
                        << row << " " << column;
                }
            EXPECT_EQ(io.cell("grid", kFirstColumn - 1, 1), "");
        }
    }
    SetWorkerThreadCount(0);
    SetSmallestParallelWork(0);
}

}  // namespace
