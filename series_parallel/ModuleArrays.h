#pragma once
// The module arrays of the window: 1-based in use (index 0 of each dimension is never written),
// and sized to the inputs of the moment by keeping what is stored and filling new places with 0.
#include <algorithm>
#include <vector>

using RealArray = std::vector<double>;
using RealMatrix = std::vector<RealArray>;
using CountArray = std::vector<int>;

template <typename T>
void SizeArray(std::vector<T>& array, long long length)
{
    array.resize(static_cast<size_t>(std::max(length, 0LL)));
}

inline void SizeMatrix(RealMatrix& matrix, long long rows, long long columns)
{
    SizeArray(matrix, rows);
    for (RealArray& row : matrix)
        SizeArray(row, columns);
}
