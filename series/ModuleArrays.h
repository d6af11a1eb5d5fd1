#pragma once
// The arrays of the series module: reals indexed from 1 (place 0 of kinds and of states is not
// used), resized by each step to the sizes of the moment.
#include <vector>

using RealArray = std::vector<double>;
using RealTable = std::vector<RealArray>;

// Resizing keeps the stored values and fills new places with 0.
void SizeArray(RealArray& array, int places);
void SizeTable(RealTable& table, int rows, int columns);

// A place that no step has sized yet reads as 0, as a freshly sized place would; a published
// step run on its own, out of the chain's order, can then never read past an array.
double ValueAt(const RealArray& array, int index);
double ValueAt(const RealTable& table, int row, int column);
const RealArray& RowAt(const RealTable& table, int row);
