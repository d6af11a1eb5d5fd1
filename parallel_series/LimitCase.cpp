/*
 * Finds the dominant kind in one scan of column 1, where >= lets a later equal win: 0.2, 0.5, 0.5
 * gives 3.
 */
#include "parallel_series/LimitCase.h"

int LimitCase::DominantKind(const RealMatrix& representative)
{
    // Only row 1 is measured, so the other rows must be as long.
    if (representative.size() < 2 || representative[1].size() < 2)
        return 0;
    int dominant = 0;
    double best = representative[1][1];
    for (size_t i = 1; i < representative.size(); ++i)
        if (representative[i][1] >= best) {
            best = representative[i][1];
            dominant = static_cast<int>(i);
        }
    return dominant;
}
