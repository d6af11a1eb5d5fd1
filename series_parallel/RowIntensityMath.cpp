/*
 * Averages the intensities of each kind's elements, weighted by their fractions, and scales that
 * mean to a whole row of elements. The second function takes the first one's result, so both use
 * the same 1-based kind and state places.
 */
#include "series_parallel/RowIntensityMath.h"

#include "numbers/NumberRules.h"

namespace {

// A place the arrays were never sized to reach reads as 0, as a fresh place would.
double at(const RealMatrix& matrix, size_t row, size_t column)
{
    return row < matrix.size() && column < matrix[row].size() ? matrix[row][column] : 0.0;
}

}  // namespace

RealMatrix MeanElementIntensities(const RealMatrix& intensities, const RealMatrix& elementFractions,
                                  const CountArray& elementKindCounts, int kinds, int states, int columns)
{
    RealMatrix mean;
    SizeMatrix(mean, kinds + 1, columns);
    int firstPairRow = 0;
    for (int i = 1; i <= kinds; ++i) {
        const int elementKinds = elementKindCounts[i];
        for (int s = 1; s <= states; ++s) {
            double sum = 0.0;
            for (int j = 1; j <= elementKinds; ++j)
                sum = Store(sum + static_cast<long double>(at(intensities, firstPairRow + j, s)) * at(elementFractions, i, j));
            mean[i][s] = sum;
        }
        // With element kind counts 2 and 3, kind 1 reads pair rows 1 and 2; the offset then
        // becomes 2 and kind 2 reads rows 3 to 5.
        firstPairRow += elementKinds;
    }
    return mean;
}

RealMatrix RowIntensitiesOf(const RealMatrix& meanIntensities, int elementsInRow, int kinds, int states)
{
    RealMatrix rows = meanIntensities;
    for (int i = 1; i <= kinds; ++i)
        for (int s = 1; s <= states; ++s)
            rows[i][s] = Store(static_cast<long double>(elementsInRow) * meanIntensities[i][s]);
    return rows;
}
