#pragma once
// The module arrays of the window are indexed from 1 and resized to the inputs of the moment;
// a resize keeps the values already stored and fills the new places with 0.
#include <vector>

inline void ResizeKeeping(std::vector<double>& values, int size)
{
    values.resize(size > 0 ? size : 0, 0.0);
}

inline void ResizeKeeping(std::vector<std::vector<double>>& matrix, int rows, int columns)
{
    matrix.resize(rows > 0 ? rows : 0);
    for (std::vector<double>& row : matrix)
        ResizeKeeping(row, columns);
}
