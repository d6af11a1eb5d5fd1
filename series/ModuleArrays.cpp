/*
 * Resizes the series arrays, taking negative sizes as 0, and reads them with bounds checks that
 * give 0 or an empty row for missing places.
 */
#include "series/ModuleArrays.h"

#include <algorithm>

void SizeArray(RealArray& array, int places) { array.resize(std::max(places, 0), 0.0); }

void SizeTable(RealTable& table, int rows, int columns)
{
    table.resize(std::max(rows, 0));
    for (RealArray& row : table)
        SizeArray(row, columns);
}

double ValueAt(const RealArray& array, int index)
{
    if (index < 0 || index >= static_cast<int>(array.size()))
        return 0.0;
    return array[index];
}

double ValueAt(const RealTable& table, int row, int column)
{
    if (row < 0 || row >= static_cast<int>(table.size()))
        return 0.0;
    return ValueAt(table[row], column);
}

const RealArray& RowAt(const RealTable& table, int row)
{
    // Static, so the returned reference to an empty row stays valid after the call.
    static const RealArray unsized;
    if (row < 0 || row >= static_cast<int>(table.size()))
        return unsized;
    return table[row];
}
