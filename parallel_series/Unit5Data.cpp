/*
 * Resizes the rows first, so new ones get their columns too.
 */
#include "parallel_series/Unit5Data.h"

void ResizeKeeping(RealMatrix& matrix, long long rows, long long columns)
{
    ResizeKeeping(matrix, rows);
    for (RealArray& row : matrix)
        ResizeKeeping(row, columns);
}
