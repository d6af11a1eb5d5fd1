#pragma once
// How an engine reads a field or a cell: each reading follows one number rule at the moment it
// happens, so a text that is no number fails exactly where it is read.
#include "engine/SystemIO.h"

#include <QString>

#include <functional>

long double RealOf(const SystemInput& in, const QString& field);
int IntOf(const SystemInput& in, const QString& field);
bool IsNumber(const SystemInput& in, const QString& field);

long double RealOf(const SystemInput& in, const QString& grid, int column, int row);
int IntOf(const SystemInput& in, const QString& grid, int column, int row);
bool IsNumber(const SystemInput& in, const QString& grid, int column, int row);

// Visits the texts of the cells firstColumn ... lastColumn of one row in order, as reading each
// cell in turn would, but a piece of the row at a time: a count typed far beyond the table costs
// no more than the cells visited before `visit` throws.
void ForEachCellText(const SystemInput& in, const QString& grid, int row, int firstColumn, int lastColumn,
                     const std::function<void(int column, const QString& text)>& visit);
