#pragma once
// The arrays a window keeps between its steps: indexed from 1 (place 0 is never written) and
// sized by each step to the inputs of the moment. Sizing keeps the values already stored and
// fills new places with 0; a negative size leaves no places.
#include <algorithm>
#include <cstddef>
#include <vector>

using RealArray = std::vector<double>;
using RealMatrix = std::vector<RealArray>;
using CountArray = std::vector<int>;

template <typename T>
void SizeArray(std::vector<T>& array, long long places)
{
    array.resize(static_cast<std::size_t>(std::max(places, 0LL)), T());
}

inline void SizeMatrix(RealMatrix& matrix, long long rows, long long columns)
{
    SizeArray(matrix, rows);
    for (RealArray& row : matrix)
        SizeArray(row, columns);
}

// A place that no step has sized yet reads as 0, as a freshly sized place would; a step run on
// its own, out of the chain's order, can then never read past an array.
inline double ValueAt(const RealArray& array, long long index)
{
    return index >= 0 && index < static_cast<long long>(array.size()) ? array[index] : 0.0;
}

inline double ValueAt(const RealMatrix& matrix, long long row, long long column)
{
    return row >= 0 && row < static_cast<long long>(matrix.size()) ? ValueAt(matrix[row], column) : 0.0;
}

inline const RealArray& RowAt(const RealMatrix& matrix, long long row)
{
    static const RealArray unsized;
    return row >= 0 && row < static_cast<long long>(matrix.size()) ? matrix[row] : unsized;
}
