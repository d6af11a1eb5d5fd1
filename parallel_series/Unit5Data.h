#pragma once
// What the parallel-series window keeps between its steps: the flag of the intensity layout and
// the arrays of intermediate results. Arrays are used from index 1; index 0 is never written.
// Resizing keeps the values already stored and fills new places with 0.
#include <cstddef>
#include <vector>

using RealArray = std::vector<double>;
using RealMatrix = std::vector<std::vector<double>>;

struct Unit5Data {
    bool IntensitiesReady = false;
    RealArray SubsystemFractions;    // q_i, subsystem kind i = 1 ... a
    std::vector<int> ElementKindCounts;  // m_i
    RealMatrix ElementFractions;     // p_ij
    RealMatrix Intensities;          // lambda_r(c), intensity-table row r, state c
    RealArray StateReliability;      // R(t, c) of the last SpolFce(t), rounded to 4 decimals
    RealMatrix ElementSojournTimes;  // E_r(c)
    RealArray SystemSojournTimes;    // I(c) - I(c + 1)
};

// Sizes an array to `size` places (none for a negative size), keeping what it holds.
template <typename T>
void ResizeKeeping(std::vector<T>& array, long long size)
{
    array.resize(size > 0 ? static_cast<std::size_t>(size) : 0, T());
}

void ResizeKeeping(RealMatrix& matrix, long long rows, long long columns);
